#include "setingwidget.h"

#include "editoraxes.h"
#include "editorvalidators.h"

#include "editorlists.h"

#include "app.h"
#include "currentrobot.h"
#include "jsonpayload.h"
#include "robot.h"
#include "snackbarmessage.h"

#include "app/promptwidget.h"
#include "files/filetransfer.h"
#include "files/filetransferdialogs.h"
#include "files/pthreadwidget.h"
#include "foundation/devicepaths.h"
#include "foundation/helpers.h"
#include "foundation/permissions.h"
#include "foundation/snackbarmessage.h"
#include "program/jobnames.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>

#include <QComboBox>
#include <QPointer>

namespace {

void fillPorts(const QVector<QComboBox *> &boxes, const QString &first, IoPortKind kind)
{
    for (QComboBox *box : boxes)
        fillPortLabels(box, kind, first);
}

} // namespace

SetingWidget::SetingWidget(QWidget *parent) : QWidget(parent)
{
    connect(PromptWidget::getInstance(), &PromptWidget::sureExportControlLog, this, &SetingWidget::slot_ExportControlLog);
    // The pendant's reset-point key.
    connect(Robot::getInstance(), &Robot::robot_point_reset, this, &SetingWidget::slot_getResetPoint);
}

void registerSettingsScreens()
{
    SetingWidget::getInstance();
}

namespace {
QString stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-hh-mm"));
}

// Copies a folder tree; false when a file could not be copied.
bool copyTree(const QString &from, const QString &to)
{
    bool ok = QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        ok = QDir().mkpath(QFileInfo(target).absolutePath()) && ok;
        ok = copyFile(file, target, true) && ok;
    }
    return ok;
}
} // namespace

void SetingWidget::slot_ExportControlLog()
{
    TcpUpDownFile::getInstance()->startExportLogs(500, DevicePaths::appPath(QStringLiteral("controlLogs")) + stamp());
}

void SetingWidget::slot_exportMyConfigFile()
{
    if (m_backupRunning) {
        SnackbarMessage::showMessage(tr("请勿重复操作!"), 500, 1, true);
        return;
    }
    m_backupRunning = true;
    const QString time = stamp();
    const QString folder = DevicePaths::appPath(QStringLiteral("SystemBackup")) + time;
    ControlConfigFileExportDialog dialog(1, folder, nullptr);
    TcpUpDownFile::getInstance()->addDownloadTask(TcpUpDownFile::ConfigDownload, folder, 1,
                                                   {QStringLiteral("kvx.out")});
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted) {
        // Nothing of an earlier backup of the same minute is mixed in; the
        // transfer's own files land in their own (unique) folder.
        QDir().mkpath(folder);
        const QString jobs = jobRootFolder() + QStringLiteral("/robotJob");
        const QString copy = folder + QStringLiteral("/robotJob") + time;
        if (QDir(jobs).exists() && copyTree(jobs, copy)) {
            for (int n = 1; n <= 4; ++n)
                QFile::remove(copy + QStringLiteral("/R%1/RobotResetProgram.ResetPro").arg(n));
            SnackbarMessage::showMessage(tr("作业文件下载完成,保存在目录：") + copy, 3000, 1, true);
        }
        const QString program = QCoreApplication::applicationFilePath();
        copyFile(program, folder + QLatin1Char('/') + QFileInfo(program).fileName(), true);
        copyFile(DevicePaths::appPath(QStringLiteral("config.db")), folder + QStringLiteral("/config.db"), true);
        flushFileSystem();
    }
    m_backupRunning = false;
}

SetingWidget *SetingWidget::getInstance()
{
    static QPointer<SetingWidget> instance;
    if (!instance)
        instance = new SetingWidget;
    return instance;
}

int SetingWidget::axisCountOfType(int robotType)
{
    return robotAxisCountOfType(robotType);
}

QStringList SetingWidget::axisNames(int frame)
{
    return frameAxisNames(frame);
}

int SetingWidget::currentAxisCount() const
{
    return axisCountOfType(int(Robot::getInstance()->robotType));
}

void SetingWidget::fillDinPortCombos(const QVector<QComboBox *> &boxes, const QString &first)
{
    fillPorts(boxes, first, IoPortKind::Din);
}

void SetingWidget::fillAinPortCombos(const QVector<QComboBox *> &boxes, const QString &first)
{
    fillPorts(boxes, first, IoPortKind::Ain);
}

void SetingWidget::fillAoutPortCombos(const QVector<QComboBox *> &boxes, const QString &first)
{
    fillPorts(boxes, first, IoPortKind::Aout);
}

bool SetingWidget::isSigned1000Text(const QString &text) const
{
    return ::isSigned1000Text(text);
}

bool SetingWidget::isZeroToFiveText(const QString &text) const
{
    return ::isZeroToFiveText(text);
}

void SetingWidget::fillDoutPortCombos(const QVector<QComboBox *> &boxes, const QString &first)
{
    fillPorts(boxes, first, IoPortKind::Dout);
}

void SetingWidget::slot_getResetPoint()
{
    if (App::isResetJob) {
        SnackbarMessage::showMessage(tr("正在编辑复位程序，不允许操作！"), 3000, 4, false);
        return;
    }
    if (App::pendingOperation == 3) {
        SnackbarMessage::showMessage(tr("正在执行%1操作，不允许操作！").arg(tr("修改速度")), 3000, 4, false);
        return;
    }
    Robot *robot = Robot::getInstance();
    if (robot->operationMode() == RUN_MODE)
        return;
    Json::Value v(Json::objectValue);
    v["robot"] = currentRobotNumber();
    robot->sendCommand(0x2F17, JsonPayload::toBytes(v));
}

void SetingWidget::slot_BtnBackgroundTaskSettingClick()
{
    if (!checkTechnicianLevel(App::userLevel, tr("后台任务")))
        return;
    if (!Robot::getInstance()->connected && !App::Simulation) {
        SnackbarMessage::showMessage(tr("请连接控制器！"), 3000, 4, false);
        return;
    }
    if (App::specialProcess == 1) {
        SnackbarMessage::showMessage(tr("请切换到通用工艺模式！"), 3000, 4, false);
        return;
    }
    PthreadWidget::openFromSettings();
}
