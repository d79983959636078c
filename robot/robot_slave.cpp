// Bus slaves and servos, slave-robot configuration, tool-frame and user-frame
// data, IO port names and the replaceable menu images.
#include "robot.h"

#include "app.h"
#include "currentrobot.h"
#include "devicepaths.h"
#include "helpers.h"
#include "jsonread.h"
#include "neighbours.h"

#include <QFile>
#include <QLocale>
#include <QMetaObject>

using namespace JsonRead;

namespace {
QList<int> intList(const Json::Value &array)
{
    QList<int> out;
    for (Json::ArrayIndex i = 0; array.isArray() && i < array.size(); ++i)
        out << toInt(array[i]);
    return out;
}

QString shortest(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}
} // namespace

// ---------------------------------------------------------- servo list

void Robot::robot_net_slot_ServoList(QByteArray data)
{
    slaveTypeNames.clear();
    slaveTypeEnglishNames.clear();
    slaveServoNumbers.clear();
    slaveIoNumbers.clear();
    slaveNumbers.clear();
    m_servoNames.clear();
    servoEnglishNames.clear();
    slaveLabels.clear();
    Json::Value v;
    if (object(data, v)) {
        const Json::Value &types = v["slaveType"];
        const Json::Value &english = v["slaveTypeEnglish"];
        for (Json::ArrayIndex i = 0; types.isArray() && i < types.size(); ++i) {
            slaveTypeNames << toText(types[i]);
            slaveTypeEnglishNames << toText(at(english, int(i)));
        }
        slaveServoNumbers = intList(v["servoNum"]);
        slaveIoNumbers = intList(v["IONum"]);
        const int n = slaveServoNumbers.size();
        if (n > 0 && n == slaveIoNumbers.size()) {
            for (int i = 0; i < n; ++i) {
                const int servo = slaveServoNumbers.at(i);
                if (servo != 0) {
                    slaveNumbers << servo;
                    m_servoNames << slaveTypeNames.value(i);
                    servoEnglishNames << slaveTypeEnglishNames.value(i);
                    slaveLabels << tr("伺服-") + QString::number(servo);
                } else {
                    slaveNumbers << slaveIoNumbers.at(i);
                    slaveLabels << tr("IO-") + QString::number(slaveIoNumbers.at(i));
                }
            }
        }
    }
    emit signal_updateRobotServoList();
}

// --------------------------------------------------- slave-robot types

void Robot::robot_net_slot_RobotTypeSlave(QByteArray data)
{
    m_slaveConfigs.clear();
    slaveRobotCount = 0;
    servoSum = 0;
    Json::Value v;
    if (object(data, v)) {
        servoSum = intOf(v, "servoSum");
        slaveRobotCount = intOf(v, "sum");
        const Json::Value &robots = v["robot"];
        const int count = robots.isArray() ? int(robots.size()) : 0;
        if (count == slaveRobotCount) {
            for (int i = 0; i < count; ++i) {
                const Json::Value e = at(robots, i);
                RobotSlaveConfig c;
                if (has(e, "robotType"))
                    c.robotType = textOf(e, "robotType");
                c.servoMap = intList(member(e, "servoMap"));
                c.syncSum = intOf(e, "syncSum");
                c.syncGroupSum = intOf(e, "syncGroupSum");
                int *types[3] = {&c.syncType0, &c.syncType1, &c.syncType2};
                QList<int> *maps[3] = {&c.syncMap0, &c.syncMap1, &c.syncMap2};
                for (int g = 0; g < 3 && g < c.syncGroupSum; ++g) {
                    *types[g] = toInt(at(member(e, "syncType"), g));
                    *maps[g] = intList(at(member(e, "syncMap"), g));
                }
                m_slaveConfigs << c;
            }
            buildServoNameLists();
        }
    }
    if (Neighbours::hooks().updateResetPointPage)
        Neighbours::hooks().updateResetPointPage();
    buildFictitiousAxisServos();
    showFictitiousAxes();
    emit signal_updateRobotTypeSlave();
}

void Robot::buildServoNameLists()
{
    for (int r = 0; r < 4; ++r) {
        App::servoNameLists[r].clear();
        App::servoCodeLists[r].clear();
    }
    for (int r = 0; r < m_slaveConfigs.size() && r < 4; ++r) {
        for (int s : m_slaveConfigs.at(r).servoMap) {
            App::servoCodeLists[r] << s;
            if (s == 0)
                App::servoNameLists[r] << QStringLiteral("virtualServoEnglishName");
            else if (s > 0 && s <= m_servoNames.size() && s <= servoEnglishNames.size())
                App::servoNameLists[r] << servoEnglishNames.at(s - 1);
            else
                App::servoNameLists[r] << QString();   // unknown servo: keeps the axis positions
        }
    }
}

