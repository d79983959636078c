#include "tracking/searchpointpanel.h"

#include "misc/miscfamilies.h"
#include "motion/motionpointpanel.h"
#include "motion/pointpanelsupport.h"
#include "shared/globalpointguard.h"

#include "instructioneditor.h"

#include "app.h"
#include "currentrobot.h"
#include "helpers.h"
#include "jobpointsources.h"
#include "jobprogram.h"
#include "jsonpayload.h"
#include "permissions.h"
#include "promptwidget.h"
#include "replies.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "jsonread.h"

#include <QComboBox>
#include <QEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>

int SearchPointPanel::lastTool = 0;
int SearchPointPanel::lastUser = 0;
bool SearchPointPanel::framesFromRobot = true;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("WeldingCMD", text);
}

QString coordText(int coord)
{
    switch (coord) {
    case 0: return tr("关节");
    case 1: return tr("直角");
    case 2: return tr("工具");
    case 3: return tr("用户");
    default: return QString();
    }
}

QString coordText(const char *context, int coord)
{
    static const char *const names[] = {"关节", "直角", "工具", "用户"};
    return coord >= 0 && coord <= 3 ? QCoreApplication::translate(context, names[coord]) : QString();
}

void fillFrames(QComboBox *box, const char *context, const char *word)
{
    if (!box)
        return;
    const QSignalBlocker block(box);
    box->clear();
    QStringList items{QCoreApplication::translate(context, "无")};
    const QString w = QCoreApplication::translate(context, word);
    for (int n = 1; n <= 999; ++n)
        items << w + QString::number(n);
    box->addItems(items);
}

} // namespace

template <class T> T *SearchPointPanel::widget(const QString &name) const
{
    return m_page && !name.isEmpty() ? qobject_cast<T *>(m_page->formWidget(name)) : nullptr;
}

SearchPointPanel::Layout SearchPointPanel::searchLayout()
{
    Layout l;
    l.tool = QStringLiteral("m_pDynamicToolCoord");
    l.user = QStringLiteral("m_pDynamicUserCoord");
    l.coordLabel = QStringLiteral("m_pDynamicCoord");
    l.valuePrefix = QStringLiteral("Dynamic_Curposvalue");
    l.targetTitle = QStringLiteral("DynamicPosname");
    l.targetPrefix = QStringLiteral("Dynamic_posvalue");
    l.targetCoordBox = QStringLiteral("m_pDynamicCoordcomboBox");
    l.targetCoordLabel = QStringLiteral("m_pDynamicCoord_2");
    l.moveButton = QStringLiteral("btnDynamicMoveCurToP");
    l.setButton = QStringLiteral("btnDynamicSetCurToP");
    return l;
}

SearchPointPanel::Layout SearchPointPanel::laserCircleLayout()
{
    Layout l;
    l.tool = QStringLiteral("m_toolCoord");
    l.user = QStringLiteral("m_userCoord");
    l.laserCircle = true;
    l.moveButton = QStringLiteral("btnMoveCircleToP");
    l.moveGlobalText = "将机器人移动到G点";
    return l;
}

SearchPointPanel *SearchPointPanel::attach(InstructionEditor &page, const Layout &layout)
{
    return new SearchPointPanel(&page, layout);
}

