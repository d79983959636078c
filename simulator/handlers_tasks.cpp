// Background tasks of each robot: the automatic-start program (0x50C1 sets
// it, 0x50C2 asks, 0x50C3 answers) and the run of the global tasks (0x50C4
// starts or stops them, 0x50C5 asks, 0x50C6 answers with "hasRun" and the
// names of the running tasks).
#include "controllersimulator.h"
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

// The robot an answer names (a fault can make it another one).
int answeredRobot(ControllerSimulator &s, int asked)
{
    return s.state().taskReplyRobot ? s.state().taskReplyRobot : asked;
}

void reportName(ControllerSimulator &s, int robot)
{
    if (s.state().taskRepliesSilent)
        return;
    Json::Value v(Json::objectValue);
    v["robot"] = answeredRobot(s, robot);
    v["name"] = s.state().autoStartTask[robot - 1].toStdString();
    s.send(0x50C3, v);
}

void reportRun(ControllerSimulator &s, int robot)
{
    if (s.state().taskRepliesSilent)
        return;
    Json::Value v(Json::objectValue);
    v["robot"] = answeredRobot(s, robot);
    const bool running = s.state().tasksRunning[robot - 1];
    v["hasRun"] = running;
    // The running-state monitor lists the tasks that run.
    Json::Value names(Json::arrayValue);
    names.append("TASK1");
    names.append("WATCHDOG");
    v["runName"] = names;
    s.send(0x50C6, v);
}

} // namespace

void installTaskHandlers(ControllerSimulator &sim)
{
    sim.setHandler(0x50C1, [](ControllerSimulator &s, const Req &r) {
        if (r.isJson && JsonRead::member(r.json, "name").isString())
            s.state().autoStartTask[robotOf(s, r) - 1] = JsonRead::textOf(r.json, "name");
    });
    sim.setHandler(0x50C2, [](ControllerSimulator &s, const Req &r) { reportName(s, robotOf(s, r)); });
    sim.setHandler(0x50C4, [](ControllerSimulator &s, const Req &r) {
        if (r.isJson && JsonRead::member(r.json, "type").isInt())
            s.state().tasksRunning[robotOf(s, r) - 1] = JsonRead::intOf(r.json, "type") == 1;
    });
    sim.setHandler(0x50C5, [](ControllerSimulator &s, const Req &r) { reportRun(s, robotOf(s, r)); });
}
