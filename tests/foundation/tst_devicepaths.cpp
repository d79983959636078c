// Device paths stay under the device root; the current robot record.
#include "app.h"
#include "currentrobot.h"
#include "devicepaths.h"
#include "testsupport.h"

#include <QtTest>

class TestDevicePaths : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::resetScratchRoot(); }
    void resolve_data();
    void resolve();
    void appDirUnderScratchRoot();
    void currentRobotModes();
    void appDefaults();
};

void TestDevicePaths::resolve_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("relative");
    QTest::newRow("job folder") << "/robotJob/R1" << "/robotJob/R1";
    QTest::newRow("interfaces") << "/etc/network/interfaces" << "/etc/network/interfaces";
    QTest::newRow("dot dot cannot climb") << "/../../etc/passwd" << "/etc/passwd";
    QTest::newRow("inner dot dot") << "/mnt/udisk/../sdcard/./x" << "/mnt/sdcard/x";
    QTest::newRow("relative") << "change/LTQH.ttf" << "/change/LTQH.ttf";
    QTest::newRow("root") << "/" << "";
}

void TestDevicePaths::resolve()
{
    QFETCH(QString, device);
    QFETCH(QString, relative);
    const QString root = DevicePaths::root();
    QVERIFY(root != QLatin1String("/"));
    QCOMPARE(DevicePaths::resolve(device), root + relative);
}

void TestDevicePaths::appDirUnderScratchRoot()
{
    QCOMPARE(DevicePaths::appDir(), DevicePaths::root() + QStringLiteral("/app"));
    QCOMPARE(DevicePaths::appPath(QStringLiteral("config.db")), DevicePaths::root() + QStringLiteral("/app/config.db"));
    QVERIFY(DevicePaths::ensureDir(DevicePaths::resolve(QStringLiteral("/mnt/udisk"))));
    QVERIFY(QFileInfo(DevicePaths::root() + QStringLiteral("/mnt/udisk")).isDir());
}

void TestDevicePaths::currentRobotModes()
{
    setCurrentRobot(1, 3);
    QCOMPARE(currentRobot, 0);
    QCOMPARE(currentRobotNumber(), 3);
    setCurrentRobot(0, 2);
    QCOMPARE(currentRobotNumber(), 2);
    setCurrentRobot(2, 4);
    QCOMPARE(currentRobot, 2);
    currentRobot = 0;
    multiRobotNumber = 1;
    QCOMPARE(currentRobotNumber(), 1);
    currentRobot = 1;
}

void TestDevicePaths::appDefaults()
{
    QCOMPARE(App::_pThemeColor.size(), 21);
    QCOMPARE(App::lineEditStyleSheets.size(), 4);
    QVERIFY(App::backgroundTaskLocal);
    QCOMPARE(App::laserSensorVendor, 7);
    QCOMPARE(App::ControllerModifyBoot, 2);
}

QTEST_GUILESS_MAIN(TestDevicePaths)
#include "tst_devicepaths.moc"
