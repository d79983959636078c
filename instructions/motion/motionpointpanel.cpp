#include "motionpointpanel.h"

#include "pointcomboxwidget.h"

#include "instructioneditor.h"

#include "app.h"
#include "command.h"
#include "currentrobot.h"
#include "helpers.h"
#include "jobdocument.h"
#include "jobpointsources.h"
#include "jobprogram.h"
#include "promptwidget.h"
#include "replies.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "switchbutton.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

QByteArray compact(const Json::Value &v)
{
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    return QByteArray::fromStdString(Json::writeString(w, v));
}

bool send(quint16 code, const Json::Value &v)
{
    return Robot::getInstance()->sendCommand(code, compact(v));
}

// Point fields in use by robot family (0: no family).
int familyFields(int type)
{
    switch (type) {
    case R_GENERAL_7S: return 7;
    case R_GENERAL_6S: case R_GENERAL_6S_1: case R_SIXAXIS_SPRAY_ZKT: case R_GENERAL_6S_2: return 6;
    case R_GENERAL_5S: return 5;
    case R_SCARA: case R_SCARA_1: case R_FOURAXIS_PALLET: case R_FOURAXIS_PALLET_1: case R_FOURAXIS:
    case R_FOUR_CARTESIAN_COORDINATE: case R_FOUR_POLAR_COORDINATE_1: case R_SCARA_THREEAXIS: case R_SCARA_TWOAXIS:
        return 4;
    case R_THREE_CARTESIAN_COORDINATE: case R_THREE_CARTESIAN_COORDINATE_1: return 3;
    case R_GENERAL_1S: return 1;
    default: return 0;
    }
}

bool handFamily(int type)
{
    return familyFields(type) == 4;
}

// The posture value a taught or typed point takes.
int posture(int type, int configurationChoice, int reportedConfiguration, int hand)
{
    if (type == R_GENERAL_6S || type == R_GENERAL_6S_2)
        return configurationChoice != 0 ? configurationChoice - 1 : reportedConfiguration;
    if (handFamily(type))
        return hand;
    return 0;
}

int selectorValue(const char *key)
{
    QPointer<PointComboxWidget> s = PointComboxWidget::getInstance();
    return s ? std::max(0, s->attributeValue(QString::fromLatin1(key))) : 0;
}

QString nameOfCoord(int coord)
{
    static const char *const names[] = {"关节", "直角", "工具", "用户"};
    return coord >= 0 && coord < 4 ? tr(names[coord]) : QString();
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
    page->installEventFilter(this);
    m_location = child<QComboBox>(page, QStringLiteral("currentLocation"));
    m_pointCoord = child<QComboBox>(page, QStringLiteral("pPointCombox"));

    Replies::on(0x2F08, this, [this](const Json::Value &r) { onPosition(r); });
    Replies::on(0x5606, this, [this](const Json::Value &r) { onGlobalPoint(r); });
    Replies::on(0x2A13, this, [this](const Json::Value &r) { onConverted(r); });
    // The Cartesian maximum, once the controller told it.
    Replies::on(0x3B06, this, [](const Json::Value &r) {
        const Json::Value &max = r["Decare"]["MaxVel"];
        if (max.isNumeric())
            App::decareMaxVel = max.asDouble();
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
            Json::Value v(Json::objectValue);
            v["name"] = name.toStdString();
            v["robot"] = currentRobotNumber();
            QStringList values = source == 0 ? localPointTexts(name) : m_globalTexts.mid(1);
            if (values.size() == 14) {
                Json::Value pos(Json::arrayValue);
                const int frame = values.value(0).left(1).toInt();
                for (int i = 0; i < 14; ++i) {
                    if (i < 7) {
                        pos.append(i == 0 ? frame : values.at(i).toInt());
                        continue;
                    }
                    double x = values.at(i).toDouble();
                    if (App::isDeg && frame != 0 && i >= 10 && i <= 12)
                        x = degToRad(x);
                    pos.append(x);
                }
                v["pos"] = pos;
            }
            v["targetCoord"] = coord;
            send(kConvert, v);
        });
    if (auto *b = child<QPushButton>(page, QStringLiteral("btnMoveToP")))
        connect(b, &QPushButton::clicked, this, &MotionPointPanel::moveToPoint);
    if (auto *b = child<QPushButton>(page, QStringLiteral("btnSetCurToP")))
        connect(b, &QPushButton::clicked, this, [] {
            showPopMask();
            PromptWidget::getInstance()->showPrompt(50, QString());
            App::pendingOperation = 29;
        });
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
    if (m_location && m_location->isVisible())
        started();
}

MotionPointPanel::~MotionPointPanel() = default;

MotionPointPanel *MotionPointPanel::of(const InstructionEditor *page)
{
    return page ? qobject_cast<MotionPointPanel *>(page->property(kPanelProperty).value<QObject *>()) : nullptr;
}

