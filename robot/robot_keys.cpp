// The pendant keys and the requests behind them: key-down dispatch with its
// guards, error clear, servo, speed and enabling keys, the mode switch, the
// coordinate key, key release, return to zero, F/B, jogging and the
// emergency stop.
#include "robot.h"
#include "robottypes.h"

#include "app.h"
#include "currentrobot.h"
#include "devicemanager.h"
#include "helpers.h"
#include "jsonpayload.h"
#include "jsonread.h"
#include "neighbours.h"
#include "permissions.h"
#include "snackbarmessage.h"
#include "tcpconnectmodule.h"
#include "teachboxwidgetfoundation.h"

#include <QTimer>

using namespace PendantKey;

namespace {

QByteArray payload(std::initializer_list<std::pair<const char *, Json::Value>> members)
{
    Json::Value v(Json::objectValue);
    for (const auto &m : members)
        v[m.first] = m.second;
    return JsonPayload::toBytes(v);
}

bool isPageKey(uint key)
{
    return key == User || key == Settings || key == State || key == Project || key == Job;
}

// Whether a jog key of `axis` acts, by robot type or external-axis count.
bool jogAxisAvailable(int axis, int robotType, int syncAxisJogMode)
{
    if (axis <= 1)
        return axis == 1;
    if (syncAxisJogMode == 0)
        return axis <= RobotTypes::jogAxisCount(robotType);
    if (syncAxisJogMode >= 1 && syncAxisJogMode <= 5)
        return axis <= syncAxisJogMode;
    return true;
}

void refuse(const QString &text)
{
    SnackbarMessage::showMessage(text, 3000, 4, true);
}

} // namespace

// ------------------------------------------------------------- key-down

