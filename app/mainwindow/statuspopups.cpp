#include "statuspopups.h"
#include "windowsmanager.h"

#include "app.h"
#include "buttonwidget.h"
#include "currentrobot.h"
#include "helpers.h"
#include "jsonpayload.h"
#include "mainwindowlogic.h"
#include "mainwindowrequests.h"
#include "maskwidget.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "teachboxwidgetfoundation.h"

#include "ui_statuspopupcoord.h"
#include "ui_statuspopupmode.h"
#include "ui_statuspopupprogram.h"
#include "ui_statuspopuprobot.h"
#include "ui_statuspopupservo.h"
#include "ui_statuspopupspeed.h"
#include "ui_statuspopuptechnology.h"
#include "ui_statuspopuptool.h"

#include <QCoreApplication>
#include <QImage>

namespace StatusPopups {

void configureButton(ButtonWidget *button, const QString &text)
{
    static const QImage normal(QStringLiteral(":/new/btnBackground/Resources/res/Button_100_30.png"));
    static const QImage pressed(QStringLiteral(":/new/btnBackground/Resources/res/ButtonOnPressed_100_30.png"));
    button->show();
    button->fontSize = 12;
    button->setText(text);
    button->setNormalImage(normal);
    button->setPressedImage(pressed);
}

void closePopup(QWidget *popup)
{
    if (QPointer<MaskWidget> mask = TeachBoxWidgetFoundation::maskWidget())
        mask->hide();
    popup->hide();
}

} // namespace StatusPopups

using StatusPopups::closePopup;
using StatusPopups::configureButton;

// ---------------------------------------------------------------- speed

StateBarForSpeedPopWidget::StateBarForSpeedPopWidget(const QPoint &pos)
    : PopWidget(QStringLiteral("stateBarForSpeedPopWidget"), pos, QSize(170, 60)),
      ui(new Ui::StateBarForSpeedPopWidget),
      m_robot(Robot::getInstance())
{
    ui->setupUi(this);
    resize(170, 60);
    static const QImage normal(QStringLiteral(":/new/btnBackground/Resources/res/Button_100_30.png"));
    static const QImage pressed(QStringLiteral(":/new/btnBackground/Resources/res/ButtonOnPressed_100_30.png"));
    for (ButtonWidget *b : {ui->buttonWidgetForMinus, ui->buttonWidgetForPlus}) {
        b->show();
        b->setNormalImage(normal);
        b->setPressedImage(pressed);
    }
    ui->buttonWidgetForMinus->fontSize = 15;
    ui->buttonWidgetForMinus->setText(QStringLiteral("-"));
    ui->buttonWidgetForPlus->setText(QStringLiteral("+"));
    ui->buttonWidgetForCurrent->show();
    ui->buttonWidgetForCurrent->fontSize = 10;
    ui->buttonWidgetForCurrent->setText(MainWindowLogic::speedText(m_robot->currentSpeedValue(), m_robot->coordinationMode()));
    const int presets[] = {1, 5, 15, 25, 50, 75, 90, 100};
    const QList<ButtonWidget *> presetList = presetButtons();
    for (int i = 0; i < presetList.size(); ++i) {
        presetList.at(i)->fontSize = 10;
        presetList.at(i)->setText(MainWindowLogic::speedText(presets[i], 0));
        presetList.at(i)->hide();
    }
    for (ButtonWidget *b : fineButtons()) {
        b->fontSize = 10;
        b->hide();
    }
    showFineStepTexts(m_robot->coordinationMode());
    connect(m_robot, &Robot::robot_speed_changed, this, &StateBarForSpeedPopWidget::setSpeedState);
    connect(m_robot, &Robot::robot_coord_changed, this, &StateBarForSpeedPopWidget::slot_setCoordState);
}

StateBarForSpeedPopWidget::~StateBarForSpeedPopWidget() = default;

QString StateBarForSpeedPopWidget::currentText() const
{
    return ui->buttonWidgetForCurrent->text;
}

