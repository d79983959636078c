#include "teachboxdatabase.h"

#include "app.h"
#include "devicepaths.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <cstdio>

namespace {

const QString kConfigConnection = QStringLiteral("Config");
const QString kPinyinConnection = QStringLiteral("Pinyin");
const QString kServoErrorConnection = QStringLiteral("ServoError");
const QString kLogConnection = QStringLiteral("qt_sql_default_connection");

std::atomic<bool> g_logCleaning{false};
bool g_lastSaveOk = true;
std::atomic<qint64> g_trimThreshold{53477375};
std::function<int()> g_operationMode;
TeachboxDatabase *g_instance = nullptr;

struct ColumnDef
{
    const char *name;
    const char *type;
};

// The AppConfig columns in table order.
const ColumnDef kColumns[] = {
    {"id", "INTEGER"},
    {"ConnectIp", "TEXT"},
    {"ControllerNumber", "TEXT"},
    {"CurDate", "TEXT"},
    {"ControllerModifyBoot", "INTEGER"},
    {"ManagerPassword", "TEXT"},
    {"TechnicianPassword", "TEXT"},
    {"Simulation", "INTEGER"},
    {"isLanguageEnglish", "INTEGER"},
    {"isQZWidnows", "INTEGER"},
    {"uiLanguage", "INTEGER"},
    {"boxEnable", "INTEGER"},
    {"specialProcess", "INTEGER"},
    {"xmlName", "TEXT"},
    {"wheelDisabled", "INTEGER"},
    {"isDeg", "INTEGER"},
    {"touchChangeMode", "INTEGER"},
    {"timeChangeOperator", "INTEGER"},
    {"jointOroentation", "INTEGER"},
    {"rtlVersion", "TEXT"},
    {"_pThemeColor", "TEXT"},
};
constexpr int kColumnCount = int(sizeof(kColumns) / sizeof(kColumns[0]));
constexpr int kUiLanguageColumn = 10;
constexpr int kThemeColumn = 20;

QString columnName(int i)
{
    return QString::fromLatin1(kColumns[i].name);
}

int flag(bool b)
{
    return b ? 1 : 0;
}

// Standard-output progress lines of the trimming, flushed at once.
void printLine(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Waits while the events go on being processed (the trimming's pause).
void pauseProcessingEvents(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}

// The App value of one column, as stored.
QVariant appValue(int column)
{
    switch (column) {
    case 0: return 1;
    case 1: return App::ConnectIp;
    case 2: return App::ControllerNumber;
    case 3: return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    case 4: return App::ControllerModifyBoot;
    case 5: return App::ManagerPassword;
    case 6: return App::TechnicianPassword;
    case 7: return flag(App::Simulation);
    case 8: return flag(App::isLanguageEnglish);
    case 9: return flag(App::isQZWidnows);
    case 10: return App::uiLanguage;
    case 11: return flag(App::boxEnable);
    case 12: return App::specialProcess;
    case 13: return App::xmlName;
    case 14: return flag(App::wheelDisabled);
    case 15: return flag(App::isDeg);
    case 16: return flag(App::touchChangeMode);
    case 17: return App::timeChangeOperator;
    case 18: return flag(App::jointOroentation);
    case 19: return App::rtlVersion;
    case 20: return App::_pThemeColor.join(QLatin1Char(','));
    }
    return QVariant();
}

QStringList themeColours(const QString &stored)
{
    const QStringList defaults = App::defaultThemeColors();
    QStringList colours = stored.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Screens read the colours by index: a short or partly empty list is
    // completed from the defaults.
    for (int i = 0; i < defaults.size(); ++i) {
        if (i >= colours.size())
            colours.append(defaults.at(i));
        else if (colours.at(i).trimmed().isEmpty())
            colours[i] = defaults.at(i);
    }
    return colours;
}

// Copies one stored value (or the column's default, when the value is
// missing) into its App static.
void applyValue(int column, const QVariant &value)
{
    const QString text = value.toString();
    const int number = value.toInt();
    const bool on = number == 1;
    switch (column) {
    case 1: App::ConnectIp = text; break;
    case 2: App::ControllerNumber = text; break;
    case 3: App::CurDate = text; break;
    case 4: App::ControllerModifyBoot = number; break;
    case 5: App::ManagerPassword = text; break;
    case 6: App::TechnicianPassword = text; break;
    case 7: App::Simulation = on; break;
    case 8: App::isLanguageEnglish = on; break;
    case 9: App::isQZWidnows = on; break;
    case 10: App::uiLanguage = number; break;
    case 11: App::boxEnable = on; break;
    case 12: App::specialProcess = number; break;
    case 13: App::xmlName = text; break;
    case 14: App::wheelDisabled = on; break;
    case 15: App::isDeg = on; break;
    case 16: App::touchChangeMode = on; break;
    case 17: App::timeChangeOperator = number; break;
    case 18: App::jointOroentation = on; break;
    case 19: App::rtlVersion = text; break;
    case 20: App::_pThemeColor = themeColours(text); break;
    default: break;
    }
}

QString countTableStatement()
{
    return QStringLiteral("select count(*)  from sqlite_master where type='table' and name = :name;");
}

// Adds (or re-adds after a removal) a connection and points it at its file.
QSqlDatabase &connection(QSqlDatabase *handle, const QString &name, const QString &path)
{
    if (!QSqlDatabase::contains(name) || !handle->isValid()) {
        if (QSqlDatabase::contains(name))
            *handle = QSqlDatabase::database(name, false);
        else
            *handle = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    }
    if (handle->databaseName() != path) {
        if (handle->isOpen())
            handle->close();
        handle->setDatabaseName(path);
    }
    DevicePaths::ensureDir(QFileInfo(path).absolutePath());
    return *handle;
}

void removeConnection(QSqlDatabase *handle, const QString &name)
{
    if (handle->isOpen())
        handle->close();
    *handle = QSqlDatabase();
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
}

QString quotedIdentifier(QString name)
{
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// The servo-error texts come with the program as a text file; a pendant that
// has no ServoError.db gets one built from it (written aside, then renamed
// into place).
void seedServoErrorDb(const QString &path)
{
    QFile source(QStringLiteral(":/storage/servoerror.txt"));
    if (QFileInfo::exists(path) || !source.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QString temporary = path + QStringLiteral(".new");
    QFile::remove(temporary);
    const QString name = QStringLiteral("ServoErrorSeed");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(temporary);
        if (db.open()) {
            ok = db.transaction();
            QStringList created;
            while (ok && !source.atEnd()) {
                const QString line = QString::fromUtf8(source.readLine()).trimmed();
                if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                    continue;
                const QStringList parts = line.split(QLatin1Char('|'));
                if (parts.size() != 3)
                    continue;
                QSqlQuery query(db);
                if (!created.contains(parts.at(0))) {
                    ok = query.exec(QStringLiteral("CREATE TABLE %1 (code TEXT, context TEXT)")
                                        .arg(quotedIdentifier(parts.at(0))));
                    created << parts.at(0);
                }
                query.prepare(QStringLiteral("INSERT INTO %1 (code, context) VALUES (?, ?)")
                                  .arg(quotedIdentifier(parts.at(0))));
                query.addBindValue(parts.at(1));
                query.addBindValue(parts.at(2));
                ok = ok && query.exec();
            }
            ok = ok && db.commit();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!ok || !QFile::rename(temporary, path)) {
        qDebug().noquote() << QStringLiteral("ServoError.db 生成失败");
        QFile::remove(temporary);
    }
}

} // namespace

static void initStorageResources()
{
    Q_INIT_RESOURCE(storage);
}

TeachboxDatabase::TeachboxDatabase(QObject *parent)
    : QObject(parent)
    , m_logDatabase(new QSqlDatabase)
    , m_cleanTimer(new QTimer(this))
    , m_configDatabase(new QSqlDatabase)
    , m_pinyinDatabase(new QSqlDatabase)
    , m_servoErrorDatabase(new QSqlDatabase)
{
    connect(m_cleanTimer, &QTimer::timeout, this, &TeachboxDatabase::cleanLogDb);
}

TeachboxDatabase *TeachboxDatabase::getInstance()
{
    if (!g_instance) {
        g_instance = new TeachboxDatabase;
        // Set-up may write log rows (upgrade failures): the instance exists by
        // then, so those calls find it.
        g_instance->setUp();
    }
    return g_instance;
}

// ---------------------------------------------------------------- files ----

QString TeachboxDatabase::configDbPath() { return DevicePaths::appPath(QStringLiteral("config.db")); }
QString TeachboxDatabase::logDbPath() { return DevicePaths::appPath(QStringLiteral("teachbox.db")); }
QString TeachboxDatabase::pinyinDbPath() { return DevicePaths::appPath(QStringLiteral("Pinyin.db")); }
QString TeachboxDatabase::servoErrorDbPath() { return DevicePaths::appPath(QStringLiteral("ServoError.db")); }

QSqlDatabase &TeachboxDatabase::logConnection()
{
    return connection(m_logDatabase, kLogConnection, logDbPath());
}

QSqlDatabase &TeachboxDatabase::configConnection()
{
    return connection(m_configDatabase, kConfigConnection, configDbPath());
}

QSqlDatabase &TeachboxDatabase::pinyinConnection()
{
    return connection(m_pinyinDatabase, kPinyinConnection, pinyinDbPath());
}

QSqlDatabase &TeachboxDatabase::servoErrorConnection()
{
    return connection(m_servoErrorDatabase, kServoErrorConnection, servoErrorDbPath());
}

// --------------------------------------------------------------- set-up ----

void TeachboxDatabase::setUp()
{
    qDebug().noquote() << tr("database驱动支持：");
    for (const QString &driver : QSqlDatabase::drivers())
        qDebug().noquote() << driver;
    setUpLogTable();
    setUpLookups();
    setUpConfig();
}

void TeachboxDatabase::setUpLogTable()
{
    QSqlDatabase &db = logConnection();
    if (!db.open()) {
        qDebug().noquote() << QStringLiteral("日志数据库teachbox.db 打开失败：") << db.lastError().text();
        return;
    }
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS teachboxLog (logID INTEGER PRIMARY KEY "
                                       "AUTOINCREMENT,logText TEXT,logType INT,logTime VARCHAR)")))
            qDebug().noquote() << QStringLiteral("Create Table Failed") << query.lastError().text();
        if (!query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS timeIndex on teachboxlog(logTime);")))
            qDebug().noquote() << query.lastError().text();
    }
    db.close();
}

void TeachboxDatabase::setUpLookups()
{
    initStorageResources();
    DevicePaths::ensureDir(DevicePaths::appDir());
    seedServoErrorDb(servoErrorDbPath());
    QSqlDatabase &servo = servoErrorConnection();
    if (servo.open())
        servo.close();
    else
        qDebug().noquote() << QStringLiteral("伺服报错数据库打开失败:") << servo.lastError().text();
    QSqlDatabase &pinyin = pinyinConnection();
    if (pinyin.open())
        pinyin.close();
    else
        qDebug().noquote() << QStringLiteral("拼音数据Pinyin打开失败:") << pinyin.lastError().text();
}

void TeachboxDatabase::setUpConfig()
{
    QSqlDatabase &db = configConnection();
    if (!db.open()) {
        qDebug().noquote() << QStringLiteral("打开数据库Config 失败:") << db.lastError().text();
        return;
    }
    qDebug().noquote() << QStringLiteral("打开数据库Config 成功");
    {
        QSqlQuery query(db);
        query.prepare(countTableStatement());
        query.bindValue(QStringLiteral(":name"), QStringLiteral("AppConfig"));
        if (!query.exec()) {
            qDebug().noquote() << QStringLiteral("数据库Config 查询失败：") << query.lastError().text();
        } else if (query.last()) {
            qDebug().noquote() << QStringLiteral("查询数据表AppConfig 返回值 :") << query.at();
            const int count = query.value(0).toInt();
            query.finish();
            if (count == 0) {
                if (!createAppConfigTable()) {
                    insertLog(1, QStringLiteral("create table AppConfig error!"));
                } else if (insertDefaultRow(db)) {
                    qDebug().noquote() << QStringLiteral("初始化数据库Config 插入数据成功");
                } else {
                    qDebug().noquote() << QStringLiteral("初始化数据库Config 插入默认数据失败:")
                                       << db.lastError().text();
                }
            } else if (count == 1) {
                upgradeAppConfig(db);
            }
        }
    }
    dropOldTables(db);
    db.close();
}

QStringList TeachboxDatabase::appConfigColumns()
{
    QStringList names;
    for (int i = 0; i < kColumnCount; ++i)
        names << columnName(i);
    return names;
}

QVariantList TeachboxDatabase::defaultAppConfigRow()
{
    return {1,
            App::defaultConnectIp(),
            QStringLiteral("unknow"),
            QStringLiteral("1970-01-01"),
            2,
            App::defaultPassword(),
            App::defaultPassword(),
            0, 0, 0, 0, 0, 0,
            QStringLiteral("unknow"),
            0, 0, 1, 0, 0,
            QStringLiteral("20.10.0"),
            App::defaultThemeColors().join(QLatin1Char(','))};
}

bool TeachboxDatabase::createAppConfigTable()
{
    QStringList columns;
    columns << QStringLiteral("'id' INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL default('1')");
    for (int i = 1; i < kColumnCount; ++i)
        columns << QStringLiteral("'%1' %2").arg(columnName(i), QString::fromLatin1(kColumns[i].type));
    QSqlQuery query(configConnection());
    return query.exec(QStringLiteral("CREATE TABLE 'AppConfig' (%1)").arg(columns.join(QStringLiteral(", "))));
}

bool TeachboxDatabase::insertDefaultRow(QSqlDatabase &db)
{
    QStringList marks;
    for (int i = 0; i < kColumnCount; ++i)
        marks << QStringLiteral("?");
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO 'AppConfig' VALUES (%1)").arg(marks.join(QLatin1Char(','))));
    for (const QVariant &value : defaultAppConfigRow())
        query.addBindValue(value);
    return query.exec();
}

void TeachboxDatabase::upgradeAppConfig(QSqlDatabase &db)
{
    QStringList present;
    {
        QSqlQuery info(db);
        info.prepare(QStringLiteral("PRAGMA table_info(AppConfig)"));
        if (info.exec()) {
            while (info.next())
                present << info.value(1).toString();
        }
    }
    const int n = present.size();
    // Older versions had the first 10 to 20 columns; tables of another width
    // are left as they are.
    if (n < 10 || n > kColumnCount)
        return;

    QList<int> added;
    for (int i = n; i < kColumnCount; ++i) {
        if (present.contains(columnName(i), Qt::CaseInsensitive))
            continue;
        QSqlQuery alter(db);
        const QString statement = QStringLiteral("alter table 'AppConfig' add %1 %2;")
                                      .arg(columnName(i), QString::fromLatin1(kColumns[i].type));
        if (alter.exec(statement))
            added << i;
        else
            insertLog(1, tr("表 AppConfig增加字段") + columnName(i) + tr("失败"));
    }

    int rows = 0;
    {
        QSqlQuery select(db);
        if (select.exec(QStringLiteral("select * from AppConfig"))) {
            while (select.next())
                ++rows;
        }
    }
    if (rows == 0) {
        if (!insertDefaultRow(db))
            insertLog(1, QStringLiteral("insert default data into AppConfig error!"));
    } else if (rows == 1 && !added.isEmpty()) {
        const QVariantList defaults = defaultAppConfigRow();
        QStringList sets;
        for (int i : added)
            sets << QStringLiteral("%1=?").arg(columnName(i));
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE 'AppConfig' SET %1 where id=1;").arg(sets.join(QStringLiteral(" ,"))));
        for (int i : added)
            update.addBindValue(defaults.at(i));
        if (!update.exec()) {
            insertLog(1, n == 10 ? QStringLiteral("update default data into AppConfig error!")
                                 : tr("更新字段失败"));
        }
    }
}

void TeachboxDatabase::dropOldTables(QSqlDatabase &db)
{
    static const char *const oldTables[] = {"pinyin", "hechuanservoerror", "mtservoerror", "servoerror"};
    for (const char *raw : oldTables) {
        const QString name = QString::fromLatin1(raw);
        QSqlQuery query(db);
        query.prepare(countTableStatement());
        query.bindValue(QStringLiteral(":name"), name);
        if (!query.exec()) {
            qDebug().noquote() << QStringLiteral("select table count error!");
            continue;
        }
        if (!query.last() || query.value(0).toInt() != 1)
            continue;
        query.finish();
        QSqlQuery drop(db);
        if (drop.exec(QStringLiteral("drop table %1;").arg(name))) {
            qDebug().noquote() << QStringLiteral("删除 %1表").arg(name);
            drop.exec(QStringLiteral("VACUUM"));
        } else {
            qDebug().noquote() << QStringLiteral("drop table %1 in config.db error!").arg(name);
        }
    }
}

// ------------------------------------------------------------- settings ----

int TeachboxDatabase::loadAppConfig()
{
    QSqlDatabase &db = configConnection();
    if (!db.open())
        qDebug().noquote() << db.lastError().text();
    bool read = false;
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("select * from AppConfig where id = :id;"));
        query.bindValue(QStringLiteral(":id"), 1);
        if (query.exec() && query.next()) {
            read = true;
            const QSqlRecord record = query.record();
            const QVariantList defaults = defaultAppConfigRow();
            for (int i = 1; i < kColumnCount; ++i) {
                const int index = record.indexOf(columnName(i));
                QVariant value = index >= 0 ? query.value(index) : QVariant();
                // A column the table lacks, or one an upgrade left empty,
                // loads its default: a setting is never empty.
                if (value.isNull() || (value.toString().isEmpty() && defaults.at(i).toString().size() > 0))
                    value = defaults.at(i);
                applyValue(i, value);
            }
            if (App::uiLanguage == 2)
                App::isLanguageEnglish = true;
        }
    }
    db.close();
    return read ? 1 : 0;
}

