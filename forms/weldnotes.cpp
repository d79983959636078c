#include "weldnotes.h"

#include "robot.h"
#include "jsonread.h"

#include <QComboBox>

#include <json/json.h>

#include <memory>

const char *const kWeldNotesMember = "weldNotes";
const char *const kWeaveNotesMember = "weavParameterNotes";

namespace {

// The entries, and whether the answer held the member as an array at all.
QStringList noteEntries(const QByteArray &payload, const char *member, bool *present)
{
    *present = false;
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
    *present = true;
    for (Json::ArrayIndex i = 0; i < notes.size(); ++i) {
        const Json::Value &e = notes[i];
        const QString number = QString::number(i + 1);
        if (e.isString() && !JsonRead::toStdString(e).empty())
            entries << number + QLatin1Char('-') + JsonRead::toText(e);
        else
            entries << number;
    }
    return entries;
}

} // namespace

QStringList weldNoteEntries(const QByteArray &payload, const char *member)
{
    bool present = false;
    return noteEntries(payload, member, &present);
}

WeldNotesList::WeldNotesList(QComboBox *box, const char *member, int fixedCount, QObject *parent)
    : QObject(parent), m_box(box), m_member(member), m_fixedCount(fixedCount)
{
    connect(Robot::getInstance(), &Robot::signal_weldParaNotes, this, &WeldNotesList::apply);
}

void WeldNotesList::request()
{
    Robot::getInstance()->sendCommand(0x4024, QByteArray());
}

void WeldNotesList::setWantedFile(int file)
{
    m_wanted = file;
    if (m_box)
        m_box->setCurrentIndex(file - 1 < m_box->count() ? file - 1 : -1);
}

int WeldNotesList::shownFile() const
{
    if (!m_box || m_box->currentIndex() < 0)
        return 0;
    const QString text = m_box->currentText();
    const int dash = text.indexOf(QLatin1Char('-'));
    bool ok = false;
    const int n = (dash < 0 ? text : text.left(dash)).toInt(&ok);
    return ok ? n : 0;
}

void WeldNotesList::apply(const QByteArray &payload)
{
    if (!m_box)
        return;
    bool present = false;
    QStringList entries = noteEntries(payload, m_member, &present);
    if (!present) {
        // Not an answer for this list: it stays, the wanted file is chosen again.
        setWantedFile(m_wanted);
        return;
    }
    if (m_fixedCount > 0) {
        // A short (or missing) array still lists every file.
        while (entries.size() < m_fixedCount)
            entries << QString::number(entries.size() + 1);
        entries = entries.mid(0, m_fixedCount);
    }
    const QSignalBlocker block(m_box);
    m_box->clear();
    m_box->addItems(entries);
    m_box->setCurrentIndex(m_wanted >= 1 && m_wanted <= entries.size() ? m_wanted - 1 : -1);
}
