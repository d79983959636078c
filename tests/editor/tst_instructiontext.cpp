// Display text of instructions: each instruction is written as its job-text
// line, read by the real job-language parser (a JSON patch sets what the
// language cannot write), and its descriptive and keyword texts are compared
// exactly, with degrees shown and not shown.
#include "app.h"
#include "commands.h"
#include "instructiontext.h"
#include "jobprogram.h"

#include <QtTest>
#include <json/json.h>
#include <map>
#include <memory>
#include <set>

namespace {

// Two IO boards: board 1 with 16 digital inputs and outputs and 4 analog
// inputs and outputs, some of them named (the output and analog-output name
// lists are shorter than the boards' port counts); board 2 with 16 inputs,
// 8 outputs and 2 analog ports of each kind, no names.
QVector<IoBoardConfig> testBoards()
{
    IoBoardConfig one;
    one.digitalPortCounts = { 16, 16 };
    one.analogPortCounts = { 4, 4 };
    for (int i = 0; i < 16; ++i)
        one.dinNames << QString();
    one.dinNames[2] = QStringLiteral("Clamp");
    one.doutNames = QStringList{ QStringLiteral("Lamp"), QStringLiteral("Valve") };
    one.ainNames = QStringList{ QString(), QStringLiteral("Pressure"), QString(), QString() };
    IoBoardConfig two;
    two.digitalPortCounts = { 16, 8 };
    two.analogPortCounts = { 2, 2 };
    return { one, two };
}

InstructionTextOptions testOptions(bool degrees)
{
    InstructionTextOptions o;
    o.degrees = degrees;
    o.ioBoards = testBoards();
    o.weldNote = [](int id) { return id == 3 ? QStringLiteral("Root pass") : QString(); };
    o.weaveNote = [](int id) { return id == 4 ? QStringLiteral("Wide") : QString(); };
    return o;
}

std::string jobText(const std::string &line)
{
    return "E001 = 0,1,0,0,0,0,0,1,2,3,0,0,0,0,100,0,0,0,0,0,0\n"
           "P001 = 0,1,0,0,0,0,0,1,2,3,4,5,6,0\n"
           "ROBOTTYPE = [R_GENERAL_1S]\nDOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\nNOP\n"
           + line + "\nEND\n";
}

void mergeInto(Json::Value &target, const Json::Value &patch)
{
    for (const std::string &key : patch.getMemberNames()) {
        if (patch[key].isNull())
            target.removeMember(key);
        else
            target[key] = patch[key];
    }
}

// Degrees: 0 off, 1 on, 2 the same text either way.
enum { DegOff = 0, DegOn = 1, DegBoth = 2 };

} // namespace

class TstInstructionText : public QObject
{
    Q_OBJECT
private slots:
    void general_data();
    void general() { check(); }
    void motion_data();
    void motion() { check(); }
    void seamSearch_data();
    void seamSearch() { check(); }
    void processNumbers_data();
    void processNumbers() { check(); }
    void welding_data();
    void welding() { check(); }
    void programFlow_data();
    void programFlow() { check(); }
    void palletConveyor_data();
    void palletConveyor() { check(); }
    void conditionsVariables_data();
    void conditionsVariables() { check(); }
    void messagesDevices_data();
    void messagesDevices() { check(); }
    void pressTending_data();
    void pressTending() { check(); }
    void pointReading_data();
    void pointReading() { check(); }
    void waitLoopFrames_data();
    void waitLoopFrames() { check(); }
    void io_data();
    void io() { check(); }
    void jumpLogic_data();
    void jumpLogic() { check(); }
    void pointModification_data();
    void pointModification() { check(); }
    void arcSpray_data();
    void arcSpray() { check(); }
    void frames_data();
    void frames() { check(); }

    void portTexts_data();
    void portTexts();
    void fillIsOnePass();
    void numberFormats_data();
    void numberFormats();
    void fixedLinesAndUnknownKinds();
    void missingOperands();
    void everyKindHasText();
    void pendantOptions();

private:
    static void columns();
    static void row(const char *name, const char *line, const char *patch, int degrees, const char *description,
                    const char *keyword);
    void check();
    Command *instruction(const QString &line, const QString &patch);

    std::vector<std::unique_ptr<JobProgram>> m_programs;
    std::vector<std::unique_ptr<Command>> m_commands;
};

void TstInstructionText::columns()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("patch");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("keyword");
}

void TstInstructionText::row(const char *name, const char *line, const char *patch, int degrees,
                             const char *description, const char *keyword)
{
    QTest::newRow(name) << QString::fromUtf8(line) << QString::fromUtf8(patch) << degrees
                        << QString::fromUtf8(description) << QString::fromUtf8(keyword);
}

Command *TstInstructionText::instruction(const QString &line, const QString &patch)
{
    const std::string text = jobText(line.toStdString());
    std::string error;
    JobProgram *program = parseJobText(text.data(), text.size(), &error);
    if (!program) {
        qWarning("parse error: %s", error.c_str());
        return nullptr;
    }
    m_programs.emplace_back(program);
    Command *command = program->commandAt(1);
    if (!command || patch.isEmpty())
        return command;
    Json::Value json = command->toJson();
    Json::Value changes;
    Json::CharReaderBuilder builder;
    std::string errors;
    const std::string patchText = patch.toStdString();
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(patchText.data(), patchText.data() + patchText.size(), &changes, &errors)) {
        qWarning("bad patch: %s", errors.c_str());
        return nullptr;
    }
    mergeInto(json, changes);
    m_commands.emplace_back(createCommandFromJson(json, program));
    return m_commands.back().get();
}

void TstInstructionText::check()
{
    QFETCH(QString, line);
    QFETCH(QString, patch);
    QFETCH(int, degrees);
    QFETCH(QString, description);
    QFETCH(QString, keyword);
    Command *command = instruction(line, patch);
    QVERIFY(command);
    for (int deg = 0; deg <= 1; ++deg) {
        if (degrees != DegBoth && degrees != deg)
            continue;
        const InstructionTextOptions options = testOptions(deg == 1);
        QCOMPARE(instructionDescriptionText(*command, options), description);
        QCOMPARE(instructionKeywordText(*command, options), keyword);
    }
}

// ---------------------------------------------------------------- tables

void TstInstructionText::general_data()
{
    columns();
    row("comment shows its job line", "##注释 comment$$", "", DegBoth, "##注释 comment$$", "");
    row("no template: AITOON", "AITOON AIN1 AOUT2  0.5  1  2", "", DegBoth, "AITOON AIN1 AOUT2  0.5  1  2", "");
    row("no template: PUNCH_MOVE", "PUNCH_MOVE MovJ P001 50 1", "", DegBoth, "PUNCH_MOVE MovJ P001 50 1", "");
    row("no template: USERDEFINE", "USERDEFINE ID = 3", "", DegBoth, "USERDEFINE ID = 3", "");
    row("disabled line keeps no mark", "STOPRUN DISABLE", "", DegBoth, "停止运行", "");
    row("variable speed has no unit", "MOVL P001 V = D003 PL = 0 ACC = 10 DEC = 10 0", "", DegBoth,
        "直线 P001 速度D003  平滑0 加速度10 减速度10 0", "");
}

void TstInstructionText::motion_data()
{
    columns();
    row("MOVJ worked example", "MOVJ P001 VJ = 20 % PL = 2 ACC = 50 DEC = 60 0", "", DegBoth,
        "点到点 P001 速度20%  平滑2 加速度50 减速度60 0", "");
    row("MOVC variable PL and acceleration", "MOVC P001 V = 100 mm/s PL = I001 ACC = GD005 DEC = 10 0.5", "", DegBoth,
        "圆弧 P001 速度100毫米/秒  平滑I001 加速度GD005 减速度10 0.5", "");
    row("MOVS variable time", "MOVS P001 V = 250.5 mm/s PL = 0 ACC = 10 DEC = 10 I002", "", DegBoth,
        "曲线 P001 速度250.5毫米/秒  平滑0 加速度10 减速度10 I002", "");
    row("IMOV joint frame", "IMOV P001 VJ = 5 %RF PL = 0 ACC = 10 DEC = 10 0", "", DegBoth,
        "增量 P001 速度5% 关节 平滑0 加速度10 减速度10 0", "");
    row("IMOV Cartesian frame", "IMOV P001 V = 5 mm/sBF PL = 0 ACC = 10 DEC = 10 0", "", DegBoth,
        "增量 P001 速度5毫米/秒 直角 平滑0 加速度10 减速度10 0", "");
    row("IMOV unknown frame", "IMOV P001 V = 5 mm/sUF PL = 0 ACC = 10 DEC = 10 0", R"({"imovecoord":"XF"})", DegBoth,
        "增量 P001 速度5毫米/秒  平滑0 加速度10 减速度10 0", "");
    row("SAMOV tool frame", "SAMOV P001 VJ = 20 %RF PL = 0 ACC = 10 DEC = 10 0", R"({"imovecoord":"TF"})", DegBoth,
        "定点移动 P001 速度20毫米/秒 工具 平滑0 加速度10 减速度10 0", "");
    row("MOVCA posture 1", "MOVCA P001 V = 100 mm/s PL = 1 ACC = 10 DEC = 10 SPIN = 1 0", "", DegBoth,
        "整圆 P001 速度100毫米/秒 平滑1 加速度10 减速度10 六轴不转 0", "");
    row("MOVCA posture 3 has no word", "MOVCA P001 V = 100 mm/s PL = 1 ACC = 10 DEC = 10 SPIN = 3 0", "", DegBoth,
        "整圆 P001 速度100毫米/秒 平滑1 加速度10 减速度10  0", "");
    row("CIL shows its ID", "CIL P001 V = 100 mm/s PL = 0 ACC = 10 DEC = 10 ID = 4 0", "", DegBoth,
        "相贯线 P001 速度100毫米/秒  平滑0 加速度10 减速度10  ID:4 0", "");
    row("point selector 2 shows no point", "MOVJ P001 VJ = 20 % PL = 0 ACC = 10 DEC = 10 0", R"({"posidtype":2})", DegBoth,
        "点到点  速度20%  平滑0 加速度10 减速度10 0", "");
    row("point through a variable", "MOVL P$I001 V = 100 mm/s PL = 0 ACC = 10 DEC = 10 0", "", DegBoth,
        "直线 P$I001 速度100毫米/秒  平滑0 加速度10 减速度10 0", "");
    row("MOVJDOUBLE shows no PL", "MOVJDOUBLE P001 VJ = 20 % PL = 0 ACC = 10 DEC = 10 0", "", DegBoth,
        "双机点到点 P001 速度20%   加速度10 减速度10 0", "");
    row("MOVCADOUBLE posture", "MOVCADOUBLE P001 V = 100 mm/s PL = 0 ACC = 10 DEC = 10 SPIN = 2 0", "", DegBoth,
        "双机整圆 P001 速度100毫米/秒   加速度10 减速度10 六轴旋转 0", "");
    row("POLISH_EDGE", "POLISH_EDGE P001 V = 50 mm/s PL = 0 ACC = 10 DEC = 10 T = 3 ID = 1 ANGLE = 30 0", "", DegBoth,
        "棱边打磨 P001 速度50毫米/秒 平滑0 加速度10 减速度10 次数3 ID1 角度30 0", "");
    row("LASER_CIRCLE", "LASER_CIRCLE P001 R = 5 V = 20 mm/s ACC = 10 DEC = 10 M = 2 0", "", DegBoth,
        "切割圆 P001 半径5毫米 最大速度20mm/s 加速度10 减速度10 补差2毫米 0", "");
    row("LASER_RECTANGLE shows its job line", "LASER_RECTANGLE P001 LENGTH = 10 WIDTH = 5 V = 20 mm/s ACC = 10 DEC = 10", "",
        DegBoth, "LASER_RECTANGLE P001 LENGTH = 10 WIDTH = 5 V = 20 mm/s ACC = 10 DEC = 10", "");
    row("LASER_MIDDLEHOLE shows its job line", "LASER_MIDDLEHOLE P001 LENGTH = 10 WIDTH = 5 VJ = 20 % ACC = 10 DEC = 10", "",
        DegBoth, "LASER_MIDDLEHOLE P001 LENGTH = 10 WIDTH = 5 VJ = 20 % ACC = 10 DEC = 10", "");
    row("LASER_HEX shows its job line", "LASER_HEX P001 SIDE = 3 V = 20 mm/s ACC = 10 DEC = 10", "", DegBoth,
        "LASER_HEX P001 SIDE = 3 V = 20 mm/s ACC = 10 DEC = 10", "");
}

