#pragma once
// What the step key does with the selected line of the open job: refuse it
// with a message, move the selection, run the line at once, ask to jump
// there first, or step one special-process segment. A pure decision over
// the job's lines; the program page carries it out.
#include <QString>
#include <QVector>

struct StepLine {
    int type = 0;
    QString name;          // "NOP", "END", the instruction's keyword
    bool enabled = true;   // false when commented out
};

struct StepInput {
    QVector<StepLine> lines;   // every row of the job table, NOP first, END last
    int row = -1;              // the selected row; -1 none
    bool backward = false;     // the F/B switch
    int specialProcess = 0;    // 1: special-process projects
    bool resetProgram = false; // the reset program is open
    bool craftlinesInOrder = true;
    int markedStartLine = 0;   // 0: no line marked
    // special-process project table: rows and the current row (1-based, 0 none)
    int projectRows = 0;
    int currentProjectRow = 0;
};

struct StepDecision {
    enum Kind {
        Ignore,     // nothing to do (no row selected)
        Refuse,     // `message` (5000 ms, error log); nothing else
        Select,     // select `row` (NOP or END was stepped)
        RunLine,    // run `row` now (reset program: no marker, no 0x9104)
        RunMarked,  // mark `row`, tell the controller (0x9104) and run it
        AskJump,    // ask whether to jump to `row` and step on
        Segment,    // 0x2401 then 0x2501 from `line` for `count` lines
    };
    Kind kind = Ignore;
    QString message;
    int row = -1;
    int line = 0;
    int count = 0;
};

StepDecision decideStep(const StepInput &input);

// The first-line check of a start: the message that refuses it, or empty
// when line 1 may be run.
QString firstLineRefusal(const QVector<StepLine> &lines);
