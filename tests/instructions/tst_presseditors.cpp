// The press-tending, SETPOSMSG and WINDOW editors with the program editor as
// the sink, a real job and the controller simulator over the real link:
// every kind loads a stored line and confirms back to the same line (also
// under a translated interface); new instructions take their kind's
// presets; loaded values outside their lists, bad wait times, hostile
// WINDOW texts and SETPOSMSG constants are refused; new local points come
// from the current robot's polled record; global points count only once
// the controller answered for exactly that point. Teaching and hand
// modification store a chosen point only from a fresh record of the current
// robot or from values that are all numbers; a global point is written only
// after the level check and the operator's yes, and counts as stored only
// once reading it back shows it.
#include "commandinsert.h"
#include "editorcatalogue.h"
#include "instructioneditor.h"
#include "instructioneditors.h"
#include "instructionsink.h"
#include "jsonpayload.h"
#include "motion/motionpointpanel.h"
#include "press/presspage.h"
#include "shared/pointcomboxwidget.h"

#include "app.h"
#include "command.h"
#include "commands.h"
#include "controllersimulator.h"
#include "linksettle.h"
#include "currentrobot.h"
#include "helpers.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "promptwidget.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "teachboxwidgetfoundation.h"
#include "testsupport.h"
#include "livepagebench.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using TestSupport::waitUntil;

QStringList toastTexts()
{
    QStringList t;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        t << m->text;
    return t;
}


// The instruction of one job line, as the job reader makes it.
std::unique_ptr<Command> parsed(const QString &line, std::unique_ptr<JobProgram> &holder)
{
    const std::string text = "E001 = 0,1,0,0,0,0,0,1,2,3,0,0,0,0,100,0,0,0,0,0,0\n"
                             "P001 = 0,1,0,0,0,0,0,1,2,3,4,5,6,0\n"
                             "ROBOTTYPE = [R_GENERAL_6S]\nDOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\nNOP\n"
                             + line.toStdString() + "\nEND\n";
    std::string error;
    holder.reset(parseJobText(text.data(), text.size(), &error));
    if (!holder || !holder->commandAt(1))
        return nullptr;
    return std::unique_ptr<Command>(createCommandFromJson(holder->commandAt(1)->toJson(), nullptr));
}

// A background-task editor standing in for the real one.
struct TaskSink : InstructionSink
{
    std::vector<std::unique_ptr<Command>> accepted;
    bool acceptInstruction(std::unique_ptr<Command> c) override
    {
        accepted.push_back(std::move(c));
        return true;
    }
    void editorCancelled() override {}
    bool isBackgroundTask() const override { return true; }
};

} // namespace

class TestPressEditors : public QObject, public LivePageBench
{
    Q_OBJECT



    InstructionEditor *open(int type, const Command *existing = nullptr, InstructionSink *sink = nullptr)
    {
        auto *page = LivePageBench::open(type, existing, 0, sink);
        // Each test asks the live position in joints unless it says so.
        if (auto *live = page ? page->findChild<QComboBox *>(QStringLiteral("curCoord")) : nullptr)
            live->setCurrentIndex(0);
        return page;
    }
    template <class T> T *w(InstructionEditor *e, const char *name) { return e->findChild<T *>(QString::fromLatin1(name)); }

    // The line after NOP, as the job now holds it.
    QString firstLine() const
    {
        Command *c = doc()->commandAt(1);
        return c ? QString::fromStdString(c->toJobText()) : QString();
    }

    void setExternalAxes(int n)
    {
        Robot *robot = Robot::getInstance();
        robot->m_slaveConfigs.clear();
        for (int i = 0; i < 4; ++i) {
            RobotSlaveConfig config;
            config.syncSum = n;
            robot->m_slaveConfigs << config;
        }
    }

    void addJobPoint(const char *name, double first)
    {
        auto *p = new JobPosition;
        p->setName(name);
        p->data[0] = 0;
        for (int i = 0; i < 7; ++i)
            p->data[7 + i] = first + i;
        QVERIFY(doc()->addPosition(name, p));
    }


    // The page with the chosen point of a kind (0 P, 1 GP, 2 E, 3 GE).
    InstructionEditor *openWithPoint(int kind, const char *name)
    {
        InstructionEditor *e = open(PH_TOLOCALSAFEPOS);
        w<QComboBox>(e, "m_pPosType")->setCurrentIndex(kind);
        static const char *const combos[4] = {"m_pPosName", "m_pGPosName", "m_pEPosName", "m_pGEPosName"};
        auto *names = w<QComboBox>(e, combos[kind]);
        names->setCurrentIndex(names->findText(QString::fromLatin1(name)));
        return e;
    }
    bool globalKnown(InstructionEditor *e, const char *name)
    {
        PressGlobalPoints *g = PressGlobalPoints::of(*e);
        return g && g->known(QString::fromLatin1(name));
    }
    QVector<double> pointValues(const char *name)
    {
        QVector<double> v;
        if (JobPosition *p = doc()->findPosition(name))
            for (int i = 0; i < JobPosition::kValues; ++i)
                v << p->data[i];
        return v;
    }
    // The live position arrives only as the test sends it.
    void sendRecord(int robot, const Json::Value &values, int coord = 0)
    {
        Json::Value r(Json::objectValue);
        r["robot"] = robot;
        r["coord"] = coord;
        r["configuration"] = 0;
        r["pos"] = values;
        r["posDeg"] = values;
        sim->send(0x2F08, r);
    }
    // The external axes report fixed values.
    void fixExternalAxes(double first)
    {
        sim->setHandler(0x7012, [first](ControllerSimulator &s, const ControllerSimulator::Request &) {
            Json::Value v(Json::objectValue);
            v["coord"] = 0;
            Json::Value axes(Json::arrayValue);
            for (int i = 0; i < 5; ++i)
                axes.append(first + i);
            v["posSync"] = axes;
            s.send(0x7013, v);
        });
    }
    void addExternalPoint(const char *name)
    {
        auto *p = new JobPosition;
        p->setName(name);
        for (int i = 7; i < 19; ++i)
            p->data[i] = i;
        QVERIFY(doc()->addPosition(name, p));
    }
    // Everything the simulator sent so far has reached the page: a live
    // record sent after it shows (the poll answers no more).
    void allRepliesArrived(InstructionEditor *e)
    {
        sim->removeHandler(0x2F07);
        Json::Value values(Json::arrayValue);
        for (int i = 0; i < 7; ++i)
            values.append(123);
        sendRecord(1, values);
        QVERIFY(waitUntil([&] { return w<QLabel>(e, "label_C0")->text() == QStringLiteral("123.00"); }));
    }
    // Everything the page sent so far has reached the simulator: a later
    // poll of the live position arrived.
    void earlierRequestsArrived()
    {
        const int polls = sim->count(0x2F07);
        QVERIFY(sim->waitFor(0x2F07, polls + 1, 5000));
    }
    QList<Json::Value> sent(quint16 code) const
    {
        QList<Json::Value> list;
        for (const ControllerSimulator::Request &r : sim->requests(code))
            list << r.json;
        return list;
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
        App::backgroundTaskEditing = false;
        App::isDeg = false;
        App::userLevel = 1;
        setCurrentRobot(0, 1);
        setExternalAxes(2);
        Robot::getInstance()->robotType = R_GENERAL_6S;
        editor->setModifyState(0);
        installDefaultHandlers(*sim);
        for (int i = 0; i < 7; ++i)
            sim->state().robot(1).joints[i] = 40 + i;
        editor->openCreatedJob(QStringLiteral("PRESS1"));
        QVERIFY(sim->waitFor(0x3120, 1, 15000));
        editor->selectProgramLine(0);
        sim->clearRequests();
    }
    void cleanup()
    {
        PromptWidget::getInstance()->hide();
        App::pendingOperation = 0;
        App::userLevel = 1;
        hidePopMask();
        // Closed pages are deleted on the next event-loop turn.
        TeachBoxWidgetFoundation::closeAllMainPages();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestSupport::clearToasts();
    }
    void cleanupTestCase() { tearDownBench(); }

