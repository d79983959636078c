// DH and joint parameters of the DH-parameter query and of a preset robot
// model, made ready for the settings pages.
#include "robot.h"
#include "robottypes.h"

#include "helpers.h"
#include "jsonpayload.h"
#include "jsonread.h"

#include <QCoreApplication>

#include <string>

using namespace JsonRead;

namespace {

// Reads the members the layouts need; a member of another type reads 0.
struct DhReply {
    explicit DhReply(const Json::Value &root)
        : v(root)
    {
        const Json::Value &l = root["Link"];
        linkArray = l.isArray() ? l : Json::Value(Json::arrayValue);
        linkObject = l.isObject() ? l : Json::Value(Json::objectValue);
        const Json::Value &c = root["CoupleCoe"];
        couple = c.isObject() ? c : Json::Value(Json::objectValue);
        const Json::Value &d = root["dynamicLimit"];
        limit = d.isObject() ? d : Json::Value(Json::objectValue);
    }
    double link(int i, const char *key) const
    {
        const Json::Value e = at(linkArray, i);
        return e.isObject() ? doubleOf(e, key) : 0.0;
    }
    // The number of one value of a layout.
    double value(const DhEntry &e) const
    {
        switch (e.source) {
        case DhEntry::LinkA: return link(e.index, "a");
        case DhEntry::LinkD: return link(e.index, "d");
        case DhEntry::LinkTheta: return link(e.index, "theta");
        case DhEntry::LinkL: return doubleOf(linkObject, ("L" + std::to_string(e.index)).c_str());
        case DhEntry::Ratio: return toDouble(at(linkObject["conversionRatio"], e.index));
        case DhEntry::Couple:
            return doubleOf(couple, (std::string("Couple_Coe_") + kDhCouplePairs[e.index]).c_str());
        case DhEntry::LimitMax: return doubleOf(limit, "max");
        case DhEntry::LimitMin: return doubleOf(limit, "min");
        case DhEntry::Empty: break;
        }
        return 0.0;
    }
    // Its shown text: g6, a coupling value in its JSON text, empty for Empty.
    QString shown(const DhEntry &e) const
    {
        if (e.source == DhEntry::Empty)
            return QString();
        return e.source == DhEntry::Couple ? jsonNumber(value(e)) : g6(value(e));
    }

    const Json::Value &v;
    Json::Value linkArray;
    Json::Value linkObject;
    Json::Value couple;
    Json::Value limit;
};

QString jointRecord(const Json::Value &joint)
{
    static const char *const keys[15] = {"PosSWLimit", "NegSWLimit", "RatedVel", "DeRatedVel", "MaxRotSpeed",
                                         "MaxDeRotSpeed", "MaxAcc", "MaxDecel", "ReducRatio", "EncoderResolution",
                                         "RatedRotSpeed", "RatedDeRotSpeed", "BackLash", "Direction",
                                         "AxisDirection"};
    QStringList values;
    for (int i = 0; i < 15; ++i) {
        const double d = doubleOf(joint, keys[i]);
        values << ((i == 2 || i == 3 || i == 6 || i == 7) ? QString::number(d, 'f', 2) : g6(d));
    }
    return values.join(QLatin1Char(' '));
}

} // namespace

// Builds the display list of the robot type's DH layout and writes its log
// line; false for a type without a layout.
static bool dhDisplayList(int type, const DhReply &r, QStringList *list)
{
    const DhLayout *layout = RobotTypes::dhLayout(type);
    if (!layout)
        return false;
    QStringList values;
    for (const DhEntry &e : layout->list)
        values << r.shown(e);
    if (layout->logText) {
        QString text = QCoreApplication::translate("QObject", layout->logText);
        for (const DhEntry &e : layout->logArgs)
            text = e.source == DhEntry::Couple ? text.arg(r.shown(e)) : text.arg(r.value(e));
        writeLog(text, 1);
    }
    *list = values;
    return true;
}

void Robot::robot_net_slot_dhParaState(QByteArray data)
{
    if (robotType == R_GENERAL_1S)
        return;
    Json::Value v;
    if (!object(data, v))
        return;
    const DhReply r(v);
    QStringList list;
    if (dhDisplayList(robotType, r, &list))
        emit robot_user_dhParaState(list);
    emit robot_user_dhcoord(QString::number(intOf(v, "upsideDown")));
    emit signal_robotUserDhpitch(doubleOf(v, "pitch"));
}

void Robot::robot_net_slot_DHParaValue(QByteArray data)
{
    if (robotType == R_GENERAL_1S)
        return;
    Json::Value v;
    if (!object(data, v) || !has(v, "Joint"))
        return;
    const DhReply r(v);
    QStringList list;
    if (dhDisplayList(robotType, r, &list))
        emit robot_user_dhParaState(list);
    emit robot_user_dhcoord(QString::number(intOf(v, "upsideDown")));
    emit signal_robotUserDhpitch(doubleOf(v, "pitch"));
    const Json::Value &joints = v["Joint"];
    for (int i = 0; i < RobotTypes::axisCount(robotType); ++i) {
        const Json::Value e = at(joints, i);
        const Json::Value joint = e.isObject() ? e : Json::Value(Json::objectValue);
        emit robot_joint_para(intOf(joint, "AxisNum"), jointRecord(joint).toUtf8());
    }
    emit signal_DHreviewFinish();
}
