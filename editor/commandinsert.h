#pragma once
// The program editor page: the open job of the current robot line by line,
// the instruction catalogue the operator picks from, the opening of an
// instruction's editor (new or to modify) through the editor catalogue, and
// the hand-over of the finished instruction into the job (insert after the
// current line or replace it). Every change is made on the open job first
// and sent to the controller line by line; a change the controller could not
// be told about is undone, so the pendant's file and the controller's copy
// stay the same.
//
// One instance for the program's life (getInstance). The window manager
// shows it as the program window and calls the slots it lists by name.
#include "editorcatalogue.h"
#include "joblistops.h"
#include "runlinetracker.h"
#include "instructionsink.h"
#include "screenlinks.h"
#include "teachboxwidgetfoundation.h"

#include <QMap>
#include <QPointer>
#include <QStackedWidget>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <string>

class BarTapGuard;
class Command;
class JobDocument;
class LocalVariablePage;
class RunControl;
class QComboBox;
class QTableWidget;
class QPushButton;
class QTimer;
struct ROBOT_CURRENT_POS;

namespace Ui {
class CommandInsert;
}

class CommandInsert : public QStackedWidget,
                      public TeachBoxWidgetFoundation,
                      public InstructionSink,
                      public ProgramEditorLink
{
    Q_OBJECT
public:
    // Pages of the stack.
    enum Page {
        JobPage = 0,
        CommandListPage = 1,
        ReservationPage = 2,
        LocalVariablePage = 3,
        MultiModifyPage = 4,
        NoJobPage = 5,
        MultiRobotPage = 6,
    };

    static CommandInsert *getInstance();
    // The program editor when it exists; never creates it.
    static CommandInsert *existing();
    explicit CommandInsert(QWidget *parent = nullptr);
    ~CommandInsert() override;

    Ui::CommandInsert *ui = nullptr;
    JobDocument *jobDocument() const override { return m_pJobDocument; }

    // ---- the instruction catalogue (filled once by the first instance) ----
    static QStringList commandCategories;
    static QStringList categoryKeywords[18];
    static QStringList categoryCommandNames[18];
    static QMap<QString, QStringList> keywordsByCategory;
    static QMap<QString, QStringList> commandNamesByCategory;
    static QStringList jbpLocalCategories;
    static QStringList jbpGlobalCategories;
    static QStringList jbpCategoryKeywords[11];
    static QStringList jbpCategoryCommandNames[11];
    static QMap<QString, QStringList> jbpKeywordsByCategory;
    static QMap<QString, QStringList> jbpCommandNamesByCategory;
    static void rebuildWeldingLists();

    // ---- modify state and the other editor contract state ----
    static int s_modifyState;
    static int modifyState() { return s_modifyState; }
    bool lineKeysEnabled = true;
    bool pointValuesValid() const { return m_pointValuesValid; }
    void setPointValuesValid(bool valid) { m_pointValuesValid = valid; }
    Q_INVOKABLE bool isSelectingProgram() const override { return m_selectingProgram; }
    QString currentJobRobotType() const;

    // ---- what the main window asks of the program page ----
    // (the run, reservation and multi-robot parts of the page come with the
    // program view; until then these leave the page as it is)
    void clearRobotJobNames();
    void setVariableButtonsEnabled(bool enabled);
    void removeCycleDialog();
    void setModeState(int mode);
    // Run mode shows the cycle-count buttons (applyRunModeLook); teach and
    // remote mode hide them.
    void showCycleButtons() { applyRunModeLook(); }
    void hideCycleButtons();
    void setJobTablesClickable(bool clickable);
    void resetInsertButton();
    void fillReservationRobots() { fillIoRobotCombo(); }
    void keepSingleSelection() { m_multiSelectMode = 0; }
    void setCurrentIndex(int index) override { QStackedWidget::setCurrentIndex(index); }
    // Locks a pane's select-program button while its robot's program runs
    // or is paused with the servo running.
    void updateSelectProgramButton(int robot) override;
    void updateJobFileLastLine() override;
    void disableRobotTabs() override;
    void setEnableR1() override;
    void showJobPage(int robot) override;
    bool hideOpenErrorLabel(int robot) override;
    void openJobFile(int robot, const QString &name) override;
    void loadJobFileIfEmpty(int robot, const QString &name) override;
    bool createResetProgram(const QString &name) override;
    // Robots 2 to 4's jobs parsed into their panes of the multi-robot view
    // without telling the controller; a failure only empties the labels.
    void loadJobFileR2(const QString &name);
    void loadJobFileR3(const QString &name);
    void loadJobFileR4(const QString &name);
    bool isCooperativeJob() const override;
    int modifyLocalPositionValue(const std::string &name, const QVector<double> &values);
    int shownPageIndex() const { return currentIndex(); }
    void setLastVelocity(int slot, const QString &text);
    void setLastPl(int slot, const QString &text);
    void setLastAcc(int slot, const QString &text);
    void setLastDec(int slot, const QString &text);
    void clearLastMoveParameters();
    QString lastVelocity(int slot) const { return slotText(m_lastVelocity, slot); }

    // ---- display text of a job line ----
    static QString commandDescriptionText(const Command *command);
    static QString commandKeywordText(const Command *command);
    static QString keywordDisplayText(const Command *command);
    static QString removeDisableMark(const QString &text);

    // ---- hand-over of a finished instruction (InstructionSink) ----
    bool acceptInstruction(std::unique_ptr<Command> command) override;
    void editorCancelled() override;
    bool isBackgroundTask() const override;
    // Job picking for an editor's program field goes to the chooser the
    // job-file layer installs; background-task programs are offered by the
    // background-task screen once it installs its own.
    bool pickProgram(PickKind kind, std::function<void(const QString &name)> done) override;
    using ProgramPicker = std::function<bool(PickKind kind, std::function<void(const QString &name)> done)>;
    static void setProgramPicker(ProgramPicker picker);

    // The background-task program the editor's background-task mode works
    // on, as the background-task screen (a higher layer) installs it: the
    // open program (null when none), and its save after a point changed.
    struct BackgroundTaskHost {
        std::function<JobProgram *()> program;
        std::function<bool()> save;
    };
    static void setBackgroundTaskHost(BackgroundTaskHost host);
    static const BackgroundTaskHost &backgroundTaskHost();
    JobProgram *taskProgram() const override;
    bool saveTaskProgram() override;

    QStringList pointNames(int kind) const override;
    QString openJobName() const override;
    // Job: the job binds the point (or makes it from the motion page's
    // record). Background task: only MOVJ and MOVL bind, in the open
    // background-task program.
    bool bindInstructionPoint(Command *command, int hand) override;
    void rememberMoveParameters(int slot, const QString &velocity, const QString &pl, const QString &acc,
                                const QString &dec) override;
    QString lastPl(int slot) const { return slotText(m_lastPl, slot); }
    QString lastAcc(int slot) const { return slotText(m_lastAcc, slot); }
    QString lastDec(int slot) const { return slotText(m_lastDec, slot); }
    // The instruction passes to the job (or is freed when refused).
    void insertCommand(Command *cmd);
    // Settles the points the instruction names in the open job; false when
    // a point cannot be made.
    bool insertCommandIntoJob(Command *cmd);
    void insertCommandWithPoints(Command *cmd);
    void emitInsertJbpCmd(Command *cmd);
    void returnToProgramPage();

    // ---- shared editor field helpers ----
    static void fillLocalVariableNames(QComboBox *combo, int type);
    static void fillGlobalVariableNames(QComboBox *combo, int type);
    static void fillVariableNamesBySource(QComboBox *combo, int source);
    static void fillIoBoardCombos(QList<QComboBox *> combos);
    static bool matchesRegExp(const QString &text, const QString &pattern);
    static bool isSignedIntegerText(const QString &text);
    static bool isSignedDecimalText(const QString &text);
    static bool isValidVelocityPercent(const QString &text);
    static bool isValidPercent(const QString &text);
    static bool isValidPl(const QString &text);
    static bool isValidMoveSpeed(const QString &text);
    static bool isValidPointNumber(const QString &text);
    static bool isNumberInRange(const QString &text, int min, int max, bool isFloat);
    void showPageWithTitle(int window, int page, int count);

    // The status bar's coordinate text ("关节", "直角", "工具", "用户…"),
    // installed by the program; without it the robot's coordinate system
    // gives the word.
    static void setCoordinateTextSource(std::function<QString()> source);
    int currentConfiguration = 0;
    // The last position the controller reported for the current robot
    // (0x2F08); `valid` is false until one arrived since the last reset.
    struct CurrentPosition {
        bool valid = false;
        int robot = 0;
        int coord = 0;
        int configuration = 0;
        double pos[7] = {0, 0, 0, 0, 0, 0, 0};
        double posDeg[7] = {0, 0, 0, 0, 0, 0, 0};
    };
    const CurrentPosition &currentPosition() const { return m_currentPosition; }
    void resetCurrentPosition() { m_currentPosition = CurrentPosition(); }
    void receiveCurrentPosition(const ROBOT_CURRENT_POS &record);

    // ---- point readers ----
    // The position the editor page that built an instruction shows, for a
    // new local point (each page installs its reader in jobPointSources()).
    // `valid` is false when the page holds no usable position or does not
    // exist; the record then is all zero.
    static ROBOT_CURRENT_POS readPointToPointPoint(bool &valid);
    static ROBOT_CURRENT_POS readLaserCirclePoint(bool &valid);
    static ROBOT_CURRENT_POS readPunchSafePosPoint(bool &valid);
    // The same as texts, entry i being value i of the point.
    static QStringList readOuterAxisPtpPoints(bool &valid);
    static QStringList readDoublePtpPoints(bool &valid);
    static QStringList readConveyorOnPoint(bool &valid);
    static QStringList readRefpPoint(bool &valid);
    static QStringList readPunchSafePosPoints(bool &valid);

    // ---- cycle count buttons ----
    enum CycleButton { CycleSet = 0, CycleOnce = 1, CycleEver = 2 };
    // pane 0 is the program page, 1 to 4 the robots' job pages.
    QPushButton *cycleButton(int pane, CycleButton which) const;
    // Run mode look: cycle buttons shown, the operation button forbidden,
    // an open operation pop-up closed in single selection.
    void applyRunModeLook();

    // The editor page opened last (null when none is open).
    QWidget *openEditorPage() const { return m_editorPage.data(); }
    QTimer *moveRefreshTimer() const { return m_pPositionTimer; }
    QTimer *exPositionRefreshTimer() const { return m_pExPositionTimer; }
    QTimer *remoteTimer() const { return m_remoteTimer; }

    // ---- line operations, selection, the running line (commandinsert_ops.cpp) ----
    // The copy buffer (copies, not the job's own instructions).
    const JobListOps::CopyBuffer &copyBuffer() const { return m_copyBuffer; }
    QVector<int> cutRows() const { return m_cutRows; }
    // The text of the run-from-line question ("是否从%1行运行").
    QString runFromLineText() const;
    int selectionMode() const { return m_multiSelectMode; }
    QStringList labelNames() const { return m_labelNames; }
    // The background-task editor shows its own program: its LABEL names.
    void setLabelNames(const QStringList &names) { m_labelNames = names; }
    bool craftLinesInOrder() const { return m_craftLinesInOrder; }
    QVector<int> craftLineRows() const { return m_craftLineRows; }
    QVector<int> craftLineNumbers() const { return m_craftLineNumbers; }
    QVector<QString> getPointValues(const QString &name) const;
    RunLineTracker *runLineTracker() const { return m_runLines.get(); }
    QTableWidget *jobTable() const;
    void logModifyCommand(Command *command);
    // Run control and the local-variable page (their own classes).
    RunControl *runControl() const { return m_runControl; }
    ::LocalVariablePage *localVariables() const { return m_localVariables; }
    int markedStartLine() const { return m_startLine; }
    QString shownJobName() const { return m_lastJobName; }

signals:
    void ci_WidgetTitle(int kind, int index, int number);
    void insertJbpCmd(Command *addcmd, int modifystate);
    void closeJbpCmdInsert();
    void robot_job_status(int, int, int);
    void OpenControllerNewJobFileDisplay(QString, int);
    void cmdType_end();
    void signal_conveyorONchange(const quint8);
    void signal_callopenProjectWnd();

public slots:
    // ---- window manager (ProgramEditorLink) ----
    // The parts of the page that come with the program view, the local
    // variables and the multi-robot run: until then they leave the page as it
    // is and answer as a page without them would.
    void adjustLayout() override;
    // While the reset program is edited its green "返回" stands where the
    // run count is; otherwise the run count shows (neither in press tending).
    void updateResetButtonVisibility() override;
    // The reset program's "返回": the job table is emptied and the settings
    // window comes back.
    void slot_returnShowReset();
    void endPendingOperation() override {}
    void showReservation() override;
    bool openJob(const QString &name) override;
    void openCreatedJob(const QString &name) override;
    int jobTableRowCount() const override;
    void showNoJobOpen() override;
    void updateEditButtons(int row) override;
    QString openJobRobotType() const override { return currentJobRobotType(); }
    void selectProgramLine(int row) override;
    void setModifyState(int state) override;
    void markJobDisplayed() override {}
    void refreshJobTable() override;
    void updatePageCount() override { updatePageIndicator(); }
    void resetEditButtons() override { updateEditButtons(-1); }
    void refreshPageTitle() override;
    void queryRunState() override;
    void stopRefreshTimers() override;
    void setSelectingProgram(bool selecting) override { m_selectingProgram = selecting; }
    void slotCmdInsertCancelClicked() override;
    void updatePageIndicator();
    // Paging, ten lines to a page: "上一页", "下一页" (nothing while the
    // program is paused), the typed page (clamped; a text that is no number
    // puts the current page back) and the table scrolled by hand.
    void prePageHis();
    void nextPageHis();
    void jumpJobFile();
    void slot_vScrollMoved(int value);

    // ---- run control (ProgramEditorLink) ----
    bool JudgeCmdIsRightLogic() override;
    void runStateQuerySent() override;
    int startLine() const override;
    int startLineR1() const;
    int startLineR2() const;
    int startLineR3() const;
    int startLineR4() const;
    int startLineOfRobot(int robot) const override;
    QString multiRobotJobName(int robot) const override;
    // The variables that the multi-robot view's program of robot
    // multiRobotNumber declares; empty while a single robot is selected or
    // that robot has no program open there.
    QMap<QString, int> multiRobotIntVariableValues() const;
    QMap<QString, double> multiRobotFloatVariableValues() const;
    QMap<QString, bool> multiRobotBoolVariableValues() const;
    void resetMultiRobotStartCount() override;
    void hideMultiRobotMarkers() override;
    void startMoreRobotR1();
    void startMoreRobotR2();
    void startMoreRobotR3();
    void startMoreRobotR4();
    void stepProcessRespond();
    void requestRunLine();
    void resetLineTracking(int operationMode);
    void setCycleIndexOnce();
    void changeMoreRobotTab(int sum);
    void showLocalVariablePage(int mode) override;

    // ---- instruction list ----
    QStringList getAllowCommandType();
    void slotPageTwoListWidgetRowChanged();
    void showJbpCommandList();
    void restoreCommandListSelection();
    void slotCommandListEnsureClicked();
    void prepareCommandEditor();
    void slotStackedWidgetPageTwoCancel();

    // ---- editing ----
    void slotInsert();
    void slotAlterCmd();
    void modifyJbpCommand(Command *cmd);
    void changeCommandLanguage();
    void setConyCoordState(const quint8 state) { emit signal_conveyorONchange(state); }
    void forbidEditButtons(bool hidePopup);
    void enableInsertButton();
    void enableEditButtons();

    // ---- line operations and selection ----
    void clickCmdOperationButton();
    void clickVariateButton();
    // Teach and remote mode: the operation button in its normal look.
    void applyEditModeLook();
    void hideOperateWidget();
    void doCmdOperation(int op);
    void setSelectionMode(int mode);
    void applySelectionMode();
    void applyMultiSelection(int kind);
    void leaveMultiSelectMode();
    QVector<int> getCurSelectarrAngementRows() const;
    void determineCpCmd(int line);
    void cancleCpCmd();
    void determinCpCmdError();
    void sureCutSomeCmdUP(int lineAfter);
    void sureCutSomeCmd(int line);
    void cancleCutSomeCmd();
    void sureLogoutSomeCmd();
    void cancelLogoutCmd();
    void markStartLine();
    void slot_deleteJobCmd();
    void determineDeleteCmdJob();
    void cancelDeleteCmdJob();
    void sureDelSomeCmd();
    void deleteCurrentLine();
    void cancelPendingOperationDisplay();
    void selectNextLine();
    void selectPreviousLine();
    void selectLastLine();
    void changeCmdCurrentLine(int key);
    void closeJobIfOpen(const QString &name);
    void checkCraftlineOrder();

    // ---- several instructions at once ----
    void setMultyModifyValidators();
    void fillProcessCategories();
    void multySwitchCheck();
    void slot_techNumComboxChange(int index);
    bool validateMultyModifyFields();
    void multyCommandModify();

    // ---- the running line ----
    void setRobotJobFileLine(int robot, QString jobName, int line);
    // A line the controller reported (step end, running line), kept or
    // applied by the tracker.
    void takeLineReport(int robot, const QString &jobName, int line);
    void updateJobFileLine();
    void on_m_pShowProm_clicked();

    // ---- remote mode: the reservation page ----
    void updateRemoteState();
    void get_modbus_io_state(const QByteArray state);
    void updateRemoteIOParam(int index);
    int currentIoRobotNumber() const;
    void on_m_pBtnRemtoeReturn_clicked();
    void fillIoRobotCombo();
    void getReservation(QByteArray json);
    // Opens the job of the robot chosen on the remote page for display.
    bool openRemoteJob(const QString &name);

    // ---- local points, global points, per-robot jobs ----
    void on_m_pBtnMoveToP_clicked();
    void on_m_pBtnMoveToE_clicked();
    void stopPointMove();
    void slot_receiveGlobalPosition(QByteArray data);
    void slot_receiveCurrentGExternPosValue(QByteArray data);
    void on_OpenProject_Button_R1_clicked() { openProjectOfRobot(1); }
    void on_OpenProject_Button_R2_clicked() { openProjectOfRobot(2); }
    void on_OpenProject_Button_R3_clicked() { openProjectOfRobot(3); }
    void on_OpenProject_Button_R4_clicked() { openProjectOfRobot(4); }
    void on_m_pBvariableR1_clicked() { showPaneVariables(1); }
    void on_m_pBvariableR2_clicked() { showPaneVariables(2); }
    void on_m_pBvariableR3_clicked() { showPaneVariables(3); }
    void on_m_pBvariableR4_clicked() { showPaneVariables(4); }

    // ---- positions for the editors ----
    void getCurGPositon(QString posName);
    void getCurGEPositon(QString varname);
    void MoveJLCRefreshMoreRobotCurrentPosition();
    void slot_refreshEXPosition() { slot_updateSyncPos(); }
    void slot_updateSyncPos();
    void updateCurEXPosition(const QByteArray &json);

    // ---- the variables of a background-task program ----
    // Called by the background-task editor with the name of its program.
    void showJbpVariablePage(const QString &programName = QString());

    // ---- cycle count (the buttons belong to the run control) ----
    void setCycleIndex();
    void setCycleIndexEver();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    friend class RunControl;
    friend class LocalVariablePage;
    // The editor's own part of a mode report and of a lost link.
    void onOperationModeReported(int mode);
    void onOperationModeEntered(int mode);
    void onControllerLinkLost();
    void buildCatalogue();
    void setupForm();
    void fillJobTable();
    void setButtonLook(class QPushButton *button, bool enabled);
    int pageCount() const;
    void updatePageButtons();
    void showPage(int page);
    int currentRow() const;
    // The opening of one editor page through the editor catalogue.
    QWidget *openEditor(const EditorRequest &request, bool hideProgramPage);
    void closeEditorPage();
    void emitTitle(int kind, int index, int number);
    // The checks of the job-mode table; false when refused (toast shown).
    bool passesChecks(unsigned checks, const QString &keyword);
    // The hand-over itself; the instruction is freed when it is refused.
    bool handOver(std::unique_ptr<Command> command);
    void refuseHandOver(const QString &text);
    void afterHandOver(int row);
    static QString slotText(const QString *texts, int slot);

    // ---- line operations (commandinsert_ops.cpp) ----
    friend class EditorRunLineHost;
    void setupListOperations();
    void setupRemotePage();
    void applyEditButtonState(int row);
    bool controllerReachable();
    void reportSendFailure();
    void returnToJobTable();
    void reselectCurrentRow();
    void setTableSelectionMode(bool multi);
    void releaseVariableButton();
    void releaseOperationButton();
    void refreshAfterBlockMove(int row);
    void refreshAfterListChange(int currentRow);
    // Moves the block so that it follows lineAfter; false when something
    // could not reach the controller (reported).
    bool moveBlock(const QVector<int> &rows, int lineAfter, int *lastMovedRow);
    void correctStartLineAfterDelete();
    void sendStartLine(int line);
    void removeLabelName(Command *command);
    void openProjectOfRobot(int robot);
    void showPaneVariables(int robot);
    QString rowText(int row) const;

    JobListOps::CopyBuffer m_copyBuffer;
    QVector<int> m_copiedRows;
    QVector<int> m_cutRows;
    int m_clipboardKind = 0;
    int m_deleteRow = 0;
    QVector<int> m_craftLineRows;
    QVector<int> m_craftLineNumbers;
    bool m_craftLinesInOrder = true;
    QVector<QString> m_globalPointValues;
    QVector<QString> m_globalExtPointValues;
    bool m_pointMoveSent = false;
    std::unique_ptr<RunLineTracker> m_runLines;
    std::unique_ptr<RunLineTracker::Host> m_runLineHost;

    JobDocument *m_pJobDocument = nullptr;
    RunControl *m_runControl = nullptr;
    ::LocalVariablePage *m_localVariables = nullptr;
    QPointer<QWidget> m_editorPage;
    CurrentPosition m_currentPosition;
    QString m_lastJobName;
    QStringList m_labelNames;
    bool m_pointValuesValid = false;
    bool m_selectingProgram = false;
    int m_multiSelectMode = 0;
    int m_cmdOperation = 11;
    int m_currentPage = 0;
    int m_categoryRow = 0;
    int m_jbpCategoryRow = 0;
    int m_savedCategoryRow = 0;
    int m_savedCommandRow = 0;
    int m_startLine = 0;
    QString m_lastVelocity[12];
    QString m_lastPl[12];
    QString m_lastAcc[12];
    QString m_lastDec[12];

    QTimer *m_pJobLineTimer = nullptr;
    QTimer *m_pStepLineTimer = nullptr;
    QTimer *m_pPositionTimer = nullptr;
    QTimer *m_pExPositionTimer = nullptr;
    QTimer *m_pCaptureTimer = nullptr;
    QTimer *m_pLocalVariableTimer = nullptr;
    QTimer *m_remoteTimer = nullptr;
    BarTapGuard *m_barTapGuard = nullptr;

    static CommandInsert *s_instance;
};
