// Spraying, polishing, laser and built-in arc editors: POLISH_CONTINUE,
// POLISH_OFF, LASER_ON, LASER_OFF, SPRAY_ON, SPRAY_OFF, SPRAY_CHANGE,
// SPRAY_MOVE, SPRAY_POSE, LASER_CIRCLE, LASERTRACK_ON, LASERTRACK_OFF and
// ARCBUILTIN. Values a page shows rounded are stored back as loaded unless
// the operator changed them.
#include "finishing/finishingrules.h"
#include "tracking/searchpointpanel.h"
#include "tracking/trackingrules.h"
#include "instructioneditors.h"

#include "instructioneditor.h"

#include "app.h"
#include "command.h"
#include "snackbarmessage.h"
#include "editorvalidators.h"
#include "validators.h"

#include "ui_arcbuiltincommand.h"
#include "ui_lasercirclecommand.h"
#include "ui_laseroffcommand.h"
#include "ui_laseroncommand.h"
#include "ui_lasertrackoffcommand.h"
#include "ui_lasertrackoncommand.h"
#include "ui_polishcontinuecommand.h"
#include "ui_polishoffcommand.h"
#include "ui_spraychangecommand.h"
#include "ui_spraymovecommand.h"
#include "ui_sprayoffcommand.h"
#include "ui_sprayoncommand.h"
#include "ui_sprayposecommand.h"
#include "jsonread.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

RowBinding numberRow(const QString &widget, const std::string &field, int last)
{
    RowBinding r = RowBinding::choice(widget, field).offset(1);
    r.list = EditorList::numbers(1, last);
    return r;
}


std::function<bool(const QString &, const InstructionEditor &)> integerIn(int low, int high)
{
    return [low, high](const QString &t, const InstructionEditor &) { return isIntegerIn(t, low, high); };
}

std::function<bool(const QString &, const InstructionEditor &)> numberIn(double low, double high)
{
    return [low, high](const QString &t, const InstructionEditor &) { return isNumberIn(t, low, high); };
}

void setPattern(InstructionEditor &e, const QStringList &fields, const QString &pattern)
{
    QRegularExpressionValidator *v = nullptr;
    for (const QString &f : fields) {
        auto *edit = qobject_cast<QLineEdit *>(e.formWidget(f));
        if (!edit)
            continue;
        if (!v)
            v = new QRegularExpressionValidator(QRegularExpression(pattern), &e);
        edit->setValidator(v);
    }
}

Refusal redComment()
{
    return Refusal::redLabel(QStringLiteral("color: rgb(255, 0, 0);"), QStringLiteral("color: rgb(0, 0, 0);"));
}

// The speed operands of these pages are in mm/s.
bool speedInMillimetres(InstructionEditor &, Json::Value &json)
{
    if (JsonRead::member(json, "ParaV").isObject())
        json["ParaV"]["m_vUnit"] = 1;
    return true;
}

QString maxSpeedText()
{
    return QString::number(App::decareMaxVel, 'g', 6);
}

// ---------------------------------------------------------------- polishing, laser on/off

