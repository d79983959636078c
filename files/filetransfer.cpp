// The connection, the frame reader, the two exchanges every transfer is made
// of and the one end routine. What each kind does around the exchanges is in
// filetransfer_kinds.cpp (logs, configuration, updates) and
// filetransfer_sync.cpp (job files).
#include "filetransfer.h"

#include "filetransferpaths.h"
#include "filetransferprogress.h"

#include "app/screenlinks.h"
#include "app/windowsmanager.h"
#include "components/ConfigFile/app.h"
#include "foundation/devicepaths.h"
#include "foundation/helpers.h"
#include "foundation/runtimeenv.h"
#include "foundation/snackbarmessage.h"
#include "foundation/teachboxwidgetfoundation.h"
#include "link/controllerframe.h"
#include "link/jsonpayload.h"
#include "program/jobnames.h"
#include "robot/robot.h"
#include "storage/teachboxdatabase.h"
#include "jsonread.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <QSet>
#include <QTcpSocket>
#include <QAbstractSocket>
#include <atomic>
#include <fcntl.h>
#include <vector>
#include <thread>
#include <unistd.h>

namespace {
double g_pauseFactor = 1.0;
int g_answerMs = 5000;
int g_dataMs = 5000;
// Upload chunks are written while the socket holds less than this, so a
// large file never sits in memory whole.
constexpr qint64 kWriteWindow = 256 * 1024;

// The settings hub, when it exists, is told of a controller restart.
void tellSettingsRestarting()
{
    if (SettingsHubLink *hub = ScreenLinks::settingsHub())
        hub->setControllerRestarting(1);
}

bool isDownloadKind(int kind)
{
    return kind == TcpUpDownFile::ConfigDownload || kind == TcpUpDownFile::SyncDownload
           || kind == TcpUpDownFile::ControllerLogs;
}

// Commits the files a transfer wrote, and the folders holding them (so the
// renames that put them in place last too), to storage, and only these: the
// rest of the system's unwritten data is not waited for. Writing back is
// started for every file first; the waits then run on a few threads at once,
// so the file system joins them into shared journal commits instead of one
// commit after the other (a synchronisation writes hundreds of jobs).
void commitFilesToStorage(const QStringList &paths)
{
    QSet<QString> folders;
    for (const QString &path : paths) {
        folders.insert(QFileInfo(path).absolutePath());
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            ::close(fd);
        }
    }
    std::atomic<int> next{0};
    auto commitSome = [&paths, &next] {
        for (int i = next++; i < paths.size(); i = next++) {
            const int fd = ::open(QFile::encodeName(paths.at(i)).constData(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0) {
                ::fdatasync(fd);
                ::close(fd);
            }
        }
    };
    const int helpers = qBound(0, int(paths.size() / 8), 15);
    std::vector<std::thread> threads;
    threads.reserve(size_t(helpers));
    for (int t = 0; t < helpers; ++t)
        threads.emplace_back(commitSome);
    commitSome();
    for (std::thread &t : threads)
        t.join();
    for (const QString &folder : folders) {
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
}
} // namespace

// A download lands in a temporary file beside its target and replaces the
// target in one rename once it is known whole; dropped otherwise. Data is
// committed to storage once per batch (commitFilesToStorage), not per file.
class DownloadPart
{
public:
    explicit DownloadPart(const QString &target)
        : m_target(target)
        , m_file(target + QStringLiteral(".partXXXXXX"))
    {
        m_file.setAutoRemove(true);
    }
    bool open() { return m_file.open(); }
    qint64 write(const char *data, qint64 n) { return m_file.write(data, n); }
    bool commit()
    {
        if (!m_file.flush())
            return false;
        m_file.close();
        m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                              | QFileDevice::ReadOther);
        if (std::rename(QFile::encodeName(m_file.fileName()).constData(), QFile::encodeName(m_target).constData()) != 0)
            return false;
        m_file.setAutoRemove(false);
        return true;
    }
    void cancelWriting() { m_file.close(); }

private:
    QString m_target;
    QTemporaryFile m_file;
};

