#pragma once
// Axis facts the editors ask of the settings hub, kept where the editors can
// reach them: the current robot's axes (from the robot-type table), the
// captions of the seven axes in each frame and the current robot's external
// (synchronised) axes. The settings hub answers its own questions from here.
#include <QString>
#include <QStringList>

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
