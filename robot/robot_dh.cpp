// DH and joint parameters of the DH-parameter query and of a preset robot
// model, made ready for the settings pages.
#include "robot.h"

#include "helpers.h"
#include "jsonpayload.h"
#include "jsonread.h"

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
    QString d(int i) const { return g6(link(i, "d")); }
    QString a(int i) const { return g6(link(i, "a")); }
    QString theta(int i) const { return g6(link(i, "theta")); }
    QString L(int n) const { return g6(doubleOf(linkObject, ("L" + std::to_string(n)).c_str())); }
    QString ratio(int i) const { return g6(toDouble(at(linkObject["conversionRatio"], i))); }
    QString cc(const char *pair) const { return jsonNumber(doubleOf(couple, (std::string("Couple_Coe_") + pair).c_str())); }
    QString lim(const char *key) const { return g6(doubleOf(limit, key)); }

    const Json::Value &v;
    Json::Value linkArray;
    Json::Value linkObject;
    Json::Value couple;
    Json::Value limit;
};

int jointCount(int type)
{
    switch (type) {
    case R_GENERAL_7S: return 7;
    case R_GENERAL_6S:
    case R_GENERAL_6S_1:
    case R_SIXAXIS_SPRAY_ZKT:
    case R_GENERAL_6S_2: return 6;
    case R_GENERAL_5S: return 5;
    case R_SCARA_THREEAXIS:
    case R_THREE_CARTESIAN_COORDINATE:
    case R_THREE_CARTESIAN_COORDINATE_1: return 3;
    case R_SCARA_TWOAXIS: return 2;
    case R_NULL: return 0;
    default: return (type >= R_SCARA && type <= R_FOUR_POLAR_COORDINATE_1) ? 4 : 0;
    }
}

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