QList<ButtonWidget *> StateBarForSpeedPopWidget::presetButtons() const
{
    return {ui->buttonWidgetFor1, ui->buttonWidgetFor5, ui->buttonWidgetFor15, ui->buttonWidgetFor25,
            ui->buttonWidgetFor50, ui->buttonWidgetFor75, ui->buttonWidgetFor90, ui->buttonWidgetFor100};
}

QList<ButtonWidget *> StateBarForSpeedPopWidget::fineButtons() const
{
    return {ui->buttonWidgetFor3_, ui->buttonWidgetFor2_, ui->buttonWidgetFor1_};
}

void StateBarForSpeedPopWidget::showFineStepTexts(int coord)
{
    ui->buttonWidgetFor3_->setText(MainWindowLogic::speedText(103, coord));
    ui->buttonWidgetFor2_->setText(MainWindowLogic::speedText(102, coord));
    ui->buttonWidgetFor1_->setText(MainWindowLogic::speedText(101, coord));
}

// In simulation the robot object answers the pop-up's requests itself.
bool StateBarForSpeedPopWidget::linkUp() const
{
    if (App::Simulation || m_robot->connected)
        return true;
    SnackbarMessage::showMessage(tr("请连接控制器！"), 3000, 4, false);
    return false;
}

// The button already shows the new value; a request that could not be handed
// to the link puts the previous text back, so the pop-up never claims a speed
// the controller was not asked for.
void StateBarForSpeedPopWidget::sendSpeed(int value, const QString &previousText)
{
    Json::Value body = JsonPayload::robotBody(currentRobotNumber());
    body["speed"] = value;
    if (App::Simulation) {
        m_robot->robot_net_slot_velocityProcess(MainWindowRequests::text(body));
    } else if (!MainWindowRequests::send(0x2601, body)) {
        ui->buttonWidgetForCurrent->setText(previousText);
        SnackbarMessage::showMessage(tr("请连接控制器！"), 3000, 4, false);
        return;
    }
    writeLog(tr("发送设置速度为%1").arg(ui->buttonWidgetForCurrent->text), 1);
}

void StateBarForSpeedPopWidget::onAddButtonClicked()
{
    if (!linkUp())
        return;
    const QString previous = ui->buttonWidgetForCurrent->text;
    const MainWindowLogic::SpeedStep step = MainWindowLogic::speedUp(previous, m_robot->coordinationMode());
    ui->buttonWidgetForCurrent->setText(step.text);
    sendSpeed(step.value, previous);
}

void StateBarForSpeedPopWidget::onMinusButtonClicked()
{
    if (!linkUp())
        return;
    const QString previous = ui->buttonWidgetForCurrent->text;
    const MainWindowLogic::SpeedStep step =
        MainWindowLogic::speedDown(previous, m_robot->coordinationMode(), m_robot->operationMode());
    ui->buttonWidgetForCurrent->setText(step.text);
    sendSpeed(step.value, previous);
}

void StateBarForSpeedPopWidget::onValueButtonClicked(int targetValue)
{
    // A preset is only shown as the current speed when it can be sent.
    if (!linkUp())
        return;
    const QString previous = ui->buttonWidgetForCurrent->text;
    ui->buttonWidgetForCurrent->setText(MainWindowLogic::speedText(targetValue, m_robot->coordinationMode()));
    sendSpeed(targetValue, previous);
    onCurrentClicked();
}

