#pragma once
// Decides which large screen fills the page area of the main window, routes
// the pendant's window and run keys, and relays signals between screens that
// do not know each other.
//
// The large screens register here (registerScreen) with their accessor; a
// screen that is not registered yet is stood in for by a placeholder page with
// its title. Which screen a window number shows in which process and mode is
// the page table of windowsmanager.cpp. The window manager calls the program
// editor through ProgramEditorLink (app/screenlinks.h); the editor is a
// QStackedWidget whose pages are 0 job table, 3 local variables, 5 no
// program, 6 multi-robot view. The other screens it talks to by their slot
// and signal names, so such a screen takes part by declaring them (as slots
// or Q_INVOKABLE):
//   job list: showProjectWidget(), projectCount()->int, resetToListMode(),
//     refreshProjectTable(int,int,QString,QString), clearProjectTable(),
//     refreshButtonState(), showSelectButtons(), slot_hideDelAndOperateBtns(),
//     restoreListButtons(), adjustLayout().
//   settings hub: resetPages(), setJobPickMode(bool), adjustLayout().
//   process menu: arrangeMenuButtons(), showXmlProjectListPage(),
//     setXmlEditMode(), showXmlRunPage(), openXmlProject(QString),
//     xmlJobName()->QString, adjustLayout().
//   punching screens: showCurrentProgram(), showRunPage().
//   motion editor: hideEditor().  background-task editor: slot_jbpStepProcessRespond().
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class ProgramEditorLink;

// The window numbers of WindowsManager::show.
enum windType {
    WT_USER = 0,
    WT_SETTINGS = 1,
    WT_STATE = 2,
    WT_JOBLIST = 3,
    WT_EDITOR = 4,
    WT_NONE5 = 5,
    WT_START = 6,
    WT_NONE7 = 7,
    WT_PROCESS = 8,
    WT_VARIABLES = 9,
    WT_SETTINGS_ANY_MODE = 10,
    WT_PUNCH = 11,
};

// The window manager is a widget that is never shown: screens that only know
// it by name find it like any other singleton screen, in the widget registry
// under "WindowsManager" or among the application's widgets by class.
class WindowsManager : public QWidget
{
    Q_OBJECT
public:
    // The screens the window manager switches or talks to.
    enum Screen {
        UserPage,
        SettingsHub,
        StateMenu,
        JobList,
        ProgramEditor,
        StartWindow,
        ProcessMenu,
        VariablesPage,
        PunchScreens,
        MotionEditor,
        WeldingEditor,
        FileTransfer,
        BackgroundTasks,
        ScreenCount
    };

    static WindowsManager *getInstance();
    // The window manager when it exists already, else null (never creates it).
    static WindowsManager *existingInstance();

    // Registers the accessor of a screen (creating it on first use). May be
    // called before or after the window manager exists; the screen's signals
    // are connected as soon as both ends exist.
    static void registerScreen(Screen screen, std::function<QObject *()> accessor);
    // Screens are built on first use, not at start-up: a screen's accessor
    // (its getInstance) hands the object it has just made to adopt, whoever
    // asked for it first, and the window manager then places it on the main
    // window and connects its signals. May be called before the window
    // manager exists.
    static void adopt(Screen screen, QObject *object);
    // The screen object, made on first use through its accessor; its
    // placeholder page when it is not registered; null for a screen that has
    // no page of its own.
    QObject *screen(Screen screen);
    QWidget *screenWidget(Screen screen);
    // The program editor through its link (app/screenlinks.h); null while it
    // is stood in for (a registered page without the link is a wiring fault,
    // reported).
    ProgramEditorLink *programEditor();
    // The same while it exists; never makes it.
    ProgramEditorLink *existingProgramEditor() const;
    // The screen object or its placeholder if made already; never makes one.
    QObject *existingScreen(Screen screen) const;
    QWidget *existingScreenWidget(Screen screen) const;
    // The title a placeholder of that screen shows.
    static QString screenTitle(Screen screen);

    void attachScreens(QWidget *mainWindow);
    Q_INVOKABLE void hideAllWindows();
    Q_INVOKABLE void refreshVarWindow();
    Q_INVOKABLE void clearOpenJobNames();

    QString shownJobName;
    QString failedJobName;

signals:
    void signal_reflashVarWindow();
    void WidgetTitle(int currentwnd, int index, int number);
    void wm_step_sig();
    void jbp_step_sig();
    void jbc_step_sig();
    void wm_stop_sig();
    void wm_stop_morerobot_sig();
    void wm_start_sig();
    void wm_start_sig_R1();
    void wm_start_sig_R2();
    void wm_start_sig_R3();
    void wm_start_sig_R4();
    void controllerGuide(int);
    void modifyRemoteJobSet(int robot);
    void signal_showClickBtn(QString button);
    void signal_reflushprolistP();
    void signal_reflushprolistPunch();

public slots:
    void show(int type);
    void show(windType type) { show(int(type)); }
    void wm_keyboardSetInvisable();
    void wm_userWindowProcess();
    void wm_settingWindowProcess();
    void wm_variableWindowProcess();
    void wm_projectWindowProcess();
    void wm_initProjectAllBtns();
    void wm_jobWindowProcess();
    void wm_openCmdInsertWndForNewJob(QString jobName);
    void wm_callopenproject(int showRobot);
    void wm_callopenproject();
    void wm_callopenprojectAsModbus();
    void wm_callopenprojectAsRemote();
    void wm_stepProcess();
    void wm_startProcess();
    void wm_stopProcess();
    void wm_shownumci(int currendwnd, int index, int number);
    void wm_shownumcpw(int currendwnd, int index, int number);
    void wm_shownumvw(int currendwnd, int index, int number);
    void wm_openJobfile(QString jobName);
    void wm_openControllerJobfile(QString jobName, int line);
    void wm_openFbJobfile(QString jobName);
    void wm_startJobSend(int rtype, int proRunStatus, int continueRun);
    void reflashCPWindow();
    void wm_jobFileDisplay(QString jobName, int line);
    void wm_jobFileDisplay(QString jobName);

private:
    WindowsManager();
    friend struct PageStepRunner;

    void instantiate(Screen screen);
    void take(Screen screen, QObject *object);
    void placeOnMainWindow(Screen screen);
    void connectScreens();
    void runTail(int type, bool full);
    void showAtOrigin(Screen screen);
    int editorRows();
    int editorPage();
    bool userPageExists();

    QPointer<QObject> m_screens[ScreenCount];
    QPointer<QWidget> m_placeholders[ScreenCount];
    QWidget *m_mainWindow = nullptr;
    QHash<QString, bool> m_connected;
    bool m_robotKeysConnected = false;
};
