#pragma once
// Per-axis operand rows of the whole-point instructions (TOFFSETON, the
// POS*ALL family): each row an operand kind ("手填", "INT", "DOUBLE",
// "GINT", "GDOUBLE" and, where offered, "不变"), a constant edit and a
// variable-name combo on the same place. The instruction keeps them in two
// arrays: `datatype` (0 constant, 1 variable, 2 unchanged) and `calData`
// (the constant, the variable name or "[-]"); the kind of a variable comes
// back from its name's prefix.
//
// Rows keep a memory per frame (0 joint .. 3 user): switching the frame
// saves what the rows show and restores what the new frame held.
// Constants are stored as typed; an angle typed in degrees off the joint
// frame is stored in radians with full precision, so that it reloads as
// typed (90 stays 90).
#include "pointcodec.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <json/json.h>

#include <functional>
#include <set>
#include <vector>

class InstructionSink;
class QComboBox;
class QLabel;
class QLineEdit;

struct AxisOperandRowNames
{
    QString caption, kind, edit, names;
};

class AxisOperandRows : public QObject
{
    Q_OBJECT
public:
    enum Kind { Constant = 0, Int, Double, GlobalInt, GlobalDouble, Unchanged };

    AxisOperandRows(QWidget *page, const std::vector<AxisOperandRowNames> &rows, const InstructionSink *sink);

    int count() const { return int(m_rows.size()); }
    bool isComplete() const { return m_complete; }

    // Offers "不变" as the sixth kind (or takes it away, rows on it go back
    // to a constant "0").
    void setUnchangedOffered(bool on);
    // Rows (0-based) whose constants are angles off the joint frame.
    void setAngleRows(const std::set<int> &rows) { m_angleRows = rows; }
    // Named check of a typed constant (editorvalidators.h) and its bounds.
    void setConstantRule(const QString &validator, double lowest, double highest);

    // The frame the rows are for. Switching saves the rows into the memory
    // of the frame left and shows those of the frame entered; the captions
    // of the first seven rows follow the frame.
    int frame() const { return m_frame; }
    void setFrame(int frame);
    // Without the memory the rows stay as entered across frames (only the
    // captions and the angle rule follow the frame).
    void setFrameMemory(bool on) { m_frameMemory = on; }

    void setKind(int row, int kind);
    int kind(int row) const;
    QComboBox *kindBox(int row) const;
    QLineEdit *edit(int row) const;
    QComboBox *names(int row) const;

    // Shows the stored arrays in the rows of the current frame.
    void load(const Json::Value &datatype, const Json::Value &calData, PointCodec::AngleUnit unit);

    // Checks the rows in order; on the first failure shows its toast and
    // answers false. Texts: "第 %1 轴 当前没有可选变量，请修改！",
    // "第 %1 轴 手填值不符合规范，请修改！", "第 %1 轴 手填值范围有误，请修改！".
    bool check(const QString &context) const;
    // Writes `datatype` and `calData` (rows beyond count() keep what json
    // holds).
    void write(Json::Value &json, PointCodec::AngleUnit unit) const;

private:
    struct Row
    {
        QLabel *caption = nullptr;
        QComboBox *kind = nullptr;
        QLineEdit *edit = nullptr;
        QComboBox *names = nullptr;
    };
    struct Memory
    {
        int kind = 0;
        QString name;
        QString text = QStringLiteral("0");
    };
    void showKind(int row);
    bool isAngle(int row) const;

    std::vector<Row> m_rows;
    std::vector<std::vector<Memory>> m_memory; // per frame, per row
    const InstructionSink *m_sink = nullptr;
    bool m_complete = false;
    bool m_unchanged = false;
    int m_frame = 0;
    bool m_frameMemory = true;
    std::set<int> m_angleRows;
    QString m_validator = QStringLiteral("signed3Decimals");
    double m_lowest = -50000, m_highest = 50000;
};
