// Controller replies through the real dispatch and wiring into the robot
// object: re-emission of every relayed reply, and the replies the robot
// object interprets (valid, not JSON, missing members) to state and signals.
#include "layerhooks.h"
#include "messagepopup.h"
#include "robotfixture.h"
#include "robottypes.h"

#include <QSet>

#include <algorithm>

using namespace RobotFixture;

namespace {
struct Relay {
    quint16 code;
    const char *signal;
};

// Every reply the robot object hands on unchanged, with its robot signal.
const Relay kRelays[] = {
    {0x2E09, "receive_ControlComCycle"},
    {0x5093, "receive_his_cmd"},
    {0x2F03, "receive_IO_Param"},
    {0x2F13, "receive_IOFUNC_state"},
    {0x5073, "receive_servo_Param"},
    {0x730D, "receive_threeD_mouse_port"},
    {0x7309, "robot_3DMouse_Mark"},
    {0x7306, "robot_3DMouse_Point"},
    {0x360B, "robot_ain_display"},
    {0x3609, "robot_aout_display"},
    {0x4158, "robot_arc_hTrackCOMP"},
    {0x4152, "robot_arc_TrackCOMM"},
    {0x4155, "robot_arc_TrackCOMP"},
    {0x4009, "robot_arcset_data_check"},
    {0x4834, "robot_calibrationPos_para"},
    {0x440F, "robot_change_CurrentState"},
    {0x4413, "robot_change_ShotParameter"},
    {0x7408, "robot_collision"},
    {0x740B, "robot_collisionPara"},
    {0x5543, "robot_ControlLog_list"},
    {0x7204, "robot_count_successFor4"},
    {0x7013, "robot_curExPosition"},
    {0x3B06, "robot_Decare_Param"},
    {0x7511, "robot_DragMode"},
    {0x7506, "robot_DragPara"},
    {0x7509, "robot_DragTrajParaOnOff"},
    {0x750B, "robot_DragTrajState"},
    {0x7405, "robot_dynaIdentify"},
    {0x7403, "robot_dynaPara"},
    {0x3B09, "robot_EncoderPara"},
    {0x2E1C, "robot_ENI"},
    {0x760A, "robot_ErrorStop"},
    {0x5508, "robot_FileName_Need_DownOrUp"},
    {0x7608, "robot_Finish"},
    {0x5609, "robot_get_globalVariant"},
    {0x560C, "robot_get_oneglobalVariant"},
    {0x4054, "robot_get_weldIntersectionCal"},
    {0x4057, "robot_get_weldIntersectionPara"},
    {0x4053, "robot_get_weldIntersectionPoint"},
    {0x7607, "robot_IdentificationData"},
    {0x3F09, "robot_interfereIO_data"},
    {0x2F23, "robot_IO_config"},
    {0x2F0B, "robot_Io_State"},
    {0x5534, "robot_job_File_list"},
    {0x5533, "robot_job_Sum_list"},
    {0x4141, "robot_laser_Calibate"},
    {0x4143, "robot_laser_CalibateReCord"},
    {0x4146, "robot_laser_CalibateResult"},
    {0x4132, "robot_laser_para"},
    {0x4006, "robot_match_data_check"},
    {0x3306, "robot_mtservo_error"},
    {0x420F, "robot_pallet_ApproachParameter"},
    {0x422B, "robot_pallet_AutoCalculate"},
    {0x4217, "robot_pallet_ChangeModel"},
    {0x4243, "robot_pallet_LocATPara"},
    {0x4212, "robot_pallet_OverlappingModel"},
    {0x4215, "robot_pallet_PlaneModel"},
    {0x4219, "robot_pallet_PlanePreview"},
    {0x4209, "robot_pallet_PositionParameter"},
    {0x421C, "robot_pallet_State"},
    {0x4203, "robot_pallet_ToolParameter"},
    {0x4206, "robot_pallet_TrayParameter"},
    {0x420C, "robot_pallet_WorkpieceParameter"},
    {0x4226, "robot_palleteasy_PositionParameter"},
    {0x4229, "robot_palleteasy_ToolParameter"},
    {0x4249, "robot_piece_LocAT"},
    {0x4603, "robot_Polish_Para"},
    {0x2C03, "robot_programtitle_reflash"},
    {0x5603, "robot_rec_allGlobalPosition"},
    {0x3403, "robot_Rec_ControlVersion"},
    {0x561C, "robot_rec_globalExternPosition"},
    {0x5606, "robot_rec_globalPosition"},
    {0x440C, "robot_recCutTechParam"},
    {0x7703, "robot_receiveBrakeAvoidCrushed"},
    {0x7706, "robot_receiveBrakeAvoidCrushedDelay"},
    {0x7709, "robot_receiveBrakeAvoidCrushedParam"},
    {0x770C, "robot_receiveBrakeAvoidCrushedRecordtorq"},
    {0x8106, "robot_receiveCanOpenPara"},
    {0x3207, "robot_receiveClearCollision"},
    {0x3205, "robot_receiveCollisionDetectDragTeach"},
    {0x4306, "robot_receiveConntrollerInitState"},
    {0x4303, "robot_receiveControlIp"},
    {0x7208, "robot_received4Point"},
    {0x5729, "robot_receivedDAformat"},
    {0x2F4F, "robot_receivedIOAIPortName"},
    {0x2F52, "robot_receivedIOAOPortName"},
    {0x2F43, "robot_receivedIODinAlarm"},
    {0x2F49, "robot_receivedIODinPortName"},
    {0x2F46, "robot_receivedIODoutAlarm"},
    {0x2F4C, "robot_receivedIODoutPortName"},
    {0x5717, "robot_receivedModbusCheckHeart"},
    {0x5713, "robot_receivedModbusParameter"},
    {0x5703, "robot_receivedModbusProgram_reflash"},
    {0x7206, "robot_receivedresultForDH"},
    {0x5723, "robot_receivedUploadEnable"},
    {0x5726, "robot_receivedUploadPara"},
    {0x401F, "robot_receivedWelder"},
    {0x4023, "robot_receivedWelderState"},
    {0x4027, "robot_receivedWeldRecord"},
    {0x5616, "robot_receiveLocalVariantPosE"},
    {0x5613, "robot_receiveLocalVariantPosP"},
    {0x5619, "robot_receiveLocalVariantValue"},
    {0x4063, "robot_receiveOuterWeldTorchParam"},
    {0x4067, "robot_receiveOuterWeldType"},
    {0x4233, "robot_receivePalletData"},
    {0x2F1C, "robot_receiveReservation"},
    {0x2A13, "robot_receiveTransCoordPos"},
    {0x4108, "robot_receiveVisionDebugPosList"},
    {0x402A, "robot_receiveWeldAdjustment"},
    {0x4016, "robot_receiveWeldMonitor"},
    {0x4409, "robot_recLaserChangerAnalog"},
    {0x4419, "robot_recLaserChangerAnalogSet"},
    {0x4403, "robot_recLaserChangerIoSet"},
    {0x4406, "robot_recLaserTechParam"},
    {0x2E19, "robot_RobotSyncAxle"},
    {0x5023, "robot_runningtime_update"},
    {0x7605, "robot_SafeCheck"},
    {0x413B, "robot_search_para"},
    {0x330A, "robot_singlevalue"},
    {0x4703, "robot_Spray_Analog"},
    {0x4706, "robot_Spray_Digital"},
    {0x4713, "robot_Spray_HandOperatOne"},
    {0x4719, "robot_Spray_HandOperatThree"},
    {0x4716, "robot_Spray_HandOperatTwo"},
    {0x4709, "robot_Spray_Sequence"},
    {0x470C, "robot_Spray_TrackPara"},
    {0x4223, "robot_switchpalletmode"},
    {0x7003, "robot_syncAxis_pos"},
    {0x7004, "robot_syncAxis_state"},
    {0x7023, "robot_syncJoint_para"},
    {0x7037, "robot_syncSingleCycle"},
    {0x7033, "robot_syncZeroPoint"},
    {0x4182, "robot_tcp_para"},
    {0x7303, "robot_threeMouse_para"},
    {0x2F33, "robot_tool_receiveSafetySet"},
    {0x740E, "robot_torqFeedback"},
    {0x4138, "robot_track_para"},
    {0x4803, "robot_trackConBasic_para"},
    {0x4813, "robot_trackConCalibration_para"},
    {0x4819, "robot_trackConCaliSensorPoint_para"},
    {0x481D, "robot_trackConCaliSensorPos_para"},
    {0x4832, "robot_trackConPosr_para"},
    {0x4817, "robot_trackConSensorPos_para"},
    {0x4806, "robot_trackConTool_para"},
    {0x480F, "robot_TrackConUerPoint_para"},
    {0x7603, "robot_TrackData"},
    {0x7609, "robot_TrackRange"},
    {0x4808, "robot_trackSpeed_para"},
    {0x4115, "robot_vision_ip"},
    {0x4103, "robot_vision_para"},
    {0x4106, "robot_visionpos_para"},
    {0x4111, "robot_visionposgesture_para"},
    {0x4113, "robot_visionpostrytakephoto_para"},
    {0x400F, "robot_waveweld_IUmatch"},
    {0x401C, "robot_weldEnableState"},
    {0x4013, "robot_weldIO_data_get"},
    {0x2A19, "robotReceivedOverlordProtect"},
    {0x2A09, "robotReceivedPosOver"},
    {0x5736, "robotReceivedScrewIO"},
    {0x5733, "robotReceivedScrewPara"},
    {0x5739, "robotReceivedScrewState"},
    {0x2A16, "robotReceivedTrackingError"},
    {0x7043, "robotSyncAxisCalResult"},
    {0x4162, "signal_arcSearchPara"},
    {0x414A, "signal_calibrated"},
    {0x8022, "signal_CommunicationStatus"},
    {0x9106, "signal_curRunLine"},
    {0x804D, "signal_CurTopPoint"},
    {0x7502, "signal_DragTrackName"},
    {0x802C, "signal_feederStationSet"},
    {0x50C3, "signal_gloablAutoRun"},
    {0x50C6, "signal_gloablAutoRunState"},
    {0x3119, "signal_mainJob"},
    {0x801A, "signal_ProcessNum"},
    {0x801D, "signal_ProcessParame"},
    {0x8014, "signal_punch_state"},
    {0x5066, "signal_receiveBackupParam"},
    {0x5068, "signal_receiveBackupRestoreParam"},
    {0x710E, "signal_receivedAllowCalibration"},
    {0x8005, "signal_receivedControlMode"},
    {0x8010, "signal_receivedFixtrueAct"},
    {0x8002, "signal_receivedMaterialState"},
    {0x8007, "signal_receivedPunchAmount"},
    {0x803F, "signal_receivedPunchDelayTime"},
    {0x800B, "signal_receivedPunchEnable"},
    {0x8045, "signal_receivedPunchPoint"},
    {0x8015, "signal_receivedPunchPopup"},
    {0x8042, "signal_receivedPunchTrack"},
    {0x8052, "signal_receivedRunStatus"},
    {0x7029, "signal_robot_syncEncodeOverflow_data"},
    {0x7026, "signal_robot_syncJogSpeed_data"},
    {0x4135, "signal_sensorType"},
    {0x7006, "signal_syncCalibationState"},
    {0x700B, "signal_syncPositionerNum"},
    {0x4025, "signal_weldParaNotes"},
    {0x8038, "singal_Punch_Interference"},
    {0x8035, "singal_Punch_InterferenceSingle"},
    {0x803B, "singal_Punch_IOFixture"},
    {0x8030, "singal_Punch_IOPort"},
    {0x8033, "singal_Punch_IOStatus"},
    {0x8050, "singal_Punch_variable_cylinder_param"},
};

QString args(const QList<QVariant> &values)
{
    QStringList out;
    for (const QVariant &v : values) {
        if (v.userType() == QMetaType::QByteArray)
            out << QString::fromUtf8(v.toByteArray());
        else if (v.userType() == QMetaType::QStringList)
            out << v.toStringList().join('|');
        else if (v.userType() == QMetaType::SChar)
            out << QString::number(int(v.value<signed char>()));
        else if (v.userType() == qMetaTypeId<RobotType>())
            out << QString::number(int(v.value<RobotType>()));
        else if (v.userType() == QMetaType::UChar)
            out << QString::number(int(v.value<uchar>()));
        else
            out << v.toString();
    }
    return out.join(QLatin1Char('/'));
}
} // namespace