int TeachboxDatabase::saveAppConfig()
{
    QSqlDatabase &db = configConnection();
    if (!db.open())
        qDebug().noquote() << db.lastError().text();
    bool ok = false;
    {
        QStringList sets;
        QVariantList values;
        for (int i = 1; i < kColumnCount; ++i) {
            if (i == kUiLanguageColumn)
                continue;
            sets << QStringLiteral("%1 = ?").arg(columnName(i));
            values << appValue(i);
        }
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE AppConfig SET %1 WHERE id = 1").arg(sets.join(QStringLiteral(", "))));
        for (const QVariant &value : values)
            update.addBindValue(value);
        ok = update.exec();
        if (ok && update.numRowsAffected() == 0) {
            // No row 1 (a table emptied by hand): write it, so the settings
            // survive the restart.
            QStringList marks;
            QSqlQuery insert(db);
            QStringList names;
            for (int i = 0; i < kColumnCount; ++i) {
                names << columnName(i);
                marks << QStringLiteral("?");
            }
            insert.prepare(QStringLiteral("INSERT INTO AppConfig (%1) VALUES (%2)")
                               .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
            for (int i = 0; i < kColumnCount; ++i)
                insert.addBindValue(appValue(i));
            ok = insert.exec();
        }
    }
    if (!ok)
        qDebug().noquote() << QStringLiteral("AppConfig 配置数据插入失败");
    db.close();
    g_lastSaveOk = ok;
    return ok ? 1 : 0;
}

bool TeachboxDatabase::lastSaveSucceeded()
{
    return g_lastSaveOk;
}

int TeachboxDatabase::saveUiLanguage(int language)
{
    QSqlDatabase &db = configConnection();
    if (!db.open())
        qDebug().noquote() << db.lastError().text();
    bool ok = false;
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("update AppConfig set uiLanguage = :language where id = 1"));
        query.bindValue(QStringLiteral(":language"), language);
        ok = query.exec() && query.numRowsAffected() == 1;
    }
    db.close();
    return ok ? 1 : 0;
}

