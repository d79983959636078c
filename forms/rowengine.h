#pragma once
// The row engine: binds the rows of a declaration (RowBinding) to the widgets
// of one form and moves values between them and a Json::Value. It resolves
// every row to its widget (loudly when one is missing or of another kind),
// keeps lists, enable rules and text rules of dependent rows in step with
// the choice rows they follow, loads a JSON (or a flattened text of the
// robot object) into the widgets, checks the rows in table order with their
// named validators, ranges and extra checks, shows refusals, and writes the
// rows back into a JSON, leaving every member no row names as it was.
//
// The instruction editor page and the parameter-page form each own one; the
// page is the context its hooks see (RowContext).
#include "editordeclaration.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

class InstructionSink;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

// Members and array elements addressed by a row's path ("a.b[2].c").
namespace RowPath {
// The value at the path, or null when any step is missing.
const Json::Value *find(const Json::Value &root, const std::string &path);
// The value at the path, made (objects, arrays padded with null) as needed.
Json::Value &make(Json::Value &root, const std::string &path);
// Removes the value at the path (nothing when it is missing).
void remove(Json::Value &root, const std::string &path);
} // namespace RowPath

class RowEngine
{
public:
    struct Row
    {
        const RowBinding *binding = nullptr;
        QWidget *widget = nullptr;
        QComboBox *combo = nullptr;
        QLineEdit *edit = nullptr;
        QAbstractButton *check = nullptr;   // check box or checkable button
        QLabel *label = nullptr;
        EditorList list;
        bool loaded = false;      // a value was loaded into the widget
        int formMaxLength = -1;   // the edit's own length limit, once read
        QString loadedText;       // the text it was shown as
        Json::Value loadedValue;  // the value as loaded
    };

    // `form` holds the widgets, `context` is what hooks see, `owner` names
    // the page in log lines and is the translation context of its texts;
    // `what` starts each log line ("instruction editor", "parameter page").
    RowEngine(QWidget *form, const RowContext &context, const QString &owner, const char *what);

    // The translation context of the rows' texts when it is not the owner.
    void setTranslationContext(const QString &context) { m_trContext = context; }
    // The sink whose lists (points, labels) fill the combos; may be null.
    void setSink(const InstructionSink *sink) { m_sink = sink; }
    // How a loaded value is shown in a Text row; unset: the instruction
    // editors' rule (the member's text, doubles by the row's format).
    void setValueText(std::function<QString(const RowBinding &, const Json::Value &)> shown)
    {
        m_valueText = std::move(shown);
    }
    // Object that filters the mouse presses of Picked rows (their picking).
    void setPickFilter(QObject *filter) { m_pickFilter = filter; }

    // Finds the widgets of the rows that apply to `kind` (rows limited with
    // onlyFor to other kinds are left out; a kind below 0 keeps every row).
    void resolve(const std::vector<RowBinding> &rows, int kind = -1);
    // Connects every choice row, check box or switch that others depend on,
    // then applies every list and rule once. `receiver` owns the connections.
    void wire(QObject *receiver);
    // Re-applies every list, enable rule and text rule that depends on the
    // choice row `source` (or on every choice row when empty).
    void refreshDependents(const QString &source = QString());

    // Loads the rows' members of `json` (inactive and stored-only rows stay).
    void load(const Json::Value &json);
    // Loads the rows that have a position from a flattened list of values.
    void loadPositions(const QStringList &values);

    // Checks the rows of one round in table order: those checked last, or
    // all the others. Shows each refusal; false when a row was refused.
    bool check(bool last = false);
    // The marks of the last check go (those kept until their row is
    // checked again wait for that).
    void clearMarks();
    // Writes every row that stores a member: active rows their value,
    // inactive ones their inactive value when they have one.
    void write(Json::Value &json) const;
    // What the row stores now.
    Json::Value value(const Row &row) const;

    // Shows a refusal (toast and/or red mark on the row's label or widget).
    void refuse(const QString &widget, const Refusal &refusal) const;
    // A Text row refused in red turns back as soon as the operator types
    // over its value, instead of staying red over a value that may well fit
    // now; the next check tests it again (and marks it again if it is still
    // refused). The row is not tested then: some checks ask the controller
    // or say why themselves. A row emptied to stand for its default keeps
    // its mark, as at a check. `receiver` owns the connections.
    void releaseMarksWhenEdited(QObject *receiver);
    // A mark that a check left goes back to its clear look (only a widget
    // that still shows the mark is touched).
    static void unmark(QLabel *label, QWidget *widget, const Refusal &refusal);

    std::vector<Row> &rows() { return m_rows; }
    const std::vector<Row> &rows() const { return m_rows; }
    const Row *row(const QString &widget) const;
    bool active(const Row &row) const;
    bool rowActive(const QString &widget) const;
    bool holds(const std::vector<ActiveRule> &rules) const;
    EditorList listFor(const Row &row) const;
    int choiceCode(const QString &widget) const;
    QString rowText(const QString &widget) const;
    // Rows on these widgets are left out (a layout hides them): neither
    // loaded, checked nor written.
    void setLeftOut(const QStringList &widgets) { m_leftOut = widgets; }
    // Turns every editable row's widget on or off (the parameter pages'
    // view and editing modes); while on, rows with enable rules follow their
    // rule, while off they stay off whatever their rule says.
    void setEditable(bool on);

    // True when the text lies in the row's range (always without one).
    static bool inRange(const RowBinding &binding, const QString &text);

private:
    bool leftEmpty(const Row &r) const;
    QString translated(const QString &text) const;

    QPointer<QWidget> m_form;
    const RowContext &m_context;
    QString m_owner;
    const char *m_what;
    QString m_trContext;
    const InstructionSink *m_sink = nullptr;
    QObject *m_pickFilter = nullptr;
    std::function<QString(const RowBinding &, const Json::Value &)> m_valueText;
    std::vector<Row> m_rows;
    QStringList m_leftOut;
    bool m_editable = true;
};
