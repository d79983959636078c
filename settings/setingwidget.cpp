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
#include "app/screenevents.h"
#include "app/screenplaceholder.h"
#include "app/windowsmanager.h"
#include "app/startup.h"
#include "editor/instructiontext.h"
#include "files/filetransfer.h"
#include "files/filetransferdialogs.h"
#include "files/pthreadwidget.h"
#include "foundation/devicepaths.h"
#include "foundation/helpers.h"
#include "foundation/permissions.h"
#include "foundation/snackbarmessage.h"
#include "storage/storagelinks.h"
#include "program/jobnames.h"
#include "link/jsonread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>

#include <QComboBox>
#include <QFrame>
#include <QPointer>
#include <QDebug>
#include <QScopedValueRollback>
#include <QToolButton>

namespace {

void fillPorts(const QVector<QComboBox *> &boxes, const QString &first, IoPortKind kind)
{
    for (QComboBox *box : boxes)
        fillPortLabels(box, kind, first);
}

// The hub's page table: the object name of each page and the name its
// stand-in shows while the page is not built.
struct HubPage {
    const char *objectName;
    const char *title;
};
const HubPage kHubPages[] = {
    {"setMainButtonWidget", QT_TRANSLATE_NOOP("SetingWidget", "设置")},
    {"Versionpage", QT_TRANSLATE_NOOP("SetingWidget", "版本升级")},
    {"SysSettingPage", QT_TRANSLATE_NOOP("SetingWidget", "系统设置")},
    {"jointyanshi", QT_TRANSLATE_NOOP("SetingWidget", "关节参数")},
    {"GuideControllerPage", QT_TRANSLATE_NOOP("SetingWidget", "配置向导")},
    {"MoreSetpage", QT_TRANSLATE_NOOP("SetingWidget", "更多设置")},
    {"IOConfigPage", QT_TRANSLATE_NOOP("SetingWidget", "IO配置")},
    {"DKEPage", QT_TRANSLATE_NOOP("SetingWidget", "笛卡尔参数")},
    {"DHParameterWidget", QT_TRANSLATE_NOOP("SetingWidget", "DH参数")},
    {"JointParamWidget", QT_TRANSLATE_NOOP("SetingWidget", "关节参数")},
    {"RobotParaPage", QT_TRANSLATE_NOOP("SetingWidget", "用户坐标标定")},
    {"ExternPage", QT_TRANSLATE_NOOP("SetingWidget", "用户标定")},
    {"ZeroPositionWidget", QT_TRANSLATE_NOOP("SetingWidget", "零点位置")},
};
constexpr int kHubPageCount = int(sizeof(kHubPages) / sizeof(kHubPages[0]));

// What the hub follows from start-up on, before it is first made: the user
// frame in use and the controller's weld and weave notes.
struct HubFacts {
    int userCoordNum = 0;
    QStringList weldNotes;
    QStringList weaveNotes;
};
HubFacts &hubFacts()
{
    static HubFacts facts;
    return facts;
}

// Element n (from 1) of a notes list; a single blank without one.
QString noteOf(const QStringList &notes, int n)
{
    const QString note = n >= 1 && n <= notes.size() ? notes.at(n - 1) : QString();
    return note.isEmpty() ? QStringLiteral(" ") : note;
}

QStringList notesOf(const Json::Value &reply, const char *member)
{
    QStringList notes;
    const Json::Value &list = reply[member];
    if (list.isArray())
        for (const Json::Value &note : list)
            notes << JsonRead::toText(note);
    return notes;
}

} // namespace

