#include "editoraxes.h"

#include "robot.h"
#include "robottypes.h"
#include "foundation/axisnames.h"

int currentRobotAxisCount()
{
    return RobotTypes::axisCount(int(Robot::getInstance()->robotType));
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