void Robot::robot_key_slot_key_down_process(uint keyValue)
{
    const uint key = keyValue;
    // Stopping never waits for a guard: the stop key and a servo key that
    // switches the servo off act before the settling and pending checks.
    const bool servoOff = key == Servo && (m_servoStatus == 1 || m_servoStatus == 3);
    if (key == Stop && m_operationMode != REMOTE_MODE) {
        if (m_operationMode == TEACH_MODE)
            emit robot_key_sig_keydown();
        emit robot_key_sig_stopRequest();
        return;
    }
    if (servoOff && m_operationMode != REMOTE_MODE) {
        if (m_operationMode == TEACH_MODE)
            emit robot_key_sig_keydown();
        robot_key_slot_servoSwitchProcess();
        return;
    }

    QPointer<QWidget> popMask = TeachBoxWidgetFoundation::findGlobal<QWidget>(QStringLiteral("popmaskWidget"));
    const bool popMaskShown = popMask && !popMask->isHidden();
    if (popMaskShown && (m_operationMode == TEACH_MODE || m_operationMode == RUN_MODE) && !m_zeroCalibrating
        && App::pendingOperation == 19) {
        emit robot_key_sig_keydown();
        if (key == F1)
            emit robot_key_f1Pressed();
        return;
    }

    if (!checkOperationInterval(QDateTime::currentDateTime()))
        return;
    if (App::ControllerModifyBoot != 2 && (isPageKey(key) || key == Rob || key == Jog)) {
        refuse(tr("正在进行向导配置，不允许操作！"));
        return;
    }
    if (App::isResetJob && (isPageKey(key) || key == Rob)) {
        refuse(tr("正在复位程序编辑，不允许操作！"));
        return;
    }

    auto openPage = [this](uint k) {
        switch (k) {
        case User:
            emit robot_key_sig_userWindows();
            emit sig_show_click_btn(QStringLiteral("user"));
            break;
        case Settings:
            if (!checkTechnicianLevel(App::userLevel, tr("设置")))
                return;
            emit robot_key_sig_settingWindows();
            emit sig_show_click_btn(QStringLiteral("setting"));
            break;
        case State:
            emit robot_key_sig_stateWindows();
            emit sig_show_click_btn(QStringLiteral("state"));
            break;
        case Project:
            emit robot_key_sig_projectWindows();
            emit sig_show_click_btn(QStringLiteral("project"));
            break;
        case Job:
            emit robot_key_sig_jobWindows();
            emit sig_show_click_btn(QStringLiteral("job"));
            break;
        default:
            break;
        }
    };
    const bool speedConfirm = App::speedKeysReady && m_servoStatus == 3 && m_programRunStatus != 0;

    if (m_operationMode == REMOTE_MODE) {
        if (!checkNoPendingOperation())
            return;
        if (key == F1)
            emit robot_key_f1Pressed();
        else if (key == SpeedMinus || key == SpeedPlus)
            refuse(tr("远程模式无法修改速度！"));
        else if (key == State || key == Job)
            openPage(key);
        return;
    }
    if (m_operationMode == RUN_MODE) {
        if (!checkNoPendingOperation())
            return;
        switch (key) {
        case F1:
            robot_key_slot_errClearProcess();
            emit robot_key_f1Pressed();
            break;
        case State:
        case Job:
            openPage(key);
            break;
        case Start:
            emit robot_key_sig_startRequest();
            break;
        case Servo:
            robot_key_slot_servoSwitchProcess();
            break;
        case Rob:
            emit robot_key_sig_robPressed();
            break;
        case SpeedMinus:
            if (speedConfirm)
                emit robot_dec_speed();
            else
                robot_key_slot_velocityDecProcess();
            break;
        case SpeedPlus:
            if (speedConfirm)
                emit robot_acc_speed();
            else
                robot_key_slot_velocityAddProcess();
            break;
        default:
            break;
        }
        return;
    }
    if (m_operationMode != TEACH_MODE)
        return;

    if (m_zeroCalibrating)
        return;
    if (App::pendingOperation == 19) {
        emit robot_key_sig_keydown();
        if (key == F1)
            emit robot_key_f1Pressed();
        return;
    }
    if (App::pendingOperation == 24) {
        emit robot_key_sig_keydown();
        return;
    }
    if (!checkNoPendingOperation())
        return;
    emit robot_key_sig_keydown();

    int direction = 0;
    const int axis = PendantKey::jogAxis(key, &direction);
    if (axis > 0) {
        if (jogAxisAvailable(axis, robotType, m_syncAxisJogMode))
            jogAxis(axis, direction > 0);
        return;
    }
    switch (key) {
    case User:
    case Settings:
    case State:
    case Project:
    case Job:
        openPage(key);
        break;
    case Coordinate:
        robot_key_slot_coordChangedProcess();
        break;
    case ErrorClear:
        robot_key_slot_errClearProcess();
        break;
    case BackToZero:
        if (App::boxEnable)
            refuse(tr("机器人回零键已被禁用，打开请前往设置!"));
        else if (m_syncAxisJogMode != 0)
            returnSyncAxesToZero();
        else
            returnToZero();
        break;
    case F1:
        emit robot_key_f1Pressed();
        break;
    case PointReset:
        emit robot_point_reset();
        break;
    case Servo:
        robot_key_slot_servoSwitchProcess();
        break;
    case Rob:
        emit robot_key_sig_robPressed();
        break;
    case Jog:
        emit robot_key_sig_jogPressed();
        break;
    case FB:
        if (currentRobot != 0) {
            toggleFb();
            emit robot_key_sig_fbPressed(m_fbState);
        }
        break;
    case Step:
        emit robot_key_sig_stepPressed();
        break;
    case SpeedMinus:
        robot_key_slot_velocityDecProcess();
        break;
    case SpeedPlus:
        robot_key_slot_velocityAddProcess();
        break;
    default:
        break;
    }
}

// ------------------------------------------------ error, servo, speed keys

void Robot::robot_key_slot_errClearProcess()
{
    writeLog(tr("发送清除错误"), 1);
    m_link->send(0x3201, payload({{"robot", currentRobotNumber()}}));
    const QList<SnackbarMessage *> toasts = SnackbarMessage::messageList;
    for (SnackbarMessage *toast : toasts) {
        if (!SnackbarMessage::messageList.contains(toast))
            continue;
        toast->hide();
        toast->delSnackbarMessage();
    }
}

