// The pendant program run as a process against the simulator, aimed at it
// by the run-time address and port overrides: it connects to the override,
// runs the whole start-up exchange (saving its settings on the way), ends on
// a stop request, and the stored controller address is what it was before.
// Against replies of every wrong shape on every code it stays alive, keeps
// answering and does not grow.
// And the widgets its start-up makes: screens wait for their first use.
#include "app.h"
#include "controllersimulator.h"
#include "replyshapes.h"
#include "replytable.h"
#include "teachboxdatabase.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

// Resident memory of a process in kB (0 when it cannot be read).
qint64 residentKb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

void startPendant(QProcess &pendant, const ControllerSimulator &sim)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VELMO_CONTROLLER_IP"), TestSupport::simAddress());
    env.insert(QStringLiteral("VELMO_LINK_PORT"), QString::number(sim.linkPort()));
    env.insert(QStringLiteral("VELMO_FILE_PORT"), QString::number(sim.filePort()));
    pendant.setProcessEnvironment(env);
    pendant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pendant.setStandardOutputFile(QProcess::nullDevice());
    pendant.start(QStringLiteral(VELMO_PENDANT_PROGRAM), QStringList());
}

} // namespace

class TestPendantRun : public QObject
{
    Q_OBJECT
private slots:
    void overrideAimsTheRunAndIsNeverStored();
    void everyReplyShapeLeavesItAliveAndSmall();
    void onlyTheStartScreensAreMadeAtStartup();
};

void TestPendantRun::overrideAimsTheRunAndIsNeverStored()
{
    TestSupport::resetScratchRoot();
    // Stored settings: an address the run must not reach (a documentation
    // network) and a controller number the run replaces.
    const QString stored = QStringLiteral("192.0.2.7");
    TeachboxDatabase *db = TeachboxDatabase::getInstance();
    db->loadAppConfig();
    App::ConnectIp = stored;
    App::ControllerNumber = QStringLiteral("OLD-1");
    QVERIFY(db->saveAppConfig());

    ControllerSimulator sim;
    QVERIFY(sim.listen(0, 0));
    sim.state().controllerId = QStringLiteral("SIM-77");
    QStringList peers;
    connect(&sim, &ControllerSimulator::clientConnected, this, [&](int channel) {
        if (channel == ControllerSimulator::Link)
            peers << QStringLiteral("link");
    });

    QProcess pendant;
    startPendant(pendant, sim);
    QVERIFY2(pendant.waitForStarted(20000), qPrintable(pendant.errorString()));

    // The whole start-up exchange, to its last request, over the override.
    QVERIFY(TestSupport::waitUntil([&] { return sim.count(0x2F05) >= 1; }, 90000));
    QCOMPARE(peers.size(), 1);
    QVERIFY(sim.count(0x5052) >= 1);
    // The controller's number reply made the pendant save its settings.
    QVERIFY(TestSupport::waitUntil([&] {
        db->loadAppConfig();
        return App::ControllerNumber == QStringLiteral("SIM-77");
    }, 20000));
    QVERIFY(pendant.state() == QProcess::Running);

    // A stop request ends the program through its event loop.
    pendant.terminate();
    QVERIFY(TestSupport::waitUntil([&] { return pendant.state() == QProcess::NotRunning; }, 30000));
    QCOMPARE(pendant.exitStatus(), QProcess::NormalExit);
    QCOMPARE(pendant.exitCode(), 0);

    App::ConnectIp.clear();
    db->loadAppConfig();
    QCOMPARE(App::ConnectIp, stored);
    QCOMPARE(App::ControllerNumber, QStringLiteral("SIM-77"));
    QVERIFY(TestSupport::logRows(1).contains(QStringLiteral("#控制器IP-%1#").arg(TestSupport::simAddress())));
}

