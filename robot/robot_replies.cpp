// The controller's replies that the robot object interprets: messages, state,
// program run, robot type and count, IO, calibration, parameters, positions,
// the start-up state request, mode, coordinate system, servo, motion
// parameters, tool calibration, motor monitoring and DH parameters.
#include "robot.h"
#include "robottypes.h"

#include "app.h"
#include "currentrobot.h"
#include "helpers.h"
#include "jsonpayload.h"
#include "jsonread.h"
#include "neighbours.h"
#include "snackbarmessage.h"
#include "teachboxdatabase.h"
#include "teachboxwidgetfoundation.h"

#include <QTimer>

using namespace JsonRead;

namespace {

QByteArray robotPayload()
{
    return JsonPayload::toBytes(JsonPayload::robotBody(currentRobotNumber()));
}

bool toastShown(const QString &text)
{
    for (const SnackbarMessage *toast : SnackbarMessage::messageList)
        if (toast && toast->text == text)
            return true;
    return false;
}

} // namespace

// ------------------------------------------------------ controller messages

void Robot::robot_net_slot_errProcess(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "data"))
        return;
    emit robot_err_info();
    const QString message = textOf(v, "data");
    const QString text = tr("错误： ") + message;
    if (toastShown(text))
        return;
    SnackbarMessage::showMessage(text, -1, 3, true);
    if (text.contains(QLatin1String("FF2A")))
        App::encoderUndervoltage = true;
    // Servo errors carry the code 0x6010 and begin with the robot's name as
    // the controller writes it.
    if (has(v, "type") && intOf(v, "type") == 0x6010 && currentRobot >= 1 && currentRobot <= 4) {
        if (message.left(4) == QStringLiteral("机器人%1").arg(currentRobot))
            emit robot_servo_err_info(message);
    }
}

void Robot::robot_net_slot_warnProcess(QByteArray data)
{
    m_lastMessageTime = QTime::currentTime();
    Json::Value v;
    if (!object(data, v) || !has(v, "data"))
        return;
    const QString text = tr("警告： ") + textOf(v, "data");
    if (toastShown(text))
        return;
    SnackbarMessage::showMessage(text, 5000, 2, true);
}

void Robot::robot_net_slot_infoProcess(QByteArray data)
{
    m_lastMessageTime = QTime::currentTime();
    Json::Value v;
    if (!object(data, v) || !has(v, "data"))
        return;
    const QString message = textOf(v, "data");
    const QString text = tr("消息： ") + message;
    if (toastShown(text))
        return;
    SnackbarMessage::showMessage(text, 5000, 0, true);
    if (message.right(7) == QStringLiteral("伺服错误已清除"))
        emit robot_servoerrordelete();
    if (has(v, "type"))
        TeachboxDatabase::logOperation(tr("消息代码: 0x") + QString::number(uint(intOf(v, "type")), 16)
                                       + QLatin1Char(' ') + text);
}

void Robot::robot_net_slot_popupProcess(QByteArray data)
{
    Json::Value v;
    if (!object(data, v))
        return;
    const QString text1 = textOf(v, "text1");
    if (!Neighbours::addControllerQuestion(text1, intOf(v, "count"), textOf(v, "text2"), textOf(v, "text3"),
                                           textOf(v, "text4"), intOf(v, "kind"), textOf(v, "node"))) {
        // Without the message pop-up the operator still sees the question.
        SnackbarMessage::showMessage(text1, -1, 0, true);
    }
}

void Robot::servoerrordelete()
{
    emit robot_servoerrordelete();
}

// ------------------------------------------------------------ robot state

void Robot::robot_net_slot_deadmanChangedProcess(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "deadman"))
        return;
    m_deadmanState = intOf(v, "deadman");
    writeLog(tr("接收当前控制器工作模式deadman=%1").arg(m_deadmanState), 1);
    emit deadmanStateChange(m_deadmanState);
}

void Robot::robot_net_slot_DeadManMode(QByteArray data)
{
    Json::Value v;
    if (!object(data, v))
        return;
    emit deadmanModeChange(intOf(v, "deadmanMode") == 1, intOf(v, "deadmanPortOne"), intOf(v, "deadmanPortTwo"));
}

void Robot::robot_net_slot_ToolChangedProcess(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "curToolNum") || intOf(v, "robot") != currentRobotNumber())
        return;
    m_toolNumber = intOf(v, "curToolNum");
    emit robot_tool_changed(m_toolNumber);
    writeLog(m_toolNumber == 0 ? tr("接收当前无工具手") : tr("接收当前工具手为%1").arg(m_toolNumber), 1);
}

void Robot::robot_net_slot_velocityProcess(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "speed"))
        return;
    const int value = intOf(v, "speed");
    const signed char s = static_cast<signed char>(value & 0xFF);
    const bool joint = m_coordinationMode == 0;
    QString text;
    switch (value) {
    case 101: text = joint ? tr("接收当前速度为0.1°") : tr("接收当前速度为1mm"); break;
    case 102: text = joint ? tr("接收当前速度为0.01°") : tr("接收当前速度为0.1mm"); break;
    case 103: text = joint ? tr("接收当前速度为0.001°") : tr("接收当前速度为0.01mm"); break;
    default: text = tr("接收当前速度为%1%").arg(int(s)); break;
    }
    writeLog(text, 1);
    emit robot_speed_changed(s);
}

