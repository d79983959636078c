#pragma once
// One reply or notification of the controller as the link hands it on: its
// command code, the payload as received and, when the payload is JSON, the
// value parsed from it (parsed once, in the link, for every listener).
#include <QByteArray>
#include <QMetaType>

#include <json/value.h>

struct ControllerReply
{
    quint16 code = 0;
    QByteArray data;
    bool parsed = false;   // the payload was JSON and `json` holds it
    Json::Value json;
};

Q_DECLARE_METATYPE(ControllerReply)
