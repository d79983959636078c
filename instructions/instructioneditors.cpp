#include "instructioneditors.h"

void registerInstructionEditors()
{
    declareControlFlowEditors();
    declareFrameAndAxisEditors();
    declareLogicEditors();
    declareProgramControlEditors();
    declareVariableEditors();
    declareMotionEditors();
    declareTrackingEditors();
    declareFinishingEditors();
    declarePalletEditors();
    declareMiscEditors();
}
