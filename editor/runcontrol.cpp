#include "runcontrol.h"

#include "commandinsert.h"
#include "runlinetracker.h"
#include "runstartflow.h"
#include "steprules.h"
#include "ui_commandinsert.h"

#include "app/promptwidget.h"
#include "app/robotview.h"
#include "app/screenlinks.h"
#include "app/setcycleindexdialog.h"
#include "switchbutton.h"
#include "components/ConfigFile/app.h"
#include "foundation/currentrobot.h"
#include "foundation/helpers.h"
#include "foundation/openjobregistry.h"
#include "foundation/programstates.h"
#include "foundation/permissions.h"
#include "foundation/snackbarmessage.h"
#include "link/jsonpayload.h"
#include "program/command.h"
#include "program/jobdocument.h"
#include "program/jobfilelist.h"
#include "program/jobnames.h"
#include "program/jobprogram.h"
#include "robot/neighbours.h"
#include "robot/robot.h"
#include "jsonread.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <QTabWidget>
#include <QTableWidget>

namespace {

const char kNormalLook[] =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnNormal.png);color:rgb(255,255,255)}"
    "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnDown.png);}";
const char kSelectLook[] =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnNormal.png);color:rgb(255,255,255)}"
    "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnDown.png);color:rgb(255,255,255)}";
const char kForbiddenLook[] =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonMenuForbidden.png);color:rgb(255,255,255)}";
const char kQuestionLook[] = "background-color:#9bd0e2;border: 1px solid  rgb(255, 255, 255);";
const char kQuestionButtonLook[] =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonPrompt.png);}"
    "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonPromptDown.png);}";

QString tr(const char *text)
{
    return QCoreApplication::translate("CommandInsert", text);
}

void send(quint16 code, const Json::Value &v)
{
    Robot::getInstance()->sendCommand(code, JsonPayload::toBytes(v));
}

using JsonPayload::robotBody;

void look(QPushButton *b, bool enabled)
{
    if (!b)
        return;
    b->setEnabled(enabled);
    b->setStyleSheet(QLatin1String(enabled ? kNormalLook : kForbiddenLook));
}

// The select-program button's own enabled look keeps its text white when
// pressed.
void selectLook(QPushButton *b, bool enabled)
{
    if (!b)
        return;
    b->setEnabled(enabled);
    b->setStyleSheet(QLatin1String(enabled ? kSelectLook : kForbiddenLook));
}

int servoOf(int robot)
{
    Robot *r = Robot::getInstance();
    switch (robot) {
    case 1: return r->servoStatusR1();
    case 2: return r->servoStatusR2();
    case 3: return r->servoStatusR3();
    case 4: return r->servoStatusR4();
    default: return 0;
    }
}

QVector<StepLine> stepLines(JobDocument *doc)
{
    QVector<StepLine> lines;
    JobProgram *program = doc ? doc->program() : nullptr;
    if (!program)
        return lines;
    std::unique_ptr<Command> temp;
    lines.reserve(program->commandCount());
    for (int r = 0; r < program->commandCount(); ++r) {
        const Command *c = program->peekCommand(r, temp);
        StepLine l;
        l.type = c->type;
        l.name = QString::fromStdString(c->name);
        l.enabled = !c->logout;
        lines << l;
    }
    return lines;
}

QTableWidgetItem *centred(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Robot numbers from the controller's replies are trusted only within 1 to 4.
bool validRobot(int robot)
{
    return robot >= 1 && robot <= 4;
}

} // namespace

struct RunControl::Pane {
    int robot = 0;
    QString jobName;
    std::unique_ptr<JobProgram> program;
    JobFileList files;
    int startLine = 0;
    QStackedWidget *stack = nullptr;
    QTableWidget *table = nullptr;
    QTableWidget *list = nullptr;
    QLabel *notOpen = nullptr;
    QLabel *pageLabel = nullptr;
    QLabel *nameLabel = nullptr;
    QLabel *cycleLabel = nullptr;
    QLabel *listPage = nullptr;
    QPushButton *start = nullptr, *stop = nullptr, *servo = nullptr, *error = nullptr, *back = nullptr;
    QPushButton *select = nullptr, *variables = nullptr, *open = nullptr, *prev = nullptr, *next = nullptr;
};

