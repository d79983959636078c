#pragma once
// Helpers shared by the test suites.
#include "teachboxwidgetfoundation.h"

#include <QRect>
#include <QWidget>
#include <QMutex>
#include <QTranslator>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

namespace TestSupport {

// Empties and recreates the scratch device root of this test ($VELMO_ROOT,
// set by CTest) and returns it. Refuses to touch anything when the root is
// "/" or unset, so a suite started by hand cannot wipe a real system.
QString resetScratchRoot();

// Keeps handling events until `condition` holds or `timeoutMs` passed; true
// when the condition held.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 15000);

// The loopback address this suite's simulators listen on and its links aim
// at: each suite has its own under CTest (VELMO_SIM_ADDRESS), 127.0.0.1
// when started by hand.
QString simAddress();

// A free TCP port on that address at the time of the call.
quint16 freePort();

// The rows of the pendant's log table, oldest first, each as
// "<type> <text>" (read through a connection of its own).
QStringList logRows();
// The texts of the log rows of one type, oldest first.
QStringList logRows(int logType);

// A plain widget registered as the main window ("mainWindow", 1181 x 600),
// the parent that toasts, pop-ups and keyboards look for.
class StandInMainWindow : public QWidget, public TeachBoxWidgetFoundation
{
public:
    StandInMainWindow();
};

// Deletes every toast on screen.
void clearToasts();

// Collects the debug output while alive (and still forwards nothing), so tests
// can assert exact debug lines.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    QStringList lines() const;
    int count(const QString &line) const;
    void clear();

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &);
    QtMessageHandler m_previous = nullptr;
};

// Answers every translation with a marked text, a stand-in for the English
// interface: nothing a page does may depend on its texts. Numbers (a field's
// first value) read the same in every language.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        bool number = false;
        text.toDouble(&number);
        return number || text.isEmpty() ? text : QStringLiteral("EN ") + text;
    }
    bool isEmpty() const override { return false; }
};

// One aspect of a widget's look as a text, for tables of a form's looks:
// "style" its style sheet, "font" "<point size>/<weight>", "geometry"
// "x,y,w,h".
inline QString formLook(const QWidget *w, const QString &aspect)
{
    if (!w)
        return QStringLiteral("<no widget>");
    if (aspect == QLatin1String("style"))
        return w->styleSheet();
    if (aspect == QLatin1String("font"))
        return QStringLiteral("%1/%2").arg(w->font().pointSize()).arg(w->font().weight());
    const QRect g = w->geometry();
    return QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

} // namespace TestSupport