TcpUpDownFile *TcpUpDownFile::getInstance()
{
    static QPointer<TcpUpDownFile> instance;
    if (!instance) {
        instance = new TcpUpDownFile;
        WindowsManager::adopt(WindowsManager::FileTransfer, instance);
    }
    return instance;
}

TcpUpDownFile::TcpUpDownFile(QObject *parent)
    : QObject(parent)
{
    m_robot = Robot::getInstance();
    m_progress = UpdateSoftWare::getInstance();
    m_socket = new QTcpSocket(this);
    // A data frame of up to 64 KB is taken in one read; the buffer still
    // bounds what a flooding peer can make the pendant hold.
    m_socket->setReadBufferSize(1 << 20);
    connect(m_socket, &QTcpSocket::readyRead, this, &TcpUpDownFile::onTcpSocketReadyRead, Qt::DirectConnection);
    connect(m_socket, &QTcpSocket::disconnected, this, &TcpUpDownFile::onSocketDisconnected);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &TcpUpDownFile::onBytesWritten);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TcpUpDownFile::stopDownloadFile);
    // Rows are gathered for a while and handed to the log's writer thread
    // in one batch: one transaction per batch, none on this thread.
    m_logTimer.setInterval(100);
    m_logTimer.setSingleShot(true);
    connect(&m_logTimer, &QTimer::timeout, this, [this] {
        const QList<QPair<int, QString>> rows = m_logQueue;
        m_logQueue.clear();
        TeachboxDatabase::insertLogRowsInBackground(rows);
    });
    m_compareTimer.setInterval(0);
    connect(&m_compareTimer, &QTimer::timeout, this, &TcpUpDownFile::compareListedJobs);
    connect(m_robot, &Robot::robot_job_Sum_list, this, &TcpUpDownFile::recvJobFileSumList);
    connect(m_robot, &Robot::robot_job_File_list, this, &TcpUpDownFile::recvJobFileList);
    connect(m_robot, &Robot::robot_job_File_Info_Finish, this, &TcpUpDownFile::recvJobFileInfoFinish);
    connect(m_robot, &Robot::robot_ControlLog_list, this, &TcpUpDownFile::recvControlLogList);
    connect(m_progress, &UpdateSoftWare::cancelRequested, this, [this] {
        if (isDownloadKind(m_kind) && (m_state == DownloadRequested || m_state == Receiving))
            failTransfer(tr("传输已取消"));
    });
}

TcpUpDownFile::~TcpUpDownFile() = default;

quint16 TcpUpDownFile::filePort()
{
    return RuntimeEnv::filePort();
}

void TcpUpDownFile::setPauseFactor(double factor)
{
    g_pauseFactor = qMax(0.0, factor);
}

void TcpUpDownFile::setTimeouts(int answerMs, int dataMs)
{
    g_answerMs = answerMs;
    g_dataMs = dataMs;
}

void transferPause(int ms)
{
    const int scaled = int(ms * g_pauseFactor);
    if (scaled > 0)
        delayMsec(scaled);
}

void TcpUpDownFile::pause(int ms)
{
    transferPause(ms);
}

void TcpUpDownFile::armAnswerTimer()
{
    m_timer.start(g_answerMs);
}

void TcpUpDownFile::armDataTimer()
{
    m_timer.start(m_kind == ControllerSoftware && m_state == AwaitingVerdict ? qMax(g_dataMs, g_answerMs * 8 / 5)
                                                                             : g_dataMs);
}

void TcpUpDownFile::logLater(const QString &text, int logType)
{
    m_logQueue.append(qMakePair(logType, text));
    if (!m_logTimer.isActive())
        m_logTimer.start();
}

void TcpUpDownFile::flushResponsively()
{
    const QStringList written = m_writtenFiles;
    m_writtenFiles.clear();
    runWhileProcessingEvents([&written] { commitFilesToStorage(written); });
}

void TcpUpDownFile::setState(State s)
{
    m_state = s;
}

