#pragma once
// The point text of the increment moves IMOV (an S point) and SAMOV (an R
// point): the point number, then the values in parentheses separated by
// single blanks, "5(0 0 10 0 0 0)". "N" stands for an R point axis without
// a value (stored as 99999).
#include <QString>
#include <QStringList>
#include <QVector>

struct IncrementPointText
{
    QString numberText;   // empty unless the text holds exactly one "("
    QStringList entries;  // the value texts, as typed
};

IncrementPointText parseIncrementPointText(const QString &text);

// The text of a point number and its entries.
QString incrementPointText(int number, const QStringList &entries);

// The point name of a number text: letter ('S' or 'R') and three digits;
// empty for a text that is no number from 1 to 999 (0 too for an R point;
// "000" is refused for both, being no point).
QString incrementPointName(const QString &numberText, QChar letter);

// Values 0 to 13 of the point: frame pair (RF 0,0; BF 1,1; TF 2,1; UF 3,1),
// tool and user frame numbers (TF: tool; UF: both), the entries from value 7
// on. A four-axis robot that keeps its rotation about Z in the fourth entry
// (remapped types 6 to 9 and 12) puts it into value 12 outside the joint
// frame, with pi (R points) or 0 (S points) as value 10. Rotations (value
// 10 on) typed in degrees are converted outside the joint frame. An entry
// that is no number is 0 in an S point, 99999 in an R point (never converted).
QVector<double> incrementPointValues(int frame, int tool, int user, const QStringList &entries, bool rPoint,
                                     int robotType, bool degrees);

// The four-axis types whose Cartesian increments are X, Y, Z and C (values 7,
// 8, 9 and 12): R_SCARA, R_SCARA_1, R_FOURAXIS_PALLET, R_FOURAXIS_PALLET_1
// and R_FOUR_POLAR_COORDINATE_1. The point text shows as many entries as the
// type has axes (the robot-type table).
bool remappedFourAxis(int robotType);

// The entries of a stored point for its text (the inverse of the above):
// "N" for 99999 in an R point, rotations in degrees when `degrees`.
QStringList incrementEntriesOf(const QVector<double> &values, bool rPoint, int robotType, bool degrees);
