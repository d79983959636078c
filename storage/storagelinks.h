#pragma once
// What the user and log screens ask of the layers above them (window manager,
// main window, settings hub). Each call is installed by its owner; one that
// nobody installed does nothing, except the controller-log export, which says
// that it is not supported until the settings hub installs its own.
#include <QString>

#include <functional>

class QObject;

namespace StorageLinks {

// WindowsManager::show with a window kind.
extern std::function<void(int windType)> showWindow;
// The settings hub's title signal (emitWidgetTitle), installed by the hub.
extern std::function<void(int, int, int)> settingsTitle;
// The settings hub's controller-log export (slot_exportControlLog), installed
// by the hub.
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
    // The page title (widgetTittleShow).
    std::function<void(int, int, int)> showTitle;
    // Connects the main window's request to show the log page of a log type.
    std::function<void(QObject *receiver, std::function<void(int logType)> show)> connectShowLogs;
};
MainWindowHooks &mainWindow();

} // namespace StorageLinks
