#include "logsread.h"

#include "teachboxdatabase.h"


LogsRead::LogsRead(QObject *parent)
    : QObject(parent)
    , m_database(TeachboxDatabase::getInstance())
{
}

LogsRead *LogsRead::getInstance()
{
    static LogsRead *instance = new LogsRead;
    return instance;
}

QSqlQuery LogsRead::readLogs(int days, int logType)
{
    const QString offset = QStringLiteral("-%1 day").arg(days);
    if (logType == 10) {
        m_lastQuery = m_database->selectLog(
            QStringLiteral("select * from teachboxlog where (logTime between datetime('now' ,?,'localtime') "
                           "and datetime('now', 'localtime')) order by logTime desc limit 0,1000;"),
            {offset});
    } else {
        m_lastQuery = m_database->selectLog(
            QStringLiteral("select * from teachboxlog where logType = ? and (logTime between "
                           "datetime('now' ,?,'localtime') and datetime('now', 'localtime')) "
                           "order by logTime desc limit 0,1000;"),
            {logType, offset});
    }
    return m_lastQuery;
}

QSqlQuery LogsRead::query() const
{
    return m_lastQuery;
}

QSqlQuery LogsRead::readServoError(const QString &table, const QString &code)
{
    // The table name comes from the controller's servo list: it is used only
    // when ServoError.db holds a table of exactly that name.
    if (table.isEmpty() || !m_database->servoErrorTables().contains(table))
        return QSqlQuery();
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    return m_database->selectServoError(
        QStringLiteral("select context from %1 where code = ?").arg(quoted), {code});
}
