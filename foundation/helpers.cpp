// PLACEHOLDER (jobs branch): replaced by the foundation layer's file on merge.
#include "helpers.h"

#include <QDebug>

#include <QDateTime>

void writeLog(const QString &text, int logType) { qDebug().noquote() << "log" << logType << text; }
std::string currentTimestamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss")).toStdString();
}
double degToRad(double x) { return x * 0.017453292222222222; }
double radToDeg(double x) { return x * 57.295780490442965; }
std::string utf8ToAnsi(const char *s) { return s ? std::string(s) : std::string(); }
