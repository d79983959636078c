#pragma once
// The live point panel of the motion page: the robot's current position,
// polled every 400 ms while the page is shown (0x2F07 -> 0x2F08); the
// instruction's point (a job point from the program's point texts, a global
// point read from the controller with 0x5605 -> 0x5606, or converted into
// another frame with 0x2A12 -> 0x2A13); teaching the current position into
// the point after the shared confirmation; moving the robot to the point
// (0x3005); and the point record a new local point is made from.
//
// Only records of the current robot that arrived since the page was last
// shown are used; replies for another robot or another point are dropped.
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <json/json.h>

class InstructionEditor;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class MotionPointPanel : public QObject
{
    Q_OBJECT
public:
    explicit MotionPointPanel(InstructionEditor *page);
    ~MotionPointPanel() override;

    // The panel of the page, or null.
    static MotionPointPanel *of(const InstructionEditor *page);

    // The current robot's position reported since the page was shown.
    bool hasCurrentPosition() const { return m_hasPosition; }
    // The 21-value block of a new point made from the current position
    // (posture by robot family); false when no usable record arrived.
    bool currentPoint(QVector<double> &block) const;

    // True when the global point's values were read from the controller
    // (or written and confirmed by the read-back) while the page shows it.
    bool globalPointKnown(const QString &name) const;

    // The shared confirmation of the set-point prompt reached this page.
    void teach();
    // The move-to-point button.
    void moveToPoint();
    // Moves the robot to the named point of the open job (or a global
    // point) when the robot is in teach mode, its servo on and the enabling
    // switch held; false when nothing was sent. Other point pages call it
    // with the point they show.
    bool moveToNamedPoint(const QString &name);
    // A page with a point chooser of its own shows the point, sets its
    // buttons, teaches, converts and edits by hand itself, and keeps the
    // posture selector's mode; the panel then keeps to the live position,
    // asked in the frame of `location` (when given).
    void leavePointToPage(QComboBox *location = nullptr);
    // The live record's seven values (radians, as the controller sent
    // them), frame and configuration; false without a record of the
    // current robot since the page was shown.
    bool currentRecord(QVector<double> &values, int &coord, int &configuration) const;
    // Hand-typed values written back into the point (switch on). True when
    // there was nothing to write or the values were written.
    bool applyTypedValues();
    bool handEditing() const { return m_handEditing; }
    void setHandEditing(bool on);

    // Lays the panel out for a robot type (the rows its family has, the
    // panel's size) and selects the point's coordinate by name: "关节",
    // "直角", "工具", or any text starting with "用户"; another text leaves
    // the coordinate. Programmatic: no conversion is asked for.
    void setCoordinateDisplay(const QString &coordinate, int robotType);
    // Shows the axis rows of the robot type's family and hides the others;
    // with `resize` the panel takes the family's size.
    void layoutRows(int robotType, bool resize = true);
    // The number of axis rows the panel shows for a robot type (7 for an
    // unknown type) and the panel's size for it (invalid: unchanged).
    static int panelRows(int robotType);
    static QSize panelSize(int robotType);

    // Requests sent this way are also what the tests count.
    static constexpr quint16 kCurrentPosition = 0x2F07;
    static constexpr quint16 kConvert = 0x2A12;
    static constexpr quint16 kReadGlobal = 0x5605;
    static constexpr quint16 kWriteGlobal = 0x5604;
    static constexpr quint16 kMove = 0x3005;
    static constexpr quint16 kCartesianQuery = 0x3B05;

protected:

private:
    void poll();
    void onPosition(const Json::Value &reply);
    void onGlobalPoint(const Json::Value &reply);
    void onConverted(const Json::Value &reply);
    void onGlobalWritten(const QString &name, const QVector<double> &written);
    void showPoint();
    void followLocation();
    void applyStyles();
    void showLocalPoint(const QString &name);
    void requestGlobal(const QString &name);
    void showBlock(const QVector<double> &block, int decimals);
    void updateButtons();
    void started();
    void stopped();
    int fieldCount() const;
    QVector<double> blockFromPosition() const;
    QVector<double> localPoint(const QString &name) const;

    InstructionEditor *m_page;
    QTimer *m_timer;
    bool m_hasPosition = false;
    Json::Value m_position;           // last 0x2F08 of the current robot since shown
    QString m_globalName;             // the global point read back, and its values
    QVector<double> m_globalBlock;
    bool m_handEditing = false;
    bool m_pagePoint = false;
    // A GP write waiting for its read-back.
    QString m_pendingGlobal;
    QVector<double> m_pendingValues;
    QPointer<QComboBox> m_location, m_pointCoord;
};

// Installs the motion page's reader in the job's point sources.
void installMotionPointReader();

class InstructionSink;
class JobPosition;

// A local point of the program the sink edits: the background-task program
// while one is edited, else the open job; null when it has none.
JobPosition *programPointOf(const InstructionSink *sink, const QString &name);
// Writes 21 values into such a point, tells the controller (0x3125) and
// saves the program; false when the point is missing or nothing was saved.
bool writeProgramPoint(InstructionSink *sink, const QString &name, const QVector<double> &block);
