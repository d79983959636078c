// Control-flow editors: IF/ELSEIF, ELSE, WHILE, WAIT, JUMP, LABEL and CALL.
#include "instructioneditors.h"

#include "conditionpanel.h"
#include "editorvalidators.h"
#include "instructioneditor.h"

#include "app.h"
#include "command.h"
#include "helpers.h"
#include "validators.h"

#include "ui_conditionalcallcommand.h"
#include "ui_conditionalelsecommand.h"
#include "ui_conditionalifcommand.h"
#include "ui_conditionaljumpcommand.h"
#include "ui_conditionallabelcommand.h"
#include "ui_conditionalwaitcommand.h"
#include "ui_conditionalwhilecommand.h"
#include "jsonread.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

const QString red = QStringLiteral("color: rgb(255, 0, 0);");
const QString black = QStringLiteral("color: rgb(0, 0, 0);");

// Labels are stored as "[$name$]"; a stored label in another form loses its
// first character ("*tip" shows as "tip").
QString labelShown(const QString &stored)
{
    if (stored.startsWith(QLatin1String("[$")) && stored.endsWith(QLatin1String("$]")) && stored.size() >= 4)
        return stored.mid(2, stored.size() - 4);
    return stored.mid(1);
}

QString labelStored(const QString &name)
{
    return QStringLiteral("[$") + name + QStringLiteral("$]");
}

void declareIf()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ConditionalIfCommand"), {IF, ELSEIF},
                          {"m_pWidgetPageSixBackground", "m_pWidgetPageSixCenter", "frame_2",
                           "m_pLabelPageSixCommandType", "m_pBtnIFEnsure", "m_pBtnIFCancel", {"m_pLabelIFArgu_12",
                           "m_pLabelIFivePort_13", "m_pLabelIFComment_12"}})
            .withForm<Ui_ConditionalIfCommand>()
            .describedAs(QStringLiteral("IF/ELSEIF指令界面"));
    s.comboExempt = QStringList{"m_pIFSourceValueCombobox"};
    s.variants[IF].texts = {{"m_pLabelPageSixCommandType", "IF"}, {"m_pLabelIFELSEExample", "示例：IF (I000 == 1)"}};
    s.variants[ELSEIF].texts = {{"m_pLabelPageSixCommandType", "ELSEIF"},
                                {"m_pLabelIFELSEExample", "示例：ELSEIF (I000 == 1)"}};
    s.closers = {{IF, ENDIF}};
    s.hasCondition = true;
    s.condition = {"m_pIFTypeCombobox", "m_pIFNameCombobox", "m_pLabelIFKeyName", "m_pIFCompareCombobox",
                   "m_pIFSourceCombobox", "m_pIFNewValueLineedit", "m_pIFValueHeadLabel",
                   "m_pIFSourceValueCombobox", "m_pLabelIFArguOne_79", false, QString(), QString(), std::string()};
    s.conditionField = "ifcondition";
    EditorDeclarations::instance().declare(s);
}

void declareElse()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ConditionalElseCommand"), {ELSE},
                          {"m_AITOOFFWidgetMainBackground_2", "m_pWidgetAITOOFF_2", "frame_3", "cmdname_AITOOFF_2",
                           "m_pBtnELSESure", "m_pBtnELSECancel", {}})
            .withForm<Ui_ConditionalElseCommand>()
            .describedAs(QStringLiteral("ELSE指令页面"));
    s.restyleLabels = false;
    s.restyleCombos = false;
    EditorDeclarations::instance().declare(s);
}

void declareWhile()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ConditionalWhileCommand"), {WHILE},
                          {"m_pStackedWidgetCommandIWHILE", "m_pWidgetARCSETCenter_8", "frame_5",
                           "m_pOperateInsertTitleLabel_2", "m_pBtnWHILECmdEnsure", "m_pBtnWHILECancel",
                           {"m_pLabelARCSETArgu_8", "m_pLabelARCSETFivePort_8", "m_pLabelARCSETComment_8"}})
            .withForm<Ui_ConditionalWhileCommand>()
            .describedAs(QStringLiteral("WHILE指令页面"));
    s.comboExempt = QStringList{"m_pWhileSourceValueCombobox"};
    s.closers = {{WHILE, ENDWHILE}};
    s.hasCondition = true;
    s.condition = {"m_pWhileTypeCombobox", "m_pWhileNameCombobox", "m_pLabelWHILEKeyName",
                   "m_pWhileCompareCombobox", "m_pWhileSourceCombobox", "m_pWhileNewValueLineedit",
                   "m_pWhileValueHeadLabel", "m_pWhileSourceValueCombobox", "m_pLabelARCSETArguOne_56", false,
                   QStringLiteral("color:rgb(0, 0, 0);"), QString(), std::string()};
    s.conditionField = "whileCondition";
    EditorDeclarations::instance().declare(s);
}

