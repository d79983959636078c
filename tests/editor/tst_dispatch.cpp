// Which editor the program editor opens: for every catalogue entry (both
// display modes, job and background-task programs) and for the modify button
// on existing lines. Every kind goes through the editor catalogue; kinds
// without an editor open the stand-in. The title key sent and whether the
// program page is hidden are checked with it.
#include "commandinsert.h"
#include "instructioncatalogue.h"

#include "components/ConfigFile/app.h"
#include "foundation/currentrobot.h"
#include "foundation/snackbarmessage.h"
#include "link/jsonpayload.h"
#include "program/command.h"
#include "program/jobdocument.h"
#include "robot/robot.h"
#include "testsupport.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <set>

namespace {

struct Opened
{
    int type = 0;
    int variant = 0;
    QString keyword;
    const Command *existing = nullptr;
};

QStringList toastTexts()
{
    QStringList out;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        out << m->text;
    return out;
}

// Kinds left without an editor: they must open the stand-in.
const std::set<int> kUnregistered = {WINDOW, LASER_CIRCLE, SEARCH_START};

} // namespace

class TestDispatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void catalogueLists();
    void everyEntryOpensThroughTheCatalogue_data();
    void everyEntryOpensThroughTheCatalogue();
    void openingTable_data();
    void openingTable();
    void refusals_data();
    void refusals();
    void modifyDispatch_data();
    void modifyDispatch();
    void modifyRefusals();
    void backgroundTaskModify();
    void standInCancelsBackToTheJob();

private:
    // Shows the catalogue of the mode and confirms one entry; returns the
    // title keys sent by the confirmation.
    QList<QList<QVariant>> confirm(bool background, int categoryRow, int entryRow);
    void resetEditor();
    int addLine(int type);

    CommandInsert *editor = nullptr;
    TestSupport::StandInMainWindow *mainWindow = nullptr;
    QList<Opened> opened;
};

void TestDispatch::initTestCase()
{
    TestSupport::resetScratchRoot();
    App::Simulation = true;       // no controller: nothing is sent
    mainWindow = new TestSupport::StandInMainWindow;
    editor = CommandInsert::getInstance();
    editor->setParent(mainWindow);
    for (int type = 1; type <= 206; ++type) {
        if (kUnregistered.count(type))
            continue;
        EditorCatalogue::instance().registerEditor(type, [this](const EditorRequest &r) {
            opened << Opened{r.typeCode, r.keywordVariant, r.keyword, r.existing};
            auto *page = new QWidget(r.parent);
            page->setObjectName(QStringLiteral("Editor%1").arg(r.typeCode));
            page->setAttribute(Qt::WA_DeleteOnClose);
            return page;
        });
    }
}

void TestDispatch::cleanupTestCase()
{
    EditorCatalogue::instance().clear();
    delete editor;
    delete mainWindow;
}

void TestDispatch::init()
{
    TestSupport::clearToasts();
    App::ControllerNumber = QStringLiteral("SIM-0001");
    App::specialProcess = 2;          // every job category offered
    App::laserSensorVendor = 0;
    App::isLanguageEnglish = false;
    App::isResetJob = false;
    App::backgroundTaskEditing = false;
    App::backgroundTaskLocal = true;
    App::cooperativeRobot = false;
    App::userLevel = 1;
    setCurrentRobot(0, 1);
    Robot::getInstance()->robotType = R_GENERAL_6S;
    resetEditor();
    editor->openCreatedJob(QStringLiteral("DISP1"));
    QCOMPARE(editor->jobTableRowCount(), 2);
    editor->selectProgramLine(0);
    opened.clear();
}

void TestDispatch::resetEditor()
{
    editor->slotCmdInsertCancelClicked();
    editor->show();
    editor->setModifyState(0);
}