void TcpUpDownFile::setProgress(int percent)
{
    if (m_progress)
        m_progress->setProgress(percent);
}

void TcpUpDownFile::appendMessage(const QString &text)
{
    if (m_progress && !text.isEmpty())
        m_progress->appendMessage(text);
}

void TcpUpDownFile::showProgressWindow(const QString &text)
{
    if (!m_progress)
        return;
    m_progress->show();
    m_progress->raise();
    m_progress->setProgress(10);
    m_progress->appendMessage(text);
}

// ---- starting ----

bool TcpUpDownFile::startTransferOfKind(int kind)
{
    QString host = RuntimeEnv::controllerIpOverride();
    if (host.isEmpty())
        host = App::ConnectIp;
    return connectAndStart(QHostAddress(host), filePort(), kind);
}

bool TcpUpDownFile::connectAndStart(const QHostAddress &host, quint16 port, int kind)
{
    if (m_state != Idle) {
        SnackbarMessage::showMessage(tr("请勿重复操作!"), 500, 1, true);
        return false;
    }
    m_kind = kind;
    m_host = host;
    m_port = port;
    setState(Connecting);
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        startTransfer();
        return true;
    }
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    m_rx.clear();
    m_socket->connectToHost(host, port, QIODevice::ReadWrite);
    {
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(m_socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
        connect(m_socket, &QAbstractSocket::errorOccurred, &loop, &QEventLoop::quit);
        limit.start(1000);
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            loop.exec();
    }
    if (m_state != Connecting)
        return false;
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        failTransfer(tr("socket连接失败....."));
        return false;
    }
    // Request and answer alternate frame by frame: no Nagle delay.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    startTransfer();
    return true;
}

void TcpUpDownFile::disconnectFromController()
{
    if (m_state != Idle && m_state != Ending)
        failTransfer(tr("与控制器连接断开"));
    m_socket->abort();
    m_rx.clear();
}

void TcpUpDownFile::startTransfer()
{
    switch (m_kind) {
    case ControllerSoftware: startSoftwareUpload(); break;
    case ConfigDownload:
    case ControllerLogs: startDownloadBatch(); break;
    case ConfigUpload:
    case UpdateFolderUpload: startUploadBatch(); break;
    case SyncDownload: startSyncDownloads(); break;
    case SyncUpload: startSyncUploads(); break;
    default:
        endTransfer(End{QString(), QString(), false, false, false, 0, 0, false, false});
        break;
    }
}

// ---- frames ----

void TcpUpDownFile::sendFrame(const quint16 &command, const QByteArray &payload)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(ControllerFrame::write(command, payload));
    // Request and answer alternate: a single frame goes out now, not on the
    // next turn of the event loop. Upload data is handed over in batches.
    if (!m_bulkWriting)
        m_socket->flush();
    static qint64 lastPing = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - lastPing >= 200) {
        lastPing = now;
        m_robot->updateLastPingTime(QDateTime::currentDateTime());
    }
}

void TcpUpDownFile::onTcpSocketReadyRead()
{
    static bool reading = false;
    if (reading)
        return;   // the outer read picks the bytes up when the handler returns
    reading = true;
    bool received = false;
    do {
        m_rx.append(m_socket->readAll());
        const QVector<ControllerFrame::Frame> frames = ControllerFrame::scan(m_rx);
        received = received || !frames.isEmpty();
        for (const ControllerFrame::Frame &f : frames) {
            switch (f.command) {
            case 0x5502: onUploadAnswer(f.payload); break;
            case 0x5505: onDownloadAnswer(f.payload); break;
            case 0x5513: onUploadResult(f.payload); break;
            case 0x5521: onFileData(f.payload); break;
            case 0x5522: onFileEnd(); break;
            default: break;
            }
        }
    } while (m_socket->bytesAvailable() > 0);
    reading = false;
    if (received) {
        static qint64 lastPing = 0;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (now - lastPing >= 200) {
            lastPing = now;
            m_robot->updateLastPingTime(QDateTime::currentDateTime());
        }
    }
}

