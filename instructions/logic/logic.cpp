// Logic and arithmetic editors: UNTIL, CRAFTLINE, CMDNOTE, POS_REACHABLE,
// LOGICAL_OP and ADD ... ATAN.
#include "instructioneditors.h"

#include "editorvalidators.h"
#include "instructioneditor.h"
#include "jsonread.h"

#include "command.h"
#include "snackbarmessage.h"
#include "validators.h"

#include "ui_conditionalcmdnotecommand.h"
#include "ui_conditionalcraftlinecommand.h"
#include "ui_conditionalposreachablecommand.h"
#include "ui_conditionaluntilcommand.h"
#include "ui_operationclasscommand.h"
#include "ui_operationlogicalcommand.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

void declareUntil()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ConditionalUntilCommand"), {UNTIL},
                          {"m_pStackedWidgetCommandIUNTIL", "m_pWidgetUNTILCenter", "untilbtnbackground",
                           "m_cmduntillabel", "m_pBtnUNTILCmdEnsure", "m_pBtnUNTILCancel", {"m_pLabeUNTILArgupara",
                           "m_pLabelUNTILValue", "m_pLabelUNTILComment"}})
            .withForm<Ui_ConditionalUntilCommand>()
            .describedAs(QStringLiteral("UNTIL指令界面"));
    s.comboExempt = QStringList{"m_pUntilSourceValueCombobox"};
    s.backgroundTask = false;
    s.closers = {{UNTIL, ENDUNTIL}};
    s.hasCondition = true;
    s.condition = {"m_pUntilTypeCombobox", "m_pUntilNameCombobox", "m_pLabelUNTILKeyName",
                   "m_pUntilCompareCombobox", "m_pUntilSourceCombobox", "m_pUntilNewValueLineedit",
                   "m_pUntilValueHeadLabel", "m_pUntilSourceValueCombobox", "m_pLabelUNTILArguOne_2", false,
                   QString(), QString(), std::string()};
    s.conditionField = "untilCondition";
    EditorDeclarations::instance().declare(s);
}

void declareCraftline()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ConditionalCraftlineCommand"), {CRAFTLINE},
                          {"craftlineCmdwidget", "m_pWidgetCRAFTLINECenter", "craftlinebtnbackground",
                           "cmdname_CRAFTLINE", "m_pBtnCRAFTLINECmdEnsure", "m_pBtnCRAFTLINECancel",
                           {"m_pLabelCRAFTLINEArgu", "m_pLabelCRAFTLINEValue", "m_pLabelCRAFTLINEComment"}})
            .withForm<Ui_ConditionalCraftlineCommand>()
            .describedAs(QStringLiteral("CRAFTLINE指令页面"));
    s.restyleCombos = false;
    s.restyleDigitalEdits = true;
    s.backgroundTask = false;
    // A whole number without leading zeros, not 0, within the range of the
    // stored line number.
    s.rows = {RowBinding::text("m_pCRAFTLINELineEdit", "line", RowBinding::Int, "integer")
                  .refusedWith(Refusal::message(QStringLiteral("参数有误")))
                  .check([](const QString &t, const InstructionEditor &) { return t != QLatin1String("0"); },
                         Refusal::message(QStringLiteral("参数有误")))};
    EditorDeclarations::instance().declare(s);
}

void declareCmdnote()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ConditionalCmdnoteCommand"), {CMDNOTE},
                          {"m_pCOPYPOSWidgetMainBackground_7", "m_pWidgetCOPYPOSCenter_7", "COPYPOSback_7",
                           "m_pCOPYPOSTitle_7", "m_pBtnCmdNoteEnsure", "m_pBtnCmdNoteCancel", {"label_103"}})
            .withForm<Ui_ConditionalCmdnoteCommand>()
            .describedAs(QStringLiteral("CMDNOTE指令页面"));
    s.restyleCombos = false;
    s.restyleDigitalEdits = true;
    s.backgroundTask = false;
    RowBinding note = RowBinding::text("CmdNote_edit", "note", RowBinding::String, "noteText")
                          .refusedWith(Refusal::message(QStringLiteral("注释内容不可以为空"), 2000, 2));
    note.toStored = [](const QString &t) { return QStringLiteral("##") + t + QStringLiteral("$$"); };
    // The opening "##" goes here; the closing "$$" is removed by the filter.
    note.toShown = [](const QString &stored) { return stored.mid(2); };
    s.rows = {note};
    s.onSetup = [](InstructionEditor &e) {
        auto *edit = qobject_cast<QLineEdit *>(e.formWidget("CmdNote_edit"));
        if (!edit)
            return;
        edit->clear();
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
            const QString filtered = filterNoteText(text);
            if (filtered != text)
                edit->setText(filtered);
        });
        // A character the comment cannot hold ("#" and "$" end it in the job
        // text) is refused with a word, not dropped in silence.
        QObject::connect(edit, &QLineEdit::inputRejected, edit, [] {
            SnackbarMessage::showMessage(
                QCoreApplication::translate("ConditionalCmdnoteCommand", "注释内容只能包含汉字、字母、数字和空格"), 3000,
                4, false);
        });
    };
    EditorDeclarations::instance().declare(s);
}

