// Starting a job from the program page over the real link against the
// simulator: the start key's run-state query (0x9102), the controller's
// reply in each of its forms (0x9103), the question it leads to, and exactly
// one start request (0x2501) with the line and the continue flag the answer
// gives. Also the pane buttons of the multi-robot view and the running line.
#include "commandinsert.h"
#include "editorscreens.h"
#include "runlinetracker.h"
#include "runcontrol.h"
#include "runstartflow.h"

#include "app/promptwidget.h"
#include "app/screenlinks.h"
#include "app/waitingwnd.h"
#include "app/windowsmanager.h"
#include "components/ConfigFile/app.h"
#include "controllersimulator.h"
#include "foundation/currentrobot.h"
#include "foundation/openjobregistry.h"
#include "foundation/programstates.h"
#include "foundation/snackbarmessage.h"
#include "link/jsonpayload.h"
#include "openprogramvariables.h"
#include "program/jobnames.h"
#include "program/commands.h"
#include "program/jobdocument.h"
#include "program/jobnames.h"
#include "robot/robot.h"
#include "simjobs.h"
#include "simremote.h"
#include "testsupport.h"
#include "editorbench.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTimer>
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

using EditorBench::toastTexts;

// The process screens as far as the program editor reaches them.
class ProcessMenuStandIn : public QWidget, public ProcessMenuLink
{
public:
    QStringList calls;
    int palletUserCoordNum() const override { return 0; }
    void resetXmlProjectState() override {}
    void showXmlProjectListPage() override {}
    void showXmlRunPage() override {}
    void refreshXmlProjectList() override {}
    void openXmlProject(const QString &name) override { calls << QStringLiteral("open ") + name; }
    void showXmlProgramView() override { calls << QStringLiteral("view"); }
    void showRunCount(int robot, int run, int total) override
    {
        calls << QStringLiteral("count %1 %2/%3").arg(robot).arg(run).arg(total);
    }
};

class PressTendingStandIn : public QWidget, public PressTendingLink
{
public:
    QStringList calls;
    int programCount() const override { return 0; }
    void refreshProgramList() override {}
    void clearCurrentProgramName() override {}
    void setCurrentProgramName(const QString &name) override { calls << QStringLiteral("program ") + name; }
};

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
    void programListPagesThroughTheRobotsJobs();
    void selectProgramButtonLockedWhileTheProgramRuns();
    void paneJobRaisesTheFloatingPopups();
    void remotePagePollsWhileShown();
    void robotChooserOfTheRemotePage_data();
    void robotChooserOfTheRemotePage();
    void multiRobotJobsLoadQuietly();
    void processScreensFollowTheReportedJob();
    void multiRobotVariablesComeFromThePane();

private:
    void probe();
    void setMode(int mode);
    void setProgramState(int status);
    int starts() const { return sim->count(0x2501); }

    EditorBench::Bench bench;
    ControllerSimulator *&sim = bench.sim;
    CommandInsert *&editor = bench.editor;
};

void TestRunStart::initTestCase()
{
    bench.start(EditorBench::Bench::LinkStart::ThroughStartWindow, EditorBench::Bench::Probe::ServoQuery);
}

void TestRunStart::cleanupTestCase()
{
    bench.finish();
}

