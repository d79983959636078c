// The welding manual-operation pop-up as the operator meets it: the real main
// window over the real link against the simulator's welder. Choosing welding
// in the status bar opens it, other choices and a remote mode close it; the
// hold-to-run switches end their hold whichever way the hold ends and act in
// teach mode only, while enable, shield and fine adjustment stay usable
// during a run; the switches show what the welder reports; monitor answers of
// every shape.
#include "app.h"
#include "controllersimulator.h"
#include "linksettle.h"
#include "mainwindow.h"
#include "messagepopup.h"
#include "permissions.h"
#include "processscreens.h"
#include "promptwidget.h"
#include "robot.h"
#include "robotview.h"
#include "screenevents.h"
#include "simwelder.h"
#include "snackbarmessage.h"
#include "switchbutton.h"
#include "testsupport.h"
#include "welding/weldmanuloperate.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

class TestWeldManualOperation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void weldingChoiceOpensAndClosesThePopup();
    void holdEndsWhicheverWayItEnds_data();
    void holdEndsWhicheverWayItEnds();
    void switchesShowWhatTheWelderReports();
    void teachModeOnly();
    void monitorAnswers_data();
    void monitorAnswers();
    void fineAdjustment();

private:
    bool linkUp() const
    {
        return window->teachModeText() == QStringLiteral("示教模式") && !window->isStartupExchangeRunning();
    }
    void setMode(int mode)
    {
        QSignalSpy reported(ScreenEvents::instance(), &ScreenEvents::operationModeReported);
        sim.state().mode = mode;
        sim.pushMode();
        QVERIFY(reported.wait(10000));
        QTRY_COMPARE(int(Robot::getInstance()->operationMode()), mode);
    }
    WeldManulOperate *open()
    {
        Robot::getInstance()->setWeldManulOperateVisible(1);
        return WeldManulOperate::existing().data();
    }
    template <class T = QWidget> T *part(WeldManulOperate *popup, const char *name) const
    {
        return popup->findChild<T *>(QLatin1String(name));
    }
    // The values of the 0x401A requests of one function, in order.
    QList<int> values(int function) const
    {
        QList<int> out;
        for (const auto &r : sim.requests(0x401A))
            if (r.json["type"].asInt() == function)
                out << r.json["value"].asInt();
        return out;
    }
    bool settle() { return TestSupport::settle(Robot::getInstance(), &sim); }
    QString processText() const { return window->technologyStatusText(); }

    ControllerSimulator sim;
    CMainInterface *window = nullptr;
};

void TestWeldManualOperation::initTestCase()
{
    TestSupport::resetScratchRoot();
    QVERIFY(sim.listen(0, 0));
    TestSupport::aimAtSimulator(&sim);
    App::ControllerModifyBoot = 2;
    registerProcessScreens();
    window = new CMainInterface;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    MessagePopup::getInstance()->setParent(window);
    RobotView::startLink();
    QVERIFY(TestSupport::waitUntil([this] { return linkUp(); }, 30000));
}

void TestWeldManualOperation::init()
{
    App::userLevel = 1;
    QVERIFY(linkUp());
    simulatorWelder(sim) = SimWelder();
    installWelderHandlers(sim);   // a case may have taken the monitor answer away
    sim.clearRequests();
}

void TestWeldManualOperation::cleanup()
{
    if (WeldManulOperate *popup = WeldManulOperate::existing())
        popup->slot_closeWeldStateWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PromptWidget::getInstance()->close();
    TestSupport::clearToasts();
    if (Robot::getInstance()->operationMode() != TEACH_MODE)
        setMode(0);
}

void TestWeldManualOperation::cleanupTestCase()
{
    delete window;
}

