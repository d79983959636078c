#include "robotview.h"

#include "devicepaths.h"
#include "jsonpayload.h"
#include "robot.h"

#include <QFile>
#include <type_traits>

namespace {

// The robot object's members differ in name between its stages; these pick
// whichever the build has.
template <class R> auto fictitious(R *r, int) -> decltype(QList<int>(r->fictitiousAxes())) { return r->fictitiousAxes(); }
template <class R> QList<int> fictitious(R *, long) { return {}; }
template <class R> auto outFictitious(R *r, int) -> decltype(QList<int>(r->outFictitiousAxes())) { return r->outFictitiousAxes(); }
template <class R> QList<int> outFictitious(R *, long) { return {}; }
template <class R> auto jogExternal(R *r, int) -> decltype(int(r->m_externalAxisJog)) { return r->m_externalAxisJog; }
template <class R> auto jogExternal(R *r, long) -> decltype(int(r->externalAxisJog)) { return r->externalAxisJog; }
template <class R> auto start(R *r, int) -> decltype(r->startLink(), void()) { r->startLink(); }
template <class R> void start(R *, long) {}
template <class R> auto typeCode(R *r, int) -> decltype(QString(r->currentRobotTypeCode())) { return r->currentRobotTypeCode(); }
template <class R> QString typeCode(R *, long) { return QString(); }
template <class R> auto axes(R *r, int) -> decltype(int(r->syncAxisCount())) { return r->syncAxisCount(); }
template <class R> int axes(R *, long) { return 0; }

Robot *robot() { return Robot::getInstance(); }

} // namespace

namespace RobotView {

QObject *robotObject() { return robot(); }
int operationMode() { return int(robot()->operationMode()); }
int servoStatus() { return robot()->servoStatus(); }
int deadmanState() { return robot()->deadmanState(); }
int programRunStatus() { return robot()->programRunStatus(); }
int robotSum() { return robot()->robotSum(); }
int coordinationMode() { return int(robot()->coordinationMode()); }
int robotType() { return int(robot()->robotType); }
QString robotTypeCode() { return typeCode(robot(), 0); }
int syncAxisCount() { return axes(robot(), 0); }
int externalAxisJog() { return jogExternal(robot(), 0); }
QList<int> fictitiousFlags() { return fictitious(robot(), 0); }
QList<int> outFictitiousFlags() { return outFictitious(robot(), 0); }
void startLink() { start(robot(), 0); }
void acceptRunModeSpeed() { robot()->setRecRunModeSpeed(true); }

QString menuIconPath(const QString &file)
{
    const QString custom = DevicePaths::appPath(QStringLiteral("change/img/") + file);
    if (QFile::exists(custom))
        return custom;
    return QStringLiteral(":/MenuBarImages/Resources/btnMenu/") + file;
}

bool send(quint16 command, const Json::Value &request)
{
    return robot()->sendCommand(command, JsonPayload::toBytes(request));
}

} // namespace RobotView
