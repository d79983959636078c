#include "pendantprogram.h"

#include "editor/commandinsert.h"
#include "editor/editorscreens.h"
#include "files/filesscreens.h"
#include "instructions/instructioneditors.h"
#include "mainwindow.h"
#include "processscreens.h"
#include "runningstatepages.h"
#include "settings/setingwidget.h"
#include "startup.h"
#include "statuspages.h"
#include "variablescreens.h"

#include <QApplication>
#include <QPointer>

void registerPendantScreens()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerEditorScreens();
    registerFilesScreens();
    registerInstructionEditors();
    registerSettingsScreens();
    registerProcessScreens();
    registerVariableScreens();
    registerStatusPages();
    registerRunningStatePages();
}

QWidget *startPendant(QApplication &app)
{
    registerPendantScreens();
    StartupOptions options;
    options.createMainWindow = [] {
        auto *window = new CMainInterface;
        // The program editor asks the controller for positions in the
        // coordinate system the status bar shows.
        QPointer<CMainInterface> shown(window);
        CommandInsert::setCoordinateTextSource([shown] { return shown ? shown->coordStatusText() : QString(); });
        // Screens (the motion page among them) are made on first use.
        return static_cast<QWidget *>(window);
    };
    return startApplication(app, options);
}
