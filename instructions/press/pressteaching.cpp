// Teaching and hand modification of the press-tending position page, and
// the global points and external axes it follows.
//
// Taught points come from the live record's numbers (radians as the
// controller sent them) and, for E and GE points, the external axes'
// reply: never from the label texts, which only show them. A record counts
// only when it came for the current robot since the page was shown.
#include "press/presspage.h"

#include "instructioneditor.h"
#include "motion/motionpointpanel.h"
#include "press/presspoint.h"
#include "shared/globalpointguard.h"
#include "shared/pointcomboxwidget.h"

#include "app.h"
#include "currentrobot.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "jsonpayload.h"
#include "replies.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "switchbutton.h"
#include "jsonread.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

const char *const kNameCombos[4] = {"m_pPosName", "m_pGPosName", "m_pEPosName", "m_pGEPosName"};

QString tr(const char *text)
{
    return QCoreApplication::translate("PunchSafePosCommand", text);
}

template <class T> T *w(const InstructionEditor &e, const char *name)
{
    return qobject_cast<T *>(e.formWidget(QString::fromLatin1(name)));
}

void toast(const QString &text, int msecs, int logType, bool log)
{
    SnackbarMessage::showMessage(text, msecs, logType, log);
}

void storedToast(const QString &name, bool ok)
{
    toast(name + (ok ? tr(" 修改成功!") : tr(" 修改失败!")), 2000, 4, false);
}

bool sameValues(const QVector<double> &a, const QVector<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (std::fabs(a.at(i) - b.at(i)) > 1e-6 * std::max(1.0, std::fabs(a.at(i))))
            return false;
    return true;
}

// The posture selector's choice, with the robot's current configuration.
PressPoint::Posture selectedPosture(int currentConfiguration)
{
    PressPoint::Posture p;
    QPointer<PointComboxWidget> s = PointComboxWidget::getInstance();
    const auto value = [&s](const char *key) {
        return s ? std::max(0, s->attributeValue(QString::fromLatin1(key))) : 0;
    };
    p.hand = value("leftOrRight");
    p.configuration = value("configuration");
    p.tool = value("toolcoord");
    p.user = value("usercoord");
    p.currentConfiguration = currentConfiguration;
    return p;
}

int pointFrame(const InstructionEditor &e)
{
    auto *box = w<QComboBox>(e, "pPointCombox");
    return box ? qBound(0, box->currentIndex(), 3) : 0;
}

JobDocument *document(const InstructionEditor &e)
{
    return e.sink() ? e.sink()->jobDocument() : nullptr;
}

QVector<double> pointData(const InstructionEditor &e, const QString &name)
{
    QVector<double> block;
    JobDocument *doc = document(e);
    if (JobPosition *p = doc ? doc->findPosition(name.toStdString()) : nullptr)
        for (int i = 0; i < JobPosition::kValues; ++i)
            block << p->data[i];
    return block;
}

bool storeLocal(InstructionEditor &e, const QString &name, bool external, const QVector<double> &values)
{
    JobDocument *doc = document(e);
    bool ok = false;
    if (doc) {
        if (external) {
            ok = doc->setPositionValues(name.toStdString(), values.mid(0, 19));
        } else {
            double data[21];
            for (int i = 0; i < 21; ++i)
                data[i] = values.value(i);
            ok = doc->setPointValues(name, data);
        }
        ok = ok && doc->saveJob();
    }
    storedToast(name, ok);
    return ok;
}

// The last configuration the controller told: the live record's.
int liveConfiguration(const InstructionEditor &e)
{
    MotionPointPanel *panel = MotionPointPanel::of(&e);
    QVector<double> values;
    int coord = 0, configuration = 0;
    return panel && panel->currentRecord(values, coord, configuration) ? configuration : 0;
}

