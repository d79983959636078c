// The job-file manager's requests, applied to the controller's job files:
// delete (0x3111), rename (0x3112), copy (0x3115), and the main program of a
// robot (0x3117 sets it, 0x3118 asks for it, 0x3119 reports it). Nothing is
// answered to the file requests: the pendant waits for no reply.
#include "controllersimulator.h"
#include "simfiles.h"

#include "link/jsonpayload.h"
#include "jsonread.h"

namespace {

using Req = ControllerSimulator::Request;

QString textOf(const Req &r, const char *key)
{
    const Json::Value &m = JsonRead::member(r.json, key);
    return r.isJson && m.isString() ? JsonRead::toText(m) : QString();
}

int robotOf(const Req &r)
{
    const Json::Value &m = JsonRead::member(r.json, "robot");
    const int robot = r.isJson && m.isInt() ? JsonRead::toInt(m) : 0;
    return robot >= 1 && robot <= 4 ? robot : 0;
}

bool plainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && name != QLatin1String(".") && name != QLatin1String("..");
}

// The controller path of <name><suffix> of the robot; empty when the request
// does not name one.
QString jobPath(int robot, const QString &name, const QString &suffix)
{
    if (!robot || !plainName(name) || !suffix.startsWith(QLatin1Char('.')) || !plainName(name + suffix))
        return QString();
    return SimFileStore::jobDir(robot) + name + suffix;
}

void fail(ControllerSimulator &sim, const Req &r, const QString &why)
{
    simFileStore(sim).jobFileErrors << QStringLiteral("0x%1: %2").arg(r.command, 0, 16).arg(why);
}

void onDelete(ControllerSimulator &sim, const Req &r)
{
    SimFileStore &store = simFileStore(sim);
    const QString path = jobPath(robotOf(r), textOf(r, "jobfilename"), textOf(r, "suffixname"));
    if (path.isEmpty() || !store.files.remove(path))
        fail(sim, r, QStringLiteral("no such job ") + path);
}

void onRename(ControllerSimulator &sim, const Req &r)
{
    SimFileStore &store = simFileStore(sim);
    const int robot = robotOf(r);
    const QString suffix = textOf(r, "suffixname");
    const QString from = jobPath(robot, textOf(r, "lastname"), suffix);
    const QString to = jobPath(robot, textOf(r, "newname"), suffix);
    if (from.isEmpty() || to.isEmpty() || !store.files.contains(from) || store.files.contains(to))
        return fail(sim, r, from + QStringLiteral(" -> ") + to);
    store.files.insert(to, store.files.take(from));
}

void onCopy(ControllerSimulator &sim, const Req &r)
{
    SimFileStore &store = simFileStore(sim);
    const int robot = robotOf(r);
    const QString suffix = textOf(r, "suffixname");
    const QString from = jobPath(robot, textOf(r, "oldjobName"), suffix);
    const QString to = jobPath(robot, textOf(r, "newjobName"), suffix);
    if (from.isEmpty() || to.isEmpty() || !store.files.contains(from))
        return fail(sim, r, from + QStringLiteral(" -> ") + to);
    store.files.insert(to, store.files.value(from));
}

void onSetMain(ControllerSimulator &sim, const Req &r)
{
    if (const int robot = robotOf(r))
        simFileStore(sim).mainJob[robot - 1] = textOf(r, "jobName");
}

void onAskMain(ControllerSimulator &sim, const Req &r)
{
    const int robot = robotOf(r);
    if (!robot)
        return;
    Json::Value v(Json::objectValue);
    v["robot"] = robot;
    v["jobName"] = simFileStore(sim).mainJob[robot - 1].toStdString();
    sim.send(0x3119, v);
}

} // namespace

void installJobFileHandlers(ControllerSimulator &sim)
{
    sim.setHandler(0x3111, onDelete);
    sim.setHandler(0x3112, onRename);
    sim.setHandler(0x3115, onCopy);
    sim.setHandler(0x3117, onSetMain);
    sim.setHandler(0x3118, onAskMain);
}
