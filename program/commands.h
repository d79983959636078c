#pragma once
// The instruction classes of the job language, one per instruction family.
// Each class is named by its keyword and holds its members under the names of
// their JSON keys; the type code tells the keywords of one class apart.
#include "command.h"

#include <vector>

#define VELMO_COMMAND_CLASS(Class)                   \
public:                                              \
    explicit Class(int type);                        \
    ~Class() override;                               \
    std::string toJobText() const override;          \
                                                     \
protected:                                           \
    void fields(FieldIO &io) override;               \
                                                     \
public:

// NOP and END.
class DummyCommand : public Command
{
public:
    explicit DummyCommand(int type = DUMMY, const std::string &lineName = std::string());
    std::string toJobText() const override;
};

class MoveCommand : public Command
{
    VELMO_COMMAND_CLASS(MoveCommand)
    JobPosition *position() const override { return RobotPos; }
    std::string positionName() const override { return positionId; }
    virtual Json::Value positionJson() const;
    double velocity = 0; int vUnit = 0; double acc = 0; double dec = 0; double pl = 0;
    double radius = 0; double side = 0; double length = 0; double width = 0; double margin = 0;
    int spin = 0; int sync = 0; int time = 0; int ctype = 0;
    std::string positionId; JobPosition *RobotPos = nullptr;
    std::string imovecoord = "UF"; int para = 0; int polish = 0; int polishID = 1;
    double polishAngle = 0; std::string posidname; int posidtype = 0;
    ParaVCommand *ParaV = nullptr; ParaAccCommand *ParaACC = nullptr; ParaDecCommand *ParaDEC = nullptr;
    ParaPlCommand *ParaPL = nullptr; ParaTimeCommand *ParaTIME = nullptr;
    ParaSpinCommand *ParaSPIN = nullptr; ParaSyncCommand *ParaSYNC = nullptr;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class ARCCommand : public Command
{
    VELMO_COMMAND_CLASS(ARCCommand)
    JobPosition *position() const override { return RobotPos; }
    double voltage = 0; double current = 0; int arcsetRamp = 0;
    double arcsetTime_ms = -99999.0; double arcsetDistance = -99999.0;
    int arcParameterId = 0; double feedtime = 0; int refpPointNum = 0;
    std::string positionId; JobPosition *RobotPos = nullptr;
    double generatingOfArcCurrent = 99999.0, generatingOfArcVoltage = 99999.0,
           generatingOfArcTime = 99999.0, weldCurrent = 99999.0, weldVoltage = 99999.0;
    int anamorphismFlag = 0, startUpAgainFlag = 0, generatingOfArcAgainFlag = 0;
    double quenchingOfArcCurrent = 99999.0, quenchingOfArcVoltage = 99999.0,
           quenchingOfArcTime = 99999.0;
    int quenchingAnamorphismFlag = 0, preventStickingWireFlag = 0;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class SEARCHCommand : public Command
{
    VELMO_COMMAND_CLASS(SEARCHCommand)
    JobPosition *position() const override { return RobotPos; }
    std::string position1Id, position2Id, position3Id, position4Id, position5Id, position6Id;
    std::string positionOutId; double length = 0; int ID = 1; int tableID = 1; int senseType = 1;
    int pointEffet = 0; int artifactType = 0; int calculType = 0; int coordNum = 1; int pl = 0;
    double velocity = 0; double acc = 0; double delay = 0; JobPosition *RobotPos = nullptr;
    ParaVCommand *ParaV = nullptr; ParaAccCommand *ParaACC = nullptr; ParaPlCommand *ParaPL = nullptr;
    std::string posidname; int posidtype = 0;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class STRETCHCommand : public Command
{
    VELMO_COMMAND_CLASS(STRETCHCommand)
    std::string position1Id, position2Id, position3Id, position1OutId, position2OutId;
    double stretchL1 = 0; double stretchL2 = 0; int stretchType = 0;
};

class PALCommand : public Command
{
    VELMO_COMMAND_CLASS(PALCommand)
    int ID = 1; int STACKTYPE = 0; int NUM = 0; int MULTIPAL = 0; int tool = 0; int xyOpt = 0;
    int zOpt = 0; std::string moveType = "MovC"; double V = 0; int PL = 0; double ACC = 0;
    double DEC = 0; int time = 0;
    ParaVCommand *ParaV = nullptr; ParaPlCommand *ParaPL = nullptr; ParaAccCommand *ParaACC = nullptr;
    ParaDecCommand *ParaDEC = nullptr; ParaTimeCommand *ParaTIME = nullptr;
    int vUnit = 0; std::string VARNAME = "[-]", PalVar = "[-]", PalLevel = "[-]", PalNumber = "[-]";
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class SPRAYCommand : public Command
{
    VELMO_COMMAND_CLASS(SPRAYCommand)
    ParaVCommand *ParaV = nullptr; ParaPlCommand *ParaPL = nullptr; ParaAccCommand *ParaACC = nullptr;
    ParaDecCommand *ParaDEC = nullptr; ParaTimeCommand *ParaTIME = nullptr;
    int gunID = 1, seqID = 1, traID = 1, colorID = 1, anaID = 1;
    double flow = 0, sector = 0, atom = 0, V = 0; int PL = 0; double ACC = 0, DEC = 0; int time = 0;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class MOVCOMMCommand : public Command
{
    VELMO_COMMAND_CLASS(MOVCOMMCommand)
    std::string moveType = "MovJ"; double V = 0; int vUnit = 0; int PL = 0; double ACC = 0;
    double DEC = 0; int time = 0;
    ParaVCommand *ParaV = nullptr; ParaPlCommand *ParaPL = nullptr; ParaAccCommand *ParaACC = nullptr;
    ParaDecCommand *ParaDEC = nullptr; ParaTimeCommand *ParaTIME = nullptr;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class CONYTRACKCommand : public Command
{
    VELMO_COMMAND_CLASS(CONYTRACKCommand)
    JobPosition *position() const override { return RobotPos; }
    std::string positionName() const override { return m_positionId; }
    int ID = 1; std::string m_positionId; JobPosition *RobotPos = nullptr; int vUnit = 1;
    int m_postype = 0; double V = 0; double ACC = 0;
    ParaVCommand *ParaV = nullptr; ParaAccCommand *ParaACC = nullptr;
    std::string posidname; int posidtype = 0;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class NEWPUNCHCommand : public Command
{
    VELMO_COMMAND_CLASS(NEWPUNCHCommand)
    JobPosition *position() const override { return RobotPos; }
    std::string positionName() const override { return positionId; }
    std::string positionId; double V = 0; int pl = 0; int workstation = 0; int notice = 0;
    int fixture = 0; int time = 0; int waitInValue = 0, waitInState = 0, outValue = 0, outState = 0;
    int palletOn = 0; int ID = 1; int sync = 0; int vUnit = 1; std::string moveType = "MovJ";
    JobPosition *RobotPos = nullptr;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class PUNCHCommand : public Command
{
    VELMO_COMMAND_CLASS(PUNCHCommand)
    JobPosition *position() const override { return RobotPos; }
    std::string positionName() const override { return positionId; }
    std::string positionId; int markPoint = 0; int unDelete = 1; double V = 0; double time = 0;
    std::string moveType = "MovJ"; JobPosition *RobotPos = nullptr; int step = 1;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class VisionCommand : public Command
{
    VELMO_COMMAND_CLASS(VisionCommand)
    JobPosition *position() const override { return RobotPos; }
    std::string positionName() const override { return m_positionId; }
    int ID = 1; std::string m_positionId; JobPosition *RobotPos = nullptr; std::string M_STRPOSNUM = "0";
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class EXTMOVCommand : public Command
{
    VELMO_COMMAND_CLASS(EXTMOVCommand)
    virtual std::string displayText() const;
    int extaxle = 1; int movtype = 0; int speedtype = 0; std::string varname;
    double handvalue = 0; double speedproportionfactor = 0;
};

class PathCommand : public Command
{
    VELMO_COMMAND_CLASS(PathCommand)
    int initialPath = 0; double xOffset = 0, yOffset = 0, zOffset = 0, aOffset = 0, bOffset = 0, cOffset = 0;
    int targetPath = 0; std::string varName = "I000"; int usePath = 0;
};

class IOCommand : public Command
{
    VELMO_COMMAND_CLASS(IOCommand)
    int group = -1; int groupValue = -1; std::string groupType; int portId = -1;
    double portValue = -1.0; bool valueIsVariant = false; int varType = 0; std::string varName;
    int sum = 0; int rate = 0; double time = 0; ParaVarCommand *ParaGroup = nullptr;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class VARCommand : public Command
{
    VELMO_COMMAND_CLASS(VARCommand)
    bool isVariableDeclaration() const override { return type == INT || type == DOUBLE || type == BOOLEAN; }
    std::string key = "I000"; int varType = 0; int intValue = 0; double doubleValue = 0;
    bool boolValue = false; std::string strValue = "0";
};

class OPCommand : public Command
{
    VELMO_COMMAND_CLASS(OPCommand)
    std::string key = "I000"; int desType = 2; std::string desValue = "0";
};

class LOGICAL_OPCommand : public Command
{
    VELMO_COMMAND_CLASS(LOGICAL_OPCommand)
    LOGICAL_OPCommand() : LOGICAL_OPCommand(LOGICAL_OP) {}
    int answerType = 6; std::string answerName = "GA001"; int firstType = 6;
    std::string firstName = "GA001"; int secondType = 6; std::string secondName = "GA001";
    int logicalType = 0;
};

class FORCESETCommand : public Command
{
    VELMO_COMMAND_CLASS(FORCESETCommand)
    int gVarType = 2; std::string gVarName = "GI001";
};

class TimerCommand : public Command
{
    VELMO_COMMAND_CLASS(TimerCommand)
    TimerCommand() : TimerCommand(TIMER) {}
    double duration = 0; std::string desValue = "0"; int desType = 0;
};

class WaitCommand : public TimerCommand
{
public:
    explicit WaitCommand(int type = WAIT);
    ~WaitCommand() override;
    std::string toJobText() const override;
    int now = 0; bool hasNow = false; CommandCondition *waitCondition = nullptr;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

// IF, WHILE and UNTIL: a keyword with a condition, or its closing keyword.
class IFCommand : public Command
{
    VELMO_COMMAND_CLASS(IFCommand)
    CommandCondition *ifcondition = nullptr;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};
class WHILECommand : public Command
{
    VELMO_COMMAND_CLASS(WHILECommand)
    CommandCondition *whileCondition = nullptr;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};
class UNTILCommand : public Command
{
    VELMO_COMMAND_CLASS(UNTILCommand)
    CommandCondition *untilCondition = nullptr;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class JUMPCommand : public Command
{
    VELMO_COMMAND_CLASS(JUMPCommand)
    std::string label = "tip"; bool jumpConditionFlag = false; CommandCondition *jumpCondition = nullptr;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class CallCommand : public Command { VELMO_COMMAND_CLASS(CallCommand) int lineNoToCall = 0; std::string jobName; };
class PROGRAMRUNCommand : public Command { VELMO_COMMAND_CLASS(PROGRAMRUNCommand) int programtype = 0; std::string jobname; };
class PTHREADCommand : public Command { VELMO_COMMAND_CLASS(PTHREADCommand) std::string jobName; int localOrGlobal = 0; };

class COORDCommand : public Command
{
    VELMO_COMMAND_CLASS(COORDCommand)
    int coordNum = 0; int coordType = 0; int varType = 0; std::string valueName = "I001";
    int CoordA = 1, CoordB = 1, CoordC = 1;
};

class UserCommand : public Command
{
    VELMO_COMMAND_CLASS(UserCommand)
    int ID = 1; int varType = 0; std::string m_newValue; std::string coord; std::string m_varName = " ";
};
class ToolCommand : public UserCommand
{
public:
    explicit ToolCommand(int type = TOOLFRAME_SET) : UserCommand(type) {}
};

class READPOSCommand : public Command
{
    VELMO_COMMAND_CLASS(READPOSCommand)
    std::string varname = "D001"; std::string positionId; std::string coord = "RF"; int axis = 1;
    int posidtype = 0; std::string posidname;
};

class POSCALCommand : public Command
{
    VELMO_COMMAND_CLASS(POSCALCommand)
    int caltype = 0; std::string positionId; std::string coord = "RF"; int axis = 1; int datatype = 0;
    std::string desData = "0"; int posidtype = 0; std::string posidname;
};

class POSCALALLCommand : public Command
{
    VELMO_COMMAND_CLASS(POSCALALLCommand)
    int caltype = 0; std::string positionId; std::string coord = "RF"; int datatype[14] = {};
    int posidtype = 0; std::string posidname; std::string calData[14];
    int valueCount = 0;
};

class TOFFSETCommand : public Command
{
    VELMO_COMMAND_CLASS(TOFFSETCommand)
    std::string coord = "RF"; std::string calData[7]; int datatype[7] = {}; int valueCount = 0;
};

class SETPOSMSGCommand : public Command
{
    VELMO_COMMAND_CLASS(SETPOSMSGCommand)
    int posidtype = 0; std::string positionId; std::string posidname; int posDataType[5] = {};
    std::string posData[5]; int valueCount = 0;
};

class COPYPOSCommand : public Command
{
    VELMO_COMMAND_CLASS(COPYPOSCommand)
    std::string cpposId; int cppostype = 0; std::string cpposname; std::string cpdposId;
    int cpdpostype = 0; std::string cpdposname; int cpaxletype = 0; std::vector<int> cpaxles;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class READPOSMSGCommand : public Command
{
    VELMO_COMMAND_CLASS(READPOSMSGCommand)
    int varType = 0; std::string positionId; std::string varName = "I001"; int message = 0;
};

class POS_REACHABLECommand : public Command
{
    VELMO_COMMAND_CLASS(POS_REACHABLECommand)
    int m_varType = 0; std::string positionId; int moveType = 0; std::string m_varname = "A001";
};

class READLINEARCommand : public Command { VELMO_COMMAND_CLASS(READLINEARCommand) int vartype = 0; std::string varname; };
class ClkCommand : public Command { VELMO_COMMAND_CLASS(ClkCommand) int m_vartype = 0; std::string m_varname; int ID = 1; };
class SENDMSGCommand : public Command { VELMO_COMMAND_CLASS(SENDMSGCommand) std::string sendChar; int ID = 1; };
class PARSEMSGCommand : public Command
{
    VELMO_COMMAND_CLASS(PARSEMSGCommand)
    int expvarType = 0; std::string explainValue = "GI001"; int ID = 1; int clearCache = 0;
};
class READCOMMCommand : public Command
{
    VELMO_COMMAND_CLASS(READCOMMCommand)
    int ID = 1; int commType = 0; std::string positionId; std::string m_varname = "GI001";
};
class MSG_CONN_STCommand : public Command
{
    VELMO_COMMAND_CLASS(MSG_CONN_STCommand)
    int m_varType = 0; std::string m_valueName = "A001"; int ID = 1;
};
class OPENCLOSEMSGCommand : public Command { VELMO_COMMAND_CLASS(OPENCLOSEMSGCommand) int ID = 1; };
class PRINTMSGCommand : public Command { VELMO_COMMAND_CLASS(PRINTMSGCommand) std::string printChar; };

class SCREWCommand : public Command
{
    VELMO_COMMAND_CLASS(SCREWCommand)
    int screwID = 1; int screwType = 0; int varType = 3; std::string varName = "GI001"; double maxSpinTime = 0;
};

class SeamFindCommand : public Command
{
    VELMO_COMMAND_CLASS(SeamFindCommand)
    int m_searchNetID = 0, m_searchProID = 0, m_searchCorrect = 0, m_searchFeaturePA = 0,
        m_searchFeaturePB = 0, m_searchFeaturePC = 0, m_searchWorkPieNum = 0, m_searchtaskNum = 0,
        m_searchUserCoord = 0, m_searchToolCoord = 0;
};

class TIGWeldCommand : public Command
{
    VELMO_COMMAND_CLASS(TIGWeldCommand)
    double timeOFTIG = 0; double l1 = 0; double l2 = 0; int typeOFTIG = 0;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class ARCBUILTINCommand : public Command
{
    VELMO_COMMAND_CLASS(ARCBUILTINCommand)
    int ID = 0; std::vector<double> Value;
protected:
    void extraToJson(Json::Value &) const override;
    void extraFromJson(const Json::Value &, JobProgram *) override;
    void packMembers(FieldIO &) override;
};

class GEARINCommand : public Command { VELMO_COMMAND_CLASS(GEARINCommand) int mainAxle = 1; int followAxle = 1; double proportionfactor = 1.0; };
class MRESETCommand : public Command { VELMO_COMMAND_CLASS(MRESETCommand) int exterAxis = 0; };
class POLISHCommand : public Command { VELMO_COMMAND_CLASS(POLISHCommand) int times = 0; int angle = 0; int polishID = 1; int time = 0; };
class TRACKCommand : public Command { VELMO_COMMAND_CLASS(TRACKCommand) int ID = 1; int segmentParam = 1; double delay = 0; };
class LASERCommand : public Command { VELMO_COMMAND_CLASS(LASERCommand) int ID = 1; };
class ARCTRACKCommand : public Command { VELMO_COMMAND_CLASS(ARCTRACKCommand) int ID = 1; };
class AITOCommand : public Command { VELMO_COMMAND_CLASS(AITOCommand) int ain = 1; int aout = 1; double para1 = 0, para2 = 0, para3 = 0; };
class SysSettingCommand : public Command { VELMO_COMMAND_CLASS(SysSettingCommand) double speed = 0; int sUnit = 2; };
class CRAFTLINECommand : public Command { VELMO_COMMAND_CLASS(CRAFTLINECommand) int line = 1; };
class SWITCHSYNCCommand : public Command { VELMO_COMMAND_CLASS(SWITCHSYNCCommand) int syncgroup = 0; };
class USERDEFINECommand : public Command { VELMO_COMMAND_CLASS(USERDEFINECommand) int id = 1; };
class DragCommand : public Command { VELMO_COMMAND_CLASS(DragCommand) std::string trackName; int trackSpeed = 10; };
class CMDNOTECommand : public Command { VELMO_COMMAND_CLASS(CMDNOTECommand) std::string note; };

class WINDOWCommand : public Command
{
    VELMO_COMMAND_CLASS(WINDOWCommand)
    std::string text1, text2, text3, text4, variable; int count = 1; int value1 = 0, value2 = 0, value3 = 0;
};

#undef VELMO_COMMAND_CLASS
