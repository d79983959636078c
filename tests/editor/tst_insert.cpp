// The program editor hands finished instructions into the open job: insert
// after the current line, replace it, and refuse what cannot be done. Runs
// against the simulator's copy of the job over the real link: after every
// sequence the controller's copy must equal the pendant's file, and a change
// that could not reach the controller or the file leaves both as they were.
#include "commandinsert.h"
#include "editorscreens.h"

#include "app/robotview.h"
#include "app/screenevents.h"
#include "components/ConfigFile/app.h"
#include "controllersimulator.h"
#include "foundation/currentrobot.h"
#include "foundation/layerhooks.h"
#include "foundation/openjobregistry.h"
#include "app/windowsmanager.h"
#include "foundation/snackbarmessage.h"
#include "link/jsonpayload.h"
#include "link/tcpconnectmodule.h"
#include "program/command.h"
#include "program/commands.h"
#include "program/jobdocument.h"
#include "program/jobnames.h"
#include "program/jobpointsources.h"
#include "program/jobprogram.h"
#include "robot/robot.h"
#include "simjobs.h"
#include "testsupport.h"
#include "editorbench.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QStackedWidget>
#include <QtTest>

namespace {

using TestSupport::waitUntil;

// An instruction that counts its destruction, to prove that a refused
// hand-over frees it exactly once and an accepted one not at all.
struct CountedTimer : TimerCommand
{
    static int deaths;
    explicit CountedTimer(double seconds) { duration = seconds; }
    ~CountedTimer() override { ++deaths; }
};
int CountedTimer::deaths = 0;

std::unique_ptr<Command> fromJson(const QString &json)
{
    Json::Value value;
    if (!JsonPayload::parse(json, value))
        return nullptr;
    return std::unique_ptr<Command>(createCommandFromJson(value, nullptr));
}

std::unique_ptr<Command> timer(double seconds)
{
    return std::unique_ptr<Command>(new CountedTimer(seconds));
}

std::unique_ptr<Command> dout(int port)
{
    return fromJson(QStringLiteral(R"({"type":16,"groupType":"OT#","portId":%1,"portValue":1})").arg(port));
}

using EditorBench::readFile;
using EditorBench::withoutDateLine;

QStringList keysOf(const Json::Value &v)
{
    QStringList out;
    for (const std::string &k : v.getMemberNames())
        out << QString::fromStdString(k);
    out.sort();
    return out;
}

using EditorBench::toastTexts;

} // namespace

class TestInsert : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void insertAndReplaceMirrorTheController();
    void refusedHandOversFreeTheInstructionOnce_data();
    void refusedHandOversFreeTheInstructionOnce();
    void linkDownChangesNothing();
    void reportedCoordinateReachesTheConveyorEditors();
    void linkLostInTheMiddleIsMadeGood_data();
    void linkLostInTheMiddleIsMadeGood();
    void failedSaveIsTakenBack();
    void positionServices();
    void newPointComesFromTheEditorPage();
    void programWindowShowsTheOpenJob();
    void createdJobsAndCycleCount();
    void englishTableShowsTheKeywordForm();
    void runModeLook();
    void singleLineButtonInBatchMode();
    void singleLineButtonShowsThePopupsFirstPage();
    void backgroundTaskVariablePage();

private:
    JobDocument *doc() const { return editor->jobDocument(); }
    QString filePath() const { return QString::fromStdString(doc()->jobFilePath()); }
    QString fileName() const { return QString::fromUtf8(doc()->jobName()) + QStringLiteral(".JBR"); }
    // The job-edit codes the controller received, in order.
    QList<quint16> editCodes() const;
    int pendantFrames() const { return sim->requests().size() - sim->count(0x7266); }
    void compareWithController();
    void probe();

    EditorBench::Bench bench;
    ControllerSimulator *&sim = bench.sim;
    CommandInsert *&editor = bench.editor;
    TestSupport::StandInMainWindow *&mainWindow = bench.mainWindow;
    // Stands in for the operation pop-up under the job table.
    QWidget *operationPopup = nullptr;
};

void TestInsert::initTestCase()
{
    bench.start();
    operationPopup = new QWidget;
    TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("CmdOperationForButtonPopWidget"), operationPopup);
}

void TestInsert::cleanupTestCase()
{
    bench.finish();
    delete operationPopup;
}

void TestInsert::probe()
{
    bench.probe();
}

