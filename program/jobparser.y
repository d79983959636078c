%{
// Grammar of the job language: points, variables, robot information, version
// and one statement per instruction line.
#include "jobparser_p.h"
#include "jobtext.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#define AS(Cls, x) static_cast<Cls *>(x)
#define YYLLOC_DEFAULT(Cur, Rhs, N)                                   \
    do {                                                              \
        if (N) {                                                      \
            (Cur).first = YYRHSLOC(Rhs, 1).first;                     \
            (Cur).last = YYRHSLOC(Rhs, N).last;                       \
        } else {                                                      \
            (Cur).first = (Cur).last = YYRHSLOC(Rhs, 0).last;         \
        }                                                             \
    } while (0)
#define TRACE(...) do { if (jobTraceEnabled()) std::printf(__VA_ARGS__); } while (0)

std::string jobParseErrorText;

namespace {
struct TokenArena
{
    std::vector<std::unique_ptr<char[]>> blocks;
    char *next = nullptr;
    size_t left = 0;
};
TokenArena tokenArena;

// Point lookups of the running parse: the point section is complete before
// the first instruction, so a hash index over it is built once.
std::unordered_map<std::string, JobPosition *> pointIndex;
const JobPositionTable *pointIndexOf = nullptr;

// The first number of the running parse that did not fit its integer field.
std::string rangeErrorText;
}

char *jobTokenCopy(const char *text, size_t length)
{
    TokenArena &a = tokenArena;
    if (length + 1 > a.left) {
        const size_t size = std::max<size_t>(length + 1, 64 * 1024);
        a.blocks.emplace_back(new char[size]);
        a.next = a.blocks.back().get();
        a.left = size;
    }
    char *out = a.next;
    std::memcpy(out, text, length);
    out[length] = 0;
    a.next += length + 1;
    a.left -= length + 1;
    return out;
}

void jobTokenArenaReset()
{
    tokenArena = TokenArena();
    pointIndex.clear();
    pointIndexOf = nullptr;
    rangeErrorText.clear();
}

namespace {

std::string take(char *text)
{
    return std::string(text ? text : "");
}

std::string strip(const std::string &s, size_t n)
{
    return s.size() >= 2 * n ? s.substr(n, s.size() - 2 * n) : std::string();
}

std::string intText(int v) { return std::to_string(v); }
std::string realText(double v) { return JobText::number(v); }

JobPosition *lookup(const std::string &asWritten)
{
    if (!parsePositionTable)
        return nullptr;
    if (pointIndexOf != parsePositionTable || pointIndex.size() != parsePositionTable->points.size()) {
        pointIndex.clear();
        pointIndex.reserve(parsePositionTable->points.size());
        for (const auto &e : parsePositionTable->points)
            if (e.second->name == e.first)
                pointIndex.emplace(e.first, e.second);
        pointIndexOf = parsePositionTable;
    }
    const auto it = pointIndex.find(asWritten);
    return it == pointIndex.end() ? nullptr : it->second;
}

// A number written into an integer field must fit it. A value outside the
// int range (or not a number at all) is remembered and fails the parse when
// its instruction is complete; the field gets 0 meanwhile.
int fieldInt(double v)
{
    if (v >= -2147483648.0 && v < 2147483648.0)
        return int(v);
    if (rangeErrorText.empty()) {
        char text[64];
        std::snprintf(text, sizeof text, "%.6g", v);
        rangeErrorText = std::string("number ") + text + " out of range for an integer field";
    }
    return 0;
}

int lastMoveClause = 0;   // 1 after a T clause, 2 after T and its ID
// The last speed operand read was a variable named after "VJ". The
// CILEXT lines keep it as a joint speed, so that they are written back
// with "VJ"; the other motions read it as the plain speed.
bool jointVariableSpeed = false;

void keepJointVariableSpeed(MoveCommand *m)
{
    if (jointVariableSpeed && m->ParaV && m->ParaV->kind != 0
        && (m->type == CILEXT_BEGIN || m->type == CILEXT_MOVE))
        m->ParaV->m_vUnit = 2;
}

template <typename T> T operandValue(double v);
template <> double operandValue<double>(double v) { return v; }
template <> int operandValue<int>(double v) { return fieldInt(v); }

template <typename Op> Op *constOperand(double v)
{
    Op *op = new Op;
    op->data = operandValue<decltype(op->data)>(v);
    return op;
}

template <typename Op> Op *varOperand(char *name)
{
    Op *op = new Op;
    op->setVariableName(take(name));
    return op;
}

template <typename Op> void replaceOperand(Op *&slot, Op *op)
{
    delete slot;
    slot = op;
}

CommandCondition *newCondition(int keyType, const std::string &key, int inNumLeft)
{
    CommandCondition *c = new CommandCondition;
    c->keyType = keyType;
    c->key = key;
    c->inNumLeft = inNumLeft;
    return c;
}

int logicalKind(const std::string &name) { return operandKindOfName(name, 0); }

void setLogical(Command *cmd, char *answer, const std::string &first, int firstType,
                const std::string &second, int secondType, int logicalType)
{
    LOGICAL_OPCommand *c = AS(LOGICAL_OPCommand, cmd);
    c->answerName = take(answer);
    c->answerType = operandKindOfName(c->answerName, c->answerType);
    c->firstName = first;
    c->firstType = firstType;
    c->secondName = second;
    c->secondType = secondType;
    c->logicalType = logicalType;
}

int varCommandKind(const std::string &n, int fallback)
{
    // B/A 1, I 2, D 3, GB/GA 4, GI 5, GD 6
    switch (operandKindOfName(n, -1)) {
    case 3: return 1; case 1: return 2; case 2: return 3;
    case 6: return 4; case 4: return 5; case 5: return 6;
    default: return fallback;
    }
}

int opCommandKind(const std::string &n, int fallback)
{
    const int k = operandKindOfName(n, -1);
    return k < 0 ? fallback : k;
}

// IO kinds by column: names that fit no row keep 0.
int ioKind(const std::string &n, const char *allowed)
{
    const int k = operandKindOfName(n, 0);
    return k && std::strchr(allowed, '0' + k) ? k : 0;
}

Command *vision(int type, double id)
{
    VisionCommand *c = new VisionCommand(type);
    c->ID = fieldInt(id);
    return c;
}

void moveAt(MoveCommand *m, char *point, ParaVCommand *v, bool indirect)
{
    const std::string name = take(point);
    if (indirect) {
        m->posidname = toGlobalPointName(name);
        m->posidtype = 1;
    } else {
        m->positionId = toGlobalPointName(name);
        m->RobotPos = lookup(name);
        m->posidtype = 0;
    }
    replaceOperand(m->ParaV, v);
}

// Fixed-form laser shapes: constant velocity, ACC and DEC also go to the
// plain values; the operands are kept so a JSON copy keeps the unit.
void laserShapePlain(MoveCommand *m, ParaVCommand *v, ParaAccCommand *a, ParaDecCommand *d)
{
    if (v->kind == 0 && a->kind == 0 && d->kind == 0) {
        m->velocity = v->data; m->vUnit = v->m_vUnit; m->acc = a->data; m->dec = d->data;
    }
    replaceOperand(m->ParaV, v); replaceOperand(m->ParaACC, a); replaceOperand(m->ParaDEC, d);
}

void palMotion(Command *cmd, double id, char *moveType, ParaVCommand *v, ParaPlCommand *pl,
               ParaAccCommand *acc, ParaDecCommand *dec)
{
    PALCommand *c = AS(PALCommand, cmd);
    c->ID = fieldInt(id);
    c->moveType = take(moveType);
    c->ParaV = v; c->ParaPL = pl; c->ParaACC = acc; c->ParaDEC = dec;
}

void searchDynamic(Command *cmd, char *point, bool indirect)
{
    SEARCHCommand *c = AS(SEARCHCommand, cmd);
    const std::string name = take(point);
    if (indirect) {
        c->posidname = toGlobalPointName(name);
        c->posidtype = 1;
    } else {
        c->position1Id = toGlobalPointName(name);
        c->RobotPos = lookup(name);
        c->posidtype = 0;
    }
}

Command *searchCalc(int part, double type, char *p1, char *p2, char *p3, char *p4, char *p5, char *p6)
{
    SEARCHCommand *c = new SEARCHCommand(SEARCH_CALC);
    c->artifactType = part;
    c->calculType = fieldInt(type);
    char *pts[6] = { p1, p2, p3, p4, p5, p6 };
    std::string *dst[6] = { &c->position1Id, &c->position2Id, &c->position3Id,
                            &c->position4Id, &c->position5Id, &c->position6Id };
    for (int k = 0; k < 6; ++k)
        if (pts[k])
            *dst[k] = toGlobalPointName(take(pts[k]));
    return c;
}

void newPunchMotion(Command *cmd, char *point, char *moveType, double v, int unit, double pl)
{
    NEWPUNCHCommand *c = AS(NEWPUNCHCommand, cmd);
    const std::string name = take(point);
    c->positionId = name;
    c->RobotPos = lookup(name);
    c->moveType = take(moveType);
    c->V = v;
    c->vUnit = unit;
    c->pl = fieldInt(pl);
    c->palletOn = 0;
}

Command *punchMove(int type, char *moveType, char *point, double v, int mark)
{
    PUNCHCommand *c = new PUNCHCommand(type);
    c->moveType = take(moveType);
    const std::string name = take(point);
    c->positionId = toGlobalPointName(name);
    c->RobotPos = lookup(name);
    c->V = v;
    c->markPoint = mark;
    return c;
}

Command *screw(int id, int mode, char *name)
{
    SCREWCommand *c = new SCREWCommand(SCREW);
    c->screwID = id;
    c->screwType = mode;
    c->varName = take(name);
    static const int kinds[7] = { 3, 0, 1, 2, 3, 4, 5 };   // by operand kind; unknown keeps 3
    c->varType = kinds[operandKindOfName(c->varName, 0)];
    return c;
}

void storeValue(std::string *slots, int *types, int &count, int room, const std::string &text, int kind)
{
    if (count < room) {
        slots[count] = text;
        types[count] = kind;
        ++count;
    }
}

} // namespace
%}

%define api.token.prefix {TOK_}
%define api.location.type {JobSpan}
%locations
%define parse.error verbose
%expect 3

%union {
    int ival;
    double dval;
    char *sval;
    JobPositionTable *ptab;
    JobPosition *pos;
    JobVariableTable *vtab;
    JobRobotInfo *rinfo;
    std::string *str;
    CommandList *clist;
    JobProgram *prog;
    Command *cmd;
    CommandCondition *cond;
    ParaVCommand *pv;
    ParaAccCommand *pacc;
    ParaDecCommand *pdec;
    ParaPlCommand *ppl;
    ParaTimeCommand *ptime;
    ParaSpinCommand *pspin;
    ParaSyncCommand *psync;
    ParaVarCommand *pvar;
}

