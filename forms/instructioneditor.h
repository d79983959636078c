#pragma once
// The instruction editor page frame, built once for every declared editor
// (EditorSpec): a deletable main page named after its declaration, themed and
// restyled like every editor, scaled for the large screen. It loads the
// instruction to modify from its JSON form into the rows, checks the rows in
// order on OK, rebuilds the instruction from the loaded JSON with the rows
// written in, and hands it (and a new block's closing line) to the sink its
// opener installed. Cancel tells the sink and closes the page.
#include "editordeclaration.h"
#include "instructionsink.h"
#include "rowengine.h"

#include "teachboxwidgetfoundation.h"

#include <QPointer>
#include <QWidget>

#include <json/json.h>

#include <memory>
#include <vector>

class Command;
class ConditionPanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class InstructionEditor : public QWidget, public TeachBoxWidgetFoundation, public RowContext
{
    Q_OBJECT
public:
    // Opens the declared editor of the kind for a new instruction
    // (existing null) or to modify `existing`; the page gets the sink.
    // Reuses the open page of the same declaration, as the registry allows
    // only one editor page at a time.
    static InstructionEditor *open(const EditorSpec &spec, int typeCode, const Command *existing,
                                   InstructionSink *sink, QWidget *parent = nullptr, int afterRow = -1);

    ~InstructionEditor() override;

    const EditorSpec &spec() const { return m_spec; }
    int typeCode() const { return m_typeCode; }
    bool isModifying() const { return m_modifying; }
    bool disabledFlag() const { return m_disabled; }
    InstructionSink *sink() const { return m_sink; }
    // The program line a new instruction follows (-1 when not known).
    int afterRow() const { return m_afterRow; }
    const Json::Value &loadedJson() const { return m_json; }
    ConditionPanel *conditionPanel() const { return m_condition; }

    // The widget of a row or any form widget, by object name (null when absent).
    QWidget *formWidget(const QString &objectName) const override;
    // The code a choice row shows (-1 without a selection).
    int choiceCode(const QString &widget) const override;
    // The text a row would store, before conversion.
    QString rowText(const QString &widget) const override;
    // True while the row is active (its enable rule holds).
    bool rowActive(const QString &widget) const;

    // Shows a refusal (toast and/or red mark on the row's label or widget).
    void refuse(const QString &widget, const Refusal &refusal);

    // The catalogue entry a new instruction was picked from, within one
    // kind (POSADD 1, POSSUB 2, ...; 0 when not known). Runs the
    // declaration's onKeywordVariant.
    int keywordVariant() const { return m_keywordVariant; }
    void setKeywordVariant(int variant);

    // The OK and cancel paths, also reachable from tests and hooks.
    bool confirm();
    void cancel();

    // Re-applies every list, enable rule and text rule that depends on the
    // choice row `source` (or on every choice row when empty).
    void refreshDependents(const QString &source = QString());

    // Operands of the motion-operand group: selects a source (the reaction
    // shows the constant or fills the variable names) and reads back what
    // an operand shows.
    void setOperandSource(const std::string &member, int sourceIndex);
    int operandSource(const std::string &member) const;

    // The point chooser: the source index (0 P, 1 GP, 2 to 5 indirect; -1
    // without a chooser), the name shown ("新建" for a new local point),
    // and whether the shown local entry is the new point.
    int pointSource() const;
    QString shownPointName() const;
    bool isNewPoint() const;
    // The name a new local point gets: the number after the highest listed.
    QString newPointName() const;
    static QString newPointText();

    // The persistent page of a declaration, or null while none was made.
    static InstructionEditor *persistentPage(const QString &pageName);
    // Makes a persistent page hidden (at start-up) so that it exists before
    // the first instruction is edited.
    static InstructionEditor *preload(const EditorSpec &spec, QWidget *parent);

signals:
    // The instruction was handed over (OK succeeded).
    void handedOver();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Operand
    {
        const OperandRow *row = nullptr;
        QComboBox *source = nullptr;
        QLineEdit *edit = nullptr;
        QComboBox *choice = nullptr;
        QComboBox *names = nullptr;
        QLabel *label = nullptr;
        bool loadedConstant = false; // a constant was loaded into `edit`
        QString loadedText;
        Json::Value loadedData;
    };

    InstructionEditor(const EditorSpec &spec, int typeCode, InstructionSink *sink, QWidget *parent, int afterRow = -1);
    void build();
    void restart(int typeCode, InstructionSink *sink, int afterRow);
    void resolveOperands();
    void showOperandSource(const Operand &op);
    void loadOperands(const Json::Value &json);
    bool checkOperands();
    void releaseMarksWhenChanged();
    void writeOperands(Json::Value &json) const;
    const Operand *operand(const std::string &member) const;
    void leave();
    void resolvePoint();
    void showPointSource();
    void loadPoint(const Json::Value &json);
    bool checkPoint(Json::Value &json);
    void applyFrame();
    // The rows, then the condition, point and operands and the onLoad hook.
    void loadRows(const Json::Value &json);
    bool holds(const std::vector<ActiveRule> &rules) const;
    void startPicking(RowEngine::Row &row);
    void hideForPicking();

    EditorSpec m_spec;
    RowEngine m_engine;
    int m_typeCode = 0;
    int m_afterRow = -1;
    int m_keywordVariant = 0;
    bool m_modifying = false;
    bool m_disabled = false;
    InstructionSink *m_sink = nullptr;
    Json::Value m_json;
    std::vector<Operand> m_operands;
    QComboBox *m_pointSource = nullptr;
    QComboBox *m_localPoints = nullptr;
    QComboBox *m_globalPoints = nullptr;
    QComboBox *m_pointVariables = nullptr;
    ConditionPanel *m_condition = nullptr;
    QPointer<QCheckBox> m_conditionToggle;
};

// Registers the declaration's kinds in the EditorCatalogue, each opening
// the declared editor (the EditorDeclarations entry does this on declare()).
void registerDeclaredEditor(const EditorSpec &spec);