RunControl::RunControl(CommandInsert *page) : QObject(page), m_page(page), m_panes(new Pane[4])
{
    Ui::CommandInsert *ui = page->ui;
    Pane *p = m_panes.get();
    p[0] = Pane();
#define VELMO_PANE(n)                                                                                     \
    p[n - 1].robot = n;                                                                                   \
    p[n - 1].stack = ui->stackedWidgetR##n;                                                               \
    p[n - 1].table = ui->m_pJobCmdTableWidgetR##n;                                                        \
    p[n - 1].list = ui->ProjectTableWidgetR##n;                                                           \
    p[n - 1].notOpen = ui->m_pLabelOpenfileErrorNoSelectR##n;                                             \
    p[n - 1].pageLabel = ui->m_pLabelPageShowR##n;                                                        \
    p[n - 1].nameLabel = ui->m_pLabelFileNameContentR##n;                                                 \
    p[n - 1].cycleLabel = ui->m_pLabelCycleIndex_R##n;                                                    \
    p[n - 1].listPage = ui->CurrentProjectPage_label_R##n;                                                \
    p[n - 1].start = ui->m_StartR##n;                                                                     \
    p[n - 1].stop = ui->m_StopR##n;                                                                       \
    p[n - 1].servo = ui->m_MotR##n;                                                                       \
    p[n - 1].error = ui->m_ErrorR##n;                                                                     \
    p[n - 1].back = ui->ReturnProject_Button_R##n;                                                        \
    p[n - 1].select = ui->m_pBSelectProR##n;                                                              \
    p[n - 1].variables = ui->m_pBvariableR##n;                                                            \
    p[n - 1].open = ui->OpenProject_Button_R##n;                                                          \
    p[n - 1].prev = ui->LastProjectPage_Button_R##n;                                                      \
    p[n - 1].next = ui->NextProjectPage_Button_R##n;
    VELMO_PANE(1)
    VELMO_PANE(2)
    VELMO_PANE(3)
    VELMO_PANE(4)
#undef VELMO_PANE

    RunStartFlow::Host flowHost;
    flowHost.multiRobotViewShown = [this] { return m_page->currentIndex() == CommandInsert::MultiRobotPage; };
    flowHost.startLine = [this](int robot) { return robot == 0 ? m_page->m_startLine : startLineOf(robot); };
    flowHost.setStartLine = [this](int robot, int line) {
        if (robot == 0)
            markStartLine(line);
        else
            setStartLineOf(robot, line);
    };
    flowHost.rowCount = [this](int robot) {
        return robot == 0 ? m_page->jobTableRowCount() : pane(robot).table->rowCount();
    };
    flowHost.programRunStatus = [] { return RobotView::programRunStatus(); };
    flowHost.robotSum = [] { return RobotView::robotSum(); };
    flowHost.robotProgramState = [](int robot) { return robotProgramState(robot); };
    flowHost.multiRobotMode = [] { return currentRobot == 0; };
    flowHost.acceptsUnaskedReplies = [] { return App::specialProcess == 2; };
    m_flow = new RunStartFlow(flowHost, this);
    connect(m_flow, &RunStartFlow::startRequested, m_page, &CommandInsert::robot_job_status);
    connect(m_flow, &RunStartFlow::questionOpened, this, &RunControl::showQuestion);
    connect(m_flow, &RunStartFlow::questionClosed, this, &RunControl::hideQuestion);
    connect(m_flow, &RunStartFlow::multiRowsChanged, this, &RunControl::refreshMultiRows);


    buildQuestions();
    buildCycleButtons();
    connectRobot();

    for (int i = 0; i < ui->moreRobottabWidget->count(); ++i)
        m_tabPages << ui->moreRobottabWidget->widget(i);
    for (int robot = 1; robot <= 4; ++robot) {
        Pane &pn = pane(robot);
        connect(pn.start, &QPushButton::clicked, this, [this, robot] { startFromPane(robot); });
        connect(pn.stop, &QPushButton::clicked, this, [this, robot] { stopRobot(robot); });
        connect(pn.servo, &QPushButton::clicked, this, [this, robot] { switchServo(robot); });
        connect(pn.error, &QPushButton::clicked, this, [this, robot] { clearError(robot); });
        connect(pn.back, &QPushButton::clicked, this, [pn = &pn] { pn->stack->setCurrentIndex(1); });
        connect(pn.select, &QPushButton::clicked, this, [this, robot] { showPaneList(robot); });
        connect(pn.prev, &QPushButton::clicked, this, [this, robot] {
            pane(robot).files.previousPage();
            showPaneList(robot);
        });
        connect(pn.next, &QPushButton::clicked, this, [this, robot] {
            pane(robot).files.nextPage();
            showPaneList(robot);
        });
        pn.variables->hide();
    }
}

RunControl::~RunControl() = default;

RunControl::Pane &RunControl::pane(int robot) const
{
    return m_panes[qBound(1, robot, 4) - 1];
}

QString RunControl::lineQuestionText() const
{
    return m_lineQuestion ? m_lineQuestion->text() : QString();
}

void RunControl::setLineQuestion(int line)
{
    if (m_lineQuestion)
        m_lineQuestion->setText(tr("是否从%1行运行").arg(line));
}

// ---------------------------------------------------------------- questions

