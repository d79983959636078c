// PLACEHOLDER (robot branch), see helpers.h.
#include "helpers.h"

#include <QDebug>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

void writeLog(const QString &text, int logType)
{
    qDebug().noquote() << "log" << logType << text;
}

void delayMsec(int msec)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < msec)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void showPopMask()
{
}

void hidePopMask()
{
}
