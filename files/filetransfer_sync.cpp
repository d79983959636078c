// Job-file synchronisation: the pendant's copy of the controller's job files
// is compared with the controller's lists of names and MD5 sums; what is
// missing or different is fetched (the controller's copy wins), and jobs only
// the pendant has are sent. A local job is replaced only by a download that
// arrived whole with the listed size and MD5.
#include "filetransfer.h"

#include "filetransferpaths.h"
#include "filetransferprogress.h"

#include "components/ConfigFile/app.h"
#include "foundation/currentrobot.h"
#include "foundation/devicepaths.h"
#include "foundation/helpers.h"
#include "link/jsonpayload.h"
#include "program/jobnames.h"
#include "robot/robot.h"
#include "jsonread.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>

namespace {
QString printable(const QString &text)
{
    QString out = text.left(80);
    for (QChar &c : out)
        if (!c.isPrint())
            c = QLatin1Char('?');
    return out;
}
} // namespace

bool TcpUpDownFile::removeDirectoryTree(const QString &path)
{
    if (path.isEmpty())
        return false;
    QDir dir(path);
    if (!dir.exists())
        return true;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Drives | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            removeDirectoryTree(entry.absoluteFilePath());
        else
            QFile::remove(entry.absoluteFilePath());
    }
    return dir.rmpath(dir.absolutePath());
}

bool TcpUpDownFile::fileMd5(const QString &path, QString &md5)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return false;
    md5 = QString::fromLatin1(hash.result().toHex());
    return true;
}

