// Application configuration: the one-time legacy import, the translator and
// the pendant's own address in the network configuration file.
#include "app.h"
#include "devicepaths.h"
#include "helpers.h"
#include "teachboxdatabase.h"
#include "testsupport.h"

#include <QTranslator>
#include <QtTest>

namespace {
QByteArray legacyFile(const QByteArrayList &lines)
{
    return lines.join('\n') + '\n';
}

const QByteArrayList kTenKeys = {
    "ConnectIp=10.0.0.7", "ControllerNumber=C-42", "CurDate=2024-05-06", "ControllerModifyBoot=1",
    "ManagerPassword=111111", "TechnicianPassword=222222", "Simulation=yes", "isLanguageEnglish=false",
    "isQZWidnows=true", "uiLanguage=0"};

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void resetMembers()
{
    App::ConnectIp = App::defaultConnectIp();
    App::ControllerNumber = QStringLiteral("unknow");
    App::CurDate = QStringLiteral("1970-01-01");
    App::ControllerModifyBoot = 2;
    App::ManagerPassword = App::defaultPassword();
    App::TechnicianPassword = App::defaultPassword();
    App::Simulation = false;
    App::isLanguageEnglish = true;
    App::isQZWidnows = false;
    App::uiLanguage = 0;
}
} // namespace

class TestAppConfig : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestSupport::resetScratchRoot();
        TeachboxDatabase::getInstance()->setUp(); // fresh settings file
        resetMembers();
        restoreDefaultDeviceHooks();
        deviceHooks().flush = [] {};
    }
    void legacyNeedsBoth();
    void legacyImport_data();
    void legacyImport();
    void emptyLegacyRestoresBackup();
    void migrationReachesSettingsRow();
    void removeLegacyWritesResult();
    void translatorOnlyForOtherLanguages_data();
    void translatorOnlyForOtherLanguages();
    void readAddress_data();
    void readAddress();
    void writeAddressKeepsOtherLines();
    void writeRefusals_data();
    void writeRefusals();
};

void TestAppConfig::legacyNeedsBoth()
{
    writeFile(App::legacyConfigPath(), legacyFile(QByteArrayList{"[AppConfig]"} + kTenKeys));
    QVERIFY(!App::legacyConfigExists());
    writeFile(App::legacyBackupPath(), "x");
    QVERIFY(App::legacyConfigExists());
    QCOMPARE(App::legacyConfigPath(), DevicePaths::appPath(QStringLiteral("Velmo_Config.ini")));
}

void TestAppConfig::legacyImport_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<bool>("simulation");
    QTest::addColumn<QString>("managerPassword");
    QTest::addColumn<QString>("connectIp");
    QTest::addColumn<bool>("fileKept");

    QByteArrayList nine = kTenKeys.mid(0, 9); // header + nine keys: ten lines
    QTest::newRow("ten lines, yes") << (QByteArrayList{"[AppConfig]"} + nine) << true << "111111" << "10.0.0.7" << true;

    QByteArrayList eleven = QByteArrayList{"[AppConfig]"} + kTenKeys;
    QTest::newRow("eleven lines, read key by key, deleted") << eleven << true << "111111" << "10.0.0.7" << false;

    QByteArrayList no = eleven;
    no[7] = "Simulation=no";
    QTest::newRow("no") << no << false << "111111" << "10.0.0.7" << false;
    QByteArrayList zero = eleven;
    zero[7] = "Simulation=0";
    QTest::newRow("zero") << zero << false << "111111" << "10.0.0.7" << false;
    QByteArrayList one = QByteArrayList{"[AppConfig]"} + nine;
    one[7] = "Simulation=1";
    QTest::newRow("one, ten lines") << one << true << "111111" << "10.0.0.7" << true;

    QByteArrayList damaged = eleven;
    damaged[5] = "ManagerPassword=";
    QTest::newRow("key without value keeps the password") << damaged << true << App::defaultPassword()
                                                          << "10.0.0.7" << true;

    QByteArrayList short3 = {"[AppConfig]", "ConnectIp=10.1.1.1", "Simulation=yes"};
    QTest::newRow("few keys leave the rest") << short3 << true << App::defaultPassword() << "10.1.1.1" << true;
}

