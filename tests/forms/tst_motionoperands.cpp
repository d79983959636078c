// The motion-operand group and the weld/weave notes list: source and kind
// codes, the velocity rules, copying from the previous instruction of the
// kind, the motion checks, and the notes list made from the controller's
// answer.
#include "editorvalidators.h"
#include "motionoperands.h"
#include "weldnotes.h"

#include "command.h"
#include "commands.h"
#include "jobprogram.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<Command> move(int type, double v, int pl, double acc, double dec)
{
    Json::Value j = std::unique_ptr<Command>(createCommandOfType(type))->toJson();
    const auto op = [](double data) {
        Json::Value o(Json::objectValue);
        o["value"] = 0;
        o["data"] = data;
        o["varname"] = "";
        return o;
    };
    j["ParaV"] = op(v);
    j["ParaPL"] = op(pl);
    j["ParaACC"] = op(acc);
    j["ParaDEC"] = op(dec);
    j["positionId"] = "P001";
    return std::unique_ptr<Command>(createCommandFromJson(j, nullptr));
}

} // namespace

class TestMotionOperands : public QObject
{
    Q_OBJECT
private slots:
    void sourcesAndKinds_data()
    {
        QTest::addColumn<bool>("integerOnly");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("constant") << false << 0 << 0 << QString();
        QTest::newRow("INT") << false << 1 << 1 << "I001";
        QTest::newRow("DOUBLE") << false << 2 << 2 << "D001";
        QTest::newRow("GINT") << false << 3 << 4 << "GI001";
        QTest::newRow("GDOUBLE") << false << 4 << 5 << "GD001";
        QTest::newRow("PL constant") << true << 0 << 0 << QString();
        QTest::newRow("PL INT") << true << 1 << 1 << "I001";
        QTest::newRow("PL GINT") << true << 2 << 4 << "GI001";
    }
    void sourcesAndKinds()
    {
        QFETCH(bool, integerOnly);
        QFETCH(int, source);
        QFETCH(int, kind);
        QFETCH(QString, firstName);
        const OperandSources s = integerOnly ? OperandSources::IntegerOnly : OperandSources::All;
        QCOMPARE(operandKindOfSource(source, s), kind);
        QCOMPARE(sourceOfOperandKind(kind, s), source);
        const EditorList names = operandNames(source, s);
        QCOMPARE(names.isSet(), !firstName.isEmpty());
        if (names.isSet()) {
            const QStringList all = names.kind == EditorList::Local ? localVariableNames(names.varType)
                                                                    : globalVariableNames(names.varType);
            QCOMPARE(all.value(0), firstName);
        }
    }

    void kindsAnOperandDoesNotOffer()
    {
        // BOOL kinds never show; an integer operand shows no DOUBLE kinds.
        QCOMPARE(sourceOfOperandKind(3, OperandSources::All), -1);
        QCOMPARE(sourceOfOperandKind(6, OperandSources::All), -1);
        QCOMPARE(sourceOfOperandKind(2, OperandSources::IntegerOnly), -1);
        QCOMPARE(sourceOfOperandKind(5, OperandSources::IntegerOnly), -1);
        QCOMPARE(operandKindOfSource(3, OperandSources::IntegerOnly), -1);
        QCOMPARE(operandKindOfSource(5, OperandSources::All), -1);
    }

    // MOVJ takes V in percent, MOVL in mm/s.
    void switchingTheKeyword_data()
    {
        QTest::addColumn<QString>("v");
        QTest::addColumn<bool>("toJoint");
        QTest::addColumn<QString>("newV");
        QTest::addColumn<QString>("accDec");
        QTest::newRow("MOVJ 50 to MOVL") << "50" << false << "500" << "50.00";
        QTest::newRow("MOVL 500 back") << "500" << true << "50" << "50.00";
        QTest::newRow("MOVL 2000 to MOVJ") << "2000" << true << "100" << "100.00";
        QTest::newRow("MOVL 5 to MOVJ") << "5" << true << "0.5" << "0.50";
        QTest::newRow("MOVJ 0.5 to MOVL") << "0.5" << false << "5" << "1";
        QTest::newRow("MOVJ 100 to MOVL") << "100" << false << "1000" << "100.00";
    }
    void switchingTheKeyword()
    {
        QFETCH(QString, v);
        QFETCH(bool, toJoint);
        QFETCH(QString, newV);
        QFETCH(QString, accDec);
        const VelocityFields f = switchVelocityUnit(v, toJoint);
        QCOMPARE(f.v, newV);
        QCOMPARE(f.acc, accDec);
        QCOMPARE(f.dec, accDec);
    }

