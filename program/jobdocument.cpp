#include "jobdocument.h"

#include "command.h"
#include "commands.h"
#include "jobnames.h"
#include "jobprogram.h"

#include "components/ConfigFile/app.h"
#include "foundation/currentrobot.h"
#include "foundation/devicepaths.h"
#include "foundation/helpers.h"
#include "foundation/permissions.h"
#include "foundation/snackbarmessage.h"
#include "link/jsonpayload.h"
#include "link/tcpconnectmodule.h"
#include "robot/robot.h"

#include <QDebug>
#include <QFileInfo>

#include <memory>

const char *const kResetProgramName = "RobotResetProgram";
const char *const kResetProgramSuffix = ".ResetPro";

QString currentJobFolder()
{
    return robotJobFolder(currentRobotNumber());
}

QString currentJobSuffix()
{
    return App::specialProcess == 2 ? QStringLiteral(".JBRPHF") : QStringLiteral(".JBR");
}

namespace {

std::string timeText()
{
    return currentTimestamp();
}

std::string pathText(const QString &path)
{
    return utf8ToAnsi(path.toUtf8().constData());
}

// The path of the reset program of a job folder.
QString resetProgramPath(const QString &folder)
{
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + QLatin1String(kResetProgramName) + QLatin1String(kResetProgramSuffix);
}

} // namespace

std::function<QString()> JobDocument::pressTendingProgramName;

JobDocument::JobDocument()
    : m_robot(Robot::getInstance())
{
}

JobDocument::~JobDocument()
{
    delete m_program;
}

Command *JobDocument::commandAt(int line) const
{
    return m_program ? m_program->commandAt(line) : nullptr;
}

std::vector<Command *> *JobDocument::commandList() const
{
    return m_program ? m_program->commandList() : nullptr;
}

int JobDocument::commandCount() const
{
    return m_program ? m_program->commandCount() : 0;
}

std::string JobDocument::robotType() const
{
    return m_program ? m_program->robotType() : std::string("R_NULL");
}

std::string JobDocument::cooperativeMode() const
{
    return m_program ? m_program->getCmdRobotWetherDB() : std::string("R_NULL");
}

void JobDocument::closeJob()
{
    delete m_program;
    m_program = nullptr;
    releaseFreedJobMemory();
}

bool JobDocument::isUserLine(int line) const
{
    return m_program && line >= 1 && line <= m_program->commandCount() - 2;
}

bool JobDocument::send(quint16 code, const Json::Value &body) const
{
    // Without a controller (simulation) nothing goes out and nothing fails.
    const bool sent = m_robot && m_robot->sendCommand(code, JsonPayload::toBytes(body));
    if (!sent && !App::Simulation) {
        qDebug().noquote() << "JobDocument: request" << QByteArray::number(code, 16).prepend("0x").constData()
                           << "could not be sent";
        return false;
    }
    return true;
}

bool JobDocument::resendToController()
{
    if (!m_program || !canReachController())
        return false;
    const int robot = currentRobotNumber();
    Json::Value job = JsonPayload::robotBody(robot);
    job["jobName"] = m_jobName;
    job["suffixname"] = m_program->jobNameSuffix();
    job["time"] = timeText();
    bool ok = send(0x3113, job);
    for (const auto &entry : m_program->positionTable()->points) {
        if (!ok)
            break;
        if (!entry.second)
            continue;
        Json::Value body = JsonPayload::robotBody(robot);
        body["robotpos"] = entry.second->toJson();
        body["time"] = timeText();
        ok = send(0x3124, body);
    }
    // Lines are read without keeping an object for each (the job may be large).
    std::unique_ptr<Command> temp;
    for (int line = 1; ok && line < commandCount() - 1; ++line)
        ok = sendInsertCommand(line, const_cast<Command *>(m_program->peekCommand(line, temp)));
    if (ok) {
        Json::Value saved = JsonPayload::robotBody(robot);
        saved["jobname"] = m_program->name();
        saved["suffix"] = m_program->jobNameSuffix();
        saved["time"] = timeText();
        ok = send(0x3120, saved);
    }
    if (!ok)
        return false;
    m_controllerCopyUncertain = false;
    writeLog(QStringLiteral("控制器的程序 %1 已按示教盒的文件重新发送").arg(QString::fromStdString(m_jobName)), 1);
    return true;
}

