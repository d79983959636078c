// The editor page of the background-task screen: the instruction table with
// its paging and button states, insert, modify and delete through the program
// editor's instruction editors, saving, stepping, the program's variables and
// point binding, and the batch operations of the "操作" pop-up.
#include "pthreadwidget.h"
#include "jbpoperationforbuttonpopwidget.h"
#include "ui_pthreadwidget.h"

#include "app/promptwidget.h"
#include "app/windowsmanager.h"
#include "components/ConfigFile/app.h"
#include "editor/commandinsert.h"
#include "editor/joblistops.h"
#include "forms/pointbinding.h"
#include "foundation/buttonwidget.h"
#include "foundation/currentrobot.h"
#include "link/jsonpayload.h"
#include "foundation/helpers.h"
#include "foundation/lineeditwidget.h"
#include "foundation/maskwidget.h"
#include "foundation/permissions.h"
#include "foundation/snackbarmessage.h"
#include "program/command.h"
#include "program/commands.h"
#include "program/jobdocument.h"
#include "program/jobprogram.h"
#include "robot/robot.h"
#include "storage/teachboxdatabase.h"

#include <QDebug>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>

#include <algorithm>
#include <memory>

namespace {

const char *const kEditNormalStyle =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnNormal.png);color:rgb(255,255,255)}"
    "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnDown.png);}";
const char *const kEditForbiddenStyle =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonMenuForbidden.png);color:rgb(255,255,255)}";

void look(QPushButton *button, bool enabled)
{
    button->setEnabled(enabled);
    button->setStyleSheet(QLatin1String(enabled ? kEditNormalStyle : kEditForbiddenStyle));
}

QTableWidgetItem *centred(const QString &text = QString())
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Kinds that the background-task editor modifies through an editor.
bool isModifiableType(int type)
{
    static const QSet<int> kinds = {7,   8,   9,   11,  13,  16,  17,  20,  21,  35,  36,  37,  38,  39,
                                    40,  41,  42,  43,  44,  45,  46,  47,  48,  50,  51,  77,  78,  79,
                                    80,  81,  82,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  100,
                                    101, 102, 108, 109, 110, 111, 117, 113, 114, 116, 118, 119, 126, 127,
                                    128, 138, 205};
    return kinds.contains(type);
}

} // namespace

QString PthreadWidget::commandText(Command *command)
{
    if (!command)
        return QString();
    return App::isLanguageEnglish ? QString::fromStdString(command->toJobText())
                                  : CommandInsert::commandDescriptionText(command);
}

// ---------------------------------------------------------------------------
// the table

void PthreadWidget::clearInstructionTable()
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    t->clearContents();
    t->setRowCount(0);
    if (CommandInsert *editor = CommandInsert::getInstance())
        editor->setLabelNames(QStringList());
}

void PthreadWidget::appendInstructionRow(Command *command)
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    const int row = t->rowCount();
    t->insertRow(row);
    t->setRowHeight(row, 33);
    t->setItem(row, 0, centred());
    t->setItem(row, 1, centred(QString::number(row)));
    t->setItem(row, 2, new QTableWidgetItem(commandText(command)));
    if (command && command->type == LABEL) {
        if (auto *label = dynamic_cast<JUMPCommand *>(command)) {
            if (CommandInsert *editor = CommandInsert::getInstance()) {
                QStringList names = editor->labelNames();
                names << JobListOps::bareLabelName(QString::fromStdString(label->label));
                editor->setLabelNames(names);
            }
        }
    }
}

void PthreadWidget::fillInstructionTable(const std::vector<Command *> &list)
{
    clearInstructionTable();
    for (Command *c : list)
        appendInstructionRow(c);
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    if (t->rowCount() > 0)
        t->setCurrentCell(0, 2);
    resetRowColours();
    markCommentedRows();
}

void PthreadWidget::showOpenProgram()
{
    if (m_program)
        fillInstructionTable(*m_program->commandList());
}

int PthreadWidget::slot_jbpRowCount()
{
    return ui->m_pJbpCmdTableWidget->rowCount();
}

int PthreadWidget::currentCmdRow() const
{
    return ui->m_pJbpCmdTableWidget->currentRow();
}

void PthreadWidget::renumberRows()
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    for (int r = 0; r < t->rowCount(); ++r) {
        t->setItem(r, 0, centred());
        t->setItem(r, 1, centred(QString::number(r)));
    }
}

bool PthreadWidget::isFixedRowText(int row) const
{
    QTableWidgetItem *item = ui->m_pJbpCmdTableWidget->item(row, 2);
    const QString text = item ? item->text() : QString();
    return text == QLatin1String("NOP") || text == tr("开始") || text == QLatin1String("END") || text == tr("结束");
}

void PthreadWidget::lockCmdButtons()
{
    for (QPushButton *b : {ui->m_pBtnJbpInsert, ui->m_pBtnJbpAlter, ui->m_pBtnJbpDelete, ui->m_pBtnJbpPageDown,
                           ui->m_pBtnJbpPageUp, ui->m_pBtnJbpVariable, ui->m_pBtnJbpReturn})
        look(b, false);
    ui->jbpCmdPageLineedit->setEnabled(false);
    setMoreForbidden(true);
}

void PthreadWidget::unlockCmdButtons()
{
    for (QPushButton *b : {ui->m_pBtnJbpInsert, ui->m_pBtnJbpAlter, ui->m_pBtnJbpDelete, ui->m_pBtnJbpPageDown,
                           ui->m_pBtnJbpPageUp, ui->m_pBtnJbpVariable, ui->m_pBtnJbpReturn})
        look(b, true);
    ui->jbpCmdPageLineedit->setEnabled(true);
    setMoreForbidden(false);
}

