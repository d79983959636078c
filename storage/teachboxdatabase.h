#pragma once
// The pendant's local store: the settings row AppConfig (config.db), the
// operation log (teachbox.db) and the two read-only look-up databases
// (Pinyin.db, ServoError.db). Every file lies in the application folder; each
// operation opens its connection, runs bound statements and closes it again.
#include <QList>
#include <QObject>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QTimer;
class LogsRead;

class TeachboxDatabase : public QObject
{
    Q_OBJECT
public:
    static TeachboxDatabase *getInstance();

    // ---- log (teachbox.db, table teachboxLog) ----
    // Types: 0 message, 1 operation, 2 warning, 3 error. True when the row
    // was stored. Operation rows are dropped while the robot is in run mode,
    // every row while the log is being trimmed. A call from another thread is
    // handed to the GUI thread and written there (the result then only says
    // that it was handed over).
    static bool insertLog(int logType, const QString &text);
    // Many rows in one transaction (GUI thread), in order; rows the log
    // would refuse one by one are left out the same way.
    static bool insertLogRows(const QList<QPair<int, QString>> &rows);
    // The same rows written by the log's own writer thread, so the caller
    // never waits for the disk: batches are written one after the other, in
    // the order they were handed over, each in one transaction. Operation
    // rows are left out here (in the caller's thread) while the robot is in
    // run mode, everything while the log is trimmed.
    static void insertLogRowsInBackground(const QList<QPair<int, QString>> &rows);
    // Blocks until every batch handed to the writer thread is written.
    static void waitForBackgroundLogRows();
    static bool logMessage(const QString &text);
    static bool logOperation(const QString &text);
    static bool logWarning(const QString &text);
    static bool logError(const QString &text);

    // Starts the hourly trimming.
    void startCleanTimer();
    // Closes the log connection and deletes the log file (the pendant restarts
    // afterwards; the next start creates an empty log).
    void removeTeachboxDb();

    // True only while a trimming deletes and compacts.
    static bool logCleaningActive();
    // Size above which the trimming deletes old rows (53,477,375 bytes).
    static qint64 trimThreshold();
    static void setTrimThreshold(qint64 bytes);
    // Rows at and above max(logID) - this number stay after a trimming.
    static constexpr qint64 kTrimKeep = 5000;

    // Where the robot's operation mode comes from (0 teach, 1 remote, 2 run).
    // The robot object installs its own; until then the mode counts as teach.
    static void setOperationModeSource(std::function<int()> source);

    // ---- settings (config.db, table AppConfig, row id 1) ----
    // Copies row 1 into the App statics; columns the table lacks (or holds
    // empty) load their built-in defaults. 1 when row 1 was read.
    int loadAppConfig();
    // Writes the App statics into row 1 (all but uiLanguage). 1 on success.
    int saveAppConfig();
    // Whether the last saveAppConfig stored the row (for callers that reach
    // it through another service, such as a password change).
    static bool lastSaveSucceeded();
    // Stores the interface language in row 1. 1 on success.
    int saveUiLanguage(int language);
    // Factory reset: drops the table; the next start creates it anew.
    void dropAppConfig();
    // Closes the settings connection and deletes config.db (database update).
    void removeConfigDb();
    bool createAppConfigTable();

    // The AppConfig columns in table order ("id" first) and the default row.
    static QStringList appConfigColumns();
    static QVariantList defaultAppConfigRow();

    // ---- look-ups (Pinyin.db, ServoError.db) ----
    // The candidate words (separated by blanks) stored for the typed letters;
    // empty when there are none.
    static QString pinyinCandidates(const QString &letters);
    // The tables of ServoError.db (one per kind of servo drive).
    QStringList servoErrorTables();
    void removePinyinDb();
    void removeServoErrorDb();

    // ---- files ----
    static QString configDbPath();
    static QString logDbPath();
    static QString pinyinDbPath();
    static QString servoErrorDbPath();

    // Runs the start-up set-up again: log table, look-up test opens, settings
    // table creation or upgrade, removal of old tables. The first getInstance
    // runs it; after files were replaced it stands for a restart.
    void setUp();

public slots:
    void CleanLogAndComPressDbSize();
    void cleanLogDb();

private:
    explicit TeachboxDatabase(QObject *parent = nullptr);

    friend class LogsRead;
    QSqlDatabase &logConnection();
    QSqlDatabase &configConnection();
    QSqlDatabase &pinyinConnection();
    QSqlDatabase &servoErrorConnection();

    // Runs one select with bound values on the log or servo-error connection,
    // fetches every row and closes the connection.
    QSqlQuery selectLog(const QString &sql, const QVariantList &values);
    QSqlQuery selectServoError(const QString &sql, const QVariantList &values);

    void setUpLogTable();
    void setUpLookups();
    void setUpConfig();
    void upgradeAppConfig(QSqlDatabase &db);
    void dropOldTables(QSqlDatabase &db);
    bool insertDefaultRow(QSqlDatabase &db);
    static bool insertLogHere(int logType, const QString &text);

    QSqlDatabase *m_logDatabase;
    QTimer *m_cleanTimer;
    QSqlDatabase *m_configDatabase;
    QSqlDatabase *m_pinyinDatabase;
    QSqlDatabase *m_servoErrorDatabase;
};