void declarePolishAndLaser()
{
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("PolishContinueCommand"), {POLISH_CONTINUE},
                              {"m_pCOPYPOSWidgetMainBackground_9", "m_pWidgetCOPYPOSCenter_9", "COPYPOSback_9",
                               "m_pCOPYPOSTitle_9", "m_pBtnPolishContinueCmdEnsure", "m_pBtnPolishContinueCmdCancel",
                               {"label_114", "label_115", "label_116"}})
                .withForm<Ui_PolishContinueCommand>()
                .restylingDigitalEdits()
                .withoutBackgroundTask()
                .describedAs(QStringLiteral("继续打磨指令页面"));
        s.rows = {numberRow("m_CboxPolishNum", "polishID", 99),
                  // Repetitions and angle refuse and go on, so one press
                  // shows every refused entry; the advance time ends it.
                  RowBinding::text("m_edtTimes", "times", RowBinding::Int, QString())
                      .check(integerIn(1, 99),
                             Refusal::message(QStringLiteral("输入次数错误，范围(1, 99)")).andGoOn()),
                  RowBinding::text("m_edtAngle", "angle", RowBinding::Int, QString())
                      .check(integerIn(-180, 180),
                             Refusal::message(QStringLiteral("输入角度错误，范围(-180, 180)")).andGoOn()),
                  RowBinding::text("m_edtTime_3", "time", RowBinding::Int, QString())
                      .withLabel("label_134")
                      .check(integerIn(0, 999999), [] {
                          Refusal r = redComment();
                          r.toast = QStringLiteral("提前执行时间 错误");
                          return r;
                      }())};
        s.onSetup = [](InstructionEditor &e) {
            setPattern(e, {"m_edtTimes", "m_edtAngle"}, QStringLiteral("[-]{0,1}[0-9]{0,3}"));
        };
        EditorDeclarations::instance().declare(s);
    }
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("PolishoffCommand"), {POLISH_OFF},
                              {"m_pCOPYPOSWidgetMainBackground_10", "m_pWidgetCOPYPOSCenter_10", "COPYPOSback_10",
                               "m_pCOPYPOSTitle_10", "m_pBtnPolishOffCmdEnsure", "m_pBtnPolishOffCmdCancel",
                               {"label_124", "label_125", "label_126"}})
                .withForm<Ui_PolishoffCommand>()
                .restylingDigitalEdits()
                .withoutBackgroundTask()
                .describedAs(QStringLiteral("打磨结束指令页面"));
        s.rows = {numberRow("m_CboxPolishNum_2", "polishID", 99)};
        EditorDeclarations::instance().declare(s);
    }
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("LaserONCommand"), {LASER_ON},
                              {"m_LASERONWidgetMainBackground", "m_pWidgetLASERON", "widget_botton_aito_2",
                               "cmdname_LASERON", "m_pBtnLASERONSure", "m_pBtnLASERONCancle",
                               {"m_pLabelAITOONArgu_13", "m_pLabelAITOONFivePort_14", "m_pLabelAITOONComment_13"}})
                .withForm<Ui_LaserONCommand>()
                .restylingDigitalEdits()
                .withoutBackgroundTask();
        s.rows = {numberRow("m_LASEONIDCombobox", "ID", 9)};
        EditorDeclarations::instance().declare(s);
    }
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("LaserOFFCommand"), {LASER_OFF},
                              {"m_LASEROFFWidgetMainBackground", "m_pWidgetLASEROFF_2", "widget_botton_aito_3",
                               "cmdname_LASEROFF_2", "m_pBtnLASEROFFSure_2", "m_pBtnLASEROFFCancle_2",
                               {"m_pLabelAITOONArgu_15"}})
                .withForm<Ui_LaserOFFCommand>()
                .restylingDigitalEdits()
                .withoutBackgroundTask();
        EditorDeclarations::instance().declare(s);
    }
}

// ---------------------------------------------------------------- spraying

Refusal emptyRefusal()
{
    return Refusal::message(QStringLiteral("参数不能为空"));
}

RowBinding voltageRow(const QString &widget, const std::string &field)
{
    RowBinding r = RowBinding::text(widget, field, RowBinding::Double, QString())
                       .activeIf({}, [](const InstructionEditor &e) {
                           return isOwnVoltageGroup(e.rowText(QStringLiteral("m_edtAnalog")));
                       })
                       .check([](const QString &t, const InstructionEditor &) { return !t.isEmpty(); },
                              emptyRefusal())
                       .check([](const QString &t, const InstructionEditor &) { return isSprayVoltage(t); },
                              Refusal::message(QStringLiteral("模拟量电压范围0-10V")))
                       .keptExact();
    r.toShown = [](const QString &stored) { return trimmedFourDecimals(stored.toDouble()); };
    return r;
}