void StateBarForSpeedPopWidget::onCurrentClicked()
{
    if (!linkUp())
        return;
    if (height() == 60) {
        for (ButtonWidget *b : presetButtons())
            b->show();
        const QList<ButtonWidget *> presets = presetButtons();
        switch (m_robot->operationMode()) {
        case 2:
            for (ButtonWidget *b : fineButtons())
                b->hide();
            for (int i = 0; i < presets.size(); ++i)
                presets.at(i)->move(55, 50 + 30 * i);
            resize(width(), 300);
            break;
        case 0:
            resize(width(), 390);
            for (ButtonWidget *b : fineButtons())
                b->show();
            ui->buttonWidgetFor3_->move(50, 50);
            ui->buttonWidgetFor2_->move(55, 80);
            ui->buttonWidgetFor1_->move(55, 110);
            for (int i = 0; i < presets.size(); ++i)
                presets.at(i)->move(55, 140 + 30 * i);
            break;
        default:
            break;
        }
    } else {
        resize(width(), 60);
        for (ButtonWidget *b : fineButtons())
            b->hide();
        for (ButtonWidget *b : presetButtons())
            b->hide();
    }
    resizeFrame();
}

void StateBarForSpeedPopWidget::onMenuClicked()
{
    if (!linkUp())
        return;
    resize(width(), 60);
    for (ButtonWidget *b : fineButtons())
        b->hide();
    for (ButtonWidget *b : presetButtons())
        b->hide();
    resizeFrame();
}

void StateBarForSpeedPopWidget::setSpeedState(const qint8 speed)
{
    ui->buttonWidgetForCurrent->setText(MainWindowLogic::speedText(speed, m_robot->coordinationMode()));
}

void StateBarForSpeedPopWidget::slot_setCoordState(const quint8 coord)
{
    showFineStepTexts(coord);
    ui->buttonWidgetForCurrent->setText(MainWindowLogic::convertSpeedText(ui->buttonWidgetForCurrent->text, coord));
}

// ---------------------------------------------------------------- mode

StateBarForTeachModePopWidget::StateBarForTeachModePopWidget(const QPoint &pos)
    : PopWidget(QStringLiteral("stateBarForTeachModePopWidget"), pos, QSize(130, 135)),
      ui(new Ui::StateBarForTeachModePopWidget),
      m_robot(Robot::getInstance())
{
    ui->setupUi(this);
    configureButton(ui->buttonWidgetForMode1, tr("示教模式"));
    configureButton(ui->buttonWidgetForMode2, tr("运行模式"));
    configureButton(ui->buttonWidgetForMode3, tr("远程模式"));
}

StateBarForTeachModePopWidget::~StateBarForTeachModePopWidget() = default;

void StateBarForTeachModePopWidget::selectTeachMode() { selectMode(0); }
void StateBarForTeachModePopWidget::selectRunMode() { selectMode(2); }
void StateBarForTeachModePopWidget::selectRemoteMode() { selectMode(1); }

void StateBarForTeachModePopWidget::selectMode(int mode)
{
    Json::Value body(Json::objectValue);
    body["mode"] = mode;
    if (App::Simulation) {
        m_robot->robot_net_slot_modeProcess(MainWindowRequests::text(body));
    } else {
        Json::Value stop = JsonPayload::robotBody(0);
        stop["type"] = 1;
        MainWindowRequests::send(0x2401, stop);
        writeLog(tr("发送设置程序执行模式robot=0 type=1 "), 1);
        MainWindowRequests::send(0x2101, body);
        writeLog(tr("发送当前操作模式 mode=%1").arg(mode), 1);
    }
    closePopup(this);
}

// ---------------------------------------------------------------- servo

StateBarForServoStatePopWidget::StateBarForServoStatePopWidget(const QPoint &pos)
    : PopWidget(QStringLiteral("stateBarForServoStatePopWidget"), pos, QSize(130, 100)),
      ui(new Ui::StateBarForServoStatePopWidget),
      m_robot(Robot::getInstance())
{
    ui->setupUi(this);
    configureButton(ui->buttonWidgetForServoState1, tr("伺服停止"));
    configureButton(ui->buttonWidgetForServoState2, tr("伺服就绪"));
}

StateBarForServoStatePopWidget::~StateBarForServoStatePopWidget() = default;

