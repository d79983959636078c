#include "pallet/conveyorposition.h"

#include "instructioneditor.h"
#include "instructionsink.h"

#include "app.h"
#include "currentrobot.h"
#include "helpers.h"
#include "jobdocument.h"
#include "jsonpayload.h"
#include "pointcodec.h"
#include "replies.h"
#include "robot.h"
#include "robottypes.h"
#include "robotview.h"
#include "screenevents.h"
#include "jsonread.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>

SearchPointPanel::FrameMemory ConveyorPosition::frames;

namespace {

const char *const kContext = "ConveyorONCommand";

enum PointKind { Local = 0, Global = 1 };

QString tr(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

QString frameText(int frame)
{
    static const char *const names[] = {"关节", "直角", "工具", "用户"};
    return frame >= 0 && frame <= 3 ? tr(names[frame]) : QString();
}

int frameOfText(const QString &text)
{
    for (int k = 0; k <= 3; ++k)
        if (text == frameText(k))
            return k;
    return -1;
}

QStringList zeros()
{
    QStringList z;
    for (int i = 0; i < 7; ++i)
        z << QStringLiteral("0");
    return z;
}

int robotType()
{
    return int(Robot::getInstance()->robotType);
}

QString fixed(const Json::Value &v, int decimals)
{
    return QString::number(JsonRead::toDouble(v), 'f', decimals);
}

} // namespace

int ConveyorPosition::axisCount(int type)
{
    // The axis fields of the type's point family; a type without a family
    // (R_NULL, an unknown value) shows no rows.
    const RobotFamily family = RobotTypes::family(type);
    return family == RobotFamily::None ? 0 : PointCodec::fieldCount(family);
}

ConveyorPosition *ConveyorPosition::attach(InstructionEditor &page)
{
    return new ConveyorPosition(&page);
}

ConveyorPosition *ConveyorPosition::of(const InstructionEditor *page)
{
    return page ? page->findChild<ConveyorPosition *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

ConveyorPosition::ConveyorPosition(InstructionEditor *page) : QObject(page), m_page(page)
{
    SearchPointPanel::Layout layout;
    layout.tool = QStringLiteral("ConyToolCoord");
    layout.user = QStringLiteral("ConyUserCoord");
    layout.coordLabel = QStringLiteral("m_pLabelCONYONCoordComment_2");
    layout.context = kContext;
    layout.frames = &frames;
    layout.reader = &JobPointSources::conveyorOn;
    layout.wholeRecord = true;
    const QPointer<ConveyorPosition> self(this);
    layout.shape = [self](const SearchPointPanel &panel, const QStringList &point, bool &valid) {
        if (!self) {
            valid = false;
            return QStringList();
        }
        return self->shapePoint(panel, point, valid);
    };
    m_panel = SearchPointPanel::attach(*page, layout);
    connect(m_panel, &SearchPointPanel::positionTaken, this, &ConveyorPosition::showCurrent);

    Replies::on(kGlobalPointReply, this, [this](const Json::Value &r) { takeGlobalPoint(r); });
    Replies::on(kConvertReply, this, [this](const Json::Value &r) { takeConversion(r); });
    connect(ScreenEvents::instance(), &ScreenEvents::coordinateStateReported, this,
            [this](quint8 frame) { jogFrameChanged(frame); });

    if (QComboBox *kind = combo("m_pLabelCONYPname"))
        connect(kind, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { pointKindChanged(); });
    if (QComboBox *local = combo("ConyOn_Pname"))
        connect(local, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, local](int) { showLocalPoint(local->currentText()); });
    if (QComboBox *global = combo("ConyOn_Gname"))
        connect(global, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, global](int) { requestGlobalPoint(global->currentText()); });
    if (QComboBox *frame = combo("CONYONCoordcomboBox"))
        connect(frame, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { requestConversion(); });
}

QComboBox *ConveyorPosition::combo(const char *name) const
{
    return m_page ? qobject_cast<QComboBox *>(m_page->formWidget(QString::fromLatin1(name))) : nullptr;
}

QLabel *ConveyorPosition::label(const char *name) const
{
    return m_page ? qobject_cast<QLabel *>(m_page->formWidget(QString::fromLatin1(name))) : nullptr;
}

bool ConveyorPosition::globalPointKnown(const QString &name) const
{
    return m_globalPoint.size() == 15 && m_globalPoint.first() == name && !name.isEmpty();
}

