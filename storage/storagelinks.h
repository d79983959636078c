#pragma once
// What the user and log screens ask of the layers above them (window manager,
// main window title, settings hub). The title and export calls reach the
// registered main window and settings hub by their slot names when those
// declare them; a layer may install its own call instead. The window-manager
// call is installed by the window manager; unset, it does nothing.
#include <QString>

#include <functional>

class QObject;

namespace StorageLinks {

// WindowsManager::show with a window kind.
extern std::function<void(int windType)> showWindow;
// The main window's page title (widgetTittleShow).
extern std::function<void(int, int, int)> showTitle;
// The settings hub's title signal (emitWidgetTitle).
extern std::function<void(int, int, int)> settingsTitle;
// The settings hub's controller-log export (slot_exportControlLog).
extern std::function<void()> exportControllerLog;

// The shared prompt, installed by the app layer before main().
struct PromptHooks
{
    // PromptWidget::showPrompt.
    std::function<void(int kind, const QString &text)> show;
    // Connects the prompt's answers to the clear-log question to the
    // receiver's two calls.
    std::function<void(QObject *receiver, std::function<void()> sure, std::function<void()> cancel)>
        connectClearLogAnswers;
};
PromptHooks &prompt();

// The main window, installed while it exists.
struct MainWindowHooks
{
    // The user changed (slot_setChangeCurrentUser).
    std::function<void()> userChanged;
    // Connects the main window's request to show the log page of a log type.
    std::function<void(QObject *receiver, std::function<void(int logType)> show)> connectShowLogs;
};
MainWindowHooks &mainWindow();

} // namespace StorageLinks