void Robot::robot_net_slot_teachtype(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "teachType"))
        return;
    const int type = intOf(v, "teachType");
    if (type != 0 && type != 1)
        return;
    m_teachTypeName = type == 0 ? tr("点动") : tr("拖拽");
    emit signal_updateTeachtype(m_teachTypeName);
}

void Robot::robot_net_slot_fb(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "switch"))
        return;
    m_fbState = toBool(v["switch"]);
    emit robot_key_sig_fbPressed(m_fbState);
}

// ------------------------------------------------------------ program run

void Robot::robot_net_slot_JobStatusProcess(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "robot"))
        return;
    const int robot = intOf(v, "robot");
    const bool startFlag = Neighbours::hooks().editorMultiRobotStart && Neighbours::hooks().editorMultiRobotStart();
    if (currentRobot != 0 || startFlag || App::specialProcess == 2) {
        if (!has(v, "continueRun"))
            return;
        const int continueRun = intOf(v, "continueRun");
        if (continueRun == 1) {
            if (has(v, "status"))
                emit signal_robotJobStatus(robot, intOf(v, "status"));
            emit robot_job_continueRun();
        } else if (continueRun == 0) {
            if (has(v, "status")) {
                emit signal_robotJobStatus(robot, intOf(v, "status"));
                writeLog(tr("收到机器人运行状态 robot=%1 status=%2").arg(robot).arg(intOf(v, "status")), 1);
            }
            emit signal_curLineRun();
        }
        return;
    }
    emit signal_moreRobotContinueRun(robot, intOf(v, "continueRun"), intOf(v, "status"));
}

void Robot::robot_net_slot_stepEndProcess(QByteArray data)
{
    if (!m_teachboxFinishInit)
        return;
    Json::Value v;
    if (!object(data, v) || !has(v, "robot") || !has(v, "jobname") || !has(v, "num"))
        return;
    const QString job = textOf(v, "jobname");
    if (job.isEmpty())
        return;
    emit robot_step_end(intOf(v, "robot"), job, intOf(v, "num"));
}

void Robot::robot_net_slot_QXPCommandStatus(QByteArray data)
{
    if (!m_teachboxFinishInit)
        return;
    const QTime now = QTime::currentTime();
    if (m_lastMessageTime.isValid() && now < m_lastMessageTime.addMSecs(200) && now >= m_lastMessageTime)
        return;
    m_lastMessageTime = now;
    Json::Value v;
    if (!object(data, v) || !has(v, "robot") || !has(v, "num"))
        return;
    emit robot_QXP_command(intOf(v, "robot"), intOf(v, "num"));
}

void Robot::robot_net_slot_JobfiletoLine(QByteArray data)
{
    Json::Value v;
    if (App::specialProcess == 2 && object(data, v) && (has(v, "jobname") || has(v, "num"))) {
        const QString job = textOf(v, "jobname");
        if (job.isEmpty())
            return;
        emit robot_step_end(1, job, intOf(v, "num"));
    }
    if (m_teachboxFinishInit)
        emit robot_JobfiletoLine(data);
}

void Robot::robot_net_slot_RobotCycleIndex(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "robot") || !has(v, "count"))
        return;
    const int robot = intOf(v, "robot");
    const int count = intOf(v, "count");
    emit robot_cycletimes_update(robot, count);
    if (has(v, "index")) {
        emit RobotCycleIndex(robot, count, intOf(v, "index"));
        emit sPBtnState(robot, count, intOf(v, "index"));
    }
}

void Robot::robot_net_slot_RunModeAutoMan(QByteArray data)
{
    emit robot_runModeAutoMan(data);
    Json::Value v;
    if (!object(data, v))
        return;
    App::keepStepRunFlag = intOf(v, "keepStepRunFlag");
    if (has(v, "craftSelect")) {
        const QString craft = textOf(v, "craftSelect");
        if (craft == QLatin1String("general"))
            App::specialProcess = 0;
        else if (craft == QLatin1String("special"))
            App::specialProcess = 1;
        else if (craft == QLatin1String("punch"))
            App::specialProcess = 2;
    }
}

void Robot::robot_net_slot_FrontStationSetting(QByteArray data)
{
    emit signal_frontStationSet(data);
    Json::Value v;
    if (object(data, v) && has(v, "puncher_sum") && intOf(v, "puncher_sum") != App::punchPressPuncherSum) {
        App::punchPressPuncherSum = intOf(v, "puncher_sum");
        emit signal_changePrevPunchSum();
    }
}

void Robot::robot_net_slot_StationSetting(QByteArray data)
{
    emit signal_StationSet(data);
    Json::Value v;
    if (object(data, v) && has(v, "puncher_sum") && intOf(v, "puncher_sum") != App::punchOnlinePuncherSum) {
        App::punchOnlinePuncherSum = intOf(v, "puncher_sum");
        emit signal_changeLocalPunchSum();
    }
}

void Robot::robot_net_slot_OnlineParame(QByteArray data)
{
    emit signal_OnlineParame(data);
    Json::Value v;
    if (object(data, v) && has(v, "online_station_type")
        && intOf(v, "online_station_type") != App::punchOnlineStationType) {
        App::punchOnlineStationType = intOf(v, "online_station_type");
        emit signal_changeOnlineStationType();
    }
}

// --------------------------------------------------- robot type and count

