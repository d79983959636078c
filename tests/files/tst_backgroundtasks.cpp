// The background-task screen against the controller simulator over loopback,
// on real job folders: the listed file sets and the new-name rule, new, copy,
// rename and delete with the requests the controller gets (both sides agree
// afterwards, a refused or failed step changes neither), editing a program
// line by line with the controller's copy in step, stepping, the batch
// operations, the automatic start of global programs and the picking mode.
#include "transferfixture.h"

#include "buttonwidget.h"
#include "commandinsert.h"
#include "commands.h"
#include "creatprojectwidget.h"
#include "editorcatalogue.h"
#include "instructioneditor.h"
#include "instructioneditors.h"
#include "motion/motionpointpanel.h"
#include "jbpoperationforbuttonpopwidget.h"
#include "jobprogram.h"
#include "lineeditwidget.h"
#include "promptwidget.h"
#include "pthreadoperationforbuttonpopwidget.h"
#include "pthreadwidget.h"
#include "simjobs.h"
#include "ui_pthreadwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace TransferFixture;

namespace {

QByteArray taskFile(const QString &name, const QStringList &lines, const QString &variables = QString())
{
    QString text = QStringLiteral("//DIR\n//JOB\n//NAME %1\n//POS\n///NPOS 1,0,0,0,0,0\n///POSTYPE PULSE\n///PULSE\n"
                                  "P001 = 0,1,0,0,0,0,0,1,2,3,4,5,6,0\n")
                       .arg(name)
                   + variables
                   + QStringLiteral("//INSTRUCTION\n///DATE 2021.10.11 09:05:07\n"
                                  "ROBOTTYPE = [R_GENERAL_6S]\nDOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\n"
                                  "NOP\n");
    for (const QString &l : lines)
        text += l + QLatin1Char('\n');
    text += QStringLiteral("END\n");
    return text.toUtf8();
}

QStringList timers(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("TIMER T = %1").arg(i);
    return out;
}

} // namespace

class TestBackgroundTasks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete window; }
    void init();
    void cleanup();
    void listsOnlyTheExactSuffix();
    void newNamesFollowTheRule_data();
    void newNamesFollowTheRule();
    void newProgramIsCreatedThenSaved();
    void copyRenameDeleteKeepControllerInStep();
    void refusedOrFailedStepsChangeNothing();
    void editingKeepsControllerCopyInStep();
    void editsNeedTheTechnicianLevel();
    void operatorIsRefusedByThePopups_data();
    void operatorIsRefusedByThePopups();
    void stepping_data();
    void stepping();
    void stepReportMovesTheLine();
    void batchCopyDeleteAndCut();
    void batchRefusesLinesThatCannotBeDuplicated();
    void autoStartIsClearedOnlyAfterTheReply();
    void runButtonAndStateReplies();
    void pickingHandsTheNameBack();
    void variablesAndPointBinding();
    void motionEditorOffersTheProgramsOwnPoints();
    void closingReleasesTheProgram();

private:
    PthreadWidget *screen();
    void seedTask(const QString &name, const QStringList &lines, const QString &suffix = QStringLiteral(".JBP"),
                  int ageMinutes = 0);
    // Every request sent so far has reached the controller.
    void settle();
    // The request codes (of `codes`) since the last clear, in order, each
    // with its "pos" or "line" where it has one.
    QStringList sent(const QList<quint16> &codes) const;
    QStringList tableTexts() const;
    QStringList programLines() const;
    void openTask(const QString &name);
    void selectListRow(int row);
    void selectRows(const QList<int> &rows);

    ControllerSimulator sim;
    TestSupport::StandInMainWindow *window = nullptr;
};

void TestBackgroundTasks::initTestCase()
{
    QVERIFY(start(&sim, &window));
    App::ControllerModifyBoot = 2;
    Robot::getInstance()->setTeachboxFinishInit(true);
    Robot::getInstance()->robotType = RobotType(1);
    installBackgroundTaskScreen();
    installJobChooser();
    registerInstructionEditors();
}

void TestBackgroundTasks::init()
{
    settle();
    reset(&sim);
    simJobStore(sim).clear();
    SimState &s = sim.state();
    for (int i = 0; i < 4; ++i) {
        s.autoStartTask[i].clear();
        s.tasksRunning[i] = false;
    }
    s.taskRepliesSilent = false;
    s.taskReplyRobot = 0;
    s.reportRunLines = false;
    // Runs are only stored (the step tests send the reports themselves).
    s.runsJobs = false;
    App::userLevel = 1;
    App::pendingOperation = 0;
    App::backgroundTaskLocal = true;
    App::isLanguageEnglish = true;
    setCurrentRobot(0, 1);
    QDir().mkpath(jobFolder(1));
}

void TestBackgroundTasks::cleanup()
{
    if (PthreadWidget *w = PthreadWidget::existing()) {
        w->close();
        QTRY_VERIFY(!PthreadWidget::existing());
    }
    PromptWidget::getInstance()->hide();
    clearToasts();
}

PthreadWidget *TestBackgroundTasks::screen()
{
    PthreadWidget *w = PthreadWidget::existing();
    if (!w) {
        PthreadWidget::openFromSettings();
        w = PthreadWidget::existing();
    }
    return w;
}

void TestBackgroundTasks::seedTask(const QString &name, const QStringList &lines, const QString &suffix,
                                   int ageMinutes)
{
    const QByteArray body = taskFile(name, lines);
    const QString path = jobFolder(1) + QLatin1Char('/') + name + suffix;
    writeFile(path, body);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * ageMinutes), QFileDevice::FileModificationTime));
    simFileStore(sim).putJob(1, name + suffix, body);
    QVERIFY(simJobStore(sim).putFile(1, name + suffix, body));
}

void TestBackgroundTasks::settle()
{
    const int markers = sim.count(0x9105);
    Robot::getInstance()->sendCommand(0x9105, QByteArray("{\"robot\":1}\n"));
    QVERIFY(sim.waitFor(0x9105, markers + 1, 5000));
    QCoreApplication::processEvents();
}

