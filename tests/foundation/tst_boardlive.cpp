// On-screen jog keys and control-board buttons through the real robot object
// and link, with the requests recorded by the controller simulator.
#include "app.h"
#include "buttonwidget.h"
#include "controlboard.h"
#include "controllersimulator.h"
#include "currentrobot.h"
#include "maskwidget.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "tcpconnectmodule.h"
#include "teachboxdatabase.h"
#include "teachboxwidgetfoundation.h"
#include "linksettle.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {
using TestSupport::waitUntil;

class MainWindowStub : public QWidget, public TeachBoxWidgetFoundation
{
public:
    MainWindowStub()
        : TeachBoxWidgetFoundation(QStringLiteral("mainWindow"), QPointer<QWidget>(this), 0)
    {
        setFixedSize(1181, 600);
        (new MaskWidget(this))->hide();
        board = new ControlBoard(this);
        board->restoreFullSize();
        board->move(801, 1);
    }
    ControlBoard *board;
};
} // namespace

class TestBoardLive : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete main; }
    void init();

    void jogKeys_data();
    void jogKeys();
    void heldJogRepeatsUntilRelease();
    void emergencyStopAlwaysSent();
    void boardButtonsByMode_data();
    void boardButtonsByMode();
    void enableToggles();
    void speedInRemoteMode();
    void boardRequests_data();
    void boardRequests();

private:
    QStringList payloads(quint16 code)
    {
        QStringList out;
        for (const auto &r : sim->requests(code))
            out << QString::fromUtf8(r.payload).trimmed();
        return out;
    }
    QStringList toasts()
    {
        QStringList out;
        for (const SnackbarMessage *t : qAsConst(SnackbarMessage::messageList))
            out << t->text;
        return out;
    }
    ButtonWidget *boardButton(const QString &name) { return main->board->findChild<ButtonWidget *>(name); }

    ControllerSimulator *sim = nullptr;
    Robot *robot = nullptr;
    MainWindowStub *main = nullptr;
};

void TestBoardLive::initTestCase()
{
    TestSupport::resetScratchRoot();
    TeachboxDatabase::getInstance();
    sim = new ControllerSimulator(this);
    QVERIFY(sim->listen(0, 0));
    qputenv("VELMO_LINK_PORT", QByteArray::number(sim->linkPort()));
    qputenv("VELMO_CONTROLLER_IP", TestSupport::simAddress().toLatin1());
    robot = Robot::getInstance();
    robot->startLink();
    QVERIFY(sim->waitForClient(8000));
    QVERIFY(waitUntil([this] { return robot->link()->isConnected(); }));
    main = new MainWindowStub;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
}

void TestBoardLive::init()
{
    QVERIFY(TestSupport::settle(robot, sim));   // answers of the previous case arrive first
    robot->stopJogTimer();
    robot->connected = true;
    robot->m_operationMode = TEACH_MODE;
    robot->m_servoStatus = 3;
    robot->m_programRunStatus = 0;
    robot->m_externalAxisJog = 0;
    robot->robotType = R_GENERAL_6S;
    robot->m_slaveConfigs.clear();
    robot->lastModeChangeTime = QDateTime();
    setCurrentRobot(0, 1);
    App::Simulation = false;
    App::userLevel = 1;
    App::pendingOperation = 0;
    App::speedKeysReady = true;
    App::ControllerModifyBoot = 2;
    const auto list = SnackbarMessage::messageList;
    for (SnackbarMessage *t : list)
        delete t;
    sim->clearRequests();
}