// A round trip through the link that changes nothing here (the servo query
// answers with the servo state the simulator already reported), so every
// earlier request has reached the simulator and every earlier reply the page.
void TestRunStart::probe()
{
    bench.probe();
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
    bench.resetState();
    sim->state().robot(1).servo = 3;
    sim->state().robot(1).runStatus = 0;
    sim->pushServoState(1);
    QVERIFY(waitUntil([] { return Robot::getInstance()->servoStatus() == 3; }));
    sim->state().jobContinueRun = 0;
    sim->state().jobRunStatus = 0;
    sim->state().reportRunLines = false;
    setProgramState(0);
    probe();
    simJobStore(*sim).clear();
    bench.createJob(QStringLiteral("RUN1"));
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
    // The jump question, answered with its "确定" as the operator taps it.
    PromptWidget *prompt = PromptWidget::getInstance();
    QVERIFY(prompt->isVisible());
    auto *ok = prompt->findChild<QPushButton *>(QStringLiteral("okButton"));
    QVERIFY(ok && ok->isVisible());
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(sim->waitFor(0x2501, 2, 15000));
    QCOMPARE(sim->requests(0x9104).last().json["num"].asInt(), 3);
    QCOMPARE(sim->requests(0x2501).last().json["line"].asInt(), 3);
    QCOMPARE(formWidget<QTableWidget>("m_pJobCmdTableWidget")->item(1, 0)->text(), QString());
    QCOMPARE(formWidget<QTableWidget>("m_pJobCmdTableWidget")->item(3, 0)->text(), QStringLiteral(">"));
    // Answered, the question is gone: there is no "确定" left to send the
    // step a second time.
    QVERIFY(!prompt->isVisible());
    QVERIFY(!ok->isVisible());
    probe();
    QCOMPARE(sim->count(0x9104), 2);
    QCOMPARE(sim->count(0x2501), 2);
}

