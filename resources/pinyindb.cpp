// Builds the keyboard's pinyin database from a text file: one syllable per
// line, the syllable first, then its characters separated by single blanks.
// Usage: velmo-pinyindb <pinyin.txt> <Pinyin.db>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: velmo-pinyindb <pinyin.txt> <Pinyin.db>\n";
        return 2;
    }
    QFile text(args.at(1));
    if (!text.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream(stderr) << "cannot read " << args.at(1) << "\n";
        return 1;
    }
    const QString target = args.at(2);
    const QString temporary = target + QStringLiteral(".tmp");
    QFile::remove(temporary);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("build"));
        db.setDatabaseName(temporary);
        ok = db.open();
        QSqlQuery q(db);
        ok = ok && q.exec(QStringLiteral("CREATE TABLE pinyin (pinyin TEXT PRIMARY KEY, word TEXT NOT NULL)"));
        ok = ok && db.transaction();
        q.prepare(QStringLiteral("INSERT INTO pinyin (pinyin, word) VALUES (?, ?)"));
        QTextStream in(&text);
        in.setCodec("UTF-8");
        while (ok && !in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QString syllable = parts.takeFirst();
            q.addBindValue(syllable);
            q.addBindValue(parts.join(QLatin1Char(' ')));
            ok = q.exec();
        }
        ok = ok && db.commit();
        if (!ok)
            QTextStream(stderr) << "pinyin database: " << q.lastError().text() << db.lastError().text() << "\n";
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("build"));
    if (!ok)
        return 1;
    QFile::remove(target);
    return QFile::rename(temporary, target) ? 0 : 1;
}
