#include <QDebug>
#include "shortcutkeyswidget.h"
#include "ui_shortcutkeyswidget.h"

#include "app.h"
#include "currentrobot.h"
#include "helpers.h"
#include "jsonpayload.h"
#include "lineeditwidget.h"
#include "permissions.h"
#include "promptwidget.h"
#include "robot.h"
#include "runningstatepages.h"
#include "setingwidget.h"
#include "snackbarmessage.h"
#include "trackplayback.h"

#include <QDateTime>
#include <QRegularExpressionValidator>
#include <QCoreApplication>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QMetaMethod>

namespace {
QPointer<ShortCutKeysWidget> s_shortcutKeysPage;

QByteArray speedPayload(int speed)
{
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["speed"] = speed;
    return JsonPayload::toBytes(v);
}
} // namespace

QPointer<ShortCutKeysWidget> ShortCutKeysWidget::getInstance() { return openRunningStatePage(s_shortcutKeysPage, false); }
QPointer<ShortCutKeysWidget> ShortCutKeysWidget::existing() { return s_shortcutKeysPage; }

ShortCutKeysWidget::ShortCutKeysWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ShortCutKeysWidget)
{
    qDebug().noquote() << QStringLiteral("创建 ShortCutKeysWidget 界面");
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Registered by its page name; the main window hands it the speed it
    // shows through the accessor of registerRunningStatePages.
    TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("ShortCutKeysWidget"), this);
    applyRunningStateTheme(ui->widget);
    askSpeed();
    ui->speedlineEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^100|0.1|0.01|0.001|[1-9][0-9]?$")), this));
    ui->speedlineEdit->setEnabled(false);
    ui->btSetSpeed->setFocusPolicy(Qt::NoFocus);
    ui->btSetSpeed->setFont(makeFont(8, 50));
    ui->horizontalSlider->setPageStep(0);
    ui->horizontalSlider->setRange(1, 100);
    PromptWidget *prompt = PromptWidget::getInstance();
    Robot *robot = Robot::getInstance();
    connect(prompt, &PromptWidget::sureChangeSpeed, this, &ShortCutKeysWidget::slot_showCmaininterfaceSpeed);
    connect(prompt, &PromptWidget::CancelChangeSpeed, this, &ShortCutKeysWidget::slot_showCmaininterfaceSpeed);
    connect(this, &ShortCutKeysWidget::signal_stopConnectTC, robot, &Robot::robot_DisconnectToC);
    connect(this, &ShortCutKeysWidget::signal_startConnectTC, robot, &Robot::robot_startConnectToC);
    connectSlider(true);
    connect(prompt, &PromptWidget::sureToDisconnect, this, &ShortCutKeysWidget::slot_disConnectToController);
    connect(ui->s_diconnectBtn, &QToolButton::clicked, this, &ShortCutKeysWidget::slot_diconnectBtnClicked);
    connect(this, &ShortCutKeysWidget::signal_eternalAxlePressed, robot, &Robot::robot_key_sig_jogPressed);
    connect(ui->teachtype, &QToolButton::clicked, this, &ShortCutKeysWidget::slot_teachtypeClicked);
    connect(ui->trackPlayback, &QToolButton::clicked, this, &ShortCutKeysWidget::slot_trackPlaybackClicked);
    connect(ui->sck_back, &QToolButton::clicked, this, &ShortCutKeysWidget::slot_returnShowRunningStateWidget);
    connect(ui->changeExternalAxle, &QToolButton::clicked, this, &ShortCutKeysWidget::slot_changeExternalAxle);
    connect(ui->btSetSpeed, &QPushButton::clicked, this, &ShortCutKeysWidget::slot_btSetSpeedClicked);
    connect(prompt, &PromptWidget::CancelChangeSpeed, this, &ShortCutKeysWidget::slot_cancelChangeSpeed);
    connect(robot, &Robot::signal_updateTeachtype, this, &ShortCutKeysWidget::slot_updateTeachtype);
    slot_update();
    m_unplugged = App::manualDisconnect;
    ui->s_diconnectBtn->setText(m_unplugged ? tr("插入示教器") : tr("拔出示教器"));
    if (App::uiLanguage == 1)
        ui->label_13->setFont(makeFont(10, 50));
    scaleToLargeScreen(this);
}

