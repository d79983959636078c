// Welding editors: ARCON, ARCOFF, ARCSET, WVON, WVOFF, TIGWELDON,
// TIGWELDOFF and FEEDWIRE. They serve jobs only. The arc-start, arc-end
// and weaving pages list the controller's parameter files with their notes
// (WeldNotesList) and store the number of the file the chosen entry shows.
#include "instructioneditors.h"

#include "../io/iofamily.h"

#include "overridefields.h"
#include "snackbarmessage.h"
#include "weldnotes.h"

#include "command.h"

#include "ui_arcoffcommand.h"
#include "ui_arconcommand.h"
#include "ui_arcsetcommand.h"
#include "ui_feedwirecommand.h"
#include "ui_tigweldoffcommand.h"
#include "ui_tigweldoncommand.h"
#include "ui_wvoffcommand.h"
#include "ui_wvoncommand.h"
#include "jsonread.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("WeldingEditors", text);
}

WeldNotesList *notesOf(const InstructionEditor &e)
{
    return e.findChild<WeldNotesList *>(QStringLiteral("fileList"));
}

// The file list of a page: filled by every notes answer, asked for now.
void makeFileList(InstructionEditor &e, const QString &combo, const char *member, int fixedCount)
{
    auto *list = new WeldNotesList(qobject_cast<QComboBox *>(e.formWidget(combo)), member, fixedCount, &e);
    list->setObjectName(QStringLiteral("fileList"));
    list->setWantedFile(1);
    WeldNotesList::request();
}

// The file the chosen entry shows, within 1 .. last; a page without a
// valid choice stays open and says so (and asks for the notes again).
bool chosenFile(InstructionEditor &e, int last, const QString &refusal, Json::Value &j)
{
    const int file = notesOf(e)->shownFile();
    if (file < 1 || file > last) {
        SnackbarMessage::showMessage(refusal, 5000, 1, true);
        WeldNotesList::request();
        return false;
    }
    j["arcParameterId"] = file;
    return true;
}

const Refusal markRed = Refusal::redLabel(QStringLiteral("color: rgb(255, 0, 0);"), QStringLiteral("color: rgb(0, 0, 0);"));

void declareArcon()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ArconCommand"), {ARCON},
                          {"m_pARCONWidgetMainBackground", "m_pARCONWidgetCenter", "widget",
                           "m_pLabelpARCONCommandType", "m_pBtnARCONEnsure", "m_pBtnARCONCancel",
                           {"m_pLabelARCONArgu", "m_pLabelARCONPort", "m_pLabelARCONComment"}})
            .withForm<Ui_ArconCommand>()
            .describedAs(QStringLiteral("焊接开始指令页面"));
    s.backgroundTask = false;
    s.rows = {
        RowBinding::choice("m_pComAnamorphism", "anamorphismFlag"),
        RowBinding::choice("m_pComStartUpAgain", "startUpAgainFlag"),
        RowBinding::choice("m_pComGeneratingOfArcAgain", "generatingOfArcAgainFlag"),
    };
    static const std::vector<OverrideField> fields = {
        {"m_pLineEditGeneratingOfArcCurrent", "generatingOfArcCurrent", "arcCurrent"},
        {"m_pLineEditGeneratingOfArcVoltage", "generatingOfArcVoltage", "arcVoltage"},
        {"m_pLineEditGeneratingOfArcTime", "generatingOfArcTime", "arcSeconds"},
        {"m_pLineEditWeldCurrent", "weldCurrent", "arcCurrent"},
        {"m_pLineEditWeldVoltage", "weldVoltage", "arcVoltage"},
    };
    s.onSetup = [](InstructionEditor &e) { makeFileList(e, "m_pLineEditARCONfileNo", kWeldNotesMember, 0); };
    s.onLoad = [](InstructionEditor &e, const Json::Value &j) {
        notesOf(e)->setWantedFile(JsonRead::intOf(j, "arcParameterId"));
        showOverrides(e, j, fields);
    };
    // The file and the values are checked before the option combos.
    s.onConfirm = [](InstructionEditor &e) {
        Json::Value checked;
        return chosenFile(e, 99, tr("请选择1-99号焊接文件"), checked) && readOverrides(e, checked, fields);
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &j) {
        return chosenFile(e, 99, tr("请选择1-99号焊接文件"), j) && readOverrides(e, j, fields);
    };
    s.onAccepted = [](InstructionEditor &, const Json::Value &) { WeldNotesList::request(); };
    EditorDeclarations::instance().declare(s);
}