// Writes a global point after the confirmation; `stored` after a good
// read-back. The edits show the held values again when it failed.
void writeGlobal(InstructionEditor &e, const QString &name, bool external, const QVector<double> &values, int coord,
                 std::function<void()> stored)
{
    PressGlobalPoints *globals = PressGlobalPoints::of(e);
    if (!globals)
        return;
    QPointer<InstructionEditor> page(&e);
    globals->write(name, external, values, coord, [page, name, stored](bool ok) {
        storedToast(name, ok);
        if (!page)
            return;
        if (!ok)
            PressPage::showPoint(*page);
        else if (stored)
            stored();
    });
}

// ---- validation of the typed values

QString refusalText(int kind, int edit)
{
    static const char *const ordinals[12] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};
    static const char *const texts[4] = {"P点第%1个值不符合规范，请重新修改！", "GP点第%1个值不符合规范，请重新修改！",
                                         "E点第%1个值不符合规范，请重新修改！", "GE点第%1个值不符合规范，请重新修改！"};
    return tr(texts[kind]).arg(tr(ordinals[edit]));
}

int editsToCheck(int kind, int robotType)
{
    if (kind == 2 || kind == 3)
        return 12;
    switch (PressPoint::groupOf(robotType)) {
    case PressPoint::Group::SevenAxis: return 7;
    case PressPoint::Group::SixAxis: return 6;
    case PressPoint::Group::FourAxis: return 4;
    case PressPoint::Group::OneAxis: return 1;
    case PressPoint::Group::ThreeAxisCartesian: return 3;
    case PressPoint::Group::FiveAxis: return 5;
    case PressPoint::Group::Other: break;
    }
    return 0;
}

// The twelve edits as numbers; false (with the refusal toast) at the first
// checked edit that is empty, no number or not finite.
bool typedValues(const InstructionEditor &e, int kind, QVector<double> &values)
{
    const int checked = editsToCheck(kind, Robot::getInstance()->robotType);
    values.clear();
    for (int i = 0; i < 12; ++i) {
        auto *edit = qobject_cast<QLineEdit *>(e.formWidget(QStringLiteral("label_P%1").arg(i)));
        const QString text = edit ? edit->text().trimmed() : QString();
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (i < checked && (!ok || !std::isfinite(v))) {
            toast(refusalText(kind, i), 3000, 3, true);
            return false;
        }
        values << (ok && std::isfinite(v) ? v : 0.0);
    }
    return true;
}

// ---- teaching

// The live record and, for an E or GE point, the external axes: false with
// the refusal toast when there is none to take.
bool liveValues(InstructionEditor &e, int kind, QVector<double> &values, int &coord, int &configuration)
{
    MotionPointPanel *panel = MotionPointPanel::of(&e);
    const int type = Robot::getInstance()->robotType;
    const bool external = kind == 2 || kind == 3;
    if (external && Robot::getInstance()->syncAxisCount() <= 0) {
        toast(tr("当前机器人没有外部轴,不能插入E点！"), 3000, 2, true);
        return false;
    }
    // Robot types without live values have nothing to teach.
    const bool noLiveValues = PressPoint::groupOf(type) == PressPoint::Group::Other;
    PressExternalAxes *axes = PressExternalAxes::of(e);
    if (!panel || noLiveValues || !panel->currentRecord(values, coord, configuration) || values.size() < 7
        || (external && (!axes || !axes->known()))) {
        toast(tr("获取当前位置坐标失败，请重试！"), 5000, 3, true);
        return false;
    }
    for (double v : values)
        if (!std::isfinite(v)) {
            toast(tr("获取当前位置坐标失败，请重试！"), 5000, 3, true);
            return false;
        }
    if (external)
        for (int i = 0; i < 5; ++i)
            values << axes->values().value(i);
    return true;
}

