// Starting a job from the program page over the real link against the
// simulator: the start key's run-state query (0x9102), the controller's
// reply in each of its forms (0x9103), the question it leads to, and exactly
// one start request (0x2501) with the line and the continue flag the answer
// gives. Also the pane buttons of the multi-robot view and the running line.
#include "commandinsert.h"
#include "editorscreens.h"
#include "linetracker.h"
#include "runcontrol.h"
#include "runstartflow.h"

#include "app/waitingwnd.h"
#include "app/windowsmanager.h"
#include "components/ConfigFile/app.h"
#include "controllersimulator.h"
#include "foundation/currentrobot.h"
#include "foundation/openjobregistry.h"
#include "foundation/snackbarmessage.h"
#include "link/jsonpayload.h"
#include "openprogramvariables.h"
#include "program/jobnames.h"
#include "program/commands.h"
#include "program/jobdocument.h"
#include "robot/robot.h"
#include "simjobs.h"
#include "testsupport.h"

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QComboBox>
#include <QListWidget>
#include <QtTest>

namespace {

using TestSupport::waitUntil;

// A widget of the program page's form by its object name; a miss fails loudly.
template <class T> T *formWidget(const char *name)
{
    T *w = CommandInsert::getInstance()->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

QPushButton *questionButton(const char *dialog, const char *button)
{
    auto *d = CommandInsert::getInstance()->findChild<QDialog *>(QLatin1String(dialog));
    return d ? d->findChild<QPushButton *>(QLatin1String(button)) : nullptr;
}

bool dialogShown(const char *dialog)
{
    auto *d = CommandInsert::getInstance()->findChild<QDialog *>(QLatin1String(dialog));
    return d && d->isVisible();
}

QStringList toastTexts()
{
    QStringList out;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        out << m->text;
    return out;
}

} // namespace

class TestRunStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void startFlow_data();
    void startFlow();
    void duplicateReplyStartsOnce();
    void stepRunsTheMarkedLineOrAsks();
    void runningLineFollowsTheController();
    void cycleCountShownByMode();
    void paneButtonsNameTheirRobot();
    void missingPaneJobHasItsOwnMessage();
    void multiRobotVariablesComeFromThePane();

private:
    void probe();
    void setMode(int mode);
    void setProgramState(int status);
    int starts() const { return sim->count(0x2501); }

    ControllerSimulator *sim = nullptr;
    CommandInsert *editor = nullptr;
    TestSupport::StandInMainWindow *mainWindow = nullptr;
};

void TestRunStart::initTestCase()
{
    TestSupport::resetScratchRoot();
    sim = new ControllerSimulator;
    QVERIFY(sim->listen(0, 0));
    qputenv("VELMO_CONTROLLER_IP", "127.0.0.1");
    qputenv("VELMO_LINK_PORT", QByteArray::number(sim->linkPort()));
    qputenv("VELMO_FILE_PORT", QByteArray::number(sim->filePort()));
    App::Simulation = false;
    Robot::getInstance()->setTeachboxFinishInit(true);
    mainWindow = new TestSupport::StandInMainWindow;
    mainWindow->show();
    registerEditorScreens();
    WindowsManager::getInstance()->attachScreens(mainWindow);
    editor = CommandInsert::getInstance();
    // The start window brings the link up; until then no job counts as open.
    QTRY_VERIFY_WITH_TIMEOUT(WaitingWnd::getInstance()->connected, 20000);
    QVERIFY(sim->waitForClient(20000));
    Robot::getInstance()->setTeachboxFinishInit(true);
}

void TestRunStart::cleanupTestCase()
{
    delete editor;
    delete mainWindow;
    delete sim;
}

// A round trip through the link that changes nothing here (the servo query
// answers with the servo state the simulator already reported), so every
// earlier request has reached the simulator and every earlier reply the page.
void TestRunStart::probe()
{
    const int probes = sim->count(0x2002);
    QVERIFY(Robot::getInstance()->sendCommand(0x2002, QByteArray("{\"robot\":1}\n")));
    QVERIFY(sim->waitFor(0x2002, probes + 1, 15000));
    QVERIFY(Robot::getInstance()->sendCommand(0x2002, QByteArray("{\"robot\":1}\n")));
    QVERIFY(sim->waitFor(0x2002, probes + 2, 15000));
}

void TestRunStart::setMode(int mode)
{
    sim->state().mode = mode;
    sim->pushMode();
    QVERIFY(waitUntil([mode] { return Robot::getInstance()->operationMode() == mode; }));
    editor->setModeState(mode);
}

