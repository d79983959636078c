#pragma once
// The pendant program as main() builds it, callable from a test: every
// screen layer's registration, then the start-up with the real main window.
class QApplication;
class QWidget;

// Registers the screens, editors and pages of every layer (once per process).
void registerPendantScreens();

// Registers the screens (when not done yet) and runs the start-up with the
// main window; returns the main window, shown. The caller enters the event
// loop.
QWidget *startPendant(QApplication &app);
