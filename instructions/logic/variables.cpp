// Variable editors: TIMER, the declarations INT/DOUBLE/BOOLEAN, the
// assignments SETINT/SETDOUBLE/SETBOOL and FORCESET.
#include "instructioneditors.h"

#include "instructioneditor.h"

#include "command.h"
#include "helpers.h"
#include "validators.h"

#include "ui_intvariablecommand.h"
#include "ui_timerinsertclass.h"
#include "ui_writefilecommand.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

#include <climits>
#include <cmath>

namespace {

void declareTimer()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("TimerInsertClass"), {TIMER},
                          {"m_pWidgetTIMEBackground", "m_pWidgetTIMERCenter", "widget_8", "m_pLabelTIMERCommandType",
                           "m_pBtnTIMEREnsure", "m_pBtnTIMERCancel", {"m_pLabelTimerArgu", "m_pLabelTimerValue",
                           "m_pLabelTimerComment"}})
            .withForm<Ui_TimerInsertClass>();
    s.restyleCombos = false;
    const QString source = QStringLiteral("m_timeSourceCombox");
    s.rows = {
        RowBinding::choice(source, "desType"),
        RowBinding::text("m_pLineEditTIMER", "duration", RowBinding::Double, "seconds")
            .withLabel("m_pLabelARCSETArguOne_37")
            .activeWhen(source, {0})
            .whenInactive(0.0)
            .refusedWith(Refusal::redLabel(QStringLiteral("color: rgb(255, 0, 0);"),
                                           QStringLiteral("color: rgb(0, 0, 0);"))),
        RowBinding::namesBy("m_sourceParamCombox", "desValue", source,
                            {{1, EditorList::local(2)},
                             {2, EditorList::local(3)},
                             {3, EditorList::global(2)},
                             {4, EditorList::global(3)}})
            .activeWhen(source, {0}, true)
            .whenInactive("0")
            .refusedWith(Refusal::message(QStringLiteral("已有变量名不能为空,请重新选择！"), 3000, 2)),
    };
    s.onSetup = [](InstructionEditor &e) {
        if (QWidget *title = e.formWidget("m_pLabelTIMERCommandType")) {
            title->setStyleSheet(QStringLiteral("border-width:0px"));
            title->setFont(makeFont(15, 50));
        }
    };
    EditorDeclarations::instance().declare(s);
}

// The letter of a kind's variables: I, D or B.
QString kindLetter(int type)
{
    switch (type) {
    case INT: case SETINT: return QStringLiteral("I");
    case DOUBLE: case SETDOUBLE: return QStringLiteral("D");
    default: return QStringLiteral("B");
    }
}

QString kindWord(int type)
{
    switch (type) {
    case INT: case SETINT: return QStringLiteral("INT");
    case DOUBLE: case SETDOUBLE: return QStringLiteral("DOUBLE");
    default: return QStringLiteral("BOOL");
    }
}

int listType(int type)
{
    switch (type) {
    case INT: case SETINT: return 2;
    case DOUBLE: case SETDOUBLE: return 3;
    default: return 1;
    }
}

// A declaration's name: a number 1 to 999 becomes the kind's letter and
// three digits; a typed name must carry the kind's own letter.
QString declaredName(const QString &text, int type)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    if (ok && n >= 1 && n <= 999)
        return kindLetter(type) + QString::number(n).rightJustified(3, QLatin1Char('0'));
    return text;
}

bool validDeclaredName(const QString &text, int type)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    if (ok)
        return n >= 1 && n <= 999;
    return exactRegExpMatch(text, QStringLiteral("^[ABDI][0-9]{3}$")) && text.right(3).toInt() != 0
           && text.left(1) == kindLetter(type);
}

