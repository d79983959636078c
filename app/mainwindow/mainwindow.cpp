#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app.h"
#include "currentrobot.h"
#include "devicepaths.h"
#include "helpers.h"
#include "jsonpayload.h"
#include "jsonread.h"
#include "mainwindowlogic.h"
#include "mainwindowrequests.h"
#include "controlboard.h"
#include "digitalkeyboard.h"
#include "virtualkeyboard.h"
#include "maskwidget.h"
#include "messagepopup.h"
#include "popwidget.h"
#include "openjobregistry.h"
#include "permissions.h"
#include "promptwidget.h"
#include "screenevents.h"
#include "screenlinks.h"
#include "showrunningstatewidget.h"
#include "snackbarmessage.h"
#include "robotswitch.h"
#include "startupexchange.h"
#include "statuspopups.h"
#include "storagelinks.h"
#include "teachboxdatabase.h"
#include "velmoresources.h"
#include "waitingwnd.h"
#include "widgetaxis.h"
#include "windowsmanager.h"
#include "logwidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTime>
#include <QTimer>

using JsonPayload::robotBody;
using MainWindowRequests::send;

// Which picture the servo-ready flashing shows next.
int servoFlashPhase = 0;

namespace {

// Image of each status-bar field by field number (0 and out of range: program).
const char *const kFieldImages[] = {"/ProgramState.png", "/SpeedState.png", "/RobotState.png",
                                    "/ToolState.png", "/TechnologyState.png", "/CoordState.png"};

// Menu buttons by image index: object name and image base name.
struct MenuButton {
    const char *object;
    const char *image;
};
const MenuButton kMenuButtons[] = {
    {"btnSetting", "SettingPageIcon"},    {"btnState", "StatePageIcon"},
    {"btnProject", "ProListPageIcon"},    {"btnJobFile", "ProgramPageIcon"},
    {"btnLog", "RecordPageIcon"},         {"btnTechnology", "TechnologyPageIcon"},
    {"btnVar", "VariablePageIcon"},       {"btnReal", "RealPageIcon"},
    {"btnUser", "ManagerPageIcon"},       {"btnUser", "TechnicianPageIcon"},
    {"btnUser", "OperatorPageIcon"},
};

// The image-name prefix of the interface language; false for a language
// without images.
bool languagePrefix(QString *prefix)
{
    switch (App::uiLanguage) {
    case 0: *prefix = QString(); return true;
    case 1: *prefix = QStringLiteral("en"); return true;
    case 2: *prefix = QStringLiteral("kr"); return true;
    default: return false;
    }
}

int userButtonIndex()
{
    return App::userLevel == 2 ? 8 : App::userLevel == 1 ? 9 : 10;
}

bool versionLocked()
{
    return App::configFileMismatch;
}

int servoStateOf(Robot *robot, int n)
{
    switch (n) {
    case 1: return robot->servoStatusR1();
    case 2: return robot->servoStatusR2();
    case 3: return robot->servoStatusR3();
    case 4: return robot->servoStatusR4();
    default: return 0;
    }
}

void setServoStateOf(Robot *robot, int n, int state)
{
    switch (n) {
    case 1: robot->m_servoStatusR1 = state; break;
    case 2: robot->m_servoStatusR2 = state; break;
    case 3: robot->m_servoStatusR3 = state; break;
    case 4: robot->m_servoStatusR4 = state; break;
    default: break;
    }
}

void toast(const QString &text, int msecs, int logType, bool log)
{
    SnackbarMessage::showMessage(text, msecs, logType, log);
}

// Pop-up page name, class name and creation position (normal, enlarged).
struct PopupPlace {
    const char *pageName;
    const char *className;
    QPoint pos;
    QPoint enlargedPos;
};
const PopupPlace kTeachModePopup = {"stateBarForTeachModePopWidget", "StateBarForTeachModePopWidget", {120, 65}, {178, 83}};
const PopupPlace kServoPopup = {"stateBarForServoStatePopWidget", "StateBarForServoStatePopWidget", {210, 65}, {280, 83}};
const PopupPlace kProgramPopup = {"stateBarForProgramPopWidget", "StateBarForProgramPopWidget", {295, 65}, {384, 83}};
const PopupPlace kSpeedPopup = {"stateBarForSpeedPopWidget", "StateBarForSpeedPopWidget", {355, 65}, {470, 83}};
const PopupPlace kRobotPopup = {"stateBarForRobotPopWidget", "StateBarForRobotPopWidget", {450, 65}, {600, 83}};
const PopupPlace kToolPopup = {"stateBarForToolPopWidget", "StateBarForToolPopWidget", {540, 65}, {700, 83}};
const PopupPlace kTechnologyPopup = {"stateBarForTechnologyPopWidget", "StateBarForTechnologyPopWidget", {620, 65}, {800, 83}};
const PopupPlace kCoordPopup = {"stateBarForCoordPopWidget", "StateBarForCoordPopWidget", {675, 65}, {900, 83}};

QPoint placeOf(const PopupPlace &place)
{
    return screenMode == 1 ? place.enlargedPos : place.pos;
}

template <class Popup>
Popup *existingOrNew(const PopupPlace &place)
{
    if (auto *existing = qobject_cast<Popup *>(ScreenLinks::screen(place.pageName)))
        return existing;
    return new Popup(placeOf(place));
}

} // namespace

// ============================================================ construction

CMainInterface::CMainInterface(QWidget *parent)
    : QWidget(parent),
      TeachBoxWidgetFoundation(QStringLiteral("mainWindow"), QPointer<QWidget>(this), 0),
      ui(new Ui::CMainInterface)
{
    initVelmoResources();
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose, true);

    (new MaskWidget(this))->hide();
    (new PopMaskWidget(this))->hide();
    (new VirtualKeyboard(this))->hide();
    (new DigitalKeyboard(this))->hide();

    m_pRobot = Robot::getInstance();
    currentRobot = 1;
    m_pRunningStateWidget = ShowRunningStateWidget::getInstance();
    m_pRunningStateWidget->setParentWidget(this);
    m_pRunningStateWidget->hide();
    m_toolNumber = 0;
    m_robotSwitch = new RobotSwitch(RobotSwitch::Timing(), this);
    // Pages above this layer (the motion editor) read the coordinate shown.
    QPointer<CMainInterface> self(this);
    ScreenLinks::setCoordinateStatusText([self] { return self ? self->coordStatusText() : QString(); });

    connect(m_pRobot, &Robot::signal_updateTeachtype, this, &CMainInterface::slot_updateTeachtype);
    connect(m_pRobot, &Robot::sig_show_click_btn, this, &CMainInterface::slot_showClickBtn);
    connect(m_pRobot, &Robot::robot_change_CurRobotType, this, &CMainInterface::slot_reSetCoordWindShow);
    connect(m_pRobot, &Robot::robot_receiveConntrollerInitState, this, &CMainInterface::slot_updateRobotInitState);
    createStartupExchange();

    m_pBtnExit = new QPushButton(tr("退出"), this);
    m_pBtnExit->setObjectName(QStringLiteral("m_pBtnExit"));
    m_pBtnExit->hide();

    auto *board = new ControlBoard(this);
    connect(this, &CMainInterface::sig_CoordState, board, &ControlBoard::setCoordState);

    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setFixedSize(1181, 600);
    if (App::isQZWidnows) {
        setWindowFlags(Qt::FramelessWindowHint);
        setFixedSize(1280, 800);
        auto *left = new QLabel(this);
        left->setObjectName(QStringLiteral("leftBackground"));
        left->setPixmap(QPixmap(QStringLiteral(":/new/picture/Resources/res") + QStringLiteral("/leftbackground.png")));
        left->setScaledContents(true);
        left->setFixedSize(100, 600);
        left->move(1182, 51);
        left->show();
        auto *bottom = new QLabel(this);
        bottom->setObjectName(QStringLiteral("bottomBackground"));
        bottom->setPixmap(QPixmap(QStringLiteral(":/new/picture/Resources/res") + QStringLiteral("/bottombackground.png")));
        bottom->setScaledContents(true);
        bottom->setFixedSize(1280, 200);
        bottom->move(0, 602);
        bottom->show();
        m_pBtnExit->show();
        m_pBtnExit->setFixedSize(98, 50);
        m_pBtnExit->move(1182, 0);
        connect(m_pBtnExit, &QPushButton::released, this, &CMainInterface::slot_exitProgram);
    }

    board->restoreFullSize();
    board->move(801, 1);
    m_pRunningStateWidget->move(801, 291);
    m_pRunningStateWidget->show();

    // Logo: the customer's file in the customisation folder wins.
    const QString customLogo = DevicePaths::appDir() + QStringLiteral("/change/Logo.png");
    if (QFile::exists(customLogo)) {
        ui->mainicon->setStyleSheet(QStringLiteral("border-image: url(") + customLogo + QStringLiteral(");"));
        setWindowIcon(QIcon(customLogo));
    } else {
        ui->mainicon->setStyleSheet(QStringLiteral("border-image: url(:/new/picture/Resources/res/Logo.png);"));
        setWindowIcon(QIcon(QStringLiteral(":/new/picture/Resources/res/Logo.png")));
    }

    // Initial status bar.
    setWidgetImage(ui->m_pWidgetModeState, QStringLiteral("/ServoCheng.png"));
    ui->m_pLabelTeachModeText->setText(tr("启动中"));
    ui->m_pLabelTeachModeText->setAlignment(Qt::AlignCenter);
    ui->m_pLabelTeachModeText->setFont(makeFont(13, 50));
    ui->TeachmodeType->hide();
    ui->TeachmodeType->setFont(makeFont(8, 50));
    setWidgetImage(ui->m_pWidgetServerState, QStringLiteral("/ServoOff.png"));
    ui->m_pLabelSeverRun->setAlignment(Qt::AlignCenter);
    ui->m_pLabelSeverRun->setStyleSheet(QStringLiteral("border-style: none;"));
    ui->m_pLabelSeverRun->setText(tr("伺服停止"));
    ui->m_pLabelSeverRun->setFont(makeFont(13, 50));
    ui->m_pWidgetServerState->raise();
    for (int field = 0; field <= 5; ++field)
        setStateFieldImage(field);
    setStatusLabelText(ui->m_pLabelStatusProgramText, tr("停止"));
    setStatusLabelText(ui->m_pLabelStatusSpeedText, tr("1%"));
    setStatusLabelText(ui->m_pLabelStatusRobotText, tr("Robot1"));
    setStatusLabelText(ui->m_pLabelStatusToolText, tr(" 无工具"));
    setStatusLabelText(ui->m_pLabelStatusTechnologyText, tr("通用"));
    setStatusLabelText(ui->m_pLabelStatusCoordText, tr("关节"));

    if (App::uiLanguage == 1) {
        ui->m_pLabelStatusProgramText->setFont(makeFont(12, 50));
        ui->m_pLabelStatusToolText->setFont(makeFont(12, 50));
        ui->m_pLabelStatusTechnologyText->setFont(makeFont(8, 50));
        ui->m_pLabelStatusCoordText->setFont(makeFont(8, 50));
        ui->m_pLabelStatusProgramText->resize(41, 25);
        ui->m_pLabelStatusProgramText->move(10, 35);
        ui->m_pLabelStatusToolText->resize(80, 25);
        ui->m_pLabelStatusToolText->move(0, 33);
        ui->m_pLabelStatusTechnologyText->resize(80, 25);
        ui->m_pLabelStatusTechnologyText->move(0, 37);
        ui->m_pLabelStatusCoordText->resize(80, 25);
        ui->m_pLabelStatusCoordText->move(0, 37);
        ui->m_pWidgetTittlelabel->setFont(makeFont(8, 50));
    }

    const QStringList &theme = App::_pThemeColor;
    ui->m_pWidgetTittle->setStyleSheet(QStringLiteral("background-color:") + theme.value(0) + QStringLiteral(";"));
    ui->m_pWidgetMainBackroundWindow->setStyleSheet(
        QStringLiteral("background-color:#447181;border-color:rgb(255,255,255);border-width:0px;border-style:solid;"));
    ui->m_pWidgetMainWindow->setStyleSheet(QStringLiteral("background-color:") + theme.value(1)
                                           + QStringLiteral(";border-color:rgb(255,255,255);border-width:0px;border-style:solid;"));
    ui->m_pWidgetTittlelabel->setStyleSheet(QStringLiteral("color: rgb(255, 255,255);"));
    ui->m_programcmdNo->setStyleSheet(QStringLiteral("color: rgb(255, 255,255);"));

    connectRobotSignals();
    m_pWindowsManager = WindowsManager::getInstance();
    connect(m_pWindowsManager, &WindowsManager::WidgetTitle, this, &CMainInterface::widgetTittleShow);
    connect(m_pWindowsManager, &WindowsManager::signal_showClickBtn, this, &CMainInterface::slot_showClickBtn);
    // The jog hint box follows the main window's show and hide requests.
    connect(this, &CMainInterface::signal_showHideWidgetAxis, this, [](int status) {
        if (WidgetAxis::exists()) {
            if (QPointer<WidgetAxis> box = WidgetAxis::getInstance())
                box->slot_showHideMyself(status);
        }
    });
    // The user and log pages of the store layer.
    StorageLinks::MainWindowHooks &storeHooks = StorageLinks::mainWindow();
    storeHooks.userChanged = [this] { slot_setChangeCurrentUser(); };
    storeHooks.showTitle = [this](int window, int index, int number) { widgetTittleShow(window, index, number); };
    storeHooks.connectShowLogs = [this](QObject *receiver, std::function<void(int)> show) {
        connect(this, &CMainInterface::sig_logsWindows, receiver, std::move(show));
    };

    m_pClockTimer = new QTimer(this);
    m_pClockTimer->setObjectName(QStringLiteral("m_pClockTimer"));
    connect(m_pClockTimer, &QTimer::timeout, this, &CMainInterface::slot_showTime);
    m_pClockTimer->start(60000);
    slot_showTime();
    m_pServoFlashTimer = new QTimer(this);
    m_pServoFlashTimer->setObjectName(QStringLiteral("m_pServoFlashTimer"));
    connect(m_pServoFlashTimer, &QTimer::timeout, this, &CMainInterface::slot_setServoflash);
    m_pUserTimeoutTimer = new QTimer(this);
    m_pUserTimeoutTimer->setObjectName(QStringLiteral("m_pUserTimeoutTimer"));
    connect(m_pUserTimeoutTimer, &QTimer::timeout, this, &CMainInterface::slot_startTiming);
    m_userTimeoutSeconds = 0;

    ui->m_pWidgetTittlelabel->setText(QString());
    ui->m_programcmdNo->setText(QString());
    for (int &state : m_programRunState)
        state = 0;

    connectMenuButtons();

    for (QWidget *w : {static_cast<QWidget *>(ui->m_pWidgetModeState), static_cast<QWidget *>(ui->m_pWidgetServerState),
                       static_cast<QWidget *>(ui->m_pWidgetProgramState), static_cast<QWidget *>(ui->m_pWidgetSpeedState),
                       static_cast<QWidget *>(ui->m_pWidgetRobotState), static_cast<QWidget *>(ui->m_pWidgetToolstate),
                       static_cast<QWidget *>(ui->m_pWidgetTechnologyState), static_cast<QWidget *>(ui->m_pWidgetCoordState),
                       static_cast<QWidget *>(ui->mainicon)})
        w->installEventFilter(this);

    applyEnlargedLayout();
}

