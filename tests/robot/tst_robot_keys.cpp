// Pendant keys: key records to key events, the key-down chain with its
// guards, speed keys per mode and coordinate system, the mode switch, the
// coordinate key, key release and jogging, against the controller simulator.
#include "devicemanager.h"
#include "devicepaths.h"
#include "robotfixture.h"
#include "teachboxwidgetfoundation.h"

#include <QDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace RobotFixture;

namespace {
struct Rec {
    uint code;
    uint sw;
    int len;
};
} // namespace
Q_DECLARE_METATYPE(QList<Rec>)

class TestRobotKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void keyRecords_data();
    void keyRecords();
    void modeSwitchRefusedDuringGuide();
    void keyDeviceFileFeedsRecords();
    void lampsFollowLedOperations();

    void keyDownChain_data();
    void keyDownChain();
    void speedKeys_data();
    void speedKeys();
    void speedKeyInSimulationFeedsReply();
    void modeSwitchFrameOrder_data();
    void modeSwitchFrameOrder();
    void coordinateKey_data();
    void coordinateKey();
    void keyReleaseStopsAxis_data();
    void keyReleaseStopsAxis();
    void jogRepeatsUntilKeyUp();
    void onScreenJogGuards_data();
    void onScreenJogGuards();
    void emergencyStopWhenLinkDown();
    void modeSwitchGuards_data();
    void modeSwitchGuards();
    void reservedKeyTogglesTeachType();
    void switchPositionCheck();
    void safetySwitch_data();
    void safetySwitch();

private:
    ControllerSimulator *sim = nullptr;
    Robot *robot = nullptr;
};

void TestRobotKeys::initTestCase()
{
    sim = new ControllerSimulator(this);
    robot = startRobot(sim);
    QVERIFY(robot);
    QCOMPARE(robot->wiringFailures(), 0);
}

void TestRobotKeys::init()
{
    resetState(robot, sim);
}

// ---------------------------------------------------------- key records

void TestRobotKeys::keyRecords_data()
{
    // Key events in the order they are emitted; mode-switch reports, which
    // come 200 ms after the switch settles, in their own order.
    QTest::addColumn<QList<Rec>>("records");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("modes");
    QTest::newRow("held key gives one down, one up")
        << QList<Rec>{{0x200, 0, 8}, {0x200, 0, 8}, {0x200, 0, 8}, {0x200, 0, 8}, {0x200, 0, 8}, {0, 0, 8}}
        << QStringList{"down:200", "up:200"} << QStringList{"mode:0"};
    QTest::newRow("second key while one is held is ignored")
        << QList<Rec>{{0x200, 0, 8}, {0x400, 0, 8}, {0, 0, 8}} << QStringList{"down:200", "up:200"}
        << QStringList{"mode:0"};
    QTest::newRow("no key before any press: key-up of 0 each time")
        << QList<Rec>{{0, 0, 8}, {0, 0, 8}} << QStringList{"up:0", "up:0"} << QStringList{"mode:0"};
    QTest::newRow("key-up on every idle record")
        << QList<Rec>{{0x200, 0, 8}, {0, 0, 8}, {0, 0, 8}, {0, 0, 8}}
        << QStringList{"down:200", "up:200", "up:200", "up:200"} << QStringList{"mode:0"};
    QTest::newRow("no-event code, switch to remote") << QList<Rec>{{100, 1, 8}} << QStringList{}
                                                     << QStringList{"mode:1"};
    QTest::newRow("switch bouncing settles on teach")
        << QList<Rec>{{0, 0, 8}, {0, 1, 8}, {0, 0, 8}} << QStringList{"up:0", "up:0", "up:0"}
        << QStringList{"mode:0"};
    QTest::newRow("switch value 3 ignored") << QList<Rec>{{0, 3, 8}} << QStringList{"up:0"} << QStringList{};
    QTest::newRow("six-byte record: key only") << QList<Rec>{{0x40, 2, 6}} << QStringList{"down:40"}
                                               << QStringList{};
    QTest::newRow("short record carries nothing") << QList<Rec>{{0x40, 0, 3}} << QStringList{} << QStringList{};
    QTest::newRow("switch while a key is held waits for the release")
        << QList<Rec>{{0x200, 1, 8}, {0x200, 1, 8}, {0, 1, 8}} << QStringList{"down:200", "up:200"}
        << QStringList{"mode:1"};
    QTest::newRow("J7- uses the top bit") << QList<Rec>{{0x80000000u, 0, 8}, {0, 0, 8}}
                                         << QStringList{"down:80000000", "up:80000000"} << QStringList{"mode:0"};
}