namespace {
void switchServo(TcpConnectModule *link, int status)
{
    if (status == 1 || status == 3)
        link->setServoStatus(SERVO_STOP);
    else if (status == 0)
        link->setServoStatus(SERVO_READY);
}
} // namespace

void Robot::robot_key_slot_servoSwitchProcess()
{
    if (currentRobot == 0)
        return;
    switchServo(m_link.data(), m_servoStatus);
}

void Robot::R1_robot_key_slot_servoSwitchProcess() { switchServo(m_link.data(), m_servoStatusR1); }
void Robot::R2_robot_key_slot_servoSwitchProcess() { switchServo(m_link.data(), m_servoStatusR2); }
void Robot::R3_robot_key_slot_servoSwitchProcess() { switchServo(m_link.data(), m_servoStatusR3); }
void Robot::R4_robot_key_slot_servoSwitchProcess() { switchServo(m_link.data(), m_servoStatusR4); }

bool Robot::speedKeyAllowed(const QString &operation)
{
    if (m_operationMode != RUN_MODE && !checkTechnicianLevel(App::userLevel, operation))
        return false;
    if (!connected) {
        SnackbarMessage::showMessage(tr("请连接控制器！"), 3000, 4, true);
        return false;
    }
    if (!recRunModeSpeed) {
        SnackbarMessage::showMessage(tr("操作过快，请稍后操作"), 5000, 1, true);
        return false;
    }
    return true;
}

void Robot::sendSpeedValue(int value)
{
    const int v = qBound(0, value, 103);
    if (App::Simulation) {
        Json::Value reply(Json::objectValue);
        reply["speed"] = v;
        robot_net_slot_velocityProcess(JsonPayload::toBytes(reply));
    } else {
        m_link->setSpeed(static_cast<signed char>(v));
    }
}

void Robot::logSpeedSent(int value)
{
    const bool joint = m_coordinationMode == 0;
    QString text;
    switch (value) {
    case 101: text = joint ? tr("发送设置速度为0.1°") : tr("发送设置速度为1mm"); break;
    case 102: text = joint ? tr("发送设置速度为0.01°") : tr("发送设置速度为0.1mm"); break;
    case 103: text = joint ? tr("发送设置速度为0.001°") : tr("发送设置速度为0.01mm"); break;
    default: text = tr("发送设置速度为%1%").arg(value); break;
    }
    writeLog(text, 1);
}

void Robot::robot_key_slot_velocityAddProcess()
{
    if (!speedKeyAllowed(tr("增加速度")))
        return;
    if (m_speedIndex >= m_speedLevelCount - 1)
        return;
    ++m_speedIndex;
    const int v = kSpeedLevels[m_speedIndex];
    sendSpeedValue(v);
    logSpeedSent(v);
}

void Robot::robot_key_slot_velocityDecProcess()
{
    if (!speedKeyAllowed(tr("减小速度")))
        return;
    if (m_speedIndex <= 0)
        return;
    --m_speedIndex;
    const int v = kSpeedLevels[m_speedIndex];
    if (m_operationMode == REMOTE_MODE || m_operationMode == RUN_MODE) {
        // Outside teach mode the two coarser inching steps run at 1 %; the
        // finest one (103) is sent as it is. Nothing is logged here.
        sendSpeedValue(v == 101 || v == 102 ? 1 : v);
        return;
    }
    sendSpeedValue(v);
    logSpeedSent(v);
}

bool Robot::robot_key_slot_saftySwitchProcess(int status)
{
    if (!checkTechnicianLevel(App::userLevel, tr("上电")))
        return false;
    if (m_operationMode != TEACH_MODE)
        return false;
    if (m_servoStatus != 1 && m_servoStatus != 3)
        return false;
    // Without the link the request would be dropped: it is not "sent".
    if (!connected)
        return false;
    const int sent = status & 0xFF;
    writeLog(sent != 0 ? tr("向控制器发送上电命令") : tr("向控制器发送下电命令"), 1);
    m_link->send(0x2301, payload({{"deadman", sent}}));
    return true;
}

