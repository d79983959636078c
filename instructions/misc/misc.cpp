// The remaining editors: the laser shapes, CILEXT, AITOON/AITOOFF, PALLET,
// the timers CLKSTART/CLKSTOP/CLKRESET and READLINEAR.
#include "instructioneditors.h"
#include "miscfamilies.h"
#include "pallet/palletrows.h"

#include "instructioneditor.h"

#include "app.h"
#include "command.h"
#include "currentrobot.h"
#include "jsonpayload.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "validators.h"

#include "ui_aitooffcommand.h"
#include "ui_aitooncommand.h"
#include "ui_cilextbegincommand.h"
#include "ui_conditionalclkresetcommand.h"
#include "ui_conditionalclkstartcommand.h"
#include "ui_conditionalclkstopcommand.h"
#include "ui_conditionalreadlinearcommand.h"
#include "ui_laserhexcommand.h"
#include "ui_lasermidholecommand.h"
#include "ui_laserrectanglecommand.h"
#include "ui_palletinsertcommand.h"
#include "jsonread.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <climits>
#include <cmath>

using namespace PalletRows;

namespace {

// A number the job text can carry: "nan" and "inf" convert, but would not
// read back.
bool isNumber(const QString &t)
{
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v);
}

// ---- laser shapes

struct LaserPage
{
    int type;
    QString page, suffix, background, title, centre, bar, ok, cancel, move;
    std::function<void(QWidget *)> form;
    // Size rows: widget, member, comment label.
    std::vector<std::tuple<QString, std::string, QString>> sizes;
    QString speed, acc, dec, speedLabel, accLabel, decLabel;
};

// The job name and suffix the controller finds the point's program under.
Json::Value moveRequest(const InstructionEditor &e, const QString &point)
{
    Json::Value body = JsonPayload::robotBody(currentRobotNumber());
    body["posName"] = point.toStdString();
    if (App::isResetJob) {
        body["jobName"] = "RobotResetProgram";
        body["suffixname"] = ".ResetPro";
    } else {
        body["jobName"] = (e.sink() ? e.sink()->openJobName() : QString()).toStdString();
        body["suffixname"] = App::specialProcess == 2 ? ".JBRPHF" : ".JBR";
    }
    return body;
}

void setupLaser(InstructionEditor &e, const QString &move)
{
    auto *button = qobject_cast<QPushButton *>(e.formWidget(move));
    if (!button)
        return;
    const auto update = [&e, button] {
        const int source = e.pointSource();
        button->setText(QCoreApplication::translate(e.spec().pageName.toUtf8().constData(),
                                                    source == 1 ? "将机器人移动到G点" : "将机器人移动到P点"));
        button->setEnabled(!e.shownPointName().isEmpty() && !e.isNewPoint());
    };
    for (const QString &name : {e.spec().point.source, e.spec().point.local, e.spec().point.global})
        if (auto *box = qobject_cast<QComboBox *>(e.formWidget(name)))
            QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), button, [update](int) { update(); });
    update();
    QObject::connect(button, &QPushButton::clicked, &e, [&e] { requestMoveToPoint(e, e.shownPointName()); });
}

