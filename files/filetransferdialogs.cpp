#include "filetransferdialogs.h"

#include "filetransfer.h"
#include "filetransferpaths.h"
#include "filetransferprogress.h"

#include "app/promptwidget.h"
#include "app/screenlinks.h"
#include "switchbutton.h"
#include "components/ConfigFile/app.h"
#include "foundation/currentrobot.h"
#include "foundation/devicepaths.h"
#include "foundation/helpers.h"
#include "foundation/snackbarmessage.h"
#include "foundation/teachboxwidgetfoundation.h"
#include "link/jsonpayload.h"
#include "robot/robot.h"
#include "jsonread.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QAbstractItemView>
#include <QFrame>
#include <QListWidgetItem>

namespace {

const QString kButtonStyle = QStringLiteral(
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnNormal.png);color:rgb(255,255,255)}"
    "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnDown.png);}");

QString themeColor(int index)
{
    return App::_pThemeColor.value(index, QStringLiteral("#DBF1F8"));
}

void centre(QWidget *w)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        w->move(screen->geometry().center() - w->rect().center());
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setMinimumSize(geometry.size());
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(kButtonStyle);
    return b;
}

QString uploadTmpDir()
{
    return DevicePaths::appPath(QStringLiteral("updateTmp"));
}

} // namespace

QString PendantVersion::release()
{
    return QStringLiteral("21.05.0");
}

QString PendantVersion::sequence()
{
    return QStringLiteral("4.1.7");
}

// ------------------------------------------------------------ chooser ----

VersionUpdateDialog::VersionUpdateDialog(int mode, QWidget *parent)
    : QDialog(parent)
    , m_mode(mode)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VersionUpdateDialog"));
    setWindowTitle(tr("Dialog"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(600, 440);
    setStyleSheet(QStringLiteral("#VersionUpdateDialog{background-color:") + themeColor(13)
                  + QStringLiteral(";border: 1px solid  rgb(255, 255, 255);}"));
    offFileNameList = new QListWidget(this);
    offFileNameList->setObjectName(QStringLiteral("offFileNameList"));
    offFileNameList->setGeometry(1, 37, 598, 351);
    offFileNameList->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    offFileNameList->verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar{width:25px;}"));
    offFileNameList->setFocusPolicy(Qt::NoFocus);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(180, 10, 241, 20);
    label->setStyleSheet(QStringLiteral("border-color: #9bd0e2;"));
    pBsure = makeButton(this, "pBsure", tr("确定"), QRect(148, 390, 100, 50));
    pBcancel = makeButton(this, "pBcancel", tr("取消"), QRect(300, 390, 100, 50));
    QMetaObject::connectSlotsByName(this);

    const QString appDir = DevicePaths::appDir();
    QFileInfoList entries;
    QString emptyText;
    switch (mode) {
    case 0:
    case 6: {
        label->setText(tr("请选择升级文件"));
        const QStringList filters = mode == 0 ? QStringList{QStringLiteral("*.zip")}
                                              : QStringList{QStringLiteral("config.db"), QStringLiteral("teachbox.db"),
                                                            QStringLiteral("Pinyin.db"), QStringLiteral("ServoError.db")};
        entries = QDir(DevicePaths::resolve(QStringLiteral("/mnt/udisk")))
                      .entryInfoList(filters, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                     QDir::Name | QDir::IgnoreCase);
        emptyText = tr("目录/mnt/udisk下未检测到升级文件！");
        break;
    }
    case 2:
    case 4: {
        label->setText(tr("请选择上传目录"));
        offFileNameList->clear();
        const QString prefix = mode == 2 ? QStringLiteral("configFile") : QStringLiteral("robotJob");
        const QFileInfoList dirs =
            QDir(appDir).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Time);
        for (const QFileInfo &d : dirs)
            if (d.fileName().startsWith(prefix))
                entries << d;
        emptyText = tr("目录") + appDir + tr("下未检测到文件夹！");
        break;
    }
    case 8:
        label->setText(tr("请选择上传文件"));
        entries = QDir(appDir + QStringLiteral("/updateTmp"))
                      .entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        emptyText = tr("目录/updateTmp下未检测到升级文件！");
        break;
    case 9:
        label->setText(tr("请选择导入xml文件"));
        entries = QDir(appDir + QStringLiteral("/importxml"))
                      .entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                                     QDir::Name | QDir::IgnoreCase);
        emptyText = tr("目录/importxml下未检测到xml文件！");
        break;
    default:
        label->setText(tr("请选择上传目录"));
        break;
    }
    for (const QFileInfo &entry : entries)
        offFileNameList->addItem(entry.fileName());
    offFileNameList->setSelectionMode(mode == 8 ? QAbstractItemView::MultiSelection
                                                : QAbstractItemView::SingleSelection);
    if (offFileNameList->count() == 0) {
        pBsure->setEnabled(false);
        if (!emptyText.isEmpty())
            SnackbarMessage::showMessage(emptyText, 5000, 1, true);
    }
    centre(this);
    raise();
}

