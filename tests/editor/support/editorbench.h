#pragma once
// The set-up the program editor's end-to-end suites share: the controller
// simulator on loopback with the pendant's real link up to it, a stand-in
// main window, the one program editor page, a known state of the settings
// the page reads, and a round trip that proves every earlier request has
// reached the simulator and every earlier reply the page.
//
// The helpers use the Qt Test macros: a failed step fails the test that
// called it (check QTest::currentTestFailed() where a caller must not go on).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class CommandInsert;
class ControllerSimulator;

namespace TestSupport {
class StandInMainWindow;
}

namespace EditorBench {

// The texts of the toasts on screen.
QStringList toastTexts();

// A job file of the current robot type with two P points (P001, P002) and
// the given instruction lines between NOP and END.
QByteArray jobFile(const QString &name, const QStringList &lines);

// "TIMER T = 1" ... "TIMER T = n".
QStringList timers(int n);

// A file's bytes (empty when it cannot be read).
QByteArray readFile(const QString &path);
// The job text without its "///DATE" line (the one line a save rewrites).
QByteArray withoutDateLine(const QByteArray &text);

class Bench
{
public:
    enum class LinkStart {
        Direct,            // the robot object starts the link itself
        ThroughStartWindow // the window manager and its start window bring it up
    };
    enum class Probe {
        RunLineQuery, // 0x9105 (answered with the start line)
        ServoQuery    // 0x2002, twice (answered with the servo state)
    };

    // initTestCase: scratch root, simulator, link, main window, editor.
    void start(LinkStart link = LinkStart::Direct, Probe probe = Probe::RunLineQuery);
    // cleanupTestCase.
    void finish();
    // The state every test starts from (toasts cleared, no special process,
    // no reset program, technician, robot 1 of type 1, modify state 0).
    void resetState();
    // A request the simulator answers without changing anything, sent and
    // awaited: everything sent before it has arrived.
    void probe();
    // A new empty job, saved and announced (0x3120 awaited).
    void createJob(const QString &name);
    // The job file written to the pendant's job folder and to the
    // simulator's store, opened on the page; the table filled.
    void openJobFile(const QString &name, const QStringList &lines);
    // The open job's saved file equals the simulator's copy of it, replayed
    // from the edits it received (robot 1); the store saw no faulty edit.
    void compareWithController();
    // The job-edit codes (0x3120 to 0x3123) the simulator received, in order.
    QList<quint16> editCodes() const;

    ControllerSimulator *sim = nullptr;
    CommandInsert *editor = nullptr;
    TestSupport::StandInMainWindow *mainWindow = nullptr;

private:
    Probe m_probe = Probe::RunLineQuery;
};

} // namespace EditorBench
