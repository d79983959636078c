// Conveyor editors: CONVEYOR_OFF, CONVEYOR_CHECKPOS, CONVEYOR_CHECKEND and
// CONVEYOR_POS on one page, and CONVEYOR_ON with its point and its V and
// ACC operands.
#include "instructioneditors.h"
#include "palletrows.h"
#include "pallet/conveyorposition.h"

#include "editorvalidators.h"
#include "instructioneditor.h"
#include "instructionsink.h"

#include "app.h"
#include "command.h"
#include "helpers.h"
#include "jobprogram.h"
#include "snackbarmessage.h"
#include "validators.h"

#include "ui_conveyoroffcommand.h"
#include "ui_conveyoroncommand.h"
#include "jsonread.h"

#include <QComboBox>
#include <QLabel>

using namespace PalletRows;

namespace {

void declareConveyorOff()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ConveyorOFFCommand"), {CONVEYOR_OFF, CONVEYOR_CHECKPOS, CONVEYOR_CHECKEND, CONVEYOR_POS},
                          {"CONYTRACKWidgetMainBackground", "CONYTRACKWidgetCenter", "CONYTRACKwidget",
                           "cmdname_CONYTRACK", "m_pBtnCONYTRACKensure", "m_pBtnCONYTRACKcancel",
                           {"m_pLabelCONYTRACKArgu_2", "m_pLabelCONYTRACKValue", "m_pLabelCONYTRACKComment"}})
            .withForm<Ui_ConveyorOFFCommand>()
            .withoutBackgroundTask();
    const QString title = QStringLiteral("cmdname_CONYTRACK");
    const QString example = QStringLiteral("m_pLabelCONYTRACKExample");
    const struct { int type; const char *keyword; } kinds[] = {
        {CONVEYOR_OFF, "CONVEYOR_OFF"}, {CONVEYOR_CHECKPOS, "CONVEYOR_CHECKPOS"},
        {CONVEYOR_CHECKEND, "CONVEYOR_CHECKEND"}, {CONVEYOR_POS, "CONVEYOR_POS"}};
    for (const auto &k : kinds) {
        const QString keyword = QString::fromLatin1(k.keyword);
        s.variants[k.type].texts = {{title, keyword},
                                    {example, QStringLiteral("示例: ") + keyword + QStringLiteral(" ID = 1")
                                                  + (k.type == CONVEYOR_POS ? QStringLiteral(" GP001") : QString())}};
    }
    s.rows = {numberChoice(QStringLiteral("m_GetCONYTRACKCombox"), "ID", 9),
              RowBinding::names(QStringLiteral("m_GlobalPosCombox"), "m_positionId",
                                EditorList::globalPoints(QStringLiteral("GP")))
                  .only({CONVEYOR_POS})};
    s.onSetup = [](InstructionEditor &e) {
        // The point row belongs to CONVEYOR_POS alone.
        for (const char *name : {"m_pLabelCONYTRACKArgu_3", "m_pLabelCONYTRACKComment_3", "m_GlobalPosCombox"})
            if (QWidget *w = e.formWidget(QString::fromLatin1(name)))
                w->setVisible(e.typeCode() == CONVEYOR_POS);
    };
    EditorDeclarations::instance().declare(s);
}

// ---- CONVEYOR_ON

const char *const kPointKind = "m_pLabelCONYPname";
enum PointKind { Local = 0, Global = 1, Workpiece = 2, LocalByInt = 3, LocalByGint = 4, GlobalByInt = 5, GlobalByGint = 6 };

QComboBox *box(const InstructionEditor &e, const char *name)
{
    return qobject_cast<QComboBox *>(e.formWidget(QString::fromLatin1(name)));
}

int pointKind(const InstructionEditor &e)
{
    QComboBox *kind = box(e, kPointKind);
    return kind ? kind->currentIndex() : -1;
}

// Shows the widgets of the chosen point kind and fills the index-variable
// list of an indirect point.
void showPointKind(InstructionEditor &e)
{
    const int kind = pointKind(e);
    QComboBox *local = box(e, "ConyOn_Pname");
    QComboBox *global = box(e, "ConyOn_Gname");
    QComboBox *variable = box(e, "m_pComvaluePos");
    if (!local || !global || !variable)
        return;
    local->setVisible(kind == Local);
    global->setVisible(kind == Global);
    variable->setVisible(kind >= LocalByInt);
    if (kind >= LocalByInt) {
        fillCombo(variable, kind == LocalByInt || kind == GlobalByInt ? EditorList::local(2) : EditorList::global(2),
                  e.sink());
        variable->setCurrentIndex(variable->count() > 0 ? 0 : -1);
    }
    if (auto *name = qobject_cast<QLabel *>(e.formWidget(QStringLiteral("ConyOnPosname")))) {
        const char *text = kind == Local ? "P点位置" : kind == Global ? "GP点位置" : kind == Workpiece ? "工件点" : "未定义";
        name->setText(QCoreApplication::translate("ConveyorONCommand", text));
    }
}