%token <sval> POSITION CMDNOTE OT RF STRING CHSTRING VARID LABELNAME PALMOVTYPE SENDCHAR UCOORD TCOORD POSVARID VERSION
%token <ival> INTEGER UNIT
%token <dval> DATAVALUE
%token MOVL MOVC MOVCA MOVJ MOVS IMOV SAMOV MOVJEXT MOVLEXT MOVCEXT ARCON ARCOFF ARCSET WVON WVOFF TIMER 
%token CALL JUMP IF ELSEIF ELSE ENDIF WHEN WHILE ENDWHILE UNTIL ENDUNTIL DIN IOCTL PL DEC ACC SPIN T DOUT 
%token CIL AITOON AITOOFF CILEXT_BEGIN CILEXT_MOVE TIGTIME L1 L2 SYNC NOP END L_P R_P B EQUAL_TO GREATER 
%token LESS GREATER_EQUAL NOT_EQUAL_TO LESS_EQUAL AIN AOUT CAPTURE ARC_A ARC_V SPEED WAIT HASH INT INTV 
%token SETINT FLOAT FLOATV DOUBLE SETDOUBLE BOOLEAN BOOLV SETBOOL FORCESET ADD SUB MUL DIV MOD LOGICAL_OP 
%token SWITCHTOOL SWITCHUSER JUMPLABEL USERCOORD_TRANS NOW G_ARC WELD Q_ARC L_BRACE R_BRACE ID NUM TYPE 
%token SUM RATE RADIUS SIDE LENGTH WIDTH MARGIN PULSEOUT MOVLDOUBLE MOVJDOUBLE MOVCDOUBLE MOVCADOUBLE 
%token LASER_ON LASER_OFF LASER_CIRCLE LASER_RECTANGLE LASER_MIDDLEHOLE LASER_HEX TIGWELDON TIGWELDOFF 
%token CAPTUREMOV FEEDWIRE REFP SPOTWELD MULTI PALCEAR PALLET PALON PALGRIPPER GRIPPERS PALENTER PALSHIFT 
%token PALREAL PALCLEAR PALOFF POLISH_EDGE POLISH_CONTINUE POLISH_OFF TIMES ANGLE SPRAY_ON SPRAY_OFF 
%token SPRAY_CHANGE SPRAY_MOVE SPRAY_POSE G AO COLOR PH_PALON PH_PALOFF VISION_RUN VISION_TRG 
%token VISION_POSNUM VISION_POS VISION_CLEAR VISION_END M_STRPOSNUM SCREW TIGHT UNSCREW FREE LASERTRACK_ON 
%token LASERTRACK_OFF MODE MOVCOMM CONVEYOR_ON CONVEYOR_OFF CONVEYOR_CHECKPOS CONVEYOR_CHECKEND 
%token CONVEYOR_POS CRAFTLINE PTHREAD_START PTHREAD_END GLOBAL LOCAL READPOS CURPOS POSADD POSSUB POSSET 
%token SENDMSG MSG_CONN_ST PRINTMSG PARSEMSG CLEARCACHE READCOMM PAUSERUN CONTINUERUN STOPRUN OPENMSG 
%token CLOSEMSG COPYPOS RESTARTRUN POS_REACHABLE READPOSMSG SETPOSMSG USERFRAME_SET TOOLFRAME_SET 
%token READ_DOUT SIN COS ATAN ALL MAIN DISABLE AND OR NOT CLKSTART CLKSTOP CLKRESET WINDOW PORT_NAME TO 
%token EHTERNET MODBUS SEARCH_INITIALIZE SEARCH_MEASURE SEARCH_CORR SEARCH_CANCELCORR SEARCH_CALBR 
%token SEARCH_OFF PRO CORR POINT PART POINTA POINTB POINTC TASK USER TOOL TCS UCS CSTYPE ANGLEUNIT SHARP 
%token SEARCH_START SEARCH_STATIC SEARCH_DYNAMIC SEARCH_CALC SEARCH_END SEARCH_OFFSET SEARCH_OFFSETEND POS 
%token OFFSET REC ARCTRACKON ARCTRACKOFF POS_STRETCH LINE ARC WELDPATHSTART WELDPATHSTOP WELDPATHOFFSET 
%token WELDPATH WELDPATHCOUNT STARTOFFSETWELD OUTP PUNCH PUNCH_MOVE PUNCH_PICK PUNCH_PICKSAFEPOS 
%token PUNCH_PICKUPPERPOS PUNCH_PICKPOS PUNCH_LAY PUNCH_LAYSAFEPOS PUNCH_LAYUPPERPOS PUNCH_LAYPOS 
%token PH_TOPREVSAFEPOS PH_REPREVSAFEPOS PH_TOLOCALSAFEPOS PH_RELOCALSAFEPOS PH_DEALBEFOREPICK 
%token PH_DEALBEFOREDROP PH_DEALAFTERPICK PH_DEALAFTERDROP PH_FIXTUREOPEN PH_FIXTURECLOSE PH_STARTPUNCH 
%token PH_WAITPUNCHDONE PREV NOTICE UNNOTICE FIXTURE_ID PH_TOPREVUPPOS PH_REPREVUPPOS PH_TOLOCALUPPOS 
%token PH_RELOCALUPPOS PH_REACHPICKPOS PH_REACHDROPPOS PH_WAITDIN PH_DOUT PREVTOPPOS LOCALTOPPOS 
%token FIXTURE1CHECK FIXTURE2CHECK PREVALLOWPICK LOCALALLOWDROP SPAREDIN1 SPAREDIN2 SPAREDIN3 SPAREDIN4 
%token FIXTURE1PICK FIXTURE2PICK PICKCOMPLETE LAYCOMPLETE SPAREDOUT1 SPAREDOUT2 SPAREDOUT3 SPAREDOUT4 
%token PH_MULTIPLEPUNON PH_MULTIPLEPUNOFF VELOCITY_JOINT VELOCITY POINT_LEVEL SWITCHSYNC ARCBUILTIN CTYPE 
%token EQUAL COMMA PROVERSION POSADDALL POSSUBALL POSSETALL TOFFSETON TOFFSETOFF ROBOTTYPE DOUBLEROBOT 
%token EXTMOV ENDEXTMOV READLINEAR ENDREADLINEAR GEARIN ENDGEARIN CONST FOLLOW MRESET USERDEFINE 
%token DRAG_TRAJECTORY

%type <prog> program
%type <ptab> posSegment
%type <pos> robotPos
%type <vtab> varSegment
%type <rinfo> robtypesegment
%type <str> pronotesegment
%type <clist> cmdsegment
%type <dval> valuefordata idset typeset numset
%type <ival> cmpop station notice waitinput doutput readposattr
%type <cond> common_condition
%type <pv> common_parav
%type <pacc> common_paraacc
%type <pdec> common_paradec
%type <ppl> common_parapl
%type <ptime> common_paratime
%type <pspin> common_paraspin
%type <psync> common_parasync
%type <pvar> common_paravar
%type <cmd> cmditem movecmditem movekw lasercmditem controlcmditem timercmditem ioctlitem attocmditem
%type <cmd> arccmditem palcmditem sprayitem polishitem varcmditem opecmditem whilecmditem untilcmditem
%type <cmd> axiscmditem jumpcmditem tigweldcmditem weldtrackcmditem screwitem readposcmditem
%type <cmd> readposmsgcmditem poscalcmditem poscalallcmditem toffsetcmditem tcpcmditem userframeitem
%type <cmd> toolframeitem clkcmditem conytrackitem searchitem stretchitem arctrackitem punchitem
%type <cmd> newpunchitem newpunchhead programitem copyposcmditem copyposhead logicalcmditem arrivecmditem
%type <cmd> seamfindcmditem extmovitem miscitem movcomitem pathitem setpositem windowitem ifcmditem
%type <cmd> arcbuiltinitem

%destructor { delete $$; } <ptab> <pos> <vtab> <rinfo> <str> <clist> <cmd> <cond> <pv> <pacc> <pdec> <ppl> <ptime> <pspin> <psync> <pvar>

%%

program
    : posSegment varSegment robtypesegment pronotesegment cmdsegment
      {
          TRACE("\n=====作业文件解析完成======\n");
          $$ = new JobProgram($5, $1, $2, $4, $3);
          whole_program = $$;
          parsePositionTable = nullptr;
      }
    ;

pronotesegment
    : pronotesegment PROVERSION EQUAL VERSION
      {
          $$ = $1;
          const std::string v = take($4);
          TRACE("-----> 作业文件版本号 = %s\n", v.c_str());
          assignProVersion($$, strip(v, 1));
      }
    | %empty { TRACE("\n======作业文件版本号数据段======\n"); $$ = new std::string; }
    ;

robtypesegment
    : robtypesegment ROBOTTYPE EQUAL STRING
      { $$ = $1; $$->setRobotType(strip(take($4), 1)); }
    | robtypesegment DOUBLEROBOT EQUAL STRING
      { $$ = $1; $$->setCmdRobotWetherDB(strip(take($4), 1)); }
    | %empty { TRACE("\n======机器人类型数据段======\n"); $$ = new JobRobotInfo; }
    ;

varSegment
    : varSegment INTV VARID EQUAL INTEGER { $$ = $1; $$->setIntValue(take($3), $5); }
    | varSegment FLOATV VARID EQUAL DATAVALUE { $$ = $1; $$->setFloatValue(take($3), $5); }
    | varSegment BOOLV VARID EQUAL INTEGER { $$ = $1; $$->setBoolValue(take($3), $5 == 1); }
    | %empty { TRACE("\n======生成数值变量数据段======\n"); $$ = new JobVariableTable; }
    ;

posSegment
    : posSegment robotPos
      {
          $$ = $1;
          const std::string n = $2->name;
          if (!$$->add(n, $2) || $2->ctype == 5 || $2->ctype == 6)
              delete $2;   // duplicate or global point: not kept
      }
    | %empty
      {
          TRACE("\n======生成点位变量数据段======\n");
          $$ = new JobPositionTable;
          parsePositionTable = $$;
      }
    ;

robotPos
    : POSITION EQUAL valuefordata
      {
          $$ = new JobPosition;
          $$->setName(take($1));
          $$->data[0] = $3;
          $$->valueCount = 1;
      }
    | robotPos COMMA valuefordata
      {
          $$ = $1;
          if ($$->valueCount < JobPosition::kValues)
              $$->data[$$->valueCount++] = $3;   // values beyond the record are dropped
      }
    ;

valuefordata
    : DATAVALUE { $$ = $1; }
    | INTEGER { $$ = $1; }
    ;

cmdsegment
    : cmdsegment cmditem
      {
          if (!rangeErrorText.empty()) {
              jobParseErrorText = rangeErrorText + " at line no: " + std::to_string(yylineno);
              std::fprintf(stderr, "[ZAVOZ]Parse error:%s\n", jobParseErrorText.c_str());
              delete $1;
              delete $2;
              YYABORT;
          }
          $$ = $1;
          TRACE("  CMD at : %d行\n", yylineno);
          $2->lineNumber = yylineno;
          if (jobParseSource && @2.last <= jobParseSourceLength && @2.first < @2.last)
              jobMarkReadText($2, jobParseSource + @2.first, @2.last - @2.first);
          $$->appendCompact($2);
      }
    | %empty
      {
          $$ = new CommandList;
          // One instruction a line at most: the list never grows by copying.
          if (jobParseSource && jobParseSourceLength > 0) {
              size_t lines = 1;
              for (const char *p = jobParseSource, *end = p + jobParseSourceLength;
                   (p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))) != nullptr; ++p)
                  ++lines;
              $$->reserve(lines);
          }
      }
    ;

cmditem
    : cmditem DISABLE { $$ = $1; $$->logout = true; }
    | FORCESET VARID
      {
          FORCESETCommand *c = new FORCESETCommand(FORCESET);
          c->gVarName = take($2);
          if (c->gVarName.size() > 1) {
              const char k = c->gVarName[1];
              if (k == 'I') c->gVarType = 2;
              else if (k == 'D') c->gVarType = 3;
              else if (k == 'B' || k == 'A') c->gVarType = 1;
          }
          $$ = c;
      }
    | SPEED EQUAL valuefordata UNIT
      { SysSettingCommand *c = new SysSettingCommand(SPEED); c->speed = $3; c->sUnit = $4; $$ = c; }
    | movecmditem | lasercmditem | controlcmditem | timercmditem | ioctlitem | attocmditem
    | arccmditem | palcmditem | sprayitem | polishitem | varcmditem | opecmditem | whilecmditem
    | untilcmditem | axiscmditem | jumpcmditem | tigweldcmditem | weldtrackcmditem | screwitem
    | readposcmditem | readposmsgcmditem | poscalcmditem | poscalallcmditem | toffsetcmditem
    | tcpcmditem | userframeitem | toolframeitem | clkcmditem | conytrackitem | searchitem
    | stretchitem | arctrackitem | punchitem | newpunchitem | programitem | copyposcmditem
    | logicalcmditem | arrivecmditem | seamfindcmditem | extmovitem | miscitem | movcomitem
    | pathitem | setpositem | windowitem | ifcmditem | arcbuiltinitem
    ;

/* ---------------------------------------------------------------- operands */

common_parav
    : VELOCITY_JOINT EQUAL valuefordata UNIT
      { $$ = constOperand<ParaVCommand>($3); $$->m_vUnit = $4; jointVariableSpeed = false; }
    | VELOCITY EQUAL valuefordata UNIT
      { $$ = constOperand<ParaVCommand>($3); $$->m_vUnit = $4; jointVariableSpeed = false; }
    | VELOCITY_JOINT EQUAL VARID { $$ = varOperand<ParaVCommand>($3); jointVariableSpeed = true; }
    | VELOCITY EQUAL VARID { $$ = varOperand<ParaVCommand>($3); jointVariableSpeed = false; }
    ;
common_paraacc
    : ACC EQUAL valuefordata { $$ = constOperand<ParaAccCommand>($3); }
    | ACC EQUAL VARID { $$ = varOperand<ParaAccCommand>($3); }
    ;
common_paradec
    : DEC EQUAL valuefordata { $$ = constOperand<ParaDecCommand>($3); }
    | DEC EQUAL VARID { $$ = varOperand<ParaDecCommand>($3); }
    ;
common_parapl
    : PL EQUAL valuefordata { $$ = constOperand<ParaPlCommand>($3); }
    | PL EQUAL VARID { $$ = varOperand<ParaPlCommand>($3); }
    ;
common_paraspin
    : SPIN EQUAL valuefordata { $$ = constOperand<ParaSpinCommand>($3); }
    | SPIN EQUAL VARID { $$ = varOperand<ParaSpinCommand>($3); }
    ;
common_parasync
    : SYNC EQUAL valuefordata { $$ = constOperand<ParaSyncCommand>($3); }
    | SYNC EQUAL VARID { $$ = varOperand<ParaSyncCommand>($3); }
    ;
common_paratime
    : valuefordata { $$ = constOperand<ParaTimeCommand>($1); }
    | VARID { $$ = varOperand<ParaTimeCommand>($1); }
    ;
common_paravar
    : valuefordata { $$ = constOperand<ParaVarCommand>($1); }
    | VARID { $$ = varOperand<ParaVarCommand>($1); }
    ;

idset : ID EQUAL valuefordata { $$ = $3; } ;
typeset : TYPE EQUAL valuefordata { $$ = $3; } ;
numset : NUM EQUAL valuefordata { $$ = $3; } ;

/* ---------------------------------------------------------------- conditions */

