// The shortcut page's speed: typed values and fine steps, the run-mode
// confirmation (the speed goes out only once it is confirmed), the slider;
// the hold-to-run buttons stop the robot their press moved; the drag-teach
// page's checks.
#include "../robot/robotfixture.h"

#include "promptwidget.h"
#include "runningstatepages.h"
#include "screenlinks.h"
#include "setingwidget.h"
#include "shortcutkeyswidget.h"
#include "trackplayback.h"

#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

using namespace RobotFixture;

// The main window's speed entry: in run mode with a program running it opens
// the confirmation and marks the speed change pending.
class ConfirmingMainWindow : public TestSupport::StandInMainWindow, public MainWindowLink
{
public:
    int asked = 0;
    void followWindowManager(WindowsManager *) override {}
    void showRemoteRobot(int) override {}
    void setControlVersionReceived(bool) override {}
    void showSpeedPopWidget() override
    {
        ++asked;
        App::pendingOperation = 3;
    }
};

class TestShortcutKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typedSpeeds_data();
    void typedSpeeds();
    void reportedSpeedShows();
    void runModeSpeedWaitsForTheConfirmation();
    void cancelledConfirmationSendsNothing();
    void sliderReleaseWhileConfirmationOpen();
    void holdToRunStopsTheRobotItMoved();
    void safePointGoesThroughTheSettingsHub();
    void trajectoryChecks();

private:
    void type(const QString &text);
    ControllerSimulator *sim = nullptr;
    Robot *robot = nullptr;
    ConfirmingMainWindow *main = nullptr;
    QPointer<ShortCutKeysWidget> page;
};

void TestShortcutKeys::initTestCase()
{
    sim = new ControllerSimulator(this);
    robot = startSharedRobot(sim);
    QVERIFY(robot);
    sim->setAliveInterval(0);
    main = new ConfirmingMainWindow;
    registerRunningStatePages();
}

void TestShortcutKeys::init()
{
    resetState(robot, sim);
    App::speedKeysReady = false;
    main->asked = 0;
    page = ShortCutKeysWidget::getInstance();
    QVERIFY(sim->waitFor(0x2602, 1, 3000));
    sim->clearRequests();
}

void TestShortcutKeys::cleanup()
{
    delete page;
    App::pendingOperation = 0;
    App::safePointSelect = 0;
    SetingWidget::getInstance()->setControllerRestarting(false);
    TestSupport::clearToasts();
}

void TestShortcutKeys::type(const QString &text)
{
    auto *button = page->findChild<QPushButton *>(QStringLiteral("btSetSpeed"));
    auto *edit = page->findChild<QLineEdit *>(QStringLiteral("speedlineEdit"));
    if (button->text() == QStringLiteral("修改"))
        button->click();
    QVERIFY(edit->isEnabled());
    edit->setText(text);
    button->click();
}

void TestShortcutKeys::typedSpeeds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("coord");
    QTest::addColumn<int>("speed");   // 0: nothing sent, edit mode stays
    QTest::newRow("percent") << "30" << 1 << 30;
    QTest::newRow("one percent, not a fine step") << "1" << 1 << 1;
    QTest::newRow("0.1 is the first fine step anywhere") << "0.1" << 1 << 101;
    QTest::newRow("0.01") << "0.01" << 0 << 102;
    QTest::newRow("0.001 in joint coordinates") << "0.001" << 0 << 103;
    QTest::newRow("0.001 elsewhere sends nothing") << "0.001" << 1 << 0;
}

void TestShortcutKeys::typedSpeeds()
{
    QFETCH(QString, text);
    QFETCH(int, coord);
    QFETCH(int, speed);
    robot->m_coordinationMode = uchar(coord);
    type(text);
    auto *button = page->findChild<QPushButton *>(QStringLiteral("btSetSpeed"));
    if (speed == 0) {
        QCOMPARE(button->text(), QStringLiteral("确定"));
        QCOMPARE(sim->count(0x2601), 0);
        return;
    }
    QVERIFY(sim->waitFor(0x2601, 1, 3000));
    QCOMPARE(payloads(sim, 0x2601), QStringList{QStringLiteral(R"({"robot":1,"speed":%1})").arg(speed)});
    QCOMPARE(button->text(), QStringLiteral("修改"));
}