void RunControl::buildQuestions()
{
    auto makeDialog = [this](int height) {
        auto *d = new QDialog(m_page, Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
        d->setFixedSize(321, height);
        d->setStyleSheet(QLatin1String(kQuestionLook));
        auto *title = new QLabel(tr("提示"), d);
        title->setGeometry(0, 0, 321, 40);
        title->setAlignment(Qt::AlignCenter);
        title->setStyleSheet(QStringLiteral("background-color:#447181; color: rgb(255, 255, 255);"));
        return d;
    };
    auto makeButton = [](QDialog *d, const QString &text, int x, int y, int h, const char *name) {
        auto *b = new QPushButton(text, d);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, 158, h);
        b->setStyleSheet(QLatin1String(kQuestionButtonLook));
        return b;
    };
    auto makeQuestion = [](QDialog *d, const QString &text) {
        auto *l = new QLabel(text, d);
        l->setGeometry(20, 70, 270, 40);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);border-style: none;"));
        return l;
    };

    m_continueDialog = makeDialog(200);
    m_continueDialog->setObjectName(QStringLiteral("continueRunDialog"));
    makeQuestion(m_continueDialog, tr("是否继续运行当前程序"));
    connect(makeButton(m_continueDialog, tr("断点执行"), 2, 148, 50, "sureContRun"), &QPushButton::clicked, m_flow,
            [this] { m_flow->answerContinue(true); });
    connect(makeButton(m_continueDialog, tr("重新运行"), 161, 148, 50, "cancelContRun"), &QPushButton::clicked,
            m_flow, [this] { m_flow->answerContinue(false); });

    m_lineDialog = makeDialog(200);
    m_lineDialog->setObjectName(QStringLiteral("lineRunDialog"));
    m_lineQuestion = makeQuestion(m_lineDialog, tr("是否从行运行"));
    connect(makeButton(m_lineDialog, tr("确定"), 2, 148, 50, "sureCurLineRun"), &QPushButton::clicked, m_flow,
            [this] { m_flow->answerLine(true); });
    connect(makeButton(m_lineDialog, tr("从头运行"), 161, 148, 50, "cancelCurLineRun"), &QPushButton::clicked,
            m_flow, [this] { m_flow->answerLine(false); });

    m_multiDialog = makeDialog(250);
    m_multiDialog->setObjectName(QStringLiteral("multiRobotRunDialog"));
    for (int k = 1; k <= 4; ++k) {
        auto *label = new QLabel(tr("R%1是否从当前行运行").arg(k), m_multiDialog);
        label->setGeometry(20, 10 + 40 * k, 220, 30);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);border-style: none;"));
        label->hide();
        auto *sw = new SwitchButton(m_multiDialog);
        sw->setObjectName(QStringLiteral("robotQuestionSwitch%1").arg(k));
        sw->setGeometry(250, 10 + 40 * k, 60, 30);
        sw->setSwitchState(false);
        sw->hide();
        connect(sw, &QPushButton::pressed, sw, [sw] { sw->setSwitchState(!sw->isOn); });
        m_robotLabels[k - 1] = label;
        m_robotSwitches[k - 1] = sw;
    }
    connect(makeButton(m_multiDialog, tr("确定"), 2, 210, 40, "moreRobotSure"), &QPushButton::clicked, m_flow,
            [this] {
                QVector<bool> on;
                for (SwitchButton *sw : m_robotSwitches)
                    on << sw->isOn;
                m_flow->answerMulti(true, on);
            });
    connect(makeButton(m_multiDialog, tr("取消"), 161, 210, 40, "moreRobotCancel"), &QPushButton::clicked, m_flow,
            [this] { m_flow->answerMulti(false, {}); });
}

void RunControl::showQuestion(int question)
{
    QDialog *d = question == RunStartFlow::ContinueQuestion ? m_continueDialog
                 : question == RunStartFlow::LineQuestion   ? m_lineDialog
                                                            : m_multiDialog;
    showPopMask();
    App::pendingOperation = 23;
    d->show();
    d->raise();
}

void RunControl::hideQuestion(int question)
{
    QDialog *d = question == RunStartFlow::ContinueQuestion ? m_continueDialog
                 : question == RunStartFlow::LineQuestion   ? m_lineDialog
                                                            : m_multiDialog;
    d->hide();
    App::pendingOperation = 0;
    hidePopMask();
}

void RunControl::refreshMultiRows()
{
    for (int k = 1; k <= 4; ++k) {
        const RunStartFlow::RobotRow row = m_flow->robotRow(k);
        if (row == RunStartFlow::RowHidden) {
            m_robotLabels[k - 1]->hide();
            m_robotSwitches[k - 1]->hide();
            continue;
        }
        m_robotLabels[k - 1]->setText(row == RunStartFlow::RowContinue ? tr("R%1是否继续运行").arg(k)
                                                                      : tr("R%1是否从当前行运行").arg(k));
        m_robotSwitches[k - 1]->setSwitchState(false);
        m_robotLabels[k - 1]->show();
        m_robotSwitches[k - 1]->show();
    }
}

void RunControl::hideMultiRobotPrompts()
{
    for (int k = 0; k < 4; ++k) {
        m_robotLabels[k]->hide();
        m_robotSwitches[k]->hide();
    }
}

// ---------------------------------------------------------------- start

bool RunControl::firstLineAllowsStart()
{
    JobDocument *doc = m_page->jobDocument();
    if (m_page->jobTableRowCount() == 0 || !doc || !doc->commandAt(1))
        return false;
    const QString refusal = firstLineRefusal(stepLines(doc));
    if (refusal.isEmpty())
        return true;
    SnackbarMessage::showMessage(refusal, 5000, 3, true);
    return false;
}

void RunControl::singleQuerySent()
{
    m_flow->singleQuerySent();
}

// The pendant keys' own checks for an on-screen run, servo or clear-error
// press: nothing pending, not in remote mode, and a start only in run mode.
bool RunControl::onScreenKeyAllowed(bool startAction)
{
    if (!checkNoPendingOperation())
        return false;
    const int mode = RobotView::operationMode();
    if (mode == 1 || (startAction && mode != 2)) {
        SnackbarMessage::showMessage(tr("当前模式不允许此操作"), 2000, 4, false);
        return false;
    }
    return true;
}

void RunControl::startFromPane(int robot)
{
    if (!onScreenKeyAllowed(true))
        return;
    if (servoOf(robot) == 0) {
        SnackbarMessage::showMessage(tr("Robot%1伺服停止，不允许运行程序").arg(robot), 2000, 4, false);
        return;
    }
    Json::Value v = robotBody(robot);
    v["jobfilename"] = pane(robot).jobName.toStdString();
    v["suffix"] = ".JBR";
    send(0x9102, v);
    writeLog(tr("发送查询机器人运行状态 robot=%1").arg(robot), 1);
    m_flow->buttonQuerySent();
}

void RunControl::startFromKey(int robot)
{
    if (servoOf(robot) == 0) {
        SnackbarMessage::showMessage(tr("Robot%1伺服停止，不允许运行程序").arg(robot), 2000, 4, false);
        return;
    }
    Json::Value v = robotBody(robot);
    v["jobfilename"] = pane(robot).jobName.toStdString();
    v["suffix"] = ".JBR";
    send(0x9102, v);
    writeLog(tr("发送查询机器人运行状态 robot=%1").arg(robot), 1);
    m_flow->multiQuerySent();
}