void declarePosReachable()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ConditionalPosReachableCommand"), {POS_REACHABLE},
                          {"m_pPOS_REACHABLEMainBackground", "m_pWidgetPOS_REACHABLECenter", "POS_REACHABLEback",
                           "m_pARRIVALJUDGETitle", "m_pBtnARRIVALJUDGECmdEnsure", "m_pBtnARRIVALJUDGECancel",
                           {"label_130", "label_131", "label_132"}})
            .withForm<Ui_ConditionalPosReachableCommand>()
            .describedAs(QStringLiteral("POS_REACHABLE指令界面"));
    s.backgroundTask = false;
    const Refusal none = Refusal::message(QStringLiteral("当前没有可选变量，请返回添加"));
    s.rows = {
        // The result variable's kind also records its scope (0 local, 1 global).
        RowBinding::choice("ARRIVALJUDGE_type2", "m_varType").loadFromPrefix("m_varname", {{"B", 0}, {"G", 1}}),
        RowBinding::namesBy("ARRIVALJUDGE_value", "m_varname", "ARRIVALJUDGE_type2",
                            {{0, EditorList::local(1)}, {1, EditorList::global(1)}})
            .refusedWith(none),
        RowBinding::choice("ARRIVALJUDGE_p", std::string()).loadFromPrefix("positionId", {{"GP", 1}, {"P", 0}}),
        RowBinding::namesBy("ARRIVALJUDGE_name", "positionId", "ARRIVALJUDGE_p",
                            {{0, EditorList::jobPoints(1)}, {1, EditorList::globalPoints(QStringLiteral("GP"))}})
            .refusedWith(none)
            .check([](const QString &t, const InstructionEditor &) { return isValidPointIndex(t.right(3)); },
                   Refusal::silent()),
        RowBinding::choice("ARRIVALJUDGE_type", "moveType"),
    };
    EditorDeclarations::instance().declare(s);
}

std::map<int, EditorList> operandLists(bool withDin)
{
    std::map<int, EditorList> lists = {{1, EditorList::local(2)},  {2, EditorList::local(3)},
                                       {3, EditorList::local(1)},  {4, EditorList::global(2)},
                                       {5, EditorList::global(3)}, {6, EditorList::global(1)}};
    if (withDin)
        lists[7] = EditorList::ports(IoPortKind::Din, QStringLiteral("无"), QStringLiteral("DIN"));
    return lists;
}