void declareWait()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ConditionalWaitCommand"), {WAIT},
                          {"m_pWidgetWAITBackground", "m_pWidgetWAITCenter", "frame_4", "m_pLabelWAITCommandType",
                           "m_pBtnWAITEnsure", "m_pBtnWAITCancel", {"m_pLabelWAITArgu_13", "m_pLabelIFivePort_14",
                           "m_pLabelIFComment_13"}})
            .withForm<Ui_ConditionalWaitCommand>()
            .describedAs(QStringLiteral("WAIT指令界面"));
    s.comboExempt = QStringList{"m_pWAITSourceValueCombobox"};
    s.hasCondition = true;
    s.condition = {"m_pWAITTypeCombobox", "m_pWAITNameCombobox", "m_pLabelWAITKeyName", "m_pWAITCompareCombobox",
                   "m_pWAITSourceCombobox", "m_pWAITNewValueLineedit", "m_pWAITValueHeadLabel",
                   "m_pWAITSourceValueCombobox", "m_pLabelIFArguOne_84", true, QString(), QString(), std::string()};
    s.conditionField = "waitCondition";

    // Time T: only while "Time" is ticked; an empty or "0" time marks the
    // row label, a time in another form the field itself.
    RowBinding time = RowBinding::text("m_plineEditWAITTimer", "duration", RowBinding::Double, QString())
                          .withLabel("m_pLabelIFArguOne_87")
                          .activeWhen("m_pCheckBoxWAITTimer", {1})
                          .whenInactive(0.0)
                          .clearedWhenInactive();
    time.check([](const QString &t, const InstructionEditor &) { return !t.isEmpty() && t != QLatin1String("0"); },
               // The mark goes at the next OK, with those of the condition.
               Refusal::redLabel(QStringLiteral("color:rgb(255, 0, 0);"), QLatin1String("")));
    Refusal badTime;
    badTime.markWidget = true;
    badTime.markStyle = red;
    time.check([](const QString &t, const InstructionEditor &) { return editorAccepts("waitTime", t); }, badTime);
    s.rows = {time, RowBinding::choice("m_pWAITIsWaitCombobox", "now")};
    s.onLoad = [](InstructionEditor &e, const Json::Value &json) {
        const double duration = JsonRead::doubleOf(json, "duration");
        auto *tick = qobject_cast<QCheckBox *>(e.formWidget("m_pCheckBoxWAITTimer"));
        auto *edit = qobject_cast<QLineEdit *>(e.formWidget("m_plineEditWAITTimer"));
        if (!tick || !edit)
            return;
        tick->setChecked(duration != 0.0);
        if (duration != 0.0)
            edit->setText(QString::number(duration, 'g', 6));
    };
    // Every OK writes the NOW value.
    s.onBuild = [](InstructionEditor &, Json::Value &json) {
        json["now"] = JsonRead::intOf(json, "now") != 0 ? 1 : 0;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

void declareJump()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ConditionalJumpCommand"), {JUMP},
                          {"m_pulseWidgetMainBackground_3", "m_pWidgetARCSETCenter_13", "frame_7", "cmdname_jump",
                           "m_pBtnJumpSure", "m_pBtnJumpCancel", {"m_pLabelARCSETArgu_13",
                           "m_pLabelARCSETFivePort_14", "m_pLabelARCSETComment_13"}})
            .withForm<Ui_ConditionalJumpCommand>()
            .describedAs(QStringLiteral("JUMP指令界面"));
    s.comboExempt = QStringList{"m_pJUMPSourceValueCombobox"};
    s.hasCondition = true;
    s.condition = {"m_pJUMPTypeCombobox", "m_pJUMPNameCombobox", "m_pLabelJUMPKeyName", "m_pJUMPCompareCombobox",
                   "m_pJUMPSourceCombobox", "m_pJUMPNewValueLineedit", "m_pJUMPValueHeadLabel",
                   "m_pJUMPSourceValueCombobox", "m_pLabelIFArguOne_89", false, QString(),
                   QStringLiteral("m_pJUMPConditionCheckBox"), "jumpConditionFlag"};
    s.condition.sourceFirst = true;
    s.conditionField = "jumpCondition";
    RowBinding target = RowBinding::names("m_pSwitchLabelCombobox", "label", EditorList::labels())
                            .withLabel("m_pOperateNotelabel_5")
                            .refusedWith(Refusal::redLabel(red, black));
    target.toStored = labelStored;
    target.toShown = labelShown;
    target.check([](const QString &t, const InstructionEditor &) { return isValidLabelName(t); },
                 Refusal::redLabel(red, black));
    s.rows = {target};
    EditorDeclarations::instance().declare(s);
}

