#pragma once
// One robot object connected over loopback to the controller simulator, the
// way the pendant runs: requests reach the simulator, its answers come back
// through the real link, dispatch and wiring.
#include "app.h"
#include "controllersimulator.h"
#include "currentrobot.h"
#include "jsonpayload.h"
#include "linksettle.h"
#include "testsupport.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "tcpconnectmodule.h"
#include "teachboxdatabase.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace RobotFixture {

using TestSupport::settle;
using TestSupport::waitUntil;

inline QByteArray json(const char *text)
{
    return QByteArray(text) + '\n';
}

// Starts the simulator and a robot object linked to it.
inline Robot *startRobot(ControllerSimulator *sim)
{
    TestSupport::resetScratchRoot();
    TeachboxDatabase::getInstance();
    if (!sim->listen(0, 0))
        return nullptr;
    qputenv("VELMO_LINK_PORT", QByteArray::number(sim->linkPort()));
    qputenv("VELMO_CONTROLLER_IP", TestSupport::simAddress().toLatin1());
    auto *robot = new Robot;
    robot->startLink();
    if (!sim->waitForClient(8000) || !waitUntil([robot] { return robot->link()->isConnected(); }))
        return nullptr;
    robot->connected = true;
    return robot;
}

// The same with the program's robot object (Robot::getInstance), the one
// screens reach.
inline Robot *startSharedRobot(ControllerSimulator *sim)
{
    TestSupport::resetScratchRoot();
    TeachboxDatabase::getInstance();
    if (!sim->listen(0, 0))
        return nullptr;
    qputenv("VELMO_LINK_PORT", QByteArray::number(sim->linkPort()));
    qputenv("VELMO_CONTROLLER_IP", TestSupport::simAddress().toLatin1());
    Robot *robot = Robot::getInstance();
    robot->startLink();
    if (!sim->waitForClient(8000) || !waitUntil([robot] { return robot->link()->isConnected(); }))
        return nullptr;
    robot->connected = true;
    return robot;
}

// Puts the robot and the process-wide state back to a quiet teach mode with
// the servo running and a technician logged in.
inline void resetState(Robot *robot, ControllerSimulator *sim)
{
    settle(robot, sim);   // answers of the previous case arrive first
    robot->stopJogTimer();
    robot->m_operationMode = TEACH_MODE;
    robot->m_servoStatus = 3;
    robot->m_deadmanState = 1;
    robot->m_coordinationMode = 1;
    robot->m_speedIndex = 2;
    robot->recRunModeSpeed = true;
    robot->connected = true;
    robot->lastModeChangeTime = QDateTime();
    robot->m_zeroCalibrating = false;
    robot->m_syncAxisJogMode = 0;
    robot->m_externalAxisJog = 0;
    robot->m_programRunStatus = 0;
    robot->robotType = R_GENERAL_6S;
    robot->m_teachboxFinishInit = true;
    App::Simulation = false;
    App::userLevel = 1;
    App::pendingOperation = 0;
    App::ControllerModifyBoot = 2;
    App::isResetJob = false;
    App::boxEnable = false;
    App::speedKeysReady = false;
    App::specialProcess = 0;
    App::configFileMismatch = false;
    App::keepStepRunFlag = 0;
    setCurrentRobot(0, 1);
    for (SnackbarMessage *t : SnackbarMessage::messageList)
        t->delSnackbarMessage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sim->clearRequests();
}

inline QStringList toastTexts()
{
    QStringList out;
    for (const SnackbarMessage *t : SnackbarMessage::messageList)
        out << t->text;
    return out;
}

// Records the emissions of the named robot signals, in order, as
// "name" or "name:arg".
class SignalLog : public QObject
{
public:
    SignalLog(QObject *source, const QList<QByteArray> &signatures)
    {
        for (const QByteArray &sig : signatures) {
            auto *spy = new QSignalSpy(source, QByteArray("2") + sig);
            m_spies << qMakePair(sig, spy);
        }
    }
    ~SignalLog() override { qDeleteAll(spiesOnly()); }
    QStringList names() const
    {
        QStringList out;
        for (const auto &p : m_spies)
            for (int i = 0; i < p.second->count(); ++i)
                out << QString::fromLatin1(p.first.left(p.first.indexOf('(')));
        return out;
    }
    int count(const QByteArray &name) const
    {
        for (const auto &p : m_spies)
            if (p.first.startsWith(name + '('))
                return p.second->count();
        return 0;
    }
    QSignalSpy *spy(const QByteArray &name) const
    {
        for (const auto &p : m_spies)
            if (p.first.startsWith(name + '('))
                return p.second;
        return nullptr;
    }

private:
    QList<QSignalSpy *> spiesOnly() const
    {
        QList<QSignalSpy *> out;
        for (const auto &p : m_spies)
            out << p.second;
        return out;
    }
    QList<QPair<QByteArray, QSignalSpy *>> m_spies;
};

// The requests of one code the simulator received, as payload texts.
inline QStringList payloads(ControllerSimulator *sim, quint16 code)
{
    QStringList out;
    for (const auto &r : sim->requests(code))
        out << QString::fromUtf8(r.payload).trimmed();
    return out;
}

} // namespace RobotFixture