bool JobDocument::canReachController() const
{
    if (App::Simulation)
        return true;
    return m_robot && m_robot->link() && m_robot->link()->isConnected();
}

bool JobDocument::writeProgram(JobProgram *program, const std::string &path)
{
    if (!program || path.empty())
        return false;
    DevicePaths::ensureDir(QFileInfo(QString::fromStdString(path)).absolutePath());
    std::string error;
    if (program->writeJobFile(utf8ToAnsi(path.c_str()).c_str(), timeText().c_str(), &error))
        return true;
    const QString text = QStringLiteral("作业文件保存失败：%1").arg(QString::fromUtf8(program->name()));
    qDebug().noquote() << text << QString::fromStdString(path) << QString::fromStdString(error);
    SnackbarMessage::showMessage(text, 3000, 3, true);
    return false;
}

bool JobDocument::newJob(const QString &name, const QString &robotType)
{
    const QString suffix = currentJobSuffix();
    const QString path = newJobFilePath(currentJobFolder(), name, suffix);
    if (path.isEmpty()) {
        writeLog(QStringLiteral("新建程序被拒绝，名称或机器人无效"), 2);
        return false;
    }
    JobProgram *created = newJobProgram(name.toUtf8().constData(), robotType.toUtf8().constData(),
                                        cooperativeModeName().toUtf8().constData());
    created->setJobNameSuffix(suffix.toUtf8().constData());
    const std::string filePath = path.toStdString();
    // The file comes first: a job the pendant could not store is not
    // announced, and the previous job stays open.
    if (!writeProgram(created, filePath)) {
        delete created;
        return false;
    }
    delete m_program;
    m_program = created;
    m_jobName = name.toStdString();
    m_jobFilePath = filePath;
    sendNewJob(currentRobotNumber(), name);
    Json::Value saved = JsonPayload::robotBody(currentRobotNumber());
    saved["jobname"] = m_program->name();
    saved["suffix"] = m_program->jobNameSuffix();
    saved["time"] = timeText();
    send(0x3120, saved);
    return true;
}

bool JobDocument::openFile(const QString &path, const char *robotType, bool report, const QString &name,
                           bool resetProgram)
{
    int error = 0;
    const std::string file = pathText(path);
    const std::string type = utf8ToAnsi(robotType ? robotType : "");
    JobProgram *opened = openJobFile(file.c_str(), type.c_str(), &error,
                                     cooperativeModeName().toUtf8().constData());
    if (opened) {
        delete m_program;
        m_program = opened;
        // The job before may have been large: what it held goes back to
        // the system instead of staying with the allocator.
        releaseFreedJobMemory();
        return true;
    }
    qDebug().noquote() << "JobDocument: cannot open" << path << "code" << error;
    if (!report)
        return false;
    QString text;
    int logType = 1;
    switch (error) {
    case JobFileTooShort:
    case JobFileCannotOpen:
        if (!resetProgram && App::specialProcess == 2)
            return false;
        text = QStringLiteral("作业文件指令小于两行,打开失败");
        break;
    case JobFileRobotMismatch:
        text = resetProgram ? QStringLiteral("复位程序机器人类型与当前机器人类型不匹配，打开失败")
                            : QStringLiteral("作业文件<") + name + QStringLiteral(">机器人类型与当前机器人类型不匹配，打开失败");
        break;
    case JobFileParseError:
        text = QStringLiteral("作业文件解析失败,打开失败");
        logType = 4;
        break;
    case JobFileNoNop:
        text = QStringLiteral("作业文件缺失NOP指令,打开失败");
        break;
    case JobFileNoEnd:
        text = QStringLiteral("作业文件缺失END指令,打开失败");
        break;
    case JobFileNoNopNoEnd:
        text = QStringLiteral("作业文件缺失NOP,END指令,打开失败");
        break;
    default:
        return false;
    }
    SnackbarMessage::showMessage(text, 3000, logType, true);
    return false;
}

