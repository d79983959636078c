#include "creatprojectwidget.h"
#include "pthreadwidget.h"

#include "operationforbuttonpopwidget.h"
#include "ui_creatprojectwidget.h"

#include "app/promptwidget.h"
#include "app/windowsmanager.h"
#include "components/ConfigFile/app.h"
#include "editor/commandinsert.h"
#include "foundation/buttonwidget.h"
#include "foundation/currentrobot.h"
#include "foundation/helpers.h"
#include "foundation/lineeditwidget.h"
#include "foundation/maskwidget.h"
#include "foundation/openjobregistry.h"
#include "foundation/permissions.h"
#include "foundation/snackbarmessage.h"
#include "link/jsonpayload.h"
#include "program/jobnames.h"
#include "robot/robot.h"
#include "jsonread.h"

#include <QDateTime>
#include <QHeaderView>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QTableWidget>

namespace {

const char *const kNormalLook = "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnNormal.png);"
                                "color:rgb(255,255,255)}"
                                "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnDown.png);}";
const char *const kForbiddenLook =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonMenuForbidden.png);color:rgb(255,255,255)}";

QString jobListThemeColour(int index)
{
    return index < App::_pThemeColor.size() ? App::_pThemeColor.at(index) : QString();
}

} // namespace

CreatProjectWidget *CreatProjectWidget::getInstance()
{
    static QPointer<CreatProjectWidget> instance;
    if (!instance) {
        instance = new CreatProjectWidget;
        WindowsManager::adopt(WindowsManager::JobList, instance);
    }
    return instance;
}

CreatProjectWidget::CreatProjectWidget(QWidget *parent)
    : QStackedWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("creatprojectWidget"), this, PersistentPage)
    , ui(new Ui::ProjectStackedWidget)
{
    ui->setupUi(this);
    ui->ProjectView_Widget->installEventFilter(this);
    m_robot = Robot::getInstance();
    setWindowFlags(Qt::FramelessWindowHint);

    const QString colour1 = jobListThemeColour(1);
    const QString colour2 = jobListThemeColour(2);
    for (QLabel *l : {ui->ProjectSequenceNumber_label, ui->ProjectName_label, ui->ProjectCreatTime_label}) {
        l->setFont(makeFont(14, 50));
        l->setStyleSheet(QStringLiteral("background-color:") + colour1 + QStringLiteral(";border-style: none;"));
    }
    for (QWidget *w : {ui->ProjectView_Widget, ui->NewProject_Widget, ui->ChangeProjectName_Widget})
        w->setStyleSheet(QStringLiteral("background-color:") + colour1 + QLatin1Char(';'));
    for (QWidget *w : {static_cast<QWidget *>(ui->frame_3), static_cast<QWidget *>(ui->frame),
                       static_cast<QWidget *>(ui->frame_2)})
        w->setStyleSheet(QStringLiteral("background-color:") + colour2 + QLatin1Char(';'));
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(QLatin1String(kNormalLook));
    }
    ButtonWidget *op = ui->projectOperationButton;
    op->setText(tr("操作"));
    op->fontSize = 15;
    op->textColor = Qt::white;
    op->pressedTextColor = Qt::white;
    op->setNormalImage(cachedImage(QStringLiteral("ButtonReturnNormal.png")));
    op->setPressedImage(cachedImage(QStringLiteral("ButtonReturnDown.png")));

    QTableWidget *t = ui->ProjectTableWidget;
    t->setColumnCount(5);
    t->setColumnWidth(0, 70);
    t->setColumnWidth(1, 421);
    t->setColumnWidth(2, 219);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setShowGrid(false);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setFocusPolicy(Qt::NoFocus);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setStyleSheet(QStringLiteral("selection-background-color:#42b4d9;border-style: none;"));

    setCurrentIndex(0);
    refreshProjectTable(App::Simulation ? currentRobotNumber() : -1, 0, QString(), QString());
    setLook(ui->NewProject_Button, true);

    connect(ui->NewProject_Button, &QPushButton::clicked, this, &CreatProjectWidget::creatNewProject);
    connect(ui->CancelNewProject_Button, &QPushButton::clicked, this, &CreatProjectWidget::cancelNewProject);
    connect(ui->DetermineNewProject_Button, &QPushButton::clicked, this, &CreatProjectWidget::determineNewProject);
    connect(ui->NextProjectPage_Button, &QPushButton::clicked, this, &CreatProjectWidget::projectPageDown);
    connect(ui->LastProjectPage_Button, &QPushButton::clicked, this, &CreatProjectWidget::projectPageUp);
    connect(ui->OpenProject_Button, &QPushButton::clicked, this, &CreatProjectWidget::openTheProject);
    connect(ui->DeleteProject_Button, &QPushButton::clicked, this, &CreatProjectWidget::deleteTheProject);
    connect(ui->cpn_DetermineChangeProjectName_Button, &QPushButton::clicked, this,
            &CreatProjectWidget::cpn_determineChangeProjectName);
    connect(ui->cpn_CancelChangeProjectName_Button, &QPushButton::clicked, this,
            &CreatProjectWidget::cpn_cancelChangeProjectName);
    // The button states follow first, then the click itself.
    connect(t, &QTableWidget::itemClicked, this, &CreatProjectWidget::on_ProjectTableWidget_itemClicked);
    connect(t, &QTableWidget::itemClicked, this, &CreatProjectWidget::clickedTheProjectItem);
    PromptWidget *prompt = PromptWidget::getInstance();
    connect(prompt, &PromptWidget::determineDeletePro, this, &CreatProjectWidget::determineDeleteProject);
    connect(prompt, &PromptWidget::determineDeleteProQuery, this, &CreatProjectWidget::delQueryJobFiles);
    connect(prompt, &PromptWidget::cancelDeletPro, this, &CreatProjectWidget::cancelDeleteProject);
    connect(prompt, &PromptWidget::cancelDeletProQuery, this, &CreatProjectWidget::cancelDelQueryJobFiles);
    connect(prompt, &PromptWidget::SureCopyProject, this, &CreatProjectWidget::determineCopyProject);
    connect(prompt, &PromptWidget::CancelCopyProject, this, &CreatProjectWidget::cancelCopyProject);
    connect(ui->CurrentProjectPage_lineEdit, &DigitalLineEdit::finishType, this, &CreatProjectWidget::jumpProjectPage);
    connect(m_robot, &Robot::signal_mainJob, this, &CreatProjectWidget::slot_mainJob);
    connect(m_robot, &Robot::robot_change_CurRobot, this, &CreatProjectWidget::slot_changeRobot);
    m_mainJobName.clear();
    ui->label_main->hide();
}

