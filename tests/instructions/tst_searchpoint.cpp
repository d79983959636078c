// The search-point panel of SEARCH_DYNAMIC against the controller simulator
// over the real link, with the program editor as the sink and a real job:
// a new search point is taught from one fresh reply of the current robot
// (values and frame alike) and named after the highest local point; no
// reply, another robot's reply, a frame that changed after the tick, or a
// reply without seven values leaves no point, and nothing is inserted.
#include "commandinsert.h"
#include "editorcatalogue.h"
#include "instructioneditor.h"
#include "instructioneditors.h"
#include "tracking/searchpointpanel.h"

#include "app.h"
#include "command.h"
#include "commands.h"
#include "controllersimulator.h"
#include "currentrobot.h"
#include "helpers.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "linksettle.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

using TestSupport::waitUntil;

QStringList toastTexts()
{
    QStringList t;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        t << m->text;
    return t;
}

Json::Value position(int robot, int coord, int count, double first)
{
    Json::Value v(Json::objectValue);
    v["robot"] = robot;
    v["coord"] = coord;
    v["configuration"] = 0;
    Json::Value pos(Json::arrayValue);
    for (int i = 0; i < count; ++i)
        pos.append(first + i);
    v["pos"] = pos;
    v["posDeg"] = pos;
    return v;
}

} // namespace

class TestSearchPoint : public QObject
{
    Q_OBJECT

    ControllerSimulator *sim = nullptr;
    CommandInsert *editor = nullptr;
    TestSupport::StandInMainWindow *window = nullptr;

    JobDocument *doc() const { return editor->jobDocument(); }

    InstructionEditor *openDynamic()
    {
        EditorRequest request;
        request.typeCode = SEARCH_DYNAMIC;
        request.sink = editor;
        request.parent = window;
        request.afterRow = 0;
        return qobject_cast<InstructionEditor *>(EditorCatalogue::instance().open(request));
    }

    void addJobPoint(const char *name)
    {
        auto *p = new JobPosition;
        p->setName(name);
        QVERIFY(doc()->addPosition(name, p));
    }

    int dynamicLines() const
    {
        int n = 0;
        for (int i = 0; i < doc()->commandCount(); ++i)
            if (doc()->commandAt(i)->type == SEARCH_DYNAMIC)
                ++n;
        return n;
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
        App::isDeg = false;
        App::decareMaxVel = 1000;
        setCurrentRobot(0, 1);
        Robot::getInstance()->robotType = R_GENERAL_6S;
        Robot::getInstance()->m_coordinationMode = 0;
        editor->setModifyState(0);
        installDefaultHandlers(*sim);
        for (int i = 0; i < 7; ++i) {
            sim->state().robot(1).joints[i] = 40 + i;
            sim->state().robot(2).joints[i] = 80 + i;
        }
        editor->openCreatedJob(QStringLiteral("SEARCH1"));
        QVERIFY(sim->waitFor(0x3120, 1, 15000));
        editor->selectProgramLine(0);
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

    // A good reply of the current robot, multi-robot mode, degrees shown:
    // the new point follows P001/P005 as P006, angles stored in radians.
    void goodReplyTeachesTheNextPoint()
    {
        addJobPoint("P001");
        addJobPoint("P005");
        setCurrentRobot(1, 2); // multi-robot mode, working on robot 2
        App::isDeg = true;
        Robot::getInstance()->m_coordinationMode = 1;
        for (int i = 0; i < 7; ++i)
            sim->state().robot(2).cartesian[i] = 10 * (i + 1);
        InstructionEditor *e = openDynamic();
        QVERIFY(e);
        QVERIFY(waitUntil([&] { return SearchPointPanel::of(e)->hasPosition(); }));
        QCOMPARE(e->findChild<QLabel *>("Dynamic_Curposvalue4")->text(), QStringLiteral("40.00"));
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        JobPosition *p = doc()->findPosition("P006");
        QVERIFY(p);
        QCOMPARE(p->data[0], 1.0);
        QCOMPARE(p->data[7], 10.0);
        QCOMPARE(p->data[9], 30.0);
        QVERIFY(qAbs(p->data[10] - degToRad(40)) < 1e-9);
        QVERIFY(qAbs(p->data[12] - degToRad(60)) < 1e-9);
        QCOMPARE(dynamicLines(), 1);
        QVERIFY(QString::fromStdString(doc()->commandAt(1)->toJobText()).startsWith("SEARCH_DYNAMIC P006 ID = 1"));
    }

    // Replies that must not teach: none, another robot's, a frame other
    // than the one asked at the tick, nine or eleven values.
    void unusableRepliesTeachNothing_data()
    {
        QTest::addColumn<int>("robot");
        QTest::addColumn<int>("coord");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("send");
        QTest::newRow("no reply") << 1 << 0 << 7 << false;
        QTest::newRow("another robot") << 2 << 0 << 7 << true;
        QTest::newRow("frame changed after the tick") << 1 << 2 << 7 << true;
        QTest::newRow("nine values") << 1 << 0 << 9 << true;
        QTest::newRow("six values") << 1 << 0 << 6 << true;
    }
    void unusableRepliesTeachNothing()
    {
        QFETCH(int, robot);
        QFETCH(int, coord);
        QFETCH(int, count);
        QFETCH(bool, send);
        sim->removeHandler(0x2F07);
        InstructionEditor *e = openDynamic();
        QVERIFY(sim->waitFor(0x2F07, 1, 5000));
        if (send)
            sim->send(0x2F08, position(robot, coord, count, 5));
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        QVERIFY(!SearchPointPanel::of(e)->hasPosition());
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().contains(QString::fromUtf8("获取当前位置坐标失败，请重试！")));
        QVERIFY(!doc()->findPosition("P001"));
        QCOMPARE(dynamicLines(), 0);
        QVERIFY(e->isVisible());
    }