void RunControl::resetMultiStart()
{
    m_flow->multiStartBegins();
}

int RunControl::startLine() const
{
    const int s = m_page->m_startLine;
    return s > 0 && s < m_page->jobTableRowCount() ? s : 1;
}

int RunControl::startLineOf(int robot) const
{
    if (!validRobot(robot))
        return 0;
    return pane(robot).startLine;
}

void RunControl::setStartLineOf(int robot, int line)
{
    if (validRobot(robot))
        pane(robot).startLine = line;
}

QString RunControl::paneJobName(int robot) const
{
    return validRobot(robot) ? pane(robot).jobName : QString();
}

void RunControl::markStartLine(int row)
{
    QTableWidget *table = m_page->ui->m_pJobCmdTableWidget;
    const int old = m_page->m_startLine;
    if (old > 0 && old < table->rowCount() && table->item(old, 0))
        table->item(old, 0)->setText(QString());
    m_page->m_startLine = row;
    if (row > 0 && row < table->rowCount()) {
        if (!table->item(row, 0))
            table->setItem(row, 0, centred(QString()));
        table->item(row, 0)->setText(QStringLiteral(">"));
        m_lineQuestion->setText(tr("是否从%1行运行").arg(row));
    }
}

// ---------------------------------------------------------------- step

void RunControl::stepRequested()
{
    if (m_page->currentIndex() != CommandInsert::JobPage || CommandInsert::modifyState() == 1)
        return;
    StepInput in;
    in.backward = Robot::getInstance()->fbState();
    in.specialProcess = App::specialProcess;
    in.lines = stepLines(m_page->jobDocument());
    in.row = m_page->ui->m_pJobCmdTableWidget->currentRow();
    in.resetProgram = App::isResetJob;
    in.markedStartLine = m_page->m_startLine;
    in.craftlinesInOrder = true;
    in.projectRows = 0;
    in.currentProjectRow = 0;
    if (in.row >= 0 && !(in.backward && in.specialProcess == 1)) {
        m_page->setCurrentIndex(CommandInsert::JobPage);
        m_page->setModifyState(0);
    }
    const StepDecision d = decideStep(in);
    JobDocument *doc = m_page->jobDocument();
    switch (d.kind) {
    case StepDecision::Ignore:
        return;
    case StepDecision::Refuse:
        SnackbarMessage::showMessage(d.message, 5000, 3, true);
        return;
    case StepDecision::Select:
        m_page->selectProgramLine(d.row);
        return;
    case StepDecision::RunLine:
        doc->sendRunFromLine(d.row);
        return;
    case StepDecision::RunMarked: {
        markStartLine(d.row);
        Json::Value v = robotBody(currentRobot);
        v["jobfilename"] = m_page->m_lastJobName.toStdString();
        v["num"] = d.row;
        send(0x9104, v);
        doc->sendRunFromLine(d.row);
        return;
    }
    case StepDecision::AskJump:
        showPopMask();
        PromptWidget::getInstance()->raise();
        PromptWidget::getInstance()->showPrompt(23, QString::number(d.row));
        return;
    case StepDecision::Segment: {
        Json::Value stop = JsonPayload::robotBody(currentRobotNumber());
        stop["type"] = 0;
        send(0x2401, stop);
        Json::Value run = robotBody(currentRobotNumber());
        run["jobname"] = m_page->m_lastJobName.toStdString();
        run["line"] = d.line;
        run["stepRunSum"] = d.count;
        send(0x2501, run);
        return;
    }
    }
}

void RunControl::continueStep()
{
    // The question is answered: it closes, so a second "确定" cannot send
    // the step again.
    PromptWidget::getInstance()->close();
    hidePopMask();
    const int f = m_page->ui->m_pJobCmdTableWidget->currentRow();
    if (f < 0)
        return;
    markStartLine(f);
    if (App::keepStepRunFlag == 1)
        return;
    Json::Value v = robotBody(currentRobot);
    v["jobfilename"] = m_page->m_lastJobName.toStdString();
    v["num"] = f;
    send(0x9104, v);
    m_page->jobDocument()->sendRunFromLine(f);
}

// ---------------------------------------------------------------- running line

void RunControl::connectRobot()
{
    Robot *robot = Robot::getInstance();
    connect(robot, &Robot::signal_robotJobStatus, m_flow, &RunStartFlow::takeRunStatus);
    connect(robot, &Robot::robot_job_continueRun, m_flow, &RunStartFlow::takeContinueRun);
    connect(robot, &Robot::signal_curLineRun, m_flow, &RunStartFlow::takeLineRun);
    connect(robot, &Robot::signal_moreRobotContinueRun, m_flow, &RunStartFlow::takeMultiReply);
    connect(robot, &Robot::robot_step_end, this, &RunControl::takeStepEnd);
    connect(robot, &Robot::robot_JobfiletoLine, this, &RunControl::takeRunningLine);
    connect(robot, &Robot::signal_curRunLine, this, &RunControl::takeRunLine);
    connect(robot, &Robot::RobotCycleIndex, this, &RunControl::takeCycleCount);
    connect(robot, &Robot::robot_change_RobotSum, this, &RunControl::rebuildTabs);
    connect(robot, &Robot::updateR1MotButtonText, this, [this] { updateServoButton(1); });
    connect(robot, &Robot::updateR2MotButtonText, this, [this] { updateServoButton(2); });
    connect(robot, &Robot::updateR3MotButtonText, this, [this] { updateServoButton(3); });
    connect(robot, &Robot::updateR4MotButtonText, this, [this] { updateServoButton(4); });
    connect(PromptWidget::getInstance(), &PromptWidget::signal_continueStep, this, &RunControl::continueStep);
    Neighbours::hooks().editorMultiRobotStart = [flow = QPointer<RunStartFlow>(m_flow)] {
        return flow && flow->buttonQueryPending();
    };
}