cmpop
    : GREATER { $$ = 3; } | LESS { $$ = 2; } | NOT_EQUAL_TO { $$ = 6; }
    | GREATER_EQUAL { $$ = 5; } | LESS_EQUAL { $$ = 4; } | EQUAL_TO { $$ = 1; }
    ;

common_condition
    : L_P VARID
      { const std::string n = take($2); $$ = newCondition(1, n, 0); $$->keyType = operandKindOfName(n, 1); }
    | L_P DIN INTEGER { $$ = newCondition(7, "DIN" + intText($3), $3); }
    | L_P AIN INTEGER { $$ = newCondition(8, "AIN" + intText($3), $3); }
    | L_P READ_DOUT INTEGER { $$ = newCondition(9, "READ_DOUT" + intText($3), $3); }
    | common_condition cmpop { $$ = $1; $$->logicType = $2; }
    | common_condition VARID R_P
      { $$ = $1; $$->desValue = take($2); $$->desType = operandKindOfName($$->desValue, $$->desType); }
    | common_condition INTEGER R_P { $$ = $1; $$->desValue = intText($2); $$->desType = 0; }
    | common_condition DATAVALUE R_P { $$ = $1; $$->desValue = realText($2); $$->desType = 0; }
    | common_condition cmpop DIN INTEGER R_P
      { $$ = $1; $$->logicType = $2; $$->desType = 7; $$->inNumRight = $4; $$->desValue = "DIN" + intText($4); }
    | common_condition cmpop AIN INTEGER R_P
      { $$ = $1; $$->logicType = $2; $$->desType = 8; $$->inNumRight = $4; $$->desValue = "AIN" + intText($4); }
    | common_condition cmpop READ_DOUT INTEGER R_P
      { $$ = $1; $$->logicType = $2; $$->desType = 9; $$->inNumRight = $4; $$->desValue = "READ_DOUT" + intText($4); }
    ;

/* ---------------------------------------------------------------- motions */

movekw
    : MOVJ { $$ = new MoveCommand(MOVJ); } | MOVL { $$ = new MoveCommand(MOVL); }
    | MOVC { $$ = new MoveCommand(MOVC); } | MOVCA { $$ = new MoveCommand(MOVCA); }
    | IMOV { $$ = new MoveCommand(IMOV); } | MOVS { $$ = new MoveCommand(MOVS); }
    | SAMOV { $$ = new MoveCommand(SAMOV); } | MOVJEXT { $$ = new MoveCommand(MOVJEXT); }
    | MOVLEXT { $$ = new MoveCommand(MOVLEXT); } | MOVCEXT { $$ = new MoveCommand(MOVCEXT); }
    | CIL { $$ = new MoveCommand(CIL); } | CILEXT_BEGIN { $$ = new MoveCommand(CILEXT_BEGIN); }
    | CILEXT_MOVE { $$ = new MoveCommand(CILEXT_MOVE); }
    | MOVJDOUBLE { $$ = new MoveCommand(MOVJDOUBLE); } | MOVLDOUBLE { $$ = new MoveCommand(MOVLDOUBLE); }
    | MOVCDOUBLE { $$ = new MoveCommand(MOVCDOUBLE); } | MOVCADOUBLE { $$ = new MoveCommand(MOVCADOUBLE); }
    | POLISH_EDGE { $$ = new MoveCommand(POLISH_EDGE); }
    ;

movecmditem
    : movekw { $$ = $1; lastMoveClause = 0; }
    | movecmditem POSITION common_parav { $$ = $1; moveAt(AS(MoveCommand, $$), $2, $3, false); lastMoveClause = 0; }
    | movecmditem POSVARID common_parav { $$ = $1; moveAt(AS(MoveCommand, $$), $2, $3, true); lastMoveClause = 0; }
    | movecmditem common_parav
      {
          $$ = $1; replaceOperand(AS(MoveCommand, $$)->ParaV, $2); keepJointVariableSpeed(AS(MoveCommand, $$));
          lastMoveClause = 0;
      }
    | movecmditem common_parapl common_paraacc common_paradec
      {
          $$ = $1; MoveCommand *m = AS(MoveCommand, $$);
          replaceOperand(m->ParaPL, $2); replaceOperand(m->ParaACC, $3); replaceOperand(m->ParaDEC, $4);
          lastMoveClause = 0;
      }
    | movecmditem common_paraacc common_paradec
      {
          $$ = $1; MoveCommand *m = AS(MoveCommand, $$);
          replaceOperand(m->ParaACC, $2); replaceOperand(m->ParaDEC, $3);
          lastMoveClause = 0;
      }
    | movecmditem RF { $$ = $1; AS(MoveCommand, $$)->imovecoord = take($2); lastMoveClause = 0; }
    | movecmditem idset
      {
          $$ = $1; MoveCommand *m = AS(MoveCommand, $$);
          if (lastMoveClause == 1) { m->polishID = fieldInt($2); lastMoveClause = 2; }
          else { m->para = fieldInt($2); lastMoveClause = 0; }
      }
    | movecmditem TIMES EQUAL valuefordata { $$ = $1; AS(MoveCommand, $$)->polish = fieldInt($4); lastMoveClause = 1; }
    | movecmditem T EQUAL valuefordata { $$ = $1; AS(MoveCommand, $$)->polish = fieldInt($4); lastMoveClause = 1; }
    | movecmditem ANGLE EQUAL valuefordata { $$ = $1; AS(MoveCommand, $$)->polishAngle = $4; lastMoveClause = 0; }
    | movecmditem common_paraspin { $$ = $1; replaceOperand(AS(MoveCommand, $$)->ParaSPIN, $2); lastMoveClause = 0; }
    | movecmditem common_parasync { $$ = $1; replaceOperand(AS(MoveCommand, $$)->ParaSYNC, $2); lastMoveClause = 0; }
    | movecmditem common_paratime { $$ = $1; replaceOperand(AS(MoveCommand, $$)->ParaTIME, $2); lastMoveClause = 0; }
    | movecmditem CTYPE EQUAL INTEGER { $$ = $1; AS(MoveCommand, $$)->ctype = $4; lastMoveClause = 0; }
    ;

lasercmditem
    : LASER_CIRCLE POSITION RADIUS EQUAL valuefordata common_parav common_paraacc common_paradec MARGIN EQUAL valuefordata common_paratime
      {
          MoveCommand *m = new MoveCommand(LASER_CIRCLE); $$ = m;
          moveAt(m, $2, $6, false);
          m->radius = $5; m->ParaACC = $7; m->ParaDEC = $8; m->margin = $11; m->ParaTIME = $12;
      }
    | LASER_CIRCLE POSVARID RADIUS EQUAL valuefordata common_parav common_paraacc common_paradec MARGIN EQUAL valuefordata common_paratime
      {
          MoveCommand *m = new MoveCommand(LASER_CIRCLE); $$ = m;
          moveAt(m, $2, $6, true);
          m->radius = $5; m->ParaACC = $7; m->ParaDEC = $8; m->margin = $11; m->ParaTIME = $12;
      }
    | LASER_RECTANGLE POSITION LENGTH EQUAL valuefordata WIDTH EQUAL valuefordata common_parav common_paraacc common_paradec
      {
          MoveCommand *m = new MoveCommand(LASER_RECTANGLE); $$ = m;
          moveAt(m, $2, nullptr, false); m->length = $5; m->width = $8; laserShapePlain(m, $9, $10, $11);
      }
    | LASER_RECTANGLE POSVARID LENGTH EQUAL valuefordata WIDTH EQUAL valuefordata common_parav common_paraacc common_paradec
      {
          MoveCommand *m = new MoveCommand(LASER_RECTANGLE); $$ = m;
          moveAt(m, $2, nullptr, true); m->length = $5; m->width = $8; laserShapePlain(m, $9, $10, $11);
      }
    | LASER_MIDDLEHOLE POSITION LENGTH EQUAL valuefordata WIDTH EQUAL valuefordata common_parav common_paraacc common_paradec
      {
          MoveCommand *m = new MoveCommand(LASER_MIDDLEHOLE); $$ = m;
          moveAt(m, $2, nullptr, false); m->length = $5; m->width = $8; laserShapePlain(m, $9, $10, $11);
      }
    | LASER_MIDDLEHOLE POSVARID LENGTH EQUAL valuefordata WIDTH EQUAL valuefordata common_parav common_paraacc common_paradec
      {
          MoveCommand *m = new MoveCommand(LASER_MIDDLEHOLE); $$ = m;
          moveAt(m, $2, nullptr, true); m->length = $5; m->width = $8; laserShapePlain(m, $9, $10, $11);
      }
    | LASER_HEX POSITION SIDE EQUAL valuefordata common_parav common_paraacc common_paradec
      {
          MoveCommand *m = new MoveCommand(LASER_HEX); $$ = m;
          moveAt(m, $2, nullptr, false); m->side = $5; laserShapePlain(m, $6, $7, $8);
      }
    | LASER_HEX POSVARID SIDE EQUAL valuefordata common_parav common_paraacc common_paradec
      {
          MoveCommand *m = new MoveCommand(LASER_HEX); $$ = m;
          moveAt(m, $2, nullptr, true); m->side = $5; laserShapePlain(m, $6, $7, $8);
      }
    | LASER_ON idset { LASERCommand *c = new LASERCommand(LASER_ON); c->ID = fieldInt($2); $$ = c; }
    | LASER_OFF { $$ = new LASERCommand(LASER_OFF); }
    ;

movcomitem
    : MOVCOMM PALMOVTYPE common_parav common_parapl common_paraacc common_paradec common_paratime
      {
          MOVCOMMCommand *c = new MOVCOMMCommand(MOVCOMM); $$ = c;
          c->moveType = take($2); c->ParaV = $3; c->ParaPL = $4; c->ParaACC = $5; c->ParaDEC = $6; c->ParaTIME = $7;
      }
    | movcomitem common_paratime { $$ = $1; replaceOperand(AS(MOVCOMMCommand, $$)->ParaTIME, $2); }
    ;

extmovitem
    : EXTMOV INTEGER { EXTMOVCommand *c = new EXTMOVCommand(EXTMOV); c->extaxle = $2; $$ = c; }
    | extmovitem FOLLOW valuefordata
      { $$ = $1; EXTMOVCommand *c = AS(EXTMOVCommand, $$); c->movtype = 0; c->speedproportionfactor = $3; }
    | extmovitem CONST valuefordata
      { $$ = $1; EXTMOVCommand *c = AS(EXTMOVCommand, $$); c->movtype = 1; c->speedtype = 0; c->handvalue = $3; }
    | extmovitem CONST VARID
      { $$ = $1; EXTMOVCommand *c = AS(EXTMOVCommand, $$); c->movtype = 1; c->speedtype = 1; c->varname = take($3); }
    | ENDEXTMOV { $$ = new EXTMOVCommand(ENDEXTMOV); }
    ;

miscitem
    : SWITCHSYNC INTEGER { SWITCHSYNCCommand *c = new SWITCHSYNCCommand(SWITCHSYNC); c->syncgroup = $2; $$ = c; }
    | MRESET INTEGER { MRESETCommand *c = new MRESETCommand(MRESET); c->exterAxis = $2; $$ = c; }
    | READLINEAR VARID
      {
          READLINEARCommand *c = new READLINEARCommand(READLINEAR); $$ = c;
          c->varname = take($2);
          if (c->varname.compare(0, 2, "GD") == 0) c->vartype = 1;
      }
    | ENDREADLINEAR { $$ = new READLINEARCommand(ENDREADLINEAR); }
    | GEARIN INTEGER INTEGER valuefordata
      { GEARINCommand *c = new GEARINCommand(GEARIN); c->mainAxle = $2; c->followAxle = $3; c->proportionfactor = $4; $$ = c; }
    | ENDGEARIN { $$ = new GEARINCommand(ENDGEARIN); }
    | DRAG_TRAJECTORY CMDNOTE INTEGER
      { DragCommand *c = new DragCommand(DRAG_TRAJECTORY); c->trackName = take($2); c->trackSpeed = $3; $$ = c; }
    | CRAFTLINE INTEGER { CRAFTLINECommand *c = new CRAFTLINECommand(CRAFTLINE); c->line = $2; $$ = c; }
    | USERDEFINE idset { USERDEFINECommand *c = new USERDEFINECommand(USERDEFINE); c->id = fieldInt($2); $$ = c; }
    | CMDNOTE { CMDNOTECommand *c = new CMDNOTECommand(CMDNOTE); c->note = take($1); $$ = c; }
    ;

/* ---------------------------------------------------------------- press tending */

