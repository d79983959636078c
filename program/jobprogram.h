#pragma once
// One job program in memory (points, variables, robot information and the
// instruction list from NOP to END), and the job file it is read from and
// written to.
#include <json/json.h>
#include <cstdint>
#include <map>
#include <memory>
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

class LineStore;

// The instruction lines of a job. A line that nobody has asked for as an
// object is kept in a compact form (a few bytes in one arena, texts and
// points shared; see linepack_p.h) and made into its object on the first
// at(); from then on the list keeps that object, so pointers handed out stay
// valid until the line is removed. peek() reads a line without keeping an
// object.
class CommandList
{
public:
    CommandList();
    ~CommandList();
    CommandList(const CommandList &) = delete;
    CommandList &operator=(const CommandList &) = delete;

    // Appends an object the list keeps as it is.
    void append(Command *command);
    // Appends a line the list may keep in compact form: the object may be
    // freed at once (the parser's lines).
    void appendCompact(Command *command);
    void reserve(size_t lines);

    size_t size() const { return m_lines.size(); }
    // The line's object (made from the compact form on first use).
    Command *at(size_t line);
    // The line for reading: its kept object, or one made into `temp`.
    const Command *peek(size_t line, std::unique_ptr<Command> &temp) const;
    void insert(size_t line, Command *command);
    // Takes the line out; the caller owns the object.
    Command *take(size_t line);
    void clear();
    // Every line as an object, as a vector the caller may change.
    std::vector<Command *> &wholeList();
    // Lines held in compact form (for tests and benchmarks).
    size_t compactLines() const;
    // Bytes of the compact form's arena (for benchmarks).
    size_t compactBytes() const;

private:
    friend class JobProgram;
    // The hash of the line's text last read back (see Command::m_verifiedText).
    unsigned long long verifiedOf(size_t line) const;
    void setVerified(size_t line, unsigned long long hash);

    std::vector<Command *> m_lines;          // null: the line is compact
    std::vector<uint32_t> m_refs;            // the compact lines' blocks
    std::vector<unsigned long long> m_verified;   // their read-back hashes
    std::unique_ptr<LineStore> m_store;
    bool m_whole = false;                    // wholeList() was handed out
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
    // commandList() makes every line an object (and keeps them): loops that
    // only read use commandCount() and peekCommand().
    std::vector<Command *> *commandList();
    int commandCount() const;
    Command *commandAt(int line) const;
    // The line for reading without keeping an object for it: the kept
    // object, or one made into `temp`. Null for a line out of range.
    const Command *peekCommand(int line, std::unique_ptr<Command> &temp) const;
    // Takes the line out; the caller owns the instruction. Null when out of range.
    Command *takeCommandAt(int line);
    CommandList *commands() const { return m_commands; }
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

// Assigns the version text read from a PROVERSION line.
void assignProVersion(std::string *version, const std::string &text);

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

// Hands memory that freed job programs left with the allocator back to the
// system (after a large job was closed or replaced).
void releaseFreedJobMemory();

// "%Y.%m.%d %H:%M:%S" of the local time.
std::string currentDateText();

// Progress trace of the job model on standard output; off unless
// VELMO_JOB_TRACE is set (a large job would otherwise print megabytes).
bool jobTraceEnabled();
