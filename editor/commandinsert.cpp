#include "commandinsert.h"
#include "pointbinding.h"
#include "ui_commandinsert.h"

#include "instructioncatalogue.h"
#include "instructiontext.h"
#include "localvariablepage.h"
#include "runcontrol.h"

#include "app/robotview.h"
#include "app/setcycleindexdialog.h"
#include "app/screenevents.h"
#include "app/windowsmanager.h"
#include "switchbutton.h"
#include "components/ConfigFile/app.h"
#include "foundation/buttonwidget.h"
#include "foundation/currentrobot.h"
#include "foundation/helpers.h"
#include "foundation/lineeditwidget.h"
#include "foundation/openjobregistry.h"
#include "foundation/permissions.h"
#include "foundation/snackbarmessage.h"
#include "link/jsonpayload.h"
#include "program/command.h"
#include "program/commands.h"
#include "program/jobdocument.h"
#include "program/jobpointsources.h"
#include "program/jobpointtexts.h"
#include "program/jobprogram.h"
#include "robot/robot.h"
#include "robot/robottypes.h"
#include "jsonread.h"

#include <QComboBox>
#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QListWidget>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMetaMethod>
#include <QPushButton>
#include <QRegExpValidator>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <QRegExp>

#include <memory>
#include <QTableWidget>
#include <QTimer>

CommandInsert *CommandInsert::s_instance = nullptr;
int CommandInsert::s_modifyState = 0;
QStringList CommandInsert::commandCategories;
QStringList CommandInsert::categoryKeywords[18];
QStringList CommandInsert::categoryCommandNames[18];
QMap<QString, QStringList> CommandInsert::keywordsByCategory;
QMap<QString, QStringList> CommandInsert::commandNamesByCategory;
QStringList CommandInsert::jbpLocalCategories;
QStringList CommandInsert::jbpGlobalCategories;
QStringList CommandInsert::jbpCategoryKeywords[11];
QStringList CommandInsert::jbpCategoryCommandNames[11];
QMap<QString, QStringList> CommandInsert::jbpKeywordsByCategory;
QMap<QString, QStringList> CommandInsert::jbpCommandNamesByCategory;

// Swallows the taps that reach the page's bar within a moment after the page
// came back from an instruction editor: the second tap of a double tap on
// the editor's OK would otherwise land on the button now under the finger
// (the insert button, which opens the instruction list again).
class BarTapGuard : public QObject
{
public:
    static constexpr int kQuietMs = 400;
    using QObject::QObject;
    void arm() { m_since.start(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (m_since.isValid() && m_since.elapsed() < kQuietMs)
                return true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer m_since;
};

namespace {

std::function<QString()> &coordinateTextSource()
{
    static std::function<QString()> source;
    return source;
}

const char *const kNormalLook =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnNormal.png);color:rgb(255,255,255)}"
    "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnDown.png);}";
const char *const kForbiddenLook =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonMenuForbidden.png);color:rgb(255,255,255)}";

// Texts of the catalogue pass through this screen's translation context.
QString trText(const char *text)
{
    return QCoreApplication::translate("CommandInsert", text);
}

// Keywords are translated too, except the three fixed ones.
QString trKeyword(const char *keyword)
{
    const QLatin1String k(keyword);
    if (k == QLatin1String("WVON") || k == QLatin1String("WVOFF") || k == QLatin1String("CIL"))
        return QString::fromLatin1(keyword);
    return trText(keyword);
}

void setupJobTable(QTableWidget *table, int w0, int w1, int w2)
{
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->setShowGrid(false);
    table->setFocusPolicy(Qt::NoFocus);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setColumnCount(3);
    // The columns take the widths given (the font's own minimum would widen
    // the narrow marker column), the last one no more than the frame leaves:
    // nothing to scroll sideways, so a tap never shifts the lines.
    table->horizontalHeader()->setMinimumSectionSize(1);
    table->setColumnWidth(0, w0);
    table->setColumnWidth(1, w1);
    table->setColumnWidth(2, qMin(w2, table->width() - 2 * table->frameWidth() - w0 - w1));
}

QTableWidgetItem *centredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

const char *const kLinkDown = "与控制器的连接已断开，程序未修改！";
const char *const kSendFailed = "指令未能发送到控制器或程序未能保存，程序未修改！";

} // namespace

// ---------------------------------------------------------------------------
// construction

CommandInsert *CommandInsert::getInstance()
{
    if (!s_instance) {
        s_instance = new CommandInsert;
        WindowsManager::adopt(WindowsManager::ProgramEditor, s_instance);
    }
    return s_instance;
}

CommandInsert *CommandInsert::existing()
{
    return s_instance;
}

CommandInsert::CommandInsert(QWidget *parent)
    : QStackedWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("commandinsert"), this, PersistentPage)
{
    qDebug() << "创建 CommandInsert";
    if (!s_instance)
        s_instance = this;
    ui = new Ui::CommandInsert;
    ui->setupUi(this);
    m_pJobDocument = new JobDocument;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    m_pJobLineTimer = new QTimer(this);
    m_pStepLineTimer = new QTimer(this);
    m_pPositionTimer = new QTimer(this);
    m_pExPositionTimer = new QTimer(this);
    m_pCaptureTimer = new QTimer(this);
    m_pLocalVariableTimer = new QTimer(this);
    connect(m_pPositionTimer, &QTimer::timeout, this, &CommandInsert::MoveJLCRefreshMoreRobotCurrentPosition);
    connect(m_pExPositionTimer, &QTimer::timeout, this, &CommandInsert::slot_refreshEXPosition);

    setupForm();
    if (commandCategories.isEmpty())
        buildCatalogue();
    clearLastMoveParameters();

    Robot *robot = Robot::getInstance();
    connect(robot, &Robot::robot_curExPosition, this, &CommandInsert::updateCurEXPosition);
    connect(robot, &Robot::receive_MoreRobot_CurPosition, this, &CommandInsert::receiveCurrentPosition);
    // A job whose edit a link loss cut short goes to the controller again,
    // whole, as soon as the link is back.
    connect(robot, &Robot::robot_connect_succeed, this, [this](int state) {
        if (state == 1 && m_pJobDocument->controllerCopyUncertain())
            m_pJobDocument->resendToController();
    });
    ScreenEvents *events = ScreenEvents::instance();
    connect(events, &ScreenEvents::operationModeReported, this, &CommandInsert::onOperationModeReported);
    connect(events, &ScreenEvents::operationModeEntered, this, &CommandInsert::onOperationModeEntered);
    connect(events, &ScreenEvents::controllerLinkLost, this, &CommandInsert::onControllerLinkLost);
    // The coordinate system in use reaches the conveyor editors through the page.
    connect(events, &ScreenEvents::coordinateStateReported, this, &CommandInsert::setConyCoordState);

    connect(ui->m_pBtnInsert, &QPushButton::clicked, this, &CommandInsert::slotInsert);
    connect(ui->m_pBtnAlter, &QPushButton::clicked, this, &CommandInsert::slotAlterCmd);
    connect(ui->m_pListWidgetCommadType, &QListWidget::currentRowChanged, this,
            &CommandInsert::slotPageTwoListWidgetRowChanged);
    connect(ui->m_pBtnCommandListEnsure, &QPushButton::clicked, this, &CommandInsert::slotCommandListEnsureClicked);
    connect(ui->m_pBtnCommandListCancel, &QPushButton::clicked, this, &CommandInsert::slotStackedWidgetPageTwoCancel);
    connect(ui->m_pBtnMultyModifyCancel, &QPushButton::clicked, this, &CommandInsert::slotCmdInsertCancelClicked);
    connect(ui->m_pJobCmdTableWidget, &QTableWidget::cellClicked, this, [this] { updateEditButtons(-1); });
    m_barTapGuard = new BarTapGuard(this);
    for (QWidget *b : std::initializer_list<QWidget *>{ui->m_pBtnInsert, ui->m_pBtnAlter, ui->m_pBtnDelete,
                                                       ui->m_pBtnSetPositonCursor, ui->m_pBtnVariate})
        b->installEventFilter(m_barTapGuard);
    connect(ui->m_pBtnReturnReset, &QPushButton::clicked, this, &CommandInsert::slot_returnShowReset);
    connect(ui->m_pBtnReturnReset_2, &QPushButton::clicked, this, &CommandInsert::slot_returnShowReset);
    connect(ui->m_pBtnPageUp, &QPushButton::clicked, this, &CommandInsert::prePageHis);
    connect(ui->m_pBtnPageDown, &QPushButton::clicked, this, &CommandInsert::nextPageHis);
    connect(ui->commandInsert_currentPageLineedit, &DigitalLineEdit::finishType, this, &CommandInsert::jumpJobFile);
    connect(ui->m_pJobCmdTableWidget->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CommandInsert::slot_vScrollMoved);
    setupListOperations();
    setupRemotePage();
    m_runControl = new RunControl(this);
    m_localVariables = new ::LocalVariablePage(this);
    setCurrentIndex(JobPage);
}

CommandInsert::~CommandInsert()
{
    qDebug() << "删除 CommandInsert";
    _isDeleted = true;
    closeEditorPage();
    if (s_instance == this)
        s_instance = nullptr;
    delete m_pJobDocument;
    delete ui;
}

