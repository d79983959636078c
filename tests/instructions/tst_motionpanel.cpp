// The motion page's live point panel against the controller simulator over
// the real link, with the program editor as the sink and a real job:
// teaching a job point (0x3125 then 0x3120) and a global point (0x5604 then
// its 0x5605 read-back), a new point made from the polled position, replies
// for another robot, another point or from before the page was shown, the
// shared confirmation reaching only the shown page, and the simulator's
// move-to-point that runs only while the enabling switch is held.
#include "commandinsert.h"
#include "editorcatalogue.h"
#include "instructioneditor.h"
#include "instructioneditors.h"
#include "motion/motionpointpanel.h"

#include "app.h"
#include "app/promptwidget.h"
#include "command.h"
#include "commands.h"
#include "controllersimulator.h"
#include "currentrobot.h"
#include "jobdocument.h"
#include "jobprogram.h"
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

Json::Value position(int robot, double first)
{
    Json::Value v(Json::objectValue);
    v["robot"] = robot;
    v["coord"] = 0;
    v["configuration"] = 0;
    Json::Value pos(Json::arrayValue);
    for (int i = 0; i < 7; ++i)
        pos.append(first + i);
    v["pos"] = pos;
    v["posDeg"] = pos;
    return v;
}

} // namespace

class TestMotionPanel : public QObject
{
    Q_OBJECT

    ControllerSimulator *sim = nullptr;
    CommandInsert *editor = nullptr;
    TestSupport::StandInMainWindow *window = nullptr;

    JobDocument *doc() const { return editor->jobDocument(); }

    InstructionEditor *openMotion(int type, const Command *existing = nullptr)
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

    // Codes the pendant sent, in order, from the given ones.
    QList<quint16> sent(std::initializer_list<quint16> codes) const
    {
        QList<quint16> out;
        for (const ControllerSimulator::Request &r : sim->requests())
            for (quint16 c : codes)
                if (r.command == c)
                    out << c;
        return out;
    }

    void addJobPoint(const char *name, double first)
    {
        auto *p = new JobPosition;
        p->setName(name);
        for (int i = 0; i < 7; ++i)
            p->data[7 + i] = first + i;
        QVERIFY(doc()->addPosition(name, p));
        QVERIFY(sim->waitFor(0x3124, sim->count(0x3124) + 0, 5000));
    }

private slots:
    void initTestCase()
    {
        TestSupport::resetScratchRoot();
        sim = new ControllerSimulator;
        QVERIFY(sim->listen(0, 0));
        qputenv("VELMO_CONTROLLER_IP", "127.0.0.1");
        qputenv("VELMO_LINK_PORT", QByteArray::number(sim->linkPort()));
        qputenv("VELMO_FILE_PORT", QByteArray::number(sim->filePort()));
        App::Simulation = false;
        Robot::getInstance()->startLink();
        QVERIFY(sim->waitForClient(20000));
        QVERIFY(waitUntil([] { return Robot::getInstance()->sendCommand(0x9105, QByteArray("{\"robot\":1}\n")); }));
        window = new TestSupport::StandInMainWindow;
        window->show();
        editor = CommandInsert::getInstance();
        registerInstructionEditors();
        preloadMotionPage(window);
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
        editor->setModifyState(0);
        installDefaultHandlers(*sim);
        for (int i = 0; i < 7; ++i)
            sim->state().robot(1).joints[i] = 40 + i;
        editor->openCreatedJob(QStringLiteral("MOTION1"));
        QVERIFY(sim->waitFor(0x3120, 1, 15000));
        editor->selectProgramLine(0);
        sim->clearRequests();
    }
    void cleanup()
    {
        if (InstructionEditor *e = InstructionEditor::persistentPage(QStringLiteral("PointToPointCommand")))
            e->hide();
    }
    void cleanupTestCase()
    {
        delete window;
        delete sim;
    }

    // The page exists from start-up, hidden, and polls only while shown.
    void pagePollsOnlyWhileShown()
    {
        InstructionEditor *page = InstructionEditor::persistentPage(QStringLiteral("PointToPointCommand"));
        QVERIFY(page);
        InstructionEditor *e = openMotion(MOVJ);
        QCOMPARE(e, page);
        QVERIFY(sim->waitFor(0x2F07, 2, 5000));
        QVERIFY(waitUntil([&] { return w<QLabel>(e, "label_C0")->text() == QStringLiteral("40.00"); }));
        e->cancel();
        QVERIFY(!e->isVisible());
        const int polls = sim->count(0x2F07);
        QTest::qWait(1000); // hidden: no tick may go out
        QCOMPARE(sim->count(0x2F07), polls);
    }

