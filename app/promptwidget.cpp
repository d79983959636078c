#include "promptwidget.h"

#include "teachboxwidgetfoundation.h"

int PromptWidget::s_kind = 0;

PromptWidget::PromptWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PromptWidget"));
    hide();
}

PromptWidget *PromptWidget::getInstance()
{
    static PromptWidget *instance = nullptr;
    if (!instance)
        instance = new PromptWidget(TeachBoxWidgetFoundation::mainWindow().data());
    return instance;
}

int PromptWidget::promptKind()
{
    return s_kind;
}

void PromptWidget::showPrompt(int kind, const QString &)
{
    s_kind = kind;
    show();
    raise();
}