// ------------------------------------------------------------- mode switch

bool Robot::judgeOperationAllow()
{
    if (!m_teachboxFinishInit && !connected) {
        robot_net_slot_modeProcess(payload({{"mode", 0}}));
        return false;
    }
    return checkNoPendingOperation();
}

void Robot::hideSharedPopups()
{
    static const char *const names[] = {
        "stateBarForTeachModePopWidget", "stateBarForServoStatePopWidget", "stateBarForProgramPopWidget",
        "stateBarForSpeedPopWidget", "stateBarForToolPopWidget", "stateBarForRobotPopWidget",
        "stateBarForTechnologyPopWidget", "stateBarForCoordPopWidget", "JbpOperationForButtonPopWidget",
        "PthreadOperationForButtonPopWidget", "CmdOperationForButtonPopWidget", "VariateForButtonPopWidget",
        "OperationForButtonPopWidget"};
    for (const char *name : names) {
        QPointer<QWidget> w = TeachBoxWidgetFoundation::findGlobal<QWidget>(QString::fromLatin1(name));
        if (w)
            w->hide();
    }
    Neighbours::hidePointToPointEditor();
    for (const char *name : {"digitalKeyboard", "virtualKeyboard"}) {
        QPointer<QWidget> w = TeachBoxWidgetFoundation::findGlobal<QWidget>(QString::fromLatin1(name));
        if (w)
            w->hide();
    }
}

void Robot::robot_key_slot_modeChangedProcess(int mode)
{
    hideSharedPopups();
    switch (App::pendingOperation) {
    case 24:
        Neighbours::stopDynamicsIdentification();
        App::pendingOperation = 0;
        break;
    case 33:
        SnackbarMessage::showMessage(tr("请完成当前操作!"), 3000, 1, true);
        return;
    case 30:
        return;
    case 23:
        hidePopMask();
        App::pendingOperation = 0;
        break;
    default:
        break;
    }
    if (App::isResetJob)
        return;
    if (!judgeOperationAllow())
        return;
    if (App::specialProcess == 2 && (mode == 1 || mode == int(m_operationMode)))
        return;
    if (App::configFileMismatch) {
        SnackbarMessage::showMessage(App::pendingOperationText, 3000, 1, true);
        return;
    }
    m_modeSettleTimer->stop();
    m_modeReported = false;
    recRunModeSpeed = false;
    lastModeChangeTime = QDateTime::currentDateTime();
    sendCommand(0x2401, payload({{"robot", 0}, {"type", 1}}));
    writeLog(tr("发送设置程序执行模式robot=%1 type=%2 ").arg(0).arg(1), 1);
    m_link->setOperationMode(OperationMode(mode));
    Neighbours::leaveEditorModifyState();
    if (mode == 1)
        sendCommand(0x5002, QByteArray());
}

void Robot::robot_key_slot_yuliuPressed()
{
    if (m_operationMode != TEACH_MODE)
        return;
    // The teach type last asked for decides the next one (not its shown name).
    const bool jogNow = m_teachTypeName == tr("点动");
    sendCommand(0x2104, payload({{"teachType", jogNow ? 1 : 0}}));
    m_teachTypeName = jogNow ? tr("拖拽") : tr("点动");
    sendCommand(0x2105, QByteArray());
}

// ------------------------------------------------- coordinate key, key up

void Robot::robot_key_slot_coordChangedProcess()
{
    if (!checkTechnicianLevel(App::userLevel, tr("切换坐标系")))
        return;
    if (m_syncAxisJogMode != 0) {
        SnackbarMessage::showMessage(tr("当前为外部轴,不能切换坐标系!"), 2000, 4, true);
        return;
    }
    if (robotType == R_GENERAL_1S) {
        m_link->setCoordinationMode(JOINT_COORD);
        return;
    }
    const int next = (m_coordinationMode + 1) % 4;
    if (!App::Simulation) {
        m_link->setCoordinationMode(CoordinationMode(next));
        return;
    }
    robot_net_slot_coordChangedProcess(payload({{"coord", next}, {"robot", currentRobotNumber()}}));
}

