#pragma once
#include <functional>
// The robot object: the one place where the program meets the controller.
// It owns the controller link and the pendant key manager, sends every
// request, holds the robot state as the controller last reported it, and
// turns every reply into a signal the screens connect to.
#include "controllerreply.h"
#include "controllertypes.h"
#include "robottypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <string>
#include <vector>

class DeviceManager;
class QTimer;
class TcpConnectModule;

// Program self-start settings of one robot.
struct Pro_Self_Start {
    int robot = 0;
    bool enable = false;
    int count = 0;
    int speed = 0;
    std::string jobname;
};

// One robot's position; every field 0 after default construction.
struct ROBOT_CURRENT_POS {
    int robot = 0;
    int coord = 0;
    int configuration = 0;
    double pos[7] = {0, 0, 0, 0, 0, 0, 0};
    double posDeg[7] = {0, 0, 0, 0, 0, 0, 0};
    int spare = 0;
    int toolcoord = 0;
    int usercoord = 0;
    double point[21] = {0};
};

// One IO board of the controller's IO configuration.
struct IoBoardConfig {
    int type = 0;
    QVector<int> digitalPortCounts;   // {inputs, outputs}
    QStringList dinLabels;
    QStringList doutLabels;
    QStringList dinNames;
    QStringList doutNames;
    QVector<int> analogPortCounts;    // {inputs, outputs}
    QStringList aoutLabels;
    QStringList ainLabels;
    QStringList aoutNames;
    QStringList ainNames;
};

// One robot of the slave-robot-type reply.
struct RobotSlaveConfig {
    QString robotType = QStringLiteral("R_NULL");
    QList<int> servoMap;   // servo number (1-based) per robot axis, 0 = none
    int syncSum = 0;       // external axes
    int syncGroupSum = 0;  // external-axis groups (groups 1 to 3 are kept)
    int syncType0 = 0;
    QList<int> syncMap0;
    int syncType1 = 0;
    QList<int> syncMap1;
    int syncType2 = 0;
    QList<int> syncMap2;
};

Q_DECLARE_METATYPE(RobotType)
Q_DECLARE_METATYPE(Pro_Self_Start)
Q_DECLARE_METATYPE(ROBOT_CURRENT_POS)

class Robot : public QObject
{
    Q_OBJECT
public:
    // How long a reported operation mode holds before pendant keys count again.
    static constexpr int kModeSettleMs = 200;
    static Robot *getInstance();
    explicit Robot(QObject *parent = nullptr);
    ~Robot() override;

    // ---- link and sending ----
    bool sendCommand(const quint16 &cmd, const QByteArray &json);
    bool sendRaw(const QByteArray &bytes);
    void startLink();
    // Stops the link thread and the key thread and waits for both, so that
    // nothing reaches the objects they report to while those go away. Runs
    // when the application is about to quit and, at the latest, when the
    // application object is destroyed; safe to call more than once.
    void shutdown();
    bool isLinkRunning() const;
    void updateLastPingTime(const QDateTime &time);
    // The state queries of a (re)connection in three groups half a second
    // apart; `done` runs after the last group was sent.
    void requestControllerState(std::function<void()> done = {});
    TcpConnectModule *link() const { return m_link.data(); }
    DeviceManager *deviceManager() const { return m_deviceManager; }

    // ---- getters ----
    int servoStatus() const { return m_servoStatus; }
    OperationMode operationMode() const { return m_operationMode; }
    int deadmanState() const { return m_deadmanState; }
    uchar coordinationMode() const { return m_coordinationMode; }
    bool isJogging() const { return m_jogging; }
    bool fbState() const { return m_fbState; }
    int servoStatusR1() const { return m_servoStatusR1; }
    int servoStatusR2() const { return m_servoStatusR2; }
    int servoStatusR3() const { return m_servoStatusR3; }
    int servoStatusR4() const { return m_servoStatusR4; }
    int toolNumber() const { return m_toolNumber; }
    int userCoordNumber() const { return m_userCoordNumber; }
    int robotSum() const { return m_robotSum; }
    int syncAxisJogMode() const { return m_syncAxisJogMode; }
    int programRunStatus() const { return m_programRunStatus; }
    bool isZeroCalibrating() const { return m_zeroCalibrating; }
    int currentSpeedValue() const;
    Pro_Self_Start proSelfStart() const { return m_proSelfStart; }
    QList<int> fictitiousAxes() const { return m_fictitiousAxes; }
    QList<int> outFictitiousAxes() const { return m_outFictitiousAxes; }