void Robot::robot_net_slot_robotType(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "type"))
        return;
    // The controller's own type numbers; any other number is R_NULL.
    const RobotTypeFacts *row = RobotTypes::findControllerNumber(intOf(v, "type"));
    if (!row)
        row = RobotTypes::find(R_NULL);
    robotType = row->type;
    emit robot_change_CurRobotType(robotType);
    writeLog(row->reportLog[0] ? tr(row->reportLog) : QString(), 1);
}

void Robot::robot_net_slot_robotSum(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "sum"))
        return;
    m_robotSum = intOf(v, "sum");
    emit robot_change_RobotSum(m_robotSum);
    writeLog(tr("接收机器人数量 = %1").arg(m_robotSum), 1);
}

// ------------------------------------------------------------- IO states

namespace {
QByteArray portBytes(const Json::Value &status)
{
    QByteArray bytes(128, '\0');
    for (int i = 0; i < 128; ++i)
        bytes[i] = char(toInt(at(status, i)) & 0xFF);
    return bytes;
}
} // namespace

void Robot::robot_net_slot_doutProcess(QByteArray data)
{
    Json::Value v;
    if (object(data, v) && has(v, "status") && JsonRead::member(v, "status").isArray())
        emit robot_dout_display(portBytes(v["status"]));
}

void Robot::robot_net_slot_dinProcess(QByteArray data)
{
    Json::Value v;
    if (object(data, v) && has(v, "status") && JsonRead::member(v, "status").isArray())
        emit robot_din_display(portBytes(v["status"]));
}

void Robot::robot_net_slot_ModbusState(QByteArray data)
{
    Json::Value v;
    if (!object(data, v))
        return;
    QByteArray bytes;
    if (has(v, "ModbusConnect"))
        bytes.append(char(intOf(v, "ModbusConnect") & 0xFF));
    emit robot_Modbus_State(bytes);
}

void Robot::robot_net_slot_ModbusIoState(QByteArray data)
{
    Json::Value v;
    if (!object(data, v))
        return;
    QByteArray bytes;
    if (has(v, "ModbusConnect"))
        bytes.append(char(intOf(v, "ModbusConnect") & 0xFF));
    if (has(v, "ExternIOConnect"))
        bytes.append(char(intOf(v, "ExternIOConnect") & 0xFF));
    emit robot_Modbus_Io_State(bytes);
}

void Robot::robot_net_slot_DoutState(QByteArray data)
{
    emit robot_DoutState_update(data);
    writeLog(tr("接收IO输出设置数据"), 1);
}

// ---------------------------------------------------------- calibration

void Robot::robot_net_slot_keepToolCheck(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "pointNum") || !has(v, "pos") || !JsonRead::member(v, "pos").isArray())
        return;
    QStringList values;
    for (int i = 0; i < 6; ++i)
        values << g6(toDouble(at(v["pos"], i)));
    const int point = intOf(v, "pointNum");
    emit robot_tool_check(point, values.join(QLatin1Char(' ')).toUtf8());
    writeLog(tr("接收工具手标定数据 pointNum=%1 x=%2 y=%3 z=%4 a=%5 b=%6 c=%7")
                 .arg(point)
                 .arg(values[0], values[1], values[2], values[3], values[4], values[5]),
             1);
}

void Robot::slot_receivedAllToolCheck(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "status") || !JsonRead::member(v, "status").isArray())
        return;
    QStringList values;
    for (int i = 0; i < 7; ++i)
        values << QString::number(toInt(at(v["status"], i)));
    emit signal_toolStatus(values.join(QLatin1Char(' ')).toUtf8());
}

void Robot::robot_net_slot_countSuccess(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "result"))
        return;
    const int result = intOf(v, "result");
    emit robot_count_success(result);
    writeLog(result != 0 ? tr("接收工具手标定计算成功") : tr("接收工具手标定失败"), 1);
}

void Robot::robot_net_slot_receiveUser(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "curUserNum"))
        return;
    m_userCoordNumber = intOf(v, "curUserNum");
    emit robot_usercoords_inuse(m_userCoordNumber);
    writeLog(tr("接收切换用户坐标 userNum=%1").arg(m_userCoordNumber), 1);
}

void Robot::robot_net_slot_userNote(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "note"))
        return;
    const QString note = textOf(v, "note");
    emit robot_usercoords_note(note);
    writeLog(tr("接收用户坐标注释 note=%1").arg(note), 1);
}

void Robot::robot_net_slot_userSuc(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "result"))
        return;
    const Json::Value status = has(v, "status") ? v["status"] : Json::Value(Json::objectValue);
    if (!status.isObject())
        return;
    emit robot_user_suc(toBool(v["result"]), boolOf(status, "O"), boolOf(status, "X"), boolOf(status, "Y"));
}

void Robot::robot_net_slot_zeroSuccess(QByteArray data)
{
    emit robot_zero_success(data);
    writeLog(tr("接收零点标定成功"), 1);
}

// ------------------------------------------------------------ parameters

