#pragma once
// Run control of the program page: the start of a job and its questions,
// the step key, the running line the controller reports, the cycle count,
// and the multi-robot view with one pane per robot (its run buttons, its
// program list and its job table). Lives inside the program page and works
// on its form; the page forwards the slots the window manager calls by name.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

class CommandInsert;
class JobProgram;
class QDialog;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class RunStartFlow;
class SetCycleIndexDialog;
class SwitchButton;
class JobFileList;

class RunControl : public QObject
{
    Q_OBJECT
public:
    explicit RunControl(CommandInsert *page);
    ~RunControl() override;

    RunStartFlow *startFlow() const { return m_flow; }

    // ---- start ----
    bool firstLineAllowsStart();              // JudgeCmdIsRightLogic
    void singleQuerySent();                   // the start key sent 0x9102
    void startFromPane(int robot);            // a pane's start button
    void startFromKey(int robot);             // the start key in the multi-robot view
    void resetMultiStart();
    void hideMultiRobotPrompts();
    int startLine() const;                    // single-robot start line
    int startLineOf(int robot) const;         // a pane's start line
    void setStartLineOf(int robot, int line);
    QString paneJobName(int robot) const;

    // ---- step ----
    void stepRequested();
    void continueStep();

    // ---- running line ----
    void takeStepEnd(int robot, const QString &job, int line);
    void takeRunningLine(const QByteArray &json);
    void takeRunLine(const QByteArray &json);
    void requestRunLine();
    void markStartLine(int row);

    // ---- cycle count ----
    void setCycleOnce();
    void setCycleEver();
    void askCycleCount();
    void takeCycleCount(int robot, int run, int total);
    void showCycleCount(int robot, int run, int total);
    void showCycleButtons(bool shown);
    void closeCycleDialog();
    QPushButton *cycleButton(int set, int which) const; // set 0 program page, 1-4 robots; which 0 set, 1 once, 2 ever

    // ---- multi-robot view ----
    void rebuildTabs(int sum);
    void chooseTab(int index);
    void showPaneJob(int robot);
    bool openPaneJob(int robot, const QString &name, int line);
    void selectPaneLine(int robot, int row);
    void showPaneList(int robot);
    void updateSelectButton(int robot);
    void stopRobot(int robot);
    void switchServo(int robot);
    void clearError(int robot);
    void updateServoButton(int robot);
    JobProgram *paneProgram(int robot) const;
    QTableWidget *paneTable(int robot) const;
    void clearPanes();
    // The no-program state of the multi-robot view: every pane's table
    // emptied, its not-open label shown, its buttons forbidden or hidden.
    void showPanesNotOpen();
    // Loads a robot's job into its pane quietly (no request, no message):
    // on success the pane shows it at line 1; on failure only the pane's
    // page and name labels are emptied and the previous job stays.
    bool loadPaneJob(int robot, const QString &name);

    // The question text of the run-from-line question, and setting it to
    // "是否从%1行运行" with a line.
    QString lineQuestionText() const;
    void setLineQuestion(int line);

private:
    struct Pane;
    Pane &pane(int robot) const;
    void buildQuestions();
    void buildCycleButtons();
    void connectRobot();
    void showQuestion(int question);
    void hideQuestion(int question);
    void refreshMultiRows();
    bool onScreenKeyAllowed(bool startAction);
    void fillPaneTable(int robot);
    void updatePaneIndicator(int robot);
    void showPaneNotOpen(int robot, bool blankLabels);
    void connectTabs(bool on);

    CommandInsert *m_page;
    RunStartFlow *m_flow = nullptr;
    QDialog *m_continueDialog = nullptr;
    QDialog *m_lineDialog = nullptr;
    QDialog *m_multiDialog = nullptr;
    QLabel *m_lineQuestion = nullptr;
    QLabel *m_robotLabels[4] = {};
    SwitchButton *m_robotSwitches[4] = {};
    QPushButton *m_cycleButtons[5][3] = {};
    QPointer<SetCycleIndexDialog> m_cycleDialog;
    QVector<QWidget *> m_tabPages;
    bool m_tabsConnected = false;
    std::unique_ptr<Pane[]> m_panes;
};