void setupConveyorOn(InstructionEditor &e)
{
    for (const char *name : {"m_pLabelCONYONArgu", "m_pLabelCONYONValue", "m_pLabelCONYONComment",
                             "m_pLabelCONYONCoordComment_2"})
        if (QWidget *header = e.formWidget(QString::fromLatin1(name)))
            header->setStyleSheet(App::lineEditStyleSheets.value(1));
    if (screenMode == 1) {
        if (QWidget *example = e.formWidget(QStringLiteral("m_pLabelCONYONExample")))
            example->setFont(makeFont(8, 50));
        for (const char *name : {"m_pLabelCONYONArgu", "m_pLabelCONYONValue_2"})
            if (QWidget *l = e.formWidget(QString::fromLatin1(name)))
                l->setFont(makeFont(12, 50));
    }
    // The position table first, so that filling the lists shows the points.
    ConveyorPosition::attach(e);
    QComboBox *local = box(e, "ConyOn_Pname");
    QComboBox *global = box(e, "ConyOn_Gname");
    if (local) {
        local->clear();
        local->addItem(InstructionEditor::newPointText());
        QComboBox scratch;
        fillCombo(&scratch, EditorList::jobPoints(1), e.sink());
        for (int i = 0; i < scratch.count(); ++i)
            local->addItem(scratch.itemText(i));
        local->setCurrentIndex(0);
    }
    if (global) {
        fillCombo(global, EditorList::globalPoints(QStringLiteral("GP")), e.sink());
        global->setCurrentIndex(0);
    }
    if (auto *comment = qobject_cast<QLabel *>(e.formWidget(QStringLiteral("m_pLabelCONYONComment_4"))))
        comment->setText(QCoreApplication::translate("ConveyorONCommand", "2-")
                         + QString::number(App::decareMaxVel, 'g', 6));
    if (QComboBox *kind = box(e, kPointKind)) {
        kind->setCurrentIndex(Local);
        QObject::connect(kind, QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                         [&e](int) { showPointKind(e); });
    }
    showPointKind(e);
}