// The robot's own program state (0x3D03), which a paused start follows.
void TestRunStart::setProgramState(int status)
{
    Json::Value v(Json::objectValue);
    v["robot"] = 1;
    v["status"] = status;
    sim->send(0x3D03, v);
    QVERIFY(waitUntil([status] { return Robot::getInstance()->programRunStatus() == status; }));
}

void TestRunStart::init()
{
    TestSupport::resetScratchRoot();
    TestSupport::clearToasts();
    App::ControllerNumber = QStringLiteral("SIM-0001");
    App::specialProcess = 0;
    App::isResetJob = false;
    App::backgroundTaskEditing = false;
    App::pendingOperation = 0;
    App::userLevel = 1;
    setCurrentRobot(0, 1);
    Robot::getInstance()->robotType = RobotType(1);
    sim->state().robot(1).servo = 3;
    sim->state().robot(1).runStatus = 0;
    sim->pushServoState(1);
    QVERIFY(waitUntil([] { return Robot::getInstance()->servoStatus() == 3; }));
    sim->state().jobContinueRun = 0;
    sim->state().jobRunStatus = 0;
    sim->state().reportRunLines = false;
    setProgramState(0);
    editor->setModifyState(0);
    probe();
    simJobStore(*sim).clear();
    editor->openCreatedJob(QStringLiteral("RUN1"));
    QVERIFY(sim->waitFor(0x3120, 1, 15000));
    JobDocument *doc = editor->jobDocument();
    for (int line = 1; line <= 4; ++line) {
        auto *t = new TimerCommand;
        t->duration = line;
        QVERIFY(doc->insertCommand(line, t));
    }
    editor->refreshJobTable();
    QCOMPARE(editor->jobTableRowCount(), 6);
    probe();
    sim->clearRequests();
}

void TestRunStart::startFlow_data()
{
    QTest::addColumn<int>("continueRun");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("continueFlag");
    QTest::newRow("no marker: at once") << 0 << 0 << 0 << "" << "" << 1 << 0;
    QTest::newRow("marker on line 1: at once") << 0 << 0 << 1 << "" << "" << 1 << 0;
    QTest::newRow("paused: at once from the marker") << 0 << 1 << 3 << "" << "" << 3 << 0;
    QTest::newRow("marker: from it") << 0 << 0 << 3 << "lineRunDialog" << "sureCurLineRun" << 3 << 0;
    QTest::newRow("marker: from the start") << 0 << 0 << 3 << "lineRunDialog" << "cancelCurLineRun" << 1 << 0;
    QTest::newRow("interrupted: continue") << 1 << 0 << 3 << "continueRunDialog" << "sureContRun" << 3 << 1;
    QTest::newRow("interrupted: restart") << 1 << 0 << 3 << "continueRunDialog" << "cancelContRun" << 1 << 0;
}

void TestRunStart::startFlow()
{
    QFETCH(int, continueRun);
    QFETCH(int, status);
    QFETCH(int, marked);
    QFETCH(QString, dialog);
    QFETCH(QString, answer);
    QFETCH(int, line);
    QFETCH(int, continueFlag);
    sim->state().jobContinueRun = continueRun;
    sim->state().jobRunStatus = status;
    setProgramState(status);
    editor->runControl()->markStartLine(marked);

    WindowsManager::getInstance()->wm_startProcess();
    QVERIFY(sim->waitFor(0x9102, 1, 15000));
    const Json::Value query = sim->requests(0x9102).first().json;
    QCOMPARE(query["jobfilename"].asString(), std::string("RUN1"));
    QCOMPARE(query["robot"].asInt(), 1);
    if (!dialog.isEmpty()) {
        QVERIFY(waitUntil([&] { return dialogShown(dialog.toLatin1().constData()); }));
        QCOMPARE(App::pendingOperation, 23);
        QCOMPARE(starts(), 0);
        QPushButton *b = questionButton(dialog.toLatin1().constData(), answer.toLatin1().constData());
        QVERIFY(b);
        b->click();
        QCOMPARE(App::pendingOperation, 0);
        QVERIFY(!dialogShown(dialog.toLatin1().constData()));
    }
    QVERIFY(sim->waitFor(0x2501, 1, 15000));
    probe();
    QCOMPARE(starts(), 1);
    const Json::Value start = sim->requests(0x2501).first().json;
    QCOMPARE(start["jobname"].asString(), std::string("RUN1"));
    QCOMPARE(start["line"].asInt(), line);
    QCOMPARE(start["continueRun"].asInt(), continueFlag);
    QCOMPARE(start["robot"].asInt(), 1);
}