void TcpUpDownFile::startDownLoadJobFileFromController()
{
    if (m_state != Idle) {
        writeLog(tr("文件传输进行中，本次程序同步跳过"), 2);
        return;
    }
    writeLog(tr("控制器识别号：") + App::ControllerNumber, 1);
    const QString number = App::ControllerNumber;
    const bool known = number != QLatin1String("unknow") && isValidControllerNumber(number);
    if (known) {
        const QString root = DevicePaths::appPath(number);
        if (QDir().mkpath(root) && QDir().mkpath(root + QStringLiteral("/robotJob"))) {
            for (int n = 1; n <= 4; ++n)
                QDir().mkpath(robotJobFolder(n));
        }
        // Job folders of other controllers: only folders named like a
        // controller identifier, and only once this controller is known.
        const QFileInfoList folders =
            QDir(DevicePaths::appDir()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        for (const QFileInfo &folder : folders) {
            if (folder.fileName() != number && TransferPaths::isControllerIdFolder(folder.fileName()))
                removeDirectoryTree(folder.absoluteFilePath());
        }
    }
    emit reflushprolist();

    m_kind = SyncDownload;
    for (int n = 0; n < 4; ++n) {
        m_controllerJobDir[n].clear();
        m_pendingJobCount[n] = 0;
        m_controllerJobNames[n].clear();
    }
    m_jobDownloads.clear();
    m_jobMd5.clear();
    m_listedJobs.clear();
    m_compareIndex = 0;
    m_uploadAfterDownload = false;
    setState(ListsRequested);
    armAnswerTimer();
    if (!m_robot->sendCommand(0x5532, QByteArray())) {
        m_timer.stop();
        setState(Idle);
    }
}

void TcpUpDownFile::recvJobFileSumList(QByteArray data)
{
    if (m_state != ListsRequested || m_kind != SyncDownload)
        return;
    armAnswerTimer();   // the lists that follow have the same time limit
    m_jobDownloads.clear();
    m_jobMd5.clear();
    m_listedJobs.clear();
    for (int n = 0; n < 4; ++n)
        m_controllerJobNames[n].clear();
    Json::Value v;
    if (!JsonPayload::parse(data, v) || !v.isObject())
        return;
    const Json::Value &paths = v["absolutepath"];
    const Json::Value &counts = v["jobfilenum"];
    for (int n = 0; n < 4; ++n) {
        if (paths.isArray() && Json::ArrayIndex(n) < paths.size() && JsonRead::at(paths, n).isString())
            m_controllerJobDir[n] = JsonRead::toText(JsonRead::at(paths, n));
        if (counts.isArray() && Json::ArrayIndex(n) < counts.size() && JsonRead::at(counts, n).isNumeric())
            m_pendingJobCount[n] = JsonRead::toInt(JsonRead::at(counts, n));
    }
}

void TcpUpDownFile::recvJobFileList(QByteArray data)
{
    if (m_state != ListsRequested || m_kind != SyncDownload)
        return;
    armAnswerTimer();
    Json::Value v;
    if (!JsonPayload::parse(data, v) || !v.isObject() || !JsonRead::member(v, "robot").isNumeric())
        return;
    const int robot = JsonRead::intOf(v, "robot");
    if (robot < 1 || robot > 4)
        return;
    const int r = robot - 1;
    m_pendingJobCount[r] -= JsonRead::member(v, "listnum").isNumeric() ? JsonRead::intOf(v, "listnum") : 0;
    const Json::Value &list = v["jobfilelist"];
    if (!list.isArray())
        return;
    for (const Json::Value &entry : list) {
        if (!entry.isObject() || !JsonRead::member(entry, "name").isString())
            continue;
        const QString name = JsonRead::textOf(entry, "name");
        const QString md5 = JsonRead::member(entry, "MD5").isString() ? JsonRead::textOf(entry, "MD5") : QString();
        m_controllerJobNames[r] << name;
        // Compared with the local copy once every list is in, a slice per
        // turn of the event loop (compareListedJobs).
        m_listedJobs.append(ListedJob{robot, name, md5});
    }
}

void TcpUpDownFile::compareListedJobs()
{
    m_compareTimer.stop();
    if (m_state != Comparing)
        return;
    // Hashing the local copies is the slow part: it runs on a worker thread
    // with copies of what it needs, while the screen keeps answering.
    struct Outcome {
        QStringList downloads;          // controller paths, in list order
        QHash<QString, QString> md5;    // controller path -> listed MD5
        QStringList rejected;           // names that are no plain job names
    };
    const QList<ListedJob> jobs = m_listedJobs;
    m_listedJobs.clear();
    QString folders[4];
    QString dirs[4];
    for (int n = 0; n < 4; ++n) {
        folders[n] = robotJobFolder(n + 1);
        dirs[n] = m_controllerJobDir[n];
    }
    const quint64 round = ++m_compareRound;
    Outcome outcome;
    runWhileProcessingEvents([&jobs, &folders, &dirs, &outcome] {
        const QStringList suffixes = TransferPaths::jobSuffixes();
        for (const ListedJob &job : jobs) {
            const QString local = TransferPaths::confinedPath(folders[job.robot - 1], job.name, suffixes);
            if (local.isEmpty()) {
                outcome.rejected << job.name;
                continue;
            }
            const QString &dir = dirs[job.robot - 1];
            if (dir.isEmpty())
                continue;
            QString localMd5;
            // Equal sums: nothing to do. A differing or missing local copy
            // is fetched; the local file stays until the new one arrived
            // whole.
            if (fileMd5(local, localMd5) && localMd5 == job.md5)
                continue;
            const QString controllerPath = dir + job.name;
            outcome.downloads << controllerPath;
            outcome.md5.insert(controllerPath, job.md5);
        }
    });
    // The transfer may have ended (time-out, lost link) or another one
    // started while the worker ran.
    if (m_state != Comparing || round != m_compareRound)
        return;
    for (const QString &name : outcome.rejected)
        logLater(tr("控制器程序名不合规，跳过：") + printable(name), 3);
    m_jobDownloads = outcome.downloads;
    m_jobMd5 = outcome.md5;
    finishJobLists();
}

bool TcpUpDownFile::collectJobUploads()
{
    m_uploadNames.clear();
    for (int n = 1; n <= 4; ++n) {
        const QSet<QString> listed(m_controllerJobNames[n - 1].cbegin(), m_controllerJobNames[n - 1].cend());
        const QString folder = robotJobFolder(n);
        QDir dir(folder);
        const QFileInfoList files = dir.entryInfoList(
            {QStringLiteral("*.JBR"), QStringLiteral("*.JBP"), QStringLiteral("*.JBPG"), QStringLiteral("*.JBRPH*")},
            QDir::Files | QDir::NoSymLinks, QDir::Time);
        for (const QFileInfo &file : files) {
            if (file.size() == 0) {
                QFile::remove(file.absoluteFilePath());
                continue;
            }
            if (!m_controllerJobDir[n - 1].isEmpty() && !listed.contains(file.fileName()))
                m_uploadNames << QStringLiteral("R%1").arg(n) + file.fileName();
        }
    }
    for (int i = m_uploadNames.size() - 1; i >= 0; --i)
        if (m_uploadNames.at(i).right(3) == QLatin1String(".GP"))
            m_uploadNames.removeAt(i);
    if (m_uploadNames.isEmpty())
        return false;
    for (const QString &name : m_uploadNames)
        logLater(tr("需要上传的程序列表: ") + name, 1);
    return true;
}

void TcpUpDownFile::sendSyncDoneToController()
{
    if (currentRobot != 0) {
        Json::Value v = JsonPayload::robotBody(currentRobotNumber());
        m_robot->sendCommand(0x3503, JsonPayload::toBytes(v));
        return;
    }
    for (int n = 1; n <= m_robot->robotSum(); ++n) {
        Json::Value v = JsonPayload::robotBody(n);
        m_robot->sendCommand(0x3503, JsonPayload::toBytes(v));
    }
}

void TcpUpDownFile::recvJobFileInfoFinish()
{
    if (m_state != ListsRequested || m_kind != SyncDownload)
        return;
    m_timer.stop();
    for (int n = 0; n < 4; ++n) {
        if (m_pendingJobCount[n] != 0) {
            failTransfer(tr("程序发送数目不正确"));
            return;
        }
    }
    m_jobDownloads.clear();
    m_jobMd5.clear();
    m_compareIndex = 0;
    setState(Comparing);
    m_compareTimer.start();
}

void TcpUpDownFile::finishJobLists()
{
    for (const QString &entry : m_jobDownloads)
        logLater(tr("需要下载的程序列表: ") + entry, 1);
    m_uploadAfterDownload = collectJobUploads();
    if (!m_uploadAfterDownload)
        sendSyncDoneToController();
    emit reflushprolist();
    if (!m_jobDownloads.isEmpty() || m_uploadAfterDownload) {
        if (!App::punchProjectSyncing && m_progress) {
            m_progress->show();
            m_progress->raise();
            m_progress->clearMessages();
            m_progress->setProgress(10);
            m_progress->appendMessage(tr("同步程序中......"));
        }
        const bool uploadsFollow = m_uploadAfterDownload;
        continueWith(SyncDownload);
        Q_UNUSED(uploadsFollow)
        return;
    }
    emit reflushprolist();
    emit reflushprolistP();
    End end;
    end.success = true;
    end.lingerMs = 0;
    end.toastShown = false;
    endTransfer(end);
}

void TcpUpDownFile::startSyncDownloads()
{
    m_jobIndex = 0;
    discardDownloadFile();
    if (!m_jobDownloads.isEmpty()) {
        requestNextDownload();
        return;
    }
    if (m_uploadAfterDownload) {
        m_uploadAfterDownload = false;
        continueWith(SyncUpload);
        return;
    }
    setProgress(100);
    emit reflushprolist();
    emit reflushprolistP();
    if (App::punchProjectSyncing)
        emit reflushprolistPunch();
    finishTransfer(tr("程序同步完成"));
}

void TcpUpDownFile::completeSyncDownloads(int lastStep)
{
    logLater(tr("程序下载完成"), 1);
    setState(Completing);
    // The downloaded jobs are committed before the uploads start too.
    flushResponsively();
    if (m_state != Completing)
        return;
    if (m_uploadAfterDownload) {
        m_uploadAfterDownload = false;
        continueWith(SyncUpload);
        return;
    }
    // lastStep 0: a size-checked file ended the downloads, 1: an empty file,
    // 2: a refused empty job.
    if (lastStep != 2 && takeQueuedTask())
        return;
    setProgress(100);
    if (lastStep != 2) {
        m_socket->disconnectFromHost();
        if (lastStep == 0) {
            pause(1000);
            sendSyncDoneToController();
        }
    }
    emit reflushprolist();
    emit reflushprolistP();
    if (App::punchProjectSyncing)
        emit reflushprolistPunch();
    finishTransfer(tr("程序同步完成"));
}

void TcpUpDownFile::setUpLoadJobFileName(QStringList names)
{
    if (m_uploading) {
        writeLog(tr("上传文件中，不允许上传文件"), 3);
        return;
    }
    if (m_state != Idle)
        return;
    m_uploadNames = names;
    startTransferOfKind(SyncUpload);
}

void TcpUpDownFile::startSyncUploads()
{
    if (m_uploadNames.isEmpty()) {
        End end;
        end.success = true;
        end.lingerMs = 0;
        end.toastShown = false;
        endTransfer(end);
        return;
    }
    m_uploading = true;
    m_uploadIndex = 0;
    QString error;
    if (!openNextUpload(&error)) {
        m_uploading = false;
        failTransfer(tr("无法读取上传程序：") + m_uploadLocalPath);
        return;
    }
    requestUpload();
}
