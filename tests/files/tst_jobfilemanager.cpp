// The job-file manager against the controller simulator over loopback, on
// real job folders: name rules and listed file sets, copy, rename, delete and
// batch delete with the requests the controller gets (the local folder and
// the controller's files agree afterwards, and a refused or failed step
// leaves both unchanged), paging after a deletion, the main program and the
// job chooser.
#include "transferfixture.h"

#include "buttonwidget.h"
#include "creatprojectwidget.h"
#include "operationforbuttonpopwidget.h"
#include "operationpopups.h"
#include "screenevents.h"
#include "promptwidget.h"
#include "ui_creatprojectwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace TransferFixture;

class TestJobFileManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete window; }
    void init();
    void listedFilesAndNewNames_data();
    void listedFilesAndNewNames();
    void copyRenameDeleteKeepControllerInStep_data();
    void copyRenameDeleteKeepControllerInStep();
    void refusedOrFailedStepsChangeNothing_data();
    void refusedOrFailedStepsChangeNothing();
    void batchDeleteGoesFromTheLastRow();
    void deletingRowZeroGoesBackAPage();
    void mainProgramMarker();
    void mainProgramButtonRefusesAnOperator();
    void chooserHandsTheNameBack();
    void reportedModeClosesTheListPopups();

private:
    // Jobs of robot 1 on both sides, the first name the newest.
    void seed(const QStringList &names, const QStringList &otherFiles = {});
    QStringList localJobs() const;
    QStringList controllerJobs() const;
    QStringList shownNames() const;
    void selectRow(int row);
    // The New button ("新建", or "返回" while picking) of a robot with no
    // type known to the pendant: run as in simulation, where no type check
    // is made.
    void newOrBack()
    {
        App::Simulation = true;
        list->creatNewProject();
        App::Simulation = false;
    }
    void waitForRequests(quint16 code, int n) { QVERIFY(sim.waitFor(code, n, 5000)); }

    ControllerSimulator sim;
    TestSupport::StandInMainWindow *window = nullptr;
    CreatProjectWidget *list = nullptr;
    // Main-program reports the pendant received, and the requests for one
    // the controller answered: a case starts once the earlier answers are in.
    QSignalSpy *mainReports = nullptr;
    int mainAsked = 0;
};

void TestJobFileManager::initTestCase()
{
    QVERIFY(start(&sim, &window));
    App::userLevel = 1;
    App::ControllerModifyBoot = 2;
    mainReports = new QSignalSpy(Robot::getInstance(), &Robot::signal_mainJob);
    list = CreatProjectWidget::getInstance();
    list->setParent(window);
    list->show();
}

void TestJobFileManager::init()
{
    // Requests go in order: once a marker is in, so are the earlier ones.
    const int markers = sim.count(0x9105);
    Robot::getInstance()->sendCommand(0x9105, QByteArray("{\"robot\":1}\n"));
    QVERIFY(sim.waitFor(0x9105, markers + 1, 5000));
    mainAsked += sim.count(0x3118);
    QTRY_VERIFY_WITH_TIMEOUT(mainReports->count() >= mainAsked, 5000);
    reset(&sim);
    list->resetToListMode();
    list->setCurrentIndex(0);
    App::pendingOperation = 0;
    App::userLevel = 1;
    QDir().mkpath(jobFolder(1));
}

void TestJobFileManager::seed(const QStringList &names, const QStringList &otherFiles)
{
    const QDateTime newest = QDateTime::currentDateTime();
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray body = "NOP\nMOVJ VJ=" + QByteArray::number(i + 1) + "% PL=0 P1\nEND\n";
        const QString path = jobFolder(1) + QLatin1Char('/') + names.at(i) + QStringLiteral(".JBR");
        writeFile(path, body);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(newest.addSecs(-60 * i), QFileDevice::FileModificationTime));
        simFileStore(sim).putJob(1, names.at(i) + QStringLiteral(".JBR"), body);
    }
    for (const QString &file : otherFiles)
        writeFile(jobFolder(1) + QLatin1Char('/') + file, "NOP\nEND\n");
    list->refreshProjectTable(1, 0, QString(), QString());
}