void TeachboxDatabase::dropAppConfig()
{
    QSqlDatabase &db = configConnection();
    if (!db.open())
        qDebug().noquote() << db.lastError().text();
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("DROP TABLE 'AppConfig';")))
            qDebug().noquote() << QStringLiteral("faid");
    }
    db.close();
}

void TeachboxDatabase::removeConfigDb()
{
    removeConnection(m_configDatabase, kConfigConnection);
    QFile::remove(configDbPath());
}

// ------------------------------------------------------------------ log ----

bool TeachboxDatabase::logCleaningActive() { return g_logCleaning.load(); }
qint64 TeachboxDatabase::trimThreshold() { return g_trimThreshold.load(); }
void TeachboxDatabase::setTrimThreshold(qint64 bytes) { g_trimThreshold.store(bytes); }

void TeachboxDatabase::setOperationModeSource(std::function<int()> source)
{
    g_operationMode = std::move(source);
}

bool TeachboxDatabase::insertLog(int logType, const QString &text)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // SQL connections belong to the thread that uses them: rows from the
        // link thread are written by the GUI thread.
        return QMetaObject::invokeMethod(
            app, [logType, text] { insertLogHere(logType, text); }, Qt::QueuedConnection);
    }
    return insertLogHere(logType, text);
}

bool TeachboxDatabase::insertLogHere(int logType, const QString &text)
{
    if (g_logCleaning.load())
        return false;
    if (logType == 1 && g_operationMode && g_operationMode() == 2)
        return false;
    TeachboxDatabase *self = getInstance();
    QSqlDatabase &db = self->logConnection();
    if (!db.isOpen() && !db.open()) {
        qDebug().noquote() << db.lastError().text();
        return false;
    }
    bool ok = false;
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO teachboxlog (logText, logType, logTime) VALUES "
                                     "(:logText, :logType, datetime('now', 'localtime'))"));
        query.bindValue(QStringLiteral(":logText"), text);
        query.bindValue(QStringLiteral(":logType"), logType);
        ok = query.exec();
        if (!ok)
            qDebug().noquote() << query.lastError().text();
    }
    db.close();
    return ok;
}

