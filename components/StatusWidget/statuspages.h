#pragma once
// Start-up entry of the status-page layer: hands the state menu the
// accessors of its pages. Called once by the program at start-up.
#include "foundation/teachboxwidgetfoundation.h"

#include <QPointer>
#include <QString>

void registerStatusPages();

// The look shared by the bottom-bar buttons of the status pages.
QString statusButtonStyle();
QString statusButtonForbiddenStyle();
// Applies theme colours 1 (content) and 2 (bottom bar).
class QWidget;
void applyStatusTheme(QWidget *content, QWidget *bottomBar);
// Parents, places and shows a status page the way every status page opens.
void placeStatusPage(QWidget *page);

// The one page of class Page registered under `name`, created on first use,
// then placed as every status page opens.
template <class Page>
QPointer<Page> statusPageInstance(const QString &name)
{
    QPointer<Page> page = qobject_cast<Page *>(TeachBoxWidgetFoundation::findMainPage(name).data());
    if (!page)
        page = new Page(nullptr);
    placeStatusPage(page);
    return page;
}
