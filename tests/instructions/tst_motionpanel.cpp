// The motion page's live point panel against the controller simulator over
// the real link, with the program editor as the sink and a real job:
// teaching a job point (0x3125 then 0x3120) and a global point (0x5604 then
// its 0x5605 read-back), a new point made from the polled position, replies
// for another robot, another point or from before the page was shown, the
// shared confirmation reaching only the shown page, and the simulator's
// move-to-point that runs only while the enabling switch is held. Also the
// page's links (hiding, the status bar's coordinate, the panel's rows per
// robot type), the one-axis refusals, the remembered parameters, and the
// point page of IMOV and SAMOV on the job's S and R points.
#include "commandinsert.h"
#include "editorcatalogue.h"
#include "instructioneditor.h"
#include "instructioneditors.h"
#include "instructionsink.h"
#include "jsonpayload.h"
#include "motion/incrementpointpage.h"
#include "motion/motionpointpanel.h"

#include "app.h"
#include "app/promptwidget.h"
#include "command.h"
#include "commands.h"
#include "controllersimulator.h"
#include "linksettle.h"
#include "currentrobot.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "neighbours.h"
#include "robot.h"
#include "screenlinks.h"
#include "snackbarmessage.h"
#include "testsupport.h"
#include "livepagebench.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

using TestSupport::waitUntil;

QStringList toastTexts()
{
    QStringList t;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        t << m->text;
    return t;
}

Json::Value position(int robot, double first)
{
    Json::Value v(Json::objectValue);
    v["robot"] = robot;
    v["coord"] = 0;
    v["configuration"] = 0;
    Json::Value pos(Json::arrayValue);
    for (int i = 0; i < 7; ++i)
        pos.append(first + i);
    v["pos"] = pos;
    v["posDeg"] = pos;
    return v;
}

} // namespace

class TestMotionPanel : public QObject, public LivePageBench
{
    Q_OBJECT



    template <class T> T *w(InstructionEditor *e, const char *name) { return e->findChild<T *>(QString::fromLatin1(name)); }

    // Codes the pendant sent, in order, from the given ones.
    QList<quint16> sent(std::initializer_list<quint16> codes) const
    {
        QList<quint16> out;
        for (const ControllerSimulator::Request &r : sim->requests())
            for (quint16 c : codes)
                if (r.command == c)
                    out << c;
        return out;
    }

