#include "motion/pointpanelsupport.h"

#include "instructionsink.h"
#include "pointcodec.h"

#include "app.h"
#include "currentrobot.h"
#include "helpers.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "jsonpayload.h"
#include "promptwidget.h"
#include "robot.h"
#include "screenlinks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <utility>


namespace PointPanel {

bool send(quint16 code, const Json::Value &v)
{
    return Robot::getInstance()->sendCommand(code, JsonPayload::toBytes(v));
}

void askToSetPoint()
{
    showPopMask();
    PromptWidget::getInstance()->showPrompt(50, QString());
    App::pendingOperation = 29;
}

bool moveRobotTo(InstructionSink *sink, const QString &name)
{
    if (name.isEmpty())
        return false;
    Robot *robot = Robot::getInstance();
    if (robot->operationMode() != TEACH_MODE || robot->servoStatus() != 3 || robot->deadmanState() != 1)
        return false;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["posName"] = name.toStdString();
    if (App::isResetJob) {
        v["jobName"] = kResetProgramName;
        v["suffixname"] = kResetProgramSuffix;
    } else {
        v["jobName"] = (sink ? sink->openJobName() : QString()).toStdString();
        v["suffixname"] = currentJobSuffix().toStdString();
    }
    return send(0x3005, v);
}

namespace {

JobPosition *findPoint(InstructionSink *sink, const QString &name)
{
    if (!sink)
        return nullptr;
    if (sink->isBackgroundTask())
        return sink->taskProgram() ? sink->taskProgram()->findPosition(name.toStdString()) : nullptr;
    return sink->jobDocument() ? sink->jobDocument()->findPosition(name.toStdString()) : nullptr;
}

} // namespace

QVector<double> programPoint(InstructionSink *sink, const QString &name)
{
    QVector<double> block;
    if (JobPosition *p = findPoint(sink, name))
        for (int i = 0; i < JobPosition::kValues; ++i)
            block << p->data[i];
    return block;
}

bool writeProgramPoint(InstructionSink *sink, const QString &name, const QVector<double> &values)
{
    if (!sink || (values.size() != 19 && values.size() != 21))
        return false;
    if (sink->isBackgroundTask()) {
        // Only the background-task program changes; the open job's point of
        // the same name is left alone.
        JobPosition *p = findPoint(sink, name);
        if (!p)
            return false;
        for (int i = 0; i < values.size(); ++i)
            p->data[i] = values.at(i);
        Json::Value v = JsonPayload::robotBody(currentRobotNumber());
        v["robotpos"] = p->toJson();
        v["time"] = currentTimestamp();
        send(0x3125, v);
        writeLog(QCoreApplication::translate("QObject", "发送修改 %1点").arg(name), 1);
        return sink->saveTaskProgram();
    }
    JobDocument *doc = sink->jobDocument();
    return doc && doc->setPositionValues(name.toStdString(), values) && doc->saveJob();
}

int statusBarFrame()
{
    const int coord = PointCodec::coordinateFromName(ScreenLinks::coordinateStatusText().left(2));
    return coord >= 0 ? coord : qBound(0, int(Robot::getInstance()->coordinationMode()), 3);
}

namespace {

// Makes `owner` the owner of a reader slot (known by its address): when the
// owner goes, `clear` empties the slot unless a later owner took it over, so
// a page going away never removes the reader of a page that came after it.
void ownSlot(QObject *owner, const void *slot, std::function<void()> clear)
{
    static QHash<const void *, QPointer<QObject>> owners;
    owners[slot] = owner;
    QObject::connect(owner, &QObject::destroyed, [slot, clear](QObject *gone) {
        QPointer<QObject> &current = owners[slot];
        if (current.isNull() || current.data() == gone) {
            clear();
            current = nullptr;
        }
    });
}

// Watches one page for its owner.
class VisibilityFollower : public QObject
{
public:
    VisibilityFollower(QObject *owner, std::function<void()> shown, std::function<void()> hidden)
        : QObject(owner), m_shown(std::move(shown)), m_hidden(std::move(hidden))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_shown)
            m_shown();
        else if (event->type() == QEvent::Hide && m_hidden)
            m_hidden();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_shown;
    std::function<void()> m_hidden;
};

} // namespace

void followVisibility(QObject *owner, QWidget *page, std::function<void()> shown, std::function<void()> hidden)
{
    page->installEventFilter(new VisibilityFollower(owner, std::move(shown), std::move(hidden)));
}

void installListReader(QObject *owner, JobPointSources::ListReader JobPointSources::*slot,
                       std::function<QStringList(bool &valid)> read)
{
    const QPointer<QObject> guard(owner);
    jobPointSources().*slot = [guard, read](bool &valid) {
        if (!guard || !read) {
            valid = false;
            return QStringList();
        }
        return read(valid);
    };
    ownSlot(owner, &(jobPointSources().*slot), [slot] { jobPointSources().*slot = nullptr; });
}

void installRecordReader(QObject *owner, JobPointSources::RecordReader JobPointSources::*slot,
                         std::function<bool(QVector<double> &values)> read)
{
    const QPointer<QObject> guard(owner);
    jobPointSources().*slot = [guard, read](QVector<double> &values) { return guard && read && read(values); };
    ownSlot(owner, &(jobPointSources().*slot), [slot] { jobPointSources().*slot = nullptr; });
}

} // namespace PointPanel
