#pragma once
// Waiting for the link to the controller simulator to go quiet, for suites
// that run a robot object against the simulator over loopback.
#include "app.h"
#include "controllersimulator.h"
#include "controllerreply.h"
#include "robot.h"
#include "tcpconnectmodule.h"
#include "testsupport.h"

#include <QObject>

namespace TestSupport {

// Waits until the simulator holds every request the robot object sent so far
// and the robot object has handled every answer the simulator sent before
// that, and the requests sent in reaction to those answers have arrived too:
// a marked heartbeat goes out behind the requests over the same connection;
// once the simulator has it, a marked frame of a code nobody answers comes
// back behind its answers; then a second heartbeat goes out. Proves that a
// request that would have gone out by now did not, without a fixed wait.
inline bool drainRequests(Robot *robot, ControllerSimulator *sim, const QByteArray &mark)
{
    auto has = [&](const QList<ControllerSimulator::Request> &requests) {
        for (const auto &r : requests)
            if (r.payload == mark)
                return true;
        return false;
    };
    return robot->link()->send(0x7266, mark) && TestSupport::waitUntil([&] { return has(sim->requests(0x7266)); });
}

inline bool settle(Robot *robot, ControllerSimulator *sim)
{
    static int marks = 0;
    const QByteArray mark = "{\"mark\":" + QByteArray::number(++marks) + "}\n";
    if (!drainRequests(robot, sim, mark))
        return false;
    bool back = false;
    QMetaObject::Connection c = QObject::connect(robot, &Robot::replyReceived, [&](const ControllerReply &reply) {
        back = back || (reply.code == 0x55F0 && reply.data == mark);
    });
    sim->sendRaw(0x55F0, mark);
    const bool arrived = TestSupport::waitUntil([&] { return back; });
    QObject::disconnect(c);
    return arrived && drainRequests(robot, sim, "{\"mark\":" + QByteArray::number(++marks) + "}\n");
}

// Points the address and port overrides at a listening simulator: every
// robot object and file transfer made afterwards aims there.
inline void aimAtSimulator(const ControllerSimulator *sim)
{
    qputenv("VELMO_CONTROLLER_IP", TestSupport::simAddress().toLatin1());
    qputenv("VELMO_LINK_PORT", QByteArray::number(sim->linkPort()));
    qputenv("VELMO_FILE_PORT", QByteArray::number(sim->filePort()));
}

// Aims the robot object's link at a listening simulator, starts it as a real
// connection and waits until the link takes requests.
inline bool connectRobotToSimulator(ControllerSimulator *sim)
{
    aimAtSimulator(sim);
    App::Simulation = false;
    Robot::getInstance()->startLink();
    return sim->waitForClient(20000) && TestSupport::waitUntil([] {
        return Robot::getInstance()->sendCommand(0x9105, QByteArray("{\"robot\":1}\n"));
    });
}

} // namespace TestSupport