void TestInsert::init()
{
    TestSupport::resetScratchRoot();
    bench.resetState();
    App::isLanguageEnglish = false;
    probe();
    simJobStore(*sim).clear();
    sim->clearRequests();
    bench.createJob(QStringLiteral("EDIT1"));
    QCOMPARE(editor->jobTableRowCount(), 2);
    CountedTimer::deaths = 0;
}

QList<quint16> TestInsert::editCodes() const
{
    return bench.editCodes();
}

void TestInsert::compareWithController()
{
    bench.compareWithController();
}

void TestInsert::insertAndReplaceMirrorTheController()
{
    // NOP selected: the new line becomes line 1.
    editor->selectProgramLine(0);
    QVERIFY(editor->acceptInstruction(timer(1)));
    QVERIFY(sim->waitFor(0x3120, 2, 15000));
    compareWithController();
    QCOMPARE(simJobStore(*sim).edits(1), QStringList({"0x3120", "0x3121 1", "0x3120"}));
    const Json::Value insert = sim->requests(0x3121).last().json;
    QCOMPARE(keysOf(insert), QStringList({"cmd", "pos", "robot", "savejobfile", "time"}));
    QCOMPARE(insert["pos"].asInt(), 1);
    QCOMPARE(insert["savejobfile"].asBool(), false);
    QCOMPARE(insert["cmd"]["type"].asInt(), int(TIMER));

    // After line 1 twice: the second lands between the first and line 2.
    editor->selectProgramLine(1);
    QVERIFY(editor->acceptInstruction(timer(2)));
    editor->selectProgramLine(1);
    QVERIFY(editor->acceptInstruction(dout(3)));
    QVERIFY(sim->waitFor(0x3120, 4, 15000));
    compareWithController();
    QCOMPARE(editor->jobTableRowCount(), 5);
    QCOMPARE(doc()->commandAt(2)->type, int(DOUT));
    QCOMPARE(editor->findChild<QTableWidget *>("m_pJobCmdTableWidget")->currentRow(), 2);

    // Replacing line 2: delete 2, insert 2, save; never a modify request.
    const QString replaced = QString::fromStdString(doc()->commandAt(2)->toJobText());
    sim->clearRequests();
    editor->selectProgramLine(2);
    editor->setModifyState(1);
    QVERIFY(editor->acceptInstruction(timer(9)));
    QVERIFY(sim->waitFor(0x3120, 1, 15000));
    QCOMPARE(editCodes(), QList<quint16>({0x3123, 0x3121, 0x3120}));
    const QStringList edits = simJobStore(*sim).edits(1);
    QCOMPARE(edits.mid(edits.size() - 3), QStringList({"0x3123 2", "0x3121 2", "0x3120"}));
    QCOMPARE(keysOf(sim->requests(0x3123).last().json), QStringList({"pos", "robot", "savejobfile", "time"}));
    compareWithController();
    QCOMPARE(doc()->commandAt(2)->type, int(TIMER));
    QCOMPARE(editor->jobTableRowCount(), 5);
    QCOMPARE(CommandInsert::modifyState(), 0);
    QCOMPARE(CountedTimer::deaths, 0);
    const QStringList log = TestSupport::logRows(1);
    QVERIFY(log.contains(QStringLiteral("修改指令： ") + replaced));
    QVERIFY(!log.contains(QStringLiteral("插入新指令： ") + QString::fromStdString(doc()->commandAt(2)->toJobText())));

    // The page field follows the new line: line 25 is on page 3.
    for (int i = 0; i < 21; ++i) {
        editor->selectProgramLine(editor->jobTableRowCount() - 2);
        QVERIFY(editor->acceptInstruction(timer(10 + i)));
    }
    QCOMPARE(editor->jobTableRowCount(), 26);
    QCOMPARE(editor->findChild<QTableWidget *>("m_pJobCmdTableWidget")->currentRow(), 24);
    editor->selectProgramLine(24);
    QVERIFY(editor->acceptInstruction(timer(99)));
    QCOMPARE(editor->findChild<QLineEdit *>("commandInsert_currentPageLineedit")->text(), QStringLiteral("3"));
    QVERIFY(sim->waitFor(0x3120, 23, 15000));
    compareWithController();
}

void TestInsert::refusedHandOversFreeTheInstructionOnce_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("toast");
    QTest::newRow("END selected") << "end" << "请选择插入行";
    QTest::newRow("operator level") << "operator" << "操作员无权进行插入指令操作！";
    QTest::newRow("operator modifying") << "operator-modify" << "操作员无权进行修改指令操作！";
    QTest::newRow("replace on NOP") << "modify-nop" << "请选择至少一行修改";
    QTest::newRow("no background-task editor") << "task" << "后台任务程序未打开，指令未插入！";
    QTest::newRow("operator, background task") << "operator-task" << "操作员无权进行插入指令操作！";
}