// Builds the display list and writes the log line of the robot type; false
// for a type without a layout.
static bool dhDisplayList(int type, const DhReply &r, QStringList *list)
{
    QStringList values;
    bool trailingEmpty = false;
    const QStringList couples = {r.cc("1_2"), r.cc("2_3"), r.cc("3_2"), r.cc("3_4"),
                                 r.cc("4_5"), r.cc("4_6"), r.cc("5_6")};
    switch (type) {
    case R_GENERAL_6S:
        values << r.d(0) << r.a(1) << r.a(2) << r.d(3) << r.d(5) << r.a(0) << r.d(4) << couples << r.theta(4)
               << r.d(1);
        writeLog(QObject::tr("接收DH参数数据 d1=%1 a2=%2 a3=%3 d4=%4 d6=%5  d6=%15 a1=%6 1-2=%11  2-3=%12  3-2=%13  "
                             "3-4=%14  4-5=%7 4-6=%8 5-6=%9 theta=%10")
                     .arg(r.link(0, "d")).arg(r.link(1, "a")).arg(r.link(2, "a")).arg(r.link(3, "d"))
                     .arg(r.link(5, "d")).arg(r.link(0, "a")).arg(couples[4]).arg(couples[5]).arg(couples[6])
                     .arg(r.link(4, "theta")).arg(couples[0]).arg(couples[1]).arg(couples[2]).arg(couples[3])
                     .arg(r.link(4, "d")),
                 1);
        break;
    case R_GENERAL_6S_1:
        values << r.d(0) << r.a(1) << r.a(2) << r.d(4) << r.d(5) << r.a(0) << r.d(1) << couples;
        writeLog(QObject::tr("接收DH参数数据 d1=%1 a2=%2 a3=%3 d4=%4 d6=%5 a1=%6 a2=%7 1-2=%11  2-3=%12  3-2=%13  "
                             "3-4=%14  4-5=%8 4-6=%9 5-6=%10 ")
                     .arg(r.link(0, "d")).arg(r.link(1, "a")).arg(r.link(2, "a")).arg(r.link(4, "d"))
                     .arg(r.link(5, "d")).arg(r.link(0, "a")).arg(r.link(1, "a")).arg(couples[4])
                     .arg(couples[5]).arg(couples[6]).arg(couples[0]).arg(couples[1]).arg(couples[2])
                     .arg(couples[3]),
                 1);
        break;
    case R_SIXAXIS_SPRAY_ZKT: {
        for (int i = 1; i <= 8; ++i)
            values << r.L(i);
        values << couples;
        trailingEmpty = true;
        QString text = QObject::tr("接收DH参数数据 L1=%1 L2=%2 L3=%3 L4=%4 L5=%5 L6=%6 L7=%7 L8=%8 couple_1_2=%9  "
                                   "couple_2_3=%10 couple_3_2=%11  couple_3_4=%12 couple_4_5=%13 couple_4_6=%14 "
                                   "couple_5_6=%15");
        for (int i = 1; i <= 8; ++i)
            text = text.arg(doubleOf(r.linkObject, ("L" + std::to_string(i)).c_str()));
        for (const QString &c : couples)
            text = text.arg(c);
        writeLog(text, 1);
        break;
    }
    case R_GENERAL_6S_2: {
        for (int i = 1; i <= 6; ++i)
            values << r.L(i);
        values << couples;
        trailingEmpty = true;
        // The six-axis text with the link lengths L1 to L6; its "%14" and
        // "%15" stay as they are.
        QString text = QObject::tr("接收DH参数数据 d1=%1 a2=%2 a3=%3 d4=%4 d6=%5  d6=%15 a1=%6 1-2=%11  2-3=%12  "
                                   "3-2=%13  3-4=%14  4-5=%7 4-6=%8 5-6=%9 theta=%10");
        for (int i = 1; i <= 6; ++i)
            text = text.arg(doubleOf(r.linkObject, ("L" + std::to_string(i)).c_str()));
        for (int i : {4, 5, 6, 0, 1, 2, 3})
            text = text.arg(couples[i]);
        writeLog(text, 1);
        break;
    }
    case R_GENERAL_5S:
    case R_SCARA:
    case R_SCARA_1:
    case R_SCARA_THREEAXIS:
    case R_SCARA_TWOAXIS:
        values << r.d(0) << r.a(1) << r.a(2) << r.d(3) << r.d(5) << r.a(0) << couples << r.theta(4);
        if (type == R_GENERAL_5S)
            values << r.d(1);
        writeLog(QObject::tr("接收DH参数数据 d1=%1 a2=%2 a3=%3 d4=%4 d6=%5 a1=%6 1-2=%11  2-3=%12  3-2=%13  3-4=%14  "
                             "4-5=%7 4-6=%8 5-6=%9 theta=%10")
                     .arg(r.link(0, "d")).arg(r.link(1, "a")).arg(r.link(2, "a")).arg(r.link(3, "d"))
                     .arg(r.link(5, "d")).arg(r.link(0, "a")).arg(couples[4]).arg(couples[5]).arg(couples[6])
                     .arg(r.link(4, "theta")).arg(couples[0]).arg(couples[1]).arg(couples[2]).arg(couples[3]),
                 1);
        break;
    case R_FOURAXIS_PALLET:
    case R_FOURAXIS:
    case R_FOUR_CARTESIAN_COORDINATE:
        values << r.a(0) << r.a(1) << r.a(2) << r.a(3) << r.d(3) << couples[1] << couples[3] << r.lim("max")
               << r.lim("min") << r.d(2);
        writeLog(QObject::tr("接收DH参数数据 a1=%1 a2=%2 a3=%3 a4=%4 d4=%5 couple_2_3=%6 couple_3_4=%7")
                     .arg(r.link(0, "a")).arg(r.link(1, "a")).arg(r.link(2, "a")).arg(r.link(3, "a"))
                     .arg(r.link(3, "d")).arg(couples[1]).arg(couples[3]),
                 1);
        break;
    case R_FOURAXIS_PALLET_1:
        values << r.L(1) << r.L(2) << r.L(3) << r.ratio(0) << r.ratio(1) << r.ratio(2);
        break;
    case R_FOUR_POLAR_COORDINATE_1:
    case R_THREE_CARTESIAN_COORDINATE_1:
        values << r.d(0) << r.d(1) << r.d(2) << r.a(1) << r.a(2);
        trailingEmpty = true;
        break;
    case R_THREE_CARTESIAN_COORDINATE:
        values << r.a(0) << r.a(1) << r.a(2);
        trailingEmpty = true;
        break;
    case R_GENERAL_7S:
        values << r.L(1) << r.L(2) << r.L(3) << r.L(4);
        break;
    default:
        return false;
    }
    if (trailingEmpty)
        values << QString();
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
    for (int i = 0; i < jointCount(robotType); ++i) {
        const Json::Value e = at(joints, i);
        const Json::Value joint = e.isObject() ? e : Json::Value(Json::objectValue);
        emit robot_joint_para(intOf(joint, "AxisNum"), jointRecord(joint).toUtf8());
    }
    emit signal_DHreviewFinish();
}