void TestRobotKeys::keyRecords()
{
    QFETCH(QList<Rec>, records);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, modes);
    DeviceManager manager;
    QStringList seenKeys, seenModes;
    connect(&manager, &DeviceManager::dm_key_down, this, [&](uint k) { seenKeys << "down:" + QString::number(k, 16); });
    connect(&manager, &DeviceManager::dm_key_up, this, [&](uint k) { seenKeys << "up:" + QString::number(k, 16); });
    connect(&manager, &DeviceManager::dm_teachModeChanged, this,
            [&](int m) { seenModes << "mode:" + QString::number(m); });
    // Fed back to back: the switch report waits for 200 ms without a change.
    for (const Rec &r : records)
        manager.feedRecord(makeKeyRecord(r.code, r.sw).left(r.len));
    QCOMPARE(seenKeys, keys);
    if (!modes.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(seenModes, modes, 3000);
    // Proves that nothing more arrives once the switch has settled: a short
    // bounded wait, longer than the switch's 200 ms.
    QTest::qWait(300);
    QCOMPARE(seenModes, modes);
    QCOMPARE(seenKeys, keys);
}

void TestRobotKeys::modeSwitchRefusedDuringGuide()
{
    App::ControllerModifyBoot = 0;
    DeviceManager manager;
    QSignalSpy modes(&manager, &DeviceManager::dm_teachModeChanged);
    manager.feedRecord(makeKeyRecord(0, 2));
    // The settled switch is refused with a toast in place of the report.
    QTRY_VERIFY(toastTexts().contains(QStringLiteral("正在进行向导配置，不允许操作！")));
    QCOMPARE(modes.count(), 0);
    // After the guide, moving the switch back is reported normally.
    App::ControllerModifyBoot = 2;
    manager.feedRecord(makeKeyRecord(0, 0));
    QVERIFY(modes.wait(1000));
    QCOMPARE(modes.first().first().toInt(), 0);
}

void TestRobotKeys::keyDeviceFileFeedsRecords()
{
    const QString fifo = DevicePaths::resolve(QStringLiteral("/dev/pendant-keys"));
    QDir().mkpath(QFileInfo(fifo).path());
    QFile::remove(fifo);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    qputenv("VELMO_KEY_DEVICE", "/dev/pendant-keys");
    auto *manager = new DeviceManager;
    qunsetenv("VELMO_KEY_DEVICE");
    QSignalSpy down(manager, &DeviceManager::dm_key_down);
    QSignalSpy up(manager, &DeviceManager::dm_key_up);
    int fd = -1;
    QVERIFY(waitUntil([&] {
        fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        return fd >= 0;
    }, 3000));
    const QByteArray press = makeKeyRecord(PendantKey::Servo, 0);
    QCOMPARE(::write(fd, press.constData(), 8), ssize_t(8));
    QVERIFY(down.wait(2000));
    QCOMPARE(down.first().first().toUInt(), uint(PendantKey::Servo));
    // Before the press the idle deliveries reported key-up of 0.
    for (const QList<QVariant> &e : qAsConst(up))
        QCOMPARE(e.first().toUInt(), 0u);
    up.clear();
    const QByteArray release = makeKeyRecord(0, 0);
    QCOMPARE(::write(fd, release.constData(), 8), ssize_t(8));
    QVERIFY(up.wait(2000));
    // Each 100 ms delivery of the idle record repeats the key-up.
    QTRY_VERIFY_WITH_TIMEOUT(up.count() >= 3, 3000);
    QCOMPARE(down.count(), 1);
    for (const QList<QVariant> &e : qAsConst(up))
        QCOMPARE(e.first().toUInt(), uint(PendantKey::Servo));
    ::close(fd);
    delete manager;
}

void TestRobotKeys::lampsFollowLedOperations()
{
    robot->servoLedOn();
    robot->alarmLedOn();
    robot->runLedOn();
    robot->alarmLedOff();
    QCOMPARE(robot->deviceManager()->lampState() & 7u, 5u);
    QCOMPARE(robot->deviceManager()->lampRequests().last(), qMakePair(2u, 0u));
    robot->runLedOff();
    robot->servoLedOff();
    QCOMPARE(robot->deviceManager()->lampState() & 7u, 0u);
}

// ------------------------------------------------------ key-down chain

