// The program editor's edit-button rule without widgets: which edit buttons
// may be used in each state of the page.
#include "editbuttonrules.h"

#include <QtTest>

using namespace EditButtons;

class TestEditState : public QObject
{
    Q_OBJECT
private slots:
    void buttons_data();
    void buttons();
    void emptyJobGoesByTheCurrentRow_data();
    void emptyJobGoesByTheCurrentRow();
};

void TestEditState::buttons_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("insertReadsInsert");
    QTest::addColumn<bool>("operationPending");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("apply");
    QTest::addColumn<unsigned>("decided");
    QTest::addColumn<unsigned>("enabled");
    QTest::addColumn<bool>("hidePopup");

    const unsigned edit = Insert | Alter | Delete | Operation;
    const unsigned all = edit | Variables | PageUp | PageDown;
    const unsigned empty = edit | Variables;
    // mode rows row text multi marked insert pending page pages -> apply decided enabled hide
    QTest::newRow("remote: nothing changes") << 1 << 12 << 3 << "TIMER" << false << false << true << false << 0 << 2
                                             << false << 0u << 0u << false;
    QTest::newRow("run: nothing changes") << 2 << 12 << 3 << "TIMER" << false << false << true << false << 0 << 2
                                          << false << 0u << 0u << false;
    QTest::newRow("empty job, NOP current") << 0 << 2 << 0 << "NOP" << false << false << true << false << 0 << 1
                                            << true << empty << unsigned(Insert) << true;
    QTest::newRow("empty job, END current") << 0 << 2 << 1 << "END" << false << false << true << false << 0 << 1
                                            << true << empty << 0u << true;
    QTest::newRow("no rows: no current row is the last") << 0 << 0 << -1 << "" << false << false << true << false
                                                         << 0 << 1 << true << empty << 0u << true;
    QTest::newRow("no current row") << 0 << 12 << -1 << "" << false << false << true << false << 0 << 2 << false
                                    << 0u << 0u << false;
    QTest::newRow("ordinary line, middle page") << 0 << 25 << 12 << "TIMER" << false << false << true << false << 1
                                                << 3 << true << all << all << false;
    QTest::newRow("ordinary line, first page") << 0 << 25 << 3 << "TIMER" << false << false << true << false << 0
                                               << 3 << true << all << (all & ~PageUp) << false;
    QTest::newRow("ordinary line, only page") << 0 << 8 << 3 << "TIMER" << false << false << true << false << 0 << 1
                                              << true << all << unsigned(edit | Variables) << false;
    QTest::newRow("batch operation waits: variables forbidden")
        << 0 << 12 << 3 << "TIMER" << false << false << true << true << 0 << 2 << true << all
        << unsigned(edit | PageDown) << false;
    QTest::newRow("NOP: only insert") << 0 << 12 << 0 << "NOP" << false << false << true << false << 0 << 2 << true
                                      << all << unsigned(Insert | Variables | PageDown) << false;
    QTest::newRow("NOP in name display") << 0 << 12 << 0 << "开始" << false << false << true << false << 0 << 2
                                         << true << all << unsigned(Insert | Variables | PageDown) << false;
    QTest::newRow("END: nothing") << 0 << 12 << 11 << "结束" << false << false << true << false << 1 << 2 << true
                                  << all << unsigned(Variables | PageUp) << false;
    QTest::newRow("lower-case nop is an ordinary line") << 0 << 12 << 0 << "nop" << false << false << true << false
                                                        << 0 << 2 << true << all << (all & ~PageUp) << false;
    QTest::newRow("multiple selection on NOP keeps the buttons")
        << 0 << 12 << 0 << "NOP" << true << false << false << false << 0 << 2 << true
        << unsigned(Variables | PageUp | PageDown) << unsigned(Variables | PageDown) << false;
    QTest::newRow("multiple selection on END keeps the buttons")
        << 0 << 12 << 11 << "END" << true << false << false << false << 1 << 2 << true
        << unsigned(Variables | PageUp | PageDown) << unsigned(Variables | PageUp) << false;
    QTest::newRow("copy waits to be pasted") << 0 << 12 << 11 << "END" << false << true << true << false << 0 << 2
                                             << true << unsigned(Insert | Alter | Delete)
                                             << unsigned(Insert | Alter | Delete) << false;
}

void TestEditState::buttons()
{
    Inputs in;
    QFETCH(int, mode);
    QFETCH(int, rowCount);
    QFETCH(int, row);
    QFETCH(QString, rowText);
    QFETCH(bool, multi);
    QFETCH(bool, marked);
    QFETCH(bool, insertReadsInsert);
    QFETCH(bool, operationPending);
    QFETCH(int, page);
    QFETCH(int, pages);
    in.mode = mode;
    in.rowCount = rowCount;
    in.row = row;
    in.currentRow = row;
    in.rowText = rowText;
    in.multiSelect = multi;
    in.markedRowsPending = marked;
    in.insertReadsInsert = insertReadsInsert;
    in.operationPending = operationPending;
    in.currentPage = page;
    in.pageCount = pages;
    const State s = rule(in);
    QTEST(s.apply, "apply");
    QTEST(s.decided, "decided");
    QTEST(s.enabled, "enabled");
    QTEST(s.hidePopup, "hidePopup");
    QCOMPARE(s.greyMarkedRows, marked && s.apply);
}

// An empty job's insert button follows the table's current row, not the row
// a caller names (the modify state is reset with row 1, END in such a job).
void TestEditState::emptyJobGoesByTheCurrentRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("insert");
    QTest::newRow("row 1 asked, NOP current") << 1 << 0 << true;
    QTest::newRow("row 0 asked, END current") << 0 << 1 << false;
    QTest::newRow("NOP asked and current") << 0 << 0 << true;
}

void TestEditState::emptyJobGoesByTheCurrentRow()
{
    QFETCH(int, row);
    QFETCH(int, current);
    Inputs in;
    in.rowCount = 2;
    in.row = row;
    in.currentRow = current;
    in.rowText = row == 0 ? QStringLiteral("NOP") : QStringLiteral("END");
    const State s = rule(in);
    QVERIFY(s.apply);
    QTEST(s.isEnabled(Insert), "insert");
    QVERIFY(!s.isEnabled(Alter));
}

QTEST_GUILESS_MAIN(TestEditState)
#include "tst_editstate.moc"
