// Robot switching on its own: the Rob key's requests by operating mode,
// servo and enabling switch, the key lock-out, and switch sequences that run
// in order with their pauses, one after the other.
#include "robotswitch.h"

#include <QSignalSpy>
#include <QtTest>
#include <json/json.h>

namespace {
QString text(const Json::Value &v)
{
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    return QString::fromStdString(Json::writeString(w, v));
}
} // namespace

class TestRobotSwitch : public QObject
{
    Q_OBJECT
private slots:
    void keyRequests_data();
    void keyRequests();
    void keyLockout();
    void stepsRunInOrderWithPauses();
    void stepReturningFalseEndsItsSwitch();
};

void TestRobotSwitch::keyRequests_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("deadman");
    QTest::addColumn<int>("servo");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QStringList>("requests");
    const QString r1 = QStringLiteral("{\"robot\":1}");
    const QString r3 = QStringLiteral("{\"robot\":3}");
    QTest::newRow("teach") << 0 << 3 << 0 << 3 << QString()
                           << QStringList{QStringLiteral("2002 ") + r3, QStringLiteral("5001 {\"mode\":0,\"robot\":3}"),
                                          QStringLiteral("3D02 ") + r3, QStringLiteral("5012 ") + r3};
    QTest::newRow("teach, enabled and servo on") << 0 << 3 << 1 << 3 << QStringLiteral("上电不允许切换机器人") << QStringList{};
    QTest::newRow("teach, enabled, servo ready") << 0 << 1 << 1 << 1 << QString()
                                                 << QStringList{QStringLiteral("2002 ") + r1,
                                                                QStringLiteral("5001 {\"mode\":0,\"robot\":1}"),
                                                                QStringLiteral("3D02 ") + r1, QStringLiteral("5012 ") + r1};
    QTest::newRow("run, one robot") << 2 << 3 << 0 << 1 << QString()
                                    << QStringList{QStringLiteral("5001 {\"mode\":0,\"robot\":3}"),
                                                   QStringLiteral("2002 ") + r3, QStringLiteral("3D02 ") + r3,
                                                   QStringLiteral("5012 ") + r3};
    QTest::newRow("run, all robots") << 2 << 0 << 0 << 1 << QString()
                                     << QStringList{QStringLiteral("5001 {\"mode\":1,\"robot\":1}"),
                                                    QStringLiteral("2002 ") + r1, QStringLiteral("3D02 ") + r1,
                                                    QStringLiteral("5012 ") + r1};
    QTest::newRow("run, servo on") << 2 << 2 << 0 << 3 << QStringLiteral("运行中，禁止切换机器人!") << QStringList{};
    QTest::newRow("remote: nothing") << 1 << 2 << 0 << 1 << QString() << QStringList{};
}

void TestRobotSwitch::keyRequests()
{
    QFETCH(int, mode);
    QFETCH(int, target);
    QFETCH(int, deadman);
    QFETCH(int, servo);
    QFETCH(QString, refusal);
    QFETCH(QStringList, requests);
    const RobotSwitch::KeyPlan plan = RobotSwitch::keyRequests(mode, target, deadman, servo);
    QCOMPARE(plan.refusal, refusal);
    QStringList got;
    for (const RobotSwitch::Request &r : plan.requests)
        got << QStringLiteral("%1").arg(r.command, 4, 16, QLatin1Char('0')).toUpper() + QLatin1Char(' ') + text(r.body);
    QCOMPARE(got, requests);
}

void TestRobotSwitch::keyLockout()
{
    RobotSwitch::Timing timing;
    timing.keyLockout = 100;
    RobotSwitch sw(timing);
    QVERIFY(sw.lockKey());
    QVERIFY(sw.isKeyLocked());
    QVERIFY(!sw.lockKey());   // a second press within the lock-out
    QTRY_VERIFY(!sw.isKeyLocked());
    QVERIFY(sw.lockKey());
}

void TestRobotSwitch::stepsRunInOrderWithPauses()
{
    RobotSwitch sw;
    QStringList log;
    QElapsedTimer clock;
    qint64 secondAt = 0;
    auto step = [&log](const QString &name, int pause) {
        return RobotSwitch::Step{[&log, name] { return log << name, true; }, pause};
    };
    QSignalSpy idle(&sw, &RobotSwitch::idle);
    clock.start();
    sw.run({step(QStringLiteral("a1"), 60),
            RobotSwitch::Step{[&] {
                                  secondAt = clock.elapsed();
                                  log << QStringLiteral("a2");
                                  return true;
                              },
                              0},
            step(QStringLiteral("a3"), 0)});
    // A second switch asked meanwhile waits for the first.
    sw.run({step(QStringLiteral("b1"), 0)});
    QCOMPARE(log, QStringList{QStringLiteral("a1")});
    QVERIFY(sw.isRunning());
    QVERIFY(idle.wait());
    QCOMPARE(log, (QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3"), QStringLiteral("b1")}));
    QVERIFY(secondAt >= 60);
    QVERIFY(!sw.isRunning());
    QCOMPARE(idle.count(), 1);
}

void TestRobotSwitch::stepReturningFalseEndsItsSwitch()
{
    RobotSwitch sw;
    QStringList log;
    QSignalSpy idle(&sw, &RobotSwitch::idle);
    sw.run({RobotSwitch::Step{[&] { return log << QStringLiteral("show"), false; }, 10},
            RobotSwitch::Step{[&] { return log << QStringLiteral("slaves"), true; }, 0}});
    QVERIFY(idle.count() == 1 || idle.wait());
    QCOMPARE(log, QStringList{QStringLiteral("show")});
}

QTEST_MAIN(TestRobotSwitch)
#include "tst_robotswitch.moc"
