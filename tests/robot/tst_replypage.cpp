// A page that follows a controller value by its reply code alone: no named
// signal, no edit in the link or the robot object. Driven through the real
// link against the simulator.
#include "jsonread.h"
#include "replies.h"
#include "robotfixture.h"
#include "testsupport.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QSignalSpy>

#include <stdexcept>

namespace {

constexpr quint16 kWeldCurrentReply = 0x7A03;   // no named signal anywhere

class WeldCurrentPage : public QWidget
{
public:
    WeldCurrentPage()
    {
        auto *layout = new QVBoxLayout(this);
        current = new QLabel(this);
        layout->addWidget(current);
        Replies::on(kWeldCurrentReply, this, [this](const Json::Value &reply) {
            current->setText(QString::number(reply.get("current", 0).asInt()) + QStringLiteral(" A"));
            ++shown;
        });
    }
    QLabel *current = nullptr;
    int shown = 0;
};

} // namespace

class TestReplyPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        robot = RobotFixture::startRobot(&sim);
        QVERIFY(robot);
    }
    void cleanupTestCase()
    {
        delete robot;
        sim.close();
    }

    void pageFollowsItsCode()
    {
        WeldCurrentPage page;
        QSignalSpy generic(robot, &Robot::replyReceived);
        Json::Value reply(Json::objectValue);
        reply["current"] = 182;
        sim.send(kWeldCurrentReply, reply);
        QTRY_COMPARE(page.current->text(), QStringLiteral("182 A"));
        // Another code, and a payload that is not JSON, leave the page alone.
        Json::Value other(Json::objectValue);
        other["current"] = 5;
        sim.send(0x7A06, other);
        sim.sendRaw(kWeldCurrentReply, QByteArray("not json"));
        QTRY_VERIFY(generic.count() >= 3);
        QCOMPARE(page.shown, 1);
        QCOMPARE(page.current->text(), QStringLiteral("182 A"));
    }

    // The generic signal carries the parsed value of a code that also has a
    // named signal, before the named one.
    void genericBeforeNamed()
    {
        QStringList order;
        QObject context;
        Replies::on(0x2603, &context, [&](const Json::Value &) { order << QStringLiteral("generic"); });
        connect(robot->link(), &TcpConnectModule::receivedSpeedInfo, &context,
                [&](const QByteArray &) { order << QStringLiteral("named"); });
        sim.pushSpeed();
        QTRY_COMPARE(order.size(), 2);
        QCOMPARE(order, (QStringList{QStringLiteral("generic"), QStringLiteral("named")}));
    }

    void closedPageStopsListening()
    {
        auto *page = new WeldCurrentPage;
        QCOMPARE(Replies::handlerCount(kWeldCurrentReply), 1);
        delete page;
        QCOMPARE(Replies::handlerCount(kWeldCurrentReply), 0);
        Json::Value reply(Json::objectValue);
        reply["current"] = 7;
        QSignalSpy generic(robot, &Robot::replyReceived);
        sim.send(kWeldCurrentReply, reply);
        QVERIFY(generic.wait());   // delivered without a handler to call
    }

    // A handler that throws (here on purpose, reading past the lenient
    // reader) loses that reply alone: the handlers after it and the named
    // signals still get it, the drop is logged under velmo.link with the
    // code and the payload's first 200 bytes, and later replies come through.
    void throwingHandlerLosesOnlyItsReply()
    {
        constexpr quint16 code = 0x7A09;
        QObject context;
        int thrower = 0;
        QStringList after;
        Replies::on(code, &context, [&](const Json::Value &reply) {
            ++thrower;
            (void)reply["current"].asInt();   // throws on text
        });
        Replies::on(code, &context, [&](const Json::Value &reply) { after << JsonRead::textOf(reply, "current"); });
        int named = 0;
        connect(robot->link(), &TcpConnectModule::receivedData, &context, [&](ushort c, const QByteArray &) {
            if (c == code)
                ++named;
        });
        TestSupport::MessageCapture capture;
        const QString text = QString(300, QLatin1Char('x')) + QStringLiteral("END");
        Json::Value bad(Json::objectValue);
        bad["current"] = text.toStdString();
        sim.send(code, bad);
        QTRY_COMPARE(named, 1);
        QCOMPARE(thrower, 1);
        QCOMPARE(after, QStringList{text});
        const QStringList dropped = capture.lines().filter(QStringLiteral("reply 0x7a09 dropped"));
        QCOMPARE(dropped.size(), 1);
        const QByteArray first200 = JsonPayload::toBytes(bad).left(200);
        QVERIFY2(dropped.at(0).endsWith(QString::fromUtf8(first200)), qPrintable(dropped.at(0)));
        QVERIFY(!dropped.at(0).contains(QStringLiteral("END")));

        // A slot on a named signal that throws: the robot object's own slot
        // (connected first) has applied the reply, and the next one arrives.
        QObject modeContext;
        int modeSlots = 0;
        connect(robot->link(), &TcpConnectModule::receivedOperationMode, &modeContext, [&](const QByteArray &) {
            if (++modeSlots == 1)
                throw std::runtime_error("on purpose");
        });
        sim.state().mode = 2;
        sim.pushMode();
        QTRY_COMPARE(modeSlots, 1);
        QTRY_COMPARE(int(robot->operationMode()), 2);
        sim.state().mode = 0;
        sim.pushMode();
        QTRY_COMPARE(modeSlots, 2);
        QTRY_COMPARE(int(robot->operationMode()), 0);
        QCOMPARE(capture.lines().filter(QStringLiteral("reply 0x2103 dropped")).size(), 1);

        // The well-formed reply after the fault is applied by every handler.
        Json::Value good(Json::objectValue);
        good["current"] = 12;
        sim.send(code, good);
        QTRY_COMPARE(after.size(), 2);
        QCOMPARE(thrower, 2);
        QCOMPARE(capture.lines().filter(QStringLiteral("reply 0x7a09 dropped")).size(), 1);
    }

private:
    ControllerSimulator sim;
    Robot *robot = nullptr;
};

QTEST_MAIN(TestReplyPage)
#include "tst_replypage.moc"
