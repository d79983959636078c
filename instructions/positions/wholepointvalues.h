#pragma once
// The current-value column of the whole-point arithmetic page (POSADDALL,
// POSSUBALL, POSSETALL): the chosen point's values beside the operand rows,
// a local point's from the program at once, a global point's when the
// controller's reply (0x5606, 0x561C) arrives, and the robot-axis values
// converted into the chosen frame (0x2A12 -> 0x2A13) after each change of
// the frame table. Showing a point first moves the frame table to the
// point's own frame; the instruction being modified gets its own frame back
// right after (one conversion request).
//
// It also switches the page between the robot-axis rows and the
// external-axis rows ("外部轴" / "返回").
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <json/json.h>

class InstructionEditor;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class WholePointValues : public QObject
{
    Q_OBJECT
public:
    explicit WholePointValues(InstructionEditor *page);
    static WholePointValues *of(const InstructionEditor *page);

    // True while the external-axis rows are shown.
    bool externalPageShown() const;
    // Shows the robot-axis rows or the external-axis rows.
    void showExternalPage(bool on);
    // Re-applies which rows the shown page holds (after a row's kind
    // changed, which shows its own widgets).
    void applyPage();

    static constexpr quint16 kConvert = 0x2A12;

protected:

private:
    void start();
    void pageButtonClicked();
    void applyPointKind();
    void showPoint(const QString &name);
    void frameChanged();
    void selectOwnFrame(int frame);
    void applyPendingFrame();
    void requestConversion();
    QVector<double> storedValues(const QString &name) const;
    void setValue(int row, const QString &text);
    void clearRobotValues();
    int frame() const;

    void onGlobalPoint(const Json::Value &r);
    void onGlobalExternalPoint(const Json::Value &r);
    void onConverted(const Json::Value &r);

    InstructionEditor *m_page;
    QPointer<QComboBox> m_kindBox, m_nameBox;
    QPointer<QTableWidget> m_table;
    QPointer<QLabel> m_pointLabel;
    QPointer<QPushButton> m_pageButton;
    int m_externalAxes = 0;
    bool m_live = false;
    bool m_quiet = false;     // the frame moves without a conversion
    int m_pendingFrame = -1;  // the modified instruction's frame, still to select
    QString m_globalName;
    QVector<double> m_globalStored;
};