void CommandInsert::setupForm()
{
    for (QPushButton *b : {ui->m_pBtnInsert, ui->m_pBtnAlter, ui->m_pBtnDelete, ui->m_pBtnRemtoeReturn,
                           ui->m_pBtnCommandListEnsure, ui->m_pBtnCommandListCancel, ui->m_pBtnInsertNoSelect,
                           ui->m_pBtnAlterNoSelect, ui->m_pBtnDeleteNoSelect, ui->m_pBtnSetPositonCursorNoSelect,
                           ui->m_pBtnMultyModifyEnsure, ui->m_pBtnMultyModifyCancel})
        b->setStyleSheet(QLatin1String(kNormalLook));
    ui->m_pBtnRemtoeReturn->hide();
    updateResetButtonVisibility();
    for (ButtonWidget *b : {ui->m_pBtnSetPositonCursor, ui->m_pBtnVariate}) {
        b->fontSize = 15;
        b->textColor = Qt::white;
        b->pressedTextColor = Qt::white;
        b->setNormalImage(cachedImage(QStringLiteral("ButtonReturnNormal.png")));
        b->setPressedImage(cachedImage(QStringLiteral("ButtonReturnDown.png")));
    }
    ui->m_pBtnSetPositonCursor->setText(tr("操作"));
    ui->m_pBtnVariate->setText(tr("变量"));
    ui->m_pLabelPageShow->setText(QStringLiteral("/1"));
    ui->commandInsert_currentPageLineedit->setText(QStringLiteral("1"));
    ui->m_pLabelPageShowNoSelect->setAlignment(Qt::AlignCenter);
    ui->m_pLabelPageShowNoSelect->setText(QStringLiteral("1/1"));
    ui->m_pLabelOpenfileErrorNoSelect->setText(tr("未打开或找到程序，请在工程预览里打开或者新建一个程序"));
    ui->m_pLabelFileNameContent->setTextFormat(Qt::PlainText);

    setupJobTable(ui->m_pJobCmdTableWidget, 15, 50, 625);
    QFont tableFont = ui->m_pJobCmdTableWidget->font();
    tableFont.setPointSize(12);
    ui->m_pJobCmdTableWidget->setFont(tableFont);
    for (QTableWidget *t : {ui->m_pJobCmdTableWidgetR1, ui->m_pJobCmdTableWidgetR2, ui->m_pJobCmdTableWidgetR3,
                            ui->m_pJobCmdTableWidgetR4})
        setupJobTable(t, 0, 40, 560);
    for (QTableWidget *t : {ui->ProjectTableWidgetR1, ui->ProjectTableWidgetR2, ui->ProjectTableWidgetR3,
                            ui->ProjectTableWidgetR4}) {
        setupJobTable(t, 70, 200, 190);
        t->setStyleSheet(QStringLiteral("selection-background-color:#42b4d9;border-style: none;"));
        t->setColumnCount(5);
        t->setColumnWidth(3, 62);
        t->setColumnWidth(4, 190);
    }
    for (QLabel *l : {ui->m_pLabelOpenfileErrorNoSelectR1, ui->m_pLabelOpenfileErrorNoSelectR2,
                      ui->m_pLabelOpenfileErrorNoSelectR3, ui->m_pLabelOpenfileErrorNoSelectR4})
        l->setStyleSheet(QStringLiteral("border-width:0px"));
    ui->techNumcheck->setSwitchState(false);

    // Frame combos of the local-variable page: index n is frame n.
    for (QComboBox *c : {ui->m_cBoxToolCoord, ui->m_cBoxEToolCoord, ui->m_cBoxUserCoord, ui->m_cBoxEUserCoord}) {
        const bool tool = c == ui->m_cBoxToolCoord || c == ui->m_cBoxEToolCoord;
        QStringList entries;
        entries.reserve(1000);
        entries << tr("无");
        for (int n = 1; n <= 999; ++n)
            entries << (tool ? tr("工具手") : tr("用户")) + QString::number(n);
        c->clear();
        c->addItems(entries);
    }
    for (QWidget *w : {static_cast<QWidget *>(ui->m_cBoxLeftOrRight), static_cast<QWidget *>(ui->m_cBoxELeftOrRight),
                       static_cast<QWidget *>(ui->m_cBoxConfig), static_cast<QWidget *>(ui->m_cBoxEConfig)})
        w->hide();
    const QStringList tabs = {tr("机器人 P"), tr("带变位机 E"), tr("整数型I"), tr("浮点型D"), tr("布尔型B")};
    for (int i = 0; i < tabs.size() && i < ui->m_pTabVariate->count(); ++i)
        ui->m_pTabVariate->setTabText(i, tabs.at(i));
    ui->labelIndexOfsVariant->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^([1-9]|10)$")), this));
}

void CommandInsert::buildCatalogue()
{
    using namespace InstructionCatalogue;
    commandCategories.clear();
    const std::vector<Category> &job = jobCategories();
    for (size_t i = 0; i < job.size() && i < 18; ++i) {
        commandCategories << trText(job[i].name);
        categoryKeywords[i].clear();
        categoryCommandNames[i].clear();
        const std::vector<Entry> entries = int(i) == kWeldingCategory ? weldingEntries(App::laserSensorVendor)
                                                                      : job[i].entries;
        for (const Entry &e : entries) {
            categoryKeywords[i] << trKeyword(e.keyword);
            categoryCommandNames[i] << trText(e.name);
        }
    }
    const std::vector<Category> &task = backgroundTaskCategories();
    jbpLocalCategories.clear();
    jbpGlobalCategories.clear();
    for (size_t i = 0; i < task.size() && i < 10; ++i) {
        jbpLocalCategories << trText(task[i].name);
        if (i < 9)
            jbpGlobalCategories << trText(task[i].name);
        jbpCategoryKeywords[i].clear();
        jbpCategoryCommandNames[i].clear();
        for (const Entry &e : task[i].entries) {
            jbpCategoryKeywords[i] << trKeyword(e.keyword);
            jbpCategoryCommandNames[i] << trText(e.name);
        }
    }
    keywordsByCategory.clear();
    commandNamesByCategory.clear();
    for (int i = 0; i < commandCategories.size(); ++i) {
        keywordsByCategory.insert(commandCategories.at(i), categoryKeywords[i]);
        commandNamesByCategory.insert(commandCategories.at(i), categoryCommandNames[i]);
    }
    jbpKeywordsByCategory.clear();
    jbpCommandNamesByCategory.clear();
    for (int i = 0; i < jbpLocalCategories.size(); ++i) {
        jbpKeywordsByCategory.insert(jbpLocalCategories.at(i), jbpCategoryKeywords[i]);
        jbpCommandNamesByCategory.insert(jbpLocalCategories.at(i), jbpCategoryCommandNames[i]);
    }
}

void CommandInsert::rebuildWeldingLists()
{
    using namespace InstructionCatalogue;
    QStringList &keywords = categoryKeywords[kWeldingCategory];
    QStringList &names = categoryCommandNames[kWeldingCategory];
    keywords.clear();
    names.clear();
    for (const Entry &e : weldingEntries(App::laserSensorVendor)) {
        keywords << trKeyword(e.keyword);
        names << trText(e.name);
    }
    const QString category = trText("焊接控制类");
    keywordsByCategory.insert(category, keywords);
    commandNamesByCategory.insert(category, names);
}

// ---------------------------------------------------------------------------
// the instruction list

QStringList CommandInsert::getAllowCommandType()
{
    commandCategories.clear();
    for (const char *name : {"运动控制类", "输入输出类", "定时器类", "运算类", "条件控制类", "变量类", "坐标系类",
                             "网络通讯类", "位置变量类", "程序控制类", "码垛控制类", "焊接控制类", "视觉命令类",
                             "激光类", "传送带类", "喷涂工艺类", "打磨工艺类"})
        commandCategories << trText(name);
    if (App::specialProcess == 2)
        commandCategories << trText("冲压类");
    return commandCategories;
}

void CommandInsert::slotPageTwoListWidgetRowChanged()
{
    QListWidgetItem *item = ui->m_pListWidgetCommadType->currentItem();
    const QString text = item ? item->text() : QString();
    QListWidget *macro = ui->m_pListWIdgetMacro;
    if (!App::backgroundTaskEditing) {
        if (text == trText("焊接控制类"))
            rebuildWeldingLists();
        macro->clear();
        macro->addItems(App::isLanguageEnglish ? keywordsByCategory.value(text) : commandNamesByCategory.value(text));
        macro->setCurrentRow(0);
        m_categoryRow = ui->m_pListWidgetCommadType->currentRow();
        return;
    }
    macro->clear();
    macro->addItems(App::isLanguageEnglish ? jbpKeywordsByCategory.value(text) : jbpCommandNamesByCategory.value(text));
    if (text == trText("程序控制类") && !App::backgroundTaskLocal) {
        for (const InstructionCatalogue::Entry &e : InstructionCatalogue::globalThreadEntries())
            macro->addItem(App::isLanguageEnglish ? trKeyword(e.keyword) : trText(e.name));
    }
    macro->setCurrentRow(0);
    m_jbpCategoryRow = ui->m_pListWidgetCommadType->currentRow();
}

