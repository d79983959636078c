// The monitor pages as a table: a scripted controller reply to the texts and
// lamp images of the page, and the requests it polls; a page that is not
// shown polls nothing.
#include "../robot/robotfixture.h"

#include "followerrorwidget.h"
#include "helpers.h"
#include "linksettle.h"
#include "historycmdwidget.h"
#include "machinecoordwidget.h"
#include "motortorquewidget.h"
#include "systemstatewidget.h"
#include "laserstatus.h"
#include "monitorpage.h"
#include "programoperationwidget.h"
#include "screwstatus.h"

#include <QLabel>
#include <QTabWidget>
#include <QPushButton>
#include <QtTest>

using namespace RobotFixture;

class TestMonitorPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete main; }
    void init();
    void cleanup();

    void replyToLabels_data();
    void replyToLabels();
    void hiddenPagePollsNothing();
    void replyByCodeFillsRows();
    void everyRowBindsAWidget();
    void programOperationPollsTheShownTab();
    void followErrorRowsFollowTheAxisRule_data();
    void followErrorRowsFollowTheAxisRule();
    void motorPageWritesOnlyTheShownQuantity();
    void machineCoordinatesFollowTheRobot();
    void enlargedLayoutByPage_data();
    void enlargedLayoutByPage();

private:
    QWidget *makePage(const QString &which);
    ControllerSimulator *sim = nullptr;
    Robot *robot = nullptr;
    TestSupport::StandInMainWindow *main = nullptr;
    QPointer<QWidget> page;
};

void TestMonitorPages::initTestCase()
{
    sim = new ControllerSimulator(this);
    robot = startSharedRobot(sim);
    QVERIFY(robot);
    sim->setAliveInterval(0);
    main = new TestSupport::StandInMainWindow;
}

void TestMonitorPages::init()
{
    resetState(robot, sim);
}

void TestMonitorPages::cleanup()
{
    delete page;
}

QWidget *TestMonitorPages::makePage(const QString &which)
{
    if (which == QLatin1String("laser"))
        return new LaserStatus;
    if (which == QLatin1String("follow"))
        return new FollowErrorWidget;
    if (which == QLatin1String("program"))
        return new ProgramOperationWidget;
    if (which == QLatin1String("screw"))
        return new ScrewStatus;
    if (which == QLatin1String("coordinates"))
        return new MachineCoordWidget;
    if (which == QLatin1String("torque"))
        return new MotorTorqueWidget;
    if (which == QLatin1String("history"))
        return new HistoryCmdWidget;
    if (which == QLatin1String("system"))
        return new SystemStateWidget;
    return nullptr;
}

