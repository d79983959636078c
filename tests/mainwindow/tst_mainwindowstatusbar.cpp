// The main window as the operator meets it: status-bar indicators following
// the robot object's reports, operating-mode changes, the status-bar pop-ups
// with their refusals, the speed pop-up, robot switching and the start-up
// exchange. One window for the whole suite (it is the process's main window);
// every test starts from the same App state and records the requests sent.
#include "app.h"
#include "buttonwidget.h"
#include "currentrobot.h"
#include "devicepaths.h"
#include "jsonpayload.h"
#include "mainwindow.h"
#include "mainwindowrequests.h"
#include "maskwidget.h"
#include "neighbours.h"
#include "permissions.h"
#include "screenplaceholder.h"
#include "windowsmanager.h"
#include "waitingwnd.h"
#include "logwidget.h"
#include "promptwidget.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "robotswitch.h"
#include "screenevents.h"
#include "screenlinks.h"
#include "startupexchange.h"
#include "statuspopups.h"
#include "testsupport.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

struct Sent {
    quint16 command;
    QByteArray json;
};

QString hex(quint16 c)
{
    return QStringLiteral("0x%1").arg(c, 4, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"), QLatin1String("0x"));
}

} // namespace

class TestMainWindowStatusBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void constructionLayout();
    void servoRecords_data();
    void servoRecords();
    void servoFlashAndF1();
    void speedAndCoordinate_data();
    void speedAndCoordinate();
    void toolAndFb();
    void programRunRecords_data();
    void programRunRecords();
    void modeChange_data();
    void modeChange();
    void versionLockSurvivesModeChange();
    void popupRefusals_data();
    void popupRefusals();
    void servoPopupMultiRobotNeverSwitchesReadyOff();
    void robotPopupLayoutAndRequests_data();
    void robotPopupLayoutAndRequests();
    void robotKeyTwiceGivesOneSwitch();
    void labelChangesOnlyOnControllerAnswer();
    void runModeSwitchShowsTheEditorDirectly();
    void startupExchangeSequence();
    void startupExchangeLocked();
    void startupExchangeSingleAndAbortedOnLinkLoss();
    void versionWaitIsBounded();
    void menuButtonsAndSettingKey();
    void guideLevelDropsWhenGuideEnds();
    void titlePathOnWindow();
    void customerImages();
    void userTimeoutReturnsToOperator();
    void processField_data();
    void processField();
    void jogKeyRefusals();

private:
    QLabel *label(const char *name) const { return window->findChild<QLabel *>(QLatin1String(name)); }
    QWidget *widget(const char *name) const { return window->findChild<QWidget *>(QLatin1String(name)); }
    QList<quint16> codes() const;
    QString lastToast() const;
    int lastToastMsecs() const;
    void setMode(int mode);
    void setServo(int state, int robot = 1);
    void setRobotSum(int sum);
    void resetState();
    // Log rows written since the last mark.
    void markLog() { logBase = TestSupport::logRows().size(); }
    bool logged(const QString &row) const { return TestSupport::logRows().mid(logBase).contains(row); }

    CMainInterface *window = nullptr;
    QList<Sent> sent;
    int logBase = 0;
    // Title of the page the window manager shows in the page area.
    QString shownScreen() const;
    bool screenVisible(const QString &title) const
    {
        for (ScreenPlaceholder *p : window->findChildren<ScreenPlaceholder *>())
            if (p->isVisible() && p->title() == title)
                return true;
        return false;
    }
};

QString TestMainWindowStatusBar::shownScreen() const
{
    // The page on top: children are kept in stacking order.
    const QObjectList children = window->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *w = qobject_cast<QWidget *>(*it);
        if (!w || !w->isVisible())
            continue;
        if (auto *p = qobject_cast<ScreenPlaceholder *>(w))
            return p->title();
        if (qobject_cast<LogWidget *>(w))
            return QStringLiteral("日志");
    }
    return QString();
}

QList<quint16> TestMainWindowStatusBar::codes() const
{
    QList<quint16> out;
    for (const Sent &s : sent)
        out << s.command;
    return out;
}

QString TestMainWindowStatusBar::lastToast() const
{
    return SnackbarMessage::messageList.isEmpty() ? QString() : SnackbarMessage::messageList.last()->text;
}

int TestMainWindowStatusBar::lastToastMsecs() const
{
    if (SnackbarMessage::messageList.isEmpty())
        return 0;
    const SnackbarMessage *m = SnackbarMessage::messageList.last();
    return m->timer ? m->timer->interval() : -1;
}

// The robot object takes the controller's mode report and tells the main
// window (it only tells it when the mode changed; the tests always do).
void TestMainWindowStatusBar::setMode(int mode)
{
    Robot::getInstance()->m_operationMode = OperationMode(mode);
    window->slot_setModeState(OperationMode(mode));
    // The queries that follow go out with their pauses.
    QTRY_VERIFY(!window->robotSwitch()->isRunning());
}

void TestMainWindowStatusBar::setRobotSum(int sum)
{
    Json::Value v(Json::objectValue);
    v["sum"] = sum;
    Robot::getInstance()->robot_net_slot_robotSum(JsonPayload::toBytes(v));
}

void TestMainWindowStatusBar::setServo(int state, int robot)
{
    Json::Value v(Json::objectValue);
    v["mode"] = 0;
    v["robot"] = robot;
    v["status"] = state;
    Robot::getInstance()->robot_net_slot_servoChangedProcess(JsonPayload::toBytes(v));
}

void TestMainWindowStatusBar::resetState()
{
    App::Simulation = false;
    App::userLevel = 2;
    App::pendingOperation = 0;
    App::pendingOperationText.clear();
    App::configFileMismatch = false;
    App::ControllerModifyBoot = 2;
    App::touchChangeMode = true;
    App::isResetJob = false;
    App::specialProcess = 0;
    App::speedKeysReady = true;
    App::timeChangeOperator = 0;
    App::uiLanguage = 0;
    currentRobot = 1;
    multiRobotNumber = 1;
    Robot *r = Robot::getInstance();
    r->connected = true;
    r->robotType = R_GENERAL_6S;
    Json::Value one(Json::objectValue);
    one["sum"] = 1;
    r->robot_net_slot_robotSum(JsonPayload::toBytes(one));
    r->m_syncAxisJogMode = 0;
    r->m_externalAxisJog = 0;
}

