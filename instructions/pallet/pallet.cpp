// Palletising editors: PALON/PH_PALON, PALCLEAR, PALGRIPPER, the pallet
// motions PALENTER/PALSHIFT/PALREAL on one page, and PALOFF/PH_PALOFF.
#include "instructioneditors.h"
#include "palletrows.h"

#include "editorvalidators.h"
#include "instructioneditor.h"

#include "app.h"
#include "command.h"

#include "ui_palclearcommand.h"
#include "ui_palgrippercommand.h"
#include "ui_palletentercommand.h"
#include "ui_paloffcommand.h"
#include "ui_paloncommand.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace PalletRows;

namespace {

// A new instruction follows the special process; a modified one keeps the
// kind it was made as.
int kindForNew(int plain, int press)
{
    return App::specialProcess == 2 ? press : plain;
}

void setTitle(InstructionEditor &e, const QString &title, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(e.formWidget(title)))
        label->setText(QCoreApplication::translate(e.spec().pageName.toUtf8().constData(), text.toUtf8().constData()));
}

void declarePalon()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("PALONCommand"), {PALON, PH_PALON},
                          {"startPalPage", "startpalmain", "widget_botton_aito_12", "STARTPALTitle",
                           "PalletBeginSure", "PalletBeginCancle", {"TIGWELDON_6", "TIGWELDON_7", "TIGWELDON_10"}})
            .withForm<Ui_PALONCommand>()
            .withoutBackgroundTask();
    const Refusal noName = Refusal::message(QStringLiteral("变量名不能为空，请重新选择"));
    s.rows = {numberChoice(QStringLiteral("startPalletCombox_1"), "ID", 99),
              RowBinding::choice(QStringLiteral("startPalletCombox_2"), "STACKTYPE")};
    // Three variable slots: source (无, INT, GINT) and name; "[-]" for none.
    const struct { const char *source, *name, *field; } varSlots[] = {
        {"startPalletCombox_3", "startPalletCombox_4", "PalVar"},
        {"startPalletCombox_5", "startPalletCombox_6", "PalLevel"},
        {"startPalletCombox_7", "startPalletCombox_8", "PalNumber"}};
    for (const auto &slot : varSlots) {
        const QString source = QString::fromLatin1(slot.source);
        const QString name = QString::fromLatin1(slot.name);
        s.rows.push_back(RowBinding::choice(source, std::string())
                             .loadFromPrefix(slot.field, {{QStringLiteral("[-]"), 0}, {QStringLiteral("G"), 2},
                                                          {QString(), 1}}));
        s.rows.push_back(
            RowBinding::namesBy(name, slot.field, source, {{1, EditorList::local(2)}, {2, EditorList::global(2, QStringLiteral("无"))}})
                .activeWhen(source, {1, 2})
                .whenInactive("[-]")
                .refusedWith(noName)
                // The GINT list's "无" entry names no variable.
                .check([source, name](const QString &, const InstructionEditor &e) {
                    auto *box = qobject_cast<QComboBox *>(e.formWidget(name));
                    return !(e.choiceCode(source) == 2 && box && box->currentIndex() == 0);
                }, noName));
    }
    s.rows.push_back(RowBinding::choice(QStringLiteral("startPalletCombox_9"), "MULTIPAL"));
    s.onLoad = [](InstructionEditor &e, const Json::Value &) {
        setTitle(e, QStringLiteral("STARTPALTitle"), e.typeCode() == PH_PALON ? QStringLiteral("PH_PALON")
                                                                              : QStringLiteral("PALON"));
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        if (!e.isModifying())
            json["type"] = kindForNew(PALON, PH_PALON);
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

void declarePalclear()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("PALClearCommand"), {PALCLEAR},
                          {"TIGALL_4", "TIGWidget_5", "widget_botton_aito_14", "SwitchToolTitle_3", "PalletClearSure",
                           "PalletClearCancle", {"TIGWELDON_27", "TIGWELDON_28", "TIGWELDON_29"}})
            .withForm<Ui_PALClearCommand>()
            .withoutBackgroundTask();
    s.rows = {numberChoice(QStringLiteral("PALClearID"), "ID", 99)};
    EditorDeclarations::instance().declare(s);
}