    // ---- look-ups ----
    QString robotTypeDisplayName(const QString &code) const;
    QString robotTypeCodeForDisplayName(const QString &name) const;
    QString syncTypeDisplayName(int type) const;
    QString currentRobotTypeCode() const;
    static QString robotTypeCode(int type);
    int syncAxisCount() const;
    int syncGroupCount() const;
    RobotSlaveConfig currentSlaveConfig() const;
    bool currentRobotHasQingnengServo() const;
    bool currentSyncGroupsHaveQingnengServo() const;

    // ---- state operations ----
    void setZeroCalibrating(bool on);
    void setBusType(int type);
    void setUploadAnswer(const QString &answer);
    void stopJogTimer();
    void syncSpeedIndex(signed char speed);
    bool checkOperationInterval(const QDateTime &now);
    static void fillPointValues(ROBOT_CURRENT_POS &record, int posture);
    static void fillPointValues(ROBOT_CURRENT_POS *record, int posture);
    bool judgeOperationAllow();
    void emitFbState();
    void toggleFb();
    void returnToZero();
    void returnSyncAxesToZero();
    // A held jog of one axis: first request at once, then every 200 ms.
    void jogAxis(int axis, bool positive);
    // The on-screen jog buttons' name for the same operation.
    void startJog(int axis, bool positive) { jogAxis(axis, positive); }
    void emergencyStop();
    void emitAccSpeed();
    void emitDecSpeed();

    // ---- lamps ----
    void setLed(uint led, uint flag);
    void runLedOn();
    void runLedOff();
    void alarmLedOn();
    void alarmLedOff();
    void servoLedOn();
    void servoLedOff();
    void spareLedOn();
    void spareLedOff();
    void led0On();

    // The 24 speed steps: 103, 102, 101 (inching), then percent.
    static const signed char kSpeedLevels[24];

    // ---- state (written by the robot object's slots; a few by the main window) ----
    Pro_Self_Start m_proSelfStart;
    QVector<IoBoardConfig> ioBoards;
    QList<RobotSlaveConfig> m_slaveConfigs;
    DeviceManager *m_deviceManager = nullptr;
    QSharedPointer<TcpConnectModule> m_link;
    uchar m_coordinationMode = 0;
    signed char m_speedIndex = 2;
    signed char m_speedLevelCount = 24;
    int m_servoStatus = 0;
    int m_deadmanState = 0;
    int m_toolNumber = 0;
    int m_userCoordNumber = 0;
    int m_servoStatusR1 = 0;
    int m_servoStatusR2 = 0;
    int m_servoStatusR3 = 0;
    int m_servoStatusR4 = 0;
    OperationMode m_operationMode = TEACH_MODE;
    bool m_modeReported = false;
    // Keys are taken again a moment after a mode report, not at once.
    QTimer *m_modeSettleTimer = nullptr;
    int m_modeMismatchCount = 0;
    QString m_teachTypeName;
    bool m_fbState = false;
    bool m_zeroCalibrating = false;
    RobotType robotType = R_GENERAL_6S;
    int m_robotSum = 1;
    int m_programRunStatus = 0;
    int m_syncAxisJogMode = 0;
    int m_externalAxisJog = 0;
    QString m_uploadAnswer = QStringLiteral("no");
    bool connected = false;
    QTimer *m_jogTimer = nullptr;
    bool recRunModeSpeed = false;
    bool m_teachboxFinishInit = false;
    bool m_jogging = false;
    QDateTime lastModeChangeTime;
    QList<int> m_fictitiousAxes;
    QList<int> m_outFictitiousAxes;
    QStringList m_servoNames;
    QMap<QString, QString> m_robotTypeNames;
    QMap<int, QString> m_syncTypeNames;
    QTime m_lastMessageTime;
    int m_busType = 0;
    ROBOT_CURRENT_POS m_moreRobotPosition;
    int m_cooperativeRobot = 0;
    double m_yConversionRatio = 0;

    // ---- bus slaves and servos (servo-list and slave-robot-type replies) ----
    QList<int> fictitiousAxisServos[4];   // per robot: 7 axis and 5 external-axis servo numbers
    int slaveRobotCount = 0;
    int servoSum = 0;
    QStringList slaveTypeNames;
    QStringList slaveTypeEnglishNames;
    QList<int> slaveServoNumbers;
    QList<int> slaveIoNumbers;
    QList<int> slaveNumbers;
    QStringList servoEnglishNames;
    QStringList slaveLabels;

