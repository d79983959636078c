#pragma once
// Stacked editors: the pages of several declarations may share one frame, a
// QStackedWidget named after the stack, made (hidden) under the pages' host
// on first use and kept for the run. A page of a stack opens inside its
// frame: the frame takes the page place, shows that page and comes up. Each
// page keeps its own life (made on opening, deleted on OK or cancel); the
// frame hides as soon as it shows no page.
#include <QString>
#include <QStringList>

class QStackedWidget;
class QWidget;

namespace EditorStacks {

// Puts the declarations' pages (by page name) into the stack `name`.
void assign(const QString &name, const QStringList &pageNames);
// The stack a page belongs to; empty when none.
QString stackOf(const QString &pageName);
// The stack's frame under `host` (made hidden on first use).
QStackedWidget *frame(const QString &name, QWidget *host);
// Shows `page` in `frame`: adds it when it is not there yet, makes it the
// current page and shows the frame, sized to the page.
void show(QStackedWidget *frame, QWidget *page);

} // namespace EditorStacks
