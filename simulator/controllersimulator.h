#pragma once
// A stand-in for the robot controller: listens on loopback on the link port
// and the file-transfer port, speaks the controller frame, keeps a plausible
// robot state and answers requests from a table of handlers. Every request is
// recorded so tests can assert exact sequences, and tests can script replies,
// delays, drops and damaged bytes.
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <json/json.h>

class QTcpServer;
class QTcpSocket;
class QTimer;

struct SimRobotState {
    int servo = 0;             // 0 stopped, 1 ready, 2 alarm, 3 running
    double joints[7] = {0, 0, 0, 0, 0, 0, 0};
    double cartesian[7] = {0, 0, 0, 0, 0, 0, 0};
    int tool = 0;
    int userFrame = 0;
    QString robotType = QStringLiteral("R_GENERAL_6S");
    int runStatus = 0;         // 0 stopped, 1 paused, 2 running
    int configuration = 0;
};

// The controller's IO boards as 0x2F22 reports them (0x2F23) and 0x2F21
// sets them (the virtual IO count and the serial analog IO board are kept
// and reported back). `odd` switches the report to shapes a controller may
// send: more than four boards, boards without port counts, a "华太" board.
struct SimIoBoards {
    enum Odd { Plain, ManyBoards, NoPortCounts, HuataiBoard };
    QVector<QVector<int>> ports = {{16, 16, 2, 2}, {8, 8, 0, 0}};  // per board: DIN, DOUT, AIN, AOUT
    QStringList models = {QStringLiteral("R1"), QStringLiteral("R1")};
    int simuNum = 0;
    QString serialType = QStringLiteral("DAC_ANAIO");
    int serialPort = 1;
    int baudRate = 115200;
    Odd odd = Plain;
    // Port names per kind (DIN, DOUT, AIN, AOUT) counted across the boards;
    // a port past the list has no name.
    QStringList names[4];
};

struct SimState {
    int mode = 0;              // 0 teach, 1 remote, 2 run
    int speed = 10;
    int coord = 0;             // 0 joint, 1 Cartesian, 2 tool, 3 user
    int robotCount = 1;
    int currentRobot = 1;
    bool multiRobot = false;
    QVector<SimRobotState> robots = QVector<SimRobotState>(4);
    int deadman = 0;
    // The point a move-to-point request (0x3005) drives to; empty when no
    // such move runs. It runs only while the enabling switch is held.
    QString movingTo;
    bool fbSwitch = false;
    int teachType = 0;         // 0 jog, 1 drag
    QString controllerId = QStringLiteral("SIM-0001");
    QVector<int> dout = QVector<int>(16, 0);
    QVector<int> din = QVector<int>(16, 0);
    QList<int> jogAxes;        // axes of the 0x2901 jog requests not yet stopped
    int initRepliesUnfinished = 0;   // 0x4305 answers "finishinit" false this many times first
    QString controllerVersion = QStringLiteral("21.05.0");
    bool configFileMismatch = false;
    bool isDeg = true;         // angle unit last set with 0x50A4
    int jobRunStatus = 0;      // 0x9103 "status": 0 stopped, 1 paused, 2 running
    int jobContinueRun = 0;    // 0x9103 "continueRun": 1 when an interrupted run can go on
    // A run or step request (0x2501) is answered with the line reports a
    // running controller sends on its own: 0x3504 for a run, 0x3501 at the
    // end of a step (after 0x2401 "type" 0). Off: requests are only stored.
    bool reportRunLines = false;
    bool stepMode[4] = {false, false, false, false};
    int cycleIndex[4] = {0, 0, 0, 0};   // 0x5011 "index" per robot (0 endless)
    int cycleCount[4] = {-1, -1, -1, -1}; // cycles run; -1: count by time

    // Notes of the weld parameter files (99) and weave files (9), answered to
    // 0x4024 as 0x4025; an empty text is a file without a note.
    QStringList weldNotes;
    QStringList weaveNotes;

    // Background tasks per robot: the automatic-start program (0x50C1 sets
    // it, 0x50C2 -> 0x50C3 reports it) and whether the global tasks run
    // (0x50C4 starts and stops them, 0x50C5 -> 0x50C6 reports it). Faults:
    // no answers at all, or answers naming another robot.
    QString autoStartTask[4];
    bool tasksRunning[4] = {false, false, false, false};
    bool taskRepliesSilent = false;
    int taskReplyRobot = 0;    // 0: the robot asked about
    SimIoBoards io;
    // The controller's copy of the job files (simjobs.h).
    std::shared_ptr<class SimJobStore> jobs;
    // The controller's file system as the file transfer sees it (simfiles.h).
    std::shared_ptr<class SimFileStore> files;

    SimRobotState &robot(int n) { return robots[qBound(1, n, 4) - 1]; }
};

