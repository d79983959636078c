// The Program menu button of the real main window, over the real link
// against the simulator: the program editor opens on the robot's recorded
// job (read from its file, opened on the controller), and the title bar
// follows the page the editor shows, also when no job is open.
#include "commandinsert.h"
#include "editorscreens.h"

#include "app/startup.h"
#include "app/windowsmanager.h"
#include "components/ConfigFile/app.h"
#include "controllersimulator.h"
#include "foundation/currentrobot.h"
#include "foundation/openjobregistry.h"
#include "mainwindow.h"
#include "program/command.h"
#include "program/commands.h"
#include "program/jobdocument.h"
#include "simjobs.h"
#include "testsupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class TestProgramWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void programButtonWithoutRecordedJob();
    void programButtonOpensTheRecordedJob();

private:
    QString title() const { return window->findChild<QLabel *>(QStringLiteral("m_pWidgetTittlelabel"))->text(); }
    QString countText() const { return window->findChild<QLabel *>(QStringLiteral("m_programcmdNo"))->text(); }
    void press(const char *menuButton)
    {
        auto *button = window->findChild<QPushButton *>(QLatin1String(menuButton));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    bool linkUp() const
    {
        return window->teachModeText() == QStringLiteral("示教模式") && !window->isStartupExchangeRunning()
               && window->findChild<QLabel *>(QStringLiteral("m_pLabelSeverRun"))->text() != QStringLiteral("--");
    }

    ControllerSimulator sim;
    CMainInterface *window = nullptr;
    CommandInsert *editor = nullptr;
};

void TestProgramWindow::initTestCase()
{
    TestSupport::resetScratchRoot();
    QVERIFY(sim.listen(0, 0));
    qputenv("VELMO_CONTROLLER_IP", TestSupport::simAddress().toLatin1());
    qputenv("VELMO_LINK_PORT", QByteArray::number(sim.linkPort()));
    qputenv("VELMO_FILE_PORT", QByteArray::number(sim.filePort()));
    App::ControllerModifyBoot = 2;
    registerEditorScreens();
    StartupOptions options;
    options.createMainWindow = [this] {
        window = new CMainInterface;
        return static_cast<QWidget *>(window);
    };
    QVERIFY(startApplication(*qApp, options) == window);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(TestSupport::waitUntil([this] { return linkUp(); }, 30000));
    App::ControllerModifyBoot = 2;
    App::userLevel = 1;
    QCOMPARE(currentRobotNumber(), 1);
    editor = CommandInsert::getInstance();
}

void TestProgramWindow::cleanupTestCase()
{
    delete window;
}

void TestProgramWindow::programButtonWithoutRecordedJob()
{
    setOpenJob(1, QString());
    WindowsManager::getInstance()->clearOpenJobNames();
    press("btnProject");
    QVERIFY(!title().startsWith(QStringLiteral("工程预览/程序指令")));
    press("btnJobFile");
    // The editor says that no job is open, under the program's own title.
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(editor->currentIndex(), int(CommandInsert::NoJobPage));
    QCOMPARE(title(), QStringLiteral("工程预览/程序指令"));
    QCOMPARE(countText(), QStringLiteral("总共0行指令"));
}

void TestProgramWindow::programButtonOpensTheRecordedJob()
{
    // A job with one line, made and saved on the pendant and the controller.
    sim.clearRequests();
    editor->openCreatedJob(QStringLiteral("PROG1"));
    editor->selectProgramLine(0);
    auto *timer = new TimerCommand;
    timer->duration = 2;
    QVERIFY(editor->acceptInstruction(std::unique_ptr<Command>(timer)));
    QVERIFY(sim.waitFor(0x3120, 2, 15000));
    // Away from the job: the job list, and the editor forgets the job; the
    // robot's recorded job stays.
    editor->jobDocument()->closeJob();
    WindowsManager::getInstance()->clearOpenJobNames();
    QCOMPARE(openJobName(1), QStringLiteral("PROG1"));
    press("btnProject");
    QVERIFY(!title().startsWith(QStringLiteral("工程预览/程序指令")));
    sim.clearRequests();

    press("btnJobFile");
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(editor->currentIndex(), int(CommandInsert::JobPage));
    QVERIFY(editor->jobDocument()->hasJob());
    QCOMPARE(editor->jobTableRowCount(), 3);
    QCOMPARE(editor->jobDocument()->commandAt(1)->type, int(TIMER));
    QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("m_pLabelFileNameContent"))->text(), QStringLiteral("PROG1"));
    QCOMPARE(title(), QStringLiteral("工程预览/程序指令"));
    QCOMPARE(countText(), QStringLiteral("总共1行指令"));
    // The controller opens its copy of the same job.
    QVERIFY(sim.waitFor(0x3114, 1, 15000));
    QCOMPARE(QString::fromStdString(sim.requests(0x3114).last().json["jobName"].asString()), QStringLiteral("PROG1"));
    QCOMPARE(simJobStore(sim).openJob(1), QStringLiteral("PROG1.JBR"));
}

QTEST_MAIN(TestProgramWindow)
#include "tst_programwindow.moc"
