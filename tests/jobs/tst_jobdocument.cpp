// The open job bound to the controller: every edit is made on the pendant's
// program and mirrored to the simulator, which replays it on its own copy;
// after each sequence both copies must be the same file. Also the frames'
// order and keys, refused edits, open failures and the job-root confinement.
#include "program/commands.h"
#include "program/jobdocument.h"
#include "program/jobfilelist.h"
#include "program/jobnames.h"
#include "program/jobpointsources.h"
#include "program/jobprogram.h"

#include "components/ConfigFile/app.h"
#include "controllersimulator.h"
#include "foundation/currentrobot.h"
#include "foundation/devicepaths.h"
#include "foundation/helpers.h"
#include "link/jsonpayload.h"
#include "robot/robot.h"
#include "simjobs.h"
#include "linksettle.h"
#include "testsupport.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

namespace {

const char *const kType = "R_GENERAL_6S";

using TestSupport::waitUntil;

QByteArray withoutDateLine(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith("///DATE")) {
            lines.removeAt(i);
            break;
        }
    }
    return lines.join('\n');
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList snapshot(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().startsWith(QLatin1String("teachbox.db")))
            continue;      // the log store, written by the refusals' log lines
        out << QStringLiteral("%1 %2").arg(it.filePath()).arg(it.fileInfo().size());
    }
    out.sort();
    return out;
}

QStringList keysOf(const Json::Value &v)
{
    QStringList out;
    for (const std::string &k : v.getMemberNames())
        out << QString::fromStdString(k);
    return out;
}

QVector<double> pointValues(double base, int count)
{
    QVector<double> v(count);
    for (int i = 0; i < count; ++i)
        v[i] = i == 0 ? 1.0 : base + i * 0.5;
    return v;
}

} // namespace

class TestJobDocument : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void editsMirrorTheController_data();
    void editsMirrorTheController();
    void framesInOrderWithTheirKeys();
    void lifeOfAJob();
    void refusedEditsSendNothing();
    void lineRequestsAloneAndOwnership();
    void storedNameOutsideTheRuleOpens();
    void failedSaveIsNotAnnounced();
    void failedOpenKeepsPreviousJob_data();
    void failedOpenKeepsPreviousJob();
    void pressTendingUsesItsSuffix();
    void runFromLineNamesResetProgram();
    void hostileNamesAndRobotsTouchNothing_data();
    void hostileNamesAndRobotsTouchNothing();

    void pointNamesAndSizes();
    void bindingRules();
    void degreesShownAreDegreesTaken();
    void positionTextSizes();
    void variables();

private:
    // Runs one edit script on the open job; see editsMirrorTheController_data.
    void runScript(const QString &script);
    Command *makeCommand(const QString &kind);
    // Requests the pendant sent, its own heartbeats left out.
    int frames() const { return sim->requests().size() - sim->count(0x7266); }
    // Waits until the controller has seen `n` saves and compares its copy.
    void compareWithController(int saves);

    ControllerSimulator *sim = nullptr;
    JobDocument *doc = nullptr;
    int hand = 0;
};

void TestJobDocument::initTestCase()
{
    TestSupport::resetScratchRoot();
    sim = new ControllerSimulator;
    QVERIFY(sim->listen(0, 0));
    QVERIFY(TestSupport::connectRobotToSimulator(sim));

    JobPointSources &src = jobPointSources();
    src.pointToPoint = [](QVector<double> &v) {
        v = pointValues(10, 21);
        return true;
    };
    src.outerAxisPtp = [](bool &valid) {
        valid = true;
        QStringList l;
        for (double d : pointValues(3, 19))
            l << QString::number(d);
        return l;
    };
}

void TestJobDocument::cleanupTestCase()
{
    delete doc;
    delete sim;
}

void TestJobDocument::init()
{
    TestSupport::resetScratchRoot();
    App::ControllerNumber = QStringLiteral("SIM-0001");
    App::specialProcess = 0;
    App::isDeg = false;
    App::isResetJob = false;
    setCurrentRobot(0, 1);
    Robot::getInstance()->robotType = RobotType(1);
    delete doc;
    doc = new JobDocument;
    // Whatever an earlier test still had on the wire arrives before the
    // probe; then the record starts empty.
    const int probes = sim->count(0x9105);
    QVERIFY(Robot::getInstance()->sendCommand(0x9105, QByteArray("{\"robot\":1}\n")));
    QVERIFY(sim->waitFor(0x9105, probes + 1, 15000));
    simJobStore(*sim).clear();
    sim->clearRequests();
}

