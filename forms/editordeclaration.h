#pragma once
// The declaration of an instruction editor: which Designer form it shows,
// which kinds it edits, and one row per operand binding a widget of the form
// (by object name) to a member of the instruction's JSON form. The page frame
// (InstructionEditor) does everything else: it loads the rows from
// Command::toJson, checks them in table order on OK, writes them into the
// loaded JSON and rebuilds the instruction with createCommandFromJson, so
// members the form does not show travel unchanged.
//
// Adding an editor is a form, a row table and a catalogue line; code goes
// only into the hooks, for what a table cannot say.
#include "editorlists.h"
#include "motionoperands.h"
#include "rowcontext.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <json/json.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class InstructionEditor;
class QWidget;

// How a refused row is shown. A toast (when `toast` is not empty) and/or a
// red mark: the row's label gets `markStyle` (or, with markWidget, the
// value widget itself). Marks go back to `clearStyle` at the next OK.
struct Refusal
{
    QString toast;
    int msecs = 5000;
    int logType = 1;
    bool markLabel = false;
    bool markWidget = false;
    QString markStyle = QStringLiteral("color:rgb(255, 0, 0);");
    QString clearStyle;
    // The press is refused, but the rows after this one are still checked,
    // so one press can show several refusals (the row's own later tests
    // are skipped).
    bool goesOn = false;
    // The mark stays from one press to the next until the row is checked
    // again: it goes back to `clearStyle` when the row passes, and a press
    // that stops before the row leaves it as it was.
    bool keptUntilChecked = false;

    Refusal andGoOn() const
    {
        Refusal r = *this;
        r.goesOn = true;
        return r;
    }
    Refusal keptUntilRowChecked() const
    {
        Refusal r = *this;
        r.keptUntilChecked = true;
        return r;
    }

    static Refusal message(const QString &text, int msecs = 5000, int logType = 1)
    {
        Refusal r;
        r.toast = text;
        r.msecs = msecs;
        r.logType = logType;
        return r;
    }
    static Refusal redLabel(const QString &mark = QStringLiteral("color:rgb(255, 0, 0);"),
                            const QString &clear = QString())
    {
        Refusal r;
        r.markLabel = true;
        r.markStyle = mark;
        r.clearStyle = clear;
        return r;
    }
    // No message at all: the OK press simply does nothing.
    static Refusal silent() { return Refusal(); }
};

// A row is active while the choice row (or check box, code 1 when ticked)
// `source` shows one of `codes` (or, with `invert`, none of them); a row
// with several rules needs all of them. Inactive rows are neither checked
// nor written; their widget is disabled and, for the look, greyed.
struct ActiveRule
{
    QString source;
    std::set<int> codes;
    bool invert = false;
    // Instead of the codes: a test over the page, re-made whenever one of
    // the choice rows `watches` changes (a rule over several rows).
    RowTestHook test;
    QStringList watches;
    bool isSet() const { return !source.isEmpty() || bool(test); }
};

// An extra test of a row's value, made after the row's own test. The test
// takes the row's text and the page (rowcontext.h: a hook written for the
// instruction editor page is accepted as well).
struct RowCheck
{
    RowCheckHook accept;
    Refusal refusal;
    // A refusal after which nothing else is checked, also on a page that
    // checks every operand (EditorSpec::checkEveryOperand).
    bool stopsAll = false;

    RowCheck() = default;
    template <class F>
    RowCheck(F test, const Refusal &r = Refusal(), bool stops = false)
        : accept(rowCheckHook(std::move(test))), refusal(r), stopsAll(stops)
    {
    }
};

// The numeric range a row's value must lie in, both ends included. Its
// refusal is the row's own unless `refusal` is set (`ownRefusal`). `step` is
// the smallest change of the value the row can show (1 for whole numbers),
// so that a value just outside is low - step or high + step.
struct RowRange
{
    bool isSet = false;
    double low = 0.0;
    double high = 0.0;
    double step = 1.0;
    bool ownRefusal = false;
    Refusal refusal;

    bool holds(double v) const { return v >= low && v <= high; }
};

