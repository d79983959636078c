// The value tables of READPOS and POSADD and the current-value column of the
// whole-point arithmetic page, against the controller simulator over the
// real link with the program editor's job as the sink: the coordinate and
// axis lists per robot type, the current position and its row order per
// robot type, local points shown or converted, global point reads, and
// replies for another robot, another point or an earlier frame dropped.
// Also the whole-point page's external-axis page and its pending frame.
#include "commandinsert.h"
#include "editorcatalogue.h"
#include "instructioneditor.h"
#include "instructioneditors.h"
#include "jsonpayload.h"
#include "positions/positionvaluepanel.h"
#include "positions/wholepointvalues.h"

#include "app.h"
#include "command.h"
#include "commands.h"
#include "controllersimulator.h"
#include "currentrobot.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "linksettle.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "testsupport.h"
#include "livepagebench.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

using TestSupport::waitUntil;

QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; box && i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

Json::Value array(std::initializer_list<double> values)
{
    Json::Value a(Json::arrayValue);
    for (double v : values)
        a.append(v);
    return a;
}

// Values 1 to `count` of a point: its frame, six zeros, then first, first+1...
Json::Value pointValues(int frame, double first, int count)
{
    Json::Value a(Json::arrayValue);
    a.append(frame);
    for (int i = 1; i < 7; ++i)
        a.append(0);
    for (int i = 7; i < count; ++i)
        a.append(first + i - 7);
    return a;
}

QStringList toasts()
{
    QStringList t;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        t << m->text;
    return t;
}

} // namespace

class TestPositionPanels : public QObject, public LivePageBench
{
    Q_OBJECT



