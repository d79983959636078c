// Motion editors: MOVJ, MOVL, MOVC, MOVCA, MOVS, CIL and POLISH_EDGE on the
// persistent motion page, and SPEED. The operands are the motion-operand
// group of the mechanism, the point its point chooser; the live point panel
// (motionpointpanel.h) is the page's own code.
#include "instructioneditors.h"
#include "motion/motioneditorlink.h"
#include "motion/motionpointpanel.h"
#include "shared/pointcomboxwidget.h"

#include "instructioneditor.h"

#include "app.h"
#include "currentrobot.h"
#include "editorvalidators.h"
#include "helpers.h"
#include "command.h"
#include "jobdocument.h"
#include "jsonpayload.h"
#include "robot.h"
#include "screenlinks.h"
#include "snackbarmessage.h"

#include "lineeditwidget.h"
#include "ui_globalvelocitycommand.h"
#include "ui_pointtopointcommand.h"
#include "jsonread.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <json/json.h>

namespace {

const QString kPage = QStringLiteral("PointToPointCommand");

QString tr(const char *text)
{
    return QCoreApplication::translate("PointToPointCommand", text);
}

template <class T> T *w(const InstructionEditor &e, const char *name)
{
    return qobject_cast<T *>(e.formWidget(QString::fromLatin1(name)));
}

void setText(const InstructionEditor &e, const char *name, const QString &text)
{
    if (auto *l = w<QLabel>(e, name))
        l->setText(text);
    else if (auto *edit = w<QLineEdit>(e, name))
        edit->setText(text);
}

void show(const InstructionEditor &e, std::initializer_list<const char *> names, bool on)
{
    for (const char *n : names)
        if (QWidget *x = e.formWidget(QString::fromLatin1(n)))
            x->setVisible(on);
}

// The kind the page builds: MOVJ and MOVL switch into one another.
int effectiveKind(const InstructionEditor &e)
{
    const int type = e.typeCode();
    if (type == MOVJ || type == MOVL) {
        auto *box = w<QComboBox>(e, "m_MovlOrMovj");
        if (box)
            return box->currentIndex() == 0 ? MOVJ : MOVL;
    }
    return type;
}

bool jointSpeed(const InstructionEditor &e)
{
    return effectiveKind(e) == MOVJ;
}

QString cartesianHint()
{
    return tr("范围(2-") + QString::number(App::decareMaxVel, 'g', 6) + QStringLiteral(")");
}

const char *keywordOf(int kind)
{
    switch (kind) {
    case MOVJ: return "MOVJ";
    case MOVL: return "MOVL";
    case MOVC: return "MOVC";
    case MOVCA: return "MOVCA";
    case MOVS: return "MOVS";
    case CIL: return "CIL";
    case POLISH_EDGE: return "POLISH_EDGE";
    default: return "";
    }
}

const char *exampleOf(int kind)
{
    switch (kind) {
    case MOVJ: return "示例：MOVJ P001 VJ = 10% PL = 0 ACC = 10 DEC = 10";
    case MOVL: return "示例：MOVL P001 V = 10mm/s PL= 0 ACC = 10 DEC = 10";
    case MOVC: return "示例：MOVC P001 V = 10mm/s PL= 0 ACC = 10 DEC = 10";
    case MOVCA: return "示例：MOVCA P001 V = 10mm/s PL = 0 ACC = 10 DEC = 10 SPIN = 0";
    case MOVS: return "示例：MOVS P001 V = 10mm/s PL = 0 ACC = 10 DEC = 10";
    case CIL: return "示例：CIL P001 V = 10mm/s PL = 0 ACC = 1 DEC = 1 ID = 1";
    case POLISH_EDGE: return "示例：POLISH_EDGE P000 V=500mm/s PL=2 TIMES=1";
    default: return "";
    }
}

// Keyword, V label, example and range hint of the kind shown.
void showKeyword(const InstructionEditor &e)
{
    const int kind = effectiveKind(e);
    setText(e, "m_pLabelPageCommandMOVType", QString::fromLatin1(keywordOf(kind)));
    setText(e, "m_pLabelPageThreeArguTwo", kind == MOVJ ? QStringLiteral("VJ") : QStringLiteral("V"));
    setText(e, "m_pLabelPageThreeExample", tr(exampleOf(kind)));
    setText(e, "m_pLabelMovCommentSpeed", kind == MOVJ ? tr("范围(1-100)") : cartesianHint());
}

VelocityFields shownVelocity(const InstructionEditor &e)
{
    VelocityFields f;
    if (auto *v = w<QLineEdit>(e, "m_pLineEditValueTwo"))
        f.v = v->text();
    if (auto *a = w<QLineEdit>(e, "m_pLineEditValueSix"))
        f.acc = a->text();
    if (auto *d = w<QLineEdit>(e, "m_pLineEditValueSeven"))
        f.dec = d->text();
    return f;
}

void showVelocity(const InstructionEditor &e, const VelocityFields &f)
{
    setText(e, "m_pLineEditValueTwo", f.v);
    setText(e, "m_pLineEditValueSix", f.acc);
    setText(e, "m_pLineEditValueSeven", f.dec);
}

// The Cartesian maximum is not known until the controller answered 0x3B05.
void askCartesianMaximum()
{
    const QByteArray body = JsonPayload::toBytes(JsonPayload::robotBody(currentRobotNumber()));
    Robot::getInstance()->sendCommand(MotionPointPanel::kCartesianQuery, body);
}

void setupMotionPage(InstructionEditor &e)
{
    const int type = e.typeCode();
    auto *panel = new MotionPointPanel(&e);
    // The point column starts in the coordinate system the status bar shows.
    if (type == MOVJ || type == MOVL || type == MOVC || type == MOVCA || type == MOVS)
        panel->setCoordinateDisplay(ScreenLinks::coordinateStatusText().left(2), Robot::getInstance()->robotType);
    if (QPointer<PointComboxWidget> selector = PointComboxWidget::getInstance()) {
        selector->setParent(&e);
        selector->move(screenMode == 1 ? QPoint(540, 43) : QPoint(422, 35));
        selector->setPostureMode(0);
        selector->show();
    }

    // The rows of the kind.
    show(e, {"movca_spinning", "comboxSpinSource", "movca_spinningbtn", "comboxSpinValue", "movca_meaning"},
         type == MOVCA || type == POLISH_EDGE);
    show(e, {"comboxSpinSource", "movca_spinningbtn"}, type == MOVCA);
    show(e, {"m_pComboBoxCIL", "m_pLabelPageCommandCIL"}, type == CIL);
    show(e, {"edge_polishid_label_4"}, type == CIL || type == POLISH_EDGE);
    show(e, {"edge_polishtimes", "edge_polishangle", "edge_polishid_label_3", "edge_polishid_label_2", "edge_polishID",
             "edge_polishid_label", "edge_polishid_meaning", "m_pLabelPageThreeArguFive", "m_pLabelPageThreeCommentFive"},
         type == POLISH_EDGE);
    if (type == MOVCA) {
        setText(e, "movca_spinning", QStringLiteral("SPIN"));
        setText(e, "movca_meaning", tr("绕工具末梢旋转"));
        // A constant SPIN shows the posture list; the variable list only
        // comes with a variable source.
        show(e, {"comboxSpinValue"}, false);
    } else if (type == POLISH_EDGE) {
        setText(e, "movca_spinning", QStringLiteral("TIMES"));
        setText(e, "movca_meaning", tr("打磨次数(1-99)"));
        show(e, {"comboxSpinValue"}, false);
    }
    if (type == CIL)
        show(e, {"movca_spinning", "movca_meaning"}, false);

    // Defaults of a new instruction, then what the nearest earlier
    // instruction of the kind used.
    const bool percentAcc = type == MOVJ || type == POLISH_EDGE;
    VelocityFields f;
    f.v = QStringLiteral("10");
    f.acc = f.dec = percentAcc ? QStringLiteral("10") : QStringLiteral("1");
    QString pl = QStringLiteral("0");
    CopiedOperands copied;
    JobDocument *doc = e.sink() ? e.sink()->jobDocument() : nullptr;
    if (doc && operandsOfPrevious([doc](int line) -> const Command * { return doc->commandAt(line); }, e.afterRow(),
                                  type, &copied)) {
        f.v = copied.v;
        f.acc = copied.acc;
        f.dec = copied.dec;
        if (type != POLISH_EDGE)
            pl = copied.pl;
    }
    showVelocity(e, f);
    setText(e, "m_pLineEditValueThree", pl);
    setText(e, "m_pLineEditValueTime", QStringLiteral("0"));
    setText(e, "edge_polishtimes", QStringLiteral("1"));
    setText(e, "edge_polishangle", QStringLiteral("0"));

    // MOVJ and MOVL switch into one another; the speed unit follows.
    if (auto *box = w<QComboBox>(e, "m_MovlOrMovj")) {
        box->setVisible(type == MOVJ || type == MOVL);
        box->blockSignals(true);
        box->setCurrentIndex(type == MOVL ? 1 : 0);
        box->blockSignals(false);
        if (type == MOVJ || type == MOVL)
            box->raise();
        QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), &e, [&e](int index) {
            const VelocityFields now = switchVelocityUnit(shownVelocity(e).v, index == 0);
            showVelocity(e, now);
            showKeyword(e);
        });
    }
    if (auto *v = qobject_cast<DigitalLineEdit *>(e.formWidget(QStringLiteral("m_pLineEditValueTwo"))))
        QObject::connect(v, &DigitalLineEdit::finishType, &e, [&e] {
            const VelocityFields now = followVelocity(shownVelocity(e).v, jointSpeed(e), App::decareMaxVel,
                                                      shownVelocity(e));
            showVelocity(e, now);
            if (now.clamped) {
                // The value is the maximum now: a red mark from an earlier
                // refusal goes.
                if (auto *comment = w<QLabel>(e, "m_pLabelMovCommentSpeed"))
                    comment->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);border:1px solid white;"));
                setText(e, "m_pLabelMovCommentSpeed", cartesianHint());
                SnackbarMessage::showMessage(tr("笛卡尔参数设置最大速度为：")
                                                 + QString::number(App::decareMaxVel, 'g', 6),
                                             3000, 4, true);
            }
        });
    showKeyword(e);
    if (App::decareMaxVel <= 0)
        askCartesianMaximum();
}

