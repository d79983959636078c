// Answers of the status pages, the running-state monitor and the global
// variable screens: IO states and set requests, IO functions, screwdriver IO
// and results (in several messages), laser head, positions per coordinate
// system, external axes, follow error, instruction history (in two parts),
// motor torque, speed and load, drag-teach trajectories, global points (with
// their conversion into another coordinate system) and numeric variables, the
// safe-point move, local variables, run time, cycles and background tasks.
// Values that a real controller measures change with time; values the
// pendant sets are kept, so a set followed by a query shows the new value.
#include "controllersimulator.h"
#include "jsonread.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <cmath>

namespace {

using Req = ControllerSimulator::Request;

struct MonitorState {
    QVector<int> din = QVector<int>(128, 0);
    QVector<int> dout = QVector<int>(128, 0);
    QVector<double> ain = QVector<double>(64, 0.0);
    QVector<double> aout = QVector<double>(64, 0.0);
    QHash<QString, Json::Value> points;       // "<robot>:<name>" -> stored record object
    QHash<QString, Json::Value> variables;    // "GI001" -> {"varValue", "varNote"}
    bool dragRecording = false;
    double samplingInterval = 0.04;
    double maxSamplingNum = 3000;
    bool trajectoryHeld = false;
    QStringList savedTrajectories;
    int historyLength = 80;
    int screwResults = 12;
};

QHash<const ControllerSimulator *, MonitorState> &states()
{
    static QHash<const ControllerSimulator *, MonitorState> table;
    return table;
}

MonitorState &ms(ControllerSimulator &s) { return states()[&s]; }

Json::Value obj() { return Json::Value(Json::objectValue); }

int intOf(const Req &r, const char *key, int fallback)
{
    return r.isJson && r.json.isObject() && JsonRead::member(r.json, key).isNumeric() ? JsonRead::intOf(r.json, key) : fallback;
}

double numberOf(const Req &r, const char *key, double fallback)
{
    return r.isJson && r.json.isObject() && JsonRead::member(r.json, key).isNumeric() ? JsonRead::doubleOf(r.json, key) : fallback;
}

QString textOf(const Req &r, const char *key)
{
    return r.isJson && r.json.isObject() && JsonRead::member(r.json, key).isString() ? JsonRead::textOf(r.json, key) : QString();
}

int robotOf(ControllerSimulator &s, const Req &r) { return qBound(1, intOf(r, "robot", s.state().currentRobot), 4); }

// A slowly changing whole number per port or axis.
double wave(ControllerSimulator &s, int i, double amplitude)
{
    const double t = s.elapsedMs() / 1000.0;
    return amplitude * std::sin(t * 0.7 + i);
}

Json::Value array(const QVector<double> &v)
{
    Json::Value a(Json::arrayValue);
    for (double x : v)
        a.append(x);
    return a;
}

Json::Value numbers(int count, const std::function<double(int)> &f)
{
    Json::Value a(Json::arrayValue);
    for (int i = 0; i < count; ++i)
        a.append(f(i));
    return a;
}

Json::Value intNumbers(int count, const std::function<int(int)> &f)
{
    Json::Value a(Json::arrayValue);
    for (int i = 0; i < count; ++i)
        a.append(f(i));
    return a;
}

void sendDigital(ControllerSimulator &s, quint16 code, const QVector<int> &states)
{
    Json::Value v = obj();
    Json::Value a(Json::arrayValue);
    for (int x : states)
        a.append(x);
    v["status"] = a;
    s.send(code, v);
}

void sendAnalog(ControllerSimulator &s, quint16 code, const QVector<double> &values)
{
    Json::Value v = obj();
    v["value"] = array(values);
    s.send(code, v);
}

Json::Value pointRecord(MonitorState &m, int robot, const QString &name, int count)
{
    const QString key = QString::number(robot) + QLatin1Char(':') + name;
    if (m.points.contains(key))
        return m.points.value(key);
    Json::Value rec = obj();
    rec["pos"] = numbers(count, [](int) { return 0.0; });
    rec["note"] = "";
    return rec;
}

void sendPoint(ControllerSimulator &s, int robot, const QString &name, bool external)
{
    MonitorState &m = ms(s);
    const Json::Value rec = pointRecord(m, robot, name, external ? 21 : 14);
    // A faulty controller may name another robot or point, or answer late.
    const SimPointReplies &fault = simulatorPointReplies(s);
    Json::Value v = obj();
    v["robot"] = fault.robot > 0 ? fault.robot : robot;
    v[external ? "varname" : "posName"] = (fault.name.isEmpty() ? name : fault.name).toStdString();
    v["posValue"] = rec["pos"];
    v["posValueDeg"] = rec["pos"];
    v["note"] = rec["note"];
    if (fault.delayMs > 0)
        s.sendLater(fault.delayMs, external ? 0x561c : 0x5606, v);
    else
        s.send(external ? 0x561c : 0x5606, v);
}

void storePoint(ControllerSimulator &s, const Req &r, bool external)
{
    const QString name = textOf(r, external ? "varname" : "posName");
    if (name.isEmpty() || !JsonRead::member(r.json, "pos").isArray())
        return;
    Json::Value rec = obj();
    rec["pos"] = r.json["pos"];
    rec["note"] = r.json.get("note", "");
    ms(s).points.insert(QString::number(robotOf(s, r)) + QLatin1Char(':') + name, rec);
}

} // namespace