CMainInterface::~CMainInterface()
{
    StorageLinks::mainWindow() = StorageLinks::MainWindowHooks();
    delete ui;
}

void CMainInterface::connectRobotSignals()
{
    Robot *r = m_pRobot;
    connect(r, &Robot::robot_servo_changed, this, &CMainInterface::slot_setServoState);
    connect(r, &Robot::robot_coord_changed, this, &CMainInterface::slot_setCoordState);
    connect(r, &Robot::robot_speed_changed, this, &CMainInterface::slot_setSpeedState);
    connect(r, &Robot::robot_mode_changed, this, &CMainInterface::slot_setModeState);
    connect(r, &Robot::robot_tool_changed, this, &CMainInterface::slot_setToolState);
    connect(r, &Robot::robot_key_f1Pressed, this, &CMainInterface::slot_clearServoError);
    connect(r, &Robot::robot_change_RobotSum, this, &CMainInterface::slot_reSetStateBarForRobot);
    connect(r, &Robot::robot_key_sig_fbPressed, this, &CMainInterface::slot_changeFBIcon);
    connect(r, &Robot::robot_key_sig_robPressed, this, [this] { slot_changeRobot(true); });
    connect(r, &Robot::robot_key_sig_jogPressed, this, &CMainInterface::slot_changeToSyncAxis);
    connect(r, &Robot::robot_change_CurRobot, this, &CMainInterface::CurrentRobot);
    connect(r, &Robot::pro_run_status, this, &CMainInterface::slot_receiveProRunStatus);
    connect(r, &Robot::robot_change_CurRobotType, this, &CMainInterface::slot_receiveRobotTypeChange);
    connect(r, &Robot::robot_acc_speed, this, &CMainInterface::slot_showAccSpeedDlg);
    connect(r, &Robot::robot_dec_speed, this, &CMainInterface::slot_showDecSpeedDlg);
    connect(r, &Robot::robot_weldManulOperateVisible, this, &CMainInterface::slot_setManulOperateState);
    // The settings hub checks the controller's versions and then marks the
    // version reply as handled; while there is no settings hub, a reply that
    // parses is taken as handled so the start-up exchange can go on, and,
    // nothing being compared, the pendant stays as before a comparison: the
    // job files may be synchronised, unless the controller itself reports
    // that its configuration files do not fit.
    connect(r, &Robot::robot_Rec_ControlVersion, this, [this](const QByteArray &json) {
        if (ScreenLinks::settingsHub())
            return;
        Json::Value reply;
        if (JsonRead::object(json, reply)) {
            const Json::Value &mismatch = JsonRead::member(reply, "configFileVersionMismatch");
            jobSyncAllowed = !(mismatch.isBool() && JsonRead::toBool(mismatch));
            m_startup->setVersionReceived(true);
        }
    });
    // Link reports: the start-up window relays the robot object's reports.
    WaitingWnd *waiting = WaitingWnd::getInstance();
    connect(waiting, &WaitingWnd::sendnotconnect, this, &CMainInterface::slot_receivenotconnect);
    connect(waiting, &WaitingWnd::sendconnect, this, &CMainInterface::slot_receiveconnect);
    // The shared prompt's answers to the speed questions.
    PromptWidget *prompt = PromptWidget::getInstance();
    connect(prompt, &PromptWidget::sureChangeSpeed, this, &CMainInterface::slot_receiveChangeSpeed);
    connect(prompt, &PromptWidget::sureAddSpeed, this, &CMainInterface::slot_receiveAccSpeed);
    connect(prompt, &PromptWidget::sureDecSpeed, this, &CMainInterface::slot_receiveDecSpeed);
    connect(this, &CMainInterface::pwtButtonShow, prompt, &PromptWidget::pw_sureShow);
}

namespace {
// Shows the shared prompt of a kind, not modal, at its place over the page.
void showSpeedPrompt(int kind)
{
    PromptWidget *prompt = PromptWidget::getInstance();
    prompt->showPrompt(kind, QString());
    prompt->setWindowModality(Qt::NonModal);
    prompt->move(225, 245);
    prompt->show();
    prompt->raise();
}
} // namespace

// ============================================================ clock, exit, user time-out

void CMainInterface::slot_showTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    ui->m_pLabelTime->setText(now.time().toString(tr("hh:mm")));
    ui->m_pLabelTime->setFont(makeFont(19, 50));
    m_pClockTimer->start((60 - now.time().second()) * 1000);
    static const char *const days[] = {QT_TR_NOOP("星期一"), QT_TR_NOOP("星期二"), QT_TR_NOOP("星期三"),
                                       QT_TR_NOOP("星期四"), QT_TR_NOOP("星期五"), QT_TR_NOOP("星期六"),
                                       QT_TR_NOOP("星期天")};
    const int day = now.date().dayOfWeek();
    ui->m_pLabelWeek->setText(day >= 1 && day <= 7 ? tr(days[day - 1]) : QString());
    ui->m_pLabelWeek->setFont(makeFont(15, 50));
    App::CurDate = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    ui->m_pLabelDate->setText(now.date().toString(QStringLiteral("yyyy/MM/dd")));
    ui->m_pLabelDate->setFont(makeFont(10, 50));
}

void CMainInterface::slot_startTiming()
{
    ++m_userTimeoutSeconds;
    if (m_userTimeoutSeconds <= App::timeChangeOperator * 60)
        return;
    App::userLevel = 0;
    ui->btnUser->setStyleSheet(
        QStringLiteral("border-image: url(:/MenuBarImages/Resources/btnMenu/OperatorPageIcon.png);color:rgb(255,255,255);"));
    m_pUserTimeoutTimer->stop();
    m_userTimeoutSeconds = 0;
}

void CMainInterface::stopUserTimeout()
{
    if (m_pUserTimeoutTimer->isActive()) {
        m_pUserTimeoutTimer->stop();
        m_userTimeoutSeconds = 0;
    }
}

void CMainInterface::closeEvent(QCloseEvent *event)
{
    event->accept();
    QCoreApplication::exit(0);
}

void CMainInterface::slot_exitProgram()
{
    QCoreApplication::exit(0);
}