void loadMotionPage(InstructionEditor &e, const Json::Value &json)
{
    if (auto *box = w<QComboBox>(e, "m_MovlOrMovj")) {
        // The loaded values stand: no unit conversion on load.
        box->blockSignals(true);
        box->setCurrentIndex(JsonRead::intOf(json, "type") == MOVL ? 1 : 0);
        box->blockSignals(false);
    }
    showKeyword(e);
    for (const char *label : {"m_pLabelMovCommentPos", "m_pLabelMovCommentSpeed", "m_pLabelMovCommentPL",
                              "m_pLabelMOVCommentACC", "m_pLabelPageMOVCommentDEC", "m_pLabelPageMOVCommentTime"})
        if (auto *l = w<QLabel>(e, label))
            l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);border:1px solid white;"));
}

bool buildMotion(InstructionEditor &e, Json::Value &json)
{
    const int kind = effectiveKind(e);
    json["type"] = kind;
    json["ParaV"]["m_vUnit"] = kind == MOVJ ? 2 : 1;
    // Every motion carries all seven operands; those the page does not show
    // are constant 0.
    for (const char *member : {"ParaSPIN", "ParaSYNC"}) {
        if (!JsonRead::member(json, member).isObject()) {
            Json::Value zero(Json::objectValue);
            zero["value"] = 0;
            zero["data"] = std::string(member) == "ParaSYNC" ? Json::Value(0) : Json::Value(0.0);
            zero["varname"] = "";
            json[member] = zero;
        }
    }
    return true;
}

