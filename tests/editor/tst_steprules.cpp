// The step key's decisions over small programs: which message refuses a
// step, which line is selected, run, asked about or run as a segment.
#include "steprules.h"

#include "program/command.h"

#include <QtTest>

namespace {

// A program written as keywords between NOP and END; "#" in front of a
// keyword comments the line out.
QVector<StepLine> program(const QString &text)
{
    static const QMap<QString, int> types = {
        {"MOVJ", MOVJ},   {"MOVL", MOVL}, {"MOVC", MOVC},   {"MOVCA", MOVCA},     {"MOVS", MOVS},
        {"IF", IF},       {"ENDIF", ENDIF}, {"CALL", CALL}, {"CIL", CIL},         {"MOVCEXT", MOVCEXT},
        {"MOVCDOUBLE", MOVCDOUBLE}, {"MOVCADOUBLE", MOVCADOUBLE}, {"CRAFTLINE", CRAFTLINE},
        {"POLISH_EDGE", POLISH_EDGE}, {"TIMER", TIMER},
    };
    QVector<StepLine> lines;
    lines << StepLine{0, QStringLiteral("NOP"), true};
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        StepLine l;
        l.enabled = !word.startsWith(QLatin1Char('#'));
        if (!l.enabled)
            word.remove(0, 1);
        l.name = word;
        l.type = types.value(word, TIMER);
        lines << l;
    }
    lines << StepLine{0, QStringLiteral("END"), true};
    return lines;
}

} // namespace