int TestDispatch::addLine(int type)
{
    Json::Value v(Json::objectValue);
    v["type"] = type;
    Command *c = createCommandFromJson(v, editor->jobDocument()->program());
    if (!c)
        return -1;
    const int line = editor->jobDocument()->commandCount() - 1;
    if (!editor->jobDocument()->insertCommand(line, c)) {
        delete c;
        return -1;
    }
    editor->refreshJobTable();
    return line;
}

QList<QList<QVariant>> TestDispatch::confirm(bool background, int categoryRow, int entryRow)
{
    if (background) {
        editor->showJbpCommandList();
    } else {
        editor->selectProgramLine(0);
        editor->slotInsert();
    }
    auto *categories = editor->findChild<QListWidget *>("m_pListWidgetCommadType");
    auto *entries = editor->findChild<QListWidget *>("m_pListWIdgetMacro");
    categories->setCurrentRow(categoryRow);
    entries->setCurrentRow(entryRow);
    QSignalSpy titles(editor, &CommandInsert::ci_WidgetTitle);
    editor->findChild<QPushButton *>("m_pBtnCommandListEnsure")->click();
    return titles;
}

void TestDispatch::catalogueLists()
{
    editor->slotInsert();
    auto *categories = editor->findChild<QListWidget *>("m_pListWidgetCommadType");
    auto *entries = editor->findChild<QListWidget *>("m_pListWIdgetMacro");
    QCOMPARE(categories->count(), 18);
    QCOMPARE(categories->item(17)->text(), QStringLiteral("冲压类"));
    categories->setCurrentRow(17);
    QCOMPARE(entries->count(), 22);
    QCOMPARE(entries->currentRow(), 0);
    App::specialProcess = 0;
    QCOMPARE(editor->getAllowCommandType().size(), 17);
    QVERIFY(!editor->getAllowCommandType().contains(QStringLiteral("冲压类")));

    // Names or keywords; the category list is the same either way.
    categories->setCurrentRow(0);
    QCOMPARE(entries->item(0)->text(), QStringLiteral("点到点"));
    QCOMPARE(entries->count(), 20);
    App::isLanguageEnglish = true;
    categories->setCurrentRow(1);
    categories->setCurrentRow(0);
    QCOMPARE(entries->item(2)->text(), QStringLiteral("MOVC"));

    // Welding: 28 entries, 34 with the sensor vendor 1, the six vendor
    // entries right after ARCTRACKOFF.
    categories->setCurrentRow(11);
    QCOMPARE(entries->count(), 28);
    App::laserSensorVendor = 1;
    categories->setCurrentRow(0);
    categories->setCurrentRow(11);
    QCOMPARE(entries->count(), 34);
    QCOMPARE(entries->item(19)->text(), QStringLiteral("ARCTRACKOFF"));
    QCOMPARE(entries->item(20)->text(), QStringLiteral("SEARCH_INITIALIZE"));
    QCOMPARE(entries->item(25)->text(), QStringLiteral("SEARCH_OFF"));
    QCOMPARE(entries->item(26)->text(), QStringLiteral("ARCBUILTIN"));

    // Background-task programs: local ten categories, global nine with the
    // two thread entries at the end of 程序控制类.
    App::isLanguageEnglish = false;
    editor->showJbpCommandList();
    QCOMPARE(categories->count(), 10);
    categories->setCurrentRow(8);
    QCOMPARE(entries->count(), 4);
    App::backgroundTaskLocal = false;
    editor->showJbpCommandList();
    QCOMPARE(categories->count(), 9);
    QVERIFY(!categories->findItems(QStringLiteral("视觉命令类"), Qt::MatchExactly).size());
    categories->setCurrentRow(8);
    QStringList names;
    for (int i = 0; i < entries->count(); ++i)
        names << entries->item(i)->text();
    QCOMPARE(names, QStringList({"暂停运行", "继续运行", "停止运行", "重新运行", "开启线程", "退出线程"}));
    categories->setCurrentRow(5);
    QCOMPARE(categories->currentItem()->text(), QStringLiteral("通讯类"));
    QCOMPARE(entries->count(), 7);
}

