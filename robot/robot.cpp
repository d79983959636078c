// The robot object: construction, state, sending, look-ups, the small state
// operations and the lamps.
#include "robot.h"
#include "robottypes.h"

#include "app.h"
#include "currentrobot.h"
#include "devicemanager.h"
#include "helpers.h"
#include "runtimeenv.h"
#include "snackbarmessage.h"
#include "tcpconnectmodule.h"
#include "teachboxdatabase.h"

#include <QCoreApplication>
#include <algorithm>
#include <QTimer>

Robot *Robot::s_instance = nullptr;
bool modeEmitPending = true;

const signed char Robot::kSpeedLevels[24] = {103, 102, 101, 1,  5,  10, 15, 20, 25, 30, 35, 40,
                                             45,  50,  55,  60, 65, 70, 75, 80, 85, 90, 95, 100};

namespace {
constexpr int kLinkPeriod = 300000;

const char *const kSyncTypeNames[4] = {QT_TRANSLATE_NOOP("Robot", "无"), QT_TRANSLATE_NOOP("Robot", "单轴变位机"),
                                       QT_TRANSLATE_NOOP("Robot", "双轴变位机"), QT_TRANSLATE_NOOP("Robot", "地轨")};
} // namespace

Robot *Robot::getInstance()
{
    if (!s_instance)
        s_instance = new Robot(nullptr);
    return s_instance;
}

Robot::Robot(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<OperationMode>("OperationMode");
    qRegisterMetaType<RobotType>("RobotType");
    qRegisterMetaType<Pro_Self_Start>("Pro_Self_Start");
    qRegisterMetaType<ROBOT_CURRENT_POS>("ROBOT_CURRENT_POS");
    qRegisterMetaType<QVector<double>>("QVector<double>");
    qRegisterMetaType<ushort>("ushort");
    qRegisterMetaType<uchar>("uchar");

    m_deviceManager = new DeviceManager;
    m_jogTimer = new QTimer(this);
    m_modeSettleTimer = new QTimer(this);
    m_modeSettleTimer->setSingleShot(true);
    m_modeSettleTimer->setInterval(kModeSettleMs);
    connect(m_modeSettleTimer, &QTimer::timeout, this, [this] { m_modeReported = true; });
    m_lastMessageTime = QTime::currentTime();
    const QString overrideIp = RuntimeEnv::controllerIpOverride();
    m_link.reset(new TcpConnectModule(overrideIp.isEmpty() ? App::ConnectIp : overrideIp, RuntimeEnv::linkPort(),
                                      kLinkPeriod));
    TeachboxDatabase::setOperationModeSource([this] { return int(m_operationMode); });
    connectKeyManager();
    m_modeReported = false;
    connectLink();
    connectFollowUps();
    fillNameTables();
    // The threads stop before the application's objects go: on quit, and
    // from the application object's destructor for programs that end
    // without an event loop (the test suites).
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &Robot::shutdown);
    static bool routineAdded = false;
    if (!routineAdded) {
        routineAdded = true;
        qAddPostRoutine([] {
            for (Robot *robot : liveRobots())
                robot->shutdown();
        });
    }
    liveRobots().push_back(this);
}

Robot::~Robot()
{
    shutdown();
    // Created without a parent: the robot object owns it.
    delete m_deviceManager;
    m_deviceManager = nullptr;
    auto &live = liveRobots();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (s_instance == this)
        s_instance = nullptr;
}

std::vector<Robot *> &Robot::liveRobots()
{
    static std::vector<Robot *> robots;
    return robots;
}

void Robot::shutdown()
{
    if (m_jogTimer)
        m_jogTimer->stop();
    if (m_link)
        m_link->shutdown();
    if (m_deviceManager)
        m_deviceManager->stopKeyThread();
}

bool Robot::isLinkRunning() const
{
    return m_link && m_link->isRunning();
}

void Robot::fillNameTables()
{
    for (const RobotTypeFacts &t : RobotTypes::all())
        m_robotTypeNames.insert(QString::fromLatin1(t.code), RobotTypes::displayName(t.type));
    for (int i = 0; i < 4; ++i)
        m_syncTypeNames.insert(i, QCoreApplication::translate("Robot", kSyncTypeNames[i]));
}

// ---------------------------------------------------------------- sending

bool Robot::sendCommand(const quint16 &cmd, const QByteArray &json)
{
    if (cmd == 0x2101) {
        recRunModeSpeed = false;
        lastModeChangeTime = QDateTime::currentDateTime();
    }
    if (cmd == 0x4213)
        App::palletPlanPending = true;
    if (App::Simulation)
        return false;
    return m_link->send(cmd, json);
}