    void buildServoNameLists();
    void buildFictitiousAxisServos();
    void showFictitiousAxes();

    // ---- IO port labels of the boards in ioBoards ----
    void rebuildDinPortLabels();
    void rebuildDoutPortLabels();
    void rebuildAinPortLabels();
    void rebuildAoutPortLabels();

    // ---- replaceable menu images ----
    static QString menuIconPath(const QString &fileName);
    static QString menuButtonStyleSheet(const QString &name);

signals:
    // Every reply and notification of the controller, parsed once by the
    // link, before its named signal. Screens listen through Replies::on.
    void replyReceived(const ControllerReply &reply);

    // Pendant keys and key-derived requests
    void robot_hand_key_change(int);
    void robot_key_f1Pressed();
    void robot_key_sig_keydown();
    void robot_key_sig_key_up();
    void robot_key_sig_userWindows();
    void robot_key_sig_settingWindows();
    void robot_key_sig_stateWindows();
    void robot_key_sig_projectWindows();
    void robot_key_sig_initProjectAllBtns();
    void robot_key_sig_jobWindows();
    void robot_key_sig_f2Pressed();
    void robot_key_sig_robPressed();
    void robot_key_sig_jogPressed();
    void robot_key_sig_fbPressed(bool fb);
    void robot_key_sig_stepPressed();
    void robot_key_sig_stopRequest();
    void robot_key_sig_startRequest();
    void sig_show_click_btn(QString btnName);
    void send_Stop_Move_Command(int axis);
    void robot_point_reset();
    void robot_acc_speed();
    void robot_dec_speed();

    // Robot state, program run, calibration results and other interpreted replies
    void robot_coord_changed(uchar coord);
    void robot_speed_changed(signed char speed);
    void robot_mode_changed(OperationMode mode);
    void robot_running_status_changed(uchar mode);
    void robot_position_update(QVector<double> pos, int coord, int robot, int config);
    void signal_robotJobStatus(int robot, int status);
    void robot_job_continueRun();
    void signal_moreRobotContinueRun(int robot, int isContinue, int status);
    void signal_curLineRun();
    void robot_received_data(ushort cmd, QByteArray data);
    void robot_step_end(int robot, QString jobfile, int line);
    void robot_QXP_command(int robot, int line);
    void robot_connect_succeed(int);
    void robot_tool_changed(int);
    void robot_tool_check(int, QByteArray);
    void robot_tool_count_check(int, QVector<double>, QByteArray);
    void robot_count_success(int);
    void RobotCycleIndex(int robot, int RunCycle, int totalCycle);
    void sPBtnState(int robot, int RunCycle, int totalCycle);
    void robot_joint_para(int, QByteArray);
    void robot_usercoords_check(int, QString, QVector<double>, bool);
    void robot_usercoords_reply(int, QString, QVector<double>, bool);
    void robot_usercoords_inuse(int);
    void robot_usercoords_note(QString);
    void robot_user_suc(bool, bool, bool, bool);
    void robot_user_dhParaState(QStringList);
    void robot_user_dhcoord(QString);
    void signal_robotUserDhpitch(double);
    void robot_servo_err_info(QString errorstr);
    void robot_err_info();
    void robot_change_CurRobot(int mode, int robot);
    void updateR1MotButtonText();
    void updateR2MotButtonText();
    void updateR3MotButtonText();
    void updateR4MotButtonText();
    void robot_cycletimes_update(int, int);
    void robot_jointInchSpeed_data_check(int, QByteArray);
    void robot_change_CurRobotType(RobotType);
    void receive_pro_SelfStart(Pro_Self_Start);
    void receive_moreRobot_CurPosition(QByteArray, QByteArray);
    void receive_MoreRobot_CurPosition(ROBOT_CURRENT_POS);
    void receivePresentRobotList(QStringList);
    void robot_change_RobotSum(int);
    void robot_outter_returnZero();
    void robot_job_File_Info_Finish();
    void robot_get_controlnum(QString);
    void signal_updateRobotServoList();
    void signal_updateRobotTypeSlave();
    void robot_servoerrordelete();
    void robot_tool_checkFor20(int, QByteArray);
    void robot_count_successFor20(int, double);
    void robot_ResetResult_ToZeroPoint(int);
    void robot_tool_receive20MarkedPoint(int, QByteArray);
    void setLastPingTime(QDateTime lastime);
    void deadmanStateChange(int state);
    void deadmanModeChange(bool ishardWired, int port1, int port2);
    void robot_tool_receive7MarkedPoint(int, QByteArray);
    void robot_weldManulOperateVisible(int ok);
    void signal_changePrevPunchSum();
    void signal_changeLocalPunchSum();
    void signal_changeOnlineStationType();
    void signal_ChangePowerOnShow(int, int, int, int, int, int, int);
    void signal_changeOutPowerOnShow(int, int, int);
    void signal_updateTeachtype(QString);
    void signal_DHreviewFinish();

