#pragma once
// Reading controller replies: a payload that does not parse, a member that
// is absent or of another type reads as 0, false or empty text, never throws.
#include "jsonpayload.h"

#include <QString>
#include <climits>
#include <json/json.h>

namespace JsonRead {

// Parses a reply; true only for a JSON object.
inline bool object(const QByteArray &payload, Json::Value &out)
{
    if (!JsonPayload::parse(payload, out) || !out.isObject()) {
        out = Json::Value(Json::objectValue);
        return false;
    }
    return true;
}

// A number as screens get it: format 'g', 6 significant digits.
inline QString g6(double v)
{
    return QString::number(v, 'g', 6);
}

// A number in the wire text of the payload writer.
inline QString jsonNumber(double v)
{
    return QString::fromStdString(JsonPayload::formatDouble(v));
}

inline bool has(const Json::Value &v, const char *key)
{
    return v.isObject() && v.isMember(key);
}

inline int toInt(const Json::Value &v)
{
    if (v.isInt())
        return v.asInt();
    if (v.isUInt() || v.isInt64() || v.isUInt64() || v.isDouble()) {
        const double d = v.asDouble();
        if (d >= double(INT_MAX))
            return INT_MAX;
        if (d <= double(INT_MIN))
            return INT_MIN;
        return int(d);
    }
    if (v.isBool())
        return v.asBool() ? 1 : 0;
    return 0;
}

inline double toDouble(const Json::Value &v)
{
    if (v.isNumeric())
        return v.asDouble();
    if (v.isBool())
        return v.asBool() ? 1.0 : 0.0;
    return 0.0;
}

inline bool toBool(const Json::Value &v)
{
    if (v.isBool())
        return v.asBool();
    if (v.isNumeric())
        return v.asDouble() != 0.0;
    return false;
}

inline QString toText(const Json::Value &v)
{
    if (v.isString())
        return QString::fromUtf8(v.asCString());
    return QString();
}

inline int intOf(const Json::Value &obj, const char *key) { return has(obj, key) ? toInt(obj[key]) : 0; }
inline double doubleOf(const Json::Value &obj, const char *key) { return has(obj, key) ? toDouble(obj[key]) : 0.0; }
inline bool boolOf(const Json::Value &obj, const char *key) { return has(obj, key) && toBool(obj[key]); }
inline QString textOf(const Json::Value &obj, const char *key) { return has(obj, key) ? toText(obj[key]) : QString(); }

// Element i of an array member; null when absent.
inline Json::Value at(const Json::Value &array, int i)
{
    if (array.isArray() && i >= 0 && Json::ArrayIndex(i) < array.size())
        return array[Json::ArrayIndex(i)];
    return Json::Value();
}

} // namespace JsonRead