void PthreadWidget::setMoreForbidden(bool forbidden)
{
    ui->m_pBtnJbpMore->forbidden = forbidden;
    ui->m_pBtnJbpMore->update();
}

void PthreadWidget::setNormalEditorTexts()
{
    ui->m_pBtnJbpMore->setText(tr("操作"));
    ui->m_pBtnJbpInsert->setText(tr("插入"));
    ui->m_pBtnJbpAlter->setText(tr("修改"));
    ui->m_pBtnJbpDelete->setText(tr("删除"));
    ui->m_pBtnJbpVariable->setText(tr("变量"));
}

void PthreadWidget::updateCmdPageCount()
{
    const int rows = ui->m_pJbpCmdTableWidget->rowCount();
    cmdPageCount = rows / 10 + (rows % 10 > 0 ? 1 : 0);
}

void PthreadWidget::updateCmdPageButtons()
{
    look(ui->m_pBtnJbpPageDown, cmdPage + 1 < cmdPageCount);
    look(ui->m_pBtnJbpPageUp, cmdPage > 0);
}

void PthreadWidget::updateCmdPageLabels()
{
    updateCmdPageCount();
    ui->m_pJbpPageShow->setText(QStringLiteral("/%1").arg(cmdPageCount));
    ui->jbpCmdPageLineedit->setText(QString::number(cmdPage + 1));
    slot_refreshJbpButtonState(-1);
    updateCmdPageButtons();
}

void PthreadWidget::selectCmdRow(int row)
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    if (t->rowCount() >= 3) {
        if (row != t->currentRow() && row >= 0 && row < t->rowCount())
            t->setCurrentCell(row, 2);
    } else if (t->rowCount() == 2) {
        t->setCurrentCell(0, 2);
    }
    cmdPage = qMax(0, row) / 10;
    updateCmdPageLabels();
}

void PthreadWidget::slot_jbpNextPageHis()
{
    updateCmdPageCount();
    if (cmdPage + 1 < cmdPageCount)
        ++cmdPage;
    ui->m_pJbpCmdTableWidget->verticalScrollBar()->setValue(cmdPage * 10);
    updateCmdPageButtons();
    ui->jbpCmdPageLineedit->setText(QString::number(cmdPage + 1));
}

void PthreadWidget::slot_jbpPrePageHis()
{
    updateCmdPageCount();
    if (cmdPage > 0)
        --cmdPage;
    ui->m_pJbpCmdTableWidget->verticalScrollBar()->setValue(cmdPage * 10);
    updateCmdPageButtons();
    ui->jbpCmdPageLineedit->setText(QString::number(cmdPage + 1));
}

void PthreadWidget::slot_jumpJbpCmd()
{
    bool ok = false;
    const int n = ui->jbpCmdPageLineedit->text().toInt(&ok, 10);
    updateCmdPageCount();
    if (!ok) {
        SnackbarMessage::showMessage(tr("请输入数字！"), -1, 2, true);
        ui->jbpCmdPageLineedit->setText(QString::number(cmdPage + 1));
        return;
    }
    cmdPage = qMin(qMax(n, 1), qMax(cmdPageCount, 1)) - 1;
    ui->m_pJbpCmdTableWidget->verticalScrollBar()->setValue(cmdPage * 10);
    updateCmdPageLabels();
}

void PthreadWidget::resetRowColours()
{
    const QString colour = App::_pThemeColor.size() > 5 ? App::_pThemeColor.at(5) : QString();
    // A theme colour that is not "#rrggbb" leaves the rows white.
    QColor background(Qt::white);
    if (colour.startsWith(QLatin1Char('#')) && colour.size() >= 7) {
        bool okR = false, okG = false, okB = false;
        const int r = colour.mid(1, 2).toInt(&okR, 16);
        const int g = colour.mid(3, 2).toInt(&okG, 16);
        const int b = colour.mid(5, 2).toInt(&okB, 16);
        if (okR && okG && okB)
            background = QColor(r, g, b);
    }
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            if (QTableWidgetItem *item = t->item(r, c))
                item->setData(Qt::BackgroundRole, background);
}

void PthreadWidget::markCommentedRows()
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    if (t->rowCount() < 3 || !m_program)
        return;
    for (int r = 1; r <= t->rowCount() - 2; ++r) {
        Command *c = m_program->commandAt(r);
        if (QTableWidgetItem *item = t->item(r, 2))
            item->setData(Qt::ForegroundRole, QColor(c && c->logout ? Qt::lightGray : Qt::black));
    }
}

