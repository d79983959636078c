// The editors of instructions/misc that talk to the controller, against
// the simulator over the real link with the program editor and a real job:
// REFP's position capture (only the current robot's Cartesian reply with
// all its fields counts; a new point is made from it, angles stored in
// radians), setting a point to the current position, the lists that
// SPOTWELD and DRAG_TRAJECTORY fill from the controller's answers, and
// CONVEYOR_ON's position table: a new point taught from one whole reply of
// the current robot in the jog frame, the rows of the robot type, a local
// point's values and their conversion to another frame, and a global point
// used once the controller has sent it.
#include "commandinsert.h"
#include "editorcatalogue.h"
#include "instructioneditor.h"
#include "instructioneditors.h"

#include "app.h"
#include "command.h"
#include "commands.h"
#include "controllersimulator.h"
#include "currentrobot.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "linksettle.h"
#include "pallet/conveyorposition.h"
#include "robot.h"
#include "robotview.h"
#include "screenevents.h"
#include "snackbarmessage.h"
#include "testsupport.h"
#include "livepagebench.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>

namespace {

using TestSupport::waitUntil;

QStringList toastTexts()
{
    QStringList t;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        t << m->text;
    return t;
}

// A 0x2F08 answer: X = 100, Y = 200, Z = 300, A = 90 degrees (pos in
// radians, posDeg in degrees), B = C = 0, and a seventh value 7 (an eighth
// value 8 with `extraValue`).
Json::Value position(int robot, int coord, bool withConfiguration = true, bool extraValue = false)
{
    Json::Value v(Json::objectValue);
    v["robot"] = robot;
    v["coord"] = coord;
    if (withConfiguration)
        v["configuration"] = 0;
    Json::Value pos(Json::arrayValue), deg(Json::arrayValue);
    const double values[8] = {100, 200, 300, M_PI / 2, 0, 0, 7, 8};
    for (int i = 0; i < (extraValue ? 8 : 7); ++i) {
        pos.append(values[i]);
        deg.append(i == 3 ? 90.0 : values[i]);
    }
    v["pos"] = pos;
    v["posDeg"] = deg;
    return v;
}

} // namespace

class TestPalletCapture : public QObject, public LivePageBench
{
    Q_OBJECT



    template <class T> T *w(InstructionEditor *e, const char *name) { return e->findChild<T *>(QString::fromLatin1(name)); }

