#pragma once
// The local variables that the program editor's open program declares, for
// pages that show them while the robot does not run.
#include <QMap>
#include <QString>

struct OpenProgramVariables {
    bool open = false;                  // false: no program to read (none open,
                                        // or the background-task page is not up)
    QString name;                       // the program's name; empty when unnamed
    QMap<QString, int> ints;            // I001 -> value
    QMap<QString, double> doubles;      // D001 -> value
    QMap<QString, bool> bools;          // B001 -> value
};

// What the editor holds open now: the background-task program while one is
// edited, the reset program while it is edited, else the current robot's
// job; in multi-robot mode the variables are those of the program the
// multi-robot view holds open for multiRobotNumber.
OpenProgramVariables openProgramVariables();
