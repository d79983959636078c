#pragma once
// Acceptance tests for the input fields of the instruction editors. Each one
// takes the field text and answers whether the editor may take it; none shows,
// logs or remembers anything. The editors show their own message on false.
#include <QString>

// The whole text matches the pattern (case-sensitive, Perl-like syntax).
bool exactRegExpMatch(const QString &text, const QString &pattern);

bool isValidPointIndex(const QString &text);      // 0 to 999 as typed, "000" refused
bool isSpeedPercent(const QString &text);         // 1 to 100, two decimals
bool isValidShapeSize(const QString &text);       // above 0, below 100000, three decimals
bool isSmoothingLevel(const QString &text);       // PL 0 to 5
bool isConveyorPercent(const QString &text);
bool isDecelerationPercent(const QString &text);  // 1 to 100, two decimals
bool isAccelerationPercent(const QString &text);  // as the deceleration
bool isValidSeconds(const QString &text);         // 0.01 to 9999.99
bool isGlobalSpeedPercent(const QString &text);   // 1 to 200
bool isDecimalNumber(const QString &text);        // signed, no leading zeros
bool isIntegerNumber(const QString &text);        // signed, no leading zeros, or 0
bool isNonZeroInteger(const QString &text);
bool isLocalVariableName(const QString &text);    // A/B/D/I and three digits
bool isIdOneToNinetyNine(const QString &text);
bool isDigitOneToNine(const QString &text);
bool isWaitTime(const QString &text);             // 0 to 9999.99
bool isValidLabelName(const QString &text);       // 1 to 8 letters, digits, '_', CJK
bool isLinearSpeedInRange(const QString &text);   // 2 to App::decareMaxVel