SearchPointPanel *SearchPointPanel::of(const InstructionEditor *page)
{
    return page ? page->findChild<SearchPointPanel *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

SearchPointPanel::SearchPointPanel(InstructionEditor *page, const Layout &layout)
    : QObject(page), m_page(page), m_layout(layout)
{
    // A page without frame boxes (REFP) names none.
    auto *tool = widget<QComboBox>(layout.tool);
    auto *user = widget<QComboBox>(layout.user);
    fillFrames(tool, layout.context, "工具手");
    fillFrames(user, layout.context, "用户");
    if (tool && user) {
        int *lastT = layout.frames ? &layout.frames->tool : &lastTool;
        int *lastU = layout.frames ? &layout.frames->user : &lastUser;
        bool *fromRobot = layout.frames ? &layout.frames->fromRobot : &framesFromRobot;
        if (*fromRobot) {
            *fromRobot = false;
            *lastT = Robot::getInstance()->toolNumber();
            *lastU = Robot::getInstance()->userCoordNumber();
        }
        tool->setCurrentIndex(*lastT >= 0 && *lastT < tool->count() ? *lastT : 0);
        user->setCurrentIndex(*lastU >= 0 && *lastU < user->count() ? *lastU : 0);
        connect(tool, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [lastT](int i) { *lastT = i; });
        connect(user, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [lastU](int i) { *lastU = i; });
    }
    Replies::on(0x2F08, this, [this](const Json::Value &r) { onPosition(r); });
    m_timer = new QTimer(this);
    m_timer->setInterval(kPollMs);
    connect(m_timer, &QTimer::timeout, this, &SearchPointPanel::poll);
    m_timer->start();
    // Showing the page again starts from a fresh position.
    PointPanel::followVisibility(this, page, [this] {
        m_received = false;
        m_values.clear();
        m_timer->start();
        poll();
    });
    if (layout.laserCircle) {
        PointPanel::installRecordReader(this, &JobPointSources::laserCircle,
                                        [this](QVector<double> &block) { return currentRecord(block); });
    } else if (layout.reader) {
        PointPanel::installListReader(this, layout.reader, [this](bool &valid) {
            const QStringList point = currentPoint(valid);
            return m_layout.shape ? m_layout.shape(*this, point, valid) : point;
        });
    }
    // The point the instruction names.
    Replies::on(0x5606, this, [this](const Json::Value &r) { onGlobalPoint(r); });
    m_readBack = new QTimer(this);
    m_readBack->setSingleShot(true);
    m_readBack->setInterval(kReadBackMs);
    connect(m_readBack, &QTimer::timeout, this, [this] { finishGlobalWrite(false); });
    const EditorSpec::PointNames &names = page->spec().point;
    for (const QString &name : {names.source, names.local, names.global})
        if (auto *box = widget<QComboBox>(name))
            connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { showPoint(); });
    // One request per click; nothing is sent when the button is released.
    if (auto *move = widget<QPushButton>(layout.moveButton))
        connect(move, &QPushButton::clicked, this, [this] { moveToPoint(); });
    if (auto *set = widget<QPushButton>(layout.setButton)) {
        connect(set, &QPushButton::clicked, this, &SearchPointPanel::askToWrite);
        // The confirmation is shared by every point page: only the prompt
        // this panel opened, on the page shown, writes here.
        connect(PromptWidget::getInstance(), &PromptWidget::sureModifyPos, this, [this] {
            if (!m_writeAsked || !m_page || !m_page->isVisible())
                return;
            m_writeAsked = false;
            writeCurrentPosition();
        });
    }
    showPoint();
    if (page->isVisible())
        poll();
}

QString SearchPointPanel::pageText(const char *text) const
{
    if (!m_layout.laserCircle)
        return tr(text);
    return QCoreApplication::translate(m_page ? m_page->spec().pageName.toUtf8().constData() : "", text);
}

SearchPointPanel::~SearchPointPanel() = default;

void SearchPointPanel::poll()
{
    if (!m_page || !m_page->isVisible()) {
        m_timer->stop();
        return;
    }
    const int coord = m_layout.askedCoord >= 0 ? m_layout.askedCoord : Robot::getInstance()->coordinationMode();
    if (coord >= 0 && coord <= 3 && !m_layout.coordLabel.isEmpty()) {
        if (auto *label = widget<QLabel>(m_layout.coordLabel))
            label->setText(coordText(m_layout.context, coord));
    }
    m_askedCoord = coord;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["coord"] = coord;
    Robot::getInstance()->sendCommand(kCurrentPosition, JsonPayload::toBytes(v));
}

