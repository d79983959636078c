#include "currentrobot.h"

int currentRobot = 1;
int multiRobotNumber = 1;

int currentRobotNumber()
{
    return currentRobot != 0 ? currentRobot : multiRobotNumber;
}

void setCurrentRobot(int mode, int robot)
{
    if (mode == 0) {
        currentRobot = robot;
    } else if (mode == 1) {
        currentRobot = 0;
        multiRobotNumber = robot;
    }
}