// ---- download exchange ----

void TcpUpDownFile::requestNextDownload()
{
    QString name;
    if (m_kind == SyncDownload) {
        if (m_jobIndex >= m_jobDownloads.size())
            return;
        name = m_jobDownloads.at(m_jobIndex);
        logLater(tr("请求下载程序：") + name, 1);
    } else {
        if (m_downloadIndex >= m_downloadNames.size()) {
            if (m_kind == ControllerLogs)
                writeLog(QStringLiteral("index%1--index%2").arg(m_downloadIndex).arg(m_downloadNames.size()), 1);
            return;
        }
        name = m_downloadNames.at(m_downloadIndex);
    }
    m_currentName = name;
    m_currentSize = 0;
    m_received = 0;
    discardDownloadFile();
    setState(DownloadRequested);
    armAnswerTimer();
    Json::Value request(Json::objectValue);
    request["name"] = name.toStdString();
    sendFrame(0x5504, JsonPayload::toBytes(request));
}

bool TcpUpDownFile::openDownloadTarget(QString *error)
{
    const QString path = localPathFor(m_currentName);
    if (path.isEmpty()) {
        *error = tr("文件名有误：") + m_currentName;
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!DevicePaths::ensureDir(folder)) {
        *error = m_kind == ControllerLogs ? tr("无法创建日志文件路径，无法继续下载")
                                          : m_kind == ConfigDownload ? tr("无法创建配置文件路径，无法继续下载")
                                                                     : tr("无法创建程序：") + path;
        return false;
    }
    auto file = std::make_unique<DownloadPart>(path);
    if (!file->open()) {
        *error = m_kind == ControllerLogs ? tr("无法创建日志文件【") + path + tr("】")
                 : m_kind == ConfigDownload ? tr("无法创建配置文件【") + QFileInfo(path).fileName() + tr("】")
                                            : tr("无法创建程序：") + path;
        return false;
    }
    if (m_kind == SyncDownload)
        logLater(tr("创建程序：") + path, 1);
    m_downloadFile = std::move(file);
    m_downloadTarget = path;
    m_md5.reset();
    return true;
}

void TcpUpDownFile::discardDownloadFile()
{
    if (m_downloadFile) {
        m_downloadFile->cancelWriting();
        m_downloadFile.reset();
    }
    m_downloadTarget.clear();
}

void TcpUpDownFile::onDownloadAnswer(const QByteArray &payload)
{
    if (m_state != DownloadRequested)
        return;
    Json::Value v;
    if (!JsonPayload::parse(payload, v) || !v.isObject())
        return;   // the answer time-out ends the transfer
    m_timer.stop();
    const QString answer = JsonRead::member(v, "answer").isString() ? JsonRead::textOf(v, "answer") : QString();
    if (answer != QLatin1String("yes")) {
        if (m_kind == SyncDownload) {
            writeLog(tr("控制器拒绝下载程序"), 3);
            failTransfer(tr("控制器拒绝下载程序"));
        } else {
            failTransfer(m_kind == ControllerLogs ? tr("控制器拒绝下载日志文件") : tr("控制器拒绝下载配置文件"));
        }
        return;
    }
    const QString name = JsonRead::member(v, "name").isString() ? JsonRead::textOf(v, "name") : QString();
    if (name != m_currentName) {
        if (m_kind == SyncDownload) {
            writeLog(tr("程序下载失败：") + name + QStringLiteral(" -- ") + m_currentName, 3);
            failTransfer(tr("程序下载失败：") + name + QStringLiteral(" -- ") + m_currentName);
        } else {
            failTransfer(tr("文件名有误：") + name + QStringLiteral(" -- ") + m_currentName);
        }
        return;
    }
    const qint64 size = JsonRead::member(v, "size").isNumeric() ? JsonRead::int64Of(v, "size") : -1;
    if (size < 0) {
        failTransfer(tr("控制器发送数据有误"));
        return;
    }
    m_currentSize = size;
    m_received = 0;
    if (m_kind == SyncDownload && size == 0) {
        SnackbarMessage::showMessage(tr("务必删除控制器空程序：") + m_currentName, -1, 3, true);
        nextDownloadOrComplete(2);
        return;
    }
    if (m_kind == SyncDownload)
        logLater(tr("控制器同意下载程序：") + name, 1);
    if (size > 0) {
        QString error;
        if (!openDownloadTarget(&error)) {
            failTransfer(error);
            return;
        }
    }
    if (m_progress)
        m_progress->setCancelable(true);
    setState(Receiving);
    m_expectedSequence = 1;
    sendFrame(0x5524);
    armDataTimer();
    emit transferProgress(0, m_currentSize);
}