void TestWeldManualOperation::weldingChoiceOpensAndClosesThePopup()
{
    QVERIFY(WeldManulOperate::existing().isNull());
    WeldManulOperate *popup = open();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->parentWidget(), window);
    QCOMPARE(popup->pos(), QPoint(100, 150));
    QCOMPARE(processText(), QStringLiteral("焊接"));
    QCOMPARE(TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("WeldManulOperate")).data(), popup);
    QVERIFY(sim.waitFor(0x4015));
    QVERIFY(!popup->isAdjustmentPollRunning());

    // Choosing welding again keeps the pop-up where the operator left it.
    popup->move(20, 30);
    part<QTabWidget>(popup, "tabWidget")->setCurrentIndex(1);
    QCOMPARE(open(), popup);
    QCOMPARE(popup->pos(), QPoint(20, 30));
    QCOMPARE(part<QTabWidget>(popup, "tabWidget")->currentIndex(), 1);

    // Hidden, the status poll stops at its next tick; shown again, it goes
    // on, as the switches show only what the welder reports.
    popup->hide();
    QTRY_VERIFY(!popup->isStatusPollRunning());
    WeldManulOperate::getInstance();
    QVERIFY(popup->isVisible());
    QVERIFY(popup->isStatusPollRunning());
    sim.clearRequests();
    QVERIFY(sim.waitFor(0x4015));

    // General closes it; welding builds a fresh one, registered and raised
    // over the pages again.
    QPointer<WeldManulOperate> old = popup;
    Robot::getInstance()->setWeldManulOperateVisible(0);
    QVERIFY(WeldManulOperate::existing().isNull());
    QCOMPARE(processText(), QStringLiteral("通用"));
    QTRY_VERIFY(old.isNull());
    popup = open();
    QVERIFY(popup);
    QCOMPARE(popup->pos(), QPoint(100, 150));
    QCOMPARE(part<QTabWidget>(popup, "tabWidget")->currentIndex(), 0);
    QCOMPARE(TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("WeldManulOperate")).data(), popup);
    auto *page = new QWidget(window);
    page->show();
    page->raise();
    raiseFloatingWidgets();
    QVERIFY(window->children().indexOf(popup) > window->children().indexOf(page));
    delete page;

    // Its X closes it and puts the process field back to general.
    QTest::mouseClick(part<QPushButton>(popup, "pushButton_close"), Qt::LeftButton);
    QVERIFY(WeldManulOperate::existing().isNull());
    QCOMPARE(processText(), QStringLiteral("通用"));
}

void TestWeldManualOperation::holdEndsWhicheverWayItEnds_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("stays");   // the pop-up is still open afterwards
    QTest::newRow("released") << "release" << true;
    QTest::newRow("close button") << "close" << false;
    QTest::newRow("general process chosen") << "process" << false;
    QTest::newRow("remote mode") << "remote" << false;
    QTest::newRow("run mode") << "run" << true;
    QTest::newRow("link dropped") << "link" << false;
}

