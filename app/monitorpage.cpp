#include "monitorpage.h"

#include "jsonpayload.h"
#include "robot.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <limits>

MonitorBinding::MonitorBinding(QWidget *page, Robot *robot, const QVector<MonitorExchange> &exchanges)
    : QObject(page)
    , m_page(page)
    , m_robot(robot)
{
    for (const MonitorExchange &ex : exchanges) {
        Slot s;
        s.exchange = ex;
        for (const MonitorRow &row : ex.rows) {
            QWidget *w = page->findChild<QWidget *>(row.target);
            if (!w) {
                m_missing << row.target;
                qWarning("monitor page %s: no widget named %s", qPrintable(page->objectName()),
                         qPrintable(row.target));
            }
            s.targets << w;
        }
        if (ex.request != 0) {
            s.timer = new QTimer(this);
            s.timer->setInterval(ex.periodMs);
            connect(s.timer, &QTimer::timeout, this, &MonitorBinding::onTick);
        }
        m_slots << s;
    }
    // Each exchange listens to its own reply (a signal checked by the
    // compiler, or a command code).
    for (int i = 0; i < m_slots.size(); ++i)
        m_slots[i].exchange.reply.listen(robot, this, [this, i](const QByteArray &data) { applyReply(i, data); });
    page->installEventFilter(this);
    updateTimers();
}

void MonitorBinding::setExchangeEnabled(int exchange, bool on)
{
    if (exchange < 0 || exchange >= m_slots.size())
        return;
    m_slots[exchange].enabled = on;
    updateTimers();
}

bool MonitorBinding::isPolling(int exchange) const
{
    if (exchange < 0 || exchange >= m_slots.size() || !m_slots[exchange].timer)
        return false;
    return m_slots[exchange].timer->isActive();
}

bool MonitorBinding::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        QTimer::singleShot(0, this, &MonitorBinding::updateTimers);
    return QObject::eventFilter(watched, event);
}

void MonitorBinding::updateTimers()
{
    const bool shown = m_page && m_page->isVisible();
    for (Slot &s : m_slots) {
        if (!s.timer)
            continue;
        const bool run = shown && s.enabled;
        if (run && !s.timer->isActive())
            s.timer->start();
        else if (!run && s.timer->isActive())
            s.timer->stop();
    }
}

void MonitorBinding::onTick()
{
    for (int i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].timer == sender())
            send(i);
}

void MonitorBinding::send(int i)
{
    // A page hidden since the last tick sends nothing.
    if (!m_page || !m_page->isVisible()) {
        updateTimers();
        return;
    }
    const MonitorExchange &ex = m_slots[i].exchange;
    if (ex.beforeSend)
        ex.beforeSend();
    if (m_robot)
        m_robot->sendCommand(ex.request, ex.payload ? ex.payload() : QByteArray());
}

void MonitorBinding::applyReply(int i, const QByteArray &data)
{
    if (i < 0 || i >= m_slots.size())
        return;
    Json::Value reply;
    if (!JsonPayload::parse(data, reply) || !reply.isObject())
        return;
    const Slot &s = m_slots[i];
    if (s.exchange.accept && !s.exchange.accept(reply))
        return;
    for (int r = 0; r < s.exchange.rows.size(); ++r) {
        const MonitorRow &row = s.exchange.rows[r];
        QString text;
        if (showRow(row, reply, s.targets.value(r), &text))
            m_last.insert(row.target, text);
    }
    if (s.exchange.afterApply)
        s.exchange.afterApply(reply);
}

bool MonitorBinding::showRow(const MonitorRow &row, const Json::Value &reply, QWidget *w, QString *shown)
{
    if (row.requireKey && !reply.isMember(row.key.toStdString()))
        return false;
    if (!row.alsoRequire.isEmpty() && !reply.isMember(row.alsoRequire.toStdString()))
        return false;
    Json::Value v = reply.get(row.key.toStdString(), Json::Value());
    if (row.index >= 0)
        v = (v.isArray() && Json::ArrayIndex(row.index) < v.size()) ? v[Json::ArrayIndex(row.index)] : Json::Value();
    const QString text = formatValue(row, v);
    if (shown)
        *shown = text;
    if (!w)
        return true;
    if (row.format == MonitorFormat::Lamp)
        w->setStyleSheet(text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(text);
    return true;
}

int MonitorBinding::toInt32(const Json::Value &v)
{
    if (v.isBool())
        return v.asBool() ? 1 : 0;
    if (!v.isNumeric())
        return 0;
    const double d = v.asDouble();
    if (!std::isfinite(d) || d > std::numeric_limits<int>::max() || d < std::numeric_limits<int>::min())
        return 0;
    return int(d);
}

double MonitorBinding::toDouble(const Json::Value &v)
{
    if (v.isBool())
        return v.asBool() ? 1.0 : 0.0;
    return v.isNumeric() ? v.asDouble() : 0.0;
}

bool MonitorBinding::toBool(const Json::Value &v)
{
    if (v.isBool())
        return v.asBool();
    return v.isNumeric() && v.asDouble() != 0.0;
}

QString MonitorBinding::formatGeneral(double value)
{
    return QString::number(value, 'g', 6);
}

QString MonitorBinding::formatValue(const MonitorRow &row, const Json::Value &v)
{
    switch (row.format) {
    case MonitorFormat::Integer:
        return QString::number(toInt32(v));
    case MonitorFormat::General:
        return formatGeneral(toDouble(v));
    case MonitorFormat::Fixed:
        return QString::number(toDouble(v), 'f', row.decimals);
    case MonitorFormat::Text:
        return v.isString() ? QString::fromStdString(v.asString()) : QString();
    case MonitorFormat::Lamp:
    {
        int key = toInt32(v);
        if (!row.lamps.contains(key))
            key = toBool(v) ? 1 : 0;
        return row.lamps.value(key);
    }
    case MonitorFormat::Custom:
        return row.formatter ? row.formatter(v) : QString();
    }
    return QString();
}