punchitem
    : PUNCH INTEGER { PUNCHCommand *c = new PUNCHCommand(PUNCH); c->unDelete = $2; $$ = c; }
    | PUNCH_PICK valuefordata INTEGER { PUNCHCommand *c = new PUNCHCommand(PUNCH_PICK); c->time = fieldInt($2); c->unDelete = $3; $$ = c; }
    | PUNCH_LAY valuefordata INTEGER { PUNCHCommand *c = new PUNCHCommand(PUNCH_LAY); c->time = fieldInt($2); c->unDelete = $3; $$ = c; }
    | PUNCH_MOVE PALMOVTYPE POSITION valuefordata INTEGER { $$ = punchMove(PUNCH_MOVE, $2, $3, $4, $5); }
    | PUNCH_PICKPOS PALMOVTYPE POSITION valuefordata INTEGER { $$ = punchMove(PUNCH_PICKPOS, $2, $3, $4, $5); }
    | PUNCH_LAYPOS PALMOVTYPE POSITION valuefordata INTEGER { $$ = punchMove(PUNCH_LAYPOS, $2, $3, $4, $5); }
    | PUNCH_PICKSAFEPOS PALMOVTYPE POSITION valuefordata INTEGER INTEGER
      { $$ = punchMove(PUNCH_PICKSAFEPOS, $2, $3, $4, $5); AS(PUNCHCommand, $$)->step = $6; }
    | PUNCH_PICKUPPERPOS PALMOVTYPE POSITION valuefordata INTEGER INTEGER
      { $$ = punchMove(PUNCH_PICKUPPERPOS, $2, $3, $4, $5); AS(PUNCHCommand, $$)->step = $6; }
    | PUNCH_LAYSAFEPOS PALMOVTYPE POSITION valuefordata INTEGER INTEGER
      { $$ = punchMove(PUNCH_LAYSAFEPOS, $2, $3, $4, $5); AS(PUNCHCommand, $$)->step = $6; }
    | PUNCH_LAYUPPERPOS PALMOVTYPE POSITION valuefordata INTEGER INTEGER
      { $$ = punchMove(PUNCH_LAYUPPERPOS, $2, $3, $4, $5); AS(PUNCHCommand, $$)->step = $6; }
    ;

station : LOCAL { $$ = 0; } | PREV { $$ = 1; } ;
notice : NOTICE { $$ = 0; } | UNNOTICE { $$ = 1; } ;
waitinput
    : FIXTURE1CHECK { $$ = 2; } | FIXTURE2CHECK { $$ = 3; } | PREVALLOWPICK { $$ = 4; }
    | LOCALALLOWDROP { $$ = 5; } | SPAREDIN1 { $$ = 6; } | SPAREDIN2 { $$ = 7; } | SPAREDIN3 { $$ = 8; }
    | SPAREDIN4 { $$ = 9; }
    ;
doutput
    : FIXTURE1PICK { $$ = 0; } | FIXTURE2PICK { $$ = 1; } | PICKCOMPLETE { $$ = 2; } | LAYCOMPLETE { $$ = 3; }
    | SPAREDOUT1 { $$ = 4; } | SPAREDOUT2 { $$ = 5; } | SPAREDOUT3 { $$ = 6; } | SPAREDOUT4 { $$ = 7; }
    ;

newpunchhead
    : PH_TOPREVSAFEPOS { $$ = new NEWPUNCHCommand(PH_TOPREVSAFEPOS); }
    | PH_REPREVSAFEPOS { $$ = new NEWPUNCHCommand(PH_REPREVSAFEPOS); }
    | PH_TOLOCALSAFEPOS { $$ = new NEWPUNCHCommand(PH_TOLOCALSAFEPOS); }
    | PH_RELOCALSAFEPOS { $$ = new NEWPUNCHCommand(PH_RELOCALSAFEPOS); }
    | PH_TOPREVUPPOS { $$ = new NEWPUNCHCommand(PH_TOPREVUPPOS); }
    | PH_REPREVUPPOS { $$ = new NEWPUNCHCommand(PH_REPREVUPPOS); }
    | PH_TOLOCALUPPOS { $$ = new NEWPUNCHCommand(PH_TOLOCALUPPOS); }
    | PH_RELOCALUPPOS { $$ = new NEWPUNCHCommand(PH_RELOCALUPPOS); }
    | PH_REACHPICKPOS { $$ = new NEWPUNCHCommand(PH_REACHPICKPOS); }
    | PH_REACHDROPPOS { $$ = new NEWPUNCHCommand(PH_REACHDROPPOS); }
    | PH_DEALBEFOREPICK station { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_DEALBEFOREPICK); c->workstation = $2; $$ = c; }
    | PH_DEALBEFOREDROP station { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_DEALBEFOREDROP); c->workstation = $2; $$ = c; }
    | PH_STARTPUNCH station { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_STARTPUNCH); c->workstation = $2; $$ = c; }
    | PH_WAITPUNCHDONE station { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_WAITPUNCHDONE); c->workstation = $2; $$ = c; }
    | PH_DEALAFTERPICK station notice
      { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_DEALAFTERPICK); c->workstation = $2; c->notice = $3; $$ = c; }
    | PH_DEALAFTERDROP station notice
      { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_DEALAFTERDROP); c->workstation = $2; c->notice = $3; $$ = c; }
    | PH_FIXTUREOPEN FIXTURE_ID EQUAL valuefordata valuefordata
      { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_FIXTUREOPEN); c->fixture = fieldInt($4); c->time = fieldInt($5); $$ = c; }
    | PH_FIXTURECLOSE FIXTURE_ID EQUAL valuefordata valuefordata
      { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_FIXTURECLOSE); c->fixture = fieldInt($4); c->time = fieldInt($5); $$ = c; }
    | PH_WAITDIN PREVTOPPOS valuefordata
      { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_WAITDIN); c->waitInValue = 0; c->waitInState = fieldInt($3); $$ = c; }
    | PH_WAITDIN PREVTOPPOS idset valuefordata
      { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_WAITDIN); c->waitInValue = 0; c->ID = fieldInt($3); c->waitInState = fieldInt($4); $$ = c; }
    | PH_WAITDIN LOCALTOPPOS valuefordata
      { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_WAITDIN); c->waitInValue = 1; c->waitInState = fieldInt($3); $$ = c; }
    | PH_WAITDIN LOCALTOPPOS idset valuefordata
      { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_WAITDIN); c->waitInValue = 1; c->ID = fieldInt($3); c->waitInState = fieldInt($4); $$ = c; }
    | PH_WAITDIN waitinput valuefordata
      { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_WAITDIN); c->waitInValue = $2; c->waitInState = fieldInt($3); $$ = c; }
    | PH_DOUT doutput valuefordata
      { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_DOUT); c->outValue = $2; c->outState = fieldInt($3); $$ = c; }
    | PH_MULTIPLEPUNON idset station
      { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_MULTIPLEPUNON); c->ID = fieldInt($2); c->workstation = $3; $$ = c; }
    | PH_MULTIPLEPUNOFF idset station
      { NEWPUNCHCommand *c = new NEWPUNCHCommand(PH_MULTIPLEPUNOFF); c->ID = fieldInt($2); c->workstation = $3; $$ = c; }
    ;

newpunchitem
    : newpunchhead
    | newpunchitem POSITION PALMOVTYPE VELOCITY_JOINT EQUAL valuefordata UNIT PL EQUAL valuefordata
      { $$ = $1; newPunchMotion($$, $2, $3, $6, $7, $10); }
    | newpunchitem POSITION PALMOVTYPE VELOCITY EQUAL valuefordata UNIT PL EQUAL valuefordata
      { $$ = $1; newPunchMotion($$, $2, $3, $6, $7, $10); }
    | newpunchitem idset { $$ = $1; AS(NEWPUNCHCommand, $$)->palletOn = 1; AS(NEWPUNCHCommand, $$)->ID = fieldInt($2); }
    | newpunchitem SYNC EQUAL valuefordata { $$ = $1; AS(NEWPUNCHCommand, $$)->sync = fieldInt($4); }
    ;

/* ---------------------------------------------------------------- program flow */

ifcmditem
    : IF common_condition { IFCommand *c = new IFCommand(IF); c->ifcondition = $2; $$ = c; }
    | ELSEIF common_condition { IFCommand *c = new IFCommand(ELSEIF); c->ifcondition = $2; $$ = c; }
    | ELSE { $$ = new IFCommand(ELSE); }
    | ENDIF { $$ = new IFCommand(ENDIF); }
    ;
whilecmditem
    : WHILE common_condition { WHILECommand *c = new WHILECommand(WHILE); c->whileCondition = $2; $$ = c; }
    | ENDWHILE { $$ = new WHILECommand(ENDWHILE); }
    ;
untilcmditem
    : UNTIL common_condition { UNTILCommand *c = new UNTILCommand(UNTIL); c->untilCondition = $2; $$ = c; }
    | ENDUNTIL { $$ = new UNTILCommand(ENDUNTIL); }
    ;

timercmditem
    : TIMER T EQUAL valuefordata { TimerCommand *c = new TimerCommand(TIMER); c->duration = $4; $$ = c; }
    | TIMER T EQUAL VARID
      {
          TimerCommand *c = new TimerCommand(TIMER); $$ = c;
          c->desValue = take($4);
          const std::string &n = c->desValue;
          if (n[0] == 'I') c->desType = 1;
          else if (n[0] == 'D') c->desType = 2;
          else if (n.compare(0, 2, "GI") == 0) c->desType = 3;
          else if (n.compare(0, 2, "GD") == 0) c->desType = 4;
      }
    | WAIT common_condition { WaitCommand *c = new WaitCommand(WAIT); c->waitCondition = $2; $$ = c; }
    | WAIT common_condition T EQUAL valuefordata
      { WaitCommand *c = new WaitCommand(WAIT); c->waitCondition = $2; c->duration = $5; $$ = c; }
    | WAIT common_condition NOW EQUAL INTEGER
      { WaitCommand *c = new WaitCommand(WAIT); c->waitCondition = $2; c->hasNow = true; c->now = $5; $$ = c; }
    | WAIT common_condition T EQUAL valuefordata NOW EQUAL INTEGER
      { WaitCommand *c = new WaitCommand(WAIT); c->waitCondition = $2; c->duration = $5; c->hasNow = true; c->now = $8; $$ = c; }
    ;

jumpcmditem
    : JUMPLABEL LABELNAME { JUMPCommand *c = new JUMPCommand(LABEL); c->label = "[$" + take($2).substr(1) + "$]"; $$ = c; }
    | JUMPLABEL CHSTRING { JUMPCommand *c = new JUMPCommand(LABEL); c->label = take($2); $$ = c; }
    | JUMP LABELNAME { JUMPCommand *c = new JUMPCommand(JUMP); c->label = "[$" + take($2).substr(1) + "$]"; $$ = c; }
    | JUMP CHSTRING { JUMPCommand *c = new JUMPCommand(JUMP); c->label = take($2); $$ = c; }
    | jumpcmditem WHEN common_condition
      {
          $$ = $1; JUMPCommand *c = AS(JUMPCommand, $$);
          delete c->jumpCondition; c->jumpCondition = $3; c->jumpConditionFlag = true;
      }
    ;

controlcmditem
    : NOP { $$ = new DummyCommand(DUMMY, "NOP"); }
    | END { $$ = new DummyCommand(DUMMY, "END"); }
    | CALL STRING { CallCommand *c = new CallCommand(CALL); c->jobName = strip(take($2), 1); $$ = c; }
    | CALL CHSTRING { CallCommand *c = new CallCommand(CALL); c->jobName = strip(take($2), 2); $$ = c; }
    | PTHREAD_START STRING { PTHREADCommand *c = new PTHREADCommand(PTHREAD_START); c->jobName = strip(take($2), 1); $$ = c; }
    | PTHREAD_START CHSTRING { PTHREADCommand *c = new PTHREADCommand(PTHREAD_START); c->jobName = strip(take($2), 2); $$ = c; }
    | PTHREAD_END STRING { PTHREADCommand *c = new PTHREADCommand(PTHREAD_END); c->jobName = strip(take($2), 1); $$ = c; }
    | PTHREAD_END CHSTRING { PTHREADCommand *c = new PTHREADCommand(PTHREAD_END); c->jobName = strip(take($2), 2); $$ = c; }
    | controlcmditem LOCAL
      { $$ = $1; if ($$->type == PTHREAD_START || $$->type == PTHREAD_END) AS(PTHREADCommand, $$)->localOrGlobal = 0; }
    | controlcmditem GLOBAL
      { $$ = $1; if ($$->type == PTHREAD_START || $$->type == PTHREAD_END) AS(PTHREADCommand, $$)->localOrGlobal = 1; }
    ;

programitem
    : PAUSERUN ALL { PROGRAMRUNCommand *c = new PROGRAMRUNCommand(PAUSERUN); c->programtype = 0; $$ = c; }
    | PAUSERUN MAIN { PROGRAMRUNCommand *c = new PROGRAMRUNCommand(PAUSERUN); c->programtype = 1; $$ = c; }
    | PAUSERUN STRING { PROGRAMRUNCommand *c = new PROGRAMRUNCommand(PAUSERUN); c->programtype = 2; c->jobname = strip(take($2), 1); $$ = c; }
    | PAUSERUN CHSTRING { PROGRAMRUNCommand *c = new PROGRAMRUNCommand(PAUSERUN); c->programtype = 2; c->jobname = strip(take($2), 2); $$ = c; }
    | CONTINUERUN MAIN { PROGRAMRUNCommand *c = new PROGRAMRUNCommand(CONTINUERUN); c->programtype = 1; $$ = c; }
    | CONTINUERUN STRING { PROGRAMRUNCommand *c = new PROGRAMRUNCommand(CONTINUERUN); c->programtype = 2; c->jobname = strip(take($2), 1); $$ = c; }
    | CONTINUERUN CHSTRING { PROGRAMRUNCommand *c = new PROGRAMRUNCommand(CONTINUERUN); c->programtype = 2; c->jobname = strip(take($2), 2); $$ = c; }
    | STOPRUN { $$ = new PROGRAMRUNCommand(STOPRUN); }
    | RESTARTRUN { $$ = new PROGRAMRUNCommand(RESTARTRUN); }
    ;