// ============================================================ status-bar click filter

bool CMainInterface::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    if (watched == ui->m_pWidgetRobotState && App::pendingOperation == 27)
        return QObject::eventFilter(watched, event);
    dropGuideLevelIfFinished();
    if (checkNoPendingOperation()) {
        if (versionLocked()) {
            toast(App::pendingOperationText, 3000, 1, true);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    if (App::pendingOperation == 5) {
        showVersionPageIfAllowed();
        toast(App::pendingOperationText, 3000, 1, true);
    }
    return true;
}

// The version and update page while the versions do not fit. The Settings
// menu button opens it for any user level, so an operator is not left at a
// dead end; what the page starts keeps its own level checks.
void CMainInterface::showVersionPage()
{
    slot_showClickBtn(QStringLiteral("setting"));
    m_pWindowsManager->wm_settingWindowProcess();
    if (SettingsHubLink *hub = ScreenLinks::settingsHub())
        hub->showVersionPage();
}

// The same page from the status bar and the Settings key: technician level.
void CMainInterface::showVersionPageIfAllowed()
{
    if (!checkTechnicianLevel(App::userLevel, tr("设置")))
        return;
    showVersionPage();
}

// ============================================================ enlarged layout

void CMainInterface::applyEnlargedLayout()
{
    if (screenMode != 1)
        return;
    const double f = 1.28;
    scaleWidget(this, f, f);
    scaleWidget(ui->m_leftMenu, f, f);
    for (QWidget *w : ui->m_leftMenu->findChildren<QWidget *>())
        scaleWidget(w, f, f);
    if (QPointer<MaskWidget> mask = TeachBoxWidgetFoundation::maskWidget())
        mask->resize(size());
    scaleWidget(ui->m_pWidgetStatus, f, f);
    for (QWidget *w : ui->m_pWidgetStatus->findChildren<QWidget *>())
        scaleWidget(w, f, f);
    setWidgetImage(ui->m_pWidgetModeState, ui->m_pLabelTeachModeText->text() == tr("连接断开")
                                               ? QStringLiteral("/ServoAlarm.png")
                                               : QStringLiteral("/ServoOff.png"));
    setWidgetImage(ui->m_pWidgetServerState, QStringLiteral("/ServoOff.png"));
    for (int field : {1, 0, 2, 5, 3, 4})
        setStateFieldImage(field);
    scaleWidget(ui->m_pWidgetTittle, f, f);
    for (QWidget *w : ui->m_pWidgetTittle->findChildren<QWidget *>())
        scaleWidget(w, f, f);
    scaleWidget(ui->m_pWidgetMainBackroundWindow, f, f);
    for (QWidget *w : ui->m_pWidgetMainBackroundWindow->findChildren<QWidget *>())
        scaleWidget(w, f, f);
}

// ============================================================ title path

void CMainInterface::widgetTittleShow(int currentwnd, int index, int number)
{
    QString toolMethod;
    if (currentwnd == 1 && index == 50) {
        if (ToolFramePageLink *toolPage = ScreenLinks::toolFramePage())
            toolMethod = toolPage->calibrationMethodText();
    }
    const MainWindowLogic::Title t =
        MainWindowLogic::titleFor(currentwnd, index, number, App::isResetJob, toolMethod);
    if (!t.found)
        return;
    ui->m_pWidgetTittlelabel->setText(t.path);
    switch (t.count) {
    case MainWindowLogic::CountLabel::Keep:
        return;
    case MainWindowLogic::CountLabel::Clear:
        ui->m_programcmdNo->setText(QString());
        return;
    case MainWindowLogic::CountLabel::ProgramCount:
    case MainWindowLogic::CountLabel::LineCount:
        break;
    }
    QLabel *count = ui->m_programcmdNo;
    count->setText(t.countText);
    const int length = t.countText.length();
    count->resize(MainWindowLogic::countLabelWidth(length), count->height());
    count->move(MainWindowLogic::countLabelX(length), count->y());
    if (screenMode == 1 && t.count == MainWindowLogic::CountLabel::ProgramCount)
        count->move(MainWindowLogic::enlargedProjectCountX(length), count->y());
}

// ============================================================ images

void CMainInterface::setWidgetImage(QWidget *widget, const QString &name)
{
    QString path = QStringLiteral(":/new/picture/Resources/res") + name;
    const QString custom = DevicePaths::appDir() + QStringLiteral("/change/img") + name;
    if (QFile::exists(custom))
        path = custom;
    const QImage image = QImage(path).scaled(widget->width(), widget->height(), Qt::IgnoreAspectRatio,
                                             Qt::FastTransformation);
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(image));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void CMainInterface::setStateFieldImage(int field)
{
    QString prefix;
    if (!languagePrefix(&prefix))
        return;
    QWidget *widgets[] = {ui->m_pWidgetProgramState, ui->m_pWidgetSpeedState, ui->m_pWidgetRobotState,
                          ui->m_pWidgetToolstate, ui->m_pWidgetTechnologyState, ui->m_pWidgetCoordState};
    const int i = (field >= 1 && field <= 5) ? field : 0;
    QString name = QString::fromLatin1(kFieldImages[i]);
    name.insert(1, prefix);
    setWidgetImage(widgets[i], name);
}

static QString menuStyleSheet(const QString &name)
{
    const QString custom = DevicePaths::appDir() + QStringLiteral("/change/img/") + name + QStringLiteral(".png");
    if (QFile::exists(custom))
        return QStringLiteral("border-image: url(") + custom + QStringLiteral(");color:rgb(255,255,255);");
    return QStringLiteral("border-image: url(:/MenuBarImages/Resources/btnMenu/") + name
           + QStringLiteral(".png);color:rgb(255,255,255);");
}

void CMainInterface::resetMenuButtonImages()
{
    QString prefix;
    if (!languagePrefix(&prefix))
        return;
    for (int i = 0; i < 8; ++i) {
        auto *button = findChild<QPushButton *>(QString::fromLatin1(kMenuButtons[i].object));
        button->setStyleSheet(menuStyleSheet(prefix + QString::fromLatin1(kMenuButtons[i].image)));
        button->setFocusPolicy(Qt::NoFocus);
    }
    ui->btnUser->setStyleSheet(menuStyleSheet(prefix + QString::fromLatin1(kMenuButtons[userButtonIndex()].image)));
    ui->btnUser->setFocusPolicy(Qt::NoFocus);
}

void CMainInterface::showMenuButtonPressed(int button)
{
    if (button < 0 || button > 10)
        return;
    QString prefix;
    if (!languagePrefix(&prefix))
        return;
    if (button <= 3 || button == 5)
        closeAllMainPages();
    if (button <= 3 || button == 5 || button >= 8) {
        if (QWidget *slave = ScreenLinks::screen("RobotSlaveConfigWidget"))
            slave->hide();
        if (QWidget *axle = ScreenLinks::screen("RobotAddAxleConfigWidget")) {
            axle->hide();
            axle->lower();
        }
    }
    if (MotionEditorLink *motionEditor = ScreenLinks::motionEditor())
        motionEditor->hideEditor();
    auto *target = findChild<QPushButton *>(QString::fromLatin1(kMenuButtons[button].object));
    target->setStyleSheet(
        m_pRobot->menuButtonStyleSheet(prefix + QString::fromLatin1(kMenuButtons[button].image) + QStringLiteral("OnPressed")));
}

void CMainInterface::slot_setChangeCurrentUser()
{
    showMenuButtonPressed(userButtonIndex());
    if ((App::userLevel == 1 || App::userLevel == 2) && m_pRobot->operationMode() == 2
        && ui->m_pLabelSeverRun->text() == tr("伺服运行") && ui->m_pLabelStatusProgramText->text() == tr("运行")
        && App::timeChangeOperator != 0 && m_pUserTimeoutTimer && !m_pUserTimeoutTimer->isActive()) {
        m_userTimeoutSeconds = 0;
        m_pUserTimeoutTimer->start(1000);
    }
    // A login replaces any level the configuration guide handed out.
    m_guideRaisedLevel = false;
}

// ============================================================ menu buttons

void CMainInterface::connectMenuButtons()
{
    for (QPushButton *button : ui->m_leftMenu->findChildren<QPushButton *>())
        connect(button, &QPushButton::clicked, this, &CMainInterface::slot_menuButtonClick);
    resetMenuButtonImages();
    ui->mainicon->setFocusPolicy(Qt::NoFocus);
    connect(this, &CMainInterface::sig_userwindows, m_pRobot, &Robot::robot_key_sig_userWindows);
    connect(this, &CMainInterface::sig_settingWindows, m_pRobot, &Robot::robot_key_sig_settingWindows);
    connect(this, &CMainInterface::sig_stateWindows, m_pRobot, &Robot::robot_key_sig_stateWindows);
    connect(this, &CMainInterface::sig_projectWindows, m_pRobot, &Robot::robot_key_sig_projectWindows);
    connect(this, &CMainInterface::initprojectAllbtns, m_pRobot, &Robot::robot_key_sig_initProjectAllBtns);
    connect(this, &CMainInterface::sig_jobWindows, m_pRobot, &Robot::robot_key_sig_jobWindows);
    // The Settings key reaches the settings only through the same checks as
    // the Settings button: the window manager's direct road from the key is
    // replaced by this window's.
    QObject::disconnect(m_pRobot, &Robot::robot_key_sig_settingWindows, WindowsManager::getInstance(),
                        &WindowsManager::wm_settingWindowProcess);
    connect(m_pRobot, &Robot::robot_key_sig_settingWindows, this, &CMainInterface::slot_settingKeyPressed);
}

// Opens a top-level window of the page area. Until the window manager and
// the screens of the later parts are in the program, each opens a registered
// placeholder page that names the screen.
void CMainInterface::openWindow(int windType)
{
    m_pWindowsManager->show(windType);
}

void CMainInterface::slot_menuButtonClick()
{
    if (App::isResetJob || m_pRobot->isZeroCalibrating())
        return;
    dropGuideLevelIfFinished();
    const QString name = sender() ? sender()->objectName() : QString();
    // The real-time button has no screen behind it: say so instead of
    // leaving the press without an answer.
    if (name == QLatin1String("btnReal")) {
        SnackbarMessage::showNotSupported();
        return;
    }
    if (m_pRobot->operationMode() == 0) {
        if (App::pendingOperation == 5 || versionLocked()) {
            if (name == QLatin1String("btnLog"))
                actOnMenuButton(name);
            else if (name == QLatin1String("btnSetting"))
                showVersionPage();
            return;
        }
        if (App::ControllerModifyBoot != 2) {
            toast(tr("正在进行向导配置，不允许操作！"), 3000, 4, false);
            return;
        }
        if (!checkNoPendingOperation())
            return;
        if (name != QLatin1String("btnReal")) {
            if (QWidget *tasks = ScreenLinks::screen("PthreadWidget"))
                tasks->close();
        }
        actOnMenuButton(name);
        return;
    }
    if (versionLocked()) {
        toast(App::pendingOperationText, 3000, 1, true);
        if (SettingsHubLink *hub = ScreenLinks::settingsHub())
            hub->showSystemSettingPage();
        return;
    }
    if (App::pendingOperation == 5) {
        toast(tr("请先重启控制器再做升级操作！"), 3000, 1, true);
        return;
    }
    if (App::pendingOperation == 3) {
        toast(tr("正在执行%1操作，不允许操作！").arg(tr("修改速度")), 3000, 1, true);
        return;
    }
    static const QStringList runButtons = {QStringLiteral("btnJobFile"), QStringLiteral("btnState"),
                                           QStringLiteral("btnVar"), QStringLiteral("btnLog"),
                                           QStringLiteral("btnUser")};
    if (runButtons.contains(name))
        actOnMenuButton(name);
}

void CMainInterface::actOnMenuButton(const QString &name)
{
    if (name == QLatin1String("btnSetting")) {
        if (!checkTechnicianLevel(App::userLevel, tr("设置")))
            return;
        resetMenuButtonImages();
        showMenuButtonPressed(0);
        m_forwardingSettingButton = true;
        emit sig_settingWindows();
        m_forwardingSettingButton = false;
    } else if (name == QLatin1String("btnState")) {
        resetMenuButtonImages();
        showMenuButtonPressed(1);
        emit sig_stateWindows();
    } else if (name == QLatin1String("btnProject")) {
        resetMenuButtonImages();
        showMenuButtonPressed(2);
        if (App::specialProcess == 2) {
            openWindow(11);
            widgetTittleShow(3, 0, ScreenLinks::pressTending() ? ScreenLinks::pressTending()->programCount() : 0);
        } else {
            emit sig_projectWindows();
            emit initprojectAllbtns();
        }
    } else if (name == QLatin1String("btnJobFile")) {
        resetMenuButtonImages();
        showMenuButtonPressed(3);
        if (App::specialProcess == 2) {
            openWindow(11);
        } else {
            emit sig_jobWindows();
        }
    } else if (name == QLatin1String("btnLog")) {
        resetMenuButtonImages();
        showMenuButtonPressed(4);
        LogWidget::getInstance();
        emit sig_logsWindows(4);
        ui->m_pWidgetTittlelabel->setText(tr("日志"));
    } else if (name == QLatin1String("btnTechnology")) {
        if (!checkTechnicianLevel(App::userLevel, tr("工艺")))
            return;
        resetMenuButtonImages();
        showMenuButtonPressed(5);
        openWindow(8);
    } else if (name == QLatin1String("btnVar")) {
        if (!checkTechnicianLevel(App::userLevel, tr("变量")))
            return;
        resetMenuButtonImages();
        showMenuButtonPressed(6);
        openWindow(9);
    } else if (name == QLatin1String("btnUser")) {
        resetMenuButtonImages();
        showMenuButtonPressed(userButtonIndex());
        emit sig_userwindows();
    }
}

void CMainInterface::slot_settingKeyPressed()
{
    if (m_forwardingSettingButton) {
        // The Settings button has made its checks already.
        WindowsManager::getInstance()->wm_settingWindowProcess();
        return;
    }
    // A key press takes the Settings button's road, with its checks.
    if (App::isResetJob || m_pRobot->isZeroCalibrating())
        return;
    if (m_pRobot->operationMode() != 0) {
        if (versionLocked())
            toast(App::pendingOperationText, 3000, 1, true);
        return;
    }
    if (App::pendingOperation == 5 || versionLocked()) {
        showVersionPageIfAllowed();
        return;
    }
    if (App::ControllerModifyBoot != 2) {
        toast(tr("正在进行向导配置，不允许操作！"), 3000, 4, false);
        return;
    }
    if (!checkNoPendingOperation())
        return;
    if (!checkTechnicianLevel(App::userLevel, tr("设置")))
        return;
    resetMenuButtonImages();
    showMenuButtonPressed(0);
    WindowsManager::getInstance()->wm_settingWindowProcess();
}

void CMainInterface::slot_showClickBtn(QString btnName)
{
    dropGuideLevelIfFinished();
    resetMenuButtonImages();
    static const QStringList names = {QStringLiteral("setting"), QStringLiteral("state"), QStringLiteral("project"),
                                      QStringLiteral("job"), QStringLiteral("log")};
    const int i = names.indexOf(btnName);
    if (i >= 0)
        showMenuButtonPressed(i);
    else if (btnName == QLatin1String("user"))
        showMenuButtonPressed(userButtonIndex());
}

bool CMainInterface::guideRunningToast()
{
    if (App::ControllerModifyBoot == 2)
        return false;
    toast(tr("正在进行向导配置，不允许操作！"), 3000, 4, false);
    return true;
}

void CMainInterface::slot_guideFinished()
{
    dropGuideLevelIfFinished();
}

// The configuration guide works as manager; when it has ended, the level it
// handed out is taken back.
void CMainInterface::dropGuideLevelIfFinished()
{
    if (!m_guideRaisedLevel || App::ControllerModifyBoot != 2)
        return;
    m_guideRaisedLevel = false;
    App::userLevel = 0;
    resetMenuButtonImages();
}

// ============================================================ status-bar accessors

QString CMainInterface::programStatusText() const { return ui->m_pLabelStatusProgramText->text(); }
QString CMainInterface::teachModeText() const { return ui->m_pLabelTeachModeText->text(); }
QString CMainInterface::coordStatusText() const { return ui->m_pLabelStatusCoordText->text(); }
QString CMainInterface::technologyStatusText() const { return ui->m_pLabelStatusTechnologyText->text(); }
int CMainInterface::toolState() const { return m_toolNumber; }

// Derived from the tool number, not from the label's translated text; the
// starting label (" 无工具") is no reply, so this is false until the first
// tool reply.
bool CMainInterface::isNoToolShown() const
{
    return m_toolReported && m_toolNumber == 0;
}

// Running or paused; neither while the state is unknown (link down).
bool CMainInterface::isProgramActive() const
{
    const QString text = ui->m_pLabelStatusProgramText->text();
    return text == tr("运行") || text == tr("暂停");
}

void CMainInterface::setControlVersionReceived(bool received)
{
    m_startup->setVersionReceived(received);
}

int CMainInterface::displayedRobotNumber() const
{
    return MainWindowLogic::robotNumberFromLabel(ui->m_pLabelStatusRobotText->text());
}

void CMainInterface::setStatusLabelText(QLabel *label, const QString &text)
{
    if (label->objectName() == QLatin1String("m_pLabelStatusProgramText"))
        label->setAlignment(Qt::AlignRight);
    else
        label->setAlignment(Qt::AlignHCenter);
    label->setFont(makeFont(15, 50));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

// ============================================================ servo

void CMainInterface::slot_setServoState(QByteArray record)
{
    if (record.size() != 3)
        return;
    const int robotByte = quint8(record.at(1));
    int state = qint8(record.at(2));
    if (currentRobot >= 1 && currentRobot <= 4) {
        if (robotByte >= 1 && robotByte <= 4)
            setServoStateOf(m_pRobot, robotByte, state);
        if (robotByte != currentRobot)
            return;
    } else if (m_pRobot->operationMode() == 1) {
        if (robotByte != displayedRobotNumber())
            return;
    } else {
        state = servoStateOf(m_pRobot, multiRobotNumber);
    }
    switch (state) {
    case 0:
        m_pRobot->alarmLedOff();
        m_pRobot->servoLedOff();
        showServoStopped();
        break;
    case 1:
        m_pRobot->alarmLedOff();
        m_pRobot->servoLedOff();
        showServoReady();
        break;
    case 2:
        m_pRobot->alarmLedOn();
        m_pRobot->servoLedOff();
        showServoAlarm();
        break;
    case 3:
        m_pRobot->alarmLedOff();
        m_pRobot->servoLedOn();
        showServoRunning();
        break;
    default:
        break;
    }
}

void CMainInterface::showServoIndicator(const QString &iconName, const QString &text)
{
    if (text != tr("伺服警报") && App::pendingOperation == 19)
        emit pwtButtonShow();
    setWidgetImage(ui->m_pWidgetServerState, iconName);
    ui->m_pLabelSeverRun->setAlignment(Qt::AlignCenter);
    ui->m_pLabelSeverRun->setText(text);
    for (int n = 1; n <= 4; ++n)
        if (ProgramEditorLink *editor = ScreenLinks::programEditor())
            editor->updateSelectProgramButton(n);
}

void CMainInterface::showServoStopped()
{
    m_pServoFlashTimer->stop();
    stopUserTimeout();
    if (App::pendingOperation == 19)
        emit pwtButtonShow();
    showServoIndicator(QStringLiteral("/ServoOff.png"), tr("伺服停止"));
}

void CMainInterface::showServoReady()
{
    m_pServoFlashTimer->start(500);
    stopUserTimeout();
    if (App::pendingOperation == 19)
        emit pwtButtonShow();
    showServoIndicator(QStringLiteral("/ServoReady.png"), tr("伺服就绪"));
}

void CMainInterface::showServoAlarm()
{
    m_pServoFlashTimer->stop();
    stopUserTimeout();
    showServoIndicator(QStringLiteral("/ServoAlarm.png"), tr("伺服警报"));
}

void CMainInterface::showServoRunning()
{
    if (QWidget *robotPopup = ScreenLinks::screen(kRobotPopup.pageName))
        robotPopup->hide();
    m_pServoFlashTimer->stop();
    showServoIndicator(QStringLiteral("/ServoOn.png"), tr("伺服运行"));
}

void CMainInterface::slot_setServoflash()
{
    if (servoFlashPhase == 0) {
        setWidgetImage(ui->m_pWidgetServerState, QStringLiteral("/ServoOff.png"));
        servoFlashPhase = 1;
    } else {
        setWidgetImage(ui->m_pWidgetServerState, QStringLiteral("/ServoReady.png"));
        servoFlashPhase = 0;
    }
}

void CMainInterface::slot_clearServoError()
{
    if (ui->m_pLabelSeverRun->text() == tr("伺服警报")) {
        send(0x3201, robotBody(currentRobotNumber()));
        writeLog(tr("发送清除伺服错误"), 1);
    } else if (App::pendingOperation == 19) {
        emit pwtButtonShow();
    }
}

// ============================================================ speed

void CMainInterface::slot_setSpeedState(signed char speed)
{
    const int v = speed;
    const int coord = m_pRobot->coordinationMode();
    const QString text = MainWindowLogic::speedText(v, coord);
    if (ShortcutKeysLink *shortcuts = ScreenLinks::shortcutKeys()) {
        if (MainWindowLogic::isFineStep(v))
            shortcuts->setSpeedText(MainWindowLogic::shortcutSpeedText(v, coord));
        else
            shortcuts->setCurrentSpeed(v);
    }
    if (!MainWindowLogic::isFineStep(v))
        ui->m_pLabelStatusSpeedText->setAlignment(Qt::AlignHCenter);
    ui->m_pLabelStatusSpeedText->setText(text);
    // The robot object's speed-key position follows the shown speed.
    m_pRobot->syncSpeedIndex(speed);
    ui->m_pLabelStatusSpeedText->setStyleSheet(v >= 75 && v <= 100 ? QStringLiteral("color:red")
                                                                    : QStringLiteral("color:black"));
}

void CMainInterface::slot_showAccSpeedDlg()
{
    showSpeedPrompt(45);
    App::pendingOperation = 3;
}

void CMainInterface::slot_showDecSpeedDlg()
{
    showSpeedPrompt(46);
    App::pendingOperation = 3;
}

void CMainInterface::slot_receiveAccSpeed() { App::speedKeysReady = false; }
void CMainInterface::slot_receiveDecSpeed() { App::speedKeysReady = false; }

// ============================================================ coordinate system, tool, F/B

void CMainInterface::slot_setCoordState(uchar coord)
{
    emit sig_CoordState(coord);
    emit ScreenEvents::instance()->coordinateStateReported(coord);
    if (WidgetAxis::exists()) {
        if (QPointer<WidgetAxis> box = WidgetAxis::getInstance())
            box->updateAxisLabels(coord, int(m_pRobot->robotType));
    }
    const int userFrame = currentUserFrame();
    const QString label = MainWindowLogic::coordLabelText(coord, m_pRobot->robotType, userFrame);
    if (label.isNull())
        return;
    ui->m_pLabelStatusCoordText->setText(label);
    ui->m_pLabelStatusSpeedText->setText(
        MainWindowLogic::convertSpeedText(ui->m_pLabelStatusSpeedText->text(), coord));
}

void CMainInterface::slot_changeCurrentUserCoords()
{
    if (ui->m_pLabelStatusCoordText->text().left(2) == tr("用户"))
        ui->m_pLabelStatusCoordText->setText(
            tr("用户") + QString::number(currentUserFrame()));
}

void CMainInterface::slot_palletchangeCurrentUserCoords()
{
    if (ui->m_pLabelStatusCoordText->text().left(2) == tr("用户"))
        ui->m_pLabelStatusCoordText->setText(
            tr("用户") + QString::number(ScreenLinks::processMenu() ? ScreenLinks::processMenu()->palletUserCoordNum() : 0));
}

void CMainInterface::slot_setToolState(int tool)
{
    m_toolNumber = tool;
    m_toolReported = true;
    ui->m_pLabelStatusToolText->setText(tool != 0 ? tr("工具%1").arg(tool) : tr("无工具"));
}

void CMainInterface::slot_changeFBIcon(bool fb)
{
    ui->m_FBicon->setPixmap(QPixmap(fb ? QStringLiteral(":/new/picture/Resources/res/dxicon.png")
                                       : QStringLiteral(":/new/picture/Resources/res/zxicon.png")));
}

// ============================================================ operating mode

void CMainInterface::showModeText(int mode, bool withTeachType)
{
    static const char *const texts[] = {QT_TR_NOOP("示教模式"), QT_TR_NOOP("远程模式"), QT_TR_NOOP("运行模式")};
    if (mode < 0 || mode > 2)
        return;
    ui->m_pLabelTeachModeText->setText(tr(texts[mode]));
    setWidgetImage(ui->m_pWidgetModeState, QStringLiteral("/ServoOff.png"));
    if (mode == 0 && withTeachType) {
        ui->TeachmodeType->setText(m_pRobot->m_teachTypeName);
        ui->TeachmodeType->show();
    }
}

void CMainInterface::slot_updateTeachtype(QString type)
{
    ui->TeachmodeType->setText(type);
}

void CMainInterface::slot_setModeState(OperationMode mode)
{
    hidePopMask();
    if (QWidget *tasks = ScreenLinks::screen("PthreadWidget"))
        tasks->close();
    // Cancelling an open prompt clears the pending operation; the lock of a
    // version mismatch is not an answer to that prompt and stays.
    const bool versionBlock = App::pendingOperation == 5;
    PromptWidget *prompt = PromptWidget::getInstance();
    if (prompt->isVisible())
        prompt->pw_cancel();
    if (versionBlock)
        App::pendingOperation = 5;
    if (MessagePopup::exists() && MessagePopup::getInstance()->isVisible())
        MessagePopup::getInstance()->clearMessages();
    ui->TeachmodeType->hide();
    for (int &state : m_programRunState)
        state = 0;
    slot_setProgramStop();
    emit ScreenEvents::instance()->operationModeReported(int(mode));
    for (int n = 1; n <= 4; ++n)
        setServoStateOf(m_pRobot, n, 0);
    if (App::pendingOperation == 5) {
        openWindow(1);
        slot_showClickBtn(QStringLiteral("setting"));
        if (SettingsHubLink *hub = ScreenLinks::settingsHub())
            hub->showVersionPage();
        return;
    }
    if (versionLocked())
        return;
    App::pendingOperation = 0;
    const int n = currentRobotNumber();
    switch (int(mode)) {
    case 0: {
        emit signal_operationModeChange(0);
        emit ScreenEvents::instance()->operationModeEntered(0);
        showModeText(0, true);
        if (ScreenLinks::isShown("commandinsert")) {
            openWindow(4);
            slot_showClickBtn(QStringLiteral("job"));
        } else {
            openWindow(3);
            slot_showClickBtn(QStringLiteral("project"));
        }
        if (App::specialProcess == 2) {
            openWindow(11);
            slot_showClickBtn(QStringLiteral("job"));
            m_pRobot->m_syncAxisJogMode = 0;
            m_pRobot->m_externalAxisJog = 0;
            const int pause = 2 * m_robotSwitch->timing().betweenQueries;
            QVector<RobotSwitch::Step> steps;
            steps.append({[] { return send(0x2E02), true; }, pause});
            for (quint16 code : {0x2602, 0x2202, 0x380B})
                steps.append({[code, n] { return send(code, robotBody(n)), true; }, pause});
            steps.append({[n] { return send(0x9105, robotBody(n)), true; }, 0});
            m_robotSwitch->run(std::move(steps));
        } else if (currentRobot >= 1 && currentRobot <= 4) {
            CurrentRobot(0, currentRobot);
        } else if (currentRobot == 0) {
            Json::Value body = JsonPayload::robotBody(1);
            body["mode"] = 0;
            send(0x5001, body);
        }
        break;
    }
    case 1:
        emit signal_operationModeChange(1);
        emit ScreenEvents::instance()->operationModeEntered(1);
        hidePopMask();
        PromptWidget::getInstance()->close();
        openWindow(4);
        slot_showClickBtn(QStringLiteral("job"));
        showModeText(1, false);
        if (QWidget *speed = ScreenLinks::screen(kSpeedPopup.pageName))
            speed->hide();
        if (QWidget *robots = ScreenLinks::screen(kRobotPopup.pageName))
            robots->hide();
        {
            // Every process's manual-operation pop-up closes itself on the
            // mode report (ManualOperationLink); the status bar only drops
            // back to the general process.
            static const char *const processes[] = {QT_TR_NOOP("焊接"), QT_TR_NOOP("切割"),
                                                    QT_TR_NOOP("码垛")};
            for (const char *label : processes) {
                if (ui->m_pLabelStatusTechnologyText->text() == tr(label))
                    ui->m_pLabelStatusTechnologyText->setText(tr("通用"));
            }
        }
        send(0x2602, robotBody(n));
        break;
    case 2:
        emit signal_operationModeChange(2);
        App::backgroundTaskEditing = false;
        emit ScreenEvents::instance()->operationModeEntered(2);
        if (m_pRobot->fbState()) {
            m_pRobot->toggleFb();
            m_pRobot->emitFbState();
        }
        if (App::specialProcess == 1) {
            openWindow(4);
            slot_showClickBtn(QStringLiteral("job"));
            showModeText(2, false);
            CurrentRobot(currentRobot == 0 ? 1 : 0, currentRobot == 0 ? 1 : currentRobot);
        } else if (App::specialProcess == 2) {
            openWindow(11);
            slot_showClickBtn(QStringLiteral("job"));
            showModeText(2, false);
            m_pRobot->m_syncAxisJogMode = 0;
            m_pRobot->m_externalAxisJog = 0;
            const int gap = m_robotSwitch->timing().betweenQueries;
            QVector<RobotSwitch::Step> steps;
            steps.append({[n] {
                              send(0x2E02);
                              send(0x2202, robotBody(n));
                              return true;
                          },
                          gap});
            steps.append({[n] {
                              send(0x2602, robotBody(n));
                              App::speedKeysReady = true;
                              return true;
                          },
                          gap});
            steps.append({[n] { return send(0x380B, robotBody(n)), true; }, 0});
            m_robotSwitch->run(std::move(steps));
        } else {
            closeAllMainPages();
            slot_showClickBtn(QStringLiteral("job"));
            openWindow(4);
            showModeText(2, false);
            if (currentRobot == 0)
                CurrentRobot(1, 1);
            else
                CurrentRobot(0, currentRobot);
        }
        break;
    default:
        break;
    }
    App::speedKeysReady = true;
}

// ============================================================ program state

void CMainInterface::bookProgramState(int state)
{
    if (multiRobotNumber < 1 || multiRobotNumber > 4)
        return;
    m_programRunState[multiRobotNumber - 1] = state;
    if (ProgramEditorLink *editor = ScreenLinks::programEditor())
        editor->updateSelectProgramButton(multiRobotNumber);
}

void CMainInterface::slot_setProgramRun()
{
    m_pRobot->runLedOn();
    ui->m_pLabelStatusProgramText->setText(tr("运行"));
    bookProgramState(2);
    if (App::userLevel != 0 && App::specialProcess != 2 && m_pRobot->operationMode() == 2
        && ui->m_pLabelSeverRun->text() == tr("伺服运行") && ui->m_pLabelStatusProgramText->text() == tr("运行")
        && App::timeChangeOperator != 0 && !m_pUserTimeoutTimer->isActive()) {
        m_userTimeoutSeconds = 0;
        m_pUserTimeoutTimer->start(1000);
    }
}

void CMainInterface::slot_setProgramPause()
{
    m_pRobot->runLedOff();
    ui->m_pLabelStatusProgramText->setText(tr("暂停"));
    bookProgramState(1);
    stopUserTimeout();
}

void CMainInterface::slot_setProgramStop()
{
    m_pRobot->runLedOff();
    ui->m_pLabelStatusProgramText->setText(tr("停止"));
    if (ProgramEditorLink *editor = ScreenLinks::programEditor())
        editor->updateJobFileLastLine();
    bookProgramState(0);
    stopUserTimeout();
}

void CMainInterface::slot_receiveProRunStatus(QByteArray data)
{
    const int zero = data.indexOf('\0');
    const QByteArray text = zero >= 0 ? data.left(zero) : data;
    if (text.size() != 2)
        return;
    const int robot = text.at(0) - '0';
    const char status = text.at(1);
    if (m_pRobot->operationMode() != 1 && multiRobotNumber != robot && currentRobot != robot)
        return;
    switch (status) {
    case '0': slot_setProgramStop(); break;
    case '1': slot_setProgramPause(); break;
    case '2': slot_setProgramRun(); break;
    default: break;
    }
}

void CMainInterface::showRemoteRobot(int robot)
{
    if (robot < 1 || robot > 4)
        return;
    setStatusLabelText(ui->m_pLabelStatusRobotText, QStringLiteral("Robot%1").arg(robot));
    send(0x3D02, robotBody(robot));
    send(0x2002, robotBody(robot));
    send(0x2602, robotBody(robot));
}

// ============================================================ process field

void CMainInterface::closeManualOperationPopups()
{
    struct Process {
        const char *label;
        const char *page;
        const char *close;
    };
    static const Process processes[] = {
        {QT_TR_NOOP("冲压"), "PunchRunPopup", "slot_closePunchStateWindows"},
        {QT_TR_NOOP("焊接"), "WeldManulOperate", "slot_closeWeldStateWindows"},
        {QT_TR_NOOP("切割"), "lasermanualoperate", "slot_closeLaserStateWindows"},
        {QT_TR_NOOP("码垛"), "PalletManulOperate", "slot_closePalletStateWindows"}};
    const QString shown = ui->m_pLabelStatusTechnologyText->text();
    for (const Process &p : processes) {
        if (shown == tr(p.label))
            closeManualOperation(p.page);
    }
    ui->m_pLabelStatusTechnologyText->setText(tr("通用"));
}

void CMainInterface::slot_setManulOperateState(int isShow)
{
    QLabel *label = ui->m_pLabelStatusTechnologyText;
    struct Choice {
        const char *label;
        const char *page;
    };
    Choice choice;
    switch (isShow) {
    case 0:
        closeManualOperationPopups();
        return;
    case 1:
        choice = App::specialProcess == 2 ? Choice{QT_TR_NOOP("冲压"), "PunchRunPopup"}
                                          : Choice{QT_TR_NOOP("焊接"), "WeldManulOperate"};
        break;
    case 2:
        choice = {QT_TR_NOOP("切割"), "lasermanualoperate"};
        break;
    case 3:
        choice = {QT_TR_NOOP("码垛"), "PalletManulOperate"};
        break;
    default:
        return;
    }
    if (label->text() == tr(choice.label))
        return;
    closeManualOperationPopups();
    // The manual-operation pop-ups belong to the process packages: one its
    // layer registered is opened (created when none exists); another is
    // raised when it exists.
    if (!ScreenLinks::openManualOperation(choice.page)) {
        if (QWidget *popup = ScreenLinks::screen(choice.page)) {
            popup->raise();
            popup->show();
        }
    }
    label->setText(tr(choice.label));
    if (isShow == 2)
        send(0x4412);
}

void CMainInterface::slot_stopManulOperateState()
{
    ui->m_pLabelStatusTechnologyText->setText(tr("通用"));
}

// ============================================================ external-axis jog

void CMainInterface::slot_changeToSyncAxis()
{
    writeLog(tr("Jog键按下"), 1);
    if (!checkTechnicianLevel(App::userLevel, tr(" 外部轴")))
        return;
    if (m_pRobot->syncAxisCount() < 1) {
        toast(tr("当前机器人未连接外部轴!"), 2000, 4, false);
        return;
    }
    if (m_pRobot->m_externalAxisJog == 0) {
        m_pRobot->m_externalAxisJog = 1;
        if (m_pRobot->m_cooperativeRobot == 1) {
            m_pRobot->m_syncAxisJogMode = 7;
            Json::Value body = JsonPayload::robotBody(currentRobotNumber() + 1);
            body["coord"] = int(m_pRobot->coordinationMode());
            send(0x2201, body);
        } else if (m_pRobot->m_cooperativeRobot == 0) {
            m_pRobot->m_syncAxisJogMode = m_pRobot->syncAxisCount();
        }
        slot_receiveSyncAxisNum();
    } else if (m_pRobot->m_externalAxisJog == 1) {
        m_pRobot->m_externalAxisJog = 0;
        setStatusLabelText(ui->m_pLabelStatusRobotText, QStringLiteral("Robot%1").arg(currentRobot));
        m_pRobot->m_syncAxisJogMode = 0;
        slot_reSetCoordWindShow(RobotType(m_pRobot->robotType));
        emit signal_showHideWidgetAxis(1);
        if (QPointer<ControlBoard> board = ControlBoard::existing())
            board->setAxisLabels(coordStatusText(), m_pRobot->robotType);
    }
}

void CMainInterface::slot_receiveSyncAxisNum()
{
    setStatusLabelText(ui->m_pLabelStatusRobotText, QStringLiteral("R%1").arg(currentRobot) + tr("(外)"));
    emit signal_showHideWidgetAxis(1);
    if (QPointer<ControlBoard> board = ControlBoard::existing())
        board->changeToOutterAxis(m_pRobot->syncAxisCount());
}

void CMainInterface::leaveSyncAxisJog()
{
    if (m_pRobot->syncAxisJogMode() == 0)
        return;
    setStatusLabelText(ui->m_pLabelStatusRobotText, QStringLiteral("Robot%1").arg(currentRobot));
    m_pRobot->m_syncAxisJogMode = 0;
    m_pRobot->m_externalAxisJog = 0;
    slot_reSetCoordWindShow(RobotType(m_pRobot->robotType));
    if (QPointer<ControlBoard> board = ControlBoard::existing())
        board->setAxisLabels(coordStatusText(), m_pRobot->robotType);
}

void CMainInterface::slot_reSetCoordWindShow(RobotType type)
{
    emit sig_reSetCoordWind(coordStatusText(), type);
    if (MotionEditorLink *editor = ScreenLinks::motionEditor()) {
        QWidget *page = ScreenLinks::screen("PointToPointCommand");
        if (page && !page->isHidden())
            editor->setCoordinateDisplay(coordStatusText(), int(type));
    }
    if (QPointer<ControlBoard> board = ControlBoard::existing())
        board->setAxisLabels(coordStatusText(), int(type));
}

void CMainInterface::slot_receiveRobotTypeChange(RobotType)
{
    m_pWindowsManager->refreshVarWindow();
}

// ============================================================ status-bar pop-ups

void CMainInterface::showStatePopup(QWidget *popup, const char *className)
{
    popup->show();
    if (QPointer<MaskWidget> mask = TeachBoxWidgetFoundation::maskWidget()) {
        mask->raise();
        mask->popupList.clear();
        mask->popupList.append(QPointer<QWidget>(popup));
        mask->setPopupName(tr(className));
        mask->show();
    }
    popup->raise();
}

void CMainInterface::showTeachModePopWidget()
{
    if (!App::touchChangeMode || guideRunningToast() || App::isResetJob)
        return;
    showStatePopup(existingOrNew<StateBarForTeachModePopWidget>(kTeachModePopup), kTeachModePopup.className);
}

void CMainInterface::showServoStatePopWidget()
{
    if (guideRunningToast())
        return;
    const QString servo = ui->m_pLabelSeverRun->text();
    if (servo == tr("伺服运行"))
        return;
    if (servo == tr("伺服警报")) {
        if (m_pRobot->operationMode() == 0) {
            LogWidget::getInstance();
            emit sig_logsWindows(4);
        }
        return;
    }
    if (teachModeText() == tr("远程模式"))
        return;
    showStatePopup(existingOrNew<StateBarForServoStatePopWidget>(kServoPopup), kServoPopup.className);
}

void CMainInterface::showProgramPopWidget()
{
    if (guideRunningToast() || App::isResetJob || App::specialProcess == 2)
        return;
    if (teachModeText() != tr("运行模式"))
        return;
    showStatePopup(existingOrNew<StateBarForProgramPopWidget>(kProgramPopup), kProgramPopup.className);
}

void CMainInterface::showSpeedPopWidget()
{
    const int mode = m_pRobot->operationMode();
    if (mode != 2 && !checkTechnicianLevel(App::userLevel, tr(" 修改速度")))
        return;
    if (m_pRobot->servoStatus() == 3 && m_pRobot->isJogging()) {
        toast(tr("点动操作中，禁止修改速度!"), -1, 2, true);
        return;
    }
    if (guideRunningToast())
        return;
    if (mode == 2 && App::speedKeysReady && m_pRobot->programRunStatus() != 0) {
        askSpeedChangeConfirmation();
        return;
    }
    if (mode == 1) {
        toast(tr("远程模式无法修改速度！"), 3000, 4, false);
        return;
    }
    openSpeedPopup();
}

void CMainInterface::openSpeedPopup()
{
    showStatePopup(existingOrNew<StateBarForSpeedPopWidget>(kSpeedPopup), kSpeedPopup.className);
}

void CMainInterface::askSpeedChangeConfirmation()
{
    showSpeedPrompt(47);
    if (ProgramEditorLink *editor = ScreenLinks::programEditor())
        editor->disableRobotTabs();
    App::pendingOperation = 3;
}

void CMainInterface::slot_receiveChangeSpeed()
{
    App::speedKeysReady = false;
    if (ScreenLinks::shortcutKeys() && ScreenLinks::shortcutKeys()->isSpeedChangeFromShortcut()) {
        if (ShortcutKeysLink *shortcuts = ScreenLinks::shortcutKeys())
            shortcuts->setSpeedChangeFromShortcut(false);
        if (ProgramEditorLink *editor = ScreenLinks::programEditor())
            editor->setEnableR1();
        return;
    }
    if (ProgramEditorLink *editor = ScreenLinks::programEditor())
        editor->setEnableR1();
    openSpeedPopup();
}

void CMainInterface::showRobotPopWidget()
{
    if (App::specialProcess == 2)
        return;
    if (m_pRobot->programRunStatus() == 2 || m_pRobot->servoStatus() == 3) {
        toast(tr("运行中，禁止切换机器人!"), -1, 2, true);
        return;
    }
    if (m_pRobot->operationMode() == 1) {
        toast(tr("远程模式，禁止切换机器人!"), -1, 2, true);
        return;
    }
    if (guideRunningToast() || App::isResetJob)
        return;
    if (ScreenLinks::programEditor() && ScreenLinks::programEditor()->isSelectingProgram()) {
        toast(tr("选择程序中，不允许操作！"), 3000, 4, false);
        return;
    }
    QWidget *existing = ScreenLinks::screen(kRobotPopup.pageName);
    auto *popup = existingOrNew<StateBarForRobotPopWidget>(kRobotPopup);
    if (popup == existing)
        popup->reSetRobotButtons(m_pRobot->robotSum());
    showStatePopup(popup, kRobotPopup.className);
}

void CMainInterface::showToolPopWidget()
{
    if (!checkTechnicianLevel(App::userLevel, tr(" 切换工具手")))
        return;
    if (guideRunningToast() || m_pRobot->operationMode() != 0)
        return;
    if (ToolFramePageLink *toolPage = ScreenLinks::toolFramePage()) {
        const int page = toolPage->currentIndex();
        if (page == 1 || page == 2) {
            toast(tr("标定界面不能切换工具手！"), 3000, 4, false);
            return;
        }
    }
    if (m_pRobot->robotType == R_GENERAL_1S)
        return;
    showStatePopup(existingOrNew<StateBarForToolPopWidget>(kToolPopup), kToolPopup.className);
}

void CMainInterface::showTechnologyPopWidget()
{
    if (guideRunningToast() || App::isResetJob || m_pRobot->operationMode() == 1)
        return;
    auto *popup = existingOrNew<StateBarForTechnologyPopWidget>(kTechnologyPopup);
    showStatePopup(popup, kTechnologyPopup.className);
    popup->reSetTechnologyButtons();
}

void CMainInterface::showCoordPopWidget()
{
    if (!checkTechnicianLevel(App::userLevel, tr(" 切换坐标系")))
        return;
    if (guideRunningToast() || m_pRobot->operationMode() != 0)
        return;
    if (m_pRobot->syncAxisJogMode() != 0) {
        toast(tr("当前为外部轴,不能切换坐标系!"), 2000, 4, false);
        return;
    }
    auto *popup = existingOrNew<StateBarForCoordPopWidget>(kCoordPopup);
    popup->reSetCoordButtons();
    showStatePopup(popup, kCoordPopup.className);
}

void CMainInterface::slot_reSetStateBarForRobot(int sum)
{
    if (auto *popup = qobject_cast<StateBarForRobotPopWidget *>(ScreenLinks::screen(kRobotPopup.pageName)))
        popup->reSetRobotButtons(sum);
}

// ============================================================ robot switching

int CMainInterface::nextRobotNumber() const
{
    return MainWindowLogic::nextRobotNumber(m_pRobot->operationMode(), currentRobot, m_pRobot->robotSum());
}

void CMainInterface::slot_changeRobot(bool nextRobot)
{
    writeLog(tr("Rob键按下"), 1);
    if (App::isResetJob || App::specialProcess == 2)
        return;
    if (ScreenLinks::programEditor() && ScreenLinks::programEditor()->isSelectingProgram()) {
        toast(tr("选择程序中，不允许操作！"), 3000, 4, false);
        return;
    }
    int target;
    if (nextRobot) {
        target = nextRobotNumber();
        if (target == currentRobot)
            return;
    } else {
        target = MainWindowLogic::previousRobotNumber(currentRobot, m_pRobot->robotSum());
    }
    // One switch request per lock-out: a second press meanwhile is ignored.
    if (m_robotSwitch->isKeyLocked())
        return;
    const int mode = m_pRobot->operationMode();
    const RobotSwitch::KeyPlan plan =
        RobotSwitch::keyRequests(mode, target, m_pRobot->deadmanState(), m_pRobot->servoStatus());
    if (!plan.refusal.isEmpty()) {
        toast(plan.refusal, -1, 2, true);
        return;
    }
    m_robotSwitch->lockKey();
    for (const RobotSwitch::Request &r : plan.requests)
        send(r.command, r.body);
    if (mode == 0 || mode == 2)
        writeLog(tr("发送切换机器人命令:切换到 robot%1").arg(target), 1);
}

bool CMainInterface::isSwitchingRobot() const
{
    return m_robotSwitch->isRunning() || m_robotSwitch->isKeyLocked();
}

void CMainInterface::leaveRobotSettingsPage()
{
    if (currentWnd != 1)
        return;
    if (currentWndPage != 12 && currentWndPage != 24 && currentWndPage != 25 && currentWndPage != 34)
        return;
    closeAllMainPages();
    if (SettingsHubLink *hub = ScreenLinks::settingsHub())
        hub->showPageWithTitle(1, 0, 0);
    currentWndPage = 22;
}

void CMainInterface::CurrentRobot(int mode, int curRobot)
{
    if (App::pendingOperation == 5)
        return;
    m_pRobot->m_syncAxisJogMode = 0;
    m_pRobot->m_externalAxisJog = 0;

    // The queries of the robot now shown, with their pauses, then the screens.
    const Json::Value j = robotBody(currentRobotNumber());
    const int gap = m_robotSwitch->timing().betweenQueries;
    QVector<RobotSwitch::Step> steps;
    steps.append({[j] {
                      send(0x2E02);
                      send(0x2202, j);
                      return true;
                  },
                  gap});
    steps.append({[j] {
                      send(0x2602, j);
                      App::speedKeysReady = true;
                      return true;
                  },
                  gap});
    for (quint16 code : {0x380B, 0x3C0B})
        steps.append({[j, code] { return send(code, j), true; }, gap});
    steps.append({[j] { return send(0x3118, j), true; }, gap});
    steps.append({[this, mode, curRobot] {
                      send(0x3A02);
                      // Slave robots: their list once the screens follow.
                      return showSwitchedRobot(mode, curRobot) && !m_pRobot->m_slaveConfigs.isEmpty();
                  },
                  gap});
    steps.append({[] { return send(0x3305, robotBody(currentRobotNumber())), true; }, 0});
    m_robotSwitch->run(std::move(steps));
}

// The screens and status bar follow the switched robot; false when the
// switch ends here (a paused or running program keeps its page).
bool CMainInterface::showSwitchedRobot(int mode, int curRobot)
{
    const int n = curRobot;
    if (App::specialProcess == 0) {
        if (ScreenLinks::settingsHub() && ScreenLinks::settingsHub()->isJobPickMode()) {
            if (ProgramEditorLink *editor = ScreenLinks::programEditor())
                editor->setSelectingProgram(false);
            if (SettingsHubLink *hub = ScreenLinks::settingsHub())
                hub->setJobPickMode(false);
            if (ProjectListLink *projects = ScreenLinks::projectList())
                projects->resetToListMode();
            if (ProjectListLink *projects = ScreenLinks::projectList())
                projects->refreshProjectTable(currentRobotNumber(), 0, QString(), QString());
            if (SettingsHubLink *hub = ScreenLinks::settingsHub())
                hub->setCurrentIndex(16);
        }
    } else if (App::specialProcess == 1) {
        if (ProcessMenuLink *processMenu = ScreenLinks::processMenu())
            processMenu->resetXmlProjectState();
        if (ProcessMenuLink *processMenu = ScreenLinks::processMenu())
            processMenu->showXmlProjectListPage();
        slot_showClickBtn(QStringLiteral("project"));
    } else if (App::specialProcess == 2 && m_pRobot->operationMode() == 0) {
        openWindow(11);
        if (PressTendingLink *pressTending = ScreenLinks::pressTending())
            pressTending->refreshProgramList();
        slot_showClickBtn(QStringLiteral("project"));
    }
    m_pRobot->showFictitiousAxes();

    const auto allRobotQueries = [this] {
        for (int i = 1; i <= m_pRobot->robotSum(); ++i) {
            send(0x2002, robotBody(i));
            send(0x3D02, robotBody(i));
            send(0x5012, robotBody(i));
            send(0x9105, robotBody(i));
        }
    };

    const int opMode = m_pRobot->operationMode();
    if (opMode == 0) {
        leaveRobotSettingsPage();
        if (mode == 0) {
            send(0x7602);
            if (n >= 1 && n <= 4) {
                currentRobot = n;
                setStatusLabelText(ui->m_pLabelStatusRobotText, QStringLiteral("Robot%1").arg(n));
                m_pWindowsManager->reflashCPWindow();
                if (ProgramEditorLink *editor = ScreenLinks::programEditor())
                    editor->setCurrentIndex(0);
                m_pWindowsManager->wm_openJobfile(openJobName(n));
                send(0x5722, robotBody(n));
                send(0x5725, robotBody(n));
                send(0x3D02, robotBody(n));
                send(0x2002, robotBody(n));
            }
        }
        if (App::ControllerModifyBoot != 2)
            if (SettingsHubLink *hub = ScreenLinks::settingsHub())
                hub->applyRobotType(m_pRobot->robotType);
    } else if (opMode == 2 && mode == 0 && n >= 1 && n <= 4) {
        currentRobot = n;
        setStatusLabelText(ui->m_pLabelStatusRobotText, QStringLiteral("Robot%1").arg(n));
        if (App::specialProcess == 0) {
            m_pWindowsManager->reflashCPWindow();
            m_pWindowsManager->hideAllWindows();
            showProgramEditorAtOrigin();
            if (ProgramEditorLink *editor = ScreenLinks::programEditor())
                editor->setCurrentIndex(0);
            slot_showClickBtn(QStringLiteral("job"));
            widgetTittleShow(4, 0, ScreenLinks::programEditor() ? ScreenLinks::programEditor()->jobTableRowCount() : 0);
            m_pWindowsManager->wm_openJobfile(openJobName(n));
        } else if (App::specialProcess == 1) {
            if (ProcessMenuLink *processMenu = ScreenLinks::processMenu())
                processMenu->showXmlRunPage();
            widgetTittleShow(8, 64, 0);
        }
        send(0x3D02, robotBody(n));
        send(0x5012, robotBody(n));
    } else if (opMode == 2 && mode == 1) {
        if (App::specialProcess == 2) {
            if (n >= 1 && n <= 4)
                setStatusLabelText(ui->m_pLabelStatusRobotText, QStringLiteral("Robot%1").arg(n));
            allRobotQueries();
        } else if (n >= 1 && n <= 4) {
            if (ProgramEditorLink *editor = ScreenLinks::programEditor())
                editor->showJobPage(n);
            currentRobot = 0;
            setStatusLabelText(ui->m_pLabelStatusRobotText, tr("多机-R") + QString::number(n));
            multiRobotNumber = n;
            if (ProgramEditorLink *editor = ScreenLinks::programEditor()) {
                if (servoStateOf(m_pRobot, n) == 3 && editor->hideOpenErrorLabel(n))
                    editor->openJobFile(n, openJobName(n));
            }
            const int state = m_programRunState[n - 1];
            if (state == 0)
                slot_setProgramStop();
            else if (state == 1)
                slot_setProgramPause();
            else if (state == 2)
                slot_setProgramRun();
            if (n == 1) {
                if (state == 1 || state == 2)
                    return false;
                m_pWindowsManager->hideAllWindows();
                showProgramEditorAtOrigin();
                slot_showClickBtn(QStringLiteral("job"));
                if (ProgramEditorLink *editor = ScreenLinks::programEditor())
                    editor->openJobFile(1, openJobName(1));
                send(0x3D02, robotBody(1));
                for (int k = 2; k <= 4; ++k) {
                    if (ProgramEditorLink *editor = ScreenLinks::programEditor())
                        editor->loadJobFileIfEmpty(k, openJobName(k));
                }
                allRobotQueries();
            } else {
                m_pWindowsManager->hideAllWindows();
                showProgramEditorAtOrigin();
                slot_showClickBtn(QStringLiteral("job"));
                if (state == 1 || state == 2)
                    return false;
                if (ProgramEditorLink *editor = ScreenLinks::programEditor())
                    editor->openJobFile(n, openJobName(n));
                send(0x3D02, robotBody(n));
                allRobotQueries();
            }
        } else {
            allRobotQueries();
        }
    }
    return true;
}

// ============================================================ screens of other layers

void CMainInterface::followWindowManager(WindowsManager *manager)
{
    // Titles and the pressed menu button are followed from construction on.
    connect(manager, &WindowsManager::wm_stop_sig, this, &CMainInterface::slot_setProgramPause, Qt::UniqueConnection);
    connect(manager, &WindowsManager::wm_start_sig, this, &CMainInterface::slot_setProgramRun, Qt::UniqueConnection);
}

int CMainInterface::currentUserFrame() const
{
    SettingsHubLink *hub = ScreenLinks::settingsHub();
    return hub ? hub->currentUserCoordNum() : 0;
}

void CMainInterface::closeManualOperation(const char *pageName)
{
    if (auto *popup = ScreenLinks::manualOperation(pageName))
        popup->closeStateWindows();
}

// The run-mode robot switch shows the program editor itself, at the page
// origin and on top, instead of taking the window manager's road for the
// program window (which would open the job a second time).
void CMainInterface::showProgramEditorAtOrigin()
{
    QWidget *editor = m_pWindowsManager->screenWidget(WindowsManager::ProgramEditor);
    if (!editor)
        return;
    editor->move(TeachBoxWidgetFoundation::pageOriginX, TeachBoxWidgetFoundation::pageOriginY);
    editor->show();
    editor->raise();
}

// ============================================================ connection and start-up exchange

void CMainInterface::createStartupExchange()
{
    StartupExchange::Host host;
    host.send = [](quint16 command, const Json::Value &body) { send(command, body); };
    host.askVersion = [this] {
        if (SettingsHubLink *hub = ScreenLinks::settingsHub()) {
            hub->askVersionNumber();
            return;
        }
        Json::Value version(Json::objectValue);
        version["version"] = MainWindowLogic::programRelease().toStdString();
        send(0x3402, version);
        writeLog(tr("获取控制器版本"), 1);
    };
    host.hideTeachModeType = [this] { ui->TeachmodeType->hide(); };
    host.showModeText = [this](bool withTeachType) { showModeText(m_pRobot->operationMode(), withTeachType); };
    host.requestControllerState = [this](std::function<void()> done) { m_pRobot->requestControllerState(std::move(done)); };
    // The IO screens wait for the hub's IO delay from the first connection
    // on, so the hub is made here if nothing asked for it before.
    host.startIoInitDelay = [] {
        WindowsManager::getInstance()->screen(WindowsManager::SettingsHub);
        if (SettingsHubLink *hub = ScreenLinks::settingsHub())
            hub->startIoInitDelay();
    };
    host.downloadJobFiles = [] {
        if (SettingsHubLink *hub = ScreenLinks::settingsHub())
            hub->downloadJobFilesIfAllowed();
        else
            ScreenLinks::downloadJobFilesIfAllowed();
    };
    host.connectedToController = [this] {
        emit sig_haveConnectToControl(true);
        emit ScreenEvents::instance()->controllerConnected();
    };
    host.finishInit = [this] { m_pRobot->setTeachboxFinishInit(true); };
    host.startConfigurationGuide = [this] { startConfigurationGuide(); };
    host.recordRelease = [this] { recordRelease(); };
    host.hidePopMask = [] { hidePopMask(); };
    host.log = [](const QString &text, int logType) { writeLog(text, logType); };
    host.currentRobot = [] { return currentRobotNumber(); };
    m_startup = new StartupExchange(std::move(host), StartupExchange::Timing(), this);
}

void CMainInterface::requestControllerInitState()
{
    m_startup->requestInitState();
}

// While the link is down nothing the status bar showed of the controller is
// known any more: servo, program, speed, tool and coordinate fields read
// "--" (texts no screen tests for), the robot object forgets the servo and
// program states, a manual-operation pop-up (it works the process through the
// controller) closes, and an open controller question is withdrawn, since
// its answer could not reach the controller. The start-up exchange after the
// next connection asks for all of it again.
void CMainInterface::showControllerStateUnknown()
{
    const QString unknown = QStringLiteral("--");
    m_pServoFlashTimer->stop();
    stopUserTimeout();
    setWidgetImage(ui->m_pWidgetServerState, QStringLiteral("/ServoOff.png"));
    ui->m_pLabelSeverRun->setText(unknown);
    m_pRobot->servoLedOff();
    m_pRobot->alarmLedOff();
    m_pRobot->runLedOff();
    m_pRobot->m_servoStatus = 0;
    m_pRobot->m_programRunStatus = 0;
    for (int n = 1; n <= 4; ++n)
        setServoStateOf(m_pRobot, n, 0);
    for (int &state : m_programRunState)
        state = 0;
    if (technologyStatusText() != unknown)
        closeManualOperationPopups();
    for (QLabel *label : {ui->m_pLabelStatusProgramText, ui->m_pLabelStatusSpeedText, ui->m_pLabelStatusToolText,
                          ui->m_pLabelStatusTechnologyText, ui->m_pLabelStatusCoordText})
        setStatusLabelText(label, unknown);
    if (MessagePopup::exists() && MessagePopup::getInstance()->queuedCount() > 0) {
        writeLog(tr("与控制器连接断开，控制器的提问已撤回"), 1);
        MessagePopup::getInstance()->clearMessages();
    }
}

void CMainInterface::slot_receiveconnect()
{
    App::controllerDisconnected = false;
    // No manual-operation pop-up is open after a link loss.
    if (technologyStatusText() == QLatin1String("--"))
        setStatusLabelText(ui->m_pLabelStatusTechnologyText, tr("通用"));
    writeLog(tr("与控制器连成功"), 1);
    m_pRobot->connected = true;
    requestControllerInitState();
    if (ProjectListLink *projects = ScreenLinks::projectList())
        projects->restoreListButtons();
}

void CMainInterface::slot_receivenotconnect()
{
    // Any start-up exchange in progress belongs to the link that went down.
    m_startup->linkLost();
    hidePopMask();
    App::pendingOperation = 0;
    jobSyncAllowed = true;
    App::controllerDisconnected = true;
    App::ioBoardCount = 0;
    App::isResetJob = false;
    m_pRobot->connected = false;
    showControllerStateUnknown();
    const QString mode = ui->m_pLabelTeachModeText->text();
    if (mode == tr("连接断开")) {
        setWidgetImage(ui->m_pWidgetModeState, QStringLiteral("/ServoAlarm.png"));
        return;
    }
    if (mode == tr("重启中")) {
        setWidgetImage(ui->m_pWidgetModeState, QStringLiteral("/ServoCheng.png"));
        return;
    }
    m_pRobot->setTeachboxFinishInit(false);
    writeLog(tr("与控制器连接断开"), 1);
    ui->TeachmodeType->hide();
    if (ProjectListLink *projects = ScreenLinks::projectList())
        projects->refreshProjectTable(-1, 0, QString(), QString());
    if (ProjectListLink *projects = ScreenLinks::projectList())
        projects->clearProjectTable();
    m_pWindowsManager->clearOpenJobNames();
    if (App::specialProcess == 2)
        if (PressTendingLink *pressTending = ScreenLinks::pressTending())
            pressTending->clearCurrentProgramName();
    setOpenJob(currentRobotNumber(), QString());
    emit ScreenEvents::instance()->controllerLinkLost();
    const int settingsPage = ScreenLinks::settingsHub() ? ScreenLinks::settingsHub()->currentIndex() : 0;
    if (settingsPage >= 67 && settingsPage <= 69)
        if (SettingsHubLink *hub = ScreenLinks::settingsHub())
            hub->setCurrentIndex(0);
    setWidgetImage(ui->m_pWidgetModeState, QStringLiteral("/ServoAlarm.png"));
    if (ScreenLinks::settingsHub() && ScreenLinks::settingsHub()->isControllerRestarting()) {
        setWidgetImage(ui->m_pWidgetModeState, QStringLiteral("/ServoCheng.png"));
        ui->m_pLabelTeachModeText->setText(tr("重启中"));
    } else {
        ui->m_pLabelTeachModeText->setText(tr("连接断开"));
    }
    if (FileTransferLink *transfer = ScreenLinks::fileTransfer())
        transfer->disconnectFromController();
}

bool CMainInterface::isStartupExchangeRunning() const
{
    return m_startup->isRunning();
}

void CMainInterface::slot_updateRobotInitState(QByteArray data)
{
    m_startup->initStateReply(data);
}

void CMainInterface::recordRelease()
{
    bool ok = false;
    const int order = MainWindowLogic::compareRelease(MainWindowLogic::programRelease(), App::rtlVersion, &ok);
    if (!ok)
        return;
    if (order > 0 && QFile::exists(DevicePaths::appDir() + QStringLiteral("/Readme.txt"))) {
        // The notes window holds the pending operation until "已了解"; with
        // no window to show it is not held at all.
        App::pendingOperation = 30;
        if (!ScreenLinks::openUpdateContents())
            App::pendingOperation = 0;
    }
    if (order != 0)
        App::rtlVersion = MainWindowLogic::programRelease();
    TeachboxDatabase::getInstance()->saveAppConfig();
    hidePopMask();
}

void CMainInterface::startConfigurationGuide()
{
    qDebug() << "App::ControllerModifyBoot = " << App::ControllerModifyBoot;
    if (App::ControllerModifyBoot == 2) {
        if (SettingsHubLink *hub = ScreenLinks::settingsHub())
            hub->resumeGuide(2);
        return;
    }
    openWindow(1);
    slot_showClickBtn(QStringLiteral("setting"));
    if (SettingsHubLink *hub = ScreenLinks::settingsHub())
        hub->resumeGuide(App::ControllerModifyBoot);
    if (App::userLevel != 2) {
        App::userLevel = 2;
        m_guideRaisedLevel = true;
    }
    resetMenuButtonImages();
    showMenuButtonPressed(0);
}
