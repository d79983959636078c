#pragma once
// What an instruction editor hands its finished instruction to. The screen
// that opens an editor (the program editor, or the background-task program
// editor) installs itself as the editor's sink; an editor never looks its
// opener up by name.
#include <memory>

class Command;

class InstructionSink
{
public:
    virtual ~InstructionSink() = default;

    // A finished instruction. In the sink's modify state it replaces the
    // selected line, otherwise it is inserted after it. The sink takes the
    // instruction whatever the outcome; false when it was refused (the
    // operator has been told why).
    virtual bool acceptInstruction(std::unique_ptr<Command> command) = 0;

    // The editor was cancelled: nothing changes in the program.
    virtual void editorCancelled() = 0;

    // True while the sink edits a background-task program (kinds without a
    // background-task path are not offered there).
    virtual bool isBackgroundTask() const = 0;
};
