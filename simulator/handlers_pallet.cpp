// The palletising, conveyor and other editors' requests: the drag-teach
// trajectory names (0x7501 -> 0x7502 "TrajName"), and setters of the weld-file
// notes that the IO handlers answer (0x4024 -> 0x4025). Both lists are set by
// tests and can also be sent unasked, as a controller does when they change.
#include "controllersimulator.h"

#include <QVariant>

namespace {

const char *const kTrajectories = "velmoSimDragTrajectories";

Json::Value stringArray(const QStringList &items)
{
    Json::Value a(Json::arrayValue);
    for (const QString &s : items)
        a.append(s.toStdString());
    return a;
}

} // namespace

void setSimulatorWeldNotes(ControllerSimulator &sim, const QStringList &notes)
{
    sim.state().weldNotes = notes;
}

void setSimulatorDragTrajectories(ControllerSimulator &sim, const QStringList &names)
{
    sim.setProperty(kTrajectories, names);
}

void sendSimulatorWeldNotes(ControllerSimulator &sim)
{
    sendWeldNotes(sim);
}

void sendSimulatorDragTrajectories(ControllerSimulator &sim)
{
    Json::Value v(Json::objectValue);
    v["TrajName"] = stringArray(sim.property(kTrajectories).toStringList());
    sim.send(0x7502, v);
}

void installPalletHandlers(ControllerSimulator &sim)
{
    if (!sim.property(kTrajectories).isValid())
        setSimulatorDragTrajectories(sim, {QStringLiteral("Track1"), QStringLiteral("Track2")});
    sim.setHandler(0x7501, [](ControllerSimulator &s, const ControllerSimulator::Request &) {
        sendSimulatorDragTrajectories(s);
    });
}
