#pragma once
// The pendant program as main() starts it: every screen layer registered,
// the start-up sequence run with the real main window. The program's main()
// and the operator suites call the same two functions, so what the suites
// drive is exactly what scripts/run.sh starts.
class QApplication;
class QWidget;

// Before the application object exists.
void preparePendant();

// Registers every screen layer and runs the start-up sequence with the real
// main window (shown, centred, its link started by the start window).
// Returns the main window; the caller enters the event loop.
QWidget *startPendant(QApplication &app);