// The speed the controller reports reaches the page the way the main window
// passes it on (the page's link, while the page exists): a percentage moves
// the field and the slider, a fine step shows its text with the slider at 1;
// neither sends a speed back. The page is made anew at every opening
// (every test here opens it again), and each new one is reached.
void TestShortcutKeys::reportedSpeedShows()
{
    ShortcutKeysLink *link = ScreenLinks::shortcutKeys();
    QVERIFY(link);
    QCOMPARE(dynamic_cast<QWidget *>(link), static_cast<QWidget *>(page.data()));
    auto *edit = page->findChild<QLineEdit *>(QStringLiteral("speedlineEdit"));
    auto *slider = page->findChild<QSlider *>(QStringLiteral("horizontalSlider"));
    link->setCurrentSpeed(37);
    QCOMPARE(edit->text(), QStringLiteral("37"));
    QCOMPARE(slider->value(), 37);
    link->setSpeedText(QStringLiteral("0.01"));
    QCOMPARE(edit->text(), QStringLiteral("0.01"));
    QCOMPARE(slider->value(), 1);
    QVERIFY(TestSupport::settle(robot, sim));
    QCOMPARE(sim->count(0x2601), 0);
}

void TestShortcutKeys::runModeSpeedWaitsForTheConfirmation()
{
    robot->m_operationMode = RUN_MODE;
    App::speedKeysReady = true;
    type(QStringLiteral("50"));
    QCOMPARE(main->asked, 1);
    QCOMPARE(page->pendingSpeed(), 50);
    QVERIFY(TestSupport::settle(robot, sim));
    QCOMPARE(sim->count(0x2601), 0);
    App::pendingOperation = 0;
    emit PromptWidget::getInstance()->sureChangeSpeed();
    QVERIFY(sim->waitFor(0x2601, 1, 3000));
    QCOMPARE(payloads(sim, 0x2601), QStringList{R"({"robot":1,"speed":50})"});
    QVERIFY(sim->waitFor(0x2602, 1, 3000));
    // The 0x2601 went out before the speed was asked again.
    const auto all = sim->requests();
    int set = -1, ask = -1;
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].command == 0x2601 && set < 0)
            set = i;
        if (all[i].command == 0x2602 && ask < 0)
            ask = i;
    }
    QVERIFY(set >= 0 && set < ask);
    QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("btSetSpeed"))->text(), QStringLiteral("修改"));
}

void TestShortcutKeys::cancelledConfirmationSendsNothing()
{
    robot->m_operationMode = RUN_MODE;
    App::speedKeysReady = true;
    page->slot_setCurrentSpeed(50);
    type(QStringLiteral("30"));
    QCOMPARE(page->pendingSpeed(), 30);
    App::pendingOperation = 0;
    emit PromptWidget::getInstance()->CancelChangeSpeed();
    QVERIFY(sim->waitFor(0x2602, 1, 3000));
    QCOMPARE(sim->count(0x2601), 0);
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("speedlineEdit"))->text(), QStringLiteral("50"));
    QCOMPARE(page->pendingSpeed(), 0);
}

void TestShortcutKeys::sliderReleaseWhileConfirmationOpen()
{
    auto *slider = page->findChild<QSlider *>(QStringLiteral("horizontalSlider"));
    slider->setValue(40);
    emit slider->sliderReleased();
    QVERIFY(sim->waitFor(0x2601, 1, 3000));
    QCOMPARE(payloads(sim, 0x2601), QStringList{R"({"robot":1,"speed":40})"});
    App::pendingOperation = 3;
    slider->setValue(60);
    emit slider->sliderReleased();
    QVERIFY(toastTexts().join(QString()).contains(QStringLiteral("正在执行")));
    QVERIFY(sim->waitFor(0x2601, 2, 500) == false);
}

void TestShortcutKeys::holdToRunStopsTheRobotItMoved()
{
    App::keepStepRunFlag = 1;
    auto *zero = page->findChild<QToolButton *>(QStringLiteral("toZeroPoint"));
    emit zero->pressed();
    QVERIFY(sim->waitFor(0x3002, 1, 3000));
    QCOMPARE(page->heldRobot(), 1);
    setCurrentRobot(0, 2);
    emit zero->released();
    QVERIFY(sim->waitFor(0x2401, 1, 3000));
    QCOMPARE(payloads(sim, 0x2401), QStringList{R"({"robot":1,"type":1})"});
    // Without keepStepRunFlag the release sends nothing.
    App::keepStepRunFlag = 0;
    setCurrentRobot(0, 1);
    emit zero->pressed();
    QVERIFY(sim->waitFor(0x3002, 2, 3000));
    emit zero->released();
    QVERIFY(sim->waitFor(0x2401, 2, 500) == false);
    QCOMPARE(page->heldRobot(), 0);
}

