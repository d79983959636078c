#include "startup.h"

#include "screenlinks.h"

#include "app.h"
#include "appinit.h"
#include "devicepaths.h"
#include "helpers.h"
#include "messagepopup.h"
#include "promptwidget.h"
#include "runtimeenv.h"
#include "teachboxdatabase.h"
#include "teachboxwidgetfoundation.h"
#include "windowsmanager.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QStringList>
#include <QTextCodec>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// The time each start-up step takes, for profiling:
// QT_LOGGING_RULES="velmo.startup.debug=true".
Q_LOGGING_CATEGORY(lcStartup, "velmo.startup", QtWarningMsg)

namespace {

// Lap times of the start-up steps, written under velmo.startup.
class StartupClock
{
public:
    StartupClock() { m_clock.start(); }
    void lap(const char *step)
    {
        const qint64 now = m_clock.nsecsElapsed();
        qCDebug(lcStartup, "%-22s %7.2f ms", step, double(now - m_last) / 1e6);
        m_last = now;
    }

private:
    QElapsedTimer m_clock;
    qint64 m_last = 0;
};

// The resident memory of this process in KiB (0 when unknown).
long residentKib()
{
    long kib = 0;
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmRSS: %ld", &kib) == 1)
                break;
        std::fclose(status);
    }
    return kib;
}

// The classes of our own widgets alive now (Qt's own classes left out),
// sorted, each once.
QStringList ownWidgetClasses()
{
    QStringList classes;
    for (QWidget *w : QApplication::allWidgets()) {
        const QString name = QString::fromLatin1(w->metaObject()->className());
        if (!name.startsWith(QLatin1Char('Q')) && !classes.contains(name))
            classes << name;
    }
    classes.sort();
    return classes;
}

// $VELMO_STARTUP_PROBE set: the start-up benchmark measures from exec to the
// main window built. The program then reports its resident memory on
// standard output and ends at once, without its event loop. Set to
// "screens", it lets the event loop run for a second first (before the start
// window starts the controller link) and reports the classes of the widgets
// made by then: the check that screens are built on first use.
void reportStartupProbe(QApplication &app)
{
    const QString probe = qEnvironmentVariable("VELMO_STARTUP_PROBE");
    if (probe.isEmpty())
        return;
    if (probe == QLatin1String("screens")) {
        QTimer::singleShot(1000, &app, [] {
            std::printf("velmo-startup-screens %s\n", qPrintable(ownWidgetClasses().join(QLatin1Char(' '))));
            std::fflush(stdout);
            std::_Exit(0);
        });
        return;
    }
    std::printf("velmo-startup-probe rss_kib=%ld\n", residentKib());
    std::fflush(stdout);
    std::_Exit(0);
}

// Loads the configuration. A legacy settings file (with its ".bak" copy) is
// imported once over the stored row, so settings it does not hold keep their
// stored values, and then removed.
void loadConfiguration()
{
    TeachboxDatabase *db = TeachboxDatabase::getInstance();
    if (App::legacyConfigExists()) {
        db->loadAppConfig();
        App::readLegacyConfig();
        db->saveAppConfig();
        db->saveUiLanguage(App::uiLanguage);
        App::removeLegacyConfig();
    } else {
        db->loadAppConfig();
    }
    // $VELMO_CONTROLLER_IP only aims the link (the robot object reads it):
    // it never becomes App::ConnectIp, so no save can store it.
}

void makeWorkingFolders()
{
    const QStringList folders = {
        DevicePaths::appPath(QStringLiteral("change")),  DevicePaths::appPath(QStringLiteral("updateTmp")),
        DevicePaths::appPath(QStringLiteral("arts")),    DevicePaths::appPath(QStringLiteral("arts/R1")),
        DevicePaths::appPath(QStringLiteral("arts/R2")), DevicePaths::appPath(QStringLiteral("arts/R3")),
        DevicePaths::appPath(QStringLiteral("arts/R4")), DevicePaths::resolve(QStringLiteral("/mnt/sdcard")),
    };
    for (const QString &path : folders)
        if (!QDir(path).exists())
            QDir(path).mkdir(path);
    // Under a scratch device root "/mnt" itself may be missing.
    const QString sdcard = folders.last();
    if (!QDir(sdcard).exists())
        QDir().mkpath(sdcard);
}

// The customer's font in the customisation folder joins the font database.
void loadCustomerFont()
{
    const QString font = DevicePaths::appPath(QStringLiteral("change/LTQH.ttf"));
    if (QFile::exists(font))
        QFontDatabase::addApplicationFont(font);
}

} // namespace

QString pendantRelease()
{
    return QStringLiteral("21.05.0");
}

void prepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

QWidget *startApplication(QApplication &app, const StartupOptions &options)
{
    StartupClock clock;
    Q_INIT_RESOURCE(app_resources);
    QGuiApplication::setDesktopSettingsAware(false);
    DevicePaths::ensureDir(DevicePaths::appDir());
    loadConfiguration();
    clock.lap("configuration");
    loadCustomerFont();
    QApplication::setFont(makeFont(14, 50));
    makeWorkingFolders();
    app.installEventFilter(AppInit::getInstance());
    App::readPendantAddress();
    App::loadTranslator();
    clock.lap("folders, address, language");
    deletePath(DevicePaths::appPath(QStringLiteral("logs")));
    writeLog(QCoreApplication::translate("main", "#启动示教盒程序-TeachBox Program Start#"), 1);
    writeLog(QCoreApplication::translate("main", "#示教盒IP-%1#").arg(App::TeachBoxIp), 1);
    const QString overrideIp = RuntimeEnv::controllerIpOverride();
    writeLog(QCoreApplication::translate("main", "#控制器IP-%1#").arg(overrideIp.isEmpty() ? App::ConnectIp : overrideIp), 1);
    TeachboxDatabase::getInstance()->cleanLogDb();
    clock.lap("start lines, log trimming");
    TeachBoxWidgetFoundation::preloadImages();
    clock.lap("images");
    TeachboxDatabase::getInstance()->startCleanTimer();
    screenMode = startupHook();

    QWidget *mainWindow = options.createMainWindow ? options.createMainWindow() : nullptr;
    if (!mainWindow) {
        mainWindow = new QWidget;
        mainWindow->setObjectName(QStringLiteral("mainWindow"));
        mainWindow->setFixedSize(1181, 600);
        TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("mainWindow"), mainWindow);
    }
    clock.lap("main window");
    mainWindow->show();
    clock.lap("main window shown");
    WindowsManager *manager = WindowsManager::getInstance();
    manager->attachScreens(mainWindow);
    // The controller's questions reach the pop-up as soon as the link is up.
    MessagePopup::getInstance()->setParent(mainWindow);
    MessagePopup::getInstance()->hide();
    // The main window follows the window manager's signals.
    if (auto *main = dynamic_cast<MainWindowLink *>(mainWindow))
        main->followWindowManager(manager);
    manager->show(WT_START);
    clock.lap("screens, start window");

    const QRect desktop = QApplication::desktop()->geometry();
    const QRect window = mainWindow->geometry();
    mainWindow->move((desktop.width() - window.width()) / 2, (desktop.height() - window.height()) / 2);
    reportStartupProbe(app);
    return mainWindow;
}
