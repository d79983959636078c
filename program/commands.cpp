#include "commands.h"
#include "fieldvalues.h"
#include "jobprogram.h"
#include "jobtext.h"

#include <cstring>
#include <type_traits>

using JobText::Out;
using JobText::markUnwritable;

namespace {

const char *keywordOf(int type)
{
    switch (type) {
#define K(code, text) case code: return text;
    K(MOVJ, "MOVJ") K(MOVL, "MOVL") K(MOVC, "MOVC") K(MOVCA, "MOVCA") K(IMOV, "IMOV") K(MOVS, "MOVS")
    K(CIL, "CIL") K(MOVJEXT, "MOVJEXT") K(MOVLEXT, "MOVLEXT") K(MOVCEXT, "MOVCEXT")
    K(CILEXT_BEGIN, "CILEXT_BEGIN") K(CILEXT_MOVE, "CILEXT_MOVE") K(MOVJDOUBLE, "MOVJDOUBLE")
    K(MOVLDOUBLE, "MOVLDOUBLE") K(MOVCDOUBLE, "MOVCDOUBLE") K(MOVCADOUBLE, "MOVCADOUBLE") K(SAMOV, "SAMOV")
    K(LASER_CIRCLE, "LASER_CIRCLE") K(LASER_RECTANGLE, "LASER_RECTANGLE") K(LASER_MIDDLEHOLE, "LASER_MIDDLEHOLE")
    K(LASER_HEX, "LASER_HEX") K(POLISH_EDGE, "POLISH_EDGE")
    K(PUNCH, "PUNCH") K(PUNCH_MOVE, "PUNCH_MOVE") K(PUNCH_PICK, "PUNCH_PICK") K(PUNCH_PICKSAFEPOS, "PUNCH_PICKSAFEPOS")
    K(PUNCH_PICKUPPERPOS, "PUNCH_PICKUPPERPOS") K(PUNCH_PICKPOS, "PUNCH_PICKPOS") K(PUNCH_LAY, "PUNCH_LAY")
    K(PUNCH_LAYSAFEPOS, "PUNCH_LAYSAFEPOS") K(PUNCH_LAYUPPERPOS, "PUNCH_LAYUPPERPOS") K(PUNCH_LAYPOS, "PUNCH_LAYPOS")
    K(PH_TOPREVSAFEPOS, "PH_TOPREVSAFEPOS") K(PH_REPREVSAFEPOS, "PH_REPREVSAFEPOS")
    K(PH_TOLOCALSAFEPOS, "PH_TOLOCALSAFEPOS") K(PH_RELOCALSAFEPOS, "PH_RELOCALSAFEPOS")
    K(PH_TOPREVUPPOS, "PH_TOPREVUPPOS") K(PH_REPREVUPPOS, "PH_REPREVUPPOS") K(PH_TOLOCALUPPOS, "PH_TOLOCALUPPOS")
    K(PH_RELOCALUPPOS, "PH_RELOCALUPPOS") K(PH_REACHPICKPOS, "PH_REACHPICKPOS") K(PH_REACHDROPPOS, "PH_REACHDROPPOS")
    K(PH_DEALBEFOREPICK, "PH_DEALBEFOREPICK") K(PH_DEALBEFOREDROP, "PH_DEALBEFOREDROP")
    K(PH_DEALAFTERPICK, "PH_DEALAFTERPICK") K(PH_DEALAFTERDROP, "PH_DEALAFTERDROP")
    K(PH_FIXTUREOPEN, "PH_FIXTUREOPEN") K(PH_FIXTURECLOSE, "PH_FIXTURECLOSE") K(PH_STARTPUNCH, "PH_STARTPUNCH")
    K(PH_WAITPUNCHDONE, "PH_WAITPUNCHDONE") K(PH_WAITDIN, "PH_WAITDIN") K(PH_DOUT, "PH_DOUT")
    K(PH_MULTIPLEPUNON, "PH_MULTIPLEPUNON") K(PH_MULTIPLEPUNOFF, "PH_MULTIPLEPUNOFF")
    K(PALON, "PALON") K(PALGRIPPER, "PALGRIPPER") K(PALLET, "PALLET") K(PALENTER, "PALENTER")
    K(PALSHIFT, "PALSHIFT") K(PALREAL, "PALREAL") K(PALCLEAR, "PALCLEAR") K(PALOFF, "PALOFF")
    K(PH_PALON, "PH_PALON") K(PH_PALOFF, "PH_PALOFF")
    K(VISION_RUN, "VISION_RUN") K(VISION_TRG, "VISION_TRG") K(VISION_POSNUM, "VISION_POSNUM")
    K(VISION_POS, "VISION_POS") K(VISION_CLEAR, "VISION_CLEAR") K(VISION_END, "VISION_END")
    K(CONVEYOR_ON, "CONVEYOR_ON") K(CONVEYOR_OFF, "CONVEYOR_OFF") K(CONVEYOR_CHECKPOS, "CONVEYOR_CHECKPOS")
    K(CONVEYOR_CHECKEND, "CONVEYOR_CHECKEND") K(CONVEYOR_POS, "CONVEYOR_POS")
    K(SPRAY_ON, "SPRAY_ON") K(SPRAY_OFF, "SPRAY_OFF") K(SPRAY_CHANGE, "SPRAY_CHANGE")
    K(SPRAY_MOVE, "SPRAY_MOVE") K(SPRAY_POSE, "SPRAY_POSE")
    K(SEARCH_INITIALIZE, "SEARCH_INITIALIZE") K(SEARCH_MEASURE, "SEARCH_MEASURE") K(SEARCH_CORR, "SEARCH_CORR")
    K(SEARCH_CANCELCORR, "SEARCH_CANCELCORR") K(SEARCH_CALBR, "SEARCH_CALBR") K(SEARCH_OFF, "SEARCH_OFF")
    K(SEARCH_START, "SEARCH_START") K(SEARCH_STATIC, "SEARCH_STATIC") K(SEARCH_DYNAMIC, "SEARCH_DYNAMIC")
    K(SEARCH_CALC, "SEARCH_CALC") K(SEARCH_END, "SEARCH_END") K(SEARCH_OFFSET, "SEARCH_OFFSET")
    K(SEARCH_OFFSETEND, "SEARCH_OFFSETEND")
#undef K
    default: return nullptr;
    }
}

// The keyword, or an unwritable note when the type has no keyword here.
const char *keyword(int type)
{
    const char *k = keywordOf(type);
    if (!k) {
        markUnwritable("type code " + std::to_string(type) + " has no job-text form in this class");
        return "#UNKNOWN COMMAND!!";
    }
    return k;
}

void unknownType(int type)
{
    markUnwritable("type code " + std::to_string(type) + " has no job-text form in this class");
}

// A plain value as an operand's constant: an int operand takes it as an int
// field does (toward zero, clamped).
template <typename T>
T operandData(double plain)
{
    if constexpr (std::is_same<T, int>::value)
        return FieldValues::clampToInt(plain);
    else
        return T(plain);
}

// Operand text, or the text of a constant operand made from the plain value
// when the instruction holds none.
template <typename Op>
std::string opText(const Op *op, double plain)
{
    if (op)
        return op->toJobText();
    Op tmp;
    tmp.data = operandData<decltype(tmp.data)>(plain);
    return tmp.toJobText();
}

std::string vText(const ParaVCommand *op, double plain, int unit)
{
    if (op)
        return op->toJobText();
    ParaVCommand tmp;
    tmp.data = plain;
    tmp.m_vUnit = unit;
    return tmp.toJobText();
}

template <typename Op>
void writeOp(Json::Value &obj, const char *key, const Op *op)
{
    if (op)
        obj[key] = op->toJson();
}

// Makes the operand anew: from its own JSON object when present, else a
// constant from the plain value.
template <typename Op>
void readOp(Op *&slot, const Json::Value &value, const char *key, double plain)
{
    delete slot;
    slot = new Op;
    if (value.isMember(key))
        slot->fromJson(value[key]);
    else
        slot->data = operandData<decltype(slot->data)>(plain);
}

void writePos(Json::Value &obj, const JobPosition *pos)
{
    if (pos)
        obj["RobotPos"] = pos->toJson();
}

std::string conditionText(const CommandCondition *c, const char *what)
{
    if (!c) {
        markUnwritable(std::string(what) + " has no condition");
        return "(I000 == 0)";
    }
    return c->toJobText();
}

void readCondition(CommandCondition *&slot, const Json::Value &value, const char *key)
{
    if (!value.isMember(key))
        return;
    delete slot;
    slot = new CommandCondition;
    slot->fromJson(value[key]);
}

// A motion word of the palletising and press motions: the PALMOVTYPE text.
bool isMoveWord(const std::string &m)
{
    return m.size() == 4 && m.compare(0, 3, "Mov") == 0 && m[3] >= 'A' && m[3] <= 'Z';
}

std::string bracketed(const std::string &label)
{
    if (label.size() >= 4 && label.compare(0, 2, "[$") == 0 && label.compare(label.size() - 2, 2, "$]") == 0)
        return label;
    return "[$" + label + "$]";
}

std::string noteText(const std::string &text);

const std::string &valueOrZero(const std::string &v)
{
    static const std::string zero = "0";
    return v.empty() ? zero : v;
}

} // namespace

// ---------------------------------------------------------------- DummyCommand

DummyCommand::DummyCommand(int type, const std::string &lineName) : Command(type) { name = lineName; }

std::string DummyCommand::toJobText() const
{
    if (type == DUMMY && (name == "NOP" || name == "END"))
        return name + disabledSuffix(this);
    markUnwritable("a fixed line that is neither NOP nor END");
    return std::string("#UNKNOWN COMMAND!!") + disabledSuffix(this);
}

// ---------------------------------------------------------------- MoveCommand

MoveCommand::MoveCommand(int t) : Command(t) {}
MoveCommand::~MoveCommand()
{
    delete ParaV; delete ParaACC; delete ParaDEC; delete ParaPL; delete ParaTIME; delete ParaSPIN; delete ParaSYNC;
}