void TstInstructionText::seamSearch_data()
{
    columns();
    row("SEARCH_INITIALIZE with correction", "SEARCH_INITIALIZE ID = 1 PRO = 2 CORR = 0", "", DegBoth,
        "寻位_初始化 寻位文件号ID1 程序ID2 修正", "");
    row("SEARCH_INITIALIZE without", "SEARCH_INITIALIZE ID = 1 PRO = 2 CORR = 1", "", DegBoth,
        "寻位_初始化 寻位文件号ID1 程序ID2 不修正", "");
    row("SEARCH_INITIALIZE unknown correction", "SEARCH_INITIALIZE ID = 1 PRO = 2 CORR = 0", R"({"m_searchCorrect":2})",
        DegBoth, "", "");
    row("SEARCH_MEASURE", "SEARCH_MEASURE ID = 1 POINT = 2 PART = 1 TASK = 3", "", DegBoth,
        "寻位_测量 寻位文件号ID1 特征点ID2 工件号1 任务号3", "");
    row("SEARCH_CORR", "SEARCH_CORR ID = 1 POINTA = 1 POINTB = 2 POINTC = 3", "", DegBoth,
        "寻位_修正 寻位文件号ID1 特征点A ID1 特征点B ID2 特征点C ID3", "");
    row("SEARCH_CANCELCORR", "SEARCH_CANCELCORR ID = 1 USER = 2", "", DegBoth, "寻位_取消修正 寻位文件号ID1 用户坐标号2", "");
    row("SEARCH_CALBR", "SEARCH_CALBR ID = 1 USER = 2 PART = 1 TASK = 3 TOOL = 4", "", DegBoth,
        "寻位_标定 寻位文件号ID1 用户坐标号2 工具坐标号4 工件号1 任务号3", "");
    row("SEARCH_OFF", "SEARCH_OFF ID = 5", "", DegBoth, "寻位_结束 寻位文件号ID5", "");
    row("SEARCH_START point laser", "SEARCH_START ID = 1 TYPE = 1", "", DegBoth, "寻位开始 寻位文件号:1 点激光", "");
    row("SEARCH_START arc", "SEARCH_START ID = 1 TYPE = 2", "", DegBoth, "寻位开始 寻位文件号:1 电弧", "");
    row("SEARCH_START unknown sensing", "SEARCH_START ID = 1 TYPE = 1", R"({"senseType":3})", DegBoth, "", "");
    row("SEARCH_STATIC", "SEARCH_STATIC ID = 1 2 P001 1.5", "", DegBoth, "静态寻位 寻位文件号:1 寻位参数表号:2 P001 参数表延时 1.5", "");
    row("SEARCH_DYNAMIC preparation point", "SEARCH_DYNAMIC P001 ID = 1 TYPE = 0 V = 12.5 mm/s PL = 0 ACC = 10", "", DegBoth,
        "动态寻位 P001 寻位文件号:1 准备点 速度12.5mm/s 平滑0 加速度10", "");
    row("SEARCH_DYNAMIC variable speed", "SEARCH_DYNAMIC P001 ID = 1 TYPE = 0 V = D001 PL = 0 ACC = 10", "", DegBoth,
        "动态寻位 P001 寻位文件号:1 准备点 速度D001 平滑0 加速度10", "");
    row("SEARCH_DYNAMIC point through a variable", "SEARCH_DYNAMIC P001 ID = 1 TYPE = 0 V = 12.5 mm/s PL = 0 ACC = 10",
        R"({"posidtype":1,"posidname":"P$I002"})", DegBoth,
        "动态寻位 P$I002 寻位文件号:1 准备点 速度12.5mm/s 平滑0 加速度10", "");
    row("SEARCH_DYNAMIC start point", "SEARCH_DYNAMIC P001 ID = 2 1 TYPE = 1 P001 0.5", "", DegBoth,
        "动态寻位 P001 寻位文件号:2 寻位参数表号:1 寻位开始点 P001 参数表延时 0.5", "");
    row("SEARCH_CALC user frame from 3 points", "SEARCH_CALC PART = 0 TYPE = 5 P001 P001 P001 2", "", DegBoth,
        "寻位计算 通用 3点计算用户坐标系 P001 P001 P001 2", "");
    row("SEARCH_CALC vector", "SEARCH_CALC PART = 0 TYPE = 9 P001 P001 50 P001", "", DegBoth,
        "寻位计算 通用 向量计算 P001 P001 长度50 P001", "");
    row("SEARCH_CALC diameter whatever the method", "SEARCH_CALC PART = 0 TYPE = 5 P001 P001 P001 2",
        R"({"artifactType":1,"calculType":7,"positionOutId":"P009"})", DegBoth, "寻位计算 内外径 2维偏移+旋转 P001 P001 P001 P009", "");
    row("SEARCH_CALC unknown method", "SEARCH_CALC PART = 0 TYPE = 5 P001 P001 P001 2", R"({"calculType":10})", DegBoth,
        "", "");
    row("SEARCH_CALC empty point keeps its blanks", "SEARCH_CALC PART = 0 TYPE = 5 P001 P001 P001 2", R"({"position2Id":""})",
        DegBoth, "寻位计算 通用 3点计算用户坐标系 P001  P001 2", "");
    row("SEARCH_END", "SEARCH_END ID = 1", "", DegBoth, "寻位结束 寻位文件号:1", "");
    row("SEARCH_OFFSET", "SEARCH_OFFSET P001", "", DegBoth, "寻位偏移 P001", "");
    row("SEARCH_OFFSETEND", "SEARCH_OFFSETEND", "", DegBoth, "寻位偏移结束", "");
}

void TstInstructionText::processNumbers_data()
{
    columns();
    row("TIGWELDON spot time", "TIGWELDON T = 0.5 L2 = 20", "", DegBoth, "鱼鳞焊开始 点焊时间0.5秒 空走距离20毫米", "");
    row("TIGWELDON weld length", "TIGWELDON L1 = 3 L2 = 2", "", DegBoth, "鱼鳞焊开始 焊接距离3毫米 空走距离2毫米", "");
    row("TIGWELDON unknown form", "TIGWELDON L1 = 3 L2 = 2", R"({"typeOFTIG":0})", DegBoth, "", "");
    row("TIGWELDOFF", "TIGWELDOFF", "", DegBoth, "鱼鳞焊结束", "");
    row("LASER_ON", "LASER_ON ID = 2", "", DegBoth, "激光开始 ID:2", "");
    row("LASER_OFF", "LASER_OFF", "", DegBoth, "激光结束", "");
    row("LASERTRACK_ON", "LASERTRACK_ON ID = 1 2 0.5", "", DegBoth, "激光追踪开始 跟踪文件号:1 跟踪参数表号:2 参数表延时:0.5", "");
    row("LASERTRACK_OFF", "LASERTRACK_OFF ID =  1", "", DegBoth, "激光追踪结束 跟踪文件号:1", "");
    row("ARCTRACKON", "ARCTRACKON ID = 1", "", DegBoth, "电弧跟踪开始 跟踪文件号:1", "");
    row("ARCTRACKOFF", "ARCTRACKOFF ID = 2", "", DegBoth, "电弧跟踪结束 跟踪文件号:2", "");
    row("VISION_RUN", "VISION_RUN ID = 1", "", DegBoth, "视觉开始 工艺号:1", "");
    row("VISION_TRG", "VISION_TRG ID = 1", "", DegBoth, "视觉触发 工艺号:1", "");
    row("VISION_POSNUM keeps two blanks", "VISION_POSNUM ID = 2 I010", "", DegBoth, "获取视觉位置个数 工艺号:2  I010", "");
    row("VISION_POSNUM empty field", "VISION_POSNUM ID = 2 I010", R"({"M_STRPOSNUM":""})", DegBoth, "获取视觉位置个数 工艺号:2  ", "");
    row("VISION_POS", "VISION_POS  ID = 1 P001", "", DegBoth, "获取视觉位置 工艺号:1 P001", "");
    row("VISION_CLEAR", "VISION_CLEAR ID = 1", "", DegBoth, "清除视觉位置信息 工艺号:1", "");
    row("VISION_END", "VISION_END ID = 1", "", DegBoth, "视觉结束 工艺号:1", "");
    row("ARCBUILTIN worked example", "ARCBUILTIN ID = 3 1 2.5 10", "", DegBoth, "焊机内置工艺 内置工艺号:3 1.00 2.50 10.00", "");
    row("ARCBUILTIN without values", "ARCBUILTIN ID = 3 1", R"({"Value":[]})", DegBoth, "焊机内置工艺 内置工艺号:3", "");
    row("PALOFF", "PALOFF ID = 3 B001", "", DegBoth, "码垛结束判断 ID:3 B001", "");
    row("PH_PALOFF same as PALOFF", "PH_PALOFF ID = 3 B001", "", DegBoth, "码垛结束判断 ID:3 B001", "");
}