void CommandInsert::showJbpCommandList()
{
    App::backgroundTaskEditing = true;
    QListWidget *categories = ui->m_pListWidgetCommadType;
    disconnect(categories, &QListWidget::currentRowChanged, this, &CommandInsert::slotPageTwoListWidgetRowChanged);
    categories->clear();
    categories->addItems(App::backgroundTaskLocal ? jbpLocalCategories : jbpGlobalCategories);
    connect(categories, &QListWidget::currentRowChanged, this, &CommandInsert::slotPageTwoListWidgetRowChanged,
            Qt::UniqueConnection);
    if (!App::backgroundTaskLocal && m_jbpCategoryRow == 9)
        categories->setCurrentRow(0);
    if (categories->currentRow() == m_jbpCategoryRow)
        slotPageTwoListWidgetRowChanged();
    else
        categories->setCurrentRow(m_jbpCategoryRow);
    s_modifyState = 0;
    emitTitle(6, 1, ui->m_pJobCmdTableWidget->rowCount());
    setCurrentIndex(CommandListPage);
}

void CommandInsert::restoreCommandListSelection()
{
    QListWidget *categories = ui->m_pListWidgetCommadType;
    categories->setCurrentRow(m_savedCategoryRow < categories->count() ? m_savedCategoryRow : 0);
    QListWidget *macro = ui->m_pListWIdgetMacro;
    macro->setCurrentRow(m_savedCommandRow < macro->count() ? m_savedCommandRow : 0);
}

void CommandInsert::slotStackedWidgetPageTwoCancel()
{
    if (App::backgroundTaskEditing) {
        emit closeJbpCmdInsert();
        return;
    }
    lineKeysEnabled = true;
    emitTitle(4, 0, jobTableRowCount());
    setCurrentIndex(JobPage);
    selectProgramLine(currentRow());
}