struct RowBinding
{
    enum Kind {
        Choice, // combo box: index -> code
        Name,   // combo box of names (variables, ports, points, labels): stores its text
        Text,   // line edit: text, int or double with a named validator
        Picked, // read-only line edit filled by picking a program through the sink
        Flag    // check box, or a checkable button (SwitchButton): true while checked
    };
    enum ValueType { Int, Double, String, Bool };

    Kind kind = Choice;
    QString widget;     // object name in the form
    QString label;      // object name of the row's label (red mark), may be empty
    // Where the value lives in the JSON: a member, or a path of members and
    // array elements ("serialAnalog.port", "Joint[2].MaxAcc", "Link[0].d").
    // Empty: the row only drives other rows.
    std::string field;
    // The row's place in a flattened text of the robot object (a list of
    // values in a fixed order, see RowEngine::loadPositions); -1: none.
    int position = -1;
    ValueType type = Int;
    std::set<int> onlyFor; // kinds the row applies to (empty: all)

    // Choice: stored code of index i (empty: i + codeOffset).
    std::vector<int> codes;
    int codeOffset = 0;
    // Choice: stored text of index i instead of a code ("DAC_ANAIO", ...);
    // an entry outside the list stores nothing.
    std::vector<std::string> textCodes;
    // Choice: the index a loaded code that the row does not list selects
    // (-1: none, the combo shows no entry).
    int unknownIndex = -1;
    // Choice: on load, take the code from the prefix of another member's
    // text instead of from `field` (longest prefixes listed first).
    std::string prefixOf;
    std::vector<std::pair<QString, int>> prefixCodes;
    // Choice: a loaded code the row does not list leaves the combo as it
    // was (otherwise it shows no entry, and OK refuses).
    bool keepOnUnknownCode = false;

    // Choice and Name: the items; either one list, or a list per code of
    // the choice row `listSource`. A Name row whose list is a port list
    // stores the port ("DIN3") instead of the item text.
    EditorList list;
    QString listSource;
    std::map<int, EditorList> listsByCode;

    // Text: the typing validator and the OK test (by name, see
    // editorvalidators.h), the load format ('g' or 'f' with `precision`)
    // and optional text transforms between the widget and the member.
    QString validator;
    char format = 'g';
    int precision = 6;
    std::function<QString(const QString &shown)> toStored;
    std::function<QString(const QString &stored)> toShown;

    // Picked: what is picked (fixed, or the code of the choice row
    // `pickSource`: 0 local task, 1 global task).
    int pickKind = 0;
    QString pickSource;

    std::vector<ActiveRule> active;
    bool hideWhenInactive = false;
    bool writeOnly = false;          // stored on OK, never loaded (a second view of another row's widget)   // shown only while active (rows sharing one place)
    std::vector<ActiveRule> checkedWhile; // the row's tests run only while these hold
    Json::Value inactiveValue; // written while inactive (null: member untouched)
    bool clearWhenInactive = false;
    QString resetTextOnSourceChange; // Text: text put in when `active.source` changes
    // Text: an entry left empty stands for this text; its tests are not
    // made and its label keeps its mark. Null: an empty entry is tested.
    QString emptyText;
    QString clearOnChangeOf;         // Text/Picked: cleared when this choice row changes

    Refusal refusal;            // the row's own test failed (no selection, bad text)
    std::vector<RowCheck> checks;
    // Text: the value must lie in this range (tested after the validator).
    RowRange range;
    // A member the JSON lacks reads as this value (null: the widget keeps
    // what it shows).
    Json::Value missingValue;
    // Text: a loaded value whose shown text is left as it was is stored
    // back as loaded, not as the (rounded) text shows it.
    bool exactWhenUntouched = false;
    // Checked after the operands (and after the point when the page checks
    // it there), where the page's own order puts the row last.
    bool checkedLast = false;

    // ---- builders, so that row tables read as tables ----
    static RowBinding choice(const QString &widget, const std::string &field, std::vector<int> codes = {});
    static RowBinding names(const QString &widget, const std::string &field, EditorList list = EditorList());
    static RowBinding namesBy(const QString &widget, const std::string &field, const QString &source,
                              std::map<int, EditorList> lists);
    static RowBinding text(const QString &widget, const std::string &field, ValueType type,
                           const QString &validator);
    static RowBinding picked(const QString &widget, const std::string &field, int pickKind);
    static RowBinding flag(const QString &widget, const std::string &field);