// One query, two replies: the second one (while the question is open, and
// again after the answer) never leads to a second start.
void TestRunStart::duplicateReplyStartsOnce()
{
    sim->state().jobContinueRun = 0;
    editor->runControl()->markStartLine(3);
    Json::Value reply(Json::objectValue);
    reply["robot"] = 1;
    reply["continueRun"] = 0;
    reply["status"] = 0;
    sim->scriptReply(0x9102, 0x9103, reply);
    sim->sendLater(30, 0x9103, reply);
    WindowsManager::getInstance()->wm_startProcess();
    QVERIFY(waitUntil([] { return dialogShown("lineRunDialog"); }));
    probe();
    questionButton("lineRunDialog", "sureCurLineRun")->click();
    QVERIFY(sim->waitFor(0x2501, 1, 15000));
    // a late copy of the reply after the start
    sim->send(0x9103, reply);
    probe();
    probe();
    QCOMPARE(starts(), 1);
    QVERIFY(!dialogShown("lineRunDialog"));
}

// The step key: from the marked line at once (0x9104 then the run request),
// from another line only after the jump question.
void TestRunStart::stepRunsTheMarkedLineOrAsks()
{
    editor->runControl()->markStartLine(0);
    editor->selectProgramLine(1);
    editor->stepProcessRespond();
    QVERIFY(sim->waitFor(0x2501, 1, 15000));
    QCOMPARE(sim->count(0x9104), 1);
    QCOMPARE(sim->requests(0x9104).first().json["num"].asInt(), 1);
    QCOMPARE(editor->markedStartLine(), 1);
    QCOMPARE(formWidget<QTableWidget>("m_pJobCmdTableWidget")->item(1, 0)->text(), QStringLiteral(">"));

    editor->selectProgramLine(3);
    editor->stepProcessRespond();
    probe();
    QCOMPARE(sim->count(0x2501), 1); // asked first, nothing sent
    editor->runControl()->continueStep();
    QVERIFY(sim->waitFor(0x2501, 2, 15000));
    QCOMPARE(sim->requests(0x9104).last().json["num"].asInt(), 3);
    QCOMPARE(sim->requests(0x2501).last().json["line"].asInt(), 3);
    QCOMPARE(formWidget<QTableWidget>("m_pJobCmdTableWidget")->item(1, 0)->text(), QString());
    QCOMPARE(formWidget<QTableWidget>("m_pJobCmdTableWidget")->item(3, 0)->text(), QStringLiteral(">"));
}

// Run mode: the controller's line reports move the table at the next tick;
// a job name that is not a job name, or a robot out of range, moves nothing.
void TestRunStart::runningLineFollowsTheController()
{
    setMode(2);
    QVERIFY(editor->runControl()->lineTracker()->liveTracking());
    editor->selectProgramLine(1);
    Json::Value v(Json::objectValue);
    v["robot"] = 1;
    v["jobname"] = "RUN1";
    v["num"] = 4;
    sim->send(0x3501, v);
    QTRY_COMPARE(formWidget<QTableWidget>("m_pJobCmdTableWidget")->currentRow(), 4);
    QCOMPARE(editor->markedStartLine(), 4);
    QCOMPARE(editor->runControl()->lineQuestionText(), QStringLiteral("是否从4行运行"));

    for (const char *job : {"../../etc/passwd", "RUN1"}) {
        Json::Value bad = v;
        bad["jobname"] = job;
        bad["num"] = 2;
        bad["robot"] = QByteArray(job) == "RUN1" ? 9 : 1;
        sim->send(0x3501, bad);
    }
    probe();
    QTest::qWait(300);
    QCOMPARE(formWidget<QTableWidget>("m_pJobCmdTableWidget")->currentRow(), 4);
    setMode(0);
}

void TestRunStart::cycleCountShownByMode()
{
    setMode(2);
    Json::Value v(Json::objectValue);
    v["robot"] = 1;
    v["count"] = 3;
    v["index"] = 0;
    sim->send(0x5013, v);
    QTRY_COMPARE(formWidget<QLabel>("m_pLabelCycleIndex")->text(), QStringLiteral("3/∞"));
    RunControl *rc = editor->runControl();
    QVERIFY(rc->cycleButton(0, 1)->isEnabled());
    QVERIFY(!rc->cycleButton(0, 2)->isEnabled());
    rc->cycleButton(0, 1)->click();
    QVERIFY(sim->waitFor(0x5011, 1, 15000));
    QCOMPARE(sim->requests(0x5011).first().json["index"].asInt(), 1);
    // the simulator reports the new count; the next tick shows it
    QTRY_COMPARE(formWidget<QLabel>("m_pLabelCycleIndex")->text(), QStringLiteral("0/1"));
    QVERIFY(!rc->cycleButton(0, 1)->isEnabled());
    QVERIFY(rc->cycleButton(0, 2)->isEnabled());
    setMode(0);
}