void TestBoardLive::jogKeys_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("externalAxes"); // -1: the robot's own axes
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::newRow("teach, J1+") << 0 << 1 << -1 << "buttonWidgetForJ1Plus" << "{\"axis\":1,\"direction\":1}" << "{\"axis\":1}";
    QTest::newRow("teach, J4-") << 0 << 6 << -1 << "buttonWidgetForJ4Minus" << "{\"axis\":4,\"direction\":-1}" << "{\"axis\":4}";
    QTest::newRow("run mode starts nothing") << 2 << 1 << -1 << "buttonWidgetForJ2Minus" << "" << "{\"axis\":2}";
    QTest::newRow("remote mode starts nothing") << 1 << 1 << -1 << "buttonWidgetForJ1Plus" << "" << "{\"axis\":1}";
    QTest::newRow("SCARA has no J5") << 0 << 6 << -1 << "buttonWidgetForJ5Plus" << "" << "{\"axis\":5}";
    QTest::newRow("seven-axis J7") << 0 << 17 << -1 << "buttonWidgetForJ7Plus" << "{\"axis\":7,\"direction\":1}" << "{\"axis\":7}";
    QTest::newRow("external J2 of two") << 0 << 1 << 2 << "buttonWidgetForJ2Plus" << "{\"axis\":9,\"direction\":1}" << "{\"axis\":9}";
    QTest::newRow("external J3 of two") << 0 << 1 << 2 << "buttonWidgetForJ3Plus" << "" << "{\"axis\":10}";
    QTest::newRow("external J6 never") << 0 << 1 << 5 << "buttonWidgetForJ6Plus" << "" << "";
}

void TestBoardLive::jogKeys()
{
    QFETCH(int, mode);
    QFETCH(int, type);
    QFETCH(int, externalAxes);
    QFETCH(QString, key);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    robot->m_operationMode = OperationMode(mode);
    robot->robotType = RobotType(type);
    if (externalAxes >= 0) {
        RobotSlaveConfig config;
        config.syncSum = externalAxes;
        robot->m_slaveConfigs = {config};
        robot->m_externalAxisJog = 1;
    }
    ButtonWidget *button = boardButton(key);
    QVERIFY(button);
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(button->pressed); // the pressed look, whatever the mode
    if (!start.isEmpty())
        QVERIFY(waitUntil([&] { return !sim->requests(0x2901).isEmpty(); }));
    QTest::mouseRelease(button, Qt::LeftButton);
    if (!stop.isEmpty())
        QVERIFY(waitUntil([&] { return !sim->requests(0x2902).isEmpty(); }));
    QVERIFY(TestSupport::settle(robot, sim));
    QCOMPARE(payloads(0x2901).mid(0, 1), start.isEmpty() ? QStringList() : QStringList{start});
    QCOMPARE(payloads(0x2902), stop.isEmpty() ? QStringList() : QStringList{stop});
    QVERIFY(!robot->isJogging());
}

void TestBoardLive::heldJogRepeatsUntilRelease()
{
    ButtonWidget *button = boardButton(QStringLiteral("buttonWidgetForJ3Minus"));
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(waitUntil([&] { return sim->requests(0x2901).size() >= 3; }));
    // Sliding off keeps the jog; the release beside the key still stops it.
    QMouseEvent move(QEvent::MouseMove, QPointF(-20, -20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &move);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, -20));
    QVERIFY(waitUntil([&] { return sim->requests(0x2902).size() == 1; }));
    QVERIFY(TestSupport::settle(robot, sim));
    const int sent = sim->requests(0x2901).size();
    QTest::qWait(500);   // proves that the repetition stopped: a bounded wait
    QCOMPARE(sim->requests(0x2901).size(), sent);
    QCOMPARE(payloads(0x2902), QStringList{QStringLiteral("{\"axis\":3}")});
}

void TestBoardLive::emergencyStopAlwaysSent()
{
    App::pendingOperation = 1;
    App::userLevel = 0;
    robot->m_operationMode = REMOTE_MODE;
    QTest::mouseClick(boardButton(QStringLiteral("buttonWidgetForRobotSTOP")), Qt::LeftButton);
    QVERIFY(waitUntil([&] { return !sim->requests(0x2314).isEmpty(); }));
    QCOMPARE(payloads(0x2401), QStringList{QStringLiteral("{\"robot\":1,\"type\":5}")});
    QCOMPARE(payloads(0x2314), QStringList{QStringLiteral("{\"robot\":1}")});
    // The refusal of the other board buttons is the first toast; the
    // simulator answers the stop with the controller's own error message.
    QCOMPARE(toasts().value(0), QStringLiteral("正在进行删除操作，不允许操作！"));
}