void PthreadWidget::slot_refreshJbpButtonState(int row)
{
    if (m_robot->operationMode() != 0)
        return;
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    if (t->rowCount() <= 1) {
        lockCmdButtons();
        return;
    }
    if (row == -1)
        row = t->currentRow();
    if (row < 0)
        return;
    const QString more = ui->m_pBtnJbpMore->text;
    if (more == tr("确认注销") || more == tr("确认复制") || more == tr("确认删除") || more == tr("确认剪切")
        || more == tr("重新选择")) {
        if (more == tr("确认剪切")) {
            resetRowColours();
        } else if (more == tr("重新选择")) {
            for (int r : copyRows)
                if (r < t->rowCount())
                    for (int c = 0; c < 3; ++c)
                        if (QTableWidgetItem *item = t->item(r, c))
                            item->setData(Qt::BackgroundRole, QColor(238, 238, 238));
        } else {
            unlockCmdButtons();
        }
        return;
    }
    resetRowColours();
    if (row == 0) {
        lockCmdButtons();
        if (ui->m_pBtnJbpInsert->text() == tr("插入"))
            look(ui->m_pBtnJbpInsert, true);
        if (t->rowCount() > 10)
            look(ui->m_pBtnJbpPageDown, true);
        look(ui->m_pBtnJbpReturn, true);
    } else if (row == t->rowCount() - 1) {
        lockCmdButtons();
        if (t->rowCount() > 10)
            look(ui->m_pBtnJbpPageUp, true);
        look(ui->m_pBtnJbpReturn, true);
    } else {
        unlockCmdButtons();
        if (ui->m_pBtnJbpInsert->text() == tr("上移")) {
            if (row == 1)
                look(ui->m_pBtnJbpInsert, false);
            setMoreForbidden(true);
            if (row == t->rowCount() - 2 && ui->m_pBtnJbpAlter->text() == tr("下移"))
                look(ui->m_pBtnJbpAlter, false);
        }
    }
}

void PthreadWidget::slot_changeJbpCmdCurrentLine(int status)
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    CommandInsert *editor = CommandInsert::getInstance();
    if (App::wheelDisabled || m_robot->servoStatus() == 3 || isHidden() || App::pendingOperation != 0
        || currentIndex() != EditorPage || (editor && !editor->lineKeysEnabled) || t->rowCount() <= 1)
        return;
    const int row = t->currentRow();
    int next = row;
    if (status == -1 && row > 0)
        next = row - 1;
    else if (status == 1 && row < t->rowCount() - 1)
        next = row + 1;
    else
        return;
    t->setCurrentCell(next, 0);
    slot_refreshJbpButtonState(next);
}

// ---------------------------------------------------------------------------
// insert, modify, delete and save

void PthreadWidget::slot_jbpCmdInsert()
{
    const QString text = ui->m_pBtnJbpInsert->text();
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    if (text == tr("全选")) {
        t->selectAll();
        for (int r : {0, t->rowCount() - 1})
            for (int c = 0; c < 3; ++c)
                if (QTableWidgetItem *item = t->item(r, c))
                    item->setSelected(false);
        return;
    }
    if (text == tr("上移")) {
        const int c = currentCmdRow();
        if (!m_program || c < 2 || c == t->rowCount() - 1) {
            SnackbarMessage::showMessage(tr("当前指令无法上移！"), 2000, 3, true);
            slot_refreshJbpButtonState(currentCmdRow());
            return;
        }
        // A line whose kind cannot be duplicated stays where it is.
        if (!insertCopyOfCommand(m_program->commandAt(c), c - 1)) {
            SnackbarMessage::showMessage(tr("该指令无法移动！"), 2000, 3, true);
            slot_refreshJbpButtonState(currentCmdRow());
            return;
        }
        t->setCurrentCell(c + 1, 2);
        pendingDeleteRow = c + 1;
        slot_determineDeleteCmdJbp();
        t->setCurrentCell(c - 1, 2);
        saveJbpFile();
        slot_refreshJbpButtonState(currentCmdRow());
        markCommentedRows();
        return;
    }
    if (text != tr("插入"))
        return;
    if (currentCmdRow() == t->rowCount() - 1 || !m_program)
        return;
    closeAllMainPages();
    hide();
    CommandInsert *editor = CommandInsert::getInstance();
    editor->raise();
    editor->show();
    editor->showJbpCommandList();
    editor->restoreCommandListSelection();
    editor->move(pageOriginX, pageOriginY);
    currentWnd = 6;
}

void PthreadWidget::slot_closeJbpCmdInsert()
{
    if (WindowsManager *wm = WindowsManager::getInstance())
        wm->show(1);
    raise();
    show();
    raiseFloatingWidgets();
    ui->m_pJbpCmdTableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    selectCmdRow(currentCmdRow());
    setCurrentIndex(EditorPage);
    ui->m_pLabelJBPOpenfileErrorNoSelect->hide();
    slot_refreshJbpButtonState(-1);
    showTitle(6, App::backgroundTaskLocal ? 2 : 3, 0);
    if (CommandInsert *editor = CommandInsert::getInstance())
        editor->lineKeysEnabled = true;
}

