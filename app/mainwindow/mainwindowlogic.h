#pragma once
// The rules behind the main window's status bar and title bar, kept free of
// widgets so the tables can be checked on their own: title paths, speed and
// coordinate texts, speed stepping, robot stepping and release numbers.
// Texts are translated in the main window's context ("CMainInterface").
#include <QString>

namespace MainWindowLogic {

// ---- title path ----
enum class CountLabel {
    Keep,          // leave the count label as it is
    Clear,         // empty it
    ProgramCount,  // "总共" n "个程序", fitted to its text
    LineCount      // "总共" n-2 "行指令", fitted to its text
};

struct Title {
    bool found = false;
    QString path;           // translated path text
    CountLabel count = CountLabel::Keep;
    QString countText;      // for ProgramCount / LineCount
};

// toolMethodText: the text of the tool page's method button, or a null
// string when the tool page does not exist.
Title titleFor(int currentwnd, int index, int number, bool resetJob, const QString &toolMethodText);

QString programCountText(int number);
QString lineCountText(int number);

// Count label placement for a text of `length` characters: width and x keep
// the right edge at 700. The enlarged layout moves the project count again.
int countLabelWidth(int length);
int countLabelX(int length);
int enlargedProjectCountX(int length);

// ---- speed ----
bool isFineStep(int speed);
// Text of a speed on the status bar and the speed pop-up: fine steps in the
// unit of the coordinate system (0 joint: degrees, else millimetres).
QString speedText(int speed, int coord);
// The number the shortcut-keys page shows for a fine step ("0.1" / "1").
QString shortcutSpeedText(int speed, int coord);
// A fine-step text converted to the unit of `coord`; other texts unchanged.
QString convertSpeedText(const QString &text, int coord);

struct SpeedStep {
    int value = 0;
    QString text;        // new text of the current-speed button
    bool textChanges = true;
};
// "+" and "-" of the speed pop-up from the text the button shows now.
SpeedStep speedUp(const QString &shownText, int coord);
SpeedStep speedDown(const QString &shownText, int coord, int operationMode);

// ---- coordinate label ----
// Label text for a coordinate system, or a null string when the robot type
// does not show it (type 18 only joint; type 0 and unknown types nothing).
QString coordLabelText(int coord, int robotType, int userFrame);

// ---- robots ----
// The robot the Rob key goes to (0 = all robots in run mode).
int nextRobotNumber(int operationMode, int current, int robotSum);
// The configuration guide's step back: current - 1, wrapping to robotSum.
int previousRobotNumber(int current, int robotSum);
// 1..4 for exactly "Robot1".."Robot4", else 0.
int robotNumberFromLabel(const QString &label);

// ---- release number ----
// Compares two "a.b.c" release numbers part by part as integers (a part that
// is not a number counts as 0). Sets ok false when either has not exactly
// three parts.
int compareRelease(const QString &left, const QString &right, bool *ok);

// The pendant's own release number.
QString programRelease();

} // namespace MainWindowLogic
