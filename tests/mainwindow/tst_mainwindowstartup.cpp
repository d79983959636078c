// The start-up exchange over the real controller link against the
// simulator: the controller reports "not finished" twice, then the main
// window runs the whole exchange; a link loss in the middle abandons it and
// the next connection runs it once more. The test's own link carries the
// main window's requests and hands the replies to the robot object's
// signals, so the frames the simulator records are the main window's alone.
#include "app.h"
#include "controllersimulator.h"
#include "mainwindow.h"
#include "mainwindowrequests.h"
#include "robot.h"
#include "tcpconnectmodule.h"
#include "testsupport.h"
#include "waitingwnd.h"

#include <QLabel>
#include <QtTest>

namespace {
constexpr int kFastPeriod = 30000;   // a connection check every 166 ms

bool waitUntil(const std::function<bool()> &done, int timeoutMs = 20000)
{
    return TestSupport::waitUntil(done, timeoutMs);
}
} // namespace

class TestMainWindowStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void exchangeAfterTwoUnfinishedReplies();
    void linkLossAbandonsTheExchange();
    void slowVersionReplyStillCompletes();

private:
    QList<quint16> exchangeCodes() const;

    ControllerSimulator *sim = nullptr;
    TcpConnectModule *link = nullptr;
    CMainInterface *window = nullptr;
};

QList<quint16> TestMainWindowStartup::exchangeCodes() const
{
    QList<quint16> codes;
    for (const ControllerSimulator::Request &r : sim->requests()) {
        if (r.channel == ControllerSimulator::Link && r.command != 0x7266)
            codes << r.command;
    }
    return codes;
}

void TestMainWindowStartup::initTestCase()
{
    TestSupport::resetScratchRoot();
    App::ControllerModifyBoot = 2;
    App::isDeg = true;
    sim = new ControllerSimulator;
    QVERIFY(sim->listen(0, 0));
    // The robot object's own link points at a closed port; this test's link
    // carries the main window's requests.
    qputenv("VELMO_CONTROLLER_IP", TestSupport::simAddress().toLatin1());
    qputenv("VELMO_LINK_PORT", QByteArray::number(TestSupport::freePort()));
    link = new TcpConnectModule(TestSupport::simAddress(), sim->linkPort(), kFastPeriod);
    window = new CMainInterface;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    // The starting tool label is no tool reply: no "no tool" state yet.
    QCOMPARE(window->toolState(), 0);
    QVERIFY(!window->isNoToolShown());
    Robot *robot = Robot::getInstance();
    // Link reports of this test's link only.
    QObject::disconnect(WaitingWnd::getInstance(), nullptr, window, nullptr);
    connect(link, &TcpConnectModule::connectSucceed, window, [this](int up) {
        if (up)
            window->slot_receiveconnect();
        else
            window->slot_receivenotconnect();
    });
    MainWindowRequests::setObserver([this](quint16 command, const QByteArray &json) { link->send(command, json); });
    connect(link, &TcpConnectModule::receiveConntrollerInitState, robot, &Robot::robot_receiveConntrollerInitState);
    connect(link, &TcpConnectModule::recvControlVersion, robot, &Robot::robot_Rec_ControlVersion);
}

void TestMainWindowStartup::cleanupTestCase()
{
    MainWindowRequests::setObserver(nullptr);
    delete window;
    delete link;
    delete sim;
}

