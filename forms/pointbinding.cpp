#include "pointbinding.h"

#include "command.h"
#include "commands.h"
#include "jobpointsources.h"
#include "jobprogram.h"

bool bindTaskMovePosition(JobProgram *program, Command *command)
{
    auto *move = dynamic_cast<MoveCommand *>(command);
    // An IMOV's S point was settled in the program by its editor: bind it.
    if (move && move->type == IMOV) {
        JobPosition *found = program && !move->positionId.empty() ? program->findPosition(move->positionId) : nullptr;
        if (found)
            move->RobotPos = found;
        return found != nullptr;
    }
    if (!move || (move->type != MOVJ && move->type != MOVL) || move->posidtype != 0 || move->positionId.empty())
        return false;
    if (move->positionId[0] == 'G')
        return true;
    if (!program)
        return false;
    if (JobPosition *found = program->findPosition(move->positionId)) {
        move->RobotPos = found;
        return true;
    }
    QVector<double> values;
    const auto &reader = jobPointSources().pointToPoint;
    if (!reader || !reader(values) || values.size() < 21)
        return false;
    auto *point = new JobPosition;
    point->setName(move->positionId);
    for (int i = 0; i < JobPosition::kValues; ++i)
        point->data[i] = values.at(i);
    if (!program->addPosition(move->positionId, point)) {
        delete point;
        return false;
    }
    move->RobotPos = point;
    return true;
}