bool JobDocument::openJob(const char *name, const char *robotType)
{
    const QString jobName = QString::fromUtf8(name ? name : "");
    const QString path = ::jobFilePath(currentJobFolder(), jobName, currentJobSuffix());
    if (path.isEmpty()) {
        qDebug() << "JobDocument: open refused" << jobName;
        return false;
    }
    if (!openFile(path, robotType, true, jobName, false))
        return false;
    m_jobName = jobName.toStdString();
    sendOpenJob(currentRobotNumber(), jobName);
    m_jobFilePath = path.toStdString();
    return true;
}

bool JobDocument::openJobOfRobot(int robot, const char *name, const char *robotType)
{
    const QString jobName = QString::fromUtf8(name ? name : "");
    const QString path = ::jobFilePath(robotJobFolder(robot), jobName, QStringLiteral(".JBR"));
    if (path.isEmpty()) {
        qDebug() << "JobDocument: open refused" << robot << jobName;
        return false;
    }
    if (!openFile(path, robotType, false, jobName, false))
        return false;
    m_jobName = jobName.toStdString();
    sendOpenJob(robot, jobName);
    m_jobFilePath = path.toStdString();
    return true;
}

bool JobDocument::newResetProgram(const QString &name, const QString &robotType)
{
    // The reset program's own name is longer than job names may be; it is
    // the one name accepted besides valid job names.
    const QString folder = currentJobFolder();
    const bool known = name == QLatin1String(kResetProgramName) || isValidJobName(name);
    if (folder.isEmpty() || !known) {
        qDebug() << "JobDocument: reset program refused" << name;
        return false;
    }
    const std::string path = (folder + QLatin1Char('/') + name + QLatin1String(kResetProgramSuffix)).toStdString();
    JobProgram *created = newJobProgram(name.toUtf8().constData(), robotType.toUtf8().constData(),
                                        cooperativeModeName().toUtf8().constData());
    created->setJobNameSuffix(kResetProgramSuffix);
    if (!writeProgram(created, path)) {
        delete created;
        return false;
    }
    delete m_program;
    m_program = created;
    m_jobName = name.toStdString();
    m_jobFilePath = path;
    return true;
}

bool JobDocument::openResetProgram(const QString &robotType)
{
    const QString path = resetProgramPath(currentJobFolder());
    if (path.isEmpty())
        return false;
    if (!openFile(path, robotType.toUtf8().constData(), true, QString::fromLatin1(kResetProgramName), true))
        return false;
    m_jobFilePath = path.toStdString();
    sendOpenResetProgram(currentRobotNumber());
    return true;
}

bool JobDocument::saveJob()
{
    m_lastSaveWroteFile = false;
    if (!m_program || m_jobFilePath.empty()) {
        qDebug() << "JobDocument: nothing to save";
        return false;
    }
    // In press tending the file is that of the program open on the
    // press-tending screens.
    std::string path = m_jobFilePath;
    if (App::specialProcess == 2 && pressTendingProgramName) {
        const QString name = pressTendingProgramName();
        if (!name.isEmpty()) {
            const QString pressPath = ::jobFilePath(currentJobFolder(), name, QStringLiteral(".JBRPHF"));
            if (pressPath.isEmpty()) {
                qDebug() << "JobDocument: save refused for press-tending program" << name;
                return false;
            }
            path = pressPath.toStdString();
        }
    }
    if (!writeProgram(m_program, path))
        return false;
    m_lastSaveWroteFile = true;
    Json::Value body = JsonPayload::robotBody(currentRobotNumber());
    body["jobname"] = m_program->name();
    body["suffix"] = m_program->jobNameSuffix();
    body["time"] = timeText();
    return send(0x3120, body);
}

bool JobDocument::writeJobFile()
{
    if (!m_program || m_jobFilePath.empty()) {
        qDebug() << "JobDocument: nothing to save";
        return false;
    }
    return writeProgram(m_program, m_jobFilePath);
}

