#include "jobprogram.h"
#include "fieldvalues.h"
#include "commands.h"
#include "jobparser_p.h"
#include "jobtext.h"
#include "linepack_p.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <fcntl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

JobProgram *whole_program = nullptr;
JobPositionTable *parsePositionTable = nullptr;

// The scanner and the parser keep their state in globals: one parse at a
// time, process-wide. Recursive because opening a file writes it back.
std::recursive_mutex &jobFileMutex()
{
    static std::recursive_mutex m;
    return m;
}

bool jobTraceEnabled()
{
    static const bool on = std::getenv("VELMO_JOB_TRACE") && *std::getenv("VELMO_JOB_TRACE");
    return on;
}

// ---------------------------------------------------------------- points

int positionKindOfName(const std::string &name)
{
    if (name.size() == 4) {
        switch (name[0]) {
        case 'P': return 1;
        case 'E': return 2;
        case 'S': return 3;
        case 'R': return 4;
        case 'G': return 5;
        default: return 0;
        }
    }
    if (name.size() == 5 && name[0] == 'G') {
        if (name[1] == 'P') return 5;
        if (name[1] == 'E') return 6;
    }
    return 0;
}

int positionNumberOfName(const std::string &name)
{
    if (name.empty())
        return 0;
    size_t start;
    switch (name[0]) {
    case 'G':
        start = (name.size() > 1 && (name[1] == 'P' || name[1] == 'E')) ? 2 : 1;
        break;
    case 'E': case 'P': case 'R': case 'S':
        start = 1;
        break;
    default:
        return 0;
    }
    if (start >= name.size())
        return 0;
    const long v = std::strtol(name.c_str() + start, nullptr, 10);
    return int(v);
}

std::string positionKindPrefix(int kind)
{
    switch (kind) {
    case 1: return "P";
    case 2: return "E";
    case 3: return "S";
    case 4: return "R";
    case 5: return "GP";
    case 6: return "GE";
    default: return std::string();
    }
}

void JobPosition::setName(const std::string &n)
{
    name = n;
    const int kind = positionKindOfName(n);
    if (kind)
        ctype = kind;
}

std::string JobPosition::toText()
{
    std::string text = name;
    text += " = ";
    int count = 0;
    switch (ctype) {
    case 1: case 3: case 4: case 5: count = 14; break;
    case 2: case 6: count = 21; break;
    default: count = 0;
    }
    for (int k = 0; k < count; ++k) {
        if (k)
            text += ',';
        if (std::fabs(data[k]) < 0.0001) {
            data[k] = 0;
            text += '0';
        } else {
            text += JobText::number(data[k]);
        }
    }
    return text;
}

Json::Value JobPosition::toJson() const
{
    Json::Value obj(Json::objectValue);
    obj["key"] = name;
    obj["ctype"] = ctype;
    Json::Value values(Json::arrayValue);
    for (double v : data)
        values.append(v);
    obj["data"] = values;
    return obj;
}

void JobPosition::fromJson(const Json::Value &value)
{
    if (!value.isObject())
        return;
    name = FieldIO::toString(value["key"]);
    ctype = FieldIO::toInt(value["ctype"]);
    const Json::Value &values = value["data"];
    for (int k = 0; k < kValues; ++k)
        data[k] = values.isArray() && k < int(values.size()) ? FieldIO::toDouble(values[k]) : 0.0;
}

JobPositionTable::~JobPositionTable()
{
    for (auto &entry : points)
        delete entry.second;
    for (JobPosition *p : detached)
        delete p;
}

JobPosition *JobPositionTable::find(const std::string &name) const
{
    const auto it = points.find(name);
    if (it == points.end())
        return nullptr;
    if (it->second->name != name) {
        std::printf("SOMETHING MUST BE WRONG:KEY [%s] DOES NOT MATCH POSITION [%s]. \n", name.c_str(),
                    it->second->name.c_str());
        return nullptr;
    }
    return it->second;
}

