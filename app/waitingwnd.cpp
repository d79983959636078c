#include "waitingwnd.h"

#include "app.h"
#include "devicepaths.h"
#include "helpers.h"
#include "robot.h"
#include "robotview.h"
#include "windowsmanager.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

// The start picture is compiled into the library.
static void initStartPicture()
{
    Q_INIT_RESOURCE(app_resources);
}

namespace {
WaitingWnd *s_window = nullptr;
int s_ticks = 0;
std::function<void()> s_usbCheck;
} // namespace

WaitingWnd *WaitingWnd::getInstance()
{
    if (!s_window) {
        s_window = new WaitingWnd;
        WindowsManager::adopt(WindowsManager::StartWindow, s_window);
    }
    return s_window;
}

void WaitingWnd::setUsbCheck(std::function<void()> check) { s_usbCheck = std::move(check); }

QString WaitingWnd::startImagePath()
{
    static const bool loaded = (initStartPicture(), true);
    Q_UNUSED(loaded);
    const QString custom = DevicePaths::appPath(QStringLiteral("change/windosStartImage.png"));
    if (QFile::exists(custom))
        return custom;
    return QStringLiteral(":/new/picture/Resources/res") + QStringLiteral("/windosStartImage.png");
}

WaitingWnd::WaitingWnd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WaitingWnd"));
    setWindowFlags(Qt::FramelessWindowHint);
    setFixedSize(1181, 600);
    robot = RobotView::robotObject();
    imageLabel = new QLabel(this);
    imageLabel->setObjectName(QStringLiteral("imageLabel"));
    imageLabel->setFixedSize(1181, 600);
    waitTimer = new QTimer(this);
    connected = App::Simulation;
    startTimer = new QTimer;

    imageLabel->setPixmap(QPixmap::fromImage(QImage(startImagePath())));
    imageLabel->show();
    if (!App::Simulation)
        showPopMask();
    imageLabel->setScaledContents(true);

    connect(waitTimer, &QTimer::timeout, this, &WaitingWnd::waitConnect);
    connect(Robot::getInstance(), &Robot::robot_connect_succeed, this, &WaitingWnd::ConnectState);
    connect(startTimer, &QTimer::timeout, this, &WaitingWnd::waitshowTime);
    waitTimer->start(200);
    startTimer->start(200);
}

WaitingWnd::~WaitingWnd()
{
    delete startTimer;
    if (s_window == this)
        s_window = nullptr;
}

void WaitingWnd::waitConnect()
{
    if (!connected)
        return;
    waitTimer->stop();
    delete imageLabel;
    imageLabel = nullptr;
    hide();
}

void WaitingWnd::ConnectState(int state)
{
    connected = state != 0;
    waitTimer->stop();
    hide();
    if (state != 0)
        emit sendconnect();
    else
        emit sendnotconnect();
}

void WaitingWnd::waitshowTime()
{
    ++s_ticks;
    if (s_ticks <= 10)
        return;
    startTimer->stop();
    if (!parentWidget())
        return;
    if (s_usbCheck)
        s_usbCheck();
    RobotView::startLink();
}
