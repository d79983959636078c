// Slave-robot configuration, servo list, tool-frame and user-frame data and
// IO port names.
#include "robot.h"

#include "app.h"
#include "jsonread.h"

using namespace JsonRead;

void Robot::robot_net_slot_RobotTypeSlave(QByteArray data)
{
    Json::Value v;
    if (!object(data, v))
        return;
    const Json::Value &robots = v["robot"];
    QList<RobotSlaveConfig> configs;
    for (int i = 0; robots.isArray() && i < int(robots.size()) && i < 4; ++i) {
        const Json::Value e = at(robots, i);
        RobotSlaveConfig c;
        c.robotType = has(e, "robotType") ? textOf(e, "robotType") : QStringLiteral("R_NULL");
        for (Json::ArrayIndex k = 0; e["servoMap"].isArray() && k < e["servoMap"].size(); ++k)
            c.servoMap << toInt(e["servoMap"][k]);
        c.syncSum = intOf(e, "syncSum");
        c.syncGroupSum = intOf(e, "syncGroupSum");
        int *types[3] = {&c.syncType0, &c.syncType1, &c.syncType2};
        QList<int> *maps[3] = {&c.syncMap0, &c.syncMap1, &c.syncMap2};
        for (int g = 0; g < 3; ++g) {
            *types[g] = toInt(at(e["syncType"], g));
            const Json::Value m = at(e["syncMap"], g);
            for (Json::ArrayIndex k = 0; m.isArray() && k < m.size(); ++k)
                maps[g]->append(toInt(m[k]));
        }
        configs << c;
    }
    m_slaveConfigs = configs;
    for (int r = 0; r < 4; ++r) {
        App::servoNameLists[r].clear();
        App::servoCodeLists[r].clear();
        if (r >= configs.size())
            continue;
        for (int k : configs.at(r).servoMap) {
            App::servoCodeLists[r] << k;
            App::servoNameLists[r] << ((k >= 1 && k <= m_servoNames.size()) ? m_servoNames.at(k - 1) : QString());
        }
    }
    emit signal_updateRobotTypeSlave();
}

void Robot::robot_net_slot_ServoList(QByteArray data)
{
    Json::Value v;
    if (!object(data, v))
        return;
    QStringList names;
    const Json::Value &types = v["slaveType"];
    const Json::Value &servos = v["servoNum"];
    for (Json::ArrayIndex i = 0; types.isArray() && i < types.size(); ++i) {
        const int servo = toInt(at(servos, int(i)));
        if (servo > 0)
            names << toText(types[i]);
    }
    m_servoNames = names;
    emit signal_updateRobotServoList();
}

void Robot::robot_net_slot_countToolData(QByteArray data)
{
    Json::Value v;
    if (!object(data, v))
        return;
    QVector<double> values;
    const Json::Value &pos = v["pos"];
    for (int i = 0; i < 6; ++i)
        values << toDouble(at(pos, i));
    emit robot_tool_count_check(intOf(v, "toolNum"), values, data);
}

void Robot::robot_net_slot_userCheck(QByteArray data)
{
    Json::Value v;
    if (!object(data, v))
        return;
    QVector<double> values;
    for (int i = 0; i < 6; ++i)
        values << toDouble(at(v["pos"], i));
    emit robot_usercoords_check(intOf(v, "userNum"), textOf(v, "note"), values, boolOf(v, "result"));
}

void Robot::robot_net_slot_userReply(QByteArray data)
{
    Json::Value v;
    if (!object(data, v))
        return;
    QVector<double> values;
    for (int i = 0; i < 6; ++i)
        values << toDouble(at(v["pos"], i));
    emit robot_usercoords_reply(intOf(v, "userNum"), textOf(v, "note"), values, boolOf(v, "result"));
}

void Robot::receiveIODinPortNameParam(QByteArray) {}
void Robot::receiveIODoutPortNameParam(QByteArray) {}
void Robot::receiveIOAIPortNameParam(QByteArray) {}
void Robot::receiveIOAOPortNameParam(QByteArray) {}
