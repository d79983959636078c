#pragma once
// One-touch operations beside a running program: teach type, speed (slider
// and typed value with the fine jog steps), unplugging the pendant, return
// to zero and to the safe point while held, external-axis jog and the way to
// the drag-teach trajectory page.
#include "screenlinks.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include "screenlinks.h"

namespace Ui { class ShortCutKeysWidget; }

// Registered as "ShortCutKeysWidget": the main window hands it the speed it
// shows through ShortcutKeysLink.
class ShortCutKeysWidget : public QWidget, public ShortcutKeysLink
{
    Q_OBJECT
public:
    static QPointer<ShortCutKeysWidget> getInstance();
    static QPointer<ShortCutKeysWidget> existing();
    explicit ShortCutKeysWidget(QWidget *parent = nullptr);
    ~ShortCutKeysWidget() override;

    QString savedSpeedText;
    int sliderValue = 0;
    bool speedChangeFromShortcut = false;
    bool isSpeedChangeFromShortcut() const override { return speedChangeFromShortcut; }
    void setSpeedChangeFromShortcut(bool on) override { speedChangeFromShortcut = on; }
    // The speed the status bar shows: a percentage, or the text of a fine
    // jog step.
    void setCurrentSpeed(int speed) override { slot_setCurrentSpeed(speed); }
    void setSpeedText(const QString &text) override { slot_setCurSpeed(text); }
    // The typed speed held back until the operator confirms the change (0: none).
    int pendingSpeed() const { return m_pendingSpeed; }
    // The robot a hold-to-run press moved (0: no press held).
    int heldRobot() const { return m_heldRobot; }

signals:
    void signal_eternalAxlePressed();
    void signal_startConnectTC();
    void signal_stopConnectTC();

public slots:
    void slot_returnShowRunningStateWidget();
    void slot_changeExternalAxle();
    void slot_update();
    void slot_diconnectBtnClicked();
    void slot_horizontalSliderChanged(int value);
    void slot_btSetSpeedClicked();
    void slot_cancelChangeSpeed();
    void slot_setCurSpeed(QString value);
    void slot_setCurrentSpeed(int value);
    void slot_disConnectToController();
    void slot_teachtypeClicked();
    void slot_showhorizonNum();
    void slot_showCmaininterfaceSpeed();
    void slot_trackPlaybackClicked();
    void slot_updateTeachtype(QString name);

private slots:
    void on_toZeroPoint_pressed();
    void on_toZeroPoint_released();
    void on_toSafePoint_pressed();
    void on_toSafePoint_released();

private:
    void connectSlider(bool on);
    void sendSpeed(int value);
    void askSpeed();
    bool askConfirmationIfDue();
    void speedToast();
    void sendStop();

    Ui::ShortCutKeysWidget *ui;
    int m_pendingSpeed = 0;
    bool m_speedEditing = false;   // the speed field is open
    bool m_unplugged = false;      // the link was stopped by hand here
    int m_teachType = -1;          // 0 jog, 1 drag, -1 not known yet
    void setSpeedEditing(bool on);
    void showTeachType(int type);
    int m_heldRobot = 0;
};
