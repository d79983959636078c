// Points and variables of the open job: adding and changing points with
// their controller requests, binding the point a new instruction names, the
// point texts the editors show, and the variable maps.
#include "jobdocument.h"
#include "fieldvalues.h"
#include "jobpointtexts.h"
#include "jobpointsources.h"

#include "command.h"
#include "commands.h"
#include "jobprogram.h"

#include "components/ConfigFile/app.h"
#include "foundation/currentrobot.h"
#include "foundation/helpers.h"
#include "link/jsonpayload.h"
#include "robot/robot.h"
#include "robot/robottypes.h"

#include <QDebug>

JobPointSources &jobPointSources()
{
    static JobPointSources sources;
    return sources;
}

namespace {

// The values of a non-joint point that are angles (A, B and C): stored in
// radians, shown and typed in degrees while App::isDeg is set. The same rule
// as the point codec of the editors; value 13 (D) is never converted, so a
// point shown and handed back unchanged keeps every value.
const int kAngleValues[] = {10, 11, 12};
const int kTypedAngleValues[] = {10, 11, 12};

bool showsDegrees(const double *values)
{
    return App::isDeg && values[0] != 0.0;
}

void anglesFromDegrees(double *values, int count)
{
    if (!showsDegrees(values))
        return;
    for (int i : kTypedAngleValues) {
        if (i < count)
            values[i] = degToRad(values[i]);
    }
}

bool isAngleValue(int index)
{
    for (int i : kAngleValues) {
        if (i == index)
            return true;
    }
    return false;
}

std::string pointWriteTime()
{
    return currentTimestamp();
}

bool isScaraType(int type)
{
    return RobotTypes::posture(type) == RobotPosture::Hand;
}

bool isMoveFamily(int type)
{
    switch (type) {
    case MOVJ: case MOVL: case MOVC: case MOVCA: case MOVS: case CIL:
    case MOVJEXT: case MOVLEXT: case MOVCEXT:
    case MOVJDOUBLE: case MOVLDOUBLE: case MOVCDOUBLE: case MOVCADOUBLE:
    case LASER_CIRCLE: case LASER_RECTANGLE: case LASER_MIDDLEHOLE: case LASER_HEX:
    case POLISH_EDGE:
        return true;
    default:
        return false;
    }
}

bool isPressMove(int type)
{
    return type >= PH_TOPREVSAFEPOS && type <= PH_REACHDROPPOS;
}

// Fills values 0.. from a list of texts; non-numbers read as 0.
void fillFromList(double *values, const QStringList &list)
{
    for (int i = 0; i < list.size() && i < JobPosition::kValues; ++i)
        values[i] = list.at(i).toDouble();
}

bool readRecord(const JobPointSources::RecordReader &reader, double *values)
{
    if (!reader)
        return false;
    QVector<double> record;
    if (!reader(record))
        return false;
    for (int i = 0; i < JobPosition::kValues; ++i)
        values[i] = i < record.size() ? record.at(i) : 0.0;
    return true;
}

// A list source of exactly `size` entries for values 0..size-1, with the
// angles taken from degrees.
bool readList(const JobPointSources::ListReader &reader, int size, double *values)
{
    if (!reader)
        return false;
    bool valid = false;
    const QStringList list = reader(valid);
    if (!valid || list.size() != size)
        return false;
    fillFromList(values, list);
    anglesFromDegrees(values, size);
    return true;
}

// The 14-value sources: every entry must be a number.
bool readFourteen(const JobPointSources::ListReader &reader, double *values)
{
    if (!reader)
        return false;
    bool valid = false;
    const QStringList list = reader(valid);
    if (!valid)
        return false;
    if (list.size() != 14) {
        qDebug() << " list size = " << list.size();
        return false;
    }
    for (int i = 0; i < 14; ++i) {
        bool ok = false;
        values[i] = list.at(i).toDouble(&ok);
        if (!ok)
            return false;
    }
    anglesFromDegrees(values, 14);
    return true;
}

// Where an instruction keeps the reference to its point.
struct PointBinding {
    std::string name;
    bool hasIdType = false;
    int idType = 0;
    std::string idName;
    JobPosition **slot = nullptr;
};

bool pointBinding(Command *command, PointBinding &b)
{
    const int type = command->type;
    if (isMoveFamily(type)) {
        auto *c = dynamic_cast<MoveCommand *>(command);
        if (!c)
            return false;
        b = {c->positionId, true, c->posidtype, c->posidname, &c->RobotPos};
        return true;
    }
    // The increment moves name an S or R point their editor has settled in
    // the job already: the line binds to that record.
    if (type == IMOV || type == SAMOV) {
        auto *c = dynamic_cast<MoveCommand *>(command);
        if (!c)
            return false;
        b = {c->positionId, false, 0, std::string(), &c->RobotPos};
        return true;
    }
    if (type == VISION_POS) {
        auto *c = dynamic_cast<VisionCommand *>(command);
        if (!c)
            return false;
        b = {c->m_positionId, false, 0, std::string(), &c->RobotPos};
        return true;
    }
    if (type == CONVEYOR_ON) {
        auto *c = dynamic_cast<CONYTRACKCommand *>(command);
        if (!c)
            return false;
        b = {c->m_positionId, true, c->posidtype, c->posidname, &c->RobotPos};
        return true;
    }
    if (type == SEARCH_DYNAMIC) {
        auto *c = dynamic_cast<SEARCHCommand *>(command);
        if (!c)
            return false;
        b = {c->position1Id, true, c->posidtype, c->posidname, &c->RobotPos};
        return true;
    }
    if (type == REFP) {
        auto *c = dynamic_cast<ARCCommand *>(command);
        if (!c)
            return false;
        b = {c->positionId, false, 0, std::string(), &c->RobotPos};
        return true;
    }
    if (isPressMove(type)) {
        auto *c = dynamic_cast<NEWPUNCHCommand *>(command);
        if (!c)
            return false;
        b = {c->positionId, false, 0, std::string(), &c->RobotPos};
        return true;
    }
    return false;
}

// The values of a point the open job does not hold yet, from the source of
// the instruction's kind.
bool missingPointValues(int type, const std::string &name, const QString &text, bool valuesFromText,
                        double *values)
{
    const JobPointSources &src = jobPointSources();
    if (isMoveFamily(type)) {
        if (type == MOVJEXT || type == MOVLEXT || type == MOVCEXT)
            return readList(src.outerAxisPtp, 19, values);
        if (type >= MOVJDOUBLE && type <= MOVCADOUBLE)
            return readList(src.doublePtp, 21, values);
        if (type == LASER_CIRCLE)
            return readRecord(src.laserCircle, values);
        if (valuesFromText) {
            const QStringList parts = text.split(QLatin1Char(' '));
            for (int i = 0; i < parts.size() && i < 14; ++i)
                values[7 + i] = parts.at(i).toDouble();
            return true;
        }
        return readRecord(src.pointToPoint, values);
    }
    switch (type) {
    case VISION_POS:
        return true;
    case CONVEYOR_ON:
        return readFourteen(src.conveyorOn, values);
    case SEARCH_DYNAMIC:
        return readFourteen(src.seamSearch, values);
    case REFP:
        return readFourteen(src.refp, values);
    default:
        break;
    }
    if (isPressMove(type)) {
        if (!name.empty() && name[0] == 'E')
            return readList(src.punchSafePosList, 19, values);
        return readRecord(src.punchSafePos, values);
    }
    return false;
}

} // namespace