void TestDispatch::everyEntryOpensThroughTheCatalogue_data()
{
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("keywords");
    QTest::newRow("job, names") << false << false;
    QTest::newRow("job, keywords") << false << true;
    QTest::newRow("background task, names") << true << false;
    QTest::newRow("background task, keywords") << true << true;
}

void TestDispatch::everyEntryOpensThroughTheCatalogue()
{
    QFETCH(bool, background);
    QFETCH(bool, keywords);
    App::isLanguageEnglish = keywords;
    App::backgroundTaskLocal = false;
    // A robot whose external-axis and dual-robot entries are refused by
    // their checks; everything else must open something.
    const std::set<QString> refusedHere = {"MOVJEXT", "MOVLEXT", "MOVCEXT", "MOVJDOUBLE", "MOVLDOUBLE", "MOVCDOUBLE",
                                           "MOVCADOUBLE", "EXTMOV", "GEARIN", "MRESET", "SWITCHSYNC"};
    const auto &catalogue = background ? InstructionCatalogue::backgroundTaskCategories()
                                       : InstructionCatalogue::jobCategories();
    std::set<std::pair<int, int>> seen;
    int entriesSeen = 0;
    for (int c = 0; c < int(catalogue.size()) - (background ? 1 : 0); ++c) {
        std::vector<InstructionCatalogue::Entry> entries = catalogue[size_t(c)].entries;
        if (background && QLatin1String(catalogue[size_t(c)].name) == QLatin1String("程序控制类"))
            for (const auto &e : InstructionCatalogue::globalThreadEntries())
                entries.push_back(e);
        for (int e = 0; e < int(entries.size()); ++e) {
            const QString keyword = QString::fromLatin1(entries[size_t(e)].keyword);
            opened.clear();
            TestSupport::clearToasts();
            confirm(background, c, e);
            ++entriesSeen;
            if (!background && refusedHere.count(keyword)) {
                QVERIFY2(opened.isEmpty() && !editor->openEditorPage(), qPrintable(keyword));
                QVERIFY2(!toastTexts().isEmpty(), qPrintable(keyword));
                resetEditor();
                continue;
            }
            QWidget *page = editor->openEditorPage();
            QVERIFY2(page, qPrintable(keyword));
            const InstructionCatalogue::OpenRule rule = background ? InstructionCatalogue::backgroundTaskOpenRule(keyword)
                                                                   : InstructionCatalogue::jobOpenRule(keyword);
            QVERIFY2(rule.known, qPrintable(keyword));
            if (kUnregistered.count(rule.typeCode)) {
                QCOMPARE(page->objectName(), QStringLiteral("EditorNotAvailable"));
            } else {
                QCOMPARE(opened.size(), 1);
                QCOMPARE(opened.first().keyword, keyword);
                QCOMPARE(opened.first().type, rule.typeCode);
                QVERIFY(!opened.first().existing);
                // No two entries open the same editor in the same variant.
                QVERIFY2(seen.insert({rule.typeCode, rule.variant}).second, qPrintable(keyword));
            }
            QCOMPARE(editor->isHidden(), rule.hideProgramPage);
            QCOMPARE(CommandInsert::modifyState(), 0);
            resetEditor();
        }
    }
    QVERIFY(entriesSeen > (background ? 50 : 150));
}

