#pragma once
// What the foundation and the configuration need of the layers above them.
// The foundation sits at the bottom and may not include those layers: each
// call is a hook that the layer owning the behaviour installs before main()
// (storage: the log table, the settings row and the pinyin table; app: the
// waiting window and the shared prompt). Unset, a hook does nothing and a
// query answers as if its owner did not exist yet.
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

struct FoundationHooks
{
    // ---- storage ----
    // One row of the pendant's log (0 message, 1 operation, 2 warning, 3 error).
    std::function<void(int logType, const QString &text)> writeLog;
    // Many rows (log type, text) in one write, in order.
    std::function<void(const QList<QPair<int, QString>> &rows)> writeLogRows;
    // Writes the configuration's persistent settings to the settings row.
    std::function<void()> saveAppConfig;
    // Writes the interface language alone.
    std::function<void(int language)> saveUiLanguage;
    // Opens the settings store (created and upgraded on first use).
    std::function<void()> openStore;
    // The pinyin database file and its candidate words for typed letters.
    std::function<QString()> pinyinDbPath;
    std::function<QString(const QString &letters)> pinyinCandidates;

    // ---- editor ----
    // The main pages were closed: the program editor's operation pop-up, when
    // there is one, is hidden and back on its first page, and the editor has
    // left its multiple selection. Unset while there is no program editor.
    std::function<void()> closeEditorOperationPopup;

    // ---- app ----
    // Whether the waiting window saw the controller connected.
    std::function<bool()> linkConnected;
    // Whether the shared prompt is up asking a deletion question.
    std::function<bool()> deletionPromptShown;
    // Raises the shared prompt when it is shown.
    std::function<void()> raisePrompt;
    // Shows the shared prompt on top (the question already asked).
    std::function<void()> showPrompt;

    // ---- faults ----
    // A link between our own parts found its target without the expected
    // interface (a wiring fault, already logged). Unset, the program goes
    // on; the test support makes it fail the test.
    std::function<void(const QString &what)> wiringFault;
};

FoundationHooks &foundationHooks();