void TstInstructionText::welding_data()
{
    columns();
    row("ARCSET ramp by time", "ARCSET V= 22.5 A= 180 1 200 -99999", "", DegBoth, "焊接设置 电压22.5V 电流180A 1 200 N", "");
    row("ARCSET ramp by distance", "ARCSET V= 22.5 A= 180 2 -99999 15", "", DegBoth, "焊接设置 电压22.5V 电流180A 2 N 15", "");
    row("ARCSET no ramp", "ARCSET V= 22.5 A= 180 1 200 -99999", R"({"arcsetRamp":0})", DegBoth, "焊接设置 电压22.5V 电流180A 0 N N", "");
    row("ARCSET unknown ramp", "ARCSET V= 22.5 A= 180 1 200 -99999", R"({"arcsetRamp":3})", DegBoth, "焊接设置 电压22.5V 电流180A", "");
    row("WVON without note", "WVON #3", "", DegBoth, "摆焊开始 工艺号3  ", "");
    row("WVON with note", "WVON #4", "", DegBoth, "摆焊开始 工艺号4 Wide", "");
    row("WVOFF", "WVOFF ", "", DegBoth, "摆焊结束", "");
    row("FEEDWIRE", "FEEDWIRE T = 2", "", DegBoth, "焊接设置 送丝 延时2秒", "");
    row("REFP", "REFP 1 GP001", "", DegBoth, "摆焊参考点 参考点1 GP001", "");
    row("SPOTWELD", "SPOTWELD ID = 1 T = 0.5", "", DegBoth, "点焊 工艺号1 焊接时间0.5", "");
    row("WELDPATHSTART", "WELDPATHSTART", "", DegBoth, "初始焊道记录开始", "");
    row("WELDPATHSTOP", "WELDPATHSTOP", "", DegBoth, "初始焊道记录结束", "");
    row("WELDPATHOFFSET worked example", "WELDPATHOFFSET WELDPATH1 1.5 0 -2 0 0 90 WELDPATH2", "", DegBoth,
        "焊道偏移计算 焊道1 1.5 0 -2 0 0 90 焊道2", "");
    row("WELDPATHCOUNT", "WELDPATHCOUNT I001 7", "", DegBoth, "焊道数计算 I001 7", "");
    row("STARTOFFSETWELD", "STARTOFFSETWELD", "", DegBoth, "运行偏移焊道", "");
}

void TstInstructionText::programFlow_data()
{
    columns();
    row("TIMER constant", "TIMER T = 0.5", "", DegBoth, "延时0.5秒", "");
    row("TIMER variable", "TIMER T = D001", "", DegBoth, "延时 D001", "");
    row("CALL", "CALL [$sub1$]", "", DegBoth, "调用子程序 sub1", "");
    row("SPEED", "SPEED = 50 %", "", DegBoth, "全局速度50%", "");
    row("PTHREAD_START local", "PTHREAD_START [$task1$] LOCAL", "", DegBoth, "开启线程 task1 局部", "");
    row("PTHREAD_END global", "PTHREAD_END [$BG1$] GLOBAL", "", DegBoth, "退出线程 BG1 全局", "");
    row("PTHREAD_END unknown scope", "PTHREAD_END [$BG1$] GLOBAL", R"({"localOrGlobal":5})", DegBoth, "退出线程 BG1 ", "");
    row("PAUSERUN all", "PAUSERUN ALL", "", DegBoth, "暂停运行 全部", "");
    row("PAUSERUN main", "PAUSERUN MAIN", "", DegBoth, "暂停运行 主程序", "");
    row("PAUSERUN named", "PAUSERUN [$job2$]", "", DegBoth, "暂停运行 job2", "");
    row("PAUSERUN unknown scope", "PAUSERUN ALL", R"({"programtype":3})", DegBoth, "", "");
    row("CONTINUERUN main", "CONTINUERUN MAIN", "", DegBoth, "继续运行 主程序", "");
    row("CONTINUERUN named", "CONTINUERUN [$job2$]", "", DegBoth, "继续运行 job2", "");
    row("CONTINUERUN of all has no text", "CONTINUERUN MAIN", R"({"programtype":0})", DegBoth, "", "");
    row("STOPRUN", "STOPRUN", "", DegBoth, "停止运行", "");
    row("RESTARTRUN", "RESTARTRUN", "", DegBoth, "重新运行", "");
    row("CLKSTART", "CLKSTART ID = 1 D001", "", DegBoth, "计时开始 序号=1 D001", "");
    row("CLKSTOP", "CLKSTOP ID = 2", "", DegBoth, "计时结束 序号=2", "");
    row("CLKRESET", "CLKRESET ID = 3", "", DegBoth, "计时复位 序号=3", "");
    row("WINDOW two options", "WINDOW [$Continue?$] I001 2 [$yes$] 1 [$no$] 0", "", DegBoth, "弹窗指令 Continue? I001 2 yes 1 no 0", "");
    row("WINDOW one option", "WINDOW [$Continue?$] I001 2 [$yes$] 1 [$no$] 0", R"({"count":1})", DegBoth,
        "弹窗指令 Continue? I001 1 yes 1", "");
    row("WINDOW three options", "WINDOW [$Continue?$] I001 2 [$yes$] 1 [$no$] 0",
        R"({"count":3,"text4":"later","value3":7})", DegBoth, "弹窗指令 Continue? I001 3 yes 1 no 0 later 7", "");
    row("WINDOW no options", "WINDOW [$Continue?$] I001 2 [$yes$] 1 [$no$] 0", R"({"count":0})", DegBoth, "", "");
    row("WINDOW prompt with placeholders", "WINDOW [$Continue?$] I001 2 [$yes$] 1 [$no$] 0",
        R"({"text1":"rate %2 of %1","text2":"%9"})", DegBoth, "弹窗指令 rate %2 of %1 I001 2 %9 1 no 0", "");
}

void TstInstructionText::palletConveyor_data()
{
    columns();
    row("PALENTER joint", "PALENTER ID = 1 MovJ  VJ = 50 % PL = 3 ACC = 80 DEC = 80 ON OFF 0", "", DegBoth,
        "码垛入口点 工艺号1 速度50% 平滑3 加速度80 减速度80 0", "");
    row("PALENTER linear", "PALENTER ID = 1 MovL  V = 200 mm/s PL = 3 ACC = 80 DEC = 80 ON OFF 0", "", DegBoth,
        "码垛入口点 工艺号1 速度200毫米/秒 平滑3 加速度80 减速度80 0", "");
    row("PALSHIFT", "PALSHIFT ID = 1 MovJ  VJ = 20 % PL = 1 ACC = 30 DEC = 30  0", "", DegBoth,
        "码垛辅助点 工艺号1 速度20% 平滑1 加速度30 减速度30 0", "");
    row("PALREAL circular", "PALREAL ID = 1 MovC  V = 100 mm/s PL = 1 ACC = 30 DEC = 30  0", "", DegBoth,
        "码垛工件点 工艺号1 速度100毫米/秒 平滑1 加速度30 减速度30 0", "");
    row("pallet point variable speed", "PALREAL ID = 1 MovC  V = D001 PL = 1 ACC = 30 DEC = 30  0", R"({"moveType":"MovX"})",
        DegBoth, "码垛工件点 工艺号1 速度D001 平滑1 加速度30 减速度30 0", "");
    row("pallet point unknown motion", "PALREAL ID = 1 MovC  V = 100 mm/s PL = 1 ACC = 30 DEC = 30  0",
        R"({"moveType":"MovX"})", DegBoth, "码垛工件点 工艺号1 速度 平滑1 加速度30 减速度30 0", "");
    row("PALLET unloading", "PALLET ID = 1 TYPE = 2 NUM = 10", "", DegBoth, "码垛 工艺号:1 类型:卸货 数量=10 ", "");
    row("PALLET loading", "PALLET ID = 1 TYPE = 0 NUM = 10", "", DegBoth, "码垛 工艺号:1 类型:码货 数量=10 ", "");
    row("PALON", "PALON ID = 2 TYPE = 1 [-] [-] [-] MULTI = 0", "", DegBoth, "码垛开始 工艺号2 类型1 [-] [-] [-] 多重码垛0", "");
    row("PH_PALON", "PH_PALON ID = 1 TYPE = 1 I001 I002 I003 MULTI = 1", "", DegBoth,
        "码垛开始 工艺号1 类型1 I001 I002 I003 多重码垛1", "");
    row("PALGRIPPER", "PALGRIPPER ID = 1 GRIPPERS = 2", "", DegBoth, "抓取工具 工艺号1 抓手2", "");
    row("PALCLEAR", "PALCLEAR ID = 1", "", DegBoth, "码垛复位 工艺号1", "");
    row("CONVEYOR_ON point", "CONVEYOR_ON P001 ID = 1 V = 150 mm/s ACC = 100", "", DegBoth,
        "传送带跟踪开始 P001 工艺号 1 速度150毫米/秒 加速度100", "");
    row("CONVEYOR_ON workpiece", "CONVEYOR_ON OUTP ID = 2 V = 500 mm/s ACC = 100", "", DegBoth,
        "传送带跟踪开始 工件点 工艺号 2 速度500毫米/秒 加速度100", "");
    row("CONVEYOR_ON no point", "CONVEYOR_ON P001 ID = 1 V = 150 mm/s ACC = 100", R"({"posidtype":3})", DegBoth,
        "传送带跟踪开始  工艺号 1 速度150毫米/秒 加速度100", "");
    row("CONVEYOR_ON unknown target", "CONVEYOR_ON P001 ID = 1 V = 150 mm/s ACC = 100", R"({"m_postype":2})", DegBoth, "", "");
    row("CONVEYOR_OFF", "CONVEYOR_OFF ID = 1", "", DegBoth, "传送带跟踪结束 工艺号 1", "");
    row("CONVEYOR_CHECKPOS", "CONVEYOR_CHECKPOS ID = 1", "", DegBoth, "传送带工件检测开始 工艺号 1", "");
    row("CONVEYOR_CHECKEND", "CONVEYOR_CHECKEND ID = 1", "", DegBoth, "传送带工件检测结束 工艺号 1", "");
    row("CONVEYOR_POS", "CONVEYOR_POS ID = 1 P001", "", DegBoth, "获取传送带跟踪位置 工艺号 1 P001", "");
}