void Robot::buildFictitiousAxisServos()
{
    for (QList<int> &list : fictitiousAxisServos)
        list.clear();
    for (int r = 0; r < m_slaveConfigs.size() && r < 4; ++r) {
        const RobotSlaveConfig &c = m_slaveConfigs.at(r);
        QList<int> &list = fictitiousAxisServos[r];
        for (int i = 0; i < 7; ++i)
            list << c.servoMap.value(i, 0);
        QList<int> external;
        if (c.syncGroupSum > 0)
            external << c.syncMap0;
        if (c.syncGroupSum > 1)
            external << c.syncMap1;
        if (c.syncGroupSum > 2)
            external << c.syncMap2;
        for (int i = 0; i < 5; ++i)
            list << external.value(i, 0);
    }
}

void Robot::showFictitiousAxes()
{
    const int n = currentRobotNumber();
    if (n < 1 || n > 4 || fictitiousAxisServos[n - 1].size() != 12)
        return;
    const QList<int> &l = fictitiousAxisServos[n - 1];
    slot_showIsFictitious(l[0], l[1], l[2], l[3], l[4], l[5], l[6]);
    slot_showOutIsFictitious(l[7], l[8], l[9], l[10], l[11]);
}

// ------------------------------------------------- tool and user frames

void Robot::robot_net_slot_countToolData(QByteArray data)
{
    Json::Value v;
    if (!object(data, v) || !has(v, "toolNum"))
        return;
    const char *member = App::isDeg ? "toolDeg" : "tool";
    if (!has(v, member) || !v[member].isObject())
        return;
    const Json::Value &t = v[member];
    const QVector<double> values = {doubleOf(t, "x"), doubleOf(t, "y"), doubleOf(t, "z"),
                                    doubleOf(t, "A"), doubleOf(t, "B"), doubleOf(t, "C")};
    const QString note = textOf(t, "note");
    const int tool = intOf(v, "toolNum");
    emit robot_tool_count_check(tool, values, note.toUtf8());
    writeLog(tr("接收工具手参数 toolNum=%1 x=%2 y=%3 z=%4 A=%5 B=%6 C=%7 note=%8")
                 .arg(QString::number(tool), shortest(values[0]), shortest(values[1]), shortest(values[2]),
                      shortest(values[3]), shortest(values[4]), shortest(values[5]), note),
             1);
}