    // ------------------------------------------------------------------
    // A stored line, loaded and confirmed without a change, is written
    // back unchanged: the load wins over every preset of the kind.
    void storedLinesComeBackUnchanged_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("translated");
        const char *const lines[] = {
            "PH_DEALBEFOREPICK LOCAL",
            "PH_DEALBEFOREDROP PREV DISABLE",
            "PH_STARTPUNCH PREV",
            "PH_WAITPUNCHDONE LOCAL",
            "PH_DEALAFTERPICK LOCAL UNNOTICE",
            "PH_DEALAFTERDROP PREV NOTICE DISABLE",
            "PH_FIXTUREOPEN FIXTURE_ID = 2 9999",
            "PH_FIXTURECLOSE FIXTURE_ID = 1 0 DISABLE",
            "PH_WAITDIN PREVTOPPOS ID = 2 1",
            "PH_WAITDIN LOCALTOPPOS ID = 4 0",
            "PH_WAITDIN SPAREDIN4 1",
            "PH_DOUT FIXTURE2PICK 1",
            "PH_MULTIPLEPUNON ID = 3  PREV",
            "PH_MULTIPLEPUNOFF ID = 1  LOCAL DISABLE",
            "PH_TOLOCALSAFEPOS P001 MovJ VJ = 25.5 % PL = 3",
            "PH_REACHPICKPOS P001 MovL V = 500 mm/s PL = 0 ID = 7",
            "PH_REACHDROPPOS P001 MovJ VJ = 10 % PL = 5",
            "PH_TOPREVUPPOS E001 MovL V = 100 mm/s PL = 1 SYNC = 1",
            "PH_RELOCALUPPOS GP005 MovJ VJ = 100 % PL = 2 ID = 99 DISABLE",
            "PH_REPREVSAFEPOS GE010 MovL V = 9999 mm/s PL = 0 SYNC = 0",
            "SETPOSMSG P001 1 [-] I003 GI010 7",
            "SETPOSMSG GE$GI005 0 1 2 3 4",
            "SETPOSMSG GP$I100 [-] [-] [-] [-] 999",
            "WINDOW [$Pick a box$] I007 3 [$A$] 1 [$Bb$] -2 [$Cccc$] 999999",
            "WINDOW [$ $] I100 1 [$ok$] -999999 DISABLE",
            // Stored options longer than the form lets one type stay whole.
            "WINDOW [$Pick$] I007 2 [$Longer$] 1 [$Options$] -2",
        };
        for (const char *line : lines) {
            QTest::addRow("%s", line) << QString::fromLatin1(line) << false;
            QTest::addRow("translated %s", line) << QString::fromLatin1(line) << true;
        }
    }
    void storedLinesComeBackUnchanged()
    {
        QFETCH(QString, line);
        QFETCH(bool, translated);
        TestSupport::MarkingTranslator translator;
        if (translated)
            QCoreApplication::installTranslator(&translator);
        addJobPoint("P001", 1);
        auto *e = new JobPosition;
        e->setName("E001");
        QVERIFY(doc()->addPosition("E001", e));
        std::unique_ptr<JobProgram> holder;
        std::unique_ptr<Command> stored = parsed(line, holder);
        QVERIFY(stored);
        QCOMPARE(QString::fromStdString(stored->toJobText()), line);
        InstructionEditor *page = open(stored->type, stored.get());
        QVERIFY(page);
        // A global point counts once the controller answered for it.
        QVERIFY2(waitUntil([&] { return page->confirm(); }), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(firstLine(), line);
        if (translated)
            QCoreApplication::removeTranslator(&translator);
    }

    // New instructions confirmed without a change carry their kind's presets.
    void newInstructionsTakeTheirPresets_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("line");
        QTest::newRow("before pick") << int(PH_DEALBEFOREPICK) << "PH_DEALBEFOREPICK PREV";
        QTest::newRow("before drop") << int(PH_DEALBEFOREDROP) << "PH_DEALBEFOREDROP LOCAL";
        QTest::newRow("start punch") << int(PH_STARTPUNCH) << "PH_STARTPUNCH LOCAL";
        QTest::newRow("after pick") << int(PH_DEALAFTERPICK) << "PH_DEALAFTERPICK PREV NOTICE";
        QTest::newRow("after drop") << int(PH_DEALAFTERDROP) << "PH_DEALAFTERDROP LOCAL NOTICE";
        QTest::newRow("fixture") << int(PH_FIXTURECLOSE) << "PH_FIXTURECLOSE FIXTURE_ID = 1 0";
        QTest::newRow("wait input") << int(PH_WAITDIN) << "PH_WAITDIN PREVTOPPOS ID = 1 0";
        QTest::newRow("output") << int(PH_DOUT) << "PH_DOUT FIXTURE1PICK 0";
        QTest::newRow("multiple off") << int(PH_MULTIPLEPUNOFF) << "PH_MULTIPLEPUNOFF ID = 1  LOCAL";
    }
    void newInstructionsTakeTheirPresets()
    {
        QFETCH(int, type);
        QFETCH(QString, line);
        InstructionEditor *e = open(type);
        QVERIFY(e);
        QVERIFY(e->confirm());
        QCOMPARE(firstLine(), line);
    }

    // An input other than a press's top dead centre has no press number:
    // the row goes, the state row moves up and ID stays 1.
    void waitInputWithoutPressRow()
    {
        InstructionEditor *e = open(PH_WAITDIN);
        w<QComboBox>(e, "m_pPhWaitInNum")->setCurrentIndex(2);
        QCOMPARE(w<QWidget>(e, "m_pPhWaitInState")->y(), 112);
        w<QComboBox>(e, "m_pPhWaitInValue")->setCurrentIndex(5);
        QVERIFY(!w<QWidget>(e, "m_pPhWaitInNum")->isVisible());
        QVERIFY(!w<QWidget>(e, "m_pLabelArgu_4")->isVisible());
        QCOMPARE(w<QWidget>(e, "m_pPhWaitInState")->y(), 75);
        QCOMPARE(w<QWidget>(e, "m_pPhWaitDinEg")->y(), 111);
        QVERIFY(e->confirm());
        auto *c = dynamic_cast<NEWPUNCHCommand *>(doc()->commandAt(1));
        QVERIFY(c);
        QCOMPARE(c->ID, 1);
        QCOMPARE(firstLine(), QStringLiteral("PH_WAITDIN LOCALALLOWDROP 0"));
    }

    // A value the lists do not offer is never written as 0 or empty: OK
    // refuses and the job stays as it was.
    void loadedValuesOutsideTheirListsAreRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("value");
        QTest::newRow("fixture 3") << int(PH_FIXTUREOPEN) << "fixture" << 3;
        QTest::newRow("fixture 0") << int(PH_FIXTURECLOSE) << "fixture" << 0;
        QTest::newRow("press 5") << int(PH_WAITDIN) << "ID" << 5;
        QTest::newRow("multiple press 0") << int(PH_MULTIPLEPUNON) << "ID" << 0;
        QTest::newRow("pallet 120") << int(PH_REACHPICKPOS) << "ID" << 120;
        QTest::newRow("window count 4") << int(WINDOW) << "count" << 4;
        QTest::newRow("window count 0") << int(WINDOW) << "count" << 0;
    }
    void loadedValuesOutsideTheirListsAreRefused()
    {
        QFETCH(int, type);
        QFETCH(QString, member);
        QFETCH(int, value);
        addJobPoint("P001", 1);
        std::unique_ptr<Command> fresh(createCommandOfType(type));
        Json::Value j = fresh->toJson();
        j[member.toStdString()] = value;
        if (type == PH_REACHPICKPOS) {
            j["positionId"] = "P001";
            j["palletOn"] = 1;
            j["V"] = 10.0;
            j["vUnit"] = 2;
        }
        if (type == WINDOW) {
            j["text1"] = "t";
            j["text2"] = "a";
            j["variable"] = "I001";
        }
        std::unique_ptr<Command> stored(createCommandFromJson(j, nullptr));
        const int before = doc()->commandCount();
        InstructionEditor *e = open(type, stored.get());
        QVERIFY(!e->confirm());
        QCOMPARE(doc()->commandCount(), before);
        QVERIFY(e->isVisible());
    }

    void windowVariableOutsideTheListIsRefused()
    {
        std::unique_ptr<Command> c(createCommandOfType(WINDOW));
        auto *win = static_cast<WINDOWCommand *>(c.get());
        win->text1 = "t";
        win->text2 = "a";
        win->variable = "I200";
        InstructionEditor *e = open(WINDOW, c.get());
        QCOMPARE(w<QComboBox>(e, "m_pVariable")->currentIndex(), -1);
        QVERIFY(!e->confirm());
        QCOMPARE(doc()->commandCount(), 2);
    }

    void fixtureWaitTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("9999") << "9999" << true;
        QTest::newRow("0") << "0" << true;
        QTest::newRow("10000") << "10000" << false;
        QTest::newRow("-1") << "-1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("1.5") << "1.5" << false;
    }
    void fixtureWaitTime()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        InstructionEditor *e = open(PH_FIXTUREOPEN);
        w<QComboBox>(e, "m_pPhFixtureNum")->setCurrentIndex(1);
        w<QLineEdit>(e, "m_pPhWaitTime")->setText(text);
        QCOMPARE(e->confirm(), accepted);
        if (accepted) {
            QCOMPARE(firstLine(), QStringLiteral("PH_FIXTUREOPEN FIXTURE_ID = 2 ") + text);
        } else {
            QCOMPARE(toastTexts(), QStringList{QString::fromUtf8("等待时间参数错误！")});
            QCOMPARE(doc()->commandCount(), 2);
        }
    }

    // WINDOW texts go between "[$" and "$]": nothing that ends them early.
    void windowTexts_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("toast");
        QTest::newRow("hash in prompt") << "a#b" << "ok" << "1" << "提示内容错误";
        QTest::newRow("dollar in prompt") << "go $] END" << "ok" << "1" << "提示内容错误";
        QTest::newRow("newline in prompt") << "a\nb" << "ok" << "1" << "提示内容错误";
        QTest::newRow("dollar in caption") << "prompt" << "$" << "1" << "选项1内容错误";
        QTest::newRow("empty prompt first") << "" << "" << "1" << "提示内容错误";
        QTest::newRow("value 1000000") << "prompt" << "ok" << "1000000" << "选项1值错误";
        QTest::newRow("value 1.5") << "prompt" << "ok" << "1.5" << "选项1值错误";
        QTest::newRow("blank prompt passes") << "  " << "ok" << "-999999" << "";
    }
    void windowTexts()
    {
        QFETCH(QString, prompt);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QString, toast);
        InstructionEditor *e = open(WINDOW);
        w<QLineEdit>(e, "m_pLineEditText1")->setText(prompt);
        w<QLineEdit>(e, "m_pLineEditText2")->setText(caption);
        w<QLineEdit>(e, "m_pValue1")->setText(value);
        // Options beyond the count are neither checked nor stored.
        w<QLineEdit>(e, "m_pLineEditText3")->setText(QStringLiteral("#"));
        w<QLineEdit>(e, "m_pValue2")->setText(QStringLiteral("x"));
        QVERIFY(!w<QLineEdit>(e, "m_pValue2")->isEnabled());
        QCOMPARE(e->confirm(), toast.isEmpty());
        if (toast.isEmpty()) {
            QCOMPARE(firstLine(), QStringLiteral("WINDOW [$  $] I001 1 [$ok$] -999999"));
        } else {
            QCOMPARE(toastTexts(), QStringList{toast});
            QCOMPARE(doc()->commandCount(), 2);
        }
    }

    // SETPOSMSG constants: digits only, 0 to 999, leading zeros dropped.
    void setPosMsgConstants_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("toast");
        QTest::newRow("007") << "007" << "7" << "";
        QTest::newRow("000") << "000" << "0" << "";
        QTest::newRow("1000") << "1000" << "" << "自定义值范围有误，请修改！";
        QTest::newRow("twelve nines") << "999999999999" << "" << "自定义值范围有误，请修改！";
        QTest::newRow("1.5") << "1.5" << "" << "自定义值不符合规范，请修改！";
        QTest::newRow("-1") << "-1" << "" << "自定义值不符合规范，请修改！";
        QTest::newRow("empty") << "" << "" << "自定义值不符合规范，请修改！";
    }
    void setPosMsgConstants()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(QString, toast);
        addJobPoint("P001", 1);
        InstructionEditor *e = open(SETPOSMSG);
        QCOMPARE(w<QComboBox>(e, "m_pPositionVariable")->currentText(), QStringLiteral("P001"));
        w<QLineEdit>(e, "m_pDegRadEdit")->setText(text);
        QCOMPARE(e->confirm(), toast.isEmpty());
        if (toast.isEmpty())
            QCOMPARE(firstLine(), QStringLiteral("SETPOSMSG P001 0 ") + stored + QStringLiteral(" 0 0 0"));
        else
            QCOMPARE(toastTexts(), QStringList{toast});
    }

    void setPosMsgWithoutPointsIsRefused()
    {
        InstructionEditor *e = open(SETPOSMSG);
        QCOMPARE(w<QComboBox>(e, "m_pPositionVariable")->count(), 0);
        QVERIFY(!e->confirm());
        QCOMPARE(toastTexts(), QStringList{QString::fromUtf8("当前没有可选变量，请返回添加")});
    }

    // SETPOSMSG goes to a background-task program; WINDOW and the press
    // kinds have no such path.
    void backgroundTaskRoute()
    {
        TaskSink task;
        InstructionEditor *e = open(SETPOSMSG, nullptr, &task);
        w<QComboBox>(e, "m_pPositionVariableType")->setCurrentIndex(1);
        QCOMPARE(w<QComboBox>(e, "m_pPositionVariable")->count(), 999);
        QVERIFY(e->confirm());
        QCOMPARE(int(task.accepted.size()), 1);
        QCOMPARE(QString::fromStdString(task.accepted[0]->toJobText()), QStringLiteral("SETPOSMSG GP001 0 0 0 0 0"));
        QVERIFY(EditorCatalogue::instance().offersInBackgroundTask(SETPOSMSG));
        for (int type : {int(WINDOW), int(PH_FIXTUREOPEN), int(PH_TOPREVSAFEPOS)})
            QVERIFY(!EditorCatalogue::instance().offersInBackgroundTask(type));
    }

    // ------------------------------------------------------------------
    // A new local point: the number after the highest listed, made from
    // the polled record of the current robot (also in multi-robot mode).
    void newLocalPointFromTheLiveRecord_data()
    {
        QTest::addColumn<bool>("multiRobot");
        QTest::newRow("single robot") << false;
        QTest::newRow("multi-robot mode") << true;
    }
    void newLocalPointFromTheLiveRecord()
    {
        QFETCH(bool, multiRobot);
        if (multiRobot)
            setCurrentRobot(1, 1);
        for (const char *name : {"P001", "P002", "P003", "P004", "P005", "P006", "P007"})
            addJobPoint(name, 1);
        InstructionEditor *e = open(PH_TOLOCALSAFEPOS);
        QCOMPARE(w<QComboBox>(e, "m_pPosName")->currentText(), InstructionEditor::newPointText());
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(firstLine(), QStringLiteral("PH_TOLOCALSAFEPOS P008 MovJ VJ = 10 % PL = 0"));
        JobPosition *p = doc()->findPosition("P008");
        QVERIFY(p);
        QCOMPARE(p->data[7], 40.0);
        QCOMPARE(p->data[13], 46.0);
    }

    // Without a record of the current robot nothing is taken.
    void noRecordNoPoint()
    {
        sim->removeHandler(0x2F07);
        InstructionEditor *e = open(PH_TOLOCALSAFEPOS);
        Json::Value other(Json::objectValue);
        other["robot"] = 2;
        other["coord"] = 0;
        Json::Value pos(Json::arrayValue);
        for (int i = 0; i < 7; ++i)
            pos.append(90 + i);
        other["pos"] = pos;
        other["posDeg"] = pos;
        sim->send(0x2F08, other);
        QVERIFY(sim->waitFor(0x2F07, 2, 5000));
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().contains(QString::fromUtf8("获取当前位置坐标失败，请重试！")));
        QVERIFY(!doc()->findPosition("P001"));
        QCOMPARE(doc()->commandCount(), 2);
    }

    void pastP999IsRefused()
    {
        addJobPoint("P999", 1);
        InstructionEditor *e = open(PH_TOLOCALSAFEPOS);
        QVERIFY(!e->confirm());
        QCOMPARE(doc()->commandCount(), 2);
        QVERIFY(w<QLabel>(e, "m_pLabelComment_2")->styleSheet().contains("255, 0, 0"));
    }

    // A new E point: the record's numbers and the external axes' reply,
    // angles taken once (shown in degrees or not).
    void newExternalPoint_data()
    {
        QTest::addColumn<bool>("degrees");
        QTest::addColumn<int>("frame");
        QTest::newRow("joints") << false << 0;
        QTest::newRow("Cartesian shown in degrees") << true << 1;
    }
    void newExternalPoint()
    {
        QFETCH(bool, degrees);
        QFETCH(int, frame);
        App::isDeg = degrees;
        fixExternalAxes(5.5);
        for (int i = 0; i < 7; ++i)
            sim->state().robot(1).cartesian[i] = 0.25 + i;
        InstructionEditor *e = open(PH_REACHDROPPOS);
        w<QComboBox>(e, "m_pPosType")->setCurrentIndex(2);
        w<QComboBox>(e, "curCoord")->setCurrentIndex(frame);
        MotionPointPanel *panel = MotionPointPanel::of(e);
        QVector<double> live;
        int coord = -1, configuration = 0;
        QVERIFY(waitUntil([&] { return panel->currentRecord(live, coord, configuration) && coord == frame; }));
        QVERIFY(waitUntil([&] { return PressExternalAxes::of(*e)->known(); }));
        QVERIFY2(waitUntil([&] { return e->confirm(); }), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(firstLine(), QStringLiteral("PH_REACHDROPPOS E001 MovJ VJ = 10 % PL = 0"));
        JobPosition *p = doc()->findPosition("E001");
        QVERIFY(p);
        QCOMPARE(p->data[0], double(frame));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(p->data[7 + i], frame == 0 ? 40.0 + i : 0.25 + i);
        QCOMPARE(p->data[14], 5.5);
        QCOMPARE(p->data[15], 6.5);
        QCOMPARE(p->data[16], 0.0);
    }

    void externalPointsNeedExternalAxes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("E") << 2;
        QTest::newRow("GE") << 3;
    }
    void externalPointsNeedExternalAxes()
    {
        QFETCH(int, kind);
        setExternalAxes(0);
        InstructionEditor *e = open(PH_REACHPICKPOS);
        w<QComboBox>(e, "m_pPosType")->setCurrentIndex(kind);
        QTest::qWait(300);
        QVERIFY(!e->confirm());
        QCOMPARE(toastTexts(), QStringList{QString::fromUtf8("当前机器人没有外部轴,不能插入E点！")});
        QCOMPARE(doc()->commandCount(), 2);
    }

    // A global point's reply for another name (another screen's answer)
    // does not make the shown point known.
    void globalReplyForAnotherPointIsIgnored()
    {
        sim->removeHandler(0x5605);
        InstructionEditor *e = open(PH_TOPREVSAFEPOS);
        w<QComboBox>(e, "m_pPosType")->setCurrentIndex(1);
        auto *names = w<QComboBox>(e, "m_pGPosName");
        names->setCurrentIndex(names->findText("GP005"));
        QVERIFY(sim->waitFor(0x5605, 1, 5000));
        Json::Value gp(Json::objectValue);
        gp["robot"] = 1;
        gp["posName"] = "GP006";
        Json::Value pos(Json::arrayValue);
        for (int i = 0; i < 14; ++i)
            pos.append(1.0);
        gp["posValue"] = pos;
        gp["posValueDeg"] = pos;
        sim->send(0x5606, gp);
        gp["posName"] = "GP005";
        gp["robot"] = 2;
        sim->send(0x5606, gp);
        // An answer that names no robot is not known to be this robot's.
        Json::Value unnamed = gp;
        unnamed.removeMember("robot");
        sim->send(0x5606, unnamed);
        allRepliesArrived(e);
        QVERIFY(!e->confirm());
        QCOMPARE(toastTexts(), QStringList{QString::fromUtf8("GP005未定义！")});
        // The right answer makes it known.
        gp["robot"] = 1;
        sim->send(0x5606, gp);
        QVERIFY(waitUntil([&] { return e->confirm(); }));
        QCOMPARE(firstLine(), QStringLiteral("PH_TOPREVSAFEPOS GP005 MovJ VJ = 10 % PL = 0"));
    }

    // The chosen point's values in the rows of the robot type; external
    // rows only for E and GE; a pallet hides the point area.
    void pointDisplayFollowsKindAndRobot()
    {
        Robot::getInstance()->robotType = R_SCARA;
        addJobPoint("P003", 1);
        InstructionEditor *e = open(PH_REACHPICKPOS);
        auto *names = w<QComboBox>(e, "m_pPosName");
        QCOMPARE(w<QLabel>(e, "pPosition")->text(), QString::fromUtf8("未定义"));
        QVERIFY(!w<QWidget>(e, "btnMoveToP")->isEnabled());
        names->setCurrentIndex(names->findText("P003"));
        QCOMPARE(w<QLineEdit>(e, "label_P0")->text(), QStringLiteral("1.0000"));
        QCOMPARE(w<QLineEdit>(e, "label_P3")->text(), QStringLiteral("4.0000"));
        QVERIFY(w<QWidget>(e, "label_P3")->isVisible());
        QVERIFY(!w<QWidget>(e, "label_P4")->isVisible());
        QVERIFY(!w<QWidget>(e, "label_O1")->isVisible());
        QVERIFY(w<QWidget>(e, "btnMoveToP")->isEnabled());
        w<QComboBox>(e, "m_pPosType")->setCurrentIndex(2);
        QVERIFY(w<QWidget>(e, "label_O2")->isVisible());
        QVERIFY(!w<QWidget>(e, "label_O3")->isVisible());
        QVERIFY(waitUntil([&] { return w<QLabel>(e, "label_O1")->text() != QStringLiteral("0"); }));
        w<QComboBox>(e, "m_pPosType")->setCurrentIndex(0);
        QVERIFY(!w<QWidget>(e, "label_O1")->isVisible());
        w<QComboBox>(e, "m_pPalletOn")->setCurrentIndex(1);
        QVERIFY(!w<QWidget>(e, "frame")->isVisible());
        QVERIFY(w<QWidget>(e, "m_pPalletID")->isVisible());
        QVERIFY(!w<QWidget>(e, "m_pPosType")->isEnabled());
        w<QComboBox>(e, "m_pPalletOn")->setCurrentIndex(0);
        QVERIFY(w<QWidget>(e, "frame")->isVisible());

        // Modifying shows the stored point once the page is up.
        std::unique_ptr<JobProgram> holder;
        std::unique_ptr<Command> stored = parsed("PH_REACHPICKPOS P003 MovJ VJ = 10 % PL = 0", holder);
        e = open(PH_REACHPICKPOS, stored.get());
        QCOMPARE(w<QComboBox>(e, "m_pPosName")->currentText(), QStringLiteral("P003"));
        QCOMPARE(w<QLineEdit>(e, "label_P2")->text(), QStringLiteral("3.0000"));
        QCOMPARE(w<QLabel>(e, "pPosition")->text(), QString::fromUtf8("P点位置"));
        QVERIFY(w<QWidget>(e, "btnMoveToP")->isEnabled());
    }

    // Moving to the chosen point only in teach mode, servo on, enabling
    // switch held; the job's press-tending suffix.
    void moveToPointNeedsTheRobotReady()
    {
        addJobPoint("P003", 1);
        Robot *robot = Robot::getInstance();
        robot->m_operationMode = TEACH_MODE;
        robot->m_servoStatus = 0;
        robot->m_deadmanState = 1;
        App::specialProcess = 2;
        InstructionEditor *e = open(PH_REACHPICKPOS);
        auto *names = w<QComboBox>(e, "m_pPosName");
        names->setCurrentIndex(names->findText("P003"));
        w<QPushButton>(e, "btnMoveToP")->click();
        robot->m_servoStatus = 3;
        w<QPushButton>(e, "btnMoveToP")->click();
        QVERIFY(sim->waitFor(0x3005, 1, 5000));
        QTest::qWait(200);
        QCOMPARE(sim->count(0x3005), 1);
        Json::Value sent;
        for (const ControllerSimulator::Request &r : sim->requests())
            if (r.command == 0x3005)
                sent = r.json;
        QCOMPARE(QString::fromStdString(sent["posName"].asString()), QStringLiteral("P003"));
        QCOMPARE(QString::fromStdString(sent["jobName"].asString()), QStringLiteral("PRESS1"));
        QCOMPARE(QString::fromStdString(sent["suffixname"].asString()), QStringLiteral(".JBRPHF"));
        robot->m_servoStatus = 0;
        robot->m_deadmanState = 0;
        App::specialProcess = 0;
    }

    // Speed and PL by the interpolation; empty fields take 10 and 0.
    void speedAndPl_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("pl");
        QTest::addColumn<QString>("line");
        QTest::newRow("empty") << 0 << "" << "" << "PH_TOPREVUPPOS P001 MovJ VJ = 10 % PL = 0";
        QTest::newRow("joint 100") << 0 << "100" << "5" << "PH_TOPREVUPPOS P001 MovJ VJ = 100 % PL = 5";
        QTest::newRow("joint 101") << 0 << "101" << "0" << "";
        QTest::newRow("linear 1") << 1 << "1" << "0" << "";
        QTest::newRow("linear 2.5") << 1 << "2.5" << "0" << "PH_TOPREVUPPOS P001 MovL V = 2.5 mm/s PL = 0";
        QTest::newRow("PL 6") << 0 << "10" << "6" << "";
    }
    void speedAndPl()
    {
        QFETCH(int, way);
        QFETCH(QString, speed);
        QFETCH(QString, pl);
        QFETCH(QString, line);
        addJobPoint("P001", 1);
        InstructionEditor *e = open(PH_TOPREVUPPOS);
        auto *names = w<QComboBox>(e, "m_pPosName");
        names->setCurrentIndex(names->findText("P001"));
        w<QComboBox>(e, "m_pInterpolationWay")->setCurrentIndex(way);
        QCOMPARE(w<QLabel>(e, "m_pLabelArgu_3")->text(), way == 1 ? QStringLiteral("V") : QStringLiteral("VJ"));
        w<QLineEdit>(e, "m_pLineEditV")->setText(speed);
        w<QLineEdit>(e, "m_pLineEditPL")->setText(pl);
        QCOMPARE(e->confirm(), !line.isEmpty());
        if (!line.isEmpty()) {
            QCOMPARE(firstLine(), line);
        } else {
            const bool plBad = pl == QLatin1String("6");
            QVERIFY(w<QLabel>(e, plBad ? "m_pLabelComment_5" : "m_pLabelComment_4")->styleSheet().contains("255, 0, 0"));
            QCOMPARE(doc()->commandCount(), 2);
        }
    }

    // ------------------------------------------------------------------
    // Teaching takes nothing but a fresh record of the current robot (and,
    // for an E point, the external axes' reply): otherwise it refuses with
    // a message and the point keeps its values.
    void teachingRefusesWithoutAUsableRecord_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QString noPosition = QString::fromUtf8("获取当前位置坐标失败，请重试！");
        QTest::newRow("no record") << "none" << 0 << noPosition;
        QTest::newRow("another robot's") << "other robot" << 0 << noPosition;
        QTest::newRow("values not numbers") << "nan" << 0 << noPosition;
        QTest::newRow("type without live values") << "no live values" << 0 << noPosition;
        QTest::newRow("E, no external-axis reply") << "no axes reply" << 2 << noPosition;
        QTest::newRow("E, robot without external axes")
            << "no external axes" << 2 << QString::fromUtf8("当前机器人没有外部轴,不能插入E点！");
    }
    void teachingRefusesWithoutAUsableRecord()
    {
        QFETCH(QString, situation);
        QFETCH(int, kind);
        QFETCH(QString, message);
        const char *name = kind == 0 ? "P003" : "E002";
        if (kind == 0)
            addJobPoint(name, 1);
        else
            addExternalPoint(name);
        if (situation == QLatin1String("no live values"))
            Robot::getInstance()->robotType = R_GENERAL_6S_2;
        if (situation == QLatin1String("no external axes"))
            setExternalAxes(0);
        if (situation == QLatin1String("no axes reply"))
            sim->setHandler(0x7012, [](ControllerSimulator &s, const ControllerSimulator::Request &) {
                // Fewer values than the robot has axes: never taken.
                Json::Value v(Json::objectValue);
                v["coord"] = 0;
                v["posSync"] = Json::Value(Json::arrayValue);
                v["posSync"].append(1.0);
                s.send(0x7013, v);
            });
        if (situation == QLatin1String("none") || situation == QLatin1String("other robot")
            || situation == QLatin1String("nan"))
            sim->removeHandler(0x2F07);
        const QVector<double> before = pointValues(name);
        InstructionEditor *e = openWithPoint(kind, name);
        Json::Value values(Json::arrayValue);
        for (int i = 0; i < 7; ++i)
            values.append(90 + i);
        if (situation == QLatin1String("other robot"))
            sendRecord(2, values);
        if (situation == QLatin1String("nan")) {
            Json::Value bad(Json::arrayValue);
            for (int i = 0; i < 7; ++i)
                bad.append("nan");
            sendRecord(1, bad);
        }
        QVERIFY(sim->waitFor(0x2F07, 3, 5000));
        if (situation == QLatin1String("no axes reply")) {
            // A record answering this page's poll came after any reply a
            // page of an earlier test was still owed.
            QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
            PressExternalAxes::of(*e)->forget();
        }
        QVERIFY(w<QPushButton>(e, "btnSetCurToP")->isEnabled());
        w<QPushButton>(e, "btnSetCurToP")->click();
        QCOMPARE(toastTexts(), QStringList{message});
        QCOMPARE(pointValues(name), before);
    }

    // A good record becomes the point: its own frame and numbers (radians
    // as the controller sent them, never the shown texts), the external
    // axes' reply for an E point; the job is saved.
    void teachingStoresTheRecord_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("degrees");
        QTest::addColumn<int>("frame");
        QTest::newRow("P, joints") << 0 << false << 0;
        QTest::newRow("P, Cartesian shown in degrees") << 0 << true << 1;
        QTest::newRow("E, joints") << 2 << false << 0;
        QTest::newRow("E, user frame shown in degrees") << 2 << true << 3;
    }
    void teachingStoresTheRecord()
    {
        QFETCH(int, kind);
        QFETCH(bool, degrees);
        QFETCH(int, frame);
        App::isDeg = degrees;
        const char *name = kind == 0 ? "P003" : "E002";
        if (kind == 0)
            addJobPoint(name, 1);
        else
            addExternalPoint(name);
        fixExternalAxes(5.5);
        for (int i = 0; i < 7; ++i)
            sim->state().robot(1).cartesian[i] = 0.25 + i;
        InstructionEditor *e = openWithPoint(kind, name);
        w<QComboBox>(e, "curCoord")->setCurrentIndex(frame);
        MotionPointPanel *panel = MotionPointPanel::of(e);
        QVector<double> live;
        int coord = -1, configuration = 0;
        QVERIFY(waitUntil([&] { return panel->currentRecord(live, coord, configuration) && coord == frame; }));
        if (kind == 2)
            QVERIFY(waitUntil([&] { return PressExternalAxes::of(*e)->known(); }));
        w<QPushButton>(e, "btnSetCurToP")->click();
        QCOMPARE(toastTexts(), QStringList{QString::fromLatin1(name) + QString::fromUtf8(" 修改成功!")});
        const QVector<double> v = pointValues(name);
        QCOMPARE(v[0], double(frame));
        QCOMPARE(v[1], frame == 0 ? 0.0 : 1.0);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(v[7 + i], frame == 0 ? 40.0 + i : 0.25 + i);
        QCOMPARE(w<QComboBox>(e, "pPointCombox")->currentIndex(), frame);
        if (kind == 2) {
            // Two external axes: their reply, the rest 0.
            QCOMPARE(v[14], 5.5);
            QCOMPARE(v[15], 6.5);
            QCOMPARE(v[16], 0.0);
        }
        // The job on disk holds the taught point.
        QFile file(QString::fromStdString(doc()->jobFilePath()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        std::string error;
        std::unique_ptr<JobProgram> reread(parseJobText(text.constData(), size_t(text.size()), &error));
        QVERIFY2(reread && reread->findPosition(name), error.c_str());
        QCOMPARE(reread->findPosition(name)->data[8], v[8]);
        QCOMPARE(sim->count(0x5604) + sim->count(0x561A), 0);
    }

    // A global point is shared by every job: teaching it asks first and
    // needs technician level; it counts as stored only once reading it back
    // shows the values written. A dropped write shows the failure and the
    // page keeps the values it held.
    void globalTeachingAsksAndReadsBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("answer");
        for (int kind : {1, 3}) {
            const char *k = kind == 1 ? "GP" : "GE";
            QTest::addRow("%s stored", k) << kind << "yes";
            QTest::addRow("%s write dropped", k) << kind << "dropped";
            QTest::addRow("%s cancelled", k) << kind << "cancel";
            QTest::addRow("%s operator level", k) << kind << "operator";
        }
    }
    void globalTeachingAsksAndReadsBack()
    {
        QFETCH(int, kind);
        QFETCH(QString, answer);
        const char *name = kind == 1 ? "GP005" : "GE007";
        const quint16 write = kind == 1 ? 0x5604 : 0x561A;
        fixExternalAxes(3.0);
        InstructionEditor *e = openWithPoint(kind, name);
        QVERIFY(waitUntil([&] { return globalKnown(e, name); }));
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        QVERIFY(waitUntil([&] { return PressExternalAxes::of(*e)->known(); }));
        const QVector<double> held = PressGlobalPoints::of(*e)->values();
        if (answer == QLatin1String("operator"))
            App::userLevel = 0;
        if (answer == QLatin1String("dropped"))
            sim->dropNext(write);
        PromptWidget *prompt = PromptWidget::getInstance();
        w<QPushButton>(e, "btnSetCurToP")->click();
        // Nothing is written before the answer.
        QCOMPARE(sim->count(write), 0);
        if (answer == QLatin1String("operator")) {
            QCOMPARE(toastTexts(), QStringList{QString::fromUtf8("操作员无权进行修改全局点操作！")});
            QVERIFY(!prompt->isVisible());
            earlierRequestsArrived();
            QCOMPARE(sim->count(write), 0);
            return;
        }
        QVERIFY(prompt->isVisible());
        QCOMPARE(PromptWidget::promptKind(), 50);
        if (answer == QLatin1String("cancel")) {
            prompt->cancelButton->click();
            earlierRequestsArrived();
            QCOMPARE(sim->count(write), 0);
            QVERIFY(toastTexts().isEmpty());
            return;
        }
        prompt->okButton->click();
        QVERIFY(sim->waitFor(write, 1, 5000));
        const Json::Value sentWrite = sent(write).last();
        QCOMPARE(sentWrite["robot"].asInt(), 1);
        QCOMPARE(QString::fromStdString(sentWrite[kind == 1 ? "posName" : "varname"].asString()),
                 QString::fromLatin1(name));
        QCOMPARE(int(sentWrite["pos"].size()), kind == 1 ? 14 : 21);
        QCOMPARE(sentWrite["pos"][7].asDouble(), 40.0);
        const bool stored = answer == QLatin1String("yes");
        const QString result = QString::fromLatin1(name) + (stored ? QString::fromUtf8(" 修改成功!")
                                                                   : QString::fromUtf8(" 修改失败!"));
        QVERIFY2(waitUntil([&] { return toastTexts().contains(result); }), qPrintable(toastTexts().join(" | ")));
        // The write was followed by a read of the same point.
        const quint16 read = kind == 1 ? 0x5605 : 0x561B;
        QVERIFY(sim->requests(read).last().atMs >= sim->requests(write).last().atMs);
        const QVector<double> now = PressGlobalPoints::of(*e)->values();
        if (stored) {
            QCOMPARE(now.value(7), 40.0);
            if (kind == 3) {
                QCOMPARE(now.value(14), 3.0);
                QCOMPARE(now.value(15), 4.0);
            }
        } else {
            QCOMPARE(now, held);
            QCOMPARE(w<QLineEdit>(e, "label_P0")->text(), QStringLiteral("0.0000"));
        }
    }

    // Typed values: every checked edit must be a number; the first that is
    // not is named and nothing is stored or sent.
    void typedValuesAreChecked_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("P, empty fourth") << 0 << 3 << "" << QString::fromUtf8("P点第四个值不符合规范，请重新修改！");
        QTest::newRow("P, nan") << 0 << 0 << "nan" << QString::fromUtf8("P点第一个值不符合规范，请重新修改！");
        QTest::newRow("E, empty twelfth") << 2 << 11 << "" << QString::fromUtf8("E点第十二个值不符合规范，请重新修改！");
        QTest::newRow("GP, letters") << 1 << 5 << "1a" << QString::fromUtf8("GP点第六个值不符合规范，请重新修改！");
        QTest::newRow("GE, not a number") << 3 << 0 << "abc" << QString::fromUtf8("GE点第一个值不符合规范，请重新修改！");
    }
    void typedValuesAreChecked()
    {
        QFETCH(int, kind);
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(QString, message);
        addJobPoint("P003", 1);
        addExternalPoint("E002");
        static const char *const names[4] = {"P003", "GP004", "E002", "GE004"};
        InstructionEditor *e = openWithPoint(kind, names[kind]);
        if (kind == 1 || kind == 3)
            QVERIFY(waitUntil([&] { return globalKnown(e, names[kind]); }));
        const QVector<double> before = pointValues(names[kind]);
        w<QPushButton>(e, "handOpSwitchButton")->pressed();
        QVERIFY(PressPage::handEditing(*e));
        QVERIFY(w<QLineEdit>(e, "label_P0")->isEnabled());
        QCOMPARE(w<QPushButton>(e, "btnSetCurToP")->text().left(5), QString::fromUtf8("将修改位置"));
        w<QLineEdit>(e, "label_P1")->setText(QStringLiteral("7"));
        w<QLineEdit>(e, QStringLiteral("label_P%1").arg(edit).toLatin1().constData())->setText(text);
        w<QPushButton>(e, "btnSetCurToP")->click();
        // (A text that is no number is also refused by the field itself.)
        QVERIFY(!toastTexts().isEmpty());
        QCOMPARE(toastTexts().last(), message);
        QVERIFY(!e->confirm());
        QCOMPARE(pointValues(names[kind]), before);
        QCOMPARE(doc()->commandCount(), 2);
        earlierRequestsArrived();
        QCOMPARE(sim->count(0x5604) + sim->count(0x561A), 0);
        QVERIFY(!PromptWidget::getInstance()->isVisible());
    }

    // With hand editing on, OK stores the typed values first: a local
    // point at once, a global one after the yes and a good read-back; then
    // the instruction goes in.
    void okStoresTypedValuesFirst_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("P") << 0;
        QTest::newRow("GP") << 1;
    }
    void okStoresTypedValuesFirst()
    {
        QFETCH(int, kind);
        addJobPoint("P003", 1);
        const char *name = kind == 0 ? "P003" : "GP009";
        InstructionEditor *e = openWithPoint(kind, name);
        if (kind == 1)
            QVERIFY(waitUntil([&] { return globalKnown(e, name); }));
        w<QPushButton>(e, "handOpSwitchButton")->pressed();
        for (int i = 0; i < 6; ++i)
            w<QLineEdit>(e, QStringLiteral("label_P%1").arg(i).toLatin1().constData())->setText(QString::number(10 + i));
        w<QLineEdit>(e, "label_P0")->setText(QStringLiteral("10.1"));
        if (kind == 0) {
            QVERIFY(e->confirm());
            const QVector<double> v = pointValues(name);
            QCOMPARE(v[7], 10.1);
            QCOMPARE(v[12], 15.0);
        } else {
            QVERIFY(!e->confirm());
            QCOMPARE(doc()->commandCount(), 2);
            QVERIFY(PromptWidget::getInstance()->isVisible());
            PromptWidget::getInstance()->okButton->click();
            QVERIFY2(waitUntil([&] { return doc()->commandCount() == 3; }), qPrintable(toastTexts().join(" | ")));
            QCOMPARE(sent(0x5604).last()["pos"][12].asDouble(), 15.0);
            const QByteArray written = sim->requests(0x5604).last().payload;
            QVERIFY2(written.contains(",10.10,11.0,12.0,13.0,14.0,15.0,"), written.constData()); // 10.1 as typed
            QCOMPARE(written, JsonPayload::toBytes(sent(0x5604).last()));
        }
        QCOMPARE(firstLine(), QStringLiteral("PH_TOLOCALSAFEPOS %1 MovJ VJ = 10 % PL = 0").arg(QString::fromLatin1(name)));
        QVERIFY(toastTexts().contains(QString::fromLatin1(name) + QString::fromUtf8(" 修改成功!")));
    }

    // Values typed in degrees into a global point come back as typed once
    // the controller holds them, so storing the shown values again changes
    // nothing (joints are never converted, Cartesian angles both ways).
    void typedGlobalValuesShowAgainAsTyped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("frame");
        QTest::newRow("GP Cartesian") << 1 << 1;
        QTest::newRow("GE joint") << 3 << 0;
        QTest::newRow("GE user") << 3 << 3;
    }
    void typedGlobalValuesShowAgainAsTyped()
    {
        QFETCH(int, kind);
        QFETCH(int, frame);
        App::isDeg = true;
        const char *name = kind == 1 ? "GP011" : "GE011";
        const quint16 write = kind == 1 ? 0x5604 : 0x561A;
        InstructionEditor *e = openWithPoint(kind, name);
        QVERIFY(waitUntil([&] { return globalKnown(e, name); }));
        w<QPushButton>(e, "handOpSwitchButton")->pressed();
        w<QComboBox>(e, "pPointCombox")->setCurrentIndex(frame);
        for (int i = 0; i < 6; ++i)
            w<QLineEdit>(e, QStringLiteral("label_P%1").arg(i).toLatin1().constData())->setText(QString::number(10 * (i + 1)));
        w<QPushButton>(e, "btnSetCurToP")->click();
        QVERIFY(PromptWidget::getInstance()->isVisible());
        PromptWidget::getInstance()->okButton->click();
        const QString done = QString::fromLatin1(name) + QString::fromUtf8(" 修改成功!");
        QVERIFY2(waitUntil([&] { return toastTexts().contains(done); }), qPrintable(toastTexts().join(" | ")));
        const Json::Value pos = sent(write).last()["pos"];
        QCOMPARE(pos[0].asInt(), frame);
        QCOMPARE(pos[10].asDouble(), frame == 0 ? 40.0 : 40 * 0.017453292222222222);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(w<QLineEdit>(e, QStringLiteral("label_P%1").arg(i).toLatin1().constData())->text(),
                     QString::number(10.0 * (i + 1), 'f', 4));
    }

    // A GE answer for another name (another screen asked) fills nothing.
    void externalGlobalReplyForAnotherNameIsIgnored()
    {
        InstructionEditor *e = openWithPoint(3, "GE003");
        QVERIFY(waitUntil([&] { return globalKnown(e, "GE003"); }));
        Json::Value ge(Json::objectValue);
        ge["robot"] = 1;
        ge["varname"] = "GE004";
        Json::Value pos(Json::arrayValue);
        for (int i = 0; i < 21; ++i)
            pos.append(i < 7 ? 0.0 : 77.0);
        ge["posValue"] = pos;
        ge["posValueDeg"] = pos;
        ge["note"] = "other";
        sim->send(0x561C, ge);
        // Another robot's answer for the same name is not taken either.
        ge["varname"] = "GE003";
        ge["robot"] = 2;
        sim->send(0x561C, ge);
        allRepliesArrived(e);
        QCOMPARE(w<QLineEdit>(e, "label_P0")->text(), QStringLiteral("0.0000"));
        QCOMPARE(PressGlobalPoints::of(*e)->values().value(7), 0.0);
        QCOMPARE(PressGlobalPoints::of(*e)->note(), QString());
    }

    // The operator's choice of frame asks for the shown point converted;
    // only the answer for that point and robot fills the edits.
    void frameConversion()
    {
        Robot::getInstance()->robotType = R_SCARA;
        addJobPoint("P003", 1);
        sim->setHandler(0x2A12, [](ControllerSimulator &s, const ControllerSimulator::Request &r) {
            Json::Value v(Json::objectValue);
            v["robot"] = r.json["robot"];
            v["name"] = r.json["name"];
            Json::Value pos(Json::arrayValue);
            for (int i = 0; i < 14; ++i)
                pos.append(100.0 + i);
            v["pos"] = pos;
            v["posDeg"] = pos;
            s.send(0x2A13, v);
        });
        InstructionEditor *e = openWithPoint(0, "P003");
        auto *frame = w<QComboBox>(e, "pPointCombox");
        QVERIFY(frame->isEnabled());
        // Showing the point sets the combo: no conversion.
        earlierRequestsArrived();
        QCOMPARE(sim->count(0x2A12), 0);
        frame->setCurrentIndex(1);
        emit frame->activated(1);
        QVERIFY(sim->waitFor(0x2A12, 1, 5000));
        const Json::Value asked = sent(0x2A12).last();
        QCOMPARE(QString::fromStdString(asked["name"].asString()), QStringLiteral("P003"));
        QCOMPARE(asked["targetCoord"].asInt(), 1);
        QCOMPARE(asked["robot"].asInt(), 1);
        QCOMPARE(int(asked["pos"].size()), 14);
        QCOMPARE(asked["pos"][7].asDouble(), 1.0);
        // A four-axis robot in a Cartesian frame shows the rotation fourth.
        QTRY_COMPARE(w<QLineEdit>(e, "label_P0")->text(), QStringLiteral("107.0000"));
        QCOMPARE(w<QLineEdit>(e, "label_P3")->text(), QStringLiteral("112.0000"));
        Json::Value other(Json::objectValue);
        other["robot"] = 1;
        other["name"] = "P004";
        Json::Value pos(Json::arrayValue);
        for (int i = 0; i < 14; ++i)
            pos.append(5.0);
        other["pos"] = pos;
        sim->send(0x2A13, other);
        other["name"] = "P003";
        other["robot"] = 2;
        sim->send(0x2A13, other);
        allRepliesArrived(e);
        QCOMPARE(w<QLineEdit>(e, "label_P0")->text(), QStringLiteral("107.0000"));
    }

    // The posture selector sits on the page in the robot type's mode; a new
    // point takes its posture and frames, a stored point shows its own.
    void postureSelector_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::newRow("six-axis: configuration") << int(R_GENERAL_6S) << 1;
        QTest::newRow("SCARA: hand") << int(R_SCARA) << 2;
        QTest::newRow("seven-axis: neither") << int(R_GENERAL_7S) << 0;
    }
    void postureSelector()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        Robot::getInstance()->robotType = RobotType(type);
        auto *p = new JobPosition;
        p->setName("P003");
        p->data[2] = 2;
        p->data[3] = 5;
        p->data[4] = 6;
        QVERIFY(doc()->addPosition("P003", p));
        InstructionEditor *e = open(PH_TOLOCALSAFEPOS);
        QPointer<PointComboxWidget> selector = PointComboxWidget::getInstance();
        QVERIFY(selector && selector->parentWidget() == e);
        QVERIFY(selector->isVisible());
        QTRY_COMPARE(selector->postureMode(), mode);
        // A new point: the selector is the operator's.
        QVERIFY(selector->findChild<QComboBox *>("toolCoord")->isEnabled());
        auto *names = w<QComboBox>(e, "m_pPosName");
        names->setCurrentIndex(names->findText("P003"));
        QCOMPARE(selector->attributeValue("toolcoord"), 5);
        QCOMPARE(selector->attributeValue("usercoord"), 6);
        if (type == R_GENERAL_6S)
            QCOMPARE(selector->attributeValue("configuration"), 3);
        if (type == R_SCARA)
            QCOMPARE(selector->attributeValue("leftOrRight"), 2);
        QVERIFY(!selector->findChild<QComboBox *>("toolCoord")->isEnabled());
        w<QComboBox>(e, "m_pPalletOn")->setCurrentIndex(1);
        w<QComboBox>(e, "m_pPalletOn")->setCurrentIndex(0);
        QVERIFY(selector->isVisible());
        // The new point takes the selector's posture and frames.
        names->setCurrentIndex(0);
        selector->setToolCoord(2);
        selector->setUserCoord(4);
        selector->setConfiguration(4);
        selector->setLeftOrRight(1);
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        JobPosition *made = doc()->findPosition("P004");
        QVERIFY(made);
        QCOMPARE(made->data[3], 2.0);
        QCOMPARE(made->data[4], 4.0);
        QCOMPARE(made->data[2], type == R_GENERAL_6S ? 3.0 : type == R_SCARA ? 1.0 : 0.0);
    }
};

QTEST_MAIN(TestPressEditors)
#include "tst_presseditors.moc"
