// Seam-finding editors: SEARCH_INITIALIZE, SEARCH_MEASURE, SEARCH_CORR,
// SEARCH_CANCELCORR and SEARCH_CALBR. A new instruction has the members its
// page does not show at 0; a modified one keeps them as stored.
#include "instructioneditors.h"

#include "../io/iofamily.h"

#include "command.h"

#include "ui_searchcalbrcommand.h"
#include "ui_searchcancelcorrcommand.h"
#include "ui_searchcorrcommand.h"
#include "ui_searchinitializecommand.h"
#include "ui_searchmeasurecommand.h"

#include "app.h"
#include "helpers.h"

#include <functional>
#include <string>
#include <vector>

namespace {

const char *const kMembers[] = {"m_searchNetID",     "m_searchProID",      "m_searchCorrect",  "m_searchFeaturePA",
                                "m_searchFeaturePB", "m_searchFeaturePC",  "m_searchWorkPieNum", "m_searchtaskNum",
                                "m_searchUserCoord", "m_searchToolCoord"};

// A new instruction has every member 0 but those the page writes; a
// modified one keeps the members the page does not show as they were
// stored.
std::function<bool(InstructionEditor &, Json::Value &)> zeroedExcept(std::initializer_list<const char *> shown)
{
    std::vector<std::string> unshown;
    for (const char *m : kMembers) {
        bool isShown = false;
        for (const char *s : shown)
            isShown = isShown || std::string(s) == m;
        if (!isShown)
            unshown.emplace_back(m);
    }
    return [unshown](InstructionEditor &e, Json::Value &j) {
        if (!e.isModifying())
            for (const std::string &m : unshown)
                j[m] = 0;
        return true;
    };
}

// A hint changes only when a press reaches its row: rows after a refused
// one keep their colour.
const Refusal hintRed =
    Refusal::redLabel(QStringLiteral("color:rgb(255,0,0)"), QStringLiteral("color:rgb(0,0,0)")).keptUntilRowChecked();

RowBinding number(const QString &widget, const std::string &member, const QString &hint)
{
    return RowBinding::text(widget, member, RowBinding::Int, "oneTo999").withLabel(hint).refusedWith(hintRed);
}

// The range hints start black (after the frame's label styling).
void blackHints(InstructionEditor &e, std::initializer_list<const char *> hints)
{
    for (const char *h : hints)
        if (QWidget *w = e.formWidget(QString::fromLatin1(h)))
            w->setStyleSheet(QStringLiteral("color:rgb(0,0,0)"));
}

// The seam-finding forms name their frame after the keyword.
FrameRoles seamRoles(const QString &key, const QString &bar)
{
    const QString &k = key;
    return {QStringLiteral("m_p") + k + QStringLiteral("WidgetMBG"),
            QStringLiteral("m_p") + k + QStringLiteral("WidgetCenter"),
            bar,
            QStringLiteral("m_p") + k + QStringLiteral("Command"),
            QStringLiteral("m_pBtn") + k + QStringLiteral("Ensure"),
            QStringLiteral("m_pBtn") + k + QStringLiteral("Cancel"),
            {QStringLiteral("m_pLabel") + k + QStringLiteral("Argu"),
             QStringLiteral("m_pLabel") + k + QStringLiteral("Port"),
             QStringLiteral("m_pLabel") + k + QStringLiteral("Comment")}};
}

void declareInitialize()
{
    EditorSpec s = EditorSpec::frame(QStringLiteral("SearchInitializeCommand"), {SEARCH_INITIALIZE},
                                     seamRoles(QStringLiteral("INITIALIZE"), QStringLiteral("widget_20")))
                       .withForm<Ui_SearchInitializeCommand>()
                       .restylingDigitalEdits()
                       .withoutBackgroundTask()
                       .describedAs(QStringLiteral("寻位初始化指令页面"));
    s.rows = {
        processNumberRow("m_pINITIALIZENetID", "m_searchNetID", 99),
        number("m_pINITIALIZEProID", "m_searchProID", "m_pLabelINITIALIZEComment_3"),
        RowBinding::choice("m_pINITIALIZECorrect", "m_searchCorrect")
            .refusedWith(Refusal::message(QStringLiteral("参数未选择，请重新选择"))),
    };
    s.onBuild = zeroedExcept({"m_searchNetID", "m_searchProID", "m_searchCorrect"});
    s.onSetup = [](InstructionEditor &e) {
        blackHints(e, {"m_pLabelINITIALIZEComment_3"});
        if (App::uiLanguage == 1)
            if (QWidget *w = e.formWidget("m_pLabelINITIALIZEArgu_4"))
                w->setFont(makeFont(12, 50));
    };
    EditorDeclarations::instance().declare(s);
}

void declareMeasure()
{
    EditorSpec s = EditorSpec::frame(QStringLiteral("SearchMeasureCommand"), {SEARCH_MEASURE},
                                     seamRoles(QStringLiteral("MEASURE"), QStringLiteral("widget_21")))
                       .withForm<Ui_SearchMeasureCommand>()
                       .restylingDigitalEdits()
                       .withoutBackgroundTask()
                       .describedAs(QStringLiteral("寻位测量指令页面"));
    s.rows = {
        processNumberRow("m_pMEASURENetID", "m_searchNetID", 99),
        number("m_pMEASUREFeaturePA", "m_searchFeaturePA", "m_pLabelMEASUREComment_3"),
        number("m_pMEASUREWorkPieNum", "m_searchWorkPieNum", "m_pLabelMEASUREComment_4"),
        number("m_pMEASUREtaskNum", "m_searchtaskNum", "m_pLabelMEASUREComment_5"),
    };
    s.onBuild = zeroedExcept({"m_searchNetID", "m_searchFeaturePA", "m_searchWorkPieNum", "m_searchtaskNum"});
    s.onSetup = [](InstructionEditor &e) {
        blackHints(e, {"m_pLabelMEASUREComment_3", "m_pLabelMEASUREComment_4", "m_pLabelMEASUREComment_5"});
    };
    EditorDeclarations::instance().declare(s);
}

void declareCorr()
{
    EditorSpec s = EditorSpec::frame(QStringLiteral("SearchCorrCommand"), {SEARCH_CORR},
                                     seamRoles(QStringLiteral("CORR"), QStringLiteral("widget_22")))
                       .withForm<Ui_SearchCorrCommand>()
                       .restylingDigitalEdits()
                       .withoutBackgroundTask()
                       .describedAs(QStringLiteral("寻位修正指令页面"));
    s.rows = {
        processNumberRow("m_pCORRNetID", "m_searchNetID", 99),
        number("m_pCORRFeaturePA", "m_searchFeaturePA", "m_pLabelCORRComment_3"),
        number("m_pCORRFeaturePB", "m_searchFeaturePB", "m_pLabelCORRComment_4"),
        number("m_pCORRFeaturePC", "m_searchFeaturePC", "m_pLabelCORRComment_5"),
    };
    s.onBuild = zeroedExcept({"m_searchNetID", "m_searchFeaturePA", "m_searchFeaturePB", "m_searchFeaturePC"});
    s.onSetup = [](InstructionEditor &e) {
        blackHints(e, {"m_pLabelCORRComment_3", "m_pLabelCORRComment_4", "m_pLabelCORRComment_5"});
    };
    EditorDeclarations::instance().declare(s);
}

void declareCancelCorr()
{
    EditorSpec s = EditorSpec::frame(QStringLiteral("SearchCancelcorrCommand"), {SEARCH_CANCELCORR},
                                     seamRoles(QStringLiteral("CANCELCORR"), QStringLiteral("widget_23")))
                       .withForm<Ui_SearchCancelcorrCommand>()
                       .restylingDigitalEdits()
                       .withoutBackgroundTask()
                       .describedAs(QStringLiteral("寻位取消修正指令页面"));
    s.rows = {
        processNumberRow("m_pCANCELCORRNetID", "m_searchNetID", 9),
        processNumberRow("m_pCANCELCORRUserCoord", "m_searchUserCoord", 999),
    };
    s.onBuild = zeroedExcept({"m_searchNetID", "m_searchUserCoord"});
    EditorDeclarations::instance().declare(s);
}

void declareCalbr()
{
    EditorSpec s = EditorSpec::frame(QStringLiteral("SearchCalbrCommand"), {SEARCH_CALBR},
                                     seamRoles(QStringLiteral("CALBR"), QStringLiteral("widget_24")))
                       .withForm<Ui_SearchCalbrCommand>()
                       .restylingDigitalEdits()
                       .withoutBackgroundTask()
                       .describedAs(QStringLiteral("寻位标定指令页面"));
    s.rows = {
        processNumberRow("m_pCALBRNetID", "m_searchNetID", 999),
        processNumberRow("m_pCALBRUserCoord", "m_searchUserCoord", 999),
        number("m_pCALBRWorkPieNum", "m_searchWorkPieNum", "m_pLabelCALBRComment_4"),
        number("m_pCALBRtaskNum", "m_searchtaskNum", "m_pLabelCALBRComment_5"),
        processNumberRow("m_pCALBRToolCoord", "m_searchToolCoord", 999),
    };
    s.onBuild = zeroedExcept({"m_searchNetID", "m_searchUserCoord", "m_searchWorkPieNum", "m_searchtaskNum", "m_searchToolCoord"});
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declareSeamFindingEditors()
{
    declareInitialize();
    declareMeasure();
    declareCorr();
    declareCancelCorr();
    declareCalbr();
}