QStringList TestBackgroundTasks::sent(const QList<quint16> &codes) const
{
    QStringList out;
    for (const ControllerSimulator::Request &r : sim.requests()) {
        if (!codes.contains(r.command))
            continue;
        QString s = QStringLiteral("0x%1").arg(r.command, 0, 16);
        if (r.json.isMember("pos"))
            s += QStringLiteral(" %1").arg(r.json["pos"].asInt());
        else if (r.json.isMember("line"))
            s += QStringLiteral(" %1").arg(r.json["line"].asInt());
        out << s;
    }
    return out;
}

QStringList TestBackgroundTasks::tableTexts() const
{
    QStringList out;
    QTableWidget *t = PthreadWidget::existing()->ui->m_pJbpCmdTableWidget;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, 2)->text();
    return out;
}

QStringList TestBackgroundTasks::programLines() const
{
    QStringList out;
    JobProgram *p = PthreadWidget::existing()->program();
    for (int i = 0; p && i < p->commandCount(); ++i)
        out << QString::fromStdString(p->commandAt(i)->toJobText());
    return out;
}

void TestBackgroundTasks::selectListRow(int row)
{
    QTableWidget *t = screen()->ui->PthreadTableWidget;
    t->setCurrentCell(row, 1, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    screen()->slot_clickedThePthreadItem();
}

void TestBackgroundTasks::openTask(const QString &name)
{
    PthreadWidget *w = screen();
    w->refreshPthreadFileList(0);
    QTableWidget *t = w->ui->PthreadTableWidget;
    for (int r = 0; r < t->rowCount(); ++r) {
        if (t->item(r, 1)->text() == name) {
            selectListRow(r);
            w->slot_openThePthreadJbpFile();
            QCOMPARE(w->openProgramName(), name);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no listed program ") + name));
}

void TestBackgroundTasks::selectRows(const QList<int> &rows)
{
    QTableWidget *t = screen()->ui->m_pJbpCmdTableWidget;
    t->clearSelection();
    for (int r : rows)
        t->selectionModel()->select(t->model()->index(r, 2),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// ---------------------------------------------------------------------------

void TestBackgroundTasks::listsOnlyTheExactSuffix()
{
    seedTask(QStringLiteral("LOCAL1"), {}, QStringLiteral(".JBP"), 2);
    seedTask(QStringLiteral("LOCAL2"), {}, QStringLiteral(".JBP"), 1);
    seedTask(QStringLiteral("GLOBAL1"), {}, QStringLiteral(".JBPG"));
    seedTask(QStringLiteral("JOB1"), {}, QStringLiteral(".JBR"));
    // An existing name that the new-name rule would refuse is still listed.
    seedTask(QStringLiteral("9old"), {}, QStringLiteral(".JBP"), 3);
    PthreadWidget *w = screen();
    auto names = [w] {
        QStringList out;
        for (int r = 0; r < w->ui->PthreadTableWidget->rowCount(); ++r)
            out << w->ui->PthreadTableWidget->item(r, 1)->text();
        return out;
    };
    QCOMPARE(names(), (QStringList{"LOCAL2", "LOCAL1", "9old"}));
    QCOMPARE(w->ui->GlobalLocalPthread_Button->text(), QStringLiteral("全局"));
    QVERIFY(w->ui->RunGlobalPthread_Button->isHidden());
    QVERIFY(w->ui->label->isHidden());

    w->slot_changeGlobalOrLocal();
    QCOMPARE(names(), QStringList{"GLOBAL1"});
    QCOMPARE(w->ui->GlobalLocalPthread_Button->text(), QStringLiteral("局部"));
    QVERIFY(!w->ui->RunGlobalPthread_Button->isHidden());
    QVERIFY(!w->ui->label_2->isHidden());
    w->slot_changeGlobalOrLocal();
    QCOMPARE(names(), (QStringList{"LOCAL2", "LOCAL1", "9old"}));
    QVERIFY(w->ui->RunGlobalPthread_Button->isHidden());

    // The odd name opens like any other.
    openTask(QStringLiteral("9old"));
    QCOMPARE(tableTexts(), (QStringList{"NOP", "END"}));

    // Paging: 11 programs make two pages, the 11th numbered 11.
    for (int i = 0; i < 8; ++i)
        seedTask(QStringLiteral("T%1").arg(i), {}, QStringLiteral(".JBP"), 10 + i);
    w->setCurrentIndex(0);
    w->refreshPthreadFileList(0);
    QCOMPARE(w->ui->CurrentPthreadPage_label->text(), QStringLiteral("/2"));
    w->ui->CurrentPthreadPage_lineEdit->setText(QStringLiteral("-3"));
    w->slot_jumpPthreadPage();
    QCOMPARE(w->ui->CurrentPthreadPage_lineEdit->text(), QStringLiteral("1"));
    w->ui->CurrentPthreadPage_lineEdit->setText(QStringLiteral("9"));
    w->slot_jumpPthreadPage();
    QCOMPARE(w->ui->CurrentPthreadPage_lineEdit->text(), QStringLiteral("2"));
    QCOMPARE(w->ui->PthreadTableWidget->rowCount(), 1);
    QCOMPARE(w->ui->PthreadTableWidget->item(0, 0)->text(), QStringLiteral("11"));
}

void TestBackgroundTasks::newNamesFollowTheRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    const QString bad = QStringLiteral(" 文件命名不符合规范！");
    const QString taken = QStringLiteral("该名称已经存在，请重新命名其他名称！");
    QTest::newRow("letter and digit") << "a1" << "";
    QTest::newRow("ideographs") << "任务一" << "";
    QTest::newRow("starts with a digit") << "1a" << bad;
    QTest::newRow("one character") << "a" << bad;
    QTest::newRow("17 characters") << "abcdefghijklmnopq" << bad;
    QTest::newRow("hyphen") << "a-b" << bad;
    QTest::newRow("path") << "../evil" << bad;
    QTest::newRow("job in other case") << "mainjob" << taken;
    QTest::newRow("global task") << "GTASK" << taken;
}

void TestBackgroundTasks::newNamesFollowTheRule()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);
    seedTask(QStringLiteral("MAINJOB"), {}, QStringLiteral(".JBR"));
    seedTask(QStringLiteral("GTASK"), {}, QStringLiteral(".JBPG"));
    PthreadWidget *w = screen();
    w->slot_creatNewPthreadJob();
    QCOMPARE(w->currentIndex(), 1);
    w->ui->PthreadName_edit->setText(name);
    w->slot_determineNewPthreadJob();
    QCOMPARE(w->ui->Pthreadwarning_label->text(), warning);
    QCOMPARE(w->currentIndex(), warning.isEmpty() ? 2 : 1);
    QCOMPARE(QFileInfo::exists(jobFolder(1) + QLatin1Char('/') + name + QStringLiteral(".JBP")), warning.isEmpty());
}

void TestBackgroundTasks::newProgramIsCreatedThenSaved()
{
    sim.clearRequests();
    PthreadWidget *w = screen();
    w->slot_creatNewPthreadJob();
    w->ui->PthreadName_edit->setText(QStringLiteral("Task1"));
    w->slot_determineNewPthreadJob();
    QCOMPARE(tableTexts(), (QStringList{"NOP", "END"}));
    QVERIFY(QFileInfo::exists(jobFolder(1) + QStringLiteral("/Task1.JBP")));
    settle();
    QCOMPARE(sent({0x3113, 0x3120}), (QStringList{"0x3113", "0x3120"}));
    const ControllerSimulator::Request made = sim.requests(0x3113).first();
    QCOMPARE(QString::fromStdString(made.json["suffixname"].asString()), QStringLiteral(".JBP"));
    QCOMPARE(simJobStore(sim).openJob(1), QStringLiteral("Task1.JBP"));
    QCOMPARE(simJobStore(sim).savedCount(1), 1);
    QVERIFY(simJobStore(sim).errors().isEmpty());
    // Only "插入" and "返回" are usable on the first line of a new program.
    QVERIFY(w->ui->m_pBtnJbpInsert->isEnabled());
    QVERIFY(w->ui->m_pBtnJbpReturn->isEnabled());
    QVERIFY(!w->ui->m_pBtnJbpDelete->isEnabled());
    QVERIFY(!w->ui->m_pBtnJbpAlter->isEnabled());
    QCOMPARE(w->ui->m_pJbpPageShow->text(), QStringLiteral("/1"));
}

void TestBackgroundTasks::copyRenameDeleteKeepControllerInStep()
{
    seedTask(QStringLiteral("SRC"), timers(2));
    PthreadWidget *w = screen();
    PromptWidget *prompt = PromptWidget::getInstance();
    const QByteArray original = readFile(jobFolder(1) + QStringLiteral("/SRC.JBP"));
    auto controllerFiles = [this] {
        QStringList out = simFileStore(sim).jobNames(1);
        out.sort();
        return out;
    };

    // copy
    selectListRow(0);
    w->slot_copyPthreadFile();
    QCOMPARE(App::pendingOperation, 2);
    QVERIFY(!w->ui->NewPthread_Button->isEnabled());
    prompt->textInput->setText(QStringLiteral("COPY1"));
    w->slot_determineCopyJbp();
    QCOMPARE(readFile(jobFolder(1) + QStringLiteral("/COPY1.JBP")), original);
    QVERIFY(w->ui->NewPthread_Button->isEnabled());
    settle();
    QCOMPARE(controllerFiles(), (QStringList{"COPY1.JBP", "SRC.JBP"}));
    QCOMPARE(simFileStore(sim).job(1, QStringLiteral("COPY1.JBP")), original);

    // rename
    w->refreshPthreadFileList(0);
    for (int r = 0; r < w->ui->PthreadTableWidget->rowCount(); ++r)
        if (w->ui->PthreadTableWidget->item(r, 1)->text() == QLatin1String("COPY1"))
            selectListRow(r);
    w->slot_renamePthreadFile();
    QCOMPARE(App::pendingOperation, 21);
    prompt->textInput->setText(QStringLiteral("RENAMED"));
    w->slot_determineRenameJbp();
    QVERIFY(!QFileInfo::exists(jobFolder(1) + QStringLiteral("/COPY1.JBP")));
    QCOMPARE(readFile(jobFolder(1) + QStringLiteral("/RENAMED.JBP")), original);
    settle();
    QCOMPARE(controllerFiles(), (QStringList{"RENAMED.JBP", "SRC.JBP"}));

    // delete
    for (int r = 0; r < w->ui->PthreadTableWidget->rowCount(); ++r)
        if (w->ui->PthreadTableWidget->item(r, 1)->text() == QLatin1String("RENAMED"))
            selectListRow(r);
    w->slot_deletePthreadFile();
    QCOMPARE(App::pendingOperation, 1);
    App::pendingOperation = 0;   // the prompt clears it before answering
    w->slot_determineDeleteJbp();
    QVERIFY(!QFileInfo::exists(jobFolder(1) + QStringLiteral("/RENAMED.JBP")));
    settle();
    QCOMPARE(controllerFiles(), QStringList{"SRC.JBP"});
    QVERIFY(simFileStore(sim).jobFileErrors.isEmpty());
}

void TestBackgroundTasks::refusedOrFailedStepsChangeNothing()
{
    seedTask(QStringLiteral("SRC"), timers(1));
    seedTask(QStringLiteral("OTHER"), {}, QStringLiteral(".JBR"), 1);
    PthreadWidget *w = screen();
    PromptWidget *prompt = PromptWidget::getInstance();
    const QStringList before = QDir(jobFolder(1)).entryList(QDir::Files);
    sim.clearRequests();

    // A name taken by a job of another kind (letter case ignored): the
    // prompt stays open and nothing is copied or renamed.
    selectListRow(0);
    w->slot_copyPthreadFile();
    prompt->textInput->setText(QStringLiteral("other"));
    w->slot_determineCopyJbp();
    QCOMPARE(App::pendingOperation, 2);
    w->slot_cancelCopyJbp();
    QVERIFY(w->ui->NewPthread_Button->isEnabled());
    w->slot_renamePthreadFile();
    prompt->textInput->setText(QStringLiteral("bad-name"));
    w->slot_determineRenameJbp();
    w->slot_cancelRenameJbp();

    // The source file vanished before the copy: reported, nothing sent,
    // no half file.
    selectListRow(0);
    QVERIFY(QFile::remove(jobFolder(1) + QStringLiteral("/SRC.JBP")));
    w->slot_copyPthreadFile();
    prompt->textInput->setText(QStringLiteral("COPY2"));
    w->slot_determineCopyJbp();
    QVERIFY(!QFileInfo::exists(jobFolder(1) + QStringLiteral("/COPY2.JBP")));
    // and a delete of the missing file sends nothing either
    w->slot_deletePthreadFile();
    App::pendingOperation = 0;
    w->slot_determineDeleteJbp();

    settle();
    QCOMPARE(sent({0x3111, 0x3112, 0x3115}), QStringList());
    QStringList after = QDir(jobFolder(1)).entryList(QDir::Files);
    after << QStringLiteral("SRC.JBP");
    after.sort();
    QCOMPARE(after, before);
    QCOMPARE(simFileStore(sim).jobNames(1).size(), 2);
}

void TestBackgroundTasks::editingKeepsControllerCopyInStep()
{
    seedTask(QStringLiteral("EDIT"), timers(6));
    openTask(QStringLiteral("EDIT"));
    PthreadWidget *w = screen();
    QTableWidget *t = w->ui->m_pJbpCmdTableWidget;
    QCOMPARE(App::backgroundTaskEditing, true);
    sim.clearRequests();

    // Insert after the first line through the program editor's hand-over.
    t->setCurrentCell(0, 2);
    auto *timer = static_cast<TimerCommand *>(createCommandOfType(TIMER));
    timer->duration = 42;
    QVERIFY(CommandInsert::getInstance()->acceptInstruction(std::unique_ptr<Command>(timer)));
    QCOMPARE(programLines().at(1), QStringLiteral("TIMER T = 42"));
    QCOMPARE(tableTexts().at(1), QStringLiteral("TIMER T = 42"));

    // Modify line 5: delete then insert at 5, the line keeps its number.
    t->setCurrentCell(5, 2);
    auto *changed = static_cast<TimerCommand *>(createCommandOfType(TIMER));
    changed->duration = 7;
    w->insertJbpCmd(changed, 1);
    QCOMPARE(programLines().at(5), QStringLiteral("TIMER T = 7"));
    QCOMPARE(programLines().size(), 9);

    // Delete line 3 through the prompt.
    t->setCurrentCell(3, 2);
    w->slot_deleteJbpCMD();
    QCOMPARE(App::pendingOperation, 7);
    App::pendingOperation = 0;
    w->slot_determineDeleteCmdJbp();
    QCOMPARE(programLines().size(), 8);

    settle();
    QCOMPARE(sent({0x3120, 0x3121, 0x3123}),
             (QStringList{"0x3121 1", "0x3120", "0x3123 5", "0x3121 5", "0x3120", "0x3123 3", "0x3120"}));
    QVERIFY2(simJobStore(sim).errors().isEmpty(), qPrintable(simJobStore(sim).errors().join('|')));
    // The file and the controller's copy are the same program.
    QByteArray local = readFile(jobFolder(1) + QStringLiteral("/EDIT.JBP"));
    QStringList lines = QString::fromUtf8(local).split(QLatin1Char('\n'));
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString &l) { return l.startsWith(QLatin1String("///DATE")); }),
                lines.end());
    QCOMPARE(QString::fromUtf8(simJobStore(sim).fileText(1, QStringLiteral("EDIT.JBP"))), lines.join('\n'));
}