void TestShortcutKeys::safePointGoesThroughTheSettingsHub()
{
    App::keepStepRunFlag = 1;
    auto *safe = page->findChild<QToolButton *>(QStringLiteral("toSafePoint"));
    // Refused while the reset program is open or a speed change waits for
    // its confirmation; silent in run mode.
    App::isResetJob = true;
    emit safe->pressed();
    QVERIFY(toastTexts().contains(QStringLiteral("正在编辑复位程序，不允许操作！")));
    App::isResetJob = false;
    App::pendingOperation = 3;
    emit safe->pressed();
    QVERIFY(toastTexts().contains(QStringLiteral("正在执行修改速度操作，不允许操作！")));
    App::pendingOperation = 0;
    robot->m_operationMode = RUN_MODE;
    emit safe->pressed();
    robot->m_operationMode = TEACH_MODE;
    emit safe->pressed();
    emit safe->released();
    QVERIFY(sim->waitFor(0x2401, 1, 3000));
    // Nothing of the refused presses went out before the accepted one.
    QCOMPARE(payloads(sim, 0x2F17), QStringList{R"({"robot":1})"});
    QCOMPARE(payloads(sim, 0x2401), QStringList{R"({"robot":1,"type":1})"});

    // A safe point taken from a file runs on when the button is let go.
    App::safePointSelect = 1;
    emit safe->pressed();
    emit safe->released();
    robot->sendCommand(0x2602, json(R"({"robot":1})"));
    QVERIFY(sim->waitFor(0x2602, 1, 3000));
    QCOMPARE(sim->count(0x2F17), 2);
    QCOMPARE(sim->count(0x2401), 1);

    // No unplugging while the controller restarts.
    SetingWidget::getInstance()->setControllerRestarting(true);
    page->findChild<QToolButton *>(QStringLiteral("s_diconnectBtn"))->click();
    QVERIFY(toastTexts().contains(QStringLiteral("未连接到控制器，禁止此操作！")));
}

void TestShortcutKeys::trajectoryChecks()
{
    QVERIFY(TrackPlayback::isValidName(QStringLiteral("ab")));
    QVERIFY(TrackPlayback::isValidName(QStringLiteral("轨1")));
    QVERIFY(TrackPlayback::isValidName(QStringLiteral("a_1")));
    QVERIFY(!TrackPlayback::isValidName(QStringLiteral("a")));
    QVERIFY(!TrackPlayback::isValidName(QStringLiteral("1a")));
    QVERIFY(!TrackPlayback::isValidName(QStringLiteral("_a")));
    QVERIFY(!TrackPlayback::isValidName(QStringLiteral("abcdefghijklmnopq")));

    auto *track = new TrackPlayback;
    track->show();
    QVERIFY(sim->waitFor(0x750a, 1, 3000));
    QCOMPARE(sim->count(0x7508), 1);
    auto *interval = track->findChild<QLineEdit *>(QStringLiteral("trackInterval"));
    auto *maximum = track->findChild<QLineEdit *>(QStringLiteral("trackMaxPoint"));
    QTRY_COMPARE(interval->text(), QStringLiteral("0.040"));
    QCOMPARE(maximum->text(), QStringLiteral("3000.00"));
    auto *start = track->findChild<QPushButton *>(QStringLiteral("trackStart"));
    interval->setText(QStringLiteral("0.061"));
    start->click();
    QVERIFY(toastTexts().contains(QStringLiteral("采样间隔 超出正常范围！")));
    interval->setText(QStringLiteral("0.03"));
    maximum->setText(QStringLiteral("1500.5"));
    robot->m_operationMode = RUN_MODE;
    start->click();
    QVERIFY(toastTexts().contains(QStringLiteral("请上电！")));
    robot->m_operationMode = TEACH_MODE;
    start->click();
    QVERIFY(sim->waitFor(0x7507, 1, 3000));
    QCOMPARE(payloads(sim, 0x7507), QStringList{R"({"MaxSamplingNum":1500.50,"SamplingInterval":0.030,"Start":true})"});
    QCOMPARE(start->text(), QStringLiteral("停止"));
    // Playback moves the robot: without the enabling switch it is refused.
    robot->m_deadmanState = 0;
    track->findChild<QPushButton *>(QStringLiteral("trackPlayback"))->click();
    emit PromptWidget::getInstance()->signal_showRunningsurePlayBack();
    robot->m_deadmanState = 1;
    track->findChild<QPushButton *>(QStringLiteral("trackPlayback"))->click();
    emit PromptWidget::getInstance()->signal_showRunningsurePlayBack();
    QVERIFY(sim->waitFor(0x750c, 1, 3000));
    QCOMPARE(payloads(sim, 0x750c), QStringList{R"({"mode":1,"trajName":"","vel":100})"});
    // Clearing asks first: nothing goes out until the operator confirms.
    track->findChild<QPushButton *>(QStringLiteral("trackCancel"))->click();
    QCOMPARE(sim->count(0x750d), 0);
    emit PromptWidget::getInstance()->cleanTrackParameter();
    QVERIFY(sim->waitFor(0x750d, 1, 3000));
    QCOMPARE(payloads(sim, 0x750d), QStringList{R"({"TrajName":""})"});
    delete track;
}

QTEST_MAIN(TestShortcutKeys)
#include "tst_shortcutkeys.moc"