void TcpUpDownFile::onFileData(const QByteArray &payload)
{
    if (m_state != Receiving || payload.size() < 2)
        return;
    const int sequence = (quint8(payload.at(0)) << 8) | quint8(payload.at(1));
    if (sequence != (m_expectedSequence & 0xffff))
        return;   // neither written nor answered; the data time-out ends it
    const qint64 n = payload.size() - 2;
    if (!m_downloadFile || m_received + n > m_currentSize) {
        m_received += n;
        onFileEnd();   // more than announced: judged now
        return;
    }
    // The chunk is accepted: the controller prepares the next one while this
    // one goes to the file. A failed write still ends the transfer (0x5525)
    // and drops the file.
    m_received += n;
    ++m_expectedSequence;
    sendFrame(0x5524);
    armDataTimer();
    if (m_downloadFile->write(payload.constData() + 2, n) != n) {
        failTransfer(tr("无法写入文件：") + m_downloadTarget);
        return;
    }
    if (m_kind == SyncDownload)
        m_md5.addData(payload.constData() + 2, int(n));
    static qint64 lastShown = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - lastShown >= 100 || m_received == m_currentSize) {
        lastShown = now;
        if (m_progress)
            m_progress->setBytes(m_received, m_currentSize);
        emit transferProgress(m_received, m_currentSize);
    }
}

void TcpUpDownFile::onFileEnd()
{
    if (m_state != Receiving)
        return;
    m_timer.stop();
    if (!m_downloadFile) {
        // An empty file: nothing was created for it.
        if (m_currentSize == 0 && m_received == 0) {
            Json::Value verdict(Json::objectValue);
            verdict["finish"] = true;
            sendFrame(0x5523, JsonPayload::toBytes(verdict));
            nextDownloadOrComplete(1);
            return;
        }
    }
    bool whole = m_downloadFile && m_received == m_currentSize;
    if (whole && m_kind == SyncDownload) {
        const QString expected = m_jobMd5.value(m_currentName).toLower();
        whole = expected.isEmpty() || QString::fromLatin1(m_md5.result().toHex()) == expected;
    }
    if (whole && !m_downloadFile->commit()) {
        m_downloadFile.reset();
        Json::Value verdict(Json::objectValue);
        verdict["finish"] = false;
        sendFrame(0x5523, JsonPayload::toBytes(verdict));
        failTransfer(tr("无法写入文件：") + m_downloadTarget);
        return;
    }
    Json::Value verdict(Json::objectValue);
    verdict["finish"] = whole;
    sendFrame(0x5523, JsonPayload::toBytes(verdict));
    if (whole) {
        m_downloadFile.reset();
        if (m_progress)
            m_progress->setBytes(m_received, m_currentSize);
        if (m_kind == ControllerLogs)
            appendMessage(tr("日志文件:") + QFileInfo(m_downloadTarget).fileName() + tr("下载完成"));
        m_writtenFiles << m_downloadTarget;
        m_downloadTarget.clear();
        nextDownloadOrComplete(0);
        return;
    }
    discardDownloadFile();
    if (m_kind == SyncDownload) {
        writeLog(tr("下载程序出现问题，下载失败"), 3);
        emit reflushprolist();
        End end;
        end.message = tr("下载程序出现问题，下载失败");
        end.toast = tr("下载程序失败!");
        end.logMessage = false;
        endTransfer(end);
        return;
    }
    deletePath(m_downloadDir);
    failTransfer(m_kind == ControllerLogs ? tr("下载日志文件出现问题，请重新下载") : tr("下载文件出现问题，请重新下载"));
}