void TestWeldManualOperation::holdEndsWhicheverWayItEnds()
{
    QFETCH(QString, end);
    QFETCH(bool, stays);
    WeldManulOperate *popup = open();
    auto *gas = part<SwitchButton>(popup, "m_pCheckBoxGasEnable");
    QTest::mousePress(gas, Qt::LeftButton);
    QVERIFY(gas->switchState());
    QTRY_VERIFY(simulatorWelder(sim).gas);
    QCOMPARE(simulatorWelder(sim).functionsOn(), QStringList{QStringLiteral("gas")});
    QCOMPARE(popup->heldFunctions(), QList<int>{WeldManulOperate::Gas});

    if (end == QLatin1String("release")) {
        QTest::mouseRelease(gas, Qt::LeftButton);
    } else if (end == QLatin1String("close")) {
        QTest::mouseClick(part<QPushButton>(popup, "pushButton_close"), Qt::LeftButton);
    } else if (end == QLatin1String("process")) {
        Robot::getInstance()->setWeldManulOperateVisible(0);
    } else if (end == QLatin1String("remote")) {
        setMode(1);
    } else if (end == QLatin1String("run")) {
        setMode(2);
    } else {
        sim.disconnectClient();
        QTRY_COMPARE_WITH_TIMEOUT(window->teachModeText(), QStringLiteral("连接断开"), 15000);
        QVERIFY(TestSupport::waitUntil([this] { return linkUp(); }, 30000));
    }

    QTRY_VERIFY_WITH_TIMEOUT(!simulatorWelder(sim).gas, 10000);
    QVERIFY(settle());
    QCOMPARE(values(WeldManulOperate::Gas), (QList<int>{1, 0}));
    QVERIFY(simulatorWelder(sim).functionsOn().isEmpty());
    QCOMPARE(!WeldManulOperate::existing().isNull(), stays);
    if (stays) {
        // The switch shows what the welder reports: a report sent before the
        // release may still show gas for one poll.
        QTRY_VERIFY(!gas->switchState());
        QVERIFY(popup->heldFunctions().isEmpty());
        // A late release of the finger sends nothing more.
        QTest::mouseRelease(gas, Qt::LeftButton);
        QVERIFY(settle());
        QCOMPARE(values(WeldManulOperate::Gas).size(), 2);
    } else {
        QCOMPARE(processText(), QStringLiteral("通用"));
    }
}

void TestWeldManualOperation::switchesShowWhatTheWelderReports()
{
    WeldManulOperate *popup = open();
    auto *enable = part<SwitchButton>(popup, "m_pCheckBoxArcEnable");
    auto *shield = part<SwitchButton>(popup, "m_pCheckBoxEnable");

    // Enable: the request goes out; the switch turns once the welder says so.
    QTest::mouseClick(enable, Qt::LeftButton);
    QVERIFY(!enable->switchState());
    QTRY_VERIFY(simulatorWelder(sim).enabled);
    QTRY_VERIFY(enable->switchState());
    QCOMPARE(values(WeldManulOperate::Enable), QList<int>{1});
    // The welder turns it off by itself: the switch follows.
    simulatorWelder(sim).enabled = false;
    QTRY_VERIFY(!enable->switchState());

    // Shielding asks nothing: the shield request, then the equipment query.
    PromptWidget *prompt = PromptWidget::getInstance();
    QTest::mouseClick(shield, Qt::LeftButton);
    QVERIFY(!prompt->isVisible());
    QVERIFY(sim.waitFor(0x4002));
    const auto requests = sim.requests();
    int shieldAt = -1, queryAt = -1;
    for (int i = 0; i < requests.size(); ++i) {
        if (requests[i].command == 0x4001)
            shieldAt = i;
        if (requests[i].command == 0x4002)
            queryAt = i;
    }
    QVERIFY(shieldAt >= 0 && shieldAt < queryAt);
    QCOMPARE(requests[shieldAt].json["antiCollision"]["shieldFlag"].asInt(), 1);
    QVERIFY(requests[queryAt].payload.isEmpty());
    QTRY_VERIFY(shield->switchState());
    QVERIFY(simulatorWelder(sim).shielded);
    // Lifting the shield likewise.
    QTest::mouseClick(shield, Qt::LeftButton);
    QVERIFY(!prompt->isVisible());
    QTRY_VERIFY(!simulatorWelder(sim).shielded);
    QTRY_VERIFY(!shield->switchState());

    // Fault reset; operator actions are logged, monitor answers are not.
    QTest::mouseClick(part<QPushButton>(popup, "m_pBtnReset"), Qt::LeftButton);
    QTRY_COMPARE(simulatorWelder(sim).faultResets, 1);
    const QStringList rows = TestSupport::logRows(1);
    QVERIFY(rows.contains(QStringLiteral("焊接手动操作：故障复位")));
    QVERIFY(rows.contains(QStringLiteral("焊接手动操作：屏蔽防碰撞")));
    QVERIFY(!rows.contains(QStringLiteral("示教盒查询手动操作当前状态")));
}

