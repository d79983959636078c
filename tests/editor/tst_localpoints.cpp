// The local-variable page over the real link against the simulator: points
// shown from the controller's reply, stored through the open job, converted
// to another coordinate system; variables edited and sent.
#include "commandinsert.h"
#include "localvariablepage.h"

#include "components/ConfigFile/app.h"
#include "controllersimulator.h"
#include "foundation/currentrobot.h"
#include "foundation/helpers.h"
#include "foundation/lineeditwidget.h"
#include "foundation/snackbarmessage.h"
#include "program/jobdocument.h"
#include "program/jobprogram.h"
#include "robot/robot.h"
#include "simjobs.h"
#include "testsupport.h"
#include "editorbench.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>

namespace {

using TestSupport::waitUntil;

// A widget of the program page's form by its object name; a miss fails loudly.
template <class T> T *formWidget(const char *name)
{
    T *w = CommandInsert::getInstance()->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

using EditorBench::toastTexts;

QVector<double> values(const JobPosition *p)
{
    QVector<double> v;
    for (double d : p->data)
        v << d;
    return v;
}

} // namespace

class TestLocalPoints : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void addedPointsAreNumberedAndSent();
    void unchangedSaveKeepsEveryValue_data();
    void unchangedSaveKeepsEveryValue();
    void typedValuesFollowTheUnitRule();
    void refusedValueChangesNothing();
    void conversionSendsStoredValues();
    void variablesAreEditedAndSent();
    void everyRowShowsUnderItsCaptions();
    void tablesTakeNoTyping();
    void openedPageNamesItsJobAndWaitsForThePosition();

private:
    void probe();
    JobDocument *doc() const { return editor->jobDocument(); }
    LocalVariablePage *page() const { return editor->localVariables(); }
    const JobPosition *point(const char *name) const { return doc()->findPosition(name); }
    JobPosition *controllerPoint(const char *name) const
    {
        JobProgram *p = simJobStore(*sim).openProgram(1);
        return p ? p->findPosition(name) : nullptr;
    }
    void addPoints(int tab, int count);
    void showPoint(bool external);
    QStringList shown(bool external) const;

    EditorBench::Bench bench;
    ControllerSimulator *&sim = bench.sim;
    CommandInsert *&editor = bench.editor;
};

void TestLocalPoints::initTestCase()
{
    bench.start();
    // The page is shown inside the main window: its point tables and
    // timers run only while it is on screen.
    bench.mainWindow->show();
    editor->setParent(bench.mainWindow);
    editor->show();
}

void TestLocalPoints::cleanupTestCase()
{
    bench.finish();
}

void TestLocalPoints::probe()
{
    bench.probe();
}

void TestLocalPoints::init()
{
    TestSupport::resetScratchRoot();
    bench.resetState();
    App::isDeg = true;
    probe();
    simJobStore(*sim).clear();
    bench.createJob(QStringLiteral("PTS"));
    editor->showLocalVariablePage(0);
    sim->clearRequests();
}

void TestLocalPoints::addPoints(int tab, int count)
{
    formWidget<QTabWidget>("m_pTabVariate")->setCurrentIndex(tab);
    for (int i = 0; i < count; ++i)
        formWidget<QPushButton>("m_pBtnAddVariate")->click();
}

void TestLocalPoints::showPoint(bool external)
{
    QListWidget *list = external ? formWidget<QListWidget>("m_pLst_E") : formWidget<QListWidget>("m_pLst_P");
    const QString name = list->currentItem()->text();
    const int replies = sim->count(external ? 0x5615 : 0x5612);
    page()->queryPoint(external, name);
    QVERIFY(sim->waitFor(external ? 0x5615 : 0x5612, replies + 1, 15000));
    probe();
}

QStringList TestLocalPoints::shown(bool external) const
{
    QStringList out;
    for (DigitalLineEdit *e : page()->pointEdits(external))
        out << e->text();
    return out;
}

void TestLocalPoints::addedPointsAreNumberedAndSent()
{
    addPoints(0, 2);
    QVERIFY(sim->waitFor(0x3124, 2, 15000));
    QCOMPARE(formWidget<QListWidget>("m_pLst_P")->count(), 2);
    QCOMPARE(formWidget<QListWidget>("m_pLst_P")->currentItem()->text(), QStringLiteral("P002"));
    QVERIFY(point("P001") && point("P002"));
    QCOMPARE(sim->requests(0x3124).last().json["robotpos"]["key"].asString(), std::string("P002"));
    QVERIFY(controllerPoint("P002"));
    // tabs other than the point tabs add nothing
    addPoints(2, 1);
    probe();
    QCOMPARE(sim->count(0x3124), 2);
}

