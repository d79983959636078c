// The live point panels of the external-axis and dual-robot motion pages
// against the controller simulator over the real link, with the program
// editor as the sink and a real job: the current position each page polls
// and the point records a new E point is made from (texts, validity, never
// "nan"), global E points whose replies for another robot or point, or
// late ones, reach neither the display nor a write, writes reported only by
// their read-back, typed values checked before they are written, and the
// dual-robot teaching of both robots' fourteen axes.
#include "commandinsert.h"
#include "editorcatalogue.h"
#include "extaxis/dualpointpanel.h"
#include "extaxis/globalexternalpoint.h"
#include "extaxis/outeraxispointpanel.h"
#include "instructioneditor.h"
#include "instructioneditors.h"

#include "app.h"
#include "app/promptwidget.h"
#include "command.h"
#include "commands.h"
#include "controllersimulator.h"
#include "currentrobot.h"
#include "jobdocument.h"
#include "jobpointsources.h"
#include "jobprogram.h"
#include "lineeditwidget.h"
#include "linksettle.h"
#include "replies.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "testsupport.h"
#include "livepagebench.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using TestSupport::waitUntil;

QString toasts()
{
    QStringList t;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        t << m->text;
    return t.join(QStringLiteral(" | "));
}

Json::Value numbers(std::initializer_list<double> values)
{
    Json::Value a(Json::arrayValue);
    for (double v : values)
        a.append(v);
    return a;
}

Json::Value seven(double first)
{
    Json::Value a(Json::arrayValue);
    for (int i = 0; i < 7; ++i)
        a.append(first + i);
    return a;
}

// A position record as 0x7013 or 0x2F08 carries it.
Json::Value record(int robot, int coord, double first, double sync = 0)
{
    Json::Value v(Json::objectValue);
    v["robot"] = robot;
    v["coord"] = coord;
    v["configuration"] = 0;
    v["pos"] = seven(first);
    v["posDeg"] = seven(first);
    v["posSync"] = seven(sync);
    return v;
}

QByteArray compact(const Json::Value &v)
{
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    return QByteArray::fromStdString(Json::writeString(w, v));
}

} // namespace

class TestExtAxisPanels : public QObject, public LivePageBench
{
    Q_OBJECT