void TestMonitorPages::replyToLabels_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("payload");      // the polled request's body
    QTest::addColumn<int>("reply");
    QTest::addColumn<QString>("replyJson");
    QTest::addColumn<QStringList>("expected");  // "objectName=text" or "objectName~style"

    const QString active = LaserStatus::activeLamp(), inactive = LaserStatus::inactiveLamp(), fault = LaserStatus::faultLamp();
    QTest::newRow("laser fault and values") << "laser" << 0x440e << QString() << 0x440f
        << R"({"laserFault":true,"liftUpArrival":false,"followArrival":1,"currentPressure":0.55,"currentPower":150.7,"currentFreq":5000})"
        << QStringList{"stateD_6~" + fault, "stateD_1~" + inactive, "stateD_3~" + active, "stateD_7~" + inactive,
                       "state_10=0.55", "state_11=150", "state_12=5000", "state_13=0"};
    QTest::newRow("laser pressure as a general number") << "laser" << 0x440e << QString() << 0x440f
        << R"({"currentPressure":12,"currentDutyRatio":-3.9})" << QStringList{"state_10=12", "state_13=-3", "stateD_9~" + inactive};
    QTest::newRow("follow error, short array reads 0") << "follow" << 0x2A08 << R"({"robot":1})" << 0x2A09
        << R"({"trackingError":[5,6,7],"MaxTrackingError":[9,9,9,9,9,9,9],"trackingErrorSync":[1,2,3,4,5],"MaxTrackingErrorSync":[8,8,8,8,8]})"
        << QStringList{"curErrorJ1=5", "curErrorJ3=7", "curErrorJ4=0", "maxErrorJ7=9", "curErrorO5=5", "maxErrorO1=8"};
    QTest::newRow("follow error without its pair keeps the rows") << "follow" << 0x2A08 << R"({"robot":1})" << 0x2A09
        << R"({"trackingError":[5,6,7],"trackingErrorSync":[1,2,3,4,5],"MaxTrackingErrorSync":[8,8,8,8,8]})"
        << QStringList{"curErrorJ1=0", "curErrorO1=1"};
    QTest::newRow("run time") << "program" << 0x5022 << R"({"robot":1})" << 0x5023
        << R"({"robot":1,"time":3725})" << QStringList{"runtime=1时2分5"};
    QTest::newRow("run time of another robot is not shown") << "program" << 0x5022 << R"({"robot":1})" << 0x5023
        << R"({"robot":2,"time":59})" << QStringList{"runtime=0"};
    QTest::newRow("screwdriver outputs only") << "screw" << 0x5735 << QString() << 0x5736
        << R"({"output":[1,0,1]})" << QStringList{"state_END=1", "state_FIT=1", "state_VAC2=0", "state_SEL0="};
}

void TestMonitorPages::replyToLabels()
{
    QFETCH(QString, which);
    QFETCH(int, request);
    QFETCH(QString, payload);
    QFETCH(int, reply);
    QFETCH(QString, replyJson);
    QFETCH(QStringList, expected);

    Json::Value scripted;
    QVERIFY(JsonPayload::parse(replyJson, scripted));
    // Only the scripted answer: later polls go unanswered.
    sim->removeHandler(quint16(request));
    sim->scriptReply(quint16(request), quint16(reply), scripted);
    page = makePage(which);
    page->show();
    QVERIFY(sim->waitFor(quint16(request), 1, 3000));
    QCOMPARE(payloads(sim, quint16(request)).first(), payload);
    for (const QString &e : expected) {
        const bool lamp = e.contains(QLatin1Char('~'));
        const QStringList parts = e.split(lamp ? QLatin1Char('~') : QLatin1Char('='));
        auto *label = page->findChild<QLabel *>(parts[0]);
        QVERIFY2(label, qPrintable(parts[0]));
        if (lamp)
            QTRY_COMPARE(label->styleSheet(), parts[1]);
        else
            QTRY_COMPARE(label->text(), parts.mid(1).join(QLatin1Char('=')));
    }
    installMonitorHandlers(*sim);
}

void TestMonitorPages::hiddenPagePollsNothing()
{
    QPointer<QWidget> hidden = new LaserStatus;   // built, never shown
    page = new FollowErrorWidget;
    page->show();
    QVERIFY(sim->waitFor(0x2A08, 3, 5000));
    QCOMPARE(sim->count(0x440e), 0);
    // Shown, it polls; hidden again, it stops.
    hidden->show();
    QVERIFY(sim->waitFor(0x440e, 1, 3000));
    hidden->hide();
    QVERIFY(TestSupport::settle(robot, sim));   // a poll sent before the hide has arrived
    const int before = sim->count(0x440e);
    QVERIFY(sim->waitFor(0x2A08, sim->count(0x2A08) + 3, 5000));
    QCOMPARE(sim->count(0x440e), before);
    delete hidden;
}

