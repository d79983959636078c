#include "jsonread.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <cmath>
#include <cstring>
#include <limits>

Q_LOGGING_CATEGORY(lcJsonRead, "velmo.json")

namespace JsonRead {

namespace {

thread_local int tCurrentCode = -1;

QString shortText(const Json::Value &v)
{
    const std::string s = JsonPayload::writeCompact(v);
    return QString::fromUtf8(s.data(), int(qMin<size_t>(s.size(), 40)));
}

// Logs the first out-of-range number of each reply code (and once for reads
// outside any reply).
void outOfRange(const char *target, const Json::Value &v)
{
    static QMutex mutex;
    static QSet<int> logged;
    const int code = tCurrentCode;
    {
        QMutexLocker lock(&mutex);
        if (logged.contains(code))
            return;
        logged.insert(code);
    }
    if (code >= 0)
        qCWarning(lcJsonRead).noquote() << QStringLiteral("reply 0x%1: %2 is out of range of %3, read as the default")
                                               .arg(code, 4, 16, QLatin1Char('0'))
                                               .arg(shortText(v), QLatin1String(target));
    else
        qCWarning(lcJsonRead).noquote() << QStringLiteral("%1 is out of range of %2, read as the default")
                                               .arg(shortText(v), QLatin1String(target));
}

} // namespace

ReplyScope::ReplyScope(quint16 code) : m_previous(tCurrentCode)
{
    tCurrentCode = code;
}

ReplyScope::~ReplyScope()
{
    tCurrentCode = m_previous;
}

int currentCode()
{
    return tCurrentCode;
}

// ---- parsing

bool object(const QByteArray &payload, Json::Value &out)
{
    if (!JsonPayload::parse(payload, out) || !out.isObject()) {
        out = Json::Value(Json::objectValue);
        return false;
    }
    return true;
}

bool object(const QString &text, Json::Value &out)
{
    return object(text.toUtf8(), out);
}

Json::Value objectOf(const QByteArray &payload)
{
    Json::Value v;
    object(payload, v);
    return v;
}

// ---- structure

bool has(const Json::Value &v, const char *key)
{
    return v.isObject() && key && v.find(key, key + std::strlen(key)) != nullptr;
}

bool has(const Json::Value &v, const std::string &key)
{
    return v.isObject() && v.find(key.data(), key.data() + key.size()) != nullptr;
}

bool has(const Json::Value &v, const QString &key)
{
    return has(v, key.toStdString());
}

const Json::Value &member(const Json::Value &obj, const char *key)
{
    if (!obj.isObject() || !key)
        return Json::Value::nullSingleton();
    const Json::Value *found = obj.find(key, key + std::strlen(key));
    return found ? *found : Json::Value::nullSingleton();
}

const Json::Value &member(const Json::Value &obj, const std::string &key)
{
    if (!obj.isObject())
        return Json::Value::nullSingleton();
    const Json::Value *found = obj.find(key.data(), key.data() + key.size());
    return found ? *found : Json::Value::nullSingleton();
}

const Json::Value &member(const Json::Value &obj, const QString &key)
{
    return member(obj, key.toStdString());
}

const Json::Value &at(const Json::Value &array, int i)
{
    if (array.isArray() && i >= 0 && Json::ArrayIndex(i) < array.size())
        return array[Json::ArrayIndex(i)];
    return Json::Value::nullSingleton();
}

int count(const Json::Value &v)
{
    if (!v.isArray() && !v.isObject())
        return 0;
    const Json::ArrayIndex n = v.size();
    return n > Json::ArrayIndex(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(n);
}

QStringList memberNames(const Json::Value &obj)
{
    QStringList names;
    if (!obj.isObject())
        return names;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const char *end = nullptr;
        const char *begin = it.memberName(&end);
        names << QString::fromUtf8(begin, int(end - begin));
    }
    return names;
}

// ---- values

int toInt(const Json::Value &v, int fallback)
{
    switch (v.type()) {
    case Json::intValue: {
        const Json::LargestInt i = v.asLargestInt();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            return int(i);
        break;
    }
    case Json::uintValue:
        if (v.asLargestUInt() <= Json::LargestUInt(std::numeric_limits<int>::max()))
            return int(v.asLargestUInt());
        break;
    case Json::realValue: {
        const double d = v.asDouble();
        if (std::isfinite(d) && d > -2147483649.0 && d < 2147483648.0)
            return int(d);   // toward zero
        break;
    }
    case Json::booleanValue:
        return v.asBool() ? 1 : 0;
    default:
        return fallback;
    }
    outOfRange("int", v);
    return fallback;
}

unsigned toUInt(const Json::Value &v, unsigned fallback)
{
    switch (v.type()) {
    case Json::intValue: {
        const Json::LargestInt i = v.asLargestInt();
        if (i >= 0 && i <= Json::LargestInt(std::numeric_limits<unsigned>::max()))
            return unsigned(i);
        break;
    }
    case Json::uintValue:
        if (v.asLargestUInt() <= std::numeric_limits<unsigned>::max())
            return unsigned(v.asLargestUInt());
        break;
    case Json::realValue: {
        const double d = v.asDouble();
        if (std::isfinite(d) && d > -1.0 && d < 4294967296.0)
            return unsigned(d);
        break;
    }
    case Json::booleanValue:
        return v.asBool() ? 1u : 0u;
    default:
        return fallback;
    }
    outOfRange("unsigned int", v);
    return fallback;
}

qint64 toInt64(const Json::Value &v, qint64 fallback)
{
    switch (v.type()) {
    case Json::intValue:
        return qint64(v.asLargestInt());
    case Json::uintValue:
        if (v.asLargestUInt() <= Json::LargestUInt(std::numeric_limits<qint64>::max()))
            return qint64(v.asLargestUInt());
        break;
    case Json::realValue: {
        const double d = v.asDouble();
        if (std::isfinite(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return qint64(d);
        break;
    }
    case Json::booleanValue:
        return v.asBool() ? 1 : 0;
    default:
        return fallback;
    }
    outOfRange("64-bit int", v);
    return fallback;
}

double toDouble(const Json::Value &v, double fallback)
{
    switch (v.type()) {
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue: {
        const double d = v.asDouble();
        if (std::isfinite(d))
            return d;
        outOfRange("double", v);
        return fallback;
    }
    case Json::booleanValue:
        return v.asBool() ? 1.0 : 0.0;
    default:
        return fallback;
    }
}

bool toBool(const Json::Value &v, bool fallback)
{
    switch (v.type()) {
    case Json::booleanValue:
        return v.asBool();
    case Json::intValue:
        return v.asLargestInt() != 0;
    case Json::uintValue:
        return v.asLargestUInt() != 0;
    case Json::realValue:
        return v.asDouble() != 0.0;
    default:
        return fallback;
    }
}

QString toText(const Json::Value &v, const QString &fallback)
{
    if (!v.isString())
        return fallback;
    const char *begin = nullptr;
    const char *end = nullptr;
    v.getString(&begin, &end);
    return QString::fromUtf8(begin, int(end - begin));
}

std::string toStdString(const Json::Value &v, const std::string &fallback)
{
    if (!v.isString())
        return fallback;
    const char *begin = nullptr;
    const char *end = nullptr;
    v.getString(&begin, &end);
    return std::string(begin, size_t(end - begin));
}

std::string toStdStringOrNumber(const Json::Value &v, const std::string &fallback)
{
    // asString never throws for these types.
    if (v.isString() || v.isNumeric())
        return v.asString();
    return fallback;
}

QString toTextOrNumber(const Json::Value &v, const QString &fallback)
{
    if (v.isString() || v.isNumeric())
        return QString::fromStdString(toStdStringOrNumber(v));
    return fallback;
}

// ---- lists

QVector<int> ints(const Json::Value &array, int size)
{
    const int n = size >= 0 ? size : count(array.isArray() ? array : Json::Value::nullSingleton());
    QVector<int> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << toInt(at(array, i));
    return out;
}

QVector<double> doubles(const Json::Value &array, int size)
{
    const int n = size >= 0 ? size : count(array.isArray() ? array : Json::Value::nullSingleton());
    QVector<double> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << toDouble(at(array, i));
    return out;
}

QStringList texts(const Json::Value &array, int size)
{
    const int n = size >= 0 ? size : count(array.isArray() ? array : Json::Value::nullSingleton());
    QStringList out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << toText(at(array, i));
    return out;
}

QVector<int> intsOf(const Json::Value &obj, const char *key, int size)
{
    return ints(member(obj, key), size);
}

QVector<double> doublesOf(const Json::Value &obj, const char *key, int size)
{
    return doubles(member(obj, key), size);
}

QStringList textsOf(const Json::Value &obj, const char *key, int size)
{
    return texts(member(obj, key), size);
}

} // namespace JsonRead
