// The log table: writing, the run-mode and trimming rules, the trimming
// itself, the viewer's queries, rows from another thread, and the look-ups.
#include "devicepaths.h"
#include "fixturedb.h"
#include "logsread.h"
#include "teachboxdatabase.h"
#include "testsupport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThread>
#include <QtTest>

namespace {

int g_mode = 0;

QString logPath()
{
    return TeachboxDatabase::logDbPath();
}

int logCount()
{
    return Fixture::rows(logPath(), QStringLiteral("select count(*) from teachboxLog")).value(0).value(0).toInt();
}

void clearLog()
{
    QVERIFY(Fixture::exec(logPath(), QStringLiteral("delete from teachboxLog")));
}

// Fills ids 1..maxId in one transaction (the writer opens the file per row).
void fillLog(int maxId)
{
    QList<QPair<QString, QVariantList>> statements;
    statements.append({QStringLiteral("delete from teachboxLog"), {}});
    statements.append({QStringLiteral("delete from sqlite_sequence"), {}});
    for (int id = 1; id <= maxId; ++id)
        statements.append({QStringLiteral("insert into teachboxLog values (?, ?, 0, datetime('now','localtime'))"),
                           {id, QStringLiteral("row %1").arg(id)}});
    QVERIFY(Fixture::run(logPath(), statements));
}

// A log row at `secondsAgo` before now (negative: in the future).
QPair<QString, QVariantList> rowAt(const QString &text, int type, qint64 secondsAgo)
{
    const QString time =
        QDateTime::currentDateTime().addSecs(-secondsAgo).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return {QStringLiteral("insert into teachboxLog (logText, logType, logTime) values (?, ?, ?)"), {text, type, time}};
}

class LinkThread : public QThread
{
public:
    void run() override { TeachboxDatabase::logError(QStringLiteral("接收超时")); }
};

} // namespace

class TestLogStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void writeRules_data();
    void writeRules();
    void trimming_data();
    void trimming();
    void writeDuringTrimmingIsDropped();
    void readLogs_data();
    void readLogs();
    void readLogsCapsAt1000();
    void rowFromAnotherThreadIsWrittenByGuiThread();
    void backgroundBatchesKeepOrderAndRules();
    void clearedLogStartsEmpty();
    void shippedServoErrorTexts();
    void servoErrorLookup_data();
    void servoErrorLookup();
    void pinyinLookup();
};

void TestLogStore::initTestCase()
{
    TestSupport::resetScratchRoot();
    TeachboxDatabase::setOperationModeSource([] { return g_mode; });
    TeachboxDatabase::getInstance();
    QVERIFY(QFileInfo::exists(logPath()));
    QCOMPARE(QFileInfo(logPath()).absolutePath(), DevicePaths::appDir());
}

void TestLogStore::init()
{
    g_mode = 0;
    clearLog();
}

void TestLogStore::cleanup()
{
    TeachboxDatabase::setTrimThreshold(53477375);
}

void TestLogStore::writeRules_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("stored");
    for (int type = 0; type <= 3; ++type) {
        QTest::addRow("type %d teach", type) << type << 0 << true;
        QTest::addRow("type %d run", type) << type << 2 << (type != 1);
    }
    QTest::newRow("operation remote") << 1 << 1 << true;
}