Command *TestJobDocument::makeCommand(const QString &kind)
{
    // Instructions as an editor hands them over: built from their JSON form.
    const QStringList parts = kind.split(QLatin1Char(':'));
    const QString verb = parts.at(0);
    QString json;
    if (verb == QLatin1String("movj"))
        json = QStringLiteral(R"({"type":1,"positionId":"%1","ParaV":{"value":0,"data":30}})");
    else if (verb == QLatin1String("movl"))
        json = QStringLiteral(R"({"type":2,"velocity":20,"vUnit":1,"positionId":"%1","acc":5})");
    else if (verb == QLatin1String("timer"))
        json = QStringLiteral(R"({"type":7,"duration":%1})");
    else if (verb == QLatin1String("dout"))
        json = QStringLiteral(R"({"type":16,"groupType":"OT#","portId":%1,"portValue":1})");
    else if (verb == QLatin1String("int"))
        json = QStringLiteral(R"({"type":35,"key":"%1","varType":0,"intValue":7,"strValue":"7"})");
    else
        return nullptr;
    json = json.arg(parts.value(1, verb.startsWith(QLatin1String("mov")) ? QStringLiteral("P001")
                                                                          : QStringLiteral("1")));
    Json::Value value;
    if (!JsonPayload::parse(json, value))
        return nullptr;
    Command *c = createCommandFromJson(value, nullptr);
    if (!c)
        return nullptr;
    if (verb.startsWith(QLatin1String("mov")) && !doc->bindCommandPositions(c, QString(), false, hand)) {
        delete c;
        return nullptr;
    }
    if (auto *v = dynamic_cast<VARCommand *>(c))
        doc->applyVariableDeclaration(v);
    return c;
}

// ops, separated by ';':
//   ins <kind> <line|end>   insert (kind movj:P001, movl:P002, timer:2, dout:3, int:I004)
//   rep <line> <kind>       replace: remove the line, insert the new one there
//   del <line>              remove a line
//   off <line>              comment the line out in place and send the change
//   dur <line> <seconds>    change a TIMER's time in place and send the change
//   pt <name> <base>        new values 0-13 for a point
//   ept <name> <base>       new values 0-18 for a point
//   add <name>              add a new point to the job
//   save
void TestJobDocument::runScript(const QString &script)
{
    for (const QString &rawOp : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList op = rawOp.trimmed().split(QLatin1Char(' '));
        const QString verb = op.at(0);
        if (verb == QLatin1String("ins")) {
            Command *c = makeCommand(op.at(1));
            QVERIFY2(c, qPrintable(rawOp));
            const int line = op.at(2) == QLatin1String("end") ? doc->commandCount() - 1 : op.at(2).toInt();
            QVERIFY2(doc->insertCommand(line, c), qPrintable(rawOp));
        } else if (verb == QLatin1String("rep")) {
            const int line = op.at(1).toInt();
            Command *c = makeCommand(op.at(2));
            QVERIFY2(c, qPrintable(rawOp));
            QVERIFY2(doc->removeCommand(line), qPrintable(rawOp));
            QVERIFY2(doc->insertCommand(line, c), qPrintable(rawOp));
        } else if (verb == QLatin1String("del")) {
            QVERIFY2(doc->removeCommand(op.at(1).toInt()), qPrintable(rawOp));
        } else if (verb == QLatin1String("off")) {
            const int line = op.at(1).toInt();
            Command *c = doc->commandAt(line);
            QVERIFY2(c, qPrintable(rawOp));
            c->logout = !c->logout;
            QVERIFY2(doc->sendModifyCommand(line, c, 1), qPrintable(rawOp));
        } else if (verb == QLatin1String("dur")) {
            const int line = op.at(1).toInt();
            auto *c = dynamic_cast<TimerCommand *>(doc->commandAt(line));
            QVERIFY2(c, qPrintable(rawOp));
            c->duration = op.at(2).toDouble();
            QVERIFY2(doc->sendModifyCommand(line, c, 2), qPrintable(rawOp));
        } else if (verb == QLatin1String("pt")) {
            QVERIFY2(doc->setRobotPositionValues(op.at(1).toStdString(), pointValues(op.at(2).toDouble(), 14)),
                     qPrintable(rawOp));
        } else if (verb == QLatin1String("ept")) {
            QVERIFY2(doc->setPositionValues(op.at(1).toStdString(), pointValues(op.at(2).toDouble(), 19)),
                     qPrintable(rawOp));
        } else if (verb == QLatin1String("add")) {
            auto *p = new JobPosition;
            p->setName(op.at(1).toStdString());
            for (int i = 0; i < 21; ++i)
                p->data[i] = i * 0.25;
            QVERIFY2(doc->addPosition(op.at(1).toStdString(), p), qPrintable(rawOp));
        } else if (verb == QLatin1String("save")) {
            QVERIFY(doc->saveJob());
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown op ") + rawOp));
        }
    }
}

void TestJobDocument::compareWithController(int saves)
{
    QVERIFY(sim->waitFor(0x3120, saves, 15000));
    const SimJobStore &store = simJobStore(*sim);
    QVERIFY2(store.errors().isEmpty(), qPrintable(store.errors().join(QLatin1String(" | "))));
    const QString fileName = QString::fromUtf8(doc->jobName()) + QStringLiteral(".JBR");
    const QByteArray local = withoutDateLine(readFile(QString::fromStdString(doc->jobFilePath())));
    QVERIFY(!local.isEmpty());
    const QByteArray remote = store.fileText(1, fileName);
    if (remote != local) {
        const QList<QByteArray> a = remote.split('\n'), b = local.split('\n');
        for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
            if (a.value(i) != b.value(i))
                qWarning() << "line" << i << "controller:" << a.value(i) << "pendant:" << b.value(i);
        }
    }
    QCOMPARE(QString::fromUtf8(remote), QString::fromUtf8(local));
}

