// The external-axis and dual-robot motion pages: the robot configuration
// query (0x2E15 -> 0x2E16) reports every robot's type and external axes,
// which tests set per robot; the faults of the point answers that tests
// switch on. The positions these pages ask for are answered by the
// monitor's (0x7012) and the editor's (0x2F07) handlers.
#include "controllersimulator.h"

#include <QHash>

namespace {

struct ExtAxisState {
    bool configured = false;           // a test set some robot's axes
    QVector<double> external[4];       // per robot, one position per axis
    SimPointReplies replies;
};

QHash<const ControllerSimulator *, ExtAxisState> &states()
{
    static QHash<const ControllerSimulator *, ExtAxisState> table;
    return table;
}

ExtAxisState &es(ControllerSimulator &s) { return states()[&s]; }

} // namespace

void setSimulatorExternalAxes(ControllerSimulator &sim, int robot, const QVector<double> &positions)
{
    ExtAxisState &e = es(sim);
    e.configured = true;
    e.external[qBound(1, robot, 4) - 1] = positions.mid(0, 7);
}

int simulatorExternalAxes(ControllerSimulator &sim, int robot, QVector<double> *positions)
{
    const QVector<double> &axes = es(sim).external[qBound(1, robot, 4) - 1];
    if (positions)
        *positions = axes;
    return axes.size();
}

SimPointReplies &simulatorPointReplies(ControllerSimulator &sim)
{
    return es(sim).replies;
}

void installExtAxisHandlers(ControllerSimulator &sim)
{
    states().insert(&sim, ExtAxisState());
    sim.setHandler(0x2E15, [](ControllerSimulator &s, const ControllerSimulator::Request &) {
        if (!es(s).configured && !s.state().answersRobotType)
            return;
        const int count = qBound(1, s.state().robotCount, 4);
        Json::Value robots(Json::arrayValue);
        int servos = 0;
        for (int n = 1; n <= count; ++n) {
            const int axes = simulatorExternalAxes(s, n);
            Json::Value r(Json::objectValue);
            r["robotType"] = s.state().robot(n).robotType.toStdString();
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
