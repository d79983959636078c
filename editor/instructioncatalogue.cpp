#include "instructioncatalogue.h"

#include "program/command.h"

#include <QHash>

namespace InstructionCatalogue {

namespace {

const std::vector<Entry> kWeldingAlways1 = {
    {"ARCON", "焊接开始"}, {"ARCOFF", "焊接结束"}, {"ARCSET", "焊接设置"}, {"WVON", "摆焊开始"},
    {"WVOFF", "摆焊结束"}, {"CIL", "相贯线"}, {"TIGWELDON", "鱼鳞焊开始"}, {"TIGWELDOFF", "鱼鳞焊结束"},
    {"FEEDWIRE", "送丝"}};
const std::vector<Entry> kWeldingSeam = {
    {"LASERTRACK_ON", "激光追踪开始"}, {"LASERTRACK_OFF", "激光追踪结束"}, {"SEARCH_START", "寻位开始"},
    {"SEARCH_STATIC", "静态寻位"}, {"SEARCH_DYNAMIC", "动态寻位"}, {"SEARCH_CALC", "寻位计算"},
    {"SEARCH_END", "寻位结束"}, {"SEARCH_OFFSET", "寻位偏移"}, {"SEARCH_OFFSETEND", "寻位偏移结束"},
    {"ARCTRACKON", "电弧跟踪开始"}, {"ARCTRACKOFF", "电弧跟踪结束"}};
const std::vector<Entry> kWeldingVendor = {
    {"SEARCH_INITIALIZE", "寻位_初始化"}, {"SEARCH_MEASURE", "寻位_测量"}, {"SEARCH_CORR", "寻位_修正"},
    {"SEARCH_CANCELCORR", "寻位_取消修正"}, {"SEARCH_CALBR", "寻位_标定"}, {"SEARCH_OFF", "寻位_结束"}};
const std::vector<Entry> kWeldingAlways3 = {
    {"ARCBUILTIN", "焊机内置工艺"}, {"REFP", "摆焊参考点"}, {"SPOTWELD", "点焊"},
    {"WELDPATHSTART", "初始焊道记录开始"}, {"WELDPATHSTOP", "初始焊道记录结束"},
    {"WELDPATHOFFSET", "焊道偏移计算"}, {"WELDPATHCOUNT", "焊道数计算"}, {"STARTOFFSETWELD", "运行偏移焊道"}};

const std::vector<Entry> kArithmetic = {
    {"ADD", "加"}, {"SUB", "减"}, {"MUL", "乘"}, {"DIV", "除"}, {"MOD", "模"}, {"SIN", "正弦"},
    {"COS", "余弦"}, {"ATAN", "反正切"}, {"LOGICAL_OP", "逻辑运算"}};
const std::vector<Entry> kVariables = {
    {"SETINT", "赋值整型"}, {"SETDOUBLE", "赋值浮点型"}, {"SETBOOL", "赋值布尔型"}, {"FORCESET", "写入文件"}};
const std::vector<Entry> kMessages = {
    {"SENDMSG", "发送数据"}, {"PARSEMSG", "解析数据"}, {"READCOMM", "读取"}, {"OPENMSG", "打开数据"},
    {"CLOSEMSG", "关闭数据"}, {"PRINTMSG", "输出信息"}, {"MSG_CONN_ST", "获取信息连接状态"}};
const std::vector<Entry> kVision = {
    {"VISION_RUN", "开始视觉"}, {"VISION_TRG", "触发视觉"}, {"VISION_POSNUM", "获取视觉位置个数"},
    {"VISION_POS", "获取视觉位置"}, {"VISION_CLEAR", "清除视觉位置信息"}, {"VISION_END", "结束视觉"}};

} // namespace

std::vector<Entry> weldingEntries(int laserSensorVendor)
{
    std::vector<Entry> out = kWeldingAlways1;
    out.insert(out.end(), kWeldingSeam.begin(), kWeldingSeam.end());
    if (laserSensorVendor == 1)
        out.insert(out.end(), kWeldingVendor.begin(), kWeldingVendor.end());
    out.insert(out.end(), kWeldingAlways3.begin(), kWeldingAlways3.end());
    return out;
}

const std::vector<Category> &jobCategories()
{
    static const std::vector<Category> categories = {
        {"运动控制类",
         {{"MOVJ", "点到点"}, {"MOVL", "直线"}, {"MOVC", "圆弧"}, {"MOVCA", "整圆"}, {"MOVS", "曲线"},
          {"IMOV", "增量"}, {"MOVJEXT", "外部轴点到点"}, {"MOVLEXT", "外部轴直线"}, {"MOVCEXT", "外部轴圆弧"},
          {"SPEED", "全局速度"}, {"SAMOV", "定点移动"}, {"MOVJDOUBLE", "双机点到点"}, {"MOVLDOUBLE", "双机直线"},
          {"MOVCDOUBLE", "双机圆弧"}, {"MOVCADOUBLE", "双机整圆"}, {"MOVCOMM", "外部点"}, {"EXTMOV", "外部轴随动"},
          {"GEARIN", "电子齿轮"}, {"MRESET", "复位外部轴多圈转动量"}, {"DRAG_TRAJECTORY", "拖拽示教"}}},
        {"输入输出类",
         {{"DIN", "IO输入"}, {"DOUT", "IO输出"}, {"AIN", "模拟输入"}, {"AOUT", "模拟输出"}, {"PULSEOUT", "脉冲输出"},
          {"READ_DOUT", "读取输出"}}},
        {"定时器类", {{"TIMER", "延时"}}},
        {"运算类", kArithmetic},
        {"条件控制类",
         {{"CALL", "调用子程序"}, {"IF", "如果"}, {"ELSEIF", "否则如果"}, {"ELSE", "否则"}, {"WAIT", "等待"},
          {"WHILE", "循环"}, {"LABEL", "标签"}, {"JUMP", "跳转"}, {"UNTIL", "直到"}, {"CRAFTLINE", "工艺跳行"},
          {"CMDNOTE", "指令注释"}, {"POS_REACHABLE", "到达判断"}, {"CLKSTART", "计时开始"}, {"CLKSTOP", "计时结束"},
          {"CLKRESET", "计时复位"}, {"READLINEAR", "读取线速度"}}},
        {"变量类", kVariables},
        {"坐标系类",
         {{"SWITCHTOOL", "切换工具手"}, {"SWITCHUSER", "切换用户坐标"}, {"USERCOORD_TRANS", "用户坐标转换"},
          {"SWITCHSYNC", "切换外部轴"}}},
        {"网络通讯类", kMessages},
        {"位置变量类",
         {{"USERFRAME_SET", "用户坐标修改"}, {"TOOLFRAME_SET", "工具坐标修改"}, {"READPOS", "读取点位"},
          {"POSADD", "点位加"}, {"POSSUB", "点位减"}, {"POSSET", "点位改"}, {"COPYPOS", "复制点位"},
          {"POSADDALL", "点位全加"}, {"POSSUBALL", "点位全减"}, {"POSSETALL", "点位全改"},
          {"TOFFSETON", "轨迹偏移开始"}, {"TOFFSETOFF", "轨迹偏移结束"}, {"READPOSMSG", "读取点位信息"},
          {"POS_STRETCH", "点位拉伸"}, {"SETPOSMSG", "设置点位信息"}}},
        {"程序控制类",
         {{"PTHREAD_START", "开启线程"}, {"PTHREAD_END", "退出线程"}, {"PAUSERUN", "暂停运行"},
          {"CONTINUERUN", "继续运行"}, {"STOPRUN", "停止运行"}, {"RESTARTRUN", "重新运行"}, {"WINDOW", "弹窗指令"}}},
        {"码垛控制类",
         {{"PALON", "开始码垛"}, {"PALGRIPPER", "切换抓手"}, {"PALENTER", "码垛入口点"}, {"PALSHIFT", "码垛辅助点"},
          {"PALREAL", "码垛工件点"}, {"PALCLEAR", "码垛复位"}, {"PALOFF", "码垛结束判断"}}},
        {"焊接控制类", weldingEntries(0)},
        {"视觉命令类", kVision},
        {"激光类", {{"LASER_ON", "激光开始"}, {"LASER_OFF", "激光结束"}, {"LASER_CIRCLE", "切割圆"}}},
        {"传送带类",
         {{"CONVEYOR_CHECKPOS", "传送带工件检测开始"}, {"CONVEYOR_CHECKEND", "传送带工件检测结束"},
          {"CONVEYOR_ON", "传送带跟踪开始"}, {"CONVEYOR_OFF", "传送带跟踪结束"}, {"CONVEYOR_POS", "获取传送带跟踪位置"}}},
        {"喷涂工艺类",
         {{"SPRAY_ON", "喷涂开始"}, {"SPRAY_OFF", "喷涂结束"}, {"SPRAY_CHANGE", "喷涂换色"}, {"SPRAY_MOVE", "喷涂轨迹"},
          {"SPRAY_POSE", "喷涂姿态"}}},
        {"打磨工艺类", {{"POLISH_EDGE", "棱边打磨"}, {"POLISH_CONTINUE", "继续打磨"}, {"POLISH_OFF", "结束打磨"}}},
        {"冲压类",
         {{"PH_TOPREVSAFEPOS", "前往前站待机点"}, {"PH_REPREVSAFEPOS", "回到前站待机点"},
          {"PH_TOLOCALSAFEPOS", "前往本站待机点"}, {"PH_RELOCALSAFEPOS", "回到本站待机点"},
          {"PH_TOPREVUPPOS", "前往前站上方点"}, {"PH_REPREVUPPOS", "回到前站上方点"},
          {"PH_TOLOCALUPPOS", "前往本站上方点"}, {"PH_RELOCALUPPOS", "回到本站上方点"},
          {"PH_REACHPICKPOS", "到达取料点"}, {"PH_REACHDROPPOS", "到达放料点"},
          {"PH_DEALBEFOREPICK", "取料前检测处理"}, {"PH_DEALBEFOREDROP", "放料前检测处理"},
          {"PH_DEALAFTERPICK", "取料后检测处理"}, {"PH_DEALAFTERDROP", "放料后检测处理"},
          {"PH_FIXTUREOPEN", "治具开启"}, {"PH_FIXTURECLOSE", "治具关闭"}, {"PH_STARTPUNCH", "开始冲压"},
          {"PH_WAITPUNCHDONE", "等待冲压完成"}, {"PH_WAITDIN", "冲压等待输入"}, {"PH_DOUT", "冲压输出"},
          {"PH_MULTIPLEPUNON", "冲压多重冲压开始"}, {"PH_MULTIPLEPUNOFF", "冲压多重冲压结束"}}},
    };
    return categories;
}

const std::vector<Category> &backgroundTaskCategories()
{
    static const std::vector<Category> categories = {
        {"输入输出类",
         {{"DIN", "IO输入"}, {"DOUT", "IO输出"}, {"AIN", "模拟输入"}, {"AOUT", "模拟输出"}, {"READ_DOUT", "读取输出"}}},
        {"定时器类", {{"TIMER", "延时"}}},
        {"运算类", kArithmetic},
        {"条件控制类",
         {{"IF", "如果"}, {"ELSEIF", "否则如果"}, {"ELSE", "否则"}, {"WAIT", "等待"}, {"WHILE", "循环"},
          {"LABEL", "标签"}, {"JUMP", "跳转"}, {"CLKSTART", "计时开始"}, {"CLKSTOP", "计时结束"},
          {"CLKRESET", "计时复位"}}},
        {"变量类", kVariables},
        {"通讯类", kMessages},
        {"位置变量类",
         {{"USERFRAME_SET", "用户坐标修改"}, {"TOOLFRAME_SET", "工具坐标修改"}, {"READPOS", "读取点位"},
          {"POSADD", "点位加"}, {"POSSUB", "点位减"}, {"POSSET", "点位改"}, {"COPYPOS", "复制点位"},
          {"POSADDALL", "点位全加"}, {"POSSUBALL", "点位全减"}, {"POSSETALL", "点位全改"},
          {"SETPOSMSG", "设置点位信息"}}},
        {"坐标系类", {{"SWITCHTOOL", "切换工具手"}, {"SWITCHUSER", "切换用户坐标"}}},
        {"程序控制类",
         {{"PAUSERUN", "暂停运行"}, {"CONTINUERUN", "继续运行"}, {"STOPRUN", "停止运行"}, {"RESTARTRUN", "重新运行"}}},
        {"视觉命令类", kVision},
    };
    return categories;
}

std::vector<Entry> globalThreadEntries()
{
    return {{"PTHREAD_START", "开启线程"}, {"PTHREAD_END", "退出线程"}};
}

namespace {

// One row of the opening tables: keyword, kind, variant, title (kind,
// index, number), hide, own stack page, checks.
struct OpenRow {
    const char *keyword;
    int type;
    int variant;
    int titleKind;
    int titleIndex;
    bool hide;
    int stackPage;
    unsigned checks;
    int titleNumber;
};

constexpr unsigned AB = NeedsExternalAxis | NotInCooperativeJob;
constexpr unsigned CD = OnlyInCooperativeJob | NotForRobot2;
constexpr int N = -1;   // no title

const OpenRow kJobOpenRows[] = {
    // 运动控制类
    {"MOVJ", MOVJ, 0, 4, 3, false, -1, 0, -1}, {"MOVL", MOVL, 1, 4, 3, false, -1, 0, -1},
    {"MOVC", MOVC, 2, 4, 3, false, -1, 0, -1}, {"MOVCA", MOVCA, 3, 4, 3, false, -1, 0, -1},
    {"MOVS", MOVS, 4, 4, 3, false, -1, 0, -1}, {"IMOV", IMOV, 0, 4, 3, false, -1, 0, -1},
    {"MOVJEXT", MOVJEXT, 6, 4, 23, false, -1, AB, -1}, {"MOVLEXT", MOVLEXT, 7, 4, 23, false, -1, AB, -1},
    {"MOVCEXT", MOVCEXT, 8, 4, 23, false, -1, AB, -1}, {"SPEED", SPEED, 0, 4, 14, false, -1, 0, -1},
    {"SAMOV", SAMOV, 1, 4, 3, false, -1, 0, -1},
    {"MOVJDOUBLE", MOVJDOUBLE, 0, 4, 3, false, -1, CD, -1}, {"MOVLDOUBLE", MOVLDOUBLE, 1, 4, 3, false, -1, CD, -1},
    {"MOVCDOUBLE", MOVCDOUBLE, 2, 4, 3, false, -1, CD, -1}, {"MOVCADOUBLE", MOVCADOUBLE, 3, 4, 3, false, -1, CD, -1},
    {"MOVCOMM", MOVCOMM, 0, 4, 3, false, -1, 0, -1}, {"EXTMOV", EXTMOV, 0, 4, 3, true, -1, AB, -1},
    {"GEARIN", GEARIN, 0, 4, 3, true, -1, AB, -1}, {"MRESET", MRESET, 0, 4, 3, true, -1, AB, -1},
    {"DRAG_TRAJECTORY", DRAG_TRAJECTORY, 0, 4, 3, true, -1, 0, -1},
    // 输入输出类
    {"DIN", DIN, 0, 4, 3, false, -1, 0, -1}, {"DOUT", DOUT, 0, 4, 3, false, -1, 0, -1},
    {"AIN", AIN, 0, 4, 3, false, -1, 0, -1}, {"AOUT", AOUT, 0, 4, 3, false, -1, 0, -1},
    {"PULSEOUT", PULSEOUT, 0, 4, 30, false, -1, 0, 0}, {"READ_DOUT", READ_DOUT, 0, 4, 3, false, -1, 0, -1},
    {"TIMER", TIMER, 0, 4, 6, false, 6, 0, -1},
    // 运算类
    {"ADD", ADD, 0, 4, 26, false, -1, 0, -1}, {"SUB", SUB, 1, 4, 26, false, -1, 0, -1},
    {"MUL", MUL, 2, 4, 26, false, -1, 0, -1}, {"DIV", DIV, 3, 4, 26, false, -1, 0, -1},
    {"MOD", MOD, 4, 4, 26, false, -1, 0, -1}, {"SIN", SIN, 5, 4, 26, false, -1, 0, -1},
    {"COS", COS, 6, 4, 26, false, -1, 0, -1}, {"ATAN", ATAN, 7, 4, 26, false, -1, 0, -1},
    {"LOGICAL_OP", LOGICAL_OP, 0, 4, 84, false, -1, 0, -1},
    // 条件控制类
    {"CALL", CALL, 0, 4, 7, true, -1, NotInResetProgram, -1}, {"IF", IF, 0, 4, 8, true, -1, 0, -1},
    {"ELSEIF", ELSEIF, 1, 4, 8, true, -1, 0, -1}, {"ELSE", ELSE, 0, 4, 36, true, -1, 0, -1},
    {"WAIT", WAIT, 0, 4, 16, true, -1, 0, -1}, {"WHILE", WHILE, 0, 4, 27, true, -1, 0, -1},
    {"LABEL", LABEL, 0, 4, 31, true, -1, 0, -1}, {"JUMP", JUMP, 0, 4, 32, true, -1, 0, -1},
    {"UNTIL", UNTIL, 0, 4, 62, true, -1, 0, -1}, {"CRAFTLINE", CRAFTLINE, 0, 4, 63, true, -1, 0, -1},
    {"CMDNOTE", CMDNOTE, 0, 4, 90, true, -1, 0, -1}, {"POS_REACHABLE", POS_REACHABLE, 0, 4, 94, true, -1, 0, -1},
    {"CLKSTART", CLKSTART, 0, N, 0, true, -1, 0, -1}, {"CLKSTOP", CLKSTOP, 0, N, 0, true, -1, 0, -1},
    {"CLKRESET", CLKRESET, 0, N, 0, true, -1, 0, -1}, {"READLINEAR", READLINEAR, 0, N, 0, true, -1, 0, -1},
    // 变量类
    {"SETINT", SETINT, 0, 4, 25, false, -1, 0, -1}, {"SETDOUBLE", SETDOUBLE, 1, 4, 25, false, -1, 0, -1},
    {"SETBOOL", SETBOOL, 2, 4, 25, false, -1, 0, -1}, {"FORCESET", FORCESET, 0, 4, 29, false, -1, 0, -1},
    // 坐标系类
    {"SWITCHTOOL", SWITCHTOOL, 0, N, 0, true, -1, 0, -1}, {"SWITCHUSER", SWITCHUSER, 1, N, 0, true, -1, 0, -1},
    {"USERCOORD_TRANS", USERCOORD_TRANS, 0, N, 0, true, -1, 0, -1},
    {"SWITCHSYNC", SWITCHSYNC, 0, N, 0, true, -1, NeedsExternalAxis, -1},
    // 网络通讯类
    {"SENDMSG", SENDMSG, 0, 4, 3, false, -1, 0, -1}, {"PARSEMSG", PARSEMSG, 0, 4, 68, false, -1, 0, -1},
    {"READCOMM", READCOMM, 0, 4, 75, false, -1, 0, -1}, {"OPENMSG", OPENMSG, 0, 4, 79, false, -1, 0, -1},
    {"CLOSEMSG", CLOSEMSG, 1, 4, 79, false, -1, 0, -1}, {"PRINTMSG", PRINTMSG, 0, 4, 82, false, -1, 0, -1},
    {"MSG_CONN_ST", MSG_CONN_ST, 0, 4, 91, false, -1, 0, -1},
    // 位置变量类
    {"USERFRAME_SET", USERFRAME_SET, 0, 4, 3, false, -1, 0, -1},
    {"TOOLFRAME_SET", TOOLFRAME_SET, 1, 4, 3, false, -1, 0, -1}, {"READPOS", READPOS, 0, 4, 66, false, -1, 0, -1},
    {"POSADD", POSCAL, 1, 4, 67, false, -1, 0, -1}, {"POSSUB", POSCAL, 2, 4, 67, false, -1, 0, -1},
    {"POSSET", POSCAL, 3, 4, 67, false, -1, 0, -1}, {"COPYPOS", COPYPOS, 0, 4, 81, false, -1, 0, -1},
    {"POSADDALL", POSCALALL, 0, 4, 80, false, -1, 0, -1}, {"POSSUBALL", POSCALALL, 1, 4, 80, false, -1, 0, -1},
    {"POSSETALL", POSCALALL, 2, 4, 80, false, -1, 0, -1}, {"TOFFSETON", TOFFSETON, 0, 4, 90, false, -1, 0, -1},
    {"TOFFSETOFF", TOFFSETOFF, 0, 4, 63, false, -1, 0, -1},
    {"READPOSMSG", READPOSMSG, 0, 4, 63, false, -1, 0, -1},
    {"POS_STRETCH", POS_STRETCH, 0, 4, 63, false, -1, 0, -1},
    {"SETPOSMSG", SETPOSMSG, 0, 4, 63, false, -1, 0, -1},
    // 程序控制类
    {"PTHREAD_START", PTHREAD_START, 0, 4, 64, false, -1, 0, -1},
    {"PTHREAD_END", PTHREAD_END, 0, 4, 65, false, -1, 0, -1}, {"PAUSERUN", PAUSERUN, 0, 4, 76, false, -1, 0, -1},
    {"CONTINUERUN", CONTINUERUN, 0, 4, 77, false, -1, 0, -1}, {"STOPRUN", STOPRUN, 0, 4, 78, false, -1, 0, -1},
    {"RESTARTRUN", RESTARTRUN, 1, 4, 78, false, -1, 0, -1}, {"WINDOW", WINDOW, 0, 4, 78, false, -1, 0, -1},
    // 码垛控制类
    {"PALON", PALON, 0, 4, 50, false, -1, 0, -1}, {"PALGRIPPER", PALGRIPPER, 0, 4, 51, false, -1, 0, -1},
    {"PALENTER", PALENTER, 0, 4, 22, false, -1, 0, -1}, {"PALSHIFT", PALSHIFT, 1, 4, 22, false, -1, 0, -1},
    {"PALREAL", PALREAL, 2, 4, 22, false, -1, 0, -1}, {"PALCLEAR", PALCLEAR, 0, 4, 52, false, -1, 0, -1},
    {"PALOFF", PALOFF, 0, 4, 35, false, -1, 0, -1},
    // 焊接控制类 (found by text)
    {"ARCON", ARCON, 0, N, 0, true, -1, 0, -1}, {"ARCOFF", ARCOFF, 0, N, 0, true, -1, 0, -1},
    {"ARCSET", ARCSET, 0, N, 0, true, -1, 0, -1}, {"WVON", WVON, 0, N, 0, true, -1, 0, -1},
    {"WVOFF", WVOFF, 0, N, 0, true, -1, 0, -1}, {"CIL", CIL, 5, 4, 2, false, 2, 0, -1},
    {"TIGWELDON", TIGWELDON, 0, N, 0, true, -1, 0, -1}, {"TIGWELDOFF", TIGWELDOFF, 0, N, 0, true, -1, 0, -1},
    {"FEEDWIRE", FEEDWIRE, 0, N, 0, true, -1, 0, -1},
    {"LASERTRACK_ON", LASERTRACK_ON, 0, 4, 60, false, -1, 0, -1},
    {"LASERTRACK_OFF", LASERTRACK_OFF, 0, 4, 61, true, -1, 0, -1},
    {"SEARCH_START", SEARCH_START, 0, N, 0, true, -1, 0, -1}, {"SEARCH_STATIC", SEARCH_STATIC, 0, N, 0, true, -1, 0, -1},
    {"SEARCH_DYNAMIC", SEARCH_DYNAMIC, 0, N, 0, true, -1, 0, -1}, {"SEARCH_CALC", SEARCH_CALC, 0, N, 0, true, -1, 0, -1},
    {"SEARCH_END", SEARCH_END, 0, N, 0, true, -1, 0, -1}, {"SEARCH_OFFSET", SEARCH_OFFSET, 0, N, 0, true, -1, 0, -1},
    {"SEARCH_OFFSETEND", SEARCH_OFFSETEND, 0, N, 0, true, -1, 0, -1}, {"SEARCH_OFF", SEARCH_OFF, 0, N, 0, true, -1, 0, -1},
    {"ARCTRACKON", ARCTRACKON, 1, N, 0, true, -1, 0, -1}, {"ARCTRACKOFF", ARCTRACKOFF, 2, N, 0, true, -1, 0, -1},
    {"SEARCH_INITIALIZE", SEARCH_INITIALIZE, 0, N, 0, true, -1, 0, -1},
    {"SEARCH_MEASURE", SEARCH_MEASURE, 0, N, 0, true, -1, 0, -1}, {"SEARCH_CORR", SEARCH_CORR, 0, N, 0, true, -1, 0, -1},
    {"SEARCH_CANCELCORR", SEARCH_CANCELCORR, 0, N, 0, true, -1, 0, -1},
    {"SEARCH_CALBR", SEARCH_CALBR, 0, N, 0, true, -1, 0, -1}, {"ARCBUILTIN", ARCBUILTIN, 0, N, 0, true, -1, 0, -1},
    {"REFP", REFP, 0, N, 0, true, -1, 0, -1}, {"SPOTWELD", SPOTWELD, 0, N, 0, true, -1, 0, -1},
    {"WELDPATHSTART", WELDPATHSTART, 0, N, 0, true, -1, 0, -1}, {"WELDPATHSTOP", WELDPATHSTOP, 1, N, 0, true, -1, 0, -1},
    {"STARTOFFSETWELD", STARTOFFSETWELD, 2, N, 0, true, -1, 0, -1},
    {"WELDPATHOFFSET", WELDPATHOFFSET, 0, N, 0, true, -1, 0, -1},
    {"WELDPATHCOUNT", WELDPATHCOUNT, 0, N, 0, true, -1, 0, -1},
    // 视觉命令类
    {"VISION_RUN", VISION_RUN, 0, 4, 53, false, -1, 0, -1}, {"VISION_TRG", VISION_TRG, 0, 4, 54, false, -1, 0, -1},
    {"VISION_POSNUM", VISION_POSNUM, 0, 4, 57, false, -1, 0, -1}, {"VISION_POS", VISION_POS, 0, 4, 56, false, -1, 0, -1},
    {"VISION_CLEAR", VISION_CLEAR, 0, 4, 55, false, -1, 0, -1}, {"VISION_END", VISION_END, 0, 4, 58, false, -1, 0, -1},
    // 激光类
    {"LASER_ON", LASER_ON, 0, N, 0, false, -1, 0, -1}, {"LASER_OFF", LASER_OFF, 0, N, 0, false, -1, 0, -1},
    {"LASER_CIRCLE", LASER_CIRCLE, 0, N, 0, false, -1, 0, -1},
    // 传送带类 (the off editor's variant is the entry's row)
    {"CONVEYOR_CHECKPOS", CONVEYOR_CHECKPOS, 0, 4, 3, false, -1, 0, -1},
    {"CONVEYOR_CHECKEND", CONVEYOR_CHECKEND, 1, 4, 3, false, -1, 0, -1},
    {"CONVEYOR_ON", CONVEYOR_ON, 2, 4, 3, false, -1, 0, -1}, {"CONVEYOR_OFF", CONVEYOR_OFF, 3, 4, 3, false, -1, 0, -1},
    {"CONVEYOR_POS", CONVEYOR_POS, 4, N, 0, false, -1, 0, -1},
    // 喷涂工艺类
    {"SPRAY_ON", SPRAY_ON, 0, 4, 85, false, -1, 0, -1}, {"SPRAY_OFF", SPRAY_OFF, 0, 4, 86, false, -1, 0, -1},
    {"SPRAY_CHANGE", SPRAY_CHANGE, 0, 4, 87, false, -1, 0, -1}, {"SPRAY_MOVE", SPRAY_MOVE, 0, 4, 88, false, -1, 0, -1},
    {"SPRAY_POSE", SPRAY_POSE, 0, 4, 89, false, -1, 0, -1},
    // 打磨工艺类
    {"POLISH_EDGE", POLISH_EDGE, 0, 4, 3, false, -1, 0, -1},
    {"POLISH_CONTINUE", POLISH_CONTINUE, 0, 4, 92, false, -1, 0, -1},
    {"POLISH_OFF", POLISH_OFF, 0, 4, 93, false, -1, 0, -1},
    // 冲压类 (variant: the entry's row)
    {"PH_TOPREVSAFEPOS", PH_TOPREVSAFEPOS, 0, 4, 93, false, -1, 0, -1},
    {"PH_REPREVSAFEPOS", PH_REPREVSAFEPOS, 1, 4, 93, false, -1, 0, -1},
    {"PH_TOLOCALSAFEPOS", PH_TOLOCALSAFEPOS, 2, 4, 93, false, -1, 0, -1},
    {"PH_RELOCALSAFEPOS", PH_RELOCALSAFEPOS, 3, 4, 93, false, -1, 0, -1},
    {"PH_TOPREVUPPOS", PH_TOPREVUPPOS, 4, 4, 93, false, -1, 0, -1},
    {"PH_REPREVUPPOS", PH_REPREVUPPOS, 5, 4, 93, false, -1, 0, -1},
    {"PH_TOLOCALUPPOS", PH_TOLOCALUPPOS, 6, 4, 93, false, -1, 0, -1},
    {"PH_RELOCALUPPOS", PH_RELOCALUPPOS, 7, 4, 93, false, -1, 0, -1},
    {"PH_REACHPICKPOS", PH_REACHPICKPOS, 8, 4, 93, false, -1, 0, -1},
    {"PH_REACHDROPPOS", PH_REACHDROPPOS, 9, 4, 93, false, -1, 0, -1},
    {"PH_DEALBEFOREPICK", PH_DEALBEFOREPICK, 10, 4, 93, false, -1, 0, -1},
    {"PH_DEALBEFOREDROP", PH_DEALBEFOREDROP, 11, 4, 93, false, -1, 0, -1},
    {"PH_DEALAFTERPICK", PH_DEALAFTERPICK, 12, 4, 93, false, -1, 0, -1},
    {"PH_DEALAFTERDROP", PH_DEALAFTERDROP, 13, 4, 93, false, -1, 0, -1},
    {"PH_FIXTUREOPEN", PH_FIXTUREOPEN, 14, 4, 93, false, -1, 0, -1},
    {"PH_FIXTURECLOSE", PH_FIXTURECLOSE, 15, 4, 93, false, -1, 0, -1},
    {"PH_STARTPUNCH", PH_STARTPUNCH, 16, 4, 93, false, -1, 0, -1},
    {"PH_WAITPUNCHDONE", PH_WAITPUNCHDONE, 17, 4, 93, false, -1, 0, -1},
    {"PH_WAITDIN", PH_WAITDIN, 0, 4, 93, false, -1, 0, -1}, {"PH_DOUT", PH_DOUT, 0, 4, 93, false, -1, 0, -1},
    {"PH_MULTIPLEPUNON", PH_MULTIPLEPUNON, 20, 4, 93, false, -1, 0, -1},
    {"PH_MULTIPLEPUNOFF", PH_MULTIPLEPUNOFF, 21, 4, 93, false, -1, 0, -1},
};

const OpenRow kBackgroundOpenRows[] = {
    {"DIN", DIN, 0, 6, 4, false, 4, 0, -1}, {"DOUT", DOUT, 0, 6, 5, false, 5, 0, -1},
    {"AIN", AIN, 0, 6, 2, false, -1, 0, -1}, {"AOUT", AOUT, 0, 6, 2, false, -1, 0, -1},
    {"READ_DOUT", READ_DOUT, 0, 4, 3, false, -1, 0, -1}, {"TIMER", TIMER, 0, 6, 6, false, 6, 0, -1},
    {"ADD", ADD, 0, 6, 26, false, -1, 0, -1}, {"SUB", SUB, 1, 6, 26, false, -1, 0, -1},
    {"MUL", MUL, 2, 6, 26, false, -1, 0, -1}, {"DIV", DIV, 3, 6, 26, false, -1, 0, -1},
    {"MOD", MOD, 4, 6, 26, false, -1, 0, -1}, {"SIN", SIN, 5, 6, 26, false, -1, 0, -1},
    {"COS", COS, 6, 6, 26, false, -1, 0, -1}, {"ATAN", ATAN, 7, 6, 26, false, -1, 0, -1},
    {"LOGICAL_OP", LOGICAL_OP, 0, 4, 84, false, -1, 0, -1},
    {"IF", IF, 0, 6, 8, true, -1, 0, -1}, {"ELSEIF", ELSEIF, 1, 6, 8, true, -1, 0, -1},
    {"ELSE", ELSE, 0, 6, 36, true, -1, 0, -1}, {"WAIT", WAIT, 0, 6, 16, true, -1, 0, -1},
    {"WHILE", WHILE, 0, 6, 27, true, -1, 0, -1}, {"LABEL", LABEL, 0, 6, 31, true, -1, 0, -1},
    {"JUMP", JUMP, 0, 6, 32, true, -1, 0, -1}, {"CLKSTART", CLKSTART, 0, N, 0, true, -1, 0, -1},
    {"CLKSTOP", CLKSTOP, 0, N, 0, true, -1, 0, -1}, {"CLKRESET", CLKRESET, 0, N, 0, true, -1, 0, -1},
    {"SETINT", SETINT, 0, 6, 25, false, -1, 0, -1}, {"SETDOUBLE", SETDOUBLE, 1, 6, 25, false, -1, 0, -1},
    {"SETBOOL", SETBOOL, 2, 6, 25, false, -1, 0, -1}, {"FORCESET", FORCESET, 0, 6, 29, false, -1, 0, -1},
    {"SENDMSG", SENDMSG, 0, 6, 68, false, -1, 0, -1}, {"PARSEMSG", PARSEMSG, 0, 6, 69, false, -1, 0, -1},
    {"READCOMM", READCOMM, 0, 6, 75, false, -1, 0, -1}, {"OPENMSG", OPENMSG, 0, 6, 79, false, -1, 0, -1},
    {"CLOSEMSG", CLOSEMSG, 1, 6, 79, false, -1, 0, -1}, {"PRINTMSG", PRINTMSG, 0, 6, 82, false, -1, 0, -1},
    {"MSG_CONN_ST", MSG_CONN_ST, 0, 6, 91, false, -1, 0, -1},
    {"USERFRAME_SET", USERFRAME_SET, 0, 6, 70, false, -1, 0, -1},
    {"TOOLFRAME_SET", TOOLFRAME_SET, 1, 6, 70, false, -1, 0, -1}, {"READPOS", READPOS, 0, 6, 66, false, -1, 0, -1},
    {"POSADD", POSCAL, 1, 6, 67, false, -1, 0, -1}, {"POSSUB", POSCAL, 2, 6, 67, false, -1, 0, -1},
    {"POSSET", POSCAL, 3, 6, 67, false, -1, 0, -1}, {"COPYPOS", COPYPOS, 0, 6, 81, false, -1, 0, -1},
    {"POSADDALL", POSCALALL, 0, N, 0, false, -1, 0, -1}, {"POSSUBALL", POSCALALL, 1, N, 0, false, -1, 0, -1},
    {"POSSETALL", POSCALALL, 2, N, 0, false, -1, 0, -1}, {"SETPOSMSG", SETPOSMSG, 0, 6, 81, false, -1, 0, -1},
    {"SWITCHTOOL", SWITCHTOOL, 0, N, 0, true, -1, 0, -1}, {"SWITCHUSER", SWITCHUSER, 1, N, 0, true, -1, 0, -1},
    {"PAUSERUN", PAUSERUN, 0, 6, 76, false, -1, 0, -1}, {"CONTINUERUN", CONTINUERUN, 0, 6, 77, false, -1, 0, -1},
    {"STOPRUN", STOPRUN, 0, 6, 78, false, -1, 0, -1}, {"RESTARTRUN", RESTARTRUN, 1, 6, 78, false, -1, 0, -1},
    {"PTHREAD_START", PTHREAD_START, 0, 4, 64, false, -1, 0, -1},
    {"PTHREAD_END", PTHREAD_END, 0, 4, 65, false, -1, 0, -1},
    {"VISION_RUN", VISION_RUN, 0, 4, 53, false, -1, 0, -1}, {"VISION_TRG", VISION_TRG, 0, 4, 54, false, -1, 0, -1},
    {"VISION_POSNUM", VISION_POSNUM, 0, 4, 57, false, -1, 0, -1}, {"VISION_POS", VISION_POS, 0, 4, 56, false, -1, 0, -1},
    {"VISION_CLEAR", VISION_CLEAR, 0, 4, 55, false, -1, 0, -1}, {"VISION_END", VISION_END, 0, 4, 58, false, -1, 0, -1},
};

template <size_t n> OpenRule findOpen(const OpenRow (&rows)[n], const QString &keyword)
{
    OpenRule rule;
    for (const OpenRow &row : rows) {
        if (keyword != QLatin1String(row.keyword))
            continue;
        rule.typeCode = row.type;
        rule.variant = row.variant;
        rule.titleKind = row.titleKind;
        rule.titleIndex = row.titleIndex;
        rule.titleNumber = row.titleNumber;
        rule.hideProgramPage = row.hide;
        rule.stackPage = row.stackPage;
        rule.checks = row.checks;
        rule.known = true;
        break;
    }
    return rule;
}

// One row of the modify tables: the kinds it covers with their variants,
// title (kind, page id, number), hide, position refresh.
struct ModifyRow {
    std::vector<std::pair<int, int>> kinds;   // type code, variant
    int titleKind;
    int titleIndex;
    int titleNumber;
    bool hide;
    bool refresh;
};

std::vector<std::pair<int, int>> range(int first, int last, int variantBase = 0)
{
    std::vector<std::pair<int, int>> out;
    for (int t = first; t <= last; ++t)
        out.push_back({t, variantBase < 0 ? 0 : t - first + variantBase});
    return out;
}

std::vector<std::pair<int, int>> kinds(std::initializer_list<int> codes)
{
    std::vector<std::pair<int, int>> out;
    for (int c : codes)
        out.push_back({c, 0});
    return out;
}

const std::vector<ModifyRow> &jobModifyRows()
{
    static const std::vector<ModifyRow> rows = {
        {kinds({1, 2, 3, 4, 6, 28, 107}), 4, 3, -1, false, false},
        {kinds({5}), 4, 3, -1, false, false},
        {kinds({7}), 4, 3, -1, false, false},
        {kinds({8}), 4, 3, -1, false, false},
        {kinds({9}), 4, 8, -1, false, false},
        {{{11, 1}}, 4, 8, -1, false, false},
        {kinds({13}), 4, 27, -1, false, false},
        {kinds({15}), 4, 7, -1, false, false},
        {kinds({16, 17, 20, 21}), 4, 3, -1, false, false},
        {kinds({22}), 4, 30, 0, false, false},
        {kinds({23, 24, 25, 26, 27, 30}), 4, 3, -1, false, false},
        {kinds({32, 33, 34}), 4, 23, -1, false, false},
        {range(35, 40, -1), 4, 25, -1, false, false},
        {kinds({41}), 4, 29, -1, false, false},
        {kinds({42, 43, 44, 45, 46, 100, 101, 102}), 4, 26, -1, false, false},
        {{{47, 0}, {48, 1}, {49, 0}}, 4, 3, -1, false, false},
        {kinds({50}), 4, 31, -1, false, false},
        {kinds({51}), 4, 32, -1, false, false},
        {kinds({52, 53}), 4, 39, -1, false, false},
        {kinds({54, 55, 56, 57}), 4, 59, -1, false, false},
        {{{58, 1}}, 4, 3, -1, false, false},
        {kinds({59}), 4, 40, -1, false, false},
        {kinds({60}), 4, 41, -1, false, false},
        {kinds({61}), 4, 3, -1, false, true},
        {kinds({62}), 4, 43, -1, false, true},
        {kinds({63}), 4, 44, -1, false, true},
        {kinds({64}), 4, 45, -1, false, true},
        {kinds({65, 66, 68, 69, 201, 70}), 4, 3, -1, false, false},
        {kinds({71}), 4, 21, -1, false, false},
        {{{72, 0}, {73, 1}, {74, 2}}, 4, 3, -1, false, false},
        {kinds({75}), 4, 3, -1, false, false},
        {kinds({76, 202}), 4, 35, -1, false, false},
        {kinds({77}), 4, 53, -1, false, false},
        {kinds({78}), 4, 54, -1, false, false},
        {kinds({79}), 4, 57, -1, false, false},
        {kinds({80}), 4, 56, -1, false, false},
        {kinds({81}), 4, 55, -1, false, false},
        {kinds({82}), 4, 58, -1, false, false},
        {kinds({83}), 4, 60, -1, false, false},
        {kinds({84}), 4, 61, -1, false, false},
        {kinds({85}), 4, 62, -1, false, false},
        {kinds({87}), 4, 65, -1, false, false},
        {kinds({88}), 4, 64, -1, false, false},
        {kinds({89}), 4, 65, -1, false, false},
        {kinds({90}), 4, 66, -1, false, false},
        {kinds({91}), 4, 67, -1, false, false},
        {kinds({92}), 4, 68, -1, false, false},
        {kinds({93}), 4, 91, -1, false, false},
        {kinds({94}), 4, 3, -1, false, false},
        {{{95, 0}, {96, 1}}, 4, 70, -1, false, false},
        {kinds({97, 99}), 4, 3, -1, false, false},
        {kinds({103}), 4, 3, -1, false, true},
        {{{104, 1}, {105, 2}, {106, 3}, {172, 4}}, 4, 3, -1, false, false},
        {kinds({108}), 4, 75, -1, false, false},
        {kinds({109}), 4, 76, -1, false, false},
        {kinds({110}), 4, 77, -1, false, false},
        {{{111, 0}, {117, 1}}, 4, 78, -1, false, false},
        {{{113, 0}, {114, 1}}, 4, 79, -1, false, false},
        {kinds({115}), 4, 3, -1, false, false},
        {kinds({116}), 4, 81, -1, false, false},
        {kinds({118}), 4, 82, -1, false, false},
        {kinds({119}), 4, 84, -1, false, false},
        {range(120, 124, -1), 4, 85, -1, false, false},   // page ids 85 to 89, see below
        {kinds({125}), 4, 90, -1, false, false},
        {kinds({126}), 4, 69, -1, false, false},
        {kinds({127}), 4, 70, -1, false, false},
        {kinds({128}), 4, 71, -1, false, false},
        {kinds({129}), 4, 92, -1, false, false},
        {kinds({130}), 4, 93, -1, false, false},
        {kinds({131}), 4, 94, -1, false, false},
        {kinds({132, 133, 134, 135, 136}), 4, 3, -1, false, false},
        {kinds({137, 149, 150, 151, 152, 153, 154, 155}), 4, 3, -1, true, false},
        {{{156, 1}, {157, 2}}, 4, 3, -1, true, false},
        {kinds({138}), 4, 80, -1, false, false},
        {kinds({139}), 4, 90, -1, false, false},
        {kinds({140}), 4, 63, -1, false, false},
        {kinds({141}), 4, 3, -1, false, false},
        {kinds({142}), 4, 73, -1, false, false},
        {kinds({144, 146, 147, 168, 170}), 4, 3, -1, false, false},
        {kinds({171}), 4, 63, -1, false, false},
        {kinds({173}), 4, 3, -1, true, false},
        {kinds({174, 175}), 4, 3, -1, false, false},
        {{{176, 0}, {177, 1}, {180, 2}}, 4, 3, -1, false, false},
        {kinds({178, 179}), 4, 3, -1, false, false},
        {range(181, 198, 0), 4, 78, -1, false, false},
        {kinds({199, 200}), 4, 78, -1, false, false},
        {{{203, 20}, {204, 21}}, 4, 78, -1, false, false},
        {kinds({205, 206}), 4, 78, -1, false, false},
    };
    return rows;
}

const std::vector<ModifyRow> &backgroundModifyRows()
{
    static const std::vector<ModifyRow> rows = {
        {kinds({1, 2}), 6, 2, -1, false, false},
        {kinds({5}), 6, 3, -1, false, false},
        {kinds({7}), 4, 6, -1, false, false},
        {kinds({8}), 6, 16, -1, false, false},
        {{{9, 0}, {11, 1}}, 6, 8, -1, false, false},
        {kinds({13}), 6, 27, -1, false, false},
        {kinds({16, 20, 21}), -1, 0, -1, false, false},
        {kinds({17}), 6, 4, -1, false, false},
        {kinds({30}), 6, 14, -1, false, false},
        {range(35, 40, -1), 6, 25, -1, false, false},
        {kinds({41}), 6, 29, -1, false, false},
        {kinds({42, 43, 44, 45, 46, 100, 101, 102}), 6, 26, -1, false, false},
        {kinds({47}), 4, 3, -1, false, false},
        {{{48, 1}}, 6, 14, -1, false, false},
        {kinds({50}), 6, 31, -1, false, false},
        {kinds({51}), 6, 32, -1, false, false},
        {kinds({77}), 6, 53, -1, false, false},
        {kinds({78}), 6, 54, -1, false, false},
        {kinds({79}), 6, 57, -1, false, false},
        {kinds({80}), 6, 56, -1, false, false},
        {kinds({81}), 6, 55, -1, false, false},
        {kinds({82}), 6, 58, -1, false, false},
        {kinds({88}), 6, 64, -1, false, false},
        {kinds({89}), 6, 65, -1, false, false},
        {kinds({90}), 6, 66, -1, false, false},
        {kinds({91}), 6, 67, -1, false, false},
        {kinds({92}), 6, 68, -1, false, false},
        {kinds({93}), 6, 91, -1, false, false},
        {kinds({94}), 6, 69, -1, false, false},
        {{{95, 0}, {96, 1}}, 6, 70, -1, false, false},
        {kinds({97}), 4, 3, -1, false, false},
        {kinds({108}), 6, 75, -1, false, false},
        {kinds({109}), 6, 76, -1, false, false},
        {kinds({110}), 6, 77, -1, false, false},
        {kinds({111}), 6, 78, -1, false, false},
        {{{113, 0}, {114, 1}}, 6, 79, -1, false, false},
        {kinds({116}), 6, 81, -1, false, false},
        {{{117, 1}}, 4, 78, -1, false, false},
        {kinds({118}), 6, 82, -1, false, false},
        {kinds({119}), 6, 84, -1, false, false},
        {kinds({126}), 6, 69, -1, false, false},
        {kinds({127}), 6, 70, -1, false, false},
        {kinds({128}), 6, 71, -1, false, false},
        {kinds({138}), 4, 80, -1, false, false},
        {kinds({205}), 6, 78, -1, false, false},
    };
    return rows;
}

ModifyRule findModify(const std::vector<ModifyRow> &rows, int typeCode)
{
    ModifyRule rule;
    for (const ModifyRow &row : rows) {
        for (const auto &kind : row.kinds) {
            if (kind.first != typeCode)
                continue;
            rule.variant = kind.second;
            rule.titleKind = row.titleKind;
            rule.titleIndex = row.titleIndex;
            rule.titleNumber = row.titleNumber;
            rule.hideProgramPage = row.hide;
            rule.startsPositionRefresh = row.refresh;
            rule.known = true;
            return rule;
        }
    }
    return rule;
}

} // namespace

OpenRule jobOpenRule(const QString &keyword)
{
    return findOpen(kJobOpenRows, keyword);
}

OpenRule backgroundTaskOpenRule(const QString &keyword)
{
    return findOpen(kBackgroundOpenRows, keyword);
}

ModifyRule jobModifyRule(int typeCode)
{
    ModifyRule rule = findModify(jobModifyRows(), typeCode);
    // The spraying editors have one page id each, 85 to 89.
    if (rule.known && typeCode >= SPRAY_ON && typeCode <= SPRAY_POSE)
        rule.titleIndex = 85 + (typeCode - SPRAY_ON);
    // The press-tending move, workstation, deal and fixture editors take
    // their keyword by the kind's distance from the first press kind.
    if (rule.known && typeCode >= PH_TOPREVSAFEPOS && typeCode <= PH_WAITPUNCHDONE)
        rule.variant = typeCode - PH_TOPREVSAFEPOS;
    return rule;
}

ModifyRule backgroundTaskModifyRule(int typeCode)
{
    return findModify(backgroundModifyRows(), typeCode);
}

QStringList allKeywords()
{
    QStringList out;
    auto add = [&out](const std::vector<Entry> &entries) {
        for (const Entry &e : entries) {
            const QString k = QString::fromLatin1(e.keyword);
            if (!out.contains(k))
                out << k;
        }
    };
    for (const Category &c : jobCategories())
        add(c.entries);
    add(weldingEntries(1));
    for (const Category &c : backgroundTaskCategories())
        add(c.entries);
    add(globalThreadEntries());
    return out;
}

} // namespace InstructionCatalogue