VersionUpdateDialog::~VersionUpdateDialog()
{
    delete m_confirmation;
}

bool VersionUpdateDialog::hasFiles() const
{
    return offFileNameList->count() > 0;
}

void VersionUpdateDialog::showErrorBox(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("错误"), text);
    box.setStyleSheet(QStringLiteral("font:12pt '宋体'"));
    box.addButton(tr("确定"), QMessageBox::ActionRole);
    box.raise();
    box.exec();
}

void VersionUpdateDialog::on_pBsure_clicked()
{
    const QString appDir = DevicePaths::appDir();
    if (m_mode == 0 || m_mode == 6 || m_mode == 8) {
        const QList<QListWidgetItem *> selected = offFileNameList->selectedItems();
        if (selected.isEmpty()) {
            showErrorBox(tr("未选择升级文件，请选择升级文件！"));
            return;
        }
        QStringList names;
        for (QListWidgetItem *item : selected)
            names << item->text();
        delete m_confirmation;
        m_confirmation = new updateSureDialog(m_mode, nullptr);
        m_confirmation->setFileList(names);
        if (m_mode == 0) {
            // The package sent is the one chosen on the stick.
            m_confirmation->setPackagePath(
                TransferPaths::confinedPath(DevicePaths::resolve(QStringLiteral("/mnt/udisk")), names.first()));
        }
        accept();
        m_confirmation->exec();
        return;
    }
    if (m_mode == 2 || m_mode == 4) {
        QListWidgetItem *item = offFileNameList->currentItem();
        if (!item) {
            showErrorBox(tr("未选择上传目录！"));
            return;
        }
        m_selectDir = item->text();
        if (m_mode == 4) {
            accept();
            return;
        }
        if (!checkConfigFileVersion()) {
            SnackbarMessage::showMessage(tr("配置版本高于当前程序版本不允许导入"), -1, 1, true);
            return;
        }
        accept();
        ControlConfigFileExportDialog dialog(2, appDir + QLatin1Char('/') + m_selectDir, nullptr);
        dialog.exec();
        return;
    }
    if (m_mode == 9) {
        QListWidgetItem *item = offFileNameList->currentItem();
        if (!item) {
            showErrorBox(tr("未选择xml文件，请选择xml文件！"));
            return;
        }
        const QString name = item->text();
        accept();
        const int robot = currentRobot != 0 ? currentRobot : multiRobotNumber;
        const QString source = TransferPaths::confinedPath(appDir + QStringLiteral("/importxml"), name);
        const QString folder = robot >= 1 && robot <= 4 ? appDir + QStringLiteral("/arts/R%1").arg(robot) : QString();
        const QString target = TransferPaths::confinedPath(folder, name);
        const bool ok = !source.isEmpty() && !target.isEmpty() && DevicePaths::ensureDir(folder)
                        && copyFileReplacing(source, target);
        if (ok) {
            transferPause(3000);
            SnackbarMessage::showMessage(name + tr("导入成功！"), 5000, 1, true);
            hidePopMask();
            if (ProcessMenuLink *process = ScreenLinks::processMenu())
                process->refreshXmlProjectList();
        } else {
            hidePopMask();
            SnackbarMessage::showMessage(name + tr("导入失败！"), 5000, 1, true);
        }
    }
}

void VersionUpdateDialog::on_pBcancel_clicked()
{
    hidePopMask();
    reject();
}

