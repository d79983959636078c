// External-axis motions (MOVJEXT, MOVLEXT, MOVCEXT), dual-robot motions
// (MOVJDOUBLE .. MOVCADOUBLE), MOVCOMM and SWITCHSYNC. The operands are the
// motion-operand group of the mechanism and the point its point chooser
// with E points.
#include "instructioneditors.h"

#include "extaxis/dualpointpanel.h"
#include "extaxis/outeraxispointpanel.h"

#include "instructioneditor.h"
#include "motionoperands.h"

#include "app.h"
#include "command.h"
#include "currentrobot.h"
#include "editorvalidators.h"
#include "jobdocument.h"
#include "lineeditwidget.h"
#include "jsonpayload.h"
#include "robot.h"
#include "snackbarmessage.h"

#include "ui_doubleptpcommand.h"
#include "ui_externalpointcommand.h"
#include "ui_outeraxisptpcommand.h"
#include "ui_switchsynccommand.h"
#include "jsonread.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <cmath>

namespace {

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

QString speedRange(const char *context, bool joint)
{
    if (joint)
        return QCoreApplication::translate(context, "范围(1-100)");
    return QCoreApplication::translate(context, "范围(2-") + QString::number(App::decareMaxVel, 'g', 6)
           + QStringLiteral(")");
}

// The Cartesian maximum is not known until the controller answered 0x3B05.
void askCartesianMaximum()
{
    const QByteArray body = JsonPayload::toBytes(JsonPayload::robotBody(currentRobotNumber()));
    Robot::getInstance()->sendCommand(0x3B05, body);
}

// V: a percentage for a joint motion, else mm/s from 2 up to the Cartesian
// maximum, which must be known (it is asked for when it is not).
bool acceptSpeed(const QString &text, bool joint, const char *context)
{
    if (joint)
        return editorAccepts(QStringLiteral("speedPercent"), text);
    if (!editorAccepts(QStringLiteral("linearSpeed"), text))
        return false;
    if (App::decareMaxVel <= 0) {
        askCartesianMaximum();
        SnackbarMessage::showMessage(
            QCoreApplication::translate(context, "笛卡尔最大速度未知，已向控制器查询，请稍后再试"), 5000, 1, true);
        return false;
    }
    return text.toDouble() <= App::decareMaxVel;
}

// New instruction: defaults, then what the nearest earlier instruction of
// the kind used.
void prefillOperands(InstructionEditor &e, const char *v, const char *pl, const char *acc, const char *dec,
                     const char *time, bool joint)
{
    CopiedOperands copied;
    copied.v = QStringLiteral("10");
    copied.pl = QStringLiteral("0");
    copied.acc = copied.dec = joint ? QStringLiteral("10") : QStringLiteral("1");
    JobDocument *doc = e.sink() ? e.sink()->jobDocument() : nullptr;
    CopiedOperands earlier;
    if (doc && operandsOfPrevious([doc](int line) -> const Command * { return doc->commandAt(line); }, e.afterRow(),
                                  e.typeCode(), &earlier))
        copied = earlier;
    setText(e, v, copied.v);
    if (pl)
        setText(e, pl, copied.pl);
    setText(e, acc, copied.acc);
    setText(e, dec, copied.dec);
    setText(e, time, QStringLiteral("0"));
}

OperandRow operand(const std::string &member, const char *source, const char *constant, const char *names,
                   const char *label, const char *validator, const QString &empty,
                   OperandSources sources = OperandSources::All)
{
    return OperandRow::make(member, QString::fromLatin1(source), QString::fromLatin1(constant),
                            QString::fromLatin1(names), label ? QString::fromLatin1(label) : QString(),
                            validator ? QString::fromLatin1(validator) : QString(), empty, sources);
}

const Refusal kRed = Refusal::redLabel(QStringLiteral("color: rgb(255, 0, 0);border:1px solid white;"),
                                       QStringLiteral("color: rgb(0, 0, 0);border:1px solid white;"));

// A typed linear V whose whole part is above the Cartesian maximum is
// refused with a toast naming the maximum; `label` is the style the speed
// hint takes then.
RowCheck aboveMaximum(const char *context, const QString &label)
{
    return {[context](const QString &t, const InstructionEditor &e) {
                if (e.typeCode() == MOVJEXT || e.typeCode() == MOVJDOUBLE || App::decareMaxVel <= 0
                    || t.toInt() <= App::decareMaxVel)
                    return true;
                SnackbarMessage::showMessage(QCoreApplication::translate(context, "笛卡尔参数设置最大速度为：")
                                                 + QString::number(App::decareMaxVel, 'g', 6),
                                             3000, 4, true);
                return false;
            },
            Refusal::redLabel(label, QStringLiteral("color: rgb(0, 0, 0);border:1px solid white;")), false};
}

// TIME: a whole number of ms, not negative; a refusal says so.
Refusal lateTimeRefused()
{
    Refusal r = kRed;
    r.toast = QStringLiteral("提前执行时间 错误");
    return r;
}

// The operand fields of V, ACC and DEC, and the speed hint, of a page.
struct SpeedFields
{
    const char *v, *acc, *dec, *hint;
};

// ACC and DEC follow a typed V as on the motion page; a linear V above the
// Cartesian maximum becomes the maximum, with the toast.
void followSpeed(InstructionEditor &e, const SpeedFields &f, bool joint, const char *context)
{
    auto *v = qobject_cast<DigitalLineEdit *>(e.formWidget(QString::fromLatin1(f.v)));
    if (!v)
        return;
    QObject::connect(v, &DigitalLineEdit::finishType, &e, [&e, f, joint, context] {
        VelocityFields now;
        const auto text = [&e](const char *name) {
            auto *edit = w<QLineEdit>(e, name);
            return edit ? edit->text() : QString();
        };
        now = followVelocity(text(f.v), joint, App::decareMaxVel, {text(f.v), text(f.acc), text(f.dec), false});
        setText(e, f.v, now.v);
        setText(e, f.acc, now.acc);
        setText(e, f.dec, now.dec);
        if (now.clamped) {
            if (auto *hint = w<QLabel>(e, f.hint))
                hint->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
            SnackbarMessage::showMessage(QCoreApplication::translate(context, "笛卡尔参数设置最大速度为：")
                                             + QString::number(App::decareMaxVel, 'g', 6),
                                         3000, 4, true);
        }
    });
}

// A GE point is named only once its values were read from the controller,
// except the point of the instruction being modified, which stays as it was.
bool keepsLoadedPoint(const InstructionEditor &e, const QString &name)
{
    const Json::Value &loaded = e.loadedJson();
    return e.isModifying() && JsonRead::intOf(loaded, "posidtype") == 0
           && JsonRead::textOf(loaded, "positionId") == name;
}

// The program editor keeps a confirmed motion's V, PL, ACC and DEC texts
// per kind (MOVJEXT 4 .. MOVCEXT 6, MOVJDOUBLE 7 .. MOVCADOUBLE 10).
void rememberSpeed(InstructionEditor &e, int slot, const SpeedFields &f, const char *pl)
{
    if (!e.sink())
        return;
    const auto text = [&e](const char *name) {
        auto *edit = name ? w<QLineEdit>(e, name) : nullptr;
        return edit ? edit->text() : QString();
    };
    e.sink()->rememberMoveParameters(slot, text(f.v), text(pl), text(f.acc), text(f.dec));
}

// ------------------------------------------------------------ external-axis motions

const SpeedFields kOuterSpeed{"m_pLineEditValueTwo_2", "m_pLineEditValueSix_2", "m_pLineEditValueSeven_2",
                              "m_pLabelMovCommentSpeed_2"};
const SpeedFields kDualSpeed{"m_pLineEditValueTwo_3", "m_pLineEditValueSix_3", "m_pLineEditValueSeven_3",
                             "m_pLabelMovCommentSpeed_3"};

void declareOuterAxisMotion()
{
    static const char *const ctx = "OuterAxisPTPCommand";
    EditorSpec s =
        EditorSpec::frame(QString::fromLatin1(ctx), {MOVJEXT, MOVLEXT, MOVCEXT},
                          {"m_pWidgetOuterAxisBackground", "m_pWidgetOuterAxisCenter", "outerAxisBtnBack",
                           "m_pLabelPageCommandSMOVType", "m_pBtnSMOVEnsure", "m_pBtnSMOVCancel",
                           {"m_pLabelPageThreeArgu_2", "m_pLabelPageThreeArgu_3", "m_pLabelPageThreeValue_2",
                           "m_pLabelPageThreeComment_2"}})
            .withForm<Ui_OuterAxisPTPCommand>()
            .describedAs(QStringLiteral(" OuterAxisPTPCommand 界面 "));
    // A background-task program cannot run these motions.
    s.backgroundTask = false;
    s.point.source = QStringLiteral("m_pLabelEnameHead");
    s.point.local = QStringLiteral("m_Ename");
    s.point.global = QStringLiteral("m_GEname");
    s.point.variable = QStringLiteral("comboxValuePos");
    s.point.label = QStringLiteral("m_pLabelMovCommentPos_2");
    s.point.letter = QStringLiteral("E");
    s.variants[MOVJEXT].texts = {{"m_pLabelPageCommandSMOVType", "MOVJEXT"},
                                 {"m_pLabelPageThreeArguTwo_2", "VJ"},
                                 {"m_pLabelPageThreeArguFive_2", "UNTIL"},
                                 {"m_pLabelPageThreeCommentFive_2", ""},
                                 {"m_pLabelPageThreeExample_2",
                                  "示例：MOVJEXT E001 VJ = 10 % PL = 0 ACC = 10 DEC = 10"}};
    s.variants[MOVLEXT].texts = {{"m_pLabelPageCommandSMOVType", "MOVLEXT"},
                                 {"m_pLabelPageThreeArguTwo_2", "V"},
                                 {"m_pLabelPageThreeArguFive_2", "SYNC"},
                                 {"m_pLabelPageThreeCommentFive_2", "是否同步"},
                                 {"m_pLabelPageThreeExample_2",
                                  "示例：MOVLEXT E001 V = 10mm/s PL = 0 ACC = 10 DEC = 10 SYNC = 0"}};
    s.variants[MOVCEXT].texts = {{"m_pLabelPageCommandSMOVType", "MOVCEXT"},
                                 {"m_pLabelPageThreeArguTwo_2", "V"},
                                 {"m_pLabelPageThreeArguFive_2", "SYNC"},
                                 {"m_pLabelPageThreeCommentFive_2", "是否同步"},
                                 {"m_pLabelPageThreeExample_2",
                                  "示例：MOVCEXT E001 V = 10mm/s PL = 0 ACC = 10 DEC = 10 SYNC = 0"}};

    // An empty speed stands for 10.
    OperandRow v = operand("ParaV", "comboxSourceVel", "m_pLineEditValueTwo_2", "comboxValueVel",
                           "m_pLabelMovCommentSpeed_2", nullptr, QStringLiteral("10"));
    v.refusal = kRed;
    v.checks.push_back(aboveMaximum(ctx, QStringLiteral("color: rgb(255, 0, 0);border:1px solid white;")));
    v.check([](const QString &t, const InstructionEditor &e) { return acceptSpeed(t, e.typeCode() == MOVJEXT, ctx); },
            kRed);
    s.operands = {
        v,
        operand("ParaPL", "comboxSourcePl", "m_pLineEditValueThree_2", "comboxValuePl", "m_pLabelMovCommentPL_2",
                "smoothing", QString::fromLatin1(kEmptySmoothing), OperandSources::IntegerOnly),
        operand("ParaSYNC", "comboxSourceSync", "m_sync", "comboxValueSync", "m_pLabelPageThreeCommentFive_2", nullptr,
                QStringLiteral("0"), OperandSources::Boolean)
            .only({MOVLEXT, MOVCEXT}),
        operand("ParaACC", "comboxSourceAcc", "m_pLineEditValueSix_2", "comboxValueAcc", "m_pLabelMOVCommentACC_2",
                "accDecPercent", QString::fromLatin1(kEmptyAccDec)),
        operand("ParaDEC", "comboxSourceDec", "m_pLineEditValueSeven_2", "comboxValueDec",
                "m_pLabelPageMOVCommentDEC_2", "accDecPercent", QString::fromLatin1(kEmptyAccDec)),
        operand("ParaTIME", "comboxSourceTime", "m_pLineEditValueTime_2", "comboxValueTime",
                "m_pLabelPageMOVCommentTime_2", "advanceTime", QString()),
    };
    for (OperandRow &o : s.operands)
        if (o.member != "ParaV")
            o.refusal = o.member == "ParaTIME" ? lateTimeRefused() : kRed;
    s.onSetup = [](InstructionEditor &e) {
        const int type = e.typeCode();
        show(e, {"m_sync", "comboxSourceSync", "comboxValueSync"}, type != MOVJEXT);
        setText(e, "m_pLabelMovCommentSpeed_2", speedRange(ctx, type == MOVJEXT));
        prefillOperands(e, "m_pLineEditValueTwo_2", "m_pLineEditValueThree_2", "m_pLineEditValueSix_2",
                        "m_pLineEditValueSeven_2", "m_pLineEditValueTime_2", type == MOVJEXT);
        if (App::decareMaxVel <= 0 && type != MOVJEXT)
            askCartesianMaximum();
        new OuterAxisPointPanel(&e);
        followSpeed(e, kOuterSpeed, type == MOVJEXT, ctx);
    };
    s.globalPointKnown = [](const InstructionEditor &e, const QString &name) {
        OuterAxisPointPanel *panel = OuterAxisPointPanel::of(&e);
        return keepsLoadedPoint(e, name) || (panel && panel->globalPointKnown(name));
    };
    // Typed point values are checked and saved before anything else; a GE
    // point's go on after the global-point question, and the OK follows once
    // the read-back showed them.
    s.onConfirm = [](InstructionEditor &e) {
        OuterAxisPointPanel *panel = OuterAxisPointPanel::of(&e);
        if (!panel || !panel->handEditing())
            return true;
        const QPointer<InstructionEditor> page(&e);
        return panel->saveTypedValues([page] {
            OuterAxisPointPanel *p = page ? OuterAxisPointPanel::of(page) : nullptr;
            if (!p)
                return;
            p->setHandEditing(false);
            page->confirm();
        });
    };
    s.onAccepted = [](InstructionEditor &e, const Json::Value &json) {
        rememberSpeed(e, 4 + JsonRead::intOf(json, "type") - MOVJEXT, kOuterSpeed, "m_pLineEditValueThree_2");
    };
    s.onLoad = [](InstructionEditor &e, const Json::Value &) {
        show(e, {"m_sync", "comboxSourceSync"}, e.typeCode() != MOVJEXT);
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        json["ParaV"]["m_vUnit"] = e.typeCode() == MOVJEXT ? 2 : 1;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

// ------------------------------------------------------------ dual-robot motions

void declareDualMotion()
{
    static const char *const ctx = "DoublePTPCommand";
    EditorSpec s =
        EditorSpec::frame(QString::fromLatin1(ctx), {MOVJDOUBLE, MOVLDOUBLE, MOVCDOUBLE, MOVCADOUBLE},
                          {"m_pWidgetStackedWidgetPageThree_5", "m_pWidgetPageThreeCenter_4", "movdoublebtnBack",
                           "m_pLabelPageCommandMovDoubleType", "m_pBtnMOVDOUBLEEnsure", "m_pBtnMOVDOUBLECancel",
                           {"m_pLabelPageThreeArgu_4", "m_pLabelPageThreeArgu_5", "m_pLabelPageThreeValue_4",
                           "m_pLabelPageThreeComment_4"}})
            .withForm<Ui_DoublePTPCommand>()
            .describedAs(QStringLiteral("DoublePTPCommand界面 "));
    s.backgroundTask = false;
    s.point.source = QStringLiteral("m_pLabelEnameHead");
    s.point.local = QStringLiteral("m_MovJLEname");
    s.point.global = QStringLiteral("m_MovJLGEname");
    s.point.variable = QStringLiteral("comboxValuePos");
    s.point.label = QStringLiteral("m_pLabelMovCommentPos_4");
    s.point.letter = QStringLiteral("E");
    const struct { int type; const char *word, *speed, *example; } kinds[] = {
        {MOVJDOUBLE, "MOVJDOUBLE", "VJ", "MOVJDOUBLE E001 VJ = 10 % ACC = 10 DEC = 10"},
        {MOVLDOUBLE, "MOVLDOUBLE", "V", "MOVLDOUBLE E001 V = 10mm/s ACC = 10 DEC = 10"},
        {MOVCDOUBLE, "MOVCDOUBLE", "V", "MOVCDOUBLE E001 V = 10mm/s ACC = 10 DEC = 10"},
        {MOVCADOUBLE, "MOVCADOUBLE", "V", "MOVCADOUBLE E001 V = 10mm/s ACC = 10 DEC = 10 SYNC = 0"},
    };
    for (const auto &k : kinds)
        s.variants[k.type].texts = {{"m_pLabelPageCommandMovDoubleType", k.word},
                                    {"m_pLabelPageThreeArguTwo_4", k.speed},
                                    {"m_pLabelPageThreeExample_3", k.example}};
    // An empty speed stands for 10; a V above the maximum leaves the hint black.
    OperandRow v = operand("ParaV", "comboxSourceVel", "m_pLineEditValueTwo_3", "comboxValueVel",
                           "m_pLabelMovCommentSpeed_3", nullptr, QStringLiteral("10"));
    v.refusal = kRed;
    v.checks.push_back(aboveMaximum(ctx, QStringLiteral("color: rgb(0, 0, 0);border:1px solid white;")));
    v.check([](const QString &t, const InstructionEditor &e) {
        return acceptSpeed(t, e.typeCode() == MOVJDOUBLE, ctx);
    }, kRed);
    OperandRow spin = operand("ParaSPIN", "comboxSourceSpin", "movca_spinningbtn_2", "comboxValueSpin", nullptr, nullptr,
                              QStringLiteral("0"), OperandSources::IntegerOnly)
                          .only({MOVCADOUBLE});
    spin.integerData = false; // SPIN keeps its data as a real number
    s.operands = {
        v,
        operand("ParaACC", "comboxSourceAcc", "m_pLineEditValueSix_3", "comboxValueAcc", "m_pLabelMOVCommentACC_3",
                "accDecPercent", QString::fromLatin1(kEmptyAccDec)),
        operand("ParaDEC", "comboxSourceDec", "m_pLineEditValueSeven_3", "comboxValueDec",
                "m_pLabelPageMOVCommentDEC_3", "accDecPercent", QString::fromLatin1(kEmptyAccDec)),
        // TIME: any number that cut toward zero is not negative (stored cut).
        operand("ParaTIME", "comboxSourceTime", "m_pLineEditValueTime_3", "comboxValueTime",
                "m_pLabelPageMOVCommentTime_3", nullptr, QString())
            .check([](const QString &t, const InstructionEditor &) {
                bool ok = false;
                const double ms = t.toDouble(&ok);
                return ok && std::trunc(ms) >= 0 && ms < 1e9;
            }, lateTimeRefused()),
        spin,
    };
    for (size_t i = 1; i < 4; ++i)
        s.operands[i].refusal = s.operands[i].member == "ParaTIME" ? lateTimeRefused() : kRed;
    s.onSetup = [](InstructionEditor &e) {
        const int type = e.typeCode();
        show(e, {"movca_spinning_2", "movca_meaning_2", "comboxSourceSpin", "movca_spinningbtn_2"},
             type == MOVCADOUBLE);
        if (type != MOVCADOUBLE)
            show(e, {"comboxValueSpin"}, false);
        setText(e, "m_pLabelMovCommentSpeed_3",
                type == MOVJDOUBLE ? QCoreApplication::translate(ctx, "范围1-100")
                                   : QCoreApplication::translate(ctx, "范围2-")
                                         + QString::number(App::decareMaxVel, 'g', 6));
        prefillOperands(e, "m_pLineEditValueTwo_3", nullptr, "m_pLineEditValueSix_3", "m_pLineEditValueSeven_3",
                        "m_pLineEditValueTime_3", type == MOVJDOUBLE);
        if (App::decareMaxVel <= 0 && type != MOVJDOUBLE)
            askCartesianMaximum();
        new DualPointPanel(&e);
        followSpeed(e, kDualSpeed, type == MOVJDOUBLE, ctx);
    };
    s.globalPointKnown = [](const InstructionEditor &e, const QString &name) {
        DualPointPanel *panel = DualPointPanel::of(&e);
        return keepsLoadedPoint(e, name) || (panel && panel->globalPointKnown(name));
    };
    s.onAccepted = [](InstructionEditor &e, const Json::Value &json) {
        rememberSpeed(e, 7 + JsonRead::intOf(json, "type") - MOVJDOUBLE, kDualSpeed, nullptr);
    };
    // The page shows no PL and no SYNC: a modified instruction keeps its
    // own (the loaded members travel unchanged), a new one gets constant 0.
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        // A typed "六轴旋转" needs a robot with a sixth axis to turn.
        if (e.typeCode() == MOVCADOUBLE && e.operandSource("ParaSPIN") == 0) {
            auto *spin = w<QComboBox>(e, "movca_spinningbtn_2");
            const int type = Robot::getInstance()->robotType;
            if (spin && spin->currentIndex() == 2
                && (type == R_FOURAXIS || type == R_SCARA_THREEAXIS || type == R_THREE_CARTESIAN_COORDINATE
                    || type == R_THREE_CARTESIAN_COORDINATE_1 || type == R_SCARA_TWOAXIS || type == R_GENERAL_1S)) {
                SnackbarMessage::showMessage(QCoreApplication::translate(ctx, "当前机器人不支持六轴旋转"), 5000, 1, true);
                return false;
            }
        }
        json["ParaV"]["m_vUnit"] = e.typeCode() == MOVJDOUBLE ? 2 : 1;
        if (JsonRead::intOf(JsonRead::member(json, "ParaTIME"), "value") == 0)
            json["ParaTIME"]["data"] = std::trunc(JsonRead::doubleOf(JsonRead::member(json, "ParaTIME"), "data")) + 0.0;
        for (const char *member : {"ParaPL", "ParaSYNC"}) {
            if (!JsonRead::member(json, member).isObject()) {
                Json::Value zero(Json::objectValue);
                zero["value"] = 0;
                zero["data"] = 0;
                zero["varname"] = "";
                json[member] = zero;
            }
        }
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

// ------------------------------------------------------------ MOVCOMM

void declareMovcomm()
{
    static const char *const ctx = "ExternalPointCommand";
    EditorSpec s =
        EditorSpec::frame(QString::fromLatin1(ctx), {MOVCOMM},
                          {"MOVCOMMWidgetMainBackground", "MOVCOMMWidgetCenter", "widget_31", "cmdname_MOVCOMM",
                           "m_pBtnMOVCOMMensure", "m_pBtnMOVCOMMcancel", {"m_pLabelMOVCOMMArgu",
                           "m_pLabelMOVCOMMArgu_8", "m_pLabelMOVCOMMValue", "m_pLabelMOVCOMMComment"}})
            .withForm<Ui_ExternalPointCommand>()
            .describedAs(QStringLiteral("ExternalPointCommand界面 "));
    s.restyleDigitalEdits = true;
    const QString type = QStringLiteral("m_pcomboBoxMOVCOMM_TYPE");
    s.rows = {RowBinding::choice(type, std::string()).loadFromPrefix(
        "moveType", {{QStringLiteral("MovJ"), 0}, {QStringLiteral("MovL"), 1}, {QStringLiteral("MovS"), 2}})};

    Refusal redEdit;
    redEdit.markWidget = true;
    redEdit.markStyle = QStringLiteral(
        "background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;color: rgb(255, 0, 0);");
    redEdit.clearStyle = QStringLiteral(
        "background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;color: rgb(0, 0, 0);");
    // Only the constant in use is checked; an empty V is refused. One press
    // marks every refused line edit; the time marks its comment label. A
    // linear V outside 2 up to the Cartesian maximum also says so.
    Refusal linearRange = redEdit;
    linearRange.toast = QStringLiteral("直线插补速度为笛卡尔参数设置的最大速度");
    linearRange.msecs = 3000;
    linearRange.logType = 0;
    OperandRow v = operand("ParaV", "comboxSourceVel", "m_pLineEditMOVCOMM_V", "comboxValueVel",
                           "m_pLabelMOVCOMMComment_3", nullptr, QString());
    v.check([](const QString &t, const InstructionEditor &e) {
        return e.choiceCode(QStringLiteral("m_pcomboBoxMOVCOMM_TYPE")) == 0 || App::decareMaxVel <= 0
               || (t.toDouble() >= 2 && t.toDouble() <= App::decareMaxVel);
    }, linearRange);
    v.check([](const QString &t, const InstructionEditor &e) {
        const bool joint = e.choiceCode(QStringLiteral("m_pcomboBoxMOVCOMM_TYPE")) == 0;
        // Whole numbers only; a joint percentage from 1 to 100.
        return !t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('-')) && (!joint || acceptSpeed(t, true, ctx));
    }, redEdit);
    v.check([](const QString &t, const InstructionEditor &e) {
        return e.choiceCode(QStringLiteral("m_pcomboBoxMOVCOMM_TYPE")) == 0 || acceptSpeed(t, false, ctx);
    }, redEdit);
    Refusal lateTime = Refusal::redLabel(QStringLiteral("color: rgb(255, 0, 0);"), QStringLiteral("color: rgb(0, 0, 0);"));
    lateTime.toast = QStringLiteral("提前执行时间 错误");
    s.checkEveryOperand = true;
    s.operands = {
        v,
        operand("ParaPL", "comboxSourcePl", "m_pLineEditMOVCOMM_PL", "comboxValuePl", "m_pLabelMOVCOMMComment_4",
                "smoothing", QString(), OperandSources::IntegerOnly),
        operand("ParaACC", "comboxSourceAcc", "m_pLineEditMOVCOMM_ACC", "comboxValueAcc", "m_pLabelMOVCOMMComment_5",
                "accDecPercent", QString()),
        operand("ParaDEC", "comboxSourceDec", "m_pLineEditMOVCOMM_DEC", "comboxValueDec", "m_pLabelMOVCOMMComment_6",
                "accDecPercent", QString()),
        operand("ParaTIME", "comboxSourceTime", "m_pLineEditMOVCOMM_Time", "comboxValueTime",
                "m_pLabelMOVCOMMComment_7", "advanceTime", QString()),
    };
    for (OperandRow &o : s.operands)
        o.refusal = o.member == "ParaTIME" ? lateTime : redEdit;
    const auto showSpeedRow = [](InstructionEditor &e) {
        const bool joint = e.choiceCode(QStringLiteral("m_pcomboBoxMOVCOMM_TYPE")) == 0;
        setText(e, "m_pLabelMOVCOMMArgu_3", joint ? QStringLiteral("VJ") : QStringLiteral("V"));
        setText(e, "m_pLabelMOVCOMMComment_3",
                joint ? QCoreApplication::translate(ctx, "速度（0-100）")
                      : QCoreApplication::translate(ctx, "速度范围2-") + QString::number(App::decareMaxVel, 'g', 6));
    };
    s.onSetup = [showSpeedRow](InstructionEditor &e) {
        setText(e, "m_pLineEditMOVCOMM_V", QStringLiteral("10"));
        setText(e, "m_pLineEditMOVCOMM_PL", QStringLiteral("0"));
        setText(e, "m_pLineEditMOVCOMM_ACC", QStringLiteral("20"));
        setText(e, "m_pLineEditMOVCOMM_DEC", QStringLiteral("20"));
        setText(e, "m_pLineEditMOVCOMM_Time", QStringLiteral("0"));
        if (auto *box = w<QComboBox>(e, "m_pcomboBoxMOVCOMM_TYPE"))
            QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                             [&e, showSpeedRow](int) { showSpeedRow(e); });
        showSpeedRow(e);
    };
    s.onLoad = [showSpeedRow](InstructionEditor &e, const Json::Value &) { showSpeedRow(e); };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        static const char *const types[] = {"MovJ", "MovL", "MovS"};
        const int code = e.choiceCode(QStringLiteral("m_pcomboBoxMOVCOMM_TYPE"));
        if (code >= 0 && code < 3)
            json["moveType"] = types[code];
        json["ParaV"]["m_vUnit"] = code == 0 ? 2 : 1;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

// ------------------------------------------------------------ SWITCHSYNC

void declareSwitchSync()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("SwitchSyncCommand"), {SWITCHSYNC},
                          {"TIGALL_2", "TIGWidget_2", "widget_botton_aito_11", "TIGTitle_2", "SwitchSyncBtnSure",
                           "SwitchSyncBtnCancle", {"TIGWELDON_3", "TIGWELDON_4", "TIGWELDON_5"}})
            .withForm<Ui_SwitchSyncCommand>()
            .describedAs(QStringLiteral("SwitchSyncCommand页面"));
    s.backgroundTask = false;
    s.rows = {RowBinding::choice(QStringLiteral("m_pSwitchAxisValueCombobox"), "syncgroup")
                  .refusedWith(Refusal::message(QStringLiteral("外部轴组号超出范围"), 3000, 4))};
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declareExternalAxisEditors()
{
    declareOuterAxisMotion();
    declareDualMotion();
    declareMovcomm();
    declareSwitchSync();
}
