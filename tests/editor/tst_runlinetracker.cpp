// Following the running line: the controller's reports kept as records by
// operation mode and applied to the job tables tick by tick on a driven
// clock; what each mode applies, drops, opens or asks for only once.
#include "runlinetracker.h"

#include <QtTest>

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
    void updateCycles(int r, int done, int total) override
    {
        log << QStringLiteral("cycles %1 %2/%3").arg(r).arg(done).arg(total);
    }
    // what the reports need
    int remote = 1;
    bool noJobLabel = false;
    bool backgroundTask = false;
    bool backgroundTaskEditing() const override { return backgroundTask; }
    bool noJobLabelVisible() const override { return noJobLabel; }
    void showNoJob() override { log << QStringLiteral("no job"); }
    void recordOpenJob(int r, const QString &job) override { recorded << QStringLiteral("%1 %2").arg(r).arg(job); }
    int remoteRobot() const override { return remote; }
    bool openRemoteJob(const QString &job) override
    {
        log << QStringLiteral("open remote %1").arg(job);
        if (job == unopenable)
            return false;
        openJob = job;
        currentRow = true;
        return true;
    }
    void startStepClock() override { ++stepClockStarts; }
    QStringList recorded;
    int stepClockStarts = 0;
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

class TestRunLineTracker : public QObject
{
    Q_OBJECT
private slots:
    // applying records
    void teachStepIsAppliedOnceAndStopsTheStepTimer();
    void jobThatCannotBeOpenedIsAskedForOnce();
    void singleRobotReports_data();
    void singleRobotReports();
    void remoteModeMarksAndSelects();
    void runModeFollowsTheLiveReport();
    void multiRobotViewAppliesChangesOnly();
    void programStoppedShowsTheLastLineOnlyInRunMode();
    // keeping reports
    void runModeKeepsTheLatestReportForTheTick();
    void teachModeKeepsOneStepForTheStepClock();
    void multiRobotReportsAreAppliedAtOnce();
    void remoteModeReports_data();
    void remoteModeReports();
    void backgroundTaskEditingChangesNothing();
};

void TestRunLineTracker::teachStepIsAppliedOnceAndStopsTheStepTimer()
{
    FakeHost host;
    RunLineTracker t(&host);
    QVERIFY(!t.tick());             // nothing reported yet
    QVERIFY(host.log.isEmpty());
    t.teachReport = report(1, QStringLiteral("MAIN"), 4);
    t.teachReport.cyclesTotal = 3;
    t.teachReport.cyclesDone = 1;
    QVERIFY(t.tick());
    QCOMPARE(host.log, (QStringList{"mark 4", "select 4", "cycles 1 1/3"}));
    QCOMPARE(t.startLine, 4);
    host.log.clear();
    t.teachReport = report(1, QStringLiteral("MAIN"), 6);
    QVERIFY(t.tick());
    QCOMPARE(host.log, (QStringList{"unmark 4", "mark 6", "select 6"}));
}

void TestRunLineTracker::jobThatCannotBeOpenedIsAskedForOnce()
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

void TestRunLineTracker::singleRobotReports_data()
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

void TestRunLineTracker::singleRobotReports()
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

void TestRunLineTracker::remoteModeMarksAndSelects()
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

void TestRunLineTracker::runModeFollowsTheLiveReport()
{
    FakeHost host;
    host.mode = 2;
    RunLineTracker t(&host);
    t.liveReport = report(1, QStringLiteral("MAIN"), 3);
    t.liveReport.cyclesDone = 2;
    t.liveReport.cyclesTotal = 0;
    t.tick();
    QCOMPARE(host.log, (QStringList{"mark 3", "select 3", "cycles 1 2/0"}));
    // the report is applied again every tick while the timer runs
    host.log.clear();
    t.tick();
    QCOMPARE(host.log, (QStringList{"mark 3", "select 3", "cycles 1 2/0"}));
    // a mode change drops the live records
    t.resetLive();
    host.log.clear();
    t.tick();
    QVERIFY(host.log.isEmpty());
}

void TestRunLineTracker::multiRobotViewAppliesChangesOnly()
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

void TestRunLineTracker::programStoppedShowsTheLastLineOnlyInRunMode()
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


