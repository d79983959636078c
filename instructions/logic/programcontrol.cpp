// Program-control editors: PTHREAD_START, PTHREAD_END, STOPRUN,
// RESTARTRUN, CONTINUERUN and PAUSERUN. The background-task program names
// are picked through the sink, never typed.
#include "instructioneditors.h"

#include "instructioneditor.h"

#include "command.h"

#include "ui_controlcontinueruncommand.h"
#include "ui_controlendcommand.h"
#include "ui_controlpauseruncommand.h"
#include "ui_controlstartruncommand.h"
#include "ui_controlstopruncommand.h"

#include <QComboBox>

namespace {

void declareTask(const QString &pageName, int type, const QString &keyword, const QString &nameField,
                 const QString &emptyToast, const QString &created, const QString &deleted,
                 std::function<void(QWidget *)> setup, bool restyleLabels)
{
    // The task pages name their frame after the keyword.
    EditorSpec s =
        EditorSpec::frame(pageName, {type},
                          {keyword + QStringLiteral("Cmdwidget"), QStringLiteral("m_pWidget") + keyword,
                           keyword + QStringLiteral("btnbackground"), QStringLiteral("cmdname_") + keyword,
                           QStringLiteral("m_pBtn") + keyword + QStringLiteral("CmdEnsure"),
                           QStringLiteral("m_pBtn") + keyword + QStringLiteral("Cancel"),
                           {QStringLiteral("m_pLabel") + keyword + QStringLiteral("Argu"),
                            QStringLiteral("m_pLabel") + keyword + QStringLiteral("Value"),
                            QStringLiteral("m_pLabel") + keyword + QStringLiteral("Comment")}})
            .withForm(std::move(setup))
            .withDebugLines(created, deleted);
    s.restyleLabels = restyleLabels;
    s.restyleCombos = restyleLabels;
    s.restyleLineEdits = true;
    s.picking = true;
    const QString kind = QStringLiteral("m_pPTHREADType");
    RowBinding name = RowBinding::picked(nameField, "jobName", 0).refusedWith(Refusal::message(emptyToast));
    name.pickSource = kind;
    name.clearOnChangeOf = kind;
    s.rows = {RowBinding::choice(kind, "localOrGlobal"), name};
    // Inside a background-task program only global programs can be named.
    s.onSetup = [](InstructionEditor &e) {
        if (!e.sink() || !e.sink()->isBackgroundTask())
            return;
        if (auto *box = qobject_cast<QComboBox *>(e.formWidget("m_pPTHREADType"))) {
            box->setCurrentIndex(1);
            box->setEnabled(false);
        }
    };
    EditorDeclarations::instance().declare(s);
}

void declareStopRun()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ControlStoprunCommand"), {STOPRUN, RESTARTRUN},
                          {"m_pSTOPRUNWidgetMainBackground", "m_pWidgetSTOPRUNCenter", "STOPRUNback",
                           "m_pSTOPRUNTitleLabel", "m_pBtnSTOPRUNCmdEnsure", "m_pBtnSTOPRUNCancel", {}})
            .withForm<Ui_ControlStoprunCommand>()
            .describedAs(QStringLiteral("停止运行/重新运行指令页面"));
    s.restyleLabels = false;
    s.restyleCombos = false;
    s.variants[STOPRUN].texts = {{"m_pSTOPRUNTitleLabel", "STOPRUN"},
                                 {"m_pLabelSTOPRUNArgu_2", "STOPRUN"},
                                 {"m_pLabelSTOPRUNExample", "示例：STOPRUN"}};
    s.variants[RESTARTRUN].texts = {{"m_pSTOPRUNTitleLabel", "RESTARTRUN"},
                                    {"m_pLabelSTOPRUNArgu_2", "RESTARTRUN"},
                                    {"m_pLabelSTOPRUNExample", "示例：RESTARTRUN"}};
    EditorDeclarations::instance().declare(s);
}

void declareRunTarget(const QString &pageName, int type, const QString &keyword, const QString &suffix,
                      const QStringList &headers, const QString &combo, const QString &nameField, int codeOffset,
                      const QString &created, const QString &deleted, std::function<void(QWidget *)> setup)
{
    EditorSpec s =
        EditorSpec::frame(pageName, {type},
                          {QStringLiteral("m_pPAUSERUNWidgetMainBackground") + suffix,
                           QStringLiteral("m_pWidgetPAUSERUNCenter") + suffix, QStringLiteral("PAUSERUNback") + suffix,
                           QStringLiteral("m_pPAUSERUNTitleLabel") + suffix,
                           QStringLiteral("m_pBtn") + keyword + QStringLiteral("CmdEnsure"),
                           QStringLiteral("m_pBtn") + keyword + QStringLiteral("Cancel"), headers})
            .withForm(std::move(setup))
            .withDebugLines(created, deleted);
    s.picking = true;
    // The named program (programtype 2) is picked from the local
    // background-task programs; other targets store no name.
    s.rows = {
        RowBinding::choice(combo, "programtype").offset(codeOffset),
        RowBinding::picked(nameField, "jobname", 0)
            .activeWhen(combo, {2})
            .whenInactive("")
            .clearedWhenInactive()
            .refusedWith(Refusal::message(QStringLiteral("程序不能为空!"))),
    };
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declareProgramControlEditors()
{
    declareTask(QStringLiteral("ControlStartrunCommand"), PTHREAD_START, QStringLiteral("PTHREAD_START"),
                QStringLiteral("m_pLineEditPTHREADname"), QStringLiteral("开启线程程序不能为空"),
                QStringLiteral("创建暂停开启指令页面"), QStringLiteral("删除暂停开启指令页面"),
                editorForm<Ui_ControlStartrunCommand>(), true);
    declareTask(QStringLiteral("ControlEndCommand"), PTHREAD_END, QStringLiteral("PTHREAD_END"),
                QStringLiteral("m_pLineEditPTHREADname_2"), QStringLiteral("退出线程程序不能为空"),
                QStringLiteral("创建PTHREAD_END指令页面"), QStringLiteral("删除PTHREAD_END指令页面"),
                editorForm<Ui_ControlEndCommand>(), false);
    declareStopRun();
    declareRunTarget(QStringLiteral("ControlContinuerunCommand"), CONTINUERUN, QStringLiteral("CONTINUERUN"),
                     QStringLiteral("_2"),
                     QStringList{"m_pLabelPAUSERUNArgu_4", "m_pLabelPAUSERUNValue_2", "m_labelPAUSERUNComment_4"},
                     QStringLiteral("m_pLabelCONTINUERUNType"), QStringLiteral("m_pLineEditCONTINUERUNname"), 1,
                     QStringLiteral("创建继续运行指令页面"), QStringLiteral("删除继续运行指令页面"),
                     editorForm<Ui_ControlContinuerunCommand>());
    declareRunTarget(QStringLiteral("ControlPauserunCommand"), PAUSERUN, QStringLiteral("PAUSERUN"), QString(),
                     QStringList{"m_pLabelPAUSERUNArgu", "m_pLabelPAUSERUNValue", "m_labelPAUSERUNComment"},
                     QStringLiteral("m_pLabelPAUSERUNType"), QStringLiteral("m_pLineEditPAUSERUNname"), 0,
                     QStringLiteral("创建暂停运行指令页面"), QStringLiteral("删除暂停运行指令页面"),
                     editorForm<Ui_ControlPauserunCommand>());
}
