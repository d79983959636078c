#pragma once
// The live point panel of the external-axis motion page (MOVJEXT, MOVLEXT,
// MOVCEXT): twelve rows, the robot's seven axes and five external axes.
//
// While the page is shown it asks for the current position every 400 ms
// (0x7012 -> 0x7013: "pos", "posDeg", "posSync", "configuration") and shows
// the current robot's record; the chosen point is a job E point, a GE point
// read from the controller (GlobalExternalPoint) or an indirect point. The
// operator may view the point in another frame (0x2A12 -> 0x2A13, matched
// by robot and name), teach the current position into it after the shared
// confirmation, type values with manual modification on, and move the robot
// to it (0x3005). While the page exists it is the job's source of a new E
// point (jobPointSources().outerAxisPtp): 19 texts, valid only with a record
// of the current robot received while the page is shown, never "nan".
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <functional>

#include <json/json.h>

class GlobalExternalPoint;
class InstructionEditor;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

class OuterAxisPointPanel : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kCurrentPosition = 0x7012;
    static constexpr quint16 kConvert = 0x2A12;
    static constexpr int kRows = 12;

    explicit OuterAxisPointPanel(InstructionEditor *page);
    ~OuterAxisPointPanel() override;

    static OuterAxisPointPanel *of(const InstructionEditor *page);

    // A record of the current robot in the current-position column's frame
    // arrived since the page was shown.
    bool hasCurrentPosition() const { return m_hasPosition; }
    // Values 0 to 18 of a new E point from the current position, as texts
    // in the shown unit; `valid` false (and the list empty) without a usable
    // record.
    QStringList currentPoints(bool &valid) const;
    // The 21-value block of the current position (tool, user and posture
    // as the page shows them); empty without a usable record.
    QVector<double> currentBlock() const;

    bool globalPointKnown(const QString &name) const;
    GlobalExternalPoint *globalPoint() const { return m_global; }

    // The set-point button: a job point after the shared question, a GE
    // point after the global-point guard (technician level and question).
    void setPointClicked();
    // The shared confirmation reached this page: teach the current position
    // into a job point (or save typed values with manual modification on).
    // A GE point is never written here.
    void teach();
    // The move-to-point button; false when nothing was sent.
    bool moveToPoint();
    // Typed values into the chosen point (manual modification on); false
    // when a value is refused or the write failed (the operator was told).
    // A GE point is written only after the global-point guard: false then,
    // and `written` runs once the read-back shows the values.
    bool saveTypedValues(std::function<void()> written = nullptr);
    bool handEditing() const { return m_handEditing; }
    void setHandEditing(bool on);
    // The posture value a point gets (hand, configuration or 0).
    int postureValue() const;

protected:

private:
    void poll();
    void teachCurrentPosition();
    void onPosition(const Json::Value &reply);
    void onConverted(const Json::Value &reply);
    void showPoint();
    void showValues(const QVector<double> &block);
    void convert(int coord);
    void updateControls();
    void started();
    int locationCoord() const;
    int externalAxes() const;
    QString pointLetter() const;
    void toastResult(const QString &name, bool ok) const;

    InstructionEditor *m_page;
    QTimer *m_timer;
    GlobalExternalPoint *m_global;
    bool m_hasPosition = false;
    QVector<double> m_robotValues;    // stored units, values 7 to 13
    QVector<double> m_externalValues; // values 14 to 20
    int m_currentConfiguration = 0;
    bool m_handEditing = false;
    std::function<void()> m_afterTypedWrite;
    QVector<QLabel *> m_current;
    QVector<QLineEdit *> m_fields;
    QPointer<QComboBox> m_pointCoord, m_tool, m_user, m_configuration, m_hand;
    QPointer<QLabel> m_location, m_title;
};