void TestInsert::refusedHandOversFreeTheInstructionOnce()
{
    QFETCH(QString, situation);
    QFETCH(QString, toast);
    editor->selectProgramLine(0);
    QVERIFY(editor->acceptInstruction(timer(1)));
    QVERIFY(sim->waitFor(0x3120, 2, 15000));
    const QByteArray before = readFile(filePath());
    probe();
    sim->clearRequests();

    if (situation == QLatin1String("end"))     // the editor never moves onto END itself
        editor->findChild<QTableWidget *>("m_pJobCmdTableWidget")->setCurrentCell(2, 2);
    else
        editor->selectProgramLine(situation == QLatin1String("modify-nop") ? 0 : 1);
    if (situation.startsWith(QLatin1String("operator")))
        App::userLevel = 0;
    if (situation.endsWith(QLatin1String("modify")) || situation == QLatin1String("modify-nop"))
        editor->setModifyState(1);
    if (situation.endsWith(QLatin1String("task")))
        App::backgroundTaskEditing = true;
    QVERIFY(!editor->acceptInstruction(timer(5)));
    App::backgroundTaskEditing = false;
    QCOMPARE(CountedTimer::deaths, 1);
    QVERIFY2(toastTexts().contains(toast), qPrintable(toastTexts().join(" | ")));
    QCOMPARE(doc()->commandCount(), 3);
    QCOMPARE(readFile(filePath()), before);
    probe();
    QCOMPARE(editCodes(), QList<quint16>());
    editor->setModifyState(0);
}

void TestInsert::linkDownChangesNothing()
{
    editor->selectProgramLine(0);
    QVERIFY(editor->acceptInstruction(timer(1)));
    QVERIFY(editor->acceptInstruction(dout(2)));
    QVERIFY(sim->waitFor(0x3120, 3, 15000));
    compareWithController();
    const QByteArray before = readFile(filePath());
    TcpConnectModule *link = Robot::getInstance()->link();
    link->stopByHand();
    QVERIFY(waitUntil([link] { return !link->isConnected(); }));

    // Through the editor: refused before anything changes, for an insert
    // and for a replacement, and the operator is told.
    for (int state : {0, 1}) {
        TestSupport::clearToasts();
        editor->selectProgramLine(1);
        editor->setModifyState(state);
        QVERIFY(!editor->acceptInstruction(timer(7)));
        QVERIFY(toastTexts().contains(QStringLiteral("与控制器的连接已断开，程序未修改！")));
        QCOMPARE(doc()->commandCount(), 4);
    }
    QCOMPARE(CountedTimer::deaths, 2);
    editor->setModifyState(0);

    // On the open job itself each send that fails is undone locally: the
    // instruction goes back to the caller, a removed line stays.
    auto *kept = new CountedTimer(8);
    QVERIFY(!doc()->insertCommand(1, kept));
    QCOMPARE(doc()->commandCount(), 4);
    QCOMPARE(CountedTimer::deaths, 2);
    delete kept;
    Command *line2 = doc()->commandAt(2);
    QVERIFY(!doc()->removeCommand(2));
    QCOMPARE(doc()->commandAt(2), line2);
    QVERIFY(!doc()->saveJob());
    QCOMPARE(withoutDateLine(readFile(filePath())), withoutDateLine(before));

    link->startByHand();
    QVERIFY(waitUntil([] { return Robot::getInstance()->sendCommand(0x9105, QByteArray("{\"robot\":1}\n")); }, 30000));
    probe();
    compareWithController();
    QCOMPARE(withoutDateLine(readFile(filePath())), withoutDateLine(before));
}

void TestInsert::linkLostInTheMiddleIsMadeGood_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("insert") << 0;
    QTest::newRow("replace") << 1;
}