void RunControl::takeStepEnd(int robot, const QString &job, int line)
{
    // A job the controller names opens a file only when the name is a job
    // name; robot numbers outside 1 to 4 are not trusted.
    if (!validRobot(robot) || !isValidJobName(job))
        return;
    if (App::specialProcess == 1) {
        if (ProcessMenuLink *process = ScreenLinks::processMenu())
            process->openXmlProject(job);
    }
    if (App::specialProcess == 2 && RobotView::operationMode() == 2) {
        emit m_page->OpenControllerNewJobFileDisplay(job, line);
        if (PressTendingLink *press = ScreenLinks::pressTending())
            press->setCurrentProgramName(job);
    }
    m_page->takeLineReport(robot, job, line);
}

void RunControl::takeRunningLine(const QByteArray &json)
{
    Json::Value v;
    if (!JsonPayload::parse(json, v) || !v.isObject() || (!JsonRead::has(v, "jobname") && !JsonRead::has(v, "num")))
        return;
    const QString job = JsonRead::textOf(v, "jobname");
    if (job == QLatin1String(kResetProgramName))
        return;
    const int robot = JsonRead::member(v, "robot").isNumeric() ? JsonRead::intOf(v, "robot") : 0;
    const int line = JsonRead::member(v, "num").isNumeric() ? JsonRead::intOf(v, "num") : 0;
    if (!validRobot(robot) || !isValidJobName(job))
        return;
    takeStepEnd(robot, job, line);
    if (RobotView::operationMode() != 1 && !App::backgroundTaskEditing)
        emit m_page->OpenControllerNewJobFileDisplay(job, line);
}

void RunControl::requestRunLine()
{
    send(0x9105, robotBody(currentRobot));
}

void RunControl::takeRunLine(const QByteArray &json)
{
    if (App::isResetJob)
        return;
    Json::Value v;
    if (!JsonPayload::parse(json, v) || !v.isObject())
        return;
    const QString job = JsonRead::textOf(v, "jobfilename");
    const int num = JsonRead::member(v, "num").isNumeric() ? JsonRead::intOf(v, "num") : 0;
    const int robot = JsonRead::member(v, "robot").isNumeric() ? JsonRead::intOf(v, "robot") : 0;
    if (m_page->currentIndex() == CommandInsert::MultiRobotPage) {
        if (!validRobot(robot))
            return;
        Pane &p = pane(robot);
        p.startLine = job == p.nameLabel->text() ? num : 1;
        m_lineQuestion->setText(tr("是否从%1行运行").arg(startLineOf(multiRobotNumber)));
        return;
    }
    QTableWidget *table = m_page->ui->m_pJobCmdTableWidget;
    if (job.isEmpty()) {
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->item(r, 0))
                table->item(r, 0)->setText(QString());
        }
        m_page->m_startLine = 0;
    } else if (job == m_page->m_lastJobName) {
        if (num != 0 && num < table->rowCount()) {
            for (int r = 0; r < table->rowCount(); ++r) {
                if (table->item(r, 0))
                    table->item(r, 0)->setText(QString());
            }
            m_page->m_startLine = 0;
            markStartLine(num);
        } else {
            m_page->m_startLine = num;
        }
    } else {
        m_page->m_startLine = 0;
    }
}

// ---------------------------------------------------------------- cycle count

void RunControl::buildCycleButtons()
{
    Ui::CommandInsert *ui = m_page->ui;
    QWidget *parents[5] = {ui->m_pStackedWidgetJobEdit, ui->pageJobR1, ui->pageJobR2, ui->pageJobR3, ui->pageJobR4};
    const char *const names[3] = {"cycleSetButton", "cycleOnceButton", "cycleEverButton"};
    const QString texts[3] = {tr("设置次数"), tr("单次运行"), tr("循环运行")};
    for (int set = 0; set < 5; ++set) {
        for (int which = 0; which < 3; ++which) {
            auto *b = new QPushButton(texts[which], parents[set]);
            b->setObjectName(set == 0 ? QLatin1String(names[which])
                                      : QStringLiteral("%1R%2").arg(QLatin1String(names[which])).arg(set));
            b->setStyleSheet(QLatin1String(kNormalLook));
            if (set == 0)
                b->setGeometry(84 * which, 448, 85, 57);
            else
                b->setGeometry(100 + 100 * which, 418, 100, 57);
            if (set == 0 && screenMode == 1)
                scaleWidget(b, 1.28, 1.28);
            b->hide();
            m_cycleButtons[set][which] = b;
            if (which == 0)
                connect(b, &QPushButton::clicked, this, &RunControl::askCycleCount);
            else if (which == 1)
                connect(b, &QPushButton::clicked, this, &RunControl::setCycleOnce);
            else
                connect(b, &QPushButton::clicked, this, &RunControl::setCycleEver);
        }
    }
    ui->m_pLabelCycle->setFont(makeFont(15, 50));
    ui->m_pLabelCycleIndex->setFont(makeFont(15, 50));
}

QPushButton *RunControl::cycleButton(int set, int which) const
{
    return set >= 0 && set < 5 && which >= 0 && which < 3 ? m_cycleButtons[set][which] : nullptr;
}