int JobPositionTable::add(const std::string &name, JobPosition *record)
{
    if (!record || name.empty())
        return 0;
    if (record->ctype == 5 || record->ctype == 6)
        return 1;
    if (!points.emplace(name, record).second)
        return 0;
    const int n = positionNumberOfName(name);
    int *next = nullptr;
    switch (record->ctype) {
    case 1: next = &nextP; break;
    case 2: next = &nextE; break;
    case 3: next = &nextS; break;
    case 4: next = &nextR; break;
    default: break;
    }
    if (next && n >= *next)
        *next = n + 1;
    return 1;
}

JobPosition *JobPositionTable::take(const std::string &name)
{
    const auto it = points.find(name);
    if (it == points.end())
        return nullptr;
    JobPosition *p = it->second;
    points.erase(it);
    return p;
}

// ---------------------------------------------------------------- variables

int JobVariableTable::setIntValue(const std::string &name, int value)
{
    auto r = intMap.emplace(name, value);
    if (!r.second) {
        if (jobTraceEnabled()) std::printf("Variant[int] update value\n");
        r.first->second = value;
    }
    return 1;
}
int JobVariableTable::setFloatValue(const std::string &name, double value)
{
    auto r = floatMap.emplace(name, value);
    if (!r.second) {
        if (jobTraceEnabled()) std::printf("Variant[float] update value\n");
        r.first->second = value;
    }
    return 1;
}
int JobVariableTable::setBoolValue(const std::string &name, bool value)
{
    auto r = boolMap.emplace(name, value);
    if (!r.second) {
        if (jobTraceEnabled()) std::printf("Variant[bool] update value\n");
        r.first->second = value;
    }
    return 1;
}
int JobVariableTable::setIoValue(const std::string &name, bool value)
{
    auto r = ioMap.emplace(name, value);
    if (!r.second) {
        if (jobTraceEnabled()) std::printf("Variant[IO] update value\n");
        r.first->second = value;
    }
    return 1;
}
int JobVariableTable::intValue(const std::string &name) const
{
    const auto it = intMap.find(name);
    if (it == intMap.end()) {
        std::printf("KEY [%s] NOT FOUND!\n", name.c_str());
        return 0;
    }
    return it->second;
}
float JobVariableTable::floatValue(const std::string &name) const
{
    const auto it = floatMap.find(name);
    if (it == floatMap.end()) {
        std::printf("KEY [%s] NOT FOUND!\n", name.c_str());
        return 0;
    }
    return float(it->second);
}
bool JobVariableTable::ioValue(const std::string &name) const
{
    const auto it = ioMap.find(name);
    if (it == ioMap.end()) {
        std::printf("KEY [%s] NOT FOUND!\n", name.c_str());
        return false;
    }
    return it->second;
}
void JobVariableTable::removeVariable(const std::string &name)
{
    intMap.erase(name);
    floatMap.erase(name);
    boolMap.erase(name);
}

// ---------------------------------------------------------------- robot info

void JobRobotInfo::set(const std::string &type, const std::string &cooperative)
{
    robotType = type;
    cmdRobotWetherDB = cooperative;
}
void JobRobotInfo::setRobotType(const std::string &type)
{
    robotType = type;
    if (jobTraceEnabled()) std::printf("robotype =%s\n", type.c_str());
}
void JobRobotInfo::setCmdRobotWetherDB(const std::string &cooperative)
{
    if (jobTraceEnabled()) std::printf("setwetherDB =%s\n", cooperative.c_str());
    cmdRobotWetherDB = cooperative;
}

// ---------------------------------------------------------------- lines

namespace {
constexpr uint32_t kWholeLine = 0xffffffffu;   // m_refs: the line is its object in m_lines
}

CommandList::CommandList() = default;

CommandList::~CommandList()
{
    for (Command *c : m_lines)
        delete c;
}

void CommandList::append(Command *command)
{
    m_lines.push_back(command);
    if (!m_whole) {
        m_refs.push_back(kWholeLine);
        m_verified.push_back(0);
    }
}