void TestBoardLive::boardButtonsByMode_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("signalName");
    QTest::addColumn<int>("emissions");
    QTest::newRow("Step in teach") << "buttonWidgetForStep" << 0 << "robot_key_sig_stepPressed" << 1;
    QTest::newRow("Step in run") << "buttonWidgetForStep" << 2 << "robot_key_sig_stepPressed" << 0;
    QTest::newRow("Jog in teach") << "buttonWidgetForJog" << 0 << "robot_key_sig_jogPressed" << 1;
    QTest::newRow("Jog in remote") << "buttonWidgetForJog" << 1 << "robot_key_sig_jogPressed" << 0;
    QTest::newRow("Start in run") << "buttonWidgetForRobotStart" << 2 << "robot_key_sig_startRequest" << 1;
    QTest::newRow("Start in teach") << "buttonWidgetForRobotStart" << 0 << "robot_key_sig_startRequest" << 0;
    QTest::newRow("Stop in teach") << "buttonWidgetForStop" << 0 << "robot_key_sig_stopRequest" << 1;
    QTest::newRow("Stop in run") << "buttonWidgetForStop" << 2 << "robot_key_sig_stopRequest" << 1;
    QTest::newRow("Stop in remote") << "buttonWidgetForStop" << 1 << "robot_key_sig_stopRequest" << 0;
}

void TestBoardLive::boardButtonsByMode()
{
    QFETCH(QString, button);
    QFETCH(int, mode);
    QFETCH(QString, signalName);
    QFETCH(int, emissions);
    robot->m_operationMode = OperationMode(mode);
    const QByteArray signature = "2" + signalName.toLatin1() + "()";
    QSignalSpy spy(robot, signature.constData());
    QTest::mouseClick(boardButton(button), Qt::LeftButton);
    QCOMPARE(spy.count(), emissions);
    // A button the mode refuses says which mode it needs.
    static const QHash<QString, QString> needs = {
        {QStringLiteral("buttonWidgetForRobotStart"), QStringLiteral("必须切至运行模式才可继续操作！")},
        {QStringLiteral("buttonWidgetForStop"), QStringLiteral("远程模式下请用外部信号停止程序")}};
    if (!emissions)
        QCOMPARE(toasts(), QStringList{needs.value(button, QStringLiteral("必须切至示教模式才可继续操作！"))});
    // A release beside the button starts nothing.
    ButtonWidget *b = boardButton(button);
    QTest::mousePress(b, Qt::LeftButton);
    QMouseEvent move(QEvent::MouseMove, QPointF(b->width() + 20, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &move);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(b->width() + 20, 5));
    QCOMPARE(spy.count(), emissions);
}

void TestBoardLive::enableToggles()
{
    ButtonWidget *enable = boardButton(QStringLiteral("buttonWidgetForEnable"));
    // The controller's servo is ready, so its answers agree with the pendant.
    sim->state().robot(1).servo = 1;
    App::userLevel = 0;
    QTest::mouseClick(enable, Qt::LeftButton);
    QCOMPARE(toasts(), QStringList{QStringLiteral("操作员无权进行上电操作！")});
    QCOMPARE(enable->text, QStringLiteral("上电"));
    App::userLevel = 1;
    App::pendingOperation = 1; // the enabling button skips the pending check
    QTest::mouseClick(enable, Qt::LeftButton);
    QCOMPARE(enable->text, QStringLiteral("下电"));
    QTest::mouseClick(enable, Qt::LeftButton);
    QCOMPARE(enable->text, QStringLiteral("上电"));
    QVERIFY(waitUntil([&] { return sim->requests(0x2301).size() == 2; }));
    QCOMPARE(payloads(0x2301), (QStringList{"{\"deadman\":1}", "{\"deadman\":0}"}));
}

void TestBoardLive::speedInRemoteMode()
{
    robot->m_operationMode = REMOTE_MODE;
    QTest::mouseClick(boardButton(QStringLiteral("buttonWidgetForSpeedMinus")), Qt::LeftButton);
    QTest::mouseClick(boardButton(QStringLiteral("buttonWidgetForSpeedPlus")), Qt::LeftButton);
    // Both refused; the repeated message keeps one toast.
    QCOMPARE(toasts(), (QStringList{"远程模式无法修改速度！"}));
    QVERIFY(TestSupport::settle(robot, sim));
    QVERIFY(sim->requests(0x2601).isEmpty());
}