// Teaches the live position into the chosen point (after the yes, for a
// global one).
void teachNow(InstructionEditor &e)
{
    const int kind = PressPage::kindShown(e);
    const QString name = PressPage::shownName(e);
    QVector<double> live;
    int coord = 0, configuration = 0;
    if (!liveValues(e, kind, live, coord, configuration))
        return;
    // The edits show what is taught; setting the frame converts nothing
    // (only the operator's own choice asks for a conversion).
    for (int i = 0; i < 7; ++i) {
        auto *c = qobject_cast<QLabel *>(e.formWidget(QStringLiteral("label_C%1").arg(i)));
        auto *p = qobject_cast<QLineEdit *>(e.formWidget(QStringLiteral("label_P%1").arg(i)));
        if (c && p && c->isVisible())
            p->setText(c->text());
    }
    for (int i = 1; i <= 5; ++i) {
        auto *c = qobject_cast<QLabel *>(e.formWidget(QStringLiteral("label_O%1").arg(i)));
        auto *p = qobject_cast<QLineEdit *>(e.formWidget(QStringLiteral("label_P%1").arg(6 + i)));
        if (c && p)
            p->setText(c->text());
    }
    if (auto *frame = w<QComboBox>(e, "pPointCombox"))
        frame->setCurrentIndex(qBound(0, coord, 3));

    PressPoint::Input in;
    in.robotType = Robot::getInstance()->robotType;
    in.kind = PressPoint::Kind(kind);
    in.source = PressPoint::Source::Taught;
    in.frame = qBound(0, coord, 3);
    in.degrees = App::isDeg;
    in.posture = selectedPosture(configuration);
    in.values = live;
    in.externalAxes = qMin(Robot::getInstance()->syncAxisCount(), 5);
    PressGlobalPoints *globals = PressGlobalPoints::of(e);
    if (kind == 0 || kind == 2)
        in.base = pointData(e, name);
    else if (globals && globals->known(name))
        in.base = globals->values();
    if ((kind == 0 || kind == 2) && in.base.size() < 14) {
        storedToast(name, false);
        return;
    }
    QVector<double> out;
    if (!PressPoint::build(in, out)) {
        storedToast(name, false);
        return;
    }
    if (kind == 0 || kind == 2) {
        storeLocal(e, name, kind == 2, out);
        return;
    }
    writeGlobal(e, name, kind == 3, kind == 1 ? out.mid(0, 14) : out, in.frame, {});
}

// Nothing is taught into a new point (it is made when the instruction is
// confirmed) or a name of another form.
bool teachable(const InstructionEditor &e)
{
    const int kind = PressPage::kindShown(e);
    const QString name = PressPage::shownName(e);
    if (kind < 0 || kind > 3 || name.isEmpty())
        return false;
    if ((kind == 0 || kind == 2) && name == InstructionEditor::newPointText())
        return false;
    if (kind == 1 && !name.startsWith(QLatin1String("GP")))
        return false;
    return kind != 3 || name.startsWith(QLatin1String("GE"));
}

} // namespace

// ---------------------------------------------------------------- globals

PressGlobalPoints::PressGlobalPoints(InstructionEditor *page) : QObject(page), m_readBack(new QTimer(this))
{
    setObjectName(QStringLiteral("pressGlobalPoints"));
    m_readBack->setSingleShot(true);
    m_readBack->setInterval(kReadBackMs);
    connect(m_readBack, &QTimer::timeout, this, [this] { finishWrite(false); });
    Replies::on(0x5606, this, [this](const Json::Value &r) { take(r, false); });
    Replies::on(0x561C, this, [this](const Json::Value &r) { take(r, true); });
}

PressGlobalPoints *PressGlobalPoints::of(const InstructionEditor &e)
{
    return e.findChild<PressGlobalPoints *>(QStringLiteral("pressGlobalPoints"));
}

void PressGlobalPoints::ask(const QString &name, bool external)
{
    m_asked = name;
    m_external = external;
    m_known.clear();
    if (name.isEmpty())
        return;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v[external ? "varname" : "posName"] = name.toStdString();
    Robot::getInstance()->sendCommand(external ? 0x561B : 0x5605, JsonPayload::toBytes(v));
}

