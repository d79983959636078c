#include "tcpconnectmodule.h"

#include "app.h"
#include "controllerframe.h"
#include "currentrobot.h"
#include "helpers.h"
#include "jsonpayload.h"

#include <QDebug>
#include <QEventLoop>
#include <QHostAddress>
#include <QMetaObject>
#include <QTimer>

namespace {
constexpr quint16 kHeartbeat = 0x7266;
constexpr quint16 kAlive = 0x7267;
constexpr int kConnectWaitMs = 5000;
constexpr qint64 kReceiveTimeoutSecs = 6;   // more than this: drop the link

QByteArray robotPayload()
{
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    return JsonPayload::toBytes(v);
}
} // namespace

// ---------------------------------------------------------------- TcpSocket

TcpSocket::TcpSocket(QObject *parent)
    : QTcpSocket(parent)
{
}

void TcpSocket::write(QByteArray data)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, "write", Qt::QueuedConnection, Q_ARG(QByteArray, data));
        return;
    }
    QTcpSocket::write(data);
}

// -------------------------------------------------- TcpConnectModulePrivate

TcpConnectModulePrivate::TcpConnectModulePrivate(const QString &ip, const quint16 &port, const int &period)
    : ip(ip)
    , port(port)
    , period(period)
    , writeMutex(new QMutex(QMutex::Recursive))
    , timeMutex(new QMutex(QMutex::Recursive))
    , startSemaphore(new QSemaphore(0))
    , m_lastReceiveTime(QDateTime::currentDateTime())
{
}

TcpConnectModulePrivate::~TcpConnectModulePrivate()
{
    stopThread();
}

void TcpConnectModulePrivate::stopThread()
{
    quitting.storeRelease(1);
    // No later start: a stopped link stays stopped.
    started.storeRelease(1);
    if (isRunning()) {
        postToLinkThread([this] {
            if (eventLoop)
                eventLoop->quit();
        });
        wait();
    }
}

void TcpConnectModulePrivate::startThread()
{
    // Started once; a second start (two callers at start-up) has nothing to do.
    if (started.testAndSetOrdered(0, 1)) {
        start(QThread::InheritPriority);
        startSemaphore->acquire();
    }
}

void TcpConnectModulePrivate::postToLinkThread(std::function<void()> fn)
{
    QObject *context = threadContext;
    if (context)
        QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
}

void TcpConnectModulePrivate::run()
{
    QObject context;
    threadContext = &context;
    eventLoop.reset(new QEventLoop);
    checkTimer.reset(new QTimer);
    heartBeatTimer.reset(new QTimer);
    connect(checkTimer.data(), &QTimer::timeout, this, &TcpConnectModulePrivate::onTcpSocketCheck, Qt::DirectConnection);
    connect(heartBeatTimer.data(), &QTimer::timeout, this, &TcpConnectModulePrivate::onCheckHeartBeat, Qt::DirectConnection);
    checkTimer->setInterval(checkInterval());
    heartBeatTimer->setInterval(heartBeatInterval());
    if (!App::Simulation) {
        checkTimer->start();
        heartBeatTimer->start();
    }
    // Emitted only in this thread, so the socket is closed here too.
    connect(this, &TcpConnectModulePrivate::closeCurrentSocket, this,
            &TcpConnectModulePrivate::closeCurrentSocketInNowThread, Qt::DirectConnection);
    reconnectPending.storeRelease(1);
    startSemaphore->release();

    eventLoop->exec();

    checkTimer->stop();
    heartBeatTimer->stop();
    checkTimer.reset();
    heartBeatTimer.reset();
    {
        QMutexLocker lock(writeMutex.data());
        if (socket) {
            socket->disconnect(this);
            socket->abort();
        }
        socket.reset();
        connected.storeRelease(0);
    }
    eventLoop.reset();
    threadContext = nullptr;
}

bool TcpConnectModulePrivate::writeFrame(const ushort &command, const QByteArray &payload)
{
    if (reconnectPending.loadAcquire() || !connected.loadAcquire())
        return false;
    const QByteArray frame = ControllerFrame::write(command, payload);
    if (frame.isEmpty())
        return false;
    QMutexLocker lock(writeMutex.data());
    if (!socket)
        return false;
    socket->write(frame);
    return true;
}

