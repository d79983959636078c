#pragma once
// PLACEHOLDER (robot branch): the smallest part of the shared helpers that the
// controller link and the robot object call, until the foundation layer's own
// helpers land. Replaced as a whole by the foundation's file on merge.
#include <QString>

void writeLog(const QString &text, int logType);
void delayMsec(int msec);
void showPopMask();
void hidePopMask();
