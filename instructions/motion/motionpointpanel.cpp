#include "motion/motionpointpanel.h"
#include "motion/pointpanelsupport.h"

#include "shared/pointcomboxwidget.h"

#include "pointcodec.h"

#include "instructioneditor.h"

#include "app.h"
#include "command.h"
#include "currentrobot.h"
#include "helpers.h"
#include "jobdocument.h"
#include "jobpointsources.h"
#include "jobprogram.h"
#include "jsonpayload.h"
#include "promptwidget.h"
#include "replies.h"
#include "robot.h"
#include "robottypes.h"
#include "snackbarmessage.h"
#include "switchbutton.h"
#include "jsonread.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTimer>

#include <cmath>

namespace {

const char *const kPanelProperty = "motionPointPanel";

QString tr(const char *text)
{
    return QCoreApplication::translate("PointToPointCommand", text);
}

template <class T> T *child(const InstructionEditor *page, const QString &name)
{
    return page->findChild<T *>(name);
}

bool send(quint16 code, const Json::Value &v)
{
    return PointPanel::send(code, v);
}

// Point fields in use by the robot's family (0: no family).
int familyFields(int type)
{
    const PointCodec::Family f = PointCodec::familyOf(type);
    return f == PointCodec::Family::None ? 0 : PointCodec::fieldCount(f);
}

PointCodec::AngleUnit unit()
{
    return App::isDeg ? PointCodec::AngleUnit::Degrees : PointCodec::AngleUnit::Radians;
}

int selectorValue(const char *key)
{
    QPointer<PointComboxWidget> s = PointComboxWidget::getInstance();
    return s ? std::max(0, s->attributeValue(QString::fromLatin1(key))) : 0;
}

void toast(const QString &text, int msecs = 2000, int logType = 4)
{
    SnackbarMessage::showMessage(text, msecs, logType, true);
}

MotionPointPanel *visiblePanel()
{
    InstructionEditor *page = InstructionEditor::persistentPage(QStringLiteral("PointToPointCommand"));
    return page ? MotionPointPanel::of(page) : nullptr;
}

} // namespace

MotionPointPanel::MotionPointPanel(InstructionEditor *page) : QObject(page), m_page(page), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("motionPointPanel"));
    page->setProperty(kPanelProperty, QVariant::fromValue<QObject *>(this));
    m_timer->setInterval(400);
    connect(m_timer, &QTimer::timeout, this, &MotionPointPanel::poll);
    PointPanel::followVisibility(this, page, [this] { started(); }, [this] { stopped(); });
    m_location = child<QComboBox>(page, QStringLiteral("currentLocation"));
    m_pointCoord = child<QComboBox>(page, QStringLiteral("pPointCombox"));

    Replies::on(0x2F08, this, [this](const Json::Value &r) { onPosition(r); });
    Replies::on(0x5606, this, [this](const Json::Value &r) { onGlobalPoint(r); });
    Replies::on(0x2A13, this, [this](const Json::Value &r) { onConverted(r); });
    // The Cartesian maximum, once the controller told it.
    Replies::on(0x3B06, this, [](const Json::Value &r) {
        const Json::Value &max = JsonRead::member(JsonRead::member(r, "Decare"), "MaxVel");
        if (max.isNumeric())
            App::decareMaxVel = JsonRead::toDouble(max);
    });

    for (const char *name : {"m_Pname", "m_Gname", "m_pLabelPnameHead"})
        if (auto *box = child<QComboBox>(page, QString::fromLatin1(name)))
            connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { showPoint(); });
    // Only the operator's own choice asks for a conversion.
    if (m_pointCoord)
        connect(m_pointCoord, QOverload<int>::of(&QComboBox::activated), this, [this](int coord) {
            const int source = m_page->pointSource();
            if (source != 0 && source != 1)
                return;
            const QString name = m_page->shownPointName();
            Json::Value v = JsonPayload::robotBody(currentRobotNumber());
            v["name"] = name.toStdString();
            const QVector<double> block = source == 0 ? localPoint(name) : m_globalBlock;
            if (block.size() >= 14)
                v["pos"] = PointCodec::conversionPositions(block, 14, false);
            v["targetCoord"] = coord;
            send(kConvert, v);
        });
    if (auto *b = child<QPushButton>(page, QStringLiteral("btnMoveToP")))
        connect(b, &QPushButton::clicked, this, &MotionPointPanel::moveToPoint);
    if (auto *b = child<QPushButton>(page, QStringLiteral("btnSetCurToP")))
        connect(b, &QPushButton::clicked, this, [] { PointPanel::askToSetPoint(); });
    // One confirmation signal serves every point page: only the shown one acts.
    connect(PromptWidget::getInstance(), &PromptWidget::sureModifyPos, this, [this] {
        if (m_page->isVisible())
            teach();
    });
    if (auto *sw = child<SwitchButton>(page, QStringLiteral("handOpSwitchButton"))) {
        sw->setSwitchState(false);
        connect(sw, &QPushButton::pressed, this, [this] { setHandEditing(!m_handEditing); });
    }
    for (int i = 0; i < 7; ++i)
        if (auto *e = child<QLineEdit>(page, QStringLiteral("label_P%1").arg(i)))
            e->setReadOnly(true);
    // A new point follows the coordinate system of the current-position column.
    if (m_location)
        connect(m_location, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this](int) { followLocation(); });
    applyStyles();
    layoutRows(Robot::getInstance()->robotType);
    if (m_location && m_location->isVisible())
        started();
}

