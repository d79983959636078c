// Bus slaves, slave-robot configuration, fictitious axes, tool-frame and
// user-frame data, IO port names, menu images and the wiring of the robot
// object, through the real reply dispatch.
#include "robotfixture.h"

#include "devicepaths.h"

#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

using namespace RobotFixture;

namespace {
// Gives the test the number of receivers of a link signal.
// QObject::receivers is protected: name it through a subclass, call it on
// the link itself (no cast of the link to a type it is not).
struct ReceiversPeek : QObject
{
    static int count(const QObject *object, const char *signal)
    {
        return (object->*(&ReceiversPeek::receivers))(signal);
    }
};
} // namespace

class TestRobotConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void servoList_data();
    void servoList();
    void slaveRobotTypes_data();
    void slaveRobotTypes();
    void currentRobotServoChecks();
    void toolAndUserFrames_data();
    void toolAndUserFrames();
    void portNames_data();
    void portNames();
    void menuImages();
    void wiringReachesOneTargetEach();

private:
    void feed(quint16 code, const QByteArray &payload) { robot->link()->onReceivedData(code, payload); }

    ControllerSimulator *sim = nullptr;
    Robot *robot = nullptr;
};

void TestRobotConfig::initTestCase()
{
    sim = new ControllerSimulator(this);
    robot = startRobot(sim);
    QVERIFY(robot);
}

void TestRobotConfig::init()
{
    resetState(robot, sim);
    App::isDeg = false;
}

void TestRobotConfig::servoList_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("servoNames");
    QTest::newRow("servos and an IO module")
        << json("{\"IONum\":[0,1,0],\"servoNum\":[1,0,2],\"slaveType\":[\"A\",\"IO\",\"B\"],"
                "\"slaveTypeEnglish\":[\"a\",\"io\",\"b\"]}")
        << "1,1,2" << "伺服-1,IO-1,伺服-2" << "A,B";
    QTest::newRow("mismatched counts") << json("{\"IONum\":[0],\"servoNum\":[1,0,2],\"slaveType\":[\"A\",\"I\",\"B\"]}")
                                       << "" << "" << "";
    QTest::newRow("type names shorter than the numbers")
        << json("{\"IONum\":[0,0],\"servoNum\":[1,2],\"slaveType\":[\"A\"]}") << "1,2" << "伺服-1,伺服-2" << "A,";
    QTest::newRow("not JSON") << QByteArray("x") << "" << "" << "";
}

void TestRobotConfig::servoList()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, numbers);
    QFETCH(QString, labels);
    QFETCH(QString, servoNames);
    QSignalSpy updated(robot, &Robot::signal_updateRobotServoList);
    feed(0x2E0F, json("{\"IONum\":[0],\"servoNum\":[9],\"slaveType\":[\"old\"]}"));
    feed(0x2E0F, payload);
    QCOMPARE(updated.count(), 2);
    QStringList n;
    for (int x : robot->slaveNumbers)
        n << QString::number(x);
    QCOMPARE(n.join(','), numbers);
    QCOMPARE(robot->slaveLabels.join(','), labels);
    QCOMPARE(robot->m_servoNames.join(','), servoNames);
}

void TestRobotConfig::slaveRobotTypes_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("configs");
    QTest::addColumn<QString>("axes");      // fictitious-axis servos of robot 1
    QTest::addColumn<QString>("english");   // English servo names of robot 1
    const QByteArray servos = json("{\"IONum\":[0,0,0,0,0,0,0,0],\"servoNum\":[1,2,3,4,5,6,7,8],"
                                   "\"slaveType\":[\"s1\",\"s2\",\"s3\",\"s4\",\"s5\",\"s6\",\"s7\",\"s8\"],"
                                   "\"slaveTypeEnglish\":[\"e1\",\"e2\",\"e3\",\"e4\",\"e5\",\"e6\",\"e7\",\"e8\"]}");
    Q_UNUSED(servos);
    QTest::newRow("six axes, no external axes")
        << json("{\"robot\":[{\"robotType\":\"R_GENERAL_6S\",\"servoMap\":[1,2,3,4,5,6],\"syncGroupSum\":0,"
                "\"syncSum\":0}],\"servoSum\":6,\"sum\":1}")
        << 1 << "1,2,3,4,5,6,0,0,0,0,0,0" << "e1,e2,e3,e4,e5,e6";
    QTest::newRow("one external group")
        << json("{\"robot\":[{\"robotType\":\"R_GENERAL_6S\",\"servoMap\":[1,2,3,4,5,6],\"syncGroupSum\":1,"
                "\"syncMap\":[[7,8]],\"syncSum\":2,\"syncType\":[1]}],\"servoSum\":8,\"sum\":1}")
        << 1 << "1,2,3,4,5,6,0,7,8,0,0,0" << "e1,e2,e3,e4,e5,e6";
    QTest::newRow("virtual axis and an invalid servo keep their places")
        << json("{\"robot\":[{\"robotType\":\"R_GENERAL_6S\",\"servoMap\":[1,2,0,99,5,6],\"syncSum\":0}],"
                "\"servoSum\":6,\"sum\":1}")
        << 1 << "1,2,0,99,5,6,0,0,0,0,0,0" << "e1,e2,virtualServoEnglishName,,e5,e6";
    QTest::newRow("count differs from the list")
        << json("{\"robot\":[{\"robotType\":\"R_GENERAL_6S\",\"servoMap\":[1]}],\"servoSum\":3,\"sum\":2}") << 0
        << "" << "";
    QTest::newRow("oversized group count and arrays")
        << json("{\"robot\":[{\"servoMap\":[1,2,3,4,5,6,7,8,9],\"syncGroupSum\":9,\"syncMap\":[[1],[2],[3],[4]],"
                "\"syncSum\":4,\"syncType\":[1,2,3,1]}],\"sum\":1}")
        << 1 << "1,2,3,4,5,6,7,1,2,3,0,0" << "e1,e2,e3,e4,e5,e6,e7,e8,";
    QTest::newRow("not JSON") << QByteArray("[") << 0 << "" << "";
}