// Run mode: the controller's line reports move the table at the next tick;
// a job name that is not a job name, or a robot out of range, moves nothing.
void TestRunStart::runningLineFollowsTheController()
{
    setMode(2);
    QVERIFY(editor->runLineTracker()->liveTracking());
    // lines are followed while the program runs
    setProgramState(2);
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

// A pane's program list: the robot's job files ten to a page, numbered
// through the list, dated, with the pane's robot and the note column; the
// page buttons follow the ends of the list.
void TestRunStart::programListPagesThroughTheRobotsJobs()
{
    const QString folder = robotJobFolder(2);
    QDir().mkpath(folder);
    const QDateTime newest = QDateTime::currentDateTime();
    for (int i = 1; i <= 23; ++i) {
        const QString name = QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
        QFile f(folder + QLatin1Char('/') + name + QStringLiteral(".JBR"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(EditorBench::jobFile(name, EditorBench::timers(1)));
        f.close();
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(newest.addSecs(-60 * i), QFileDevice::FileModificationTime));
    }
    auto *list = formWidget<QTableWidget>("ProjectTableWidgetR2");
    auto *open = formWidget<QPushButton>("OpenProject_Button_R2");
    auto *prev = formWidget<QPushButton>("LastProjectPage_Button_R2");
    auto *next = formWidget<QPushButton>("NextProjectPage_Button_R2");
    auto *page = formWidget<QLabel>("CurrentProjectPage_label_R2");
    formWidget<QPushButton>("m_pBSelectProR2")->setEnabled(true);
    formWidget<QPushButton>("m_pBSelectProR2")->click();
    QCOMPARE(list->rowCount(), 10);
    const QStringList first{"1", "L01", newest.addSecs(-60).toString(QStringLiteral("yyyy/MM/dd")), "R2", "text"};
    for (int c = 0; c < 5; ++c) {
        QCOMPARE(list->item(0, c)->text(), first.at(c));
        QCOMPARE(list->item(0, c)->textAlignment(), int(Qt::AlignCenter));
        QCOMPARE(list->item(0, c)->font().pointSize(), 18);
    }
    QCOMPARE(list->rowHeight(0), 35);
    QCOMPARE(page->text(), QStringLiteral("1/3"));
    QVERIFY(open->isEnabled() && next->isEnabled() && !prev->isEnabled());
    next->click();
    next->click();
    QCOMPARE(page->text(), QStringLiteral("3/3"));
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("21"));
    QCOMPARE(list->item(2, 0)->text(), QStringLiteral("23"));
    QVERIFY(!next->isEnabled() && prev->isEnabled());
    QVERIFY(next->styleSheet().contains(QStringLiteral("ButtonMenuForbidden")));
    editor->runControl()->showPaneList(2);   // a request at the end rebuilds the same page
    QCOMPARE(page->text(), QStringLiteral("3/3"));
    QCOMPARE(list->rowCount(), 3);

    // No file: no row, open and both page buttons off.
    editor->runControl()->showPaneList(3);
    auto *list3 = formWidget<QTableWidget>("ProjectTableWidgetR3");
    QCOMPARE(list3->rowCount(), 0);
    QCOMPARE(formWidget<QLabel>("CurrentProjectPage_label_R3")->text(), QStringLiteral("1/1"));
    for (const char *b : {"OpenProject_Button_R3", "LastProjectPage_Button_R3", "NextProjectPage_Button_R3"})
        QVERIFY(!formWidget<QPushButton>(b)->isEnabled());
    QVERIFY(formWidget<QPushButton>("ReturnProject_Button_R3")->styleSheet().contains(QStringLiteral("ButtonReturnNormal")));
}

// The select-program button of a pane is locked while its robot's program
// runs or is paused with the servo running; a stopped servo frees it; a
// stopped program with the servo running leaves it as it was.
void TestRunStart::selectProgramButtonLockedWhileTheProgramRuns()
{
    auto *select = formWidget<QPushButton>("m_pBSelectProR2");
    ProgramEditorLink *link = editor;
    select->setEnabled(true);
    const struct { int state; int servo; bool enabled; } steps[] = {
        {1, 3, false}, // paused, servo running
        {0, 3, false}, // stopped, servo running: as it was
        {2, 0, true},  // servo stopped
        {0, 3, true},  // as it was
        {2, 3, false}, // running
    };
    for (const auto &step : steps) {
        Robot::getInstance()->m_servoStatusR2 = step.servo;   // as robot 2's servo report leaves it
        robotProgramStates[1] = step.state;
        link->updateSelectProgramButton(2);
        QCOMPARE(select->isEnabled(), step.enabled);
        QCOMPARE(select->styleSheet().contains(QStringLiteral("ButtonMenuForbidden")), !step.enabled);
    }
    robotProgramStates[1] = 0;
    Robot::getInstance()->m_servoStatusR2 = 0;
}

// Opening a job into a pane keeps the current process's manual-operation
// pop-up above the view, and so does opening an editor page.
void TestRunStart::paneJobRaisesTheFloatingPopups()
{
    auto *process = new QLabel(QStringLiteral("焊接"), bench.mainWindow);
    process->setObjectName(QStringLiteral("m_pLabelStatusTechnologyText"));
    auto *popup = new QWidget(bench.mainWindow);
    TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("WeldManulOperate"), popup);
    const QString folder = robotJobFolder(2);
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("/R2POP.JBR"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(EditorBench::jobFile(QStringLiteral("R2POP"), EditorBench::timers(2)));
    f.close();
    for (int robot : {2, 1}) {
        popup->hide();
        QVERIFY(editor->runControl()->openPaneJob(robot, robot == 2 ? QStringLiteral("R2POP") : QStringLiteral("RUN1"), 1));
        QVERIFY2(popup->isVisible(), qPrintable(QString::number(robot)));
    }
    setCurrentRobot(0, 1);
    editor->setCurrentIndex(CommandInsert::JobPage);
    popup->hide();
    editor->selectProgramLine(1);
    editor->slotAlterCmd();
    QVERIFY(editor->openEditorPage());
    QVERIFY(popup->isVisible());
    editor->slotCmdInsertCancelClicked();
    delete popup;
    delete process;
    setCurrentRobot(0, 1);
}

// Remote mode's reservation page: polled (0x5032, then 0x2f1b for the
// page's robot) while it is in front; the queue and the link states shown;
// once left, one more poll and the timer stops.
void TestRunStart::remotePagePollsWhileShown()
{
    simRemoteState(*sim).modbusConnect = 1;
    simRemoteState(*sim).externIoConnect = 0;
    Json::Value current(Json::objectValue);
    current["name"] = "JOBA";
    current["station"] = 12;
    current["times"] = 3;
    current["count"] = 10;
    current["status"] = 2;
    Json::Value queue(Json::arrayValue);
    for (int i = 1; i <= 3; ++i) {
        Json::Value e(Json::objectValue);
        e["name"] = QStringLiteral("Q%1").arg(i).toStdString();
        e["station"] = i;
        e["times"] = 0;
        e["count"] = 5;
        if (i == 1)
            e["status"] = 3;
        else if (i == 2)
            e["status"] = 7; // no such state: shown empty; Q3 has none at all
        queue.append(e);
    }
    simRemoteState(*sim).reservation[0]["current"] = current;
    simRemoteState(*sim).reservation[0]["queue"] = queue;

    // the page polls only while it is on screen
    editor->show();
    editor->showReservation();
    QCOMPARE(editor->currentIndex(), int(CommandInsert::ReservationPage));
    QVERIFY(sim->waitFor(0x2f1b, 1, 15000));
    QCOMPARE(sim->requests(0x2f1b).first().json["robot"].asInt(), 1);
    const QList<ControllerSimulator::Request> all = sim->requests();
    int link = -1, queueAsked = -1;
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).command == 0x5032 && link < 0)
            link = i;
        if (all.at(i).command == 0x2f1b && queueAsked < 0)
            queueAsked = i;
    }
    QVERIFY(link >= 0 && link < queueAsked);
    QTRY_COMPARE(formWidget<QLabel>("proCur")->text(), QStringLiteral("JOBA"));
    QCOMPARE(formWidget<QLabel>("proStationCur")->text(), QStringLiteral("12"));
    QCOMPARE(formWidget<QLabel>("proNameCur")->text(), QStringLiteral("3"));
    QCOMPARE(formWidget<QLabel>("proCountCur")->text(), QStringLiteral("10"));
    QCOMPARE(formWidget<QLabel>("proStateCur")->text(), QStringLiteral("运行中"));
    QCOMPARE(formWidget<QLabel>("pro1")->text(), QStringLiteral("Q1"));
    QCOMPARE(formWidget<QLabel>("proState1")->text(), QStringLiteral("已预约"));
    QCOMPARE(formWidget<QLabel>("proState2")->text(), QString());
    QCOMPARE(formWidget<QLabel>("proState3")->text(), QString());
    QCOMPARE(formWidget<QLabel>("pro4")->text(), QStringLiteral("无"));
    QCOMPARE(formWidget<QLabel>("proStation4")->text(), QString());
    QTRY_COMPARE(formWidget<QLabel>("modbustate")->text(), QStringLiteral("已连接"));
    QCOMPARE(formWidget<QLabel>("modbustate")->styleSheet(), QStringLiteral("color:black;"));
    QCOMPARE(formWidget<QLabel>("ioState")->text(), QStringLiteral("未连接"));
    QCOMPARE(formWidget<QLabel>("ioState")->styleSheet(), QStringLiteral("color:red;"));
    // only the low 8 bits of a link state count
    simRemoteState(*sim).modbusConnect = 256;
    simRemoteState(*sim).externIoConnect = 1;
    QTRY_COMPARE(formWidget<QLabel>("ioState")->text(), QStringLiteral("已连接"));
    QCOMPARE(formWidget<QLabel>("modbustate")->text(), QStringLiteral("未连接"));
    // an empty current program
    simRemoteState(*sim).reservation[0] = Json::Value();
    QTRY_COMPARE(formWidget<QLabel>("proCur")->text(), QStringLiteral("无"));
    QCOMPARE(formWidget<QLabel>("proStateCur")->text(), QString());

    // Left for the job page: the next tick still polls once, then stops.
    QSignalSpy ticks(editor->remoteTimer(), &QTimer::timeout);
    editor->setCurrentIndex(CommandInsert::JobPage);
    QTRY_VERIFY(!editor->remoteTimer()->isActive());
    QCOMPARE(ticks.count(), 1);
    probe();
    QCOMPARE(sim->count(0x5032), sim->count(0x2f1b));
    // the way back from viewing the running program starts it again
    editor->on_m_pBtnRemtoeReturn_clicked();
    QCOMPARE(editor->currentIndex(), int(CommandInsert::ReservationPage));
    QVERIFY(editor->remoteTimer()->isActive());
    editor->setCurrentIndex(CommandInsert::JobPage);
    QTRY_VERIFY(!editor->remoteTimer()->isActive());
    editor->hide();
}