void PressGlobalPoints::write(const QString &name, bool external, const QVector<double> &values, int coord,
                              std::function<void(bool)> done)
{
    if (writing())
        finishWrite(false);
    const int count = external ? 21 : 14;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    Json::Value pos(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        if (external && i < 7)
            pos.append(int(values.value(i)));
        else
            pos.append(values.value(i));
    }
    v["pos"] = pos;
    v[external ? "varname" : "posName"] = name.toStdString();
    v["coord"] = coord;
    if (external)
        v["note"] = m_note.toStdString();
    m_pendingName = name;
    m_pendingExternal = external;
    m_pendingValues = values.mid(0, count);
    m_pendingValues.resize(count);
    for (int i = 0; external && i < 7; ++i)
        m_pendingValues[i] = int(m_pendingValues[i]);
    m_pendingDone = std::move(done);
    Robot *robot = Robot::getInstance();
    if (!robot->sendCommand(external ? 0x561A : 0x5604, JsonPayload::toBytes(v))) {
        finishWrite(false);
        return;
    }
    // The controller's own copy decides: read it back.
    Json::Value read = JsonPayload::robotBody(currentRobotNumber());
    read[external ? "varname" : "posName"] = name.toStdString();
    if (!robot->sendCommand(external ? 0x561B : 0x5605, JsonPayload::toBytes(read))) {
        finishWrite(false);
        return;
    }
    m_readBack->start();
}

void PressGlobalPoints::finishWrite(bool ok)
{
    m_readBack->stop();
    m_pendingName.clear();
    m_pendingValues.clear();
    std::function<void(bool)> done = std::move(m_pendingDone);
    m_pendingDone = nullptr;
    if (done)
        done(ok);
}

void PressGlobalPoints::take(const Json::Value &r, bool external)
{
    const QString name = JsonRead::textOf(r, external ? "varname" : "posName");
    if (name.isEmpty())
        return;
    // A GP answer always names its robot; a GE answer is checked when it
    // does.
    if (JsonRead::has(r, "robot") ? !JsonRead::member(r, "robot").isNumeric() || JsonRead::intOf(r, "robot") != currentRobotNumber() : !external)
        return;
    const Json::Value &pos = r["posValue"];
    const unsigned need = external ? 21 : 14;
    if (!pos.isArray() || pos.size() < need)
        return;
    QVector<double> values;
    for (unsigned i = 0; i < need; ++i) {
        if (!JsonRead::at(pos, i).isNumeric() || !std::isfinite(JsonRead::toDouble(JsonRead::at(pos, i))))
            return;
        values << JsonRead::toDouble(JsonRead::at(pos, i));
    }
    const QString note = JsonRead::member(r, "note").isString() ? JsonRead::textOf(r, "note") : QString();
    if (writing() && external == m_pendingExternal && name == m_pendingName) {
        // The read-back of a write: only the values written count, and
        // only they replace what the page holds.
        const bool ok = sameValues(values, m_pendingValues);
        if (ok && external == m_external && name == m_asked) {
            m_values = values;
            m_known = name;
            if (external)
                m_note = note;
            if (onKnown)
                onKnown();
        }
        finishWrite(ok);
        return;
    }
    if (external != m_external || m_asked.isEmpty() || name != m_asked)
        return;
    m_values = values;
    m_known = name;
    if (external)
        m_note = note;
    if (onKnown)
        onKnown();
}

// ---------------------------------------------------------------- external axes

PressExternalAxes::PressExternalAxes(InstructionEditor *page) : QObject(page), m_page(page), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("pressExternalAxes"));
    m_timer->setInterval(400);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (!m_page->isVisible())
            return;
        if (onTick)
            onTick();
        if (Robot::getInstance()->syncAxisCount() > 0)
            ask();
    });
    Replies::on(0x7013, this, [this](const Json::Value &r) {
        const Json::Value &axes = r["posSync"];
        const int n = Robot::getInstance()->syncAxisCount();
        if (JsonRead::has(r, "robot") && JsonRead::intOf(r, "robot") != currentRobotNumber())
            return;
        if (!m_page->isVisible() || JsonRead::intOf(r, "coord") != 0 || !axes.isArray() || n <= 0 || int(axes.size()) < qMin(n, 5))
            return;
        QVector<double> values;
        for (int i = 0; i < n && i < 5; ++i) {
            if (!JsonRead::at(axes, i).isNumeric() || !std::isfinite(JsonRead::toDouble(JsonRead::at(axes, i))))
                return;
            values << JsonRead::toDouble(JsonRead::at(axes, i));
        }
        m_values = values;
        for (int i = 0; i < values.size(); ++i)
            if (auto *l = m_page->findChild<QLabel *>(QStringLiteral("label_O%1").arg(i + 1)))
                l->setText(QString::number(values.at(i), 'f', 2));
    });
}

