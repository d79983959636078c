#pragma once
// How the main window and the app layer reach screens of the layers above
// (the program editor, the settings hub, the process screens, ...). A screen
// is found in the widget registry by the page name it registers under, and
// is then called through the interface below that it implements: the calls
// are checked by the compiler. A screen that does not exist yet is skipped,
// as the main window's rules say for screens that may not have been created;
// a screen that exists but does not offer the interface is a wiring fault: it
// is logged under "velmo.links" (critical) and reported to the foundation's
// wiring-fault hook, which fails the tests.
#include <QLoggingCategory>
#include <QString>
#include <QWidget>

#include <functional>
#include <typeinfo>

Q_DECLARE_LOGGING_CATEGORY(lcScreenLinks)

class WindowsManager;

// The main window as the start-up knows it: it follows the window manager's
// signals (titles, pressed menu button, program start and stop).
class MainWindowLink
{
public:
    virtual ~MainWindowLink() = default;
    virtual void followWindowManager(WindowsManager *manager) = 0;
    // The robot chosen on the program editor's remote page: named in the
    // status bar, its program, servo and speed asked for.
    virtual void showRemoteRobot(int robot) = 0;
    // A process's manual-operation pop-up closed itself (its X, a remote
    // mode): the status bar's process field goes back to general.
    virtual void manualOperationStopped() {}
    // The status bar's speed entry, as if its field was pressed: in run mode
    // with a program running it asks for the confirmation and marks the speed
    // change pending (the shortcut page's speed goes through it).
    virtual void showSpeedPopWidget() = 0;
    // The controller's version answer has been handled: the start-up
    // exchange goes on.
    virtual void setControlVersionReceived(bool received) = 0;
};

// The program editor ("commandinsert"): what the main window and the window
// manager call on it. Its reactions to mode reports and to a lost link it
// takes itself from ScreenEvents.
class ProgramEditorLink
{
public:
    virtual ~ProgramEditorLink() = default;
    virtual void updateEditButtons(int row) = 0;
    virtual void showReservation() = 0;
    virtual void setCurrentIndex(int index) = 0;
    virtual void updateSelectProgramButton(int robot) = 0;
    virtual void updateJobFileLastLine() = 0;
    virtual void disableRobotTabs() = 0;
    virtual void setEnableR1() = 0;
    virtual bool isSelectingProgram() const = 0;
    virtual void setSelectingProgram(bool selecting) = 0;
    virtual int jobTableRowCount() const = 0;
    virtual void showJobPage(int robot) = 0;
    virtual bool hideOpenErrorLabel(int robot) = 0;
    virtual void openJobFile(int robot, const QString &job) = 0;
    virtual void loadJobFileIfEmpty(int robot, const QString &job) = 0;
    virtual void showNoJobOpen() = 0;

    // ---- the window manager's display of a job ----
    // Reads the job into the page; false when it could not be opened.
    virtual bool openJob(const QString &job) = 0;
    // A job the job list just created.
    virtual void openCreatedJob(const QString &job) = 0;
    // The robot type and the cooperation the open job was written for.
    virtual QString openJobRobotType() const = 0;
    virtual bool isCooperativeJob() const = 0;
    virtual void selectProgramLine(int row) = 0;
    virtual void setModifyState(int state) = 0;
    virtual void markJobDisplayed() = 0;
    virtual void showLocalVariablePage(int mode) = 0;
    virtual void refreshJobTable() = 0;
    virtual void updateResetButtonVisibility() = 0;
    virtual void updatePageCount() = 0;
    virtual void endPendingOperation() = 0;
    virtual void queryRunState() = 0;

    // ---- the window manager's page changes ----
    virtual void resetEditButtons() = 0;
    virtual void refreshPageTitle() = 0;
    virtual void stopRefreshTimers() = 0;
    // The welding editor was closed under the page: its editing ends.
    virtual void slotCmdInsertCancelClicked() = 0;
    // The enlarged layout, once, when the window manager parents the page.
    virtual void adjustLayout() = 0;

    // ---- the run keys ----
    // The open job's block structure holds (a start is refused otherwise).
    virtual bool JudgeCmdIsRightLogic() = 0;
    // The run-state query 0x9102 went out: the page takes one reply.
    virtual void runStateQuerySent() = 0;
    // The line a start of the current robot's job begins at.
    virtual int startLine() const = 0;
    // The same for robot 1 to 4 of the multi-robot view (1 for any other).
    virtual int startLineOfRobot(int robot) const = 0;
    virtual QString multiRobotJobName(int robot) const = 0;
    virtual void resetMultiRobotStartCount() = 0;
    virtual void hideMultiRobotMarkers() = 0;

