#pragma once
// The start of a job as a small state machine: the run-state query (0x9102)
// went out, the controller's reply (0x9103) arrives, the operator may be
// asked whether to continue an interrupted run, to run from the marked line,
// or (several robots) per robot, and then exactly one start per robot is
// requested (`startRequested`, which the window manager turns into 0x2501).
//
// Questions are not modal: the flow opens one (`questionOpened`) and waits
// for the answer call. A reply that arrives while a question is open, or
// that no query asked for (a duplicate), is dropped, so one query never
// starts a job twice.
#include <QObject>
#include <QVector>
#include <functional>

class RunStartFlow : public QObject
{
    Q_OBJECT
public:
    // What the flow reads of and does to the program page. Robot 0 is the
    // single-robot job table, 1 to 4 the panes of the multi-robot view.
    struct Host {
        std::function<bool()> multiRobotViewShown;
        std::function<int(int robot)> startLine;
        std::function<void(int robot, int line)> setStartLine; // robot 0, line 0: clears the marker
        std::function<int(int robot)> rowCount;
        std::function<int()> programRunStatus;   // of the current robot: 1 paused
        std::function<int()> robotSum;
        std::function<int(int robot)> robotProgramState; // 2 running
        std::function<bool()> multiRobotMode;      // currentRobot is 0
        std::function<bool()> acceptsUnaskedReplies; // punching screens start on their own
    };

    enum Question { NoQuestion, ContinueQuestion, LineQuestion, MultiQuestion };
    // Rows of the multi-robot question.
    enum RobotRow { RowHidden, RowContinue, RowFromLine };

    explicit RunStartFlow(Host host, QObject *parent = nullptr);

    // ---- queries ----
    void singleQuerySent();     // start key, one robot worked on
    void buttonQuerySent();     // a pane's own start button
    bool buttonQueryPending() const { return m_buttonQuery; }
    void multiStartBegins();    // start key in the multi-robot view
    void multiQuerySent();
    int multiQueries() const { return m_multiQueries; }

    // ---- the controller's reply, as the robot object routes it ----
    void takeRunStatus(int robot, int status);
    void takeContinueRun();
    void takeLineRun();
    void takeMultiReply(int robot, int continueRun, int status);

    // ---- the operator's answers ----
    void answerContinue(bool fromBreakpoint);
    void answerLine(bool fromMarkedLine);
    // `switches[k-1]` is robot k's switch; `confirm` false cancels.
    void answerMulti(bool confirm, const QVector<bool> &switches);

    Question question() const { return m_question; }
    RobotRow robotRow(int robot) const;
    int runStateRobot() const { return m_robot; }
    int runStateStatus() const { return m_status; }

signals:
    void questionOpened(int question);
    void questionClosed(int question);
    void multiRowsChanged();
    void startRequested(int robot, int status, int continueRun);

private:
    void open(Question q);
    void close();
    bool armedForSingle() const;

    Host m_host;
    Question m_question = NoQuestion;
    bool m_singleArmed = false;
    bool m_buttonQuery = false;
    bool m_collecting = false;
    int m_multiQueries = 0;
    int m_multiReplies = 0;
    int m_robot = 0;
    int m_status = 0;
    int m_lineRobot = 0; // robot of an open line question in the multi-robot view
    RobotRow m_rows[4] = {RowHidden, RowHidden, RowHidden, RowHidden};
};