QStringList TestJobFileManager::localJobs() const
{
    QStringList out;
    for (const QFileInfo &f : QDir(jobFolder(1)).entryInfoList({QStringLiteral("*.JBR")}, QDir::Files))
        out << f.fileName() + QLatin1Char('=') + QString::fromLatin1(readFile(f.absoluteFilePath()));
    out.sort();
    return out;
}

QStringList TestJobFileManager::controllerJobs() const
{
    QStringList out;
    const SimFileStore &store = simFileStore(const_cast<ControllerSimulator &>(sim));
    for (const QString &name : store.jobNames(1))
        if (name.endsWith(QLatin1String(".JBR")))
            out << name + QLatin1Char('=') + QString::fromLatin1(store.job(1, name));
    out.sort();
    return out;
}

QStringList TestJobFileManager::shownNames() const
{
    QStringList out;
    QTableWidget *t = list->ui->ProjectTableWidget;
    for (int r = 0; r < t->rowCount(); ++r)
        out << (t->item(r, 1) ? t->item(r, 1)->text() : QString());
    return out;
}

void TestJobFileManager::selectRow(int row)
{
    QTableWidget *t = list->ui->ProjectTableWidget;
    t->setCurrentCell(row, 1, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->clickedTheProjectItem();
}

void TestJobFileManager::listedFilesAndNewNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");   // the new-job page's warning; empty: accepted
    const QString taken = QStringLiteral("该名称已经存在，请重新命名其他名称！");
    const QString badName = QStringLiteral(" 文件命名不符合规范！");
    QTest::newRow("two letters") << "ab" << "";
    QTest::newRow("sixteen") << "A234567890123456" << "";
    QTest::newRow("chinese first") << QStringLiteral("焊接_1") << "";
    QTest::newRow("digit first") << "1abc" << badName;
    QTest::newRow("one letter") << "a" << badName;
    QTest::newRow("seventeen") << "A2345678901234567" << badName;
    QTest::newRow("path") << "../ab" << badName;
    QTest::newRow("other case of a job") << "weld" << taken;
    QTest::newRow("a background task") << "TASK" << taken;
    QTest::newRow("a global task, other case") << "gtask" << taken;
    QTest::newRow("a press job") << "PRESS" << taken;
}

void TestJobFileManager::listedFilesAndNewNames()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    // Only ".JBR" files are listed, in any letter case of the suffix; the
    // other job kinds still block their names.
    seed({QStringLiteral("WELD"), QStringLiteral("old.name")},
         {QStringLiteral("task.JBP"), QStringLiteral("GTask.JBPG"), QStringLiteral("press.JBRPHF"),
          QStringLiteral("lower.jbr")});
    QStringList shown = shownNames();
    shown.sort();
    QCOMPARE(shown, (QStringList{"WELD", "lower", "old.name"}));

    sim.clearRequests();
    newOrBack();
    QCOMPARE(list->currentIndex(), 1);
    QSignalSpy created(list, &CreatProjectWidget::signal_openCommandInsertWndForNewJob);
    list->ui->ProgrameName_edit->setText(name);
    list->determineNewProject();
    if (refusal.isEmpty()) {
        QCOMPARE(created.count(), 1);
        QCOMPARE(created.first().first().toString(), name);
        QVERIFY(TestSupport::logRows(1).contains(QStringLiteral("新建程序： %1").arg(name)));
    } else {
        QCOMPARE(created.count(), 0);
        QCOMPARE(list->ui->warning_label->text(), refusal);
        QCOMPARE(list->currentIndex(), 1);
    }
    list->cancelNewProject();
    list->show();
}

void TestJobFileManager::copyRenameDeleteKeepControllerInStep_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<quint16>("code");
    QTest::addColumn<QStringList>("shownAfter");
    QTest::newRow("copy") << "copy" << quint16(0x3115) << QStringList{"JOBA", "JOBB", "COPY1", "JOBC"};
    QTest::newRow("rename") << "rename" << quint16(0x3112) << QStringList{"JOBA", "NEWNAME", "JOBC"};
    QTest::newRow("delete") << "delete" << quint16(0x3111) << QStringList{"JOBA", "JOBC"};
    // A file whose name breaks the rule for new names is still handled.
    QTest::newRow("delete an old name") << "delete old" << quint16(0x3111) << QStringList{"JOBA", "JOBC"};
}