SetingWidget::SetingWidget(QWidget *parent)
    : QStackedWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("setingwidget"), this, PersistentPage)
{
    setObjectName(QStringLiteral("SetingStackedWidget"));
    setWindowFlags(Qt::FramelessWindowHint);
    buildMainMenu();
    registerSettingsParamPages();
    connectIoConfigPage();
    connect(PromptWidget::getInstance(), &PromptWidget::sureExportControlLog, this, &SetingWidget::slot_ExportControlLog);
    Robot *robot = Robot::getInstance();
    connect(PromptWidget::getInstance(), &PromptWidget::cancelExportControlLog, this,
            &SetingWidget::slot_exportControlLog);
    // The pendant's reset-point key, the user frame in use and the weld and
    // weave notes are followed from start-up without the hub
    // (registerSettingsScreens); the hub only passes the frame on.
    connect(robot, &Robot::robot_usercoords_inuse, this, [this] { emit signal_showCurrentUserCoords(); });
    connect(robot, &Robot::robot_Rec_ControlVersion, this, &SetingWidget::slot_receiveControlVersion);
    connect(ScreenEvents::instance(), &ScreenEvents::controllerConnected, this,
            [this] { slot_updateVersionName(true); });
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
    // The pendant's reset-point key, the IO board configuration, the user
    // frame in use and the notes work from start-up on; the hub itself is
    // made when it is first used.
    SetingWidget::followIoConfigurationFromStart();
    static bool served = false;
    if (!served) {
        served = true;
        Robot *robot = Robot::getInstance();
        QObject::connect(robot, &Robot::robot_point_reset, robot, &SetingWidget::requestResetPoint);
        QObject::connect(robot, &Robot::robot_usercoords_inuse, robot,
                         [](int number) { hubFacts().userCoordNum = number; });
        QObject::connect(robot, &Robot::signal_weldParaNotes, robot, &SetingWidget::storeWeldParaNotes);
    }
    // The display texts of the program tables carry the notes.
    setInstructionNoteSources([](int n) { return SetingWidget::weldNote(n); },
                              [](int n) { return SetingWidget::weaveNote(n); });
    // The window manager's settings window is the hub; the background-task
    // screen's return leads back to its main menu.
    WindowsManager::registerScreen(WindowsManager::SettingsHub,
                                   [] { return static_cast<QObject *>(SetingWidget::getInstance()); });
    PthreadWidget::setSettingsReturn([] { SetingWidget::getInstance()->slot_returnMainPage(); });
    // The log page's "导出" opens the hub's controller-log export.
    StorageLinks::exportControllerLog = [] { SetingWidget::getInstance()->slot_exportControlLog(); };
    // The user page names itself through the hub's title.
    StorageLinks::settingsTitle = [](int window, int index, int number) {
        SetingWidget::getInstance()->emitWidgetTitle(window, index, number);
    };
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
    TcpUpDownFile::getInstance()->startExportLogs(500, ExportControlLogDialog::newLogFolder());
}

void SetingWidget::slot_exportControlLog()
{
    PromptWidget::getInstance()->hide();
    if (m_logExportRunning) {
        SnackbarMessage::showMessage(tr("请勿重复操作!"), 500, 1, true);
        return;
    }
    QScopedValueRollback<bool> running(m_logExportRunning, true);
    ExportControlLogDialog dialog(ExportControlLogDialog::newLogFolder(), nullptr);
    dialog.exec();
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
    if (!instance) {
        instance = new SetingWidget;
        WindowsManager::adopt(WindowsManager::SettingsHub, instance);
    }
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
    requestResetPoint();
}

void SetingWidget::requestResetPoint()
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

// ---- what the main window asks of the hub ----

int SetingWidget::currentIndex() const
{
    const QWidget *page = currentWidget();
    for (int i = 0; page && i < kHubPageCount; ++i)
        if (page->objectName() == QLatin1String(kHubPages[i].objectName))
            return i;
    return -1;
}

void SetingWidget::setCurrentIndex(int index)
{
    showHubPage(index);
}

