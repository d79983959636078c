#pragma once
// Where a page takes a controller reply from: the reply router by command
// code (Replies::onReply), or a named signal of the robot object given as a
// member pointer (checked by the compiler) where a screen already listens to
// one. The monitor pages and the parameter pages take the same two.
#include <QByteArray>
#include <QtGlobal>

#include <functional>

class QObject;
class Robot;

struct ReplySource
{
    quint16 code = 0;                              // the reply's command code
    void (Robot::*signal)(QByteArray) = nullptr;   // or the robot object's signal carrying it

    ReplySource() = default;
    // A named signal of the robot object.
    ReplySource(void (Robot::*robotSignal)(QByteArray)) : signal(robotSignal) {}
    // Every reply of the command code, through the reply router.
    static ReplySource reply(quint16 replyCode)
    {
        ReplySource s;
        s.code = replyCode;
        return s;
    }

    bool isSet() const { return code != 0 || signal != nullptr; }
    // Hands the payload of every reply to `handler` for as long as `context`
    // lives; nothing for an unset source.
    void listen(Robot *robot, QObject *context, std::function<void(const QByteArray &payload)> handler) const;
};
