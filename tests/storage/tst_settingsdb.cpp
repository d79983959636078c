// The settings row: creation, upgrade of older tables, load and save, and a
// save interrupted by killing the process.
#include "app.h"
#include "devicepaths.h"
#include "fixturedb.h"
#include "teachboxdatabase.h"
#include "testsupport.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Values of a stored row that differ from every default.
QVariantList fixtureRow(int id)
{
    return {id, id == 1 ? QStringLiteral("10.1.2.3") : QStringLiteral("10.9.9.9"), QStringLiteral("ctl'1"),
            QStringLiteral("2020-02-02"), 1, QStringLiteral("111111"), QStringLiteral("222222"), 1, 1, 0, 2, 1, 1,
            QStringLiteral("proj"), 1, 1, 0, 5, 1, QStringLiteral("21.1.0"), QStringLiteral("#000000,#111111")};
}

// A config.db whose AppConfig has the first `columns` columns of today's
// table (22: one unknown column more) and `rows` rows.
void writeConfigFixture(int columns, int rows)
{
    const QStringList names = TeachboxDatabase::appConfigColumns();
    QStringList defs;
    for (int i = 0; i < columns; ++i) {
        if (i >= names.size())
            defs << QStringLiteral("'extra%1' TEXT").arg(i);
        else if (i == 0)
            defs << QStringLiteral("'id' INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL default('1')");
        else
            defs << QStringLiteral("'%1' %2").arg(names.at(i),
                                                  TeachboxDatabase::defaultAppConfigRow().at(i).type() == QVariant::Int
                                                      ? QStringLiteral("INTEGER")
                                                      : QStringLiteral("TEXT"));
    }
    QList<QPair<QString, QVariantList>> statements;
    statements.append({QStringLiteral("CREATE TABLE 'AppConfig' (%1)").arg(defs.join(QLatin1Char(','))), {}});
    // A table of an older version that the set-up removes.
    statements.append({QStringLiteral("CREATE TABLE servoerror (code TEXT, context TEXT)"), {}});
    for (int r = 1; r <= rows; ++r) {
        QVariantList values = fixtureRow(r);
        while (values.size() < columns)
            values << QStringLiteral("x");
        values = values.mid(0, columns);
        QStringList marks;
        for (int i = 0; i < columns; ++i)
            marks << QStringLiteral("?");
        statements.append({QStringLiteral("INSERT INTO AppConfig VALUES (%1)").arg(marks.join(QLatin1Char(','))), values});
    }
    QVERIFY(Fixture::run(TeachboxDatabase::configDbPath(), statements));
}

// Puts every persistent member to a value unlike the stored ones.
void scrambleApp()
{
    App::ConnectIp = QStringLiteral("0.0.0.0");
    App::ControllerNumber = QStringLiteral("?");
    App::CurDate = QStringLiteral("?");
    App::ControllerModifyBoot = -1;
    App::ManagerPassword = QStringLiteral("?");
    App::TechnicianPassword = QStringLiteral("?");
    App::Simulation = true;
    App::isLanguageEnglish = false;
    App::isQZWidnows = true;
    App::uiLanguage = -1;
    App::boxEnable = true;
    App::specialProcess = -1;
    App::xmlName = QStringLiteral("?");
    App::wheelDisabled = true;
    App::isDeg = true;
    App::touchChangeMode = false;
    App::timeChangeOperator = -1;
    App::jointOroentation = true;
    App::rtlVersion = QStringLiteral("?");
    App::_pThemeColor = QStringList();
}

const char kSaveLoopArg[] = "--save-loop";

// Child process: saves consistent generations of the settings without end.
int saveLoop()
{
    TeachboxDatabase *db = TeachboxDatabase::getInstance();
    for (int k = 1;; ++k) {
        App::ControllerNumber = QString::number(k);
        App::ConnectIp = QStringLiteral("10.0.%1.%2").arg(k / 256 % 256).arg(k % 256);
        App::ManagerPassword = QStringLiteral("%1").arg(k % 1000000, 6, 10, QLatin1Char('0'));
        App::xmlName = QStringLiteral("job%1").arg(k).repeated(50);
        if (!db->saveAppConfig())
            return 2;
        if (k == 1) {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
        }
    }
}

} // namespace