clkcmditem
    : CLKSTART idset VARID
      {
          ClkCommand *c = new ClkCommand(CLKSTART); $$ = c;
          c->ID = fieldInt($2); c->m_varname = take($3);
          c->m_vartype = c->m_varname[0] == 'G' ? 1 : 0;
      }
    | CLKSTOP idset { ClkCommand *c = new ClkCommand(CLKSTOP); c->ID = fieldInt($2); $$ = c; }
    | CLKRESET idset { ClkCommand *c = new ClkCommand(CLKRESET); c->ID = fieldInt($2); $$ = c; }
    ;

windowitem
    : WINDOW CHSTRING VARID INTEGER CHSTRING INTEGER
      {
          WINDOWCommand *c = new WINDOWCommand(WINDOW); $$ = c;
          c->text1 = strip(take($2), 2); c->variable = take($3); c->count = $4;
          c->text2 = strip(take($5), 2); c->value1 = $6;
      }
    | WINDOW CHSTRING VARID INTEGER CHSTRING INTEGER CHSTRING INTEGER
      {
          WINDOWCommand *c = new WINDOWCommand(WINDOW); $$ = c;
          c->text1 = strip(take($2), 2); c->variable = take($3); c->count = $4;
          c->text2 = strip(take($5), 2); c->value1 = $6; c->text3 = strip(take($7), 2); c->value2 = $8;
      }
    | WINDOW CHSTRING VARID INTEGER CHSTRING INTEGER CHSTRING INTEGER CHSTRING INTEGER
      {
          WINDOWCommand *c = new WINDOWCommand(WINDOW); $$ = c;
          c->text1 = strip(take($2), 2); c->variable = take($3); c->count = $4;
          c->text2 = strip(take($5), 2); c->value1 = $6; c->text3 = strip(take($7), 2); c->value2 = $8;
          c->text4 = strip(take($9), 2); c->value3 = $10;
      }
    ;

/* ---------------------------------------------------------------- variables and logic */

varcmditem
    : INT { $$ = new VARCommand(INT); } | DOUBLE { $$ = new VARCommand(DOUBLE); }
    | BOOLEAN { $$ = new VARCommand(BOOLEAN); } | SETINT { $$ = new VARCommand(SETINT); }
    | SETDOUBLE { $$ = new VARCommand(SETDOUBLE); } | SETBOOL { $$ = new VARCommand(SETBOOL); }
    | varcmditem VARID EQUAL INTEGER
      {
          $$ = $1; VARCommand *c = AS(VARCommand, $$);
          c->key = take($2); c->varType = 0; c->intValue = $4;
          if ($4 == 0) c->boolValue = false; else if ($4 == 1) c->boolValue = true;
          if (c->type == DOUBLE || c->type == SETDOUBLE) c->doubleValue = $4;
          c->strValue = intText($4);
      }
    | varcmditem VARID EQUAL DATAVALUE
      {
          $$ = $1; VARCommand *c = AS(VARCommand, $$);
          c->key = take($2); c->varType = 0; c->doubleValue = $4; c->strValue = realText($4);
      }
    | varcmditem VARID EQUAL VARID
      {
          $$ = $1; VARCommand *c = AS(VARCommand, $$);
          c->key = take($2); c->strValue = take($4); c->varType = varCommandKind(c->strValue, c->varType);
      }
    ;

opecmditem
    : ADD { $$ = new OPCommand(ADD); } | SUB { $$ = new OPCommand(SUB); } | MUL { $$ = new OPCommand(MUL); }
    | DIV { $$ = new OPCommand(DIV); } | MOD { $$ = new OPCommand(MOD); } | SIN { $$ = new OPCommand(SIN); }
    | COS { $$ = new OPCommand(COS); } | ATAN { $$ = new OPCommand(ATAN); }
    | opecmditem VARID INTEGER
      { $$ = $1; OPCommand *c = AS(OPCommand, $$); c->key = take($2); c->desType = 0; c->desValue = intText($3); }
    | opecmditem VARID DATAVALUE
      { $$ = $1; OPCommand *c = AS(OPCommand, $$); c->key = take($2); c->desType = 0; c->desValue = realText($3); }
    | opecmditem VARID VARID
      {
          $$ = $1; OPCommand *c = AS(OPCommand, $$);
          c->key = take($2); c->desValue = take($3); c->desType = opCommandKind(c->desValue, c->desType);
      }
    ;

logicalcmditem
    : LOGICAL_OP VARID EQUAL VARID AND VARID
      { std::string a = take($4), b = take($6); $$ = new LOGICAL_OPCommand(LOGICAL_OP); setLogical($$, $2, a, logicalKind(a), b, logicalKind(b), 0); }
    | LOGICAL_OP VARID EQUAL VARID AND DIN INTEGER
      { std::string a = take($4); $$ = new LOGICAL_OPCommand(LOGICAL_OP); setLogical($$, $2, a, logicalKind(a), "DIN" + intText($7), 7, 0); }
    | LOGICAL_OP VARID EQUAL VARID AND valuefordata
      { std::string a = take($4); $$ = new LOGICAL_OPCommand(LOGICAL_OP); setLogical($$, $2, a, logicalKind(a), JobText::fixed6($6), 0, 0); }
    | LOGICAL_OP VARID EQUAL DIN INTEGER AND VARID
      { std::string b = take($7); $$ = new LOGICAL_OPCommand(LOGICAL_OP); setLogical($$, $2, "DIN" + intText($5), 7, b, logicalKind(b), 0); }
    | LOGICAL_OP VARID EQUAL DIN INTEGER AND DIN INTEGER
      { $$ = new LOGICAL_OPCommand(LOGICAL_OP); setLogical($$, $2, "DIN" + intText($5), 7, "DIN" + intText($8), 7, 0); }
    | LOGICAL_OP VARID EQUAL DIN INTEGER AND valuefordata
      { $$ = new LOGICAL_OPCommand(LOGICAL_OP); setLogical($$, $2, "DIN" + intText($5), 7, JobText::fixed6($7), 0, 0); }
    | LOGICAL_OP VARID EQUAL VARID OR VARID
      { std::string a = take($4), b = take($6); $$ = new LOGICAL_OPCommand(LOGICAL_OP); setLogical($$, $2, a, logicalKind(a), b, logicalKind(b), 1); }
    | LOGICAL_OP VARID EQUAL VARID OR DIN INTEGER
      { std::string a = take($4); $$ = new LOGICAL_OPCommand(LOGICAL_OP); setLogical($$, $2, a, logicalKind(a), "DIN" + intText($7), 7, 1); }
    | LOGICAL_OP VARID EQUAL VARID OR valuefordata
      { std::string a = take($4); $$ = new LOGICAL_OPCommand(LOGICAL_OP); setLogical($$, $2, a, logicalKind(a), JobText::fixed6($6), 0, 1); }
    | LOGICAL_OP VARID EQUAL DIN INTEGER OR VARID
      { std::string b = take($7); $$ = new LOGICAL_OPCommand(LOGICAL_OP); setLogical($$, $2, "DIN" + intText($5), 7, b, logicalKind(b), 1); }
    | LOGICAL_OP VARID EQUAL DIN INTEGER OR DIN INTEGER
      { $$ = new LOGICAL_OPCommand(LOGICAL_OP); setLogical($$, $2, "DIN" + intText($5), 7, "DIN" + intText($8), 7, 1); }
    | LOGICAL_OP VARID EQUAL DIN INTEGER OR valuefordata
      { $$ = new LOGICAL_OPCommand(LOGICAL_OP); setLogical($$, $2, "DIN" + intText($5), 7, JobText::fixed6($7), 0, 1); }
    | LOGICAL_OP VARID EQUAL NOT VARID
      { std::string a = take($5); $$ = new LOGICAL_OPCommand(LOGICAL_OP); setLogical($$, $2, a, logicalKind(a), "", 0, 2); }
    | LOGICAL_OP VARID EQUAL NOT DIN INTEGER
      { $$ = new LOGICAL_OPCommand(LOGICAL_OP); setLogical($$, $2, "DIN" + intText($6), 7, "", 0, 2); }
    ;

/* ---------------------------------------------------------------- IO and communication */

ioctlitem
    : DOUT OT L_P common_paravar R_P valuefordata
      {
          IOCommand *c = new IOCommand(DOUT); $$ = c;
          c->groupType = take($2); c->ParaGroup = $4; c->portValue = $6; c->valueIsVariant = false; c->varType = 0;
      }
    | DOUT OT L_P common_paravar R_P VARID
      {
          IOCommand *c = new IOCommand(DOUT); $$ = c;
          c->groupType = take($2); c->ParaGroup = $4; c->valueIsVariant = true; c->varName = take($6);
          c->varType = ioKind(c->varName, "123456");
      }
    | DOUT OT L_P common_paravar R_P valuefordata T EQUAL valuefordata
      {
          IOCommand *c = new IOCommand(DOUT); $$ = c;
          c->groupType = take($2); c->ParaGroup = $4; c->portValue = $6; c->valueIsVariant = false; c->varType = 0;
          c->time = $9;
      }
    | DOUT OT L_P common_paravar R_P VARID T EQUAL valuefordata
      {
          IOCommand *c = new IOCommand(DOUT); $$ = c;
          c->groupType = take($2); c->ParaGroup = $4; c->valueIsVariant = true; c->varName = take($6);
          c->varType = ioKind(c->varName, "123456"); c->time = $9;
      }
    | DIN VARID OT L_P INTEGER R_P
      {
          IOCommand *c = new IOCommand(DIN); $$ = c;
          c->varName = take($2); c->groupType = take($3); c->portId = $5; c->valueIsVariant = true;
          c->varType = ioKind(c->varName, "1346");
      }
    | AOUT AOUT INTEGER valuefordata
      { IOCommand *c = new IOCommand(AOUT); $$ = c; c->portId = $3; c->portValue = $4; c->valueIsVariant = false; c->varType = 0; }
    | AOUT AOUT INTEGER VARID
      {
          IOCommand *c = new IOCommand(AOUT); $$ = c;
          c->portId = $3; c->varName = take($4); c->valueIsVariant = true; c->varType = ioKind(c->varName, "25");
      }
    | AIN VARID AIN INTEGER
      {
          IOCommand *c = new IOCommand(AIN); $$ = c;
          c->varName = take($2); c->portId = $4; c->valueIsVariant = true; c->varType = ioKind(c->varName, "25");
      }
    | PULSEOUT RATE EQUAL valuefordata SUM EQUAL valuefordata
      { IOCommand *c = new IOCommand(PULSEOUT); $$ = c; c->rate = fieldInt($4); c->sum = fieldInt($7); }
    | READ_DOUT VARID OT L_P INTEGER R_P
      {
          IOCommand *c = new IOCommand(READ_DOUT); $$ = c;
          c->varName = take($2); c->groupType = take($3); c->portId = $5; c->varType = ioKind(c->varName, "1245");
      }
    | VISION_RUN idset { $$ = vision(VISION_RUN, $2); }
    | VISION_TRG idset { $$ = vision(VISION_TRG, $2); }
    | VISION_CLEAR idset { $$ = vision(VISION_CLEAR, $2); }
    | VISION_END idset { $$ = vision(VISION_END, $2); }
    | VISION_POSNUM idset VARID { $$ = vision(VISION_POSNUM, $2); AS(VisionCommand, $$)->M_STRPOSNUM = take($3); }
    | VISION_POS idset POSITION
      {
          $$ = vision(VISION_POS, $2);
          const std::string n = take($3);
          AS(VisionCommand, $$)->m_positionId = toGlobalPointName(n);
          AS(VisionCommand, $$)->RobotPos = lookup(n);
      }
    ;

attocmditem
    : AITOON AIN INTEGER AOUT INTEGER valuefordata valuefordata valuefordata
      {
          AITOCommand *c = new AITOCommand(AITOON); $$ = c;
          c->ain = $3; c->aout = $5; c->para1 = $6; c->para2 = $7; c->para3 = $8;
      }
    | AITOOFF { $$ = new AITOCommand(AITOOFF); }
    ;

