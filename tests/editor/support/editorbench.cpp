#include "editorbench.h"

#include "commandinsert.h"
#include "linksettle.h"
#include "editorscreens.h"

#include "app/waitingwnd.h"
#include "app/windowsmanager.h"
#include "components/ConfigFile/app.h"
#include "controllersimulator.h"
#include "foundation/currentrobot.h"
#include "program/jobnames.h"
#include "foundation/snackbarmessage.h"
#include "program/jobdocument.h"
#include "robot/robot.h"
#include "simjobs.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace EditorBench {

QStringList toastTexts()
{
    QStringList out;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        out << m->text;
    return out;
}

QByteArray jobFile(const QString &name, const QStringList &lines)
{
    QString text = QStringLiteral("//DIR\n//JOB\n//NAME %1\n//POS\n///NPOS 2,0,0,0,0,0\n///POSTYPE PULSE\n///PULSE\n"
                                  "P001 = 0,1,0,0,0,0,0,1,2,3,4,5,6,0\n"
                                  "P002 = 0,1,0,0,0,0,0,7,8,9,10,11,12,0\n"
                                  "//INSTRUCTION\n///DATE 2021.10.11 09:05:07\n"
                                  "ROBOTTYPE = [R_GENERAL_6S]\nDOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\n"
                                  "NOP\n")
                       .arg(name);
    for (const QString &l : lines)
        text += l + QLatin1Char('\n');
    text += QStringLiteral("END\n");
    return text.toUtf8();
}

QStringList timers(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("TIMER T = %1").arg(i);
    return out;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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

void Bench::start(LinkStart link, Probe probeKind)
{
    m_probe = probeKind;
    TestSupport::resetScratchRoot();
    sim = new ControllerSimulator;
    QVERIFY(sim->listen(0, 0));
    TestSupport::aimAtSimulator(sim);
    App::Simulation = false;
    if (link == LinkStart::Direct) {
        QVERIFY(TestSupport::connectRobotToSimulator(sim));
        mainWindow = new TestSupport::StandInMainWindow;
        editor = CommandInsert::getInstance();
        return;
    }
    Robot::getInstance()->setTeachboxFinishInit(true);
    mainWindow = new TestSupport::StandInMainWindow;
    mainWindow->show();
    registerEditorScreens();
    WindowsManager::getInstance()->attachScreens(mainWindow);
    editor = CommandInsert::getInstance();
    // The start window brings the link up; until then no job counts as open.
    QTRY_VERIFY_WITH_TIMEOUT(WaitingWnd::getInstance()->connected, 20000);
    QVERIFY(sim->waitForClient(20000));
    Robot::getInstance()->setTeachboxFinishInit(true);
}

void Bench::finish()
{
    // An editor shown inside the main window goes with it.
    if (editor && editor->parent() != mainWindow)
        delete editor;
    editor = nullptr;
    delete mainWindow;
    mainWindow = nullptr;
    delete sim;
    sim = nullptr;
}

void Bench::resetState()
{
    TestSupport::clearToasts();
    App::ControllerNumber = QStringLiteral("SIM-0001");
    App::specialProcess = 0;
    App::isResetJob = false;
    App::backgroundTaskEditing = false;
    App::skipDeleteLinePrompt = false;
    App::skipDeleteLinesPrompt = false;
    App::pendingOperation = 0;
    App::userLevel = 1;
    setCurrentRobot(0, 1);
    Robot::getInstance()->robotType = RobotType(1);
    editor->setModifyState(0);
}

void Bench::probe()
{
    if (m_probe == Probe::RunLineQuery) {
        const int probes = sim->count(0x9105);
        QVERIFY(Robot::getInstance()->sendCommand(0x9105, QByteArray("{\"robot\":1}\n")));
        QVERIFY(sim->waitFor(0x9105, probes + 1, 15000));
        return;
    }
    // Twice: the first answer may still be on its way when the second
    // request leaves, the second proves the first has arrived.
    const int probes = sim->count(0x2002);
    QVERIFY(Robot::getInstance()->sendCommand(0x2002, QByteArray("{\"robot\":1}\n")));
    QVERIFY(sim->waitFor(0x2002, probes + 1, 15000));
    QVERIFY(Robot::getInstance()->sendCommand(0x2002, QByteArray("{\"robot\":1}\n")));
    QVERIFY(sim->waitFor(0x2002, probes + 2, 15000));
}

void Bench::createJob(const QString &name)
{
    const int saves = sim->count(0x3120);
    editor->openCreatedJob(name);
    QVERIFY(sim->waitFor(0x3120, saves + 1, 15000));
}

void Bench::openJobFile(const QString &name, const QStringList &lines)
{
    const QByteArray text = jobFile(name, lines);
    const QString folder = currentJobFolder();
    QDir().mkpath(folder);
    QFile f(folder + QLatin1Char('/') + name + QStringLiteral(".JBR"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    QVERIFY(simJobStore(*sim).putFile(1, name + QStringLiteral(".JBR"), text));
    const int opens = sim->count(0x3114);
    QVERIFY(editor->openJob(name));
    editor->refreshJobTable();
    QCOMPARE(editor->jobTableRowCount(), lines.size() + 2);
    QVERIFY(sim->waitFor(0x3114, opens + 1, 15000));
    probe();
    sim->clearRequests();
}

void Bench::compareWithController()
{
    JobDocument *doc = editor->jobDocument();
    const SimJobStore &store = simJobStore(*sim);
    QVERIFY2(store.errors().isEmpty(), qPrintable(store.errors().join(QLatin1String(" | "))));
    const QByteArray local = withoutDateLine(readFile(QString::fromStdString(doc->jobFilePath())));
    QVERIFY(!local.isEmpty());
    const QString file = QString::fromUtf8(doc->jobName()) + QStringLiteral(".JBR");
    QCOMPARE(QString::fromUtf8(store.fileText(1, file)), QString::fromUtf8(local));
}

QList<quint16> Bench::editCodes() const
{
    QList<quint16> out;
    for (const ControllerSimulator::Request &r : sim->requests()) {
        if (r.command >= 0x3120 && r.command <= 0x3123)
            out << r.command;
    }
    return out;
}

} // namespace EditorBench