class TestRobotReplies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void everyRelayedReplyReachesItsSignal();
    void typedRelays();
    void replies_data();
    void replies();
    void controllerMessages();
    void servoReplyStopsJog();
    void dhLists_data();
    void dhLists();
    void dhLayouts_data();
    void dhLayouts();
    void typeTable();
    void lookUps();

private:
    void feed(quint16 code, const QByteArray &payload) { robot->link()->onReceivedData(code, payload); }

    ControllerSimulator *sim = nullptr;
    Robot *robot = nullptr;
};

void TestRobotReplies::initTestCase()
{
    sim = new ControllerSimulator(this);
    robot = startRobot(sim);
    QVERIFY(robot);
    sim->setAliveInterval(0);
}

void TestRobotReplies::init()
{
    resetState(robot, sim);
}

void TestRobotReplies::everyRelayedReplyReachesItsSignal()
{
    // Over the real socket: each reply gets its own payload, every third one
    // not JSON at all, and each must arrive on its signal exactly as sent.
    QList<QSignalSpy *> spies;
    QList<QByteArray> sent;
    int i = 0;
    for (const Relay &r : kRelays) {
        spies << new QSignalSpy(robot, QByteArray("2") + r.signal + "(QByteArray)");
        QVERIFY2(spies.last()->isValid(), r.signal);
        const QByteArray payload = (i % 3 == 2) ? QByteArray("not json ") + QByteArray::number(r.code)
                                                : json(QStringLiteral("{\"code\":%1,\"robot\":2,\"t\":\"文本\"}")
                                                           .arg(r.code).toUtf8().constData());
        sent << payload;
        sim->sendRaw(r.code, payload);
        ++i;
    }
    QVERIFY(waitUntil([&] {
        for (QSignalSpy *s : spies)
            if (s->isEmpty())
                return false;
        return true;
    }));
    QVERIFY(settle(robot, sim));   // a second emission would have come by now
    for (int k = 0; k < spies.size(); ++k) {
        QCOMPARE(spies[k]->count(), 1);
        QCOMPARE(spies[k]->first().first().toByteArray(), sent[k]);
    }
    qDeleteAll(spies);
}

