// The search-point panel of SEARCH_DYNAMIC against the controller simulator
// over the real link, with the program editor as the sink and a real job:
// a new search point is taught from one fresh reply of the current robot
// (values and frame alike) and named after the highest local point; no
// reply, another robot's reply, a frame that changed after the tick, or a
// reply without seven values leaves no point, and nothing is inserted.
// The panel's named point: the target column, a global point usable only
// once answered, moving to the point (SEARCH_DYNAMIC and LASER_CIRCLE) and
// writing the current position into it, with its refusals.
#include "commandinsert.h"
#include "editorcatalogue.h"
#include "instructioneditor.h"
#include "instructioneditors.h"
#include "jsonpayload.h"
#include "tracking/searchpointpanel.h"

#include "app.h"
#include "command.h"
#include "commands.h"
#include "controllersimulator.h"
#include "currentrobot.h"
#include "helpers.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "linksettle.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "testsupport.h"
#include "livepagebench.h"

#include "promptwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

using TestSupport::waitUntil;

QStringList toastTexts()
{
    QStringList t;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        t << m->text;
    return t;
}

Json::Value position(int robot, int coord, int count, double first)
{
    Json::Value v(Json::objectValue);
    v["robot"] = robot;
    v["coord"] = coord;
    v["configuration"] = 0;
    Json::Value pos(Json::arrayValue);
    for (int i = 0; i < count; ++i)
        pos.append(first + i);
    v["pos"] = pos;
    v["posDeg"] = pos;
    return v;
}


} // namespace

class TestSearchPoint : public QObject, public LivePageBench
{
    Q_OBJECT



    InstructionEditor *openDynamic() { return open(SEARCH_DYNAMIC); }

    void addJobPoint(const char *name)
    {
        auto *p = new JobPosition;
        p->setName(name);
        QVERIFY(doc()->addPosition(name, p));
    }

    // Chooses a point on the page: source index (0 P, 1 GP, 2.. indirect)
    // and, for P and GP, the name.
    static void choosePoint(InstructionEditor *e, int source, const QString &name)
    {
        const EditorSpec::PointNames &n = e->spec().point;
        e->findChild<QComboBox *>(n.source)->setCurrentIndex(source);
        if (source > 1)
            return;
        auto *names = e->findChild<QComboBox *>(source == 0 ? n.local : n.global);
        names->setCurrentIndex(names->findText(name));
    }

    QList<quint16> sentAmong(const QList<quint16> &codes) const
    {
        QList<quint16> out;
        for (const ControllerSimulator::Request &r : sim->requests())
            if (codes.contains(r.command))
                out << r.command;
        return out;
    }