void RunControl::showCycleButtons(bool shown)
{
    for (auto &set : m_cycleButtons) {
        for (QPushButton *b : set)
            b->setVisible(shown);
    }
}

void RunControl::setCycleOnce()
{
    Json::Value v = robotBody(currentRobotNumber());
    v["index"] = 1;
    send(0x5011, v);
    writeLog(tr("发送设置机器人循环次数 robot=%1 index=%2").arg(JsonRead::intOf(v, "robot")).arg(JsonRead::intOf(v, "index")), 1);
}

void RunControl::setCycleEver()
{
    Json::Value v = robotBody(currentRobotNumber());
    v["index"] = 0;
    send(0x5011, v);
    writeLog(tr("发送设置机器人循环次数 robot=%1 index=%2").arg(JsonRead::intOf(v, "robot")).arg(JsonRead::intOf(v, "index")), 1);
}

void RunControl::askCycleCount()
{
    if (m_cycleDialog) {
        if (m_cycleDialog->isHidden()) {
            m_cycleDialog->show();
        } else {
            closeCycleDialog();
        }
        return;
    }
    // The dialog checks the number and sends it itself; it is window-modal
    // without a nested event loop.
    QWidget *main = TeachBoxWidgetFoundation::mainWindow().data();
    m_cycleDialog = new SetCycleIndexDialog(main ? main : m_page);
    m_cycleDialog->move(200, 200);
    scaleWidgetTree(m_cycleDialog);
    m_cycleDialog->open();
}

void RunControl::closeCycleDialog()
{
    if (m_cycleDialog) {
        m_cycleDialog->hide();
        m_cycleDialog->deleteLater();
    }
    m_cycleDialog = nullptr;
}

void RunControl::takeCycleCount(int robot, int run, int total)
{
    const int mode = RobotView::operationMode();
    RunLineTracker *lines = m_page->m_runLines.get();
    if (mode == 0) {
        lines->storeTeachCycles(robot, run, total);
    } else if (mode == 2) {
        if (currentRobot != 0) {
            lines->storeRunCycles(robot, run, total);
            if (App::specialProcess == 1) {
                if (ProcessMenuLink *process = ScreenLinks::processMenu())
                    process->showRunCount(robot, run, total);
            }
        } else {
            lines->storeRobotCycles(robot, run, total);
        }
    } else {
        showCycleCount(robot, run, total);
    }
}

void RunControl::showCycleCount(int robot, int run, int total)
{
    if (robot < 0 || robot > 4)
        return;
    const QString text = QString::number(run) + QLatin1Char('/')
                         + (total == 0 ? QStringLiteral("∞") : QString::number(total));
    Ui::CommandInsert *ui = m_page->ui;
    if (RobotView::operationMode() == 1)
        ui->m_pLabelCycleIndex->setText(text);
    int set = -1;
    if (currentRobot == 0) {
        if (robot == 0)
            return;
        set = robot;
        pane(robot).cycleLabel->setText(text);
    } else if (robot == currentRobot) {
        set = 0;
        ui->m_pLabelCycleIndex->setText(text);
    }
    if (set < 0)
        return;
    look(m_cycleButtons[set][1], total != 1);
    look(m_cycleButtons[set][2], total != 0);
}

// ---------------------------------------------------------------- multi-robot view

void RunControl::connectTabs(bool on)
{
    QTabWidget *tabs = m_page->ui->moreRobottabWidget;
    if (m_tabsConnected)
        disconnect(tabs, &QTabWidget::currentChanged, this, &RunControl::chooseTab);
    m_tabsConnected = false;
    if (on) {
        connect(tabs, &QTabWidget::currentChanged, this, &RunControl::chooseTab);
        m_tabsConnected = true;
    }
}

void RunControl::rebuildTabs(int sum)
{
    QTabWidget *tabs = m_page->ui->moreRobottabWidget;
    connectTabs(false);
    tabs->clear();
    if (sum >= 1 && sum <= 4) {
        for (int k = 0; k < sum && k < m_tabPages.size(); ++k)
            tabs->addTab(m_tabPages.at(k), tr("机器人%1").arg(k + 1));
    }
    const int index = currentRobotNumber() - 1;
    if (index >= 0 && index < tabs->count())
        tabs->setCurrentIndex(index);
    connectTabs(true);
}

void RunControl::chooseTab(int index)
{
    if (index >= 0 && index <= 3) {
        const int n = index + 1;
        showPaneJob(n);
        multiRobotNumber = n;
        send(0x2002, robotBody(n));
        Json::Value sw = robotBody(n);
        sw["mode"] = 1;
        send(0x5001, sw);
        send(0x3D02, robotBody(n));
        send(0x5012, robotBody(n));
        send(0x9105, robotBody(n));
        const int line = m_page->m_runLines->robotLines[n - 1].line;
        if (robotProgramState(n) == 2 && line >= 0 && line < pane(n).table->rowCount())
            selectPaneLine(n, line);
    }
    hidePopMask();
}

void RunControl::showPaneJob(int robot)
{
    Pane &p = pane(robot);
    emit m_page->ci_WidgetTitle(4, 0, p.table->rowCount());
    p.stack->setCurrentIndex(1);
}