void TestRobotReplies::typedRelays()
{
    QSignalSpy position(robot, &Robot::robot_position_update);
    QSignalSpy unknown(robot, &Robot::robot_received_data);
    QSignalSpy finished(robot, &Robot::robot_job_File_Info_Finish);
    sim->sendRaw(0x2A03, json("{\"configuration\":4,\"coord\":1,\"pos\":[1,2,3],\"robot\":2}"));
    sim->sendRaw(0x6001, "raw");
    sim->sendRaw(0x5535, json("{}"));
    QVERIFY(waitUntil([&] { return position.count() && unknown.count() && finished.count(); }));
    QCOMPARE(position.first().at(0).value<QVector<double>>(), (QVector<double>{1, 2, 3, 0, 0, 0, 0}));
    QCOMPARE(position.first().at(3).toInt(), 4);
    QCOMPARE(unknown.first().at(0).value<ushort>(), ushort(0x6001));
    QCOMPARE(unknown.first().at(1).toByteArray(), QByteArray("raw"));
}

void TestRobotReplies::replies_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("signal");   // signature; empty: none of the watched
    QTest::addColumn<QString>("emitted");     // arguments joined by '/'
    QTest::addColumn<QString>("state");       // "field=value"
    QTest::addColumn<QString>("logLine");

    QTest::newRow("servo of another robot in teach: not stored")
        << "robot2" << 0x2003 << json("{\"mode\":0,\"robot\":1,\"status\":3}") << QByteArray("robot_servo_changed(QByteArray)")
        << QString::fromLatin1(QByteArray("\x00\x01\x03", 3)) << "servo=0" << "接收伺服状态 mode=0 robot=1 status=3";
    QTest::newRow("servo of the current robot stored")
        << "robot2" << 0x2003 << json("{\"mode\":0,\"robot\":2,\"status\":3}") << QByteArray("robot_servo_changed(QByteArray)")
        << QString::fromLatin1(QByteArray("\x00\x02\x03", 3)) << "servo=3" << QString();
    QTest::newRow("multi-robot servo per robot")
        << QString() << 0x2003 << json("{\"mode\":1,\"robot\":3,\"status\":2}") << QByteArray("updateR3MotButtonText()")
        << QString() << "servoR3=2" << QString();
    QTest::newRow("servo not JSON") << QString() << 0x2003 << QByteArray("abc") << QByteArray() << QString()
                                    << "servo=0" << QString();
    QTest::newRow("mode out of range") << QString() << 0x2103 << json("{\"mode\":3}") << QByteArray() << QString()
                                       << "mode=0" << QString();
    QTest::newRow("speed 101 in joint") << "joint" << 0x2603 << json("{\"speed\":101}")
                                        << QByteArray("robot_speed_changed(signed char)") << "101" << QString()
                                        << "接收当前速度为0.1°";
    QTest::newRow("speed without member") << QString() << 0x2603 << json("{\"sped\":5}") << QByteArray() << QString()
                                          << QString() << QString();
    QTest::newRow("tool of another robot") << QString() << 0x380C << json("{\"curToolNum\":5,\"robot\":2}")
                                           << QByteArray() << QString() << "tool=0" << QString();
    QTest::newRow("no tool") << QString() << 0x380C << json("{\"curToolNum\":0,\"robot\":1}")
                             << QByteArray("robot_tool_changed(int)") << "0" << "tool=0" << "接收当前无工具手";
    QTest::newRow("deadman") << QString() << 0x2303 << json("{\"deadman\":1}") << QByteArray("deadmanStateChange(int)")
                             << "1" << "deadman=1" << "接收当前控制器工作模式deadman=1";
    QTest::newRow("deadman mode defaults") << QString() << 0x2306 << json("{}")
                                           << QByteArray("deadmanModeChange(bool,int,int)") << "false/0/0" << QString()
                                           << QString();
    QTest::newRow("teach type 2 ignored") << QString() << 0x2106 << json("{\"teachType\":2}") << QByteArray()
                                          << QString() << QString() << QString();
    QTest::newRow("robot type SCARA") << QString() << 0x2E03 << json("{\"type\":2}")
                                      << QByteArray("robot_change_CurRobotType(RobotType)") << "6" << "type=6"
                                      << "接收机器人型号四轴SCARA机器人";
    QTest::newRow("robot type unknown") << QString() << 0x2E03 << json("{\"type\":19}")
                                        << QByteArray("robot_change_CurRobotType(RobotType)") << "0" << "type=0"
                                        << QString();
    QTest::newRow("robot type as text") << QString() << 0x2E03 << json("{\"type\":\"2\"}")
                                        << QByteArray("robot_change_CurRobotType(RobotType)") << "0" << "type=0"
                                        << QString();
    QTest::newRow("robot count") << QString() << 0x2E06 << json("{\"sum\":2}")
                                 << QByteArray("robot_change_RobotSum(int)") << "2" << "sum=2" << "接收机器人数量 = 2";
    QTest::newRow("outputs to 128 bytes") << QString() << 0x3603 << json("{\"status\":[1,0,256]}")
                                          << QByteArray("robot_dout_display(QByteArray)")
                                          << QString::fromLatin1(QByteArray("\x01\x00\x00", 3) + QByteArray(125, '\0'))
                                          << QString() << QString();
    QTest::newRow("outputs status not an array") << QString() << 0x3603 << json("{\"status\":5}") << QByteArray()
                                                 << QString() << QString() << QString();
    QTest::newRow("Modbus empty still emitted") << QString() << 0x5719 << json("{}")
                                                << QByteArray("robot_Modbus_State(QByteArray)") << QString()
                                                << QString() << QString();
    QTest::newRow("run status of another robot: not kept")
        << QString() << 0x3D03 << json("{\"robot\":2,\"status\":1}") << QByteArray("pro_run_status(QByteArray)") << "21"
        << "run=0" << "接收机器人运行状态 robot=2 status=1";
    QTest::newRow("run status of the current robot kept")
        << QString() << 0x3D03 << json("{\"robot\":1,\"status\":2}") << QByteArray("pro_run_status(QByteArray)") << "12"
        << "run=2" << QString();
    QTest::newRow("run status ignored in remote for another robot")
        << "remote" << 0x3D03 << json("{\"robot\":2,\"status\":1}") << QByteArray() << QString() << "run=0" << QString();
    QTest::newRow("job status stopped") << QString() << 0x4919 << json("{\"continueRun\":0,\"robot\":1,\"status\":0}")
                                        << QByteArray("signal_curLineRun()") << QString() << QString()
                                        << "收到机器人运行状态 robot=1 status=0";
    QTest::newRow("job status multi-robot") << "multi" << 0x9103 << json("{\"continueRun\":0,\"robot\":1,\"status\":0}")
                                            << QByteArray("signal_moreRobotContinueRun(int,int,int)") << "1/0/0"
                                            << QString() << QString();
    QTest::newRow("step end without job name") << QString() << 0x3501 << json("{\"jobname\":\"\",\"num\":3,\"robot\":1}")
                                               << QByteArray() << QString() << QString() << QString();
    QTest::newRow("step end") << QString() << 0x3501 << json("{\"jobname\":\"P1\",\"num\":3,\"robot\":1}")
                              << QByteArray("robot_step_end(int,QString,int)") << "1/P1/3" << QString() << QString();
    QTest::newRow("run mode punch") << QString() << 0x50A3 << json("{\"craftSelect\":\"punch\"}")
                                    << QByteArray("robot_runModeAutoMan(QByteArray)")
                                    << "{\"craftSelect\":\"punch\"}\n" << "process=2" << QString();
    QTest::newRow("cycle count with index") << QString() << 0x5013 << json("{\"count\":3,\"index\":9,\"robot\":1}")
                                            << QByteArray("RobotCycleIndex(int,int,int)") << "1/3/9" << QString()
                                            << QString();
    QTest::newRow("self-start of another robot re-emits the stored one")
        << QString() << 0x5083 << json("{\"count\":1,\"enable\":true,\"jobname\":\"A\",\"robot\":2,\"speed\":5}")
        << QByteArray("receive_pro_SelfStart(Pro_Self_Start)") << QString() << "selfStartJob=" << QString();
    QTest::newRow("self-start stored") << QString() << 0x5083
                                       << json("{\"count\":1,\"enable\":true,\"jobname\":\"A\",\"robot\":1,\"speed\":5}")
                                       << QByteArray("receive_pro_SelfStart(Pro_Self_Start)") << QString()
                                       << "selfStartJob=A" << QString();
    QTest::newRow("user frame") << QString() << 0x3C0C << json("{\"curUserNum\":3}")
                                << QByteArray("robot_usercoords_inuse(int)") << "3" << "user=3"
                                << "接收切换用户坐标 userNum=3";
    QTest::newRow("tool point") << QString() << 0x3803 << json("{\"pointNum\":2,\"pos\":[100,0.5,-3.25,180,0,90]}")
                                << QByteArray("robot_tool_check(int,QByteArray)") << "2/100 0.5 -3.25 180 0 90"
                                << QString()
                                << "接收工具手标定数据 pointNum=2 x=100 y=0.5 z=-3.25 a=180 b=0 c=90";
    QTest::newRow("tool point short array") << QString() << 0x3803 << json("{\"pointNum\":1,\"pos\":[1,2,3,4]}")
                                            << QByteArray("robot_tool_check(int,QByteArray)") << "1/1 2 3 4 0 0"
                                            << QString() << QString();
    QTest::newRow("points taught") << QString() << 0x3816 << json("{\"status\":[1,1,0]}")
                                   << QByteArray("signal_toolStatus(QByteArray)") << "1 1 0 0 0 0 0" << QString()
                                   << QString();
    QTest::newRow("user calibration") << QString() << 0x3C02 << json("{\"result\":true,\"status\":{\"O\":true,\"X\":true}}")
                                      << QByteArray("robot_user_suc(bool,bool,bool,bool)") << "true/true/true/false"
                                      << QString() << QString();
    QTest::newRow("robot range without minZ") << QString() << 0x3F03
                                              << json("{\"maxX\":\"1\",\"maxY\":\"3\",\"maxZ\":\"5\",\"minX\":\"2\",\"minY\":\"4\"}")
                                              << QByteArray("robot_robotRange_data_check(QByteArray)") << "1 2 3 4 5 "
                                              << QString() << QString();
    QTest::newRow("vision range not JSON") << QString() << 0x3F06 << QByteArray("x")
                                           << QByteArray("robot_visionRange_data_check(QByteArray)") << QString()
                                           << QString() << "接收视觉范围数据 maxX= minX= maxY= minY= maxZ= minZ=";
    QTest::newRow("joint parameters")
        << QString() << 0x3B03 << json("{\"Joint\":{\"AxisNum\":3,\"BackLash\":0,\"RatedVel\":3000}}")
        << QByteArray("robot_joint_para(int,QByteArray)") << "3/0 0 3000.00 0.00 0 0 0.00 0.00 0 0 0 0 0 0 0"
        << QString() << QString();
    QTest::newRow("more-robot position")
        << QString() << 0x2F08
        << json("{\"configuration\":3,\"coord\":1,\"pos\":[1,2,3,4,5,6,7],\"posDeg\":[0,0,0,0,0,0,0],\"robot\":2}")
        << QByteArray("receive_moreRobot_CurPosition(QByteArray,QByteArray)")
        << "2 1 1.0000 2.0000 3.0000 4.0000 5.0000 6.0000 7.0000 3/2 1 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 3"
        << QString() << QString();
    QTest::newRow("more-robot position not JSON") << QString() << 0x2F08 << QByteArray("zz")
                                                  << QByteArray("receive_moreRobot_CurPosition(QByteArray,QByteArray)")
                                                  << "/" << QString() << QString();
    QTest::newRow("jog speed limits") << QString() << 0x2606 << json("{\"AxisNum\":3,\"MaxSpeed\":50}")
                                      << QByteArray("robot_jointInchSpeed_data_check(int,QByteArray)") << "3/50 "
                                      << QString() << QString();
    QTest::newRow("motor speed of another robot") << QString() << 0x2A05 << json("{\"robot\":2}") << QByteArray()
                                                  << QString() << QString() << QString();
    QTest::newRow("motor speed zeros") << QString() << 0x2A05 << json("{\"robot\":1}")
                                       << QByteArray("robot_tool_receiveMotorSpeed(QByteArray)")
                                       << "0 0 0 0 0 0 0 0 0 0 0 0;0 0 0 0 0 0 0 0 0 0 0 0" << QString() << QString();
    QTest::newRow("preset robots") << QString() << 0x3E03 << json("{\"listnum\":2,\"nameList\":[\"A\",\"B\"]}")
                                   << QByteArray("receivePresentRobotList(QStringList)") << "自定义|A|B" << QString()
                                   << QString();
    QTest::newRow("preset robots oversized count") << QString() << 0x3E03 << json("{\"listnum\":9,\"nameList\":[\"A\"]}")
                                                   << QByteArray("receivePresentRobotList(QStringList)") << "自定义|A"
                                                   << QString() << QString();
    QTest::newRow("controller number") << QString() << 0x5053 << json("{\"controllerID\":\"C-7\"}")
                                       << QByteArray("robot_get_controlnum(QString)") << "C-7" << QString() << QString();
    QTest::newRow("robot selection") << QString() << 0x5003 << json("{\"mode\":1,\"robot\":2}")
                                     << QByteArray("robot_change_CurRobot(int,int)") << "1/2" << "currentRobot=0"
                                     << QString();
    QTest::newRow("F/B as number") << QString() << 0x2406 << json("{\"switch\":0}")
                                   << QByteArray("robot_key_sig_fbPressed(bool)") << "false" << "fb=false" << QString();
}