static void sendServo(int status)
{
    Json::Value body = JsonPayload::robotBody(currentRobotNumber());
    body["status"] = status;
    MainWindowRequests::send(0x2001, body);
    writeLog(QCoreApplication::translate("StateBarForServoStatePopWidget", "发送伺服状态 status=%1").arg(status), 1);
}

void StateBarForServoStatePopWidget::servoOff()
{
    const int servo = m_robot->servoStatus();
    if (servo == 0 || servo == 1)
        sendServo(0);
    closePopup(this);
}

void StateBarForServoStatePopWidget::servoOn()
{
    if (currentRobot != 0) {
        const int servo = m_robot->servoStatus();
        if (servo == 0 || servo == 1)
            sendServo(1);
    } else {
        const int n = multiRobotNumber;
        const int states[] = {m_robot->servoStatusR1(), m_robot->servoStatusR2(), m_robot->servoStatusR3(),
                              m_robot->servoStatusR4()};
        if (n >= 1 && n <= 4) {
            const int state = states[n - 1];
            if (state == 3) {
                SnackbarMessage::showMessage(tr("当前状态不允许停止伺服"), 5000, 3, true);
                return;
            }
            // The per-robot servo key toggles; "伺服就绪" only ever switches
            // a stopped servo on and leaves a ready one as it is.
            if (state == 0) {
                switch (n) {
                case 1: m_robot->R1_robot_key_slot_servoSwitchProcess(); break;
                case 2: m_robot->R2_robot_key_slot_servoSwitchProcess(); break;
                case 3: m_robot->R3_robot_key_slot_servoSwitchProcess(); break;
                default: m_robot->R4_robot_key_slot_servoSwitchProcess(); break;
                }
            }
        }
    }
    closePopup(this);
}

// ---------------------------------------------------------------- program

StateBarForProgramPopWidget::StateBarForProgramPopWidget(const QPoint &pos)
    : PopWidget(QStringLiteral("stateBarForProgramPopWidget"), pos, QSize(130, 105)),
      ui(new Ui::StateBarForProgramPopWidget)
{
    ui->setupUi(this);
    configureButton(ui->buttonWidgetForStart, tr("运行"));
    configureButton(ui->buttonWidgetForPause, tr("停止"));
    configureButton(ui->buttonWidgetForSetp, tr("单步"));
    ui->buttonWidgetForSetp->hide();
    WindowsManager *manager = WindowsManager::getInstance();
    connect(this, &StateBarForProgramPopWidget::statebar_soft_sig_startRequest, manager, &WindowsManager::wm_startProcess);
    connect(this, &StateBarForProgramPopWidget::statebar_soft_sig_stopRequest, manager, &WindowsManager::wm_stopProcess);
    connect(this, &StateBarForProgramPopWidget::statebar_soft_sig_stepRequest, manager, &WindowsManager::wm_stepProcess);
}

StateBarForProgramPopWidget::~StateBarForProgramPopWidget() = default;

// ---------------------------------------------------------------- process

StateBarForTechnologyPopWidget::StateBarForTechnologyPopWidget(const QPoint &pos)
    : PopWidget(QStringLiteral("stateBarForTechnologyPopWidget"), pos, QSize(130, 170)),
      ui(new Ui::StateBarForTechnologyPopWidget),
      m_robot(Robot::getInstance())
{
    ui->setupUi(this);
}

StateBarForTechnologyPopWidget::~StateBarForTechnologyPopWidget() = default;

void StateBarForTechnologyPopWidget::reSetTechnologyButtons()
{
    configureButton(ui->buttonWidgetForNormal, tr("通用"));
    configureButton(ui->buttonWidgetForPallet, tr("码垛"));
    if (App::specialProcess == 2) {
        configureButton(ui->buttonWidgetForWeld, tr("冲压"));
        ui->buttonWidgetForLaser->hide();
        resize(130, 130);
    } else {
        configureButton(ui->buttonWidgetForWeld, tr("焊接"));
        configureButton(ui->buttonWidgetForLaser, tr("切割"));
        resize(130, 170);
    }
}