void CommandList::appendCompact(Command *command)
{
    if (!m_whole && command) {
        if (!m_store)
            m_store.reset(new LineStore);
        uint32_t ref = 0;
        if (m_store->pack(*command, &ref)) {
            m_lines.push_back(nullptr);
            m_refs.push_back(ref);
            m_verified.push_back(command->m_verifiedText);
            delete command;
            return;
        }
    }
    append(command);
}

void CommandList::reserve(size_t lines)
{
    m_lines.reserve(lines);
    if (!m_whole) {
        m_refs.reserve(lines);
        m_verified.reserve(lines);
    }
}

Command *CommandList::at(size_t line)
{
    if (line >= m_lines.size())
        return nullptr;
    if (m_whole || m_refs[line] == kWholeLine)
        return m_lines[line];
    Command *c = m_store->unpack(m_refs[line]);
    c->m_verifiedText = m_verified[line];
    m_lines[line] = c;
    m_refs[line] = kWholeLine;
    return c;
}

const Command *CommandList::peek(size_t line, std::unique_ptr<Command> &temp) const
{
    if (line >= m_lines.size())
        return nullptr;
    if (m_whole || m_refs[line] == kWholeLine)
        return m_lines[line];
    temp.reset(m_store->unpack(m_refs[line]));
    temp->m_verifiedText = m_verified[line];
    return temp.get();
}

unsigned long long CommandList::verifiedOf(size_t line) const
{
    if (m_whole || m_refs[line] == kWholeLine)
        return m_lines[line] ? m_lines[line]->m_verifiedText : 0;
    return m_verified[line];
}

void CommandList::setVerified(size_t line, unsigned long long hash)
{
    if (m_whole || m_refs[line] == kWholeLine) {
        if (m_lines[line])
            m_lines[line]->m_verifiedText = hash;
    } else {
        m_verified[line] = hash;
    }
}

void CommandList::insert(size_t line, Command *command)
{
    if (line > m_lines.size())
        return;
    m_lines.insert(m_lines.begin() + std::ptrdiff_t(line), command);
    if (!m_whole) {
        m_refs.insert(m_refs.begin() + std::ptrdiff_t(line), kWholeLine);
        m_verified.insert(m_verified.begin() + std::ptrdiff_t(line), 0);
    }
}

Command *CommandList::take(size_t line)
{
    if (line >= m_lines.size())
        return nullptr;
    Command *c = at(line);
    m_lines.erase(m_lines.begin() + std::ptrdiff_t(line));
    if (!m_whole) {
        m_refs.erase(m_refs.begin() + std::ptrdiff_t(line));
        m_verified.erase(m_verified.begin() + std::ptrdiff_t(line));
    }
    return c;
}

void CommandList::clear()
{
    for (Command *c : m_lines)
        delete c;
    m_lines.clear();
    m_lines.shrink_to_fit();
    m_refs.clear();
    m_refs.shrink_to_fit();
    m_verified.clear();
    m_verified.shrink_to_fit();
    m_store.reset();
    m_whole = false;
}

std::vector<Command *> &CommandList::wholeList()
{
    if (!m_whole) {
        for (size_t k = 0; k < m_lines.size(); ++k)
            at(k);
        m_whole = true;
        std::vector<uint32_t>().swap(m_refs);
        std::vector<unsigned long long>().swap(m_verified);
        m_store.reset();
    }
    return m_lines;
}

size_t CommandList::compactLines() const
{
    if (m_whole)
        return 0;
    size_t n = 0;
    for (uint32_t r : m_refs)
        n += r != kWholeLine;
    return n;
}

size_t CommandList::compactBytes() const
{
    return m_store ? m_store->arenaBytes() : 0;
}

// ---------------------------------------------------------------- program

JobProgram::JobProgram()
    : m_positions(new JobPositionTable), m_commands(new CommandList),
      m_variables(new JobVariableTable), m_version(new std::string), m_robotInfo(new JobRobotInfo)
{
}

