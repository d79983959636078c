// The press-tending, SETPOSMSG and WINDOW editors with the program editor as
// the sink, a real job and the controller simulator over the real link:
// every kind loads a stored line and confirms back to the same line (also
// under a translated interface); new instructions take their kind's
// presets; loaded values outside their lists, bad wait times, hostile
// WINDOW texts and SETPOSMSG constants are refused; new local points come
// from the current robot's polled record; global points count only once
// the controller answered for exactly that point.
#include "commandinsert.h"
#include "editorcatalogue.h"
#include "instructioneditor.h"
#include "instructioneditors.h"
#include "instructionsink.h"
#include "motion/motionpointpanel.h"

#include "app.h"
#include "command.h"
#include "commands.h"
#include "controllersimulator.h"
#include "linksettle.h"
#include "currentrobot.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "teachboxwidgetfoundation.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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

// Stands in for a translated interface: every text changes.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        bool number = false;
        text.toDouble(&number);
        return number || text.isEmpty() ? text : QStringLiteral("EN ") + text;
    }
    bool isEmpty() const override { return false; }
};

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

class TestPressEditors : public QObject
{
    Q_OBJECT

    ControllerSimulator *sim = nullptr;
    CommandInsert *editor = nullptr;
    TestSupport::StandInMainWindow *window = nullptr;

    JobDocument *doc() const { return editor->jobDocument(); }

    InstructionEditor *open(int type, const Command *existing = nullptr, InstructionSink *sink = nullptr)
    {
        EditorRequest request;
        request.typeCode = type;
        request.existing = existing;
        request.sink = sink ? sink : editor;
        request.parent = window;
        request.afterRow = 0;
        return qobject_cast<InstructionEditor *>(EditorCatalogue::instance().open(request));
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

private slots:
    void initTestCase()
    {
        TestSupport::resetScratchRoot();
        sim = new ControllerSimulator;
        QVERIFY(sim->listen(0, 0));
        QVERIFY(TestSupport::connectRobotToSimulator(sim));
        window = new TestSupport::StandInMainWindow;
        window->show();
        editor = CommandInsert::getInstance();
        registerInstructionEditors();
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
        // Closed pages are deleted on the next event-loop turn.
        TeachBoxWidgetFoundation::closeAllMainPages();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestSupport::clearToasts();
    }
    void cleanupTestCase()
    {
        delete window;
        delete sim;
    }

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
        MarkingTranslator translator;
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

    // A new E point: the record's numbers and the external axes' reply.
    void newExternalPoint()
    {
        InstructionEditor *e = open(PH_REACHDROPPOS);
        w<QComboBox>(e, "m_pPosType")->setCurrentIndex(2);
        QVERIFY(waitUntil([&] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
        QVERIFY(sim->waitFor(0x7012, 1, 5000));
        QVERIFY2(waitUntil([&] { return e->confirm(); }), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(firstLine(), QStringLiteral("PH_REACHDROPPOS E001 MovJ VJ = 10 % PL = 0"));
        JobPosition *p = doc()->findPosition("E001");
        QVERIFY(p);
        QCOMPARE(p->data[7], 40.0);
        QVERIFY(p->data[14] != 0.0 || p->data[15] != 0.0);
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
        QTest::qWait(300);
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
};

QTEST_MAIN(TestPressEditors)
#include "tst_presseditors.moc"