class TestSettingsDb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void freshDatabaseHoldsDefaultRow();
    void upgrade_data();
    void upgrade();
    void saveThenLoadReturnsEveryMember();
    void saveUiLanguageAndEnglishFlag();
    void dropRecreatesDefaults();
    void killedDuringSave();
};

void TestSettingsDb::initTestCase()
{
    TestSupport::resetScratchRoot();
    TeachboxDatabase::getInstance();
}

void TestSettingsDb::freshDatabaseHoldsDefaultRow()
{
    TeachboxDatabase *db = TeachboxDatabase::getInstance();
    db->removeConfigDb();
    db->setUp();
    const QString path = TeachboxDatabase::configDbPath();
    QCOMPARE(Fixture::columns(path, QStringLiteral("AppConfig")), TeachboxDatabase::appConfigColumns());
    const auto rows = Fixture::rows(path, QStringLiteral("select * from AppConfig"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(0).toInt(), 1);
    QCOMPARE(rows.first().value(5).toString(), App::defaultPassword());

    scrambleApp();
    QCOMPARE(db->loadAppConfig(), 1);
    QCOMPARE(App::touchChangeMode, true);
    QCOMPARE(App::ControllerModifyBoot, 2);
    QCOMPARE(App::rtlVersion, QStringLiteral("20.10.0"));
    QCOMPARE(App::_pThemeColor, App::defaultThemeColors());
    QCOMPARE(App::ConnectIp, App::defaultConnectIp());
    QCOMPARE(App::ManagerPassword, App::defaultPassword());
    QCOMPARE(App::TechnicianPassword, App::defaultPassword());
    QCOMPARE(App::ControllerNumber, QStringLiteral("unknow"));
}

void TestSettingsDb::upgrade_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columnsAfter");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("connectIp");
    QTest::addColumn<QString>("rtlVersion");
    QTest::addColumn<int>("uiLanguage");
    QTest::addColumn<bool>("english");

    const QString ip = QStringLiteral("10.1.2.3");
    const QString def = App::defaultConnectIp();
    const QString rtl = QStringLiteral("20.10.0");
    const QString stored = QStringLiteral("21.1.0");
    QTest::newRow("9 columns, 1 row: left alone, missing columns load defaults")
        << 9 << 1 << 9 << 1 << true << ip << rtl << 0 << true;
    QTest::newRow("9 columns, 0 rows") << 9 << 0 << 9 << 0 << false << QString() << QString() << 0 << false;
    QTest::newRow("10 columns, 0 rows") << 10 << 0 << 21 << 1 << true << def << rtl << 0 << false;
    QTest::newRow("10 columns, 1 row") << 10 << 1 << 21 << 1 << true << ip << rtl << 0 << true;
    QTest::newRow("10 columns, 2 rows") << 10 << 2 << 21 << 2 << true << ip << rtl << 0 << true;
    QTest::newRow("19 columns, 0 rows") << 19 << 0 << 21 << 1 << true << def << rtl << 0 << false;
    QTest::newRow("19 columns, 1 row") << 19 << 1 << 21 << 1 << true << ip << rtl << 2 << true;
    QTest::newRow("19 columns, 2 rows") << 19 << 2 << 21 << 2 << true << ip << rtl << 2 << true;
    QTest::newRow("21 columns, 0 rows") << 21 << 0 << 21 << 1 << true << def << rtl << 0 << false;
    QTest::newRow("21 columns, 1 row") << 21 << 1 << 21 << 1 << true << ip << stored << 2 << true;
    QTest::newRow("21 columns, 2 rows: row 1 is read") << 21 << 2 << 21 << 2 << true << ip << stored << 2 << true;
    QTest::newRow("22 columns, 1 row") << 22 << 1 << 22 << 1 << true << ip << stored << 2 << true;
    QTest::newRow("22 columns, 0 rows") << 22 << 0 << 22 << 0 << false << QString() << QString() << 0 << false;
}