// Store a point, view it (degrees on or off), save it unchanged: every
// value stays exactly what it was, in the job, its file and the controller.
void TestLocalPoints::unchangedSaveKeepsEveryValue_data()
{
    QTest::addColumn<bool>("degrees");
    QTest::addColumn<bool>("external");
    QTest::addColumn<int>("coord");
    QTest::newRow("P Cartesian, degrees") << true << false << 1;
    QTest::newRow("P user, degrees") << true << false << 3;
    QTest::newRow("P joint, degrees") << true << false << 0;
    QTest::newRow("P Cartesian, radians") << false << false << 1;
    QTest::newRow("E tool, degrees") << true << true << 2;
}

void TestLocalPoints::unchangedSaveKeepsEveryValue()
{
    QFETCH(bool, degrees);
    QFETCH(bool, external);
    QFETCH(int, coord);
    const char *name = external ? "E001" : "P001";
    if (external) {
        // (adding from the page needs external axes; the job takes it directly)
        auto *e = new JobPosition;
        e->setName(name);
        QVERIFY(doc()->addPosition(name, e));
        QVERIFY(doc()->saveJob());
        formWidget<QTabWidget>("m_pTabVariate")->setCurrentIndex(1);
        QCOMPARE(formWidget<QListWidget>("m_pLst_E")->currentItem()->text(), QStringLiteral("E001"));
    } else {
        addPoints(0, 1);
    }
    QVERIFY(sim->waitFor(0x3124, 1, 15000));
    double stored[21] = {double(coord), coord ? 1.0 : 0.0, 2, 1, 3, 0, 0,
                         512.123456789, -33.30000001, 780.25, 3.141592653589793, -0.123456789, 1.5707963267948966,
                         0.7, 10.55555, -20.123456789, 0, 0, 0, 0, 0};
    QVERIFY(doc()->setPointValuesByKey(name, stored));
    QVERIFY(doc()->saveJob());
    QVERIFY(sim->waitFor(0x3125, 1, 15000));
    const QVector<double> before = values(point(name));
    App::isDeg = degrees;
    showPoint(external);
    QVERIFY(waitUntil([&] { return shown(external).at(0) == QLatin1String("512.1235"); }));
    if (degrees && coord != 0)
        QCOMPARE(shown(external).at(3), QString::number(radToDeg(stored[10]), 'f', 4));

    formWidget<QPushButton>("m_pBtnModifyVariate")->click();
    QCOMPARE(formWidget<QPushButton>("m_pBtnModifyVariate")->text(), QStringLiteral("保存"));
    const int sent = sim->count(0x3125);
    formWidget<QPushButton>("m_pBtnModifyVariate")->click();
    QVERIFY(sim->waitFor(0x3125, sent + 1, 15000));
    probe();
    QCOMPARE(values(point(name)), before);
    // a P point carries 14 values to the controller, an E point 21
    // the controller is sent exactly what it was sent when the point was stored
    const QList<ControllerSimulator::Request> modifies = sim->requests(0x3125);
    QCOMPARE(QString::fromUtf8(modifies.last().payload).section(QLatin1String("\"time\""), 0, 0),
             QString::fromUtf8(modifies.first().payload).section(QLatin1String("\"time\""), 0, 0));
    QCOMPARE(modifies.last().json["robotpos"]["data"], modifies.first().json["robotpos"]["data"]);
    QVERIFY(toastTexts().contains(QLatin1String(name) + QStringLiteral(" 修改成功!")));
}

// Degrees are typed for A, B and C of a non-joint point only; D and joint
// values are stored as typed.
void TestLocalPoints::typedValuesFollowTheUnitRule()
{
    addPoints(0, 1);
    double stored[21] = {1, 1, 0, 0, 0, 0, 0, 100, 200, 300, 0.1, 0.2, 0.3, 0.4};
    QVERIFY(doc()->setPointValuesByKey("P001", stored));
    showPoint(false);
    QVERIFY(waitUntil([&] { return shown(false).at(0) == QLatin1String("100.0000"); }));
    formWidget<QPushButton>("m_pBtnModifyVariate")->click();
    const QVector<DigitalLineEdit *> &edits = page()->pointEdits(false);
    edits.at(3)->setText(QStringLiteral("90"));
    edits.at(6)->setText(QStringLiteral("45"));
    formWidget<QPushButton>("m_pBtnModifyVariate")->click();
    QVERIFY(sim->waitFor(0x3125, 2, 15000));
    QCOMPARE(point("P001")->data[10], degToRad(90));
    QCOMPARE(point("P001")->data[13], 45.0);
    QCOMPARE(point("P001")->data[11], 0.2);
    probe();
    QCOMPARE(controllerPoint("P001")->data[10], degToRad(90));
}