    template <class T> T *w(InstructionEditor *e, const QString &name)
    {
        T *x = e->findChild<T *>(name);
        if (!x)
            qWarning() << "no widget" << name;
        return x;
    }
    void select(InstructionEditor *e, const QString &box, const QString &text)
    {
        auto *c = w<QComboBox>(e, box);
        QVERIFY(c);
        const int i = c->findText(text);
        QVERIFY2(i >= 0, qPrintable(box + " " + text));
        c->setCurrentIndex(i);
    }
    void setRobot(RobotType type, int externalAxes)
    {
        Robot *robot = Robot::getInstance();
        robot->robotType = type;
        robot->m_slaveConfigs.clear();
        RobotSlaveConfig config;
        config.syncSum = externalAxes;
        robot->m_slaveConfigs << config;
    }
    void addJobPoint(const char *name, int frame, double first)
    {
        auto *p = new JobPosition;
        p->setName(name);
        p->data[0] = frame;
        p->data[1] = frame == 0 ? 0 : 1;
        for (int i = 7; i < 21; ++i)
            p->data[i] = first + i - 7;
        QVERIFY(doc()->addPosition(name, p));
    }
    bool settle() { return TestSupport::settle(Robot::getInstance(), sim); }
    void closePages()
    {
        TeachBoxWidgetFoundation::closeAllMainPages();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::unique_ptr<Command> instruction(int type, const std::function<void(Json::Value &)> &fill)
    {
        Json::Value j = std::unique_ptr<Command>(createCommandOfType(type))->toJson();
        fill(j);
        return std::unique_ptr<Command>(createCommandFromJson(j, doc()->program()));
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
        setCurrentRobot(0, 1);
        setRobot(R_GENERAL_6S, 2);
        editor->setModifyState(0);
        installDefaultHandlers(*sim);
        editor->openCreatedJob(QStringLiteral("POSPANEL"));
        QVERIFY(sim->waitFor(0x3120, 1, 15000));
        editor->selectProgramLine(0);
        addJobPoint("P003", 0, 1);  // joint
        addJobPoint("P005", 1, 11); // Cartesian
        addJobPoint("E002", 0, 21);
        sim->clearRequests();
    }
    void cleanup() { closePages(); }
    void cleanupTestCase() { tearDownBench(); }

    // ------------------------------------------------------------------
    // Coordinate systems and axes offered per robot type.
    void listsPerRobotType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("coords");
        QTest::addColumn<QStringList>("readposAxes"); // source "当前位置", two external axes
        QTest::addColumn<int>("posaddAxes");          // a P kind
        QTest::addColumn<int>("frameTableWidth");
        const QStringList ext{"O1", "O2"};
        QTest::newRow("unknown") << int(R_NULL) << 0 << ext << 0 << 600;
        QTest::newRow("six axes") << int(R_GENERAL_6S) << 4
                                  << (QStringList{"1轴", "2轴", "3轴", "4轴", "5轴", "6轴"} + ext) << 6 << 600;
        QTest::newRow("five axes") << int(R_GENERAL_5S) << 4 << (QStringList{"1轴", "2轴", "3轴", "4轴", "5轴"} + ext)
                                   << 5 << 600;
        QTest::newRow("SCARA") << int(R_SCARA) << 4 << (QStringList{"1轴", "2轴", "3轴", "4轴"} + ext) << 4 << 600;
        QTest::newRow("three-axis SCARA") << int(R_SCARA_THREEAXIS) << 4 << (QStringList{"1轴", "2轴", "3轴"} + ext)
                                          << 3 << 600;
        QTest::newRow("two-axis SCARA") << int(R_SCARA_TWOAXIS) << 1 << (QStringList{"1轴", "2轴"} + ext) << 2 << 150;
        QTest::newRow("seven axes") << int(R_GENERAL_7S) << 4
                                    << (QStringList{"1轴", "2轴", "3轴", "4轴", "5轴", "6轴", "7轴"} + ext) << 7 << 600;
        QTest::newRow("single axis") << int(R_GENERAL_1S) << 1 << (QStringList{"1轴"} + ext) << 1 << 150;
    }
    void listsPerRobotType()
    {
        QFETCH(int, type);
        QFETCH(int, coords);
        QFETCH(QStringList, readposAxes);
        QFETCH(int, posaddAxes);
        QFETCH(int, frameTableWidth);
        setRobot(RobotType(type), 2);
        const QStringList all{"关节坐标", "直角坐标", "工具坐标", "用户坐标"};

        InstructionEditor *e = open(READPOS);
        QCOMPARE(items(w<QComboBox>(e, "m_ReadPosCoordType")), all.mid(0, coords));
        QCOMPARE(items(w<QComboBox>(e, "m_ReadPosPosAxis")), readposAxes);
        select(e, "m_PosVariantType", "全局P点");
        QCOMPARE(items(w<QComboBox>(e, "m_ReadPosPosAxis")), readposAxes.mid(0, readposAxes.size() - 2));
        // Without a coordinate system (or an axis) the instruction keeps the
        // joint system and the first axis.
        QVERIFY2(e->confirm(), qPrintable(toasts().join(" | ")));
        Command *built = doc()->commandAt(1);
        QVERIFY(built);
        QCOMPARE(built->toJson()["coord"].asString(), std::string("RF"));
        QCOMPARE(built->toJson()["axis"].asInt(), 1);
        closePages();

        e = open(POSCAL, nullptr, 1);
        QCOMPARE(items(w<QComboBox>(e, "m_PosCalCoordType")), all.mid(0, coords));
        QCOMPARE(w<QComboBox>(e, "m_PosCalPosAxis")->count(), posaddAxes);
        select(e, "m_PosCalPosVariantType", "全局E点");
        QCOMPARE(items(w<QComboBox>(e, "m_PosCalPosAxis")),
                 (QStringList{"1轴", "2轴", "3轴", "4轴", "5轴", "6轴", "7轴", "O1", "O2", "O3", "O4", "O5"}));
        closePages();

        e = open(POSCALALL);
        QCOMPARE(w<QTableWidget>(e, "m_PosCalAllCoordType")->width(), frameTableWidth);
    }

