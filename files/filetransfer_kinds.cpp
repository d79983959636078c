// The transfer kinds around the two exchanges: controller logs and
// configuration (download batches with their task queue, the configuration
// import), the controller software, the update-folder upload and the
// replacement of the pendant's own databases.
#include "filetransfer.h"

#include "filetransferdialogs.h"
#include "filetransferpaths.h"
#include "filetransferprogress.h"

#include "foundation/devicepaths.h"
#include "foundation/helpers.h"
#include "foundation/snackbarmessage.h"
#include "link/jsonpayload.h"
#include "program/jobnames.h"
#include "robot/robot.h"
#include "storage/teachboxdatabase.h"
#include "jsonread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

void TcpUpDownFile::continueWith(int kind)
{
    setState(Idle);
    startTransferOfKind(kind);
}

// ---- download batches (kinds 1 and 5) ----

bool TcpUpDownFile::setDownloadFiles(const QString &targetDir, int count, const QStringList &names, int kind)
{
    if (m_state != Idle)
        return false;
    m_kind = kind;
    m_downloadDir = targetDir;
    m_downloadCount = count;
    m_downloadNames = names;
    if (count != names.size()) {
        failTransfer(tr("控制器发送数据有误"));
        return false;
    }
    return true;
}

void TcpUpDownFile::addDownloadTask(int kind, const QString &targetDir, int count, const QStringList &names)
{
    if (kind != ConfigDownload && kind != SyncDownload && kind != ControllerLogs)
        return;
    m_taskKinds << kind;
    m_taskDirs << targetDir;
    m_taskCounts << count;
    m_taskNames << names;
}

bool TcpUpDownFile::takeQueuedTask()
{
    if (m_taskKinds.isEmpty())
        return false;
    m_kind = m_taskKinds.takeFirst();
    const QString dir = m_taskDirs.takeFirst();
    const int count = m_taskCounts.takeFirst();
    const QStringList names = m_taskNames.takeFirst();
    m_downloadDir = dir;
    m_downloadCount = count;
    m_downloadNames = names;
    if (count != names.size()) {
        failTransfer(tr("控制器发送数据有误"));
        return true;
    }
    startTransfer();
    return true;
}

void TcpUpDownFile::startDownloadBatch()
{
    m_downloadIndex = 0;
    discardDownloadFile();
    setProgress(50);
    if (m_downloadNames.isEmpty()) {
        completeDownloadBatch();
        return;
    }
    requestNextDownload();
}

void TcpUpDownFile::completeDownloadBatch()
{
    setState(Completing);
    if (takeQueuedTask())
        return;
    m_timer.stop();
    if (m_kind == ControllerLogs) {
        sendFrame(0x5544);
        flushResponsively();
        pause(1000);
        appendMessage(tr("日志文件下载完成"));
        setProgress(100);
        pause(1000);
        appendMessage(tr("日志目录：") + m_downloadDir);
        End end;
        end.toast = tr("系统日志目录：") + m_downloadDir;
        end.success = true;
        end.disconnect = true;
        writeLog(end.toast, 1);
        endTransfer(end);
        return;
    }
    flushResponsively();
    pause(2000);
    appendMessage(tr("配置文件下载完成"));
    setProgress(100);
    End end;
    end.toast = tr("配置文件下载完成,保存在目录：") + m_downloadDir;
    end.success = true;
    end.disconnect = true;
    writeLog(end.toast, 1);
    endTransfer(end);
}

void TcpUpDownFile::startExportLogs(int num, const QString &targetDir)
{
    if (m_state != Idle) {
        SnackbarMessage::showMessage(tr("请勿重复操作!"), 500, 1, true);
        return;
    }
    m_kind = ControllerLogs;
    setState(ListsRequested);
    const QString dir = TransferPaths::uniqueFolder(targetDir);
    if (m_progress) {
        m_progress->show();
        m_progress->raise();
        m_progress->clearMessages();
    }
    setProgress(10);
    appendMessage(tr("开始导出系统日志"));
    appendMessage(tr("导出系统日志中........."));
    if (DevicePaths::ensureDir(dir) && copyFile(TeachboxDatabase::logDbPath(), dir + QStringLiteral("/teachbox.db"), true))
        m_writtenFiles << dir + QStringLiteral("/teachbox.db");
    appendMessage(tr("导出示教器日志teachbox.db"));
    pause(2000);
    if (m_state != ListsRequested)
        return;
    m_downloadDir = dir;
    m_downloadNames.clear();
    Json::Value request(Json::objectValue);
    request["num"] = num;
    armAnswerTimer();
    m_robot->sendCommand(0x5542, JsonPayload::toBytes(request));
}