CreatProjectWidget::~CreatProjectWidget()
{
    delete ui;
}

// ---------------------------------------------------------------- helpers

void CreatProjectWidget::setLook(QPushButton *button, bool normal)
{
    button->setStyleSheet(QLatin1String(normal ? kNormalLook : kForbiddenLook));
}

Json::Value CreatProjectWidget::robotBody()
{
    Json::Value body = JsonPayload::robotBody(currentRobotNumber());
    return body;
}

void CreatProjectWidget::send(quint16 code, const Json::Value &body)
{
    m_robot->sendCommand(code, JsonPayload::toBytes(body));
}

int CreatProjectWidget::currentJobRow() const
{
    QTableWidget *t = ui->ProjectTableWidget;
    return t->currentItem() ? t->currentRow() : -1;
}

QString CreatProjectWidget::nameAtRow(int row) const
{
    QTableWidgetItem *item = ui->ProjectTableWidget->item(row, 1);
    return item ? item->text() : QString();
}

QString CreatProjectWidget::selectedProjectName() const
{
    QTableWidget *t = ui->ProjectTableWidget;
    QTableWidgetItem *item = t->currentItem();
    if (!item || !item->isSelected())
        return QString();
    return nameAtRow(t->currentRow());
}

bool CreatProjectWidget::inBatchDelete() const
{
    return ui->OpenProject_Button->text() == tr("反选");
}

void CreatProjectWidget::enableListControls()
{
    for (QWidget *w : {static_cast<QWidget *>(ui->NewProject_Button), static_cast<QWidget *>(ui->LastProjectPage_Button),
                       static_cast<QWidget *>(ui->NextProjectPage_Button),
                       static_cast<QWidget *>(ui->DeleteProject_Button), static_cast<QWidget *>(ui->OpenProject_Button),
                       static_cast<QWidget *>(ui->projectOperationButton),
                       static_cast<QWidget *>(ui->CurrentProjectPage_lineEdit)})
        w->setEnabled(true);
}

// While a prompt of a single job is open the list takes no clicks.
void CreatProjectWidget::lockForPrompt(int pending)
{
    m_pendingFileOperation = pending;
    ui->ProjectTableWidget->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableLocked = 1;
    for (QWidget *w : {static_cast<QWidget *>(ui->NewProject_Button), static_cast<QWidget *>(ui->LastProjectPage_Button),
                       static_cast<QWidget *>(ui->NextProjectPage_Button),
                       static_cast<QWidget *>(ui->DeleteProject_Button), static_cast<QWidget *>(ui->OpenProject_Button),
                       static_cast<QWidget *>(ui->CurrentProjectPage_lineEdit)})
        w->setEnabled(false);
    App::pendingOperation = pending;
}

void CreatProjectWidget::endFileOperation()
{
    m_pendingFileOperation = 0;
    hidePopMask();
}