void StateBarForTechnologyPopWidget::chooseProcess(int process)
{
    m_robot->setWeldManulOperateVisible(process);
    closePopup(this);
}

// ---------------------------------------------------------------- tool

StateBarForToolPopWidget::StateBarForToolPopWidget(const QPoint &pos)
    : PopWidget(QStringLiteral("stateBarForToolPopWidget"), pos, QSize(130, 380)),
      ui(new Ui::StateBarForToolPopWidget),
      m_robot(Robot::getInstance())
{
    ui->setupUi(this);
    configureButton(ui->buttonWidgetForNotool, tr("无工具手"));
    ButtonWidget *tools[] = {ui->buttonWidgetForTool1, ui->buttonWidgetForTool2, ui->buttonWidgetForTool3,
                             ui->buttonWidgetForTool4, ui->buttonWidgetForTool5, ui->buttonWidgetForTool6,
                             ui->buttonWidgetForTool7, ui->buttonWidgetForTool8, ui->buttonWidgetForTool9};
    for (int i = 0; i < 9; ++i)
        configureButton(tools[i], tr("工具手%1").arg(i + 1));
}

StateBarForToolPopWidget::~StateBarForToolPopWidget() = default;

void StateBarForToolPopWidget::selectTool(int tool)
{
    Json::Value body = JsonPayload::robotBody(currentRobotNumber());
    body["curToolNum"] = tool;
    if (App::Simulation)
        m_robot->robot_net_slot_ToolChangedProcess(MainWindowRequests::text(body));
    else
        MainWindowRequests::send(0x380A, body);
    closePopup(this);
}

// ---------------------------------------------------------------- coordinate

StateBarForCoordPopWidget::StateBarForCoordPopWidget(const QPoint &pos)
    : PopWidget(QStringLiteral("stateBarForCoordPopWidget"), pos, QSize(130, 165)),
      ui(new Ui::StateBarForCoordPopWidget),
      m_robot(Robot::getInstance())
{
    ui->setupUi(this);
    configureButton(ui->buttonWidgetForCoord1, tr("关节坐标"));
    configureButton(ui->buttonWidgetForCoord2, tr("直角坐标"));
    raise();
}

StateBarForCoordPopWidget::~StateBarForCoordPopWidget() = default;

void StateBarForCoordPopWidget::reSetCoordButtons()
{
    const int type = m_robot->robotType;
    if (type == 18) {
        ui->buttonWidgetForCoord2->hide();
        ui->buttonWidgetForCoord3->hide();
        ui->buttonWidgetForCoord4->hide();
        resize(130, 65);
    } else if (type >= 1 && type <= 17) {
        resize(130, 165);
        configureButton(ui->buttonWidgetForCoord2, tr("直角坐标"));
        configureButton(ui->buttonWidgetForCoord3, tr("工具坐标"));
        configureButton(ui->buttonWidgetForCoord4, tr("用户坐标"));
    }
}

void StateBarForCoordPopWidget::selectCoord(int coord)
{
    static const char *const logLines[] = {
        QT_TR_NOOP("发送设置当前坐标系为关节坐标系"), QT_TR_NOOP("发送设置当前坐标系为直角坐标系"),
        QT_TR_NOOP("发送设置当前坐标系为工具坐标系"), QT_TR_NOOP("发送设置当前坐标系为用户坐标系")};
    Json::Value body = JsonPayload::robotBody(currentRobotNumber());
    body["coord"] = coord;
    if (App::Simulation)
        m_robot->robot_net_slot_coordChangedProcess(MainWindowRequests::text(body));
    else
        MainWindowRequests::send(0x2201, body);
    writeLog(tr(logLines[coord]), 1);
    closePopup(this);
}

// ---------------------------------------------------------------- robot

