#pragma once
// The pure rules of the seam-search pages: which operands a SEARCH_CALC
// of a workpiece type and calculation type writes (the same order the job
// text gives them), and the number checks of the pages.
#include <QString>

struct CalcShape
{
    int points = 0;       // P1 .. Pn are used
    bool length = false;  // the length operand (vector calculation)
    bool toPoint = true;  // the result is an output point; else a user frame
};

// PART 0: by TYPE (0 .. 9); PART 1: three points and an output point.
// Unknown parts or types use no operand.
CalcShape calcShape(int part, int type);

// The delay of a parameter table, 0 to 10; text that is no number counts as 0.
bool isTableDelay(const QString &text);
// The SEARCH_CALC length rounded to two decimals (no number: -1).
double roundedLength(const QString &text);
// 0 to 100000 after rounding to two decimals.
bool isCalcLength(const QString &text);
// A speed from 2 up to the controller's Cartesian maximum; false while
// the maximum is not known (0).
bool isSpeedInRange(const QString &text, double maximum);
// Smoothing 0 to 5: a text that is no integer counts as 0.
bool isSmoothingText(const QString &text);
// A real number from 1 to 100.
bool isPercentNumber(const QString &text);
