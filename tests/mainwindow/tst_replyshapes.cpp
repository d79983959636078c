// No reply of any shape ends or hangs the pendant. The main window and the
// control board over the real controller link against the simulator: every
// reply code the link has a signal for and every code a screen listens to
// comes in every wrong shape (each member a handler reads replaced by each
// wrong type, and payloads that are no object), then well-formed. Nothing is
// dropped by the reply guard (every handler reads through the lenient
// reader), the last reply of each code still reaches its listeners, the
// heartbeat still goes out, and well-formed replies after the flood are
// applied to what the operator sees.
#include "app.h"
#include "controllersimulator.h"
#include "mainwindow.h"
#include "messagepopup.h"
#include "replies.h"
#include "replyshapes.h"
#include "robot.h"
#include "robotview.h"
#include "replytable.h"
#include "linksettle.h"
#include "testsupport.h"

#include <QLabel>
#include <QtTest>

class TestReplyShapes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyCodeSurvivesEveryShape();

private:
    QString text(const char *label) const { return window->findChild<QLabel *>(QLatin1String(label))->text(); }

    ControllerSimulator sim;
    CMainInterface *window = nullptr;
};

void TestReplyShapes::initTestCase()
{
    TestSupport::resetScratchRoot();
    QVERIFY(sim.listen(0, 0));
    TestSupport::aimAtSimulator(&sim);
    App::ControllerModifyBoot = 2;
    window = new CMainInterface;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    MessagePopup::getInstance()->setParent(window);
    RobotView::startLink();
    QVERIFY(TestSupport::waitUntil(
        [this] { return window->teachModeText() == QStringLiteral("示教模式") && !window->isStartupExchangeRunning(); },
        30000));
}

void TestReplyShapes::cleanupTestCase()
{
    delete window;
}

void TestReplyShapes::everyCodeSurvivesEveryShape()
{
    const QStringList members = ReplyShapes::memberNames(QStringLiteral(VELMO_SOURCE_DIR));
    QVERIFY2(members.size() > 100, "the member names read by the production code");
    QVERIFY(members.contains(QStringLiteral("robot")));
    QVERIFY(members.contains(QStringLiteral("jobname")));
    QVector<quint16> codes = ReplyTable::namedCodes();
    for (quint16 code : ReplyShapes::listenedCodes(QStringLiteral(VELMO_SOURCE_DIR)))
        if (!codes.contains(code))
            codes << code;
    QVERIFY(codes.size() > 250);
    const QList<QByteArray> payloads = ReplyShapes::malformedPayloads(members);
    const QStringList shapes = ReplyShapes::shapeNames();
    QCOMPARE(payloads.size(), shapes.size());

    // A listener after every screen's: it sees the marker that ends each
    // code's run.
    QObject probe;
    QHash<quint16, int> markers;
    for (quint16 code : codes)
        Replies::onReply(code, &probe, [&markers](const ControllerReply &reply) {
            if (reply.json.isObject() && reply.json.isMember("marker") && reply.json["marker"].isInt())
                markers[reply.code] = reply.json["marker"].asInt();
        });

    TestSupport::MessageCapture capture;
    int n = 0;
    for (quint16 code : codes) {
        for (const QByteArray &payload : payloads)
            sim.sendRaw(code, payload);
        Json::Value marker(Json::objectValue);
        marker["marker"] = ++n;
        sim.send(code, marker);
        QVERIFY2(TestSupport::waitUntil([&] { return markers.value(code) == n; }, 10000),
                 qPrintable(QStringLiteral("reply 0x%1 after its malformed shapes").arg(code, 4, 16, QLatin1Char('0'))));
    }
    const QStringList dropped = capture.lines().filter(QStringLiteral(" dropped by a handler"));
    QVERIFY2(dropped.isEmpty(), qPrintable(dropped.mid(0, 10).join(QLatin1Char('\n'))));

    // The pendant still talks: its heartbeat goes out ...
    const int beats = sim.count(0x7266);
    QVERIFY(TestSupport::waitUntil([&] { return sim.count(0x7266) > beats + 1; }, 15000));
    // ... and well-formed replies are applied to the screen.
    sim.state().mode = 0;
    sim.pushMode();
    QTRY_COMPARE_WITH_TIMEOUT(window->teachModeText(), QStringLiteral("示教模式"), 10000);
    sim.state().speed = 37;
    sim.pushSpeed();
    QTRY_VERIFY_WITH_TIMEOUT(text("m_pLabelStatusSpeedText").contains(QStringLiteral("37")), 10000);
    sim.state().robot(1).servo = 1;
    sim.pushServoState(1);
    QTRY_COMPARE_WITH_TIMEOUT(RobotView::servoStatus(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(text("m_pLabelSeverRun"), QStringLiteral("伺服就绪"), 10000);
}

QTEST_MAIN(TestReplyShapes)
#include "tst_replyshapes.moc"
