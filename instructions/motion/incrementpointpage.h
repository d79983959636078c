#pragma once
// The point page of the increment moves IMOV (S points) and SAMOV (R
// points): the second page of the increment editor's stack. A left press on
// the point text opens it with the list of the program's points ("新建"
// first); the operator picks a point (shown read-only) or defines a new one
// by its frame, tool and user frame and up to seven values. Its OK writes the
// point text "n(v v v)" and carries the frame over to the instruction page;
// its cancel returns without a change.
//
// The tool and user frame chosen last are kept for the next page of the run
// (the first page of a run starts from the robot's current frames).
#include <QObject>
#include <QVector>

class InstructionEditor;
class JobPosition;
class QComboBox;
class QLineEdit;
class QStackedWidget;
class QTableWidget;

class IncrementPointPage : public QObject
{
    Q_OBJECT
public:
    explicit IncrementPointPage(InstructionEditor *page);

    // The point page of an increment editor page, or null.
    static IncrementPointPage *of(const InstructionEditor *page);

    // Shows the point page: rows and frame cells for the robot type, the
    // point list filled and the instruction's point selected.
    void open();
    // The point page's OK: false (red values, page stays) when a value is no
    // decimal number or above 999999.
    bool accept();
    // The point page's cancel: back to the instruction page, nothing changes.
    void cancel();

    // What the list shows: "新建" unlocks the frame and the values; a point
    // name shows that point's frame, frames and values read-only.
    void showListedPoint(const QString &name);
    // The frame selector changed: a new point is relabelled and reset.
    void frameChanged();
    // Carries a frame column over to the instruction page (frame, V/VJ,
    // speed hint; ACC and DEC follow V for a new instruction).
    void applyFrameIndex(int column);
    // Shows a stored point's frame, frames and values (the loaders).
    void showPoint(const QVector<double> &values);

    // The point's frame column (0 RF .. 3 UF; -1 without a current cell),
    // tool and user frame numbers.
    int frameColumn() const;
    int toolIndex() const;
    int userIndex() const;
    // The seven position edits, in order.
    QVector<QLineEdit *> valueEdits() const { return m_edits; }

    // Forgets the frames chosen in this run (tests).
    static void resetRememberedFrames();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isR() const;
    void layoutForRobot();
    void fillList();
    void updateAxisLabels();
    void setUpTables();
    JobPosition *point(const QString &name) const;

    InstructionEditor *m_page;
    QStackedWidget *m_stack = nullptr;
    QComboBox *m_list = nullptr;
    QComboBox *m_tool = nullptr;
    QComboBox *m_user = nullptr;
    QTableWidget *m_frames = nullptr;
    QTableWidget *m_table = nullptr;
    QVector<QLineEdit *> m_edits;
};
