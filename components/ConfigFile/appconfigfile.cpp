// Start-up configuration of App: the one-time import of the legacy settings
// file, the translator and the pendant's own network address.
#include "app.h"

#include "devicepaths.h"
#include "helpers.h"
#include "layerhooks.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>
#include <QTranslator>

namespace {
void saveAppConfigNow()
{
    if (foundationHooks().saveAppConfig)
        foundationHooks().saveAppConfig();
}

constexpr int kLegacyLineCount = 10;

QString unknownText()
{
    return QCoreApplication::translate("App", "未知");
}

QString interfacesPath()
{
    return DevicePaths::resolve(QStringLiteral("/etc/network/interfaces"));
}

bool simulationValue(const QVariant &value)
{
    const QString text = value.toString();
    if (text == QLatin1String("yes"))
        return true;
    if (text == QLatin1String("no"))
        return false;
    return value.toBool();
}

// Reads the keys the group holds into the members; absent keys keep the
// member's value. An empty password is never taken over.
void importPresentKeys(QSettings &ini)
{
    ini.beginGroup(QStringLiteral("AppConfig"));
    auto has = [&](const char *key) { return ini.contains(QLatin1String(key)); };
    auto value = [&](const char *key) { return ini.value(QLatin1String(key)); };
    if (has("ConnectIp"))
        App::ConnectIp = value("ConnectIp").toString();
    if (has("ControllerNumber"))
        App::ControllerNumber = value("ControllerNumber").toString();
    if (has("CurDate"))
        App::CurDate = value("CurDate").toString();
    if (has("ControllerModifyBoot"))
        App::ControllerModifyBoot = value("ControllerModifyBoot").toInt();
    if (has("ManagerPassword") && !value("ManagerPassword").toString().isEmpty())
        App::ManagerPassword = value("ManagerPassword").toString();
    if (has("TechnicianPassword") && !value("TechnicianPassword").toString().isEmpty())
        App::TechnicianPassword = value("TechnicianPassword").toString();
    if (has("Simulation"))
        App::Simulation = simulationValue(value("Simulation"));
    if (has("isLanguageEnglish"))
        App::isLanguageEnglish = value("isLanguageEnglish").toBool();
    if (has("isQZWidnows"))
        App::isQZWidnows = value("isQZWidnows").toBool();
    if (has("uiLanguage")) {
        App::uiLanguage = value("uiLanguage").toInt();
        // The row's own language column is written separately from the row.
        if (foundationHooks().saveUiLanguage)
            foundationHooks().saveUiLanguage(App::uiLanguage);
    }
    ini.endGroup();
}

// Counts the lines of the legacy file; a key without value stops the count
// and marks the file damaged.
int countLegacyLines(QFile &file, bool *damaged)
{
    *damaged = false;
    int lines = 0;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        const int nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        const QList<QByteArray> parts = line.split('=');
        if (parts.size() == 2 && parts.at(1).isEmpty()) {
            *damaged = true;
            break;
        }
        ++lines;
    }
    return lines;
}

bool isIpv4(const QString &text)
{
    static const QRegularExpression quad(
        QStringLiteral("^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}$"));
    return quad.match(text).hasMatch();
}

// Replaces the value of every unindented "<word> <value>" line; false when
// the file cannot be read or written, or when no line was replaced.
bool writeInterfacesWord(const QString &word, const QString &value)
{
    if (!isIpv4(value)) {
        qWarning().noquote() << "network configuration not written: not an IPv4 address for" << word;
        return false;
    }
    const QString path = interfacesPath();
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = in.readAll();
    in.close();

    QList<QByteArray> lines = content.split('\n');
    int replaced = 0;
    for (QByteArray &line : lines) {
        QByteArray body = line;
        const bool cr = body.endsWith('\r');
        if (cr)
            body.chop(1);
        const QList<QByteArray> parts = body.split(' ');
        if (parts.size() == 2 && parts.at(0) == word.toUtf8()) {
            line = word.toUtf8() + ' ' + value.toUtf8() + (cr ? "\r" : "");
            ++replaced;
        }
    }
    if (replaced == 0)
        return false;

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(lines.join('\n'));
    if (!out.commit())
        return false;
    flushFileSystem();
    return true;
}
} // namespace