bool Robot::sendRaw(const QByteArray &bytes)
{
    return m_link->sendRaw(bytes);
}

void Robot::startLink()
{
    m_link->start();
}

void Robot::updateLastPingTime(const QDateTime &time)
{
    lastModeChangeTime = time;
    emit setLastPingTime(time);
}

void Robot::robot_setwd_slot_changeIP(QString ip)
{
    m_link->changeAddress(ip);
}

void Robot::robot_DisconnectToC()
{
    m_link->stopByHand();
}

void Robot::robot_startConnectToC()
{
    m_link->startByHand();
}

// ---------------------------------------------------------------- look-ups

int Robot::currentSpeedValue() const
{
    return kSpeedLevels[qBound(0, int(m_speedIndex), 23)];
}

QString Robot::robotTypeDisplayName(const QString &code) const
{
    return m_robotTypeNames.value(code, tr("无"));
}

QString Robot::robotTypeCodeForDisplayName(const QString &name) const
{
    for (const RobotTypeFacts &t : RobotTypes::all()) {
        const QString code = QString::fromLatin1(t.code);
        if (m_robotTypeNames.value(code) == name)
            return code;
    }
    return QStringLiteral("R_NULL");
}

QString Robot::syncTypeDisplayName(int type) const
{
    return m_syncTypeNames.value(type, tr("无"));
}

QString Robot::robotTypeCode(int type)
{
    return RobotTypes::code(type);
}

QString Robot::currentRobotTypeCode() const
{
    if (robotType < 1 || robotType > 18)
        return QString();
    return robotTypeCode(robotType);
}

int Robot::syncAxisCount() const
{
    const int n = currentRobotNumber();
    if (n <= 0 || n > m_slaveConfigs.size())
        return 0;
    return m_slaveConfigs.at(n - 1).syncSum;
}

int Robot::syncGroupCount() const
{
    const int n = currentRobotNumber();
    if (n <= 0 || n > m_slaveConfigs.size())
        return 0;
    return m_slaveConfigs.at(n - 1).syncGroupSum;
}

RobotSlaveConfig Robot::currentSlaveConfig() const
{
    const int n = currentRobotNumber();
    if (n >= 1 && n <= 4 && m_slaveConfigs.size() >= n)
        return m_slaveConfigs.at(n - 1);
    return RobotSlaveConfig();
}

namespace {
bool anyServoOfMaker(const QList<int> &servos, const QStringList &names)
{
    const QString maker = QCoreApplication::translate("Robot", "清能德创");
    for (int k : servos)
        if (k >= 1 && k <= names.size() && names.at(k - 1).contains(maker))
            return true;
    return false;
}
} // namespace

bool Robot::currentRobotHasQingnengServo() const
{
    const int n = currentRobotNumber();
    if (n < 1 || n > m_slaveConfigs.size())
        return false;
    return anyServoOfMaker(m_slaveConfigs.at(n - 1).servoMap, m_servoNames);
}

bool Robot::currentSyncGroupsHaveQingnengServo() const
{
    const int n = currentRobotNumber();
    if (n < 1 || n > m_slaveConfigs.size())
        return false;
    const RobotSlaveConfig &c = m_slaveConfigs.at(n - 1);
    const int types[3] = {c.syncType0, c.syncType1, c.syncType2};
    const QList<int> *maps[3] = {&c.syncMap0, &c.syncMap1, &c.syncMap2};
    for (int g = 0; g < qMin(3, c.syncGroupSum); ++g)
        if (types[g] != 0 && anyServoOfMaker(*maps[g], m_servoNames))
            return true;
    return false;
}

// ---------------------------------------------------------------- state

void Robot::setZeroCalibrating(bool on)
{
    m_zeroCalibrating = on;
}

void Robot::setBusType(int type)
{
    m_busType = type;
}

void Robot::setUploadAnswer(const QString &answer)
{
    m_uploadAnswer = answer;
}

void Robot::stopJogTimer()
{
    if (m_jogTimer) {
        m_jogging = false;
        m_jogTimer->stop();
    }
}

void Robot::syncSpeedIndex(signed char speed)
{
    recRunModeSpeed = true;
    const int v = speed;
    if (v >= 5 && v <= 100)
        m_speedIndex = static_cast<signed char>(4 + (v / 5 - 1));
    else if (v >= 1 && v <= 4)
        m_speedIndex = 3;
    else if (v == 101)
        m_speedIndex = 2;
    else if (v == 102)
        m_speedIndex = 1;
    else if (v == 103)
        m_speedIndex = 0;
}

