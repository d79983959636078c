#pragma once
// Which robot the pendant works on. `currentRobot` is 1 to 4 in single-robot
// mode and 0 while multi-robot mode is on, when `multiRobotNumber` names the
// robot. currentRobotNumber() is the "robot" of every request.
#include <QString>

extern int currentRobot;
extern int multiRobotNumber;

int currentRobotNumber();

// mode 0: single robot `robot`; mode 1: multi-robot mode on `robot`;
// any other mode changes nothing.
void setCurrentRobot(int mode, int robot);