void PthreadWidget::slot_jbpModifyCmd()
{
    const QString text = ui->m_pBtnJbpAlter->text();
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    if (text == tr("反选")) {
        QList<int> selected;
        for (QTableWidgetItem *item : t->selectedItems())
            if (item->column() == 2)
                selected << item->row();
        const int rows = t->rowCount();
        t->clearSelection();
        QItemSelectionModel *model = t->selectionModel();
        for (int r = 1; r <= rows - 2; ++r) {
            if (!selected.contains(r))
                model->select(t->model()->index(r, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        return;
    }
    if (text == tr("下移")) {
        const int c = currentCmdRow();
        if (!m_program || c <= 0 || c >= t->rowCount() - 2) {
            SnackbarMessage::showMessage(tr("当前指令无法下移！"), 2000, 3, true);
            slot_refreshJbpButtonState(currentCmdRow());
            return;
        }
        if (!insertCopyOfCommand(m_program->commandAt(c), c + 2)) {
            SnackbarMessage::showMessage(tr("该指令无法移动！"), 2000, 3, true);
            slot_refreshJbpButtonState(currentCmdRow());
            return;
        }
        t->setCurrentCell(c, 2);
        pendingDeleteRow = c;
        slot_determineDeleteCmdJbp();
        t->setCurrentCell(c + 1, 2);
        slot_refreshJbpButtonState(currentCmdRow());
        saveJbpFile();
        markCommentedRows();
        return;
    }
    if (text != tr("修改") || !m_program)
        return;
    Command *cmd = m_program->commandAt(currentCmdRow());
    if (!cmd || cmd->type == ELSE || cmd->type == ENDIF || cmd->type == ENDWHILE)
        return;
    if (!isModifiableType(cmd->type)) {
        SnackbarMessage::showMessage(tr("该指令非后台指令，无法修改!"), 2000, 3, true);
        return;
    }
    App::backgroundTaskEditing = true;
    hide();
    if (CommandInsert *editor = CommandInsert::getInstance())
        editor->modifyJbpCommand(cmd);
}

void PthreadWidget::insertJbpCmd(Command *addcmd, int modifystate)
{
    std::unique_ptr<Command> owned(addcmd);
    if (!owned)
        return;
    if (!m_program || currentCmdRow() < 0) {
        SnackbarMessage::showMessage(tr("后台任务程序未打开，指令未插入！"), 5000, 3, true);
        slot_closeJbpCmdInsert();
        return;
    }
    removeReplacedRow(modifystate);
    slot_jbpInsertCMD(owned.release(), 0);
    saveJbpFile();
    slot_closeJbpCmdInsert();
    updateCmdPageLabels();
    markCommentedRows();
    showTitle(6, App::backgroundTaskLocal ? 2 : 3, 0);
}

void PthreadWidget::removeReplacedRow(int modifystate)
{
    if (modifystate != 1 || !m_program)
        return;
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    const int r = currentCmdRow();
    if (r <= 0 || r >= t->rowCount() - 1)
        return;
    if (CommandInsert *editor = CommandInsert::getInstance())
        editor->logModifyCommand(m_program->commandAt(r));
    t->removeRow(r);
    m_program->removeCommandAt(r);
    m_jobDocument->sendDeleteCommand(r);
    selectCmdRow(r - 1);
    if (t->currentRow() != r - 1)
        t->setCurrentCell(r - 1, 2);
    renumberRows();
}

void PthreadWidget::slot_jbpInsertCMD(Command *addcmd, int toLine)
{
    if (!addcmd || !m_program)
        return;
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    int row = 0;
    if (toLine > 0) {
        row = toLine;
    } else {
        row = t->currentRow() + 1;
    }
    // Only between NOP and END.
    row = qBound(1, row, qMax(1, t->rowCount() - 1));
    t->insertRow(row);
    t->setItem(row, 0, centred());
    t->setItem(row, 1, centred());
    t->setItem(row, 2, new QTableWidgetItem());
    t->setRowHeight(row, 33);
    t->item(row, 2)->setText(commandText(addcmd));
    t->setCurrentCell(row, 2);
    renumberRows();
    m_jobDocument->sendInsertCommand(row, addcmd);
    m_program->insertCommandAt(row, addcmd);
    // A declaration declares its variable in the program.
    slot_setCmdVarValues(addcmd);
}

bool PthreadWidget::saveJbpFile()
{
    if (!m_program)
        return false;
    Json::Value body = JsonPayload::robotBody(currentRobotNumber());
    body["jobname"] = m_program->name();
    body["suffix"] = m_program->jobNameSuffix();
    body["time"] = currentTimestamp();
    send(0x3120, body);
    if (m_filePath.empty())
        return false;
    const std::string path = utf8ToAnsi(m_filePath.c_str());
    std::string error;
    if (!m_program->writeJobFile(path.c_str(), currentTimestamp().c_str(), &error)) {
        qDebug().noquote() << "PthreadWidget: cannot write" << QString::fromStdString(m_filePath)
                           << QString::fromStdString(error);
        SnackbarMessage::showMessage(tr("后台任务程序保存失败！"), 3000, 3, true);
        return false;
    }
    flushFileSystem();
    return true;
}

void PthreadWidget::slot_deleteJbpCMD()
{
    const QString text = ui->m_pBtnJbpDelete->text();
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    if (text == tr("取消")) {
        setNormalEditorTexts();
        slot_refreshJbpButtonState(-1);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        selectCmdRow(currentCmdRow());
        reselectCurrentRow();
        if (currentCmdRow() == 0) {
            lockCmdButtons();
            look(ui->m_pBtnJbpInsert, true);
        }
        cutRows.clear();
        return;
    }
    if (text != tr("删除"))
        return;
    const int row = currentCmdRow();
    if (row == 0) {
        lockCmdButtons();
        look(ui->m_pBtnJbpInsert, true);
        return;
    }
    if (row < 0 || row == t->rowCount() - 1) {
        lockCmdButtons();
        return;
    }
    // Deleting a line changes the program: the same level as job editing.
    if (!checkTechnicianLevel(App::userLevel, tr("删除指令")))
        return;
    showPopMask();
    PromptWidget *prompt = PromptWidget::getInstance();
    prompt->raise();
    prompt->showPrompt(15, tr("第") + QString::number(row) + tr("行指令"));
    pendingDeleteRow = row;
    t->setSelectionMode(QAbstractItemView::NoSelection);
    for (QPushButton *b : {ui->m_pBtnJbpReturn, ui->m_pBtnJbpInsert, ui->m_pBtnJbpDelete, ui->m_pBtnJbpPageDown,
                           ui->m_pBtnJbpPageUp, ui->m_pBtnJbpAlter})
        b->setEnabled(false);
    t->setEnabled(false);
    ui->jbpCmdPageLineedit->setEnabled(false);
    App::pendingOperation = 7;
}

void PthreadWidget::slot_determineDeleteCmdJbp()
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    const int row = pendingDeleteRow;
    if (m_program && row > 0 && row < t->rowCount() - 1) {
        removeLabelName(m_program->commandAt(row));
        t->removeRow(row);
        m_program->removeCommandAt(row);
        m_jobDocument->sendDeleteCommand(row);
        if (ui->m_pBtnJbpInsert->text() != tr("上移"))
            saveJbpFile();
        renumberRows();
    }
    selectCmdRow(qMin(row, t->rowCount() - 1));
    selectCmdRow(currentCmdRow());
    hidePopMask();
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    if (currentCmdRow() >= 0)
        t->setCurrentCell(currentCmdRow(), 1);
    for (QPushButton *b : {ui->m_pBtnJbpReturn, ui->m_pBtnJbpInsert, ui->m_pBtnJbpDelete, ui->m_pBtnJbpPageDown,
                           ui->m_pBtnJbpPageUp, ui->m_pBtnJbpAlter})
        b->setEnabled(true);
    t->setEnabled(true);
    ui->jbpCmdPageLineedit->setEnabled(true);
    slot_refreshJbpButtonState(-1);
}

void PthreadWidget::slot_cancelDeleteCmdJbp()
{
    hidePopMask();
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    for (QPushButton *b : {ui->m_pBtnJbpReturn, ui->m_pBtnJbpInsert, ui->m_pBtnJbpDelete, ui->m_pBtnJbpPageDown,
                           ui->m_pBtnJbpPageUp, ui->m_pBtnJbpAlter})
        b->setEnabled(true);
    t->setEnabled(true);
    ui->jbpCmdPageLineedit->setEnabled(true);
    slot_refreshJbpButtonState(-1);
}

void PthreadWidget::removeLabelName(Command *command)
{
    auto *label = dynamic_cast<JUMPCommand *>(command);
    if (!label || command->type != LABEL)
        return;
    if (CommandInsert *editor = CommandInsert::getInstance()) {
        QStringList names = editor->labelNames();
        names.removeAll(JobListOps::bareLabelName(QString::fromStdString(label->label)));
        editor->setLabelNames(names);
    }
}

// ---------------------------------------------------------------------------
// stepping

void PthreadWidget::slot_jbpStepProcessRespond()
{
    if (currentIndex() != EditorPage || !m_program)
        return;
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    const int c = t->currentRow();
    const int rows = t->rowCount();
    if (c < 0 || rows < 2)
        return;
    const bool backward = m_robot->fbState();
    const bool first = c == 0;
    const bool last = c == rows - 1;
    if (backward) {
        if (first) {
            selectCmdRow(rows - 1);
            return;
        }
        if (last) {
            selectCmdRow(c - 1 < 0 ? rows - 1 : c - 1);
            return;
        }
    } else {
        if (first) {
            selectCmdRow(c + 1 == rows ? 0 : c + 1);
            return;
        }
        if (last) {
            // END runs nothing: back to the first line, nothing sent.
            selectCmdRow(0);
            return;
        }
    }
    Json::Value mode = robotBody();
    mode["type"] = 0;
    send(0x2401, mode);
    Json::Value run = robotBody();
    run["jobname"] = m_openProgramName;
    run["line"] = c;
    send(0x2501, run);
}

void PthreadWidget::slot_setPcDown(int robot, QString jobfile, int line)
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    if (!App::backgroundTaskEditing || t->currentRow() < 0 || robot != currentRobot)
        return;
    if (jobfile.toUtf8() != QByteArray::fromStdString(m_openProgramName))
        return;
    if (line >= 0 && line < t->rowCount())
        selectCmdRow(line);
}

// ---------------------------------------------------------------------------
// variables and points

void PthreadWidget::slot_showJbpVarPage()
{
    if (ui->m_pBtnJbpVariable->text() == tr("粘贴")) {
        QTableWidget *t = ui->m_pJbpCmdTableWidget;
        if (t->selectedItems().isEmpty()) {
            SnackbarMessage::showMessage(tr("未选中粘贴行"), 2000, 4, false);
            return;
        }
        setNormalEditorTexts();
        slot_refreshJbpButtonState(-1);
        m_robot->robot_key_slot_saftySwitchProcess(0);
        App::pendingOperation = 4;
        PromptWidget *prompt = PromptWidget::getInstance();
        prompt->raise();
        if (currentCmdRow() < t->rowCount())
            prompt->showPrompt(76, QString::number(currentCmdRow()));
        lockCmdButtons();
        ui->jbpCmdPageLineedit->setEnabled(false);
        t->setEnabled(false);
        return;
    }
    if (ui->m_pBtnJbpVariable->text() != tr("变量"))
        return;
    hide();
    CommandInsert *editor = CommandInsert::getInstance();
    editor->show();
    editor->raise();
    editor->showJbpVariablePage(QString::fromStdString(m_openProgramName));
    editor->move(pageOriginX, pageOriginY);
}

QMap<QString, int> PthreadWidget::intVariableValues() const
{
    return m_program ? variablesByName(m_program->intVariables()) : QMap<QString, int>();
}

QMap<QString, double> PthreadWidget::floatVariableValues() const
{
    return m_program ? variablesByName(m_program->floatVariables()) : QMap<QString, double>();
}

QMap<QString, bool> PthreadWidget::boolVariableValues() const
{
    return m_program ? variablesByName(m_program->boolVariables()) : QMap<QString, bool>();
}

void PthreadWidget::slot_setCmdVarValues(Command *cmd)
{
    auto *v = dynamic_cast<VARCommand *>(cmd);
    if (!v || !m_program)
        return;
    if (v->type == INT)
        m_program->setIntVariable(v->key, v->intValue);
    else if (v->type == DOUBLE)
        m_program->setFloatVariable(v->key, v->doubleValue);
    else if (v->type == BOOLEAN)
        m_program->setBoolVariable(v->key, v->boolValue);
}

bool PthreadWidget::bindMovePosition(Command *cmd, const QString &values, bool useValues)
{
    Q_UNUSED(values);
    Q_UNUSED(useValues);
    return bindTaskMovePosition(m_program, cmd);
}

// ---------------------------------------------------------------------------
// batch operations

void PthreadWidget::reselectCurrentRow()
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    const int row = t->currentRow();
    t->clearSelection();
    if (row >= 0)
        t->selectRow(row);
}

