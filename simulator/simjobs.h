#pragma once
// The controller's own copy of each robot's job files. The simulator replays
// on it the job commands the pendant sends for its open job (new, open,
// saved, insert, modify, delete, add and modify point, run from a line), so a
// test can compare it with the pendant's file after any sequence of edits.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

class ControllerSimulator;
class JobProgram;

class SimJobStore
{
public:
    SimJobStore() = default;
    ~SimJobStore();
    SimJobStore(const SimJobStore &) = delete;
    SimJobStore &operator=(const SimJobStore &) = delete;

    // Puts a job file into the controller's copy, as the file transfer
    // would (robot 1 to 4, "NAME.JBR"). False when the text does not parse.
    bool putFile(int robot, const QString &fileName, const QByteArray &text);
    // The controller's copy in job-file form without its ///DATE line; empty
    // when the controller has no such job.
    QByteArray fileText(int robot, const QString &fileName) const;
    QStringList fileNames(int robot) const;

    // The job the robot has open ("NAME.JBR"), its save count and the last
    // run request.
    QString openJob(int robot) const;
    int savedCount(int robot) const;
    QString runJob(int robot) const;
    int runLine(int robot) const;
    // The start line the pendant marked (0x9104), -1 when none.
    int startLine(int robot) const;

    // The job commands applied for one robot, in order, each as the code and
    // its line ("0x3121 3", "0x3123 2", "0x3120").
    QStringList edits(int robot) const;

    // Every request the controller could not apply, in order.
    QStringList errors() const { return m_errors; }
    void clear();

    // ---- used by the request handlers ----
    JobProgram *program(int robot, const QString &fileName) const;
    JobProgram *openProgram(int robot) const;
    void create(int robot, const QString &name, const QString &suffix, const QString &robotType);
    bool open(int robot, const QString &fileName);
    void markSaved(int robot, const QString &fileName);
    void setRun(int robot, const QString &job, int line);
    void setStartLine(int robot, const QString &job, int line);
    void error(const QString &text) { m_errors << text; }
    void recordEdit(int robot, const QString &edit);

private:
    struct RobotJobs {
        std::map<QString, JobProgram *> programs;
        QString open;
        int saved = 0;
        QString runJob;
        int runLine = -1;
        QString startJob;
        int startLine = -1;
        QStringList edits;
    };
    RobotJobs *jobs(int robot);
    const RobotJobs *jobs(int robot) const;

    RobotJobs m_robots[4];
    QStringList m_errors;
};

// The job store of a simulator (created with its handlers).
SimJobStore &simJobStore(ControllerSimulator &sim);

// A job run as a commissioned controller runs it (SimState::runsJobs): the
// servo and program state go to running and the running line moves on by
// itself until a stop or the last cycle ends it (handlers_run.cpp).
void startSimulatedRun(ControllerSimulator &sim, int robot, const QString &job, int line);
// Ends a run of the robot (nothing when none runs): servo back to ready,
// program state stopped.
void stopSimulatedRun(ControllerSimulator &sim, int robot);
bool simulatedRunActive(ControllerSimulator &sim, int robot);