void TestLogStore::writeRules()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(bool, stored);
    g_mode = mode;
    const QString text = QStringLiteral("行 'quoted' %1").arg(type);
    QCOMPARE(TeachboxDatabase::insertLog(type, text), stored);
    const auto rows = Fixture::rows(logPath(), QStringLiteral("select logText, logType, logTime from teachboxLog"));
    QCOMPARE(rows.size(), stored ? 1 : 0);
    if (stored) {
        QCOMPARE(rows.first().at(0).toString(), text);
        QCOMPARE(rows.first().at(1).toInt(), type);
        const QDateTime at = QDateTime::fromString(rows.first().at(2).toString(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QVERIFY(at.isValid());
        QVERIFY(qAbs(at.secsTo(QDateTime::currentDateTime())) < 120);
    }
}

void TestLogStore::backgroundBatchesKeepOrderAndRules()
{
    // Batches go to the writer thread one after the other; a row written
    // here directly after waiting comes after them. Operation rows handed
    // over in run mode are left out, as a direct write would.
    QList<QPair<int, QString>> expected;
    for (int batch = 0; batch < 5; ++batch) {
        QList<QPair<int, QString>> rows;
        for (int i = 0; i < 40; ++i)
            rows << qMakePair(i % 4, QStringLiteral("批 %1 行 %2").arg(batch).arg(i));
        g_mode = batch == 3 ? 2 : 0;
        TeachboxDatabase::insertLogRowsInBackground(rows);
        for (const auto &row : rows)
            if (!(batch == 3 && row.first == 1))
                expected << row;
    }
    g_mode = 0;
    TeachboxDatabase::waitForBackgroundLogRows();
    QVERIFY(TeachboxDatabase::insertLog(2, QStringLiteral("之后")));
    expected << qMakePair(2, QStringLiteral("之后"));
    const auto rows = Fixture::rows(logPath(), QStringLiteral("select logType, logText from teachboxLog order by logID"));
    QList<QPair<int, QString>> stored;
    for (const QVariantList &row : rows)
        stored << qMakePair(row.at(0).toInt(), row.at(1).toString());
    QCOMPARE(stored, expected);
}

void TestLogStore::trimming_data()
{
    QTest::addColumn<int>("maxId");
    QTest::addColumn<int>("thresholdBelowSize"); // 1: threshold = size - 1 (trims), 0: = size
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<int>("minIdAfter");
    QTest::newRow("12000 rows, over the limit") << 12000 << 1 << 5001 << 7000;
    QTest::newRow("12000 rows, at the limit") << 12000 << 0 << 12000 << 1;
    QTest::newRow("3000 rows: fewer than kept") << 3000 << 1 << 3000 << 1;
    QTest::newRow("5000 rows") << 5000 << 1 << 5000 << 1;
    QTest::newRow("empty") << 0 << 1 << 0 << 0;
}

void TestLogStore::trimming()
{
    QFETCH(int, maxId);
    QFETCH(int, thresholdBelowSize);
    QFETCH(int, rowsAfter);
    QFETCH(int, minIdAfter);
    fillLog(maxId);
    const qint64 size = QFileInfo(logPath()).size();
    TeachboxDatabase::setTrimThreshold(size - thresholdBelowSize);
    TeachboxDatabase::getInstance()->cleanLogDb();
    QVERIFY(!TeachboxDatabase::logCleaningActive());
    const auto rows = Fixture::rows(logPath(), QStringLiteral("select count(*), min(logID), max(logID) from teachboxLog"));
    QCOMPARE(rows.value(0).value(0).toInt(), rowsAfter);
    QCOMPARE(rows.value(0).value(1).toInt(), minIdAfter);
    QCOMPARE(rows.value(0).value(2).toInt(), maxId);
    // Writing goes on afterwards with the next number.
    QVERIFY(TeachboxDatabase::logMessage(QStringLiteral("after")));
    QCOMPARE(Fixture::rows(logPath(), QStringLiteral("select max(logID) from teachboxLog")).value(0).value(0).toInt(),
             maxId + 1);
}

void TestLogStore::writeDuringTrimmingIsDropped()
{
    fillLog(6000);
    TeachboxDatabase::setTrimThreshold(0);
    int result = -1;
    bool activeMeanwhile = false;
    QTimer::singleShot(0, this, [&] {
        activeMeanwhile = TeachboxDatabase::logCleaningActive();
        result = TeachboxDatabase::logWarning(QStringLiteral("during trimming")) ? 1 : 0;
    });
    TeachboxDatabase::getInstance()->CleanLogAndComPressDbSize();
    QVERIFY(activeMeanwhile);
    QCOMPARE(result, 0);
    QCOMPARE(Fixture::rows(logPath(), QStringLiteral("select count(*) from teachboxLog where logText='during trimming'"))
                 .value(0).value(0).toInt(),
             0);
    QCOMPARE(logCount(), 5001);
}

void TestLogStore::readLogs_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("logType");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("3 days, all types") << 3 << 10 << QStringList{"now-warn", "1d-error", "2d-op"};
    QTest::newRow("7 days, warnings") << 7 << 2 << QStringList{"now-warn", "5d-warn"};
    QTest::newRow("1 day, messages") << 1 << 0 << QStringList{};
    QTest::newRow("30 days, errors") << 30 << 3 << QStringList{"1d-error", "20d-error"};
}

void TestLogStore::readLogs()
{
    QFETCH(int, days);
    QFETCH(int, logType);
    QFETCH(QStringList, texts);
    const qint64 day = 86400;
    QVERIFY(Fixture::run(logPath(), {rowAt("2d-op", 1, 2 * day - 60), rowAt("now-warn", 2, 5), rowAt("1d-error", 3, day),
                                     rowAt("5d-warn", 2, 5 * day), rowAt("20d-error", 3, 20 * day),
                                     rowAt("future", 2, -3600), rowAt("future-msg", 0, -60)}));
    QSqlQuery query = LogsRead::getInstance()->readLogs(days, logType);
    // Every row was fetched before the connection closed.
    QStringList got;
    if (query.at() >= 0 && query.seek(0)) {
        do {
            got << query.value(1).toString();
            QCOMPARE(query.record().fieldName(0), QStringLiteral("logID"));
        } while (query.next());
    }
    QCOMPARE(got, texts);
    QSqlQuery kept = LogsRead::getInstance()->query();
    QCOMPARE(kept.last(), !texts.isEmpty());
}

void TestLogStore::readLogsCapsAt1000()
{
    fillLog(1200);
    QSqlQuery query = LogsRead::getInstance()->readLogs(1, 10);
    QCOMPARE(query.at(), 999);
}

