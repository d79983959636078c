#pragma once
// PLACEHOLDER of the robot object, only so the main window builds before the
// robot layer lands; the robot layer's own robot.h replaces this file whole.
// It holds the state members and signals the main window uses, under the
// robot layer's names, and sends nothing (no link yet).
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include "controllertypes.h"

enum RobotType {
    R_NULL = 0, R_GENERAL_6S, R_GENERAL_6S_1, R_SIXAXIS_SPRAY_ZKT, R_GENERAL_6S_2, R_GENERAL_5S,
    R_SCARA, R_SCARA_1, R_FOURAXIS_PALLET, R_FOURAXIS_PALLET_1, R_FOURAXIS,
    R_FOUR_CARTESIAN_COORDINATE, R_FOUR_POLAR_COORDINATE_1, R_SCARA_THREEAXIS,
    R_THREE_CARTESIAN_COORDINATE, R_THREE_CARTESIAN_COORDINATE_1, R_SCARA_TWOAXIS,
    R_GENERAL_7S, R_GENERAL_1S
};

struct RobotSlaveConfig {
    QList<int> values;
};

class Robot : public QObject
{
    Q_OBJECT
public:
    static Robot *getInstance();

    bool sendCommand(const quint16 &command, const QByteArray &json);
    void requestControllerState();

    int servoStatus() const { return _servoStatus; }
    int operationMode() const { return _operationMode; }
    int deadmanState() const { return _deadmanState; }
    quint8 coordinationMode() const { return _coordinationMode; }
    bool fbState() const { return _fbState; }
    int servoStatusR1() const { return _servoStatusR1; }
    int servoStatusR2() const { return _servoStatusR2; }
    int servoStatusR3() const { return _servoStatusR3; }
    int servoStatusR4() const { return _servoStatusR4; }
    int robotSum() const { return _robotSum; }
    int syncAxisJogMode() const { return _syncAxisJogMode; }
    int syncAxisCount() const { return 0; }
    int programRunStatus() const { return _programRunStatus; }
    bool isJogActive() const { return jogActive; }
    bool isZeroCalibrating() const { return zeroCalibrating; }
    qint8 currentSpeedStep() const;
    void setRecRunModeSpeed(bool ok) { recRunModeSpeed = ok; }
    void setTeachboxFinishInit(bool ok) { teachboxFinishInit = ok; }
    bool getTeachboxFinishInit() const { return teachboxFinishInit; }

    void toggleFb();
    void emitFbState();
    // Used by the foundation's image buttons and control board.
    void startJog(int, bool) {}
    void stopJogTimer() {}
    void emergencyStop() {}
    void emitAccSpeed() { emit robot_acc_speed(); }
    void emitDecSpeed() { emit robot_dec_speed(); }
    void runLedOn() {}
    void runLedOff() {}
    void alarmLedOn() {}
    void alarmLedOff() {}
    void servoLedOn() {}
    void servoLedOff() {}
    void showFictitiousAxes() {}
    QString menuButtonStyleSheet(const QString &name) const;

    int cooperativeRobot = 0;
    int externalAxisJog = 0;
    int m_externalAxisJog = 0;
    quint8 speedIndex = 2;
    QString teachTypeText;
    int robotType = R_GENERAL_6S;
    int _syncAxisJogMode = 0;
    bool connected = false;
    QList<RobotSlaveConfig> slaveConfigs;
    int _servoStatusR1 = 0;
    int _servoStatusR2 = 0;
    int _servoStatusR3 = 0;
    int _servoStatusR4 = 0;

public slots:
    void robot_net_slot_velocityProcess(const QByteArray &json);
    void robot_net_slot_modeProcess(const QByteArray &json);
    void robot_net_slot_ToolChangedProcess(const QByteArray &json);
    void robot_net_slot_coordChangedProcess(const QByteArray &json);
    void robot_net_slot_robotSum(const QByteArray &json);
    void robot_net_slot_servoChangedProcess(const QByteArray &json);
    void setWeldManulOperateVisible(int process) { emit robot_weldManulOperateVisible(process); }
    void R1_robot_key_slot_servoSwitchProcess() {}
    void R2_robot_key_slot_servoSwitchProcess() {}
    void R3_robot_key_slot_servoSwitchProcess() {}
    void R4_robot_key_slot_servoSwitchProcess() {}
    void robot_setwd_slot_changeIP(QString) {}
    void robot_key_slot_saftySwitchProcess(int) {}
    void robot_key_slot_errClearProcess() {}
    void robot_key_slot_servoSwitchProcess() {}
    void robot_key_slot_velocityAddProcess() {}
    void robot_key_slot_velocityDecProcess() {}

signals:
    void signal_updateTeachtype(QString);
    void sig_show_click_btn(QString btnName);
    void robot_change_CurRobotType(RobotType);
    void robot_receiveConntrollerInitState(QByteArray);
    void robot_servo_changed(QByteArray);
    void robot_coord_changed(uchar);
    void robot_speed_changed(signed char);
    void robot_mode_changed(OperationMode);
    void robot_tool_changed(int);
    void robot_key_f1Pressed();
    void robot_change_RobotSum(int);
    void robot_key_sig_fbPressed(bool fb);
    void robot_key_sig_robPressed();
    void robot_key_sig_jogPressed();
    void robot_change_CurRobot(int mode, int robot);
    void pro_run_status(QByteArray);
    void robot_acc_speed();
    void robot_dec_speed();
    void robot_weldManulOperateVisible(int ok);
    void robot_connect_succeed(int);
    void robot_Rec_ControlVersion(QByteArray);
    void robot_key_sig_userWindows();
    void robot_key_sig_settingWindows();
    void robot_key_sig_stateWindows();
    void robot_key_sig_projectWindows();
    void robot_key_sig_initProjectAllBtns();
    void robot_key_sig_jobWindows();
    void robot_key_sig_keydown();
    void robot_key_sig_stepPressed();
    void robot_key_sig_stopRequest();
    void robot_key_sig_startRequest();
    void send_Stop_Move_Command(int axis);

private:
    explicit Robot(QObject *parent = nullptr);

    quint8 _coordinationMode = 0;
    int _servoStatus = 0;
    int _deadmanState = 0;
    int _toolNumber = 0;
    int _operationMode = 0;
    bool _fbState = false;
    bool zeroCalibrating = false;
    int _robotSum = 1;
    int _programRunStatus = 0;
    bool jogActive = false;
    bool recRunModeSpeed = false;
    bool teachboxFinishInit = false;
};