    void accAndDecFollowV_data()
    {
        QTest::addColumn<QString>("v");
        QTest::addColumn<bool>("joint");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("newV");
        QTest::addColumn<QString>("accDec");
        QTest::addColumn<bool>("clamped");
        QTest::newRow("joint 30") << "30" << true << 1000.0 << "30" << "30.00" << false;
        QTest::newRow("joint 150") << "150" << true << 1000.0 << "150" << "100.00" << false;
        QTest::newRow("joint 0") << "0" << true << 1000.0 << "0" << "0.00" << false;
        QTest::newRow("linear 500") << "500" << false << 1000.0 << "500" << "50.00" << false;
        QTest::newRow("linear 5") << "5" << false << 1000.0 << "5" << "1" << false;
        QTest::newRow("linear above the maximum") << "5000" << false << 1000.0 << "1000" << "100.00" << true;
        // A maximum of 0 is not known yet: V stays, never 0.
        QTest::newRow("maximum unknown") << "300" << false << 0.0 << "300" << "30.00" << false;
        QTest::newRow("not a number") << "abc" << false << 1000.0 << "abc" << "1" << false;
    }
    void accAndDecFollowV()
    {
        QFETCH(QString, v);
        QFETCH(bool, joint);
        QFETCH(double, maximum);
        QFETCH(QString, newV);
        QFETCH(QString, accDec);
        QFETCH(bool, clamped);
        VelocityFields before;
        before.acc = before.dec = QStringLiteral("7");
        const VelocityFields f = followVelocity(v, joint, maximum, before);
        QCOMPARE(f.v, newV);
        QCOMPARE(f.acc, accDec);
        QCOMPARE(f.dec, accDec);
        QCOMPARE(f.clamped, clamped);
    }

    // The nearest earlier instruction of the same kind, never another kind,
    // never line 0.
    void copyingFromThePreviousInstruction()
    {
        std::vector<std::unique_ptr<Command>> lines;
        lines.push_back(nullptr);                        // 0: NOP
        lines.push_back(move(MOVL, 200, 3, 20, 30));     // 1
        lines.push_back(move(MOVJ, 30, 1, 30, 30));      // 2
        lines.push_back(move(POLISH_EDGE, 80, 2, 8, 9)); // 3
        const auto at = [&lines](int line) -> const Command * {
            return line >= 0 && line < int(lines.size()) ? lines[line].get() : nullptr;
        };
        CopiedOperands c;
        QVERIFY(operandsOfPrevious(at, 3, MOVL, &c));
        QCOMPARE(c.v, QStringLiteral("200"));
        QCOMPARE(c.pl, QStringLiteral("3"));
        QCOMPARE(c.acc, QStringLiteral("20"));
        QCOMPARE(c.dec, QStringLiteral("30"));
        QVERIFY(operandsOfPrevious(at, 3, MOVJ, &c));
        QCOMPARE(c.v, QStringLiteral("30"));
        QVERIFY(!operandsOfPrevious(at, 3, MOVC, &c));   // a MOVL is never copied into a MOVC
        QVERIFY(!operandsOfPrevious(at, 1, MOVJ, &c));   // only lines at or above the row count
        QVERIFY(!operandsOfPrevious(at, 0, MOVL, &c));   // an empty job
        QVERIFY(operandsOfPrevious(at, 3, POLISH_EDGE, &c));
        QCOMPARE(c.pl, QStringLiteral("2"));             // the page puts PL back to 0 itself
    }