void TestLogStore::rowFromAnotherThreadIsWrittenByGuiThread()
{
    TestSupport::MessageCapture capture;
    LinkThread thread;
    thread.start();
    QVERIFY(thread.wait(30000));
    QTRY_COMPARE_WITH_TIMEOUT(logCount(), 1, 30000);
    const auto rows = Fixture::rows(logPath(), QStringLiteral("select logText, logType from teachboxLog"));
    QCOMPARE(rows.first().at(0).toString(), QStringLiteral("接收超时"));
    QCOMPARE(rows.first().at(1).toInt(), 3);
    for (const QString &line : capture.lines())
        QVERIFY2(!line.contains(QLatin1String("thread")), qPrintable(line));
}

void TestLogStore::clearedLogStartsEmpty()
{
    fillLog(20);
    TeachboxDatabase *db = TeachboxDatabase::getInstance();
    db->removeTeachboxDb();
    QVERIFY(!QFileInfo::exists(logPath()));
    db->setUp(); // the restart
    QCOMPARE(logCount(), 0);
    QVERIFY(TeachboxDatabase::logMessage(QStringLiteral("first")));
    QCOMPARE(Fixture::rows(logPath(), QStringLiteral("select logID from teachboxLog")).value(0).value(0).toInt(), 1);
}

void TestLogStore::shippedServoErrorTexts()
{
    QVERIFY(TeachboxDatabase::getInstance()->servoErrorTables().contains(QStringLiteral("StandardServo")));
    QSqlQuery query = LogsRead::getInstance()->readServoError(QStringLiteral("StandardServo"), QStringLiteral("0004"));
    QVERIFY(query.seek(0));
    QCOMPARE(query.value(0).toString(), QStringLiteral("编码器通信异常"));
}

void TestLogStore::servoErrorLookup_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("context");
    QTest::newRow("found") << "DriveA" << "1A2B" << "过流";
    QTest::newRow("several rows: first holds the first") << "DriveA" << "0011" << "第一";
    QTest::newRow("table with blank and quote") << "Drive \"B\"" << "E1" << "欠压";
    QTest::newRow("unknown code") << "DriveA" << "FFFF" << "";
    QTest::newRow("code with apostrophe") << "DriveA" << "1A2B' or '1'='1" << "";
    QTest::newRow("unknown table") << "NoSuchDrive" << "1A2B" << "";
    QTest::newRow("injected table name") << "DriveA where 1=1; drop table DriveA; --" << "1A2B" << "";
}

void TestLogStore::servoErrorLookup()
{
    QFETCH(QString, table);
    QFETCH(QString, code);
    QFETCH(QString, context);
    const QString path = TeachboxDatabase::servoErrorDbPath();
    QVERIFY(Fixture::run(path, {{"drop table if exists DriveA", {}},
                                {"drop table if exists \"Drive \"\"B\"\"\"", {}},
                                {"create table DriveA (code TEXT, context TEXT)", {}},
                                {"create table \"Drive \"\"B\"\"\" (code TEXT, context TEXT)", {}},
                                {"insert into DriveA values ('1A2B', '过流')", {}},
                                {"insert into DriveA values ('0011', '第一')", {}},
                                {"insert into DriveA values ('0011', '第二')", {}},
                                {"insert into \"Drive \"\"B\"\"\" values ('E1', '欠压')", {}}}));
    QSqlQuery query = LogsRead::getInstance()->readServoError(table, code);
    QString got;
    if (query.seek(0))
        got = query.value(0).toString();
    QCOMPARE(got, context);
    QVERIFY(TeachboxDatabase::getInstance()->servoErrorTables().contains(QStringLiteral("DriveA")));

    TeachboxDatabase::getInstance()->removeServoErrorDb();
    QVERIFY(!LogsRead::getInstance()->readServoError(QStringLiteral("DriveA"), QStringLiteral("1A2B")).seek(0));
}

void TestLogStore::pinyinLookup()
{
    const QString path = TeachboxDatabase::pinyinDbPath();
    QVERIFY(Fixture::run(path, {{"create table if not exists pinyin (pinyin TEXT, word TEXT)", {}},
                                {"insert into pinyin values ('ni', '你 呢 泥')", {}}}));
    QCOMPARE(TeachboxDatabase::pinyinCandidates(QStringLiteral("ni")), QStringLiteral("你 呢 泥"));
    QCOMPARE(TeachboxDatabase::pinyinCandidates(QStringLiteral("zz")), QString());
    QCOMPARE(TeachboxDatabase::pinyinCandidates(QStringLiteral("x' or '1'='1")), QString());
    TeachboxDatabase::getInstance()->removePinyinDb();
    QCOMPARE(TeachboxDatabase::pinyinCandidates(QStringLiteral("ni")), QString());
}

QTEST_GUILESS_MAIN(TestLogStore)
#include "tst_logstore.moc"
