#include "editoraxes.h"

#include "robot.h"
#include "foundation/axisnames.h"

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
    switch (frame) {
    case 0: return joint7AxisNames;
    case 1: return base7AxisNames;
    case 2: return tool7AxisNames;
    case 3: return user7AxisNames;
    default: return QStringList();
    }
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
