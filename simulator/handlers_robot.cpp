// The simulator's answers to the robot-state requests of the pendant: servo,
// mode, coordinate system, speed, tool, user frame, run status, robot type
// and count, robot selection, F/B switch, self-start, IO, DH parameters and
// the start-up queries; plus the unsolicited reports a controller pushes.
#include "controllersimulator.h"
#include "jsonread.h"

#include <QTimer>

namespace {

using Req = ControllerSimulator::Request;

// The controller's robot-type numbers.
const char *const kTypeCodes[] = {
    "", "R_GENERAL_6S", "R_SCARA", "R_FOURAXIS_PALLET", "R_FOURAXIS", "R_GENERAL_1S", "R_GENERAL_5S",
    "R_GENERAL_6S_1", "R_SCARA_TWOAXIS", "R_SCARA_THREEAXIS", "R_THREE_CARTESIAN_COORDINATE",
    "R_THREE_CARTESIAN_COORDINATE_1", "R_GENERAL_7S", "R_SCARA_1", "R_FOURAXIS_PALLET_1",
    "R_SIXAXIS_SPRAY_ZKT", "R_FOUR_CARTESIAN_COORDINATE", "R_FOUR_POLAR_COORDINATE_1", "R_GENERAL_6S_2"};

int typeNumber(const QString &code)
{
    for (int i = 1; i < int(sizeof kTypeCodes / sizeof *kTypeCodes); ++i)
        if (code == QLatin1String(kTypeCodes[i]))
            return i;
    return 0;
}

int intMember(const Req &r, const char *key, int fallback)
{
    if (r.isJson && r.json.isObject() && JsonRead::has(r.json, key) && JsonRead::member(r.json, key).isNumeric())
        return JsonRead::intOf(r.json, key);
    return fallback;
}

int robotOf(ControllerSimulator &sim, const Req &r)
{
    return qBound(1, intMember(r, "robot", sim.state().currentRobot), 4);
}

Json::Value obj() { return Json::Value(Json::objectValue); }

Json::Value servoReport(SimState &s, int robot)
{
    Json::Value v = obj();
    v["mode"] = s.multiRobot ? 1 : 0;
    v["robot"] = robot;
    v["status"] = s.robot(robot).servo;
    return v;
}

Json::Value toolReport(SimState &s, int robot)
{
    Json::Value v = obj();
    v["robot"] = robot;
    v["curToolNum"] = s.robot(robot).tool;
    return v;
}

Json::Value dhReport()
{
    Json::Value v = obj();
    const double d[6] = {400, 0, 0, 420, 0, 80};
    const double a[6] = {150, 600, 120, 0, 0, 0};
    Json::Value link(Json::arrayValue);
    for (int i = 0; i < 6; ++i) {
        Json::Value l = obj();
        l["d"] = d[i];
        l["a"] = a[i];
        l["theta"] = 0.0;
        link.append(l);
    }
    v["Link"] = link;
    Json::Value cc = obj();
    for (const char *k : {"Couple_Coe_1_2", "Couple_Coe_2_3", "Couple_Coe_3_2", "Couple_Coe_3_4",
                          "Couple_Coe_4_5", "Couple_Coe_4_6", "Couple_Coe_5_6"})
        cc[k] = 0.0;
    v["CoupleCoe"] = cc;
    v["upsideDown"] = 0;
    v["pitch"] = 0.0;
    return v;
}

using Build = std::function<void(ControllerSimulator &, const Req &)>;

struct Row {
    quint16 request;
    Build answer;
};

} // namespace

void ControllerSimulator::pushServoState(int robot)
{
    const int n = robot > 0 ? robot : m_state.currentRobot;
    send(0x2003, servoReport(m_state, n));
}

void ControllerSimulator::pushMode()
{
    Json::Value v = obj();
    v["mode"] = m_state.mode;
    send(0x2103, v);
}

void ControllerSimulator::pushSpeed()
{
    Json::Value v = obj();
    v["robot"] = m_state.currentRobot;
    v["speed"] = m_state.speed;
    send(0x2603, v);
}

void ControllerSimulator::pushCoord()
{
    Json::Value v = obj();
    v["coord"] = m_state.coord;
    v["robot"] = m_state.currentRobot;
    send(0x2203, v);
}

void ControllerSimulator::pushTool(int robot)
{
    send(0x380C, toolReport(m_state, robot > 0 ? robot : m_state.currentRobot));
}

void ControllerSimulator::pushPosition(int robot)
{
    const int n = robot > 0 ? robot : m_state.currentRobot;
    SimRobotState &r = m_state.robot(n);
    Json::Value v = obj();
    Json::Value pos(Json::arrayValue), deg(Json::arrayValue);
    for (int i = 0; i < 7; ++i) {
        pos.append(m_state.coord == 0 ? r.joints[i] : r.cartesian[i]);
        deg.append(r.joints[i]);
    }
    v["pos"] = pos;
    v["posDeg"] = deg;
    v["coord"] = m_state.coord;
    v["robot"] = n;
    v["configuration"] = r.configuration;
    send(0x2A03, v);
}

