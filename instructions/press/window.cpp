// WINDOW: a prompt with one to three options put before the operator while
// the job runs, bound to a local integer variable. The texts go into the job
// line between "[$" and "$]", which the job reader takes up to the next '#'
// or '$': such characters, and control characters, are refused.
#include "press/presscommon.h"

#include "instructioneditor.h"

#include "command.h"

#include "ui_windowcommand.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

bool textFitsLine(const QString &text, const InstructionEditor &)
{
    for (const QChar c : text)
        if (c == QLatin1Char('#') || c == QLatin1Char('$') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool optionValue(const QString &text, const InstructionEditor &)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok && v >= -999999 && v <= 999999;
}

RowBinding caption(const char *widget, const std::string &field, const char *toast)
{
    const Refusal r = Refusal::message(QString::fromUtf8(toast), 5000, 1);
    return RowBinding::text(QString::fromLatin1(widget), field, RowBinding::String, QStringLiteral("notEmpty"))
        .refusedWith(r)
        .check(textFitsLine, r);
}

RowBinding value(const char *widget, const std::string &field, const char *toast)
{
    return RowBinding::text(QString::fromLatin1(widget), field, RowBinding::Int, QStringLiteral("any"))
        .check(optionValue, Refusal::message(QString::fromUtf8(toast), 5000, 1));
}

} // namespace

void declareWindowEditor()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("WindowCommand"), {WINDOW},
                          {"m_pWidgetWindow", "m_pWidgetWindow_2", "widget", "cmdname", "m_pBtnWINDOWEnsure",
                           "m_pBtnWINDOWCancel", {"m_pLabelWindowArgu", "m_pLabelWindowValue"}})
            .withForm<Ui_WindowCommand>();
    s.backgroundTask = false;
    const QString count = QStringLiteral("m_pCount");
    // A stored count outside 1 to 3, or a variable outside I001 to I100,
    // shows no selection and OK refuses: the line could not be read back.
    RowBinding variable = RowBinding::names(QStringLiteral("m_pVariable"), "variable", EditorList::local(2))
                              .refusedWith(Refusal::message(QStringLiteral("绑定变量错误"), 5000, 1));
    // The count comes first so that, on load, the options it enables are
    // filled; the checks then run in the order of the fields.
    s.rows = {
        RowBinding::choice(count, "count").offset(1),
        caption("m_pLineEditText1", "text1", "提示内容错误"),
        caption("m_pLineEditText2", "text2", "选项1内容错误"),
        value("m_pValue1", "value1", "选项1值错误"),
        caption("m_pLineEditText3", "text3", "选项2内容错误").activeWhen(count, {2, 3}).whenInactive(""),
        value("m_pValue2", "value2", "选项2值错误").activeWhen(count, {2, 3}).whenInactive(0),
        caption("m_pLineEditText4", "text4", "选项3内容错误").activeWhen(count, {3}).whenInactive(""),
        value("m_pValue3", "value3", "选项3值错误").activeWhen(count, {3}).whenInactive(0),
        variable,
    };
    EditorDeclarations::instance().declare(s);
}
