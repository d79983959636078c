#pragma once
// The IO of one IO board at a time, 16 rows a page: digital inputs and
// outputs, analog inputs and outputs. In teach mode a digital output is
// switched and an analog output set from its row.
#include "iomodel.h"
#include "teachboxwidgetfoundation.h"

#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

class DigitalLineEdit;
class QLabel;
class QTimer;
class SwitchButton;
namespace Ui { class InputOutputStatus; }

class InputOutputStatus : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    static QPointer<InputOutputStatus> getInstance();
    explicit InputOutputStatus(QWidget *parent = nullptr);
    ~InputOutputStatus() override;

    int kind() const;
    int board() const;
    void selectKind(int kind);
    void selectBoard(int board);
    int pageIndex(int kind, int board) const;
    QStringList values(int kind) const;
    const IoModel &model() const { return m_io; }

public slots:
    void slot_updateDoutTable(const QByteArray data);
    void slot_updateDinTable(const QByteArray data);
    void slot_updateAinTable(const QByteArray data);
    void slot_updateAoutTable(const QByteArray data);
    void slot_sendOutBtnData();
    void slot_openIO();
    void slot_sendOutData();
    void slot_refreshIO();
    void slot_operationModeChange(int);
    void on_PageUp_clicked();
    void on_PageDown_clicked();
    void slot_showIOportContxt();

private:
    void initPortRows();
    void initBoardTable();
    void updatePageControls();
    void setTypeLabelTexts(const QString &text);
    bool sendDoutStatus(int port, int status);
    bool sendAoutValue(int port, double value);
    void setPageButton(QWidget *button, bool usable);

    Ui::InputOutputStatus *ui;
    QVector<DigitalLineEdit *> portValueEdits;
    QVector<SwitchButton *> doutSwitches;
    QVector<QLabel *> portNameLabels;
    QVector<QLabel *> portTypeLabels;
    QTimer *refreshTimer = nullptr;
    IoModel m_io;
    int currentPortCount = 0;
    int dinPageIndex[4] = {0, 0, 0, 0};
    int doutPageIndex[4] = {0, 0, 0, 0};
    QStringList dinValues, doutValues, ainValues, aoutValues;
};
