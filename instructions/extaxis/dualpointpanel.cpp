#include "extaxis/dualpointpanel.h"

#include "extaxis/globalexternalpoint.h"
#include "motion/pointpanelsupport.h"

#include "editoraxes.h"
#include "instructioneditor.h"
#include "pointcodec.h"

#include "app.h"
#include "currentrobot.h"
#include "jobpointsources.h"
#include "jsonpayload.h"
#include "promptwidget.h"
#include "replies.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "jsonread.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

const char *const kPanelProperty = "dualPointPanel";

QString tr(const char *text)
{
    return QCoreApplication::translate("DoublePTPCommand", text);
}

PointCodec::AngleUnit unit()
{
    return App::isDeg ? PointCodec::AngleUnit::Degrees : PointCodec::AngleUnit::Radians;
}

QVector<double> sevenNumbers(const Json::Value &array)
{
    QVector<double> out;
    if (!array.isArray() || array.size() < 7)
        return out;
    for (int i = 0; i < 7; ++i) {
        if (!JsonRead::at(array, i).isNumeric() || !std::isfinite(JsonRead::toDouble(JsonRead::at(array, i))))
            return QVector<double>();
        out << JsonRead::toDouble(JsonRead::at(array, i));
    }
    return out;
}

// Robot types whose current positions make a dual-robot point.
bool takesDualPoint(int type)
{
    return type == R_GENERAL_6S || type == R_GENERAL_7S;
}

} // namespace

DualPointPanel::DualPointPanel(InstructionEditor *page)
    : QObject(page), m_page(page), m_timer(new QTimer(this)), m_global(new GlobalExternalPoint(page))
{
    setObjectName(QStringLiteral("dualPointPanel"));
    page->setProperty(kPanelProperty, QVariant::fromValue<QObject *>(this));
    for (int i = 0; i < kRows; ++i) {
        m_current << page->findChild<QLabel *>(QStringLiteral("label_C%1_3").arg(i));
        m_point << page->findChild<QLabel *>(QStringLiteral("label_P%1_3").arg(i));
    }
    if (m_current.contains(nullptr) || m_point.contains(nullptr))
        qCritical() << "dual-robot point panel: the form lacks its widgets";
    m_timer->setInterval(400);
    connect(m_timer, &QTimer::timeout, this, &DualPointPanel::poll);
    PointPanel::followVisibility(this, page, [this] { started(); }, [this] { m_timer->stop(); });
    Replies::on(0x2F08, this, [this](const Json::Value &r) { onPosition(r); });
    connect(m_global, &GlobalExternalPoint::pointRead, this, [this](const QString &name) {
        if (m_page->pointSource() == 1 && m_page->shownPointName() == name)
            showValues(m_global->values());
    });
    connect(m_global, &GlobalExternalPoint::writeFinished, this,
            [this](const QString &name, bool ok) { toastResult(name, ok); });
    for (const char *name : {"m_pLabelEnameHead", "m_MovJLEname", "m_MovJLGEname"})
        if (auto *box = page->findChild<QComboBox *>(QString::fromLatin1(name)))
            connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { showPoint(); });
    if (auto *b = page->findChild<QPushButton *>(QStringLiteral("btnMoveMOVJLToE")))
        connect(b, &QPushButton::clicked, this, [this] { moveToPoint(); });
    if (auto *b = page->findChild<QPushButton *>(QStringLiteral("btnSetMovjlCurToE")))
        connect(b, &QPushButton::clicked, this, [this] { setPointClicked(); });
    // A global point only on the question its own guard asked.
    connect(PromptWidget::getInstance(), &PromptWidget::sureModifyPos, this, [this] {
        if (m_page->isVisible() && m_page->pointSource() != 1)
            teach();
    });
    PointPanel::installListReader(this, &JobPointSources::doublePtp,
                                  [this](bool &valid) { return currentPoints(valid); });
    if (page->isVisible())
        started();
    else
        showPoint();
}

DualPointPanel::~DualPointPanel() = default;

DualPointPanel *DualPointPanel::of(const InstructionEditor *page)
{
    return page ? qobject_cast<DualPointPanel *>(page->property(kPanelProperty).value<QObject *>()) : nullptr;
}