namespace {
QString rangeText(const Json::Value &v, QStringList *parts)
{
    static const char *const keys[6] = {"maxX", "minX", "maxY", "minY", "maxZ", "minZ"};
    QString text;
    for (int i = 0; i < 6; ++i) {
        const QString value = textOf(v, keys[i]);
        parts->append(value);
        if (!has(v, keys[i]))
            continue;
        text += value;
        if (i < 5)
            text += QLatin1Char(' ');
    }
    return text;
}

QString jointText(const Json::Value &joint)
{
    static const char *const keys[15] = {"PosSWLimit", "NegSWLimit", "RatedVel", "DeRatedVel", "MaxRotSpeed",
                                         "MaxDeRotSpeed", "MaxAcc", "MaxDecel", "ReducRatio", "EncoderResolution",
                                         "RatedRotSpeed", "RatedDeRotSpeed", "BackLash", "Direction",
                                         "AxisDirection"};
    QStringList values;
    for (int i = 0; i < 15; ++i) {
        const double d = doubleOf(joint, keys[i]);
        if (i == 2 || i == 3 || i == 6 || i == 7)
            values << QString::number(d, 'f', 2);
        else
            values << g6(d);
    }
    return values.join(QLatin1Char(' '));
}
} // namespace

void Robot::robot_net_slot_robotRange(QByteArray data)
{
    Json::Value v;
    object(data, v);
    QStringList parts;
    const QString text = rangeText(v, &parts);
    emit robot_robotRange_data_check(text.toUtf8());
    writeLog(tr("接收机器人范围数据 maxX=%1 minX=%2 maxY=%3 minY=%4 maxZ=%5 minZ=%6")
                 .arg(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]),
             1);
}

void Robot::robot_net_slot_visionRange(QByteArray data)
{
    Json::Value v;
    object(data, v);
    QStringList parts;
    const QString text = rangeText(v, &parts);
    emit robot_visionRange_data_check(text.toUtf8());
    writeLog(tr("接收视觉范围数据 maxX=%1 minX=%2 maxY=%3 minY=%4 maxZ=%5 minZ=%6")
                 .arg(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]),
             1);
}

void Robot::robot_net_slot_jointPara(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "Joint"))
        return;
    const Json::Value joint = JsonRead::member(v, "Joint").isObject() ? v["Joint"] : Json::Value(Json::objectValue);
    const int axis = intOf(joint, "AxisNum");
    emit robot_joint_para(axis, jointText(joint).toUtf8());
    auto d = [&](const char *k) { return g6(doubleOf(joint, k)); };
    const QString first = tr("接收关节参数数据 joint=%1 posSWLimit=%2 negSWLimit=%3 ratedvel=%4 DeRatedVel=%5 "
                             "maxRotSpeed=%6 maxDeRotSpeed=%7 maxAcc=%8 ")
                              .arg(axis)
                              .arg(d("PosSWLimit"), d("NegSWLimit"), d("RatedVel"), d("DeRatedVel"),
                                   d("MaxRotSpeed"), d("MaxDeRotSpeed"), d("MaxAcc"));
    const QString second = QStringLiteral("maxDecel=%1 reducRatio=%2 encoderResolution=%3 ratedrotspeed=%4 "
                                          "ratedderotspeed=%5 backlash=%6 direction=%7 AxisDirection=%8")
                               .arg(d("MaxDecel"), d("ReducRatio"), d("EncoderResolution"), d("RatedRotSpeed"),
                                    d("RatedDeRotSpeed"), jsonNumber(doubleOf(joint, "BackLash")),
                                    d("Direction"), d("AxisDirection"));
    writeLog(first + second, 1);
}

void Robot::robot_net_slot_weldData(QByteArray data)
{
    emit robot_weldCheckData(data);
    Json::Value v;
    object(data, v);
    const Json::Value time = JsonRead::member(v, "time").isObject() ? v["time"] : Json::Value(Json::objectValue);
    const Json::Value restart = JsonRead::member(v, "restart").isObject() ? v["restart"] : Json::Value(Json::objectValue);
    writeLog(tr("接收焊接装备数据 arcDetect=%1 arcConfirm=%2 arcOffDetect=%3 preAspirated=%4 delAspirated=%5"
                "withdrawwire=%6 breakRewire=%7 distance=%8 velocity=%9")
                 .arg(g6(doubleOf(time, "arconDetect")), g6(doubleOf(time, "arconConfirm")),
                      g6(doubleOf(time, "arcoffDetect")), g6(doubleOf(time, "preAspirated")),
                      g6(doubleOf(time, "delAspirated")), g6(doubleOf(time, "withdrawwire")),
                      g6(doubleOf(time, "breakRewire")), g6(doubleOf(restart, "distance")),
                      g6(doubleOf(restart, "velocity"))),
             1);
}

void Robot::robot_net_slot_waveweldData(QByteArray data)
{
    emit robot_waveweld_data_check(data);
    Json::Value v;
    object(data, v);
    const Json::Value p = JsonRead::member(v, "parameter").isObject() ? v["parameter"] : Json::Value(Json::objectValue);
    // The reply names no file number; the one in "num" is shown when given.
    writeLog(tr("接收摆焊参数数据 num=%1 type=%2 freq=%3 ampli=%4 direction=%5 horizontalAngle=%6 "
                "verticalAngle=%7 notes=%8")
                 .arg(QString::number(intOf(v, "num")), QString::number(intOf(p, "weavingType")),
                      g6(doubleOf(p, "weavingFreq")), g6(doubleOf(p, "weavingAmpli")),
                      QString::number(intOf(p, "initDirection")), g6(doubleOf(p, "horizontalAngle")),
                      g6(doubleOf(p, "verticalAngle")), textOf(p, "notes")),
             1);
}

// -------------------------------------------------- multi-robot positions