bool MotionPointPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page) {
        if (event->type() == QEvent::Show)
            started();
        else if (event->type() == QEvent::Hide)
            stopped();
    }
    return QObject::eventFilter(watched, event);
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
    if (selector)
        selector->setPostureMode(type == R_GENERAL_6S || type == R_GENERAL_6S_2 ? 1
                                 : (type == R_SCARA || type == R_SCARA_1 || type == R_FOUR_POLAR_COORDINATE_1
                                    || type == R_SCARA_THREEAXIS || type == R_SCARA_TWOAXIS) ? 2 : 0);
    Json::Value v(Json::objectValue);
    v["robot"] = currentRobotNumber();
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
    if (!m_page->isVisible() || !r["pos"].isArray() || r["pos"].size() < 7)
        return;
    // Records of another robot are dropped.
    if (r["robot"].asInt() != currentRobotNumber())
        return;
    m_position = r;
    m_hasPosition = true;
    const int n = fieldCount();
    if (n == 0)
        return;
    const Json::Value &values = App::isDeg && r["posDeg"].isArray() ? r["posDeg"] : r["pos"];
    const int coord = r["coord"].asInt();
    for (int i = 0; i < n; ++i) {
        int index = i;
        if (n == 4 && i == 3 && coord != 0)
            index = 5; // the rotation C in every frame but joint
        if (auto *l = child<QLabel>(m_page, QStringLiteral("label_C%1").arg(i)))
            l->setText(QString::number(values[index].asDouble(), 'f', 2));
    }
}