void TestMainWindowStatusBar::initTestCase()
{
    TestSupport::resetScratchRoot();
    // No controller: the link of the robot object points at a closed port,
    // the state comes from the test.
    qputenv("VELMO_CONTROLLER_IP", TestSupport::simAddress().toLatin1());
    qputenv("VELMO_LINK_PORT", QByteArray::number(TestSupport::freePort()));
    resetState();
    window = new CMainInterface;
    // Link reports would come from the start-up window; the tests make them.
    QObject::disconnect(WaitingWnd::getInstance(), nullptr, window, nullptr);
    WindowsManager::getInstance()->attachScreens(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    MainWindowRequests::setObserver([this](quint16 c, const QByteArray &j) { sent.append({c, j}); });
}

void TestMainWindowStatusBar::init()
{
    resetState();
    setMode(0);
    setServo(0);
    window->slot_setToolState(0);
    sent.clear();
    qDeleteAll(SnackbarMessage::messageList);
    SnackbarMessage::messageList.clear();
    markLog();
}

void TestMainWindowStatusBar::cleanup()
{
    if (QPointer<MaskWidget> mask = TeachBoxWidgetFoundation::maskWidget())
        mask->hide();
}

void TestMainWindowStatusBar::cleanupTestCase()
{
    MainWindowRequests::setObserver(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    delete window;
}

// ---------------------------------------------------------------- layout

void TestMainWindowStatusBar::constructionLayout()
{
    QCOMPARE(window->size(), QSize(1181, 600));
    QCOMPARE(TeachBoxWidgetFoundation::mainWindow().data(), static_cast<QWidget *>(window));
    const struct {
        const char *name;
        QRect rect;
    } rects[] = {
        {"m_pWidgetStatus", {0, 0, 800, 65}},          {"mainicon", {3, 2, 145, 61}},
        {"m_pWidgetModeState", {150, 2, 80, 61}},      {"m_pWidgetServerState", {231, 2, 80, 61}},
        {"m_pWidgetProgramState", {312, 2, 80, 61}},   {"m_pWidgetSpeedState", {393, 2, 80, 61}},
        {"m_pWidgetRobotState", {474, 2, 80, 61}},     {"m_pWidgetToolstate", {555, 2, 80, 61}},
        {"m_pWidgetTechnologyState", {636, 2, 80, 61}}, {"m_pWidgetCoordState", {717, 2, 80, 61}},
        {"m_leftMenu", {0, 64, 83, 536}},              {"btnUser", {3, 0, 80, 50}},
        {"btnReal", {3, 400, 80, 50}},                 {"m_pWidgetTittle", {86, 65, 713, 33}},
        {"m_pWidgetMainBackroundWindow", {85, 96, 714, 504}}, {"m_pWidgetMainWindow", {0, 0, 714, 449}},
        {"m_FBicon", {51, 37, 20, 14}},
    };
    for (const auto &r : rects) {
        QWidget *w = widget(r.name);
        QVERIFY2(w, r.name);
        QCOMPARE(w->geometry(), r.rect);
    }
    QVERIFY(qobject_cast<ButtonWidget *>(widget("m_pWidgetSpeedState")));
    QCOMPARE(label("m_pLabelStatusRobotText")->text(), QStringLiteral("Robot1"));
    QCOMPARE(label("m_pLabelStatusTechnologyText")->text(), QStringLiteral("通用"));
    QCOMPARE(window->windowTitle(), QStringLiteral("机器人示教系统"));
    QVERIFY(widget("m_pBtnExit")->isHidden());
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("btnSetting"))->styleSheet().isEmpty());
}

// ---------------------------------------------------------------- servo

void TestMainWindowStatusBar::servoRecords_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("multi");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QList<int>>("stored");   // servo states of robots 1..4 set before
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("flashing");

    auto rec = [](int mode, int robot, int state) {
        QByteArray r(3, '\0');
        r[0] = char(mode);
        r[1] = char(robot);
        r[2] = char(state);
        return r;
    };
    const QList<int> none = {0, 0, 0, 0};
    QTest::newRow("ready") << 1 << 1 << 0 << rec(0, 1, 1) << none << "伺服就绪" << true;
    QTest::newRow("running") << 1 << 1 << 0 << rec(0, 1, 3) << none << "伺服运行" << false;
    QTest::newRow("alarm") << 1 << 1 << 0 << rec(0, 1, 2) << none << "伺服警报" << false;
    QTest::newRow("other robot ignored") << 1 << 1 << 0 << rec(0, 2, 3) << none << "伺服停止" << false;
    QTest::newRow("two bytes ignored") << 1 << 1 << 0 << QByteArray("\x00\x01", 2) << none << "伺服停止" << false;
    QTest::newRow("four bytes ignored") << 1 << 1 << 0 << QByteArray("\x00\x01\x03\x00", 4) << none << "伺服停止" << false;
    QTest::newRow("state 4 ignored") << 1 << 1 << 0 << rec(0, 1, 4) << none << "伺服停止" << false;
    QTest::newRow("multi run shows stored robot 1") << 0 << 1 << 2 << rec(2, 2, 3) << QList<int>{1, 3, 0, 0} << "伺服就绪" << true;
    QTest::newRow("multi run robot 2") << 0 << 2 << 2 << rec(2, 1, 1) << QList<int>{1, 3, 0, 0} << "伺服运行" << false;
}

void TestMainWindowStatusBar::servoRecords()
{
    QFETCH(int, current);
    QFETCH(int, multi);
    QFETCH(int, mode);
    QFETCH(QByteArray, record);
    QFETCH(QList<int>, stored);
    QFETCH(QString, shown);
    QFETCH(bool, flashing);
    Robot *r = Robot::getInstance();
    r->m_servoStatusR1 = stored[0];
    r->m_servoStatusR2 = stored[1];
    r->m_servoStatusR3 = stored[2];
    r->m_servoStatusR4 = stored[3];
    currentRobot = current;
    multiRobotNumber = multi;
    if (mode != 0) {
        // The mode report resets per-robot states; put them back afterwards.
        setMode(mode);
        r->m_servoStatusR1 = stored[0];
        r->m_servoStatusR2 = stored[1];
        currentRobot = current;
        multiRobotNumber = multi;
    }
    window->slot_setServoState(record);
    QCOMPARE(label("m_pLabelSeverRun")->text(), shown);
    QCOMPARE(window->findChild<QTimer *>(QStringLiteral("m_pServoFlashTimer"))->isActive(), flashing);
}

void TestMainWindowStatusBar::servoFlashAndF1()
{
    setServo(1);
    QTimer *flash = window->findChild<QTimer *>(QStringLiteral("m_pServoFlashTimer"));
    QCOMPARE(flash->interval(), 500);
    window->slot_clearServoError();
    QVERIFY(sent.isEmpty());   // F1 without an alarm sends nothing
    setServo(2);
    QVERIFY(!flash->isActive());
    window->slot_clearServoError();
    QCOMPARE(codes(), QList<quint16>{0x3201});
    QCOMPARE(sent.first().json, QByteArray("{\"robot\":1}\n"));
    QVERIFY(logged(QStringLiteral("1 发送清除伺服错误")));
}

// ---------------------------------------------------------------- speed and coordinate

