// The simulator's answer to the run-status query that starts a program: the
// open job's run state and whether an interrupted run can go on.
#include "controllersimulator.h"
#include "jsonread.h"

void installAppHandlers(ControllerSimulator &sim)
{
    sim.setHandler(0x9102, [](ControllerSimulator &s, const ControllerSimulator::Request &r) {
        Json::Value v(Json::objectValue);
        int robot = s.state().currentRobot;
        if (r.isJson && r.json.isObject() && JsonRead::member(r.json, "robot").isNumeric())
            robot = JsonRead::intOf(r.json, "robot");
        v["robot"] = robot;
        v["continueRun"] = s.state().jobContinueRun;
        v["status"] = s.state().jobRunStatus;
        s.send(0x9103, v);
    });
}
