#include "motionoperands.h"

#include "command.h"
#include "jsonread.h"

#include <algorithm>
#include <cmath>

const char *const kEmptyVelocity = "10";
const char *const kEmptySmoothing = "0";
const char *const kEmptyAccDec = "20";

namespace {

// Kinds by source index.
const int kAllKinds[] = {0, 1, 2, 4, 5};
const int kIntegerKinds[] = {0, 1, 4};
const int kBooleanKinds[] = {0, 3, 6};

QString twoDecimals(double x)
{
    return QString::number(x, 'f', 2);
}

QString shortest(double x)
{
    return QString::number(x, 'g', 6);
}

bool readNumber(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || std::isnan(v))
        return false;
    *value = v;
    return true;
}

// ACC and DEC of a linear percentage p (V / 10).
QString linearFollow(double p)
{
    return p < 1.0 ? QStringLiteral("1") : twoDecimals(std::min(p, 100.0));
}

} // namespace

int operandKindOfSource(int sourceIndex, OperandSources sources)
{
    if (sources == OperandSources::IntegerOnly)
        return sourceIndex >= 0 && sourceIndex < 3 ? kIntegerKinds[sourceIndex] : -1;
    if (sources == OperandSources::Boolean)
        return sourceIndex >= 0 && sourceIndex < 3 ? kBooleanKinds[sourceIndex] : -1;
    return sourceIndex >= 0 && sourceIndex < 5 ? kAllKinds[sourceIndex] : -1;
}

int sourceOfOperandKind(int kind, OperandSources sources)
{
    const int *kinds = sources == OperandSources::IntegerOnly ? kIntegerKinds
                       : sources == OperandSources::Boolean  ? kBooleanKinds
                                                             : kAllKinds;
    const int n = sources == OperandSources::All ? 5 : 3;
    for (int i = 0; i < n; ++i)
        if (kinds[i] == kind)
            return i;
    return -1;
}

EditorList operandNames(int sourceIndex, OperandSources sources)
{
    switch (operandKindOfSource(sourceIndex, sources)) {
    case 1: return EditorList::local(2);
    case 2: return EditorList::local(3);
    case 3: return EditorList::local(1);
    case 4: return EditorList::global(2);
    case 5: return EditorList::global(3);
    case 6: return EditorList::global(1);
    default: return EditorList();
    }
}

VelocityFields switchVelocityUnit(const QString &vText, bool toJoint)
{
    VelocityFields out;
    double v = 0;
    if (!readNumber(vText, &v))
        v = 0;
    if (toJoint) {
        double p = v / 10.0;
        out.v = p > 100.0 ? QStringLiteral("100") : shortest(p);
        p = std::min(p, 100.0);
        out.acc = out.dec = twoDecimals(p);
    } else {
        const double linear = v * 10.0;
        out.v = shortest(linear);
        out.acc = out.dec = linearFollow(linear / 10.0);
    }
    return out;
}

VelocityFields followVelocity(const QString &vText, bool joint, double maxVelocity, const VelocityFields &current)
{
    VelocityFields out = current;
    out.v = vText;
    // Text that is no number reads as 0, as a typed field does; NaN changes nothing.
    const double v0 = vText.toDouble();
    if (std::isnan(v0))
        return current;
    double v = v0;
    if (joint) {
        out.acc = out.dec = twoDecimals(std::min(v, 100.0));
        return out;
    }
    if (maxVelocity > 0 && v > maxVelocity) {
        v = maxVelocity;
        out.v = shortest(maxVelocity);
        out.clamped = true;
    }
    out.acc = out.dec = linearFollow(v / 10.0);
    return out;
}

bool operandsOfPrevious(const std::function<const Command *(int line)> &commandAt, int row, int type,
                        CopiedOperands *out)
{
    if (!commandAt || row <= 0)
        return false;
    for (int line = row; line >= 1; --line) {
        const Command *c = commandAt(line);
        if (!c || c->type != type)
            continue;
        const Json::Value j = c->toJson();
        const auto number = [&j](const char *member) { return JsonRead::doubleOf(JsonRead::member(j, member), "data"); };
        if (out) {
            out->v = shortest(number("ParaV"));
            out->acc = shortest(number("ParaACC"));
            out->dec = shortest(number("ParaDEC"));
            out->pl = QString::number(JsonRead::intOf(JsonRead::member(j, "ParaPL"), "data"));
        }
        return true;
    }
    return false;
}