void TestMainWindowStatusBar::speedAndCoordinate_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("coordBefore");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("coordAfter");
    QTest::addColumn<QString>("coordLabel");
    QTest::addColumn<QString>("textAfter");
    QTest::newRow("74 black") << 74 << 0 << "74%" << "color:black" << 1 << "直角" << "74%";
    QTest::newRow("75 red") << 75 << 0 << "75%" << "color:red" << 2 << "工具" << "75%";
    QTest::newRow("100 red") << 100 << 0 << "100%" << "color:red" << 0 << "关节" << "100%";
    QTest::newRow("0 black") << 0 << 0 << "0%" << "color:black" << 0 << "关节" << "0%";
    QTest::newRow("0.1° to 1mm") << 101 << 0 << "0.1°" << "color:black" << 1 << "直角" << "1mm";
    QTest::newRow("0.01mm to 0.001°") << 103 << 1 << "0.01mm" << "color:black" << 0 << "关节" << "0.001°";
    QTest::newRow("user frame 0") << 50 << 0 << "50%" << "color:black" << 3 << "用户0" << "50%";
}

void TestMainWindowStatusBar::speedAndCoordinate()
{
    QFETCH(int, speed);
    QFETCH(int, coordBefore);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QFETCH(int, coordAfter);
    QFETCH(QString, coordLabel);
    QFETCH(QString, textAfter);
    Robot *r = Robot::getInstance();
    Json::Value c(Json::objectValue);
    c["coord"] = coordBefore;
    c["robot"] = 1;
    r->robot_net_slot_coordChangedProcess(JsonPayload::toBytes(c));
    const quint8 indexBefore = r->m_speedIndex;
    window->slot_setSpeedState(static_cast<signed char>(speed));
    QCOMPARE(label("m_pLabelStatusSpeedText")->text(), text);
    QCOMPARE(label("m_pLabelStatusSpeedText")->styleSheet(), colour);
    if (speed == 0)
        QCOMPARE(r->m_speedIndex, indexBefore);
    else
        QCOMPARE(int(r->currentSpeedValue()), speed == 74 ? 70 : speed);
    c["coord"] = coordAfter;
    r->robot_net_slot_coordChangedProcess(JsonPayload::toBytes(c));
    QCOMPARE(label("m_pLabelStatusCoordText")->text(), coordLabel);
    QCOMPARE(label("m_pLabelStatusSpeedText")->text(), textAfter);
    // A one-axis robot shows the joint system only.
    r->robotType = R_GENERAL_1S;
    c["coord"] = 1;
    r->robot_net_slot_coordChangedProcess(JsonPayload::toBytes(c));
    QCOMPARE(label("m_pLabelStatusCoordText")->text(), coordLabel);
}

void TestMainWindowStatusBar::toolAndFb()
{
    QVERIFY(window->isNoToolShown());
    window->slot_setToolState(3);
    QCOMPARE(label("m_pLabelStatusToolText")->text(), QStringLiteral("工具3"));
    QCOMPARE(window->toolState(), 3);
    QVERIFY(!window->isNoToolShown());
    window->slot_setToolState(0);
    QCOMPARE(label("m_pLabelStatusToolText")->text(), QStringLiteral("无工具"));
    QVERIFY(window->isNoToolShown());
    window->slot_changeFBIcon(true);
    QVERIFY(!label("m_FBicon")->pixmap()->isNull());
}

// ---------------------------------------------------------------- program state

void TestMainWindowStatusBar::programRunRecords_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("multi");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("states");
    QTest::newRow("run robot 1 running") << 2 << 1 << 1 << QByteArray("12") << "运行" << QList<int>{2, 0, 0, 0};
    QTest::newRow("run robot 3 ignored") << 2 << 1 << 1 << QByteArray("32") << "停止" << QList<int>{0, 0, 0, 0};
    QTest::newRow("remote any robot") << 1 << 1 << 1 << QByteArray("42") << "运行" << QList<int>{2, 0, 0, 0};
    QTest::newRow("robot 2 selected books multi") << 0 << 2 << 1 << QByteArray("21") << "暂停" << QList<int>{1, 0, 0, 0};
    QTest::newRow("multi robot 3") << 2 << 0 << 3 << QByteArray("31") << "暂停" << QList<int>{0, 0, 1, 0};
    QTest::newRow("zero byte ends record") << 2 << 1 << 1 << QByteArray("12\0x", 4) << "运行" << QList<int>{2, 0, 0, 0};
    QTest::newRow("three characters ignored") << 2 << 1 << 1 << QByteArray("122") << "停止" << QList<int>{0, 0, 0, 0};
    QTest::newRow("status 3 ignored") << 2 << 1 << 1 << QByteArray("13") << "停止" << QList<int>{0, 0, 0, 0};
}

void TestMainWindowStatusBar::programRunRecords()
{
    QFETCH(int, mode);
    QFETCH(int, current);
    QFETCH(int, multi);
    QFETCH(QByteArray, record);
    QFETCH(QString, shown);
    QFETCH(QList<int>, states);
    setMode(mode);
    sent.clear();
    currentRobot = current;
    multiRobotNumber = multi;
    window->slot_receiveProRunStatus(record);
    QCOMPARE(window->programStatusText(), shown);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(window->m_programRunState[i], states[i]);
}

// ---------------------------------------------------------------- mode change

void TestMainWindowStatusBar::modeChange_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("process");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("modeText");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("pressedButton");
    QTest::addColumn<QList<quint16>>("firstCodes");
    QTest::newRow("teach general") << 0 << 0 << 1 << "示教模式" << "工程预览" << "btnProject"
                                   << QList<quint16>{0x2E02, 0x2202, 0x2602, 0x380B, 0x3C0B, 0x3118, 0x3A02, 0x7602};
    QTest::newRow("teach all robots") << 0 << 0 << 0 << "示教模式" << "工程预览" << "btnProject" << QList<quint16>{0x5001};
    QTest::newRow("teach press tending") << 0 << 2 << 1 << "示教模式" << "冲压" << "btnJobFile"
                                         << QList<quint16>{0x2E02, 0x2602, 0x2202, 0x380B, 0x9105};
    QTest::newRow("remote") << 1 << 0 << 1 << "远程模式" << "程序指令" << "btnJobFile" << QList<quint16>{0x2602};
    QTest::newRow("run general") << 2 << 0 << 1 << "运行模式" << "程序指令" << "btnJobFile"
                                 << QList<quint16>{0x2E02, 0x2202, 0x2602, 0x380B, 0x3C0B, 0x3118, 0x3A02};
    QTest::newRow("run press tending") << 2 << 2 << 1 << "运行模式" << "冲压" << "btnJobFile"
                                       << QList<quint16>{0x2E02, 0x2202, 0x2602, 0x380B};
}

