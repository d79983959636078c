#pragma once
// Reads back the rows of the operation log (teachbox.db) that a test wrote.
#include "teachboxdatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace TestSupport {

// The texts of the log rows of one type (-1: every type), oldest first.
inline QStringList logRows(int logType = -1)
{
    QStringList rows;
    const QString name = QStringLiteral("test-log-reader");
    {
        QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                       : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(TeachboxDatabase::logDbPath());
        if (db.open()) {
            QSqlQuery q(db);
            if (logType < 0) {
                q.prepare(QStringLiteral("SELECT logText FROM teachboxLog ORDER BY logID"));
            } else {
                q.prepare(QStringLiteral("SELECT logText FROM teachboxLog WHERE logType = ? ORDER BY logID"));
                q.addBindValue(logType);
            }
            if (q.exec())
                while (q.next())
                    rows << q.value(0).toString();
            db.close();
        }
    }
    return rows;
}

} // namespace TestSupport
