#pragma once
// The JSON payload form every peer of the controller sees: compact, members in
// ascending byte order of their names, strings as raw UTF-8 with the JSON
// escapes, one line feed after the closing brace, and floating-point numbers
// in "%#.12f" form trimmed to one zero after the last non-zero decimal
// (1.5 -> "1.50", 2.0 -> "2.0", 1/3 -> "0.333333333333").
#include <QByteArray>
#include <QString>
#include <json/json.h>
#include <string>

namespace JsonPayload {

// The wire text of one double. Values that have no finite fixed-point form
// (NaN, infinities) are written as null so the payload stays valid JSON.
std::string formatDouble(double value);

// Compact text of a value without the trailing line feed.
std::string writeCompact(const Json::Value &value);

// The payload text: compact form plus the line feed.
std::string write(const Json::Value &value);

// The payload bytes (UTF-8) ready for a frame.
QByteArray toBytes(const Json::Value &value);

// The payload as a QString (what screens hand to the robot object's send).
QString toText(const Json::Value &value);

// The body most requests start from, {"robot": robot}; a request adds its
// own members to it.
Json::Value robotBody(int robot);

// Parses a received payload: UTF-8 text up to the first zero byte or the end.
// False (and `out` null) when it is not JSON.
bool parse(const QByteArray &payload, Json::Value &out);
bool parse(const QString &text, Json::Value &out);

} // namespace JsonPayload