ShortCutKeysWidget::~ShortCutKeysWidget()
{
    qDebug().noquote() << QStringLiteral(" 删除  ShortCutKeysWidget 界面");
    delete ui;
}

void ShortCutKeysWidget::connectSlider(bool on)
{
    if (on) {
        connect(ui->horizontalSlider, &QSlider::valueChanged, this, &ShortCutKeysWidget::slot_horizontalSliderChanged, Qt::UniqueConnection);
        connect(ui->horizontalSlider, &QSlider::sliderReleased, this, &ShortCutKeysWidget::slot_showhorizonNum, Qt::UniqueConnection);
    } else {
        disconnect(ui->horizontalSlider, &QSlider::valueChanged, this, &ShortCutKeysWidget::slot_horizontalSliderChanged);
        disconnect(ui->horizontalSlider, &QSlider::sliderReleased, this, &ShortCutKeysWidget::slot_showhorizonNum);
    }
}

void ShortCutKeysWidget::askSpeed()
{
    Robot::getInstance()->sendCommand(0x2602, currentRobotPayload());
}

void ShortCutKeysWidget::sendSpeed(int value)
{
    Robot::getInstance()->sendCommand(0x2601, speedPayload(value));
}

void ShortCutKeysWidget::speedToast()
{
    SnackbarMessage::showMessage(tr("正在执行%1操作，不允许操作！").arg(tr("修改速度")), 3000, 4, false);
}

// In run mode with a program running the speed needs the operator's
// confirmation first; true when the confirmation is now open.
bool ShortCutKeysWidget::askConfirmationIfDue()
{
    if (!App::speedKeysReady || Robot::getInstance()->servoStatus() != 3)
        return false;
    speedChangeFromShortcut = true;
    if (MainWindowLink *main = ScreenLinks::mainWindow())
        main->showSpeedPopWidget();
    return App::pendingOperation == 3;
}

void ShortCutKeysWidget::setSpeedEditing(bool on)
{
    m_speedEditing = on;
    ui->speedlineEdit->setEnabled(on);
    ui->btSetSpeed->setText(on ? tr("确定") : tr("修改"));
}

// The robot object names the teach type in its own words; the page keeps
// the type itself.
static int teachTypeOfName(const QString &name)
{
    if (name == QCoreApplication::translate("Robot", "点动"))
        return 0;
    if (name == QCoreApplication::translate("Robot", "拖拽"))
        return 1;
    return -1;
}

void ShortCutKeysWidget::showTeachType(int type)
{
    m_teachType = type;
    const QString name = type == 0 ? tr("点动") : type == 1 ? tr("拖拽") : QString();
    ui->teachtype->setText(tr("示教方式") + QStringLiteral("\n") + name);
}

void ShortCutKeysWidget::slot_update()
{
    showTeachType(teachTypeOfName(Robot::getInstance()->m_teachTypeName));
}

void ShortCutKeysWidget::slot_updateTeachtype(QString name)
{
    showTeachType(teachTypeOfName(name));
}

void ShortCutKeysWidget::slot_teachtypeClicked()
{
    Robot *robot = Robot::getInstance();
    if (robot->operationMode() != TEACH_MODE)
        return;
    if (m_teachType == 0 || m_teachType == 1) {
        const int next = 1 - m_teachType;
        Json::Value v;
        v["teachType"] = next;
        robot->sendCommand(0x2104, JsonPayload::toBytes(v));
        showTeachType(next);
        robot->m_teachTypeName = QCoreApplication::translate("Robot", next == 0 ? "点动" : "拖拽");
    }
    robot->sendCommand(0x2105, QByteArray());
}