bool TeachboxDatabase::insertLogRows(const QList<QPair<int, QString>> &rows)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        return QMetaObject::invokeMethod(
            app, [rows] { insertLogRows(rows); }, Qt::QueuedConnection);
    }
    if (rows.isEmpty() || g_logCleaning.load())
        return false;
    const bool skipOperations = g_operationMode && g_operationMode() == 2;
    TeachboxDatabase *self = getInstance();
    QSqlDatabase &db = self->logConnection();
    if (!db.isOpen() && !db.open()) {
        qDebug().noquote() << db.lastError().text();
        return false;
    }
    bool ok = db.transaction();
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO teachboxlog (logText, logType, logTime) VALUES "
                                     "(:logText, :logType, datetime('now', 'localtime'))"));
        for (const QPair<int, QString> &row : rows) {
            if (row.first == 1 && skipOperations)
                continue;
            query.bindValue(QStringLiteral(":logText"), row.second);
            query.bindValue(QStringLiteral(":logType"), row.first);
            if (!query.exec()) {
                qDebug().noquote() << query.lastError().text();
                ok = false;
            }
        }
    }
    ok = db.commit() && ok;
    db.close();
    return ok;
}

namespace {
// One writer thread: batches run one after the other, in the order given.
QThreadPool *logWriterPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(-1);
        // Every batch is on disk before the application goes.
        qAddPostRoutine([] { logWriterPool()->waitForDone(); });
        return p;
    }();
    return pool;
}

