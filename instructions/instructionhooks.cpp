// The instruction editor families are registered by the program at start-up
// (registerInstructionEditors, called from the program's main once the
// application exists); registering from a static initialiser would run before
// the shared texts of other files are constructed.
#include "instructioneditors.h"

extern "C" void velmo_instructions_hooks() {}
