#include "neighbours.h"

#include "currentrobot.h"
#include "messagepopup.h"
#include "teachboxwidgetfoundation.h"
#include "widgetaxis.h"
#include "windowsmanager.h"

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
    WindowsManager::getInstance()->clearOpenJobNames();
    return true;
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
    if (!WidgetAxis::exists())
        return false;
    QPointer<WidgetAxis> box = WidgetAxis::getInstance();
    if (!box)
        return false;
    box->slot_showHideMyself(0);
    return true;
}

int displayedRobotNumber()
{
    // The main window sits above the robot layer: its invokable is called
    // through the meta-object system.
    QPointer<QWidget> main = TeachBoxWidgetFoundation::mainWindow();
    int robot = 0;
    if (main && main->metaObject()->indexOfMethod("displayedRobotNumber()") >= 0
        && QMetaObject::invokeMethod(main.data(), "displayedRobotNumber", Qt::DirectConnection, Q_RETURN_ARG(int, robot)))
        return robot;
    // Without the main window no robot is shown; the selected one stands in.
    return currentRobotNumber();
}

bool addControllerQuestion(const QString &text1, int count, const QString &text2, const QString &text3,
                           const QString &text4, int kind, const QString &node)
{
    MessagePopup::getInstance()->addMessage(text1, count, text2, text3, text4, kind, node);
    return true;
}

} // namespace Neighbours