void TestInsert::linkLostInTheMiddleIsMadeGood()
{
    QFETCH(int, state);
    editor->selectProgramLine(0);
    QVERIFY(editor->acceptInstruction(timer(1)));
    QVERIFY(editor->acceptInstruction(dout(2)));
    QVERIFY(sim->waitFor(0x3120, 3, 15000));
    compareWithController();
    const QByteArray before = withoutDateLine(readFile(filePath()));

    // The link goes down right after the line went out, before the save.
    TcpConnectModule *link = Robot::getInstance()->link();
    const auto originalLog = foundationHooks().writeLog;
    bool armed = true;
    foundationHooks().writeLog = [&](int type, const QString &text) {
        if (originalLog)
            originalLog(type, text);
        if (armed && text.startsWith(QStringLiteral("发送插入第"))) {
            armed = false;
            link->stopByHand();
            QVERIFY(waitUntil([link] { return !link->isConnected(); }));
        }
    };
    TestSupport::clearToasts();
    editor->selectProgramLine(1);
    editor->setModifyState(state);
    QVERIFY(!editor->acceptInstruction(timer(7)));
    foundationHooks().writeLog = originalLog;
    QVERIFY(!armed);

    // The operator is told; the pendant's job and file are as before.
    QVERIFY2(toastTexts().contains(QStringLiteral("与控制器的连接已断开，程序未修改！")),
             qPrintable(toastTexts().join(" | ")));
    QCOMPARE(CountedTimer::deaths, 1);
    QCOMPARE(doc()->commandCount(), 4);
    QCOMPARE(doc()->commandAt(1)->type, int(TIMER));
    QCOMPARE(doc()->commandAt(2)->type, int(DOUT));
    QCOMPARE(editor->jobTableRowCount(), 4);
    QCOMPARE(withoutDateLine(readFile(filePath())), before);
    // What of the edit reached the controller before the link went down is
    // not known on the pendant.
    QVERIFY(doc()->controllerCopyUncertain());
    editor->setModifyState(0);

    // Once the link is back the job goes to the controller again, whole,
    // and its copy equals the file.
    sim->clearRequests();
    link->startByHand();
    QVERIFY(waitUntil([] { return Robot::getInstance()->sendCommand(0x9105, QByteArray("{\"robot\":1}\n")); }, 30000));
    QVERIFY(waitUntil([this] { return !doc()->controllerCopyUncertain(); }, 30000));
    probe();
    QCOMPARE(sim->count(0x3113), 1);
    QCOMPARE(QString::fromStdString(sim->requests(0x3113).first().json["jobName"].asString()), QStringLiteral("EDIT1"));
    // (frames of the old connection may still be read after the clearing)
    QList<quint16> resent;
    for (const ControllerSimulator::Request &r : sim->requests()) {
        if ((r.command == 0x3113 || !resent.isEmpty()) && r.command >= 0x3113 && r.command <= 0x3124
            && r.command != 0x3114)
            resent << r.command;
    }
    QCOMPARE(resent, QList<quint16>({0x3113, 0x3121, 0x3121, 0x3120}));
    compareWithController();
}

void TestInsert::failedSaveIsTakenBack()
{
    editor->selectProgramLine(0);
    QVERIFY(editor->acceptInstruction(timer(1)));
    QVERIFY(editor->acceptInstruction(timer(2)));
    QVERIFY(sim->waitFor(0x3120, 3, 15000));
    const QByteArray before = readFile(filePath());
    const QString folder = QFileInfo(filePath()).absolutePath();
    const QString away = folder + QStringLiteral(".away");
    int saves = sim->count(0x3120);

    for (int state : {0, 1}) {
        // The job folder is gone and a file stands in its place: the file
        // cannot be written.
        QVERIFY(QDir().rename(folder, away));
        {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        TestSupport::clearToasts();
        editor->selectProgramLine(1);
        editor->setModifyState(state);
        const int undos = sim->count(0x3123) + 1;
        QVERIFY(!editor->acceptInstruction(dout(4)));
        QVERIFY(toastTexts().contains(QStringLiteral("指令未能发送到控制器或程序未能保存，程序未修改！")));
        QCOMPARE(doc()->commandCount(), 4);
        QCOMPARE(doc()->commandAt(1)->type, int(TIMER));
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().rename(away, folder));
        QCOMPARE(readFile(filePath()), before);
        // The controller got the change and its undo, and no save.
        QVERIFY(sim->waitFor(0x3123, undos, 15000));
        probe();
        QCOMPARE(sim->count(0x3120), saves);
        const QStringList edits = simJobStore(*sim).edits(1);
        const QStringList expected = state == 0 ? QStringList({"0x3121 2", "0x3123 2"})
                                                : QStringList({"0x3123 1", "0x3121 1", "0x3123 1", "0x3121 1"});
        QCOMPARE(edits.mid(edits.size() - expected.size()), expected);
        compareWithController();
    }
    editor->setModifyState(0);
    QCOMPARE(editor->jobTableRowCount(), 4);
}

