// The increment moves IMOV (by an S point) and SAMOV (by an R point): the
// operands are the motion-operand group; the point is the point text
// "n(v v v)" with the frame of the frame combo. On OK the point is settled
// in the program being edited: a new instruction naming an existing point
// takes that point's values, a modified one writes its values into it, and
// a point the program lacks is added (0x3124) before the line goes in.
#include "motion/incrementpoint.h"
#include "motion/incrementpointpage.h"
#include "instructioneditors.h"

#include "instructioneditor.h"

#include "app.h"
#include "command.h"
#include "currentrobot.h"
#include "editorvalidators.h"
#include "helpers.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "jsonpayload.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "validators.h"

#include "ui_incrementcommand.h"
#include "jsonread.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

const char *const kFrames[] = {"RF", "BF", "TF", "UF"};

QString tr(const char *text)
{
    return QCoreApplication::translate("IncrementCommand", text);
}

template <class T> T *w(const InstructionEditor &e, const char *name)
{
    return qobject_cast<T *>(e.formWidget(QString::fromLatin1(name)));
}

bool isR(const InstructionEditor &e)
{
    return e.typeCode() == SAMOV;
}

int frameIndex(const InstructionEditor &e)
{
    auto *box = w<QComboBox>(e, "m_pComboIMOVCoord");
    return box ? box->currentIndex() : -1;
}

QString speedHint()
{
    return tr("速度范围2-") + QString::number(App::decareMaxVel, 'g', 6) + QStringLiteral("mm/s");
}

void showFrame(const InstructionEditor &e)
{
    const bool joint = frameIndex(e) == 0;
    if (auto *l = w<QLabel>(e, "m_pLabelIMOVArguTwo"))
        l->setText(joint ? QStringLiteral("VJ") : QStringLiteral("V"));
    if (auto *l = w<QLabel>(e, "m_pLabelIMOVCommentTwo"))
        l->setText(joint ? tr("速度范围1-100") : speedHint());
}

void mark(const InstructionEditor &e, const char *label, bool ok)
{
    if (auto *l = w<QLabel>(e, label))
        l->setStyleSheet(ok ? QStringLiteral("color: rgb(0, 0, 0);") : QStringLiteral("color: rgb(255, 0, 0);"));
}

void setup(InstructionEditor &e)
{
    const bool r = isR(e);
    if (auto *l = w<QLabel>(e, "m_pLabelPageCommandIMOVType"))
        l->setText(r ? QStringLiteral("SAMOV") : QStringLiteral("IMOV"));
    if (auto *l = w<QLabel>(e, "m_pLabelIMOVArguOne"))
        l->setText(r ? tr("R") : tr("S"));
    if (auto *l = w<QLabel>(e, "m_pLabelIMOVExample"))
        l->setText(r ? tr("例如: SAMOV R001 VJ = 10 % PL = 0 ACC = 10 DEC = 10")
                     : tr("例如: IMOV S001 V = 10mm/s BF PL = 0 ACC = 10 DEC = 10"));
    for (const auto &f : {std::make_pair("m_pLineEditIMOVValueTwo", "10"), std::make_pair("m_pLineEditIMOVValueThree", "0"),
                          std::make_pair("m_pLineEditIMOVValueSix", "1"), std::make_pair("m_pLineEditIMOVValueSeven", "1"),
                          std::make_pair("m_pLineEditIMOVValueEight", "0"), std::make_pair("m_pLineEditIMOVValueOne", "")})
        if (auto *edit = w<QLineEdit>(e, f.first))
            edit->setText(QString::fromLatin1(f.second));
    if (auto *box = w<QComboBox>(e, "m_pComboIMOVCoord")) {
        box->setCurrentIndex(0);
        QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), &e, [&e](int) { showFrame(e); });
    }
    showFrame(e);
    // The point page: a new S point starts at zeros, a new R point with no
    // values at all.
    auto *points = new IncrementPointPage(&e);
    for (QLineEdit *edit : points->valueEdits())
        edit->setText(r ? QString() : QStringLiteral("0"));
}

// The point of the program being edited (the background-task program, or
// the job), or null.
JobPosition *programPoint(const InstructionEditor &e, const std::string &name)
{
    InstructionSink *sink = e.sink();
    if (!sink)
        return nullptr;
    if (sink->isBackgroundTask())
        return sink->taskProgram() ? sink->taskProgram()->findPosition(name) : nullptr;
    return sink->jobDocument() ? sink->jobDocument()->findPosition(name) : nullptr;
}