void MotionPointPanel::applyStyles()
{
    const auto colour = [](int index) {
        const QStringList colours =
            App::_pThemeColor.size() > index ? App::_pThemeColor : App::defaultThemeColors();
        return colours.value(index);
    };
    const QFont bold10(QStringLiteral("微软雅黑"), 10, QFont::Bold);
    const QFont bold12(QStringLiteral("微软雅黑"), 12, QFont::Bold);
    if (auto *panel = child<QWidget>(m_page, QStringLiteral("ppointtabwidget"))) {
        panel->setFont(makeFont(12, 50));
        for (QLabel *l : panel->findChildren<QLabel *>())
            l->setFont(bold10);
    }
    for (const char *name : {"btnMoveToP", "btnSetCurToP"})
        if (auto *b = child<QPushButton>(m_page, QString::fromLatin1(name))) {
            b->setFocusPolicy(Qt::NoFocus);
            b->setFont(bold12);
            b->setStyleSheet(QStringLiteral("background-color:") + colour(5) + QLatin1Char(';'));
        }
    // The point values take signed numbers of up to six digits and six decimals.
    auto *validator = new QRegExpValidator(QRegExp(QStringLiteral("^(-)?[0-9]{1,6}([\\.][0-9]{1,6})?$")), this);
    for (int i = 0; i < 7; ++i)
        if (auto *e = child<QLineEdit>(m_page, QStringLiteral("label_P%1").arg(i))) {
            e->setValidator(validator);
            e->setFont(makeFont(8, 75));
        }
    if (auto *first = child<QLineEdit>(m_page, QStringLiteral("label_P0")))
        first->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (const char *name : {"currentLocation", "pPointCombox"})
        if (auto *box = child<QComboBox>(m_page, QString::fromLatin1(name)))
            box->setStyleSheet(App::lineEditStyleSheets.value(1));
    for (const char *name : {"m_Pname", "m_Gname", "m_MovlOrMovj", "m_pLabelPnameHead", "movca_spinningbtn",
                             "edge_polishID", "m_pComboBoxCIL", "comboxPageThreeArguTwo"})
        if (auto *box = child<QComboBox>(m_page, QString::fromLatin1(name)))
            box->setStyleSheet(App::lineEditStyleSheets.value(2));
    for (const char *name : {"m_pLineEditValueTwo", "m_pLineEditValueThree", "m_pLineEditValueSix",
                             "m_pLineEditValueSeven", "m_pLineEditValueTime", "edge_polishtimes"})
        if (auto *e = child<QLineEdit>(m_page, QString::fromLatin1(name)))
            e->setStyleSheet(App::lineEditStyleSheets.value(3));
    for (const char *name : {"m_pLabelPageThreeArgu", "m_pLabelPageThreeValue", "m_pLabelPageThreeComment"})
        if (auto *l = child<QLabel>(m_page, QString::fromLatin1(name)))
            l->setStyleSheet(App::lineEditStyleSheets.value(1));
}

