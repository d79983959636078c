#include "extaxis/outeraxispointpanel.h"

#include "extaxis/globalexternalpoint.h"
#include "motion/pointpanelsupport.h"
#include "shared/globalpointguard.h"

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
#include "switchbutton.h"
#include "jsonread.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTimer>

#include <cmath>

namespace {

const char *const kPanelProperty = "outerAxisPointPanel";

QString tr(const char *text)
{
    return QCoreApplication::translate("OuterAxisPTPCommand", text);
}

PointCodec::AngleUnit unit()
{
    return App::isDeg ? PointCodec::AngleUnit::Degrees : PointCodec::AngleUnit::Radians;
}

// The tool and user frames chosen last, kept across pages for the run.
bool s_framesFromRobot = true;
int s_lastTool = 0;
int s_lastUser = 0;

QVector<double> numbers(const Json::Value &array, int count)
{
    QVector<double> out;
    if (!array.isArray())
        return out;
    for (int i = 0; i < count && i < int(array.size()); ++i) {
        if (!JsonRead::at(array, i).isNumeric() || !std::isfinite(JsonRead::toDouble(JsonRead::at(array, i))))
            return QVector<double>();
        out << JsonRead::toDouble(JsonRead::at(array, i));
    }
    return out;
}

} // namespace

