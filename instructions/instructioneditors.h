#pragma once
// Start-up entry of the instruction editor families: declares every family
// on the editor mechanism, which registers its kinds in the EditorCatalogue.
// Runs by itself when the program starts (instructionhooks.cpp); safe to call
// again (declarations replace themselves).
void registerInstructionEditors();

// The families, one call per group (instructioneditors.cpp calls them all).
void declareControlFlowEditors();   // IF/ELSEIF, ELSE, WHILE, WAIT, JUMP, LABEL, CALL
void declareFrameAndAxisEditors();  // SWITCHTOOL/USER, USERCOORD_TRANS, GEARIN, SCREW, MRESET, EXTMOV
void declareLogicEditors();         // UNTIL, CRAFTLINE, CMDNOTE, POS_REACHABLE, LOGICAL_OP, arithmetic
void declareProgramControlEditors(); // PTHREAD_START/END, STOPRUN/RESTARTRUN, CONTINUERUN, PAUSERUN
void declareVariableEditors();      // TIMER, INT..SETBOOL, FORCESET
void declareMotionEditors();        // MOVJ..POLISH_EDGE on the motion page, SPEED, and IMOV/SAMOV
void declareIncrementEditor();      // IMOV, SAMOV
void declareTrackingEditors();      // SEARCH_OFF .. SEARCH_OFFSETEND, ARCTRACKON/OFF
void declareFinishingEditors();     // POLISH, LASER, SPRAY, LASER_CIRCLE, LASERTRACK, ARCBUILTIN
void declareExternalAxisEditors();  // MOVJEXT..MOVCEXT, MOVJDOUBLE..MOVCADOUBLE, MOVCOMM, SWITCHSYNC
void declarePositionEditors();      // TOFFSETON/OFF, COPYPOS, POS*ALL, READPOS, POSADD.., USER/TOOLFRAME_SET
void declareIoEditors();            // DIN..READ_DOUT and the message instructions READCOMM..PARSEMSG
void declareWeldingEditors();       // ARCON..FEEDWIRE and the seam-finding SEARCH_* pages
void declarePressEditors();         // press tending (PH_...), SETPOSMSG, WINDOW
void declarePalletEditors();        // PALON..PALOFF, vision, conveyor
void declareMiscEditors();          // laser shapes, timers, weld paths, REFP, SPOTWELD, drag and the rest

class QWidget;
// Makes the motion page at start-up, hidden, so that it exists before the
// first motion instruction is edited.
void preloadMotionPage(QWidget *mainWindow);