tcpcmditem
    : SENDMSG idset SENDCHAR
      { SENDMSGCommand *c = new SENDMSGCommand(SENDMSG); c->ID = fieldInt($2); c->sendChar = strip(take($3), 1); $$ = c; }
    | PARSEMSG idset VARID
      {
          PARSEMSGCommand *c = new PARSEMSGCommand(PARSEMSG); $$ = c;
          c->ID = fieldInt($2); c->explainValue = take($3);
          if (c->explainValue.size() > 1 && c->explainValue[1] == 'D') c->expvarType = 1;
      }
    | PARSEMSG idset VARID CLEARCACHE EQUAL valuefordata
      {
          PARSEMSGCommand *c = new PARSEMSGCommand(PARSEMSG); $$ = c;
          c->ID = fieldInt($2); c->explainValue = take($3); c->clearCache = fieldInt($6);
          if (c->explainValue.size() > 1 && c->explainValue[1] == 'D') c->expvarType = 1;
      }
    | MSG_CONN_ST valuefordata VARID
      {
          MSG_CONN_STCommand *c = new MSG_CONN_STCommand(MSG_CONN_ST); $$ = c;
          c->ID = fieldInt($2); c->m_valueName = take($3);
          c->m_varType = c->m_valueName[0] == 'G' ? 1 : 0;
      }
    | READCOMM idset EHTERNET TO POSITION VARID
      {
          READCOMMCommand *c = new READCOMMCommand(READCOMM); $$ = c;
          c->ID = fieldInt($2); c->commType = 0; c->positionId = toGlobalPointName(take($5)); c->m_varname = take($6);
      }
    | READCOMM idset MODBUS TO POSITION VARID
      {
          READCOMMCommand *c = new READCOMMCommand(READCOMM); $$ = c;
          c->ID = fieldInt($2); c->commType = 1; c->positionId = toGlobalPointName(take($5)); c->m_varname = take($6);
      }
    | OPENMSG idset { OPENCLOSEMSGCommand *c = new OPENCLOSEMSGCommand(OPENMSG); c->ID = fieldInt($2); $$ = c; }
    | CLOSEMSG idset { OPENCLOSEMSGCommand *c = new OPENCLOSEMSGCommand(CLOSEMSG); c->ID = fieldInt($2); $$ = c; }
    | PRINTMSG SENDCHAR { PRINTMSGCommand *c = new PRINTMSGCommand(PRINTMSG); c->printChar = strip(take($2), 1); $$ = c; }
    ;

/* ---------------------------------------------------------------- positions and frames */

userframeitem
    : USERFRAME_SET idset UCOORD VARID
      {
          UserCommand *c = new UserCommand(USERFRAME_SET); $$ = c;
          c->ID = fieldInt($2); c->coord = take($3); c->m_varName = take($4);
          const std::string &n = c->m_varName;
          if (n[0] == 'I') c->varType = 1; else if (n[0] == 'D') c->varType = 2;
          else if (n.compare(0, 2, "GI") == 0) c->varType = 3; else if (n.compare(0, 2, "GD") == 0) c->varType = 4;
      }
    | USERFRAME_SET idset UCOORD DATAVALUE
      { UserCommand *c = new UserCommand(USERFRAME_SET); $$ = c; c->ID = fieldInt($2); c->coord = take($3); c->m_newValue = JobText::fixed6($4); c->varType = 0; }
    | USERFRAME_SET idset UCOORD INTEGER
      { UserCommand *c = new UserCommand(USERFRAME_SET); $$ = c; c->ID = fieldInt($2); c->coord = take($3); c->m_newValue = intText($4); c->varType = 0; }
    ;

toolframeitem
    : TOOLFRAME_SET idset TCOORD VARID
      {
          ToolCommand *c = new ToolCommand(TOOLFRAME_SET); $$ = c;
          c->ID = fieldInt($2); c->coord = take($3); c->m_varName = take($4);
          const std::string &n = c->m_varName;
          if (n[0] == 'I') c->varType = 1; else if (n[0] == 'D') c->varType = 2;
          else if (n.compare(0, 2, "GI") == 0) c->varType = 3; else if (n.compare(0, 2, "GD") == 0) c->varType = 4;
      }
    | TOOLFRAME_SET idset TCOORD DATAVALUE
      { ToolCommand *c = new ToolCommand(TOOLFRAME_SET); $$ = c; c->ID = fieldInt($2); c->coord = take($3); c->m_newValue = JobText::fixed6($4); c->varType = 0; }
    | TOOLFRAME_SET idset TCOORD INTEGER
      { ToolCommand *c = new ToolCommand(TOOLFRAME_SET); $$ = c; c->ID = fieldInt($2); c->coord = take($3); c->m_newValue = intText($4); c->varType = 0; }
    ;

axiscmditem
    : SWITCHTOOL L_P INTEGER R_P { COORDCommand *c = new COORDCommand(SWITCHTOOL); c->coordType = 0; c->coordNum = $3; $$ = c; }
    | SWITCHUSER L_P INTEGER R_P { COORDCommand *c = new COORDCommand(SWITCHUSER); c->coordType = 1; c->coordNum = $3; $$ = c; }
    | SWITCHTOOL L_P VARID R_P
      {
          COORDCommand *c = new COORDCommand(SWITCHTOOL); $$ = c; c->coordType = 0; c->valueName = take($3);
          if (c->valueName[0] == 'I') c->varType = 1; else if (c->valueName.compare(0, 2, "GI") == 0) c->varType = 2;
      }
    | SWITCHUSER L_P VARID R_P
      {
          COORDCommand *c = new COORDCommand(SWITCHUSER); $$ = c; c->coordType = 1; c->valueName = take($3);
          if (c->valueName[0] == 'I') c->varType = 1; else if (c->valueName.compare(0, 2, "GI") == 0) c->varType = 2;
      }
    | USERCOORD_TRANS L_P INTEGER R_P L_P INTEGER R_P L_P INTEGER R_P
      { COORDCommand *c = new COORDCommand(USERCOORD_TRANS); c->CoordA = $3; c->CoordB = $6; c->CoordC = $9; $$ = c; }
    ;

readposcmditem
    : READPOS VARID POSITION RF INTEGER
      {
          READPOSCommand *c = new READPOSCommand(READPOS); $$ = c;
          c->varname = take($2); c->positionId = toGlobalPointName(take($3)); c->posidtype = 0; c->coord = take($4); c->axis = $5;
      }
    | READPOS VARID CURPOS RF INTEGER
      {
          READPOSCommand *c = new READPOSCommand(READPOS); $$ = c;
          c->varname = take($2); c->positionId.clear(); c->posidtype = 0; c->coord = take($4); c->axis = $5;
      }
    | READPOS VARID POSVARID RF INTEGER
      {
          READPOSCommand *c = new READPOSCommand(READPOS); $$ = c;
          c->varname = take($2); c->posidname = toGlobalPointName(take($3)); c->posidtype = 1; c->coord = take($4); c->axis = $5;
      }
    ;

readposmsgcmditem
    : READPOSMSG POSITION readposattr VARID
      {
          READPOSMSGCommand *c = new READPOSMSGCommand(READPOSMSG); $$ = c;
          c->positionId = toGlobalPointName(take($2)); c->message = $3; c->varName = take($4);
          if (c->varName[0] == 'I') c->varType = 0; else if (c->varName.compare(0, 2, "GI") == 0) c->varType = 1;
      }
    ;
readposattr
    : TCS { $$ = 0; } | UCS { $$ = 1; } | CSTYPE { $$ = 2; }
    | ANGLEUNIT { $$ = 3; } | SHARP { $$ = 4; }
    ;

poscalcmditem
    : POSADD { POSCALCommand *c = new POSCALCommand(POSCAL); c->caltype = 0; $$ = c; }
    | POSSUB { POSCALCommand *c = new POSCALCommand(POSCAL); c->caltype = 1; $$ = c; }
    | POSSET { POSCALCommand *c = new POSCALCommand(POSCAL); c->caltype = 2; $$ = c; }
    | poscalcmditem RF INTEGER VARID
      { $$ = $1; POSCALCommand *c = AS(POSCALCommand, $$); c->coord = take($2); c->axis = $3; c->desData = take($4); c->datatype = 1; }
    | poscalcmditem RF INTEGER DATAVALUE
      { $$ = $1; POSCALCommand *c = AS(POSCALCommand, $$); c->coord = take($2); c->axis = $3; c->desData = JobText::fixed6($4); c->datatype = 0; }
    | poscalcmditem RF INTEGER INTEGER
      { $$ = $1; POSCALCommand *c = AS(POSCALCommand, $$); c->coord = take($2); c->axis = $3; c->desData = intText($4); c->datatype = 0; }
    | poscalcmditem POSITION
      { $$ = $1; POSCALCommand *c = AS(POSCALCommand, $$); c->positionId = toGlobalPointName(take($2)); c->posidtype = 0; }
    | poscalcmditem POSVARID
      { $$ = $1; POSCALCommand *c = AS(POSCALCommand, $$); c->posidname = toGlobalPointName(take($2)); c->posidtype = 1; }
    ;

poscalallcmditem
    : POSADDALL { POSCALALLCommand *c = new POSCALALLCommand(POSCALALL); c->caltype = 0; $$ = c; }
    | POSSUBALL { POSCALALLCommand *c = new POSCALALLCommand(POSCALALL); c->caltype = 1; $$ = c; }
    | POSSETALL { POSCALALLCommand *c = new POSCALALLCommand(POSCALALL); c->caltype = 2; $$ = c; }
    | poscalallcmditem INTEGER
      { $$ = $1; POSCALALLCommand *c = AS(POSCALALLCommand, $$); storeValue(c->calData, c->datatype, c->valueCount, 14, intText($2), 0); }
    | poscalallcmditem DATAVALUE
      { $$ = $1; POSCALALLCommand *c = AS(POSCALALLCommand, $$); storeValue(c->calData, c->datatype, c->valueCount, 14, JobText::fixed6($2), 0); }
    | poscalallcmditem VARID
      {
          $$ = $1; POSCALALLCommand *c = AS(POSCALALLCommand, $$); const std::string v = take($2);
          storeValue(c->calData, c->datatype, c->valueCount, 14, v, v.compare(0, 3, "[-]") == 0 ? 2 : 1);
      }
    | poscalallcmditem POSVARID RF
      { $$ = $1; POSCALALLCommand *c = AS(POSCALALLCommand, $$); c->posidtype = 1; c->posidname = toGlobalPointName(take($2)); c->coord = take($3); }
    | poscalallcmditem POSITION RF
      { $$ = $1; POSCALALLCommand *c = AS(POSCALALLCommand, $$); c->posidtype = 0; c->positionId = toGlobalPointName(take($2)); c->coord = take($3); }
    ;

toffsetcmditem
    : TOFFSETON { $$ = new TOFFSETCommand(TOFFSETON); }
    | TOFFSETOFF { $$ = new TOFFSETCommand(TOFFSETOFF); }
    | toffsetcmditem INTEGER
      { $$ = $1; TOFFSETCommand *c = AS(TOFFSETCommand, $$); storeValue(c->calData, c->datatype, c->valueCount, 7, intText($2), 0); }
    | toffsetcmditem DATAVALUE
      { $$ = $1; TOFFSETCommand *c = AS(TOFFSETCommand, $$); storeValue(c->calData, c->datatype, c->valueCount, 7, JobText::fixed6($2), 0); }
    | toffsetcmditem VARID
      { $$ = $1; TOFFSETCommand *c = AS(TOFFSETCommand, $$); storeValue(c->calData, c->datatype, c->valueCount, 7, take($2), 1); }
    | toffsetcmditem RF { $$ = $1; AS(TOFFSETCommand, $$)->coord = take($2); }
    ;

setpositem
    : SETPOSMSG { $$ = new SETPOSMSGCommand(SETPOSMSG); }
    | setpositem INTEGER
      { $$ = $1; SETPOSMSGCommand *c = AS(SETPOSMSGCommand, $$); storeValue(c->posData, c->posDataType, c->valueCount, 5, intText($2), 0); }
    | setpositem DATAVALUE
      { $$ = $1; SETPOSMSGCommand *c = AS(SETPOSMSGCommand, $$); storeValue(c->posData, c->posDataType, c->valueCount, 5, JobText::fixed6($2), 0); }
    | setpositem VARID
      {
          $$ = $1; SETPOSMSGCommand *c = AS(SETPOSMSGCommand, $$); const std::string v = take($2);
          storeValue(c->posData, c->posDataType, c->valueCount, 5, v, v.compare(0, 3, "[-]") == 0 ? 2 : 1);
      }
    | setpositem POSITION
      { $$ = $1; SETPOSMSGCommand *c = AS(SETPOSMSGCommand, $$); c->posidtype = 0; c->positionId = toGlobalPointName(take($2)); }
    | setpositem POSVARID
      { $$ = $1; SETPOSMSGCommand *c = AS(SETPOSMSGCommand, $$); c->posidtype = 1; c->posidname = toGlobalPointName(take($2)); }
    ;

copyposhead
    : COPYPOS CURPOS TO { $$ = new COPYPOSCommand(COPYPOS); }
    | COPYPOS POSITION TO { COPYPOSCommand *c = new COPYPOSCommand(COPYPOS); c->cpposId = toGlobalPointName(take($2)); $$ = c; }
    | COPYPOS POSVARID TO
      { COPYPOSCommand *c = new COPYPOSCommand(COPYPOS); c->cpposname = toGlobalPointName(take($2)); c->cppostype = 1; $$ = c; }
    ;
copyposcmditem
    : copyposhead POSITION { $$ = $1; AS(COPYPOSCommand, $$)->cpdposId = toGlobalPointName(take($2)); }
    | copyposhead POSVARID
      { $$ = $1; COPYPOSCommand *c = AS(COPYPOSCommand, $$); c->cpdposname = toGlobalPointName(take($2)); c->cpdpostype = 1; }
    | copyposcmditem INTEGER
      { $$ = $1; COPYPOSCommand *c = AS(COPYPOSCommand, $$); c->cpaxles.push_back($2); c->cpaxletype = 1; }
    ;

