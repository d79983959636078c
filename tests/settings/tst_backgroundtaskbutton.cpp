// The settings hub's background-task button: the level, the controller link
// and the special process are checked first; then the background-task screen
// opens on its program list, in editing mode.
#include "app.h"
#include "pthreadwidget.h"
#include "robot.h"
#include "setingwidget.h"
#include "snackbarmessage.h"
#include "teachboxdatabase.h"
#include "testsupport.h"

#include <QtTest>

class TestBackgroundTaskButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void checksComeFirst_data();
    void checksComeFirst();
};

void TestBackgroundTaskButton::initTestCase()
{
    TestSupport::resetScratchRoot();
    TeachboxDatabase::getInstance();
    (new TestSupport::StandInMainWindow)->show();   // the screen opens inside it
    App::Simulation = false;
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
    TestSupport::clearToasts();
    App::userLevel = level;
    App::specialProcess = specialProcess;
    App::backgroundTaskEditing = false;
    Robot::getInstance()->connected = connected;
    SetingWidget::getInstance()->slot_BtnBackgroundTaskSettingClick();
    QStringList toasts;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        toasts << m->text;
    QPointer<PthreadWidget> screen = PthreadWidget::existing();
    if (!toast.isEmpty()) {
        QCOMPARE(toasts, QStringList{toast});
        QVERIFY(!screen);
        QVERIFY(!App::backgroundTaskEditing);
        return;
    }
    QVERIFY(toasts.isEmpty());
    QVERIFY(screen);
    QVERIFY(screen->isVisible());
    QCOMPARE(screen->currentIndex(), int(PthreadWidget::ListPage));
    QVERIFY(App::backgroundTaskEditing);
    screen->close();
    QTRY_VERIFY(!screen);
    QVERIFY(!App::backgroundTaskEditing);
}

QTEST_MAIN(TestBackgroundTaskButton)
#include "tst_backgroundtaskbutton.moc"
