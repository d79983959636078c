#include "setingwidget.h"

#include "parampages.h"

#include "editoraxes.h"
#include "editorvalidators.h"

#include "editorlists.h"

#include "app.h"
#include "currentrobot.h"
#include "jsonpayload.h"
#include "robot.h"
#include "robottypes.h"
#include "snackbarmessage.h"

#include "app/promptwidget.h"
#include "app/windowsmanager.h"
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
#include <QFrame>
#include <QPointer>
#include <QToolButton>

namespace {

void fillPorts(const QVector<QComboBox *> &boxes, const QString &first, IoPortKind kind)
{
    for (QComboBox *box : boxes)
        fillPortLabels(box, kind, first);
}

} // namespace

SetingWidget::SetingWidget(QWidget *parent) : QStackedWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    buildMainMenu();
    registerSettingsParamPages();
    connectIoConfigPage();
    connect(PromptWidget::getInstance(), &PromptWidget::sureExportControlLog, this, &SetingWidget::slot_ExportControlLog);
    // The pendant's reset-point key.
    connect(Robot::getInstance(), &Robot::robot_point_reset, this, &SetingWidget::slot_getResetPoint);
}

SetingWidget::~SetingWidget() = default;

void SetingWidget::buildMainMenu()
{
    // Page 0: the menu panel over the button bar, 714 x 504 like every page
    // of the hub.
    resize(714, 504);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("setMainButtonWidget"));
    page->setStyleSheet(QStringLiteral(
        "#setMainButtonWidget{background-color:#447181;border-color:rgb(255,255,255);border-width:1px;border-style:solid;}"));
    auto *panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("Btoolbackwidget"));
    panel->setGeometry(0, 0, 714, 449);
    panel->setStyleSheet(QStringLiteral("background-color:%1;").arg(App::_pThemeColor.value(1, QStringLiteral("#DBF1F8"))));
    auto *bar = new QFrame(page);
    bar->setObjectName(QStringLiteral("frame_7"));
    bar->setGeometry(0, 448, 714, 63);
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFrameShadow(QFrame::Raised);
    bar->setStyleSheet(QStringLiteral("background-color:%1;").arg(App::_pThemeColor.value(2, QStringLiteral("#467483"))));

    auto *button = new QToolButton(panel);
    button->setObjectName(QStringLiteral("BtnBackgroundTaskSetting"));
    button->setGeometry(17, 300, 128, 128);
    button->setText(tr("后台任务"));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(QIcon(Robot::menuIconPath(QStringLiteral("Backgroundtasks.png"))));
    button->setIconSize(QSize(60, 60));
    button->setFont(makeFont(10, 50));
    button->setStyleSheet(QStringLiteral(
        "QToolButton{color: rgb(44, 44, 44);;background-color:rgba(0,0,0,0);border-style:none;}\n"));
    m_backgroundTaskButton = button;
    connect(button, &QToolButton::clicked, this, &SetingWidget::slot_BtnBackgroundTaskSettingClick);

    addWidget(page);
    setCurrentIndex(0);
}

QToolButton *SetingWidget::menuButton(const QString &objectName) const
{
    return widget(0)->findChild<QToolButton *>(objectName);
}

void SetingWidget::adjustLayout()
{
    m_layoutAdjusted = true;
    scaleStackToLargeScreen(this);
}

void SetingWidget::slot_returnMainPage()
{
    if (App::configFileMismatch) {
        SnackbarMessage::showMessage(App::pendingOperationText, 3000, 4, false);
        return;
    }
    raise();
    TeachBoxWidgetFoundation::closeAllMainPages();
    PromptWidget::getInstance()->close();
    currentWndPage = 22;
    raiseFloatingWidgets();
    emit sw_WidgetTitle(1, 0, 0);
    setCurrentIndex(0);
}

void registerSettingsScreens()
{
    SetingWidget::getInstance();
    // The window manager's settings window is the hub; the background-task
    // screen's return leads back to its main menu.
    WindowsManager::registerScreen(WindowsManager::SettingsHub,
                                   [] { return static_cast<QObject *>(SetingWidget::getInstance()); });
    PthreadWidget::setSettingsReturn([] { SetingWidget::getInstance()->slot_returnMainPage(); });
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

QStringList SetingWidget::axisNames(int frame)
{
    return frameAxisNames(frame);
}

int SetingWidget::currentAxisCount() const
{
    return RobotTypes::axisCount(int(Robot::getInstance()->robotType));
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
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    robot->sendCommand(0x2F17, JsonPayload::toBytes(v));
}

void SetingWidget::slot_BtnBackgroundTaskSettingClick()
{
    // A second press while this runs (its checks may show a toast and wait)
    // finds the button disconnected.
    App::pendingOperation = 27;
    if (m_backgroundTaskButton)
        disconnect(m_backgroundTaskButton, &QToolButton::clicked, this, &SetingWidget::slot_BtnBackgroundTaskSettingClick);
    if (checkTechnicianLevel(App::userLevel, tr("后台任务"))) {
        if (!Robot::getInstance()->connected && !App::Simulation)
            SnackbarMessage::showMessage(tr("请连接控制器！"), 3000, 4, false);
        else if (App::specialProcess == 1)
            SnackbarMessage::showMessage(tr("请切换到通用工艺模式！"), 3000, 4, false);
        else
            PthreadWidget::openFromSettings();
    }
    if (m_backgroundTaskButton)
        connect(m_backgroundTaskButton, &QToolButton::clicked, this, &SetingWidget::slot_BtnBackgroundTaskSettingClick,
                Qt::UniqueConnection);
    App::pendingOperation = 0;
}