void TstInstructionText::conditionsVariables_data()
{
    columns();
    row("IF worked example", "IF (I001 == 5)", "", DegBoth, "如果 ( I001 == 5 ) ", "IF (I001 == 5)");
    row("IF <> and != differ", "IF (I001 == 5)",
        R"({"ifcondition":{"keyType":1,"key":"I001","logicType":0,"desType":0,"desValue":"5"}})", DegBoth,
        "如果 ( I001 <> 5 ) ", "IF (I001 <> 5)");
    row("IF comparison out of range shows none", "IF (I001 == 5)",
        R"({"ifcondition":{"keyType":1,"key":"I001","logicType":9,"desType":0,"desValue":"5"}})", DegBoth,
        "如果 ( I001  5 ) ", "IF (I001  5)");
    row("IF !=", "IF (I001 != 5)", "", DegBoth, "如果 ( I001 != 5 ) ", "IF (I001 != 5)");
    row("IF digital input", "IF (DIN3 == 1)", "", DegBoth, "如果 ( DIN1-3 Clamp == 1 ) ", "IF (DIN1-3 Clamp == 1)");
    row("IF input on board 2", "IF (DIN17 == 1)", "", DegBoth, "如果 ( DIN2-1 == 1 ) ", "IF (DIN2-1 == 1)");
    row("IF right side input", "IF (I001 > DIN3)", "", DegBoth, "如果 ( I001 > DIN1-3 Clamp ) ", "IF (I001 > DIN1-3 Clamp)");
    row("IF read-back output shows its text", "IF (I001 == 5)",
        R"({"ifcondition":{"keyType":9,"key":"OUT2","inNumLeft":2,"logicType":1,"desType":0,"desValue":"1"}})", DegBoth,
        "如果 ( OUT2 == 1 ) ", "IF (OUT2 == 1)");
    row("ELSEIF", "ELSEIF (GB003 != B004)", "", DegBoth, "否则如果 ( GB003 != B004 ) ", "ELSEIF (GB003 != B004)");
    row("ELSE", "ELSE", "", DegBoth, "否则", "");
    row("ENDIF", "ENDIF", "", DegBoth, "结束如果", "");
    row("UNTIL analog input", "UNTIL (I001 >= AIN2)", "", DegBoth, "直到 当( I001 >= AIN1-2 Pressure )时",
        "UNTIL (I001 >= AIN1-2 Pressure)");
    row("ENDUNTIL", "ENDUNTIL", "", DegBoth, "结束直到", "");
    row("INT", "INT I001 = 5", "", DegBoth, "整型 I001 = 5", "");
    row("DOUBLE", "DOUBLE D001 = 2.5", "", DegBoth, "浮点型 D001 = 2.5", "");
    row("BOOLEAN", "BOOLEAN B001 = 1", "", DegBoth, "布尔型 B001 = 1", "");
    row("SETINT", "SETINT I001 = GI002", "", DegBoth, "赋值整型 I001 = GI002", "");
    row("SETDOUBLE value as stored", "SETDOUBLE D002 = GD001", R"({"strValue":"1.50"})", DegBoth, "赋值浮点型 D002 = 1.50", "");
    row("SETBOOL", "SETBOOL B001 = GA001", "", DegBoth, "赋值布尔型 B001 = GA001", "");
    row("POS_REACHABLE linear", "POS_REACHABLE  MOVL P001 B001", "", DegBoth, "到达判断 直线 P001 B001", "");
    row("POS_REACHABLE unknown motion", "POS_REACHABLE  MOVL P001 B001", R"({"moveType":4})", DegBoth, "到达判断  P001 B001", "");
    row("READPOSMSG configuration", "READPOSMSG P001 SHARP GI002", "", DegBoth, "读取点位信息 P001 形态 GI002", "");
    row("READPOSMSG tool number", "READPOSMSG P001 SHARP GI002", R"({"message":0})", DegBoth, "读取点位信息 P001 工具号 GI002", "");
    row("READPOSMSG unknown property", "READPOSMSG P001 SHARP GI002", R"({"message":5})", DegBoth, "读取点位信息 P001  GI002", "");
}

void TstInstructionText::messagesDevices_data()
{
    columns();
    row("SENDMSG free text is not filled again", "SENDMSG ID = 1 #$D001#", R"({"sendChar":"%1 and %2"})", DegBoth,
        "发送数据 工艺号1 %1 and %2", "");
    row("PARSEMSG keeps cache", "PARSEMSG ID = 1 GI006 CLEARCACHE = 0", "", DegBoth, "解析数据 工艺号1 GI006 不清除", "");
    row("PARSEMSG clears cache", "PARSEMSG ID = 1 GI006 CLEARCACHE = 1", "", DegBoth, "解析数据 工艺号1 GI006 清除", "");
    row("PARSEMSG unknown cache flag", "PARSEMSG ID = 1 GI006 CLEARCACHE = 1", R"({"clearCache":2})", DegBoth,
        "解析数据 工艺号1 GI006", "");
    row("PRINTMSG", "PRINTMSG #hello#", "", DegBoth, "输出信息 hello", "");
    row("PRINTMSG with placeholders", "PRINTMSG #hello#", R"({"printChar":"50%2 done %1"})", DegBoth, "输出信息 50%2 done %1", "");
    row("SPRAY_POSE constant speed", "SPRAY_POSE ID = 2 V = 300 mm/s ACC = 20 DEC = 20 50", "", DegBoth,
        "喷涂姿态 轨迹组号=2 速度=300 毫米/秒 加速度=20 减速度=20 50", "");
    row("SPRAY_POSE variable speed", "SPRAY_POSE ID = 2 V = D001 ACC = 20 DEC = 20 50", "", DegBoth,
        "喷涂姿态 轨迹组号=2 速度=D001 加速度=20 减速度=20 50", "");
    row("POLISH_CONTINUE", "POLISH_CONTINUE ID = 1 TIMES = 3 ANGLE = -45 0", "", DegBoth, "打磨继续 工艺号=1 次数=3 角度=-45 0", "");
    row("POLISH_OFF", "POLISH_OFF ID = 1", "", DegBoth, "打磨结束 工艺号=1", "");
    row("SCREW free turning", "SCREW ID = 2 FREE GI001 1.5", "", DegBoth, "电批 程序号=2 自由旋转 GI001 1.5", "");
    row("SCREW whole spin time", "SCREW ID = 2 FREE GI001 2", "", DegBoth, "电批 程序号=2 自由旋转 GI001 2", "");
    row("SCREW tighten", "SCREW ID = 1 TIGHT GD005", "", DegBoth, "电批 程序号=1 拧紧 GD005", "");
    row("SCREW loosen", "SCREW ID = 1 UNSCREW A001", "", DegBoth, "电批 程序号=1 拧松 A001", "");
    row("SCREW unknown kind", "SCREW ID = 1 UNSCREW A001", R"({"screwType":3})", DegBoth, "", "");
    row("EXTMOV follow", "EXTMOV 1 FOLLOW 0.5", "", DegBoth, "外部轴随动 外部轴1 随动 0.5", "");
    row("EXTMOV follow ignores the speed kind", "EXTMOV 1 FOLLOW 0.5", R"({"speedtype":1,"varname":"D001"})", DegBoth,
        "外部轴随动 外部轴1 随动 0.5", "");
    row("EXTMOV constant speed from a variable", "EXTMOV 2 CONST I001", "", DegBoth, "外部轴随动 外部轴2 恒速 I001", "");
    row("EXTMOV constant speed value", "EXTMOV 2 CONST I001", R"({"speedtype":0,"handvalue":12.5})", DegBoth,
        "外部轴随动 外部轴2 恒速 12.5", "");
    row("ENDEXTMOV", "ENDEXTMOV", "", DegBoth, "外部轴随动停止", "");
    row("READLINEAR", "READLINEAR GD001", "", DegBoth, "读取线速度 GD001", "");
    row("ENDREADLINEAR", "ENDREADLINEAR", "", DegBoth, "读取线速度停止", "");
    row("GEARIN", "GEARIN 1 1 1.5", "", DegBoth, "电子齿轮 主轴J1 随动轴O1 1.50", "GEARIN J1 O1 1.5");
    row("GEARIN whole ratio", "GEARIN 1 2 2", "", DegBoth, "电子齿轮 主轴J1 随动轴O2 2.00", "GEARIN J1 O2 2");
    row("ENDGEARIN", "ENDGEARIN", "", DegBoth, "电子齿轮停止", "");
    row("PH_MULTIPLEPUNON", "PH_MULTIPLEPUNON ID = 2  PREV", "", DegBoth, "冲压多重冲压开始 冲床编号2 前站", "");
    row("PH_MULTIPLEPUNOFF", "PH_MULTIPLEPUNOFF ID = 2  LOCAL", "", DegBoth, "冲压多重冲压结束 冲床编号2 本站", "");
    row("PH_MULTIPLEPUNOFF unknown station", "PH_MULTIPLEPUNOFF ID = 2  LOCAL", R"({"workstation":3})", DegBoth,
        "冲压多重冲压结束 冲床编号2 ", "");
}

