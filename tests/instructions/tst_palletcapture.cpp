// The editors of instructions/misc that talk to the controller, against
// the simulator over the real link with the program editor and a real job:
// REFP's position capture (only the current robot's Cartesian reply with
// all its fields counts; a new point is made from it, angles stored in
// radians), setting a point to the current position, and the lists that
// SPOTWELD and DRAG_TRAJECTORY fill from the controller's answers.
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
#include "robot.h"
#include "snackbarmessage.h"
#include "testsupport.h"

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
// radians, posDeg in degrees), B = C = 0.
Json::Value position(int robot, int coord, bool withConfiguration = true)
{
    Json::Value v(Json::objectValue);
    v["robot"] = robot;
    v["coord"] = coord;
    if (withConfiguration)
        v["configuration"] = 0;
    Json::Value pos(Json::arrayValue), deg(Json::arrayValue);
    const double values[7] = {100, 200, 300, M_PI / 2, 0, 0, 0};
    for (int i = 0; i < 7; ++i) {
        pos.append(values[i]);
        deg.append(i == 3 ? 90.0 : values[i]);
    }
    v["pos"] = pos;
    v["posDeg"] = deg;
    return v;
}

} // namespace

class TestPalletCapture : public QObject
{
    Q_OBJECT

    ControllerSimulator *sim = nullptr;
    CommandInsert *editor = nullptr;
    TestSupport::StandInMainWindow *window = nullptr;

    JobDocument *doc() const { return editor->jobDocument(); }

    InstructionEditor *open(int type, const Command *existing = nullptr)
    {
        EditorRequest request;
        request.typeCode = type;
        request.existing = existing;
        request.sink = editor;
        request.parent = window;
        request.afterRow = 0;
        return qobject_cast<InstructionEditor *>(EditorCatalogue::instance().open(request));
    }
    template <class T> T *w(InstructionEditor *e, const char *name) { return e->findChild<T *>(QString::fromLatin1(name)); }

    void addJobPoint(const char *name, double first)
    {
        auto *p = new JobPosition;
        p->setName(name);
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

private slots:
    void initTestCase()
    {
        TestSupport::resetScratchRoot();
        sim = new ControllerSimulator;
        QVERIFY(sim->listen(0, 0));
        QVERIFY(TestSupport::connectRobotToSimulator(sim));
        window = new TestSupport::StandInMainWindow;
        window->show();
        editor = CommandInsert::getInstance();
        registerInstructionEditors();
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
    void cleanupTestCase()
    {
        delete window;
        delete sim;
    }

    // Only the current robot's Cartesian answer with all ten fields is a
    // position; without one a new point cannot be made.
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
    // as it is; after one it takes X .. C, the rest of the point stays.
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
        JobPosition *p = doc()->findPosition("P005");
        QCOMPARE(p->data[7], 100.0);
        QVERIFY(std::abs(p->data[10] - M_PI / 2) < 1e-6);
        QCOMPARE(p->data[13], 11.0);
        QCOMPARE(w<QLabel>(e, "m_pLabelP1X")->text(), QStringLiteral("100.00"));
    }

    // The weld files arrive after the page asked; a modified line's file
    // is chosen then; a second answer sent unasked changes nothing.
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