void TestRobotKeys::keyDownChain_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("pending");
    QTest::addColumn<bool>("guide");
    QTest::addColumn<bool>("resetJob");
    QTest::addColumn<bool>("popMask");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<uint>("key");
    QTest::addColumn<QStringList>("signalNames");
    QTest::addColumn<QStringList>("requests");   // "code payload"
    QTest::addColumn<QString>("toast");

    using namespace PendantKey;
    const QString none;
    QTest::newRow("teach jog J1+") << 0 << 0 << false << false << false << none << uint(J1Plus)
                                   << QStringList{"robot_key_sig_keydown"}
                                   << QStringList{"2901 {\"axis\":1,\"direction\":1}"} << none;
    QTest::newRow("too fast after a mode change") << 0 << 0 << false << false << false << "recentMode" << uint(J1Plus)
                                                  << QStringList{} << QStringList{} << "操作过快，请稍后操作";
    QTest::newRow("stop is never too fast") << 0 << 0 << false << false << false << "recentMode" << uint(Stop)
                                            << QStringList{"robot_key_sig_keydown", "robot_key_sig_stopRequest"}
                                            << QStringList{} << none;
    QTest::newRow("servo off passes a pending operation") << 0 << 1 << false << false << false << none << uint(Servo)
                                                          << QStringList{"robot_key_sig_keydown"}
                                                          << QStringList{"2001 {\"robot\":1,\"status\":0}"} << none;
    QTest::newRow("run stop passes a pending operation") << 2 << 1 << false << false << false << none << uint(Stop)
                                                         << QStringList{"robot_key_sig_stopRequest"} << QStringList{}
                                                         << none;
    QTest::newRow("run servo off is never too fast") << 2 << 0 << false << false << false << "recentMode"
                                                     << uint(Servo) << QStringList{}
                                                     << QStringList{"2001 {\"robot\":1,\"status\":0}"} << none;
    QTest::newRow("guide refuses page key") << 0 << 0 << true << false << false << none << uint(User)
                                            << QStringList{} << QStringList{} << "正在进行向导配置，不允许操作！";
    QTest::newRow("guide still jogs") << 0 << 0 << true << false << false << none << uint(J2Minus)
                                      << QStringList{"robot_key_sig_keydown"}
                                      << QStringList{"2901 {\"axis\":2,\"direction\":-1}"} << none;
    QTest::newRow("reset job refuses Rob") << 0 << 0 << false << true << false << none << uint(Rob) << QStringList{}
                                           << QStringList{} << "正在复位程序编辑，不允许操作！";
    QTest::newRow("remote speed refused") << 1 << 0 << false << false << false << none << uint(SpeedPlus)
                                          << QStringList{} << QStringList{} << "远程模式无法修改速度！";
    QTest::newRow("remote start does nothing") << 1 << 0 << false << false << false << none << uint(Start)
                                               << QStringList{} << QStringList{} << none;
    QTest::newRow("remote job page") << 1 << 0 << false << false << false << none << uint(Job)
                                     << QStringList{"robot_key_sig_jobWindows", "sig_show_click_btn"} << QStringList{}
                                     << none;
    QTest::newRow("run start") << 2 << 0 << false << false << false << none << uint(Start)
                               << QStringList{"robot_key_sig_startRequest"} << QStringList{} << none;
    QTest::newRow("run F1 clears errors") << 2 << 0 << false << false << false << none << uint(F1)
                                          << QStringList{"robot_key_f1Pressed"}
                                          << QStringList{"3201 {\"robot\":1}"} << none;
    QTest::newRow("run speed up asks first") << 2 << 0 << false << false << false << "programRuns"
                                             << uint(SpeedPlus) << QStringList{"robot_acc_speed"} << QStringList{}
                                             << none;
    QTest::newRow("run jog key ignored") << 2 << 0 << false << false << false << none << uint(J1Plus)
                                         << QStringList{} << QStringList{} << none;
    QTest::newRow("teach start only key-down") << 0 << 0 << false << false << false << none << uint(Start)
                                               << QStringList{"robot_key_sig_keydown"} << QStringList{} << none;
    QTest::newRow("identification running passes stop") << 0 << 24 << false << false << false << none << uint(Stop)
                                                        << QStringList{"robot_key_sig_keydown",
                                                                       "robot_key_sig_stopRequest"}
                                                        << QStringList{} << none;
    QTest::newRow("identification running holds jog") << 0 << 24 << false << false << false << none
                                                       << uint(J1Plus) << QStringList{"robot_key_sig_keydown"}
                                                       << QStringList{} << none;
    QTest::newRow("undervoltage prompt with pop mask: F1") << 0 << 19 << false << false << true << none << uint(F1)
                                                           << QStringList{"robot_key_sig_keydown",
                                                                          "robot_key_f1Pressed"}
                                                           << QStringList{} << none;
    QTest::newRow("undervoltage prompt with pop mask: stop still stops")
        << 0 << 19 << false << false << true << none << uint(Stop)
        << QStringList{"robot_key_sig_keydown", "robot_key_sig_stopRequest"} << QStringList{} << none;
    QTest::newRow("pending delete refuses") << 0 << 1 << false << false << false << none << uint(J1Plus)
                                            << QStringList{} << QStringList{} << "正在进行删除操作，不允许操作！";
    QTest::newRow("back to zero disabled") << 0 << 0 << false << false << false << "boxEnable" << uint(BackToZero)
                                           << QStringList{"robot_key_sig_keydown"} << QStringList{}
                                           << "机器人回零键已被禁用，打开请前往设置!";
    QTest::newRow("back to zero") << 0 << 0 << false << false << false << none << uint(BackToZero)
                                  << QStringList{"robot_key_sig_keydown"}
                                  << QStringList{"3002 {\"robot\":1,\"type\":0}"} << none;
    QTest::newRow("SCARA has no J5") << 0 << 0 << false << false << false << "scara" << uint(J5Plus)
                                     << QStringList{"robot_key_sig_keydown"} << QStringList{} << none;
    QTest::newRow("external axes: J3+ is axis 10") << 0 << 0 << false << false << false << "external3"
                                                   << uint(J3Plus) << QStringList{"robot_key_sig_keydown"}
                                                   << QStringList{"2901 {\"axis\":10,\"direction\":1}"} << none;
    QTest::newRow("external axes: J6+ unavailable") << 0 << 0 << false << false << false << "external3"
                                                    << uint(J6Plus) << QStringList{"robot_key_sig_keydown"}
                                                    << QStringList{} << none;
    QTest::newRow("operator settings refused") << 0 << 0 << false << false << false << "operator"
                                               << uint(Settings) << QStringList{"robot_key_sig_keydown"}
                                               << QStringList{} << "操作员无权进行设置操作！";
    QTest::newRow("operator jog refused") << 0 << 0 << false << false << false << "operator" << uint(J1Plus)
                                          << QStringList{"robot_key_sig_keydown"} << QStringList{}
                                          << "操作员无权进行点动操作！";
    QTest::newRow("jog with servo off") << 0 << 0 << false << false << false << "servoOff" << uint(J1Plus)
                                        << QStringList{"robot_key_sig_keydown"} << QStringList{}
                                        << "伺服不在运行状态,无法执行点动操作!";
    QTest::newRow("F/B toggles") << 0 << 0 << false << false << false << none << uint(FB)
                                 << QStringList{"robot_key_sig_keydown", "robot_key_sig_fbPressed"}
                                 << QStringList{"2403 {\"switch\":true}"} << none;
    QTest::newRow("coordinate key") << 0 << 0 << false << false << false << none << uint(Coordinate)
                                    << QStringList{"robot_key_sig_keydown"}
                                    << QStringList{"2201 {\"coord\":2,\"robot\":1}"} << none;
}