void TestRunStart::robotChooserOfTheRemotePage_data()
{
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("mode");   // of setCurrentRobot
    QTest::addColumn<int>("robot");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("toast");
    QTest::newRow("three robots, robot 2") << 3 << 0 << 2 << 3 << 1 << false;
    QTest::newRow("multi-robot mode: the first") << 3 << 1 << 3 << 3 << 0 << false;
    QTest::newRow("one robot") << 1 << 0 << 1 << 1 << 0 << false;
    QTest::newRow("no robot count") << 0 << 0 << 1 << 0 << -1 << true;
}

// The robot chooser is filled for the controller's robot count; choosing a
// robot asks for its IO parameters, then for its running line.
void TestRunStart::robotChooserOfTheRemotePage()
{
    QFETCH(int, sum);
    QFETCH(int, mode);
    QFETCH(int, robot);
    sim->state().robotCount = sum;
    const int before = sim->count(0x2E05);
    QVERIFY(Robot::getInstance()->sendCommand(0x2E05, QByteArray()));
    QVERIFY(sim->waitFor(0x2E05, before + 1, 15000));
    QTRY_COMPARE(Robot::getInstance()->robotSum(), sum);
    setCurrentRobot(mode, robot);
    sim->clearRequests();
    editor->fillIoRobotCombo();
    auto *combo = formWidget<QComboBox>("comboBox_IORobot");
    QTEST(combo->count(), "items");
    QTEST(combo->currentIndex(), "index");
    QTEST(toastTexts().contains(QStringLiteral("获取机器人数量出错！")), "toast");
    if (combo->count() == 3) {
        // the refill chose robots itself: its requests arrive first (other
        // parts of the pendant may ask for running lines too, so only the
        // requests naming the chosen robot are judged)
        QVERIFY(waitUntil([this] { return sim->count(0x2f02) > 0 && sim->count(0x3503) >= sim->count(0x2f02); }));
        probe();
        sim->clearRequests();
        combo->setCurrentIndex(2);
        auto firstFor = [this](quint16 code, int robot) {
            const QList<ControllerSimulator::Request> all = sim->requests();
            for (int i = 0; i < all.size(); ++i)
                if (all.at(i).command == code && all.at(i).json["robot"].asInt() == robot)
                    return i;
            return -1;
        };
        QVERIFY(waitUntil([&] { return firstFor(0x3503, 3) >= 0; }));
        QCOMPARE(sim->requests(0x2f02).size(), 1);
        QCOMPARE(sim->requests(0x2f02).first().json["robot"].asInt(), 3);
        QVERIFY(firstFor(0x2f02, 3) < firstFor(0x3503, 3));
        QCOMPARE(editor->currentIoRobotNumber(), 3);
        // no selection: nothing asked
        sim->clearRequests();
        combo->setCurrentIndex(-1);
        probe();
        QCOMPARE(sim->count(0x2f02), 0);
    }
    sim->state().robotCount = 1;
    QVERIFY(Robot::getInstance()->sendCommand(0x2E05, QByteArray()));
    QTRY_COMPARE(Robot::getInstance()->robotSum(), 1);
    setCurrentRobot(0, 1);
    editor->fillIoRobotCombo();
}