    void addJobPoint(const char *name, double first, int frame = 0)
    {
        auto *p = new JobPosition;
        p->setName(name);
        p->data[0] = frame;
        p->data[1] = frame == 0 ? 0 : 1;
        for (int i = 0; i < 7; ++i)
            p->data[7 + i] = first + i;
        QVERIFY(doc()->addPosition(name, p));
        QVERIFY(sim->waitFor(0x3124, sim->count(0x3124) + 0, 5000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpBench());
        preloadMotionPage(window);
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
        Robot::getInstance()->robotType = R_GENERAL_6S;
        editor->setModifyState(0);
        installDefaultHandlers(*sim);
        for (int i = 0; i < 7; ++i)
            sim->state().robot(1).joints[i] = 40 + i;
        editor->openCreatedJob(QStringLiteral("MOTION1"));
        QVERIFY(sim->waitFor(0x3120, 1, 15000));
        editor->selectProgramLine(0);
        sim->clearRequests();
    }
    void cleanup()
    {
        if (InstructionEditor *e = InstructionEditor::persistentPage(QStringLiteral("PointToPointCommand")))
            e->hide();
    }
    void cleanupTestCase() { tearDownBench(); }

    // The page exists from start-up, hidden, and polls only while shown.
    void pagePollsOnlyWhileShown()
    {
        InstructionEditor *page = InstructionEditor::persistentPage(QStringLiteral("PointToPointCommand"));
        QVERIFY(page);
        InstructionEditor *e = open(MOVJ);
        QCOMPARE(e, page);
        QVERIFY(sim->waitFor(0x2F07, 2, 5000));
        QVERIFY(waitUntil([&] { return w<QLabel>(e, "label_C0")->text() == QStringLiteral("40.00"); }));
        e->cancel();
        QVERIFY(!e->isVisible());
        const int polls = sim->count(0x2F07);
        QTest::qWait(1000); // hidden: no tick may go out
        QCOMPARE(sim->count(0x2F07), polls);
    }

    // A job point: the job sends the point (0x3125), then saves (0x3120).
    void teachingAJobPoint()
    {
        addJobPoint("P003", 1);
        InstructionEditor *e = open(MOVJ);
        auto *names = w<QComboBox>(e, "m_Pname");
        names->setCurrentIndex(names->findText("P003"));
        QCOMPARE(w<QLabel>(e, "label_posname")->text(), QStringLiteral("P003"));
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        sim->clearRequests();
        emit PromptWidget::getInstance()->sureModifyPos();
        QVERIFY(sim->waitFor(0x3120, 1, 5000));
        QCOMPARE(sent({0x3125, 0x3120}), (QList<quint16>{0x3125, 0x3120}));
        JobPosition *p = doc()->findPosition("P003");
        QVERIFY(p);
        QCOMPARE(p->data[7], 40.0);
        QCOMPARE(p->data[13], 46.0);
        QCOMPARE(sim->count(0x2A12), 0); // teaching converts nothing
        QVERIFY(toastTexts().join(" ").contains(QString::fromUtf8("P003 修改成功!")));
    }

    // A global point: written (0x5604), confirmed by its read-back (0x5605).
    void teachingAGlobalPoint()
    {
        InstructionEditor *e = open(MOVL);
        w<QComboBox>(e, "m_pLabelPnameHead")->setCurrentIndex(1);
        auto *names = w<QComboBox>(e, "m_Gname");
        names->setCurrentIndex(names->findText("GP003"));
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->globalPointKnown("GP003"); }));
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        sim->clearRequests();
        emit PromptWidget::getInstance()->sureModifyPos();
        QVERIFY(waitUntil([] { return toastTexts().join(" ").contains(QString::fromUtf8("GP003 修改成功!")); }));
        QCOMPARE(sent({0x5604, 0x5605}), (QList<quint16>{0x5604, 0x5605}));
        // The OK now names the global point.
        QVERIFY(e->confirm());
        auto *m = dynamic_cast<MoveCommand *>(doc()->commandAt(1));
        QVERIFY(m);
        QCOMPARE(QString::fromStdString(m->positionId), QStringLiteral("GP003"));
    }

    // Requests go out in the one payload form: the query of the unknown
    // Cartesian maximum, and a taught global point of fractional values
    // (0.1 goes out as "0.10", never as the binary neighbour's 17 digits).
    void requestsGoOutInThePayloadForm()
    {
        for (int i = 0; i < 7; ++i)
            sim->state().robot(1).joints[i] = 0.1 + i;
        App::decareMaxVel = 0;
        InstructionEditor *e = open(MOVL);
        QVERIFY(sim->waitFor(0x3B05, 1, 5000));
        QCOMPARE(sim->requests(0x3B05).first().payload, QByteArray("{\"robot\":1}\n"));
        w<QComboBox>(e, "m_pLabelPnameHead")->setCurrentIndex(1);
        auto *names = w<QComboBox>(e, "m_Gname");
        names->setCurrentIndex(names->findText("GP003"));
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->globalPointKnown("GP003"); }));
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        sim->clearRequests();
        emit PromptWidget::getInstance()->sureModifyPos();
        QVERIFY(waitUntil([] { return toastTexts().join(" ").contains(QString::fromUtf8("GP003 修改成功!")); }));
        const ControllerSimulator::Request write = sim->requests(0x5604).value(0);
        QVERIFY2(write.payload.contains(",0.10,1.10,2.10,3.10,4.10,5.10,6.10]"), write.payload.constData());
        QCOMPARE(write.payload, JsonPayload::toBytes(write.json));
        e->cancel();
    }

    // A global point whose values were never read is refused.
    void unreadGlobalPointIsRefused()
    {
        sim->dropNext(0x5605, 5);
        InstructionEditor *e = open(MOVL);
        w<QComboBox>(e, "m_pLabelPnameHead")->setCurrentIndex(1);
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().join(" ").contains(QString::fromUtf8("GP001未定义！")));
        QCOMPARE(doc()->commandCount(), 2);
    }

    // A new point is made from the current robot's polled position.
    void newPointTakesThePolledPosition()
    {
        InstructionEditor *e = open(MOVJ);
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        JobPosition *p = doc()->findPosition("P001");
        QVERIFY(p);
        QCOMPARE(p->data[7], 40.0);
        QCOMPARE(p->data[12], 45.0);
        QVERIFY(!e->isVisible());
    }

    // Replies for another robot, from before the page was shown, or for
    // another point change neither the display nor a taught point.
    void foreignAndStaleRepliesAreDropped()
    {
        addJobPoint("P004", 1);
        sim->removeHandler(0x2F07);
        sim->removeHandler(0x5605);
        InstructionEditor *e = open(MOVJ);
        e->hide();
        sim->send(0x2F08, position(1, 70)); // arrives while hidden
        QTest::qWait(200);
        e->show();
        auto *names = w<QComboBox>(e, "m_Pname");
        names->setCurrentIndex(names->findText("P004"));
        sim->send(0x2F08, position(2, 90)); // another robot
        QVERIFY(sim->waitFor(0x2F07, 2, 5000));
        QTest::qWait(200);
        QVERIFY(!MotionPointPanel::of(e)->hasCurrentPosition());
        QCOMPARE(w<QLabel>(e, "label_C0")->text(), QStringLiteral("nan"));
        sim->clearRequests();
        emit PromptWidget::getInstance()->sureModifyPos();
        QTest::qWait(200);
        QCOMPARE(sim->count(0x3125), 0);
        QCOMPARE(doc()->findPosition("P004")->data[7], 1.0);
        // A global point reply for another point than the one shown.
        w<QComboBox>(e, "m_pLabelPnameHead")->setCurrentIndex(1);
        Json::Value gp(Json::objectValue);
        gp["robot"] = 1;
        gp["posName"] = "GP002";
        Json::Value values(Json::arrayValue);
        for (int i = 0; i < 14; ++i)
            values.append(i < 7 ? 0.0 : 5.0);
        gp["posValue"] = values;
        gp["posValueDeg"] = values;
        sim->send(0x5606, gp);
        QTest::qWait(200);
        QVERIFY(!MotionPointPanel::of(e)->globalPointKnown("GP001"));
        QVERIFY(!MotionPointPanel::of(e)->globalPointKnown("GP002"));
        // The current robot's record, while shown, counts.
        sim->send(0x2F08, position(1, 60));
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        QCOMPARE(w<QLabel>(e, "label_C0")->text(), QStringLiteral("60.00"));
        QCOMPARE(sim->count(0x2A12), 0);
    }

    // Only the shown page acts on the shared confirmation.
    void hiddenPageIgnoresTheConfirmation()
    {
        addJobPoint("P005", 1);
        InstructionEditor *e = open(MOVJ);
        auto *names = w<QComboBox>(e, "m_Pname");
        names->setCurrentIndex(names->findText("P005"));
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        e->cancel();
        sim->clearRequests();
        emit PromptWidget::getInstance()->sureModifyPos();
        QTest::qWait(300);
        QCOMPARE(sim->count(0x3125), 0);
        QCOMPARE(doc()->findPosition("P005")->data[7], 1.0);
    }

    // Only the operator's choice of a frame asks for a conversion; the
    // answer for the point shown fills the point column.
    void convertingTheShownPoint()
    {
        addJobPoint("P006", 1);
        Json::Value loaded = std::unique_ptr<Command>(createCommandOfType(MOVJ))->toJson();
        loaded["positionId"] = "P006";
        std::unique_ptr<Command> existing(createCommandFromJson(loaded, doc()->program()));
        InstructionEditor *e = open(MOVJ, existing.get());
        QCOMPARE(w<QLabel>(e, "label_posname")->text(), QStringLiteral("P006"));
        QTest::qWait(100);
        QCOMPARE(sim->count(0x2A12), 0); // loading converts nothing
        auto *frame = w<QComboBox>(e, "pPointCombox");
        frame->setCurrentIndex(1);
        emit frame->activated(1);
        QVERIFY(sim->waitFor(0x2A12, 1, 5000));
        const Json::Value request = sim->requests(0x2A12).value(0).json;
        QCOMPARE(request["targetCoord"].asInt(), 1);
        QCOMPARE(QString::fromStdString(request["name"].asString()), QStringLiteral("P006"));
        QCOMPARE(request["pos"][7].asDouble(), 1.0);
        QVERIFY(waitUntil([&] { return w<QLineEdit>(e, "label_P0")->text() == QStringLiteral("1.0000"); }));
    }

    // Hand-typed values: a field that is no number is refused with its
    // message; typed values are written into the job point and saved.
    void handTypedValues()
    {
        addJobPoint("P008", 1);
        InstructionEditor *e = open(MOVJ);
        auto *names = w<QComboBox>(e, "m_Pname");
        names->setCurrentIndex(names->findText("P008"));
        MotionPointPanel *panel = MotionPointPanel::of(e);
        panel->setHandEditing(true);
        QVERIFY(!w<QLineEdit>(e, "label_P0")->isReadOnly());
        for (int i = 0; i < 6; ++i)
            w<QLineEdit>(e, QString("label_P%1").arg(i).toLatin1().constData())->setText(QString::number(10 * (i + 1)));
        w<QLineEdit>(e, "label_P3")->clear();
        QVERIFY(!panel->applyTypedValues());
        QCOMPARE(toastTexts().value(0), QString::fromUtf8("P点第四个值不符合规范，请重新修改！"));
        QCOMPARE(doc()->findPosition("P008")->data[10], 4.0);
        w<QLineEdit>(e, "label_P3")->setText("40");
        sim->clearRequests();
        QVERIFY(panel->applyTypedValues());
        QVERIFY(sim->waitFor(0x3120, 1, 5000));
        QCOMPARE(sent({0x3125, 0x3120}), (QList<quint16>{0x3125, 0x3120}));
        QCOMPARE(doc()->findPosition("P008")->data[7], 10.0);
        QCOMPARE(doc()->findPosition("P008")->data[10], 40.0);
        panel->setHandEditing(false);
    }

    // The simulator moves to a point only while the enabling switch is held.
    void moveRunsOnlyWhileTheSwitchIsHeld()
    {
        SimState &s = sim->state();
        s.mode = 0;
        s.robot(1).servo = 3;
        s.deadman = 0;
        QVERIFY(Robot::getInstance()->sendCommand(0x3005, R"({"robot":1,"posName":"P001","jobName":"MOTION1","suffixname":".JBR"})"));
        QVERIFY(sim->waitFor(0x3005, 1, 5000));
        QVERIFY(s.movingTo.isEmpty());
        s.deadman = 1;
        QVERIFY(Robot::getInstance()->sendCommand(0x3005, R"({"robot":1,"posName":"P001","jobName":"MOTION1","suffixname":".JBR"})"));
        QVERIFY(sim->waitFor(0x3005, 2, 5000));
        QCOMPARE(s.movingTo, QStringLiteral("P001"));
        QVERIFY(Robot::getInstance()->sendCommand(0x2301, R"({"deadman":0})"));
        QVERIFY(sim->waitFor(0x2301, 1, 5000));
        QVERIFY(s.movingTo.isEmpty());
    }

    // ------------------------------------------------------------------ links

    // The main window, the window manager and the robot object hide the page
    // without creating it; the status bar's coordinate lays the panel out
    // and asks for no conversion.
    void linksHideAndLayOutThePage()
    {
        InstructionEditor *e = open(MOVJ);
        QVERIFY(e->isVisible());
        MotionEditorLink *link = ScreenLinks::motionEditor();
        QVERIFY(link);
        link->hideEditor();
        QVERIFY(!e->isVisible());
        const int polls = sim->count(0x2F07);
        QTest::qWait(600);
        QCOMPARE(sim->count(0x2F07), polls);
        e = open(MOVJ);
        QVERIFY(Neighbours::hidePointToPointEditor());
        QVERIFY(!e->isVisible());

        e = open(MOVL);
        sim->clearRequests();
        auto *frame = w<QComboBox>(e, "pPointCombox");
        Robot::getInstance()->robotType = R_SCARA;
        link->setCoordinateDisplay(QString::fromUtf8("用户3"), R_SCARA);
        QCOMPARE(frame->currentIndex(), 3);
        for (int k = 1; k <= 7; ++k)
            QCOMPARE(!w<QLabel>(e, qPrintable(QString("label_Axis%1").arg(k)))->isHidden(), k <= 4);
        QCOMPARE(w<QWidget>(e, "ppointtabwidget")->size(), QSize(311, 187));
        link->setCoordinateDisplay(QString::fromUtf8("关节"), R_GENERAL_7S);
        QCOMPARE(frame->currentIndex(), 0);
        QVERIFY(!w<QLabel>(e, "label_C6")->isHidden());
        QCOMPARE(w<QWidget>(e, "ppointtabwidget")->size(), QSize(311, 280));
        link->setCoordinateDisplay(QStringLiteral("other"), R_GENERAL_1S);
        QCOMPARE(frame->currentIndex(), 0);
        QVERIFY(w<QLabel>(e, "label_Axis2")->isHidden());
        QCOMPARE(w<QWidget>(e, "ppointtabwidget")->size(), QSize(311, 100));
        QTest::qWait(100);
        QCOMPARE(sim->count(0x2A12), 0);
        // A hidden page is left alone.
        e->hide();
        link->setCoordinateDisplay(QString::fromUtf8("直角"), R_GENERAL_6S);
        QCOMPARE(frame->currentIndex(), 0);
    }

    // A one-axis robot moves only with MOVJ in the joint frame.
    void oneAxisRobotRefusals()
    {
        Robot::getInstance()->robotType = R_GENERAL_1S;
        InstructionEditor *e = open(MOVL);
        QVERIFY(!e->confirm());
        QCOMPARE(toastTexts().value(0), QString::fromUtf8("一轴机器人不支持MOVL指令！"));
        e = open(MOVJ);
        w<QComboBox>(e, "currentLocation")->setCurrentIndex(1);
        TestSupport::clearToasts();
        QVERIFY(!e->confirm());
        QCOMPARE(toastTexts().value(0), QString::fromUtf8("一轴机器人只支持关节坐标系！"));
        QCOMPARE(doc()->commandCount(), 2);
        w<QComboBox>(e, "currentLocation")->setCurrentIndex(0);
    }

    // A confirmed motion keeps its V, PL, ACC and DEC texts under its kind;
    // MOVCA keeps none.
    void confirmedParametersAreRemembered()
    {
        editor->clearLastMoveParameters();
        InstructionEditor *e = open(MOVL);
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        w<QLineEdit>(e, "m_pLineEditValueTwo")->setText("200");
        w<QLineEdit>(e, "m_pLineEditValueThree")->setText("2");
        w<QLineEdit>(e, "m_pLineEditValueSix")->setText("30");
        w<QLineEdit>(e, "m_pLineEditValueSeven")->setText("");
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(editor->lastVelocity(1), QStringLiteral("200"));
        QCOMPARE(editor->lastPl(1), QStringLiteral("2"));
        QCOMPARE(editor->lastAcc(1), QStringLiteral("30"));
        QCOMPARE(editor->lastDec(1), QString());
        e = open(MOVCA);
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        w<QLineEdit>(e, "m_pLineEditValueTwo")->setText("300");
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        for (int slot = 0; slot < 12; ++slot)
            QVERIFY(editor->lastVelocity(slot) != QStringLiteral("300"));
    }

    // ------------------------------------------------------------------ IMOV, SAMOV point page

    // A left press on the point text opens the point page on the job's S
    // points ("新建" first), with the instruction's point shown read-only;
    // "新建" unlocks the frame and the values; other presses do nothing.
    void pointPageListsAndShowsThePoints()
    {
        App::isDeg = true;
        addJobPoint("S010", 3);
        addJobPoint("S002", 1, 1);
        JobPosition *s2 = doc()->findPosition("S002");
        s2->data[10] = 1.5707963;
        s2->data[11] = s2->data[12] = s2->data[13] = 0;
        addJobPoint("S001", 2);
        InstructionEditor *e = open(IMOV);
        auto *field = w<QLineEdit>(e, "m_pLineEditIMOVValueOne");
        auto *stack = w<QStackedWidget>(e, "stackedWidget");
        field->setText("2(1 2 3 90 5 6)");
        QTest::mousePress(field, Qt::RightButton);
        QCOMPARE(stack->currentIndex(), 0);
        QTest::mousePress(field, Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), 1);
        auto *list = w<QComboBox>(e, "m_SnameList");
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QCOMPARE(items, (QStringList{QString::fromUtf8("新建"), "S001", "S002", "S010"}));
        QCOMPARE(list->currentText(), QStringLiteral("S002"));
        IncrementPointPage *page = IncrementPointPage::of(e);
        QCOMPARE(page->frameColumn(), 1);
        QStringList shown;
        for (QLineEdit *edit : page->valueEdits())
            shown << edit->text();
        QCOMPARE(shown, (QStringList{"1", "2", "3", "90", "0", "0", "0"}));
        QVERIFY(!page->valueEdits().at(0)->isEnabled());
        QVERIFY(!w<QTableWidget>(e, "cp_type_tableWidget")->isEnabled());
        QCOMPARE(w<QTableWidget>(e, "m_ptableWidgetParametercontent")->item(4, 0)->text(), QStringLiteral("A"));
        // A new point: frame RF, values reset to 0 and editable.
        list->setCurrentIndex(0);
        QCOMPARE(page->frameColumn(), 0);
        QVERIFY(page->valueEdits().at(0)->isEnabled());
        QCOMPARE(page->valueEdits().at(3)->text(), QStringLiteral("0"));
        QCOMPARE(w<QTableWidget>(e, "m_ptableWidgetParametercontent")->item(1, 0)->text(), QStringLiteral("J1"));
        // A text without one "(" opens on "新建".
        page->cancel();
        field->setText("12");
        QTest::mousePress(field, Qt::LeftButton);
        QCOMPARE(list->currentIndex(), 0);
        e->cancel();
    }

    // The point page's OK: the point text of the next free number with one
    // entry per axis (SAMOV: "N" for an empty value), the frame carried
    // over, ACC and DEC following V; bad values stay red on the page.
    void pointPageOkWritesThePointText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("acc");
        QTest::newRow("IMOV BF") << int(IMOV) << QStringList{"0", "0", "10", "", "0", "0", ""} << 1 << true
                                 << "5(0 0 10 0 0 0)" << "1";
        QTest::newRow("SAMOV RF") << int(SAMOV) << QStringList{"0", "0", "10", "", "-500", "0", ""} << 0 << true
                                  << "5(0 0 10 N -500 0)" << "10";
        QTest::newRow("exponent") << int(IMOV) << QStringList{"1e3", "0", "0", "0", "0", "0", ""} << 0 << false
                                  << QString() << QString();
        QTest::newRow("letters") << int(IMOV) << QStringList{"0", "12a", "0", "0", "0", "0", ""} << 0 << false
                                 << QString() << QString();
        QTest::newRow("too large") << int(IMOV) << QStringList{"0", "0", "1000000", "0", "0", "0", ""} << 0 << false
                                   << QString() << QString();
    }
    void pointPageOkWritesThePointText()
    {
        QFETCH(int, type);
        QFETCH(QStringList, typed);
        QFETCH(int, column);
        QFETCH(bool, accepted);
        QFETCH(QString, text);
        QFETCH(QString, acc);
        const char letter = type == IMOV ? 'S' : 'R';
        addJobPoint(qPrintable(QString(QLatin1Char(letter)) + "001"), 1);
        addJobPoint(qPrintable(QString(QLatin1Char(letter)) + "004"), 1);
        InstructionEditor *e = open(type);
        auto *field = w<QLineEdit>(e, "m_pLineEditIMOVValueOne");
        QTest::mousePress(field, Qt::LeftButton);
        IncrementPointPage *page = IncrementPointPage::of(e);
        w<QTableWidget>(e, "cp_type_tableWidget")->setCurrentCell(0, column);
        for (int i = 0; i < 7; ++i)
            page->valueEdits().at(i)->setText(typed.at(i));
        QCOMPARE(page->accept(), accepted);
        auto *stack = w<QStackedWidget>(e, "stackedWidget");
        if (!accepted) {
            QCOMPARE(stack->currentIndex(), 1);
            bool red = false;
            for (QLineEdit *edit : page->valueEdits())
                red = red || edit->styleSheet().contains(QStringLiteral("255, 0, 0"));
            QVERIFY(red);
            QCOMPARE(field->text(), QString());
            e->cancel();
            return;
        }
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(field->text(), text);
        QCOMPARE(w<QComboBox>(e, "m_pComboIMOVCoord")->currentIndex(), column);
        QCOMPARE(w<QLabel>(e, "m_pLabelIMOVArguTwo")->text(), column == 0 ? QStringLiteral("VJ") : QStringLiteral("V"));
        QCOMPARE(w<QLineEdit>(e, "m_pLineEditIMOVValueSix")->text(), acc);
        QCOMPARE(w<QLineEdit>(e, "m_pLineEditIMOVValueSeven")->text(), acc);
        e->cancel();
    }

    // The confirmed IMOV makes its new S point in the frame, tool and user
    // frame of the point page.
    void newIncrementPointTakesThePointPageFrames()
    {
        IncrementPointPage::resetRememberedFrames();
        InstructionEditor *e = open(IMOV);
        QTest::mousePress(w<QLineEdit>(e, "m_pLineEditIMOVValueOne"), Qt::LeftButton);
        IncrementPointPage *page = IncrementPointPage::of(e);
        w<QTableWidget>(e, "cp_type_tableWidget")->setCurrentCell(0, 3);
        QVERIFY(!w<QComboBox>(e, "m_userCoord")->isHidden());
        w<QComboBox>(e, "m_toolCoord")->setCurrentIndex(2);
        w<QComboBox>(e, "m_userCoord")->setCurrentIndex(3);
        page->valueEdits().at(0)->setText("15");
        QVERIFY(page->accept());
        QCOMPARE(w<QLineEdit>(e, "m_pLineEditIMOVValueOne")->text(), QStringLiteral("1(15 0 0 0 0 0)"));
        w<QLineEdit>(e, "m_pLineEditIMOVValueTwo")->setText("100");
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        JobPosition *p = doc()->findPosition("S001");
        QVERIFY(p);
        QCOMPARE(p->data[0], 3.0);
        QCOMPARE(p->data[1], 1.0);
        QCOMPARE(p->data[3], 2.0);
        QCOMPARE(p->data[4], 3.0);
        QCOMPARE(p->data[7], 15.0);
        // The next page of the run starts from the frames chosen last.
        e = open(IMOV);
        QCOMPARE(IncrementPointPage::of(e)->toolIndex(), 2);
        QCOMPARE(IncrementPointPage::of(e)->userIndex(), 3);
        e->cancel();
    }

    // In a background-task program IMOV adds its new S point (0x3124) and
    // a modify sends the changed point (0x3125), both in the one payload
    // form: a typed 0.1 travels as 0.10.
    void backgroundTaskIncrementPointsGoOutInThePayloadForm()
    {
        struct TaskSink : InstructionSink
        {
            mutable JobProgram program;
            std::vector<std::unique_ptr<Command>> accepted;
            bool acceptInstruction(std::unique_ptr<Command> c) override
            {
                accepted.push_back(std::move(c));
                return true;
            }
            void editorCancelled() override {}
            bool isBackgroundTask() const override { return true; }
            JobProgram *taskProgram() const override { return &program; }
        } sink;
        App::isDeg = false;
        sim->clearRequests();
        InstructionEditor *e = open(IMOV, nullptr, 0, &sink);
        w<QComboBox>(e, "m_pComboIMOVCoord")->setCurrentIndex(1);
        w<QLineEdit>(e, "m_pLineEditIMOVValueOne")->setText("1(0.1 0 0 0 0 0)");
        w<QLineEdit>(e, "m_pLineEditIMOVValueTwo")->setText("100");
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QVERIFY(sim->waitFor(0x3124, 1, 5000));
        const ControllerSimulator::Request added = sim->requests(0x3124).first();
        QVERIFY2(added.payload.startsWith("{\"robotpos\":{\"ctype\":3,\"data\":[0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.10,0.0,"),
                 added.payload.constData());
        QVERIFY2(added.payload.contains(",0.0],\"key\":\"S001\"},\"time\":\""), added.payload.constData());
        QVERIFY(added.payload.endsWith("\"}\n"));
        QCOMPARE(added.payload, JsonPayload::toBytes(added.json));
        QCOMPARE(int(sink.accepted.size()), 1);

        e = open(IMOV, sink.accepted.front().get(), 0, &sink);
        w<QLineEdit>(e, "m_pLineEditIMOVValueOne")->setText("1(0 2.25 0 0 0 0)");
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QVERIFY(sim->waitFor(0x3125, 1, 5000));
        const ControllerSimulator::Request changed = sim->requests(0x3125).first();
        QVERIFY2(changed.payload.startsWith("{\"robotpos\":{\"ctype\":3,\"data\":[0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,2.250,"),
                 changed.payload.constData());
        QCOMPARE(changed.payload, JsonPayload::toBytes(changed.json));
        QCOMPARE(sink.program.findPosition("S001")->data[8], 2.25);
    }

    // Modifying: the list is locked on the line's point, its values are
    // editable, and a frame carried over leaves ACC and DEC alone.
    void modifiedIncrementLocksItsPoint()
    {
        addJobPoint("R003", 1);
        doc()->findPosition("R003")->data[11] = 99999;
        Json::Value loaded = std::unique_ptr<Command>(createCommandOfType(SAMOV))->toJson();
        loaded["positionId"] = "R003";
        loaded["imovecoord"] = "RF";
        std::unique_ptr<Command> existing(createCommandFromJson(loaded, doc()->program()));
        InstructionEditor *e = open(SAMOV, existing.get());
        auto *field = w<QLineEdit>(e, "m_pLineEditIMOVValueOne");
        QCOMPARE(field->text(), QStringLiteral("3(1 2 3 4 N 6)"));
        const QString acc = w<QLineEdit>(e, "m_pLineEditIMOVValueSix")->text();
        QTest::mousePress(field, Qt::LeftButton);
        IncrementPointPage *page = IncrementPointPage::of(e);
        auto *list = w<QComboBox>(e, "m_SnameList");
        QCOMPARE(list->currentText(), QStringLiteral("R003"));
        QVERIFY(!list->isEnabled());
        QVERIFY(page->valueEdits().at(0)->isEnabled());
        QCOMPARE(page->valueEdits().at(4)->text(), QString());
        page->applyFrameIndex(2);
        QCOMPARE(w<QLabel>(e, "m_pLabelIMOVArguTwo")->text(), QStringLiteral("V"));
        QCOMPARE(w<QLineEdit>(e, "m_pLineEditIMOVValueSix")->text(), acc);
        e->cancel();
    }

    // The point page shows the rows and frame cells of the robot type.
    void pointPageLayoutByRobotType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("toolCell");
        QTest::addColumn<int>("width");
        QTest::newRow("six-axis") << int(R_GENERAL_6S) << 6 << true << 600;
        QTest::newRow("SCARA") << int(R_SCARA) << 4 << false << 450;
        QTest::newRow("three-axis") << int(R_THREE_CARTESIAN_COORDINATE) << 3 << true << 450;
        QTest::newRow("three-axis SCARA") << int(R_SCARA_THREEAXIS) << 3 << true << 450;
        QTest::newRow("five-axis") << int(R_GENERAL_5S) << 5 << true << 600;
        QTest::newRow("two-axis") << int(R_SCARA_TWOAXIS) << 2 << false << 450;
        QTest::newRow("one-axis") << int(R_GENERAL_1S) << 1 << false << 150;
        QTest::newRow("seven-axis") << int(R_GENERAL_7S) << 7 << true << 600;
    }
    void pointPageLayoutByRobotType()
    {
        QFETCH(int, type);
        QFETCH(int, rows);
        QFETCH(bool, toolCell);
        QFETCH(int, width);
        Robot::getInstance()->robotType = RobotType(type);
        InstructionEditor *e = open(IMOV);
        QTest::mousePress(w<QLineEdit>(e, "m_pLineEditIMOVValueOne"), Qt::LeftButton);
        const QVector<QLineEdit *> edits = IncrementPointPage::of(e)->valueEdits();
        auto *table = w<QTableWidget>(e, "m_ptableWidgetParametercontent");
        for (int r = 1; r <= 7; ++r) {
            QCOMPARE(!edits.at(r - 1)->isHidden(), r <= rows);
            QCOMPARE(!table->isRowHidden(r), r <= rows);
        }
        auto *frames = w<QTableWidget>(e, "cp_type_tableWidget");
        QCOMPARE(frames->columnWidth(2) > 0, toolCell);
        QCOMPARE(frames->width(), width);
        e->cancel();
    }
};

QTEST_MAIN(TestMotionPanel)
#include "tst_motionpanel.moc"
