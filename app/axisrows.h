#pragma once
// The axis-row rule of the monitor pages: which of the twelve rows (J1..J7,
// then O1..O5) a page shows for a robot type (its axes from the robot-type
// table) and its number of external axes.
#include <QVector>

namespace AxisRows {

constexpr int RobotRows = 7;
constexpr int ExternalRows = 5;

// Twelve flags: rows 0..n-1 for the robot axes, rows 7..7+m-1 for the
// external axes. An unknown type shows nothing; more than five external axes
// show no external row.
QVector<bool> visibleRows(int robotType, int externalAxes);

} // namespace AxisRows
