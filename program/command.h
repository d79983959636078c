#pragma once
// Instruction model: the base of every job-program line, the operand and
// condition objects that instructions hold, and the factory that rebuilds an
// instruction from its JSON object. The instruction classes themselves are in
// commands.h.
#include <json/json.h>
#include <string>
#include <type_traits>
#include <vector>

class JobProgram;
class JobPosition;
class LinePacker;
class ParaVCommand;
class CommandCondition;

// Instruction type codes: the values of Command::type and of the JSON member
// "type" (fixed numbers shared with the controller).
enum CommandType {
    MOVJ = 1, MOVL = 2, MOVC = 3, MOVCA = 4, IMOV = 5, MOVS = 6, TIMER = 7, WAIT = 8,
    IF = 9, ELSE = 10, ELSEIF = 11, ENDIF = 12, WHILE = 13, ENDWHILE = 14, CALL = 15,
    DOUT = 16, DIN = 17, AITOON = 18, AITOOFF = 19, AOUT = 20, AIN = 21, PULSEOUT = 22,
    ARCON = 23, ARCOFF = 24, ARCSET = 25, WVON = 26, WVOFF = 27, CIL = 28, SPEED = 30,
    DUMMY = 31, MOVJEXT = 32, MOVLEXT = 33, MOVCEXT = 34, INT = 35, DOUBLE = 36,
    BOOLEAN = 37, SETINT = 38, SETDOUBLE = 39, SETBOOL = 40, FORCESET = 41, ADD = 42,
    SUB = 43, MUL = 44, DIV = 45, MOD = 46, SWITCHTOOL = 47, SWITCHUSER = 48,
    SWITCHSYNC = 49, LABEL = 50, JUMP = 51, CILEXT_BEGIN = 52, CILEXT_MOVE = 53,
    MOVJDOUBLE = 54, MOVLDOUBLE = 55, MOVCDOUBLE = 56, MOVCADOUBLE = 57, SAMOV = 58,
    LASER_ON = 59, LASER_OFF = 60, LASER_CIRCLE = 61, LASER_RECTANGLE = 62,
    LASER_MIDDLEHOLE = 63, LASER_HEX = 64, TIGWELDON = 65, TIGWELDOFF = 66, FEEDWIRE = 68,
    PALON = 69, PALGRIPPER = 70, PALLET = 71, PALENTER = 72, PALSHIFT = 73, PALREAL = 74,
    PALCLEAR = 75, PALOFF = 76, VISION_RUN = 77, VISION_TRG = 78, VISION_POSNUM = 79,
    VISION_POS = 80, VISION_CLEAR = 81, VISION_END = 82, LASERTRACK_ON = 83,
    LASERTRACK_OFF = 84, UNTIL = 85, ENDUNTIL = 86, CRAFTLINE = 87, PTHREAD_START = 88,
    PTHREAD_END = 89, READPOS = 90, POSCAL = 91, SENDMSG = 92, MSG_CONN_ST = 93,
    PARSEMSG = 94, USERFRAME_SET = 95, TOOLFRAME_SET = 96, READ_DOUT = 97, MOVCOMM = 99,
    SIN = 100, COS = 101, ATAN = 102, CONVEYOR_ON = 103, CONVEYOR_OFF = 104,
    CONVEYOR_CHECKPOS = 105, CONVEYOR_CHECKEND = 106, POLISH_EDGE = 107, READCOMM = 108,
    PAUSERUN = 109, CONTINUERUN = 110, STOPRUN = 111, OPENMSG = 113, CLOSEMSG = 114,
    USERCOORD_TRANS = 115, COPYPOS = 116, RESTARTRUN = 117, PRINTMSG = 118,
    LOGICAL_OP = 119, SPRAY_ON = 120, SPRAY_OFF = 121, SPRAY_CHANGE = 122,
    SPRAY_MOVE = 123, SPRAY_POSE = 124, CMDNOTE = 125, CLKSTART = 126, CLKSTOP = 127,
    CLKRESET = 128, POLISH_CONTINUE = 129, POLISH_OFF = 130, POS_REACHABLE = 131,
    SEARCH_INITIALIZE = 132, SEARCH_MEASURE = 133, SEARCH_CORR = 134,
    SEARCH_CANCELCORR = 135, SEARCH_CALBR = 136, SEARCH_OFF = 137, POSCALALL = 138,
    TOFFSETON = 139, TOFFSETOFF = 140, SCREW = 141, EXTMOV = 142, ENDEXTMOV = 143,
    READLINEAR = 144, ENDREADLINEAR = 145, GEARIN = 146, MRESET = 147, ENDGEARIN = 148,
    SEARCH_START = 149, SEARCH_STATIC = 150, SEARCH_DYNAMIC = 151, SEARCH_CALC = 152,
    SEARCH_END = 153, SEARCH_OFFSET = 154, SEARCH_OFFSETEND = 155, ARCTRACKON = 156,
    ARCTRACKOFF = 157, PUNCH = 158, PUNCH_MOVE = 159, PUNCH_PICK = 160,
    PUNCH_PICKSAFEPOS = 161, PUNCH_PICKUPPERPOS = 162, PUNCH_PICKPOS = 163,
    PUNCH_LAY = 164, PUNCH_LAYSAFEPOS = 165, PUNCH_LAYUPPERPOS = 166, PUNCH_LAYPOS = 167,
    ARCBUILTIN = 168, USERDEFINE = 169, DRAG_TRAJECTORY = 170, READPOSMSG = 171,
    CONVEYOR_POS = 172, POS_STRETCH = 173, REFP = 174, SPOTWELD = 175,
    WELDPATHSTART = 176, WELDPATHSTOP = 177, WELDPATHOFFSET = 178, WELDPATHCOUNT = 179,
    STARTOFFSETWELD = 180, PH_TOPREVSAFEPOS = 181, PH_REPREVSAFEPOS = 182,
    PH_TOLOCALSAFEPOS = 183, PH_RELOCALSAFEPOS = 184, PH_TOPREVUPPOS = 185,
    PH_REPREVUPPOS = 186, PH_TOLOCALUPPOS = 187, PH_RELOCALUPPOS = 188,
    PH_REACHPICKPOS = 189, PH_REACHDROPPOS = 190, PH_DEALBEFOREPICK = 191,
    PH_DEALBEFOREDROP = 192, PH_DEALAFTERPICK = 193, PH_DEALAFTERDROP = 194,
    PH_FIXTUREOPEN = 195, PH_FIXTURECLOSE = 196, PH_STARTPUNCH = 197,
    PH_WAITPUNCHDONE = 198, PH_WAITDIN = 199, PH_DOUT = 200, PH_PALON = 201,
    PH_PALOFF = 202, PH_MULTIPLEPUNON = 203, PH_MULTIPLEPUNOFF = 204, SETPOSMSG = 205,
    WINDOW = 206
};

