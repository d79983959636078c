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

class Command;
class JobDocument;
class QComboBox;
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
    explicit CommandInsert(QWidget *parent = nullptr);
    ~CommandInsert() override;

    Ui::CommandInsert *ui = nullptr;
    JobDocument *jobDocument() const { return m_pJobDocument; }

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
    void clearRobotJobNames() override {}
    void setVariableButtonsEnabled(bool enabled) override;
    void removeCycleDialog() override {}
    void setModeState(int mode) override;
    void showCycleButtons() override {}
    void hideCycleButtons() override {}
    void setJobTablesClickable(bool clickable) override;
    void resetInsertButton() override;
    void showReservation() override { QStackedWidget::setCurrentIndex(ReservationPage); }
    void fillReservationRobots() override {}
    void keepSingleSelection() override { m_multiSelectMode = 0; }
    void setCurrentIndex(int index) override { QStackedWidget::setCurrentIndex(index); }
    void updateSelectProgramButton(int) override {}
    void updateJobFileLastLine() override {}
    void disableRobotTabs() override {}
    void setEnableR1() override {}
    void showJobPage(int) override {}
    bool hideOpenErrorLabel(int) override { return false; }
    void openJobFile(int, const QString &) override {}
    void loadJobFileIfEmpty(int, const QString &) override {}
    Q_INVOKABLE bool isCooperativeJob() const;
    int modifyLocalPositionValue(const std::string &name, const QVector<double> &values);
    int shownPageIndex() const { return currentIndex(); }
    void setLastVelocity(int slot, const QString &text);
    void setLastPl(int slot, const QString &text);
    void setLastAcc(int slot, const QString &text);
    void setLastDec(int slot, const QString &text);
    void clearLastMoveParameters();
    QString lastVelocity(int slot) const { return slotText(m_lastVelocity, slot); }

    // ---- display text of a job line ----
    static QString commandDescriptionText(Command *command);
    static QString commandKeywordText(Command *command);
    static QString removeDisableMark(const QString &text);

    // ---- hand-over of a finished instruction (InstructionSink) ----
    bool acceptInstruction(std::unique_ptr<Command> command) override;
    void editorCancelled() override;
    bool isBackgroundTask() const override;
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

    // The stored texts of a point, [name, value 0, ..., value n - 1]: a
    // global point (GP/GE, or a four-character name beginning with G) as the
    // controller last sent it for the current robot, whatever its name; a
    // local P or E point of the open job. Empty when unknown; callers check
    // the size (15 for P and GP, 22 for E and GE) and the name in entry 0.
    QVector<QString> getPointValues(const QString &name);

    // The editor page opened last (null when none is open).
    QWidget *openEditorPage() const { return m_editorPage.data(); }
    QTimer *moveRefreshTimer() const { return m_pPositionTimer; }
    QTimer *exPositionRefreshTimer() const { return m_pExPositionTimer; }

signals:
    void ci_WidgetTitle(int kind, int index, int number);
    void insertJbpCmd(Command *addcmd, int modifystate);
    void closeJbpCmdInsert();
    void robot_job_status(int, int, int);
    void OpenControllerNewJobFileDisplay(QString, int);
    void cmdType_end();
    void signal_conveyorONchange(const quint8);

public slots:
    // ---- window manager ----
    bool openJob(QString name);
    void openCreatedJob(QString name);
    int jobTableRowCount() const override;
    void showNoJobOpen() override;
    void updateEditButtons(int row) override;
    QString openJobRobotType() const { return currentJobRobotType(); }
    void selectProgramLine(int row);
    void setModifyState(int state);
    void markJobDisplayed() {}
    void refreshJobTable();
    void updatePageCount() { updatePageIndicator(); }
    void resetEditButtons() { updateEditButtons(-1); }
    void refreshPageTitle();
    void queryRunState();
    void stopRefreshTimers();
    void setSelectingProgram(bool selecting) override { m_selectingProgram = selecting; }
    void slotCmdInsertCancelClicked();
    void updatePageIndicator();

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

    // ---- positions for the editors ----
    void getCurGPositon(QString posName);
    void getCurGEPositon(QString varname);
    void MoveJLCRefreshMoreRobotCurrentPosition();
    void slot_refreshEXPosition() { slot_updateSyncPos(); }
    void slot_updateSyncPos();
    void updateCurEXPosition(const QByteArray &json);

private:
    void buildCatalogue();
    void setupForm();
    void fillJobTable();
    void setButtonLook(class QPushButton *button, bool enabled);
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

    void storeGlobalPoint(const QByteArray &json, bool external);

    JobDocument *m_pJobDocument = nullptr;
    QVector<QString> m_globalPointValues;      // last GP reply: name, 14 values
    QVector<QString> m_globalExtPointValues;   // last GE reply: name, 21 values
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

    static CommandInsert *s_instance;
};
