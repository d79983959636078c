#pragma once
// Settling the point of a motion instruction in a background-task program:
// only MOVJ and MOVL bind there, by name (a point given by a variable is
// refused); a global point needs no binding; a point the program holds is
// bound; a point it lacks is made from the motion page's position record
// (jobPointSources().pointToPoint) and added to the program.
class Command;
class JobProgram;

bool bindTaskMovePosition(JobProgram *program, Command *command);