QList<int> PthreadWidget::selectedCmdRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : ui->m_pJbpCmdTableWidget->selectionModel()->selectedIndexes())
        if (!rows.contains(index.row()))
            rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void PthreadWidget::endBatch(int selectRow)
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    unlockCmdButtons();
    t->setEnabled(true);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->m_pBtnJbpMore->setText(tr("操作"));
    ui->m_pBtnJbpVariable->setText(tr("变量"));
    selectCmdRow(selectRow);
    reselectCurrentRow();
    updateCmdPageLabels();
    markCommentedRows();
}

void PthreadWidget::slot_clickjbpMoreButton()
{
    const QString text = ui->m_pBtnJbpMore->text;
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    if (text == tr("操作")) {
        const int row = currentCmdRow();
        if (row <= 0 || row >= t->rowCount() - 1 || ui->m_pBtnJbpMore->forbidden)
            return;
        QPointer<JbpOperationForButtonPopWidget> popup = TeachBoxWidgetFoundation::findGlobal<JbpOperationForButtonPopWidget>(QStringLiteral("JbpOperationForButtonPopWidget"));
        if (!popup)
            popup = new JbpOperationForButtonPopWidget(QPoint(320, 207), QSize(85, 280));
        popup->show();
        popup->raise();
        if (QPointer<MaskWidget> mask = maskWidget()) {
            mask->raise();
            mask->popupList.clear();
            mask->popupList.append(QPointer<QWidget>(popup.data()));
            mask->setPopupName(QStringLiteral("JbpOperationForButtonPopWidget"));
            mask->showMask();
        }
        popup->raise();
        return;
    }
    if (text == tr("确认复制")) {
        const QList<QTableWidgetItem *> selected = t->selectedItems();
        QList<int> rows;
        for (QTableWidgetItem *item : selected)
            if (item->column() == 2)
                rows << item->row();
        if (rows.isEmpty()) {
            SnackbarMessage::showMessage(tr("未选择任何指令！"), 2000, 4, false);
            return;
        }
        copySelectionValid = true;
        copyCommands.clear();
        copyRows.clear();
        for (int row : rows) {
            copyRows << row;
            Command *c = m_program ? m_program->commandAt(row) : nullptr;
            if (c && c->type == LABEL)
                SnackbarMessage::showMessage(tr("标签指令无法复制，请手动插入！"), 5000, 1, true);
            else if (c)
                copyCommands.insert(row, c);
            if (isFixedRowText(row))
                copySelectionValid = false;
        }
        t->clearSelection();
        t->setCurrentCell(*std::max_element(copyRows.begin(), copyRows.end()), 2);
        ui->m_pBtnJbpInsert->setText(tr("全选"));
        ui->m_pBtnJbpAlter->setText(tr("反选"));
        ui->m_pBtnJbpDelete->setText(tr("取消"));
        ui->m_pBtnJbpVariable->setText(tr("粘贴"));
        ui->m_pBtnJbpMore->setText(tr("重新选择"));
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        slot_refreshJbpButtonState(-1);
        look(ui->m_pBtnJbpInsert, false);
        look(ui->m_pBtnJbpAlter, false);
        look(ui->m_pBtnJbpReturn, false);
        return;
    }
    if (text == tr("重新选择")) {
        ui->m_pBtnJbpInsert->setText(tr("全选"));
        ui->m_pBtnJbpAlter->setText(tr("反选"));
        ui->m_pBtnJbpDelete->setText(tr("取消"));
        ui->m_pBtnJbpVariable->setText(tr("变量"));
        ui->m_pBtnJbpMore->setText(tr("确认复制"));
        t->setSelectionMode(QAbstractItemView::MultiSelection);
        resetRowColours();
        slot_refreshJbpButtonState(-1);
        return;
    }
    if (text == tr("确认删除")) {
        setNormalEditorTexts();
        slot_refreshJbpButtonState(-1);
        PromptWidget *prompt = PromptWidget::getInstance();
        prompt->raise();
        prompt->showPrompt(75, QString());
        App::pendingOperation = 7;
        lockCmdButtons();
        ui->jbpCmdPageLineedit->setEnabled(false);
        t->setEnabled(false);
        return;
    }
    if (text == tr("确认注销")) {
        if (t->selectedItems().isEmpty()) {
            SnackbarMessage::showMessage(tr("未选择任何指令！"), 2000, 4, false);
            return;
        }
        setNormalEditorTexts();
        slot_refreshJbpButtonState(-1);
        PromptWidget *prompt = PromptWidget::getInstance();
        prompt->raise();
        prompt->showPrompt(77, QString());
        App::pendingOperation = 21;
        lockCmdButtons();
        ui->jbpCmdPageLineedit->setEnabled(false);
        t->setEnabled(false);
        return;
    }
    if (text == tr("确认剪切")) {
        QList<int> rows;
        for (QTableWidgetItem *item : t->selectedItems())
            if (item->column() == 2)
                rows << item->row();
        if (rows.isEmpty()) {
            SnackbarMessage::showMessage(tr("未选择任何指令！"), 2000, 4, false);
            return;
        }
        std::sort(rows.begin(), rows.end());
        for (int r : rows) {
            if (r == 0) {
                SnackbarMessage::showMessage(tr("不可以选择NOP指令！"), 2000, 4, false);
                return;
            }
            if (r == t->rowCount() - 1) {
                SnackbarMessage::showMessage(tr("不可以选择END指令！"), 2000, 4, false);
                return;
            }
        }
        if (rows.last() - rows.first() + 1 != rows.size()) {
            SnackbarMessage::showMessage(tr("选择的指令必须是连续的！"), 2000, 4, false);
            return;
        }
        // A kind that cannot be duplicated cannot move: the original would
        // be lost.
        for (int r : rows) {
            Command *c = m_program ? m_program->commandAt(r) : nullptr;
            if (!c || !JobListOps::isCopyableType(c->type)) {
                SnackbarMessage::showMessage(tr("第%1行指令无法剪切！").arg(r), 2000, 4, false);
                return;
            }
        }
        cutRows = rows;
        setNormalEditorTexts();
        slot_refreshJbpButtonState(-1);
        PromptWidget *prompt = PromptWidget::getInstance();
        prompt->raise();
        prompt->showPrompt(78, QString());
        App::pendingOperation = 18;
        lockCmdButtons();
        t->setEnabled(false);
    }
}

