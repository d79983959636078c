// PLACEHOLDER: see robot.h.
#include "robot.h"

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

bool Robot::sendCommand(const quint16 &command, const QByteArray &json)
{
    Q_UNUSED(command);
    Q_UNUSED(json);
    return false;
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