void TestDispatch::openingTable_data()
{
    QTest::addColumn<bool>("background");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("title");      // "kind,index,number" or empty
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("page");           // program page under the editor
    // Job programs: the job has two lines, so the title number is 2.
    QTest::newRow("MOVL") << false << "运动控制类" << 1 << int(MOVL) << 1 << "4,3,2" << false << 1;
    QTest::newRow("SAMOV") << false << "运动控制类" << 10 << int(SAMOV) << 1 << "4,3,2" << false << 1;
    QTest::newRow("SPEED") << false << "运动控制类" << 9 << int(SPEED) << 0 << "4,14,2" << false << 1;
    QTest::newRow("DRAG_TRAJECTORY") << false << "运动控制类" << 19 << int(DRAG_TRAJECTORY) << 0 << "4,3,2" << true << 1;
    QTest::newRow("PULSEOUT") << false << "输入输出类" << 4 << int(PULSEOUT) << 0 << "4,30,0" << false << 1;
    QTest::newRow("TIMER") << false << "定时器类" << 0 << int(TIMER) << 0 << "4,6,2" << false << 6;
    QTest::newRow("ATAN") << false << "运算类" << 7 << int(ATAN) << 7 << "4,26,2" << false << 1;
    QTest::newRow("ELSEIF") << false << "条件控制类" << 2 << int(ELSEIF) << 1 << "4,8,2" << true << 1;
    QTest::newRow("READLINEAR") << false << "条件控制类" << 15 << int(READLINEAR) << 0 << "" << true << 1;
    QTest::newRow("SWITCHUSER") << false << "坐标系类" << 1 << int(SWITCHUSER) << 1 << "" << true << 1;
    QTest::newRow("POSSUB") << false << "位置变量类" << 4 << int(POSCAL) << 2 << "4,67,2" << false << 1;
    QTest::newRow("RESTARTRUN") << false << "程序控制类" << 5 << int(RESTARTRUN) << 1 << "4,78,2" << false << 1;
    QTest::newRow("CIL") << false << "焊接控制类" << 5 << int(CIL) << 5 << "4,2,2" << false << 2;
    QTest::newRow("LASERTRACK_OFF") << false << "焊接控制类" << 10 << int(LASERTRACK_OFF) << 0 << "4,61,2" << true << 1;
    QTest::newRow("ARCTRACKOFF") << false << "焊接控制类" << 19 << int(ARCTRACKOFF) << 2 << "" << true << 1;
    QTest::newRow("STARTOFFSETWELD") << false << "焊接控制类" << 33 << int(STARTOFFSETWELD) << 2 << "" << true << 1;
    QTest::newRow("CONVEYOR_POS") << false << "传送带类" << 4 << int(CONVEYOR_POS) << 4 << "" << false << 1;
    QTest::newRow("SPRAY_POSE") << false << "喷涂工艺类" << 4 << int(SPRAY_POSE) << 0 << "4,89,2" << false << 1;
    QTest::newRow("PH_REACHDROPPOS") << false << "冲压类" << 9 << int(PH_REACHDROPPOS) << 9 << "4,93,2" << false << 1;
    QTest::newRow("PH_MULTIPLEPUNOFF") << false << "冲压类" << 21 << int(PH_MULTIPLEPUNOFF) << 21 << "4,93,2" << false << 1;
    // Background-task programs.
    QTest::newRow("task DIN") << true << "输入输出类" << 0 << int(DIN) << 0 << "6,4,2" << false << 4;
    QTest::newRow("task DOUT") << true << "输入输出类" << 1 << int(DOUT) << 0 << "6,5,2" << false << 5;
    QTest::newRow("task AOUT") << true << "输入输出类" << 3 << int(AOUT) << 0 << "6,2,2" << false << 1;
    QTest::newRow("task READ_DOUT") << true << "输入输出类" << 4 << int(READ_DOUT) << 0 << "4,3,2" << false << 1;
    QTest::newRow("task TIMER") << true << "定时器类" << 0 << int(TIMER) << 0 << "6,6,2" << false << 6;
    QTest::newRow("task IF") << true << "条件控制类" << 0 << int(IF) << 0 << "6,8,2" << true << 1;
    QTest::newRow("task PARSEMSG") << true << "通讯类" << 1 << int(PARSEMSG) << 0 << "6,69,2" << false << 1;
    QTest::newRow("task POSSETALL") << true << "位置变量类" << 9 << int(POSCALALL) << 2 << "" << false << 1;
    QTest::newRow("task SETPOSMSG") << true << "位置变量类" << 10 << int(SETPOSMSG) << 0 << "6,81,2" << false << 1;
    QTest::newRow("task PTHREAD_END") << true << "程序控制类" << 5 << int(PTHREAD_END) << 0 << "4,65,2" << false << 1;
    QTest::newRow("task VISION_POS") << true << "视觉命令类" << 3 << int(VISION_POS) << 0 << "4,56,2" << false << 1;
}

