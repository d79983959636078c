// The program editor's line operations as plain functions over a job's
// instruction list: copies that outlive their source, the arithmetic of cut
// and block moves, batch delete order, batch modify and the CRAFTLINE check.
// Real job texts go through the job-language parser; no widget is involved.
#include "joblistops.h"

#include "program/command.h"
#include "program/commands.h"
#include "program/jobprogram.h"

#include <QtTest>
#include <memory>
#include <string>

using namespace JobListOps;

namespace {

// A job around the given instruction lines, with two points.
std::unique_ptr<JobProgram> job(const std::string &lines)
{
    const std::string text = "//DIR\n//JOB\n//NAME T\n//POS\n///NPOS 2,0,0,0,0,0\n///POSTYPE PULSE\n///PULSE\n"
                             "P001 = 0,1,0,0,0,0,0,1,2,3,4,5,6,0\n"
                             "P002 = 0,1,0,0,0,0,0,7,8,9,10,11,12,0\n"
                             "//INSTRUCTION\n///DATE 2021.10.11 09:05:07\n"
                             "ROBOTTYPE = [R_GENERAL_6S]\nDOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\nNOP\n"
                             + lines + "END\n";
    std::string error;
    std::unique_ptr<JobProgram> p(parseJobText(text.data(), text.size(), &error));
    if (!p)
        qWarning() << "job does not parse:" << QString::fromStdString(error);
    return p;
}

QString lineText(JobProgram *p, int line)
{
    Command *c = p->commandAt(line);
    return c ? QString::fromStdString(c->toJobText()) : QString();
}

QVector<QString> labels(int rows)
{
    QVector<QString> out;
    out << QStringLiteral("NOP");
    for (int i = 1; i < rows - 1; ++i)
        out << QStringLiteral("L%1").arg(i);
    out << QStringLiteral("END");
    return out;
}

const char *const kMovj = "MOVJ P001 VJ = 20 % PL = 0 ACC = 10 DEC = 10 0\n";
const char *const kMovl = "MOVL P002 V = 100 mm/s PL = 0 ACC = 10 DEC = 10 0\n";

} // namespace

Q_DECLARE_METATYPE(JobListOps::BlockCheck)

class TestListOps : public QObject
{
    Q_OBJECT
private slots:
    void blockMoves_data();
    void blockMoves();
    void blockChecks_data();
    void blockChecks();
    void singleLineMoves();
    void copiesOutliveTheirSource();
    void copySelectionRules();
    void uncopyableKindsAreNamed();
    void pastedMotionKeepsItsPointAndDisabledFlag();
    void batchDeleteOrder();
    void labelNames_data();
    void labelNames();
    void motionChanges();
    void speedChangesFollowTheUnitAndTheGroup();
    void processNumbers();
    void batchModifyAlwaysClosesWithFlagTwo();
    void craftLineOrder_data();
    void craftLineOrder();
};

void TestListOps::blockMoves_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QVector<int>>("block");
    QTest::addColumn<int>("lineAfter");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QVector<int>>("inserts");
    QTest::addColumn<QVector<int>>("deletes");
    QTest::addColumn<int>("lastMoved");

    // rows: NOP, L1 .. L8, END
    QTest::newRow("lines 5-6 up by one") << 10 << QVector<int>{5, 6} << 3 << "NOP L1 L2 L3 L5 L6 L4 L7 L8 END"
                                         << QVector<int>{4, 5} << QVector<int>{8, 7} << 5;
    QTest::newRow("lines 3-4 down by one") << 10 << QVector<int>{3, 4} << 5 << "NOP L1 L2 L5 L3 L4 L6 L7 L8 END"
                                           << QVector<int>{6, 7} << QVector<int>{4, 3} << 5;
    QTest::newRow("cut 2-3 pasted after 7") << 10 << QVector<int>{2, 3} << 7 << "NOP L1 L4 L5 L6 L7 L2 L3 L8 END"
                                            << QVector<int>{8, 9} << QVector<int>{3, 2} << 7;
    QTest::newRow("cut 6-7 pasted after NOP") << 10 << QVector<int>{6, 7} << 0 << "NOP L6 L7 L1 L2 L3 L4 L5 L8 END"
                                              << QVector<int>{1, 2} << QVector<int>{9, 8} << 2;
    QTest::newRow("cut 8 pasted before END") << 10 << QVector<int>{1} << 8 << "NOP L2 L3 L4 L5 L6 L7 L8 L1 END"
                                             << QVector<int>{9} << QVector<int>{1} << 8;
    QTest::newRow("after the line above: no move") << 10 << QVector<int>{4, 5} << 3
                                                   << "NOP L1 L2 L3 L4 L5 L6 L7 L8 END" << QVector<int>{}
                                                   << QVector<int>{} << -1;
    QTest::newRow("after its own last line: no move") << 10 << QVector<int>{4, 5} << 5
                                                      << "NOP L1 L2 L3 L4 L5 L6 L7 L8 END" << QVector<int>{}
                                                      << QVector<int>{} << -1;
    QTest::newRow("empty block") << 10 << QVector<int>{} << 2 << "NOP L1 L2 L3 L4 L5 L6 L7 L8 END"
                                 << QVector<int>{} << QVector<int>{} << -1;
}

