// PLACEHOLDER (jobs branch): replaced by the foundation layer's file on merge.
#include "openjobregistry.h"

#include <QMap>

namespace {
QMap<int, QString> g_jobs;
}

QString openJobName(int robot) { return g_jobs.value(robot); }
void setOpenJob(int robot, const QString &job) { g_jobs[robot] = job; }
void clearOpenJob(int robot, const QString &job)
{
    if (job.isEmpty() || g_jobs.value(robot) == job)
        g_jobs.remove(robot);
}
void renameOpenJob(int robot, const QString &oldName, const QString &newName)
{
    if (g_jobs.contains(robot) && g_jobs.value(robot) == oldName)
        g_jobs[robot] = newName;
}