int MotionPointPanel::panelRows(int type)
{
    return PointCodec::fieldCount(RobotTypes::family(type));
}

QSize MotionPointPanel::panelSize(int type)
{
    int height = 0;
    switch (RobotTypes::family(type)) {
    case RobotFamily::SevenAxis: height = 280; break;
    case RobotFamily::SixAxis: height = 247; break;
    case RobotFamily::FiveAxis: height = 217; break;
    case RobotFamily::FourAxis: height = 187; break;
    case RobotFamily::ThreeAxisCartesian: height = 157; break;
    case RobotFamily::SingleAxis: height = 100; break;
    case RobotFamily::None: return QSize(); // no family: the panel keeps its size
    }
    // The enlarged layout keeps the panel's proportions.
    const double scale = screenMode == 1 ? 1.28 : 1.0;
    return QSize(int(311 * scale), int(height * scale));
}

void MotionPointPanel::layoutRows(int type, bool resize)
{
    const int rows = panelRows(type);
    for (int k = 1; k <= 7; ++k) {
        const bool on = k <= rows;
        for (const QString &name : {QStringLiteral("label_Axis%1").arg(k), QStringLiteral("label_C%1").arg(k - 1),
                                    QStringLiteral("label_P%1").arg(k - 1)})
            if (auto *w = child<QWidget>(m_page, name))
                w->setVisible(on);
    }
    const QSize size = panelSize(type);
    auto *panel = child<QWidget>(m_page, QStringLiteral("ppointtabwidget"));
    if (!resize || !size.isValid() || !panel)
        return;
    if (panel->minimumSize() == panel->maximumSize())
        panel->setFixedSize(size);
    else
        panel->resize(size);
}

void MotionPointPanel::setCoordinateDisplay(const QString &coordinate, int type)
{
    if (Robot::getInstance()->robotType == R_FOUR_POLAR_COORDINATE_1)
        type = R_FOUR_POLAR_COORDINATE_1;
    int index = -1;
    if (coordinate == tr("关节"))
        index = 0;
    else if (coordinate == tr("直角"))
        index = 1;
    else if (coordinate.left(2) == tr("用户"))
        index = 3;
    else if (coordinate == tr("工具"))
        index = 2;
    // Programmatic: only the operator's own choice asks for a conversion
    // (that connection listens to activated()).
    if (m_pointCoord && index >= 0)
        m_pointCoord->setCurrentIndex(index);
    layoutRows(type);
}

void MotionPointPanel::followLocation()
{
    const int source = m_page->pointSource();
    if (source != 0 || !m_page->isNewPoint() || !m_location || !m_pointCoord)
        return;
    const int type = Robot::getInstance()->robotType;
    layoutRows(type);
    const int coord = m_location->currentIndex();
    if (coord >= 0 && coord <= 3 && (type != R_GENERAL_1S || coord == 0))
        m_pointCoord->setCurrentIndex(coord);
}

MotionPointPanel::~MotionPointPanel() = default;

void MotionPointPanel::leavePointToPage(QComboBox *location)
{
    m_pagePoint = true;
    // The page's own buttons, switch, frame combo and confirmation.
    for (const char *name : {"btnMoveToP", "btnSetCurToP", "handOpSwitchButton"})
        if (auto *b = child<QPushButton>(m_page, QString::fromLatin1(name)))
            disconnect(b, nullptr, this, nullptr);
    if (m_pointCoord)
        disconnect(m_pointCoord, nullptr, this, nullptr);
    disconnect(PromptWidget::getInstance(), &PromptWidget::sureModifyPos, this, nullptr);
    for (int i = 0; i < 7; ++i)
        if (auto *e = child<QLineEdit>(m_page, QStringLiteral("label_P%1").arg(i)))
            e->setReadOnly(false);
    if (location)
        m_location = location;
}

bool MotionPointPanel::currentRecord(QVector<double> &values, int &coord, int &configuration) const
{
    if (!m_hasPosition)
        return false;
    values.clear();
    for (Json::ArrayIndex i = 0; i < 7; ++i)
        values << JsonRead::toDouble(JsonRead::at(JsonRead::member(m_position, "pos"), i));
    coord = JsonRead::intOf(m_position, "coord");
    configuration = JsonRead::intOf(m_position, "configuration");
    return true;
}