    RowBinding &withLabel(const QString &l) { label = l; return *this; }
    RowBinding &refusedWith(const Refusal &r) { refusal = r; return *this; }
    RowBinding &activeWhen(const QString &source, std::set<int> c, bool inv = false)
    {
        ActiveRule rule;
        rule.source = source;
        rule.codes = std::move(c);
        rule.invert = inv;
        active.push_back(rule);
        return *this;
    }
    RowBinding &checkedOnlyWhen(const QString &source, std::set<int> c, bool inv = false)
    {
        ActiveRule rule;
        rule.source = source;
        rule.codes = std::move(c);
        rule.invert = inv;
        checkedWhile.push_back(rule);
        return *this;
    }
    // Active while the test holds; re-made when any of `watches` changes.
    template <class F> RowBinding &activeIf(const QStringList &watches, F test)
    {
        ActiveRule rule;
        rule.test = rowTestHook(std::move(test));
        rule.watches = watches;
        active.push_back(rule);
        return *this;
    }
    RowBinding &keptOnUnknownCode() { keepOnUnknownCode = true; return *this; }
    RowBinding &emptyMeans(const QString &text) { emptyText = text; return *this; }
    RowBinding &keptExact() { exactWhenUntouched = true; return *this; }
    RowBinding &checkedAfterOperands() { checkedLast = true; return *this; }
    RowBinding &storedOnly() { writeOnly = true; return *this; }
    RowBinding &hiddenWhenInactive() { hideWhenInactive = true; return *this; }
    RowBinding &clearedWhenInactive() { clearWhenInactive = true; return *this; }
    RowBinding &whenInactive(const Json::Value &v) { inactiveValue = v; return *this; }
    RowBinding &only(std::set<int> kinds) { onlyFor = std::move(kinds); return *this; }
    RowBinding &offset(int o) { codeOffset = o; return *this; }
    RowBinding &loadFromPrefix(const std::string &member, std::vector<std::pair<QString, int>> prefixes)
    {
        prefixOf = member;
        prefixCodes = std::move(prefixes);
        return *this;
    }
    template <class F> RowBinding &check(F f, const Refusal &r)
    {
        checks.push_back(RowCheck(std::move(f), r));
        return *this;
    }
    RowBinding &shown(char f, int p) { format = f; precision = p; return *this; }
    // The value lies in [low, high]; `step` is its smallest change.
    RowBinding &within(double low, double high, double step = 1.0)
    {
        range.isSet = true;
        range.low = low;
        range.high = high;
        range.step = step;
        return *this;
    }
    RowBinding &within(double low, double high, double step, const Refusal &r)
    {
        within(low, high, step);
        range.ownRefusal = true;
        range.refusal = r;
        return *this;
    }
    RowBinding &atPosition(int p) { position = p; return *this; }
    RowBinding &whenMissing(const Json::Value &v) { missingValue = v; return *this; }
    RowBinding &unknownSelects(int index) { unknownIndex = index; return *this; }
    // Choice rows storing texts: index i stores texts[i].
    static RowBinding choiceOfTexts(const QString &widget, const std::string &field, std::vector<std::string> texts);
};

// One operand of the motion-operand group (motionoperands.h): a source
// combo, a constant widget (a line edit, or a combo whose index is the
// value, as SPIN's posture list) and a variable-name combo in one cell, bound
// to an operand object of the instruction's JSON ({"value", "data",
// "varname"}). Load shows the constant or selects the variable; OK checks a
// typed constant (an empty one stores `emptyValue`, or is refused when that
// is null) and refuses a variable source without a variable name.
struct OperandRow
{
    std::string member;  // "ParaV", "ParaPL", ...
    QString source, constant, names;
    QString label;       // comment label: red when refused, black when accepted
    OperandSources sources = OperandSources::All;
    bool integerData = false; // data stored as an int (PL)
    QString validator;        // OK test of a typed constant (editorvalidators.h); empty: none
    QString emptyValue;       // stored for an empty constant; null: refused
    Refusal refusal;          // a refused constant (default: the label turns red)
    std::vector<RowCheck> checks;
    std::set<int> onlyFor;
    // A loaded constant whose shown text is left as it was is stored back
    // as loaded, not as the (rounded) text shows it.
    bool exactWhenUntouched = false;
    // The operand belongs to the instruction only while these hold; an
    // inactive operand is neither checked nor written (it travels as loaded).
    std::vector<ActiveRule> active;

