#pragma once
// The job each robot (1 to 4) has open in the program editor. An empty name
// means none. Read back only while the controller is connected.
#include <QString>

QString openJobName(int robot);
void setOpenJob(int robot, const QString &job);
// Forgets the robot's job only when it is `job`.
void clearOpenJob(int robot, const QString &job);
// Renames the robot's job only when it is `oldName`.
void renameOpenJob(int robot, const QString &oldName, const QString &newName);