MotionPointPanel *MotionPointPanel::of(const InstructionEditor *page)
{
    return page ? qobject_cast<MotionPointPanel *>(page->property(kPanelProperty).value<QObject *>()) : nullptr;
}

void MotionPointPanel::started()
{
    // A record counts only once it arrived while the page is shown.
    m_hasPosition = false;
    m_position = Json::Value();
    for (int i = 0; i < 7; ++i)
        if (auto *l = child<QLabel>(m_page, QStringLiteral("label_C%1").arg(i)))
            l->setText(App::Simulation ? QStringLiteral("10") : QStringLiteral("nan"));
    if (!m_timer->isActive())
        m_timer->start();
    showPoint();
}

void MotionPointPanel::stopped()
{
    m_timer->stop();
}

void MotionPointPanel::poll()
{
    if (!m_page->isVisible()) {
        m_timer->stop();
        return;
    }
    QPointer<PointComboxWidget> selector = PointComboxWidget::getInstance();
    const int type = Robot::getInstance()->robotType;
    if (selector && !m_pagePoint)
        selector->setPostureMode(PointCodec::usesConfiguration(type) ? 1 : PointCodec::usesHand(type) ? 2 : 0);
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    if (m_location && m_location->currentIndex() >= 0)
        v["coord"] = m_location->currentIndex();
    send(kCurrentPosition, v);
}

int MotionPointPanel::fieldCount() const
{
    return familyFields(Robot::getInstance()->robotType);
}

void MotionPointPanel::onPosition(const Json::Value &r)
{
    if (!m_page->isVisible() || !JsonRead::member(r, "pos").isArray() || JsonRead::member(r, "pos").size() < 7)
        return;
    // Records of another robot are dropped, and so are records whose
    // values are not all numbers.
    if (!JsonRead::member(r, "robot").isNumeric() || JsonRead::intOf(r, "robot") != currentRobotNumber())
        return;
    for (Json::ArrayIndex i = 0; i < 7; ++i)
        if (!JsonRead::at(JsonRead::member(r, "pos"), i).isNumeric() || !std::isfinite(JsonRead::toDouble(JsonRead::at(JsonRead::member(r, "pos"), i))))
            return;
    if (JsonRead::member(r, "posDeg").isArray())
        for (Json::ArrayIndex i = 0; i < JsonRead::member(r, "posDeg").size(); ++i)
            if (!JsonRead::at(JsonRead::member(r, "posDeg"), i).isNumeric())
                return;
    m_position = r;
    m_hasPosition = true;
    const int n = fieldCount();
    if (n == 0)
        return;
    const Json::Value &values = App::isDeg && JsonRead::member(r, "posDeg").isArray() ? r["posDeg"] : r["pos"];
    const int coord = JsonRead::intOf(r, "coord");
    for (int i = 0; i < n; ++i) {
        int index = i;
        if (n == 4 && i == 3 && coord != 0)
            index = 5; // the rotation C in every frame but joint
        if (auto *l = child<QLabel>(m_page, QStringLiteral("label_C%1").arg(i)))
            l->setText(QString::number(JsonRead::toDouble(JsonRead::at(values, index)), 'f', 2));
    }
}

QVector<double> MotionPointPanel::blockFromPosition() const
{
    QVector<double> block(21, 0.0);
    const int type = Robot::getInstance()->robotType;
    const int coord = JsonRead::intOf(m_position, "coord");
    block[0] = coord;
    block[1] = coord != 0 ? 1 : 0;
    block[2] = PointCodec::postureValue(type, selectorValue("leftOrRight"), selectorValue("configuration"),
                                        JsonRead::intOf(m_position, "configuration"));
    block[3] = selectorValue("toolcoord");
    block[4] = selectorValue("usercoord");
    for (int i = 0; i < 7; ++i)
        block[7 + i] = JsonRead::toDouble(JsonRead::at(JsonRead::member(m_position, "pos"), i));
    return block;
}

