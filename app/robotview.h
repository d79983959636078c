#pragma once
// What the start-up, window manager and pop-ups read of the robot object and
// send through it, in one place.
#include <QList>
#include <QString>
#include <json/json.h>

class QObject;

namespace RobotView {

QObject *robotObject();
int operationMode();        // 0 teach, 1 remote, 2 run
int servoStatus();          // 0 stop, 1 ready, 2 alarm, 3 running
int deadmanState();         // 1 while the enabling switch is held
int programRunStatus();     // 0 stopped, 1 paused, 2 running
int robotSum();
int coordinationMode();     // 0 joint, 1 Cartesian, 2 tool, 3 user
int robotType();            // the RobotType code of the current robot
QString robotTypeCode();    // "R_GENERAL_6S" ..., empty for none
int syncAxisCount();
int externalAxisJog();      // 1 while the jog keys move the external axes
QList<int> fictitiousFlags();
QList<int> outFictitiousFlags();
void startLink();
void acceptRunModeSpeed();
// ":/MenuBarImages/Resources/btnMenu/" + file, or the customer's picture in
// the customisation folder's "img" when that file exists.
QString menuIconPath(const QString &file);
// Sends one request with its JSON in the controller's payload form.
bool send(quint16 command, const Json::Value &request);

} // namespace RobotView