void TestLocalPoints::refusedValueChangesNothing()
{
    addPoints(0, 1);
    showPoint(false);
    QVERIFY(waitUntil([&] { return shown(false).at(0) == QLatin1String("0.0000"); }));
    formWidget<QPushButton>("m_pBtnModifyVariate")->click();
    page()->pointEdits(false).at(1)->setText(QStringLiteral("1000000"));
    const int sent = sim->count(0x3125);
    formWidget<QPushButton>("m_pBtnModifyVariate")->click();
    probe();
    QCOMPARE(sim->count(0x3125), sent);
    QVERIFY(toastTexts().contains(QStringLiteral("P点第2个值不符合规范，请重新修改！")));
    QCOMPARE(point("P001")->data[8], 0.0);
}

// Choosing another system while editing asks the controller to convert the
// stored point, sending its stored (radian) values as they are.
void TestLocalPoints::conversionSendsStoredValues()
{
    addPoints(0, 1);
    double stored[21] = {1, 1, 0, 0, 0, 0, 0, 1, 2, 3, 0.5, 0.25, 0.125, 0};
    QVERIFY(doc()->setPointValuesByKey("P001", stored));
    showPoint(false);
    QVERIFY(waitUntil([&] { return shown(false).at(0) == QLatin1String("1.0000"); }));
    probe();
    QCOMPARE(sim->count(0x2A12), 0); // the reply set the combo without a request
    formWidget<QPushButton>("m_pBtnModifyVariate")->click();
    formWidget<QComboBox>("m_cBoxCoord_P")->setCurrentIndex(3);
    QVERIFY(sim->waitFor(0x2A12, 1, 15000));
    const Json::Value req = sim->requests(0x2A12).first().json;
    QCOMPARE(req["targetCoord"].asInt(), 3);
    QCOMPARE(req["name"].asString(), std::string("P001"));
    QCOMPARE(int(req["pos"].size()), 14);
    QVERIFY(req["pos"][0].isDouble());
    QCOMPARE(req["pos"][10].asDouble(), 0.5);
    QVERIFY(waitUntil([&] { return formWidget<QTableWidget>("m_pTableVarPos_P")->item(0, 0)->text() == QLatin1String("UX"); }));
    QCOMPARE(shown(false).at(3), QString::number(radToDeg(0.5), 'f', 4));
}

void TestLocalPoints::variablesAreEditedAndSent()
{
    formWidget<QTabWidget>("m_pTabVariate")->setCurrentIndex(2);
    formWidget<QTableWidget>("m_pTableInteger")->setCurrentCell(4, 0);
    formWidget<QPushButton>("m_pBtnModifyVariate")->click();
    DigitalLineEdit *edit = page()->variableEdit(2, 4);
    QVERIFY(edit->isEnabled());
    edit->setText(QStringLiteral("abc"));
    formWidget<QPushButton>("m_pBtnModifyVariate")->click();
    QVERIFY(toastTexts().contains(QStringLiteral(" abc 不是合理的整数型数值！")));
    formWidget<QPushButton>("m_pBtnModifyVariate")->click();
    edit->setText(QStringLiteral("-7"));
    formWidget<QPushButton>("m_pBtnModifyVariate")->click();
    QVERIFY(sim->waitFor(0x3127, 1, 15000));
    const Json::Value v = sim->requests(0x3127).first().json;
    QCOMPARE(v["varName"].asString(), std::string("I005"));
    QCOMPARE(v["varType"].asInt(), 2);
    QCOMPARE(v["varValue"].asInt(), -7);
    QCOMPARE(doc()->intVariableValues().value(QStringLiteral("I005")), -7);
    // page 3 shows I021 to I030
    formWidget<QLineEdit>("labelIndexOfsVariant")->setText(QStringLiteral("3"));
    page()->jumpToPage();
    QCOMPARE(formWidget<QTableWidget>("m_pTableInteger")->item(0, 0)->text(), QStringLiteral("I021"));
    QVERIFY(formWidget<QPushButton>("m_pBtnPageUp_2")->isEnabled());
}

