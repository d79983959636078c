#include "operator.h"

#include "controllersimulator.h"
#include "pendantprogram.h"
#include "startup.h"
#include "stocksimulator.h"
#include "testsupport.h"

#include "buttonwidget.h"
#include "snackbarmessage.h"
#include "teachboxwidgetfoundation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace TestSupport {

namespace {

QString g_failure;
QMutex g_faultMutex;
QStringList g_faults;
QtMessageHandler g_previousHandler = nullptr;

// Critical lines of "velmo.links" are faults between the program's own
// parts; everything is passed on to the default output.
void recordFaults(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg && context.category && QLatin1String(context.category) == QLatin1String("velmo.links")) {
        QMutexLocker lock(&g_faultMutex);
        g_faults << message;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

QWidget *theMainWindow()
{
    return TeachBoxWidgetFoundation::mainWindow().data();
}

QString nameOf(const QWidget *w)
{
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    return w->objectName().isEmpty() ? cls : QStringLiteral("%1 \"%2\"").arg(cls, w->objectName());
}

QString shownText(const QWidget *w)
{
    if (!w)
        return QString();
    if (const auto *b = qobject_cast<const ButtonWidget *>(w))
        return b->text;
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (const auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (const auto *t = qobject_cast<const QTextEdit *>(w))
        return t->toPlainText();
    if (const auto *t = qobject_cast<const QPlainTextEdit *>(w))
        return t->toPlainText();
    return QString();
}

// A widget, its text and the widgets it lies in, for a failure message.
QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    QString out = nameOf(w);
    const QString text = shownText(w).simplified();
    if (!text.isEmpty())
        out += QStringLiteral(" reading \"%1\"").arg(text.left(60));
    QStringList in;
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        in << nameOf(p);
    if (!in.isEmpty())
        out += QStringLiteral(" (in ") + in.join(QStringLiteral(" < ")) + QLatin1Char(')');
    return out;
}

QList<QWidget *> shownTopLevels()
{
    QList<QWidget *> out;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            out << top;
    return out;
}

// Widgets of a window (a dialog is a child object of its page but a window
// of its own: its widgets count once, under the dialog).
QList<QWidget *> inWindow(QWidget *top, const QString &name)
{
    QList<QWidget *> out;
    if (top->objectName() == name || name.isNull())
        out << top;
    for (QWidget *w : top->findChildren<QWidget *>(name))
        if (w->window() == top)
            out << w;
    return out;
}

QList<QWidget *> shownNamed(const QString &name)
{
    QList<QWidget *> out;
    for (QWidget *top : shownTopLevels())
        for (QWidget *w : inWindow(top, name))
            if (w->isVisible())
                out << w;
    return out;
}

QList<QWidget *> everyNamed(const QString &name)
{
    QList<QWidget *> out;
    for (QWidget *top : QApplication::topLevelWidgets())
        out += inWindow(top, name);
    return out;
}

// Windows that belong over the main window: pop-up lists, tool tips and
// dialogs (a question asked before a start). A page is never one.
bool isPopupWindow(const QWidget *w)
{
    const Qt::WindowType type = w->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::Dialog || type == Qt::Sheet;
}

// The top-level window at a desktop point as the platform finds it when no
// screen covers the point: the offscreen platform has one 800 x 600 screen,
// smaller than the pendant's, so QApplication::widgetAt answers nothing right
// of it. Qt's own search is used then: the visible top-level windows, the one
// shown last first.
QWidget *topLevelBeyondScreens(const QPoint &global)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWindow *window = *it;
        if (!window->isVisible() || window->type() == Qt::ToolTip || !window->geometry().contains(global))
            continue;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window)
                return top;
    }
    return nullptr;
}