void TestMainWindowStartup::exchangeAfterTwoUnfinishedReplies()
{
    sim->state().initRepliesUnfinished = 2;
    sim->clearRequests();
    link->start();
    QVERIFY(waitUntil([this] { return sim->count(0x2F05) == 1; }));
    const QList<quint16> expected = {0x4305, 0x4305, 0x4305, 0x3402, 0x4302, 0x5052, 0x50A2, 0x8102, 0x2E0E,
                                     0x2E15, 0x2F22, 0x3B05, 0x2F48, 0x2F4B, 0x2F4E, 0x2F51, 0x7016, 0x4131,
                                     0x4024, 0x7016, 0x3A02, 0x3305, 0x50A4, 0x2E18, 0x2F05};
    QCOMPARE(exchangeCodes(), expected);
    // Half a second between the unfinished replies and the next question.
    const QList<ControllerSimulator::Request> asks = sim->requests(0x4305);
    QVERIFY(asks.at(1).atMs - asks.at(0).atMs >= 450);
    QCOMPARE(sim->requests(0x4131).first().payload, QByteArray("{\"fileNum\":1,\"robot\":1}\n"));
    QCOMPARE(sim->requests(0x50A4).first().payload, QByteArray("{\"isDeg\":true}\n"));
    QVERIFY(sim->state().isDeg);
    QVERIFY(Robot::getInstance()->connected);
    QVERIFY(waitUntil([this] { return !window->isStartupExchangeRunning(); }));
}

void TestMainWindowStartup::linkLossAbandonsTheExchange()
{
    // The controller drops the connection while the exchange asks for the
    // servo list; the pendant reconnects and runs the exchange once more.
    bool dropped = false;
    connect(sim, &ControllerSimulator::requestReceived, this, [&](quint16 command, const QByteArray &) {
        if (command == 0x2E0E && !dropped) {
            dropped = true;
            QTimer::singleShot(0, sim, [this] { sim->disconnectClient(); });
        }
    });
    sim->clearRequests();
    window->slot_receiveconnect();   // a new connection report: ask again
    QVERIFY(waitUntil([&] { return dropped; }));
    QVERIFY(waitUntil([this] { return window->teachModeText() == QStringLiteral("连接断开"); }));
    QVERIFY(waitUntil([this] { return sim->count(0x2F05) == 1; }));
    QCOMPARE(sim->count(0x3402), 2);   // the abandoned exchange and the new one
    QCOMPARE(sim->count(0x2E0E), 2);
    QVERIFY(waitUntil([this] { return !window->isStartupExchangeRunning(); }));
    // Proves that the abandoned exchange sends nothing more, not even from a
    // timer it had running: a bounded wait of a few of its pauses.
    QTest::qWait(300);
    QCOMPARE(sim->count(0x2F05), 1);
}

void TestMainWindowStartup::slowVersionReplyStillCompletes()
{
    // The controller answers the first version question only after 12 s
    // and ignores the later ones: the pendant keeps asking, goes on when the
    // late reply arrives and ends fully initialised.
    QVERIFY(waitUntil([this] { return !window->isStartupExchangeRunning(); }));
    // No watcher of an earlier case stays on the simulator's requests.
    disconnect(sim, &ControllerSimulator::requestReceived, this, nullptr);
    link->start();
    QVERIFY(waitUntil([this] { return link->isConnected(); }));
    int asks = 0;
    sim->setHandler(0x3402, [&asks](ControllerSimulator &s, const ControllerSimulator::Request &) {
        if (++asks > 1)
            return;
        Json::Value v(Json::objectValue);
        const std::string version = s.state().controllerVersion.toStdString();
        v["version"] = version;
        v["jobFileVersion"] = version;
        v["rtlVersion"] = version;
        v["configFileVersionMismatch"] = false;
        s.sendLater(12000, 0x3403, v);
    });
    Robot::getInstance()->setTeachboxFinishInit(false);
    sim->clearRequests();
    window->slot_receiveconnect();
    QVERIFY(waitUntil([this] { return sim->count(0x2F05) == 1; }, 40000));
    QVERIFY(Robot::getInstance()->getTeachboxFinishInit());
    QVERIFY(asks >= 2);
    const QList<ControllerSimulator::Request> versions = sim->requests(0x3402);
    const QList<ControllerSimulator::Request> after = sim->requests(0x4302);
    QCOMPARE(after.size(), 1);
    QVERIFY(after.first().atMs - versions.first().atMs >= 11500);
    QVERIFY(waitUntil([this] { return !window->isStartupExchangeRunning(); }));
}

QTEST_MAIN(TestMainWindowStartup)
#include "tst_mainwindowstartup.moc"
