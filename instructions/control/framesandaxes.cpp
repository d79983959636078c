// Tool and frame switches, user-frame transfer, electronic gear, screwdriver,
// multi-turn reset and external-axis moves.
#include "instructioneditors.h"

#include "instructioneditor.h"

#include "app.h"
#include "command.h"
#include "helpers.h"

#include "ui_extmovcommand.h"
#include "ui_gearincommand.h"
#include "ui_mresetcommand.h"
#include "ui_screwcommand.h"
#include "ui_switchtoolcommand.h"
#include "ui_usercoordtranscommand.h"
#include "jsonread.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void declareSwitchTool()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("SwitchtoolCommand"), {SWITCHTOOL, SWITCHUSER},
                          {"m_pARCONWidgetMainBackground_7", "m_pWidgetARCSETCenter_9", "frame",
                           "m_pSwitchAixsTitleLabel", "m_pBtnSwitchAixsEnsure", "m_pBtnSwitchAixsCancel",
                           {"m_pLabelArgu", "m_pLabelValue", "m_pLabelComment"}})
            .withForm<Ui_SwitchtoolCommand>()
            .describedAs(QStringLiteral("工具手/用户坐标切换指令页面"));
    s.variants[SWITCHTOOL].texts = {{"m_pSwitchAixsTitleLabel", "SWITCHTOOL"},
                                    {"m_pLabelArgu_3", "工具坐标"},
                                    {"m_pSwitchAxisNoteLabel", "示例：SWITCHTOOL (1)"},
                                    {"m_pLabelComment_3", "0-999 整数"}};
    s.variants[SWITCHTOOL].fixed["coordType"] = 0;
    s.variants[SWITCHUSER].texts = {{"m_pSwitchAixsTitleLabel", "SWITCHUSER"},
                                    {"m_pLabelArgu_3", "用户坐标"},
                                    {"m_pSwitchAxisNoteLabel", "示例：SWITCHUSER (1)"},
                                    {"m_pLabelComment_3", "1-999 整数"}};
    s.variants[SWITCHUSER].fixed["coordType"] = 1;
    const QString value = QStringLiteral("m_pSwitchAxisValueCombobox");
    const QString source = QStringLiteral("m_pVarTypeCombobox");
    // Frame numbers: SWITCHTOOL offers "无" (0) and 1 to 999, SWITCHUSER 1 to 999.
    // A variable leaves the number at 0, a number leaves the name at "I001".
    s.rows = {
        RowBinding::choice(source, "varType"),
        RowBinding::choice(value, "coordNum").activeWhen(source, {0}).whenInactive(0).only({SWITCHTOOL}),
        RowBinding::choice(value, "coordNum").activeWhen(source, {0}).whenInactive(0).only({SWITCHUSER}).offset(1),
        RowBinding::namesBy(value, "valueName", source,
                            {{0, EditorList::numbers(1, 999, QStringLiteral("无"))},
                             {1, EditorList::local(2)},
                             {2, EditorList::global(2)}})
            .activeWhen(source, {1, 2})
            .whenInactive("I001")
            .only({SWITCHTOOL}),
        RowBinding::namesBy(value, "valueName", source,
                            {{0, EditorList::numbers(1, 999)}, {1, EditorList::local(2)}, {2, EditorList::global(2)}})
            .activeWhen(source, {1, 2})
            .whenInactive("I001")
            .only({SWITCHUSER}),
    };
    // A loaded variable names its scope in the range hint; choosing another
    // source later leaves the hint as it is.
    s.onLoad = [](InstructionEditor &e, const Json::Value &json) {
        auto *hint = qobject_cast<QLabel *>(e.formWidget(QStringLiteral("m_pLabelComment_3")));
        if (!hint)
            return;
        switch (JsonRead::intOf(json, "varType")) {
        case 1: hint->setText(QCoreApplication::translate("SwitchtoolCommand", "局部整型变量")); break;
        case 2: hint->setText(QCoreApplication::translate("SwitchtoolCommand", "全局整型变量")); break;
        default: break;
        }
    };
    EditorDeclarations::instance().declare(s);
}

void declareUserFrameTransfer()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("UsercoordTransCommand"), {USERCOORD_TRANS},
                          {"m_pARCONWidgetMainBackground_9", "m_pWidgetARCSETCenter_17", "SENDbtnbackground_3",
                           "m_pUserCoordTransTitle", "m_pBtnUSERCOORDTRANSCmdEnsure", "m_pBtnUSERCOORDTRANSCancel",
                           {"m_pLabelARCSETArgu_17", "m_pLabelARCSETFivePort_18", "m_pLabelARCSETComment_17"}})
            .withForm<Ui_UsercoordTransCommand>()
            .describedAs(QStringLiteral("用户坐标切换指令页面"));
    s.backgroundTask = false;
    const EditorList frames = EditorList::numbers(1, 999);
    s.rows = {
        RowBinding::choice("m_pCoordATransValueCombobox", "CoordA").offset(1),
        RowBinding::choice("m_pCoordBTransValueCombobox", "CoordB").offset(1),
        RowBinding::choice("m_pCoordCTransValueCombobox", "CoordC").offset(1),
    };
    for (RowBinding &r : s.rows)
        r.list = frames;
    EditorDeclarations::instance().declare(s);
}

