#include "pointkinds.h"

#include "jobprogram.h"
#include "validators.h"
#include "jsonread.h"

#include <QCoreApplication>

namespace PointKinds {

namespace {
const char *const kTexts[] = {"当前位置", "局部P点", "全局P点", "局部E点", "全局E点", "P$INT", "P$GINT",
                              "GP$INT",   "GP$GINT", "E$INT",   "E$GINT",  "GE$INT", "GE$GINT"};
constexpr int kCount = 13;
} // namespace

QString text(int kind)
{
    if (kind < 0 || kind >= kCount)
        return QString();
    return QCoreApplication::translate("PointKinds", kTexts[kind]);
}

std::vector<int> all(bool withCurrent)
{
    std::vector<int> kinds;
    for (int k = withCurrent ? 0 : 1; k < kCount; ++k)
        kinds.push_back(k);
    return kinds;
}

EditorList choiceList(const std::vector<int> &kinds)
{
    QStringList items;
    for (int k : kinds)
        items << text(k);
    return EditorList::fixed(items);
}

std::map<int, EditorList> nameLists()
{
    return {
        {Current, EditorList::fixed({})},
        {LocalP, EditorList::jobPoints(1)},
        {GlobalP, EditorList::globalPoints(QStringLiteral("GP"))},
        {LocalE, EditorList::jobPoints(2)},
        {GlobalE, EditorList::globalPoints(QStringLiteral("GE"))},
        {PInt, EditorList::local(2)},
        {PGInt, EditorList::global(2)},
        {GPInt, EditorList::local(2)},
        {GPGInt, EditorList::global(2)},
        {EInt, EditorList::local(2)},
        {EGInt, EditorList::global(2)},
        {GEInt, EditorList::local(2)},
        {GEGInt, EditorList::global(2)},
    };
}

bool isIndirect(int kind)
{
    return kind >= PInt && kind <= GEGInt;
}

bool carriesExternalAxes(int kind)
{
    return kind == Current || kind == LocalE || kind == GlobalE || (kind >= EInt && kind <= GEGInt);
}

bool isJobLocal(int kind)
{
    return kind == LocalP || kind == LocalE || kind == PInt || kind == PGInt || kind == EInt || kind == EGInt;
}

QString indirectPrefix(int kind)
{
    switch (kind) {
    case PInt: case PGInt: return QStringLiteral("P$");
    case GPInt: case GPGInt: return QStringLiteral("GP$");
    case EInt: case EGInt: return QStringLiteral("E$");
    case GEInt: case GEGInt: return QStringLiteral("GE$");
    default: return QString();
    }
}

Stored store(int kind, const QString &name, Json::Value &json, const Keys &keys)
{
    if (kind == Current) {
        json[keys.id] = "";
        json[keys.type] = 0;
        json[keys.name] = "";
        return Stored::Ok;
    }
    if (kind < 0 || kind >= kCount)
        return Stored::Ok; // nothing recognisable: the members stay
    const QString shown = name.trimmed();
    if (shown.isEmpty())
        return Stored::NoName;
    if (isIndirect(kind)) {
        json[keys.type] = 1;
        json[keys.name] = (indirectPrefix(kind) + shown).toStdString();
        json[keys.id] = "";
        return Stored::Ok;
    }
    if (!isValidPointIndex(shown.right(3)))
        return Stored::BadNumber;
    json[keys.type] = 0;
    json[keys.id] = shown.toStdString();
    json[keys.name] = "";
    return Stored::Ok;
}

Loaded load(const Json::Value &json, const Keys &keys)
{
    Loaded out;
    const int type = JsonRead::intOf(json, keys.type);
    if (type == 1) {
        const QString text = JsonRead::textOf(json, keys.name);
        struct Prefix { const char *text; int kind; int tail; };
        static const Prefix prefixes[] = {{"P$I", PInt, 4},    {"P$GI", PGInt, 5}, {"G$I", GPInt, 4},
                                          {"GP$I", GPInt, 4},  {"G$GI", GPGInt, 5}, {"GP$GI", GPGInt, 5},
                                          {"E$I", EInt, 4},    {"E$GI", EGInt, 5}, {"GE$I", GEInt, 4},
                                          {"GE$GI", GEGInt, 5}};
        for (const Prefix &p : prefixes)
            if (text.startsWith(QLatin1String(p.text))) {
                out.kind = p.kind;
                out.name = text.right(p.tail);
                return out;
            }
        return out;
    }
    const std::string id = JsonRead::stdTextOf(json, keys.id);
    if (id.empty()) {
        out.kind = Current;
        return out;
    }
    switch (positionKindOfName(id)) {
    case 1: out.kind = LocalP; break;
    case 5: out.kind = GlobalP; break;
    case 2: out.kind = LocalE; break;
    case 6: out.kind = GlobalE; break;
    default: return out;
    }
    out.name = QString::fromStdString(id);
    return out;
}

} // namespace PointKinds
