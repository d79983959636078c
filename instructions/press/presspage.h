#pragma once
// The parts of the press-tending position page that follow the controller:
// the global points it reads and writes, the external axes' live values,
// and the page steps that teach the live position into the chosen point or
// store the values typed by hand.
#include <QObject>
#include <QString>
#include <QVector>

#include <json/json.h>

#include <functional>

class InstructionEditor;
class QTimer;

// The global point values the controller sent for the page's point. A reply
// counts only for the name asked and the current robot, so another screen's
// answer never stands for this point. A write counts only once reading the
// point back shows the values written; only then do they replace the held
// values.
class PressGlobalPoints : public QObject
{
public:
    explicit PressGlobalPoints(InstructionEditor *page);

    // Asks for the shown point (GP, or GE when `external`).
    void ask(const QString &name, bool external);
    bool known(const QString &name) const { return !name.isEmpty() && m_known == name; }
    const QVector<double> &values() const { return m_values; }
    QString note() const { return m_note; }

    // Writes the point (0x5604 / 0x561A) and reads it back (0x5605 /
    // 0x561B). `done` gets true once the read-back shows the values, false
    // when the write could not be sent, the read-back differs or no answer
    // came in time.
    void write(const QString &name, bool external, const QVector<double> &values, int coord,
               std::function<void(bool)> done);
    bool writing() const { return !m_pendingName.isEmpty(); }

    // How long a write waits for its read-back.
    static constexpr int kReadBackMs = 3000;

    std::function<void()> onKnown;
    static PressGlobalPoints *of(const InstructionEditor &e);

private:
    void take(const Json::Value &r, bool external);
    void finishWrite(bool ok);

    QString m_asked;
    bool m_external = false;
    QString m_known;
    QVector<double> m_values;
    QString m_note;
    QString m_pendingName;
    bool m_pendingExternal = false;
    QVector<double> m_pendingValues;
    std::function<void(bool)> m_pendingDone;
    QTimer *m_readBack;
};

// The external axes' live values (0x7012 -> 0x7013), asked every 400 ms
// while the page shows; only a reply with as many numbers as the robot has
// axes counts.
class PressExternalAxes : public QObject
{
public:
    explicit PressExternalAxes(InstructionEditor *page);
    void start();
    void ask();
    void forget() { m_values.clear(); }
    bool known() const { return !m_values.isEmpty(); }
    const QVector<double> &values() const { return m_values; }
    // Runs on every tick while the page shows (the page keeps its selector).
    std::function<void()> onTick;
    static PressExternalAxes *of(const InstructionEditor &e);

private:
    InstructionEditor *m_page;
    QTimer *m_timer;
    QVector<double> m_values;
};

namespace PressPage {

// Kind of the shown point: 0 P, 1 GP, 2 E, 3 GE.
int kindShown(const InstructionEditor &e);
// The name of the shown point (the name combo of its kind).
QString shownName(const InstructionEditor &e);
// Shows the chosen point's values again (from the job or the held reply).
void showPoint(InstructionEditor &e);

// The posture selector's mode for a robot type: 1 configuration, 2 hand,
// 0 neither.
int postureMode(int robotType);

// The set-point button: stores the typed values while hand editing is on,
// else teaches the live position into the chosen point. A global point is
// written only after the level check and the operator's yes.
void setPointClicked(InstructionEditor &e);
// Hand editing on or off (the switch).
bool handEditing(const InstructionEditor &e);
void setHandEditing(InstructionEditor &e, bool on);
// Stores the typed values into the chosen point. True when hand editing is
// off or a local point was stored; false when an edit was refused, the
// point is missing or its store failed, and for a global point, whose
// store goes on after the confirmation and read-back: `stored` runs once
// that succeeded.
bool storeTypedValues(InstructionEditor &e, std::function<void()> stored);
// Asks the controller for the shown point in another frame (0x2A12); the
// answer (0x2A13) for that point and robot fills the value edits.
void convert(InstructionEditor &e, int targetFrame);
void showConverted(InstructionEditor &e, const Json::Value &reply);

} // namespace PressPage