void TestJobDocument::editsMirrorTheController_data()
{
    QTest::addColumn<QStringList>("sequences");
    QTest::newRow("inserts and a point change")
        << QStringList{"ins movj:P001 end; ins timer:2 end; ins dout:3 1; save",
                       "pt P001 40; ins movl:P001 end; save"};
    QTest::newRow("replace, delete and comment out")
        << QStringList{"ins timer:1 end; ins timer:2 end; ins timer:3 end; save",
                       "rep 2 dout:5; del 1; off 2; save",
                       "off 2; dur 2 9.5; save"};
    QTest::newRow("points added, bound and changed")
        << QStringList{"add P007; ins movj:P002 end; ins movl:P007 1; save",
                       "pt P007 12.5; pt P002 -3; del 2; save",
                       "add E001; ept E001 8; save"};
    QTest::newRow("variables and mixed edits")
        << QStringList{"ins int:I004 end; ins timer:0.5 1; ins movj:P010 2; save",
                       "rep 2 movj:P011; dur 1 4; del 3; ins dout:9 end; save"};
}

void TestJobDocument::editsMirrorTheController()
{
    QFETCH(QStringList, sequences);
    QVERIFY(doc->newJob(QStringLiteral("MIRROR1"), QString::fromLatin1(kType)));
    int saves = 1;
    compareWithController(saves);
    for (const QString &sequence : sequences) {
        runScript(sequence);
        if (QTest::currentTestFailed())
            return;
        compareWithController(++saves);
        if (QTest::currentTestFailed())
            return;
    }

    // The job reopened from its file holds what was saved, and the
    // controller's copy still matches after more edits on the reopened job.
    const QByteArray before = withoutDateLine(readFile(QString::fromStdString(doc->jobFilePath())));
    delete doc;
    doc = new JobDocument;
    QVERIFY(doc->openJob("MIRROR1", kType));
    runScript("ins timer:7 end; save");
    compareWithController(++saves);
    QVERIFY(withoutDateLine(readFile(QString::fromStdString(doc->jobFilePath()))) != before);
}

void TestJobDocument::framesInOrderWithTheirKeys()
{
    QVERIFY(doc->newJob(QStringLiteral("KEYS1"), QString::fromLatin1(kType)));
    runScript("ins movj:P001 end; off 1; del 1; add P005; pt P005 2; save");
    QVERIFY(doc->openJob("KEYS1", kType));
    doc->sendRunFromLine(1);
    QVERIFY(sim->waitFor(0x2501, 1, 15000));

    QList<quint16> codes;
    for (const auto &r : sim->requests()) {
        if ((r.command >> 8) == 0x31 || r.command == 0x2401 || r.command == 0x2501)
            codes << r.command;
    }
    const QList<quint16> expected = {0x3113, 0x3120, 0x3121, 0x3122, 0x3123, 0x3124,
                                     0x3125, 0x3120, 0x3114, 0x2401, 0x2501};
    QStringList got;
    for (quint16 c : codes)
        got << QString::number(c, 16);
    QVERIFY2(codes == expected, qPrintable(got.join(QLatin1Char(' '))));

    const QMap<quint16, QStringList> keys = {
        {0x3113, {"jobName", "robot", "suffixname", "time"}},
        {0x3114, {"jobName", "robot", "suffixname"}},
        {0x3120, {"jobname", "robot", "suffix", "time"}},
        {0x3121, {"cmd", "pos", "robot", "savejobfile", "time"}},
        {0x3122, {"cmd", "paraFlag", "pos", "robot", "savejobfile", "time"}},
        {0x3123, {"pos", "robot", "savejobfile", "time"}},
        {0x3124, {"robot", "robotpos", "time"}},
        {0x3125, {"robot", "robotpos", "time"}},
        {0x2401, {"robot", "type"}},
        {0x2501, {"jobname", "line", "robot"}},
    };
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        for (const auto &r : sim->requests(it.key())) {
            QVERIFY(r.isJson);
            QCOMPARE(keysOf(r.json), it.value());
            QCOMPARE(r.json["robot"].asInt(), 1);
        }
    }
    const auto insert = sim->requests(0x3121).first().json;
    QCOMPARE(insert["pos"].asInt(), 1);
    QVERIFY(insert["savejobfile"].isBool() && !insert["savejobfile"].asBool());
    QCOMPARE(insert["cmd"]["RobotPos"]["key"].asString(), std::string("P001"));
    QCOMPARE(sim->requests(0x3122).first().json["paraFlag"].asInt(), 1);
    QCOMPARE(sim->requests(0x3113).first().json["suffixname"].asString(), std::string(".JBR"));
    QCOMPARE(sim->requests(0x3120).first().json["jobname"].asString(), std::string("KEYS1"));
    QCOMPARE(sim->requests(0x3120).first().json["suffix"].asString(), std::string(".JBR"));
    QCOMPARE(sim->requests(0x2401).first().json["type"].asInt(), 0);
    QCOMPARE(sim->requests(0x2501).first().json["line"].asInt(), 1);
    QCOMPARE(simJobStore(*sim).runJob(1), QStringLiteral("KEYS1"));
    const QString time = QString::fromStdString(sim->requests(0x3113).first().json["time"].asString());
    QVERIFY(QDateTime::fromString(time, QStringLiteral("yyyy.MM.dd hh:mm:ss")).isValid());
}

