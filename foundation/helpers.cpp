#include "helpers.h"
#include "velmoresources.h"

#include "app.h"
#include "devicepaths.h"
#include "layerhooks.h"
#include "teachboxwidgetfoundation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMetaObject>
#include <QProcess>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextCodec>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <unistd.h>
#include <atomic>
#include <thread>

int screenMode = 0;

namespace {
QString g_fontFamily;

void defaultReboot()
{
    // Restart the pendant program itself with the same arguments, once the
    // written files are committed; the running instance then leaves its
    // event loop so the databases close cleanly.
    flushFileSystem();
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    const QStringList args = app->arguments().mid(1);
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), args)) {
        qWarning() << "rebootDevice: the program could not be started again";
        return;
    }
    QCoreApplication::quit();
}

void defaultFlush()
{
    ::sync();
}

bool defaultUsbReady()
{
    QFile mounts(DevicePaths::resolve(QStringLiteral("/proc/mounts")));
    if (!mounts.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString udisk = QStringLiteral("/mnt/udisk");
    while (!mounts.atEnd()) {
        const QList<QByteArray> fields = mounts.readLine().simplified().split(' ');
        if (fields.size() < 2)
            continue;
        QString mountPoint = QString::fromUtf8(fields.at(1));
        mountPoint.replace(QStringLiteral("\\040"), QStringLiteral(" "));
        if (mountPoint == udisk || mountPoint.startsWith(udisk + QLatin1Char('/')))
            return true;
    }
    return false;
}

DeviceHooks makeDefaultHooks()
{
    return DeviceHooks{defaultReboot, defaultFlush, defaultUsbReady};
}

template <class T>
QList<QWidget *> childrenUnder(QWidget *parent)
{
    QList<QWidget *> out;
    if (!parent)
        return out;
    const QList<T *> holders = parent->findChildren<T *>();
    for (T *holder : holders)
        out += holder->template findChildren<QWidget *>();
    return out;
}
} // namespace

DeviceHooks &deviceHooks()
{
    static DeviceHooks hooks = makeDefaultHooks();
    return hooks;
}

void restoreDefaultDeviceHooks()
{
    deviceHooks() = makeDefaultHooks();
}

void delayMsec(int ms)
{
    if (ms <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        return;
    }
    // A nested loop that wakes for events and for its own timer; both the
    // timer and the guard below run on the monotonic clock.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(int(qMin<qint64>(100, ms - clock.elapsed())), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void runWhileProcessingEvents(const std::function<void()> &work)
{
    QEventLoop loop;
    std::atomic<bool> done{false};
    std::thread worker([&loop, &done, &work] {
        work();
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Once the application was told to quit, a nested loop returns at once
    // without running events (-1): then the work is simply waited for.
    while (!done) {
        if (loop.exec() < 0)
            break;
    }
    // The end the worker posts to the loop is dropped with the loop.
    worker.join();
}

QString interfaceFontFamily()
{
    // Resolved once: the customer's font in the customisation folder when
    // there is one, else the compiled-in face. Every machine then draws the
    // interface with the same glyphs and metrics, whatever fonts it has.
    static const QString family = [] {
        initVelmoResources();
        const QString custom = DevicePaths::appPath(QStringLiteral("change/LTQH.ttf"));
        for (const QString &file : {custom, QStringLiteral(":/fonts/VelmoSans-Regular.otf")}) {
            if (!QFileInfo::exists(file))
                continue;
            const int id = QFontDatabase::addApplicationFont(file);
            const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                return families.first();
        }
        return QStringLiteral("微软雅黑");
    }();
    return family;
}

QFont makeFont(int pointSize, int weight)
{
    return QFont(interfaceFontFamily(), pointSize, weight, false);
}

FoundationHooks &foundationHooks()
{
    static FoundationHooks hooks;
    return hooks;
}

void writeLog(const QString &text, int logType)
{
    if (foundationHooks().writeLog)
        foundationHooks().writeLog(logType, text);
}

void writeLogRows(const QList<QPair<int, QString>> &rows)
{
    if (foundationHooks().writeLogRows) {
        foundationHooks().writeLogRows(rows);
        return;
    }
    for (const QPair<int, QString> &row : rows)
        writeLog(row.second, row.first);
}

int startupHook()
{
    return 0;
}

void scaleWidget(QWidget *w, double sx, double sy)
{
    if (!w)
        return;
    const int x = w->x(), y = w->y(), width = w->width(), height = w->height();
    w->move(int(x * sx), int(y * sy));
    w->setFixedSize(int(width * sx), int(height * sy));
}

namespace {
void scaleTree(QWidget *page)
{
    scaleWidget(page, 1.28, 1.28);
    QList<QWidget *> inner = findComboBoxChildren(page);
    inner += findTabWidgetChildren(page);
    QStringList innerNames;
    for (QWidget *w : qAsConst(inner))
        if (!w->objectName().isEmpty())
            innerNames << w->objectName();
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w || inner.contains(w) || (!w->objectName().isEmpty() && innerNames.contains(w->objectName())))
            continue;
        scaleWidget(w, 1.28, 1.28);
    }
}
} // namespace

void scaleToLargeScreen(QWidget *page)
{
    if (screenMode != 1 || !page)
        return;
    page->setFixedSize(page->width(), page->height());
    scaleTree(page);
}

void scaleStackToLargeScreen(QStackedWidget *stack)
{
    if (screenMode != 1 || !stack)
        return;
    for (int i = 0; i < stack->count(); ++i)
        stack->widget(i)->setFixedSize(stack->width(), stack->height());
    scaleTree(stack);
}

std::string currentTimestamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss")).toStdString();
}