void SearchPointPanel::onPosition(const Json::Value &r)
{
    if (!m_page || !m_page->isVisible())
        return;
    const Json::Value &values = App::isDeg ? r["posDeg"] : r["pos"];
    // One reply of the current robot in the frame asked for, complete.
    if (!JsonRead::member(r, "robot").isIntegral() || JsonRead::intOf(r, "robot") != currentRobotNumber() || !JsonRead::member(r, "coord").isIntegral()
        || JsonRead::intOf(r, "coord") != m_askedCoord || !values.isArray() || values.size() != 7)
        return;
    const Json::Value &base = r["pos"];
    if (!base.isArray() || base.size() != 7)
        return;
    if (m_layout.wholeRecord && (!JsonRead::member(r, "configuration").isIntegral() || !JsonRead::member(r, "posDeg").isArray() || JsonRead::member(r, "posDeg").size() != 7))
        return;
    QStringList texts;
    QVector<double> raw;
    for (Json::ArrayIndex i = 0; i < 7; ++i) {
        if (!JsonRead::at(values, i).isNumeric() || !JsonRead::at(base, i).isNumeric())
            return;
        texts << QString::number(JsonRead::toDouble(JsonRead::at(values, i)), 'f', 4);
        raw << JsonRead::toDouble(JsonRead::at(base, i));
    }
    m_values = texts;
    m_base = raw;
    m_coord = JsonRead::intOf(r, "coord");
    m_received = true;
    for (int i = 0; i < 7 && !m_layout.valuePrefix.isEmpty(); ++i)
        if (auto *label = widget<QLabel>(m_layout.valuePrefix + QString::number(i + 1)))
            label->setText(QString::number(texts.at(i).toDouble(), 'f', 2));
    emit positionTaken(m_coord, m_values);
}

QStringList SearchPointPanel::currentPoint(bool &valid) const
{
    valid = false;
    if (App::Simulation) {
        valid = true;
        return QStringList{"0", "0", "0", "0", "0", "0", "0", "10", "10", "10", "10", "10", "10", "10"};
    }
    if (!m_page || !m_received || m_coord < 0 || m_coord > 3 || m_values.size() != 7)
        return QStringList();
    auto *tool = widget<QComboBox>(m_layout.tool);
    auto *user = widget<QComboBox>(m_layout.user);
    QStringList list{QString::number(m_coord), m_coord == 0 ? QStringLiteral("0") : QStringLiteral("1"),
                     QStringLiteral("0"), QString::number(tool ? std::max(0, tool->currentIndex()) : 0),
                     QString::number(user ? std::max(0, user->currentIndex()) : 0), QStringLiteral("0"),
                     QStringLiteral("0")};
    list << m_values;
    valid = true;
    return list;
}

bool SearchPointPanel::currentRecord(QVector<double> &block) const
{
    bool valid = false;
    const QStringList list = currentPoint(valid);
    if (!valid)
        return false;
    block = QVector<double>(21, 0.0);
    for (int i = 0; i < 7; ++i)
        block[i] = list.at(i).toDouble();
    for (int i = 0; i < 7; ++i)
        block[7 + i] = App::Simulation ? list.at(7 + i).toDouble() : m_base.value(i);
    // The simulated centre has no seventh axis.
    if (App::Simulation)
        block[13] = 0;
    return true;
}

// ---------------------------------------------------------------- the named point

void SearchPointPanel::showCoord(int coord)
{
    if (!m_page || coord < 0 || coord > 3)
        return;
    if (auto *box = widget<QComboBox>(m_layout.targetCoordBox))
        box->setCurrentIndex(coord);
    if (auto *label = widget<QLabel>(m_layout.targetCoordLabel))
        label->setText(coordText(coord));
}

void SearchPointPanel::showTarget(int coord, const QStringList &values)
{
    if (!m_page || m_layout.targetPrefix.isEmpty())
        return;
    showCoord(coord);
    for (int i = 0; i < 7; ++i)
        if (auto *label = widget<QLabel>(m_layout.targetPrefix + QString::number(i + 1)))
            label->setText(values.value(i, QStringLiteral("0")));
}