void loadConveyorOn(InstructionEditor &e, const Json::Value &json)
{
    QComboBox *kind = box(e, kPointKind);
    if (!kind)
        return;
    if (JsonRead::intOf(json, "m_postype") == 1) {
        kind->setCurrentIndex(Workpiece);
        return;
    }
    if (JsonRead::intOf(json, "posidtype") == 1) {
        const QString name = JsonRead::textOf(json, "posidname");
        const struct { const char *prefix; int kind; int tail; } prefixes[] = {
            {"GP$GI", GlobalByGint, 5}, {"GP$I", GlobalByInt, 4}, {"P$GI", LocalByGint, 5}, {"P$I", LocalByInt, 4}};
        for (const auto &p : prefixes) {
            if (!name.startsWith(QLatin1String(p.prefix)))
                continue;
            kind->setCurrentIndex(p.kind);
            showPointKind(e);
            if (QComboBox *variable = box(e, "m_pComvaluePos"))
                variable->setCurrentIndex(variable->findText(name.right(p.tail)));
            return;
        }
        kind->setCurrentIndex(LocalByInt);
        if (QComboBox *variable = box(e, "m_pComvaluePos"))
            variable->setCurrentIndex(-1);
        return;
    }
    const QString name = JsonRead::textOf(json, "m_positionId");
    if (positionKindOfName(name.toStdString()) == 5) {
        kind->setCurrentIndex(Global);
        if (QComboBox *global = box(e, "ConyOn_Gname"))
            global->setCurrentIndex(global->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else {
        kind->setCurrentIndex(Local);
        if (QComboBox *local = box(e, "ConyOn_Pname")) {
            const int index = local->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            local->setCurrentIndex(index >= 0 ? index : 0);
        }
    }
}

bool buildConveyorOnPoint(InstructionEditor &e, Json::Value &json)
{
    const int kind = pointKind(e);
    auto *label = qobject_cast<QLabel *>(e.formWidget(QStringLiteral("m_pLabelCONYONComment_2")));
    json["m_postype"] = 0;
    json["posidtype"] = 0;
    json["posidname"] = "";
    json.removeMember("RobotPos");
    if (kind == Workpiece) {
        json["m_postype"] = 1;
        json["m_positionId"] = "";
        return true;
    }
    if (kind >= LocalByInt) {
        QComboBox *variable = box(e, "m_pComvaluePos");
        if (!variable || variable->currentIndex() < 0 || variable->currentText().isEmpty()) {
            SnackbarMessage::showMessage(QCoreApplication::translate("ConveyorONCommand", "当前没有可选变量"), 5000, 1, true);
            return false;
        }
        json["posidtype"] = 1;
        json["m_positionId"] = "";
        json["posidname"] = ((kind <= LocalByGint ? QStringLiteral("P$") : QStringLiteral("GP$"))
                             + variable->currentText()).toStdString();
        return true;
    }
    QString name;
    if (kind == Global) {
        QComboBox *global = box(e, "ConyOn_Gname");
        const QString shown = global ? global->currentText() : QString();
        // A global point is used once the controller has sent its values.
        const ConveyorPosition *position = ConveyorPosition::of(&e);
        if (shown.isEmpty() || !position || !position->globalPointKnown(shown)) {
            SnackbarMessage::showMessage(shown + QCoreApplication::translate("ConveyorONCommand", "未定义！"), 3000, 3, true);
            return false;
        }
        name = QStringLiteral("GP") + shown.right(3);
    } else {
        QComboBox *local = box(e, "ConyOn_Pname");
        if (!local)
            return false;
        if (local->currentText() == InstructionEditor::newPointText()) {
            const int highest = local->itemText(local->count() - 1).right(3).toInt();
            name = QStringLiteral("P%1").arg(highest + 1, 3, 10, QLatin1Char('0'));
        } else {
            name = QStringLiteral("P") + local->currentText().right(3);
        }
    }
    const bool ok = isValidPointIndex(name.right(3));
    if (label)
        label->setStyleSheet(ok ? QStringLiteral("color: rgb(0, 0, 0);") : QStringLiteral("color: rgb(255, 0, 0);"));
    if (!ok)
        return false;
    json["m_positionId"] = name.toStdString();
    return true;
}

// ACC: 1 to 100 with up to two decimals, or a fraction 0.01 to 0.99; a
// negative acceleration is refused.
bool acceptConveyorAcc(const QString &t, const InstructionEditor &)
{
    return !t.startsWith(QLatin1Char('-')) && isConveyorPercent(t);
}

void declareConveyorOn()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ConveyorONCommand"), {CONVEYOR_ON},
                          {"CONYONWidgetMainBackground", "CONYONWidgetCenter", "CONYONwidget", "cmdname_CONY_ON",
                           "m_pBtnCONY_ONensure", "m_pBtnCONY_ONcancel", {"m_pLabelCONYONArgu", "m_pLabelCONYONValue",
                           "m_pLabelCONYONComment", "m_pLabelCONYONCoordComment_2"}})
            .withForm<Ui_ConveyorONCommand>()
            .withoutBackgroundTask();
    s.restyleDigitalEdits = true;
    // Only the four header labels are restyled; every other label keeps the
    // form's style sheet.
    s.restyleLabels = false;
    // The job binds the point (a new local point from the page's position).
    s.bindsPoint = true;
    s.rows = {numberChoice(QStringLiteral("m_GetCONYONCombox"), "ID", 9)};
    const Refusal red = Refusal::redLabel(QStringLiteral("border-style:solid;color: rgb(255, 0, 0);"),
                                          QStringLiteral("border-style:solid;color: rgb(0, 0, 0);"));
    // Empty V and ACC are refused as the numbers they read as (0), never
    // stored as a default.
    Refusal range = red;
    range.toast = QStringLiteral("直线插补速度最大值为笛卡尔参数设置的最大速度");
    range.msecs = 3000;
    range.logType = 0;
    OperandRow v = OperandRow::make("ParaV", QStringLiteral("m_pComSourceV"), QStringLiteral("m_pLineEditCONYON_V"),
                                    QStringLiteral("m_pComvalueV"), QStringLiteral("m_pLabelCONYONComment_4"), QString(),
                                    QString());
    v.refusal = range;
    v.check([](const QString &t, const InstructionEditor &) { return !t.contains('.') && !t.contains('-'); }, red);
    v.check([](const QString &t, const InstructionEditor &) {
        const double x = t.toDouble();
        return x >= 2 && x <= App::decareMaxVel;
    }, range);
    OperandRow acc = OperandRow::make("ParaACC", QStringLiteral("m_pComSourceACC"),
                                      QStringLiteral("m_pLineEditCONYON_ACC"), QStringLiteral("m_pComValueACC"),
                                      QStringLiteral("m_pLabelCONYONComment_5"), QString(), QString());
    acc.refusal = red;
    acc.check(acceptConveyorAcc, red);
    s.operands = {v, acc};
    s.onSetup = setupConveyorOn;
    s.onLoad = loadConveyorOn;
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        if (!buildConveyorOnPoint(e, json))
            return false;
        json["ParaV"]["m_vUnit"] = 1;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declareConveyorEditors()
{
    declareConveyorOff();
    declareConveyorOn();
}
