#pragma once
// The one translation between a point's stored value block and the fields a
// screen shows, shared by the program view's point pages and the instruction
// editors.
//
// The block has 21 values: 0 coordinate system (0 joint, 1 Cartesian, 2 tool,
// 3 user), 1 the joint flag (0 joint, 1 otherwise), 2 posture (hand or
// configuration), 3 tool frame, 4 user frame, 5 and 6 zero, 7 to 13 the
// robot's seven axes, 14 to 20 external axes (or a second robot's joints).
//
// Units: the block always holds radians for the angles A, B and C (values 10,
// 11 and 12) of a non-joint point. While the pendant shows degrees those three,
// and only those, are shown and typed in degrees; every other value (joint
// values, the seventh axis D, external axes) is shown exactly as stored.
// Conversion requests carry stored values as they are.
#include "robottypes.h"

#include <json/json.h>

#include <QString>
#include <QStringList>
#include <QVector>

#include <limits>

namespace PointCodec {

constexpr int kBlockSize = 21;
constexpr int kCoordIndex = 0;
constexpr int kJointFlagIndex = 1;
constexpr int kPostureIndex = 2;
constexpr int kToolIndex = 3;
constexpr int kUserIndex = 4;
constexpr int kFirstAxis = 7;      // robot axis 1
constexpr int kFirstExternal = 14; // external axis 1, or the second robot's J1
// The A angle given to robots that have none of their own (four-axis robots
// off joint, three-axis Cartesian robots): pi in radians.
constexpr double kFixedAngleA = 3.14159;

enum Coordinate { Joint = 0, Cartesian = 1, Tool = 2, User = 3 };
enum class AngleUnit { Radians, Degrees };

// Robot families by kinematic type (the robot-type table).
using Family = RobotFamily;
Family familyOf(int robotType);
// Point fields the family uses (1 to 7); a robot of no family shows all seven.
int fieldCount(Family family);
// Types whose posture is the hand (none, left, right): 6, 7, 12, 13, 16.
bool usesHand(int robotType);
// Types whose posture is a configuration number: 1 and 4.
bool usesConfiguration(int robotType);
// Posture value stored for a point: the configuration combo index minus one
// for configuration types (index 0 "current" gives `currentConfiguration`),
// the hand index for hand types, 0 for every other type.
int postureValue(int robotType, int handIndex, int configurationIndex, int currentConfiguration);

// "关节", "直角", "工具", "用户" for 0 to 3; empty for any other value.
QString coordinateName(int coord);
// Index of a coordinate name, -1 for any other text.
int coordinateFromName(const QString &name);
// Row labels of the seven robot axes; empty for an unknown system.
QStringList axisLabels(int coord);
// Coordinate system read back from a first row label: "J" joint, "T" tool,
// "U" user, anything else Cartesian.
int coordinateFromLabel(const QString &label);
// Sets values 0 and 1 of a block for a coordinate system (0 to 3).
void setCoordinate(QVector<double> &block, int coord);

// Whether block value `index` is an angle shown in the chosen unit.
bool isShownAngle(int index, int coord);
double toShown(double stored, int index, int coord, AngleUnit unit);
double toStored(double shown, int index, int coord, AngleUnit unit);
QString formatValue(double value, int decimals = 4);

// Table layouts: the block index shown in each row.
QVector<int> robotRows();        // P point: 7 rows, values 7 to 13
QVector<int> externalRows();     // E point: 12 rows, values 7 to 18
QVector<int> dualRows();         // dual point: 14 rows, values 7 to 20
// Motion-editor rows of a family in a coordinate system: the family's axis
// fields; a four-axis robot off joint shows C (value 12) in its fourth row.
QVector<int> familyRows(Family family, int coord);

// Shown texts of the rows, in the coordinate system of block value 0.
QStringList showRows(const QVector<double> &block, const QVector<int> &rows, AngleUnit unit,
                     int decimals = 4);

struct StoreResult {
    bool ok = false;
    int badField = 0; // 1-based row of the first refused text
    QVector<double> block;
};
// Typed row texts back into a block. `original` is the stored point (padded
// to 21 values); `coord` the system the texts are in, written to values 0 and
// 1. A text equal to what showRows gives for the original value in the same
// system keeps that value exactly, so viewing and saving a point unchanged
// changes nothing. A text that is not a number or is above `upperBound` is
// refused and the block is returned unchanged.
StoreResult storeRows(const QVector<double> &original, int coord, const QVector<int> &rows,
                      const QStringList &texts, AngleUnit unit, int decimals = 4,
                      double upperBound = std::numeric_limits<double>::infinity());

// Motion-editor fields t1..tn of a family into values 7 to 13 of `block`
// (other values untouched): a four-axis robot in joint takes t1 to t4; off
// joint t1, t2, t3, the fixed A, 0 and t4 as C; a three-axis Cartesian robot
// t1, t2, t3 and the fixed A; unused axes are 0. Angles typed in degrees are
// taken back to radians by the same rule as every other store. False with
// `badField` (1-based) when a field is not a number.
bool storeFamilyFields(QVector<double> &block, Family family, int coord, const QStringList &texts,
                       AngleUnit unit, int *badField = nullptr);

// The "pos" array of a conversion request: the first `count` stored values
// (14 or 21), values 1 to 6 as integers, 7 on as reals; value 0 a real when
// `coordAsReal`, else an integer. No unit conversion: stored values are
// already what the controller expects.
Json::Value conversionPositions(const QVector<double> &block, int count, bool coordAsReal);

// External-axis and dual-robot point records as the job's point readers
// take them: the first `count` values of the block (19 for an external-axis
// point: seven robot axes and five external axes; 21 for a dual-robot
// point, whose values 14 to 20 are the second robot's joints), as texts in
// the shown unit (only A, B and C of a non-joint point change unit), with
// enough digits to give the stored value back. False when a value is not a
// finite number: a record holding "nan" is no position.
constexpr int kExternalRecordSize = 19;
constexpr int kDualRecordSize = 21;
bool recordTexts(const QVector<double> &block, int count, AngleUnit unit, QStringList *texts);
// The block of such texts (padded to 21 values), taken back to stored
// units; empty when a text is not a number.
QVector<double> blockFromRecordTexts(const QStringList &texts, AngleUnit unit);

// The block of a JSON array of numbers, padded with zeros to 21 values; empty
// when the array is missing or holds fewer than `minimum` numbers.
QVector<double> blockFromJson(const Json::Value &array, int minimum);

} // namespace PointCodec