void TcpUpDownFile::nextDownloadOrComplete(int lastStep)
{
    if (m_kind == SyncDownload) {
        ++m_jobIndex;
        if (m_jobIndex < m_jobDownloads.size()) {
            requestNextDownload();
            return;
        }
        completeSyncDownloads(lastStep);
        return;
    }
    ++m_downloadIndex;
    if (m_downloadIndex < m_downloadNames.size()) {
        requestNextDownload();
        return;
    }
    completeDownloadBatch();
}

QString TcpUpDownFile::localPathFor(const QString &controllerName) const
{
    if (m_kind == SyncDownload) {
        for (int n = 0; n < 4; ++n) {
            const QString &dir = m_controllerJobDir[n];
            if (!dir.isEmpty() && controllerName.startsWith(dir))
                return TransferPaths::confinedPath(robotJobFolder(n + 1), controllerName.mid(dir.size()),
                                                   TransferPaths::jobSuffixes());
        }
        return QString();
    }
    if (m_kind == ControllerLogs) {
        if (m_controllerLogDir.isEmpty() || !controllerName.startsWith(m_controllerLogDir))
            return QString();
        return TransferPaths::confinedPath(m_downloadDir, controllerName.mid(m_controllerLogDir.size()));
    }
    if (m_kind == ConfigDownload)
        return TransferPaths::confinedPath(m_downloadDir, controllerName);
    return QString();
}

// ---- upload exchange ----

void TcpUpDownFile::requestUpload()
{
    if (m_uploadIndex >= m_uploadNames.size())
        return;
    QString name = m_uploadNames.at(m_uploadIndex);
    if (m_kind == SyncUpload) {
        const int robot = name.mid(1, 1).toInt();
        name = (robot >= 1 && robot <= 4 ? m_controllerJobDir[robot - 1] : QString()) + name.mid(2);
    }
    setState(UploadRequested);
    armAnswerTimer();
    Json::Value request(Json::objectValue);
    request["name"] = name.toStdString();
    request["size"] = Json::Int64(m_currentSize);
    sendFrame(0x5501, JsonPayload::toBytes(request));
}

void TcpUpDownFile::onUploadAnswer(const QByteArray &payload)
{
    if (m_state != UploadRequested)
        return;
    Json::Value v;
    if (!JsonPayload::parse(payload, v) || !v.isObject())
        return;
    m_timer.stop();
    const QString answer = JsonRead::member(v, "answer").isString() ? JsonRead::textOf(v, "answer") : QString();
    if (answer == QLatin1String("yes")) {
        acceptedUploads << m_uploadNames.value(m_uploadIndex);
        if (m_uploadFile)
            beginUploadData(m_uploadFile.get());
        return;
    }
    m_uploading = false;
    if (m_kind == ConfigUpload) {
        lastUploadRefused = true;
        failTransfer(tr("控制器拒绝上传配置文件:") + m_uploadLocalPath);
        showImportReport();
    } else if (m_kind == UpdateFolderUpload) {
        failTransfer(tr("控制器拒绝上传文件：") + m_uploadLocalPath);
    } else {
        failTransfer(tr("控制器拒绝上传程序：") + m_uploadLocalPath);
    }
}

void TcpUpDownFile::beginUploadData(QFile *file)
{
    m_uploading = true;
    m_total = m_remaining = file->size();
    m_chunkSize = 2048;
    m_dataEndSent = false;
    setState(Sending);
    if (m_kind != ControllerSoftware)
        appendMessage(tr("上传文件:") + QFileInfo(*file).fileName());
    emit transferProgress(0, m_total);
    pumpUpload();
}