void TestRobotKeys::keyDownChain()
{
    QFETCH(int, mode);
    QFETCH(int, pending);
    QFETCH(bool, guide);
    QFETCH(bool, resetJob);
    QFETCH(bool, popMask);
    QFETCH(QString, setup);
    QFETCH(uint, key);
    QFETCH(QStringList, signalNames);
    QFETCH(QStringList, requests);
    QFETCH(QString, toast);

    robot->m_operationMode = OperationMode(mode);
    robot->m_fbState = false;
    App::pendingOperation = pending;
    App::ControllerModifyBoot = guide ? 0 : 2;
    App::isResetJob = resetJob;
    QWidget mask;
    if (popMask) {
        TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("popmaskWidget"), &mask);
        mask.show();
    }
    if (setup == QLatin1String("recentMode"))
        robot->lastModeChangeTime = QDateTime::currentDateTime();
    else if (setup == QLatin1String("programRuns")) {
        App::speedKeysReady = true;
        robot->m_programRunStatus = 2;
    } else if (setup == QLatin1String("boxEnable"))
        App::boxEnable = true;
    else if (setup == QLatin1String("scara"))
        robot->robotType = R_SCARA;
    else if (setup == QLatin1String("external3")) {
        robot->m_syncAxisJogMode = 3;
        robot->m_externalAxisJog = 1;
    } else if (setup == QLatin1String("operator"))
        App::userLevel = 0;
    else if (setup == QLatin1String("servoOff"))
        robot->m_servoStatus = 0;

    const QList<QByteArray> watched = {"robot_key_sig_keydown()", "robot_key_sig_stopRequest()",
                                       "robot_key_sig_startRequest()", "robot_key_f1Pressed()",
                                       "robot_key_sig_userWindows()", "robot_key_sig_jobWindows()",
                                       "sig_show_click_btn(QString)", "robot_acc_speed()", "robot_dec_speed()",
                                       "robot_key_sig_fbPressed(bool)", "robot_key_sig_settingWindows()",
                                       "robot_key_sig_robPressed()"};
    SignalLog log(robot, watched);
    robot->robot_key_slot_key_down_process(key);
    robot->robot_key_slot_key_up_process(key);
    robot->stopJogTimer();

    // Signals in the order they were emitted.
    QCOMPARE(log.names(), signalNames);

    for (const QString &r : requests) {
        const quint16 code = quint16(r.section(' ', 0, 0).toUInt(nullptr, 16));
        QVERIFY2(sim->waitFor(code, 1, 3000), qPrintable(r));
        QCOMPARE(payloads(sim, code).first(), r.section(' ', 1));
    }
    if (requests.isEmpty()) {
        QVERIFY(settle(robot, sim));
        for (quint16 code : {0x2901, 0x2001, 0x3201, 0x3002, 0x2403, 0x2201})
            QCOMPARE(sim->count(code), 0);
    }
    if (toast.isEmpty())
        QVERIFY2(toastTexts().isEmpty(), qPrintable(toastTexts().join('|')));
    else
        QVERIFY2(toastTexts().contains(toast), qPrintable(toastTexts().join('|')));
    if (popMask)
        TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("popmaskWidget"), nullptr);
}