void TestInsert::positionServices()
{
    QString coordText = QStringLiteral("用户3");
    CommandInsert::setCoordinateTextSource([&coordText] { return coordText; });
    // Asked only while the local-variable page is shown.
    editor->setCurrentIndex(CommandInsert::JobPage);
    editor->MoveJLCRefreshMoreRobotCurrentPosition();
    editor->setCurrentIndex(CommandInsert::LocalVariablePage);
    editor->MoveJLCRefreshMoreRobotCurrentPosition();
    QVERIFY(sim->waitFor(0x2f07, 1, 15000));
    QCOMPARE(sim->count(0x2f07), 1);
    Json::Value asked = sim->requests(0x2f07).last().json;
    QCOMPARE(asked["robot"].asInt(), 1);
    QCOMPARE(asked["coord"].asInt(), 3);
    coordText = QStringLiteral("未知");
    // Only the request's keys matter here; its answer could land after the
    // reset below and refill the record.
    sim->dropNext(0x2f07);
    editor->MoveJLCRefreshMoreRobotCurrentPosition();
    QVERIFY(sim->waitFor(0x2f07, 2, 15000));
    QCOMPARE(keysOf(sim->requests(0x2f07).last().json), QStringList({"robot"}));

    // The controller's answer is kept for the current robot only, each
    // answer replacing the whole record.
    QVERIFY(waitUntil([this] { return editor->currentPosition().valid; }));
    editor->resetCurrentPosition();
    Json::Value reply(Json::objectValue);
    reply["robot"] = 1;
    reply["coord"] = 1;
    for (int i = 0; i < 7; ++i) {
        reply["pos"].append(10.0 + i);
        reply["posDeg"].append(20.0 + i);
    }
    reply["configuration"] = 4;
    sim->send(0x2F08, reply);
    // (an answer to an earlier request may come first)
    QVERIFY(waitUntil([this] { return editor->currentPosition().valid && editor->currentPosition().pos[6] == 16.0; }));
    Json::Value other = reply;
    other["robot"] = 2;
    other["pos"][0] = 999.0;
    sim->send(0x2F08, other);
    Json::Value bare(Json::objectValue);
    bare["robot"] = 1;
    bare["coord"] = 1;
    sim->send(0x2F08, bare);
    QVERIFY(waitUntil([this] { return editor->currentPosition().configuration == 0; }));
    QCOMPARE(editor->currentPosition().pos[0], 0.0);
    QCOMPARE(editor->currentPosition().pos[6], 0.0);

    // External-axis reply: other coordinate systems and robots are left out.
    auto *table = editor->findChild<QTableWidget *>("m_pTableCurPos_E");
    QVERIFY(table);
    const int coord = RobotView::coordinationMode();
    auto exReply = [coord](int robot, int c, double first) {
        return QStringLiteral(R"({"robot":%1,"coord":%2,"pos":[%3,1,2,3,4,5,6],"posDeg":[%3,1,2,3,4,5,6],)"
                              R"("posSync":[7.25],"configuration":2})")
            .arg(robot)
            .arg(c)
            .arg(first)
            .toUtf8();
    };
    editor->updateCurEXPosition(exReply(1, coord, 12.5));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("12.5000"));
    QCOMPARE(table->item(7, 1)->text(), QStringLiteral("7.2500"));
    QCOMPARE(table->item(8, 1)->text(), QStringLiteral("0.0000"));
    editor->updateCurEXPosition(exReply(1, (coord + 1) % 4, 99));
    editor->updateCurEXPosition(exReply(2, coord, 99));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("12.5000"));
    editor->setCurrentIndex(CommandInsert::JobPage);
    CommandInsert::setCoordinateTextSource(nullptr);
}

