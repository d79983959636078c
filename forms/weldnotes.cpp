#include "weldnotes.h"

#include <json/json.h>

#include <memory>

const char *const kWeldNotesMember = "weldNotes";
const char *const kWeaveNotesMember = "weavParameterNotes";

QStringList weldNoteEntries(const QByteArray &payload, const char *member)
{
    QStringList entries;
    const int nul = payload.indexOf('\0');
    const QByteArray text = nul >= 0 ? payload.left(nul) : payload;
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (!reader->parse(text.constData(), text.constData() + text.size(), &root, &errors) || !root.isObject())
        return entries;
    const Json::Value &notes = root[member];
    if (!notes.isArray())
        return entries;
    for (Json::ArrayIndex i = 0; i < notes.size(); ++i) {
        const Json::Value &e = notes[i];
        const QString number = QString::number(i + 1);
        if (e.isString() && !e.asString().empty())
            entries << number + QLatin1Char('-') + QString::fromStdString(e.asString());
        else
            entries << number;
    }
    return entries;
}