arrivecmditem
    : POS_REACHABLE MOVJ POSITION VARID
      {
          POS_REACHABLECommand *c = new POS_REACHABLECommand(POS_REACHABLE); $$ = c;
          c->moveType = 0; c->positionId = toGlobalPointName(take($3)); c->m_varname = take($4);
          c->m_varType = c->m_varname[0] == 'G' ? 1 : 0;
      }
    | POS_REACHABLE MOVL POSITION VARID
      {
          POS_REACHABLECommand *c = new POS_REACHABLECommand(POS_REACHABLE); $$ = c;
          c->moveType = 1; c->positionId = toGlobalPointName(take($3)); c->m_varname = take($4);
          c->m_varType = c->m_varname[0] == 'G' ? 1 : 0;
      }
    ;

stretchitem
    : POS_STRETCH LINE POSITION POSITION valuefordata valuefordata POSITION POSITION
      {
          STRETCHCommand *c = new STRETCHCommand(POS_STRETCH); $$ = c; c->stretchType = 0;
          c->position1Id = toGlobalPointName(take($3)); c->position3Id = toGlobalPointName(take($4));
          c->stretchL1 = $5; c->stretchL2 = $6;
          c->position1OutId = toGlobalPointName(take($7)); c->position2OutId = toGlobalPointName(take($8));
      }
    | POS_STRETCH ARC POSITION POSITION POSITION valuefordata valuefordata POSITION POSITION
      {
          STRETCHCommand *c = new STRETCHCommand(POS_STRETCH); $$ = c; c->stretchType = 1;
          c->position1Id = toGlobalPointName(take($3)); c->position2Id = toGlobalPointName(take($4));
          c->position3Id = toGlobalPointName(take($5)); c->stretchL1 = $6; c->stretchL2 = $7;
          c->position1OutId = toGlobalPointName(take($8)); c->position2OutId = toGlobalPointName(take($9));
      }
    ;

/* ---------------------------------------------------------------- pallets, conveyors */

palcmditem
    : PALLET idset typeset numset
      { PALCommand *c = new PALCommand(PALLET); c->ID = fieldInt($2); c->STACKTYPE = fieldInt($3); c->NUM = fieldInt($4); $$ = c; }
    | PALON idset typeset VARID VARID VARID MULTI EQUAL valuefordata
      {
          PALCommand *c = new PALCommand(PALON); $$ = c; c->ID = fieldInt($2); c->STACKTYPE = fieldInt($3);
          c->PalVar = take($4); c->PalLevel = take($5); c->PalNumber = take($6); c->MULTIPAL = fieldInt($9);
      }
    | PH_PALON idset typeset VARID VARID VARID MULTI EQUAL valuefordata
      {
          PALCommand *c = new PALCommand(PH_PALON); $$ = c; c->ID = fieldInt($2); c->STACKTYPE = fieldInt($3);
          c->PalVar = take($4); c->PalLevel = take($5); c->PalNumber = take($6); c->MULTIPAL = fieldInt($9);
      }
    | PALGRIPPER idset GRIPPERS EQUAL valuefordata
      { PALCommand *c = new PALCommand(PALGRIPPER); c->ID = fieldInt($2); c->tool = fieldInt($5); $$ = c; }
    | PALENTER idset PALMOVTYPE common_parav common_parapl common_paraacc common_paradec INTEGER INTEGER
      { $$ = new PALCommand(PALENTER); palMotion($$, $2, $3, $4, $5, $6, $7); AS(PALCommand, $$)->xyOpt = $8; AS(PALCommand, $$)->zOpt = $9; }
    | PALENTER idset PALMOVTYPE common_parav common_parapl common_paraacc common_paradec INTEGER INTEGER common_paratime
      {
          $$ = new PALCommand(PALENTER); palMotion($$, $2, $3, $4, $5, $6, $7);
          AS(PALCommand, $$)->xyOpt = $8; AS(PALCommand, $$)->zOpt = $9; AS(PALCommand, $$)->ParaTIME = $10;
      }
    | PALSHIFT idset PALMOVTYPE common_parav common_parapl common_paraacc common_paradec
      { $$ = new PALCommand(PALSHIFT); palMotion($$, $2, $3, $4, $5, $6, $7); }
    | PALSHIFT idset PALMOVTYPE common_parav common_parapl common_paraacc common_paradec common_paratime
      { $$ = new PALCommand(PALSHIFT); palMotion($$, $2, $3, $4, $5, $6, $7); AS(PALCommand, $$)->ParaTIME = $8; }
    | PALREAL idset PALMOVTYPE common_parav common_parapl common_paraacc common_paradec
      { $$ = new PALCommand(PALREAL); palMotion($$, $2, $3, $4, $5, $6, $7); }
    | PALREAL idset PALMOVTYPE common_parav common_parapl common_paraacc common_paradec common_paratime
      { $$ = new PALCommand(PALREAL); palMotion($$, $2, $3, $4, $5, $6, $7); AS(PALCommand, $$)->ParaTIME = $8; }
    | PALCLEAR idset { PALCommand *c = new PALCommand(PALCLEAR); c->ID = fieldInt($2); $$ = c; }
    | PALOFF idset VARID { PALCommand *c = new PALCommand(PALOFF); c->ID = fieldInt($2); c->VARNAME = take($3); $$ = c; }
    | PH_PALOFF idset VARID { PALCommand *c = new PALCommand(PH_PALOFF); c->ID = fieldInt($2); c->VARNAME = take($3); $$ = c; }
    ;

conytrackitem
    : CONVEYOR_ON POSITION idset common_parav common_paraacc
      {
          CONYTRACKCommand *c = new CONYTRACKCommand(CONVEYOR_ON); $$ = c;
          const std::string n = take($2);
          c->m_positionId = toGlobalPointName(n); c->posidtype = 0; c->RobotPos = lookup(n);
          c->ID = fieldInt($3); c->m_postype = 0; c->ParaV = $4; c->ParaACC = $5;
      }
    | CONVEYOR_ON POSVARID idset common_parav common_paraacc
      {
          CONYTRACKCommand *c = new CONYTRACKCommand(CONVEYOR_ON); $$ = c;
          c->posidname = toGlobalPointName(take($2)); c->posidtype = 1;
          c->ID = fieldInt($3); c->m_postype = 0; c->ParaV = $4; c->ParaACC = $5;
      }
    | CONVEYOR_ON OUTP idset common_parav common_paraacc
      {
          CONYTRACKCommand *c = new CONYTRACKCommand(CONVEYOR_ON); $$ = c;
          c->ID = fieldInt($3); c->m_postype = 1; c->ParaV = $4; c->ParaACC = $5;
      }
    | CONVEYOR_OFF idset { CONYTRACKCommand *c = new CONYTRACKCommand(CONVEYOR_OFF); c->ID = fieldInt($2); $$ = c; }
    | CONVEYOR_CHECKPOS idset { CONYTRACKCommand *c = new CONYTRACKCommand(CONVEYOR_CHECKPOS); c->ID = fieldInt($2); $$ = c; }
    | CONVEYOR_CHECKEND idset { CONYTRACKCommand *c = new CONYTRACKCommand(CONVEYOR_CHECKEND); c->ID = fieldInt($2); $$ = c; }
    | CONVEYOR_POS idset POSITION
      {
          CONYTRACKCommand *c = new CONYTRACKCommand(CONVEYOR_POS); $$ = c;
          c->ID = fieldInt($2); c->m_positionId = take($3); c->RobotPos = lookup(c->m_positionId);
      }
    ;

/* ---------------------------------------------------------------- welding */

arccmditem
    : ARCON HASH INTEGER { ARCCommand *c = new ARCCommand(ARCON); c->arcParameterId = $3; $$ = c; }
    | ARCON idset G_ARC L_P valuefordata COMMA valuefordata COMMA valuefordata R_P WELD L_P valuefordata COMMA valuefordata R_P valuefordata valuefordata valuefordata
      {
          ARCCommand *c = new ARCCommand(ARCON); $$ = c;
          c->arcParameterId = fieldInt($2); c->generatingOfArcCurrent = $5; c->generatingOfArcVoltage = $7;
          c->generatingOfArcTime = $9; c->weldCurrent = $13; c->weldVoltage = $15;
          c->anamorphismFlag = fieldInt($17); c->startUpAgainFlag = fieldInt($18); c->generatingOfArcAgainFlag = fieldInt($19);
      }
    | ARCOFF { $$ = new ARCCommand(ARCOFF); }
    | ARCOFF idset Q_ARC L_P valuefordata COMMA valuefordata COMMA valuefordata R_P valuefordata valuefordata
      {
          ARCCommand *c = new ARCCommand(ARCOFF); $$ = c;
          c->arcParameterId = fieldInt($2); c->quenchingOfArcCurrent = $5; c->quenchingOfArcVoltage = $7;
          c->quenchingOfArcTime = $9; c->quenchingAnamorphismFlag = fieldInt($11); c->preventStickingWireFlag = fieldInt($12);
      }
    | ARCSET ARC_V valuefordata ARC_A valuefordata
      { ARCCommand *c = new ARCCommand(ARCSET); c->voltage = $3; c->current = $5; $$ = c; }
    | ARCSET ARC_V valuefordata ARC_A valuefordata valuefordata valuefordata valuefordata
      {
          ARCCommand *c = new ARCCommand(ARCSET); $$ = c;
          c->voltage = $3; c->current = $5; c->arcsetRamp = fieldInt($6); c->arcsetTime_ms = $7; c->arcsetDistance = $8;
      }
    | WVON HASH INTEGER { ARCCommand *c = new ARCCommand(WVON); c->arcParameterId = $3; $$ = c; }
    | WVOFF { $$ = new ARCCommand(WVOFF); }
    | FEEDWIRE T EQUAL valuefordata { ARCCommand *c = new ARCCommand(FEEDWIRE); c->feedtime = $4; $$ = c; }
    | REFP INTEGER POSITION
      { ARCCommand *c = new ARCCommand(REFP); c->refpPointNum = $2; c->positionId = toGlobalPointName(take($3)); $$ = c; }
    | SPOTWELD idset T EQUAL valuefordata
      { ARCCommand *c = new ARCCommand(SPOTWELD); c->arcParameterId = fieldInt($2); c->feedtime = $5; $$ = c; }
    ;

tigweldcmditem
    : TIGWELDON T EQUAL valuefordata L2 EQUAL valuefordata
      { TIGWeldCommand *c = new TIGWeldCommand(TIGWELDON); c->typeOFTIG = 1; c->timeOFTIG = $4; c->l2 = $7; $$ = c; }
    | TIGWELDON L1 EQUAL valuefordata L2 EQUAL valuefordata
      { TIGWeldCommand *c = new TIGWeldCommand(TIGWELDON); c->typeOFTIG = 2; c->l1 = $4; c->l2 = $7; $$ = c; }
    | TIGWELDOFF { $$ = new TIGWeldCommand(TIGWELDOFF); }
    ;

arctrackitem
    : ARCTRACKON idset { ARCTRACKCommand *c = new ARCTRACKCommand(ARCTRACKON); c->ID = fieldInt($2); $$ = c; }
    | ARCTRACKOFF idset { ARCTRACKCommand *c = new ARCTRACKCommand(ARCTRACKOFF); c->ID = fieldInt($2); $$ = c; }
    ;

weldtrackcmditem
    : LASERTRACK_ON idset valuefordata valuefordata
      { TRACKCommand *c = new TRACKCommand(LASERTRACK_ON); c->ID = fieldInt($2); c->segmentParam = fieldInt($3); c->delay = $4; $$ = c; }
    | LASERTRACK_OFF idset { TRACKCommand *c = new TRACKCommand(LASERTRACK_OFF); c->ID = fieldInt($2); $$ = c; }
    ;

pathitem
    : WELDPATHSTART { $$ = new PathCommand(WELDPATHSTART); }
    | WELDPATHSTOP { $$ = new PathCommand(WELDPATHSTOP); }
    | STARTOFFSETWELD { $$ = new PathCommand(STARTOFFSETWELD); }
    | WELDPATHOFFSET WELDPATH INTEGER valuefordata valuefordata valuefordata valuefordata valuefordata valuefordata WELDPATH INTEGER
      {
          PathCommand *c = new PathCommand(WELDPATHOFFSET); $$ = c;
          c->initialPath = $3; c->xOffset = $4; c->yOffset = $5; c->zOffset = $6; c->aOffset = $7; c->bOffset = $8;
          c->cOffset = $9; c->targetPath = $11;
      }
    | WELDPATHCOUNT VARID INTEGER { PathCommand *c = new PathCommand(WELDPATHCOUNT); c->varName = take($2); c->usePath = $3; $$ = c; }
    ;

arcbuiltinitem
    : ARCBUILTIN idset { ARCBUILTINCommand *c = new ARCBUILTINCommand(ARCBUILTIN); c->ID = fieldInt($2); $$ = c; }
    | arcbuiltinitem valuefordata
      { $$ = $1; ARCBUILTINCommand *c = AS(ARCBUILTINCommand, $$); if (c->Value.size() < 5) c->Value.push_back($2); }
    ;

