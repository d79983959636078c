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
    declarePositionEditors();
    declareIoEditors();
    declareWeldingEditors();
    declarePressEditors();
    declarePalletEditors();
    declareMiscEditors();
}