void declareSprayOnOffChange()
{
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("SprayOnCommand"), {SPRAY_ON},
                              {"m_pCOPYPOSWidgetMainBackground_2", "m_pWidgetCOPYPOSCenter_2", "COPYPOSback_2",
                               "m_pCOPYPOSTitle_2", "m_pBtnSPRAYONCmdEnsure", "m_pBtnSPRAYONCancel",
                               {"label_45", "label_46", "label_47"}})
                .withForm<Ui_SprayOnCommand>()
                .restylingDigitalEdits()
                .withoutBackgroundTask()
                .describedAs(QStringLiteral("喷涂开始指令页面"));
        RowBinding seq = RowBinding::text("m_edtSequence", "seqID", RowBinding::Int, QString())
                             .check([](const QString &t, const InstructionEditor &) { return !t.isEmpty(); },
                                    emptyRefusal());
        RowBinding analog = RowBinding::text("m_edtAnalog", "anaID", RowBinding::Int, QString())
                                .check([](const QString &t, const InstructionEditor &) { return !t.isEmpty(); },
                                       emptyRefusal());
        // The groups load before the voltages they gate; every empty entry
        // is refused with the same message, whichever comes first.
        s.rows = {RowBinding::choice("m_cboxGunId", "gunID").offset(1), seq, analog, voltageRow("m_edtFlow", "flow"),
                  voltageRow("m_edtSector", "sector"), voltageRow("m_edtAtom", "atom")};
        s.onSetup = [](InstructionEditor &e) {
            setPattern(e, {"m_edtSequence"}, QStringLiteral("[1-9][0-9]{0,1}"));
            setPattern(e, {"m_edtAnalog"}, QStringLiteral("[0-9]{0,2}"));
            setPattern(e, {"m_edtFlow", "m_edtSector", "m_edtAtom"},
                       QStringLiteral("^(-)?[0-9]{1,6}([\\.][0-9]{1,2})?"));
            if (auto *analog = qobject_cast<QLineEdit *>(e.formWidget(QStringLiteral("m_edtAnalog"))))
                QObject::connect(analog, &QLineEdit::textChanged, &e, [&e] { e.refreshDependents(); });
        };
        EditorDeclarations::instance().declare(s);
    }
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("SprayOffCommand"), {SPRAY_OFF},
                              {"m_pCOPYPOSWidgetMainBackground_3", "m_pWidgetCOPYPOSCenter_3", "COPYPOSback_3",
                               "m_pCOPYPOSTitle_3", "m_pBtnSPRAYOFFCmdEnsure", "m_pBtnSPRAYOFFCancel",
                               {"label_60", "label_61", "label_62"}})
                .withForm<Ui_SprayOffCommand>()
                .restylingDigitalEdits()
                .withoutBackgroundTask()
                .describedAs(QStringLiteral("喷涂结束指令页面"));
        s.rows = {RowBinding::choice("m_cboxGunId_2", "gunID").offset(1)};
        EditorDeclarations::instance().declare(s);
    }
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("SprayChangeCommand"), {SPRAY_CHANGE},
                              {"m_pCOPYPOSWidgetMainBackground_4", "m_pWidgetCOPYPOSCenter_4", "COPYPOSback_4",
                               "m_pCOPYPOSTitle_4", "m_pBtnSPRAYCHANGECmdEnsure", "m_pBtnSPRAYCHANGECancel",
                               {"label_66", "label_67", "label_68"}})
                .withForm<Ui_SprayChangeCommand>()
                .restylingDigitalEdits()
                .withoutBackgroundTask()
                .describedAs(QStringLiteral("喷涂换色指令页面"));
        s.rows = {RowBinding::choice("m_cboxGunId_3", "gunID").offset(1),
                  RowBinding::text("m_edtSequence_2", "seqID", RowBinding::Int, QString())
                      .check([](const QString &t, const InstructionEditor &) { return !t.isEmpty(); },
                             emptyRefusal()),
                  RowBinding::choice("m_cboxColor", "colorID").offset(1)};
        s.onSetup = [](InstructionEditor &e) {
            setPattern(e, {"m_edtSequence_2"}, QStringLiteral("[1-9][0-9]{0,1}"));
        };
        EditorDeclarations::instance().declare(s);
    }
}

// The operand rows of the spray trajectory and pose pages. A constant is
// checked only while its source is the constant.
struct SprayTexts
{
    const char *acc, *dec, *time;
};