JobProgram::JobProgram(CommandList *commands, JobPositionTable *positions, JobVariableTable *variables,
                       std::string *version, JobRobotInfo *robotInfo)
    : m_positions(positions), m_commands(commands), m_variables(variables), m_version(version),
      m_robotInfo(robotInfo)
{
}

JobProgram::~JobProgram()
{
    // Instructions refer to point records: destroy them first.
    delete m_commands;
    delete m_positions;
    delete m_variables;
    delete m_version;
    delete m_robotInfo;
    if (whole_program == this)
        whole_program = nullptr;
}

void JobProgram::initialize(const char *robotType, const char *cooperative)
{
    m_commands->append(new DummyCommand(DUMMY, "NOP"));
    m_commands->append(new DummyCommand(DUMMY, "END"));
    m_robotInfo->robotType = robotType ? robotType : "";
    m_robotInfo->cmdRobotWetherDB = cooperative ? cooperative : "";
}

void JobProgram::setJobNameSuffix(const char *suffix)
{
    _jobNameSuffix = suffix ? suffix : "";
    if (jobTraceEnabled()) std::printf("_jobNameSuffix :%s\n", _jobNameSuffix.c_str());
}

std::string JobProgram::proVersion() const { return m_version ? *m_version : std::string(); }
void JobProgram::setProVersion(const std::string &version) { if (m_version) *m_version = version; }
std::string JobProgram::robotType() const { return m_robotInfo ? m_robotInfo->robotType : std::string(); }
std::string JobProgram::getCmdRobotWetherDB() const { return m_robotInfo ? m_robotInfo->cmdRobotWetherDB : std::string(); }
void JobProgram::setRobotType(const char *type) { if (m_robotInfo) m_robotInfo->setRobotType(type ? type : ""); }
void JobProgram::setCmdRobotWetherDB(const char *c) { if (m_robotInfo) m_robotInfo->setCmdRobotWetherDB(c ? c : ""); }
void JobProgram::setRobotInfo(const char *type, const char *c)
{
    if (m_robotInfo) m_robotInfo->set(type ? type : "", c ? c : "");
}

std::vector<Command *> *JobProgram::commandList() { return &m_commands->wholeList(); }

int JobProgram::commandCount() const
{
    if (!m_commands) {
        std::printf("No command list\n");
        return 0;
    }
    return int(m_commands->size());
}

Command *JobProgram::commandAt(int line) const
{
    if (unsigned(line) >= unsigned(commandCount()))
        return nullptr;
    return m_commands->at(size_t(line));
}

const Command *JobProgram::peekCommand(int line, std::unique_ptr<Command> &temp) const
{
    if (unsigned(line) >= unsigned(commandCount()))
        return nullptr;
    return m_commands->peek(size_t(line), temp);
}

Command *JobProgram::takeCommandAt(int line)
{
    if (unsigned(line) >= unsigned(commandCount()))
        return nullptr;
    return m_commands->take(size_t(line));
}

void JobProgram::insertCommandAt(int line, Command *command)
{
    if (unsigned(line) >= unsigned(commandCount()))
        return;
    m_commands->insert(size_t(line), command);
}

void JobProgram::removeCommandAt(int line)
{
    if (unsigned(line) >= unsigned(commandCount()))
        return;
    delete m_commands->take(size_t(line));
}

void JobProgram::replaceCommandAt(int line, Command *command)
{
    if (unsigned(line) >= unsigned(commandCount()))
        return;
    removeCommandAt(line);
    insertCommandAt(line, command);
}

void JobProgram::appendCommand(Command *command) { m_commands->append(command); }

void JobProgram::clearCommands()
{
    m_commands->clear();
}

JobPosition *JobProgram::findPosition(const std::string &name) const { return m_positions->find(name); }
int JobProgram::addPosition(const std::string &name, JobPosition *record) { return m_positions->add(name, record); }

void JobProgram::removePosition(const std::string &name)
{
    // Instructions may still refer to the record: keep it alive with the table.
    if (JobPosition *p = m_positions->take(name))
        m_positions->detached.push_back(p);
}