// An exchange may name its reply by command code instead of a signal of the
// robot object; it then listens for as long as its page lives.
void TestMonitorPages::replyByCodeFillsRows()
{
    auto *p = new QWidget;
    page = p;
    auto *label = new QLabel(p);
    label->setObjectName(QStringLiteral("value"));
    MonitorExchange ex;
    ex.reply = ReplySource::reply(0x7A03);
    MonitorRow row;
    row.key = QStringLiteral("v");
    row.target = QStringLiteral("value");
    row.format = MonitorFormat::Integer;
    ex.rows << row;
    auto *binding = new MonitorBinding(p, robot, {ex});
    Json::Value reply(Json::objectValue);
    reply["v"] = 42.7;
    sim->send(0x7A03, reply);
    QTRY_COMPARE(label->text(), QStringLiteral("42"));
    QCOMPARE(binding->lastValue(QStringLiteral("value")), QStringLiteral("42"));
}

void TestMonitorPages::everyRowBindsAWidget()
{
    for (const QString &which : {QStringLiteral("laser"), QStringLiteral("follow"), QStringLiteral("program"), QStringLiteral("screw")}) {
        QScopedPointer<QWidget> p(makePage(which));
        MonitorBinding *b = p->findChild<MonitorBinding *>();
        QVERIFY2(b, qPrintable(which));
        QVERIFY2(b->missingTargets().isEmpty(), qPrintable(which + QLatin1Char(' ') + b->missingTargets().join(QLatin1Char(','))));
    }
}

void TestMonitorPages::programOperationPollsTheShownTab()
{
    auto *p = new ProgramOperationWidget;
    page = p;
    p->show();
    QVERIFY(sim->waitFor(0x5012, 2, 3000));
    QCOMPARE(sim->count(0x50C5), 0);
    QCOMPARE(payloads(sim, 0x5012).first(), QStringLiteral(R"({"robot":1})"));
    p->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    QVERIFY(sim->waitFor(0x50C5, 1, 3000));
    QCOMPARE(payloads(sim, 0x50C5).first(), QStringLiteral(R"({"robot":1,"runName":1})"));
    const int runTimes = sim->count(0x5022);
    QVERIFY(sim->waitFor(0x50C5, 2, 3000));
    QCOMPARE(sim->count(0x5022), runTimes);
    QTRY_COMPARE(p->taskNames(), (QStringList{"TASK1", "WATCHDOG"}));
    QCOMPARE(ProgramOperationWidget::runTimeText(0), QStringLiteral("0时0分0"));
    QCOMPARE(ProgramOperationWidget::runTimeText(3600), QStringLiteral("1时0分0"));
}

void TestMonitorPages::followErrorRowsFollowTheAxisRule_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("external");
    QTest::addColumn<QString>("rows");   // 12 flags
    QTest::newRow("seven axes, two external") << int(R_GENERAL_7S) << 2 << "111111111000";
    QTest::newRow("no robot type shows nothing") << int(R_NULL) << 3 << "000000000000";
    QTest::newRow("two axes, five external") << int(R_SCARA_TWOAXIS) << 5 << "110000011111";
    QTest::newRow("six axes, six external: none of them") << int(R_GENERAL_6S) << 6 << "111111000000";
}

void TestMonitorPages::followErrorRowsFollowTheAxisRule()
{
    QFETCH(int, type);
    QFETCH(int, external);
    QFETCH(QString, rows);
    robot->robotType = RobotType(type);
    RobotSlaveConfig config;
    config.syncSum = external;
    robot->m_slaveConfigs = {config, config, config, config};
    QCOMPARE(robot->syncAxisCount(), external);
    auto *p = new FollowErrorWidget;
    page = p;
    p->show();
    QVERIFY(sim->waitFor(0x2A08, 1, 3000));
    QString shown;
    for (int r = 0; r < 12; ++r)
        shown += p->rowShown(r) ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(shown, rows);
    robot->m_slaveConfigs.clear();
}