void TestMainWindowStatusBar::modeChange()
{
    QFETCH(int, mode);
    QFETCH(int, process);
    QFETCH(int, current);
    QFETCH(QString, modeText);
    QFETCH(QString, screen);
    QFETCH(QString, pressedButton);
    QFETCH(QList<quint16>, firstCodes);
    App::specialProcess = process;
    currentRobot = current;
    this->window->m_programRunState[1] = 2;
    App::speedKeysReady = false;
    // The screens hear of the change themselves: every report, then the mode
    // entered, right after the main window's own signal of it.
    QStringList heard;
    ScreenEvents *events = ScreenEvents::instance();
    QObject context;
    connect(events, &ScreenEvents::operationModeReported, &context, [&](int m) { heard << QStringLiteral("reported %1").arg(m); });
    connect(window, &CMainInterface::signal_operationModeChange, &context, [&](int m) { heard << QStringLiteral("main window %1").arg(m); });
    connect(events, &ScreenEvents::operationModeEntered, &context, [&](int m) {
        heard << QStringLiteral("entered %1").arg(m);
        QCOMPARE(App::pendingOperation, 0);
    });
    setMode(mode);
    QCOMPARE(heard, (QStringList{QStringLiteral("reported %1").arg(mode), QStringLiteral("main window %1").arg(mode),
                                 QStringLiteral("entered %1").arg(mode)}));
    QCOMPARE(this->window->teachModeText(), modeText);
    QCOMPARE(this->window->programStatusText(), QStringLiteral("停止"));
    QCOMPARE(this->window->m_programRunState[1], 0);
    QVERIFY(App::speedKeysReady);
    QCOMPARE(label("TeachmodeType")->isVisibleTo(this->window), mode == 0);
    QCOMPARE(shownScreen(), screen);
    QVERIFY(this->window->findChild<QPushButton *>(pressedButton)->styleSheet().contains(QLatin1String("OnPressed")));
    QCOMPARE(codes().mid(0, firstCodes.size()), firstCodes);
    if (current == 0)
        QCOMPARE(sent.first().json, QByteArray("{\"mode\":0,\"robot\":1}\n"));
}

void TestMainWindowStatusBar::versionLockSurvivesModeChange()
{
    App::pendingOperation = 5;
    App::pendingOperationText = QStringLiteral("控制器版本不匹配");
    PromptWidget::getInstance()->show();   // an open prompt is cancelled by the change
    QSignalSpy reported(ScreenEvents::instance(), &ScreenEvents::operationModeReported);
    QSignalSpy entered(ScreenEvents::instance(), &ScreenEvents::operationModeEntered);
    setMode(2);
    QCOMPARE(reported.count(), 1);
    QCOMPARE(entered.count(), 0);   // the screens keep their mode too
    QCOMPARE(App::pendingOperation, 5);
    QCOMPARE(window->teachModeText(), QStringLiteral("示教模式"));   // the mode is not applied
    // Back in teach mode the Settings button takes even an operator to the
    // version page, so the lock is no dead end; the Settings key still asks
    // for the technician level.
    setMode(0);
    QCOMPARE(App::pendingOperation, 5);
    App::userLevel = 0;
    qDeleteAll(SnackbarMessage::messageList);
    SnackbarMessage::messageList.clear();
    WindowsManager::getInstance()->hideAllWindows();
    QVERIFY(shownScreen() != QStringLiteral("设置"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btnSetting")), Qt::LeftButton);
    QCOMPARE(shownScreen(), QStringLiteral("设置"));
    QVERIFY(lastToast().isEmpty());
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("btnSetting"))->styleSheet().contains(QLatin1String("SettingPageIconOnPressed")));
    App::pendingOperation = 0;
}

// ---------------------------------------------------------------- pop-ups

void TestMainWindowStatusBar::popupRefusals_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("guide");
    QTest::addColumn<int>("servo");
    QTest::addColumn<int>("syncJog");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<int>("msecs");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("popup");
    QTest::newRow("speed operator teach") << "m_pWidgetSpeedState" << 0 << 0 << false << 0 << 0
                                          << "操作员无权进行 修改速度操作！" << 2000 << "" << "";
    QTest::newRow("speed operator run opens") << "m_pWidgetSpeedState" << 2 << 0 << false << 0 << 0 << "" << 0 << ""
                                              << "stateBarForSpeedPopWidget";
    QTest::newRow("speed remote") << "m_pWidgetSpeedState" << 1 << 2 << false << 0 << 0 << "远程模式无法修改速度！" << 3000 << "" << "";
    QTest::newRow("speed guide after level") << "m_pWidgetSpeedState" << 0 << 2 << true << 0 << 0
                                             << "正在进行向导配置，不允许操作！" << 3000 << "" << "";
    QTest::newRow("robot servo running") << "m_pWidgetRobotState" << 0 << 2 << true << 3 << 0 << "运行中，禁止切换机器人!" << -1
                                         << "2 运行中，禁止切换机器人!" << "";
    QTest::newRow("robot remote") << "m_pWidgetRobotState" << 1 << 2 << false << 0 << 0 << "远程模式，禁止切换机器人!" << -1
                                  << "2 远程模式，禁止切换机器人!" << "";
    QTest::newRow("robot guide") << "m_pWidgetRobotState" << 0 << 2 << true << 0 << 0 << "正在进行向导配置，不允许操作！" << 3000 << "" << "";
    QTest::newRow("robot opens") << "m_pWidgetRobotState" << 0 << 0 << false << 0 << 0 << "" << 0 << "" << "stateBarForRobotPopWidget";
    QTest::newRow("tool operator") << "m_pWidgetToolstate" << 0 << 0 << true << 0 << 0 << "操作员无权进行 切换工具手操作！" << 2000 << "" << "";
    QTest::newRow("tool run silent") << "m_pWidgetToolstate" << 2 << 2 << false << 0 << 0 << "" << 0 << "" << "";
    QTest::newRow("tool opens") << "m_pWidgetToolstate" << 0 << 1 << false << 0 << 0 << "" << 0 << "" << "stateBarForToolPopWidget";
    QTest::newRow("coord external axes") << "m_pWidgetCoordState" << 0 << 2 << false << 0 << 2
                                         << "当前为外部轴,不能切换坐标系!" << 2000 << "" << "";
    QTest::newRow("coord opens") << "m_pWidgetCoordState" << 0 << 2 << false << 0 << 0 << "" << 0 << "" << "stateBarForCoordPopWidget";
    QTest::newRow("servo guide") << "m_pWidgetServerState" << 0 << 2 << true << 0 << 0 << "正在进行向导配置，不允许操作！" << 3000 << "" << "";
    QTest::newRow("servo opens") << "m_pWidgetServerState" << 0 << 0 << false << 0 << 0 << "" << 0 << "" << "stateBarForServoStatePopWidget";
    QTest::newRow("program teach silent") << "m_pWidgetProgramState" << 0 << 2 << false << 0 << 0 << "" << 0 << "" << "";
    QTest::newRow("program run opens") << "m_pWidgetProgramState" << 2 << 2 << false << 0 << 0 << "" << 0 << "" << "stateBarForProgramPopWidget";
    QTest::newRow("mode opens") << "m_pWidgetModeState" << 0 << 0 << false << 0 << 0 << "" << 0 << "" << "stateBarForTeachModePopWidget";
    QTest::newRow("process opens") << "m_pWidgetTechnologyState" << 0 << 0 << false << 0 << 0 << "" << 0 << "" << "stateBarForTechnologyPopWidget";
}

