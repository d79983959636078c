// The start state machine on its own: which replies it takes, which
// question it opens and which starts it requests, for one robot and for the
// multi-robot view.
#include "runstartflow.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

struct Page {
    int marked = 0;
    int rows = 10;
    int lines[4] = {0, 0, 0, 0};
    int programState[4] = {0, 0, 0, 0};
    int sum = 2;
    bool multiView = false;

    RunStartFlow::Host host()
    {
        RunStartFlow::Host h;
        h.multiRobotViewShown = [this] { return multiView; };
        h.startLine = [this](int r) { return r == 0 ? marked : lines[r - 1]; };
        h.setStartLine = [this](int r, int l) {
            if (r == 0)
                marked = l;
            else
                lines[r - 1] = l;
        };
        h.rowCount = [this](int) { return rows; };
        h.programRunStatus = [] { return 0; };
        h.robotSum = [this] { return sum; };
        h.robotProgramState = [this](int r) { return programState[r - 1]; };
        h.multiRobotMode = [this] { return multiView; };
        return h;
    }
};

QStringList startsOf(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &a : spy)
        out << QStringLiteral("%1:%2:%3").arg(a.at(0).toInt()).arg(a.at(1).toInt()).arg(a.at(2).toInt());
    return out;
}

} // namespace

class TestRunStartFlow : public QObject
{
    Q_OBJECT
private slots:
    // A reply nobody asked for starts nothing; one query takes one reply.
    void unaskedAndRepeatedRepliesAreDropped()
    {
        Page page;
        RunStartFlow flow(page.host());
        QSignalSpy starts(&flow, &RunStartFlow::startRequested);
        flow.takeRunStatus(1, 0);
        flow.takeLineRun();
        QCOMPARE(starts.count(), 0);
        flow.singleQuerySent();
        flow.takeRunStatus(1, 0);
        flow.takeLineRun();
        flow.takeRunStatus(1, 0);
        flow.takeLineRun();
        QCOMPARE(startsOf(starts), QStringList({"1:0:0"}));
    }

    void questionBlocksFurtherReplies()
    {
        Page page;
        page.marked = 4;
        RunStartFlow flow(page.host());
        QSignalSpy starts(&flow, &RunStartFlow::startRequested);
        QSignalSpy opened(&flow, &RunStartFlow::questionOpened);
        flow.singleQuerySent();
        flow.takeRunStatus(1, 0);
        flow.takeLineRun();
        QCOMPARE(flow.question(), RunStartFlow::LineQuestion);
        flow.singleQuerySent(); // a second start while the question is open
        flow.takeRunStatus(1, 0);
        flow.takeContinueRun();
        QCOMPARE(opened.count(), 1);
        flow.answerLine(false);
        QCOMPARE(page.marked, 0);
        QCOMPARE(startsOf(starts), QStringList({"1:0:0"}));
        flow.answerLine(true); // no question open: nothing
        QCOMPARE(starts.count(), 1);
    }

    // Multi-robot start: per-robot rows, then the answer starts every robot.
    void multiRobotAnswers_data()
    {
        QTest::addColumn<QVector<int>>("continueRuns"); // per robot, -1 no reply
        QTest::addColumn<QVector<int>>("startLines");
        QTest::addColumn<QVector<bool>>("switches");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no question: robots not running start")
            << QVector<int>{0, 0} << QVector<int>{1, 0} << QVector<bool>{} << false << QStringList({"1:0:0", "2:0:0"});
        QTest::newRow("continue switched on")
            << QVector<int>{1, 0} << QVector<int>{0, 0} << QVector<bool>{true, false} << true
            << QStringList({"1:0:1", "2:0:0"});
        QTest::newRow("from line switched off restarts")
            << QVector<int>{0, 0} << QVector<int>{5, 0} << QVector<bool>{false, false} << true
            << QStringList({"1:0:0", "2:0:0"});
    }
    void multiRobotAnswers()
    {
        QFETCH(QVector<int>, continueRuns);
        QFETCH(QVector<int>, startLines);
        QFETCH(QVector<bool>, switches);
        QFETCH(bool, asks);
        QFETCH(QStringList, expected);
        Page page;
        page.multiView = true;
        for (int i = 0; i < startLines.size(); ++i)
            page.lines[i] = startLines.at(i);
        RunStartFlow flow(page.host());
        QSignalSpy starts(&flow, &RunStartFlow::startRequested);
        flow.multiStartBegins();
        for (int r = 0; r < continueRuns.size(); ++r)
            flow.multiQuerySent();
        for (int r = 0; r < continueRuns.size(); ++r)
            flow.takeMultiReply(r + 1, continueRuns.at(r), 0);
        QCOMPARE(flow.question() == RunStartFlow::MultiQuestion, asks);
        if (asks)
            flow.answerMulti(true, switches);
        QCOMPARE(startsOf(starts), expected);
        // a late reply of the same start changes nothing
        flow.takeMultiReply(1, 1, 0);
        QCOMPARE(starts.count(), expected.size());
        QCOMPARE(flow.question(), RunStartFlow::NoQuestion);
    }

    void multiRobotRunningRobotIsNotStarted()
    {
        Page page;
        page.multiView = true;
        page.programState[1] = 2;
        RunStartFlow flow(page.host());
        QSignalSpy starts(&flow, &RunStartFlow::startRequested);
        flow.multiStartBegins();
        flow.multiQuerySent();
        flow.multiQuerySent();
        flow.takeMultiReply(1, 0, 0);
        QCOMPARE(starts.count(), 0); // waits for both replies
        flow.takeMultiReply(2, 0, 2);
        QCOMPARE(startsOf(starts), QStringList({"1:0:0"}));
    }

    void multiRobotCancelStartsNothing()
    {
        Page page;
        page.multiView = true;
        RunStartFlow flow(page.host());
        QSignalSpy starts(&flow, &RunStartFlow::startRequested);
        flow.multiStartBegins();
        flow.multiQuerySent();
        flow.takeMultiReply(1, 1, 0);
        QCOMPARE(flow.robotRow(1), RunStartFlow::RowContinue);
        flow.answerMulti(false, {});
        QCOMPARE(starts.count(), 0);
        QCOMPARE(flow.robotRow(1), RunStartFlow::RowHidden);
    }
};

QTEST_GUILESS_MAIN(TestRunStartFlow)
#include "tst_runstartflow.moc"