void Robot::robot_key_slot_key_up_process(uint keyValue)
{
    int direction = 0;
    const int n = PendantKey::jogAxis(keyValue, &direction);
    // A released jog key ends any repetition, whatever the mode.
    if (n > 0)
        stopJogTimer();
    if (n > 0 && m_operationMode == TEACH_MODE && m_servoStatus == 3) {
        const int m = m_syncAxisJogMode;
        int code = 0;
        if (m == 0)
            code = jogAxisAvailable(n, robotType, 0) ? n : 0;
        else if (m >= 1 && m <= 5)
            code = n <= m ? 7 + n : 0;
        else if (m == 7)
            code = 7 + n;
        else
            code = n;
        if (code > 0)
            m_link->sendAxisStop(code);
    }
    if ((keyValue == Step || keyValue == BackToZero) && App::keepStepRunFlag == 1)
        sendCommand(0x2401, payload({{"robot", currentRobot}, {"type", 1}}));
}

void Robot::returnToZero()
{
    writeLog(tr("触发回零按键"), 1);
    if (m_operationMode == TEACH_MODE && m_servoStatus == 3 && m_deadmanState == 1)
        sendCommand(0x3002, payload({{"robot", currentRobotNumber()}, {"type", 0}}));
}

void Robot::returnSyncAxesToZero()
{
    if (m_operationMode == TEACH_MODE && m_servoStatus == 3 && m_deadmanState == 1)
        sendCommand(0x3002, payload({{"robot", currentRobotNumber()}, {"type", 1}}));
}

void Robot::robot_net_slot_returnZero()
{
    returnToZero();
}

void Robot::showrunning_robot_net_slot_returnZero()
{
    if (App::pendingOperation == 3) {
        refuse(tr("正在执行%1操作，不允许操作！").arg(tr("修改速度")));
        return;
    }
    if (m_externalAxisJog != 0)
        returnSyncAxesToZero();
    else
        returnToZero();
}

void Robot::toggleFb()
{
    m_fbState = !m_fbState;
    sendCommand(0x2403, payload({{"switch", m_fbState}}));
}

// ------------------------------------------------------------------ jog

void Robot::jogAxis(int axis, bool positive)
{
    if (m_servoStatus != 3) {
        SnackbarMessage::showMessage(tr("伺服不在运行状态,无法执行点动操作!"), 2000, 1, true);
        return;
    }
    QPointer<QWidget> speedPop = TeachBoxWidgetFoundation::findGlobal<QWidget>(QStringLiteral("stateBarForSpeedPopWidget"));
    if (speedPop && !speedPop->isHidden())
        speedPop->hide();
    m_jogging = true;
    m_jogTimer->stop();
    m_jogTimer->disconnect(this);
    if (axis < 1 || axis > 7)
        return;
    robot_key_slot_axisProcess(static_cast<signed char>(axis), positive ? 1 : -1);
    if (!m_jogging)
        return;   // refused: nothing to repeat
    connectJogTimer(axis, positive);
    m_jogTimer->start(200);
}

void Robot::connectJogTimer(int axis, bool positive)
{
    using Slot = void (Robot::*)();
    static const Slot repeaters[7][2] = {
        {&Robot::startJogOneAxisNegativeDirection, &Robot::startJogOneAxisPositiveDirection},
        {&Robot::startJogTwoAxisNegativeDirection, &Robot::startJogTwoAxisPositiveDirection},
        {&Robot::startJogThreeAxisNegativeDirection, &Robot::startJogThreeAxisPositiveDirection},
        {&Robot::startJogFourAxisNegativeDirection, &Robot::startJogFourAxisPositiveDirection},
        {&Robot::startJogFiveAxisNegativeDirection, &Robot::startJogFiveAxisPositiveDirection},
        {&Robot::startJogSixAxisNegativeDirection, &Robot::startJogSixAxisPositiveDirection},
        {&Robot::startJogSevenAxisNegativeDirection, &Robot::startJogSevenAxisPositiveDirection},
    };
    connect(m_jogTimer, &QTimer::timeout, this, repeaters[axis - 1][positive ? 1 : 0]);
}

