#include "validators.h"

#include "components/ConfigFile/app.h"

#include <QRegExp>

bool exactRegExpMatch(const QString &text, const QString &pattern)
{
    QRegExp re(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    return re.exactMatch(text);
}

bool isValidPointIndex(const QString &text)
{
    // Only the three-digit "000" is refused; "0" and "00" pass.
    if (text == QLatin1String("000"))
        return false;
    return exactRegExpMatch(text, QStringLiteral("^([0-9]{1,3})$"));
}

bool isSpeedPercent(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral(
        "^100$|^100\\.0{1,2}$|^[1-9][0-9]{0,1}$|^[1-9][0-9]{0,1}\\.[0-9]{1,2}$"));
}

bool isValidShapeSize(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !(v > 0.0 && v < 100000.0))
        return false;
    return exactRegExpMatch(text, QStringLiteral("^\\d+(\\.\\d{1,3})?$"));
}

bool isSmoothingLevel(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral("^[0-5]$"));
}

bool isConveyorPercent(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral(
        "^[1-9]$|^[1-9]\\.[0-9]{1,2}$|^[1-9][0-9]$|^[1-9][0-9]\\.[0-9]{1,2}$"
        "|^100$|^100\\.0{1,2}$|^-?0\\.[0-9]{1,2}$"));
}

bool isDecelerationPercent(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral(
        "^[1-9]$|^[1-9]\\.[0-9]{1,2}$|^[1-9][0-9]$|^[1-9][0-9]\\.[0-9]{1,2}$"
        "|^[1][0][0]\\.[0]{1,2}$|^[1][0][0]$"));
}

bool isAccelerationPercent(const QString &text)
{
    return isDecelerationPercent(text);
}

bool isValidSeconds(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral(
        "^0\\.[0-9]{1,2}$|^[1-9][0-9]{0,3}$|^[1-9][0-9]{0,3}\\.[0-9]{1,2}$"));
}

bool isGlobalSpeedPercent(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral("^[1-9]([0-9])?|^1[0-9]{2}|200$"));
}

bool isDecimalNumber(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral(
        "^(?:[-]{0,1}[1-9][0-9]*(?:\\.[0-9]+)?|[-]{0,1}0(?:\\.[0-9]+)?)$"));
}

bool isIntegerNumber(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral("^[-]{0,1}[1-9][0-9]*$|^[0]$"));
}

bool isNonZeroInteger(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral("^[-]{0,1}[1-9][0-9]*$"));
}

bool isLocalVariableName(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral("^[ABDI][0-9]{3}$"));
}

bool isIdOneToNinetyNine(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral("^[1-9][0-9]?$"));
}

bool isDigitOneToNine(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral("^[1-9]$"));
}

bool isWaitTime(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral("^0(\\.\\d{1,2})?|^[1-9]\\d{,3}(\\.\\d{1,2})?"));
}

bool isValidLabelName(const QString &text)
{
    QRegExp re(QStringLiteral("^[\u4e00-\u9fa5a-zA-Z0-9_]{1,8}$"), Qt::CaseSensitive, QRegExp::RegExp);
    return re.exactMatch(text);
}

bool isLinearSpeedInRange(const QString &text)
{
    // A text that is no number reads as 0; "nan" fails both comparisons and
    // is refused like any other value outside the range.
    const double v = text.toDouble();
    return v >= 2.0 && v <= App::decareMaxVel;
}