// The captions above the tables name the columns: the tables show no
// header of their own ("1", "2"), no scroll bar, and every row of a page
// (ten variables, seven axes) whole.
void TestLocalPoints::everyRowShowsUnderItsCaptions()
{
    struct Case { const char *table; int tab; int rows; };
    for (const Case &c : {Case{"m_pTableInteger", 2, 10}, Case{"m_pTableFloat", 3, 10}, Case{"m_pTableBool", 4, 10},
                          Case{"m_pTableVarPos_P", 0, 6}, Case{"m_pTableCurPos_P", 0, 6}}) {
        formWidget<QTabWidget>("m_pTabVariate")->setCurrentIndex(c.tab);
        auto *t = formWidget<QTableWidget>(c.table);
        QVERIFY2(t->isVisible(), c.table);
        QVERIFY2(t->horizontalHeader()->isHidden() && t->verticalHeader()->isHidden(), c.table);
        QVERIFY2(!t->verticalScrollBar()->isVisible() && !t->horizontalScrollBar()->isVisible(), c.table);
        int whole = 0;
        int shown = 0;
        for (int r = 0; r < t->rowCount(); ++r) {
            if (t->isRowHidden(r))
                continue;
            ++shown;
            const QRect cell = t->visualRect(t->model()->index(r, 0));
            if (t->viewport()->rect().contains(cell.adjusted(0, 0, 0, -1)))
                ++whole;
        }
        QVERIFY2(shown >= c.rows && whole == shown,
                 qPrintable(QStringLiteral("%1: %2 of %3 rows").arg(QLatin1String(c.table)).arg(whole).arg(shown)));
    }
}

// Nothing is typed into the page's table cells: a variable's name, a
// point's axis and the current position are only shown (values go through
// the value edits). The point tables have no headers nor scroll bars; the E
// tables have twelve rows of twenty pixels in 241.
void TestLocalPoints::tablesTakeNoTyping()
{
    for (const char *name : {"m_pTableInteger", "m_pTableFloat", "m_pTableBool", "m_pTableVarPos_P", "m_pTableCurPos_P",
                             "m_pTableVarPos_E", "m_pTableCurPos_E"}) {
        auto *t = formWidget<QTableWidget>(name);
        QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!t->horizontalHeader()->isVisible());
        QVERIFY(!t->verticalHeader()->isVisible());
        QCOMPARE(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    auto *integers = formWidget<QTableWidget>("m_pTableInteger");
    QVERIFY(integers->item(0, 0)->text().startsWith(QLatin1Char('I')));
    QCOMPARE(integers->font().pointSize(), 11);
    QVERIFY(integers->font().bold());
    for (const char *name : {"m_pTableVarPos_E", "m_pTableCurPos_E"}) {
        auto *t = formWidget<QTableWidget>(name);
        QCOMPARE(t->rowCount(), 12);
        QCOMPARE(t->geometry(), QRect(name[8] == 'V' ? 139 : 410, 86, 193, 241));
    }
    // "写入当前位置" copies only what the position refresh showed.
    auto *current = formWidget<QTableWidget>("m_pTableCurPos_P");
    QCOMPARE(current->item(0, 1)->textAlignment(), int(Qt::AlignCenter));
}

// Opening the page names the job at once (not only with the controller's
// first answer), shows "nan" as the current position until the refresh
// fills it, and shares each point table's height among its shown rows.
void TestLocalPoints::openedPageNamesItsJobAndWaitsForThePosition()
{
    formWidget<QLabel>("m_pLblJobName")->setText(QStringLiteral("stale"));
    sim->removeHandler(0x2F07);
    editor->showLocalVariablePage(0);
    QCOMPARE(formWidget<QLabel>("m_pLblJobName")->text(), QStringLiteral("PTS"));
    auto *current = formWidget<QTableWidget>("m_pTableCurPos_P");
    for (int r = 0; r < 7; ++r)
        QCOMPARE(current->item(r, 1)->text(), QStringLiteral("nan"));
    formWidget<QPushButton>("m_pBtnWriteCurPosToP")->setEnabled(true);
    formWidget<QPushButton>("m_pBtnWriteCurPosToP")->click();
    QVERIFY(toastTexts().contains(QStringLiteral("写入当前位置失败！")));
    // Shown rows split the viewport; the last one is three pixels shorter.
    auto *values = formWidget<QTableWidget>("m_pTableVarPos_P");
    QList<int> shown;
    for (int r = 0; r < values->rowCount(); ++r)
        if (!values->isRowHidden(r))
            shown << r;
    QVERIFY(!shown.isEmpty());
    const int height = values->viewport()->height() / shown.size();
    QCOMPARE(values->rowHeight(shown.first()), height);
    installDefaultHandlers(*sim);
}

QTEST_MAIN(TestLocalPoints)
#include "tst_localpoints.moc"