void declarePalgripper()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("PALGripperCommand"), {PALGRIPPER},
                          {"TIGALL_3", "TIGWidget_3", "widget_botton_aito_13", "SwitchToolTitle",
                           "PalletSwitchToolSure", "PalletSwitchToolCancle",
                           {"TIGWELDON_14", "TIGWELDON_17", "TIGWELDON_20"}})
            .withForm<Ui_PALGripperCommand>()
            .withoutBackgroundTask();
    RowBinding gripper = RowBinding::choice(QStringLiteral("SwitchToolBox_2"), "tool").offset(1);
    gripper.list = EditorList::fixed({QStringLiteral("抓手1"), QStringLiteral("抓手2"), QStringLiteral("抓手3"),
                                      QStringLiteral("抓手4")});
    s.rows = {numberChoice(QStringLiteral("SwitchToolBox_1"), "ID", 99), gripper};
    EditorDeclarations::instance().declare(s);
}

// ---- PALENTER, PALSHIFT, PALREAL

const char *const kMotionKind = "m_pcomboBoxPA_TYPE";

bool jointMotion(const InstructionEditor &e)
{
    return e.choiceCode(QString::fromLatin1(kMotionKind)) <= 0;
}

void showSpeedLabels(InstructionEditor &e)
{
    const char *context = "PalletEnterCommand";
    auto *name = qobject_cast<QLabel *>(e.formWidget(QStringLiteral("m_pLabelARCSETArguOne_19")));
    auto *comment = qobject_cast<QLabel *>(e.formWidget(QStringLiteral("m_pLabelARCSETArguOne_18")));
    if (!name || !comment)
        return;
    if (jointMotion(e)) {
        name->setText(QStringLiteral("VJ"));
        comment->setText(QCoreApplication::translate(context, "速度（1-100）"));
    } else {
        name->setText(QStringLiteral("V"));
        comment->setText(QCoreApplication::translate(context, "速度范围2-")
                         + QString::number(App::decareMaxVel, 'g', 6));
    }
}

