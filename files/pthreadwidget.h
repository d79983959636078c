#pragma once
// The background-task programs of the current robot: local (".JBP") and
// global (".JBPG") programs that PTHREAD_START and PTHREAD_END start and end
// beside the jobs, and that the controller can start by itself at power-on
// (global ones). Three pages: the program list, the name of a new program and
// the editor of the open program. The list creates, opens, copies, renames
// and deletes programs and sets the automatic-start program; the editor
// inserts, modifies and deletes lines through the program editor's
// instruction editors, steps the program and runs the batch operations
// (copy, delete, move, cut, comment out). Every change is mirrored to the
// controller at once and the file is rewritten in one step.
//
// The same list is the program chooser of the run-control instruction
// editors (pick).
//
// Names the operator types for new programs must pass the job-name rule;
// files that already exist are listed and handled under the names they
// have, and every name becomes a path only as a plain file name inside the
// robot's job folder.
#include "program/jobfilelist.h"

#include "foundation/teachboxwidgetfoundation.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QStackedWidget>
#include <QVector>
#include <functional>
#include <json/json.h>
#include <string>

class Command;
class JobDocument;
class JobProgram;
class QPushButton;
class QTableWidgetItem;
class Robot;
namespace Ui {
class PthreadWidget;
}

class PthreadWidget : public QStackedWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    enum Page { ListPage = 0, NamePage = 1, EditorPage = 2 };

    // The one screen; created on first use as a child of the main window,
    // placed at the page origin and raised. Null never; deleted when closed.
    static QPointer<PthreadWidget> getInstance();
    // The screen when it exists (nothing is created).
    static PthreadWidget *existing();
    ~PthreadWidget() override;

    Ui::PthreadWidget *ui = nullptr;

    // What the settings hub's background-task button does once its own
    // checks passed: the list of the kind last shown, page 0, editing mode.
    static void openFromSettings();
    // What "返回" on the program list leads to after the screen closed: the
    // settings hub installs its return to the main menu. Unset, the screen
    // only closes.
    static void setSettingsReturn(std::function<void()> back);

    // ---- picking for the run-control editors ----
    // Shows the list of local (kind 0) or global (kind 1) programs with the
    // picking buttons ("确定" / "返回"). `done` runs once with the picked
    // name, or with a null string when the operator went back.
    void pick(int kind, std::function<void(const QString &name)> done);
    bool isPicking() const { return bool(m_pickDone); }

    // ---- what other screens and the tests read ----
    JobProgram *program() const { return m_program; }
    QString openProgramName() const { return QString::fromStdString(m_openProgramName); }
    QString programFilePath() const { return QString::fromStdString(m_filePath); }
    const JobFileList &fileList() const { return m_jobFiles; }
    QString programSuffix() const;
    int commandPage() const { return cmdPage; }
    int commandPageCount() const { return cmdPageCount; }
    QString failedProgramName() const { return m_failedProgramName; }

    // ---- variables and points of the open program ----
    QMap<QString, int> intVariableValues() const;
    QMap<QString, double> floatVariableValues() const;
    QMap<QString, bool> boolVariableValues() const;
    bool programNotFailed() const { return m_programName != m_failedProgramName; }
    // Binds a MOVJ or MOVL's point to the open program (an existing point, a
    // global one, or a new one from the motion page's position record).
    bool bindMovePosition(Command *cmd, const QString &values, bool useValues);
    QMap<QString, QVector<QString>> pointTexts;

    // ---- list ----
    void setSelectKind(int kind);
    void showSelectButtons();
    void showListButtons();
    void refreshPthreadFileList(int kind);
    QString selectedProgramName() const;
    bool openProgramFile(const QString &name);
    void sendOpenProgram(int robot, const QString &name);
    void createProgram(const std::string &name, const std::string &robotType);
    void sendNewProgram(int robot, const QString &name);
    bool removeSelectedProgramFile();

    // ---- instruction table ----
    void fillInstructionTable(const std::vector<Command *> &list);
    void appendInstructionRow(Command *command);
    void clearInstructionTable();
    void showOpenProgram();
    void lockCmdButtons();
    void unlockCmdButtons();
    void updateCmdPageCount();
    void updateCmdPageButtons();
    void updateCmdPageLabels();
    void selectCmdRow(int row);
    void resetRowColours();
    void markCommentedRows();
    void removeReplacedRow(int modifystate);
    // Saves the open program: 0x3120, then the file. False when the file
    // could not be written.
    bool saveJbpFile();
    // Batch helpers: a duplicate of `source` inserted at `toLine`; false when
    // the kind cannot be duplicated (nothing inserted).
    bool insertCopyOfCommand(Command *source, int toLine);
    void toggleCommentOut(Command *instruction, int line);
    // The instruction's text in the table (job text or description).
    static QString commandText(Command *command);

signals:
    void jbp_step_sig();

