// The row engine on a plain form, without an instruction editor: JSON paths,
// lenient loading of controller-shaped values, ranges with the bounds
// derived from the row, text-coded choices, flattened robot texts, switch
// rows, hooks typed on the page and the named settings checks.
#include "editorvalidators.h"
#include "rowengine.h"
#include "snackbarmessage.h"
#include "switchbutton.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cmath>

namespace {

Json::Value parse(const char *text)
{
    Json::Value v;
    Json::Reader().parse(text, v);
    return v;
}

QStringList toasts()
{
    QStringList out;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        out << m->text;
    return out;
}

// A page: a form with a few widgets and the engine over it.
class Page : public QWidget, public RowContext
{
public:
    Page() : engine(this, *this, QStringLiteral("TestPage"), "test page")
    {
        combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("combo"));
        combo->addItems({QStringLiteral("DAC"), QStringLiteral("SUPER")});
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("edit"));
        second = new QLineEdit(this);
        second->setObjectName(QStringLiteral("second"));
        sw = new SwitchButton(this);
        sw->setObjectName(QStringLiteral("switch"));
        label = new QLabel(this);
        label->setObjectName(QStringLiteral("label"));
    }
    void bind(std::vector<RowBinding> table)
    {
        rows = std::move(table);
        engine.resolve(rows);
        engine.wire(this);
    }
    QWidget *formWidget(const QString &name) const override { return findChild<QWidget *>(name); }
    int choiceCode(const QString &w) const override { return engine.choiceCode(w); }
    QString rowText(const QString &w) const override { return engine.rowText(w); }
    int marker = 7;

    std::vector<RowBinding> rows;
    RowEngine engine;
    QComboBox *combo = nullptr;
    QLineEdit *edit = nullptr;
    QLineEdit *second = nullptr;
    SwitchButton *sw = nullptr;
    QLabel *label = nullptr;
};

// Another page class: a hook written for Page never passes on it.
class OtherPage : public RowContext
{
public:
    QWidget *formWidget(const QString &) const override { return nullptr; }
    int choiceCode(const QString &) const override { return -1; }
    QString rowText(const QString &) const override { return QString(); }
};

QString number(double v)
{
    return QString::number(v, 'f', v == std::floor(v) ? 0 : 3);
}

} // namespace

