// The background-task screen: construction, the local/global switch, the
// program list with its file operations, the automatic start of global
// programs and the picking mode of the run-control editors. The editor page
// is in pthreadwidget_edit.cpp.
#include "pthreadwidget.h"
#include "pthreadoperationforbuttonpopwidget.h"
#include "ui_pthreadwidget.h"

#include "app/promptwidget.h"
#include "app/windowsmanager.h"
#include "components/ConfigFile/app.h"
#include "editor/commandinsert.h"
#include "foundation/buttonwidget.h"
#include "foundation/currentrobot.h"
#include "foundation/helpers.h"
#include "foundation/lineeditwidget.h"
#include "foundation/maskwidget.h"
#include "foundation/permissions.h"
#include "foundation/snackbarmessage.h"
#include "link/jsonpayload.h"
#include "program/command.h"
#include "program/jobdocument.h"
#include "program/jobnames.h"
#include "program/jobprogram.h"
#include "robot/robot.h"
#include "storage/teachboxdatabase.h"
#include "jsonread.h"

#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

QPointer<PthreadWidget> PthreadWidget::s_instance;

namespace {

const char *const kNormalStyle =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnNormal.png);color:rgb(255,255,255)}"
    "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnDown.png);}";
const char *const kForbiddenStyle =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonMenuForbidden.png);color:rgb(255,255,255)}";

QString themeColour(int i)
{
    return i < App::_pThemeColor.size() ? App::_pThemeColor.at(i) : QString();
}

} // namespace

// ---------------------------------------------------------------------------
// construction

QPointer<PthreadWidget> PthreadWidget::getInstance()
{
    if (!s_instance) {
        s_instance = new PthreadWidget(mainWindow().data());
        s_instance->raise();
        s_instance->show();
    }
    s_instance->move(pageOriginX, pageOriginY);
    raiseFloatingWidgets();
    return s_instance;
}

PthreadWidget *PthreadWidget::existing()
{
    return s_instance.data();
}

PthreadWidget::PthreadWidget(QWidget *parent)
    : QStackedWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("PthreadWidget"), this, BackgroundTaskPage)
{
    qDebug() << "创建 PthreadWidget";
    ui = new Ui::PthreadWidget;
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    m_robot = Robot::getInstance();
    initWidgets();
    adjustLayout();
    m_jobDocument = new JobDocument;
}

PthreadWidget::~PthreadWidget()
{
    _isDeleted = true;
    App::backgroundTaskEditing = false;
    // The open program goes with the screen: nothing keeps it afterwards.
    pendingCommands.clear();
    copyCommands.clear();
    cutRows.clear();
    delete m_program;
    m_program = nullptr;
    delete m_jobDocument;
    delete ui;
    qDebug() << "删除 PthreadWidget";
}