class ControllerSimulator : public QObject
{
    Q_OBJECT
public:
    enum Channel { Link, FileTransfer };

    struct Request {
        Channel channel = Link;
        quint16 command = 0;
        QByteArray payload;
        Json::Value json;          // null when the payload is not JSON
        bool isJson = false;
        qint64 atMs = 0;           // ms since the simulator started listening
    };

    // A handler answers one request code; it may call reply()/send().
    using Handler = std::function<void(ControllerSimulator &, const Request &)>;

    explicit ControllerSimulator(QObject *parent = nullptr);
    ~ControllerSimulator() override;

    // Port 0 picks a free port; see linkPort()/filePort().
    bool listen(quint16 linkPort = 6000, quint16 filePort = 5000,
                const QHostAddress &address = defaultAddress());
    // The loopback address to listen on: VELMO_SIM_ADDRESS when set (any
    // 127.x.y.z), else 127.0.0.1.
    static QHostAddress defaultAddress();
    void close();
    quint16 linkPort() const;
    quint16 filePort() const;

    SimState &state() { return m_state; }

    // ---- handlers ----
    void setHandler(quint16 command, Handler handler, Channel channel = Link);
    void removeHandler(quint16 command, Channel channel = Link);
    // A controller that records every request and answers none.
    void clearHandlers() { m_handlers.clear(); }

    // A one-shot reply for the next `request`: instead of (or when there is
    // no) handler, answer with `reply` after `delayMs`.
    void scriptReply(quint16 request, quint16 reply, const Json::Value &payload, int delayMs = 0);
    // Ignore the next `times` requests of a code (no handler runs).
    void dropNext(quint16 request, int times = 1);

    // ---- sending to the pendant ----
    void send(quint16 command, const Json::Value &payload, Channel channel = Link);
    void sendRaw(quint16 command, const QByteArray &payload, Channel channel = Link);
    void sendBytes(const QByteArray &bytes, Channel channel = Link);   // garbage, bad CRCs
    void sendLater(int delayMs, quint16 command, const Json::Value &payload, Channel channel = Link);

    // Sign of life 0x7267 period (ms); 0 stops it. Default 2000.
    void setAliveInterval(int ms);

    // ---- the record ----
    QList<Request> requests() const { return m_requests; }
    QList<Request> requests(quint16 command) const;
    int count(quint16 command) const;
    void clearRequests() { m_requests.clear(); }
    // Off: requests are answered but not kept (long transfers in benchmarks).
    void setRecording(bool on) { m_recording = on; }
    // Waits (processing events) until `command` has been received `n` times
    // in total or the timeout passed. True on success.
    bool waitFor(quint16 command, int n = 1, int timeoutMs = 5000);

    // ---- unsolicited reports of the robot state (handlers_robot.cpp) ----
    void pushServoState(int robot = 0);      // 0x2003; 0 = the current robot
    void pushMode();                         // 0x2103
    void pushSpeed();                        // 0x2603
    void pushCoord();                        // 0x2203
    void pushTool(int robot = 0);            // 0x380C
    void pushPosition(int robot = 0);        // 0x2A03
    // 0x2B03 error, 0x2B04 warning, 0x2B05 information; type < 0: no "type".
    void pushMessage(quint16 code, const QString &text, int type = -1);
    // 0x2B06 question with up to three answers.
    void pushPopup(const QString &question, const QStringList &answers, int kind, const QString &node);
    // A position report every `ms` (0 stops), for desktop runs.
    void setPositionReportInterval(int ms);

    bool isClientConnected(Channel channel = Link) const;
    bool waitForClient(int timeoutMs = 5000, Channel channel = Link);
    void disconnectClient(Channel channel = Link);
    qint64 elapsedMs() const { return m_clock.elapsed(); }

signals:
    void requestReceived(quint16 command, const QByteArray &payload);
    // A file-transfer frame nothing answers: this simulator has no file
    // transfer, so it records the frame and stays silent.
    void fileTransferUnhandled(quint16 command);
    void clientConnected(int channel);
    void clientDisconnected(int channel);

private:
    struct Scripted {
        quint16 reply;
        Json::Value payload;
        int delayMs;
    };
    struct Peer {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
    };

    void onNewConnection(Channel channel);
    void onReadyRead(Channel channel);
    void dispatch(Channel channel, quint16 command, const QByteArray &payload);
    Peer &peer(Channel channel) { return m_peers[channel == Link ? 0 : 1]; }
    const Peer &peer(Channel channel) const { return m_peers[channel == Link ? 0 : 1]; }
    static quint32 key(quint16 command, Channel channel) { return (quint32(channel) << 16) | command; }