JobPosition *JobDocument::findPosition(const std::string &name) const
{
    return m_program ? m_program->findPosition(name) : nullptr;
}

bool JobDocument::addPosition(const std::string &name, JobPosition *point)
{
    if (!point || !m_program)
        return false;
    if (m_program->findPosition(name) || name.empty())
        return false;
    if (point->ctype == 5 || point->ctype == 6 || positionKindOfName(name) >= 5)
        return false;     // global points belong to the controller, not to the job
    if (!m_program->addPosition(name, point) || m_program->findPosition(name) != point)
        return false;
    sendAddPosition(point);
    return true;
}

bool JobDocument::setPointValues(const QString &name, const double values[21])
{
    if (name.size() != 4 || name.at(0) != QLatin1Char('P'))
        return false;
    return setPointValuesByKey(name.toStdString(), values);
}

bool JobDocument::setPointValuesByKey(const std::string &key, const double values[21])
{
    if (!m_program || !values)
        return false;
    const auto &points = m_program->positionTable()->points;
    const auto it = points.find(key);
    if (it == points.end() || !it->second)
        return false;
    for (int i = 0; i < JobPosition::kValues; ++i)
        it->second->data[i] = values[i];
    sendModifyPosition(it->second);
    return true;
}

bool JobDocument::setPositionValues(const std::string &name, const QVector<double> &values)
{
    if (values.size() != 19 && values.size() != 21)
        return false;
    JobPosition *point = findPosition(name);
    if (!point)
        return false;
    for (int i = 0; i < values.size(); ++i)
        point->data[i] = values.at(i);
    sendModifyPosition(point);
    return true;
}

bool JobDocument::setRobotPositionValues(const std::string &name, const QVector<double> &values)
{
    if (values.size() != 14)
        return false;
    JobPosition *point = findPosition(name);
    if (!point)
        return false;
    for (int i = 0; i < 14; ++i)
        point->data[i] = values.at(i);
    sendModifyPosition(point);
    return true;
}

