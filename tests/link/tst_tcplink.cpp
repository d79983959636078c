// The controller link over a real loopback socket against the controller
// simulator: connection cadence, heartbeat, receive timeout, reconnection,
// manual stop and start, request payloads and the reply dispatch.
#include "app.h"
#include "controllerframe.h"
#include "controllersimulator.h"
#include "currentrobot.h"
#include "jsonpayload.h"
#include "teachboxdatabase.h"
#include "testsupport.h"
#include "tcpconnectmodule.h"
#include "teachboxdatabase.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {
// A check every 166 ms and a heartbeat check every 200 ms.
constexpr int kFastPeriod = 30000;

QByteArray json(const char *text)
{
    return QByteArray(text) + '\n';
}

using TestSupport::waitUntil;

// Records which thread wrote the socket-close line, to see that the socket is
// closed where it lives (the link thread), never in the caller's thread.
class CloseThreadWatch
{
public:
    CloseThreadWatch()
    {
        {
            QMutexLocker lock(&s_mutex);
            s_threads.clear();
        }
        s_previous = qInstallMessageHandler(&CloseThreadWatch::handler);
    }
    ~CloseThreadWatch() { qInstallMessageHandler(s_previous); }
    QList<QThread *> threads() const
    {
        QMutexLocker lock(&s_mutex);
        return s_threads;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (text.contains(QStringLiteral("关闭网络连接"))) {
            QMutexLocker lock(&s_mutex);
            s_threads << QThread::currentThread();
        }
        if (s_previous)
            s_previous(type, context, text);
    }
    static QtMessageHandler s_previous;
    static QMutex s_mutex;
    static QList<QThread *> s_threads;
};
QtMessageHandler CloseThreadWatch::s_previous = nullptr;
QMutex CloseThreadWatch::s_mutex;
QList<QThread *> CloseThreadWatch::s_threads;
} // namespace

class TestTcpLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectsAfterOneCheckAndSendsHeartbeat();
    void echoesHeartbeatAndSwallowsSignOfLife();
    void silentControllerIsDroppedAndReconnected();
    void lostConnectionIsRetriedWithFreshBuffer();
    void manualStopAndStart();
    void addressChangeReconnects();
    void simulationNeverConnects();
    void requestPayloads_data();
    void requestPayloads();
    void writesFailWhileDown();
    void dispatch_data();
    void dispatch();

private:
    TcpConnectModule *makeLink(int period = kFastPeriod, quint16 port = 0);

    ControllerSimulator *sim = nullptr;
    TcpConnectModule *link = nullptr;
};

void TestTcpLink::initTestCase()
{
    TestSupport::resetScratchRoot();
    TeachboxDatabase::getInstance();
}

void TestTcpLink::init()
{
    App::Simulation = false;
    App::manualDisconnect = false;
    App::palletPlanPending = false;
    App::isDeg = false;
    setCurrentRobot(0, 1);
    sim = new ControllerSimulator;
    QVERIFY(sim->listen(0, 0));
}

void TestTcpLink::cleanup()
{
    delete link;
    link = nullptr;
    delete sim;
    sim = nullptr;
    App::Simulation = false;
    App::manualDisconnect = false;
}

TcpConnectModule *TestTcpLink::makeLink(int period, quint16 port)
{
    link = new TcpConnectModule(TestSupport::simAddress(), port ? port : sim->linkPort(), period);
    return link;
}

void TestTcpLink::connectsAfterOneCheckAndSendsHeartbeat()
{
    // The real period of the pendant: a check every 1666 ms.
    makeLink(300000);
    QCOMPARE(link->linkThread()->checkInterval(), 1666);
    QCOMPARE(link->linkThread()->heartBeatInterval(), 2000);
    QSignalSpy up(link, &TcpConnectModule::connectSucceed);
    QElapsedTimer t;
    t.start();
    link->start();
    link->start();   // a second start changes nothing
    QVERIFY(sim->waitForClient(8000));
    const qint64 connectedAfter = t.elapsed();
    QVERIFY2(connectedAfter >= 1500, qPrintable(QString::number(connectedAfter)));
    QVERIFY(waitUntil([&] { return !up.isEmpty(); }));
    QCOMPARE(up.first().first().toInt(), 1);

    // The next check sends the heartbeat with the time in seconds.
    QVERIFY(sim->waitFor(0x7266, 1, 6000));
    const auto beat = sim->requests(0x7266).first();
    QVERIFY(beat.isJson);
    QVERIFY(beat.json.isMember("time"));
    QVERIFY(qAbs(beat.json["time"].asInt64() - QDateTime::currentSecsSinceEpoch()) <= 5);
    QVERIFY(beat.atMs - sim->requests().first().atMs >= 0);
}