// ----------------------------------------------------------- speed keys

void TestRobotKeys::speedKeys_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("coord");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("newIndex");
    QTest::addColumn<int>("sent");       // -1: nothing sent
    QTest::addColumn<QString>("logLine");

    QTest::newRow("teach up from 1mm") << 0 << 1 << 1 << 2 << true << 3 << 1 << "发送设置速度为1%";
    QTest::newRow("teach down to 0.1 deg") << 0 << 0 << 1 << 3 << false << 2 << 101 << "发送设置速度为0.1°";
    QTest::newRow("teach down to 0.01mm") << 0 << 2 << 1 << 1 << false << 0 << 103 << "发送设置速度为0.01mm";
    QTest::newRow("run down to an inching step sends 1%") << 2 << 0 << 1 << 3 << false << 2 << 1 << QString();
    QTest::newRow("run down 102 sends 1%") << 2 << 1 << 1 << 2 << false << 1 << 1 << QString();
    QTest::newRow("run down to 103 sends 103") << 2 << 1 << 1 << 1 << false << 0 << 103 << QString();
    QTest::newRow("remote down to 103 sends 103") << 1 << 1 << 1 << 1 << false << 0 << 103 << QString();
    QTest::newRow("up at 100% stays") << 0 << 1 << 1 << 23 << true << 23 << -1 << QString();
    QTest::newRow("down at finest stays") << 0 << 1 << 1 << 0 << false << 0 << -1 << QString();
    QTest::newRow("operator refused in teach") << 0 << 1 << 0 << 9 << true << 9 << -1 << QString();
    // (operation rows are not logged in run mode)
    QTest::newRow("operator allowed in run") << 2 << 1 << 0 << 9 << true << 10 << 35 << QString();
}

void TestRobotKeys::speedKeys()
{
    QFETCH(int, mode);
    QFETCH(int, coord);
    QFETCH(int, level);
    QFETCH(int, index);
    QFETCH(bool, up);
    QFETCH(int, newIndex);
    QFETCH(int, sent);
    QFETCH(QString, logLine);
    robot->m_operationMode = OperationMode(mode);
    robot->m_coordinationMode = uchar(coord);
    robot->m_speedIndex = static_cast<signed char>(index);
    App::userLevel = level;
    const int logsBefore = TestSupport::logRows(1).size();
    if (up)
        robot->robot_key_slot_velocityAddProcess();
    else
        robot->robot_key_slot_velocityDecProcess();
    QCOMPARE(int(robot->m_speedIndex), newIndex);
    if (sent < 0) {
        QVERIFY(settle(robot, sim));
        QCOMPARE(sim->count(0x2601), 0);
    } else {
        QVERIFY(sim->waitFor(0x2601));
        QCOMPARE(payloads(sim, 0x2601).first(), QStringLiteral("{\"robot\":1,\"speed\":%1}").arg(sent));
    }
    const QStringList newLogs = TestSupport::logRows(1).mid(logsBefore);
    if (!logLine.isEmpty())
        QVERIFY2(newLogs.contains(logLine), qPrintable(newLogs.join('|')));
    else
        for (const QString &l : newLogs)
            QVERIFY2(!l.startsWith(QStringLiteral("发送设置速度")), qPrintable(l));
}

void TestRobotKeys::speedKeyInSimulationFeedsReply()
{
    App::Simulation = true;
    robot->m_speedIndex = 9;
    QSignalSpy speed(robot, &Robot::robot_speed_changed);
    robot->robot_key_slot_velocityAddProcess();
    QCOMPARE(int(robot->m_speedIndex), 10);
    QCOMPARE(speed.count(), 1);
    QCOMPARE(int(speed.first().first().value<signed char>()), 35);
    const QStringList logs = TestSupport::logRows(1);
    QVERIFY(logs.contains(QStringLiteral("接收当前速度为35%")));
    QCOMPARE(logs.last(), QStringLiteral("发送设置速度为35%"));
    QVERIFY(settle(robot, sim));
    QCOMPARE(sim->count(0x2601), 0);
}

