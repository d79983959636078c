#include "openjobregistry.h"

#include "layerhooks.h"

#include <QMap>

namespace {
QMap<int, QString> &openJobs()
{
    static QMap<int, QString> jobs;
    return jobs;
}
} // namespace

QString openJobName(int robot)
{
    if (!foundationHooks().linkConnected || !foundationHooks().linkConnected())
        return QString();
    return openJobs().value(robot);
}

void setOpenJob(int robot, const QString &job)
{
    openJobs().insert(robot, job);
}

void clearOpenJob(int robot, const QString &job)
{
    auto it = openJobs().find(robot);
    if (it != openJobs().end() && it.value() == job)
        it.value().clear();
}

void renameOpenJob(int robot, const QString &oldName, const QString &newName)
{
    auto it = openJobs().find(robot);
    if (it != openJobs().end() && it.value() == oldName)
        it.value() = newName;
}
