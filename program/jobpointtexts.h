#pragma once
// The point-text form of a program's local points of one kind (1 P, 2 E):
// point key ("P001") -> [the point's name, its values as texts], rotations
// shown in degrees where the display asks for them. The open job and an open
// background-task program are shown the same way.
#include <QMap>
#include <QString>
#include <QStringList>

class JobProgram;

QMap<QString, QStringList> programPositionTexts(const JobProgram *program, int kind);