// The widget a press at a desktop point reaches: the top-most widget there,
// found with QApplication::widgetAt (an open pop-up list takes every press;
// one beside it closes it).
QWidget *widgetAt(const QPoint &global)
{
    if (QWidget *popup = QApplication::activePopupWidget()) {
        QWidget *child = popup->childAt(popup->mapFromGlobal(global));
        return child ? child : popup;
    }
    if (QGuiApplication::screenAt(global))
        return QApplication::widgetAt(global);
    QWidget *top = topLevelBeyondScreens(global);
    if (!top)
        return nullptr;
    QWidget *child = top->childAt(top->mapFromGlobal(global));
    return child ? child : top;
}

// The window that a press at a desktop point goes to.
QWidget *windowAt(const QPoint &global)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    QWidget *hit = widgetAt(global);
    return hit ? hit->window() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- failures

QString Operator::failure()
{
    return g_failure;
}

QStringList Operator::faults()
{
    QMutexLocker lock(&g_faultMutex);
    return g_faults;
}

bool Operator::fail(const QString &why) const
{
    g_failure = why;
    return false;
}

bool Operator::faulty() const
{
    const QStringList now = faults();
    if (now.isEmpty())
        return false;
    return fail(QStringLiteral("the program reported a wiring fault: ") + now.join(QStringLiteral("; ")));
}

// ---------------------------------------------------------------- reading

QRect Operator::screen() const
{
    QWidget *main = theMainWindow();
    return main ? QRect(main->mapToGlobal(QPoint(0, 0)), main->size()) : QRect();
}

QString Operator::textOf(const QString &objectName) const
{
    QWidget *w = reachable(objectName);
    if (!w) {
        const QList<QWidget *> shown = shownNamed(objectName);
        w = shown.isEmpty() ? nullptr : shown.first();
    }
    return w ? shownText(w) : QString();
}

bool Operator::isShown(const QString &objectName) const
{
    return !shownNamed(objectName).isEmpty();
}

bool Operator::isUsable(const QString &objectName) const
{
    for (QWidget *w : shownNamed(objectName)) {
        const auto *b = qobject_cast<const ButtonWidget *>(w);
        if (w->isEnabled() && !(b && b->forbidden))
            return true;
    }
    return false;
}

bool Operator::sees(const QString &text) const
{
    if (toasts().contains(text))
        return true;
    for (QWidget *top : shownTopLevels()) {
        if (shownText(top) == text)
            return true;
        for (QWidget *w : top->findChildren<QWidget *>())
            if (w->isVisible() && shownText(w) == text)
                return true;
    }
    return false;
}

QStringList Operator::toasts() const
{
    QStringList out;
    for (const SnackbarMessage *t : SnackbarMessage::messageList)
        if (t && t->isVisible())
            out << QString(t->text).remove(QLatin1Char('\n'));
    return out;
}

namespace {
QAbstractItemView *shownView(const QString &name)
{
    for (QWidget *w : shownNamed(name))
        if (auto *v = qobject_cast<QAbstractItemView *>(w))
            return v;
    return nullptr;
}

// The cell in `column` of the first row with a cell that reads `text`.
QModelIndex cellOfRow(QAbstractItemView *view, const QString &text, int column)
{
    const QAbstractItemModel *m = view->model();
    for (int r = 0; r < m->rowCount(view->rootIndex()); ++r)
        for (int c = 0; c < m->columnCount(view->rootIndex()); ++c)
            if (m->index(r, c, view->rootIndex()).data(Qt::DisplayRole).toString() == text)
                return m->index(r, column, view->rootIndex());
    return QModelIndex();
}

bool rowOnScreen(QAbstractItemView *view, const QModelIndex &index)
{
    const QRect rect = view->visualRect(index);
    if (!rect.isValid() || rect.isEmpty())
        return false;
    if (auto *table = qobject_cast<QTableView *>(view))
        if (table->isRowHidden(index.row()) || table->isColumnHidden(index.column()))
            return false;
    return view->viewport()->rect().contains(rect.center());
}
} // namespace

