// The requests of the pendant's start-up exchange that the robot state
// handlers leave open: the controller's own start-up state (a test can make
// it report "not finished" a number of times first), the version reply, the
// cooperating-robot set-up, the cycle counters and the angle unit.
#include "controllersimulator.h"
#include "jsonread.h"

namespace {

using Req = ControllerSimulator::Request;

Json::Value obj() { return Json::Value(Json::objectValue); }

int robotOf(ControllerSimulator &sim, const Req &r)
{
    const int fallback = sim.state().currentRobot;
    if (!r.isJson || !r.json.isObject() || !JsonRead::has(r.json, "robot") || !JsonRead::member(r.json, "robot").isInt())
        return qBound(1, fallback, 4);
    return qBound(1, JsonRead::intOf(r.json, "robot"), 4);
}

} // namespace

void installMainWindowHandlers(ControllerSimulator &sim)
{
    struct Row {
        quint16 request;
        ControllerSimulator::Handler answer;
    };
    const Row rows[] = {
        // start-up state: "finishinit" false while the controller starts
        {0x4305, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             SimState &st = s.state();
             v["finishinit"] = st.initRepliesUnfinished <= 0;
             if (st.initRepliesUnfinished > 0)
                 --st.initRepliesUnfinished;
             s.send(0x4306, v);
         }},
        // version of the controller and of its files
        {0x3402, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             const std::string version = s.state().controllerVersion.toStdString();
             v["version"] = version;
             v["jobFileVersion"] = version;
             v["rtlVersion"] = version;
             v["configFileVersionMismatch"] = s.state().configFileMismatch;
             s.send(0x3403, v);
         }},
        // cooperating robots: none
        {0x7016, [](ControllerSimulator &s, const Req &) {
             Json::Value v = obj();
             v["cooperativeRobot"] = 0;
             s.send(0x7017, v);
         }},
        // cycle counters of a robot: no cycle information
        {0x5012, [](ControllerSimulator &s, const Req &r) {
             Json::Value v = obj();
             v["robot"] = robotOf(s, r);
             v["count"] = 0;
             v["index"] = -1;
             s.send(0x5013, v);
         }},
        // angle unit: stored, no reply
        {0x50A4, [](ControllerSimulator &s, const Req &r) {
             if (r.isJson && r.json.isObject() && JsonRead::has(r.json, "isDeg"))
                 s.state().isDeg = JsonRead::boolOf(r.json, "isDeg");
         }},
    };
    for (const Row &row : rows)
        sim.setHandler(row.request, row.answer);
}
