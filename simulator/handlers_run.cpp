// A controller that runs jobs: stop and step mode (0x2401), the marked start
// line (0x9104), cycle counts (0x5011 / 0x5012 -> 0x5013), the open job's
// local points (0x5612 / 0x5615) and variables (0x5618) and the conversion
// of a point to another coordinate system (0x2A12 -> 0x2A13).
#include "controllersimulator.h"
#include "simremote.h"
#include "simjobs.h"

#include "program/jobprogram.h"
#include "jsonread.h"

#include <cmath>
#include <map>

namespace {

using Req = ControllerSimulator::Request;

int robotOf(ControllerSimulator &s, const Req &r)
{
    if (r.isJson && r.json.isObject() && JsonRead::member(r.json, "robot").isInt()) {
        const int robot = JsonRead::intOf(r.json, "robot");
        if (robot >= 1 && robot <= 4)
            return robot;
    }
    return s.state().currentRobot;
}

// Degrees for A, B and C of a non-joint point, as the controller's "posDeg".
double shownDegrees(const double *data, int i)
{
    const bool angle = data[0] != 0 && i >= 10 && i <= 12;
    return angle ? data[i] * 180.0 / 3.1415926 : data[i];
}

void pointReply(ControllerSimulator &s, const Req &r, int count, quint16 reply)
{
    const int robot = robotOf(s, r);
    const std::string name = JsonRead::stdTextOf(r.json, "varname");
    SimJobStore &store = simJobStore(s);
    JobProgram *program = store.openProgram(robot);
    const JobPosition *point = program ? program->findPosition(name) : nullptr;
    if (!point)
        return;
    Json::Value v(Json::objectValue);
    v["varname"] = name;
    v["robot"] = robot;
    QString job = store.openJob(robot);
    job = job.left(job.indexOf(QLatin1Char('.')) > 0 ? job.indexOf(QLatin1Char('.')) : job.size());
    v["jobname"] = job.toStdString();
    Json::Value pos(Json::arrayValue), deg(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        pos.append(point->data[i]);
        deg.append(shownDegrees(point->data, i));
    }
    v["pos"] = pos;
    v["posDeg"] = deg;
    s.send(reply, v);
}

} // namespace

SimRemoteState &simRemoteState(ControllerSimulator &sim)
{
    static std::map<const ControllerSimulator *, SimRemoteState> states;
    return states[&sim];
}