void ShortCutKeysWidget::slot_btSetSpeedClicked()
{
    if (Robot::getInstance()->operationMode() == TEACH_MODE && !checkTechnicianLevel(App::userLevel, tr(" 修改速度")))
        return;
    if (App::pendingOperation == 3) {
        speedToast();
        return;
    }
    if (!m_speedEditing) {
        savedSpeedText = ui->speedlineEdit->text();
        setSpeedEditing(true);
        return;
    }
    const QString typed = ui->speedlineEdit->text();
    if (typed.isEmpty())
        return;
    int speed = 0;
    if (typed == tr("0.1"))
        speed = 101;
    else if (typed == tr("0.01"))
        speed = 102;
    else if (typed == tr("0.001")) {
        if (Robot::getInstance()->coordinationMode() != 0)
            return;   // the finest step exists in joint coordinates only
        speed = 103;
    } else {
        speed = int(static_cast<signed char>(typed.toInt()));
    }
    if (askConfirmationIfDue()) {
        // The speed goes out once the operator has confirmed the change.
        m_pendingSpeed = speed;
        return;
    }
    connectSlider(false);
    ui->horizontalSlider->setValue(speed > 100 ? 1 : speed);
    sendSpeed(speed);
    setSpeedEditing(false);
    connectSlider(true);
}

void ShortCutKeysWidget::slot_showCmaininterfaceSpeed()
{
    const bool confirmed = sender() && QMetaObject::normalizedSignature("sureChangeSpeed()")
        == PromptWidget::getInstance()->metaObject()->method(senderSignalIndex()).methodSignature();
    if (confirmed && m_pendingSpeed > 0) {
        connectSlider(false);
        ui->horizontalSlider->setValue(m_pendingSpeed > 100 ? 1 : m_pendingSpeed);
        connectSlider(true);
        sendSpeed(m_pendingSpeed);
    }
    m_pendingSpeed = 0;
    setSpeedEditing(false);
    askSpeed();
}

void ShortCutKeysWidget::slot_cancelChangeSpeed()
{
    m_pendingSpeed = 0;
    setSpeedEditing(false);
    if (!savedSpeedText.isEmpty())
        ui->speedlineEdit->setText(savedSpeedText);
    ui->horizontalSlider->setValue(ui->speedlineEdit->text().toInt());
}

void ShortCutKeysWidget::slot_setCurrentSpeed(int value)
{
    ui->speedlineEdit->setText(QString::number(value));
    connectSlider(false);
    ui->horizontalSlider->setValue(value);
    connectSlider(true);
}

void ShortCutKeysWidget::slot_setCurSpeed(QString value)
{
    ui->speedlineEdit->setText(value);
    connectSlider(false);
    ui->horizontalSlider->setValue(1);
    connectSlider(true);
}

void ShortCutKeysWidget::slot_horizontalSliderChanged(int value)
{
    if (Robot::getInstance()->operationMode() == TEACH_MODE && !checkTechnicianLevel(App::userLevel, tr(" 修改速度")))
        return;
    ui->speedlineEdit->setText(QString::number(value));
    sliderValue = value;
}

void ShortCutKeysWidget::slot_showhorizonNum()
{
    if (Robot::getInstance()->operationMode() == TEACH_MODE && !checkTechnicianLevel(App::userLevel, tr(" 修改速度")))
        return;
    if (askConfirmationIfDue() || App::pendingOperation == 3) {
        connectSlider(false);
        ui->horizontalSlider->setValue(ui->speedlineEdit->text().toInt());
        connectSlider(true);
        speedToast();
        return;
    }
    int v = sliderValue;
    if (v == 0)
        sliderValue = v = 1;
    if (v < 1 || v > 100)
        return;
    ui->speedlineEdit->setText(QString::number(v));
    sendSpeed(v);
}

