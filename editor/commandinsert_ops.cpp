// The program editor's work on whole lines: the edit-button states, single
// and multiple selection, copy, paste, cut, line and block moves, comment
// out, delete, several instructions at once, the running line, moving to a
// local point, the global point values and the per-robot open buttons.
//
// Every operation changes the open job through JobDocument (local edit
// first, then the request) using the plain list functions of joblistops.h,
// then rebuilds the table from the job, so the table, the pendant's file and
// the controller's copy stay the same. An operation that cannot reach the
// controller is refused before it changes anything; a request that fails
// half-way stops the operation and is reported.
#include "commandinsert.h"
#include "ui_commandinsert.h"

#include "editbuttonrules.h"
#include "operationpopups.h"
#include "runcontrol.h"

#include "app/promptwidget.h"
#include "app/robotview.h"
#include "switchbutton.h"
#include "app/windowsmanager.h"
#include "components/ConfigFile/app.h"
#include "foundation/buttonwidget.h"
#include "foundation/currentrobot.h"
#include "foundation/helpers.h"
#include "foundation/layerhooks.h"
#include "foundation/lineeditwidget.h"
#include "foundation/maskwidget.h"
#include "foundation/openjobregistry.h"
#include "foundation/programstates.h"
#include "foundation/permissions.h"
#include "foundation/snackbarmessage.h"
#include "link/jsonpayload.h"
#include "program/command.h"
#include "program/commands.h"
#include "program/jobdocument.h"
#include "program/jobprogram.h"
#include "program/jobpointtexts.h"
#include "program/validators.h"
#include "robot/neighbours.h"
#include "robot/robot.h"
#include "jsonread.h"

#include <QComboBox>
#include <QDebug>
#include <QHideEvent>
#include <QListWidget>
#include <QRegExpValidator>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

using namespace JobListOps;

namespace {

const char *const kNormalLook =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnNormal.png);color:rgb(255,255,255)}"
    "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnDown.png);}";
const char *const kForbiddenLook =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonMenuForbidden.png);color:rgb(255,255,255)}";
const char *const kFieldLook = "background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;";

const char *const kLinkDown = "与控制器的连接已断开，程序未修改！";
const char *const kStopped = "指令未能发送到控制器，操作已停止，程序与控制器保持一致！";

QString tr(const char *text)
{
    return QCoreApplication::translate("CommandInsert", text);
}

void toast(const QString &text, int ms, int logType = 4)
{
    SnackbarMessage::showMessage(text, ms, logType, logType != 4);
}

void setLook(QPushButton *button, bool enabled)
{
    button->setEnabled(enabled);
    button->setStyleSheet(QLatin1String(enabled ? kNormalLook : kForbiddenLook));
}

void setForbidden(ButtonWidget *button, bool forbidden)
{
    button->forbidden = forbidden;
    button->update();
}

CmdOperationForButtonPopWidget *operationPopup()
{
    QPointer<QWidget> w = TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("CmdOperationForButtonPopWidget"));
    return qobject_cast<CmdOperationForButtonPopWidget *>(w.data());
}

VariateForButtonPopWidget *variablePopup()
{
    QPointer<QWidget> w = TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("VariateForButtonPopWidget"));
    return qobject_cast<VariateForButtonPopWidget *>(w.data());
}

} // namespace

// ---------------------------------------------------------------------------
// the running-line host: what the tracker reads and does on this page

class EditorRunLineHost : public RunLineTracker::Host
{
public:
    explicit EditorRunLineHost(CommandInsert *editor) : e(editor) {}

    int operationMode() const override { return RobotView::operationMode(); }
    int currentRobot() const override { return ::currentRobot; }
    int multiRobotNumber() const override { return ::multiRobotNumber; }
    bool servoRunning() const override { return RobotView::servoStatus() == 3; }
    bool programFieldStopped() const override { return RobotView::programRunStatus() == 0; }
    int programRunState(int robot) const override { return robotProgramState(robot); }
    bool resetProgramOpen() const override { return App::isResetJob; }
    bool backgroundTaskEditing() const override { return App::backgroundTaskEditing; }
    QString openJobName() const override
    {
        return e->m_pJobDocument->hasJob() ? QString::fromUtf8(e->m_pJobDocument->jobName()) : QString();
    }
    int rowCount() const override { return e->jobTable()->rowCount(); }
    bool hasCurrentRow() const override { return e->jobTable()->currentRow() >= 0; }
    bool noJobLabelVisible() const override { return e->ui->m_pLabelOpenfileErrorNoSelect->isVisible(); }
    void clearStartMarks() override
    {
        QTableWidget *t = e->jobTable();
        for (int r = 0; r < t->rowCount(); ++r) {
            if (QTableWidgetItem *item = t->item(r, 0))
                item->setText(QString());
        }
    }
    void clearStartMark(int row) override
    {
        if (QTableWidgetItem *item = e->jobTable()->item(row, 0))
            item->setText(QString());
    }
    void markStartLine(int line) override
    {
        if (QTableWidgetItem *item = e->jobTable()->item(line, 0))
            item->setText(QStringLiteral(">"));
        e->m_runControl->setLineQuestion(line);
    }
    void selectLine(int line) override { e->selectProgramLine(line); }
    void requestOpenJob(const QString &job, int line) override { emit e->OpenControllerNewJobFileDisplay(job, line); }
    void showNoJob() override
    {
        e->showNoJobOpen();
        e->updateEditButtons(-1);
    }
    void recordOpenJob(int robot, const QString &job) override
    {
        // robot numbers from the controller are trusted only within 1 to 4
        if (robot >= 1 && robot <= 4)
            setOpenJob(robot, job);
    }
    int remoteRobot() const override { return e->currentIoRobotNumber(); }
    bool openRemoteJob(const QString &job) override { return e->openRemoteJob(job); }
    int shownRobotTab() const override { return e->ui->moreRobottabWidget->currentIndex() + 1; }
    QString robotJobName(int robot) const override { return e->m_runControl->paneJobName(robot); }
    bool robotTableHasCurrentRow(int robot) const override
    {
        QTableWidget *t = e->m_runControl->paneTable(robot);
        return t && t->currentRow() >= 0;
    }
    int robotRowCount(int robot) const override
    {
        QTableWidget *t = e->m_runControl->paneTable(robot);
        return t ? t->rowCount() : 0;
    }
    void openRobotJobAt(int robot, const QString &job, int line) override
    {
        e->m_runControl->openPaneJob(robot, job, line);
    }
    void selectRobotLine(int robot, int line) override { e->m_runControl->selectPaneLine(robot, line); }
    void updateCycles(int robot, int done, int total) override
    {
        e->m_runControl->showCycleCount(robot, done, total);
    }
    void startStepClock() override
    {
        if (!e->m_pStepLineTimer->isActive())
            e->m_pStepLineTimer->start(200);
    }

private:
    CommandInsert *e;
};

// ---------------------------------------------------------------------------
// set-up

