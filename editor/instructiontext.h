#pragma once
// The one-line display text of an instruction, in its two forms: the
// descriptive sentence of the program tables and the keyword form shown with
// the English interface. Both are pure functions of the instruction and of
// the settings they read (degree display, IO boards and their port names,
// weld and weave notes); they never change the instruction and touch no
// widget. Every template is a translatable text of the "CommandInsert"
// context.
#include "robot.h"

#include <QString>
#include <QVector>
#include <functional>

class Command;

struct InstructionTextOptions {
    // Rotational constants are shown in degrees (App::isDeg).
    bool degrees = false;
    // The controller's IO boards with their port counts and names, in board
    // order; only the first four are looked at.
    QVector<IoBoardConfig> ioBoards;
    // Note of weld process n (ARCON) and of weave file n (WVON). Unset, or a
    // note that is empty, shows as a single blank.
    std::function<QString(int)> weldNote;
    std::function<QString(int)> weaveNote;
};

// The options of the running pendant: the degree setting (App::isDeg), the
// given IO boards (the robot object's) and the note sources installed with
// setInstructionNoteSources.
InstructionTextOptions pendantInstructionTextOptions(const QVector<IoBoardConfig> &ioBoards);

// Installed by the settings hub, which keeps the weld and weave notes.
void setInstructionNoteSources(std::function<QString(int)> weldNote, std::function<QString(int)> weaveNote);

// Descriptive line: "开始" for NOP, "结束" for END, the kind's filled template,
// the empty text for a selector value the kind has no template for, and the
// job-text line for a kind without a template.
QString instructionDescriptionText(const Command &command, const InstructionTextOptions &options);

// Keyword form of condition, IO, logic, frame, point, gear and arc
// instructions; the empty text for every other kind (the caller then shows
// the job-text line).
QString instructionKeywordText(const Command &command, const InstructionTextOptions &options);

// The job-text line of an instruction as display text (UTF-8 decoded),
// without leaving anything pending for the job-file writer.
QString instructionJobLineText(const Command &command);

// Port display texts: board prefix, the port's number on its board and, when
// the port has a name, a blank and the name ("DIN2-5 Clamp"). The port
// number counts the ports of one kind over all boards; a port that no board
// carries gives a single blank.
QString dinPortText(const QVector<IoBoardConfig> &boards, int port);
QString doutPortText(const QVector<IoBoardConfig> &boards, int port);
QString ainPortText(const QVector<IoBoardConfig> &boards, int port);
QString aoutPortText(const QVector<IoBoardConfig> &boards, int port);

// Fills "%1" ... "%99" in one pass: the lowest-numbered placeholder takes the
// first argument, the next the second, and so on. Argument texts are never
// scanned again, so a "%2" inside an argument stays as it is.
QString fillTemplate(const QString &pattern, const QVector<QString> &args);
