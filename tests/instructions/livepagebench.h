#pragma once
// What the suites of the live editor pages share: the simulator on the real
// link, a stand-in main window, the program editor as the pages' sink and
// the registered editors. A suite derives from it beside QObject, calls
// setUpBench() in initTestCase and tearDownBench() in cleanupTestCase.
#include "commandinsert.h"
#include "editorcatalogue.h"
#include "instructioneditor.h"
#include "instructioneditors.h"

#include "controllersimulator.h"
#include "jobdocument.h"
#include "testsupport.h"

struct LivePageBench {
    ControllerSimulator *sim = nullptr;
    CommandInsert *editor = nullptr;
    TestSupport::StandInMainWindow *window = nullptr;

    // False when the simulator or the link could not be brought up.
    bool setUpBench()
    {
        TestSupport::resetScratchRoot();
        sim = new ControllerSimulator;
        if (!sim->listen(0, 0) || !TestSupport::connectRobotToSimulator(sim))
            return false;
        window = new TestSupport::StandInMainWindow;
        window->show();
        editor = CommandInsert::getInstance();
        registerInstructionEditors();
        return true;
    }
    void tearDownBench()
    {
        delete window;
        delete sim;
    }

    JobDocument *doc() const { return editor->jobDocument(); }

    // Opens the editor of `type` through the catalogue, as the program
    // editor does: new after line 0, or modifying `existing`; its sink is the
    // program editor unless another is given.
    InstructionEditor *open(int type, const Command *existing = nullptr, int variant = 0,
                            InstructionSink *sink = nullptr)
    {
        EditorRequest request;
        request.typeCode = type;
        request.existing = existing;
        request.sink = sink ? sink : editor;
        request.parent = window;
        request.afterRow = 0;
        request.keywordVariant = variant;
        return qobject_cast<InstructionEditor *>(EditorCatalogue::instance().open(request));
    }
};