void TestRobotConfig::slaveRobotTypes()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, configs);
    QFETCH(QString, axes);
    QFETCH(QString, english);
    feed(0x2E0F, json("{\"IONum\":[0,0,0,0,0,0,0,0],\"servoNum\":[1,2,3,4,5,6,7,8],"
                      "\"slaveType\":[\"s1\",\"s2\",\"s3\",\"s4\",\"s5\",\"s6\",\"s7\",\"s8\"],"
                      "\"slaveTypeEnglish\":[\"e1\",\"e2\",\"e3\",\"e4\",\"e5\",\"e6\",\"e7\",\"e8\"]}"));
    App::servoNameLists[0] = QStringList{"before"};
    robot->m_fictitiousAxes = {9, 9, 9, 9, 9, 9, 9};
    QSignalSpy updated(robot, &Robot::signal_updateRobotTypeSlave);
    feed(0x2E16, payload);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(robot->m_slaveConfigs.size(), configs);
    QStringList a;
    for (int x : robot->fictitiousAxisServos[0])
        a << QString::number(x);
    QCOMPARE(a.join(','), axes);
    if (configs) {
        QCOMPARE(App::servoNameLists[0].join(','), english);
        QCOMPARE(robot->fictitiousAxes().size(), 7);
        QCOMPARE(robot->fictitiousAxes().first(), 1);
    } else {
        // Nothing listed: the previous names and shown axes stay.
        if (payload.startsWith('{'))
            QCOMPARE(App::servoNameLists[0], QStringList{"before"});
        QCOMPARE(robot->fictitiousAxes(), (QList<int>{9, 9, 9, 9, 9, 9, 9}));
    }
}

void TestRobotConfig::currentRobotServoChecks()
{
    feed(0x2E0F, json("{\"IONum\":[0,0,0,0],\"servoNum\":[1,2,3,4],"
                      "\"slaveType\":[\"x\",\"清能德创RA\",\"y\",\"z\"]}"));
    feed(0x2E16, json("{\"robot\":[{\"servoMap\":[2,9],\"syncGroupSum\":1,\"syncMap\":[[3]],\"syncSum\":1,"
                      "\"syncType\":[1]},{\"servoMap\":[1],\"syncGroupSum\":1,\"syncMap\":[[2]],\"syncSum\":1,"
                      "\"syncType\":[0]}],\"sum\":2}"));
    QVERIFY(robot->currentRobotHasQingnengServo());
    QVERIFY(!robot->currentSyncGroupsHaveQingnengServo());
    QCOMPARE(robot->syncAxisCount(), 1);
    setCurrentRobot(0, 2);
    QVERIFY(!robot->currentRobotHasQingnengServo());
    QVERIFY(!robot->currentSyncGroupsHaveQingnengServo());   // its group type is 0
    setCurrentRobot(0, 3);
    QCOMPARE(robot->currentSlaveConfig().robotType, QStringLiteral("R_NULL"));
    QCOMPARE(robot->syncGroupCount(), 0);
    setCurrentRobot(1, 0);
    QCOMPARE(robot->syncAxisCount(), 0);
}