// Value sources of operands, conditions and LOGICAL_OP.
enum OperandKind {
    OperandConstant = 0, OperandI = 1, OperandD = 2, OperandB = 3, OperandGI = 4,
    OperandGD = 5, OperandGB = 6, OperandDIN = 7, OperandAIN = 8, OperandREAD_DOUT = 9
};

// Reads and writes the plain members of an instruction under their JSON keys.
// A member that is missing or of the wrong kind reads as 0, 0.0, false or
// the empty text.
//
// The same walk over the members makes the compact form in which a job keeps
// the lines nobody holds as an object (see CommandList): there the members
// are counted in call order instead of named, and the pointer and list
// members are walked too (op, cond, pos, ivec, dvec; JSON reaches those
// through extraToJson and extraFromJson instead).
class FieldIO
{
public:
    FieldIO(Json::Value *out) : m_out(out) {}
    FieldIO(const Json::Value *in) : m_in(in) {}
    explicit FieldIO(LinePacker *packer) : m_pack(packer) {}
    bool reading() const { return m_in != nullptr; }
    void i(const char *key, int &f);
    void d(const char *key, double &f);
    void b(const char *key, bool &f);
    void s(const char *key, std::string &f);
    void ia(const char *key, int *f, int n);
    void sa(const char *key, std::string *f, int n);

    // Compact form only.
    template <typename Op> void op(Op *&slot)
    {
        if (!pointerMember(slot != nullptr))
            return;
        if (!slot)
            slot = new Op;
        operand(slot->kind, slot->data, slot->varname, unitOf(slot));
    }
    void cond(CommandCondition *&slot);
    void pos(JobPosition *&slot);
    void ivec(std::vector<int> &f);
    void dvec(std::vector<double> &f);

    static int toInt(const Json::Value &v);
    static double toDouble(const Json::Value &v);
    static bool toBool(const Json::Value &v);
    static std::string toString(const Json::Value &v);

private:
    // True when the member's content follows (written, or present to read).
    bool pointerMember(bool present);
    void operand(int &kind, double &data, std::string &name, int *unit);
    void operand(int &kind, int &data, std::string &name, int *unit);
    static int *unitOf(ParaVCommand *op);
    static int *unitOf(const void *) { return nullptr; }

    Json::Value *m_out = nullptr;
    const Json::Value *m_in = nullptr;
    LinePacker *m_pack = nullptr;
};