void TestTcpLink::echoesHeartbeatAndSwallowsSignOfLife()
{
    makeLink();
    sim->setAliveInterval(0);
    QSignalSpy data(link, &TcpConnectModule::receivedData);
    link->start();
    QVERIFY(sim->waitForClient());
    QVERIFY(waitUntil([&] { return link->isConnected(); }));
    sim->clearRequests();

    // The controller's heartbeat comes straight back with the same bytes.
    const QByteArray payload = json("{\"time\":5}");
    sim->sendRaw(0x7266, payload);
    QVERIFY(waitUntil([&] {
        for (const auto &r : sim->requests(0x7266))
            if (r.payload == payload)
                return true;
        return false;
    }));

    // A sign of life refreshes the receive time and goes no further. (The
    // wait is what makes the later receive time tell from the earlier one.)
    const QDateTime before = link->linkThread()->lastReceiveTime();
    QTest::qWait(1100);
    sim->sendRaw(0x7267, QByteArray());
    QVERIFY(waitUntil([&] { return link->linkThread()->lastReceiveTime() > before; }));

    // Any other code is passed to the GUI thread; it arrives behind the sign
    // of life, so the sign of life would have come first.
    sim->sendRaw(0x6001, "x");
    QVERIFY(waitUntil([&] { return data.count() >= 1; }));
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.first().at(0).value<ushort>(), ushort(0x6001));
}

void TestTcpLink::silentControllerIsDroppedAndReconnected()
{
    makeLink();
    sim->setAliveInterval(0);   // never a frame towards the pendant
    QSignalSpy states(link, &TcpConnectModule::connectSucceed);
    link->start();
    QVERIFY(sim->waitForClient());
    QVERIFY(waitUntil([&] { return !states.isEmpty(); }));
    QElapsedTimer t;
    t.start();
    QSignalSpy gone(sim, &ControllerSimulator::clientDisconnected);
    QVERIFY(waitUntil([&] { return !gone.isEmpty(); }, 15000));
    const qint64 droppedAfter = t.elapsed();
    QVERIFY2(droppedAfter >= 6500 && droppedAfter <= 11000, qPrintable(QString::number(droppedAfter)));
    QVERIFY(waitUntil([] {
        for (const QString &line : TestSupport::logRows(3))
            if (line.startsWith(QStringLiteral("连接超时：最后一次接收通信数据时间(")))
                return true;
        return false;
    }));
    // And the next check connects again.
    QVERIFY(sim->waitForClient(5000));
    // The state change is queued from the link thread: wait for the signal,
    // not only for the link's own flag.
    QVERIFY(waitUntil([&] { return link->isConnected() && !states.isEmpty() && states.last().first().toInt() == 1; }));
    QList<int> values;
    for (const auto &s : states)
        values << s.first().toInt();
    QCOMPARE(values.first(), 1);
    QVERIFY(values.contains(0));
    QCOMPARE(values.last(), 1);
}

void TestTcpLink::lostConnectionIsRetriedWithFreshBuffer()
{
    makeLink();
    QSignalSpy data(link, &TcpConnectModule::receivedData);
    QSignalSpy states(link, &TcpConnectModule::connectSucceed);
    link->start();
    QVERIFY(sim->waitForClient());
    QVERIFY(waitUntil([&] { return link->isConnected(); }));

    // Half a frame, then the connection breaks.
    const QByteArray frame = ControllerFrame::write(0x6001, json("{\"a\":1}"));
    sim->sendBytes(frame.left(7));
    QTest::qWait(200);   // the half frame reaches the pendant before the break (scenario)
    sim->disconnectClient();
    QVERIFY(waitUntil([&] {
        for (const auto &s : states)
            if (s.first().toInt() == 0)
                return true;
        return false;
    }));

    // The new connection starts clean: its first frame is taken at once,
    // without bytes of the old connection in front of it.
    TestSupport::MessageCapture capture;
    QVERIFY(sim->waitForClient(5000));
    QVERIFY(waitUntil([&] { return link->isConnected(); }));
    sim->sendBytes(frame);
    QVERIFY(waitUntil([&] { return data.count() == 1; }));
    QCOMPARE(capture.count(QStringLiteral("onTcpSocketReadyRead: head error")), 0);
}

