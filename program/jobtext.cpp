#include "jobtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (r.ec != std::errc()) {
        markUnwritable("a number is too long to write");
        return "0";
    }
    return std::string(buf, r.ptr);
}

std::string numberWithPoint(double value, int decimals)
{
    if (!std::isfinite(value)) {
        markUnwritable("a number has no finite value");
        return "0.0000";
    }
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
