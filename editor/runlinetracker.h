#pragma once
// Following the line the controller runs. The reports it sends (running
// line 0x3504, step end 0x3501) and the cycle counts are kept as records by
// report() and the store functions; a 200 ms clock applies the records to
// the job tables (tick), so a burst of reports moves the table once per
// tick. Remote and run mode keep the live record, applied again on every
// tick of the live clock; teach mode keeps one step record, applied by the
// step clock, which stops after use. The tracker decides; the program editor
// (its Host) shows. The clocks belong to the host (the editor's timers, or a
// test that ticks by hand), so the tracker itself holds no timer.
#include <QString>

struct RunLineReport {
    int robot = 1;
    QString job;                // empty: nothing reported
    int line = 1;
    int cycleRobot = 1;
    int cyclesDone = 0;
    int cyclesTotal = -1;       // 0 endless, -1 no cycle information
    bool isEmpty() const { return job.isEmpty(); }
};

class RunLineTracker
{
public:
    class Host
    {
    public:
        virtual ~Host() = default;
        virtual int operationMode() const = 0;          // 0 teach, 1 remote, 2 run
        virtual int currentRobot() const = 0;           // 0: all robots shown
        virtual int multiRobotNumber() const = 0;
        virtual bool servoRunning() const = 0;
        virtual bool programFieldStopped() const = 0;   // the status bar's program field reads "停止"
        virtual int programRunState(int robot) const = 0;
        virtual bool resetProgramOpen() const = 0;
        virtual bool backgroundTaskEditing() const = 0;
        // single-robot job table
        virtual QString openJobName() const = 0;
        virtual int rowCount() const = 0;
        virtual bool hasCurrentRow() const = 0;
        virtual bool noJobLabelVisible() const = 0;     // the no-program message is shown
        virtual void clearStartMarks() = 0;             // column 0 of every row
        virtual void clearStartMark(int row) = 0;
        virtual void markStartLine(int line) = 0;       // ">" and the run-from-line text
        virtual void selectLine(int line) = 0;
        virtual void requestOpenJob(const QString &job, int line) = 0;
        virtual void showNoJob() = 0;                   // the no-program state
        // the robot a job is recorded as open for
        virtual void recordOpenJob(int robot, const QString &job) = 0;
        // remote mode: the robot chosen on the remote page and the opening
        // of its job (parsed, shown in the table); false when it failed
        virtual int remoteRobot() const = 0;
        virtual bool openRemoteJob(const QString &job) = 0;
        // multi-robot view
        virtual int shownRobotTab() const = 0;          // 1 to 4
        virtual QString robotJobName(int robot) const = 0;
        virtual bool robotTableHasCurrentRow(int robot) const = 0;
        virtual int robotRowCount(int robot) const = 0;
        virtual void openRobotJobAt(int robot, const QString &job, int line) = 0;
        virtual void selectRobotLine(int robot, int line) = 0;
        virtual void updateCycles(int robot, int done, int total) = 0; // the cycle labels and buttons
        // the one-off step clock of teach mode (started unless it runs)
        virtual void startStepClock() = 0;
    };

    explicit RunLineTracker(Host *host) : m_host(host) {}

    // ---- records (filled by report() and the store functions) ----
    RunLineReport teachReport;
    RunLineReport liveReport;
    RunLineReport robotLines[4];
    RunLineReport robotCycles[4];
    RunLineReport shownRobotLines[4];
    int startLine = 0;

    // Drops the live records (a change of operation mode); the teach record
    // stays.
    void resetLive();
    // A change of operation mode: the live records dropped, and the tracking
    // of remote and run mode (live) or of teach mode switched on.
    void resetForMode(int mode);
    bool liveTracking() const { return m_live; }
    bool teachTracking() const { return !m_live; }

    // A reported line (0x3501, 0x3504), kept or applied by mode.
    void report(int robot, const QString &job, int line);
    // Cycle counts kept for the next tick: teach mode, run mode with one
    // robot, run mode in the multi-robot view (robots 1 to 4).
    void storeTeachCycles(int robot, int run, int total);
    void storeRunCycles(int robot, int run, int total);
    void storeRobotCycles(int robot, int run, int total);

    // Applies one report to the display.
    void apply(int robot, const QString &job, int line);
    // One clock tick. Returns true when the step clock may stop (a teach
    // report was applied).
    bool tick();
    // The program stopped: the last live line is shown once more.
    void programStopped();

    // How often an open of a job that could not be opened was asked for
    // (tests, diagnostics).
    int openRequests() const { return m_openRequests; }

private:
    bool openWanted(int robotSlot, const QString &job, int line, bool opened);

    Host *m_host;
    bool m_live = false;
    // The (job, line) whose open was asked for last, per view (0 the single
    // view, 1 to 4 the robot panes): an open that did not succeed is not
    // asked for again until the report changes.
    QString m_askedJob[5];
    int m_askedLine[5] = {-1, -1, -1, -1, -1};
    int m_openRequests = 0;
};