    // Replies handed on as their JSON text
    void robot_servo_changed(QByteArray data);
    void robot_dout_display(QByteArray data);
    void robot_din_display(QByteArray data);
    void robot_aout_display(QByteArray data);
    void robot_ain_display(QByteArray data);
    void robot_JobfiletoLine(QByteArray data);
    void signal_toolStatus(QByteArray data);
    void robot_arcset_data_check(QByteArray data);
    void robot_waveweld_data_check(QByteArray data);
    void robot_weld_data_check(QByteArray data);
    void robot_weldCheckData(QByteArray data);
    void robot_match_data_check(QByteArray data);
    void robot_waveweld_IUmatch(QByteArray data);
    void robot_weldIO_data_get(QByteArray data);
    void pro_run_status(QByteArray data);
    void robot_robotRange_data_check(QByteArray data);
    void robot_interfereIO_data(QByteArray data);
    void robot_interfereRange_data_check(QByteArray data);
    void robot_visionRange_data_check(QByteArray data);
    void robot_Modbus_Io_State(QByteArray data);
    void robot_Modbus_State(QByteArray data);
    void robot_Io_State(QByteArray data);
    void robot_Decare_Param(QByteArray data);
    void robot_EncoderPara(QByteArray data);
    void robot_zero_success(QByteArray data);
    void robot_mtservo_error(QByteArray data);
    void signal_mainJob(QByteArray data);
    void robot_singlevalue(QByteArray data);
    void robot_runModeAutoMan(QByteArray data);
    void robot_runningtime_update(QByteArray data);
    void signal_robot_syncJogSpeed_data(QByteArray data);
    void signal_robot_syncEncodeOverflow_data(QByteArray data);
    void robot_rectInchSpeed_data_check(QByteArray data);
    void robot_sensitivity_data_check(QByteArray data);
    void robot_programtitle_reflash(QByteArray data);
    void robot_TrackData(QByteArray data);
    void robot_TrackRange(QByteArray data);
    void robot_SafeCheck(QByteArray data);
    void robot_IdentificationData(QByteArray data);
    void robot_Finish(QByteArray data);
    void robot_ErrorStop(QByteArray data);
    void robot_threeMouse_para(QByteArray data);
    void robot_3DMouse_Point(QByteArray data);
    void robot_3DMouse_Mark(QByteArray data);
    void robot_dynaPara(QByteArray data);
    void robot_dynaIdentify(QByteArray data);
    void robot_collision(QByteArray data);
    void robot_torqFeedback(QByteArray data);
    void robot_collisionPara(QByteArray data);
    void robot_DragPara(QByteArray data);
    void robot_DragMode(QByteArray data);
    void receive_threeD_mouse_port(QByteArray data);
    void robot_DragTrajParaOnOff(QByteArray data);
    void robot_DragTrajState(QByteArray data);
    void signal_DragTrackName(QByteArray data);
    void robot_receivedModbusProgram_reflash(QByteArray data);
    void robot_receivedModbusParameter(QByteArray data);
    void robot_receivedModbusCheckHeart(QByteArray data);
    void robot_receivedUploadEnable(QByteArray data);
    void robot_receivedUploadPara(QByteArray data);
    void robot_receivedDAformat(QByteArray data);
    void signal_receiveBackupParam(QByteArray data);
    void signal_receiveBackupRestoreParam(QByteArray data);
    void receive_servo_Param(QByteArray data);
    void signal_gloablAutoRun(QByteArray data);
    void signal_gloablAutoRunState(QByteArray data);
    void receive_his_cmd(QByteArray data);
    void receive_IO_Param(QByteArray data);
    void receive_moreRobot_ResetPosition(QByteArray data);
    void robot_DoutState_update(QByteArray data);
    void robot_vision_para(QByteArray data);
    void robot_vision_ip(QByteArray data);
    void robot_visionpos_para(QByteArray data);
    void robot_visionposgesture_para(QByteArray data);
    void robot_visionpostrytakephoto_para(QByteArray data);
    void robot_tcp_para(QByteArray data);
    void robot_laser_para(QByteArray data);
    void robot_track_para(QByteArray data);
    void robot_search_para(QByteArray data);
    void signal_sensorType(QByteArray data);
    void robot_laser_Calibate(QByteArray data);
    void robot_laser_CalibateReCord(QByteArray data);
    void robot_laser_CalibateResult(QByteArray data);
    void robot_arc_TrackCOMM(QByteArray data);
    void robot_arc_TrackCOMP(QByteArray data);
    void robot_arc_hTrackCOMP(QByteArray data);
    void signal_arcSearchPara(QByteArray data);
    void signal_calibrated(QByteArray data);
    void robot_TrackConUerPoint_para(QByteArray data);
    void robot_trackConBasic_para(QByteArray data);
    void robot_trackConTool_para(QByteArray data);
    void robot_trackConCalibration_para(QByteArray data);
    void robot_trackConCaliSensorPoint_para(QByteArray data);
    void robot_trackConCaliSensorPos_para(QByteArray data);
    void robot_trackConSensorPos_para(QByteArray data);
    void robot_trackConPosr_para(QByteArray data);
    void robot_calibrationPos_para(QByteArray data);
    void robot_trackSpeed_para(QByteArray data);
    void receive_IOFUNC_state(QByteArray data);
    void receive_ControlComCycle(QByteArray data);
    void robot_FileName_Need_DownOrUp(QByteArray data);
    void robot_change_ShotParameter(QByteArray data);
    void robot_change_CurrentState(QByteArray data);
    void robot_pallet_ToolParameter(QByteArray data);
    void robot_palleteasy_ToolParameter(QByteArray data);
    void robot_switchpalletmode(QByteArray data);
    void robot_pallet_TrayParameter(QByteArray data);
    void robot_pallet_PositionParameter(QByteArray data);
    void robot_palleteasy_PositionParameter(QByteArray data);
    void robot_pallet_WorkpieceParameter(QByteArray data);
    void robot_pallet_ApproachParameter(QByteArray data);
    void robot_pallet_OverlappingModel(QByteArray data);
    void robot_pallet_PlaneModel(QByteArray data);
    void robot_pallet_AutoCalculate(QByteArray data);
    void robot_pallet_ChangeModel(QByteArray data);
    void robot_pallet_PlanePreview(QByteArray data);
    void robot_pallet_State(QByteArray data);
    void robot_pallet_LocATPara(QByteArray data);
    void robot_piece_LocAT(QByteArray data);
    void signal_robotSyncGroundRail(QByteArray data);
    void robot_curExPosition(QByteArray data);
    void robot_recvCOOPERATIVE(QByteArray data);
    void robot_IO_config(QByteArray data);
    void robot_job_Sum_list(QByteArray data);
    void robot_job_File_list(QByteArray data);
    void robot_ControlLog_list(QByteArray data);
    void robot_syncJoint_para(QByteArray data);
    void robot_syncZeroPoint(QByteArray data);
    void robot_syncSingleCycle(QByteArray data);
    void robot_syncAxis_pos(QByteArray data);
    void robot_syncAxis_state(QByteArray data);
    void robotSyncAxisCalResult(QByteArray data);
    void robot_Rec_ControlVersion(QByteArray data);
    void robot_ControlSys_Clock(QByteArray data);
    void robot_ENI(QByteArray data);
    void robot_RobotSyncAxle(QByteArray data);
    void robot_interpolationMode_data_check(QByteArray data);
    void robot_receivedWelder(QByteArray data);
    void robot_receivedWelderState(QByteArray data);
    void signal_weldParaNotes(QByteArray data);
    void robot_receiveWeldAdjustment(QByteArray data);
    void robot_receiveWeldMonitor(QByteArray data);
    void robot_receivedWeldRecord(QByteArray data);
    void robot_tool_receive20PointState(QByteArray data);
    void robot_count_successFor4(QByteArray data);
    void robot_receivedresultForDH(QByteArray data);
    void robot_received4Point(QByteArray data);
    void signal_receivedAllowCalibration(QByteArray data);
    void robot_tool_receiveMotorSpeed(QByteArray data);
    void robot_tool_receiveMotorTorque(QByteArray data);
    void robot_tool_receiveMotorTorqueTheo(QByteArray data);
    void signal_robotReceivedMotorLoad(QByteArray data);
    void robot_tool_receiveSafetySet(QByteArray data);
    void robot_receivedIODinAlarm(QByteArray data);
    void robot_receivedIODoutAlarm(QByteArray data);
    void robot_receivedIODinPortName(QByteArray data);
    void robot_receivedIODoutPortName(QByteArray data);
    void robot_receivedIOAIPortName(QByteArray data);
    void robot_receivedIOAOPortName(QByteArray data);
    void robotReceivedPosOver(QByteArray data);
    void robotReceivedTrackingError(QByteArray data);
    void robotReceivedOverlordProtect(QByteArray data);
    void signal_syncCalibationState(QByteArray data);
    void signal_syncPositionerNum(QByteArray data);
    void robotReceivedScrewIO(QByteArray data);
    void robotReceivedScrewPara(QByteArray data);
    void robotReceivedScrewState(QByteArray data);
    void robot_receiveTransCoordPos(QByteArray data);
    void robot_receiveCollisionDetectDragTeach(QByteArray data);
    void robot_receiveClearCollision(QByteArray data);
    void robot_get_globalVariant(QByteArray data);
    void robot_get_oneglobalVariant(QByteArray data);
    void robot_get_weldIntersectionCal(QByteArray data);
    void robot_get_weldIntersectionPoint(QByteArray data);
    void robot_get_weldIntersectionPara(QByteArray data);
    void robot_rec_allGlobalPosition(QByteArray data);
    void robot_rec_globalPosition(QByteArray data);
    void robot_rec_globalExternPosition(QByteArray data);
    void robot_weldEnableState(QByteArray data);
    void robot_receiveReservation(QByteArray data);
    void robot_receivePalletData(QByteArray data);
    void robot_receiveControlIp(QByteArray data);
    void robot_receiveOuterWeldTorchParam(QByteArray data);
    void robot_receiveOuterWeldType(QByteArray data);
    void robot_receiveVisionDebugPosList(QByteArray data);
    void robot_receiveConntrollerInitState(QByteArray data);
    void robot_recLaserTechParam(QByteArray data);
    void robot_recCutTechParam(QByteArray data);
    void robot_recLaserChangerIoSet(QByteArray data);
    void robot_recLaserChangerAnalog(QByteArray data);
    void robot_recLaserChangerAnalogSet(QByteArray data);
    void robot_receiveBrakeAvoidCrushed(QByteArray data);
    void robot_receiveBrakeAvoidCrushedDelay(QByteArray data);
    void robot_receiveBrakeAvoidCrushedParam(QByteArray data);
    void robot_receiveBrakeAvoidCrushedRecordtorq(QByteArray data);
    void signal_receivedMaterialState(QByteArray data);
    void signal_receivedControlMode(QByteArray data);
    void signal_receivedPunchAmount(QByteArray data);
    void signal_receivedPunchEnable(QByteArray data);
    void signal_receivedFixtrueAct(QByteArray data);
    void signal_receivedPunchDelayTime(QByteArray data);
    void signal_receivedPunchPopup(QByteArray data);
    void signal_receivedPunchTrack(QByteArray data);
    void signal_receivedPunchPoint(QByteArray data);
    void signal_receivedRunStatus(QByteArray data);
    void singal_Punch_IOPort(QByteArray data);
    void singal_Punch_IOStatus(QByteArray data);
    void singal_Punch_Interference(QByteArray data);
    void singal_Punch_InterferenceSingle(QByteArray data);
    void singal_Punch_IOFixture(QByteArray data);
    void singal_Punch_variable_cylinder_param(QByteArray data);
    void singal_Punch_variable_cylinder_IO_param(QByteArray data);
    void signal_punch_state(QByteArray data);
    void robot_receiveCanOpenPara(QByteArray data);
    void robot_Polish_Para(QByteArray data);
    void robot_receiveLocalVariantPosP(QByteArray data);
    void robot_receiveLocalVariantPosE(QByteArray data);
    void robot_receiveLocalVariantValue(QByteArray data);
    void robot_Spray_Analog(QByteArray data);
    void robot_Spray_Digital(QByteArray data);
    void robot_Spray_Sequence(QByteArray data);
    void robot_Spray_TrackPara(QByteArray data);
    void robot_Spray_HandOperatOne(QByteArray data);
    void robot_Spray_HandOperatTwo(QByteArray data);
    void robot_Spray_HandOperatThree(QByteArray data);
    void signal_curRunLine(QByteArray data);
    void signal_frontStationSet(QByteArray data);
    void signal_StationSet(QByteArray data);
    void signal_CurTopPoint(QByteArray data);
    void signal_feederStationSet(QByteArray data);
    void signal_ProcessParame(QByteArray data);
    void signal_ProcessNum(QByteArray data);
    void signal_OnlineParame(QByteArray data);
    void signal_CommunicationStatus(QByteArray data);

public slots:
    // ---- pendant keys ----
    void robot_key_slot_key_down_process(uint keyValue);
    void robot_key_slot_key_up_process(uint keyValue);
    void robot_key_slot_hand_keyChange(int status);
    void robot_key_location(QString key);
    // True when the enabling request went to the controller.
    bool robot_key_slot_saftySwitchProcess(int status);
    void robot_key_slot_coordChangedProcess();
    void robot_key_slot_errClearProcess();
    void robot_key_slot_servoSwitchProcess();
    void R1_robot_key_slot_servoSwitchProcess();
    void R2_robot_key_slot_servoSwitchProcess();
    void R3_robot_key_slot_servoSwitchProcess();
    void R4_robot_key_slot_servoSwitchProcess();
    void robot_key_slot_velocityAddProcess();
    void robot_key_slot_velocityDecProcess();
    void robot_key_slot_yuliuPressed();
    void robot_key_sig_toolPressed();
    void robot_key_slot_axisProcess(signed char axis, signed char operation);
    void robot_key_slot_modeChangedProcess(int mode);