// First of OK: a one-axis robot moves only in joints (MOVJ, joint frame);
// hand-typed point values are checked and written back before anything else.
bool confirmMotion(InstructionEditor &e)
{
    if (Robot::getInstance()->robotType == R_GENERAL_1S) {
        auto *keyword = w<QComboBox>(e, "m_MovlOrMovj");
        if (keyword && keyword->currentIndex() != 0) {
            SnackbarMessage::showMessage(tr("一轴机器人不支持MOVL指令！"), 5000, 1, true);
            return false;
        }
        auto *location = w<QComboBox>(e, "currentLocation");
        if (location && location->currentIndex() != 0) {
            SnackbarMessage::showMessage(tr("一轴机器人只支持关节坐标系！"), 5000, 1, true);
            return false;
        }
    }
    MotionPointPanel *panel = MotionPointPanel::of(&e);
    return !panel || !panel->handEditing() || panel->applyTypedValues();
}

// The slot under which a kind's last V, PL, ACC and DEC texts are kept
// (-1: the kind keeps none).
int rememberedSlot(int kind)
{
    switch (kind) {
    case MOVJ: return 0;
    case MOVL: return 1;
    case MOVC: return 2;
    case MOVS: return 3;
    case POLISH_EDGE: return 11;
    default: return -1;
    }
}

void rememberParameters(InstructionEditor &e, const Json::Value &json)
{
    const int slot = rememberedSlot(JsonRead::intOf(json, "type"));
    if (slot < 0 || !e.sink())
        return;
    const auto text = [&e](const char *name) {
        auto *edit = w<QLineEdit>(e, name);
        return edit ? edit->text() : QString();
    };
    e.sink()->rememberMoveParameters(slot, text("m_pLineEditValueTwo"), text("m_pLineEditValueThree"),
                                     text("m_pLineEditValueSix"), text("m_pLineEditValueSeven"));
}

