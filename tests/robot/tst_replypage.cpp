// A page that follows a controller value by its reply code alone: no named
// signal, no edit in the link or the robot object. Driven through the real
// link against the simulator.
#include "replies.h"
#include "robotfixture.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QSignalSpy>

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

private:
    ControllerSimulator sim;
    Robot *robot = nullptr;
};

QTEST_MAIN(TestReplyPage)
#include "tst_replypage.moc"