void TestWeldManualOperation::teachModeOnly()
{
    WeldManulOperate *popup = open();
    // Fault reset and the hold-to-run switches follow the mode; the enable
    // and shield switches and the fine adjustment never do, so a running
    // weld can be fine-tuned.
    const char *const modeBound[] = {"m_pBtnReset", "m_pCheckBoxHandSpotWeld", "m_pCheckBoxWireInEnable",
                                     "m_pCheckBoxWireOutEnable", "m_pCheckBoxGasEnable"};
    const char *const alwaysUsable[] = {"m_pCheckBoxArcEnable", "m_pCheckBoxEnable", "button_3_1", "button_3_2",
                                        "button_3_3", "button_3_4", "button_3_5"};
    auto enabled = [&] {
        QStringList out;
        for (const char *name : modeBound)
            if (part(popup, name)->isEnabled())
                out << QLatin1String(name);
        return out;
    };
    auto usable = [&] {
        for (const char *name : alwaysUsable)
            if (!part(popup, name)->isEnabled())
                return false;
        return true;
    };
    QCOMPARE(enabled().size(), 5);
    QVERIFY(usable());

    // The mode report disables them at once; the pop-up stays in run mode.
    setMode(2);
    QVERIFY(enabled().isEmpty());
    QVERIFY(usable());
    // During the run the welder is still enabled, shielded and fine-tuned,
    // without a question.
    popup->slot_weldControl1();
    popup->slot_weldCollidionControl();
    part<QTableWidget>(popup, "WeldManulOperatetableWidget")->setCurrentCell(1, 0);
    QTest::mouseClick(part<QPushButton>(popup, "button_3_4"), Qt::LeftButton);
    popup->slot_valueSave();
    QVERIFY(sim.waitFor(0x402B, 2));
    QVERIFY(settle());
    QCOMPARE(values(WeldManulOperate::Enable), QList<int>{1});
    QCOMPARE(sim.count(0x4001), 1);
    QCOMPARE(QString::fromStdString(sim.requests(0x402B).first().json["name"].asString()),
             QStringLiteral("weld_current"));
    QVERIFY(!PromptWidget::getInstance()->isVisible());
    // A hold-to-run function reached without a click (another path) is
    // refused with the mode message and sends nothing.
    popup->on_m_pCheckBoxGasEnable_pressed();
    QVERIFY(settle());
    QVERIFY(values(WeldManulOperate::Gas).isEmpty());
    QVERIFY(!SnackbarMessage::messageList.isEmpty());
    QCOMPARE(SnackbarMessage::messageList.last()->text, QStringLiteral("必须切至示教模式才可继续操作！"));

    setMode(0);
    QCOMPARE(enabled().size(), 5);
    // The button refresh alone follows a mode the robot object holds.
    Robot::getInstance()->m_operationMode = RUN_MODE;
    QTRY_VERIFY(enabled().isEmpty());
    QVERIFY(usable());
    Robot::getInstance()->m_operationMode = TEACH_MODE;
    QTRY_COMPARE(enabled().size(), 5);
}