void writeRowsWithOwnConnection(const QString &path, const QList<QPair<int, QString>> &rows)
{
    if (g_logCleaning.load())
        return;
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("teachboxlog-writer-%1").arg(++serial);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            db.transaction();
            QSqlQuery query(db);
            query.prepare(QStringLiteral("INSERT INTO teachboxlog (logText, logType, logTime) VALUES "
                                         "(:logText, :logType, datetime('now', 'localtime'))"));
            for (const QPair<int, QString> &row : rows) {
                query.bindValue(QStringLiteral(":logText"), row.second);
                query.bindValue(QStringLiteral(":logType"), row.first);
                if (!query.exec())
                    qDebug().noquote() << query.lastError().text();
            }
            query.finish();
            if (!db.commit())
                qDebug().noquote() << db.lastError().text();
        } else {
            qDebug().noquote() << db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
} // namespace

void TeachboxDatabase::insertLogRowsInBackground(const QList<QPair<int, QString>> &rows)
{
    if (rows.isEmpty() || g_logCleaning.load())
        return;
    QList<QPair<int, QString>> kept;
    const bool skipOperations = g_operationMode && g_operationMode() == 2;
    for (const QPair<int, QString> &row : rows)
        if (!(row.first == 1 && skipOperations))
            kept << row;
    if (kept.isEmpty())
        return;
    // The table exists once the store was opened here.
    getInstance();
    const QString path = logDbPath();
    logWriterPool()->start([path, kept] { writeRowsWithOwnConnection(path, kept); });
}

