#pragma once
// The main window reaches the screens of other parts of the program (the
// settings hub, the program editor, the process menu, the project list and
// their pop-ups) through the widget registry, by the page name each screen
// registers under, and calls their operations by name. A screen that does not
// exist yet is skipped, as the main window's rules say for every screen that
// may not have been created.
#include <QGenericArgument>
#include <QWidget>
#include <functional>

namespace ScreenLinks {

// The registered screen of that page name, or nullptr.
QWidget *screen(const char *pageName);
bool exists(const char *pageName);
bool isShown(const char *pageName);
// Calls `method` on the registered screen when it exists and has it.
// Returns whether it was called.
bool call(const char *pageName, const char *method, QGenericArgument a0 = QGenericArgument(),
          QGenericArgument a1 = QGenericArgument(), QGenericArgument a2 = QGenericArgument(),
          QGenericArgument a3 = QGenericArgument());
// Calls a method that returns an int or a bool; `fallback` when the screen
// or the method is missing.
int intValue(const char *pageName, const char *method, int fallback);
bool boolValue(const char *pageName, const char *method, bool fallback);
// Connects a signal of a registered screen (SIGNAL() form) to a slot of the
// receiver (SLOT() form) when the screen exists.
bool connectScreen(const char *pageName, const char *signal, const QObject *receiver, const char *method);

// A screen that is created on demand registers its opener here; open()
// runs it, or shows the registered screen when no opener is known.
void setOpener(const char *pageName, std::function<void()> opener);
bool open(const char *pageName);

} // namespace ScreenLinks