void Robot::robot_net_slot_MoreRobotCurPosition(QByteArray data)
{
    Json::Value v;
    QString position;
    QString angles;
    // Every reply is a record of its own: nothing of an earlier reply (or of
    // another robot) stays in it.
    m_moreRobotPosition = ROBOT_CURRENT_POS();
    if (object(data, v)) {
        auto integer = [](int x) { return QString::number(int(static_cast<signed char>(x & 0xFF))); };
        auto array = [&](const char *key, double *target, QString *text) {
            for (int i = 0; i < 7; ++i) {
                target[i] = toDouble(at(v[key], i));
                *text += QString::number(target[i], 'f', 4) + QLatin1Char(' ');
            }
        };
        if (has(v, "robot")) {
            m_moreRobotPosition.robot = intOf(v, "robot");
            position += integer(m_moreRobotPosition.robot) + QLatin1Char(' ');
            angles += integer(m_moreRobotPosition.robot) + QLatin1Char(' ');
        }
        if (has(v, "coord")) {
            m_moreRobotPosition.coord = intOf(v, "coord");
            position += integer(m_moreRobotPosition.coord) + QLatin1Char(' ');
            angles += integer(m_moreRobotPosition.coord) + QLatin1Char(' ');
        }
        if (has(v, "pos"))
            array("pos", m_moreRobotPosition.pos, &position);
        if (has(v, "posDeg"))
            array("posDeg", m_moreRobotPosition.posDeg, &angles);
        if (has(v, "configuration")) {
            m_moreRobotPosition.configuration = intOf(v, "configuration");
            position += integer(m_moreRobotPosition.configuration);
            angles += integer(m_moreRobotPosition.configuration);
        }
    }
    emit receive_moreRobot_CurPosition(position.toUtf8(), angles.toUtf8());
    emit receive_MoreRobot_CurPosition(m_moreRobotPosition);
}

void Robot::robot_net_slot_MoreRobotResetPosition(QByteArray data)
{
    Json::Value v;
    if (object(data, v)) {
        if (intOf(v, "robot") != currentRobotNumber())
            return;
        if (has(v, "selectPiontOrFile"))
            App::safePointSelect = intOf(v, "selectPiontOrFile");
    }
    emit receive_moreRobot_ResetPosition(data);
}

// ------------------------------------------- start-up state and selection

void Robot::requestControllerState(std::function<void()> done)
{
    // Three groups half a second apart, on timers: the caller's events keep
    // flowing and `done` runs once the last group is out.
    sendCommand(0x2102, QByteArray());
    QTimer::singleShot(500, this, [this, done = std::move(done)]() mutable {
        sendCommand(0x2E05, QByteArray());
        sendCommand(0x5002, QByteArray());
        QTimer::singleShot(500, this, [this, done = std::move(done)] {
            const QByteArray robot = robotPayload();
            sendCommand(0x2602, robot);
            sendCommand(0x3C0B, robot);
            sendCommand(0x2E02, QByteArray());
            sendCommand(0x2002, robot);
            sendCommand(0x2202, robot);
            sendCommand(0x2405, QByteArray());
            sendCommand(0x3D02, robot);
            sendCommand(0x5082, robot);
            if (done)
                done();
        });
    });
}

void Robot::robot_net_slot_changeRobot(QByteArray data)
{
    Json::Value v;
    if (object(data, v) && has(v, "mode") && has(v, "robot")) {
        Neighbours::clearOpenJobNames();
        m_externalAxisJog = 0;
        const int mode = intOf(v, "mode");
        const int robot = intOf(v, "robot");
        setCurrentRobot(mode, robot);
        emit robot_change_CurRobot(mode, robot);
    }
    Neighbours::hidePointToPointEditor();
    if (App::instructionEditorOpen || App::processSettingPageOpen)
        TeachBoxWidgetFoundation::closeAllMainPages();
}

void Robot::robot_net_slot_prorunstatus(QByteArray data)
{
    Json::Value v;
    object(data, v);
    QByteArray text;
    if (has(v, "robot"))
        text.append(char('0' + intOf(v, "robot")));
    if (has(v, "status"))
        text.append(char('0' + intOf(v, "status")));
    const int robot = intOf(v, "robot");
    const int status = intOf(v, "status");
    if (m_operationMode == REMOTE_MODE && Neighbours::displayedRobotNumber() != robot)
        return;
    emit pro_run_status(text);
    // Only the current robot's run status is kept as its own.
    if (robot == currentRobotNumber())
        m_programRunStatus = status;
    writeLog(tr("接收机器人运行状态 robot=%1 status=%2").arg(robot).arg(status), 1);
}

void Robot::robot_net_slot_recvProSelfStart(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "robot") || intOf(v, "robot") != currentRobotNumber()) {
        emit receive_pro_SelfStart(m_proSelfStart);
        return;
    }
    if (!has(v, "enable") || !has(v, "count") || !has(v, "speed") || !has(v, "jobname"))
        return;
    m_proSelfStart.robot = currentRobotNumber();
    m_proSelfStart.enable = toBool(v["enable"]);
    m_proSelfStart.count = intOf(v, "count");
    m_proSelfStart.speed = intOf(v, "speed");
    m_proSelfStart.jobname = textOf(v, "jobname").toStdString();
    emit receive_pro_SelfStart(m_proSelfStart);
}

