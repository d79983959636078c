#pragma once
// The page shown for a screen that is not built yet: its title and a return
// button. It is a deletable main page like the screen it stands for, so page
// changes close it the same way.
#include "teachboxwidgetfoundation.h"

#include <QWidget>

class ScreenPlaceholder : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    ScreenPlaceholder(const QString &pageName, const QString &title, QWidget *parent = nullptr, int pageType = 1);
    ~ScreenPlaceholder() override;

    // The open placeholder of that page name, or a new one placed at the page
    // origin of `host` (the main window when null), raised and shown.
    static ScreenPlaceholder *open(const QString &pageName, const QString &title, QWidget *host = nullptr);

    QString title() const { return m_title; }

signals:
    void returnRequested();

private:
    QString m_title;
};
