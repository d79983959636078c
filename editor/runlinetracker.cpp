#include "runlinetracker.h"

namespace {

void setLine(RunLineReport &r, int robot, const QString &job, int line)
{
    r.robot = robot;
    r.job = job;
    r.line = line;
}

void setCycles(RunLineReport &r, int robot, int run, int total)
{
    r.cycleRobot = robot;
    r.cyclesDone = run;
    r.cyclesTotal = total;
}

} // namespace

void RunLineTracker::resetLive()
{
    liveReport = RunLineReport();
    for (int i = 0; i < 4; ++i) {
        robotLines[i] = RunLineReport();
        robotLines[i].robot = i + 1;
        robotCycles[i] = RunLineReport();
        shownRobotLines[i] = RunLineReport();
    }
    for (int i = 0; i < 5; ++i) {
        m_askedJob[i].clear();
        m_askedLine[i] = -1;
    }
}

void RunLineTracker::resetForMode(int mode)
{
    resetLive();
    m_live = mode == 1 || mode == 2;
}

void RunLineTracker::report(int robot, const QString &job, int line)
{
    Host *h = m_host;
    if (h->backgroundTaskEditing())
        return;
    if (!h->resetProgramOpen())
        h->recordOpenJob(robot, job);
    if (!m_live) {
        // teach mode: one step record, applied by the step clock (at once
        // as well while the no-program message is shown)
        setLine(teachReport, robot, job, line);
        h->startStepClock();
        if (h->noJobLabelVisible())
            apply(robot, job, line);
        return;
    }
    const int mode = h->operationMode();
    if (mode == 1) {
        // remote mode: only the robot chosen on the remote page counts
        const int remote = h->remoteRobot();
        if (robot != remote)
            return;
        if (!h->hasCurrentRow() && (!h->openRemoteJob(job) || !h->hasCurrentRow()))
            return;
        if (job != h->openJobName()) {
            if (job.isEmpty()) {
                h->showNoJob();
                return;
            }
            if (!h->openRemoteJob(job))
                return;
            h->recordOpenJob(remote, job);
            if (line == -1)
                h->selectLine(h->rowCount() - 1);
            else
                setLine(liveReport, robot, job, line);
            return;
        }
        if (line >= 0 && line < h->rowCount())
            setLine(liveReport, robot, job, line);
        return;
    }
    if (h->currentRobot() != 0) {
        setLine(liveReport, robot, job, line);
    } else if (robot >= 1 && robot <= 4) {
        setLine(robotLines[robot - 1], robot, job, line);
        apply(robot, job, line);
    }
    if (mode == 2 && h->noJobLabelVisible() && openWanted(0, job, line, false))
        h->requestOpenJob(job, line);
}

void RunLineTracker::storeTeachCycles(int robot, int run, int total)
{
    setCycles(teachReport, robot, run, total);
}

void RunLineTracker::storeRunCycles(int robot, int run, int total)
{
    setCycles(liveReport, robot, run, total);
}

void RunLineTracker::storeRobotCycles(int robot, int run, int total)
{
    if (robot >= 1 && robot <= 4)
        setCycles(robotCycles[robot - 1], robot, run, total);
}

bool RunLineTracker::openWanted(int slot, const QString &job, int line, bool opened)
{
    if (opened) {
        m_askedJob[slot].clear();
        m_askedLine[slot] = -1;
        return false;
    }
    // Asked already for this very report and still not open: the open
    // failed (and said so once); wait for another report.
    if (m_askedJob[slot] == job && m_askedLine[slot] == line)
        return false;
    m_askedJob[slot] = job;
    m_askedLine[slot] = line;
    ++m_openRequests;
    return true;
}

void RunLineTracker::apply(int robot, const QString &job, int line)
{
    Host *h = m_host;
    const int mode = h->operationMode();
    if (mode == 1) {
        h->clearStartMarks();
        if (!h->resetProgramOpen())
            h->markStartLine(line);
        h->selectLine(line);
        return;
    }
    if (h->currentRobot() == 0) {
        if (robot < 1 || robot > 4 || h->shownRobotTab() != robot)
            return;
        const bool sameJob = h->robotJobName(robot) == job;
        if (!h->robotTableHasCurrentRow(robot) || !sameJob) {
            if (openWanted(robot, job, line, sameJob && h->robotTableHasCurrentRow(robot)))
                h->openRobotJobAt(robot, job, line);
            if (!sameJob)
                return;
        } else {
            openWanted(robot, job, line, true);
        }
        if (line >= 0 && line < h->robotRowCount(robot))
            h->selectRobotLine(robot, line);
        return;
    }
    if (!h->hasCurrentRow() || robot != h->currentRobot())
        return;
    if (line != startLine && startLine > 0 && startLine < h->rowCount())
        h->clearStartMark(startLine);
    if (h->resetProgramOpen()) {
        startLine = line;
        h->selectLine(line);
        return;
    }
    h->markStartLine(line);
    startLine = line;
    if (h->openJobName() != job) {
        if (openWanted(0, job, line, false))
            h->requestOpenJob(job, line);
        return;
    }
    openWanted(0, job, line, true);
    if (line >= 0 && line < h->rowCount())
        h->selectLine(line);
}

bool RunLineTracker::tick()
{
    Host *h = m_host;
    switch (h->operationMode()) {
    case 1:
        if (!liveReport.isEmpty() && h->servoRunning() && !h->programFieldStopped())
            apply(liveReport.robot, liveReport.job, liveReport.line);
        return false;
    case 2:
        if (h->currentRobot() != 0) {
            if (!liveReport.isEmpty() && !h->programFieldStopped())
                apply(liveReport.robot, liveReport.job, liveReport.line);
            if (liveReport.cyclesTotal != -1)
                h->updateCycles(liveReport.cycleRobot, liveReport.cyclesDone, liveReport.cyclesTotal);
            return false;
        } else {
            const int n = h->multiRobotNumber();
            if (n < 1 || n > 4)
                return false;
            RunLineReport &line = robotLines[n - 1];
            RunLineReport &shown = shownRobotLines[n - 1];
            if (!line.isEmpty()) {
                const bool changed = line.job != shown.job || line.line != shown.line;
                if (h->programRunState(n) == 2 || (!shown.isEmpty() && changed)) {
                    shown = line;
                    apply(line.robot, line.job, line.line);
                }
            }
            const RunLineReport &cycles = robotCycles[n - 1];
            if (cycles.cyclesTotal != -1)
                h->updateCycles(cycles.cycleRobot, cycles.cyclesDone, cycles.cyclesTotal);
            return false;
        }
    default:
        if (teachReport.isEmpty())
            return false;
        apply(teachReport.robot, teachReport.job, teachReport.line);
        if (teachReport.cyclesTotal != -1)
            h->updateCycles(teachReport.cycleRobot, teachReport.cyclesDone, teachReport.cyclesTotal);
        return true;
    }
}

void RunLineTracker::programStopped()
{
    if (m_host->operationMode() != 2 || m_host->currentRobot() == 0 || liveReport.isEmpty())
        return;
    apply(liveReport.robot, liveReport.job, liveReport.line);
}