bool MotionPointPanel::currentPoint(QVector<double> &block) const
{
    if (App::Simulation) {
        block = QVector<double>(21, 0.0);
        return true;
    }
    if (!m_hasPosition || fieldCount() == 0)
        return false;
    block = blockFromPosition();
    return true;
}

JobPosition *programPointOf(const InstructionSink *sink, const QString &name)
{
    if (!sink)
        return nullptr;
    // The program being edited: the background-task program, else the job.
    if (sink->isBackgroundTask())
        return sink->taskProgram() ? sink->taskProgram()->findPosition(name.toStdString()) : nullptr;
    return sink->jobDocument() ? sink->jobDocument()->findPosition(name.toStdString()) : nullptr;
}

QVector<double> MotionPointPanel::localPoint(const QString &name) const
{
    return PointPanel::programPoint(m_page->sink(), name);
}

void MotionPointPanel::showBlock(const QVector<double> &block, int decimals)
{
    if (block.size() < 14) {
        for (int i = 0; i < 7; ++i)
            if (auto *e = child<QLineEdit>(m_page, QStringLiteral("label_P%1").arg(i)))
                e->setText(QStringLiteral("0"));
        return;
    }
    const int coord = int(block[0]);
    const QVector<int> rows = PointCodec::familyRows(PointCodec::familyOf(Robot::getInstance()->robotType), coord);
    const QStringList texts = PointCodec::showRows(block, rows, unit(), decimals);
    for (int i = 0; i < 7; ++i)
        if (auto *e = child<QLineEdit>(m_page, QStringLiteral("label_P%1").arg(i)))
            e->setText(texts.value(i, QStringLiteral("0")));
    if (m_pointCoord && coord >= 0 && coord < 4)
        m_pointCoord->setCurrentIndex(coord);
}

void MotionPointPanel::showPoint()
{
    if (m_pagePoint)
        return;
    auto *title = child<QLabel>(m_page, QStringLiteral("label_posname"));
    const int source = m_page->pointSource();
    const bool direct = source == 0 || source == 1;
    const bool fresh = m_page->isNewPoint();
    if (title)
        title->setText(!direct || fresh ? tr("未定义") : m_page->shownPointName());
    static const char *const axisNames[] = {"一", "二", "三", "四", "五", "六", "七"};
    for (int k = 1; k <= 7; ++k)
        if (auto *l = child<QLabel>(m_page, QStringLiteral("label_Axis%1").arg(k)))
            l->setText(tr(axisNames[k - 1]));
    layoutRows(Robot::getInstance()->robotType, false);
    if (m_pointCoord)
        m_pointCoord->setEnabled(direct && !fresh);
    if (!direct || fresh) {
        for (int i = 0; i < 7; ++i)
            if (auto *e = child<QLineEdit>(m_page, QStringLiteral("label_P%1").arg(i)))
                e->setText(QStringLiteral("0"));
        if (m_handEditing)
            setHandEditing(false);
        followLocation();
    } else if (source == 0) {
        const int n = fieldCount();
        showBlock(localPoint(m_page->shownPointName()), n >= 6 ? 4 : 2);
    } else {
        requestGlobal(m_page->shownPointName());
    }
    updateButtons();
}

void MotionPointPanel::updateButtons()
{
    if (m_pagePoint)
        return;
    const int source = m_page->pointSource();
    const bool global = source == 1 || source == 4 || source == 5;
    const bool usable = (source == 0 && !m_page->isNewPoint()) || source == 1;
    if (auto *b = child<QPushButton>(m_page, QStringLiteral("btnMoveToP"))) {
        b->setText(global ? tr("将机器人\n移动到GP点") : tr("将机器人\n移动到P点"));
        b->setEnabled(usable || (source == 1));
    }
    if (auto *b = child<QPushButton>(m_page, QStringLiteral("btnSetCurToP"))) {
        if (m_handEditing)
            b->setText(global ? tr("将修改位置\n设置为GP点") : tr("将修改位置\n设置为P点"));
        else
            b->setText(global ? tr("将当前位置\n设置为GP点") : tr("将当前位置\n设置为P点"));
        b->setEnabled(usable);
    }
    if (auto *sw = child<SwitchButton>(m_page, QStringLiteral("handOpSwitchButton")))
        sw->setEnabled(usable);
}