    SimState m_state;
    QTcpServer *m_linkServer = nullptr;
    QTcpServer *m_fileServer = nullptr;
    Peer m_peers[2];
    QHash<quint32, Handler> m_handlers;
    QHash<quint16, QList<Scripted>> m_scripted;
    QHash<quint16, int> m_drops;
    QList<Request> m_requests;
    QTimer *m_aliveTimer = nullptr;
    QTimer *m_positionTimer = nullptr;
    QElapsedTimer m_clock;
    bool m_recording = true;
};

// Installs the default handler table (the requests the pendant sends today).
void installDefaultHandlers(ControllerSimulator &sim);
// Robot state, mode, speed, coordinate, tool, IO, DH and start-up queries.
void installRobotHandlers(ControllerSimulator &sim);
// The pendant's start-up exchange: start-up state, version, cooperating
// robots, cycle counters and the angle unit.
void installMainWindowHandlers(ControllerSimulator &sim);
// The open-job commands replayed on the controller's job copy (simjobs.h).
void installJobHandlers(ControllerSimulator &sim);
// The run-status query of a program start (0x9102).
void installAppHandlers(ControllerSimulator &sim);
// Positions and running lines the program editor asks for.
void installEditorHandlers(ControllerSimulator &sim);
// Running a job: stop and step mode, start lines, cycle counts, the open
// job's local points and variables and point conversion.
void installRunHandlers(ControllerSimulator &sim);
// The status pages, the running-state monitor and the global variables.
void installMonitorHandlers(ControllerSimulator &sim);
// The external-axis and dual-robot motion pages: the robot configuration
// query (0x2E15 -> 0x2E16) with each robot's external axes, and the faults
// of the point answers below. Installing resets both.
void installExtAxisHandlers(ControllerSimulator &sim);
// External (synchronised) axes of a robot (0 to 7, one position each):
// 0x7012 answers them in "posSync" (0 past the robot's count), and the
// robot configuration query is answered once a test set them (a controller
// left as it is does not answer it, as the start-up suites expect).
void setSimulatorExternalAxes(ControllerSimulator &sim, int robot, const QVector<double> &positions);
// A robot's external axes, or 0 when no test set them (`positions` filled).
int simulatorExternalAxes(ControllerSimulator &sim, int robot, QVector<double> *positions = nullptr);
// Faults of the point answers (global point reads 0x5605 and 0x561b, point
// conversion 0x2A12): answered for another robot or another point, or late.
// Changing `delayMs` between requests makes answers arrive out of order.
struct SimPointReplies {
    int robot = 0;      // 0: the robot asked about
    QString name;       // empty: the point asked about
    int delayMs = 0;
};
SimPointReplies &simulatorPointReplies(ControllerSimulator &sim);
// Length of the instruction history and number of screwdriver results the
// monitor handlers report.
void setSimulatorHistoryLength(ControllerSimulator &sim, int entries);
void setSimulatorScrewResults(ControllerSimulator &sim, int results);
// The file-transfer port and the file lists of the link (simfiles.h).
void installFileHandlers(ControllerSimulator &sim);
// Copy, rename and delete of job files and the main program of each robot,
// applied to the controller's files (simfiles.h).
void installJobFileHandlers(ControllerSimulator &sim);
// IO and welding: the weld and weave file notes (0x4024 -> 0x4025), the IO
// board configuration (0x2F21 kept, 0x2F22 -> 0x2F23) and the port names
// (0x2F48, 0x2F4B, 0x2F4E, 0x2F51 -> 0x2F49, 0x2F4C, 0x2F4F, 0x2F52).
void installIoHandlers(ControllerSimulator &sim);
// The IO configuration report of the simulator's boards (0x2F23).
Json::Value simulatorIoConfiguration(const SimIoBoards &io);
// Sends the notes answer (0x4025) of the simulator's weld and weave files.
void sendWeldNotes(ControllerSimulator &sim);
// The automatic start and the run of global background tasks (0x50C1 to
// 0x50C6).
void installTaskHandlers(ControllerSimulator &sim);
// The palletising, conveyor and other editors: weld-file notes (0x4024)
// and drag-teach trajectory names (0x7501); tests set the lists and may
// send them unasked.
void installPalletHandlers(ControllerSimulator &sim);
void setSimulatorWeldNotes(ControllerSimulator &sim, const QStringList &notes);
void setSimulatorDragTrajectories(ControllerSimulator &sim, const QStringList &names);
void sendSimulatorWeldNotes(ControllerSimulator &sim);
void sendSimulatorDragTrajectories(ControllerSimulator &sim);
// The modelled welder (simwelder.h): manual functions, anti-collision shield,
// monitor values and fine adjustment (0x4001, 0x4002, 0x4015, 0x401A, 0x4029,
// 0x402B).
void installWelderHandlers(ControllerSimulator &sim);