QStringList Operator::column(const QString &viewName, int column) const
{
    QStringList out;
    QAbstractItemView *view = shownView(viewName);
    if (!view || !view->model())
        return out;
    const QAbstractItemModel *m = view->model();
    for (int r = 0; r < m->rowCount(view->rootIndex()); ++r) {
        const QModelIndex index = m->index(r, column, view->rootIndex());
        if (rowOnScreen(view, index))
            out << index.data(Qt::DisplayRole).toString();
    }
    return out;
}

QList<int> Operator::selectedRows(const QString &viewName) const
{
    QList<int> out;
    QAbstractItemView *view = shownView(viewName);
    if (!view || !view->selectionModel())
        return out;
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
        if (!out.contains(index.row()))
            out << index.row();
    std::sort(out.begin(), out.end());
    return out;
}

// ---------------------------------------------------------------- acting

bool Operator::reach(QWidget *w, QPoint *global)
{
    *global = w->mapToGlobal(w->rect().center());
    return reachAt(w, *global);
}

bool Operator::reachAt(QWidget *w, const QPoint &centre)
{
    if (faulty())
        return false;
    if (!w->isVisible())
        return fail(describe(w) + QStringLiteral(" is hidden"));
    const auto *button = qobject_cast<const ButtonWidget *>(w);
    if (!w->isEnabled() || (button && button->forbidden))
        return fail(describe(w) + QStringLiteral(" is disabled"));
    QWidget *main = theMainWindow();
    QWidget *window = w->window();
    if (window != main && !isPopupWindow(window))
        return fail(describe(w) + QStringLiteral(" lies in a window of its own (") + nameOf(window)
                    + QStringLiteral(", not a dialog), not in the main window"));
    const QRect area = screen();
    if (!area.contains(centre))
        return fail(describe(w) + QStringLiteral(" has its centre (%1, %2) off the %3 x %4 screen")
                                      .arg(centre.x() - area.x()).arg(centre.y() - area.y())
                                      .arg(area.width()).arg(area.height()));
    QWidget *hit = widgetAt(centre);
    if (hit != w && !(hit && w->isAncestorOf(hit)))
        return fail(describe(w) + QStringLiteral(" is covered at its centre by ") + describe(hit));
    return true;
}

QWidget *Operator::reachable(const QString &objectName, bool *several) const
{
    QList<QWidget *> hits;
    for (QWidget *w : shownNamed(objectName)) {
        QPoint p;
        const QString before = g_failure;
        if (const_cast<Operator *>(this)->reach(w, &p))
            hits << w;
        g_failure = before;
    }
    if (several)
        *several = hits.size() > 1;
    return hits.size() == 1 ? hits.first() : nullptr;
}

bool Operator::clickInWindow(QWidget *window, const QPoint &global)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return fail(QStringLiteral("no window to tap at (%1, %2)").arg(global.x()).arg(global.y()));
    const QPoint local = window->mapFromGlobal(global);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, local);
    pause();
    return true;
}

bool Operator::click(QWidget *, const QPoint &global)
{
    return clickInWindow(windowAt(global), global);
}

bool Operator::tapWidget(QWidget *w)
{
    QPoint global;
    return reach(w, &global) && click(w, global);
}

bool Operator::tap(const QString &objectName)
{
    if (faulty())
        return false;
    const QList<QWidget *> shown = shownNamed(objectName);
    if (shown.isEmpty()) {
        const QList<QWidget *> all = everyNamed(objectName);
        return fail(all.isEmpty() ? QStringLiteral("nothing named \"%1\" exists").arg(objectName)
                                  : describe(all.first()) + QStringLiteral(" is hidden"));
    }
    bool several = false;
    QWidget *w = reachable(objectName, &several);
    if (several)
        return fail(QStringLiteral("more than one \"%1\" can be tapped").arg(objectName));
    if (!w) {
        QPoint p;
        reach(shown.first(), &p); // sets the reason
        return false;
    }
    return tapWidget(w);
}