void ConveyorPosition::pointKindChanged()
{
    QComboBox *kind = combo("m_pLabelCONYPname");
    QComboBox *frame = combo("CONYONCoordcomboBox");
    QComboBox *local = combo("ConyOn_Pname");
    QComboBox *global = combo("ConyOn_Gname");
    if (!kind || !frame || !local || !global)
        return;
    switch (kind->currentIndex()) {
    case Global:
        frame->hide();
        requestGlobalPoint(global->currentText());
        break;
    case Local:
        frame->setVisible(local->currentText() != InstructionEditor::newPointText());
        showLocalPoint(local->currentText());
        break;
    default:
        // A workpiece point or a point named by a variable: nothing to show.
        frame->hide();
        showPointValues(zeros());
        break;
    }
}

void ConveyorPosition::showPointValues(const QStringList &texts)
{
    for (int i = 0; i < 7; ++i)
        if (QLabel *l = label(QStringLiteral("ConyOn_posvalue%1").arg(i + 1).toLatin1().constData()))
            l->setText(texts.value(i));
}

void ConveyorPosition::setPointFrame(int frame)
{
    if (QLabel *l = label("m_pLabelCONYONCoordComment"))
        l->setText(frameText(frame));
}

void ConveyorPosition::showLocalPoint(const QString &name)
{
    QComboBox *kind = combo("m_pLabelCONYPname");
    QComboBox *frame = combo("CONYONCoordcomboBox");
    if (!kind || !frame || kind->currentIndex() != Local)
        return;
    if (name.isEmpty() || name == InstructionEditor::newPointText()) {
        // A new point takes the robot's position in the jog frame.
        frame->hide();
        m_pointValues.clear();
        const int jog = Robot::getInstance()->coordinationMode();
        setPointFrame(jog);
        jogFrameChanged(jog);
        showPointValues(zeros());
        return;
    }
    frame->show();
    JobDocument *job = m_page && m_page->sink() ? m_page->sink()->jobDocument() : nullptr;
    const QStringList texts = job ? job->positionTexts(1).value(name) : QStringList();
    if (texts.size() != 15)
        return;
    const auto whole = [&texts](int i) { return int(texts.at(i).toDouble()); };
    m_pointConfiguration = whole(3);
    if (QComboBox *tool = combo("ConyToolCoord"); tool && whole(4) >= 0 && whole(4) < tool->count())
        tool->setCurrentIndex(whole(4));
    if (QComboBox *user = combo("ConyUserCoord"); user && whole(5) >= 0 && whole(5) < user->count())
        user->setCurrentIndex(whole(5));
    const int k = whole(1);
    const int axes = axisCount(robotType());
    if (k >= 0 && k <= 3 && (axes != 1 || k == 0)) {
        setPointFrame(k);
        // The point is shown in its own frame: nothing to convert.
        const QSignalBlocker block(frame);
        frame->setCurrentIndex(k);
        updateAxisRows();
    }
    m_pointValues = texts.mid(8, 7);
    QList<int> shown;
    for (int i = 0; i < axes; ++i)
        shown << 8 + i;
    if (axes == 4 && k >= 1 && k <= 3)
        shown = {8, 9, 10, 13};
    QStringList out;
    for (int i : shown)
        out << QString::number(texts.at(i).toDouble(), 'f', 2);
    for (int i = 0; i < out.size(); ++i)
        if (QLabel *l = label(QStringLiteral("ConyOn_posvalue%1").arg(i + 1).toLatin1().constData()))
            l->setText(out.at(i));
}

void ConveyorPosition::requestGlobalPoint(const QString &name)
{
    QComboBox *kind = combo("m_pLabelCONYPname");
    if (!kind || kind->currentIndex() == Local || name.isEmpty())
        return;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["posName"] = name.toStdString();
    RobotView::send(kGlobalPoint, v);
}

