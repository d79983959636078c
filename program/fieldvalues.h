#pragma once
// What the job language's readers of JSON and numbers share beyond FieldIO:
// a member asked of any value, and a double taken into an int field.
#include <json/value.h>

namespace FieldValues {

// Member `key` of an object; null when `obj` is no object or lacks it.
const Json::Value &member(const Json::Value &obj, const char *key);

// A double as an int field takes it: toward zero, clamped to the int range,
// 0 for a value that is not a number.
int clampToInt(double d);

} // namespace FieldValues