std::string MoveCommand::toJobText() const
{
    Out o;
    const std::string &point = posidtype == 1 ? posidname : positionId;
    if (posidtype != 0 && posidtype != 1)
        markUnwritable("point selector " + std::to_string(posidtype));
    const std::string v = vText(ParaV, velocity, vUnit);
    switch (type) {
    case IMOV: case SAMOV:
        o << keyword(type) << ' ' << point << v << imovecoord;
        break;
    case CILEXT_BEGIN: case CILEXT_MOVE:
        o << keyword(type) << ' ' << v;
        break;
    case LASER_CIRCLE:
        o << "LASER_CIRCLE " << point << " R = " << radius << v;
        break;
    case LASER_RECTANGLE: case LASER_MIDDLEHOLE:
        o << keyword(type) << ' ' << point << " LENGTH = " << length << " WIDTH = " << width << v;
        break;
    case LASER_HEX:
        o << "LASER_HEX " << point << " SIDE = " << side << v;
        break;
    default:
        o << keyword(type) << ' ' << point << v;
    }
    const bool shape = type == CILEXT_BEGIN || type == CILEXT_MOVE || (type >= LASER_CIRCLE && type <= LASER_HEX);
    if (shape) {
        o << opText(ParaACC, acc) << opText(ParaDEC, dec);
        if (type == LASER_CIRCLE)
            o << " M = " << margin;
    } else {
        if (ParaPL)
            o << ParaPL->toJobText();
        else
            o << " PL = " << FieldValues::clampToInt(pl);
        o << opText(ParaACC, acc) << opText(ParaDEC, dec);
        if (type == MOVCA || type == MOVCADOUBLE)
            o << opText(ParaSPIN, spin);
    }
    if (type == MOVLEXT || type == MOVCEXT)
        o << opText(ParaSYNC, sync);
    if (type == CIL || type == CILEXT_BEGIN)
        o << " ID = " << para;
    if (type == POLISH_EDGE)
        o << " T = " << polish << " ID = " << polishID << " ANGLE = " << polishAngle;
    const bool timed = (type >= MOVJ && type <= MOVS) || type == CIL || (type >= MOVJEXT && type <= MOVCEXT)
                       || (type >= MOVJDOUBLE && type <= SAMOV) || type == LASER_CIRCLE || type == POLISH_EDGE;
    if (timed)
        o << opText(ParaTIME, time);
    o << disabledSuffix(this);
    return o.s;
}

void MoveCommand::fields(FieldIO &io)
{
    io.d("velocity", velocity); io.d("acc", acc); io.d("dec", dec); io.d("pl", pl); io.d("radius", radius);
    io.d("side", side); io.d("length", length); io.d("width", width); io.d("margin", margin);
    io.d("polishAngle", polishAngle); io.i("vUnit", vUnit); io.i("para", para); io.i("spin", spin);
    io.i("polish", polish); io.i("polishID", polishID); io.i("sync", sync); io.i("time", time);
    io.i("ctype", ctype); io.i("posidtype", posidtype); io.s("positionId", positionId);
    io.s("imovecoord", imovecoord); io.s("posidname", posidname);
}

void MoveCommand::extraToJson(Json::Value &obj) const
{
    writeOp(obj, "ParaV", ParaV); writeOp(obj, "ParaACC", ParaACC); writeOp(obj, "ParaDEC", ParaDEC);
    writeOp(obj, "ParaPL", ParaPL); writeOp(obj, "ParaTIME", ParaTIME); writeOp(obj, "ParaSPIN", ParaSPIN);
    writeOp(obj, "ParaSYNC", ParaSYNC);
    writePos(obj, RobotPos);
}

void MoveCommand::extraFromJson(const Json::Value &v, JobProgram *program)
{
    readOp(ParaACC, v, "ParaACC", acc);
    readOp(ParaV, v, "ParaV", velocity);
    readOp(ParaDEC, v, "ParaDEC", dec);
    readOp(ParaPL, v, "ParaPL", double(FieldValues::clampToInt(pl)));
    readOp(ParaTIME, v, "ParaTIME", time);
    readOp(ParaSPIN, v, "ParaSPIN", spin);
    readOp(ParaSYNC, v, "ParaSYNC", sync);
    if (type != CILEXT_BEGIN && type != CILEXT_MOVE)
        if (JobPosition *p = bindRobotPos(v, program))
            RobotPos = p;
}

Json::Value MoveCommand::positionJson() const
{
    if (!RobotPos)
        return Json::Value();
    Json::Value obj(Json::objectValue);
    obj["RobotPos"] = RobotPos->toJson();
    return obj;
}

// ---------------------------------------------------------------- ARCCommand

ARCCommand::ARCCommand(int t) : Command(t) {}
ARCCommand::~ARCCommand() = default;