void MotionPointPanel::requestGlobal(const QString &name)
{
    if (m_globalName != name) {
        m_globalName.clear();
        m_globalBlock.clear();
    }
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["posName"] = name.toStdString();
    send(kReadGlobal, v);
}

bool MotionPointPanel::globalPointKnown(const QString &name) const
{
    return !m_globalBlock.isEmpty() && m_globalName == name;
}

void MotionPointPanel::onGlobalPoint(const Json::Value &r)
{
    const QString name = JsonRead::textOf(r, "posName");
    if (JsonRead::intOf(r, "robot") != currentRobotNumber() || m_page->pointSource() != 1
        || name != m_page->shownPointName() || !JsonRead::member(r, "posValue").isArray() || JsonRead::member(r, "posValue").size() != 14)
        return;
    const QVector<double> block = PointCodec::blockFromJson(r["posValue"], 14);
    if (!m_pendingGlobal.isEmpty() && m_pendingGlobal == name) {
        // A write is confirmed only by reading the same values back.
        bool same = block.size() >= 14;
        for (int i = 0; same && i < 14; ++i)
            same = std::fabs(block[i] - m_pendingValues.value(i)) < 1e-6;
        toast(name + (same ? tr(" 修改成功!") : tr(" 修改失败!")));
        m_pendingGlobal.clear();
        if (!same) {
            m_globalName.clear();
            m_globalBlock.clear();
            return;
        }
    }
    m_globalName = name;
    m_globalBlock = block;
    showBlock(block, 4);
}

void MotionPointPanel::onConverted(const Json::Value &r)
{
    const Json::Value &values = App::isDeg && JsonRead::member(r, "posDeg").isArray() ? r["posDeg"] : r["pos"];
    auto *title = child<QLabel>(m_page, QStringLiteral("label_posname"));
    if (JsonRead::intOf(r, "robot") != currentRobotNumber() || !title
        || JsonRead::textOf(r, "name") != title->text() || !values.isArray() || values.size() < 14)
        return;
    const int type = Robot::getInstance()->robotType;
    const bool remap = type >= 6 && type <= 12 && m_pointCoord && m_pointCoord->currentIndex() != 0;
    static const int plain[] = {7, 8, 9, 10, 11, 12, 13};
    static const int fourAxis[] = {7, 8, 9, 12, 10, 11, 13};
    for (int i = 0; i < 7; ++i)
        if (auto *e = child<QLineEdit>(m_page, QStringLiteral("label_P%1").arg(i)))
            e->setText(QString::number(JsonRead::toDouble(JsonRead::at(values, remap ? fourAxis[i] : plain[i])), 'f', 4));
}

void MotionPointPanel::moveToPoint()
{
    const int source = m_page->pointSource();
    if (source == 0 && m_page->isNewPoint())
        return;
    if (source != 0 && source != 1)
        return;
    moveToNamedPoint(m_page->shownPointName());
}

bool MotionPointPanel::moveToNamedPoint(const QString &name)
{
    return PointPanel::moveRobotTo(m_page->sink(), name);
}

void MotionPointPanel::setHandEditing(bool on)
{
    m_handEditing = on;
    if (auto *sw = child<SwitchButton>(m_page, QStringLiteral("handOpSwitchButton")))
        sw->setSwitchState(on);
    for (int i = 0; i < 7; ++i)
        if (auto *e = child<QLineEdit>(m_page, QStringLiteral("label_P%1").arg(i)))
            e->setReadOnly(!on);
    if (!on && m_page->pointSource() == 0)
        showPoint();
    updateButtons();
}

// Writes 21 values into a point of the program being edited and saves it.
bool writeProgramPoint(InstructionSink *sink, const QString &name, const QVector<double> &block)
{
    QVector<double> values = block;
    values.resize(21);
    return PointPanel::writeProgramPoint(sink, name, values);
}

void MotionPointPanel::onGlobalWritten(const QString &name, const QVector<double> &written)
{
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    Json::Value pos(Json::arrayValue);
    for (int i = 0; i < 14; ++i)
        pos.append(written.value(i));
    v["posName"] = name.toStdString();
    v["coord"] = int(written.value(0));
    v["pos"] = pos;
    m_pendingGlobal = name;
    m_pendingValues = written.mid(0, 14);
    send(kWriteGlobal, v);
    requestGlobal(name);
}

