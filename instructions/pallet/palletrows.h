#pragma once
// Small helpers shared by the palletising, vision, conveyor and the other
// editor declarations of this folder and of instructions/misc: the rows
// every family repeats.
#include "editordeclaration.h"

#include <QString>

namespace PalletRows {

// A choice of the numbers 1 .. `to` stored as the number itself: a loaded
// number outside the list selects nothing and OK refuses it.
RowBinding numberChoice(const QString &widget, const std::string &field, int to, int from = 1);

// The red mark on a row's comment label and its black reset.
Refusal redComment();

} // namespace PalletRows

// The families of this folder, called by declarePalletEditors().
void declareVisionEditors();
void declareConveyorEditors();