bool TcpConnectModulePrivate::writeRaw(const QByteArray &bytes)
{
    if (reconnectPending.loadAcquire() || !connected.loadAcquire())
        return false;
    QMutexLocker lock(writeMutex.data());
    if (!socket)
        return false;
    socket->write(bytes);
    return true;
}

void TcpConnectModulePrivate::setLastReceiveTime(QDateTime time)
{
    QMutexLocker lock(timeMutex.data());
    m_lastReceiveTime = time;
    m_sinceLastReceive.start();
}

QDateTime TcpConnectModulePrivate::lastReceiveTime() const
{
    QMutexLocker lock(timeMutex.data());
    return m_lastReceiveTime;
}

void TcpConnectModulePrivate::changeAddress(QString newIp)
{
    if (App::Simulation)
        return;
    postToLinkThread([this, newIp] {
        ip = newIp;
        emit closeCurrentSocket();
        reconnectPending.storeRelease(1);
        connected.storeRelease(0);
        emit connectSucceed(0);
    });
}

void TcpConnectModulePrivate::stopByHand()
{
    postToLinkThread([this] {
        emit closeCurrentSocket();
        qDebug() << "手动停止";
        reconnectPending.storeRelease(0);
        connected.storeRelease(0);
        App::manualDisconnect = true;
        emit connectSucceed(0);
    });
}

void TcpConnectModulePrivate::startByHand()
{
    postToLinkThread([this] {
        qDebug() << "手动开始";
        reconnectPending.storeRelease(1);
        connected.storeRelease(0);
        App::manualDisconnect = false;
        onTcpSocketCheck();
    });
}

void TcpConnectModulePrivate::closeCurrentSocketInNowThread()
{
    if (socket) {
        socket->close();
        qDebug() << "关闭网络连接";
    }
}

void TcpConnectModulePrivate::onTcpSocketStateChanged(QAbstractSocket::SocketState socketState)
{
    if (reconnectPending.loadAcquire() || quitting.loadAcquire())
        return;
    if (socketState == QAbstractSocket::ConnectedState) {
        qDebug() << "连接成功";
        reconnectPending.storeRelease(0);
        connected.storeRelease(1);
        setLastReceiveTime(QDateTime::currentDateTime());
        emit connectSucceed(1);
    } else if (socketState == QAbstractSocket::UnconnectedState) {
        connected.storeRelease(0);
        emit connectSucceed(0);
        if (!quitting.loadAcquire()) {
            emit closeCurrentSocket();
            reconnectPending.storeRelease(1);
            connected.storeRelease(0);
            emit connectSucceed(0);
        }
    }
}

void TcpConnectModulePrivate::onTcpSocketReadyRead()
{
    if (quitting.loadAcquire() || reconnectPending.loadAcquire() || !socket)
        return;
    receiveBuffer.append(socket->readAll());
    ControllerFrame::scanInPlace(receiveBuffer, [this](quint16 command, ControllerFrame::PayloadView payload) {
        handleFrame(command, payload);
    });
}

void TcpConnectModulePrivate::handleFrame(quint16 command, ControllerFrame::PayloadView payload)
{
    if (command == kHeartbeat) {
        // Framed anew (a copy) before the buffer moves on.
        writeFrame(kHeartbeat, QByteArray::fromRawData(payload.data, payload.size));
        return;
    }
    setLastReceiveTime(QDateTime::currentDateTime());
    if (command == kAlive)
        return;
    // Queued into the thread this object belongs to (the GUI thread), with a
    // payload of its own: the scanned buffer moves on.
    QMetaObject::invokeMethod(this, [this, command, owned = payload.copy()] { emit receivedData(command, owned); },
                              Qt::QueuedConnection);
}

