#include "filetransferpaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace TransferPaths {

QStringList jobSuffixes()
{
    return {QStringLiteral(".JBR"), QStringLiteral(".JBP"), QStringLiteral(".JBPG"),
            QStringLiteral(".JBRPHF"), QStringLiteral(".JBRPHM"), QStringLiteral(".ResetPro")};
}

bool isPlainName(const QString &name, const QStringList &suffixes)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.size() > 255)
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    if (suffixes.isEmpty())
        return true;
    for (const QString &suffix : suffixes)
        if (name.endsWith(suffix) && name.size() > suffix.size())
            return true;
    return false;
}

QString confinedPath(const QString &root, const QString &name, const QStringList &suffixes)
{
    if (root.isEmpty() || !isPlainName(name, suffixes))
        return QString();
    const QString cleanRoot = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    const QString path = cleanRoot + QLatin1Char('/') + name;
    // A root that exists must not lead elsewhere through a link of its own
    // below the checked part, and an existing entry must resolve inside it.
    const QString canonicalRoot = QFileInfo(cleanRoot).canonicalFilePath();
    const QFileInfo target(path);
    if (target.isSymLink() || target.exists()) {
        const QString canonical = target.canonicalFilePath();
        if (canonical.isEmpty() || canonicalRoot.isEmpty()
            || !canonical.startsWith(canonicalRoot + QLatin1Char('/')))
            return QString();
    }
    return path;
}

bool isControllerIdFolder(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9]{16}$"));
    return re.match(name).hasMatch();
}

QString uniqueFolder(const QString &path)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return path;
    for (int n = 2;; ++n) {
        const QString candidate = path + QStringLiteral("_%1").arg(n);
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

bool hasPackageChecksum(const QString &packagePath)
{
    return QFileInfo::exists(packagePath + QStringLiteral(".sha256"));
}

bool verifyPackage(const QString &packagePath, QString *error)
{
    auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFile sums(packagePath + QStringLiteral(".sha256"));
    if (!sums.open(QIODevice::ReadOnly | QIODevice::Text))
        return refuse(QStringLiteral("升级包缺少校验文件"));
    const QStringList fields = QString::fromUtf8(sums.read(4096)).simplified().split(QLatin1Char(' '));
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    bool sizeOk = false;
    const qint64 listedSize = fields.size() >= 2 ? fields.at(1).toLongLong(&sizeOk) : -1;
    if (fields.isEmpty() || !hex.match(fields.at(0)).hasMatch() || !sizeOk || listedSize < 0)
        return refuse(QStringLiteral("升级包校验文件格式错误"));
    QFile package(packagePath);
    if (!package.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("无法读取升级包"));
    if (package.size() != listedSize)
        return refuse(QStringLiteral("升级包大小不符"));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&package))
        return refuse(QStringLiteral("无法读取升级包"));
    if (hash.result().toHex() != fields.at(0).toLatin1().toLower())
        return refuse(QStringLiteral("升级包校验失败"));
    return true;
}

QStringList expectedTables(int database)
{
    switch (database) {
    case 0: return {QStringLiteral("AppConfig")};
    case 1: return {QStringLiteral("teachboxLog")};
    case 2: return {QStringLiteral("pinyin")};
    default: return {};
    }
}

bool verifyDatabaseFile(const QString &path, const QStringList &tables, QString *error)
{
    const QString connection = QStringLiteral("velmo-verify-") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = false;
    QString why;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!QFileInfo(path).isFile() || !db.open()) {
            why = QStringLiteral("数据库文件无法打开");
        } else {
            QSqlQuery query(db);
            QStringList present;
            if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
                while (query.next())
                    present << query.value(0).toString();
                ok = !present.isEmpty();
                for (const QString &table : tables)
                    ok = ok && present.contains(table);
            }
            if (!ok)
                why = QStringLiteral("数据库文件缺少数据表");
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (!ok && error)
        *error = why;
    return ok;
}

} // namespace TransferPaths