void Robot::robot_net_slot_ControlNumber(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "controllerID"))
        return;
    const Json::Value &id = v["controllerID"];
    const QString number = id.isString() ? toText(id) : (id.isNumeric() ? QString::number(JsonRead::toDouble(id), 'g', 15) : QString());
    if (number != App::ControllerNumber) {
        App::ControllerNumber = number;
        TeachboxDatabase::getInstance()->saveAppConfig();
    }
    emit robot_get_controlnum(App::ControllerNumber);
}

// ------------------------------------------------------- operation mode

void Robot::robot_net_slot_modeProcess(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "mode"))
        return;
    const int mode = intOf(v, "mode");
    if (mode < 0 || mode > 2)
        return;
    bool changed = true;
    if (mode == int(m_operationMode)) {
        recRunModeSpeed = true;
        changed = false;
    }
    m_operationMode = OperationMode(mode);
    QString text;
    if (mode == 0) {
        text = tr("接收当前工作模式: 示教模式");
        sendCommand(0x2105, QByteArray());
        if (App::specialProcess == 2)
            sendCommand(0x800F, QByteArray());
    } else if (mode == 1) {
        text = tr("接收当前工作模式: 远程模式");
    } else {
        text = tr("接收当前工作模式: 运行模式");
    }
    // Jogging exists in teach mode only.
    if (mode != 0)
        stopJogTimer();
    writeLog(text, 1);
    if (changed || modeEmitPending) {
        modeEmitPending = false;
        emit robot_mode_changed(m_operationMode);
    }
    // Restarted by every report: keys count again once the mode has held
    // still for a moment.
    m_modeSettleTimer->start();
}

// ---------------------------------------------------- coordinate system

void Robot::robot_net_slot_coordChangedProcess(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "robot"))
        return;
    const int robot = intOf(v, "robot");
    if (robot != currentRobotNumber() || m_syncAxisJogMode == 7 || !has(v, "coord"))
        return;
    const int coord = intOf(v, "coord");
    m_coordinationMode = uchar(coord);
    emit robot_coord_changed(uchar(coord));
    switch (coord) {
    case 0: writeLog(tr("接收机器人%1当前坐标系为关节坐标系").arg(robot), 1); break;
    case 1: writeLog(tr("接收机器人%1当前坐标系为直角坐标系").arg(robot), 1); break;
    case 2: writeLog(tr("接收机器人%1当前坐标系为工具坐标系").arg(robot), 1); break;
    case 3:
        sendCommand(0x3C0B, robotPayload());
        writeLog(tr("接收机器人%1当前坐标系为用户坐标系").arg(robot), 1);
        break;
    default: break;
    }
}

// ------------------------------------------------------------- servo

void Robot::robot_net_slot_servoChangedProcess(QByteArray data)
{
    Json::Value v;
    if (!object(data, v))
        return;
    const int mode = intOf(v, "mode");
    const int robot = intOf(v, "robot");
    const int status = intOf(v, "status");
    if (m_operationMode == REMOTE_MODE && robot != Neighbours::displayedRobotNumber())
        return;
    writeLog(tr("接收伺服状态 mode=%1 robot=%2 status=%3").arg(mode).arg(robot).arg(status), 1);
    if (m_operationMode != TEACH_MODE || robot == currentRobot)
        m_servoStatus = status;
    App::speedKeysReady = true;
    if (mode == 1 && robot >= 1 && robot <= 4) {
        int *fields[4] = {&m_servoStatusR1, &m_servoStatusR2, &m_servoStatusR3, &m_servoStatusR4};
        *fields[robot - 1] = status;
        switch (robot) {
        case 1: emit updateR1MotButtonText(); break;
        case 2: emit updateR2MotButtonText(); break;
        case 3: emit updateR3MotButtonText(); break;
        default: emit updateR4MotButtonText(); break;
        }
    }
    QByteArray bytes;
    bytes.append(char(mode & 0xFF)).append(char(robot & 0xFF)).append(char(status & 0xFF));
    emit robot_servo_changed(bytes);
    if (m_operationMode != TEACH_MODE)
        Neighbours::closeAxisHintBox();
    if (m_operationMode == TEACH_MODE && status != 3) {
        Neighbours::closeAxisHintBox();
        if (m_jogTimer && m_jogTimer->isActive()) {
            m_jogging = false;
            m_jogTimer->stop();
        }
    }
}

void Robot::robot_net_slot_receiveBusType(QByteArray data)
{
    Json::Value v;
    if (object(data, v))
        m_busType = intOf(v, "bustype");
}

void Robot::robot_net_slot_PresentRobot(QByteArray data)
{
    QStringList list{tr("自定义")};
    Json::Value v;
    if (object(data, v) && has(v, "listnum")) {
        const int count = intOf(v, "listnum");
        if (has(v, "nameList") && JsonRead::member(v, "nameList").isArray()) {
            const int n = qMin(count, int(JsonRead::member(v, "nameList").size()));
            for (int i = 0; i < n; ++i)
                list << toText(at(v["nameList"], i));
        }
    }
    if (list.size() > 1)
        emit receivePresentRobotList(list);
}

// ------------------------------------------------- motion parameters

namespace {
QString speedAccText(const Json::Value &v)
{
    QString text;
    if (has(v, "MaxSpeed"))
        text += g6(doubleOf(v, "MaxSpeed")) + QLatin1Char(' ');
    if (has(v, "MaxAcc"))
        text += g6(doubleOf(v, "MaxAcc"));
    return text;
}
} // namespace

