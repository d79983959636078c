#include "weldmonitor.h"

#include "jsonpayload.h"
#include "jsonread.h"

namespace {

std::optional<int> integerMember(const Json::Value &object, const char *key)
{
    if (!object.isObject() || !JsonRead::has(object, key) || !JsonRead::member(object, key).isInt())
        return std::nullopt;
    return JsonRead::intOf(object, key);
}

double realMember(const Json::Value &object, const char *key)
{
    if (!object.isObject() || !JsonRead::has(object, key) || !JsonRead::member(object, key).isNumeric())
        return 0;
    return JsonRead::doubleOf(object, key);
}

std::optional<bool> switchMember(const Json::Value &object, const char *key)
{
    const std::optional<int> v = integerMember(object, key);
    if (!v)
        return std::nullopt;
    return *v == 1;
}

} // namespace

WeldMonitorReading readWeldMonitor(const QByteArray &payload)
{
    WeldMonitorReading r;
    Json::Value root;
    if (!JsonPayload::parse(payload, root) || !root.isObject())
        return r;
    r.parsed = true;
    if (JsonRead::has(root, "antiCollision"))
        r.shielded = switchMember(root["antiCollision"], "shieldFlag");
    r.enabled = switchMember(root, "weldEnabled");
    r.wireFeed = switchMember(root, "feedWire");
    r.gas = switchMember(root, "aspiration");
    r.wireRetract = switchMember(root, "returnWire");
    r.pistolSwitch = integerMember(root, "pistolSwitch").value_or(0);
    r.arcingSuccess = integerMember(root, "arcingSuccess").value_or(0);
    r.handWireFeed = integerMember(root, "handWireFeed").value_or(0);
    r.weldCurrent = realMember(root, "weldCurrent");
    r.weldVoltage = realMember(root, "weldVoltage");
    r.weldRunTime = realMember(root, "weldRunTime");
    r.weldRunDutyRatio = realMember(root, "weldRunDutyRatio");
    return r;
}

IndicatorLook indicatorLook(int value)
{
    switch (value) {
    case 1: return IndicatorLook::Ok;
    case 0: return IndicatorLook::Fault;
    case -1: return IndicatorLook::Unavailable;
    default: return IndicatorLook::Unchanged;
    }
}

QString weldNumberText(double value)
{
    return QString::number(value, 'g', 6);
}

std::optional<WeldAdjustmentValue> weldAdjustmentValue(const QByteArray &payload, const char *group, const char *name)
{
    Json::Value root;
    if (!JsonPayload::parse(payload, root) || !root.isObject() || !root[group].isObject())
        return std::nullopt;
    const Json::Value &pair = root[group][name];
    if (!pair.isArray() || pair.size() < 2 || !JsonRead::at(pair, 0).isNumeric() || !JsonRead::at(pair, 1).isNumeric())
        return std::nullopt;
    return WeldAdjustmentValue{JsonRead::toDouble(JsonRead::at(pair, 0)), JsonRead::toDouble(JsonRead::at(pair, 1))};
}