OuterAxisPointPanel::OuterAxisPointPanel(InstructionEditor *page)
    : QObject(page), m_page(page), m_timer(new QTimer(this)), m_global(new GlobalExternalPoint(page))
{
    setObjectName(QStringLiteral("outerAxisPointPanel"));
    page->setProperty(kPanelProperty, QVariant::fromValue<QObject *>(this));
    m_robotValues = QVector<double>(7, 0.0);
    m_externalValues = QVector<double>(7, 0.0);
    const auto find = [page](const QString &name) { return page->findChild<QWidget *>(name); };
    for (int i = 0; i < kRows; ++i) {
        m_current << qobject_cast<QLabel *>(find(QStringLiteral("label_C%1_2").arg(i)));
        m_fields << qobject_cast<QLineEdit *>(find(QStringLiteral("label_P%1_2").arg(i)));
    }
    m_pointCoord = qobject_cast<QComboBox *>(find(QStringLiteral("pPointCombox_2")));
    m_tool = qobject_cast<QComboBox *>(find(QStringLiteral("eToolCoord")));
    m_user = qobject_cast<QComboBox *>(find(QStringLiteral("eUserCoord")));
    m_configuration = qobject_cast<QComboBox *>(find(QStringLiteral("econfiguration")));
    m_hand = qobject_cast<QComboBox *>(find(QStringLiteral("eleftOrRight")));
    m_location = qobject_cast<QLabel *>(find(QStringLiteral("currentLocation_2")));
    m_title = qobject_cast<QLabel *>(find(QStringLiteral("label_156")));
    if (m_current.contains(nullptr) || m_fields.contains(nullptr) || !m_pointCoord || !m_tool || !m_user
        || !m_configuration || !m_hand || !m_location || !m_title)
        qCritical() << "external-axis point panel: the form lacks its widgets";

    // The point values take signed numbers of up to six digits and six decimals.
    auto *validator = new QRegExpValidator(QRegExp(QStringLiteral("^(-)?[0-9]{1,6}([\\.][0-9]{1,6})?$")), this);
    for (QLineEdit *e : m_fields)
        if (e) {
            e->setValidator(validator);
            e->setReadOnly(true);
        }
    if (m_configuration)
        m_configuration->hide();
    if (m_hand)
        m_hand->hide();
    // Frames: "无" then 1 to 999; the first page of a run starts at the
    // robot's own, later pages where the operator left them.
    if (m_tool && m_user) {
        m_tool->clear();
        m_user->clear();
        m_tool->addItem(tr("无"));
        m_user->addItem(tr("无"));
        for (int i = 1; i <= 999; ++i) {
            m_tool->addItem(tr("工具手") + QString::number(i));
            m_user->addItem(tr("用户") + QString::number(i));
        }
        connect(m_tool, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [](int i) { s_lastTool = i; });
        connect(m_user, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [](int i) { s_lastUser = i; });
        if (s_framesFromRobot) {
            s_framesFromRobot = false;
            s_lastTool = Robot::getInstance()->toolNumber();
            s_lastUser = Robot::getInstance()->userCoordNumber();
        }
        const int tool = s_lastTool, user = s_lastUser;
        m_tool->setCurrentIndex(tool >= 0 && tool < m_tool->count() ? tool : 0);
        m_user->setCurrentIndex(user >= 0 && user < m_user->count() ? user : 0);
    }

    m_timer->setInterval(400);
    connect(m_timer, &QTimer::timeout, this, &OuterAxisPointPanel::poll);
    PointPanel::followVisibility(this, page, [this] { started(); }, [this] { m_timer->stop(); });
    Replies::on(0x7013, this, [this](const Json::Value &r) { onPosition(r); });
    Replies::on(0x2A13, this, [this](const Json::Value &r) { onConverted(r); });
    connect(m_global, &GlobalExternalPoint::pointRead, this, [this](const QString &name) {
        if (m_page->pointSource() == 1 && m_page->shownPointName() == name && !m_handEditing)
            showValues(m_global->values());
    });
    connect(m_global, &GlobalExternalPoint::writeFinished, this, [this](const QString &name, bool ok) {
        toastResult(name, ok);
        // Typed values saved by OK: the OK goes on once they are written.
        auto then = std::move(m_afterTypedWrite);
        m_afterTypedWrite = nullptr;
        if (ok && then)
            then();
    });

    for (const char *name : {"m_pLabelEnameHead", "m_Ename", "m_GEname"})
        if (auto *box = qobject_cast<QComboBox *>(find(QString::fromLatin1(name))))
            connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { showPoint(); });
    // Only the operator's own choice of a frame asks for a conversion.
    if (m_pointCoord)
        connect(m_pointCoord, QOverload<int>::of(&QComboBox::activated), this, [this](int c) { convert(c); });
    if (auto *b = qobject_cast<QPushButton *>(find(QStringLiteral("btnMoveToE"))))
        connect(b, &QPushButton::clicked, this, [this] { moveToPoint(); });
    if (auto *b = qobject_cast<QPushButton *>(find(QStringLiteral("btnSetCurToE"))))
        connect(b, &QPushButton::clicked, this, [this] { setPointClicked(); });
    // One confirmation signal serves every point page: only the shown one
    // acts, and a global point only on the question its own guard asked.
    connect(PromptWidget::getInstance(), &PromptWidget::sureModifyPos, this, [this] {
        if (m_page->isVisible() && m_page->pointSource() != 1)
            teach();
    });
    if (auto *sw = qobject_cast<SwitchButton *>(find(QStringLiteral("handOpExtSwitchButton")))) {
        sw->setSwitchState(false);
        connect(sw, &QPushButton::pressed, this, [this] { setHandEditing(!m_handEditing); });
    }

    PointPanel::installListReader(this, &JobPointSources::outerAxisPtp,
                                  [this](bool &valid) { return currentPoints(valid); });
    if (page->isVisible())
        started();
    else
        showPoint();
}

OuterAxisPointPanel::~OuterAxisPointPanel() = default;

OuterAxisPointPanel *OuterAxisPointPanel::of(const InstructionEditor *page)
{
    return page ? qobject_cast<OuterAxisPointPanel *>(page->property(kPanelProperty).value<QObject *>()) : nullptr;
}