    // A job point: the job sends the point (0x3125), then saves (0x3120).
    void teachingAJobPoint()
    {
        addJobPoint("P003", 1);
        InstructionEditor *e = openMotion(MOVJ);
        auto *names = w<QComboBox>(e, "m_Pname");
        names->setCurrentIndex(names->findText("P003"));
        QCOMPARE(w<QLabel>(e, "label_posname")->text(), QStringLiteral("P003"));
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        sim->clearRequests();
        emit PromptWidget::getInstance()->sureModifyPos();
        QVERIFY(sim->waitFor(0x3120, 1, 5000));
        QCOMPARE(sent({0x3125, 0x3120}), (QList<quint16>{0x3125, 0x3120}));
        JobPosition *p = doc()->findPosition("P003");
        QVERIFY(p);
        QCOMPARE(p->data[7], 40.0);
        QCOMPARE(p->data[13], 46.0);
        QCOMPARE(sim->count(0x2A12), 0); // teaching converts nothing
        QVERIFY(toastTexts().join(" ").contains(QString::fromUtf8("P003 修改成功!")));
    }

    // A global point: written (0x5604), confirmed by its read-back (0x5605).
    void teachingAGlobalPoint()
    {
        InstructionEditor *e = openMotion(MOVL);
        w<QComboBox>(e, "m_pLabelPnameHead")->setCurrentIndex(1);
        auto *names = w<QComboBox>(e, "m_Gname");
        names->setCurrentIndex(names->findText("GP003"));
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->globalPointKnown("GP003"); }));
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        sim->clearRequests();
        emit PromptWidget::getInstance()->sureModifyPos();
        QVERIFY(waitUntil([] { return toastTexts().join(" ").contains(QString::fromUtf8("GP003 修改成功!")); }));
        QCOMPARE(sent({0x5604, 0x5605}), (QList<quint16>{0x5604, 0x5605}));
        // The OK now names the global point.
        QVERIFY(e->confirm());
        auto *m = dynamic_cast<MoveCommand *>(doc()->commandAt(1));
        QVERIFY(m);
        QCOMPARE(QString::fromStdString(m->positionId), QStringLiteral("GP003"));
    }

    // A global point whose values were never read is refused.
    void unreadGlobalPointIsRefused()
    {
        sim->dropNext(0x5605, 5);
        InstructionEditor *e = openMotion(MOVL);
        w<QComboBox>(e, "m_pLabelPnameHead")->setCurrentIndex(1);
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().join(" ").contains(QString::fromUtf8("GP001未定义！")));
        QCOMPARE(doc()->commandCount(), 2);
    }

    // A new point is made from the current robot's polled position.
    void newPointTakesThePolledPosition()
    {
        InstructionEditor *e = openMotion(MOVJ);
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        JobPosition *p = doc()->findPosition("P001");
        QVERIFY(p);
        QCOMPARE(p->data[7], 40.0);
        QCOMPARE(p->data[12], 45.0);
        QVERIFY(!e->isVisible());
    }

    // Replies for another robot, from before the page was shown, or for
    // another point change neither the display nor a taught point.
    void foreignAndStaleRepliesAreDropped()
    {
        addJobPoint("P004", 1);
        sim->removeHandler(0x2F07);
        sim->removeHandler(0x5605);
        InstructionEditor *e = openMotion(MOVJ);
        e->hide();
        sim->send(0x2F08, position(1, 70)); // arrives while hidden
        QTest::qWait(200);
        e->show();
        auto *names = w<QComboBox>(e, "m_Pname");
        names->setCurrentIndex(names->findText("P004"));
        sim->send(0x2F08, position(2, 90)); // another robot
        QVERIFY(sim->waitFor(0x2F07, 2, 5000));
        QTest::qWait(200);
        QVERIFY(!MotionPointPanel::of(e)->hasCurrentPosition());
        QCOMPARE(w<QLabel>(e, "label_C0")->text(), QStringLiteral("nan"));
        sim->clearRequests();
        emit PromptWidget::getInstance()->sureModifyPos();
        QTest::qWait(200);
        QCOMPARE(sim->count(0x3125), 0);
        QCOMPARE(doc()->findPosition("P004")->data[7], 1.0);
        // A global point reply for another point than the one shown.
        w<QComboBox>(e, "m_pLabelPnameHead")->setCurrentIndex(1);
        Json::Value gp(Json::objectValue);
        gp["robot"] = 1;
        gp["posName"] = "GP002";
        Json::Value values(Json::arrayValue);
        for (int i = 0; i < 14; ++i)
            values.append(i < 7 ? 0.0 : 5.0);
        gp["posValue"] = values;
        gp["posValueDeg"] = values;
        sim->send(0x5606, gp);
        QTest::qWait(200);
        QVERIFY(!MotionPointPanel::of(e)->globalPointKnown("GP001"));
        QVERIFY(!MotionPointPanel::of(e)->globalPointKnown("GP002"));
        // The current robot's record, while shown, counts.
        sim->send(0x2F08, position(1, 60));
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        QCOMPARE(w<QLabel>(e, "label_C0")->text(), QStringLiteral("60.00"));
        QCOMPARE(sim->count(0x2A12), 0);
    }

    // Only the shown page acts on the shared confirmation.
    void hiddenPageIgnoresTheConfirmation()
    {
        addJobPoint("P005", 1);
        InstructionEditor *e = openMotion(MOVJ);
        auto *names = w<QComboBox>(e, "m_Pname");
        names->setCurrentIndex(names->findText("P005"));
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        e->cancel();
        sim->clearRequests();
        emit PromptWidget::getInstance()->sureModifyPos();
        QTest::qWait(300);
        QCOMPARE(sim->count(0x3125), 0);
        QCOMPARE(doc()->findPosition("P005")->data[7], 1.0);
    }

    // Only the operator's choice of a frame asks for a conversion; the
    // answer for the point shown fills the point column.
    void convertingTheShownPoint()
    {
        addJobPoint("P006", 1);
        Json::Value loaded = std::unique_ptr<Command>(createCommandOfType(MOVJ))->toJson();
        loaded["positionId"] = "P006";
        std::unique_ptr<Command> existing(createCommandFromJson(loaded, doc()->program()));
        InstructionEditor *e = openMotion(MOVJ, existing.get());
        QCOMPARE(w<QLabel>(e, "label_posname")->text(), QStringLiteral("P006"));
        QTest::qWait(100);
        QCOMPARE(sim->count(0x2A12), 0); // loading converts nothing
        auto *frame = w<QComboBox>(e, "pPointCombox");
        frame->setCurrentIndex(1);
        emit frame->activated(1);
        QVERIFY(sim->waitFor(0x2A12, 1, 5000));
        const Json::Value request = sim->requests(0x2A12).value(0).json;
        QCOMPARE(request["targetCoord"].asInt(), 1);
        QCOMPARE(QString::fromStdString(request["name"].asString()), QStringLiteral("P006"));
        QCOMPARE(request["pos"][7].asDouble(), 1.0);
        QVERIFY(waitUntil([&] { return w<QLineEdit>(e, "label_P0")->text() == QStringLiteral("1.0000"); }));
    }

    // Hand-typed values: a field that is no number is refused with its
    // message; typed values are written into the job point and saved.
    void handTypedValues()
    {
        addJobPoint("P008", 1);
        InstructionEditor *e = openMotion(MOVJ);
        auto *names = w<QComboBox>(e, "m_Pname");
        names->setCurrentIndex(names->findText("P008"));
        MotionPointPanel *panel = MotionPointPanel::of(e);
        panel->setHandEditing(true);
        QVERIFY(!w<QLineEdit>(e, "label_P0")->isReadOnly());
        for (int i = 0; i < 6; ++i)
            w<QLineEdit>(e, QString("label_P%1").arg(i).toLatin1().constData())->setText(QString::number(10 * (i + 1)));
        w<QLineEdit>(e, "label_P3")->clear();
        QVERIFY(!panel->applyTypedValues());
        QCOMPARE(toastTexts().value(0), QString::fromUtf8("P点第四个值不符合规范，请重新修改！"));
        QCOMPARE(doc()->findPosition("P008")->data[10], 4.0);
        w<QLineEdit>(e, "label_P3")->setText("40");
        sim->clearRequests();
        QVERIFY(panel->applyTypedValues());
        QVERIFY(sim->waitFor(0x3120, 1, 5000));
        QCOMPARE(sent({0x3125, 0x3120}), (QList<quint16>{0x3125, 0x3120}));
        QCOMPARE(doc()->findPosition("P008")->data[7], 10.0);
        QCOMPARE(doc()->findPosition("P008")->data[10], 40.0);
        panel->setHandEditing(false);
    }

    // The simulator moves to a point only while the enabling switch is held.
    void moveRunsOnlyWhileTheSwitchIsHeld()
    {
        SimState &s = sim->state();
        s.mode = 0;
        s.robot(1).servo = 3;
        s.deadman = 0;
        QVERIFY(Robot::getInstance()->sendCommand(0x3005, R"({"robot":1,"posName":"P001","jobName":"MOTION1","suffixname":".JBR"})"));
        QVERIFY(sim->waitFor(0x3005, 1, 5000));
        QVERIFY(s.movingTo.isEmpty());
        s.deadman = 1;
        QVERIFY(Robot::getInstance()->sendCommand(0x3005, R"({"robot":1,"posName":"P001","jobName":"MOTION1","suffixname":".JBR"})"));
        QVERIFY(sim->waitFor(0x3005, 2, 5000));
        QCOMPARE(s.movingTo, QStringLiteral("P001"));
        QVERIFY(Robot::getInstance()->sendCommand(0x2301, R"({"deadman":0})"));
        QVERIFY(sim->waitFor(0x2301, 1, 5000));
        QVERIFY(s.movingTo.isEmpty());
    }
};

QTEST_MAIN(TestMotionPanel)
#include "tst_motionpanel.moc"