/* ---------------------------------------------------------------- spraying, polishing, screwing */

sprayitem
    : SPRAY_ON G EQUAL INTEGER T EQUAL INTEGER AO EQUAL INTEGER
      { SPRAYCommand *c = new SPRAYCommand(SPRAY_ON); c->gunID = $4; c->seqID = $7; c->anaID = $10; $$ = c; }
    | SPRAY_ON G EQUAL INTEGER T EQUAL INTEGER AO EQUAL INTEGER valuefordata valuefordata valuefordata
      {
          SPRAYCommand *c = new SPRAYCommand(SPRAY_ON); $$ = c;
          c->gunID = $4; c->seqID = $7; c->anaID = $10; c->flow = $11; c->sector = $12; c->atom = $13;
      }
    | SPRAY_OFF G EQUAL INTEGER { SPRAYCommand *c = new SPRAYCommand(SPRAY_OFF); c->gunID = $4; $$ = c; }
    | SPRAY_CHANGE G EQUAL INTEGER T EQUAL INTEGER COLOR EQUAL INTEGER
      { SPRAYCommand *c = new SPRAYCommand(SPRAY_CHANGE); c->gunID = $4; c->seqID = $7; c->colorID = $10; $$ = c; }
    | SPRAY_MOVE idset common_parav common_parapl common_paraacc common_paradec
      {
          SPRAYCommand *c = new SPRAYCommand(SPRAY_MOVE); $$ = c; c->traID = fieldInt($2);
          c->ParaV = $3; c->ParaPL = $4; c->ParaACC = $5; c->ParaDEC = $6;
      }
    | SPRAY_MOVE idset common_parav common_parapl common_paraacc common_paradec common_paratime
      {
          SPRAYCommand *c = new SPRAYCommand(SPRAY_MOVE); $$ = c; c->traID = fieldInt($2);
          c->ParaV = $3; c->ParaPL = $4; c->ParaACC = $5; c->ParaDEC = $6; c->ParaTIME = $7;
      }
    | SPRAY_POSE idset common_parav common_paraacc common_paradec
      { SPRAYCommand *c = new SPRAYCommand(SPRAY_POSE); $$ = c; c->traID = fieldInt($2); c->ParaV = $3; c->ParaACC = $4; c->ParaDEC = $5; }
    | SPRAY_POSE idset common_parav common_paraacc common_paradec common_paratime
      {
          SPRAYCommand *c = new SPRAYCommand(SPRAY_POSE); $$ = c; c->traID = fieldInt($2);
          c->ParaV = $3; c->ParaACC = $4; c->ParaDEC = $5; c->ParaTIME = $6;
      }
    ;

polishitem
    : POLISH_CONTINUE ID EQUAL INTEGER TIMES EQUAL INTEGER ANGLE EQUAL INTEGER
      { POLISHCommand *c = new POLISHCommand(POLISH_CONTINUE); c->polishID = $4; c->times = $7; c->angle = $10; $$ = c; }
    | POLISH_CONTINUE ID EQUAL INTEGER TIMES EQUAL INTEGER ANGLE EQUAL INTEGER valuefordata
      { POLISHCommand *c = new POLISHCommand(POLISH_CONTINUE); c->polishID = $4; c->times = $7; c->angle = $10; c->time = fieldInt($11); $$ = c; }
    | POLISH_OFF ID EQUAL INTEGER { POLISHCommand *c = new POLISHCommand(POLISH_OFF); c->polishID = $4; $$ = c; }
    ;

screwitem
    : SCREW idset TIGHT VARID { $$ = screw(fieldInt($2), 0, $4); }
    | SCREW idset UNSCREW VARID { $$ = screw(fieldInt($2), 1, $4); }
    | SCREW idset FREE VARID valuefordata { $$ = screw(fieldInt($2), 2, $4); AS(SCREWCommand, $$)->maxSpinTime = $5; }
    ;

/* ---------------------------------------------------------------- seam search */

seamfindcmditem
    : SEARCH_INITIALIZE idset PRO EQUAL INTEGER CORR EQUAL INTEGER
      { SeamFindCommand *c = new SeamFindCommand(SEARCH_INITIALIZE); c->m_searchNetID = fieldInt($2); c->m_searchProID = $5; c->m_searchCorrect = $8; $$ = c; }
    | SEARCH_MEASURE idset POINT EQUAL INTEGER PART EQUAL INTEGER TASK EQUAL INTEGER
      {
          SeamFindCommand *c = new SeamFindCommand(SEARCH_MEASURE); $$ = c; c->m_searchNetID = fieldInt($2);
          c->m_searchFeaturePA = $5; c->m_searchWorkPieNum = $8; c->m_searchtaskNum = $11;
      }
    | SEARCH_CORR idset POINTA EQUAL INTEGER POINTB EQUAL INTEGER POINTC EQUAL INTEGER
      {
          SeamFindCommand *c = new SeamFindCommand(SEARCH_CORR); $$ = c; c->m_searchNetID = fieldInt($2);
          c->m_searchFeaturePA = $5; c->m_searchFeaturePB = $8; c->m_searchFeaturePC = $11;
      }
    | SEARCH_CANCELCORR idset USER EQUAL INTEGER
      { SeamFindCommand *c = new SeamFindCommand(SEARCH_CANCELCORR); c->m_searchNetID = fieldInt($2); c->m_searchUserCoord = $5; $$ = c; }
    | SEARCH_CALBR idset USER EQUAL INTEGER PART EQUAL INTEGER TASK EQUAL INTEGER TOOL EQUAL INTEGER
      {
          SeamFindCommand *c = new SeamFindCommand(SEARCH_CALBR); $$ = c; c->m_searchNetID = fieldInt($2);
          c->m_searchUserCoord = $5; c->m_searchWorkPieNum = $8; c->m_searchtaskNum = $11; c->m_searchToolCoord = $14;
      }
    | SEARCH_OFF idset { SeamFindCommand *c = new SeamFindCommand(SEARCH_OFF); c->m_searchNetID = fieldInt($2); $$ = c; }
    ;

searchitem
    : SEARCH_START idset typeset { SEARCHCommand *c = new SEARCHCommand(SEARCH_START); c->ID = fieldInt($2); c->senseType = fieldInt($3); $$ = c; }
    | SEARCH_STATIC idset INTEGER POSITION
      { SEARCHCommand *c = new SEARCHCommand(SEARCH_STATIC); c->ID = fieldInt($2); c->tableID = $3; c->positionOutId = toGlobalPointName(take($4)); $$ = c; }
    | SEARCH_STATIC idset INTEGER POSITION valuefordata
      {
          SEARCHCommand *c = new SEARCHCommand(SEARCH_STATIC); $$ = c;
          c->ID = fieldInt($2); c->tableID = $3; c->positionOutId = toGlobalPointName(take($4)); c->delay = $5;
      }
    | SEARCH_DYNAMIC POSITION idset typeset common_parav common_parapl common_paraacc
      {
          $$ = new SEARCHCommand(SEARCH_DYNAMIC); searchDynamic($$, $2, false); SEARCHCommand *c = AS(SEARCHCommand, $$);
          c->ID = fieldInt($3); c->pointEffet = fieldInt($4); c->ParaV = $5; c->ParaPL = $6; c->ParaACC = $7;
      }
    | SEARCH_DYNAMIC POSVARID idset typeset common_parav common_parapl common_paraacc
      {
          $$ = new SEARCHCommand(SEARCH_DYNAMIC); searchDynamic($$, $2, true); SEARCHCommand *c = AS(SEARCHCommand, $$);
          c->ID = fieldInt($3); c->pointEffet = fieldInt($4); c->ParaV = $5; c->ParaPL = $6; c->ParaACC = $7;
      }
    | SEARCH_DYNAMIC POSITION idset INTEGER typeset POSITION valuefordata
      {
          $$ = new SEARCHCommand(SEARCH_DYNAMIC); searchDynamic($$, $2, false); SEARCHCommand *c = AS(SEARCHCommand, $$);
          c->ID = fieldInt($3); c->tableID = $4; c->pointEffet = fieldInt($5); c->positionOutId = take($6); c->delay = $7;
      }
    | SEARCH_DYNAMIC POSVARID idset INTEGER typeset POSITION valuefordata
      {
          $$ = new SEARCHCommand(SEARCH_DYNAMIC); searchDynamic($$, $2, true); SEARCHCommand *c = AS(SEARCHCommand, $$);
          c->ID = fieldInt($3); c->tableID = $4; c->pointEffet = fieldInt($5); c->positionOutId = toGlobalPointName(take($6)); c->delay = $7;
      }
    | SEARCH_CALC PART EQUAL INTEGER typeset POSITION POSITION
      { $$ = searchCalc($4, $5, $6, nullptr, nullptr, nullptr, nullptr, nullptr); AS(SEARCHCommand, $$)->positionOutId = toGlobalPointName(take($7)); }
    | SEARCH_CALC PART EQUAL INTEGER typeset POSITION POSITION POSITION
      { $$ = searchCalc($4, $5, $6, $7, nullptr, nullptr, nullptr, nullptr); AS(SEARCHCommand, $$)->positionOutId = toGlobalPointName(take($8)); }
    | SEARCH_CALC PART EQUAL INTEGER typeset POSITION POSITION POSITION INTEGER
      { $$ = searchCalc($4, $5, $6, $7, $8, nullptr, nullptr, nullptr); AS(SEARCHCommand, $$)->coordNum = $9; }
    | SEARCH_CALC PART EQUAL INTEGER typeset POSITION POSITION POSITION POSITION
      { $$ = searchCalc($4, $5, $6, $7, $8, nullptr, nullptr, nullptr); AS(SEARCHCommand, $$)->positionOutId = toGlobalPointName(take($9)); }
    | SEARCH_CALC PART EQUAL INTEGER typeset POSITION POSITION POSITION POSITION INTEGER
      { $$ = searchCalc($4, $5, $6, $7, $8, $9, nullptr, nullptr); AS(SEARCHCommand, $$)->coordNum = $10; }
    | SEARCH_CALC PART EQUAL INTEGER typeset POSITION POSITION POSITION POSITION POSITION
      { $$ = searchCalc($4, $5, $6, $7, $8, $9, nullptr, nullptr); AS(SEARCHCommand, $$)->positionOutId = toGlobalPointName(take($10)); }
    | SEARCH_CALC PART EQUAL INTEGER typeset POSITION POSITION POSITION POSITION POSITION POSITION INTEGER
      { $$ = searchCalc($4, $5, $6, $7, $8, $9, $10, $11); AS(SEARCHCommand, $$)->coordNum = $12; }
    | SEARCH_CALC PART EQUAL INTEGER typeset POSITION POSITION valuefordata POSITION
      {
          $$ = searchCalc($4, $5, $6, $7, nullptr, nullptr, nullptr, nullptr);
          AS(SEARCHCommand, $$)->length = $8; AS(SEARCHCommand, $$)->positionOutId = toGlobalPointName(take($9));
      }
    | SEARCH_END idset { SEARCHCommand *c = new SEARCHCommand(SEARCH_END); c->ID = fieldInt($2); $$ = c; }
    | SEARCH_OFFSET POSITION { SEARCHCommand *c = new SEARCHCommand(SEARCH_OFFSET); c->position1Id = toGlobalPointName(take($2)); $$ = c; }
    | SEARCH_OFFSETEND { $$ = new SEARCHCommand(SEARCH_OFFSETEND); }
    ;

%%

void yyerror(const char *message)
{
    const char *text = jobScannerText();
    std::fprintf(stderr, "[ZAVOZ]Parse error:%s at line no: %d\ntext : %s\n", message, yylineno, text);
    jobParseErrorText = std::string(message) + " at line no: " + std::to_string(yylineno) + ", text : " + text;
    yy_flush_current_buffer();
}

std::vector<std::string> scanJobTokens(const std::string &text, int *lineCount)
{
    std::lock_guard<std::recursive_mutex> lock(jobFileMutex());
    std::vector<std::string> out;
    jobScannerStartText(text.data(), text.size());
    yylineno = 0;
    for (int token; (token = yylex()) != 0;) {
        std::string name = yytname[YYTRANSLATE(token)];
        switch (token) {
        case TOK_INTEGER: case TOK_UNIT:
            name += ":" + std::to_string(yylval.ival);
            break;
        case TOK_DATAVALUE:
            name += ":" + JobText::number(yylval.dval);
            break;
        case TOK_POSITION: case TOK_CMDNOTE: case TOK_OT: case TOK_RF: case TOK_STRING: case TOK_CHSTRING:
        case TOK_VARID: case TOK_LABELNAME: case TOK_PALMOVTYPE: case TOK_SENDCHAR: case TOK_UCOORD:
        case TOK_TCOORD: case TOK_POSVARID: case TOK_VERSION:
            name += ":" + take(yylval.sval);
            break;
        default:
            break;
        }
        out.push_back(name);
    }
    if (lineCount)
        *lineCount = yylineno;
    yylex_destroy();
    jobTokenArenaReset();
    return out;
}
