#pragma once
// Following the line the controller runs: the reports it sends (running
// line, step end) are kept as records and applied to the job table by a
// 200 ms tick. The tracker decides; the program editor (its Host) shows.
// The tick comes from outside (the editor's timers, or a test), so the
// tracker itself holds no timer.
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
        // single-robot job table
        virtual QString openJobName() const = 0;
        virtual int rowCount() const = 0;
        virtual bool hasCurrentRow() const = 0;
        virtual void clearStartMarks() = 0;             // column 0 of every row
        virtual void clearStartMark(int row) = 0;
        virtual void markStartLine(int line) = 0;       // ">" and the run-from-line text
        virtual void selectLine(int line) = 0;
        virtual void requestOpenJob(const QString &job, int line) = 0;
        // multi-robot view
        virtual int shownRobotTab() const = 0;          // 1 to 4
        virtual QString robotJobName(int robot) const = 0;
        virtual bool robotTableHasCurrentRow(int robot) const = 0;
        virtual int robotRowCount(int robot) const = 0;
        virtual void openRobotJobAt(int robot, const QString &job, int line) = 0;
        virtual void selectRobotLine(int robot, int line) = 0;
        virtual void updateCycles(int done, int total) = 0;   // the cycle label
    };

    explicit RunLineTracker(Host *host) : m_host(host) {}

    // ---- records (filled by the report handlers) ----
    RunLineReport teachReport;
    RunLineReport liveReport;
    RunLineReport robotLines[4];
    RunLineReport robotCycles[4];
    RunLineReport shownRobotLines[4];
    int startLine = 0;

    // Drops the live records (a change of operation mode).
    void resetLive();

    // Applies one report to the display.
    void apply(int robot, const QString &job, int line);
    // One timer tick. Returns true when the step timer may stop (a teach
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
    // The (job, line) whose open was asked for last, per view (0 the single
    // view, 1 to 4 the robot panes): an open that did not succeed is not
    // asked for again until the report changes.
    QString m_askedJob[5];
    int m_askedLine[5] = {-1, -1, -1, -1, -1};
    int m_openRequests = 0;
};
