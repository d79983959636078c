#include "openprogramvariables.h"

#include "commandinsert.h"

#include "app.h"
#include "currentrobot.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "openjobregistry.h"

OpenProgramVariables openProgramVariables()
{
    OpenProgramVariables out;
    // A background-task program is read from its own screen while it is
    // edited; without an open one there is nothing to show.
    if (App::backgroundTaskEditing) {
        const CommandInsert::BackgroundTaskHost &host = CommandInsert::backgroundTaskHost();
        const JobProgram *task = host.program ? host.program() : nullptr;
        if (!task)
            return out;
        out.open = true;
        out.name = QString::fromUtf8(task->name());
        out.ints = variablesByName(task->intVariables());
        out.doubles = variablesByName(task->floatVariables());
        out.bools = variablesByName(task->boolVariables());
        return out;
    }
    CommandInsert *editor = CommandInsert::getInstance();
    JobDocument *doc = editor ? editor->jobDocument() : nullptr;
    if (!doc)
        return out;
    if (App::isResetJob) {
        out.name = QStringLiteral("ResetProgramme");
    } else {
        if (editor->currentIndex() == CommandInsert::NoJobPage)
            return out;
        const QString docName = QString::fromUtf8(doc->jobName());
        if (!docName.isEmpty()) {
            out.name = openJobName(currentRobot);
            if (out.name.isEmpty())
                out.name = docName;
        }
    }
    out.open = true;
    if (currentRobot != 0) {
        out.ints = doc->intVariableValues();
        out.doubles = doc->floatVariableValues();
        out.bools = doc->boolVariableValues();
    } else {
        // Multi-robot mode: the program the multi-robot view holds open.
        out.ints = editor->multiRobotIntVariableValues();
        out.doubles = editor->multiRobotFloatVariableValues();
        out.bools = editor->multiRobotBoolVariableValues();
    }
    return out;
}