void TcpUpDownFile::pumpUpload()
{
    // Handing data to the system reports bytesWritten at once, which calls
    // here again: the pump that runs goes on, and the nested call comes back
    // once it returned (whatever started meanwhile then gets its turn).
    if (m_inPump) {
        QMetaObject::invokeMethod(this, &TcpUpDownFile::pumpUpload, Qt::QueuedConnection);
        return;
    }
    if (m_state != Sending)
        return;
    QScopedValueRollback<bool> pumping(m_inPump, true);
    QFile *file = m_kind == ControllerSoftware ? m_softwareFile.get() : m_uploadFile.get();
    if (!file) {
        failTransfer(tr("无法读取文件"));
        return;
    }
    bool fullChunk = false;
    m_bulkWriting = true;
    while (m_remaining > 0 && m_socket->bytesToWrite() < kWriteWindow
           && m_socket->state() == QAbstractSocket::ConnectedState) {
        const qint64 n = qMin(m_chunkSize, m_remaining);
        m_chunk = file->read(n);
        if (m_chunk.size() != n) {
            m_bulkWriting = false;
            failTransfer(tr("无法读取文件：") + file->fileName());
            return;
        }
        m_remaining -= n;
        fullChunk = fullChunk || n == m_chunkSize;
        sendFrame(0x5511, m_chunk);
    }
    m_bulkWriting = false;
    m_chunk.clear();
    if (m_kind == ControllerSoftware && fullChunk)
        setProgress(75);
    static qint64 lastShown = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - lastShown >= 100 || m_remaining == 0) {
        lastShown = now;
        if (m_progress)
            m_progress->setBytes(m_total - m_remaining, m_total);
        emit transferProgress(m_total - m_remaining, m_total);
    }
    if (m_remaining > 0) {
        armDataTimer();
        return;
    }
    if (m_kind == ControllerSoftware) {
        m_softwareFile.reset();
        m_chunkSize = 2048;
        appendMessage(tr("控制器软件发送中....."));
        writeLog(tr("控制器软件发送中....."), 1);
    }
    sendFrame(0x5512);
    m_dataEndSent = true;
    m_uploading = m_kind == SyncUpload;
    setState(AwaitingVerdict);
    armDataTimer();
}

void TcpUpDownFile::onBytesWritten()
{
    if (m_state == Sending) {
        pumpUpload();
    } else if (m_state == AwaitingVerdict) {
        armDataTimer();   // the verdict time-out counts from the last byte out
    }
}

void TcpUpDownFile::onUploadResult(const QByteArray &payload)
{
    if (m_state != AwaitingVerdict)
        return;
    Json::Value v;
    if (!JsonPayload::parse(payload, v) || !v.isObject())
        return;
    m_timer.stop();
    const bool finished = JsonRead::member(v, "finish").isBool() && JsonRead::boolOf(v, "finish");
    const QString localPath = m_uploadLocalPath;

    if (m_kind == ControllerSoftware) {
        if (!finished) {
            failTransfer(tr("上传控制器软件失败"));
            return;
        }
        End end;
        end.message = tr("控制器软件升级完成");
        end.toast = tr("控制器软件升级完成!");
        end.success = true;
        endTransfer(end);
        return;
    }
    if (!finished) {
        m_uploading = false;
        if (m_kind == ConfigUpload) {
            failTransfer(tr("导入配置文件失败"));
            lastUploadRefused = false;
            showImportReport();
        } else if (m_kind == UpdateFolderUpload) {
            failTransfer(tr("文件:") + localPath + tr(" 上传失败！"));
        } else {
            failTransfer(tr("程序:") + localPath + tr(" 上传失败！"));
        }
        return;
    }
    if (m_kind == ConfigUpload)
        writeLog(tr("导入配置参数文件-%1")
                     .arg(QFileInfo(QFileInfo(localPath).absolutePath()).fileName() + QLatin1Char('/')
                          + QFileInfo(localPath).fileName()),
                 1);
    else if (m_kind == UpdateFolderUpload)
        writeLog(tr("上传文件-") + localPath, 1);
    else
        logLater(tr("导入程序-%1").arg(localPath), 1);
    m_uploadFile.reset();
    ++m_uploadIndex;
    if (m_uploadIndex < m_uploadNames.size()) {
        if (m_kind != SyncUpload)
            setProgress(50);
        QString error;
        if (!openNextUpload(&error)) {
            m_uploading = false;
            if (m_kind == SyncUpload)
                writeLog(tr("程序：") + m_uploadNames.at(m_uploadIndex).mid(2) + tr("无法打开"), 1);
            failTransfer(m_kind == SyncUpload ? tr("程序：") + m_uploadNames.at(m_uploadIndex).mid(2) + tr("无法打开")
                                              : tr("文件【") + m_uploadNames.at(m_uploadIndex) + tr("】无法打开"));
            return;
        }
        requestUpload();
        return;
    }
    m_uploading = false;
    setProgress(100);
    if (m_kind == ConfigUpload) {
        appendMessage(tr("配置文件导入成功,即将重启控制器"));
        tellSettingsRestarting();
        m_robot->sendCommand(0x5061, QByteArray());
        End end;
        end.message = tr("配置文件导入成功,即将重启控制器");
        end.success = true;
        endTransfer(end);
        return;
    }
    if (m_kind == SyncUpload) {
        emit reflushprolist();
        emit reflushprolistP();
        finishTransfer(tr("程序上传完成"));
        return;
    }
    finishTransfer(tr("文件上传完成"));
}

