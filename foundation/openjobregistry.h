#pragma once
// PLACEHOLDER (jobs branch): the smallest form of the per-robot open-job
// record until the foundation layer's own file lands; replaced on merge.
#include <QString>

QString openJobName(int robot);
void setOpenJob(int robot, const QString &job);
void clearOpenJob(int robot, const QString &job = QString());
void renameOpenJob(int robot, const QString &oldName, const QString &newName);