void declareLogicalOp()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("OperationLogicalCommand"), {LOGICAL_OP},
                          {"m_pWidgetPageSixBackground_2", "m_pWidgetPageSixCenter_3", "widget_34", "label_33",
                           "m_pBtnLogiEnsure", "m_pBtnLogiCancel", {"label_30", "label_31", "label_34"}})
            .withForm<Ui_OperationLogicalCommand>()
            .describedAs(QStringLiteral("逻辑运算指令页面"));
    s.restyleDigitalEdits = true;
    const QString typeA = QStringLiteral("m_pLogiTypeCombobox_1");
    const QString typeB = QStringLiteral("m_pLogiTypeCombobox_2");
    const QString typeR = QStringLiteral("m_pLogiTypeCombobox_3");
    const QString op = QStringLiteral("m_pLogiOperatorCombobox");
    const Refusal notNone = Refusal::message(QStringLiteral("参数名1/2不能为无，请重新设置"));
    // The "无" entry of a DIN list is index 0: no input.
    const auto notNoInput = [](const QString &widget, const QString &type) {
        return [widget, type](const QString &, const InstructionEditor &e) {
            auto *box = qobject_cast<QComboBox *>(e.formWidget(widget));
            return !(e.choiceCode(type) == 7 && box && box->currentIndex() == 0);
        };
    };
    s.rows = {
        RowBinding::choice(typeA, "firstType").offset(1),
        RowBinding::namesBy("m_pLogiNameCombobox_1", "firstName", typeA, operandLists(true))
            .refusedWith(Refusal::message(QStringLiteral("参数名1不能为空，请重新设置")))
            .check(notNoInput("m_pLogiNameCombobox_1", typeA), notNone),
        RowBinding::choice(typeR, "answerType", {3, 1, 6, 4}),
        RowBinding::namesBy("m_pLogiNameCombobox_3", "answerName", typeR,
                            {{3, EditorList::local(1)},
                             {1, EditorList::local(2)},
                             {6, EditorList::global(1)},
                             {4, EditorList::global(2)}})
            .refusedWith(Refusal::message(QStringLiteral("参数名3不能为空，请重新设置"))),
        RowBinding::choice(op, "logicalType"),
        RowBinding::choice(typeB, "secondType"),
        RowBinding::namesBy("m_pLogiNameCombobox_2", "secondName", typeB, operandLists(true))
            .activeWhen(typeB, {0}, true)
            .hiddenWhenInactive()
            .checkedOnlyWhen(op, {2}, true)
            .refusedWith(Refusal::message(QStringLiteral("参数名2不能为空，请重新设置")))
            .check(notNoInput("m_pLogiNameCombobox_2", typeB), notNone),
        RowBinding::text("m_pLogiConstEdt", "secondName", RowBinding::String, "notEmpty")
            .activeWhen(typeB, {0})
            .hiddenWhenInactive()
            .checkedOnlyWhen(op, {2}, true)
            .refusedWith(Refusal::message(QStringLiteral("参数名2不能为空，请重新设置")))
            .check([](const QString &t, const InstructionEditor &) { return isNonNegative3Decimals(t); },
                   Refusal::message(QStringLiteral("常数数值输入有误!"))),
    };
    // NOT has no operand B: its widgets are greyed out and keep their values.
    const auto showOperator = [](InstructionEditor &e, int index) {
        for (const char *name : {"m_pLogiTypeCombobox_2", "m_pLogiNameCombobox_2", "m_pLogiConstEdt"}) {
            if (QWidget *w = e.formWidget(name)) {
                w->setEnabled(index != 2);
                w->setStyleSheet(index == 2 ? QStringLiteral("background-color:#eeeeee;border-color:#dbf1f8;"
                                                             "border-width:1px;border-style:solid;selection-"
                                                             "color: rgb(5, 5, 5);")
                                            : QStringLiteral("background-color:#ffffff;border-color:#dbf1f8;"
                                                             "border-width:1px;border-style:solid;selection-"
                                                             "color: rgb(5, 5, 5);"));
            }
        }
    };
    s.onSetup = [showOperator](InstructionEditor &e) {
        auto *opBox = qobject_cast<QComboBox *>(e.formWidget("m_pLogiOperatorCombobox"));
        if (!opBox)
            return;
        QObject::connect(opBox, QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                         [&e, showOperator](int index) { showOperator(e, index); });
    };
    // A loaded NOT: operand B's rows were loaded after the operator (and
    // woke their widgets up again); they stay greyed out.
    s.onLoad = [showOperator](InstructionEditor &e, const Json::Value &json) {
        showOperator(e, JsonRead::intOf(json, "logicalType"));
    };
    EditorDeclarations::instance().declare(s);
}