void DualPointPanel::started()
{
    m_hasRobot[0] = m_hasRobot[1] = false;
    for (QLabel *l : m_current)
        if (l)
            l->setText(App::Simulation ? QStringLiteral("10") : QStringLiteral("nan"));
    showPoint();
    if (!m_timer->isActive())
        m_timer->start();
    poll();
}

int DualPointPanel::locationCoord() const
{
    return PointPanel::statusBarFrame();
}

void DualPointPanel::setAxisLabels(int coord)
{
    const QStringList names = frameAxisNames(coord);
    if (names.size() != 7)
        return;
    if (auto *l = m_page->findChild<QLabel *>(QStringLiteral("m_movdoublecoord")))
        l->setText(tr(PointCodec::coordinateName(coord).toUtf8().constData()));
    for (int i = 0; i < 7; ++i)
        if (auto *l = m_page->findChild<QLabel *>(QStringLiteral("MOVJLDOUBLE_Axis%1").arg(i + 1)))
            l->setText(names.at(i));
}

void DualPointPanel::poll()
{
    if (!m_page->isVisible()) {
        m_timer->stop();
        return;
    }
    // Only a controller with two robots is asked; robot 2 always in joints.
    if (Robot::getInstance()->robotSum() != 2)
        return;
    Json::Value first = JsonPayload::robotBody(1);
    first["coord"] = locationCoord();
    PointPanel::send(kCurrentPosition, first);
    Json::Value second = JsonPayload::robotBody(2);
    second["coord"] = 0;
    PointPanel::send(kCurrentPosition, second);
}

void DualPointPanel::onPosition(const Json::Value &r)
{
    if (!m_page->isVisible() || !r.isObject() || !JsonRead::member(r, "robot").isNumeric() || !JsonRead::member(r, "coord").isNumeric())
        return;
    const int robot = JsonRead::intOf(r, "robot");
    const int coord = JsonRead::intOf(r, "coord");
    // Robot 1 in the frame asked for, robot 2 in joints; nothing else.
    if (!((robot == 1 && coord == locationCoord()) || (robot == 2 && coord == 0)))
        return;
    const QVector<double> pos = sevenNumbers(r["pos"]);
    const QVector<double> shown = App::isDeg && JsonRead::member(r, "posDeg").isArray() ? sevenNumbers(r["posDeg"]) : pos;
    if (pos.size() != 7 || shown.size() != 7)
        return;
    const int k = robot - 1;
    m_robotValues[k] = pos;
    m_hasRobot[k] = true;
    if (robot == 1) {
        m_robot1Coord = coord;
        setAxisLabels(coord);
    }
    for (int i = 0; i < 7; ++i)
        if (QLabel *l = m_current[7 * k + i])
            l->setText(QString::number(shown[i], 'f', 2));
}

QVector<double> DualPointPanel::currentBlock() const
{
    if (!hasCurrentPosition() || !m_page->isVisible() || !takesDualPoint(Robot::getInstance()->robotType))
        return QVector<double>();
    QVector<double> block(PointCodec::kBlockSize, 0.0);
    PointCodec::setCoordinate(block, m_robot1Coord);
    for (int i = 0; i < 7; ++i) {
        block[PointCodec::kFirstAxis + i] = m_robotValues[0].value(i);
        block[PointCodec::kFirstExternal + i] = m_robotValues[1].value(i);
    }
    return block;
}

QStringList DualPointPanel::currentPoints(bool &valid) const
{
    valid = false;
    const QVector<double> block = currentBlock();
    QStringList texts;
    if (block.isEmpty() || !PointCodec::recordTexts(block, PointCodec::kDualRecordSize, unit(), &texts))
        return QStringList();
    valid = true;
    return texts;
}

bool DualPointPanel::globalPointKnown(const QString &name) const
{
    return m_global->known(name);
}