void OuterAxisPointPanel::started()
{
    // A record counts only once it arrived while the page is shown.
    m_hasPosition = false;
    for (QLabel *l : m_current)
        if (l)
            l->setText(QStringLiteral("nan"));
    // External-axis rows: as many as the robot has (at most five shown).
    const int n = externalAxes();
    for (int k = 1; k <= 5; ++k) {
        const bool on = n == 0 || n >= 6 || k <= n;
        for (const QString &name : {QStringLiteral("label_Axis%1_2").arg(7 + k), QStringLiteral("label_C%1_2").arg(6 + k),
                                    QStringLiteral("label_P%1_2").arg(6 + k)})
            if (QWidget *w = m_page->findChild<QWidget *>(name))
                w->setVisible(on);
    }
    showPoint();
    if (!m_timer->isActive())
        m_timer->start();
    poll();
}

int OuterAxisPointPanel::externalAxes() const
{
    return currentExternalAxisCount();
}

int OuterAxisPointPanel::locationCoord() const
{
    return PointPanel::statusBarFrame();
}

void OuterAxisPointPanel::poll()
{
    if (!m_page->isVisible()) {
        m_timer->stop();
        return;
    }
    const int coord = locationCoord();
    if (m_location)
        m_location->setText(PointCodec::coordinateName(coord));
    if (m_page->isNewPoint() && m_pointCoord)
        m_pointCoord->setCurrentIndex(coord);
    const int type = Robot::getInstance()->robotType;
    if (m_hand)
        m_hand->setVisible(PointCodec::usesHand(type));
    if (m_configuration)
        m_configuration->setVisible(PointCodec::usesConfiguration(type));
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["coord"] = coord;
    PointPanel::send(kCurrentPosition, v);
}

void OuterAxisPointPanel::onPosition(const Json::Value &r)
{
    if (!m_page->isVisible() || !r.isObject() || !JsonRead::member(r, "robot").isNumeric() || JsonRead::intOf(r, "robot") != currentRobotNumber())
        return;
    const int n = externalAxes();
    const QVector<double> sync = numbers(r["posSync"], 7);
    if (sync.size() < qMin(n, 7))
        return;
    // The robot's axes count only in the frame the column shows.
    if (JsonRead::member(r, "coord").isNumeric() && JsonRead::intOf(r, "coord") == locationCoord()) {
        const QVector<double> pos = numbers(r["pos"], 7);
        const QVector<double> shown = App::isDeg && JsonRead::member(r, "posDeg").isArray() ? numbers(r["posDeg"], 7) : pos;
        if (pos.size() == 7 && shown.size() == 7) {
            m_robotValues = pos;
            m_currentConfiguration = JsonRead::intOf(r, "configuration");
            for (int i = 0; i < 7; ++i)
                if (m_current[i])
                    m_current[i]->setText(PointCodec::formatValue(shown[i], 4));
            for (int i = 0; i < 7; ++i)
                m_externalValues[i] = i < n ? sync.value(i) : 0.0;
            m_hasPosition = true;
        }
    }
    // The external axes the robot has (the others read 0).
    for (int i = 0; i < 5; ++i)
        if (m_current[7 + i])
            m_current[7 + i]->setText(PointCodec::formatValue(i < n ? sync.value(i) : 0.0, 4));
}

int OuterAxisPointPanel::postureValue() const
{
    return PointCodec::postureValue(Robot::getInstance()->robotType, m_hand ? qMax(0, m_hand->currentIndex()) : 0,
                                    m_configuration ? qMax(0, m_configuration->currentIndex()) : 0,
                                    m_currentConfiguration);
}

QVector<double> OuterAxisPointPanel::currentBlock() const
{
    if (!m_hasPosition || !m_page->isVisible())
        return QVector<double>();
    QVector<double> block(PointCodec::kBlockSize, 0.0);
    PointCodec::setCoordinate(block, locationCoord());
    block[PointCodec::kPostureIndex] = postureValue();
    block[PointCodec::kToolIndex] = m_tool ? qMax(0, m_tool->currentIndex()) : 0;
    block[PointCodec::kUserIndex] = m_user ? qMax(0, m_user->currentIndex()) : 0;
    for (int i = 0; i < 7; ++i) {
        block[PointCodec::kFirstAxis + i] = m_robotValues.value(i);
        block[PointCodec::kFirstExternal + i] = m_externalValues.value(i);
    }
    return block;
}