void PthreadWidget::initWidgets()
{
    const QString bg = QStringLiteral("background-color:%1;");
    ui->NewPthread_Widget->setStyleSheet(bg.arg(themeColour(1)));
    ui->pthreadView_Widget->setStyleSheet(bg.arg(themeColour(1)));
    for (QWidget *w : {static_cast<QWidget *>(ui->Pthreadframe), static_cast<QWidget *>(ui->pthreadframe),
                       ui->widget_7})
        w->setStyleSheet(bg.arg(themeColour(2)));
    ui->m_pWidgetMainWindow->setStyleSheet(bg.arg(themeColour(4)));
    ui->m_pJbpCmdTableWidget->setStyleSheet(bg.arg(themeColour(5)));

    for (QPushButton *b : findChildren<QPushButton *>())
        b->setStyleSheet(QLatin1String(kNormalStyle));
    for (ButtonWidget *b : {ui->OperationPthread_Button, ui->m_pBtnJbpMore}) {
        b->setText(tr("操作"));
        b->textColor = Qt::white;
        b->pressedTextColor = Qt::white;
        b->setNormalImage(cachedImage(QStringLiteral("ButtonReturnNormal.png")));
        b->setPressedImage(cachedImage(QStringLiteral("ButtonReturnDown.png")));
    }

    for (QTableWidget *t : {ui->PthreadTableWidget, ui->m_pJbpCmdTableWidget}) {
        t->setColumnCount(3);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->setShowGrid(false);
        t->setFocusPolicy(Qt::NoFocus);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    ui->PthreadTableWidget->setStyleSheet(QStringLiteral("selection-background-color:#42b4d9;border-style: none;"));
    ui->m_pJbpCmdTableWidget->setStyleSheet(QStringLiteral("border-width:0px"));
    ui->m_pJbpCmdTableWidget->setFont(makeFont(13, 50));
    if (App::uiLanguage == 1)
        ui->PthreadNameWarning_label->setFont(makeFont(12, 50));

    const bool large = screenMode == 1;
    const int cmdWidths[3] = {2, large ? 64 : 50, large ? 816 : 638};
    const int listWidths[3] = {large ? 89 : 70, large ? 538 : 421, large ? 280 : 219};
    // The first instruction column is a 2-pixel spacer: narrower than the
    // header's default minimum.
    ui->m_pJbpCmdTableWidget->horizontalHeader()->setMinimumSectionSize(1);
    for (int c = 0; c < 3; ++c) {
        ui->m_pJbpCmdTableWidget->setColumnWidth(c, cmdWidths[c]);
        ui->PthreadTableWidget->setColumnWidth(c, listWidths[c]);
    }

    // list page
    connect(ui->NewPthread_Button, &QPushButton::clicked, this, &PthreadWidget::slot_creatNewPthreadJob);
    connect(ui->DetermineNewPthread_Button, &QPushButton::clicked, this, &PthreadWidget::slot_determineNewPthreadJob);
    connect(ui->CancelNewPthread_Button, &QPushButton::clicked, this, &PthreadWidget::slot_showJbpWidget);
    connect(ui->NextPthreadPage_Button, &QPushButton::clicked, this, &PthreadWidget::slot_jbpProjectPageDown);
    connect(ui->LastPthreadPage_Button, &QPushButton::clicked, this, &PthreadWidget::slot_jbpProjectPageUp);
    connect(ui->CurrentPthreadPage_lineEdit, &DigitalLineEdit::finishType, this, &PthreadWidget::slot_jumpPthreadPage);
    connect(ui->PthreadTableWidget, &QTableWidget::itemClicked, this, &PthreadWidget::slot_clickedThePthreadItem);
    connect(ui->OpenPthread_Button, &QPushButton::clicked, this, &PthreadWidget::slot_openThePthreadJbpFile);
    connect(ui->GlobalLocalPthread_Button, &QPushButton::clicked, this, &PthreadWidget::slot_changeGlobalOrLocal);
    connect(ui->ReturnPthread_Button, &QPushButton::clicked, this, &PthreadWidget::slot_returnToMainPage);
    connect(ui->RunGlobalPthread_Button, &QPushButton::clicked, this, &PthreadWidget::slot_runGlobalPthread);
    // editor page
    connect(ui->m_pBtnJbpVariable, &QPushButton::clicked, this, &PthreadWidget::slot_showJbpVarPage);
    connect(ui->jbpCmdPageLineedit, &DigitalLineEdit::finishType, this, &PthreadWidget::slot_jumpJbpCmd);
    connect(ui->m_pBtnJbpPageDown, &QPushButton::clicked, this, &PthreadWidget::slot_jbpNextPageHis);
    connect(ui->m_pBtnJbpPageUp, &QPushButton::clicked, this, &PthreadWidget::slot_jbpPrePageHis);
    connect(ui->m_pBtnJbpInsert, &QPushButton::clicked, this, &PthreadWidget::slot_jbpCmdInsert);
    connect(ui->m_pBtnJbpAlter, &QPushButton::clicked, this, &PthreadWidget::slot_jbpModifyCmd);
    connect(ui->m_pBtnJbpDelete, &QPushButton::clicked, this, &PthreadWidget::slot_deleteJbpCMD);
    connect(ui->m_pBtnJbpReturn, &QPushButton::clicked, this, &PthreadWidget::slot_showJbpWidget);
    connect(ui->m_pJbpCmdTableWidget, &QTableWidget::cellEntered, this,
            [this](int row, int) { slot_refreshJbpButtonState(row); });
    connect(ui->m_pJbpCmdTableWidget, &QTableWidget::cellClicked, this,
            [this](int row, int) { slot_refreshJbpButtonState(row); });

    // the program editor hands finished instructions back here
    if (CommandInsert *editor = CommandInsert::getInstance()) {
        connect(editor, &CommandInsert::insertJbpCmd, this, &PthreadWidget::insertJbpCmd);
        connect(editor, &CommandInsert::closeJbpCmdInsert, this, &PthreadWidget::slot_closeJbpCmdInsert);
    }
    connect(m_robot, &Robot::robot_hand_key_change, this, &PthreadWidget::slot_changeJbpCmdCurrentLine);
    connect(m_robot, &Robot::robot_change_CurRobotType, this, [this](RobotType) { slot_resetJbpWidget(); });
    connect(m_robot, &Robot::robot_step_end, this, &PthreadWidget::slot_setPcDown);
    connect(m_robot, &Robot::signal_gloablAutoRun, this, &PthreadWidget::slot_globalAutoRun);
    connect(m_robot, &Robot::signal_gloablAutoRunState, this, &PthreadWidget::slot_globalAutoRunState);

    PromptWidget *prompt = PromptWidget::getInstance();
    prompt->setAttribute(Qt::WA_ShowModal);
    connect(prompt, &PromptWidget::SureRenameJbp, this, &PthreadWidget::slot_determineRenameJbp);
    connect(prompt, &PromptWidget::CancelRenameJbp, this, &PthreadWidget::slot_cancelRenameJbp);
    connect(prompt, &PromptWidget::SureCopyJbp, this, &PthreadWidget::slot_determineCopyJbp);
    connect(prompt, &PromptWidget::CancelCopyJbp, this, &PthreadWidget::slot_cancelCopyJbp);
    connect(prompt, &PromptWidget::determineDeleteJbp, this, &PthreadWidget::slot_determineDeleteCmdJbp);
    connect(prompt, &PromptWidget::cancelDeletJbp, this, &PthreadWidget::slot_cancelDeleteCmdJbp);
    connect(prompt, &PromptWidget::determineDeleteProJbp, this, &PthreadWidget::slot_determineDeleteJbp);
    connect(prompt, &PromptWidget::cancelDeletProJbp, this, &PthreadWidget::slot_cancelDeleteJbp);
    connect(prompt, &PromptWidget::sureCpJbpCmd, this, &PthreadWidget::slot_sureCpJbpCmd);
    connect(prompt, &PromptWidget::sureCpJbpCmdError, this, &PthreadWidget::slot_sureCpJbpCmdError);
    connect(prompt, &PromptWidget::cancleCpJbpCmd, this, &PthreadWidget::slot_cancleDelCpJbpCmd);
    connect(prompt, &PromptWidget::cancleDelJbpCmd, this, &PthreadWidget::slot_cancleDelCpJbpCmd);
    connect(prompt, &PromptWidget::sureDelSomeJbpCmd, this, &PthreadWidget::slot_sureDelSomeJbpCmd);
    connect(prompt, &PromptWidget::sureLogoutSomeJbpCmd, this, &PthreadWidget::slot_sureLogoutSomeJbpCmd);
    connect(prompt, &PromptWidget::cancelLogoutJbpCmd, this, &PthreadWidget::slot_cancelLogoutJbpCmd);
    connect(prompt, &PromptWidget::sureCutSomeJbpCmd, this, &PthreadWidget::slot_sureCutSomeJbpCmd);
    connect(prompt, &PromptWidget::cancleCutSomeJbpCmd, this, &PthreadWidget::slot_cancleCutSomeJbpCmd);
    // The cut prompt checks its line against this screen's table.
    QPointer<PthreadWidget> self(this);
    PromptWidget::setCutTargetRowCount([self] { return self ? self->slot_jbpRowCount() : 0; });

    showKindDisplay(true);
    m_selectKind = 0;
}

void PthreadWidget::adjustLayout()
{
    // Every page takes the screen's size, then the screen and everything in
    // it grow by 1.28 (the widgets inside combo boxes size themselves).
    scaleStackToLargeScreen(this);
}

void PthreadWidget::showTitle(int a, int b, int c)
{
    if (WindowsManager *wm = WindowsManager::getInstance())
        wm->wm_shownumvw(a, b, c);
}

void PthreadWidget::send(quint16 code, const Json::Value &body)
{
    m_robot->sendCommand(code, JsonPayload::toBytes(body));
}

Json::Value PthreadWidget::robotBody() const
{
    Json::Value body = JsonPayload::robotBody(currentRobotNumber());
    return body;
}

QString PthreadWidget::programSuffix() const
{
    return App::backgroundTaskLocal ? QStringLiteral(".JBP") : QStringLiteral(".JBPG");
}

QString PthreadWidget::listSuffix(int kind) const
{
    if (isPicking())
        return kind == 1 ? QStringLiteral(".JBPG") : QStringLiteral(".JBP");
    return programSuffix();
}

QString PthreadWidget::jobFolder() const
{
    return m_jobFiles.jobFolder();
}

QString PthreadWidget::fileOf(const QString &name) const
{
    return jobFilePath(jobFolder(), name, programSuffix());
}

void PthreadWidget::setLook(QPushButton *button, bool enabled)
{
    button->setEnabled(enabled);
    button->setStyleSheet(QLatin1String(enabled ? kNormalStyle : kForbiddenStyle));
}

// ---------------------------------------------------------------------------
// local and global programs

void PthreadWidget::showKindDisplay(bool askController)
{
    if (App::backgroundTaskLocal) {
        showTitle(6, 2, 0);
        ui->GlobalLocalPthread_Button->setText(tr("全局"));
        for (QWidget *w : {static_cast<QWidget *>(ui->label), static_cast<QWidget *>(ui->label_2),
                           static_cast<QWidget *>(ui->label_3), static_cast<QWidget *>(ui->RunGlobalPthread_Button)})
            w->hide();
        return;
    }
    showTitle(6, 3, 0);
    ui->GlobalLocalPthread_Button->setText(tr("局部"));
    ui->label->show();
    ui->label_2->show();
    askAutoStart(askController);
}

void PthreadWidget::askAutoStart(bool checkAfterReply)
{
    // The name is checked against the folder once the controller's answer
    // is in (slot_globalAutoRun), never on a guess about when it comes.
    m_autoStartCheckPending = checkAfterReply;
    send(0x50C2, robotBody());
    Json::Value state = robotBody();
    state["hasRun"] = 1;
    send(0x50C5, state);
    ui->RunGlobalPthread_Button->show();
}

void PthreadWidget::slot_changeGlobalOrLocal()
{
    if (ui->GlobalLocalPthread_Button->text() == tr("局部"))
        App::backgroundTaskLocal = true;
    else if (ui->GlobalLocalPthread_Button->text() == tr("全局"))
        App::backgroundTaskLocal = false;
    else
        return;
    showKindDisplay(true);
    refreshPthreadFileList(0);
    if (ui->PthreadTableWidget->currentItem())
        slot_clickedThePthreadItem();
}

void PthreadWidget::slot_resetJbpWidget()
{
    if ((currentIndex() == ListPage || currentIndex() == EditorPage) && !isHidden())
        slot_showJbpWidget();
    if (App::backgroundTaskLocal) {
        showKindDisplay(false);
        return;
    }
    ui->GlobalLocalPthread_Button->setText(tr("局部"));
    ui->label->show();
    ui->label_2->show();
    askAutoStart(false);
}

void PthreadWidget::slot_showJbpWidget()
{
    setCurrentIndex(ListPage);
    refreshPthreadFileList(isPicking() ? m_selectKind : 0);
    setNormalEditorTexts();
    slot_refreshJbpButtonState(-1);
    Json::Value state = robotBody();
    state["hasRun"] = 1;
    send(0x50C5, state);
    m_runPressed.start();
}

std::function<void()> &PthreadWidget::settingsReturn()
{
    static std::function<void()> back;
    return back;
}

void PthreadWidget::setSettingsReturn(std::function<void()> back)
{
    settingsReturn() = std::move(back);
}

void PthreadWidget::openFromSettings()
{
    QPointer<PthreadWidget> screen = getInstance();
    if (screen->m_pickDone) {
        // The list leaves its picking mode: the editor that asked keeps its entry.
        auto previous = std::move(screen->m_pickDone);
        screen->m_pickDone = nullptr;
        previous(QString());
    }
    screen->refreshPthreadFileList(0);
    screen->showListButtons();
    screen->setCurrentIndex(ListPage);
    App::backgroundTaskEditing = true;
}

void PthreadWidget::slot_returnToMainPage()
{
    const QString text = ui->ReturnPthread_Button->text();
    if (text == tr("返回")) {
        // The screen goes (it is deleted once closed), then the settings hub
        // shows its main menu again.
        close();
        if (settingsReturn())
            settingsReturn()();
        return;
    }
    if (text != tr("确定"))
        return;
    const QString name = selectedProgramName();
    if (name.isNull())
        return;
    finishPick(name);
}

// ---------------------------------------------------------------------------
// picking for the run-control editors

void PthreadWidget::setSelectKind(int kind)
{
    m_selectKind = kind;
    showTitle(6, kind != 0 ? 3 : 2, 0);
}

void PthreadWidget::pick(int kind, std::function<void(const QString &)> done)
{
    if (m_pickDone) {
        // A pick still open is dropped: its editor keeps its entry.
        auto previous = std::move(m_pickDone);
        m_pickDone = nullptr;
        previous(QString());
    }
    m_pickDone = std::move(done);
    raise();
    show();
    setSelectKind(kind);
    refreshPthreadFileList(kind);
    showSelectButtons();
    setCurrentIndex(ListPage);
}

void PthreadWidget::showSelectButtons()
{
    ui->NewPthread_Button->setText(tr("返回"));
    ui->ReturnPthread_Button->setText(tr("确定"));
    setLook(ui->NewPthread_Button, true);
    setLook(ui->ReturnPthread_Button, true);
    for (QWidget *w : {static_cast<QWidget *>(ui->OpenPthread_Button), static_cast<QWidget *>(ui->OperationPthread_Button),
                       static_cast<QWidget *>(ui->GlobalLocalPthread_Button),
                       static_cast<QWidget *>(ui->RunGlobalPthread_Button), static_cast<QWidget *>(ui->label),
                       static_cast<QWidget *>(ui->label_2)})
        w->hide();
    if (ui->PthreadTableWidget->rowCount() > 0)
        ui->PthreadTableWidget->selectRow(0);
}

void PthreadWidget::showListButtons()
{
    ui->NewPthread_Button->setText(tr("新建"));
    ui->ReturnPthread_Button->setText(tr("返回"));
    ui->OpenPthread_Button->show();
    ui->OperationPthread_Button->show();
    ui->GlobalLocalPthread_Button->show();
    if (!App::backgroundTaskLocal) {
        ui->label->show();
        ui->label_2->show();
        ui->RunGlobalPthread_Button->show();
    }
}

void PthreadWidget::finishPick(const QString &name)
{
    auto done = std::move(m_pickDone);
    m_pickDone = nullptr;
    showListButtons();
    showTitle(6, 4, 0);
    // Opened for editing: hidden and kept; opened only for the pick: closed.
    if (App::backgroundTaskEditing)
        hide();
    else
        close();
    if (done)
        done(name);
}

// ---------------------------------------------------------------------------
// the program list

void PthreadWidget::refreshPthreadFileList(int kind)
{
    const QString suffix = listSuffix(kind);
    m_jobFiles.refresh(currentRobotNumber(), false, QString(), QString(), suffix);
    const int files = m_jobFiles.fileCount();
    const int page = m_jobFiles.currentPage();
    const int pages = m_jobFiles.pageCount();

    ButtonWidget *operation = ui->OperationPthread_Button;
    if (files == 0) {
        setLook(ui->OpenPthread_Button, false);
        operation->forbidden = true;
    } else {
        operation->forbidden = false;
        setLook(ui->OpenPthread_Button, true);
    }
    operation->update();
    setLook(ui->NextPthreadPage_Button, page < pages);
    setLook(ui->LastPthreadPage_Button, page >= 2);

    QTableWidget *t = ui->PthreadTableWidget;
    const int first = (page - 1) * JobFileList::PageSize;
    const int rows = qBound(0, files - first, int(JobFileList::PageSize));
    t->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const QFileInfo info = m_jobFiles.fileAt(first + r);
        const QString texts[3] = {QString::number(first + r + 1), JobFileList::jobNameOf(info, suffix),
                                  info.lastModified().toString(QStringLiteral("yyyy/MM/dd"))};
        for (int c = 0; c < 3; ++c) {
            auto *item = new QTableWidgetItem(texts[c]);
            item->setFont(makeFont(18, 50));
            item->setTextAlignment(Qt::AlignCenter);
            t->setItem(r, c, item);
        }
        t->setRowHeight(r, t->height() / 10);
    }
    ui->CurrentPthreadPage_lineEdit->setText(QString::number(page));
    ui->CurrentPthreadPage_label->setText(QStringLiteral("/%1").arg(pages));

    const bool selected = t->currentItem() && t->currentItem()->isSelected();
    operation->forbidden = !selected;
    operation->update();
    setLook(ui->OpenPthread_Button, selected);
    if (!selected)
        setLook(ui->m_pBtnJbpVariable, false);
}

