#include "palletrows.h"

namespace PalletRows {

RowBinding numberChoice(const QString &widget, const std::string &field, int to, int from)
{
    RowBinding r = RowBinding::choice(widget, field).offset(from);
    r.list = EditorList::numbers(from, to);
    return r;
}

Refusal redComment()
{
    return Refusal::redLabel(QStringLiteral("color: rgb(255, 0, 0);"), QStringLiteral("color: rgb(0, 0, 0);"));
}

} // namespace PalletRows