void CommandInsert::setupListOperations()
{
    m_runLineHost.reset(new EditorRunLineHost(this));
    m_runLines.reset(new RunLineTracker(m_runLineHost.get()));
    m_runLines->resetLive();
    m_pJobLineTimer->setInterval(200);
    m_pStepLineTimer->setInterval(200);
    connect(m_pJobLineTimer, &QTimer::timeout, this, &CommandInsert::updateJobFileLine);
    connect(m_pStepLineTimer, &QTimer::timeout, this, &CommandInsert::updateJobFileLine);

    connect(ui->m_pBtnDelete, &QPushButton::clicked, this, &CommandInsert::slot_deleteJobCmd);
    connect(ui->m_pBtnMultyModifyEnsure, &QPushButton::clicked, this, &CommandInsert::multyCommandModify);
    for (SwitchButton *s : {ui->switchButtonVJ, ui->switchButtonV, ui->switchButtonPL, ui->switchButtonACC,
                            ui->switchButtonDEC, ui->techNumcheck})
        connect(s, &QPushButton::pressed, this, &CommandInsert::multySwitchCheck);
    connect(ui->techNumCombox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CommandInsert::slot_techNumComboxChange);
    setMultyModifyValidators();
    ui->techNumlineEdit->setEnabled(false);

    PromptWidget *prompt = PromptWidget::getInstance();
    connect(prompt, &PromptWidget::determineDelete, this, &CommandInsert::determineDeleteCmdJob);
    connect(prompt, &PromptWidget::cancelDelet, this, &CommandInsert::cancelDeleteCmdJob);
    connect(prompt, &PromptWidget::sureDelSomeCmd, this, &CommandInsert::sureDelSomeCmd);
    connect(prompt, &PromptWidget::cancleDelCmd, this, &CommandInsert::cancleCpCmd);
    connect(prompt, &PromptWidget::cancleCpCmd, this, &CommandInsert::cancleCpCmd);
    connect(prompt, &PromptWidget::sureCpCmd, this, &CommandInsert::determineCpCmd);
    connect(prompt, &PromptWidget::sureCpCmdError, this, &CommandInsert::determinCpCmdError);
    connect(prompt, &PromptWidget::sureLogoutSomeCmd, this, &CommandInsert::sureLogoutSomeCmd);
    connect(prompt, &PromptWidget::cancelLogoutCmd, this, &CommandInsert::cancelLogoutCmd);

    Robot *robot = Robot::getInstance();
    connect(robot, &Robot::robot_hand_key_change, this, &CommandInsert::changeCmdCurrentLine);
    connect(robot, &Robot::robot_rec_globalPosition, this, &CommandInsert::slot_receiveGlobalPosition);
    connect(robot, &Robot::robot_rec_globalExternPosition, this,
            &CommandInsert::slot_receiveCurrentGExternPosValue);

    // A point move runs only while its page is in front.
    connect(this, &QStackedWidget::currentChanged, this, [this](int page) {
        if (page != LocalVariablePage)
            stopPointMove();
    });

    // Closing the main pages closes the operation pop-up: hidden, back on
    // its first page, the multiple selection left.
    QPointer<CommandInsert> self(this);
    foundationHooks().closeEditorOperationPopup = [self] {
        if (self)
            self->hideOperateWidget();
    };
    // The mode key leaves the editor's modify state.
    Neighbours::hooks().leaveEditorModifyState = [self] {
        if (!self)
            return false;
        self->setModifyState(0);
        return true;
    };
}

void CommandInsert::hideEvent(QHideEvent *event)
{
    stopPointMove();
    QStackedWidget::hideEvent(event);
}

QTableWidget *CommandInsert::jobTable() const
{
    return ui->m_pJobCmdTableWidget;
}

QString CommandInsert::rowText(int row) const
{
    QTableWidgetItem *item = jobTable()->item(row, 2);
    return item ? item->text() : QString();
}

// ---------------------------------------------------------------------------
// edit buttons

void CommandInsert::applyEditButtonState(int row)
{
    QTableWidget *table = jobTable();
    setTableSelectionMode(m_multiSelectMode == 1);
    ui->m_pBtnReturnReset_2->setVisible(App::isResetJob);

    if (row < 0)
        row = table->currentRow();
    EditButtons::Inputs in;
    in.mode = RobotView::operationMode();
    in.rowCount = table->rowCount();
    in.row = row;
    in.currentRow = table->currentRow();
    in.multiSelect = m_multiSelectMode == 1;
    in.markedRowsPending = (m_cmdOperation == 1 && !m_copiedRows.isEmpty()) || (m_cmdOperation == 3 && !m_cutRows.isEmpty());
    in.insertReadsInsert = ui->m_pBtnInsert->text() == tr("插入");
    in.operationPending = ui->m_pBtnSetPositonCursor->text != tr("操作");
    in.rowText = row >= 0 ? rowText(row) : QString();
    in.currentPage = m_currentPage;
    in.pageCount = qMax(1, (in.rowCount + 9) / 10);
    const EditButtons::State s = EditButtons::rule(in);
    if (!s.apply)
        return;

    if (m_cmdOperation == 11 && m_copiedRows.isEmpty() && m_cutRows.isEmpty()) {
        const QColor background = App::_pThemeColor.isEmpty() ? QColor(Qt::white) : QColor(App::_pThemeColor.first());
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < 3; ++c) {
                if (QTableWidgetItem *item = table->item(r, c))
                    item->setBackground(background);
            }
        }
    }
    if (s.greyMarkedRows) {
        const QVector<int> &marked = m_cmdOperation == 1 ? m_copiedRows : m_cutRows;
        for (int r : marked) {
            for (int c = 0; c < 3 && r >= 0 && r < table->rowCount(); ++c) {
                if (QTableWidgetItem *item = table->item(r, c))
                    item->setBackground(QColor(238, 238, 238));
            }
        }
    }
    using namespace EditButtons;
    const struct {
        Button button;
        QPushButton *push;
    } pushes[] = {{Insert, ui->m_pBtnInsert}, {Alter, ui->m_pBtnAlter}, {Delete, ui->m_pBtnDelete},
                  {PageUp, ui->m_pBtnPageUp}, {PageDown, ui->m_pBtnPageDown}};
    for (const auto &p : pushes) {
        if (s.isDecided(p.button))
            setLook(p.push, s.isEnabled(p.button));
    }
    if (s.isDecided(Operation))
        setForbidden(ui->m_pBtnSetPositonCursor, !s.isEnabled(Operation));
    if (s.isDecided(Variables))
        setForbidden(ui->m_pBtnVariate, !s.isEnabled(Variables));
    if (in.rowCount <= 2) {
        for (QPushButton *b : {ui->m_pBtnInsertNoSelect, ui->m_pBtnAlterNoSelect, ui->m_pBtnDeleteNoSelect,
                               ui->m_pBtnSetPositonCursorNoSelect, ui->m_pBtnPageUpNoSelect,
                               ui->m_pBtnPageDownNoSelect})
            b->setStyleSheet(QLatin1String(kForbiddenLook));
    }
    if (s.isEnabled(Operation)) {
        table->setEnabled(true);
        table->setStyleSheet(QStringLiteral("border-width:0px"));
    }
    if (s.hidePopup)
        hideOperateWidget();
}

void CommandInsert::hideOperateWidget()
{
    CmdOperationForButtonPopWidget *popup = operationPopup();
    if (!popup)
        return;
    popup->hide();
    leaveMultiSelectMode();
    popup->setPage(0);
}

