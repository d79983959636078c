// The settings' export openers against the controller simulator: the shared
// prompt's confirmation of the controller-log export starts the export of
// the last 500 controller logs into a folder of its own, and the logs arrive
// whole. Also the pendant's reset-point key, which the hub serves from
// start-up on.
#include "app.h"
#include "linksettle.h"
#include "controllersimulator.h"
#include "currentrobot.h"
#include "devicepaths.h"
#include "filetransfer.h"
#include "logwidget.h"
#include "userstackedwidget.h"
#include "promptwidget.h"
#include "robot.h"
#include "setingwidget.h"
#include "simfiles.h"
#include "teachboxdatabase.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestSettingsExports : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete window; }
    void confirmedLogExportFetchesTheLogs();
    void logPageExportButtonExportsTheLogs();
    void userPageNamesItselfEachTimeItShows();
    void resetPointKeyAsksForTheSafePoint();

private:
    ControllerSimulator sim;
    TestSupport::StandInMainWindow *window = nullptr;
};

void TestSettingsExports::initTestCase()
{
    TestSupport::resetScratchRoot();
    TeachboxDatabase::getInstance();
    window = new TestSupport::StandInMainWindow;
    QVERIFY(sim.listen(0, 0));
    setCurrentRobot(0, 1);
    QVERIFY(TestSupport::connectRobotToSimulator(&sim));
    Robot *robot = Robot::getInstance();
    robot->connected = true;
    TcpUpDownFile::setPauseFactor(0.01);
    TcpUpDownFile::setTimeouts(3000, 3000);
}

void TestSettingsExports::confirmedLogExportFetchesTheLogs()
{
    SetingWidget::getInstance();
    QSignalSpy ended(TcpUpDownFile::getInstance(), &TcpUpDownFile::transferEnded);
    emit PromptWidget::getInstance()->sureExportControlLog();
    QVERIFY(sim.waitFor(0x5542, 1, 10000));
    QCOMPARE(sim.requests(0x5542).first().json["num"].asInt(), 500);
    // The whole export may end while the test still waits for the list
    // request: count what the spy holds rather than waiting for a new one.
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 20000);
    QCOMPARE(ended.first().at(0).toInt(), int(TcpUpDownFile::ControllerLogs));
    QVERIFY(ended.first().at(1).toBool());
    const QStringList folders =
        QDir(DevicePaths::appDir()).entryList({QStringLiteral("controlLogs*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(folders.size(), 1);
    const QString folder = DevicePaths::appDir() + QLatin1Char('/') + folders.first();
    SimFileStore &store = simFileStore(sim);
    for (int i = 1; i <= 3; ++i) {
        QFile log(folder + QStringLiteral("/run%1.log").arg(i));
        QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
        QCOMPARE(log.readAll(), store.files.value(SimFileStore::logDir() + QStringLiteral("run%1.log").arg(i)));
    }
}

// The log page's "导出" is the way in: it opens the hub's export dialog,
// whose choice (30 logs) and "确定" fetch the controller's logs into a new
// folder, the pendant's own log database beside them.
void TestSettingsExports::logPageExportButtonExportsTheLogs()
{
    registerSettingsScreens();
    App::userLevel = 1;
    window->show();
    QPointer<LogWidget> logs = LogWidget::getInstance();
    QVERIFY(logs);
    auto *exportButton = logs->findChild<QPushButton *>(QStringLiteral("l_logoutButton"));
    QVERIFY(exportButton && exportButton->isVisible() && exportButton->isEnabled());
    const QStringList before =
        QDir(DevicePaths::appDir()).entryList({QStringLiteral("controlLogs*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    sim.clearRequests();
    QSignalSpy ended(TcpUpDownFile::getInstance(), &TcpUpDownFile::transferEnded);
    bool dialogSeen = false;
    // The dialog runs modally: it is answered from inside its own loop, as
    // the operator taps it.
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&dialogSeen, &answer] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("ExportControlLogDialog"))
            return;
        answer.stop();
        dialogSeen = true;
        QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("thirtylog")), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("pushButtonSure")), Qt::LeftButton);
    });
    answer.start();
    QTest::mouseClick(exportButton, Qt::LeftButton);
    answer.stop();
    QVERIFY(dialogSeen);
    QVERIFY(sim.waitFor(0x5542, 1, 10000));
    QCOMPARE(sim.requests(0x5542).first().json["num"].asInt(), 30);
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 20000);
    QVERIFY(ended.first().at(1).toBool());
    QStringList folders =
        QDir(DevicePaths::appDir()).entryList({QStringLiteral("controlLogs*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &old : before)
        folders.removeAll(old);
    QCOMPARE(folders.size(), 1);
    const QString folder = DevicePaths::appDir() + QLatin1Char('/') + folders.first();
    QVERIFY(QFile::exists(folder + QStringLiteral("/teachbox.db")));
    QCOMPARE(readAll(folder + QStringLiteral("/run1.log")),
             simFileStore(sim).files.value(SimFileStore::logDir() + QStringLiteral("run1.log")));
}

// The user page tells the title bar its name through the hub (the title
// key 0, 0, 0 reads "用户"), when it is built and each time it is shown again
// over another page.
void TestSettingsExports::userPageNamesItselfEachTimeItShows()
{
    registerSettingsScreens();
    QSignalSpy titles(SetingWidget::getInstance(), &SetingWidget::sw_WidgetTitle);
    QPointer<UserStackedWidget> user = UserStackedWidget::getInstance();
    QVERIFY(user);
    QCOMPARE(titles.count(), 1);
    user->hide();
    UserStackedWidget::getInstance();
    QCOMPARE(titles.count(), 2);
    for (const QList<QVariant> &title : titles)
        QCOMPARE(title, (QList<QVariant>{0, 0, 0}));
}

QTEST_MAIN(TestSettingsExports)

void TestSettingsExports::resetPointKeyAsksForTheSafePoint()
{
    registerSettingsScreens();
    Robot *robot = Robot::getInstance();
    // Refused while the reset program is being edited.
    App::isResetJob = true;
    sim.clearRequests();
    emit robot->robot_point_reset();
    App::isResetJob = false;
    // Then asked for, once per press, for the current robot.
    emit robot->robot_point_reset();
    QVERIFY(sim.waitFor(0x2F17, 1, 5000));
    QCOMPARE(sim.count(0x2F17), 1);
    QCOMPARE(sim.requests(0x2F17).value(0).json["robot"].asInt(), 1);
}

#include "tst_settingsexports.moc"
