#pragma once
// The settings hub ("setingwidget"). So far it offers what the instruction
// editors and the running-state pages ask of it: the current robot's axis
// count, the IO-port lists of the configured boards (the port lists
// themselves live with the editors' shared lists), the weld and weave notes
// of the display texts, the controller-restart flag and the move to the safe
// point. On screen it is the window manager's settings window: its main menu
// (page 0) holds the background-task button, which opens the background-task
// screen for editing; that screen's return comes back here.
//
// The main window reaches it through SettingsHubLink. A page of the hub's
// page table that is not built yet is stood in for by a page that says so
// (ScreenPlaceholder) whenever it is asked for; its return leads back to the
// main menu.
#include "screenlinks.h"
#include "teachboxwidgetfoundation.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStackedWidget>
#include <QStringList>
#include <QVector>

class ParamForm;
class QComboBox;
class QTimer;
class QToolButton;

// Registers the settings hub with the window manager (made on first use) and
// serves the pendant's reset-point key and the IO board configuration from
// start-up without the hub.
void registerSettingsScreens();

class SetingWidget : public QStackedWidget, public TeachBoxWidgetFoundation, public SettingsHubLink
{
    Q_OBJECT
public:
    static SetingWidget *getInstance();
    ~SetingWidget() override;

    // ---- SettingsHubLink ----
    void showVersionPage() override;
    void showSystemSettingPage() override;
    // Emits the title (window, page, number) and shows page `page`.
    void showPageWithTitle(int window, int page, int number) override;
    // The user frame the robot reports in use (0 until it reports one).
    int currentUserCoordNum() const override;
    void setCurrentUserCoordNum(int number);
    // The page of the hub's page table shown (its index there), -1 while a
    // page outside the table is shown.
    int currentIndex() const override;
    // Shows that page of the page table (a stand-in while it is not built).
    void setCurrentIndex(int index) override;
    // The pages laid out per robot type come with their pages.
    void applyRobotType(int) override {}
    void setControllerRestarting(int restarting) override { m_controllerRestarting = restarting != 0; }
    // The version request (0x3402). The comparison of the answer comes with
    // the version page; until then a parsed answer is taken as handled.
    void askVersionNumber() override;
    void downloadJobFilesIfAllowed() override;
    // The configuration guide: 0 starts it, 1 resumes it on the DH page, 2
    // ends it. The guide comes with its pages; until then 0 and 1 show their
    // page's stand-in.
    void resumeGuide(int step) override;

    // The note of weld (weave) parameter file n, counted from 1, from the
    // controller's last notes answer; a single blank without one.
    static QString weldNote(int n);
    // Keeps a notes answer; followed from start-up on, hub or not.
    static void storeWeldParaNotes(const QByteArray &json);
    static QString weaveNote(int n);

    // The main menu's button of that object name (null when there is none).
    QToolButton *menuButton(const QString &objectName) const;

    // Set while the remote or Modbus program table picks a job through the
    // job list.
    bool isJobPickMode() const override { return m_jobPickMode; }

    // Robot axes of the current robot's type (the robot-type table; 0 for
    // R_NULL and a value that names no type).
    int currentAxisCount() const;
    // Captions of the seven axes of a frame (0 joint .. 3 user).
    static QStringList axisNames(int frame);

    // Clear every box and fill it with `first` (left out when empty) and the
    // port labels of every configured IO board; without an IO configuration
    // every box gets `first` alone.
    void fillDinPortCombos(const QVector<QComboBox *> &boxes, const QString &first);
    void fillAinPortCombos(const QVector<QComboBox *> &boxes, const QString &first);
    void fillDoutPortCombos(const QVector<QComboBox *> &boxes, const QString &first);
    void fillAoutPortCombos(const QVector<QComboBox *> &boxes, const QString &first);

    // The welding value checks (editorvalidators.h).
    bool isSigned1000Text(const QString &text) const;
    bool isZeroToFiveText(const QString &text) const;
    // A port 1 to 65535; a baud rate of one to nine digits.
    bool isValidPort(const QString &text) const;
    bool isValidBaudRate(const QString &text) const;