void TestMainWindowStatusBar::popupRefusals()
{
    QFETCH(QString, field);
    QFETCH(int, mode);
    QFETCH(int, level);
    QFETCH(bool, guide);
    QFETCH(int, servo);
    QFETCH(int, syncJog);
    QFETCH(QString, toast);
    QFETCH(int, msecs);
    QFETCH(QString, log);
    QFETCH(QString, popup);
    setMode(mode);
    setServo(servo);
    Robot::getInstance()->m_syncAxisJogMode = syncJog;
    App::userLevel = level;
    App::ControllerModifyBoot = guide ? 0 : 2;
    for (const QString &name : {QStringLiteral("stateBarForSpeedPopWidget"), QStringLiteral("stateBarForRobotPopWidget"),
                                QStringLiteral("stateBarForToolPopWidget"), QStringLiteral("stateBarForCoordPopWidget"),
                                QStringLiteral("stateBarForServoStatePopWidget"), QStringLiteral("stateBarForProgramPopWidget"),
                                QStringLiteral("stateBarForTeachModePopWidget"), QStringLiteral("stateBarForTechnologyPopWidget")}) {
        if (QPointer<QWidget> p = TeachBoxWidgetFoundation::findGlobalWidget(name))
            p->hide();
    }
    markLog();
    QWidget *w = widget(qPrintable(field));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    QCOMPARE(lastToast(), toast);
    if (!toast.isEmpty())
        QCOMPARE(lastToastMsecs(), msecs);
    if (!log.isEmpty())
        QVERIFY2(logged(log), qPrintable(TestSupport::logRows().join(QLatin1Char('|'))));
    if (popup.isEmpty()) {
        QPointer<MaskWidget> mask = TeachBoxWidgetFoundation::maskWidget();
        QVERIFY(!mask || !mask->isVisible());
    } else {
        QPointer<QWidget> p = TeachBoxWidgetFoundation::findGlobalWidget(popup);
        QVERIFY(p);
        QVERIFY(p->isVisible());
        QCOMPARE(TeachBoxWidgetFoundation::maskWidget()->popupName.toLower(), popup.toLower());
    }
}

void TestMainWindowStatusBar::servoPopupMultiRobotNeverSwitchesReadyOff()
{
    setMode(2);
    window->showServoStatePopWidget();
    auto *popup = qobject_cast<StateBarForServoStatePopWidget *>(TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("stateBarForServoStatePopWidget")).data());
    QVERIFY(popup);
    Robot *r = Robot::getInstance();
    currentRobot = 0;
    multiRobotNumber = 2;
    r->m_servoStatusR2 = 3;
    popup->servoOn();
    QCOMPARE(lastToast(), QStringLiteral("当前状态不允许停止伺服"));
    QVERIFY(popup->isVisible());
    r->m_servoStatusR2 = 1;
    sent.clear();
    popup->servoOn();
    QVERIFY(sent.isEmpty());
    QVERIFY(!popup->isVisible());
    // One robot: "伺服就绪" on a ready servo asks for ready again.
    currentRobot = 1;
    window->slot_setServoState(QByteArray("\x02\x01\x01", 3));
    popup->servoOn();
    QCOMPARE(codes(), QList<quint16>{0x2001});
    QCOMPARE(sent.first().json, QByteArray("{\"robot\":1,\"status\":1}\n"));
}

void TestMainWindowStatusBar::robotPopupLayoutAndRequests_data()
{
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QList<quint16>>("sentCodes");
    QTest::newRow("one robot closes") << 1 << 0 << 60 << "buttonWidgetForRobot1" << QList<quint16>{};
    QTest::newRow("two teach") << 2 << 0 << 95 << "buttonWidgetForRobot2" << QList<quint16>{0x5001, 0x3D02, 0x5012, 0x2002};
    QTest::newRow("two run all") << 2 << 2 << 130 << "buttonWidgetForRobot3"
                                 << QList<quint16>{0x5001, 0x3D02, 0x5012, 0x2002, 0x3D02, 0x5012, 0x2002};
    QTest::newRow("four teach") << 4 << 0 << 165 << "buttonWidgetForRobot4" << QList<quint16>{0x5001, 0x3D02, 0x5012, 0x2002};
    QTest::newRow("four run") << 4 << 2 << 200 << "buttonWidgetForRobotAll"
                              << QList<quint16>{0x5001, 0x3D02, 0x5012, 0x2002, 0x3D02, 0x5012, 0x2002,
                                                0x3D02, 0x5012, 0x2002, 0x3D02, 0x5012, 0x2002};
}

void TestMainWindowStatusBar::robotPopupLayoutAndRequests()
{
    QFETCH(int, sum);
    QFETCH(int, mode);
    QFETCH(int, height);
    QFETCH(QString, press);
    QFETCH(QList<quint16>, sentCodes);
    setMode(mode);
    window->showRobotPopWidget();
    auto *popup = qobject_cast<StateBarForRobotPopWidget *>(TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("stateBarForRobotPopWidget")).data());
    QVERIFY(popup);
    setRobotSum(sum);   // re-lays the open pop-up out at once
    QCOMPARE(popup->height(), height);
    sent.clear();
    QTest::mouseClick(popup->findChild<QWidget *>(press), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(codes(), sentCodes);
    QVERIFY(!popup->isVisible());
}

// ---------------------------------------------------------------- robot switching