void TestWeldManualOperation::monitorAnswers_data()
{
    // Before each case: every switch on, every indicator green, values set.
    // Shown as "shield enable feed gas retract | torch arc hand | V A S %".
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("every member") << QByteArray("{\"antiCollision\":{\"shieldFlag\":0},\"weldEnabled\":2,\"feedWire\":1,"
                                                "\"aspiration\":0,\"returnWire\":1,\"pistolSwitch\":-1,\"arcingSuccess\":0,"
                                                "\"handWireFeed\":2,\"weldCurrent\":180,\"weldVoltage\":120.5,"
                                                "\"weldRunTime\":3.25,\"weldRunDutyRatio\":0.5}")
                                  << "0 0 1 0 1 | grey red green | 120.5V 180A 3.25S 0.5%";
    QTest::newRow("indicators 1 and 2") << QByteArray("{\"pistolSwitch\":1,\"arcingSuccess\":2,\"handWireFeed\":1}")
                                        << "1 1 1 1 1 | green green green | 0V 0A 0S 0%";
    QTest::newRow("members missing") << QByteArray("{}") << "1 1 1 1 1 | red red red | 0V 0A 0S 0%";
    QTest::newRow("shield flag missing") << QByteArray("{\"antiCollision\":{},\"weldEnabled\":0}")
                                         << "1 0 1 1 1 | red red red | 0V 0A 0S 0%";
    QTest::newRow("not numbers") << QByteArray("{\"antiCollision\":\"0\",\"weldEnabled\":\"0\",\"feedWire\":false,"
                                               "\"aspiration\":[0],\"returnWire\":0.5,\"pistolSwitch\":\"1\","
                                               "\"arcingSuccess\":null,\"handWireFeed\":{},\"weldVoltage\":\"12\"}")
                                 << "1 1 1 1 1 | red red red | 0V 0A 0S 0%";
    QTest::newRow("not JSON") << QByteArray("weld") << "1 1 1 1 1 | red red red | 0V 0A 0S 0%";
    QTest::newRow("text ends at a zero byte") << QByteArray("{\"weldVoltage\":7,\"pistolSwitch\":1}") + '\0' + '{'
                                              << "1 1 1 1 1 | green red red | 7V 0A 0S 0%";
    QTest::newRow("large and small values") << QByteArray("{\"weldCurrent\":1234567,\"weldVoltage\":0.000012345}")
                                            << "1 1 1 1 1 | red red red | 1.2345e-05V 1.23457e+06A 0S 0%";
}

void TestWeldManualOperation::monitorAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, shown);
    WeldManulOperate *popup = open();
    // The poll's own answers stay away while the case runs.
    sim.removeHandler(0x4015);
    QVERIFY(settle());
    popup->slot_receiveWeldMonitorValue("{\"antiCollision\":{\"shieldFlag\":1},\"weldEnabled\":1,\"feedWire\":1,"
                                        "\"aspiration\":1,\"returnWire\":1,\"pistolSwitch\":1,\"arcingSuccess\":1,"
                                        "\"handWireFeed\":1,\"weldVoltage\":9}");
    const int logged = TestSupport::logRows().size();
    // The answer comes over the link as the controller sends it.
    QSignalSpy arrived(Robot::getInstance(), &Robot::robot_receiveWeldMonitor);
    sim.sendRaw(0x4016, answer);
    QVERIFY(arrived.wait(5000));

    QStringList switches;
    for (const char *name : {"m_pCheckBoxEnable", "m_pCheckBoxArcEnable", "m_pCheckBoxWireInEnable",
                             "m_pCheckBoxGasEnable", "m_pCheckBoxWireOutEnable"})
        switches << (part<SwitchButton>(popup, name)->switchState() ? QStringLiteral("1") : QStringLiteral("0"));
    QStringList looks;
    for (const char *name : {"ws_weldSwitch_status", "ws_strikSuccess_status", "ws_handFeed_status"}) {
        const QString style = part<QLabel>(popup, name)->styleSheet();
        looks << (style.contains(QLatin1String("WeldSateOK")) ? QStringLiteral("green")
                  : style.contains(QLatin1String("WeldSateError")) ? QStringLiteral("red")
                  : style.contains(QLatin1String("WeldSateUnable")) ? QStringLiteral("grey")
                                                                    : QStringLiteral("none"));
    }
    QStringList values;
    for (const char *name : {"ws_weldVoltageNumber_label", "ws_weldElectricNumber_label", "ws_weldTime", "ws_weldPWM"})
        values << part<QLabel>(popup, name)->text();
    QCOMPARE(switches.join(QLatin1Char(' ')) + QStringLiteral(" | ") + looks.join(QLatin1Char(' ')) + QStringLiteral(" | ")
                 + values.join(QLatin1Char(' ')),
             shown);
    QCOMPARE(TestSupport::logRows().size(), logged);
}