void declareLaser(const LaserPage &p)
{
    EditorSpec s =
        EditorSpec::frame(p.page, {p.type},
                          {p.background, p.centre, p.bar, p.title, p.ok, p.cancel,
                           {QStringLiteral("m_pLabelPageThreeArgu_") + p.suffix,
                           QStringLiteral("m_pLabelPageThreeValue_") + p.suffix,
                           QStringLiteral("m_pLabelPageThreeComment_") + p.suffix}})
            .withForm(p.form)
            .withoutBackgroundTask();
    s.point.source = QStringLiteral("m_pLabelPnameHead_") + p.suffix;
    s.point.local = QStringLiteral("m_Pname_") + p.suffix;
    s.point.global = QStringLiteral("m_Gname_") + p.suffix;
    s.point.label = QStringLiteral("m_pLabelMovCommentPos_") + p.suffix;
    const Refusal red = redComment();
    const auto size = [](const QString &t, const InstructionEditor &) { return isValidShapeSize(t); };
    // An entry left empty takes its default: 10 for the sizes and the
    // speed, 20 for acceleration and deceleration.
    for (const auto &row : p.sizes)
        s.rows.push_back(RowBinding::text(std::get<0>(row), std::get<1>(row), RowBinding::Double, QStringLiteral("shapeSize"))
                             .withLabel(std::get<2>(row))
                             .emptyMeans(QStringLiteral("10"))
                             .refusedWith(red)
                             .check(size, red));
    s.rows.push_back(RowBinding::text(p.speed, "velocity", RowBinding::Double, QStringLiteral("any"))
                         .withLabel(p.speedLabel)
                         .emptyMeans(QStringLiteral("10"))
                         .refusedWith(red)
                         .check([](const QString &t, const InstructionEditor &) { return isLinearSpeedInRange(t); }, red));
    s.rows.push_back(RowBinding::text(p.acc, "acc", RowBinding::Double, QStringLiteral("accDecPercent"))
                         .withLabel(p.accLabel)
                         .emptyMeans(QStringLiteral("20"))
                         .refusedWith(red));
    s.rows.push_back(RowBinding::text(p.dec, "dec", RowBinding::Double, QStringLiteral("accDecPercent"))
                         .withLabel(p.decLabel)
                         .emptyMeans(QStringLiteral("20"))
                         .refusedWith(red));
    const QString move = p.move;
    s.onSetup = [move](InstructionEditor &e) { setupLaser(e, move); };
    s.onBuild = [](InstructionEditor &, Json::Value &json) {
        // The job line reads speed, acceleration and deceleration from their
        // constant operands.
        json["vUnit"] = 1;
        const auto constant = [](double v) {
            Json::Value o(Json::objectValue);
            o["value"] = 0;
            o["data"] = v;
            o["varname"] = "";
            return o;
        };
        json["ParaV"] = constant(JsonRead::doubleOf(json, "velocity"));
        json["ParaV"]["m_vUnit"] = 1;
        json["ParaACC"] = constant(JsonRead::doubleOf(json, "acc"));
        json["ParaDEC"] = constant(JsonRead::doubleOf(json, "dec"));
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

void declareLaserShapes()
{
    LaserPage rect{LASER_RECTANGLE, "LaserRectangleCommand", "rect", "m_pWidgetStackedWidgetPageRect",
                   "m_pLabelPageCommandLaserRecttype", "m_pWidgetPageLaserRect", "widget_botton_aito_5",
                   "m_pBtnLASERRectSure", "m_pBtnLASERRectcancle", "btnMoveRectToP",
                   editorForm<Ui_LaserRectangleCommand>(),
                   {{"m_pLineEditRectX", "length", "m_pLabelMovCommentXaxis_rect"},
                    {"m_pLineEditRectY", "width", "m_pLabelMovCommentYaxis_rect"}},
                   "m_pLineEditRectMaxV", "m_pLineEditRectAcc", "m_pLineEditRectDec", "m_pLabelMovCommentV_rect",
                   "m_pLabelPageThreeCommentAcc_rect", "m_pLabelPageThreeCommentDec_rect"};
    LaserPage hole{LASER_MIDDLEHOLE, "LaserMidholeCommand", "midhole", "m_pWidgetStackedWidgetPageMidHole",
                   "m_pLabelPageCommandLaserMidHoletype", "m_pWidgetPageLaserMidHole", "widget_botton_aito_6",
                   "m_pBtnLASERMidHoleSure", "m_pBtnLASERMidHolecancle", "btnMoveMidHoleToP",
                   editorForm<Ui_LaserMidholeCommand>(),
                   {{"m_pLineEditMidHoleX", "length", "m_pLabelMovCommentXaxis_midhole"},
                    {"m_pLineEditMidHoleY", "width", "m_pLabelMovCommentYaxis_midhole"}},
                   "m_pLineEditMidHoleMaxV", "m_pLineEditMidHoleAcc", "m_pLineEditMidHoleDec",
                   "m_pLabelMovCommentV_midhole", "m_pLabelPageThreeCommentAcc_midhole",
                   "m_pLabelPageThreeCommentDec_midhole"};
    LaserPage hex{LASER_HEX, "LaserHexCommand", "hex", "m_pWidgetStackedWidgetPageThreeHex",
                  "m_pLabelPageCommandLaserHextype", "m_pWidgetPageLaserHex", "widget_botton_aito_7",
                  "m_pBtnLASERHexSure", "m_pBtnLASERHexcancle", "btnMoveHexToP", editorForm<Ui_LaserHexCommand>(),
                  {{"m_pLineEditHEXLength", "side", "m_pLabelMovCommentLength_hex"}},
                  "m_pLineEditHEXMaxV", "m_pLineEditHEXAcc", "m_pLineEditHEXDec", "m_pLabelMovCommentV_hex",
                  "m_pLabelPageThreeCommentAcc_hex", "m_pLabelPageThreeCommentDec_hex"};
    for (const LaserPage &p : {rect, hole, hex})
        declareLaser(p);
}

// ---- CILEXT_BEGIN, CILEXT_MOVE (modify only)

const struct { const char *member; const char *edit; const char *label; } kCilextOperands[] = {
    {"ParaV", "m_pLineEditCILEXTV", "m_pLabelCILEXTMovCommentSpeed"},
    {"ParaACC", "m_pLineEditCILEXTACC", "m_pLabelCILEXTCommentACC"},
    {"ParaDEC", "m_pLineEditCILEXTDEC", "m_pLabelCILEXTCommentDEC"}};

void declareCilext()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("CilextBeginCommand"), {CILEXT_BEGIN, CILEXT_MOVE},
                          {"m_pWidgetStackedWidgetPageThree_3", "m_pWidgetPageThreeCenter_3", "widget_289",
                           "m_pLabelCilExt", "m_pBtnCILEXTSure", "m_pBtnCILEXTCancle",
                           {"m_pLabelPageThreeArgu_3", "m_pLabelPageThreeValue_3", "m_pLabelPageThreeComment_3"}})
            .withForm<Ui_CilextBeginCommand>()
            .withoutBackgroundTask();
    s.restyleDigitalEdits = true;
    s.variants[CILEXT_MOVE].texts = {{QStringLiteral("m_pLabelCilExt"), QStringLiteral("CILEXT_MOVE")},
                                     {QStringLiteral("m_pCILEXTNoteLabel"),
                                      QStringLiteral("示例：CILEXT_MOVE VJ=10% ACC=10 DEC=10 ID=1")}};
    s.rows = {numberChoice(QStringLiteral("m_pComboBoxCILEXTID"), "para", 3).only({CILEXT_BEGIN})};
    s.onSetup = [](InstructionEditor &e) {
        if (e.typeCode() != CILEXT_MOVE)
            return;
        for (const char *name : {"m_pComboBoxCILEXTID", "m_pLabelPageCommandCIL_2", "m_pLabelMovCommentPos_3"})
            if (QWidget *w = e.formWidget(QString::fromLatin1(name)))
                w->hide();
        if (QWidget *w = e.formWidget(QStringLiteral("m_pCILEXTNoteLabel")))
            if (QWidget *id = e.formWidget(QStringLiteral("m_pComboBoxCILEXTID")))
                w->move(w->x(), id->y());
    };
    // The numbers of the constant operands are shown and edited; an operand
    // that names a variable is shown by its name and kept as it is.
    s.onLoad = [](InstructionEditor &e, const Json::Value &json) {
        for (const auto &o : kCilextOperands) {
            auto *edit = qobject_cast<QLineEdit *>(e.formWidget(QString::fromLatin1(o.edit)));
            const Json::Value &op = json[o.member];
            if (!edit)
                continue;
            if (op.isObject() && JsonRead::intOf(op, "value") != 0) {
                edit->setText(JsonRead::textOf(op, "varname"));
                edit->setEnabled(false);
            } else {
                edit->setText(QString::number(op.isObject() ? JsonRead::doubleOf(op, "data") : 0.0, 'g', 6));
            }
        }
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        const Refusal red = redComment();
        for (const auto &o : kCilextOperands) {
            auto *edit = qobject_cast<QLineEdit *>(e.formWidget(QString::fromLatin1(o.edit)));
            Json::Value &op = json[o.member];
            if (!edit || (op.isObject() && JsonRead::intOf(op, "value") != 0))
                continue;
            const bool speed = std::string(o.member) == "ParaV";
            const bool ok = speed ? isSpeedPercent(edit->text()) : isAccelerationPercent(edit->text());
            if (auto *label = qobject_cast<QLabel *>(e.formWidget(QString::fromLatin1(o.label))))
                label->setStyleSheet(ok ? red.clearStyle : red.markStyle);
            if (!ok)
                return false;
            if (!op.isObject()) {
                op = Json::Value(Json::objectValue);
                op["value"] = 0;
                op["varname"] = "";
                if (speed)
                    op["m_vUnit"] = 2;
            }
            op["data"] = edit->text().toDouble();
        }
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

// ---- AITOON, AITOOFF

void declareAito()
{
    EditorSpec on =
        EditorSpec::frame(QStringLiteral("AitoonCommand"), {AITOON},
                          {"m_AITOONWidgetMainBackground", "m_pWidgetAITOON", "widget_botton_aito", "cmdname_AITOON",
                           "m_pBtnAITOONSure", "m_pBtnAITOONCancel",
                           {"m_pLabelAITOONArgu_12", "m_pLabelAITOONFivePort_13", "m_pLabelAITOONComment_12"}})
            .withForm<Ui_AitoonCommand>()
            .withoutBackgroundTask();
    on.restyleDigitalEdits = true;
    on.rows = {numberChoice(QStringLiteral("m_pAITOONAINCombobox"), "ain", 16),
               numberChoice(QStringLiteral("m_pAITOONAOUTCombobox"), "aout", 16)};
    const char *const messages[] = {"请确认参数1范围！", "请确认参数2范围！", "请确认参数3范围！"};
    for (int i = 0; i < 3; ++i) {
        const Refusal r = Refusal::message(QString::fromUtf8(messages[i]));
        on.rows.push_back(RowBinding::text(QStringLiteral("AITOONpara%1").arg(i + 1), "para" + std::to_string(i + 1),
                                           RowBinding::Double, QStringLiteral("any"))
                              .shown('g', 15)
                              .refusedWith(r)
                              .check([](const QString &t, const InstructionEditor &) { return isNumber(t); }, r));
    }
    EditorDeclarations::instance().declare(on);

    EditorSpec off =
        EditorSpec::frame(QStringLiteral("AitooffCommand"), {AITOOFF},
                          {"m_AITOOFFWidgetMainBackground", "m_pWidgetAITOOFF", "widget_botton_aitooff",
                           "cmdname_AITOOFF", "m_pBtnAITOOFFSure", "m_pBtnAITOOFFCancel", {"m_pLabelAITOOFFArgu_13"}})
            .withForm<Ui_AitooffCommand>()
            .withoutBackgroundTask();
    EditorDeclarations::instance().declare(off);
}

// ---- PALLET (modify only)

void declarePallet()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("palletinsertCommand"), {PALLET},
                          {"m_pARCONWidgetMainBackground_2", "m_pWidgetARCSETCenter_2", "widget_21",
                           "m_pPALLETcommon_label", "m_pBtnPALLETEnsure", "m_pBtnPALLETCancel",
                           {"m_pLabelARCSETArgu_2", "m_pLabelARCSETFivePort_2", "m_pLabelARCSETComment_2"}})
            .withForm<Ui_palletinsertCommand>()
            .withoutBackgroundTask();
    s.restyleDigitalEdits = true;
    Refusal red;
    red.markWidget = true;
    red.markStyle = QStringLiteral("background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;color: rgb(255, 0, 0);");
    red.clearStyle = QStringLiteral("background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;color: rgb(0, 0, 0);");
    red = red.keptUntilRowChecked();
    s.rows = {numberChoice(QStringLiteral("m_pcomboBoxPALLET_ID"), "ID", 9),
              RowBinding::choice(QStringLiteral("m_pcomboBox_PALLET_TYPE"), "STACKTYPE"),
              RowBinding::text(QStringLiteral("m_pLineEditPALLET_NUM"), "NUM", RowBinding::Int, QStringLiteral("any"))
                  .refusedWith(red)
                  .check([](const QString &t, const InstructionEditor &) {
                      bool ok = false;
                      const int n = t.toInt(&ok, 10);
                      return ok && n >= 0;
                  }, red)};
    EditorDeclarations::instance().declare(s);
}

