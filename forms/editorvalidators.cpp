#include "editorvalidators.h"

#include <QRegularExpression>

#include "validators.h"

#include <QRegExp>
#include <QRegExpValidator>

#include <cmath>
#include <limits>
#include <map>

namespace {

bool fitsInt(const QString &text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

const std::map<QString, EditorValidator> &table()
{
    static const std::map<QString, EditorValidator> validators = {
        // Whole numbers without leading zeros, within the 32-bit range.
        {QStringLiteral("integer"), {QString(), [](const QString &t) { return isIntegerNumber(t) && fitsInt(t); }}},
        {QStringLiteral("nonZeroInteger"), {QString(), [](const QString &t) { return isNonZeroInteger(t) && fitsInt(t); }}},
        {QStringLiteral("decimal"), {QString(), [](const QString &t) { return isDecimalNumber(t); }}},
        // Condition constants: up to six digits before and after the point.
        {QStringLiteral("conditionValue"),
         {QStringLiteral("^(-)?[0-9]{1,6}([\\.][0-9]{1,6})?$"),
          [](const QString &t) {
              bool ok = false;
              t.toDouble(&ok);
              return ok;
          }}},
        // TIMER seconds: 0.0 or 0.01 to 9999 with two decimals.
        {QStringLiteral("seconds"),
         {QString(), [](const QString &t) { return isValidSeconds(t) && t.toDouble() <= 9999.0; }}},
        {QStringLiteral("waitTime"),
         {QString(), [](const QString &t) { return !t.isEmpty() && t != QLatin1String("0") && isWaitTime(t); }}},
        {QStringLiteral("labelName"),
         {QStringLiteral("^[\\x4e00-\\x9fa5a-zA-Z0-9_]{1,8}$"), [](const QString &t) { return isValidLabelName(t); }}},
        // CMDNOTE: Chinese, letters, digits and blanks (the job text carries
        // a comment of anything but "#" and "$").
        {QStringLiteral("noteText"),
         {QStringLiteral("^[\\x4e00-\\x9fa5a-zA-Z0-9 ]+$"), [](const QString &t) { return !t.isEmpty(); }}},
        {QStringLiteral("gearRatio"),
         {QStringLiteral("^0(\\.\\d{1,2})?|^[1-9](\\.\\d{1,2})?|^[1-9][0-9]{1,2}(\\.\\d{1,2})?|1000$"),
          [](const QString &t) {
              bool ok = false;
              const double k = t.toDouble(&ok);
              return ok && k > 0.0 && k <= 1000.0;
          }}},
        // EXTMOV factor and speed: 1e-12 <= |v| <= 1000.
        {QStringLiteral("extAxisValue"),
         {QStringLiteral("^(-)?0(\\.\\d{1,3})?|^(-)?[1-9](\\.\\d{1,3})?|^(-)?[1-9][0-9]{1,4}(\\.\\d{1,3})?|-100000|100000$"),
          [](const QString &t) {
              bool ok = false;
              const double v = t.toDouble(&ok);
              return ok && std::fabs(v) >= 1e-12 && std::fabs(v) <= 1000.0;
          }}},
        // SCREW free-rotation time: a number from 0 to 999999.
        {QStringLiteral("spinTime"),
         {QString(), [](const QString &t) {
              bool ok = false;
              const double v = t.toDouble(&ok);
              return ok && v >= 0.0 && v <= 999999.0;
          }}},
        {QStringLiteral("nonNegative3Decimals"), {QString(), [](const QString &t) { return isNonNegative3Decimals(t); }}},
        {QStringLiteral("signed3Decimals"), {QString(), [](const QString &t) { return isSigned3Decimals(t); }}},
        {QStringLiteral("signed5Decimals"), {QString(), [](const QString &t) { return isSigned5Decimals(t); }}},
        {QStringLiteral("signed4Decimals"), {QString(), [](const QString &t) { return isSigned4Decimals(t); }}},
        // Motion operands.
        {QStringLiteral("speedPercent"), {QString(), [](const QString &t) { return isSpeedPercent(t); }}},
        // A linear speed as typed: 2 to 9999 mm/s with up to two decimals.
        {QStringLiteral("linearSpeed"),
         {QString(), [](const QString &t) {
              return exactRegExpMatch(t, QStringLiteral("^[2-9](\\.\\d{1,2})?|^[1-9]\\d{1,3}(\\.\\d{1,2})?|9999"))
                     && t.toDouble() <= 9999.0;
          }}},
        {QStringLiteral("smoothing"), {QString(), [](const QString &t) { return isSmoothingLevel(t); }}},
        {QStringLiteral("accDecPercent"), {QString(), [](const QString &t) { return isAccelerationPercent(t); }}},
        // Advance time: a whole number of ms from 0 to 999999.
        {QStringLiteral("advanceTime"),
         {QString(), [](const QString &t) {
              bool ok = false;
              const int v = t.toInt(&ok, 10);
              return ok && v >= 0 && v <= 999999;
          }}},
        {QStringLiteral("globalSpeed"), {QString(), [](const QString &t) { return isGlobalSpeedPercent(t); }}},
        {QStringLiteral("polishTimes"),
         {QString(), [](const QString &t) {
              bool ok = false;
              const int v = t.toInt(&ok, 10);
              return ok && v >= 1 && v <= 99;
          }}},
        {QStringLiteral("polishAngle"),
         {QString(), [](const QString &t) {
              bool ok = false;
              const double v = t.toDouble(&ok);
              return ok && v >= -180.0 && v <= 180.0;
          }}},
        // A typed point value: up to six digits before and after the point.
        {QStringLiteral("pointValue"),
         {QStringLiteral("^(-)?[0-9]{1,6}([\\.][0-9]{1,6})?$"),
          [](const QString &t) {
              bool ok = false;
              t.toDouble(&ok);
              return ok;
          }}},
        // A laser shape's size: typed as up to six digits before and after
        // the point (a minus sign lets through), accepted above 0 and below
        // 100000 with at most three decimals.
        {QStringLiteral("shapeSize"),
         {QStringLiteral("^(-)?[0-9]{1,6}([\\.][0-9]{1,6})?$"), [](const QString &t) { return isValidShapeSize(t); }}},
        // Welding values and the weld editors' overrides.
        {QStringLiteral("signed1000"), {QString(), [](const QString &t) { return isSigned1000Text(t); }}},
        {QStringLiteral("zeroToFive"), {QString(), [](const QString &t) { return isZeroToFiveText(t); }}},
        {QStringLiteral("arcCurrent"), {QString(), [](const QString &t) { return isSigned1000Text(t) && t.toDouble() >= 0.0; }}},
        {QStringLiteral("arcVoltage"), {QString(), [](const QString &t) { return isSigned1000Text(t); }}},
        {QStringLiteral("arcSeconds"), {QString(), [](const QString &t) { return isZeroToFiveText(t); }}},
        // Seconds of the TIG and wire-feed editors: 0.0 .. 9999.99 as typed.
        {QStringLiteral("validSeconds"), {QString(), [](const QString &t) { return isValidSeconds(t); }}},
        {QStringLiteral("upToTenSeconds"), {QString(), [](const QString &t) { return isValidSeconds(t) && t.toDouble() <= 10.0; }}},
        // A whole number 1 to 999 (base 10; the seam-finding numbers).
        {QStringLiteral("oneTo999"),
         {QString(), [](const QString &t) {
              bool ok = false;
              const int v = t.toInt(&ok, 10);
              return ok && v >= 1 && v <= 999;
          }}},
        // AOUT constants: digits with up to three decimals, 0 to 10.
        {QStringLiteral("aoutValue"),
         {QString(), [](const QString &t) { return isNonNegative3Decimals(t) && t.toDouble() <= 10.0; }}},
        // DOUT hold time: a number from 0 to 9999 seconds.
        {QStringLiteral("doutTime"),
         {QString(), [](const QString &t) {
              bool ok = false;
              const double v = t.toDouble(&ok);
              return ok && v >= 0.0 && v <= 9999.0;
          }}},
        // PULSEOUT: a count of at least 1, a rate of 1 to 1000000.
        {QStringLiteral("pulseCount"),
         {QString(), [](const QString &t) {
              bool ok = false;
              const int v = t.toInt(&ok, 10);
              return ok && v >= 1;
          }}},
        {QStringLiteral("pulseRate"),
         {QString(), [](const QString &t) {
              bool ok = false;
              const int v = t.toInt(&ok, 10);
              return ok && v >= 1 && v <= 1000000;
          }}},
        // ARCSET ramp time: 0 to 100000 ms.
        {QStringLiteral("rampTime"),
         {QString(), [](const QString &t) {
              bool ok = false;
              const double v = t.toDouble(&ok);
              return ok && v >= 0.0 && v <= 100000.0;
          }}},
        // The remaining typed-value rules of the job language's checks.
        {QStringLiteral("pointIndex"), {QString(), [](const QString &t) { return isValidPointIndex(t); }}},
        {QStringLiteral("shapeSize"), {QString(), [](const QString &t) { return isValidShapeSize(t); }}},
        {QStringLiteral("conveyorPercent"), {QString(), [](const QString &t) { return isConveyorPercent(t); }}},
        {QStringLiteral("decelerationPercent"), {QString(), [](const QString &t) { return isDecelerationPercent(t); }}},
        {QStringLiteral("localVariableName"), {QString(), [](const QString &t) { return isLocalVariableName(t); }}},
        {QStringLiteral("oneTo99"), {QString(), [](const QString &t) { return isIdOneToNinetyNine(t); }}},
        {QStringLiteral("oneDigit"), {QString(), [](const QString &t) { return isDigitOneToNine(t); }}},
        // 2 mm/s up to the Cartesian maximum last received.
        {QStringLiteral("linearSpeedInRange"), {QString(), [](const QString &t) { return isLinearSpeedInRange(t); }}},
        // Settings: a TCP or serial port number, a baud rate.
        {QStringLiteral("port"), {QString(), [](const QString &t) { return isValidPortText(t); }}},
        {QStringLiteral("baudRate"), {QString(), [](const QString &t) { return isValidBaudRateText(t); }}},
        {QStringLiteral("notEmpty"), {QString(), [](const QString &t) { return !t.isEmpty(); }}},
        {QStringLiteral("any"), {QString(), [](const QString &) { return true; }}},
    };
    return validators;
}

} // namespace

const EditorValidator *editorValidator(const QString &name)
{
    const auto &t = table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

QStringList editorValidatorNames()
{
    QStringList names;
    for (const auto &entry : table())
        names << entry.first;
    return names;
}

bool editorAccepts(const QString &name, const QString &text)
{
    const EditorValidator *v = editorValidator(name);
    return v && v->accept && v->accept(text);
}

QValidator *makeTypingValidator(const QString &name, QObject *parent)
{
    const EditorValidator *v = editorValidator(name);
    if (!v || v->typing.isEmpty())
        return nullptr;
    return new QRegExpValidator(QRegExp(v->typing, Qt::CaseSensitive, QRegExp::RegExp), parent);
}

bool isSigned4Decimals(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^-?\\d+(\\.\\d{1,4})?$"));
    return pattern.match(text).hasMatch();
}

bool isSigned3Decimals(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral("^[-]\\d+(\\.\\d{1,3})?|\\d+(\\.\\d{1,3})?$"));
}

bool isSigned5Decimals(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral("^[-]\\d+(\\.\\d{1,5})?|\\d+(\\.\\d{1,5})?$"));
}

