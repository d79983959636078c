#pragma once
// Replies of every wrong shape, for the suites that prove no reply ends or
// hangs the pendant: every member a reply handler reads (collected from the
// production sources) replaced by each wrong type at once, and payloads that
// are no object at all.
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVector>

namespace ReplyShapes {

// The member names the production code reads out of replies (the keys of
// JsonRead calls and of subscripts), from the sources under `sourceDir`.
QStringList memberNames(const QString &sourceDir);

// The codes that screens listen to with Replies::on in the production
// sources (literal codes only).
QVector<quint16> listenedCodes(const QString &sourceDir);

// For one code: payloads that are no JSON object (array, number, text,
// null, empty, cut off), then one object per wrong type (string, number,
// float, huge integer, negative, null, array, object, empty object) with
// every member set to it, and the empty object (every member missing).
QList<QByteArray> malformedPayloads(const QStringList &members);

// The shape names of malformedPayloads, in order (for messages).
QStringList shapeNames();

} // namespace ReplyShapes