bool Operator::tapText(const QString &text)
{
    if (faulty())
        return false;
    QList<QWidget *> shown;
    for (QWidget *top : shownTopLevels())
        for (QWidget *w : top->findChildren<QWidget *>())
            if (w->isVisible() && shownText(w) == text
                && (qobject_cast<QAbstractButton *>(w) || qobject_cast<ButtonWidget *>(w) || qobject_cast<QLabel *>(w)))
                shown << w;
    if (shown.isEmpty())
        return fail(QStringLiteral("nothing shown reads \"%1\"").arg(text));
    QString reason;
    for (QWidget *w : shown) {
        QPoint p;
        if (reach(w, &p))
            return click(w, p);
        reason = g_failure;
    }
    return fail(reason);
}

bool Operator::tapRow(const QString &viewName, const QString &cellText)
{
    if (faulty())
        return false;
    QAbstractItemView *view = shownView(viewName);
    if (!view || !view->model())
        return fail(QStringLiteral("no item view \"%1\" is shown").arg(viewName));
    const QAbstractItemModel *m = view->model();
    for (int r = 0; r < m->rowCount(view->rootIndex()); ++r) {
        for (int c = 0; c < m->columnCount(view->rootIndex()); ++c) {
            const QModelIndex index = m->index(r, c, view->rootIndex());
            if (index.data(Qt::DisplayRole).toString() != cellText)
                continue;
            if (!rowOnScreen(view, index))
                return fail(QStringLiteral("the row of \"%1\" in %2 is not on screen").arg(cellText, viewName));
            const QPoint global = view->viewport()->mapToGlobal(view->visualRect(index).center());
            if (!reachAt(view->viewport(), global))
                return fail(QStringLiteral("the row of \"%1\" in %2: ").arg(cellText, viewName) + failure());
            return click(view->viewport(), global);
        }
    }
    return fail(QStringLiteral("no row of %1 reads \"%2\"").arg(viewName, cellText));
}

QWidget *Operator::openKeyboard() const
{
    for (QWidget *main : shownTopLevels()) {
        for (QWidget *w : main->findChildren<QWidget *>()) {
            const QLatin1String cls(w->metaObject()->className());
            if ((cls == QLatin1String("VirtualKeyboard") || cls == QLatin1String("DigitalKeyboard")) && w->isVisible())
                return w;
        }
    }
    return nullptr;
}

namespace {
QWidget *keyNamed(QWidget *keyboard, const QString &name)
{
    for (QWidget *w : keyboard->findChildren<QWidget *>(name))
        if (w->isVisible())
            return w;
    return nullptr;
}

QWidget *keyReading(QWidget *keyboard, const QString &text)
{
    for (QWidget *w : keyboard->findChildren<QWidget *>())
        if (w->isVisible() && (qobject_cast<QAbstractButton *>(w) || qobject_cast<ButtonWidget *>(w))
            && shownText(w) == text)
            return w;
    return nullptr;
}

bool isLetterKeyboard(const QWidget *keyboard)
{
    return QLatin1String(keyboard->metaObject()->className()) == QLatin1String("VirtualKeyboard");
}
} // namespace

bool Operator::pressKey(QWidget *keyboard, const QString &key)
{
    const QChar c = key.at(0);
    if (isLetterKeyboard(keyboard)) {
        // The layout switch reads "En" while the keys type pinyin: a person
        // switches to English first.
        if (c.isLetterOrNumber() && c.unicode() < 128) {
            if (QWidget *type = keyNamed(keyboard, QStringLiteral("btnType")); type && shownText(type) == QLatin1String("En"))
                if (!tapWidget(type))
                    return false;
        }
        if (c == QLatin1Char(' ')) {
            QWidget *space = keyNamed(keyboard, QStringLiteral("btnSpace"));
            return space ? tapWidget(space) : fail(QStringLiteral("the keyboard has no space key"));
        }
    }
    if (QWidget *k = keyReading(keyboard, key))
        return tapWidget(k);
    if (!isLetterKeyboard(keyboard))
        return fail(QStringLiteral("the number keyboard has no key \"%1\"").arg(key));
    if (c.isLetter()) {
        if (QWidget *upper = keyNamed(keyboard, QStringLiteral("btnUpper")); upper && tapWidget(upper))
            if (QWidget *k = keyReading(keyboard, key))
                return tapWidget(k);
    }
    QWidget *symbols = keyNamed(keyboard, QStringLiteral("btnSymbol"));
    if (symbols && tapWidget(symbols)) {
        QWidget *k = keyReading(keyboard, key);
        const bool pressed = k && tapWidget(k);
        if (QWidget *back = keyNamed(keyboard, QStringLiteral("btnSymbol")))
            tapWidget(back);
        if (pressed)
            return true;
    }
    return fail(QStringLiteral("the letter keyboard has no key \"%1\"").arg(key));
}