void TestInsert::newPointComesFromTheEditorPage()
{
    // The motion page's position: a Cartesian point, posture 2, tool 3,
    // user frame 4, axes 10 to 16.
    QVector<double> page(21, 0.0);
    page[0] = 1;
    page[1] = 1;
    page[2] = 2;
    page[3] = 3;
    page[4] = 4;
    for (int i = 0; i < 7; ++i)
        page[7 + i] = 10 + i;
    bool pageValid = false;
    jobPointSources().pointToPoint = [&](QVector<double> &values) {
        values = page;
        return pageValid;
    };
    jobPointSources().refp = nullptr;

    // The readers hand out the page's position and its verdict.
    bool valid = true;
    ROBOT_CURRENT_POS record = CommandInsert::readPointToPointPoint(valid);
    QVERIFY(!valid);
    QCOMPARE(record.pos[0], 0.0);
    pageValid = true;
    record = CommandInsert::readPointToPointPoint(valid);
    QVERIFY(valid);
    QCOMPARE(record.robot, 1);
    QCOMPARE(record.coord, 1);
    QCOMPARE(record.configuration, 2);
    QCOMPARE(record.toolcoord, 3);
    QCOMPARE(record.usercoord, 4);
    QCOMPARE(record.pos[6], 16.0);
    QCOMPARE(record.point[13], 16.0);
    valid = true;
    QVERIFY(CommandInsert::readRefpPoint(valid).isEmpty());
    QVERIFY(!valid);
    jobPointSources().laserCircle = nullptr;
    CommandInsert::readLaserCirclePoint(valid);
    QVERIFY(!valid);

    auto movj = [] {
        return fromJson(QStringLiteral(R"({"type":1,"positionId":"P001","ParaV":{"value":0,"data":30}})")).release();
    };
    editor->selectProgramLine(0);
    const QByteArray before = readFile(filePath());

    // The page has shown no position from the controller yet: refused,
    // nothing sent, nothing changed.
    pageValid = false;
    TestSupport::clearToasts();
    editor->insertCommandWithPoints(movj());
    QVERIFY(toastTexts().contains(QStringLiteral("获取当前位置坐标失败，请重试！")));
    QVERIFY(!doc()->findPosition("P001"));
    QCOMPARE(doc()->commandCount(), 2);
    QCOMPARE(readFile(filePath()), before);
    probe();
    QCOMPARE(sim->count(0x3124), 0);
    QCOMPARE(editCodes(), QList<quint16>({0x3120}));

    // With a position: the new point travels inside the line's instruction
    // (0x3121), then the save; the controller's copy holds it as well.
    pageValid = true;
    sim->clearRequests();
    editor->insertCommandWithPoints(movj());
    QVERIFY(sim->waitFor(0x3120, 1, 15000));
    QCOMPARE(editCodes(), QList<quint16>({0x3121, 0x3120}));
    QCOMPARE(sim->count(0x3124), 0);
    QCOMPARE(QString::fromStdString(sim->requests(0x3121).first().json["cmd"]["positionId"].asString()),
             QStringLiteral("P001"));
    JobPosition *point = doc()->findPosition("P001");
    QVERIFY(point);
    QCOMPARE(point->data[13], 16.0);
    QCOMPARE(doc()->commandAt(1)->type, int(MOVJ));
    compareWithController();
    jobPointSources().pointToPoint = nullptr;
}

void TestInsert::programWindowShowsTheOpenJob()
{
    editor->selectProgramLine(0);
    QVERIFY(editor->acceptInstruction(timer(1)));
    QVERIFY(sim->waitFor(0x3120, 2, 15000));
    // The program window opens the robot's recorded job from its file (the
    // window manager's route for the Program button once the start-up has
    // read the recorded name).
    editor->jobDocument()->closeJob();
    editor->refreshJobTable();
    registerEditorScreens();
    WindowsManager *wm = WindowsManager::getInstance();
    wm->attachScreens(mainWindow);
    QCOMPARE(wm->screen(WindowsManager::ProgramEditor), static_cast<QObject *>(editor));
    setOpenJob(1, QStringLiteral("EDIT1"));
    sim->clearRequests();
    wm->wm_openJobfile(QStringLiteral("EDIT1"));
    QCOMPARE(editor->currentIndex(), int(CommandInsert::JobPage));
    QVERIFY(!editor->isHidden());
    QCOMPARE(editor->jobTableRowCount(), 3);
    QCOMPARE(editor->jobDocument()->commandAt(1)->type, int(TIMER));
    QCOMPARE(editor->findChild<QLabel *>("m_pLabelFileNameContent")->text(), QStringLiteral("EDIT1"));
    QVERIFY(sim->waitFor(0x3114, 1, 15000));
    // An edit after opening still reaches the controller's copy.
    editor->selectProgramLine(1);
    QVERIFY(editor->acceptInstruction(dout(6)));
    QVERIFY(sim->waitFor(0x3120, 1, 15000));
    compareWithController();

    // Without a recorded job the window says so.
    setOpenJob(1, QString());
    wm->shownJobName.clear();
    wm->wm_openJobfile(QString());
    QCOMPARE(editor->currentIndex(), int(CommandInsert::NoJobPage));
}