void TestJobDocument::lifeOfAJob()
{
    // Created, edited and saved through the document; renamed, copied and
    // deleted through the file list; the renamed and copied files reach the
    // controller as the file transfer would bring them.
    QVERIFY(doc->newJob(QStringLiteral("LIFE1"), QString::fromLatin1(kType)));
    runScript("ins movj:P001 end; ins timer:2 end; save");
    compareWithController(2);

    JobFileList files;
    QVERIFY(files.renameJob(QStringLiteral("LIFE1"), QStringLiteral("LIFE2")));
    QVERIFY(files.copyJob(QStringLiteral("LIFE2"), QStringLiteral("LIFE3")));
    files.refresh(1, true, QStringLiteral("LIFE2"), QStringLiteral("LIFE3"));
    QCOMPARE(files.fileCount(), 2);
    QCOMPARE(files.fileAt(1).baseName(), QStringLiteral("LIFE3"));
    for (const QString &name : {QStringLiteral("LIFE2"), QStringLiteral("LIFE3")}) {
        QVERIFY(simJobStore(*sim).putFile(1, name + QStringLiteral(".JBR"),
                                          readFile(currentJobFolder() + QLatin1Char('/') + name + QStringLiteral(".JBR"))));
    }

    delete doc;
    doc = new JobDocument;
    QVERIFY(doc->openJob("LIFE3", kType));
    QCOMPARE(doc->commandCount(), 4);
    runScript("del 2; pt P001 5; save");
    compareWithController(3);
    QCOMPARE(simJobStore(*sim).openJob(1), QStringLiteral("LIFE3.JBR"));

    doc->closeJob();
    files.setSelectedName(QStringLiteral("LIFE3"));
    QVERIFY(files.deleteSelectedJob());
    files.refresh(1, false, QString(), QString());
    QCOMPARE(files.fileCount(), 1);
    QVERIFY(!doc->openJob("LIFE3", kType));
    QVERIFY(doc->openJob("LIFE2", kType));
}

void TestJobDocument::refusedEditsSendNothing()
{
    QVERIFY(doc->newJob(QStringLiteral("REFUSE1"), QString::fromLatin1(kType)));
    runScript("ins timer:1 end; save");
    QVERIFY(sim->waitFor(0x3120, 2, 15000));
    const int sent = frames();
    const QByteArray file = readFile(QString::fromStdString(doc->jobFilePath()));

    QVERIFY(!doc->removeCommand(0));                       // NOP
    QVERIFY(!doc->removeCommand(2));                       // END
    QVERIFY(!doc->removeCommand(-1));
    QVERIFY(!doc->removeCommand(9));
    auto *c = new TimerCommand(TIMER);
    QVERIFY(!doc->insertCommand(0, c));                    // before NOP
    QVERIFY(!doc->insertCommand(3, c));                    // past END
    QVERIFY(!doc->insertCommand(1, nullptr));
    QVERIFY(!doc->sendInsertCommand(1, nullptr));
    QVERIFY(!doc->sendModifyCommand(1, nullptr, 1));
    delete c;                                              // refused inserts leave it with us
    auto *p = new JobPosition;
    p->setName("GP001");
    QVERIFY(!doc->addPosition("GP001", p));                // a global point
    p->setName("P001");
    QVERIFY(doc->addPosition("P001", p));
    auto *twin = new JobPosition;
    twin->setName("P001");
    QVERIFY(!doc->addPosition("P001", twin));              // duplicate
    QVERIFY(!doc->addPosition("", twin));
    delete twin;

    QCOMPARE(doc->commandCount(), 3);
    QCOMPARE(QString::fromStdString(doc->commandAt(0)->name), QStringLiteral("NOP"));
    QVERIFY(doc->saveJob());
    QVERIFY(sim->waitFor(0x3120, 3, 15000));
    // Only the accepted point and the save went out.
    QCOMPARE(frames(), sent + 2);
    QCOMPARE(sim->count(0x3124), 1);
    QVERIFY(readFile(QString::fromStdString(doc->jobFilePath())) != file);
    QCOMPARE(simJobStore(*sim).errors(), QStringList());
}

