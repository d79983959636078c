#pragma once
// The search-point panel of the SEARCH_DYNAMIC page: the current robot's
// position, polled every 400 ms while the page is shown (0x2F07 ->
// 0x2F08), the tool and user frames a taught point is stored with, and the
// taught point the job takes for a new local search point
// (jobPointSources().seamSearch, installed while the page exists).
//
// A taught point comes from one fresh reply for the current robot, values
// and frame alike: nothing received since the page opened, a reply for
// another robot, a reply whose frame is not the one asked for at the last
// tick, or one without exactly seven values leaves no point.
//
// The point the instruction names: its stored values in the target column
// (a local point from the program, a global point from its 0x5605 answer;
// only an answered global point may be used), the move-to-point button
// (one 0x3005 per click) and writing the current position into the point
// (confirmed on the shared prompt, a global point at technician level
// only; refused before any position reply; a global point counts as
// written only once its re-read shows the values).
//
// The CONVEYOR_ON page uses the same panel for its current position
// (jobPointSources().conveyorOn), with frames kept apart from the search
// pages' and its own shaping of the taught point; the REFP page for its
// Cartesian capture (jobPointSources().refp).
#include "jobpointsources.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <functional>

#include <json/json.h>

class InstructionEditor;
class QTimer;

class SearchPointPanel : public QObject
{
    Q_OBJECT
public:
    // Widget names of a page's panel; the LASER_CIRCLE page reuses the
    // panel for its centre point (a 21-value record, angles as stored).
    // The tool and user frames chosen last on the pages sharing one
    // memory; the first page of a run takes the robot's own.
    struct FrameMemory
    {
        int tool = 0;
        int user = 0;
        bool fromRobot = true;
    };
    struct Layout
    {
        QString tool, user, coordLabel, valuePrefix;
        bool laserCircle = false;
        // Translation context of the frame and coordinate texts.
        const char *context = "WeldingCMD";
        // Where the chosen frames are kept; null: the search pages' memory.
        FrameMemory *frames = nullptr;
        // The reader of jobPointSources() the panel installs while it lives
        // (not used by the LASER_CIRCLE layout).
        JobPointSources::ListReader JobPointSources::*reader = &JobPointSources::seamSearch;
        // A reply counts only as a whole record: robot, frame, seven values
        // and the configuration.
        bool wholeRecord = false;
        // The frame always asked for (0 .. 3); -1: the robot's coordinate
        // mode at each tick.
        int askedCoord = -1;
        // The page's last say on a taught point (14 texts, `valid` as
        // currentPoint() set it); empty: the point as taken.
        std::function<QStringList(const SearchPointPanel &panel, const QStringList &point, bool &valid)> shape;
        // The point's own column and buttons (empty: the page has none).
        QString targetTitle, targetPrefix, targetCoordBox, targetCoordLabel;
        QString moveButton, setButton;
        // Move-button texts for a local and a global point, in the page's
        // translation context.
        const char *moveLocalText = "将机器人移动到P点";
        const char *moveGlobalText = "将机器人移动到GP点";
    };
    static Layout searchLayout();
    static Layout laserCircleLayout();

    static SearchPointPanel *attach(InstructionEditor &page, const Layout &layout = searchLayout());
    static SearchPointPanel *of(const InstructionEditor *page);
    ~SearchPointPanel() override;

    // The 14 texts of the taught point (valid false without a usable reply).
    QStringList currentPoint(bool &valid) const;
    // The 21-value block of a new LASER_CIRCLE centre point (angles as the
    // controller stores them); false without a usable reply.
    bool currentRecord(QVector<double> &block) const;
    bool hasPosition() const { return m_received; }
    // Frame (0 .. 3) and shown values of the last reply taken; -1 and empty
    // before one.
    int coord() const { return m_received ? m_coord : -1; }
    QStringList values() const { return m_received ? m_values : QStringList(); }

    // True when the controller answered for this global point (0x5606 of
    // the current robot) while the page showed it.
    bool globalPointKnown(const QString &name) const;
    // The move button: 0x3005 for the shown local or global point; false
    // when nothing was sent (a new or indirect point, or the robot not
    // ready).
    bool moveToPoint();
    // The write button: refusal without a position, the level check of a
    // global point, then the shared confirmation prompt.
    void askToWrite();
    // The prompt's confirmation: writes the current position into the
    // shown point.
    void writeCurrentPosition();

    static constexpr quint16 kCurrentPosition = 0x2F07;
    static constexpr quint16 kReadGlobal = 0x5605;
    static constexpr quint16 kWriteGlobal = 0x5604;
    // How long a global write waits for its re-read before it counts as
    // failed.
    static constexpr int kReadBackMs = 3000;
    static constexpr int kPollMs = 400;
    // Frames chosen last on any such page; the first page of a run takes
    // the robot's own.
    static int lastTool;
    static int lastUser;
    static bool framesFromRobot;

signals:
    // A reply was taken: its frame and the seven shown values.
    void positionTaken(int coord, const QStringList &values);

protected:

private:
    SearchPointPanel(InstructionEditor *page, const Layout &layout);
    void poll();
    void onPosition(const Json::Value &reply);
    void onGlobalPoint(const Json::Value &reply);
    void showPoint();
    void showTarget(int coord, const QStringList &values);
    void showCoord(int coord);
    void showFrames(double tool, double user);
    void requestGlobal(const QString &name);
    bool positionBlock(QVector<double> &block) const;
    void finishGlobalWrite(bool ok);
    QString pageText(const char *text) const;
    // A widget of the page by name; null for an empty name.
    template <class T> T *widget(const QString &name) const;

    QPointer<InstructionEditor> m_page;
    QTimer *m_timer = nullptr;
    bool m_received = false;
    int m_askedCoord = -1;
    int m_coord = -1;
    QStringList m_values;   // shown values (degrees when the pendant shows degrees)
    QVector<double> m_base; // the same reply in the controller's own units
    Layout m_layout;
    QString m_globalName;            // the global point answered for, and its 14 values
    QVector<double> m_globalValues;
    bool m_writeAsked = false;       // this panel's button opened the prompt
    QString m_pendingGlobal;         // a global write waiting for its re-read
    QVector<double> m_pendingValues;
    QTimer *m_readBack = nullptr;
};
