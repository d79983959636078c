#pragma once
// The start-up exchange with the controller, run each time the link comes
// up: ask whether the controller has finished its own start-up (again after
// a pause while it has not), ask for its version and wait for the answer,
// then send the start-up queries in their order and with their pauses, and
// finish the pendant's start-up. Driven by replies and timers only: nothing
// waits in a nested event loop, and a link loss abandons the exchange at the
// next step. What it does to the rest of the program goes through Host, so
// the sequence can be checked without a main window.
#include <QObject>
#include <QTimer>

#include <functional>
#include <json/value.h>

class StartupExchange : public QObject
{
    Q_OBJECT
public:
    // Pauses of the exchange (ms).
    struct Timing
    {
        int unfinishedRetry = 500;      // "not finished" reply -> ask again
        int versionFirstLook = 100;     // version asked -> first look for the answer
        int versionTimeout = 10000;     // then at most this long for the answer
        int lockedModeQuery = 500;      // versions unfit: mode query -> mode shown
        int afterInitQuery = 100;
        int betweenQueries = 10;
        int beforeJobDownload = 1000;
        int beforeRelease = 500;
    };

    // The program around the exchange.
    struct Host
    {
        std::function<void(quint16 command, const Json::Value &body)> send;
        // Asks the controller's version (through the settings hub when it is
        // there, else by request and a log line).
        std::function<void()> askVersion;
        std::function<void()> hideTeachModeType;
        std::function<void(bool withTeachType)> showModeText;
        // Sends the state queries and calls its argument once they are out.
        std::function<void(std::function<void()> done)> requestControllerState;
        std::function<void()> startIoInitDelay;
        std::function<void()> downloadJobFiles;
        std::function<void()> connectedToController;
        std::function<void()> finishInit;
        std::function<void()> startConfigurationGuide;
        std::function<void()> recordRelease;
        std::function<void()> hidePopMask;
        std::function<void(const QString &text, int logType)> log;
        std::function<int()> currentRobot;
    };

    StartupExchange(Host host, Timing timing, QObject *parent = nullptr);

    // Asks the controller whether its start-up has finished (0x4305).
    void requestInitState();
    // The controller's answer to that question.
    void initStateReply(const QByteArray &json);
    // The version reply was handled (or, with false, is awaited again).
    void setVersionReceived(bool received);
    bool versionReceived() const { return m_versionReceived; }
    // The link went down: whatever runs belongs to it and stops.
    void linkLost();

    bool isRunning() const { return m_running; }
    const Timing &timing() const { return m_timing; }
    // Takes effect from the next step on.
    void setTiming(const Timing &timing) { m_timing = timing; }

signals:
    void finished();
    void abandoned();
    // No version reply within the time-out.
    void versionTimedOut();

private:
    void start();
    void versionWaitOver();
    void runQueries();
    void step(int index);
    // Calls `next` after `ms` unless the exchange was abandoned meanwhile.
    void after(int ms, std::function<void()> next);
    void stop(bool completed);

    Host m_host;
    Timing m_timing;
    int m_generation = 0;
    bool m_running = false;
    bool m_versionReceived = false;
    bool m_versionTimeoutReported = false;
    bool m_waitingForVersion = false;
    QTimer m_versionTimeout;
    int m_robot = 1;
};
