// Running a job as an operator with the stock controller: a step in teach
// mode with the servo powered from the control board, then run mode, servo
// on, start, the running line followed in the editor, and stop. What is
// checked is what the status bar, the control board and the editor show.
#include "operator.h"

#include "controllersimulator.h"

using TestSupport::Operator;
namespace Journeys = TestSupport::Journeys;

class TestOperatorRunning : public QObject
{
    Q_OBJECT
    TestSupport::OperatorBench bench;

    QStringList lines() const { return Journeys::editorLines(bench.op); }
    QList<int> runningLine() const { return bench.op.selectedRows(QStringLiteral("m_pJobCmdTableWidget")); }

    bool chooseMode(const QString &mode)
    {
        Operator &op = bench.op;
        return op.tap(QStringLiteral("m_pWidgetModeState")) && op.tapText(mode)
               && op.waitText(QStringLiteral("m_pLabelTeachModeText"), mode);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(bench.start());
        Operator &op = bench.op;
        OP(Journeys::logIn(op, QStringLiteral("技术员")));
        OP(Journeys::makeJob(op, QStringLiteral("RUN1")));
        for (int n = 0; n < 4; ++n) {
            op.glance();
            OP(op.tapRow("m_pJobCmdTableWidget", QStringLiteral("开始")));
            OP(op.tap("m_pBtnInsert"));
            OP(op.tapRow("m_pListWidgetCommadType", QStringLiteral("定时器类")));
            OP(op.tapRow("m_pListWIdgetMacro", QStringLiteral("延时")));
            OP(op.tap("m_pBtnCommandListEnsure"));
            OP(op.type("m_pLineEditTIMER", QStringLiteral("1")));
            OP(op.tap("m_pBtnTIMEREnsure"));
            OP(op.waitHidden("m_pBtnTIMEREnsure"));
        }
        OP(op.waitFor([&] { return lines().size() == 6; }, QStringLiteral("four delays in RUN1")));
    }
    void cleanup() { QVERIFY2(bench.faults().isEmpty(), qPrintable(bench.faults().join(QLatin1Char('\n')))); }

    void stepsInTeachMode();
    void runsWatchesTheLineAndStops();
};

void TestOperatorRunning::stepsInTeachMode()
{
    Operator &op = bench.op;
    QCOMPARE(op.textOf("m_pLabelTeachModeText"), QStringLiteral("示教模式"));
    // Servo on, then powered by the control board's enabling button.
    OP(op.tap("buttonWidgetForMot"));
    OP(op.waitText("m_pLabelSeverRun", QStringLiteral("伺服就绪")));
    OP(op.tap("buttonWidgetForEnable"));
    OP(op.waitText("m_pLabelSeverRun", QStringLiteral("伺服运行")));
    QCOMPARE(op.textOf("buttonWidgetForEnable"), QStringLiteral("下电"));
    OP(op.tapRow("m_pJobCmdTableWidget", lines().at(1)));
    QCOMPARE(runningLine(), QList<int>{1});
    OP(op.tap("buttonWidgetForStep"));
    // The controller reports the end of the step on the next line.
    OP(op.waitFor([&] { return runningLine() == QList<int>{2}; }, QStringLiteral("the step's end on line 2")));
    QCOMPARE(bench.sim->count(0x2501), 1);
    OP(op.tap("buttonWidgetForEnable"));
    OP(op.waitText("m_pLabelSeverRun", QStringLiteral("伺服就绪")));
}

void TestOperatorRunning::runsWatchesTheLineAndStops()
{
    Operator &op = bench.op;
    OP(chooseMode(QStringLiteral("运行模式")));
    OP(op.tap("btnJobFile"));
    OP(op.waitFor([&] { return lines().size() == 6; }, QStringLiteral("RUN1 in the editor")));
    // The servo stayed on through the change of mode.
    QCOMPARE(op.textOf("m_pLabelSeverRun"), QStringLiteral("伺服就绪"));
    OP(op.tap("buttonWidgetForRobotStart"));
    // The line selected in teach mode: the question whether to start there.
    OP(op.waitShown("cancelCurLineRun"));
    OP(op.tap("cancelCurLineRun"));
    OP(op.waitText("m_pLabelStatusProgramText", QStringLiteral("运行")));
    OP(op.waitText("m_pLabelSeverRun", QStringLiteral("伺服运行")));
    // The running line moves through the job.
    QList<QList<int>> seen;
    OP(op.waitFor([&] {
        const QList<int> now = runningLine();
        if (!now.isEmpty() && (seen.isEmpty() || seen.last() != now))
            seen << now;
        return seen.size() >= 3;
    }, QStringLiteral("the running line to move on twice")));
    OP(op.tap("buttonWidgetForStop"));
    OP(op.waitText("m_pLabelStatusProgramText", QStringLiteral("停止")));
    OP(op.waitText("m_pLabelSeverRun", QStringLiteral("伺服就绪")));
}

VELMO_OPERATOR_MAIN(TestOperatorRunning)
#include "tst_operator_running.moc"