void TestJobFileManager::copyRenameDeleteKeepControllerInStep()
{
    QFETCH(QString, operation);
    QFETCH(quint16, code);
    QFETCH(QStringList, shownAfter);
    const QString second = operation == QLatin1String("delete old") ? QStringLiteral("9-old job") : QStringLiteral("JOBB");
    seed({QStringLiteral("JOBA"), second, QStringLiteral("JOBC")});
    QCOMPARE(localJobs(), controllerJobs());
    sim.clearRequests();
    selectRow(1);
    PromptWidget *prompt = PromptWidget::getInstance();
    if (operation == QLatin1String("copy")) {
        list->copyTheProject();
        QCOMPARE(App::pendingOperation, 2);
        QVERIFY(list->isTableLocked());
        prompt->textInput->setText(QStringLiteral("COPY1"));
        list->determineCopyProject();
    } else if (operation == QLatin1String("rename")) {
        list->renameTheProject();
        QCOMPARE(list->currentIndex(), 2);
        QCOMPARE(list->ui->cpn_ProgrameName_edit->text(), QStringLiteral("JOBB"));
        list->ui->cpn_ProgrameName_edit->setText(QStringLiteral("NEWNAME"));
        list->cpn_determineChangeProjectName();
    } else {
        list->deleteTheProject();
        QCOMPARE(App::pendingOperation, 1);
        list->determineDeleteProject();
    }
    waitForRequests(code, 1);
    if (code != 0x3115)
        waitForRequests(0x3118, 1);
    QCOMPARE(list->pendingFileOperation(), 0);
    QVERIFY(!list->isTableLocked());
    QCOMPARE(shownNames(), shownAfter);
    QCOMPARE(localJobs(), controllerJobs());
    QCOMPARE(simFileStore(sim).jobFileErrors, QStringList());
    const Json::Value request = sim.requests(code).first().json;
    QCOMPARE(request["robot"].asInt(), 1);
    QCOMPARE(request["suffixname"].asString(), std::string(".JBR"));
    if (code == 0x3111)
        QCOMPARE(QString::fromStdString(request["jobfilename"].asString()), second);
}

void TestJobFileManager::refusedOrFailedStepsChangeNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toast");   // empty: no toast expected
    QTest::newRow("copy to a taken name") << "copy" << "joba" << "该名称已经存在，请重新命名其他名称！";
    QTest::newRow("copy to a bad name") << "copy" << "1copy" << "文件命名不符合规范！";
    QTest::newRow("copy of a vanished file") << "copy vanished" << "COPY2" << "复制失败！";
    QTest::newRow("rename to a taken name") << "rename" << "JOBC" << "";
    QTest::newRow("rename to a bad name") << "rename" << "x" << "";
    QTest::newRow("rename of a vanished file") << "rename vanished" << "OTHER" << "重命名失败！";
    QTest::newRow("delete of a vanished file") << "delete vanished" << "" << "";
}

