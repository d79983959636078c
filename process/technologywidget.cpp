#include "technologywidget.h"

#include "editorvalidators.h"

#include <QPointer>

TechnologyWidget::TechnologyWidget(QWidget *parent) : QWidget(parent) {}

TechnologyWidget *TechnologyWidget::getInstance()
{
    static QPointer<TechnologyWidget> instance;
    if (!instance)
        instance = new TechnologyWidget;
    return instance;
}

bool TechnologyWidget::isSigned3Decimals(const QString &text) const
{
    return ::isSigned3Decimals(text);
}

bool TechnologyWidget::isSigned5Decimals(const QString &text) const
{
    return ::isSigned5Decimals(text);
}

bool TechnologyWidget::isNonNegative3Decimals(const QString &text) const
{
    return ::isNonNegative3Decimals(text);
}
