#include "promptkinds.h"

#include <algorithm>

namespace PromptKinds {
namespace {

const char *const Red = "color: rgb(255, 0, 0);border-style: none;";
const char *const Grey = "color: rgb(76, 76, 76);border-style: none;";
const char *const GreyChoice = "color: rgb(76,76,76);border-style: none;";
const char *const Plain = "border-style: none;";
const char *const InputStyle = "background-color:white;border:2px solid rgb(180,180,180)";
const char *const ComboStyle = "background-color: rgb(255,255,255);selection-color: rgb(5, 5, 5);";
const char *const DeleteWarning = " 谨慎操作，一旦删除，无法恢复！";
const char *const ClearWarning = " 谨慎操作，一旦清空，无法恢复！";

using Places = std::vector<Place>;
using Steps = std::vector<Step>;

Places operator+(Places a, const Places &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Step E(const char *signal) { return {Op::Emit, signal, 0}; }
Step EA(const char *signal, int arg) { return {Op::EmitArg, signal, arg}; }
const Step C{Op::Clear};
const Step U{Op::Unmask};
const Step X{Op::Close};

// A red message alone.
Places message(const char *text, int x = 30, int y = 70, int w = 270, int h = 40)
{
    return {{Part::Message, text, x, y, w, h, Red, 0, 0}};
}

// "确认要删除" · caller's text · "吗？" with the warning below.
Places objectLayout(int warningWidth = 275)
{
    return {{Part::Prefix, "确认要删除", 35, 60, 100, 30, Plain, 0, 0},
            {Part::Name, "%1", 135, 60, 100, 30, nullptr, 0, ReplaceArg},
            {Part::Suffix, "吗？", 245, 60, 35, 30, Plain, 0, 0},
            {Part::Message, DeleteWarning, 20, 100, warningWidth, 30, Red, 0, 0}};
}

// "确认要清空" · caller's text · "吗？"; English moves the name and suffix
// unless the row keeps the Chinese geometry.
Places clearingLayout(bool englishGeometry)
{
    Places p{{Part::Prefix, "确认要清空", 20, 60, 100, 30, Plain, 0, 0},
             {Part::Message, ClearWarning, 20, 100, 275, 30, Red, 0, 0}};
    if (englishGeometry) {
        p.push_back({Part::Name, "%1", 130, 60, 120, 30, nullptr, 0, ReplaceArg | NotEnglish});
        p.push_back({Part::Name, "%1", 128, 60, 160, 30, nullptr, 0, ReplaceArg | EnglishOnly});
        p.push_back({Part::Suffix, "吗？", 260, 60, 35, 30, Plain, 0, NotEnglish});
        p.push_back({Part::Suffix, "吗？", 282, 60, 25, 30, Plain, 0, EnglishOnly});
    } else {
        p.push_back({Part::Name, "%1", 130, 60, 120, 30, nullptr, 0, ReplaceArg});
        p.push_back({Part::Suffix, "吗？", 260, 60, 35, 30, Plain, 0, 0});
    }
    return p;
}

// Title with the caller's text in brackets and a name input.
Places nameEntry(const char *title, const char *preset, bool emptyMessage)
{
    Places p{{Part::Title, title, 0, 0, 321, 40, nullptr, 0, ReplaceArg | NoGeometry},
             {Part::Prefix, " 文件名称", 1, 75, 80, 30, Plain, 0, AlignLeft},
             {Part::TextInput, preset, 100, 68, 200, 35, InputStyle, 0, ReplaceArg | Raise | Focus}};
    if (emptyMessage)
        p.push_back({Part::Message, "", 1, 120, 300, 30, Plain, 0, 0});
    return p;
}

Places noteLayout(const char *text, const char *note, int noteFont)
{
    return {{Part::Message, text, 10, 40, 290, 40, Red, 0, 0},
            {Part::Note, note, 1, 75, 310, 70, Red, noteFont, 0}};
}

Places statusLayout(const char *text, const char *lines, int font)
{
    return {{Part::Message, text, 1, 45, 310, 30, Plain, 0, 0},
            {Part::Suffix, lines, 1, 60, 310, 120, Red, font, 0}};
}

Places numberChoice(const char *text, const char *prefix, const char *limit)
{
    return {{Part::Message, text, 30, 55, 270, 40, GreyChoice, 0, ReplaceArg},
            {Part::Prefix, prefix, 30, 95, 55, 30, Plain, 0, NotEnglish},
            {Part::Prefix, prefix, 30, 95, 75, 30, Plain, 0, EnglishOnly},
            {Part::Combo1, limit, 105, 100, 80, 30, ComboStyle, 0, NotEnglish},
            {Part::Combo1, limit, 115, 100, 80, 30, ComboStyle, 0, EnglishOnly}};
}

Places resultLayout(const char *text, const char *detail)
{
    return {{Part::Message, text, 20, 60, 275, 30, Red, 0, 0},
            {Part::Prefix, detail, 20, 100, 300, 30, Plain, 0, 0}};
}

Places box() { return {{Part::Box, nullptr, 105, 125, 160, 20, nullptr, 0, 0}}; }

Row row(int kind, Places places, Steps ok, Steps cancel, Buttons buttons = Buttons::Both, int showFlags = 0,
        const char *okText = nullptr, const char *cancelText = nullptr)
{
    return Row{kind, std::move(places), buttons, std::move(ok), std::move(cancel), {}, showFlags,
               okText, cancelText, nullptr};
}

std::vector<Row> buildRows()
{
    const char *const testNote = "请确认机器人在零点位置，且周围没有\n任何障碍物!否则会发生碰撞!";
    const char *const multiTurnNote =
        "请务必在专业人员的指导下操作。\n本操作可能会导致严重问题且不可逆！\n清多圈值后请到前一个界面设置零点 !";
    std::vector<Row> r;
    r.push_back(row(2,
                    {{Part::Suffix, "   DH参数已修改，但尚未保存，选择确认返回不会修改原数据。", 10, 50, 300, 86,
                      Plain, 0, WordWrap | AlignLeft},
                     {Part::Message, "", 0, 0, 0, 0, nullptr, 0, NoGeometry}},
                    {E("dhEnsureSave")}, {C, E("dhCancelSave")}));
    r.push_back(row(3,
                    {{Part::Message, "DH参数无效，请重新输入。", 20, 95, 290, 35, Red, 0, 0},
                     {Part::Suffix, "%1", 10, 60, 300, 35, Plain, 0, ReplaceArg}},
                    {X}, {X}));
    r.push_back(row(4, message("没有标定成功，请标定完整!"), {U, X}, {X}, Buttons::OkOnly));
    r.push_back(row(7, message(" 计算成功!"), {X}, {X}, Buttons::OkOnly));
    r.push_back(row(8, message(" 计算失败，请重新标定!"), {X}, {X}, Buttons::OkOnly));
    r.push_back(row(10, objectLayout() + box(), {E("determineDelete"), {Op::SkipLineIfTicked}},
                    {E("cancelDelet")}, Buttons::Both, UntickBox));
    r.push_back(row(11, objectLayout(280), {E("determineDeletePro"), C}, {E("cancelDeletPro"), C}));
    r.push_back(row(12, message("是否继续批量删除？"), {E("determineDeleteProQuery"), C},
                    {E("cancelDeletProQuery"), C}));
    r.push_back(row(13, message("确认要重启吗？", 10, 40, 290, 40), {U, {Op::Reboot}}, {U, X}));
    r.push_back(row(15, objectLayout(), {C, X, E("determineDeleteJbp")}, {C, X, E("cancelDeletJbp")}));
    r.push_back(row(16, objectLayout(280), {X, E("determineDeleteProJbp"), C}, {X, E("cancelDeletProJbp"), C}));
    r.push_back(row(17, message("确认清空当前机器人的程序吗？"), {X, E("sureEmptyAllJob")}, {X}));
    r.push_back(row(18,
                    {{Part::Message, " 计算成功!", 30, 40, 270, 40, Red, 0, 0},
                     {Part::Note, "记得保存结果哟！！！", 1, 100, 310, 40, Red, 14, 0}},
                    {U, X}, {U, X}, Buttons::OkOnly));
    r.push_back(row(19, message("确认是否将结果设置为零点!"), {U, E("resultfor20"), X}, {U, X}));
    r.push_back(row(20,
                    {{Part::Prefix, "修改后将导致某些已建立的程序", 1, 50, 310, 30, Plain, 0, 0},
                     {Part::Suffix, "无法正常运行。是否确定修改", 1, 80, 310, 30, Plain, 0, 0}},
                    {{Op::SubKindOk}, C}, {{Op::SubKindCancel}, C}, Buttons::Both, SetPending31));
    r.push_back(row(22,
                    {{Part::Prefix, "            是否确认删除？", 1, 40, 310, 30, Plain, 0, 0},
                     {Part::Message, "（本操作不可逆，请谨慎操作！）", 1, 70, 300, 30, Plain, 0, 0}},
                    {E("vitalDeleteAllJobYes")}, {E("vitalDeleteAllJobNo")}));
    r.push_back(row(23, {{Part::Message, "是否确认跳到第%1行\n继续单步运行？", 30, 70, 270, 55, Red, 0, ReplaceArg}},
                    {E("signal_continueStep")}, {U, X}));
    r.push_back(row(24, message("机器将会重启，是否继续？"),
                    {{Op::RestartToast}, E("RestartControllerEnsure"), {Op::Wait5000}, {Op::Reboot}},
                    {E("RestartControllerCancel"), U}));
    r.push_back(row(25, message("将会增加重启次数，是否继续？"), {{Op::EmitIfGuideBoot1, "showGuideIOwinds"}, C, X},
                    {X}));
    r.push_back(row(26, message("退出向导后将会重启，是否继续？"),
                    {{Op::RestartToast}, E("signal_quitGuide"), {Op::Wait5000}, {Op::Reboot}}, {X}));
    r.push_back(row(27, message("确认是否清除所有已标点位？"), {U, E("cleanFor20"), X}, {U, X}));
    r.push_back(row(28, message("结果位置标为零点，失败!"), {U, X}, {U, X}, Buttons::OkOnly));
    r.push_back(row(29, message("结果位置标为零点，成功!"), {U, X}, {U, X}, Buttons::OkOnly));
    r.push_back(row(31,
                    {{Part::Prefix, "所有机器人关键参数,程序 \n和示教盒参数将被清空", 1, 40, 310, 50, Plain, 0, 0},
                     {Part::Suffix, "是否确认恢复出厂设置？", 1, 100, 310, 30, Plain, 0, 0}},
                    {E("reinStateInfoYes")}, {X}));
    r.push_back(row(32, message(" 该操作不可逆，是否确认恢复？"), {E("reinStateEnsureYes"), X}, {X}));
    r.push_back(row(33, statusLayout("请确定开始测试", testNote, 10),
                    {X, {Op::ShowKind, nullptr, 34}, E("SendTrackDataYes")}, {X, U, C, E("SendTrackDataNo")}));
    r.push_back(row(34,
                    statusLayout("测试中...",
                                 "测试完成后本窗口将自动消失,请确认\n机器人安全!\n若测试停止则需要重新确认轨迹速度和范围", 0),
                    {}, {C}, Buttons::None));
    r.push_back(row(35, statusLayout("确定要开始参数辨识", testNote, 10),
                    {X, {Op::ShowKind, nullptr, 36}, E("startIdentificationsignal")}, {X, E("SendIdentificationNo")}));
    r.push_back(row(36, statusLayout("辨识中...", "将进行10次辨识,完成后本窗口将自动\n消失,请确认机器人安全!", 0), {},
                    {C}, Buttons::None));
    r.push_back(row(37,
                    {{Part::Title, "回放", 0, 0, 0, 0, nullptr, 0, NoGeometry},
                     {Part::Message, "请将机器人回到零点位置。", 1, 45, 310, 30, Red, 12, 0},
                     {Part::Suffix, "机器人使能后点击“回放”\n按钮开始回放。\n回放速度与示教速度相同。", 1, 50, 310, 120, Red,
                      12, 0}},
                    {E("cancalPlayBack"), X}, {{Op::PlaybackAnswer}, X}, Buttons::Both, PlaybackFlag, "关闭", "回放"));
    r.push_back(row(38,
                    {{Part::Title, "生成程序", 0, 0, 0, 0, nullptr, 0, NoGeometry},
                     {Part::Prefix, "程序前缀：", 1, 50, 90, 30, Plain, 0, Fixed | AlignLeft},
                     {Part::TextInput, "", 100, 50, 200, 30, InputStyle, 0, Fixed | Empty | Focus},
                     {Part::Message, "请使用CALL指令调用 前缀_main 程序", 1, 100, 300, 30, Plain, 0, Fixed}},
                    {X}, {X}));
    r.push_back(row(39,
                    {{Part::Title, "删除", 0, 0, 0, 0, nullptr, 0, NoGeometry},
                     {Part::Message, "确认删除轨迹？此操作不可恢复！", 1, 80, 310, 30, Plain, 0, 0}},
                    {E("signal_deleteTrack"), X}, {X}));
    r.push_back(row(40, noteLayout("警 告", "即将进行强制冲压\n请确认周边环境安全 !", 10), {U, E("signal_forcePunch"), X},
                    {U, X}));
    r.push_back(row(41, nameEntry("复制程序 [%1]", "%101", true), {E("SureCopyProject")}, {E("CancelCopyProject"), C}));
    r.push_back(row(42, nameEntry("复制程序 [%1]", "%101", false), {E("SureCopyJbp")}, {X, E("CancelCopyJbp"), C}));
    r.push_back(row(43, nameEntry("重命名程序 [%1]", "%1", false), {E("SureRenameJbp")}, {X, E("CancelRenameJbp"), C}));
    r.push_back(row(44, message(" 标定结果大于10，请重新标定!"), {U, X}, {U, X}));
    r.push_back(row(45, message("是否继续修改速度？"), {E("sureAddSpeed"), C, X}, {E("CancelChangeSpeed"), C, X}));
    r.push_back(row(46, message("是否继续修改速度？"), {E("sureDecSpeed"), C, X}, {E("CancelChangeSpeed"), C, X}));
    r.push_back(row(47, message("是否继续修改速度？"), {E("sureChangeSpeed"), C, X}, {E("CancelChangeSpeed"), C, X}));
    r.push_back(row(49, message("确认是否重置网络配置？"), {E("resetIpConfig"), X}, {X}));
    r.push_back(row(50, message("是否继续修改点位？"), {E("sureModifyPos"), C, U, X}, {C, U, X}));
    r.push_back(row(51, message("确认要重启系统吗？"), {X, E("sureToRestart")}, {X}));
    r.push_back(row(52,
                    {{Part::Suffix, "返回上一页将重置所有修改的", 1, 50, 310, 40, Plain, 0, 0},
                     {Part::Note, "数据,是否继续？", 1, 90, 310, 40, Plain, 0, 0}},
                    {E("rePageReData"), X}, {E("rePageReData2"), C, X}));
    r.push_back(row(53,
                    {{Part::Message, "退出生成文件将重置所有修改的", 1, 50, 310, 40, Plain, 0, 0},
                     {Part::Note, "数据,是否继续？", 1, 90, 310, 40, Plain, 14, 0}},
                    {E("exitPalFile"), X}, {E("cancelExitPalFile"), C, X}));
    r.push_back(row(54, message("是否继续删除选中行？") + box(),
                    {E("sureDelSomeCmd"), {Op::SkipLinesIfTicked}, C, X}, {E("cancleDelCmd"), C, X}, Buttons::Both,
                    UntickBox));
    r.push_back(row(55, noteLayout("是否确认恢复备份？", "点击确认后程序,参数\n均会退回到历史版本,不可恢复 !", 10),
                    {U, E("signal_backUp"), X}, {U, X}));
    r.push_back(row(57, numberChoice("确认要将当前工艺参数复制到", "工艺号", "99"),
                    {{Op::EmitCombo, "copyPalletParameter"}, C}, {E("cancelCopyPalletParameter"), C}));
    r.push_back(row(58, clearingLayout(true), {E("cleanPalletParameter"), C}, {E("cancelCleanPalletParameter"), C}));
    r.push_back(row(59,
                    {{Part::Message, "确认要将当前工艺的图形复制到", 30, 55, 270, 40, GreyChoice, 13, NotEnglish},
                     {Part::Message, "确认要将当前工艺的图形复制到", 30, 55, 270, 40, GreyChoice, 8, EnglishOnly},
                     {Part::Prefix, "工艺号", 10, 100, 50, 30, GreyChoice, 10, NotEnglish},
                     {Part::Prefix, "工艺号", 10, 100, 50, 30, GreyChoice, 8, EnglishOnly},
                     {Part::Combo1, "99", 70, 102, 80, 25, ComboStyle, 0, FromArg | NotEnglish},
                     {Part::Combo1, "99", 80, 100, 60, 30, ComboStyle, 0, FromArg | EnglishOnly},
                     {Part::Suffix, "图形编号", 160, 95, 70, 40, GreyChoice, 10, NotEnglish},
                     {Part::Suffix, "图形编号", 160, 95, 70, 40, GreyChoice, 8, EnglishOnly},
                     {Part::Combo2, "9", 240, 102, 80, 25, ComboStyle, 0, NotEnglish},
                     {Part::Combo2, "9", 230, 100, 60, 30, ComboStyle, 0, EnglishOnly}},
                    {{Op::EmitCombos, "copyPalletPicture"}, C}, {E("cancelCopyPalletPicture"), C}));
    r.push_back(row(60, message("程序自启动开关已打开"), {U, X}, {C}, Buttons::OkOnly));
    r.push_back(row(61, noteLayout("是否确认修改主题颜色？", "点击确认修改主题\n颜色后,会立即重启并生效 !", 12),
                    {E("signal_determine"), X}, {U, X}));
    r.push_back(row(62, noteLayout("是否确认重置主题颜色？", "点击确认重置主题\n颜色后,会立即重启并生效 !", 12),
                    {U, E("signal_determineReset"), X}, {U, X}));
    const char *const palletModeText = " 此操作会改变码垛类型\n导致已设置参数无法使用！\n如继续请点击“确定”。";
    const Places palletMode{{Part::Message, palletModeText, 1, 60, 305, 100, Red, 14, NotEnglish},
                            {Part::Message, palletModeText, 1, 60, 305, 100, Red, 8, EnglishOnly},
                            {Part::Prefix, " ", 0, 0, 0, 0, nullptr, 0, NoGeometry},
                            {Part::Suffix, " ", 0, 0, 0, 0, nullptr, 0, NoGeometry},
                            {Part::Name, "%1", 100, 46, 120, 15, nullptr, 0, ReplaceArg | NotEnglish}};
    r.push_back(row(63, palletMode + Places{{Part::Name, "%1", 100, 46, 120, 15, nullptr, 12, ReplaceArg | EnglishOnly}},
                    {E("easyMode"), C}, {E("CancelEasyMode"), C}));
    r.push_back(row(64, palletMode + Places{{Part::Name, "%1", 100, 46, 120, 15, nullptr, 13, ReplaceArg | EnglishOnly}},
                    {E("completeMode"), C}, {E("CancelCompleteMode"), C}));
    r.push_back(row(65, clearingLayout(false), {E("cleanTrackParameter"), C}, {E("cancelCleanTrackParameter"), C}));
    r.push_back(row(66, numberChoice("确认要将当前工艺参数复制到", "工艺号", "9"),
                    {{Op::EmitCombo, "copyTrackParameter"}, C}, {E("cancelCopyTrackParameter"), C}));
    r.push_back(row(67, clearingLayout(false), {E("cleanWeldTrackPara"), C}, {E("cancelCleanWeldTrackPara"), C}));
    r.push_back(row(68, numberChoice("确认要将当前参数复制到", "文件号", "99"), {{Op::EmitCombo, "copyWeldTrackPara"}, C},
                    {E("cancelCopyWeldTrackPara"), C}));
    r.push_back(row(69, objectLayout(), {E("deleteXmlJob"), C, X}, {E("cancelDeleteXmlJob"), C, X}));
    r.push_back(row(70, nameEntry("复制程序 [%1]", "%101", false), {E("copyXmlJob"), C, X},
                    {E("cancelCopyXmlJob"), C, X}));
    r.push_back(row(71, nameEntry("重命名程序 [%1]", "%1", false), {E("renameXmlJob"), C, X},
                    {E("cancelRenameXmlJob"), C, X}));
    r.push_back(row(72,
                    {{Part::Name, "%1", 130, 60, 120, 30, nullptr, 0, ReplaceArg},
                     {Part::Prefix, "清空后会重启!", 85, 60, 130, 30, Plain, 0, 0},
                     {Part::Suffix, "", 215, 60, 35, 30, Plain, 0, 0},
                     {Part::Message, ClearWarning, 20, 100, 275, 30, Red, 0, 0}},
                    {E("sureclearlog"), C, X}, {E("cancelclearlog"), C, X}));
    r.push_back(row(73,
                    {{Part::Prefix, "机器人%1轴编码器电池欠压，请更换,", 1, 60, 310, 30, Red, 0, ReplaceArg},
                     {Part::Message, "请重新标定零点，重新编写程序", 1, 100, 300, 30, Red, 0, 0}},
                    {E("zeroCalibration"), X, U}, {C}, Buttons::NoneOkParked));
    r.push_back(row(74,
                    {{Part::Prefix, "外部轴%1轴编码器电池欠压，请更换,", 1, 60, 310, 30, Red, 0, ReplaceArg},
                     {Part::Message, "请重新标定零点，重新编写程序", 1, 100, 300, 30, Red, 0, 0}},
                    {E("syncZeroCalibration"), X, U}, {C}, Buttons::NoneOkParked));
    r.push_back(row(75, message("是否继续删除选中行？"), {E("sureDelSomeJbpCmd"), C, X}, {E("cancleDelJbpCmd"), C, X}));
    r.push_back(row(76,
                    {{Part::Message, "确认要将选中的指令复制到第", 30, 55, 270, 40, Grey, 0, 0},
                     {Part::Suffix, "%1", 30, 95, 50, 40, Grey, 0, ReplaceArg},
                     {Part::Prefix, "行下面？", 85, 95, 100, 40, Plain, 0, 0}},
                    {{Op::PasteLineAnswer}, C, X}, {E("cancleCpJbpCmd"), C, X}));
    r.push_back(row(77, message("是否注销选中行？"), {E("sureLogoutSomeJbpCmd"), C, X},
                    {E("cancelLogoutJbpCmd"), C, X}));
    r.push_back(row(78,
                    {{Part::Message, "确认要将选中的指令剪切到第", 30, 55, 270, 40, Grey, 0, 0},
                     {Part::LineInput, "", 30, 95, 50, 40, "background-color:white;", 0, Empty},
                     {Part::Prefix, "行下面？", 85, 95, 100, 40, Plain, 0, 0}},
                    {{Op::CheckCutLine}, C, X, {Op::EmitLine, "sureCutSomeJbpCmd"}}, {E("cancleCutSomeJbpCmd"), C, X}));
    r.push_back(row(80, message("是否注销选中行？"), {E("sureLogoutSomeCmd"), C, U, X}, {E("cancelLogoutCmd"), C, X, U}));
    r.push_back(row(81,
                    {{Part::Title, nullptr, 0, 0, 0, 0, nullptr, 14, NoGeometry},
                     {Part::Message, "确认拔出示教器？", 10, 70, 290, 40, Red, 0, NotEnglish},
                     {Part::Message, "确认拔出示教器？", 10, 40, 290, 40, Red, 0, EnglishOnly},
                     {Part::Note, "点击确定则将断开示教器与控制器的连接\n请点击后拔出示教器", 10, 105, 290, 40, Red, 8,
                      NotEnglish},
                     {Part::Note, "点击确定则将断开示教器与控制器的连接\n请点击后拔出示教器", 1, 70, 300, 40, Red, 8,
                      EnglishOnly}},
                    {E("sureToDisconnect"), X, U}, {{Op::DisconnectNote}, {Op::Hide}, U}));
    r.push_back(row(82, noteLayout("确认清空多圈值？", multiTurnNote, 10),
                    {{Op::DisableMultiTurnPage}, E("sureToClearMultiCycle"), U, {Op::ClearUnless19}, X},
                    {U, {Op::ClearUnless19}, X}));
    r.push_back(row(83, noteLayout("确认清空外部轴多圈值？", multiTurnNote, 10), {E("sureToClearSyncMultiCycle"), X},
                    {X}));
    r.push_back(row(86, numberChoice("确认要将当前工艺%1参数复制到", "工艺号", "99"),
                    {{Op::EmitCombo, "copyPunchParameter"}, C}, {E("cancelCopyPunchParameter"), C}));
    r.push_back(row(87, objectLayout(), {X, E("determineDeletePunchJob"), C}, {X, E("cancelOperationPunchJob"), C}));
    r.push_back(row(88, nameEntry("复制程序 [%1]", "%101", false), {E("determineCopyPunchJob")},
                    {E("cancelOperationPunchJob"), C, X}));
    r.push_back(row(89, nameEntry("重命名程序 [%1]", "%1", false), {E("determineRenamePunchJob")},
                    {E("cancelOperationPunchJob"), C, X}));
    r.push_back(row(90, nameEntry("转换程序 [%1]", "%1", false), {E("determineJbrPhchChangeCmd")},
                    {E("cancelOperationPunchJob"), C, X}));
    Row pick = row(91, resultLayout("取料失败", "取料失败，请检查料盘！"), {X, U, EA("determinePunchPopup", 0), C},
                   {X, U, EA("cancelPunchPopup", 0), C}, Buttons::Three, 0, "重新取料", "放弃本料");
    pick.third = {X, U, EA("determinePunchPopup", 4), C};
    pick.thirdText = "人工处理";
    r.push_back(pick);
    struct Result { int kind; const char *text; const char *detail; const char *ok; const char *cancel; };
    const Result results[] = {{92, "放料失败", "放料失败，请检查治具！", "重新放料", "放弃本料"},
                              {93, "放料失败", "请检查治具或料盘！", "人工放料", "放弃本料"},
                              {94, "首模完成", "首模运行完成，是否继续循环运行？", "是", "否"}};
    for (const Result &res : results)
        r.push_back(row(res.kind, resultLayout(res.text, res.detail), {X, U, EA("determinePunchPopup", res.kind - 91), C},
                        {X, U, EA("cancelPunchPopup", res.kind - 91), C}, Buttons::Both, 0, res.ok, res.cancel));
    r.push_back(row(95, {{Part::Message, "%1", 5, 85, 300, 30, Red, 0, ReplaceArg}}, {E("doubleModeSure"), C, X},
                    {E("doubleModecancel"), C, X}));
    r.push_back(row(96, message("导出500个LOG文件，大约\n需要五分钟，请耐心等待！", 20, 60, 280, 55),
                    {E("sureExportControlLog"), U, X}, {E("cancelExportControlLog")}));
    r.push_back(row(97, message("切换系统"), {E("sureChangeSys"), U, X}, {U, X}));
    std::sort(r.begin(), r.end(), [](const Row &a, const Row &b) { return a.kind < b.kind; });
    return r;
}

} // namespace

const std::vector<Row> &rows()
{
    static const std::vector<Row> table = buildRows();
    return table;
}

const Row *find(int kind)
{
    const std::vector<Row> &table = rows();
    auto it = std::lower_bound(table.begin(), table.end(), kind, [](const Row &r, int k) { return r.kind < k; });
    return (it != table.end() && it->kind == kind) ? &*it : nullptr;
}

namespace {
struct SubKind { int subKind; const char *ok; const char *cancel; };
const SubKind subKinds[] = {
    {0, "vitalEnsureModifyDHYes", "vitalModifyDHNo"},
    {1, "vitalEnsureModifyJointYes", "vitalModifyJointNo"},
    {2, "vitalEnsureModifyDKEYes", "vitalModifyDKENo"},
    {3, "vitalEnsureModifyZeroYes", "vitalEnsureModifyZeroNo"},
    {4, "signal_vitalEnsureModifyJointextYes", "vitalEnsureModifyJointextNo"},
    {5, "vitalEnsureModifyZeroextYes", "vitalEnsureModifyZeroextNo"},
    {9, "vitalEnsureModifyEncoderYes", "vitalModifyEncoderNo"},
    {10, "vitalOutEnsureModifyEncoderYes", "vitalOutModifyEncoderNo"},
};
} // namespace

const char *subKindOkSignal(int subKind)
{
    for (const SubKind &s : subKinds)
        if (s.subKind == subKind)
            return s.ok;
    return nullptr;
}

const char *subKindCancelSignal(int subKind)
{
    for (const SubKind &s : subKinds)
        if (s.subKind == subKind)
            return s.cancel;
    return nullptr;
}

} // namespace PromptKinds
