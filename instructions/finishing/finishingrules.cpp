#include "finishing/finishingrules.h"

#include <cmath>

bool isIntegerIn(const QString &text, int low, int high)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v >= low && v <= high;
}

bool isNumberIn(const QString &text, double low, double high)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) && v >= low && v <= high;
}

bool isOwnVoltageGroup(const QString &analogText)
{
    bool ok = false;
    const int v = analogText.toInt(&ok);
    return ok && v == 0;
}

bool isSprayVoltage(const QString &text)
{
    return isNumberIn(text, 0, 10);
}

QString trimmedFourDecimals(double value)
{
    QString t = QString::number(value, 'f', 4);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t;
}

BuiltinValues builtinValues(const QStringList &texts)
{
    BuiltinValues out;
    bool ended = false;
    for (int i = 0; i < texts.size(); ++i) {
        const QString &t = texts.at(i);
        if (t.isEmpty()) {
            ended = true;
            continue;
        }
        if (ended) {
            out.gap = QString(QChar('A' + i));
            return out;
        }
        out.values.append(t.toDouble());
    }
    return out;
}