void RunControl::showPaneList(int robot)
{
    Pane &p = pane(robot);
    const int page = p.files.currentPage();
    p.files.refresh(robot, false, QString(), QString());
    p.files.setPage(page);
    const int current = p.files.currentPage();
    const int count = p.files.fileCount();
    const int pages = p.files.pageCount();
    // Open needs a file; the page buttons follow the ends of the list.
    look(p.open, count > 0);
    p.back->setStyleSheet(QLatin1String(kNormalLook));
    look(p.next, count > 0 && current < pages);
    look(p.prev, count > 0 && current >= 2);
    QTableWidget *list = p.list;
    list->clearContents();
    const int first = (current - 1) * JobFileList::PageSize;
    const int onPage = count - first;
    list->setRowCount(onPage <= 9 ? qMax(0, onPage) : JobFileList::PageSize);
    const QFont font = makeFont(18, 50);
    const int height = screenMode == 1 ? 46 : 35;
    for (int i = first; i < first + JobFileList::PageSize && i < count; ++i) {
        const QFileInfo info = p.files.fileAt(i);
        const int row = i - first;
        const QString cells[] = {QString::number(i + 1), JobFileList::jobNameOf(info),
                                 info.lastModified().toString(QStringLiteral("yyyy/MM/dd")),
                                 QStringLiteral("R%1").arg(robot), QStringLiteral("text")};
        for (int c = 0; c < 5; ++c) {
            QTableWidgetItem *item = centred(cells[c]);
            item->setFont(font);
            list->setItem(row, c, item);
        }
        list->setRowHeight(row, height);
    }
    p.listPage->setText(QStringLiteral("%1/%2").arg(current).arg(pages));
    p.stack->setCurrentIndex(0);
}

// The select-program button is locked while the robot's program runs or is
// paused with its servo running; a stopped servo frees it; a stopped
// program with the servo running leaves it as it was.
void RunControl::updateSelectButton(int robot)
{
    if (!validRobot(robot))
        return;
    QPushButton *b = pane(robot).select;
    const int state = robotProgramState(robot);
    if (servoOf(robot) != 3)
        selectLook(b, true);
    else if (state == 1 || state == 2)
        selectLook(b, false);
}

JobProgram *RunControl::paneProgram(int robot) const
{
    return validRobot(robot) ? pane(robot).program.get() : nullptr;
}

QTableWidget *RunControl::paneTable(int robot) const
{
    return validRobot(robot) ? pane(robot).table : nullptr;
}

void RunControl::showPaneNotOpen(int robot, bool blankLabels)
{
    Pane &p = pane(robot);
    p.jobName.clear();
    for (int r = 0; r < p.table->rowCount(); ++r) {
        for (int c = 0; c < p.table->columnCount(); ++c)
            delete p.table->takeItem(r, c);
    }
    p.notOpen->setText(QStringLiteral("R%1").arg(robot) + tr("未打开或找到程序，请在工程预览里打开或者新建一个程序"));
    p.notOpen->setStyleSheet(QStringLiteral("border-width:0px"));
    p.notOpen->show();
    p.variables->hide();
    selectLook(p.select, true);
    if (blankLabels && robot == 1) {
        p.pageLabel->clear();
        p.nameLabel->clear();
    }
}

bool RunControl::openPaneJob(int robot, const QString &name, int line)
{
    if (!validRobot(robot))
        return false;
    Pane &p = pane(robot);
    QTabWidget *tabs = m_page->ui->moreRobottabWidget;
    connectTabs(false);
    m_page->setCurrentIndex(CommandInsert::MultiRobotPage);
    // A floating process pop-up stays above the view: robots 2 to 4 raise it
    // at once, robot 1 once its job is shown (or refused).
    if (robot != 1)
        raiseFloatingWidgets();
    if (robot - 1 < tabs->count())
        tabs->setCurrentIndex(robot - 1);
    p.stack->setCurrentIndex(1);
    connectTabs(true);
    if (name.isEmpty()) {
        showPaneNotOpen(robot, true);
        return false;
    }
    p.notOpen->hide();
    p.variables->show();
    const QString path = jobFilePath(robotJobFolder(robot), name, QStringLiteral(".JBR"));
    int error = JobFileCannotOpen;
    JobProgram *program = nullptr;
    if (!path.isEmpty()) {
        error = JobFileTooShort;
        program = openJobFile(utf8ToAnsi(path.toUtf8().constData()).c_str(),
                              utf8ToAnsi(RobotView::robotTypeCode().toUtf8().constData()).c_str(), &error,
                              cooperativeModeName().toUtf8().constData());
    }
    if (!program) {
        QString text;
        int type = 1;
        switch (error) {
        case JobFileTooShort: text = tr("作业文件指令小于两行,打开失败"); break;
        case JobFileRobotMismatch:
            text = tr("作业文件<") + name + tr(">机器人类型与当前机器人类型不匹配，打开失败");
            break;
        case JobFileParseError: text = tr("作业文件解析失败,打开失败"); type = 4; break;
        case JobFileNoNop: text = tr("作业文件缺失NOP指令,打开失败"); break;
        case JobFileNoEnd: text = tr("作业文件缺失END指令,打开失败"); break;
        case JobFileNoNopNoEnd: text = tr("作业文件缺失NOP,END指令,打开失败"); break;
        // A missing or unreadable file says so, not "fewer than two lines".
        case JobFileCannotOpen: text = tr("作业文件<") + name + tr(">不存在或无法读取,打开失败"); break;
        default: break;
        }
        if (!text.isEmpty())
            SnackbarMessage::showMessage(text, 3000, type, type != 4);
        showPaneNotOpen(robot, false);
        if (robot == 1)
            raiseFloatingWidgets();
        return false;
    }
    p.program.reset(program);
    p.jobName = name;
    Json::Value open = robotBody(robot);
    open["jobName"] = name.toStdString();
    open["suffixname"] = ".JBR";
    send(0x3114, open);
    p.nameLabel->setText(name);
    fillPaneTable(robot);
    if (line != -1)
        selectPaneLine(robot, line);
    else
        updatePaneIndicator(robot);
    emit m_page->ci_WidgetTitle(4, 0, p.table->rowCount());
    if (robot == 1)
        raiseFloatingWidgets();
    return true;
}