QString PthreadWidget::selectedProgramName() const
{
    QTableWidget *t = ui->PthreadTableWidget;
    const int row = t->currentRow();
    if (row < 0 || !t->item(row, 1) || !t->item(row, 1)->isSelected())
        return QString();
    return t->item(row, 1)->text();
}

void PthreadWidget::slot_jbpProjectPageDown()
{
    m_jobFiles.nextPage();
    refreshPthreadFileList(isPicking() ? m_selectKind : 0);
}

void PthreadWidget::slot_jbpProjectPageUp()
{
    m_jobFiles.previousPage();
    refreshPthreadFileList(isPicking() ? m_selectKind : 0);
}

void PthreadWidget::slot_jumpPthreadPage()
{
    const int p = ui->CurrentPthreadPage_lineEdit->text().toInt();
    m_jobFiles.setPage(p <= 0 ? 1 : qMin(p, m_jobFiles.pageCount()));
    refreshPthreadFileList(isPicking() ? m_selectKind : 0);
}

void PthreadWidget::slot_clickedThePthreadItem()
{
    QTableWidget *t = ui->PthreadTableWidget;
    const bool chosen = t->currentItem() != nullptr;
    if (chosen && t->item(t->currentRow(), 1))
        m_programName = t->item(t->currentRow(), 1)->text();
    setLook(ui->OpenPthread_Button, chosen);
    ui->OperationPthread_Button->forbidden = !chosen;
    ui->OperationPthread_Button->update();
}