void TestMainWindowStatusBar::robotKeyTwiceGivesOneSwitch()
{
    emit Robot::getInstance()->robot_key_sig_robPressed();
    // One robot: no switch, but the key press is logged.
    QVERIFY(sent.isEmpty());
    QVERIFY(logged(QStringLiteral("1 Rob键按下")));

    // Four robots in teach mode on robot 4: the key goes to robot 1. A second
    // press while the first is still being sent (within its 100 ms) is
    // ignored; the label waits for the controller's answer.
    setRobotSum(4);
    currentRobot = 4;
    bool secondPressed = false;
    QTimer::singleShot(20, window, [&] {
        emit Robot::getInstance()->robot_key_sig_robPressed();
        secondPressed = true;
    });
    emit Robot::getInstance()->robot_key_sig_robPressed();
    QTRY_VERIFY(secondPressed && !window->isSwitchingRobot());
    QCOMPARE(codes(), (QList<quint16>{0x2002, 0x5001, 0x3D02, 0x5012}));
    QCOMPARE(sent.at(1).json, QByteArray("{\"mode\":0,\"robot\":1}\n"));
    QCOMPARE(currentRobot, 4);
    QVERIFY(logged(QStringLiteral("1 发送切换机器人命令:切换到 robot1")));
    // Run mode with three robots on robot 3: all robots.
    setMode(2);
    setRobotSum(3);
    currentRobot = 3;
    sent.clear();
    window->slot_changeRobot(true);
    QCOMPARE(codes(), (QList<quint16>{0x5001, 0x2002, 0x3D02, 0x5012}));
    QCOMPARE(sent.first().json, QByteArray("{\"mode\":1,\"robot\":1}\n"));
    QTRY_VERIFY(!window->isSwitchingRobot());
    // The guide stepping back from robot 1 with three robots goes to 3.
    setMode(0);
    currentRobot = 1;
    sent.clear();
    window->slot_changeRobot(false);
    QCOMPARE(sent.at(1).json, QByteArray("{\"mode\":0,\"robot\":3}\n"));
}

void TestMainWindowStatusBar::labelChangesOnlyOnControllerAnswer()
{
    window->m_programRunState[1] = 1;
    setMode(2);
    sent.clear();
    // The answer {"mode": 1, "robot": 2} in run mode while robot 2 is paused.
    setCurrentRobot(1, 2);
    window->m_programRunState[1] = 1;
    window->CurrentRobot(1, 2);
    QTRY_VERIFY(!window->isSwitchingRobot());
    QCOMPARE(label("m_pLabelStatusRobotText")->text(), QStringLiteral("多机-R2"));
    QCOMPARE(window->programStatusText(), QStringLiteral("暂停"));
    QCOMPARE(window->displayedRobotNumber(), 0);
    QVERIFY(!codes().contains(0x9105));
    QVERIFY(!codes().contains(0x3305));
    // Teach mode answer for robot 3.
    setMode(0);
    setCurrentRobot(0, 3);
    sent.clear();
    window->CurrentRobot(0, 3);
    QTRY_VERIFY(!window->isSwitchingRobot());
    QCOMPARE(label("m_pLabelStatusRobotText")->text(), QStringLiteral("Robot3"));
    QCOMPARE(window->displayedRobotNumber(), 3);
    // The robot layer reaches the same answer by name.
    setCurrentRobot(0, 1);
    QCOMPARE(Neighbours::displayedRobotNumber(), 3);
    setCurrentRobot(0, 3);
    QCOMPARE(codes().mid(codes().size() - 4), (QList<quint16>{0x5722, 0x5725, 0x3D02, 0x2002}));
}

void TestMainWindowStatusBar::runModeSwitchShowsTheEditorDirectly()
{
    // The controller's answer for robot 2 in run mode: the program editor is
    // shown on top at the page origin with the job button selected, by the
    // switch itself; the window manager's road for the program window (which
    // would also mark the program window as the current one) is not taken.
    setMode(2);
    App::specialProcess = 0;
    currentWnd = 4;
    currentWndPage = 13;
    sent.clear();
    setCurrentRobot(0, 2);
    window->CurrentRobot(0, 2);
    QTRY_VERIFY(!window->isSwitchingRobot());
    QCOMPARE(label("m_pLabelStatusRobotText")->text(), QStringLiteral("Robot2"));
    QCOMPARE(shownScreen(), QStringLiteral("程序指令"));
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("btnJobFile"))->styleSheet().contains(QLatin1String("OnPressed")));
    QCOMPARE(currentWnd, 4);
    QCOMPARE(currentWndPage, 13);
    QCOMPARE(codes().mid(codes().size() - 2), (QList<quint16>{0x3D02, 0x5012}));
    setCurrentRobot(0, 1);
    setMode(0);
}

// ---------------------------------------------------------------- start-up exchange

void TestMainWindowStatusBar::startupExchangeSequence()
{
    // The settings hub answers the version request; here the test does.
    bool versionAsked = false;
    MainWindowRequests::setObserver([&](quint16 c, const QByteArray &j) {
        sent.append({c, j});
        if (c == 0x3402 && !versionAsked) {
            versionAsked = true;
            QTimer::singleShot(50, window, [this] { window->setControlVersionReceived(true); });
        }
    });
    // A newer release with its notes beside the program: the notes window
    // is opened (through the link its layer registers) and holds the
    // pending operation until it is acknowledged.
    App::rtlVersion = QStringLiteral("20.10.0");
    QFile readme(DevicePaths::appPath(QStringLiteral("Readme.txt")));
    QVERIFY(readme.open(QIODevice::WriteOnly));
    readme.write("notes\n");
    readme.close();
    int notesOpened = 0;
    ScreenLinks::setUpdateContentsOpener([&notesOpened] { ++notesOpened; });
    window->slot_updateRobotInitState(QByteArray("{\"finishinit\":false}"));
    window->slot_updateRobotInitState(QByteArray("{}"));
    QTRY_COMPARE(codes(), (QList<quint16>{0x4305, 0x4305}));
    QSignalSpy finished(window->startupExchange(), &StartupExchange::finished);
    window->slot_updateRobotInitState(QByteArray("{\"finishinit\":true}"));
    QVERIFY(finished.wait(15000));
    MainWindowRequests::setObserver([this](quint16 c, const QByteArray &j) { sent.append({c, j}); });
    const QList<quint16> expected = {0x4305, 0x4305, 0x3402, 0x4302, 0x5052, 0x50A2, 0x8102, 0x2E0E, 0x2E15, 0x2F22,
                                     0x3B05, 0x2F48, 0x2F4B, 0x2F4E, 0x2F51, 0x7016, 0x4131, 0x4024, 0x7016, 0x3A02,
                                     0x3305, 0x50A4, 0x2E18, 0x2F05};
    QStringList got;
    for (quint16 c : codes())
        got << hex(c);
    QCOMPARE(codes(), expected);
    QCOMPARE(sent.at(16).json, QByteArray("{\"fileNum\":1,\"robot\":1}\n"));
    QCOMPARE(sent.at(21).json, QByteArray(App::isDeg ? "{\"isDeg\":true}\n" : "{\"isDeg\":false}\n"));
    QCOMPARE(App::rtlVersion, QStringLiteral("21.05.0"));
    QCOMPARE(notesOpened, 1);
    QCOMPARE(App::pendingOperation, 30);
    App::pendingOperation = 0;
    ScreenLinks::setUpdateContentsOpener(nullptr);
    QFile::remove(readme.fileName());
    QVERIFY(Robot::getInstance()->m_teachboxFinishInit);
    QVERIFY(!window->isStartupExchangeRunning());
}

