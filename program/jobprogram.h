#pragma once
// One job program in memory (points, variables, robot information and the
// instruction list from NOP to END), and the job file it is read from and
// written to.
#include <json/json.h>
#include <map>
#include <string>
#include <vector>

class Command;

// Point kind by name: P 1, E 2, S 3, R 4, GP (or G and three digits) 5, GE 6.
int positionKindOfName(const std::string &name);
int positionNumberOfName(const std::string &name);
std::string positionKindPrefix(int kind);

class JobPosition
{
public:
    static constexpr int kValues = 21;
    JobPosition() = default;
    void setName(const std::string &name);
    // The point's job-file line. Values whose magnitude is below 0.0001 are
    // written as 0 and become 0 in the record.
    std::string toText();
    Json::Value toJson() const;
    void fromJson(const Json::Value &value);

    int valueCount = 0;
    double data[kValues] = {};
    int ctype = 0;
    std::string name;
};

class JobPositionTable
{
public:
    JobPositionTable() = default;
    ~JobPositionTable();
    JobPositionTable(const JobPositionTable &) = delete;
    JobPositionTable &operator=(const JobPositionTable &) = delete;

    JobPosition *find(const std::string &name) const;
    // 1 when stored (or a global point, which is never stored), 0 when
    // refused (null record, empty or duplicate name). The table owns what it
    // stores; a refused record stays with the caller.
    int add(const std::string &name, JobPosition *record);
    // Takes the entry out; the caller owns the record afterwards.
    JobPosition *take(const std::string &name);

    std::map<std::string, JobPosition *> points;
    int nextP = 1, nextS = 1, nextE = 1, nextR = 1;
    // Records taken out of the table or bound without a table; freed with the
    // table so that nothing instructions still point at dangles or leaks.
    std::vector<JobPosition *> detached;
};

class JobVariableTable
{
public:
    int setIntValue(const std::string &name, int value);
    int setFloatValue(const std::string &name, double value);
    int setBoolValue(const std::string &name, bool value);
    int setIoValue(const std::string &name, bool value);
    int intValue(const std::string &name) const;
    float floatValue(const std::string &name) const;
    bool ioValue(const std::string &name) const;
    void removeVariable(const std::string &name);

    std::map<std::string, int> intMap;
    std::map<std::string, double> floatMap;
    std::map<std::string, bool> boolMap;
    std::map<std::string, bool> ioMap;
};

class JobRobotInfo
{
public:
    void set(const std::string &robotType, const std::string &cooperative);
    void setRobotType(const std::string &robotType);
    void setCmdRobotWetherDB(const std::string &cooperative);
    std::string robotType;
    std::string cmdRobotWetherDB;
};

class CommandList
{
public:
    CommandList() = default;
    ~CommandList();
    CommandList(const CommandList &) = delete;
    CommandList &operator=(const CommandList &) = delete;
    void append(Command *command) { list.push_back(command); }
    std::vector<Command *> list;
};

class JobProgram
{
public:
    JobProgram();
    JobProgram(CommandList *commands, JobPositionTable *positions, JobVariableTable *variables,
               std::string *version, JobRobotInfo *robotInfo);
    ~JobProgram();
    JobProgram(const JobProgram &) = delete;
    JobProgram &operator=(const JobProgram &) = delete;

    void initialize(const char *robotType, const char *cooperative);

    const char *name() const { return m_name.c_str(); }
    void setName(const char *name) { m_name = name ? name : ""; }
    const char *jobNameSuffix() const { return _jobNameSuffix.c_str(); }
    void setJobNameSuffix(const char *suffix);
    const char *suffix() const { return jobNameSuffix(); }
    void setSuffix(const char *suffix) { setJobNameSuffix(suffix); }
    std::string proVersion() const;
    void setProVersion(const std::string &version);
    std::string robotType() const;
    std::string getCmdRobotWetherDB() const;
    void setRobotType(const char *robotType);
    void setCmdRobotWetherDB(const char *cooperative);
    void setRobotInfo(const char *robotType, const char *cooperative);