    void addJobPoint(const char *name, double first)
    {
        auto *p = new JobPosition;
        p->setName(name);
        p->data[0] = 1; // Cartesian
        p->data[1] = 1;
        for (int i = 0; i < 7; ++i)
            p->data[7 + i] = first + i;
        QVERIFY(doc()->addPosition(name, p));
    }
    // Polls go unanswered; the test sends the answers itself.
    void answerPollsMyself()
    {
        sim->setHandler(0x2F07, [](ControllerSimulator &, const ControllerSimulator::Request &) {});
    }
    void answer(const Json::Value &reply)
    {
        sim->send(0x2F08, reply);
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
    }
    // Waits for a position request asking for `coord` after the ones seen.
    bool pollFor(int coord)
    {
        const int seen = sim->count(0x2F07);
        if (!sim->waitFor(0x2F07, seen + 1, 5000))
            return false;
        return sim->requests(0x2F07).last().json["coord"].asInt() == coord;
    }
    QString text(InstructionEditor *e, const QString &name)
    {
        auto *label = e->findChild<QLabel *>(name);
        return label ? label->text() : QStringLiteral("<none>");
    }
    bool rowShown(InstructionEditor *e, int row)
    {
        auto *label = e->findChild<QLabel *>(QStringLiteral("ConyOn_Curposvalue%1").arg(row));
        return label && !label->isHidden();
    }
    // A global point kept by the controller for a robot.
    void storeGlobalPoint(int robot, const char *name, double first)
    {
        Json::Value v(Json::objectValue);
        v["robot"] = robot;
        v["posName"] = name;
        Json::Value pos(Json::arrayValue);
        for (double x : {1.0, 1.0, 0.0, 2.0, 3.0, 0.0, 0.0})
            pos.append(x);
        for (int i = 0; i < 7; ++i)
            pos.append(first + 10 * i);
        v["pos"] = pos;
        const int before = sim->count(0x5604);
        QVERIFY(RobotView::send(0x5604, v));
        QVERIFY(sim->waitFor(0x5604, before + 1, 5000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpBench());
    }
    void init()
    {
        TestSupport::resetScratchRoot();
        TestSupport::clearToasts();
        App::ControllerNumber = QStringLiteral("SIM-0001");
        App::backgroundTaskEditing = false;
        App::userLevel = 1;
        App::isDeg = true;
        App::decareMaxVel = 1000;
        setCurrentRobot(0, 1);
        Robot::getInstance()->robotType = R_GENERAL_6S;
        Robot::getInstance()->m_coordinationMode = 1;
        editor->setModifyState(0);
        installDefaultHandlers(*sim);
        editor->openCreatedJob(QStringLiteral("REFP1"));
        QVERIFY(sim->waitFor(0x3120, 1, 15000));
        editor->selectProgramLine(0);
        addJobPoint("P001", 1);
        addJobPoint("P005", 5);
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        sim->clearRequests();
    }
    void cleanup()
    {
        TeachBoxWidgetFoundation::closeAllMainPages();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void cleanupTestCase() { tearDownBench(); }

    // Only the current robot's Cartesian answer with all ten fields is a
    // position, whatever frame the status bar shows; without one a new point
    // cannot be made.
    void refpTakesOnlyAFullCartesianReplyOfItsRobot_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("robot");
        QTest::addColumn<int>("replyRobot");
        QTest::addColumn<int>("replyCoord");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("taken");
        QTest::newRow("no reply") << 0 << 1 << 0 << 1 << true << false;
        QTest::newRow("another robot") << 0 << 1 << 2 << 1 << true << false;
        QTest::newRow("joint frame") << 0 << 1 << 1 << 0 << true << false;
        QTest::newRow("nine fields") << 0 << 1 << 1 << 1 << false << false;
        QTest::newRow("good") << 0 << 1 << 1 << 1 << true << true;
        QTest::newRow("good, multi-robot mode") << 1 << 2 << 2 << 1 << true << true;
    }
    void refpTakesOnlyAFullCartesianReplyOfItsRobot()
    {
        QFETCH(int, mode);
        QFETCH(int, robot);
        QFETCH(int, replyRobot);
        QFETCH(int, replyCoord);
        QFETCH(bool, full);
        QFETCH(bool, taken);
        setCurrentRobot(mode, robot);
        // The page asks in the Cartesian frame whatever the status bar shows.
        Robot::getInstance()->m_coordinationMode = 0;
        answerPollsMyself();
        InstructionEditor *e = open(REFP);
        QVERIFY(e);
        QVERIFY(sim->waitFor(0x2F07, 1, 5000));
        const ControllerSimulator::Request poll = sim->requests(0x2F07).first();
        QCOMPARE(poll.json["coord"].asInt(), 1);
        QCOMPARE(poll.json["robot"].asInt(), currentRobotNumber());
        if (replyRobot > 0)
            answer(position(replyRobot, replyCoord, full));
        const bool accepted = e->confirm();
        QCOMPARE(accepted, taken);
        JobPosition *made = doc()->findPosition("P006");
        QCOMPARE(made != nullptr, taken);
        if (!taken) {
            QVERIFY(toastTexts().join(' ').contains(QString::fromUtf8("获取当前位置坐标失败，请重试！")));
            return;
        }
        QCOMPARE(made->data[7], 100.0);
        QCOMPARE(made->data[9], 300.0);
        QVERIFY(std::abs(made->data[10] - M_PI / 2) < 1e-6); // shown in degrees, stored in radians
        Command *line = editor->jobDocument()->program()->commandAt(1);
        QVERIFY(line);
        QCOMPARE(QString::fromStdString(line->toJobText()), QStringLiteral("REFP 1 P006"));
    }

    void refpRefusesANewPointPastP999()
    {
        addJobPoint("P999", 9);
        answerPollsMyself();
        InstructionEditor *e = open(REFP);
        answer(position(1, 1));
        QVERIFY(!e->confirm());
        QVERIFY(!doc()->findPosition("P1000"));
    }

    // "Set point to current position" before any capture leaves the point
    // as it is; after one it takes X .. C, the rest of the point stays, and
    // the job is saved.
    void refpSetsAPointToTheCurrentPosition()
    {
        answerPollsMyself();
        InstructionEditor *e = open(REFP);
        auto *points = w<QComboBox>(e, "m_pQComboxP1Name");
        points->setCurrentIndex(points->findText(QStringLiteral("P005")));
        QCOMPARE(w<QLabel>(e, "m_pLabelP1X")->text(), QStringLiteral("5.00"));
        w<QPushButton>(e, "pushButton")->click();
        QCOMPARE(doc()->findPosition("P005")->data[7], 5.0);
        QCOMPARE(sim->count(0x3125), 0);
        answer(position(1, 1));
        w<QPushButton>(e, "pushButton")->click();
        QVERIFY(sim->waitFor(0x3125, 1, 5000));
        QVERIFY(sim->waitFor(0x3120, 1, 5000)); // the job is saved
        QVERIFY(toastTexts().contains(QString::fromUtf8("P005 修改成功!")));
        JobPosition *p = doc()->findPosition("P005");
        QCOMPARE(p->data[7], 100.0);
        QVERIFY(std::abs(p->data[10] - M_PI / 2) < 1e-6);
        QCOMPARE(p->data[13], 11.0);
        QCOMPARE(w<QLabel>(e, "m_pLabelP1X")->text(), QStringLiteral("100.00"));
    }

    // "Move to the reference point": one 0x3005 for the chosen point, only
    // with the robot ready; "新建" has no position and sends nothing.
    void refpMovesToTheChosenPoint()
    {
        Robot *robot = Robot::getInstance();
        robot->m_operationMode = TEACH_MODE;
        robot->m_servoStatus = 3;
        robot->m_deadmanState = 1;
        sim->state().mode = 0;
        sim->state().deadman = 1;
        sim->state().robot(1).servo = 3;
        InstructionEditor *e = open(REFP);
        auto *points = w<QComboBox>(e, "m_pQComboxP1Name");
        auto *move = w<QPushButton>(e, "pushButton_2");
        move->click();
        points->setCurrentIndex(points->findText(QStringLiteral("P005")));
        robot->m_deadmanState = 0;
        move->click();
        robot->m_deadmanState = 1;
        QVERIFY(TestSupport::settle(robot, sim));
        QCOMPARE(sim->count(0x3005), 0);
        move->click();
        QVERIFY(sim->waitFor(0x3005, 1, 5000));
        const Json::Value m = sim->requests(0x3005).last().json;
        QCOMPARE(m["robot"].asInt(), 1);
        QCOMPARE(QString::fromStdString(m["posName"].asString()), QStringLiteral("P005"));
        QCOMPARE(QString::fromStdString(m["jobName"].asString()), QStringLiteral("REFP1"));
        QCOMPARE(QString::fromStdString(m["suffixname"].asString()), QStringLiteral(".JBR"));
        QCOMPARE(sim->state().movingTo, QStringLiteral("P005"));
    }

    // The weld files arrive after the page asked; a modified line's file
    // is chosen then; a second answer sent unasked changes nothing.
    // A new CONVEYOR_ON point is taught from one whole reply of the current
    // robot in the frame asked for, shown in the same frame; anything else
    // leaves no point, and the instruction is not inserted.
    void conveyorTeachesFromAWholeReplyOfItsRobot_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("robot");
        QTest::addColumn<int>("replyRobot"); // 0: no reply
        QTest::addColumn<int>("replyCoord");
        QTest::addColumn<int>("fields");     // 9, 10 or 11
        QTest::addColumn<bool>("jogChangesUnseen");
        QTest::addColumn<bool>("taken");
        QTest::newRow("no reply") << 0 << 1 << 0 << 1 << 10 << false << false;
        QTest::newRow("another robot") << 0 << 1 << 2 << 1 << 10 << false << false;
        QTest::newRow("another frame") << 0 << 1 << 1 << 0 << 10 << false << false;
        QTest::newRow("nine fields") << 0 << 1 << 1 << 1 << 9 << false << false;
        QTest::newRow("eleven fields") << 0 << 1 << 1 << 1 << 11 << false << false;
        QTest::newRow("frame labels differ") << 0 << 1 << 1 << 3 << 10 << true << false;
        QTest::newRow("good") << 0 << 1 << 1 << 1 << 10 << false << true;
        QTest::newRow("good, multi-robot mode") << 1 << 2 << 2 << 1 << 10 << false << true;
    }
    void conveyorTeachesFromAWholeReplyOfItsRobot()
    {
        QFETCH(int, mode);
        QFETCH(int, robot);
        QFETCH(int, replyRobot);
        QFETCH(int, replyCoord);
        QFETCH(int, fields);
        QFETCH(bool, jogChangesUnseen);
        QFETCH(bool, taken);
        setCurrentRobot(mode, robot);
        answerPollsMyself();
        InstructionEditor *e = open(CONVEYOR_ON);
        QVERIFY(e);
        QVERIFY(pollFor(1));
        const ControllerSimulator::Request poll = sim->requests(0x2F07).first();
        QCOMPARE(poll.json["robot"].asInt(), currentRobotNumber());
        QCOMPARE(text(e, "m_pLabelCONYONCoordComment"), QString::fromUtf8("直角"));
        if (jogChangesUnseen) {
            // The status bar's frame moves on; the new point's frame shown
            // on the page stays where it was.
            Robot::getInstance()->m_coordinationMode = 3;
            QVERIFY(pollFor(3));
        }
        if (replyRobot > 0)
            answer(position(replyRobot, replyCoord, fields != 9, fields == 11));
        const bool accepted = e->confirm();
        QCOMPARE(accepted, taken);
        JobPosition *made = doc()->findPosition("P006");
        QCOMPARE(made != nullptr, taken);
        if (!taken) {
            QVERIFY(toastTexts().join(' ').contains(QString::fromUtf8("获取当前位置坐标失败，请重试！")));
            QCOMPARE(doc()->program()->commandCount(), 2);
            return;
        }
        QCOMPARE(made->data[0], 1.0);
        QCOMPARE(made->data[1], 1.0);
        QCOMPARE(made->data[7], 100.0);
        QCOMPARE(made->data[9], 300.0);
        QVERIFY(std::abs(made->data[10] - M_PI / 2) < 1e-6); // shown in degrees, stored in radians
        QCOMPARE(made->data[13], 7.0);
        Command *line = doc()->program()->commandAt(1);
        QVERIFY(line);
        QVERIFY(QString::fromStdString(line->toJobText()).startsWith(QStringLiteral("CONVEYOR_ON P006")));
    }