void declareArcoff()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ArcoffCommand"), {ARCOFF},
                          {"m_pARCOFFWidgetBackground", "m_pWidgetARCOFFCenter", "widget_2",
                           "m_pLabelARCOFFCommandType", "m_pBtnARCOFFEnsure", "m_pBtnARCOFFCancel",
                           {"m_pLabelARCOFFArgu", "m_pLabelARCOFFPort", "m_pLabelARCOFFComment"}})
            .withForm<Ui_ArcoffCommand>()
            .describedAs(QStringLiteral("焊接结束指令页面"));
    s.backgroundTask = false;
    s.restyleLabels = false;
    s.restyleCombos = false;
    s.rows = {
        RowBinding::choice("m_pQuenchingOfArcAnamorphism", "quenchingAnamorphismFlag"),
        // Hidden from the operator; it carries the loaded value through.
        RowBinding::choice("m_pPreventStickingWire", "preventStickingWireFlag"),
    };
    static const std::vector<OverrideField> fields = {
        {"m_pLineEditQuenchingOfArcCurrent", "quenchingOfArcCurrent", "arcCurrent"},
        {"m_pLineEditQuenchingOfArcVoltage", "quenchingOfArcVoltage", "arcVoltage"},
        {"m_pLineEditQuenchingOfArcTime", "quenchingOfArcTime", "arcSeconds"},
    };
    s.onSetup = [](InstructionEditor &e) {
        makeFileList(e, "m_pLineEditARCOFFfileNo", kWeldNotesMember, 0);
        for (const char *name : {"m_pLabelARCOFFArguOne_7", "m_pPreventStickingWire"})
            if (QWidget *w = e.formWidget(name))
                w->hide();
    };
    s.onLoad = [](InstructionEditor &e, const Json::Value &j) {
        notesOf(e)->setWantedFile(JsonRead::intOf(j, "arcParameterId"));
        showOverrides(e, j, fields);
    };
    // The file and the values are checked before the option combos.
    s.onConfirm = [](InstructionEditor &e) {
        Json::Value checked;
        return chosenFile(e, 99, tr("请选择1-99号焊接文件"), checked) && readOverrides(e, checked, fields);
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &j) {
        return chosenFile(e, 99, tr("请选择1-99号焊接文件"), j) && readOverrides(e, j, fields);
    };
    EditorDeclarations::instance().declare(s);
}

void declareArcset()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ArcsetCommand"), {ARCSET},
                          {"m_pWidgetARCSETBackground", "m_pWidgetARCSETCenter", "widget_14",
                           "m_pLabelARCSETCommandType", "m_pBtnARCSETEnsure", "m_pBtnARCSETCancel",
                           {"m_pLabelARCSETArgu", "m_pLabelARCSETFivePort", "m_pLabelARCONComment"}})
            .withForm<Ui_ArcsetCommand>()
            .describedAs(QStringLiteral("焊接设置指令页面"));
    s.backgroundTask = false;
    s.restyleCombos = false;
    s.restyleDigitalEdits = true;
    const QString ramp = QStringLiteral("m_pArcSetRamp");
    // A refused field is marked until it is checked again and passes; the
    // voltage and the current are both checked on every press.
    Refusal error;
    error.markWidget = true;
    error.markStyle = QString::fromLatin1(kOverrideErrorStyle);
    error.clearStyle = QString::fromLatin1(kOverrideNormalStyle);
    error.keptUntilChecked = true;
    s.rows = {
        RowBinding::text("m_pLineEditARCSETVoltage", "voltage", RowBinding::Double, "signed1000")
            .refusedWith(error.andGoOn()),
        RowBinding::text("m_pLineEditARCSETCurrent", "current", RowBinding::Double, "arcCurrent")
            .refusedWith(error.andGoOn()),
        RowBinding::choice(ramp, "arcsetRamp")
            .check([ramp](const QString &, const InstructionEditor &e) { return e.choiceCode(ramp) != 2; },
                   Refusal::message(QStringLiteral("暂且不支持渐变距离！"), 3000)),
        RowBinding::text("m_pLineEditARCSETTime", "arcsetTime_ms", RowBinding::Double, "rampTime")
            .activeWhen(ramp, {1})
            .whenInactive(-99999.0)
            .clearedWhenInactive()
            .refusedWith(error),
        RowBinding::text("m_pLineEditARCSETDistance", "arcsetDistance", RowBinding::Double, "any")
            .activeWhen(ramp, {2})
            .whenInactive(-99999.0)
            .clearedWhenInactive(),
    };
    EditorDeclarations::instance().declare(s);
}

void declareWvon()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("WvonCommand"), {WVON},
                          {"m_pWAVEONWidgetMainBackground", "m_pWAVEONWidgetCenter", "widget_18",
                           "m_pLabelpWAVEONCommandType", "m_pBtnWAVEONEnsure", "m_pBtnWAVEONCancel",
                           {"m_pLabelWAVEONArgu", "m_pLabelWAVEONPort", "m_pLabelWAVEONComment"}})
            .withForm<Ui_WvonCommand>()
            .describedAs(QStringLiteral("摆焊开始指令页面"));
    s.backgroundTask = false;
    s.onSetup = [](InstructionEditor &e) { makeFileList(e, "ARCONcomboBox", kWeaveNotesMember, 9); };
    s.onLoad = [](InstructionEditor &e, const Json::Value &j) { notesOf(e)->setWantedFile(JsonRead::intOf(j, "arcParameterId")); };
    s.onBuild = [](InstructionEditor &e, Json::Value &j) { return chosenFile(e, 9, tr("请选择1-9号摆焊文件"), j); };
    s.onAccepted = [](InstructionEditor &, const Json::Value &) { WeldNotesList::request(); };
    EditorDeclarations::instance().declare(s);
}