// ---------------------------------------------------------------------------
// opening

void PthreadWidget::slot_openThePthreadJbpFile()
{
    setCurrentIndex(EditorPage);
    slot_clickedThePthreadItem();
    const QString name = selectedProgramName();
    if (name.isEmpty())
        return;
    writeLog(tr("打开程序：") + name, 1);
    if (m_programName == m_failedProgramName)
        return;
    if (!openProgramFile(m_programName))
        return;
    ui->m_pLabelJBPOpenfileErrorNoSelect->hide();
    QTableWidget *t = ui->m_pJbpCmdTableWidget;
    t->setEnabled(true);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    setNormalEditorTexts();
    selectCmdRow(0);
    App::backgroundTaskEditing = true;
    m_failedProgramName.clear();
    if (WindowsManager *wm = WindowsManager::getInstance())
        wm->clearOpenJobNames();
}

bool PthreadWidget::openProgramFile(const QString &name)
{
    const QString path = fileOf(name);
    int error = JobFileCannotOpen;
    JobProgram *opened = nullptr;
    if (!path.isEmpty()) {
        const std::string file = utf8ToAnsi(path.toUtf8().constData());
        const std::string type = utf8ToAnsi(m_robot->currentRobotTypeCode().toUtf8().constData());
        opened = openJobFile(file.c_str(), type.c_str(), &error, cooperativeModeName().toUtf8().constData());
    }
    if (opened) {
        delete m_program;
        m_program = opened;
        m_program->setName(name.toUtf8().constData());
        m_program->setJobNameSuffix(programSuffix().toUtf8().constData());
        m_filePath = path.toStdString();
        m_openProgramName = name.toStdString();
        sendOpenProgram(currentRobotNumber(), name);
        ui->m_pLabelFileNameContent->setText(name);
        m_programName = name;
        fillInstructionTable(*m_program->commandList());
        cmdPage = 0;
        updateCmdPageLabels();
        return true;
    }
    m_failedProgramName = name;
    QString text;
    bool log = true;
    switch (error) {
    case JobFileRobotMismatch:
        text = tr("作业文件<") + name + tr(">机器人类型与当前机器人类型不匹配，打开失败");
        break;
    case JobFileParseError:
        text = tr("作业文件解析失败,打开失败");
        log = false;
        break;
    case JobFileNoNop: text = tr("作业文件缺失NOP指令,打开失败"); break;
    case JobFileNoEnd: text = tr("作业文件缺失END指令,打开失败"); break;
    case JobFileNoNopNoEnd: text = tr("作业文件缺失NOP,END指令,打开失败"); break;
    default: text = tr("作业文件指令小于两行,打开失败"); break;
    }
    SnackbarMessage::showMessage(text, 3000, log ? 1 : 4, log);
    ui->m_pJbpCmdTableWidget->clearContents();
    ui->m_pJbpCmdTableWidget->setRowCount(0);
    ui->m_pLabelFileNameContent->clear();
    QLabel *error_label = ui->m_pLabelJBPOpenfileErrorNoSelect;
    error_label->setStyleSheet(QStringLiteral("border-width:0px"));
    error_label->setText(tr("未打开或找到程序，请在工程预览里打开或者新建一个程序"));
    error_label->show();
    lockCmdButtons();
    setLook(ui->m_pBtnJbpReturn, true);
    return false;
}

