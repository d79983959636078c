#pragma once
// Program state of robots 1 to 4 as the main window records it from the
// controller's reports: 0 stopped, 1 paused, 2 running. The run control and
// the running-line tracking of the program editor read it.
extern int robotProgramStates[4];

// The state of robot 1 to 4; 0 for any other number.
int robotProgramState(int robot);