    int dynamicLines() const
    {
        int n = 0;
        for (int i = 0; i < doc()->commandCount(); ++i)
            if (doc()->commandAt(i)->type == SEARCH_DYNAMIC)
                ++n;
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpBench());
    }
    void init()
    {
        TestSupport::resetScratchRoot();
        TestSupport::clearToasts();
        App::ControllerNumber = QStringLiteral("SIM-0001");
        App::backgroundTaskEditing = false;
        App::userLevel = 1;
        App::isDeg = false;
        App::decareMaxVel = 1000;
        App::isResetJob = false;
        App::specialProcess = 0;
        setCurrentRobot(0, 1);
        // Teach mode, servo running, enabling switch held, on both sides.
        Robot::getInstance()->m_operationMode = TEACH_MODE;
        Robot::getInstance()->m_servoStatus = 3;
        Robot::getInstance()->m_deadmanState = 1;
        sim->state().mode = 0;
        sim->state().deadman = 1;
        sim->state().robot(1).servo = 3;
        sim->state().movingTo.clear();
        Robot::getInstance()->robotType = R_GENERAL_6S;
        Robot::getInstance()->m_coordinationMode = 0;
        editor->setModifyState(0);
        installDefaultHandlers(*sim);
        for (int i = 0; i < 7; ++i) {
            sim->state().robot(1).joints[i] = 40 + i;
            sim->state().robot(2).joints[i] = 80 + i;
        }
        editor->openCreatedJob(QStringLiteral("SEARCH1"));
        QVERIFY(sim->waitFor(0x3120, 1, 15000));
        editor->selectProgramLine(0);
        sim->clearRequests();
    }
    void cleanup()
    {
        TeachBoxWidgetFoundation::closeAllMainPages();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void cleanupTestCase() { tearDownBench(); }

    // A good reply of the current robot, multi-robot mode, degrees shown:
    // the new point follows P001/P005 as P006, angles stored in radians.
    void goodReplyTeachesTheNextPoint()
    {
        addJobPoint("P001");
        addJobPoint("P005");
        setCurrentRobot(1, 2); // multi-robot mode, working on robot 2
        App::isDeg = true;
        Robot::getInstance()->m_coordinationMode = 1;
        for (int i = 0; i < 7; ++i)
            sim->state().robot(2).cartesian[i] = 10 * (i + 1);
        InstructionEditor *e = openDynamic();
        QVERIFY(e);
        QVERIFY(waitUntil([&] { return SearchPointPanel::of(e)->hasPosition(); }));
        QCOMPARE(e->findChild<QLabel *>("Dynamic_Curposvalue4")->text(), QStringLiteral("40.00"));
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        JobPosition *p = doc()->findPosition("P006");
        QVERIFY(p);
        QCOMPARE(p->data[0], 1.0);
        QCOMPARE(p->data[7], 10.0);
        QCOMPARE(p->data[9], 30.0);
        QVERIFY(qAbs(p->data[10] - degToRad(40)) < 1e-9);
        QVERIFY(qAbs(p->data[12] - degToRad(60)) < 1e-9);
        QCOMPARE(dynamicLines(), 1);
        QVERIFY(QString::fromStdString(doc()->commandAt(1)->toJobText()).startsWith("SEARCH_DYNAMIC P006 ID = 1"));
    }

    // Replies that must not teach: none, another robot's, a frame other
    // than the one asked at the tick, nine or eleven values.
    void unusableRepliesTeachNothing_data()
    {
        QTest::addColumn<int>("robot");
        QTest::addColumn<int>("coord");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("send");
        QTest::newRow("no reply") << 1 << 0 << 7 << false;
        QTest::newRow("another robot") << 2 << 0 << 7 << true;
        QTest::newRow("frame changed after the tick") << 1 << 2 << 7 << true;
        QTest::newRow("nine values") << 1 << 0 << 9 << true;
        QTest::newRow("six values") << 1 << 0 << 6 << true;
    }
    void unusableRepliesTeachNothing()
    {
        QFETCH(int, robot);
        QFETCH(int, coord);
        QFETCH(int, count);
        QFETCH(bool, send);
        sim->removeHandler(0x2F07);
        InstructionEditor *e = openDynamic();
        QVERIFY(sim->waitFor(0x2F07, 1, 5000));
        if (send)
            sim->send(0x2F08, position(robot, coord, count, 5));
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        QVERIFY(!SearchPointPanel::of(e)->hasPosition());
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().contains(QString::fromUtf8("获取当前位置坐标失败，请重试！")));
        QVERIFY(!doc()->findPosition("P001"));
        QCOMPARE(dynamicLines(), 0);
        QVERIFY(e->isVisible());
    }

    // After P999 there is no new point: OK refuses without inserting.
    void noPointAfterP999()
    {
        addJobPoint("P999");
        InstructionEditor *e = openDynamic();
        QVERIFY(waitUntil([&] { return SearchPointPanel::of(e)->hasPosition(); }));
        QVERIFY(!e->confirm());
        QCOMPARE(dynamicLines(), 0);
        QVERIFY(!doc()->findPosition("P1000"));
    }

    // In simulation a new point is taught without any reply: SEARCH_DYNAMIC
    // takes its fixed point (ten on every axis), LASER_CIRCLE its fixed
    // centre with no seventh axis.
    void simulationTeachesFixedValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<double>>("axes");
        QTest::newRow("SEARCH_DYNAMIC") << int(SEARCH_DYNAMIC) << QVector<double>(7, 10.0);
        QTest::newRow("LASER_CIRCLE") << int(LASER_CIRCLE) << QVector<double>{10, 10, 10, 10, 10, 10, 0};
    }
    void simulationTeachesFixedValues()
    {
        QFETCH(int, type);
        QFETCH(QVector<double>, axes);
        App::Simulation = true;
        InstructionEditor *e = open(type);
        QVERIFY(e);
        const bool ok = e->confirm();
        App::Simulation = false;
        QVERIFY2(ok, qPrintable(toastTexts().join(" | ")));
        JobPosition *p = doc()->findPosition("P001");
        QVERIFY(p);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(p->data[7 + i], axes.at(i));
    }

    // Under another language LASER_CIRCLE still asks for the frame the
    // robot is in (user frame: 3) and teaches its new centre from the answer.
    void laserCircleAsksTheFrameUnderAnyLanguage()
    {
        TestSupport::MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        Robot::getInstance()->m_coordinationMode = 3;
        InstructionEditor *e = open(LASER_CIRCLE);
        QVERIFY(e);
        QVERIFY(sim->waitFor(0x2F07, 1, 5000));
        const Json::Value asked = sim->requests(0x2F07).last().json;
        QCOMPARE(asked["coord"].asInt(), 3);
        QCOMPARE(asked["robot"].asInt(), 1);
        QVERIFY(waitUntil([&] { return SearchPointPanel::of(e)->hasPosition(); }));
        const bool ok = e->confirm();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(ok, qPrintable(toastTexts().join(" | ")));
        JobPosition *p = doc()->findPosition("P001");
        QVERIFY(p);
        QCOMPARE(p->data[0], 3.0);
    }

    // LASER_CIRCLE naming an existing local point binds it as stored: the
    // frames chosen on the page do not rewrite it, nothing is sent for it.
    void laserCircleKeepsAnExistingPointsFrames()
    {
        addJobPoint("P002");
        JobPosition *p = doc()->findPosition("P002");
        p->data[3] = 3;
        p->data[4] = 4;
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        sim->clearRequests();
        auto *e = open(LASER_CIRCLE);
        QVERIFY(e);
        auto *names = e->findChild<QComboBox *>("m_Pname_circle");
        names->setCurrentIndex(names->findText("P002"));
        e->findChild<QComboBox *>("m_toolCoord")->setCurrentIndex(7);
        e->findChild<QComboBox *>("m_userCoord")->setCurrentIndex(8);
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(p->data[3], 3.0);
        QCOMPARE(p->data[4], 4.0);
        QVERIFY(sim->waitFor(0x3120, 1, 5000)); // the job was saved
        QCOMPARE(sim->count(0x3125), 0);
        QVERIFY(QString::fromStdString(doc()->commandAt(1)->toJobText()).startsWith("LASER_CIRCLE P002 R = 10"));
    }

    // The move button sends one 0x3005 per click for the chosen point;
    // a new or indirect point sends nothing.
    void moveRequestNamesThePointAndJob_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("resetJob");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("local point") << int(SEARCH_DYNAMIC) << 0 << "P002" << false << "SEARCH1" << ".JBR";
        QTest::newRow("global point") << int(SEARCH_DYNAMIC) << 1 << "GP004" << false << "SEARCH1" << ".JBR";
        QTest::newRow("reset program") << int(SEARCH_DYNAMIC) << 0 << "P002" << true << "RobotResetProgram"
                                       << ".ResetPro";
        QTest::newRow("global, reset program") << int(SEARCH_DYNAMIC) << 1 << "GP004" << true
                                               << "RobotResetProgram" << ".ResetPro";
        QTest::newRow("new point") << int(SEARCH_DYNAMIC) << 0 << QString::fromUtf8("新建") << false << "" << "";
        QTest::newRow("indirect P$INT") << int(SEARCH_DYNAMIC) << 2 << "" << false << "" << "";
        QTest::newRow("indirect GP$GINT") << int(SEARCH_DYNAMIC) << 5 << "" << false << "" << "";
        QTest::newRow("circle, local point") << int(LASER_CIRCLE) << 0 << "P002" << false << "SEARCH1" << ".JBR";
        QTest::newRow("circle, global point") << int(LASER_CIRCLE) << 1 << "GP004" << false << "SEARCH1" << ".JBR";
        QTest::newRow("circle, reset program") << int(LASER_CIRCLE) << 0 << "P002" << true << "RobotResetProgram"
                                               << ".ResetPro";
        QTest::newRow("circle, indirect") << int(LASER_CIRCLE) << 3 << "" << false << "" << "";
        // Press tending keeps its jobs as ".JBRPHF": the request names that file.
        QTest::newRow("press tending") << int(SEARCH_DYNAMIC) << 0 << "P002" << false << "SEARCH1" << ".JBRPHF";
        QTest::newRow("rectangle, local point") << int(LASER_RECTANGLE) << 0 << "P002" << false << "SEARCH1" << ".JBR";
        QTest::newRow("slot hole, global point") << int(LASER_MIDDLEHOLE) << 1 << "GP004" << false << "SEARCH1"
                                                 << ".JBR";
        QTest::newRow("hexagon, reset program") << int(LASER_HEX) << 1 << "GP012" << true << "RobotResetProgram"
                                                << ".ResetPro";
        QTest::newRow("hexagon, press tending") << int(LASER_HEX) << 0 << "P002" << false << "SEARCH1" << ".JBRPHF";
        QTest::newRow("rectangle, new point") << int(LASER_RECTANGLE) << 0 << QString::fromUtf8("新建") << false << ""
                                              << "";
    }
    void moveRequestNamesThePointAndJob()
    {
        QFETCH(int, type);
        QFETCH(int, source);
        QFETCH(QString, point);
        QFETCH(bool, resetJob);
        QFETCH(QString, job);
        QFETCH(QString, suffix);
        addJobPoint("P002");
        App::isResetJob = resetJob;
        App::specialProcess = suffix == QLatin1String(".JBRPHF") ? 2 : 0;
        InstructionEditor *e = open(type);
        QVERIFY(e);
        choosePoint(e, source, point);
        const QMap<int, QString> buttons{{LASER_CIRCLE, "btnMoveCircleToP"}, {LASER_RECTANGLE, "btnMoveRectToP"},
                                         {LASER_MIDDLEHOLE, "btnMoveMidHoleToP"}, {LASER_HEX, "btnMoveHexToP"}};
        auto *move = e->findChild<QPushButton *>(buttons.value(type, QStringLiteral("btnDynamicMoveCurToP")));
        QVERIFY(move);
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        sim->clearRequests();
        // A click: press and release; the release sends nothing of its own.
        QTest::mouseClick(move, Qt::LeftButton);
        if (SearchPointPanel *panel = SearchPointPanel::of(e)) {
            if (!move->isEnabled())
                panel->moveToPoint(); // called anyway: still nothing
        } else {
            QVERIFY(type >= LASER_RECTANGLE && type <= LASER_HEX);
            if (!move->isEnabled())
                emit move->clicked(); // pressed anyway: still nothing
        }
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        const QList<ControllerSimulator::Request> moves = sim->requests(0x3005);
        if (job.isEmpty()) {
            QCOMPARE(moves.size(), 0);
            return;
        }
        QVERIFY(move->isEnabled());
        QCOMPARE(moves.size(), 1);
        const Json::Value &m = moves.first().json;
        QCOMPARE(m["robot"].asInt(), 1);
        QCOMPARE(QString::fromStdString(m["posName"].asString()), point);
        QCOMPARE(QString::fromStdString(m["jobName"].asString()), job);
        QCOMPARE(QString::fromStdString(m["suffixname"].asString()), suffix);
        // On the wire exactly as the one payload writer puts it.
        QCOMPARE(moves.first().payload,
                 QStringLiteral("{\"jobName\":\"%1\",\"posName\":\"%2\",\"robot\":1,\"suffixname\":\"%3\"}\n")
                     .arg(job, point, suffix)
                     .toUtf8());
        QCOMPARE(sim->state().movingTo, point); // the controller took it
        // A second click is a second request.
        QTest::mouseClick(move, Qt::LeftButton);
        QVERIFY(sim->waitFor(0x3005, 2, 5000));
    }

    // The cached state must be teach mode, servo running and the enabling
    // switch held; otherwise nothing is sent.
    void moveNeedsTheRobotReady()
    {
        addJobPoint("P002");
        InstructionEditor *e = openDynamic();
        choosePoint(e, 0, "P002");
        Robot *robot = Robot::getInstance();
        robot->m_servoStatus = 1;
        QVERIFY(!SearchPointPanel::of(e)->moveToPoint());
        robot->m_servoStatus = 3;
        robot->m_deadmanState = 0;
        QVERIFY(!SearchPointPanel::of(e)->moveToPoint());
        robot->m_deadmanState = 1;
        robot->m_operationMode = REMOTE_MODE;
        QVERIFY(!SearchPointPanel::of(e)->moveToPoint());
        QVERIFY(TestSupport::settle(robot, sim));
        QCOMPARE(sim->count(0x3005), 0);
    }

    // The target column: a local point from the job, a global point only
    // from the controller's answer for that name and robot.
    void targetColumnShowsTheChosenPoint()
    {
        addJobPoint("P003");
        JobPosition *p = doc()->findPosition("P003");
        p->data[0] = 1;
        p->data[3] = 2;
        p->data[4] = 5;
        for (int i = 0; i < 7; ++i)
            p->data[7 + i] = 1.5 + i;
        sim->removeHandler(0x5605);
        InstructionEditor *e = openDynamic();
        auto *title = e->findChild<QLabel *>("DynamicPosname");
        auto *first = e->findChild<QLabel *>("Dynamic_posvalue1");
        auto *coord = e->findChild<QLabel *>("m_pDynamicCoord_2");
        auto *set = e->findChild<QPushButton *>("btnDynamicSetCurToP");
        QVERIFY(!set->isEnabled()); // new point
        choosePoint(e, 0, "P003");
        QCOMPARE(first->text(), QStringLiteral("1.50"));
        QCOMPARE(e->findChild<QLabel *>("Dynamic_posvalue7")->text(), QStringLiteral("7.50"));
        QCOMPARE(coord->text(), QString::fromUtf8("直角"));
        QCOMPARE(e->findChild<QComboBox *>("m_pDynamicToolCoord")->currentIndex(), 2);
        QCOMPARE(e->findChild<QComboBox *>("m_pDynamicUserCoord")->currentIndex(), 5);
        QVERIFY(set->isEnabled());

        choosePoint(e, 1, "GP002");
        QCOMPARE(title->text(), QString::fromUtf8("GP点位置"));
        QCOMPARE(set->text(), QString::fromUtf8("将当前位置设为GP点"));
        QVERIFY(sim->waitFor(0x5605, 1, 5000));
        QCOMPARE(QString::fromStdString(sim->requests(0x5605).last().json["posName"].asString()),
                 QStringLiteral("GP002"));
        Json::Value answer(Json::objectValue);
        answer["posName"] = "GP002";
        Json::Value pos(Json::arrayValue);
        for (int i = 0; i < 14; ++i)
            pos.append(i == 0 ? 0.0 : i >= 7 ? 20.0 + i : 0.0);
        answer["posValue"] = pos;
        answer["posValueDeg"] = pos;
        answer["robot"] = 2; // another robot: ignored
        sim->send(0x5606, answer);
        answer["robot"] = 1;
        answer["posName"] = "GP003"; // another point: ignored
        sim->send(0x5606, answer);
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        QCOMPARE(first->text(), QStringLiteral("1.50"));
        QVERIFY(!SearchPointPanel::of(e)->globalPointKnown("GP002"));
        // OK refuses a global point the controller has not answered for.
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().contains(QString::fromUtf8("GP002未定义！")));
        QCOMPARE(dynamicLines(), 0);
        answer["posName"] = "GP002";
        sim->send(0x5606, answer);
        QVERIFY(waitUntil([&] { return first->text() == QStringLiteral("27.00"); }));
        QCOMPARE(coord->text(), QString::fromUtf8("关节"));
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(dynamicLines(), 1);
        QVERIFY(QString::fromStdString(doc()->commandAt(1)->toJobText()).startsWith("SEARCH_DYNAMIC GP002"));
    }

    // Writing the current position: a local point is stored in the job
    // (0x3125, then the save 0x3120); a global point is written (0x5604)
    // and counts as written only once its re-read (0x5605) shows it.
    void writingTheCurrentPosition_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("dropWrite");
        QTest::addColumn<bool>("degrees");
        QTest::newRow("local point") << 0 << "P003" << false << false;
        QTest::newRow("local point, degrees, Cartesian") << 0 << "P003" << false << true;
        QTest::newRow("global point") << 1 << "GP003" << false << false;
        QTest::newRow("global point, degrees, Cartesian") << 1 << "GP003" << false << true;
        QTest::newRow("global point, write dropped") << 1 << "GP003" << true << false;
    }
    void writingTheCurrentPosition()
    {
        QFETCH(int, source);
        QFETCH(QString, point);
        QFETCH(bool, dropWrite);
        QFETCH(bool, degrees);
        addJobPoint("P003");
        App::isDeg = degrees;
        if (degrees)
            Robot::getInstance()->m_coordinationMode = 1;
        for (int i = 0; i < 7; ++i)
            sim->state().robot(1).cartesian[i] = 10 * (i + 1);
        QVERIFY(Robot::getInstance()->sendCommand(0x5604, "{\"posName\":\"GP003\",\"robot\":1,\"coord\":0,"
                                                          "\"pos\":[0,0,0,0,0,0,0,1,1,1,1,1,1,1]}"));
        InstructionEditor *e = openDynamic();
        choosePoint(e, source, point);
        SearchPointPanel *panel = SearchPointPanel::of(e);
        QVERIFY(waitUntil([&] { return panel->hasPosition(); }));
        if (source == 1)
            QVERIFY(waitUntil([&] { return panel->globalPointKnown(point); }));
        e->findChild<QComboBox *>("m_pDynamicToolCoord")->setCurrentIndex(4);
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        sim->clearRequests();
        if (dropWrite)
            sim->dropNext(0x5604);
        e->findChild<QPushButton *>("btnDynamicSetCurToP")->click();
        QCOMPARE(App::pendingOperation, 29);
        QCOMPARE(sim->count(0x5604) + sim->count(0x3125), 0); // nothing before the confirmation
        emit PromptWidget::getInstance()->sureModifyPos();
        const QString success = point + QString::fromUtf8(" 修改成功!");
        const QString failure = point + QString::fromUtf8(" 修改失败!");
        QVERIFY(waitUntil([&] { return toastTexts().contains(success) || toastTexts().contains(failure); }));
        if (source == 0) {
            QVERIFY(sim->waitFor(0x3120, 1, 5000));
            QCOMPARE(sentAmong({0x3125, 0x3120}), (QList<quint16>{0x3125, 0x3120}));
            QVERIFY(toastTexts().contains(success));
            JobPosition *p = doc()->findPosition("P003");
            QCOMPARE(p->data[0], degrees ? 1.0 : 0.0);
            QCOMPARE(p->data[3], 4.0);
            QCOMPARE(p->data[7], degrees ? 10.0 : 40.0);
            if (degrees)
                QVERIFY(qAbs(p->data[10] - degToRad(40)) < 1e-9);
            else
                QCOMPARE(p->data[10], 43.0);
            return;
        }
        QCOMPARE(sentAmong({0x5604, 0x5605}), (QList<quint16>{0x5604, 0x5605}));
        const Json::Value written = sim->requests(0x5604).first().json;
        // The bytes of the one payload writer (in degrees the angles are
        // radians with many decimals: twelve at most go out).
        QCOMPARE(sim->requests(0x5604).first().payload, JsonPayload::toBytes(written));
        QCOMPARE(QString::fromStdString(written["posName"].asString()), point);
        QCOMPARE(written["robot"].asInt(), 1);
        QCOMPARE(written["coord"].asInt(), degrees ? 1 : 0);
        QCOMPARE(written["pos"].size(), 14u);
        QVERIFY(written["pos"][3].isInt());
        QCOMPARE(written["pos"][3].asInt(), 4);
        QVERIFY(written["pos"][7].isDouble());
        if (dropWrite) {
            QVERIFY(toastTexts().contains(failure));
            QVERIFY(!toastTexts().contains(success));
            return;
        }
        QVERIFY(toastTexts().contains(success));
        QVERIFY(!toastTexts().contains(failure));
        if (degrees) {
            QCOMPARE(written["pos"][7].asDouble(), 10.0);
            QVERIFY(qAbs(written["pos"][10].asDouble() - degToRad(40)) < 1e-9);
        } else {
            QCOMPARE(written["pos"][10].asDouble(), 43.0);
        }
        // The point is known again and OK names it.
        QVERIFY(panel->globalPointKnown(point));
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QVERIFY(QString::fromStdString(doc()->commandAt(1)->toJobText()).startsWith("SEARCH_DYNAMIC " + point));
    }

    // Refused before anything is written: an operator overwriting a global
    // point, or no position reported since the page opened.
    void writeRefusals_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("position");
        QTest::addColumn<QString>("toast");
        const QString noLevel = QString::fromUtf8("操作员无权进行修改全局点操作！");
        const QString noPosition = QString::fromUtf8("获取当前位置坐标失败，请重试！");
        QTest::newRow("global point, operator") << 0 << 1 << "GP003" << true << noLevel;
        QTest::newRow("global point, no position reply") << 1 << 1 << "GP003" << false << noPosition;
        QTest::newRow("local point, no position reply") << 1 << 0 << "P003" << false << noPosition;
    }
    void writeRefusals()
    {
        QFETCH(int, level);
        QFETCH(int, source);
        QFETCH(QString, point);
        QFETCH(bool, position);
        QFETCH(QString, toast);
        addJobPoint("P003");
        if (!position)
            sim->removeHandler(0x2F07);
        App::userLevel = level;
        InstructionEditor *e = openDynamic();
        choosePoint(e, source, point);
        SearchPointPanel *panel = SearchPointPanel::of(e);
        if (position)
            QVERIFY(waitUntil([&] { return panel->hasPosition(); }));
        else
            QVERIFY(sim->waitFor(0x2F07, 1, 5000));
        App::pendingOperation = 0;
        e->findChild<QPushButton *>("btnDynamicSetCurToP")->click();
        QVERIFY2(toastTexts().contains(toast), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(App::pendingOperation, 0); // no confirmation asked
        // A confirmation from elsewhere writes nothing here either, nor
        // does calling the write directly.
        emit PromptWidget::getInstance()->sureModifyPos();
        panel->writeCurrentPosition();
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        QCOMPARE(sim->count(0x3125) + sim->count(0x5604) + sim->count(0x3120), 0);
        App::userLevel = 1;
    }

    // LASER_CIRCLE: a chosen point shows the frames it was stored with,
    // and a global centre point is used only once the controller answered
    // for that very name.
    void laserCircleCentreFramesAndGlobalAnswer()
    {
        addJobPoint("P002");
        JobPosition *p = doc()->findPosition("P002");
        p->data[3] = 3;
        p->data[4] = 4;
        sim->removeHandler(0x5605);
        InstructionEditor *e = open(LASER_CIRCLE);
        auto *tool = e->findChild<QComboBox *>("m_toolCoord");
        auto *user = e->findChild<QComboBox *>("m_userCoord");
        choosePoint(e, 0, "P002");
        QCOMPARE(tool->currentIndex(), 3);
        QCOMPARE(user->currentIndex(), 4);
        choosePoint(e, 1, "GP003");
        QCOMPARE(e->findChild<QPushButton *>("btnMoveCircleToP")->text(), QString::fromUtf8("将机器人移动到G点"));
        QVERIFY(sim->waitFor(0x5605, 1, 5000));
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().contains(QString::fromUtf8("GP003未定义！")));
        Json::Value answer(Json::objectValue);
        answer["robot"] = 1;
        answer["posName"] = "GP003";
        Json::Value pos(Json::arrayValue);
        for (int i = 0; i < 14; ++i)
            pos.append(i == 3 ? 6.0 : i == 4 ? 2.0 : 1.0);
        answer["posValue"] = pos;
        answer["posValueDeg"] = pos;
        sim->send(0x5606, answer);
        QVERIFY(waitUntil([&] { return SearchPointPanel::of(e)->globalPointKnown("GP003"); }));
        QCOMPARE(tool->currentIndex(), 6);
        QCOMPARE(user->currentIndex(), 2);
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QVERIFY(QString::fromStdString(doc()->commandAt(1)->toJobText()).startsWith("LASER_CIRCLE GP003 R = 10"));
    }

    // The poll runs only while the page is shown.
    void pollStopsWhenThePageCloses()
    {
        InstructionEditor *e = openDynamic();
        QVERIFY(sim->waitFor(0x2F07, 2, 5000));
        e->cancel();
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        const int polls = sim->count(0x2F07);
        QTest::qWait(1000); // closed: no tick may go out over a period
        QCOMPARE(sim->count(0x2F07), polls);
    }
};

QTEST_MAIN(TestSearchPoint)
#include "tst_searchpoint.moc"
