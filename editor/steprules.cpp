#include "steprules.h"

#include "command.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CommandInsert", text);
}

QString firstLineMessage(int type)
{
    switch (type) {
    case MOVC: return tr("第一行指令不能为MOVC指令，请检查程序");
    case MOVCA: return tr("第一行指令不能为MOVCA指令，请检查程序");
    case CIL: return tr("第一行指令不能为CIL指令，请检查程序");
    case MOVCEXT: return tr("第一行指令不能为MOVCEXT指令，请检查程序");
    case MOVCDOUBLE: return tr("第一行指令不能为MOVCDOUBLE指令，请检查程序");
    case MOVCADOUBLE: return tr("第一行指令不能为MOVCADOUBLE指令，请检查程序");
    case POLISH_EDGE: return tr("第一行指令不能为POLISH_EDGE指令，请检查程序");
    default: return QString();
    }
}

QString loneMessage(int type)
{
    switch (type) {
    case MOVC: return tr("孤立MOVC指令，请检查程序");
    case MOVCA: return tr("孤立MOVCA指令，请检查程序");
    case CIL: return tr("孤立CIL指令，请检查程序");
    case MOVCEXT: return tr("孤立MOVCEXT指令，请检查程序");
    case MOVCDOUBLE: return tr("孤立MOVCDOUBLE指令，请检查程序");
    case MOVCADOUBLE: return tr("孤立MOVCADOUBLE指令，请检查程序");
    default: return QString();
    }
}

// Line 1 when the job has one (a job of NOP and END has none).
const StepLine *lineOne(const QVector<StepLine> &lines)
{
    return lines.size() >= 3 ? &lines.at(1) : nullptr;
}

QString backwardFirstLineMessage(const QVector<StepLine> &lines)
{
    const StepLine *first = lineOne(lines);
    if (!first || !first->enabled)
        return QString();
    switch (first->type) {
    case MOVC: case MOVCA: return firstLineMessage(MOVC);
    case MOVCEXT: case MOVCDOUBLE: case MOVCADOUBLE: case POLISH_EDGE: return firstLineMessage(first->type);
    default: return QString();
    }
}

int typeAt(const QVector<StepLine> &lines, int row)
{
    return row >= 0 && row < lines.size() ? lines.at(row).type : -1;
}

StepDecision refuse(const QString &message)
{
    StepDecision d;
    d.kind = StepDecision::Refuse;
    d.message = message;
    return d;
}

StepDecision segmentStep(const StepInput &in)
{
    QVector<int> rows;
    for (int r = 0; r < in.lines.size(); ++r) {
        if (in.lines.at(r).type == CRAFTLINE)
            rows << r;
    }
    const int n = rows.size();
    const int t = in.currentProjectRow;
    // No current project row has no segment to run: refused before any row
    // is looked up.
    if (in.projectRows != n || t > n || t < 1)
        return refuse(tr("跳行错误无法单步"));
    const int count = t < n ? rows.at(t) - rows.at(t - 1) : in.lines.size() - rows.at(t - 1) - 2;
    if (count <= 0)
        return refuse(tr("无法单步"));
    StepDecision d;
    d.kind = StepDecision::Segment;
    d.line = rows.at(t - 1) + 1;
    d.count = count;
    return d;
}

} // namespace

QString firstLineRefusal(const QVector<StepLine> &lines)
{
    const StepLine *first = lineOne(lines);
    if (!first || !first->enabled)
        return QString();
    return firstLineMessage(first->type);
}

StepDecision decideStep(const StepInput &in)
{
    if (in.backward && in.specialProcess == 1)
        return refuse(tr("专用工艺不支持倒序单步"));
    const int f = in.row;
    if (f < 0 || f >= in.lines.size())
        return StepDecision();

    const QString first = in.backward ? backwardFirstLineMessage(in.lines) : firstLineRefusal(in.lines);
    if (!first.isEmpty())
        return refuse(first);
    if (!in.backward && in.specialProcess == 1 && !in.craftlinesInOrder)
        return refuse(tr("跳行不连续无法单步"));

    const StepLine &line = in.lines.at(f);
    const int last = in.lines.size() - 1;
    if (line.name == QLatin1String("NOP") || line.name == QLatin1String("END")) {
        StepDecision d;
        d.kind = StepDecision::Select;
        const bool isEnd = line.name == QLatin1String("END");
        if (!in.backward)
            d.row = isEnd ? qMin(1, last) : qMin(f + 1, last);
        else
            d.row = isEnd ? qMax(f - 1, 0) : qMax(in.lines.size() - 2, 0);
        return d;
    }

    const int step = in.backward ? -1 : 1;
    switch (line.type) {
    case MOVC: case MOVCA: case CIL: case MOVCEXT: case MOVCDOUBLE: case MOVCADOUBLE:
        if (typeAt(in.lines, f + step) != line.type)
            return refuse(loneMessage(line.type));
        break;
    case MOVS:
        for (int k = 1; k <= 3; ++k) {
            if (typeAt(in.lines, f + k * step) != MOVS)
                return refuse(tr("MOVS至少需要四条连续，检查程序"));
        }
        break;
    case ENDIF: {
        bool opened = false;
        for (int r = 0; r < f && !opened; ++r)
            opened = in.lines.at(r).type == IF;
        if (!opened)
            return refuse(tr("存在无法匹配的ENDIF指令，请检查程序"));
        break;
    }
    default:
        break;
    }

    if (in.resetProgram) {
        if (line.type == CALL)
            return refuse(tr("复位点程序无法单步CALL指令"));
        StepDecision d;
        d.kind = StepDecision::RunLine;
        d.row = f;
        return d;
    }
    if (!in.backward && in.specialProcess == 1)
        return segmentStep(in);

    StepDecision d;
    d.row = f;
    if (f == in.markedStartLine || (in.markedStartLine == 0 && f == 1))
        d.kind = StepDecision::RunMarked;
    else
        d.kind = StepDecision::AskJump;
    return d;
}