    void conveyorRefusesANewPointPastP999()
    {
        addJobPoint("P999", 9);
        answerPollsMyself();
        InstructionEditor *e = open(CONVEYOR_ON);
        QVERIFY(pollFor(1));
        answer(position(1, 1));
        QVERIFY(!e->confirm());
        QVERIFY(!doc()->findPosition("P1000"));
        QCOMPARE(doc()->program()->commandCount(), 2);
    }

    // The current position fills the rows the robot type has; a four-axis
    // robot in a Cartesian frame shows its rotation in the fourth row.
    void conveyorShowsTheRowsOfTheRobotType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("fourth");
        QTest::newRow("seven axes") << int(R_GENERAL_7S) << 7 << "90.00";
        QTest::newRow("six axes") << int(R_GENERAL_6S) << 6 << "90.00";
        QTest::newRow("five axes") << int(R_GENERAL_5S) << 5 << "90.00";
        QTest::newRow("four axes, Cartesian") << int(R_SCARA) << 4 << "45.00";
        // The SCARA types of fewer axes keep the four fields of their points.
        QTest::newRow("three-axis SCARA") << int(R_SCARA_THREEAXIS) << 4 << "45.00";
        QTest::newRow("two-axis SCARA") << int(R_SCARA_TWOAXIS) << 4 << "45.00";
        QTest::newRow("three axes") << int(R_THREE_CARTESIAN_COORDINATE) << 3 << "0";
        QTest::newRow("one axis") << int(R_GENERAL_1S) << 1 << "0";
    }
    void conveyorShowsTheRowsOfTheRobotType()
    {
        QFETCH(int, type);
        QFETCH(int, rows);
        QFETCH(QString, fourth);
        Robot::getInstance()->robotType = RobotType(type);
        answerPollsMyself();
        InstructionEditor *e = open(CONVEYOR_ON);
        QVERIFY(pollFor(1));
        emit ScreenEvents::instance()->coordinateStateReported(1);
        Json::Value reply = position(1, 1);
        reply["posDeg"][5] = 45.0; // the rotation of a four-axis robot
        reply["pos"][5] = M_PI / 4;
        answer(reply);
        QVERIFY(waitUntil([&] { return text(e, "ConyOn_Curposvalue1") == QStringLiteral("100.00"); }));
        for (int row = 1; row <= 7; ++row)
            QCOMPARE(rowShown(e, row), row <= rows);
        QCOMPARE(text(e, "ConyOn_Curposvalue4"), fourth);
        QCOMPARE(text(e, "ConyOn_Axis1"), QString::fromUtf8("一"));
        // One-axis robots: a new point is taught as a joint point.
        if (type == R_GENERAL_1S) {
            QVERIFY(e->confirm());
            QCOMPARE(doc()->findPosition("P006")->data[0], 0.0);
        }
    }

    // A local point shows its own values in its own frame; choosing another
    // frame asks the controller to convert the point and shows the answer.
    void conveyorShowsAndConvertsALocalPoint()
    {
        App::isDeg = false;
        InstructionEditor *e = open(CONVEYOR_ON);
        auto *points = w<QComboBox>(e, "ConyOn_Pname");
        auto *frame = w<QComboBox>(e, "CONYONCoordcomboBox");
        QVERIFY(frame->isHidden()); // a new point has no frame to choose
        points->setCurrentIndex(points->findText(QStringLiteral("P005")));
        QVERIFY(!frame->isHidden());
        QCOMPARE(frame->currentIndex(), 1);
        QCOMPARE(text(e, "m_pLabelCONYONCoordComment"), QString::fromUtf8("直角"));
        QCOMPARE(text(e, "ConyOn_posvalue1"), QStringLiteral("5.00"));
        QCOMPARE(text(e, "ConyOn_posvalue3"), QStringLiteral("7.00"));
        QCOMPARE(sim->count(0x2A12), 0); // the point's own frame needs no conversion
        frame->setCurrentIndex(3);
        QVERIFY(sim->waitFor(0x2A12, 1, 5000));
        const Json::Value asked = sim->requests(0x2A12).first().json;
        QCOMPARE(QString::fromStdString(asked["name"].asString()), QStringLiteral("P005"));
        QCOMPARE(asked["robot"].asInt(), 1);
        QCOMPARE(asked["targetCoord"].asInt(), 3);
        QCOMPARE(int(asked["pos"].size()), 14);
        QCOMPARE(asked["pos"][0].asInt(), 1);
        QCOMPARE(asked["pos"][7].asDouble(), 5.0);
        QVERIFY(waitUntil([&] { return text(e, "ConyOn_posvalue1") == QStringLiteral("5.0000"); }));
        QCOMPARE(text(e, "ConyOn_posvalue7"), QStringLiteral("11.0000"));
        // The answer for a point no longer chosen changes nothing.
        points->setCurrentIndex(points->findText(QStringLiteral("P001")));
        QCOMPARE(text(e, "ConyOn_posvalue1"), QStringLiteral("1.00"));
        Json::Value late(Json::objectValue);
        late["robot"] = 1;
        late["name"] = "P005";
        Json::Value pos(Json::arrayValue);
        for (int i = 0; i < 14; ++i)
            pos.append(99.0);
        late["pos"] = pos;
        late["posDeg"] = pos;
        sim->send(0x2A13, late);
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        QCOMPARE(text(e, "ConyOn_posvalue1"), QStringLiteral("1.00"));
    }

    // A global point is asked for when chosen and used once the controller
    // has sent it for the current robot; before that OK names it undefined.
    void conveyorUsesAGlobalPointOnceReceived_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("robot");
        QTest::newRow("single robot") << 0 << 1;
        QTest::newRow("multi-robot mode") << 1 << 2;
    }
    void conveyorUsesAGlobalPointOnceReceived()
    {
        QFETCH(int, mode);
        QFETCH(int, robot);
        App::isDeg = false;
        storeGlobalPoint(robot, "GP003", 10);
        storeGlobalPoint(3 - robot, "GP003", 500);
        setCurrentRobot(mode, robot);
        InstructionEditor *e = open(CONVEYOR_ON);
        auto *kind = w<QComboBox>(e, "m_pLabelCONYPname");
        auto *global = w<QComboBox>(e, "ConyOn_Gname");
        kind->setCurrentIndex(1);
        global->setCurrentIndex(global->findText(QStringLiteral("GP003")));
        QVERIFY(!e->confirm()); // not received yet
        QVERIFY(toastTexts().join(' ').contains(QString::fromUtf8("GP003未定义！")));
        QVERIFY(sim->waitFor(0x5605, 2, 5000));
        const Json::Value asked = sim->requests(0x5605).last().json;
        QCOMPARE(QString::fromStdString(asked["posName"].asString()), QStringLiteral("GP003"));
        QCOMPARE(asked["robot"].asInt(), robot);
        QVERIFY(waitUntil([&] { return text(e, "ConyOn_posvalue1") == QStringLiteral("10.0000"); }));
        QCOMPARE(text(e, "ConyOn_posvalue6"), QStringLiteral("60.0000"));
        QCOMPARE(w<QComboBox>(e, "ConyToolCoord")->currentIndex(), 2);
        QCOMPARE(w<QComboBox>(e, "ConyUserCoord")->currentIndex(), 3);
        QVERIFY(e->confirm());
        Command *line = doc()->program()->commandAt(1);
        QVERIFY(line);
        QVERIFY(QString::fromStdString(line->toJobText()).startsWith(QStringLiteral("CONVEYOR_ON GP003")));
    }

    void spotweldFilesArriveFromTheController()
    {
        setSimulatorWeldNotes(*sim, {QStringLiteral("base"), QString(), QStringLiteral("thin")});
        std::unique_ptr<Command> line(createCommandOfType(SPOTWELD));
        Json::Value j = line->toJson();
        j["arcParameterId"] = 2;
        j["feedtime"] = 1.5;
        line.reset(createCommandFromJson(j, nullptr));
        InstructionEditor *e = open(SPOTWELD, line.get());
        auto *files = w<QComboBox>(e, "m_pQComboxSPOTWELDId");
        QVERIFY(sim->waitFor(0x4024, 1, 5000));
        QVERIFY(waitUntil([&] { return files->count() == 3; }));
        QCOMPARE(files->currentText(), QStringLiteral("2"));
        sendSimulatorWeldNotes(*sim);
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        QCOMPARE(files->count(), 3);
        QCOMPARE(files->currentIndex(), 1);
    }

    void dragNamesArriveFromTheController()
    {
        setSimulatorDragTrajectories(*sim, {QStringLiteral("Track1"), QStringLiteral("bad#name"),
                                            QStringLiteral("Track2")});
        std::unique_ptr<Command> line(createCommandOfType(DRAG_TRAJECTORY));
        Json::Value j = line->toJson();
        j["trackName"] = "##Track2$$";
        j["trackSpeed"] = 20;
        line.reset(createCommandFromJson(j, nullptr));
        InstructionEditor *e = open(DRAG_TRAJECTORY, line.get());
        auto *names = w<QComboBox>(e, "trackName");
        QVERIFY(sim->waitFor(0x7501, 1, 5000));
        QVERIFY(waitUntil([&] { return names->count() == 2; }));
        QCOMPARE(names->currentText(), QStringLiteral("Track2"));
        sendSimulatorDragTrajectories(*sim);
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        QCOMPARE(names->currentText(), QStringLiteral("Track2"));
    }
};

QTEST_MAIN(TestPalletCapture)
#include "tst_palletcapture.moc"
