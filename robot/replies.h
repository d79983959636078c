#pragma once
// How a screen listens to the controller's replies by command code, without a
// named signal: the robot object passes every reply on once (parsed by the
// link), and the router below hands it to the handlers of its code. A new
// reply-driven page needs no edit in the link or the robot object.
//
//   Replies::on(0x7A03, this, [this](const Json::Value &reply) { show(reply); });
#include "controllerreply.h"

#include <QObject>

#include <functional>

class Robot;

namespace Replies {

using JsonHandler = std::function<void(const Json::Value &reply)>;
using ReplyHandler = std::function<void(const ControllerReply &reply)>;

// Calls `handler` with the parsed JSON of every reply of `code` for as long as
// `context` lives (replies of that code that are no JSON object are skipped).
void on(quint16 code, QObject *context, JsonHandler handler);
// The same with the whole reply, payload as received included.
void onReply(quint16 code, QObject *context, ReplyHandler handler);
// Number of live handlers of a code.
int handlerCount(quint16 code);

// The robot object hands its replies to the router (called once by each
// robot object when it connects its link).
void attach(Robot *robot);

} // namespace Replies
