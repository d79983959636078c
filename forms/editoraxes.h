#pragma once
// Axis facts the editors ask of the settings hub, kept where the editors can
// reach them: the robot axes of a robot type, the captions of the seven axes
// in each frame and the current robot's external (synchronised) axes. The
// settings hub answers its own questions from here.
#include <QString>
#include <QStringList>

// Robot axes of a robot type: 6 for types 1-4, 5 for 5, 4 for 6-12, 3 for
// 13-15, 2 for 16, 7 for 17, 1 for 18, else 0.
int robotAxisCountOfType(int robotType);
// The current robot's robot axes.
int currentRobotAxisCount();
// The current robot's external axes (0 to 7).
int currentExternalAxisCount();
// Captions of the seven axes of a frame (0 joint "J1".."J7", 1 Cartesian
// "X".."D", 2 tool "TX".."TD", 3 user "UX".."UD"); empty for another frame.
QStringList frameAxisNames(int frame);
// Frame codes of the position instructions: "RF", "BF", "TF", "UF" for 0 to
// 3; frameOfCode answers -1 for any other text.
QString frameCode(int frame);
int frameOfCode(const QString &code);