class TestStepRules : public QObject
{
    Q_OBJECT
private slots:
    void decisions_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<int>("marked");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("message");
        using D = StepDecision;
        const struct {
            const char *name, *code;
            int row;
            bool backward;
            int marked, kind, target;
            const char *message;
        } rows[] = {
            {"line 1 no marker runs", "MOVJ MOVL", 1, false, 0, D::RunMarked, 1, ""},
            {"marked line runs", "MOVJ MOVL TIMER", 3, false, 3, D::RunMarked, 3, ""},
            {"other line asks", "MOVJ MOVL TIMER", 3, false, 1, D::AskJump, 3, ""},
            {"line 2 no marker asks", "MOVJ MOVL", 2, false, 0, D::AskJump, 2, ""},
            {"END forward selects line 1", "MOVJ MOVL", 3, false, 0, D::Select, 1, ""},
            {"NOP forward selects line 1", "MOVJ MOVL", 0, false, 0, D::Select, 1, ""},
            {"NOP backward selects last", "MOVJ MOVL", 0, true, 0, D::Select, 2, ""},
            {"END backward selects above", "MOVJ MOVL", 3, true, 0, D::Select, 2, ""},
            {"first line MOVC", "MOVC MOVC", 2, false, 0, D::Refuse, -1, "第一行指令不能为MOVC指令，请检查程序"},
            {"first line CIL", "CIL CIL", 1, false, 0, D::Refuse, -1, "第一行指令不能为CIL指令，请检查程序"},
            {"first line POLISH_EDGE", "POLISH_EDGE", 1, false, 0, D::Refuse, -1,
             "第一行指令不能为POLISH_EDGE指令，请检查程序"},
            {"commented first line passes", "#MOVC MOVJ", 2, false, 2, D::RunMarked, 2, ""},
            {"backward MOVCA gives the MOVC text", "MOVCA MOVCA MOVJ", 3, true, 3, D::Refuse, -1,
             "第一行指令不能为MOVC指令，请检查程序"},
            {"backward does not check CIL", "CIL MOVJ", 2, true, 2, D::RunMarked, 2, ""},
            {"lone MOVC forward", "MOVJ MOVC MOVJ", 2, false, 2, D::Refuse, -1, "孤立MOVC指令，请检查程序"},
            {"paired MOVC forward", "MOVJ MOVC MOVC", 2, false, 2, D::RunMarked, 2, ""},
            {"paired MOVC backward needs above", "MOVJ MOVC MOVC", 2, true, 2, D::Refuse, -1, "孤立MOVC指令，请检查程序"},
            {"lone MOVCDOUBLE", "MOVJ MOVCDOUBLE MOVJ", 2, false, 2, D::Refuse, -1, "孤立MOVCDOUBLE指令，请检查程序"},
            {"MOVS four forward", "MOVJ MOVS MOVS MOVS MOVS", 2, false, 2, D::RunMarked, 2, ""},
            {"MOVS three forward", "MOVJ MOVS MOVS MOVS", 2, false, 2, D::Refuse, -1, "MOVS至少需要四条连续，检查程序"},
            {"MOVS backward needs above", "MOVJ MOVS MOVS MOVS MOVS", 2, true, 2, D::Refuse, -1,
             "MOVS至少需要四条连续，检查程序"},
            {"MOVS backward from last", "MOVJ MOVS MOVS MOVS MOVS", 5, true, 5, D::RunMarked, 5, ""},
            {"ENDIF without IF", "MOVJ ENDIF", 2, false, 2, D::Refuse, -1, "存在无法匹配的ENDIF指令，请检查程序"},
            {"ENDIF with IF", "IF MOVJ ENDIF", 3, false, 3, D::RunMarked, 3, ""},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.code) << r.row << r.backward << r.marked << r.kind
                                  << r.target << QString::fromUtf8(r.message);
    }
    void decisions()
    {
        QFETCH(QString, code);
        QFETCH(int, row);
        QFETCH(bool, backward);
        QFETCH(int, marked);
        QFETCH(int, kind);
        QFETCH(int, target);
        QFETCH(QString, message);
        StepInput in;
        in.lines = program(code);
        in.row = row;
        in.backward = backward;
        in.markedStartLine = marked;
        const StepDecision d = decideStep(in);
        QCOMPARE(int(d.kind), kind);
        QCOMPARE(d.message, message);
        if (target >= 0)
            QCOMPARE(d.row, target);
    }

    void resetProgram()
    {
        StepInput in;
        in.lines = program(QStringLiteral("MOVJ CALL TIMER"));
        in.resetProgram = true;
        in.row = 2;
        QCOMPARE(decideStep(in).message, QStringLiteral("复位点程序无法单步CALL指令"));
        in.row = 3; // any other line runs at once, no jump question
        const StepDecision d = decideStep(in);
        QCOMPARE(int(d.kind), int(StepDecision::RunLine));
        QCOMPARE(d.row, 3);
    }

    // Special-process segments: rows of CRAFTLINE lines against the project
    // table; the last segment runs up to the line before END.
    void segments_data()
    {
        QTest::addColumn<int>("projectRows");
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<bool>("inOrder");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("count");
        // rows: 1 CRAFTLINE, 2 MOVJ, 3 MOVL, 4 CRAFTLINE, 5 MOVJ, 6 END
        QTest::newRow("first segment") << 2 << 1 << false << true << QString() << 2 << 3;
        QTest::newRow("last segment") << 2 << 2 << false << true << QString() << 5 << 1;
        QTest::newRow("row count differs") << 3 << 1 << false << true << QStringLiteral("跳行错误无法单步") << 0 << 0;
        QTest::newRow("row beyond") << 2 << 3 << false << true << QStringLiteral("跳行错误无法单步") << 0 << 0;
        QTest::newRow("no current row") << 2 << 0 << false << true << QStringLiteral("跳行错误无法单步") << 0 << 0;
        QTest::newRow("out of order") << 2 << 1 << false << false << QStringLiteral("跳行不连续无法单步") << 0 << 0;
        QTest::newRow("backward") << 2 << 1 << true << true << QStringLiteral("专用工艺不支持倒序单步") << 0 << 0;
    }
    void segments()
    {
        QFETCH(int, projectRows);
        QFETCH(int, currentRow);
        QFETCH(bool, backward);
        QFETCH(bool, inOrder);
        QFETCH(QString, message);
        QFETCH(int, line);
        QFETCH(int, count);
        StepInput in;
        in.lines = program(QStringLiteral("CRAFTLINE MOVJ MOVL CRAFTLINE MOVJ"));
        in.row = 2;
        in.specialProcess = 1;
        in.backward = backward;
        in.craftlinesInOrder = inOrder;
        in.projectRows = projectRows;
        in.currentProjectRow = currentRow;
        const StepDecision d = decideStep(in);
        QCOMPARE(d.message, message);
        if (message.isEmpty()) {
            QCOMPARE(int(d.kind), int(StepDecision::Segment));
            QCOMPARE(d.line, line);
            QCOMPARE(d.count, count);
        }
    }

    void emptySegment()
    {
        StepInput in;
        in.lines = program(QStringLiteral("MOVJ CRAFTLINE"));
        in.row = 1;
        in.specialProcess = 1;
        in.projectRows = 1;
        in.currentProjectRow = 1;
        QCOMPARE(decideStep(in).message, QStringLiteral("无法单步"));
    }

    void noSelectionIsIgnored()
    {
        StepInput in;
        in.lines = program(QStringLiteral("MOVJ"));
        QCOMPARE(int(decideStep(in).kind), int(StepDecision::Ignore));
    }
};

QTEST_GUILESS_MAIN(TestStepRules)
#include "tst_steprules.moc"
