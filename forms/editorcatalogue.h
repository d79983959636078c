#pragma once
// Instruction type code to the editor that edits it. Each editor family
// registers its kinds once at start-up; the program editor opens every kind
// through here, with no switch over kinds. A kind nobody has registered opens
// a plain "not yet available" page, never nothing.
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class Command;
class InstructionSink;
class QWidget;

// What the opener knows when it opens an editor.
struct EditorRequest
{
    int typeCode = 0;                 // the kind to edit (never a title text)
    const Command *existing = nullptr; // the instruction to modify, or null for a new one
    InstructionSink *sink = nullptr;  // where the finished instruction goes
    int keywordVariant = 0;           // entry of the catalogue within one editor (e.g. MOVJ/MOVL)
    QString keyword;                  // the catalogue keyword picked ("POSSUB"); empty when modifying
    int afterRow = -1;                // job row the new instruction follows
    QWidget *parent = nullptr;        // the editor area
};

class EditorCatalogue
{
public:
    // Opens (creates on first use, raises and shows) the editor for the
    // request and returns its page.
    using Opener = std::function<QWidget *(const EditorRequest &request)>;

    static EditorCatalogue &instance();

    // Registers the editor of one kind; a later registration of the same kind
    // replaces the earlier one.
    void registerEditor(int typeCode, Opener opener);
    bool hasEditor(int typeCode) const;

    // Kinds whose editor has no background-task path: the background-task
    // program editor does not offer them, and their editor never hands them
    // to a background-task sink.
    void setBackgroundTaskCapable(int typeCode, bool capable);
    // True for a registered kind that may be edited in a background-task
    // program.
    bool offersInBackgroundTask(int typeCode) const;

    // Every registered kind, ascending.
    std::vector<int> registeredTypes() const;

    // Opens the kind's editor, or the "not yet available" page when none is
    // registered. Never returns null.
    QWidget *open(const EditorRequest &request) const;

    // The page shown for kinds without an editor (tests look for it).
    static QWidget *placeholderFor(const EditorRequest &request);

    // Drops every registration (tests only).
    void clear();

private:
    std::map<int, Opener> m_openers;
    std::set<int> m_foregroundOnly;
};