bool VersionUpdateDialog::checkConfigFileVersion()
{
    qDebug().noquote() << "checkConfigFileVersion m_selectDir = " + m_selectDir;
    const QStringList parts = m_selectDir.split(QLatin1Char('-'));
    if (parts.size() != 4 || parts.at(0) != tr("configFile"))
        return true;
    const QStringList r = parts.at(1).split(QLatin1Char('.'));
    const QStringList s = parts.at(2).split(QLatin1Char('.'));
    const QStringList ownR = PendantVersion::release().split(QLatin1Char('.'));
    const QStringList ownS = PendantVersion::sequence().split(QLatin1Char('.'));
    auto num = [](const QString &t, bool *ok) { return t.toInt(ok, 10); };
    if (r.size() == 3) {
        bool ok0, ok1, ok2;
        const int r0 = num(r.at(0), &ok0), r1 = num(r.at(1), &ok1), r2 = num(r.at(2), &ok2);
        const int o0 = ownR.at(0).toInt(), o1 = ownR.at(1).toInt(), o2 = ownR.at(2).toInt();
        if (!ok0 || r0 > o0)
            return false;
        if (ok1) {
            if (r0 < o0) {
                if (!ok2)
                    return false;
            } else {
                if (r1 > o1)
                    return false;
                if (r1 < o1 && !ok2)
                    return false;
                if (r1 == o1 && (!ok2 || r2 > o2))
                    return false;
            }
            qDebug().noquote() << "大版本检测通过";
        }
    }
    if (s.size() == 3) {
        bool ok0, ok1, ok2;
        const int s0 = num(s.at(0), &ok0), s1 = num(s.at(1), &ok1);
        int s2 = num(s.at(2), &ok2);
        const int o0 = ownS.at(0).toInt(), o1 = ownS.at(1).toInt(), o2 = ownS.at(2).toInt();
        if (!ok0 || s0 < o0)
            return true;
        if (s0 > o0)
            return false;
        if (!ok1 || s1 < o1)
            return true;
        if (s1 > o1)
            return false;
        if (!ok2)
            s2 = 0;
        if (s2 > o2) {
            qDebug().noquote() << "Lownumber = " << s2 << "Lowsyncnumber = " << o2;
            return false;
        }
    }
    return true;
}

// ------------------------------------------------------- confirmation ----

