// IO and welding requests: the notes of the weld and weave parameter files,
// the IO board configuration and the port names.
#include "controllersimulator.h"
#include "jsonread.h"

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

    // The IO configuration: what 0x2F21 sets is kept; the boards are the
    // controller's own.
    sim.setHandler(0x2F21, [](ControllerSimulator &s, const ControllerSimulator::Request &r) {
        if (!r.isJson || !r.json.isObject())
            return;
        SimIoBoards &io = s.state().io;
        const Json::Value &simu = JsonRead::member(r.json, "simuNum");
        if (simu.isIntegral())
            io.simuNum = JsonRead::toInt(simu, io.simuNum);
        const Json::Value &serial = JsonRead::member(r.json, "serialAnalog");
        if (serial.isObject()) {
            if (JsonRead::member(serial, "type").isString())
                io.serialType = JsonRead::textOf(serial, "type");
            if (JsonRead::member(serial, "port").isIntegral())
                io.serialPort = JsonRead::intOf(serial, "port", io.serialPort);
            if (JsonRead::member(serial, "baudRate").isIntegral())
                io.baudRate = JsonRead::intOf(serial, "baudRate", io.baudRate);
        }
    });
    sim.setHandler(0x2F22, [](ControllerSimulator &s, const ControllerSimulator::Request &) {
        s.send(0x2F23, simulatorIoConfiguration(s.state().io));
    });
    // Port names: one list across the boards per kind.
    const struct { quint16 request, reply; int kind; } names[] = {
        {0x2F48, 0x2F49, 0}, {0x2F4B, 0x2F4C, 1}, {0x2F4E, 0x2F4F, 2}, {0x2F51, 0x2F52, 3}};
    for (const auto &n : names) {
        const int kind = n.kind;
        const quint16 reply = n.reply;
        sim.setHandler(n.request, [kind, reply](ControllerSimulator &s, const ControllerSimulator::Request &) {
            const SimIoBoards &io = s.state().io;
            int ports = 0;
            for (const QVector<int> &b : io.ports)
                ports += b.value(kind, 0);
            Json::Value list(Json::arrayValue);
            for (int p = 0; p < ports; ++p)
                list.append(io.names[kind].value(p).toStdString());
            Json::Value answer(Json::objectValue);
            answer["name"] = list;
            s.send(reply, answer);
        });
    }
}

Json::Value simulatorIoConfiguration(const SimIoBoards &io)
{
    QVector<QVector<int>> ports = io.ports;
    QStringList models = io.models;
    int num = ports.size();
    switch (io.odd) {
    case SimIoBoards::Plain: break;
    case SimIoBoards::ManyBoards:
        // Seven boards reported, five models, four rows of counts.
        num = 7;
        while (ports.size() < 4)
            ports << QVector<int>{8, 8, 0, 0};
        ports.resize(4);
        while (models.size() < 5)
            models << QStringLiteral("R1");
        break;
    case SimIoBoards::NoPortCounts:
        ports.clear();
        break;
    case SimIoBoards::HuataiBoard:
        if (!models.isEmpty())
            models[0] = QStringLiteral("华太");
        break;
    }
    Json::Value answer(Json::objectValue);
    answer["num"] = num;
    if (io.odd != SimIoBoards::NoPortCounts) {
        Json::Value rows(Json::arrayValue);
        for (const QVector<int> &b : ports) {
            Json::Value row(Json::arrayValue);
            for (int i = 0; i < 4; ++i)
                row.append(b.value(i, 0));
            rows.append(row);
        }
        answer["portNum"] = rows;
    }
    Json::Value types(Json::arrayValue);
    for (const QString &m : models)
        types.append(m.toStdString());
    answer["type"] = types;
    answer["simuNum"] = io.simuNum;
    Json::Value serial(Json::objectValue);
    serial["type"] = io.serialType.toStdString();
    serial["port"] = io.serialPort;
    serial["baudRate"] = io.baudRate;
    answer["serialAnalog"] = serial;
    return answer;
}

void sendWeldNotes(ControllerSimulator &sim)
{
    Json::Value answer(Json::objectValue);
    answer["weldNotes"] = notesArray(sim.state().weldNotes);
    answer["weavParameterNotes"] = notesArray(sim.state().weaveNotes);
    sim.send(0x4025, answer);
}
