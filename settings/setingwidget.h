#pragma once
// The settings hub. So far it offers what the instruction editors and the
// running-state pages ask of it: the current robot's axis count, the IO-port
// lists of the configured boards (the port lists themselves live with the
// editors' shared lists), the controller-restart flag and the move to the
// safe point. On screen it is the window manager's settings window: its main
// menu (page 0) holds the background-task button, which opens the
// background-task screen for editing; that screen's return comes back here.
#include <QPointer>
#include <QString>
#include <QStackedWidget>
#include <QStringList>
#include <QVector>

class ParamForm;
class QComboBox;
class QTimer;
class QToolButton;

// Makes the settings hub at start-up, so that the pendant's keys it serves
// (the reset-point key) work before the hub is first shown.
void registerSettingsScreens();

class SetingWidget : public QStackedWidget
{
    Q_OBJECT
public:
    static SetingWidget *getInstance();
    ~SetingWidget() override;

    // The main menu's button of that object name (null when there is none).
    QToolButton *menuButton(const QString &objectName) const;

    // Set while the remote or Modbus program table picks a job through the
    // job list.
    bool isJobPickMode() const { return m_jobPickMode; }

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
    void startIoInitDelay();

public slots:
    // The controller-log export the shared prompt confirms: the last 500
    // controller logs into <application folder>/controlLogs<MM-dd-hh-mm>.
    void slot_ExportControlLog();
    // The system backup (also run before an upgrade): the configuration
    // export and the controller program into <application folder>/
    // SystemBackup<MM-dd-hh-mm>; once the dialog was accepted, the current
    // controller's job folders (without the reset programs), the program
    // and config.db are copied beside them. A second start while one runs
    // is refused.
    void slot_exportMyConfigFile();
    // Set while the controller restarts after a configuration change.
    bool isControllerRestarting() const { return m_controllerRestarting; }
    void setControllerRestarting(bool restarting) { m_controllerRestarting = restarting; }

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
    void setJobPickMode(bool picking) { m_jobPickMode = picking; }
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

private:
    // Puts a page built on first use at its index of the stack (stand-in
    // pages keep the indexes before it).
    void setHubPage(int index, QWidget *page);
    void connectIoConfigPage();
    void openIoConfigPage();
    QPointer<ParamForm> m_ioForm;
    bool m_layoutAdjusted = false;
    QTimer *m_ioInitTimer = nullptr;

    bool m_controllerRestarting = false;
    explicit SetingWidget(QWidget *parent = nullptr);
    void buildMainMenu();
    bool m_backupRunning = false;
    bool m_jobPickMode = false;
    QToolButton *m_backgroundTaskButton = nullptr;
};
