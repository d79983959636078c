#include "replysource.h"

#include "replies.h"
#include "robot.h"

#include <QObject>

void ReplySource::listen(Robot *robot, QObject *context, std::function<void(const QByteArray &payload)> handler) const
{
    if (signal && robot) {
        QObject::connect(robot, signal, context, [handler](QByteArray payload) { handler(payload); });
    } else if (code != 0) {
        Replies::onReply(code, context, [handler](const ControllerReply &reply) { handler(reply.data); });
    }
}
