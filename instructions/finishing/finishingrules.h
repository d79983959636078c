#pragma once
// The pure rules of the spraying, polishing, laser and built-in arc pages.
#include <QString>
#include <QStringList>

#include <json/json.h>

// An integer text from `low` to `high` (no integer fails).
bool isIntegerIn(const QString &text, int low, int high);
// A real number text from `low` to `high` (no number fails).
bool isNumberIn(const QString &text, double low, double high);
// The analog group as a number: the voltages belong to the instruction only
// for group 0 ("0" and "00" alike); an empty or other text is no group 0.
bool isOwnVoltageGroup(const QString &analogText);
// A spray voltage: 0 to 10 V, as an analog output takes.
bool isSprayVoltage(const QString &text);
// A value shown with four decimals and no trailing zeros (1.5, 2, 12.3456).
QString trimmedFourDecimals(double value);

// ARCBUILTIN parameters A to E: the texts of the five fields, in order.
// An empty field ends the list; a filled field after an empty one is a
// gap and `gap` names it (A..E), the list then being refused.
struct BuiltinValues
{
    Json::Value values{Json::arrayValue};
    QString gap;
};
BuiltinValues builtinValues(const QStringList &texts);
