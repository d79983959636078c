#include "mainwindowlogic.h"
#include "startup.h"

#include <QCoreApplication>
#include <QStringList>

namespace MainWindowLogic {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CMainInterface", text);
}

struct TitleRow {
    int index;
    const char *text;
};

const TitleRow kSettingsTitles[] = {
    {0, QT_TRANSLATE_NOOP("CMainInterface", "设置")},
    {1, QT_TRANSLATE_NOOP("CMainInterface", "设置/工具手标定/7点标定")},
    {4, QT_TRANSLATE_NOOP("CMainInterface", "设置/系统设置/版本升级")},
    {5, QT_TRANSLATE_NOOP("CMainInterface", "设置/工具手标定")},
    {6, QT_TRANSLATE_NOOP("CMainInterface", "工艺/焊接工艺/焊接参数设置")},
    {7, QT_TRANSLATE_NOOP("CMainInterface", "工艺/焊接工艺/焊接装备设置")},
    {8, QT_TRANSLATE_NOOP("CMainInterface", "工艺/焊接工艺/电流电压匹配")},
    {9, QT_TRANSLATE_NOOP("CMainInterface", "工艺/焊接工艺/手动操作")},
    {10, QT_TRANSLATE_NOOP("CMainInterface", "设置/用户坐标标定")},
    {11, QT_TRANSLATE_NOOP("CMainInterface", "设置/用户坐标标定/用户标定")},
    {12, QT_TRANSLATE_NOOP("CMainInterface", "日志")},
    {14, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/机器人配置")},
    {15, QT_TRANSLATE_NOOP("CMainInterface", "工艺/焊接工艺/摆焊参数")},
    {16, QT_TRANSLATE_NOOP("CMainInterface", "设置/远程程序设置")},
    {17, QT_TRANSLATE_NOOP("CMainInterface", "设置/IO/IO功能/功能选择")},
    {18, QT_TRANSLATE_NOOP("CMainInterface", "设置/复位点设置")},
    {19, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/机器人范围")},
    {20, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/机器人范围/范围标定")},
    {21, QT_TRANSLATE_NOOP("CMainInterface", "工艺/视觉工艺/视觉范围设置")},
    {22, QT_TRANSLATE_NOOP("CMainInterface", "工艺/视觉工艺/视觉范围设置/范围标定")},
    {23, QT_TRANSLATE_NOOP("CMainInterface", "设置/系统设置/时间设置")},
    {24, QT_TRANSLATE_NOOP("CMainInterface", "设置/系统设置/ip设置")},
    {25, QT_TRANSLATE_NOOP("CMainInterface", "工艺/视觉工艺/视觉参数设置")},
    {26, QT_TRANSLATE_NOOP("CMainInterface", "设置/IO/IO复位")},
    {27, QT_TRANSLATE_NOOP("CMainInterface", "设置/IO/IO功能/状态提示设置")},
    {28, QT_TRANSLATE_NOOP("CMainInterface", "设置/系统设置")},
    {29, QT_TRANSLATE_NOOP("CMainInterface", "工艺/焊接工艺")},
    {30, QT_TRANSLATE_NOOP("CMainInterface", "设置/IO")},
    {31, QT_TRANSLATE_NOOP("CMainInterface", "工艺/视觉工艺")},
    {32, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/零点位置")},
    {33, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/DH参数")},
    {34, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/关节参数")},
    {35, QT_TRANSLATE_NOOP("CMainInterface", "工艺/焊接工艺/焊接IO设置")},
    {36, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/笛卡尔参数")},
    {37, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/点动速度")},
    {38, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数")},
    {39, QT_TRANSLATE_NOOP("CMainInterface", "设置/IO/IO配置")},
    {40, QT_TRANSLATE_NOOP("CMainInterface", "设置/外部轴参数/外部轴标定")},
    {41, QT_TRANSLATE_NOOP("CMainInterface", "设置/外部轴参数")},
    {42, QT_TRANSLATE_NOOP("CMainInterface", "设置/外部轴参数/外部轴标定/演示")},
    {43, QT_TRANSLATE_NOOP("CMainInterface", "设置/外部轴参数/点动速度")},
    {44, QT_TRANSLATE_NOOP("CMainInterface", "设置/外部轴参数/关节参数")},
    {45, QT_TRANSLATE_NOOP("CMainInterface", "设置/外部轴参数/零点位置")},
    {46, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/运动参数")},
    {47, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/关节参数/多圈值溢出计数")},
    {48, QT_TRANSLATE_NOOP("CMainInterface", "设置/外部轴参数/关节参数/多圈值溢出计数")},
    {49, QT_TRANSLATE_NOOP("CMainInterface", "设置/IO/IO功能")},
    {52, QT_TRANSLATE_NOOP("CMainInterface", "设置/IO/端口名称")},
    {53, QT_TRANSLATE_NOOP("CMainInterface", "设置/IO/IO功能/安全设置")},
    {54, QT_TRANSLATE_NOOP("CMainInterface", "工艺/焊接工艺/相贯线设置")},
    {55, QT_TRANSLATE_NOOP("CMainInterface", "工艺/寻位跟踪/寻位")},
    {57, QT_TRANSLATE_NOOP("CMainInterface", "设置/系统设置/更多设置")},
    {58, QT_TRANSLATE_NOOP("CMainInterface", "设置/modbus设置/modbus程序")},
    {59, QT_TRANSLATE_NOOP("CMainInterface", "设置/系统设置/修改示教器配置")},
    {60, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/协作机器人")},
    {61, QT_TRANSLATE_NOOP("CMainInterface", "设置/IO/使能IO")},
    {62, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/伺服参数")},
    {63, QT_TRANSLATE_NOOP("CMainInterface", "工艺/视觉工艺/视觉位置参数设置")},
    {64, QT_TRANSLATE_NOOP("CMainInterface", "工艺/寻位跟踪")},
    {65, QT_TRANSLATE_NOOP("CMainInterface", "工艺/寻位跟踪/跟踪")},
    {66, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/NP参数")},
    {67, QT_TRANSLATE_NOOP("CMainInterface", "设置/后台任务")},
    {68, QT_TRANSLATE_NOOP("CMainInterface", "设置/后台任务/新建")},
    {69, QT_TRANSLATE_NOOP("CMainInterface", "设置/后台任务/数值变量")},
    {70, QT_TRANSLATE_NOOP("CMainInterface", "设置/网络设置")},
    {71, QT_TRANSLATE_NOOP("CMainInterface", "设置/modbus设置")},
    {72, QT_TRANSLATE_NOOP("CMainInterface", "设置/modbus设置/modbus参数")},
    {73, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/干涉区范围")},
    {74, QT_TRANSLATE_NOOP("CMainInterface", "设置/IO/报警消息")},
    {75, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/虚拟轴")},
    {76, QT_TRANSLATE_NOOP("CMainInterface", "设置/数据上传")},
    {77, QT_TRANSLATE_NOOP("CMainInterface", "设置/数据上传/数据格式")},
    {78, QT_TRANSLATE_NOOP("CMainInterface", "设置/数据上传/数据格式/说明")},
    {79, QT_TRANSLATE_NOOP("CMainInterface", "设置/程序自启动")},
    {80, QT_TRANSLATE_NOOP("CMainInterface", "工艺/焊接工艺/焊机选择设置")},
    {82, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/零点位置/零点偏移")},
    {83, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/零点位置/清除多圈值")},
    {84, QT_TRANSLATE_NOOP("CMainInterface", "设置/人机协作")},
    {85, QT_TRANSLATE_NOOP("CMainInterface", "设置/人机协作/动力学参数")},
    {86, QT_TRANSLATE_NOOP("CMainInterface", "设置/人机协作/力学功能")},
    {87, QT_TRANSLATE_NOOP("CMainInterface", "设置/人机协作/拖拽示教")},
    {88, QT_TRANSLATE_NOOP("CMainInterface", "设置/人机协作/拖拽示教/3D鼠标参数设置")},
    {89, QT_TRANSLATE_NOOP("CMainInterface", "设置/操作参数")},
    {90, QT_TRANSLATE_NOOP("CMainInterface", "工艺/视觉工艺/位置调试")},
    {91, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/零点位置/单圈值")},
    {92, QT_TRANSLATE_NOOP("CMainInterface", "设置/外部轴参数/零点位置/清多圈值")},
    {93, QT_TRANSLATE_NOOP("CMainInterface", "工艺/寻位跟踪/跟踪/线激光跟踪参数")},
    {94, QT_TRANSLATE_NOOP("CMainInterface", "工艺/寻位跟踪/跟踪/电弧通讯参数")},
    {95, QT_TRANSLATE_NOOP("CMainInterface", "工艺/寻位跟踪/跟踪/电弧补偿参数")},
    {96, QT_TRANSLATE_NOOP("CMainInterface", "工艺/寻位跟踪/寻位/线激光寻位参数")},
    {97, QT_TRANSLATE_NOOP("CMainInterface", "工艺/寻位跟踪/寻位/电弧寻位参数")},
    {98, QT_TRANSLATE_NOOP("CMainInterface", "工艺/寻位跟踪/激光器设置")},
    {99, QT_TRANSLATE_NOOP("CMainInterface", "工艺/寻位跟踪/激光器设置/激光器配置")},
    {100, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/跟随误差")},
    {101, QT_TRANSLATE_NOOP("CMainInterface", "工艺/寻位跟踪/激光器设置/激光器标定")},
    {102, QT_TRANSLATE_NOOP("CMainInterface", "设置/系统设置/自动备份")},
    {103, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/电机过载保护")},
    {104, QT_TRANSLATE_NOOP("CMainInterface", "设置/系统设置/主题颜色")},
    {105, QT_TRANSLATE_NOOP("CMainInterface", "设置/外部轴参数/零点位置/单圈值")},
    {106, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/DH参数/关节参数")},
    {107, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/关节参数/演示")},
    {108, QT_TRANSLATE_NOOP("CMainInterface", "设置/人机协作/拖拽示教/力矩参数设置")},
    {109, QT_TRANSLATE_NOOP("CMainInterface", "工艺/焊接工艺/相贯线设置/变位机设置")},
    {110, QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/DH参数/标定")},
    {111, QT_TRANSLATE_NOOP("CMainInterface", "工艺/焊接工艺/焊接日志")},
};
const TitleRow kStatusTitles[] = {
    {0, QT_TRANSLATE_NOOP("CMainInterface", "机器人状态")},
    {1, QT_TRANSLATE_NOOP("CMainInterface", "机器人状态/输入输出")},
    {2, QT_TRANSLATE_NOOP("CMainInterface", "机器人状态/当前位置")},
    {3, QT_TRANSLATE_NOOP("CMainInterface", "机器人状态/焊接状态")},
    {4, QT_TRANSLATE_NOOP("CMainInterface", "机器人状态/伺服状态")},
    {5, QT_TRANSLATE_NOOP("CMainInterface", "机器人状态/I/O功能状态")},
    {7, QT_TRANSLATE_NOOP("CMainInterface", "机器人状态/电机转速")},
    {8, QT_TRANSLATE_NOOP("CMainInterface", "机器人状态/系统状态")},
    {9, QT_TRANSLATE_NOOP("CMainInterface", "机器人状态/激光状态")},
    {10, QT_TRANSLATE_NOOP("CMainInterface", "机器人状态/码垛状态")},
    {11, QT_TRANSLATE_NOOP("CMainInterface", "机器人状态/电机扭矩")},
    {12, QT_TRANSLATE_NOOP("CMainInterface", "机器人状态/位置超差")},
    {13, QT_TRANSLATE_NOOP("CMainInterface", "机器人状态/电批状态")},
};
const TitleRow kProcessTitles[] = {
    {0, QT_TRANSLATE_NOOP("CMainInterface", "工艺")},
    {1, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺")},
    {2, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/尺寸参数")},
    {3, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/位置参数")},
    {4, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/设置向导")},
    {5, QT_TRANSLATE_NOOP("CMainInterface", "工艺/激光切割工艺")},
    {6, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/码垛参数/完整码垛")},
    {7, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/码垛参数/完整码垛/抓手设置")},
    {8, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/码垛参数/完整码垛/托盘设置")},
    {9, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/码垛参数/完整码垛/位置设置")},
    {10, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/码垛参数/完整码垛/工件参数")},
    {11, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/码垛参数/完整码垛/接近参数")},
    {12, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/码垛参数/完整码垛/重叠模式")},
    {13, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/码垛参数/完整码垛/平面模式")},
    {14, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/多重码垛")},
    {15, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/多重码垛/多重计数")},
    {16, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/生成文件")},
    {17, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/码垛状态")},
    {18, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/码垛参数/简易码垛")},
    {19, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/码垛参数/简易码垛/抓手设置")},
    {20, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/码垛参数/简易码垛/位置设置")},
    {21, QT_TRANSLATE_NOOP("CMainInterface", "工艺/专用工艺")},
    {22, QT_TRANSLATE_NOOP("CMainInterface", "工艺/传送带跟踪工艺")},
    {23, QT_TRANSLATE_NOOP("CMainInterface", "工艺/传送带跟踪工艺/参数设置")},
    {24, QT_TRANSLATE_NOOP("CMainInterface", "工艺/激光切割工艺/全局参数")},
    {25, QT_TRANSLATE_NOOP("CMainInterface", "工艺/激光切割工艺/切割参数")},
    {26, QT_TRANSLATE_NOOP("CMainInterface", "工艺/激光切割工艺/模拟量匹配")},
    {27, QT_TRANSLATE_NOOP("CMainInterface", "工艺/激光切割工艺/IO设置")},
    {28, QT_TRANSLATE_NOOP("CMainInterface", "工艺/激光切割工艺/手动操作")},
    {29, QT_TRANSLATE_NOOP("CMainInterface", "工艺/激光切割工艺/坡度调节")},
    {47, QT_TRANSLATE_NOOP("CMainInterface", "工艺/打磨工艺")},
    {48, QT_TRANSLATE_NOOP("CMainInterface", "工艺/打磨工艺/打磨参数")},
    {49, QT_TRANSLATE_NOOP("CMainInterface", "工艺/喷涂工艺")},
    {50, QT_TRANSLATE_NOOP("CMainInterface", "工艺/喷涂工艺/模拟量设置")},
    {51, QT_TRANSLATE_NOOP("CMainInterface", "工艺/喷涂工艺/数字量设置")},
    {52, QT_TRANSLATE_NOOP("CMainInterface", "工艺/喷涂工艺/时序")},
    {53, QT_TRANSLATE_NOOP("CMainInterface", "工艺/喷涂工艺/手动操作")},
    {54, QT_TRANSLATE_NOOP("CMainInterface", "工艺/喷涂工艺/轨迹参数")},
    {55, QT_TRANSLATE_NOOP("CMainInterface", "工艺/传送带跟踪工艺/参数设置/基本信息")},
    {56, QT_TRANSLATE_NOOP("CMainInterface", "工艺/传送带跟踪工艺/参数设置/参数识别")},
    {57, QT_TRANSLATE_NOOP("CMainInterface", "工艺/传送带跟踪工艺/参数设置/传送带标定")},
    {58, QT_TRANSLATE_NOOP("CMainInterface", "工艺/传送带跟踪工艺/参数设置/传感器标定")},
    {59, QT_TRANSLATE_NOOP("CMainInterface", "工艺/传送带跟踪工艺/参数设置/位置设置")},
    {60, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/码垛参数")},
    {61, QT_TRANSLATE_NOOP("CMainInterface", "工艺/码垛工艺/位置调试")},
    {62, QT_TRANSLATE_NOOP("CMainInterface", "工艺/电批工艺")},
    {63, QT_TRANSLATE_NOOP("CMainInterface", "工艺/电批工艺/参数设置")},
    {64, QT_TRANSLATE_NOOP("CMainInterface", "工程预览/专用工艺")},
    {65, QT_TRANSLATE_NOOP("CMainInterface", "工程预览/程序指令/专用工艺")},
    {70, QT_TRANSLATE_NOOP("CMainInterface", "工艺/冲压")},
    {71, QT_TRANSLATE_NOOP("CMainInterface", "工艺/冲压工艺/治具设置")},
    {72, QT_TRANSLATE_NOOP("CMainInterface", "工艺/冲压工艺/干涉区设置")},
    {73, QT_TRANSLATE_NOOP("CMainInterface", "工艺/冲压工艺/IO设置")},
    {74, QT_TRANSLATE_NOOP("CMainInterface", "工艺/冲压工艺/IO状态")},
    {75, QT_TRANSLATE_NOOP("CMainInterface", "工艺/冲压工艺/联机设置")},
    {76, QT_TRANSLATE_NOOP("CMainInterface", "工艺/冲压工艺/工艺参数")},
    {77, QT_TRANSLATE_NOOP("CMainInterface", "工艺/冲压工艺")},
    {78, QT_TRANSLATE_NOOP("CMainInterface", "工艺/冲压工艺/可变气缸设置")},
    {79, QT_TRANSLATE_NOOP("CMainInterface", "工艺/冲压工艺/联机设置/前站冲床联机设置")},
    {80, QT_TRANSLATE_NOOP("CMainInterface", "工艺/冲压工艺/联机设置/本站冲床联机设置")},
    {81, QT_TRANSLATE_NOOP("CMainInterface", "工艺/冲压工艺/联机设置/投料机联机设置")},
};

template <size_t N>
const char *lookup(const TitleRow (&rows)[N], int index)
{
    for (const TitleRow &row : rows) {
        if (row.index == index)
            return row.text;
    }
    return nullptr;
}

Title make(const char *path, CountLabel count = CountLabel::Clear, const QString &countText = QString())
{
    Title t;
    t.found = true;
    t.path = tr(path);
    t.count = count;
    t.countText = countText;
    return t;
}

} // namespace

QString programCountText(int number)
{
    return tr("总共") + QString::number(number) + tr("个程序");
}

QString lineCountText(int number)
{
    return tr("总共") + QString::number(number < 2 ? 0 : number - 2) + tr("行指令");
}

int countLabelWidth(int length) { return 15 * length + 30; }
int countLabelX(int length) { return 670 - 15 * length; }
int enlargedProjectCountX(int length) { return int(742.4 - 15.0 * (length - 6)); }

Title titleFor(int currentwnd, int index, int number, bool resetJob, const QString &toolMethodText)
{
    switch (currentwnd) {
    case 0:
        if (index == 0)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "用户"));
        break;
    case 1:
        if (index == 50) {
            // Tool calibration: the path names the method the tool page offers.
            if (toolMethodText.isNull())
                break;
            if (toolMethodText == tr("2点标定"))
                return make(QT_TRANSLATE_NOOP("CMainInterface", "设置/工具手标定/2点标定"));
            if (toolMethodText == tr("20点标定"))
                return make(QT_TRANSLATE_NOOP("CMainInterface", "设置/工具手标定/20点标定"));
            break;
        }
        if (const char *text = lookup(kSettingsTitles, index))
            return make(text);
        break;
    case 2:
        if (const char *text = lookup(kStatusTitles, index))
            return make(text);
        break;
    case 3:
        if (index == 0)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "工程预览"), CountLabel::ProgramCount, programCountText(number));
        if (index == 1)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "工程预览/新建程序"));
        if (index == 2)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "工程预览/程序重命名"));
        break;
    case 4:
        if (index == 0)
            return make(resetJob ? QT_TRANSLATE_NOOP("CMainInterface", "设置/复位点设置/复位点程序")
                                 : QT_TRANSLATE_NOOP("CMainInterface", "工程预览/程序指令"),
                        CountLabel::LineCount, lineCountText(number));
        if (index == 1)
            return make(resetJob ? QT_TRANSLATE_NOOP("CMainInterface", "设置/复位点设置/复位点程序/指令插入")
                                 : QT_TRANSLATE_NOOP("CMainInterface", "工程预览/程序指令/指令插入"));
        if (index == 20)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "远程模式"));
        if (index == 83)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "程序/局部位置"));
        return make(resetJob ? QT_TRANSLATE_NOOP("CMainInterface", "设置/复位点设置/复位点程序/指令插入/参数设定")
                             : QT_TRANSLATE_NOOP("CMainInterface", "工程预览/程序指令/指令插入/参数设定"));
    case 5:
        if (index == 0)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "变量"));
        if (index == 1)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "变量/全局位置变量"), CountLabel::Keep);
        if (index == 2)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "变量/全局数值变量"), CountLabel::Keep);
        break;
    case 6:
        if (index == 1)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "设置/后台任务/指令插入"));
        if (index == 2)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "设置/后台任务/局部后台"));
        if (index == 3)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "设置/后台任务/全局后台"));
        return make(QT_TRANSLATE_NOOP("CMainInterface", "设置/后台任务/指令插入/参数设定"));
    case 8:
        if (const char *text = lookup(kProcessTitles, index))
            return make(text);
        break;
    case 9:
        if (index == 0)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "变量"));
        break;
    case 10:
        if (index == 0)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/从站配置/从站列表"), CountLabel::Keep);
        if (index == 1)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/从站配置/机器人配置"), CountLabel::Keep);
        if (index == 2)
            return make(QT_TRANSLATE_NOOP("CMainInterface", "设置/机器人参数/从站配置/从动轴配置"), CountLabel::Keep);
        break;
    default:
        break;
    }
    return Title();
}

// ---- speed ----

namespace {

struct FineStep {
    int value;
    const char *joint;
    const char *cartesian;
    const char *jointNumber;
    const char *cartesianNumber;
};

const FineStep kFineSteps[] = {
    {101, "0.1°", "1mm", "0.1", "1"},
    {102, "0.01°", "0.1mm", "0.01", "0.1"},
    {103, "0.001°", "0.01mm", "0.001", "0.01"},
};

const FineStep *fineStepOf(int value)
{
    for (const FineStep &s : kFineSteps) {
        if (s.value == value)
            return &s;
    }
    return nullptr;
}

// The fine step a shown text names (in either unit), or nullptr.
const FineStep *fineStepOfText(const QString &text)
{
    for (const FineStep &s : kFineSteps) {
        if (text == tr(s.joint) || text == tr(s.cartesian))
            return &s;
    }
    return nullptr;
}

QString percentText(int value)
{
    return QString::number(value) + tr("%");
}

} // namespace

bool isFineStep(int speed)
{
    return fineStepOf(speed) != nullptr;
}

QString speedText(int speed, int coord)
{
    if (const FineStep *s = fineStepOf(speed))
        return tr(coord == 0 ? s->joint : s->cartesian);
    return percentText(speed);
}

QString shortcutSpeedText(int speed, int coord)
{
    if (const FineStep *s = fineStepOf(speed))
        return QString::fromUtf8(coord == 0 ? s->jointNumber : s->cartesianNumber);
    return QString::number(speed);
}

QString convertSpeedText(const QString &text, int coord)
{
    if (const FineStep *s = fineStepOfText(text))
        return tr(coord == 0 ? s->joint : s->cartesian);
    return text;
}

SpeedStep speedUp(const QString &shownText, int coord)
{
    QString t = shownText;
    t.remove(QLatin1Char('%'));
    SpeedStep step;
    if (const FineStep *s = fineStepOfText(t)) {
        step.value = s->value == 103 ? 102 : s->value == 102 ? 101 : 1;
    } else {
        const int n = t.toInt();
        if (n <= 4) step.value = 5;
        else if (n <= 14) step.value = 15;
        else if (n <= 24) step.value = 25;
        else if (n <= 49) step.value = 50;
        else if (n <= 74) step.value = 75;
        else if (n <= 89) step.value = 90;
        else step.value = 100;
    }
    step.text = speedText(step.value, coord);
    return step;
}

SpeedStep speedDown(const QString &shownText, int coord, int operationMode)
{
    QString t = shownText;
    t.remove(QLatin1Char('%'));
    SpeedStep step;
    if (const FineStep *s = fineStepOfText(t)) {
        step.value = s->value == 101 ? 102 : 103;
    } else {
        const int n = t.toInt();
        if (n > 100) step.value = 100;
        else if (n >= 91) step.value = 90;
        else if (n >= 76) step.value = 75;
        else if (n >= 51) step.value = 50;
        else if (n >= 26) step.value = 25;
        else if (n >= 16) step.value = 15;
        else if (n >= 6) step.value = 5;
        else if (n >= 2) step.value = 1;
        else if (operationMode == 0) step.value = 101;
        else {
            // Remote and run mode never go below 1 %.
            step.value = 1;
            step.textChanges = false;
        }
    }
    step.text = step.textChanges ? speedText(step.value, coord) : shownText;
    return step;
}

QString coordLabelText(int coord, int robotType, int userFrame)
{
    const bool general = robotType >= 1 && robotType <= 17;
    const bool singleAxis = robotType == 18;
    if (!general && !(singleAxis && coord == 0))
        return QString();
    switch (coord) {
    case 0: return tr("关节");
    case 1: return tr("直角");
    case 2: return tr("工具");
    case 3: return tr("用户") + QString::number(userFrame);
    default: return QString();
    }
}

int nextRobotNumber(int operationMode, int current, int robotSum)
{
    if (robotSum < 1)
        return current;
    if (operationMode == 0) {
        if (current == 0)
            return 1;
        const int next = (current + 1) % robotSum;
        return next == 0 ? robotSum : next;
    }
    if (operationMode == 2 && robotSum > 1)
        return (current + 1) % (robotSum + 1);
    return current;
}

int previousRobotNumber(int current, int robotSum)
{
    const int previous = current - 1;
    return previous == 0 ? robotSum : previous;
}

int robotNumberFromLabel(const QString &label)
{
    for (int n = 1; n <= 4; ++n) {
        if (label == QStringLiteral("Robot%1").arg(n))
            return n;
    }
    return 0;
}

int compareRelease(const QString &left, const QString &right, bool *ok)
{
    const QStringList a = left.split(QLatin1Char('.'));
    const QStringList b = right.split(QLatin1Char('.'));
    if (a.size() != 3 || b.size() != 3) {
        if (ok)
            *ok = false;
        return 0;
    }
    if (ok)
        *ok = true;
    for (int i = 0; i < 3; ++i) {
        const int x = a.at(i).toInt();
        const int y = b.at(i).toInt();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QString programRelease()
{
    return pendantRelease();
}

} // namespace MainWindowLogic
