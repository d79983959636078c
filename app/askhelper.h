#pragma once
// One question to the operator on the shared prompt, answered only to the
// screen that asked. A screen names the prompt kind (and kind 20's
// sub-kind), the text, itself as the asker, the prompt signal of the yes
// answer as a member pointer (checked by the compiler), optionally the
// signal of the no answer, and what to do on either:
//
//   AskHelper::Question q;
//   q.kind = 50;
//   q.asker = page;
//   AskHelper::ask(q, &PromptWidget::sureModifyPos, [=] { write(); });
//
// One question is open at a time. A later question replaces an open one,
// which then ends as a no. A question ends as a no too when the prompt
// closes without the yes (cancel, or closed otherwise), when the no signal
// comes, or when the asker is hidden by the time the yes comes; the yes
// callback runs only for the yes to this very question. Each question ends
// exactly once; when its asker is gone by then, neither callback runs.
#include "promptwidget.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class AskHelper
{
public:
    struct Question
    {
        int kind = 0;
        QString text;
        int subKind = -1;          // kind 20: which page confirms (PromptWidget::setPromptSubKind); -1 untouched
        QWidget *asker = nullptr;  // the answer reaches it only while it exists and is shown
        bool mask = true;          // the pop mask goes over the screen while the question is open
        int pendingOperation = -1; // App::pendingOperation while it is open; -1 untouched
    };

    // Puts the question; false (and nothing asked, no callback) without an
    // asker.
    template <class... YesArgs>
    static bool ask(const Question &question, void (PromptWidget::*yes)(YesArgs...), std::function<void()> onYes,
                    std::function<void()> onNo = {})
    {
        if (!open(question, std::move(onYes), std::move(onNo)))
            return false;
        listen(QObject::connect(PromptWidget::getInstance(), yes, question.asker, [](YesArgs...) { answer(true); }));
        return true;
    }
    template <class... YesArgs, class... NoArgs>
    static bool ask(const Question &question, void (PromptWidget::*yes)(YesArgs...),
                    void (PromptWidget::*no)(NoArgs...), std::function<void()> onYes, std::function<void()> onNo)
    {
        if (!open(question, std::move(onYes), std::move(onNo)))
            return false;
        PromptWidget *prompt = PromptWidget::getInstance();
        listen(QObject::connect(prompt, yes, question.asker, [](YesArgs...) { answer(true); }));
        listen(QObject::connect(prompt, no, question.asker, [](NoArgs...) { answer(false); }));
        return true;
    }

    // True while a question waits for its answer; the asker of it.
    static bool isOpen();
    static QWidget *asker();
    // Ends the open question as a no (nothing when none is open).
    static void drop();

private:
    static bool open(const Question &question, std::function<void()> onYes, std::function<void()> onNo);
    static void listen(const QMetaObject::Connection &connection);
    static void answer(bool yes);
};
