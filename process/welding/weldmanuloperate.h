#pragma once
// The welding manual-operation pop-up: floats over the pages while welding is
// the pendant's process. Manual welder functions (fault reset, enable, spot
// weld, wire feed and retract, gas, anti-collision shield), the welder's
// monitor values polled every 500 ms and the fine adjustment of current,
// voltage and weaving.
//
// Spot weld, wire feed, wire retract and gas are hold-to-run: value 1 goes
// out on press and value 0 on release, and whatever ends the hold otherwise
// (the pop-up hidden or destroyed, the link lost, a mode other than teach)
// sends the 0 too; a 0 that cannot go out over a lost link goes out as soon
// as the link is back. Enable, shield and the fine adjustment act in teach
// mode only, shielding asks first, and the enable and shield switches show
// what the welder's monitor answer confirms.
#include "screenlinks.h"
#include "teachboxwidgetfoundation.h"

#include <QMap>
#include <QPointer>
#include <QStackedWidget>
#include <QString>
#include <QVector>

class QLabel;
class QTableWidgetItem;
class QTimer;
class SwitchButton;
namespace Ui { class WeldManulOperate; }

class WeldManulOperate : public QStackedWidget, public TeachBoxWidgetFoundation, public ManualOperationLink
{
    Q_OBJECT
public:
    // The pop-up, created (as a child of the main window) when none exists;
    // raised and shown in every case.
    static QPointer<WeldManulOperate> getInstance();
    // The live pop-up or null; never creates one.
    static QPointer<WeldManulOperate> existing();

    explicit WeldManulOperate(QWidget *parent = nullptr);
    ~WeldManulOperate() override;

    void closeStateWindows() override { slot_closeWeldStateWindows(); }

    // 1 welding, 2 weaving.
    int adjustmentMode() const { return m_adjustMode; }
    bool isStatusPollRunning() const;
    bool isAdjustmentPollRunning() const;
    // The hold-to-run functions held now (0x401A function codes).
    QList<int> heldFunctions() const { return m_held.keys(); }

    // Function codes of 0x401A.
    enum Function { Enable = 1, SpotWeld = 3, WireFeed = 4, WireRetract = 5, Gas = 6, FaultReset = 7 };

signals:
    void signal_weldManulOperateStop();

public slots:
    void slot_closeWeldStateWindows();
    void slot_getWeldAdjustment();
    void slot_refreshBtnState();
    void slot_openWeldState();
    void slot_weldControl1();
    void slot_weldCollidionControl();
    void slot_weldControl7();
    void slot_weldControl(int value, QByteArray function);
    void slot_changeTab();
    void slot_receiveWeldAdjustment(QByteArray data);
    void slot_receiveWeldMonitorValue(QByteArray data);
    void on_m_pCheckBoxHandSpotWeld_pressed();
    void on_m_pCheckBoxHandSpotWeld_released();
    void on_m_pCheckBoxWireInEnable_pressed();
    void on_m_pCheckBoxWireInEnable_released();
    void on_m_pCheckBoxWireOutEnable_pressed();
    void on_m_pCheckBoxWireOutEnable_released();
    void on_m_pCheckBoxGasEnable_pressed();
    void on_m_pCheckBoxGasEnable_released();
    void slot_valueReduce();
    void slot_valueAdd();
    void slot_changeToWeld();
    void slot_changeToSwing();
    void slot_valueSave();

protected:
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void initFonts();
    void initAdjustTable();
    void setAdjustTableTexts();
    void holdPressed(SwitchButton *button, Function function);
    void holdReleased(SwitchButton *button, Function function);
    // Ends every hold (value 0 for each) and shows the switches off.
    void releaseHeld();
    void applyMode(int mode);
    bool refuseOutsideTeachMode();
    void sendShield(bool shield);
    void sendAdjustStep(int type);
    QString parameterName(int row) const;
    void setIndicator(QLabel *indicator, int value);

    Ui::WeldManulOperate *ui;
    QTimer *m_statusPoll = nullptr;
    QTimer *m_refresh = nullptr;
    QTimer *m_adjustPoll = nullptr;
    QString m_styleOk;
    QString m_styleError;
    QString m_styleUnable;
    int m_adjustMode = 1;
    QVector<QTableWidgetItem *> m_functionCells;
    QVector<QLabel *> m_commandCells;
    QVector<QLabel *> m_currentCells;
    QVector<QLabel *> m_unitCells;
    QMap<int, SwitchButton *> m_held;

    static QPointer<WeldManulOperate> s_instance;
};
