// IO and welding requests: the notes of the weld and weave parameter files.
#include "controllersimulator.h"

namespace {

Json::Value notesArray(const QStringList &notes)
{
    Json::Value a(Json::arrayValue);
    for (const QString &n : notes)
        a.append(n.toStdString());
    return a;
}

} // namespace

void installIoHandlers(ControllerSimulator &sim)
{
    SimState &st = sim.state();
    if (st.weldNotes.isEmpty()) {
        // 99 weld files, a few described; 9 weave files.
        for (int i = 1; i <= 99; ++i)
            st.weldNotes << QString();
        st.weldNotes[0] = QStringLiteral("Root pass");
        st.weldNotes[1] = QStringLiteral("Fill");
        st.weldNotes[6] = QStringLiteral("Cap 1.2mm");
        st.weaveNotes = QStringList{QStringLiteral("Zigzag"), QString(), QStringLiteral("Triangle"), QString(),
                                    QString(), QString(), QString(), QString(), QString()};
    }
    // The request carries no payload at all.
    sim.setHandler(0x4024, [](ControllerSimulator &s, const ControllerSimulator::Request &) { sendWeldNotes(s); });
}

void sendWeldNotes(ControllerSimulator &sim)
{
    Json::Value answer(Json::objectValue);
    answer["weldNotes"] = notesArray(sim.state().weldNotes);
    answer["weavParameterNotes"] = notesArray(sim.state().weaveNotes);
    sim.send(0x4025, answer);
}