namespace {
bool fourAxisType(int type)
{
    switch (type) {
    case R_SCARA:
    case R_SCARA_1:
    case R_FOURAXIS_PALLET:
    case R_FOURAXIS_PALLET_1:
    case R_FOURAXIS:
    case R_FOUR_CARTESIAN_COORDINATE:
    case R_FOUR_POLAR_COORDINATE_1:
    case R_SCARA_TWOAXIS: return true;
    default: return false;
    }
}

QVector<double> frameValues(const Json::Value &array, bool fourAxes)
{
    QVector<double> values;
    const int indexes6[] = {0, 1, 2, 3, 4, 5};
    const int indexes4[] = {0, 1, 2, 5};
    if (fourAxes)
        for (int i : indexes4)
            values << toDouble(at(array, i));
    else
        for (int i : indexes6)
            values << toDouble(at(array, i));
    return values;
}

QString frameLog(QString pattern, int user, const QString &inquire, const QVector<double> &values)
{
    if (values.size() == 4)
        pattern = pattern.left(pattern.indexOf(QLatin1String(" pos5=")));
    // One pass, so a "%" in the controller's texts is never taken as a marker.
    QStringList a{QString::number(user), inquire};
    for (double d : values)
        a << shortest(d);
    if (a.size() == 6)
        return pattern.arg(a[0], a[1], a[2], a[3], a[4], a[5]);
    return pattern.arg(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
}
} // namespace

void Robot::robot_net_slot_userReply(QByteArray data)
{
    Json::Value v;
    if (!object(data, v))
        return;
    const Json::Value &array = v[App::isDeg ? "posDeg" : "pos"];
    const QString inquire = textOf(v, "inquire");
    const bool calibration = inquire == QLatin1String("Calibration");
    const QVector<double> values = frameValues(array, !calibration && fourAxisType(robotType));
    const int user = intOf(v, "userNum");
    writeLog(frameLog(tr("接收用户坐标数据 userNum=%1 inquire=%2 pos1=%3 pos2=%4 pos3=%5 pos4=%6 pos5=%7 pos6=%8"), user,
                      inquire, values),
             1);
    emit robot_usercoords_reply(user, inquire, values, boolOf(v, "status"));
}

void Robot::robot_net_slot_userCheck(QByteArray data)
{
    Json::Value v;
    if (!object(data, v))
        return;
    const bool four = fourAxisType(robotType);
    const QVector<double> values = frameValues(v[App::isDeg ? "posDeg" : "pos"], four);
    const QVector<double> logged = frameValues(v["pos"], four);
    const QString inquire = textOf(v, "inquire");
    const int user = intOf(v, "userNum");
    writeLog(frameLog(tr("接收用户坐标标定信息 userNum=%1 inquire=%2 pos1=%3 pos2=%4 pos3=%5 pos4=%6 pos5=%7 pos6=%8"),
                      user, inquire, logged),
             1);
    emit robot_usercoords_check(user, inquire, values, boolOf(v, "status"));
}

// --------------------------------------------------------- IO port names

namespace {
enum PortKind { Din, Dout, Ain, Aout };

int portCount(const IoBoardConfig &b, PortKind kind)
{
    const QVector<int> &counts = (kind == Din || kind == Dout) ? b.digitalPortCounts : b.analogPortCounts;
    return qMax(0, counts.value((kind == Din || kind == Ain) ? 0 : 1, 0));
}

QStringList &namesOf(IoBoardConfig &b, PortKind kind)
{
    switch (kind) {
    case Din: return b.dinNames;
    case Dout: return b.doutNames;
    case Ain: return b.ainNames;
    default: return b.aoutNames;
    }
}

QStringList &labelsOf(IoBoardConfig &b, PortKind kind)
{
    switch (kind) {
    case Din: return b.dinLabels;
    case Dout: return b.doutLabels;
    case Ain: return b.ainLabels;
    default: return b.aoutLabels;
    }
}

// The boards both announced and listed.
int boardCount(const QVector<IoBoardConfig> &boards)
{
    return qBound(0, qMin(App::ioBoardCount, 4), boards.size());
}

void rebuildLabels(QVector<IoBoardConfig> &boards, PortKind kind)
{
    static const char *const prefixes[] = {"", "", "AIN", "AOUT"};
    const int count = boardCount(boards);
    for (int b = 0; b < count; ++b) {
        IoBoardConfig &board = boards[b];
        QStringList &labels = labelsOf(board, kind);
        labels.clear();
        if (App::ioBoardKind == 0)
            continue;
        const QStringList &names = namesOf(board, kind);
        const int ports = portCount(board, kind);
        for (int p = 0; p < ports; ++p) {
            QString label = QString::fromLatin1(prefixes[kind]) + QString::number(b + 1) + QLatin1Char('-')
                            + QString::number(p + 1);
            if (names.size() <= 128 && p < names.size() && !names.at(p).isEmpty())
                label += QLatin1Char(' ') + names.at(p);
            labels << label;
        }
    }
}

void storeNames(QVector<IoBoardConfig> &boards, PortKind kind, const QByteArray &data)
{
    Json::Value v;
    if (object(data, v) && has(v, "name") && App::ioBoardCount > 0) {
        const int count = boardCount(boards);
        int offset = 0;
        for (int b = 0; b < count; ++b) {
            IoBoardConfig &board = boards[b];
            QStringList &names = namesOf(board, kind);
            names.clear();
            const int n = portCount(board, kind);
            for (int p = 0; p < n; ++p)
                names << toText(at(v["name"], offset + p));
            offset += n;
        }
    }
    rebuildLabels(boards, kind);
}
} // namespace

void Robot::receiveIODinPortNameParam(QByteArray data) { storeNames(ioBoards, Din, data); }
void Robot::receiveIODoutPortNameParam(QByteArray data) { storeNames(ioBoards, Dout, data); }
void Robot::receiveIOAIPortNameParam(QByteArray data) { storeNames(ioBoards, Ain, data); }
void Robot::receiveIOAOPortNameParam(QByteArray data) { storeNames(ioBoards, Aout, data); }
void Robot::rebuildDinPortLabels() { rebuildLabels(ioBoards, Din); }
void Robot::rebuildDoutPortLabels() { rebuildLabels(ioBoards, Dout); }
void Robot::rebuildAinPortLabels() { rebuildLabels(ioBoards, Ain); }
void Robot::rebuildAoutPortLabels() { rebuildLabels(ioBoards, Aout); }

// ---------------------------------------------------------- menu images

QString Robot::menuIconPath(const QString &fileName)
{
    const QString custom = DevicePaths::appPath(QStringLiteral("change/img/") + fileName);
    if (QFile::exists(custom))
        return custom;
    return QStringLiteral(":/MenuBarImages/Resources/btnMenu/") + fileName;
}

QString Robot::menuButtonStyleSheet(const QString &name)
{
    const QString custom = DevicePaths::appPath(QStringLiteral("change/img/") + name + QStringLiteral(".png"));
    if (QFile::exists(custom))
        return QStringLiteral("border-image: url(") + custom + QStringLiteral(");color:rgb(255,255,255);");
    return QStringLiteral("border-image: url(:/MenuBarImages/Resources/btnMenu/") + name
           + QStringLiteral(".png);color:rgb(255,255,255);");
}
