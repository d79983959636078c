#pragma once
// Motor torque, speed or load of every axis and external axis, one quantity
// at a time; the shown quantity is polled while the page is shown.
#include <QPointer>
#include <QVector>
#include <QWidget>

class QLabel;
class QTimer;
namespace Ui { class MotorTorqueWidget; }

class MotorTorqueWidget : public QWidget
{
    Q_OBJECT
public:
    static QPointer<MotorTorqueWidget> getInstance();
    explicit MotorTorqueWidget(QWidget *parent = nullptr);
    ~MotorTorqueWidget() override;
    int shownQuantity() const { return currentPage; }
    QString torqueRow(int row) const;   // "name|value|max", empty when hidden
    QString loadRow(int row) const;

public slots:
    void slot_returnShowRunningStateWidget();
    void slot_stackedWidgetChangePage();
    void slot_showSpeedWidget();
    void slot_showLordWidget();
    void slot_showTorqueWidget();

private slots:
    void slot_updateShowRuningMotorTorque(QByteArray data);
    void slot_updateShowRuningMotorSpeed(QByteArray data);
    void slot_updateShowRuningMotorLoad(QByteArray data);
    void slot_sendUpdateData();

private:
    void bindRowLabels();
    void hideTorqueRows();
    void showTorqueText(const QByteArray &data);

    Ui::MotorTorqueWidget *ui;
    QTimer *updateTimer = nullptr;
    QVector<QLabel *> torqueNameLabels, torqueValueLabels, torqueMaxLabels;
    QVector<QLabel *> loadNameLabels, loadValueLabels, loadUnitLabels;
    int currentPage = 0;
};
