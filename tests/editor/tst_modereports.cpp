// The program editor follows the operating mode by itself: it listens to the
// main window's mode reports and to a lost link (ScreenEvents) and turns its
// own page between editing, the reservation page and running. The window
// manager, which reaches it through its link and connects to its signals by
// name, finds every one; the robot object's mode key reaches its modify
// state through the hook the editor installs.
#include "commandinsert.h"
#include "editorscreens.h"

#include "app/screenevents.h"
#include "app/windowsmanager.h"
#include "components/ConfigFile/app.h"
#include "foundation/buttonwidget.h"
#include "robot/neighbours.h"
#include "robot/robot.h"
#include "testsupport.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class TestModeReports : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void enteredModeSetsThePage_data();
    void enteredModeSetsThePage();
    void lostLinkLeavesNoJobShown();
    void windowManagerFindsEveryName();
    void modeKeyLeavesTheModifyState();

private:
    ButtonWidget *variables() const { return editor->findChild<ButtonWidget *>(QStringLiteral("m_pBtnVariate")); }
    QTableWidget *table() const { return editor->findChild<QTableWidget *>(QStringLiteral("m_pJobCmdTableWidget")); }
    QPushButton *insert() const { return editor->findChild<QPushButton *>(QStringLiteral("m_pBtnInsert")); }

    TestSupport::StandInMainWindow *mainWindow = nullptr;
    CommandInsert *editor = nullptr;
};

void TestModeReports::initTestCase()
{
    TestSupport::resetScratchRoot();
    App::Simulation = true;
    mainWindow = new TestSupport::StandInMainWindow;
    editor = CommandInsert::getInstance();
    QVERIFY(variables() && table() && insert());
}

void TestModeReports::cleanupTestCase()
{
    delete editor;
    delete mainWindow;
}

void TestModeReports::enteredModeSetsThePage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("process");
    QTest::addColumn<bool>("variablesAllowed");
    QTest::addColumn<bool>("tableClickable");
    QTest::addColumn<int>("page");   // -1: the page stays

    QTest::newRow("teach") << 0 << 0 << true << true << -1;
    QTest::newRow("remote: reservation page") << 1 << 0 << false << true << int(CommandInsert::ReservationPage);
    QTest::newRow("run: job table, not clickable") << 2 << 0 << false << false << int(CommandInsert::JobPage);
    // Resetting the insert button releases the variables button again.
    QTest::newRow("run, special process: page stays") << 2 << 1 << true << true << -1;
    QTest::newRow("run, press tending: page stays") << 2 << 2 << true << true << -1;
    QTest::newRow("unknown mode: nothing") << 7 << 0 << true << true << -1;
}

void TestModeReports::enteredModeSetsThePage()
{
    QFETCH(int, mode);
    QFETCH(int, process);
    QFETCH(bool, variablesAllowed);
    QFETCH(bool, tableClickable);
    QFETCH(int, page);

    // Start from the teach state on a page that is neither of the targets.
    App::specialProcess = 0;
    emit ScreenEvents::instance()->operationModeEntered(0);
    editor->QStackedWidget::setCurrentIndex(CommandInsert::CommandListPage);
    insert()->setText(QStringLiteral("多选"));
    // In teach mode the variables button is the edit-button rule's to decide.
    const bool teachVariables = !variables()->forbidden;
    QVERIFY(table()->isEnabled());

    App::specialProcess = process;
    emit ScreenEvents::instance()->operationModeEntered(mode);
    QCOMPARE(!variables()->forbidden, mode == 0 || mode == 7 ? variablesAllowed && teachVariables : variablesAllowed);
    QCOMPARE(table()->isEnabled(), tableClickable);
    QCOMPARE(editor->currentIndex(), page < 0 ? int(CommandInsert::CommandListPage) : page);
    // Leaving teach mode takes back a multiple selection on the insert button.
    QCOMPARE(insert()->text(), mode == 1 || mode == 2 ? QStringLiteral("插入") : QStringLiteral("多选"));
    App::specialProcess = 0;
}

void TestModeReports::lostLinkLeavesNoJobShown()
{
    for (OperationMode mode : {TEACH_MODE, REMOTE_MODE}) {
        Robot::getInstance()->m_operationMode = mode;
        editor->QStackedWidget::setCurrentIndex(CommandInsert::JobPage);
        emit ScreenEvents::instance()->controllerLinkLost();
        // In remote mode the reservation page stays in front.
        QCOMPARE(editor->currentIndex(),
                 mode == REMOTE_MODE ? int(CommandInsert::ReservationPage) : int(CommandInsert::NoJobPage));
    }
    Robot::getInstance()->m_operationMode = TEACH_MODE;
}

void TestModeReports::windowManagerFindsEveryName()
{
    TestSupport::MessageCapture capture;
    registerEditorScreens();
    WindowsManager *wm = WindowsManager::getInstance();
    QCOMPARE(wm->screen(WindowsManager::ProgramEditor), static_cast<QObject *>(editor));
    wm->attachScreens(mainWindow);
    for (OperationMode mode : {TEACH_MODE, REMOTE_MODE, RUN_MODE}) {
        Robot::getInstance()->m_operationMode = mode;
        wm->show(WT_JOBLIST);
        wm->show(WT_EDITOR);
        wm->wm_jobWindowProcess();
        wm->wm_projectWindowProcess();
        wm->wm_openJobfile(QStringLiteral("NOJOB"));
        wm->wm_openCmdInsertWndForNewJob(QStringLiteral("NOJOB"));
        wm->wm_stepProcess();
        wm->hideAllWindows();
    }
    Robot::getInstance()->m_operationMode = TEACH_MODE;
    // In remote mode the program window is the reservation page.
    editor->QStackedWidget::setCurrentIndex(CommandInsert::JobPage);
    Robot::getInstance()->m_operationMode = REMOTE_MODE;
    wm->show(WT_EDITOR);
    QCOMPARE(editor->currentIndex(), int(CommandInsert::ReservationPage));
    Robot::getInstance()->m_operationMode = TEACH_MODE;
    for (const QString &line : capture.lines())
        QVERIFY2(!line.startsWith(QLatin1String("screen CommandInsert has no")), qPrintable(line));
}

void TestModeReports::modeKeyLeavesTheModifyState()
{
    editor->setModifyState(1);
    QVERIFY(Neighbours::leaveEditorModifyState());
    QCOMPARE(CommandInsert::modifyState(), 0);
}

QTEST_MAIN(TestModeReports)
#include "tst_modereports.moc"