void TestInsert::createdJobsAndCycleCount()
{
    // A created job takes an instruction at once: its NOP line is current,
    // "插入" stays usable when the modify state is reset, and leads to the
    // instruction list.
    QCOMPARE(editor->jobTableRowCount(), 2);
    QCOMPARE(editor->findChild<QTableWidget *>("m_pJobCmdTableWidget")->currentRow(), 0);
    auto *insertButton = editor->findChild<QPushButton *>(QStringLiteral("m_pBtnInsert"));
    editor->setModifyState(0);
    QVERIFY(insertButton->isEnabled());
    insertButton->click();
    QVERIFY2(toastTexts().isEmpty(), qPrintable(toastTexts().join(" | ")));
    QCOMPARE(editor->currentIndex(), int(CommandInsert::CommandListPage));
    editor->slotCmdInsertCancelClicked();

    // A created job runs once: the count is set and asked for before the
    // job is made on the controller.
    QList<quint16> order;
    for (const ControllerSimulator::Request &r : sim->requests()) {
        if (r.command == 0x5011 || r.command == 0x5012 || r.command == 0x3113)
            order << r.command;
    }
    QCOMPARE(order, QList<quint16>({0x5011, 0x5012, 0x3113}));
    QCOMPARE(sim->requests(0x5011).first().json["index"].asInt(), 1);
    // The recorded jobs are read back only with a controller link.
    const auto linkConnected = foundationHooks().linkConnected;
    foundationHooks().linkConnected = [] { return true; };
    QCOMPARE(openJobName(1), QStringLiteral("EDIT1"));

    // The settings hub makes a fresh reset program through the editor's
    // link: written for the current robot type, the job then open.
    const QString resetPath = robotJobFolder(1) + QStringLiteral("/RobotResetProgram.ResetPro");
    QFile::remove(resetPath);
    ProgramEditorLink *link = editor;
    QVERIFY(link->createResetProgram(QStringLiteral("RobotResetProgram")));
    QVERIFY(QFileInfo::exists(resetPath));
    QVERIFY(readFile(resetPath).contains(RobotView::robotTypeCode().toUtf8()));
    QCOMPARE(QString::fromUtf8(doc()->jobName()), QStringLiteral("RobotResetProgram"));
    QVERIFY(!link->createResetProgram(QStringLiteral("no such/name")));

    // The reset program is made and shown but never recorded as the
    // robot's job.
    editor->openCreatedJob(QStringLiteral("RobotResetProgram"));
    QCOMPARE(editor->jobTableRowCount(), 2);
    QCOMPARE(openJobName(1), QStringLiteral("EDIT1"));
    foundationHooks().linkConnected = linkConnected;

    // The cycle buttons: once is 1, endless is 0, each logged.
    probe();
    sim->clearRequests();
    editor->cycleButton(0, CommandInsert::CycleEver)->click();
    editor->cycleButton(3, CommandInsert::CycleOnce)->click();
    QVERIFY(sim->waitFor(0x5011, 2, 15000));
    QCOMPARE(sim->requests(0x5011).at(0).json["index"].asInt(), 0);
    QCOMPARE(sim->requests(0x5011).at(1).json["index"].asInt(), 1);
}

// In keyword display the job table shows the keyword form where a kind has
// one ("N" for unset arc values), not the raw job line; other kinds their
// job line.
void TestInsert::englishTableShowsTheKeywordForm()
{
    App::isLanguageEnglish = true;
    editor->selectProgramLine(0);
    QVERIFY(editor->acceptInstruction(std::unique_ptr<Command>(createCommandOfType(ARCON))));
    editor->selectProgramLine(1);
    QVERIFY(editor->acceptInstruction(timer(3)));
    QVERIFY(sim->waitFor(0x3120, 3, 15000));
    auto *table = editor->findChild<QTableWidget *>("m_pJobCmdTableWidget");
    const QString arcon = table->item(1, 2)->text();
    QVERIFY2(arcon.contains(QStringLiteral("G=(N,N,N)")), qPrintable(arcon));
    QCOMPARE(arcon, CommandInsert::removeDisableMark(CommandInsert::commandKeywordText(doc()->commandAt(1))));
    QCOMPARE(table->item(2, 2)->text(), QString::fromStdString(doc()->commandAt(2)->toJobText()));
    App::isLanguageEnglish = false;
}