std::string ARCCommand::toJobText() const
{
    Out o;
    switch (type) {
    case ARCON:
        o << "ARCON ID=" << arcParameterId << " G=(" << generatingOfArcCurrent << ',' << generatingOfArcVoltage << ','
          << generatingOfArcTime << ") W=(" << weldCurrent << ',' << weldVoltage << ") " << anamorphismFlag << ' '
          << startUpAgainFlag << ' ' << generatingOfArcAgainFlag;
        break;
    case ARCOFF:
        o << "ARCOFF ID=" << arcParameterId << " Q=(" << quenchingOfArcCurrent << ',' << quenchingOfArcVoltage << ','
          << quenchingOfArcTime << ") " << quenchingAnamorphismFlag << ' ' << preventStickingWireFlag;
        break;
    case ARCSET:
        o << "ARCSET V= " << voltage << " A= " << current << ' ' << arcsetRamp;
        if (arcsetRamp == 0)
            o << " -99999 -99999";
        else if (arcsetRamp == 1)
            o << ' ' << arcsetTime_ms << " -99999";
        else if (arcsetRamp == 2)
            o << " -99999 " << arcsetDistance;
        else
            o << ' ' << arcsetTime_ms << ' ' << arcsetDistance;   // both kept, so it reads back
        break;
    case WVON: o << "WVON #" << arcParameterId; break;
    case WVOFF: o << "WVOFF "; break;
    case FEEDWIRE: o << "FEEDWIRE T = " << feedtime; break;
    case REFP: o << "REFP " << refpPointNum << ' ' << positionId; break;
    case SPOTWELD: o << "SPOTWELD ID = " << arcParameterId << " T = " << feedtime; break;
    default: unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}

void ARCCommand::fields(FieldIO &io)
{
    io.d("voltage", voltage); io.d("current", current); io.i("arcsetRamp", arcsetRamp);
    io.d("arcsetTime_ms", arcsetTime_ms); io.d("arcsetDistance", arcsetDistance);
    io.i("arcParameterId", arcParameterId); io.d("feedtime", feedtime); io.s("positionId", positionId);
    io.i("refpPointNum", refpPointNum); io.d("generatingOfArcCurrent", generatingOfArcCurrent);
    io.d("generatingOfArcVoltage", generatingOfArcVoltage); io.d("generatingOfArcTime", generatingOfArcTime);
    io.d("weldCurrent", weldCurrent); io.d("weldVoltage", weldVoltage); io.i("anamorphismFlag", anamorphismFlag);
    io.i("startUpAgainFlag", startUpAgainFlag); io.i("generatingOfArcAgainFlag", generatingOfArcAgainFlag);
    io.d("quenchingOfArcCurrent", quenchingOfArcCurrent); io.d("quenchingOfArcVoltage", quenchingOfArcVoltage);
    io.d("quenchingOfArcTime", quenchingOfArcTime); io.i("quenchingAnamorphismFlag", quenchingAnamorphismFlag);
    io.i("preventStickingWireFlag", preventStickingWireFlag);
}

void ARCCommand::extraToJson(Json::Value &obj) const { writePos(obj, RobotPos); }

void ARCCommand::extraFromJson(const Json::Value &v, JobProgram *program)
{
    if (type == REFP)
        if (JobPosition *p = bindRobotPos(v, program))
            RobotPos = p;
}

// ---------------------------------------------------------------- SEARCHCommand

SEARCHCommand::SEARCHCommand(int t) : Command(t) {}
SEARCHCommand::~SEARCHCommand() { delete ParaV; delete ParaACC; delete ParaPL; }

std::string SEARCHCommand::toJobText() const
{
    Out o;
    switch (type) {
    case SEARCH_START: o << "SEARCH_START ID = " << ID << " TYPE = " << senseType; break;
    case SEARCH_STATIC: o << "SEARCH_STATIC ID = " << ID << ' ' << tableID << ' ' << positionOutId << ' ' << delay; break;
    case SEARCH_DYNAMIC: {
        if (posidtype != 0 && posidtype != 1)
            markUnwritable("point selector " + std::to_string(posidtype));
        const std::string &point = posidtype == 1 ? posidname : position1Id;
        const bool table = !positionOutId.empty() && (pointEffet == 1 || (!ParaV && !ParaPL && !ParaACC));
        if (table)
            o << "SEARCH_DYNAMIC " << point << " ID = " << ID << ' ' << tableID << " TYPE = " << pointEffet << ' '
              << positionOutId << ' ' << delay;
        else
            o << "SEARCH_DYNAMIC " << point << " ID = " << ID << " TYPE = " << pointEffet
              << vText(ParaV, velocity, 1) << opText(ParaPL, pl) << opText(ParaACC, acc);
        break;
    }
    case SEARCH_CALC: {
        o << "SEARCH_CALC PART = " << artifactType << " TYPE = " << calculType;
        const std::string *p[6] = { &position1Id, &position2Id, &position3Id, &position4Id, &position5Id, &position6Id };
        // The pieces of the calculation: points, then the output point, the
        // frame number or the length and the output point.
        int points = -1;
        enum { Out, Frame, LengthOut } tail = Out;
        if (artifactType == 1) {
            points = 3;
        } else if (artifactType == 0) {
            switch (calculType) {
            case 0: points = 1; break;
            case 1: case 7: points = 2; break;
            case 2: case 5: points = 3; tail = Frame; break;
            case 3: points = 3; break;
            case 4: points = 4; break;
            case 6: points = 4; tail = Frame; break;
            case 8: points = 6; tail = Frame; break;
            case 9: points = 2; tail = LengthOut; break;
            default: break;
            }
        }
        bool complete = points > 0 && (tail == Frame || !positionOutId.empty());
        for (int k = 0; k < points && complete; ++k)
            complete = !p[k]->empty();
        if (!complete) {
            // A line read with other points than its type uses: written with
            // the points it has, so it reads back as it was.
            int have = 0;
            while (have < 6 && !p[have]->empty())
                ++have;
            if (!positionOutId.empty() && have >= 1 && have <= 4) {
                points = have;
                tail = Out;
            } else if (have == 3 || have == 4 || have == 6) {
                points = have;
                tail = Frame;
            } else {
                markUnwritable("SEARCH_CALC without the points of its calculation");
                points = 0;
            }
        }
        for (int k = 0; k < points; ++k)
            o << ' ' << *p[k];
        if (points > 0) {
            if (tail == Frame)
                o << ' ' << coordNum;
            else if (tail == LengthOut)
                o << ' ' << length << ' ' << positionOutId;
            else
                o << ' ' << positionOutId;
        }
        break;
    }
    case SEARCH_END: o << "SEARCH_END ID = " << ID; break;
    case SEARCH_OFFSET: o << "SEARCH_OFFSET " << position1Id; break;
    case SEARCH_OFFSETEND: o << "SEARCH_OFFSETEND"; break;
    default: unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}

void SEARCHCommand::fields(FieldIO &io)
{
    io.s("position1Id", position1Id); io.s("position2Id", position2Id); io.s("position3Id", position3Id);
    io.s("position4Id", position4Id); io.s("position5Id", position5Id); io.s("position6Id", position6Id);
    io.s("positionOutId", positionOutId); io.s("posidname", posidname); io.d("length", length);
    io.d("velocity", velocity); io.d("acc", acc); io.d("delay", delay); io.i("ID", ID); io.i("tableID", tableID);
    io.i("senseType", senseType); io.i("pointEffet", pointEffet); io.i("artifactType", artifactType);
    io.i("calculType", calculType); io.i("coordNum", coordNum); io.i("pl", pl); io.i("posidtype", posidtype);
}

void SEARCHCommand::extraToJson(Json::Value &obj) const
{
    writeOp(obj, "ParaACC", ParaACC); writeOp(obj, "ParaPL", ParaPL); writeOp(obj, "ParaV", ParaV);
    writePos(obj, RobotPos);
}

void SEARCHCommand::extraFromJson(const Json::Value &v, JobProgram *program)
{
    readOp(ParaACC, v, "ParaACC", acc);
    readOp(ParaV, v, "ParaV", velocity);
    readOp(ParaPL, v, "ParaPL", pl);
    if (type == SEARCH_DYNAMIC)
        if (JobPosition *p = bindRobotPos(v, program))
            RobotPos = p;
}

// ---------------------------------------------------------------- STRETCHCommand

STRETCHCommand::STRETCHCommand(int t) : Command(t) {}
STRETCHCommand::~STRETCHCommand() = default;

std::string STRETCHCommand::toJobText() const
{
    Out o;
    o << "POS_STRETCH ";
    if (stretchType == 0)
        o << "LINE " << position1Id << ' ' << position3Id;
    else if (stretchType == 1)
        o << "ARC " << position1Id << ' ' << position2Id << ' ' << position3Id;
    else
        markUnwritable("POS_STRETCH type " + std::to_string(stretchType));
    o << ' ' << stretchL1 << ' ' << stretchL2 << ' ' << position1OutId << ' ' << position2OutId << disabledSuffix(this);
    return o.s;
}

void STRETCHCommand::fields(FieldIO &io)
{
    io.s("position1Id", position1Id); io.s("position2Id", position2Id); io.s("position3Id", position3Id);
    io.s("position1OutId", position1OutId); io.s("position2OutId", position2OutId);
    io.d("stretchL1", stretchL1); io.d("stretchL2", stretchL2); io.i("stretchType", stretchType);
}

// ---------------------------------------------------------------- PALCommand

PALCommand::PALCommand(int t) : Command(t) {}
PALCommand::~PALCommand() { delete ParaV; delete ParaPL; delete ParaACC; delete ParaDEC; delete ParaTIME; }

std::string PALCommand::toJobText() const
{
    Out o;
    switch (type) {
    case PALLET: o << "PALLET ID = " << ID << " TYPE = " << STACKTYPE << " NUM = " << NUM; break;
    case PALON: case PH_PALON:
        o << keyword(type) << " ID = " << ID << " TYPE = " << STACKTYPE << ' ' << PalVar << ' ' << PalLevel << ' '
          << PalNumber << " MULTI = " << MULTIPAL;
        break;
    case PALGRIPPER: o << "PALGRIPPER ID = " << ID << " GRIPPERS = " << tool; break;
    case PALENTER: case PALSHIFT: case PALREAL:
        o << keyword(type) << " ID = " << ID;
        if (!isMoveWord(moveType))
            markUnwritable("motion type \"" + moveType + "\"");
        o << ' ' << moveType << ' ' << vText(ParaV, V, vUnit) << opText(ParaPL, PL) << opText(ParaACC, ACC)
          << opText(ParaDEC, DEC) << ' ';
        if (type == PALENTER)
            o << (xyOpt ? "ON " : "OFF ") << (zOpt ? "ON" : "OFF");
        o << opText(ParaTIME, time);
        break;
    case PALCLEAR: o << "PALCLEAR ID = " << ID; break;
    case PALOFF: case PH_PALOFF: o << keyword(type) << " ID = " << ID << ' ' << VARNAME; break;
    default: unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}

void PALCommand::fields(FieldIO &io)
{
    io.i("ID", ID); io.i("STACKTYPE", STACKTYPE); io.i("NUM", NUM); io.i("tool", tool); io.i("xyOpt", xyOpt);
    io.i("zOpt", zOpt); io.s("moveType", moveType); io.d("V", V); io.i("PL", PL); io.d("ACC", ACC); io.d("DEC", DEC);
    io.s("VARNAME", VARNAME); io.i("MULTIPAL", MULTIPAL); io.s("PalVar", PalVar); io.s("PalLevel", PalLevel);
    io.s("PalNumber", PalNumber); io.i("vUnit", vUnit); io.i("time", time);
}

void PALCommand::extraToJson(Json::Value &obj) const
{
    writeOp(obj, "ParaACC", ParaACC); writeOp(obj, "ParaV", ParaV); writeOp(obj, "ParaDEC", ParaDEC);
    writeOp(obj, "ParaPL", ParaPL); writeOp(obj, "ParaTIME", ParaTIME);
}

void PALCommand::extraFromJson(const Json::Value &v, JobProgram *)
{
    readOp(ParaACC, v, "ParaACC", ACC); readOp(ParaV, v, "ParaV", V); readOp(ParaDEC, v, "ParaDEC", DEC);
    readOp(ParaPL, v, "ParaPL", PL); readOp(ParaTIME, v, "ParaTIME", time);
}

// ---------------------------------------------------------------- SPRAYCommand

SPRAYCommand::SPRAYCommand(int t) : Command(t) {}
SPRAYCommand::~SPRAYCommand() { delete ParaV; delete ParaPL; delete ParaACC; delete ParaDEC; delete ParaTIME; }

std::string SPRAYCommand::toJobText() const
{
    Out o;
    switch (type) {
    case SPRAY_ON:
        o << "SPRAY_ON G = " << gunID << " T = " << seqID << " AO = " << anaID;
        if (anaID == 0)
            o << ' ' << flow << ' ' << sector << ' ' << atom;
        break;
    case SPRAY_OFF: o << "SPRAY_OFF G = " << gunID; break;
    case SPRAY_CHANGE: o << "SPRAY_CHANGE G = " << gunID << " T = " << seqID << " COLOR = " << colorID; break;
    case SPRAY_MOVE:
        o << "SPRAY_MOVE ID = " << traID << vText(ParaV, V, 1) << opText(ParaPL, PL) << opText(ParaACC, ACC)
          << opText(ParaDEC, DEC) << opText(ParaTIME, time);
        break;
    case SPRAY_POSE:
        o << "SPRAY_POSE ID = " << traID << vText(ParaV, V, 1) << opText(ParaACC, ACC) << opText(ParaDEC, DEC)
          << opText(ParaTIME, time);
        break;
    default: unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}

void SPRAYCommand::fields(FieldIO &io)
{
    io.i("gunID", gunID); io.i("seqID", seqID); io.i("traID", traID); io.i("colorID", colorID); io.i("anaID", anaID);
    io.d("flow", flow); io.d("sector", sector); io.d("atom", atom); io.d("V", V); io.i("PL", PL); io.d("ACC", ACC);
    io.d("DEC", DEC); io.i("time", time);
}

void SPRAYCommand::extraToJson(Json::Value &obj) const
{
    writeOp(obj, "ParaV", ParaV); writeOp(obj, "ParaACC", ParaACC); writeOp(obj, "ParaDEC", ParaDEC);
    writeOp(obj, "ParaTIME", ParaTIME); writeOp(obj, "ParaPL", ParaPL);
}

void SPRAYCommand::extraFromJson(const Json::Value &v, JobProgram *)
{
    readOp(ParaACC, v, "ParaACC", ACC); readOp(ParaV, v, "ParaV", V); readOp(ParaDEC, v, "ParaDEC", DEC);
    readOp(ParaTIME, v, "ParaTIME", time); readOp(ParaPL, v, "ParaPL", PL);
}

// ---------------------------------------------------------------- MOVCOMMCommand

MOVCOMMCommand::MOVCOMMCommand(int t) : Command(t) {}
MOVCOMMCommand::~MOVCOMMCommand() { delete ParaV; delete ParaPL; delete ParaACC; delete ParaDEC; delete ParaTIME; }

std::string MOVCOMMCommand::toJobText() const
{
    Out o;
    if (!isMoveWord(moveType))
        markUnwritable("motion type \"" + moveType + "\"");
    o << "MOVCOMM  " << moveType << ' ' << vText(ParaV, V, vUnit) << opText(ParaPL, PL) << opText(ParaACC, ACC)
      << opText(ParaDEC, DEC) << opText(ParaTIME, time) << disabledSuffix(this);
    return o.s;
}

void MOVCOMMCommand::fields(FieldIO &io)
{
    io.s("moveType", moveType); io.d("V", V); io.i("PL", PL); io.d("ACC", ACC); io.d("DEC", DEC);
    io.i("vUnit", vUnit); io.i("time", time);
}

void MOVCOMMCommand::extraToJson(Json::Value &obj) const
{
    writeOp(obj, "ParaV", ParaV); writeOp(obj, "ParaACC", ParaACC); writeOp(obj, "ParaDEC", ParaDEC);
    writeOp(obj, "ParaTIME", ParaTIME); writeOp(obj, "ParaPL", ParaPL);
}

void MOVCOMMCommand::extraFromJson(const Json::Value &v, JobProgram *)
{
    readOp(ParaACC, v, "ParaACC", ACC); readOp(ParaV, v, "ParaV", V); readOp(ParaDEC, v, "ParaDEC", DEC);
    readOp(ParaTIME, v, "ParaTIME", time); readOp(ParaPL, v, "ParaPL", PL);
}

// ---------------------------------------------------------------- CONYTRACKCommand

CONYTRACKCommand::CONYTRACKCommand(int t) : Command(t) {}
CONYTRACKCommand::~CONYTRACKCommand() { delete ParaV; delete ParaACC; }

std::string CONYTRACKCommand::toJobText() const
{
    Out o;
    switch (type) {
    case CONVEYOR_ON:
        o << "CONVEYOR_ON ";
        if (m_postype != 0) {
            o << "OUTP";
        } else if (posidtype == 0 || posidtype == 1) {
            o << (posidtype == 0 ? m_positionId : posidname);
        } else {
            markUnwritable("point selector " + std::to_string(posidtype));
        }
        o << " ID = " << ID << vText(ParaV, V, vUnit) << opText(ParaACC, ACC);
        break;
    case CONVEYOR_OFF: case CONVEYOR_CHECKPOS: case CONVEYOR_CHECKEND:
        o << keyword(type) << " ID = " << ID;
        break;
    case CONVEYOR_POS: o << "CONVEYOR_POS ID = " << ID << ' ' << m_positionId; break;
    default: unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}

void CONYTRACKCommand::fields(FieldIO &io)
{
    io.i("ID", ID); io.i("posidtype", posidtype); io.s("posidname", posidname); io.s("m_positionId", m_positionId);
    io.i("m_postype", m_postype);
}

void CONYTRACKCommand::extraToJson(Json::Value &obj) const
{
    writeOp(obj, "ParaV", ParaV); writeOp(obj, "ParaACC", ParaACC);
    if (m_postype == 0)
        writePos(obj, RobotPos);
}

void CONYTRACKCommand::extraFromJson(const Json::Value &v, JobProgram *program)
{
    vUnit = FieldIO::toInt(v["vUnit"]);
    V = FieldIO::toDouble(v["V"]);
    ACC = FieldIO::toDouble(v["ACC"]);
    readOp(ParaV, v, "ParaV", V);
    readOp(ParaACC, v, "ParaACC", ACC);
    if (type == CONVEYOR_ON && m_postype == 0)
        if (JobPosition *p = bindRobotPos(v, program))
            RobotPos = p;
}

// ---------------------------------------------------------------- NEWPUNCHCommand

NEWPUNCHCommand::NEWPUNCHCommand(int t) : Command(t) {}
NEWPUNCHCommand::~NEWPUNCHCommand() = default;

std::string NEWPUNCHCommand::toJobText() const
{
    static const char *const inputs[10] = { "PREVTOPPOS", "LOCALTOPPOS", "FIXTURE1CHECK", "FIXTURE2CHECK",
        "PREVALLOWPICK", "LOCALALLOWDROP", "SPAREDIN1", "SPAREDIN2", "SPAREDIN3", "SPAREDIN4" };
    static const char *const outputs[8] = { "FIXTURE1PICK", "FIXTURE2PICK", "PICKCOMPLETE", "LAYCOMPLETE",
        "SPAREDOUT1", "SPAREDOUT2", "SPAREDOUT3", "SPAREDOUT4" };
    auto stationWord = [&](Out &o) {
        if (workstation == 0) o << " LOCAL";
        else if (workstation == 1) o << " PREV";
        else markUnwritable("station " + std::to_string(workstation));
    };
    Out o;
    if (type >= PH_TOPREVSAFEPOS && type <= PH_REACHDROPPOS && positionId.empty()) {
        // The motion clause needs a point; without one only the keyword (and
        // its ID) is read back, so nothing else may be set.
        o << keyword(type);
        if (V != 0 || pl != 0 || moveType != "MovJ" || vUnit != 1)
            markUnwritable(std::string(keyword(type)) + " without a point");
        if (type >= PH_TOPREVUPPOS && palletOn == 1)
            o << " ID = " << ID;
    } else if (type >= PH_TOPREVSAFEPOS && type <= PH_REACHDROPPOS) {
        o << keyword(type) << ' ' << positionId;
        if (!isMoveWord(moveType))
            markUnwritable("motion type \"" + moveType + "\"");
        if (vUnit < 0 || vUnit > 2)
            markUnwritable("velocity unit " + std::to_string(vUnit));
        o << ' ' << moveType << (moveType == "MovJ" ? " VJ = " : " V = ") << V
          << velocityUnitSuffixes[vUnit >= 0 && vUnit <= 2 ? vUnit : 1] << " PL = " << pl;
        if (type >= PH_TOPREVUPPOS && palletOn == 1)
            o << " ID = " << ID;
        const int kind = positionKindOfName(positionId);
        if ((kind == 2 || kind == 6) && moveType == "MovL")
            o << " SYNC = " << sync;
    } else {
        switch (type) {
        case PH_DEALBEFOREPICK: case PH_DEALBEFOREDROP: case PH_STARTPUNCH: case PH_WAITPUNCHDONE:
            o << keyword(type);
            stationWord(o);
            break;
        case PH_DEALAFTERPICK: case PH_DEALAFTERDROP:
            o << keyword(type);
            stationWord(o);
            if (notice == 0) o << " NOTICE";
            else if (notice == 1) o << " UNNOTICE";
            else markUnwritable("notice " + std::to_string(notice));
            break;
        case PH_FIXTUREOPEN: case PH_FIXTURECLOSE:
            o << keyword(type) << " FIXTURE_ID = " << fixture << ' ' << time;
            break;
        case PH_WAITDIN:
            o << "PH_WAITDIN";
            if (waitInValue == 0 || waitInValue == 1)
                o << ' ' << inputs[waitInValue] << " ID = " << ID << ' ';
            else if (waitInValue >= 2 && waitInValue <= 9)
                o << ' ' << inputs[waitInValue] << ' ';
            else
                markUnwritable("PH_WAITDIN input " + std::to_string(waitInValue));
            o << waitInState;
            break;
        case PH_DOUT:
            o << "PH_DOUT";
            if (outValue >= 0 && outValue <= 7)
                o << ' ' << outputs[outValue] << ' ';
            else
                markUnwritable("PH_DOUT output " + std::to_string(outValue));
            o << outState;
            break;
        case PH_MULTIPLEPUNON: case PH_MULTIPLEPUNOFF:
            o << keyword(type) << " ID = " << ID << ' ';
            stationWord(o);
            break;
        default: unknownType(type); o << "#UNKNOWN COMMAND!!";
        }
    }
    o << disabledSuffix(this);
    return o.s;
}

void NEWPUNCHCommand::fields(FieldIO &io)
{
    io.s("positionId", positionId); io.i("notice", notice); io.d("V", V); io.i("vUnit", vUnit); io.i("pl", pl);
    io.i("workstation", workstation); io.s("moveType", moveType); io.i("fixture", fixture); io.i("time", time);
    io.i("palletOn", palletOn); io.i("ID", ID); io.i("waitInValue", waitInValue); io.i("waitInState", waitInState);
    io.i("outValue", outValue); io.i("outState", outState); io.i("sync", sync);
}

void NEWPUNCHCommand::extraToJson(Json::Value &obj) const { writePos(obj, RobotPos); }

void NEWPUNCHCommand::extraFromJson(const Json::Value &v, JobProgram *program)
{
    if (type >= PH_TOPREVSAFEPOS && type <= PH_REACHDROPPOS)
        if (JobPosition *p = bindRobotPos(v, program))
            RobotPos = p;
}

// ---------------------------------------------------------------- PUNCHCommand

PUNCHCommand::PUNCHCommand(int t) : Command(t) {}
PUNCHCommand::~PUNCHCommand() = default;

std::string PUNCHCommand::toJobText() const
{
    Out o;
    auto motion = [&]() {
        if (!isMoveWord(moveType))
            markUnwritable("motion type \"" + moveType + "\"");
        o << keyword(type) << ' ' << moveType << ' ' << positionId << ' ' << V << ' ' << markPoint;
    };
    switch (type) {
    case PUNCH: o << "PUNCH " << unDelete; break;
    case PUNCH_PICK: case PUNCH_LAY: o << keyword(type) << ' ' << time << ' ' << unDelete; break;
    case PUNCH_MOVE: case PUNCH_PICKPOS: case PUNCH_LAYPOS: motion(); break;
    case PUNCH_PICKSAFEPOS: case PUNCH_PICKUPPERPOS: case PUNCH_LAYSAFEPOS: case PUNCH_LAYUPPERPOS:
        motion();
        o << ' ' << step;
        break;
    default: unknownType(type); o << "#UNKNOWN COMMAND!!";
    }
    o << disabledSuffix(this);
    return o.s;
}

void PUNCHCommand::fields(FieldIO &io)
{
    io.s("positionId", positionId); io.i("markPoint", markPoint); io.d("V", V); io.i("unDelete", unDelete);
    io.s("moveType", moveType); io.i("step", step);
    if (io.reading()) {
        int t = 0;
        io.i("time", t);
        time = t;
    } else {
        io.d("time", time);
    }
}

void PUNCHCommand::extraToJson(Json::Value &obj) const { writePos(obj, RobotPos); }

void PUNCHCommand::extraFromJson(const Json::Value &v, JobProgram *program)
{
    switch (type) {
    case PUNCH_MOVE: case PUNCH_PICKSAFEPOS: case PUNCH_PICKUPPERPOS: case PUNCH_PICKPOS:
    case PUNCH_LAYSAFEPOS: case PUNCH_LAYUPPERPOS: case PUNCH_LAYPOS:
        if (JobPosition *p = bindRobotPos(v, program))
            RobotPos = p;
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- VisionCommand

VisionCommand::VisionCommand(int t) : Command(t) {}
VisionCommand::~VisionCommand() = default;

std::string VisionCommand::toJobText() const
{
    Out o;
    switch (type) {
    case VISION_RUN: case VISION_TRG: case VISION_CLEAR: case VISION_END: o << keyword(type) << " ID = " << ID; break;
    case VISION_POSNUM: o << "VISION_POSNUM ID = " << ID << ' ' << M_STRPOSNUM; break;
    case VISION_POS: o << "VISION_POS  ID = " << ID << ' ' << m_positionId; break;
    default: unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}

void VisionCommand::fields(FieldIO &io)
{
    io.i("ID", ID); io.s("M_STRPOSNUM", M_STRPOSNUM); io.s("m_positionId", m_positionId);
}

void VisionCommand::extraToJson(Json::Value &obj) const { writePos(obj, RobotPos); }

void VisionCommand::extraFromJson(const Json::Value &v, JobProgram *program)
{
    if (type == VISION_POS)
        if (JobPosition *p = bindRobotPos(v, program))
            RobotPos = p;
}

// ---------------------------------------------------------------- EXTMOVCommand

EXTMOVCommand::EXTMOVCommand(int t) : Command(t) {}
EXTMOVCommand::~EXTMOVCommand() = default;

std::string EXTMOVCommand::toJobText() const
{
    Out o;
    if (type == ENDEXTMOV) {
        o << "ENDEXTMOV";
    } else if (type == EXTMOV) {
        o << "EXTMOV " << extaxle;
        if (movtype == 0) o << " FOLLOW " << speedproportionfactor;
        else if (movtype == 1 && speedtype == 0) o << " CONST " << handvalue;
        else if (movtype == 1 && speedtype == 1) o << " CONST " << varname;
        else markUnwritable("EXTMOV mode " + std::to_string(movtype) + "/" + std::to_string(speedtype));
    } else {
        unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}

std::string EXTMOVCommand::displayText() const
{
    Out o;
    if (type == ENDEXTMOV) {
        o << "ENDEXTMOV";
    } else if (extaxle >= 1 && extaxle <= 3) {
        o << "EXTMOV O" << extaxle;
        if (movtype == 0) o << " FOLLOW " << speedproportionfactor;
        else if (movtype == 1 && speedtype == 0) o << " CONST " << handvalue;
        else if (movtype == 1 && speedtype == 1) o << " CONST " << varname;
    }
    JobText::takeUnwritable();
    o << disabledSuffix(this);
    return o.s;
}

void EXTMOVCommand::fields(FieldIO &io)
{
    io.i("extaxle", extaxle); io.i("movtype", movtype); io.i("speedtype", speedtype); io.s("varname", varname);
    io.d("handvalue", handvalue); io.d("speedproportionfactor", speedproportionfactor);
}

// ---------------------------------------------------------------- PathCommand

PathCommand::PathCommand(int t) : Command(t) {}
PathCommand::~PathCommand() = default;

std::string PathCommand::toJobText() const
{
    Out o;
    switch (type) {
    case WELDPATHSTART: o << "WELDPATHSTART"; break;
    case WELDPATHSTOP: o << "WELDPATHSTOP"; break;
    case STARTOFFSETWELD: o << "STARTOFFSETWELD"; break;
    case WELDPATHOFFSET:
        o << "WELDPATHOFFSET WELDPATH" << initialPath << ' ' << xOffset << ' ' << yOffset << ' ' << zOffset << ' '
          << aOffset << ' ' << bOffset << ' ' << cOffset << " WELDPATH" << targetPath;
        break;
    case WELDPATHCOUNT: o << "WELDPATHCOUNT " << varName << ' ' << usePath; break;
    default: unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}

void PathCommand::fields(FieldIO &io)
{
    io.i("initialPath", initialPath); io.d("xOffset", xOffset); io.d("yOffset", yOffset); io.d("zOffset", zOffset);
    io.d("aOffset", aOffset); io.d("bOffset", bOffset); io.d("cOffset", cOffset); io.i("targetPath", targetPath);
    io.s("varName", varName); io.i("usePath", usePath);
}

// ---------------------------------------------------------------- IOCommand

IOCommand::IOCommand(int t) : Command(t) {}
IOCommand::~IOCommand() { delete ParaGroup; }

std::string IOCommand::toJobText() const
{
    Out o;
    switch (type) {
    case DOUT:
        o << "DOUT " << groupType << '(' << opText(ParaGroup, 0) << ") ";
        if (valueIsVariant) o << varName; else o << portValue;
        o << " T = " << time;
        break;
    case DIN: o << "DIN " << varName << ' ' << groupType << '(' << portId << ')'; break;
    case AOUT:
        o << "AOUT AOUT" << portId << ' ';
        if (valueIsVariant) o << varName; else o << portValue;
        break;
    case AIN: o << "AIN " << varName << " AIN" << portId; break;
    case PULSEOUT: o << "PULSEOUT RATE = " << rate << " SUM = " << sum; break;
    case READ_DOUT: o << "READ_DOUT " << varName << ' ' << groupType << '(' << portId << ") "; break;
    default: unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}

void IOCommand::fields(FieldIO &io)
{
    io.i("group", group); io.i("groupValue", groupValue); io.s("groupType", groupType); io.i("portId", portId);
    io.d("portValue", portValue); io.b("valueIsVariant", valueIsVariant); io.i("varType", varType);
    io.s("varName", varName); io.i("sum", sum); io.i("rate", rate); io.d("time", time);
}

void IOCommand::extraToJson(Json::Value &obj) const { writeOp(obj, "ParaGroup", ParaGroup); }
void IOCommand::extraFromJson(const Json::Value &v, JobProgram *) { readOp(ParaGroup, v, "ParaGroup", 0); }

// ---------------------------------------------------------------- AITOCommand

AITOCommand::AITOCommand(int t) : Command(t) {}
AITOCommand::~AITOCommand() = default;

std::string AITOCommand::toJobText() const
{
    Out o;
    if (type == AITOON) o << "AITOON AIN" << ain << " AOUT" << aout << "  " << para1 << "  " << para2 << "  " << para3;
    else if (type == AITOOFF) o << "AITOOFF";
    else unknownType(type);
    o << disabledSuffix(this);
    return o.s;
}

void AITOCommand::fields(FieldIO &io)
{
    io.i("ain", ain); io.i("aout", aout); io.d("para1", para1); io.d("para2", para2); io.d("para3", para3);
}

// ---------------------------------------------------------------- variables and logic

VARCommand::VARCommand(int t) : Command(t) {}
VARCommand::~VARCommand() = default;

std::string VARCommand::toJobText() const
{
    Out o;
    const char *k = nullptr;
    switch (type) {
    case INT: k = "INT "; break;
    case DOUBLE: k = "DOUBLE "; break;
    case BOOLEAN: k = "BOOLEAN "; break;
    case SETINT: k = "SETINT "; break;
    case SETDOUBLE: k = "SETDOUBLE "; break;
    case SETBOOL: k = "SETBOOL "; break;
    default: unknownType(type);
    }
    if (k)
        o << k << key << " = " << strValue;
    o << disabledSuffix(this);
    return o.s;
}

void VARCommand::fields(FieldIO &io)
{
    io.s("key", key); io.i("intValue", intValue); io.d("doubleValue", doubleValue); io.b("boolValue", boolValue);
    io.i("varType", varType); io.s("strValue", strValue);
}

OPCommand::OPCommand(int t) : Command(t) {}
OPCommand::~OPCommand() = default;

std::string OPCommand::toJobText() const
{
    Out o;
    const char *k = nullptr;
    switch (type) {
    case ADD: k = "ADD "; break;
    case SUB: k = "SUB "; break;
    case MUL: k = "MUL "; break;
    case DIV: k = "DIV "; break;
    case MOD: k = "MOD "; break;
    case SIN: k = "SIN "; break;
    case COS: k = "COS "; break;
    case ATAN: k = "ATAN "; break;
    default: unknownType(type);
    }
    if (k)
        o << k << key << ' ' << desValue;
    o << disabledSuffix(this);
    return o.s;
}

void OPCommand::fields(FieldIO &io) { io.s("key", key); io.i("desType", desType); io.s("desValue", desValue); }

LOGICAL_OPCommand::LOGICAL_OPCommand(int t) : Command(t) {}
LOGICAL_OPCommand::~LOGICAL_OPCommand() = default;

std::string LOGICAL_OPCommand::toJobText() const
{
    Out o;
    o << "LOGICAL_OP " << answerName << " = ";
    if (logicalType == 0) o << firstName << " AND " << secondName;
    else if (logicalType == 1) o << firstName << " OR " << secondName;
    else if (logicalType == 2) o << "NOT " << firstName;
    else markUnwritable("logical operation " + std::to_string(logicalType));
    o << disabledSuffix(this);
    return o.s;
}

void LOGICAL_OPCommand::fields(FieldIO &io)
{
    io.i("answerType", answerType); io.s("answerName", answerName); io.i("firstType", firstType);
    io.s("firstName", firstName); io.i("secondType", secondType); io.s("secondName", secondName);
    io.i("logicalType", logicalType);
}

FORCESETCommand::FORCESETCommand(int t) : Command(t) {}
FORCESETCommand::~FORCESETCommand() = default;
std::string FORCESETCommand::toJobText() const { return "FORCESET " + gVarName + disabledSuffix(this); }
void FORCESETCommand::fields(FieldIO &io) { io.s("gVarName", gVarName); io.i("gVarType", gVarType); }

// ---------------------------------------------------------------- flow

TimerCommand::TimerCommand(int t) : Command(t) {}
TimerCommand::~TimerCommand() = default;

std::string TimerCommand::toJobText() const
{
    Out o;
    o << "TIMER T = ";
    if (desType != 0) o << desValue; else o << duration;
    o << disabledSuffix(this);
    return o.s;
}

void TimerCommand::fields(FieldIO &io) { io.d("duration", duration); io.s("desValue", desValue); io.i("desType", desType); }

WaitCommand::WaitCommand(int t) : TimerCommand(TIMER) { type = t; }
WaitCommand::~WaitCommand() { delete waitCondition; }

std::string WaitCommand::toJobText() const
{
    Out o;
    o << "WAIT " << conditionText(waitCondition, "WAIT");
    if (duration != 0)
        o << "  T = " << duration;
    if (hasNow)
        o << " NOW = " << now;
    o << disabledSuffix(this);
    return o.s;
}

void WaitCommand::extraToJson(Json::Value &obj) const
{
    if (hasNow)
        obj["now"] = now;
    if (waitCondition)
        obj["waitCondition"] = waitCondition->toJson();
}

void WaitCommand::extraFromJson(const Json::Value &v, JobProgram *)
{
    hasNow = v.isMember("now");
    now = hasNow ? FieldIO::toInt(v["now"]) : 0;
    readCondition(waitCondition, v, "waitCondition");
}

#define CONDITIONAL(Class, member, key, open, close)                                          \
    Class::Class(int t) : Command(t) {}                                                       \
    Class::~Class() { delete member; }                                                        \
    void Class::fields(FieldIO &) {}                                                          \
    void Class::extraToJson(Json::Value &obj) const { if (member) obj[key] = member->toJson(); } \
    void Class::extraFromJson(const Json::Value &v, JobProgram *) { readCondition(member, v, key); }

CONDITIONAL(IFCommand, ifcondition, "ifcondition", IF, ENDIF)
CONDITIONAL(WHILECommand, whileCondition, "whileCondition", WHILE, ENDWHILE)
CONDITIONAL(UNTILCommand, untilCondition, "untilCondition", UNTIL, ENDUNTIL)
#undef CONDITIONAL

std::string IFCommand::toJobText() const
{
    Out o;
    switch (type) {
    case IF: o << "IF " << conditionText(ifcondition, "IF"); break;
    case ELSEIF: o << "ELSEIF " << conditionText(ifcondition, "ELSEIF"); break;
    case ELSE: o << "ELSE"; break;
    case ENDIF: o << "ENDIF"; break;
    default: unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}

std::string WHILECommand::toJobText() const
{
    Out o;
    if (type == WHILE) o << "WHILE " << conditionText(whileCondition, "WHILE");
    else if (type == ENDWHILE) o << "ENDWHILE";
    else unknownType(type);
    o << disabledSuffix(this);
    return o.s;
}

std::string UNTILCommand::toJobText() const
{
    Out o;
    if (type == UNTIL) o << "UNTIL " << conditionText(untilCondition, "UNTIL");
    else if (type == ENDUNTIL) o << "ENDUNTIL";
    else unknownType(type);
    o << disabledSuffix(this);
    return o.s;
}

JUMPCommand::JUMPCommand(int t) : Command(t) {}
JUMPCommand::~JUMPCommand() { delete jumpCondition; }

std::string JUMPCommand::toJobText() const
{
    Out o;
    if (type == LABEL) {
        o << "LABEL " << bracketed(label);
    } else if (type == JUMP) {
        o << "JUMP " << bracketed(label);
        if (jumpConditionFlag)
            o << "  WHEN " << conditionText(jumpCondition, "JUMP ... WHEN");
    } else {
        unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}

void JUMPCommand::fields(FieldIO &io) { io.s("label", label); io.b("jumpConditionFlag", jumpConditionFlag); }
void JUMPCommand::extraToJson(Json::Value &obj) const { if (jumpCondition) obj["jumpCondition"] = jumpCondition->toJson(); }
void JUMPCommand::extraFromJson(const Json::Value &v, JobProgram *) { readCondition(jumpCondition, v, "jumpCondition"); }

CallCommand::CallCommand(int t) : Command(t) {}
CallCommand::~CallCommand() = default;
std::string CallCommand::toJobText() const { return "CALL [$" + jobName + "$]" + disabledSuffix(this); }
void CallCommand::fields(FieldIO &io) { io.i("lineNoToCall", lineNoToCall); io.s("jobName", jobName); }

PROGRAMRUNCommand::PROGRAMRUNCommand(int t) : Command(t) {}
PROGRAMRUNCommand::~PROGRAMRUNCommand() = default;

std::string PROGRAMRUNCommand::toJobText() const
{
    Out o;
    switch (type) {
    case PAUSERUN: case CONTINUERUN:
        o << (type == PAUSERUN ? "PAUSERUN" : "CONTINUERUN");
        if (programtype == 0 && type == PAUSERUN) o << " ALL";
        else if (programtype == 1) o << " MAIN";
        else if (programtype == 2) o << " [$" << jobname << "$]";
        else markUnwritable("program target " + std::to_string(programtype));
        break;
    case STOPRUN: o << "STOPRUN"; break;
    case RESTARTRUN: o << "RESTARTRUN"; break;
    default: unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}

void PROGRAMRUNCommand::fields(FieldIO &io) { io.i("programtype", programtype); io.s("jobname", jobname); }

PTHREADCommand::PTHREADCommand(int t) : Command(t) {}
PTHREADCommand::~PTHREADCommand() = default;

std::string PTHREADCommand::toJobText() const
{
    Out o;
    o << (type == PTHREAD_END ? "PTHREAD_END [$" : "PTHREAD_START [$") << jobName;
    if (type != PTHREAD_START && type != PTHREAD_END)
        unknownType(type);
    if (localOrGlobal == 0) o << "$] LOCAL";
    else if (localOrGlobal == 1) o << "$] GLOBAL";
    else { o << "$]"; markUnwritable("LOCAL/GLOBAL value " + std::to_string(localOrGlobal)); }
    o << disabledSuffix(this);
    return o.s;
}

void PTHREADCommand::fields(FieldIO &io) { io.s("jobName", jobName); io.i("localOrGlobal", localOrGlobal); }

// ---------------------------------------------------------------- frames and points

COORDCommand::COORDCommand(int t) : Command(t) {}
COORDCommand::~COORDCommand() = default;

std::string COORDCommand::toJobText() const
{
    Out o;
    if (type == SWITCHTOOL || type == SWITCHUSER) {
        o << (type == SWITCHTOOL ? "SWITCHTOOL (" : "SWITCHUSER (");
        if (varType != 0) o << valueName; else o << coordNum;
        o << ')';
    } else if (type == USERCOORD_TRANS) {
        o << "USERCOORD_TRANS (" << CoordA << ") (" << CoordB << ") (" << CoordC << ')';
    } else {
        unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}

void COORDCommand::fields(FieldIO &io)
{
    io.i("coordNum", coordNum); io.i("coordType", coordType); io.i("CoordA", CoordA); io.i("CoordB", CoordB);
    io.i("CoordC", CoordC); io.i("varType", varType); io.s("valueName", valueName);
}

UserCommand::UserCommand(int t) : Command(t) {}
UserCommand::~UserCommand() = default;

std::string UserCommand::toJobText() const
{
    Out o;
    o << (type == TOOLFRAME_SET ? "TOOLFRAME_SET ID = " : "USERFRAME_SET ID = ") << ID << ' ' << coord << ' '
      << (varType != 0 || (m_newValue.empty() && m_varName != " ") ? m_varName : m_newValue) << disabledSuffix(this);
    return o.s;
}

void UserCommand::fields(FieldIO &io)
{
    io.i("ID", ID); io.s("coord", coord); io.i("varType", varType); io.s("m_varName", m_varName);
    io.s("m_newValue", m_newValue);
}

READPOSCommand::READPOSCommand(int t) : Command(t) {}
READPOSCommand::~READPOSCommand() = default;

std::string READPOSCommand::toJobText() const
{
    Out o;
    o << "READPOS " << varname << ' ';
    if (posidtype != 0) o << posidname;
    else if (!positionId.empty()) o << positionId;
    else o << "CURPOS";
    o << ' ' << coord << ' ' << axis << disabledSuffix(this);
    return o.s;
}

void READPOSCommand::fields(FieldIO &io)
{
    io.s("varname", varname); io.s("positionId", positionId); io.s("coord", coord); io.i("axis", axis);
    io.i("posidtype", posidtype); io.s("posidname", posidname);
}

POSCALCommand::POSCALCommand(int t) : Command(t) {}
POSCALCommand::~POSCALCommand() = default;

std::string POSCALCommand::toJobText() const
{
    static const char *const words[3] = { "POSADD ", "POSSUB ", "POSSET " };
    Out o;
    if (caltype < 0 || caltype > 2) {
        markUnwritable("point operation " + std::to_string(caltype));
    } else {
        // A line without a point is still written, so it reads back as it was.
        o << words[caltype] << (posidtype != 0 ? posidname : positionId) << ' ' << coord << ' ' << axis << ' '
          << valueOrZero(desData);
    }
    o << disabledSuffix(this);
    return o.s;
}

void POSCALCommand::fields(FieldIO &io)
{
    io.i("caltype", caltype); io.s("positionId", positionId); io.s("coord", coord); io.i("axis", axis);
    io.i("datatype", datatype); io.s("desData", desData); io.i("posidtype", posidtype); io.s("posidname", posidname);
}

POSCALALLCommand::POSCALALLCommand(int t) : Command(t) { for (auto &s : calData) s = "0"; }
POSCALALLCommand::~POSCALALLCommand() = default;

std::string POSCALALLCommand::toJobText() const
{
    static const char *const words[3] = { "POSADDALL ", "POSSUBALL ", "POSSETALL " };
    Out o;
    if (caltype < 0 || caltype > 2) {
        markUnwritable("point operation " + std::to_string(caltype));
    } else {
        const std::string &point = posidtype != 0 ? posidname : positionId;
        o << words[caltype];
        if (!point.empty()) {
            o << point << ' ' << coord << ((caltype == 0 && posidtype == 0) ? " " : "  ");
        } else if (coord != "RF") {
            // The frame is only read together with a point.
            markUnwritable("frame " + coord + " without a point");
        }
        for (int k = 0; k < 14; ++k)
            o << (k ? " " : "") << valueOrZero(calData[k]);
    }
    o << disabledSuffix(this);
    return o.s;
}

void POSCALALLCommand::fields(FieldIO &io)
{
    io.i("caltype", caltype); io.s("positionId", positionId); io.s("coord", coord); io.sa("calData", calData, 14);
    io.ia("datatype", datatype, 14); io.i("posidtype", posidtype); io.s("posidname", posidname);
}

TOFFSETCommand::TOFFSETCommand(int t) : Command(t) { for (auto &s : calData) s = "0"; }
TOFFSETCommand::~TOFFSETCommand() = default;

std::string TOFFSETCommand::toJobText() const
{
    Out o;
    if (type == TOFFSETON) {
        o << "TOFFSETON " << coord;
        for (const auto &v : calData)
            o << ' ' << valueOrZero(v);
    } else if (type == TOFFSETOFF) {
        o << "TOFFSETOFF";
    } else {
        unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}

void TOFFSETCommand::fields(FieldIO &io) { io.s("coord", coord); io.sa("calData", calData, 7); io.ia("datatype", datatype, 7); }

SETPOSMSGCommand::SETPOSMSGCommand(int t) : Command(t) { for (auto &s : posData) s = "0"; }
SETPOSMSGCommand::~SETPOSMSGCommand() = default;

std::string SETPOSMSGCommand::toJobText() const
{
    Out o;
    o << "SETPOSMSG " << (posidtype != 0 ? posidname : positionId);
    for (const auto &v : posData)
        o << ' ' << valueOrZero(v);
    o << disabledSuffix(this);
    return o.s;
}

void SETPOSMSGCommand::fields(FieldIO &io)
{
    io.i("posidtype", posidtype); io.s("positionId", positionId); io.s("posidname", posidname);
    io.ia("posDataType", posDataType, 5); io.sa("posData", posData, 5);
}

COPYPOSCommand::COPYPOSCommand(int t) : Command(t) {}
COPYPOSCommand::~COPYPOSCommand() = default;

std::string COPYPOSCommand::toJobText() const
{
    Out o;
    if ((cppostype != 0 && cppostype != 1) || (cpdpostype != 0 && cpdpostype != 1))
        markUnwritable("point selector of COPYPOS");
    const std::string &target = cpdpostype == 1 ? cpdposname : cpdposId;
    if (cppostype == 0 && cpposId.empty())
        o << "COPYPOS CURPOS TO " << target;
    else
        o << "COPYPOS " << (cppostype == 1 ? cpposname : cpposId) << " TO " << target;
    if (cpaxletype == 1)
        for (int a : cpaxles)
            o << ' ' << a;
    o << disabledSuffix(this);
    return o.s;
}

void COPYPOSCommand::fields(FieldIO &io)
{
    io.s("cpposId", cpposId); io.i("cppostype", cppostype); io.s("cpposname", cpposname); io.s("cpdposId", cpdposId);
    io.i("cpdpostype", cpdpostype); io.s("cpdposname", cpdposname); io.i("cpaxletype", cpaxletype);
}

void COPYPOSCommand::extraToJson(Json::Value &obj) const
{
    if (cpaxles.empty())
        return;
    Json::Value a(Json::arrayValue);
    for (int v : cpaxles)
        a.append(v);
    obj["cpaxles"] = a;
}

void COPYPOSCommand::extraFromJson(const Json::Value &v, JobProgram *)
{
    cpaxles.clear();
    const Json::Value &a = v["cpaxles"];
    if (a.isArray())
        for (const auto &e : a)
            cpaxles.push_back(FieldIO::toInt(e));
}

READPOSMSGCommand::READPOSMSGCommand(int t) : Command(t) {}
READPOSMSGCommand::~READPOSMSGCommand() = default;

std::string READPOSMSGCommand::toJobText() const
{
    static const char *const words[5] = { " TCS ", " UCS ", " CSTYPE ", " ANGLEUNIT ", " SHARP " };
    Out o;
    o << "READPOSMSG " << positionId;
    if (message >= 0 && message <= 4) o << words[message];
    else markUnwritable("point attribute " + std::to_string(message));
    o << varName << disabledSuffix(this);
    return o.s;
}

void READPOSMSGCommand::fields(FieldIO &io)
{
    io.i("varType", varType); io.i("message", message); io.s("positionId", positionId); io.s("varName", varName);
}

POS_REACHABLECommand::POS_REACHABLECommand(int t) : Command(t) {}
POS_REACHABLECommand::~POS_REACHABLECommand() = default;

std::string POS_REACHABLECommand::toJobText() const
{
    Out o;
    o << "POS_REACHABLE ";
    if (moveType == 0) o << " MOVJ ";
    else if (moveType == 1) o << " MOVL ";
    else markUnwritable("POS_REACHABLE motion " + std::to_string(moveType));
    o << positionId << ' ' << m_varname << disabledSuffix(this);
    return o.s;
}

void POS_REACHABLECommand::fields(FieldIO &io)
{
    io.i("m_varType", m_varType); io.i("moveType", moveType); io.s("positionId", positionId); io.s("m_varname", m_varname);
}

// ---------------------------------------------------------------- small classes

READLINEARCommand::READLINEARCommand(int t) : Command(t) {}
READLINEARCommand::~READLINEARCommand() = default;
std::string READLINEARCommand::toJobText() const
{
    return (type == ENDREADLINEAR ? std::string("ENDREADLINEAR") : "READLINEAR " + varname) + disabledSuffix(this);
}
void READLINEARCommand::fields(FieldIO &io) { io.s("varname", varname); io.i("vartype", vartype); }

ClkCommand::ClkCommand(int t) : Command(t) {}
ClkCommand::~ClkCommand() = default;
std::string ClkCommand::toJobText() const
{
    Out o;
    switch (type) {
    case CLKSTART: o << "CLKSTART ID = " << ID << ' ' << m_varname; break;
    case CLKSTOP: o << "CLKSTOP ID = " << ID; break;
    case CLKRESET: o << "CLKRESET ID = " << ID; break;
    default: unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}
void ClkCommand::fields(FieldIO &io) { io.i("m_vartype", m_vartype); io.s("m_varname", m_varname); io.i("ID", ID); }

SENDMSGCommand::SENDMSGCommand(int t) : Command(t) {}
SENDMSGCommand::~SENDMSGCommand() = default;
std::string SENDMSGCommand::toJobText() const
{
    Out o;
    o << "SENDMSG ID = " << ID << " #" << sendChar << '#' << disabledSuffix(this);
    return o.s;
}
void SENDMSGCommand::fields(FieldIO &io) { io.s("sendChar", sendChar); io.i("ID", ID); }

PARSEMSGCommand::PARSEMSGCommand(int t) : Command(t) {}
PARSEMSGCommand::~PARSEMSGCommand() = default;
std::string PARSEMSGCommand::toJobText() const
{
    Out o;
    o << "PARSEMSG ID = " << ID << ' ' << explainValue << " CLEARCACHE = " << clearCache << disabledSuffix(this);
    return o.s;
}
void PARSEMSGCommand::fields(FieldIO &io)
{
    io.i("expvarType", expvarType); io.s("explainValue", explainValue); io.i("ID", ID); io.i("clearCache", clearCache);
}

READCOMMCommand::READCOMMCommand(int t) : Command(t) {}
READCOMMCommand::~READCOMMCommand() = default;
std::string READCOMMCommand::toJobText() const
{
    Out o;
    o << "READCOMM ID = " << ID;
    if (commType == 0) o << " EHTERNET ";
    else if (commType == 1) o << " MODBUS ";
    else { o << ' '; markUnwritable("READCOMM link " + std::to_string(commType)); }
    o << "TO " << positionId << ' ' << m_varname << disabledSuffix(this);
    return o.s;
}
void READCOMMCommand::fields(FieldIO &io)
{
    io.i("ID", ID); io.i("commType", commType); io.s("positionId", positionId); io.s("m_varname", m_varname);
}

MSG_CONN_STCommand::MSG_CONN_STCommand(int t) : Command(t) {}
MSG_CONN_STCommand::~MSG_CONN_STCommand() = default;
std::string MSG_CONN_STCommand::toJobText() const
{
    Out o;
    o << "MSG_CONN_ST " << ID << ' ' << m_valueName << disabledSuffix(this);
    return o.s;
}
void MSG_CONN_STCommand::fields(FieldIO &io) { io.i("m_varType", m_varType); io.s("m_valueName", m_valueName); io.i("ID", ID); }

OPENCLOSEMSGCommand::OPENCLOSEMSGCommand(int t) : Command(t) {}
OPENCLOSEMSGCommand::~OPENCLOSEMSGCommand() = default;
std::string OPENCLOSEMSGCommand::toJobText() const
{
    Out o;
    if (type == CLOSEMSG) o << "CLOSEMSG ID = " << ID;
    else { if (type != OPENMSG) unknownType(type); o << "OPENMSG ID = " << ID; }
    o << disabledSuffix(this);
    return o.s;
}
void OPENCLOSEMSGCommand::fields(FieldIO &io) { io.i("ID", ID); }

PRINTMSGCommand::PRINTMSGCommand(int t) : Command(t) {}
PRINTMSGCommand::~PRINTMSGCommand() = default;
std::string PRINTMSGCommand::toJobText() const { return "PRINTMSG #" + printChar + "#" + disabledSuffix(this); }
void PRINTMSGCommand::fields(FieldIO &io) { io.s("printChar", printChar); }

SCREWCommand::SCREWCommand(int t) : Command(t) {}
SCREWCommand::~SCREWCommand() = default;
std::string SCREWCommand::toJobText() const
{
    Out o;
    o << "SCREW ID = " << screwID;
    if (screwType == 0) o << " TIGHT " << varName;
    else if (screwType == 1) o << " UNSCREW " << varName;
    else if (screwType == 2) o << " FREE " << varName << ' ' << maxSpinTime;
    else markUnwritable("SCREW mode " + std::to_string(screwType));
    o << disabledSuffix(this);
    return o.s;
}
void SCREWCommand::fields(FieldIO &io)
{
    io.i("screwID", screwID); io.i("screwType", screwType); io.i("varType", varType); io.s("varName", varName);
    io.d("maxSpinTime", maxSpinTime);
}

SeamFindCommand::SeamFindCommand(int t) : Command(t) {}
SeamFindCommand::~SeamFindCommand() = default;
std::string SeamFindCommand::toJobText() const
{
    Out o;
    switch (type) {
    case SEARCH_INITIALIZE:
        o << "SEARCH_INITIALIZE ID = " << m_searchNetID << " PRO = " << m_searchProID << " CORR = " << m_searchCorrect;
        break;
    case SEARCH_MEASURE:
        o << "SEARCH_MEASURE ID = " << m_searchNetID << " POINT = " << m_searchFeaturePA << " PART = "
          << m_searchWorkPieNum << " TASK = " << m_searchtaskNum;
        break;
    case SEARCH_CORR:
        o << "SEARCH_CORR ID = " << m_searchNetID << " POINTA = " << m_searchFeaturePA << " POINTB = "
          << m_searchFeaturePB << " POINTC = " << m_searchFeaturePC;
        break;
    case SEARCH_CANCELCORR: o << "SEARCH_CANCELCORR ID = " << m_searchNetID << " USER = " << m_searchUserCoord; break;
    case SEARCH_CALBR:
        o << "SEARCH_CALBR ID = " << m_searchNetID << " USER = " << m_searchUserCoord << " PART = "
          << m_searchWorkPieNum << " TASK = " << m_searchtaskNum << " TOOL = " << m_searchToolCoord;
        break;
    case SEARCH_OFF: o << "SEARCH_OFF ID = " << m_searchNetID; break;
    default: unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}
void SeamFindCommand::fields(FieldIO &io)
{
    io.i("m_searchNetID", m_searchNetID); io.i("m_searchProID", m_searchProID); io.i("m_searchCorrect", m_searchCorrect);
    io.i("m_searchFeaturePA", m_searchFeaturePA); io.i("m_searchFeaturePB", m_searchFeaturePB);
    io.i("m_searchFeaturePC", m_searchFeaturePC); io.i("m_searchWorkPieNum", m_searchWorkPieNum);
    io.i("m_searchtaskNum", m_searchtaskNum); io.i("m_searchUserCoord", m_searchUserCoord);
    io.i("m_searchToolCoord", m_searchToolCoord);
}

TIGWeldCommand::TIGWeldCommand(int t) : Command(t) {}
TIGWeldCommand::~TIGWeldCommand() = default;
std::string TIGWeldCommand::toJobText() const
{
    Out o;
    if (type == TIGWELDOFF) {
        o << "TIGWELDOFF";
    } else if (type == TIGWELDON) {
        o << "TIGWELDON ";
        if (typeOFTIG == 1) o << "T = " << timeOFTIG;
        else if (typeOFTIG == 2) o << "L1 = " << l1;
        else markUnwritable("TIGWELDON mode " + std::to_string(typeOFTIG));
        o << " L2 = " << l2;
    } else {
        unknownType(type);
    }
    o << disabledSuffix(this);
    return o.s;
}
void TIGWeldCommand::fields(FieldIO &) {}
void TIGWeldCommand::extraToJson(Json::Value &obj) const
{
    if (typeOFTIG == 1) { obj["timeOFTIG"] = timeOFTIG; obj["typeOFTIG"] = 1; }
    else if (typeOFTIG == 2) { obj["l1"] = l1; obj["typeOFTIG"] = 2; }
    obj["l2"] = l2;
}
void TIGWeldCommand::extraFromJson(const Json::Value &v, JobProgram *)
{
    typeOFTIG = FieldIO::toInt(v["typeOFTIG"]);
    if (typeOFTIG == 1) timeOFTIG = FieldIO::toDouble(v["timeOFTIG"]);
    else if (typeOFTIG == 2) l1 = FieldIO::toDouble(v["l1"]);
    l2 = FieldIO::toDouble(v["l2"]);
}

ARCBUILTINCommand::ARCBUILTINCommand(int t) : Command(t) {}
ARCBUILTINCommand::~ARCBUILTINCommand() = default;
std::string ARCBUILTINCommand::toJobText() const
{
    Out o;
    o << "ARCBUILTIN ID = " << ID;
    // The line carries at most five parameters, as many as the reader keeps.
    for (size_t k = 0; k < Value.size() && k < 5; ++k)
        o << ' ' << Value[k];
    o << disabledSuffix(this);
    return o.s;
}
void ARCBUILTINCommand::fields(FieldIO &io) { io.i("ID", ID); }
void ARCBUILTINCommand::extraToJson(Json::Value &obj) const
{
    if (Value.empty())
        return;
    Json::Value a(Json::arrayValue);
    for (double v : Value)
        a.append(v);
    obj["Value"] = a;
}
void ARCBUILTINCommand::extraFromJson(const Json::Value &v, JobProgram *)
{
    Value.clear();
    const Json::Value &a = v["Value"];
    if (a.isArray())
        for (const auto &e : a)
            Value.push_back(FieldIO::toDouble(e));
}

GEARINCommand::GEARINCommand(int t) : Command(t) {}
GEARINCommand::~GEARINCommand() = default;
std::string GEARINCommand::toJobText() const
{
    Out o;
    if (type == ENDGEARIN) o << "ENDGEARIN";
    else o << "GEARIN " << mainAxle << ' ' << followAxle << ' ' << proportionfactor;
    o << disabledSuffix(this);
    return o.s;
}
void GEARINCommand::fields(FieldIO &io)
{
    io.i("mainAxle", mainAxle); io.i("followAxle", followAxle); io.d("proportionfactor", proportionfactor);
}

MRESETCommand::MRESETCommand(int t) : Command(t) {}
MRESETCommand::~MRESETCommand() = default;
std::string MRESETCommand::toJobText() const { Out o; o << "MRESET " << exterAxis << disabledSuffix(this); return o.s; }
void MRESETCommand::fields(FieldIO &io) { io.i("exterAxis", exterAxis); }

POLISHCommand::POLISHCommand(int t) : Command(t) {}
POLISHCommand::~POLISHCommand() = default;
std::string POLISHCommand::toJobText() const
{
    Out o;
    if (type == POLISH_CONTINUE)
        o << "POLISH_CONTINUE ID = " << polishID << " TIMES = " << times << " ANGLE = " << angle << ' ' << time;
    else if (type == POLISH_OFF)
        o << "POLISH_OFF ID = " << polishID;
    else
        unknownType(type);
    o << disabledSuffix(this);
    return o.s;
}
void POLISHCommand::fields(FieldIO &io) { io.i("polishID", polishID); io.i("times", times); io.i("angle", angle); io.i("time", time); }

TRACKCommand::TRACKCommand(int t) : Command(t) {}
TRACKCommand::~TRACKCommand() = default;
std::string TRACKCommand::toJobText() const
{
    Out o;
    if (type == LASERTRACK_ON) o << "LASERTRACK_ON ID = " << ID << ' ' << segmentParam << ' ' << delay;
    else if (type == LASERTRACK_OFF) o << "LASERTRACK_OFF ID =  " << ID;
    else { unknownType(type); o << "#UNKNOWN COMMAND!!"; }
    o << disabledSuffix(this);
    return o.s;
}
void TRACKCommand::fields(FieldIO &io) { io.i("ID", ID); io.i("segmentParam", segmentParam); io.d("delay", delay); }

LASERCommand::LASERCommand(int t) : Command(t) {}
LASERCommand::~LASERCommand() = default;
std::string LASERCommand::toJobText() const
{
    Out o;
    if (type == LASER_ON) o << "LASER_ON ID = " << ID;
    else if (type == LASER_OFF) o << "LASER_OFF";
    else unknownType(type);
    o << disabledSuffix(this);
    return o.s;
}
void LASERCommand::fields(FieldIO &io) { io.i("ID", ID); }

ARCTRACKCommand::ARCTRACKCommand(int t) : Command(t) {}
ARCTRACKCommand::~ARCTRACKCommand() = default;
std::string ARCTRACKCommand::toJobText() const
{
    Out o;
    if (type == ARCTRACKON) o << "ARCTRACKON ID = " << ID;
    else if (type == ARCTRACKOFF) o << "ARCTRACKOFF ID = " << ID;
    else unknownType(type);
    o << disabledSuffix(this);
    return o.s;
}
void ARCTRACKCommand::fields(FieldIO &io) { io.i("ID", ID); }

SysSettingCommand::SysSettingCommand(int t) : Command(t) {}
SysSettingCommand::~SysSettingCommand() = default;
std::string SysSettingCommand::toJobText() const { Out o; o << "SPEED = " << speed << " %" << disabledSuffix(this); return o.s; }
void SysSettingCommand::fields(FieldIO &io) { io.d("speed", speed); io.i("sUnit", sUnit); }

CRAFTLINECommand::CRAFTLINECommand(int t) : Command(t) {}
CRAFTLINECommand::~CRAFTLINECommand() = default;
std::string CRAFTLINECommand::toJobText() const { Out o; o << "CRAFTLINE " << line << disabledSuffix(this); return o.s; }
void CRAFTLINECommand::fields(FieldIO &io) { io.i("line", line); }

SWITCHSYNCCommand::SWITCHSYNCCommand(int t) : Command(t) {}
SWITCHSYNCCommand::~SWITCHSYNCCommand() = default;
std::string SWITCHSYNCCommand::toJobText() const { Out o; o << "SWITCHSYNC " << syncgroup << disabledSuffix(this); return o.s; }
void SWITCHSYNCCommand::fields(FieldIO &io) { io.i("syncgroup", syncgroup); }

USERDEFINECommand::USERDEFINECommand(int t) : Command(t) {}
USERDEFINECommand::~USERDEFINECommand() = default;
std::string USERDEFINECommand::toJobText() const { Out o; o << "USERDEFINE ID = " << id << disabledSuffix(this); return o.s; }
void USERDEFINECommand::fields(FieldIO &io) { io.i("id", id); }

DragCommand::DragCommand(int t) : Command(t) {}
DragCommand::~DragCommand() = default;
std::string DragCommand::toJobText() const
{
    Out o;
    o << "DRAG_TRAJECTORY " << noteText(trackName) << ' ' << trackSpeed << disabledSuffix(this);
    return o.s;
}
void DragCommand::fields(FieldIO &io) { io.s("trackName", trackName); io.i("trackSpeed", trackSpeed); }

CMDNOTECommand::CMDNOTECommand(int t) : Command(t) {}
CMDNOTECommand::~CMDNOTECommand() = default;
// A note or track name given without its "##" and "$$" is written with them,
// so the line reads back.
namespace {
std::string noteText(const std::string &text)
{
    if (text.size() >= 4 && text.compare(0, 2, "##") == 0 && text.compare(text.size() - 2, 2, "$$") == 0)
        return text;
    return "##" + text + "$$";
}
} // namespace

std::string CMDNOTECommand::toJobText() const { return noteText(note) + disabledSuffix(this); }
void CMDNOTECommand::fields(FieldIO &io) { io.s("note", note); }

WINDOWCommand::WINDOWCommand(int t) : Command(t) {}
WINDOWCommand::~WINDOWCommand() = default;
std::string WINDOWCommand::toJobText() const
{
    Out o;
    o << "WINDOW [$" << text1 << "$] " << variable << ' ' << count << " [$" << text2 << "$] " << value1;
    // An option without text has no readable form; a line read with fewer
    // options than its count is written back with the options it had.
    const bool second = (count == 2 || count == 3) && !text3.empty();
    if (second)
        o << " [$" << text3 << "$] " << value2;
    if (count == 3 && !text4.empty()) {
        if (!second)
            markUnwritable("WINDOW option 3 without option 2");
        o << " [$" << text4 << "$] " << value3;
    }
    o << disabledSuffix(this);
    return o.s;
}
void WINDOWCommand::fields(FieldIO &io)
{
    io.s("text1", text1); io.s("text2", text2); io.s("text3", text3); io.s("text4", text4); io.s("variable", variable);
    io.i("count", count); io.i("value1", value1); io.i("value2", value2); io.i("value3", value3);
}

// ---------------------------------------------------------------- compact form
// The members that extraToJson and extraFromJson handle, walked for the
// compact form of a line (all of them, whatever the JSON form leaves out).

void MoveCommand::packMembers(FieldIO &io)
{
    io.op(ParaV); io.op(ParaACC); io.op(ParaDEC); io.op(ParaPL); io.op(ParaTIME); io.op(ParaSPIN);
    io.op(ParaSYNC); io.pos(RobotPos);
}
void ARCCommand::packMembers(FieldIO &io) { io.pos(RobotPos); }
void SEARCHCommand::packMembers(FieldIO &io) { io.op(ParaV); io.op(ParaACC); io.op(ParaPL); io.pos(RobotPos); }
void PALCommand::packMembers(FieldIO &io)
{
    io.op(ParaV); io.op(ParaPL); io.op(ParaACC); io.op(ParaDEC); io.op(ParaTIME);
}
void SPRAYCommand::packMembers(FieldIO &io)
{
    io.op(ParaV); io.op(ParaPL); io.op(ParaACC); io.op(ParaDEC); io.op(ParaTIME);
}
void MOVCOMMCommand::packMembers(FieldIO &io)
{
    io.op(ParaV); io.op(ParaPL); io.op(ParaACC); io.op(ParaDEC); io.op(ParaTIME);
}
void CONYTRACKCommand::packMembers(FieldIO &io) { io.op(ParaV); io.op(ParaACC); io.pos(RobotPos); }
void NEWPUNCHCommand::packMembers(FieldIO &io) { io.pos(RobotPos); }
void PUNCHCommand::packMembers(FieldIO &io) { io.pos(RobotPos); }
void VisionCommand::packMembers(FieldIO &io) { io.pos(RobotPos); }
void IOCommand::packMembers(FieldIO &io) { io.op(ParaGroup); }
void WaitCommand::packMembers(FieldIO &io) { io.i("now", now); io.b("hasNow", hasNow); io.cond(waitCondition); }
void IFCommand::packMembers(FieldIO &io) { io.cond(ifcondition); }
void WHILECommand::packMembers(FieldIO &io) { io.cond(whileCondition); }
void UNTILCommand::packMembers(FieldIO &io) { io.cond(untilCondition); }
void JUMPCommand::packMembers(FieldIO &io) { io.cond(jumpCondition); }
void COPYPOSCommand::packMembers(FieldIO &io) { io.ivec(cpaxles); }
void TIGWeldCommand::packMembers(FieldIO &io)
{
    io.d("timeOFTIG", timeOFTIG); io.d("l1", l1); io.d("l2", l2); io.i("typeOFTIG", typeOFTIG);
}
void ARCBUILTINCommand::packMembers(FieldIO &io) { io.dvec(Value); }
