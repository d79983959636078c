#include "robotswitch.h"

#include "jsonpayload.h"

#include <QCoreApplication>

namespace {
using JsonPayload::robotBody;

Json::Value changeBody(int mode, int robot)
{
    Json::Value body = JsonPayload::robotBody(robot);
    body["mode"] = mode;
    return body;
}
} // namespace

RobotSwitch::KeyPlan RobotSwitch::keyRequests(int operationMode, int target, int deadman, int servo)
{
    KeyPlan plan;
    if (operationMode == 0) {
        if (deadman == 1 && servo == 3) {
            plan.refusal = QCoreApplication::translate("CMainInterface", "上电不允许切换机器人");
            return plan;
        }
        plan.requests = {{0x2002, robotBody(target)},
                         {0x5001, changeBody(0, target)},
                         {0x3D02, robotBody(target)},
                         {0x5012, robotBody(target)}};
    } else if (operationMode == 2) {
        if (servo == 3) {
            plan.refusal = QCoreApplication::translate("CMainInterface", "运行中，禁止切换机器人!");
            return plan;
        }
        const bool all = target == 0;
        const int robot = all ? 1 : target;
        plan.requests = {{0x5001, changeBody(all ? 1 : 0, robot)},
                         {0x2002, robotBody(robot)},
                         {0x3D02, robotBody(robot)},
                         {0x5012, robotBody(robot)}};
    }
    return plan;
}

RobotSwitch::RobotSwitch()
    : RobotSwitch(Timing())
{
}

RobotSwitch::RobotSwitch(Timing timing, QObject *parent)
    : QObject(parent)
    , m_timing(timing)
{
    m_keyLock.setSingleShot(true);
}

void RobotSwitch::run(QVector<Step> steps)
{
    if (steps.isEmpty())
        return;
    m_pending.enqueue(std::move(steps));
    if (m_running)
        return;
    m_running = true;
    m_current = m_pending.dequeue();
    m_index = 0;
    next();
}

// Runs steps up to the first pause, then comes back on the timer.
void RobotSwitch::next()
{
    while (true) {
        if (m_index >= m_current.size()) {
            if (m_pending.isEmpty()) {
                m_running = false;
                m_current.clear();
                emit idle();
                return;
            }
            m_current = m_pending.dequeue();
            m_index = 0;
            continue;
        }
        const Step step = m_current.at(m_index++);
        if (!step.act()) {
            m_index = m_current.size();
            continue;
        }
        if (step.pauseAfter > 0 && m_index < m_current.size()) {
            QTimer::singleShot(step.pauseAfter, this, [this] { next(); });
            return;
        }
    }
}

bool RobotSwitch::lockKey()
{
    if (m_keyLock.isActive())
        return false;
    m_keyLock.start(m_timing.keyLockout);
    return true;
}