void TestAppConfig::legacyImport()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(bool, simulation);
    QFETCH(QString, managerPassword);
    QFETCH(QString, connectIp);
    QFETCH(bool, fileKept);
    writeFile(App::legacyConfigPath(), legacyFile(lines));
    writeFile(App::legacyBackupPath(), legacyFile(lines));
    QVERIFY(App::legacyConfigExists());

    TestSupport::MessageCapture capture;
    const int logsBefore = TestSupport::logRows().size();
    App::readLegacyConfig();
    QCOMPARE(App::Simulation, simulation);
    QCOMPARE(App::ManagerPassword, managerPassword);
    QCOMPARE(App::ConnectIp, connectIp);
    QCOMPARE(QFile::exists(App::legacyConfigPath()), fileKept);

    App::removeLegacyConfig();
    QVERIFY(!QFile::exists(App::legacyConfigPath()));
    QVERIFY(!QFile::exists(App::legacyBackupPath()));
    // The imported passwords reach neither a debug line nor the log.
    const QString written = capture.lines().join(QLatin1Char('\n')) + QLatin1Char('\n')
        + TestSupport::logRows().mid(logsBefore).join(QLatin1Char('\n'));
    QVERIFY(!written.contains(QStringLiteral("111111")));
    QVERIFY(!written.contains(QStringLiteral("222222")));
}

void TestAppConfig::emptyLegacyRestoresBackup()
{
    writeFile(App::legacyConfigPath(), QByteArray());
    writeFile(App::legacyBackupPath(), legacyFile(QByteArrayList{"[AppConfig]"} + kTenKeys));
    App::readLegacyConfig();
    // The backup's values are imported, not dropped with the files.
    QCOMPARE(App::ConnectIp, QStringLiteral("10.0.0.7"));
    QCOMPARE(App::TechnicianPassword, QStringLiteral("222222"));
    QVERIFY(App::isQZWidnows);
}

void TestAppConfig::migrationReachesSettingsRow()
{
    // The start-up's order: import, store the row, remove both files.
    QByteArrayList lines = QByteArrayList{"[AppConfig]"} + kTenKeys;
    lines[10] = "uiLanguage=2";
    writeFile(App::legacyConfigPath(), legacyFile(lines));
    writeFile(App::legacyBackupPath(), legacyFile(lines));
    QVERIFY(App::legacyConfigExists());
    App::readLegacyConfig();
    TeachboxDatabase::getInstance()->saveAppConfig();
    App::removeLegacyConfig();
    QVERIFY(!App::legacyConfigExists());
    QVERIFY(!QFile::exists(App::legacyBackupPath()));

    resetMembers();
    QVERIFY(!App::legacyConfigExists());
    TeachboxDatabase::getInstance()->loadAppConfig();
    QCOMPARE(App::ConnectIp, QStringLiteral("10.0.0.7"));
    QCOMPARE(App::ControllerNumber, QStringLiteral("C-42"));
    QCOMPARE(App::ControllerModifyBoot, 1);
    QCOMPARE(App::ManagerPassword, QStringLiteral("111111"));
    QCOMPARE(App::TechnicianPassword, QStringLiteral("222222"));
    QVERIFY(App::Simulation);
    QVERIFY(App::isQZWidnows);
    QCOMPARE(App::uiLanguage, 2);
    QVERIFY(App::isLanguageEnglish); // Korean sets it on load
}

void TestAppConfig::removeLegacyWritesResult()
{
    writeFile(App::legacyConfigPath(), "x");
    TestSupport::MessageCapture capture;
    App::removeLegacyConfig();
    QCOMPARE(capture.lines(), QStringList{QStringLiteral("components/ConfigFile/src/app 1097 true false")});
}

void TestAppConfig::translatorOnlyForOtherLanguages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("installed");
    QTest::newRow("Chinese") << 0 << false;
    QTest::newRow("English") << 1 << true;
    QTest::newRow("Korean") << 2 << true;
}

