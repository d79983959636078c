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
