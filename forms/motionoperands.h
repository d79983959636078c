#pragma once
// The motion-operand group: the V, PL, ACC, DEC, TIME and SPIN operands of
// the motion instructions. Each operand is a constant or a variable
// reference; on a page it is a source combo, a constant widget and a
// variable-name combo sharing one cell, of which one is shown. The frame
// (InstructionEditor) loads, checks and writes the operands a declaration
// lists in EditorSpec::operands; the rules below are the ones every motion
// page shares, written once.
#include "editorlists.h"

#include <QString>

#include <functional>

class Command;

// The source combo of an operand offers either the five sources
// ("自定义", "INT", "DOUBLE", "GINT", "GDOUBLE") or, for the integer
// operands PL and SPIN, three ("自定义", "INT", "GINT").
// A switch operand (SYNC) offers "自定义", "BOOL", "GBOOL" (kinds 0, 3, 6).
enum class OperandSources { All, IntegerOnly, Boolean };

// The operand kind stored in an instruction ("value": 0 constant, 1 local
// INT, 2 local DOUBLE, 4 global INT, 5 global DOUBLE) for a source index;
// -1 for an index the combo does not offer.
int operandKindOfSource(int sourceIndex, OperandSources sources);
// The source index that shows a stored kind; -1 for a kind the combo does
// not offer (BOOL kinds, or DOUBLE kinds of an integer operand).
int sourceOfOperandKind(int kind, OperandSources sources);
// The variable names a source offers (none for the constant).
EditorList operandNames(int sourceIndex, OperandSources sources);

// The velocity of a motion and the ACC and DEC that follow it.
struct VelocityFields
{
    QString v, acc, dec;
    bool clamped = false; // V was above the Cartesian maximum and was set to it
};

// MOVJ takes V as a percentage, MOVL in mm/s: switching MOVL to MOVJ
// divides V by 10 (at most 100), MOVJ to MOVL multiplies it by 10; ACC and
// DEC follow the percentage (at most 100, two decimals; a linear percentage
// below 1 gives "1").
VelocityFields switchVelocityUnit(const QString &v, bool toJoint);

// ACC and DEC after the operator typed V. Joint: both min(V, 100) with two
// decimals. Linear: V above `maxVelocity` is set to it (`clamped`); a
// maximum of 0 is not known yet and clamps nothing; then V / 10 below 1
// gives "1", else min(V / 10, 100) with two decimals. A V that is no number
// changes nothing (the fields come back as given in `current`).
VelocityFields followVelocity(const QString &v, bool joint, double maxVelocity, const VelocityFields &current);

// The V, PL, ACC and DEC numbers of the nearest instruction of `type` at
// or above `row` (line 0, the opening NOP, is never looked at), as the
// fields show them ('g' 6 digits, PL as an integer). `commandAt` answers a
// line of the program, null past its end. False when there is none.
struct CopiedOperands
{
    QString v, pl, acc, dec;
};
bool operandsOfPrevious(const std::function<const Command *(int line)> &commandAt, int row, int type,
                        CopiedOperands *out);

// The texts an empty constant stands for: V 10, PL 0, ACC and DEC 20. TIME
// has none (an empty TIME is refused).
extern const char *const kEmptyVelocity;
extern const char *const kEmptySmoothing;
extern const char *const kEmptyAccDec;
