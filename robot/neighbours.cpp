#include "neighbours.h"

#include "currentrobot.h"
#include "teachboxwidgetfoundation.h"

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

Hooks &hooks()
{
    static Hooks installed;
    return installed;
}

bool clearOpenJobNames()
{
    if (!hooks().clearOpenJobNames)
        return false;
    hooks().clearOpenJobNames();
    return true;
}

bool hidePointToPointEditor()
{
    return hooks().hidePointToPointEditor && hooks().hidePointToPointEditor();
}

bool leaveEditorModifyState()
{
    return hooks().leaveEditorModifyState && hooks().leaveEditorModifyState();
}

bool stopDynamicsIdentification()
{
    return hooks().stopDynamicsIdentification && hooks().stopDynamicsIdentification();
}

bool closeAxisHintBox()
{
    return hooks().closeAxisHintBox && hooks().closeAxisHintBox();
}

int displayedRobotNumber()
{
    if (hooks().displayedRobotNumber)
        return hooks().displayedRobotNumber();
    // Without the main window no robot is shown; the selected one stands in.
    return currentRobotNumber();
}

bool addControllerQuestion(const QString &text1, int count, const QString &text2, const QString &text3,
                           const QString &text4, int kind, const QString &node)
{
    if (!hooks().addControllerQuestion)
        return false;
    hooks().addControllerQuestion(text1, count, text2, text3, text4, kind, node);
    return true;
}

} // namespace Neighbours