void CommandInsert::setTableSelectionMode(bool multi)
{
    jobTable()->setSelectionMode(multi ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

void CommandInsert::releaseVariableButton()
{
    setForbidden(ui->m_pBtnVariate, false);
}

void CommandInsert::releaseOperationButton()
{
    setForbidden(ui->m_pBtnSetPositonCursor, false);
}

// ---------------------------------------------------------------------------
// selection

QVector<int> CommandInsert::getCurSelectarrAngementRows() const
{
    QVector<int> rows;
    for (QTableWidgetItem *item : jobTable()->selectedItems()) {
        if (item->column() == 1 && !rows.contains(item->row()))
            rows << item->row();
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CommandInsert::setSelectionMode(int mode)
{
    m_multiSelectMode = mode;
    m_cutRows.clear();
    m_copyBuffer.clear();
    m_copiedRows.clear();
    applySelectionMode();
}

void CommandInsert::applySelectionMode()
{
    QTableWidget *table = jobTable();
    if (m_multiSelectMode == 0) {
        const QVector<int> rows = getCurSelectarrAngementRows();
        table->clearSelection();
        setTableSelectionMode(false);
        if (table->rowCount() > 0)
            table->selectRow(rows.isEmpty() ? 0 : rows.last());
        ui->m_pBtnInsert->setText(tr("插入"));
    } else {
        setTableSelectionMode(true);
        ui->m_pBtnInsert->setText(tr("单行模式"));
    }
    ui->m_pBtnAlter->setText(tr("修改"));
    ui->m_pBtnDelete->setText(tr("删除"));
    updateEditButtons(-1);
}

void CommandInsert::applyMultiSelection(int kind)
{
    QTableWidget *table = jobTable();
    const int rows = table->rowCount();
    auto deselectEnds = [table, rows] {
        for (int r : {0, rows - 1}) {
            for (int c = 0; c < 3; ++c) {
                if (QTableWidgetItem *item = table->item(r, c))
                    item->setSelected(false);
            }
        }
    };
    auto selectRow = [table](int r, bool on) {
        for (int c = 0; c < 3; ++c) {
            if (QTableWidgetItem *item = table->item(r, c))
                item->setSelected(on);
        }
    };
    switch (kind) {
    case 0: {
        setTableSelectionMode(true);
        for (int r = 0; r < rows; ++r)
            selectRow(r, true);
        deselectEnds();
        const QVector<int> selected = getCurSelectarrAngementRows();
        if (!selected.isEmpty())
            updateEditButtons(selected.last());
        break;
    }
    case 1: {
        setTableSelectionMode(true);
        QScrollBar *bar = table->verticalScrollBar();
        const int position = bar->value();
        QVector<int> before;
        for (int r = 0; r < rows; ++r) {
            if (QTableWidgetItem *item = table->item(r, 2); item && item->isSelected())
                before << r;
        }
        for (int r = 0; r < rows; ++r)
            selectRow(r, !before.contains(r));
        deselectEnds();
        bar->setValue(position);
        const QVector<int> selected = getCurSelectarrAngementRows();
        if (!selected.isEmpty())
            updateEditButtons(selected.last());
        break;
    }
    case 2:
        table->clearSelection();
        break;
    default:
        break;
    }
}

void CommandInsert::leaveMultiSelectMode()
{
    m_multiSelectMode = 0;
    m_cmdOperation = 11;
    m_copiedRows.clear();
    m_cutRows.clear();
    m_copyBuffer.clear();
    QTableWidget *table = jobTable();
    const QVector<int> rows = getCurSelectarrAngementRows();
    table->clearSelection();
    setTableSelectionMode(false);
    if (table->rowCount() > 0)
        table->selectRow(rows.isEmpty() ? 0 : rows.last());
    ui->m_pBtnInsert->setText(tr("插入"));
    ui->m_pBtnAlter->setText(tr("修改"));
    ui->m_pBtnDelete->setText(tr("删除"));
}

void CommandInsert::cancelPendingOperationDisplay()
{
    static const char *const waiting[] = {"确认修改", "确认复制", "确认删除", "确认剪切", "确认注销", "重新选择"};
    const QString text = ui->m_pBtnSetPositonCursor->text;
    bool pending = ui->m_pBtnInsert->text() == tr("上移");
    for (const char *w : waiting)
        pending = pending || text == tr(w);
    if (pending)
        resetInsertButton();
}

void CommandInsert::selectNextLine()
{
    const int rows = jobTable()->rowCount();
    const int row = currentRow();
    selectProgramLine(row == rows - 1 ? 1 : row + 1);
}

void CommandInsert::selectPreviousLine()
{
    const int row = currentRow();
    if (row - 1 < 0)
        selectLastLine();
    else
        selectProgramLine(row - 1);
}

void CommandInsert::selectLastLine()
{
    selectProgramLine(jobTable()->rowCount() - 1);
}

void CommandInsert::changeCmdCurrentLine(int key)
{
    if (App::wheelDisabled || RobotView::servoStatus() == 3 || currentRobot == 0 || isHidden())
        return;
    if (App::pendingOperation == 24) {
        hidePopMask();
        PromptWidget::getInstance()->close();
        App::pendingOperation = 0;
    } else if (App::pendingOperation != 0) {
        return;
    }
    QTableWidget *table = jobTable();
    if (currentIndex() != JobPage || !lineKeysEnabled || table->rowCount() <= 1)
        return;
    const QVector<int> rows = getCurSelectarrAngementRows();
    int b = 0;
    table->clearSelection();
    setTableSelectionMode(false);
    if (!rows.isEmpty()) {
        b = rows.last();
        table->selectRow(b);
    } else if (key == -1) {
        return;
    }
    int target = -1;
    if (key == -1 && b > 0)
        target = b - 1;
    else if (key == 1 && b < table->rowCount() - 1)
        target = b + 1;
    if (target < 0)
        return;
    table->setCurrentCell(target, 0);
    updateEditButtons(target);
}

void CommandInsert::closeJobIfOpen(const QString &name)
{
    if (m_pJobDocument->hasJob() && QString::fromUtf8(m_pJobDocument->jobName()) == name) {
        m_pJobDocument->closeJob();
        showNoJobOpen();
    }
    if (m_lastJobName == name)
        m_lastJobName.clear();
    if (WindowsManager *wm = WindowsManager::existingInstance())
        wm->clearOpenJobNames();
    jobTable()->clearContents();
    jobTable()->setRowCount(0);
    m_labelNames.clear();
    m_copyBuffer.clear();
    m_copiedRows.clear();
    m_cutRows.clear();
}

// ---------------------------------------------------------------------------
// the operation and variable pop-ups

void CommandInsert::clickCmdOperationButton()
{
    if (!checkTechnicianLevel(App::userLevel, tr("操作")))
        return;
    QTableWidget *table = jobTable();
    if (table->rowCount() <= 2) {
        toast(tr("请插入可操作指令！"), 2000);
        return;
    }
    const int row = currentRow();
    if (row == 0) {
        forbidEditButtons(true);
        enableInsertButton();
        return;
    }
    if (row == table->rowCount() - 1) {
        forbidEditButtons(true);
        return;
    }
    CmdOperationForButtonPopWidget *popup = operationPopup();
    if (popup && popup->isVisible()) {
        popup->hide();
        leaveMultiSelectMode();
        popup->setPage(0);
        return;
    }
    if (!popup)
        popup = new CmdOperationForButtonPopWidget(QPoint(110, 490), QSize(0, 0));
    popup->show();
    if (QPointer<MaskWidget> mask = maskWidget()) {
        mask->popupList.clear();
        mask->setPopupName(QStringLiteral("CmdOperationForButtonPopWidget"));
    }
    popup->raise();
}

void CommandInsert::clickVariateButton()
{
    hideOperateWidget();
    VariateForButtonPopWidget *popup = variablePopup();
    if (!popup)
        popup = new VariateForButtonPopWidget(QPoint(425, 489), QSize(85, 72));
    popup->show();
    if (QPointer<MaskWidget> mask = maskWidget()) {
        mask->raise();
        mask->popupList.clear();
        mask->popupList.append(QPointer<QWidget>(popup));
        mask->setPopupName(QStringLiteral("VariateForButtonPopWidget"));
        mask->showMask();
    }
    popup->raise();
}

void CommandInsert::applyEditModeLook()
{
    hideCycleButtons();
    ui->m_pBtnSetPositonCursor->setNormalImage(cachedImage(QStringLiteral("ButtonReturnNormal.png")));
    if (ui->m_pBtnSetPositonCursor->isVisible())
        ui->m_pBtnSetPositonCursor->update();
}

// ---------------------------------------------------------------------------
// common steps

bool CommandInsert::controllerReachable()
{
    if (m_pJobDocument->hasJob() && m_pJobDocument->canReachController())
        return true;
    toast(tr(kLinkDown), 3000, 3);
    return false;
}

void CommandInsert::reportSendFailure()
{
    toast(tr(kStopped), 5000, 3);
}

void CommandInsert::returnToJobTable()
{
    emitTitle(4, 0, jobTable()->rowCount());
    QStackedWidget::setCurrentIndex(JobPage);
    enableEditButtons();
    ui->commandInsert_currentPageLineedit->setEnabled(true);
}

void CommandInsert::reselectCurrentRow()
{
    QTableWidget *table = jobTable();
    const int row = table->currentRow();
    table->clearSelection();
    if (row >= 0)
        table->selectRow(row);
}

// The table again from the job, the given row current.
void CommandInsert::refreshAfterListChange(int row)
{
    fillJobTable();
    QTableWidget *table = jobTable();
    if (table->rowCount() > 0) {
        row = qBound(0, row, table->rowCount() - 1);
        table->setCurrentCell(row, 2);
    }
}

void CommandInsert::removeLabelName(Command *command)
{
    if (!command || command->type != LABEL)
        return;
    const auto *jump = dynamic_cast<const JUMPCommand *>(command);
    QString stored;
    if (jump)
        stored = QString::fromStdString(jump->label);
    m_labelNames.removeAll(bareLabelName(stored));
}

void CommandInsert::logModifyCommand(Command *command)
{
    if (!command)
        return;
    writeLog(tr("修改指令： %1").arg(QString::fromStdString(command->toJobText())), 1);
    removeLabelName(command);
}

// ---------------------------------------------------------------------------
// the operations of the pop-up

void CommandInsert::doCmdOperation(int op)
{
    QTableWidget *table = jobTable();
    const int rows = table->rowCount();
    switch (op) {
    case 1: {   // copy
        const QVector<int> selected = getCurSelectarrAngementRows();
        if (selected.isEmpty()) {
            toast(tr("未选择任何指令！"), 2000);
            return;
        }
        std::vector<Command *> *list = m_pJobDocument->commandList();
        if (!list)
            return;
        CopyResult copied = copyLines(*list, selected);
        if (copied.fixedLine) {
            toast(tr("指令不能包含第一行或最后一行"), 2000);
            m_copyBuffer = copied.buffer;
            m_copiedRows.clear();
            return;
        }
        if (!copied.labelRows.isEmpty())
            toast(tr("标签指令无法复制，请手动插入！"), 5000, 1);
        m_copyBuffer = copied.buffer;
        m_copiedRows = m_copyBuffer.rows();
        m_cmdOperation = 1;
        m_clipboardKind = 1;
        table->clearSelection();
        if (!m_copiedRows.isEmpty())
            table->setCurrentCell(m_copiedRows.last(), 2);
        releaseVariableButton();
        updateEditButtons(1);
        table->clearSelection();
        return;
    }
    case 2: {   // paste
        const QVector<int> selected = getCurSelectarrAngementRows();
        if (selected.size() != 1) {
            toast(tr("粘贴时请选中一行"), 2000);
            return;
        }
        if (m_clipboardKind == 1) {
            if (selected.first() == rows - 1) {
                toast(tr("不可以选择END指令！"), 2000);
                return;
            }
            m_cmdOperation = 2;
            updateEditButtons(-1);
            Robot::getInstance()->robot_key_slot_saftySwitchProcess(0);
            if (currentRow() < rows)
                determineCpCmd(currentRow());
        } else if (m_clipboardKind == 3) {
            if (m_cutRows.isEmpty())
                return;
            if (selected.first() == rows - 1) {
                toast(tr("不可以选择END指令！"), 2000);
                return;
            }
            m_cmdOperation = 2;
            sureCutSomeCmdUP(currentRow());
        }
        updateEditButtons(-1);
        return;
    }
    case 3: {   // cut
        const QVector<int> selected = getCurSelectarrAngementRows();
        switch (checkCut(selected, rows)) {
        case BlockCheck::Empty: toast(tr("未选择任何指令！"), 2000); return;
        case BlockCheck::HasNop: toast(tr("不可以选择NOP指令！"), 2000); m_cutRows.clear(); return;
        case BlockCheck::HasEnd: toast(tr("不可以选择END指令！"), 2000); m_cutRows.clear(); return;
        case BlockCheck::NotContiguous: toast(tr("选择的指令必须是连续的！"), 2000); m_cutRows.clear(); return;
        default: break;
        }
        m_cutRows = selected;
        m_clipboardKind = 3;
        m_cmdOperation = 3;
        updateEditButtons(1);
        table->clearSelection();
        return;
    }
    case 4:
    case 5: {   // one line up or down
        const int b = currentRow();
        const bool up = op == 4;
        if (up ? !canMoveLineUp(b, rows) : !canMoveLineDown(b, rows)) {
            toast(up ? tr("当前指令无法上移！") : tr("当前指令无法下移！"), 2000, 3);
            updateEditButtons(-1);
            return;
        }
        m_cmdOperation = op;
        int last = b;
        const bool moved = moveBlock({b}, up ? b - 2 : b + 1, &last);
        // The removal of the old line saved the job; the move as a whole is
        // saved once more, as the controller expects of a line move.
        if (moved && !m_pJobDocument->saveJob())
            reportSendFailure();
        refreshAfterListChange(moved ? (up ? b - 1 : b + 1) : b);
        table->clearSelection();
        table->selectRow(currentRow());
        updateEditButtons(-1);
        return;
    }
    case 6: {   // comment out
        showPopMask();
        if (getCurSelectarrAngementRows().isEmpty()) {
            toast(tr("未选择任何指令！"), 2000);
            hidePopMask();
            return;
        }
        m_cmdOperation = 6;
        updateEditButtons(-1);
        Robot::getInstance()->robot_key_slot_saftySwitchProcess(0);
        PromptWidget::getInstance()->showPrompt(80, QString());
        App::pendingOperation = 21;
        return;
    }
    case 7:     // run from here
        m_cmdOperation = 7;
        markStartLine();
        return;
    case 8:
    case 9: {   // the selected block up or down
        const QVector<int> selected = getCurSelectarrAngementRows();
        const bool up = op == 8;
        const BlockCheck check = up ? checkMoveBlockUp(selected, rows) : checkMoveBlockDown(selected, rows);
        switch (check) {
        case BlockCheck::Empty: toast(tr("未选择任何指令！"), 2000); return;
        case BlockCheck::AtTop: toast(tr("当前行已无法上移"), 2000); return;
        case BlockCheck::AtBottom: toast(tr("当前行已无法下移"), 2000); return;
        case BlockCheck::HasNop: toast(tr("不可以选择NOP指令！"), 2000); m_cutRows.clear(); return;
        case BlockCheck::HasEnd: toast(tr("不可以选择END指令！"), 2000); m_cutRows.clear(); return;
        case BlockCheck::NotContiguous: toast(tr("选择的指令必须是连续的！"), 2000); m_cutRows.clear(); return;
        case BlockCheck::Ok: break;
        }
        m_cmdOperation = op;
        m_cutRows = selected;
        const QVector<int> saved = selected;
        sureCutSomeCmdUP(up ? selected.first() - 2 : selected.last() + 1);
        table->clearSelection();
        if (m_multiSelectMode == 1)
            setTableSelectionMode(true);
        for (int r : saved) {
            const int target = up ? r - 1 : r + 1;
            for (int c = 0; c < 3; ++c) {
                if (QTableWidgetItem *item = table->item(target, c))
                    item->setSelected(true);
            }
        }
        updateEditButtons(-1);
        return;
    }
    default:
        return;
    }
}

void CommandInsert::determineCpCmd(int line)
{
    QTableWidget *table = jobTable();
    if (m_copyBuffer.isEmpty()) {
        ui->commandInsert_currentPageLineedit->setEnabled(true);
        table->setEnabled(true);
        return;
    }
    releaseVariableButton();
    setTableSelectionMode(m_multiSelectMode == 1);
    if (line < 0 || line >= table->rowCount() - 1) {
        toast(tr("复制指令后粘贴位置设置错误！"), 3000);
        enableEditButtons();
        ui->commandInsert_currentPageLineedit->setEnabled(true);
        selectProgramLine(currentRow());
        return;
    }
    if (!m_copyBuffer.valid) {
        toast(tr("复制指令时，不能包含开始和结束的指令！"), 3000);
        returnToJobTable();
        selectProgramLine(currentRow());
        updatePageIndicator();
        return;
    }
    // A kind without a copy is refused as a whole: pasting the rest would
    // shift the block and interleave it with the job's own lines.
    const QVector<int> refused = uncopyableRows(m_copyBuffer);
    if (!refused.isEmpty()) {
        QStringList rowsText;
        for (int r : refused)
            rowsText << QString::number(r);
        toast(tr("第%1行指令无法复制，未粘贴！").arg(rowsText.join(QLatin1Char(','))), 3000, 1);
        returnToJobTable();
        selectProgramLine(currentRow());
        return;
    }
    if (!controllerReachable())
        return;
    JobProgram *program = m_pJobDocument->program();
    int pasted = 0;
    bool failed = false;
    for (const CopiedLine &copied : qAsConst(m_copyBuffer.lines)) {
        std::unique_ptr<Command> copy = makeCopy(copied, program);
        if (!copy || !m_pJobDocument->insertCommand(line + 1 + pasted, copy.get())) {
            failed = true;
            break;
        }
        copy.release();
        ++pasted;
        if (isConveyorType(copied.type) && !m_pJobDocument->saveJob())
            failed = true;
    }
    if (pasted > 0 && !m_pJobDocument->saveJob())
        failed = true;
    if (failed)
        reportSendFailure();
    setModifyState(0);
    refreshAfterListChange(pasted > 0 ? line + pasted : line);
    returnToJobTable();
    selectProgramLine(currentRow());
    reselectCurrentRow();
    updatePageIndicator();
}

void CommandInsert::cancleCpCmd()
{
    enableEditButtons();
    releaseVariableButton();
    ui->commandInsert_currentPageLineedit->setEnabled(true);
    setTableSelectionMode(false);
    jobTable()->setEnabled(true);
    selectProgramLine(currentRow());
    reselectCurrentRow();
}

void CommandInsert::determinCpCmdError()
{
    toast(tr("复制指令后粘贴位置设置错误！"), 3000);
    cancleCpCmd();
}

bool CommandInsert::moveBlock(const QVector<int> &rows, int lineAfter, int *lastMovedRow)
{
    const BlockMovePlan plan = planBlockMove(rows, lineAfter);
    if (plan.kind == MoveKind::None)
        return false;
    if (!controllerReachable())
        return false;
    JobDocument *doc = m_pJobDocument;
    JobProgram *program = doc->program();
    // The copies are made before anything moves.
    std::vector<std::unique_ptr<Command>> copies;
    for (int r : rows) {
        Command *source = doc->commandAt(r);
        std::unique_ptr<Command> copy = source ? cloneCommand(*source, program) : nullptr;
        if (!copy) {
            toast(tr("第%1行指令无法复制，未移动！").arg(r), 3000, 1);
            return false;
        }
        copies.push_back(std::move(copy));
    }
    int inserted = 0;
    for (size_t k = 0; k < copies.size(); ++k) {
        if (!doc->insertCommand(plan.insertRows.at(int(k)), copies[k].get()))
            break;
        copies[k].release();
        ++inserted;
    }
    if (inserted < int(copies.size())) {
        // A copy did not reach the controller: no original is removed, and
        // the copies made so far are taken back.
        for (int k = inserted - 1; k >= 0; --k)
            doc->removeCommand(plan.insertRows.at(k));
        reportSendFailure();
        return false;
    }
    for (int r : plan.deleteRows) {
        Command *old = doc->commandAt(r);
        const QString text = old ? QString::fromStdString(old->toJobText()) : QString();
        removeLabelName(old);
        if (!doc->removeCommand(r)) {
            reportSendFailure();
            doc->saveJob();
            return false;
        }
        writeLog(tr("删除指令： %1").arg(text), 1);
    }
    if (!doc->saveJob())
        reportSendFailure();
    if (lastMovedRow)
        *lastMovedRow = plan.lastMovedRow;
    return true;
}

void CommandInsert::sureCutSomeCmdUP(int lineAfter)
{
    releaseVariableButton();
    showPopMask();
    const QVector<int> rows = m_cutRows;
    if (rows.isEmpty()) {
        hidePopMask();
        return;
    }
    setTableSelectionMode(false);
    int last = rows.first();
    const bool moved = moveBlock(rows, lineAfter, &last);
    refreshAfterListChange(moved ? last : currentRow());
    returnToJobTable();
    refreshAfterBlockMove(moved ? lineAfter : rows.first());
    updatePageIndicator();
    m_cutRows.clear();
    hidePopMask();
}

void CommandInsert::sureCutSomeCmd(int line)
{
    releaseVariableButton();
    showPopMask();
    const QVector<int> rows = m_cutRows;
    if (rows.isEmpty()) {
        hidePopMask();
        return;
    }
    int last = line;
    const bool moved = moveBlock(rows, line, &last);
    refreshAfterListChange(moved ? line : rows.first());
    returnToJobTable();
    selectProgramLine(currentRow());
    reselectCurrentRow();
    updatePageIndicator();
    m_cutRows.clear();
    hidePopMask();
}

void CommandInsert::cancleCutSomeCmd()
{
    jobTable()->setEnabled(true);
    PromptWidget::getInstance()->close();
    enableEditButtons();
    releaseOperationButton();
    for (QPushButton *b : {ui->m_pBtnPageDown, ui->m_pBtnPageUp})
        b->setEnabled(true);
    ui->commandInsert_currentPageLineedit->setEnabled(true);
    releaseVariableButton();
    selectProgramLine(currentRow());
    reselectCurrentRow();
}

void CommandInsert::refreshAfterBlockMove(int row)
{
    QTableWidget *table = jobTable();
    if (table->rowCount() >= 2) {
        if (RobotView::operationMode() == 0 && RobotView::servoStatus() != 3)
            emit cmdType_end();
    } else if (App::backgroundTaskEditing) {
        return;
    } else if (RobotView::operationMode() != 1) {
        showNoJobOpen();
    }
    m_currentPage = qMax(0, row) / 10;
    updatePageIndicator();
    updateEditButtons(-1);
}

void CommandInsert::sureLogoutSomeCmd()
{
    releaseVariableButton();
    const QVector<int> rows = getCurSelectarrAngementRows();
    if (rows.isEmpty())
        return;
    for (int r : rows) {
        if (EditButtons::isFirstLineText(rowText(r)) || EditButtons::isLastLineText(rowText(r))) {
            toast(tr("注销指令时，不能包含开始和结束的指令！"), 3000);
            returnToJobTable();
            setTableSelectionMode(false);
            jobTable()->selectRow(1);
            selectProgramLine(currentRow());
            updatePageIndicator();
            return;
        }
    }
    if (!controllerReachable())
        return;
    QVector<int> changed;
    for (int r : rows) {
        Command *c = m_pJobDocument->commandAt(r);
        if (!c)
            continue;
        c->logout = !c->logout;
        // Each line goes out at its own row.
        if (!m_pJobDocument->sendModifyCommand(r, c, 1)) {
            c->logout = !c->logout;
            reportSendFailure();
            break;
        }
        changed << r;
    }
    if (!changed.isEmpty())
        m_pJobDocument->sendModifyCommand(changed.last(), m_pJobDocument->commandAt(changed.last()), 2);
    m_pJobDocument->saveJob();
    const int row = currentRow();
    refreshAfterListChange(row);
    returnToJobTable();
    setTableSelectionMode(false);
    selectProgramLine(currentRow());
    reselectCurrentRow();
    updatePageIndicator();
    if (m_multiSelectMode == 1)
        setTableSelectionMode(true);
}

void CommandInsert::cancelLogoutCmd()
{
    releaseVariableButton();
    jobTable()->setEnabled(true);
    PromptWidget::getInstance()->close();
    setTableSelectionMode(false);
    enableEditButtons();
    releaseOperationButton();
    for (QPushButton *b : {ui->m_pBtnPageDown, ui->m_pBtnPageUp})
        b->setEnabled(true);
    ui->commandInsert_currentPageLineedit->setEnabled(true);
    selectProgramLine(currentRow());
    reselectCurrentRow();
}

void CommandInsert::markStartLine()
{
    updateEditButtons(-1);
    setTableSelectionMode(false);
    selectProgramLine(currentRow());
    reselectCurrentRow();
    const int c = currentRow();
    if (c <= 0)
        return;
    QTableWidget *table = jobTable();
    if (m_startLine != 0) {
        if (QTableWidgetItem *item = table->item(m_startLine, 0))
            item->setText(QString());
    }
    m_startLine = c;
    if (QTableWidgetItem *item = table->item(c, 0))
        item->setText(QStringLiteral(">"));
    m_runControl->setLineQuestion(c);
    sendStartLine(c);
}

// Tells the controller the line of the open job a run starts from.
void CommandInsert::sendStartLine(int line)
{
    Json::Value v = JsonPayload::robotBody(currentRobot);
    v["jobfilename"] = m_lastJobName.toStdString();
    v["num"] = line;
    Robot::getInstance()->sendCommand(0x9104, JsonPayload::toBytes(v));
}

// ---------------------------------------------------------------------------
// delete

void CommandInsert::slot_deleteJobCmd()
{
    QTableWidget *table = jobTable();
    const QVector<int> rows = getCurSelectarrAngementRows();
    if (rows.isEmpty()) {
        toast(tr("未选择任何指令！"), 2000);
        return;
    }
    for (int r : rows) {
        if (EditButtons::isFirstLineText(rowText(r)) || EditButtons::isLastLineText(rowText(r))) {
            toast(tr("不可以删除开始或结束指令！"), 2000);
            return;
        }
    }
    if (!checkTechnicianLevel(App::userLevel, tr("删除指令")))
        return;
    if (m_multiSelectMode == 1) {
        updateEditButtons(-1);
        Robot::getInstance()->robot_key_slot_saftySwitchProcess(0);
        if (App::skipDeleteLinesPrompt) {
            sureDelSomeCmd();
            table->clearSelection();
            return;
        }
        PromptWidget::getInstance()->showPrompt(54, QString());
        App::pendingOperation = 7;
        forbidEditButtons(false);
        ui->commandInsert_currentPageLineedit->setEnabled(false);
        table->setEnabled(false);
        return;
    }
    if (App::skipDeleteLinePrompt) {
        sureDelSomeCmd();
        table->clearSelection();
        return;
    }
    m_deleteRow = currentRow();
    PromptWidget::getInstance()->showPrompt(10, tr("第") + QString::number(m_deleteRow) + tr("行指令"));
    App::pendingOperation = 7;
    forbidEditButtons(false);
    table->setEnabled(false);
}

void CommandInsert::correctStartLineAfterDelete()
{
    if (App::isResetJob)
        return;
    const int rows = m_pJobDocument->commandCount();
    if (rows - 1 <= m_startLine) {
        m_startLine = rows - 2;
        sendStartLine(m_startLine);
    }
}

void CommandInsert::determineDeleteCmdJob()
{
    QTableWidget *table = jobTable();
    table->setEnabled(true);
    PromptWidget::getInstance()->close();
    const int row = m_deleteRow;
    Command *old = m_pJobDocument->commandAt(row);
    if (old && row > 0 && row < m_pJobDocument->commandCount() - 1 && controllerReachable()) {
        const QString text = QString::fromStdString(old->toJobText());
        removeLabelName(old);
        if (m_pJobDocument->removeCommand(row)) {
            writeLog(tr("删除指令： %1").arg(text), 1);
            if (!m_pJobDocument->saveJob())
                reportSendFailure();
            correctStartLineAfterDelete();
        } else {
            reportSendFailure();
        }
    }
    refreshAfterListChange(row);
    emitTitle(4, 0, table->rowCount());
    QStackedWidget::setCurrentIndex(JobPage);
    setTableSelectionMode(m_multiSelectMode == 1);
    selectProgramLine(row);
    updateEditButtons(-1);
    for (QPushButton *b : {ui->m_pBtnPageDown, ui->m_pBtnPageUp})
        b->setEnabled(true);
    ui->commandInsert_currentPageLineedit->setEnabled(true);
    hidePopMask();
    App::pendingOperation = 0;
}

void CommandInsert::cancelDeleteCmdJob()
{
    jobTable()->setEnabled(true);
    PromptWidget::getInstance()->close();
    setTableSelectionMode(false);
    enableEditButtons();
    releaseOperationButton();
    for (QPushButton *b : {ui->m_pBtnPageDown, ui->m_pBtnPageUp})
        b->setEnabled(true);
    ui->commandInsert_currentPageLineedit->setEnabled(true);
    hidePopMask();
    App::pendingOperation = 0;
}

void CommandInsert::sureDelSomeCmd()
{
    releaseVariableButton();
    QTableWidget *table = jobTable();
    table->setEnabled(true);
    PromptWidget::getInstance()->close();
    const QVector<int> order = deleteOrder(getCurSelectarrAngementRows(), table->rowCount());
    if (order.isEmpty()) {
        toast(tr("删除指令时，不能包含开始和结束的指令！"), 3000);
        returnToJobTable();
        setTableSelectionMode(m_multiSelectMode == 1);
        table->selectRow(0);
        updateEditButtons(-1);
        selectProgramLine(currentRow());
        updatePageIndicator();
        return;
    }
    if (!controllerReachable())
        return;
    int removed = 0;
    for (int row : order) {
        m_deleteRow = row;
        Command *old = m_pJobDocument->commandAt(row);
        const QString text = old ? QString::fromStdString(old->toJobText()) : QString();
        removeLabelName(old);
        if (!m_pJobDocument->removeCommand(row)) {
            reportSendFailure();
            break;
        }
        // Every removed line is logged, in a batch as alone.
        writeLog(tr("删除指令： %1").arg(text), 1);
        ++removed;
    }
    if (removed > 0) {
        if (!m_pJobDocument->saveJob())
            reportSendFailure();
        correctStartLineAfterDelete();
    }
    refreshAfterListChange(0);
    returnToJobTable();
    setTableSelectionMode(m_multiSelectMode == 1);
    table->clearSelection();
    table->selectRow(0);
    updateEditButtons(-1);
    selectProgramLine(currentRow());
    updatePageIndicator();
}

void CommandInsert::deleteCurrentLine()
{
    m_deleteRow = currentRow();
    determineDeleteCmdJob();
}

// ---------------------------------------------------------------------------
// several instructions at once

void CommandInsert::setMultyModifyValidators()
{
    auto *percent = new QRegExpValidator(
        QRegExp(QStringLiteral("^0(\\.\\d{1,2})?|^[1-9](\\.\\d{1,2})?|^[1-9][0-9](\\.\\d{1,2})?|100$")), this);
    ui->m_pLineEditMultyChange_VJ->setValidator(percent);
    ui->m_pLineEditMultyChange_ACC->setValidator(percent);
    ui->m_pLineEditMultyChange_DEC->setValidator(percent);
    ui->m_pLineEditMultyChange_V->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("^[2-9](\\.\\d{1,2})?|^[1-9][0-9]{1,2}(\\.\\d{1,3})?|1000$")), this));
    ui->m_pLineEditMultyChange_PL->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^[0-5](\\.\\d{1,2})$")), this));
}

void CommandInsert::fillProcessCategories()
{
    ui->techNumCombox->clear();
    for (const QString &kind : processNumberKinds())
        ui->techNumCombox->addItem(kind);
}

void CommandInsert::multySwitchCheck()
{
    auto *button = qobject_cast<SwitchButton *>(sender());
    if (!button)
        return;
    button->setSwitchState(!button->isOn);
    const struct {
        SwitchButton *switchButton;
        QLineEdit *edit;
    } rows[] = {{ui->switchButtonVJ, ui->m_pLineEditMultyChange_VJ}, {ui->switchButtonV, ui->m_pLineEditMultyChange_V},
                {ui->switchButtonPL, ui->m_pLineEditMultyChange_PL}, {ui->switchButtonACC, ui->m_pLineEditMultyChange_ACC},
                {ui->switchButtonDEC, ui->m_pLineEditMultyChange_DEC}, {ui->techNumcheck, ui->techNumlineEdit}};
    for (const auto &r : rows) {
        if (r.switchButton == button)
            r.edit->setEnabled(button->isOn);
    }
}

void CommandInsert::slot_techNumComboxChange(int)
{
    const QString kind = ui->techNumCombox->currentText();
    const QStringList nine = {QStringLiteral("网络通信类"), QStringLiteral("激光类"), QStringLiteral("传送带类"),
                              QStringLiteral("摆焊参数")};
    const QStringList ninetyNine = {QStringLiteral("打磨工艺类"), QStringLiteral("码垛控制类"),
                                    QStringLiteral("跟踪文件号"), QStringLiteral("焊接参数"),
                                    QStringLiteral("寻位文件号"), QStringLiteral("视觉命令类")};
    QString caption;
    QString pattern;
    if (nine.contains(kind)) {
        caption = tr("工艺号(1-9)");
        pattern = QStringLiteral("^[1-9]$");
    } else if (ninetyNine.contains(kind)) {
        caption = tr("工艺号(1-99)");
        pattern = QStringLiteral("^[1-9]|[1-9][0-9]$");
    } else if (kind == QStringLiteral("相贯线")) {
        caption = tr("工艺号(1-3)");
        pattern = QStringLiteral("^[1-3]$");
    } else {
        return;
    }
    ui->techNumlabel->setText(caption);
    ui->techNumlineEdit->setText(QStringLiteral("1"));
    ui->techNumlineEdit->setValidator(new QRegExpValidator(QRegExp(pattern), this));
}

bool CommandInsert::validateMultyModifyFields()
{
    const struct {
        SwitchButton *switchButton;
        QLineEdit *edit;
        bool (*test)(const QString &);
    } rows[] = {{ui->switchButtonVJ, ui->m_pLineEditMultyChange_VJ, isSpeedPercent},
                {ui->switchButtonV, ui->m_pLineEditMultyChange_V, isLinearSpeedInRange},
                {ui->switchButtonPL, ui->m_pLineEditMultyChange_PL, isSmoothingLevel},
                {ui->switchButtonACC, ui->m_pLineEditMultyChange_ACC, isAccelerationPercent},
                {ui->switchButtonDEC, ui->m_pLineEditMultyChange_DEC, isDecelerationPercent},
                {ui->techNumcheck, ui->techNumlineEdit, isDecelerationPercent}};
    bool ok = true;
    for (const auto &r : rows) {
        if (!r.switchButton->isOn)
            continue;
        const bool passed = r.test(r.edit->text());
        r.edit->setStyleSheet(QLatin1String(kFieldLook)
                              + (passed ? QLatin1String("color: rgb(0, 0, 0);") : QLatin1String("color: rgb(255, 0, 0);")));
        ok = ok && passed;
    }
    return ok;
}

void CommandInsert::multyCommandModify()
{
    if (!validateMultyModifyFields())
        return;
    MotionChange change;
    change.vj = ui->switchButtonVJ->isOn;
    change.vjValue = ui->m_pLineEditMultyChange_VJ->text().toDouble();
    change.v = ui->switchButtonV->isOn;
    change.vValue = ui->m_pLineEditMultyChange_V->text().toDouble();
    change.pl = ui->switchButtonPL->isOn;
    change.plValue = ui->m_pLineEditMultyChange_PL->text().toDouble();
    change.acc = ui->switchButtonACC->isOn;
    change.accValue = ui->m_pLineEditMultyChange_ACC->text().toDouble();
    change.dec = ui->switchButtonDEC->isOn;
    change.decValue = ui->m_pLineEditMultyChange_DEC->text().toDouble();
    const bool processNumbers = ui->techNumcheck->isOn;
    const QString kind = ui->techNumCombox->currentText();
    const int number = ui->techNumlineEdit->text().toInt();

    // The rows go out in the order the table reports its selection (the
    // order they were chosen in), not sorted.
    QVector<int> rows;
    for (QTableWidgetItem *item : jobTable()->selectedItems()) {
        if (item->column() == 2 && !rows.contains(item->row()))
            rows << item->row();
    }
    if (!rows.isEmpty() && !controllerReachable())
        return;
    JobProgram *program = m_pJobDocument->program();
    // Each selected instruction takes every change that concerns it and goes
    // out once with paraFlag 1; the batch closes with its last changed row
    // again with paraFlag 2.
    QVector<int> changed;
    bool failed = false;
    for (int row : rows) {
        if (row <= 0 || row >= m_pJobDocument->commandCount() - 1)
            continue;
        Command *c = m_pJobDocument->commandAt(row);
        const bool motion = applyMotionChange(c, change);
        const bool process = processNumbers && applyProcessNumber(c, kind, number, program);
        if (!motion && !process)
            continue;
        qDebug().noquote() << "修改指令：" << QString::fromStdString(c->toJobText());
        if (!m_pJobDocument->sendModifyCommand(row, c, 1)) {
            failed = true;
            break;
        }
        changed << row;
    }
    const QVector<QPair<int, int>> messages = batchModifyMessages(changed);
    if (!messages.isEmpty()) {
        const QPair<int, int> &closing = messages.last();
        if (!m_pJobDocument->sendModifyCommand(closing.first, m_pJobDocument->commandAt(closing.first), closing.second))
            failed = true;
    }
    if (!m_pJobDocument->saveJob() && m_pJobDocument->hasJob())
        failed = true;
    if (failed)
        reportSendFailure();

    const int row = currentRow();
    refreshAfterListChange(row);
    updateEditButtons(-1);
    m_multiSelectMode = 0;
    setTableSelectionMode(false);
    ui->m_pBtnAlter->setText(tr("修改"));
    ui->m_pBtnDelete->setText(tr("删除"));
    selectProgramLine(currentRow());
    reselectCurrentRow();
    updatePageIndicator();
    emitTitle(4, 0, jobTable()->rowCount());
    QStackedWidget::setCurrentIndex(JobPage);
    hideOperateWidget();
}

// ---------------------------------------------------------------------------
// CRAFTLINE numbering

void CommandInsert::checkCraftlineOrder()
{
    // Cleared before every check, so a short job never shows an old result.
    m_craftLineRows.clear();
    m_craftLineNumbers.clear();
    m_craftLinesInOrder = true;
    const int rows = m_pJobDocument->commandCount();
    for (int r = 1; r <= rows - 2; ++r) {
        Command *c = m_pJobDocument->commandAt(r);
        if (auto *craft = dynamic_cast<CRAFTLINECommand *>(c)) {
            m_craftLineRows << r;
            m_craftLineNumbers << craft->line;
        }
    }
    m_craftLinesInOrder = JobListOps::craftLinesInOrder(m_craftLineNumbers);
}

// ---------------------------------------------------------------------------
// the running line

void CommandInsert::setRobotJobFileLine(int robot, QString jobName, int line)
{
    m_runLines->startLine = m_startLine;
    m_runLines->apply(robot, jobName, line);
    m_startLine = m_runLines->startLine;
}

void CommandInsert::takeLineReport(int robot, const QString &jobName, int line)
{
    m_runLines->startLine = m_startLine;
    m_runLines->report(robot, jobName, line);
    m_startLine = m_runLines->startLine;
}

void CommandInsert::updateJobFileLine()
{
    m_runLines->startLine = m_startLine;
    if (m_runLines->tick())
        m_pStepLineTimer->stop();
    m_startLine = m_runLines->startLine;
}

void CommandInsert::updateJobFileLastLine()
{
    m_runLines->startLine = m_startLine;
    m_runLines->programStopped();
    m_startLine = m_runLines->startLine;
}

void CommandInsert::on_m_pShowProm_clicked()
{
    if (RobotView::operationMode() != 1 || RobotView::servoStatus() != 3 || RobotView::programRunStatus() == 0) {
        toast(tr("当前无程序运行,无法查看！"), 2000);
        return;
    }
    if (App::specialProcess == 1) {
        if (ProcessMenuLink *process = ScreenLinks::processMenu())
            process->showXmlProgramView();
        return;
    }
    QStackedWidget::setCurrentIndex(JobPage);
    forbidEditButtons(true);
    ui->m_pBtnRemtoeReturn->raise();
    ui->m_pBtnRemtoeReturn->show();
    setJobTablesClickable(false);
    setForbidden(ui->m_pBtnSetPositonCursor, true);
}

// ---------------------------------------------------------------------------
// moving to a local point

void CommandInsert::on_m_pBtnMoveToP_clicked()
{
    if (RobotView::operationMode() != 0)
        return;
    if (!checkTechnicianLevel(App::userLevel, tr("此")))
        return;
    QListWidgetItem *item = ui->m_pLst_P->currentItem();
    if (ui->m_pLst_P->count() == 0 || !item)
        return;
    if (RobotView::servoStatus() != 3 || RobotView::deadmanState() != 1)
        return;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["jobName"] = App::isResetJob ? std::string(kResetProgramName) : m_lastJobName.toStdString();
    v["posName"] = item->text().toStdString();
    v["suffixname"] = App::isResetJob ? std::string(kResetProgramSuffix) : currentJobSuffix().toStdString();
    if (Robot::getInstance()->sendCommand(0x3005, JsonPayload::toBytes(v)))
        m_pointMoveSent = true;
}

void CommandInsert::on_m_pBtnMoveToE_clicked()
{
    // Unlike the P button this one asks for no user level: an operator may
    // move to an E point.
    if (RobotView::operationMode() != 0)
        return;
    QListWidgetItem *item = ui->m_pLst_E->currentItem();
    if (ui->m_pLst_E->count() == 0 || !item)
        return;
    if (!App::cooperativeRobot && RobotView::syncAxisCount() == 0) {
        toast(tr("当前没有外部轴！"), 2000);
        return;
    }
    if (RobotView::servoStatus() != 3 || RobotView::deadmanState() != 1)
        return;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["jobName"] = App::isResetJob ? std::string(kResetProgramName) : m_lastJobName.toStdString();
    v["posName"] = item->text().toStdString();
    v["suffixname"] = App::isResetJob ? std::string(kResetProgramSuffix) : currentJobSuffix().toStdString();
    if (Robot::getInstance()->sendCommand(0x3005, JsonPayload::toBytes(v)))
        m_pointMoveSent = true;
}

void CommandInsert::stopPointMove()
{
    // The page the operator watches the move from went away: the move stops.
    if (!m_pointMoveSent)
        return;
    m_pointMoveSent = false;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["type"] = 1;
    Robot::getInstance()->sendCommand(0x2401, JsonPayload::toBytes(v));
}

// ---------------------------------------------------------------------------
// global point values

void CommandInsert::slot_receiveGlobalPosition(QByteArray data)
{
    Json::Value v;
    if (!JsonPayload::parse(QString::fromUtf8(data), v) || !v.isObject())
        return;
    if (!JsonRead::has(v, "robot") || !JsonRead::has(v, "posName") || !JsonRead::has(v, "posValue"))
        return;
    if (!JsonRead::member(v, "robot").isInt() || JsonRead::intOf(v, "robot") != currentRobotNumber() || !JsonRead::member(v, "posName").isString())
        return;
    const Json::Value &values = v["posValue"];
    if (!values.isArray() || values.size() != 14)
        return;
    const Json::Value &shown = App::isDeg ? v["posValueDeg"] : values;
    QVector<QString> out;
    out << JsonRead::textOf(v, "posName");
    for (Json::ArrayIndex i = 0; i < 14; ++i) {
        const Json::Value &e = shown.isArray() && i < shown.size() ? shown[i] : Json::Value();
        out << QString::number(e.isNumeric() ? JsonRead::toDouble(e) : 0.0, 'f', 4);
    }
    m_globalPointValues = out;
}

void CommandInsert::slot_receiveCurrentGExternPosValue(QByteArray data)
{
    Json::Value v;
    if (!JsonPayload::parse(QString::fromUtf8(data), v))
        return;
    QVector<QString> out;
    out << (v.isObject() && JsonRead::member(v, "varname").isString() ? JsonRead::textOf(v, "varname") : QString());
    const Json::Value &shown = v.isObject() ? (App::isDeg ? v["posValueDeg"] : v["posValue"]) : Json::Value();
    for (Json::ArrayIndex i = 0; i < 21; ++i) {
        const Json::Value &e = shown.isArray() && i < shown.size() ? shown[i] : Json::Value();
        out << (e.isNumeric() ? QString::number(JsonRead::toDouble(e), 'g', 6) : QStringLiteral("0"));
    }
    m_globalExtPointValues = out;
}

QVector<QString> CommandInsert::getPointValues(const QString &name) const
{
    // Only the values of the point asked for: an answer for another point
    // (or none yet) gives nothing.
    if (name.startsWith(QLatin1String("GP")))
        return !m_globalPointValues.isEmpty() && m_globalPointValues.first() == name ? m_globalPointValues
                                                                                      : QVector<QString>();
    if (name.startsWith(QLatin1String("GE")))
        return !m_globalExtPointValues.isEmpty() && m_globalExtPointValues.first() == name ? m_globalExtPointValues
                                                                                            : QVector<QString>();
    // A local P or E point of the open job, as the job shows it; a P point
    // of the background-task program while one is edited.
    if (name.size() != 4)
        return {};
    int kind = 0;
    if (name.startsWith(QLatin1Char('P')))
        kind = 1;
    else if (name.startsWith(QLatin1Char('E')))
        kind = 2;
    if (kind == 1 && App::backgroundTaskEditing) {
        const QStringList texts = programPositionTexts(taskProgram(), kind).value(name);
        return QVector<QString>(texts.begin(), texts.end());
    }
    if (kind == 0 || !m_pJobDocument)
        return {};
    const QStringList texts = m_pJobDocument->positionTexts(kind).value(name);
    return QVector<QString>(texts.begin(), texts.end());
}

// ---------------------------------------------------------------------------
// per-robot open buttons of the multi-robot view

void CommandInsert::updateSelectProgramButton(int robot)
{
    if (m_runControl)
        m_runControl->updateSelectButton(robot);
}

void CommandInsert::openProjectOfRobot(int robot)
{
    QTableWidget *tables[] = {ui->ProjectTableWidgetR1, ui->ProjectTableWidgetR2, ui->ProjectTableWidgetR3,
                              ui->ProjectTableWidgetR4};
    QTableWidget *table = tables[robot - 1];
    QTableWidgetItem *current = table->currentItem();
    if (!current)
        return;
    QTableWidgetItem *nameItem = table->item(current->row(), 1);
    const QString name = nameItem ? nameItem->text().trimmed() : QString();
    if (name.isEmpty())
        return;
    showJobPage(robot);
    setOpenJob(robot, name);
    openJobFile(robot, name);
    // The running-line query of the robot whose job was opened.
    Json::Value v = JsonPayload::robotBody(robot);
    Robot::getInstance()->sendCommand(0x9105, JsonPayload::toBytes(v));
}
