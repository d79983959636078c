#include "axisrows.h"

namespace AxisRows {

int axisCount(int type)
{
    switch (type) {
    case 17: return 7;
    case 1: case 2: case 3: case 4: return 6;
    case 5: return 5;
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: return 4;
    case 13: case 14: case 15: return 3;
    case 16: return 2;
    case 18: return 1;
    default: return 0;
    }
}

QVector<bool> visibleRows(int robotType, int externalAxes)
{
    QVector<bool> rows(RobotRows + ExternalRows, false);
    const int n = axisCount(robotType);
    if (n == 0)
        return rows;
    for (int i = 0; i < n; ++i)
        rows[i] = true;
    if (externalAxes >= 1 && externalAxes <= ExternalRows)
        for (int k = 0; k < externalAxes; ++k)
            rows[RobotRows + k] = true;
    return rows;
}

} // namespace AxisRows
