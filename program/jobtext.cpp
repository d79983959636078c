#include "jobtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace JobText {

namespace {
thread_local std::string pendingNote;
}

std::string number(double value)
{
    if (!std::isfinite(value)) {
        markUnwritable("a number has no finite value");
        return "0";
    }
    if (value == 0)
        value = 0;   // -0 is written as 0
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (r.ec != std::errc()) {
        markUnwritable("a number is too long to write");
        return "0";
    }
    std::string text(buf, r.ptr);
    // Whole numbers beyond int keep a point: without one they would be read
    // as an integer token.
    if ((value > 2147483647.0 || value < -2147483648.0) && text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

std::string numberWithPoint(double value, int decimals)
{
    if (!std::isfinite(value)) {
        markUnwritable("a number has no finite value");
        return "0.0000";
    }
    if (value == 0)
        value = 0;
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    if (std::strtod(buf, nullptr) == value)
        return buf;
    std::string text = number(value);
    if (text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

std::string fixed6(double value)
{
    if (!std::isfinite(value)) {
        markUnwritable("a number has no finite value");
        return "0.000000";
    }
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.6f", value);
    if (std::strcmp(buf, "-0.000000") == 0)
        return "0.000000";   // a value that rounds to zero reads back without a sign
    return buf;
}

void markUnwritable(const std::string &why)
{
    if (pendingNote.empty())
        pendingNote = why;
}

std::string takeUnwritable()
{
    std::string note;
    note.swap(pendingNote);
    return note;
}

Out &Out::operator<<(int value)
{
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    s.append(buf, r.ptr);
    return *this;
}

} // namespace JobText