// A name for a new or renamed file: not taken by any "*.JB*" file of the
// folder (letter case ignored) and valid by the job-name rule.
bool CreatProjectWidget::checkNewName(const QString &name, bool asToast, QString *refusal)
{
    QString why;
    if (m_jobList.containsJob(name))
        why = tr("该名称已经存在，请重新命名其他名称！");
    else if (!isValidJobName(name))
        why = asToast ? tr("文件命名不符合规范！") : tr(" 文件命名不符合规范！");
    if (why.isEmpty())
        return true;
    if (refusal)
        *refusal = why;
    return false;
}

// ---------------------------------------------------------------- the list

void CreatProjectWidget::refreshProjectTable(int robot, int placeCopyAfterSource, const QString &source,
                                             const QString &copy)
{
    if (m_remoteRobot != 0)
        m_jobList.refresh(m_remoteRobot, false, QString(), QString());
    else
        m_jobList.refresh(robot, placeCopyAfterSource != 0, source, copy);
    if (currentWnd == 5 && currentIndex() == 0) {
        emit signal_widgetTitle(3, 0, m_jobList.fileCount());
        setCurrentIndex(0);
    }
    const bool any = m_jobList.fileCount() > 0;
    setLook(ui->OpenProject_Button, true);
    setLook(ui->DeleteProject_Button, true);
    if (any) {
        ui->OpenProject_Button->setEnabled(true);
        ui->DeleteProject_Button->setEnabled(true);
        ui->projectOperationButton->setEnabled(true);
        ui->CurrentProjectPage_lineEdit->setEnabled(true);
    } else {
        setLook(ui->LastProjectPage_Button, true);
        setLook(ui->NextProjectPage_Button, true);
        ui->OpenProject_Button->setEnabled(isPicking());
        ui->DeleteProject_Button->setEnabled(false);
        ui->NextProjectPage_Button->setEnabled(false);
        ui->LastProjectPage_Button->setEnabled(false);
        ui->projectOperationButton->setEnabled(false);
    }
    if (m_remoteRobot != 0) {
        ui->ProjectTableWidget->selectRow(0);
        ui->NewProject_Button->setText(tr("返回"));
        ui->OpenProject_Button->setText(tr("确定"));
        ui->DeleteProject_Button->setEnabled(false);
    }
    if (isPicking()) {
        showSelectButtons();
    } else {
        setLook(ui->NewProject_Button, true);
        ui->NewProject_Button->setEnabled(true);
    }
    ui->NextProjectPage_Button->setEnabled(m_jobList.currentPage() < m_jobList.pageCount());
    ui->LastProjectPage_Button->setEnabled(m_jobList.currentPage() >= 2);
    fillTable();
    ui->CurrentProjectPage_lineEdit->setText(QString::number(m_jobList.currentPage()));
    ui->CurrentProjectPage_label->setText(QStringLiteral("/") + QString::number(m_jobList.pageCount()));
    setLook(ui->NextProjectPage_Button, m_jobList.currentPage() != m_jobList.pageCount());
    setLook(ui->LastProjectPage_Button, m_jobList.currentPage() != 1);
    refreshButtonState();
    markMainJobRow();
}

void CreatProjectWidget::fillTable()
{
    QTableWidget *t = ui->ProjectTableWidget;
    const int page = m_jobList.currentPage();
    const int first = (page - 1) * JobFileList::PageSize;
    t->clearContents();
    t->setRowCount(qMax(0, qMin(JobFileList::PageSize, m_jobList.fileCount() - first)));
    QFont font(QStringLiteral("微软雅黑"));
    font.setPointSize(18);
    for (int v = first; v < page * JobFileList::PageSize && v < m_jobList.fileCount(); ++v) {
        const QFileInfo info = m_jobList.fileAt(v);
        const QStringList texts = {QString::number(v + 1), JobFileList::jobNameOf(info),
                                   info.lastModified().toString(QStringLiteral("yyyy/MM/dd"))};
        for (int c = 0; c < texts.size(); ++c) {
            auto *item = new QTableWidgetItem(texts.at(c));
            item->setFont(font);
            item->setTextAlignment(Qt::AlignCenter);
            t->setItem(v - first, c, item);
        }
        t->setRowHeight(v - first, t->height() / 10);
    }
}

void CreatProjectWidget::clearProjectTable()
{
    ui->ProjectTableWidget->clearContents();
    ui->ProjectTableWidget->setRowCount(0);
    ui->NewProject_Button->setEnabled(false);
    setLook(ui->NewProject_Button, false);
}

void CreatProjectWidget::reloadProjectlist()
{
    refreshProjectTable(currentRobotNumber(), 0, QString(), QString());
    setLook(ui->NewProject_Button, true);
    ui->NewProject_Button->setEnabled(true);
}

void CreatProjectWidget::showProjectWidget()
{
    setCurrentIndex(0);
}

void CreatProjectWidget::slot_hideDelAndOperateBtns()
{
    ui->DeleteProject_Button->hide();
    ui->projectOperationButton->hide();
}

void CreatProjectWidget::remoteJobSet(int robot)
{
    m_remoteRobot = robot;
}

