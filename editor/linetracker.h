#pragma once
// Where the running job is: the controller's line reports (0x3504, 0x3501)
// are kept as pending records and applied to the job tables by a clock, so a
// burst of reports moves the table once per tick. In remote and run mode a
// live clock applies the latest record every period; in teach mode one
// record is applied once by a one-off tick. The cycle counts reported in run
// mode wait in the same records.
//
// The clock is a pair of timers; a test drives it by calling tick() itself
// after setClockDriven(true).
#include <QObject>
#include <QString>
#include <functional>

class QTimer;

class LineTracker : public QObject
{
    Q_OBJECT
public:
    struct Record {
        int robot = 1;
        QString jobName;
        int line = 1;
        int cycleRobot = 1;
        int runCount = 0;
        int totalCount = -1; // -1: no count waiting
    };

    // What the tracker reads of and does to the program page.
    struct Host {
        std::function<int()> operationMode;   // 0 teach, 1 remote, 2 run
        std::function<int()> currentRobot;    // 0 in the multi-robot view
        std::function<int()> remoteRobot;     // robot chosen on the remote page
        std::function<int()> rowCount;
        std::function<bool()> hasCurrentRow;
        std::function<QString()> lastJobName;
        std::function<bool()> noJobLabelVisible;
        std::function<bool()> backgroundTaskEditing;
        std::function<bool()> resetProgramOpen;
        std::function<void(int robot, const QString &job)> recordOpenJob;
        std::function<bool(const QString &job)> openRemoteJob; // opens and fills the table
        std::function<void()> showNoJob;
        std::function<void()> selectLastRow;
        std::function<void(int robot, const QString &job, int line)> applyLine;
        std::function<void(const QString &job, int line)> openControllerJob;
        std::function<void(int robot, int run, int total)> showCycles;
    };

    LineTracker(Host host, int periodMs, QObject *parent = nullptr);

    void setClockDriven(bool driven) { m_driven = driven; }
    // A mode change: pending live lines and counts dropped, tracking switched.
    void resetForMode(int mode);
    // A reported line (0x3501, 0x3504).
    void report(int robot, const QString &job, int line);
    // A cycle count reported in run mode, kept until the next tick.
    void storeRunCycles(int robot, int run, int total);
    void storeRobotCycles(int robot, int run, int total);
    void storeTeachCycles(int robot, int run, int total);

    bool liveTracking() const { return m_live; }
    bool teachTracking() const { return m_teach; }
    const Record &runModePending() const { return m_runPending; }
    const Record &teachModePending() const { return m_teachPending; }
    const Record &robotLine(int robot) const { return m_robotLines[qBound(1, robot, 4) - 1]; }

public slots:
    // One tick of the live clock.
    void tick();
    // The one-off tick of teach mode.
    void teachTick();

private:
    void startTeachClock();
    bool has(const std::function<bool()> &f) const { return f && f(); }

    Host m_host;
    bool m_driven = false;
    bool m_live = false;
    bool m_teach = true;
    bool m_teachTickDue = false;
    Record m_runPending;
    Record m_teachPending;
    Record m_robotLines[4];
    Record m_robotCycles[4];
    QTimer *m_liveTimer = nullptr;
    QTimer *m_teachTimer = nullptr;
};