void TestRobotReplies::replies()
{
    QFETCH(QString, setup);
    QFETCH(int, code);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, signal);
    QFETCH(QString, emitted);
    QFETCH(QString, state);
    QFETCH(QString, logLine);

    robot->m_servoStatus = 0;
    robot->m_servoStatusR3 = 0;
    robot->m_toolNumber = 0;
    robot->m_programRunStatus = 0;
    robot->m_proSelfStart = Pro_Self_Start();
    robot->m_fbState = true;
    if (setup == QLatin1String("robot2"))
        setCurrentRobot(0, 2);
    else if (setup == QLatin1String("joint"))
        robot->m_coordinationMode = 0;
    else if (setup == QLatin1String("remote"))
        robot->m_operationMode = REMOTE_MODE;
    else if (setup == QLatin1String("multi"))
        setCurrentRobot(1, 1);

    const QList<QByteArray> watched = {
        "robot_servo_changed(QByteArray)", "updateR3MotButtonText()", "robot_mode_changed(OperationMode)",
        "robot_speed_changed(signed char)", "robot_tool_changed(int)", "deadmanStateChange(int)",
        "deadmanModeChange(bool,int,int)", "signal_updateTeachtype(QString)", "robot_change_CurRobotType(RobotType)",
        "robot_change_RobotSum(int)", "robot_dout_display(QByteArray)", "robot_Modbus_State(QByteArray)",
        "pro_run_status(QByteArray)", "signal_curLineRun()", "signal_moreRobotContinueRun(int,int,int)",
        "robot_step_end(int,QString,int)", "robot_runModeAutoMan(QByteArray)", "RobotCycleIndex(int,int,int)",
        "receive_pro_SelfStart(Pro_Self_Start)", "robot_usercoords_inuse(int)", "robot_tool_check(int,QByteArray)",
        "signal_toolStatus(QByteArray)", "robot_user_suc(bool,bool,bool,bool)",
        "robot_robotRange_data_check(QByteArray)", "robot_visionRange_data_check(QByteArray)",
        "robot_joint_para(int,QByteArray)", "receive_moreRobot_CurPosition(QByteArray,QByteArray)",
        "robot_jointInchSpeed_data_check(int,QByteArray)", "robot_tool_receiveMotorSpeed(QByteArray)",
        "receivePresentRobotList(QStringList)", "robot_get_controlnum(QString)", "robot_change_CurRobot(int,int)",
        "robot_key_sig_fbPressed(bool)"};
    SignalLog log(robot, watched);
    const int logsBefore = TestSupport::logRows(1).size();
    feed(quint16(code), payload);

    QStringList fired = log.names();
    if (signal.isEmpty()) {
        QVERIFY2(fired.isEmpty(), qPrintable(fired.join(',')));
    } else {
        const QByteArray name = signal.left(signal.indexOf('('));
        QVERIFY2(log.count(name) >= 1, qPrintable(fired.join(',')));
        if (!emitted.isEmpty())
            QCOMPARE(args(log.spy(name)->first()), emitted);
    }
    if (!state.isEmpty()) {
        const QString field = state.section('=', 0, 0);
        const QString value = state.section('=', 1);
        QString actual;
        if (field == QLatin1String("servo")) actual = QString::number(robot->servoStatus());
        else if (field == QLatin1String("servoR3")) actual = QString::number(robot->servoStatusR3());
        else if (field == QLatin1String("mode")) actual = QString::number(int(robot->operationMode()));
        else if (field == QLatin1String("tool")) actual = QString::number(robot->toolNumber());
        else if (field == QLatin1String("deadman")) actual = QString::number(robot->deadmanState());
        else if (field == QLatin1String("type")) actual = QString::number(int(robot->robotType));
        else if (field == QLatin1String("sum")) actual = QString::number(robot->robotSum());
        else if (field == QLatin1String("run")) actual = QString::number(robot->programRunStatus());
        else if (field == QLatin1String("process")) actual = QString::number(App::specialProcess);
        else if (field == QLatin1String("user")) actual = QString::number(robot->userCoordNumber());
        else if (field == QLatin1String("selfStartJob")) actual = QString::fromStdString(robot->proSelfStart().jobname);
        else if (field == QLatin1String("currentRobot")) actual = QString::number(currentRobot);
        else if (field == QLatin1String("fb")) actual = robot->fbState() ? "true" : "false";
        QCOMPARE(actual, value);
    }
    if (!logLine.isEmpty()) {
        const QStringList newLogs = TestSupport::logRows(1).mid(logsBefore);
        QVERIFY2(newLogs.contains(logLine), qPrintable(newLogs.join('|')));
    }
    robot->robotSum();
    robot->m_robotSum = 1;
}

