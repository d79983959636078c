#pragma once
// What the user and log screens ask of the layers above them (window manager,
// main window title, settings hub). The title and export calls reach the
// registered main window and settings hub by their slot names when those
// declare them; a layer may install its own call instead. The window-manager
// call is installed by the window manager; unset, it does nothing.
#include <QString>

#include <functional>

namespace StorageLinks {

// WindowsManager::show with a window kind.
extern std::function<void(int windType)> showWindow;
// The main window's page title (widgetTittleShow).
extern std::function<void(int, int, int)> showTitle;
// The settings hub's title signal (emitWidgetTitle).
extern std::function<void(int, int, int)> settingsTitle;
// The settings hub's controller-log export (slot_exportControlLog).
extern std::function<void()> exportControllerLog;

} // namespace StorageLinks