void TestJobDocument::lineRequestsAloneAndOwnership()
{
    QVERIFY(doc->newJob(QStringLiteral("ALONE1"), QString::fromLatin1(kType)));
    runScript("ins timer:1 end; save");
    QVERIFY(sim->waitFor(0x3120, 2, 15000));
    sim->clearRequests();
    Command *kept = doc->commandAt(1);

    // The requests go out as asked, whatever the local lines hold, and
    // change nothing locally.
    auto *c = new TimerCommand(TIMER);
    QVERIFY(doc->sendInsertCommand(7, c));
    QVERIFY(doc->sendModifyCommand(0, c, 2));
    QVERIFY(doc->sendDeleteCommand(9));
    QVERIFY(sim->waitFor(0x3123, 1, 15000));
    QList<quint16> codes;
    QList<int> positions;
    for (const auto &r : sim->requests()) {
        if ((r.command >> 8) == 0x31) {
            codes << r.command;
            positions << r.json["pos"].asInt();
        }
    }
    QCOMPARE(codes, QList<quint16>({0x3121, 0x3122, 0x3123}));
    QCOMPARE(positions, QList<int>({7, 0, 9}));
    QCOMPARE(sim->requests(0x3122).first().json["paraFlag"].asInt(), 2);
    QCOMPARE(doc->commandCount(), 3);
    QCOMPARE(doc->commandAt(1), kept);

    // A refused insert hands the instruction back untouched: the caller can
    // still use it. An accepted one gives it to the program.
    QVERIFY(!doc->insertCommand(5, c));
    QVERIFY(doc->insertCommand(1, c));
    QCOMPARE(doc->commandAt(1), c);
    QCOMPARE(doc->commandAt(2), kept);
    QVERIFY(doc->saveJob());
    QVERIFY(sim->waitFor(0x3121, 2, 15000));
}

void TestJobDocument::storedNameOutsideTheRuleOpens()
{
    // A job file stored under a name the new-name rule refuses opens, is
    // announced and saves under that name; a new job cannot take it.
    QVERIFY(doc->newJob(QStringLiteral("PLAIN1"), QString::fromLatin1(kType)));
    const QString stored = currentJobFolder() + QStringLiteral("/2nd-job.JBR");
    QVERIFY(QFile::copy(QString::fromStdString(doc->jobFilePath()), stored));
    QVERIFY(doc->openJob("2nd-job", kType));
    QCOMPARE(QString::fromStdString(doc->jobFilePath()), stored);
    QVERIFY(sim->waitFor(0x3114, 1, 15000));
    QCOMPARE(sim->requests(0x3114).first().json["jobName"].asString(), std::string("2nd-job"));
    QVERIFY(doc->saveJob());
    QVERIFY(doc->openJobOfRobot(1, "2nd-job", kType));
    QVERIFY(!doc->newJob(QStringLiteral("3rd-job"), QString::fromLatin1(kType)));
    QVERIFY(!QFile::exists(currentJobFolder() + QStringLiteral("/3rd-job.JBR")));
}

void TestJobDocument::failedSaveIsNotAnnounced()
{
    QVERIFY(doc->newJob(QStringLiteral("SAVE1"), QString::fromLatin1(kType)));
    QVERIFY(sim->waitFor(0x3120, 1, 15000));
    const QString path = QString::fromStdString(doc->jobFilePath());
    // The file's place is taken by a folder: the write cannot land.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/blocked")));
    runScript("ins timer:1 end");
    const int sent = frames();
    QVERIFY(!doc->saveJob());
    QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
    QCOMPARE(sim->count(0x3120), 1);
    QVERIFY(frames() >= sent);
    QVERIFY(QFileInfo(path + QStringLiteral("/blocked")).isDir());

    // New job over a blocked place: nothing announced, the open job stays.
    QVERIFY(QDir().mkpath(currentJobFolder() + QStringLiteral("/SAVE2.JBR/x")));
    QVERIFY(!doc->newJob(QStringLiteral("SAVE2"), QString::fromLatin1(kType)));
    QCOMPARE(QString::fromUtf8(doc->jobName()), QStringLiteral("SAVE1"));
    QCOMPARE(sim->count(0x3113), 1);
}

void TestJobDocument::failedOpenKeepsPreviousJob_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("one line") << QByteArray("NOP\n");
    QTest::newRow("other robot type") << QByteArray("NOP\nEND\n");
    QTest::newRow("does not parse") << QByteArray("NOP\nMOVJ P001 PL\nEND\n");
    QTest::newRow("no NOP") << QByteArray("END\nEND\n");
    QTest::newRow("no END") << QByteArray("NOP\nNOP\n");
    QTest::newRow("missing file") << QByteArray();
}