void CreatProjectWidget::slot_changeRobot(int, int)
{
    restoreListButtons();
}

// ---------------------------------------------------------------- button modes

void CreatProjectWidget::on_ProjectTableWidget_itemClicked(QTableWidgetItem *)
{
    if (inBatchDelete())
        return;
    const bool selected = !ui->ProjectTableWidget->selectedItems().isEmpty();
    ui->OpenProject_Button->setEnabled(selected);
    ui->DeleteProject_Button->setEnabled(selected);
    setLook(ui->OpenProject_Button, selected);
    setLook(ui->DeleteProject_Button, selected);
    ui->projectOperationButton->forbidden = !selected;
    ui->projectOperationButton->update();
}

void CreatProjectWidget::refreshButtonState()
{
    const bool selected = !ui->ProjectTableWidget->selectedItems().isEmpty();
    ui->OpenProject_Button->setEnabled(selected);
    ui->DeleteProject_Button->setEnabled(selected);
    setLook(ui->OpenProject_Button, selected);
    setLook(ui->DeleteProject_Button, selected);
    ui->projectOperationButton->forbidden = !selected;
    ui->projectOperationButton->update();
    if (isPicking())
        showSelectButtons();
}

void CreatProjectWidget::restoreListButtons()
{
    ui->DeleteProject_Button->show();
    ui->DeleteProject_Button->setText(tr("删除"));
    ui->projectOperationButton->show();
    ui->projectOperationButton->setText(tr("操作"));
    ui->NewProject_Button->setText(tr("新建"));
    ui->OpenProject_Button->setText(tr("打开"));
    QTableWidget *t = ui->ProjectTableWidget;
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setCurrentItem(nullptr);
    t->clearSelection();
    t->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    on_ProjectTableWidget_itemClicked(nullptr);
}

void CreatProjectWidget::resetToListMode()
{
    ui->NewProject_Button->setText(tr("新建"));
    ui->OpenProject_Button->setText(tr("打开"));
    m_remoteRobot = 0;
    // A picking left by another way (the menu key) is dropped: its screen
    // keeps its entry.
    m_pickDone = nullptr;
    ui->projectOperationButton->setNormalImage(cachedImage(QStringLiteral("ButtonReturnNormal.png")));
    ui->DeleteProject_Button->show();
    ui->DeleteProject_Button->setText(tr("删除"));
    ui->projectOperationButton->show();
    ui->projectOperationButton->setText(tr("操作"));
    QTableWidget *t = ui->ProjectTableWidget;
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setCurrentItem(nullptr);
    t->clearSelection();
    t->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    on_ProjectTableWidget_itemClicked(nullptr);
}

void CreatProjectWidget::showSelectButtons()
{
    if (!isPicking())
        return;
    ui->NewProject_Button->setText(tr("返回"));
    ui->OpenProject_Button->setText(tr("确定"));
    for (QPushButton *b : {ui->NewProject_Button, ui->OpenProject_Button}) {
        setLook(b, true);
        b->setEnabled(true);
    }
    ui->DeleteProject_Button->setEnabled(false);
    setLook(ui->DeleteProject_Button, false);
    ui->projectOperationButton->setEnabled(false);
    ui->projectOperationButton->setNormalImage(cachedImage(QStringLiteral("ButtonMenuForbidden.png")));
    if (m_pickStyle == PickStyle::Confirm) {
        ui->DeleteProject_Button->hide();
        ui->projectOperationButton->hide();
        ui->ProjectTableWidget->selectRow(0);
    }
}

void CreatProjectWidget::adjustLayout()
{
    if (screenMode != 1)
        return;
    scaleStackToLargeScreen(this);
    ui->projectOperationButton->setText(tr("操作"));
    ui->ProjectTableWidget->setColumnWidth(0, 89);
    ui->ProjectTableWidget->setColumnWidth(1, 538);
    ui->ProjectTableWidget->setColumnWidth(2, 280);
}

bool CreatProjectWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->ProjectView_Widget && event->type() == QEvent::Paint) {
        QPainter painter(ui->ProjectView_Widget);
        painter.setPen(Qt::gray);
        painter.drawLine(1, 32, 712, 32);
        return true;
    }
    return QStackedWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- paging

void CreatProjectWidget::projectPageDown()
{
    m_jobList.nextPage();
    refreshProjectTable(currentRobotNumber(), 0, QString(), QString());
}

void CreatProjectWidget::projectPageUp()
{
    m_jobList.previousPage();
    refreshProjectTable(currentRobotNumber(), 0, QString(), QString());
}

void CreatProjectWidget::jumpProjectPage()
{
    bool ok = false;
    const int page = ui->CurrentProjectPage_lineEdit->text().toInt(&ok, 10);
    if (!ok) {
        SnackbarMessage::showMessage(tr("请输入数字！"), 3000, 2, false);
        ui->CurrentProjectPage_lineEdit->setText(QString::number(m_lastJumpPage));
        return;
    }
    m_jobList.setPage(page);
    m_lastJumpPage = m_jobList.currentPage();
    refreshProjectTable(currentRobotNumber(), 0, QString(), QString());
}