void TestTcpLink::manualStopAndStart()
{
    makeLink();
    QSignalSpy states(link, &TcpConnectModule::connectSucceed);
    link->start();
    QVERIFY(sim->waitForClient());
    QVERIFY(waitUntil([&] { return link->isConnected(); }));

    {
        CloseThreadWatch watch;
        link->stopByHand();
        QVERIFY(waitUntil([&] { return App::manualDisconnect && !link->isConnected(); }));
        QVERIFY(waitUntil([&] { return !watch.threads().isEmpty(); }));
        for (QThread *t : watch.threads())
            QVERIFY(t != QThread::currentThread());
    }
    QVERIFY(!link->send(0x2002, json("{\"robot\":1}")));
    QTest::qWait(800);   // proves that none of several checks reconnects: a bounded wait
    QVERIFY(!sim->isClientConnected());

    link->startByHand();
    QVERIFY(sim->waitForClient(3000));
    QVERIFY(waitUntil([&] { return link->isConnected(); }));
    QVERIFY(!App::manualDisconnect);
}

void TestTcpLink::addressChangeReconnects()
{
    makeLink();
    QSignalSpy states(link, &TcpConnectModule::connectSucceed);
    link->start();
    QVERIFY(sim->waitForClient());
    // The connected report is queued from the link thread: it may come after
    // isConnected() already holds, so it is awaited before the change.
    QVERIFY(waitUntil([&] {
        for (const auto &s : states)
            if (s.first().toInt() == 1)
                return true;
        return false;
    }));
    QVERIFY(link->isConnected());
    states.clear();

    // The simulator listens on its own loopback address only: another one
    // (never given to a suite's simulator) is unreachable.
    CloseThreadWatch watch;
    link->changeAddress(QStringLiteral("127.0.0.2"));
    QVERIFY(waitUntil([&] {
        for (const auto &s : states)
            if (s.first().toInt() == 0)
                return true;
        return false;
    }));
    QVERIFY(waitUntil([&] { return !sim->isClientConnected(); }));
    QTest::qWait(500);   // proves that it does not come back by itself: a bounded wait
    // Judged on the link: under parallel runs another suite's link, retrying
    // a port this simulator was given after it, may reach the simulator.
    QVERIFY(!link->isConnected());
    for (const auto &s : states)
        QVERIFY(s.first().toInt() == 0);
    QVERIFY(!watch.threads().isEmpty());
    for (QThread *t : watch.threads())
        QVERIFY(t != QThread::currentThread());
    // Back to the simulator's address: the next check connects there.
    link->changeAddress(TestSupport::simAddress());
    QVERIFY(sim->waitForClient(5000));
    QVERIFY(waitUntil([&] { return link->isConnected(); }));
}

void TestTcpLink::simulationNeverConnects()
{
    App::Simulation = true;
    makeLink();
    link->start();
    // Proves that no connection is made: bounded waits across the checks.
    QTest::qWait(600);
    QVERIFY(!sim->isClientConnected());
    QVERIFY(!link->send(0x2002, json("{\"robot\":1}")));
    link->changeAddress(TestSupport::simAddress());   // ignored
    QTest::qWait(400);
    QVERIFY(!sim->isClientConnected());
    // Only a manual start connects.
    link->startByHand();
    QVERIFY(sim->waitForClient(3000));
}