// The panes' servo and clear-error requests name the pane's robot; a stop
// always goes out; on-screen presses obey the pendant keys' mode checks.
void TestRunStart::paneButtonsNameTheirRobot()
{
    setCurrentRobot(1, 1); // multi-robot view, robot 1 shown
    sim->state().robotCount = 2;
    sim->state().multiRobot = true;
    sim->state().robot(2).servo = 2;
    sim->pushServoState(2);
    QVERIFY(waitUntil([] { return Robot::getInstance()->servoStatusR2() == 2; }));
    formWidget<QPushButton>("m_ErrorR2")->click();
    QVERIFY(sim->waitFor(0x3201, 1, 15000));
    QCOMPARE(sim->requests(0x3201).first().json["robot"].asInt(), 2);

    sim->state().robot(2).servo = 0;
    sim->pushServoState(2);
    QVERIFY(waitUntil([] { return Robot::getInstance()->servoStatusR2() == 0; }));
    QTRY_COMPARE(formWidget<QPushButton>("m_MotR2")->text(), QStringLiteral("伺服准备"));
    formWidget<QPushButton>("m_MotR2")->click();
    QVERIFY(sim->waitFor(0x2001, 1, 15000));
    QCOMPARE(sim->requests(0x2001).first().json["robot"].asInt(), 2);
    QCOMPARE(sim->requests(0x2001).first().json["status"].asInt(), 1);

    // a pane's start button: refused for a stopped servo, and outside run mode
    formWidget<QPushButton>("m_StartR2")->click();
    probe();
    QCOMPARE(sim->count(0x9102), 0);

    formWidget<QPushButton>("m_StopR2")->click();
    QVERIFY(sim->waitFor(0x2401, 1, 15000));
    QCOMPARE(sim->requests(0x2401).first().json["robot"].asInt(), 2);
    QCOMPARE(sim->requests(0x2401).first().json["type"].asInt(), 1);
    sim->state().multiRobot = false;
    setCurrentRobot(0, 1);
}

void TestRunStart::missingPaneJobHasItsOwnMessage()
{
    QVERIFY(!editor->runControl()->openPaneJob(3, QStringLiteral("NOSUCH"), 1));
    QVERIFY(toastTexts().join(QLatin1Char('|')).contains(QStringLiteral("NOSUCH")));
    QVERIFY(!toastTexts().join(QLatin1Char('|')).contains(QStringLiteral("小于两行")));
    QVERIFY(editor->multiRobotJobName(3).isEmpty());
    probe();
    QCOMPARE(sim->count(0x3114), 0);
}

// In multi-robot mode the variables a page reads are those of the program the
// multi-robot view holds open for the robot shown; otherwise there are none.
void TestRunStart::multiRobotVariablesComeFromThePane()
{
    const QString folder = robotJobFolder(2);
    QVERIFY(QDir().mkpath(folder));
    QFile f(folder + QStringLiteral("/VARS.JBR"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("//DIR\n//JOB\n//NAME VARS\n//POS\n///NPOS 0,0,0,0,0,0\n///POSTYPE PULSE\n///PULSE\n"
            "INTV I004 = 7 \nFLOATV D002 = 1.5000 \nBOOLV B003 = 1 \n"
            "//INSTRUCTION\n///DATE 2026.01.01 10:00:00\nROBOTTYPE = [R_GENERAL_6S]\n"
            "DOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\nNOP\nEND\n");
    f.close();
    QVERIFY(editor->runControl()->openPaneJob(2, QStringLiteral("VARS"), 1));
    QVERIFY(editor->multiRobotIntVariableValues().isEmpty()); // a single robot is selected
    setCurrentRobot(1, 2);
    QCOMPARE(editor->multiRobotIntVariableValues(), (QMap<QString, int>{{QStringLiteral("I004"), 7}}));
    QCOMPARE(editor->multiRobotFloatVariableValues(), (QMap<QString, double>{{QStringLiteral("D002"), 1.5}}));
    QCOMPARE(editor->multiRobotBoolVariableValues(), (QMap<QString, bool>{{QStringLiteral("B003"), true}}));
    const OpenProgramVariables shown = openProgramVariables();
    QCOMPARE(shown.ints.value(QStringLiteral("I004")), 7);
    setCurrentRobot(1, 3); // a robot without a program there
    QVERIFY(editor->multiRobotIntVariableValues().isEmpty());
    setCurrentRobot(0, 1);
}

QTEST_MAIN(TestRunStart)
#include "tst_runstart.moc"