void load(InstructionEditor &e, const Json::Value &json)
{
    const QString frame = JsonRead::textOf(json, "imovecoord");
    for (int i = 0; i < 4; ++i)
        if (frame == QLatin1String(kFrames[i]))
            if (auto *box = w<QComboBox>(e, "m_pComboIMOVCoord"))
                box->setCurrentIndex(i);
    showFrame(e);
    // The point as the program holds it now (of the kind the move takes).
    const std::string name = JsonRead::stdTextOf(json, "positionId");
    QVector<double> values(14, 0.0);
    const Json::Value &own = JsonRead::member(JsonRead::member(json, "RobotPos"), "data");
    for (Json::ArrayIndex i = 0; i < 14 && i < own.size(); ++i)
        values[int(i)] = JsonRead::toDouble(JsonRead::at(own, i));
    if (JobPosition *p = programPoint(e, name))
        if (p->ctype == (isR(e) ? 4 : 3))
            for (int i = 0; i < 14; ++i)
                values[i] = p->data[i];
    const int number = positionNumberOfName(name);
    const QStringList entries =
        incrementEntriesOf(values, isR(e), Robot::getInstance()->robotType, App::isDeg);
    if (auto *edit = w<QLineEdit>(e, "m_pLineEditIMOVValueOne"))
        edit->setText(name.empty() ? QString() : incrementPointText(number, entries));
    // The point page shows the point's frame, frames and values.
    if (IncrementPointPage *points = IncrementPointPage::of(&e))
        points->showPoint(values);
}

bool acceptSpeed(const QString &text, const InstructionEditor &e)
{
    if (frameIndex(e) == 0)
        return isSpeedPercent(text);
    if (!editorAccepts(QStringLiteral("linearSpeed"), text))
        return false;
    if (App::decareMaxVel <= 0) {
        Robot::getInstance()->sendCommand(0x3B05,
                                          JsonPayload::toBytes(JsonPayload::robotBody(currentRobotNumber())));
        SnackbarMessage::showMessage(tr("笛卡尔最大速度未知，已向控制器查询，请稍后再试"), 5000, 1, true);
        return false;
    }
    if (text.toDouble() > App::decareMaxVel) {
        SnackbarMessage::showMessage(tr("笛卡尔参数设置最大速度为: ") + QString::number(App::decareMaxVel, 'g', 6), 3000,
                                     4, true);
        return false;
    }
    return true;
}

// Settles the point in the program being edited; false when it cannot be.
bool settlePoint(InstructionEditor &e, const std::string &name, QVector<double> &values)
{
    InstructionSink *sink = e.sink();
    // A sink that keeps no program has no point to settle.
    if (!sink || (!sink->isBackgroundTask() && !sink->jobDocument()))
        return true;
    const int kind = isR(e) ? 4 : 3;
    const bool modifying = e.isModifying();
    JobPosition *found = programPoint(e, name);
    if (found && found->ctype == kind) {
        if (!modifying) {
            // A new line naming an existing point takes the point's values.
            for (int i = 0; i < 14; ++i)
                values[i] = found->data[i];
            return true;
        }
        if (sink->isBackgroundTask()) {
            for (int i = 0; i < 14; ++i)
                found->data[i] = values[i];
            Json::Value v(Json::objectValue);
            v["robotpos"] = found->toJson();
            v["time"] = currentTimestamp();
            Robot::getInstance()->sendCommand(0x3125, JsonPayload::toBytes(v));
            writeLog(QCoreApplication::translate("QObject", "发送修改 %1点").arg(QString::fromStdString(name)), 1);
            return true;
        }
        return sink->jobDocument()->setRobotPositionValues(name, values);
    }
    if (found || modifying)
        return !found; // a point of another kind under that name; a modify leaves a missing point alone
    auto *point = new JobPosition;
    point->setName(name);
    for (int i = 0; i < 14; ++i)
        point->data[i] = values[i];
    if (sink->isBackgroundTask()) {
        JobProgram *program = sink->taskProgram();
        if (!program) {
            delete point;
            return false;
        }
        Json::Value v(Json::objectValue);
        v["robotpos"] = point->toJson();
        v["time"] = currentTimestamp();
        Robot::getInstance()->sendCommand(0x3124, JsonPayload::toBytes(v));
        if (!program->addPosition(name, point)) {
            delete point;
            return false;
        }
        return true;
    }
    JobDocument *doc = sink->jobDocument();
    if (!doc || !doc->addPosition(name, point)) {
        delete point;
        return false;
    }
    return true;
}

// The point number is checked first and marked, but the press goes on so
// that every faulty operand is marked as well; the instruction is refused
// at the end.
bool checkPointNumber(InstructionEditor &e)
{
    const auto *pointEdit = w<QLineEdit>(e, "m_pLineEditIMOVValueOne");
    const IncrementPointText text = parseIncrementPointText(pointEdit ? pointEdit->text() : QString());
    const bool named = !incrementPointName(text.numberText, isR(e) ? QLatin1Char('R') : QLatin1Char('S')).isEmpty();
    mark(e, "m_pLabelIMOVCommentOne", named);
    return true;
}