void TestRobotConfig::toolAndUserFrames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("deg");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("emitted");   // empty: nothing
    QTest::addColumn<QString>("logLine");

    QTest::newRow("tool in degrees")
        << 1 << true << 0x3807
        << json("{\"toolDeg\":{\"A\":0,\"B\":0,\"C\":90,\"note\":\"\",\"x\":1,\"y\":2,\"z\":3},\"toolNum\":2}")
        << "2|1,2,3,0,0,90|" << "接收工具手参数 toolNum=2 x=1 y=2 z=3 A=0 B=0 C=90 note=";
    QTest::newRow("tool: degrees wanted, radians sent") << 1 << true << 0x3807
                                                        << json("{\"tool\":{\"x\":1},\"toolNum\":2}") << QString()
                                                        << QString();
    QTest::newRow("tool without number") << 1 << false << 0x3807 << json("{\"tool\":{\"x\":1}}") << QString()
                                         << QString();
    QTest::newRow("user frame calibration on SCARA: six values")
        << int(R_SCARA) << false << 0x3C09 << json("{\"inquire\":\"Calibration\",\"pos\":[1,2,3,4,5,6],\"userNum\":1}")
        << "1|Calibration|1,2,3,4,5,6|false" << QString();
    QTest::newRow("user frame on SCARA: four values")
        << int(R_SCARA) << false << 0x3C09 << json("{\"inquire\":\"%3\",\"pos\":[1,2,3,4,5,6],\"status\":true,\"userNum\":1}")
        << "1|%3|1,2,3,6|true" << "接收用户坐标数据 userNum=1 inquire=%3 pos1=1 pos2=2 pos3=3 pos4=6";
    QTest::newRow("user check on pallet robot: four values")
        << int(R_FOURAXIS_PALLET_1) << false << 0x3C04 << json("{\"inquire\":\"Calibration\",\"pos\":[1,2,3,4,5,6],\"userNum\":2}")
        << "2|Calibration|1,2,3,6|false" << QString();
    QTest::newRow("user check logs radians") << 1 << true << 0x3C04
                                             << json("{\"pos\":[1,1,1,1,1,1],\"posDeg\":[2,2,2,2,2,2],\"userNum\":3}")
                                             << "3||2,2,2,2,2,2|false"
                                             << "接收用户坐标标定信息 userNum=3 inquire= pos1=1 pos2=1 pos3=1 pos4=1 pos5=1 pos6=1";
    QTest::newRow("user frame not JSON") << 1 << false << 0x3C09 << QByteArray("]") << QString() << QString();
}

void TestRobotConfig::toolAndUserFrames()
{
    QFETCH(int, type);
    QFETCH(bool, deg);
    QFETCH(int, code);
    QFETCH(QByteArray, payload);
    QFETCH(QString, emitted);
    QFETCH(QString, logLine);
    robot->robotType = RobotType(type);
    App::isDeg = deg;
    QStringList seen;
    auto join = [](const QVector<double> &v) {
        QStringList s;
        for (double d : v)
            s << QString::number(d);
        return s.join(',');
    };
    QList<QMetaObject::Connection> c;
    c << connect(robot, &Robot::robot_tool_count_check, this, [&](int n, QVector<double> v, QByteArray note) {
        seen << QStringLiteral("%1|%2|%3").arg(n).arg(join(v), QString::fromUtf8(note));
    });
    auto user = [&](int n, QString inquire, QVector<double> v, bool status) {
        seen << QStringLiteral("%1|%2|%3|%4").arg(QString::number(n), inquire, join(v), status ? "true" : "false");
    };
    c << connect(robot, &Robot::robot_usercoords_reply, this, user);
    c << connect(robot, &Robot::robot_usercoords_check, this, user);
    const int before = TestSupport::logRows(1).size();
    feed(quint16(code), payload);
    for (const auto &x : c)
        disconnect(x);
    QCOMPARE(seen, emitted.isEmpty() ? QStringList() : QStringList{emitted});
    const QStringList logs = TestSupport::logRows(1).mid(before);
    if (!logLine.isEmpty())
        QVERIFY2(logs.contains(logLine), qPrintable(logs.join('|')));
    if (emitted.isEmpty())
        QVERIFY(logs.isEmpty());
}

void TestRobotConfig::portNames_data()
{
    QTest::addColumn<int>("boardCount");
    QTest::addColumn<int>("boardKind");
    QTest::addColumn<int>("listedBoards");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("board1");
    QTest::addColumn<QString>("board2");

    QByteArray names = "{\"name\":[";
    for (int i = 0; i < 25; ++i)
        names += (i ? "," : "") + QByteArray("\"n") + QByteArray::number(i) + "\"";
    names += "]}\n";
    QTest::newRow("before the IO configuration") << 0 << 1 << 2 << names << "" << "";
    QTest::newRow("two boards 16 and 8") << 2 << 1 << 2 << names << "1-1 n0|1-16 n15" << "2-1 n16|2-8 n23";
    QTest::newRow("no board kind: empty labels") << 2 << 0 << 2 << names << "" << "";
    QTest::newRow("empty and blank names") << 1 << 1 << 1 << json("{\"name\":[\"\",\" \"]}") << "1-1|1-16" << "";
    QTest::newRow("more boards announced than listed") << 4 << 1 << 2 << names << "1-1 n0|1-16 n15"
                                                       << "2-1 n16|2-8 n23";
    QTest::newRow("not JSON keeps names") << 2 << 1 << 2 << QByteArray("x") << "1-1|1-16" << "2-1|2-8";
}