    static OperandRow make(const std::string &member, const QString &source, const QString &constant,
                           const QString &names, const QString &label, const QString &validator,
                           const QString &emptyValue, OperandSources sources = OperandSources::All)
    {
        OperandRow o;
        o.member = member;
        o.source = source;
        o.constant = constant;
        o.names = names;
        o.label = label;
        o.validator = validator;
        o.emptyValue = emptyValue;
        o.sources = sources;
        o.integerData = sources != OperandSources::All;
        o.refusal = Refusal::redLabel(QStringLiteral("color: rgb(255, 0, 0);"), QStringLiteral("color: rgb(0, 0, 0);"));
        return o;
    }
    template <class F> OperandRow &check(F f, const Refusal &r, bool stopsAll = false)
    {
        checks.push_back(RowCheck(std::move(f), r, stopsAll));
        return *this;
    }
    OperandRow &only(std::set<int> kinds) { onlyFor = std::move(kinds); return *this; }
    OperandRow &keptExact() { exactWhenUntouched = true; return *this; }
    OperandRow &activeWhen(const QString &source, std::set<int> c)
    {
        ActiveRule rule;
        rule.source = source;
        rule.codes = std::move(c);
        active.push_back(rule);
        return *this;
    }
};

// Texts of the form set per kind (title, example, hints), and members the
// kind always stores.
struct EditorVariant
{
    QMap<QString, QString> texts; // object name -> text (translated in the page's context)
    Json::Value fixed;            // members written on every OK
};

// Builds a Designer form (the uic class `Ui`) on a page.
template <class Ui> std::function<void(QWidget *page)> editorForm()
{
    return [](QWidget *page) {
        Ui ui;
        ui.setupUi(page);
    };
}

// The frame roles of a page: the object names, in its form, of the
// background, the centre, the button bar, the title, OK, cancel and the
// header labels of the parameter table.
struct FrameRoles
{
    QString background, centre, buttonBar, title, ok, cancel;
    QStringList headers;
};

struct EditorSpec
{
    // ---- the one frame builder of a declaration ----
    // A declaration of the page `pageName` (its class name) for the kinds
    // `types`, with the frame roles of its form. Its debug lines read
    // "创建<page>界面 " and "删除<page>界面 " until describedAs or
    // withDebugLines names others.
    static EditorSpec frame(const QString &pageName, std::vector<int> types, const FrameRoles &roles);
    // The page's Designer form.
    template <class Ui> EditorSpec &withForm() { setupForm = editorForm<Ui>(); return *this; }
    EditorSpec &withForm(std::function<void(QWidget *page)> setup) { setupForm = std::move(setup); return *this; }
    // Debug lines "创建<what>" and "删除<what>".
    EditorSpec &describedAs(const QString &what)
    {
        return withDebugLines(QStringLiteral("创建") + what, QStringLiteral("删除") + what);
    }
    // Debug lines as given; empty: none.
    EditorSpec &withDebugLines(const QString &created, const QString &deleted)
    {
        createdLine = created;
        deletedLine = deleted;
        return *this;
    }
    // The kinds of the page have no background-task path.
    EditorSpec &withoutBackgroundTask() { backgroundTask = false; return *this; }
    // The page's labels and combo boxes keep the looks of the form.
    EditorSpec &keepingFormLooks()
    {
        restyleLabels = false;
        restyleCombos = false;
        return *this;
    }
    // The page's digital line edits take the editor's line-edit look.
    EditorSpec &restylingDigitalEdits() { restyleDigitalEdits = true; return *this; }

    QString pageName;   // class name: registry name, page name and translation context
    std::vector<int> typeCodes;
    std::function<void(QWidget *page)> setupForm; // builds the Designer form on the page

    // Frame roles (object names in the form; EditorSpec::frame sets them).
    QString background, centre, buttonBar, title, okButton, cancelButton;
    QStringList headers;
    bool restyleLabels = true;
    bool restyleCombos = true;
    QStringList comboExempt;       // combo boxes that keep their form style
    bool restyleDigitalEdits = false;
    // OK checks every operand's constant before it refuses, so that one
    // press marks every refused one (and clears every accepted one); only a
    // check made with `stopsAll` ends the checking at once.
    bool checkEveryOperand = false;
    bool restyleLineEdits = false;
    QString createdLine, deletedLine; // debug lines