void ControllerSimulator::pushMessage(quint16 code, const QString &text, int type)
{
    Json::Value v = obj();
    v["data"] = text.toStdString();
    if (type >= 0)
        v["type"] = type;
    send(code, v);
}

void ControllerSimulator::pushPopup(const QString &question, const QStringList &answers, int kind,
                                    const QString &node)
{
    Json::Value v = obj();
    v["count"] = answers.size();
    v["text1"] = question.toStdString();
    for (int i = 0; i < answers.size() && i < 3; ++i)
        v["text" + std::to_string(i + 2)] = answers.at(i).toStdString();
    v["kind"] = kind;
    v["node"] = node.toStdString();
    send(0x2B06, v);
}

void ControllerSimulator::setPositionReportInterval(int ms)
{
    if (!m_positionTimer) {
        m_positionTimer = new QTimer(this);
        connect(m_positionTimer, &QTimer::timeout, this, [this] {
            if (!isClientConnected(Link))
                return;
            // A held jog moves its axis a little on every report.
            for (int axis : m_state.jogAxes) {
                const int i = (qAbs(axis) - 1) % 7;
                m_state.robot(m_state.currentRobot).joints[i] += axis > 0 ? 0.5 : -0.5;
            }
            pushPosition();
        });
    }
    if (ms <= 0)
        m_positionTimer->stop();
    else
        m_positionTimer->start(ms);
}