bool Operator::type(const QString &fieldName, const QString &text)
{
    if (!tap(fieldName))
        return false;
    QLineEdit *field = nullptr;
    for (QWidget *w : shownNamed(fieldName))
        if ((field = qobject_cast<QLineEdit *>(w)))
            break;
    return typeOnKeyboard(field, QStringLiteral("\"%1\"").arg(fieldName), text);
}

bool Operator::typeInCell(const QString &viewName, const QString &rowText, int column, const QString &text)
{
    if (faulty())
        return false;
    QAbstractItemView *view = shownView(viewName);
    if (!view || !view->model())
        return fail(QStringLiteral("no item view \"%1\" is shown").arg(viewName));
    const QModelIndex cell = cellOfRow(view, rowText, column);
    if (!cell.isValid())
        return fail(QStringLiteral("no row of %1 reads \"%2\"").arg(viewName, rowText));
    if (!rowOnScreen(view, cell))
        return fail(QStringLiteral("the row of \"%1\" in %2 is not on screen").arg(rowText, viewName));
    QWidget *editor = view->indexWidget(cell);
    if (!editor)
        return fail(QStringLiteral("the row of \"%1\" in %2 has no field in column %3").arg(rowText, viewName).arg(column));
    if (!tapWidget(editor))
        return false;
    return typeOnKeyboard(qobject_cast<QLineEdit *>(editor),
                          QStringLiteral("column %1 of the row \"%2\" in %3").arg(column).arg(rowText, viewName), text);
}

bool Operator::typeOnKeyboard(QLineEdit *field, const QString &what, const QString &text)
{
    QWidget *keyboard = nullptr;
    if (!waitFor([&] { return (keyboard = openKeyboard()) != nullptr; },
                 QStringLiteral("a keyboard to open for %1").arg(what), 5000))
        return false;
    const bool letters = isLetterKeyboard(keyboard);
    if (field) {
        QWidget *del = keyNamed(keyboard, letters ? QStringLiteral("btnDelete") : QStringLiteral("buttonWidgetDelete"));
        for (int guard = field->text().size() + 1; !field->text().isEmpty() && guard > 0; --guard)
            if (!del || !tapWidget(del))
                return fail(QStringLiteral("cannot delete the text of %1: ").arg(what) + failure());
        if (!field->text().isEmpty())
            return fail(QStringLiteral("%1 keeps \"%2\" after deleting").arg(what, field->text()));
    }
    for (const QChar c : text)
        if (!pressKey(keyboard, QString(c)))
            return false;
    QWidget *enter = keyNamed(keyboard, letters ? QStringLiteral("btnEnter") : QStringLiteral("buttonWidgetConfirm"));
    if (!enter)
        return fail(QStringLiteral("the keyboard has no confirm key"));
    if (!tapWidget(enter))
        return false;
    return waitFor([keyboard] { return !keyboard->isVisible(); }, QStringLiteral("the keyboard to close"), 5000);
}

