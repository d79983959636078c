#include "neighbours.h"

#include "currentrobot.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

namespace Neighbours {

QObject *findInstance(const char *className)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *w : widgets)
        if (w->inherits(className))
            return w;
    return nullptr;
}

namespace {
bool call(const char *className, const char *method)
{
    QObject *o = findInstance(className);
    return o && QMetaObject::invokeMethod(o, method, Qt::DirectConnection);
}
} // namespace

bool clearOpenJobNames()
{
    return call("WindowsManager", "clearOpenJobNames");
}

bool hidePointToPointEditor()
{
    return call("PointToPointCommand", "hideEditor");
}

bool leaveEditorModifyState()
{
    QObject *o = findInstance("CommandInsert");
    return o && QMetaObject::invokeMethod(o, "setModifyState", Qt::DirectConnection, Q_ARG(int, 0));
}

bool stopDynamicsIdentification()
{
    return call("DynamicParaSetWgt", "slot_stopProcess");
}

bool closeAxisHintBox()
{
    QObject *o = findInstance("WidgetAxis");
    return o && QMetaObject::invokeMethod(o, "slot_showHideMyself", Qt::DirectConnection, Q_ARG(int, 0));
}

int displayedRobotNumber()
{
    QObject *o = findInstance("CMainInterface");
    int robot = 0;
    if (o && QMetaObject::invokeMethod(o, "displayedRobotNumber", Qt::DirectConnection, Q_RETURN_ARG(int, robot)))
        return robot;
    return currentRobotNumber();
}

bool addControllerQuestion(const QString &text1, int count, const QString &text2, const QString &text3,
                           const QString &text4, int kind, const QString &node)
{
    QObject *o = findInstance("MessagePopup");
    return o && QMetaObject::invokeMethod(o, "addMessage", Qt::DirectConnection, Q_ARG(QString, text1),
                                          Q_ARG(int, count), Q_ARG(QString, text2), Q_ARG(QString, text3),
                                          Q_ARG(QString, text4), Q_ARG(int, kind), Q_ARG(QString, node));
}

} // namespace Neighbours