bool isNonNegative3Decimals(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral("^\\d+(\\.\\d{1,3})?$"));
}

bool isSigned1000Text(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral("-?(0|[1-9][0-9]{0,2})(\\.[0-9]{1,2})?|-?1000"));
}

bool isValidPortText(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok && v >= 1 && v <= 65535;
}

bool isValidBaudRateText(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral("^\\d{1,9}"));
}

bool isZeroToFiveText(const QString &text)
{
    return exactRegExpMatch(text, QStringLiteral("^0(\\.\\d{1,2})?|^[1-4](\\.\\d{1,2})?|^5$"));
}

Override readOverride(const QString &text, const QString &validator, double *value)
{
    bool number = false;
    const double v = text.toDouble(&number);
    if (!number)
        return Override::Unset;
    if (!editorAccepts(validator, text))
        return Override::Refused;
    *value = v;
    return Override::Accepted;
}

QString overrideText(double stored)
{
    return stored == kUnsetOverride ? QStringLiteral("N") : QString::number(stored, 'g', 6);
}

QString filterNoteText(const QString &text)
{
    static const QStringList sequences = {
        // ASCII punctuation
        QStringLiteral("!"), QStringLiteral("@"), QStringLiteral("#"), QStringLiteral("$"), QStringLiteral("%"),
        QStringLiteral("^"), QStringLiteral("&&"), QStringLiteral("*"), QStringLiteral("("), QStringLiteral(")"),
        QStringLiteral("~"), QStringLiteral("`"), QStringLiteral("-"), QStringLiteral("_"), QStringLiteral("+"),
        QStringLiteral("="), QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("["), QStringLiteral("]"),
        QStringLiteral("|"), QStringLiteral("\\"), QStringLiteral(":"), QStringLiteral(";"), QStringLiteral("\""),
        QStringLiteral("'"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("/"), QStringLiteral("?"),
        QStringLiteral(","),
        // full-width punctuation and the repeats
        QString(QChar(0xFF01)), QStringLiteral("@"), QStringLiteral("#"), QStringLiteral("$"), QStringLiteral("%"),
        QString(QChar(0xFF3E)), QStringLiteral("&&"), QStringLiteral("*"), QString(QChar(0xFF08)),
        QString(QChar(0xFF09)), QStringLiteral("~"), QStringLiteral("`"), QStringLiteral("-"),
        QString(QChar(0x2014)) + QChar(0x2014), QStringLiteral(","), QStringLiteral("="), QStringLiteral("{"),
        QStringLiteral("}"), QString(QChar(0x3010)), QString(QChar(0x3011)), QStringLiteral("|"),
        QString(QChar(0x3001)), QString(QChar(0xFF1A)), QString(QChar(0xFF1B)), QString(QChar(0x201C)),
        QString(QChar(0x2018)), QString(QChar(0x300A)), QString(QChar(0x300B)), QString(QChar(0xFF1F)),
        QString(QChar(0xFF0C)), QString(QChar(0x3002)),
    };
    QString result = text;
    for (const QString &s : sequences)
        result.remove(s);
    return result;
}