// Robots 2 to 4's jobs are parsed into their panes without a request or a
// message; a failure only empties the pane's labels. A pane's variable
// button opens its job at the controller again and lists its points; the
// no-program state of the multi-robot view empties every pane.
void TestRunStart::multiRobotJobsLoadQuietly()
{
    const QString folder = robotJobFolder(2);
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("/R2JOB.JBR"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(EditorBench::jobFile(QStringLiteral("R2JOB"), EditorBench::timers(3)));
    f.close();

    editor->loadJobFileR2(QStringLiteral("R2JOB"));
    QCOMPARE(editor->multiRobotJobName(2), QStringLiteral("R2JOB"));
    QCOMPARE(formWidget<QLabel>("m_pLabelFileNameContentR2")->text(), QStringLiteral("R2JOB"));
    QCOMPARE(formWidget<QTableWidget>("m_pJobCmdTableWidgetR2")->rowCount(), 5);
    QCOMPARE(formWidget<QTableWidget>("m_pJobCmdTableWidgetR2")->currentRow(), 1);
    // a job that cannot be read: labels emptied, the pane keeps its job
    editor->loadJobFileR2(QStringLiteral("NOSUCH"));
    QCOMPARE(editor->multiRobotJobName(2), QStringLiteral("R2JOB"));
    QCOMPARE(formWidget<QLabel>("m_pLabelFileNameContentR2")->text(), QString());
    QCOMPARE(formWidget<QLabel>("m_pLabelPageShowR2")->text(), QString());
    editor->loadJobFileR3(QStringLiteral("NOSUCH"));
    QVERIFY(editor->multiRobotJobName(3).isEmpty());
    QVERIFY(toastTexts().isEmpty());
    probe();
    QCOMPARE(sim->count(0x3114), 0);

    // the pane's variable button
    formWidget<QPushButton>("m_pBvariableR2")->click();
    QVERIFY(sim->waitFor(0x3114, 1, 15000));
    const Json::Value open = sim->requests(0x3114).first().json;
    QCOMPARE(open["robot"].asInt(), 2);
    QCOMPARE(QString::fromStdString(open["jobName"].asString()), QStringLiteral("R2JOB"));
    QCOMPARE(QString::fromStdString(open["suffixname"].asString()), QStringLiteral(".JBR"));
    QCOMPARE(editor->currentIndex(), int(CommandInsert::LocalVariablePage));
    QCOMPARE(formWidget<QListWidget>("m_pLst_P")->count(), 2); // RUN1 has none, R2JOB two
    QVERIFY(formWidget<QPushButton>("m_pBtnMoveToP")->isHidden());

    // no program open in the multi-robot view
    setCurrentRobot(1, 2);
    editor->showNoJobOpen();
    QCOMPARE(editor->currentIndex(), int(CommandInsert::MultiRobotPage));
    QCOMPARE(formWidget<QTableWidget>("m_pJobCmdTableWidgetR2")->rowCount(), 0);
    QCOMPARE(formWidget<QLabel>("m_pLabelOpenfileErrorNoSelectR2")->text(),
             QStringLiteral("R2未打开或找到程序，请在工程预览里打开或者新建一个程序"));
    QVERIFY(!formWidget<QPushButton>("m_pBSelectProR3")->isEnabled());
    QVERIFY(formWidget<QPushButton>("m_pBvariableR2")->isHidden());
    setCurrentRobot(0, 1);
}

// The special process opens the reported project on its screen; press
// tending in run mode names the reported program to its screen.
void TestRunStart::processScreensFollowTheReportedJob()
{
    ProcessMenuStandIn process;
    PressTendingStandIn press;
    TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("TechnologyWidget"), &process);
    TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("PunchTechnologyWidget"), &press);
    Json::Value v(Json::objectValue);
    v["robot"] = 1;
    v["jobname"] = "RUN1";
    v["num"] = 2;
    App::specialProcess = 1;
    sim->send(0x3501, v);
    QTRY_COMPARE(process.calls, QStringList({"open RUN1"}));
    QVERIFY(press.calls.isEmpty());

    setMode(2);
    App::specialProcess = 2;
    QSignalSpy opens(editor, &CommandInsert::OpenControllerNewJobFileDisplay);
    sim->send(0x3501, v);
    QTRY_COMPARE(press.calls, QStringList({"program RUN1"}));
    QVERIFY(!opens.isEmpty());
    QCOMPARE(opens.first().at(0).toString(), QStringLiteral("RUN1"));
    QCOMPARE(process.calls.size(), 1);
    App::specialProcess = 0;
    setMode(0);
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