    // ---- the IO board configuration page (page 6; setingwidget_io.cpp) ----
    // Opens it after the manager-level check ("IO配置"): the configuration
    // and port names are asked again, the page shows view mode. False when
    // the level refused.
    bool showIoConfigPage();
    // Opens it for the configuration guide's bar, without the level check,
    // already editing.
    void openIoConfigForGuide();
    // The page (built on first use) and its form.
    QWidget *getIoConfigPage();
    ParamForm *ioConfigForm();
    // Sends the page's configuration with `virtualIoCount` virtual boards
    // (after the page's checks); false when refused or not sent.
    bool sendIoBoardConfig(int virtualIoCount);
    // The IO start-up delay: IO screens wait until 3 s after the last call.
    void startIoInitDelay() override;

public slots:
    // The controller-log export the shared prompt confirms: the last 500
    // controller logs into a new <application folder>/controlLogs<MM-dd-hh-mm>.
    void slot_ExportControlLog();
    // The controller-log export's way in (the log page's "导出", and the
    // long export declined): the dialog that chooses how many logs, run
    // modally; a second start while it is open is refused.
    void slot_exportControlLog();
    // The system backup (also run before an upgrade): the configuration
    // export and the controller program into <application folder>/
    // SystemBackup<MM-dd-hh-mm>; once the dialog was accepted, the current
    // controller's job folders (without the reset programs), the program
    // and config.db are copied beside them. A second start while one runs
    // is refused.
    void slot_exportMyConfigFile();
    // Set while the controller restarts after a configuration change or a
    // transfer; cleared when the link is back.
    bool isControllerRestarting() const override { return m_controllerRestarting; }
    // The robot reports the user frame in use.
    void slot_getCurrentUser(int number);
    // Every notes answer (0x4025): the weld and weave notes, replaced whole.
    void slot_weldParaNotes(const QByteArray &json) { storeWeldParaNotes(json); }
    // The controller's version answer (0x3403).
    void slot_receiveControlVersion(const QByteArray &json);
    // The link is up again: after a restart from this pendant the version is
    // asked again; the restart flag ends in every case.
    void slot_updateVersionName(bool connected);

    // Has the main window show the title path of (window, page, number);
    // other screens name their page through it.
    void emitWidgetTitle(int currentwnd, int index, int number) { emit sw_WidgetTitle(currentwnd, index, number); }

signals:
    // Title path of the page shown (window, page number, sub-number).
    void sw_WidgetTitle(int currentwnd, int index, int number);
    // Declared for the window manager's links; the pages that emit them come
    // with their screens.
    void signal_reflashOtherIOPortList();
    // The IO output-reset screen re-lays its board tables.
    void signal_reSetIoResetWidgetNums();
    void signal_callopenProjectWnd(int robot);
    void signal_projectListAsModbus();
    void signal_projectListAsRemote();
    void signal_showCurrentUserCoords();

public slots:
    // The background-task button: after the level check, refused without a
    // controller and in the special process 1; otherwise the background-task
    // screen opens on its program list, in editing mode. The button does not
    // answer while this runs (App::pendingOperation is 27).
    void slot_BtnBackgroundTaskSettingClick();
    // Back to the main menu: while the configuration files do not match the
    // controller's it only shows the pending-operation text; otherwise it
    // raises the hub, closes the deletable main pages and the prompt, shows
    // the title "设置" and page 0.
    void slot_returnMainPage();
    void setJobPickMode(bool picking) override { m_jobPickMode = picking; }
    // Called when the window manager hides all windows: nothing to reset yet.
    void resetPages() {}
    // The enlarged layout, once, when the window manager parents the hub.
    void adjustLayout();
    // Moves the current robot to its safe point (0x2F17), refused while the
    // reset program is open or a speed change waits for its confirmation;
    // nothing in run mode.
    void slot_getResetPoint();

    // The IO board configuration page's slots (setingwidget_io.cpp).
    // The configuration guide's IO step: the page opened (with the level
    // check; a refusal ends the step there) and put into editing.
    void slot_guideIOwinds();
    // The page's modify/save button.
    void slot_modifyIOConfigPage();
    // One IO configuration reply for the page (its form listens to the
    // robot object itself).
    void slot_recNewIOConfig(const QByteArray &json);
    // Tells the IO screens that the boards changed (after every reply).
    void slot_initIoSumPort();
    void slot_IOinitDelay();
    // The page's return: back to the IO settings menu.
    void slot_returnExternSettingPage();

public:
    // The same without a hub: the pendant's reset-point key.
    static void requestResetPoint();
    // Applies every IO configuration reply program-wide from now on, with or
    // without a hub (installed once).
    static void followIoConfigurationFromStart();

private:
    // Adds a page built on first use to the stack; `index` is its place in
    // the hub's page table, whose object name it must carry.
    void addHubPage(int index, QWidget *page);
    void connectIoConfigPage();
    void openIoConfigPage();
    QPointer<ParamForm> m_ioForm;
    bool m_layoutAdjusted = false;
    QTimer *m_ioInitTimer = nullptr;

    bool m_controllerRestarting = false;
    explicit SetingWidget(QWidget *parent = nullptr);
    void buildMainMenu();
    // Shows page `index` of the page table: its page when the hub holds it,
    // else the page's stand-in over the hub.
    void showHubPage(int index);
    bool m_backupRunning = false;
    bool m_logExportRunning = false;
    bool m_jobPickMode = false;
    QToolButton *m_backgroundTaskButton = nullptr;
};
