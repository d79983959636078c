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
#include <QFile>
#include <QFontDatabase>
#include <QTextCodec>

namespace {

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
    Q_INIT_RESOURCE(app_resources);
    QGuiApplication::setDesktopSettingsAware(false);
    DevicePaths::ensureDir(DevicePaths::appDir());
    loadConfiguration();
    loadCustomerFont();
    QApplication::setFont(makeFont(14, 50));
    makeWorkingFolders();
    app.installEventFilter(AppInit::getInstance());
    App::readPendantAddress();
    App::loadTranslator();
    deletePath(DevicePaths::appPath(QStringLiteral("logs")));
    writeLog(QCoreApplication::translate("main", "#启动示教盒程序-TeachBox Program Start#"), 1);
    writeLog(QCoreApplication::translate("main", "#示教盒IP-%1#").arg(App::TeachBoxIp), 1);
    const QString overrideIp = RuntimeEnv::controllerIpOverride();
    writeLog(QCoreApplication::translate("main", "#控制器IP-%1#").arg(overrideIp.isEmpty() ? App::ConnectIp : overrideIp), 1);
    TeachboxDatabase::getInstance()->cleanLogDb();
    TeachBoxWidgetFoundation::preloadImages();
    TeachboxDatabase::getInstance()->startCleanTimer();
    screenMode = startupHook();

    QWidget *mainWindow = options.createMainWindow ? options.createMainWindow() : nullptr;
    if (!mainWindow) {
        mainWindow = new QWidget;
        mainWindow->setObjectName(QStringLiteral("mainWindow"));
        mainWindow->setFixedSize(1181, 600);
        TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("mainWindow"), mainWindow);
    }
    mainWindow->show();
    WindowsManager *manager = WindowsManager::getInstance();
    manager->attachScreens(mainWindow);
    // The controller's questions reach the pop-up as soon as the link is up.
    MessagePopup::getInstance()->setParent(mainWindow);
    MessagePopup::getInstance()->hide();
    // The main window follows the window manager's signals.
    if (auto *main = dynamic_cast<MainWindowLink *>(mainWindow))
        main->followWindowManager(manager);
    manager->show(WT_START);

    const QRect desktop = QApplication::desktop()->geometry();
    const QRect window = mainWindow->geometry();
    mainWindow->move((desktop.width() - window.width()) / 2, (desktop.height() - window.height()) / 2);
    return mainWindow;
}
