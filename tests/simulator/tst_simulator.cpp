// The controller simulator against a plain client over a real loopback socket.
#include "controllerframe.h"
#include "controllersimulator.h"
#include "jsonpayload.h"
#include "testsupport.h"

#include <QTcpSocket>
#include <QtTest>

class TestSimulator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordsRequestsAndDoesNotEchoHeartbeat();
    void scriptedRepliesDropsAndGarbage();
    void signOfLifeWithinReceiveTimeout();
    void fileTransferPortAcceptsFrames();

private:
    QList<ControllerFrame::Frame> readFrames(int atLeast, int timeoutMs = 3000);

    ControllerSimulator *sim = nullptr;
    QTcpSocket *client = nullptr;
    QByteArray buffer;
};

void TestSimulator::init()
{
    sim = new ControllerSimulator;
    QVERIFY(sim->listen(0, 0));
    client = new QTcpSocket;
    client->connectToHost(QHostAddress(TestSupport::simAddress()), sim->linkPort());
    QVERIFY(client->waitForConnected(3000));
    QVERIFY(sim->waitForClient());
    buffer.clear();
}

void TestSimulator::cleanup()
{
    delete client;
    delete sim;
}

QList<ControllerFrame::Frame> TestSimulator::readFrames(int atLeast, int timeoutMs)
{
    QList<ControllerFrame::Frame> out;
    QElapsedTimer t;
    t.start();
    while (out.size() < atLeast && t.elapsed() < timeoutMs) {
        if (client->bytesAvailable() == 0) {
            QSignalSpy ready(client, &QIODevice::readyRead);
            ready.wait(int(qMax<qint64>(1, timeoutMs - t.elapsed())));
        }
        buffer.append(client->readAll());
        for (const auto &f : ControllerFrame::scan(buffer))
            out << f;
    }
    return out;
}

void TestSimulator::recordsRequestsAndDoesNotEchoHeartbeat()
{
    sim->setAliveInterval(0);
    Json::Value q(Json::objectValue);
    q["robot"] = 1;
    Json::Value beat(Json::objectValue);
    beat["time"] = 1700000000;
    client->write(ControllerFrame::write(0x7266, JsonPayload::toBytes(beat)));
    client->write(ControllerFrame::write(0x6002, JsonPayload::toBytes(q)));
    QVERIFY(sim->waitFor(0x6002));
    const auto reqs = sim->requests();
    QCOMPARE(reqs.size(), 2);
    QCOMPARE(reqs[0].command, quint16(0x7266));
    QCOMPARE(reqs[1].command, quint16(0x6002));
    QVERIFY(reqs[1].isJson);
    QCOMPARE(reqs[1].json["robot"].asInt(), 1);
    // Nothing comes back for the heartbeat (nor for a code without handler).
    QVERIFY(readFrames(1, 300).isEmpty());
}

void TestSimulator::scriptedRepliesDropsAndGarbage()
{
    sim->setAliveInterval(0);
    Json::Value reply(Json::objectValue);
    reply["mode"] = 2;
    sim->scriptReply(0x2102, 0x2103, reply, 50);
    sim->dropNext(0x2102);
    sim->scriptReply(0x2102, 0x2103, reply);

    client->write(ControllerFrame::write(0x2102));     // dropped
    client->write(ControllerFrame::write(0x2102));     // answered after 50 ms
    auto frames = readFrames(1);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].command, quint16(0x2103));
    QCOMPARE(frames[0].payload, QByteArray("{\"mode\":2}\n"));

    // Garbage and a damaged frame in front of a good one reach the client as
    // bytes; the client's scanner recovers the good frame.
    QByteArray bad = ControllerFrame::write(0x2003, "{}\n");
    bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x10);
    TestSupport::MessageCapture quiet;
    sim->sendBytes(QByteArray("junk") + bad);
    sim->send(0x2003, reply);
    frames = readFrames(1);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].command, quint16(0x2003));
}

void TestSimulator::signOfLifeWithinReceiveTimeout()
{
    sim->setAliveInterval(100);
    const auto frames = readFrames(2, 2000);
    QVERIFY(frames.size() >= 2);
    for (const auto &f : frames) {
        QCOMPARE(f.command, quint16(0x7267));
        QVERIFY(f.payload.isEmpty());
    }
}

void TestSimulator::fileTransferPortAcceptsFrames()
{
    QTcpSocket files;
    files.connectToHost(QHostAddress(TestSupport::simAddress()), sim->filePort());
    QVERIFY(files.waitForConnected(3000));
    QVERIFY(sim->waitForClient(3000, ControllerSimulator::FileTransfer));
    QSignalSpy unhandled(sim, &ControllerSimulator::fileTransferUnhandled);
    // An upload request without name and size is refused.
    files.write(ControllerFrame::write(0x5501, "{\"robot\":1}\n"));
    QVERIFY(sim->waitFor(0x5501));
    QCOMPARE(sim->requests(0x5501).first().channel, ControllerSimulator::FileTransfer);
    QByteArray received;
    QVector<ControllerFrame::Frame> answer;
    QTRY_VERIFY_WITH_TIMEOUT((received += files.readAll(), answer += ControllerFrame::scan(received), !answer.isEmpty()),
                             3000);
    QCOMPARE(answer.first().command, quint16(0x5502));
    QVERIFY(answer.first().payload.contains("\"answer\":\"no\""));
    // A frame the simulator has no answer for is recorded and reported,
    // never answered, and the connection stays open.
    files.readAll();
    files.write(ControllerFrame::write(0x55F0, QByteArray()));
    QVERIFY(sim->waitFor(0x55F0));
    QTRY_COMPARE_WITH_TIMEOUT(unhandled.count(), 1, 3000);
    QCOMPARE(unhandled.first().first().value<quint16>(), quint16(0x55F0));
    // A request asked behind it is answered, and its answer is the first
    // frame to come back.
    files.write(ControllerFrame::write(0x5501, "{\"robot\":1}\n"));
    received.clear();
    answer.clear();
    QTRY_VERIFY_WITH_TIMEOUT((received += files.readAll(), answer += ControllerFrame::scan(received), !answer.isEmpty()),
                             3000);
    QCOMPARE(answer.first().command, quint16(0x5502));
    QCOMPARE(files.state(), QAbstractSocket::ConnectedState);
}

QTEST_GUILESS_MAIN(TestSimulator)
#include "tst_simulator.moc"