void SearchPointPanel::showPoint()
{
    if (!m_page)
        return;
    const int source = m_page->pointSource();
    const bool fresh = m_page->isNewPoint();
    const QString name = m_page->shownPointName();
    // An answer for another name no longer counts.
    if (source != 1 || name != m_globalName) {
        m_globalName.clear();
        m_globalValues.clear();
    }
    auto *move = widget<QPushButton>(m_layout.moveButton);
    auto *set = widget<QPushButton>(m_layout.setButton);
    auto *title = widget<QLabel>(m_layout.targetTitle);
    auto *coordBox = widget<QComboBox>(m_layout.targetCoordBox);
    const bool direct = source == 0 || source == 1;
    if (move) {
        if (direct)
            move->setText(pageText(source == 1 ? m_layout.moveGlobalText : m_layout.moveLocalText));
        // The LASER_CIRCLE page leaves its button as it was for a point
        // named by a variable; a click then sends nothing.
        if (direct || !m_layout.laserCircle)
            move->setEnabled(direct && !fresh && !name.isEmpty());
    }
    if (set) {
        if (direct)
            set->setText(pageText(source == 1 ? "将当前位置设为GP点" : "将当前位置设为P点"));
        set->setEnabled(direct && !fresh && !name.isEmpty());
    }
    if (title)
        title->setText(source == 0 ? tr("P点位置") : source == 1 ? tr("GP点位置") : tr("未定义"));
    if (coordBox)
        coordBox->setEnabled(!fresh);
    if (!direct || fresh) {
        // A new point has no values yet; it takes the current frame.
        showTarget(fresh ? m_coord : -1, QStringList());
        return;
    }
    if (source == 1) {
        // The column changes only when the controller answers for the name.
        requestGlobal(name);
        return;
    }
    // A stored point shows the frames it was taught with.
    JobPosition *p = programPointOf(m_page->sink(), name);
    if (!p)
        return;
    QStringList texts;
    for (int i = 0; i < 7; ++i)
        texts << QString::number(p->data[7 + i], 'f', 2);
    showFrames(p->data[3], p->data[4]);
    showTarget(int(p->data[0]), texts);
}

void SearchPointPanel::showFrames(double tool, double user)
{
    auto *toolBox = widget<QComboBox>(m_layout.tool);
    auto *userBox = widget<QComboBox>(m_layout.user);
    const int t = int(tool), u = int(user);
    if (toolBox && t >= 0 && t < toolBox->count())
        toolBox->setCurrentIndex(t);
    if (userBox && u >= 0 && u < userBox->count())
        userBox->setCurrentIndex(u);
}

void SearchPointPanel::requestGlobal(const QString &name)
{
    if (name.isEmpty())
        return;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["posName"] = name.toStdString();
    Robot::getInstance()->sendCommand(kReadGlobal, JsonPayload::toBytes(v));
}

void SearchPointPanel::onGlobalPoint(const Json::Value &r)
{
    if (!m_page || !r.isObject() || !JsonRead::member(r, "robot").isIntegral() || JsonRead::intOf(r, "robot") != currentRobotNumber())
        return;
    const Json::Value &raw = r["posValue"];
    if (!raw.isArray() || raw.size() != 14)
        return;
    QVector<double> values;
    for (Json::ArrayIndex i = 0; i < 14; ++i) {
        if (!JsonRead::at(raw, i).isNumeric())
            return;
        values << JsonRead::toDouble(JsonRead::at(raw, i));
    }
    const QString name = JsonRead::textOf(r, "posName");
    // A write counts only once its re-read shows the values written.
    if (!m_pendingGlobal.isEmpty() && name == m_pendingGlobal) {
        bool same = true;
        for (int i = 0; same && i < 14; ++i)
            same = std::fabs(values[i] - m_pendingValues.value(i)) < 1e-6;
        finishGlobalWrite(same);
    }
    if (!m_page->isVisible() || m_page->pointSource() != 1 || name != m_page->shownPointName())
        return;
    m_globalName = name;
    m_globalValues = values;
    showFrames(values[3], values[4]);
    if (m_layout.targetPrefix.isEmpty())
        return;
    const Json::Value &shown = App::isDeg && JsonRead::member(r, "posValueDeg").isArray() && JsonRead::member(r, "posValueDeg").size() == 14
                                   ? r["posValueDeg"]
                                   : raw;
    QStringList texts;
    for (Json::ArrayIndex i = 7; i < 14; ++i)
        texts << QString::number(JsonRead::toDouble(JsonRead::at(shown, i)), 'f', 2);
    showTarget(int(values[0]), texts);
}

bool SearchPointPanel::globalPointKnown(const QString &name) const
{
    return !name.isEmpty() && name == m_globalName && m_globalValues.size() == 14;
}

bool SearchPointPanel::moveToPoint()
{
    if (!m_page)
        return false;
    const int source = m_page->pointSource();
    if ((source != 0 && source != 1) || m_page->isNewPoint())
        return false;
    return requestMoveToPoint(*m_page, m_page->shownPointName());
}