void TeachboxDatabase::waitForBackgroundLogRows()
{
    logWriterPool()->waitForDone();
}

bool TeachboxDatabase::logMessage(const QString &text) { return insertLog(0, text); }
bool TeachboxDatabase::logOperation(const QString &text) { return insertLog(1, text); }
bool TeachboxDatabase::logWarning(const QString &text) { return insertLog(2, text); }
bool TeachboxDatabase::logError(const QString &text) { return insertLog(3, text); }

void TeachboxDatabase::startCleanTimer()
{
    m_cleanTimer->start(3600000);
}

void TeachboxDatabase::cleanLogDb()
{
    CleanLogAndComPressDbSize();
}

void TeachboxDatabase::CleanLogAndComPressDbSize()
{
    waitForBackgroundLogRows();
    QSqlDatabase &db = logConnection();
    if (!db.isOpen() && !db.open()) {
        qDebug().noquote() << db.lastError().text();
        return;
    }
    printLine(QStringLiteral(" start clean log "));
    // The file measured is the file the connection works on.
    const qint64 size = QFileInfo(db.databaseName()).size();
    printLine(QStringLiteral(" logfile size =   %1 ").arg(size / 1048576));
    if (size <= trimThreshold()) {
        db.close();
        return;
    }
    g_logCleaning.store(true);
    printLine(QStringLiteral(" 当前数据库大小 = %1M").arg(double(size) / 1048576.0));
    {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("SELECT max(logID) FROM teachboxLog")) && query.next()
            && !query.value(0).isNull()) {
            const qint64 maxId = query.value(0).toLongLong();
            query.finish();
            // Fewer rows than are kept: nothing to delete.
            if (maxId > kTrimKeep) {
                const qint64 bound = maxId - kTrimKeep;
                printLine(QStringLiteral(" delete log where logID <  %1 ").arg(bound));
                QSqlQuery remove(db);
                remove.prepare(QStringLiteral("delete FROM teachboxLog where logID < :bound"));
                remove.bindValue(QStringLiteral(":bound"), bound);
                if (!remove.exec())
                    qDebug().noquote() << remove.lastError().text();
            }
            pauseProcessingEvents(10);
        }
        QSqlQuery vacuum(db);
        if (!vacuum.exec(QStringLiteral("VACUUM")))
            qDebug().noquote() << vacuum.lastError().text();
    }
    db.close();
    printLine(QStringLiteral(" finish clean log "));
    g_logCleaning.store(false);
}

