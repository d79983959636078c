#pragma once
// Free helper functions every screen uses: waiting with events, the standard
// font, the log entry point, the layout switch and widget scaling, time
// stamps, angle conversion, file-name code pages, the pop-up mask, child
// collection and file-system helpers with the three device hooks.
#include <QFont>
#include <QList>
#include <QString>
#include <functional>
#include <string>

class QStackedWidget;
class QWidget;

// 1 selects the enlarged layout (geometry scaled by 1.28); set once at start
// from startupHook().
extern int screenMode;

// Waits ms milliseconds on the monotonic clock while events keep flowing.
void delayMsec(int ms);
// Runs `work` on a worker thread while this thread goes on processing
// events, and returns once it is done; also when the application is
// quitting, where nested event loops no longer run.
void runWhileProcessingEvents(const std::function<void()> &work);

// The interface font at a size and weight (family: interfaceFontFamily).
QFont makeFont(int pointSize, int weight);
// The family every interface text is drawn with: the customer's
// "/change/LTQH.ttf" when present, else the compiled-in open CJK face.
QString interfaceFontFamily();

// One row of the log table: 0 message, 1 operation, 2 warning, 3 error.
void writeLog(const QString &text, int logType);
// Many rows (log type, text) at once, in order: one write of the log table
// instead of one per row.
void writeLogRows(const QList<QPair<int, QString>> &rows);

// The layout chosen at start (always 0 here).
int startupHook();

// Moves to (x*sx, y*sy) and fixes the size to (w*sx, h*sy), truncated.
void scaleWidget(QWidget *w, double sx, double sy);

// The enlarged layout of a screen, run once at the end of its constructor;
// nothing unless screenMode is 1. Fixes the page to its current size, then
// scales it and every widget below it by 1.28, except the widgets inside its
// combo boxes and tab widgets (which size themselves) and any widget that
// shares a non-empty object name with one of those.
void scaleToLargeScreen(QWidget *page);
// The same for a stacked screen: each page of the stack is fixed to the
// stack's current size in place of the stack itself.
void scaleStackToLargeScreen(QStackedWidget *stack);

// Local time as "yyyy.MM.dd hh:mm:ss" (UTF-8).
std::string currentTimestamp();

// Angle conversion with pi taken as 3.1415926, as the controller does.
double degToRad(double x);
double radToDeg(double x);

// File-name conversion between the locale's code page and UTF-8 (the
// identity under a UTF-8 locale).
std::string ansiToUtf8(const char *s);
std::string utf8ToAnsi(const char *s);

// Shows and raises, or hides, the registered pop-up mask.
void showPopMask();
void hidePopMask();

// Every widget under each combo box / tab widget below parent.
QList<QWidget *> findComboBoxChildren(QWidget *parent);
QList<QWidget *> findTabWidgetChildren(QWidget *parent);

// Family of the interface font for the configured language; cached.
QString applicationFontFamily();

// File-system helpers. All paths are real paths (resolve device paths with
// DevicePaths first).
bool copyFile(const QString &src, const QString &dst, bool overwrite);
bool copyFileReplacing(const QString &src, const QString &dst);
bool copyDirectory(const QString &src, const QString &dst, bool overwrite);
// Removes a file, a symbolic link (never its target) or a whole tree,
// hidden entries included. False for an empty or missing path and when any
// single removal failed.
bool deletePath(const QString &path);
// Removes the plain files directly in dir; folders and links stay.
void deleteFilesInFolder(const QString &dir);

// Device hooks. Each calls the matching replaceable entry of deviceHooks().
void rebootDevice();      // restarts the pendant program
void flushFileSystem();   // commits written files to storage
bool usbStorageReady();   // a USB stick is mounted at "/mnt/udisk"

struct DeviceHooks {
    std::function<void()> reboot;
    std::function<void()> flush;
    std::function<bool()> usbReady;
};
// The hooks in use; tests may replace single entries. restoreDefaultDeviceHooks
// puts the platform versions back.
DeviceHooks &deviceHooks();
void restoreDefaultDeviceHooks();