void TestTcpLink::requestPayloads_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("servo on") << 0 << 0x2001 << json("{\"robot\":2,\"status\":1}");
    QTest::newRow("servo query") << 1 << 0x2002 << json("{\"robot\":2}");
    QTest::newRow("mode without robot") << 2 << 0x2101 << json("{\"mode\":2}");
    QTest::newRow("mode query empty") << 3 << 0x2102 << QByteArray();
    QTest::newRow("user coordinates") << 4 << 0x2201 << json("{\"coord\":3,\"robot\":2}");
    QTest::newRow("unknown coordinates sent as they are") << 5 << 0x2201 << json("{\"coord\":7,\"robot\":2}");
    QTest::newRow("speed below range") << 6 << 0x2601 << json("{\"robot\":2,\"speed\":0}");
    QTest::newRow("speed above range") << 7 << 0x2601 << json("{\"robot\":2,\"speed\":103}");
    QTest::newRow("speed 127") << 8 << 0x2601 << json("{\"robot\":2,\"speed\":103}");
    QTest::newRow("deadman") << 9 << 0x2301 << json("{\"deadman\":1}");
    QTest::newRow("test mode query empty") << 10 << 0x2702 << QByteArray();
    QTest::newRow("clear one error big-endian") << 11 << 0x2B01 << QByteArray("\x01\x02\x03\x04", 4);
    QTest::newRow("clear all errors") << 12 << 0x3201 << json("{\"robot\":2}");
    QTest::newRow("jog stop") << 13 << 0x2902 << json("{\"axis\":9}");
    QTest::newRow("axis stop of a key") << 14 << 0x2902 << json("{\"axis\":3}");
    QTest::newRow("tool query") << 15 << 0x380B << json("{\"robot\":2}");
    QTest::newRow("test mode one byte") << 16 << 0x2701 << QByteArray(1, char(-1));
    QTest::newRow("position query") << 17 << 0x2A02 << json("{\"robot\":2}");
}

void TestTcpLink::requestPayloads()
{
    QFETCH(int, request);
    QFETCH(int, code);
    QFETCH(QByteArray, payload);
    setCurrentRobot(0, 2);
    for (quint16 c : {0x2001, 0x2002, 0x2101, 0x2102, 0x2201, 0x2202, 0x2301, 0x2601, 0x3201, 0x2902, 0x380B,
                      0x2A02, 0x2701, 0x2702})
        sim->removeHandler(c);
    makeLink();
    link->start();
    QVERIFY(sim->waitForClient());
    QVERIFY(waitUntil([&] { return link->isConnected(); }));
    bool sent = false;
    switch (request) {
    case 0: sent = link->setServoStatus(SERVO_READY); break;
    case 1: sent = link->getServoStatus(); break;
    case 2: sent = link->setOperationMode(RUN_MODE); break;
    case 3: sent = link->getOperationMode(); break;
    case 4: sent = link->setCoordinationMode(USER_COORD); break;
    case 5: sent = link->setCoordinationMode(CoordinationMode(7)); break;
    case 6: sent = link->setSpeed(-5); break;
    case 7: sent = link->setSpeed(104); break;
    case 8: sent = link->setSpeed(127); break;
    case 9: sent = link->sendDeadmanCommand(1); break;
    case 10: sent = link->getTestMode(); break;
    case 11: sent = link->clearError(ErrorList(0x01020304u)); break;
    case 12: sent = link->clearAllError(); break;
    case 13: sent = link->sendStopMoveCommand(9); break;
    case 14: sent = link->sendAxisStop(3); break;
    case 15: sent = link->getSelectTool(); break;
    case 16: sent = link->setTestMode(-1); break;
    case 17: sent = link->getPosition(); break;
    }
    QVERIFY(sent);
    QVERIFY(sim->waitFor(quint16(code)));
    QCOMPARE(sim->requests(quint16(code)).first().payload, payload);
}

void TestTcpLink::writesFailWhileDown()
{
    makeLink(kFastPeriod, TestSupport::freePort());   // nobody listens there
    link->start();
    QVERIFY(!link->setServoStatus(SERVO_READY));
    QVERIFY(!link->getOperationMode());
    // The logging request still wrote its line.
    QVERIFY(TestSupport::logRows(1).contains(QStringLiteral("发送伺服状态 status=1")));
}