void TestJobFileManager::refusedOrFailedStepsChangeNothing()
{
    QFETCH(QString, operation);
    QFETCH(QString, name);
    QFETCH(QString, toast);
    seed({QStringLiteral("JOBA"), QStringLiteral("JOBB"), QStringLiteral("JOBC")});
    selectRow(1);
    const bool vanished = operation.endsWith(QLatin1String("vanished"));
    if (vanished) {
        // The file goes from under the list (both sides agree without it).
        QVERIFY(QFile::remove(jobFolder(1) + QStringLiteral("/JOBB.JBR")));
        simFileStore(sim).files.remove(SimFileStore::jobDir(1) + QStringLiteral("JOBB.JBR"));
    }
    const QStringList local = localJobs();
    QCOMPARE(local, controllerJobs());
    sim.clearRequests();
    clearToasts();
    if (operation.startsWith(QLatin1String("copy"))) {
        list->copyTheProject();
        PromptWidget::getInstance()->textInput->setText(name);
        list->determineCopyProject();
        if (!vanished) {
            // The prompt stays open for another name.
            QCOMPARE(list->pendingFileOperation(), 2);
            list->cancelCopyProject();
        }
    } else if (operation.startsWith(QLatin1String("rename"))) {
        list->renameTheProject();
        list->ui->cpn_ProgrameName_edit->setText(name);
        list->cpn_determineChangeProjectName();
        if (!vanished)
            QVERIFY(!list->ui->cpn_warning_label->text().isEmpty());
        list->cpn_cancelChangeProjectName();
    } else {
        list->deleteTheProject();
        list->determineDeleteProject();
    }
    QCOMPARE(list->pendingFileOperation(), 0);
    QVERIFY(!list->isTableLocked());
    if (!toast.isEmpty())
        QVERIFY2(toastTexts().contains(toast), qPrintable(toastTexts().join(QLatin1Char('|'))));
    // A marker request proves the link is idle: nothing went before it.
    Robot::getInstance()->sendCommand(0x9105, QByteArray("{\"robot\":1}\n"));
    QVERIFY(sim.waitFor(0x9105, 1, 5000));
    for (quint16 code : {quint16(0x3111), quint16(0x3112), quint16(0x3115), quint16(0x3118)})
        QCOMPARE(sim.count(code), 0);
    QCOMPARE(localJobs(), local);
    QCOMPARE(controllerJobs(), local);
    QVERIFY(QDir(jobFolder(1)).entryList({QStringLiteral("*.JBR*")}, QDir::Files | QDir::Hidden).size()
            == local.size());
}

