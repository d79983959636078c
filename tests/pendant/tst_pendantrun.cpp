// The pendant program run as a process against the simulator, aimed at it
// by the run-time address and port overrides: it connects to the override,
// runs the whole start-up exchange (saving its settings on the way), ends on
// a stop request, and the stored controller address is what it was before.
#include "app.h"
#include "controllersimulator.h"
#include "teachboxdatabase.h"
#include "testsupport.h"

#include <QProcess>
#include <QtTest>

class TestPendantRun : public QObject
{
    Q_OBJECT
private slots:
    void overrideAimsTheRunAndIsNeverStored();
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VELMO_CONTROLLER_IP"), TestSupport::simAddress());
    env.insert(QStringLiteral("VELMO_LINK_PORT"), QString::number(sim.linkPort()));
    env.insert(QStringLiteral("VELMO_FILE_PORT"), QString::number(sim.filePort()));
    pendant.setProcessEnvironment(env);
    pendant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pendant.setStandardOutputFile(QProcess::nullDevice());
    pendant.start(QStringLiteral(VELMO_PENDANT_PROGRAM), QStringList());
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

QTEST_MAIN(TestPendantRun)
#include "tst_pendantrun.moc"
