// The settings hub's background-task button, pressed on the hub's main menu
// as the window manager shows it: the level, the controller link and the
// special process are checked first; then the background-task screen opens
// on its program list, in editing mode, and its "返回" closes it and brings
// the hub back to its main menu (unless the configuration files do not match
// the controller's, when only the pending-operation text is shown).
#include "app.h"
#include "permissions.h"
#include "promptwidget.h"
#include "pthreadwidget.h"
#include "robot.h"
#include "setingwidget.h"
#include "snackbarmessage.h"
#include "teachboxdatabase.h"
#include "testsupport.h"
#include "windowsmanager.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class TestBackgroundTaskButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void checksComeFirst_data();
    void checksComeFirst();
    void returnLeadsBackToTheMainMenu_data();
    void returnLeadsBackToTheMainMenu();

private:
    QStringList toasts() const;
    void pressBackgroundTaskButton();

    SetingWidget *hub = nullptr;
};

void TestBackgroundTaskButton::initTestCase()
{
    TestSupport::resetScratchRoot();
    TeachboxDatabase::getInstance();
    auto *window = new TestSupport::StandInMainWindow;   // the screens open inside it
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

void TestBackgroundTaskButton::init()
{
    TestSupport::clearToasts();
    App::userLevel = 1;
    App::specialProcess = 0;
    App::configFileMismatch = false;
    App::backgroundTaskEditing = false;
    Robot::getInstance()->connected = true;
}

QStringList TestBackgroundTaskButton::toasts() const
{
    QStringList out;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        out << m->text;
    return out;
}

void TestBackgroundTaskButton::pressBackgroundTaskButton()
{
    QToolButton *button = hub->menuButton(QStringLiteral("BtnBackgroundTaskSetting"));
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("后台任务"));
    QTest::mouseClick(button, Qt::LeftButton);
    // The button answers again once the press was handled.
    QCOMPARE(App::pendingOperation, 0);
}

void TestBackgroundTaskButton::checksComeFirst_data()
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

void TestBackgroundTaskButton::checksComeFirst()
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

void TestBackgroundTaskButton::returnLeadsBackToTheMainMenu_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("main menu") << false;
    QTest::newRow("configuration mismatch") << true;
}

void TestBackgroundTaskButton::returnLeadsBackToTheMainMenu()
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

QTEST_MAIN(TestBackgroundTaskButton)
#include "tst_backgroundtaskbutton.moc"
