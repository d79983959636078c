#include "mainwindowrequests.h"

#include "jsonpayload.h"
#include "robot.h"

namespace MainWindowRequests {

namespace {
Observer &observer()
{
    static Observer o;
    return o;
}
} // namespace

QByteArray text(const Json::Value &body)
{
    if (body.isNull())
        return QByteArray();
    return JsonPayload::toBytes(body);
}

bool send(quint16 command, const Json::Value &body)
{
    const QByteArray json = text(body);
    if (observer())
        observer()(command, json);
    return Robot::getInstance()->sendCommand(command, json);
}

void setObserver(Observer o)
{
    observer() = std::move(o);
}

} // namespace MainWindowRequests
