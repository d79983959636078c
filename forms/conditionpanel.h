#pragma once
// The condition panel of IF, ELSEIF, WHILE, WAIT, UNTIL and JUMP: left
// operand type and name, comparison, right operand source, source value and
// constant field, under each page's own widget names. It fills the lists,
// checks the operands (red row labels only), writes a condition's JSON
// object and shows a loaded one. Operand kinds: 0 constant, 1-6 variables
// (I, D, B, GI, GD, GB), 7 DIN, 8 AIN, 9 READ_DOUT (where offered).
#include "editordeclaration.h"

#include <QObject>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <json/json.h>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

class ConditionPanel : public QObject
{
    Q_OBJECT
public:
    // Finds the panel's widgets under page by name; a missing one is loud.
    ConditionPanel(QWidget *page, const EditorSpec::ConditionNames &names);

    bool isComplete() const;
    // The state of a new condition: type INT with I001 .. I100, "==",
    // "自定义", constant "0", source value list empty and disabled.
    void reset();
    // Connects the lists to their slots (after reset, so reset starts nothing).
    void wire();

    // Checks the operands; marks the wrong rows red and answers false.
    bool check();
    // A condition object from the panel (after check).
    Json::Value build() const;
    // Shows a stored condition; names or ports not offered stay unselected.
    void show(const Json::Value &condition);

    QComboBox *typeBox() const { return m_type; }
    QComboBox *nameBox() const { return m_name; }
    QComboBox *compareBox() const { return m_compare; }
    QComboBox *sourceBox() const { return m_source; }
    QComboBox *sourceValueBox() const { return m_sourceValue; }
    QLineEdit *valueEdit() const { return m_value; }

    // The list offered for a left type index and a right source index.
    EditorList keyList(int typeIndex) const;
    EditorList sourceList(int sourceIndex) const;

public slots:
    void slotGetKeys(int typeIndex);
    void slotDesKeys(int sourceIndex);
    void slotDesValues(int index);

private:
    void clearMarks();
    bool constantChosen() const;

    EditorSpec::ConditionNames m_names;
    QPointer<QComboBox> m_type, m_name, m_compare, m_source, m_sourceValue;
    QPointer<QLineEdit> m_value;
    QPointer<QLabel> m_nameLabel, m_valueLabel, m_sourceValueLabel;
};
