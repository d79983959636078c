#include "devicepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString g_rootOverride;

QString cleanRoot(QString r)
{
    if (r.isEmpty())
        return QStringLiteral("/");
    r = QDir::cleanPath(QDir(r).absolutePath());
    return r;
}

// Folds "." and ".." without ever leaving "/".
QString foldDevicePath(const QString &devicePath)
{
    const QStringList parts = devicePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList out;
    for (const QString &p : parts) {
        if (p == QLatin1String("."))
            continue;
        if (p == QLatin1String("..")) {
            if (!out.isEmpty())
                out.removeLast();
            continue;
        }
        out << p;
    }
    return QLatin1Char('/') + out.join(QLatin1Char('/'));
}
} // namespace

namespace DevicePaths {

QString root()
{
    if (!g_rootOverride.isEmpty())
        return g_rootOverride;
    return cleanRoot(qEnvironmentVariable("VELMO_ROOT"));
}

void setRoot(const QString &r)
{
    g_rootOverride = r.isEmpty() ? QString() : cleanRoot(r);
}

QString resolve(const QString &devicePath)
{
    const QString folded = foldDevicePath(devicePath);
    const QString r = root();
    if (r == QLatin1String("/"))
        return folded;
    if (folded == QLatin1String("/"))
        return r;
    return r + folded;
}

QString appDir()
{
    const QString configured = qEnvironmentVariable("VELMO_APP_DIR");
    if (!configured.isEmpty())
        return resolve(configured);
    if (root() == QLatin1String("/") && QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return resolve(QStringLiteral("/app"));
}

QString appPath(const QString &relative)
{
    return QDir::cleanPath(appDir() + QLatin1Char('/') + relative);
}

bool ensureDir(const QString &realPath)
{
    return QDir().mkpath(realPath);
}

} // namespace DevicePaths
