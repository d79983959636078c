#pragma once
// The IO of the controller's IO boards as the IO pages see it: per kind
// (0 DIN, 1 DOUT, 2 AIN, 3 AOUT) the port counts of each board, the offset of
// a board's first port in the kind's global numbering (global port = local
// port + offset), the value lists built from the controller's replies, the
// rows of a 16-row page and the set requests. The IO status page, the IO
// review page and the IO function page share it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

struct IoBoardConfig;

class IoModel
{
public:
    enum Kind { Din = 0, Dout = 1, Ain = 2, Aout = 3 };
    static constexpr int RowsPerPage = 16;

    IoModel() = default;
    // The first `boardCount` (at most 4) of `boards` are in use.
    IoModel(const QVector<IoBoardConfig> &boards, int boardCount);
    // From the robot object's IO configuration and App::ioBoardCount.
    static IoModel current();

    int boardCount() const { return m_boardCount; }
    // Ports of a kind on a board (0 for a board that is not in use).
    int count(int kind, int board) const;
    // Sum of the kind's counts on the boards before `board`.
    int offset(int kind, int board) const;
    // Global number of local port `local` (from 1) of a board; 0 when the
    // board has no such port.
    int globalPort(int kind, int board, int local) const;
    // Ports of the kind over the boards in use.
    int total(int kind) const;
    // Ports of the kind over every configured board (what the analog replies
    // are read against).
    int totalAllBoards(int kind) const;

    // Pages of 16 for `ports` ports (at least 1).
    static int pageCount(int ports);
    // Rows of a 16-row page that carry a port: 16, the rest on the last page,
    // 0 for a board without ports of the kind.
    int rowsOnPage(int kind, int board, int page) const;

    // Value lists: one text per port in global order, then 16 texts "0".
    QStringList digitalValues(int kind, const QByteArray &states) const;
    // Empty when the reply does not parse or has no "value".
    QStringList analogValues(int kind, const QByteArray &json, int decimals) const;

    // Query code of a kind (empty payload).
    static quint16 queryCode(int kind);
    // The set requests (payload bytes in the controller's form).
    static QByteArray doutPayload(int globalPort, int status);
    static QByteArray aoutPayload(int globalPort, double value);
    // Reads an analog output value typed by the operator: false for text
    // that is not a number or lies outside 0 to 10 volts.
    static bool parseAnalogOutput(const QString &text, double *value);

    static QString noneText();

private:
    QVector<int> m_counts[4];   // per board
    QVector<int> m_allCounts[4];
    int m_boardCount = 0;
};