void TstInstructionText::pressTending_data()
{
    columns();
    row("move joint", "PH_TOPREVSAFEPOS P001 MovJ VJ = 20 % PL = 0", "", DegBoth, "前往前站待机点 P001 关节 速度20% 平滑0", "");
    row("move linear", "PH_TOPREVSAFEPOS P001 MovL V = 250.5 mm/s PL = 0", "", DegBoth,
        "前往前站待机点 P001 直线 速度250.5毫米/秒 平滑0", "");
    row("move with process number", "PH_TOPREVUPPOS P001 MovJ VJ = 20 % PL = 0 ID = 3", "", DegBoth,
        "前往前站上方点 P001 关节 速度20% 平滑0 工艺号3", "");
    row("process number only when pallet is on", "PH_TOPREVUPPOS P001 MovJ VJ = 20 % PL = 0 ID = 3", R"({"palletOn":0})",
        DegBoth, "前往前站上方点 P001 关节 速度20% 平滑0", "");
    row("linear to external point synchronised", "PH_REACHPICKPOS E001 MovL V = 100 mm/s PL = 1 SYNC = 1", "", DegBoth,
        "到达取料点 E001 直线 速度100毫米/秒 平滑1 同步", "");
    row("linear to external point not synchronised", "PH_REACHPICKPOS E001 MovL V = 100 mm/s PL = 1 SYNC = 1",
        R"({"sync":2})", DegBoth, "到达取料点 E001 直线 速度100毫米/秒 平滑1 不同步", "");
    row("linear to global external point", "PH_REACHPICKPOS E001 MovL V = 100 mm/s PL = 1 SYNC = 1",
        R"({"positionId":"GE001"})", DegBoth, "到达取料点 GE001 直线 速度100毫米/秒 平滑1 同步", "");
    row("five characters not beginning GE", "PH_REACHPICKPOS E001 MovL V = 100 mm/s PL = 1 SYNC = 1",
        R"({"positionId":"E0001"})", DegBoth, "到达取料点 E0001 直线 速度100毫米/秒 平滑1", "");
    row("joint to external point", "PH_REACHDROPPOS E001 MovJ VJ = 20 % PL = 0", R"({"sync":1})", DegBoth,
        "到达放料点 E001 关节 速度20% 平滑0", "");
    row("process number before synchronisation", "PH_REACHPICKPOS E001 MovL V = 100 mm/s PL = 1 SYNC = 1",
        R"({"palletOn":1,"ID":4})", DegBoth, "到达取料点 E001 直线 速度100毫米/秒 平滑1 工艺号4 同步", "");
    row("unknown motion keeps the appended phrase", "PH_TOPREVUPPOS P001 MovJ VJ = 20 % PL = 0 ID = 2",
        R"({"moveType":"MovC"})", DegBoth, " 工艺号2", "");
    row("return to own safe point", "PH_RELOCALSAFEPOS P001 MovJ VJ = 20 % PL = 0", "", DegBoth, "回到本站待机点 P001 关节 速度20% 平滑0", "");
    row("start press previous station", "PH_STARTPUNCH PREV", "", DegBoth, "开始冲压 前站", "");
    row("check before pick", "PH_DEALBEFOREPICK LOCAL", "", DegBoth, "取料前检测处理 本站", "");
    row("wait for press unknown station", "PH_WAITPUNCHDONE PREV", R"({"workstation":2})", DegBoth, "", "");
    row("check after drop", "PH_DEALAFTERDROP LOCAL UNNOTICE", "", DegBoth, "放料后检测处理 本站 不通知", "");
    row("check after pick", "PH_DEALAFTERPICK PREV NOTICE", "", DegBoth, "取料后检测处理 前站 通知", "");
    row("check after pick unknown station", "PH_DEALAFTERPICK PREV NOTICE", R"({"workstation":4})", DegBoth,
        "取料后检测处理  通知", "");
    row("fixture open", "PH_FIXTUREOPEN FIXTURE_ID = 1 500", "", DegBoth, "治具开启 治具一 500", "");
    row("fixture close unknown fixture", "PH_FIXTURECLOSE FIXTURE_ID = 2 500", R"({"fixture":3})", DegBoth, "治具关闭  500", "");
    row("wait for press top dead centre", "PH_WAITDIN PREVTOPPOS ID = 1 1", R"({"waitInValue":1,"ID":2})", DegBoth,
        "冲压等待输入 本站冲床上死点 冲床编号2 1", "");
    row("wait for auxiliary input", "PH_WAITDIN FIXTURE1CHECK 1", R"({"waitInValue":7})", DegBoth, "冲压等待输入 辅助输入2  1", "");
    row("output unknown", "PH_DOUT PICKCOMPLETE 1", R"({"outValue":6})", DegBoth, "冲压输出  1", "");
    row("output fixture one", "PH_DOUT PICKCOMPLETE 1", R"({"outValue":0})", DegBoth, "冲压输出 治具一动作 1", "");
    row("SETPOSMSG direct point", "SETPOSMSG P001 1 0 [-] 2 3", "", DegBoth,
        "设置点位信息 P001 坐标系1 角度/弧度0 形态[-] 工具号2 用户坐标号3 ", "");
    row("SETPOSMSG point through a variable", "SETPOSMSG P001 1 0 [-] 2 3", R"({"posidtype":1,"posidname":"P$INT"})", DegBoth,
        "设置点位信息 P$INT 坐标系1 角度/弧度0 形态[-] 工具号2 用户坐标号3 ", "");
}

void TstInstructionText::pointReading_data()
{
    columns();
    row("READPOS", "READPOS D001 P001 BF 3", "", DegBoth, "读取点位 D001 P001 直角 3轴", "READPOS D001 P001 BF J3");
    row("READPOS external axis", "READPOS D001 P001 BF 9", "", DegBoth, "读取点位 D001 P001 直角 O2", "READPOS D001 P001 BF O2");
    row("READPOS first external axis", "READPOS D001 P001 BF 8", "", DegBoth, "读取点位 D001 P001 直角 O1", "READPOS D001 P001 BF O1");
    row("READPOS current position", "READPOS D001 CURPOS BF 3", "", DegBoth, "读取点位 D001 当前位置 直角 3轴",
        "READPOS D001 CURPOS BF J3");
    row("READPOS point through a variable", "READPOS D001 CURPOS BF 3", R"({"posidtype":1,"posidname":"P$INT"})", DegBoth,
        "读取点位 D001 P$INT 直角 3轴", "READPOS D001 P$INT BF J3");
    row("READPOS unknown frame", "READPOS D001 P001 BF 3", R"({"coord":"XF"})", DegBoth, "读取点位 D001 P001  3轴",
        "READPOS D001 P001 XF J3");
    row("COPYPOS current position with axes", "COPYPOS CURPOS TO P001 1 2 9", "", DegBoth, "复制点位 当前位置 到 P001 1 2 O2", "");
    row("COPYPOS indirect source", "COPYPOS GP$GI003 TO P001", "", DegBoth, "复制点位 GP$GI003 到 P001", "");
    row("COPYPOS unknown source kind", "COPYPOS P001 TO P001 3", R"({"cppostype":2})", DegBoth, " 3", "");
    row("POS_STRETCH line", "POS_STRETCH LINE P001 P001 5 2.5 P001 P001", R"({"position1Id":"P011","position2Id":"P012","position3Id":"P013","position1OutId":"P014","position2OutId":"P015"})",
        DegBoth, "点位拉伸 直线 P011 P013 起点偏移 5 终点偏移2.5 P014 P015", "");
    row("POS_STRETCH arc", "POS_STRETCH ARC P001 P001 P001 10 20.5 P001 P001", R"({"position1Id":"P011","position2Id":"P012","position3Id":"P013","position1OutId":"P014","position2OutId":"P015"})",
        DegBoth, "点位拉伸 圆弧 P011 P012 P013 起点偏移 10 终点偏移20.5 P014 P015", "");
    row("POS_STRETCH unknown kind", "POS_STRETCH LINE P001 P001 5 2.5 P001 P001", R"({"stretchType":2})", DegBoth, "", "");
    row("TOFFSETON joint frame never converted", "TOFFSETON RF 1 2 3 1.5 0 0 D001", "", DegBoth,
        "轨迹偏移开始 关节 1 2 3 1.500000 0 0 D001", "TOFFSETON RF 1 2 3 1.500000 0 0 D001");
    row("TOFFSETON tool frame in degrees", "TOFFSETON TF 1 2 3 1.5 0 3.14159265 D001", "", DegOn,
        "轨迹偏移开始 工具 1 2 3 85.9437 0 180 D001", "TOFFSETON TF 1 2 3 85.9437 0 180 D001");
    row("TOFFSETON tool frame in radians", "TOFFSETON TF 1 2 3 1.5 0 3.14159265 D001", "", DegOff,
        "轨迹偏移开始 工具 1 2 3 1.500000 0 3.141593 D001", "TOFFSETON TF 1 2 3 1.500000 0 3.141593 D001");
    row("TOFFSETOFF", "TOFFSETOFF", "", DegBoth, "轨迹偏移结束", "");
}