void TestSettingsDb::upgrade()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, columnsAfter);
    QFETCH(int, rowsAfter);
    QFETCH(bool, loaded);
    QFETCH(QString, connectIp);
    QFETCH(QString, rtlVersion);
    QFETCH(int, uiLanguage);
    QFETCH(bool, english);

    TeachboxDatabase *db = TeachboxDatabase::getInstance();
    db->removeConfigDb();
    writeConfigFixture(columns, rows);
    db->setUp();

    const QString path = TeachboxDatabase::configDbPath();
    const QStringList after = Fixture::columns(path, QStringLiteral("AppConfig"));
    QCOMPARE(after.size(), columnsAfter);
    if (columnsAfter == 21)
        QCOMPARE(after, TeachboxDatabase::appConfigColumns());
    QCOMPARE(Fixture::rows(path, QStringLiteral("select id from AppConfig")).size(), rowsAfter);
    // The old servo-error table is gone.
    QVERIFY(Fixture::rows(path, QStringLiteral("select name from sqlite_master where name='servoerror'")).isEmpty());

    // A single old row gets the defaults of the added columns, texts as text.
    if (rows == 1 && columns >= 10 && columns < 21) {
        const auto row = Fixture::rows(path, QStringLiteral("select typeof(xmlName), touchChangeMode, rtlVersion, "
                                                            "_pThemeColor from AppConfig where id=1"));
        QCOMPARE(row.size(), 1);
        if (columns <= 13)
            QCOMPARE(row.first().at(0).toString(), QStringLiteral("text"));
        QCOMPARE(row.first().at(1).toInt(), columns <= 16 ? 1 : 0);
        QCOMPARE(row.first().at(2).toString(), QStringLiteral("20.10.0"));
        QCOMPARE(row.first().at(3).toString().split(QLatin1Char(',')).size(), 21);
    }

    scrambleApp();
    QCOMPARE(db->loadAppConfig(), loaded ? 1 : 0);
    if (!loaded)
        return;
    QCOMPARE(App::ConnectIp, connectIp);
    QCOMPARE(App::rtlVersion, rtlVersion);
    QCOMPARE(App::uiLanguage, uiLanguage);
    QCOMPARE(App::isLanguageEnglish, english);
    QCOMPARE(App::_pThemeColor.size(), 21);
    for (const QString &colour : qAsConst(App::_pThemeColor))
        QVERIFY(!colour.isEmpty());
    QVERIFY(!App::xmlName.isEmpty());
    QVERIFY(!App::ManagerPassword.isEmpty());
    QVERIFY(!App::TechnicianPassword.isEmpty());
    if (columns == 21 && rows >= 1) {
        // A short stored theme list keeps its entries and is completed.
        QCOMPARE(App::_pThemeColor.mid(0, 2), (QStringList{"#000000", "#111111"}));
        QCOMPARE(App::_pThemeColor.mid(2), App::defaultThemeColors().mid(2));
    }
}