void TcpUpDownFile::onSocketDisconnected()
{
    if (m_state == DownloadRequested || m_state == Receiving || m_state == UploadRequested || m_state == Sending
        || m_state == AwaitingVerdict)
        failTransfer(tr("与控制器的文件传输连接断开"));
}

// ---- time-out and the end routine ----

void TcpUpDownFile::stopDownloadFile()
{
    if (m_state == Idle || m_state == Ending)
        return;
    qDebug().noquote() << "stopDownloadFile time = " + QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-hh-mm"));
    m_uploading = false;
    failTransfer(tr("等待超时......"));
}

void TcpUpDownFile::failTransfer(const QString &message)
{
    End end;
    end.message = message;
    end.abortDownload = isDownloadKind(m_kind);
    end.disconnect = true;
    endTransfer(end);
}

void TcpUpDownFile::finishTransfer(const QString &message)
{
    End end;
    end.message = message;
    end.success = true;
    endTransfer(end);
}

void TcpUpDownFile::closeAndHide()
{
    End end;
    end.disconnect = true;
    end.lingerMs = 1000;
    end.toastShown = false;
    end.logMessage = false;
    endTransfer(end);
}

void TcpUpDownFile::endTransfer(const End &end)
{
    if (m_state == Ending)
        return;
    const int kind = m_kind;
    setState(Ending);
    m_timer.stop();
    m_compareTimer.stop();
    m_listedJobs.clear();
    ++m_compareRound;
    discardDownloadFile();
    m_uploadFile.reset();
    m_uploading = false;
    m_uploadAfterDownload = false;
    m_dataEndSent = false;
    m_writtenFiles.clear();
    if (m_progress)
        m_progress->setCancelable(false);
    appendMessage(end.message);
    if (end.logMessage && !end.message.isEmpty())
        writeLog(end.message, end.success ? 1 : 3);
    if (end.abortDownload)
        sendFrame(0x5525);
    if (end.disconnect) {
        m_socket->flush();
        m_socket->disconnectFromHost();
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->waitForDisconnected(200);
        m_socket->abort();
        m_rx.clear();
    }
    pause(end.lingerMs);
    if (m_progress)
        m_progress->hide();
    hidePopMask();
    const QString toast = end.toast.isEmpty() ? end.message : end.toast;
    if (end.toastShown && !toast.isEmpty())
        SnackbarMessage::showMessage(toast, end.toastMs, 4, false);
    setState(Idle);
    emit transferEnded(kind, end.success, end.message);
}
