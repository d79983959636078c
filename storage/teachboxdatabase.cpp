#include "teachboxdatabase.h"

#include <QDebug>

// Placeholder store: log rows go to the debug output and the configuration
// stays in memory until the SQLite store lands.
TeachboxDatabase::TeachboxDatabase(QObject *parent)
    : QObject(parent)
{
}

TeachboxDatabase *TeachboxDatabase::getInstance()
{
    static TeachboxDatabase *instance = new TeachboxDatabase;
    return instance;
}

bool TeachboxDatabase::insertLog(int logType, const QString &text)
{
    qDebug().noquote() << "log" << logType << text;
    return true;
}

bool TeachboxDatabase::logMessage(const QString &text) { return insertLog(0, text); }
bool TeachboxDatabase::logOperation(const QString &text) { return insertLog(1, text); }
bool TeachboxDatabase::logWarning(const QString &text) { return insertLog(2, text); }
bool TeachboxDatabase::logError(const QString &text) { return insertLog(3, text); }

void TeachboxDatabase::saveAppConfig() {}
void TeachboxDatabase::loadAppConfig() {}
void TeachboxDatabase::saveUiLanguage(int) {}
