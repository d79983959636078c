#include "storagelinks.h"

#include "snackbarmessage.h"

namespace StorageLinks {

std::function<void(int)> showWindow;

std::function<void(int, int, int)> settingsTitle;

// Until the settings hub with its export is in the program, the press says so
// instead of doing nothing.
std::function<void()> exportControllerLog = [] { SnackbarMessage::showNotSupported(); };

MainWindowHooks &mainWindow()
{
    static MainWindowHooks hooks;
    return hooks;
}

PromptHooks &prompt()
{
    static PromptHooks hooks;
    return hooks;
}

} // namespace StorageLinks
