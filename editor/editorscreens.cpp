#include "editorscreens.h"

#include "commandinsert.h"

#include "app/windowsmanager.h"

void registerEditorScreens()
{
    // The program window: the Program menu button and key show the program
    // editor on the open job of the current robot.
    WindowsManager::registerScreen(WindowsManager::ProgramEditor,
                                   [] { return static_cast<QObject *>(CommandInsert::getInstance()); });
}