void TestDispatch::openingTable()
{
    QFETCH(bool, background);
    QFETCH(QString, category);
    QFETCH(int, row);
    QFETCH(int, type);
    QFETCH(int, variant);
    QFETCH(QString, title);
    QFETCH(bool, hidden);
    QFETCH(int, page);
    App::backgroundTaskLocal = category != QStringLiteral("程序控制类");
    App::laserSensorVendor = 1;
    const QStringList categories = background ? (App::backgroundTaskLocal ? CommandInsert::jbpLocalCategories
                                                                          : CommandInsert::jbpGlobalCategories)
                                              : editor->getAllowCommandType();
    const int categoryRow = categories.indexOf(category);
    QVERIFY(categoryRow >= 0);
    for (bool keywords : {false, true}) {
        App::isLanguageEnglish = keywords;
        opened.clear();
        const auto titles = confirm(background, categoryRow, row);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().type, type);
        QCOMPARE(opened.first().variant, variant);
        QStringList sent;
        for (const auto &t : titles)
            sent << QStringLiteral("%1,%2,%3").arg(t.at(0).toInt()).arg(t.at(1).toInt()).arg(t.at(2).toInt());
        QCOMPARE(sent, title.isEmpty() ? QStringList() : QStringList{title});
        QCOMPARE(editor->isHidden(), hidden);
        QCOMPARE(editor->currentIndex(), page);
        resetEditor();
    }
}

void TestDispatch::refusals_data()
{
    QTest::addColumn<int>("robotType");
    QTest::addColumn<bool>("keywords");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("cooperative");
    QTest::addColumn<int>("robot");
    QTest::addColumn<QString>("toast");      // empty: the editor opens
    QTest::newRow("one axis, MOVJ") << 18 << true << "运动控制类" << 0 << false << 1 << "";
    QTest::newRow("one axis, MOVJEXT keyword") << 18 << true << "运动控制类" << 6 << false << 1
                                               << "一轴机器人不支持 MOVJEXT指令！";
    QTest::newRow("one axis, MOVJEXT name passes to the axis check")
        << 18 << false << "运动控制类" << 6 << false << 1 << "当前机器人没有外部轴,无法插入此指令！";
    QTest::newRow("one axis, MOVL") << 18 << false << "运动控制类" << 1 << false << 1 << "一轴机器人不支持 直线指令！";
    QTest::newRow("one axis, SWITCHTOOL") << 18 << true << "坐标系类" << 0 << false << 1
                                          << "一轴机器人不支持 SWITCHTOOL指令！";
    QTest::newRow("three axis, MOVCEXT") << 13 << false << "运动控制类" << 8 << false << 1
                                         << "三轴机器人不支持 外部轴圆弧指令！";
    QTest::newRow("type 14 is not three-axis") << 14 << true << "运动控制类" << 6 << false << 1
                                               << "当前机器人没有外部轴,无法插入此指令！";
    QTest::newRow("dual move, single job") << 1 << true << "运动控制类" << 11 << false << 1
                                           << "当前非双机模式工程,无法插入此指令！";
    QTest::newRow("MOVLDOUBLE, robot 2") << 1 << true << "运动控制类" << 12 << true << 2
                                         << "双机模式工程下,机器人2无法插入此指令！";
    QTest::newRow("MOVCDOUBLE, robot 2") << 1 << true << "运动控制类" << 13 << true << 2
                                         << "双机模式工程,机器人2无法插入此指令！";
    QTest::newRow("MOVCDOUBLE, robot 1") << 1 << true << "运动控制类" << 13 << true << 1 << "";
}

