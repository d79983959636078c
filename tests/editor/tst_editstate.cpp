// The program editor's state rules without widgets: which edit buttons may be
// used, and how the running line the controller reports is followed, tick by
// tick on a driven clock.
#include "editbuttonrules.h"
#include "runlinetracker.h"

#include <QtTest>

using namespace EditButtons;

namespace {

// What the program editor would show, recorded.
struct FakeHost : RunLineTracker::Host
{
    int mode = 0;
    int robot = 1;
    int multiRobot = 1;
    bool servo = true;
    bool fieldStopped = false;
    int runState[4] = {0, 0, 0, 0};
    bool reset = false;
    QString openJob = QStringLiteral("MAIN");
    int rows = 12;
    bool currentRow = true;
    int tab = 1;
    QString robotJobs[4];
    bool robotCurrentRow[4] = {true, true, true, true};
    int robotRows[4] = {12, 12, 12, 12};
    // a job the window manager cannot open
    QString unopenable;
    QStringList log;
    QStringList toasts;

    int operationMode() const override { return mode; }
    int currentRobot() const override { return robot; }
    int multiRobotNumber() const override { return multiRobot; }
    bool servoRunning() const override { return servo; }
    bool programFieldStopped() const override { return fieldStopped; }
    int programRunState(int n) const override { return runState[n - 1]; }
    bool resetProgramOpen() const override { return reset; }
    QString openJobName() const override { return openJob; }
    int rowCount() const override { return rows; }
    bool hasCurrentRow() const override { return currentRow; }
    void clearStartMarks() override { log << QStringLiteral("clear"); }
    void clearStartMark(int row) override { log << QStringLiteral("unmark %1").arg(row); }
    void markStartLine(int line) override { log << QStringLiteral("mark %1").arg(line); }
    void selectLine(int line) override { log << QStringLiteral("select %1").arg(line); }
    void requestOpenJob(const QString &job, int line) override
    {
        log << QStringLiteral("open %1 %2").arg(job).arg(line);
        if (job == unopenable)
            toasts << QStringLiteral("cannot open %1").arg(job);
        else
            openJob = job;
    }
    int shownRobotTab() const override { return tab; }
    QString robotJobName(int n) const override { return robotJobs[n - 1]; }
    bool robotTableHasCurrentRow(int n) const override { return robotCurrentRow[n - 1]; }
    int robotRowCount(int n) const override { return robotRows[n - 1]; }
    void openRobotJobAt(int n, const QString &job, int line) override
    {
        log << QStringLiteral("open R%1 %2 %3").arg(n).arg(job).arg(line);
        if (job != unopenable)
            robotJobs[n - 1] = job;
    }
    void selectRobotLine(int n, int line) override { log << QStringLiteral("select R%1 %2").arg(n).arg(line); }
    void updateCycles(int done, int total) override { log << QStringLiteral("cycles %1/%2").arg(done).arg(total); }
};

RunLineReport report(int robot, const QString &job, int line)
{
    RunLineReport r;
    r.robot = robot;
    r.job = job;
    r.line = line;
    return r;
}

} // namespace

class TestEditState : public QObject
{
    Q_OBJECT
private slots:
    void buttons_data();
    void buttons();
    void teachStepIsAppliedOnceAndStopsTheStepTimer();
    void jobThatCannotBeOpenedIsAskedForOnce();
    void singleRobotReports_data();
    void singleRobotReports();
    void remoteModeMarksAndSelects();
    void runModeFollowsTheLiveReport();
    void multiRobotViewAppliesChangesOnly();
    void programStoppedShowsTheLastLineOnlyInRunMode();
};