void DualPointPanel::showValues(const QVector<double> &block)
{
    if (block.size() < PointCodec::kBlockSize)
        return;
    const int coord = int(block[PointCodec::kCoordIndex]);
    const int type = Robot::getInstance()->robotType;
    if (type >= 1 && type <= 4 && coord >= 0 && coord <= 3)
        setAxisLabels(coord);
    // Robot 1's A, B and C in the shown unit; robot 2's joints as stored.
    const QStringList texts = PointCodec::showRows(block, PointCodec::dualRows(), unit(), 2);
    for (int i = 0; i < kRows; ++i)
        if (m_point[i])
            m_point[i]->setText(texts.value(i));
}

void DualPointPanel::showPoint()
{
    const int source = m_page->pointSource();
    const QString name = m_page->shownPointName();
    const bool fresh = m_page->isNewPoint();
    if (auto *title = m_page->findChild<QLabel *>(QStringLiteral("label_159")))
        title->setText(source >= 2 ? tr("自定义") : (fresh || name.isEmpty() ? tr("E点位置") : name));
    for (QLabel *l : m_point)
        if (l)
            l->setText(QStringLiteral("0"));
    if (source == 0 && !fresh) {
        showValues(PointPanel::programPoint(m_page->sink(), name));
    } else if (source == 1) {
        if (m_global->known(name))
            showValues(m_global->values());
        else
            m_global->forget();
        if (m_page->isVisible())
            m_global->read(name);
    } else if (fresh) {
        setAxisLabels(locationCoord());
    }
    updateButtons();
}

void DualPointPanel::updateButtons()
{
    const int source = m_page->pointSource();
    const bool usable = (source == 0 && !m_page->isNewPoint()) || source == 1;
    const bool global = source == 1 || source == 4 || source == 5;
    if (auto *b = m_page->findChild<QPushButton *>(QStringLiteral("btnMoveMOVJLToE"))) {
        b->setText(global ? tr("将机器人\n移动到GE点") : tr("将机器人\n移动到E点"));
        b->setEnabled(usable);
    }
    if (auto *b = m_page->findChild<QPushButton *>(QStringLiteral("btnSetMovjlCurToE"))) {
        b->setText(global ? tr("将当前位置\n设置为GE点") : tr("将当前位置\n设置为E点"));
        b->setEnabled(usable);
    }
}

void DualPointPanel::toastResult(const QString &name, bool ok) const
{
    SnackbarMessage::showMessage(name + (ok ? tr(" 修改成功!") : tr(" 修改失败!")), 2000, 4, true);
}

void DualPointPanel::setPointClicked()
{
    if (!m_page->isVisible())
        return;
    if (m_page->pointSource() != 1) {
        PointPanel::askToSetPoint();
        return;
    }
    // Both robots' positions are taught.
    const QPointer<DualPointPanel> self(this);
    m_global->askToTeach(*m_page, !currentBlock().isEmpty(), tr("获取当前位置坐标失败，请重试！"), [self] {
        if (self)
            self->teachCurrentPosition();
    });
}

void DualPointPanel::teach()
{
    // A global point is written only through its own question.
    if (m_page->pointSource() == 0)
        teachCurrentPosition();
}

void DualPointPanel::teachCurrentPosition()
{
    if (!m_page->isVisible() || Robot::getInstance()->robotType != R_GENERAL_6S)
        return;
    const int source = m_page->pointSource();
    if (source != 0 && source != 1)
        return;
    // Both robots' positions, read from the controller, or nothing.
    const QVector<double> block = currentBlock();
    if (block.isEmpty()) {
        SnackbarMessage::showMessage(tr("获取当前位置坐标失败，请重试！"), 5000, 3, true);
        return;
    }
    for (int i = 0; i < kRows; ++i)
        if (m_point[i] && m_current[i])
            m_point[i]->setText(m_current[i]->text());
    const QString name = m_page->shownPointName();
    if (source == 0) {
        if (m_page->isNewPoint())
            return; // made when the instruction is confirmed
        toastResult(name, PointPanel::writeProgramPoint(m_page->sink(), name, block));
        return;
    }
    // All fourteen axes, with the frame robot 1's values were read in.
    m_global->write(name, block, m_robot1Coord);
}

bool DualPointPanel::moveToPoint()
{
    const int source = m_page->pointSource();
    if ((source == 0 && m_page->isNewPoint()) || (source != 0 && source != 1))
        return false;
    return PointPanel::moveRobotTo(m_page->sink(), m_page->shownPointName());
}
