#pragma once
// The IO boards as the instruction editors count them: the board state of
// the controller's IO configuration, the one port codec that turns a
// board-relative digital port or group number into the number counted
// across all boards and back, and the chooser that shows it (board combo,
// width combo, number field, range hint). Encoding, decoding and the range
// check all read the same board counts, so a configuration that changes
// while a page is open can never store a number the page did not check.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <json/json.h>

class QComboBox;
class QLabel;
class QLineEdit;

// Configured IO boards, 0 to 4 (App::ioBoardCount, clamped).
int ioBoardCount();
// The board type the controller reported: 0 when no IO board is configured
// (App::ioBoardKind).
int ioBoardType();
// Sets both at once (the IO configuration's arrival, and tests).
void setIoBoardState(int count, int type);

// The program-wide part of the controller's IO configuration reply (an
// object, read leniently): the board count ("num", above 4 counts as 4), the
// robot object's board records (Robot::ioBoards: from "portNum", each row
// the DIN, DOUT, AIN and AOUT counts, padded with empty records to four; no
// records without "portNum" when boards are reported) and the board kind
// (0 without boards; else per "type" entry 2 for a "华太" board and 1 for any
// other, stored in the record and ending with the last entry's kind; kept
// when boards are reported without "type"). Port names and labels start
// empty until the port-name replies arrive.
void applyIoConfiguration(const Json::Value &reply);
// Applies every IO configuration reply (0x2F23) program-wide from now on,
// for as long as `context` lives; it runs before any screen's handler of
// the reply.
void followIoConfiguration(QObject *context);

// Digital port counts of the configured boards in board order: inputs, or
// outputs. A configured board the robot's table lacks counts 0.
QVector<int> digitalPortCounts(bool outputs);

// Widths of a digital port number: one port, a group of 4, a group of 8
// (the job text's "IN#"/"IGH#"/"IG#" and "OT#"/"OGH#"/"OG#").
enum PortWidth { SinglePort = 0, GroupOf4 = 1, GroupOf8 = 2 };

// The width of a stored prefix (-1 for any other text), and the prefix of a
// width for inputs or outputs.
int portWidthOfPrefix(const QString &prefix);
QString portPrefix(int width, bool outputs);

namespace portcodec {
// Units a board with `ports` ports offers at a width: ports, ports / 4
// (rounded down) or (ports - 1) / 8 + 1 (rounded up, 1 for none); -1 for an
// unknown width.
int unitsOnBoard(int ports, int width);
// The number added to a board-relative number on board `board` (0-based):
// the earlier boards' ports, their sum divided by 4 once, or the sum of
// their group-of-8 counts.
int boardOffset(const QVector<int> &counts, int board, int width);
// True when 1 <= n <= the board's units at the width.
bool inRange(const QVector<int> &counts, int board, int width, int n);
// The number across all boards, 0 when (board, n) is out of range.
int encode(const QVector<int> &counts, int board, int width, int n);
// The board (0-based) and board-relative number of a number across all
// boards; false when it lies on no board.
bool decode(const QVector<int> &counts, int width, int global, int *board, int *n);
} // namespace portcodec

// The IO-port chooser of the DIN, DOUT and READ_DOUT pages: a board combo
// ("1" .. ioBoardCount, or "无" without an IO board), a width combo (index =
// PortWidth), a number field for the board-relative number and a hint label
// showing the range. Any change of board or width resets the number to "1",
// paints the hint in `okStyle` and recomputes its range.
class IoPortChooser : public QObject
{
    Q_OBJECT
public:
    enum Outcome { Ok, NoBoardConfigured, NoBoardChosen, BadNumber };

    IoPortChooser(bool outputs, QComboBox *board, QComboBox *width, QLineEdit *number, QLabel *hint,
                  QObject *parent);

    void setHintStyles(const QString &okStyle, const QString &badStyle);
    // Fills the board combo (index 0) and writes the first hint.
    void fillBoards();
    // Shows a stored number of the width: selects its board and writes the
    // board-relative number; a number on no board (or no IO board) leaves
    // the board combo without a current entry and the field unchanged.
    void show(int global, int width);
    // The board part of the check alone: Ok, NoBoardConfigured ("无" shown)
    // or NoBoardChosen (no current entry).
    Outcome boardState() const;
    // Checks the shown board and number at the width and encodes them, all
    // from the live board counts. BadNumber marks the hint in `badStyle`.
    Outcome read(int width, int *global);
    // A port given by a variable: the board combo is set to board 1 and
    // disabled, and the hint counts over every board. Off: enabled again.
    void setVariablePort(bool variable);

    QVector<int> counts() const { return digitalPortCounts(m_outputs); }
    int currentBoard() const;
    int currentWidth() const;
    void refreshHint();

private:
    bool m_outputs;
    bool m_variablePort = false;
    QPointer<QComboBox> m_board, m_width;
    QPointer<QLineEdit> m_number;
    QPointer<QLabel> m_hint;
    QString m_okStyle = QStringLiteral("color: rgb(0, 0, 0);");
    QString m_badStyle = QStringLiteral("color: rgb(255, 0, 0);");
};
