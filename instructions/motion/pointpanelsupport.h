#pragma once
// What the live point panels of the motion pages share: sending a request
// as compact JSON, asking the operator to confirm teaching a point, moving
// the robot to a point of the program being edited (0x3005) and writing a
// point of that program.
#include "jobpointsources.h"

#include <QString>
#include <QVector>

#include <functional>

#include <json/json.h>

class InstructionSink;
class QObject;
class QWidget;

namespace PointPanel {

// Sends `v` as compact JSON; false when the link refused it.
bool send(quint16 code, const Json::Value &v);

// Opens the shared "是否继续修改点位？" confirmation; its answer reaches every
// panel through PromptWidget::sureModifyPos, and only the shown page acts.
void askToSetPoint();

// Moves the robot to a point (a point of the open job, or a global point)
// when the robot is in teach mode, its servo on and the enabling switch
// held; false when nothing was sent. One request per call.
bool moveRobotTo(InstructionSink *sink, const QString &name);

// Writes values into a point of the program being edited and saves it: a
// job point through the open job (0x3125, then the job's save); a
// background-task program's point in that program. `values` holds 19 or 21
// values; a 19-value write keeps the point's values 19 and 20.
bool writeProgramPoint(InstructionSink *sink, const QString &name, const QVector<double> &values);

// The stored values of a point of the program being edited (21 values),
// empty when the program has no such point.
QVector<double> programPoint(InstructionSink *sink, const QString &name);

// The frame a live panel shows the current position in: the status bar's,
// or the robot's coordinate mode (0 .. 3) when the status bar names none.
int statusBarFrame();

// Makes `owner` the job's source of new points in `slot` while it lives:
// the reader answers through `read`, gives nothing valid once the owner is
// gone, and is removed with it unless a later owner took the slot over.
void installListReader(QObject *owner, JobPointSources::ListReader JobPointSources::*slot,
                       std::function<QStringList(bool &valid)> read);
// Calls `shown` each time `page` is shown and `hidden` each time it is
// hidden, for as long as `owner` lives (a live panel polls only then).
void followVisibility(QObject *owner, QWidget *page, std::function<void()> shown,
                      std::function<void()> hidden = {});

// The same for a reader of the whole point block.
void installRecordReader(QObject *owner, JobPointSources::RecordReader JobPointSources::*slot,
                         std::function<bool(QVector<double> &values)> read);

} // namespace PointPanel