OperandRow sprayOperand(const std::string &member, const char *source, const QString &edit, const char *names,
                        const QString &label, OperandSources sources = OperandSources::All)
{
    OperandRow o = OperandRow::make(member, QString::fromLatin1(source), edit, QString::fromLatin1(names), label,
                                    QString(), QString(), sources);
    o.keptExact();
    return o;
}

std::vector<OperandRow> sprayOperands(const QString &vel, const QString &acc, const QString &dec, const QString &time,
                                      const QString &timeLabel, const QString &pl, const SprayTexts &texts)
{
    std::vector<OperandRow> ops;
    OperandRow v = sprayOperand("ParaV", "comboxSourceVel", vel, "comboxValueVel", QString());
    const auto speedCheck = [](const QString &t, const InstructionEditor &) {
        if (isSpeedInRange(t, App::decareMaxVel))
            return true;
        // Until the controller has told its maximum, no speed can pass.
        if (App::decareMaxVel <= 0)
            SnackbarMessage::showMessage(
                QCoreApplication::translate("SprayMoveCommand", "请输入正确的喷涂速度：控制器最大速度未知"), 5000, 1,
                true);
        else
            SnackbarMessage::showMessage(QCoreApplication::translate("SprayMoveCommand", "请输入正确的喷涂速度[2-")
                                             + maxSpeedText() + QStringLiteral("]"),
                                         5000, 1, true);
        return false;
    };
    v.refusal = Refusal::message(QStringLiteral("请输入正确的喷涂速度"));
    v.emptyValue = QString();
    v.check(speedCheck, Refusal::silent());
    // An empty speed is no number: the same refusal.
    ops.push_back(v);
    if (!pl.isEmpty()) {
        OperandRow p = sprayOperand("ParaPL", "comboxSourcePl", pl, "comboxValuePl", QString(),
                                    OperandSources::IntegerOnly);
        p.refusal = Refusal::message(QStringLiteral("请输入喷涂PL"));
        p.check(integerIn(0, 5), p.refusal);
        ops.push_back(p);
    }
    OperandRow a = sprayOperand("ParaACC", "comboxSourceAcc", acc, "comboxValueAcc", QString());
    a.refusal = Refusal::message(QString::fromUtf8(texts.acc));
    a.check(numberIn(1, 100), a.refusal);
    OperandRow d = sprayOperand("ParaDEC", "comboxSourceDec", dec, "comboxValueDec", QString());
    d.refusal = Refusal::message(QString::fromUtf8(texts.dec));
    d.check(numberIn(1, 100), d.refusal);
    OperandRow t = sprayOperand("ParaTIME", "comboxSourceTime", time, "comboxValueTime", timeLabel);
    t.refusal = redComment();
    t.refusal.toast = QString::fromUtf8(texts.time);
    t.check(integerIn(0, 999999), t.refusal);
    ops.push_back(a);
    ops.push_back(d);
    ops.push_back(t);
    return ops;
}