void CommandInsert::slotInsert()
{
    if (ui->m_pBtnInsert->text() != tr("插入")) {
        if (ui->m_pBtnInsert->text() != tr("单行模式"))
            return;
        // In batch mode the insert button leads back to single-line
        // selection; the operation pop-up then opens (also when the level
        // refuses the switch).
        if (checkTechnicianLevel(App::userLevel, QString())) {
            keepSingleSelection();
            resetInsertButton();
            ui->m_pBtnAlter->setText(tr("修改"));
            ui->m_pBtnDelete->setText(tr("删除"));
            ui->m_pJobCmdTableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
            selectProgramLine(qMax(0, currentRow()));
            // Back in single-line selection, the pop-up offers its first page.
            if (QPointer<QWidget> operations = findGlobal<QWidget>(QStringLiteral("CmdOperationForButtonPopWidget")))
                if (auto *pages = operations->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
                    pages->setCurrentIndex(0);
        }
        if (QPointer<QWidget> popup = findGlobal<QWidget>(QStringLiteral("CmdOperationForButtonPopWidget"))) {
            popup->show();
            popup->raise();
        }
        return;
    }
    if (!checkTechnicianLevel(App::userLevel, tr("插入指令")))
        return;
    QTableWidget *table = ui->m_pJobCmdTableWidget;
    const int row = currentRow();
    if (row >= 0 && row == table->rowCount() - 1) {
        forbidEditButtons(true);
        return;
    }
    if (row < 0 || table->selectedItems().isEmpty()) {
        SnackbarMessage::showMessage(tr("请选择插入行"), 3000, 4, false);
        return;
    }
    App::backgroundTaskEditing = false;
    QListWidget *categories = ui->m_pListWidgetCommadType;
    disconnect(categories, &QListWidget::currentRowChanged, this, &CommandInsert::slotPageTwoListWidgetRowChanged);
    categories->clear();
    categories->addItems(getAllowCommandType());
    connect(categories, &QListWidget::currentRowChanged, this, &CommandInsert::slotPageTwoListWidgetRowChanged,
            Qt::UniqueConnection);
    if (categories->currentRow() == m_categoryRow)
        slotPageTwoListWidgetRowChanged();
    else
        categories->setCurrentRow(m_categoryRow);
    lineKeysEnabled = false;
    s_modifyState = 0;
    emitTitle(4, 1, table->rowCount());
    setCurrentIndex(CommandListPage);
    restoreCommandListSelection();
}

bool CommandInsert::passesChecks(unsigned checks, const QString &keyword)
{
    using namespace InstructionCatalogue;
    Robot *robot = Robot::getInstance();
    auto refuse = [](const QString &text, int ms) {
        SnackbarMessage::showMessage(text, ms, 1, true);
        return false;
    };
    if ((checks & NeedsExternalAxis) && robot->syncAxisCount() == 0)
        return refuse(tr("当前机器人没有外部轴,无法插入此指令！"), 3000);
    if ((checks & NotInCooperativeJob) && isCooperativeJob())
        return refuse(tr("当前为双机模式工程,无法插入此指令！"), 3000);
    if ((checks & OnlyInCooperativeJob) && !isCooperativeJob())
        return refuse(tr("当前非双机模式工程,无法插入此指令！"), 3000);
    if ((checks & NotForRobot2) && currentRobotNumber() == 2) {
        return refuse(keyword == QLatin1String("MOVLDOUBLE") ? tr("双机模式工程下,机器人2无法插入此指令！")
                                                             : tr("双机模式工程,机器人2无法插入此指令！"),
                      3000);
    }
    if ((checks & NotInResetProgram) && App::isResetJob)
        return refuse(tr("复位程序不支持此指令！"), 5000);
    return true;
}

void CommandInsert::slotCommandListEnsureClicked()
{
    QListWidgetItem *categoryItem = ui->m_pListWidgetCommadType->currentItem();
    const QString category = categoryItem ? categoryItem->text() : QString();
    const int index = ui->m_pListWIdgetMacro->currentRow();
    QListWidgetItem *entryItem = ui->m_pListWIdgetMacro->currentItem();
    const QString entry = entryItem ? entryItem->text() : QString();
    const int type = int(Robot::getInstance()->robotType);
    const bool background = App::backgroundTaskEditing;
    auto refuseAxes = [&](const char *prefix) {
        SnackbarMessage::showMessage(tr(prefix) + entry + tr("指令！"), 5000, 1, true);
    };
    // Editing needs the technician level whatever way the list was opened.
    if (!checkTechnicianLevel(App::userLevel, tr("插入指令")))
        return;

    if (type == R_GENERAL_1S && category == trText("坐标系类")) {
        refuseAxes("一轴机器人不支持 ");
        return;
    }
    if (!background && category == trText("运动控制类")) {
        const QStringList oneAxisKeywords = {"MOVJ", "IMOV", "SPEED", "EXTMOV"};
        const QStringList oneAxisNames = {trText("点到点"), trText("增量"), trText("外部轴点到点"), trText("全局速度"),
                                          trText("外部轴随动")};
        if (type == R_GENERAL_1S
            && !(App::isLanguageEnglish ? oneAxisKeywords.contains(entry) : oneAxisNames.contains(entry))) {
            refuseAxes("一轴机器人不支持 ");
            return;
        }
        const QStringList external = App::isLanguageEnglish
                                         ? QStringList{"MOVJEXT", "MOVLEXT", "MOVCEXT"}
                                         : QStringList{trText("外部轴点到点"), trText("外部轴直线"), trText("外部轴圆弧")};
        if ((type == R_SCARA_THREEAXIS || type == R_THREE_CARTESIAN_COORDINATE_1) && external.contains(entry)) {
            refuseAxes("三轴机器人不支持 ");
            return;
        }
    }
    m_savedCategoryRow = ui->m_pListWidgetCommadType->currentRow();
    m_savedCommandRow = index;

    // The entry's keyword: the lists show keywords or names in step.
    QString keyword;
    if (index >= 0) {
        QStringList keywords;
        if (!background) {
            keywords = keywordsByCategory.value(category);
        } else {
            keywords = jbpKeywordsByCategory.value(category);
            if (category == trText("程序控制类") && !App::backgroundTaskLocal) {
                for (const InstructionCatalogue::Entry &e : InstructionCatalogue::globalThreadEntries())
                    keywords << trKeyword(e.keyword);
            }
        }
        keyword = keywords.value(index);
    }
    const InstructionCatalogue::OpenRule rule = background ? InstructionCatalogue::backgroundTaskOpenRule(keyword)
                                                           : InstructionCatalogue::jobOpenRule(keyword);
    if (!rule.known) {
        prepareCommandEditor();
        return;
    }
    if (!background && !passesChecks(rule.checks, keyword)) {
        // The reset program refuses CALL but the preparation still runs.
        if (rule.checks & InstructionCatalogue::NotInResetProgram)
            prepareCommandEditor();
        return;
    }
    if (rule.stackPage >= 0)
        setCurrentIndex(rule.stackPage);
    EditorRequest request;
    request.typeCode = rule.typeCode;
    request.keyword = keyword;
    request.keywordVariant = rule.variant;
    request.afterRow = currentRow();
    request.sink = this;
    lineKeysEnabled = false;
    openEditor(request, rule.hideProgramPage);
    if (rule.titleKind >= 0)
        emitTitle(rule.titleKind, rule.titleIndex,
                  rule.titleNumber >= 0 ? rule.titleNumber : ui->m_pJobCmdTableWidget->rowCount());
    prepareCommandEditor();
}

void CommandInsert::prepareCommandEditor()
{
    m_savedCategoryRow = ui->m_pListWidgetCommadType->currentRow();
    m_savedCommandRow = ui->m_pListWIdgetMacro->currentRow();
}

// ---------------------------------------------------------------------------
// editors

QWidget *CommandInsert::openEditor(const EditorRequest &base, bool hideProgramPage)
{
    closeEditorPage();
    EditorRequest request = base;
    QWidget *area = parentWidget();
    request.parent = area;
    const bool registered = EditorCatalogue::instance().hasEditor(request.typeCode);
    QWidget *page = EditorCatalogue::instance().open(request);
    m_editorPage = page;
    if (!registered && page && page->parentWidget() == area) {
        page->setGeometry(geometry());
        page->raise();
    }
    if (hideProgramPage)
        hide();
    // The process pop-ups, the prompt and the toasts stay above the page.
    raiseFloatingWidgets();
    return page;
}

void CommandInsert::closeEditorPage()
{
    if (QWidget *page = m_editorPage.data()) {
        m_editorPage = nullptr;
        page->close();
    }
}

void CommandInsert::emitTitle(int kind, int index, int number)
{
    emit ci_WidgetTitle(kind, index, number);
}

void CommandInsert::slotAlterCmd()
{
    if (!checkTechnicianLevel(App::userLevel, tr("修改指令")))
        return;
    QTableWidget *table = ui->m_pJobCmdTableWidget;
    if (table->selectedItems().isEmpty() || currentRow() < 0) {
        SnackbarMessage::showMessage(tr("请选择至少一行修改"), 5000, 3, true);
        return;
    }
    if (m_multiSelectMode == 1) {
        m_cmdOperation = 11;
        setCurrentIndex(MultiModifyPage);
        fillProcessCategories();
        const char *valueLook = "background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;";
        const struct {
            QLineEdit *edit;
            SwitchButton *switchButton;
            const char *text;
        } fields[] = {{ui->m_pLineEditMultyChange_VJ, ui->switchButtonVJ, "10"},
                      {ui->m_pLineEditMultyChange_V, ui->switchButtonV, "10"},
                      {ui->m_pLineEditMultyChange_PL, ui->switchButtonPL, "0"},
                      {ui->m_pLineEditMultyChange_DEC, ui->switchButtonDEC, "20"},
                      {ui->m_pLineEditMultyChange_ACC, ui->switchButtonACC, "20"}};
        for (const auto &f : fields) {
            f.edit->setStyleSheet(QLatin1String(valueLook));
            f.switchButton->setSwitchState(false);
            f.edit->setEnabled(false);
            f.edit->setText(QLatin1String(f.text));
        }
        updateEditButtons(-1);
        ui->m_pBtnVariate->forbidden = false;
        ui->m_pBtnVariate->update();
        return;
    }
    const int row = currentRow();
    if (row == 0) {
        forbidEditButtons(true);
        enableInsertButton();
        return;
    }
    if (row == table->rowCount() - 1 && ui->m_pBtnAlter->text() == tr("修改")) {
        forbidEditButtons(true);
        return;
    }
    m_cmdOperation = 11;
    Command *cmd = m_pJobDocument->commandAt(row);
    if (!cmd)
        return;
    const InstructionCatalogue::ModifyRule rule = InstructionCatalogue::jobModifyRule(cmd->type);
    if (!rule.known)
        return;
    EditorRequest request;
    request.typeCode = cmd->type;
    request.existing = cmd;
    request.keywordVariant = rule.variant;
    request.afterRow = row - 1;
    request.sink = this;
    openEditor(request, rule.hideProgramPage);
    if (rule.startsPositionRefresh)
        m_pPositionTimer->start(400);
    emitTitle(rule.titleKind, rule.titleIndex, rule.titleNumber >= 0 ? rule.titleNumber : table->rowCount());
    setModifyState(1);
    lineKeysEnabled = false;
}

void CommandInsert::modifyJbpCommand(Command *cmd)
{
    if (!cmd || cmd->type > 205)
        return;
    const InstructionCatalogue::ModifyRule rule = InstructionCatalogue::backgroundTaskModifyRule(cmd->type);
    if (!rule.known)
        return;
    if (!checkTechnicianLevel(App::userLevel, tr("修改指令")))
        return;
    EditorRequest request;
    request.typeCode = cmd->type;
    request.existing = cmd;
    request.keywordVariant = rule.variant;
    request.sink = this;
    openEditor(request, rule.hideProgramPage);
    if (rule.titleKind >= 0)
        emitTitle(rule.titleKind, rule.titleIndex, ui->m_pJobCmdTableWidget->rowCount());
    setModifyState(1);
    lineKeysEnabled = false;
}

// ---------------------------------------------------------------------------
// hand-over

bool CommandInsert::isBackgroundTask() const
{
    return App::backgroundTaskEditing;
}

namespace {
CommandInsert::ProgramPicker &programPicker()
{
    static CommandInsert::ProgramPicker picker;
    return picker;
}
} // namespace

void CommandInsert::setProgramPicker(ProgramPicker picker)
{
    programPicker() = std::move(picker);
}

bool CommandInsert::pickProgram(PickKind kind, std::function<void(const QString &name)> done)
{
    const ProgramPicker &picker = programPicker();
    if (!picker)
        return false;
    m_selectingProgram = kind == PickKind::Job;
    auto finished = [this, kind, done](const QString &name) {
        if (kind == PickKind::Job)
            m_selectingProgram = false;
        if (done)
            done(name);
    };
    if (picker(kind, finished))
        return true;
    m_selectingProgram = false;
    return false;
}

namespace {
CommandInsert::BackgroundTaskHost &taskHost()
{
    static CommandInsert::BackgroundTaskHost host;
    return host;
}
} // namespace

void CommandInsert::setBackgroundTaskHost(BackgroundTaskHost host)
{
    taskHost() = std::move(host);
}

const CommandInsert::BackgroundTaskHost &CommandInsert::backgroundTaskHost()
{
    return taskHost();
}

JobProgram *CommandInsert::taskProgram() const
{
    return App::backgroundTaskEditing && taskHost().program ? taskHost().program() : nullptr;
}

bool CommandInsert::saveTaskProgram()
{
    return App::backgroundTaskEditing && taskHost().save && taskHost().save();
}

QStringList CommandInsert::pointNames(int kind) const
{
    QStringList names;
    // While a background-task program is edited its own points are the
    // ones offered (and a new point is named after the highest of them).
    if (App::backgroundTaskEditing) {
        const QMap<QString, QStringList> texts = programPositionTexts(taskProgram(), kind);
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            names << it.key();
        return names;
    }
    if (!m_pJobDocument || !m_pJobDocument->hasJob())
        return names;
    const QMap<QString, QStringList> texts = m_pJobDocument->positionTexts(kind);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        names << it.key();
    return names;
}

QString CommandInsert::openJobName() const
{
    return m_pJobDocument && m_pJobDocument->hasJob() ? QString::fromLatin1(m_pJobDocument->jobName()) : QString();
}

bool CommandInsert::bindInstructionPoint(Command *command, int hand)
{
    if (!command)
        return false;
    if (App::backgroundTaskEditing)
        return bindTaskMovePosition(taskProgram(), command);
    return m_pJobDocument && m_pJobDocument->hasJob()
           && m_pJobDocument->bindCommandPositions(command, QString(), false, hand);
}

void CommandInsert::editorCancelled()
{
    slotCmdInsertCancelClicked();
}

bool CommandInsert::acceptInstruction(std::unique_ptr<Command> command)
{
    if (!command)
        return false;
    if (App::backgroundTaskEditing) {
        // The same level check as for a job, whatever opened the editor.
        if (!checkTechnicianLevel(App::userLevel, s_modifyState == 1 ? tr("修改指令") : tr("插入指令")))
            return false;
        // The background-task editor takes the instruction through a direct
        // connection; without one it would be lost, so it is refused.
        if (!isSignalConnected(QMetaMethod::fromSignal(&CommandInsert::insertJbpCmd))) {
            refuseHandOver(tr("后台任务程序未打开，指令未插入！"));
            return false;
        }
        emit insertJbpCmd(command.release(), s_modifyState);
        stopRefreshTimers();
        return true;
    }
    return handOver(std::move(command));
}

void CommandInsert::insertCommand(Command *cmd)
{
    acceptInstruction(std::unique_ptr<Command>(cmd));
}

bool CommandInsert::insertCommandIntoJob(Command *cmd)
{
    if (!cmd || !m_pJobDocument->hasJob())
        return false;
    return m_pJobDocument->bindCommandPositions(cmd, QString(), false, 0);
}

void CommandInsert::insertCommandWithPoints(Command *cmd)
{
    std::unique_ptr<Command> owned(cmd);
    if (!owned)
        return;
    if (App::backgroundTaskEditing) {
        acceptInstruction(std::move(owned));
        return;
    }
    if (!insertCommandIntoJob(owned.get())) {
        SnackbarMessage::showMessage(tr("获取当前位置坐标失败，请重试！"), 5000, 3, true);
        return;     // freed here, once
    }
    if (handOver(std::move(owned)))
        stopRefreshTimers();
}

void CommandInsert::emitInsertJbpCmd(Command *cmd)
{
    std::unique_ptr<Command> owned(cmd);
    if (!owned)
        return;
    if (!isSignalConnected(QMetaMethod::fromSignal(&CommandInsert::insertJbpCmd))) {
        refuseHandOver(tr("后台任务程序未打开，指令未插入！"));
        return;
    }
    emit insertJbpCmd(owned.release(), s_modifyState);
}

void CommandInsert::refuseHandOver(const QString &text)
{
    SnackbarMessage::showMessage(text, 5000, 3, true);
}

bool CommandInsert::handOver(std::unique_ptr<Command> command)
{
    const bool replacing = s_modifyState == 1;
    // Whatever opened the editor, the change needs the technician level.
    if (!checkTechnicianLevel(App::userLevel, replacing ? tr("修改指令") : tr("插入指令")))
        return false;
    JobDocument *doc = m_pJobDocument;
    if (!doc->hasJob()) {
        refuseHandOver(tr("未打开或找到程序，请在工程预览里打开或者新建一个程序"));
        return false;
    }
    const int row = currentRow();
    const int endRow = doc->commandCount() - 1;
    if (replacing ? (row < 1 || row >= endRow) : (row < 0 || row >= endRow)) {
        refuseHandOver(replacing ? tr("请选择至少一行修改") : tr("请选择插入行"));
        return false;
    }
    if (!doc->canReachController()) {
        refuseHandOver(tr(kLinkDown));
        return false;
    }

    // Replacing: the old line leaves first (0x3123), the new one takes its
    // place (0x3121 at the same line), then the job is saved (0x3120).
    std::unique_ptr<Command> old;
    QString oldText;
    int line = row + 1;
    // A step that fails: the operator is told why. When the link went down
    // in the middle of the sequence the controller may hold part of the edit;
    // the job then goes to it again, whole, once the link is back.
    auto failed = [&] {
        if (doc->canReachController()) {
            refuseHandOver(tr(kSendFailed));
            return;
        }
        doc->markControllerCopyUncertain();
        refuseHandOver(tr(kLinkDown));
    };
    if (replacing) {
        old.reset(doc->takeCommand(row));
        if (!old) {
            refuseHandOver(tr(kSendFailed));
            return false;
        }
        oldText = QString::fromStdString(old->toJobText());
        if (!doc->sendDeleteCommand(row)) {
            doc->restoreCommand(row, old.release());
            failed();
            return false;
        }
        line = row;
    }
    auto putOldBack = [&] {
        if (!old)
            return;
        Command *back = old.release();
        doc->restoreCommand(line, back);
        doc->sendInsertCommand(line, back);
    };
    Command *raw = command.get();
    const QString newText = QString::fromStdString(raw->toJobText());
    if (!doc->insertCommand(line, raw)) {
        putOldBack();
        failed();
        fillJobTable();
        selectProgramLine(row);
        return false;       // `command` still owns the instruction and frees it
    }
    command.release();      // the job owns it now
    if (!doc->saveJob()) {
        // The file or the notice failed: take the change back on both sides
        // and leave the file as it was.
        const bool fileWritten = doc->lastSaveWroteFile();
        delete doc->takeCommand(line);
        doc->sendDeleteCommand(line);
        putOldBack();
        if (fileWritten)
            doc->writeJobFile();
        failed();
        fillJobTable();
        selectProgramLine(row);
        return false;
    }

    if (replacing) {
        writeLog(tr("修改指令： %1").arg(oldText), 1);
        if (old && old->type == LABEL) {
            QString name = oldText.section(QLatin1String("[$"), 1).section(QLatin1String("$]"), 0, 0);
            m_labelNames.removeAll(name);
        }
    } else {
        writeLog(tr("插入新指令： %1").arg(newText), 1);
    }
    old.reset();
    setModifyState(0);
    afterHandOver(line);
    return true;
}

void CommandInsert::afterHandOver(int row)
{
    if (m_editorPage)
        m_barTapGuard->arm();
    fillJobTable();
    emitTitle(4, 0, jobTableRowCount());
    closeEditorPage();
    show();
    setCurrentIndex(JobPage);
    updateEditButtons(-1);
    selectProgramLine(row);
    m_currentPage = row / 10;
    updatePageIndicator();
    lineKeysEnabled = true;
}

void CommandInsert::returnToProgramPage()
{
    if (m_editorPage)
        m_barTapGuard->arm();
    emitTitle(4, 0, jobTableRowCount());
    setCurrentIndex(JobPage);
    show();
    closeEditorPage();
    closeAllMainPages();
}

void CommandInsert::slotCmdInsertCancelClicked()
{
    if (m_editorPage)
        m_barTapGuard->arm();
    lineKeysEnabled = true;
    setModifyState(0);
    closeEditorPage();
    closeAllMainPages();
    show();
    if (App::backgroundTaskEditing) {
        emit closeJbpCmdInsert();
        return;
    }
    emitTitle(4, 0, jobTableRowCount());
    setCurrentIndex(JobPage);
    updateEditButtons(-1);
    selectProgramLine(currentRow());
    stopRefreshTimers();
}

// ---------------------------------------------------------------------------
// the open job and its table

bool CommandInsert::openJob(const QString &name)
{
    // Nothing copied or cut in another job can be pasted into this one,
    // whether the open succeeds or not.
    m_cutRows.clear();
    m_copyBuffer.clear();
    m_copiedRows.clear();
    const QString type = RobotView::robotTypeCode();
    const bool reset = App::isResetJob || name == QLatin1String(kResetProgramName);
    bool opened;
    if (reset)
        opened = m_pJobDocument->openResetProgram(type);
    else
        opened = m_pJobDocument->openJob(name.toUtf8().constData(), type.toUtf8().constData());
    if (!opened) {
        if (!reset)
            ui->m_pLabelCycleIndex->setText(QStringLiteral("0/1"));
        return false;
    }
    ui->m_pLabelFileNameContent->setText(reset ? tr("RobotResetProgram") : name);
    if (name != m_lastJobName) {
        m_lastJobName = name;
        clearLastMoveParameters();
        if (!reset) {
            Json::Value query = JsonPayload::robotBody(currentRobotNumber());
            Robot::getInstance()->sendCommand(0x5012, JsonPayload::toBytes(query));
        }
    }
    m_startLine = 0;
    m_currentPage = 0;
    setModifyState(0);
    lineKeysEnabled = true;
    fillJobTable();
    enableEditButtons();
    return true;
}

void CommandInsert::openCreatedJob(const QString &name)
{
    qDebug() << "the_jobName = " << name;
    setModifyState(0);
    setCycleIndexOnce();
    Json::Value query = JsonPayload::robotBody(currentRobotNumber());
    Robot::getInstance()->sendCommand(0x5012, JsonPayload::toBytes(query));
    if (name != QLatin1String(kResetProgramName))
        setOpenJob(currentRobotNumber(), name);
    const bool created = name == QLatin1String(kResetProgramName)
                             ? m_pJobDocument->newResetProgram(name, RobotView::robotTypeCode())
                             : m_pJobDocument->newJob(name, RobotView::robotTypeCode());
    if (!created) {
        showNoJobOpen();
        return;
    }
    m_lastJobName = QString::fromUtf8(m_pJobDocument->jobName());
    qDebug() << "m_lastJobName = " << m_lastJobName;
    ui->m_pLabelFileNameContent->setText(m_lastJobName);
    m_startLine = 0;
    clearLastMoveParameters();
    fillJobTable();
    setCurrentIndex(JobPage);
}

bool CommandInsert::createResetProgram(const QString &name)
{
    return m_pJobDocument && m_pJobDocument->newResetProgram(name, RobotView::robotTypeCode());
}

int CommandInsert::jobTableRowCount() const
{
    return ui->m_pJobCmdTableWidget->rowCount();
}

void CommandInsert::updateResetButtonVisibility()
{
    const bool reset = App::isResetJob;
    const bool runCount = !reset && App::specialProcess != 2;
    ui->m_pBtnReturnReset->setVisible(reset);
    ui->m_pLabelCycle->setVisible(runCount);
    ui->m_pLabelCycleIndex->setVisible(runCount);
}

void CommandInsert::slot_returnShowReset()
{
    hide();
    ui->m_pJobCmdTableWidget->setRowCount(0);
    m_labelNames.clear();
    if (WindowsManager *wm = WindowsManager::existingInstance()) {
        wm->clearOpenJobNames();
        wm->wm_settingWindowProcess();
    }
    m_lastJobName.clear();
    ui->m_pBtnReturnReset->hide();
    ui->m_pLabelCycle->show();
    ui->m_pLabelCycleIndex->show();
}

void CommandInsert::showNoJobOpen()
{
    setCurrentIndex(NoJobPage);
    ui->m_pBtnReturnReset_2->hide();
    forbidEditButtons(true);
    if (currentRobot != 0)
        return;
    // The multi-robot view: every robot's pane without a job.
    setCurrentIndex(MultiRobotPage);
    raiseFloatingWidgets();
    m_runControl->showPanesNotOpen();
}

void CommandInsert::fillJobTable()
{
    QTableWidget *table = ui->m_pJobCmdTableWidget;
    table->clearContents();
    table->setRowCount(0);
    JobProgram *program = m_pJobDocument->program();
    if (!program)
        return;
    // Lines are read without keeping an object for each: a large job stays
    // in its compact form.
    const int rows = program->commandCount();
    std::unique_ptr<Command> temp;
    table->setRowCount(rows);
    m_labelNames.clear();
    for (int r = 0; r < rows; ++r) {
        const Command *c = program->peekCommand(r, temp);
        const QString text = App::isLanguageEnglish ? keywordDisplayText(c) : commandDescriptionText(c);
        table->setItem(r, 0, centredItem(r == m_startLine && r > 0 ? QStringLiteral(">") : QString()));
        table->setItem(r, 1, centredItem(QString::number(r)));
        auto *item = new QTableWidgetItem(removeDisableMark(text));
        table->setItem(r, 2, item);
        if (c->logout)
            item->setForeground(QColor(211, 211, 211));
        table->setRowHeight(r, 33);
        if (c->type == LABEL)
            m_labelNames << QString::fromStdString(c->toJobText()).section(QLatin1String("[$"), 1).section(
                QLatin1String("$]"), 0, 0);
    }
    // The NOP line is current after every rebuild, so a job just created or
    // opened takes an instruction at once.
    selectProgramLine(0);
}

void CommandInsert::refreshJobTable()
{
    if (m_pJobDocument && m_pJobDocument->hasJob())
        fillJobTable();
}

void CommandInsert::changeCommandLanguage()
{
    if (ui->m_pJobCmdTableWidget->rowCount() > 0)
        refreshJobTable();
}

int CommandInsert::currentRow() const
{
    return ui->m_pJobCmdTableWidget->currentRow();
}

void CommandInsert::selectProgramLine(int row)
{
    QTableWidget *table = ui->m_pJobCmdTableWidget;
    const int rows = table->rowCount();
    if (rows > 2) {
        if (row != table->currentRow() && row >= 0 && row < rows - 1)
            table->setCurrentCell(row, 2);
    } else if (rows == 2) {
        table->setCurrentCell(0, 2);
    } else {
        if (App::backgroundTaskEditing)
            return;
        if (RobotView::operationMode() != 1)
            showNoJobOpen();
        m_currentPage = row >= 0 ? row / 10 : 0;
        updatePageIndicator();
        return;
    }
    updateEditButtons(-1);
    if (RobotView::operationMode() == 0 && RobotView::servoStatus() != 3)
        emit cmdType_end();
    m_currentPage = row >= 0 ? row / 10 : 0;
    updatePageIndicator();
}

// ---------------------------------------------------------------- paging
// Ten lines to a page; page p starts at scroll value p x 10 (the table
// scrolls per item).

int CommandInsert::pageCount() const
{
    const int rows = ui->m_pJobCmdTableWidget->rowCount();
    return rows / 10 + (rows % 10 > 0 ? 1 : 0);
}

void CommandInsert::updatePageIndicator()
{
    const int rows = ui->m_pJobCmdTableWidget->rowCount();
    ui->m_pLabelPageShow->setText(QStringLiteral("/%1").arg(qMax(1, pageCount())));
    ui->commandInsert_currentPageLineedit->setText(QString::number(m_currentPage + 1));
    if (rows > 0)
        ui->m_pJobCmdTableWidget->scrollToItem(ui->m_pJobCmdTableWidget->item(qMin(rows - 1, m_currentPage * 10), 0),
                                               QAbstractItemView::PositionAtTop);
    updatePageButtons();
    if (RobotView::operationMode() == 1)
        forbidEditButtons(false);
}

void CommandInsert::updatePageButtons()
{
    setButtonLook(ui->m_pBtnPageDown, m_currentPage + 1 != pageCount());
    setButtonLook(ui->m_pBtnPageUp, m_currentPage != 0);
}

void CommandInsert::showPage(int page)
{
    m_currentPage = page;
    ui->m_pJobCmdTableWidget->verticalScrollBar()->setSliderPosition(m_currentPage * 10);
    m_currentPage = page;   // the scroll report above rounds the same way
    updatePageButtons();
    ui->commandInsert_currentPageLineedit->setText(QString::number(m_currentPage + 1));
}

void CommandInsert::prePageHis()
{
    if (RobotView::programRunStatus() == 1)
        return;
    showPage(m_currentPage > 0 ? m_currentPage - 1 : m_currentPage);
}

void CommandInsert::nextPageHis()
{
    if (RobotView::programRunStatus() == 1)
        return;
    showPage(m_currentPage + 1 < pageCount() ? m_currentPage + 1 : m_currentPage);
}

void CommandInsert::jumpJobFile()
{
    if (RobotView::programRunStatus() == 1 && RobotView::operationMode() == 2)
        return;
    bool number = false;
    const int typed = ui->commandInsert_currentPageLineedit->text().trimmed().toInt(&number, 10);
    if (!number) {
        ui->commandInsert_currentPageLineedit->setText(QString::number(m_currentPage + 1));
        return;
    }
    const int page = qMin(qMax(1, pageCount()), qMax(1, typed)) - 1;
    ui->m_pJobCmdTableWidget->verticalScrollBar()->setSliderPosition(page * 10);
    m_currentPage = page;
    updatePageIndicator();
    if (!ui->m_pJobCmdTableWidget->selectedItems().isEmpty())
        updateEditButtons(-1);
}

void CommandInsert::slot_vScrollMoved(int value)
{
    // A value inside a page counts as the next page (5 shows page 2).
    m_currentPage = value / 10 + (value % 10 > 0 ? 1 : 0);
    ui->m_pLabelPageShow->setText(QStringLiteral("/%1").arg(qMax(1, pageCount())));
    ui->commandInsert_currentPageLineedit->setText(QString::number(m_currentPage + 1));
    updatePageButtons();
    if (RobotView::operationMode() == 1)
        forbidEditButtons(false);
}

void CommandInsert::setButtonLook(QPushButton *button, bool enabled)
{
    button->setEnabled(enabled);
    button->setStyleSheet(QLatin1String(enabled ? kNormalLook : kForbiddenLook));
}

void CommandInsert::updateEditButtons(int row)
{
    applyEditButtonState(row);
}

void CommandInsert::forbidEditButtons(bool hidePopup)
{
    setButtonLook(ui->m_pBtnInsert, false);
    setButtonLook(ui->m_pBtnAlter, false);
    setButtonLook(ui->m_pBtnDelete, false);
    for (QPushButton *b : {ui->m_pBtnInsertNoSelect, ui->m_pBtnAlterNoSelect, ui->m_pBtnDeleteNoSelect,
                           ui->m_pBtnSetPositonCursorNoSelect, ui->m_pBtnPageUpNoSelect, ui->m_pBtnPageDownNoSelect})
        b->setStyleSheet(QLatin1String(kForbiddenLook));
    ui->m_pBtnSetPositonCursor->forbidden = true;
    ui->m_pBtnSetPositonCursor->update();
    if (hidePopup)
        hideOperateWidget();
}

void CommandInsert::enableInsertButton()
{
    setButtonLook(ui->m_pBtnInsert, true);
}

void CommandInsert::enableEditButtons()
{
    setButtonLook(ui->m_pBtnInsert, true);
    setButtonLook(ui->m_pBtnAlter, true);
    setButtonLook(ui->m_pBtnDelete, true);
}

void CommandInsert::setModifyState(int state)
{
    s_modifyState = state;
    updateEditButtons(1);
}

void CommandInsert::setVariableButtonsEnabled(bool enabled)
{
    ui->m_pBtnVariate->forbidden = !enabled;
    ui->m_pBtnVariate->update();
}

void CommandInsert::setModeState(int mode)
{
    resetLineTracking(mode);
    updateEditButtons(-1);
}

void CommandInsert::onOperationModeReported(int)
{
    updateEditButtons(-1);
    clearRobotJobNames();
}

// Teach: editing again; remote: the reservation page with its robots; run:
// the job table without editing, and in the general process the running look.
void CommandInsert::onOperationModeEntered(int mode)
{
    switch (mode) {
    case 0:
        setVariableButtonsEnabled(true);
        removeCycleDialog();
        setModeState(0);
        hideCycleButtons();
        setJobTablesClickable(true);
        break;
    case 1:
        setVariableButtonsEnabled(false);
        resetInsertButton();
        removeCycleDialog();
        setModeState(1);
        hideCycleButtons();
        showReservation();
        fillReservationRobots();
        break;
    case 2:
        setVariableButtonsEnabled(false);
        keepSingleSelection();
        resetInsertButton();
        if (App::specialProcess != 1 && App::specialProcess != 2) {
            setModeState(2);
            setCurrentIndex(0);
            showCycleButtons();
            setJobTablesClickable(false);
        }
        break;
    default:
        break;
    }
}

// The job closes with the link (the controller's copy can no longer be kept
// equal). An instruction being edited for it closes at once as well, the
// program page coming back in its place, and the operator is told why and
// what to do, instead of finding the page gone after the reconnection.
void CommandInsert::onControllerLinkLost()
{
    const bool editing = m_editorPage && m_editorPage->isVisible();
    const bool inFront = isVisible() || editing;
    const QString job = m_pJobDocument && m_pJobDocument->hasJob() && jobTableRowCount() > 0 ? m_lastJobName : QString();
    if (m_editorPage) {
        closeEditorPage();
        stopRefreshTimers();
        setModifyState(0);
        lineKeysEnabled = true;
        if (editing)
            show();
    }
    showNoJobOpen();
    updateEditButtons(-1);
    if (RobotView::operationMode() == 1)
        showReservation();
    if (inFront)
        refreshPageTitle();
    if (!job.isEmpty())
        SnackbarMessage::showMessage(tr("与控制器连接断开，程序%1已关闭，连接恢复后请在工程预览里重新打开").arg(job), 5000,
                                     2, true);
}

void CommandInsert::setJobTablesClickable(bool clickable)
{
    ui->m_pJobCmdTableWidget->setEnabled(clickable);
}

void CommandInsert::resetInsertButton()
{
    ui->m_pJobCmdTableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->m_pBtnInsert->setText(tr("插入"));
    forbidEditButtons(true);
    ui->m_pBtnVariate->forbidden = false;
    ui->m_pBtnVariate->update();
}

void CommandInsert::refreshPageTitle()
{
    // The title of the page shown: the instruction list, the reservation
    // queue and the local variables have their own; the job table, the page
    // without an open job, the batch page and the multi-robot view show the
    // program title with the line count.
    switch (currentIndex()) {
    case CommandListPage:
        emitTitle(4, 1, jobTableRowCount());
        break;
    case ReservationPage:
        emitTitle(4, 20, 0);
        break;
    case LocalVariablePage:
        emitTitle(4, 83, 0);
        break;
    default:
        emitTitle(4, 0, jobTableRowCount());
        break;
    }
}

void CommandInsert::queryRunState()
{
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    Robot::getInstance()->sendCommand(0x9105, JsonPayload::toBytes(v));
}

void CommandInsert::stopRefreshTimers()
{
    m_pPositionTimer->stop();
    m_pExPositionTimer->stop();
    m_pCaptureTimer->stop();
    m_pLocalVariableTimer->stop();
}

// ---------------------------------------------------------------------------
// editor contract state

QString CommandInsert::currentJobRobotType() const
{
    if (!m_pJobDocument)
        return QStringLiteral(" ");
    return QString::fromStdString(m_pJobDocument->robotType());
}

bool CommandInsert::isCooperativeJob() const
{
    return m_pJobDocument && m_pJobDocument->hasJob()
           && QString::fromStdString(m_pJobDocument->cooperativeMode()) == QLatin1String("Cooperative");
}

int CommandInsert::modifyLocalPositionValue(const std::string &name, const QVector<double> &values)
{
    double data[21] = {};
    for (int i = 0; i < values.size() && i < 21; ++i)
        data[i] = values.at(i);
    return m_pJobDocument->setPointValuesByKey(name, data) ? 1 : 0;
}

QString CommandInsert::slotText(const QString *texts, int slot)
{
    return slot >= 0 && slot < 12 ? texts[slot] : QString();
}

void CommandInsert::setLastVelocity(int slot, const QString &text)
{
    if (slot >= 0 && slot < 12)
        m_lastVelocity[slot] = text;
}

void CommandInsert::setLastPl(int slot, const QString &text)
{
    if (slot >= 0 && slot < 12)
        m_lastPl[slot] = text;
}

void CommandInsert::setLastAcc(int slot, const QString &text)
{
    if (slot >= 0 && slot < 12)
        m_lastAcc[slot] = text;
}

void CommandInsert::setLastDec(int slot, const QString &text)
{
    if (slot >= 0 && slot < 12)
        m_lastDec[slot] = text;
}

void CommandInsert::rememberMoveParameters(int slot, const QString &velocity, const QString &pl, const QString &acc,
                                           const QString &dec)
{
    setLastVelocity(slot, velocity);
    setLastPl(slot, pl);
    setLastAcc(slot, acc);
    setLastDec(slot, dec);
}

void CommandInsert::clearLastMoveParameters()
{
    for (int i = 0; i < 12; ++i) {
        m_lastVelocity[i].clear();
        m_lastPl[i].clear();
        m_lastAcc[i].clear();
        m_lastDec[i].clear();
    }
}

QString CommandInsert::commandDescriptionText(const Command *command)
{
    if (!command)
        return QString();
    return instructionDescriptionText(*command, pendantInstructionTextOptions(Robot::getInstance()->ioBoards));
}

QString CommandInsert::commandKeywordText(const Command *command)
{
    if (!command)
        return QString();
    return instructionKeywordText(*command, pendantInstructionTextOptions(Robot::getInstance()->ioBoards));
}

// The job table's line in keyword display: the keyword form where the kind
// has one (IO ports by name, degrees, "N" for unset arc values), else the
// job-text line (EXTMOV its own display line).
QString CommandInsert::keywordDisplayText(const Command *command)
{
    if (!command)
        return QString();
    const QString keyword = commandKeywordText(command);
    if (!keyword.isEmpty())
        return keyword;
    if (command->type == EXTMOV)
        if (auto *ext = dynamic_cast<const EXTMOVCommand *>(command))
            return QString::fromStdString(ext->displayText());
    return QString::fromStdString(command->toJobText());
}

QString CommandInsert::removeDisableMark(const QString &text)
{
    QString out = text;
    return out.remove(QStringLiteral(" DISABLE"));
}

// ---------------------------------------------------------------------------
// shared editor field helpers

void CommandInsert::fillLocalVariableNames(QComboBox *combo, int type)
{
    if (!combo)
        return;
    combo->clear();
    const char *pattern = type == 1 ? "B%1" : type == 2 ? "I%1" : type == 3 ? "D%1" : nullptr;
    if (!pattern)
        return;
    QStringList names;
    for (int n = 1; n <= 100; ++n)
        names << QString::fromLatin1(pattern).arg(n, 3, 10, QLatin1Char('0'));
    combo->addItems(names);
}

void CommandInsert::fillGlobalVariableNames(QComboBox *combo, int type)
{
    if (!combo)
        return;
    combo->clear();
    const char *pattern = type == 1 ? "GB%1" : type == 2 ? "GI%1" : type == 3 ? "GD%1" : nullptr;
    if (!pattern)
        return;
    QStringList names;
    for (int n = 1; n <= 990; ++n)
        names << QString::fromLatin1(pattern).arg(n, 3, 10, QLatin1Char('0'));
    combo->addItems(names);
}

void CommandInsert::fillVariableNamesBySource(QComboBox *combo, int source)
{
    if (!combo)
        return;
    combo->clear();
    switch (source) {
    case 1: fillLocalVariableNames(combo, 2); break;
    case 2: fillLocalVariableNames(combo, 3); break;
    case 3: fillGlobalVariableNames(combo, 2); break;
    case 4: fillGlobalVariableNames(combo, 3); break;
    default: break;
    }
}

void CommandInsert::fillIoBoardCombos(QList<QComboBox *> combos)
{
    combos.removeAll(nullptr);
    for (QComboBox *c : combos)
        c->clear();
    auto none = [&combos] {
        for (QComboBox *c : combos) {
            c->addItem(tr("无"));
            c->setCurrentIndex(0);
        }
    };
    if (App::ioBoardKind == 0) {
        none();
        return;
    }
    for (int n = 1; n <= App::ioBoardCount; ++n) {
        for (QComboBox *c : combos) {
            c->addItem(QString::number(n));
            c->setCurrentIndex(0);
        }
    }
    if (App::ioBoardCount == 0)
        none();
}

bool CommandInsert::matchesRegExp(const QString &text, const QString &pattern)
{
    QRegExp re(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    return re.exactMatch(text);
}

bool CommandInsert::isSignedIntegerText(const QString &text)
{
    return matchesRegExp(text, QStringLiteral("^[+-]?[1-9]\\d*|^[+-]?0"));
}

bool CommandInsert::isSignedDecimalText(const QString &text)
{
    return matchesRegExp(text, QStringLiteral("^[+-]?[1-9]\\d*(\\.\\d+)?|^[+-]?0(\\.\\d+)?"));
}

bool CommandInsert::isValidPercent(const QString &text)
{
    return matchesRegExp(text,
                         QStringLiteral("^100$|^100\\.0{1,2}$|^[1-9][0-9]{0,1}$|^[1-9][0-9]{0,1}\\.[0-9]{1,2}$"));
}

bool CommandInsert::isValidVelocityPercent(const QString &text)
{
    return matchesRegExp(text, QStringLiteral("^[1-9]$|^[1-9]\\.[0-9]{1,2}$|^[1-9][0-9]$|^[1-9][0-9]\\.[0-9]{1,2}$"
                                              "|^100$|^100\\.0$|^100\\.00$"));
}

bool CommandInsert::isValidPl(const QString &text)
{
    return matchesRegExp(text, QStringLiteral("^[0-5]$"));
}

bool CommandInsert::isValidMoveSpeed(const QString &text)
{
    if (!matchesRegExp(text, QStringLiteral("^[2-9](\\.\\d{1,2})?|^[1-9]\\d{1,3}(\\.\\d{1,2})?|9999")))
        return false;
    return text.toDouble() <= 9999.0;
}

bool CommandInsert::isValidPointNumber(const QString &text)
{
    if (text == QLatin1String("000"))
        return false;
    return matchesRegExp(text, QStringLiteral("^([0-9]{1,3})$"));
}

bool CommandInsert::isNumberInRange(const QString &text, int min, int max, bool isFloat)
{
    bool ok = false;
    if (isFloat) {
        const float value = text.toFloat(&ok);
        return ok && float(min) <= value && value <= float(max);
    }
    const int value = text.toInt(&ok, 10);
    return ok && min <= value && value <= max;
}

void CommandInsert::showPageWithTitle(int window, int page, int count)
{
    emitTitle(window, page, count);
    setCurrentIndex(page);
}

// ---------------------------------------------------------------------------
// current-position services

void CommandInsert::setCoordinateTextSource(std::function<QString()> source)
{
    coordinateTextSource() = std::move(source);
}

void CommandInsert::getCurGPositon(QString posName)
{
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["posName"] = posName.toStdString();
    Robot::getInstance()->sendCommand(0x5605, JsonPayload::toBytes(v));
}

void CommandInsert::getCurGEPositon(QString varname)
{
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["varname"] = varname.toStdString();
    Robot::getInstance()->sendCommand(0x561b, JsonPayload::toBytes(v));
}

void CommandInsert::MoveJLCRefreshMoreRobotCurrentPosition()
{
    if (currentIndex() != LocalVariablePage)
        return;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    QString coordText;
    if (coordinateTextSource()) {
        coordText = coordinateTextSource()();
    } else {
        static const char *const words[] = {"关节", "直角", "工具", "用户"};
        const int mode = RobotView::coordinationMode();
        coordText = mode >= 0 && mode < 4 ? tr(words[mode]) : QString();
    }
    switch (RobotTypes::posture(RobotView::robotType())) {
    case RobotPosture::Hand:
        ui->m_cBoxELeftOrRight->show();
        ui->m_cBoxLeftOrRight->show();
        ui->m_cBoxConfig->hide();
        ui->m_cBoxEConfig->hide();
        break;
    case RobotPosture::Configuration:
        ui->m_cBoxELeftOrRight->hide();
        ui->m_cBoxLeftOrRight->hide();
        ui->m_cBoxConfig->show();
        ui->m_cBoxEConfig->show();
        break;
    case RobotPosture::None:
        ui->m_cBoxELeftOrRight->hide();
        ui->m_cBoxLeftOrRight->hide();
        ui->m_cBoxConfig->hide();
        ui->m_cBoxEConfig->hide();
        ui->m_cBoxToolCoord->move(140, 40);
        ui->m_cBoxEToolCoord->move(140, 40);
        ui->m_cBoxUserCoord->move(241, 40);
        ui->m_cBoxEUserCoord->move(241, 40);
        break;
    }
    if (coordText == tr("关节"))
        v["coord"] = 0;
    else if (coordText == tr("直角"))
        v["coord"] = 1;
    else if (coordText == tr("工具"))
        v["coord"] = 2;
    else if (coordText.left(2) == tr("用户"))
        v["coord"] = 3;
    Robot::getInstance()->sendCommand(0x2f07, JsonPayload::toBytes(v));
}

void CommandInsert::slot_updateSyncPos()
{
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["coord"] = RobotView::coordinationMode();
    Robot::getInstance()->sendCommand(0x7012, JsonPayload::toBytes(v));
}

void CommandInsert::receiveCurrentPosition(const ROBOT_CURRENT_POS &record)
{
    // Only the current robot's position is kept, and each reply replaces
    // the whole record.
    if (record.robot != currentRobotNumber())
        return;
    CurrentPosition fresh;
    fresh.valid = true;
    fresh.robot = record.robot;
    fresh.coord = record.coord;
    fresh.configuration = record.configuration;
    for (int i = 0; i < 7; ++i) {
        fresh.pos[i] = record.pos[i];
        fresh.posDeg[i] = record.posDeg[i];
    }
    m_currentPosition = fresh;
}

void CommandInsert::updateCurEXPosition(const QByteArray &json)
{
    Json::Value v;
    if (!JsonPayload::parse(QString::fromUtf8(json), v) || !v.isObject() || currentIndex() != LocalVariablePage)
        return;
    // A reply for another robot (asked by another screen) is not ours.
    if (JsonRead::member(v, "robot").isInt() && JsonRead::intOf(v, "robot") != currentRobotNumber())
        return;
    if (!JsonRead::member(v, "coord").isInt() || JsonRead::intOf(v, "coord") != RobotView::coordinationMode())
        return;
    static const char *const labels[4][7] = {{"J1", "J2", "J3", "J4", "J5", "J6", "J7"},
                                             {"X", "Y", "Z", "A", "B", "C", "D"},
                                             {"TX", "TY", "TZ", "TA", "TB", "TC", "TD"},
                                             {"UX", "UY", "UZ", "UA", "UB", "UC", "UD"}};
    const int coord = JsonRead::intOf(v, "coord");
    if (coord < 0 || coord > 3)
        return;
    QTableWidget *table = ui->m_pTableCurPos_E;
    if (table->rowCount() < 12)
        table->setRowCount(12);
    if (table->columnCount() < 2)
        table->setColumnCount(2);
    auto number = [](const Json::Value &array, int i) {
        const Json::Value &e = array.isArray() && Json::ArrayIndex(i) < array.size() ? array[Json::ArrayIndex(i)]
                                                                                     : Json::Value();
        return QString::number(e.isNumeric() ? JsonRead::toDouble(e) : 0.0, 'f', 4);
    };
    const Json::Value &robotAxes = App::isDeg ? v["posDeg"] : v["pos"];
    for (int i = 0; i < 7; ++i) {
        table->setItem(i, 0, centredItem(QLatin1String(labels[coord][i])));
        table->setItem(i, 1, centredItem(number(robotAxes, i)));
    }
    for (int i = 0; i < 5; ++i)
        table->setItem(7 + i, 1, centredItem(number(v["posSync"], i)));
    if (JsonRead::member(v, "configuration").isInt())
        currentConfiguration = JsonRead::intOf(v, "configuration");
}

// ---------------------------------------------------------------------------
// point readers

namespace {

// A page's 21-value point block as the position record: the block itself,
// and read back from it the coordinate system (value 0), the posture by the
// robot family (value 2: hand or configuration), the tool and user frames
// (values 3 and 4) and the robot axes (values 7 to 13).
ROBOT_CURRENT_POS recordFrom(const JobPointSources::RecordReader &reader, bool &valid)
{
    ROBOT_CURRENT_POS record;
    record.robot = currentRobotNumber();
    QVector<double> values;
    valid = reader && reader(values);
    if (!valid)
        return record;
    for (int i = 0; i < 21; ++i)
        record.point[i] = i < values.size() ? values.at(i) : 0.0;
    record.coord = int(record.point[0]);
    record.configuration = int(record.point[2]);
    record.toolcoord = int(record.point[3]);
    record.usercoord = int(record.point[4]);
    for (int i = 0; i < 7; ++i)
        record.pos[i] = record.point[7 + i];
    return record;
}

QStringList listFrom(const JobPointSources::ListReader &reader, bool &valid)
{
    valid = false;
    if (!reader)
        return QStringList();
    QStringList list = reader(valid);
    if (!valid)
        list.clear();
    return list;
}

} // namespace

ROBOT_CURRENT_POS CommandInsert::readPointToPointPoint(bool &valid)
{
    return recordFrom(jobPointSources().pointToPoint, valid);
}

ROBOT_CURRENT_POS CommandInsert::readLaserCirclePoint(bool &valid)
{
    return recordFrom(jobPointSources().laserCircle, valid);
}

ROBOT_CURRENT_POS CommandInsert::readPunchSafePosPoint(bool &valid)
{
    return recordFrom(jobPointSources().punchSafePos, valid);
}

QStringList CommandInsert::readOuterAxisPtpPoints(bool &valid)
{
    return listFrom(jobPointSources().outerAxisPtp, valid);
}

QStringList CommandInsert::readDoublePtpPoints(bool &valid)
{
    return listFrom(jobPointSources().doublePtp, valid);
}

QStringList CommandInsert::readConveyorOnPoint(bool &valid)
{
    return listFrom(jobPointSources().conveyorOn, valid);
}

QStringList CommandInsert::readRefpPoint(bool &valid)
{
    return listFrom(jobPointSources().refp, valid);
}

QStringList CommandInsert::readPunchSafePosPoints(bool &valid)
{
    return listFrom(jobPointSources().punchSafePosList, valid);
}

// ---------------------------------------------------------------------------
// the variables of a background-task program

void CommandInsert::showJbpVariablePage(const QString &programName)
{
    show();
    setCurrentIndex(LocalVariablePage);
    emitTitle(1, 69, 0);
    QTabWidget *tabs = ui->m_pTabVariate;
    // Points belong to jobs only: the background-task program shows its
    // numeric and Boolean variables, starting with the integers.
    tabs->setTabEnabled(0, false);
    tabs->setTabEnabled(1, false);
    tabs->setCurrentIndex(2);
    ui->m_pBtnAddVariate->hide();
    ui->m_pBtnPageUp_2->show();
    ui->m_pBtnPageDown_2->show();
    ui->m_pBtnModifyVariate->setText(tr("修改"));
    ui->m_pLblJobName->clear();
    ui->m_pLblJobName->setText(programName);
    // The values are the running program's: read only here.
    for (QTableWidget *table : {ui->m_pTableInteger, ui->m_pTableFloat, ui->m_pTableBool}) {
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                if (auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(r, c))) {
                    edit->setEnabled(false);
                    edit->clearFocus();
                }
            }
        }
    }
    m_pLocalVariableTimer->start(400);
}

