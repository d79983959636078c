// The main window and the control board over the real controller link
// against the simulator, as the operator sees them when the link goes down
// and comes back: every controller state in the status bar reads unknown
// while the link is down and is asked for again afterwards, the enabling
// button follows what the controller has, an open controller question is
// withdrawn instead of being answered into the void, and an emergency stop
// shows the controller's reaction.
#include "app.h"
#include "buttonwidget.h"
#include "controlboard.h"
#include "controllersimulator.h"
#include "mainwindow.h"
#include "messagepopup.h"
#include "robot.h"
#include "robotview.h"
#include "snackbarmessage.h"
#include "linksettle.h"
#include "testsupport.h"
#include "waitingwnd.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestLinkLoss : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void linkLossAndReconnection_data();
    void linkLossAndReconnection();
    void enableFollowsTheController();
    void emergencyStopShowsTheControllersReaction();

private:
    QString text(const char *label) const { return window->findChild<QLabel *>(QLatin1String(label))->text(); }
    QStringList statusTexts() const
    {
        QStringList out;
        for (const char *name : {"m_pLabelSeverRun", "m_pLabelStatusProgramText", "m_pLabelStatusSpeedText",
                                 "m_pLabelStatusToolText", "m_pLabelStatusTechnologyText", "m_pLabelStatusCoordText"})
            out << text(name);
        return out;
    }
    ButtonWidget *boardButton(const char *name) const
    {
        return window->findChild<ControlBoard *>()->findChild<ButtonWidget *>(QLatin1String(name));
    }
    void tap(ButtonWidget *button)
    {
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    bool linkUp() const
    {
        return window->teachModeText() == QStringLiteral("示教模式") && !window->isStartupExchangeRunning()
               && text("m_pLabelSeverRun") != QStringLiteral("--");
    }
    void servoOn()
    {
        sim.state().robot(1).servo = 1;
        sim.pushServoState(1);
        QTRY_COMPARE_WITH_TIMEOUT(RobotView::servoStatus(), 1, 10000);
        tap(boardButton("buttonWidgetForEnable"));
        QTRY_COMPARE_WITH_TIMEOUT(text("m_pLabelSeverRun"), QStringLiteral("伺服运行"), 10000);
    }

    ControllerSimulator sim;
    CMainInterface *window = nullptr;
    quint16 linkPort = 0, filePort = 0;
};

void TestLinkLoss::initTestCase()
{
    TestSupport::resetScratchRoot();
    QVERIFY(sim.listen(0, 0));
    linkPort = sim.linkPort();
    filePort = sim.filePort();
    TestSupport::aimAtSimulator(&sim);
    App::ControllerModifyBoot = 2;
    window = new CMainInterface;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    MessagePopup::getInstance()->setParent(window);
    RobotView::startLink();
    QVERIFY(TestSupport::waitUntil([this] { return linkUp(); }, 30000));
    App::userLevel = 1;
}

void TestLinkLoss::cleanupTestCase()
{
    delete window;
}

void TestLinkLoss::linkLossAndReconnection_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("servoAfter");   // the servo field after reconnection
    // Without the pendant the controller released the enabling (teach
    // mode): a running servo is back at ready and a running program stopped.
    QTest::newRow("question open") << "question" << "伺服停止";
    QTest::newRow("servo running") << "servo" << "伺服就绪";
    QTest::newRow("program running") << "program" << "伺服就绪";
}

