// The Program menu button of the real main window, over the real link
// against the simulator: the program editor opens on the robot's recorded
// job (read from its file, opened on the controller), and the title bar
// follows the page the editor shows, also when no job is open. Then the
// editor as a person drives it with taps: paging through a long job, the
// line table that stays in place, the run count in the information row, and
// a comment line typed on the letter keyboard and confirmed with a double
// tap.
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
#include "simfiles.h"
#include "simjobs.h"
#include "testsupport.h"
#include "foundation/devicepaths.h"

#include "foundation/buttonwidget.h"
#include "foundation/digitalkeyboard.h"
#include "foundation/lineeditwidget.h"
#include "foundation/snackbarmessage.h"
#include "foundation/teachboxwidgetfoundation.h"
#include "foundation/virtualkeyboard.h"
#include "filesscreens.h"
#include "instructioneditors.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

namespace {
// Longer than the program page's pause for taps after an editor closed.
constexpr int BarTapGuardQuietMs = 450;

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestProgramWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startUpListsTheControllersJobs();
    void programButtonWithoutRecordedJob();
    void programButtonOpensTheRecordedJob();
    void pagingThroughALongJob();
    void commentTypedAndConfirmedWithADoubleTap();
    void linkLossTellsWhyTheEditorClosed();

private:
    QString title() const { return window->findChild<QLabel *>(QStringLiteral("m_pWidgetTittlelabel"))->text(); }
    QString countText() const { return window->findChild<QLabel *>(QStringLiteral("m_programcmdNo"))->text(); }
    void press(const char *menuButton)
    {
        auto *button = window->findChild<QPushButton *>(QLatin1String(menuButton));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    template <class T> T *editorWidget(const char *name) const
    {
        T *w = editor->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    // A tap at the centre of a widget, on whatever lies on top there.
    static void tapAt(QWidget *w, QPoint local = QPoint())
    {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, local.isNull() ? w->rect().center() : local);
    }
    // Typing on the numeric keypad that opens under a number field, after
    // deleting what the field holds.
    static void typeOnKeypad(QLineEdit *field, const QString &digits)
    {
        tapAt(field);
        QPointer<DigitalKeyboard> pad = TeachBoxWidgetFoundation::digitalKeyboard();
        QVERIFY(pad && pad->isVisible());
        field->end(false);
        for (int i = field->text().size(); i > 0; --i)
            tapAt(pad->findChild<QWidget *>(QStringLiteral("buttonWidgetDelete")));
        QVERIFY(field->text().isEmpty());
        for (QChar c : digits)
            tapAt(pad->findChild<QWidget *>(QStringLiteral("buttonWidget") + c));
        tapAt(pad->findChild<QWidget *>(QStringLiteral("buttonWidgetConfirm")));
    }
    int firstShownRow() const
    {
        auto *table = editorWidget<QTableWidget>("m_pJobCmdTableWidget");
        return table->rowAt(2);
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
    // A job the controller has and the pendant does not.
    simFileStore(sim).putJob(1, QStringLiteral("SYNC1.JBR"), "NOP\nEND\n");
    qputenv("VELMO_CONTROLLER_IP", TestSupport::simAddress().toLatin1());
    qputenv("VELMO_LINK_PORT", QByteArray::number(sim.linkPort()));
    qputenv("VELMO_FILE_PORT", QByteArray::number(sim.filePort()));
    App::ControllerModifyBoot = 2;
    registerEditorScreens();
    registerFilesScreens();
    registerInstructionEditors();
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

// The job list is the first page. The start-up exchange of the first
// connection brings the job folders into step with the controller, and the
// list counts the controller's job without a press on "工程".
void TestProgramWindow::startUpListsTheControllersJobs()
{
    QTRY_COMPARE_WITH_TIMEOUT(countText(), QStringLiteral("总共1个程序"), 30000);
    QCOMPARE(title(), QStringLiteral("工程预览"));
    QCOMPARE(readFile(DevicePaths::appDir() + QStringLiteral("/%1/robotJob/R1/SYNC1.JBR").arg(App::ControllerNumber)),
             QByteArray("NOP\nEND\n"));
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

// A job of 25 lines is three pages of ten. The operator pages with
// "下一页" and "上一页" and types a page on the keypad; a page beyond the
// last shows the last, and letters typed on a keyboard put the page back.
// A tap on a line leaves the table in place, and the information row shows
// the run count, not the reset program's return.
void TestProgramWindow::pagingThroughALongJob()
{
    editor->openCreatedJob(QStringLiteral("LONG1"));
    JobDocument *doc = editor->jobDocument();
    for (int line = 1; line <= 23; ++line) {
        auto *t = new TimerCommand;
        t->duration = line;
        QVERIFY(doc->insertCommand(line, t));
    }
    QVERIFY(doc->saveJob());
    press("btnJobFile");
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(editor->jobTableRowCount(), 25);

    auto *page = editorWidget<QLineEdit>("commandInsert_currentPageLineedit");
    auto *up = editorWidget<QPushButton>("m_pBtnPageUp");
    auto *down = editorWidget<QPushButton>("m_pBtnPageDown");
    QCOMPARE(editorWidget<QLabel>("m_pLabelPageShow")->text(), QStringLiteral("/3"));
    QCOMPARE(page->text(), QStringLiteral("1"));
    QVERIFY(!up->isEnabled());
    QVERIFY(down->isEnabled());

    tapAt(down);
    QCOMPARE(page->text(), QStringLiteral("2"));
    QCOMPARE(firstShownRow(), 10);
    QVERIFY(up->isEnabled());
    tapAt(down);
    QCOMPARE(page->text(), QStringLiteral("3"));
    QVERIFY(!down->isEnabled());
    QVERIFY2(firstShownRow() >= 14, qPrintable(QString::number(firstShownRow())));
    tapAt(up);
    QCOMPARE(page->text(), QStringLiteral("2"));
    QCOMPARE(firstShownRow(), 10);

    // Typed pages: beyond the last shows the last, 0 the first.
    typeOnKeypad(page, QStringLiteral("99"));
    QCOMPARE(page->text(), QStringLiteral("3"));
    QVERIFY(!down->isEnabled());
    typeOnKeypad(page, QStringLiteral("0"));
    QCOMPARE(page->text(), QStringLiteral("1"));
    QCOMPARE(firstShownRow(), 0);
    // Letters from a keyboard are no page: the field shows the page again.
    tapAt(page);
    QTest::keyClicks(page, QStringLiteral("abc"));
    QTest::keyClick(page, Qt::Key_Return);
    QCOMPARE(page->text(), QStringLiteral("1"));

    // A tap on a line selects it where it stands: nothing moves sideways,
    // and there is nothing to move (the marker column keeps its width).
    auto *table = editorWidget<QTableWidget>("m_pJobCmdTableWidget");
    QCOMPARE(table->columnWidth(0), 15);
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    const QRect numberCell = table->visualItemRect(table->item(5, 1));
    tapAt(table->viewport(), table->visualItemRect(table->item(5, 2)).center());
    QCOMPARE(table->currentRow(), 5);
    QCOMPARE(table->horizontalScrollBar()->value(), 0);
    QCOMPARE(table->visualItemRect(table->item(5, 1)), numberCell);

    // The information row: the run count shows; the reset program's green
    // return belongs to the reset program alone.
    QVERIFY(!editorWidget<QPushButton>("m_pBtnReturnReset")->isVisible());
    QVERIFY(editorWidget<QLabel>("m_pLabelCycle")->isVisible());
    QVERIFY(editorWidget<QLabel>("m_pLabelCycleIndex")->isVisible());
}

// Insert, choose the comment instruction, type a comment with a blank on the
// letter keyboard, and confirm with a double tap: one comment line, and the
// second tap does not open the instruction list again. A "#", which would
// end the comment in the job text, is refused with a word.
void TestProgramWindow::commentTypedAndConfirmedWithADoubleTap()
{
    editor->openCreatedJob(QStringLiteral("NOTE1"));
    press("btnJobFile");
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(editor->jobTableRowCount(), 2);
    auto *table = editorWidget<QTableWidget>("m_pJobCmdTableWidget");
    tapAt(table->viewport(), table->visualItemRect(table->item(0, 2)).center());

    auto *insert = editorWidget<QPushButton>("m_pBtnInsert");
    QTRY_VERIFY(insert->isEnabled());
    tapAt(insert);
    QCOMPARE(editor->currentIndex(), int(CommandInsert::CommandListPage));
    auto *categories = editorWidget<QListWidget>("m_pListWidgetCommadType");
    const QList<QListWidgetItem *> category = categories->findItems(QStringLiteral("条件控制类"), Qt::MatchExactly);
    QCOMPARE(category.size(), 1);
    tapAt(categories->viewport(), categories->visualItemRect(category.first()).center());
    auto *entries = editorWidget<QListWidget>("m_pListWIdgetMacro");
    QList<QListWidgetItem *> entry = entries->findItems(QStringLiteral("指令注释"), Qt::MatchExactly);
    if (entry.isEmpty())
        entry = entries->findItems(QStringLiteral("CMDNOTE"), Qt::MatchExactly);
    QCOMPARE(entry.size(), 1);
    tapAt(entries->viewport(), entries->visualItemRect(entry.first()).center());
    tapAt(editorWidget<QPushButton>("m_pBtnCommandListEnsure"));

    QWidget *note = nullptr;
    QTRY_VERIFY((note = window->findChild<QWidget *>(QStringLiteral("ConditionalCmdnoteCommand"))) && note->isVisible());
    auto *field = note->findChild<LineEditWidget *>(QStringLiteral("CmdNote_edit"));
    QVERIFY(field);
    tapAt(field);
    QPointer<VirtualKeyboard> keyboard = TeachBoxWidgetFoundation::virtualKeyboard();
    QVERIFY(keyboard && keyboard->isVisible());
    const auto key = [&keyboard](const char *name) {
        tapAt(keyboard->findChild<QPushButton *>(QLatin1String(name)));
    };
    for (const char *k : {"btna", "btnSpace", "btnb"})
        key(k);
    QCOMPARE(field->text(), QStringLiteral("A B"));
    TestSupport::clearToasts();
    key("btnSymbol");
    key("btn3");   // "#"
    QCOMPARE(field->text(), QStringLiteral("A B"));
    QStringList toasts;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        toasts << m->text;
    QVERIFY2(toasts.contains(QStringLiteral("注释内容只能包含汉字、字母、数字和空格")), qPrintable(toasts.join('|')));
    key("btnEnter");
    QVERIFY(keyboard->isHidden());

    // The double tap: the second lands where the first was, on whatever
    // the program page shows there by then.
    auto *ok = note->findChild<QPushButton *>(QStringLiteral("m_pBtnCmdNoteEnsure"));
    QVERIFY(ok && ok->isVisible());
    const QPoint spot = window->mapFromGlobal(ok->mapToGlobal(ok->rect().center()));
    tapAt(ok);
    QWidget *under = window->childAt(spot);
    QVERIFY(under);
    QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(window, spot));
    QCOMPARE(editor->currentIndex(), int(CommandInsert::JobPage));
    QCOMPARE(editor->jobTableRowCount(), 3);
    QCOMPARE(editor->jobDocument()->commandAt(1)->type, int(CMDNOTE));
    QCOMPARE(QString::fromStdString(editor->jobDocument()->commandAt(1)->toJobText()), QStringLiteral("##A B$$"));
}

// The link drops while an instruction of the open job is being edited: the
// job closes with the link, so the editor page closes at once and the
// operator reads why and what to do; the reconnection changes nothing of
// that.
void TestProgramWindow::linkLossTellsWhyTheEditorClosed()
{
    editor->openCreatedJob(QStringLiteral("LOSS1"));
    press("btnJobFile");
    QTRY_VERIFY(editor->isVisible());
    auto *table = editorWidget<QTableWidget>("m_pJobCmdTableWidget");
    tapAt(table->viewport(), table->visualItemRect(table->item(0, 2)).center());
    QTest::qWait(BarTapGuardQuietMs);   // a fresh tap, not the second of a double tap
    tapAt(editorWidget<QPushButton>("m_pBtnInsert"));
    auto *categories = editorWidget<QListWidget>("m_pListWidgetCommadType");
    tapAt(categories->viewport(),
          categories->visualItemRect(categories->findItems(QStringLiteral("定时器类"), Qt::MatchExactly).first()).center());
    auto *entries = editorWidget<QListWidget>("m_pListWIdgetMacro");
    tapAt(entries->viewport(), entries->visualItemRect(entries->item(0)).center());
    tapAt(editorWidget<QPushButton>("m_pBtnCommandListEnsure"));
    QWidget *timerPage = nullptr;
    QTRY_VERIFY((timerPage = editor->openEditorPage()) && timerPage->isVisible());

    TestSupport::clearToasts();
    sim.disconnectClient(ControllerSimulator::Link);
    QTRY_COMPARE_WITH_TIMEOUT(window->teachModeText(), QStringLiteral("连接断开"), 15000);
    QVERIFY(!editor->openEditorPage() || !editor->openEditorPage()->isVisible());
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->currentIndex(), int(CommandInsert::NoJobPage));
    QCOMPARE(title(), QStringLiteral("工程预览/程序指令"));
    QStringList toasts;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        toasts << m->text;
    QVERIFY2(toasts.contains(QStringLiteral("与控制器连接断开，程序LOSS1已关闭，连接恢复后请在工程预览里重新打开")),
             qPrintable(toasts.join('|')));
    QVERIFY(TestSupport::waitUntil([this] { return linkUp(); }, 30000));
    QVERIFY(editor->isVisible());
    QCOMPARE(title(), QStringLiteral("工程预览/程序指令"));
}

QTEST_MAIN(TestProgramWindow)
#include "tst_programwindow.moc"