void TestJobFileManager::batchDeleteGoesFromTheLastRow()
{
    QStringList names;
    for (int i = 0; i < 9; ++i)
        names << QStringLiteral("JOB%1").arg(i);
    seed(names);
    sim.clearRequests();
    list->changeToMutilSelection();
    list->delQueryTheProject();
    QCOMPARE(list->ui->NewProject_Button->text(), QStringLiteral("全选"));
    QCOMPARE(list->ui->OpenProject_Button->text(), QStringLiteral("反选"));
    QCOMPARE(list->ui->DeleteProject_Button->text(), QStringLiteral("取消"));
    QCOMPARE(list->ui->projectOperationButton->text, QStringLiteral("确定"));
    QTableWidget *t = list->ui->ProjectTableWidget;
    t->clearSelection();
    for (int row : {2, 5, 7})
        t->selectionModel()->select(t->model()->index(row, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->onOperationButtonReleased();
    QCOMPARE(App::pendingOperation, 1);
    QCOMPARE(PromptWidget::promptKind(), 12);
    list->delQueryJobFiles();
    waitForRequests(0x3118, 1);
    const QList<ControllerSimulator::Request> deletes = sim.requests(0x3111);
    QStringList order;
    for (const ControllerSimulator::Request &r : deletes)
        order << QString::fromStdString(r.json["jobfilename"].asString());
    QCOMPARE(order, (QStringList{"JOB7", "JOB5", "JOB2"}));
    // 0x3118 once, after the last delete.
    QCOMPARE(sim.count(0x3118), 1);
    QVERIFY(sim.requests(0x3118).first().atMs >= deletes.last().atMs);
    QCOMPARE(shownNames(), (QStringList{"JOB0", "JOB1", "JOB3", "JOB4", "JOB6", "JOB8"}));
    QCOMPARE(list->ui->NewProject_Button->text(), QStringLiteral("新建"));
    QCOMPARE(list->ui->OpenProject_Button->text(), QStringLiteral("打开"));
    QCOMPARE(localJobs(), controllerJobs());

    // Confirming with nothing selected deletes nothing and still asks once.
    sim.clearRequests();
    list->changeToMutilSelection();
    list->delQueryTheProject();
    t->clearSelection();
    list->onOperationButtonReleased();
    list->delQueryJobFiles();
    waitForRequests(0x3118, 1);
    QCOMPARE(sim.count(0x3111), 0);
    QCOMPARE(shownNames().size(), 6);
}

void TestJobFileManager::deletingRowZeroGoesBackAPage()
{
    QStringList names;
    for (int i = 0; i < 21; ++i)
        names << QStringLiteral("J%1").arg(i, 2, 10, QLatin1Char('0'));
    seed(names);
    QCOMPARE(list->jobList().pageCount(), 3);
    QCOMPARE(list->ui->CurrentProjectPage_label->text(), QStringLiteral("/3"));
    list->projectPageDown();
    list->projectPageDown();
    QCOMPARE(shownNames(), QStringList{"J20"});
    QCOMPARE(list->ui->ProjectTableWidget->item(0, 0)->text(), QStringLiteral("21"));
    // The only job of page 3 (row 0): page 2 afterwards.
    selectRow(0);
    list->deleteTheProject();
    list->determineDeleteProject();
    QCOMPARE(list->jobList().currentPage(), 2);
    QCOMPARE(list->ui->CurrentProjectPage_lineEdit->text(), QStringLiteral("2"));
    QCOMPARE(list->ui->CurrentProjectPage_label->text(), QStringLiteral("/2"));
    QCOMPARE(shownNames().first(), QStringLiteral("J10"));
    // Row 0 of page 1 stays on page 1.
    list->ui->CurrentProjectPage_lineEdit->setText(QStringLiteral("0"));
    list->jumpProjectPage();
    QCOMPARE(list->jobList().currentPage(), 1);
    selectRow(0);
    list->deleteTheProject();
    list->determineDeleteProject();
    QCOMPARE(list->jobList().currentPage(), 1);
    QCOMPARE(shownNames().first(), QStringLiteral("J01"));
    // A jump that is no number keeps the page of the last accepted jump.
    clearToasts();
    list->ui->CurrentProjectPage_lineEdit->setText(QStringLiteral("x"));
    list->jumpProjectPage();
    QVERIFY(toastTexts().contains(QStringLiteral("请输入数字！")));
    QCOMPARE(list->ui->CurrentProjectPage_lineEdit->text(), QStringLiteral("1"));
    waitForRequests(0x3111, 2);
    QCOMPARE(localJobs(), controllerJobs());
}

void TestJobFileManager::mainProgramMarker()
{
    QStringList names;
    for (int i = 0; i < 12; ++i)
        names << QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0'));
    seed(names);
    sim.clearRequests();
    selectRow(2);
    list->setMainJob(true);
    waitForRequests(0x3117, 1);
    QCOMPARE(simFileStore(sim).mainJob[0], QStringLiteral("M02"));
    QVERIFY(!list->ui->label_main->isHidden());
    QCOMPARE(list->ui->label_main->pos(), QPoint(1, 128));
    // Not on page 2.
    list->projectPageDown();
    QVERIFY(list->ui->label_main->isHidden());
    list->projectPageUp();
    QVERIFY(!list->ui->label_main->isHidden());

    // The controller's report: another robot's leaves the name as it was.
    QSignalSpy reports(Robot::getInstance(), &Robot::signal_mainJob);
    Json::Value other(Json::objectValue);
    other["robot"] = 2;
    other["jobName"] = "M05";
    sim.send(0x3119, other);
    QVERIFY(reports.wait(5000));
    QCOMPARE(list->mainJobName(), QStringLiteral("M02"));
    simFileStore(sim).mainJob[0] = QStringLiteral("M05");
    Robot::getInstance()->sendCommand(0x3118, QByteArray("{\"robot\":1}\n"));
    QVERIFY(reports.wait(5000));
    QCOMPARE(list->mainJobName(), QStringLiteral("M05"));
    QCOMPARE(list->ui->label_main->pos(), QPoint(1, 48 + 40 * 5));

    list->setMainJob(false);
    QVERIFY(sim.waitFor(0x3117, 2, 5000));
    QCOMPARE(simFileStore(sim).mainJob[0], QString());
    QVERIFY(list->ui->label_main->isHidden());
}

// The main-program button of the list's pop-up needs a technician: an
// operator is told, the pop-up stays open and nothing is sent.
void TestJobFileManager::mainProgramButtonRefusesAnOperator()
{
    seed({QStringLiteral("K01"), QStringLiteral("K02")});
    selectRow(1);
    list->setMainJob(false);
    waitForRequests(0x3117, 1);
    sim.clearRequests();
    clearToasts();
    App::userLevel = 0;
    list->onOperationButtonReleased();
    QPointer<OperationForButtonPopWidget> popup = TeachBoxWidgetFoundation::findGlobal<OperationForButtonPopWidget>(QStringLiteral("OperationForButtonPopWidget"));
    QVERIFY(popup && !popup->isHidden());
    ButtonWidget *mainButton = popup->button(QStringLiteral("SetMainProjectButton"));
    QCOMPARE(mainButton->text, QStringLiteral("设为主程序"));
    QTest::mouseClick(mainButton, Qt::LeftButton);
    QVERIFY2(toastTexts().contains(QStringLiteral("操作员无权进行 设为主程序操作！")), qPrintable(toastTexts().join("|")));
    QVERIFY(!popup->isHidden());
    Robot::getInstance()->sendCommand(0x9105, QByteArray("{\"robot\":1}\n"));
    QVERIFY(sim.waitFor(0x9105, 1, 5000));
    QCOMPARE(sim.count(0x3117), 0);
    QVERIFY(list->mainJobName().isEmpty());
    // A technician sets it: 0x3117 goes out and the pop-up closes.
    App::userLevel = 1;
    QTest::mouseClick(mainButton, Qt::LeftButton);
    waitForRequests(0x3117, 1);
    QCOMPARE(simFileStore(sim).mainJob[0], QStringLiteral("K02"));
    QVERIFY(popup->isHidden());
}

void TestJobFileManager::chooserHandsTheNameBack()
{
    seed({QStringLiteral("PICK1"), QStringLiteral("PICK2"), QStringLiteral("PICK3")});
    QStringList answers;
    auto done = [&answers](const QString &name) { answers << (name.isNull() ? QStringLiteral("<none>") : name); };

    // The CALL editor's way: one click picks, Delete and the operation
    // button stay visible but disabled.
    list->pickJob(1, CreatProjectWidget::PickStyle::Click, done);
    QCOMPARE(list->ui->NewProject_Button->text(), QStringLiteral("返回"));
    QCOMPARE(list->ui->OpenProject_Button->text(), QStringLiteral("确定"));
    QVERIFY(!list->ui->DeleteProject_Button->isEnabled());
    QVERIFY(!list->ui->DeleteProject_Button->isHidden());
    list->ui->ProjectTableWidget->setCurrentCell(1, 1);
    list->clickedTheProjectItem();
    QCOMPARE(answers, QStringList{"PICK2"});
    QVERIFY(!list->isPicking());
    QCOMPARE(list->ui->NewProject_Button->text(), QStringLiteral("新建"));

    // The settings tables' way: row 0 preselected, confirmed with OK; going
    // back hands no name.
    list->show();
    App::pendingOperation = 12;
    list->pickJob(1, CreatProjectWidget::PickStyle::Confirm, done);
    QVERIFY(list->ui->DeleteProject_Button->isHidden());
    list->openTheProject();
    QCOMPARE(answers, (QStringList{"PICK2", "PICK1"}));
    QCOMPARE(App::pendingOperation, 0);
    list->show();
    list->pickJob(1, CreatProjectWidget::PickStyle::Confirm, done);
    newOrBack();
    QCOMPARE(answers, (QStringList{"PICK2", "PICK1", "<none>"}));
    QCOMPARE(list->ui->OpenProject_Button->text(), QStringLiteral("打开"));
    list->show();
}

// The job list's and the editor's variable pop-ups listen to the reported
// operation mode themselves: any report closes them.
void TestJobFileManager::reportedModeClosesTheListPopups()
{
    OperationForButtonPopWidget operations(QPoint(0, 0), QSize(100, 227));
    VariateForButtonPopWidget variables(QPoint(0, 0), QSize(100, 120));
    for (int mode : {0, 1, 2}) {
        operations.show();
        variables.show();
        emit ScreenEvents::instance()->operationModeReported(mode);
        QVERIFY(!operations.isVisible());
        QVERIFY(!variables.isVisible());
    }
}

QTEST_MAIN(TestJobFileManager)
#include "tst_jobfilemanager.moc"
