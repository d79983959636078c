#pragma once
// The kinds of the shared prompt as data: what each kind shows and what its
// answers do. One row per kind; PromptWidget only interprets the rows.
#include <vector>

namespace PromptKinds {

// The prompt's widgets a row can place.
enum class Part { Title, Message, Name, Prefix, Suffix, Note, TextInput, LineInput, Combo1, Combo2, Box };

enum PlaceFlag {
    ReplaceArg = 0x01,   // "%1" in the text stands for the caller's text
    Fixed = 0x02,        // position and size are not scaled in the large layout
    EnglishOnly = 0x04,  // only when the interface is English
    NotEnglish = 0x08,   // only when it is Chinese or Korean
    AlignLeft = 0x10,
    WordWrap = 0x20,
    Raise = 0x40,
    Focus = 0x80,
    Empty = 0x100,       // the input is emptied
    NoGeometry = 0x200,  // only the text changes; the widget keeps its place and visibility
    FromArg = 0x400,     // a combo box starts at the number given as the caller's text
};

struct Place {
    Part part;
    const char *text;    // null: unchanged; for combo boxes the highest number
    int x, y, w, h;
    const char *style;   // null: unchanged
    int font;            // point size, 0: unchanged
    int flags;
};

enum class Buttons { Both, OkOnly, None, NoneOkParked, Three };

// The steps an answer can take, in the order a row lists them.
enum class Op {
    Emit,                // emit `signal`
    EmitArg,             // emit `signal(arg)`
    EmitCombo,           // emit `signal(first combo number)`
    EmitCombos,          // emit `signal(first combo number, second combo number)`
    EmitLine,            // emit `signal(line checked by CheckCutLine)`
    Clear,               // App::pendingOperation = 0
    ClearUnless19,       // the same unless the code is 19
    Unmask,              // hide the pop mask
    Close,               // close the prompt
    Hide,                // hide the prompt
    SkipLineIfTicked,    // "下次不再显示" ticked: stop asking before deleting one line
    SkipLinesIfTicked,   // ... before deleting the selected lines
    RestartToast,        // "请重新打开软件!" until removed, logged as a warning
    Wait5000,
    Reboot,              // the pendant's restart hook
    EmitIfGuideBoot1,    // emit `signal` when App::ControllerModifyBoot is 1
    ShowKind,            // show kind `arg` with an empty text
    SubKindOk,           // kind 20: the OK signal of the sub-kind
    SubKindCancel,       // kind 20: the Cancel signal of the sub-kind
    PlaybackAnswer,      // kind 37: the playback signal of the caller's text
    PasteLineAnswer,     // kind 76: sureCpJbpCmd(n) or sureCpJbpCmdError
    CheckCutLine,        // kind 78: stops the answer when the typed line is unusable
    DisableMultiTurnPage,
    DisconnectNote,      // kind 81: the debug line of a withdrawn unplug question
};

struct Step {
    Op op;
    const char *signal = nullptr;
    int arg = 0;
};

enum ShowFlag {
    SetPending31 = 0x01,     // the question blocks other operations (code 31)
    PlaybackFlag = 0x02,     // remember whether the caller's text is "showRunning"
    UntickBox = 0x04,
};

struct Row {
    int kind;
    std::vector<Place> places;
    Buttons buttons;
    std::vector<Step> ok;
    std::vector<Step> cancel;
    std::vector<Step> third;
    int showFlags;
    const char *okText;
    const char *cancelText;
    const char *thirdText;
};

// The row of a kind, or null for a kind without one.
const Row *find(int kind);
// Every row, in kind order.
const std::vector<Row> &rows();

// The signals of kind 20 by sub-kind; null for an unknown sub-kind.
const char *subKindOkSignal(int subKind);
const char *subKindCancelSignal(int subKind);

} // namespace PromptKinds
