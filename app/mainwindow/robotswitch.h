#pragma once
// Robot switching. The Rob key's switch request is decided by keyRequests
// (a table of the operating mode, the servo and the enabling switch); a
// second key press within the lock-out after a switch is ignored. The
// queries and screen changes that follow a switch run as a sequence of steps
// with pauses between them, one switch after the other, on a timer: nothing
// waits in a nested event loop.
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>
#include <json/value.h>

class RobotSwitch : public QObject
{
    Q_OBJECT
public:
    struct Timing
    {
        int betweenQueries = 50;   // between the queries that follow a switch
        int keyLockout = 100;      // after a Rob key switch request
    };

    // One step: its action (false ends the sequence there) and the pause
    // before the next step.
    struct Step
    {
        std::function<bool()> act;
        int pauseAfter = 0;
    };

    struct Request
    {
        quint16 command;
        Json::Value body;
    };
    // What the Rob key asks for switching to `target` (0: all robots in run
    // mode): the requests in their order, or the toast that refuses it.
    struct KeyPlan
    {
        QString refusal;
        QVector<Request> requests;
    };
    static KeyPlan keyRequests(int operationMode, int target, int deadman, int servo);

    RobotSwitch();
    explicit RobotSwitch(Timing timing, QObject *parent = nullptr);

    // Runs the steps after those of earlier switches still running.
    void run(QVector<Step> steps);
    bool isRunning() const { return m_running; }

    // Starts the key lock-out; false (and nothing started) while it runs.
    bool lockKey();
    bool isKeyLocked() const { return m_keyLock.isActive(); }

    const Timing &timing() const { return m_timing; }
    void setTiming(const Timing &timing) { m_timing = timing; }

signals:
    // The last queued step has run.
    void idle();

private:
    void next();

    Timing m_timing;
    QQueue<QVector<Step>> m_pending;
    QVector<Step> m_current;
    int m_index = 0;
    bool m_running = false;
    QTimer m_keyLock;
};
