#include "programstates.h"

int robotProgramStates[4] = {0, 0, 0, 0};

int robotProgramState(int robot)
{
    return robot >= 1 && robot <= 4 ? robotProgramStates[robot - 1] : 0;
}
