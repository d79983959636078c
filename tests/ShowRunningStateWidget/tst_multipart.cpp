// Replies that come in several messages: the instruction history (one or two
// parts) and the screwdriver's tightening results, including results beyond
// the announced sum and a part without its first message, and the results'
// CSV export.
#include "../robot/robotfixture.h"

#include "historycmdwidget.h"
#include "screwstatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QtTest>

using namespace RobotFixture;

namespace {
QByteArray historyPart(int sent, int total, int first, int count)
{
    Json::Value v;
    v["sendednum"] = sent;
    v["totalnum"] = total;
    v["jobname"] = Json::Value(Json::arrayValue);
    v["num"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        v["jobname"].append(QStringLiteral("J%1").arg(first + i).toStdString());
        v["num"].append(first + i);
    }
    return JsonPayload::toBytes(v);
}

QByteArray screwPart(int start, int sum, int first, int count)
{
    Json::Value set;
    set["count"] = count;
    set["start"] = start;
    set["sum"] = sum;
    for (const char *key : {"proNum", "rounds", "torque", "tightenTime", "result", "error"})
        set[key] = Json::Value(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        set["proNum"].append(first + i);
        set["rounds"].append(2.5);
        set["torque"].append(1.2);
        set["tightenTime"].append(0.85);
        set["result"].append(1);
        set["error"].append(0);
    }
    Json::Value v;
    v["screwDriver"] = set;
    return JsonPayload::toBytes(v);
}
} // namespace

class TestMultipart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete main; }
    void init();
    void historyParts_data();
    void historyParts();
    void historyPageFollowsTheController();
    void screwdriverSets();
    void screwdriverExport();

private:
    ControllerSimulator *sim = nullptr;
    Robot *robot = nullptr;
    TestSupport::StandInMainWindow *main = nullptr;
};

void TestMultipart::initTestCase()
{
    sim = new ControllerSimulator(this);
    robot = startSharedRobot(sim);
    QVERIFY(robot);
    sim->setAliveInterval(0);
    main = new TestSupport::StandInMainWindow;
}

void TestMultipart::init()
{
    resetState(robot, sim);
    TestSupport::clearToasts();
}

void TestMultipart::historyParts_data()
{
    QTest::addColumn<QList<QByteArray>>("parts");
    QTest::addColumn<QList<int>>("completes");   // per part: history length after it, -1 when not complete
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("one part") << QList<QByteArray>{historyPart(30, 30, 1, 30)} << QList<int>{30} << "30";
    QTest::newRow("two parts") << QList<QByteArray>{historyPart(50, 80, 1, 50), historyPart(80, 80, 51, 30)}
                               << QList<int>{-1, 80} << "80";
    QTest::newRow("repeated first part counts once")
        << QList<QByteArray>{historyPart(50, 80, 1, 50), historyPart(50, 80, 1, 50), historyPart(80, 80, 51, 30)}
        << QList<int>{-1, -1, 80} << "80";
    QTest::newRow("lost first part shows nothing")
        << QList<QByteArray>{historyPart(80, 80, 51, 30)} << QList<int>{-1} << QString();
    QTest::newRow("repeated second part after completion is not appended")
        << QList<QByteArray>{historyPart(50, 80, 1, 50), historyPart(80, 80, 51, 30), historyPart(80, 80, 51, 30)}
        << QList<int>{-1, 80, -1} << "80";
    QTest::newRow("a first part of another history replaces the held one")
        << QList<QByteArray>{historyPart(50, 90, 1, 50), historyPart(50, 80, 101, 50), historyPart(80, 80, 151, 30)}
        << QList<int>{-1, -1, 80} << "180";
    QTest::newRow("empty history keeps the last one")
        << QList<QByteArray>{historyPart(10, 10, 1, 10), historyPart(0, 0, 1, 0)} << QList<int>{10, -1} << "10";
}

void TestMultipart::historyParts()
{
    QFETCH(QList<QByteArray>, parts);
    QFETCH(QList<int>, completes);
    QFETCH(QString, lastLine);
    HistoryAssembler a;
    for (int i = 0; i < parts.size(); ++i) {
        const bool done = a.add(parts[i]);
        QCOMPARE(done, completes[i] >= 0);
        if (done)
            QCOMPARE(a.jobNames.size(), completes[i]);
    }
    QCOMPARE(a.lineNumbers.value(a.lineNumbers.size() - 1), lastLine);
    QCOMPARE(a.jobNames.size(), a.lineNumbers.size());
}