// ---------------------------------------------------------------- rows, new, open

void CreatProjectWidget::clickedTheProjectItem()
{
    if (m_tableLocked == 1)
        return;
    if (isPicking() && m_pickStyle == PickStyle::Click) {
        const int row = ui->ProjectTableWidget->currentRow();
        const QString name = nameAtRow(row);
        if (!name.isEmpty()) {
            hide();
            finishPicking(name);
        }
        return;
    }
    if (ui->ProjectTableWidget->currentItem())
        m_jobList.setSelectedName(nameAtRow(ui->ProjectTableWidget->currentRow()));
}

void CreatProjectWidget::creatNewProject()
{
    if (!App::Simulation && m_robot->currentSlaveConfig().robotType == QLatin1String("R_NULL")) {
        SnackbarMessage::showMessage(tr("未设置机器人类型,不允许新建程序！"), 3000, 1, true);
        return;
    }
    if (ui->NewProject_Button->text() == tr("全选")) {
        ui->ProjectTableWidget->selectAll();
        return;
    }
    if (!checkTechnicianLevel(App::userLevel, tr("新建程序")))
        return;
    if (ui->NewProject_Button->text() == tr("新建")) {
        ui->ProgrameName_edit->clear();
        ui->warning_label->clear();
        if (CommandInsert *editor = CommandInsert::existing())
            editor->resetEditButtons();
        ui->CancelNewProject_Button->setEnabled(true);
        emit signal_widgetTitle(3, 1, m_jobList.fileCount());
        setCurrentIndex(1);
        setLook(ui->DetermineNewProject_Button, true);
        setLook(ui->CancelNewProject_Button, true);
        return;
    }
    if (ui->NewProject_Button->text() == tr("返回")) {
        // Back without a name: the asking screen keeps its entry.
        hide();
        finishPicking(QString());
    }
}

void CreatProjectWidget::cancelNewProject()
{
    ui->ProgrameName_edit->clear();
    emit signal_widgetTitle(3, 0, m_jobList.fileCount());
    setCurrentIndex(0);
}

void CreatProjectWidget::determineNewProject()
{
    const QString name = ui->ProgrameName_edit->text();
    QString refusal;
    if (!checkNewName(name, false, &refusal)) {
        ui->warning_label->setText(refusal);
        return;
    }
    hide();
    m_jobList.setSelectedName(name);
    writeLog(tr("新建程序： %1").arg(name), 1);
    emit signal_openCommandInsertWndForNewJob(name);
}

void CreatProjectWidget::determineNewPucnchProject(QString name)
{
    QString refusal;
    if (!checkNewName(name, true, &refusal)) {
        SnackbarMessage::showMessage(refusal, 3000, 2, true);
        return;
    }
    hide();
    m_jobList.setSelectedName(name);
    writeLog(tr("新建程序： %1").arg(name), 1);
    emit signal_openCommandInsertWndForNewJob(name);
}

void CreatProjectWidget::openThePunchProject(QString name)
{
    App::backgroundTaskEditing = false;
    writeLog(tr("打开程序：") + name, 1);
    emit signal_showJobFile(4);
    emit signal_openCommandInsertWndForExistJob(name);
}

void CreatProjectWidget::openTheProject()
{
    if (ui->OpenProject_Button->text() == tr("反选")) {
        QTableWidget *t = ui->ProjectTableWidget;
        for (int r = 0; r < t->rowCount(); ++r) {
            const bool selected = t->item(r, 0) && t->item(r, 0)->isSelected();
            for (int c = 0; c < t->columnCount(); ++c)
                if (QTableWidgetItem *item = t->item(r, c))
                    item->setSelected(!selected);
        }
        return;
    }
    if (CommandInsert *editor = CommandInsert::existing())
        editor->resetEditButtons();
    if (ui->OpenProject_Button->text() == tr("打开")) {
        App::backgroundTaskEditing = false;
        clickedTheProjectItem();
        const QString name = selectedProjectName();
        if (name.isEmpty())
            return;
        writeLog(tr("打开程序：") + name, 1);
        emit signal_showJobFile(4);
        emit signal_openCommandInsertWndForExistJob(name);
        emit signal_showClickBtn(QStringLiteral("job"));
        return;
    }
    if (ui->OpenProject_Button->text() == tr("确定")) {
        QTableWidgetItem *item = ui->ProjectTableWidget->currentItem();
        if (!item || !item->isSelected())
            return;
        const QString name = nameAtRow(ui->ProjectTableWidget->currentRow());
        hide();
        finishPicking(name);
    }
}

// ---------------------------------------------------------------- picking