    // Lines count from 0 (NOP); out-of-range lines are ignored.
    std::vector<Command *> *commandList();
    int commandCount() const;
    Command *commandAt(int line) const;
    void insertCommandAt(int line, Command *command);
    void removeCommandAt(int line);
    void replaceCommandAt(int line, Command *command);
    void appendCommand(Command *command);
    void clearCommands();

    JobPositionTable *positionTable() const { return m_positions; }
    JobPosition *findPosition(const std::string &name) const;
    int addPosition(const std::string &name, JobPosition *record);
    void removePosition(const std::string &name);
    int nextPositionNumber(int kind) const;

    const std::map<std::string, int> &intVariables() const { return m_variables->intMap; }
    const std::map<std::string, double> &floatVariables() const { return m_variables->floatMap; }
    const std::map<std::string, bool> &boolVariables() const { return m_variables->boolMap; }
    int setIntVariable(const std::string &name, int value) { return m_variables->setIntValue(name, value); }
    int setFloatVariable(const std::string &name, double value) { return m_variables->setFloatValue(name, value); }
    int setBoolVariable(const std::string &name, bool value) { return m_variables->setBoolValue(name, value); }
    int setIoVariable(const std::string &name, bool value) { return m_variables->setIoValue(name, value); }
    JobVariableTable *variableTable() const { return m_variables; }

    // The whole file text. False (and `error` says why) when a line would not
    // read back to what it was written from.
    bool toFileText(std::string &out, const char *dateText, std::string *error = nullptr);
    // Writes the job file: the text goes to a temporary file in the same
    // folder, is flushed and renamed over the path, so the file is always
    // either the old or the new content. False when nothing was written.
    bool writeJobFile(const char *path, const char *dateText, std::string *error = nullptr);

    std::string positionsText();
    std::string variablesText() const;
    std::string robotInfoText() const;
    std::string proVersionText() const;
    // Instruction lines; false when one of them cannot be written readably.
    bool commandsText(std::string &out, std::string *error) const;

    std::string _jobNameSuffix;

private:
    std::string m_name;
    JobPositionTable *m_positions = nullptr;
    CommandList *m_commands = nullptr;
    JobVariableTable *m_variables = nullptr;
    std::string *m_version = nullptr;
    JobRobotInfo *m_robotInfo = nullptr;
};

// Binds the point named by the "RobotPos" member of an instruction's JSON
// object: a private record for "noFile", else the program's record of that
// name (added when missing). Null when nothing is bound.
JobPosition *bindRobotPos(const Json::Value &value, JobProgram *program);

// The program most recently made by newJobProgram or the parser (not owned).
extern JobProgram *whole_program;
// The point table of the running parse.
extern JobPositionTable *parsePositionTable;

JobProgram *newJobProgram(const char *name, const char *robotType, const char *cooperative);

// Error codes of openJobFile.
enum JobFileError {
    JobFileTooShort = 0,          // fewer than two instructions
    JobFileRobotMismatch = 1,     // robot type or cooperative flag differ
    JobFileParseError = 2,
    JobFileNoNop = 3,             // first line not NOP, last END
    JobFileNoEnd = 4,             // first NOP, last not END
    JobFileNoNopNoEnd = 5,
    JobFileCannotOpen = 6
};

// Reads, checks and (for older versions) upgrades a job file; null with
// `error` set on failure. The caller owns the result.
JobProgram *openJobFile(const char *path, const char *robotType, int *error, const char *cooperative);

// Parses job text held in memory (no checks, no upgrades); null on a syntax
// error. The caller owns the result.
JobProgram *parseJobText(const char *text, size_t length, std::string *error = nullptr);

// "%Y.%m.%d %H:%M:%S" of the local time.
std::string currentDateText();

// Progress trace of the job model on standard output; off unless
// VELMO_JOB_TRACE is set (a large job would otherwise print megabytes).
bool jobTraceEnabled();