class Command
{
public:
    explicit Command(int type);
    virtual ~Command();
    Command(const Command &) = delete;
    Command &operator=(const Command &) = delete;

    virtual std::string toJobText() const;
    virtual Json::Value toJson() const;
    virtual void fromJson(const Json::Value &value, JobProgram *program);
    virtual JobPosition *position() const { return nullptr; }
    virtual std::string positionName() const { return std::string(); }
    virtual bool isVariableDeclaration() const { return false; }

    std::string name;
    int lineNumber = 0;
    bool logout = false;
    int userParamInt = 0;
    std::string userParamString;
    int type;

protected:
    friend class JobProgram;
    friend class CommandList;
    friend void jobMarkReadText(Command *command, const char *text, size_t length);
    // Hash of the last job-text line of this instruction that the job-file
    // writer read back successfully (0: none yet).
    mutable unsigned long long m_verifiedText = 0;

    // The plain members under their JSON keys, in the class's order.
    virtual void fields(FieldIO &) {}
    // Members that need more than a plain read or write.
    virtual void extraToJson(Json::Value &) const {}
    virtual void extraFromJson(const Json::Value &, JobProgram *) {}
    // The members that extraToJson and extraFromJson handle, for the compact
    // form (FieldIO's pointer and list members). Every class that has such
    // members lists them here.
    virtual void packMembers(FieldIO &) {}

public:
    // Every member in one walk: the base members, fields() and packMembers().
    void packAll(FieldIO &io);
};

// Notes that the instruction was read from exactly this text, so a later
// save that writes the same text needs no further read-back check.
void jobMarkReadText(Command *command, const char *text, size_t length);

// " DISABLE" for a disabled instruction, else nothing.
const char *disabledSuffix(const Command *command);

// Builds a new instruction from its JSON object, or null for a type code
// that no class serves (31 included). The caller owns the result.
Command *createCommandFromJson(const Json::Value &value, JobProgram *program);

// True when the factory builds a class for the code.
bool isFactoryType(int type);

// A new instruction of the kind with its class's defaults, or null for a type
// code that no class serves. The caller owns the result.
Command *createCommandOfType(int type);

// The stored form of a point name: G001 -> GP001, G$I001 -> GP$I001.
std::string toGlobalPointName(const std::string &name);

// Operands: a parameter that is a constant or a variable reference.
template <typename T>
class ParaOperand
{
public:
    virtual ~ParaOperand() = default;
    virtual std::string toJobText() const = 0;
    // Stores the name and takes the kind from its prefix (I D B, GI GD GB);
    // any other prefix leaves the kind as it was.
    void setVariableName(const std::string &name);
    // V: the variable name when kind is not 0, else the constant.
    std::string valueText() const;
    Json::Value toJson() const;
    void fromJson(const Json::Value &value);

    int kind = 0;
    T data = T();
    std::string varname;
};

class ParaVCommand : public ParaOperand<double>
{
public:
    std::string toJobText() const override;
    Json::Value toJson() const;
    void fromJson(const Json::Value &value);
    int m_vUnit = 1;
};
class ParaAccCommand : public ParaOperand<double> { public: std::string toJobText() const override; };
class ParaDecCommand : public ParaOperand<double> { public: std::string toJobText() const override; };
class ParaPlCommand : public ParaOperand<int> { public: std::string toJobText() const override; };
class ParaTimeCommand : public ParaOperand<double> { public: std::string toJobText() const override; };
class ParaSpinCommand : public ParaOperand<double> { public: std::string toJobText() const override; };
class ParaSyncCommand : public ParaOperand<int> { public: std::string toJobText() const override; };
class ParaVarCommand : public ParaOperand<double> { public: std::string toJobText() const override; };

// The unit texts by unit code: 0 " cm/s", 1 " mm/s", 2 " %".
extern const char *const velocityUnitSuffixes[3];

// The comparison of IF, ELSEIF, WHILE, UNTIL, WAIT and JUMP ... WHEN.
class CommandCondition
{
public:
    virtual ~CommandCondition() = default;
    virtual std::string toJobText() const;
    Json::Value toJson() const;
    void fromJson(const Json::Value &value);

    int keyType = 1;
    std::string key = "I000";
    int inNumLeft = 0;
    int inNumRight = 0;
    int logicType = 1;
    int desType = 0;
    std::string desValue = "0";
    static const char *const operatorTexts[7];
};

// Operand kind of a variable name by prefix (I 1, D 2, B/A 3, GI 4, GD 5,
// GB/GA 6), or `fallback` when the prefix is none of them.
int operandKindOfName(const std::string &name, int fallback);