void Robot::robot_net_slot_jointInchSpeed(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "AxisNum"))
        return;
    const int axis = intOf(v, "AxisNum");
    emit robot_jointInchSpeed_data_check(axis, speedAccText(v).toUtf8());
    writeLog(tr("接收关节轴最大点动速度 AxisNum=%1 MaxSpeed=%2 MaxAcc=%3")
                 .arg(axis)
                 .arg(doubleOf(v, "MaxSpeed"))
                 .arg(doubleOf(v, "MaxAcc")),
             1);
}

void Robot::robot_net_slot_rectInchSpeed(QByteArray data)
{
    Json::Value v;
    if (!object(data, v))
        return;
    emit robot_rectInchSpeed_data_check(speedAccText(v).toUtf8());
    writeLog(tr("接收直角坐标最大点动速度 MaxSpeed=%1 MaxAcc=%2").arg(doubleOf(v, "MaxSpeed")).arg(doubleOf(v, "MaxAcc")),
             1);
}

void Robot::robot_net_slot_sensitivity(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "Sensitivity"))
        return;
    const QString text = g6(doubleOf(v, "Sensitivity"));
    emit robot_sensitivity_data_check(text.toUtf8());
    writeLog(tr("接收点动灵敏度 Sensitivity=%1").arg(text), 1);
}

void Robot::robot_net_slot_recvInterpolationMode(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "interpolationMethod") || !has(v, "absolutePosResolution")
        || !has(v, "runDelayTime"))
        return;
    QString text;
    if (has(v, "stopTime"))
        text = g6(doubleOf(v, "interpolationMethod")) + QLatin1Char(' ') + g6(doubleOf(v, "absolutePosResolution"))
               + QLatin1Char(' ') + QString::number(intOf(v, "runDelayTime")) + QLatin1Char(' ')
               + QString::number(intOf(v, "stopTime"));
    emit robot_interpolationMode_data_check(text.toUtf8());
    writeLog(tr("接收机器人插补方式 interpolationMethod=%1").arg(doubleOf(v, "interpolationMethod")), 1);
}

void Robot::slot_robotSyncGroundRail(QByteArray data)
{
    emit signal_robotSyncGroundRail(data);
    Json::Value v;
    if (object(data, v))
        m_yConversionRatio = doubleOf(v, "yConversionRatio");
}

void Robot::robot_net_slot_recvCOOPERATIVE(QByteArray data)
{
    Json::Value v;
    if (object(data, v))
        m_cooperativeRobot = intOf(v, "cooperativeRobot");
    emit robot_recvCOOPERATIVE(data);
}

void Robot::slot_cooperativeRobot(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "cooperativeRobot"))
        return;
    const int value = intOf(v, "cooperativeRobot");
    if (value == 0 || value == 1)
        App::cooperativeRobot = value == 1;
}

void Robot::slot_changeLaserName(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "laserParam") || !JsonRead::member(v, "laserParam").isObject()
        || !has(v["laserParam"], "vendorlist"))
        return;
    static const char *const vendors[8] = {"创想", "锐博视", "睿牛", "同舟科技", "中科宏伟", "全视智能", "省工智能", "通用"};
    const QString vendor = textOf(v["laserParam"], "vendor");
    for (int i = 0; i < 8; ++i) {
        if (vendor == QString::fromUtf8(vendors[i])) {
            App::laserSensorVendor = i;
            return;
        }
    }
}

void Robot::robot_net_slot_UploadAnswer(QByteArray data)
{
    Json::Value v;
    if (object(data, v) && has(v, "answer"))
        m_uploadAnswer = textOf(v, "answer");
}

// ------------------------------------ tool calibration, motor monitoring

namespace {
bool taughtPoint(const QByteArray &data, int *point, QString *text, double xyzabc[6])
{
    Json::Value v;
    if (!object(data, v))
        return false;
    *point = intOf(v, "pointNum");
    QStringList values;
    for (int i = 0; i < 6; ++i) {
        xyzabc[i] = toDouble(at(v["pos"], i));
        values << g6(xyzabc[i]);
    }
    *text = values.join(QLatin1Char(' '));
    return true;
}

QString pointLog(const QString &pattern, int point, const double p[6])
{
    return pattern.arg(point).arg(p[0]).arg(p[1]).arg(p[2]).arg(p[3]).arg(p[4]).arg(p[5]);
}
} // namespace

void Robot::robot_net_slot_keepToolCheckFor20(QByteArray data)
{
    int point = 0;
    QString text;
    double p[6];
    if (!taughtPoint(data, &point, &text, p))
        return;
    emit robot_tool_checkFor20(point, text.toUtf8());
    writeLog(pointLog(tr("接收工具手标定 20点标定数据 pointNum=%1 x=%2 y=%3 z=%4 a=%5 b=%6 c=%7"), point, p), 1);
}

void Robot::robot_net_slot_receive20MarkedPoint(QByteArray data)
{
    int point = 0;
    QString text;
    double p[6];
    if (!taughtPoint(data, &point, &text, p))
        return;
    emit robot_tool_receive20MarkedPoint(point, text.toUtf8());
    writeLog(pointLog(tr("接收工具手标定 20点标定中已经标定数据 pointNum=%1 x=%2 y=%3 z=%4 a=%5 b=%6 c=%7"), point, p),
             1);
}