void TestEditState::buttons_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("insertReadsInsert");
    QTest::addColumn<bool>("operationPending");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("apply");
    QTest::addColumn<unsigned>("decided");
    QTest::addColumn<unsigned>("enabled");
    QTest::addColumn<bool>("hidePopup");

    const unsigned edit = Insert | Alter | Delete | Operation;
    const unsigned all = edit | Variables | PageUp | PageDown;
    const unsigned empty = edit | Variables;
    // mode rows row text multi marked insert pending page pages -> apply decided enabled hide
    QTest::newRow("remote: nothing changes") << 1 << 12 << 3 << "TIMER" << false << false << true << false << 0 << 2
                                             << false << 0u << 0u << false;
    QTest::newRow("run: nothing changes") << 2 << 12 << 3 << "TIMER" << false << false << true << false << 0 << 2
                                          << false << 0u << 0u << false;
    QTest::newRow("empty job, NOP current") << 0 << 2 << 0 << "NOP" << false << false << true << false << 0 << 1
                                            << true << empty << unsigned(Insert) << true;
    QTest::newRow("empty job, END current") << 0 << 2 << 1 << "END" << false << false << true << false << 0 << 1
                                            << true << empty << 0u << true;
    QTest::newRow("no rows: no current row is the last") << 0 << 0 << -1 << "" << false << false << true << false
                                                         << 0 << 1 << true << empty << 0u << true;
    QTest::newRow("no current row") << 0 << 12 << -1 << "" << false << false << true << false << 0 << 2 << false
                                    << 0u << 0u << false;
    QTest::newRow("ordinary line, middle page") << 0 << 25 << 12 << "TIMER" << false << false << true << false << 1
                                                << 3 << true << all << all << false;
    QTest::newRow("ordinary line, first page") << 0 << 25 << 3 << "TIMER" << false << false << true << false << 0
                                               << 3 << true << all << (all & ~PageUp) << false;
    QTest::newRow("ordinary line, only page") << 0 << 8 << 3 << "TIMER" << false << false << true << false << 0 << 1
                                              << true << all << unsigned(edit | Variables) << false;
    QTest::newRow("batch operation waits: variables forbidden")
        << 0 << 12 << 3 << "TIMER" << false << false << true << true << 0 << 2 << true << all
        << unsigned(edit | PageDown) << false;
    QTest::newRow("NOP: only insert") << 0 << 12 << 0 << "NOP" << false << false << true << false << 0 << 2 << true
                                      << all << unsigned(Insert | Variables | PageDown) << false;
    QTest::newRow("NOP in name display") << 0 << 12 << 0 << "开始" << false << false << true << false << 0 << 2
                                         << true << all << unsigned(Insert | Variables | PageDown) << false;
    QTest::newRow("END: nothing") << 0 << 12 << 11 << "结束" << false << false << true << false << 1 << 2 << true
                                  << all << unsigned(Variables | PageUp) << false;
    QTest::newRow("lower-case nop is an ordinary line") << 0 << 12 << 0 << "nop" << false << false << true << false
                                                        << 0 << 2 << true << all << (all & ~PageUp) << false;
    QTest::newRow("multiple selection on NOP keeps the buttons")
        << 0 << 12 << 0 << "NOP" << true << false << false << false << 0 << 2 << true
        << unsigned(Variables | PageUp | PageDown) << unsigned(Variables | PageDown) << false;
    QTest::newRow("multiple selection on END keeps the buttons")
        << 0 << 12 << 11 << "END" << true << false << false << false << 1 << 2 << true
        << unsigned(Variables | PageUp | PageDown) << unsigned(Variables | PageUp) << false;
    QTest::newRow("copy waits to be pasted") << 0 << 12 << 11 << "END" << false << true << true << false << 0 << 2
                                             << true << unsigned(Insert | Alter | Delete)
                                             << unsigned(Insert | Alter | Delete) << false;
}

void TestEditState::buttons()
{
    Inputs in;
    QFETCH(int, mode);
    QFETCH(int, rowCount);
    QFETCH(int, row);
    QFETCH(QString, rowText);
    QFETCH(bool, multi);
    QFETCH(bool, marked);
    QFETCH(bool, insertReadsInsert);
    QFETCH(bool, operationPending);
    QFETCH(int, page);
    QFETCH(int, pages);
    in.mode = mode;
    in.rowCount = rowCount;
    in.row = row;
    in.rowText = rowText;
    in.multiSelect = multi;
    in.markedRowsPending = marked;
    in.insertReadsInsert = insertReadsInsert;
    in.operationPending = operationPending;
    in.currentPage = page;
    in.pageCount = pages;
    const State s = rule(in);
    QTEST(s.apply, "apply");
    QTEST(s.decided, "decided");
    QTEST(s.enabled, "enabled");
    QTEST(s.hidePopup, "hidePopup");
    QCOMPARE(s.greyMarkedRows, marked && s.apply);
}

