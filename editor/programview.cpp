// The program page's run-control and multi-robot entry points: what the
// window manager and the main window call on the page, handed to RunControl
// and LocalVariablePage.
#include "commandinsert.h"
#include "localvariablepage.h"
#include "runcontrol.h"
#include "runlinetracker.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "ui_commandinsert.h"

#include "components/ConfigFile/app.h"
#include "foundation/currentrobot.h"
#include "foundation/helpers.h"
#include "link/jsonpayload.h"
#include "robot/robot.h"

#include <QLabel>
#include <QTabWidget>
#include <QTimer>

bool CommandInsert::JudgeCmdIsRightLogic()
{
    return m_runControl->firstLineAllowsStart();
}

void CommandInsert::runStateQuerySent()
{
    m_runControl->singleQuerySent();
}

int CommandInsert::startLine() const
{
    return m_runControl->startLine();
}

namespace {
int paneStartLine(const RunControl *rc, int robot)
{
    const int s = rc->startLineOf(robot);
    const QTableWidget *table = rc->paneTable(robot);
    return s > 0 && table && s < table->rowCount() ? s : 1;
}
} // namespace

int CommandInsert::startLineR1() const { return paneStartLine(m_runControl, 1); }
int CommandInsert::startLineR2() const { return paneStartLine(m_runControl, 2); }
int CommandInsert::startLineR3() const { return paneStartLine(m_runControl, 3); }
int CommandInsert::startLineR4() const { return paneStartLine(m_runControl, 4); }

int CommandInsert::startLineOfRobot(int robot) const
{
    return robot >= 1 && robot <= 4 ? paneStartLine(m_runControl, robot) : 1;
}

QString CommandInsert::multiRobotJobName(int robot) const
{
    return m_runControl->paneJobName(robot);
}

QMap<QString, int> CommandInsert::multiRobotIntVariableValues() const
{
    JobProgram *program = currentRobot == 0 ? m_runControl->paneProgram(multiRobotNumber) : nullptr;
    return program ? variablesByName(program->intVariables()) : QMap<QString, int>();
}

QMap<QString, double> CommandInsert::multiRobotFloatVariableValues() const
{
    JobProgram *program = currentRobot == 0 ? m_runControl->paneProgram(multiRobotNumber) : nullptr;
    return program ? variablesByName(program->floatVariables()) : QMap<QString, double>();
}

QMap<QString, bool> CommandInsert::multiRobotBoolVariableValues() const
{
    JobProgram *program = currentRobot == 0 ? m_runControl->paneProgram(multiRobotNumber) : nullptr;
    return program ? variablesByName(program->boolVariables()) : QMap<QString, bool>();
}

void CommandInsert::resetMultiRobotStartCount()
{
    m_runControl->resetMultiStart();
}

void CommandInsert::hideMultiRobotMarkers()
{
    m_runControl->hideMultiRobotPrompts();
}

void CommandInsert::startMoreRobotR1() { m_runControl->startFromKey(1); }
void CommandInsert::startMoreRobotR2() { m_runControl->startFromKey(2); }
void CommandInsert::startMoreRobotR3() { m_runControl->startFromKey(3); }
void CommandInsert::startMoreRobotR4() { m_runControl->startFromKey(4); }

void CommandInsert::stepProcessRespond()
{
    m_runControl->stepRequested();
}

void CommandInsert::requestRunLine()
{
    m_runControl->requestRunLine();
}

void CommandInsert::resetLineTracking(int operationMode)
{
    // The live lines of the previous mode are dropped; remote and run mode
    // follow the running line every 200 ms, teach mode applies each step
    // end once.
    m_runLines->resetForMode(operationMode);
    if (operationMode == 1 || operationMode == 2) {
        m_pStepLineTimer->stop();
        m_pJobLineTimer->start(200);
    } else {
        m_pJobLineTimer->stop();
    }
    ui->m_pBtnRemtoeReturn->hide();
}

void CommandInsert::setCycleIndexOnce()
{
    m_runControl->setCycleOnce();
}

void CommandInsert::changeMoreRobotTab(int sum)
{
    m_runControl->rebuildTabs(sum);
}

QString CommandInsert::runFromLineText() const
{
    return m_runControl->lineQuestionText();
}

void CommandInsert::showLocalVariablePage(int mode)
{
    m_localVariables->show(mode);
}

void CommandInsert::showPaneVariables(int robot)
{
    // The controller opens the pane's job again before its points are shown.
    const QString name = m_runControl->paneJobName(robot);
    if (!name.isEmpty()) {
        Json::Value v = JsonPayload::robotBody(robot);
        v["jobName"] = name.toStdString();
        v["suffixname"] = ".JBR";
        Robot::getInstance()->sendCommand(0x3114, JsonPayload::toBytes(v));
    }
    m_localVariables->show(1, robot);
}