void TestListOps::blockMoves()
{
    QFETCH(int, rowCount);
    QFETCH(QVector<int>, block);
    QFETCH(int, lineAfter);
    QFETCH(QString, order);
    QFETCH(QVector<int>, inserts);
    QFETCH(QVector<int>, deletes);
    QFETCH(int, lastMoved);

    const BlockMovePlan plan = planBlockMove(block, lineAfter);
    QCOMPARE(plan.insertRows, inserts);
    QCOMPARE(plan.deleteRows, deletes);
    QCOMPARE(plan.lastMovedRow, lastMoved);
    const QVector<QString> result = applyBlockMove(labels(rowCount), block, plan);
    QCOMPARE(QStringList(result.toList()).join(QLatin1Char(' ')), order);
    QCOMPARE(plan.kind == MoveKind::None, inserts.isEmpty());

    // The same plan on a real job gives the same order.
    std::string lines;
    for (int i = 1; i < rowCount - 1; ++i)
        lines += "TIMER T = " + std::to_string(i) + "\n";
    std::unique_ptr<JobProgram> p = job(lines);
    QVERIFY(p);
    QVector<Command *> sources;
    for (int r : block)
        sources << p->commandAt(r);
    for (int k = 0; k < plan.insertRows.size(); ++k)
        p->insertCommandAt(plan.insertRows.at(k), cloneCommand(*sources.at(k), p.get()).release());
    for (int r : plan.deleteRows)
        p->removeCommandAt(r);
    QStringList texts;
    for (int r = 0; r < p->commandCount(); ++r)
        texts << lineText(p.get(), r).replace(QStringLiteral("TIMER T = "), QStringLiteral("L"));
    QCOMPARE(texts.join(QLatin1Char(' ')), order);
}

void TestListOps::blockChecks_data()
{
    QTest::addColumn<QVector<int>>("rows");
    QTest::addColumn<BlockCheck>("cut");
    QTest::addColumn<BlockCheck>("up");
    QTest::addColumn<BlockCheck>("down");

    // a table of 10 rows: NOP 0, lines 1-8, END 9
    QTest::newRow("nothing") << QVector<int>{} << BlockCheck::Empty << BlockCheck::Empty << BlockCheck::Empty;
    QTest::newRow("lines 1-3") << QVector<int>{1, 2, 3} << BlockCheck::Ok << BlockCheck::AtTop << BlockCheck::Ok;
    QTest::newRow("lines 6-8") << QVector<int>{6, 7, 8} << BlockCheck::Ok << BlockCheck::Ok << BlockCheck::AtBottom;
    QTest::newRow("gap 2 3 5") << QVector<int>{2, 3, 5} << BlockCheck::NotContiguous << BlockCheck::NotContiguous
                               << BlockCheck::NotContiguous;
    QTest::newRow("with NOP") << QVector<int>{0, 1} << BlockCheck::HasNop << BlockCheck::HasNop << BlockCheck::HasNop;
    QTest::newRow("with END") << QVector<int>{8, 9} << BlockCheck::HasEnd << BlockCheck::HasEnd << BlockCheck::HasEnd;
    QTest::newRow("END before the gap") << QVector<int>{3, 9} << BlockCheck::HasEnd << BlockCheck::HasEnd
                                        << BlockCheck::HasEnd;
}

void TestListOps::blockChecks()
{
    QFETCH(QVector<int>, rows);
    QFETCH(BlockCheck, cut);
    QFETCH(BlockCheck, up);
    QFETCH(BlockCheck, down);
    QCOMPARE(checkCut(rows, 10), cut);
    QCOMPARE(checkMoveBlockUp(rows, 10), up);
    QCOMPARE(checkMoveBlockDown(rows, 10), down);
}