void ConveyorPosition::takeGlobalPoint(const Json::Value &r)
{
    if (!r.isObject() || !JsonRead::member(r, "robot").isIntegral() || JsonRead::intOf(r, "robot") != currentRobotNumber()
        || !JsonRead::member(r, "posName").isString())
        return;
    const Json::Value &values = App::isDeg ? r["posValueDeg"] : r["posValue"];
    if (!JsonRead::member(r, "posValue").isArray() || JsonRead::member(r, "posValue").size() != 14 || !values.isArray() || values.size() != 14)
        return;
    QStringList point{JsonRead::textOf(r, "posName")};
    for (Json::ArrayIndex i = 0; i < 14; ++i) {
        if (!JsonRead::at(values, i).isNumeric())
            return;
        point << fixed(values[i], 4);
    }
    m_globalPoint = point;
    QComboBox *kind = combo("m_pLabelCONYPname");
    QComboBox *global = combo("ConyOn_Gname");
    QComboBox *frame = combo("CONYONCoordcomboBox");
    // Shown only while that point is the one chosen.
    if (!kind || !global || !frame || kind->currentIndex() != Global || global->currentText() != point.first())
        return;
    const int toolIndex = JsonRead::toInt(JsonRead::at(values, 3));
    const int userIndex = JsonRead::toInt(JsonRead::at(values, 4));
    if (QComboBox *tool = combo("ConyToolCoord"); tool && toolIndex >= 0 && toolIndex < tool->count())
        tool->setCurrentIndex(toolIndex);
    if (QComboBox *user = combo("ConyUserCoord"); user && userIndex >= 0 && userIndex < user->count())
        user->setCurrentIndex(userIndex);
    const int k = JsonRead::toInt(JsonRead::at(values, 0));
    if (k >= 0 && k <= 3) {
        setPointFrame(k);
        const QSignalBlocker block(frame);
        frame->setCurrentIndex(k);
        updateAxisRows();
    }
    const int axes = axisCount(robotType());
    QList<int> shown{7, 8, 9, 10, 11, 12, 13};
    if (axes == 6)
        shown = {7, 8, 9, 10, 11, 12};
    else if (axes != 7)
        shown = k == 0 ? QList<int>{7, 8, 9, 10} : QList<int>{7, 8, 9, 12};
    for (int i = 0; i < shown.size(); ++i)
        if (QLabel *l = label(QStringLiteral("ConyOn_posvalue%1").arg(i + 1).toLatin1().constData()))
            l->setText(point.at(1 + shown.at(i)));
}

void ConveyorPosition::requestConversion()
{
    QComboBox *kind = combo("m_pLabelCONYPname");
    QComboBox *local = combo("ConyOn_Pname");
    QComboBox *frame = combo("CONYONCoordcomboBox");
    QLabel *pointFrame = label("m_pLabelCONYONCoordComment");
    if (!kind || !local || !frame || !pointFrame || kind->currentIndex() != Local || m_pointValues.size() != 7
        || local->currentText() == InstructionEditor::newPointText())
        return;
    const int from = frameOfText(pointFrame->text());
    if (from < 0 || frame->currentIndex() < 0)
        return;
    Json::Value pos(Json::arrayValue);
    pos.append(from);
    pos.append(from == 0 ? 0 : 1);
    pos.append(m_pointConfiguration);
    const QComboBox *tool = combo("ConyToolCoord");
    const QComboBox *user = combo("ConyUserCoord");
    pos.append(tool ? std::max(0, tool->currentIndex()) : 0);
    pos.append(user ? std::max(0, user->currentIndex()) : 0);
    pos.append(0);
    pos.append(0);
    for (int i = 0; i < 7; ++i) {
        const double x = m_pointValues.at(i).toDouble();
        // Shown angles go to the controller in radians.
        pos.append(App::isDeg && from != 0 && i >= 3 && i <= 5 ? degToRad(x) : x);
    }
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["name"] = local->currentText().toStdString();
    v["targetCoord"] = frame->currentIndex();
    v["pos"] = pos;
    RobotView::send(kConvert, v);
}

void ConveyorPosition::takeConversion(const Json::Value &r)
{
    QComboBox *local = combo("ConyOn_Pname");
    if (!local || !r.isObject() || !JsonRead::member(r, "robot").isIntegral() || JsonRead::intOf(r, "robot") != currentRobotNumber()
        || !JsonRead::member(r, "name").isString() || JsonRead::textOf(r, "name") != local->currentText())
        return;
    const Json::Value &pos = App::isDeg ? r["posDeg"] : r["pos"];
    if (!pos.isArray() || pos.size() < 14)
        return;
    for (Json::ArrayIndex i = 0; i < 14; ++i)
        if (!JsonRead::at(pos, i).isNumeric())
            return;
    if (QComboBox *tool = combo("ConyToolCoord"); tool && JsonRead::toInt(JsonRead::at(pos, 3)) >= 0 && JsonRead::toInt(JsonRead::at(pos, 3)) < tool->count())
        tool->setCurrentIndex(JsonRead::toInt(JsonRead::at(pos, 3)));
    if (QComboBox *user = combo("ConyUserCoord"); user && JsonRead::toInt(JsonRead::at(pos, 4)) >= 0 && JsonRead::toInt(JsonRead::at(pos, 4)) < user->count())
        user->setCurrentIndex(JsonRead::toInt(JsonRead::at(pos, 4)));
    QStringList texts;
    for (Json::ArrayIndex i = 7; i < 14; ++i)
        texts << fixed(pos[i], 4);
    showPointValues(texts);
}