void TcpConnectModulePrivate::onTcpSocketCheck()
{
    if (App::manualDisconnect || quitting.loadAcquire())
        return;
    QMutexLocker lock(writeMutex.data());
    if (reconnectPending.loadAcquire()) {
        qDebug() << "重置网络连接 尝试连接IP" << ip << "端口 :" << port
                 << QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
        reconnectPending.storeRelease(0);
        connected.storeRelease(0);
        setLastReceiveTime(QDateTime::currentDateTime());
        if (socket) {
            socket->disconnect(this);
            socket->abort();
        }
        socket.reset(new TcpSocket);
        // Bytes of the old connection mean nothing on the new one.
        receiveBuffer.clear();
        connect(socket.data(), &QAbstractSocket::stateChanged, this,
                &TcpConnectModulePrivate::onTcpSocketStateChanged, Qt::DirectConnection);
        connect(socket.data(), &QIODevice::readyRead, this,
                &TcpConnectModulePrivate::onTcpSocketReadyRead, Qt::DirectConnection);
        connect(socket.data(), &QAbstractSocket::errorOccurred, this,
                &TcpConnectModulePrivate::TcpSocketError, Qt::DirectConnection);
        socket->connectToHost(ip, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
        socket->waitForConnected(kConnectWaitMs);
    } else if (connected.loadAcquire()) {
        Json::Value beat(Json::objectValue);
        beat["time"] = Json::Int64(QDateTime::currentSecsSinceEpoch());
        writeFrame(kHeartbeat, JsonPayload::toBytes(beat));
    }
}

void TcpConnectModulePrivate::onCheckHeartBeat()
{
    if (!connected.loadAcquire() || quitting.loadAcquire())
        return;
    const QDateTime last = lastReceiveTime();
    const QDateTime now = QDateTime::currentDateTime();
    qint64 silentMs = 0;
    {
        QMutexLocker lock(timeMutex.data());
        silentMs = m_sinceLastReceive.isValid() ? m_sinceLastReceive.elapsed() : 0;
    }
    // Whole seconds, as the controller's own timeout counts them.
    if (silentMs / 1000 > kReceiveTimeoutSecs && !App::palletPlanPending) {
        qDebug() << "连接超时 主动断开";
        writeLog(QStringLiteral("连接超时：最后一次接收通信数据时间(") + last.toString(QStringLiteral("hh:mm:ss"))
                     + QStringLiteral(") --当前时间(") + now.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(")"),
                 3);
        if (socket)
            socket->close();
        reconnectPending.storeRelease(1);
        connected.storeRelease(0);
        emit connectSucceed(0);
    }
}

void TcpConnectModulePrivate::TcpSocketError(QAbstractSocket::SocketError)
{
}

// --------------------------------------------------------- TcpConnectModule

TcpConnectModule::TcpConnectModule(const QString &ip, const quint16 &port, const int &period)
    : QObject(nullptr)
    , d(new TcpConnectModulePrivate(ip, port, period))
{
    qRegisterMetaType<ushort>("ushort");
    qRegisterMetaType<QVector<double>>("QVector<double>");
    qRegisterMetaType<ControllerReply>("ControllerReply");
    connect(d.data(), &TcpConnectModulePrivate::receivedData, this, &TcpConnectModule::onReceivedData,
            Qt::DirectConnection);
    connect(d.data(), &TcpConnectModulePrivate::connectSucceed, this, &TcpConnectModule::onConnectSucceed);
}

TcpConnectModule::~TcpConnectModule() = default;

void TcpConnectModule::start()
{
    d->startThread();
}

void TcpConnectModule::shutdown()
{
    d->stopThread();
}

bool TcpConnectModule::isRunning() const
{
    return d->isThreadRunning();
}

bool TcpConnectModule::send(const ushort &command, const QByteArray &payload)
{
    return d->writeFrame(command, payload);
}

bool TcpConnectModule::sendRaw(const QByteArray &bytes)
{
    return d->writeRaw(bytes);
}

void TcpConnectModule::changeAddress(QString ip)
{
    d->changeAddress(ip);
}

void TcpConnectModule::stopByHand()
{
    d->stopByHand();
}

void TcpConnectModule::startByHand()
{
    d->startByHand();
}

bool TcpConnectModule::isConnected() const
{
    return d->isConnected();
}

bool TcpConnectModule::sendJson(ushort command, const QByteArray &payload)
{
    return send(command, payload);
}

bool TcpConnectModule::setServoStatus(ServoStatus servoStatus)
{
    const int status = static_cast<signed char>(servoStatus);
    writeLog(QStringLiteral("发送伺服状态 status=%1").arg(status), 1);
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["status"] = status;
    return send(0x2001, JsonPayload::toBytes(v));
}

bool TcpConnectModule::getServoStatus()
{
    return send(0x2002, robotPayload());
}

void TcpConnectModule::setLastPingTime(QDateTime rectime)
{
    d->setLastReceiveTime(QDateTime(rectime));
}

bool TcpConnectModule::setOperationMode(OperationMode operationMode)
{
    const int mode = int(operationMode);
    writeLog(QStringLiteral("发送当前操作模式 mode=%1").arg(mode), 1);
    Json::Value v(Json::objectValue);
    v["mode"] = mode;
    return send(0x2101, JsonPayload::toBytes(v));
}

bool TcpConnectModule::getOperationMode()
{
    return send(0x2102, QByteArray());
}

bool TcpConnectModule::setCoordinationMode(CoordinationMode coordinationMode)
{
    const int coord = static_cast<signed char>(coordinationMode);
    static const char *const texts[] = {
        "发送设置当前坐标系为关节坐标系", "发送设置当前坐标系为直角坐标系",
        "发送设置当前坐标系为工具坐标系", "发送设置当前坐标系为用户坐标系"};
    if (coord >= 0 && coord <= 3)
        writeLog(QString::fromUtf8(texts[coord]), 1);
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["coord"] = coord;
    return send(0x2201, JsonPayload::toBytes(v));
}

bool TcpConnectModule::getCoordinationMode()
{
    return send(0x2202, robotPayload());
}

bool TcpConnectModule::setSpeed(signed char speed)
{
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["speed"] = qBound(0, int(speed), 103);
    return send(0x2601, JsonPayload::toBytes(v));
}

bool TcpConnectModule::getSpeed()
{
    return send(0x2602, robotPayload());
}

bool TcpConnectModule::getSelectTool()
{
    return send(0x380B, robotPayload());
}

bool TcpConnectModule::setTestMode(signed char testMode)
{
    return send(0x2701, QByteArray(1, char(testMode)));
}

bool TcpConnectModule::getTestMode()
{
    return send(0x2702, QByteArray());
}

bool TcpConnectModule::clearError(ErrorList error)
{
    const quint32 value = quint32(error);
    QByteArray bytes(4, '\0');
    bytes[0] = char((value >> 24) & 0xFF);
    bytes[1] = char((value >> 16) & 0xFF);
    bytes[2] = char((value >> 8) & 0xFF);
    bytes[3] = char(value & 0xFF);
    return send(0x2B01, bytes);
}

bool TcpConnectModule::clearAllError()
{
    writeLog(QStringLiteral("发送清除错误"), 1);
    return send(0x3201, robotPayload());
}

bool TcpConnectModule::getPosition()
{
    return send(0x2A02, robotPayload());
}

bool TcpConnectModule::sendDeadmanCommand(uchar status)
{
    writeLog(status != 0 ? QStringLiteral("向控制器发送上电命令") : QStringLiteral("向控制器发送下电命令"), 1);
    Json::Value v(Json::objectValue);
    v["deadman"] = int(status);
    return send(0x2301, JsonPayload::toBytes(v));
}

bool TcpConnectModule::onConnectSucceed(int value)
{
    emit connectSucceed(value);
    return value != 0;
}

bool TcpConnectModule::sendStopMoveCommand(int axis)
{
    Json::Value v(Json::objectValue);
    v["axis"] = axis;
    return d->writeFrame(0x2902, JsonPayload::toBytes(v));
}

bool TcpConnectModule::sendAxisStop(int axis)
{
    Json::Value v(Json::objectValue);
    v["axis"] = axis;
    return send(0x2902, JsonPayload::toBytes(v));
}
