#include "axisnames.h"

#include "robot.h"

int robotAxisCountOfType(int robotType)
{
    if (robotType >= 1 && robotType <= 4)
        return 6;
    if (robotType == 5)
        return 5;
    if (robotType >= 6 && robotType <= 12)
        return 4;
    if (robotType >= 13 && robotType <= 15)
        return 3;
    if (robotType == 16)
        return 2;
    if (robotType == 17)
        return 7;
    if (robotType == 18)
        return 1;
    return 0;
}

int currentRobotAxisCount()
{
    return robotAxisCountOfType(int(Robot::getInstance()->robotType));
}

int currentExternalAxisCount()
{
    const int n = Robot::getInstance()->syncAxisCount();
    return n < 0 ? 0 : (n > 7 ? 7 : n);
}

QStringList frameAxisNames(int frame)
{
    static const char *const cartesian[] = {"X", "Y", "Z", "A", "B", "C", "D"};
    QStringList names;
    if (frame < 0 || frame > 3)
        return names;
    for (int i = 0; i < 7; ++i) {
        switch (frame) {
        case 0: names << QStringLiteral("J%1").arg(i + 1); break;
        case 1: names << QLatin1String(cartesian[i]); break;
        case 2: names << QStringLiteral("T") + QLatin1String(cartesian[i]); break;
        default: names << QStringLiteral("U") + QLatin1String(cartesian[i]); break;
        }
    }
    return names;
}

QString frameCode(int frame)
{
    switch (frame) {
    case 0: return QStringLiteral("RF");
    case 1: return QStringLiteral("BF");
    case 2: return QStringLiteral("TF");
    case 3: return QStringLiteral("UF");
    default: return QString();
    }
}

int frameOfCode(const QString &code)
{
    for (int f = 0; f < 4; ++f)
        if (frameCode(f) == code)
            return f;
    return -1;
}