bool Operator::choose(const QString &comboName, const QString &entry)
{
    QComboBox *box = nullptr;
    for (QWidget *w : shownNamed(comboName))
        if ((box = qobject_cast<QComboBox *>(w)))
            break;
    if (!box)
        return fail(QStringLiteral("no combo box \"%1\" is shown").arg(comboName));
    const int row = box->findText(entry);
    if (row < 0) {
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        return fail(QStringLiteral("\"%1\" offers no \"%2\" (it offers: %3)").arg(comboName, entry, entries.join(", ")));
    }
    if (box->currentIndex() == row)
        return true;
    if (!tap(comboName))
        return false;
    QAbstractItemView *view = box->view();
    if (!waitFor([view] { return view->isVisible(); }, QStringLiteral("the list of \"%1\"").arg(comboName), 5000))
        return false;
    // A list opened by a press ignores a release within the double-click
    // time: a person looks before tapping.
    pause(QApplication::doubleClickInterval() + 50);
    const QModelIndex index = box->model()->index(row, box->modelColumn(), box->rootModelIndex());
    view->scrollTo(index);
    const QPoint global = view->viewport()->mapToGlobal(view->visualRect(index).center());
    if (!clickInWindow(view->window(), global))
        return false;
    return waitFor([box, row] { return box->currentIndex() == row && !box->view()->isVisible(); },
                   QStringLiteral("\"%1\" to show \"%2\"").arg(comboName, entry), 5000);
}

bool Operator::tapBesidePopup()
{
    if (faulty())
        return false;
    QWidget *mask = nullptr;
    for (QWidget *w : shownNamed(QStringLiteral("maskWidget")))
        mask = w;
    if (!mask)
        return fail(QStringLiteral("no pop-up is open (no mask is shown)"));
    // The first point of a coarse grid where the mask itself is on top.
    for (int y = 20; y < mask->height(); y += 40) {
        for (int x = 20; x < mask->width(); x += 40) {
            const QPoint global = mask->mapToGlobal(QPoint(x, y));
            if (screen().contains(global) && widgetAt(global) == mask)
                return click(mask, global);
        }
    }
    return fail(QStringLiteral("the mask is covered everywhere"));
}

// ---------------------------------------------------------------- waiting

void Operator::pause(int ms)
{
    QTest::qWait(ms);
}

bool Operator::waitFor(const std::function<bool()> &condition, const QString &what, int timeoutMs)
{
    bool faultSeen = false;
    const bool held = TestSupport::waitUntil([&] {
        if (!faults().isEmpty()) {
            faultSeen = true;
            return true;
        }
        return condition();
    }, timeoutMs);
    if (faultSeen)
        return !faulty();
    return held ? true
                : fail(QStringLiteral("waited %1 ms in vain for %2; on screen: %3").arg(timeoutMs).arg(what, onScreen()));
}

QString Operator::onScreen() const
{
    QStringList parts;
    QWidget *main = theMainWindow();
    if (!main)
        return QStringLiteral("no main window");
    QStringList pages;
    for (QWidget *w : main->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("m_p"))
            && w->objectName() != QLatin1String("m_leftMenu") && w->objectName() != QLatin1String("controlBoard"))
            pages << w->objectName();
    for (QWidget *top : shownTopLevels())
        if (top != main)
            pages << QStringLiteral("window ") + nameOf(top);
    parts << QStringLiteral("title \"%1\"").arg(textOf(QStringLiteral("m_pWidgetTittlelabel")));
    parts << QStringLiteral("pages [%1]").arg(pages.join(QStringLiteral(", ")));
    if (!toasts().isEmpty())
        parts << QStringLiteral("toasts [%1]").arg(toasts().join(QStringLiteral(" | ")));
    return parts.join(QStringLiteral("; "));
}

bool Operator::waitShown(const QString &objectName, int timeoutMs)
{
    return waitFor([&] { return isShown(objectName); }, QStringLiteral("\"%1\" to show").arg(objectName), timeoutMs);
}

bool Operator::waitHidden(const QString &objectName, int timeoutMs)
{
    return waitFor([&] { return !isShown(objectName); }, QStringLiteral("\"%1\" to go").arg(objectName), timeoutMs);
}

bool Operator::waitText(const QString &objectName, const QString &text, int timeoutMs)
{
    const bool ok = waitFor([&] { return textOf(objectName) == text; },
                            QStringLiteral("\"%1\" to read \"%2\"").arg(objectName, text), timeoutMs);
    if (!ok && failure().startsWith(QLatin1String("waited")))
        fail(failure() + QStringLiteral(" (it reads \"%1\")").arg(textOf(objectName)));
    return ok;
}