void TestWeldManualOperation::fineAdjustment()
{
    WeldManulOperate *popup = open();
    auto *table = part<QTableWidget>(popup, "WeldManulOperatetableWidget");
    auto cell = [&](int row, int column) {
        return column == 0 ? table->item(row, 0)->text() : qobject_cast<QLabel *>(table->cellWidget(row, column))->text();
    };
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(cell(1, 0), QStringLiteral("焊接电流"));
    QCOMPARE(cell(2, 3), QStringLiteral("V"));

    // The third tab polls the adjustment values instead of the monitor.
    part<QTabWidget>(popup, "tabWidget")->setCurrentIndex(2);
    QVERIFY(popup->isAdjustmentPollRunning());
    QVERIFY(!popup->isStatusPollRunning());
    QTRY_COMPARE(cell(1, 1), QStringLiteral("120"));
    QCOMPARE(cell(2, 2), QStringLiteral("18.5"));

    // Raise the current twice, lower the voltage once, save.
    table->setCurrentCell(1, 0);
    QTest::mouseClick(part<QPushButton>(popup, "button_3_4"), Qt::LeftButton);
    QTest::mouseClick(part<QPushButton>(popup, "button_3_4"), Qt::LeftButton);
    table->setCurrentCell(2, 0);
    QTest::mouseClick(part<QPushButton>(popup, "button_3_5"), Qt::LeftButton);
    QTRY_COMPARE(cell(1, 1), QStringLiteral("122"));
    QTRY_COMPARE(cell(2, 1), QStringLiteral("18.4"));
    QCOMPARE(cell(1, 2), QStringLiteral("120"));
    QTest::mouseClick(part<QPushButton>(popup, "button_3_3"), Qt::LeftButton);
    QTRY_COMPARE(cell(1, 2), QStringLiteral("122"));
    QCOMPARE(simulatorWelder(sim).saves, 1);
    QVERIFY(!sim.requests(0x402B).last().json.isMember("name"));

    // Weaving: five rows; each row names its parameter, the header row a
    // blank; without a current row nothing goes out.
    QTest::mouseClick(part<QPushButton>(popup, "button_3_2"), Qt::LeftButton);
    QCOMPARE(popup->adjustmentMode(), 2);
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(cell(4, 0), QStringLiteral("左停留时间"));
    QVERIFY(cell(4, 1).isEmpty());
    QTRY_COMPARE(cell(4, 1), QStringLiteral("100"));
    QVERIFY(settle());
    sim.clearRequests();
    table->setCurrentCell(-1, -1);
    QTest::mouseClick(part<QPushButton>(popup, "button_3_4"), Qt::LeftButton);
    for (int row : {4, 3, 0}) {
        table->setCurrentCell(row, 0);
        QTest::mouseClick(part<QPushButton>(popup, "button_3_4"), Qt::LeftButton);
    }
    QVERIFY(settle());
    QStringList names;
    for (const auto &r : sim.requests(0x402B))
        names << QString::fromStdString(r.json["name"].asString()) + QLatin1Char(':')
                     + QString::number(r.json["type"].asInt());
    QCOMPARE(names, (QStringList{"left_stay_time:0", "right_stay_time:0", " :0"}));
    QTRY_COMPARE(cell(4, 1), QStringLiteral("110"));

    // An answer without "weld" changes nothing, in either mode.
    popup->slot_receiveWeldAdjustment("{\"weav\":{\"left_stay_time\":[5,5]}}");
    QCOMPARE(cell(4, 1), QStringLiteral("110"));
}

QTEST_MAIN(TestWeldManualOperation)
#include "tst_weldmanualoperation.moc"