    // Creates and writes a new empty reset program `name` for the current
    // robot type (the settings hub, when the stored one was made for
    // another type); false when it could not be made.
    virtual bool createResetProgram(const QString &name) = 0;
};

// The settings hub ("setingwidget").
class SettingsHubLink
{
public:
    virtual ~SettingsHubLink() = default;
    virtual void showVersionPage() = 0;
    virtual void showSystemSettingPage() = 0;
    virtual void showPageWithTitle(int window, int page, int number) = 0;
    virtual int currentUserCoordNum() const = 0;
    virtual bool isJobPickMode() const = 0;
    virtual void setJobPickMode(bool picking) = 0;
    virtual int currentIndex() const = 0;
    virtual void setCurrentIndex(int index) = 0;
    virtual void applyRobotType(int robotType) = 0;
    virtual bool isControllerRestarting() const = 0;
    // The controller restarts after a transfer (1) or not (0).
    virtual void setControllerRestarting(int restarting) = 0;
    // Asks the controller's version and checks the answer itself.
    virtual void askVersionNumber() = 0;
    virtual void startIoInitDelay() = 0;
    virtual void downloadJobFilesIfAllowed() = 0;
    virtual void resumeGuide(int step) = 0;
};

// The project list ("creatprojectWidget").
class ProjectListLink
{
public:
    virtual ~ProjectListLink() = default;
    virtual void resetToListMode() = 0;
    virtual void refreshProjectTable(int robot, int page, const QString &filter, const QString &selected) = 0;
    virtual void restoreListButtons() = 0;
    virtual void clearProjectTable() = 0;
};

// The process menu ("TechnologyWidget").
class ProcessMenuLink
{
public:
    virtual ~ProcessMenuLink() = default;
    virtual int palletUserCoordNum() const = 0;
    virtual void resetXmlProjectState() = 0;
    virtual void showXmlProjectListPage() = 0;
    virtual void showXmlRunPage() = 0;
    virtual void refreshXmlProjectList() = 0;
    // The program editor's part: the special-process project the controller
    // reports running, its read-only program view and its cycle count.
    virtual void openXmlProject(const QString &name) = 0;
    virtual void showXmlProgramView() = 0;
    virtual void showRunCount(int robot, int run, int total) = 0;
};

// The press-tending programs ("PunchTechnologyWidget").
class PressTendingLink
{
public:
    virtual ~PressTendingLink() = default;
    virtual int programCount() const = 0;
    virtual void refreshProgramList() = 0;
    virtual void clearCurrentProgramName() = 0;
    // The press-tending program the controller reports running.
    virtual void setCurrentProgramName(const QString &name) = 0;
};

// The shortcut keys of the running-state monitor (`ShortCutKeysWidget`).
class ShortcutKeysLink
{
public:
    virtual ~ShortcutKeysLink() = default;
    virtual void setSpeedText(const QString &text) = 0;
    virtual void setCurrentSpeed(int speed) = 0;
    virtual bool isSpeedChangeFromShortcut() const = 0;
    virtual void setSpeedChangeFromShortcut(bool fromShortcut) = 0;
};

// The point-to-point motion editor ("PointToPointCommand").
class MotionEditorLink
{
public:
    virtual ~MotionEditorLink() = default;
    virtual void hideEditor() = 0;
    virtual void setCoordinateDisplay(const QString &coordinate, int robotType) = 0;
};

// The tool-frame screen ("ToolHandWidget"), a screen of the settings
// subsystem not built yet: nothing registers under its name, so every call
// is skipped until it is.
class ToolFramePageLink
{
public:
    virtual ~ToolFramePageLink() = default;
    // The page shown: 1 and 2 are the calibration pages.
    virtual int currentIndex() const = 0;
    // The calibration method the screen offers, as its method button reads
    // ("20点标定", or "2点标定" for the types that calibrate with two points).
    virtual QString calibrationMethodText() const = 0;
};

// The controller file transfer. It is no screen: its layer registers it
// with ScreenLinks::setFileTransfer at start-up.
class FileTransferLink
{
public:
    virtual ~FileTransferLink() = default;
    // The controller link went down: a transfer in progress ends (its job
    // lists or answers can no longer come) and the connection is closed.
    virtual void disconnectFromController() = 0;
    // Brings the pendant's job folders into step with the controller's.
    virtual void startJobSynchronisation() = 0;
};