void TstInstructionText::waitLoopFrames_data()
{
    columns();
    row("WAIT not continuous", "WAIT (DIN5 == 1)", "", DegBoth, "等待 (DIN1-5 == 1) 不连续", "WAIT (DIN1-5 == 1) NOW = 0");
    row("WAIT with time, continuous", "WAIT (DIN5 == 1)  T = 2.5 NOW = 1", "", DegBoth, "等待 (DIN1-5 == 1) T = 2.5 连续",
        "WAIT (DIN1-5 == 1) T = 2.5 NOW = 1");
    row("WAIT any now value is continuous", "WAIT (DIN5 == 1)  T = 2.5 NOW = 1", R"({"now":3})", DegBoth,
        "等待 (DIN1-5 == 1) T = 2.5 连续", "WAIT (DIN1-5 == 1) T = 2.5 NOW = 1");
    row("WAIT read-back output", "WAIT (DIN5 == 1)",
        R"({"waitCondition":{"keyType":9,"key":"OUT2","inNumLeft":2,"logicType":1,"desType":0,"desValue":"1"}})", DegBoth,
        "等待 (DOUT1-2 Valve == 1) 不连续", "WAIT (DOUT1-2 Valve == 1) NOW = 0");
    row("WHILE", "WHILE (I001 <= 10)", "", DegBoth, "循环 当( I001 <= 10 )时", "WHILE (I001 <= 10)");
    row("WHILE read-back output keeps its text", "WHILE (I001 <= 10)",
        R"({"whileCondition":{"keyType":9,"key":"OUT2","inNumLeft":2,"logicType":1,"desType":0,"desValue":"1"}})", DegBoth,
        "循环 当( OUT2 == 1 )时", "WHILE (OUT2 == 1)");
    row("ENDWHILE", "ENDWHILE", "", DegBoth, "结束循环", "");
    row("LABEL as stored", "LABEL [$L1$]", R"({"label":"*L1"})", DegBoth, "标签 *L1", "");
    row("CRAFTLINE", "CRAFTLINE 3", "", DegBoth, "工艺跳行 3", "");
    row("FORCESET", "FORCESET GI005", "", DegBoth, "全局变量值写入变量 GI005 文件中", "");
    row("ADD", "ADD I001 1", "", DegBoth, "I001 加 1", "");
    row("SUB", "SUB I001 GD003", "", DegBoth, "I001 减 GD003", "");
    row("MUL", "MUL D001 2.5", "", DegBoth, "D001 乘 2.5", "");
    row("DIV", "DIV D001 I002", "", DegBoth, "D001 除以 I002", "");
    row("MOD", "MOD I001 I002", "", DegBoth, "I001 模 I002", "");
    row("SIN", "SIN D001 0", "", DegBoth, "正弦 D001 0", "");
    row("COS", "COS D001 D002", "", DegBoth, "余弦 D001 D002", "");
    row("ATAN", "ATAN D001 D002", "", DegBoth, "反正切 D001 D002", "");
    row("READCOMM Ethernet", "READCOMM ID = 1 EHTERNET TO GP001 I001", "", DegBoth, "读取 工艺号1 以太网 到 GP001 I001", "");
    row("READCOMM Modbus", "READCOMM ID = 2 MODBUS TO P001 GI003", "", DegBoth, "读取 工艺号2 Modbus 到 P001 GI003", "");
    row("READCOMM unknown channel", "READCOMM ID = 1 EHTERNET TO GP001 I001", R"({"commType":2})", DegBoth,
        "读取 工艺号1  到 GP001 I001", "");
    row("SWITCHTOOL variable", "SWITCHTOOL (GI003)", "", DegBoth, "切换工具坐标 (GI003)", "");
    row("SWITCHTOOL constant", "SWITCHTOOL (2)", "", DegBoth, "切换工具坐标 (2)", "");
    row("SWITCHUSER", "SWITCHUSER (GI005)", "", DegBoth, "切换用户坐标 (GI005)", "");
    row("USERCOORD_TRANS none in the middle", "USERCOORD_TRANS (1) (0) (3)", "", DegBoth, "用户坐标转换(1)(无)(3)", "");
    row("SWITCHSYNC none", "SWITCHSYNC 0", "", DegBoth, "切换外部轴 组号 无", "");
    row("SWITCHSYNC group", "SWITCHSYNC 2", "", DegBoth, "切换外部轴 组号 2", "");
    row("MRESET all", "MRESET 0", "", DegBoth, "复位外部轴多圈转动量 全部轴", "");
    row("MRESET one axis", "MRESET 2", "", DegBoth, "复位外部轴多圈转动量 O2", "");
    row("DRAG_TRAJECTORY without markers", "DRAG_TRAJECTORY ##track1$$ 10", R"({"trackName":"##ab$$"})", DegBoth,
        "拖拽轨迹 ab 速率10", "");
    row("MOVJEXT", "MOVJEXT E001 VJ = 20 % PL = 0 ACC = 10 DEC = 10 0", "", DegBoth,
        "外部轴点到点 E001 速度20% 平滑0 加速度10 减速度10 0", "");
    row("MOVJEXT variable speed", "MOVJEXT E001 VJ = D001 PL = 0 ACC = 10 DEC = 10 0", "", DegBoth,
        "外部轴点到点 E001 速度D001 平滑0 加速度10 减速度10 0", "");
    row("MOVLEXT synchronised", "MOVLEXT E001 V = 100 mm/s PL = 1 ACC = 50 DEC = 50 SYNC = 1 0", "", DegBoth,
        "外部轴直线 E001 速度100毫米/秒 平滑1 加速度50 减速度50 同步是 0", "");
    row("MOVLEXT unknown synchronisation", "MOVLEXT E001 V = 100 mm/s PL = 1 ACC = 50 DEC = 50 SYNC = 2 0", "", DegBoth,
        "外部轴直线 E001 速度100毫米/秒 平滑1 加速度50 减速度50 同步 0", "");
    row("MOVCEXT variable synchronisation", "MOVCEXT E001 V = 100 mm/s PL = 0 ACC = 10 DEC = 10 SYNC = I003 0", "", DegBoth,
        "外部轴圆弧 E001 速度100毫米/秒 平滑0 加速度10 减速度10 同步I003 0", "");
}

