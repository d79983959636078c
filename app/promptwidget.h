#pragma once
// Minimal shared prompt: the kind last shown and the show call. The full
// prompt with its kinds and answers replaces this.
#include <QString>
#include <QWidget>

class PromptWidget : public QWidget
{
    Q_OBJECT
public:
    static PromptWidget *getInstance();
    // The kind of the prompt last shown (10: the delete confirmation).
    static int promptKind();
    void showPrompt(int kind, const QString &text);

private:
    explicit PromptWidget(QWidget *parent = nullptr);
    static int s_kind;
};