void declarePalletMotion()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("PalletEnterCommand"), {PALENTER, PALSHIFT, PALREAL},
                          {"m_pARCONWidgetMainBackground_3", "m_pWidgetARCSETCenter_4", "widget_22",
                           "m_pPALcommon_label", "m_pBtnPALEnsure", "m_pBtnPALCancel", {"m_pLabelARCSETArgu_4",
                           "m_pLabelARCSETFivePort_4", "m_pLabelARCSETComment_4", "m_pLabelARCSETArgu_5"}})
            .withForm<Ui_PalletEnterCommand>()
            .withoutBackgroundTask()
            .describedAs(QStringLiteral("PalletCommand界面 "));
    s.restyleDigitalEdits = true;
    s.checkEveryOperand = true;
    const QString example = QStringLiteral("m_pcomboBoxPA_Z_example");
    const QString title = QStringLiteral("m_pPALcommon_label");
    s.variants[PALENTER].texts = {{title, QStringLiteral("PALENTER")},
                                  {example, QStringLiteral("示例: PALENTER ID = 1MovJ VJ = 10% PL= 0 ACC = 20 DEC = 20 OFF OFF")}};
    s.variants[PALSHIFT].texts = {{title, QStringLiteral("PALSHIFT")},
                                  {example, QStringLiteral("示例: PALSHIFT ID = 1 MovJ VJ = 10% PL = 0 ACC =20 DEC = 20")}};
    s.variants[PALREAL].texts = {{title, QStringLiteral("PALREAL")},
                                 {example, QStringLiteral("示例: PALREAL ID = 1 MovJ VJ = 10% PL= 0 ACC = 20 DEC = 20")}};
    s.rows = {numberChoice(QStringLiteral("m_pcomboBoxPA_ID"), "ID", 99),
              RowBinding::choice(QString::fromLatin1(kMotionKind), std::string())
                  .loadFromPrefix("moveType", {{QStringLiteral("MovJ"), 0}, {QStringLiteral("MovL"), 1},
                                               {QStringLiteral("MovC"), 2}}),
              RowBinding::choice(QStringLiteral("m_pcomboBoxPA_XY"), "xyOpt").only({PALENTER}),
              RowBinding::choice(QStringLiteral("m_pcomboBoxPA_Z"), "zOpt").only({PALENTER})};

    // A refused speed, PL, ACC or DEC is marked on its field itself.
    Refusal field;
    field.markWidget = true;
    field.markStyle = QStringLiteral(
        "background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;color: rgb(255, 0, 0);");
    field.clearStyle = QStringLiteral(
        "background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;color: rgb(0, 0, 0);");
    OperandRow v = OperandRow::make("ParaV", QStringLiteral("comboxSourceVel"), QStringLiteral("m_pLineEditPAL_V"),
                                    QStringLiteral("comboxValueVel"), QStringLiteral("m_pLabelARCSETArguOne_18"),
                                    QString(), QString::fromLatin1(kEmptyVelocity));
    v.refusal = field;
    // A whole number only; a joint speed 1 to 100, a linear one from 2 up
    // to the Cartesian maximum (told by a toast).
    // One OK marks every refused speed, PL, ACC and DEC and still checks
    // TIME; a fraction or sign in the speed stops before any other check.
    v.check([](const QString &t, const InstructionEditor &) { return !t.contains('.') && !t.contains('-'); }, v.refusal,
            true);
    v.check([](const QString &t, const InstructionEditor &e) {
        const double x = t.toDouble();
        return !jointMotion(e) || (x > 0 && x <= 100);
    }, v.refusal);
    Refusal linear = v.refusal;
    linear.toast = QStringLiteral("直线插补速度最大值为笛卡尔参数设置的最大速度");
    linear.msecs = 3000;
    linear.logType = 0;
    v.check([](const QString &t, const InstructionEditor &e) {
        const double x = t.toDouble();
        return jointMotion(e) || (x >= 2 && x <= App::decareMaxVel);
    }, linear);
    OperandRow time = OperandRow::make("ParaTIME", QStringLiteral("comboxSourceTime"),
                                       QStringLiteral("m_pLineEditPAL_Time"), QStringLiteral("comboxValueTime"),
                                       QStringLiteral("m_pLabelARCSETArguOne_43"), QStringLiteral("advanceTime"),
                                       QString());
    time.refusal.toast = QStringLiteral("提前执行时间 错误");
    time.refusal.msecs = 5000;
    time.refusal.logType = 1;
    s.operands = {
        v,
        OperandRow::make("ParaPL", QStringLiteral("comboxSourcePl"), QStringLiteral("m_pLineEditPAL_PL"),
                         QStringLiteral("comboxValuePl"), QStringLiteral("m_pLabelARCSETArguOne_23"),
                         QStringLiteral("smoothing"), QString::fromLatin1(kEmptySmoothing), OperandSources::IntegerOnly),
        OperandRow::make("ParaACC", QStringLiteral("comboxSourceAcc"), QStringLiteral("m_pLineEditPAL_ACC"),
                         QStringLiteral("comboxValueAcc"), QStringLiteral("m_pLabelARCSETArguOne_20"),
                         QStringLiteral("accDecPercent"), QString::fromLatin1(kEmptyAccDec)),
        OperandRow::make("ParaDEC", QStringLiteral("comboxSourceDec"), QStringLiteral("m_pLineEditPAL_DEC"),
                         QStringLiteral("comboxValueDec"), QStringLiteral("m_pLabelARCSETArguOne_41"),
                         QStringLiteral("accDecPercent"), QString::fromLatin1(kEmptyAccDec)),
        time,
    };
    for (int i = 1; i <= 3; ++i)
        s.operands[i].refusal = field;
    s.onSetup = [](InstructionEditor &e) {
        if (e.typeCode() != PALENTER) {
            // No XY and Z rows: TIME and the example move up into their place.
            for (const char *name : {"m_pcomboBoxPA_XY", "m_pcomboBoxPA_XY_ex", "m_pcomboBoxPA_XY_Label",
                                     "m_pcomboBoxPA_Z_ex", "m_pcomboBoxPA_Z_label", "m_pcomboBoxPA_Z",
                                     "m_pLabelARCSETArguOne_26", "m_pLabelARCSETArguOne_27"})
                if (QWidget *w = e.formWidget(QString::fromLatin1(name)))
                    w->hide();
            QWidget *xyRow = e.formWidget(QStringLiteral("m_pcomboBoxPA_XY"));
            QWidget *zRow = e.formWidget(QStringLiteral("m_pcomboBoxPA_Z"));
            for (const char *name : {"m_pLabelARCSETArguOne_36", "comboxSourceTime", "comboxValueTime",
                                     "m_pLineEditPAL_Time", "m_pLabelARCSETArguOne_43"})
                if (QWidget *w = e.formWidget(QString::fromLatin1(name)); w && xyRow)
                    w->move(w->x(), xyRow->y());
            if (QWidget *w = e.formWidget(QStringLiteral("m_pcomboBoxPA_Z_example")); w && zRow)
                w->move(w->x(), zRow->y());
        }
        if (auto *kind = qobject_cast<QComboBox *>(e.formWidget(QString::fromLatin1(kMotionKind))))
            QObject::connect(kind, QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                             [&e](int) { showSpeedLabels(e); });
        showSpeedLabels(e);
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        static const char *const kinds[] = {"MovJ", "MovL", "MovC"};
        const int kind = e.choiceCode(QString::fromLatin1(kMotionKind));
        if (kind >= 0 && kind <= 2)
            json["moveType"] = kinds[kind];
        json["ParaV"]["m_vUnit"] = kind == 0 ? 2 : 1;
        if (e.typeCode() != PALENTER && !e.isModifying()) {
            json["xyOpt"] = 0;
            json["zOpt"] = 0;
        }
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

void declarePaloff()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("PalOffCommand"), {PALOFF, PH_PALOFF},
                          {"m_pulseWidgetMainBackground_4", "m_pWidgetARCSETCenter_14", "widget_286", "cmdname_2",
                           "m_pBtnPalendSure", "m_pBtnPalendCancel",
                           {"m_pLabelARCSETArgu_14", "m_pLabelARCSETFivePort_15", "m_pLabelARCSETComment_14"}})
            .withForm<Ui_PalOffCommand>()
            .withoutBackgroundTask();
    const QString source = QStringLiteral("PalendTypeCombox");
    s.rows = {numberChoice(QStringLiteral("m_pcomboBoxPALEND_ID"), "ID", 99),
              RowBinding::choice(source, std::string())
                  .loadFromPrefix("VARNAME", {{QStringLiteral("[-]"), 0}, {QStringLiteral("G"), 2}, {QString(), 1}}),
              RowBinding::namesBy(QStringLiteral("m_pPalendTypeCombobox"), "VARNAME", source,
                                  {{1, EditorList::local(1)}, {2, EditorList::global(1)}})
                  .activeWhen(source, {1, 2})
                  .whenInactive("[-]")
                  .refusedWith(Refusal::message(QStringLiteral("变量名不能为空!")))};
    s.onLoad = [](InstructionEditor &e, const Json::Value &) {
        setTitle(e, QStringLiteral("cmdname_2"), e.typeCode() == PH_PALOFF ? QStringLiteral("PH_PALOFF")
                                                                           : QStringLiteral("PALOFF"));
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        if (!e.isModifying())
            json["type"] = kindForNew(PALOFF, PH_PALOFF);
        json["time"] = 0;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declarePalletEditors()
{
    declarePalon();
    declarePalclear();
    declarePalgripper();
    declarePalletMotion();
    declarePaloff();
    declareVisionEditors();
    declareConveyorEditors();
}