// The program against a controller whose replies come in every wrong shape,
// on every code, for a bounded time: it stays alive, its resident memory
// does not grow by more than a few MB, and it still answers: a new
// connection after the flood runs the whole start-up exchange again.
void TestPendantRun::everyReplyShapeLeavesItAliveAndSmall()
{
    TestSupport::resetScratchRoot();
    ControllerSimulator sim;
    QVERIFY(sim.listen(0, 0));
    QProcess pendant;
    startPendant(pendant, sim);
    QVERIFY2(pendant.waitForStarted(20000), qPrintable(pendant.errorString()));
    QVERIFY(TestSupport::waitUntil([&] { return sim.count(0x2F05) >= 1; }, 90000));

    const QString sources = QStringLiteral(VELMO_SOURCE_DIR);
    QVector<quint16> codes = ReplyTable::namedCodes();
    for (quint16 code : ReplyShapes::listenedCodes(sources))
        if (!codes.contains(code))
            codes << code;
    // The operating mode is the marker that ends each slice: a well-formed
    // teach-mode report makes the pendant ask for the teach type (0x2105)
    // once it has handled every reply before it. Its malformed shapes are
    // the in-process suite's (tst_replyshapes).
    codes.removeAll(0x2103);
    const QList<QByteArray> payloads = ReplyShapes::malformedPayloads(ReplyShapes::memberNames(sources));
    Json::Value teach(Json::objectValue);
    teach["mode"] = 0;
    teach["robot"] = 1;
    // Replies go out in slices of 16 codes, each ended by the marker and
    // sent once the pendant has answered the one before: memory is measured
    // without a backlog of unread replies.
    auto marker = [&] {
        const int asked = sim.count(0x2105);
        sim.send(0x2103, teach);
        return TestSupport::waitUntil([&] { return sim.count(0x2105) > asked; }, 30000);
    };
    auto round = [&] {
        for (int i = 0; i < codes.size(); ++i) {
            for (const QByteArray &payload : payloads)
                sim.sendRaw(codes.at(i), payload);
            if ((i + 1) % 16 == 0 && !marker())
                return false;
        }
        return marker();
    };
    // The first rounds make what the replies create once (pages, caches);
    // toasts of the message replies are gone a few seconds later.
    QVERIFY2(round(), "the pendant handled the first round");
    QVERIFY2(round(), "the pendant handled the second round");
    QTest::qWait(4000);
    QVERIFY(pendant.state() == QProcess::Running);
    const qint64 before = residentKb(pendant.processId());
    QVERIFY(before > 0);
    QElapsedTimer t;
    t.start();
    int rounds = 0;
    while (t.elapsed() < 25000 && pendant.state() == QProcess::Running) {
        QVERIFY2(round(), qPrintable(QStringLiteral("the pendant handled round %1").arg(rounds + 2)));
        ++rounds;
        qInfo("round %d: resident %lld kB", rounds + 1, residentKb(pendant.processId()));
    }
    QTest::qWait(4000);
    QVERIFY2(pendant.state() == QProcess::Running, "the pendant ended under malformed replies");
    const qint64 after = residentKb(pendant.processId());
    qInfo("%d rounds of %d replies; resident %lld kB -> %lld kB", rounds, int(codes.size() * payloads.size()),
          before, after);
    QVERIFY2(after - before < 6 * 1024, qPrintable(QStringLiteral("grew by %1 kB").arg(after - before)));

    // Still answering: a new connection runs the start-up exchange again.
    const int exchanges = sim.count(0x2F05);
    sim.disconnectClient();
    QVERIFY(TestSupport::waitUntil([&] { return sim.count(0x2F05) > exchanges; }, 45000));
    pendant.terminate();
    QVERIFY(TestSupport::waitUntil([&] { return pendant.state() == QProcess::NotRunning; }, 60000));
    QCOMPARE(pendant.exitStatus(), QProcess::NormalExit);
}

// Screens are made on first use. The program's start-up probe lists the
// classes of the widgets alive once the main window is built and the event
// loop has run for a second (before the start window starts the link); every
// one must be of a widget allowed at start-up. A screen that a registration,
// a constructor or the start-up makes ahead of its first use fails here.
void TestPendantRun::onlyTheStartScreensAreMadeAtStartup()
{
    TestSupport::resetScratchRoot();
    struct Allowed {
        const char *className;
        const char *why;
    };
    static const Allowed allowed[] = {
        {"CMainInterface", "the main window"},
        {"ControlBoard", "the control board of the main window"},
        {"ShowRunningStateWidget", "the running-state container the main window shows"},
        {"WaitingWnd", "the start window, the first page shown"},
        {"WindowsManager", "the window manager (never shown)"},
        {"PromptWidget", "the shared prompt, whose answers the main window takes from start-up on"},
        {"MessagePopup", "the controller's questions, from the first connection on"},
        {"MaskWidget", "the modal mask the main window makes"},
        {"PopMaskWidget", "the pop-up mask the main window makes"},
        {"VirtualKeyboard", "the letter keyboard the main window makes"},
        {"DigitalKeyboard", "the number keyboard the main window makes"},
        // Widgets the ones above are made of.
        {"ButtonWidget", "image buttons"},
        {"SwitchButton", "switch buttons"},
        {"LineEditWidget", "text fields"},
        {"DigitalLineEdit", "number fields"},
    };
    QStringList names;
    for (const Allowed &a : allowed)
        names << QLatin1String(a.className);

    QProcess pendant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VELMO_STARTUP_PROBE"), QStringLiteral("screens"));
    // No controller: nothing that a connection makes counts here.
    env.insert(QStringLiteral("VELMO_CONTROLLER_IP"), TestSupport::simAddress());
    env.insert(QStringLiteral("VELMO_LINK_PORT"), QStringLiteral("1"));
    env.insert(QStringLiteral("VELMO_FILE_PORT"), QStringLiteral("1"));
    pendant.setProcessEnvironment(env);
    pendant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pendant.start(QStringLiteral(VELMO_PENDANT_PROGRAM), QStringList());
    QVERIFY2(pendant.waitForStarted(20000), qPrintable(pendant.errorString()));
    QVERIFY(pendant.waitForFinished(60000));
    const QByteArray prefix("velmo-startup-screens ");
    QStringList made;
    for (const QByteArray &line : pendant.readAllStandardOutput().split('\n'))
        if (line.startsWith(prefix))
            made = QString::fromLatin1(line.mid(prefix.size())).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVERIFY2(made.contains(QStringLiteral("CMainInterface")), qPrintable(made.join(QLatin1Char(' '))));
    QStringList unexpected;
    for (const QString &name : made)
        if (!names.contains(name))
            unexpected << name;
    QVERIFY2(unexpected.isEmpty(),
             qPrintable(QStringLiteral("made at start-up ahead of their first use: %1 (screens are made on first use; "
                                       "see docs/architecture.md)")
                            .arg(unexpected.join(QStringLiteral(", ")))));
}

QTEST_MAIN(TestPendantRun)
#include "tst_pendantrun.moc"