void TestListOps::singleLineMoves()
{
    // Up: a copy above the line above, then the original (now one lower) goes.
    BlockMovePlan up = planBlockMove({3}, 3 - 2);
    QCOMPARE(up.insertRows, QVector<int>{2});
    QCOMPARE(up.deleteRows, QVector<int>{4});
    QCOMPARE(applyBlockMove(labels(6), {3}, up), (QVector<QString>{"NOP", "L1", "L3", "L2", "L4", "END"}));
    // Down: a copy below the line below, then the original goes.
    BlockMovePlan down = planBlockMove({2}, 2 + 1);
    QCOMPARE(down.insertRows, QVector<int>{4});
    QCOMPARE(down.deleteRows, QVector<int>{2});
    QCOMPARE(applyBlockMove(labels(6), {2}, down), (QVector<QString>{"NOP", "L1", "L3", "L2", "L4", "END"}));

    // 6 rows: NOP 0, lines 1-4, END 5
    QVERIFY(!canMoveLineUp(0, 6));
    QVERIFY(!canMoveLineUp(1, 6));
    QVERIFY(canMoveLineUp(2, 6));
    QVERIFY(canMoveLineUp(4, 6));
    QVERIFY(!canMoveLineUp(5, 6));
    QVERIFY(!canMoveLineDown(0, 6));
    QVERIFY(canMoveLineDown(1, 6));
    QVERIFY(canMoveLineDown(3, 6));
    QVERIFY(!canMoveLineDown(4, 6));
    QVERIFY(!canMoveLineDown(5, 6));
    // one instruction line: it is the line before END
    QVERIFY(!canMoveLineDown(1, 3));
}

void TestListOps::copiesOutliveTheirSource()
{
    std::unique_ptr<JobProgram> p = job(std::string(kMovj) + "TIMER T = 1.5\n" + kMovl + "TIMER T = 9\n");
    QVERIFY(p);
    const CopyResult copied = copyLines(*p->commandList(), {3, 1});
    QVERIFY(copied.buffer.valid);
    QCOMPARE(copied.buffer.rows(), (QVector<int>{1, 3}));
    const QString first = lineText(p.get(), 1);
    const QString third = lineText(p.get(), 3);

    // The sources change and go away; the copies keep what was copied.
    p->commandAt(1)->logout = true;
    p->removeCommandAt(3);
    p->removeCommandAt(1);
    std::unique_ptr<Command> a = makeCopy(copied.buffer.lines.at(0), p.get());
    std::unique_ptr<Command> b = makeCopy(copied.buffer.lines.at(1), p.get());
    QVERIFY(a && b);
    QCOMPARE(QString::fromStdString(a->toJobText()), first);
    QCOMPARE(QString::fromStdString(b->toJobText()), third);

    // Even with the job gone the buffer holds what it held.
    p.reset();
    std::unique_ptr<JobProgram> other = job(std::string());
    std::unique_ptr<Command> c = makeCopy(copied.buffer.lines.at(0), other.get());
    QVERIFY(c);
    QCOMPARE(c->type, int(MOVJ));
}

void TestListOps::copySelectionRules()
{
    std::unique_ptr<JobProgram> p = job(std::string("TIMER T = 1\nLABEL *L1\nTIMER T = 2\n"));
    QVERIFY(p);
    // NOP or END in the selection: nothing is copied and a paste refuses.
    for (const QVector<int> &rows : {QVector<int>{0, 1}, QVector<int>{3, 4}}) {
        const CopyResult r = copyLines(*p->commandList(), rows);
        QVERIFY(r.fixedLine);
        QVERIFY(!r.buffer.valid);
        QVERIFY(r.buffer.isEmpty());
    }
    // A LABEL is left out and the rest keeps its row order.
    const CopyResult r = copyLines(*p->commandList(), {3, 2, 1});
    QCOMPARE(r.labelRows, QVector<int>{2});
    QCOMPARE(r.buffer.rows(), (QVector<int>{1, 3}));
}

void TestListOps::uncopyableKindsAreNamed()
{
    std::unique_ptr<JobProgram> p = job(std::string("TIMER T = 1\nAITOON AIN1 AOUT2  0.5  1  2\nUSERDEFINE ID = 3\n"));
    QVERIFY(p);
    const CopyResult r = copyLines(*p->commandList(), {1, 2, 3});
    QCOMPARE(uncopyableRows(r.buffer), (QVector<int>{2, 3}));
    QVERIFY(!makeCopy(r.buffer.lines.at(1), p.get()));
    QVERIFY(makeCopy(r.buffer.lines.at(0), p.get()));
    QVERIFY(isCopyableType(MOVJ));
    QVERIFY(!isCopyableType(PUNCH_MOVE));
    QVERIFY(!isCopyableType(CILEXT_BEGIN));
    QVERIFY(isCopyableType(PH_PALON));
}

