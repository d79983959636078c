#pragma once
// The robot types: one table of what the pendant knows about each kinematic
// type (its code and display name, the number the controller reports it as,
// its axes, point family and posture, and the layout of its DH reply). Every
// per-type question is asked here; a screen that needs a layout of its own
// per type keys it on this table (a new column) instead of switching over
// the type codes again.
//
// Light on purpose: Qt strings only, no QObject, so that any layer can ask.
#include <QString>

#include <vector>

// Kinematic type of a robot; the codes are the strings of the table below.
enum RobotType : int {
    R_NULL = 0,
    R_GENERAL_6S = 1,
    R_GENERAL_6S_1 = 2,
    R_SIXAXIS_SPRAY_ZKT = 3,
    R_GENERAL_6S_2 = 4,
    R_GENERAL_5S = 5,
    R_SCARA = 6,
    R_SCARA_1 = 7,
    R_FOURAXIS_PALLET = 8,
    R_FOURAXIS_PALLET_1 = 9,
    R_FOURAXIS = 10,
    R_FOUR_CARTESIAN_COORDINATE = 11,
    R_FOUR_POLAR_COORDINATE_1 = 12,
    R_SCARA_THREEAXIS = 13,
    R_THREE_CARTESIAN_COORDINATE = 14,
    R_THREE_CARTESIAN_COORDINATE_1 = 15,
    R_SCARA_TWOAXIS = 16,
    R_GENERAL_7S = 17,
    R_GENERAL_1S = 18,
};

// How a type's points are shown and stored (the point codec and the point
// panels): the axis fields a point uses and how its Cartesian values map.
enum class RobotFamily { None, SingleAxis, ThreeAxisCartesian, FourAxis, FiveAxis, SixAxis, SevenAxis };

// What value 2 of a point (the posture) holds for a type.
enum class RobotPosture { None, Hand, Configuration };

// One value of the DH display list (the DH reply flattened for the settings
// pages): a member of the reply and the index or name it is read at.
struct DhEntry
{
    enum Source : unsigned char {
        LinkA,      // Link[index].a
        LinkD,      // Link[index].d
        LinkTheta,  // Link[index].theta
        LinkL,      // Link.L<index> (Link as an object)
        Ratio,      // Link.conversionRatio[index]
        Couple,     // CoupleCoe.Couple_Coe_<pair>, index into kDhCouplePairs
        LimitMax,   // dynamicLimit.max
        LimitMin,   // dynamicLimit.min
        Empty,      // an empty element
    };
    Source source;
    int index;
};

// The seven coupling pairs in their list order: "1_2", "2_3", "3_2", "3_4",
// "4_5", "4_6", "5_6".
extern const char *const kDhCouplePairs[7];

// The DH layout of a type: the display list in order, and the operation log
// line written on reception (none when `logText` is null). Link, limit and
// ratio values are shown in g6 form and logged as numbers; coupling values
// are shown and logged in their JSON text. The log markers are filled in
// turn from `logArgs` (a text may keep markers no argument reaches).
struct DhLayout
{
    std::vector<DhEntry> list;
    const char *logText = nullptr; // translated in the context "QObject"
    std::vector<DhEntry> logArgs;
};

struct RobotTypeFacts
{
    RobotType type;
    const char *code;        // "R_GENERAL_6S"
    const char *displayName; // translated in the context "Robot"
    // The controller's number for the type in its type report (0x2E03), which
    // is also the type's place in the lists of the configuration screens.
    int controllerNumber;
    // The operation log line of that report (context "Robot"); empty: the
    // report logs an empty line.
    const char *reportLog;
    int axes;                // own axes; 0 for R_NULL
    // Jog keys J1..Jn that act while the jog keys move the robot's own axes:
    // the axes, except that R_NULL limits nothing.
    int jogAxes;
    RobotFamily family;
    RobotPosture posture;
    const DhLayout *dh;      // null: the type has no DH layout
};

namespace RobotTypes {

// Every type, in RobotType order (R_NULL first).
const std::vector<RobotTypeFacts> &all();
// Every type in the order the configuration screens list them (the
// controller's numbers: R_NULL, R_GENERAL_6S, R_SCARA, ...).
std::vector<const RobotTypeFacts *> inListOrder();
// The row of a type; null for a value that names no type.
const RobotTypeFacts *find(int type);
// The row of a controller's type number; null for a number it does not use.
const RobotTypeFacts *findControllerNumber(int number);
// The row of a code ("R_SCARA"); null for another text.
const RobotTypeFacts *findCode(const QString &code);

// Own axes of a type; 0 for R_NULL and for a value that names no type.
int axisCount(int type);
// Jog keys J1..Jn that act for a type: every key for R_NULL, six for a
// value that names no type.
int jogAxisCount(int type);
RobotFamily family(int type);
RobotPosture posture(int type);
// The type's DH layout; null for R_NULL, R_GENERAL_1S and unknown values.
const DhLayout *dhLayout(int type);
// The code of a type; empty for a value that names no type.
QString code(int type);
// The translated display name of a type; empty for a value that names no
// type.
QString displayName(int type);

} // namespace RobotTypes