// ----------------------------------------------------------- mode switch

void TestRobotKeys::modeSwitchFrameOrder_data()
{
    QTest::addColumn<int>("process");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("frames");
    QTest::newRow("to remote") << 0 << 1
                               << QStringList{"2401 {\"robot\":0,\"type\":1}", "2101 {\"mode\":1}", "5002 "};
    QTest::newRow("to run") << 0 << 2 << QStringList{"2401 {\"robot\":0,\"type\":1}", "2101 {\"mode\":2}"};
    QTest::newRow("punching: remote refused") << 2 << 1 << QStringList{};
    QTest::newRow("punching: run, no robot query")
        << 2 << 2 << QStringList{"2401 {\"robot\":0,\"type\":1}", "2101 {\"mode\":2}"};
}

void TestRobotKeys::modeSwitchFrameOrder()
{
    QFETCH(int, process);
    QFETCH(int, mode);
    QFETCH(QStringList, frames);
    App::specialProcess = process;
    robot->robot_key_slot_modeChangedProcess(mode);
    if (!frames.isEmpty())
        QVERIFY(sim->waitFor(quint16(frames.last().section(' ', 0, 0).toUInt(nullptr, 16))));
    QVERIFY(settle(robot, sim));
    QStringList seen;
    for (const auto &r : sim->requests()) {
        if (r.command == 0x7266 || r.command == 0x2105 || r.command == 0x800F)
            continue;
        seen << QStringLiteral("%1 %2").arg(r.command, 4, 16, QLatin1Char('0')).arg(QString::fromUtf8(r.payload).trimmed());
    }
    QCOMPARE(seen, frames);
    if (!frames.isEmpty()) {
        QVERIFY(!robot->recRunModeSpeed);
        // The log states what was sent.
        QVERIFY(TestSupport::logRows(1).contains(QStringLiteral("发送设置程序执行模式robot=0 type=1 ")));
        // The controller's mode reply brings the pendant into the new mode.
        QVERIFY(waitUntil([&] { return int(robot->m_operationMode) == mode; }));
    }
}

// --------------------------------------------------------- coordinates

void TestRobotKeys::coordinateKey_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("coord");
    QTest::addColumn<int>("requested");
    QTest::newRow("Cartesian to tool") << int(R_GENERAL_6S) << 1 << 2;
    QTest::newRow("user to joint") << int(R_GENERAL_6S) << 3 << 0;
    QTest::newRow("single axis always joint") << int(R_GENERAL_1S) << 0 << 0;
}

void TestRobotKeys::coordinateKey()
{
    QFETCH(int, type);
    QFETCH(int, coord);
    QFETCH(int, requested);
    robot->robotType = RobotType(type);
    robot->m_coordinationMode = uchar(coord);
    sim->state().coord = coord;
    QSignalSpy changed(robot, &Robot::robot_coord_changed);
    robot->robot_key_slot_coordChangedProcess();
    QVERIFY(sim->waitFor(0x2201));
    QCOMPARE(payloads(sim, 0x2201).first(), QStringLiteral("{\"coord\":%1,\"robot\":1}").arg(requested));
    // The stored system follows the controller's reply.
    QVERIFY(changed.wait(3000) || changed.count() > 0);
    QCOMPARE(int(robot->m_coordinationMode), requested);
}

// ------------------------------------------------------------ key release

void TestRobotKeys::keyReleaseStopsAxis_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("syncMode");
    QTest::addColumn<uint>("key");
    QTest::addColumn<int>("axis");   // 0: no stop request
    using namespace PendantKey;
    QTest::newRow("J4+ on a three-axis SCARA") << int(R_SCARA_THREEAXIS) << 0 << uint(J4Plus) << 0;
    QTest::newRow("J2- with one external axis") << int(R_GENERAL_6S) << 1 << uint(J2Minus) << 0;
    QTest::newRow("J2- with three external axes") << int(R_GENERAL_6S) << 3 << uint(J2Minus) << 9;
    QTest::newRow("J2- dual robot") << int(R_GENERAL_6S) << 7 << uint(J2Minus) << 9;
    QTest::newRow("J7- on a seven-axis robot") << int(R_GENERAL_7S) << 0 << uint(J7Minus) << 7;
    QTest::newRow("J7- on a six-axis robot") << int(R_GENERAL_6S) << 0 << uint(J7Minus) << 0;
    QTest::newRow("J1+") << int(R_GENERAL_6S) << 0 << uint(J1Plus) << 1;
}

