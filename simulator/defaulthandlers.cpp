// The simulator's answer table. Each group of requests gets its own install
// function so the table grows by adding rows, not branches.
#include "controllersimulator.h"

void installDefaultHandlers(ControllerSimulator &sim)
{
    installRobotHandlers(sim);
    installMainWindowHandlers(sim);
    installAppHandlers(sim);
    installJobHandlers(sim);
    installEditorHandlers(sim);
    installMonitorHandlers(sim);
    installFileHandlers(sim);
    installRunHandlers(sim);
    installJobFileHandlers(sim);
    installIoHandlers(sim);
    installTaskHandlers(sim);
    installPalletHandlers(sim);
    installExtAxisHandlers(sim);
}
