// The settings hub as the window manager shows it.
// Its background-task button, pressed on the hub's main menu: the level, the
// controller link and the special process are checked first; then the
// background-task screen opens on its program list, in editing mode, and its
// "返回" closes it and brings the hub back to its main menu (unless the
// configuration files do not match the controller's, when only the
// pending-operation text is shown).
// Its link: the main window finds it by its page name; a page of its page
// table that is not built yet is a stand-in that says so and leads back to
// the main menu; the notes, the user frame, the version answer and the
// restart flag follow the robot object and the main window's events.
#include "app.h"
#include "instructiontext.h"
#include "screenevents.h"
#include "screenlinks.h"
#include "screenplaceholder.h"
#include "permissions.h"
#include "promptwidget.h"
#include "pthreadwidget.h"
#include "robot.h"
#include "setingwidget.h"
#include "snackbarmessage.h"
#include "teachboxdatabase.h"
#include "testsupport.h"
#include "windowsmanager.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class TestHub : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void checksComeFirst_data();
    void checksComeFirst();
    void returnLeadsBackToTheMainMenu_data();
    void returnLeadsBackToTheMainMenu();
    void reachedByItsPageName();
    void pagesNotBuiltAreStoodIn_data();
    void pagesNotBuiltAreStoodIn();
    void notesAndUserFrameFollowTheRobot();
    void versionAnswerReachesTheMainWindow();
    void restartFlagEndsWhenTheControllerIsBack();

private:
    QStringList toasts() const;
    void pressBackgroundTaskButton();

    SetingWidget *hub = nullptr;
    class HubWindow *window = nullptr;
};

// The main window as far as the hub reaches it.
class HubWindow : public TestSupport::StandInMainWindow, public MainWindowLink
{
public:
    QList<bool> versionReplies;
    void followWindowManager(WindowsManager *) override {}
    void showRemoteRobot(int) override {}
    void showSpeedPopWidget() override {}
    void setControlVersionReceived(bool received) override { versionReplies << received; }
};

void TestHub::initTestCase()
{
    TestSupport::resetScratchRoot();
    TeachboxDatabase::getInstance();
    window = new HubWindow;   // the screens open inside it
    window->resize(1181, 600);
    window->show();
    App::Simulation = false;
    // What the pendant does at start: the hub becomes the window manager's
    // settings window, and the manager shows it from the settings menu.
    registerSettingsScreens();
    hub = SetingWidget::getInstance();
    WindowsManager *manager = WindowsManager::getInstance();
    QCOMPARE(manager->screen(WindowsManager::SettingsHub), static_cast<QObject *>(hub));
    hub->setParent(window);
    manager->show(WT_SETTINGS_ANY_MODE);
    QVERIFY(hub->isVisible());
    QCOMPARE(hub->pos(), QPoint(85, 96));
    QCOMPARE(hub->currentIndex(), 0);
}

void TestHub::init()
{
    TestSupport::clearToasts();
    App::userLevel = 1;
    App::specialProcess = 0;
    App::configFileMismatch = false;
    App::backgroundTaskEditing = false;
    Robot::getInstance()->connected = true;
}

QStringList TestHub::toasts() const
{
    QStringList out;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        out << m->text;
    return out;
}

void TestHub::pressBackgroundTaskButton()
{
    QToolButton *button = hub->menuButton(QStringLiteral("BtnBackgroundTaskSetting"));
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("后台任务"));
    QTest::mouseClick(button, Qt::LeftButton);
    // The button answers again once the press was handled.
    QCOMPARE(App::pendingOperation, 0);
}

void TestHub::checksComeFirst_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("specialProcess");
    QTest::addColumn<QString>("toast");
    QTest::newRow("operator") << 0 << true << 0 << QStringLiteral("操作员无权进行后台任务操作！");
    QTest::newRow("no controller") << 1 << false << 0 << QStringLiteral("请连接控制器！");
    QTest::newRow("special process") << 2 << true << 1 << QStringLiteral("请切换到通用工艺模式！");
    QTest::newRow("opens") << 1 << true << 0 << QString();
}

void TestHub::checksComeFirst()
{
    QFETCH(int, level);
    QFETCH(bool, connected);
    QFETCH(int, specialProcess);
    QFETCH(QString, toast);
    App::userLevel = level;
    App::specialProcess = specialProcess;
    Robot::getInstance()->connected = connected;
    pressBackgroundTaskButton();
    QPointer<PthreadWidget> screen = PthreadWidget::existing();
    if (!toast.isEmpty()) {
        QCOMPARE(toasts(), QStringList{toast});
        QVERIFY(!screen);
        QVERIFY(!App::backgroundTaskEditing);
        return;
    }
    QVERIFY(toasts().isEmpty());
    QVERIFY(screen);
    QVERIFY(screen->isVisible());
    QCOMPARE(screen->currentIndex(), int(PthreadWidget::ListPage));
    QVERIFY(App::backgroundTaskEditing);
    screen->close();
    QTRY_VERIFY(!screen);
    QVERIFY(!App::backgroundTaskEditing);
}

