#pragma once
// What image buttons do, decided by their object names: the jog keys
// "buttonWidgetForJ1Minus" .. "buttonWidgetForJ7Plus" start an axis on press
// and stop it on release; every other action runs on release over the
// button (keypad keys, status-bar indicators, status-bar and operation
// pop-ups). Screens of higher layers are reached by their registered name
// and their slot names.
class ButtonWidget;
class QString;

namespace ButtonDispatch {

// Connects the button's sendStopMoveCommand to the robot's stop request.
void connectStopRequest(ButtonWidget *button);

void press(ButtonWidget *button);
void release(ButtonWidget *button);
void jogStop(ButtonWidget *button);

// The jog axis 1..7 and direction of a jog key name; 0 for other names.
int jogAxis(const QString &objectName, bool *positive = nullptr);

} // namespace ButtonDispatch