void TestAppConfig::translatorOnlyForOtherLanguages()
{
    QFETCH(int, language);
    QFETCH(bool, installed);
    App::uiLanguage = language;
    writeFile(DevicePaths::appPath(QStringLiteral("tp_en_US.qm")), "not a translation");
    TestSupport::MessageCapture capture;
    App::loadTranslator();
    QVERIFY(App::m_translator);
    QCOMPARE(capture.lines().contains(QStringLiteral("load App::m_translator")), installed);
    QCOMPARE(capture.lines().contains(QStringLiteral("strLanguageFile = ")
                                      + DevicePaths::appPath(QStringLiteral("tp_en_US.qm"))),
             language == 1);
    QCoreApplication::removeTranslator(App::m_translator);
}

void TestAppConfig::readAddress_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("gateway");
    QTest::newRow("plain lines") << QByteArray("auto eth0\niface eth0 inet static\naddress 192.168.1.20\ngateway 192.168.1.1\n")
                                 << "192.168.1.20" << "192.168.1.1";
    QTest::newRow("indented lines ignored") << QByteArray("    address 10.0.0.9\naddress 192.168.1.20\n\tgateway 10.0.0.1\n")
                                            << "192.168.1.20" << "未知";
    QTest::newRow("tab separator ignored") << QByteArray("address\t10.0.0.9\n") << "未知" << "未知";
    QTest::newRow("later line wins") << QByteArray("address 1.1.1.1\naddress 2.2.2.2\n") << "2.2.2.2" << "未知";
}

void TestAppConfig::readAddress()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, ip);
    QFETCH(QString, gateway);
    App::TeachBoxIp = QStringLiteral("未知");
    App::TeachBoxGateway = QStringLiteral("未知");
    QVERIFY(!App::readPendantAddress()); // no file yet
    writeFile(DevicePaths::resolve(QStringLiteral("/etc/network/interfaces")), content);
    QVERIFY(App::readPendantAddress());
    QCOMPARE(App::TeachBoxIp, ip);
    QCOMPARE(App::TeachBoxGateway, gateway);
}

void TestAppConfig::writeAddressKeepsOtherLines()
{
    const QString path = DevicePaths::resolve(QStringLiteral("/etc/network/interfaces"));
    writeFile(path, "auto eth0\niface eth0 inet static\naddress 192.168.1.20\n    netmask 255.255.255.0\ngateway 192.168.1.1\n");
    int flushes = 0;
    deviceHooks().flush = [&] { ++flushes; };
    App::TeachBoxIp = QStringLiteral("192.168.1.77");
    QVERIFY(App::writePendantAddress());
    App::TeachBoxGateway = QStringLiteral("192.168.1.254");
    QVERIFY(App::writePendantGateway());
    QCOMPARE(readFile(path), QByteArray("auto eth0\niface eth0 inet static\naddress 192.168.1.77\n    netmask 255.255.255.0\ngateway 192.168.1.254\n"));
    QCOMPARE(flushes, 2);
    QVERIFY(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files) == QStringList{QStringLiteral("interfaces")});
}

void TestAppConfig::writeRefusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("ip");
    const QByteArray normal("address 192.168.1.20\n");
    QTest::newRow("not an address") << normal << "192.168.1.256";
    QTest::newRow("three parts") << normal << "10.0.0";
    QTest::newRow("injected line") << normal << "10.0.0.1\nup reboot";
    QTest::newRow("empty") << normal << "";
    QTest::newRow("only indented line") << QByteArray("  address 192.168.1.20\n") << "10.0.0.1";
    QTest::newRow("missing file") << QByteArray() << "10.0.0.1";
}

void TestAppConfig::writeRefusals()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, ip);
    const QString path = DevicePaths::resolve(QStringLiteral("/etc/network/interfaces"));
    if (!content.isEmpty())
        writeFile(path, content);
    App::TeachBoxIp = ip;
    QVERIFY(!App::writePendantAddress());
    QCOMPARE(readFile(path), content);
}

QTEST_MAIN(TestAppConfig)
#include "tst_appconfig.moc"