void TestListOps::pastedMotionKeepsItsPointAndDisabledFlag()
{
    std::unique_ptr<JobProgram> p = job(std::string("MOVJ P001 VJ = 20 % PL = 0 ACC = 10 DEC = 10 0 DISABLE\n"
                                                    "IF (I001 > DIN3)\nENDIF DISABLE\n"));
    QVERIFY(p);
    const int points = int(p->positionTable()->points.size());
    std::unique_ptr<Command> move = cloneCommand(*p->commandAt(1), p.get());
    QVERIFY(move->logout);
    QCOMPARE(move->positionName(), std::string("P001"));
    QCOMPARE(move->position(), p->commandAt(1)->position());
    QCOMPARE(int(p->positionTable()->points.size()), points);
    // An ENDIF is pasted as a new, enabled ENDIF.
    std::unique_ptr<Command> endif = cloneCommand(*p->commandAt(3), p.get());
    QCOMPARE(endif->type, int(ENDIF));
    QVERIFY(!endif->logout);
}

void TestListOps::batchDeleteOrder()
{
    QCOMPARE(deleteOrder({2, 5, 3}, 10), (QVector<int>{5, 3, 2}));
    QCOMPARE(deleteOrder({8, 8, 1}, 10), (QVector<int>{8, 1}));
    QVERIFY(deleteOrder({0, 3}, 10).isEmpty());
    QVERIFY(deleteOrder({3, 9}, 10).isEmpty());
    QVERIFY(deleteOrder({}, 10).isEmpty());
}

void TestListOps::labelNames_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("bare");
    QTest::newRow("bracketed") << "[$A1$]" << "A1";
    QTest::newRow("one leading character") << "*B2" << "B2";
    QTest::newRow("open bracket only") << "[$C3" << "$C3";
}

void TestListOps::labelNames()
{
    QFETCH(QString, stored);
    QFETCH(QString, bare);
    QCOMPARE(bareLabelName(stored), bare);
}

void TestListOps::motionChanges()
{
    // DEC on three MOVJ lines, one of which had no DEC operand of its own.
    std::unique_ptr<JobProgram> p = job(std::string(kMovj) + kMovj + kMovj + "TIMER T = 1\n");
    QVERIFY(p);
    auto *third = dynamic_cast<MoveCommand *>(p->commandAt(3));
    QVERIFY(third);
    delete third->ParaDEC;
    third->ParaDEC = nullptr;
    MotionChange change;
    change.dec = true;
    change.decValue = 30;
    for (int r = 1; r <= 3; ++r) {
        QVERIFY(applyMotionChange(p->commandAt(r), change));
        QVERIFY2(lineText(p.get(), r).contains(QStringLiteral("DEC = 30")), qPrintable(lineText(p.get(), r)));
    }
    QVERIFY(!applyMotionChange(p->commandAt(4), change));

    // PL becomes an integer; ACC a missing operand made a constant.
    change = MotionChange();
    change.pl = true;
    change.plValue = 3;
    change.acc = true;
    change.accValue = 55.5;
    QVERIFY(applyMotionChange(p->commandAt(1), change));
    QVERIFY(lineText(p.get(), 1).contains(QStringLiteral("PL = 3 ACC = 55.5")));
}

void TestListOps::speedChangesFollowTheUnitAndTheGroup()
{
    std::unique_ptr<JobProgram> p = job(std::string(kMovj) + kMovl + "MOVL P002 V = I001 PL = 0 ACC = 10 DEC = 10 0\n"
                                        + "MOVLDOUBLE P001 V = I001 PL = 0 ACC = 10 DEC = 10 0\n");
    QVERIFY(p);
    MotionChange vj;
    vj.vj = true;
    vj.vjValue = 50;
    const QString movl = lineText(p.get(), 2);
    QVERIFY(applyMotionChange(p->commandAt(1), vj));
    QVERIFY(applyMotionChange(p->commandAt(2), vj));      // still in the group: sent unchanged
    QVERIFY(lineText(p.get(), 1).contains(QStringLiteral("VJ = 50 %")));
    QCOMPARE(lineText(p.get(), 2), movl);

    MotionChange v;
    v.v = true;
    v.vValue = 200;
    QVERIFY(applyMotionChange(p->commandAt(3), v));
    QVERIFY(applyMotionChange(p->commandAt(4), v));
    // a motion's variable speed becomes a constant; a dual-robot motion keeps
    // its variable and only the stored value changes
    QVERIFY2(lineText(p.get(), 3).contains(QStringLiteral("V = 200 mm/s")), qPrintable(lineText(p.get(), 3)));
    QVERIFY2(lineText(p.get(), 4).contains(QStringLiteral("I001")), qPrintable(lineText(p.get(), 4)));
    auto *dual = dynamic_cast<MoveCommand *>(p->commandAt(4));
    QCOMPARE(dual->ParaV->data, 200.0);
}