QStringList OuterAxisPointPanel::currentPoints(bool &valid) const
{
    valid = false;
    const QVector<double> block = currentBlock();
    QStringList texts;
    if (block.isEmpty() || Robot::getInstance()->robotType == 0
        || !PointCodec::recordTexts(block, PointCodec::kExternalRecordSize, unit(), &texts))
        return QStringList();
    for (const QString &t : texts)
        if (t.contains(QLatin1String("nan"), Qt::CaseInsensitive))
            return QStringList();
    valid = true;
    return texts;
}

bool OuterAxisPointPanel::globalPointKnown(const QString &name) const
{
    return m_global->known(name);
}

QString OuterAxisPointPanel::pointLetter() const
{
    const int source = m_page->pointSource();
    return source == 1 || source == 4 || source == 5 ? QStringLiteral("GE") : QStringLiteral("E");
}

void OuterAxisPointPanel::showValues(const QVector<double> &block)
{
    if (block.size() < PointCodec::kBlockSize)
        return;
    const QStringList texts = PointCodec::showRows(block, PointCodec::externalRows(), unit(), 4);
    for (int i = 0; i < kRows; ++i)
        if (m_fields[i])
            m_fields[i]->setText(texts.value(i, QStringLiteral("0")));
    const int coord = int(block[PointCodec::kCoordIndex]);
    if (m_pointCoord && coord >= 0 && coord <= 3)
        m_pointCoord->setCurrentIndex(coord);
    const int type = Robot::getInstance()->robotType;
    const int posture = int(block[PointCodec::kPostureIndex]);
    if (PointCodec::usesHand(type) && m_hand && posture >= 0 && posture < m_hand->count())
        m_hand->setCurrentIndex(posture);
    if (PointCodec::usesConfiguration(type) && m_configuration && posture + 1 >= 0
        && posture + 1 < m_configuration->count())
        m_configuration->setCurrentIndex(posture + 1);
    if (m_tool)
        m_tool->setCurrentIndex(qBound(0, int(block[PointCodec::kToolIndex]), m_tool->count() - 1));
    if (m_user)
        m_user->setCurrentIndex(qBound(0, int(block[PointCodec::kUserIndex]), m_user->count() - 1));
}

void OuterAxisPointPanel::showPoint()
{
    const int source = m_page->pointSource();
    const bool direct = source == 0 || source == 1;
    const bool fresh = m_page->isNewPoint();
    const QString name = m_page->shownPointName();
    // Another point: typed values are dropped.
    if (m_handEditing)
        setHandEditing(false);
    if (m_title)
        m_title->setText(!direct ? tr("未定义") : (fresh || name.isEmpty() ? tr("E点位置") : name));
    if (auto *prefix = m_page->findChild<QLabel *>(QStringLiteral("m_pLabelPageThreeArguOne_2")))
        prefix->setText(pointLetter());
    for (QLineEdit *e : m_fields)
        if (e)
            e->setText(QStringLiteral("0"));
    if (source == 0 && !fresh) {
        showValues(PointPanel::programPoint(m_page->sink(), name));
    } else if (source == 1) {
        if (m_global->known(name))
            showValues(m_global->values());
        else
            m_global->forget();
        if (m_page->isVisible())
            m_global->read(name);
    } else if (fresh && m_pointCoord) {
        m_pointCoord->setCurrentIndex(locationCoord());
    }
    updateControls();
}