bool SearchPointPanel::positionBlock(QVector<double> &block) const
{
    // Only a position the controller reported since the page opened.
    if (!m_page || !m_received || m_coord < 0 || m_coord > 3 || m_values.size() != 7)
        return false;
    auto *tool = widget<QComboBox>(m_layout.tool);
    auto *user = widget<QComboBox>(m_layout.user);
    block = QVector<double>(JobPosition::kValues, 0.0);
    block[0] = m_coord;
    block[1] = m_coord == 0 ? 0 : 1;
    block[3] = tool ? std::max(0, tool->currentIndex()) : 0;
    block[4] = user ? std::max(0, user->currentIndex()) : 0;
    for (int i = 0; i < 7; ++i)
        block[7 + i] = m_values.at(i).toDouble();
    // Stored orientation angles of a frame point are radians.
    if (App::isDeg && m_coord != 0)
        for (int i = 10; i <= 12; ++i)
            block[i] = degToRad(block[i]);
    return true;
}

void SearchPointPanel::askToWrite()
{
    if (!m_page)
        return;
    const int source = m_page->pointSource();
    if ((source != 0 && source != 1) || m_page->isNewPoint())
        return;
    // No position reported since the page opened: nothing to write.
    if (!m_received) {
        SnackbarMessage::showMessage(tr("获取当前位置坐标失败，请重试！"), 5000, 3, true);
        return;
    }
    m_writeAsked = false;
    if (source == 1) {
        // A global point is shared by every job: technician level, then the
        // question.
        const QPointer<SearchPointPanel> self(this);
        GlobalPointGuard::askBeforeWrite(m_page, [self] {
            if (self)
                self->writeCurrentPosition();
        });
        return;
    }
    m_writeAsked = true;
    showPopMask();
    PromptWidget::getInstance()->showPrompt(50, QString());
    App::pendingOperation = 29;
}

void SearchPointPanel::writeCurrentPosition()
{
    if (!m_page || !m_page->isVisible())
        return;
    const int source = m_page->pointSource();
    const QString name = m_page->shownPointName();
    if ((source != 0 && source != 1) || m_page->isNewPoint() || name.isEmpty())
        return;
    if (source == 1
        && !checkTechnicianLevel(App::userLevel, QCoreApplication::translate("GlobalPointGuard", "修改全局点")))
        return;
    QVector<double> block;
    if (!positionBlock(block)) {
        SnackbarMessage::showMessage(tr("获取当前位置坐标失败，请重试！"), 5000, 3, true);
        return;
    }
    QStringList shown;
    for (int i = 0; i < 7; ++i)
        shown << QString::number(m_values.at(i).toDouble(), 'f', 2);
    if (source == 0) {
        const bool ok = writeProgramPoint(m_page->sink(), name, block);
        SnackbarMessage::showMessage(name + (ok ? tr(" 修改成功!") : tr(" 修改失败!")), 2000, 4, false);
        if (ok)
            showTarget(m_coord, shown);
        return;
    }
    if (!name.startsWith(QLatin1String("GP")))
        return;
    if (!m_pendingGlobal.isEmpty())
        finishGlobalWrite(false); // an earlier write never came back
    Json::Value pos(Json::arrayValue);
    for (int i = 0; i < 7; ++i)
        pos.append(int(block[i]));
    for (int i = 7; i < 14; ++i)
        pos.append(block[i]);
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["posName"] = name.toStdString();
    v["coord"] = m_coord;
    v["pos"] = pos;
    m_pendingGlobal = name;
    m_pendingValues = block.mid(0, 14);
    if (!Robot::getInstance()->sendCommand(kWriteGlobal, JsonPayload::toBytes(v))) {
        finishGlobalWrite(false);
        return;
    }
    // The re-read decides; until then the point counts as not known.
    m_globalName.clear();
    m_globalValues.clear();
    m_readBack->start();
    requestGlobal(name);
}

void SearchPointPanel::finishGlobalWrite(bool ok)
{
    if (m_pendingGlobal.isEmpty())
        return;
    const QString name = m_pendingGlobal;
    m_pendingGlobal.clear();
    m_pendingValues.clear();
    m_readBack->stop();
    SnackbarMessage::showMessage(name + (ok ? tr(" 修改成功!") : tr(" 修改失败!")), 2000, 4, false);
}
