#include "replyshapes.h"

#include "jsonpayload.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <json/json.h>

namespace ReplyShapes {

namespace {

QStringList productionSources(const QString &sourceDir)
{
    QStringList files;
    QDirIterator it(sourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = path.mid(sourceDir.size());
        if (rel.startsWith(QLatin1String("/tests/")) || rel.startsWith(QLatin1String("/build"))
            || rel.startsWith(QLatin1String("/fuzz/")) || rel.startsWith(QLatin1String("/bench/"))
            || rel.startsWith(QLatin1String("/simulator/")) || rel.startsWith(QLatin1String("/.git")))
            continue;
        files << path;
    }
    files.sort();
    return files;
}

} // namespace

QStringList memberNames(const QString &sourceDir)
{
    static const QRegularExpression read(
        QStringLiteral(R"re(JsonRead::\w+\([^;"]*?,\s*"(\w+)"|\[\s*"(\w+)"\s*\]|has\([^;"]*?,\s*"(\w+)")re"));
    QSet<QString> names;
    for (const QString &path : productionSources(sourceDir)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        auto it = read.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            for (int g = 1; g <= 3; ++g)
                if (!m.captured(g).isEmpty())
                    names.insert(m.captured(g));
        }
    }
    QStringList out = names.values();
    out.sort();
    return out;
}

QVector<quint16> listenedCodes(const QString &sourceDir)
{
    static const QRegularExpression on(QStringLiteral(R"(Replies::on(?:Reply)?\(\s*0x([0-9A-Fa-f]{4}))"));
    QSet<quint16> codes;
    for (const QString &path : productionSources(sourceDir)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        auto it = on.globalMatch(QString::fromUtf8(f.readAll()));
        while (it.hasNext())
            codes.insert(quint16(it.next().captured(1).toUInt(nullptr, 16)));
    }
    QVector<quint16> out(codes.begin(), codes.end());
    std::sort(out.begin(), out.end());
    return out;
}

QStringList shapeNames()
{
    return {QStringLiteral("array payload"), QStringLiteral("number payload"), QStringLiteral("text payload"),
            QStringLiteral("null payload"),  QStringLiteral("empty payload"),  QStringLiteral("cut-off payload"),
            QStringLiteral("string"),        QStringLiteral("number"),         QStringLiteral("float"),
            QStringLiteral("huge integer"),  QStringLiteral("negative"),       QStringLiteral("null"),
            QStringLiteral("array"),         QStringLiteral("object"),         QStringLiteral("empty object"),
            QStringLiteral("missing")};
}

QList<QByteArray> malformedPayloads(const QStringList &members)
{
    QList<QByteArray> out{QByteArray("[1,\"a\"]\n"), QByteArray("7\n"), QByteArray("\"x\"\n"),
                          QByteArray("null\n"), QByteArray(), QByteArray("{\"robot\":1,\"data\":[1,")};
    Json::Value array(Json::arrayValue);
    array.append(1);
    array.append("a");
    array.append(Json::Value(Json::objectValue));
    Json::Value object(Json::objectValue);
    object["a"] = 1;
    object["robot"] = "x";
    const Json::Value shapes[] = {
        Json::Value("x"),
        Json::Value(7),
        Json::Value(2.5),
        Json::Value(Json::UInt64(18446744073709551615ULL)),
        Json::Value(-5),
        Json::Value(),
        array,
        object,
        Json::Value(Json::objectValue),
    };
    for (const Json::Value &shape : shapes) {
        Json::Value reply(Json::objectValue);
        for (const QString &m : members)
            reply[m.toStdString()] = shape;
        out << JsonPayload::toBytes(reply);
    }
    out << JsonPayload::toBytes(Json::Value(Json::objectValue));
    return out;
}

} // namespace ReplyShapes