void Robot::robot_key_slot_axisProcess(signed char axis, signed char operation)
{
    // The same level check for key and on-screen jogs, whatever is pending.
    if (!checkTechnicianLevel(App::userLevel, tr("点动"))) {
        stopJogTimer();
        return;
    }
    if (m_operationMode != TEACH_MODE) {
        // Jogging exists in teach mode only.
        stopJogTimer();
        return;
    }
    if (m_servoStatus != 3) {
        stopJogTimer();
        SnackbarMessage::showMessage(tr("伺服不在运行状态,无法执行点动操作!"), 2000, 1, true);
        return;
    }
    int code = axis;
    if (m_externalAxisJog == 1) {
        if (axis < 1 || axis > 5) {
            stopJogTimer();
            return;
        }
        code = axis + 7;
    }
    sendJogStep(code, operation);
}

void Robot::sendJogStep(int axis, int direction)
{
    sendCommand(0x2901, payload({{"axis", axis}, {"direction", direction < 0 ? -1 : 1}}));
}

void Robot::startJogOneAxisNegativeDirection() { robot_key_slot_axisProcess(1, -1); }
void Robot::startJogOneAxisPositiveDirection() { robot_key_slot_axisProcess(1, 1); }
void Robot::startJogTwoAxisNegativeDirection() { robot_key_slot_axisProcess(2, -1); }
void Robot::startJogTwoAxisPositiveDirection() { robot_key_slot_axisProcess(2, 1); }
void Robot::startJogThreeAxisNegativeDirection() { robot_key_slot_axisProcess(3, -1); }
void Robot::startJogThreeAxisPositiveDirection() { robot_key_slot_axisProcess(3, 1); }
void Robot::startJogFourAxisNegativeDirection() { robot_key_slot_axisProcess(4, -1); }
void Robot::startJogFourAxisPositiveDirection() { robot_key_slot_axisProcess(4, 1); }
void Robot::startJogFiveAxisNegativeDirection() { robot_key_slot_axisProcess(5, -1); }
void Robot::startJogFiveAxisPositiveDirection() { robot_key_slot_axisProcess(5, 1); }
void Robot::startJogSixAxisNegativeDirection() { robot_key_slot_axisProcess(6, -1); }
void Robot::startJogSixAxisPositiveDirection() { robot_key_slot_axisProcess(6, 1); }
void Robot::startJogSevenAxisNegativeDirection() { robot_key_slot_axisProcess(7, -1); }
void Robot::startJogSevenAxisPositiveDirection() { robot_key_slot_axisProcess(7, 1); }

void Robot::robot_key_sig_toolPressed()
{
    if (!checkTechnicianLevel(App::userLevel, tr(" 切换工具手")))
        return;
    if (App::ControllerModifyBoot != 2) {
        refuse(tr("正在进行向导配置，不允许操作！"));
        return;
    }
    if (m_operationMode != TEACH_MODE)
        return;
    if (Neighbours::hooks().toolPage) {
        const int page = Neighbours::hooks().toolPage();
        if (page == 1 || page == 2) {
            refuse(tr("标定界面不能切换工具手！"));
            return;
        }
    }
    if (robotType == R_GENERAL_1S)
        return;
    int next = m_toolNumber;
    if (m_toolNumber >= 0 && m_toolNumber <= 8)
        next = m_toolNumber + 1;
    else if (m_toolNumber == 9)
        next = 0;
    sendCommand(0x380A, payload({{"curToolNum", next}, {"robot", currentRobotNumber()}}));
}

void Robot::emergencyStop()
{
    const int n = currentRobotNumber();
    const bool first = sendCommand(0x2401, payload({{"robot", n}, {"type", 5}}));
    const bool second = sendCommand(0x2314, payload({{"robot", n}}));
    if (!first || !second) {
        const QString text = tr("急停命令未能发送到控制器！");
        SnackbarMessage::showMessage(text, -1, 3, true);
    } else {
        writeLog(tr("发送急停命令 robot=%1").arg(n), 1);
    }
}