    // ---- replies with other arguments ----
    void robot_net_slot_runningStatusProcess(uchar runningStatus);
    void robot_net_slot_positionProcess(QVector<double> pos, int coord, int robot, int configuration);
    void robot_net_slot_receivedDataProcess(ushort cmd, QByteArray data);
    void robot_net_slot_connectSucceed(int);
    void robot_net_slot_JobFileInfoFinish();

    // Replies interpreted by the robot object
    void robot_net_slot_RobotTypeSlave(QByteArray data);
    void robot_net_slot_ServoList(QByteArray data);
    void robot_net_slot_countToolData(QByteArray data);
    void robot_net_slot_userReply(QByteArray data);
    void robot_net_slot_userCheck(QByteArray data);
    void robot_net_slot_coordChangedProcess(QByteArray data);
    void robot_net_slot_servoChangedProcess(QByteArray data);
    void robot_net_slot_deadmanChangedProcess(QByteArray data);
    void robot_net_slot_DeadManMode(QByteArray data);
    void robot_net_slot_velocityProcess(QByteArray data);
    void robot_net_slot_modeProcess(QByteArray data);
    void robot_net_slot_teachtype(QByteArray data);
    void robot_net_slot_errProcess(QByteArray data);
    void robot_net_slot_warnProcess(QByteArray data);
    void robot_net_slot_infoProcess(QByteArray data);
    void robot_net_slot_popupProcess(QByteArray data);
    void robot_net_slot_JobStatusProcess(QByteArray data);
    void robot_net_slot_FrontStationSetting(QByteArray data);
    void robot_net_slot_StationSetting(QByteArray data);
    void robot_net_slot_OnlineParame(QByteArray data);
    void robot_net_slot_stepEndProcess(QByteArray data);
    void robot_net_slot_QXPCommandStatus(QByteArray data);
    void robot_net_slot_JobfiletoLine(QByteArray data);
    void robot_net_slot_dhParaState(QByteArray data);
    void robot_net_slot_doutProcess(QByteArray data);
    void robot_net_slot_dinProcess(QByteArray data);
    void robot_net_slot_ToolChangedProcess(QByteArray data);
    void robot_net_slot_keepToolCheck(QByteArray data);
    void slot_receivedAllToolCheck(QByteArray data);
    void robot_net_slot_countSuccess(QByteArray data);
    void robot_net_slot_jointPara(QByteArray data);
    void robot_net_slot_userSuc(QByteArray data);
    void robot_net_slot_receiveUser(QByteArray data);
    void robot_net_slot_userNote(QByteArray data);
    void robot_net_slot_PresentRobot(QByteArray data);
    void robot_net_slot_DHParaValue(QByteArray data);
    void robot_net_slot_weldData(QByteArray data);
    void robot_net_slot_waveweldData(QByteArray data);
    void robot_net_slot_zeroSuccess(QByteArray data);
    void robot_net_slot_prorunstatus(QByteArray data);
    void robot_net_slot_RobotCycleIndex(QByteArray data);
    void robot_net_slot_changeRobot(QByteArray data);
    void robot_net_slot_robotType(QByteArray data);
    void robot_net_slot_robotSum(QByteArray data);
    void robot_net_slot_robotRange(QByteArray data);
    void robot_net_slot_MoreRobotCurPosition(QByteArray data);
    void robot_net_slot_MoreRobotResetPosition(QByteArray data);
    void robot_net_slot_RunModeAutoMan(QByteArray data);
    void robot_net_slot_fb(QByteArray data);
    void robot_net_slot_visionRange(QByteArray data);
    void robot_net_slot_ModbusIoState(QByteArray data);
    void robot_net_slot_ModbusState(QByteArray data);
    void robot_net_slot_DoutState(QByteArray data);
    void robot_net_slot_jointInchSpeed(QByteArray data);
    void robot_net_slot_rectInchSpeed(QByteArray data);
    void robot_net_slot_sensitivity(QByteArray data);
    void robot_net_slot_UploadAnswer(QByteArray data);
    void slot_robotSyncGroundRail(QByteArray data);
    void robot_net_slot_recvCOOPERATIVE(QByteArray data);
    void robot_net_slot_ControlNumber(QByteArray data);
    void robot_net_slot_recvInterpolationMode(QByteArray data);
    void robot_net_slot_recvProSelfStart(QByteArray data);
    void robot_net_slot_keepToolCheckFor20(QByteArray data);
    void robot_net_slot_countSuccessFor20(QByteArray data);
    void robot_net_slot_ResetResultToZeroPoint(QByteArray data);
    void robot_net_slot_receive20PointState(QByteArray data);
    void robot_net_slot_receive20MarkedPoint(QByteArray data);
    void robot_net_slot_receiveMotorSpeed(QByteArray data);
    void robot_net_slot_receiveMotorTorque(QByteArray data);
    void slot_robotNetSlotReceivedMotorLoad(QByteArray data);
    void robot_net_slot_receiveUnsafePoint(QByteArray data);
    void robot_net_slot_receive7MarkedPoint(QByteArray data);
    void robot_net_slot_receiveBusType(QByteArray data);
    void robot_net_slot_SelectFuncton(QByteArray data);