void TestRobotConfig::portNames()
{
    QFETCH(int, boardCount);
    QFETCH(int, boardKind);
    QFETCH(int, listedBoards);
    QFETCH(QByteArray, payload);
    QFETCH(QString, board1);
    QFETCH(QString, board2);
    robot->ioBoards.clear();
    for (int b = 0; b < listedBoards; ++b) {
        IoBoardConfig board;
        board.digitalPortCounts = {b == 0 ? 16 : 8, 8};
        board.analogPortCounts = {2, 2};
        robot->ioBoards << board;
    }
    App::ioBoardCount = boardCount;
    App::ioBoardKind = boardKind;
    feed(0x2F49, payload);
    auto ends = [](const QStringList &l) { return l.isEmpty() ? QString() : l.first() + '|' + l.last(); };
    QCOMPARE(ends(robot->ioBoards[0].dinLabels), board1);
    if (listedBoards > 1)
        QCOMPARE(ends(robot->ioBoards[1].dinLabels), board2);
    if (payload == QByteArray(json("{\"name\":[\"\",\" \"]}")))
        QCOMPARE(robot->ioBoards[0].dinLabels.at(1), QStringLiteral("1-2  "));
    // The analog labels carry their prefix.
    robot->rebuildAinPortLabels();
    if (boardKind && boardCount)
        QCOMPARE(robot->ioBoards[0].ainLabels.first(), QStringLiteral("AIN1-1"));
    App::ioBoardCount = 0;
    App::ioBoardKind = 0;
}

void TestRobotConfig::menuImages()
{
    QCOMPARE(Robot::menuIconPath(QStringLiteral("StatePageIcon.png")),
             QStringLiteral(":/MenuBarImages/Resources/btnMenu/StatePageIcon.png"));
    QCOMPARE(Robot::menuButtonStyleSheet(QStringLiteral("ProgramPageIconOn")),
             QStringLiteral("border-image: url(:/MenuBarImages/Resources/btnMenu/ProgramPageIconOn.png);"
                            "color:rgb(255,255,255);"));
    const QString folder = DevicePaths::appPath(QStringLiteral("change/img"));
    QVERIFY(QDir().mkpath(folder));
    QFile f(folder + QStringLiteral("/StatePageIcon.png"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(Robot::menuIconPath(QStringLiteral("StatePageIcon.png")), f.fileName());
    QCOMPARE(Robot::menuButtonStyleSheet(QStringLiteral("StatePageIcon")),
             QStringLiteral("border-image: url(") + f.fileName() + QStringLiteral(");color:rgb(255,255,255);"));
}

void TestRobotConfig::wiringReachesOneTargetEach()
{
    QCOMPARE(robot->wiringFailures(), 0);
    const QObject *link = robot->link();
    const QMetaObject *mo = robot->link()->metaObject();
    int signalCount = 0;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Signal)
            continue;
        // The generic reply signal is passed on by the robot object alone.
        if (m.name() == "replyReceived") {
            QCOMPARE(ReceiversPeek::count(link, SIGNAL(replyReceived(ControllerReply))), 1);
            continue;
        }
        ++signalCount;
        const QByteArray sig = QByteArray("2") + m.methodSignature();
        const int expected = (m.name() == "receivedTestMode" || m.name() == "receiveRobotCycleTimes") ? 0 : 1;
        QVERIFY2(ReceiversPeek::count(link, sig.constData()) == expected, m.methodSignature().constData());
    }
    QCOMPARE(signalCount, 283);
    // The robot object's own follow-up slot runs before any screen's.
    robot->ioBoards.clear();
    IoBoardConfig board;
    board.digitalPortCounts = {2, 2};
    robot->ioBoards << board;
    App::ioBoardCount = 1;
    App::ioBoardKind = 1;
    QString seenByScreen;
    auto c = connect(robot, &Robot::robot_receivedIODinPortName, this,
                     [&](QByteArray) { seenByScreen = robot->ioBoards[0].dinLabels.join('|'); });
    feed(0x2F49, json("{\"name\":[\"a\",\"b\"]}"));
    disconnect(c);
    QCOMPARE(seenByScreen, QStringLiteral("1-1 a|1-2 b"));
    App::ioBoardCount = 0;
    App::ioBoardKind = 0;
}

QTEST_MAIN(TestRobotConfig)
#include "tst_robot_config.moc"