void JobDocument::sendAddPosition(const JobPosition *point)
{
    if (!point)
        return;
    Json::Value body = JsonPayload::robotBody(currentRobotNumber());
    body["robotpos"] = point->toJson();
    body["time"] = pointWriteTime();
    send(0x3124, body);
}

void JobDocument::sendModifyPosition(const JobPosition *point)
{
    if (!point)
        return;
    Json::Value body = JsonPayload::robotBody(currentRobotNumber());
    body["robotpos"] = point->toJson();
    body["time"] = pointWriteTime();
    send(0x3125, body);
}

QMap<QString, QStringList> JobDocument::positionTexts(int kind) const
{
    return programPositionTexts(m_program, kind);
}

QMap<QString, QStringList> programPositionTexts(const JobProgram *program, int kind)
{
    QMap<QString, QStringList> out;
    if (!program)
        return out;
    for (const auto &entry : program->positionTable()->points) {
        JobPosition *point = entry.second;
        if (!point || point->ctype != kind)
            continue;
        const QStringList halves = QString::fromStdString(point->toText()).split(QLatin1Char('='));
        if (halves.size() != 2)
            continue;
        const QString key = halves.at(0).left(4);
        const QStringList values = halves.at(1).mid(1).split(QLatin1Char(','));
        if (values.size() != 14 && values.size() != 21)
            continue;
        QStringList list;
        list << QString::fromStdString(entry.first);
        const bool degrees = showsDegrees(point->data);
        for (int i = 0; i < values.size(); ++i) {
            if (degrees && isAngleValue(i))
                list << QString::number(radToDeg(point->data[i]), 'g', 6);
            else
                list << values.at(i);
        }
        out[key] = list;
    }
    return out;
}

bool JobDocument::bindCommandPositions(Command *command, const QString &text, bool valuesFromText, int hand)
{
    if (!command)
        return false;
    PointBinding b;
    if (!pointBinding(command, b))
        return false;
    const int type = command->type;

    if (type == CONVEYOR_ON) {
        auto *c = static_cast<CONYTRACKCommand *>(command);
        if (c->m_postype == 1)
            return true;
    }
    if (b.hasIdType && b.idType == 1)
        return !b.idName.empty();
    if (b.name.empty())
        return false;
    if (b.name[0] == 'G')
        return true;          // a global point: the controller holds it
    if (!m_program)
        return false;

    if (JobPosition *found = m_program->findPosition(b.name)) {
        if ((isMoveFamily(type) || isPressMove(type)) && m_robot && isScaraType(m_robot->robotType)
            && FieldValues::clampToInt(found->data[2]) != hand) {
            found->data[2] = hand;
            sendModifyPosition(found);
        }
        // Binding names an existing point: its values and frames stay as stored.
        *b.slot = found;
        return true;
    }

    auto *point = new JobPosition;
    if (!missingPointValues(type, b.name, text, valuesFromText, point->data)) {
        delete point;
        *b.slot = nullptr;
        return false;
    }
    point->setName(b.name);
    if (!m_program->addPosition(b.name, point) || m_program->findPosition(b.name) != point) {
        delete point;
        *b.slot = nullptr;
        return false;
    }
    *b.slot = point;
    return true;
}

namespace {
} // namespace

QMap<QString, int> JobDocument::intVariableValues() const
{
    return m_program ? variablesByName(m_program->intVariables()) : QMap<QString, int>();
}

QMap<QString, double> JobDocument::floatVariableValues() const
{
    return m_program ? variablesByName(m_program->floatVariables()) : QMap<QString, double>();
}

QMap<QString, bool> JobDocument::boolVariableValues() const
{
    return m_program ? variablesByName(m_program->boolVariables()) : QMap<QString, bool>();
}

void JobDocument::setIntVariable(const QString &name, int value)
{
    if (m_program)
        m_program->setIntVariable(name.toStdString(), value);
}

void JobDocument::setFloatVariable(const QString &name, double value)
{
    if (m_program)
        m_program->setFloatVariable(name.toStdString(), value);
}

void JobDocument::setBoolVariable(const QString &name, bool value)
{
    if (m_program)
        m_program->setBoolVariable(name.toStdString(), value);
}

bool JobDocument::applyVariableDeclaration(VARCommand *command)
{
    if (!command || !m_program)
        return true;
    switch (command->type) {
    case INT:
        m_program->setIntVariable(command->key, command->intValue);
        break;
    case DOUBLE:
        m_program->setFloatVariable(command->key, command->doubleValue);
        break;
    case BOOLEAN:
        m_program->setBoolVariable(command->key, command->boolValue);
        break;
    default:
        break;
    }
    return true;
}
