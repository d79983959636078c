#pragma once
// The point-kind chooser of the position instructions (READPOS, POSADD and
// its kin, COPYPOS, the whole-point arithmetic): a kind combo of up to
// thirteen kinds and a name combo whose names follow the kind. A kind row
// is a Choice row whose codes are the Kind values below (the current
// position first where a page offers it), the name row a Name row with
// nameLists() by those codes; load and store go through this file, with
// the instruction's own three member names.
#include "editorlists.h"

#include <QString>
#include <QStringList>

#include <json/json.h>

#include <map>
#include <string>
#include <vector>

namespace PointKinds {

enum Kind {
    Current = 0, // the robot's current position
    LocalP, GlobalP, LocalE, GlobalE,
    PInt, PGInt, GPInt, GPGInt, EInt, EGInt, GEInt, GEGInt
};

// "当前位置", "局部P点", "全局P点", "局部E点", "全局E点", "P$INT", ...
QString text(int kind);
// The kinds a page offers: every kind, or every kind but the current
// position.
std::vector<int> all(bool withCurrent);
// The choice list of those kinds (texts in kind order).
EditorList choiceList(const std::vector<int> &kinds);
// Names by kind: local P or E points of the shown program, GP/GE001 to 999,
// I001 to I100 or GI001 to GI990 for the indirect kinds, none for the
// current position.
std::map<int, EditorList> nameLists();

bool isIndirect(int kind);
// Kinds whose point carries external axes (E points), and the current
// position (which does too).
bool carriesExternalAxes(int kind);
// Kinds that name something local to a job (local points, or a local point
// numbered by a variable): a background-task program has none of them.
bool isJobLocal(int kind);
// The prefix of an indirect kind ("P$", "GP$", "E$", "GE$").
QString indirectPrefix(int kind);

// The members one point is stored in.
struct Keys
{
    std::string id = "positionId";  // direct point name
    std::string type = "posidtype"; // 0 direct (or current), 1 indirect
    std::string name = "posidname"; // indirect text
};

enum class Stored { Ok, NoName, BadNumber };
// Writes the kind and the name shown into `json`. A direct or indirect kind
// needs a name (NoName); a direct name must end in a point number 1 to 999
// (BadNumber): it is never stored empty, which would mean the current
// position.
Stored store(int kind, const QString &name, Json::Value &json, const Keys &keys = Keys());

struct Loaded
{
    int kind = -1;   // -1: nothing recognisable
    QString name;    // the name to select in the name combo
};
// The kind and name of a stored point. An empty direct name is the current
// position. Indirect texts also accept the short global form ("G$I007").
Loaded load(const Json::Value &json, const Keys &keys = Keys());

} // namespace PointKinds