void TestSettingsDb::saveThenLoadReturnsEveryMember()
{
    TeachboxDatabase *db = TeachboxDatabase::getInstance();
    db->removeConfigDb();
    db->setUp();

    App::ConnectIp = QStringLiteral("192.168.7.7");
    App::ControllerNumber = QStringLiteral("it's-ctl");
    App::CurDate = QStringLiteral("1999-09-09");
    App::ControllerModifyBoot = 1;
    App::ManagerPassword = QStringLiteral("654321");
    App::TechnicianPassword = QStringLiteral("135790");
    App::Simulation = true;
    App::isLanguageEnglish = true;
    App::isQZWidnows = true;
    App::uiLanguage = 1;
    App::boxEnable = true;
    App::specialProcess = 2;
    App::xmlName = QStringLiteral("O'Brien.xml");
    App::wheelDisabled = true;
    App::isDeg = true;
    App::touchChangeMode = false;
    App::timeChangeOperator = 15;
    App::jointOroentation = true;
    App::rtlVersion = QStringLiteral("22.3.1");
    QStringList colours = App::defaultThemeColors();
    colours[4] = QStringLiteral("#123456");
    App::_pThemeColor = colours;

    TestSupport::MessageCapture capture;
    QCOMPARE(db->saveAppConfig(), 1);
    scrambleApp();
    QCOMPARE(db->loadAppConfig(), 1);
    for (const QString &line : capture.lines()) {
        QVERIFY2(!line.contains(QLatin1String("654321")) && !line.contains(QLatin1String("135790")),
                 qPrintable(line));
    }

    QCOMPARE(App::ConnectIp, QStringLiteral("192.168.7.7"));
    QCOMPARE(App::ControllerNumber, QStringLiteral("it's-ctl"));
    QCOMPARE(App::CurDate, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QCOMPARE(App::ControllerModifyBoot, 1);
    QCOMPARE(App::ManagerPassword, QStringLiteral("654321"));
    QCOMPARE(App::TechnicianPassword, QStringLiteral("135790"));
    QCOMPARE(App::Simulation, true);
    QCOMPARE(App::isLanguageEnglish, true);
    QCOMPARE(App::isQZWidnows, true);
    QCOMPARE(App::uiLanguage, 0); // written only by saveUiLanguage
    QCOMPARE(App::boxEnable, true);
    QCOMPARE(App::specialProcess, 2);
    QCOMPARE(App::xmlName, QStringLiteral("O'Brien.xml"));
    QCOMPARE(App::wheelDisabled, true);
    QCOMPARE(App::isDeg, true);
    QCOMPARE(App::touchChangeMode, false);
    QCOMPARE(App::timeChangeOperator, 15);
    QCOMPARE(App::jointOroentation, true);
    QCOMPARE(App::rtlVersion, QStringLiteral("22.3.1"));
    QCOMPARE(App::_pThemeColor, colours);

    // A row 1 that went missing is written again by the next save.
    QVERIFY(Fixture::exec(TeachboxDatabase::configDbPath(), QStringLiteral("delete from AppConfig")));
    QCOMPARE(db->saveAppConfig(), 1);
    scrambleApp();
    QCOMPARE(db->loadAppConfig(), 1);
    QCOMPARE(App::ControllerNumber, QStringLiteral("it's-ctl"));

    // A table the save cannot write reports the failure.
    db->dropAppConfig();
    QCOMPARE(db->saveAppConfig(), 0);
}

void TestSettingsDb::saveUiLanguageAndEnglishFlag()
{
    TeachboxDatabase *db = TeachboxDatabase::getInstance();
    db->removeConfigDb();
    db->setUp();
    QCOMPARE(db->saveUiLanguage(2), 1);
    scrambleApp();
    QCOMPARE(db->loadAppConfig(), 1);
    QCOMPARE(App::uiLanguage, 2);
    QCOMPARE(App::isLanguageEnglish, true);
}

void TestSettingsDb::dropRecreatesDefaults()
{
    TeachboxDatabase *db = TeachboxDatabase::getInstance();
    App::ConnectIp = QStringLiteral("10.10.10.10");
    QCOMPARE(db->saveAppConfig(), 1);
    db->dropAppConfig();
    db->setUp();
    scrambleApp();
    QCOMPARE(db->loadAppConfig(), 1);
    QCOMPARE(App::ConnectIp, App::defaultConnectIp());
}

void TestSettingsDb::killedDuringSave()
{
    TeachboxDatabase *db = TeachboxDatabase::getInstance();
    db->removeConfigDb();
    db->setUp();
    const QString path = TeachboxDatabase::configDbPath();
    for (int run = 0; run < 30; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kSaveLoopArg)});
        QVERIFY(child.waitForStarted(30000));
        QVERIFY2(child.waitForReadyRead(60000), "child never saved");
        QTest::qSleep(QRandomGenerator::global()->bounded(1, 40));
        child.kill();
        QVERIFY(child.waitForFinished(30000));

        const auto check = Fixture::rows(path, QStringLiteral("PRAGMA integrity_check"));
        QCOMPARE(check.value(0).value(0).toString(), QStringLiteral("ok"));
        scrambleApp();
        QCOMPARE(db->loadAppConfig(), 1);
        // One whole generation: every value belongs to the same save.
        const int k = App::ControllerNumber.toInt();
        QVERIFY2(k >= 1, qPrintable(App::ControllerNumber));
        QCOMPARE(App::ConnectIp, QStringLiteral("10.0.%1.%2").arg(k / 256 % 256).arg(k % 256));
        QCOMPARE(App::ManagerPassword, QStringLiteral("%1").arg(k % 1000000, 6, 10, QLatin1Char('0')));
        QCOMPARE(App::xmlName, QStringLiteral("job%1").arg(k).repeated(50));
    }
}

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], kSaveLoopArg) == 0) {
            QCoreApplication app(argc, argv);
            return saveLoop();
        }
    }
    QCoreApplication app(argc, argv);
    TestSettingsDb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsdb.moc"
