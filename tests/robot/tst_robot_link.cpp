// The robot object on a live link: the start-up query sequence, following
// the controller's own reports, and surviving a controller that goes away
// in the middle of a jog.
#include "devicemanager.h"
#include "robotfixture.h"

using namespace RobotFixture;

class TestRobotLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void startUpQueriesInOrderWithGaps();
    void followsControllerReports();
    void controllerKilledDuringJog();
    void jogTiming_data();
    void jogTiming();
    void externalAxisJogCodes_data();
    void externalAxisJogCodes();
    // Last: it ends the application's event loop.
    void quitStopsLinkAndKeyThreads();

private:
    ControllerSimulator *sim = nullptr;
    Robot *robot = nullptr;
};

void TestRobotLink::initTestCase()
{
    sim = new ControllerSimulator(this);
    robot = startRobot(sim);
    QVERIFY(robot);
}

void TestRobotLink::init()
{
    resetState(robot, sim);
}

void TestRobotLink::startUpQueriesInOrderWithGaps()
{
    SimState &s = sim->state();
    s.mode = 0;
    s.speed = 35;
    s.coord = 2;
    s.fbSwitch = true;
    s.robot(1).servo = 3;
    s.robot(1).robotType = QStringLiteral("R_SCARA");
    s.robot(1).userFrame = 4;
    robot->m_servoStatus = 0;
    robot->m_coordinationMode = 0;
    robot->m_fbState = false;
    QSignalSpy speed(robot, &Robot::robot_speed_changed);

    robot->requestControllerState();
    QVERIFY(sim->waitFor(0x5082));
    QList<quint16> codes;
    QList<qint64> times;
    for (const auto &r : sim->requests()) {
        if (r.command == 0x7266 || r.command == 0x2105)
            continue;
        codes << r.command;
        times << r.atMs;
    }
    const QList<quint16> expected = {0x2102, 0x2E05, 0x5002, 0x2602, 0x3C0B, 0x2E02,
                                     0x2002, 0x2202, 0x2405, 0x3D02, 0x5082};
    QCOMPARE(codes, expected);
    // Times are when the simulator, which shares the robot object's thread,
    // read each frame: a slot busy with a reply can delay a read, so only
    // the first pause and the sum of both pauses are judged.
    QVERIFY2(times[1] - times[0] >= 300, qPrintable(QString::number(times[1] - times[0])));
    QVERIFY2(times[10] - times[0] >= 900, qPrintable(QString::number(times[10] - times[0])));
    QCOMPARE(payloads(sim, 0x2602).first(), QStringLiteral("{\"robot\":1}"));
    QVERIFY(payloads(sim, 0x2E05).first().isEmpty());

    // The answers fill the robot state.
    QVERIFY(waitUntil([&] { return robot->servoStatus() == 3 && robot->fbState(); }));
    QCOMPARE(int(robot->robotType), int(R_SCARA));
    QCOMPARE(int(robot->coordinationMode()), 2);
    QCOMPARE(robot->userCoordNumber(), 4);
    QVERIFY(speed.count() >= 1);
    QCOMPARE(int(speed.last().first().value<signed char>()), 35);
}

void TestRobotLink::followsControllerReports()
{
    QSignalSpy servo(robot, &Robot::robot_servo_changed);
    QSignalSpy mode(robot, &Robot::robot_mode_changed);
    QSignalSpy coord(robot, &Robot::robot_coord_changed);
    QSignalSpy tool(robot, &Robot::robot_tool_changed);
    QSignalSpy speed(robot, &Robot::robot_speed_changed);
    SimState &s = sim->state();
    s.robot(1).servo = 2;
    sim->pushServoState(1);
    s.mode = 2;
    sim->pushMode();
    s.coord = 3;
    sim->pushCoord();
    s.robot(1).tool = 6;
    sim->pushTool(1);
    s.speed = 55;
    sim->pushSpeed();
    QVERIFY(waitUntil([&] {
        return robot->servoStatus() == 2 && robot->operationMode() == RUN_MODE && robot->coordinationMode() == 3
               && robot->toolNumber() == 6 && speed.count() > 0;
    }));
    QCOMPARE(int(speed.last().first().value<signed char>()), 55);
    QVERIFY(mode.count() >= 1);
    QCOMPARE(coord.last().first().value<uchar>(), uchar(3));
    QCOMPARE(tool.last().first().toInt(), 6);
    // User coordinates ask which user frame is current.
    QVERIFY(sim->waitFor(0x3C0B));
    s.mode = 0;
    sim->pushMode();
    QVERIFY(waitUntil([&] { return robot->operationMode() == TEACH_MODE; }));
}

void TestRobotLink::controllerKilledDuringJog()
{
    using namespace PendantKey;
    QSignalSpy states(robot, &Robot::robot_connect_succeed);
    const quint16 port = sim->linkPort();
    const quint16 filePort = sim->filePort();
    robot->robot_key_slot_key_down_process(J1Plus);
    QVERIFY(robot->isJogging());
    QVERIFY(sim->waitFor(0x2901, 3, 3000));

    // The controller goes away while the key is still held.
    sim->close();
    QVERIFY(waitUntil([&] {
        for (const auto &s : states)
            if (s.first().toInt() == 0)
                return true;
        return false;
    }));
    QVERIFY(!robot->isJogging());

    // It stays away for half a second (part of the scenario, not a wait for
    // an event), then comes back on the same port; the link reconnects by
    // itself.
    QTest::qWait(500);
    sim->clearRequests();
    QVERIFY(sim->listen(port, filePort));
    QVERIFY(sim->waitForClient(10000));
    QVERIFY(waitUntil([&] { return robot->link()->isConnected(); }));
    // The report of the new connection arrives queued, after the link is up.
    QVERIFY(waitUntil([&] { return states.last().first().toInt() == 1; }));
    // Proves that the jog does not resume on the new link: a bounded wait of
    // several repetition periods.
    QTest::qWait(1000);
    QCOMPARE(sim->count(0x2901), 0);
    // The key released after the reconnection sends one stop, no jog.
    robot->robot_key_slot_key_up_process(J1Plus);
    QVERIFY(sim->waitFor(0x2902));
    QCOMPARE(sim->count(0x2901), 0);
}