void OuterAxisPointPanel::updateControls()
{
    const int source = m_page->pointSource();
    const bool usable = (source == 0 && !m_page->isNewPoint()) || source == 1;
    const bool global = pointLetter() == QLatin1String("GE");
    if (auto *b = m_page->findChild<QPushButton *>(QStringLiteral("btnMoveToE"))) {
        if (source <= 1)
            b->setText(global ? tr("将机器人\n移动到GE点") : tr("将机器人\n移动到E点"));
        b->setEnabled(usable);
    }
    if (auto *b = m_page->findChild<QPushButton *>(QStringLiteral("btnSetCurToE"))) {
        if (source <= 1)
            b->setText(global ? tr("将当前位置\n设置为GE点") : tr("将当前位置\n设置为E点"));
        b->setEnabled(usable);
    }
    if (auto *sw = m_page->findChild<SwitchButton *>(QStringLiteral("handOpExtSwitchButton")))
        sw->setEnabled(usable);
    if (m_pointCoord)
        m_pointCoord->setEnabled(usable);
}

void OuterAxisPointPanel::setHandEditing(bool on)
{
    const int source = m_page->pointSource();
    if (on && !((source == 0 && !m_page->isNewPoint()) || source == 1))
        on = false;
    const bool was = m_handEditing;
    m_handEditing = on;
    if (auto *sw = m_page->findChild<SwitchButton *>(QStringLiteral("handOpExtSwitchButton")))
        sw->setSwitchState(on);
    for (QLineEdit *e : m_fields)
        if (e)
            e->setReadOnly(!on);
    // Switching off discards typed values: the point is shown again.
    if (was && !on)
        showPoint();
}

void OuterAxisPointPanel::convert(int coord)
{
    const int source = m_page->pointSource();
    const QString name = m_page->shownPointName();
    QVector<double> block;
    if (source == 0 && !m_page->isNewPoint())
        block = PointPanel::programPoint(m_page->sink(), name);
    else if (source == 1 && m_global->known(name))
        block = m_global->values();
    if (block.size() < PointCodec::kBlockSize)
        return;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["name"] = name.toStdString();
    v["pos"] = PointCodec::conversionPositions(block, PointCodec::kBlockSize, false);
    v["targetCoord"] = coord;
    PointPanel::send(kConvert, v);
}

void OuterAxisPointPanel::onConverted(const Json::Value &r)
{
    if (!m_page->isVisible() || !r.isObject() || JsonRead::intOf(r, "robot") != currentRobotNumber()
        || JsonRead::textOf(r, "name") != m_page->shownPointName() || !m_pointCoord)
        return;
    const bool joint = m_pointCoord->currentIndex() == 0;
    const Json::Value &values = !joint && App::isDeg && JsonRead::member(r, "posDeg").isArray() ? r["posDeg"] : r["pos"];
    const QVector<double> pos = numbers(values, 14);
    if (pos.size() < 14)
        return;
    // The robot's rows change; the external axes keep their values.
    for (int i = 0; i < 7; ++i)
        if (m_fields[i])
            m_fields[i]->setText(PointCodec::formatValue(pos[7 + i], 4));
}

void OuterAxisPointPanel::toastResult(const QString &name, bool ok) const
{
    SnackbarMessage::showMessage(name + (ok ? tr(" 修改成功!") : tr(" 修改失败!")), 2000, 4, true);
}

void OuterAxisPointPanel::setPointClicked()
{
    if (!m_page->isVisible())
        return;
    const int source = m_page->pointSource();
    if (source != 1) {
        PointPanel::askToSetPoint();
        return;
    }
    if (m_handEditing) {
        saveTypedValues();
        return;
    }
    const QPointer<OuterAxisPointPanel> self(this);
    m_global->askToTeach(*m_page, !currentBlock().isEmpty(), tr("获取当前位置坐标失败，请重试！"), [self] {
        if (self && !self->m_handEditing)
            self->teachCurrentPosition();
    });
}

void OuterAxisPointPanel::teach()
{
    if (!m_page->isVisible())
        return;
    // A global point is written only through its own question.
    const int source = m_page->pointSource();
    if (source != 0)
        return;
    if (m_handEditing) {
        saveTypedValues();
        return;
    }
    teachCurrentPosition();
}