void TestBackgroundTasks::editsNeedTheTechnicianLevel()
{
    seedTask(QStringLiteral("EDIT"), timers(3));
    openTask(QStringLiteral("EDIT"));
    PthreadWidget *w = screen();
    App::userLevel = 0;
    sim.clearRequests();
    w->ui->m_pJbpCmdTableWidget->setCurrentCell(2, 2);
    w->slot_deleteJbpCMD();
    QCOMPARE(App::pendingOperation, 0);
    QVERIFY(!CommandInsert::getInstance()->acceptInstruction(std::unique_ptr<Command>(createCommandOfType(TIMER))));
    App::backgroundTaskLocal = false;
    w->ui->RunGlobalPthread_Button->setText(QStringLiteral("启动"));
    w->slot_runGlobalPthread();
    QCOMPARE(w->ui->RunGlobalPthread_Button->text(), QStringLiteral("启动"));
    settle();
    QCOMPARE(sent({0x3121, 0x3123, 0x50C4}), QStringList());
    QCOMPARE(programLines().size(), 5);
}

// An operator releasing a button of the program or the instruction pop-up
// is told why; the pop-up closes and nothing else happens.
void TestBackgroundTasks::operatorIsRefusedByThePopups_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("operation");
    QTest::newRow("copy program") << "CopyPthreadButton" << "复制程序";
    QTest::newRow("delete program") << "DeletePthreadButton" << "删除程序";
    QTest::newRow("rename program") << "RenamePthreadButton" << "重命名";
    QTest::newRow("automatic start") << "SetAutoRunPthreadButton" << "设为自启";
    QTest::newRow("batch copy") << "CopyJbpButton" << "批量复制指令";
    QTest::newRow("batch delete") << "DeleteSomeJbpButton" << "批量删除指令";
    QTest::newRow("move") << "MoveJbpButton" << "移动指令";
    QTest::newRow("cut") << "CutJbpButton" << "剪切指令";
    QTest::newRow("comment out") << "LogoutJbpButton" << "注销指令";
}