void PthreadWidget::sendOpenProgram(int robot, const QString &name)
{
    Json::Value body = JsonPayload::robotBody(robot);
    body["jobName"] = name.toStdString();
    body["suffixname"] = programSuffix().toStdString();
    send(0x3114, body);
}

// ---------------------------------------------------------------------------
// new program

bool PthreadWidget::checkNewName(const QString &name, QString *refusal) const
{
    if (m_jobFiles.containsJob(name)) {
        *refusal = tr("该名称已经存在，请重新命名其他名称！");
        return false;
    }
    if (!isValidJobName(name) || newJobFilePath(jobFolder(), name, programSuffix()).isEmpty()) {
        *refusal = tr(" 文件命名不符合规范！");
        return false;
    }
    return true;
}

void PthreadWidget::slot_creatNewPthreadJob()
{
    if (!App::Simulation && m_robot->currentRobotTypeCode().isEmpty()) {
        SnackbarMessage::showMessage(tr("未设置机器人类型，禁止新建程序"), 2000, 4, false);
        return;
    }
    if (ui->NewPthread_Button->text() == tr("返回")) {
        finishPick(QString());
        return;
    }
    if (ui->NewPthread_Button->text() != tr("新建"))
        return;
    ui->PthreadName_edit->clear();
    ui->Pthreadwarning_label->clear();
    setCurrentIndex(NamePage);
}