updateSureDialog::updateSureDialog(int mode, QWidget *parent)
    : QDialog(parent)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("updateSureDialog"));
    setWindowTitle(QStringLiteral("Dialog"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(600, 440);
    setStyleSheet(QStringLiteral("#updateSureDialog{background-color:#7f7f7f;}\n\n"));
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(0, 0, 600, 441);
    widget->setStyleSheet(QStringLiteral("#widget{background-color:") + themeColor(11) + QStringLiteral(";}"));
    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(180, 10, 231, 31);
    label->setStyleSheet(QStringLiteral("border-color: #9bd0e2;\ncolor: rgb(0, 0, 0);"));
    label->setFont(makeFont(18, QFont::Normal));
    const QString red = QStringLiteral("color: rgb(255, 0, 0);\nborder-color: #9bd0e2;");
    label_5 = new QLabel(widget);
    label_5->setObjectName(QStringLiteral("label_5"));
    label_5->setGeometry(10, 350, 291, 31);
    label_5->setStyleSheet(red);
    label_5->setFont(makeFont(17, QFont::Normal));
    label_6 = new QLabel(tr("升级完成自动重启"), widget);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_6->setGeometry(320, 350, 261, 31);
    label_6->setStyleSheet(red);
    label_6->setFont(makeFont(17, QFont::Normal));
    listWidget = new QListWidget(widget);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setGeometry(1, 50, 598, 291);
    listWidget->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    listWidget->verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar{width:25px;}"));
    listWidget->setFocusPolicy(Qt::NoFocus);
    listWidget->setSelectionMode(QAbstractItemView::NoSelection);
    pBsure = makeButton(widget, "pBsure", tr("确认"), QRect(140, 390, 100, 50));
    pBcancel = makeButton(widget, "pBcancel", tr("取消"), QRect(300, 390, 100, 50));
    QMetaObject::connectSlotsByName(this);
    if (mode == 8) {
        label->setText(tr("请确认上传"));
        label_5->setText(tr("上传过程中请勿切断电源"));
        label_6->hide();
    } else {
        label->setText(tr("请确认升级"));
        label_5->setText(tr("升级过程中请勿切断电源"));
    }
    UpdateSoftWare::getInstance()->hide();
    centre(this);
    raise();
}

void updateSureDialog::setFileList(const QStringList &names)
{
    listWidget->clear();
    for (const QString &name : names)
        listWidget->addItem(name);
    if (m_mode == 8)
        m_uploadList = names;
}

QString updateSureDialog::packagePath() const
{
    return m_packagePath.isEmpty() ? DevicePaths::appPath(QStringLiteral("updateTmp/kvx.out")) : m_packagePath;
}

bool updateSureDialog::waitForUpgradeAnswer()
{
    Robot *robot = Robot::getInstance();
    // The controller's time limit, not a pause of the display: never scaled.
    for (int look = 0; look < 11; ++look) {
        if (robot->m_uploadAnswer != QLatin1String("no"))
            return true;
        delayMsec(500);
    }
    return robot->m_uploadAnswer != QLatin1String("no");
}

void updateSureDialog::on_pBsure_clicked()
{
    // A controller program without a checksum file beside it cannot be
    // checked: the technician is asked once, and a second "确认" sends it.
    if (m_mode == 0 && !m_unverifiedAsked && !TransferPaths::hasPackageChecksum(packagePath())
        && QFileInfo::exists(packagePath())) {
        m_unverifiedAsked = true;
        label->setText(tr("升级包未经校验"));
        label_5->setText(tr("缺少校验文件，是否仍然升级？"));
        label_5->setGeometry(10, 350, 571, 31);
        label_6->hide();
        return;
    }
    hidePopMask();
    accept();
    TcpUpDownFile *transfer = TcpUpDownFile::getInstance();
    UpdateSoftWare *progress = UpdateSoftWare::getInstance();
    if (transfer->isBusy()) {
        SnackbarMessage::showMessage(tr("请勿重复操作!"), 500, 1, true);
        return;
    }
    progress->show();
    progress->raise();
    progress->clearMessages();
    if (m_mode == 0) {
        progress->appendMessage(tr("开始升级控制器软件"));
        const QString path = packagePath();
        auto failed = [progress, path](const QString &message, bool warn) {
            progress->appendMessage(message);
            if (warn)
                writeLog(message, 2);
            transferPause(2000);
            progress->hide();
            SnackbarMessage::showMessage(path + tr("上传失败!"), 3000, 4, false);
        };
        if (path.isEmpty() || !transfer->openControllerSoftware(path, m_unverifiedAsked)) {
            failed(tr("未检测到控制器软件！！！"), false);
            return;
        }
        Robot *robot = Robot::getInstance();
        // A permission given for an earlier request does not count.
        robot->setUploadAnswer(QStringLiteral("no"));
        Json::Value request(Json::objectValue);
        request["name"] = "kvx.out";
        request["size"] = Json::Int64(transfer->uploadFileSize());
        robot->sendCommand(0x5501, JsonPayload::toBytes(request));
        progress->appendMessage(tr("发送文件传输请求"));
        transferPause(200);
        if (!waitForUpgradeAnswer()) {
            failed(tr("请求应答超时"), true);
            return;
        }
        if (robot->m_uploadAnswer != QLatin1String("yes")) {
            failed(tr("控制器拒绝升级请求"), true);
            return;
        }
        progress->appendMessage(tr("控制器同意升级请求"));
        transferPause(200);
        // Reported done only on the controller's verdict.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(transfer, &TcpUpDownFile::transferEnded, transfer,
                              [connection, path](int kind, bool success, const QString &) {
                                  if (kind != TcpUpDownFile::ControllerSoftware)
                                      return;
                                  QObject::disconnect(*connection);
                                  if (success)
                                      SnackbarMessage::showMessage(path + tr("上传完成!"), 5000, 4, false);
                              });
        if (!transfer->startTransferOfKind(TcpUpDownFile::ControllerSoftware))
            QObject::disconnect(*connection);
        else if (transfer->isBusy())
            progress->setProgress(15);
        return;
    }
    if (m_mode == 8) {
        progress->setProgress(10);
        if (transfer->setUploadFiles(m_uploadList.size(), m_uploadList, uploadTmpDir(),
                                     TcpUpDownFile::UpdateFolderUpload))
            transfer->startTransferOfKind(TcpUpDownFile::UpdateFolderUpload);
        return;
    }
    if (m_mode == 6 || m_mode == 7) {
        progress->appendMessage(tr("开始升级数据库文件"));
        transfer->updateDatabaseFiles(m_mode == 6 ? 0 : 1);
        transferPause(2000);
        progress->hide();
    }
}