    // READPOS: the current position in the chosen system, with its
    // external axes; SCARA and four-axis types show X, Y, Z and C off the
    // joint system. Replies of another robot or system are dropped.
    void readposCurrentPosition_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("rows"); // column 1, robot rows then O1, O2
        QTest::newRow("six axes") << int(R_GENERAL_6S)
                                  << QStringList{"10.000", "11.000", "12.000", "13.000", "14.000", "15.000", "70.000",
                                                 "71.000"};
        QTest::newRow("SCARA") << int(R_SCARA)
                               << QStringList{"10.000", "11.000", "12.000", "15.000", "70.000", "71.000"};
        // The three-axis SCARA keeps the plain order for the current position.
        QTest::newRow("three-axis SCARA") << int(R_SCARA_THREEAXIS)
                                          << QStringList{"10.000", "11.000", "12.000", "70.000", "71.000"};
    }
    void readposCurrentPosition()
    {
        QFETCH(int, type);
        QFETCH(QStringList, rows);
        setRobot(RobotType(type), 2);
        sim->removeHandler(0x7012);
        InstructionEditor *e = open(READPOS);
        PositionValuePanel *panel = PositionValuePanel::of(e);
        QVERIFY(panel);
        QCOMPARE(panel->panelMode(), 3);
        QCOMPARE(panel->rowCount(), rows.size());
        QCOMPARE(panel->cell(rows.size() - 1, 0), QStringLiteral("O2"));
        select(e, "m_ReadPosCoordType", "直角坐标");
        QCOMPARE(w<QLabel>(e, "m_labelReadPosCoordComment")->text(), QStringLiteral("直角"));
        sim->clearRequests();
        QVERIFY(sim->waitFor(0x7012, 1, 5000));
        const Json::Value asked = sim->requests(0x7012).value(0).json;
        QCOMPARE(asked["robot"].asInt(), 1);
        QCOMPARE(asked["coord"].asInt(), 1);

        const auto reply = [](int robot, int coord, double first) {
            Json::Value v(Json::objectValue);
            v["robot"] = robot;
            v["coord"] = coord;
            v["pos"] = array({first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6});
            v["posDeg"] = v["pos"];
            v["posSync"] = array({first + 60, first + 61});
            return v;
        };
        sim->send(0x7013, reply(2, 1, 90)); // another robot
        sim->send(0x7013, reply(1, 0, 80)); // another system
        QVERIFY(settle());
        QCOMPARE(panel->cell(0, 1), QString());
        sim->send(0x7013, reply(1, 1, 10));
        QVERIFY(waitUntil([&] { return panel->cell(0, 1) == rows.at(0); }));
        for (int r = 0; r < rows.size(); ++r)
            QCOMPARE(panel->cell(r, 1), rows.at(r));
    }

    // READPOS on a local point: a point in the shown system is shown at
    // once; another system is asked of the controller once, and only the
    // answer for the point shown, in the system shown, fills the column.
    void readposLocalPointAndConversion()
    {
        InstructionEditor *e = open(READPOS);
        PositionValuePanel *panel = PositionValuePanel::of(e);
        select(e, "m_PosVariantType", "局部P点");
        select(e, "m_PosVariantName", "P003");
        QCOMPARE(panel->panelMode(), 1);
        QCOMPARE(w<QLabel>(e, "PosCalPosname_2")->text(), QStringLiteral("P003"));
        QCOMPARE(panel->cell(0, 2), QStringLiteral("1.00"));
        QCOMPARE(panel->cell(5, 2), QStringLiteral("6.00"));
        QVERIFY(settle());
        QCOMPARE(sim->count(0x2A12), 0);

        Json::Value converted(Json::objectValue);
        converted["robot"] = 1;
        converted["name"] = "P003";
        converted["pos"] = pointValues(1, 100, 14);
        converted["posDeg"] = converted["pos"];
        sim->scriptReply(0x2A12, 0x2A13, converted);
        select(e, "m_ReadPosCoordType", "直角坐标");
        QVERIFY(sim->waitFor(0x2A12, 1, 5000));
        QVERIFY(waitUntil([&] { return panel->cell(0, 2) == QStringLiteral("100.00"); }));
        QCOMPARE(sim->count(0x2A12), 1);
        const Json::Value request = sim->requests(0x2A12).value(0).json;
        QCOMPARE(sim->requests(0x2A12).value(0).payload, JsonPayload::toBytes(request)); // the one payload form
        QCOMPARE(request["targetCoord"].asInt(), 1);
        QCOMPARE(request["name"].asString(), std::string("P003"));
        QCOMPARE(int(request["pos"].size()), 14);
        QCOMPARE(request["pos"][7].asDouble(), 1.0);
        QCOMPARE(w<QLabel>(e, "m_labelReadPosCoordComment")->text(), QStringLiteral("直角"));

        // Stale answers: another point, another robot, an earlier system.
        converted["pos"] = pointValues(1, 500, 14);
        converted["posDeg"] = converted["pos"];
        Json::Value otherName = converted, otherRobot = converted, earlier = converted;
        otherName["name"] = "P005";
        otherRobot["robot"] = 2;
        earlier["pos"][0] = 0;
        earlier["posDeg"][0] = 0;
        for (const Json::Value &v : {otherName, otherRobot, earlier})
            sim->send(0x2A13, v);
        QVERIFY(settle());
        QCOMPARE(panel->cell(0, 2), QStringLiteral("100.00"));
    }

    // Global points are read from the controller; only the answer for the
    // point shown and the current robot is taken.
    void readposGlobalPoints()
    {
        sim->removeHandler(0x5605);
        sim->removeHandler(0x561b);
        InstructionEditor *e = open(READPOS);
        PositionValuePanel *panel = PositionValuePanel::of(e);
        select(e, "m_PosVariantType", "全局P点");
        QVERIFY(sim->waitFor(0x5605, 1, 5000));
        QCOMPARE(sim->requests(0x5605).value(0).json["posName"].asString(), std::string("GP001"));
        Json::Value gp(Json::objectValue);
        gp["robot"] = 1;
        gp["posName"] = "GP002";
        gp["posValue"] = pointValues(0, 30, 14);
        gp["posValueDeg"] = gp["posValue"];
        sim->send(0x5606, gp); // another point
        gp["posName"] = "GP001";
        gp["robot"] = 2;
        sim->send(0x5606, gp); // another robot
        QVERIFY(settle());
        QCOMPARE(panel->cell(0, 2), QString());
        gp["robot"] = 1;
        sim->send(0x5606, gp);
        QVERIFY(waitUntil([&] { return panel->cell(0, 2) == QStringLiteral("30.00"); }));
        QCOMPARE(sim->count(0x2A12), 0); // in the system shown: nothing to convert

        select(e, "m_PosVariantType", "全局E点");
        QCOMPARE(panel->panelMode(), 2);
        QCOMPARE(panel->rowCount(), 8);
        QVERIFY(sim->waitFor(0x561b, 1, 5000));
        QCOMPARE(sim->requests(0x561b).value(0).json["varname"].asString(), std::string("GE001"));
        Json::Value ge(Json::objectValue);
        ge["robot"] = 1;
        ge["varname"] = "GE007"; // a late answer for another point
        ge["posValue"] = pointValues(0, 40, 21);
        ge["posValueDeg"] = ge["posValue"];
        sim->send(0x561c, ge);
        QVERIFY(settle());
        QCOMPARE(panel->cell(0, 2), QString());
        ge["varname"] = "GE001";
        sim->send(0x561c, ge);
        QVERIFY(waitUntil([&] { return panel->cell(0, 2) == QStringLiteral("40.00"); }));
        QCOMPARE(panel->cell(6, 2), QStringLiteral("47.00")); // O1: value 15
        QCOMPARE(panel->cell(7, 2), QStringLiteral("48.00"));
    }

    // POSADD: showing a local point selects the point's own system; the
    // instruction being modified keeps its own and has the point converted.
    void posaddLocalPointFrame()
    {
        InstructionEditor *e = open(POSCAL, nullptr, 1);
        PositionValuePanel *panel = PositionValuePanel::of(e);
        select(e, "m_PosCalPosVariantName", "P005");
        QCOMPARE(w<QComboBox>(e, "m_PosCalCoordType")->currentIndex(), 1);
        QCOMPARE(w<QLabel>(e, "m_labelPosCalCoordComment")->text(), QStringLiteral("直角"));
        QCOMPARE(panel->cell(0, 2), QStringLiteral("11.00"));
        closePages();

        std::unique_ptr<Command> existing = instruction(POSCAL, [](Json::Value &j) {
            j["positionId"] = "P005";
            j["coord"] = "UF";
            j["desData"] = "2";
        });
        QVERIFY(settle());
        sim->clearRequests();
        e = open(POSCAL, existing.get());
        QCOMPARE(w<QComboBox>(e, "m_PosCalCoordType")->currentIndex(), 3);
        QVERIFY(sim->waitFor(0x2A12, 1, 5000));
        QVERIFY(settle());
        QCOMPARE(sim->count(0x2A12), 1);
        QCOMPARE(sim->requests(0x2A12).value(0).json["targetCoord"].asInt(), 3);
        QVERIFY(e->confirm());
        QCOMPARE(doc()->commandAt(1)->toJson()["coord"].asString(), std::string("UF"));
    }

    // POSADD: the current position (0x2A02 in the shown system, then the
    // external axes in joint); an E point's table has seven robot rows and
    // five external rows.
    void posaddCurrentPositionAndExternalTable()
    {
        sim->removeHandler(0x7012);
        InstructionEditor *e = open(POSCAL, nullptr, 1);
        PositionValuePanel *panel = PositionValuePanel::of(e);
        select(e, "m_PosCalPosVariantType", "局部E点");
        QCOMPARE(panel->panelMode(), 2);
        QCOMPARE(panel->rowCount(), 12);
        QCOMPARE(panel->cell(6, 0), QStringLiteral("7轴"));
        QCOMPARE(panel->cell(7, 0), QStringLiteral("O1"));
        QCOMPARE(panel->cell(11, 0), QStringLiteral("O5"));
        QCOMPARE(panel->cell(7, 2), QStringLiteral("28.00")); // E002 value 15
        sim->clearRequests();
        QVERIFY(sim->waitFor(0x7012, 3, 5000));
        // The panel's own queries (the link's position query names no
        // system), from the first tick wholly recorded.
        QList<quint16> order;
        for (const ControllerSimulator::Request &r : sim->requests())
            if ((r.command == 0x2A02 && r.json.isMember("coord")) || r.command == 0x7012)
                order << r.command;
        while (!order.isEmpty() && order.first() == 0x7012)
            order.removeFirst();
        QCOMPARE(order.mid(0, 4), (QList<quint16>{0x2A02, 0x7012, 0x2A02, 0x7012}));
        QCOMPARE(sim->requests(0x7012).value(0).json["coord"].asInt(), 0);
        sim->state().robot(1).joints[0] = 33;
        QVERIFY(waitUntil([&] { return panel->cell(0, 1) == QStringLiteral("33.000"); }));
        Json::Value ext(Json::objectValue);
        ext["robot"] = 1;
        ext["coord"] = 0;
        ext["posSync"] = array({1, 2, 3, 4, 5});
        sim->send(0x7013, ext);
        QVERIFY(waitUntil([&] { return panel->cell(7, 1) == QStringLiteral("1.000"); }));
        QCOMPARE(panel->cell(11, 1), QStringLiteral("5.000"));
    }

    // The whole-point page: the external-axis page holds the robot's
    // external rows only; a GE point on a SCARA shows the rotation about Z
    // in row 4 off the joint frame.
    void wholePointExternalPageAndScaraOrder()
    {
        setRobot(R_SCARA, 2);
        sim->removeHandler(0x561b);
        InstructionEditor *e = open(POSCALALL);
        auto *next = w<QPushButton>(e, "m_pBtnNextPages");
        QVERIFY(!next->isVisible()); // a P point has no external page
        select(e, "m_PosCalAllPosVariantType", "全局E点");
        QVERIFY(next->isVisible());
        QCOMPARE(next->text(), QStringLiteral("外部轴"));
        QVERIFY(w<QComboBox>(e, "m_PosCalVarIntType1")->isVisible());
        next->click();
        QCOMPARE(next->text(), QStringLiteral("返回"));
        QVERIFY(!w<QComboBox>(e, "m_PosCalVarIntType1")->isVisible());
        QVERIFY(w<QComboBox>(e, "outVarIntType2")->isVisible());
        QVERIFY(!w<QComboBox>(e, "outVarIntType3")->isVisible());
        next->click();
        QVERIFY(w<QComboBox>(e, "m_PosCalVarIntType1")->isVisible());
        QVERIFY(!w<QComboBox>(e, "outVarIntType1")->isVisible());

        QVERIFY(sim->waitFor(0x561b, 1, 5000));
        QCOMPARE(sim->requests(0x561b).value(0).payload, QByteArray("{\"robot\":1,\"varname\":\"GE001\"}\n"));
        Json::Value ge(Json::objectValue);
        ge["robot"] = 1;
        ge["varname"] = "GE001";
        ge["posValue"] = pointValues(1, 8, 21); // value n is n
        ge["posValueDeg"] = ge["posValue"];
        sim->send(0x561c, ge);
        const QStringList expected{"8.0000", "9.0000", "10.0000", "13.0000", "11.0000", "12.0000", "14.0000"};
        QVERIFY(waitUntil([&] { return w<QLabel>(e, "PosCal_curPosValue1")->text() == expected.at(0); }));
        for (int r = 0; r < 7; ++r)
            QCOMPARE(w<QLabel>(e, QStringLiteral("PosCal_curPosValue%1").arg(r + 1))->text(), expected.at(r));
        QCOMPARE(w<QLabel>(e, "PosCal_curPosValue1_2")->text(), QStringLiteral("15.0000"));
        QCOMPARE(w<QTableWidget>(e, "m_PosCalAllCoordType")->currentColumn(), 1); // the point's own frame
    }

    // A modified whole-point instruction on a global point: the point is
    // shown in its own frame when its values arrive, then the instruction's
    // frame is selected again, which asks for exactly one conversion.
    void wholePointPendingFrame()
    {
        sim->removeHandler(0x5605);
        std::unique_ptr<Command> existing = instruction(POSCALALL, [](Json::Value &j) {
            j["caltype"] = 2;
            j["positionId"] = "GP010";
            j["coord"] = "UF";
        });
        InstructionEditor *e = open(POSCALALL, existing.get());
        auto *table = w<QTableWidget>(e, "m_PosCalAllCoordType");
        QCOMPARE(table->currentColumn(), 3);
        QVERIFY(sim->waitFor(0x5605, 1, 5000));
        QCOMPARE(sim->requests(0x5605).value(0).payload, QByteArray("{\"posName\":\"GP010\",\"robot\":1}\n"));
        QVERIFY(settle());
        QCOMPARE(sim->count(0x2A12), 0);
        Json::Value gp(Json::objectValue);
        gp["robot"] = 1;
        gp["posName"] = "GP010";
        gp["posValue"] = pointValues(1, 5, 14);
        gp["posValueDeg"] = gp["posValue"];
        sim->send(0x5606, gp);
        QVERIFY(sim->waitFor(0x2A12, 1, 5000));
        QVERIFY(settle());
        QCOMPARE(sim->count(0x2A12), 1);
        const Json::Value request = sim->requests(0x2A12).value(0).json;
        QCOMPARE(sim->requests(0x2A12).value(0).payload, JsonPayload::toBytes(request)); // the one payload form
        QCOMPARE(request["targetCoord"].asInt(), 3);
        QCOMPARE(request["name"].asString(), std::string("GP010"));
        QCOMPARE(table->currentColumn(), 3);
        QVERIFY(e->confirm());
        QCOMPARE(doc()->commandAt(1)->toJson()["coord"].asString(), std::string("UF"));
    }
};

QTEST_MAIN(TestPositionPanels)
#include "tst_positionpanels.moc"