int JobProgram::nextPositionNumber(int kind) const
{
    switch (kind) {
    case 1: return m_positions->nextP;
    case 2: return m_positions->nextE;
    case 3: return m_positions->nextS;
    case 4: return m_positions->nextR;
    default:
        std::printf("Unknown position type!\n");
        return -1;
    }
}

JobProgram *newJobProgram(const char *name, const char *robotType, const char *cooperative)
{
    JobProgram *p = new JobProgram;
    whole_program = p;
    p->initialize(robotType, cooperative);
    p->setName(name);
    return p;
}

JobPosition *bindRobotPos(const Json::Value &value, JobProgram *program)
{
    // A point is an object; anything else in its place binds nothing.
    const Json::Value &pos = FieldValues::member(value, "RobotPos");
    if (!pos.isObject())
        return nullptr;
    if (FieldIO::toBool(FieldValues::member(value, "noFile"))) {
        // A private record that no table lists: kept alive with the program's
        // table, or with a process-wide pool when there is no program.
        static JobPositionTable pool;
        JobPosition *p = new JobPosition;
        p->fromJson(pos);
        (program ? program->positionTable()->detached : pool.detached).push_back(p);
        return p;
    }
    if (!program)
        return nullptr;
    const std::string key = FieldIO::toString(FieldValues::member(pos, "key"));
    if (JobPosition *p = program->findPosition(key))
        return p;
    JobPosition *p = new JobPosition;
    p->fromJson(pos);
    if (!program->addPosition(key, p) || p->ctype == 5 || p->ctype == 6)
        program->positionTable()->detached.push_back(p);   // not stored: owned with the table
    return p;
}

// ---------------------------------------------------------------- file text

std::string JobProgram::positionsText()
{
    std::string out;
    for (auto &entry : m_positions->points) {
        JobPosition *p = entry.second;
        if (p->ctype < 1 || p->ctype > 4)
            continue;
        out += p->toText();
        out += '\n';
    }
    return out;
}

std::string JobProgram::variablesText() const
{
    std::string out;
    for (const auto &e : m_variables->ioMap)
        out += e.first + " = " + (e.second ? "1" : "0") + " \n";
    for (const auto &e : m_variables->intMap)
        out += "INTV " + e.first + " = " + std::to_string(e.second) + " \n";
    for (const auto &e : m_variables->floatMap)
        out += "FLOATV " + e.first + " = " + JobText::numberWithPoint(e.second, 4) + " \n";
    for (const auto &e : m_variables->boolMap)
        out += "BOOLV " + e.first + " = " + (e.second ? "1" : "0") + " \n";
    return out;
}

std::string JobProgram::robotInfoText() const
{
    // An empty value has no readable form; the line is left out instead.
    std::string out;
    if (!robotType().empty())
        out += "ROBOTTYPE = [" + robotType() + "]\n";
    if (!getCmdRobotWetherDB().empty())
        out += "DOUBLEROBOT = [" + getCmdRobotWetherDB() + "]\n";
    return out;
}

std::string JobProgram::proVersionText() const
{
    const std::string v = proVersion();
    return "PROVERSION = [" + (v.empty() ? std::string("1.0.2") : v) + "]\n";
}

bool JobProgram::commandsText(std::string &out, std::string *error) const
{
    JobText::takeUnwritable();
    int line = 0;
    std::unique_ptr<Command> temp;
    for (size_t k = 0; k < m_commands->size(); ++k) {
        const Command *c = m_commands->peek(k, temp);
        out += c->toJobText();
        out += '\n';
        const std::string note = JobText::takeUnwritable();
        if (!note.empty()) {
            if (error)
                *error = "instruction " + std::to_string(line) + " cannot be written: " + note;
            return false;
        }
        ++line;
    }
    return true;
}

void jobMarkReadText(Command *command, const char *text, size_t length)
{
    if (command)
        command->m_verifiedText = jobTextHash(text, length);
}

namespace {

unsigned long long textHash(const char *text, size_t size)
{
    return jobTextHash(text, size);
}

} // namespace