void TestMonitorPages::motorPageWritesOnlyTheShownQuantity()
{
    auto *motor = new MotorTorqueWidget;
    page = motor;
    motor->show();
    QVERIFY(sim->waitFor(0x2A06, 1, 3000));
    QCOMPARE(payloads(sim, 0x2A06).first(), QStringLiteral(R"({"robot":1})"));
    QTRY_VERIFY(motor->torqueRow(0).startsWith(QStringLiteral("J1|")));
    QVERIFY(motor->torqueRow(5).startsWith(QStringLiteral("J6|")));
    QVERIFY(motor->torqueRow(6).isEmpty());   // six axes, no external ones

    // Speed shown: a torque reply still on its way is not written.
    motor->findChild<QPushButton *>(QStringLiteral("SpeedButton"))->click();
    QCOMPARE(motor->shownQuantity(), 1);
    const int speedPolls = sim->count(0x2A04);
    QVERIFY(sim->waitFor(0x2A04, speedPolls + 1, 3000));
    QSignalSpy torque(robot, &Robot::robot_tool_receiveMotorTorque);
    auto sevens = [](double x) { Json::Value a(Json::arrayValue); for (int i = 0; i < 7; ++i) a.append(x); return a; };
    auto fives = [](double x) { Json::Value a(Json::arrayValue); for (int i = 0; i < 5; ++i) a.append(x); return a; };
    Json::Value late(Json::objectValue);
    late["robot"] = 1;
    late["torq"] = sevens(4321);
    late["theoTorq"] = sevens(0);
    late["torqSync"] = fives(4321);
    late["maxTorq"] = sevens(4321);
    late["maxTheoTorq"] = sevens(0);
    late["maxTorqSync"] = fives(4321);
    sim->send(0x2A07, late);
    QTRY_VERIFY(torque.count() >= 1);
    QTRY_VERIFY(motor->torqueRow(0).startsWith(QStringLiteral("J1|")));
    for (int row = 0; row < 12; ++row)
        QVERIFY2(!motor->torqueRow(row).contains(QStringLiteral("4321")), qPrintable(motor->torqueRow(row)));

    // Load shown: its own rows, polled with its own code.
    motor->findChild<QPushButton *>(QStringLiteral("LordButton"))->click();
    QVERIFY(sim->waitFor(0x2A0A, 1, 3000));
    QTRY_VERIFY(motor->loadRow(0).startsWith(QStringLiteral("J1|")));
}

