// IO and welding requests: the notes of the weld and weave parameter files,
// the IO configuration and the port names of its boards.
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

    // The IO configuration: every board has 16 digital inputs and outputs
    // and 2 analogue inputs and outputs.
    sim.setHandler(0x2F22, [](ControllerSimulator &s, const ControllerSimulator::Request &) {
        const int boards = s.state().ioBoardCount;
        if (boards < 0)
            return;
        Json::Value v(Json::objectValue);
        v["num"] = boards;
        Json::Value ports(Json::arrayValue), types(Json::arrayValue);
        for (int b = 0; b < boards; ++b) {
            Json::Value counts(Json::arrayValue);
            for (int n : {16, 16, 2, 2})
                counts.append(n);
            ports.append(counts);
            types.append("EtherCAT IO");
        }
        v["portNum"] = ports;
        v["type"] = types;
        v["simuNum"] = 0;
        Json::Value serial(Json::objectValue);
        serial["type"] = "DAC_ANAIO";
        serial["port"] = 1;
        serial["baudRate"] = 115200;
        v["serialAnalog"] = serial;
        s.send(0x2F23, v);
    });
    // Port names: none given (the pendant shows its own labels).
    const struct {
        quint16 request, reply;
        int perBoard;
    } names[] = {{0x2F48, 0x2F49, 16}, {0x2F4B, 0x2F4C, 16}, {0x2F4E, 0x2F4F, 2}, {0x2F51, 0x2F52, 2}};
    for (const auto &n : names) {
        sim.setHandler(n.request, [n](ControllerSimulator &s, const ControllerSimulator::Request &) {
            const int boards = s.state().ioBoardCount;
            if (boards < 0)
                return;
            Json::Value list(Json::arrayValue);
            for (int i = 0; i < boards * n.perBoard; ++i)
                list.append("");
            Json::Value v(Json::objectValue);
            v["name"] = list;
            s.send(n.reply, v);
        });
    }
}

void sendWeldNotes(ControllerSimulator &sim)
{
    Json::Value answer(Json::objectValue);
    answer["weldNotes"] = notesArray(sim.state().weldNotes);
    answer["weavParameterNotes"] = notesArray(sim.state().weaveNotes);
    sim.send(0x4025, answer);
}