void OuterAxisPointPanel::teachCurrentPosition()
{
    const int source = m_page->pointSource();
    if (!m_page->isVisible() || (source != 0 && source != 1))
        return;
    const QString name = m_page->shownPointName();
    // Only a position read from the controller is taught: never "nan".
    const QVector<double> block = currentBlock();
    if (block.isEmpty()) {
        SnackbarMessage::showMessage(tr("获取当前位置坐标失败，请重试！"), 5000, 3, true);
        return;
    }
    if (m_pointCoord)
        m_pointCoord->setCurrentIndex(locationCoord());
    for (int i = 0; i < kRows; ++i)
        if (m_fields[i] && m_current[i])
            m_fields[i]->setText(m_current[i]->text());
    if (source == 0) {
        if (m_page->isNewPoint())
            return; // the new point is made when the instruction is confirmed
        const bool ok = PointPanel::writeProgramPoint(m_page->sink(), name,
                                                      block.mid(0, PointCodec::kExternalRecordSize));
        toastResult(name, ok);
        return;
    }
    m_afterTypedWrite = nullptr;
    m_global->write(name, block, int(block[PointCodec::kCoordIndex]));
}

bool OuterAxisPointPanel::saveTypedValues(std::function<void()> written)
{
    if (!m_handEditing)
        return true;
    const int source = m_page->pointSource();
    const QString name = m_page->shownPointName();
    QVector<double> stored;
    if (source == 0 && !m_page->isNewPoint()) {
        stored = PointPanel::programPoint(m_page->sink(), name);
        if (stored.size() < PointCodec::kBlockSize)
            return true; // no such point: nothing to save
    } else if (source == 1) {
        if (!m_global->known(name)) {
            SnackbarMessage::showMessage(name + tr("未定义！"), 3000, 3, true);
            return false;
        }
        stored = m_global->values();
    } else {
        return true;
    }
    if (Robot::getInstance()->robotType == 0) {
        toastResult(name, false);
        return false;
    }
    QStringList texts;
    for (QLineEdit *e : m_fields)
        texts << (e ? e->text() : QString());
    const int coord = m_pointCoord ? qBound(0, m_pointCoord->currentIndex(), 3) : 0;
    const PointCodec::StoreResult r =
        PointCodec::storeRows(stored, coord, PointCodec::externalRows(), texts, unit(), 4);
    if (!r.ok) {
        static const char *const ordinals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};
        SnackbarMessage::showMessage(
            tr("E点第%1个值不符合规范，请重新修改！").arg(tr(ordinals[qBound(1, r.badField, kRows) - 1])), 3000, 3,
            true);
        return false;
    }
    QVector<double> block = r.block;
    block[PointCodec::kPostureIndex] = postureValue();
    block[PointCodec::kToolIndex] = m_tool ? qMax(0, m_tool->currentIndex()) : 0;
    block[PointCodec::kUserIndex] = m_user ? qMax(0, m_user->currentIndex()) : 0;
    block[5] = block[6] = 0;
    if (source == 1) {
        // After the level check and the question; reported once the
        // read-back shows the values, and only then does `written` run.
        const QPointer<OuterAxisPointPanel> self(this);
        GlobalPointGuard::askBeforeWrite(m_page, [self, name, block, coord, written] {
            if (!self || self->m_page->pointSource() != 1 || self->m_page->shownPointName() != name
                || !self->m_handEditing)
                return;
            self->m_afterTypedWrite = written;
            self->m_global->write(name, block, coord);
        });
        return false;
    }
    const bool ok = PointPanel::writeProgramPoint(m_page->sink(), name, block.mid(0, PointCodec::kExternalRecordSize));
    toastResult(name, ok);
    return ok;
}

bool OuterAxisPointPanel::moveToPoint()
{
    const int source = m_page->pointSource();
    if ((source == 0 && m_page->isNewPoint()) || (source != 0 && source != 1))
        return false;
    return PointPanel::moveRobotTo(m_page->sink(), m_page->shownPointName());
}
