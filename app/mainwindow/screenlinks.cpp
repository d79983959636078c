#include "screenlinks.h"

#include "teachboxwidgetfoundation.h"

#include <QMetaMethod>

#include <QHash>

namespace ScreenLinks {

static QHash<QString, std::function<void()>> &openers()
{
    static QHash<QString, std::function<void()>> table;
    return table;
}

void setOpener(const char *pageName, std::function<void()> opener)
{
    openers().insert(QString::fromLatin1(pageName), std::move(opener));
}

bool open(const char *pageName)
{
    const auto it = openers().constFind(QString::fromLatin1(pageName));
    if (it != openers().constEnd() && *it) {
        (*it)();
        return true;
    }
    return call(pageName, "show");
}

QWidget *screen(const char *pageName)
{
    const QString name = QString::fromLatin1(pageName);
    if (QPointer<QWidget> w = TeachBoxWidgetFoundation::findGlobalWidget(name))
        return w.data();
    if (QPointer<QWidget> w = TeachBoxWidgetFoundation::findMainPage(name))
        return w.data();
    return nullptr;
}

bool exists(const char *pageName)
{
    return screen(pageName) != nullptr;
}

bool isShown(const char *pageName)
{
    QWidget *w = screen(pageName);
    return w && w->isVisible();
}

static bool hasMethod(QObject *object, const char *method)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == method)
            return true;
    }
    return false;
}

bool call(const char *pageName, const char *method, QGenericArgument a0, QGenericArgument a1, QGenericArgument a2,
          QGenericArgument a3)
{
    QWidget *w = screen(pageName);
    if (!w || !hasMethod(w, method))
        return false;
    return QMetaObject::invokeMethod(w, method, Qt::DirectConnection, a0, a1, a2, a3);
}

int intValue(const char *pageName, const char *method, int fallback)
{
    QWidget *w = screen(pageName);
    int result = fallback;
    if (w && hasMethod(w, method) && QMetaObject::invokeMethod(w, method, Qt::DirectConnection, Q_RETURN_ARG(int, result)))
        return result;
    return fallback;
}

bool boolValue(const char *pageName, const char *method, bool fallback)
{
    QWidget *w = screen(pageName);
    bool result = fallback;
    if (w && hasMethod(w, method) && QMetaObject::invokeMethod(w, method, Qt::DirectConnection, Q_RETURN_ARG(bool, result)))
        return result;
    return fallback;
}

bool connectScreen(const char *pageName, const char *signal, const QObject *receiver, const char *method)
{
    QWidget *w = screen(pageName);
    return w && QObject::connect(w, signal, receiver, method);
}

} // namespace ScreenLinks
