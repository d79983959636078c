// The start-up sequence against a scratch device root, the window manager's
// page table against registered stand-in screens, and the display of jobs in
// the program editor.
#include "app.h"
#include "currentrobot.h"
#include "devicepaths.h"
#include "helpers.h"
#include "neighbours.h"
#include "openjobregistry.h"
#include "permissions.h"
#include "promptwidget.h"
#include "robot.h"
#include "robotview.h"
#include "startup.h"
#include "storagelinks.h"
#include "teachboxdatabase.h"
#include "teachboxwidgetfoundation.h"
#include "testsupport.h"
#include "waitingwnd.h"
#include "programeditorstub.h"
#include "screenlinks.h"
#include "windowsmanager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

class MainWindowStub : public QWidget, public TeachBoxWidgetFoundation, public MainWindowLink
{
    Q_OBJECT
public:
    MainWindowStub()
        : TeachBoxWidgetFoundation(QStringLiteral("mainWindow"), QPointer<QWidget>(this), 0)
    {
        setFixedSize(1181, 600);
    }
    QStringList marked;
    void followWindowManager(WindowsManager *manager) override
    {
        connect(manager, &WindowsManager::signal_showClickBtn, this, &MainWindowStub::slot_showClickBtn);
    }
    void showRemoteRobot(int) override {}
    void showSpeedPopWidget() override {}
    void setControlVersionReceived(bool) override {}

public slots:
    void slot_showClickBtn(QString button) { marked.append(button); }
};

// A stand-in for any of the large screens: ten empty pages and every slot the
// window manager calls by name, each recorded as "<screen>.<slot>"; the
// program editor's calls come through its link and are recorded the same way.
class StubScreen : public QStackedWidget, public TestSupport::ProgramEditorStub
{
    Q_OBJECT
public:
    StubScreen(const QString &name, QStringList *log, QStringList *refreshed)
        : refreshes(refreshed)
        , m_log(log)
    {
        setObjectName(name);
        for (int i = 0; i < 10; ++i)
            addWidget(new QWidget);
        setCurrentIndex(0);
    }

    bool openResult = true;
    int rows = 12;
    QString openType = QStringLiteral("R_GENERAL_6S");
    QStringList *refreshes;

public slots:
    void showProjectWidget() { note("showProjectWidget"); }
    int projectCount() { return 7; }
    void arrangeMenuButtons() { note("arrangeMenuButtons"); }
    void showXmlProjectListPage() { note("showXmlProjectListPage"); }
    void setXmlEditMode() { note("setXmlEditMode"); }
    void showXmlRunPage() { note("showXmlRunPage"); }
    void openXmlProject(QString name) { note("openXmlProject " + name); }
    void showCurrentProgram() { note("showCurrentProgram"); }
    void showRunPage() { note("showRunPage"); }
    void hideEditor() { note("hideEditor"); }
    void refreshProjectTable(int robot, int, QString, QString) { refreshes->append(QString::number(robot)); }
    void clearProjectTable() { note("clearProjectTable"); }

public:
    void resetEditButtons() override { note("resetEditButtons"); }
    void refreshPageTitle() override { note("refreshPageTitle"); }
    void showReservation() override { note("showReservation"); }
    bool openJob(const QString &name) override { note("openJob " + name); return openResult; }
    int jobTableRowCount() const override { return rows; }
    void showNoJobOpen() override { note("showNoJobOpen"); }
    void updateEditButtons(int v) override { note("updateEditButtons " + QString::number(v)); }
    QString openJobRobotType() const override { return openType; }
    void selectProgramLine(int row) override { note("selectProgramLine " + QString::number(row)); }
    void setModifyState(int v) override { note("setModifyState " + QString::number(v)); }
    void queryRunState() override { note("queryRunState"); }
    void endPendingOperation() override { note("endPendingOperation"); }
    void refreshJobTable() override { note("refreshJobTable"); }
    void setCurrentIndex(int index) override { QStackedWidget::setCurrentIndex(index); }

signals:
    void signal_showJobFile(int type);
    void ci_WidgetTitle(int wnd, int index, int number);

private:
    void note(const QString &what) const { m_log->append(objectName() + QLatin1Char('.') + what); }
    QStringList *m_log;
};

