#pragma once
// Shared rows of the IO, message and welding editor declarations: the
// process-number row and the red hint.
#include "instructioneditor.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

// A process (or net) number combo: the instruction stores index + 1; a
// stored number the combo does not list leaves it without a selection, and
// OK then refuses instead of storing 0.
inline RowBinding processNumberRow(const QString &widget, const std::string &field, int last = 9)
{
    RowBinding b = RowBinding::choice(widget, field).offset(1);
    b.list = EditorList::numbers(1, last);
    b.refusal = Refusal::message(QStringLiteral("编号未选择，请重新选择"));
    return b;
}

// The red and black looks of a hint or unit label that marks a refused value.
inline Refusal redHint(const QString &red = QStringLiteral("color: rgb(255, 0, 0);"),
                       const QString &black = QStringLiteral("color: rgb(0, 0, 0);"))
{
    return Refusal::redLabel(red, black);
}

// The groups of the IO family (declareIoEditors() calls both).
void declareIoPortEditors();   // DIN, AIN, DOUT, PULSEOUT, AOUT, READ_DOUT
void declareMessageEditors();  // READCOMM, SENDMSG, PRINTMSG, OPENMSG/CLOSEMSG, MSG_CONN_ST, PARSEMSG
void declareArcEditors();         // ARCON .. FEEDWIRE
void declareSeamFindingEditors(); // SEARCH_INITIALIZE, _MEASURE, _CORR, _CANCELCORR, _CALBR
