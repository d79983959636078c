#include "axisrows.h"

#include "robottypes.h"

namespace AxisRows {

QVector<bool> visibleRows(int robotType, int externalAxes)
{
    QVector<bool> rows(RobotRows + ExternalRows, false);
    const int n = RobotTypes::axisCount(robotType);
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
