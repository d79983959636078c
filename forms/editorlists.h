#pragma once
// The lists that editor combo boxes offer: variable names, numbers, IO
// ports of the configured boards, external axes, the shown program's points
// and labels. Each list is described by value (EditorList) and filled into a
// combo box by fillCombo; the entries carry no item data unless said.
#include <QString>
#include <QStringList>

class QComboBox;
class InstructionSink;

enum class IoPortKind { Din, Dout, Ain, Aout };

struct EditorList
{
    enum Kind {
        None,         // the form's own items stay
        Fixed,        // `items`
        Local,        // I/D/B001 to 100 (varType 2 INT, 3 DOUBLE, 1 BOOL)
        Global,       // GI/GD/GB001 to 990
        Numbers,      // from .. to in decimal
        Ports,        // port labels of the configured IO boards
        ExternalAxes, // O1 .. On, n the current robot's external axes
        JobPoints,    // the shown program's points of `pointKind`, ascending
        GlobalPoints, // `prefix` + 001 .. 999
        Labels        // the shown program's label names
    };
    Kind kind = None;
    int varType = 0;
    int from = 1;
    int to = 0;
    QString lead;         // first entry ("无", "默认", "全部轴"); empty: none
    bool leadIsDefault = false; // the lead entry means "use the constant" (carries item data 0)
    QStringList items;
    IoPortKind port = IoPortKind::Din;
    QString portPrefix;   // stored text of a port: prefix + number
    int portOffset = 0;   // port number = index + offset
    int pointKind = 1;
    QString prefix;
    int visibleItems = 0;
    // JobPoints: nothing is offered while the sink edits a background-task
    // program (its points are not the open job's).
    bool emptyInBackgroundTask = false;

    bool isPort() const { return kind == Ports; }
    bool isSet() const { return kind != None; }

    static EditorList fixed(const QStringList &items);
    static EditorList local(int varType);
    static EditorList global(int varType, const QString &lead = QString());
    static EditorList numbers(int from, int to, const QString &lead = QString());
    // A port list: `lead` first (port n then sits at index n), or no lead
    // (port n at index n - 1).
    static EditorList ports(IoPortKind kind, const QString &lead, const QString &storedPrefix);
    static EditorList externalAxes(const QString &lead = QString());
    static EditorList jobPoints(int pointKind);
    static EditorList globalPoints(const QString &prefix);
    static EditorList labels();
};

// The variable names of one kind: local "B%1"/"I%1"/"D%1" (1 BOOL, 2 INT,
// 3 DOUBLE) with 001 to 100, global "GB%1"/"GI%1"/"GD%1" with 001 to 990.
QStringList localVariableNames(int varType);
QStringList globalVariableNames(int varType);

// The port labels of every configured IO board, board after board; empty
// without an IO configuration.
QStringList ioPortLabels(IoPortKind kind);

// Clears the box and fills it with `first` (left out when empty) and the
// port labels of the configured IO boards; with no ports at all the box gets
// `first` alone, also when it is empty (one empty entry).
void fillPortLabels(QComboBox *box, IoPortKind kind, const QString &first);

// The current robot's external axes "O1" .. "On".
QStringList externalAxisChoices();

// Clears the box and fills it with the list (the sink answers the program's
// points and labels; null gives none). Blocks no signals: the box's
// currentIndexChanged runs as usual.
void fillCombo(QComboBox *box, const EditorList &list, const InstructionSink *sink);

// The stored text of a port entry, and the entry index of a stored port
// ("DIN3" -> 3 with a lead, 2 without); -1 when the text names no port.
QString portText(const EditorList &list, int index);
int portIndex(const EditorList &list, const QString &stored);
