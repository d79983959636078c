// The program editor's line operations end to end: copy and paste, cut and
// block moves, line moves, comment out, delete and several instructions at
// once, run from the editor page over the real link against the simulator.
// After every sequence the controller's replayed copy of the job must equal
// the pendant's saved file; the requests go out in the order the page sends
// them, and a refused operation sends and changes nothing.
#include "commandinsert.h"
#include "editorscreens.h"
#include "runcontrol.h"

#include "app/promptwidget.h"
#include "app/robotview.h"
#include "components/ConfigFile/app.h"
#include "controllersimulator.h"
#include "foundation/currentrobot.h"
#include "foundation/devicepaths.h"
#include "foundation/snackbarmessage.h"
#include "link/jsonpayload.h"
#include "link/tcpconnectmodule.h"
#include "editor/operationpopups.h"
#include "program/command.h"
#include "program/commands.h"
#include "program/jobdocument.h"
#include "robot/robot.h"
#include "simjobs.h"
#include "testsupport.h"
#include "editorbench.h"
#include "linksettle.h"

#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest>
#include <tuple>

namespace {

using TestSupport::waitUntil;

using EditorBench::readFile;
using EditorBench::withoutDateLine;

using EditorBench::timers;
using EditorBench::toastTexts;

const char *const kMovl = "MOVL P002 V = 100 mm/s PL = 0 ACC = 10 DEC = 10 0";

} // namespace

class TestLineOps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pasteAfterARow();
    void copiesSurviveDeletesAndGoWithTheJob();
    void pasteRefusesKindsWithoutACopy();
    void blockMoves_data();
    void blockMoves();
    void lineMoves();
    void commentOutTogglesAndClosesWithFlagTwo();
    void deletesAreLoggedAndMoveTheStartLine();
    void severalInstructionsAtOnce();
    void linkDownRefusesEveryOperation();
    void editSequenceKeepsTheControllerInStep();
    void selectionAndLineKeys();
    void moveToPointChecksAndStops();
    void globalPointValuesOnlyForTheNameAsked();
    void craftLineCheckIsFresh();

private:
    JobDocument *doc() const { return editor->jobDocument(); }
    QTableWidget *table() const { return editor->findChild<QTableWidget *>("m_pJobCmdTableWidget"); }
    QString filePath() const { return QString::fromStdString(doc()->jobFilePath()); }
    void openFixture(const QString &name, const QStringList &lines);
    void select(const QVector<int> &rows);
    void selectOne(int row);
    QStringList jobLines() const;
    QList<int> positions(quint16 code) const;
    QList<quint16> editCodes() const;
    void compareWithController();
    void probe();

    EditorBench::Bench bench;
    ControllerSimulator *&sim = bench.sim;
    CommandInsert *&editor = bench.editor;
    QString jobName;
};

void TestLineOps::initTestCase()
{
    bench.start();
}

void TestLineOps::cleanupTestCase()
{
    bench.finish();
}

void TestLineOps::probe()
{
    bench.probe();
}

void TestLineOps::init()
{
    // The scratch folder stays for the whole run: the log database the
    // pendant keeps open lives in it.
    bench.resetState();
    editor->leaveMultiSelectMode();
    probe();
    simJobStore(*sim).clear();
    openFixture(QStringLiteral("LINES"), timers(10));
}

void TestLineOps::openFixture(const QString &name, const QStringList &lines)
{
    jobName = name;
    bench.openJobFile(name, lines);
}

void TestLineOps::select(const QVector<int> &rows)
{
    editor->setSelectionMode(1);
    table()->clearSelection();
    for (int r : rows) {
        for (int c = 0; c < 3; ++c)
            table()->item(r, c)->setSelected(true);
    }
}

void TestLineOps::selectOne(int row)
{
    table()->clearSelection();
    table()->setCurrentCell(row, 2);
    for (int c = 0; c < 3; ++c)
        table()->item(row, c)->setSelected(true);
}

QStringList TestLineOps::jobLines() const
{
    QStringList out;
    for (int r = 1; r < doc()->commandCount() - 1; ++r)
        out << QString::fromStdString(doc()->commandAt(r)->toJobText()).remove(QStringLiteral("TIMER T = "));
    return out;
}

QList<int> TestLineOps::positions(quint16 code) const
{
    QList<int> out;
    for (const ControllerSimulator::Request &r : sim->requests(code))
        out << r.json["pos"].asInt();
    return out;
}