void TestInsert::runModeLook()
{
    // Fifteen cycle buttons, hidden until run mode shows them.
    QList<QPushButton *> buttons;
    for (int pane = 0; pane < 5; ++pane) {
        for (auto which : {CommandInsert::CycleSet, CommandInsert::CycleOnce, CommandInsert::CycleEver})
            buttons << editor->cycleButton(pane, which);
    }
    QCOMPARE(buttons.size(), 15);
    QCOMPARE(buttons.at(4)->objectName(), QStringLiteral("cycleOnceButtonR1"));
    QCOMPARE(buttons.at(1)->text(), QStringLiteral("单次运行"));
    for (QPushButton *b : buttons)
        QVERIFY(b->isHidden());

    // An operation pop-up left open closes, and batch mode ends.
    QWidget *popup = operationPopup;
    popup->show();
    auto *insert = editor->findChild<QPushButton *>(QStringLiteral("m_pBtnInsert"));
    insert->setText(QStringLiteral("单行模式"));
    editor->showCycleButtons();
    for (QPushButton *b : buttons)
        QVERIFY(!b->isHidden());
    QVERIFY(popup->isHidden());
    QCOMPARE(insert->text(), QStringLiteral("插入"));
    editor->hideCycleButtons();
    for (QPushButton *b : buttons)
        QVERIFY(b->isHidden());
}

void TestInsert::singleLineButtonInBatchMode()
{
    QWidget *popup = operationPopup;
    auto *insert = editor->findChild<QPushButton *>(QStringLiteral("m_pBtnInsert"));
    for (int level : {0, 1}) {
        App::userLevel = level;
        TestSupport::clearToasts();
        popup->hide();
        insert->setText(QStringLiteral("单行模式"));
        editor->slotInsert();
        // The operation pop-up opens either way; only a technician leaves
        // batch mode, and no instruction list opens.
        QVERIFY(popup->isVisible());
        QCOMPARE(editor->currentIndex(), int(CommandInsert::JobPage));
        QCOMPARE(insert->text(), level == 0 ? QStringLiteral("单行模式") : QStringLiteral("插入"));
        QCOMPARE(toastTexts().size(), level == 0 ? 1 : 0);
    }
    popup->hide();
}

void TestInsert::singleLineButtonShowsThePopupsFirstPage()
{
    // Back in single-line selection the pop-up shows its first page; an
    // operator's press leaves it on the batch page.
    auto *pages = new QStackedWidget(operationPopup);
    pages->addWidget(new QWidget);
    pages->addWidget(new QWidget);
    auto *insert = editor->findChild<QPushButton *>(QStringLiteral("m_pBtnInsert"));
    for (int level : {0, 1}) {
        App::userLevel = level;
        pages->setCurrentIndex(1);
        insert->setText(QStringLiteral("单行模式"));
        editor->slotInsert();
        QVERIFY(operationPopup->isVisible());
        QCOMPARE(pages->currentIndex(), level == 0 ? 1 : 0);
    }
    operationPopup->hide();
    delete pages;
}

void TestInsert::backgroundTaskVariablePage()
{
    QSignalSpy titles(editor, &CommandInsert::ci_WidgetTitle);
    editor->showJbpVariablePage(QStringLiteral("TASK3"));
    QCOMPARE(editor->currentIndex(), int(CommandInsert::LocalVariablePage));
    QCOMPARE(titles.size(), 1);
    QCOMPARE(titles.first(), (QList<QVariant>{1, 69, 0}));
    auto *tabs = editor->findChild<QTabWidget *>(QStringLiteral("m_pTabVariate"));
    QVERIFY(!tabs->isTabEnabled(0));
    QVERIFY(!tabs->isTabEnabled(1));
    QCOMPARE(tabs->currentIndex(), 2);
    QVERIFY(editor->findChild<QWidget *>(QStringLiteral("m_pBtnAddVariate"))->isHidden());
    QCOMPARE(editor->findChild<QPushButton *>(QStringLiteral("m_pBtnModifyVariate"))->text(), QStringLiteral("修改"));
    QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("m_pLblJobName"))->text(), QStringLiteral("TASK3"));
    editor->stopRefreshTimers();
    tabs->setTabEnabled(0, true);
    tabs->setTabEnabled(1, true);
    editor->setCurrentIndex(CommandInsert::JobPage);
}

// The coordinate system the main window reports is passed on by the page to
// the conveyor editors.
void TestInsert::reportedCoordinateReachesTheConveyorEditors()
{
    QSignalSpy passed(editor, &CommandInsert::signal_conveyorONchange);
    emit ScreenEvents::instance()->coordinateStateReported(3);
    QCOMPARE(passed.count(), 1);
    QCOMPARE(passed.first().first().value<quint8>(), quint8(3));
}

QTEST_MAIN(TestInsert)
#include "tst_insert.moc"
