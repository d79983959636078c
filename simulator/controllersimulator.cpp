#include "controllersimulator.h"

#include "controllerframe.h"
#include "jsonpayload.h"
#include "replyguard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace {
constexpr quint16 kHeartbeat = 0x7266;
constexpr quint16 kAlive = 0x7267;
} // namespace

ControllerSimulator::ControllerSimulator(QObject *parent)
    : QObject(parent)
    , m_linkServer(new QTcpServer(this))
    , m_fileServer(new QTcpServer(this))
    , m_aliveTimer(new QTimer(this))
{
    connect(m_linkServer, &QTcpServer::newConnection, this, [this] { onNewConnection(Link); });
    connect(m_fileServer, &QTcpServer::newConnection, this, [this] { onNewConnection(FileTransfer); });
    m_aliveTimer->setInterval(2000);
    connect(m_aliveTimer, &QTimer::timeout, this, [this] {
        if (isClientConnected(Link))
            sendRaw(kAlive, QByteArray());
    });
    m_clock.start();
    installDefaultHandlers(*this);
}

ControllerSimulator::~ControllerSimulator()
{
    close();
}

QHostAddress ControllerSimulator::defaultAddress()
{
    const QHostAddress chosen(qEnvironmentVariable("VELMO_SIM_ADDRESS"));
    return chosen.isLoopback() ? chosen : QHostAddress(QHostAddress::LocalHost);
}

bool ControllerSimulator::listen(quint16 linkPort, quint16 filePort, const QHostAddress &address)
{
    m_clock.restart();
    if (!m_linkServer->listen(address, linkPort))
        return false;
    if (!m_fileServer->listen(address, filePort)) {
        m_linkServer->close();
        return false;
    }
    m_aliveTimer->start();
    return true;
}

void ControllerSimulator::close()
{
    m_aliveTimer->stop();
    disconnectClient(Link);
    disconnectClient(FileTransfer);
    m_linkServer->close();
    m_fileServer->close();
}

quint16 ControllerSimulator::linkPort() const
{
    return m_linkServer->serverPort();
}

quint16 ControllerSimulator::filePort() const
{
    return m_fileServer->serverPort();
}

void ControllerSimulator::setHandler(quint16 command, Handler handler, Channel channel)
{
    m_handlers.insert(key(command, channel), std::move(handler));
}

void ControllerSimulator::removeHandler(quint16 command, Channel channel)
{
    m_handlers.remove(key(command, channel));
}

void ControllerSimulator::scriptReply(quint16 request, quint16 reply, const Json::Value &payload, int delayMs)
{
    m_scripted[request].append(Scripted{reply, payload, delayMs});
}

void ControllerSimulator::dropNext(quint16 request, int times)
{
    m_drops[request] += times;
}

void ControllerSimulator::send(quint16 command, const Json::Value &payload, Channel channel)
{
    sendRaw(command, JsonPayload::toBytes(payload), channel);
}

void ControllerSimulator::sendRaw(quint16 command, const QByteArray &payload, Channel channel)
{
    sendBytes(ControllerFrame::write(command, payload), channel);
}

void ControllerSimulator::sendBytes(const QByteArray &bytes, Channel channel)
{
    Peer &p = peer(channel);
    if (p.socket && p.socket->state() == QAbstractSocket::ConnectedState) {
        p.socket->write(bytes);
        p.socket->flush();
    }
}

void ControllerSimulator::sendLater(int delayMs, quint16 command, const Json::Value &payload, Channel channel)
{
    // Precise: a late answer must not come early (a coarse timer may fire 5 %
    // before its time).
    QTimer::singleShot(delayMs, Qt::PreciseTimer, this, [this, command, payload, channel] { send(command, payload, channel); });
}

void ControllerSimulator::setAliveInterval(int ms)
{
    if (ms <= 0) {
        m_aliveTimer->stop();
        return;
    }
    m_aliveTimer->setInterval(ms);
    if (m_linkServer->isListening())
        m_aliveTimer->start();
}

QList<ControllerSimulator::Request> ControllerSimulator::requests(quint16 command) const
{
    QList<Request> out;
    for (const Request &r : m_requests)
        if (r.command == command)
            out.append(r);
    return out;
}