// A process's manual-operation pop-up ("WeldManulOperate",
// "lasermanualoperate", "PalletManulOperate"). The status bar's process
// choice opens and closes it through this link; on a change to run mode
// (`ScreenEvents::operationModeReported(1)`) the pop-up closes itself: the
// main window does not reach it then.
class ManualOperationLink
{
public:
    virtual ~ManualOperationLink() = default;
    virtual void closeStateWindows() = 0;
};

namespace ScreenLinks {

// The registered screen of that page name, or nullptr.
QWidget *screen(const char *pageName);
bool exists(const char *pageName);
bool isShown(const char *pageName);

// Logs a screen that exists but does not offer the interface asked for.
void reportMissingInterface(const char *pageName, const char *interfaceName);
// Logs a screen that exists but lacks a signal, slot or invokable that is
// reached by its name (the window manager's calls and connections). Logged
// as critical under "velmo.links"; the caller goes on as without the screen.
void reportMissingMethod(const char *className, const char *signature);
// The page stands in for a screen not built yet (it offers nothing).
bool isStandIn(const QWidget *page);

// The registered screen of that page name through its interface; nullptr
// when there is no such screen (or, logged, when it lacks the interface).
template <class Link>
Link *find(const char *pageName)
{
    QWidget *w = screen(pageName);
    if (!w)
        return nullptr;
    auto *link = dynamic_cast<Link *>(w);
    if (!link && !isStandIn(w))
        reportMissingInterface(pageName, typeid(Link).name());
    return link;
}

inline MainWindowLink *mainWindow() { return find<MainWindowLink>("mainWindow"); }
inline ProgramEditorLink *programEditor() { return find<ProgramEditorLink>("commandinsert"); }
inline SettingsHubLink *settingsHub() { return find<SettingsHubLink>("setingwidget"); }
inline ProjectListLink *projectList() { return find<ProjectListLink>("creatprojectWidget"); }
inline ProcessMenuLink *processMenu() { return find<ProcessMenuLink>("TechnologyWidget"); }
inline PressTendingLink *pressTending() { return find<PressTendingLink>("PunchTechnologyWidget"); }
// The shortcut page through the accessor its layer registered
// (setShortcutKeys): the page is deleted when it closes and made anew, and
// the registry keeps only the name's first page. Without an accessor, a
// registered screen of that name offering the interface. Null while the page
// does not exist: asking never creates it.
ShortcutKeysLink *shortcutKeys();
void setShortcutKeys(std::function<ShortcutKeysLink *()> accessor);
// The motion editor through the link its layer registered (setMotionEditor);
// without one, a registered screen of that name offering the interface.
// Null while the page does not exist: asking never creates it.
MotionEditorLink *motionEditor();
void setMotionEditor(std::function<MotionEditorLink *()> accessor);
// The main window's coordinate status text ("关节", "直角", "工具", "用户n"),
// for pages above the main window's layer; empty until it is installed.
void setCoordinateStatusText(std::function<QString()> source);
QString coordinateStatusText();
inline ToolFramePageLink *toolFramePage() { return find<ToolFramePageLink>("ToolHandWidget"); }

// A process's manual-operation pop-up as its layer registered it. `open`
// creates the pop-up when none exists, raises and shows it; `existing`
// answers the live one or nullptr and never creates it.
struct ManualOperationPopup {
    std::function<ManualOperationLink *()> open;
    std::function<ManualOperationLink *()> existing;
};
void setManualOperationPopup(const char *pageName, ManualOperationPopup popup);
// Opens the registered pop-up of that page name; nullptr when its layer
// registered none.
ManualOperationLink *openManualOperation(const char *pageName);
// The live pop-up: through its registration when there is one, else the
// registered screen of that name offering the interface.
ManualOperationLink *manualOperation(const char *pageName);

// The file transfer as its layer registered it (an accessor that creates it
// on first use); nullptr before the registration.
void setFileTransfer(std::function<FileTransferLink *()> accessor);
FileTransferLink *fileTransfer();
// The window with the notes of a newly installed version, as the job-file
// layer registers it (creates, raises and shows the window). False when
// none is registered: nothing is shown.
void setUpdateContentsOpener(std::function<void()> open);
bool openUpdateContents();
// The job synchronisation after a connection: started only while
// jobSyncAllowed is set (the versions matched, or the link had been lost).
// The settings hub's downloadJobFilesIfAllowed does the same.
void downloadJobFilesIfAllowed();

} // namespace ScreenLinks