void TeachboxDatabase::removeTeachboxDb()
{
    waitForBackgroundLogRows();
    QSqlDatabase &db = logConnection();
    const QString path = db.databaseName();
    if (db.isOpen())
        db.close();
    QFile::remove(path);
}

QSqlQuery TeachboxDatabase::selectLog(const QString &sql, const QVariantList &values)
{
    QSqlDatabase &db = logConnection();
    if (!db.isOpen() && !db.open())
        qDebug().noquote() << db.lastError().text();
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (query.exec())
        query.last();
    else
        qDebug().noquote() << query.lastError().text();
    db.close();
    return query;
}

// -------------------------------------------------------------- look-ups ----

QString TeachboxDatabase::pinyinCandidates(const QString &letters)
{
    QSqlDatabase &db = getInstance()->pinyinConnection();
    if (!db.open())
        qDebug().noquote() << db.lastError().text();
    QString words;
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("select word from pinyin where pinyin = :letters"));
        query.bindValue(QStringLiteral(":letters"), letters);
        if (query.exec() && query.last())
            words = query.value(0).toString();
    }
    db.close();
    return words;
}

QStringList TeachboxDatabase::servoErrorTables()
{
    QSqlDatabase &db = servoErrorConnection();
    if (!db.open()) {
        qDebug().noquote() << db.lastError().text();
        return {};
    }
    const QStringList tables = db.tables(QSql::Tables);
    db.close();
    return tables;
}

QSqlQuery TeachboxDatabase::selectServoError(const QString &sql, const QVariantList &values)
{
    QSqlDatabase &db = servoErrorConnection();
    if (!db.open())
        qDebug().noquote() << db.lastError().text();
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (query.exec())
        query.last();
    qDebug().noquote() << tr("查询：") << query.at();
    db.close();
    return query;
}

void TeachboxDatabase::removePinyinDb()
{
    removeConnection(m_pinyinDatabase, kPinyinConnection);
    QFile::remove(pinyinDbPath());
}

void TeachboxDatabase::removeServoErrorDb()
{
    removeConnection(m_servoErrorDatabase, kServoErrorConnection);
    QFile::remove(servoErrorDbPath());
}