void TestLinkLoss::linkLossAndReconnection()
{
    QFETCH(QString, situation);
    QFETCH(QString, servoAfter);
    MessagePopup *popup = MessagePopup::getInstance();
    if (situation == QLatin1String("question")) {
        sim.pushPopup(QStringLiteral("工件已到位？"), {QStringLiteral("是"), QStringLiteral("否")}, 1,
                      QStringLiteral("node-1"));
        QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 10000);
    } else {
        servoOn();
        QVERIFY(window->findChild<ControlBoard *>()->isEnabledShown());
        if (situation == QLatin1String("program")) {
            sim.state().robot(1).runStatus = 2;
            Json::Value run(Json::objectValue);
            run["robot"] = 1;
            run["status"] = 2;
            sim.send(0x3D03, run);
            QTRY_COMPARE_WITH_TIMEOUT(text("m_pLabelStatusProgramText"), QStringLiteral("运行"), 10000);
        }
    }
    sim.clearRequests();

    // The link goes down and stays down.
    sim.close();
    QTRY_COMPARE_WITH_TIMEOUT(window->teachModeText(), QStringLiteral("连接断开"), 15000);
    QCOMPARE(statusTexts(), (QStringList{"--", "--", "--", "--", "--", "--"}));
    QVERIFY(!window->findChild<ControlBoard *>()->isEnabledShown());
    QCOMPARE(RobotView::servoStatus(), 0);
    QVERIFY(!popup->isVisible());
    QCOMPARE(popup->queuedCount(), 0);
    if (situation == QLatin1String("question"))
        QVERIFY(TestSupport::logRows(1).contains(QStringLiteral("与控制器连接断开，控制器的提问已撤回")));

    // The controller is back: the start-up exchange asks for everything
    // again and the status bar shows the controller's answers.
    QVERIFY(sim.listen(linkPort, filePort));
    QVERIFY(TestSupport::waitUntil([this] { return linkUp(); }, 30000));
    QTRY_VERIFY_WITH_TIMEOUT(!statusTexts().contains(QStringLiteral("--")), 10000);
    QCOMPARE(text("m_pLabelSeverRun"), servoAfter);
    QCOMPARE(text("m_pLabelStatusProgramText"), QStringLiteral("停止"));
    QCOMPARE(text("m_pLabelStatusTechnologyText"), QStringLiteral("通用"));
    QVERIFY(!window->findChild<ControlBoard *>()->isEnabledShown());
    QVERIFY(!popup->isVisible());
    QCOMPARE(sim.count(0x2B07), 0);
    sim.state().robot(1).runStatus = 0;
}

void TestLinkLoss::enableFollowsTheController()
{
    ButtonWidget *enable = boardButton("buttonWidgetForEnable");
    TestSupport::clearToasts();
    // Servo stopped: nothing can be sent, so the caption stays and says why.
    sim.state().robot(1).servo = 0;
    sim.pushServoState(1);
    QTRY_COMPARE_WITH_TIMEOUT(RobotView::servoStatus(), 0, 10000);
    sim.clearRequests();
    tap(enable);
    QCOMPARE(enable->text, QStringLiteral("上电"));
    QVERIFY(!SnackbarMessage::messageList.isEmpty());
    QCOMPARE(SnackbarMessage::messageList.last()->text, QStringLiteral("伺服未就绪，无法上电"));
    QVERIFY(TestSupport::settle(Robot::getInstance(), &sim));
    QCOMPARE(sim.count(0x2301), 0);
    // Ready: the request goes out and the caption turns with it.
    servoOn();
    QCOMPARE(sim.requests(0x2301).first().json["deadman"].asInt(), 1);
    QCOMPARE(enable->text, QStringLiteral("下电"));
    tap(enable);
    QTRY_COMPARE_WITH_TIMEOUT(text("m_pLabelSeverRun"), QStringLiteral("伺服就绪"), 10000);
    QCOMPARE(enable->text, QStringLiteral("上电"));
    TestSupport::clearToasts();
}

void TestLinkLoss::emergencyStopShowsTheControllersReaction()
{
    servoOn();
    sim.state().robot(1).runStatus = 2;
    Json::Value run(Json::objectValue);
    run["robot"] = 1;
    run["status"] = 2;
    sim.send(0x3D03, run);
    QTRY_COMPARE_WITH_TIMEOUT(text("m_pLabelStatusProgramText"), QStringLiteral("运行"), 10000);
    TestSupport::clearToasts();
    sim.clearRequests();
    tap(boardButton("buttonWidgetForRobotSTOP"));
    QVERIFY(sim.waitFor(0x2314));
    // Motion stop first, then the emergency stop.
    QVERIFY(sim.requests(0x2401).first().atMs <= sim.requests(0x2314).first().atMs);
    QTRY_COMPARE_WITH_TIMEOUT(text("m_pLabelSeverRun"), QStringLiteral("伺服停止"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(text("m_pLabelStatusProgramText"), QStringLiteral("停止"), 10000);
    QCOMPARE(boardButton("buttonWidgetForEnable")->text, QStringLiteral("上电"));
    QStringList shown;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            shown.clear();
            for (SnackbarMessage *t : qAsConst(SnackbarMessage::messageList))
                shown << t->text;
            return shown.contains(QStringLiteral("错误： 机器人1急停，伺服已断开"));
        }(),
        10000);
    // The error toast stays until the operator dismisses it.
    for (SnackbarMessage *t : qAsConst(SnackbarMessage::messageList))
        if (t->text.startsWith(QStringLiteral("错误：")))
            QVERIFY(!t->timer);
}

QTEST_MAIN(TestLinkLoss)
#include "tst_linkloss.moc"
