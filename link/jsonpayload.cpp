#include "jsonpayload.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace JsonPayload {

std::string formatDouble(double value)
{
    if (!std::isfinite(value))
        return "null";
    char buf[400];
    const int n = std::snprintf(buf, sizeof buf, "%#.12f", value);
    if (n <= 0 || n >= int(sizeof buf))
        return "null";
    const char *dot = std::strchr(buf, '.');
    if (!dot)
        return std::string(buf, size_t(n));
    int last = n - 1;
    while (last > dot - buf && buf[last] == '0')
        --last;
    if (last == n - 1)
        return std::string(buf, size_t(n));     // twelfth decimal not zero
    // keep one zero after the last non-zero digit (or after the point)
    return std::string(buf, size_t(last + 2));
}

namespace {

void writeString(std::string &out, const char *s, size_t len)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < len; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
}

void writeValue(std::string &out, const Json::Value &v)
{
    switch (v.type()) {
    case Json::nullValue:
        out += "null";
        break;
    case Json::intValue:
        out += std::to_string(v.asLargestInt());
        break;
    case Json::uintValue:
        out += std::to_string(v.asLargestUInt());
        break;
    case Json::realValue:
        out += formatDouble(v.asDouble());
        break;
    case Json::stringValue: {
        const char *b = nullptr;
        const char *e = nullptr;
        v.getString(&b, &e);
        writeString(out, b, size_t(e - b));
        break;
    }
    case Json::booleanValue:
        out += v.asBool() ? "true" : "false";
        break;
    case Json::arrayValue: {
        out += '[';
        const Json::ArrayIndex n = v.size();
        for (Json::ArrayIndex i = 0; i < n; ++i) {
            if (i)
                out += ',';
            writeValue(out, v[i]);
        }
        out += ']';
        break;
    }
    case Json::objectValue: {
        // jsoncpp keeps members in a map ordered by their bytes.
        out += '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            const char *kb = nullptr;
            const char *ke = nullptr;
            kb = it.memberName(&ke);
            writeString(out, kb, size_t(ke - kb));
            out += ':';
            writeValue(out, *it);
        }
        out += '}';
        break;
    }
    }
}

} // namespace

std::string writeCompact(const Json::Value &value)
{
    std::string out;
    out.reserve(64);
    writeValue(out, value);
    return out;
}

std::string write(const Json::Value &value)
{
    std::string out = writeCompact(value);
    out += '\n';
    return out;
}

QByteArray toBytes(const Json::Value &value)
{
    const std::string s = write(value);
    return QByteArray(s.data(), int(s.size()));
}

QString toText(const Json::Value &value)
{
    const std::string s = write(value);
    return QString::fromUtf8(s.data(), int(s.size()));
}

Json::Value robotBody(int robot)
{
    Json::Value v(Json::objectValue);
    v["robot"] = robot;
    return v;
}

bool parse(const QByteArray &payload, Json::Value &out)
{
    out = Json::Value();
    const int zero = payload.indexOf('\0');
    const int len = zero < 0 ? payload.size() : zero;
    if (len <= 0)
        return false;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    const char *b = payload.constData();
    if (!reader->parse(b, b + len, &out, &errors)) {
        out = Json::Value();
        return false;
    }
    return true;
}

bool parse(const QString &text, Json::Value &out)
{
    return parse(text.toUtf8(), out);
}

} // namespace JsonPayload