bool Robot::checkOperationInterval(const QDateTime &now)
{
    // A clock set back after the mode change must not lock the keys until
    // the clock catches up: only 0 to 2 s after the change refuses.
    if (lastModeChangeTime.isValid() && now >= lastModeChangeTime && now < lastModeChangeTime.addSecs(2)) {
        SnackbarMessage::showMessage(tr("操作过快，请稍后操作"), 2000, 1, true);
        return false;
    }
    return true;
}

void Robot::fillPointValues(ROBOT_CURRENT_POS &record, int posture)
{
    record.point[0] = record.coord;
    record.point[1] = record.coord != 0 ? 1.0 : 0.0;
    record.point[2] = posture;
    record.point[3] = record.toolcoord;
    record.point[4] = record.usercoord;
    record.point[5] = 0.0;
    record.point[6] = 0.0;
    for (int i = 0; i < 7; ++i)
        record.point[7 + i] = record.pos[i];
}

void Robot::fillPointValues(ROBOT_CURRENT_POS *record, int posture)
{
    if (record)
        fillPointValues(*record, posture);
}

void Robot::setRecRunModeSpeed(bool ok)
{
    recRunModeSpeed = ok;
}

bool Robot::getRecRunModeSpeed()
{
    return recRunModeSpeed;
}

void Robot::setTeachboxFinishInit(bool ok)
{
    m_teachboxFinishInit = ok;
}

bool Robot::getTeachboxFinishInit()
{
    return m_teachboxFinishInit;
}

void Robot::slot_showIsFictitious(int a1, int a2, int a3, int a4, int a5, int a6, int a7)
{
    m_fictitiousAxes = {a1, a2, a3, a4, a5, a6, a7};
}

void Robot::slot_showOutIsFictitious(int out1, int out2, int out3, int out4, int out5)
{
    m_outFictitiousAxes = {out1, out2, out3, out4, out5};
}

void Robot::reSetRobotType(RobotType type)
{
    robotType = type;
    emit robot_change_CurRobotType(type);
}

void Robot::emitFbState()
{
    emit robot_key_sig_fbPressed(m_fbState);
}

void Robot::emitAccSpeed()
{
    emit robot_acc_speed();
}

void Robot::emitDecSpeed()
{
    emit robot_dec_speed();
}

void Robot::setWeldManulOperateVisible(int ok)
{
    emit robot_weldManulOperateVisible(ok);
}

// ---- key-manager inputs ----

void Robot::robot_key_slot_hand_keyChange(int status)
{
    emit robot_hand_key_change(status);
}

void Robot::robot_key_location(QString key)
{
    if (!m_modeReported || !connected)
        return;
    const int pending = App::pendingOperation;
    if ((pending >= 1 && pending <= 27) || pending == 29 || pending == 30 || pending == 33)
        return;
    if (App::ControllerModifyBoot != 2)
        return;
    int position = -1;
    if (key == QLatin1String("00001000"))
        position = 0;
    else if (key == QLatin1String("00010000"))
        position = 1;
    else if (key == QLatin1String("00000100"))
        position = 2;
    if (position < 0)
        return;
    if (position == int(m_operationMode)) {
        m_modeMismatchCount = 0;
        if (App::pendingOperation == 28) {
            hidePopMask();
            App::pendingOperation = 0;
        }
        return;
    }
    if (++m_modeMismatchCount <= 2)
        return;
    static const char *const texts[3] = {QT_TR_NOOP("必须切至示教模式才可继续操作！"),
                                         QT_TR_NOOP("必须切至远程模式才可继续操作！"),
                                         QT_TR_NOOP("必须切至运行模式才可继续操作！")};
    showPopMask();
    SnackbarMessage::showMessage(tr(texts[qBound(0, int(m_operationMode), 2)]), 3000, 4, true);
    App::pendingOperation = 28;
}

// ---------------------------------------------------------------- lamps

void Robot::setLed(uint led, uint flag)
{
    m_deviceManager->setLed(led, flag);
}

void Robot::runLedOn() { setLed(1, 1); }
void Robot::runLedOff() { setLed(1, 0); }
void Robot::alarmLedOn() { setLed(2, 1); }
void Robot::alarmLedOff() { setLed(2, 0); }
void Robot::servoLedOn() { setLed(4, 1); }
void Robot::servoLedOff() { setLed(4, 0); }
void Robot::spareLedOn() { setLed(8, 1); }
void Robot::spareLedOff() { setLed(8, 0); }
void Robot::led0On() { setLed(0, 1); }
