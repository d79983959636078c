// The program page's run-control and multi-robot entry points: what the
// window manager and the main window call on the page, handed to RunControl
// and LocalVariablePage.
#include "commandinsert.h"
#include "localvariablepage.h"
#include "runcontrol.h"
#include "jobprogram.h"
#include "ui_commandinsert.h"

#include "components/ConfigFile/app.h"
#include "foundation/currentrobot.h"

#include <QLabel>
#include <QTabWidget>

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

QString CommandInsert::multiRobotJobName(int robot) const
{
    return m_runControl->paneJobName(robot);
}

namespace {
template <class T>
QMap<QString, T> variableMap(const std::map<std::string, T> &declared)
{
    QMap<QString, T> out;
    for (const auto &entry : declared)
        out.insert(QString::fromStdString(entry.first), entry.second);
    return out;
}
} // namespace

QMap<QString, int> CommandInsert::multiRobotIntVariableValues() const
{
    JobProgram *program = currentRobot == 0 ? m_runControl->paneProgram(multiRobotNumber) : nullptr;
    return program ? variableMap(program->intVariables()) : QMap<QString, int>();
}

QMap<QString, double> CommandInsert::multiRobotFloatVariableValues() const
{
    JobProgram *program = currentRobot == 0 ? m_runControl->paneProgram(multiRobotNumber) : nullptr;
    return program ? variableMap(program->floatVariables()) : QMap<QString, double>();
}

QMap<QString, bool> CommandInsert::multiRobotBoolVariableValues() const
{
    JobProgram *program = currentRobot == 0 ? m_runControl->paneProgram(multiRobotNumber) : nullptr;
    return program ? variableMap(program->boolVariables()) : QMap<QString, bool>();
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
    m_runControl->modeChanged(operationMode);
}

void CommandInsert::setCycleIndexOnce()
{
    m_runControl->setCycleOnce();
}

void CommandInsert::changeMoreRobotTab(int sum)
{
    m_runControl->rebuildTabs(sum);
}

void CommandInsert::showLocalVariablePage(int mode)
{
    m_localVariables->show(mode);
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
    if (robot >= 1 && robot <= 4 && m_runControl->paneJobName(robot).isEmpty() && !job.isEmpty())
        m_runControl->openPaneJob(robot, job, -1);
}
