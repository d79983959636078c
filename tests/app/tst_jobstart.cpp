// Through the real link against the controller simulator: the start
// dialogue (0x9102, the controller's 0x9103 in each of its forms, 0x2501),
// the answers to the controller's questions (0x2B07) and the cycle count.
#include "app.h"
#include "controllersimulator.h"
#include "currentrobot.h"
#include "messagepopup.h"
#include "openjobregistry.h"
#include "programeditorstub.h"
#include "robotview.h"
#include "setcycleindexdialog.h"
#include "snackbarmessage.h"
#include "teachboxwidgetfoundation.h"
#include "linksettle.h"
#include "testsupport.h"
#include "waitingwnd.h"
#include "windowsmanager.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

using MainWindowStub = TestSupport::StandInMainWindow;

// Stands in for the program editor's part of the dialogue: it answers the
// robot object's run-status report the way an operator would (continue an
// interrupted run, or run from the selected line).
class EditorStub : public QStackedWidget, public TestSupport::ProgramEditorStub
{
    Q_OBJECT
public:
    EditorStub()
    {
        setObjectName(QStringLiteral("editor"));
        addWidget(new QWidget);
        QObject *robot = RobotView::robotObject();
        connect(robot, SIGNAL(signal_robotJobStatus(int,int)), this, SLOT(status(int,int)));
        connect(robot, SIGNAL(robot_job_continueRun()), this, SLOT(continueRun()));
        connect(robot, SIGNAL(signal_curLineRun()), this, SLOT(fromLine()));
    }
    int robot = 0;
    int runStatus = 0;

    int startLine() const override { return 4; }
    void setCurrentIndex(int index) override { QStackedWidget::setCurrentIndex(index); }

public slots:
    void status(int r, int s) { robot = r; runStatus = s; }
    void continueRun() { emit robot_job_status(robot, runStatus, 1); }
    void fromLine() { emit robot_job_status(robot, runStatus, 0); }

signals:
    void robot_job_status(int robot, int runStatus, int continueRun);
};

} // namespace

class TestJobStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::resetScratchRoot();
        QVERIFY(sim.listen(0, 0));
        qputenv("VELMO_CONTROLLER_IP", TestSupport::simAddress().toLatin1());
        qputenv("VELMO_LINK_PORT", QByteArray::number(sim.linkPort()));
        qputenv("VELMO_FILE_PORT", QByteArray::number(sim.filePort()));
        QObject *robot = RobotView::robotObject();
        if (robot->metaObject()->indexOfSignal("robot_job_continueRun()") < 0)
            QSKIP("the robot object does not report the run status yet");
        main = new MainWindowStub;
        main->show();
        editor = new EditorStub;
        WindowsManager::registerScreen(WindowsManager::ProgramEditor, [this] { return static_cast<QObject *>(editor); });
        WindowsManager::getInstance()->attachScreens(main);
        MessagePopup::getInstance()->setParent(main);
        // The start window starts the link 2.2 s after it was created.
        QTRY_VERIFY_WITH_TIMEOUT(WaitingWnd::getInstance()->connected, 15000);
        currentRobot = 1;
        sim.state().robot(1).servo = 1;
        sim.pushServoState(1);
        QTRY_COMPARE_WITH_TIMEOUT(RobotView::servoStatus(), 1, 10000);
        setOpenJob(1, QStringLiteral("WELD1"));
    }
    void cleanupTestCase() { delete main; }

    void startRefusedWhileUserPageExists()
    {
        sim.state().jobContinueRun = 5;   // no run request follows the query
        WindowsManager *wm = WindowsManager::getInstance();
        wm->wm_userWindowProcess();
        QPointer<QWidget> user = TeachBoxWidgetFoundation::findMainPage(QStringLiteral("UserStackedWidget"));
        QVERIFY(user && user->isVisible());
        sim.clearRequests();
        wm->wm_startProcess();
        // Hidden, the page still exists and still blocks a start.
        user->hide();
        wm->wm_startProcess();
        QVERIFY(TestSupport::settle(Robot::getInstance(), &sim));
        QCOMPARE(sim.count(0x9102), 0);
        // Once the page is gone a start goes out.
        delete user.data();
        QVERIFY(!TeachBoxWidgetFoundation::findMainPage(QStringLiteral("UserStackedWidget")));
        wm->wm_startProcess();
        QVERIFY(sim.waitFor(0x9102, 1, 10000));
    }

    void stepNeedsLevelEnablingSwitchAndShownEditor()
    {
        WindowsManager *wm = WindowsManager::getInstance();
        QSignalSpy steps(wm, &WindowsManager::wm_step_sig);
        auto report = [this](int deadman, int servo) {
            Json::Value v(Json::objectValue);
            v["deadman"] = deadman;
            sim.send(0x2303, v);
            sim.state().robot(1).servo = servo;
            sim.pushServoState(1);
            QTRY_COMPARE_WITH_TIMEOUT(RobotView::deadmanState(), deadman, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(RobotView::servoStatus(), servo, 10000);
        };
        report(1, 3);
        editor->show();
        App::userLevel = 0;
        wm->wm_stepProcess();
        QCOMPARE(steps.count(), 0);
        App::userLevel = 1;
        editor->hide();
        wm->wm_stepProcess();
        QCOMPARE(steps.count(), 0);
        editor->show();
        wm->wm_stepProcess();
        QCOMPARE(steps.count(), 1);
        report(0, 1);
        wm->wm_stepProcess();
        QCOMPARE(steps.count(), 1);
        App::userLevel = 0;
    }

    void startWithoutOpenJobIsRefused()
    {
        // No open job: the operator is told and nothing reaches the
        // controller, neither the run-status query nor a start.
        TestSupport::clearToasts();
        setOpenJob(1, QString());
        sim.clearRequests();
        WindowsManager::getInstance()->wm_startProcess();
        QStringList shown;
        for (SnackbarMessage *t : qAsConst(SnackbarMessage::messageList))
            shown << t->text;
        QCOMPARE(shown, QStringList{QStringLiteral("未打开或找到程序，请在工程预览里打开或者新建一个程序")});
        QVERIFY(TestSupport::settle(Robot::getInstance(), &sim));   // a wrongly sent request would be there
        QCOMPARE(sim.count(0x9102), 0);
        QCOMPARE(sim.count(0x2501), 0);
        setOpenJob(1, QStringLiteral("WELD1"));
        TestSupport::clearToasts();
    }

    void startDialogue_data()
    {
        QTest::addColumn<int>("continueRun");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("sends");   // 0x2501 requests expected
        QTest::newRow("from line, stopped") << 0 << 0 << 1;
        QTest::newRow("from line, paused") << 0 << 1 << 1;
        QTest::newRow("continue, paused") << 1 << 1 << 1;
        QTest::newRow("unknown answer") << 5 << 0 << 0;
        // Last: the controller now reports the program running, so the
        // robot object refuses further starts.
        QTest::newRow("running") << 0 << 2 << 0;
    }
    void startDialogue()
    {
        QFETCH(int, continueRun);
        QFETCH(int, status);
        QFETCH(int, sends);
        sim.clearRequests();
        sim.state().jobContinueRun = continueRun;
        sim.state().jobRunStatus = status;
        WindowsManager::getInstance()->wm_startProcess();
        QVERIFY(sim.waitFor(0x9102, 1, 10000));
        const auto query = sim.requests(0x9102).first().json;
        QCOMPARE(query["robot"].asInt(), 1);
        QCOMPARE(query["jobfilename"].asString(), std::string("WELD1"));
        QCOMPARE(query["suffix"].asString(), std::string(".JBR"));
        if (sends) {
            QVERIFY(sim.waitFor(0x2501, 1, 10000));
        } else {
            // The answer to the query is handled; a wrongly sent request
            // would be there.
            QVERIFY(TestSupport::settle(Robot::getInstance(), &sim));
        }
        QCOMPARE(sim.count(0x2501), sends);
        if (sends) {
            const auto run = sim.requests(0x2501).first().json;
            QCOMPARE(run["jobname"].asString(), std::string("WELD1"));
            QCOMPARE(run["robot"].asInt(), 1);
            QCOMPARE(run["line"].asInt(), 4);
            QCOMPARE(run["continueRun"].asInt(), continueRun);
        }
    }

    void stopNamesTheRobotItStops()
    {
        // The last start left the controller reporting a running program.
        QCOMPARE(RobotView::programRunStatus(), 2);
        sim.clearRequests();
        currentRobot = 2;
        WindowsManager::getInstance()->wm_stopProcess();
        currentRobot = 1;
        QVERIFY(sim.waitFor(0x2401, 1, 10000));
        const auto stop = sim.requests(0x2401).first().json;
        QCOMPARE(stop["robot"].asInt(), 2);
        QCOMPARE(stop["type"].asInt(), 1);
        QVERIFY(TestSupport::logRows().contains(QStringLiteral("1 发送设置程序执行模式robot=2 type=1 ")));
    }

    void controllerQuestionIsAnswered()
    {
        sim.clearRequests();
        sim.pushPopup(QStringLiteral("工件已到位？"), {QStringLiteral("是"), QStringLiteral("否")}, 1,
                      QStringLiteral("node-7"));
        MessagePopup *popup = MessagePopup::getInstance();
        QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 10000);
        QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("pushButton2")), Qt::LeftButton);
        QVERIFY(sim.waitFor(0x2B07, 1, 10000));
        const auto answer = sim.requests(0x2B07).first().json;
        QCOMPARE(answer["node"].asString(), std::string("node-7"));
        QCOMPARE(answer["option"].asInt(), 2);
        QVERIFY(!popup->isVisible());
    }

    void cycleCountIsSent()
    {
        sim.clearRequests();
        SetCycleIndexDialog dialog(main);
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("25"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonSure")), Qt::LeftButton);
        QVERIFY(sim.waitFor(0x5011, 1, 10000));
        const auto request = sim.requests(0x5011).first().json;
        QCOMPARE(request["robot"].asInt(), 1);
        QCOMPARE(request["index"].asInt(), 25);
    }

private:
    ControllerSimulator sim;
    MainWindowStub *main = nullptr;
    EditorStub *editor = nullptr;
};

QTEST_MAIN(TestJobStart)
#include "tst_jobstart.moc"