void Robot::robot_net_slot_receive7MarkedPoint(QByteArray data)
{
    int point = 0;
    QString text;
    double p[6];
    if (!taughtPoint(data, &point, &text, p))
        return;
    emit robot_tool_receive7MarkedPoint(point, text.toUtf8());
    writeLog(pointLog(tr("接收工具手标定 7点标定中已经标定数据 pointNum=%1 x=%2 y=%3 z=%4 a=%5 b=%6 c=%7"), point, p),
             1);
}

void Robot::robot_net_slot_countSuccessFor20(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "result") || !has(v, "distance"))
        return;
    const int result = intOf(v, "result");
    const double distance = doubleOf(v, "distance");
    emit robot_count_successFor20(result, distance);
    writeLog(result != 0 ? tr("接收工具手标定计算成功,结果值为%1").arg(distance)
                         : tr("接收工具手标定失败,结果值为%1").arg(distance),
             1);
}

void Robot::robot_net_slot_ResetResultToZeroPoint(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "apply"))
        return;
    const int apply = intOf(v, "apply");
    emit robot_ResetResult_ToZeroPoint(apply);
    writeLog(apply != 0 ? tr("20点标定，将结果位置标为零点成功") : tr("20点标定，将结果位置标为零点失败"), 1);
}

void Robot::robot_net_slot_receive20PointState(QByteArray data)
{
    const bool twoPoint = robotType == R_SCARA || robotType == R_SCARA_1 || robotType == R_FOUR_POLAR_COORDINATE_1;
    writeLog(twoPoint ? tr("获取2点标定已标值") : tr("获取20点标定已标值"), 1);
    emit robot_tool_receive20PointState(data);
}

namespace {
// Values of a monitoring array, each followed by `separator`, the last one by
// `last`.
void appendValues(QString *text, const Json::Value &array, int count, const QString &last)
{
    for (int i = 0; i < count; ++i)
        *text += g6(toDouble(at(array, i))) + (i + 1 < count ? QStringLiteral(" ") : last);
}
} // namespace

void Robot::robot_net_slot_receiveMotorSpeed(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || intOf(v, "robot") != currentRobotNumber())
        return;
    QString text;
    appendValues(&text, v["vel"], 7, QStringLiteral(" "));
    appendValues(&text, v["velSync"], 5, QStringLiteral(";"));
    appendValues(&text, v["maxVel"], 7, QStringLiteral(" "));
    appendValues(&text, v["maxVelSync"], 5, QString());
    emit robot_tool_receiveMotorSpeed(text.toUtf8());
}

void Robot::robot_net_slot_receiveMotorTorque(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || intOf(v, "robot") != currentRobotNumber())
        return;
    QString torque;
    QString theory;
    appendValues(&torque, v["torq"], 7, QStringLiteral(" "));
    appendValues(&theory, v["theoTorq"], 7, QStringLiteral(" "));
    appendValues(&torque, v["torqSync"], 5, QStringLiteral(";"));
    appendValues(&torque, v["maxTorq"], 7, QStringLiteral(" "));
    appendValues(&theory, v["maxTheoTorq"], 7, QStringLiteral(" "));
    appendValues(&torque, v["maxTorqSync"], 5, QString());
    emit robot_tool_receiveMotorTorque(torque.toUtf8());
    emit robot_tool_receiveMotorTorqueTheo(theory.toUtf8());
}

void Robot::slot_robotNetSlotReceivedMotorLoad(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || intOf(v, "robot") != currentRobotNumber())
        return;
    QString text;
    appendValues(&text, v["motorOverload"], 7, QStringLiteral(" "));
    appendValues(&text, v["motorOverloadSync"], 5, QStringLiteral(";"));
    emit signal_robotReceivedMotorLoad(text.toUtf8());
}

void Robot::robot_net_slot_receiveUnsafePoint(QByteArray data)
{
    Json::Value v;
    if (!object(data, v))
        return;
    QStringList values;
    const Json::Value &safe = v["safePos"];
    for (Json::ArrayIndex i = 0; safe.isArray() && i < safe.size(); ++i)
        values << QString::number(toDouble(safe[i]), 'f', 1);
    QString message;
    if (boolOf(v, "isSync"))
        message = tr("外部轴不在安全位置 ") + values.join(QStringLiteral("; ")) + QStringLiteral(" )!");
    else
        message = tr("机器人") + QString::number(intOf(v, "robot")) + tr(" 不在安全位置 ")
                  + values.join(QStringLiteral(", "));
    SnackbarMessage::showMessage(message, -1, 1, true);
}

// -------------------------------------------------- typed re-emissions

void Robot::robot_net_slot_positionProcess(QVector<double> pos, int coord, int robot, int configuration)
{
    emit robot_position_update(pos, coord, robot, configuration);
}

void Robot::robot_net_slot_receivedDataProcess(ushort cmd, QByteArray data)
{
    emit robot_received_data(cmd, data);
}

void Robot::robot_net_slot_runningStatusProcess(uchar runningStatus)
{
    emit robot_running_status_changed(runningStatus);
}

void Robot::robot_net_slot_JobFileInfoFinish()
{
    emit robot_job_File_Info_Finish();
}

void Robot::robot_net_slot_connectSucceed(int state)
{
    // A jog repeated over a lost link must not resume on the next one.
    if (state == 0)
        stopJogTimer();
    emit robot_connect_succeed(state);
}

void Robot::robot_net_slot_SelectFuncton(QByteArray)
{
    // The function-selection report has no reader on the pendant.
}