// V: a percentage for MOVJ, else mm/s from 2 up to the Cartesian maximum,
// which must be known (it is asked for when it is not).
bool acceptVelocity(const QString &text, const InstructionEditor &e)
{
    if (jointSpeed(e))
        return editorAccepts(QStringLiteral("speedPercent"), text);
    if (!editorAccepts(QStringLiteral("linearSpeed"), text))
        return false;
    if (App::decareMaxVel <= 0) {
        askCartesianMaximum();
        SnackbarMessage::showMessage(tr("笛卡尔最大速度未知，已向控制器查询，请稍后再试"), 5000, 1, true);
        return false;
    }
    return text.toDouble() <= App::decareMaxVel;
}

void declarePointToPoint()
{
    EditorSpec s =
        EditorSpec::frame(kPage, {MOVJ, MOVL, MOVC, MOVCA, MOVS, CIL, POLISH_EDGE},
                          {"m_pWidgetStackedWidgetPageThree", "m_pWidgetPageThreeCenter", "widget_4",
                           "m_pLabelPageCommandMOVType", "m_pBtnMOVEnsure", "m_pBtnMOVCancel",
                           {"m_pLabelPageThreeArgu", "m_pLabelPageThreeArgu_2", "m_pLabelPageThreeValue",
                           "m_pLabelPageThreeComment"}})
            .withForm<Ui_PointToPointCommand>()
            .describedAs(QStringLiteral("PointToPointCommand界面 "));
    s.restyleLabels = false;
    s.restyleCombos = false;
    s.persistent = true;
    // The background-task binding takes MOVJ and MOVL only.
    s.foregroundOnly = {MOVC, MOVCA, MOVS, CIL, POLISH_EDGE};
    s.point.source = QStringLiteral("m_pLabelPnameHead");
    s.point.local = QStringLiteral("m_Pname");
    s.point.global = QStringLiteral("m_Gname");
    s.point.variable = QStringLiteral("comboxPosValue");
    s.point.label = QStringLiteral("m_pLabelMovCommentPos");
    s.globalPointKnown = [](const InstructionEditor &e, const QString &name) {
        MotionPointPanel *panel = MotionPointPanel::of(&e);
        return panel && panel->globalPointKnown(name);
    };
    s.pointHand = [](const InstructionEditor &) {
        QPointer<PointComboxWidget> selector = PointComboxWidget::getInstance();
        return selector ? std::max(0, selector->attributeValue(QStringLiteral("leftOrRight"))) : 0;
    };

    const Refusal red = Refusal::redLabel(QStringLiteral("color: rgb(255, 0, 0);border:1px solid white;"),
                                          QStringLiteral("color: rgb(0, 0, 0);border:1px solid white;"));
    // A refused value is named in words as well as marked in red (the red
    // range beside it says what fits).
    const auto said = [](Refusal r, const char *text) {
        r.toast = QString::fromUtf8(text);
        r.msecs = 5000;
        r.logType = 1;
        return r;
    };
    s.rows = {
        RowBinding::choice(QStringLiteral("m_pComboBoxCIL"), "para", {1, 2, 3}).only({CIL}),
        RowBinding::text(QStringLiteral("edge_polishtimes"), "polish", RowBinding::Int, QStringLiteral("polishTimes"))
            .withLabel(QStringLiteral("movca_meaning"))
            .refusedWith(said(red, "打磨次数超出范围"))
            .only({POLISH_EDGE}),
        RowBinding::text(QStringLiteral("edge_polishangle"), "polishAngle", RowBinding::Double,
                         QStringLiteral("polishAngle"))
            .withLabel(QStringLiteral("m_pLabelPageThreeCommentFive"))
            .refusedWith(said(red, "打磨角度超出范围"))
            .only({POLISH_EDGE}),
    };
    RowBinding polishId = RowBinding::choice(QStringLiteral("edge_polishID"), "polishID").offset(1).only({POLISH_EDGE});
    polishId.list = EditorList::numbers(1, 99);
    s.rows.push_back(polishId);

    OperandRow v = OperandRow::make("ParaV", QStringLiteral("comboxPageThreeArguTwo"),
                                    QStringLiteral("m_pLineEditValueTwo"), QStringLiteral("comboxPageThreeArguTwoValue"),
                                    QStringLiteral("m_pLabelMovCommentSpeed"), QString(),
                                    QString::fromLatin1(kEmptyVelocity));
    v.refusal = said(v.refusal, "速度超出范围");
    v.check(acceptVelocity, v.refusal);
    OperandRow time = OperandRow::make("ParaTIME", QStringLiteral("comboxPageThreeArguTime"),
                                       QStringLiteral("m_pLineEditValueTime"),
                                       QStringLiteral("comboxPageThreeArguTimeValue"),
                                       QStringLiteral("m_pLabelPageMOVCommentTime"), QStringLiteral("advanceTime"),
                                       QString());
    time.refusal.toast = QStringLiteral("提前执行时间 错误");
    time.refusal.msecs = 5000;
    time.refusal.logType = 1;
    OperandRow pl = OperandRow::make("ParaPL", QStringLiteral("comboxPageThreeArguThree"),
                                     QStringLiteral("m_pLineEditValueThree"),
                                     QStringLiteral("comboxPageThreeArguThreeValue"),
                                     QStringLiteral("m_pLabelMovCommentPL"), QStringLiteral("smoothing"),
                                     QString::fromLatin1(kEmptySmoothing), OperandSources::IntegerOnly);
    pl.refusal = said(pl.refusal, "平滑度PL超出范围");
    OperandRow acc = OperandRow::make("ParaACC", QStringLiteral("comboxPageThreeArguSix"),
                                      QStringLiteral("m_pLineEditValueSix"),
                                      QStringLiteral("comboxPageThreeArguSixValue"),
                                      QStringLiteral("m_pLabelMOVCommentACC"), QStringLiteral("accDecPercent"),
                                      QString::fromLatin1(kEmptyAccDec));
    acc.refusal = said(acc.refusal, "加速度超出范围");
    OperandRow dec = OperandRow::make("ParaDEC", QStringLiteral("comboxPageThreeArguSeven"),
                                      QStringLiteral("m_pLineEditValueSeven"),
                                      QStringLiteral("comboxPageThreeArguSevenValue"),
                                      QStringLiteral("m_pLabelPageMOVCommentDEC"), QStringLiteral("accDecPercent"),
                                      QString::fromLatin1(kEmptyAccDec));
    dec.refusal = said(dec.refusal, "减速度超出范围");
    s.operands = {
        v,
        pl,
        acc,
        dec,
        time,
        OperandRow::make("ParaSPIN", QStringLiteral("comboxSpinSource"), QStringLiteral("movca_spinningbtn"),
                         QStringLiteral("comboxSpinValue"), QString(), QString(), QStringLiteral("0"),
                         OperandSources::IntegerOnly)
            .only({MOVCA}),
    };
    // SPIN keeps its data as a real number.
    s.operands.back().integerData = false;
    s.onSetup = setupMotionPage;
    s.onLoad = loadMotionPage;
    s.onBuild = buildMotion;
    s.onConfirm = confirmMotion;
    s.onAccepted = rememberParameters;
    EditorDeclarations::instance().declare(s);
}

