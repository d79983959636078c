#pragma once
// The line operations of the program editor as plain functions over a job's
// instruction list: the copy buffer, the arithmetic of cut and block moves,
// the order of a batch delete, the changes of a batch modify and the
// CRAFTLINE numbering check. The editor page calls them and sends the
// requests; nothing here touches a widget or the controller link.
//
// Rows are job lines: row 0 is NOP, the last row END.
#include <QString>
#include <QVector>
#include <json/json.h>
#include <memory>
#include <vector>

class Command;
class JobProgram;

namespace JobListOps {

// ---- copy and paste ----

// One copied line, held as its own copy (the instruction's JSON form taken
// at copy time): later edits, deletions or another job never reach it.
struct CopiedLine {
    int row = 0;
    int type = 0;
    Json::Value json;
};

struct CopyBuffer {
    QVector<CopiedLine> lines;      // ascending by row
    bool valid = true;              // false: the selection held NOP or END
    bool isEmpty() const { return lines.isEmpty(); }
    QVector<int> rows() const;
    void clear()
    {
        lines.clear();
        valid = true;
    }
};

struct CopyResult {
    CopyBuffer buffer;
    QVector<int> labelRows;         // LABEL lines left out
    bool fixedLine = false;         // a NOP or END line was selected
};

// Copies the selected rows (any order) of `list`. A selection holding NOP or
// END gives an empty, invalid buffer; LABEL lines are left out.
CopyResult copyLines(const std::vector<Command *> &list, QVector<int> rows);

// True for the kinds a copy can be made of.
bool isCopyableType(int type);

// Rows of the buffer whose kind cannot be copied (a paste refuses them all).
QVector<int> uncopyableRows(const CopyBuffer &buffer);

// An independent copy of an instruction, bound to `program`'s points by
// name; an ENDIF is a new plain ENDIF. Null for a kind that cannot be copied.
std::unique_ptr<Command> cloneCommand(const Command &source, JobProgram *program);
std::unique_ptr<Command> makeCopy(const CopiedLine &line, JobProgram *program);

// Conveyor kinds: the job is saved right after such a line is pasted.
bool isConveyorType(int type);

// ---- cut and block moves ----

enum class MoveKind { Up, Down, None };

struct BlockMovePlan {
    MoveKind kind = MoveKind::None;
    // Where the k-th block line goes, in the order the copies are inserted.
    QVector<int> insertRows;
    // The rows of the original lines to remove, in the order of removal.
    QVector<int> deleteRows;
    // The row the last moved line ends on.
    int lastMovedRow = -1;
};

// The move of the block `rows` (ascending, consecutive) so that it follows
// row `lineAfter`.
BlockMovePlan planBlockMove(const QVector<int> &rows, int lineAfter);

// Applies a plan to a list of line labels (what a job would become).
QVector<QString> applyBlockMove(const QVector<QString> &lines, const QVector<int> &rows, const BlockMovePlan &plan);

enum class BlockCheck { Ok, Empty, HasNop, HasEnd, NotContiguous, AtTop, AtBottom };

// The checks of a cut, of a block move up and of a block move down, in the
// order in which they refuse.
BlockCheck checkCut(const QVector<int> &rows, int rowCount);
BlockCheck checkMoveBlockUp(const QVector<int> &rows, int rowCount);
BlockCheck checkMoveBlockDown(const QVector<int> &rows, int rowCount);
// Single-line moves: false when the current line cannot move that way.
bool canMoveLineUp(int row, int rowCount);
bool canMoveLineDown(int row, int rowCount);

// ---- delete ----

// The rows of a batch delete in the order of removal (last first); empty when
// the selection holds NOP or END (or nothing).
QVector<int> deleteOrder(QVector<int> rows, int rowCount);

// The bare name of a LABEL's stored name: between "[$" and "$]", else
// without its first character.
QString bareLabelName(const QString &stored);

// ---- batch modify ----

enum class MotionGroup { None, Motion, DualMotion, PalletMotion, MovComm };
MotionGroup motionGroupOf(int type);

struct MotionChange {
    bool vj = false;
    double vjValue = 0;
    bool v = false;
    double vValue = 0;
    bool pl = false;
    double plValue = 0;
    bool acc = false;
    double accValue = 0;
    bool dec = false;
    double decValue = 0;
};

// Applies the switched-on motion parameters to the instruction. True when
// its kind belongs to the motion groups (its line is sent, changed or not).
bool applyMotionChange(Command *command, const MotionChange &change);

// The eleven process-number kinds, in the order of the kind list.
QVector<QString> processNumberKinds();
// Sets the process or file number that `kind` names; true when the
// instruction is of that kind and was changed.
bool applyProcessNumber(Command *command, const QString &kind, int number, JobProgram *program);

// The 0x3122 messages of a batch modify: every changed row with paraFlag 1,
// then the last changed row again with paraFlag 2. Pairs of (row, paraFlag).
QVector<QPair<int, int>> batchModifyMessages(const QVector<int> &changedRows);

// ---- CRAFTLINE numbering ----

// In order when the numbers are exactly 1, 2, ..., n (none at all counts).
bool craftLinesInOrder(const QVector<int> &numbers);

} // namespace JobListOps
