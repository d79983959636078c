#include "startupexchange.h"

#include "app.h"
#include "jsonpayload.h"
#include "jsonread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace {
using JsonPayload::robotBody;
} // namespace

StartupExchange::StartupExchange(Host host, Timing timing, QObject *parent)
    : QObject(parent)
    , m_host(std::move(host))
    , m_timing(timing)
{
    m_versionTimeout.setSingleShot(true);
    connect(&m_versionTimeout, &QTimer::timeout, this, [this] {
        if (!m_waitingForVersion)
            return;
        // A controller that is slow to answer is asked again after each
        // wait: the exchange goes on as soon as a reply arrives and is given
        // up only with the link it belongs to.
        if (!m_versionTimeoutReported) {
            m_versionTimeoutReported = true;
            m_host.log(QCoreApplication::translate("CMainInterface", "控制器版本应答超时"), 2);
            emit versionTimedOut();
        }
        m_host.askVersion();
        if (m_versionReceived) {
            m_waitingForVersion = false;
            versionWaitOver();
            return;
        }
        m_versionTimeout.start(m_timing.versionTimeout);
    });
}

void StartupExchange::requestInitState()
{
    m_host.send(0x4305, Json::Value());
}

void StartupExchange::initStateReply(const QByteArray &json)
{
    Json::Value reply;
    if (!JsonPayload::parse(json, reply) || !reply.isObject())
        return;
    if (!JsonRead::boolOf(reply, "finishinit")) {
        const int generation = m_generation;
        QTimer::singleShot(m_timing.unfinishedRetry, this, [this, generation] {
            if (generation != m_generation)
                return;
            requestInitState();
            m_host.hidePopMask();
        });
        return;
    }
    // A finished reply that arrives while an exchange runs does not start a
    // second one beside it.
    if (m_running) {
        qDebug() << "start-up exchange already running; finished reply ignored";
        return;
    }
    start();
}

void StartupExchange::setVersionReceived(bool received)
{
    m_versionReceived = received;
    if (received && m_waitingForVersion) {
        m_waitingForVersion = false;
        m_versionTimeout.stop();
        const int generation = m_generation;
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_generation && m_running)
                versionWaitOver();
        });
    }
}

void StartupExchange::linkLost()
{
    ++m_generation;
    m_waitingForVersion = false;
    m_versionTimeout.stop();
    if (m_running) {
        m_running = false;
        emit abandoned();
    }
}

void StartupExchange::start()
{
    m_running = true;
    m_host.hideTeachModeType();
    m_versionReceived = false;
    m_versionTimeoutReported = false;
    m_host.askVersion();
    if (m_versionReceived) {
        versionWaitOver();
        return;
    }
    after(m_timing.versionFirstLook, [this] {
        if (m_versionReceived) {
            versionWaitOver();
            return;
        }
        m_waitingForVersion = true;
        m_versionTimeout.start(m_timing.versionTimeout);
    });
}

void StartupExchange::versionWaitOver()
{
    m_robot = m_host.currentRobot();
    if (App::pendingOperation == 5) {
        // The versions do not fit: the mode is shown, nothing else is asked.
        m_host.send(0x2102, Json::Value());
        after(m_timing.lockedModeQuery, [this] {
            m_host.showModeText(false);
            stop(true);
        });
        return;
    }
    runQueries();
}

void StartupExchange::runQueries()
{
    m_host.send(0x4302, Json::Value());
    after(m_timing.afterInitQuery, [this] { step(0); });
}

// The queries after the first pause, in groups; each group but the last is
// followed by its pause. The first group goes on once the robot object has
// sent its state queries.
static constexpr int kAfterStateQueries = -1;

void StartupExchange::step(int index)
{
    const int robot = m_robot;
    switch (index) {
    case 0:
        m_host.send(0x5052, Json::Value());
        m_host.send(0x50A2, Json::Value());
        m_host.requestControllerState([self = QPointer<StartupExchange>(this), generation = m_generation] {
            if (self && generation == self->m_generation && self->m_running)
                self->step(kAfterStateQueries);
        });
        return;
    case kAfterStateQueries:
        if (!App::manualDisconnect)
            m_host.showModeText(true);
        m_host.send(0x8102, Json::Value());
        m_host.send(0x2E0E, Json::Value());
        after(m_timing.betweenQueries, [this] { step(1); });
        return;
    case 1:
        m_host.send(0x2E15, Json::Value());
        after(m_timing.betweenQueries, [this] { step(2); });
        return;
    case 2:
        m_host.send(0x2F22, Json::Value());
        m_host.startIoInitDelay();
        after(m_timing.betweenQueries, [this] { step(3); });
        return;
    case 3:
        for (quint16 code : {0x3B05, 0x2F48, 0x2F4B, 0x2F4E, 0x2F51})
            m_host.send(code, Json::Value());
        after(m_timing.betweenQueries, [this] { step(4); });
        return;
    case 4:
        m_host.send(0x7016, Json::Value());
        after(m_timing.betweenQueries, [this] { step(5); });
        return;
    case 5: {
        Json::Value laser = JsonPayload::robotBody(robot);
        laser["fileNum"] = 1;
        m_host.send(0x4131, laser);
        m_host.send(0x4024, Json::Value());
        m_host.send(0x7016, Json::Value());
        m_host.send(0x3A02, Json::Value());
        after(m_timing.beforeJobDownload, [this] { step(6); });
        return;
    }
    case 6: {
        m_host.downloadJobFiles();
        m_host.send(0x3305, robotBody(robot));
        Json::Value unit(Json::objectValue);
        unit["isDeg"] = App::isDeg;
        m_host.send(0x50A4, unit);
        m_host.connectedToController();
        m_host.send(0x2E18, Json::Value());
        m_host.send(0x2F05, robotBody(robot));
        m_host.finishInit();
        m_host.startConfigurationGuide();
        after(m_timing.beforeRelease, [this] {
            m_host.recordRelease();
            stop(true);
        });
        return;
    }
    default:
        return;
    }
}

void StartupExchange::after(int ms, std::function<void()> next)
{
    const int generation = m_generation;
    QTimer::singleShot(ms, this, [this, generation, next = std::move(next)] {
        if (generation == m_generation && m_running)
            next();
    });
}

void StartupExchange::stop(bool completed)
{
    m_running = false;
    if (completed)
        emit finished();
}