void TestDispatch::refusals()
{
    QFETCH(int, robotType);
    QFETCH(bool, keywords);
    QFETCH(QString, category);
    QFETCH(int, row);
    QFETCH(bool, cooperative);
    QFETCH(int, robot);
    QFETCH(QString, toast);
    if (cooperative) {
        App::cooperativeRobot = true;
        editor->openCreatedJob(QStringLiteral("DISP2"));
        QVERIFY(editor->isCooperativeJob());
    }
    setCurrentRobot(0, robot);
    Robot::getInstance()->robotType = RobotType(robotType);
    App::isLanguageEnglish = keywords;
    const int categoryRow = editor->getAllowCommandType().indexOf(category);
    const auto titles = confirm(false, categoryRow, row);
    if (toast.isEmpty()) {
        QCOMPARE(opened.size(), 1);
    } else {
        QVERIFY(opened.isEmpty());
        QVERIFY(titles.isEmpty());
        QVERIFY2(toastTexts().contains(toast), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(editor->currentIndex(), int(CommandInsert::CommandListPage));
    }
    resetEditor();
}

void TestDispatch::modifyDispatch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("hidden");
    // Title numbers: the job holds NOP, the line and END.
    QTest::newRow("MOVL") << int(MOVL) << 0 << "4,3,3" << false;
    QTest::newRow("ELSEIF") << int(ELSEIF) << 1 << "4,8,3" << false;
    QTest::newRow("PULSEOUT") << int(PULSEOUT) << 0 << "4,30,0" << false;
    QTest::newRow("SWITCHUSER") << int(SWITCHUSER) << 1 << "4,3,3" << false;
    QTest::newRow("CONVEYOR_POS") << int(CONVEYOR_POS) << 4 << "4,3,3" << false;
    QTest::newRow("SPRAY_MOVE") << int(SPRAY_MOVE) << 0 << "4,88,3" << false;
    QTest::newRow("SEARCH_DYNAMIC") << int(SEARCH_DYNAMIC) << 0 << "4,3,3" << true;
    QTest::newRow("POS_STRETCH") << int(POS_STRETCH) << 0 << "4,3,3" << true;
    QTest::newRow("WELDPATHSTOP") << int(WELDPATHSTOP) << 1 << "4,3,3" << false;
    QTest::newRow("PH_REACHDROPPOS") << int(PH_REACHDROPPOS) << 9 << "4,78,3" << false;
    QTest::newRow("PH_MULTIPLEPUNON") << int(PH_MULTIPLEPUNON) << 20 << "4,78,3" << false;
    QTest::newRow("WINDOW (stand-in)") << int(WINDOW) << 0 << "4,78,3" << false;
    QTest::newRow("ENDIF opens nothing") << int(ENDIF) << 0 << "" << false;
    QTest::newRow("PUNCH opens nothing") << int(PUNCH) << 0 << "" << false;
}

void TestDispatch::modifyDispatch()
{
    QFETCH(int, type);
    QFETCH(int, variant);
    QFETCH(QString, title);
    QFETCH(bool, hidden);
    const int line = addLine(type);
    QVERIFY2(line == 1, "the kind cannot be built");
    Command *existing = editor->jobDocument()->commandAt(1);
    editor->selectProgramLine(1);
    QSignalSpy titles(editor, &CommandInsert::ci_WidgetTitle);
    editor->slotAlterCmd();
    QStringList sent;
    for (const auto &t : titles)
        sent << QStringLiteral("%1,%2,%3").arg(t.at(0).toInt()).arg(t.at(1).toInt()).arg(t.at(2).toInt());
    QCOMPARE(sent, title.isEmpty() ? QStringList() : QStringList{title});
    QCOMPARE(editor->isHidden(), hidden);
    QVERIFY(toastTexts().isEmpty());
    if (title.isEmpty()) {
        QVERIFY(!editor->openEditorPage());
        QCOMPARE(CommandInsert::modifyState(), 0);
        return;
    }
    QCOMPARE(CommandInsert::modifyState(), 1);
    QVERIFY(!editor->lineKeysEnabled);
    if (kUnregistered.count(type)) {
        QCOMPARE(editor->openEditorPage()->objectName(), QStringLiteral("EditorNotAvailable"));
    } else {
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().type, type);
        QCOMPARE(opened.first().variant, variant);
        QCOMPARE(opened.first().existing, existing);
    }
    resetEditor();
    QCOMPARE(CommandInsert::modifyState(), 0);
}