void PressExternalAxes::start()
{
    m_timer->start();
}

void PressExternalAxes::ask()
{
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["coord"] = 0;
    Robot::getInstance()->sendCommand(0x7012, JsonPayload::toBytes(v));
}

PressExternalAxes *PressExternalAxes::of(const InstructionEditor &e)
{
    return e.findChild<PressExternalAxes *>(QStringLiteral("pressExternalAxes"));
}

// ---------------------------------------------------------------- page steps

namespace PressPage {

int kindShown(const InstructionEditor &e)
{
    return e.choiceCode(QStringLiteral("m_pPosType"));
}

QString shownName(const InstructionEditor &e)
{
    const int kind = kindShown(e);
    auto *box = kind >= 0 && kind < 4 ? w<QComboBox>(e, kNameCombos[kind]) : nullptr;
    return box ? box->currentText() : QString();
}

int postureMode(int type)
{
    if (type == R_GENERAL_6S)
        return 1;
    if (type == R_SCARA || type == R_SCARA_1 || type == R_SCARA_THREEAXIS || type == R_SCARA_TWOAXIS)
        return 2;
    return 0;
}

bool handEditing(const InstructionEditor &e)
{
    auto *sw = w<SwitchButton>(e, "handOpSwitchButton");
    return sw && sw->isOn;
}

void setHandEditing(InstructionEditor &e, bool on)
{
    if (auto *sw = w<SwitchButton>(e, "handOpSwitchButton"))
        sw->setSwitchState(on);
    if (QPointer<PointComboxWidget> s = PointComboxWidget::getInstance())
        s->setCombosEnabled(on);
    for (int i = 0; i < 12; ++i)
        if (QWidget *edit = e.formWidget(QStringLiteral("label_P%1").arg(i)))
            edit->setEnabled(on);
    const int kind = kindShown(e);
    static const char *const taught[4] = {"将当前位置\n设置为P点", "将当前位置\n设置为GP点", "将当前位置\n设置为E点",
                                          "将当前位置\n设置为GE点"};
    static const char *const typed[4] = {"将修改位置\n设置为P点", "将修改位置\n设置为GP点", "将修改位置\n设置为E点",
                                         "将修改位置\n设置为GE点"};
    if (auto *b = w<QPushButton>(e, "btnSetCurToP"))
        if (kind >= 0 && kind < 4)
            b->setText(tr(on ? typed[kind] : taught[kind]));
    // Switched off, a local point shows its stored values again.
    if (!on && (kind == 0 || kind == 2))
        showPoint(e);
}

void setPointClicked(InstructionEditor &e)
{
    if (!e.isVisible())
        return;
    if (handEditing(e)) {
        storeTypedValues(e, {});
        return;
    }
    if (!teachable(e))
        return;
    const int kind = kindShown(e);
    if (kind == 0 || kind == 2) {
        teachNow(e);
        return;
    }
    // Nothing to ask about when there is nothing to teach.
    QVector<double> live;
    int coord = 0, configuration = 0;
    if (!liveValues(e, kind, live, coord, configuration))
        return;
    QPointer<InstructionEditor> page(&e);
    GlobalPointGuard::askBeforeWrite(&e, [page] {
        if (page && teachable(*page))
            teachNow(*page);
    });
}

bool storeTypedValues(InstructionEditor &e, std::function<void()> stored)
{
    if (!handEditing(e))
        return true;
    const int kind = kindShown(e);
    const QString name = shownName(e);
    const int type = Robot::getInstance()->robotType;
    if (kind < 0 || kind > 3)
        return true;
    const bool external = kind == 2 || kind == 3;
    QVector<double> base;
    PressGlobalPoints *globals = PressGlobalPoints::of(e);
    if (kind == 0 || kind == 2) {
        if (name == InstructionEditor::newPointText())
            return false;
        base = pointData(e, name);
    } else if (globals && globals->known(name)) {
        base = globals->values();
    }
    // The point must be there (a global one read from the controller).
    if (base.size() < (kind == 3 ? 21 : 14))
        return false;
    QVector<double> typed;
    if (!typedValues(e, kind, typed))
        return false;
    PressPoint::Input in;
    in.robotType = type;
    in.kind = PressPoint::Kind(kind);
    in.source = PressPoint::Source::Typed;
    in.frame = pointFrame(e);
    in.degrees = App::isDeg;
    in.posture = selectedPosture(liveConfiguration(e));
    in.values = typed;
    in.externalAxes = qMin(Robot::getInstance()->syncAxisCount(), 5);
    in.base = base;
    QVector<double> out;
    if (!PressPoint::build(in, out)) {
        storedToast(name, false);
        return false;
    }
    if (kind == 0 || kind == 2)
        return storeLocal(e, name, external, out);
    const QVector<double> values = kind == 1 ? out.mid(0, 14) : out;
    const int frame = in.frame;
    QPointer<InstructionEditor> page(&e);
    GlobalPointGuard::askBeforeWrite(&e, [page, name, external, values, frame, stored] {
        if (page && shownName(*page) == name)
            writeGlobal(*page, name, external, values, frame, stored);
    });
    return false;
}

void convert(InstructionEditor &e, int target)
{
    const int kind = kindShown(e);
    const QString name = shownName(e);
    if (kind < 0 || kind > 3 || name.isEmpty())
        return;
    QVector<double> block;
    if (kind == 0 || kind == 2) {
        if (name == InstructionEditor::newPointText())
            return;
        block = pointData(e, name);
    } else if (PressGlobalPoints *g = PressGlobalPoints::of(e)) {
        if (g->known(name))
            block = g->values();
    }
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["name"] = name.toStdString();
    v["targetCoord"] = target;
    // The held values are in radians already: sent as they are.
    if (block.size() >= 14) {
        Json::Value pos(Json::arrayValue);
        for (int i = 0; i < 14; ++i) {
            if (i < 7)
                pos.append(int(block.at(i)));
            else
                pos.append(block.at(i));
        }
        v["pos"] = pos;
    }
    Robot::getInstance()->sendCommand(0x2A12, JsonPayload::toBytes(v));
}

void showConverted(InstructionEditor &e, const Json::Value &r)
{
    const Json::Value &values = App::isDeg && JsonRead::member(r, "posDeg").isArray() ? r["posDeg"] : r["pos"];
    if (!JsonRead::member(r, "robot").isNumeric() || JsonRead::intOf(r, "robot") != currentRobotNumber()
        || JsonRead::textOf(r, "name") != shownName(e) || !values.isArray() || values.size() < 14)
        return;
    for (Json::ArrayIndex i = 7; i < 14; ++i)
        if (!JsonRead::at(values, i).isNumeric())
            return;
    const int type = Robot::getInstance()->robotType;
    const bool fourAxis = (type >= R_SCARA && type <= R_FOURAXIS) || type == R_FOUR_POLAR_COORDINATE_1;
    static const int plain[7] = {7, 8, 9, 10, 11, 12, 13};
    static const int rotated[7] = {7, 8, 9, 12, 10, 11, 13};
    const int *order = fourAxis && pointFrame(e) != 0 ? rotated : plain;
    for (int i = 0; i < 7; ++i)
        if (auto *edit = qobject_cast<QLineEdit *>(e.formWidget(QStringLiteral("label_P%1").arg(i))))
            edit->setText(QString::number(JsonRead::toDouble(JsonRead::at(values, order[i])), 'f', 4));
}

} // namespace PressPage
