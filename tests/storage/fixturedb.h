#pragma once
// Builds SQLite fixture files for the storage tests through a private
// connection that is removed again before the file is handed on.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace Fixture {

// Runs each statement (with its bound values) on the file; false and a
// warning at the first failure.
inline bool run(const QString &path, const QList<QPair<QString, QVariantList>> &statements)
{
    const QString name = QStringLiteral("fixture");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        if (ok)
            db.transaction();
        for (const auto &statement : statements) {
            if (!ok)
                break;
            QSqlQuery query(db);
            query.prepare(statement.first);
            for (const QVariant &value : statement.second)
                query.addBindValue(value);
            ok = query.exec();
            if (!ok)
                qWarning("fixture statement failed: %s", qPrintable(query.lastError().text()));
        }
        if (db.isOpen()) {
            if (ok)
                db.commit();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

inline bool exec(const QString &path, const QString &sql, const QVariantList &values = {})
{
    return run(path, {{sql, values}});
}

// Every row of a select, each as a list of its values.
inline QList<QVariantList> rows(const QString &path, const QString &sql, const QVariantList &values = {})
{
    const QString name = QStringLiteral("fixture-read");
    QList<QVariantList> result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(sql);
            for (const QVariant &value : values)
                query.addBindValue(value);
            if (query.exec()) {
                while (query.next()) {
                    QVariantList row;
                    for (int i = 0; i < query.record().count(); ++i)
                        row << query.value(i);
                    result << row;
                }
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

inline QStringList columns(const QString &path, const QString &table)
{
    QStringList names;
    for (const QVariantList &row : rows(path, QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        names << row.value(1).toString();
    return names;
}

} // namespace Fixture