void TestMultipart::historyPageFollowsTheController()
{
    setSimulatorHistoryLength(*sim, 80);
    auto *page = new HistoryCmdWidget;
    page->show();
    QVERIFY(sim->waitFor(0x5092, 1, 3000));
    QCOMPARE(payloads(sim, 0x5092).first(), QStringLiteral(R"({"robot":1})"));
    QTRY_COMPARE(page->rowCount(), 80);
    QCOMPARE(page->cell(0, 0), QStringLiteral("1"));
    QCOMPARE(page->cell(79, 2), QStringLiteral("80"));
    // A shorter history replaces the longer one.
    setSimulatorHistoryLength(*sim, 10);
    QTRY_COMPARE(page->rowCount(), 10);
    delete page;
}

void TestMultipart::screwdriverSets()
{
    auto *page = new ScrewStatus;
    page->show();
    // A continuation without its first message is kept; the rows on screen
    // stay as they were until the operator pages.
    const bool shownBefore = page->rowVisible(0);
    page->slot_updateScrewState(screwPart(0, 15, 11, 5));
    QCOMPARE(page->storedResults(), 5);
    QCOMPARE(page->rowVisible(0), shownBefore);
    QCOMPARE(page->cellText(0, 0), QString());
    page->slot_updateScrewState(screwPart(1, 15, 1, 10));
    QCOMPARE(page->storedResults(), 10);
    QCOMPARE(page->pages(), 2);
    QCOMPARE(page->cellText(0, 0), QStringLiteral("1"));
    QCOMPARE(page->cellText(0, 1), QStringLiteral("2.5"));
    page->slot_updateScrewState(screwPart(0, 15, 11, 5));
    QCOMPARE(page->storedResults(), 15);
    // More than the announced sum: kept too (the export writes them), the
    // pages beyond the announced count are not reached.
    page->slot_updateScrewState(screwPart(0, 15, 16, 5));
    QCOMPARE(page->storedResults(), 20);
    page->slot_screwStatePageDn();
    QCOMPARE(page->page(), 2);
    QCOMPARE(page->cellText(4, 0), QStringLiteral("15"));
    QVERIFY(page->rowVisible(9));
    page->slot_screwStatePageDn();
    QCOMPARE(page->page(), 2);
    // A new set replaces the stored one; an empty set hides every row.
    page->slot_updateScrewState(screwPart(1, 0, 1, 0));
    QCOMPARE(page->storedResults(), 0);
    QCOMPARE(page->pages(), 1);
    QVERIFY(!page->rowVisible(0));
    // From the simulator: 12 results in two messages.
    setSimulatorScrewResults(*sim, 12);
    page->findChild<QTabWidget *>(QStringLiteral("tabWidget_screwdriver"))->setCurrentIndex(1);
    QVERIFY(sim->waitFor(0x5738, 1, 3000));
    QTRY_COMPARE(page->storedResults(), 12);
    QCOMPARE(page->pages(), 2);
    delete page;
}

void TestMultipart::screwdriverExport()
{
    auto *page = new ScrewStatus;
    page->slot_exportResults();   // nothing stored: nothing written
    QVERIFY(page->lastExport().isEmpty());
    page->slot_updateScrewState(screwPart(1, 2, 3, 2));
    // Both exports below must fall into the same minute.
    QTRY_VERIFY_WITH_TIMEOUT(QTime::currentTime().second() < 55, 8000);
    page->slot_exportResults();
    const QString file = page->lastExport();
    QVERIFY(!file.isEmpty());
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("3,2.5,1.2,0.85,1,0,\r\n4,2.5,1.2,0.85,1,0,\r\n"));
    f.close();
    // A second export of the same minute keeps the file and says so.
    auto *other = new ScrewStatus;
    other->slot_updateScrewState(screwPart(1, 1, 9, 1));
    other->slot_exportResults();
    QVERIFY(other->lastExport().isEmpty());
    QVERIFY(toastTexts().join(QString()).contains(QStringLiteral("文件已存在")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("3,"));
    QFile::remove(file);
    delete other;
    delete page;
}

QTEST_MAIN(TestMultipart)
#include "tst_multipart.moc"
