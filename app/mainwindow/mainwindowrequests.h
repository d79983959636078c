#pragma once
// How the main window and its pop-ups talk to the controller: every request
// is a command code with a compact JSON body, handed to the robot object.
#include <QByteArray>
#include <functional>
#include <json/json.h>

namespace MainWindowRequests {

// Sends `body` written compactly; an empty `body` (null value) sends an
// empty text. Returns the robot object's result.
bool send(quint16 command, const Json::Value &body = Json::Value());
// The compact text of a body, as it is sent.
QByteArray text(const Json::Value &body);

// Every request the main window and its pop-ups send is also reported here
// (command and the exact text); the request log of the tests hooks in.
using Observer = std::function<void(quint16 command, const QByteArray &json)>;
void setObserver(Observer observer);

} // namespace MainWindowRequests