QList<quint16> TestLineOps::editCodes() const
{
    return bench.editCodes();
}

void TestLineOps::compareWithController()
{
    probe();
    bench.compareWithController();
}

void TestLineOps::pasteAfterARow()
{
    select({4, 5, 9});
    editor->doCmdOperation(1);
    QCOMPARE(editor->copyBuffer().rows(), (QVector<int>{4, 5, 9}));
    selectOne(2);
    editor->doCmdOperation(2);
    QVERIFY(sim->waitFor(0x3120, 1, 15000));
    probe();
    QCOMPARE(jobLines(), QStringList({"1", "2", "4", "5", "9", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QCOMPARE(positions(0x3121), QList<int>({3, 4, 5}));
    QCOMPARE(editCodes(), QList<quint16>({0x3121, 0x3121, 0x3121, 0x3120}));
    QCOMPARE(sim->count(0x3123), 0);
    QCOMPARE(sim->count(0x3120), 1);
    // every line number rewritten, the last pasted line current
    for (int r = 0; r < table()->rowCount(); ++r)
        QCOMPARE(table()->item(r, 1)->text(), QString::number(r));
    QCOMPARE(table()->currentRow(), 5);
    compareWithController();
}

void TestLineOps::copiesSurviveDeletesAndGoWithTheJob()
{
    select({3});
    editor->doCmdOperation(1);
    // The copied line is deleted before the paste: the copy still pastes.
    select({3});
    App::skipDeleteLinesPrompt = true;
    editor->slot_deleteJobCmd();
    QCOMPARE(jobLines(), QStringList({"1", "2", "4", "5", "6", "7", "8", "9", "10"}));
    editor->setSelectionMode(1);
    // setSelectionMode empties the buffer: copy again, delete in single mode.
    select({3});
    editor->doCmdOperation(1);
    App::skipDeleteLinePrompt = true;
    editor->keepSingleSelection();
    table()->setSelectionMode(QAbstractItemView::SingleSelection);
    selectOne(3);
    editor->slot_deleteJobCmd();
    QCOMPARE(jobLines(), QStringList({"1", "2", "5", "6", "7", "8", "9", "10"}));
    QCOMPARE(editor->copyBuffer().rows(), QVector<int>{3});
    selectOne(1);
    editor->doCmdOperation(2);
    QCOMPARE(jobLines(), QStringList({"1", "4", "2", "5", "6", "7", "8", "9", "10"}));
    // The same copy pastes again.
    selectOne(8);
    editor->doCmdOperation(2);
    QCOMPARE(jobLines(), QStringList({"1", "4", "2", "5", "6", "7", "8", "9", "4", "10"}));
    compareWithController();

    // Opening a job empties the copy, even when the open fails.
    QVERIFY(!editor->openJob(QStringLiteral("MISSING")));
    QVERIFY(editor->copyBuffer().isEmpty());
    sim->clearRequests();
    selectOne(2);
    editor->doCmdOperation(2);
    probe();
    QCOMPARE(editCodes(), QList<quint16>());
}

void TestLineOps::pasteRefusesKindsWithoutACopy()
{
    openFixture(QStringLiteral("KINDS"),
                {QStringLiteral("TIMER T = 1"), QStringLiteral("AITOON AIN1 AOUT2  0.5  1  2"), QStringLiteral("TIMER T = 3"),
                 QStringLiteral("LABEL *L1"), QStringLiteral("TIMER T = 5")});
    const QByteArray before = readFile(filePath());
    select({1, 2, 3});
    editor->doCmdOperation(1);
    selectOne(4);
    editor->doCmdOperation(2);
    probe();
    QVERIFY2(toastTexts().contains(QStringLiteral("第2行指令无法复制，未粘贴！")), qPrintable(toastTexts().join("|")));
    QCOMPARE(editCodes(), QList<quint16>());
    QCOMPARE(readFile(filePath()), before);

    // A LABEL is left out with its own message; the rest is pasted in order.
    TestSupport::clearToasts();
    select({5, 4, 1});
    editor->doCmdOperation(1);
    QVERIFY(toastTexts().contains(QStringLiteral("标签指令无法复制，请手动插入！")));
    QCOMPARE(editor->copyBuffer().rows(), (QVector<int>{1, 5}));
    selectOne(3);
    editor->doCmdOperation(2);
    QVERIFY(sim->waitFor(0x3120, 1, 15000));
    QCOMPARE(positions(0x3121), QList<int>({4, 5}));
    compareWithController();

    // NOP or END in a copy: the copy is emptied and nothing can be pasted.
    select({0, 1});
    editor->doCmdOperation(1);
    QVERIFY(toastTexts().contains(QStringLiteral("指令不能包含第一行或最后一行")));
    QVERIFY(editor->copyBuffer().isEmpty());
}

void TestLineOps::blockMoves_data()
{
    QTest::addColumn<int>("operation");      // 3 cut then paste, 8 up, 9 down
    QTest::addColumn<QVector<int>>("block");
    QTest::addColumn<int>("target");         // the row pasted after (cut)
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<int>>("inserts");
    QTest::addColumn<QList<int>>("deletes");

    QTest::newRow("cut 2-3 after 7") << 3 << QVector<int>{2, 3} << 7
                                     << QStringList{"1", "4", "5", "6", "7", "2", "3", "8", "9", "10"}
                                     << QList<int>{8, 9} << QList<int>{3, 2};
    QTest::newRow("cut 8-9 after NOP") << 3 << QVector<int>{8, 9} << 0
                                       << QStringList{"8", "9", "1", "2", "3", "4", "5", "6", "7", "10"}
                                       << QList<int>{1, 2} << QList<int>{11, 10};
    QTest::newRow("block 5-6 up") << 8 << QVector<int>{5, 6} << -1
                                  << QStringList{"1", "2", "3", "5", "6", "4", "7", "8", "9", "10"}
                                  << QList<int>{4, 5} << QList<int>{8, 7};
    QTest::newRow("block 3-4 down") << 9 << QVector<int>{3, 4} << -1
                                    << QStringList{"1", "2", "5", "3", "4", "6", "7", "8", "9", "10"}
                                    << QList<int>{6, 7} << QList<int>{4, 3};
    QTest::newRow("cut 4-5 after its own line: nothing") << 3 << QVector<int>{4, 5} << 5 << timers(10).replaceInStrings(
                                                                                             "TIMER T = ", "")
                                                         << QList<int>{} << QList<int>{};
}

void TestLineOps::blockMoves()
{
    QFETCH(int, operation);
    QFETCH(QVector<int>, block);
    QFETCH(int, target);
    const QStringList linesBefore = jobLines();
    select(block);
    editor->doCmdOperation(operation);
    if (operation == 3) {
        QCOMPARE(editor->cutRows(), block);
        probe();
        QCOMPARE(editCodes(), QList<quint16>());     // a cut only marks
        selectOne(target);
        editor->doCmdOperation(2);
    }
    probe();
    QTEST(jobLines(), "order");
    QTEST(positions(0x3121), "inserts");
    QTEST(positions(0x3123), "deletes");
    QFETCH(QList<int>, inserts);
    if (inserts.isEmpty()) {
        QCOMPARE(sim->count(0x3120), 0);
        return;
    }
    // all copies first, then the removals, then one save
    const QList<quint16> codes = editCodes();
    QCOMPARE(codes.size(), 2 * block.size() + 1);
    QCOMPARE(codes.last(), quint16(0x3120));
    for (int i = 0; i < block.size(); ++i) {
        QCOMPARE(codes.at(i), quint16(0x3121));
        QCOMPARE(codes.at(block.size() + i), quint16(0x3123));
    }
    // each removed original is logged, the last of the block first
    const QStringList log = TestSupport::logRows(1);
    const int first = log.indexOf(QStringLiteral("删除指令： TIMER T = %1").arg(linesBefore.at(block.last() - 1)));
    const int second = log.indexOf(QStringLiteral("删除指令： TIMER T = %1").arg(linesBefore.at(block.first() - 1)));
    QVERIFY(first >= 0 && second >= 0);
    QVERIFY(first != second);
    QVERIFY(editor->cutRows().isEmpty());
    compareWithController();
}

void TestLineOps::lineMoves()
{
    selectOne(3);
    editor->doCmdOperation(4);
    probe();
    QCOMPARE(jobLines(), QStringList({"1", "3", "2", "4", "5", "6", "7", "8", "9", "10"}));
    QCOMPARE(positions(0x3121), QList<int>({2}));
    QCOMPARE(positions(0x3123), QList<int>({4}));
    // the removal saves, then the move saves once more
    QCOMPARE(editCodes(), QList<quint16>({0x3121, 0x3123, 0x3120, 0x3120}));
    QCOMPARE(table()->currentRow(), 2);
    compareWithController();

    sim->clearRequests();
    selectOne(5);
    editor->doCmdOperation(5);
    probe();
    QCOMPARE(jobLines(), QStringList({"1", "3", "2", "4", "6", "5", "7", "8", "9", "10"}));
    QCOMPARE(positions(0x3121), QList<int>({7}));
    QCOMPARE(positions(0x3123), QList<int>({5}));
    QCOMPARE(editCodes(), QList<quint16>({0x3121, 0x3123, 0x3120, 0x3120}));
    QCOMPARE(table()->currentRow(), 6);
    compareWithController();

    // The first line cannot go up, the last instruction line not down.
    sim->clearRequests();
    for (auto [row, op, text] : {std::make_tuple(1, 4, "当前指令无法上移！"), std::make_tuple(10, 5, "当前指令无法下移！")}) {
        TestSupport::clearToasts();
        selectOne(row);
        editor->doCmdOperation(op);
        QVERIFY(toastTexts().contains(QString::fromUtf8(text)));
    }
    probe();
    QCOMPARE(editCodes(), QList<quint16>());
    QVERIFY(TestSupport::logRows(3).contains(QStringLiteral("当前指令无法下移！")));
}

void TestLineOps::commentOutTogglesAndClosesWithFlagTwo()
{
    select({2, 4});
    editor->doCmdOperation(6);
    QCOMPARE(App::pendingOperation, 21);
    PromptWidget::getInstance()->pw_ok_project();
    QCOMPARE(App::pendingOperation, 0);
    QVERIFY(sim->waitFor(0x3120, 1, 15000));
    QVERIFY(doc()->commandAt(2)->logout);
    QVERIFY(doc()->commandAt(4)->logout);
    QVERIFY(!doc()->commandAt(3)->logout);
    QList<QPair<int, int>> sent;
    for (const ControllerSimulator::Request &r : sim->requests(0x3122))
        sent << qMakePair(r.json["pos"].asInt(), r.json["paraFlag"].asInt());
    QCOMPARE(sent, (QList<QPair<int, int>>{{2, 1}, {4, 1}, {4, 2}}));
    QCOMPARE(editCodes().last(), quint16(0x3120));
    compareWithController();
    // the commented lines are grey, without " DISABLE" in their text
    QCOMPARE(table()->item(2, 2)->foreground().color(), QColor(211, 211, 211));
    QVERIFY(!table()->item(2, 2)->text().contains(QLatin1String("DISABLE")));

    // Again: back in.
    select({2, 4});
    editor->doCmdOperation(6);
    PromptWidget::getInstance()->pw_ok_project();
    QVERIFY(!doc()->commandAt(2)->logout);
    QVERIFY(!doc()->commandAt(4)->logout);
    compareWithController();

    // Cancelled: nothing sent.
    sim->clearRequests();
    select({3});
    editor->doCmdOperation(6);
    PromptWidget::getInstance()->pw_cancel();
    QCOMPARE(App::pendingOperation, 0);
    probe();
    QCOMPARE(editCodes(), QList<quint16>());
    QVERIFY(!doc()->commandAt(3)->logout);
}

void TestLineOps::deletesAreLoggedAndMoveTheStartLine()
{
    // The start-line answer to the job's opening and a running line reported
    // then land first, so neither can move the mark set below.
    QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
    editor->updateJobFileLine();
    // start line on line 9
    selectOne(9);
    editor->doCmdOperation(7);
    QVERIFY(sim->waitFor(0x9104, 1, 15000));
    QCOMPARE(sim->requests(0x9104).last().json["num"].asInt(), 9);
    QCOMPARE(table()->item(9, 0)->text(), QStringLiteral(">"));
    QCOMPARE(editor->runFromLineText(), QStringLiteral("是否从9行运行"));

    // A batch delete confirmed through the prompt: every line is logged.
    select({8, 9, 10});
    editor->slot_deleteJobCmd();
    QCOMPARE(App::pendingOperation, 7);
    PromptWidget::getInstance()->pw_ok_project();
    QVERIFY(sim->waitFor(0x3120, 1, 15000));
    QCOMPARE(positions(0x3123), QList<int>({10, 9, 8}));
    const QStringList log = TestSupport::logRows(1);
    for (int n : {8, 9, 10})
        QVERIFY2(log.contains(QStringLiteral("删除指令： TIMER T = %1").arg(n)), qPrintable(log.join("|")));
    // the marker fell behind END: it moves to the last instruction line
    QVERIFY(sim->waitFor(0x9104, 2, 15000));
    QCOMPARE(sim->requests(0x9104).last().json["num"].asInt(), 7);
    QCOMPARE(editor->markedStartLine(), 7);
    QCOMPARE(table()->item(7, 0)->text(), QStringLiteral(">"));
    QCOMPARE(table()->currentRow(), 0);
    compareWithController();

    // A single delete through its prompt; the line after takes its place.
    sim->clearRequests();
    editor->leaveMultiSelectMode();
    selectOne(2);
    editor->slot_deleteJobCmd();
    PromptWidget::getInstance()->pw_ok_project();
    QVERIFY(sim->waitFor(0x3120, 1, 15000));
    QCOMPARE(editCodes(), QList<quint16>({0x3123, 0x3120}));
    QCOMPARE(jobLines(), QStringList({"1", "3", "4", "5", "6", "7"}));
    QCOMPARE(table()->currentRow(), 2);
    QVERIFY(TestSupport::logRows(1).contains(QStringLiteral("删除指令： TIMER T = 2")));
    compareWithController();

    // NOP or END cannot be deleted.
    TestSupport::clearToasts();
    select({0, 2});
    editor->slot_deleteJobCmd();
    QVERIFY(toastTexts().contains(QStringLiteral("不可以删除开始或结束指令！")));
    QCOMPARE(doc()->commandCount(), 8);
}

void TestLineOps::severalInstructionsAtOnce()
{
    openFixture(QStringLiteral("MULTI"), {QStringLiteral("ARCON #1"), QLatin1String(kMovl),
                                          QStringLiteral("ARCOFF ID=0 Q=(99999,99999,99999) 0 0"),
                                          QStringLiteral("TIMER T = 1"), QLatin1String(kMovl)});
    // chosen out of order: the rows go out in the order they were chosen
    select({5, 1, 4, 3, 2});
    editor->slotAlterCmd();
    QCOMPARE(editor->currentIndex(), int(CommandInsert::MultiModifyPage));
    auto *combo = editor->findChild<QComboBox *>("techNumCombox");
    combo->setCurrentText(QStringLiteral("焊接参数"));
    auto press = [this](const char *name) {
        QMetaObject::invokeMethod(editor->findChild<QPushButton *>(name), "pressed");
    };
    auto *techNum = editor->findChild<QLineEdit *>("techNumlineEdit");
    auto *dec = editor->findChild<QLineEdit *>("m_pLineEditMultyChange_DEC");
    auto *pl = editor->findChild<QLineEdit *>("m_pLineEditMultyChange_PL");
    if (!techNum->isEnabled())
        press("techNumcheck");
    press("switchButtonDEC");
    press("switchButtonPL");
    QVERIFY(techNum->isEnabled() && dec->isEnabled() && pl->isEnabled());

    // A PL with decimals is refused: red, nothing sent.
    techNum->setText(QStringLiteral("5"));
    dec->setText(QStringLiteral("30"));
    pl->setText(QStringLiteral("3.5"));
    editor->multyCommandModify();
    QVERIFY(pl->styleSheet().contains(QLatin1String("rgb(255, 0, 0)")));
    probe();
    QCOMPARE(editCodes(), QList<quint16>());

    pl->setText(QStringLiteral("3"));
    editor->multyCommandModify();
    QVERIFY(sim->waitFor(0x3120, 1, 15000));
    QList<QPair<int, int>> sent;
    for (const ControllerSimulator::Request &r : sim->requests(0x3122))
        sent << qMakePair(r.json["pos"].asInt(), r.json["paraFlag"].asInt());
    // ARCON and ARCOFF take the weld file, the MOVLs DEC and PL; each goes
    // once, in the order chosen, and the last changed row closes the batch
    // with paraFlag 2.
    QCOMPARE(sent, (QList<QPair<int, int>>{{5, 1}, {1, 1}, {3, 1}, {2, 1}, {2, 2}}));
    QCOMPARE(editCodes().last(), quint16(0x3120));
    QCOMPARE(dynamic_cast<ARCCommand *>(doc()->commandAt(1))->arcParameterId, 5);
    QCOMPARE(dynamic_cast<ARCCommand *>(doc()->commandAt(3))->arcParameterId, 5);
    QVERIFY(QString::fromStdString(doc()->commandAt(2)->toJobText()).contains(QLatin1String("PL = 3 ACC = 10 DEC = 30")));
    QCOMPARE(editor->currentIndex(), int(CommandInsert::JobPage));
    QCOMPARE(editor->selectionMode(), 0);
    compareWithController();
    press("techNumcheck");
}

void TestLineOps::linkDownRefusesEveryOperation()
{
    const QByteArray controllerBefore = simJobStore(*sim).fileText(1, jobName + QStringLiteral(".JBR"));
    select({2, 3});
    editor->doCmdOperation(1);
    const QByteArray before = readFile(filePath());
    TcpConnectModule *link = Robot::getInstance()->link();
    link->stopByHand();
    QVERIFY(waitUntil([link] { return !link->isConnected(); }));
    const QString down = QStringLiteral("与控制器的连接已断开，程序未修改！");

    auto refused = [&](const std::function<void()> &operation) {
        TestSupport::clearToasts();
        operation();
        QVERIFY2(toastTexts().contains(down), qPrintable(toastTexts().join("|")));
        QCOMPARE(jobLines(), timers(10).replaceInStrings("TIMER T = ", ""));
        QCOMPARE(readFile(filePath()), before);
    };
    refused([&] { selectOne(5); editor->doCmdOperation(2); });
    refused([&] { select({5, 6}); editor->doCmdOperation(8); });
    refused([&] { editor->leaveMultiSelectMode(); selectOne(5); editor->doCmdOperation(4); });
    refused([&] { App::skipDeleteLinesPrompt = true; select({5}); editor->slot_deleteJobCmd(); });
    refused([&] { select({5}); editor->sureLogoutSomeCmd(); });
    QVERIFY(!doc()->commandAt(5)->logout);

    link->startByHand();
    QVERIFY(waitUntil([] { return Robot::getInstance()->sendCommand(0x9105, QByteArray("{\"robot\":1}\n")); }, 30000));
    probe();
    QVERIFY(simJobStore(*sim).errors().isEmpty());
    QCOMPARE(simJobStore(*sim).fileText(1, jobName + QStringLiteral(".JBR")), controllerBefore);
}

void TestLineOps::editSequenceKeepsTheControllerInStep()
{
    openFixture(QStringLiteral("SEQ"), {QLatin1String(kMovl), QStringLiteral("TIMER T = 2"), QStringLiteral("LABEL *L1"),
                                        QStringLiteral("TIMER T = 4"), QLatin1String(kMovl), QStringLiteral("TIMER T = 6")});
    App::skipDeleteLinesPrompt = true;
    App::skipDeleteLinePrompt = true;
    const std::function<void()> steps[] = {
        [&] { select({1, 2}); editor->doCmdOperation(1); selectOne(6); editor->doCmdOperation(2); },
        [&] { select({3, 4}); editor->doCmdOperation(9); },
        [&] { select({6, 7}); editor->doCmdOperation(8); },
        [&] { select({2, 5}); editor->sureLogoutSomeCmd(); },
        [&] { select({4}); editor->doCmdOperation(3); selectOne(1); editor->doCmdOperation(2); },
        [&] { editor->leaveMultiSelectMode(); selectOne(3); editor->doCmdOperation(5); },
        [&] { select({2, 7}); editor->slot_deleteJobCmd(); },
        [&] { editor->leaveMultiSelectMode(); selectOne(4); editor->doCmdOperation(4); },
        [&] { editor->leaveMultiSelectMode(); selectOne(2); editor->slot_deleteJobCmd(); },
    };
    int step = 0;
    for (const auto &s : steps) {
        s();
        QVERIFY2(simJobStore(*sim).errors().isEmpty(), qPrintable(QString::number(step)));
        compareWithController();
        ++step;
    }
    // the label went with its line and its name with it
    QVERIFY(!editor->labelNames().isEmpty() || jobLines().filter(QStringLiteral("LABEL")).isEmpty());
}

void TestLineOps::selectionAndLineKeys()
{
    // select all: everything but NOP and END
    editor->setSelectionMode(1);
    QCOMPARE(editor->findChild<QPushButton *>("m_pBtnInsert")->text(), QStringLiteral("单行模式"));
    editor->applyMultiSelection(0);
    QCOMPARE(editor->getCurSelectarrAngementRows(), (QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // invert with rows 3 and 4 selected
    select({3, 4});
    editor->applyMultiSelection(1);
    QCOMPARE(editor->getCurSelectarrAngementRows(), (QVector<int>{1, 2, 5, 6, 7, 8, 9, 10}));
    editor->applyMultiSelection(2);
    QVERIFY(editor->getCurSelectarrAngementRows().isEmpty());
    editor->leaveMultiSelectMode();
    QCOMPARE(editor->findChild<QPushButton *>("m_pBtnInsert")->text(), QStringLiteral("插入"));

    // Closing the main pages closes the operation pop-up on its batch page
    // and leaves the multiple selection.
    selectOne(3);
    editor->clickCmdOperationButton();
    QPointer<CmdOperationForButtonPopWidget> popup = TeachBoxWidgetFoundation::findGlobal<CmdOperationForButtonPopWidget>(
        QStringLiteral("CmdOperationForButtonPopWidget"));
    QVERIFY(popup && !popup->isHidden());
    editor->setSelectionMode(1);
    popup->setPage(1);
    TeachBoxWidgetFoundation::closeAllMainPages();
    QVERIFY(popup->isHidden());
    QCOMPARE(popup->page(), 0);
    QCOMPARE(editor->selectionMode(), 0);

    // selectProgramLine never makes END current
    editor->selectProgramLine(5);
    QCOMPARE(table()->currentRow(), 5);
    editor->selectProgramLine(11);
    QCOMPARE(table()->currentRow(), 5);
    editor->selectNextLine();
    QCOMPARE(table()->currentRow(), 6);
    editor->selectProgramLine(10);
    editor->selectNextLine();
    QCOMPARE(table()->currentRow(), 10);

    // line keys reach NOP and END; not while another operation waits
    editor->show();
    selectOne(10);
    editor->changeCmdCurrentLine(1);
    QCOMPARE(table()->currentRow(), 11);
    selectOne(1);
    editor->changeCmdCurrentLine(-1);
    QCOMPARE(table()->currentRow(), 0);
    App::pendingOperation = 7;
    selectOne(3);
    editor->changeCmdCurrentLine(1);
    QCOMPARE(table()->currentRow(), 3);
    App::pendingOperation = 0;
    editor->hide();
    selectOne(3);
    editor->changeCmdCurrentLine(1);
    QCOMPARE(table()->currentRow(), 3);     // a hidden page takes no keys

    // the edit buttons follow the line
    auto *alter = editor->findChild<QPushButton *>("m_pBtnAlter");
    auto *insert = editor->findChild<QPushButton *>("m_pBtnInsert");
    selectOne(0);
    editor->updateEditButtons(-1);
    QVERIFY(insert->isEnabled());
    QVERIFY(!alter->isEnabled());
    selectOne(11);
    editor->updateEditButtons(-1);
    QVERIFY(!insert->isEnabled());
    selectOne(4);
    editor->updateEditButtons(-1);
    QVERIFY(insert->isEnabled() && alter->isEnabled());
}

void TestLineOps::moveToPointChecksAndStops()
{
    auto *listP = editor->findChild<QListWidget *>("m_pLst_P");
    auto *listE = editor->findChild<QListWidget *>("m_pLst_E");
    listP->clear();
    listP->addItem(QStringLiteral("P001"));
    listP->setCurrentRow(0);
    listE->clear();
    listE->addItem(QStringLiteral("E001"));
    listE->setCurrentRow(0);
    editor->setCurrentIndex(CommandInsert::LocalVariablePage);

    // An operator is refused for a P point (before the servo is looked at);
    // an E point asks for no level.
    App::userLevel = 0;
    TestSupport::clearToasts();
    editor->on_m_pBtnMoveToP_clicked();
    QVERIFY2(toastTexts().contains(QStringLiteral("操作员无权进行此操作！")), qPrintable(toastTexts().join("|")));
    TestSupport::clearToasts();
    editor->on_m_pBtnMoveToE_clicked();
    QCOMPARE(toastTexts(), QStringList{QStringLiteral("当前没有外部轴！")});

    // With the servo on and the enabling switch held the move goes out; it
    // stops when the page goes away mid-move.
    sim->state().robot(1).servo = 1;
    QVERIFY(Robot::getInstance()->sendCommand(0x2301, QByteArray("{\"deadman\":1}")));
    QVERIFY(waitUntil([] { return RobotView::servoStatus() == 3 && RobotView::deadmanState() == 1; }, 15000));
    App::cooperativeRobot = true;
    editor->on_m_pBtnMoveToE_clicked();
    App::cooperativeRobot = false;
    QVERIFY(sim->waitFor(0x3005, 1, 15000));
    QCOMPARE(QString::fromStdString(sim->requests(0x3005).last().json["posName"].asString()), QStringLiteral("E001"));
    App::userLevel = 1;
    editor->on_m_pBtnMoveToP_clicked();
    QVERIFY(sim->waitFor(0x3005, 2, 15000));
    const Json::Value move = sim->requests(0x3005).last().json;
    QCOMPARE(QString::fromStdString(move["posName"].asString()), QStringLiteral("P001"));
    QCOMPARE(QString::fromStdString(move["jobName"].asString()), jobName);
    QCOMPARE(QString::fromStdString(move["suffixname"].asString()), QStringLiteral(".JBR"));
    const int stops = sim->count(0x2401);
    editor->setCurrentIndex(CommandInsert::JobPage);
    QVERIFY(sim->waitFor(0x2401, stops + 1, 15000));
    QCOMPARE(sim->requests(0x2401).last().json["type"].asInt(), 1);
    // no move, no stop
    editor->setCurrentIndex(CommandInsert::LocalVariablePage);
    editor->setCurrentIndex(CommandInsert::JobPage);
    probe();
    QCOMPARE(sim->count(0x2401), stops + 1);

    QVERIFY(Robot::getInstance()->sendCommand(0x2301, QByteArray("{\"deadman\":0}")));
    QVERIFY(waitUntil([] { return RobotView::deadmanState() == 0; }, 15000));
    sim->state().robot(1).servo = 0;
}

void TestLineOps::globalPointValuesOnlyForTheNameAsked()
{
    editor->getCurGPositon(QStringLiteral("GP001"));
    QVERIFY(waitUntil([this] { return !editor->getPointValues(QStringLiteral("GP001")).isEmpty(); }, 15000));
    const QVector<QString> values = editor->getPointValues(QStringLiteral("GP001"));
    QCOMPARE(values.size(), 15);
    QCOMPARE(values.first(), QStringLiteral("GP001"));
    QVERIFY(values.at(1).contains(QLatin1Char('.')));
    // another GP name gets nothing, not GP001's values
    QVERIFY(editor->getPointValues(QStringLiteral("GP002")).isEmpty());

    // an answer for another robot, or with 13 values, is not kept
    Json::Value other(Json::objectValue);
    other["robot"] = 2;
    other["posName"] = "GP002";
    for (int i = 0; i < 14; ++i)
        other["posValue"].append(1.0);
    editor->slot_receiveGlobalPosition(JsonPayload::toBytes(other));
    other["robot"] = 1;
    other["posValue"].resize(13);
    editor->slot_receiveGlobalPosition(JsonPayload::toBytes(other));
    QCOMPARE(editor->getPointValues(QStringLiteral("GP001")), values);

    // GE: a missing array stores the name and 21 zeros
    editor->slot_receiveCurrentGExternPosValue(QByteArray("{\"varname\":\"GE003\"}"));
    const QVector<QString> ge = editor->getPointValues(QStringLiteral("GE003"));
    QCOMPARE(ge.size(), 22);
    QCOMPARE(ge.at(21), QStringLiteral("0"));
    QVERIFY(editor->getPointValues(QStringLiteral("GE004")).isEmpty());

    // a local point comes from the open job
    const QVector<QString> local = editor->getPointValues(QStringLiteral("P001"));
    QCOMPARE(local.value(8), QStringLiteral("1"));
}

void TestLineOps::craftLineCheckIsFresh()
{
    openFixture(QStringLiteral("CRAFT"), {QStringLiteral("CRAFTLINE 1"), QStringLiteral("TIMER T = 1"),
                                          QStringLiteral("CRAFTLINE 2"), QStringLiteral("CRAFTLINE 2"),
                                          QStringLiteral("CRAFTLINE 5")});
    editor->checkCraftlineOrder();
    QCOMPARE(editor->craftLineRows(), (QVector<int>{1, 3, 4, 5}));
    QCOMPARE(editor->craftLineNumbers(), (QVector<int>{1, 2, 2, 5}));
    QVERIFY(!editor->craftLinesInOrder());
    // an empty job clears the old result
    openFixture(QStringLiteral("EMPTY"), {});
    editor->checkCraftlineOrder();
    QVERIFY(editor->craftLineRows().isEmpty());
    QVERIFY(editor->craftLinesInOrder());
}

QTEST_MAIN(TestLineOps)
#include "tst_lineops.moc"