void PthreadWidget::slot_determineNewPthreadJob()
{
    const QString name = ui->PthreadName_edit->text();
    QString refusal;
    if (!checkNewName(name, &refusal)) {
        ui->Pthreadwarning_label->setText(refusal);
        return;
    }
    setCurrentIndex(EditorPage);
    ui->m_pLabelJBPOpenfileErrorNoSelect->hide();
    TeachboxDatabase::logOperation(tr("新建程序： %1").arg(name));
    createProgram(name.toStdString(), m_robot->currentRobotTypeCode().toStdString());
    ui->m_pLabelFileNameContent->setText(name);
    m_programName = name;
    m_failedProgramName.clear();
    App::backgroundTaskEditing = true;
    setNormalEditorTexts();
    ui->m_pJbpCmdTableWidget->setEnabled(true);
    selectCmdRow(0);
    if (WindowsManager *wm = WindowsManager::getInstance())
        wm->clearOpenJobNames();
}

void PthreadWidget::createProgram(const std::string &name, const std::string &robotType)
{
    delete m_program;
    m_program = newJobProgram(name.c_str(), robotType.c_str(), cooperativeModeName().toUtf8().constData());
    m_openProgramName = name;
    const QString qname = QString::fromStdString(name);
    m_filePath = newJobFilePath(jobFolder(), qname, programSuffix()).toStdString();
    m_program->setJobNameSuffix(programSuffix().toUtf8().constData());
    sendNewProgram(currentRobotNumber(), qname);
    saveJbpFile();
    showOpenProgram();
}

void PthreadWidget::sendNewProgram(int robot, const QString &name)
{
    Json::Value body = JsonPayload::robotBody(robot);
    body["jobName"] = name.toStdString();
    body["suffixname"] = programSuffix().toStdString();
    body["time"] = currentTimestamp();
    send(0x3113, body);
}

// ---------------------------------------------------------------------------
// copy, rename and delete

void PthreadWidget::slot_clickOperationPthreadButton()
{
    if (ui->OperationPthread_Button->forbidden)
        return;
    const bool local = App::backgroundTaskLocal;
    const QPoint pos(322, local ? 374 : 317);
    const QSize size(80, local ? 171 : 228);
    QTableWidget *t = ui->PthreadTableWidget;
    QString name;
    const QList<QTableWidgetItem *> selected = t->selectedItems();
    for (QTableWidgetItem *item : selected)
        if (item->column() == 1)
            name = item->text();
    const bool isAutoRun = !name.isEmpty() && ui->label_2->text() == name;
    QPointer<PthreadOperationForButtonPopWidget> popup = TeachBoxWidgetFoundation::findGlobal<PthreadOperationForButtonPopWidget>(QStringLiteral("PthreadOperationForButtonPopWidget"));
    if (!popup)
        popup = new PthreadOperationForButtonPopWidget(pos, size);
    popup->show();
    if (QPointer<MaskWidget> mask = maskWidget()) {
        mask->raise();
        mask->popupList.clear();
        mask->popupList.append(QPointer<QWidget>(popup.data()));
        mask->setPopupName(QStringLiteral("PthreadOperationForButtonPopWidget"));
        mask->showMask();
    }
    popup->raise();
    popup->setAutoRunButton(isAutoRun);
}