void TestEditState::teachStepIsAppliedOnceAndStopsTheStepTimer()
{
    FakeHost host;
    RunLineTracker t(&host);
    QVERIFY(!t.tick());             // nothing reported yet
    QVERIFY(host.log.isEmpty());
    t.teachReport = report(1, QStringLiteral("MAIN"), 4);
    t.teachReport.cyclesTotal = 3;
    t.teachReport.cyclesDone = 1;
    QVERIFY(t.tick());
    QCOMPARE(host.log, (QStringList{"mark 4", "select 4", "cycles 1/3"}));
    QCOMPARE(t.startLine, 4);
    host.log.clear();
    t.teachReport = report(1, QStringLiteral("MAIN"), 6);
    QVERIFY(t.tick());
    QCOMPARE(host.log, (QStringList{"unmark 4", "mark 6", "select 6"}));
}

void TestEditState::jobThatCannotBeOpenedIsAskedForOnce()
{
    FakeHost host;
    host.mode = 2;
    host.unopenable = QStringLiteral("GONE");
    RunLineTracker t(&host);
    t.liveReport = report(1, QStringLiteral("GONE"), 3);
    for (int i = 0; i < 25; ++i)    // five seconds of ticks
        t.tick();
    QCOMPARE(host.toasts.size(), 1);
    QCOMPARE(host.log.count(QStringLiteral("open GONE 3")), 1);
    QCOMPARE(t.openRequests(), 1);

    // Another line of it is a new report: asked for once more.
    t.liveReport.line = 4;
    t.tick();
    t.tick();
    QCOMPARE(host.toasts.size(), 2);

    // A job that opens is followed as usual afterwards.
    t.liveReport = report(1, QStringLiteral("OTHER"), 5);
    t.tick();
    t.tick();
    QCOMPARE(host.openJob, QStringLiteral("OTHER"));
    QCOMPARE(host.log.count(QStringLiteral("open OTHER 5")), 1);
    QCOMPARE(host.log.last(), QStringLiteral("select 5"));

    // Multi-robot view: a pane's job that cannot be opened, asked once.
    host.robot = 0;
    host.multiRobot = 2;
    host.tab = 2;
    host.runState[1] = 2;
    host.log.clear();
    t.robotLines[1] = report(2, QStringLiteral("GONE"), 7);
    for (int i = 0; i < 10; ++i)
        t.tick();
    QCOMPARE(host.log.count(QStringLiteral("open R2 GONE 7")), 1);
}

void TestEditState::singleRobotReports_data()
{
    QTest::addColumn<int>("robot");
    QTest::addColumn<bool>("currentRow");
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("startLine");

    // start line before: 2; open job MAIN of 12 rows
    QTest::newRow("open job, inside") << 1 << true << "MAIN" << 5 << false
                                      << QStringList{"unmark 2", "mark 5", "select 5"} << 5;
    QTest::newRow("another robot") << 2 << true << "MAIN" << 5 << false << QStringList{} << 2;
    QTest::newRow("no current row") << 1 << false << "MAIN" << 5 << false << QStringList{} << 2;
    QTest::newRow("another job") << 1 << true << "SUB" << 5 << false
                                 << QStringList{"unmark 2", "mark 5", "open SUB 5"} << 5;
    QTest::newRow("line beyond the table") << 1 << true << "MAIN" << 12 << false
                                           << QStringList{"unmark 2", "mark 12"} << 12;
    QTest::newRow("negative line") << 1 << true << "MAIN" << -1 << false << QStringList{"unmark 2", "mark -1"} << -1;
    QTest::newRow("reset program: selected, not marked") << 1 << true << "MAIN" << 5 << true
                                                         << QStringList{"unmark 2", "select 5"} << 5;
}

