#include "jobnames.h"

#include "components/ConfigFile/app.h"
#include "foundation/devicepaths.h"
#include "foundation/helpers.h"

#include <QRegularExpression>
#include <QSet>

namespace {
const QString kUnknownController = QStringLiteral("unknow");

// A refused value as it may stand in a log line: control characters shown
// as '?', cut to 80 characters.
QString printable(const QString &text)
{
    QString out = text.left(80);
    for (QChar &c : out) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    return out;
}
}

bool isValidJobName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[一-龥a-zA-Z][0-9a-zA-Z_一-龥]{1,15}$"));
    // QRegularExpression's '$' also matches before a final line feed.
    if (name.contains(QLatin1Char('\n')))
        return false;
    return re.match(name).hasMatch();
}

bool isValidControllerNumber(const QString &id)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    if (id == QLatin1String(".") || id == QLatin1String("..") || id.contains(QLatin1Char('\n')))
        return false;
    return re.match(id).hasMatch();
}

QString controllerFolderName()
{
    const QString id = App::ControllerNumber;
    if (isValidControllerNumber(id))
        return id;
    static QSet<QString> refused;
    if (!refused.contains(id)) {
        refused.insert(id);
        writeLog(QStringLiteral("控制器编号不能作为文件夹名，使用 %1: %2")
                     .arg(kUnknownController, printable(id)),
                 2);
    }
    return kUnknownController;
}

QString jobRootFolder()
{
    return DevicePaths::appDir() + QLatin1Char('/') + controllerFolderName();
}

QString robotJobFolder(int robot)
{
    if (robot < 1 || robot > 4)
        return QString();
    return jobRootFolder() + QStringLiteral("/robotJob/R") + QString::number(robot);
}

bool isJobFileSuffix(const QString &suffix)
{
    static const QStringList known = {
        QStringLiteral(".JBR"), QStringLiteral(".JBP"), QStringLiteral(".JBPG"),
        QStringLiteral(".JBRPHF"), QStringLiteral(".JBRPHM"), QStringLiteral(".ResetPro")};
    return known.contains(suffix);
}

bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

QString jobFilePath(const QString &folder, const QString &name, const QString &suffix)
{
    if (folder.isEmpty() || !isPlainFileName(name) || !isJobFileSuffix(suffix))
        return QString();
    return folder + QLatin1Char('/') + name + suffix;
}

QString newJobFilePath(const QString &folder, const QString &name, const QString &suffix)
{
    return isValidJobName(name) ? jobFilePath(folder, name, suffix) : QString();
}