void PthreadWidget::lockList()
{
    QTableWidget *t = ui->PthreadTableWidget;
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(ui->ReturnPthread_Button), static_cast<QWidget *>(ui->NewPthread_Button),
                       static_cast<QWidget *>(ui->OpenPthread_Button),
                       static_cast<QWidget *>(ui->CurrentPthreadPage_lineEdit),
                       static_cast<QWidget *>(ui->LastPthreadPage_Button),
                       static_cast<QWidget *>(ui->NextPthreadPage_Button),
                       static_cast<QWidget *>(ui->GlobalLocalPthread_Button),
                       static_cast<QWidget *>(ui->RunGlobalPthread_Button)})
        w->setEnabled(false);
    ui->OperationPthread_Button->forbidden = true;
    ui->OperationPthread_Button->update();
}

void PthreadWidget::unlockList()
{
    QTableWidget *t = ui->PthreadTableWidget;
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEnabled(true);
    for (QWidget *w : {static_cast<QWidget *>(ui->ReturnPthread_Button), static_cast<QWidget *>(ui->NewPthread_Button),
                       static_cast<QWidget *>(ui->OpenPthread_Button),
                       static_cast<QWidget *>(ui->CurrentPthreadPage_lineEdit),
                       static_cast<QWidget *>(ui->LastPthreadPage_Button),
                       static_cast<QWidget *>(ui->NextPthreadPage_Button),
                       static_cast<QWidget *>(ui->GlobalLocalPthread_Button),
                       static_cast<QWidget *>(ui->RunGlobalPthread_Button)})
        w->setEnabled(true);
    ui->OperationPthread_Button->forbidden = false;
    ui->OperationPthread_Button->update();
}

// Asks the prompt of `kind` about the selected program, with the list held
// until the answer; the pending operation names what the answer runs.
void PthreadWidget::askAboutSelected(int kind, int pendingOperation)
{
    slot_clickedThePthreadItem();
    if (m_programName.isEmpty())
        return;
    showPopMask();
    PromptWidget *prompt = PromptWidget::getInstance();
    prompt->raise();
    prompt->showPrompt(kind, m_programName);
    lockList();
    App::pendingOperation = pendingOperation;
}

void PthreadWidget::slot_copyPthreadFile() { askAboutSelected(42, 2); }
void PthreadWidget::slot_renamePthreadFile() { askAboutSelected(43, 21); }
void PthreadWidget::slot_deletePthreadFile() { askAboutSelected(16, 1); }

namespace {
void clearPromptLines(bool input, bool message)
{
    PromptWidget *prompt = PromptWidget::getInstance();
    if (input && prompt->textInput)
        prompt->textInput->clear();
    if (message && prompt->messageLabel)
        prompt->messageLabel->clear();
}
} // namespace

void PthreadWidget::slot_cancelCopyJbp()
{
    clearPromptLines(true, false);
    unlockList();
    hidePopMask();
}

void PthreadWidget::slot_cancelRenameJbp()
{
    clearPromptLines(true, false);
    unlockList();
    hidePopMask();
}

void PthreadWidget::slot_cancelDeleteJbp()
{
    unlockList();
    clearPromptLines(false, true);
    hidePopMask();
}

void PthreadWidget::slot_determineRenameJbp()
{
    PromptWidget *prompt = PromptWidget::getInstance();
    const QString newName = prompt->textInput ? prompt->textInput->text() : QString();
    QString refusal;
    if (!checkNewName(newName, &refusal)) {
        // The prompt stays open for another name.
        SnackbarMessage::showMessage(refusal.trimmed(), -1, 2, true);
        return;
    }
    const QString oldName = m_programName;
    TeachboxDatabase::logOperation(tr("重命名文件 %1 为 %2").arg(oldName, newName));
    if (!m_jobFiles.renameBackgroundTask(oldName, newName))
        return;
    Json::Value body = robotBody();
    body["lastname"] = oldName.toStdString();
    body["newname"] = newName.toStdString();
    body["suffixname"] = programSuffix().toStdString();
    send(0x3112, body);
    // The open program follows its file: a later save must not bring the
    // old name back.
    if (m_program && m_openProgramName == oldName.toStdString()
        && QString::fromUtf8(m_program->jobNameSuffix()) == programSuffix()) {
        m_program->setName(newName.toUtf8().constData());
        m_openProgramName = newName.toStdString();
        m_filePath = fileOf(newName).toStdString();
        ui->m_pLabelFileNameContent->setText(newName);
    }
    m_programName = newName;
    App::pendingOperation = 0;
    prompt->hide();
    refreshPthreadFileList(0);
    clearPromptLines(true, true);
    unlockList();
    hidePopMask();
}

void PthreadWidget::slot_determineCopyJbp()
{
    PromptWidget *prompt = PromptWidget::getInstance();
    const QString copyName = prompt->textInput ? prompt->textInput->text() : QString();
    QString refusal;
    if (!checkNewName(copyName, &refusal)) {
        SnackbarMessage::showMessage(refusal.trimmed(), -1, 2, true);
        return;
    }
    prompt->hide();
    App::pendingOperation = 0;
    unlockList();
    // The local copy first, written whole or not at all; only a copy that
    // exists is announced to the controller.
    if (!m_jobFiles.copyJob(m_programName, copyName, programSuffix())) {
        SnackbarMessage::showMessage(tr("复制失败！"), 3000, 2, true);
        hidePopMask();
        return;
    }
    Json::Value body = robotBody();
    body["oldjobName"] = m_programName.toStdString();
    body["newjobName"] = copyName.toStdString();
    body["suffixname"] = programSuffix().toStdString();
    send(0x3115, body);
    flushFileSystem();
    TeachboxDatabase::logOperation(tr("复制程序： %1").arg(m_programName));
    refreshPthreadFileList(0);
    clearPromptLines(false, true);
    hidePopMask();
}