void TstInstructionText::io_data()
{
    columns();
    row("DIN group of eight shows the number", "DIN I001 IG#(5)", "", DegBoth, "IO输入 I001 8路输入(5)", "DIN I001 IG#(5)");
    row("DIN single input shows the port", "DIN I001 IN#(3)", "", DegBoth, "IO输入 I001 1路输入(DIN1-3 Clamp)",
        "DIN I001 IN#(DIN1-3 Clamp)");
    row("DIN port no board carries", "DIN I001 IN#(40)", "", DegBoth, "IO输入 I001 1路输入( )", "DIN I001 IN#( )");
    row("DIN unknown group", "DIN I001 IG#(5)", R"({"groupType":"XX#"})", DegBoth, "IO输入 I001 (5)", "DIN I001 XX#(5)");
    row("READ_DOUT", "READ_DOUT I001 OT#(2) ", "", DegBoth, "读取输出 I001 1路输出(DOUT1-2 Valve) ",
        "READ_DOUT I001 OT#(DOUT1-2 Valve) ");
    row("READ_DOUT output past the name list", "READ_DOUT I001 OT#(5) ", "", DegBoth, "读取输出 I001 1路输出(DOUT1-5) ",
        "READ_DOUT I001 OT#(DOUT1-5) ");
    row("DOUT single output", "DOUT OT#(3) 1 T = 0.5", "", DegBoth, "IO输出 1路输出(DOUT1-3) 1 时间 0.5", "DOUT OT#(DOUT1-3) 1 T = 0.5");
    row("DOUT constant port truncated", "DOUT OT#(3) 1 T = 0.5", R"({"ParaGroup":{"value":0,"data":3.7,"varname":""}})", DegBoth,
        "IO输出 1路输出(DOUT1-3) 1 时间 0.5", "DOUT OT#(DOUT1-3) 1 T = 0.5");
    row("DOUT group shows the constant", "DOUT OT#(3) 1 T = 0.5",
        R"({"groupType":"OG#","ParaGroup":{"value":0,"data":3.7,"varname":""}})", DegBoth, "IO输出 8路输出(3.7) 1 时间 0.5",
        "DOUT OG#(3.7) 1 T = 0.5");
    row("DOUT variable port and value", "DOUT OGH#(I002) I005 T = 0.5", "", DegBoth, "IO输出 4路输出(I002) I005 时间 0.5",
        "DOUT OGH#(I002) I005 T = 0.5");
    row("AOUT", "AOUT AOUT1 2.5", "", DegBoth, "模拟输出 AOUT1-1 2.5", "AOUT AOUT1-1 2.5");
    row("AOUT on board 2", "AOUT AOUT6 2.5", "", DegBoth, "模拟输出 AOUT2-2 2.5", "AOUT AOUT2-2 2.5");
    row("AIN named port", "AIN D001 AIN2", "", DegBoth, "模拟输入 D001 AIN1-2 Pressure", "AIN D001 AIN1-2 Pressure");
    row("PULSEOUT", "PULSEOUT RATE = 100 SUM = 20", "", DegBoth, "脉冲输出 频率=100 个数=20", "");
}

void TstInstructionText::jumpLogic_data()
{
    columns();
    row("JUMP unconditional", "JUMP [$L1$]", "", DegBoth, "跳转 [$L1$]", "JUMP [$L1$]");
    row("JUMP on a digital input", "JUMP [$L1$]  WHEN (DIN3 == 1)", "", DegBoth, "跳转 [$L1$] 当 (DIN1-3 Clamp == 1)",
        "JUMP [$L1$] WHEN (DIN1-3 Clamp == 1)");
    row("JUMP without condition flag hides the condition", "JUMP [$L1$]  WHEN (DIN3 == 1)", R"({"jumpConditionFlag":false})",
        DegBoth, "跳转 [$L1$]", "JUMP [$L1$]");
    row("LOGICAL_OP AND with an input", "LOGICAL_OP GB001 = B001 AND DIN3", "", DegBoth, "逻辑运算 GB001 = B001 与 DIN1-3 Clamp",
        "LOGICAL_OP GB001 = B001 AND DIN1-3 Clamp");
    row("LOGICAL_OP OR", "LOGICAL_OP GB001 = B001 OR B002", "", DegBoth, "逻辑运算 GB001 = B001 或 B002",
        "LOGICAL_OP GB001 = B001 OR B002");
    row("LOGICAL_OP NOT", "LOGICAL_OP B002 = NOT I001", "", DegBoth, "逻辑运算 B002 = I001 非 ", "LOGICAL_OP B002 = NOT I001");
    row("LOGICAL_OP input tail not a number", "LOGICAL_OP GB001 = B001 AND DIN3", R"({"secondName":"DINx"})", DegBoth,
        "逻辑运算 GB001 = B001 与  ", "LOGICAL_OP GB001 = B001 AND  ");
    row("LOGICAL_OP unknown operation", "LOGICAL_OP GB001 = B001 AND DIN3", R"({"logicalType":3})", DegBoth, "", "");
    row("OPENMSG", "OPENMSG ID = 7", "", DegBoth, "打开数据 ID=7", "");
    row("CLOSEMSG", "CLOSEMSG ID = 1", "", DegBoth, "关闭数据 ID=1", "");
    row("MSG_CONN_ST", "MSG_CONN_ST 1 A001", "", DegBoth, "获取信息连接状态 工艺号1 A001", "");
    row("MOVCOMM joint", "MOVCOMM  MovJ  VJ = 50 % PL = 3 ACC = 10 DEC = 10 0", "", DegBoth, "外部点 速度50% 平滑3 加速度10 减速度10 0", "");
    row("MOVCOMM spline", "MOVCOMM  MovJ  VJ = 50 % PL = 3 ACC = 10 DEC = 10 0",
        R"({"moveType":"MovS","ParaV":{"value":0,"data":100,"varname":""}})", DegBoth, "外部点 速度100毫米/秒 平滑3 加速度10 减速度10 0", "");
    row("MOVCOMM unknown motion has no speed", "MOVCOMM  MovJ  VJ = 50 % PL = 3 ACC = 10 DEC = 10 0", R"({"moveType":"MovX"})",
        DegBoth, "外部点 速度 平滑3 加速度10 减速度10 0", "");
    row("MOVCOMM variable speed", "MOVCOMM  MovJ  VJ = D001 PL = 3 ACC = 10 DEC = 10 0", "", DegBoth,
        "外部点 速度D001 平滑3 加速度10 减速度10 0", "");
}

void TstInstructionText::pointModification_data()
{
    columns();
    row("POSADD joint", "POSADD P001 RF 1 I001", "", DegBoth, "点位加 P001 关节 1轴 I001", "POSADD P001 RF J1 I001");
    row("POSSET rotation in degrees", "POSSET P001 BF 4 1.5708", "", DegOn, "点位改 P001 直角 4轴 90.0002", "POSSET P001 BF J4 90.0002");
    row("POSSET rotation radians", "POSSET P001 BF 4 1.5708", R"({"desData":"1.5708"})", DegOff, "点位改 P001 直角 4轴 1.5708",
        "POSSET P001 BF J4 1.5708");
    row("POSSET joint frame never converted", "POSSET P001 RF 4 1.5708", R"({"desData":"1.5708"})", DegOn,
        "点位改 P001 关节 4轴 1.5708", "POSSET P001 RF J4 1.5708");
    row("POSSET component 3 never converted", "POSSET P001 BF 3 1.5708", R"({"desData":"1.5708"})", DegOn,
        "点位改 P001 直角 3轴 1.5708", "POSSET P001 BF J3 1.5708");
    row("POSSET variable never converted", "POSSET P001 BF 4 D001", "", DegOn, "点位改 P001 直角 4轴 D001", "POSSET P001 BF J4 D001");
    row("POSSUB current position", "POSSUB P001 RF 2 5", R"({"positionId":"","desData":"5"})", DegBoth,
        "点位减 当前位置 关节 2轴 5", "POSSUB CurPosition RF J2 5");
    row("POSSUB external axis", "POSSUB P001 RF 8 5", R"({"desData":"5"})", DegBoth, "点位减 P001 关节 O1 5", "POSSUB P001 RF O1 5");
    row("POSADD unknown operation", "POSADD P001 RF 1 I001", R"({"caltype":5})", DegBoth, " P001 关节 1轴 I001", " P001 RF J1 I001");
    row("POSSETALL direct point in degrees", "POSSETALL P001 BF  1 2 3 3 0 0 0 8 9 10 11 12 13 14", "", DegOn,
        "点位全改 P001 直角 1 2 3 171.8873 0.0000 0.0000 0.0000", "POSSETALL P001 BF 1 2 3 171.887 0 0 0");
    row("POSSETALL indirect point in degrees", "POSSETALL P$I001 BF  1 2 3 3 0 0 0 8 9 10 11 12 13 14", "", DegOn,
        "点位全改 P$I001 直角 1 2 3 171.887 0 0 0 ", "POSSETALL P$I001 BF 1 2 3 171.887 0 0 0");
    row("POSADDALL external point", "POSADDALL E001 RF 1 2 3 4 5 6 7 8 9 10 11 12 13 14", "", DegBoth,
        "点位全加 E001 关节 1 2 3 4 5 6 7 8 9 10 11 12 13 14", "POSADDALL E001 RF 1 2 3 4 5 6 7 8 9 10 11 12 13 14");
    row("POSSUBALL indirect external point", "POSSUBALL P$I001 RF 1 2 3 4 5 6 7 8 9 10 11 12 13 14",
        R"({"posidname":"E$INT"})", DegBoth, "点位全减 E$INT 关节 1 2 3 4 5 6 7 8 9 10 11 12 13 14",
        "POSSUBALL E$INT RF 1 2 3 4 5 6 7 8 9 10 11 12 13 14");
    row("POSADDALL current position shows seven", "POSADDALL E001 RF 1 2 3 4 5 6 7 8 9 10 11 12 13 14",
        R"({"positionId":""})", DegBoth, "点位全加 当前位置 关节 1 2 3 4 5 6 7", "POSADDALL CurPosition RF 1 2 3 4 5 6 7");
}

void TstInstructionText::arcSpray_data()
{
    columns();
    row("ARCON worked example", "ARCON ID=3 G=(180,99999,0.2) W=(200,22.5) 0 1 0", "", DegBoth,
        "焊接开始 工艺号3 起弧=(180,N,0.2) 焊接=(200,22.5) 0 1 0Root pass",
        "ARCON ID=3 G=(180,N,0.2) W=(200,22.5) 0 1 0Root pass");
    row("ARCON without note", "ARCON ID=1 G=(99999,99999,99999) W=(120,22.5) 0 0 0", "", DegBoth,
        "焊接开始 工艺号1 起弧=(N,N,N) 焊接=(120,22.5) 0 0 0 ", "ARCON ID=1 G=(N,N,N) W=(120,22.5) 0 0 0 ");
    row("ARCON near the marker is a number", "ARCON ID=1 G=(99999,99999,99999) W=(120,22.5) 0 0 0",
        R"({"generatingOfArcCurrent":99999.5,"generatingOfArcVoltage":-99999.0})", DegBoth,
        "焊接开始 工艺号1 起弧=(99999.5,-99999,N) 焊接=(120,22.5) 0 0 0 ", "ARCON ID=1 G=(99999.5,-99999,N) W=(120,22.5) 0 0 0 ");
    row("ARCOFF all unset", "ARCOFF ID=0 Q=(99999,99999,99999) 0 0", "", DegBoth, "焊接结束 工艺号0 收弧=(N,N,N) 0 0",
        "ARCOFF ID=0 Q=(N,N,N) 0 0");
    row("ARCOFF values", "ARCOFF ID=2 Q=(120,18.5,0.3) 1 0", "", DegBoth, "焊接结束 工艺号2 收弧=(120,18.5,0.3) 1 0",
        "ARCOFF ID=2 Q=(120,18.5,0.3) 1 0");
    row("SPRAY_ON direct values", "SPRAY_ON G = 1 T = 2 AO = 0 2.5 3 1.5", "", DegBoth, "喷涂开始 喷枪=1 时序=2 模拟量组号=0 2.5 3 1.5", "");
    row("SPRAY_ON analog group", "SPRAY_ON G = 1 T = 2 AO = 2", "", DegBoth, "喷涂开始 喷枪=1 时序=2 模拟量组号=2", "");
    row("SPRAY_OFF", "SPRAY_OFF G = 1", "", DegBoth, "喷涂结束 喷枪=1", "");
    row("SPRAY_CHANGE", "SPRAY_CHANGE G = 1 T = 1 COLOR = 4", "", DegBoth, "喷涂换色 喷枪=1 时序=1 颜色=4", "");
    row("SPRAY_MOVE", "SPRAY_MOVE ID = 1 V = 300 mm/s PL = 2 ACC = 10 DEC = 10 0", "", DegBoth,
        "喷涂轨迹 轨迹组号=1 速度=300 毫米/秒 平滑=2 加速度=10 减速度=10 0", "");
    row("SPRAY_MOVE variable speed", "SPRAY_MOVE ID = 1 V = D001 PL = 2 ACC = 10 DEC = 10 0", "", DegBoth,
        "喷涂轨迹 轨迹组号=1 速度=D001 平滑=2 加速度=10 减速度=10 0", "");
}

void TstInstructionText::frames_data()
{
    // A constant keeps the single-blank variable name the instruction holds
    // for it, so two blanks stand before the value.
    columns();
    row("USERFRAME_SET five decimals", "USERFRAME_SET ID = 2 UX 0.7071068", "", DegBoth, "用户坐标修改 ID=2 UX  0.70711",
        "USERFRAME_SET ID = 2 UX  0.70711");
    row("USERFRAME_SET short value", "USERFRAME_SET ID = 2 UX 27.5813", "", DegBoth, "用户坐标修改 ID=2 UX  27.5813",
        "USERFRAME_SET ID = 2 UX  27.5813");
    row("USERFRAME_SET whole value", "USERFRAME_SET ID = 2 UX 24680", "", DegBoth, "用户坐标修改 ID=2 UX  24680",
        "USERFRAME_SET ID = 2 UX  24680");
    row("USERFRAME_SET six digits", "USERFRAME_SET ID = 2 UX 123456.7", "", DegBoth, "用户坐标修改 ID=2 UX  123457",
        "USERFRAME_SET ID = 2 UX  123457");
    row("USERFRAME_SET angle in degrees", "USERFRAME_SET ID = 2 UA 0.7853981", "", DegOn, "用户坐标修改 ID=2 UA  45",
        "USERFRAME_SET ID = 2 UA  45");
    row("USERFRAME_SET angle rounded to three", "USERFRAME_SET ID = 2 UA 0.5", "", DegOn, "用户坐标修改 ID=2 UA  28.648",
        "USERFRAME_SET ID = 2 UA  28.648");
    row("USERFRAME_SET half turn", "USERFRAME_SET ID = 2 UC -3.14159", "", DegOn, "用户坐标修改 ID=2 UC  -180",
        "USERFRAME_SET ID = 2 UC  -180");
    row("USERFRAME_SET angle in radians", "USERFRAME_SET ID = 2 UA 1.5708", "", DegOff, "用户坐标修改 ID=2 UA  1.5708",
        "USERFRAME_SET ID = 2 UA  1.5708");
    row("USERFRAME_SET D is no angle", "USERFRAME_SET ID = 2 UD 0.7654321", "", DegOn, "用户坐标修改 ID=2 UD  0.76543",
        "USERFRAME_SET ID = 2 UD  0.76543");
    row("USERFRAME_SET variable", "USERFRAME_SET ID = 2 UX GD003", "", DegBoth, "用户坐标修改 ID=2 UX GD003",
        "USERFRAME_SET ID = 2 UX GD003");
    row("TOOLFRAME_SET keeps every digit", "TOOLFRAME_SET ID = 1 TX 0.7654321", R"({"m_newValue":"0.7654321"})", DegBoth,
        "工具坐标修改 ID=1 TX  0.7654321", "TOOLFRAME_SET ID = 1 TX  0.7654321");
    row("TOOLFRAME_SET angle in degrees", "TOOLFRAME_SET ID = 1 TA 1.5708", "", DegOn, "工具坐标修改 ID=1 TA  90.0002",
        "TOOLFRAME_SET ID = 1 TA  90.0002");
    row("TOOLFRAME_SET variable", "TOOLFRAME_SET ID = 1 TU GD003", "", DegBoth, "工具坐标修改 ID=1 TU GD003",
        "TOOLFRAME_SET ID = 1 TU GD003");
}

// ---------------------------------------------------------------- the rest

void TstInstructionText::portTexts_data()
{
    QTest::addColumn<int>("kind");   // 0 DIN, 1 DOUT, 2 AIN, 3 AOUT
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("text");
    QTest::newRow("last input of board 1") << 0 << 16 << "DIN1-16";
    QTest::newRow("first input of board 2") << 0 << 17 << "DIN2-1";
    QTest::newRow("last input of board 2") << 0 << 32 << "DIN2-16";
    QTest::newRow("input past the boards") << 0 << 33 << " ";
    QTest::newRow("port 0") << 0 << 0 << " ";
    QTest::newRow("negative port") << 1 << -4 << " ";
    QTest::newRow("named input") << 0 << 3 << "DIN1-3 Clamp";
    QTest::newRow("output named") << 1 << 1 << "DOUT1-1 Lamp";
    QTest::newRow("output past its name list") << 1 << 16 << "DOUT1-16";
    QTest::newRow("output on board 2") << 1 << 24 << "DOUT2-8";
    QTest::newRow("output past board 2") << 1 << 25 << " ";
    QTest::newRow("analog input unnamed") << 2 << 1 << "AIN1-1";
    QTest::newRow("analog input named") << 2 << 2 << "AIN1-2 Pressure";
    QTest::newRow("analog output without name list") << 3 << 3 << "AOUT1-3";
    QTest::newRow("analog output board 2") << 3 << 6 << "AOUT2-2";
}

void TstInstructionText::portTexts()
{
    QFETCH(int, kind);
    QFETCH(int, port);
    QFETCH(QString, text);
    QString (*const fns[4])(const QVector<IoBoardConfig> &, int) = { dinPortText, doutPortText, ainPortText, aoutPortText };
    QCOMPARE(fns[kind](testBoards(), port), text);

    // Boards whose count list is short, and a fifth board, are read safely.
    QVector<IoBoardConfig> odd = testBoards();
    odd[0].digitalPortCounts = { 16 };
    odd[1].digitalPortCounts = {};
    odd[1].dinNames = QStringList{ QStringLiteral("x") };
    QCOMPARE(doutPortText(odd, 1), QStringLiteral(" "));
    QCOMPARE(dinPortText(odd, 16), QStringLiteral("DIN1-16"));
    QCOMPARE(dinPortText(odd, 17), QStringLiteral(" "));
    QVector<IoBoardConfig> five(5);
    for (IoBoardConfig &b : five)
        b.digitalPortCounts = { 0, 0 };
    five[1].digitalPortCounts = { 0, 8 };
    five[4].digitalPortCounts = { 4, 4 };
    QCOMPARE(doutPortText(five, 1), QStringLiteral("DOUT2-1"));
    QCOMPARE(dinPortText(five, 1), QStringLiteral(" "));
    QCOMPARE(dinPortText({}, 1), QStringLiteral(" "));
}

void TstInstructionText::fillIsOnePass()
{
    QCOMPARE(fillTemplate(QStringLiteral("%1-%2"), { QStringLiteral("%2"), QStringLiteral("b") }), QStringLiteral("%2-b"));
    QCOMPARE(fillTemplate(QStringLiteral("%3 %1(%2) "), { QStringLiteral("g"), QStringLiteral("p"), QStringLiteral("v") }),
             QStringLiteral("v g(p) "));
    QVector<QString> eleven;
    for (int i = 1; i <= 11; ++i)
        eleven << QString(QChar('a' + i - 1));
    QCOMPARE(fillTemplate(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11"), eleven),
             QStringLiteral("a b c d e f g h i j k"));
    QCOMPARE(fillTemplate(QStringLiteral("%1%"), { QStringLiteral("20") }), QStringLiteral("20%"));
    QCOMPARE(fillTemplate(QStringLiteral("%1%2"), { QStringLiteral("5"), QStringLiteral("%") }), QStringLiteral("5%"));
    QCOMPARE(fillTemplate(QStringLiteral("%2 then %5"), { QStringLiteral("x"), QStringLiteral("y") }), QStringLiteral("x then y"));
    QCOMPARE(fillTemplate(QStringLiteral("%1 %2"), { QStringLiteral("only") }), QStringLiteral("only %2"));
}

void TstInstructionText::numberFormats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 10.0 << "延时10秒";
    QTest::newRow("quarter") << 0.25 << "延时0.25秒";
    QTest::newRow("large") << 2.5e6 << "延时2.5e+06秒";
    QTest::newRow("small") << 1.5e-5 << "延时1.5e-05秒";
    QTest::newRow("third") << 1.0 / 3 << "延时0.333333秒";
    QTest::newRow("rounds to a million") << 999999.7 << "延时1e+06秒";
    QTest::newRow("negative") << -2.0 << "延时-2秒";
}

void TstInstructionText::numberFormats()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    TimerCommand timer;
    timer.duration = value;
    QCOMPARE(instructionDescriptionText(timer, testOptions(false)), text);
}

