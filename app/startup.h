#pragma once
// The pendant's start-up sequence, up to the event loop: configuration (with
// the one-time import of the legacy settings file), working folders, event
// filter, own address, translation, start log lines, log trimming, main
// window, shared screens and the start window.
#include <QString>

#include <functional>

class QApplication;
class QWidget;

struct StartupOptions {
    // Builds the main window (it registers itself as "mainWindow").
    std::function<QWidget *()> createMainWindow;
};

// Runs every start-up step after the application object exists and returns
// the main window, shown and centred. main() then enters the event loop.
QWidget *startApplication(QApplication &app, const StartupOptions &options);

// The steps main() must take before the application object exists.
void prepareApplication();

// The pendant's own release number (the version request carries it).
QString pendantRelease();