class TestRowEngine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { window = new TestSupport::StandInMainWindow; }
    void cleanupTestCase() { delete window; }
    void cleanup() { TestSupport::clearToasts(); }

    void pathsFindMakeAndRemove()
    {
        Json::Value v = parse(R"({"a":{"b":[1,{"c":2}]},"n":3})");
        QCOMPARE(RowPath::find(v, "a.b[1].c")->asInt(), 2);
        QCOMPARE(RowPath::find(v, "n")->asInt(), 3);
        // Missing steps, steps into values of another type, broken paths.
        QVERIFY(!RowPath::find(v, "a.b[2].c"));
        QVERIFY(!RowPath::find(v, "n.x"));
        QVERIFY(!RowPath::find(v, "n[0]"));
        QVERIFY(!RowPath::find(v, "a.b[1"));
        RowPath::make(v, "x.y[2]") = 5;
        QCOMPARE(RowPath::find(v, "x.y[2]")->asInt(), 5);
        QVERIFY(RowPath::find(v, "x.y[0]")->isNull());
        // A step through a value of another type replaces it.
        RowPath::make(v, "n.m") = true;
        QVERIFY(RowPath::find(v, "n.m")->asBool());
        RowPath::remove(v, "a.b[1].c");
        QVERIFY(!RowPath::find(v, "a.b[1].c"));
        RowPath::remove(v, "no.such.member");
    }

    // Load then write: nested members and array elements go back where they
    // came from; members no row names travel unchanged.
    void nestedRowsRoundTrip()
    {
        Page page;
        page.bind({RowBinding::text(QStringLiteral("edit"), "serial.port", RowBinding::Int, QString()),
                   RowBinding::text(QStringLiteral("second"), "Joint[1].MaxAcc", RowBinding::Double, QString())});
        const Json::Value in = parse(R"({"serial":{"port":3,"kept":"x"},"Joint":[{"MaxAcc":1},{"MaxAcc":2.5}],"other":1})");
        page.engine.load(in);
        QCOMPARE(page.edit->text(), QStringLiteral("3"));
        QCOMPARE(page.second->text(), QStringLiteral("2.5"));
        page.edit->setText(QStringLiteral("65535"));
        Json::Value out = in;
        page.engine.write(out);
        QCOMPARE(out["serial"]["port"].asInt(), 65535);
        QCOMPARE(out["serial"]["kept"].asString(), std::string("x"));
        QCOMPARE(out["Joint"][1]["MaxAcc"].asDouble(), 2.5);
        QCOMPARE(out["other"].asInt(), 1);
        // Into an empty body the path is made.
        Json::Value body(Json::objectValue);
        page.engine.write(body);
        QCOMPARE(body["serial"]["port"].asInt(), 65535);
        QCOMPARE(body["Joint"][0].isNull(), true);
    }

    // Values of a controller reply of any shape load without throwing: a
    // text where a number belongs reads 0, a missing member keeps the widget
    // unless the row says what it reads as.
    void oddValuesLoadLeniently()
    {
        Page page;
        page.bind({RowBinding::choice(QStringLiteral("combo"), "kind").whenMissing(1),
                   RowBinding::text(QStringLiteral("edit"), "port", RowBinding::Int, QString()),
                   RowBinding::flag(QStringLiteral("switch"), "on")});
        page.edit->setText(QStringLiteral("kept"));
        page.engine.load(parse(R"({"on":"yes"})"));
        QCOMPARE(page.combo->currentIndex(), 1);
        QCOMPARE(page.edit->text(), QStringLiteral("kept"));
        QVERIFY(!page.sw->isChecked());
        page.engine.load(parse(R"({"kind":"1","port":[1,2],"on":2})"));
        QCOMPARE(page.combo->currentIndex(), 0);
        QCOMPARE(page.edit->text(), QString());
        QVERIFY(page.sw->isChecked());
    }

    // The bounds of a range come from the row: low and high pass, one step
    // outside is refused with the range's text, a non-number too.
    void rangeBoundsFromTheRow_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("ownRefusal");
        QTest::newRow("port") << 1.0 << 65535.0 << 1.0 << false;
        QTest::newRow("decimals") << -0.5 << 2.25 << 0.001 << true;
    }
    void rangeBoundsFromTheRow()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, step);
        QFETCH(bool, ownRefusal);
        Page page;
        RowBinding row = RowBinding::text(QStringLiteral("edit"), "v", RowBinding::Double, QString())
                             .refusedWith(Refusal::message(QStringLiteral("row text")));
        if (ownRefusal)
            row.within(low, high, step, Refusal::message(QStringLiteral("range text")));
        else
            row.within(low, high, step);
        page.bind({row});
        const RowRange &range = page.rows.front().range;
        const QString refusal = ownRefusal ? QStringLiteral("range text") : QStringLiteral("row text");
        for (double outside : {range.low - range.step, range.high + range.step}) {
            page.edit->setText(number(outside));
            QVERIFY2(!page.engine.check(), qPrintable(page.edit->text()));
            QCOMPARE(toasts(), QStringList{refusal});
            TestSupport::clearToasts();
        }
        page.edit->setText(QStringLiteral("abc"));
        QVERIFY(!page.engine.check());
        for (double inside : {range.low, range.high}) {
            page.edit->setText(number(inside));
            QVERIFY2(page.engine.check(), qPrintable(page.edit->text()));
        }
    }

    void textCodedChoice()
    {
        Page page;
        page.bind({RowBinding::choiceOfTexts(QStringLiteral("combo"), "s.type", {"DAC_ANAIO", "SUPER_ANAIO"})
                       .unknownSelects(0)
                       .whenMissing("")});
        page.engine.load(parse(R"({"s":{"type":"SUPER_ANAIO"}})"));
        QCOMPARE(page.combo->currentIndex(), 1);
        Json::Value out(Json::objectValue);
        page.engine.write(out);
        QCOMPARE(out["s"]["type"].asString(), std::string("SUPER_ANAIO"));
        for (const char *reply : {R"({"s":{"type":"OTHER"}})", R"({})", R"({"s":{"type":5}})"}) {
            page.combo->setCurrentIndex(1);
            page.engine.load(parse(reply));
            QCOMPARE(page.combo->currentIndex(), 0);
        }
        // An entry outside the list stores nothing.
        page.combo->addItem(QStringLiteral("third"));
        page.combo->setCurrentIndex(2);
        Json::Value kept = parse(R"({"s":{"type":"DAC_ANAIO","port":1}})");
        page.engine.write(kept);
        QVERIFY(!kept["s"].isMember("type"));
        QCOMPARE(kept["s"]["port"].asInt(), 1);
    }

    // Rows placed in a flattened text of the robot object (a list of
    // values): each row takes its position; a short list leaves the rest.
    void flattenedPositions()
    {
        Page page;
        page.bind({RowBinding::text(QStringLiteral("edit"), "", RowBinding::Double, QString()).atPosition(2),
                   RowBinding::choice(QStringLiteral("combo"), "").atPosition(0),
                   RowBinding::flag(QStringLiteral("switch"), "").atPosition(1),
                   RowBinding::text(QStringLiteral("second"), "", RowBinding::Double, QString()).atPosition(9)});
        page.second->setText(QStringLiteral("kept"));
        page.engine.loadPositions({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("12.5")});
        QCOMPARE(page.edit->text(), QStringLiteral("12.5"));
        QCOMPARE(page.combo->currentIndex(), 1);
        QVERIFY(page.sw->isChecked());
        QCOMPARE(page.second->text(), QStringLiteral("kept"));
    }

    // A switch bound as a flag turns itself when tapped and drives the rows
    // that follow it; an unbound switch is left to its owner.
    void switchRows()
    {
        Page page;
        page.bind({RowBinding::flag(QStringLiteral("switch"), "enable"),
                   RowBinding::text(QStringLiteral("edit"), "value", RowBinding::Int, QString())
                       .activeWhen(QStringLiteral("switch"), {1})
                       .whenInactive(0)});
        page.show();
        QVERIFY(!page.sw->isOn);
        QVERIFY(!page.edit->isEnabled());
        QTest::mouseClick(page.sw, Qt::LeftButton);
        QVERIFY(page.sw->isChecked());
        QVERIFY(page.sw->isOn);
        QVERIFY(page.edit->isEnabled());
        QCOMPARE(page.choiceCode(QStringLiteral("switch")), 1);
        page.edit->setText(QStringLiteral("4"));
        Json::Value out(Json::objectValue);
        page.engine.write(out);
        QCOMPARE(out["enable"].asBool(), true);
        QCOMPARE(out["value"].asInt(), 4);
        page.engine.load(parse(R"({"enable":false})"));
        QVERIFY(!page.sw->isOn);
        QVERIFY(!page.edit->isEnabled());
        out = Json::Value(Json::objectValue);
        page.engine.write(out);
        QCOMPARE(out["value"].asInt(), 0);
        // A page in view mode: a switch turned by a reply enables nothing.
        page.engine.setEditable(false);
        page.engine.load(parse(R"({"enable":true})"));
        QVERIFY(page.sw->isOn);
        QVERIFY(!page.edit->isEnabled());
        page.engine.setEditable(true);
        QVERIFY(page.edit->isEnabled());

        SwitchButton owned;
        owned.show();
        QTest::mouseClick(&owned, Qt::LeftButton);
        QVERIFY(!owned.isOn);
        owned.setSwitchState(true);
        QVERIFY(owned.isChecked());
        QVERIFY(owned.isOn);
    }

    // Hooks are typed on the page context; a hook written for one page
    // class refuses on any other.
    void hooksTypedOnTheContext()
    {
        Page page;
        page.bind({RowBinding::text(QStringLiteral("edit"), "v", RowBinding::Int, QString())
                       .check([](const QString &t, const Page &p) { return t.toInt() == p.marker; },
                              Refusal::message(QStringLiteral("not the marker")))
                       .check([](const QString &t, const RowContext &c) { return c.rowText(QStringLiteral("edit")) == t; },
                              Refusal::message(QStringLiteral("never")))});
        page.edit->setText(QStringLiteral("7"));
        QVERIFY(page.engine.check());
        page.edit->setText(QStringLiteral("8"));
        QVERIFY(!page.engine.check());
        QCOMPARE(toasts(), QStringList{QStringLiteral("not the marker")});
        OtherPage other;
        QVERIFY(!page.rows.front().checks.front().accept(QStringLiteral("7"), other));
        const RowTestHook test = rowTestHook([](const Page &p) { return p.marker == 7; });
        QVERIFY(test(page));
        QVERIFY(!test(other));
    }

    // The settings checks of the named-check table, at their edges.
    void namedSettingsChecks_data()
    {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const struct { const char *check, *text; bool ok; } rows[] = {
            {"port", "1", true}, {"port", "65535", true}, {"port", "0", false}, {"port", "65536", false},
            {"port", "abc", false}, {"port", "", false},
            {"baudRate", "115200", true}, {"baudRate", "000000001", true}, {"baudRate", "00", true},
            {"baudRate", "", false}, {"baudRate", "1234567890", false}, {"baudRate", "123456789 ", false},
            {"pointIndex", "999", true}, {"pointIndex", "000", false},
            {"decelerationPercent", "100.0", true}, {"decelerationPercent", "0", false},
            {"localVariableName", "I001", true}, {"localVariableName", "GI001", false},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %s", r.check, r.text) << QString::fromLatin1(r.check) << QString::fromLatin1(r.text) << r.ok;
    }
    void namedSettingsChecks()
    {
        QFETCH(QString, check);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QVERIFY(editorValidator(check));
        QCOMPARE(editorAccepts(check, text), accepted);
    }

private:
    TestSupport::StandInMainWindow *window = nullptr;
};

QTEST_MAIN(TestRowEngine)
#include "tst_rowengine.moc"
