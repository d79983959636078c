#pragma once
// The controller's IO configuration (reply 0x2F23) as the program keeps it:
// the board records of the robot object (port counts per board), the number
// of boards in use (App::ioBoardCount, at most 4) and their kind
// (App::ioBoardKind: 0 none, 2 when the last listed model is "华太", 1 for
// any other). The IO status pages, the IO monitor and the IO editors read
// them. The settings hub's IO configuration page shows the rest of the
// reply when it is built.
#include <QByteArray>
#include <QStringList>
#include <QVector>

struct IoBoardConfig;

struct IoConfiguration {
    int boardCount = 0;                // "num", at most 4
    QVector<IoBoardConfig> boards;     // the robot object's records
    QStringList models;                // "type", in board order
    int kind = -1;                     // -1: the reply sets no kind (keep the last)
};

// Reads a reply; false (nothing to apply) when it does not parse as a JSON
// object. "kindOfHuatai" is the translated model text of kind 2.
bool readIoConfiguration(const QByteArray &json, const QString &kindOfHuatai, IoConfiguration *out);

// Stores a read configuration into the robot object and the program's board
// count and kind.
void applyIoConfiguration(const IoConfiguration &configuration);
