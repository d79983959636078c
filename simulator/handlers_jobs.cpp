// The open-job commands of the pendant, replayed on the controller's copy of
// the job files (SimJobStore). Nothing is answered: the pendant waits for no
// reply to these requests.
#include "controllersimulator.h"
#include "simjobs.h"

#include "program/command.h"
#include "program/commands.h"
#include "program/jobprogram.h"
#include "jsonread.h"

#include <QDebug>

namespace {

bool validRobot(int robot) { return robot >= 1 && robot <= 4; }

// Members of a request; a request that is no object holds none.
QString text(const Json::Value &v, const char *key)
{
    return JsonRead::textOf(v, key);
}

int integer(const Json::Value &v, const char *key, int fallback = -1)
{
    const Json::Value &m = JsonRead::member(v, key);
    return m.isInt() ? JsonRead::toInt(m) : fallback;
}

QString stripDateLine(const std::string &fileText)
{
    QStringList lines = QString::fromStdString(fileText).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1String("///DATE"))) {
            lines.removeAt(i);
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// A declaration instruction declares its variable in the job, as the
// pendant's own copy does when it inserts one.
void declare(JobProgram *p, const Command *c)
{
    const auto *v = dynamic_cast<const VARCommand *>(c);
    if (!v || !v->isVariableDeclaration())
        return;
    if (v->type == INT)
        p->setIntVariable(v->key, v->intValue);
    else if (v->type == DOUBLE)
        p->setFloatVariable(v->key, v->doubleValue);
    else
        p->setBoolVariable(v->key, v->boolValue);
}

using Apply = void (*)(ControllerSimulator &, SimJobStore &, int robot, const Json::Value &);

void newJob(ControllerSimulator &sim, SimJobStore &store, int robot, const Json::Value &v)
{
    // The controller makes the job for the robot type it has configured.
    store.create(robot, text(v, "jobName"), text(v, "suffixname"), sim.state().robot(robot).robotType);
}

void openJob(ControllerSimulator &, SimJobStore &store, int robot, const Json::Value &v)
{
    store.open(robot, text(v, "jobName") + text(v, "suffixname"));
}

void savedJob(ControllerSimulator &, SimJobStore &store, int robot, const Json::Value &v)
{
    store.markSaved(robot, text(v, "jobname") + text(v, "suffix"));
}

void insertLine(ControllerSimulator &, SimJobStore &store, int robot, const Json::Value &v)
{
    JobProgram *p = store.openProgram(robot);
    const int pos = integer(v, "pos");
    if (!p || pos < 1 || pos > p->commandCount() - 1)
        return store.error(QStringLiteral("0x3121: no line %1").arg(pos));
    Command *c = createCommandFromJson(JsonRead::member(v, "cmd"), p);
    if (!c)
        return store.error(QStringLiteral("0x3121: unknown instruction"));
    declare(p, c);
    p->insertCommandAt(pos, c);
}

void modifyLine(ControllerSimulator &, SimJobStore &store, int robot, const Json::Value &v)
{
    JobProgram *p = store.openProgram(robot);
    const int pos = integer(v, "pos");
    if (!p || pos < 1 || pos > p->commandCount() - 2)
        return store.error(QStringLiteral("0x3122: no line %1").arg(pos));
    Command *c = createCommandFromJson(JsonRead::member(v, "cmd"), p);
    if (!c)
        return store.error(QStringLiteral("0x3122: unknown instruction"));
    declare(p, c);
    p->replaceCommandAt(pos, c);
}

void deleteLine(ControllerSimulator &, SimJobStore &store, int robot, const Json::Value &v)
{
    JobProgram *p = store.openProgram(robot);
    const int pos = integer(v, "pos");
    if (!p || pos < 1 || pos > p->commandCount() - 2)
        return store.error(QStringLiteral("0x3123: no line %1").arg(pos));
    p->removeCommandAt(pos);
}

void addPoint(ControllerSimulator &, SimJobStore &store, int robot, const Json::Value &v)
{
    JobProgram *p = store.openProgram(robot);
    const Json::Value &pos = JsonRead::member(v, "robotpos");
    const std::string key = JsonRead::stdTextOf(pos, "key");
    if (!p || key.empty())
        return store.error(QStringLiteral("0x3124: no job or no key"));
    auto *point = new JobPosition;
    point->fromJson(pos);
    if (!p->addPosition(key, point) || p->findPosition(key) != point) {
        delete point;
        store.error(QStringLiteral("0x3124: point %1 refused").arg(QString::fromStdString(key)));
    }
}

void modifyPoint(ControllerSimulator &, SimJobStore &store, int robot, const Json::Value &v)
{
    JobProgram *p = store.openProgram(robot);
    const Json::Value &pos = JsonRead::member(v, "robotpos");
    const std::string key = JsonRead::stdTextOf(pos, "key");
    JobPosition *point = p ? p->findPosition(key) : nullptr;
    if (!point)
        return store.error(QStringLiteral("0x3125: no point %1").arg(QString::fromStdString(key)));
    JobPosition incoming;
    incoming.fromJson(pos);
    for (int i = 0; i < JobPosition::kValues; ++i)
        point->data[i] = incoming.data[i];
}

void runFromLine(ControllerSimulator &s, SimJobStore &store, int robot, const Json::Value &v)
{
    store.setRun(robot, text(v, "jobname"), integer(v, "line"));
    if (s.state().reportRunLines) {
        Json::Value report(Json::objectValue);
        report["robot"] = robot;
        report["jobname"] = text(v, "jobname").toStdString();
        const bool step = s.state().stepMode[robot - 1];
        const int line = integer(v, "line");
        report["num"] = step ? Json::Int64(line) + 1 : Json::Int64(line);
        s.send(step ? 0x3501 : 0x3504, report);
    }
}

struct JobRequest {
    quint16 code;
    Apply apply;
};

const JobRequest kJobRequests[] = {
    {0x3113, newJob},     {0x3114, openJob},    {0x3120, savedJob},
    {0x3121, insertLine}, {0x3122, modifyLine}, {0x3123, deleteLine},
    {0x3124, addPoint},   {0x3125, modifyPoint}, {0x2501, runFromLine},
};

} // namespace