void TestMainWindowStatusBar::startupExchangeLocked()
{
    MainWindowRequests::setObserver([&](quint16 c, const QByteArray &j) {
        sent.append({c, j});
        if (c == 0x3402) {
            // The settings hub found the versions unfit.
            App::pendingOperation = 5;
            window->setControlVersionReceived(true);
        }
    });
    App::ControllerModifyBoot = 0;
    App::userLevel = 0;
    QSignalSpy finished(window->startupExchange(), &StartupExchange::finished);
    window->slot_updateRobotInitState(QByteArray("{\"finishinit\":true}"));
    QVERIFY(finished.wait(15000));
    MainWindowRequests::setObserver([this](quint16 c, const QByteArray &j) { sent.append({c, j}); });
    QCOMPARE(codes(), (QList<quint16>{0x3402, 0x2102}));
    QCOMPARE(window->teachModeText(), QStringLiteral("示教模式"));
    QCOMPARE(App::userLevel, 0);   // the guide did not open
    App::pendingOperation = 0;
}

void TestMainWindowStatusBar::startupExchangeSingleAndAbortedOnLinkLoss()
{
    int finished = 0;
    MainWindowRequests::setObserver([&](quint16 c, const QByteArray &j) {
        sent.append({c, j});
        if (c == 0x3402)
            QTimer::singleShot(10, window, [this] { window->setControlVersionReceived(true); });
        if (c == 0x2E0E) {
            // A second finished reply arrives during a pause of the exchange,
            // then the link drops.
            ++finished;
            QTimer::singleShot(0, window, [this] {
                window->slot_updateRobotInitState(QByteArray("{\"finishinit\":true}"));
                window->slot_receivenotconnect();
            });
        }
    });
    QSignalSpy abandoned(window->startupExchange(), &StartupExchange::abandoned);
    window->slot_updateRobotInitState(QByteArray("{\"finishinit\":true}"));
    QVERIFY(abandoned.wait(15000));
    MainWindowRequests::setObserver([this](quint16 c, const QByteArray &j) { sent.append({c, j}); });
    QCOMPARE(finished, 1);
    QCOMPARE(codes().count(0x3402), 1);
    QVERIFY(!codes().contains(0x3305));   // nothing after the link loss
    QVERIFY(!codes().contains(0x2F05));
    QCOMPARE(window->teachModeText(), QStringLiteral("连接断开"));
    QVERIFY(!window->isStartupExchangeRunning());
    window->slot_receiveconnect();
    QCOMPARE(codes().last(), quint16(0x4305));
}

void TestMainWindowStatusBar::versionWaitIsBounded()
{
    // The window's own exchange with a short version time-out: no answer
    // ends the wait, it does not hang.
    StartupExchange::Timing timing = window->startupExchange()->timing();
    timing.versionFirstLook = 0;
    timing.versionTimeout = 300;
    window->startupExchange()->setTiming(timing);
    MainWindowRequests::setObserver([this](quint16 c, const QByteArray &j) { sent.append({c, j}); });
    QSignalSpy timedOut(window->startupExchange(), &StartupExchange::versionTimedOut);
    QElapsedTimer t;
    t.start();
    window->slot_updateRobotInitState(QByteArray("{\"finishinit\":true}"));
    QVERIFY(timedOut.wait(5000));
    // Coarse timers may fire up to 5 % early.
    QVERIFY(t.elapsed() >= 285);
    QVERIFY(t.elapsed() < 5000);
    // The wait ended without stranding the exchange: it keeps asking until
    // the answer or the link loss.
    QVERIFY(window->isStartupExchangeRunning());
    window->startupExchange()->linkLost();
    window->startupExchange()->setTiming(StartupExchange::Timing());
}

// ---------------------------------------------------------------- menu

void TestMainWindowStatusBar::menuButtonsAndSettingKey()
{
    auto click = [this](const char *name) {
        QTest::mouseClick(window->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
    };
    click("btnLog");
    QCOMPARE(shownScreen(), QStringLiteral("日志"));
    QCOMPARE(label("m_pWidgetTittlelabel")->text(), QStringLiteral("日志"));
    click("btnSetting");
    QCOMPARE(shownScreen(), QStringLiteral("设置"));
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("btnSetting"))->styleSheet().contains(QLatin1String("SettingPageIconOnPressed")));
    // An operator is refused and the old button stays selected.
    App::userLevel = 0;
    click("btnVar");
    QCOMPARE(lastToast(), QStringLiteral("操作员无权进行变量操作！"));
    QCOMPARE(shownScreen(), QStringLiteral("设置"));
    // The Settings key takes the same checks.
    click("btnState");
    emit Robot::getInstance()->robot_key_sig_settingWindows();
    QCOMPARE(lastToast(), QStringLiteral("操作员无权进行设置操作！"));
    // Run mode: settings silent, log and state act.
    setMode(2);
    qDeleteAll(SnackbarMessage::messageList);
    SnackbarMessage::messageList.clear();
    click("btnSetting");
    QVERIFY(lastToast().isEmpty());
    App::pendingOperation = 3;
    click("btnState");
    QCOMPARE(lastToast(), QStringLiteral("正在执行修改速度操作，不允许操作！"));
    App::pendingOperation = 0;
    click("btnReal");
    QCOMPARE(shownScreen(), QStringLiteral("程序指令"));   // the run-mode program page stays
    QCOMPARE(lastToast(), QStringLiteral("该功能暂未支持"));   // and the press says why
    // The user button shows the level.
    App::userLevel = 1;
    window->slot_showClickBtn(QStringLiteral("user"));
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("btnUser"))->styleSheet().contains(QLatin1String("TechnicianPageIconOnPressed")));
}

void TestMainWindowStatusBar::guideLevelDropsWhenGuideEnds()
{
    App::userLevel = 0;
    App::ControllerModifyBoot = 0;
    window->startConfigurationGuide();
    QCOMPARE(App::userLevel, 2);
    QCOMPARE(shownScreen(), QStringLiteral("设置"));
    App::ControllerModifyBoot = 2;
    window->slot_guideFinished();
    QCOMPARE(App::userLevel, 0);
    // A manager who was logged in keeps the level.
    App::userLevel = 2;
    App::ControllerModifyBoot = 1;
    window->startConfigurationGuide();
    App::ControllerModifyBoot = 2;
    window->slot_guideFinished();
    QCOMPARE(App::userLevel, 2);
}

