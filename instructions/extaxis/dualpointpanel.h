#pragma once
// The live point panel of the dual-robot motion page (MOVJDOUBLE ..
// MOVCADOUBLE): fourteen rows, robot 1's seven axes in the frame the status
// bar shows and robot 2's seven joints.
//
// While the page is shown and the controller has two robots it asks for
// each robot's position every 400 ms (0x2F07 {"robot": 1, "coord": the
// frame} and {"robot": 2, "coord": 0} -> 0x2F08); a record counts only for
// robot 1 in the frame asked or robot 2 in joints. The chosen point is a job
// E point, a GE point read from the controller (GlobalExternalPoint) or an
// indirect point. Teaching writes both robots' full current values, all
// fourteen axes, with the frame they were read in; a GE point is reported
// written once its read-back shows the values. While the page exists it is
// the job's source of a new dual-robot point (jobPointSources().doublePtp):
// 21 texts, valid only once both robots answered since the page was shown.
#include <QObject>
#include <QStringList>
#include <QVector>

#include <json/json.h>

class GlobalExternalPoint;
class InstructionEditor;
class QLabel;
class QTimer;

class DualPointPanel : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kCurrentPosition = 0x2F07;
    static constexpr int kRows = 14;

    explicit DualPointPanel(InstructionEditor *page);
    ~DualPointPanel() override;

    static DualPointPanel *of(const InstructionEditor *page);

    // Both robots' records arrived since the page was shown.
    bool hasCurrentPosition() const { return m_hasRobot[0] && m_hasRobot[1]; }
    // The 21-value dual-robot block of the current positions; empty without
    // both records or for a robot type that takes no dual point.
    QVector<double> currentBlock() const;
    // The block as the job's reader gives it: 21 texts in the shown unit.
    QStringList currentPoints(bool &valid) const;

    bool globalPointKnown(const QString &name) const;
    GlobalExternalPoint *globalPoint() const { return m_global; }

    // The set-point button: a job point after the shared question, a GE
    // point after the global-point guard (technician level and question).
    void setPointClicked();
    // The shared confirmation reached this page: teach a job E point; a GE
    // point is never written here.
    void teach();
    bool moveToPoint();

protected:

private:
    void poll();
    void teachCurrentPosition();
    void onPosition(const Json::Value &reply);
    void showPoint();
    void showValues(const QVector<double> &block);
    void setAxisLabels(int coord);
    void updateButtons();
    void started();
    int locationCoord() const;
    void toastResult(const QString &name, bool ok) const;

    InstructionEditor *m_page;
    QTimer *m_timer;
    GlobalExternalPoint *m_global;
    bool m_hasRobot[2] = {false, false};
    QVector<double> m_robotValues[2]; // stored units
    int m_robot1Coord = 0;
    QVector<QLabel *> m_current;
    QVector<QLabel *> m_point;
};