void ShortCutKeysWidget::slot_diconnectBtnClicked()
{
    const QString text = ui->s_diconnectBtn->text();
    if (!checkTechnicianLevel(App::userLevel, text) || !checkNoPendingOperation())
        return;
    if (App::pendingOperation == 3) {
        speedToast();
        return;
    }
    PromptWidget *prompt = PromptWidget::getInstance();
    if (PromptWidget::promptKind() == 81 && prompt->isVisible()) {
        showPopMask();
        prompt->raise();
        qDebug() << "components/ShowRunningStateWidget/src/shortcutkeyswidget" << 257 << "forbinden this op program will crash";
        return;
    }
    if (!m_unplugged) {
        if (!Robot::getInstance()->connected || SetingWidget::getInstance()->isControllerRestarting()) {
            SnackbarMessage::showMessage(tr("未连接到控制器，禁止此操作！"), 2000, 3, true);
            return;
        }
        showPopMask();
        prompt->showPrompt(81, tr("拔出示教器"));
        return;
    }
    if (!App::controllerDisconnected) {
        SnackbarMessage::showMessage(tr("已连接到控制器，禁止此操作！"), 2000, 3, true);
        return;
    }
    const qint64 elapsed = App::pendantPlugTime.isValid() ? App::pendantPlugTime.secsTo(QDateTime::currentDateTime()) : 5;
    if (elapsed > 4) {
        m_unplugged = false;
        ui->s_diconnectBtn->setText(tr("拔出示教器"));
        emit signal_startConnectTC();
    } else {
        SnackbarMessage::showMessage(tr("禁止此操作！请在%1 秒后执行该操作").arg(5 - elapsed), 2000, 3, true);
    }
}

void ShortCutKeysWidget::slot_disConnectToController()
{
    m_unplugged = true;
    ui->s_diconnectBtn->setText(tr("插入示教器"));
    Robot::getInstance()->sendCommand(0x7277, QByteArray());
    emit signal_stopConnectTC();
    App::pendantPlugTime = QDateTime::currentDateTime();
}

void ShortCutKeysWidget::slot_changeExternalAxle()
{
    if (App::pendingOperation == 3) {
        speedToast();
        return;
    }
    if (Robot::getInstance()->operationMode() == TEACH_MODE)
        emit signal_eternalAxlePressed();
}

void ShortCutKeysWidget::on_toZeroPoint_pressed()
{
    m_heldRobot = currentRobotNumber();
    Robot::getInstance()->showrunning_robot_net_slot_returnZero();
}

void ShortCutKeysWidget::on_toSafePoint_pressed()
{
    m_heldRobot = currentRobotNumber();
    SetingWidget::getInstance()->slot_getResetPoint();
}

// The stop of a hold-to-run motion goes to the robot its press moved, even
// when the current robot changed while the button was held.
void ShortCutKeysWidget::sendStop()
{
    if (m_heldRobot == 0)
        return;
    Json::Value v = JsonPayload::robotBody(m_heldRobot);
    v["type"] = 1;
    Robot::getInstance()->sendCommand(0x2401, JsonPayload::toBytes(v));
    m_heldRobot = 0;
}

void ShortCutKeysWidget::on_toZeroPoint_released()
{
    if (App::keepStepRunFlag == 1)
        sendStop();
    m_heldRobot = 0;
}

void ShortCutKeysWidget::on_toSafePoint_released()
{
    // A safe point taken from a file runs to its end; only a taught point
    // stops when the button is let go.
    if (App::keepStepRunFlag == 1 && App::safePointSelect == 0)
        sendStop();
    m_heldRobot = 0;
}

void ShortCutKeysWidget::slot_trackPlaybackClicked()
{
    close();
    TrackPlayback::getInstance();
}

void ShortCutKeysWidget::slot_returnShowRunningStateWidget() { close(); }