void installRobotHandlers(ControllerSimulator &sim)
{
    const QList<Row> rows = {
        // servo power
        {0x2002, [](ControllerSimulator &s, const Req &r) { s.pushServoState(robotOf(s, r)); }},
        {0x2001, [](ControllerSimulator &s, const Req &r) {
             SimRobotState &rb = s.state().robot(robotOf(s, r));
             if (rb.servo != 2)
                 rb.servo = intMember(r, "status", 0) != 0 ? 1 : 0;
             if (rb.servo == 0)
                 s.state().jogAxes.clear();
             s.pushServoState(robotOf(s, r));
         }},
        // enabling switch: powers a ready servo on, a running one off
        {0x2301, [](ControllerSimulator &s, const Req &r) {
             s.state().deadman = intMember(r, "deadman", 0);
             SimRobotState &rb = s.state().robot(s.state().currentRobot);
             if (s.state().deadman && rb.servo == 1)
                 rb.servo = 3;
             else if (!s.state().deadman && rb.servo == 3)
                 rb.servo = 1;
             if (rb.servo != 3) {
                 s.state().jogAxes.clear();
                 s.state().movingTo.clear();
             }
             if (!s.state().deadman)
                 s.state().movingTo.clear();
             Json::Value v = obj();
             v["deadman"] = s.state().deadman;
             s.send(0x2303, v);
             s.pushServoState();
         }},
        // operation mode
        {0x2102, [](ControllerSimulator &s, const Req &) { s.pushMode(); }},
        {0x2101, [](ControllerSimulator &s, const Req &r) {
             const int m = intMember(r, "mode", s.state().mode);
             if (m >= 0 && m <= 2)
                 s.state().mode = m;
             s.state().jogAxes.clear();
             s.pushMode();
         }},
        {0x2105, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             v["teachType"] = s.state().teachType;
             s.send(0x2106, v);
         }},
        {0x2104, [](ControllerSimulator &s, const Req &r) { s.state().teachType = intMember(r, "teachType", 0); }},
        // coordinate system
        {0x2202, [](ControllerSimulator &s, const Req &) { s.pushCoord(); }},
        {0x2201, [](ControllerSimulator &s, const Req &r) {
             s.state().coord = intMember(r, "coord", s.state().coord);
             s.pushCoord();
         }},
        // speed
        {0x2602, [](ControllerSimulator &s, const Req &) { s.pushSpeed(); }},
        {0x2601, [](ControllerSimulator &s, const Req &r) {
             s.state().speed = qBound(0, intMember(r, "speed", s.state().speed), 103);
             s.pushSpeed();
         }},
        // F/B switch
        {0x2405, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             v["switch"] = s.state().fbSwitch;
             s.send(0x2406, v);
         }},
        {0x2403, [](ControllerSimulator &s, const Req &r) {
             if (r.isJson && r.json.isObject() && JsonRead::member(r.json, "switch").isBool())
                 s.state().fbSwitch = JsonRead::boolOf(r.json, "switch");
             Json::Value v = obj();
             v["switch"] = s.state().fbSwitch;
             s.send(0x2406, v);
         }},
        // jogging: 0x2901 starts or repeats, 0x2902 stops an axis
        {0x2901, [](ControllerSimulator &s, const Req &r) {
             const int axis = intMember(r, "axis", 0) * (intMember(r, "direction", 1) < 0 ? -1 : 1);
             if (s.state().mode == 0 && s.state().robot(s.state().currentRobot).servo == 3
                 && !s.state().jogAxes.contains(axis))
                 s.state().jogAxes.append(axis);
         }},
        {0x2902, [](ControllerSimulator &s, const Req &r) {
             const int axis = intMember(r, "axis", 0);
             s.state().jogAxes.removeAll(axis);
             s.state().jogAxes.removeAll(-axis);
         }},
        // program stop / emergency stop end any motion
        {0x2401, [](ControllerSimulator &s, const Req &) { s.state().jogAxes.clear(); }},
        // The emergency stop as a controller takes it: motion ends, the servo
        // goes off, a running program stops, the enabling is dropped and the
        // operator gets an error message.
        {0x2314, [](ControllerSimulator &s, const Req &r) {
             const int n = robotOf(s, r);
             SimRobotState &rb = s.state().robot(n);
             s.state().jogAxes.clear();
             s.state().deadman = 0;
             rb.servo = 0;
             rb.runStatus = 0;
             s.state().jobRunStatus = 0;
             s.pushServoState(n);
             Json::Value run = obj();
             run["robot"] = n;
             run["status"] = 0;
             s.send(0x3D03, run);
             s.pushMessage(0x2B03, QStringLiteral("机器人%1急停，伺服已断开").arg(n), 0x1001);
         }},
        // position
        {0x2A02, [](ControllerSimulator &s, const Req &r) { s.pushPosition(robotOf(s, r)); }},
        // tool and user frame
        {0x380B, [](ControllerSimulator &s, const Req &r) { s.pushTool(robotOf(s, r)); }},
        {0x380A, [](ControllerSimulator &s, const Req &r) {
             s.state().robot(robotOf(s, r)).tool = qBound(0, intMember(r, "curToolNum", 0), 9);
             s.pushTool(robotOf(s, r));
         }},
        {0x3C0B, [](ControllerSimulator &s, const Req &r) {
             Json::Value v = obj();
             v["robot"] = robotOf(s, r);
             v["curUserNum"] = s.state().robot(robotOf(s, r)).userFrame;
             s.send(0x3C0C, v);
         }},
        // program run status
        {0x3D02, [](ControllerSimulator &s, const Req &r) {
             Json::Value v = obj();
             v["robot"] = robotOf(s, r);
             v["status"] = s.state().robot(robotOf(s, r)).runStatus;
             s.send(0x3D03, v);
         }},
        // robot type and count, robot selection
        {0x2E02, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             v["type"] = typeNumber(s.state().robot(s.state().currentRobot).robotType);
             s.send(0x2E03, v);
         }},
        {0x2E05, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             v["sum"] = s.state().robotCount;
             s.send(0x2E06, v);
         }},
        {0x5002, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             v["mode"] = s.state().multiRobot ? 1 : 0;
             v["robot"] = s.state().currentRobot;
             s.send(0x5003, v);
         }},
        {0x5001, [](ControllerSimulator &s, const Req &r) {
             s.state().multiRobot = intMember(r, "mode", 0) == 1;
             s.state().currentRobot = qBound(1, intMember(r, "robot", 1), qMax(1, s.state().robotCount));
             Json::Value v = obj();
             v["mode"] = s.state().multiRobot ? 1 : 0;
             v["robot"] = s.state().currentRobot;
             s.send(0x5003, v);
         }},
        // program self-start settings
        {0x5082, [](ControllerSimulator &s, const Req &r) {
             Json::Value v = obj();
             v["robot"] = robotOf(s, r);
             v["enable"] = false;
             v["count"] = 0;
             v["speed"] = 10;
             v["jobname"] = "";
             s.send(0x5083, v);
         }},
        // IO review
        {0x3602, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj(), a(Json::arrayValue);
             for (int x : s.state().dout)
                 a.append(x);
             v["status"] = a;
             s.send(0x3603, v);
         }},
        {0x3605, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj(), a(Json::arrayValue);
             for (int x : s.state().din)
                 a.append(x);
             v["status"] = a;
             s.send(0x3606, v);
         }},
        // DH parameters of the current robot
        {0x3A02, [](ControllerSimulator &s, const Req &) { s.send(0x3A03, dhReport()); }},
        // start-up: controller address, start-up state, controller number, run mode
        {0x4302, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             v["ip"] = "127.0.0.1";
             s.send(0x4303, v);
         }},
        {0x4305, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             v["finishinit"] = true;
             s.send(0x4306, v);
         }},
        {0x5052, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             v["controllerID"] = s.state().controllerId.toStdString();
             s.send(0x5053, v);
         }},
        {0x50A2, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             v["keepStepRunFlag"] = 0;
             v["craftSelect"] = "general";
             s.send(0x50A3, v);
         }},
        // error clear: an alarm goes back to stopped
        {0x3201, [](ControllerSimulator &s, const Req &r) {
             SimRobotState &rb = s.state().robot(robotOf(s, r));
             if (rb.servo == 2) {
                 rb.servo = 0;
                 s.pushServoState(robotOf(s, r));
             }
         }},
    };
    for (const Row &row : rows)
        sim.setHandler(row.request, row.answer);
}