void declareLabel()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ConditionalLabelCommand"), {LABEL},
                          {"m_pulseWidgetMainBackground_2", "m_pWidgetARCSETCenter_12", "frame_6",
                           "cmdname_jumpLabel", "m_pBtnJumpLabelSure", "m_pBtnJumpLabelCancel",
                           {"m_pLabelARCSETArgu_12", "m_pLabelARCSETFivePort_13", "m_pLabelARCSETComment_12"}})
            .withForm<Ui_ConditionalLabelCommand>()
            .describedAs(QStringLiteral("LABLE指令界面"));
    s.restyleDigitalEdits = true;
    RowBinding name = RowBinding::text("labelTip", "label", RowBinding::String, "labelName")
                          .withLabel("m_pOperateNotelabel_4")
                          .refusedWith(Refusal::redLabel(red, black));
    name.toStored = labelStored;
    name.toShown = labelShown;
    // A name the shown program already uses is refused; keeping the name of
    // the LABEL being modified is no duplicate.
    const auto unused = [](const QString &t, const InstructionEditor &e) {
        if (e.isModifying() && labelShown(JsonRead::textOf(e.loadedJson(), "label")) == t)
            return true;
        return !(e.sink() && e.sink()->labelNames().contains(t));
    };
    const Refusal duplicate = Refusal::message(QStringLiteral("已存在同名的标签，请换一个标签名！"), 3000, 4);
    name.check(unused, duplicate);
    s.rows = {name};
    // A name both malformed and already used gets both answers.
    s.onConfirm = [unused, duplicate](InstructionEditor &e) {
        const QString t = e.rowText(QStringLiteral("labelTip"));
        if (isValidLabelName(t) || unused(t, e))
            return true;
        e.refuse(QStringLiteral("labelTip"), Refusal::redLabel(red, black));
        e.refuse(QStringLiteral("labelTip"), duplicate);
        return false;
    };
    s.onSetup = [](InstructionEditor &e) {
        if (App::uiLanguage == 1)
            if (QWidget *hint = e.formWidget("m_pOperateNotelabel_4"))
                hint->setFont(makeFont(8, 50));
    };
    s.onAccepted = [](InstructionEditor &e, const Json::Value &json) {
        if (!e.sink())
            return;
        const QString name = labelShown(JsonRead::textOf(json, "label"));
        if (e.isModifying()) {
            const QString old = labelShown(JsonRead::textOf(e.loadedJson(), "label"));
            if (old != name)
                e.sink()->renameLabel(old, name);
        } else {
            e.sink()->addLabelName(name);
        }
    };
    EditorDeclarations::instance().declare(s);
}

void declareCall()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ConditionalCallCommand"), {CALL},
                          {"m_pWidgetPageFiveMainBackground", "m_pWidgetPageFiveCenter", "frame",
                           "m_pLabelPageFiveCommandType", "m_pBtnCALLEnsure", "m_pBtnCALLCancel",
                           {"m_pLabelPageFiveArgu", "m_pLabelPageFivePort", "m_pLabelPageFiveComment"}})
            .withForm<Ui_ConditionalCallCommand>()
            .describedAs(QStringLiteral("调用子程序指令页面"));
    s.restyleDigitalEdits = true;
    s.backgroundTask = false;
    RowBinding job = RowBinding::picked("m_pLineEditCallname", "jobName", int(InstructionSink::PickKind::Job))
                         .refusedWith(Refusal::message(QStringLiteral("调用程序名称不能为空！")));
    job.check(
        [](const QString &t, const InstructionEditor &e) {
            return App::isResetJob || !e.sink() || t != e.sink()->openJobName();
        },
        Refusal::message(QStringLiteral("调用程序不能与本程序相同")));
    s.rows = {job};
    s.onBuild = [](InstructionEditor &, Json::Value &json) {
        json["lineNoToCall"] = 0;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declareControlFlowEditors()
{
    declareIf();
    declareElse();
    declareWhile();
    declareWait();
    declareJump();
    declareLabel();
    declareCall();
}