bool PthreadWidget::removeSelectedProgramFile()
{
    return m_jobFiles.removeJob(m_programName, programSuffix());
}

void PthreadWidget::slot_determineDeleteJbp()
{
    unlockList();
    TeachboxDatabase::logOperation(tr("删除程序： %1").arg(m_programName));
    const int listedBefore = m_jobFiles.fileCount();
    if (!removeSelectedProgramFile()) {
        hidePopMask();
        return;
    }
    Json::Value body = robotBody();
    body["jobfilename"] = m_programName.toStdString();
    body["suffixname"] = programSuffix().toStdString();
    send(0x3111, body);
    // A deleted open program is let go: nothing may save it back.
    if (m_program && m_openProgramName == m_programName.toStdString()
        && QString::fromUtf8(m_program->jobNameSuffix()) == programSuffix()) {
        delete m_program;
        m_program = nullptr;
        m_openProgramName.clear();
        m_filePath.clear();
    }
    if (ui->PthreadTableWidget->currentRow() != 0 || listedBefore < 2)
        refreshPthreadFileList(0);
    else
        slot_jbpProjectPageUp();
    // The automatic-start name may have named the deleted program.
    m_autoStartCheckPending = true;
    send(0x50C2, robotBody());
    clearPromptLines(false, true);
    hidePopMask();
}

// ---------------------------------------------------------------------------
// automatic start and run of global programs

namespace {
bool parseReply(const QByteArray &json, Json::Value *out)
{
    return JsonRead::object(json, *out);
}
bool forCurrentRobot(const Json::Value &v)
{
    return JsonRead::member(v, "robot").isIntegral() && JsonRead::intOf(v, "robot") == currentRobotNumber();
}
} // namespace

void PthreadWidget::slot_globalAutoRun(QByteArray json)
{
    Json::Value v;
    if (!parseReply(json, &v) || !forCurrentRobot(v) || !JsonRead::has(v, "name") || !JsonRead::member(v, "name").isString())
        return;
    const QString name = JsonRead::textOf(v, "name");
    ui->label_2->setText(name);
    if (!m_autoStartCheckPending)
        return;
    m_autoStartCheckPending = false;
    // An automatic-start program whose file is gone is cleared, now that the
    // controller's answer is known.
    if (!name.isEmpty() && !m_jobFiles.containsJob(name)) {
        Json::Value clear = robotBody();
        clear["name"] = "";
        send(0x50C1, clear);
        send(0x50C2, robotBody());
    }
}

void PthreadWidget::slot_globalAutoRunState(QByteArray json)
{
    Json::Value v;
    if (!parseReply(json, &v) || !forCurrentRobot(v) || !JsonRead::has(v, "hasRun"))
        return;
    m_runPressed.invalidate();
    if (JsonRead::boolOf(v, "hasRun")) {
        ui->RunGlobalPthread_Button->setText(tr("停止"));
        ui->label_3->show();
        ui->label_3->raise();
    } else {
        ui->RunGlobalPthread_Button->setText(tr("启动"));
        ui->label_3->hide();
    }
}

void PthreadWidget::slot_setAutoRun(bool on)
{
    QTableWidget *t = ui->PthreadTableWidget;
    if (!t->currentItem() || !t->item(t->currentRow(), 1))
        return;
    m_programName = t->item(t->currentRow(), 1)->text();
    Json::Value body = robotBody();
    body["name"] = on ? m_programName.toStdString() : std::string();
    send(0x50C1, body);
    send(0x50C2, robotBody());
}

void PthreadWidget::slot_runGlobalPthread()
{
    if (isWaitingForRunAnswer())
        return;
    QPushButton *run = ui->RunGlobalPthread_Button;
    if (run->text() == tr("启动")) {
        // Starting tasks on the controller needs the technician level, like
        // running a job line.
        if (!checkTechnicianLevel(App::userLevel, tr("启动后台任务")))
            return;
        Json::Value body = robotBody();
        body["type"] = 1;
        send(0x50C4, body);
        run->setText(tr("停止"));
        ui->label_3->show();
        ui->label_3->raise();
    } else if (run->text() == tr("停止")) {
        Json::Value body = robotBody();
        body["type"] = 0;
        send(0x50C4, body);
        run->setText(tr("启动"));
        ui->label_3->hide();
    }
    Json::Value state = robotBody();
    state["hasRun"] = 1;
    send(0x50C5, state);
    m_runPressed.start();
}

// ---------------------------------------------------------------------------
// installation

void installBackgroundTaskScreen()
{
    CommandInsert::BackgroundTaskHost host;
    host.program = []() -> JobProgram * {
        PthreadWidget *screen = PthreadWidget::existing();
        return screen ? screen->program() : nullptr;
    };
    host.save = [] {
        PthreadWidget *screen = PthreadWidget::existing();
        return screen && screen->program() && screen->saveJbpFile();
    };
    CommandInsert::setBackgroundTaskHost(std::move(host));
}
