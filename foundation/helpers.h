#pragma once
// PLACEHOLDER (jobs branch): the few shared helpers the job files call, until
// the foundation layer's own file lands; replaced as a whole on merge.
#include <QString>
#include <string>

void writeLog(const QString &text, int logType);
std::string currentTimestamp();
double degToRad(double x);
double radToDeg(double x);
std::string utf8ToAnsi(const char *s);
