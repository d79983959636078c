// The external-axis and dual-robot motion pages: the robot configuration
// query (0x2E15 -> 0x2E16) reports every robot's type and external axes,
// which tests set per robot (SimRobotState::externalAxes). The positions
// these pages ask for are answered with the monitor's (0x7012) and the
// editor's (0x2F07) handlers.
#include "controllersimulator.h"

void installExtAxisHandlers(ControllerSimulator &sim)
{
    sim.setHandler(0x2E15, [](ControllerSimulator &s, const ControllerSimulator::Request &) {
        if (!s.state().reportRobotConfiguration)
            return;
        const int count = qBound(1, s.state().robotCount, 4);
        Json::Value robots(Json::arrayValue);
        int servos = 0;
        for (int n = 1; n <= count; ++n) {
            const SimRobotState &st = s.state().robot(n);
            const int axes = qBound(0, st.externalAxes, 7);
            Json::Value r(Json::objectValue);
            r["robotType"] = st.robotType.toStdString();
            Json::Value map(Json::arrayValue);
            for (int i = 0; i < 6; ++i)
                map.append(++servos);
            r["servoMap"] = map;
            r["syncSum"] = axes;
            r["syncGroupSum"] = axes > 0 ? 1 : 0;
            if (axes > 0) {
                Json::Value group(Json::arrayValue);
                for (int i = 0; i < axes; ++i)
                    group.append(++servos);
                Json::Value groups(Json::arrayValue);
                groups.append(group);
                r["syncMap"] = groups;
                Json::Value types(Json::arrayValue);
                types.append(1);
                r["syncType"] = types;
            }
            robots.append(r);
        }
        Json::Value v(Json::objectValue);
        v["robot"] = robots;
        v["sum"] = count;
        v["servoSum"] = servos;
        s.send(0x2E16, v);
    });
}
