// Installs the instruction editor families when the program starts: the
// program (and every suite) that links this layer gets its kinds in the
// editor catalogue before main(), without a lower layer naming this one.
#include "instructioneditors.h"

extern "C" void velmo_instructions_hooks() {}

namespace {
const bool registered = (registerInstructionEditors(), true);
}