void TestRobotReplies::controllerMessages()
{
    setCurrentRobot(0, 1);
    QSignalSpy err(robot, &Robot::robot_err_info);
    QSignalSpy servoErr(robot, &Robot::robot_servo_err_info);
    QSignalSpy cleared(robot, &Robot::robot_servoerrordelete);
    App::encoderUndervoltage = false;

    const QByteArray error = json("{\"data\":\"机器人1 编码器FF2A\",\"type\":24592}");
    feed(0x2B03, error);
    QCOMPARE(err.count(), 1);
    QCOMPARE(servoErr.count(), 1);
    QCOMPARE(servoErr.first().first().toString(), QStringLiteral("机器人1 编码器FF2A"));
    QVERIFY(App::encoderUndervoltage);
    QVERIFY(toastTexts().contains(QStringLiteral("错误： 机器人1 编码器FF2A")));
    QVERIFY(TestSupport::logRows(3).contains(QStringLiteral("错误： 机器人1 编码器FF2A")));
    // Shown once: the same error again only raises the error signal.
    feed(0x2B03, error);
    QCOMPARE(err.count(), 2);
    QCOMPARE(servoErr.count(), 1);
    QCOMPARE(toastTexts().count(QStringLiteral("错误： 机器人1 编码器FF2A")), 1);
    // Another robot's servo error, and an error without text.
    feed(0x2B03, json("{\"data\":\"机器人2 过流\",\"type\":24592}"));
    QCOMPARE(servoErr.count(), 1);
    feed(0x2B03, json("{\"type\":5}"));
    QCOMPARE(err.count(), 3);

    feed(0x2B05, json("{\"data\":\"R1伺服错误已清除\",\"type\":16}"));
    QCOMPARE(cleared.count(), 1);
    QVERIFY(TestSupport::logRows(1).contains(QStringLiteral("消息代码: 0x10 消息： R1伺服错误已清除")));
    QVERIFY(TestSupport::logRows(0).contains(QStringLiteral("消息： R1伺服错误已清除")));

    feed(0x2B04, json("{\"data\":\"注意\"}"));
    QVERIFY(TestSupport::logRows(2).contains(QStringLiteral("警告： 注意")));

    // The error-clear key removes every toast, the permanent ones included.
    robot->robot_key_slot_errClearProcess();
    QTRY_VERIFY(toastTexts().isEmpty());
    QVERIFY(sim->waitFor(0x3201));

    // A question goes to the message pop-up, which is made for it.
    feed(0x2B06, json("{\"count\":2,\"kind\":1,\"node\":\"n\",\"text1\":\"继续？\",\"text2\":\"是\",\"text3\":\"否\"}"));
    QVERIFY(MessagePopup::exists());
    const int queued = MessagePopup::getInstance()->queuedCount();
    QVERIFY(queued >= 1);
    feed(0x2B06, QByteArray("nope"));
    QCOMPARE(MessagePopup::getInstance()->queuedCount(), queued);
    MessagePopup::getInstance()->clearMessages();
}