void CreatProjectWidget::pickJob(int robot, PickStyle style, std::function<void(const QString &)> done)
{
    m_pickDone = std::move(done);
    m_pickStyle = style;
    m_remoteRobot = robot;
    refreshProjectTable(robot, 0, QString(), QString());
    showSelectButtons();
    setCurrentIndex(0);
    move(pageOriginX, pageOriginY);
    show();
    raise();
}

void CreatProjectWidget::finishPicking(const QString &name)
{
    std::function<void(const QString &)> done = std::move(m_pickDone);
    m_pickDone = nullptr;
    resetToListMode();
    App::pendingOperation = 0;
    if (done)
        done(name);
}

// ---------------------------------------------------------------- copy

void CreatProjectWidget::copyTheProject()
{
    if (!checkTechnicianLevel(App::userLevel, tr("复制程序")))
        return;
    clickedTheProjectItem();
    const int row = currentJobRow();
    const int index = (m_jobList.currentPage() - 1) * JobFileList::PageSize + row;
    if (row < 0 || index >= m_jobList.fileCount() || m_pendingFileOperation != 0)
        return;
    showPopMask();
    PromptWidget::getInstance()->showPrompt(41, m_jobList.selectedName());
    lockForPrompt(2);
}

bool CreatProjectWidget::copyJobFrom(const QString &oldName, const QString &copyName)
{
    QString refusal;
    if (!checkNewName(copyName, true, &refusal)) {
        SnackbarMessage::showMessage(refusal, -1, 2, true);
        return false;
    }
    // The local copy first (written whole or not at all); only a copy that
    // exists is announced to the controller.
    if (!m_jobList.copyJob(oldName, copyName)) {
        SnackbarMessage::showMessage(tr("复制失败！"), -1, 2, true);
        return false;
    }
    Json::Value body = robotBody();
    body["oldjobName"] = oldName.toStdString();
    body["newjobName"] = copyName.toStdString();
    body["suffixname"] = ".JBR";
    send(0x3115, body);
    flushFileSystem();
    return true;
}

// The prompt of a copy, rename or delete is answered: the table is usable
// again, in single selection.
void CreatProjectWidget::closePromptAndReleaseTable()
{
    PromptWidget::getInstance()->hide();
    m_tableLocked = 0;
    ui->ProjectTableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    enableListControls();
}

void CreatProjectWidget::determineCopyProject()
{
    PromptWidget *prompt = PromptWidget::getInstance();
    const QString copyName = prompt->textInput ? prompt->textInput->text() : QString();
    const QString source = m_jobList.selectedName();
    QString refusal;
    if (!checkNewName(copyName, true, &refusal)) {
        // The prompt stays open for another name.
        SnackbarMessage::showMessage(refusal, -1, 2, true);
        return;
    }
    App::pendingOperation = 0;
    closePromptAndReleaseTable();
    if (copyJobFrom(source, copyName)) {
        writeLog(tr("复制程序： %1").arg(source), 1);
        refreshProjectTable(currentRobotNumber(), 1, source, copyName);
        if (prompt->messageLabel)
            prompt->messageLabel->clear();
        emit signal_widgetTitle(3, 0, m_jobList.fileCount());
        setCurrentIndex(0);
    }
    endFileOperation();
}

void CreatProjectWidget::cancelCopyProject()
{
    PromptWidget *prompt = PromptWidget::getInstance();
    if (prompt->textInput)
        prompt->textInput->clear();
    closePromptAndReleaseTable();
    endFileOperation();
}

// ---------------------------------------------------------------- rename

void CreatProjectWidget::renameTheProject()
{
    if (!checkTechnicianLevel(App::userLevel, tr("重命名程序")))
        return;
    const int row = currentJobRow();
    const int index = (m_jobList.currentPage() - 1) * JobFileList::PageSize + row;
    if (row < 0 || index >= m_jobList.fileCount())
        return;
    clickedTheProjectItem();
    ui->cpn_ProgrameName_edit->setText(nameAtRow(row));
    ui->cpn_warning_label->clear();
    setCurrentIndex(2);
    setLook(ui->cpn_DetermineChangeProjectName_Button, true);
    setLook(ui->cpn_CancelChangeProjectName_Button, true);
}

bool CreatProjectWidget::renameJobFrom(const QString &oldName, const QString &newName)
{
    QString refusal;
    if (!checkNewName(newName, true, &refusal)) {
        SnackbarMessage::showMessage(refusal, -1, 2, true);
        return false;
    }
    if (!m_jobList.renameJob(oldName, newName)) {
        SnackbarMessage::showMessage(tr("重命名失败！"), -1, 2, true);
        return false;
    }
    Json::Value body = robotBody();
    body["lastname"] = oldName.toStdString();
    body["newname"] = newName.toStdString();
    body["suffixname"] = ".JBR";
    send(0x3112, body);
    return true;
}

