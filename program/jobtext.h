#pragma once
// Pieces shared by the job-text writers: number text that the scanner reads
// back exactly, and the note of a value that cannot be written readably.
#include <string>

namespace JobText {

// The shortest fixed-point text that reads back to the same double: no
// exponent ("1000000", "0.00001", "2.5", "-3"). A value without a finite
// form is noted as unwritable and written as 0.
std::string number(double value);

// The same text, with at least `decimals` decimals and always a decimal point
// (FLOATV lines: 1.5 -> "1.5000", 0.123456 -> "0.123456").
std::string numberWithPoint(double value, int decimals);

// "%.6f" of the value (the text form of constants in point arithmetic).
std::string fixed6(double value);

// Notes why the line being written cannot be read back; the job-file writer
// refuses to save while a note is pending.
void markUnwritable(const std::string &why);
// Returns and clears the pending note (empty when the line was fine).
std::string takeUnwritable();

class Out
{
public:
    Out &operator<<(const char *text) { s += text; return *this; }
    Out &operator<<(const std::string &text) { s += text; return *this; }
    Out &operator<<(char c) { s += c; return *this; }
    Out &operator<<(int value);
    Out &operator<<(double value) { s += number(value); return *this; }
    std::string s;
};

} // namespace JobText
