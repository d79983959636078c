#include "command.h"
#include "commands.h"
#include "fieldvalues.h"
#include "jobprogram.h"
#include "jobtext.h"
#include "linepack_p.h"

#include <cmath>
#include <limits>
#include <cstring>

using JobText::Out;

// ---------------------------------------------------------------- FieldIO

int FieldIO::toInt(const Json::Value &v)
{
    if (v.isBool())
        return v.asBool() ? 1 : 0;
    if (v.isInt())
        return v.asInt();
    if (v.isNumeric())
        return FieldValues::clampToInt(v.asDouble());
    return 0;
}

int FieldValues::clampToInt(double d)
{
    if (!std::isfinite(d))
        return 0;
    if (d >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(d);   // toward zero
}

double FieldIO::toDouble(const Json::Value &v)
{
    if (v.isNumeric())
        return v.asDouble();
    if (v.isBool())
        return v.asBool() ? 1.0 : 0.0;
    return 0.0;
}

bool FieldIO::toBool(const Json::Value &v)
{
    if (v.isBool())
        return v.asBool();
    if (v.isNumeric())
        return v.asDouble() != 0.0;
    return false;
}

std::string FieldIO::toString(const Json::Value &v)
{
    return v.isString() ? v.asString() : std::string();
}

const Json::Value &FieldValues::member(const Json::Value &obj, const char *key)
{
    static const Json::Value null;
    if (!obj.isObject())
        return null;
    const Json::Value *found = obj.find(key, key + std::strlen(key));
    return found ? *found : null;
}

static const Json::Value &member(const Json::Value *obj, const char *key)
{
    return FieldValues::member(*obj, key);
}

void FieldIO::i(const char *key, int &f)
{
    if (m_pack) { long long v = f; m_pack->whole(v); f = int(v); return; }
    if (m_in) f = toInt(member(m_in, key)); else (*m_out)[key] = f;
}
void FieldIO::d(const char *key, double &f)
{
    if (m_pack) { m_pack->real(f); return; }
    if (m_in) f = toDouble(member(m_in, key)); else (*m_out)[key] = f;
}
void FieldIO::b(const char *key, bool &f)
{
    if (m_pack) { long long v = f; m_pack->whole(v); f = v != 0; return; }
    if (m_in) f = toBool(member(m_in, key)); else (*m_out)[key] = f;
}
void FieldIO::s(const char *key, std::string &f)
{
    if (m_pack) { m_pack->text(f); return; }
    if (m_in) f = toString(member(m_in, key)); else (*m_out)[key] = f;
}
void FieldIO::ia(const char *key, int *f, int n)
{
    if (m_pack) {
        for (int k = 0; k < n; ++k)
            i(key, f[k]);
        return;
    }
    if (m_in) {
        const Json::Value &a = member(m_in, key);
        for (int k = 0; k < n; ++k)
            f[k] = a.isArray() && k < int(a.size()) ? toInt(a[k]) : 0;
    } else {
        Json::Value a(Json::arrayValue);
        for (int k = 0; k < n; ++k)
            a.append(f[k]);
        (*m_out)[key] = a;
    }
}
void FieldIO::sa(const char *key, std::string *f, int n)
{
    if (m_pack) {
        for (int k = 0; k < n; ++k)
            s(key, f[k]);
        return;
    }
    if (m_in) {
        const Json::Value &a = member(m_in, key);
        for (int k = 0; k < n; ++k)
            f[k] = a.isArray() && k < int(a.size()) ? toString(a[k]) : std::string();
    } else {
        Json::Value a(Json::arrayValue);
        for (int k = 0; k < n; ++k)
            a.append(f[k]);
        (*m_out)[key] = a;
    }
}

bool FieldIO::pointerMember(bool present)
{
    return m_pack && m_pack->pointer(present);
}

void FieldIO::operand(int &kind, double &data, std::string &name, int *unit)
{
    long long k = kind;
    m_pack->rawWhole(k);
    kind = int(k);
    m_pack->rawReal(data);
    m_pack->rawText(name);
    if (unit) {
        long long u = *unit;
        m_pack->rawWhole(u);
        *unit = int(u);
    }
    m_pack->endPointer();
}

void FieldIO::operand(int &kind, int &data, std::string &name, int *unit)
{
    long long d = data;
    long long k = kind;
    m_pack->rawWhole(k);
    kind = int(k);
    m_pack->rawWhole(d);
    data = int(d);
    m_pack->rawText(name);
    if (unit) {
        long long u = *unit;
        m_pack->rawWhole(u);
        *unit = int(u);
    }
    m_pack->endPointer();
}

int *FieldIO::unitOf(ParaVCommand *op)
{
    return &op->m_vUnit;
}

void FieldIO::cond(CommandCondition *&slot)
{
    if (!pointerMember(slot != nullptr))
        return;
    if (!slot)
        slot = new CommandCondition;
    long long v[5] = { slot->keyType, slot->inNumLeft, slot->inNumRight, slot->logicType, slot->desType };
    for (long long &x : v)
        m_pack->rawWhole(x);
    slot->keyType = int(v[0]);
    slot->inNumLeft = int(v[1]);
    slot->inNumRight = int(v[2]);
    slot->logicType = int(v[3]);
    slot->desType = int(v[4]);
    m_pack->rawText(slot->key);
    m_pack->rawText(slot->desValue);
    m_pack->endPointer();
}

void FieldIO::pos(JobPosition *&slot)
{
    if (m_pack)
        m_pack->point(slot);
}

void FieldIO::ivec(std::vector<int> &f)
{
    if (m_pack)
        m_pack->wholeList(f);
}

void FieldIO::dvec(std::vector<double> &f)
{
    if (m_pack)
        m_pack->realList(f);
}

// ---------------------------------------------------------------- Command

Command::Command(int type) : type(type) {}
Command::~Command() = default;

std::string Command::toJobText() const
{
    return std::string();
}

Json::Value Command::toJson() const
{
    Json::Value obj(Json::objectValue);
    obj["type"] = type;
    obj["logout"] = logout;
    obj["userParamInt"] = userParamInt;
    obj["userParamString"] = userParamString;
    FieldIO io(&obj);
    const_cast<Command *>(this)->fields(io);
    extraToJson(obj);
    return obj;
}

void Command::packAll(FieldIO &io)
{
    io.s("name", name);
    io.i("lineNumber", lineNumber);
    io.b("logout", logout);
    io.i("userParamInt", userParamInt);
    io.s("userParamString", userParamString);
    fields(io);
    packMembers(io);
}

void Command::fromJson(const Json::Value &value, JobProgram *program)
{
    const Json::Value *in = &value;
    logout = FieldIO::toBool(member(in, "logout"));
    userParamInt = FieldIO::toInt(member(in, "userParamInt"));
    userParamString = FieldIO::toString(member(in, "userParamString"));
    FieldIO io(in);
    fields(io);
    extraFromJson(value, program);
}

const char *disabledSuffix(const Command *command)
{
    return command && command->logout ? " DISABLE" : "";
}

std::string toGlobalPointName(const std::string &name)
{
    if (!name.empty() && name[0] == 'G' && (name.size() == 4 || (name.size() > 1 && name[1] == '$')))
        return "GP" + name.substr(1);
    return name;
}

int operandKindOfName(const std::string &name, int fallback)
{
    if (name.empty())
        return fallback;
    char c = name[0];
    int base = 0;
    if (c == 'G') {
        if (name.size() < 2)
            return fallback;
        c = name[1];
        base = 3;
    }
    switch (c) {
    case 'I': return base + 1;
    case 'D': return base + 2;
    case 'B': case 'A': return base + 3;
    default: return fallback;
    }
}

// ---------------------------------------------------------------- operands

const char *const velocityUnitSuffixes[3] = { " cm/s", " mm/s", " %" };

template <typename T>
void ParaOperand<T>::setVariableName(const std::string &name)
{
    varname = name;
    if (name.empty())
        return;
    char c = name[0];
    int base = 0;
    if (c == 'G') {
        if (name.size() < 2)
            return;
        c = name[1];
        base = 3;
    }
    if (c == 'I') kind = base + 1;
    else if (c == 'D') kind = base + 2;
    else if (c == 'B') kind = base + 3;
}

template <typename T>
std::string ParaOperand<T>::valueText() const
{
    if (kind != 0)
        return varname;
    Out o;
    o << data;
    return o.s;
}

template <typename T>
Json::Value ParaOperand<T>::toJson() const
{
    Json::Value obj(Json::objectValue);
    obj["value"] = kind;
    obj["data"] = data;
    obj["varname"] = varname;
    return obj;
}

template <typename T>
void ParaOperand<T>::fromJson(const Json::Value &value)
{
    kind = FieldIO::toInt(member(&value, "value"));
    if constexpr (std::is_same<T, int>::value)
        data = FieldIO::toInt(member(&value, "data"));
    else
        data = FieldIO::toDouble(member(&value, "data"));
    varname = FieldIO::toString(member(&value, "varname"));
}

template class ParaOperand<int>;
template class ParaOperand<double>;

std::string ParaVCommand::toJobText() const
{
    if (m_vUnit < 0 || m_vUnit > 2) {
        JobText::markUnwritable("velocity unit " + std::to_string(m_vUnit) + " is none of cm/s, mm/s, %");
        return " V = " + valueText() + " mm/s";
    }
    std::string text = m_vUnit == 2 ? " VJ = " : " V = ";
    text += valueText();
    if (kind == 0)
        text += velocityUnitSuffixes[m_vUnit];
    return text;
}

Json::Value ParaVCommand::toJson() const
{
    Json::Value obj = ParaOperand<double>::toJson();
    obj["m_vUnit"] = m_vUnit;
    return obj;
}

void ParaVCommand::fromJson(const Json::Value &value)
{
    ParaOperand<double>::fromJson(value);
    m_vUnit = FieldIO::toInt(member(&value, "m_vUnit"));
}

std::string ParaAccCommand::toJobText() const { return " ACC = " + valueText(); }
std::string ParaDecCommand::toJobText() const { return " DEC = " + valueText(); }
std::string ParaPlCommand::toJobText() const { return " PL = " + valueText(); }
std::string ParaTimeCommand::toJobText() const { return " " + valueText(); }
std::string ParaSpinCommand::toJobText() const { return " SPIN = " + valueText(); }
std::string ParaSyncCommand::toJobText() const { return " SYNC = " + valueText(); }
std::string ParaVarCommand::toJobText() const { return valueText(); }

// ---------------------------------------------------------------- condition

const char *const CommandCondition::operatorTexts[7] = { "<>", "==", "<", ">", "<=", ">=", "!=" };

std::string CommandCondition::toJobText() const
{
    const char *op = "==";
    if (logicType >= 1 && logicType <= 6) {
        op = operatorTexts[logicType];
    } else {
        // "<>" and unknown comparisons have no job-language token.
        JobText::markUnwritable("comparison " + std::to_string(logicType) + " has no job-text form");
        op = logicType == 0 ? "<>" : "==";
    }
    std::string text = "(";
    text += key;
    text += ' ';
    text += op;
    text += ' ';
    text += desValue;
    text += ')';
    return text;
}

Json::Value CommandCondition::toJson() const
{
    Json::Value obj(Json::objectValue);
    obj["keyType"] = keyType;
    obj["key"] = key;
    obj["inNumLeft"] = inNumLeft;
    obj["inNumRight"] = inNumRight;
    obj["logicType"] = logicType;
    obj["desType"] = desType;
    obj["desValue"] = desValue;
    return obj;
}

void CommandCondition::fromJson(const Json::Value &value)
{
    keyType = FieldIO::toInt(member(&value, "keyType"));
    key = FieldIO::toString(member(&value, "key"));
    inNumLeft = FieldIO::toInt(member(&value, "inNumLeft"));
    inNumRight = FieldIO::toInt(member(&value, "inNumRight"));
    logicType = FieldIO::toInt(member(&value, "logicType"));
    desType = FieldIO::toInt(member(&value, "desType"));
    desValue = FieldIO::toString(member(&value, "desValue"));
}

// ---------------------------------------------------------------- factory

namespace {

Command *newCommandOfType(int t)
{
    switch (t) {
    case MOVJ: case MOVL: case MOVC: case MOVCA: case IMOV: case MOVS: case CIL:
    case MOVJEXT: case MOVLEXT: case MOVCEXT: case CILEXT_BEGIN: case CILEXT_MOVE:
    case MOVJDOUBLE: case MOVLDOUBLE: case MOVCDOUBLE: case MOVCADOUBLE: case SAMOV:
    case LASER_CIRCLE: case LASER_RECTANGLE: case LASER_MIDDLEHOLE: case LASER_HEX:
    case POLISH_EDGE:
        return new MoveCommand(t);
    case TIMER: return new TimerCommand(t);
    case WAIT: return new WaitCommand(t);
    case IF: case ELSE: case ELSEIF: case ENDIF: return new IFCommand(t);
    case WHILE: case ENDWHILE: return new WHILECommand(t);
    case CALL: return new CallCommand(t);
    case DOUT: case DIN: case AOUT: case AIN: case PULSEOUT: case READ_DOUT: return new IOCommand(t);
    case AITOON: case AITOOFF: return new AITOCommand(t);
    case ARCON: case ARCOFF: case ARCSET: case WVON: case WVOFF: case FEEDWIRE: case REFP:
    case SPOTWELD:
        return new ARCCommand(t);
    case SPEED: return new SysSettingCommand(t);
    case INT: case DOUBLE: case BOOLEAN: case SETINT: case SETDOUBLE: case SETBOOL:
        return new VARCommand(t);
    case FORCESET: return new FORCESETCommand(t);
    case ADD: case SUB: case MUL: case DIV: case MOD: case SIN: case COS: case ATAN:
        return new OPCommand(t);
    case SWITCHTOOL: case SWITCHUSER: case USERCOORD_TRANS: return new COORDCommand(t);
    case SWITCHSYNC: return new SWITCHSYNCCommand(t);
    case LABEL: case JUMP: return new JUMPCommand(t);
    case LASER_ON: case LASER_OFF: return new LASERCommand(t);
    case TIGWELDON: case TIGWELDOFF: return new TIGWeldCommand(t);
    case PALON: case PALGRIPPER: case PALLET: case PALENTER: case PALSHIFT: case PALREAL:
    case PALCLEAR: case PALOFF: case PH_PALON: case PH_PALOFF:
        return new PALCommand(t);
    case VISION_RUN: case VISION_TRG: case VISION_POSNUM: case VISION_POS: case VISION_CLEAR:
    case VISION_END:
        return new VisionCommand(t);
    case LASERTRACK_ON: case LASERTRACK_OFF: return new TRACKCommand(t);
    case UNTIL: case ENDUNTIL: return new UNTILCommand(t);
    case CRAFTLINE: return new CRAFTLINECommand(t);
    case PTHREAD_START: case PTHREAD_END: return new PTHREADCommand(t);
    case READPOS: return new READPOSCommand(t);
    case POSCAL: return new POSCALCommand(t);
    case SENDMSG: return new SENDMSGCommand(t);
    case MSG_CONN_ST: return new MSG_CONN_STCommand(t);
    case PARSEMSG: return new PARSEMSGCommand(t);
    case USERFRAME_SET: return new UserCommand(t);
    case TOOLFRAME_SET: return new ToolCommand(t);
    case MOVCOMM: return new MOVCOMMCommand(t);
    case CONVEYOR_ON: case CONVEYOR_OFF: case CONVEYOR_CHECKPOS: case CONVEYOR_CHECKEND:
    case CONVEYOR_POS:
        return new CONYTRACKCommand(t);
    case READCOMM: return new READCOMMCommand(t);
    case PAUSERUN: case CONTINUERUN: case STOPRUN: case RESTARTRUN: return new PROGRAMRUNCommand(t);
    case OPENMSG: case CLOSEMSG: return new OPENCLOSEMSGCommand(t);
    case COPYPOS: return new COPYPOSCommand(t);
    case PRINTMSG: return new PRINTMSGCommand(t);
    case LOGICAL_OP: return new LOGICAL_OPCommand(t);
    case SPRAY_ON: case SPRAY_OFF: case SPRAY_CHANGE: case SPRAY_MOVE: case SPRAY_POSE:
        return new SPRAYCommand(t);
    case CMDNOTE: return new CMDNOTECommand(t);
    case CLKSTART: case CLKSTOP: case CLKRESET: return new ClkCommand(t);
    case POLISH_CONTINUE: case POLISH_OFF: return new POLISHCommand(t);
    case POS_REACHABLE: return new POS_REACHABLECommand(t);
    case SEARCH_INITIALIZE: case SEARCH_MEASURE: case SEARCH_CORR: case SEARCH_CANCELCORR:
    case SEARCH_CALBR: case SEARCH_OFF:
        return new SeamFindCommand(t);
    case POSCALALL: return new POSCALALLCommand(t);
    case TOFFSETON: case TOFFSETOFF: return new TOFFSETCommand(t);
    case SCREW: return new SCREWCommand(t);
    case EXTMOV: case ENDEXTMOV: return new EXTMOVCommand(t);
    case READLINEAR: case ENDREADLINEAR: return new READLINEARCommand(t);
    case GEARIN: case ENDGEARIN: return new GEARINCommand(t);
    case MRESET: return new MRESETCommand(t);
    case SEARCH_START: case SEARCH_STATIC: case SEARCH_DYNAMIC: case SEARCH_CALC: case SEARCH_END:
    case SEARCH_OFFSET: case SEARCH_OFFSETEND:
        return new SEARCHCommand(t);
    case ARCTRACKON: case ARCTRACKOFF: return new ARCTRACKCommand(t);
    case ARCBUILTIN: return new ARCBUILTINCommand(t);
    case USERDEFINE: return new USERDEFINECommand(t);
    case DRAG_TRAJECTORY: return new DragCommand(t);
    case READPOSMSG: return new READPOSMSGCommand(t);
    case POS_STRETCH: return new STRETCHCommand(t);
    case WELDPATHSTART: case WELDPATHSTOP: case WELDPATHOFFSET: case WELDPATHCOUNT:
    case STARTOFFSETWELD:
        return new PathCommand(t);
    case SETPOSMSG: return new SETPOSMSGCommand(t);
    case WINDOW: return new WINDOWCommand(t);
    default:
        if (t >= PUNCH && t <= PUNCH_LAYPOS)
            return new PUNCHCommand(t);
        if ((t >= PH_TOPREVSAFEPOS && t <= PH_DOUT) || t == PH_MULTIPLEPUNON || t == PH_MULTIPLEPUNOFF)
            return new NEWPUNCHCommand(t);
        return nullptr;
    }
}

} // namespace

bool isFactoryType(int type)
{
    Command *c = newCommandOfType(type);
    delete c;
    return c != nullptr;
}

Command *createCommandOfType(int type)
{
    return newCommandOfType(type);
}

Command *createCommandFromJson(const Json::Value &value, JobProgram *program)
{
    if (!value.isObject())
        return nullptr;
    Command *command = newCommandOfType(FieldIO::toInt(member(&value, "type")));
    if (command)
        command->fromJson(value, program);
    return command;
}