void installRunHandlers(ControllerSimulator &sim)
{
    // Remote operation: the link states and a robot's reservation queue; a
    // robot's IO parameters (0x2f02) are only taken.
    simRemoteState(sim) = SimRemoteState();
    sim.setHandler(0x5032, [](ControllerSimulator &s, const Req &) {
        Json::Value v(Json::objectValue);
        v["ModbusConnect"] = simRemoteState(s).modbusConnect;
        v["ExternIOConnect"] = simRemoteState(s).externIoConnect;
        s.send(0x5033, v);
    });
    sim.setHandler(0x2f1b, [](ControllerSimulator &s, const Req &r) {
        const Json::Value &set = simRemoteState(s).reservation[robotOf(s, r) - 1];
        Json::Value v(Json::objectValue);
        v["current"] = set.isObject() && JsonRead::has(set, "current") ? set["current"] : Json::Value(Json::objectValue);
        v["queue"] = set.isObject() && JsonRead::has(set, "queue") ? set["queue"] : Json::Value(Json::arrayValue);
        s.send(0x2f1c, v);
    });
    sim.setHandler(0x2f02, [](ControllerSimulator &, const Req &) {});
    sim.setHandler(0x2401, [](ControllerSimulator &s, const Req &r) {
        s.state().jogAxes.clear();
        const int robot = robotOf(s, r);
        const int type = JsonRead::intOf(r.json, "type", 1);
        s.state().stepMode[robot - 1] = type == 0;
        if (type == 1)
            s.state().robot(robot).runStatus = 0;
    });
    sim.setHandler(0x9104, [](ControllerSimulator &s, const Req &r) {
        const int robot = robotOf(s, r);
        // A marked start line, not a run: the running line falls back to it
        // while nothing runs.
        simJobStore(s).setStartLine(robot, JsonRead::textOf(r.json, "jobfilename"),
                                    JsonRead::intOf(r.json, "num", 1));
    });
    sim.setHandler(0x5011, [](ControllerSimulator &s, const Req &r) {
        const int robot = robotOf(s, r);
        s.state().cycleIndex[robot - 1] = JsonRead::intOf(r.json, "index");
        s.state().cycleCount[robot - 1] = 0;
        Json::Value v(Json::objectValue);
        v["robot"] = robot;
        v["count"] = 0;
        v["index"] = s.state().cycleIndex[robot - 1];
        s.send(0x5013, v);
    });
    sim.setHandler(0x5012, [](ControllerSimulator &s, const Req &r) {
        const int robot = robotOf(s, r);
        Json::Value v(Json::objectValue);
        v["robot"] = robot;
        const int count = s.state().cycleCount[robot - 1];
        v["count"] = count >= 0 ? count : int(s.elapsedMs() / 5000);
        v["index"] = s.state().cycleIndex[robot - 1];
        s.send(0x5013, v);
    });
    sim.setHandler(0x5612, [](ControllerSimulator &s, const Req &r) { pointReply(s, r, 14, 0x5613); });
    sim.setHandler(0x5615, [](ControllerSimulator &s, const Req &r) { pointReply(s, r, 21, 0x5616); });
    sim.setHandler(0x5618, [](ControllerSimulator &s, const Req &r) {
        const int robot = robotOf(s, r);
        const std::string name = JsonRead::stdTextOf(r.json, "varname");
        const int type = JsonRead::intOf(r.json, "vartype", 2);
        JobProgram *program = simJobStore(s).openProgram(robot);
        Json::Value v(Json::objectValue);
        v["varname"] = name;
        QString job = simJobStore(s).openJob(robot);
        if (job.indexOf(QLatin1Char('.')) > 0)
            job = job.left(job.indexOf(QLatin1Char('.')));
        v["jobname"] = job.toStdString();
        v["vartype"] = type;
        double value = 0;
        if (program) {
            const JobVariableTable *vars = program->variableTable();
            if (type == 2 && vars->intMap.count(name))
                value = vars->intMap.at(name);
            else if (type == 3 && vars->floatMap.count(name))
                value = vars->floatMap.at(name);
            else if (type == 1 && vars->boolMap.count(name))
                value = vars->boolMap.at(name) ? 1 : 0;
        }
        v["value"] = value;
        s.send(0x5619, v);
    });
    // Conversion: the values stay, the point is named in the new system.
    sim.setHandler(0x2A12, [](ControllerSimulator &s, const Req &r) {
        const Json::Value &in = JsonRead::member(r.json, "pos");
        if (!in.isArray() || in.size() < 14)
            return;
        double data[21] = {};
        for (Json::ArrayIndex i = 0; i < in.size() && i < 21; ++i)
            data[i] = JsonRead::toDouble(JsonRead::at(in, i));
        const int target = JsonRead::intOf(r.json, "targetCoord");
        data[0] = target;
        data[1] = target == 0 ? 0 : 1;
        const SimPointReplies &fault = simulatorPointReplies(s);
        Json::Value v(Json::objectValue);
        v["robot"] = fault.robot > 0 ? fault.robot : robotOf(s, r);
        v["name"] = fault.name.isEmpty() ? JsonRead::stdTextOf(r.json, "name") : fault.name.toStdString();
        Json::Value pos(Json::arrayValue), deg(Json::arrayValue);
        for (Json::ArrayIndex i = 0; i < in.size() && i < 21; ++i) {
            pos.append(data[i]);
            deg.append(shownDegrees(data, int(i)));
        }
        v["pos"] = pos;
        v["posDeg"] = deg;
        if (fault.delayMs > 0)
            s.sendLater(fault.delayMs, 0x2A13, v);
        else
            s.send(0x2A13, v);
    });
}
