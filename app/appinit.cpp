#include "appinit.h"

#include <QAtomicPointer>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMutex>
#include <QWidget>

namespace {

QAtomicPointer<AppInit> s_appInit;
QMutex s_mutex;

// One drag at a time: only one finger drags.
bool s_dragging = false;
QPoint s_grabOffset;

struct DragLimit {
    const char *objectName;
    int xFrom, xTo, yFrom, yTo;
};
const DragLimit dragLimits[] = {
    {"PunchRunPopup", 0, 429, 0, 290},
    {"WeldManulOperate", 0, 460, 0, 330},
    {"lasermanualoperate", 0, 495, 0, 340},
    {"PalletManulOperate", 0, 480, 0, 365},
};

QPoint clamp(const QString &name, QPoint p)
{
    for (const DragLimit &l : dragLimits) {
        if (name == QLatin1String(l.objectName))
            return QPoint(qBound(l.xFrom, p.x(), l.xTo), qBound(l.yFrom, p.y(), l.yTo));
    }
    return p;
}

} // namespace

AppInit::AppInit(QObject *parent)
    : QObject(parent)
{
}

AppInit *AppInit::getInstance()
{
    AppInit *instance = s_appInit.loadAcquire();
    if (!instance) {
        QMutexLocker lock(&s_mutex);
        instance = s_appInit.loadAcquire();
        if (!instance) {
            instance = new AppInit;
            s_appInit.storeRelease(instance);
        }
    }
    return instance;
}

bool AppInit::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched && QComboBox::staticMetaObject.cast(watched)
        && (type == QEvent::KeyPress || type == QEvent::KeyRelease))
        return true;
    if (watched && QDialog::staticMetaObject.cast(watched) && type == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        return true;
    if (!watched)
        return QObject::eventFilter(watched, event);
    if (!watched->property("CanMove").toBool())
        return QObject::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return QObject::eventFilter(watched, event);

    switch (type) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return QObject::eventFilter(watched, event);
        s_dragging = true;
        s_grabOffset = mouse->globalPos() - widget->pos();
        widget->raise();
        return true;
    }
    case QEvent::MouseButtonRelease:
        s_dragging = false;
        return true;
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (s_dragging && mouse->buttons() != Qt::NoButton) {
            widget->move(clamp(widget->objectName(), mouse->globalPos() - s_grabOffset));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