void TestRobotReplies::servoReplyStopsJog()
{
    robot->jogAxis(2, true);
    QVERIFY(robot->isJogging());
    feed(0x2003, json("{\"mode\":0,\"robot\":1,\"status\":3}"));
    QVERIFY(robot->isJogging());
    feed(0x2003, json("{\"mode\":0,\"robot\":1,\"status\":0}"));
    QVERIFY(!robot->isJogging());
    QVERIFY(settle(robot, sim));
    const int jogs = sim->count(0x2901);
    // Proves that the repetition stopped: a bounded wait of a few periods.
    QTest::qWait(500);
    QCOMPARE(sim->count(0x2901), jogs);
    QVERIFY(App::speedKeysReady);
}

void TestRobotReplies::dhLists_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("order");   // signal names in order
    QTest::addColumn<int>("listSize");
    QTest::addColumn<QString>("lastElements");

    const QByteArray six = json("{\"CoupleCoe\":{\"Couple_Coe_1_2\":0.5,\"Couple_Coe_2_3\":2},"
                                "\"Joint\":[{\"AxisNum\":1,\"MaxAcc\":1.5,\"RatedVel\":3000},{},{},{},{},{}],"
                                "\"Link\":[{\"a\":150,\"d\":400,\"theta\":0},{\"a\":600,\"d\":0.1,\"theta\":0},{},{},"
                                "{\"d\":80,\"theta\":90},{}],\"pitch\":1.5,\"upsideDown\":1}");
    QTest::newRow("six-axis preset") << int(R_GENERAL_6S) << 0x3E05 << six
                                     << QStringList{"list", "coord", "pitch", "joint", "joint", "joint", "joint",
                                                    "joint", "joint", "finish"}
                                     << 16 << "90|0.1";
    QTest::newRow("six-axis query") << int(R_GENERAL_6S) << 0x3A03 << six
                                    << QStringList{"list", "coord", "pitch"} << 16 << "90|0.1";
    QTest::newRow("preset without joints") << int(R_GENERAL_6S) << 0x3E05 << json("{\"Link\":[]}") << QStringList{}
                                           << 0 << QString();
    QTest::newRow("single axis ignored") << int(R_GENERAL_1S) << 0x3A03 << six << QStringList{} << 0 << QString();
    QTest::newRow("three-axis Cartesian") << int(R_THREE_CARTESIAN_COORDINATE) << 0x3A03 << six
                                          << QStringList{"list", "coord", "pitch"} << 4 << "0|";
    QTest::newRow("seven axes from L values") << int(R_GENERAL_7S) << 0x3A03
                                              << json("{\"Link\":{\"L1\":1,\"L2\":2,\"L3\":3,\"L4\":4}}")
                                              << QStringList{"list", "coord", "pitch"} << 4 << "3|4";
    QTest::newRow("polar four-axis") << int(R_FOUR_POLAR_COORDINATE_1) << 0x3A03 << six
                                     << QStringList{"list", "coord", "pitch"} << 6 << "0|";
    QTest::newRow("no layout for R_NULL") << int(R_NULL) << 0x3E05 << six
                                          << QStringList{"coord", "pitch", "finish"} << 0 << QString();
    QTest::newRow("link of the wrong type") << int(R_GENERAL_6S) << 0x3A03 << json("{\"Link\":\"x\",\"CoupleCoe\":3}")
                                            << QStringList{"list", "coord", "pitch"} << 16 << "0|0";
}

void TestRobotReplies::dhLists()
{
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, order);
    QFETCH(int, listSize);
    QFETCH(QString, lastElements);
    robot->robotType = RobotType(type);
    QStringList seen;
    QStringList list;
    QList<QByteArray> joints;
    QList<QMetaObject::Connection> c;
    c << connect(robot, &Robot::robot_user_dhParaState, this, [&](QStringList l) { seen << "list"; list = l; });
    c << connect(robot, &Robot::robot_user_dhcoord, this, [&](QString) { seen << "coord"; });
    c << connect(robot, &Robot::signal_robotUserDhpitch, this, [&](double) { seen << "pitch"; });
    c << connect(robot, &Robot::robot_joint_para, this, [&](int, QByteArray r) { seen << "joint"; joints << r; });
    c << connect(robot, &Robot::signal_DHreviewFinish, this, [&] { seen << "finish"; });
    feed(quint16(code), payload);
    for (const auto &x : c)
        disconnect(x);
    QCOMPARE(seen, order);
    if (listSize) {
        QCOMPARE(list.size(), listSize);
        QCOMPARE(list.mid(listSize - 2).join('|'), lastElements);
    }
    if (type == R_GENERAL_6S && code == 0x3E05 && !joints.isEmpty()) {
        const QStringList first = QString::fromUtf8(joints.first()).split(' ');
        QCOMPARE(first.size(), 15);
        QCOMPARE(first.at(2), QStringLiteral("3000.00"));
        QCOMPARE(first.at(6), QStringLiteral("1.50"));
        QCOMPARE(QString::fromUtf8(joints.at(1)).split(' ').size(), 15);
        QCOMPARE(list.at(7), QStringLiteral("0.50"));
        QCOMPARE(list.at(8), QStringLiteral("2.0"));
    }
}