void CommandInsert::clearRobotJobNames()
{
    m_runControl->clearPanes();
}

void CommandInsert::removeCycleDialog()
{
    m_runControl->closeCycleDialog();
}

void CommandInsert::disableRobotTabs()
{
    ui->moreRobottabWidget->setEnabled(false);
}

void CommandInsert::setEnableR1()
{
    ui->moreRobottabWidget->setEnabled(true);
}

void CommandInsert::showJobPage(int robot)
{
    if (robot >= 1 && robot <= 4)
        m_runControl->showPaneJob(robot);
}

bool CommandInsert::hideOpenErrorLabel(int robot)
{
    QLabel *labels[4] = {ui->m_pLabelOpenfileErrorNoSelectR1, ui->m_pLabelOpenfileErrorNoSelectR2,
                         ui->m_pLabelOpenfileErrorNoSelectR3, ui->m_pLabelOpenfileErrorNoSelectR4};
    if (robot < 1 || robot > 4 || labels[robot - 1]->isHidden())
        return false;
    labels[robot - 1]->hide();
    return true;
}

void CommandInsert::openJobFile(int robot, const QString &job)
{
    m_runControl->openPaneJob(robot, job, 1);
}

void CommandInsert::loadJobFileIfEmpty(int robot, const QString &job)
{
    if (robot >= 2 && robot <= 4 && m_runControl->paneJobName(robot).isEmpty())
        m_runControl->loadPaneJob(robot, job);
}

void CommandInsert::loadJobFileR2(const QString &name) { m_runControl->loadPaneJob(2, name); }
void CommandInsert::loadJobFileR3(const QString &name) { m_runControl->loadPaneJob(3, name); }
void CommandInsert::loadJobFileR4(const QString &name) { m_runControl->loadPaneJob(4, name); }

// The large-screen variant: the whole page enlarged by 1.28. The multi-robot
// tabs and the local-variable tabs are sized as a whole and their pages'
// widgets scaled each; the inner widgets of combo boxes and tab widgets size
// themselves and are not scaled a second time.
void CommandInsert::adjustLayout()
{
    if (screenMode != 1)
        return;
    for (int i = 0; i < count(); ++i)
        widget(i)->setFixedSize(size());
    scaleWidget(this, 1.28, 1.28);

    auto scaleBelow = [](QWidget *page) {
        for (QWidget *w : page->findChildren<QWidget *>())
            scaleWidget(w, 1.28, 1.28);
    };
    QTabWidget *robots = ui->moreRobottabWidget;
    robots->setFixedSize(718, 504);
    scaleWidget(robots, 1.28, 1.28);
    QWidget *robotTabs[4] = {ui->tab, ui->tab_2, ui->tab_3, ui->tab_4};
    QWidget *listPages[4] = {ui->pageProR1, ui->page_proR2, ui->page_proR3, ui->page_proR4};
    QWidget *jobPages[4] = {ui->pageJobR1, ui->pageJobR2, ui->pageJobR3, ui->pageJobR4};
    for (int k = 0; k < 4; ++k) {
        scaleBelow(robotTabs[k]);
        robotTabs[k]->setFixedSize(919, 645);
        listPages[k]->setFixedSize(919, 609);
        jobPages[k]->setFixedSize(919, 609);
    }
    QTabWidget *variables = ui->m_pTabVariate;
    variables->setFixedSize(606, 411);
    scaleWidget(variables, 1.28, 1.28);
    for (QWidget *page : {ui->tab_5, ui->tab_6, ui->tab_7, ui->tab_8, ui->tab_9}) {
        scaleBelow(page);
        page->setFixedSize(776, 485);
    }

    QList<QWidget *> inner = findComboBoxChildren(this);
    inner += findTabWidgetChildren(this);
    QStringList innerNames;
    for (QWidget *w : qAsConst(inner)) {
        if (!w->objectName().isEmpty())
            innerNames << w->objectName();
    }
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w == robots || w == variables || inner.contains(w)
            || (!w->objectName().isEmpty() && innerNames.contains(w->objectName())))
            continue;
        scaleWidget(w, 1.28, 1.28);
    }
    QTableWidget *table = ui->m_pJobCmdTableWidget;
    table->setColumnWidth(0, 15);
    table->setColumnWidth(1, 50);
    table->setColumnWidth(2, table->width() - 2 * table->frameWidth() - 65);
}
