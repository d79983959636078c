#pragma once
// The named checks of editor fields, each written once: what a field lets
// the operator type (its validator pattern, may be empty) and what OK
// accepts. Row tables name them; a name nobody declared is loud.
#include <QString>
#include <QStringList>

#include <functional>

class QValidator;
class QObject;

struct EditorValidator
{
    QString typing;                              // pattern of the typing validator ("" none)
    std::function<bool(const QString &)> accept; // the OK test
};

// The validator of the name, or null for an unknown name.
const EditorValidator *editorValidator(const QString &name);
// Every declared name.
QStringList editorValidatorNames();

// True when the named check accepts the text (false for an unknown name).
bool editorAccepts(const QString &name, const QString &text);

// A typing validator for the name (owned by parent), or null when the check
// restricts no typing.
QValidator *makeTypingValidator(const QString &name, QObject *parent);

// Shared checks of the process menu's number fields.
bool isSigned3Decimals(const QString &text);
// An optional minus sign, digits, then optionally a point and one to four digits.
bool isSigned4Decimals(const QString &text);
bool isSigned5Decimals(const QString &text);
bool isNonNegative3Decimals(const QString &text);

// The welding value checks (the settings hub offers them under its own name).
// -1000 to 1000 with at most two decimals, no leading zeros, no sign but a
// minus; 1000 and -1000 without decimals.
bool isSigned1000Text(const QString &text);
// 0 to 5 with at most two decimals; 5 itself without decimals.
bool isZeroToFiveText(const QString &text);

// The settings checks of ports and baud rates: an integer 1 to 65535; one
// to nine decimal digits (leading zeros allowed).
bool isValidPortText(const QString &text);
bool isValidBaudRateText(const QString &text);

// An optional override of a welding value: text that reads as no number
// ("N", "") leaves the value unset (stored as kUnsetOverride); a number must
// pass the named check.
constexpr double kUnsetOverride = 99999.0;
enum class Override { Unset, Accepted, Refused };
Override readOverride(const QString &text, const QString &validator, double *value);
// What a stored override shows: "N" for the unset marker, else the value in
// the shortest form with six significant digits.
QString overrideText(double stored);

// The CMDNOTE filter: removes the listed punctuation, one sequence after
// the other (a pair such as "&&" only as a pair).
QString filterNoteText(const QString &text);