void CreatProjectWidget::cpn_determineChangeProjectName()
{
    const QString newName = ui->cpn_ProgrameName_edit->text();
    const QString oldName = m_jobList.selectedName();
    QString refusal;
    if (!checkNewName(newName, false, &refusal)) {
        ui->cpn_warning_label->setText(refusal);
        return;
    }
    setCurrentIndex(0);
    writeLog(tr("重命名文件 %1 为 %2").arg(oldName, newName), 1);
    if (CommandInsert *editor = CommandInsert::existing())
        editor->closeJobIfOpen(oldName);
    if (!renameJobFrom(oldName, newName))
        return;
    send(0x3118, robotBody());
    refreshProjectTable(currentRobotNumber(), 0, QString(), QString());
    emit signal_widgetTitle(3, 0, m_jobList.fileCount());
    setCurrentIndex(0);
}

void CreatProjectWidget::cpn_cancelChangeProjectName()
{
    emit signal_widgetTitle(3, 0, m_jobList.fileCount());
    setCurrentIndex(0);
    ui->cpn_ProgrameName_edit->clear();
}

// ---------------------------------------------------------------- delete

void CreatProjectWidget::deleteTheProject()
{
    if (ui->DeleteProject_Button->text() == tr("取消")) {
        cancelDelQueryJobFiles();
        return;
    }
    if (!checkTechnicianLevel(App::userLevel, tr("删除程序")))
        return;
    clickedTheProjectItem();
    const int row = currentJobRow();
    const int index = (m_jobList.currentPage() - 1) * JobFileList::PageSize + row;
    if (row < 0 || index >= m_jobList.fileCount() || m_pendingFileOperation != 0)
        return;
    showPopMask();
    PromptWidget::getInstance()->showPrompt(11, m_jobList.selectedName());
    lockForPrompt(1);
}

bool CreatProjectWidget::deleteJobByName(const QString &name)
{
    if (name != m_jobList.selectedName())
        m_jobList.setSelectedName(name);
    if (!m_jobList.deleteSelectedJob())
        return false;
    Json::Value body = robotBody();
    body["jobfilename"] = name.toStdString();
    body["suffixname"] = ".JBR";
    send(0x3111, body);
    return true;
}

void CreatProjectWidget::determineDeleteProject()
{
    PromptWidget *prompt = PromptWidget::getInstance();
    closePromptAndReleaseTable();
    const QString name = m_jobList.selectedName();
    const int row = currentJobRow();
    const int before = m_jobList.fileCount();
    writeLog(tr("删除程序： %1").arg(name), 1);
    if (!deleteJobByName(name)) {
        endFileOperation();
        return;
    }
    send(0x3118, robotBody());
    clearOpenJob(currentRobot, name);
    if (CommandInsert *editor = CommandInsert::existing())
        editor->closeJobIfOpen(name);
    if (row == 0 && before > 1)
        m_jobList.previousPage();
    refreshProjectTable(currentRobotNumber(), 0, QString(), QString());
    if (prompt->messageLabel)
        prompt->messageLabel->clear();
    emit signal_widgetTitle(3, 0, m_jobList.fileCount());
    setCurrentIndex(0);
    endFileOperation();
}

void CreatProjectWidget::cancelDeleteProject()
{
    PromptWidget *prompt = PromptWidget::getInstance();
    if (prompt->messageLabel)
        prompt->messageLabel->clear();
    closePromptAndReleaseTable();
    endFileOperation();
}

// ---------------------------------------------------------------- batch delete

void CreatProjectWidget::changeToMutilSelection()
{
    ui->ProjectTableWidget->setSelectionMode(QAbstractItemView::MultiSelection);
}

void CreatProjectWidget::changeToSignalSelection()
{
    ui->ProjectTableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
}

void CreatProjectWidget::delQueryTheProject()
{
    if (!checkTechnicianLevel(App::userLevel, tr("删除程序")))
        return;
    ui->projectOperationButton->setText(tr("确定"));
    ui->NewProject_Button->setText(tr("全选"));
    ui->OpenProject_Button->setText(tr("反选"));
    ui->DeleteProject_Button->setText(tr("取消"));
    ui->CurrentProjectPage_lineEdit->setEnabled(false);
    ui->LastProjectPage_Button->setEnabled(false);
    ui->NextProjectPage_Button->setEnabled(false);
}