bool Operator::waitSees(const QString &text, int timeoutMs)
{
    return waitFor([&] { return sees(text); }, QStringLiteral("\"%1\" on screen").arg(text), timeoutMs);
}

bool Operator::waitToast(const QString &text, int timeoutMs)
{
    const bool ok = waitFor([&] { return toasts().contains(text); }, QStringLiteral("the toast \"%1\"").arg(text), timeoutMs);
    if (!ok && failure().startsWith(QLatin1String("waited")))
        fail(failure() + QStringLiteral(" (toasts: %1)").arg(toasts().join(QStringLiteral(" | "))));
    return ok;
}

// ---------------------------------------------------------------- journeys

namespace Journeys {

bool logIn(Operator &op, const QString &level)
{
    if (!op.tap(QStringLiteral("btnUser")) || !op.waitShown(QStringLiteral("operatorselect"))
        || !op.choose(QStringLiteral("operatorselect"), level)
        || !op.type(QStringLiteral("m_pPassWordEdit"), QStringLiteral("123456"))
        || !op.tap(QStringLiteral("m_pBtOperatorLogin")))
        return false;
    const QString page = level == QLatin1String("管理员") ? QStringLiteral("ManagerSelect")
                                                          : QStringLiteral("technicianselect");
    return op.waitText(page, level);
}

QStringList editorLines(const Operator &op)
{
    return op.column(QStringLiteral("m_pJobCmdTableWidget"), 2);
}

bool makeJob(Operator &op, const QString &name)
{
    if (!op.tap(QStringLiteral("btnProject")) || !op.waitShown(QStringLiteral("NewProject_Button"))
        || !op.tap(QStringLiteral("NewProject_Button")) || !op.waitShown(QStringLiteral("ProgrameName_edit"))
        || !op.type(QStringLiteral("ProgrameName_edit"), name) || !op.tap(QStringLiteral("DetermineNewProject_Button")))
        return false;
    return op.waitFor([&] { return editorLines(op) == QStringList{QStringLiteral("开始"), QStringLiteral("结束")}; },
                      QStringLiteral("the new job %1 open in the program editor").arg(name));
}

} // namespace Journeys

// ---------------------------------------------------------------- the bench

void prepareOperatorSuite()
{
    prepareApplication();
}

OperatorBench::OperatorBench() = default;

OperatorBench::~OperatorBench()
{
    delete sim;
}

bool OperatorBench::start()
{
    // After the test library's own handler, which it installs when the
    // tests start.
    if (!g_previousHandler)
        g_previousHandler = qInstallMessageHandler(recordFaults);
    TestSupport::resetScratchRoot();
    sim = new ControllerSimulator;
    if (!sim->listen(0, 0))
        return op.waitFor([] { return false; }, QStringLiteral("the simulator to listen"), 0);
    applyStockOptions(*sim, StockSimulatorOptions());
    qputenv("VELMO_CONTROLLER_IP", TestSupport::simAddress().toLatin1());
    qputenv("VELMO_LINK_PORT", QByteArray::number(sim->linkPort()));
    qputenv("VELMO_FILE_PORT", QByteArray::number(sim->filePort()));
    QApplication::setApplicationName(QStringLiteral("Velmo"));
    mainWindow = startPendant(*qApp);
    if (!mainWindow || !QTest::qWaitForWindowExposed(mainWindow))
        return false;
    const QStringList modes = {QStringLiteral("示教模式"), QStringLiteral("运行模式"), QStringLiteral("远程模式")};
    return op.waitFor([&] {
        return sim->count(0x2F05) >= 1 && modes.contains(op.textOf(QStringLiteral("m_pLabelTeachModeText")));
    }, QStringLiteral("the start-up exchange and the operating mode in the status bar"), 60000);
}

} // namespace TestSupport