void declareArithmetic()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("OperationClassCommand"), {ADD, SUB, MUL, DIV, MOD, SIN, COS, ATAN},
                          {"m_pARCONWidgetMainBackground_6", "m_pWidgetARCSETCenter_10", "widget_26",
                           "m_pOperateInsertTitleLabel_4", "m_pBtnOperateEnsure", "m_pBtnOperateCancel",
                           {"m_pLabelARCSETArgu_10", "m_pLabelARCSETFivePort_10", "m_pLabelARCSETComment_10"}})
            .withForm<Ui_OperationClassCommand>();
    s.comboExempt = QStringList{"m_pOperateSourceValueCombobox_4"};
    const struct { int type; const char *word; const char *example; const char *note; } kinds[] = {
        {ADD, "ADD", "示例: ADD I001 0", "数值"},           {SUB, "SUB", "示例: SUB I001 0", "数值"},
        {MUL, "MUL", "示例: MUL I001 0", "数值"},           {DIV, "DIV", "示例: DIV I001 0", "数值"},
        {MOD, "MOD", "示例: MOD I001 1", "数值"},           {SIN, "SIN", "示例: SIN I001 0", "数值（弧度值）"},
        {COS, "COS", "示例: COS I001 0", "数值（弧度值）"}, {ATAN, "ATAN", "示例: ATAN I001 0", "数值（弧度值）"},
    };
    for (const auto &k : kinds)
        s.variants[k.type].texts = {{"m_pOperateInsertTitleLabel_4", k.word},
                                    {"m_pLabelOperatorExample_4", k.example},
                                    {"m_pLabelARCSETArguOne_7", k.note}};
    s.variants[MOD].texts.insert("m_pOperateNotelabel_4", "INT");

    const QString kind = QStringLiteral("m_pOperateTypeCombobox_4");
    const QString source = QStringLiteral("m_pOperateSourceCombobox_4");
    const Refusal redValue = Refusal::redLabel(QStringLiteral("color: rgb(255, 0, 0);"),
                                               QStringLiteral("color: rgb(0, 0, 0);"));
    // The upper bound of the typed constant is the first test of all, made
    // before the target name is looked at.
    RowBinding range = RowBinding::text("m_pOperateNewValueLineedit_4", std::string(), RowBinding::String, QString())
                           .withLabel("m_pOperateValueHeadLabel_4")
                           .activeWhen(source, {0});
    range.check([](const QString &t, const InstructionEditor &) { return t.toDouble() <= 999999.0; },
                Refusal::message(QStringLiteral("新参数填写不正确"), 3000, 4));
    RowBinding constant = RowBinding::text("m_pOperateNewValueLineedit_4", "desValue", RowBinding::String, QString())
                              .withLabel("m_pOperateValueHeadLabel_4")
                              .activeWhen(source, {0});
    constant.check(
        [](const QString &t, const InstructionEditor &e) {
            if (e.typeCode() != DIV)
                return true;
            bool ok = false;
            const double v = t.toDouble(&ok);
            return !t.isEmpty() && !(ok && v == 0.0);
        },
        Refusal::message(QStringLiteral("除数不能为0，请重新选择")));
    constant.check([](const QString &t, const InstructionEditor &e) { return e.typeCode() != MOD || isNonZeroInteger(t); },
                   redValue);
    constant.check([](const QString &t, const InstructionEditor &) { return isDecimalNumber(t); }, redValue);
    s.rows = {
        RowBinding::choice(kind, std::string()).loadFromPrefix("key", {{"GI", 2}, {"GD", 3}, {"I", 0}, {"D", 1}}),
        range,
        RowBinding::namesBy("m_pOperateNameCombobox_4", "key", kind,
                            {{0, EditorList::local(2)},
                             {1, EditorList::local(3)},
                             {2, EditorList::global(2)},
                             {3, EditorList::global(3)}})
            .refusedWith(Refusal::message(QStringLiteral("变量名不能为空，请重新选择"))),
        RowBinding::choice(source, "desType", {0, 2, 3, 4, 5}),
        constant,
        RowBinding::namesBy("m_pOperateSourceValueCombobox_4", "desValue", source,
                            {{2, EditorList::local(2)},
                             {3, EditorList::local(3)},
                             {4, EditorList::global(2)},
                             {5, EditorList::global(3)}})
            .activeWhen(source, {0}, true)
            .refusedWith(Refusal::message(QStringLiteral("来源参数不能为空，请重新选择"))),
    };
    s.onSetup = [](InstructionEditor &e) {
        auto *kindBox = qobject_cast<QComboBox *>(e.formWidget("m_pOperateTypeCombobox_4"));
        auto *sourceBox = qobject_cast<QComboBox *>(e.formWidget("m_pOperateSourceCombobox_4"));
        auto *value = qobject_cast<QLineEdit *>(e.formWidget("m_pOperateNewValueLineedit_4"));
        auto *nameNote = qobject_cast<QLabel *>(e.formWidget("m_pLabelARCSETArguOne_5"));
        if (!kindBox || !sourceBox || !value)
            return;
        const bool mod = e.typeCode() == MOD;
        if (mod && !e.isModifying())
            value->setText(QStringLiteral("1"));
        // MOD works on integers only: DOUBLE kinds fall back to INT.
        QObject::connect(kindBox, QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                         [kindBox, nameNote, mod](int index) {
                             if (mod && (index == 1 || index == 3)) {
                                 SnackbarMessage::showMessage(QObject::tr("MOD运算仅支持INT类型"), 5000, 1, true);
                                 kindBox->setCurrentIndex(0);
                                 return;
                             }
                             if (nameNote && index >= 0)
                                 nameNote->setText(index < 2 ? QStringLiteral("1-100整数") : QStringLiteral("1-990整数"));
                         });
        QObject::connect(sourceBox, QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                         [sourceBox, value, mod](int index) {
                             if (mod && (index == 2 || index == 4)) {
                                 SnackbarMessage::showMessage(QObject::tr("MOD运算仅支持INT类型"), 5000, 1, true);
                                 sourceBox->setCurrentIndex(1);
                                 return;
                             }
                             value->setText(mod && index != 1 && index != 2 ? QStringLiteral("1")
                                                                            : QStringLiteral("0"));
                         });
        if (nameNote)
            nameNote->setText(QStringLiteral("1-100整数"));
    };
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declareLogicEditors()
{
    declareUntil();
    declareCraftline();
    declareCmdnote();
    declarePosReachable();
    declareLogicalOp();
    declareArithmetic();
}
