#pragma once
// The pendant's local store: the settings row AppConfig, the operation log
// and the look-up databases.
#include <QObject>
#include <QString>

class TeachboxDatabase : public QObject
{
    Q_OBJECT
public:
    static TeachboxDatabase *getInstance();

    // Log rows: type 0 message, 1 operation, 2 warning, 3 error.
    static bool insertLog(int logType, const QString &text);
    static bool logMessage(const QString &text);
    static bool logOperation(const QString &text);
    static bool logWarning(const QString &text);
    static bool logError(const QString &text);

    void saveAppConfig();
    void loadAppConfig();
    void saveUiLanguage(int language);

private:
    explicit TeachboxDatabase(QObject *parent = nullptr);
};