void ConveyorPosition::jogFrameChanged(int jog)
{
    static const char *const names[] = {"一", "二", "三", "四", "五", "六", "七"};
    for (int i = 0; i < 7; ++i)
        if (QLabel *l = label(QStringLiteral("ConyOn_Axis%1").arg(i + 1).toLatin1().constData()))
            l->setText(tr(names[i]));
    QComboBox *local = combo("ConyOn_Pname");
    QComboBox *kind = combo("m_pLabelCONYPname");
    if (!local || !kind || local->currentText() != InstructionEditor::newPointText())
        return;
    const int type = robotType();
    const int axes = axisCount(type);
    const int rows = axes == 0 ? 7 : axes;
    for (int i = 1; i <= 7; ++i)
        for (const char *prefix : {"ConyOn_Axis", "ConyOn_Curposvalue", "ConyOn_posvalue"})
            if (QLabel *l = label((QString::fromLatin1(prefix) + QString::number(i)).toLatin1().constData()))
                l->setVisible(i <= rows);
    const bool local_ = kind->currentIndex() == Local;
    const bool relabel = type == R_GENERAL_5S || (axes != 0 && local_ && (type != R_GENERAL_1S || jog == 0));
    if (relabel)
        setPointFrame(jog);
}

void ConveyorPosition::updateAxisRows()
{
    const int type = robotType();
    int rows = 7;
    if (type >= R_GENERAL_6S && type <= R_GENERAL_6S_2)
        rows = 6;
    else if (type == R_THREE_CARTESIAN_COORDINATE || type == R_THREE_CARTESIAN_COORDINATE_1)
        rows = 3;
    else if ((type >= R_SCARA && type <= R_SCARA_THREEAXIS) || type == R_SCARA_TWOAXIS)
        rows = 4;
    else if (type == R_GENERAL_5S)
        rows = 5;
    for (int i = 1; i <= 7; ++i)
        for (const char *prefix : {"ConyOn_Axis", "ConyOn_Curposvalue", "ConyOn_posvalue"})
            if (QLabel *l = label((QString::fromLatin1(prefix) + QString::number(i)).toLatin1().constData()))
                l->setVisible(i <= rows);
}

void ConveyorPosition::showCurrent(int coord, const QStringList &values)
{
    const int axes = axisCount(robotType());
    QList<int> shown;
    for (int i = 0; i < axes; ++i)
        shown << i;
    if (axes == 4 && coord != 0)
        shown = {0, 1, 2, 5}; // x, y, z and the rotation
    for (int i = 0; i < shown.size() && shown.at(i) < values.size(); ++i)
        if (QLabel *l = label(QStringLiteral("ConyOn_Curposvalue%1").arg(i + 1).toLatin1().constData()))
            l->setText(QString::number(values.at(shown.at(i)).toDouble(), 'f', 2));
}

// The taught point as the job takes it. On six- and seven-axis robots the
// frame shown for the new point must be the one of the status bar and of
// the position taken; otherwise the list lacks its frame and the job makes
// no point. One-axis robots store a joint point.
QStringList ConveyorPosition::shapePoint(const SearchPointPanel &panel, const QStringList &point, bool &valid) const
{
    if (App::Simulation || !valid || point.size() != 14)
        return point;
    const int axes = axisCount(robotType());
    if (axes == 0)
        return QStringList();
    QStringList out = point;
    if (axes >= 6) {
        const QLabel *pointFrame = label("m_pLabelCONYONCoordComment");
        const QLabel *status = label("m_pLabelCONYONCoordComment_2");
        const QString shown = pointFrame ? pointFrame->text() : QString();
        if (!status || shown != status->text() || frameOfText(shown) != panel.coord())
            return out.mid(2);
    } else if (axes == 1) {
        out[0] = QStringLiteral("0");
        out[1] = QStringLiteral("0");
    }
    return out;
}