void TestBoardLive::boardRequests_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("servo");
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("payload"); // a pattern; empty: nothing is sent
    QTest::addColumn<QString>("confirmSignal");
    QTest::newRow("Mot, servo running") << "buttonWidgetForMot" << 0 << 3 << 0 << 0x2001 << "^\\{\"robot\":1,\"status\":0\\}$" << "";
    QTest::newRow("Mot in run mode, servo stopped") << "buttonWidgetForMot" << 2 << 0 << 0 << 0x2001 << "^\\{\"robot\":1,\"status\":1\\}$" << "";
    QTest::newRow("Mot, servo alarm") << "buttonWidgetForMot" << 0 << 2 << 0 << 0x2001 << "" << "";
    QTest::newRow("F/B in teach") << "buttonWidgetForFBMode" << 0 << 3 << 0 << 0x2403 << "^\\{\"switch\":true\\}$" << "";
    QTest::newRow("F/B in run") << "buttonWidgetForFBMode" << 2 << 3 << 0 << 0x2403 << "" << "";
    QTest::newRow("clear errors in teach") << "buttonWidgetForCleanError" << 0 << 2 << 0 << 0x3201 << "^\\{\"robot\":1\\}$" << "";
    QTest::newRow("clear errors in remote") << "buttonWidgetForCleanError" << 1 << 2 << 0 << 0x3201 << "" << "";
    // From index 5 (10 %) the button labelled "speed up" sends 15 %, the
    // one labelled "speed down" 5 %.
    const QString speedUp = QStringLiteral("^\\{\"robot\":1,\"speed\":15\\}$");
    const QString speedDown = QStringLiteral("^\\{\"robot\":1,\"speed\":5\\}$");
    QTest::newRow("speed up in teach") << "buttonWidgetForSpeedMinus" << 0 << 3 << 0 << 0x2601 << speedUp << "";
    QTest::newRow("speed down in teach") << "buttonWidgetForSpeedPlus" << 0 << 3 << 0 << 0x2601 << speedDown << "";
    QTest::newRow("speed up in run, program stopped") << "buttonWidgetForSpeedMinus" << 2 << 3 << 0 << 0x2601 << speedUp << "";
    QTest::newRow("speed down in run, program stopped") << "buttonWidgetForSpeedPlus" << 2 << 3 << 0 << 0x2601 << speedDown << "";
    QTest::newRow("speed up in run, program running") << "buttonWidgetForSpeedMinus" << 2 << 3 << 1 << 0x2601 << "" << "robot_acc_speed";
    QTest::newRow("speed down in run, program paused") << "buttonWidgetForSpeedPlus" << 2 << 3 << 2 << 0x2601 << "" << "robot_dec_speed";
}

void TestBoardLive::boardRequests()
{
    QFETCH(QString, button);
    QFETCH(int, mode);
    QFETCH(int, servo);
    QFETCH(int, program);
    QFETCH(int, code);
    QFETCH(QString, payload);
    QFETCH(QString, confirmSignal);
    robot->m_operationMode = OperationMode(mode);
    robot->m_servoStatus = servo;
    robot->m_programRunStatus = program;
    robot->m_fbState = false;
    robot->recRunModeSpeed = true;
    robot->m_speedIndex = 5;
    const QByteArray signature = "2" + (confirmSignal.isEmpty() ? QByteArray("robot_acc_speed") : confirmSignal.toLatin1()) + "()";
    QSignalSpy confirm(robot, signature.constData());
    QTest::mouseClick(boardButton(button), Qt::LeftButton);
    if (payload.isEmpty()) {
        QVERIFY(TestSupport::settle(robot, sim));
        QCOMPARE(payloads(quint16(code)), QStringList());
    } else {
        QVERIFY(waitUntil([&] { return !sim->requests(quint16(code)).isEmpty(); }));
        const QStringList sent = payloads(quint16(code));
        QCOMPARE(sent.size(), 1);
        QVERIFY2(QRegularExpression(payload).match(sent.first()).hasMatch(), qPrintable(sent.first()));
    }
    QCOMPARE(confirm.count(), confirmSignal.isEmpty() ? 0 : 1);
}

QTEST_MAIN(TestBoardLive)
#include "tst_boardlive.moc"
