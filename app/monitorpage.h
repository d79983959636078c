#pragma once
// The shared mechanism of the status and monitor pages: a page declares, per
// exchange with the controller, the request code, its payload, the poll
// period and the reply signal of the robot object, then the rows that carry a
// reply value into a widget of its form (JSON key, array index, target widget
// object name, format, lamp images). The binding polls only while its page is
// shown, fills the rows from every accepted reply and keeps the last value of
// each row, so a page that gets no reply keeps what it showed.
#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <json/json.h>

#include "replysource.h"

class QTimer;
class Robot;
class QWidget;

namespace MonitorFormat {
enum Kind {
    Integer,   // 32-bit integer, a fraction truncated toward zero
    General,   // %g with 6 significant digits
    Fixed,     // fixed point with `decimals` decimals
    Text,      // the string as it is
    Lamp,      // a style sheet from the row's lamp map
    Custom     // the row's own formatter
};
}

struct MonitorRow {
    QString key;                 // JSON member of the reply
    int index = -1;              // element of an array member; -1 for a plain member
    QString target;              // object name of the widget that shows it
    MonitorFormat::Kind format = MonitorFormat::Text;
    int decimals = 3;            // Fixed
    QMap<int, QString> lamps;    // Lamp: integer value -> style sheet
    std::function<QString(const Json::Value &)> formatter;   // Custom
    bool requireKey = false;     // a reply without the key leaves the row alone
    QString alsoRequire;         // a member that must be present as well (pairs)
};

struct MonitorExchange {
    quint16 request = 0;                        // 0: nothing is polled
    std::function<QByteArray()> payload;        // empty: a bare code
    int periodMs = 400;
    // The reply: a named signal of the robot object (`reply = &Robot::...`)
    // or a command code (`reply = ReplySource::reply(0x....)`).
    ReplySource reply;
    std::function<bool(const Json::Value &)> accept;   // optional filter of replies
    std::function<void()> beforeSend;           // runs at every tick (row visibility)
    std::function<void(const Json::Value &)> afterApply;   // page code after the rows
    QVector<MonitorRow> rows;
};

class MonitorBinding : public QObject
{
    Q_OBJECT
public:
    // Binds `page` (the widget whose children carry the target names) to the
    // robot object `robot`; the exchanges poll while the page is visible.
    MonitorBinding(QWidget *page, Robot *robot, const QVector<MonitorExchange> &exchanges);

    // Target names that no child of the page carries (a table error).
    QStringList missingTargets() const { return m_missing; }
    // The last text (or style sheet of a lamp) each target was given.
    QString lastValue(const QString &target) const { return m_last.value(target); }
    // Turns polling of one exchange on or off (a tab that is not shown).
    void setExchangeEnabled(int exchange, bool on);
    bool isPolling(int exchange) const;
    // Feeds one reply as if the robot object had emitted it.
    void applyReply(int exchange, const QByteArray &data);

    static QString formatValue(const MonitorRow &row, const Json::Value &value);
    // Shows one row of a reply (an object) in `target` (may be null) and
    // gives its text; false when the reply lacks what the row requires.
    static bool showRow(const MonitorRow &row, const Json::Value &reply, QWidget *target, QString *shown = nullptr);
    static QString formatGeneral(double value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onTick();

private:
    struct Slot {
        MonitorExchange exchange;
        QTimer *timer = nullptr;
        QVector<QPointer<QWidget>> targets;
        bool enabled = true;
    };
    void updateTimers();
    void send(int exchange);

    QPointer<QWidget> m_page;
    Robot *m_robot = nullptr;
    QVector<Slot> m_slots;
    QHash<QString, QString> m_last;
    QStringList m_missing;
};