unsigned long long jobTextHash(const char *text, size_t size)
{
    // Eight bytes a step: the hash is taken of every line read and written.
    unsigned long long h = 1469598103934665603ull ^ (size * 0x9E3779B97F4A7C15ull);
    size_t k = 0;
    for (; k + 8 <= size; k += 8) {
        unsigned long long word;
        std::memcpy(&word, text + k, sizeof word);
        h = (h ^ word) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    unsigned long long tail = 0;
    if (k < size)
        std::memcpy(&tail, text + k, size - k);
    h = (h ^ tail) * 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 29;
    return h ? h : 1;
}

namespace {

std::string firstLine(const std::string &text)
{
    const size_t end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

} // namespace

bool JobProgram::toFileText(std::string &out, const char *dateText, std::string *error)
{
    const std::string points = positionsText();
    const std::string variables = variablesText();
    const std::string info = robotInfoText() + proVersionText();

    // Instruction lines; those not read back before go into one check text.
    JobText::takeUnwritable();
    std::string commands;
    std::string check = points + variables + info;
    const size_t checkHead = check.size();
    std::vector<std::pair<size_t, size_t>> lineSpans;    // in `commands`
    std::vector<int> unchecked;
    CommandList &list = *m_commands;
    lineSpans.reserve(list.size());
    std::unique_ptr<Command> temp;
    for (size_t k = 0; k < list.size(); ++k) {
        const size_t start = commands.size();
        commands += list.peek(k, temp)->toJobText();
        const std::string note = JobText::takeUnwritable();
        if (!note.empty()) {
            if (error)
                *error = "line " + std::to_string(k) + " cannot be written: " + note;
            return false;
        }
        lineSpans.emplace_back(start, commands.size() - start);
        if (list.verifiedOf(k) != textHash(commands.data() + start, commands.size() - start)) {
            check.append(commands, start, std::string::npos);
            check += '\n';
            unchecked.push_back(int(k));
        }
        commands += '\n';
    }

    // Every line must read back to itself: parse the check text and write it
    // again. Each statement begins with a keyword that no other statement
    // continues, so a line that reads back here reads back in the file.
    std::string reparseError;
    std::unique_ptr<JobProgram> again(parseJobText(check.data(), check.size(), &reparseError));
    if (!again) {
        if (error)
            *error = "the job does not read back: " + reparseError;
        return false;
    }
    if (again->positionsText() + again->variablesText() + again->robotInfoText() + again->proVersionText()
        != check.substr(0, checkHead)) {
        if (error)
            *error = "the points, variables or robot information do not read back";
        return false;
    }
    for (size_t i = 0; i < unchecked.size(); ++i) {
        const auto span = lineSpans[size_t(unchecked[i])];
        const std::string line = commands.substr(span.first, span.second);
        const Command *back = again->peekCommand(int(i), temp);
        if (!back || back->toJobText() != line) {
            if (error)
                *error = "line " + std::to_string(unchecked[i]) + " \"" + firstLine(line)
                         + "\" does not read back to itself";
            return false;
        }
    }
    if (again->commandCount() != int(unchecked.size())) {
        if (error)
            *error = "the instruction lines do not read back one by one";
        return false;
    }
    for (int k : unchecked) {
        const auto span = lineSpans[size_t(k)];
        list.setVerified(size_t(k), textHash(commands.data() + span.first, span.second));
    }

    out.clear();
    out.reserve(commands.size() + check.size() + 256);
    out += "//DIR\n//JOB\n//NAME ";
    out += m_name;
    out += "\n//POS\n///NPOS ";
    out += std::to_string(std::max(0, commandCount() - 2));
    out += ",0,0,0,0,0\n///POSTYPE PULSE\n///PULSE\n";
    out += points;
    out += variables;
    out += "//INSTRUCTION\n///DATE ";
    out += dateText ? dateText : "";
    out += '\n';
    out += info;
    out += commands;
    return true;
}

namespace {

bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

bool JobProgram::writeJobFile(const char *path, const char *dateText, std::string *error)
{
    if (jobTraceEnabled()) std::printf("Job file:%s|\n", path ? path : "");
    if (!path || !*path) {
        if (error) *error = "no file name";
        return false;
    }
    std::string text;
    {
        std::lock_guard<std::recursive_mutex> lock(jobFileMutex());
        if (!toFileText(text, dateText, error)) {
            std::printf("作业文件 %s 未保存：%s\n", path, error ? error->c_str() : "");
            return false;
        }
    }
    std::string tmp = std::string(path) + ".XXXXXX";
    const int fd = ::mkstemp(&tmp[0]);
    if (fd < 0) {
        if (error) *error = std::string("cannot create a temporary file: ") + std::strerror(errno);
        return false;
    }
    struct stat st;
    ::fchmod(fd, ::stat(path, &st) == 0 ? (st.st_mode & 07777) : 0644);
    bool ok = writeAll(fd, text.data(), text.size()) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(tmp.c_str(), path) != 0)
        ok = false;
    if (!ok) {
        if (error) *error = std::string("cannot write the job file: ") + std::strerror(savedErrno ? savedErrno : errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::string dir(path);
    const size_t slash = dir.rfind('/');
    dir = slash == std::string::npos ? std::string(".") : (slash == 0 ? std::string("/") : dir.substr(0, slash));
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void releaseFreedJobMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::string currentDateText()
{
    std::time_t now = std::time(nullptr);
    std::tm tm;
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y.%m.%d %H:%M:%S", &tm);
    return buf;
}

// ---------------------------------------------------------------- reading

namespace {

// Runs the parser on the scanner's current input; the new program or null.
JobProgram *runParser(std::string *error)
{
    JobProgram *before = whole_program;
    whole_program = nullptr;
    jobParseErrorText.clear();
    yylineno = 0;
    const int result = yyparse();
    jobTokenArenaReset();
    JobProgram *made = whole_program;
    parsePositionTable = nullptr;
    if (result != 0 || !made) {
        // The program may have been assembled before the error was found
        // (an error at the end of the input): it is not handed out.
        delete made;
        if (error)
            *error = jobParseErrorText.empty() ? std::string("parse failed") : jobParseErrorText;
        whole_program = before;
        return nullptr;
    }
    return made;
}

void shiftValues(JobPosition *p, int from, int to, int count)
{
    double moved[JobPosition::kValues];
    for (int k = 0; k < count; ++k)
        moved[k] = p->data[from + k];
    for (int k = 0; k < count; ++k)
        p->data[to + k] = moved[k];
}

} // namespace

JobProgram *parseJobText(const char *text, size_t length, std::string *error)
{
    std::lock_guard<std::recursive_mutex> lock(jobFileMutex());
    jobScannerStartText(text, length);
    JobProgram *before = whole_program;
    JobProgram *p = runParser(error);
    yylex_destroy();
    whole_program = before;
    return p;
}

JobProgram *openJobFile(const char *path, const char *robotType, int *error, const char *cooperative)
{
    std::lock_guard<std::recursive_mutex> lock(jobFileMutex());
    const std::string expectedType = robotType ? robotType : "";
    const std::string expectedFlag = cooperative ? cooperative : "";
    // The whole file is read first: a folder, an unreadable file or a read
    // error is reported here instead of failing inside the scanner.
    std::string text;
    bool readable = false;
    struct stat st;
    if (path && ::stat(path, &st) == 0 && S_ISREG(st.st_mode)) {
        if (FILE *file = std::fopen(path, "rb")) {
            text.reserve(size_t(st.st_size));
            char buf[65536];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, file)) > 0)
                text.append(buf, n);
            readable = !std::ferror(file);
            std::fclose(file);
        }
    }
    if (!readable) {
        std::printf("打开作业文件 %s 失败\n", path ? path : "");
        if (error) *error = JobFileCannotOpen;
        return nullptr;
    }
    jobScannerStartText(text.data(), text.size());
    std::string parseError;
    JobProgram *p = runParser(&parseError);
    yylex_destroy();
    if (!p) {
        std::printf("Open and parse file fail: dadada%s\n", path);
        if (error) *error = JobFileParseError;
        return nullptr;
    }

    // Structure: NOP first, END last.
    const int count = p->commandCount();
    std::unique_ptr<Command> firstTemp, lastTemp;
    const Command *first = p->peekCommand(0, firstTemp);
    const Command *last = p->peekCommand(count - 1, lastTemp);
    int code = -1;
    if (count < 2)
        code = JobFileTooShort;
    else if (first->name != "NOP")
        code = last->name != "END" ? JobFileNoNopNoEnd : JobFileNoNop;
    else if (last->name != "END")
        code = JobFileNoEnd;
    if (code >= 0) {
        std::printf("Open and parse file fail: pro%s\n", path);
        if (error) *error = code;
        delete p;
        return nullptr;
    }
    if (jobTraceEnabled()) std::printf("Open and parse file success:%s\n", path);

    // Name and suffix from the path.
    const std::string full(path);
    const size_t slash = full.rfind('/');
    const size_t dot = full.rfind('.');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t nameEnd = (dot == std::string::npos || dot < nameStart) ? full.size() : dot;
    p->setName(full.substr(nameStart, nameEnd - nameStart).c_str());
    p->setJobNameSuffix(nameEnd < full.size() ? full.substr(nameEnd).c_str() : "");

    // Older layouts are brought up to date in memory; the file is rewritten
    // only once every check has passed.
    bool changed = false;
    if (p->proVersion().empty()) {
        for (auto &e : p->positionTable()->points) {
            JobPosition *pos = e.second;
            if (pos->ctype < 1 || pos->ctype > 4)
                continue;
            shiftValues(pos, 2, 5, 12);
            pos->data[2] = pos->data[3] = pos->data[4] = 0;
        }
        p->setProVersion("1.0.0");
        changed = true;
    }
    if (p->proVersion() == "1.0.0") {
        for (auto &e : p->positionTable()->points) {
            JobPosition *pos = e.second;
            if (pos->ctype < 1 || pos->ctype > 4)
                continue;
            double old[JobPosition::kValues];
            std::memcpy(old, pos->data, sizeof old);
            for (int k = 0; k < 6; ++k) {
                pos->data[7 + k] = old[5 + k];
                pos->data[14 + k] = old[11 + k];
            }
            pos->data[5] = pos->data[6] = pos->data[13] = pos->data[20] = 0;
        }
        p->setProVersion("1.0.1");
        changed = true;
    }
    if (p->proVersion() == "1.0.1") {
        p->setProVersion("1.0.2");
        if (p->getCmdRobotWetherDB().empty())
            p->setCmdRobotWetherDB(expectedFlag.c_str());
        changed = true;
    }
    if (jobTraceEnabled())
        std::printf("whole_program->getCmdRobotWetherDB()%s\n", p->getCmdRobotWetherDB().c_str());

    bool mismatch = false;
    if (!p->getCmdRobotWetherDB().empty()) {
        mismatch = p->getCmdRobotWetherDB() != expectedFlag;
    } else {
        p->setCmdRobotWetherDB("NoCooperative");
        changed = true;
        mismatch = expectedFlag == "Cooperative";
    }
    if (p->robotType() != expectedType) {
        if (!p->robotType().empty()) {
            mismatch = true;
        } else {
            p->setRobotType(expectedType.c_str());
            changed = true;
        }
    }
    if (mismatch) {
        std::printf("作业中的机器人类型与当前机器人类型不一致 文件名：%s\n", path);
        if (error) *error = JobFileRobotMismatch;
        delete p;
        return nullptr;
    }
    if (changed) {
        std::string why;
        if (!p->writeJobFile(path, currentDateText().c_str(), &why))
            std::printf("作业文件 %s 升级后未能写回：%s\n", path, why.c_str());
    }
    return p;
}

void assignProVersion(std::string *version, const std::string &text)
{
    if (!version)
        return;
    *version = text;
    if (jobTraceEnabled()) std::printf("proVersion =%s\n", text.c_str());
}