void declareWvoff()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("WvoffCommand"), {WVOFF},
                          {"m_pWAVEOFFWidgetBackground", "m_pWidgetWAVEOFFCenter", "widget_19",
                           "m_pLabelWAVEOFFCommandType", "m_pBtnWAVEOFFEnsure", "m_pBtnWAVEOFFCancel", {}})
            .withForm<Ui_WvoffCommand>()
            .describedAs(QStringLiteral("摆焊结束指令页面"));
    s.backgroundTask = false;
    s.restyleLabels = false;
    EditorDeclarations::instance().declare(s);
}

void declareTig()
{
    EditorSpec on =
        EditorSpec::frame(QStringLiteral("TigweldonCommand"), {TIGWELDON},
                          {"widget_TIGWELDON", "TIGWidget", "widget_botton_aito_8", "TIGTitle", "TIGWELDONSure",
                           "TIGWELDONcancle", {"TIGWELDON_1", "TIGWELDONlabel", "TIGWELDON_2"}})
            .withForm<Ui_TigweldonCommand>()
            .describedAs(QStringLiteral("鱼鳞焊开始指令页面"));
    on.backgroundTask = false;
    on.restyleDigitalEdits = true;
    const QString mode = QStringLiteral("TIGWELDONCombox");
    // A unit label once red stays red until a press is accepted.
    const Refusal tigRed = Refusal::redLabel(QStringLiteral("color: rgb(255, 0, 0);"), QString());
    on.rows = {
        RowBinding::choice(mode, "typeOFTIG", {1, 2}).keptOnUnknownCode(),
        RowBinding::text("TIGWELDONval1", "timeOFTIG", RowBinding::Double, "upToTenSeconds")
            .withLabel("TIGWELDON_TorL1")
            .activeWhen(mode, {1})
            .whenInactive(0.0)
            .refusedWith(tigRed),
        RowBinding::text("TIGWELDONval1", "l1", RowBinding::Double, "validSeconds")
            .withLabel("TIGWELDON_TorL1")
            .activeWhen(mode, {2})
            .whenInactive(0.0)
            .refusedWith(tigRed),
        RowBinding::text("TIGWELDONval2", "l2", RowBinding::Double, "validSeconds")
            .withLabel("TIGWELDON_L2")
            .refusedWith(tigRed),
    };
    on.onSetup = [mode](InstructionEditor &e) {
        auto *box = qobject_cast<QComboBox *>(e.formWidget(mode));
        auto *unit = qobject_cast<QLabel *>(e.formWidget("TIGWELDON_TorL1"));
        QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), &e, [unit](int index) {
            if (index == 0)
                unit->setText(tr("点焊时间(S)"));
            else if (index == 1)
                unit->setText(tr("焊接距离(MM)"));
        });
    };
    on.onBuild = [](InstructionEditor &e, Json::Value &) {
        for (const char *name : {"TIGWELDON_TorL1", "TIGWELDON_L2"})
            if (QWidget *label = e.formWidget(name))
                label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
        return true;
    };
    EditorDeclarations::instance().declare(on);

    EditorSpec off =
        EditorSpec::frame(QStringLiteral("TigwelDoffCommand"), {TIGWELDOFF},
                          {"m_AITOOFFWidgetMainBackground_3", "m_pWidgetAITOOFF_3", "widget_botton_aito_9",
                           "cmdname_AITOOFF_3", "TIGWELDOFFSure", "TIGWELDOFFcancle", {}})
            .withForm<Ui_TigwelDoffCommand>()
            .describedAs(QStringLiteral("鱼鳞焊结束指令页面"));
    off.backgroundTask = false;
    off.restyleLabels = false;
    EditorDeclarations::instance().declare(off);
}

void declareFeedwire()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("FeedwireCommand"), {FEEDWIRE},
                          {"TIGALL_2", "TIGWidget_2", "widget_botton_aito_11", "TIGTitle_2", "FEEDWIRESure",
                           "FEEDWIREcancle", {"TIGWELDON_3", "TIGWELDON_4", "TIGWELDON_5"}})
            .withForm<Ui_FeedwireCommand>()
            .describedAs(QStringLiteral("送丝指令页面"));
    s.backgroundTask = false;
    s.restyleDigitalEdits = true;
    s.rows = {RowBinding::text("FEEDWIREval", "feedtime", RowBinding::Double, "upToTenSeconds")
                  .withLabel("FEEDWIREexplain")
                  .refusedWith(markRed)};
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declareArcEditors()
{
    declareArcon();
    declareArcoff();
    declareArcset();
    declareWvon();
    declareWvoff();
    declareTig();
    declareFeedwire();
}

void declareWeldingEditors()
{
    declareArcEditors();
    declareSeamFindingEditors();
}