// The machine coordinates page: it polls the joint values and the system
// shown, names its rows by robot type and system, takes external axes and
// measures the distance moved since a snapshot, wrapping the angle rows.
void TestMonitorPages::machineCoordinatesFollowTheRobot()
{
    robot->robotType = R_GENERAL_6S;
    const bool degrees = App::isDeg;
    App::isDeg = true;
    for (int i = 0; i < 7; ++i)
        sim->state().robot(1).joints[i] = 10.5 + i;
    auto *p = new MachineCoordWidget;
    page = p;
    p->selectCoordinate(0);
    p->show();
    QVERIFY(sim->waitFor(0x2a02, 2, 3000));
    QCOMPARE(payloads(sim, 0x2a02).mid(0, 2), (QStringList{R"({"robot":1})", R"({"coord":0,"robot":1})"}));
    QTRY_COMPARE(p->jointText(1), QStringLiteral("10.500"));
    QCOMPARE(p->jointText(6), QStringLiteral("15.500"));
    QCOMPARE(p->nameText(1), QStringLiteral("J1:"));
    QVERIFY(p->rowShown(6));
    QVERIFY(!p->rowShown(7));
    QVERIFY(!p->rowShown(8));   // no external axis

    // The Cartesian system: asked for with its code, rows renamed.
    p->selectCoordinate(1);
    sim->clearRequests();
    QVERIFY(sim->waitFor(0x2a02, 2, 3000));
    QCOMPARE(payloads(sim, 0x2a02).first(), QStringLiteral(R"({"coord":1,"robot":1})"));
    QCOMPARE(MachineCoordWidget::lastCoordIndex, 1);
    QTRY_COMPARE(p->nameText(4), QStringLiteral("A:"));

    // From here the page is driven by hand: the poll stays unanswered.
    sim->removeHandler(0x2a02);
    sim->removeHandler(0x7012);
    QVERIFY(TestSupport::settle(robot, sim));
    p->slot_updateCurrentPosTable({100, 200, 300, 170, 0, 0, 0}, 1, 1, 0);
    QCOMPARE(p->valueText(4), QStringLiteral("170.000"));
    p->slot_updateCurrentPosTable({9, 9, 9, 9, 9, 9, 9}, 2, 1, 0);   // another system: dropped
    QCOMPARE(p->valueText(1), QStringLiteral("100.000"));
    p->slot_showCheckDis();
    p->slot_updateCurrentPosTable({101.5, 200, 298, -170, 0, 0, 0}, 1, 1, 0);
    p->slot_reFreshShowDis();
    QCOMPARE(p->distanceText(1), QStringLiteral("1.50"));
    QCOMPARE(p->distanceText(3), QStringLiteral("-2.0"));
    QCOMPARE(p->distanceText(4), QStringLiteral("20.0"));   // -340 wrapped by 360
    p->selectCoordinate(0);
    QCOMPARE(p->distanceText(1), QStringLiteral("0"));

    // A four-axis robot outside the joint system: the rotation in row 4.
    robot->robotType = R_SCARA;
    p->selectCoordinate(1);
    p->slot_updateCurrentPosTable({1, 2, 3, 4, 5, 6, 7}, 1, 1, 0);
    QCOMPARE(p->nameText(4), QStringLiteral("U:"));
    QCOMPARE(p->valueText(4), QStringLiteral("6.000"));

    // External axes: the joint table, and the right-hand one in joints.
    RobotSlaveConfig config;
    config.syncSum = 2;
    robot->m_slaveConfigs = {config};
    p->selectCoordinate(0);
    p->slot_updateOuterAxisPosition(R"({"coord":0,"posSync":[1.5,2.25]})");
    QCOMPARE(p->jointText(8), QStringLiteral("1.500"));
    QCOMPARE(p->jointText(9), QStringLiteral("2.250"));
    QCOMPARE(p->valueText(9), QStringLiteral("2.250"));
    p->slot_updateOuterAxisPosition(R"({"coord":1,"posSync":[7,7]})");   // not joints: dropped
    QCOMPARE(p->jointText(8), QStringLiteral("1.500"));
    p->slot_sendUpdateData();
    QVERIFY(p->rowShown(9));
    QVERIFY(!p->rowShown(10));
    robot->m_slaveConfigs.clear();
    App::isDeg = degrees;
    installDefaultHandlers(*sim);
}

void TestMonitorPages::enlargedLayoutByPage_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("scaled");
    QTest::newRow("laser") << "laser" << true;
    QTest::newRow("system state") << "system" << true;
    QTest::newRow("machine coordinates") << "coordinates" << true;
    QTest::newRow("follow error") << "follow" << true;
    QTest::newRow("instruction history") << "history" << true;
    QTest::newRow("motor torque") << "torque" << true;
    QTest::newRow("program operation") << "program" << true;
    QTest::newRow("screwdriver keeps its layout") << "screw" << false;
}

void TestMonitorPages::enlargedLayoutByPage()
{
    QFETCH(QString, which);
    QFETCH(bool, scaled);
    QScopedPointer<QWidget> normal(makePage(which));
    const QSize size = normal->size();
    normal.reset();
    screenMode = 1;
    page = makePage(which);
    screenMode = 0;
    const QSize expected = scaled ? QSize(int(size.width() * 1.28), int(size.height() * 1.28)) : size;
    QCOMPARE(page->size(), expected);
}

QTEST_MAIN(TestMonitorPages)
#include "tst_monitorpages.moc"