SimJobStore::~SimJobStore()
{
    clear();
}

void SimJobStore::clear()
{
    for (RobotJobs &r : m_robots) {
        for (auto &p : r.programs)
            delete p.second;
        r = RobotJobs();
    }
    m_errors.clear();
}

SimJobStore::RobotJobs *SimJobStore::jobs(int robot)
{
    return validRobot(robot) ? &m_robots[robot - 1] : nullptr;
}

const SimJobStore::RobotJobs *SimJobStore::jobs(int robot) const
{
    return validRobot(robot) ? &m_robots[robot - 1] : nullptr;
}

bool SimJobStore::putFile(int robot, const QString &fileName, const QByteArray &fileText)
{
    RobotJobs *r = jobs(robot);
    const int dot = fileName.indexOf(QLatin1Char('.'));
    if (!r || dot <= 0)
        return false;
    std::string err;
    JobProgram *p = parseJobText(fileText.constData(), size_t(fileText.size()), &err);
    if (!p)
        return false;
    p->setName(fileName.left(dot).toUtf8().constData());
    p->setJobNameSuffix(fileName.mid(dot).toUtf8().constData());
    delete r->programs[fileName];
    r->programs[fileName] = p;
    return true;
}

JobProgram *SimJobStore::program(int robot, const QString &fileName) const
{
    const RobotJobs *r = jobs(robot);
    if (!r)
        return nullptr;
    const auto it = r->programs.find(fileName);
    return it == r->programs.end() ? nullptr : it->second;
}

JobProgram *SimJobStore::openProgram(int robot) const
{
    const RobotJobs *r = jobs(robot);
    return r ? program(robot, r->open) : nullptr;
}

QByteArray SimJobStore::fileText(int robot, const QString &fileName) const
{
    JobProgram *p = program(robot, fileName);
    std::string out;
    if (!p || !p->toFileText(out, "", nullptr))
        return QByteArray();
    return stripDateLine(out).toUtf8();
}

QStringList SimJobStore::fileNames(int robot) const
{
    QStringList out;
    if (const RobotJobs *r = jobs(robot)) {
        for (const auto &p : r->programs)
            out << p.first;
    }
    return out;
}

QString SimJobStore::openJob(int robot) const
{
    const RobotJobs *r = jobs(robot);
    return r ? r->open : QString();
}