QString App::legacyConfigPath()
{
    return DevicePaths::appPath(QStringLiteral("%1_Config.ini").arg(QStringLiteral("Velmo")));
}

QString App::legacyBackupPath()
{
    return legacyConfigPath() + QStringLiteral(".bak");
}

bool App::legacyConfigExists()
{
    return QFileInfo::exists(legacyConfigPath()) && QFileInfo::exists(legacyBackupPath());
}

bool App::restoreLegacyBackup()
{
    return copyFileReplacing(legacyBackupPath(), legacyConfigPath());
}

bool App::checkLegacyConfig()
{
    const QString path = legacyConfigPath();
    if (QFileInfo(path).size() == 0) {
        // An empty file: bring the backup back and import that instead, so
        // its values are not lost when the files are removed afterwards.
        if (QFileInfo::exists(legacyBackupPath()) && restoreLegacyBackup() && QFileInfo(path).size() > 0)
            return checkLegacyConfig();
        saveAppConfigNow();
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        saveAppConfigNow();
        return false;
    }
    bool damaged = false;
    const int lines = countLegacyLines(file, &damaged);
    file.close();
    if (!damaged && lines == kLegacyLineCount)
        return true;

    {
        QSettings ini(path, QSettings::IniFormat);
        importPresentKeys(ini);
    }
    if (lines > kLegacyLineCount)
        QFile::remove(path);
    saveAppConfigNow();
    return false;
}

void App::readLegacyConfig()
{
    if (!checkLegacyConfig())
        return;
    QSettings ini(legacyConfigPath(), QSettings::IniFormat);
    importPresentKeys(ini);
}

void App::removeLegacyConfig()
{
    const QString path = legacyConfigPath();
    const QString backup = legacyBackupPath();
    const bool configRemoved = QFileInfo::exists(path) ? QFile::remove(path) : false;
    const bool backupRemoved = QFileInfo::exists(backup) ? QFile::remove(backup) : false;
    qDebug().noquote() << "components/ConfigFile/src/app" << 1097 << configRemoved << backupRemoved;
}

void App::saveConfig()
{
    saveAppConfigNow();
}

void App::loadTranslator()
{
    if (!m_translator)
        m_translator = new QTranslator;
    QString file;
    if (uiLanguage == 1)
        file = DevicePaths::appPath(QStringLiteral("tp_en_US.qm"));
    else if (uiLanguage == 2)
        file = DevicePaths::appPath(QStringLiteral("tp_kr.qm"));
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        qDebug().noquote() << "strLanguageFile = " + file;
        m_translator->load(file);
    }
    if (uiLanguage == 1 || uiLanguage == 2) {
        qDebug() << "load App::m_translator";
        QCoreApplication::installTranslator(m_translator);
    }
}

bool App::readPendantAddress()
{
    QFile file(interfacesPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        TeachBoxIp = unknownText();
        TeachBoxGateway = unknownText();
        return false;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList parts = in.readLine().split(QLatin1Char(' '));
        if (parts.size() != 2)
            continue;
        if (parts.at(0) == QLatin1String("address"))
            TeachBoxIp = parts.at(1);
        else if (parts.at(0) == QLatin1String("gateway"))
            TeachBoxGateway = parts.at(1);
    }
    return true;
}

bool App::writePendantAddress()
{
    return writeInterfacesWord(QStringLiteral("address"), TeachBoxIp);
}

bool App::writePendantGateway()
{
    return writeInterfacesWord(QStringLiteral("gateway"), TeachBoxGateway);
}
