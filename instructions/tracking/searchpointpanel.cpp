#include "tracking/searchpointpanel.h"

#include "instructioneditor.h"

#include "app.h"
#include "currentrobot.h"
#include "jobpointsources.h"
#include "replies.h"
#include "robot.h"

#include <QComboBox>
#include <QEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

int SearchPointPanel::lastTool = 0;
int SearchPointPanel::lastUser = 0;
bool SearchPointPanel::framesFromRobot = true;

namespace {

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

SearchPointPanel::Layout SearchPointPanel::searchLayout()
{
    return {QStringLiteral("m_pDynamicToolCoord"), QStringLiteral("m_pDynamicUserCoord"),
            QStringLiteral("m_pDynamicCoord"), QStringLiteral("Dynamic_Curposvalue"), false};
}

SearchPointPanel::Layout SearchPointPanel::laserCircleLayout()
{
    return {QStringLiteral("m_toolCoord"), QStringLiteral("m_userCoord"), QString(), QString(), true};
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
    auto *tool = qobject_cast<QComboBox *>(page->formWidget(layout.tool));
    auto *user = qobject_cast<QComboBox *>(page->formWidget(layout.user));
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
    const QPointer<SearchPointPanel> guard(this);
    if (layout.laserCircle) {
        jobPointSources().laserCircle = [guard](QVector<double> &block) {
            return guard && guard->currentRecord(block);
        };
    } else if (layout.reader) {
        jobPointSources().*(layout.reader) = [guard](bool &valid) {
            if (!guard) {
                valid = false;
                return QStringList();
            }
            const QStringList point = guard->currentPoint(valid);
            return guard->m_layout.shape ? guard->m_layout.shape(*guard, point, valid) : point;
        };
    }
    if (page->isVisible())
        poll();
}

bool SearchPointPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page && event->type() == QEvent::Show) {
        m_received = false;
        m_values.clear();
        m_timer->start();
        poll();
    }
    return QObject::eventFilter(watched, event);
}

SearchPointPanel::~SearchPointPanel()
{
    if (m_layout.laserCircle)
        jobPointSources().laserCircle = nullptr;
    else if (m_layout.reader)
        jobPointSources().*(m_layout.reader) = nullptr;
}

void SearchPointPanel::forget()
{
    m_received = false;
    m_values.clear();
    m_base.clear();
    m_coord = -1;
}

void SearchPointPanel::poll()
{
    if (!m_page || !m_page->isVisible()) {
        m_timer->stop();
        return;
    }
    const int coord = Robot::getInstance()->coordinationMode();
    if (coord >= 0 && coord <= 3 && !m_layout.coordLabel.isEmpty()) {
        if (auto *label = qobject_cast<QLabel *>(m_page->formWidget(m_layout.coordLabel)))
            label->setText(coordText(m_layout.context, coord));
    }
    m_askedCoord = coord;
    Json::Value v(Json::objectValue);
    v["robot"] = currentRobotNumber();
    v["coord"] = coord;
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    Robot::getInstance()->sendCommand(kCurrentPosition, QByteArray::fromStdString(Json::writeString(b, v)));
}

void SearchPointPanel::onPosition(const Json::Value &r)
{
    if (!m_page || !m_page->isVisible())
        return;
    const Json::Value &values = App::isDeg ? r["posDeg"] : r["pos"];
    // One reply of the current robot in the frame asked for, complete.
    if (!r["robot"].isIntegral() || r["robot"].asInt() != currentRobotNumber() || !r["coord"].isIntegral()
        || r["coord"].asInt() != m_askedCoord || !values.isArray() || values.size() != 7)
        return;
    const Json::Value &base = r["pos"];
    if (!base.isArray() || base.size() != 7)
        return;
    if (m_layout.wholeRecord && (!r["configuration"].isIntegral() || !r["posDeg"].isArray() || r["posDeg"].size() != 7))
        return;
    QStringList texts;
    QVector<double> raw;
    for (Json::ArrayIndex i = 0; i < 7; ++i) {
        if (!values[i].isNumeric() || !base[i].isNumeric())
            return;
        texts << QString::number(values[i].asDouble(), 'f', 4);
        raw << base[i].asDouble();
    }
    m_values = texts;
    m_base = raw;
    m_coord = r["coord"].asInt();
    m_received = true;
    for (int i = 0; i < 7 && !m_layout.valuePrefix.isEmpty(); ++i)
        if (auto *label = qobject_cast<QLabel *>(m_page->formWidget(m_layout.valuePrefix + QString::number(i + 1))))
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
    auto *tool = qobject_cast<QComboBox *>(m_page->formWidget(m_layout.tool));
    auto *user = qobject_cast<QComboBox *>(m_page->formWidget(m_layout.user));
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
    return true;
}