void TestRobotKeys::keyReleaseStopsAxis()
{
    QFETCH(int, type);
    QFETCH(int, syncMode);
    QFETCH(uint, key);
    QFETCH(int, axis);
    robot->robotType = RobotType(type);
    robot->m_syncAxisJogMode = syncMode;
    robot->robot_key_slot_key_up_process(key);
    if (axis == 0) {
        QVERIFY(settle(robot, sim));
        QCOMPARE(sim->count(0x2902), 0);
    } else {
        QVERIFY(sim->waitFor(0x2902));
        QCOMPARE(payloads(sim, 0x2902).first(), QStringLiteral("{\"axis\":%1}").arg(axis));
    }
}

void TestRobotKeys::jogRepeatsUntilKeyUp()
{
    using namespace PendantKey;
    robot->robot_key_slot_key_down_process(J3Minus);
    QVERIFY(robot->isJogging());
    QVERIFY(sim->waitFor(0x2901, 4, 3000));
    robot->robot_key_slot_key_up_process(J3Minus);
    QVERIFY(!robot->isJogging());
    QVERIFY(sim->waitFor(0x2902));
    QVERIFY(settle(robot, sim));
    const int jogs = sim->count(0x2901);
    // Proves that the repetition stopped: a bounded wait of three periods.
    QTest::qWait(600);
    QCOMPARE(sim->count(0x2901), jogs);
    for (const QString &p : payloads(sim, 0x2901))
        QCOMPARE(p, QStringLiteral("{\"axis\":3,\"direction\":-1}"));
    // Requests about 200 ms apart.
    const auto reqs = sim->requests(0x2901);
    for (int i = 1; i < reqs.size(); ++i)
        QVERIFY(reqs[i].atMs - reqs[i - 1].atMs >= 120);
}

void TestRobotKeys::onScreenJogGuards_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("sent");
    QTest::newRow("teach, technician") << QString() << true;
    QTest::newRow("run mode") << "run" << false;
    QTest::newRow("remote mode") << "remote" << false;
    QTest::newRow("simulation") << "simulation" << false;
    QTest::newRow("operator while the undervoltage prompt is open") << "operator19" << false;
}

void TestRobotKeys::onScreenJogGuards()
{
    QFETCH(QString, setup);
    QFETCH(bool, sent);
    if (setup == QLatin1String("run"))
        robot->m_operationMode = RUN_MODE;
    else if (setup == QLatin1String("remote"))
        robot->m_operationMode = REMOTE_MODE;
    else if (setup == QLatin1String("simulation"))
        App::Simulation = true;
    else if (setup == QLatin1String("operator19")) {
        App::userLevel = 0;
        App::pendingOperation = 19;
    }
    robot->jogAxis(4, true);
    if (sent) {
        QVERIFY(sim->waitFor(0x2901, 2, 3000));   // it repeats
        robot->stopJogTimer();
        QCOMPARE(payloads(sim, 0x2901).first(), QStringLiteral("{\"axis\":4,\"direction\":1}"));
    } else {
        // Proves that no repetition starts: two periods would have come by now.
        QTest::qWait(450);
        robot->stopJogTimer();
        QVERIFY(settle(robot, sim));
        QCOMPARE(sim->count(0x2901), 0);
        QVERIFY(!robot->isJogging());
    }
    App::Simulation = false;
}

void TestRobotKeys::emergencyStopWhenLinkDown()
{
    App::Simulation = true;
    robot->emergencyStop();
    QVERIFY(toastTexts().contains(QStringLiteral("急停命令未能发送到控制器！")));
    QVERIFY(TestSupport::logRows(3).contains(QStringLiteral("急停命令未能发送到控制器！")));
    App::Simulation = false;
    resetState(robot, sim);
    App::pendingOperation = 1;
    robot->m_operationMode = RUN_MODE;
    robot->emergencyStop();
    QVERIFY(sim->waitFor(0x2314));
    QCOMPARE(payloads(sim, 0x2401).first(), QStringLiteral("{\"robot\":1,\"type\":5}"));
    QCOMPARE(payloads(sim, 0x2314).first(), QStringLiteral("{\"robot\":1}"));
}

void TestRobotKeys::modeSwitchGuards_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<QString>("toast");
    QTest::newRow("identification stopped, change goes on") << "pending24" << true << QString();
    QTest::newRow("job download: silently nothing") << "pending30" << false << QString();
    QTest::newRow("punch selection open") << "pending33" << false << "请完成当前操作!";
    QTest::newRow("reset job") << "resetJob" << false << QString();
    QTest::newRow("configuration files mismatch") << "mismatch" << false << "配置文件不匹配";
    QTest::newRow("another pending operation") << "pending1" << false << "正在进行删除操作，不允许操作！";
    QTest::newRow("no link and no start-up: teach locally") << "offline" << false << QString();
}