void TestBackgroundTasks::operatorIsRefusedByThePopups()
{
    QFETCH(QString, button);
    QFETCH(QString, operation);
    const bool programList = button.endsWith(QLatin1String("PthreadButton"));
    App::backgroundTaskLocal = !programList;   // global programs offer the automatic start
    seedTask(QStringLiteral("POP"), timers(3), programList ? QStringLiteral(".JBPG") : QStringLiteral(".JBP"));
    PthreadWidget *w = screen();
    w->refreshPthreadFileList(0);
    selectListRow(0);
    QWidget *popup = nullptr;
    if (programList) {
        w->slot_clickOperationPthreadButton();
        popup = TeachBoxWidgetFoundation::findGlobal<PthreadOperationForButtonPopWidget>(QStringLiteral("PthreadOperationForButtonPopWidget")).data();
    } else {
        openTask(QStringLiteral("POP"));
        w->ui->m_pJbpCmdTableWidget->setCurrentCell(2, 2);
        w->slot_refreshJbpButtonState(2);
        w->slot_clickjbpMoreButton();
        popup = TeachBoxWidgetFoundation::findGlobal<JbpOperationForButtonPopWidget>(QStringLiteral("JbpOperationForButtonPopWidget")).data();
    }
    QVERIFY(popup && !popup->isHidden());
    const QStringList linesBefore = programList ? QStringList() : programLines();
    const QStringList filesBefore = QDir(jobFolder(1)).entryList(QDir::Files);
    sim.clearRequests();
    clearToasts();
    App::userLevel = 0;
    auto *b = popup->findChild<ButtonWidget *>(button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY2(toastTexts().contains(QStringLiteral("操作员无权进行%1操作！").arg(operation)),
             qPrintable(toastTexts().join("|")));
    QVERIFY(popup->isHidden());
    QCOMPARE(App::pendingOperation, 0);
    settle();
    QCOMPARE(sent({0x3110, 0x3111, 0x3112, 0x3113, 0x3120, 0x3121, 0x3123, 0x50C1}), QStringList());
    QCOMPARE(QDir(jobFolder(1)).entryList(QDir::Files), filesBefore);
    if (!programList)
        QCOMPARE(programLines(), linesBefore);
}

void TestBackgroundTasks::stepping_data()
{
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("requests");
    // Lines: 0 NOP, 1..4 TIMER, 5 END.
    QTest::newRow("forward on the first line") << false << 0 << 1 << QStringList();
    QTest::newRow("forward on END") << false << 5 << 0 << QStringList();
    QTest::newRow("forward on line 3") << false << 3 << 3 << QStringList{"0x2401", "0x2501 3"};
    QTest::newRow("backward on the first line") << true << 0 << 5 << QStringList();
    QTest::newRow("backward on END") << true << 5 << 4 << QStringList();
    QTest::newRow("backward on line 2") << true << 2 << 2 << QStringList{"0x2401", "0x2501 2"};
}

void TestBackgroundTasks::stepping()
{
    QFETCH(bool, backward);
    QFETCH(int, row);
    QFETCH(int, selected);
    QFETCH(QStringList, requests);
    seedTask(QStringLiteral("STEP"), timers(4));
    openTask(QStringLiteral("STEP"));
    Robot *robot = Robot::getInstance();
    if (robot->fbState() != backward)
        robot->toggleFb();
    PthreadWidget *w = screen();
    w->ui->m_pJbpCmdTableWidget->setCurrentCell(row, 2);
    sim.clearRequests();
    w->slot_jbpStepProcessRespond();
    settle();
    QCOMPARE(sent({0x2401, 0x2501}), requests);
    for (const ControllerSimulator::Request &r : sim.requests(0x2501))
        QCOMPARE(QString::fromStdString(r.json["jobname"].asString()), QStringLiteral("STEP"));
    for (const ControllerSimulator::Request &r : sim.requests(0x2401))
        QCOMPARE(r.json["type"].asInt(), 0);
    QCOMPARE(w->ui->m_pJbpCmdTableWidget->currentRow(), selected);
    if (robot->fbState())
        robot->toggleFb();
}

void TestBackgroundTasks::stepReportMovesTheLine()
{
    QStringList lines = timers(12);
    seedTask(QStringLiteral("STEP"), lines);
    openTask(QStringLiteral("STEP"));
    PthreadWidget *w = screen();
    sim.state().reportRunLines = true;
    w->ui->m_pJbpCmdTableWidget->setCurrentCell(10, 2);
    QSignalSpy ends(Robot::getInstance(), &Robot::robot_step_end);
    w->slot_jbpStepProcessRespond();
    QVERIFY(ends.wait(5000));
    // The controller reports the step's end on line 11: its page shows.
    QCOMPARE(w->ui->m_pJbpCmdTableWidget->currentRow(), 11);
    QCOMPARE(w->commandPage(), 1);
    // Reports of another program, another robot or outside the table change
    // nothing.
    w->slot_setPcDown(1, QStringLiteral("OTHER"), 3);
    w->slot_setPcDown(2, QStringLiteral("STEP"), 3);
    w->slot_setPcDown(1, QStringLiteral("STEP"), 99);
    QCOMPARE(w->ui->m_pJbpCmdTableWidget->currentRow(), 11);
    // In multi-robot mode reports are ignored.
    setCurrentRobot(1, 1);
    w->slot_setPcDown(1, QStringLiteral("STEP"), 3);
    QCOMPARE(w->ui->m_pJbpCmdTableWidget->currentRow(), 11);
}

void TestBackgroundTasks::batchCopyDeleteAndCut()
{
    seedTask(QStringLiteral("BATCH"), timers(6));   // 0 NOP, 1..6 = T1..T6, 7 END
    openTask(QStringLiteral("BATCH"));
    PthreadWidget *w = screen();
    QTableWidget *t = w->ui->m_pJbpCmdTableWidget;
    auto values = [this] {
        QStringList out = programLines();
        return out.replaceInStrings(QStringLiteral("TIMER T = "), QString());
    };

    // Copy lines 2 and 3 below line 5: duplicates on 6 and 7, one save.
    t->setCurrentCell(2, 2);
    w->slot_jbpOperateyByWidget(1);
    selectRows({2, 3});
    w->slot_clickjbpMoreButton();
    QCOMPARE(w->ui->m_pBtnJbpMore->text, QStringLiteral("重新选择"));
    t->setCurrentCell(5, 2);
    sim.clearRequests();
    w->slot_sureCpJbpCmd(5);
    QCOMPARE(values(), (QStringList{"NOP", "1", "2", "3", "4", "5", "2", "3", "6", "END"}));
    settle();
    QCOMPARE(sent({0x3120, 0x3121, 0x3123}), (QStringList{"0x3121 6", "0x3121 7", "0x3120"}));

    // Batch delete of 3 and 5: 5 first.
    w->slot_jbpOperateyByWidget(2);
    selectRows({3, 5});
    sim.clearRequests();
    w->slot_sureDelSomeJbpCmd();
    QCOMPARE(values(), (QStringList{"NOP", "1", "2", "4", "2", "3", "6", "END"}));
    settle();
    QCOMPARE(sent({0x3120, 0x3121, 0x3123}), (QStringList{"0x3123 5", "0x3123 3", "0x3120"}));

    // Cut lines 4 to 6 below line 1.
    w->slot_jbpOperateyByWidget(4);
    selectRows({4, 5, 6});
    w->slot_clickjbpMoreButton();
    QCOMPARE(App::pendingOperation, 18);
    App::pendingOperation = 0;
    sim.clearRequests();
    w->slot_sureCutSomeJbpCmd(1);
    QCOMPARE(values(), (QStringList{"NOP", "1", "2", "3", "6", "2", "4", "END"}));
    settle();
    QCOMPARE(sent({0x3120, 0x3121, 0x3123}),
             (QStringList{"0x3121 2", "0x3121 3", "0x3121 4", "0x3123 9", "0x3123 8", "0x3123 7", "0x3120"}));
    QVERIFY(TestSupport::logRows(1).contains(QStringLiteral("删除指令： TIMER T = 6")));

    // Move up on line 2 swaps lines 1 and 2.
    w->slot_jbpOperateyByWidget(3);
    t->setCurrentCell(2, 2);
    sim.clearRequests();
    w->slot_jbpCmdInsert();
    QCOMPARE(values(), (QStringList{"NOP", "2", "1", "3", "6", "2", "4", "END"}));
    settle();
    QCOMPARE(sent({0x3120, 0x3121, 0x3123}), (QStringList{"0x3121 1", "0x3123 3", "0x3120"}));
    w->slot_deleteJbpCMD();   // "取消"
    QCOMPARE(w->ui->m_pBtnJbpInsert->text(), QStringLiteral("插入"));

    // Comment out line 3, then back.
    w->slot_jbpOperateyByWidget(5);
    selectRows({3});
    w->slot_sureLogoutSomeJbpCmd();
    QVERIFY(w->program()->commandAt(3)->logout);
    QCOMPARE(t->item(3, 2)->foreground().color(), QColor(Qt::lightGray));
    w->slot_jbpOperateyByWidget(5);
    selectRows({3});
    w->slot_sureLogoutSomeJbpCmd();
    QVERIFY(!w->program()->commandAt(3)->logout);
    QCOMPARE(t->item(3, 2)->foreground().color(), QColor(Qt::black));
    settle();
    QVERIFY2(simJobStore(sim).errors().isEmpty(), qPrintable(simJobStore(sim).errors().join('|')));
}

void TestBackgroundTasks::batchRefusesLinesThatCannotBeDuplicated()
{
    seedTask(QStringLiteral("KEEP"), {QStringLiteral("TIMER T = 1"), QStringLiteral("AITOON AIN1 AOUT2  0.5  1  2"),
                                      QStringLiteral("TIMER T = 3"), QStringLiteral("TIMER T = 4")});
    openTask(QStringLiteral("KEEP"));
    PthreadWidget *w = screen();
    QTableWidget *t = w->ui->m_pJbpCmdTableWidget;
    const QStringList before = programLines();
    sim.clearRequests();

    // A cut holding the line that cannot be duplicated is refused.
    w->slot_jbpOperateyByWidget(4);
    selectRows({1, 2});
    w->slot_clickjbpMoreButton();
    QCOMPARE(App::pendingOperation, 0);
    w->slot_deleteJbpCMD();   // "取消"

    // A copy of it pastes nothing.
    t->setCurrentCell(2, 2);
    w->slot_jbpOperateyByWidget(1);
    selectRows({1, 2});
    w->slot_clickjbpMoreButton();
    t->setCurrentCell(3, 2);
    w->slot_sureCpJbpCmd(3);

    // Moving it is refused too.
    w->slot_jbpOperateyByWidget(3);
    t->setCurrentCell(2, 2);
    w->slot_jbpCmdInsert();
    w->slot_jbpModifyCmd();
    w->slot_deleteJbpCMD();

    // Cutting across NOP, END or a gap is refused with the Part's texts.
    w->slot_jbpOperateyByWidget(4);
    selectRows({1, 3});
    w->slot_clickjbpMoreButton();
    QCOMPARE(App::pendingOperation, 0);
    w->slot_deleteJbpCMD();

    QCOMPARE(programLines(), before);
    settle();
    QCOMPARE(sent({0x3120, 0x3121, 0x3122, 0x3123}), QStringList());
}

void TestBackgroundTasks::autoStartIsClearedOnlyAfterTheReply()
{
    seedTask(QStringLiteral("GKEEP"), {}, QStringLiteral(".JBPG"));
    PthreadWidget *w = screen();

    // A silent controller: nothing is cleared on a guess.
    sim.state().taskRepliesSilent = true;
    sim.state().autoStartTask[0] = QStringLiteral("GONE");
    sim.clearRequests();
    w->slot_changeGlobalOrLocal();
    settle();
    QCOMPARE(sent({0x50C1, 0x50C2, 0x50C5}), (QStringList{"0x50c2", "0x50c5"}));
    QCOMPARE(w->ui->label_2->text(), QStringLiteral("无"));
    w->slot_changeGlobalOrLocal();

    // The reply names a program with no file: cleared, then asked again.
    sim.state().taskRepliesSilent = false;
    sim.clearRequests();
    w->slot_changeGlobalOrLocal();
    QTRY_COMPARE(sim.state().autoStartTask[0], QString());
    settle();
    QCOMPARE(sent({0x50C1, 0x50C2}), (QStringList{"0x50c2", "0x50c1", "0x50c2"}));
    QTRY_COMPARE(w->ui->label_2->text(), QString());

    // Set GKEEP as the automatic-start program from the pop-up ("设为自启"
    // while it is not the one); a reply for another robot changes nothing.
    w->refreshPthreadFileList(0);
    selectListRow(0);
    w->slot_clickOperationPthreadButton();
    QPointer<PthreadOperationForButtonPopWidget> popup = TeachBoxWidgetFoundation::findGlobal<PthreadOperationForButtonPopWidget>(QStringLiteral("PthreadOperationForButtonPopWidget"));
    QVERIFY(popup);
    QCOMPARE(popup->button(QStringLiteral("SetAutoRunPthreadButton"))->text, QStringLiteral("设为自启"));
    popup->onAutoRunClicked();
    QVERIFY(popup->isHidden());
    QTRY_COMPARE(w->ui->label_2->text(), QStringLiteral("GKEEP"));
    QCOMPARE(sim.state().autoStartTask[0], QStringLiteral("GKEEP"));
    sim.state().taskReplyRobot = 2;
    sim.state().autoStartTask[0] = QStringLiteral("ELSE");
    w->slot_setAutoRun(true);
    settle();
    QCOMPARE(w->ui->label_2->text(), QStringLiteral("GKEEP"));
    sim.state().taskReplyRobot = 0;

    // The pop-up offers "取消自启" for the automatic-start program.
    w->slot_clickOperationPthreadButton();
    QCOMPARE(popup->button(QStringLiteral("SetAutoRunPthreadButton"))->text, QStringLiteral("取消自启"));
    QVERIFY(popup->button(QStringLiteral("SetAutoRunPthreadButton"))->isVisibleTo(popup));
    QCOMPARE(popup->size(), QSize(80, 228));
    popup->hide();

    // Deleting the automatic-start program clears it once the name is known.
    w->slot_deletePthreadFile();
    App::pendingOperation = 0;
    w->slot_determineDeleteJbp();
    QTRY_COMPARE(sim.state().autoStartTask[0], QString());

    // Local programs: three buttons.
    w->slot_changeGlobalOrLocal();
    seedTask(QStringLiteral("LOC"), {});
    w->refreshPthreadFileList(0);
    selectListRow(0);
    w->slot_clickOperationPthreadButton();
    QVERIFY(!popup->button(QStringLiteral("SetAutoRunPthreadButton"))->isVisibleTo(popup));
    QCOMPARE(popup->size(), QSize(80, 171));
    popup->hide();
}

void TestBackgroundTasks::runButtonAndStateReplies()
{
    App::backgroundTaskLocal = false;
    PthreadWidget *w = screen();
    QPushButton *run = w->ui->RunGlobalPthread_Button;
    settle();
    QTRY_COMPARE(run->text(), QStringLiteral("启动"));
    sim.clearRequests();
    run->click();
    // At once: "停止" and the cover over New, Open and Operation.
    QCOMPARE(run->text(), QStringLiteral("停止"));
    QVERIFY(w->ui->label_3->isVisibleTo(w));
    settle();
    QCOMPARE(sent({0x50C4, 0x50C5}), (QStringList{"0x50c4", "0x50c5"}));
    QCOMPARE(sim.requests(0x50C4).first().json["type"].asInt(), 1);
    QVERIFY(sim.state().tasksRunning[0]);
    // A state reply for robot 2 changes nothing; the controller's "stopped"
    // takes the cover away.
    sim.state().tasksRunning[0] = false;
    sim.state().taskReplyRobot = 2;
    w->slot_showJbpWidget();
    settle();
    QCOMPARE(run->text(), QStringLiteral("停止"));
    sim.state().taskReplyRobot = 0;
    w->slot_showJbpWidget();
    QTRY_COMPARE(run->text(), QStringLiteral("启动"));
    QVERIFY(!w->ui->label_3->isVisibleTo(w));

    // A double tap on "停止" stops once: the second tap, before the
    // controller answered, does nothing (no start behind the stop).
    sim.state().tasksRunning[0] = true;
    w->slot_showJbpWidget();
    QTRY_COMPARE(run->text(), QStringLiteral("停止"));
    settle();
    sim.clearRequests();
    QTest::mouseClick(run, Qt::LeftButton);
    QTest::mouseClick(run, Qt::LeftButton);
    settle();
    QCOMPARE(sim.count(0x50C4), 1);
    QCOMPARE(sim.requests(0x50C4).first().json["type"].asInt(), 0);
    QVERIFY(!sim.state().tasksRunning[0]);
    QTRY_COMPARE(run->text(), QStringLiteral("启动"));
    // Once the controller answered, the next tap counts again.
    QTRY_VERIFY(!w->isWaitingForRunAnswer());
    QTest::mouseClick(run, Qt::LeftButton);
    settle();
    QCOMPARE(sim.count(0x50C4), 2);
    QCOMPARE(sim.requests(0x50C4).last().json["type"].asInt(), 1);
}

void TestBackgroundTasks::pickingHandsTheNameBack()
{
    seedTask(QStringLiteral("LOCALT"), {});
    seedTask(QStringLiteral("GLOBALT"), {}, QStringLiteral(".JBPG"));
    App::backgroundTaskEditing = false;
    QString picked = QStringLiteral("unset");
    QVERIFY(CommandInsert::getInstance()->pickProgram(InstructionSink::PickKind::GlobalTask,
                                                      [&picked](const QString &name) { picked = name; }));
    QPointer<PthreadWidget> w = PthreadWidget::existing();
    QVERIFY(w);
    QCOMPARE(w->ui->ReturnPthread_Button->text(), QStringLiteral("确定"));
    QCOMPARE(w->ui->NewPthread_Button->text(), QStringLiteral("返回"));
    QCOMPARE(w->ui->PthreadTableWidget->rowCount(), 1);
    QCOMPARE(w->ui->PthreadTableWidget->item(0, 1)->text(), QStringLiteral("GLOBALT"));
    // Paging keeps the picked kind even though local programs were shown.
    w->slot_jbpProjectPageDown();
    QCOMPARE(w->ui->PthreadTableWidget->item(0, 1)->text(), QStringLiteral("GLOBALT"));
    selectListRow(0);
    w->ui->ReturnPthread_Button->click();
    QCOMPARE(picked, QStringLiteral("GLOBALT"));
    // Opened only for the pick: the screen is gone afterwards.
    QTRY_VERIFY(!w);

    // Going back hands no name; opened for editing, the screen only hides.
    PthreadWidget::openFromSettings();
    QVERIFY(CommandInsert::getInstance()->pickProgram(InstructionSink::PickKind::LocalTask,
                                                      [&picked](const QString &name) { picked = name; }));
    w = PthreadWidget::existing();
    QCOMPARE(w->ui->PthreadTableWidget->item(0, 1)->text(), QStringLiteral("LOCALT"));
    w->slot_creatNewPthreadJob();
    QVERIFY(picked.isNull());
    QVERIFY(w);
    QVERIFY(w->isHidden());
    QCOMPARE(w->ui->NewPthread_Button->text(), QStringLiteral("新建"));
}

void TestBackgroundTasks::variablesAndPointBinding()
{
    const QByteArray vars = taskFile(QStringLiteral("VARS"), {QStringLiteral("INT I005 = 3")},
                                     QStringLiteral("INTV I005 = 3 \n"));
    writeFile(jobFolder(1) + QStringLiteral("/VARS.JBP"), vars);
    QVERIFY(simJobStore(sim).putFile(1, QStringLiteral("VARS.JBP"), vars));
    PthreadWidget *w = screen();
    QVERIFY(w->intVariableValues().isEmpty());
    openTask(QStringLiteral("VARS"));
    QCOMPARE(w->intVariableValues().value(QStringLiteral("I005")), 3);
    // A declaration handed in declares its variable.
    auto *d = static_cast<VARCommand *>(createCommandOfType(DOUBLE));
    d->key = "D002";
    d->doubleValue = 1.5;
    w->ui->m_pJbpCmdTableWidget->setCurrentCell(1, 2);
    w->insertJbpCmd(d, 0);
    QCOMPARE(w->floatVariableValues().value(QStringLiteral("D002")), 1.5);

    // Points: a global one binds nothing, the program's own binds, MOVC is
    // refused.
    auto move = [](int type, const char *point) {
        auto *m = static_cast<MoveCommand *>(createCommandOfType(type));
        m->positionId = point;
        return std::unique_ptr<Command>(m);
    };
    auto global = move(MOVJ, "GP001");
    QVERIFY(w->bindMovePosition(global.get(), QString(), false));
    auto local = move(MOVJ, "P001");
    QVERIFY(w->bindMovePosition(local.get(), QString(), false));
    QCOMPARE(static_cast<MoveCommand *>(local.get())->RobotPos, w->program()->findPosition("P001"));
    auto circle = move(MOVC, "P001");
    QVERIFY(!w->bindMovePosition(circle.get(), QString(), false));
    // The program editor binds through the same program.
    QCOMPARE(CommandInsert::getInstance()->taskProgram(), w->program());
}

// The motion editor on the real background-task host: its P list is the
// program's own points, a modified MOVJ keeps its point, and a new MOVJ
// gets a new point after the highest one, made from the current position.
void TestBackgroundTasks::motionEditorOffersTheProgramsOwnPoints()
{
    const QByteArray body = "//DIR\n//JOB\n//NAME PTS\n//POS\n///NPOS 2,0,0,0,0,0\n///POSTYPE PULSE\n///PULSE\n"
                            "P001 = 0,0,0,0,0,0,0,1,2,3,4,5,6,0\n"
                            "P003 = 0,0,0,0,0,0,0,31,32,33,34,35,36,0\n"
                            "//INSTRUCTION\n///DATE 2021.10.11 09:05:07\nROBOTTYPE = [R_GENERAL_6S]\n"
                            "DOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\nNOP\n"
                            "MOVJ P003 VJ = 20 % PL = 0 ACC = 10 DEC = 10 0\nEND\n";
    writeFile(jobFolder(1) + QStringLiteral("/PTS.JBP"), body);
    QVERIFY(simJobStore(sim).putFile(1, QStringLiteral("PTS.JBP"), body));
    openTask(QStringLiteral("PTS"));
    PthreadWidget *w = screen();
    for (int i = 0; i < 7; ++i)
        sim.state().robot(1).joints[i] = 70 + i;

    // Modify line 1 (the program editor's background-task modify path) and
    // confirm it unchanged: still P003, P003 unchanged.
    w->ui->m_pJbpCmdTableWidget->setCurrentCell(1, 2);
    App::backgroundTaskEditing = true;
    CommandInsert::getInstance()->modifyJbpCommand(w->program()->commandAt(1));
    auto *e = qobject_cast<InstructionEditor *>(CommandInsert::getInstance()->openEditorPage());
    QVERIFY(e);
    auto *names = e->findChild<QComboBox *>(QStringLiteral("m_Pname"));
    QStringList listed;
    for (int i = 0; i < names->count(); ++i)
        listed << names->itemText(i);
    QCOMPARE(listed, (QStringList{InstructionEditor::newPointText(), "P001", "P003"}));
    QCOMPARE(names->currentText(), QStringLiteral("P003"));
    QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
    QVERIFY(programLines().at(1).startsWith(QStringLiteral("MOVJ P003")));
    QCOMPARE(programLines().size(), 3);
    QCOMPARE(w->program()->findPosition("P003")->data[7], 31.0);

    // A new MOVJ after line 1: P004, from the robot's current position
    // (which the page polls while it is on screen).
    window->show();
    CommandInsert::getInstance()->setModifyState(0);
    w->ui->m_pJbpCmdTableWidget->setCurrentCell(1, 2);
    EditorRequest request;
    request.typeCode = MOVJ;
    request.sink = CommandInsert::getInstance();
    request.parent = window;
    request.afterRow = 1;
    e = qobject_cast<InstructionEditor *>(EditorCatalogue::instance().open(request));
    QVERIFY(e);
    names = e->findChild<QComboBox *>(QStringLiteral("m_Pname"));
    QCOMPARE(names->count(), 3);
    QCOMPARE(names->currentText(), InstructionEditor::newPointText());
    QVERIFY(waitUntil([e] { return MotionPointPanel::of(e)->hasCurrentPosition(); }));
    QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
    QVERIFY(programLines().at(2).startsWith(QStringLiteral("MOVJ P004")));
    JobPosition *made = w->program()->findPosition("P004");
    QVERIFY(made);
    QCOMPARE(made->data[7], 70.0);
    QCOMPARE(w->program()->findPosition("P001")->data[7], 1.0);
    window->hide();
}

void TestBackgroundTasks::closingReleasesTheProgram()
{
    seedTask(QStringLiteral("REL"), timers(1));
    openTask(QStringLiteral("REL"));
    QPointer<PthreadWidget> w = PthreadWidget::existing();
    QVERIFY(CommandInsert::getInstance()->taskProgram());
    w->ui->ReturnPthread_Button->setText(QStringLiteral("返回"));
    w->slot_returnToMainPage();
    QTRY_VERIFY(!w);
    QVERIFY(!App::backgroundTaskEditing);
    QVERIFY(!CommandInsert::backgroundTaskHost().program());
    // Without the screen an instruction is refused, never lost silently.
    App::backgroundTaskEditing = true;
    QVERIFY(!CommandInsert::getInstance()->acceptInstruction(std::unique_ptr<Command>(createCommandOfType(TIMER))));
    App::backgroundTaskEditing = false;
}

QTEST_MAIN(TestBackgroundTasks)
#include "tst_backgroundtasks.moc"