    bool backgroundTask = true;      // the kind may be edited in a background-task program
    std::set<int> foregroundOnly;    // kinds of a background-capable page that have no background-task path
    bool picking = false;            // sets App::backgroundProgramPicking while open
    std::map<int, int> closers;      // opener type -> closing type, inserted after a new opener
    std::map<int, EditorVariant> variants;
    std::vector<RowBinding> rows;
    std::vector<OperandRow> operands; // checked after the rows, in table order

    // The point chooser (P, GP, indirect by a variable), when the page has
    // one: source combo ("P", "GP", "P$INT", "P$GINT", "GP$INT", "GP$GINT"),
    // the local and global point lists, the index variable list and the
    // label marked when the point is refused. A chooser of "P" and "GP"
    // alone leaves `variable` empty. The instruction's point is
    // then settled by the sink (bindInstructionPoint) before the hand-over.
    struct PointNames
    {
        QString source, local, global, variable, label;
        std::string field = "positionId"; // the member holding a named point
        // The point letter: "P" (P, GP, P$INT, P$GINT, GP$INT, GP$GINT) or
        // "E" (E, GE, E$INT, E$GINT, GE$INT, GE$GINT), same order.
        QString letter = QStringLiteral("P");
        bool isSet() const { return !source.isEmpty(); }
    } point;
    // The sink settles the instruction's point although the page has no
    // point chooser (the page named it in its own way).
    bool bindsPoint = false;
    // True when a global point name may be used (its values were read from
    // the controller); unset: every name may.
    std::function<bool(const InstructionEditor &, const QString &name)> globalPointKnown;
    // The point is checked after the rows and operands (before the rows
    // checked last) instead of first.
    bool pointAfterOperands = false;
    // The hand (left/right) the sink writes into a SCARA point it binds.
    std::function<int(const InstructionEditor &)> pointHand;

    // A persistent page (page type 0) is made once and kept: closing hides
    // it, and the next open builds its form anew for the request.
    bool persistent = false;

    // Condition panel (IF, ELSEIF, WHILE, WAIT, UNTIL, JUMP): the panel's
    // widget names and the member holding the condition.
    bool hasCondition = false;
    struct ConditionNames
    {
        QString type, name, nameLabel, compare, source, value, valueLabel, sourceValue, sourceValueLabel;
        bool readDout = false;       // offers the READ_DOUT kind on both sides
        QString clearStyle;          // style the marks go back to at OK
        QString toggle;              // check box switching the condition on (JUMP)
        std::string flagField;       // member recording the switch
        // A missing source value skips the test of the "无" input (the
        // operator sees one mark, on the source value).
        bool sourceFirst = false;
    } condition;
    std::string conditionField;

    // Code for what a table cannot say. Each is optional.
    // The first thing OK does, before any row is checked; false refuses
    // (the hook has told the operator why).
    std::function<bool(InstructionEditor &)> onConfirm;
    std::function<void(InstructionEditor &)> onSetup;    // after the rows are wired, before load
    std::function<void(InstructionEditor &, const Json::Value &)> onLoad; // after the rows were loaded
    // Last look at the built JSON before the instruction is made; false
    // refuses (the hook has told the operator why).
    std::function<bool(InstructionEditor &, Json::Value &)> onBuild;
    // A new instruction picked from the catalogue entry `variant` of a kind
    // that several keywords share (EditorRequest::keywordVariant).
    std::function<void(InstructionEditor &, int variant)> onKeywordVariant;
    // After the instruction was handed over.
    std::function<void(InstructionEditor &, const Json::Value &)> onAccepted;
};

// Every declared editor, by page name; declaring one also registers its
// kinds in the EditorCatalogue.
class EditorDeclarations
{
public:
    static EditorDeclarations &instance();
    void declare(const EditorSpec &spec);
    const EditorSpec *spec(const QString &pageName) const;
    const EditorSpec *specForType(int typeCode) const;
    std::vector<const EditorSpec *> all() const;

private:
    std::map<QString, EditorSpec> m_specs;
    std::map<int, QString> m_byType;
};