void declareSprayMoveAndPose()
{
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("SprayMoveCommand"), {SPRAY_MOVE},
                              {"m_pCOPYPOSWidgetMainBackground_5", "m_pWidgetCOPYPOSCenter_5", "COPYPOSback_5",
                               "m_pCOPYPOSTitle_5", "m_pBtnSPRAYMOVECmdEnsure", "m_pBtnSPRAYMOVECancel",
                               {"label_76", "label_90", "label_77", "label_78"}})
                .withForm<Ui_SprayMoveCommand>()
                .restylingDigitalEdits()
                .withoutBackgroundTask()
                .describedAs(QStringLiteral("喷涂轨迹指令页面"));
        s.rows = {RowBinding::text("m_edtTrack", "traID", RowBinding::Int, QString())
                      .check(integerIn(1, 99), Refusal::message(QStringLiteral("请输入轨迹组号")))};
        s.operands = sprayOperands("m_edtVel", "m_edtAcc", "m_edtDec", "m_edtTime", "label_103", "m_edtPl",
                                   {"请输入正确的喷涂加速度(1-100间的浮点数)", "请输入正确的喷涂减速度(1-100间的浮点数)",
                                    "提前执行时间 错误"});
        s.onSetup = [](InstructionEditor &e) {
            setPattern(e, {"m_edtTrack"}, QStringLiteral("[1-9][0-9]{0,1}"));
            setPattern(e, {"m_edtPl"}, QStringLiteral("[0-5]"));
            if (auto *l = qobject_cast<QLabel *>(e.formWidget(QStringLiteral("label_80"))))
                l->setText(QStringLiteral("2-") + maxSpeedText() + QStringLiteral("mm/s"));
        };
        s.onBuild = speedInMillimetres;
        EditorDeclarations::instance().declare(s);
    }
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("SprayPoseCommand"), {SPRAY_POSE},
                              {"m_pCOPYPOSWidgetMainBackground_6", "m_pWidgetCOPYPOSCenter_6", "COPYPOSback_6",
                               "m_pCOPYPOSTitle_6", "m_pBtnSPRAYPOSECmdEnsure", "m_pBtnSPRAYPOSECancel",
                               {"label_90", "label_102", "label_91", "label_92"}})
                .withForm<Ui_SprayPoseCommand>()
                .restylingDigitalEdits()
                .withoutBackgroundTask()
                .describedAs(QStringLiteral("喷涂姿态指令页面"));
        s.rows = {RowBinding::text("m_edtTrack_2", "traID", RowBinding::Int, QString())
                      .check(integerIn(1, 99), Refusal::message(QStringLiteral("请输入轨迹组号")))};
        s.operands = sprayOperands("m_edtVel_2", "m_edtAcc_2", "m_edtDec_2", "m_edtTime_2", "label_132", QString(),
                                   {"请输入正确的加速度(1-100间的浮点数)", "请输入正确的减速度(1-100间的浮点数)", "TIME错误"});
        s.onSetup = [](InstructionEditor &e) {
            setPattern(e, {"m_edtTrack_2"}, QStringLiteral("[1-9][0-9]{0,1}"));
            if (auto *l = qobject_cast<QLabel *>(e.formWidget(QStringLiteral("label_99"))))
                l->setText(QStringLiteral("2-") + maxSpeedText() + QStringLiteral("mm/s"));
        };
        s.onBuild = speedInMillimetres;
        EditorDeclarations::instance().declare(s);
    }
}

// ---------------------------------------------------------------- LASER_CIRCLE