bool JobDocument::insertCommand(int line, Command *command)
{
    if (!m_program || !command || line < 1 || line > m_program->commandCount() - 1) {
        qDebug() << "JobDocument: insert refused at line" << line;
        return false;
    }
    m_program->insertCommandAt(line, command);
    if (m_program->commandAt(line) != command) {
        qDebug() << "JobDocument: insert failed at line" << line;
        return false;
    }
    if (sendInsertCommand(line, command))
        return true;
    // The controller did not get the line: the pendant's copy must not
    // have it either. The instruction goes back to the caller.
    takeCommand(line);
    return false;
}

Command *JobDocument::takeCommand(int line)
{
    if (!isUserLine(line))
        return nullptr;
    return m_program->takeCommandAt(line);
}

bool JobDocument::restoreCommand(int line, Command *command)
{
    if (!m_program || !command || line < 1 || line > m_program->commandCount() - 1)
        return false;
    m_program->insertCommandAt(line, command);
    return m_program->commandAt(line) == command;
}

bool JobDocument::sendLineCommand(quint16 code, int line, Command *command, Json::Value body, const QString &logText)
{
    if (!command) {
        qDebug() << "JobDocument:" << QByteArray::number(code, 16).prepend("0x").constData() << "without instruction";
        return false;
    }
    body["cmd"] = command->toJson();
    body["pos"] = line;
    body["time"] = timeText();
    body["robot"] = currentRobotNumber();
    body["savejobfile"] = false;
    if (!send(code, body))
        return false;
    writeLog(logText, 1);
    return true;
}

bool JobDocument::sendInsertCommand(int line, Command *command)
{
    return sendLineCommand(0x3121, line, command, Json::Value(Json::objectValue),
                           QStringLiteral("发送插入第%1行指令").arg(line));
}

bool JobDocument::sendModifyCommand(int line, Command *command, int paraFlag)
{
    Json::Value extra(Json::objectValue);
    extra["paraFlag"] = paraFlag;
    return sendLineCommand(0x3122, line, command, extra, QStringLiteral("发送修改第%1行指令").arg(line));
}

bool JobDocument::removeCommand(int line)
{
    if (!isUserLine(line)) {
        qDebug() << "JobDocument: remove refused at line" << line;
        return false;
    }
    Command *taken = takeCommand(line);
    if (!taken)
        return false;
    if (!sendDeleteCommand(line)) {
        // Not removed on the controller: keep it on the pendant as well.
        restoreCommand(line, taken);
        return false;
    }
    delete taken;
    return true;
}

bool JobDocument::sendDeleteCommand(int line)
{
    Json::Value body = JsonPayload::robotBody(currentRobotNumber());
    body["pos"] = line;
    body["time"] = timeText();
    body["savejobfile"] = false;
    return send(0x3123, body);
}

void JobDocument::sendRunFromLine(int line)
{
    Json::Value mode = JsonPayload::robotBody(currentRobotNumber());
    mode["type"] = 0;
    send(0x2401, mode);
    Json::Value run = JsonPayload::robotBody(currentRobotNumber());
    run["jobname"] = App::isResetJob ? std::string(kResetProgramName) : m_jobName;
    run["line"] = line;
    send(0x2501, run);
}

bool JobDocument::sendNewJob(int robot, const QString &name)
{
    if (robot < 1 || robot > 4 || !isValidJobName(name))
        return false;
    Json::Value body = JsonPayload::robotBody(robot);
    body["jobName"] = name.toStdString();
    body["suffixname"] = currentJobSuffix().toStdString();
    body["time"] = timeText();
    send(0x3113, body);
    writeLog(QStringLiteral("发送新建机器人 %1 的程序 %2").arg(robot).arg(name), 1);
    return true;
}

bool JobDocument::sendOpenJob(int robot, const QString &name)
{
    if (robot < 1 || robot > 4 || !isPlainFileName(name))
        return false;
    Json::Value body = JsonPayload::robotBody(robot);
    body["jobName"] = name.toStdString();
    body["suffixname"] = currentJobSuffix().toStdString();
    send(0x3114, body);
    return true;
}

bool JobDocument::sendOpenResetProgram(int robot)
{
    if (robot < 1 || robot > 4)
        return false;
    Json::Value body = JsonPayload::robotBody(robot);
    body["jobName"] = kResetProgramName;
    body["suffixname"] = kResetProgramSuffix;
    send(0x3114, body);
    return true;
}
