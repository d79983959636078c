#pragma once
// The open job of one screen, bound to the controller. The document owns one
// parsed JobProgram; every edit is made on it first and, once it succeeded,
// sent to the controller as the same edit (0x31xx), so that the controller's
// copy of the job stays identical to the pendant's file without moving the
// file. Saving writes the job file and then tells the controller.
//
// Lines are 0-based: line 0 is NOP, the last line END; user instructions lie
// between them and only they can be inserted, changed or removed.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <json/json.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

class Command;
class JobPosition;
class JobProgram;
class Robot;
class VARCommand;

// The job folder of the current robot; empty when no robot 1 to 4 is chosen.
QString currentJobFolder();

// The file suffix of jobs: ".JBRPHF" in press tending, else ".JBR".
QString currentJobSuffix();

// The reset program's fixed name and suffix.
extern const char *const kResetProgramName;     // "RobotResetProgram"
extern const char *const kResetProgramSuffix;   // ".ResetPro"

// A program's variable table (name to value) as the screens take it.
template <class T>
QMap<QString, T> variablesByName(const std::map<std::string, T> &table)
{
    QMap<QString, T> out;
    for (const auto &v : table)
        out.insert(QString::fromStdString(v.first), v.second);
    return out;
}

class JobDocument
{
public:
    JobDocument();
    ~JobDocument();
    JobDocument(const JobDocument &) = delete;
    JobDocument &operator=(const JobDocument &) = delete;

    // ---- the open job ----
    const char *jobName() const { return m_jobName.c_str(); }
    const std::string &jobFilePath() const { return m_jobFilePath; }
    JobProgram *program() const { return m_program; }
    bool hasJob() const { return m_program != nullptr; }
    Command *commandAt(int line) const;
    std::vector<Command *> *commandList() const;
    int commandCount() const;
    std::string robotType() const;
    std::string cooperativeMode() const;

    void closeJob();
    // Creates the job, writes its file and announces it (0x3113, 0x3120).
    // False, with nothing changed, for a bad name or a failed write.
    bool newJob(const QString &name, const QString &robotType);
    bool openJob(const char *name, const char *robotType);
    bool openJobOfRobot(int robot, const char *name, const char *robotType);
    bool newResetProgram(const QString &name, const QString &robotType);
    bool openResetProgram(const QString &robotType);
    // Writes the job's file (atomically); only then sends 0x3120. The file is
    // the job's own, except in press tending (App::specialProcess 2), where
    // it is <job folder>/<pressTendingProgramName()>.JBRPHF whenever that
    // name is not empty. False when the file could not be written or the
    // notice could not be sent; lastSaveWroteFile() tells the two apart.
    bool saveJob();
    bool lastSaveWroteFile() const { return m_lastSaveWroteFile; }
    // Rewrites the job's own file from the program without telling the
    // controller (used to put the file back after a refused edit).
    bool writeJobFile();
    // True when a request can reach the controller now (or the pendant runs
    // without one).
    bool canReachController() const;

    // ---- a controller copy that may differ from the file ----
    // An edit cut short by a link loss is taken back on the pendant, but the
    // controller may hold part of it: what was on the wire when the link
    // went down may or may not have arrived. Such a job is marked, and once
    // the link is back resendToController() rebuilds the controller's copy
    // from the file: the job anew (0x3113), its points (0x3124), its lines
    // in order (0x3121) and the saved notice (0x3120). False, with the mark
    // kept, when something could not be sent.
    void markControllerCopyUncertain() { m_controllerCopyUncertain = m_program != nullptr; }
    bool controllerCopyUncertain() const { return m_controllerCopyUncertain; }
    bool resendToController();

    // The name of the program open on the press-tending screens; installed
    // by those screens.
    static std::function<QString()> pressTendingProgramName;

    // ---- lines ----
    // Inserts before `line` (1 to END's line), then sends 0x3121.
    // Ownership: an insert that is accepted (true) gives the instruction to
    // the program; one that is refused (false: no job, no instruction, a
    // line outside 1 to END's line, or a send that failed and was undone
    // locally) frees nothing and leaves the instruction with the caller, who
    // deletes or reuses it.
    bool insertCommand(int line, Command *command);
    // The 0x3121 request and its log line alone: nothing is checked against
    // or changed in the local program. False only without an instruction.
    bool sendInsertCommand(int line, Command *command);
    // The 0x3122 request and its log line alone, for an instruction that
    // the caller changed in place (or replaced); nothing changes locally.
    bool sendModifyCommand(int line, Command *command, int paraFlag);
    // Removes a user line (never NOP or END), then sends 0x3123. On false
    // the line is still there (a failed send is undone locally).
    bool removeCommand(int line);
    // Takes a user line out of the program without sending anything; the
    // caller owns the instruction. Null when the line is not a user line.
    Command *takeCommand(int line);
    // Puts an instruction back at `line` without sending anything.
    bool restoreCommand(int line, Command *command);
    // The 0x3123 request alone; nothing changes locally.
    bool sendDeleteCommand(int line);
    // 0x2401 {"type": 0} then 0x2501 for the open job from `line`.
    void sendRunFromLine(int line);
    bool sendNewJob(int robot, const QString &name);
    bool sendOpenJob(int robot, const QString &name);
    bool sendOpenResetProgram(int robot);

    // ---- points ----
    JobPosition *findPosition(const std::string &name) const;
    // Adds the point to the open job, then sends 0x3124. On false (no job,
    // empty, duplicate or global name) nothing is sent and the point stays
    // with the caller; on true the program owns it.
    bool addPosition(const std::string &name, JobPosition *point);
    bool setPointValues(const QString &name, const double values[21]);
    bool setPointValuesByKey(const std::string &key, const double values[21]);
    bool setPositionValues(const std::string &name, const QVector<double> &values);
    bool setRobotPositionValues(const std::string &name, const QVector<double> &values);
    void sendAddPosition(const JobPosition *point);
    void sendModifyPosition(const JobPosition *point);
    // Display texts of every point of one kind: key (first four characters
    // of the name) -> [table key, value texts...]; angles in degrees while
    // App::isDeg is set.
    QMap<QString, QStringList> positionTexts(int kind) const;
    // Settles the point a new instruction names (binds, or creates it from
    // the editor page's values). False: the instruction cannot be inserted.
    bool bindCommandPositions(Command *command, const QString &text, bool valuesFromText, int hand);

    // ---- variables ----
    QMap<QString, int> intVariableValues() const;
    QMap<QString, double> floatVariableValues() const;
    QMap<QString, bool> boolVariableValues() const;
    void setIntVariable(const QString &name, int value);
    void setFloatVariable(const QString &name, double value);
    void setBoolVariable(const QString &name, bool value);
    bool applyVariableDeclaration(VARCommand *command);

private:
    bool openFile(const QString &path, const char *robotType, bool report, const QString &name,
                  bool resetProgram);
    bool writeProgram(JobProgram *program, const std::string &path);
    // False when the request could not be handed to the link.
    bool send(quint16 code, const Json::Value &body) const;
    // Sends the instruction standing at `line` with request `code` (insert or
    // modify); `extra` holds the request's own members. False, and nothing
    // sent, when the line does not hold that instruction locally.
    bool sendLineCommand(quint16 code, int line, Command *command, Json::Value extra, const QString &logText);
    bool isUserLine(int line) const;

    JobProgram *m_program = nullptr;
    Robot *m_robot = nullptr;
    std::string m_jobName;
    std::string m_jobFilePath;
    bool m_lastSaveWroteFile = false;
    bool m_controllerCopyUncertain = false;
};
