#include "palletframe.h"

namespace EditorFrame {

EditorSpec page(const QString &pageName, std::vector<int> types, std::function<void(QWidget *)> setupForm,
                const QString &background, const QString &centre, const QString &buttonBar, const QString &title,
                const QString &ok, const QString &cancel, const QStringList &headers)
{
    EditorSpec s;
    s.pageName = pageName;
    s.typeCodes = std::move(types);
    s.setupForm = std::move(setupForm);
    s.background = background;
    s.centre = centre;
    s.buttonBar = buttonBar;
    s.title = title;
    s.okButton = ok;
    s.cancelButton = cancel;
    s.headers = headers;
    s.backgroundTask = false;
    s.createdLine = QStringLiteral("创建") + pageName + QStringLiteral("界面 ");
    s.deletedLine = QStringLiteral("删除") + pageName + QStringLiteral("界面 ");
    return s;
}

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

} // namespace EditorFrame