    void motionChecks_data()
    {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const struct { const char *check, *text; bool ok; } rows[] = {
            {"speedPercent", "100", true},   {"speedPercent", "1", true},     {"speedPercent", "99.99", true},
            {"speedPercent", "0.5", false},  {"speedPercent", "100.5", false}, {"speedPercent", "", false},
            {"linearSpeed", "2", true},      {"linearSpeed", "9999", true},   {"linearSpeed", "1500.5", true},
            {"linearSpeed", "1.99", false},  {"linearSpeed", "10000", false}, {"linearSpeed", "02", false},
            {"smoothing", "0", true},        {"smoothing", "5", true},        {"smoothing", "6", false},
            {"smoothing", "2.5", false},     {"accDecPercent", "100.00", true}, {"accDecPercent", "1", true},
            {"accDecPercent", "100.5", false}, {"accDecPercent", "100x0", false}, {"accDecPercent", "0", false},
            {"advanceTime", "0", true},      {"advanceTime", "999999", true}, {"advanceTime", "1000000", false},
            {"advanceTime", "-1", false},    {"advanceTime", "", false},      {"advanceTime", "1.5", false},
            {"globalSpeed", "1", true},      {"globalSpeed", "99", true},     {"globalSpeed", "100", true},
            {"globalSpeed", "199", true},    {"globalSpeed", "200", true},    {"globalSpeed", "0", false},
            {"globalSpeed", "201", false},   {"globalSpeed", "050", false},   {"globalSpeed", "10.5", false},
            {"globalSpeed", "-5", false},    {"globalSpeed", "", false},
            {"polishTimes", "1", true},      {"polishTimes", "99", true},     {"polishTimes", "0", false},
            {"polishTimes", "100", false},   {"polishAngle", "-180", true},   {"polishAngle", "180", true},
            {"polishAngle", "180.5", false}, {"pointValue", "-123456.123456", true},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %s", r.check, r.text) << QString::fromLatin1(r.check) << QString::fromUtf8(r.text) << r.ok;
    }
    void motionChecks()
    {
        QFETCH(QString, check);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(editorAccepts(check, text), accepted);
    }

    // The notes list: read up to the first NUL, one entry per file, a
    // non-string note shown as the bare number.
    void notesList_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("weld") << QByteArray(R"({"weldNotes":["钢","","铝"],"weavParameterNotes":["w"]})")
                              << kWeldNotesMember << QStringList{"1-钢", "2", "3-铝"};
        QTest::newRow("weave") << QByteArray(R"({"weldNotes":["钢"],"weavParameterNotes":["w",""]})")
                               << kWeaveNotesMember << QStringList{"1-w", "2"};
        QTest::newRow("padded with NUL") << QByteArray(R"({"weldNotes":["a"]})", 19) + QByteArray(3, '\0') + "junk"
                                         << kWeldNotesMember << QStringList{"1-a"};
        QTest::newRow("non-string elements") << QByteArray(R"({"weldNotes":[7,null,"b",{"x":1}]})")
                                             << kWeldNotesMember << QStringList{"1", "2", "3-b", "4"};
        QTest::newRow("member missing") << QByteArray(R"({"other":[]})") << kWeldNotesMember << QStringList();
        QTest::newRow("not JSON") << QByteArray("weldNotes") << kWeldNotesMember << QStringList();
        QTest::newRow("not an array") << QByteArray(R"({"weldNotes":"x"})") << kWeldNotesMember << QStringList();
    }
    void notesList()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, member);
        QFETCH(QStringList, entries);
        QCOMPARE(weldNoteEntries(payload, member.toLatin1().constData()), entries);
    }

    void everyAnswerRebuildsTheList()
    {
        // Two answers give the second list, not the first with the second after it.
        const QStringList first = weldNoteEntries(R"({"weldNotes":["a","b"]})", kWeldNotesMember);
        const QStringList second = weldNoteEntries(R"({"weldNotes":["c"]})", kWeldNotesMember);
        QCOMPARE(first, (QStringList{"1-a", "2-b"}));
        QCOMPARE(second, QStringList{"1-c"});
    }
};

QTEST_MAIN(TestMotionOperands)
#include "tst_motionoperands.moc"