int ControllerSimulator::count(quint16 command) const
{
    int n = 0;
    for (const Request &r : m_requests)
        if (r.command == command)
            ++n;
    return n;
}

bool ControllerSimulator::waitFor(quint16 command, int n, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (count(command) < n) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

bool ControllerSimulator::isClientConnected(Channel channel) const
{
    const Peer &p = peer(channel);
    return p.socket && p.socket->state() == QAbstractSocket::ConnectedState;
}

bool ControllerSimulator::waitForClient(int timeoutMs, Channel channel)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!isClientConnected(channel)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void ControllerSimulator::disconnectClient(Channel channel)
{
    Peer &p = peer(channel);
    // abort() reports the disconnection, whose handler clears p.socket.
    QTcpSocket *s = p.socket;
    if (s) {
        s->abort();
        s->deleteLater();
    }
    p.socket = nullptr;
    p.buffer.clear();
}

void ControllerSimulator::onNewConnection(Channel channel)
{
    QTcpServer *server = channel == Link ? m_linkServer : m_fileServer;
    while (QTcpSocket *s = server->nextPendingConnection()) {
        // The controller serves one pendant: a new connection replaces the old.
        disconnectClient(channel);
        Peer &p = peer(channel);
        p.socket = s;
        p.buffer.clear();
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(s, &QTcpSocket::readyRead, this, [this, channel] { onReadyRead(channel); });
        connect(s, &QTcpSocket::disconnected, this, [this, channel, s] {
            if (peer(channel).socket == s) {
                peer(channel).socket = nullptr;
                peer(channel).buffer.clear();
                // Without the pendant its enabling switch is released, as on a
                // controller: motion ends, and in teach mode (where the
                // servo runs only while the switch is held) running servos
                // drop to ready and a running program stops.
                if (channel == Link) {
                    m_state.deadman = 0;
                    m_state.movingTo.clear();
                    m_state.jogAxes.clear();
                    for (SimRobotState &robot : m_state.robots) {
                        if (m_state.mode != 0 || robot.servo != 3)
                            continue;
                        robot.servo = 1;
                        robot.runStatus = 0;
                    }
                }
            }
            s->deleteLater();
            emit clientDisconnected(channel);
        });
        emit clientConnected(channel);
    }
}

void ControllerSimulator::onReadyRead(Channel channel)
{
    Peer &p = peer(channel);
    if (!p.socket)
        return;
    p.buffer.append(p.socket->readAll());
    QVector<ControllerFrame::Frame> frames = ControllerFrame::scan(p.buffer);
    for (const ControllerFrame::Frame &f : frames)
        dispatch(channel, f.command, f.payload);
}

void ControllerSimulator::dispatch(Channel channel, quint16 command, const QByteArray &payload)
{
    Request r;
    r.channel = channel;
    r.command = command;
    r.payload = payload;
    // Data chunks of the file transfer are never JSON.
    const bool binary = channel == FileTransfer && (command == 0x5511 || command == 0x5521);
    r.isJson = !binary && JsonPayload::parse(payload, r.json);
    r.atMs = m_clock.elapsed();
    if (m_recording)
        m_requests.append(r);
    emit requestReceived(command, payload);

    // The pendant echoes every heartbeat it receives, so the controller side
    // must not echo the pendant's: it only proves the pendant is alive.
    if (channel == Link && (command == kHeartbeat || command == kAlive))
        return;

    if (int &drops = m_drops[command]; drops > 0) {
        --drops;
        return;
    }
    auto scripted = m_scripted.find(command);
    if (scripted != m_scripted.end() && !scripted->isEmpty()) {
        const Scripted s = scripted->takeFirst();
        if (s.delayMs > 0)
            sendLater(s.delayMs, s.reply, s.payload, channel);
        else
            send(s.reply, s.payload, channel);
        return;
    }
    auto h = m_handlers.find(key(command, channel));
    if (h != m_handlers.end() && *h) {
        // Handlers read requests through the lenient reader; one that throws
        // all the same loses this request and the simulator goes on.
        const Handler handler = *h;
        ReplyGuard::call(command, payload, [&] { handler(*this, r); });
    } else if (channel == FileTransfer)
        emit fileTransferUnhandled(command);
}
