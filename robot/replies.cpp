#include "replies.h"

#include "replyguard.h"
#include "robot.h"

#include <QHash>
#include <QPointer>
#include <QVector>

#include <algorithm>

namespace {

struct Entry {
    QPointer<QObject> context;
    Replies::ReplyHandler handler;
};

// Lives in the GUI thread beside the robot object; handlers of a code are
// called in the order they were added.
class ReplyRouter : public QObject
{
public:
    static ReplyRouter *instance()
    {
        static ReplyRouter *router = new ReplyRouter;
        return router;
    }

    void attach(Robot *robot) { connect(robot, &Robot::replyReceived, this, &ReplyRouter::route); }

    void add(quint16 code, QObject *context, Replies::ReplyHandler handler)
    {
        m_entries[code].append(Entry{context, std::move(handler)});
        connect(context, &QObject::destroyed, this, [this, code] { prune(code); });
    }

    int count(quint16 code)
    {
        prune(code);
        return m_entries.value(code).size();
    }

private:
    void route(const ControllerReply &reply)
    {
        const auto it = m_entries.constFind(reply.code);
        if (it == m_entries.constEnd())
            return;
        // A handler may add or drop handlers: walk a copy.
        const QVector<Entry> entries = it.value();
        // A handler that throws loses this reply; the next ones still get it.
        for (const Entry &e : entries) {
            if (e.context)
                ReplyGuard::call(reply.code, reply.data, [&] { e.handler(reply); });
        }
    }

    void prune(quint16 code)
    {
        auto it = m_entries.find(code);
        if (it == m_entries.end())
            return;
        QVector<Entry> &entries = it.value();
        entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry &e) { return e.context.isNull(); }),
                      entries.end());
    }

    QHash<quint16, QVector<Entry>> m_entries;
};

} // namespace

namespace Replies {

void on(quint16 code, QObject *context, JsonHandler handler)
{
    onReply(code, context, [handler = std::move(handler)](const ControllerReply &reply) {
        if (reply.parsed && reply.json.isObject())
            handler(reply.json);
    });
}

void onReply(quint16 code, QObject *context, ReplyHandler handler)
{
    if (!context || !handler)
        return;
    ReplyRouter::instance()->add(code, context, std::move(handler));
}

void attach(Robot *robot)
{
    ReplyRouter::instance()->attach(robot);
}

int handlerCount(quint16 code)
{
    return ReplyRouter::instance()->count(code);
}

} // namespace Replies
