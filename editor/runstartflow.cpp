#include "runstartflow.h"

#include <utility>

namespace {

template <typename R, typename... A>
R ask(const std::function<R(A...)> &f, R fallback, A... args)
{
    return f ? f(args...) : fallback;
}

} // namespace

RunStartFlow::RunStartFlow(Host host, QObject *parent) : QObject(parent), m_host(std::move(host)) {}

void RunStartFlow::singleQuerySent()
{
    m_singleArmed = true;
}

void RunStartFlow::buttonQuerySent()
{
    m_singleArmed = true;
    m_buttonQuery = true;
}

void RunStartFlow::multiStartBegins()
{
    m_multiQueries = 0;
    m_multiReplies = 0;
    m_collecting = true;
    for (RobotRow &row : m_rows)
        row = RowHidden;
    emit multiRowsChanged();
}

void RunStartFlow::multiQuerySent()
{
    ++m_multiQueries;
}

RunStartFlow::RobotRow RunStartFlow::robotRow(int robot) const
{
    return robot >= 1 && robot <= 4 ? m_rows[robot - 1] : RowHidden;
}

bool RunStartFlow::armedForSingle() const
{
    return m_singleArmed || (m_host.acceptsUnaskedReplies && m_host.acceptsUnaskedReplies());
}

void RunStartFlow::open(Question q)
{
    m_question = q;
    emit questionOpened(q);
}

void RunStartFlow::close()
{
    const Question q = m_question;
    m_question = NoQuestion;
    emit questionClosed(q);
}

void RunStartFlow::takeRunStatus(int robot, int status)
{
    if (m_question != NoQuestion || !armedForSingle())
        return;
    m_buttonQuery = false;
    m_robot = robot;
    m_status = status;
}

void RunStartFlow::takeContinueRun()
{
    if (m_question != NoQuestion || !armedForSingle())
        return;
    m_singleArmed = false;
    m_buttonQuery = false;
    for (int k = 1; k <= 4; ++k) {
        if (m_host.setStartLine)
            m_host.setStartLine(k, 0);
    }
    open(ContinueQuestion);
}

void RunStartFlow::takeLineRun()
{
    if (m_question != NoQuestion || !armedForSingle())
        return;
    m_singleArmed = false;
    m_buttonQuery = false;
    if (ask(m_host.multiRobotViewShown, false)) {
        const int k = m_robot;
        if (k < 1 || k > 4)
            return;
        const int s = ask(m_host.startLine, 0, k);
        const bool plain = s == 0 || s == 1 || s > ask(m_host.rowCount, 0, k);
        if (!plain && m_status != 1) {
            m_lineRobot = k;
            open(LineQuestion);
            return;
        }
        emit startRequested(k, plain ? m_status : 1, 0);
        if (m_host.setStartLine)
            m_host.setStartLine(k, 0);
        return;
    }
    const int s = ask(m_host.startLine, 0, 0);
    if (s == 0 || s == 1 || s > ask(m_host.rowCount, 0, 0) || ask(m_host.programRunStatus, 0) == 1) {
        emit startRequested(m_robot, m_status, 0);
        return;
    }
    m_lineRobot = 0;
    open(LineQuestion);
}

void RunStartFlow::answerContinue(bool fromBreakpoint)
{
    if (m_question != ContinueQuestion)
        return;
    close();
    if (!fromBreakpoint && m_host.setStartLine)
        m_host.setStartLine(0, 0);
    emit startRequested(m_robot, m_status, fromBreakpoint ? 1 : 0);
}

void RunStartFlow::answerLine(bool fromMarkedLine)
{
    if (m_question != LineQuestion)
        return;
    close();
    if (!fromMarkedLine && m_host.setStartLine) {
        m_host.setStartLine(0, 0);
        if (ask(m_host.multiRobotMode, false) && m_robot >= 1 && m_robot <= 4)
            m_host.setStartLine(m_robot, 1);
    }
    emit startRequested(m_robot, m_status, 0);
    if (m_lineRobot >= 1 && m_host.setStartLine)
        m_host.setStartLine(m_lineRobot, 0);
    m_lineRobot = 0;
}

void RunStartFlow::takeMultiReply(int robot, int continueRun, int status)
{
    if (!m_collecting || m_question != NoQuestion)
        return;
    ++m_multiReplies;
    if (robot >= 1 && robot <= 4) {
        RobotRow &row = m_rows[robot - 1];
        if (continueRun == 1) {
            row = RowContinue;
        } else if (continueRun == 0) {
            const bool plain = ask(m_host.startLine, 0, robot) < 2 || status == 1 || status == 2;
            row = plain ? RowHidden : RowFromLine;
        }
        emit multiRowsChanged();
    }
    if (m_multiReplies < m_multiQueries)
        return;
    m_collecting = false;
    m_multiReplies = 0;
    for (RobotRow row : m_rows) {
        if (row != RowHidden) {
            open(MultiQuestion);
            return;
        }
    }
    const int sum = ask(m_host.robotSum, 0);
    for (int k = 1; k <= sum && k <= 4; ++k) {
        if (ask(m_host.robotProgramState, 0, k) != 2)
            emit startRequested(k, 0, 0);
    }
}

void RunStartFlow::answerMulti(bool confirm, const QVector<bool> &switches)
{
    if (m_question != MultiQuestion)
        return;
    RobotRow rows[4];
    for (int i = 0; i < 4; ++i) {
        rows[i] = m_rows[i];
        m_rows[i] = RowHidden;
    }
    close();
    emit multiRowsChanged();
    if (!confirm)
        return;
    const int sum = ask(m_host.robotSum, 0);
    for (int k = 1; k <= sum && k <= 4; ++k) {
        const bool on = k - 1 < switches.size() && switches.at(k - 1);
        const bool toStart = rows[k - 1] != RowFromLine || !on;
        if (toStart && m_host.setStartLine)
            m_host.setStartLine(k, 1);
        const int continueRun = rows[k - 1] == RowContinue && on ? 1 : 0;
        emit startRequested(k, 0, continueRun);
    }
}
