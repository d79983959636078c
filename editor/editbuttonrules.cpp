#include "editbuttonrules.h"

namespace EditButtons {

bool isFirstLineText(const QString &text)
{
    return text == QLatin1String("NOP") || text == QStringLiteral("开始");
}

bool isLastLineText(const QString &text)
{
    return text == QLatin1String("END") || text == QStringLiteral("结束");
}

namespace {

const unsigned kEditing = Insert | Alter | Delete | Operation;
const unsigned kPaging = PageUp | PageDown;

void decide(State &s, unsigned buttons, bool usable)
{
    s.decided |= buttons;
    if (usable)
        s.enabled |= buttons;
    else
        s.enabled &= ~buttons;
}

} // namespace

State rule(const Inputs &in)
{
    State s;
    if (in.mode != 0)
        return s;           // remote and run mode: the look set on leaving teach mode stays
    s.restoreRowColours = !in.markedRowsPending;
    if (in.rowCount <= 2) {
        s.apply = true;
        decide(s, kEditing | Variables, false);
        // An empty job goes by the table's current row, whatever row was
        // asked for: insertion after NOP is what an empty job is for.
        decide(s, Insert, in.currentRow != in.rowCount - 1);
        s.hidePopup = true;
        return s;
    }
    if (in.row < 0)
        return s;
    s.apply = true;
    if (in.markedRowsPending) {
        decide(s, Insert | Alter | Delete, true);
        s.greyMarkedRows = true;
        return s;
    }
    decide(s, Variables, true);
    if (isFirstLineText(in.rowText)) {
        if (!in.multiSelect)
            decide(s, kEditing, false);
        if (in.insertReadsInsert)
            decide(s, Insert, true);
    } else if (isLastLineText(in.rowText)) {
        if (!in.multiSelect)
            decide(s, kEditing, false);
    } else {
        decide(s, kEditing, true);
        if (in.operationPending)
            decide(s, Variables, false);
    }
    decide(s, kPaging, true);
    if (in.currentPage >= in.pageCount - 1)
        decide(s, PageDown, false);
    if (in.currentPage <= 0)
        decide(s, PageUp, false);
    return s;
}

} // namespace EditButtons
