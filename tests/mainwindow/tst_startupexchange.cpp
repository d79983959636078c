// The start-up exchange on its own, against a recording host and short
// pauses: what it sends and does, in order, for each course the controller
// can take.
#include "app.h"
#include "startupexchange.h"

#include <QSignalSpy>
#include <QtTest>
#include <json/json.h>

namespace {

QString hex(quint16 c)
{
    return QStringLiteral("%1").arg(c, 4, 16, QLatin1Char('0')).toUpper();
}

// The full course after the version answer, robot 2, degrees.
const QStringList kQueries = {
    QStringLiteral("4302"), QStringLiteral("5052"), QStringLiteral("50A2"), QStringLiteral("state"),
    QStringLiteral("mode+type"), QStringLiteral("8102"), QStringLiteral("2E0E"), QStringLiteral("2E15"),
    QStringLiteral("2F22"), QStringLiteral("ioDelay"), QStringLiteral("3B05"), QStringLiteral("2F48"),
    QStringLiteral("2F4B"), QStringLiteral("2F4E"), QStringLiteral("2F51"), QStringLiteral("7016"),
    QStringLiteral("4131 {\"fileNum\":1,\"robot\":2}"), QStringLiteral("4024"), QStringLiteral("7016"),
    QStringLiteral("3A02"), QStringLiteral("download"), QStringLiteral("3305 {\"robot\":2}"),
    QStringLiteral("50A4 {\"isDeg\":true}"), QStringLiteral("connected"), QStringLiteral("2E18"),
    QStringLiteral("2F05 {\"robot\":2}"), QStringLiteral("finishInit"), QStringLiteral("guide"),
    QStringLiteral("release")};

} // namespace

class TestStartupExchange : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void course_data();
    void course();
    void unfinishedReplyWaitsBeforeAskingAgain();

private:
    StartupExchange *make(StartupExchange::Timing timing);

    QStringList log;
    // What the host does when the version is asked.
    std::function<void()> onAskVersion;
    // Called after each request is recorded.
    std::function<void(quint16)> onSend;
    std::unique_ptr<StartupExchange> exchange;
};

void TestStartupExchange::init()
{
    log.clear();
    onAskVersion = nullptr;
    onSend = nullptr;
    App::pendingOperation = 0;
    App::manualDisconnect = false;
    App::isDeg = true;
}

StartupExchange *TestStartupExchange::make(StartupExchange::Timing timing)
{
    StartupExchange::Host host;
    host.send = [this](quint16 code, const Json::Value &body) {
        QString row = hex(code);
        if (!body.isNull()) {
            Json::StreamWriterBuilder w;
            w["indentation"] = "";
            row += QLatin1Char(' ') + QString::fromStdString(Json::writeString(w, body));
        }
        log << row;
        if (onSend)
            onSend(code);
    };
    host.askVersion = [this] {
        log << QStringLiteral("askVersion");
        if (onAskVersion)
            onAskVersion();
    };
    host.hideTeachModeType = [] {};
    host.showModeText = [this](bool withType) { log << (withType ? QStringLiteral("mode+type") : QStringLiteral("mode")); };
    host.requestControllerState = [this](std::function<void()> done) {
        log << QStringLiteral("state");
        done();
    };
    host.startIoInitDelay = [this] { log << QStringLiteral("ioDelay"); };
    host.downloadJobFiles = [this] { log << QStringLiteral("download"); };
    host.connectedToController = [this] { log << QStringLiteral("connected"); };
    host.finishInit = [this] { log << QStringLiteral("finishInit"); };
    host.startConfigurationGuide = [this] { log << QStringLiteral("guide"); };
    host.recordRelease = [this] { log << QStringLiteral("release"); };
    host.hidePopMask = [] {};
    host.log = [this](const QString &text, int type) { log << QStringLiteral("log%1 %2").arg(type).arg(text); };
    host.currentRobot = [] { return 2; };
    exchange = std::make_unique<StartupExchange>(std::move(host), timing);
    return exchange.get();
}

