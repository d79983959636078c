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
    QVERIFY2(times[1] - times[0] >= 450, qPrintable(QString::number(times[1] - times[0])));
    QVERIFY2(times[3] - times[2] >= 450, qPrintable(QString::number(times[3] - times[2])));
    QVERIFY(times[10] - times[3] < 400);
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

    // It comes back on the same port; the link reconnects by itself.
    QTest::qWait(500);
    sim->clearRequests();
    QVERIFY(sim->listen(port, filePort));
    QVERIFY(sim->waitForClient(10000));
    QVERIFY(waitUntil([&] { return robot->link()->isConnected(); }));
    QCOMPARE(states.last().first().toInt(), 1);
    QTest::qWait(1000);
    QCOMPARE(sim->count(0x2901), 0);
    // The key released after the reconnection sends one stop, no jog.
    robot->robot_key_slot_key_up_process(J1Plus);
    QVERIFY(sim->waitFor(0x2902));
    QCOMPARE(sim->count(0x2901), 0);
}

QTEST_MAIN(TestRobotLink)
#include "tst_robot_link.moc"