void declareGearin()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("GearinCommand"), {GEARIN},
                          {"m_pGearinWidgetMainBackground", "m_pWidgetGearinCenter", "btnback", "m_pTitleLabel",
                           "m_pBtnGearinEnsure", "m_pBtnGearinvCancel", {"m_pLabeGearinArg", "m_pLabelGearinValue",
                           "m_pLabelGearinComment"}})
            .withForm<Ui_GearinCommand>()
            .describedAs(QStringLiteral("电子齿轮指令页面"));
    s.restyleDigitalEdits = true;
    s.backgroundTask = false;
    s.closers = {{GEARIN, ENDGEARIN}};
    Refusal ratio = Refusal::message(QStringLiteral("比例关系参数范围是(0,1000]"));
    ratio.markWidget = true;
    RowBinding follower = RowBinding::choice("m_pServoAxisCombobox", "followAxle")
                              .offset(1)
                              .refusedWith(Refusal::message(QStringLiteral("随动轴参数为空，请重新填写")));
    follower.list = EditorList::externalAxes();
    s.rows = {
        RowBinding::text("m_pRatioLineedit", "proportionfactor", RowBinding::Double, "gearRatio")
            .refusedWith(ratio)
            .shown('f', 2),
        follower,
        RowBinding::choice("m_pSpindleCombobox", "mainAxle").offset(1),
    };
    EditorDeclarations::instance().declare(s);
}

void declareScrew()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ScrewCommand"), {SCREW},
                          {"widget_SCREW", "m_pSCREWWidgetCenter", "frame_SCREW", "m_pLabelSCREW",
                           "m_pBtnSCREWEnsure", "m_pBtnSCREWCancel", {}})
            .withForm<Ui_ScrewCommand>()
            .describedAs(QStringLiteral("电批指令页面"));
    s.restyleLabels = false;
    s.restyleCombos = false;
    s.backgroundTask = false;
    const QString kind = QStringLiteral("m_pScrewVarType");
    s.rows = {
        RowBinding::choice("m_pScrewProID", "screwID"),
        RowBinding::choice("m_pScrewMode", "screwType"),
        RowBinding::text("m_pScrewMaxSpinTime", "maxSpinTime", RowBinding::Double, "spinTime")
            .activeWhen("m_pScrewMode", {2})
            .whenInactive(0.0)
            .clearedWhenInactive()
            .refusedWith(Refusal::message(QStringLiteral("最长旋转时间参数不符合规范，请重新填写"))),
        RowBinding::choice(kind, "varType"),
        RowBinding::namesBy("m_pScrewVarName", "varName", kind,
                            {{0, EditorList::local(2)},
                             {1, EditorList::local(3)},
                             {2, EditorList::local(1)},
                             {3, EditorList::global(2)},
                             {4, EditorList::global(3)},
                             {5, EditorList::global(1)}})
            .refusedWith(Refusal::message(QStringLiteral("变量名参数不能为空，请修改"))),
    };
    EditorDeclarations::instance().declare(s);
}

void declareMreset()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("MresetCommand"), {MRESET},
                          {"m_pWidgetMRESETBackground", "m_pWidgetTIMERCenter", "widget_8",
                           "m_pLabelMRESETCommandType", "m_pBtnMRESETEnsure", "m_pBtnMRESETCancel",
                           {"m_pLabelTimerArgu", "m_pLabelTimerValue", "m_pLabelTimerComment"}})
            .withForm<Ui_MresetCommand>()
            .describedAs(QStringLiteral(" 复位外部轴多圈转动量页面"));
    s.backgroundTask = false;
    RowBinding axis = RowBinding::choice("m_mresetSourceCombox", "exterAxis")
                          .refusedWith(Refusal::message(QStringLiteral("MRESET参数为空，请重新填写")));
    axis.list = EditorList::externalAxes(QStringLiteral("全部轴"));
    s.rows = {axis};
    s.onSetup = [](InstructionEditor &e) {
        if (QWidget *note = e.formWidget("m_pLabelARCSETArguOne_81"))
            note->setFont(makeFont(App::uiLanguage == 1 ? 8 : 12, 50));
    };
    EditorDeclarations::instance().declare(s);
}