void TestRobotReplies::dhLayouts_data()
{
    // Every value of the two replies distinct, so a value read from the
    // wrong member or put in the wrong place shows.
    const QByteArray couples = "\"CoupleCoe\":{\"Couple_Coe_1_2\":0.5,\"Couple_Coe_2_3\":2,\"Couple_Coe_3_2\":0.25,"
                               "\"Couple_Coe_3_4\":1.125,\"Couple_Coe_4_5\":3,\"Couple_Coe_4_6\":0.75,"
                               "\"Couple_Coe_5_6\":1.5}";
    const QByteArray jointText = "{\"Link\":[{\"a\":11,\"d\":102,\"theta\":0},{\"a\":21,\"d\":202},{\"a\":31,\"d\":302},"
                                 "{\"a\":41,\"d\":402},{\"a\":51,\"d\":502,\"theta\":90},{\"a\":61,\"d\":602}],"
                                 "\"dynamicLimit\":{\"max\":120.5,\"min\":-120.5},"
                                 + couples + "}";
    const QByteArray lengthText = "{\"Link\":{\"L1\":1.5,\"L2\":2.5,\"L3\":3.5,\"L4\":4.5,\"L5\":5.5,\"L6\":6.5,\"L7\":7.5,"
                                  "\"L8\":8.5,\"conversionRatio\":[10,20,30]},"
                                  + couples + "}";
    const QByteArray joints = json(jointText.constData());   // Link as an array of joints
    const QByteArray lengths = json(lengthText.constData()); // Link as an object of lengths
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("list"); // elements joined by "|"; null: no list
    QTest::addColumn<QString>("log");  // the reception log line; empty: none

    const QString cc = QStringLiteral("0.50|2.0|0.250|1.1250|3.0|0.750|1.50");
    const QString fiveLog = QStringLiteral("接收DH参数数据 d1=102 a2=21 a3=31 d4=402 d6=602 a1=11 1-2=0.50  2-3=2.0  "
                                           "3-2=0.250  3-4=1.1250  4-5=3.0 4-6=0.750 5-6=1.50 theta=90");
    const QString fourLog =
        QStringLiteral("接收DH参数数据 a1=11 a2=21 a3=31 a4=41 d4=402 couple_2_3=2.0 couple_3_4=1.1250");
    const QString scara = QStringLiteral("102|21|31|402|602|11|") + cc + QStringLiteral("|90");
    const QString fourAxis = QStringLiteral("11|21|31|41|402|2.0|1.1250|120.5|-120.5|302");
    const QString polar = QStringLiteral("102|202|302|21|31|");

    QTest::newRow("R_GENERAL_6S") << int(R_GENERAL_6S) << joints
                                  << QStringLiteral("102|21|31|402|602|11|502|") + cc + QStringLiteral("|90|202")
                                  << QStringLiteral("接收DH参数数据 d1=102 a2=21 a3=31 d4=402 d6=602  d6=502 a1=11 "
                                                    "1-2=0.50  2-3=2.0  3-2=0.250  3-4=1.1250  4-5=3.0 4-6=0.750 "
                                                    "5-6=1.50 theta=90");
    QTest::newRow("R_GENERAL_6S_1") << int(R_GENERAL_6S_1) << joints
                                    << QStringLiteral("102|21|31|502|602|11|202|") + cc
                                    << QStringLiteral("接收DH参数数据 d1=102 a2=21 a3=31 d4=502 d6=602 a1=11 a2=21 "
                                                      "1-2=0.50  2-3=2.0  3-2=0.250  3-4=1.1250  4-5=3.0 4-6=0.750 "
                                                      "5-6=1.50 ");
    QTest::newRow("R_SIXAXIS_SPRAY_ZKT")
        << int(R_SIXAXIS_SPRAY_ZKT) << lengths
        << QStringLiteral("1.5|2.5|3.5|4.5|5.5|6.5|7.5|8.5|") + cc + QStringLiteral("|")
        << QStringLiteral("接收DH参数数据 L1=1.5 L2=2.5 L3=3.5 L4=4.5 L5=5.5 L6=6.5 L7=7.5 L8=8.5 couple_1_2=0.50  "
                          "couple_2_3=2.0 couple_3_2=0.250  couple_3_4=1.1250 couple_4_5=3.0 couple_4_6=0.750 "
                          "couple_5_6=1.50");
    // The six-axis text with thirteen values: "%14" and "%15" stay.
    QTest::newRow("R_GENERAL_6S_2") << int(R_GENERAL_6S_2) << lengths
                                    << QStringLiteral("1.5|2.5|3.5|4.5|5.5|6.5|") + cc + QStringLiteral("|")
                                    << QStringLiteral("接收DH参数数据 d1=1.5 a2=2.5 a3=3.5 d4=4.5 d6=5.5  d6=%15 a1=6.5 "
                                                      "1-2=2.0  2-3=0.250  3-2=1.1250  3-4=%14  4-5=3.0 4-6=0.750 "
                                                      "5-6=1.50 theta=0.50");
    QTest::newRow("R_GENERAL_5S") << int(R_GENERAL_5S) << joints << scara + QStringLiteral("|202") << fiveLog;
    for (const int t : {int(R_SCARA), int(R_SCARA_1), int(R_SCARA_THREEAXIS), int(R_SCARA_TWOAXIS)})
        QTest::newRow(qPrintable(QStringLiteral("SCARA type %1").arg(t))) << t << joints << scara << fiveLog;
    for (const int t : {int(R_FOURAXIS_PALLET), int(R_FOURAXIS), int(R_FOUR_CARTESIAN_COORDINATE)})
        QTest::newRow(qPrintable(QStringLiteral("four-axis type %1").arg(t))) << t << joints << fourAxis
                                                                              << fourLog;
    QTest::newRow("R_FOURAXIS_PALLET_1") << int(R_FOURAXIS_PALLET_1) << lengths
                                         << QStringLiteral("1.5|2.5|3.5|10|20|30") << QString();
    for (const int t : {int(R_FOUR_POLAR_COORDINATE_1), int(R_THREE_CARTESIAN_COORDINATE_1)})
        QTest::newRow(qPrintable(QStringLiteral("polar type %1").arg(t))) << t << joints << polar << QString();
    QTest::newRow("R_THREE_CARTESIAN_COORDINATE") << int(R_THREE_CARTESIAN_COORDINATE) << joints
                                                  << QStringLiteral("11|21|31|") << QString();
    QTest::newRow("R_GENERAL_7S") << int(R_GENERAL_7S) << lengths << QStringLiteral("1.5|2.5|3.5|4.5")
                                  << QString();
    for (const int t : {int(R_NULL), int(R_GENERAL_1S), 19, -1})
        QTest::newRow(qPrintable(QStringLiteral("no layout for %1").arg(t))) << t << joints << QString()
                                                                             << QString();
}

