#include "monitorpage.h"

#include "jsonread.h"
#include "robot.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QTimer>
#include <QWidget>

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
    if (!JsonRead::object(data, reply))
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
    if (row.requireKey && !JsonRead::has(reply, row.key))
        return false;
    if (!row.alsoRequire.isEmpty() && !JsonRead::has(reply, row.alsoRequire))
        return false;
    const Json::Value &member = JsonRead::member(reply, row.key);
    const Json::Value &v = row.index >= 0 ? JsonRead::at(member, row.index) : member;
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

QString MonitorBinding::formatGeneral(double value)
{
    return QString::number(value, 'g', 6);
}

QString MonitorBinding::formatValue(const MonitorRow &row, const Json::Value &v)
{
    switch (row.format) {
    case MonitorFormat::Integer:
        return QString::number(JsonRead::toInt(v));
    case MonitorFormat::General:
        return formatGeneral(JsonRead::toDouble(v));
    case MonitorFormat::Fixed:
        return QString::number(JsonRead::toDouble(v), 'f', row.decimals);
    case MonitorFormat::Text:
        return JsonRead::toText(v);
    case MonitorFormat::Lamp:
    {
        int key = JsonRead::toInt(v);
        if (!row.lamps.contains(key))
            key = JsonRead::toBool(v) ? 1 : 0;
        return row.lamps.value(key);
    }
    case MonitorFormat::Custom:
        return row.formatter ? row.formatter(v) : QString();
    }
    return QString();
}