int SimJobStore::savedCount(int robot) const
{
    const RobotJobs *r = jobs(robot);
    return r ? r->saved : 0;
}

QString SimJobStore::runJob(int robot) const
{
    const RobotJobs *r = jobs(robot);
    return r ? r->runJob : QString();
}

int SimJobStore::runLine(int robot) const
{
    const RobotJobs *r = jobs(robot);
    return r ? r->runLine : -1;
}

void SimJobStore::create(int robot, const QString &name, const QString &suffix, const QString &robotType)
{
    RobotJobs *r = jobs(robot);
    if (!r || name.isEmpty() || !suffix.startsWith(QLatin1Char('.')))
        return error(QStringLiteral("0x3113: bad job %1%2 for robot %3").arg(name, suffix).arg(robot));
    JobProgram *p = newJobProgram(name.toUtf8().constData(), robotType.toUtf8().constData(), "NoCooperative");
    p->setJobNameSuffix(suffix.toUtf8().constData());
    const QString fileName = name + suffix;
    delete r->programs[fileName];
    r->programs[fileName] = p;
    r->open = fileName;
}

bool SimJobStore::open(int robot, const QString &fileName)
{
    RobotJobs *r = jobs(robot);
    if (!r)
        return false;
    r->open = fileName;
    if (r->programs.count(fileName))
        return true;
    error(QStringLiteral("0x3114: no job %1 for robot %2").arg(fileName).arg(robot));
    return false;
}

void SimJobStore::markSaved(int robot, const QString &fileName)
{
    RobotJobs *r = jobs(robot);
    if (!r || r->open != fileName || !r->programs.count(fileName))
        return error(QStringLiteral("0x3120: %1 is not the open job of robot %2").arg(fileName).arg(robot));
    ++r->saved;
}

QStringList SimJobStore::edits(int robot) const
{
    const RobotJobs *r = jobs(robot);
    return r ? r->edits : QStringList();
}

void SimJobStore::recordEdit(int robot, const QString &edit)
{
    if (RobotJobs *r = jobs(robot))
        r->edits << edit;
}

int SimJobStore::startLine(int robot) const
{
    const RobotJobs *r = jobs(robot);
    return r ? r->startLine : -1;
}

void SimJobStore::setStartLine(int robot, const QString &job, int line)
{
    if (RobotJobs *r = jobs(robot)) {
        r->startJob = job;
        r->startLine = line;
    }
}

void SimJobStore::setRun(int robot, const QString &job, int line)
{
    if (RobotJobs *r = jobs(robot)) {
        r->runJob = job;
        r->runLine = line;
    }
}

SimJobStore &simJobStore(ControllerSimulator &sim)
{
    SimState &state = sim.state();
    if (!state.jobs)
        state.jobs = std::make_shared<SimJobStore>();
    return *state.jobs;
}

void installJobHandlers(ControllerSimulator &sim)
{
    for (const JobRequest &request : kJobRequests) {
        const Apply apply = request.apply;
        sim.setHandler(request.code, [apply](ControllerSimulator &s, const ControllerSimulator::Request &r) {
            if (!r.isJson)
                return simJobStore(s).error(QStringLiteral("0x%1: payload is not JSON").arg(r.command, 0, 16));
            // Point records come with or without "robot": then they are the
            // current robot's.
            const bool pointRecord = r.command == 0x3124 || r.command == 0x3125;
            const int robot = pointRecord && !JsonRead::has(r.json, "robot") ? s.state().currentRobot
                                                                        : integer(r.json, "robot");
            if (!validRobot(robot))
                return simJobStore(s).error(QStringLiteral("0x%1: bad robot").arg(r.command, 0, 16));
            SimJobStore &store = simJobStore(s);
            const int errorsBefore = store.errors().size();
            apply(s, store, robot, r.json);
            if (store.errors().size() == errorsBefore && r.command >= 0x3120 && r.command <= 0x3123) {
                const Json::Value &pos = JsonRead::member(r.json, "pos");
                store.recordEdit(robot, QStringLiteral("0x%1").arg(r.command, 0, 16)
                                            + (pos.isInt() ? QStringLiteral(" %1").arg(JsonRead::toInt(pos)) : QString()));
            }
        });
    }
}