void TestRobotKeys::modeSwitchGuards()
{
    QFETCH(QString, setup);
    QFETCH(bool, requested);
    QFETCH(QString, toast);
    robot->m_operationMode = RUN_MODE;
    if (setup.startsWith(QLatin1String("pending")))
        App::pendingOperation = setup.mid(7).toInt();
    else if (setup == QLatin1String("resetJob"))
        App::isResetJob = true;
    else if (setup == QLatin1String("mismatch")) {
        App::configFileMismatch = true;
        App::pendingOperationText = QStringLiteral("配置文件不匹配");
    } else if (setup == QLatin1String("offline")) {
        robot->connected = false;
        robot->m_teachboxFinishInit = false;
    }
    robot->robot_key_slot_modeChangedProcess(0);
    if (requested) {
        QVERIFY(sim->waitFor(0x2101));
        QCOMPARE(App::pendingOperation, 0);
    } else {
        QVERIFY(settle(robot, sim));
        QCOMPARE(sim->count(0x2101), 0);
        QCOMPARE(sim->count(0x2401), 0);
    }
    if (toast.isEmpty())
        QVERIFY2(toastTexts().isEmpty(), qPrintable(toastTexts().join('|')));
    else
        QVERIFY2(toastTexts().contains(toast), qPrintable(toastTexts().join('|')));
    if (setup == QLatin1String("offline"))
        QCOMPARE(robot->operationMode(), TEACH_MODE);
    App::configFileMismatch = false;
    App::pendingOperationText.clear();
}

void TestRobotKeys::reservedKeyTogglesTeachType()
{
    robot->m_teachTypeName.clear();
    robot->robot_key_slot_yuliuPressed();
    robot->robot_key_slot_yuliuPressed();
    QVERIFY(sim->waitFor(0x2104, 2));
    QCOMPARE(payloads(sim, 0x2104), (QStringList{"{\"teachType\":0}", "{\"teachType\":1}"}));
    QVERIFY(sim->waitFor(0x2105, 2));
    sim->clearRequests();
    robot->m_operationMode = REMOTE_MODE;
    robot->robot_key_slot_yuliuPressed();
    QVERIFY(settle(robot, sim));
    QCOMPARE(sim->count(0x2104), 0);
}

void TestRobotKeys::switchPositionCheck()
{
    robot->m_modeReported = true;
    robot->m_modeMismatchCount = 0;
    robot->m_operationMode = TEACH_MODE;
    robot->robot_key_location(QStringLiteral("00000100"));
    robot->robot_key_location(QStringLiteral("00000100"));
    QVERIFY(toastTexts().isEmpty());
    QCOMPARE(App::pendingOperation, 0);
    robot->robot_key_location(QStringLiteral("00000100"));
    QVERIFY(toastTexts().contains(QStringLiteral("必须切至示教模式才可继续操作！")));
    QCOMPARE(App::pendingOperation, 28);
    robot->robot_key_location(QStringLiteral("00001000"));
    QCOMPARE(App::pendingOperation, 0);
    QCOMPARE(robot->m_modeMismatchCount, 0);
    robot->robot_key_location(QStringLiteral("11111111"));
    QCOMPARE(robot->m_modeMismatchCount, 0);
}

void TestRobotKeys::safetySwitch_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("servo");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("sent");
    QTest::newRow("power on") << 1 << 0 << 1 << 1 << "{\"deadman\":1}";
    QTest::newRow("power off while running") << 1 << 0 << 3 << 0 << "{\"deadman\":0}";
    QTest::newRow("servo stopped") << 1 << 0 << 0 << 1 << QString();
    QTest::newRow("run mode") << 1 << 2 << 1 << 1 << QString();
    QTest::newRow("operator") << 0 << 0 << 1 << 1 << QString();
}

void TestRobotKeys::safetySwitch()
{
    QFETCH(int, level);
    QFETCH(int, mode);
    QFETCH(int, servo);
    QFETCH(int, status);
    QFETCH(QString, sent);
    App::userLevel = level;
    robot->m_operationMode = OperationMode(mode);
    robot->m_servoStatus = servo;
    sim->removeHandler(0x2301);
    QCOMPARE(robot->robot_key_slot_saftySwitchProcess(status), !sent.isEmpty());
    if (sent.isEmpty()) {
        QVERIFY(settle(robot, sim));
        QCOMPARE(sim->count(0x2301), 0);
    } else {
        QVERIFY(sim->waitFor(0x2301));
        QCOMPARE(payloads(sim, 0x2301).first(), sent);
        QVERIFY(TestSupport::logRows(1).contains(status ? QStringLiteral("向控制器发送上电命令")
                                                         : QStringLiteral("向控制器发送下电命令")));
    }
    installRobotHandlers(*sim);
}

QTEST_MAIN(TestRobotKeys)
#include "tst_robot_keys.moc"