void PthreadWidget::slot_jbpOperateyByWidget(int operation)
{
    batchOperation = operation;
    if (operation < 1 || operation > 5)
        return;
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    t->setSelectionMode(QAbstractItemView::MultiSelection);
    ui->m_pBtnJbpInsert->setText(tr("全选"));
    ui->m_pBtnJbpAlter->setText(tr("反选"));
    ui->m_pBtnJbpDelete->setText(tr("取消"));
    switch (operation) {
    case 1: ui->m_pBtnJbpMore->setText(tr("确认复制")); break;
    case 2: ui->m_pBtnJbpMore->setText(tr("确认删除")); break;
    case 3:
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        ui->m_pBtnJbpInsert->setText(tr("上移"));
        ui->m_pBtnJbpAlter->setText(tr("下移"));
        slot_refreshJbpButtonState(currentCmdRow());
        break;
    case 4:
        ui->m_pBtnJbpMore->setText(tr("确认剪切"));
        ui->m_pBtnJbpInsert->setText(tr("插入"));
        ui->m_pBtnJbpAlter->setText(tr("修改"));
        look(ui->m_pBtnJbpInsert, false);
        look(ui->m_pBtnJbpAlter, false);
        break;
    case 5: ui->m_pBtnJbpMore->setText(tr("确认注销")); break;
    }
}