void TestHub::returnLeadsBackToTheMainMenu_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("main menu") << false;
    QTest::newRow("configuration mismatch") << true;
}

void TestHub::returnLeadsBackToTheMainMenu()
{
    QFETCH(bool, locked);
    pressBackgroundTaskButton();
    QPointer<PthreadWidget> screen = PthreadWidget::existing();
    QVERIFY(screen);
    // Editing mode: the list with its own buttons, over the hub.
    QVERIFY(App::backgroundTaskEditing);
    QCOMPARE(screen->currentIndex(), int(PthreadWidget::ListPage));
    auto *back = screen->findChild<QPushButton *>(QStringLiteral("ReturnPthread_Button"));
    auto *create = screen->findChild<QPushButton *>(QStringLiteral("NewPthread_Button"));
    QVERIFY(back && create);
    QCOMPARE(back->text(), QStringLiteral("返回"));
    QCOMPARE(create->text(), QStringLiteral("新建"));
    QVERIFY(screen->findChild<QWidget *>(QStringLiteral("OpenPthread_Button"))->isVisible());
    QCOMPARE(screen->parentWidget(), hub->parentWidget());

    App::configFileMismatch = locked;
    App::pendingOperationText = QStringLiteral("配置文件版本不匹配");
    currentWndPage = 0;
    // The title comes once the screen is off the screen.
    QList<bool> screenShownAtTitle;
    QMetaObject::Connection c = connect(hub, &SetingWidget::sw_WidgetTitle, this, [&](int w, int i, int n) {
        QCOMPARE(QList<int>({w, i, n}), QList<int>({1, 0, 0}));
        screenShownAtTitle << (screen && screen->isVisible());
    });
    QSignalSpy managerTitles(WindowsManager::getInstance(), &WindowsManager::WidgetTitle);
    QTest::mouseClick(back, Qt::LeftButton);
    disconnect(c);
    QTRY_VERIFY(!screen);
    QVERIFY(!App::backgroundTaskEditing);
    QVERIFY(hub->isVisible());
    QCOMPARE(hub->currentIndex(), 0);
    if (locked) {
        QCOMPARE(toasts(), QStringList{QStringLiteral("配置文件版本不匹配")});
        QVERIFY(screenShownAtTitle.isEmpty());
        QCOMPARE(managerTitles.count(), 0);
        QCOMPARE(currentWndPage, 0);
        return;
    }
    QVERIFY(toasts().isEmpty());
    QCOMPARE(screenShownAtTitle, QList<bool>{false});
    // The title reaches the main window through the window manager.
    QCOMPARE(managerTitles.count(), 1);
    QCOMPARE(managerTitles.first(), (QVariantList{1, 0, 0}));
    QCOMPARE(currentWndPage, 22);
    QVERIFY(!PromptWidget::getInstance()->isVisible());
}

void TestHub::reachedByItsPageName()
{
    QCOMPARE(TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("setingwidget")).data(),
             static_cast<QWidget *>(hub));
    QCOMPARE(ScreenLinks::settingsHub(), static_cast<SettingsHubLink *>(hub));
    // Job picking for the remote and Modbus tables, as the main window sets it.
    ScreenLinks::settingsHub()->setJobPickMode(true);
    QVERIFY(hub->isJobPickMode());
    ScreenLinks::settingsHub()->setJobPickMode(false);
}

void TestHub::pagesNotBuiltAreStoodIn_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QVariantList>("title");
    QTest::addColumn<QString>("page");
    QTest::newRow("version page") << "version" << QVariantList{1, 4, 0} << "Versionpage";
    QTest::newRow("system settings") << "system" << QVariantList{1, 28, 0} << "SysSettingPage";
    QTest::newRow("more settings by index") << "index 5" << QVariantList{} << "MoreSetpage";
    QTest::newRow("outside the table") << "index 16" << QVariantList{} << "SetingWidgetPage16";
    QTest::newRow("guide resumed on the DH page") << "guide 1" << QVariantList{1, 33, 0} << "DHParameterWidget";
    QTest::newRow("main menu with its title") << "title 0" << QVariantList{1, 0, 0} << "";
}