void updateSureDialog::on_pBcancel_clicked()
{
    hidePopMask();
    reject();
}

// ------------------------------------------- configuration export/import ----

ControlConfigFileExportDialog::ControlConfigFileExportDialog(int mode, const QString &folder, QWidget *parent)
    : QDialog(parent)
    , m_mode(mode)
    , m_folder(folder)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ControlConfigFileExportDialog"));
    setWindowTitle(tr("Dialog"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(331, 210);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(0, 0, 331, 211);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(QStringLiteral("background-color:") + themeColor(13) + QStringLiteral(";"));
    label_5 = new QLabel(mode == 2 ? tr("是否确定导入?") : tr("是否确定导出?"), frame);
    label_5->setObjectName(QStringLiteral("label_5"));
    label_5->setGeometry(20, 30, 280, 71);
    label_5->setAlignment(Qt::AlignCenter);
    pbsure = makeButton(frame, "pbsure", tr("确定"), QRect(30, 140, 100, 57));
    pbcancel = makeButton(frame, "pbcancel", tr("取消"), QRect(190, 140, 100, 57));
    QMetaObject::connectSlotsByName(this);
    connect(Robot::getInstance(), &Robot::robot_FileName_Need_DownOrUp, this,
            &ControlConfigFileExportDialog::recFileNamesNeedDownOrUp);
    m_responseTimer.setInterval(10000);
    connect(&m_responseTimer, &QTimer::timeout, this, &ControlConfigFileExportDialog::stopDownloadFile);
    centre(this);
}

QString ControlConfigFileExportDialog::newExportFolder(const QString &under)
{
    return TransferPaths::uniqueFolder(under + QStringLiteral("/configFile-") + PendantVersion::release()
                                       + QLatin1Char('-') + PendantVersion::sequence() + QLatin1Char('-')
                                       + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmm")));
}

void ControlConfigFileExportDialog::on_pbsure_clicked()
{
    hidePopMask();
    if (m_mode != 1 && m_mode != 2)
        return;
    if (TcpUpDownFile::getInstance()->isBusy()) {
        SnackbarMessage::showMessage(tr("请勿重复操作!"), 500, 1, true);
        reject();
        return;
    }
    UpdateSoftWare *progress = UpdateSoftWare::getInstance();
    progress->show();
    progress->raise();
    progress->clearMessages();
    progress->setProgress(10);
    Json::Value request(Json::objectValue);
    if (m_mode == 2) {
        progress->appendMessage(tr("导入配置..."));
        transferPause(200);
        request["isExport"] = false;
        m_uploadNames.clear();
    } else {
        progress->appendMessage(tr("导出配置..."));
        transferPause(1500);
        request["isExport"] = true;
        m_downloadCount = 0;
        m_downloadNames.clear();
    }
    m_waiting = true;
    Robot::getInstance()->sendCommand(0x5507, JsonPayload::toBytes(request));
    m_responseTimer.start(10000);
}

void ControlConfigFileExportDialog::recFileNamesNeedDownOrUp(const QByteArray json)
{
    if ((m_mode != 1 && m_mode != 2) || !m_waiting)
        return;
    m_responseTimer.stop();
    m_waiting = false;
    Json::Value v;
    if (JsonPayload::parse(json, v) && v.isObject() && JsonRead::has(v, "filenum")) {
        const Json::Value &list = v["filelist"];
        if (m_mode == 1) {
            m_downloadCount = JsonRead::member(v, "filenum").isNumeric() ? JsonRead::intOf(v, "filenum") : 0;
            m_downloadNames.clear();
            if (list.isArray())
                for (int i = 0; i < m_downloadCount; ++i)
                    m_downloadNames << (Json::ArrayIndex(i) < list.size() && JsonRead::at(list, i).isString()
                                            ? JsonRead::toText(JsonRead::at(list, i))
                                            : QString());
        } else {
            m_uploadCount = JsonRead::member(v, "filenum").isNumeric() ? JsonRead::intOf(v, "filenum") : 0;
            m_uploadNames.clear();
            if (list.isArray())
                for (const Json::Value &entry : list)
                    m_uploadNames << (entry.isString() ? JsonRead::toText(entry) : QString());
        }
    }
    UpdateSoftWare *progress = UpdateSoftWare::getInstance();
    const bool empty = m_mode == 1 ? m_downloadNames.isEmpty() : m_uploadNames.isEmpty();
    if (empty) {
        progress->appendMessage(m_mode == 1 ? tr("控制器发送的下载文件列表为空") : tr("控制器发送的上传文件列表为空"));
        transferPause(2000);
        reject();
        progress->clearMessages();
        progress->hide();
        return;
    }
    progress->appendMessage(m_mode == 1 ? tr("开始下载配置文件") : tr("开始上传配置文件"));
    if (m_mode == 1)
        startConfigDownload();
    else
        startConfigUpload();
}

void ControlConfigFileExportDialog::startConfigDownload()
{
    TcpUpDownFile *transfer = TcpUpDownFile::getInstance();
    if (transfer->setDownloadFiles(newExportFolder(m_folder), m_downloadCount, m_downloadNames,
                                   TcpUpDownFile::ConfigDownload))
        transfer->startTransferOfKind(TcpUpDownFile::ConfigDownload);
    accept();
}

void ControlConfigFileExportDialog::startConfigUpload()
{
    TcpUpDownFile *transfer = TcpUpDownFile::getInstance();
    if (transfer->setUploadFiles(m_uploadCount, m_uploadNames, m_folder, TcpUpDownFile::ConfigUpload))
        transfer->startTransferOfKind(TcpUpDownFile::ConfigUpload);
    accept();
}

void ControlConfigFileExportDialog::stopDownloadFile()
{
    m_responseTimer.stop();
    m_waiting = false;
    UpdateSoftWare *progress = UpdateSoftWare::getInstance();
    progress->appendMessage(tr("等待超时，请重新下载"));
    writeLog(tr("等待超时，请重新下载"), 3);
    transferPause(2000);
    progress->clearMessages();
    progress->hide();
    SnackbarMessage::showMessage(tr("等待超时，请重新下载!"), 3000, 4, false);
    reject();
}

void ControlConfigFileExportDialog::on_pbcancel_clicked()
{
    hidePopMask();
    reject();
}

// ------------------------------------------------------ log export ----

ExportControlLogDialog::ExportControlLogDialog(const QString &folder, QWidget *parent)
    : QDialog(parent)
    , m_folder(folder)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ExportControlLogDialog"));
    setWindowTitle(tr("Dialog"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(361, 311);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(0, 0, 361, 311);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(QStringLiteral("#frame {background-color:") + themeColor(11) + QStringLiteral(";}"));
    auto *title = new QLabel(tr("请选择需要导出的控制器Log文件数量"), frame);
    title->setObjectName(QStringLiteral("label_title"));
    title->setGeometry(0, 10, 361, 30);
    title->setAlignment(Qt::AlignCenter);
    struct Row { const char *label; const char *name; QString text; int y; int w; SwitchButton **button; };
    const Row rows[] = {
        {"label_5", "fivelog", tr("导出5个Log文件"), 50, 171, &fivelog},
        {"label_30", "thirtylog", tr("导出30个Log文件"), 100, 171, &thirtylog},
        {"label_100", "hundredlog", tr("导出100个Log文件"), 150, 181, &hundredlog},
        {"label_101", "fivehundredlog", tr("导出500个Log文件"), 200, 181, &fivehundredlog},
    };
    for (const Row &row : rows) {
        auto *l = new QLabel(row.text, frame);
        l->setObjectName(QLatin1String(row.label));
        l->setGeometry(40, row.y + 5, row.w, 30);
        auto *s = new SwitchButton(frame);
        s->setObjectName(QLatin1String(row.name));
        s->setGeometry(260, row.y, 60, 35);
        s->setFocusPolicy(Qt::NoFocus);
        connect(s, &QPushButton::pressed, this, &ExportControlLogDialog::slot_changeOnOff);
        *row.button = s;
    }
    fivelog->setSwitchState(true);
    makeButton(frame, "pushButtonSure", tr("确定"), QRect(40, 250, 111, 51));
    makeButton(frame, "pushButtonCancel", tr("取消"), QRect(209, 250, 111, 51));
    QMetaObject::connectSlotsByName(this);
    centre(this);
}

QString ExportControlLogDialog::newLogFolder()
{
    return TransferPaths::uniqueFolder(DevicePaths::appDir() + QStringLiteral("/controlLogs")
                                       + QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-hh-mm")));
}

void ExportControlLogDialog::slot_changeOnOff()
{
    for (SwitchButton *s : {fivelog, thirtylog, hundredlog, fivehundredlog})
        s->setSwitchState(false);
    if (auto *s = qobject_cast<SwitchButton *>(sender()))
        s->setSwitchState(true);
}

void ExportControlLogDialog::on_pushButtonSure_clicked()
{
    if (fivehundredlog->isOn) {
        // The long export asks first; its confirmation starts the export in
        // the settings hub (one export per confirmation).
        hide();
        done(0);
        PromptWidget::getInstance()->showPrompt(96, QString());
        return;
    }
    hidePopMask();
    const int n = fivelog->isOn ? 5 : thirtylog->isOn ? 30 : 100;
    accept();
    TcpUpDownFile::getInstance()->startExportLogs(n, m_folder);
}

void ExportControlLogDialog::on_pushButtonCancel_clicked()
{
    reject();
    hidePopMask();
}

// ------------------------------------------------------- import report ----

SendUpdateFileDialog::SendUpdateFileDialog(int kind, QWidget *parent)
    : QDialog(parent)
    , m_kind(kind)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SendUpdateFileDialog"));
    setWindowTitle(tr("Dialog"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(281, 381);
    setStyleSheet(QStringLiteral("background-color:#9bd0e2;border: 1px solid  rgb(255, 255, 255);"));
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(0, 0, 281, 381);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(QStringLiteral("background-color:") + themeColor(11) + QStringLiteral(";"));
    auto *title = new QLabel(tr("已经导入的文件"), frame);
    title->setObjectName(QStringLiteral("label"));
    title->setGeometry(0, 0, 301, 31);
    title->setAlignment(Qt::AlignCenter);
    sendUpdatelistWidget = new QListWidget(frame);
    sendUpdatelistWidget->setObjectName(QStringLiteral("sendUpdatelistWidget"));
    sendUpdatelistWidget->setGeometry(10, 40, 261, 281);
    auto *ok = new QPushButton(tr("确定"), frame);
    ok->setObjectName(QStringLiteral("sendUpdatepushButton"));
    ok->setGeometry(80, 330, 121, 41);
    ok->setStyleSheet(kButtonStyle);
    QMetaObject::connectSlotsByName(this);
    centre(this);
    raise();
    if (kind == 2)
        fillImportedFiles();
}

void SendUpdateFileDialog::fillImportedFiles()
{
    TcpUpDownFile *transfer = TcpUpDownFile::getInstance();
    QStringList names = transfer->acceptedUploads;
    if (!transfer->lastUploadRefused && !names.isEmpty())
        names.removeLast();
    for (const QString &name : names)
        sendUpdatelistWidget->addItem(name);
    sendUpdatelistWidget->addItem(tr("其余文件导入未成功"));
    transfer->acceptedUploads.clear();
}

QStringList SendUpdateFileDialog::rows() const
{
    QStringList out;
    for (int i = 0; i < sendUpdatelistWidget->count(); ++i)
        out << sendUpdatelistWidget->item(i)->text();
    return out;
}

void SendUpdateFileDialog::on_sendUpdatepushButton_clicked()
{
    hidePopMask();
    const bool nothingImported = sendUpdatelistWidget->count() == 1;
    close();
    transferPause(1000);
    if (nothingImported) {
        SnackbarMessage::showMessage(tr("配置文件导入失败!"), -1, 1, true);
        return;
    }
    SnackbarMessage::showMessage(tr("配置文件导入失败,即将重启控制器 !"), -1, 1, true);
    Robot::getInstance()->sendCommand(0x5061, QByteArray());
}