// Run mode: reports wait for the clock and only the latest is applied; a
// mode change drops what is pending.
void TestRunLineTracker::runModeKeepsTheLatestReportForTheTick()
{
    FakeHost host;
    host.mode = 2;
    RunLineTracker t(&host);
    t.resetForMode(2);
    QVERIFY(t.liveTracking());
    t.report(1, QStringLiteral("MAIN"), 3);
    t.report(1, QStringLiteral("MAIN"), 4);
    t.storeRunCycles(1, 2, 10);
    QVERIFY(host.log.isEmpty());
    QCOMPARE(host.recorded, (QStringList{"1 MAIN", "1 MAIN"}));
    t.tick();
    QCOMPARE(host.log, (QStringList{"mark 4", "select 4", "cycles 1 2/10"}));
    host.log.clear();
    t.report(1, QStringLiteral("MAIN"), 7);
    t.resetForMode(2);
    t.tick();
    QVERIFY(host.log.isEmpty());
}

// Teach mode: a step end is kept for the step clock, which is started; the
// live records stay empty. With the no-program message shown the step is
// applied at once as well.
void TestRunLineTracker::teachModeKeepsOneStepForTheStepClock()
{
    FakeHost host;
    RunLineTracker t(&host);
    t.resetForMode(0);
    QVERIFY(t.teachTracking());
    t.report(1, QStringLiteral("MAIN"), 5);
    t.storeTeachCycles(1, 1, 3);
    QCOMPARE(host.stepClockStarts, 1);
    QVERIFY(host.log.isEmpty());
    QVERIFY(t.liveReport.isEmpty());
    QVERIFY(t.tick());
    QCOMPARE(host.log, (QStringList{"mark 5", "select 5", "cycles 1 1/3"}));
    host.log.clear();
    host.noJobLabel = true;
    host.currentRow = true;
    t.report(1, QStringLiteral("OTHER"), 2);
    QCOMPARE(host.log, (QStringList{"unmark 5", "mark 2", "open OTHER 2"}));
}

// Multi-robot view in run mode: every robot's line is kept per robot and
// applied at once; the cycle counts of the robot shown wait for the tick.
void TestRunLineTracker::multiRobotReportsAreAppliedAtOnce()
{
    FakeHost host;
    host.mode = 2;
    host.robot = 0;
    host.multiRobot = 3;
    host.tab = 3;
    host.robotJobs[2] = QStringLiteral("JOB3");
    RunLineTracker t(&host);
    t.resetForMode(2);
    t.report(3, QStringLiteral("JOB3"), 10);
    QCOMPARE(host.log, (QStringList{"select R3 10"}));
    QCOMPARE(t.robotLines[2].line, 10);
    host.log.clear();
    t.storeRobotCycles(3, 4, 0);
    t.storeRobotCycles(7, 4, 0); // not a robot: dropped
    t.tick();
    QCOMPARE(host.log, (QStringList{"cycles 3 4/0"}));
    // a report for a robot outside 1 to 4 is dropped
    host.log.clear();
    t.report(5, QStringLiteral("JOB3"), 2);
    QVERIFY(host.log.isEmpty());
}

void TestRunLineTracker::remoteModeReports_data()
{
    QTest::addColumn<int>("robot");
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("expected");
    // the remote page's robot is 1, the job MAIN of 12 rows is shown
    QTest::newRow("same job") << 1 << "MAIN" << 6 << QStringList({"clear", "mark 6", "select 6"});
    QTest::newRow("other robot ignored") << 2 << "MAIN" << 6 << QStringList();
    QTest::newRow("beyond END ignored") << 1 << "MAIN" << 12 << QStringList();
    QTest::newRow("new job, line -1: its END line")
        << 1 << "NEXT" << -1 << QStringList({"open remote NEXT", "select 11"});
    QTest::newRow("new job, line") << 1 << "NEXT" << 4
                                   << QStringList({"open remote NEXT", "clear", "mark 4", "select 4"});
    QTest::newRow("empty job") << 1 << "" << 4 << QStringList({"no job"});
    QTest::newRow("job fails to open") << 1 << "GONE" << 4 << QStringList({"open remote GONE"});
}

// Remote mode: only the remote page's robot counts; another job is opened
// for display first.
void TestRunLineTracker::remoteModeReports()
{
    QFETCH(int, robot);
    QFETCH(QString, job);
    QFETCH(int, line);
    FakeHost host;
    host.mode = 1;
    host.unopenable = QStringLiteral("GONE");
    RunLineTracker t(&host);
    t.resetForMode(1);
    t.report(robot, job, line);
    t.tick();
    QTEST(host.log, "expected");
}

void TestRunLineTracker::backgroundTaskEditingChangesNothing()
{
    FakeHost host;
    host.mode = 2;
    host.backgroundTask = true;
    RunLineTracker t(&host);
    t.resetForMode(2);
    t.report(1, QStringLiteral("MAIN"), 3);
    t.tick();
    QVERIFY(host.log.isEmpty());
    QVERIFY(host.recorded.isEmpty());
}

QTEST_GUILESS_MAIN(TestRunLineTracker)
#include "tst_runlinetracker.moc"