void declareLaserCircle()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("LaserCircleCommand"), {LASER_CIRCLE},
                          {"m_pWidgetStackedWidgetPageThree_4", "m_pWidgetPageLaserCircle", "widget_botton_aito_4",
                           "m_pLabelPageCommandLaserCircletype", "m_pBtnLASERCIRCLESure", "m_pBtnLASERCIRCLECancle",
                           {"m_pLabelPageThreeArgu_circle", "m_pLabelPageThreeArgu_circle_2",
                           "m_pLabelPageThreeValue_circle", "m_pLabelPageThreeComment_circle"}})
            .withForm<Ui_LaserCircleCommand>()
            .restylingDigitalEdits()
            .withoutBackgroundTask();
    s.point.source = QStringLiteral("m_pLabelPnameHead_circle");
    s.point.local = QStringLiteral("m_Pname_circle");
    s.point.global = QStringLiteral("m_Gname_circle");
    s.point.variable = QStringLiteral("comboxValuePos");
    s.point.label = QStringLiteral("m_pLabelMovCommentPos_circle");
    const auto emptyGives = [](const char *value) {
        return [value](const QString &t) { return t.isEmpty() ? QString::fromLatin1(value) : t; };
    };
    RowBinding radius = RowBinding::text("m_pLineEditCIRCLERadius", "radius", RowBinding::Double, QString())
                            .withLabel("m_pLabelMovCommentRadius_circle")
                            .check([](const QString &t, const InstructionEditor &) {
                                return t.isEmpty() || isValidShapeSize(t);
                            }, redComment())
                            .keptExact();
    radius.toStored = emptyGives("10");
    RowBinding margin = RowBinding::text("m_pLineEditCIRCLECom", "margin", RowBinding::Double, QString())
                            .withLabel("m_pLabelPageThreeCommentCom")
                            .check([](const QString &t, const InstructionEditor &) {
                                return t.isEmpty() || (isNonNegative3Decimals(t) && t.toDouble() <= 100000);
                            }, redComment())
                            .keptExact()
                            .checkedAfterOperands(); // the page's last check
    margin.toStored = emptyGives("0");
    s.rows = {radius, margin};
    OperandRow v = OperandRow::make("ParaV", "comboxSourceVel", "m_pLineEditCIRCLEMaxV", "comboxValueVel",
                                    "m_pLabelMovCommentV_circle", QString(), QStringLiteral("10"));
    v.check(
        [](const QString &t, const InstructionEditor &) {
            if (App::decareMaxVel <= 0) {
                // The comment turns red; the toast says why no speed passes.
                SnackbarMessage::showMessage(
                    QCoreApplication::translate("LaserCircleCommand", "速度参数错误：控制器最大速度未知"), 5000, 1,
                    true);
                return false;
            }
            return isSpeedInRange(t, App::decareMaxVel);
        },
        redComment());
    OperandRow acc = OperandRow::make("ParaACC", "comboxSourceAcc", "m_pLineEditCIRCLEAcc", "comboxValueAcc",
                                      "m_pLabelPageThreeCommentAcc_circle", QStringLiteral("accDecPercent"),
                                      QStringLiteral("20"));
    OperandRow time = OperandRow::make("ParaTIME", "comboxSourceTime", "m_pLineEditCIRCLETime", "comboxValueTime",
                                       "m_pLabelPageThreeCommentCom_2", QString(), QString());
    time.refusal.toast = QStringLiteral("提前执行时间 错误");
    time.check(integerIn(0, 2147483647), time.refusal);
    OperandRow dec = OperandRow::make("ParaDEC", "comboxSourceDec", "m_pLineEditCIRCLEDec", "comboxValueDec",
                                      "m_pLabelPageThreeCommentDec_circle", QStringLiteral("accDecPercent"),
                                      QStringLiteral("20"));
    for (OperandRow *o : {&v, &acc, &time, &dec})
        s.operands.push_back(o->keptExact());
    s.onSetup = [](InstructionEditor &e) {
        setPattern(e, {"m_pLineEditCIRCLERadius", "m_pLineEditCIRCLECom"},
                   QStringLiteral("^(-)?[0-9]{1,6}([\\.][0-9]{1,6})?$"));
        SearchPointPanel::attach(e, SearchPointPanel::laserCircleLayout());
    };
    // A global centre point only once the controller answered for it.
    s.globalPointKnown = [](const InstructionEditor &e, const QString &name) {
        const SearchPointPanel *panel = SearchPointPanel::of(&e);
        return panel && panel->globalPointKnown(name);
    };
    s.onBuild = speedInMillimetres;
    EditorDeclarations::instance().declare(s);
}

// ---------------------------------------------------------------- laser tracking, built-in arc

