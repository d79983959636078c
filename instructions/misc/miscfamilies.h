#pragma once
// The families of instructions/misc, called by declareMiscEditors(), and
// the move-to-point request the point pages share.
#include <QString>

class InstructionEditor;

void declareWeldPathEditors(); // REFP, SPOTWELD, weld paths, drag, READPOSMSG, POS_STRETCH

// Asks the controller to move the robot to the named point of the open job
// (0x3005). Sent only in teach mode with the servo on and the enabling
// switch held; false when not sent. One request on the last reported
// state: the operator holds no key while the robot moves.
bool requestMoveToPoint(const InstructionEditor &e, const QString &point);

// Sets the chosen local point of the REFP page to the captured position;
// refused before the first position reply.
void setRefpPointToCurrent(InstructionEditor &e);
