#pragma once
// The weld and weave file lists of the welding editors, made from the
// controller's notes answer (0x4025, {"weldNotes": [...],
// "weavParameterNotes": [...]}): one entry per file, "k-note" for file k
// with a note and "k" alone for a file without one. Every answer rebuilds
// the whole list; a page replaces its items with the result.
#include <QByteArray>
#include <QStringList>

// The member of the answer a list is made from.
extern const char *const kWeldNotesMember;   // "weldNotes"
extern const char *const kWeaveNotesMember;  // "weavParameterNotes"

// The entries of the member's array. The payload is read up to its first
// NUL byte (the controller may pad its text); an answer that is no JSON
// object, or lacks the member, gives an empty list. An element that is not
// a string (a number, null) counts as a file without a note.
QStringList weldNoteEntries(const QByteArray &payload, const char *member);

#include <QObject>
#include <QPointer>

class QComboBox;

// The file list of a welding editor page, kept in step with the controller's
// notes answers: request() asks for the notes (0x4024, empty payload); every
// answer that reaches the robot object replaces the combo's items and
// selects the wanted file again, so a file chosen (or loaded) before the
// answer survives it. A fixed count (9 weave files) lists exactly that many
// files, padding missing notes with the bare number.
class WeldNotesList : public QObject
{
    Q_OBJECT
public:
    WeldNotesList(QComboBox *box, const char *member, int fixedCount, QObject *parent);

    static void request();

    // The file (1-based) to select now and after every answer.
    void setWantedFile(int file);
    // The file number the current entry shows (the number before "-"); 0
    // without a current entry.
    int shownFile() const;
    // Rebuilds the list from one answer (also what the robot's signal runs).
    void apply(const QByteArray &payload);

private:
    QPointer<QComboBox> m_box;
    const char *m_member;
    int m_fixedCount;
    int m_wanted = 1;
};
