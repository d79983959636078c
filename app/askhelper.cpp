#include "askhelper.h"

#include "app.h"
#include "helpers.h"

#include <QEvent>
#include <QList>

namespace {

// The one question waiting for its answer.
struct OpenQuestion
{
    bool open = false;
    QPointer<QWidget> asker;
    std::function<void()> yes;
    std::function<void()> no;
    QList<QMetaObject::Connection> connections;
};

OpenQuestion &current()
{
    static OpenQuestion question;
    return question;
}

// The prompt closing ends the open question: the answers emit their signal
// before the prompt closes, so a question still open then got no answer.
class EndOnHide : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            AskHelper::drop();
        return QObject::eventFilter(watched, event);
    }
};

void watchPrompt(PromptWidget *prompt)
{
    static QPointer<QObject> filter;
    if (filter && filter->parent() == prompt)
        return;
    filter = new EndOnHide(prompt);
    prompt->installEventFilter(filter);
}

} // namespace

bool AskHelper::open(const Question &question, std::function<void()> onYes, std::function<void()> onNo)
{
    if (!question.asker)
        return false;
    // An open question is replaced: it ends as a no.
    drop();
    PromptWidget *prompt = PromptWidget::getInstance();
    watchPrompt(prompt);
    if (question.mask)
        showPopMask();
    if (question.subKind >= 0)
        PromptWidget::setPromptSubKind(question.subKind);
    prompt->showPrompt(question.kind, question.text);
    if (question.pendingOperation >= 0)
        App::pendingOperation = question.pendingOperation;
    // Open only once the prompt is up, so showing it ends nothing.
    OpenQuestion &q = current();
    q.open = true;
    q.asker = question.asker;
    q.yes = std::move(onYes);
    q.no = std::move(onNo);
    return true;
}

void AskHelper::listen(const QMetaObject::Connection &connection)
{
    current().connections << connection;
}

void AskHelper::answer(bool yes)
{
    OpenQuestion &q = current();
    if (!q.open)
        return;
    for (const QMetaObject::Connection &c : q.connections)
        QObject::disconnect(c);
    const QPointer<QWidget> asker = q.asker;
    const std::function<void()> onYes = std::move(q.yes);
    const std::function<void()> onNo = std::move(q.no);
    q = OpenQuestion();
    // Nobody is told when the asker is gone.
    if (!asker)
        return;
    if (yes && asker->isVisible()) {
        if (onYes)
            onYes();
    } else if (onNo) {
        onNo();
    }
}

void AskHelper::drop()
{
    answer(false);
}

bool AskHelper::isOpen()
{
    return current().open;
}

QWidget *AskHelper::asker()
{
    return current().asker.data();
}
