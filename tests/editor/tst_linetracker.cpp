// Line tracking per operation mode with a driven clock: reports wait as
// records until a tick applies them; what each mode applies, drops or opens.
#include "linetracker.h"

#include <QtTest>

namespace {

struct Page {
    int mode = 0;
    int current = 1;
    int remote = 1;
    int rows = 20;
    bool hasRow = true;
    QString shown = QStringLiteral("MAIN");
    bool noJobLabel = false;
    bool backgroundTask = false;
    QStringList calls; // what the tracker did, in order

    LineTracker::Host host()
    {
        LineTracker::Host h;
        h.operationMode = [this] { return mode; };
        h.currentRobot = [this] { return current; };
        h.remoteRobot = [this] { return remote; };
        h.rowCount = [this] { return rows; };
        h.hasCurrentRow = [this] { return hasRow; };
        h.lastJobName = [this] { return shown; };
        h.noJobLabelVisible = [this] { return noJobLabel; };
        h.backgroundTaskEditing = [this] { return backgroundTask; };
        h.resetProgramOpen = [] { return false; };
        h.recordOpenJob = [this](int r, const QString &j) { calls << QStringLiteral("record %1 %2").arg(r).arg(j); };
        h.openRemoteJob = [this](const QString &j) {
            calls << QStringLiteral("open %1").arg(j);
            shown = j;
            hasRow = true;
            return j != QLatin1String("BROKEN");
        };
        h.showNoJob = [this] { calls << QStringLiteral("no job"); };
        h.selectLastRow = [this] { calls << QStringLiteral("last row"); };
        h.applyLine = [this](int r, const QString &j, int l) { calls << QStringLiteral("apply %1 %2 %3").arg(r).arg(j).arg(l); };
        h.openControllerJob = [this](const QString &j, int l) { calls << QStringLiteral("controller %1 %2").arg(j).arg(l); };
        h.showCycles = [this](int r, int run, int total) { calls << QStringLiteral("cycles %1 %2/%3").arg(r).arg(run).arg(total); };
        return h;
    }
    QStringList applied() const { return calls.filter(QRegularExpression(QStringLiteral("^(apply|cycles|last|no job|open |controller)"))); }
};

} // namespace

class TestLineTracker : public QObject
{
    Q_OBJECT
private slots:
    // Run mode: reports wait for the clock, only the latest is applied, and
    // one tick applies it once.
    void runModeAppliesTheLatestOnTick()
    {
        Page page;
        page.mode = 2;
        LineTracker t(page.host(), 200);
        t.setClockDriven(true);
        t.resetForMode(2);
        QVERIFY(t.liveTracking());
        t.report(1, QStringLiteral("MAIN"), 3);
        t.report(1, QStringLiteral("MAIN"), 4);
        t.storeRunCycles(1, 2, 10);
        QVERIFY(page.applied().isEmpty());
        t.tick();
        QCOMPARE(page.applied(), QStringList({"apply 1 MAIN 4", "cycles 1 2/10"}));
        t.tick();
        QCOMPARE(page.applied().size(), 2);
        // a mode change drops what is pending
        t.report(1, QStringLiteral("MAIN"), 7);
        t.resetForMode(2);
        t.tick();
        QCOMPARE(page.applied().size(), 2);
    }

    // Teach mode: one report, one one-off tick; the live clock applies nothing.
    void teachModeAppliesOnce()
    {
        Page page;
        LineTracker t(page.host(), 200);
        t.setClockDriven(true);
        t.resetForMode(0);
        QVERIFY(t.teachTracking());
        t.report(1, QStringLiteral("MAIN"), 5);
        t.storeTeachCycles(1, 1, 3);
        t.tick();
        QVERIFY(page.applied().isEmpty());
        t.teachTick();
        QCOMPARE(page.applied(), QStringList({"apply 1 MAIN 5", "cycles 1 1/3"}));
        t.teachTick();
        QCOMPARE(page.applied().size(), 2);
        // with the not-open label shown the line is applied at once as well
        page.noJobLabel = true;
        t.report(1, QStringLiteral("OTHER"), 2);
        QCOMPARE(page.applied().last(), QStringLiteral("apply 1 OTHER 2"));
    }

    // Multi-robot view in run mode: every robot's line applied at once.
    void multiRobotAppliesAtOnce()
    {
        Page page;
        page.mode = 2;
        page.current = 0;
        LineTracker t(page.host(), 200);
        t.setClockDriven(true);
        t.resetForMode(2);
        t.report(3, QStringLiteral("JOB3"), 12);
        QCOMPARE(page.applied(), QStringList({"apply 3 JOB3 12"}));
        QCOMPARE(t.robotLine(3).line, 12);
        t.storeRobotCycles(2, 4, 0);
        t.storeRobotCycles(7, 4, 0); // not a robot: dropped
        t.tick();
        QCOMPARE(page.applied().last(), QStringLiteral("cycles 2 4/0"));
        QCOMPARE(page.applied().size(), 2);
    }

    void remoteMode_data()
    {
        QTest::addColumn<int>("robot");
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("same job") << 1 << "MAIN" << 6 << QStringList({"apply 1 MAIN 6"});
        QTest::newRow("other robot ignored") << 2 << "MAIN" << 6 << QStringList();
        QTest::newRow("beyond END ignored") << 1 << "MAIN" << 20 << QStringList();
        QTest::newRow("new job, line -1") << 1 << "NEXT" << -1 << QStringList({"open NEXT", "last row"});
        QTest::newRow("new job, line") << 1 << "NEXT" << 4 << QStringList({"open NEXT", "apply 1 NEXT 4"});
        QTest::newRow("empty job") << 1 << "" << 4 << QStringList({"no job"});
        QTest::newRow("job fails to open") << 1 << "BROKEN" << 4 << QStringList({"open BROKEN"});
    }
    void remoteMode()
    {
        QFETCH(int, robot);
        QFETCH(QString, job);
        QFETCH(int, line);
        QFETCH(QStringList, expected);
        Page page;
        page.mode = 1;
        LineTracker t(page.host(), 200);
        t.setClockDriven(true);
        t.resetForMode(1);
        t.report(robot, job, line);
        t.tick();
        QCOMPARE(page.applied(), expected);
    }

    void backgroundTaskEditingChangesNothing()
    {
        Page page;
        page.mode = 2;
        page.backgroundTask = true;
        LineTracker t(page.host(), 200);
        t.setClockDriven(true);
        t.resetForMode(2);
        t.report(1, QStringLiteral("MAIN"), 3);
        t.tick();
        QVERIFY(page.calls.isEmpty());
    }

    // The clock itself: a real period applies a pending record by itself.
    void realClockTicks()
    {
        Page page;
        page.mode = 2;
        LineTracker t(page.host(), 20);
        t.resetForMode(2);
        t.report(1, QStringLiteral("MAIN"), 9);
        QTRY_COMPARE(page.applied(), QStringList({"apply 1 MAIN 9"}));
    }
};

QTEST_GUILESS_MAIN(TestLineTracker)
#include "tst_linetracker.moc"
