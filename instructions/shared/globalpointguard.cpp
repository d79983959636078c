#include "shared/globalpointguard.h"

#include "app.h"
#include "askhelper.h"
#include "permissions.h"
#include "promptwidget.h"

#include <QCoreApplication>
#include <QWidget>

namespace GlobalPointGuard {

bool askBeforeWrite(QWidget *page, std::function<void()> write)
{
    if (!page || !checkTechnicianLevel(App::userLevel, QCoreApplication::translate("GlobalPointGuard", "修改全局点")))
        return false;
    AskHelper::Question question;
    question.kind = 50;
    question.asker = page;
    question.pendingOperation = 29;
    return AskHelper::ask(question, &PromptWidget::sureModifyPos, std::move(write));
}

} // namespace GlobalPointGuard
