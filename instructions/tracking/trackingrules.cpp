#include "tracking/trackingrules.h"

#include <cmath>

CalcShape calcShape(int part, int type)
{
    CalcShape s;
    if (part == 1) {
        s.points = 3;
        return s;
    }
    if (part != 0) {
        s.toPoint = false;
        return s;
    }
    switch (type) {
    case 0: s.points = 1; break;
    case 1: case 7: s.points = 2; break;
    case 2: case 5: s.points = 3; s.toPoint = false; break;
    case 3: s.points = 3; break;
    case 4: s.points = 4; break;
    case 6: s.points = 4; s.toPoint = false; break;
    case 8: s.points = 6; s.toPoint = false; break;
    case 9: s.points = 2; s.length = true; break;
    default: s.toPoint = false; break;
    }
    return s;
}

bool isTableDelay(const QString &text)
{
    const double v = text.toDouble(); // no number: 0
    return v >= 0 && v <= 10;
}

double roundedLength(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return -1;
    return QString::number(v, 'f', 2).toDouble();
}

bool isCalcLength(const QString &text)
{
    const double v = roundedLength(text);
    return v >= 0 && v <= 100000;
}

bool isSpeedInRange(const QString &text, double maximum)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && maximum > 0 && v >= 2 && v <= maximum;
}

bool isSmoothingText(const QString &text)
{
    const int v = text.toInt(); // no integer: 0
    return v >= 0 && v <= 5;
}

bool isPercentNumber(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && v >= 1 && v <= 100;
}