void TestHub::pagesNotBuiltAreStoodIn()
{
    QFETCH(QString, call);
    QFETCH(QVariantList, title);
    QFETCH(QString, page);
    SettingsHubLink *link = hub;
    QSignalSpy titles(hub, &SetingWidget::sw_WidgetTitle);
    if (call == QLatin1String("version"))
        link->showVersionPage();
    else if (call == QLatin1String("system"))
        link->showSystemSettingPage();
    else if (call.startsWith(QLatin1String("index")))
        link->setCurrentIndex(call.mid(6).toInt());
    else if (call.startsWith(QLatin1String("guide")))
        link->resumeGuide(call.mid(6).toInt());
    else
        link->showPageWithTitle(1, 0, 0);
    QCOMPARE(titles.isEmpty() ? QVariantList() : titles.last(), title);
    if (page.isEmpty()) {
        QCOMPARE(link->currentIndex(), 0);
        return;
    }
    QPointer<QWidget> standIn = TeachBoxWidgetFoundation::findMainPage(page);
    QVERIFY(qobject_cast<ScreenPlaceholder *>(standIn.data()));
    QVERIFY(standIn->isVisible());
    QCOMPARE(standIn->findChild<QLabel *>(QStringLiteral("label_placeholderNote"))->text(),
             QStringLiteral("此界面尚未实现"));
    // The hub itself stays on its main menu; the stand-in's return leads there.
    QCOMPARE(link->currentIndex(), 0);
    titles.clear();
    QTest::mouseClick(standIn->findChild<QPushButton *>(QStringLiteral("pushButton_return")), Qt::LeftButton);
    QTRY_VERIFY(standIn.isNull());
    QCOMPARE(titles.last(), (QVariantList{1, 0, 0}));
    QVERIFY(hub->isVisible());
}

void TestHub::notesAndUserFrameFollowTheRobot()
{
    Robot *robot = Robot::getInstance();
    // Before any answer the display texts get a blank note.
    const InstructionTextOptions before = pendantInstructionTextOptions({});
    QVERIFY(before.weldNote && before.weaveNote);
    QCOMPARE(before.weldNote(1), QStringLiteral(" "));
    emit robot->signal_weldParaNotes(
        QByteArray(R"({"weldNotes":["","root pass",7],"weavParameterNotes":["zigzag"]})"));
    const InstructionTextOptions options = pendantInstructionTextOptions({});
    QCOMPARE(options.weldNote(2), QStringLiteral("root pass"));
    QCOMPARE(options.weldNote(1), QStringLiteral(" "));   // a file without a note
    QCOMPARE(options.weldNote(3), QStringLiteral(" "));   // not a text
    QCOMPARE(options.weldNote(4), QStringLiteral(" "));   // beyond the list
    QCOMPARE(options.weaveNote(1), QStringLiteral("zigzag"));
    // Every answer replaces the notes whole; one that is no object empties them.
    emit robot->signal_weldParaNotes(QByteArray("garbage"));
    QCOMPARE(hub->weldNote(2), QStringLiteral(" "));

    QSignalSpy shown(hub, &SetingWidget::signal_showCurrentUserCoords);
    emit robot->robot_usercoords_inuse(3);
    QCOMPARE(ScreenLinks::settingsHub()->currentUserCoordNum(), 3);
    QCOMPARE(shown.count(), 1);
}

void TestHub::versionAnswerReachesTheMainWindow()
{
    window->versionReplies.clear();
    emit Robot::getInstance()->robot_Rec_ControlVersion(QByteArray("not json"));
    QVERIFY(window->versionReplies.isEmpty());
    emit Robot::getInstance()->robot_Rec_ControlVersion(QByteArray(R"({"version":"a-1-b-c-20240101120000-4.1.7"})"));
    QCOMPARE(window->versionReplies, QList<bool>{true});
}

void TestHub::restartFlagEndsWhenTheControllerIsBack()
{
    // A restart from this pendant asks the version again once the link is back.
    SettingsHubLink *link = hub;
    link->setControllerRestarting(1);
    QVERIFY(link->isControllerRestarting());
    const int asked = TestSupport::logRows(1).count(QStringLiteral("获取控制器版本"));
    emit ScreenEvents::instance()->controllerConnected();
    QVERIFY(!link->isControllerRestarting());
    QCOMPARE(TestSupport::logRows(1).count(QStringLiteral("获取控制器版本")), asked + 1);
    // Without a restart the flag stays clear and nothing is asked.
    emit ScreenEvents::instance()->controllerConnected();
    QVERIFY(!link->isControllerRestarting());
    QCOMPARE(TestSupport::logRows(1).count(QStringLiteral("获取控制器版本")), asked + 1);
}

QTEST_MAIN(TestHub)
#include "tst_hub.moc"