void MotionPointPanel::teach()
{
    if (!m_page->isVisible())
        return;
    if (m_handEditing) {
        applyTypedValues();
        return;
    }
    const int source = m_page->pointSource();
    const QString name = m_page->shownPointName();
    if (!m_hasPosition && !App::Simulation) {
        toast(tr("获取当前位置坐标失败，请重试！"), 5000, 3);
        return;
    }
    // The current values become the shown point.
    const int n = fieldCount();
    for (int i = 0; i < n; ++i) {
        auto *c = child<QLabel>(m_page, QStringLiteral("label_C%1").arg(i));
        auto *p = child<QLineEdit>(m_page, QStringLiteral("label_P%1").arg(i));
        if (c && p)
            p->setText(c->text());
    }
    if (m_pointCoord && m_location)
        m_pointCoord->setCurrentIndex(m_location->currentIndex());
    if (source == 0) {
        if (m_page->isNewPoint())
            return; // taken when the instruction is confirmed
        const bool ok = writeProgramPoint(m_page->sink(), name, blockFromPosition());
        toast(name + (ok ? tr(" 修改成功!") : tr(" 修改失败!")));
        return;
    }
    if (source == 1 && name.startsWith(QLatin1String("GP")))
        onGlobalWritten(name, blockFromPosition());
}

bool MotionPointPanel::applyTypedValues()
{
    if (!m_handEditing)
        return true;
    const int source = m_page->pointSource();
    if (source != 0 && source != 1)
        return true;
    const int type = Robot::getInstance()->robotType;
    const PointCodec::Family family = PointCodec::familyOf(type);
    const QString name = m_page->shownPointName();
    // The stored point: the program's local point, or the global point read.
    QVector<double> block;
    if (source == 0) {
        if (m_page->isNewPoint())
            return false;
        block = localPoint(name);
    } else if (globalPointKnown(name)) {
        block = m_globalBlock;
    }
    if (block.size() < 14)
        return false;
    block.resize(PointCodec::kBlockSize);
    if (family == PointCodec::Family::None)
        return true;
    QStringList texts;
    for (int i = 0; i < PointCodec::fieldCount(family); ++i) {
        auto *e = child<QLineEdit>(m_page, QStringLiteral("label_P%1").arg(i));
        texts << (e ? e->text() : QString());
    }
    const int coord = m_pointCoord ? std::max(0, m_pointCoord->currentIndex()) : 0;
    int bad = 0;
    if (!PointCodec::storeFamilyFields(block, family, coord, texts, unit(), &bad)) {
        static const char *const ordinals[] = {"一", "二", "三", "四", "五", "六", "七"};
        const QString text = (source == 0 ? tr("P点第%1个值不符合规范，请重新修改！") : tr("G点第%1个值不符合规范，请重新修改！"))
                                 .arg(tr(ordinals[qBound(1, bad, 7) - 1]));
        toast(text, 3000, 3);
        return false;
    }
    // A four-axis robot in joint keeps joint values whatever the combo said.
    PointCodec::setCoordinate(block, family == PointCodec::Family::FourAxis && coord == 0 ? 0 : coord);
    block[2] = PointCodec::postureValue(type, selectorValue("leftOrRight"), selectorValue("configuration"),
                                        JsonRead::intOf(m_position, "configuration"));
    block[3] = selectorValue("toolcoord");
    block[4] = selectorValue("usercoord");
    if (source == 1) {
        block[5] = block[6] = 0;
        onGlobalWritten(name, block);
        return true;
    }
    const bool ok = writeProgramPoint(m_page->sink(), name, block);
    toast(name + (ok ? tr(" 修改成功!") : tr(" 修改失败!")));
    return ok;
}

void installMotionPointReader()
{
    jobPointSources().pointToPoint = [](QVector<double> &values) {
        MotionPointPanel *panel = visiblePanel();
        if (!panel)
            return false;
        QVector<double> block;
        if (!panel->currentPoint(block))
            return false;
        values = block;
        return true;
    };
}