void TestRobotReplies::dhLayouts()
{
    QFETCH(int, type);
    QFETCH(QByteArray, payload);
    QFETCH(QString, list);
    QFETCH(QString, log);
    robot->robotType = RobotType(type);
    QStringList lists;
    QStringList logs;
    const auto originalLog = foundationHooks().writeLog;
    foundationHooks().writeLog = [&](int logType, const QString &text) {
        if (text.startsWith(QStringLiteral("接收DH参数数据")))
            logs << QString::number(logType) + QLatin1Char(' ') + text;
    };
    const auto c = connect(robot, &Robot::robot_user_dhParaState, this,
                           [&](QStringList l) { lists << l.join(QLatin1Char('|')); });
    feed(0x3A03, payload);
    disconnect(c);
    foundationHooks().writeLog = originalLog;
    QCOMPARE(lists, list.isNull() ? QStringList() : QStringList{list});
    QCOMPARE(logs, log.isEmpty() ? QStringList() : QStringList{QStringLiteral("1 ") + log});
}

void TestRobotReplies::typeTable()
{
    // One row per type, at its own value; the look-ups by controller number,
    // code and display name each reach every type exactly once.
    const std::vector<RobotTypeFacts> &all = RobotTypes::all();
    QCOMPARE(int(all.size()), 19);
    QSet<int> numbers;
    QSet<QString> codes;
    QSet<QString> names;
    for (int t = 0; t < 19; ++t) {
        const RobotTypeFacts *f = RobotTypes::find(t);
        QVERIFY(f);
        QCOMPARE(int(f->type), t);
        numbers << f->controllerNumber;
        codes << QString::fromLatin1(f->code);
        names << robot->robotTypeDisplayName(QString::fromLatin1(f->code));
        QCOMPARE(RobotTypes::findControllerNumber(f->controllerNumber), f);
        QCOMPARE(RobotTypes::findCode(QString::fromLatin1(f->code)), f);
        QCOMPARE(robot->robotTypeCodeForDisplayName(robot->robotTypeDisplayName(QString::fromLatin1(f->code))),
                 QString::fromLatin1(f->code));
        // Only R_NULL jogs more keys than it has axes; a hand is a four-axis
        // family's posture.
        QCOMPARE(f->jogAxes, t == R_NULL ? 7 : f->axes);
        QVERIFY2(f->posture != RobotPosture::Hand || f->family == RobotFamily::FourAxis, f->code);
        QCOMPARE(f->dh == nullptr, t == R_NULL || t == R_GENERAL_1S);
    }
    QCOMPARE(numbers.size(), 19);
    QCOMPARE(*std::min_element(numbers.begin(), numbers.end()), 0);
    QCOMPARE(*std::max_element(numbers.begin(), numbers.end()), 18);
    // The configuration screens' order is the controller's numbering.
    const std::vector<const RobotTypeFacts *> listed = RobotTypes::inListOrder();
    QStringList firstListed;
    for (size_t i = 0; i < 6; ++i)
        firstListed << RobotTypes::displayName(listed[i]->type);
    QCOMPARE(firstListed.join(QLatin1Char('|')),
             QString::fromUtf8("无|六轴串联多关节|四轴SCARA|四轴连杆码垛|四轴串联多关节|单轴"));
    QCOMPARE(codes.size(), 19);
    QCOMPARE(names.size(), 19);
    for (const int t : {-1, 19, 1000}) {
        QVERIFY(!RobotTypes::find(t));
        QCOMPARE(RobotTypes::axisCount(t), 0);
        QCOMPARE(RobotTypes::jogAxisCount(t), 6);
        QCOMPARE(RobotTypes::code(t), QString());
        QCOMPARE(RobotTypes::displayName(t), QString());
    }
    QVERIFY(!RobotTypes::findControllerNumber(19));
}

void TestRobotReplies::lookUps()
{
    QCOMPARE(robot->robotTypeDisplayName(QStringLiteral("R_SCARA")), QStringLiteral("四轴SCARA"));
    QCOMPARE(robot->robotTypeDisplayName(QStringLiteral("R_X")), QStringLiteral("无"));
    QCOMPARE(robot->robotTypeCodeForDisplayName(QStringLiteral("六轴喷涂")), QStringLiteral("R_SIXAXIS_SPRAY_ZKT"));
    QCOMPARE(robot->robotTypeCodeForDisplayName(QStringLiteral("nothing")), QStringLiteral("R_NULL"));
    QCOMPARE(robot->syncTypeDisplayName(3), QStringLiteral("地轨"));
    QCOMPARE(robot->syncTypeDisplayName(9), QStringLiteral("无"));
    robot->robotType = RobotType(3);
    QCOMPARE(robot->currentRobotTypeCode(), QStringLiteral("R_SIXAXIS_SPRAY_ZKT"));
    robot->robotType = R_NULL;
    QCOMPARE(robot->currentRobotTypeCode(), QString());
    robot->syncSpeedIndex(37);
    QCOMPARE(int(robot->m_speedIndex), 10);
    robot->syncSpeedIndex(3);
    QCOMPARE(int(robot->m_speedIndex), 3);
    robot->recRunModeSpeed = false;
    robot->syncSpeedIndex(104);
    QCOMPARE(int(robot->m_speedIndex), 3);
    QVERIFY(robot->recRunModeSpeed);
    robot->m_speedIndex = 0;
    QCOMPARE(robot->currentSpeedValue(), 103);

    ROBOT_CURRENT_POS p;
    p.coord = 0;
    p.toolcoord = 4;
    p.usercoord = 5;
    p.pos[0] = 9;
    Robot::fillPointValues(p, 2);
    QCOMPARE(p.point[0], 0.0);
    QCOMPARE(p.point[1], 0.0);
    QCOMPARE(p.point[2], 2.0);
    QCOMPARE(p.point[3], 4.0);
    QCOMPARE(p.point[7], 9.0);

    // A mode change request blocks keys for two seconds.
    robot->lastModeChangeTime = QDateTime::currentDateTime();
    QVERIFY(!robot->checkOperationInterval(robot->lastModeChangeTime.addMSecs(1900)));
    QVERIFY(robot->checkOperationInterval(robot->lastModeChangeTime.addMSecs(2000)));
    // The system clock set back after the change does not lock the keys.
    QVERIFY(robot->checkOperationInterval(robot->lastModeChangeTime.addSecs(-3600)));
    App::Simulation = true;
    QVERIFY(!robot->sendCommand(0x2101, json("{\"mode\":0}")));
    QVERIFY(!robot->recRunModeSpeed);
    QVERIFY(!robot->sendCommand(0x4213, json("{}")));
    QVERIFY(App::palletPlanPending);
    App::palletPlanPending = false;
    App::Simulation = false;
}

QTEST_MAIN(TestRobotReplies)
#include "tst_robot_replies.moc"
#include <QSignalSpy>
#include <QTest>
