// Vision editors: VISION_RUN, VISION_TRG, VISION_CLEAR and VISION_END (the
// process number alone), VISION_POS (a global target point) and
// VISION_POSNUM (a global integer for the count).
#include "instructioneditors.h"
#include "palletrows.h"

#include "instructioneditor.h"

#include "command.h"
#include "jobprogram.h"

#include "ui_visionclearcommand.h"
#include "ui_visionendcommand.h"
#include "ui_visionposcommand.h"
#include "ui_visionposnumcommand.h"
#include "ui_visionrun.h"
#include "ui_visiontgrcommand.h"
#include "jsonread.h"

#include <QComboBox>

using namespace PalletRows;

namespace {

struct RunControl
{
    int type;
    const char *page;
    std::function<void(QWidget *)> form;
    const char *background, *centre, *bar, *title, *ok, *cancel, *combo;
    QStringList headers;
};

void declareRunControl(const RunControl &p)
{
    EditorSpec s =
        EditorSpec::frame(QString::fromLatin1(p.page), {p.type},
                          {QString::fromLatin1(p.background), QString::fromLatin1(p.centre),
                           QString::fromLatin1(p.bar), QString::fromLatin1(p.title), QString::fromLatin1(p.ok),
                           QString::fromLatin1(p.cancel), p.headers})
            .withForm(p.form);
    s.rows = {numberChoice(QString::fromLatin1(p.combo), "ID", 99)};
    EditorDeclarations::instance().declare(s);
}

void declareVisionPos()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("VisionPosCommand"), {VISION_POS},
                          {"m_GetPosVisionBackground", "m_pWidgetGetPosVision", "widget_botton_aito_18", "VISION_POS",
                           "m_GetVisionPositionMovSure", "m_GetVisionPositionMovcancle",
                           {"m_pLabelGetPosVisionArgu", "m_pLabelGetPosVisionPort", "m_pLabelGetPosVisionComment"}})
            .withForm<Ui_VisionPosCommand>()
            .withoutBackgroundTask();
    // The point is bound by the job; a background-task program has no
    // binding for it, so the kind is not offered there.
    s.bindsPoint = true;
    s.rows = {numberChoice(QStringLiteral("m_GetVisionPositionCombox"), "ID", 99),
              RowBinding::names(QStringLiteral("m_Gname_VisionPoition"), "m_positionId",
                                EditorList::globalPoints(QStringLiteral("GP")))
                  .refusedWith(Refusal::message(QStringLiteral("变量名错误，请重新选择")))};
    // A loaded target that is a local point of the job stays the target:
    // it is offered after the global points and selected.
    s.onLoad = [](InstructionEditor &e, const Json::Value &json) {
        const QString name = JsonRead::textOf(json, "m_positionId");
        auto *box = qobject_cast<QComboBox *>(e.formWidget(QStringLiteral("m_Gname_VisionPoition")));
        if (!box || box->currentIndex() >= 0 || positionKindOfName(name.toStdString()) != 1)
            return;
        box->addItem(name);
        box->setCurrentIndex(box->count() - 1);
    };
    EditorDeclarations::instance().declare(s);
}

void declareVisionPosNum()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("VisionPosNumCommand"), {VISION_POSNUM},
                          {"m_GetVisionPosNumBackground", "m_pWidgetGetVisionPosNum", "widget_botton_aito_19",
                           "VISION_POSNUM", "m_GetVisionPositionNumMovSure", "m_GetVisionPositionNumMovcancle",
                           {"m_pLabelGetVisionPosNumArgu", "m_pLabelGetVisionPosNumPort",
                           "m_pLabelGetVisionPosNumComment"}})
            .withForm<Ui_VisionPosNumCommand>();
    // A loaded count variable outside GI001 .. GI990 ("0") selects nothing
    // and is refused rather than stored as no variable.
    s.rows = {numberChoice(QStringLiteral("m_GetVisionPositionNumCombox"), "ID", 99),
              RowBinding::names(QStringLiteral("m_pGetVisionPositionNumCombox"), "M_STRPOSNUM", EditorList::global(2))
                  .refusedWith(Refusal::message(QStringLiteral("变量名错误，请重新选择")))};
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declareVisionEditors()
{
    const RunControl pages[] = {
        {VISION_RUN, "VisionRun", editorForm<Ui_VisionRun>(), "m_RunVisionBackground", "m_pWidgetRunvison",
         "widget_botton_aito_15", "VISION_RUN", "m_RunVisionMovSure", "m_RunVisionMovcancle", "m_RunVisionCombox",
         {"m_pLabelRunVisionArgu", "m_pLabelRunVisionPort", "m_pLabelRunVisionComment"}},
        {VISION_TRG, "VisionTGRCommand", editorForm<Ui_VisionTGRCommand>(), "m_TriggerVisionBackground",
         "m_pWidgetTriggerVision", "widget_botton_aito_16", "VISION_TGR", "m_TriggerVisionMovSure",
         "m_TriggerVisionMovcancle", "m_TriggerVisionCombox",
         {"m_pLabelTrriggerArgu", "m_pLabelTriggerVisionPort", "m_pLabelTriggerVisionComment"}},
        {VISION_CLEAR, "VisionClearCommand", editorForm<Ui_VisionClearCommand>(), "m_ClearVisionBackground",
         "m_pWidgetClearVision", "widget_botton_aito_17", "VISION_CLE", "m_ClearPositionDataMovSure",
         "m_ClearPositionDataMovcancle", "m_ClearPositionDataCombox",
         {"m_pLabelClearVisionArgu", "m_pLabelClearVisionPort", "m_pLabelClearVisionComment"}},
        {VISION_END, "VisionEndCommand", editorForm<Ui_VisionEndCommand>(), "m_VisionEndBackground", "m_pWidgetEndvison_2",
         "widget_botton_aito_20", "VISION_END", "m_VisionEndNumMovSure", "m_VisionEndNumMovcancle",
         "m_EndVisionCombox", {"m_pLabelEndVisionArgu_2", "m_pLabelEndVisionPort_2", "m_pLabelEndVisionComment_2"}},
    };
    for (const RunControl &p : pages)
        declareRunControl(p);
    declareVisionPos();
    declareVisionPosNum();
}
