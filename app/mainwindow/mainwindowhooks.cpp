// Installs the main window's side of the robot object's hooks.
#include "currentrobot.h"
#include "mainwindow.h"
#include "neighbours.h"
#include "teachboxwidgetfoundation.h"

namespace {
bool install()
{
    Neighbours::hooks().displayedRobotNumber = [] {
        if (auto *main = qobject_cast<CMainInterface *>(TeachBoxWidgetFoundation::mainWindow().data()))
            return main->displayedRobotNumber();
        // Without the main window no robot is shown; the selected one stands in.
        return currentRobotNumber();
    };
    return true;
}
const bool installed = install();
} // namespace

// Referenced by the link option of velmo_mainwindow, so that this file is
// part of every program that links it.
extern "C" const bool velmo_mainwindow_hooks = installed;