// ---- CLKSTART, CLKSTOP, CLKRESET, READLINEAR

void declareTimers()
{
    EditorSpec start =
        EditorSpec::frame(QStringLiteral("ConditionalClkstartCommand"), {CLKSTART},
                          {"m_pWidgetEXPLAIN_3", "m_pWidgetEXPLAIN_4", "EXPLAINbtnbackground_2", "cmdname_EXPLAIN_2",
                           "m_pBtnClkCmdEnsure", "m_pBtnClkCmdCancel", {"label_144", "label_145", "label_147"}})
            .withForm<Ui_ConditionalClkstartCommand>()
            .describedAs(QStringLiteral("ConditionalClkstartCommand界面")); // these pages write no blank at the end
    const QString kind = QStringLiteral("m_cboxClkType");
    start.rows = {numberChoice(QStringLiteral("m_cboxClkNum"), "ID", 32),
                  RowBinding::choice(kind, "m_vartype"),
                  RowBinding::namesBy(QStringLiteral("m_cboxClkName"), "m_varname", kind,
                                      {{0, EditorList::local(3)}, {1, EditorList::global(3)}})
                      .refusedWith(Refusal::message(QStringLiteral("参数名不能为空")))};
    EditorDeclarations::instance().declare(start);

    const struct { int type; const char *page; std::function<void(QWidget *)> form; const char *bg, *centre, *bar, *title,
                   *ok, *cancel, *num; QStringList heads; } others[] = {
        {CLKSTOP, "ConditionalClkstopCommand", editorForm<Ui_ConditionalClkstopCommand>(), "m_pWidgetEXPLAIN_5",
         "m_pWidgetEXPLAIN_6", "EXPLAINbtnbackground_3", "cmdname_EXPLAIN_3", "m_pBtnClkCmdEnsure_2",
         "m_pBtnClkCmdCancel_2", "m_cboxClkNum_2", {"label_160", "label_161", "label_162"}},
        {CLKRESET, "ConditionalClkresetCommand", editorForm<Ui_ConditionalClkresetCommand>(), "m_pWidgetEXPLAIN_7",
         "m_pWidgetEXPLAIN_8", "EXPLAINbtnbackground_4", "cmdname_EXPLAIN_4", "m_pBtnClkCmdEnsure_3",
         "m_pBtnClkCmdCancel_3", "m_cboxClkNum_3", {"label_166", "label_167", "label_168"}}};
    for (const auto &o : others) {
        EditorSpec s =
            EditorSpec::frame(QString::fromLatin1(o.page), {o.type},
                              {QString::fromLatin1(o.bg), QString::fromLatin1(o.centre), QString::fromLatin1(o.bar),
                               QString::fromLatin1(o.title), QString::fromLatin1(o.ok), QString::fromLatin1(o.cancel),
                               o.heads})
                .withForm(o.form)
                .describedAs(QString::fromLatin1(o.page) + QStringLiteral("界面"));
        s.rows = {numberChoice(QString::fromLatin1(o.num), "ID", 32)};
        EditorDeclarations::instance().declare(s);
    }

    // READLINEAR opens a block: a new one is inserted with its
    // ENDREADLINEAR, in a job and in a background-task program alike.
    EditorSpec read =
        EditorSpec::frame(QStringLiteral("ConditionalReadlinearCommand"), {READLINEAR},
                          {"m_pWidgetReadlinear", "m_pWidgetreadlinear", "Readlinearbtnbackground",
                           "cmdname_Readlinear", "m_pBtnReadlinearEnsure", "m_pBtnReadlinearCancel",
                           {"label_172", "label_173", "label_174"}})
            .withForm<Ui_ConditionalReadlinearCommand>()
            .describedAs(QStringLiteral("ConditionalReadlinearCommand界面"));
    read.closers = {{READLINEAR, ENDREADLINEAR}};
    const QString vtype = QStringLiteral("m_cReadlinearVType");
    read.rows = {RowBinding::choice(vtype, "vartype"),
                 RowBinding::namesBy(QStringLiteral("m_cReadlinearVName"), "varname", vtype,
                                     {{0, EditorList::global(2)}, {1, EditorList::global(3)}})
                     .refusedWith(Refusal::message(QStringLiteral("变量名不能为空")))};
    EditorDeclarations::instance().declare(read);
}

} // namespace

bool requestMoveToPoint(const InstructionEditor &e, const QString &point)
{
    if (point.isEmpty() || point == InstructionEditor::newPointText())
        return false;
    Robot *robot = Robot::getInstance();
    // The controller moves only in teach mode, servo on, enabling switch held.
    if (robot->operationMode() != TEACH_MODE || robot->servoStatus() != 3 || robot->deadmanState() != 1)
        return false;
    return robot->sendCommand(0x3005, JsonPayload::toBytes(moveRequest(e, point)));
}

void declareMiscEditors()
{
    declareLaserShapes();
    declareCilext();
    declareAito();
    declarePallet();
    declareTimers();
    declareWeldPathEditors();
}