void declareExtmov()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ExtmovCommand"), {EXTMOV},
                          {"m_pARCONWidgetMainBackground_5", "m_pWidgetARCSETCenter_6", "btnback",
                           "m_pVariantInsertTitleLabel", "m_pBtnExtMovEnsure", "m_pBtnExtMovCancel",
                           {"m_pLabeExtMovlArg", "m_pLabelExtMovValue", "m_pLabelExtMovComment"}})
            .withForm<Ui_ExtmovCommand>()
            .describedAs(QStringLiteral("外部轴随动指令界面"));
    s.restyleDigitalEdits = true;
    s.backgroundTask = false;
    s.closers = {{EXTMOV, ENDEXTMOV}};
    const QString move = QStringLiteral("m_pMovTypeCombobox");
    const QString source = QStringLiteral("m_pSpeedSourceCombobox");
    RowBinding axis = RowBinding::choice("m_ExtAxleTypeCombobox", "extaxle")
                          .offset(1)
                          .refusedWith(Refusal::message(QStringLiteral("外部轴参数为空，请重新填写")));
    axis.list = EditorList::externalAxes();
    Refusal hand = Refusal::message(QStringLiteral("手填值范围是[-1000,0)和(0,1000]"));
    hand.markLabel = true;
    hand.clearStyle = QStringLiteral("color:rgb(0, 0, 0);");
    s.rows = {
        axis,
        RowBinding::choice(move, "movtype"),
        RowBinding::text("m_pSpeedproportionfactorLineedit", "speedproportionfactor", RowBinding::Double,
                         "extAxisValue")
            .withLabel("m_pSpeedproportionfactorLabel")
            .activeWhen(move, {0})
            .whenInactive(0.0)
            .refusedWith(Refusal::message(QStringLiteral("k参数范围是[-1000,0)和(0,1000]")))
            .shown('f', 4),
        // The speed source: its index picks the list; stored only as
        // "number" (0) or "variable" (1).
        RowBinding::choice(source, std::string())
            .activeWhen(move, {1})
            .loadFromPrefix("varname", {{"GI", 3}, {"GD", 4}, {"I", 1}, {"D", 2}}),
        RowBinding::choice(source, "speedtype", {0, 1, 1, 1, 1}).activeWhen(move, {1}).whenInactive(0).storedOnly(),
        RowBinding::text("m_pHandValueLineedit", "handvalue", RowBinding::Double, "extAxisValue")
            .withLabel("m_pHandValueLabel")
            .activeWhen(move, {1})
            .activeWhen(source, {0})
            .whenInactive(0.0)
            .refusedWith(hand)
            .shown('f', 4),
        RowBinding::namesBy("m_pVariantTypeCombobox", "varname", source,
                            {{1, EditorList::local(2)},
                             {2, EditorList::local(3)},
                             {3, EditorList::global(2)},
                             {4, EditorList::global(3)}})
            .activeWhen(move, {1})
            .activeWhen(source, {0}, true)
            .whenInactive(""),
    };
    // A constant speed is a constant whatever name the instruction carries
    // besides: the name decides the source only for a variable speed.
    s.onLoad = [](InstructionEditor &e, const Json::Value &json) {
        if (JsonRead::intOf(json, "movtype") != 1 || JsonRead::intOf(json, "speedtype") != 0)
            return;
        auto *sourceBox = qobject_cast<QComboBox *>(e.formWidget(QStringLiteral("m_pSpeedSourceCombobox")));
        auto *hand = qobject_cast<QLineEdit *>(e.formWidget(QStringLiteral("m_pHandValueLineedit")));
        if (!sourceBox || !hand || sourceBox->currentIndex() == 0)
            return;
        sourceBox->setCurrentIndex(0);
        hand->setText(QString::number(JsonRead::doubleOf(json, "handvalue"), 'f', 4));
    };
    s.onSetup = [](InstructionEditor &e) {
        if (App::uiLanguage != 1)
            return;
        for (const char *name : {"m_pLabelARCSETArguOne_46", "m_pLabelARCSETArguOne_35"})
            if (QWidget *w = e.formWidget(name))
                w->setFont(makeFont(8, 50));
        for (const char *name : {"m_pOperateNotelabel_12", "m_pLabelARCSETArguOne_44", "m_pLabelARCSETArguOne_34",
                                 "m_pLabelARCSETArguOne_39"})
            if (QWidget *w = e.formWidget(name))
                w->setFont(makeFont(10, 50));
    };
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declareFrameAndAxisEditors()
{
    declareSwitchTool();
    declareUserFrameTransfer();
    declareGearin();
    declareScrew();
    declareMreset();
    declareExtmov();
}
