#pragma once
// Which edit buttons of the program editor's job page may be used, decided
// in one place from the page's state. The page applies the result; nothing
// here touches a widget.
#include <QString>

namespace EditButtons {

enum Button : unsigned {
    Insert = 1u << 0,
    Alter = 1u << 1,
    Delete = 1u << 2,
    Operation = 1u << 3,    // the operation button (forbidden flag)
    Variables = 1u << 4,    // the variables button (forbidden flag)
    PageUp = 1u << 5,
    PageDown = 1u << 6,
};

struct Inputs {
    int mode = 0;                   // 0 teach, 1 remote, 2 run
    int rowCount = 0;
    int row = -1;                   // the row asked for (-1: none)
    int currentRow = -1;            // the table's current row (-1: none)
    bool multiSelect = false;
    // A copy or cut waits to be pasted (operation 1 with copied rows, or 3
    // with cut rows).
    bool markedRowsPending = false;
    bool insertReadsInsert = true;  // the insert button reads "插入"
    bool operationPending = false;  // the operation button does not read "操作"
    QString rowText;                // column 2 of the row
    int currentPage = 0;
    int pageCount = 1;
};

struct State {
    // False: the buttons keep their look (remote and run mode, no row).
    bool apply = false;
    unsigned decided = 0;           // the buttons this state decides
    unsigned enabled = 0;           // of those, the usable ones
    bool hidePopup = false;         // the operation pop-up goes away
    bool greyMarkedRows = false;    // the copied or cut rows are shown grey
    bool restoreRowColours = false; // nothing marked: every row in the theme colour
    bool isEnabled(Button b) const { return (enabled & b) != 0; }
    bool isDecided(Button b) const { return (decided & b) != 0; }
};

bool isFirstLineText(const QString &text);   // "NOP" or "开始"
bool isLastLineText(const QString &text);    // "END" or "结束"

State rule(const Inputs &in);

} // namespace EditButtons
