// The field helpers the instruction editors share: the text checks, the
// variable-name and IO-board fillers, and the range test.
#include "commandinsert.h"

#include "components/ConfigFile/app.h"

#include <QComboBox>
#include <QtTest>

class TestFields : public QObject
{
    Q_OBJECT
private slots:
    void textChecks_data();
    void textChecks();
    void variableNames();
    void ioBoards();
    void ranges();
};

void TestFields::textChecks_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    const struct {
        const char *check;
        const char *text;
        bool accepted;
    } cases[] = {
        {"int", "-0", true},       {"int", "+12", true},      {"int", "007", false},    {"int", "1.0", false},
        {"int", "", false},        {"dec", "1.5", true},      {"dec", "-0.25", true},   {"dec", "1.", false},
        {"dec", ".5", false},      {"dec", "01.5", false},    {"pct", "1", true},       {"pct", "99.99", true},
        {"pct", "100.00", true},   {"pct", "0.5", false},     {"pct", "05", false},     {"pct", "100.5", false},
        {"pct", "100.000", false}, {"pct", "100x0", false},   {"pl", "0", true},        {"pl", "5", true},
        {"pl", "6", false},        {"pl", "12", false},       {"speed", "2", true},     {"speed", "9999.00", true},
        {"speed", "1.99", false},  {"speed", "9999.01", false}, {"speed", "10000", false}, {"speed", "02", false},
        {"point", "000", false},   {"point", "0", true},      {"point", "00", true},    {"point", "001", true},
        {"point", "1000", false},
    };
    for (const auto &c : cases)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(c.check, c.text))) << c.check << c.text << c.accepted;
}

void TestFields::textChecks()
{
    QFETCH(QString, check);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    if (check == QLatin1String("int")) {
        QCOMPARE(CommandInsert::isSignedIntegerText(text), accepted);
    } else if (check == QLatin1String("dec")) {
        QCOMPARE(CommandInsert::isSignedDecimalText(text), accepted);
    } else if (check == QLatin1String("pct")) {
        // The two percentage checks answer alike for every text.
        QCOMPARE(CommandInsert::isValidPercent(text), accepted);
        QCOMPARE(CommandInsert::isValidVelocityPercent(text), accepted);
    } else if (check == QLatin1String("pl")) {
        QCOMPARE(CommandInsert::isValidPl(text), accepted);
    } else if (check == QLatin1String("speed")) {
        QCOMPARE(CommandInsert::isValidMoveSpeed(text), accepted);
    } else {
        QCOMPARE(CommandInsert::isValidPointNumber(text), accepted);
    }
}

void TestFields::variableNames()
{
    QComboBox box;
    CommandInsert::fillLocalVariableNames(&box, 2);
    QCOMPARE(box.count(), 100);
    QCOMPARE(box.itemText(0), QStringLiteral("I001"));
    QCOMPARE(box.itemText(99), QStringLiteral("I100"));
    CommandInsert::fillLocalVariableNames(&box, 4);
    QCOMPARE(box.count(), 0);
    CommandInsert::fillLocalVariableNames(nullptr, 2);
    CommandInsert::fillGlobalVariableNames(&box, 3);
    QCOMPARE(box.count(), 990);
    QCOMPARE(box.itemText(989), QStringLiteral("GD990"));
    CommandInsert::fillVariableNamesBySource(&box, 0);
    QCOMPARE(box.count(), 0);
    CommandInsert::fillVariableNamesBySource(&box, 3);
    QCOMPARE(box.count(), 990);
    QCOMPARE(box.itemText(0), QStringLiteral("GI001"));
}

void TestFields::ioBoards()
{
    QComboBox a, b;
    const struct {
        int kind;
        int count;
        QStringList entries;
    } cases[] = {{0, 3, {"无"}}, {1, 3, {"1", "2", "3"}}, {2, 0, {"无"}}};
    for (const auto &c : cases) {
        App::ioBoardKind = c.kind;
        App::ioBoardCount = c.count;
        CommandInsert::fillIoBoardCombos({&a, nullptr, &b});
        for (QComboBox *box : {&a, &b}) {
            QStringList entries;
            for (int i = 0; i < box->count(); ++i)
                entries << box->itemText(i);
            QCOMPARE(entries, c.entries);
            QCOMPARE(box->currentIndex(), 0);
        }
    }
}

void TestFields::ranges()
{
    QCOMPARE(CommandInsert::isNumberInRange(QStringLiteral("5.5"), 1, 9, false), false);
    QCOMPARE(CommandInsert::isNumberInRange(QStringLiteral("5.5"), 1, 9, true), true);
    QCOMPARE(CommandInsert::isNumberInRange(QStringLiteral("9"), 1, 9, false), true);
    QCOMPARE(CommandInsert::isNumberInRange(QStringLiteral("x"), 1, 9, true), false);
}

QTEST_MAIN(TestFields)
#include "tst_fields.moc"