QVector<double> MotionPointPanel::blockFromPosition() const
{
    QVector<double> block(21, 0.0);
    const int type = Robot::getInstance()->robotType;
    const int coord = m_position["coord"].asInt();
    block[0] = coord;
    block[1] = coord != 0 ? 1 : 0;
    block[2] = posture(type, selectorValue("configuration"), m_position["configuration"].asInt(),
                       selectorValue("leftOrRight"));
    block[3] = selectorValue("toolcoord");
    block[4] = selectorValue("usercoord");
    for (int i = 0; i < 7; ++i)
        block[7 + i] = m_position["pos"][i].asDouble();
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

QStringList MotionPointPanel::localPointTexts(const QString &name) const
{
    InstructionSink *sink = m_page->sink();
    if (!sink)
        return QStringList();
    // The program being edited: the background-task program, else the job.
    if (sink->isBackgroundTask()) {
        JobProgram *program = sink->taskProgram();
        JobPosition *p = program ? program->findPosition(name.toStdString()) : nullptr;
        QStringList texts;
        if (p)
            for (int i = 0; i < 14; ++i)
                texts << QString::number(p->data[i], 'g', 10);
        return texts;
    }
    JobDocument *doc = sink->jobDocument();
    if (!doc)
        return QStringList();
    const QStringList entry = doc->positionTexts(1).value(name.left(4));
    return entry.size() >= 15 ? entry.mid(1, 14) : QStringList();
}

void MotionPointPanel::showValues(const QStringList &values, int decimals)
{
    const int n = fieldCount() == 0 ? 7 : fieldCount();
    const int coord = values.value(0).left(1).toInt();
    for (int i = 0; i < 7; ++i) {
        auto *e = child<QLineEdit>(m_page, QStringLiteral("label_P%1").arg(i));
        if (!e)
            continue;
        if (i >= n || values.size() < 14) {
            e->setText(values.isEmpty() ? QStringLiteral("0") : e->text());
            continue;
        }
        int index = 7 + i;
        if (n == 4 && i == 3 && coord != 0)
            index = 12;
        e->setText(decimals < 0 ? values.at(index) : QString::number(values.at(index).toDouble(), 'f', decimals));
    }
    if (m_pointCoord && values.size() >= 1 && coord >= 0 && coord < 4)
        m_pointCoord->setCurrentIndex(coord);
}

void MotionPointPanel::showPoint()
{
    auto *title = child<QLabel>(m_page, QStringLiteral("label_posname"));
    const int source = m_page->pointSource();
    const bool direct = source == 0 || source == 1;
    const bool fresh = m_page->isNewPoint();
    if (title)
        title->setText(!direct || fresh ? tr("未定义") : m_page->shownPointName());
    if (!direct || fresh) {
        for (int i = 0; i < 7; ++i)
            if (auto *e = child<QLineEdit>(m_page, QStringLiteral("label_P%1").arg(i)))
                e->setText(QStringLiteral("0"));
        if (m_handEditing)
            setHandEditing(false);
    } else if (source == 0) {
        const int n = fieldCount();
        showValues(localPointTexts(m_page->shownPointName()), n >= 6 ? 4 : 2);
    } else {
        requestGlobal(m_page->shownPointName());
    }
    updateButtons();
}

void MotionPointPanel::updateButtons()
{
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
    if (m_globalTexts.value(0) != name)
        m_globalTexts.clear();
    Json::Value v(Json::objectValue);
    v["robot"] = currentRobotNumber();
    v["posName"] = name.toStdString();
    send(kReadGlobal, v);
}

bool MotionPointPanel::globalPointKnown(const QString &name) const
{
    return m_globalTexts.size() == 15 && m_globalTexts.value(0) == name;
}

void MotionPointPanel::onGlobalPoint(const Json::Value &r)
{
    const QString name = QString::fromStdString(r["posName"].asString());
    if (r["robot"].asInt() != currentRobotNumber() || m_page->pointSource() != 1
        || name != m_page->shownPointName() || !r["posValue"].isArray() || r["posValue"].size() != 14)
        return;
    const Json::Value &values = App::isDeg && r["posValueDeg"].isArray() && r["posValueDeg"].size() == 14
                                    ? r["posValueDeg"] : r["posValue"];
    QStringList texts{name};
    for (Json::ArrayIndex i = 0; i < 14; ++i)
        texts << (i < 7 ? QString::number(int(values[i].asDouble())) : QString::number(values[i].asDouble(), 'f', 4));
    if (!m_pendingGlobal.isEmpty() && m_pendingGlobal == name) {
        // A write is confirmed only by reading the same values back.
        bool same = true;
        for (int i = 0; i < 14; ++i)
            same = same && std::fabs(r["posValue"][i].asDouble() - m_pendingValues.value(i)) < 1e-6;
        toast(name + (same ? tr(" 修改成功!") : tr(" 修改失败!")));
        m_pendingGlobal.clear();
        if (!same) {
            m_globalTexts.clear();
            return;
        }
    }
    m_globalTexts = texts;
    showValues(texts.mid(1), -1);
}

void MotionPointPanel::onConverted(const Json::Value &r)
{
    const Json::Value &values = App::isDeg && r["posDeg"].isArray() ? r["posDeg"] : r["pos"];
    auto *title = child<QLabel>(m_page, QStringLiteral("label_posname"));
    if (r["robot"].asInt() != currentRobotNumber() || !title
        || QString::fromStdString(r["name"].asString()) != title->text() || !values.isArray() || values.size() < 14)
        return;
    const int type = Robot::getInstance()->robotType;
    const bool remap = type >= 6 && type <= 12 && m_pointCoord && m_pointCoord->currentIndex() != 0;
    static const int plain[] = {7, 8, 9, 10, 11, 12, 13};
    static const int fourAxis[] = {7, 8, 9, 12, 10, 11, 13};
    for (int i = 0; i < 7; ++i)
        if (auto *e = child<QLineEdit>(m_page, QStringLiteral("label_P%1").arg(i)))
            e->setText(QString::number(values[remap ? fourAxis[i] : plain[i]].asDouble(), 'f', 4));
}

void MotionPointPanel::moveToPoint()
{
    const int source = m_page->pointSource();
    if (source == 0 && m_page->isNewPoint())
        return;
    Robot *robot = Robot::getInstance();
    if (robot->operationMode() != TEACH_MODE || robot->servoStatus() != 3 || robot->deadmanState() != 1)
        return;
    if (source != 0 && source != 1)
        return;
    Json::Value v(Json::objectValue);
    v["robot"] = currentRobotNumber();
    v["posName"] = m_page->shownPointName().toStdString();
    if (App::isResetJob) {
        v["jobName"] = kResetProgramName;
        v["suffixname"] = kResetProgramSuffix;
    } else {
        InstructionSink *sink = m_page->sink();
        v["jobName"] = (sink ? sink->openJobName() : QString()).toStdString();
        v["suffixname"] = currentJobSuffix().toStdString();
    }
    send(kMove, v);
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

namespace {

// Writes 21 values into a point of the program being edited and tells the
// controller (0x3125), then saves; the job's own document does both for a
// job point.
bool writeLocalPoint(InstructionSink *sink, const QString &name, const QVector<double> &block)
{
    if (!sink)
        return false;
    if (sink->isBackgroundTask()) {
        // Only the background-task program changes; the open job's point of
        // the same name is left alone.
        JobProgram *program = sink->taskProgram();
        JobPosition *p = program ? program->findPosition(name.toStdString()) : nullptr;
        if (!p)
            return false;
        for (int i = 0; i < 21; ++i)
            p->data[i] = block.value(i);
        Json::Value v(Json::objectValue);
        v["robotpos"] = p->toJson();
        v["time"] = currentTimestamp();
        v["robot"] = currentRobotNumber();
        send(0x3125, v);
        writeLog(QCoreApplication::translate("QObject", "发送修改 %1点").arg(name), 1);
        return sink->saveTaskProgram();
    }
    JobDocument *doc = sink->jobDocument();
    if (!doc)
        return false;
    double values[21];
    for (int i = 0; i < 21; ++i)
        values[i] = block.value(i);
    return doc->setPointValues(name, values) && doc->saveJob();
}

} // namespace

void MotionPointPanel::onGlobalWritten(const QString &name, const QVector<double> &written)
{
    Json::Value v(Json::objectValue);
    Json::Value pos(Json::arrayValue);
    for (int i = 0; i < 14; ++i)
        pos.append(written.value(i));
    v["posName"] = name.toStdString();
    v["coord"] = int(written.value(0));
    v["robot"] = currentRobotNumber();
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
        const bool ok = writeLocalPoint(m_page->sink(), name, blockFromPosition());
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
    const int n = familyFields(type);
    const QString name = m_page->shownPointName();
    if (source == 0 && m_page->isNewPoint())
        return false;
    if (source == 1 && !globalPointKnown(name))
        return false;
    static const char *const ordinals[] = {"一", "二", "三", "四", "五", "六", "七"};
    double t[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
        auto *e = child<QLineEdit>(m_page, QStringLiteral("label_P%1").arg(i));
        bool ok = false;
        t[i] = e ? e->text().toDouble(&ok) : 0;
        if (!ok) {
            const QString text = (source == 0 ? QStringLiteral("P点第%1个值不符合规范，请重新修改！")
                                              : QStringLiteral("G点第%1个值不符合规范，请重新修改！"))
                                     .arg(tr(ordinals[i]));
            toast(text, 3000, 3);
            return false;
        }
    }
    const int coord = m_pointCoord ? std::max(0, m_pointCoord->currentIndex()) : 0;
    QVector<double> block(21, 0.0);
    if (source == 0) {
        // Start from the stored point: values the page does not show stay.
        const QStringList stored = localPointTexts(name);
        for (int i = 0; i < stored.size() && i < 14; ++i)
            block[i] = stored.at(i).toDouble();
        if (InstructionSink *sink = m_page->sink()) {
            JobPosition *p = nullptr;
            if (sink->isBackgroundTask() && sink->taskProgram())
                p = sink->taskProgram()->findPosition(name.toStdString());
            else if (!sink->isBackgroundTask() && sink->jobDocument())
                p = sink->jobDocument()->findPosition(name.toStdString());
            if (!p)
                return false;
            for (int i = 0; i < 21; ++i)
                block[i] = p->data[i];
        }
    }
    if (n == 0)
        return true;
    const bool fourJoint = n == 4 && coord == 0;
    block[0] = fourJoint ? 0 : coord;
    block[1] = block[0] != 0 ? 1 : 0;
    block[2] = posture(type, selectorValue("configuration"), m_position["configuration"].asInt(),
                       selectorValue("leftOrRight"));
    block[3] = selectorValue("toolcoord");
    block[4] = selectorValue("usercoord");
    const bool degrees = App::isDeg && block[0] != 0;
    const auto conv = [degrees](double x) { return degrees ? degToRad(x) : x; };
    // A robot without an A angle of its own gets pi (180 degrees when typed
    // and shown in degrees).
    const double fixedA = source == 1 && degrees ? 180.0 : 3.14159;
    double v[7] = {0, 0, 0, 0, 0, 0, 0};
    switch (n) {
    case 7: v[0] = t[0]; v[1] = t[1]; v[2] = t[2]; v[3] = t[3]; v[4] = t[4]; v[5] = t[5]; v[6] = t[6]; break;
    case 6: v[0] = t[0]; v[1] = t[1]; v[2] = t[2]; v[3] = t[3]; v[4] = t[4]; v[5] = t[5]; break;
    case 5: v[0] = t[0]; v[1] = t[1]; v[2] = t[2]; v[3] = t[3]; v[4] = t[4]; break;
    case 4:
        if (fourJoint) {
            v[0] = t[0]; v[1] = t[1]; v[2] = t[2]; v[3] = t[3];
        } else {
            v[0] = t[0]; v[1] = t[1]; v[2] = t[2]; v[3] = fixedA; v[5] = t[3];
        }
        break;
    case 3: v[0] = t[0]; v[1] = t[1]; v[2] = t[2]; v[3] = fixedA; break;
    case 1: v[0] = t[0]; break;
    default: break;
    }
    for (int i = 0; i < 7; ++i)
        block[7 + i] = i >= 3 && i <= 5 ? conv(v[i]) : v[i];
    if (n == 3 || (n == 4 && !fourJoint))
        block[10] = source == 1 ? conv(fixedA) : fixedA;
    if (source == 1) {
        onGlobalWritten(name, block);
        return true;
    }
    const bool ok = writeLocalPoint(m_page->sink(), name, block);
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