    template <class T> T *w(InstructionEditor *e, const QString &name) { return e->findChild<T *>(name); }
    QString text(InstructionEditor *e, const QString &name)
    {
        if (auto *l = w<QLabel>(e, name))
            return l->text();
        if (auto *edit = w<QLineEdit>(e, name))
            return edit->text();
        return QStringLiteral("<missing %1>").arg(name);
    }
    void select(InstructionEditor *e, const char *box, const QString &item)
    {
        auto *c = w<QComboBox>(e, QString::fromLatin1(box));
        QVERIFY(c);
        const int i = c->findText(item);
        QVERIFY2(i >= 0, qPrintable(item));
        c->setCurrentIndex(i);
    }
    void addEPoint(const char *name, double first)
    {
        auto *p = new JobPosition;
        p->setName(name);
        for (int i = 0; i < 14; ++i)
            p->data[7 + i] = first + i;
        QVERIFY(doc()->addPosition(name, p));
    }
    // Stores a global E point on the controller, as another pendant would.
    void storeGlobal(const char *name, double first)
    {
        Json::Value pos(Json::arrayValue);
        for (int i = 0; i < 21; ++i)
            pos.append(i < 7 ? 0.0 : first + i);
        Json::Value v(Json::objectValue);
        v["robot"] = 1;
        v["varname"] = name;
        v["coord"] = 0;
        v["note"] = "kept";
        v["pos"] = pos;
        const int before = sim->count(0x561a);
        QVERIFY(Robot::getInstance()->sendCommand(0x561a, compact(v)));
        QVERIFY(sim->waitFor(0x561a, before + 1, 5000));
    }
    QList<quint16> sent(std::initializer_list<quint16> codes) const
    {
        QList<quint16> out;
        for (const ControllerSimulator::Request &r : sim->requests())
            for (quint16 c : codes)
                if (r.command == c)
                    out << c;
        return out;
    }
    // Asks the controller for something and waits for the robot object to
    // take the answer.
    template <class Signal> void ask(quint16 code, Signal signal)
    {
        QSignalSpy spy(Robot::getInstance(), signal);
        QVERIFY(Robot::getInstance()->sendCommand(code, "{}"));
        QVERIFY(spy.wait(5000));
    }
    // The set-point button on a GE point asks the global-point question;
    // nothing is written before the yes.
    void confirmGlobalWrite(InstructionEditor *e, const char *button)
    {
        App::pendingOperation = 0;
        const int before = sim->count(0x561a);
        w<QPushButton>(e, QString::fromLatin1(button))->click();
        QCOMPARE(App::pendingOperation, 29);
        QCOMPARE(sim->count(0x561a), before);
        emit PromptWidget::getInstance()->sureModifyPos();
    }
    void setCoordinate(int coord)
    {
        sim->state().coord = coord;
        sim->pushCoord();
        QVERIFY(waitUntil([coord] { return Robot::getInstance()->coordinationMode() == coord; }));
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
        setCurrentRobot(0, 1);
        editor->setModifyState(0);
        installDefaultHandlers(*sim);
        SimState &s = sim->state();
        s.robotCount = 2;
        setSimulatorExternalAxes(*sim, 1, {11.5, -3.25});
        for (int i = 0; i < 7; ++i) {
            s.robot(1).joints[i] = 40 + i;
            s.robot(1).cartesian[i] = 100 + i + (i >= 3 && i <= 5 ? -102.5 : 0); // A, B, C in radians
            s.robot(2).joints[i] = 70 + i;
        }
        ask(0x2E15, &Robot::signal_updateRobotTypeSlave);
        ask(0x2E05, &Robot::robot_change_RobotSum);
        QCOMPARE(Robot::getInstance()->syncAxisCount(), 2);
        QCOMPARE(Robot::getInstance()->robotSum(), 2);
        Robot::getInstance()->robotType = R_GENERAL_6S;
        setCoordinate(0);
        editor->openCreatedJob(QStringLiteral("EXT1"));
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

    // ------------------------------------------------------------------ external axes

    // The reader gives nothing until a record of the current robot in the
    // column's frame arrived while the page is shown; then 19 texts, the
    // robot's axes and its external axes (0 past the robot's count).
    void externalReaderNeedsTheCurrentRobotsRecord()
    {
        sim->removeHandler(0x7012);
        InstructionEditor *e = open(MOVJEXT);
        QVERIFY(sim->waitFor(0x7012, 1, 5000));
        const Json::Value asked = sim->requests(0x7012).value(0).json;
        QCOMPARE(asked["robot"].asInt(), 1);
        QCOMPARE(asked["coord"].asInt(), 0);
        // Rows for the robot's two external axes only.
        QVERIFY(!w<QLabel>(e, "label_Axis9_2")->isHidden());
        QVERIFY(w<QLabel>(e, "label_Axis10_2")->isHidden());
        bool valid = true;
        QVERIFY(jobPointSources().outerAxisPtp(valid).isEmpty());
        QVERIFY(!valid);
        QCOMPARE(text(e, "label_C0_2"), QStringLiteral("nan"));
        // Another robot, then the current robot in another frame: no record.
        sim->send(0x7013, record(2, 0, 90, 5));
        sim->send(0x7013, record(1, 1, 80, 5));
        sim->send(0x7013, record(1, 0, 10, 1)); // the sentinel, taken
        QVERIFY(waitUntil([&] { return OuterAxisPointPanel::of(e)->hasCurrentPosition(); }));
        const QStringList texts = jobPointSources().outerAxisPtp(valid);
        QVERIFY(valid);
        QCOMPARE(texts.size(), 19);
        QCOMPARE(texts.mid(0, 7), (QStringList{"0", "0", "0", "0", "0", "0", "0"}));
        QCOMPARE(texts.mid(7, 7), (QStringList{"10", "11", "12", "13", "14", "15", "16"}));
        QCOMPARE(texts.mid(14), (QStringList{"1", "2", "0", "0", "0"}));
        QCOMPARE(text(e, "label_C0_2"), QStringLiteral("10.0000"));
        QCOMPARE(text(e, "label_C8_2"), QStringLiteral("2.0000"));
        // A record whose value is no number is no position; a record in
        // another frame only moves the external axes (the sentinel).
        Json::Value bad = record(1, 0, 10, 1);
        bad["pos"][2] = "nan";
        e->hide();
        e->show();
        sim->send(0x7013, bad);
        sim->send(0x7013, record(1, 1, 5, 3));
        QVERIFY(waitUntil([&] { return text(e, "label_C7_2") == QStringLiteral("3.0000"); }));
        QVERIFY(!OuterAxisPointPanel::of(e)->hasCurrentPosition());
        QCOMPARE(text(e, "label_C0_2"), QStringLiteral("nan"));
        QVERIFY(jobPointSources().outerAxisPtp(valid).isEmpty());
        QVERIFY(!valid);
        e->cancel();
    }

    // "新建" on the page: the job gains the next E point made from the
    // current position through the page's reader; off joint the angles come
    // back exactly whatever the shown unit.
    void newExternalPointFromThePolledPosition_data()
    {
        QTest::addColumn<int>("coord");
        QTest::addColumn<bool>("degrees");
        QTest::newRow("joint") << 0 << false;
        QTest::newRow("Cartesian, degrees") << 1 << true;
    }
    void newExternalPointFromThePolledPosition()
    {
        QFETCH(int, coord);
        QFETCH(bool, degrees);
        App::isDeg = degrees;
        setCoordinate(coord);
        addEPoint("E001", 1);
        addEPoint("E002", 1);
        InstructionEditor *e = open(MOVLEXT);
        QCOMPARE(w<QComboBox>(e, "m_Ename")->currentText(), InstructionEditor::newPointText());
        QVERIFY(waitUntil([&] { return OuterAxisPointPanel::of(e)->hasCurrentPosition(); }));
        QVERIFY2(e->confirm(), qPrintable(toasts()));
        JobPosition *p = doc()->findPosition("E003");
        QVERIFY(p);
        const SimRobotState &r = sim->state().robot(1);
        QCOMPARE(p->data[0], double(coord));
        for (int i = 0; i < 7; ++i)
            QVERIFY2(qAbs(p->data[7 + i] - (coord == 0 ? r.joints[i] : r.cartesian[i])) < 1e-9, qPrintable(QString::number(i)));
        QCOMPARE(p->data[14], 11.5);
        QCOMPARE(p->data[15], -3.25);
        QCOMPARE(p->data[16], 0.0);
        auto *m = dynamic_cast<MoveCommand *>(doc()->commandAt(1));
        QVERIFY(m);
        QCOMPARE(QString::fromStdString(m->positionId), QStringLiteral("E003"));
    }

    // Teaching a job E point writes the current position (19 values) and
    // saves; hand-typed values are checked in row order before anything is
    // written, and a value left as shown keeps its stored value exactly.
    void teachingAndTypingAJobPoint()
    {
        addEPoint("E004", 0.123456789);
        InstructionEditor *e = open(MOVJEXT);
        select(e, "m_Ename", "E004");
        QCOMPARE(text(e, "label_156"), QStringLiteral("E004"));
        QCOMPARE(text(e, "label_P7_2"), QStringLiteral("7.1235"));
        auto *panel = OuterAxisPointPanel::of(e);
        panel->setHandEditing(true);
        QVERIFY(!w<QLineEdit>(e, "label_P0_2")->isReadOnly());
        w<QLineEdit>(e, "label_P0_2")->setText("12.5");
        w<QLineEdit>(e, "label_P7_2")->setText("-");
        sim->clearRequests();
        QVERIFY(!e->confirm());
        QCOMPARE(toasts(), QString::fromUtf8("E点第八个值不符合规范，请重新修改！"));
        QCOMPARE(sim->count(0x3125), 0);
        QCOMPARE(doc()->commandCount(), 2);
        w<QLineEdit>(e, "label_P7_2")->setText("7.1235");
        TestSupport::clearToasts();
        QVERIFY(panel->saveTypedValues());
        // The point goes to the controller, then the job is saved.
        QVERIFY(waitUntil([&] {
            const QList<quint16> order = sent({0x3125, 0x3120});
            return order.contains(0x3125) && order.lastIndexOf(0x3120) > order.lastIndexOf(0x3125);
        }));
        JobPosition *p = doc()->findPosition("E004");
        QCOMPARE(p->data[7], 12.5);
        QCOMPARE(p->data[14], 7.123456789); // shown unchanged: kept exactly
        QCOMPARE(p->data[20], 13.123456789); // not on the page: kept
        panel->setHandEditing(false);
        // Teaching takes the polled position.
        QVERIFY(waitUntil([&] { return panel->hasCurrentPosition(); }));
        sim->clearRequests();
        emit PromptWidget::getInstance()->sureModifyPos();
        QVERIFY(sim->waitFor(0x3120, 1, 5000));
        QCOMPARE(p->data[7], 40.0);
        QCOMPARE(p->data[14], 11.5);
        QCOMPARE(p->data[16], 0.0);
        QCOMPARE(p->data[20], 13.123456789);
        QVERIFY(toasts().contains(QString::fromUtf8("E004 修改成功!")));
        e->cancel();
    }

    // GE replies for another point or robot reach neither the display nor
    // the OK; a write is reported only by a read-back that shows it, and an
    // older reply arriving after it is passed over.
    void globalPointRepliesAndWrites()
    {
        storeGlobal("GE005", 1);
        SimPointReplies &fault = simulatorPointReplies(*sim);
        fault.name = QStringLiteral("GE004");
        InstructionEditor *e = open(MOVLEXT);
        auto *panel = OuterAxisPointPanel::of(e);
        QSignalSpy reads(panel->globalPoint(), &GlobalExternalPoint::pointRead);
        int replies = 0;
        QObject counter;
        Replies::on(0x561c, &counter, [&replies](const Json::Value &) { ++replies; });
        const auto answered = [&replies] { return replies; };
        // Answered under another name: GE001 as the kind switches, then GE005.
        w<QComboBox>(e, "m_pLabelEnameHead")->setCurrentIndex(1);
        select(e, "m_GEname", "GE005");
        QVERIFY(waitUntil([&] { return answered() >= 2; }));
        // Answered for another robot.
        fault.name.clear();
        fault.robot = 2;
        panel->globalPoint()->read(QStringLiteral("GE005"));
        QVERIFY(waitUntil([&] { return answered() >= 3; }));
        QCOMPARE(reads.count(), 0);
        QCOMPARE(text(e, "label_P0_2"), QStringLiteral("0"));
        QVERIFY(!e->confirm());
        QVERIFY(toasts().contains(QString::fromUtf8("GE005未定义！")));
        fault.robot = 0;
        panel->globalPoint()->read(QStringLiteral("GE005"));
        QVERIFY(reads.wait(5000));
        QCOMPARE(text(e, "label_P0_2"), QStringLiteral("8.0000"));

        // A read answered late, then a teaching write and its read-back.
        QVERIFY(waitUntil([&] { return panel->hasCurrentPosition(); }));
        fault.delayMs = 1500;
        const int asked = sim->count(0x561b);
        panel->globalPoint()->read(QStringLiteral("GE005"));
        QVERIFY(sim->waitFor(0x561b, asked + 1, 5000));
        fault.delayMs = 0;
        const int repliesBefore = answered(); // the late answer is still on its way
        sim->clearRequests();
        TestSupport::clearToasts();
        confirmGlobalWrite(e, "btnSetCurToE");
        QVERIFY(waitUntil([] { return toasts().contains(QString::fromUtf8("GE005 修改成功!")); }));
        QCOMPARE(sent({0x561a, 0x561b}), (QList<quint16>{0x561a, 0x561b}));
        const Json::Value written = sim->requests(0x561a).value(0).json;
        QCOMPARE(written["varname"].asString(), std::string("GE005"));
        QCOMPARE(written["note"].asString(), std::string("kept"));
        QCOMPARE(written["pos"][7].asDouble(), 40.0);
        QCOMPARE(written["pos"][14].asDouble(), 11.5);
        QCOMPARE(written["pos"][16].asDouble(), 0.0);
        // The read-back and the late, older answer (in either order).
        QVERIFY(waitUntil([&] { return answered() >= repliesBefore + 2; }));
        QCOMPARE(text(e, "label_P0_2"), QStringLiteral("40.0000"));
        QCOMPARE(panel->globalPoint()->values().value(7), 40.0);

        // A read-back that never comes: the write is reported failed.
        sim->dropNext(0x561b, 1);
        TestSupport::clearToasts();
        confirmGlobalWrite(e, "btnSetCurToE");
        QVERIFY(sim->waitFor(0x561a, 2, 5000));
        QVERIFY(!toasts().contains(QString::fromUtf8("修改成功")));
        QVERIFY(waitUntil([] { return toasts().contains(QString::fromUtf8("GE005 修改失败!")); }, 10000));

        // Typed GE values are checked as job points are.
        panel->globalPoint()->read(QStringLiteral("GE005"));
        QVERIFY(waitUntil([&] { return panel->globalPointKnown(QStringLiteral("GE005")); }));
        panel->setHandEditing(true);
        w<QLineEdit>(e, "label_P2_2")->setText("abc");
        sim->clearRequests();
        TestSupport::clearToasts();
        QVERIFY(!panel->saveTypedValues());
        QCOMPARE(toasts(), QString::fromUtf8("E点第三个值不符合规范，请重新修改！"));
        QCOMPARE(sim->count(0x561a), 0);
        w<QLineEdit>(e, "label_P2_2")->setText("-7.5");
        QVERIFY(!panel->saveTypedValues()); // written after the question
        QCOMPARE(App::pendingOperation, 29);
        QCOMPARE(sim->count(0x561a), 0);
        emit PromptWidget::getInstance()->sureModifyPos();
        QVERIFY(waitUntil([] { return toasts().contains(QString::fromUtf8("GE005 修改成功!")); }));
        QCOMPARE(sim->requests(0x561a).value(0).json["pos"][9].asDouble(), -7.5);
        // The OK names the point read.
        panel->setHandEditing(false);
        QVERIFY2(e->confirm(), qPrintable(toasts()));
        auto *m = dynamic_cast<MoveCommand *>(doc()->commandAt(1));
        QVERIFY(m);
        QCOMPARE(QString::fromStdString(m->positionId), QStringLiteral("GE005"));
    }

    // Moving to a point: nothing for a new point or without the enabling
    // switch; one request otherwise.
    void moveToPointIsOneRequestWhenAllowed()
    {
        addEPoint("E001", 1);
        Robot *robot = Robot::getInstance();
        sim->state().mode = 0;
        sim->state().robot(1).servo = 1;
        sim->pushMode();
        QVERIFY(robot->sendCommand(0x2301, R"({"deadman":1})"));
        QVERIFY(waitUntil([robot] { return robot->deadmanState() == 1 && robot->servoStatus() == 3; }));
        InstructionEditor *e = open(MOVJEXT);
        auto *panel = OuterAxisPointPanel::of(e);
        QVERIFY(!panel->moveToPoint()); // "新建"
        select(e, "m_Ename", "E001");
        QVERIFY(panel->moveToPoint());
        QVERIFY(sim->waitFor(0x3005, 1, 5000));
        const Json::Value v = sim->requests(0x3005).value(0).json;
        QCOMPARE(v["posName"].asString(), std::string("E001"));
        QCOMPARE(v["jobName"].asString(), std::string("EXT1"));
        QCOMPARE(v["suffixname"].asString(), std::string(".JBR"));
        QCOMPARE(sim->state().movingTo, QStringLiteral("E001"));
        QVERIFY(robot->sendCommand(0x2301, R"({"deadman":0})"));
        QVERIFY(waitUntil([robot] { return robot->deadmanState() == 0; }));
        QVERIFY(!panel->moveToPoint());
        QCOMPARE(sim->count(0x3005), 1);
        e->cancel();
    }

    // ACC and DEC follow a typed V on both pages as on the motion page; a
    // linear V above the Cartesian maximum becomes it, with the toast.
    void accAndDecFollowTheVelocity_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("v");
        QTest::addColumn<QString>("accDec");
        QTest::addColumn<bool>("toast");
        QTest::newRow("MOVJEXT 35.5") << int(MOVJEXT) << "35.5" << "35.5" << "35.50" << false;
        QTest::newRow("MOVLEXT 1500") << int(MOVLEXT) << "1500" << "1000" << "100.00" << true;
        QTest::newRow("MOVCEXT 9.9") << int(MOVCEXT) << "9.9" << "9.9" << "1" << false;
        QTest::newRow("MOVJDOUBLE 150") << int(MOVJDOUBLE) << "150" << "150" << "100.00" << false;
        QTest::newRow("MOVLDOUBLE 15") << int(MOVLDOUBLE) << "15" << "15" << "1.50" << false;
    }
    void accAndDecFollowTheVelocity()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, v);
        QFETCH(QString, accDec);
        QFETCH(bool, toast);
        InstructionEditor *e = open(type);
        const QString suffix = type >= MOVJDOUBLE ? QStringLiteral("_3") : QStringLiteral("_2");
        auto *speed = w<DigitalLineEdit>(e, "m_pLineEditValueTwo" + suffix);
        QVERIFY(speed);
        speed->setText(typed);
        emit speed->finishType();
        QCOMPARE(speed->text(), v);
        QCOMPARE(text(e, "m_pLineEditValueSix" + suffix), accDec);
        QCOMPARE(text(e, "m_pLineEditValueSeven" + suffix), accDec);
        QCOMPARE(toasts().contains(QString::fromUtf8("笛卡尔参数设置最大速度为：1000")), toast);
        e->cancel();
    }

    // ------------------------------------------------------------------ dual robots

    // Each robot is asked for (robot 2 in joints); only robot 1 in the frame
    // asked and robot 2 in joints count; the reader gives 21 texts once both
    // answered, and "新建" makes the dual point of both.
    void dualPanelAsksBothRobots()
    {
        sim->removeHandler(0x2F07);
        InstructionEditor *e = open(MOVJDOUBLE);
        QVERIFY(sim->waitFor(0x2F07, 2, 5000));
        const QList<ControllerSimulator::Request> asked = sim->requests(0x2F07);
        QCOMPARE(asked.at(0).json["robot"].asInt(), 1);
        QCOMPARE(asked.at(0).json["coord"].asInt(), 0);
        QCOMPARE(asked.at(1).json["robot"].asInt(), 2);
        QCOMPARE(asked.at(1).json["coord"].asInt(), 0);
        auto *panel = DualPointPanel::of(e);
        sim->send(0x2F08, record(1, 0, 40));
        sim->send(0x2F08, record(3, 0, 90));  // no third robot
        sim->send(0x2F08, record(2, 1, 90));  // robot 2 only in joints
        sim->send(0x2F08, record(1, 0, 41));  // sentinel
        QVERIFY(waitUntil([&] { return text(e, "label_C0_3") == QStringLiteral("41.00"); }));
        QVERIFY(!panel->hasCurrentPosition());
        QCOMPARE(text(e, "label_C7_3"), QStringLiteral("nan"));
        bool valid = true;
        QVERIFY(jobPointSources().doublePtp(valid).isEmpty());
        QVERIFY(!valid);
        sim->send(0x2F08, record(2, 0, 70));
        QVERIFY(waitUntil([&] { return panel->hasCurrentPosition(); }));
        QCOMPARE(text(e, "label_C13_3"), QStringLiteral("76.00"));
        const QStringList texts = jobPointSources().doublePtp(valid);
        QVERIFY(valid);
        QCOMPARE(texts.size(), 21);
        QCOMPARE(texts.mid(7), (QStringList{"41", "42", "43", "44", "45", "46", "47", "70", "71", "72", "73", "74",
                                           "75", "76"}));
        QVERIFY2(e->confirm(), qPrintable(toasts()));
        JobPosition *p = doc()->findPosition("E001");
        QVERIFY(p);
        QCOMPARE(p->data[13], 47.0);
        QCOMPARE(p->data[20], 76.0);
    }

    // Teaching a GE point writes both robots' current values, all fourteen
    // axes, with "coord" the frame robot 1 was read in; reported once the
    // read-back shows them. A job E point gets the same 21 values.
    void dualTeachingWritesFourteenAxes_data()
    {
        QTest::addColumn<int>("coord");
        QTest::newRow("joint") << 0;
        QTest::newRow("Cartesian") << 1;
    }
    void dualTeachingWritesFourteenAxes()
    {
        QFETCH(int, coord);
        setCoordinate(coord);
        storeGlobal("GE007", 1);
        addEPoint("E005", 1);
        InstructionEditor *e = open(MOVLDOUBLE);
        auto *panel = DualPointPanel::of(e);
        QVERIFY(waitUntil([&] { return panel->hasCurrentPosition(); }));
        QCOMPARE(sim->requests(0x2F07).value(0).json["coord"].asInt(), coord);
        w<QComboBox>(e, "m_pLabelEnameHead")->setCurrentIndex(1);
        select(e, "m_MovJLGEname", "GE007");
        QVERIFY(waitUntil([&] { return panel->globalPointKnown(QStringLiteral("GE007")); }));
        QCOMPARE(text(e, "label_P13_3"), QStringLiteral("21.00"));
        sim->clearRequests();
        confirmGlobalWrite(e, "btnSetMovjlCurToE");
        QVERIFY(waitUntil([] { return toasts().contains(QString::fromUtf8("GE007 修改成功!")); }));
        QCOMPARE(sent({0x561a, 0x561b}), (QList<quint16>{0x561a, 0x561b}));
        const Json::Value v = sim->requests(0x561a).value(0).json;
        QCOMPARE(v["coord"].asInt(), coord);
        QCOMPARE(v["pos"].size(), 21u);
        QCOMPARE(v["pos"][0].asInt(), coord);
        QCOMPARE(v["pos"][1].asInt(), coord == 0 ? 0 : 1);
        const SimRobotState &r1 = sim->state().robot(1);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(v["pos"][7 + i].asDouble(), coord == 0 ? r1.joints[i] : r1.cartesian[i]);
            QCOMPARE(v["pos"][14 + i].asDouble(), 70.0 + i);
        }
        QCOMPARE(text(e, "label_P13_3"), QStringLiteral("76.00"));
        // The job point.
        w<QComboBox>(e, "m_pLabelEnameHead")->setCurrentIndex(0);
        select(e, "m_MovJLEname", "E005");
        sim->clearRequests();
        emit PromptWidget::getInstance()->sureModifyPos();
        QVERIFY(sim->waitFor(0x3120, 1, 5000));
        JobPosition *p = doc()->findPosition("E005");
        QCOMPARE(p->data[0], double(coord));
        QCOMPARE(p->data[7], coord == 0 ? 40.0 : r1.cartesian[0]);
        QCOMPARE(p->data[20], 76.0);
        e->cancel();
    }

    // ------------------------------------------------------------ global-point guard

    // A GE point is overwritten only by a technician who said yes to the
    // question: below the level nothing is asked; after a cancelled question
    // a yes given elsewhere writes nothing; on both pages, taught or typed.
    void globalWritesNeedTheLevelAndTheQuestion_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("level");
        const QString ext = QStringLiteral("btnSetCurToE"), dual = QStringLiteral("btnSetMovjlCurToE");
        QTest::newRow("external, operator") << int(MOVLEXT) << ext << false << 0;
        QTest::newRow("external, cancelled") << int(MOVLEXT) << ext << false << 1;
        QTest::newRow("external typed, operator") << int(MOVJEXT) << ext << true << 0;
        QTest::newRow("external typed, cancelled") << int(MOVJEXT) << ext << true << 1;
        QTest::newRow("dual, operator") << int(MOVLDOUBLE) << dual << false << 0;
        QTest::newRow("dual, cancelled") << int(MOVJDOUBLE) << dual << false << 1;
    }
    void globalWritesNeedTheLevelAndTheQuestion()
    {
        QFETCH(int, type);
        QFETCH(QString, button);
        QFETCH(bool, typed);
        QFETCH(int, level);
        storeGlobal("GE006", 1);
        InstructionEditor *e = open(type);
        const bool dual = type >= MOVJDOUBLE;
        w<QComboBox>(e, "m_pLabelEnameHead")->setCurrentIndex(1);
        select(e, dual ? "m_MovJLGEname" : "m_GEname", "GE006");
        const auto known = [&] {
            return dual ? DualPointPanel::of(e)->globalPointKnown(QStringLiteral("GE006"))
                        : OuterAxisPointPanel::of(e)->globalPointKnown(QStringLiteral("GE006"));
        };
        const auto positioned = [&] {
            return dual ? DualPointPanel::of(e)->hasCurrentPosition()
                        : OuterAxisPointPanel::of(e)->hasCurrentPosition();
        };
        QVERIFY(waitUntil(known));
        QVERIFY(waitUntil(positioned));
        if (typed) {
            OuterAxisPointPanel::of(e)->setHandEditing(true);
            w<QLineEdit>(e, "label_P0_2")->setText("5");
        }
        App::userLevel = level;
        App::pendingOperation = 0;
        sim->clearRequests();
        TestSupport::clearToasts();
        // Typed values are written by the OK, taught ones by the button.
        if (typed)
            QVERIFY(!e->confirm());
        else
            w<QPushButton>(e, button)->click();
        if (level == 0) {
            QCOMPARE(toasts(), QString::fromUtf8("操作员无权进行修改全局点操作！"));
            QCOMPARE(App::pendingOperation, 0); // nothing asked
        } else {
            QCOMPARE(App::pendingOperation, 29);
            PromptWidget::getInstance()->cancelButton->click();
            QCOMPARE(App::pendingOperation, 0);
        }
        // A yes given elsewhere writes nothing here.
        emit PromptWidget::getInstance()->sureModifyPos();
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        QCOMPARE(sim->count(0x561a), 0);
        QVERIFY(!toasts().contains(QString::fromUtf8("修改成功")));
        App::userLevel = 1;
        e->cancel();
    }

    // OK with typed GE values asks, writes after the yes and goes on only
    // once the read-back showed them: the instruction is then in the job.
    void okWithTypedGlobalValuesFollowsTheReadBack()
    {
        storeGlobal("GE008", 1);
        InstructionEditor *e = open(MOVJEXT);
        auto *panel = OuterAxisPointPanel::of(e);
        w<QComboBox>(e, "m_pLabelEnameHead")->setCurrentIndex(1);
        select(e, "m_GEname", "GE008");
        QVERIFY(waitUntil([&] { return panel->globalPointKnown(QStringLiteral("GE008")); }));
        panel->setHandEditing(true);
        w<QLineEdit>(e, "label_P1_2")->setText("-12.25");
        const int commands = doc()->commandCount();
        App::pendingOperation = 0;
        sim->clearRequests();
        QVERIFY(!e->confirm());
        QCOMPARE(App::pendingOperation, 29);
        QCOMPARE(doc()->commandCount(), commands);
        emit PromptWidget::getInstance()->sureModifyPos();
        QVERIFY(waitUntil([&] { return doc()->commandCount() == commands + 1; }));
        QCOMPARE(sent({0x561a, 0x561b}).mid(0, 2), (QList<quint16>{0x561a, 0x561b}));
        QCOMPARE(sim->requests(0x561a).value(0).json["pos"][8].asDouble(), -12.25);
        QVERIFY(toasts().contains(QString::fromUtf8("GE008 修改成功!")));
        auto *m = dynamic_cast<MoveCommand *>(doc()->commandAt(1));
        QVERIFY(m);
        QCOMPARE(QString::fromStdString(m->positionId), QStringLiteral("GE008"));
    }
};

QTEST_MAIN(TestExtAxisPanels)
#include "tst_extaxispanels.moc"