void TestDispatch::modifyRefusals()
{
    QVERIFY(addLine(TIMER) == 1);
    auto *table = editor->findChild<QTableWidget *>("m_pJobCmdTableWidget");
    auto *insert = editor->findChild<QPushButton *>("m_pBtnInsert");
    // NOP: nothing opens, insert stays usable; END: nothing opens.
    editor->selectProgramLine(0);
    editor->slotAlterCmd();
    QVERIFY(opened.isEmpty());
    QVERIFY(insert->isEnabled());
    table->setCurrentCell(2, 2);     // END (the editor never moves onto it itself)
    editor->slotAlterCmd();
    QVERIFY(opened.isEmpty());
    QCOMPARE(CommandInsert::modifyState(), 0);
    // No selection, and the operator level.
    table->clearSelection();
    table->setCurrentCell(-1, -1);
    editor->slotAlterCmd();
    QVERIFY(toastTexts().contains(QStringLiteral("请选择至少一行修改")));
    App::userLevel = 0;
    editor->selectProgramLine(1);
    editor->slotAlterCmd();
    QVERIFY(opened.isEmpty());
    QVERIFY(toastTexts().contains(QStringLiteral("操作员无权进行修改指令操作！")));
    QCOMPARE(CommandInsert::modifyState(), 0);
}

void TestDispatch::backgroundTaskModify()
{
    App::backgroundTaskEditing = true;
    Json::Value v(Json::objectValue);
    for (int type : {int(MOVC), int(CALL), int(WINDOW)}) {
        v["type"] = type;
        std::unique_ptr<Command> c(createCommandFromJson(v, nullptr));
        QVERIFY(c);
        editor->modifyJbpCommand(c.get());
        QVERIFY(opened.isEmpty());
        QCOMPARE(CommandInsert::modifyState(), 0);
    }
    v["type"] = int(MOVJ);
    std::unique_ptr<Command> movj(createCommandFromJson(v, nullptr));
    QSignalSpy titles(editor, &CommandInsert::ci_WidgetTitle);
    editor->modifyJbpCommand(movj.get());
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().existing, movj.get());
    QCOMPARE(titles.size(), 1);
    QCOMPARE(titles.first().at(0).toInt(), 6);
    QCOMPARE(titles.first().at(1).toInt(), 2);
    QCOMPARE(CommandInsert::modifyState(), 1);
    QSignalSpy closed(editor, &CommandInsert::closeJbpCmdInsert);
    editor->slotCmdInsertCancelClicked();
    QCOMPARE(closed.size(), 1);
    QCOMPARE(CommandInsert::modifyState(), 0);
}

void TestDispatch::standInCancelsBackToTheJob()
{
    // WINDOW has no editor: the stand-in opens, and its return button
    // cancels the editing.
    const int categoryRow = editor->getAllowCommandType().indexOf(QStringLiteral("程序控制类"));
    confirm(false, categoryRow, 6);
    QWidget *page = editor->openEditorPage();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("EditorNotAvailable"));
    QVERIFY(!page->isHidden());
    QSignalSpy titles(editor, &CommandInsert::ci_WidgetTitle);
    page->findChild<QPushButton *>("btnEditorNotAvailableBack")->click();
    QCOMPARE(editor->currentIndex(), int(CommandInsert::JobPage));
    QVERIFY(!editor->isHidden());
    QVERIFY(editor->lineKeysEnabled);
    QCOMPARE(titles.size(), 1);
    QCOMPARE(titles.first().at(0).toInt(), 4);
    QCOMPARE(titles.first().at(1).toInt(), 0);
    QVERIFY(!editor->openEditorPage());
}

QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