bool build(InstructionEditor &e, Json::Value &json)
{
    const bool r = isR(e);
    bool ok = true;
    const auto *pointEdit = w<QLineEdit>(e, "m_pLineEditIMOVValueOne");
    const IncrementPointText text = parseIncrementPointText(pointEdit ? pointEdit->text() : QString());
    const QString name = incrementPointName(text.numberText, r ? QLatin1Char('R') : QLatin1Char('S'));
    if (name.isEmpty())
        ok = false;
    const int frame = std::max(0, frameIndex(e));
    json["imovecoord"] = kFrames[frame];
    const bool constantV = e.operandSource("ParaV") == 0;
    json["ParaV"]["m_vUnit"] = constantV && frame == 0 ? 2 : 1;
    for (const char *member : {"ParaSPIN", "ParaSYNC"}) {
        if (!JsonRead::member(json, member).isObject()) {
            Json::Value zero(Json::objectValue);
            zero["value"] = 0;
            zero["data"] = std::string(member) == "ParaSYNC" ? Json::Value(0) : Json::Value(0.0);
            zero["varname"] = "";
            json[member] = zero;
        }
    }
    if (!ok)
        return false;
    // The point's frame and its tool and user frames are those of the point
    // page (after its OK, or as loaded, the frame of the instruction).
    IncrementPointPage *points = IncrementPointPage::of(&e);
    const int column = points && points->frameColumn() >= 0 ? points->frameColumn() : frame;
    const int tool = points ? points->toolIndex() : Robot::getInstance()->toolNumber();
    const int user = points ? points->userIndex() : Robot::getInstance()->userCoordNumber();
    QVector<double> values = incrementPointValues(column, tool, user, text.entries, r,
                                                  Robot::getInstance()->robotType, App::isDeg);
    if (!settlePoint(e, name.toStdString(), values)) {
        SnackbarMessage::showMessage(tr("获取当前位置坐标失败，请重试！"), 5000, 3, true);
        return false;
    }
    json["positionId"] = name.toStdString();
    json["posidtype"] = 0;
    json.removeMember("RobotPos");
    return true;
}

} // namespace

void declareIncrementEditor()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("IncrementCommand"), {IMOV, SAMOV},
                          {"m_pWidgetStackedCommandIMOV", "m_pWidgetIMOVCenter", "widget_5",
                           "m_pLabelPageCommandIMOVType", "m_pBtnIMOVEnsure", "m_pBtnIMOVCancel", {"m_pLabelIMOVArgu",
                           "m_pLabelIMOVArgu_2", "m_pLabelIMOVValue", "m_pLabelIMOVComment"}})
            .withForm<Ui_IncrementCommand>();
    s.restyleLabels = false;
    s.restyleCombos = false;
    s.foregroundOnly = {SAMOV};
    s.bindsPoint = true;
    const auto make = [](const char *member, const char *source, const char *constant, const char *names,
                         const char *label, const char *validator, const char *empty,
                         OperandSources sources = OperandSources::All) {
        return OperandRow::make(member, QString::fromLatin1(source), QString::fromLatin1(constant),
                                QString::fromLatin1(names), QString::fromLatin1(label),
                                validator ? QString::fromLatin1(validator) : QString(),
                                empty ? QString::fromLatin1(empty) : QString(), sources);
    };
    OperandRow v = make("ParaV", "comboxSourceVel", "m_pLineEditIMOVValueTwo", "comboxValueVel",
                        "m_pLabelIMOVCommentTwo", nullptr, kEmptyVelocity);
    v.check(acceptSpeed, v.refusal);
    OperandRow time = make("ParaTIME", "comboxSourceTime", "m_pLineEditIMOVValueEight", "comboxValueTime",
                           "m_pLabelIMOVCommentEight", "advanceTime", nullptr);
    time.refusal.toast = QStringLiteral("提前执行时间 错误");
    time.refusal.msecs = 5000;
    time.refusal.logType = 1;
    s.operands = {
        v,
        make("ParaACC", "comboxSourceAcc", "m_pLineEditIMOVValueSix", "comboxValueAcc", "m_pLabelIMOVCommentSix",
             "accDecPercent", kEmptyAccDec),
        time,
        make("ParaDEC", "comboxSourceDec", "m_pLineEditIMOVValueSeven", "comboxValueDec", "m_pLabelIMOVCommentSeven",
             "accDecPercent", kEmptyAccDec),
        make("ParaPL", "comboxSourcePl", "m_pLineEditIMOVValueThree", "comboxValuePl", "m_pLabelIMOVCommentThree",
             "smoothing", kEmptySmoothing, OperandSources::IntegerOnly),
    };
    // One press marks every faulty field, the point number first.
    s.checkEveryOperand = true;
    s.onConfirm = checkPointNumber;
    s.onSetup = setup;
    s.onLoad = load;
    s.onBuild = build;
    EditorDeclarations::instance().declare(s);
}