void TstInstructionText::fixedLinesAndUnknownKinds()
{
    Command *first = nullptr;
    std::string text = jobText("STOPRUN");
    std::unique_ptr<JobProgram> program(parseJobText(text.data(), text.size()));
    QVERIFY(program);
    first = program->commandAt(0);
    const InstructionTextOptions options = testOptions(false);
    QCOMPARE(instructionDescriptionText(*first, options), QStringLiteral("开始"));
    QCOMPARE(instructionDescriptionText(*program->commandAt(2), options), QStringLiteral("结束"));
    QCOMPARE(instructionKeywordText(*first, options), QString());

    // A kind no table knows (type codes from 207 on) shows its job line; a
    // class that does not belong to its type code does the same.
    Command *note = instruction(QStringLiteral("##note$$"), QString());
    QVERIFY(note);
    note->type = 207;
    QCOMPARE(instructionDescriptionText(*note, options), QStringLiteral("##note$$"));
    note->type = MOVJ;
    QCOMPARE(instructionDescriptionText(*note, options), QStringLiteral("##note$$"));
    note->type = IF;
    QCOMPARE(instructionKeywordText(*note, options), QString());
}

void TstInstructionText::missingOperands()
{
    Command *parsed = instruction(QStringLiteral("MOVJ P001 VJ = 20 % PL = 2 ACC = 50 DEC = 60 0"), QStringLiteral(R"({"ParaPL":null})"));
    QVERIFY(parsed);
    auto *move = dynamic_cast<MoveCommand *>(parsed);
    QVERIFY(move);
    delete move->ParaPL;   // whatever the JSON reader supplied, the instruction has none now
    move->ParaPL = nullptr;
    const InstructionTextOptions options = testOptions(false);
    const QString expected = QStringLiteral("点到点 P001 速度20%  平滑0 加速度50 减速度60 0");
    QCOMPARE(instructionDescriptionText(*move, options), expected);
    QVERIFY(!move->ParaPL);
    QCOMPARE(instructionDescriptionText(*move, options), expected);

    // An output without its port operand names the port by its number.
    auto *out = dynamic_cast<IOCommand *>(instruction(QStringLiteral("DOUT OT#(3) 1 T = 0.5"), QStringLiteral(R"({"portId":6})")));
    QVERIFY(out);
    delete out->ParaGroup;
    out->ParaGroup = nullptr;
    QCOMPARE(instructionDescriptionText(*out, options), QStringLiteral("IO输出 1路输出(6) 1 时间 0.5"));
    QCOMPARE(instructionKeywordText(*out, options), QStringLiteral("DOUT OT#(6) 1 T = 0.5"));
}

void TstInstructionText::everyKindHasText()
{
    const QString path = QFINDTESTDATA("../program/corpus/all_kinds.JBR");
    QVERIFY(!path.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    std::unique_ptr<JobProgram> program(parseJobText(bytes.constData(), size_t(bytes.size())));
    QVERIFY(program);

    // The corpus holds every kind: the 202 type codes with NOP and END (31).
    std::map<int, Command *> byType;
    for (int i = 0; program->commandAt(i); ++i)
        byType.emplace(program->commandAt(i)->type, program->commandAt(i));
    QStringList missing;
    for (int type = 1; type <= WINDOW; ++type) {
        if (!byType.count(type) && (isFactoryType(type) || type == DUMMY))
            missing << QString::number(type);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    QCOMPARE(int(byType.size()), 202);

    for (int deg = 0; deg <= 1; ++deg) {
        const InstructionTextOptions options = testOptions(deg == 1);
        for (int i = 0; program->commandAt(i); ++i) {
            Command *c = program->commandAt(i);
            const std::string before = Json::FastWriter().write(c->toJson());
            const std::string line = c->toJobText();
            const QString description = instructionDescriptionText(*c, options);
            instructionKeywordText(*c, options);
            QVERIFY2(!description.isEmpty(), line.c_str());
            QCOMPARE(Json::FastWriter().write(c->toJson()), before);
        }
    }
}

void TstInstructionText::pendantOptions()
{
    const bool saved = App::isDeg;
    App::isDeg = true;
    setInstructionNoteSources([](int id) { return QStringLiteral("weld %1").arg(id); }, nullptr);
    const InstructionTextOptions options = pendantInstructionTextOptions(testBoards());
    App::isDeg = saved;
    setInstructionNoteSources(nullptr, nullptr);

    QVERIFY(options.degrees);
    Command *arcon = instruction(QStringLiteral("ARCON ID=2 G=(99999,99999,99999) W=(120,22.5) 0 0 0"), QString());
    QVERIFY(arcon);
    QCOMPARE(instructionDescriptionText(*arcon, options), QStringLiteral("焊接开始 工艺号2 起弧=(N,N,N) 焊接=(120,22.5) 0 0 0weld 2"));
    Command *wvon = instruction(QStringLiteral("WVON #2"), QString());
    QVERIFY(wvon);
    QCOMPARE(instructionDescriptionText(*wvon, options), QStringLiteral("摆焊开始 工艺号2  "));
    Command *din = instruction(QStringLiteral("DIN I001 IN#(17)"), QString());
    QVERIFY(din);
    QCOMPARE(instructionKeywordText(*din, options), QStringLiteral("DIN I001 IN#(DIN2-1)"));
}

QTEST_GUILESS_MAIN(TstInstructionText)
#include "tst_instructiontext.moc"