double degToRad(double x)
{
    return x * 0.017453292222222222;
}

double radToDeg(double x)
{
    return x * 57.295780490442965;
}

std::string ansiToUtf8(const char *s)
{
    if (!s)
        return {};
    return QTextCodec::codecForLocale()->toUnicode(s).toStdString();
}

std::string utf8ToAnsi(const char *s)
{
    if (!s)
        return {};
    return QTextCodec::codecForLocale()->fromUnicode(QString::fromUtf8(s)).toStdString();
}

void showPopMask()
{
    QPointer<QWidget> mask = TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("popmaskWidget"));
    if (!mask.isNull()) {
        mask->show();
        mask->raise();
    }
}

void hidePopMask()
{
    QPointer<QWidget> mask = TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("popmaskWidget"));
    if (!mask.isNull())
        mask->hide();
}

QList<QWidget *> findComboBoxChildren(QWidget *parent)
{
    return childrenUnder<QComboBox>(parent);
}

QList<QWidget *> findTabWidgetChildren(QWidget *parent)
{
    return childrenUnder<QTabWidget>(parent);
}

QString applicationFontFamily()
{
    if (!g_fontFamily.isEmpty())
        return g_fontFamily;
    // Chinese, English and Korean all draw with the compiled-in face (it
    // carries the Hangul of the Korean translation), so no language depends
    // on what fonts the machine happens to have.
    if (App::uiLanguage == 0 || App::uiLanguage == 1 || App::uiLanguage == 2) {
        initVelmoResources();
        QString fontFile = QStringLiteral(":/fonts/VelmoSans-Regular.otf");
        const QString custom = DevicePaths::appPath(QStringLiteral("change/LTQH.ttf"));
        if (QFileInfo::exists(custom))
            fontFile = custom;
        const int id = QFontDatabase::addApplicationFont(fontFile);
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        g_fontFamily = families.isEmpty() ? QStringLiteral("WenQuanyi Zen Hei") : families.first();
        return g_fontFamily;
    }
    return g_fontFamily;
}

bool copyFile(const QString &src, const QString &dst, bool overwrite)
{
    if (src == dst)
        return true;
    if (!QFile::exists(src))
        return false;
    if (overwrite && QFileInfo(dst).exists())
        QFile::remove(dst);
    return QFile::copy(src, dst);
}

bool copyFileReplacing(const QString &src, const QString &dst)
{
    if (!QFile::exists(src))
        return false;
    if (QFileInfo(dst).exists() || QFileInfo(dst).isSymLink())
        QFile::remove(dst);
    return QFile::copy(src, dst);
}

bool copyDirectory(const QString &src, const QString &dst, bool overwrite)
{
    QDir sourceDir(src);
    QDir targetDir(dst);
    if (!targetDir.exists() && !targetDir.mkdir(targetDir.absolutePath())) {
        writeLog(QCoreApplication::translate("QObject", "目标目录不存在"), 3);
        return false;
    }
    const QFileInfoList entries = sourceDir.entryInfoList();
    for (const QFileInfo &entry : entries) {
        if (entry.fileName() == QLatin1String(".") || entry.fileName() == QLatin1String(".."))
            continue;
        const QString target = targetDir.filePath(entry.fileName());
        if (entry.isDir()) {
            if (!copyDirectory(entry.filePath(), target, true))
                return false;
        } else {
            if (overwrite && QFileInfo::exists(target))
                targetDir.remove(entry.fileName());
            if (!QFile::copy(entry.filePath(), target))
                return false;
        }
    }
    return true;
}

bool deletePath(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A link is removed itself, whatever it points at (or if it dangles).
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.exists())
        return false;
    if (!info.isDir())
        return QFile::remove(path);

    bool ok = true;
    QDir dir(path);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            ok = deletePath(entry.absoluteFilePath()) && ok;
        else
            ok = QFile::remove(entry.absoluteFilePath()) && ok;
    }
    return QDir().rmdir(info.absoluteFilePath()) && ok;
}

void deleteFilesInFolder(const QString &dir)
{
    if (dir.isEmpty())
        return;
    QDir folder(dir);
    const QStringList files = folder.entryList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString &name : files)
        folder.remove(name);
}

void rebootDevice()
{
    if (deviceHooks().reboot)
        deviceHooks().reboot();
}

void flushFileSystem()
{
    if (deviceHooks().flush)
        deviceHooks().flush();
}

bool usbStorageReady()
{
    return deviceHooks().usbReady ? deviceHooks().usbReady() : false;
}