    // Replies handed on unchanged

    // ---- called or connected by other parts of the program ----
    void reSetRobotType(RobotType type);
    void robot_net_slot_returnZero();
    void showrunning_robot_net_slot_returnZero();
    void robot_setwd_slot_changeIP(QString ip);
    void robot_DisconnectToC();
    void robot_startConnectToC();
    void servoerrordelete();
    void startJogOneAxisNegativeDirection();
    void startJogOneAxisPositiveDirection();
    void startJogTwoAxisNegativeDirection();
    void startJogTwoAxisPositiveDirection();
    void startJogThreeAxisNegativeDirection();
    void startJogThreeAxisPositiveDirection();
    void startJogFourAxisNegativeDirection();
    void startJogFourAxisPositiveDirection();
    void startJogFiveAxisNegativeDirection();
    void startJogFiveAxisPositiveDirection();
    void startJogSixAxisNegativeDirection();
    void startJogSixAxisPositiveDirection();
    void startJogSevenAxisNegativeDirection();
    void startJogSevenAxisPositiveDirection();
    void setWeldManulOperateVisible(int ok);
    void setRecRunModeSpeed(bool ok);
    bool getRecRunModeSpeed();
    void setTeachboxFinishInit(bool ok);
    bool getTeachboxFinishInit();
    void slot_showIsFictitious(int, int, int, int, int, int, int);
    void slot_showOutIsFictitious(int out1, int out2, int out3, int out4, int out5);

    // ---- follow-ups of the robot object's own reply signals ----
    void slot_changeLaserName(QByteArray data);
    void receiveIODinPortNameParam(QByteArray data);
    void receiveIODoutPortNameParam(QByteArray data);
    void receiveIOAIPortNameParam(QByteArray data);
    void receiveIOAOPortNameParam(QByteArray data);
    void slot_cooperativeRobot(QByteArray data);

public:
    // Number of link and key connections that could not be made: 0, as every
    // connection is a member-function connection checked by the compiler.
    int wiringFailures() const { return m_wiringFailures; }

private:
    void connectKeyManager();
    void connectLink();
    void connectFollowUps();
    void fillNameTables();
    void sendJogStep(int axis, int direction);
    void connectJogTimer(int axis, bool positive);
    void hideSharedPopups();
    bool speedKeyAllowed(const QString &operation);
    void sendSpeedValue(int value);
    void logSpeedSent(int value);

    int m_wiringFailures = 0;
    static Robot *s_instance;
    // Every robot object alive, for the shutdown at the application's end.
    static std::vector<Robot *> &liveRobots();
};

// Process-wide values taken from the controller's replies.
extern bool modeEmitPending;
