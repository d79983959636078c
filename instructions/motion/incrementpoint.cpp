#include "motion/incrementpoint.h"

#include "helpers.h"
#include "robot.h"
#include "robottypes.h"
#include "validators.h"

bool remappedFourAxis(int type)
{
    return type == R_SCARA || type == R_SCARA_1 || type == R_FOURAXIS_PALLET || type == R_FOURAXIS_PALLET_1
           || type == R_FOUR_POLAR_COORDINATE_1;
}

namespace {

const double kNoValue = 99999.0;

QString incrementNumber(double x)
{
    return QString::number(x, 'g', 6);
}

} // namespace

IncrementPointText parseIncrementPointText(const QString &text)
{
    IncrementPointText out;
    const QStringList parts = text.split(QLatin1Char('('));
    if (parts.size() != 2)
        return out;
    out.numberText = parts.at(0);
    QString values = parts.at(1);
    const int close = values.indexOf(QLatin1Char(')'));
    if (close >= 0)
        values = values.left(close);
    if (!values.isEmpty())
        out.entries = values.split(QLatin1Char(' '));
    return out;
}

QString incrementPointText(int number, const QStringList &entries)
{
    return QString::number(number) + QLatin1Char('(') + entries.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString incrementPointName(const QString &numberText, QChar letter)
{
    if (!isValidPointIndex(numberText))
        return QString();
    const int n = numberText.toInt();
    if (n < 0 || n > 999)
        return QString();
    return QString(letter) + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

QVector<double> incrementPointValues(int frame, int tool, int user, const QStringList &entries, bool rPoint,
                                     int robotType, bool degrees)
{
    QVector<double> v(14, 0.0);
    v[0] = frame;
    v[1] = frame == 0 ? 0 : 1;
    if (frame >= 2)
        v[3] = tool;
    if (frame == 3)
        v[4] = user;
    QVector<double> e;
    QVector<bool> given;
    for (const QString &t : entries) {
        bool ok = false;
        const double x = t.toDouble(&ok);
        e << (ok ? x : (rPoint ? kNoValue : 0.0));
        given << ok;
    }
    const auto conv = [&](double x) { return degrees && x != kNoValue ? degToRad(x) : x; };
    if (remappedFourAxis(robotType) && frame != 0) {
        for (int i = 0; i < 3 && i < e.size(); ++i)
            v[7 + i] = e[i];
        v[10] = rPoint ? 3.14159 : 0.0;
        v[11] = 0.0;
        if (e.size() > 3)
            v[12] = (rPoint && e[3] == kNoValue) ? kNoValue : conv(e[3]);
        return v;
    }
    for (int i = 0; i < e.size() && 7 + i < 14; ++i) {
        double x = e[i];
        if (7 + i >= 10 && frame != 0 && !(rPoint && x == kNoValue))
            x = conv(x);
        v[7 + i] = x;
    }
    return v;
}

QStringList incrementEntriesOf(const QVector<double> &values, bool rPoint, int robotType, bool degrees)
{
    QStringList out;
    const int n = RobotTypes::axisCount(robotType);
    if (values.size() < 14)
        return out;
    const int frame = int(values[0]);
    const auto shown = [&](int index) {
        const double x = values[index];
        if (rPoint && x == kNoValue)
            return QStringLiteral("N");
        return incrementNumber(index >= 10 && frame != 0 && degrees ? radToDeg(x) : x);
    };
    if (remappedFourAxis(robotType) && frame != 0) {
        out << shown(7) << shown(8) << shown(9) << shown(12);
        return out.mid(0, n);
    }
    for (int i = 0; i < n; ++i)
        out << shown(7 + i);
    return out;
}
