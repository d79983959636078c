#include "editordeclaration.h"

EditorSpec EditorSpec::frame(const QString &pageName, std::vector<int> types, const FrameRoles &roles)
{
    EditorSpec s;
    s.pageName = pageName;
    s.typeCodes = std::move(types);
    s.background = roles.background;
    s.centre = roles.centre;
    s.buttonBar = roles.buttonBar;
    s.title = roles.title;
    s.okButton = roles.ok;
    s.cancelButton = roles.cancel;
    s.headers = roles.headers;
    s.createdLine = QStringLiteral("创建") + pageName + QStringLiteral("界面 ");
    s.deletedLine = QStringLiteral("删除") + pageName + QStringLiteral("界面 ");
    return s;
}
