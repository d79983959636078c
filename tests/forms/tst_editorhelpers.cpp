// The shared helpers of the instruction editors: the named checks, the
// note filter and the name and port lists.
#include "editorlists.h"
#include "editorvalidators.h"

#include "app.h"
#include "robot.h"

#include <QComboBox>
#include <QtTest>

class TestEditorHelpers : public QObject
{
    Q_OBJECT
private slots:
    void checks_data()
    {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const struct { const char *check, *text; bool ok; } rows[] = {
            {"seconds", "1", true},          {"seconds", "0.5", true},       {"seconds", "0.05", true},
            {"seconds", "9999", true},       {"seconds", "0.0", true},       {"seconds", "0.00", true},
            {"seconds", "0", false},         {"seconds", "0.001", false},    {"seconds", "01", false},
            {"seconds", "1.", false},        {"seconds", "-1", false},       {"seconds", "10000", false},
            {"seconds", "9999.5", false},    {"waitTime", "0.5", true},      {"waitTime", "9999.99", true},
            {"waitTime", "0", false},        {"waitTime", "10000", false},   {"waitTime", "1.234", false},
            {"waitTime", "", false},         {"labelName", "标签1", true},   {"labelName", "Ab_9", true},
            {"labelName", "_1", true},       {"labelName", "", false},       {"labelName", "abcdefghi", false},
            {"labelName", "a-b", false},     {"integer", "-2", true},        {"integer", "0", true},
            {"integer", "00", false},        {"integer", "01", false},       {"integer", "+3", false},
            {"integer", "2.5", false},       {"integer", "99999999999", false},
            {"nonNegative3Decimals", "1.5", true}, {"nonNegative3Decimals", "1.2345", false},
            {"nonNegative3Decimals", "-1", false}, {"nonNegative3Decimals", ".5", false},
            {"gearRatio", "0.01", true},     {"gearRatio", "1000", true},    {"gearRatio", "0", false},
            {"gearRatio", "", false},        {"gearRatio", "1000.01", false},
            {"extAxisValue", "-1000", true}, {"extAxisValue", "1000", true}, {"extAxisValue", "0", false},
            {"extAxisValue", "1000.001", false}, {"extAxisValue", "-1000.001", false},
            {"conditionValue", "-123456.123456", true}, {"conditionValue", "-", false},
            {"spinTime", "0", true},         {"spinTime", "999999", true},   {"spinTime", "", false},
            {"spinTime", "-1", false},       {"spinTime", "1000000", false},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %s", r.check, r.text) << r.check << QString::fromUtf8(r.text) << r.ok;
    }
    void checks()
    {
        QFETCH(QString, check);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QVERIFY2(editorValidator(check), qPrintable(check));
        QCOMPARE(editorAccepts(check, text), accepted);
    }

    void typingValidatorStopsTheSeventhDigit()
    {
        QObject owner;
        QValidator *v = makeTypingValidator("conditionValue", &owner);
        QVERIFY(v);
        int pos = 0;
        QString ok = "-123456.123456", tooLong = "1234567";
        QCOMPARE(v->validate(ok, pos), QValidator::Acceptable);
        QCOMPARE(v->validate(tooLong, pos), QValidator::Invalid);
    }

    void noteFilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filtered");
        QTest::newRow("pair left by the exclamation mark") << "&!&" << "";
        QTest::newRow("hyphen and full-width brackets") << QString::fromUtf8("a-b（c）") << "abc";
        QTest::newRow("blank and full stop stay") << "a b.c" << "a b.c";
        QTest::newRow("single ampersand stays") << "a&b" << "a&b";
        QTest::newRow("em dash pair") << QString::fromUtf8("x——y") << "xy";
        QTest::newRow("single em dash stays") << QString::fromUtf8("x—y") << QString::fromUtf8("x—y");
        QTest::newRow("closing delimiter") << "abc$$" << "abc";
    }
    void noteFilter()
    {
        QFETCH(QString, text);
        QFETCH(QString, filtered);
        QCOMPARE(filterNoteText(text), filtered);
    }

    void variableNames()
    {
        const QStringList ints = localVariableNames(2);
        QCOMPARE(ints.size(), 100);
        QCOMPARE(ints.first(), QString("I001"));
        QCOMPARE(ints.last(), QString("I100"));
        const QStringList gd = globalVariableNames(3);
        QCOMPARE(gd.size(), 990);
        QCOMPARE(gd.last(), QString("GD990"));
        QCOMPARE(globalVariableNames(1).first(), QString("GB001"));
        QVERIFY(localVariableNames(4).isEmpty());
    }

    void portListsLeadAndNumbering()
    {
        Robot *robot = Robot::getInstance();
        App::ioBoardCount = 0;
        QComboBox box;
        // Without an IO configuration only the lead is offered.
        fillCombo(&box, EditorList::ports(IoPortKind::Din, "无", "DIN"), nullptr);
        QCOMPARE(box.count(), 1);
        QCOMPARE(box.itemText(0), QString::fromUtf8("无"));

        robot->ioBoards.resize(1);
        robot->ioBoards[0].dinLabels = QStringList{"1-1", "1-2", "1-3"};
        robot->ioBoards[0].ainLabels = QStringList{"AIN1-1", "AIN1-2"};
        App::ioBoardCount = 1;
        const EditorList din = EditorList::ports(IoPortKind::Din, "无", "DIN");
        fillCombo(&box, din, nullptr);
        QCOMPARE(box.count(), 4);
        QCOMPARE(box.itemText(0), QString::fromUtf8("无"));
        QCOMPARE(portText(din, 3), QString("DIN3"));
        QCOMPARE(portIndex(din, "DIN3"), 3);

        // AIN without a lead: the first entry is port 1.
        const EditorList ain = EditorList::ports(IoPortKind::Ain, QString(), "AIN");
        fillCombo(&box, ain, nullptr);
        QCOMPARE(box.count(), 2);
        QCOMPARE(portText(ain, 0), QString("AIN1"));
        QCOMPARE(portIndex(ain, "AIN1"), 0);

        // The "默认" lead of a source list carries the constant's marker.
        const EditorList defaulted = EditorList::global(2, "默认");
        fillCombo(&box, defaulted, nullptr);
        QCOMPARE(box.itemText(0), QString::fromUtf8("默认"));
        QCOMPARE(box.itemData(0).toInt(), 0);
        QCOMPARE(box.itemText(1), QString("GI001"));
        App::ioBoardCount = 0;
        robot->ioBoards.clear();
    }
};

QTEST_MAIN(TestEditorHelpers)
#include "tst_editorhelpers.moc"
