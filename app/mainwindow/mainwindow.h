#pragma once
// The pendant's one top-level window: status bar, menu column with the clock,
// title bar, page area, control board and running-state monitor. It follows
// the robot object's reports in the status bar, opens the status-bar pop-ups,
// switches the current robot and runs the start-up exchange with the
// controller when the link comes up.
#include "teachboxwidgetfoundation.h"
#include "programstates.h"

#include <QPointer>
#include <QWidget>

#include "robot.h"
#include "screenlinks.h"

class QLabel;
class QPushButton;
class QTimer;
class QCloseEvent;
class WindowsManager;
class ShowRunningStateWidget;
class RobotSwitch;
class StartupExchange;

namespace Ui {
class CMainInterface;
}

class CMainInterface : public QWidget, public TeachBoxWidgetFoundation, public MainWindowLink
{
    Q_OBJECT
public:
    explicit CMainInterface(QWidget *parent = nullptr);
    ~CMainInterface() override;

    // ---- what the status bar shows, for other screens ----
    QString programStatusText() const;
    QString teachModeText() const;
    QString coordStatusText() const;
    QString technologyStatusText() const;
    int toolState() const;
    bool isNoToolShown() const;
    bool isProgramActive() const;
    void setControlVersionReceived(bool received) override;
    // 1..4 when the robot field reads exactly "Robot1".."Robot4", else 0.
    // The robot layer calls it by name for its remote-mode filters.
    Q_INVOKABLE int displayedRobotNumber() const;
    // Writes a status text with the status bar's font and alignment.
    static void setStatusLabelText(QLabel *label, const QString &text);

    // ---- robots ----
    int nextRobotNumber() const;
    // A switch's queries are still going out, or the Rob key is locked out.
    bool isSwitchingRobot() const;
    RobotSwitch *robotSwitch() const { return m_robotSwitch; }
    void leaveRobotSettingsPage();
    void showRemoteRobot(int robot) override;
    void manualOperationStopped() override { slot_stopManulOperateState(); }
    void leaveSyncAxisJog();

    // ---- images ----
    void setWidgetImage(QWidget *widget, const QString &name);
    void setStateFieldImage(int field);
    void resetMenuButtonImages();
    void showMenuButtonPressed(int button);

    void followWindowManager(WindowsManager *manager) override;

    // ---- start-up exchange ----
    void requestControllerInitState();
    void startConfigurationGuide();
    bool isStartupExchangeRunning() const;
    StartupExchange *startupExchange() const { return m_startup; }

    // Program state of robots 1 to 4: 0 stopped, 1 paused, 2 running (kept
    // where the screens read it, robotProgramStates).
    int (&m_programRunState)[4] = robotProgramStates;

signals:
    void signal_showHideWidgetAxis(int);
    void sig_userwindows();
    void sig_settingWindows();
    void sig_stateWindows();
    void sig_projectWindows();
    void initprojectAllbtns();
    void sig_jobWindows();
    void sig_logsWindows(int logtype);
    void sig_CoordState(uchar);
    void sig_haveConnectToControl(bool ok);
    void pwtButtonShow();
    void signal_operationModeChange(int);
    void sig_reSetCoordWind(QString, RobotType);

public slots:
    void widgetTittleShow(int currentwnd, int index, int number);
    void slot_showTime();
    void slot_setServoflash();
    void slot_clearServoError();
    void slot_setServoState(QByteArray record);
    void slot_setSpeedState(signed char speed);
    void slot_setCoordState(uchar coord);
    void slot_setModeState(OperationMode mode);
    void slot_setToolState(int tool);
    void slot_setProgramRun();
    void slot_setProgramPause();
    void slot_setProgramStop();
    void slot_changeCurrentUserCoords();
    void slot_palletchangeCurrentUserCoords();
    void slot_changeFBIcon(bool fb);
    void slot_reSetCoordWindShow(RobotType type);
    void slot_changeRobot(bool nextRobot = true);
    void slot_changeToSyncAxis();
    void slot_receiveSyncAxisNum();
    void CurrentRobot(int mode, int curRobot);
    void slot_receiveProRunStatus(QByteArray data);
    void slot_receivenotconnect();
    void slot_receiveconnect();
    void slot_menuButtonClick();
    void slot_showClickBtn(QString btnName);
    void slot_updateTeachtype(QString type);
    void slot_reSetStateBarForRobot(int sum);
    void slot_setChangeCurrentUser();
    void slot_receiveRobotTypeChange(RobotType type);
    void slot_exitProgram();
    void slot_receiveChangeSpeed();
    void slot_showDecSpeedDlg();
    void slot_showAccSpeedDlg();
    void slot_receiveDecSpeed();
    void slot_receiveAccSpeed();
    void slot_setManulOperateState(int isShow);
    void slot_stopManulOperateState();
    void slot_updateRobotInitState(QByteArray data);
    void slot_startTiming();

    // The pendant's Settings key: the same checks as the Settings button.
    void slot_settingKeyPressed();
    // The configuration guide has ended: a level it raised goes back.
    void slot_guideFinished();

    // Status-bar fields (called by the image buttons' release dispatch).
    void showTeachModePopWidget();
    void showServoStatePopWidget();
    void showProgramPopWidget();
    void showSpeedPopWidget() override;
    void showRobotPopWidget();
    void showToolPopWidget();
    void showTechnologyPopWidget();
    void showCoordPopWidget();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyEnlargedLayout();
    void connectMenuButtons();
    void connectRobotSignals();
    void openWindow(int windType);
    void showVersionPage();
    void showProgramEditorAtOrigin();
    void showVersionPageIfAllowed();
    void actOnMenuButton(const QString &name);

    void showServoIndicator(const QString &iconName, const QString &text);
    void showServoReady();
    void showServoStopped();
    void showServoAlarm();
    void showServoRunning();
    void stopUserTimeout();
    void bookProgramState(int state);
    void closeManualOperationPopups();
    void showControllerStateUnknown();
    void showModeText(int mode, bool withTeachType);
    void showStatePopup(QWidget *popup, const char *className);
    void askSpeedChangeConfirmation();
    void openSpeedPopup();
    bool guideRunningToast();
    void dropGuideLevelIfFinished();
    void createStartupExchange();
    int currentUserFrame() const;
    void closeManualOperation(const char *pageName);
    bool showSwitchedRobot(int mode, int curRobot);
    void recordRelease();

    Ui::CMainInterface *ui = nullptr;
    QTimer *m_pServoFlashTimer = nullptr;
    QTimer *m_pUserTimeoutTimer = nullptr;
    int m_userTimeoutSeconds = 0;
    Robot *m_pRobot = nullptr;
    WindowsManager *m_pWindowsManager = nullptr;
    QTimer *m_pClockTimer = nullptr;
    QPushButton *m_pBtnExit = nullptr;
    // The running-state menu, hosted below the control board.
    ShowRunningStateWidget *m_pRunningStateWidget = nullptr;
    int m_toolNumber = 0;
    RobotSwitch *m_robotSwitch = nullptr;
    bool m_toolReported = false;   // a tool reply has been shown

    // Start-up exchange: one at a time, abandoned when the link drops.
    StartupExchange *m_startup = nullptr;
    // The configuration guide raised the level to manager.
    bool m_guideRaisedLevel = false;
    // The Settings button is forwarding its own request to the key path.
    bool m_forwardingSettingButton = false;
};

// The name the rest of the program knows the main window by.
using MainWindow = CMainInterface;