void installMonitorHandlers(ControllerSimulator &sim)
{
    states().insert(&sim, MonitorState());
    struct Row { quint16 code; ControllerSimulator::Handler handler; };
    const QList<Row> rows = {
        // IO states: inputs change with time, outputs keep what was set
        {0x3605, [](ControllerSimulator &s, const Req &) {
             MonitorState &m = ms(s);
             for (int i = 0; i < m.din.size(); ++i)
                 m.din[i] = (int(s.elapsedMs() / 800) + i) % 3 == 0 ? 1 : 0;
             sendDigital(s, 0x3606, m.din);
         }},
        {0x3602, [](ControllerSimulator &s, const Req &) { sendDigital(s, 0x3603, ms(s).dout); }},
        {0x360a, [](ControllerSimulator &s, const Req &) {
             MonitorState &m = ms(s);
             for (int i = 0; i < m.ain.size(); ++i)
                 m.ain[i] = std::round((5.0 + wave(s, i, 4.0)) * 100) / 100;
             sendAnalog(s, 0x360b, m.ain);
         }},
        {0x3608, [](ControllerSimulator &s, const Req &) { sendAnalog(s, 0x3609, ms(s).aout); }},
        {0x3601, [](ControllerSimulator &s, const Req &r) {
             const int port = intOf(r, "port", 0);
             if (port >= 1 && port <= 128) {
                 ms(s).dout[port - 1] = intOf(r, "status", 0) ? 1 : 0;
                 if (port <= s.state().dout.size())
                     s.state().dout[port - 1] = ms(s).dout[port - 1];
             }
         }},
        {0x3607, [](ControllerSimulator &s, const Req &r) {
             const int port = intOf(r, "port", 0);
             if (port >= 1 && port <= 64)
                 ms(s).aout[port - 1] = numberOf(r, "value", 0);
         }},
        // IO functions per kind
        {0x2F12, [](ControllerSimulator &s, const Req &r) {
             const int type = intOf(r, "type", 1);
             static const char *const names[4] = {"DIN", "DOUT", "AIN", "AOUT"};
             Json::Value v = obj();
             v["type"] = type;
             Json::Value a(Json::arrayValue);
             for (int i = 0; i < 64; ++i)
                 a.append(i % 4 == 3 ? std::string() : QStringLiteral("%1 %2 功能").arg(QLatin1String(names[qBound(1, type, 4) - 1])).arg(i + 1).toStdString());
             v["IOFunction"] = a;
             s.send(0x2F13, v);
         }},
        // screwdriver IO and results; results come in parts of at most 10
        {0x5735, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             const int tick = int(s.elapsedMs() / 500);
             v["input"] = intNumbers(10, [tick](int i) { return (tick + i) % 2; });
             v["output"] = intNumbers(10, [tick](int i) { return (tick + i) % 3 == 0 ? 1 : 0; });
             s.send(0x5736, v);
         }},
        {0x5738, [](ControllerSimulator &s, const Req &) {
             const int sum = ms(s).screwResults;
             for (int first = 0; first < sum || first == 0; first += 10) {
                 const int count = qMin(10, sum - first);
                 Json::Value set = obj();
                 set["count"] = count;
                 set["start"] = first == 0 ? 1 : 0;
                 set["sum"] = sum;
                 set["proNum"] = intNumbers(count, [first](int i) { return (first + i) % 8 + 1; });
                 set["rounds"] = numbers(count, [first](int i) { return 2.0 + 0.5 * ((first + i) % 4); });
                 set["torque"] = numbers(count, [first](int i) { return 1.2 + 0.1 * ((first + i) % 5); });
                 set["tightenTime"] = numbers(count, [first](int i) { return 0.85 + 0.05 * ((first + i) % 3); });
                 set["result"] = intNumbers(count, [first](int i) { return (first + i) % 7 == 6 ? 0 : 1; });
                 set["error"] = intNumbers(count, [first](int i) { return (first + i) % 7 == 6 ? 12 : 0; });
                 Json::Value v = obj();
                 v["screwDriver"] = set;
                 s.send(0x5739, v);
                 if (sum == 0)
                     break;
             }
         }},
        // laser head
        {0x440e, [](ControllerSimulator &s, const Req &) {
             const int tick = int(s.elapsedMs() / 400);
             Json::Value v = obj();
             v["liftUpArrival"] = tick % 4 == 0;
             v["backMiddleArrival"] = tick % 4 == 1;
             v["followArrival"] = tick % 4 == 2;
             v["perforateArrival"] = tick % 4 == 3;
             v["lightGateEnable"] = true;
             v["laserFault"] = false;
             v["regulatorFault"] = false;
             v["watercoolerFault"] = tick % 10 == 9;
             v["pressureFault"] = false;
             v["currentPressure"] = 0.55 + 0.01 * (tick % 5);
             v["currentPower"] = 1500 + 10 * (tick % 7);
             v["currentFreq"] = 5000;
             v["currentDutyRatio"] = 60 + tick % 5;
             s.send(0x440f, v);
         }},
        // position in the asked coordinate system
        {0x2A02, [](ControllerSimulator &s, const Req &r) {
             const int robot = robotOf(s, r);
             SimRobotState &st = s.state().robot(robot);
             const int coord = intOf(r, "coord", s.state().coord);
             Json::Value v = obj();
             Json::Value pos(Json::arrayValue), deg(Json::arrayValue);
             for (int i = 0; i < 7; ++i) {
                 const double x = coord == 0 ? st.joints[i] : st.cartesian[i] + (coord == 2 ? 1.0 : coord == 3 ? 2.0 : 0.0);
                 pos.append(x);
                 deg.append(x);
             }
             v["pos"] = pos;
             v["posDeg"] = deg;
             v["coord"] = coord;
             v["robot"] = robot;
             v["configuration"] = st.configuration;
             s.send(0x2A03, v);
         }},
        {0x7012, [](ControllerSimulator &s, const Req &r) {
             const int robot = robotOf(s, r);
             const SimRobotState &st = s.state().robot(robot);
             const int coord = qBound(0, intOf(r, "coord", 0), 3);
             Json::Value v = obj();
             v["coord"] = coord;
             v["robot"] = robot;
             // The robot's axes in the frame asked for (as 0x2F07 answers).
             v["pos"] = numbers(7, [&st, coord](int i) { return coord == 0 ? st.joints[i] : st.cartesian[i]; });
             v["posDeg"] = v["pos"];
             v["configuration"] = st.configuration;
             // A robot given external axes reports them (0 past its count);
             // otherwise the axes drift slowly.
             QVector<double> external;
             if (simulatorExternalAxes(s, robot, &external) > 0)
                 v["posSync"] = numbers(7, [&external](int i) { return external.value(i, 0.0); });
             else
                 v["posSync"] = numbers(7, [&s](int i) { return std::round(wave(s, i, 90.0) * 1000) / 1000; });
             s.send(0x7013, v);
         }},
        // follow error
        {0x2A08, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             v["trackingError"] = intNumbers(7, [&s](int i) { return int(std::fabs(wave(s, i, 50))); });
             v["MaxTrackingError"] = intNumbers(7, [](int i) { return 60 + i; });
             v["trackingErrorSync"] = intNumbers(5, [&s](int i) { return int(std::fabs(wave(s, i + 7, 30))); });
             v["MaxTrackingErrorSync"] = intNumbers(5, [](int i) { return 40 + i; });
             s.send(0x2A09, v);
         }},
        // instruction history: up to 50 entries a part
        {0x5092, [](ControllerSimulator &s, const Req &) {
             const int total = ms(s).historyLength;
             for (int first = 0; first < total; first += 50) {
                 const int count = qMin(50, total - first);
                 Json::Value v = obj();
                 v["totalnum"] = total;
                 v["sendednum"] = first + count;
                 Json::Value jobs(Json::arrayValue);
                 for (int i = 0; i < count; ++i)
                     jobs.append(QStringLiteral("JOB%1.JBR").arg((first + i) % 3 + 1).toStdString());
                 v["jobname"] = jobs;
                 v["num"] = intNumbers(count, [first](int i) { return first + i + 1; });
                 s.send(0x5093, v);
             }
         }},
        // motor torque, speed and load
        {0x2A06, [](ControllerSimulator &s, const Req &r) {
             Json::Value v = obj();
             v["robot"] = robotOf(s, r);
             v["torq"] = numbers(7, [&s](int i) { return std::round(wave(s, i, 300)); });
             v["theoTorq"] = numbers(7, [](int) { return 0.0; });
             v["torqSync"] = numbers(5, [&s](int i) { return std::round(wave(s, i + 7, 200)); });
             v["maxTorq"] = numbers(7, [](int i) { return 500.0 + i; });
             v["maxTheoTorq"] = numbers(7, [](int) { return 0.0; });
             v["maxTorqSync"] = numbers(5, [](int i) { return 400.0 + i; });
             s.send(0x2A07, v);
         }},
        {0x2A04, [](ControllerSimulator &s, const Req &r) {
             Json::Value v = obj();
             v["robot"] = robotOf(s, r);
             v["vel"] = numbers(7, [&s](int i) { return std::round(wave(s, i, 1500)); });
             v["velSync"] = numbers(5, [&s](int i) { return std::round(wave(s, i + 7, 1000)); });
             v["maxVel"] = numbers(7, [](int i) { return 3000.0 + i; });
             v["maxVelSync"] = numbers(5, [](int i) { return 2000.0 + i; });
             s.send(0x2A05, v);
         }},
        {0x2A0A, [](ControllerSimulator &s, const Req &r) {
             Json::Value v = obj();
             v["robot"] = robotOf(s, r);
             v["motorOverload"] = numbers(7, [&s](int i) { return std::round(std::fabs(wave(s, i, 800))); });
             v["motorOverloadSync"] = numbers(5, [&s](int i) { return std::round(std::fabs(wave(s, i + 7, 600))); });
             s.send(0x2A0B, v);
         }},
        // drag-teach trajectories
        {0x7507, [](ControllerSimulator &s, const Req &r) {
             MonitorState &m = ms(s);
             m.dragRecording = JsonRead::boolOf(r.json, "Start");
             if (m.dragRecording) {
                 m.samplingInterval = numberOf(r, "SamplingInterval", m.samplingInterval);
                 m.maxSamplingNum = numberOf(r, "MaxSamplingNum", m.maxSamplingNum);
             } else {
                 m.trajectoryHeld = true;
             }
         }},
        {0x7508, [](ControllerSimulator &s, const Req &) {
             MonitorState &m = ms(s);
             Json::Value v = obj();
             v["Start"] = m.dragRecording;
             v["SamplingInterval"] = m.samplingInterval;
             v["MaxSamplingNum"] = m.maxSamplingNum;
             s.send(0x7509, v);
         }},
        {0x750a, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             v["record"] = ms(s).trajectoryHeld;
             s.send(0x750b, v);
         }},
        {0x750c, [](ControllerSimulator &, const Req &) {}},
        {0x750d, [](ControllerSimulator &s, const Req &r) {
             MonitorState &m = ms(s);
             const QString name = textOf(r, "TrajName");
             if (!name.isEmpty() && m.trajectoryHeld)
                 m.savedTrajectories << name;
             m.trajectoryHeld = false;
         }},
        // global points
        {0x5605, [](ControllerSimulator &s, const Req &r) { sendPoint(s, robotOf(s, r), textOf(r, "posName"), false); }},
        {0x561b, [](ControllerSimulator &s, const Req &r) { sendPoint(s, robotOf(s, r), textOf(r, "varname"), true); }},
        {0x5604, [](ControllerSimulator &s, const Req &r) { storePoint(s, r, false); }},
        {0x561a, [](ControllerSimulator &s, const Req &r) { storePoint(s, r, true); }},
        // move to a point: only in teach mode with the servo on, and only
        // while the enabling switch is held (released: the move ends)
        {0x3005, [](ControllerSimulator &s, const Req &r) {
             const int robot = robotOf(s, r);
             if (s.state().mode != 0 || !s.state().deadman || s.state().robot(robot).servo != 3)
                 return;
             // The job and the point are names, never paths.
             for (const char *key : {"posName", "jobName"})
                 if (textOf(r, key).contains(QLatin1Char('/')) || textOf(r, key).contains(QLatin1Char('\\')))
                     return;
             s.state().movingTo = textOf(r, "posName");
         }},
        // move to the safe point: accepted, nothing answered
        {0x2F17, [](ControllerSimulator &, const Req &) {}},
        // global numeric variables
        {0x560b, [](ControllerSimulator &s, const Req &r) {
             const QString name = textOf(r, "varName");
             const Json::Value stored = ms(s).variables.value(name, obj());
             Json::Value v = obj();
             v["varType"] = intOf(r, "varType", 2);
             v["varName"] = name.toStdString();
             v["varValue"] = stored.get("varValue", 0.0);
             v["varNote"] = stored.get("varNote", "");
             s.send(0x560c, v);
         }},
        {0x5607, [](ControllerSimulator &s, const Req &r) {
             const QString name = textOf(r, "varName");
             if (name.isEmpty())
                 return;
             Json::Value stored = obj();
             stored["varValue"] = numberOf(r, "varValue", 0);
             stored["varNote"] = r.json.get("varNote", "");
             ms(s).variables.insert(name, stored);
         }},
        // local variables of the running program
        {0x5618, [](ControllerSimulator &s, const Req &r) {
             Json::Value v = obj();
             const QString name = textOf(r, "varname");
             v["varname"] = name.toStdString();
             v["jobname"] = "MAIN";
             v["vartype"] = intOf(r, "vartype", 2);
             v["value"] = intOf(r, "vartype", 2) == 3 ? 1.5 : double(name.right(3).toInt() % 2);
             s.send(0x5619, v);
         }},
        // run time and cycles
        {0x5022, [](ControllerSimulator &s, const Req &r) {
             Json::Value v = obj();
             v["robot"] = robotOf(s, r);
             v["time"] = int(s.elapsedMs() / 1000);
             s.send(0x5023, v);
         }},
        {0x5012, [](ControllerSimulator &s, const Req &r) {
             Json::Value v = obj();
             v["robot"] = robotOf(s, r);
             v["count"] = int(s.elapsedMs() / 5000);
             v["index"] = 0;
             s.send(0x5013, v);
         }},
        // 0x50C5 (background tasks) is answered with the task handlers.
        {0x7277, [](ControllerSimulator &, const Req &) {}},
    };
    for (const Row &row : rows)
        sim.setHandler(row.code, row.handler);
}

void setSimulatorHistoryLength(ControllerSimulator &sim, int entries) { ms(sim).historyLength = entries; }
void setSimulatorScrewResults(ControllerSimulator &sim, int results) { ms(sim).screwResults = results; }
