#include "press/presspoint.h"

namespace PressPoint {

namespace {

constexpr double kFixedA = 3.14159;

bool isScaraHand(int t) // the SCARA robots
{
    return t == 6 || t == 7 || t == 13 || t == 16;
}

void framePair(QVector<double> &v, int frame)
{
    v[0] = frame;
    v[1] = frame == 0 ? 0 : 1;
}

// Values 7 to 13 of a P or GP point from typed edits. `a` is the fixed A
// (already in radians); typed values that land in 10 to 12 are angles and
// are converted when `convert` is set.
void robotValues(Group g, int frame, const QVector<double> &e, double a, bool convert, QVector<double> &v)
{
    const auto edit = [&e](int i) { return i < e.size() ? e.at(i) : 0.0; };
    const auto put = [&](int index, int i) {
        v[index] = convert && index >= 10 && index <= 12 ? degreesToRadians(edit(i)) : edit(i);
    };
    for (int i = 7; i <= 13; ++i)
        v[i] = 0.0;
    switch (g) {
    case Group::SevenAxis:
        for (int i = 0; i < 7; ++i)
            put(7 + i, i);
        break;
    case Group::SixAxis:
        for (int i = 0; i < 6; ++i)
            put(7 + i, i);
        break;
    case Group::FourAxis:
        if (frame == 0) {
            for (int i = 0; i < 4; ++i)
                v[7 + i] = edit(i); // joint values, never converted
        } else {
            for (int i = 0; i < 3; ++i)
                put(7 + i, i);
            v[10] = a;
            put(12, 3);
        }
        break;
    case Group::OneAxis: put(7, 0); break;
    case Group::ThreeAxisCartesian:
        for (int i = 0; i < 3; ++i)
            put(7 + i, i);
        v[10] = a;
        break;
    case Group::FiveAxis:
        for (int i = 0; i < 5; ++i)
            put(7 + i, i);
        break;
    case Group::Other: break;
    }
}

} // namespace

Group groupOf(int t)
{
    switch (t) {
    case 17: return Group::SevenAxis;
    case 1: case 2: return Group::SixAxis;
    case 6: case 7: case 8: case 9: case 10: case 12: case 13: case 16: return Group::FourAxis;
    case 18: return Group::OneAxis;
    case 14: case 15: return Group::ThreeAxisCartesian;
    case 5: return Group::FiveAxis;
    default: return Group::Other;
    }
}

double degreesToRadians(double degrees)
{
    return degrees * 0.017453292222222222;
}

int postureValue(int t, Kind kind, Source source, const Posture &p)
{
    if (kind == Kind::P || kind == Kind::GP) {
        if (t == 1)
            return p.configuration == 0 ? p.currentConfiguration : p.configuration - 1;
        return groupOf(t) == Group::FourAxis ? p.hand : 0;
    }
    if (source == Source::Typed) {
        if (t == 1)
            return p.configuration;
        return isScaraHand(t) ? p.hand : 0;
    }
    if (t == 1 || t == 4)
        return p.configuration;
    return isScaraHand(t) || t == 12 ? p.hand : 0;
}

bool build(const Input &in, QVector<double> &out)
{
    out = in.base;
    out.resize(21);
    const Group g = groupOf(in.robotType);
    const bool external = in.kind == Kind::E || in.kind == Kind::GE;

    if (in.source == Source::Taught && !external) {
        // The live record: its own frame, its values in radians as the
        // controller sent them; the external axes keep theirs.
        if (g == Group::Other)
            return false;
        framePair(out, in.frame);
        out[2] = postureValue(in.robotType, in.kind, in.source, in.posture);
        out[3] = in.posture.tool;
        out[4] = in.posture.user;
        out[5] = out[6] = 0.0;
        for (int i = 0; i < 7; ++i)
            out[7 + i] = i < in.values.size() ? in.values.at(i) : 0.0;
        return true;
    }

    if (!external) {
        if (g == Group::Other)
            return in.kind == Kind::P; // a P point stays as it is; a GP point has no values
        if (in.kind == Kind::P) {
            // A one-axis point keeps its frame unless it is typed in joints.
            if (g != Group::OneAxis || in.frame == 0)
                framePair(out, in.frame);
            robotValues(g, in.frame, in.values, kFixedA, in.degrees && out[0] != 0.0, out);
        } else {
            framePair(out, in.frame);
            out[5] = out[6] = 0.0;
            // Shown in degrees the fixed A is 180, sent converted.
            const bool convert = in.degrees && in.frame != 0;
            robotValues(g, in.frame, in.values, convert ? degreesToRadians(180.0) : kFixedA, convert, out);
        }
        out[2] = postureValue(in.robotType, in.kind, in.source, in.posture);
        out[3] = in.posture.tool;
        out[4] = in.posture.user;
        return true;
    }

    // Typed E points need a robot with values; a taught one any robot.
    if (in.kind == Kind::E && (in.robotType == 0
                               || (in.source == Source::Typed && (in.robotType == 4 || in.robotType == 11))))
        return false;
    framePair(out, in.frame);
    out[2] = postureValue(in.robotType, in.kind, in.source, in.posture);
    out[3] = in.posture.tool;
    out[4] = in.posture.user;
    out[5] = out[6] = 0.0;
    const auto value = [&in](int i) { return i < in.values.size() ? in.values.at(i) : 0.0; };
    for (int i = 0; i < 7; ++i)
        out[7 + i] = value(i);
    if (in.kind == Kind::E) {
        for (int i = 7; i < 12; ++i)
            out[7 + i] = value(i);
        // Values 19 and 20 keep theirs.
        if (in.degrees && in.frame != 0 && in.source == Source::Typed)
            for (int i = 10; i <= 12; ++i)
                out[i] = degreesToRadians(out[i]);
    } else {
        for (int i = 0; i < 7; ++i)
            out[14 + i] = i < in.externalAxes && i < 5 ? value(7 + i) : 0.0;
        // Joint values are kept as shown, as for every other kind: only
        // Cartesian angles are held in radians.
        if (in.degrees && in.frame != 0 && in.source == Source::Typed)
            for (int i = 10; i <= 12; ++i)
                out[i] = degreesToRadians(out[i]);
    }
    return true;
}

} // namespace PressPoint