public slots:
    int slot_jbpRowCount();
    void slot_showJbpVarPage();
    void slot_jbpStepProcessRespond();
    void slot_jbpOperateyByWidget(int operation);
    void slot_clickjbpMoreButton();
    void slot_clickOperationPthreadButton();
    void insertJbpCmd(Command *addcmd, int modifystate);
    void slot_renamePthreadFile();
    void slot_copyPthreadFile();
    void slot_deletePthreadFile();
    void slot_setAutoRun(bool on);
    void slot_creatNewPthreadJob();
    void slot_determineNewPthreadJob();
    void slot_jbpProjectPageDown();
    void slot_jbpProjectPageUp();
    void slot_jumpPthreadPage();
    void slot_jumpJbpCmd();
    void slot_changeJbpCmdCurrentLine(int status);
    void slot_clickedThePthreadItem();
    void slot_openThePthreadJbpFile();
    void slot_jbpNextPageHis();
    void slot_jbpPrePageHis();
    void slot_jbpCmdInsert();
    void slot_closeJbpCmdInsert();
    void slot_jbpInsertCMD(Command *addcmd, int toLine = 0);
    void slot_setCmdVarValues(Command *cmd);
    void slot_jbpModifyCmd();
    void slot_deleteJbpCMD();
    void slot_changeGlobalOrLocal();
    void slot_determineRenameJbp();
    void slot_cancelRenameJbp();
    void slot_determineCopyJbp();
    void slot_cancelCopyJbp();
    void slot_determineDeleteCmdJbp();
    void slot_cancelDeleteCmdJbp();
    void slot_determineDeleteJbp();
    void slot_cancelDeleteJbp();
    void slot_resetJbpWidget();
    void slot_showJbpWidget();
    void slot_refreshJbpButtonState(int row = -1);
    void slot_returnToMainPage();
    void slot_setPcDown(int robot, QString jobfile, int line);
    void slot_sureCpJbpCmd(int line);
    void slot_sureCpJbpCmdError();
    void slot_cancleDelCpJbpCmd();
    void slot_sureDelSomeJbpCmd();
    void slot_sureLogoutSomeJbpCmd();
    void slot_cancelLogoutJbpCmd();
    void slot_sureCutSomeJbpCmd(int line);
    void slot_cancleCutSomeJbpCmd();
    void slot_globalAutoRun(QByteArray json);
    void slot_globalAutoRunState(QByteArray json);
    // "启动" / "停止". A press is answered by the controller's state; until
    // that answer (at most kRunAnswerWaitMs) a further press is ignored, so
    // a double tap on "停止" does not stop and start again.
    void slot_runGlobalPthread();

public:
    // A press of "启动" / "停止" waits for the controller's state answer.
    bool isWaitingForRunAnswer() const
    {
        return m_runPressed.isValid() && m_runPressed.elapsed() < kRunAnswerWaitMs;
    }

private:
    explicit PthreadWidget(QWidget *parent = nullptr);

    void initWidgets();
    void adjustLayout();
    void showTitle(int a, int b, int c);
    void showKindDisplay(bool askController);
    void askAutoStart(bool checkAfterReply);
    void askAboutSelected(int kind, int pendingOperation);
    void lockList();
    void unlockList();
    void setLook(QPushButton *button, bool enabled);
    void setMoreForbidden(bool forbidden);
    void setNormalEditorTexts();
    void finishPick(const QString &name);
    bool checkNewName(const QString &name, QString *refusal) const;
    QString jobFolder() const;
    QString fileOf(const QString &name) const;
    int currentCmdRow() const;
    QList<int> selectedCmdRows() const;
    void reselectCurrentRow();
    void renumberRows();
    bool isFixedRowText(int row) const;
    void send(quint16 code, const Json::Value &body);
    Json::Value robotBody() const;
    void removeLabelName(Command *command);
    void endBatch(int selectRow);
    QString listSuffix(int kind) const;

    JobProgram *m_program = nullptr;
    JobDocument *m_jobDocument = nullptr;
    std::string m_filePath;
    QString m_programName;
    QList<Command *> pendingCommands;
    std::string m_openProgramName;
    int cmdPageCount = 1;
    int cmdPage = 0;
    int pendingDeleteRow = -1;
    int batchOperation = 0;
    QList<int> cutRows;
    JobFileList m_jobFiles;
    int m_selectKind = 0;
    QString m_failedProgramName;
    QList<int> copyRows;
    bool copySelectionValid = true;
    QMap<int, Command *> copyCommands;
    Robot *m_robot = nullptr;
    // A name reply after an automatic-start refresh or a delete checks the
    // name against the job folder (set when asked, cleared by the reply).
    bool m_autoStartCheckPending = false;
    // When the run button last sent its request (invalid: no answer awaited).
    QElapsedTimer m_runPressed;
    static constexpr int kRunAnswerWaitMs = 1500;
    std::function<void(const QString &)> m_pickDone;

    static QPointer<PthreadWidget> s_instance;
    static std::function<void()> &settingsReturn();
};

// Installs the background-task screen as the program editor's program
// chooser for background-task programs and as the host of the program the
// editor's background-task mode edits.
void installBackgroundTaskScreen();