void TestMainWindowStatusBar::titlePathOnWindow()
{
    QLabel *title = label("m_pWidgetTittlelabel");
    QLabel *count = label("m_programcmdNo");
    window->widgetTittleShow(4, 0, 12);
    QCOMPARE(title->text(), QStringLiteral("工程预览/程序指令"));
    QCOMPARE(count->text(), QStringLiteral("总共10行指令"));
    QCOMPARE(count->geometry(), QRect(565, 8, 135, 21));
    window->widgetTittleShow(10, 0, 0);
    QCOMPARE(title->text(), QStringLiteral("设置/机器人参数/从站配置/从站列表"));
    QCOMPARE(count->text(), QStringLiteral("总共10行指令"));
    window->widgetTittleShow(8, 30, 0);
    QCOMPARE(title->text(), QStringLiteral("设置/机器人参数/从站配置/从站列表"));
    window->widgetTittleShow(5, 0, 0);
    QCOMPARE(count->text(), QString());
    window->widgetTittleShow(3, 0, 5);
    QCOMPARE(count->geometry(), QRect(580, 8, 120, 21));
    window->widgetTittleShow(1, 50, 0);   // no tool page yet: unchanged
    QCOMPARE(title->text(), QStringLiteral("工程预览"));
}

void TestMainWindowStatusBar::customerImages()
{
    // A file of the same name in the customisation folder replaces the
    // built-in image of that language only.
    const QString folder = DevicePaths::appDir() + QStringLiteral("/change/img");
    QVERIFY(QDir().mkpath(folder));
    QFile custom(folder + QStringLiteral("/enSettingPageIcon.png"));
    QVERIFY(custom.open(QIODevice::WriteOnly));
    custom.write("not an image");
    custom.close();
    auto *settings = window->findChild<QPushButton *>(QStringLiteral("btnSetting"));
    App::uiLanguage = 1;
    window->resetMenuButtonImages();
    QVERIFY(settings->styleSheet().contains(custom.fileName()));
    window->showMenuButtonPressed(0);
    QCOMPARE(settings->styleSheet(),
             QStringLiteral("border-image: url(:/MenuBarImages/Resources/btnMenu/enSettingPageIconOnPressed.png);color:rgb(255,255,255);"));
    App::uiLanguage = 2;
    window->resetMenuButtonImages();
    QVERIFY(settings->styleSheet().contains(QLatin1String(":/MenuBarImages/Resources/btnMenu/krSettingPageIcon.png")));
    // A language without images changes nothing.
    App::uiLanguage = 3;
    window->showMenuButtonPressed(1);
    QVERIFY(settings->styleSheet().contains(QLatin1String("krSettingPageIcon.png")));
    App::uiLanguage = 0;
    window->resetMenuButtonImages();
    QFile::remove(custom.fileName());
}

void TestMainWindowStatusBar::userTimeoutReturnsToOperator()
{
    QTimer *timeout = window->findChild<QTimer *>(QStringLiteral("m_pUserTimeoutTimer"));
    App::timeChangeOperator = 2;
    App::userLevel = 1;
    // A technician's login while a program runs in run mode starts the count.
    setMode(2);
    setServo(3);
    window->slot_setProgramRun();
    window->slot_setChangeCurrentUser();
    QVERIFY(timeout->isActive());
    QCOMPARE(timeout->interval(), 1000);
    timeout->stop();
    for (int tick = 1; tick <= 120; ++tick)
        window->slot_startTiming();
    QCOMPARE(App::userLevel, 1);
    window->slot_startTiming();
    QCOMPARE(App::userLevel, 0);
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("btnUser"))->styleSheet().contains(QLatin1String("OperatorPageIcon.png")));
    // Pausing stops the count; an operator never starts it.
    window->slot_setProgramRun();
    QVERIFY(!timeout->isActive());
    App::userLevel = 2;
    window->slot_setProgramRun();
    QVERIFY(timeout->isActive());
    window->slot_setProgramPause();
    QVERIFY(!timeout->isActive());
    App::timeChangeOperator = 0;
    window->slot_setProgramRun();
    QVERIFY(!timeout->isActive());
}

void TestMainWindowStatusBar::processField_data()
{
    QTest::addColumn<int>("special");
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("laserQueries");
    QTest::newRow("laser") << 0 << QList<int>{2} << "切割" << 1;
    QTest::newRow("laser twice sends once") << 0 << QList<int>{2, 2} << "切割" << 1;
    QTest::newRow("welding then laser") << 0 << QList<int>{1, 2} << "切割" << 1;
    QTest::newRow("press tending") << 2 << QList<int>{1} << "冲压" << 0;
    QTest::newRow("palletising then general") << 0 << QList<int>{3, 0} << "通用" << 0;
    QTest::newRow("unknown choice") << 0 << QList<int>{1, 7} << "焊接" << 0;
}

void TestMainWindowStatusBar::processField()
{
    QFETCH(int, special);
    QFETCH(QList<int>, choices);
    QFETCH(QString, shown);
    QFETCH(int, laserQueries);
    window->slot_setManulOperateState(0);
    App::specialProcess = special;
    sent.clear();
    for (int c : choices)
        Robot::getInstance()->setWeldManulOperateVisible(c);
    QCOMPARE(window->technologyStatusText(), shown);
    QCOMPARE(codes().count(0x4412), laserQueries);
    // Remote mode closes welding, cutting and palletising, not press tending.
    setMode(1);
    QCOMPARE(window->technologyStatusText(), shown == QStringLiteral("冲压") ? shown : QStringLiteral("通用"));
    window->slot_setManulOperateState(0);
}

void TestMainWindowStatusBar::jogKeyRefusals()
{
    App::userLevel = 0;
    emit Robot::getInstance()->robot_key_sig_jogPressed();
    QCOMPARE(lastToast(), QStringLiteral("操作员无权进行 外部轴操作！"));
    QVERIFY(logged(QStringLiteral("1 Jog键按下")));
    App::userLevel = 1;
    emit Robot::getInstance()->robot_key_sig_jogPressed();
    QCOMPARE(lastToast(), QStringLiteral("当前机器人未连接外部轴!"));
    QCOMPARE(lastToastMsecs(), 2000);
    QCOMPARE(Robot::getInstance()->m_externalAxisJog, 0);
    // Leaving external-axis jog from elsewhere does nothing while the jog
    // keys move the robot's own axes.
    Robot::getInstance()->m_externalAxisJog = 1;
    window->leaveSyncAxisJog();
    QCOMPARE(Robot::getInstance()->m_externalAxisJog, 1);
    Robot::getInstance()->m_syncAxisJogMode = 2;
    window->leaveSyncAxisJog();
    QCOMPARE(Robot::getInstance()->m_externalAxisJog, 0);
    QCOMPARE(Robot::getInstance()->syncAxisJogMode(), 0);
    QCOMPARE(label("m_pLabelStatusRobotText")->text(), QStringLiteral("Robot1"));
}

QTEST_MAIN(TestMainWindowStatusBar)
#include "tst_mainwindowstatusbar.moc"