void TestListOps::processNumbers()
{
    std::unique_ptr<JobProgram> p = job(std::string("ARCON #1\n") + kMovl + "ARCOFF ID=0 Q=(99999,99999,99999) 0 0\n"
                                        + "LASER_ON ID = 1\nLASER_OFF\n"
                                        + "POLISH_EDGE P001 V = 50 mm/s PL = 0 ACC = 10 DEC = 10 T = 3 ID = 1 ANGLE = 30 0\n"
                                        + "POLISH_CONTINUE ID = 1 TIMES = 2 ANGLE = -30 0\n");
    QVERIFY(p);
    const QString movl = lineText(p.get(), 2);
    const QString weld = QStringLiteral("焊接参数");
    QVERIFY(applyProcessNumber(p->commandAt(1), weld, 5, p.get()));
    QVERIFY(!applyProcessNumber(p->commandAt(2), weld, 5, p.get()));
    QVERIFY(applyProcessNumber(p->commandAt(3), weld, 5, p.get()));
    QCOMPARE(dynamic_cast<ARCCommand *>(p->commandAt(1))->arcParameterId, 5);
    QCOMPARE(dynamic_cast<ARCCommand *>(p->commandAt(3))->arcParameterId, 5);
    QCOMPARE(lineText(p.get(), 2), movl);

    const QString laser = QStringLiteral("激光类");
    QVERIFY(applyProcessNumber(p->commandAt(4), laser, 7, p.get()));
    QVERIFY(!applyProcessNumber(p->commandAt(5), laser, 7, p.get()));
    QVERIFY(lineText(p.get(), 4).contains(QStringLiteral("ID = 7")));

    const QString polish = QStringLiteral("打磨工艺类");
    QVERIFY(applyProcessNumber(p->commandAt(6), polish, 9, p.get()));
    QVERIFY(applyProcessNumber(p->commandAt(7), polish, 9, p.get()));
    QCOMPARE(dynamic_cast<MoveCommand *>(p->commandAt(6))->polishID, 9);
    QCOMPARE(p->commandAt(6)->position(), p->findPosition("P001"));
    QVERIFY(lineText(p.get(), 7).contains(QStringLiteral("ID = 9")));

    QVERIFY(!applyProcessNumber(p->commandAt(1), QStringLiteral("no such kind"), 1, p.get()));
    QCOMPARE(processNumberKinds().size(), 11);
}

void TestListOps::batchModifyAlwaysClosesWithFlagTwo()
{
    using Msgs = QVector<QPair<int, int>>;
    QCOMPARE(batchModifyMessages({1, 3}), (Msgs{{1, 1}, {3, 1}, {3, 2}}));
    QCOMPARE(batchModifyMessages({4}), (Msgs{{4, 1}, {4, 2}}));
    QVERIFY(batchModifyMessages({}).isEmpty());
}

void TestListOps::craftLineOrder_data()
{
    QTest::addColumn<QVector<int>>("numbers");
    QTest::addColumn<bool>("inOrder");
    QTest::newRow("none") << QVector<int>{} << true;
    QTest::newRow("1 2 3") << QVector<int>{1, 2, 3} << true;
    QTest::newRow("1 3 2") << QVector<int>{1, 3, 2} << false;
    QTest::newRow("2 3") << QVector<int>{2, 3} << false;
    QTest::newRow("1 2 4") << QVector<int>{1, 2, 4} << false;
    QTest::newRow("1 2 2 5, right sum") << QVector<int>{1, 2, 2, 5} << false;
    QTest::newRow("1 1") << QVector<int>{1, 1} << false;
}

void TestListOps::craftLineOrder()
{
    QFETCH(QVector<int>, numbers);
    QFETCH(bool, inOrder);
    QCOMPARE(craftLinesInOrder(numbers), inOrder);
}

QTEST_GUILESS_MAIN(TestListOps)
#include "tst_listops.moc"
