#pragma once
// Calls of the robot object into screens of other layers (window manager,
// main window, message pop-up, editors, hint box). The robot layer sits
// below them, so it reaches the live instance through the meta-object system
// by class name and calls the named slot or invokable; when the screen does
// not exist (not created yet, or not part of this build) the call has nothing
// to act on and returns false.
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