void TestStartupExchange::course_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("ending");

    QTest::newRow("version answered at once")
        << "answerAtOnce" << (QStringList{QStringLiteral("askVersion")} + kQueries) << "finished";
    QTest::newRow("version answered later")
        << "answerLater" << (QStringList{QStringLiteral("askVersion")} + kQueries) << "finished";
    QTest::newRow("versions unfit: the mode alone")
        << "unfit" << QStringList{QStringLiteral("askVersion"), QStringLiteral("2102"), QStringLiteral("mode")}
        << "finished";
    // A wait without an answer is reported once and the version asked
    // again: the exchange stays open until the reply or the link loss.
    QTest::newRow("no version answer: asked again")
        << "noAnswer"
        << QStringList{QStringLiteral("askVersion"), QStringLiteral("log2 控制器版本应答超时"), QStringLiteral("askVersion")}
        << "timedOut";
    QTest::newRow("link lost after the servo-list query")
        << "linkLost"
        << (QStringList{QStringLiteral("askVersion")} + kQueries.mid(0, kQueries.indexOf(QStringLiteral("2E0E")) + 1))
        << "abandoned";
    QTest::newRow("a second finished reply is ignored")
        << "secondFinished" << (QStringList{QStringLiteral("askVersion")} + kQueries) << "finished";
    QTest::newRow("manual disconnect: no mode text")
        << "manual"
        << (QStringList{QStringLiteral("askVersion")} + kQueries.filter(QRegularExpression(QStringLiteral("^(?!mode)"))))
        << "finished";
}

void TestStartupExchange::course()
{
    QFETCH(QString, course);
    QFETCH(QStringList, expected);
    QFETCH(QString, ending);

    StartupExchange::Timing fast;
    fast.unfinishedRetry = 5;
    fast.versionFirstLook = 5;
    fast.versionTimeout = 100;
    fast.lockedModeQuery = 5;
    fast.afterInitQuery = 1;
    fast.betweenQueries = 1;
    fast.beforeJobDownload = 5;
    fast.beforeRelease = 5;
    StartupExchange *ex = make(fast);

    if (course == QLatin1String("answerAtOnce"))
        onAskVersion = [ex] { ex->setVersionReceived(true); };
    else if (course == QLatin1String("answerLater") || course == QLatin1String("linkLost")
             || course == QLatin1String("secondFinished") || course == QLatin1String("manual"))
        onAskVersion = [ex] { QTimer::singleShot(30, ex, [ex] { ex->setVersionReceived(true); }); };
    else if (course == QLatin1String("unfit"))
        onAskVersion = [ex] {
            App::pendingOperation = 5;
            ex->setVersionReceived(true);
        };
    if (course == QLatin1String("linkLost"))
        onSend = [ex](quint16 code) {
            if (code == 0x2E0E)
                QTimer::singleShot(0, ex, [ex] { ex->linkLost(); });
        };
    if (course == QLatin1String("secondFinished"))
        onSend = [ex](quint16 code) {
            if (code == 0x8102)
                ex->initStateReply(QByteArray("{\"finishinit\":true}"));
        };
    if (course == QLatin1String("manual"))
        App::manualDisconnect = true;

    QSignalSpy finished(ex, &StartupExchange::finished);
    QSignalSpy abandoned(ex, &StartupExchange::abandoned);
    QSignalSpy timedOut(ex, &StartupExchange::versionTimedOut);
    ex->initStateReply(QByteArray("{\"finishinit\":true}"));
    QVERIFY(ex->isRunning());
    QSignalSpy &end = ending == QLatin1String("finished") ? finished
                      : ending == QLatin1String("abandoned") ? abandoned : timedOut;
    QVERIFY(end.count() == 1 || end.wait(5000));
    QCOMPARE(log, expected);
    if (ending == QLatin1String("timedOut")) {
        QVERIFY(ex->isRunning());
        ex->linkLost();
        QCOMPARE(abandoned.count(), 1);
        QCOMPARE(finished.count(), 0);
        return;
    }
    QVERIFY(!ex->isRunning());
    QCOMPARE(finished.count() + abandoned.count() + timedOut.count(), 1);
}

void TestStartupExchange::unfinishedReplyWaitsBeforeAskingAgain()
{
    StartupExchange::Timing timing;
    timing.unfinishedRetry = 200;
    StartupExchange *ex = make(timing);
    QElapsedTimer clock;
    clock.start();
    ex->initStateReply(QByteArray("{\"finishinit\":false}"));
    ex->initStateReply(QByteArray("not json"));   // no answer to act on
    QVERIFY(log.isEmpty());
    QTRY_COMPARE(log, QStringList{QStringLiteral("4305")});
    QVERIFY(clock.elapsed() >= 200);
    // A link loss cancels a pending question.
    ex->initStateReply(QByteArray("{}"));
    ex->linkLost();
    QSignalSpy none(ex, &StartupExchange::finished);
    QVERIFY(!none.wait(400));
    QCOMPARE(log, QStringList{QStringLiteral("4305")});
}

QTEST_MAIN(TestStartupExchange)
#include "tst_startupexchange.moc"
