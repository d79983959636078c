#pragma once
// Calls of the robot object into screens of higher layers. Each is a hook
// that the layer owning the screen installs (the app layer: the window
// manager, the main window, the message pop-up and the jog hint box; the
// editor and settings layers: their pages). A call whose hook is not
// installed has nothing to act on and returns false.
#include <QString>

#include <functional>

class QObject;

namespace Neighbours {

struct Hooks
{
    std::function<void()> clearOpenJobNames;
    std::function<bool()> hidePointToPointEditor;
    std::function<bool()> leaveEditorModifyState;
    std::function<bool()> stopDynamicsIdentification;
    std::function<bool()> closeAxisHintBox;
    // The page the tool-frame screen shows (1 and 2: calibration); unset
    // while there is no such screen.
    std::function<int()> toolPage;
    // The program editor started several robots' programs.
    std::function<bool()> editorMultiRobotStart;
    // The settings hub redraws its reset-point page (new slave list).
    std::function<void()> updateResetPointPage;
    // 1..4 for the robot the main window shows, else 0.
    std::function<int()> displayedRobotNumber;
    std::function<void(const QString &text1, int count, const QString &text2, const QString &text3,
                       const QString &text4, int kind, const QString &node)>
        addControllerQuestion;
};
Hooks &hooks();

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