void RunControl::fillPaneTable(int robot)
{
    Pane &p = pane(robot);
    QTableWidget *t = p.table;
    t->setRowCount(0);
    if (!p.program)
        return;
    std::unique_ptr<Command> temp;
    for (int r = 0; r < p.program->commandCount(); ++r) {
        const Command *c = p.program->peekCommand(r, temp);
        const int row = t->rowCount();
        t->insertRow(row);
        t->setRowHeight(row, 33);
        const QString text = App::isLanguageEnglish ? QString::fromStdString(c->toJobText())
                                                    : CommandInsert::commandDescriptionText(c);
        auto *item = new QTableWidgetItem(CommandInsert::removeDisableMark(text));
        t->setItem(row, 2, item);
        t->setItem(row, 1, centred(QString::number(row)));
        if (row > 0 && row + 1 < p.program->commandCount())
            item->setForeground(c->logout ? QColor(Qt::lightGray) : QColor(Qt::black));
    }
    if (t->rowCount() > 2)
        t->setCurrentCell(1, 2);
    selectPaneLine(robot, 0);
}

void RunControl::selectPaneLine(int robot, int row)
{
    Pane &p = pane(robot);
    QTableWidget *t = p.table;
    const int rows = t->rowCount();
    if (rows >= 3) {
        if (row > 0 && row < rows - 1)
            t->setCurrentCell(row, 2);
    } else if (rows == 2) {
        t->setCurrentCell(0, 2);
    } else {
        p.notOpen->setText(tr("未打开或找到程序，请在工程预览里打开或者新建一个程序"));
        p.notOpen->setStyleSheet(QStringLiteral("border-width:0px"));
        p.notOpen->show();
    }
    updatePaneIndicator(robot);
}

void RunControl::updatePaneIndicator(int robot)
{
    Pane &p = pane(robot);
    const int current = p.table->currentRow();
    const int page = current < 0 ? 0 : (current + 1 + 9) / 10;
    const int pages = (p.table->rowCount() + 9) / 10;
    p.pageLabel->setText(QStringLiteral("%1/%2").arg(page).arg(pages));
}

void RunControl::clearPanes()
{
    for (int robot = 1; robot <= 4; ++robot) {
        showPaneNotOpen(robot, false);
        selectLook(pane(robot).select, false);
    }
}

void RunControl::showPanesNotOpen()
{
    for (int robot = 1; robot <= 4; ++robot) {
        Pane &p = pane(robot);
        selectLook(p.select, false);
        p.table->clearContents();
        p.table->setRowCount(0);
        p.notOpen->setText(QStringLiteral("R%1").arg(robot) + tr("未打开或找到程序，请在工程预览里打开或者新建一个程序"));
        p.notOpen->show();
    }
    for (int robot = 1; robot <= 4; ++robot)
        pane(robot).variables->hide();
}

bool RunControl::loadPaneJob(int robot, const QString &name)
{
    if (!validRobot(robot))
        return false;
    Pane &p = pane(robot);
    const QString path = jobFilePath(robotJobFolder(robot), name, QStringLiteral(".JBR"));
    int error = 0;
    JobProgram *program = nullptr;
    if (!path.isEmpty())
        program = openJobFile(utf8ToAnsi(path.toUtf8().constData()).c_str(),
                              utf8ToAnsi(RobotView::robotTypeCode().toUtf8().constData()).c_str(), &error,
                              cooperativeModeName().toUtf8().constData());
    if (!program) {
        p.pageLabel->setText(QString());
        p.nameLabel->setText(QString());
        return false;
    }
    p.program.reset(program);
    p.jobName = name;
    p.nameLabel->setText(name);
    fillPaneTable(robot);
    selectPaneLine(robot, 1);
    return true;
}

void RunControl::stopRobot(int robot)
{
    Json::Value v = JsonPayload::robotBody(robot);
    v["type"] = 1;
    send(0x2401, v);
    writeLog(tr("停止Robot%1 robot=%1 type=1").arg(robot), 1);
}

void RunControl::switchServo(int robot)
{
    if (!onScreenKeyAllowed(false))
        return;
    const int servo = servoOf(robot);
    if (servo == 3 && robotProgramState(robot) == 2
        && pane(robot).servo->text() == tr("伺服停止")) {
        SnackbarMessage::showMessage(tr("当前状态不允许停止伺服"), 5000, 3, true);
        return;
    }
    // The request names the pane's robot, whichever robot is shown.
    int status;
    if (servo == 1 || servo == 3)
        status = 0;
    else if (servo == 0)
        status = 1;
    else
        return;
    Json::Value v = robotBody(robot);
    v["status"] = status;
    send(0x2001, v);
    writeLog(QStringLiteral("发送伺服状态 status=%1").arg(status), 1);
}

void RunControl::clearError(int robot)
{
    if (servoOf(robot) != 2 || !onScreenKeyAllowed(false))
        return;
    // The request names the pane's robot, not the robot shown last.
    send(0x3201, robotBody(robot));
    writeLog(tr("发送清除伺服错误"), 1);
}

void RunControl::updateServoButton(int robot)
{
    QPushButton *b = pane(robot).servo;
    switch (servoOf(robot)) {
    case 0:
        b->setText(tr("伺服准备"));
        b->setEnabled(true);
        break;
    case 1:
    case 3:
        b->setText(tr("伺服停止"));
        b->setEnabled(true);
        break;
    default:
        b->setEnabled(false);
        break;
    }
}
