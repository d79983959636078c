#pragma once
// The 21 values of a press-tending point, built from typed values (hand
// modification) or from a live record (teaching, and a new point taken from
// the live position): one pure function for every path, by robot group,
// point kind, frame and angle display.
//
// Values: 0 frame, 1 joint flag, 2 posture, 3 tool, 4 user, 5 and 6 zero,
// 7 to 13 the robot's seven values, 14 to 20 the external axes. Cartesian
// angles (values 10 to 12) are held in radians.
#include <QVector>

namespace PressPoint {

enum class Kind { P, GP, E, GE };
enum class Source { Typed, Taught };
enum class Group { SevenAxis, SixAxis, FourAxis, OneAxis, ThreeAxisCartesian, FiveAxis, Other };

Group groupOf(int robotType);

// The posture selector and the robot's configuration.
struct Posture
{
    int hand = 0;          // 0 none, 1 left, 2 right
    int configuration = 0; // 0 "current", 1 to 9 configurations 0 to 8
    int tool = 0;
    int user = 0;
    int currentConfiguration = 0; // the robot's, for "current"
};

// Value 2 of a point of the kind built from the source.
int postureValue(int robotType, Kind kind, Source source, const Posture &posture);

// The angle conversion of the shown values (pi taken as 3.1415926).
double degreesToRadians(double degrees);

struct Input
{
    int robotType = 0;
    Kind kind = Kind::P;
    Source source = Source::Typed;
    int frame = 0;          // 0 joint, 1 Cartesian, 2 tool, 3 user
    bool degrees = false;   // angles are shown (and typed) in degrees
    Posture posture;
    QVector<double> values; // typed: the 12 edits; taught: the record's 7 values (radians), then up to 5 external axes
    int externalAxes = 0;   // the robot's external axes (GE: values 14 on)
    QVector<double> base;   // the point as stored (21 values; kept where nothing is written)
};

// The point's 21 values; false when the robot group or kind has no values
// defined (nothing may then be stored).
bool build(const Input &in, QVector<double> &out);

} // namespace PressPoint
