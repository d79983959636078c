#pragma once
// The one lenient reader of everything that comes from the controller (its
// replies, the files it exports, the answers of the file transfer) and of the
// requests the simulator takes. Nothing here throws and nothing converts with
// undefined behaviour:
//  - a payload that does not parse, or parses to something else than an
//    object, reads as an empty object;
//  - a member that is missing, of the wrong type, or asked of a value that is
//    no object (an element asked of a value that is no array) reads as null,
//    so the value readers below give their default;
//  - a number outside the range of the type asked for (or one that is not
//    finite) reads as the default and is logged under "velmo.json" as a
//    warning, once per reply code (see ReplyScope).
// Numbers are taken from integers, floating-point numbers (an integer target
// keeps the part before the point) and booleans (1 and 0); text only from
// strings.
//
// jsoncpp's own accessors (asInt, asString, operator[] on a value of the
// wrong type, isMember on an array...) throw on types they cannot convert;
// production code reads controller JSON only through this header
// (scripts/check_json_reads.sh keeps it so).
#include "jsonpayload.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QVector>
#include <json/value.h>
#include <string>

Q_DECLARE_LOGGING_CATEGORY(lcJsonRead)

namespace JsonRead {

// The reply code being read while it lives (the link's dispatch opens one per
// reply); an out-of-range number is logged once per code. Nests.
class ReplyScope
{
public:
    explicit ReplyScope(quint16 code);
    ~ReplyScope();
    ReplyScope(const ReplyScope &) = delete;
    ReplyScope &operator=(const ReplyScope &) = delete;

private:
    int m_previous;
};

// The code of the innermost ReplyScope of this thread, -1 outside any.
int currentCode();

// ---- parsing ----

// Parses a payload; true only for a JSON object (else `out` is an empty
// object).
bool object(const QByteArray &payload, Json::Value &out);
bool object(const QString &text, Json::Value &out);
// The object a payload holds, or an empty object.
Json::Value objectOf(const QByteArray &payload);

// ---- structure ----

// True when `v` is an object holding `key` (any type, null included).
bool has(const Json::Value &v, const char *key);
bool has(const Json::Value &v, const std::string &key);
bool has(const Json::Value &v, const QString &key);

// Member `key` of an object; null when `obj` is no object or lacks it.
const Json::Value &member(const Json::Value &obj, const char *key);
const Json::Value &member(const Json::Value &obj, const std::string &key);
const Json::Value &member(const Json::Value &obj, const QString &key);

// Element i of an array; null when `array` is no array or i is outside it.
const Json::Value &at(const Json::Value &array, int i);
// Elements of an array, members of an object, 0 for anything else.
int count(const Json::Value &v);
// Member `key` when it is an array (else null).
template <typename Key>
const Json::Value &arrayOf(const Json::Value &obj, const Key &key)
{
    const Json::Value &a = member(obj, key);
    return a.isArray() ? a : Json::Value::nullSingleton();
}
// Member `key` when it is an object (else null).
template <typename Key>
const Json::Value &objectMember(const Json::Value &obj, const Key &key)
{
    const Json::Value &o = member(obj, key);
    return o.isObject() ? o : Json::Value::nullSingleton();
}
// The member names of an object, none for anything else.
QStringList memberNames(const Json::Value &obj);

// ---- values ----

int toInt(const Json::Value &v, int fallback = 0);
unsigned toUInt(const Json::Value &v, unsigned fallback = 0);
qint64 toInt64(const Json::Value &v, qint64 fallback = 0);
double toDouble(const Json::Value &v, double fallback = 0.0);
bool toBool(const Json::Value &v, bool fallback = false);
QString toText(const Json::Value &v, const QString &fallback = QString());
std::string toStdString(const Json::Value &v, const std::string &fallback = std::string());
// A string, or a number in jsoncpp's own text of it ("12", "2.5", 17
// significant digits at most): for members stored either way (a field's
// text that may be a number).
QString toTextOrNumber(const Json::Value &v, const QString &fallback = QString());
std::string toStdStringOrNumber(const Json::Value &v, const std::string &fallback = std::string());

// ---- members ----

// `key` is a C string, std::string or QString.
template <typename Key>
int intOf(const Json::Value &obj, const Key &key, int fallback = 0)
{
    return toInt(member(obj, key), fallback);
}
template <typename Key>
qint64 int64Of(const Json::Value &obj, const Key &key, qint64 fallback = 0)
{
    return toInt64(member(obj, key), fallback);
}
template <typename Key>
double doubleOf(const Json::Value &obj, const Key &key, double fallback = 0.0)
{
    return toDouble(member(obj, key), fallback);
}
template <typename Key>
bool boolOf(const Json::Value &obj, const Key &key, bool fallback = false)
{
    return toBool(member(obj, key), fallback);
}
template <typename Key>
QString textOf(const Json::Value &obj, const Key &key, const QString &fallback = QString())
{
    return toText(member(obj, key), fallback);
}
template <typename Key>
std::string stdTextOf(const Json::Value &obj, const Key &key, const std::string &fallback = std::string())
{
    return toStdString(member(obj, key), fallback);
}

// The elements of an array member, each read as its type (a missing member
// or a non-array: empty). With `size` >= 0 the list has exactly `size`
// entries, missing ones at the default.
QVector<int> intsOf(const Json::Value &obj, const char *key, int size = -1);
QVector<double> doublesOf(const Json::Value &obj, const char *key, int size = -1);
QStringList textsOf(const Json::Value &obj, const char *key, int size = -1);
// The same over an array value itself.
QVector<int> ints(const Json::Value &array, int size = -1);
QVector<double> doubles(const Json::Value &array, int size = -1);
QStringList texts(const Json::Value &array, int size = -1);

// ---- shown numbers ----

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

} // namespace JsonRead