void TcpUpDownFile::recvControlLogList(QByteArray data)
{
    if (m_state != ListsRequested || m_kind != ControllerLogs)
        return;
    m_timer.stop();
    m_downloadNames.clear();
    Json::Value v;
    if (JsonPayload::parse(data, v) && v.isObject()) {
        m_controllerLogDir = JsonRead::member(v, "absolutepath").isString() ? JsonRead::textOf(v, "absolutepath") : QString();
        m_downloadCount = JsonRead::member(v, "logfilenum").isNumeric() ? JsonRead::intOf(v, "logfilenum") : 0;
        const Json::Value &list = v["logfilelist"];
        if (list.isArray() && list.size() > 0) {
            for (const Json::Value &entry : list)
                if (entry.isString())
                    m_downloadNames << m_controllerLogDir + JsonRead::toText(entry);
            m_downloadCount = m_downloadNames.size();
        }
    }
    if (m_downloadNames.isEmpty()) {
        finishTransfer(tr("控制器发送的日志列表为空，无法导出控制器日志"));
        return;
    }
    continueWith(ControllerLogs);
}

// ---- upload batches (kinds 2 and 8) ----

bool TcpUpDownFile::setUploadFiles(int count, const QStringList &names, const QString &sourceDir, int kind)
{
    if (m_state != Idle)
        return false;
    m_kind = kind;
    m_uploadCount = count;
    m_uploadNames = names;
    m_uploadDir = sourceDir;
    if (m_kind != UpdateFolderUpload && count != names.size()) {
        failTransfer(tr("控制器发送文件名个数不符"));
        return false;
    }
    return true;
}

bool TcpUpDownFile::openNextUpload(QString *error)
{
    m_uploadFile.reset();
    const QString name = m_uploadNames.value(m_uploadIndex);
    QString path;
    if (m_kind == SyncUpload) {
        const int robot = name.mid(1, 1).toInt();
        if (name.size() > 2 && name.at(0) == QLatin1Char('R') && robot >= 1 && robot <= 4)
            path = TransferPaths::confinedPath(robotJobFolder(robot), name.mid(2), TransferPaths::jobSuffixes());
    } else {
        path = TransferPaths::confinedPath(m_uploadDir, name);
    }
    m_uploadLocalPath = path.isEmpty() ? name : path;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        *error = tr("未找到打开文件 ") + name;
        return false;
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        *error = tr("无法打开文件 ") + name;
        return false;
    }
    m_currentSize = file->size();
    m_uploadFile = std::move(file);
    return true;
}

void TcpUpDownFile::startUploadBatch()
{
    if (m_kind == ConfigUpload) {
        // The report of this import lists only what this import sent.
        acceptedUploads.clear();
        lastUploadRefused = false;
    }
    const QString empty = m_kind == ConfigUpload ? tr("文件列表为空") : tr("上传文件列表为空!");
    if (m_kind == ConfigUpload) {
        QStringList kept;
        for (const QString &name : m_uploadNames) {
            const QString path = TransferPaths::confinedPath(m_uploadDir, name);
            QFile probe(path);
            if (!path.isEmpty() && QFileInfo(path).isFile() && probe.open(QIODevice::ReadOnly))
                kept << name;
        }
        m_uploadNames = kept;
    }
    if (m_uploadNames.isEmpty()) {
        End end;
        end.message = empty;
        end.toastShown = false;
        endTransfer(end);
        return;
    }
    if (m_kind == UpdateFolderUpload) {
        appendMessage(tr("文件发送中，请耐心等待....."));
        pause(10);
    } else {
        setProgress(50);
    }
    m_uploadIndex = 0;
    QString error;
    if (!openNextUpload(&error)) {
        failTransfer(error);
        return;
    }
    requestUpload();
}