bool PthreadWidget::insertCopyOfCommand(Command *source, int toLine)
{
    if (!source || !m_program)
        return false;
    std::unique_ptr<Command> copy = JobListOps::cloneCommand(*source, m_program);
    if (!copy)
        return false;
    slot_jbpInsertCMD(copy.release(), toLine);
    return true;
}

void PthreadWidget::slot_sureCpJbpCmd(int line)
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    if (line < 0 || line >= t->rowCount() - 1) {
        SnackbarMessage::showMessage(tr("复制指令后粘贴位置设置错误！"), 3000, 4, false);
        unlockCmdButtons();
        t->setEnabled(true);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        selectCmdRow(currentCmdRow());
        return;
    }
    if (!copySelectionValid) {
        SnackbarMessage::showMessage(tr("复制指令时，不能包含开始和结束的指令！"), 3000, 4, false);
        endBatch(currentCmdRow());
        t->selectRow(1);
        return;
    }
    pendingCommands = copyCommands.values();
    // Every line must be duplicable before any is inserted: a paste is whole
    // or nothing.
    for (auto it = copyCommands.cbegin(); it != copyCommands.cend(); ++it) {
        if (!JobListOps::isCopyableType(it.value()->type)) {
            SnackbarMessage::showMessage(tr("第%1行指令无法复制！").arg(it.key()), 3000, 4, false);
            pendingCommands.clear();
            endBatch(currentCmdRow());
            return;
        }
    }
    for (int i = 0; i < pendingCommands.size(); ++i)
        insertCopyOfCommand(pendingCommands.at(i), line + 1 + i);
    saveJbpFile();
    pendingCommands.clear();
    endBatch(currentCmdRow());
}

void PthreadWidget::slot_sureCpJbpCmdError()
{
    SnackbarMessage::showMessage(tr("复制指令后粘贴位置设置错误！"), 3000, 4, false);
    slot_cancleDelCpJbpCmd();
}

