// The main window drives the file transfer through its registration: after
// the start-up exchange of a connection the job folders are brought into
// step with the controller, and a lost controller link ends a transfer at
// once instead of leaving it to its time-out.
#include "app.h"
#include "linksettle.h"
#include "controllersimulator.h"
#include "devicepaths.h"
#include "filesscreens.h"
#include "filetransfer.h"
#include "mainwindow.h"
#include "messagepopup.h"
#include "robot.h"
#include "robotview.h"
#include "screenlinks.h"
#include "simfiles.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestTransferLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectionSynchronisesJobs();
    void linkLossEndsTheTransfer();
    void mismatchedConfigurationHoldsTheSynchronisation();

private:
    bool linkUp() const { return window->teachModeText() == QStringLiteral("示教模式") && !window->isStartupExchangeRunning(); }
    static QString localJob(int robot, const QString &name)
    {
        return robotJobFolderFor(robot) + QLatin1Char('/') + name;
    }
    static QString robotJobFolderFor(int robot)
    {
        return DevicePaths::appDir() + QStringLiteral("/%1/robotJob/R%2").arg(App::ControllerNumber).arg(robot);
    }

    ControllerSimulator sim;
    CMainInterface *window = nullptr;
    quint16 linkPort = 0, filePort = 0;
};

void TestTransferLink::initTestCase()
{
    TestSupport::resetScratchRoot();
    QVERIFY(sim.listen(0, 0));
    linkPort = sim.linkPort();
    filePort = sim.filePort();
    TestSupport::aimAtSimulator(&sim);
    registerFilesScreens();
    QVERIFY(ScreenLinks::fileTransfer() == TcpUpDownFile::getInstance());
    TcpUpDownFile::setPauseFactor(0.01);
    TcpUpDownFile::setTimeouts(20000, 20000);
    App::ControllerModifyBoot = 2;
    App::ControllerNumber = QStringLiteral("ABCDEFGH12345678");
    SimFileStore &store = simFileStore(sim);
    store.putJob(1, QStringLiteral("WELD1.JBR"), "NOP\nEND\n");
    store.putJob(2, QStringLiteral("PICK.JBR"), "NOP\nMOVJ VJ=20% PL=0 P1\nEND\n");
}

void TestTransferLink::cleanupTestCase()
{
    delete window;
}

void TestTransferLink::connectionSynchronisesJobs()
{
    // Nothing has allowed a synchronisation yet: the start-up exchange of
    // the first connection itself must.
    QVERIFY(!jobSyncAllowed);
    QSignalSpy ended(TcpUpDownFile::getInstance(), &TcpUpDownFile::transferEnded);
    window = new CMainInterface;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    MessagePopup::getInstance()->setParent(window);
    RobotView::startLink();
    QVERIFY2(TestSupport::waitUntil([this] { return linkUp(); }, 30000),
             qPrintable(window->teachModeText() + QStringLiteral(" running=")
                        + QString::number(window->isStartupExchangeRunning())));
    QVERIFY(sim.waitFor(0x5532, 1, 20000));
    QVERIFY(TestSupport::waitUntil([&] { return !ended.isEmpty(); }, 20000));
    QCOMPARE(ended.first().at(0).toInt(), int(TcpUpDownFile::SyncDownload));
    QVERIFY(ended.first().at(1).toBool());
    QCOMPARE(readFile(localJob(1, QStringLiteral("WELD1.JBR"))), QByteArray("NOP\nEND\n"));
    QCOMPARE(readFile(localJob(2, QStringLiteral("PICK.JBR"))),
             QByteArray("NOP\nMOVJ VJ=20% PL=0 P1\nEND\n"));
}

void TestTransferLink::linkLossEndsTheTransfer()
{
    TcpUpDownFile *t = TcpUpDownFile::getInstance();
    QVERIFY(TestSupport::waitUntil([t] { return !t->isBusy(); }, 20000));
    // A download the controller never answers: only the link loss can end
    // it before the 20 s time-out.
    simFileStore(sim).faults.silent = true;
    QSignalSpy ended(t, &TcpUpDownFile::transferEnded);
    const QString folder = DevicePaths::appPath(QStringLiteral("lossTest"));
    QVERIFY(t->setDownloadFiles(folder, 1, {QStringLiteral("robot.cfg")}, TcpUpDownFile::ConfigDownload));
    QVERIFY(t->startTransferOfKind(TcpUpDownFile::ConfigDownload));
    QCOMPARE(t->state(), TcpUpDownFile::DownloadRequested);
    QElapsedTimer clock;
    clock.start();
    // The controller link drops; the file connection stays up, so only the
    // main window's link loss can end the transfer.
    sim.disconnectClient(ControllerSimulator::Link);
    QVERIFY(ended.wait(15000));
    QVERIFY(clock.elapsed() < 19000);
    QCOMPARE(ended.first().at(1).toBool(), false);
    QCOMPARE(ended.first().at(2).toString(), QStringLiteral("与控制器连接断开"));
    QCOMPARE(t->state(), TcpUpDownFile::Idle);
    simFileStore(sim).faults.silent = false;
    QVERIFY(!QFile::exists(folder + QStringLiteral("/robot.cfg")));
}

// A controller that reports configuration files not fitting its program
// gets no job synchronisation after the reconnection (the files could not
// be trusted); a fitting one gets it again.
void TestTransferLink::mismatchedConfigurationHoldsTheSynchronisation()
{
    TcpUpDownFile *t = TcpUpDownFile::getInstance();
    QVERIFY(TestSupport::waitUntil([t] { return !t->isBusy(); }, 20000));
    QVERIFY(TestSupport::waitUntil([this] { return linkUp(); }, 30000));
    sim.state().configFileMismatch = true;
    const int listsBefore = sim.count(0x5532);
    const int versionsBefore = sim.count(0x3402);
    sim.disconnectClient(ControllerSimulator::Link);
    QVERIFY(TestSupport::waitUntil([this, versionsBefore] { return sim.count(0x3402) > versionsBefore; }, 30000));
    QVERIFY(TestSupport::waitUntil([this] { return linkUp(); }, 30000));
    QVERIFY(sim.waitFor(0x2F05, 1, 20000));
    QVERIFY(!jobSyncAllowed);
    QVERIFY(TestSupport::settle(Robot::getInstance(), &sim));
    QCOMPARE(sim.count(0x5532), listsBefore);

    sim.state().configFileMismatch = false;
    sim.disconnectClient(ControllerSimulator::Link);
    QVERIFY(sim.waitFor(0x5532, listsBefore + 1, 40000));
}

QTEST_MAIN(TestTransferLink)
#include "tst_transferlink.moc"