void TestTcpLink::dispatch_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("isDeg");
    QTest::addColumn<QStringList>("expected");   // signal names in order, with args

    QTest::newRow("servo json") << 0x2003 << json("{\"status\":1}") << false
                                << QStringList{"receivedServoStatus"};
    QTest::newRow("servo not json") << 0x2003 << QByteArray("abc") << false << QStringList{};
    QTest::newRow("unknown code same payload") << 0x6001 << QByteArray("abc") << false
                                               << QStringList{"receivedData:24577"};
    QTest::newRow("speed not json") << 0x2603 << QByteArray("{") << false << QStringList{};
    QTest::newRow("user frame json") << 0x3C0C << json("{}") << false
                                     << QStringList{"receivedCurrentUserCoords"};
    QTest::newRow("test mode two bytes") << 0x2703 << QByteArray("\x01\x02", 2) << false << QStringList{};
    QTest::newRow("test mode 0xFF") << 0x2703 << QByteArray("\xFF", 1) << false
                                    << QStringList{"receivedTestMode:-1"};
    QTest::newRow("position pos") << 0x2A03
                                  << json("{\"pos\":[1,2,3],\"coord\":1,\"robot\":1,\"configuration\":0}") << false
                                  << QStringList{"receivedPosition:1,2,3,0,0,0,0/1/1/0"};
    QTest::newRow("position deg wanted but absent")
        << 0x2A03 << json("{\"pos\":[1,2,3],\"coord\":1,\"robot\":1,\"configuration\":0}") << true << QStringList{};
    QTest::newRow("position without configuration")
        << 0x2A03 << json("{\"pos\":[1],\"coord\":1,\"robot\":1}") << false << QStringList{};
    QTest::newRow("error empty") << 0x2B03 << QByteArray() << false << QStringList{};
    QTest::newRow("error") << 0x2B03 << json("{\"data\":\"x\"}") << false << QStringList{"receivedError"};
    QTest::newRow("popup empty") << 0x2B06 << QByteArray() << false << QStringList{};
    QTest::newRow("job status both in order") << 0x4919 << json("{}") << false
                                              << QStringList{"receivedProRunStatus", "receivedJobStatus"};
    QTest::newRow("run line both in order") << 0x9103 << json("{}") << false
                                            << QStringList{"receivedProRunStatus", "receivedJobStatus"};
    QTest::newRow("job file info finish") << 0x5535 << json("{}") << false
                                          << QStringList{"recvJobFileInfoFinish"};
    QTest::newRow("plain row not json") << 0x2103 << QByteArray("zz") << false
                                        << QStringList{"receivedOperationMode"};
}

void TestTcpLink::dispatch()
{
    QFETCH(int, code);
    QFETCH(QByteArray, payload);
    QFETCH(bool, isDeg);
    QFETCH(QStringList, expected);
    App::isDeg = isDeg;
    makeLink();
    // Collect emissions in order with a signal recorder.
    struct Rec : QObject {
        QStringList out;
    } rec;
    connect(link, &TcpConnectModule::receivedServoStatus, &rec, [&](QByteArray d) { QCOMPARE(d, payload); rec.out << "receivedServoStatus"; });
    connect(link, &TcpConnectModule::receivedOperationMode, &rec, [&](QByteArray d) { QCOMPARE(d, payload); rec.out << "receivedOperationMode"; });
    connect(link, &TcpConnectModule::receivedCurrentUserCoords, &rec, [&](QByteArray d) { QCOMPARE(d, payload); rec.out << "receivedCurrentUserCoords"; });
    connect(link, &TcpConnectModule::receivedSpeedInfo, &rec, [&](QByteArray) { rec.out << "receivedSpeedInfo"; });
    connect(link, &TcpConnectModule::receivedError, &rec, [&](QByteArray d) { QCOMPARE(d, payload); rec.out << "receivedError"; });
    connect(link, &TcpConnectModule::receivedPopup, &rec, [&](QByteArray) { rec.out << "receivedPopup"; });
    connect(link, &TcpConnectModule::receivedProRunStatus, &rec, [&](QByteArray d) { QCOMPARE(d, payload); rec.out << "receivedProRunStatus"; });
    connect(link, &TcpConnectModule::receivedJobStatus, &rec, [&](QByteArray d) { QCOMPARE(d, payload); rec.out << "receivedJobStatus"; });
    connect(link, &TcpConnectModule::recvJobFileInfoFinish, &rec, [&] { rec.out << "recvJobFileInfoFinish"; });
    connect(link, &TcpConnectModule::receivedTestMode, &rec, [&](signed char m) { rec.out << QStringLiteral("receivedTestMode:%1").arg(int(m)); });
    connect(link, &TcpConnectModule::receivedData, &rec, [&](ushort c, QByteArray d) { QCOMPARE(d, payload); rec.out << QStringLiteral("receivedData:%1").arg(c); });
    connect(link, &TcpConnectModule::receivedPosition, &rec, [&](QVector<double> p, int coord, int robot, int conf) {
        QStringList v;
        for (double x : p)
            v << QString::number(x);
        rec.out << QStringLiteral("receivedPosition:%1/%2/%3/%4").arg(v.join(',')).arg(coord).arg(robot).arg(conf);
    });
    link->onReceivedData(ushort(code), payload);
    QCOMPARE(rec.out, expected);
}

QTEST_GUILESS_MAIN(TestTcpLink)
#include "tst_tcplink.moc"