StateBarForRobotPopWidget::StateBarForRobotPopWidget(const QPoint &pos)
    : PopWidget(QStringLiteral("stateBarForRobotPopWidget"), pos, QSize(130, 200)),
      ui(new Ui::StateBarForRobotPopWidget),
      m_robot(Robot::getInstance())
{
    ui->setupUi(this);
    reSetRobotButtons(m_robot->robotSum());
}

StateBarForRobotPopWidget::~StateBarForRobotPopWidget() = default;

void StateBarForRobotPopWidget::reSetRobotButtons(int robotSum)
{
    if (robotSum < 1 || robotSum > 4)
        return;
    const bool teach = m_robot->operationMode() == 0;
    ButtonWidget *buttons[] = {ui->buttonWidgetForRobot1, ui->buttonWidgetForRobot2, ui->buttonWidgetForRobot3,
                               ui->buttonWidgetForRobot4, ui->buttonWidgetForRobotAll};
    // Robots 1..n, then (outside teach mode, with more than one robot) the
    // all-robots choice directly below the last robot.
    const bool withAll = !teach && robotSum > 1;
    const int shown = robotSum + (withAll ? 1 : 0);
    for (int i = 0; i < 5; ++i) {
        if (i < shown) {
            const bool isAll = withAll && i == robotSum;
            configureButton(buttons[i], isAll ? QStringLiteral("Robotall") : QStringLiteral("Robot%1").arg(i + 1));
        } else {
            buttons[i]->hide();
        }
    }
    resize(130, 25 + 35 * shown);
}

void StateBarForRobotPopWidget::switchTo(int mode, int robot, int robotsAsked)
{
    Json::Value body = JsonPayload::robotBody(robot);
    body["mode"] = mode;
    MainWindowRequests::send(0x5001, body);
    writeLog(mode == 1 ? tr("发送切换机器人指令 Robotall") : tr("发送切换机器人指令 Robot%1").arg(robot), 1);
    const int first = mode == 1 ? 1 : robot;
    const int last = mode == 1 ? robotsAsked : robot;
    for (int k = first; k <= last; ++k) {
        MainWindowRequests::send(0x3D02, JsonPayload::robotBody(k));
        MainWindowRequests::send(0x5012, JsonPayload::robotBody(k));
        MainWindowRequests::send(0x2002, JsonPayload::robotBody(k));
    }
    closePopup(this);
}

void StateBarForRobotPopWidget::selectRobot1()
{
    const int n = m_robot->robotSum();
    if (n == 1 || (n >= 2 && n <= 4 && currentRobot == 1))
        closePopup(this);
    else if (n >= 2 && n <= 4)
        switchTo(0, 1, 1);
}

void StateBarForRobotPopWidget::selectRobot2()
{
    const int n = m_robot->robotSum();
    if (n < 2 || n > 4)
        return;
    if (currentRobot == 2)
        closePopup(this);
    else
        switchTo(0, 2, 2);
}

void StateBarForRobotPopWidget::selectRobot3()
{
    const int n = m_robot->robotSum();
    if (n == 2) {
        if (m_robot->operationMode() == 0)
            return;
        if (currentRobot == 0)
            closePopup(this);
        else
            switchTo(1, 1, 2);
    } else if (n == 3 || n == 4) {
        if (currentRobot == 3)
            closePopup(this);
        else
            switchTo(0, 3, 3);
    }
}

void StateBarForRobotPopWidget::selectRobot4()
{
    const int n = m_robot->robotSum();
    if (n == 3) {
        if (currentRobot == 0)
            closePopup(this);
        else
            switchTo(1, 1, 3);
    } else if (n == 4) {
        if (currentRobot == 4)
            closePopup(this);
        else
            switchTo(0, 4, 4);
    }
}

void StateBarForRobotPopWidget::selectAllRobots()
{
    if (m_robot->robotSum() != 4 || m_robot->operationMode() == 0)
        return;
    if (currentRobot == 0)
        closePopup(this);
    else
        switchTo(1, 1, 4);
}