// The robot object takes the mode report as from the controller (it waits a
// moment after each report, so only changes are reported).
void setMode(int mode)
{
    if (RobotView::operationMode() == mode)
        return;
    QMetaObject::invokeMethod(Robot::getInstance(), "robot_net_slot_modeProcess", Qt::DirectConnection,
                              Q_ARG(QByteArray, QByteArray("{\"mode\":") + QByteArray::number(mode) + "}"));
    QCOMPARE(RobotView::operationMode(), mode);
}

} // namespace

class TestWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::resetScratchRoot();
        // The link aims at a closed loopback port: the run-time override wins
        // over the stored address but is not stored itself.
        qputenv("VELMO_CONTROLLER_IP", TestSupport::simAddress().toLatin1());
        qputenv("VELMO_LINK_PORT", QByteArray::number(TestSupport::freePort()));
        // A stored row with a value the legacy file does not carry.
        TeachboxDatabase *db = TeachboxDatabase::getInstance();
        db->loadAppConfig();
        App::xmlName = QStringLiteral("kept");
        db->saveAppConfig();
        App::xmlName = QStringLiteral("unknow");

        const QString appDir = DevicePaths::appDir();
        QDir().mkpath(appDir + QStringLiteral("/logs/old/deeper"));
        QFile stale(appDir + QStringLiteral("/logs/old/a.log"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        const QByteArray legacy = "[AppConfig]\nConnectIp=10.1.2.3\nControllerNumber=C77\nuiLanguage=0\n";
        for (const char *name : {"/Velmo_Config.ini", "/Velmo_Config.ini.bak"}) {
            QFile f(appDir + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(legacy);
        }

        StartupOptions options;
        options.createMainWindow = [this] {
            main = new MainWindowStub;
            return static_cast<QWidget *>(main);
        };
        QWidget *shown = startApplication(*qApp, options);
        QCOMPARE(shown, static_cast<QWidget *>(main));
    }

    void startupPreparedTheDevice()
    {
        const QString appDir = DevicePaths::appDir();
        for (const char *folder : {"change", "updateTmp", "arts", "arts/R1", "arts/R2", "arts/R3", "arts/R4"})
            QVERIFY2(QDir(appDir + QLatin1Char('/') + QLatin1String(folder)).exists(), folder);
        QVERIFY(QDir(DevicePaths::resolve(QStringLiteral("/mnt/sdcard"))).exists());
        QVERIFY(!QDir(appDir + QStringLiteral("/logs")).exists());
        QVERIFY(!QFile::exists(appDir + QStringLiteral("/Velmo_Config.ini")));
        QVERIFY(!QFile::exists(appDir + QStringLiteral("/Velmo_Config.ini.bak")));

        // The legacy values were laid over the stored row; nothing else was lost.
        App::ConnectIp.clear();
        App::xmlName.clear();
        TeachboxDatabase::getInstance()->loadAppConfig();
        QCOMPARE(App::ConnectIp, QStringLiteral("10.1.2.3"));
        QCOMPARE(App::ControllerNumber, QStringLiteral("C77"));
        QCOMPARE(App::xmlName, QStringLiteral("kept"));

        const QStringList rows = TestSupport::logRows();
        const QStringList expected = {QStringLiteral("1 #启动示教盒程序-TeachBox Program Start#"),
                                      QStringLiteral("1 #示教盒IP-%1#").arg(App::TeachBoxIp),
                                      QStringLiteral("1 #控制器IP-%1#").arg(TestSupport::simAddress())};
        QVERIFY2(rows.size() >= 3, qPrintable(rows.join(QLatin1Char('\n'))));
        QCOMPARE(rows.mid(rows.indexOf(expected.first()), 3), expected);

        // The first page: the start window over the main window.
        WaitingWnd *start = WaitingWnd::getInstance();
        QCOMPARE(start->parentWidget(), static_cast<QWidget *>(main));
        QVERIFY(start->isVisible());
        QCOMPARE(PromptWidget::getInstance()->parentWidget(), static_cast<QWidget *>(main));
    }

    void addressOverrideIsNeverStored()
    {
        // The run-time address aims the link only: the settings keep the
        // stored address, also when the controller's identifier reply makes
        // the pendant save its settings.
        QCOMPARE(App::ConnectIp, QStringLiteral("10.1.2.3"));
        Robot::getInstance()->robot_net_slot_ControlNumber(QByteArray("{\"controllerID\":\"SIM-42\"}"));
        QCOMPARE(App::ControllerNumber, QStringLiteral("SIM-42"));
        App::ConnectIp.clear();
        TeachboxDatabase::getInstance()->loadAppConfig();
        QCOMPARE(App::ControllerNumber, QStringLiteral("SIM-42"));
        QCOMPARE(App::ConnectIp, QStringLiteral("10.1.2.3"));
    }

    void managerReachedByNameAndClass()
    {
        // The main window finds it in the registry by name, the robot object
        // among the application's widgets by class; it never shows itself.
        WindowsManager *manager = WindowsManager::getInstance();
        QCOMPARE(TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("WindowsManager")).data(),
                 static_cast<QWidget *>(manager));
        QCOMPARE(Neighbours::findInstance("WindowsManager"), static_cast<QObject *>(manager));
        manager->shownJobName = QStringLiteral("JOB1");
        manager->failedJobName = QStringLiteral("JOB2");
        QVERIFY(Neighbours::clearOpenJobNames());
        QVERIFY(manager->shownJobName.isEmpty() && manager->failedJobName.isEmpty());
        QVERIFY(manager->testAttribute(Qt::WA_DontShowOnScreen));
        QVERIFY(!manager->isVisible());

        emit manager->signal_showClickBtn(QStringLiteral("job"));
        QCOMPARE(main->marked, QStringList{QStringLiteral("job")});

        // The user key opens the real user page; the log viewer's request for
        // the settings page reaches the window manager.
        manager->wm_userWindowProcess();
        QPointer<QWidget> user = TeachBoxWidgetFoundation::findMainPage(QStringLiteral("UserStackedWidget"));
        QVERIFY(user && user->inherits("UserStackedWidget") && user->isVisible());
        QCOMPARE(user->parentWidget(), static_cast<QWidget *>(main));
        user->close();
        QTRY_VERIFY(user.isNull());
        QVERIFY(bool(StorageLinks::showWindow));
        currentWnd = 99;
        StorageLinks::showWindow(WT_STATE);
        QCOMPARE(currentWnd, 4);
    }

    void registerStubs()
    {
        const struct { WindowsManager::Screen screen; const char *name; } stubs[] = {
            {WindowsManager::SettingsHub, "settings"}, {WindowsManager::JobList, "jobs"},
            {WindowsManager::ProgramEditor, "editor"}, {WindowsManager::ProcessMenu, "process"},
            {WindowsManager::PunchScreens, "punch"}, {WindowsManager::MotionEditor, "motion"},
        };
        for (const auto &s : stubs) {
            auto *screen = new StubScreen(QLatin1String(s.name), &calls, &refreshes);
            screens.insert(QLatin1String(s.name), screen);
            WindowsManager::registerScreen(s.screen, [screen] { return static_cast<QObject *>(screen); });
            QCOMPARE(WindowsManager::getInstance()->screen(s.screen), static_cast<QObject *>(screen));
        }
        WindowsManager::getInstance()->attachScreens(main);
        QCOMPARE(screens.value("editor")->parentWidget(), static_cast<QWidget *>(main));
    }

    void pageTable_data()
    {
        QTest::addColumn<int>("process");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("visible");     // of settings, jobs, editor, process, punch, state, start
        QTest::addColumn<QVariantList>("title");      // empty: none emitted
        QTest::addColumn<int>("wnd");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("called");

        const QStringList none;
        QTest::newRow("teach settings") << 0 << 0 << 1 << QStringList{"settings"} << QVariantList{1, 0, 0} << 1 << 22
                                        << QStringList{"motion.hideEditor"};
        QTest::newRow("teach state") << 0 << 0 << 2 << QStringList{"state"} << QVariantList{2, 0, 0} << 4 << 13 << none;
        QTest::newRow("teach jobs") << 0 << 0 << 3 << QStringList{"jobs"} << QVariantList{3, 0, 7} << 5 << 26
                                    << QStringList{"jobs.showProjectWidget"};
        QTest::newRow("teach editor") << 0 << 0 << 4 << QStringList{"editor"} << QVariantList{} << 6 << 16
                                      << QStringList{"editor.resetEditButtons", "editor.refreshPageTitle"};
        QTest::newRow("teach start") << 0 << 0 << 6 << QStringList{"start"} << QVariantList{} << 99 << 99 << none;
        QTest::newRow("teach process") << 0 << 0 << 8 << QStringList{"process"} << QVariantList{8, 0, 0} << 2 << 28
                                       << QStringList{"process.arrangeMenuButtons"};
        QTest::newRow("teach punch") << 0 << 0 << 11 << QStringList{"punch"} << QVariantList{4, 0, 12} << 6 << 99
                                     << QStringList{"punch.showCurrentProgram"};
        QTest::newRow("teach five") << 0 << 0 << 5 << none << QVariantList{} << 99 << 99 << none;
        QTest::newRow("run settings refused") << 0 << 2 << 1 << none << QVariantList{} << 99 << 99 << none;
        QTest::newRow("run settings anywhere") << 0 << 2 << 10 << QStringList{"settings"} << QVariantList{} << 1 << 99
                                               << none;
        QTest::newRow("remote jobs refused") << 0 << 1 << 3 << none << QVariantList{} << 99 << 99 << none;
        QTest::newRow("run start refused") << 0 << 2 << 6 << none << QVariantList{} << 99 << 99 << none;
        QTest::newRow("run editor") << 0 << 2 << 4 << QStringList{"editor"} << QVariantList{4, 0, 12} << 6 << 16 << none;
        QTest::newRow("remote editor") << 0 << 1 << 4 << QStringList{"editor"} << QVariantList{4, 20, 0} << 6 << 16
                                       << QStringList{"editor.showReservation"};
        QTest::newRow("remote punch") << 0 << 1 << 11 << QStringList{"punch"} << QVariantList{4, 0, 12} << 6 << 99
                                      << QStringList{"punch.showRunPage"};
        QTest::newRow("xml projects") << 1 << 0 << 3 << QStringList{"process"} << QVariantList{8, 64, 0} << 2 << 99
                                      << QStringList{"process.showXmlProjectListPage"};
        QTest::newRow("xml edit") << 1 << 0 << 4 << QStringList{"process"} << QVariantList{8, 65, 0} << 2 << 99
                                  << QStringList{"process.setXmlEditMode", "process.openXmlProject P1"};
        QTest::newRow("xml start") << 1 << 0 << 6 << QStringList{"start"} << QVariantList{} << 99 << 99 << none;
        QTest::newRow("xml run") << 1 << 2 << 4 << QStringList{"process"} << QVariantList{8, 65, 0} << 2 << 99
                                 << QStringList{"process.showXmlRunPage", "process.openXmlProject P1"};
        QTest::newRow("xml remote") << 1 << 1 << 4 << QStringList{"editor"} << QVariantList{4, 20, 0} << 6 << 99
                                    << QStringList{"editor.showReservation"};
        QTest::newRow("xml run settings") << 1 << 2 << 10 << QStringList{"settings"} << QVariantList{} << 1 << 99
                                          << none;
    }

    void pageTable()
    {
        QFETCH(int, process);
        QFETCH(int, mode);
        QFETCH(int, type);
        QFETCH(QStringList, visible);
        QFETCH(QVariantList, title);
        QFETCH(int, wnd);
        QFETCH(int, page);
        QFETCH(QStringList, called);

        WindowsManager *wm = WindowsManager::getInstance();
        App::specialProcess = 0;
        wm->hideAllWindows();
        for (QWidget *w : qAsConst(screens))
            w->hide();
        WaitingWnd::getInstance()->hide();
        App::specialProcess = process;
        App::xmlName = QStringLiteral("P1");
        App::backgroundTaskEditing = true;   // no job is opened on the editor's display
        setMode(mode);
        currentWnd = 99;
        currentWndPage = 99;
        calls.clear();
        QSignalSpy titles(wm, &WindowsManager::WidgetTitle);

        wm->show(type);

        QMap<QString, QWidget *> all;
        for (auto it = screens.cbegin(); it != screens.cend(); ++it)
            if (it.key() != QLatin1String("motion"))
                all.insert(it.key(), it.value());
        all.insert(QStringLiteral("state"), wm->screenWidget(WindowsManager::StateMenu));
        all.insert(QStringLiteral("start"), WaitingWnd::getInstance());
        QStringList shown;
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            if (it.value()->isVisible())
                shown << it.key();
        visible.sort();
        QCOMPARE(shown, visible);
        if (title.isEmpty())
            QCOMPARE(titles.count(), 0);
        else
            QCOMPARE(titles.last(), title);
        QCOMPARE(currentWnd, wnd);
        QCOMPARE(currentWndPage, page);
        for (const QString &c : called)
            QVERIFY2(calls.contains(c), qPrintable(calls.join(QLatin1Char(','))));
        for (const QString &name : visible)
            if (name != QLatin1String("start"))
                QCOMPARE(all.value(name)->pos(), QPoint(85, 96));
        App::specialProcess = 0;
        App::backgroundTaskEditing = false;
    }

    void unregisteredScreenShowsItsPlaceholder()
    {
        setMode(0);
        WindowsManager *wm = WindowsManager::getInstance();
        wm->show(WT_VARIABLES);
        QPointer<QWidget> page = TeachBoxWidgetFoundation::findMainPage(QStringLiteral("variableSelectWidget"));
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_placeholderTitle"))->text(),
                 WindowsManager::screenTitle(WindowsManager::VariablesPage));
        QCOMPARE(currentWnd, 3);
    }

    void jobDisplay()
    {
        WindowsManager *wm = WindowsManager::getInstance();
        auto *editor = static_cast<StubScreen *>(screens.value("editor"));
        wm->clearOpenJobNames();
        editor->openType = RobotView::robotTypeCode();
        currentRobot = 1;
        wm->show(WT_EDITOR);
        editor->setCurrentIndex(0);

        calls.clear();
        wm->wm_jobFileDisplay(QString(), 0);
        QCOMPARE(calls, (QStringList{"editor.showNoJobOpen", "editor.updateEditButtons -1"}));
        QVERIFY(wm->shownJobName.isEmpty());

        calls.clear();
        QSignalSpy titles(wm, &WindowsManager::WidgetTitle);
        wm->wm_openJobfile(QStringLiteral("WELD1"));
        QVERIFY(calls.contains("editor.openJob WELD1"));
        QVERIFY(calls.contains("editor.selectProgramLine 1"));
        QVERIFY(calls.contains("editor.queryRunState"));
        QCOMPARE(titles.last(), (QVariantList{4, 0, 12}));
        QCOMPARE(wm->shownJobName, QStringLiteral("WELD1"));

        // The same job again is not read again; -1 selects the last row.
        calls.clear();
        wm->wm_openFbJobfile(QStringLiteral("WELD1"));
        QVERIFY(!calls.contains("editor.openJob WELD1"));
        QVERIFY(calls.contains("editor.selectProgramLine 11"));
        QVERIFY(calls.contains("editor.setModifyState 0"));

        // After the names are forgotten the file is read again.
        wm->clearOpenJobNames();
        calls.clear();
        wm->wm_openJobfile(QStringLiteral("WELD1"));
        QVERIFY(calls.contains("editor.openJob WELD1"));

        // A failed opening is remembered and not retried.
        editor->openResult = false;
        calls.clear();
        wm->wm_openJobfile(QStringLiteral("BAD"));
        QCOMPARE(wm->failedJobName, QStringLiteral("BAD"));
        calls.clear();
        wm->wm_openJobfile(QStringLiteral("BAD"));
        QVERIFY(!calls.contains("editor.openJob BAD"));
        QVERIFY(calls.contains("editor.showNoJobOpen"));
        editor->openResult = true;

        // The reset program is neither recorded nor remembered.
        setOpenJob(1, QStringLiteral("WELD1"));
        wm->wm_openJobfile(QStringLiteral("RobotResetProgram"));
        QCOMPARE(wm->shownJobName, QStringLiteral("BAD"));
    }

    void pickingAJobForAnotherScreen()
    {
        WindowsManager *wm = WindowsManager::getInstance();
        wm->show(WT_STATE);
        QSignalSpy pick(wm, &WindowsManager::modifyRemoteJobSet);
        const int wnd = currentWnd;
        wm->wm_callopenproject(3);
        QCOMPARE(pick.count(), 1);
        QCOMPARE(pick.at(0).at(0).toInt(), 3);
        QVERIFY(screens.value("jobs")->isVisible());
        QVERIFY(wm->screenWidget(WindowsManager::StateMenu)->isVisible());
        QCOMPARE(currentWnd, wnd);
    }

    void projectKeyFillsTheListOnlyWhileConnected()
    {
        WindowsManager *wm = WindowsManager::getInstance();
        WaitingWnd::getInstance()->connected = false;
        calls.clear();
        refreshes.clear();
        wm->wm_projectWindowProcess();
        QVERIFY(calls.contains("jobs.showProjectWidget"));
        QVERIFY(screens.value("jobs")->isVisible());
        QCOMPARE(currentWnd, 5);
        QCOMPARE(refreshes, (QStringList{"-1"}));
        QVERIFY(calls.contains("jobs.clearProjectTable"));
        WaitingWnd::getInstance()->connected = true;
        refreshes.clear();
        calls.clear();
        wm->wm_projectWindowProcess();
        QCOMPARE(refreshes, (QStringList{"1"}));
        QVERIFY(!calls.contains("jobs.clearProjectTable"));
        WaitingWnd::getInstance()->connected = false;
    }

    void screensReachTheWindowManagerBySignal()
    {
        WindowsManager *wm = WindowsManager::getInstance();
        auto *jobs = static_cast<StubScreen *>(screens.value("jobs"));
        emit jobs->signal_showJobFile(WT_STATE);
        QVERIFY(wm->screenWidget(WindowsManager::StateMenu)->isVisible());
        QCOMPARE(currentWnd, 4);
        QSignalSpy titles(wm, &WindowsManager::WidgetTitle);
        emit static_cast<StubScreen *>(screens.value("editor"))->ci_WidgetTitle(4, 3, 9);
        QCOMPARE(titles.count(), 1);
        QCOMPARE(titles.at(0), (QVariantList{4, 3, 9}));
    }

    // A real screen reached by a name it does not declare is not skipped in
    // silence: the miss is logged with the screen's class and the name.
    void missingNameOnARealScreenIsLogged()
    {
        TestSupport::MessageCapture capture;
        WindowsManager::getInstance()->hideAllWindows();   // the settings stub has no resetPages()
        QCOMPARE(capture.count(QStringLiteral("screen StubScreen has no resetPages()")), 1);
        QCOMPARE(capture.count(QStringLiteral("screen StubScreen has no setJobPickMode(bool)")), 1);
    }

    void stopInMultiRobotModeLogsAllRobots()
    {
        currentRobot = 0;
        WindowsManager::getInstance()->wm_stopProcess();
        QVERIFY(TestSupport::logRows().contains(QStringLiteral("1 发送设置程序执行模式robot=0 type=1 ")));
        currentRobot = 1;
    }

private:
    MainWindowStub *main = nullptr;
    QStringList calls;
    QStringList refreshes;
    QMap<QString, QWidget *> screens;
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
