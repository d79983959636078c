#pragma once
// Queries of the log viewers: the log rows of the last days, and the text of
// a servo error code.
#include <QObject>
#include <QSqlQuery>
#include <QString>

class TeachboxDatabase;

class LogsRead : public QObject
{
    Q_OBJECT
public:
    static LogsRead *getInstance();

    // Rows of the last `days` days (logType 10: every type), newest first, at
    // most 1000; every row is fetched and the query stands on the last one.
    // The result is also kept for paging (query()).
    QSqlQuery readLogs(int days, int logType);
    QSqlQuery query() const;

    // The `context` of the rows of servo-error table `table` whose `code`
    // equals `code`. A table that ServoError.db does not hold yields a query
    // without rows.
    QSqlQuery readServoError(const QString &table, const QString &code);

private:
    explicit LogsRead(QObject *parent = nullptr);

    TeachboxDatabase *m_database;
    QSqlQuery m_lastQuery;
};