void CreatProjectWidget::onOperationButtonReleased()
{
    if (ui->projectOperationButton->text == tr("确定")) {
        if (m_pendingFileOperation != 0)
            return;
        showPopMask();
        m_pendingFileOperation = 1;
        PromptWidget::getInstance()->showPrompt(12, tr("批量删除"));
        for (QWidget *w : {static_cast<QWidget *>(ui->NewProject_Button),
                           static_cast<QWidget *>(ui->DeleteProject_Button),
                           static_cast<QWidget *>(ui->OpenProject_Button),
                           static_cast<QWidget *>(ui->projectOperationButton)})
            w->setEnabled(false);
        App::pendingOperation = 1;
        return;
    }
    if (App::ControllerModifyBoot != 2) {
        SnackbarMessage::showMessage(tr("正在进行向导配置，不允许操作！"), 3000, 2, false);
        return;
    }
    if (m_pendingFileOperation != 0)
        return;
    QPointer<OperationForButtonPopWidget> popup = TeachBoxWidgetFoundation::findGlobal<OperationForButtonPopWidget>(QStringLiteral("OperationForButtonPopWidget"));
    if (!popup) {
        popup = screenMode == 1 ? new OperationForButtonPopWidget(QPoint(489, 404), QSize(128, 112))
                                : new OperationForButtonPopWidget(QPoint(382, 316), QSize(100, 227));
    }
    popup->show();
    const int row = currentJobRow();
    popup->setMainProgramButton(!(row >= 0 && nameAtRow(row) == m_mainJobName && !m_mainJobName.isEmpty()));
    if (QPointer<MaskWidget> mask = maskWidget()) {
        mask->raise();
        mask->popupList.clear();
        mask->popupList.append(QPointer<QWidget>(popup.data()));
        mask->setPopupName(QStringLiteral("OperationForButtonPopWidget"));
        mask->showMask();
    }
    popup->raise();
}

void CreatProjectWidget::delQueryJobFiles()
{
    PromptWidget::getInstance()->hide();
    QTableWidget *t = ui->ProjectTableWidget;
    QList<int> rows;
    for (QTableWidgetItem *item : t->selectedItems())
        if (!rows.contains(item->row()))
            rows << item->row();
    std::sort(rows.begin(), rows.end());
    // From the last selected row to the first, each by the name the table
    // shows at that moment.
    for (int i = rows.size() - 1; i >= 0; --i) {
        const QString name = nameAtRow(rows.at(i));
        if (name.isEmpty())
            continue;
        m_jobList.setSelectedName(name);
        writeLog(tr("删除程序： %1").arg(name), 1);
        if (!deleteJobByName(name))
            continue;
        clearOpenJob(currentRobot, name);
        if (CommandInsert *editor = CommandInsert::existing())
            editor->closeJobIfOpen(name);
        refreshProjectTable(currentRobotNumber(), 0, QString(), QString());
        emit signal_widgetTitle(3, 0, m_jobList.fileCount());
        setCurrentIndex(0);
    }
    send(0x3118, robotBody());
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    restoreListButtons();
    endFileOperation();
    enableListControls();
}

void CreatProjectWidget::cancelDelQueryJobFiles()
{
    restoreListButtons();
    m_pendingFileOperation = 0;
    PromptWidget::getInstance()->hide();
    QTableWidget *t = ui->ProjectTableWidget;
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setCurrentItem(nullptr);
    t->clearSelection();
    t->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    enableListControls();
    hidePopMask();
}

// ---------------------------------------------------------------- main program

void CreatProjectWidget::setMainJob(bool set)
{
    Json::Value body = robotBody();
    if (set) {
        const int row = currentJobRow();
        if (row < 0)
            return;   // the pop-up offers the button for a selected job only
        const QString name = nameAtRow(row);
        body["jobName"] = name.toStdString();
        m_mainJobName = name;
    } else {
        body["jobName"] = "";
        m_mainJobName.clear();
    }
    send(0x3117, body);
    markMainJobRow();
}

void CreatProjectWidget::slot_mainJob(QByteArray data)
{
    Json::Value v;
    if (JsonPayload::parse(data, v) && v.isObject() && JsonRead::member(v, "robot").isInt() && JsonRead::intOf(v, "robot") == currentRobotNumber()
        && JsonRead::member(v, "jobName").isString())
        m_mainJobName = JsonRead::textOf(v, "jobName");
    markMainJobRow();
}

void CreatProjectWidget::markMainJobRow()
{
    QTableWidget *t = ui->ProjectTableWidget;
    for (int r = 0; r < t->rowCount(); ++r) {
        if (!m_mainJobName.isEmpty() && nameAtRow(r) == m_mainJobName) {
            ui->label_main->move(1, 48 + 40 * r);
            ui->label_main->show();
            return;
        }
    }
    ui->label_main->hide();
}

// ---------------------------------------------------------------- the chooser

void installJobChooser()
{
    CommandInsert::setProgramPicker(
        [](InstructionSink::PickKind kind, std::function<void(const QString &)> done) {
            if (kind != InstructionSink::PickKind::Job) {
                // Background-task programs come from their own screen.
                QPointer<PthreadWidget> tasks = PthreadWidget::getInstance();
                tasks->pick(kind == InstructionSink::PickKind::GlobalTask ? 1 : 0, std::move(done));
                return true;
            }
            CreatProjectWidget::getInstance()->pickJob(currentRobotNumber(), CreatProjectWidget::PickStyle::Click,
                                                       std::move(done));
            return true;
        });
}