void declareVariables()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("IntVariableCommand"), {INT, DOUBLE, BOOLEAN, SETINT, SETDOUBLE, SETBOOL},
                          {"m_pARCONWidgetMainBackground_5", "m_pWidgetARCSETCenter_6", "widget_25",
                           "m_pVariantInsertTitleLabel", "m_pBtnVariantEnsure", "m_pBtnVariantCancel",
                           {"m_pLabelARCSETArgu_6", "m_pLabelARCSETFivePort_6", "m_pLabelARCSETComment_6"}})
            .withForm<Ui_IntVariableCommand>();
    s.comboExempt = QStringList{"m_pVariantSourceValueCombobox"};
    const char *const examples[] = {"示例:INT I001 = 0", "示例:DOUBLE D001 = 0", "示例:BOOL B001 = 0"};
    for (int type : {INT, DOUBLE, BOOLEAN, SETINT, SETDOUBLE, SETBOOL}) {
        const bool declaration = type <= BOOLEAN;
        const QString word = kindWord(type);
        EditorVariant &v = s.variants[type];
        v.texts.insert("m_pVariantInsertTitleLabel", declaration ? word : QStringLiteral("SET") + word);
        v.texts.insert("m_pOperateNotelabel_12", declaration ? word : word + QStringLiteral(",G") + word);
        v.texts.insert("m_pLabelVariableExample", examples[listType(type) == 2 ? 0 : listType(type) == 3 ? 1 : 2]);
    }

    const QString scope = QStringLiteral("m_VarIntTypeCombobox");
    const QString source = QStringLiteral("m_pVariantSourceCombobox");
    const QString value = QStringLiteral("m_pVariantNewValueLineedit");
    std::vector<RowBinding> rows;
    // Declarations name their variable; assignments pick an existing one.
    RowBinding name = RowBinding::text("m_pVariantNameLineedit", "key", RowBinding::String, "any")
                          .withLabel("m_pLabelVariantInsertNamelabel")
                          .only({INT, DOUBLE, BOOLEAN});
    name.check([](const QString &t, const InstructionEditor &e) { return validDeclaredName(t, e.typeCode()); },
               Refusal::redLabel(QStringLiteral("color:rgb(255, 0, 0)"), QStringLiteral("color:rgb(0, 0, 0)")));
    rows.push_back(name);
    for (int type : {SETINT, SETDOUBLE, SETBOOL}) {
        const QString letter = kindLetter(type);
        rows.push_back(RowBinding::choice(scope, std::string())
                           .loadFromPrefix("key", {{QStringLiteral("G") + letter, 1}, {letter, 0}})
                           .only({type}));
        rows.push_back(RowBinding::namesBy("m_pSetVariantCombobox", "key", scope,
                                           {{0, EditorList::local(listType(type))},
                                            {1, EditorList::global(listType(type))}})
                           .only({type})
                           .refusedWith(Refusal::message(QStringLiteral("当前没有可选变量，请返回添加"))));
    }
    rows.push_back(RowBinding::choice(source, "varType", {0, 2, 3, 1, 5, 6, 4})
                       .loadFromPrefix("strValue", {{"GI", 5}, {"GD", 6}, {"GB", 4}, {"I", 2}, {"D", 3}, {"B", 1}}));
    rows.push_back(RowBinding::namesBy("m_pVariantSourceValueCombobox", "strValue", source,
                                       {{2, EditorList::local(2)},
                                        {3, EditorList::local(3)},
                                        {1, EditorList::local(1)},
                                        {5, EditorList::global(2)},
                                        {6, EditorList::global(3)},
                                        {4, EditorList::global(1)}})
                       .activeWhen(source, {0}, true)
                       .refusedWith(Refusal::message(QStringLiteral("当前没有选择来源参数"))));
    rows.push_back(RowBinding::text(value, "strValue", RowBinding::String, "any")
                       .withLabel("m_pVariantValueLabel")
                       .activeWhen(source, {0}));
    s.rows = rows;

    s.onSetup = [](InstructionEditor &e) {
        const int type = e.typeCode();
        const bool declaration = type <= BOOLEAN;
        const QString word = kindWord(type);
        if (QWidget *w = e.formWidget("m_pVariantNameLineedit"))
            w->setVisible(declaration);
        if (QWidget *w = e.formWidget("m_pSetVariantCombobox"))
            w->setVisible(!declaration);
        if (auto *scopeBox = qobject_cast<QComboBox *>(e.formWidget("m_VarIntTypeCombobox"))) {
            scopeBox->clear();
            scopeBox->addItem(word);
            if (!declaration)
                scopeBox->addItem(QStringLiteral("G") + word);
            scopeBox->setCurrentIndex(0);
            scopeBox->setEnabled(!declaration);
        }
        // The value field follows a chosen variable with the kind's zero.
        auto *valueEdit = qobject_cast<QLineEdit *>(e.formWidget("m_pVariantNewValueLineedit"));
        auto *sourceValue = qobject_cast<QComboBox *>(e.formWidget("m_pVariantSourceValueCombobox"));
        if (valueEdit && sourceValue) {
            const bool dbl = type == DOUBLE || type == SETDOUBLE;
            QObject::connect(sourceValue, QOverload<int>::of(&QComboBox::currentIndexChanged), valueEdit,
                             [valueEdit, dbl](int) { valueEdit->setText(dbl ? QStringLiteral("0.0") : QStringLiteral("0")); });
        }
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        const int type = e.typeCode();
        if (type <= BOOLEAN)
            json["key"] = declaredName(e.rowText("m_pVariantNameLineedit"), type).toStdString();
        auto *valueEdit = qobject_cast<QLineEdit *>(e.formWidget("m_pVariantNewValueLineedit"));
        auto *valueLabel = qobject_cast<QLabel *>(e.formWidget("m_pVariantValueLabel"));
        const QString text = valueEdit ? valueEdit->text() : QString();
        const Refusal range = Refusal::message(QStringLiteral("新参数填写不正确"), 3000, 4);
        const auto markValue = [valueLabel](bool ok) {
            if (valueLabel)
                valueLabel->setStyleSheet(ok ? QStringLiteral("color: rgb(0, 0, 0);")
                                             : QStringLiteral("color: rgb(255, 0, 0);"));
            return ok;
        };
        const double number = text.toDouble();
        if (type == INT || type == SETINT) {
            // The bound holds for the number truncated toward zero (999999.5
            // passes it and is then no whole number); it is checked on the
            // double, so no number beyond the int range is ever converted.
            if (std::isnan(number) || number >= 1000000.0 || number <= double(INT_MIN) - 1.0) {
                e.refuse(QString(), range);
                return false;
            }
            if (!markValue(isIntegerNumber(text)))
                return false;
            json["intValue"] = int(std::trunc(number));
        } else if (type == DOUBLE || type == SETDOUBLE) {
            if (number > 999999.0) {
                e.refuse(QString(), range);
                return false;
            }
            if (!markValue(isDecimalNumber(text)))
                return false;
            json["doubleValue"] = number;
        } else {
            if (e.choiceCode("m_pVariantSourceCombobox") == 0
                && !markValue(text == QLatin1String("0") || text == QLatin1String("1")))
                return false;
            markValue(true);
            json["boolValue"] = text.toInt() == 1;
        }
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

void declareForceSet()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("WriteFileCommand"), {FORCESET},
                          {"m_pARCONWidgetMainBackground_8", "m_pWidgetARCSETCenter_10", "widget_282",
                           "m_pSwitchAixsTitleLabel_2", "m_pBtnForceSetEnsure", "m_pBtnForceSetCancel",
                           {"m_pLabelARCSETArgu_10", "m_pLabelARCSETFivePort_11", "m_pLabelARCSETComment_10"}})
            .withForm<Ui_WriteFileCommand>();
    const QString kind = QStringLiteral("m_pFORCESETTypeCombobox");
    // GINT, GDOUBLE, GBOOL store gVarType 2, 3, 1.
    s.rows = {
        RowBinding::choice(kind, "gVarType", {2, 3, 1}),
        RowBinding::namesBy("m_pFORCESETNameCombobox", "gVarName", kind,
                            {{2, EditorList::global(2)}, {3, EditorList::global(3)}, {1, EditorList::global(1)}})
            .refusedWith(Refusal::message(QStringLiteral("变量名不能为空!"))),
    };
    s.onSetup = [](InstructionEditor &e) {
        if (auto *title = qobject_cast<QLabel *>(e.formWidget("m_pSwitchAixsTitleLabel_2"))) {
            title->setStyleSheet(QStringLiteral("border-width:0px"));
            title->setFont(makeFont(15, 50));
        }
        QFont header(QStringLiteral("微软雅黑"), 12, 75);
        for (const char *name : {"m_pLabelARCSETArgu_10", "m_pLabelARCSETFivePort_11", "m_pLabelARCSETComment_10"}) {
            if (auto *l = qobject_cast<QLabel *>(e.formWidget(name))) {
                l->setFont(header);
                l->setAlignment(Qt::AlignCenter);
            }
        }
        // Both buttons lie above the button bar.
        for (const char *name : {"widget_282", "m_pBtnForceSetCancel", "m_pARCONWidgetMainBackground_8",
                                 "m_pBtnForceSetEnsure"})
            if (QWidget *w = e.formWidget(name))
                w->raise();
    };
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declareVariableEditors()
{
    declareTimer();
    declareVariables();
    declareForceSet();
}