void PthreadWidget::slot_cancleDelCpJbpCmd()
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    unlockCmdButtons();
    t->setEnabled(true);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    selectCmdRow(currentCmdRow());
    reselectCurrentRow();
}

void PthreadWidget::slot_sureDelSomeJbpCmd()
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    t->setEnabled(true);
    PromptWidget::getInstance()->hide();
    const QList<int> rows = selectedCmdRows();
    for (int r : rows) {
        if (isFixedRowText(r)) {
            SnackbarMessage::showMessage(tr("删除指令时，不能包含开始和结束的指令！"), 3000, 4, false);
            unlockCmdButtons();
            t->setSelectionMode(QAbstractItemView::SingleSelection);
            t->selectRow(0);
            endBatch(currentCmdRow());
            return;
        }
    }
    for (int i = rows.size() - 1; i >= 0 && m_program; --i) {
        const int row = rows.at(i);
        pendingDeleteRow = row;
        removeLabelName(m_program->commandAt(row));
        t->removeRow(row);
        m_program->removeCommandAt(row);
        m_jobDocument->sendDeleteCommand(row);
    }
    saveJbpFile();
    renumberRows();
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setCurrentCell(0, 2);
    endBatch(currentCmdRow());
}

void PthreadWidget::toggleCommentOut(Command *instruction, int line)
{
    if (!instruction)
        return;
    instruction->logout = !instruction->logout;
    m_jobDocument->sendModifyCommand(line, instruction, 1);
}

void PthreadWidget::slot_sureLogoutSomeJbpCmd()
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    pendingCommands.clear();
    QList<int> rows;
    for (QTableWidgetItem *item : t->selectedItems())
        if (item->column() == 2 && !rows.contains(item->row()))
            rows << item->row();
    std::sort(rows.begin(), rows.end());
    for (int r : rows) {
        if (isFixedRowText(r)) {
            SnackbarMessage::showMessage(tr("注销指令时，不能包含开始和结束的指令！"), 3000, 4, false);
            endBatch(currentCmdRow());
            return;
        }
    }
    for (int r : rows)
        toggleCommentOut(m_program ? m_program->commandAt(r) : nullptr, r);
    if (!rows.isEmpty() && rows.last() != 0 && m_program)
        m_jobDocument->sendModifyCommand(rows.last(), m_program->commandAt(rows.last()), 2);
    saveJbpFile();
    pendingCommands.clear();
    for (int r : rows)
        if (m_program && t->item(r, 2))
            t->item(r, 2)->setText(commandText(m_program->commandAt(r)));
    endBatch(currentCmdRow());
}

void PthreadWidget::slot_cancelLogoutJbpCmd()
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    t->setEnabled(true);
    PromptWidget *prompt = PromptWidget::getInstance();
    if (prompt->messageLabel)
        prompt->messageLabel->clear();
    prompt->hide();
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    unlockCmdButtons();
    selectCmdRow(currentCmdRow());
    reselectCurrentRow();
}

void PthreadWidget::slot_sureCutSomeJbpCmd(int line)
{
    showPopMask();
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    pendingCommands.clear();
    for (int r : cutRows)
        if (Command *c = m_program ? m_program->commandAt(r) : nullptr)
            pendingCommands << c;
    if (pendingCommands.isEmpty() || pendingCommands.size() != cutRows.size()) {
        pendingCommands.clear();
        cutRows.clear();
        hidePopMask();
        endBatch(currentCmdRow());
        return;
    }
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    const int first = cutRows.first();
    const int last = cutRows.last();
    const int n = cutRows.size();
    if (line >= first - 1 && line <= last) {
        cutRows.clear();
        pendingCommands.clear();
        hidePopMask();
        endBatch(first);
        return;
    }
    // Duplicates first; the originals go only once every duplicate is in.
    int inserted = 0;
    for (int i = 0; i < n; ++i) {
        if (!insertCopyOfCommand(pendingCommands.at(i), line + 1 + i))
            break;
        ++inserted;
    }
    if (inserted != n) {
        // Undo the duplicates that went in: nothing moves.
        for (int i = inserted - 1; i >= 0; --i) {
            pendingDeleteRow = line + 1 + i;
            t->removeRow(pendingDeleteRow);
            m_program->removeCommandAt(pendingDeleteRow);
            m_jobDocument->sendDeleteCommand(pendingDeleteRow);
        }
        renumberRows();
    } else {
        delayMsec(1);
        const int shift = line < first - 1 ? n : 0;
        for (int i = n - 1; i >= 0; --i) {
            const int row = cutRows.at(i) + shift;
            Command *c = m_program->commandAt(row);
            TeachboxDatabase::logOperation(tr("删除指令： %1").arg(c ? QString::fromStdString(c->toJobText()) : QString()));
            removeLabelName(c);
            t->removeRow(row);
            m_program->removeCommandAt(row);
            m_jobDocument->sendDeleteCommand(row);
        }
    }
    saveJbpFile();
    renumberRows();
    cutRows.clear();
    pendingCommands.clear();
    hidePopMask();
    endBatch(qBound(0, line, t->rowCount() - 1));
}

void PthreadWidget::slot_cancleCutSomeJbpCmd()
{
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    t->setEnabled(true);
    PromptWidget *prompt = PromptWidget::getInstance();
    if (prompt->messageLabel)
        prompt->messageLabel->clear();
    prompt->hide();
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    unlockCmdButtons();
    selectCmdRow(currentCmdRow());
    reselectCurrentRow();
}