void declareSpeed()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("GlobalVelocityCommand"), {SPEED},
                          {"m_pWidgetSPEEDBackground", "m_pWidgetSPEEDCenter", "widget_15",
                           "m_pLabelSPEEDCommandType", "m_pBtnSPEEDEnsure", "m_pBtnSPEEDCancel", {}})
            .withForm<Ui_GlobalVelocityCommand>();
    s.restyleLabels = false;
    s.restyleDigitalEdits = true;
    Refusal red;
    red.markWidget = true;
    red.markStyle = QStringLiteral("color: rgb(255, 0, 0);background-color:#ffffff;");
    s.rows = {RowBinding::text(QStringLiteral("m_pLineEditSPEED"), "speed", RowBinding::Double,
                               QStringLiteral("globalSpeed"))
                  .refusedWith(red)};
    s.variants[SPEED].fixed["sUnit"] = 2;
    s.onSetup = [](InstructionEditor &e) { setText(e, "m_pLineEditSPEED", QString()); };
    s.onBuild = [](InstructionEditor &e, Json::Value &) {
        if (auto *edit = w<QLineEdit>(e, "m_pLineEditSPEED"))
            edit->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declareMotionEditors()
{
    declarePointToPoint();
    declareSpeed();
    declareIncrementEditor();
    installMotionPointReader();
    installMotionEditorLinks();
}

void preloadMotionPage(QWidget *mainWindow)
{
    if (const EditorSpec *spec = EditorDeclarations::instance().spec(kPage))
        InstructionEditor::preload(*spec, mainWindow);
}
