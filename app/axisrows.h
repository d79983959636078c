#pragma once
// The axis-row rule of the monitor pages: how many robot axes a robot type
// has, and which of the twelve rows (J1..J7, then O1..O5) a page shows for a
// robot type and its number of external axes.
#include <QVector>

namespace AxisRows {

constexpr int RobotRows = 7;
constexpr int ExternalRows = 5;

// Robot axes of a type (RobotType codes); 0 for R_NULL and unknown codes.
int axisCount(int robotType);
// Twelve flags: rows 0..n-1 for the robot axes, rows 7..7+m-1 for the
// external axes. An unknown type shows nothing; more than five external axes
// show no external row.
QVector<bool> visibleRows(int robotType, int externalAxes);

} // namespace AxisRows