void TestRobotLink::jogTiming_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("key up") << "keyUp";
    QTest::newRow("servo goes off") << "servo";
    QTest::newRow("mode changes to run") << "mode";
    QTest::newRow("another axis takes over") << "otherAxis";
}

void TestRobotLink::jogTiming()
{
    using namespace PendantKey;
    QFETCH(QString, ending);
    sim->state().mode = 0;
    sim->state().robot(1).servo = 3;
    const qint64 pressedAt = sim->elapsedMs();
    robot->robot_key_slot_key_down_process(J1Plus);
    QVERIFY(sim->waitFor(0x2901, 1, 2000));
    // The first request goes out at once, not a period later.
    QVERIFY2(sim->requests(0x2901).first().atMs - pressedAt < 180,
             qPrintable(QString::number(sim->requests(0x2901).first().atMs - pressedAt)));
    QVERIFY(sim->waitFor(0x2901, 6, 4000));
    const auto reqs = sim->requests(0x2901);
    // One request per 200 ms period: a late timer shortens the next gap, so
    // judge the mean period and only rule out doubled requests per gap.
    const qint64 mean = (reqs.last().atMs - reqs.first().atMs) / (reqs.size() - 1);
    QVERIFY2(mean >= 150 && mean <= 350, qPrintable(QString::number(mean)));
    for (int i = 1; i < reqs.size(); ++i) {
        const qint64 gap = reqs[i].atMs - reqs[i - 1].atMs;
        QVERIFY2(gap >= 30, qPrintable(QString::number(gap)));
    }
    QString repeated = QStringLiteral("{\"axis\":1,\"direction\":1}");
    if (ending == QLatin1String("keyUp")) {
        robot->robot_key_slot_key_up_process(J1Plus);
    } else if (ending == QLatin1String("servo")) {
        sim->state().robot(1).servo = 1;
        sim->pushServoState(1);
    } else if (ending == QLatin1String("mode")) {
        sim->state().mode = 2;
        sim->pushMode();
    } else {
        robot->jogAxis(2, false);
        repeated = QStringLiteral("{\"axis\":2,\"direction\":-1}");
        QVERIFY(sim->waitFor(0x2901, reqs.size() + 3, 3000));
        robot->stopJogTimer();
    }
    QVERIFY(waitUntil([&] { return !robot->isJogging(); }, 3000));
    QVERIFY(settle(robot, sim));
    const int count = sim->count(0x2901);
    // Proves that the repetition stopped: a bounded wait of three periods.
    QTest::qWait(600);
    QCOMPARE(sim->count(0x2901), count);
    // Only one axis repeats at a time.
    const QStringList all = payloads(sim, 0x2901);
    QCOMPARE(all.last(), repeated);
    if (ending == QLatin1String("otherAxis")) {
        const int firstOfAxis2 = all.indexOf(repeated);
        for (int i = firstOfAxis2; i < all.size(); ++i)
            QCOMPARE(all.at(i), repeated);
    }
    sim->state().mode = 0;
    sim->pushMode();
    QVERIFY(waitUntil([&] { return robot->operationMode() == TEACH_MODE; }));
}

void TestRobotLink::externalAxisJogCodes_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("code");   // 0: nothing sent
    for (int a = 1; a <= 5; ++a)
        QTest::newRow(qPrintable(QStringLiteral("external axis %1").arg(a))) << a << a + 7;
    QTest::newRow("axis 6 has no external axis") << 6 << 0;
    QTest::newRow("axis 7 has no external axis") << 7 << 0;
}

void TestRobotLink::externalAxisJogCodes()
{
    QFETCH(int, axis);
    QFETCH(int, code);
    robot->m_externalAxisJog = 1;
    robot->jogAxis(axis, true);
    robot->stopJogTimer();
    if (code) {
        QVERIFY(sim->waitFor(0x2901));
        QCOMPARE(payloads(sim, 0x2901).first(), QStringLiteral("{\"axis\":%1,\"direction\":1}").arg(code));
    } else {
        QVERIFY(settle(robot, sim));
        QCOMPARE(sim->count(0x2901), 0);
    }
}

void TestRobotLink::quitStopsLinkAndKeyThreads()
{
    // The exit button and the closing of the last window both end the event
    // loop; before the loop returns, the link thread has stopped (its socket
    // closed, the controller sees the pendant go) and so has the key thread.
    QVERIFY(robot->isLinkRunning());
    QVERIFY(robot->deviceManager()->keyThread());
    QVERIFY(sim->isClientConnected());
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCOMPARE(qApp->exec(), 0);
    QVERIFY(!robot->isLinkRunning());
    QVERIFY(!robot->deviceManager()->keyThread());
    QVERIFY(!robot->link()->isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(!sim->isClientConnected(), 5000);
    // Nothing is sent any more, and a second shutdown is harmless.
    QVERIFY(!robot->sendCommand(0x2102, QByteArray()));
    robot->shutdown();
}

QTEST_MAIN(TestRobotLink)
#include "tst_robot_link.moc"
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
