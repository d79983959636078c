// The modelled welder: manual functions (0x401A), the anti-collision shield
// (0x4001, then the equipment query 0x4002 answered by 0x4003), the monitor
// query (0x4015 -> 0x4016) and the fine adjustment (0x4029 -> 0x402A, 0x402B
// raise, lower and save). The monitor answer reports what the requests set.
#include "controllersimulator.h"
#include "simwelder.h"
#include "jsonread.h"

namespace {

const char *const kHolderName = "velmoSimWelder";

// Lives as a child of its simulator, so each simulator has its own welder.
class WelderHolder : public QObject
{
public:
    explicit WelderHolder(QObject *parent) : QObject(parent) { setObjectName(QLatin1String(kHolderName)); }
    SimWelder welder;
};

using Req = ControllerSimulator::Request;

int intMember(const Json::Value &object, const char *key, int fallback)
{
    return object.isObject() && JsonRead::member(object, key).isNumeric() ? JsonRead::intOf(object, key) : fallback;
}

Json::Value pair(const SimWelder::Adjustable &a)
{
    Json::Value v(Json::arrayValue);
    v.append(a.commanded);
    v.append(a.inUse);
    return v;
}

void sendMonitor(ControllerSimulator &s)
{
    const SimWelder &w = simulatorWelder(s);
    Json::Value v(Json::objectValue);
    v["antiCollision"]["shieldFlag"] = w.shielded ? 1 : 0;
    v["weldEnabled"] = w.enabled ? 1 : 0;
    v["feedWire"] = w.wireFeed ? 1 : 0;
    v["aspiration"] = w.gas ? 1 : 0;
    v["returnWire"] = w.wireRetract ? 1 : 0;
    v["pistolSwitch"] = w.pistolSwitch;
    v["arcingSuccess"] = w.arcingSuccess;
    v["handWireFeed"] = w.handWireFeed;
    v["weldCurrent"] = w.weldCurrent;
    v["weldVoltage"] = w.weldVoltage;
    v["weldRunTime"] = w.weldRunTime;
    v["weldRunDutyRatio"] = w.weldRunDutyRatio;
    s.send(0x4016, v);
}

void sendAdjustment(ControllerSimulator &s)
{
    const SimWelder &w = simulatorWelder(s);
    Json::Value v(Json::objectValue);
    for (const auto &entry : w.adjustment) {
        const bool weld = entry.first.rfind("weld_", 0) == 0;
        v[weld ? "weld" : "weav"][entry.first] = pair(entry.second);
    }
    s.send(0x402A, v);
}

void manualFunction(ControllerSimulator &s, const Req &r)
{
    SimWelder &w = simulatorWelder(s);
    const int type = intMember(r.json, "type", -1);
    const int value = intMember(r.json, "value", -1);
    if (value != 0 && value != 1)
        return;
    const bool on = value == 1;
    switch (type) {
    case 1: w.enabled = on; break;
    case 3: w.spotWeld = on; break;
    case 4: w.wireFeed = on; break;
    case 5: w.wireRetract = on; break;
    case 6: w.gas = on; break;
    case 7: w.faultResets += on ? 1 : 0; break;
    default: break;
    }
}

void adjust(ControllerSimulator &s, const Req &r)
{
    SimWelder &w = simulatorWelder(s);
    const int type = intMember(r.json, "type", -1);
    if (type == 2) {
        for (auto &entry : w.adjustment)
            entry.second.inUse = entry.second.commanded;
        ++w.saves;
        return;
    }
    if ((type != 0 && type != 1) || !JsonRead::member(r.json, "name").isString())
        return;
    auto it = w.adjustment.find(JsonRead::stdTextOf(r.json, "name"));
    if (it == w.adjustment.end())
        return;
    it->second.commanded += type == 0 ? it->second.step : -it->second.step;
}

} // namespace

QStringList SimWelder::functionsOn() const
{
    QStringList on;
    const std::pair<bool, const char *> functions[] = {{enabled, "enable"},         {spotWeld, "spotWeld"},
                                                       {wireFeed, "wireFeed"},      {wireRetract, "wireRetract"},
                                                       {gas, "gas"},                {shielded, "shield"}};
    for (const auto &f : functions)
        if (f.first)
            on << QLatin1String(f.second);
    return on;
}

SimWelder &simulatorWelder(ControllerSimulator &sim)
{
    auto *holder = static_cast<WelderHolder *>(sim.findChild<QObject *>(QLatin1String(kHolderName),
                                                                        Qt::FindDirectChildrenOnly));
    if (!holder)
        holder = new WelderHolder(&sim);
    return holder->welder;
}

void installWelderHandlers(ControllerSimulator &sim)
{
    simulatorWelder(sim);
    sim.setHandler(0x401A, manualFunction);
    sim.setHandler(0x4001, [](ControllerSimulator &s, const Req &r) {
        const int flag = r.json.isObject() ? intMember(r.json["antiCollision"], "shieldFlag", -1) : -1;
        if (flag == 0 || flag == 1)
            simulatorWelder(s).shielded = flag == 1;
    });
    sim.setHandler(0x4002, [](ControllerSimulator &s, const Req &) {
        Json::Value v(Json::objectValue);
        v["antiCollision"]["shieldFlag"] = simulatorWelder(s).shielded ? 1 : 0;
        s.send(0x4003, v);
    });
    sim.setHandler(0x4015, [](ControllerSimulator &s, const Req &) { sendMonitor(s); });
    sim.setHandler(0x4029, [](ControllerSimulator &s, const Req &) { sendAdjustment(s); });
    sim.setHandler(0x402B, adjust);
}
