#include "shared/globalpointguard.h"

#include "app.h"
#include "helpers.h"
#include "permissions.h"
#include "promptwidget.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace GlobalPointGuard {

namespace {

// The one question waiting for its answer.
QMetaObject::Connection &waiting()
{
    static QMetaObject::Connection connection;
    return connection;
}

} // namespace

bool askBeforeWrite(QWidget *page, std::function<void()> write)
{
    if (!page || !checkTechnicianLevel(App::userLevel, QCoreApplication::translate("GlobalPointGuard", "修改全局点")))
        return false;
    QObject::disconnect(waiting());
    PromptWidget *prompt = PromptWidget::getInstance();
    QPointer<QWidget> asker(page);
    waiting() = QObject::connect(prompt, &PromptWidget::sureModifyPos, page, [asker, write] {
        QObject::disconnect(waiting());
        if (asker && asker->isVisible() && write)
            write();
    });
    showPopMask();
    prompt->showPrompt(50, QString());
    App::pendingOperation = 29;
    return true;
}

} // namespace GlobalPointGuard