    // After P999 there is no new point: OK refuses without inserting.
    void noPointAfterP999()
    {
        addJobPoint("P999");
        InstructionEditor *e = openDynamic();
        QVERIFY(waitUntil([&] { return SearchPointPanel::of(e)->hasPosition(); }));
        QVERIFY(!e->confirm());
        QCOMPARE(dynamicLines(), 0);
        QVERIFY(!doc()->findPosition("P1000"));
    }

    // LASER_CIRCLE naming an existing local point binds it as stored: the
    // frames chosen on the page do not rewrite it, nothing is sent for it.
    void laserCircleKeepsAnExistingPointsFrames()
    {
        addJobPoint("P002");
        JobPosition *p = doc()->findPosition("P002");
        p->data[3] = 3;
        p->data[4] = 4;
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        sim->clearRequests();
        EditorRequest request;
        request.typeCode = LASER_CIRCLE;
        request.sink = editor;
        request.parent = window;
        request.afterRow = 0;
        auto *e = qobject_cast<InstructionEditor *>(EditorCatalogue::instance().open(request));
        QVERIFY(e);
        auto *names = e->findChild<QComboBox *>("m_Pname_circle");
        names->setCurrentIndex(names->findText("P002"));
        e->findChild<QComboBox *>("m_toolCoord")->setCurrentIndex(7);
        e->findChild<QComboBox *>("m_userCoord")->setCurrentIndex(8);
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(p->data[3], 3.0);
        QCOMPARE(p->data[4], 4.0);
        QVERIFY(sim->waitFor(0x3120, 1, 5000)); // the job was saved
        QCOMPARE(sim->count(0x3125), 0);
        QVERIFY(QString::fromStdString(doc()->commandAt(1)->toJobText()).startsWith("LASER_CIRCLE P002 R = 10"));
    }

    // The poll runs only while the page is shown.
    void pollStopsWhenThePageCloses()
    {
        InstructionEditor *e = openDynamic();
        QVERIFY(sim->waitFor(0x2F07, 2, 5000));
        e->cancel();
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        const int polls = sim->count(0x2F07);
        QTest::qWait(1000); // closed: no tick may go out over a period
        QCOMPARE(sim->count(0x2F07), polls);
    }
};

QTEST_MAIN(TestSearchPoint)
#include "tst_searchpoint.moc"