void TestJobDocument::failedOpenKeepsPreviousJob()
{
    QFETCH(QByteArray, body);
    QVERIFY(doc->newJob(QStringLiteral("KEEP1"), QString::fromLatin1(kType)));
    const std::string path = doc->jobFilePath();
    if (!body.isEmpty()) {
        const QByteArray type = QTest::currentDataTag() == QByteArray("other robot type") ? "R_SCARA" : kType;
        QFile f(currentJobFolder() + QStringLiteral("/BAD1.JBR"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("//DIR\n//JOB\n//NAME BAD1\n//POS\n///NPOS 0,0,0,0,0,0\n///POSTYPE PULSE\n///PULSE\n"
                "//INSTRUCTION\n///DATE 2026.01.01 00:00:00\nROBOTTYPE = [" + type
                + "]\nDOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\n" + body);
    }
    const int opens = sim->count(0x3114);
    QVERIFY(!doc->openJob("BAD1", kType));
    QCOMPARE(QString::fromUtf8(doc->jobName()), QStringLiteral("KEEP1"));
    QCOMPARE(doc->jobFilePath(), path);
    QVERIFY(doc->hasJob());
    QVERIFY(doc->saveJob());
    QVERIFY(sim->waitFor(0x3120, 2, 15000));
    QCOMPARE(sim->count(0x3114), opens);
    QCOMPARE(simJobStore(*sim).errors(), QStringList());
}

void TestJobDocument::pressTendingUsesItsSuffix()
{
    App::specialProcess = 2;
    QVERIFY(doc->newJob(QStringLiteral("PRESS1"), QString::fromLatin1(kType)));
    QVERIFY(QString::fromStdString(doc->jobFilePath()).endsWith(QStringLiteral("/PRESS1.JBRPHF")));
    QCOMPARE(QString::fromUtf8(doc->program()->jobNameSuffix()), QStringLiteral(".JBRPHF"));
    QVERIFY(sim->waitFor(0x3120, 1, 15000));
    QCOMPARE(sim->requests(0x3113).first().json["suffixname"].asString(), std::string(".JBRPHF"));
    QCOMPARE(sim->requests(0x3120).first().json["suffix"].asString(), std::string(".JBRPHF"));
    // Without a press-tending program named, saving writes the job's own file.
    runScript("ins timer:4 end; save");
    QVERIFY(sim->waitFor(0x3120, 2, 15000));
    QCOMPARE(QString::fromUtf8(simJobStore(*sim).fileText(1, QStringLiteral("PRESS1.JBRPHF"))),
             QString::fromUtf8(withoutDateLine(readFile(QString::fromStdString(doc->jobFilePath())))));

    // With one open on the press-tending screens, saving writes that
    // program's file; the job's own file stays as it was.
    const QByteArray own = readFile(QString::fromStdString(doc->jobFilePath()));
    JobDocument::pressTendingProgramName = [] { return QStringLiteral("PUNCHPROG"); };
    runScript("ins timer:5 end; save");
    JobDocument::pressTendingProgramName = nullptr;
    QVERIFY(sim->waitFor(0x3120, 3, 15000));
    const QByteArray press = readFile(currentJobFolder() + QStringLiteral("/PUNCHPROG.JBRPHF"));
    QVERIFY(press.contains("TIMER T = 5"));
    QCOMPARE(readFile(QString::fromStdString(doc->jobFilePath())), own);
}

void TestJobDocument::runFromLineNamesResetProgram()
{
    QVERIFY(doc->newResetProgram(QStringLiteral("RobotResetProgram"), QString::fromLatin1(kType)));
    QVERIFY(QFile::exists(currentJobFolder() + QStringLiteral("/RobotResetProgram.ResetPro")));
    QCOMPARE(sim->count(0x3113), 0);
    delete doc;
    doc = new JobDocument;
    QVERIFY(doc->openResetProgram(QString::fromLatin1(kType)));
    App::isResetJob = true;
    doc->sendRunFromLine(3);
    QVERIFY(sim->waitFor(0x2501, 1, 15000));
    QCOMPARE(sim->requests(0x3114).first().json["jobName"].asString(), std::string("RobotResetProgram"));
    QCOMPARE(sim->requests(0x3114).first().json["suffixname"].asString(), std::string(".ResetPro"));
    QCOMPARE(sim->requests(0x2501).first().json["jobname"].asString(), std::string("RobotResetProgram"));
    QCOMPARE(sim->requests(0x2501).first().json["line"].asInt(), 3);
}

void TestJobDocument::hostileNamesAndRobotsTouchNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("robot");
    QTest::newRow("parent") << "../x" << 1;
    QTest::newRow("absolute") << "/abs" << 1;
    QTest::newRow("sub-folder") << "a/b" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("dot dot") << ".." << 1;
    QTest::newRow("NUL") << QStringLiteral("ab") + QChar(0) + QStringLiteral("c") << 1;
    QTest::newRow("line feed") << "ab\ncd" << 1;
    QTest::newRow("robot 0") << "GOOD1" << 0;
    QTest::newRow("robot 5") << "GOOD1" << 5;
    QTest::newRow("robot -1") << "GOOD1" << -1;
}

void TestJobDocument::hostileNamesAndRobotsTouchNothing()
{
    QFETCH(QString, name);
    QFETCH(int, robot);
    QVERIFY(DevicePaths::ensureDir(robotJobFolder(1)));
    currentRobot = robot;
    multiRobotNumber = robot;
    const QStringList before = snapshot(DevicePaths::root());
    const QByteArray utf8 = name.toUtf8();

    QVERIFY(!doc->newJob(name, QString::fromLatin1(kType)));
    QVERIFY(!doc->openJob(utf8.constData(), kType));
    QVERIFY(!doc->openJobOfRobot(robot, utf8.constData(), kType));
    QVERIFY(!doc->newResetProgram(name, QString::fromLatin1(kType)));
    if (robot < 1 || robot > 4) {
        QVERIFY(!doc->openResetProgram(QString::fromLatin1(kType)));
        QCOMPARE(currentJobFolder(), QString());
    }
    QVERIFY(!doc->saveJob());
    QVERIFY(!doc->sendNewJob(robot, name));
    QVERIFY(!doc->sendOpenJob(robot, name));
    QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
    const QStringList after = snapshot(DevicePaths::root());
    QVERIFY2(after == before, qPrintable(after.join(QLatin1Char('\n'))));
    QCOMPARE(sim->count(0x3113) + sim->count(0x3114) + sim->count(0x3120), 0);
}

void TestJobDocument::pointNamesAndSizes()
{
    QVERIFY(doc->newJob(QStringLiteral("POINTS1"), QString::fromLatin1(kType)));
    runScript("ins movj:P001 end; ins movj:E001 end");
    QVERIFY(sim->waitFor(0x3121, 2, 15000));
    const int sent = frames();
    double values[21];
    for (int i = 0; i < 21; ++i)
        values[i] = i + 0.5;
    QVERIFY(!doc->setPointValues(QStringLiteral("P01"), values));
    QVERIFY(!doc->setPointValues(QStringLiteral("p001"), values));
    QVERIFY(!doc->setPointValues(QStringLiteral("E001"), values));
    QVERIFY(!doc->setPointValues(QStringLiteral("P002"), values));     // not in the job
    QVERIFY(!doc->setPositionValues("E001", QVector<double>(20, 1.0)));
    QVERIFY(!doc->setRobotPositionValues("P001", QVector<double>(13, 1.0)));
    QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
    QCOMPARE(frames(), sent);

    QVERIFY(doc->setPointValues(QStringLiteral("P001"), values));
    QCOMPARE(doc->findPosition("P001")->data[20], 20.5);
    JobPosition *e = doc->findPosition("E001");
    e->data[19] = 77;
    e->data[20] = 88;
    QVERIFY(doc->setPositionValues("E001", QVector<double>(19, 2.0)));
    QCOMPARE(e->data[18], 2.0);
    QCOMPARE(e->data[19], 77.0);
    QCOMPARE(e->data[20], 88.0);
    QVERIFY(doc->saveJob());
    compareWithController(2);
}

void TestJobDocument::bindingRules()
{
    QVERIFY(doc->newJob(QStringLiteral("BIND1"), QString::fromLatin1(kType)));
    auto *global = new MoveCommand(MOVL);
    global->positionId = "GP001";
    QVERIFY(doc->bindCommandPositions(global, QString(), false, 0));
    QVERIFY(!global->RobotPos);
    QVERIFY(!doc->findPosition("GP001"));
    global->posidtype = 1;
    global->posidname.clear();
    QVERIFY(!doc->bindCommandPositions(global, QString(), false, 0));
    delete global;

    // A SCARA robot: binding to a point taught with the other hand updates
    // the point's hand and tells the controller.
    runScript("ins movj:P001 end; save");
    QVERIFY(sim->waitFor(0x3120, 2, 15000));
    Robot::getInstance()->robotType = RobotType(6);     // R_SCARA
    const int changes = sim->count(0x3125);
    hand = 1;
    auto *scara = static_cast<MoveCommand *>(makeCommand(QStringLiteral("movl:P001")));
    hand = 0;
    QVERIFY(scara);
    QCOMPARE(scara->RobotPos, doc->findPosition("P001"));
    QCOMPARE(scara->RobotPos->data[2], 1.0);
    QVERIFY(sim->waitFor(0x3125, changes + 1, 15000));
    QVERIFY(doc->insertCommand(doc->commandCount() - 1, scara));
    QVERIFY(doc->saveJob());
    compareWithController(3);

    // A missing VISION_POS point is all zeros; a CONVEYOR_ON page with 13
    // entries creates nothing.
    auto *vision = new VisionCommand(VISION_POS);
    vision->m_positionId = "P020";
    QVERIFY(doc->bindCommandPositions(vision, QString(), false, 0));
    QVERIFY(vision->RobotPos);
    for (double v : vision->RobotPos->data)
        QCOMPARE(v, 0.0);
    delete vision;
    jobPointSources().conveyorOn = [](bool &valid) {
        valid = true;
        QStringList l;
        for (int i = 0; i < 13; ++i)
            l << QStringLiteral("1");
        return l;
    };
    auto *conveyor = new CONYTRACKCommand(CONVEYOR_ON);
    conveyor->m_positionId = "P030";
    QVERIFY(!doc->bindCommandPositions(conveyor, QString(), false, 0));
    QVERIFY(!conveyor->RobotPos);
    QVERIFY(!doc->findPosition("P030"));
    delete conveyor;
}

void TestJobDocument::degreesShownAreDegreesTaken()
{
    App::isDeg = true;
    QVERIFY(doc->newJob(QStringLiteral("DEG1"), QString::fromLatin1(kType)));
    QStringList page;
    for (int i = 0; i < 19; ++i)
        page << QStringLiteral("0");
    page[0] = QStringLiteral("1");
    page[10] = QStringLiteral("90");
    page[11] = QStringLiteral("-45.5");
    page[13] = QStringLiteral("30");
    jobPointSources().outerAxisPtp = [&page](bool &valid) {
        valid = true;
        return page;
    };
    auto *first = new MoveCommand(MOVJEXT);
    first->positionId = "E001";
    QVERIFY(doc->bindCommandPositions(first, QString(), false, 0));
    QCOMPARE(first->RobotPos->data[10], 90 * 0.017453292222222222);
    // Value 13 (D) is not an angle: stored as typed.
    QCOMPARE(first->RobotPos->data[13], 30.0);
    QVERIFY(doc->insertCommand(1, first));
    QVERIFY(doc->saveJob());

    // What the page shows is what it hands back for a new point unchanged:
    // value 13 (D) is shown and stored as it is.
    delete doc;
    doc = new JobDocument;
    QVERIFY(doc->openJob("DEG1", kType));
    const QStringList shown = doc->positionTexts(2).value(QStringLiteral("E001"));
    QCOMPARE(shown.size(), 22);
    QCOMPARE(shown.at(1 + 10), QString::number(radToDeg(doc->findPosition("E001")->data[10]), 'g', 6));
    QVERIFY(shown.at(1 + 10).startsWith(QLatin1String("90")));
    QCOMPARE(shown.at(1 + 13), QString::number(doc->findPosition("E001")->data[13], 'g', 6));
    QCOMPARE(shown.at(1 + 7), QStringLiteral("0"));
    page = shown.mid(1, 19);
    auto *second = new MoveCommand(MOVJEXT);
    second->positionId = "E002";
    QVERIFY(doc->bindCommandPositions(second, QString(), false, 0));
    QVERIFY(doc->insertCommand(2, second));
    JobPosition *a = doc->findPosition("E001");
    JobPosition *b = doc->findPosition("E002");
    QCOMPARE(b->data[13], a->data[13]);
    std::string ta = a->toText();
    std::string tb = b->toText();
    QCOMPARE(QString::fromStdString(tb.substr(tb.find('='))), QString::fromStdString(ta.substr(ta.find('='))));
    jobPointSources().outerAxisPtp = nullptr;
}

void TestJobDocument::positionTextSizes()
{
    QVERIFY(doc->newJob(QStringLiteral("TEXTS1"), QString::fromLatin1(kType)));
    runScript("ins movj:P001 end; ins movj:P002 end; add E003");
    const QMap<QString, QStringList> p = doc->positionTexts(1);
    QCOMPARE(p.keys(), QStringList({"P001", "P002"}));
    QCOMPARE(p.value("P001").size(), 15);
    QCOMPARE(doc->positionTexts(2).value("E003").size(), 22);
    QVERIFY(doc->positionTexts(3).isEmpty());
}

void TestJobDocument::variables()
{
    QVERIFY(doc->intVariableValues().isEmpty());
    QVERIFY(doc->floatVariableValues().isEmpty());
    QVERIFY(doc->boolVariableValues().isEmpty());
    QVERIFY(doc->newJob(QStringLiteral("VARS1"), QString::fromLatin1(kType)));
    auto *d = new VARCommand(DOUBLE);
    d->key = "D002";
    d->doubleValue = 1.5;
    QVERIFY(doc->applyVariableDeclaration(d));
    delete d;
    doc->setIntVariable(QStringLiteral("I001"), 5);
    doc->setBoolVariable(QStringLiteral("B003"), true);
    QCOMPARE(doc->intVariableValues().value("I001"), 5);
    QCOMPARE(doc->floatVariableValues().value("D002"), 1.5);
    QCOMPARE(doc->boolVariableValues().value("B003"), true);
    QVERIFY(doc->saveJob());
    const QByteArray file = readFile(QString::fromStdString(doc->jobFilePath()));
    QVERIFY(file.contains("INTV I001 = 5 \n"));
    QVERIFY(file.contains("FLOATV D002 = 1.5000 \n"));
    QVERIFY(file.contains("BOOLV B003 = 1 \n"));
}

QTEST_MAIN(TestJobDocument)
#include "tst_jobdocument.moc"
