#include "testsupport.h"

#include "controllersimulator.h"
#include "devicepaths.h"
#include "layerhooks.h"

#include "snackbarmessage.h"
#include "teachboxdatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>

namespace {
QMutex g_mutex;
QStringList g_lines;
} // namespace

namespace {
// A wiring fault between our own parts fails the suite at once.
[[maybe_unused]] const bool wiringFaultsFail = [] {
    foundationHooks().wiringFault = [](const QString &what) { qFatal("wiring fault: %s", qPrintable(what)); };
    return true;
}();
} // namespace

namespace TestSupport {

QString resetScratchRoot()
{
    const QString root = DevicePaths::root();
    if (root == QLatin1String("/") || qEnvironmentVariable("VELMO_ROOT").isEmpty())
        qFatal("tests need VELMO_ROOT pointing at a scratch folder");
    TeachboxDatabase::waitForBackgroundLogRows();
    QDir(root).removeRecursively();
    QDir().mkpath(root);
    return root;
}

namespace {
// Reads the log table through a connection of its own; `where` selects rows.
QStringList readLog(bool withType, int logType)
{
    TeachboxDatabase::waitForBackgroundLogRows();
    QStringList rows;
    const QString name = QStringLiteral("testsupport-log-reader");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(TeachboxDatabase::logDbPath());
        if (db.open()) {
            QSqlQuery q(db);
            if (logType < 0) {
                q.prepare(QStringLiteral("SELECT logType, logText FROM teachboxLog ORDER BY logID"));
            } else {
                q.prepare(QStringLiteral("SELECT logType, logText FROM teachboxLog WHERE logType = ? ORDER BY logID"));
                q.addBindValue(logType);
            }
            if (q.exec()) {
                while (q.next())
                    rows << (withType ? q.value(0).toString() + QLatin1Char(' ') : QString()) + q.value(1).toString();
            } else {
                qWarning().noquote() << "log not readable:" << q.lastError().text();
            }
        } else {
            qWarning().noquote() << "log not readable:" << db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}
} // namespace

QStringList logRows()
{
    return readLog(true, -1);
}

QStringList logRows(int logType)
{
    return readLog(false, logType);
}

StandInMainWindow::StandInMainWindow()
    : TeachBoxWidgetFoundation(QStringLiteral("mainWindow"), QPointer<QWidget>(this), 0)
{
    setFixedSize(1181, 600);
}

void clearToasts()
{
    const auto list = SnackbarMessage::messageList;
    for (SnackbarMessage *t : list)
        delete t;
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

QString simAddress()
{
    return ControllerSimulator::defaultAddress().toString();
}

quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress(simAddress()), 0);
    return server.serverPort();
}

MessageCapture::MessageCapture()
{
    clear();
    m_previous = qInstallMessageHandler(&MessageCapture::handler);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList MessageCapture::lines() const
{
    QMutexLocker lock(&g_mutex);
    return g_lines;
}

int MessageCapture::count(const QString &line) const
{
    QMutexLocker lock(&g_mutex);
    return g_lines.count(line);
}

void MessageCapture::clear()
{
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
}

void MessageCapture::handler(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    QMutexLocker lock(&g_mutex);
    g_lines.append(msg);
}

} // namespace TestSupport
