#pragma once
// Calls of the robot object into screens of other layers. The window
// manager, the main window, the message pop-up and the jog hint box are
// called directly. The editors and the settings pages sit in layers that
// come later: their live instance is found through the meta-object system by
// class name and the named slot is called; when such a screen does not exist
// the call has nothing to act on and returns false.
#include <QString>

class QObject;

namespace Neighbours {

// The live widget (shown or hidden) whose class is className or inherits it.
QObject *findInstance(const char *className);

// WindowsManager::clearOpenJobNames.
bool clearOpenJobNames();
// PointToPointCommand::hideEditor.
bool hidePointToPointEditor();
// CommandInsert::setModifyState(0).
bool leaveEditorModifyState();
// DynamicParaSetWgt::slot_stopProcess.
bool stopDynamicsIdentification();
// WidgetAxis::slot_showHideMyself(0) when the hint box exists.
bool closeAxisHintBox();
// CMainInterface::displayedRobotNumber; the current robot number while the
// main window is not there.
int displayedRobotNumber();
// MessagePopup::addMessage; false when there is no message pop-up.
bool addControllerQuestion(const QString &text1, int count, const QString &text2, const QString &text3,
                           const QString &text4, int kind, const QString &node);

} // namespace Neighbours
