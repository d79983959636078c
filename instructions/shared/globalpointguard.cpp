#include "shared/globalpointguard.h"

#include "app.h"
#include "helpers.h"
#include "permissions.h"
#include "promptwidget.h"

#include <QCoreApplication>
#include <QEvent>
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

// A question closed without a yes (cancel, or the pop-up closed otherwise)
// is dropped: a later yes to another question never runs its write.
class DropOnClose : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            QObject::disconnect(waiting());
        return QObject::eventFilter(watched, event);
    }
};

void watchPrompt(PromptWidget *prompt)
{
    static QPointer<QObject> filter;
    if (filter && filter->parent() == prompt)
        return;
    filter = new DropOnClose(prompt);
    prompt->installEventFilter(filter);
}

} // namespace

bool askBeforeWrite(QWidget *page, std::function<void()> write)
{
    if (!page || !checkTechnicianLevel(App::userLevel, QCoreApplication::translate("GlobalPointGuard", "修改全局点")))
        return false;
    QObject::disconnect(waiting());
    PromptWidget *prompt = PromptWidget::getInstance();
    watchPrompt(prompt);
    QPointer<QWidget> asker(page);
    showPopMask();
    prompt->showPrompt(50, QString());
    App::pendingOperation = 29;
    // Connected once the question is up: replacing an open question closes
    // nothing, and the yes answers only this one.
    waiting() = QObject::connect(prompt, &PromptWidget::sureModifyPos, page, [asker, write] {
        QObject::disconnect(waiting());
        if (asker && asker->isVisible() && write)
            write();
    });
    return true;
}

} // namespace GlobalPointGuard