void SetingWidget::addHubPage(int index, QWidget *page)
{
    // Pages are found by their object name, so a page built on first use
    // joins the stack wherever; a name the table does not give that place
    // is a wiring fault.
    if (index < 0 || index >= kHubPageCount || page->objectName() != QLatin1String(kHubPages[index].objectName)) {
        qCritical() << "settings hub: page" << page->objectName() << "does not belong at" << index;
        return;
    }
    if (indexOf(page) < 0)
        addWidget(page);
}

void SetingWidget::showHubPage(int index)
{
    if (index >= 0 && index < kHubPageCount) {
        if (auto *page = findChild<QWidget *>(QLatin1String(kHubPages[index].objectName), Qt::FindDirectChildrenOnly)) {
            if (indexOf(page) >= 0) {
                QStackedWidget::setCurrentWidget(page);
                return;
            }
        }
    }
    // Not built yet: a page that says so, over the hub, whose return leads
    // back to the main menu.
    const QString name = index >= 0 && index < kHubPageCount ? QLatin1String(kHubPages[index].objectName)
                                                             : QStringLiteral("SetingWidgetPage%1").arg(index);
    const QString title = tr(index >= 0 && index < kHubPageCount ? kHubPages[index].title : kHubPages[0].title);
    ScreenPlaceholder *standIn = ScreenPlaceholder::open(name, title, parentWidget());
    connect(standIn, &ScreenPlaceholder::returnRequested, this,
            [this, standIn = QPointer<ScreenPlaceholder>(standIn)] {
                if (standIn)
                    standIn->close();
                slot_returnMainPage();
            },
            Qt::UniqueConnection);
}

void SetingWidget::showVersionPage()
{
    emit sw_WidgetTitle(1, 4, 0);
    showHubPage(1);
}

void SetingWidget::showSystemSettingPage()
{
    emit sw_WidgetTitle(1, 28, 0);
    showHubPage(2);
}

void SetingWidget::showPageWithTitle(int window, int page, int number)
{
    emit sw_WidgetTitle(window, page, number);
    showHubPage(page);
}

void SetingWidget::resumeGuide(int step)
{
    if (step == 0)
        showHubPage(4);
    else if (step == 1) {
        emit sw_WidgetTitle(1, 33, 0);
        showHubPage(8);
    }
}

void SetingWidget::downloadJobFilesIfAllowed()
{
    ScreenLinks::downloadJobFilesIfAllowed();
}

void SetingWidget::askVersionNumber()
{
    Json::Value version(Json::objectValue);
    version["version"] = pendantRelease().toStdString();
    Robot::getInstance()->sendCommand(0x3402, JsonPayload::toBytes(version));
    writeLog(tr("获取控制器版本"), 1);
}

void SetingWidget::slot_receiveControlVersion(const QByteArray &json)
{
    Json::Value reply;
    if (!JsonRead::object(json, reply))
        return;
    if (MainWindowLink *main = ScreenLinks::mainWindow())
        main->setControlVersionReceived(true);
}

void SetingWidget::slot_updateVersionName(bool connected)
{
    if (m_controllerRestarting && connected)
        askVersionNumber();
    m_controllerRestarting = false;
}

void SetingWidget::slot_getCurrentUser(int number)
{
    hubFacts().userCoordNum = number;
    emit signal_showCurrentUserCoords();
}

int SetingWidget::currentUserCoordNum() const
{
    return hubFacts().userCoordNum;
}

void SetingWidget::setCurrentUserCoordNum(int number)
{
    hubFacts().userCoordNum = number;
}

void SetingWidget::storeWeldParaNotes(const QByteArray &json)
{
    Json::Value reply;
    JsonRead::object(json, reply);
    hubFacts().weldNotes = notesOf(reply, "weldNotes");
    hubFacts().weaveNotes = notesOf(reply, "weavParameterNotes");
}

QString SetingWidget::weldNote(int n)
{
    return noteOf(hubFacts().weldNotes, n);
}

QString SetingWidget::weaveNote(int n)
{
    return noteOf(hubFacts().weaveNotes, n);
}