void TestEditState::singleRobotReports()
{
    QFETCH(int, robot);
    QFETCH(bool, currentRow);
    QFETCH(QString, job);
    QFETCH(int, line);
    QFETCH(bool, reset);
    FakeHost host;
    host.currentRow = currentRow;
    host.reset = reset;
    RunLineTracker t(&host);
    t.startLine = 2;
    t.apply(robot, job, line);
    QTEST(host.log, "log");
    QTEST(t.startLine, "startLine");
}

void TestEditState::remoteModeMarksAndSelects()
{
    FakeHost host;
    host.mode = 1;
    RunLineTracker t(&host);
    t.liveReport = report(3, QStringLiteral("ANY"), 7);
    t.tick();
    QCOMPARE(host.log, (QStringList{"clear", "mark 7", "select 7"}));
    // with the reset program open no mark is set
    host.log.clear();
    host.reset = true;
    t.tick();
    QCOMPARE(host.log, (QStringList{"clear", "select 7"}));
    // servo off or program field "停止": nothing
    host.log.clear();
    host.servo = false;
    t.tick();
    host.servo = true;
    host.fieldStopped = true;
    t.tick();
    QVERIFY(host.log.isEmpty());
}

void TestEditState::runModeFollowsTheLiveReport()
{
    FakeHost host;
    host.mode = 2;
    RunLineTracker t(&host);
    t.liveReport = report(1, QStringLiteral("MAIN"), 3);
    t.liveReport.cyclesDone = 2;
    t.liveReport.cyclesTotal = 0;
    t.tick();
    QCOMPARE(host.log, (QStringList{"mark 3", "select 3", "cycles 2/0"}));
    // the report is applied again every tick while the timer runs
    host.log.clear();
    t.tick();
    QCOMPARE(host.log, (QStringList{"mark 3", "select 3", "cycles 2/0"}));
    // a mode change drops the live records
    t.resetLive();
    host.log.clear();
    t.tick();
    QVERIFY(host.log.isEmpty());
}

void TestEditState::multiRobotViewAppliesChangesOnly()
{
    FakeHost host;
    host.mode = 2;
    host.robot = 0;
    host.multiRobot = 2;
    host.tab = 2;
    host.robotJobs[1] = QStringLiteral("R2JOB");
    RunLineTracker t(&host);
    t.robotLines[1] = report(2, QStringLiteral("R2JOB"), 4);
    // not running and nothing applied yet: not applied
    t.tick();
    QVERIFY(host.log.isEmpty());
    host.runState[1] = 2;
    t.tick();
    QCOMPARE(host.log, (QStringList{"select R2 4"}));
    // stopped again: the same report is not applied again, a new one is
    host.runState[1] = 0;
    host.log.clear();
    t.tick();
    QVERIFY(host.log.isEmpty());
    t.robotLines[1].line = 5;
    t.tick();
    QCOMPARE(host.log, (QStringList{"select R2 5"}));
    // a report for robot 3 while robot 2's tab is shown changes nothing
    host.log.clear();
    t.apply(3, QStringLiteral("R3JOB"), 2);
    QVERIFY(host.log.isEmpty());
}

void TestEditState::programStoppedShowsTheLastLineOnlyInRunMode()
{
    FakeHost host;
    RunLineTracker t(&host);
    t.liveReport = report(1, QStringLiteral("MAIN"), 9);
    for (int mode : {0, 1}) {
        host.mode = mode;
        t.programStopped();
    }
    host.mode = 2;
    host.robot = 0;
    t.programStopped();
    QVERIFY(host.log.isEmpty());
    host.robot = 1;
    t.programStopped();
    QCOMPARE(host.log, (QStringList{"mark 9", "select 9"}));
}

QTEST_GUILESS_MAIN(TestEditState)
#include "tst_editstate.moc"
