// What the program editor asks the controller besides job edits: the current
// position of a robot (0x2F07 -> 0x2F08), the line a robot runs or will run
// from (0x3503 -> 0x3504, 0x9105 -> 0x9106); the start line the pendant
// marks (0x9104) and the conversion of a point into another frame (0x2A12)
// are the run handlers'.
#include "controllersimulator.h"
#include "simjobs.h"
#include "jsonread.h"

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

// The job a robot runs (last run request) or else has open, without suffix,
// and its line.
void runningLine(ControllerSimulator &s, int robot, QString *job, int *line)
{
    const SimJobStore &store = simJobStore(s);
    *job = store.runJob(robot);
    *line = store.runLine(robot);
    if (job->isEmpty()) {
        *job = store.openJob(robot);
        *line = store.startLine(robot) > 0 ? store.startLine(robot) : 1;
    }
    const int dot = job->indexOf(QLatin1Char('.'));
    if (dot > 0)
        *job = job->left(dot);
    if (*line < 0)
        *line = 1;
}

} // namespace

void installEditorHandlers(ControllerSimulator &sim)
{
    sim.setHandler(0x2F07, [](ControllerSimulator &s, const Req &r) {
        const int robot = robotOf(s, r);
        const SimRobotState &state = s.state().robot(robot);
        int coord = s.state().coord;
        if (r.isJson && JsonRead::member(r.json, "coord").isInt())
            coord = JsonRead::intOf(r.json, "coord");
        Json::Value v(Json::objectValue);
        v["robot"] = robot;
        v["coord"] = coord;
        Json::Value pos(Json::arrayValue), deg(Json::arrayValue);
        for (int i = 0; i < 7; ++i) {
            const double value = coord == 0 ? state.joints[i] : state.cartesian[i];
            pos.append(value);
            deg.append(value);
        }
        v["pos"] = pos;
        v["posDeg"] = deg;
        v["configuration"] = state.configuration;
        s.send(0x2F08, v);
    });
    // Cartesian limits of a robot.
    sim.setHandler(0x3B05, [](ControllerSimulator &s, const Req &r) {
        Json::Value v(Json::objectValue);
        v["robot"] = robotOf(s, r);
        Json::Value decare(Json::objectValue);
        decare["MaxVel"] = 1000.0;
        decare["MaxAcc"] = 5.0;
        decare["MaxDec"] = 5.0;
        decare["MaxJerk"] = 10.0;
        v["Decare"] = decare;
        s.send(0x3B06, v);
    });
    sim.setHandler(0x3503, [](ControllerSimulator &s, const Req &r) {
        const int robot = robotOf(s, r);
        QString job;
        int line = 1;
        runningLine(s, robot, &job, &line);
        Json::Value v(Json::objectValue);
        v["robot"] = robot;
        v["jobname"] = job.toStdString();
        v["num"] = line;
        s.send(0x3504, v);
    });
    sim.setHandler(0x9105, [](ControllerSimulator &s, const Req &r) {
        const int robot = robotOf(s, r);
        QString job;
        int line = 1;
        runningLine(s, robot, &job, &line);
        Json::Value v(Json::objectValue);
        v["robot"] = robot;
        v["jobfilename"] = job.toStdString();
        v["num"] = line;
        s.send(0x9106, v);
    });
}