void declareLaserTrackAndBuiltin()
{
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("LasertrackONCommand"), {LASERTRACK_ON},
                              {"m_LASERTRACKONBackground", "m_pWidgetLASERTRACKON", "widget_botton_aito_21",
                               "LASERTRACK_ON", "m_LaserTrackonMovSure", "m_LaserTrackonMovcancle",
                               {"m_pLabelLaserTrackArgu", "m_pLabelLaserTrackPort", "m_pLabelLaserTrackComment"}})
                .withForm<Ui_LasertrackONCommand>()
                .restylingDigitalEdits()
                .withoutBackgroundTask();
        Refusal red = Refusal::redLabel(QStringLiteral("color:rgb(255, 0, 0);"), QStringLiteral("color:rgb(0, 0, 0);"));
        s.rows = {numberRow("m_LaserTrackonCombox", "ID", 99), numberRow("m_LaserTrackonModeCombox", "segmentParam", 99),
                  RowBinding::text("m_LaserTrackonDelay", "delay", RowBinding::Double, QString())
                      .withLabel("m_LaserTrackonCraft_3")
                      .check(numberIn(0, 10), red)
                      .keptExact()};
        s.onSetup = [](InstructionEditor &e) {
            setPattern(e, {"m_LaserTrackonDelay"}, QStringLiteral("^[0-9]([\\.][0-9]{1,2})?|10$"));
            if (!e.isModifying())
                if (auto *d = qobject_cast<QLineEdit *>(e.formWidget(QStringLiteral("m_LaserTrackonDelay"))))
                    d->setText(QStringLiteral("0.1"));
        };
        EditorDeclarations::instance().declare(s);
    }
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("LasertrackOFFCommand"), {LASERTRACK_OFF},
                              {"m_LaserTrackOFFBackground", "m_pWidgetLASERTRACKOFF", "widget_botton_aito_22",
                               "LASERTRACK_OFF", "m_LaserTrackoffMovSure", "m_LaserTrackoffMovcancle",
                               {"m_pLabelLaserTrackoffArgu", "m_pLabelLaserTrackoffPort",
                               "m_pLabelLaserTrackoffComment"}})
                .withForm<Ui_LasertrackOFFCommand>()
                .restylingDigitalEdits()
                .withoutBackgroundTask();
        s.rows = {numberRow("m_LaserTrackoffCombox", "ID", 99)};
        EditorDeclarations::instance().declare(s);
    }
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("ArcbuiltinCommand"), {ARCBUILTIN},
                              {"m_pARCBUILTINWidgetMainBackground", "m_pWidgetARCBUILTINCenter", "ARCBUILTINSback",
                               "m_pARCBUILTINTitle", "m_pBtnARCBUILTINCmdEnsure", "m_pBtnARCBUILTINCancel",
                               {"label_90", "label_91", "label_92"}})
                .withForm<Ui_ArcbuiltinCommand>()
                .restylingDigitalEdits()
                .withoutBackgroundTask()
                .describedAs(QStringLiteral("焊机内置工艺指令页面"));
        s.rows = {numberRow("comboBoxID", "ID", 9)};
        static const char *const fields[] = {"m_valueA", "m_valueB", "m_valueC", "m_valueD", "m_valueE"};
        s.onSetup = [](InstructionEditor &e) {
            QStringList names;
            for (const char *f : fields)
                names << QString::fromLatin1(f);
            setPattern(e, names, QStringLiteral("^(-)?[0-9]{1,6}([\\.][0-9]{1,2})?$"));
        };
        s.onLoad = [](InstructionEditor &e, const Json::Value &json) {
            const Json::Value &values = json["Value"];
            for (Json::ArrayIndex i = 0; values.isArray() && i < values.size() && i < 5; ++i)
                if (auto *edit = qobject_cast<QLineEdit *>(e.formWidget(QString::fromLatin1(fields[i]))))
                    edit->setText(QString::number(JsonRead::toDouble(JsonRead::at(values, i)), 'f', 2));
        };
        s.onBuild = [](InstructionEditor &e, Json::Value &json) {
            QStringList texts;
            for (const char *f : fields) {
                auto *edit = qobject_cast<QLineEdit *>(e.formWidget(QString::fromLatin1(f)));
                texts << (edit ? edit->text() : QString());
            }
            const Json::Value &loaded = JsonRead::member(e.loadedJson(), "Value");
            if (loaded.isArray() && loaded.size() > 5) {
                SnackbarMessage::showMessage(QCoreApplication::translate("ArcbuiltinCommand", "参数最多5个"), 5000, 1,
                                             true);
                return false;
            }
            BuiltinValues built = builtinValues(texts);
            if (!built.gap.isEmpty()) {
                SnackbarMessage::showMessage(QCoreApplication::translate("ArcbuiltinCommand", "参数不能间断：")
                                                 + built.gap,
                                             5000, 1, true);
                return false;
            }
            // A value left as loaded keeps all its digits.
            for (Json::ArrayIndex i = 0; i < built.values.size(); ++i)
                if (loaded.isArray() && i < loaded.size()
                    && texts.at(int(i)) == QString::number(JsonRead::toDouble(JsonRead::at(loaded, i)), 'f', 2))
                    built.values[i] = loaded[i];
            json["Value"] = built.values;
            return true;
        };
        EditorDeclarations::instance().declare(s);
    }
}

} // namespace

void declareFinishingEditors()
{
    declarePolishAndLaser();
    declareSprayOnOffChange();
    declareSprayMoveAndPose();
    declareLaserCircle();
    declareLaserTrackAndBuiltin();
}
