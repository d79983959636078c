#pragma once
// The on-screen control board beside the main window: servo (Mot), Step,
// F/B, Jog, Start, Stop, speed up/down, clear errors, enabling, emergency
// stop and a minus/plus jog pair for each of up to seven axes. Its buttons
// raise the robot object's key signals or call its key slots; the jog pairs
// act through the image-button dispatch by their object names.
#include "teachboxwidgetfoundation.h"

#include <QString>
#include <QWidget>
#include <memory>

class ButtonWidget;
class QLabel;
class Robot;

namespace Ui {
class ControlBoard;
}

class ControlBoard : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    explicit ControlBoard(QWidget *parent);
    ~ControlBoard() override;
    // The board the main window made, or null.
    static QPointer<ControlBoard> existing();

    void restoreFullSize();

    // The enabling button reads "下电" while the controller has the robot
    // powered through it, else "上电".
    bool isEnabledShown() const;

    // Axis rows: all visible; labels per coordinate name and robot type.
    void showAllAxisRows();
    void setAxisLabels(const QString &coordName, int robotType);

    // Row n (1..7): the label and its two jog buttons.
    QLabel *axisLabel(int row) const;
    ButtonWidget *jogButton(int row, bool positive) const;

signals:
    void sig_step_pressed();
    void sig_jog_pressed();
    void sig_start_pressed();
    void sig_stop_pressed();

public slots:
    void setCoordState(const quint8 coord);
    void changeToOutterAxis(int num);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void applyRowTable(int robotType, int coord);
    void setRowVisible(int row, bool visible);
    void speedPressed(bool up);
    void enablePressed();
    void showEnabled(bool enabled);

    std::shared_ptr<Ui::ControlBoard> ui;
    Robot *robot = nullptr;
};
