#pragma once
// What an instruction editor hands its finished instruction to. The screen
// that opens an editor (the program editor, or the background-task program
// editor) installs itself as the editor's sink; an editor never looks its
// opener up by name.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Command;
class JobDocument;
class JobProgram;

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

    // ---- services an editor may ask for (defaults: none offered) ----

    // After a new block opener and its closer were accepted: the opener's
    // line becomes the selected line again, so the next instruction goes
    // into the block.
    virtual void selectOpeningLine() {}

    // Plain names (without "[$" and "$]") of the LABEL lines of the shown
    // program, in line order, duplicates kept; and a name a new LABEL adds.
    virtual QStringList labelNames() const { return QStringList(); }
    virtual void addLabelName(const QString &) {}
    // A LABEL line was renamed on modify: the old name is replaced.
    virtual void renameLabel(const QString &oldName, const QString &newName)
    {
        Q_UNUSED(oldName);
        addLabelName(newName);
    }

    // Name of the job open in the sink (empty when none).
    virtual QString openJobName() const { return QString(); }

    // Names of the shown program's points of one kind (1 P, 2 E).
    virtual QStringList pointNames(int kind) const
    {
        Q_UNUSED(kind);
        return QStringList();
    }

    // The job open in the program editor (points are read there also while
    // a background-task program is edited), and the background-task
    // program edited; null when there is none.
    virtual JobDocument *jobDocument() const { return nullptr; }
    virtual JobProgram *taskProgram() const { return nullptr; }
    // Saves the background-task program after one of its points changed.
    virtual bool saveTaskProgram() { return false; }

    // The texts of V, PL, ACC and DEC a confirmed motion instruction was
    // built from, kept per kind slot (the program editor's table of last
    // parameters).
    virtual void rememberMoveParameters(int slot, const QString &velocity, const QString &pl, const QString &acc,
                                        const QString &dec)
    {
        Q_UNUSED(slot);
        Q_UNUSED(velocity);
        Q_UNUSED(pl);
        Q_UNUSED(acc);
        Q_UNUSED(dec);
    }

    // Settles the point a new motion instruction names in the program it
    // goes into (binds an existing point, or makes a new one from the
    // motion page's position record). False: the instruction cannot be
    // handed over. A sink that keeps no program binds nothing.
    virtual bool bindInstructionPoint(Command *command, int hand)
    {
        Q_UNUSED(command);
        Q_UNUSED(hand);
        return true;
    }

    // Lets the operator pick a program for an editor field: local (".JBP")
    // or global (".JBPG") background-task programs, or a job. `done` runs
    // once with the picked name, or with a null string when the operator
    // went back without one. False when this sink offers no picking (`done`
    // then never runs).
    enum class PickKind { LocalTask = 0, GlobalTask = 1, Job = 2 };
    virtual bool pickProgram(PickKind kind, std::function<void(const QString &name)> done)
    {
        Q_UNUSED(kind);
        Q_UNUSED(done);
        return false;
    }
};