void TcpUpDownFile::showImportReport()
{
    if (m_reportDialog) {
        m_reportDialog->close();
        m_reportDialog->deleteLater();
    }
    showPopMask();
    pause(500);
    m_reportDialog = new SendUpdateFileDialog(2, nullptr);
    m_reportDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_reportDialog->open();
}

// ---- controller software (kind 0) ----

bool TcpUpDownFile::openControllerSoftware(const QString &path, bool unverifiedAccepted)
{
    if (m_state != Idle)
        return false;
    if (!m_robot->connected) {
        appendMessage(tr("连接断开跳过控制器软件升级步骤"));
        return false;
    }
    if (!QFileInfo::exists(path))
        return false;
    // A package with its checksum file is sent only when it matches; one
    // without is sent only once the technician accepted it unverified.
    QString error;
    const bool checked = TransferPaths::hasPackageChecksum(path);
    if (!checked && unverifiedAccepted) {
        writeLog(tr("未校验的升级包: ") + path, 2);
    } else if (!TransferPaths::verifyPackage(path, &error)) {
        appendMessage(error);
        writeLog(error + QStringLiteral(": ") + path, 3);
        return false;
    }
    m_softwareFile.reset();
    m_softwarePath = path;
    auto file = std::make_unique<QFile>(path);
    if (file->open(QIODevice::ReadOnly)) {
        m_softwareFile = std::move(file);
        return true;
    }
    if (!path.endsWith(QLatin1String("kvx.out")) && !path.endsWith(QLatin1String("kvx2.out")))
        appendMessage(tr("未检测到控制器软件"));
    return false;
}

qint64 TcpUpDownFile::uploadFileSize() const
{
    return m_softwareFile ? m_softwareFile->size() : 0;
}

void TcpUpDownFile::startSoftwareUpload()
{
    if (!m_softwareFile) {
        failTransfer(tr("未检测到控制器软件"));
        return;
    }
    appendMessage(tr("控制器软件发送中，请耐心等待....."));
    pause(200);
    if (m_state != Connecting)
        return;
    m_uploadLocalPath = m_softwarePath;
    beginUploadData(m_softwareFile.get());
}

// ---- pendant databases (kinds 6 and 7) ----

void TcpUpDownFile::updateDatabaseFiles(int database)
{
    if (m_state != Idle || database < 0 || database > 3)
        return;
    static const char *const names[] = {"config.db", "teachbox.db", "Pinyin.db", "ServoError.db"};
    const QString target = database == 0   ? TeachboxDatabase::configDbPath()
                           : database == 1 ? TeachboxDatabase::logDbPath()
                           : database == 2 ? TeachboxDatabase::pinyinDbPath()
                                           : TeachboxDatabase::servoErrorDbPath();
    const QString source = DevicePaths::appPath(QStringLiteral("updateTmp/") + QLatin1String(names[database]));
    m_kind = database == 1 ? LogDbUpdate : ConfigDbUpdate;
    setState(Sending);
    setProgress(90);
    if (!QFileInfo(source).isFile()) {
        End end;
        end.message = tr("未检测到数据库文件");
        end.logMessage = false;
        endTransfer(end);
        return;
    }
    // The new database is copied beside the old one and checked; only a
    // copy that opens and holds the expected tables replaces it, in one
    // rename. Nothing is deleted before.
    const QString temp = target + QStringLiteral(".new");
    QFile::remove(temp);
    QString error;
    bool ok = DevicePaths::ensureDir(QFileInfo(target).absolutePath()) && QFile::copy(source, temp);
    if (!ok)
        error = tr("升级数据库文件失败，无法复制数据库文件");
    else if (!TransferPaths::verifyDatabaseFile(temp, TransferPaths::expectedTables(database), &error))
        error = tr("升级数据库文件失败，数据库文件无效");
    if (error.isEmpty() && std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0)
        error = tr("升级数据库文件失败，无法复制数据库文件");
    if (!error.isEmpty()) {
        QFile::remove(temp);
        End end;
        end.message = error;
        end.toastMs = 5000;
        endTransfer(end);
        return;
    }
    pause(500);
    setProgress(100);
    m_writtenFiles << target;
    flushResponsively();
    QFile::remove(source);
    pause(1000);
    End end;
    end.message = tr("数据库文件升级完成，即将重启示教器");
    end.success = true;
    end.lingerMs = 0;
    end.toastShown = false;
    endTransfer(end);
    rebootDevice();
}
