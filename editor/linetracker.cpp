#include "linetracker.h"

#include <QTimer>

#include <utility>

namespace {

void setLine(LineTracker::Record &r, int robot, const QString &job, int line)
{
    r.robot = robot;
    r.jobName = job;
    r.line = line;
}

void setCycles(LineTracker::Record &r, int robot, int run, int total)
{
    r.cycleRobot = robot;
    r.runCount = run;
    r.totalCount = total;
}

} // namespace

LineTracker::LineTracker(Host host, int periodMs, QObject *parent) : QObject(parent), m_host(std::move(host))
{
    m_liveTimer = new QTimer(this);
    m_liveTimer->setInterval(periodMs);
    connect(m_liveTimer, &QTimer::timeout, this, &LineTracker::tick);
    m_teachTimer = new QTimer(this);
    m_teachTimer->setInterval(periodMs);
    m_teachTimer->setSingleShot(true);
    connect(m_teachTimer, &QTimer::timeout, this, &LineTracker::teachTick);
    for (int k = 0; k < 4; ++k)
        m_robotLines[k].robot = k + 1;
}

void LineTracker::resetForMode(int mode)
{
    m_runPending = Record();
    for (int k = 0; k < 4; ++k) {
        m_robotLines[k] = Record();
        m_robotLines[k].robot = k + 1;
        m_robotCycles[k] = Record();
    }
    if (mode == 1 || mode == 2) {
        m_teach = false;
        m_teachTimer->stop();
        m_teachTickDue = false;
        m_live = true;
        if (!m_driven)
            m_liveTimer->start();
    } else {
        m_liveTimer->stop();
        m_live = false;
        m_teach = true;
    }
}

void LineTracker::startTeachClock()
{
    m_teachTickDue = true;
    if (!m_driven && !m_teachTimer->isActive())
        m_teachTimer->start();
}

void LineTracker::report(int robot, const QString &job, int line)
{
    if (has(m_host.backgroundTaskEditing))
        return;
    if (!has(m_host.resetProgramOpen) && m_host.recordOpenJob)
        m_host.recordOpenJob(robot, job);
    if (m_live) {
        const int mode = m_host.operationMode ? m_host.operationMode() : 0;
        if (mode == 1) {
            const int remote = m_host.remoteRobot ? m_host.remoteRobot() : 1;
            if (robot != remote)
                return;
            if (!has(m_host.hasCurrentRow)) {
                if (!m_host.openRemoteJob || !m_host.openRemoteJob(job) || !has(m_host.hasCurrentRow))
                    return;
            }
            const QString shown = m_host.lastJobName ? m_host.lastJobName() : QString();
            if (job != shown) {
                if (job.isEmpty()) {
                    if (m_host.showNoJob)
                        m_host.showNoJob();
                    return;
                }
                if (!m_host.openRemoteJob || !m_host.openRemoteJob(job))
                    return;
                if (m_host.recordOpenJob)
                    m_host.recordOpenJob(remote, job);
                if (line == -1) {
                    if (m_host.selectLastRow)
                        m_host.selectLastRow();
                } else {
                    setLine(m_runPending, robot, job, line);
                }
                return;
            }
            const int rows = m_host.rowCount ? m_host.rowCount() : 0;
            if (line >= 0 && line < rows)
                setLine(m_runPending, robot, job, line);
            return;
        }
        const int current = m_host.currentRobot ? m_host.currentRobot() : 1;
        if (current != 0) {
            setLine(m_runPending, robot, job, line);
        } else if (robot >= 1 && robot <= 4) {
            setLine(m_robotLines[robot - 1], robot, job, line);
            if (m_host.applyLine)
                m_host.applyLine(robot, job, line);
        }
        if (mode == 2 && has(m_host.noJobLabelVisible) && m_host.openControllerJob)
            m_host.openControllerJob(job, line);
        return;
    }
    if (m_teach) {
        setLine(m_teachPending, robot, job, line);
        startTeachClock();
        if (has(m_host.noJobLabelVisible) && m_host.applyLine)
            m_host.applyLine(robot, job, line);
    }
}

void LineTracker::storeRunCycles(int robot, int run, int total)
{
    setCycles(m_runPending, robot, run, total);
}

void LineTracker::storeRobotCycles(int robot, int run, int total)
{
    if (robot >= 1 && robot <= 4)
        setCycles(m_robotCycles[robot - 1], robot, run, total);
}

void LineTracker::storeTeachCycles(int robot, int run, int total)
{
    setCycles(m_teachPending, robot, run, total);
}

void LineTracker::tick()
{
    if (!m_runPending.jobName.isEmpty()) {
        if (m_host.applyLine)
            m_host.applyLine(m_runPending.robot, m_runPending.jobName, m_runPending.line);
        m_runPending.jobName.clear();
    }
    if (m_runPending.totalCount != -1) {
        if (m_host.showCycles)
            m_host.showCycles(m_runPending.cycleRobot, m_runPending.runCount, m_runPending.totalCount);
        m_runPending.totalCount = -1;
    }
    for (Record &r : m_robotCycles) {
        if (r.totalCount == -1)
            continue;
        if (m_host.showCycles)
            m_host.showCycles(r.cycleRobot, r.runCount, r.totalCount);
        r.totalCount = -1;
    }
}

void LineTracker::teachTick()
{
    m_teachTimer->stop();
    if (!m_teachTickDue)
        return;
    m_teachTickDue = false;
    if (!m_teachPending.jobName.isEmpty() && m_host.applyLine)
        m_host.applyLine(m_teachPending.robot, m_teachPending.jobName, m_teachPending.line);
    if (m_teachPending.totalCount != -1 && m_host.showCycles)
        m_host.showCycles(m_teachPending.cycleRobot, m_teachPending.runCount, m_teachPending.totalCount);
}
