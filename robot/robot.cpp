// PLACEHOLDER: see robot.h.
#include "robot.h"

#include "app.h"
#include "currentrobot.h"
#include "devicepaths.h"
#include "jsonpayload.h"

#include <QFile>

Robot::Robot(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<OperationMode>("OperationMode");
    qRegisterMetaType<RobotType>("RobotType");
}

Robot *Robot::getInstance()
{
    static Robot *instance = new Robot;
    return instance;
}

// No link in the placeholder: a request counts as handed over while the
// link is marked up.
bool Robot::sendCommand(const quint16 &command, const QByteArray &json)
{
    Q_UNUSED(command);
    Q_UNUSED(json);
    return connected && !App::Simulation;
}

void Robot::requestControllerState() {}

qint8 Robot::currentSpeedStep() const
{
    static const qint8 steps[24] = {103, 102, 101, 1, 5, 10, 15, 20, 25, 30, 35, 40,
                                     45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100};
    return steps[speedIndex < 24 ? speedIndex : 23];
}

void Robot::toggleFb()
{
    _fbState = !_fbState;
}

void Robot::emitFbState()
{
    emit robot_key_sig_fbPressed(_fbState);
}

QString Robot::menuButtonStyleSheet(const QString &name) const
{
    const QString custom = DevicePaths::appDir() + QStringLiteral("/change/img/") + name + QStringLiteral(".png");
    if (QFile::exists(custom))
        return QStringLiteral("border-image: url(") + custom + QStringLiteral(");color:rgb(255,255,255);");
    return QStringLiteral("border-image: url(:/MenuBarImages/Resources/btnMenu/") + name
           + QStringLiteral(".png);color:rgb(255,255,255);");
}

void Robot::robot_net_slot_velocityProcess(const QByteArray &json)
{
    Json::Value v;
    if (JsonPayload::parse(json, v) && v.isMember("speed"))
        emit robot_speed_changed(static_cast<signed char>(v["speed"].asInt()));
}

void Robot::robot_net_slot_modeProcess(const QByteArray &json)
{
    Json::Value v;
    if (JsonPayload::parse(json, v) && v.isMember("mode")) {
        _operationMode = v["mode"].asInt();
        emit robot_mode_changed(OperationMode(_operationMode));
    }
}

void Robot::robot_net_slot_ToolChangedProcess(const QByteArray &json)
{
    Json::Value v;
    if (JsonPayload::parse(json, v) && v.isMember("curToolNum") && v["robot"].asInt() == currentRobotNumber()) {
        _toolNumber = v["curToolNum"].asInt();
        emit robot_tool_changed(_toolNumber);
    }
}

void Robot::robot_net_slot_coordChangedProcess(const QByteArray &json)
{
    Json::Value v;
    if (JsonPayload::parse(json, v) && v.isMember("coord") && v["robot"].asInt() == currentRobotNumber()
        && _syncAxisJogMode != 7) {
        _coordinationMode = quint8(v["coord"].asInt());
        emit robot_coord_changed(_coordinationMode);
    }
}

void Robot::robot_net_slot_robotSum(const QByteArray &json)
{
    Json::Value v;
    if (JsonPayload::parse(json, v) && v.isMember("sum")) {
        _robotSum = v["sum"].asInt();
        emit robot_change_RobotSum(_robotSum);
    }
}

void Robot::robot_net_slot_servoChangedProcess(const QByteArray &json)
{
    Json::Value v;
    if (!JsonPayload::parse(json, v) || !v.isMember("status"))
        return;
    const int robot = v.get("robot", 1).asInt();
    const int status = v["status"].asInt();
    switch (robot) {
    case 1: _servoStatusR1 = status; break;
    case 2: _servoStatusR2 = status; break;
    case 3: _servoStatusR3 = status; break;
    case 4: _servoStatusR4 = status; break;
    default: break;
    }
    if (robot == currentRobotNumber())
        _servoStatus = status;
    QByteArray record(3, '\0');
    record[0] = char(v.get("mode", _operationMode).asInt());
    record[1] = char(robot);
    record[2] = char(status);
    emit robot_servo_changed(record);
}