// ---------------------------------------------------------------------------
// cycle count

QPushButton *CommandInsert::cycleButton(int pane, CycleButton which) const
{
    return m_runControl->cycleButton(pane, which);
}

void CommandInsert::setCycleIndexEver()
{
    m_runControl->setCycleEver();
}

void CommandInsert::setCycleIndex()
{
    m_runControl->askCycleCount();
}

void CommandInsert::hideCycleButtons()
{
    // Teach and remote mode: no cycle buttons, and the operation button
    // looks usable again after run mode.
    m_runControl->showCycleButtons(false);
    ui->m_pBtnSetPositonCursor->setNormalImage(cachedImage(QStringLiteral("ButtonReturnNormal.png")));
    ui->m_pBtnSetPositonCursor->update();
}

void CommandInsert::applyRunModeLook()
{
    m_runControl->showCycleButtons(true);
    ButtonWidget *operation = ui->m_pBtnSetPositonCursor;
    operation->setNormalImage(cachedImage(QStringLiteral("ButtonMenuForbidden.png")));
    if (operation->isVisible())
        operation->update();
    // An operation pop-up left open from teach mode closes, back in single
    // selection.
    QPointer<QWidget> popup = findGlobal<QWidget>(QStringLiteral("CmdOperationForButtonPopWidget"));
    if (popup && popup->isVisible()) {
        popup->hide();
        keepSingleSelection();
        resetInsertButton();
    }
}
