#pragma once
// Process-wide configuration and state of the pendant. Static members only:
// the persistent settings kept in the AppConfig row, and the flags through
// which screens that do not know each other coordinate.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

class QTranslator;

class App
{
public:
    App() = delete;

    // ---- persistent settings (AppConfig row) ----
    static QString ConnectIp;
    static QString ControllerNumber;
    static QString CurDate;
    static int ControllerModifyBoot;
    static QString ManagerPassword;
    static QString TechnicianPassword;
    static std::atomic<bool> Simulation;   // read by the link thread
    static bool isLanguageEnglish;
    static bool isQZWidnows;
    static int uiLanguage;
    static bool boxEnable;
    static int specialProcess;
    static QString xmlName;
    static bool wheelDisabled;
    static bool isDeg;
    static bool touchChangeMode;
    static int timeChangeOperator;
    static bool jointOroentation;
    static QString rtlVersion;
    static QStringList _pThemeColor;

    // The 21 theme colours a fresh configuration starts with.
    static QStringList defaultThemeColors();
    // The six-digit password both levels start with; a setting, never logged.
    static QString defaultPassword();
    // The controller address a fresh configuration starts with.
    static QString defaultConnectIp();

    // ---- start-up: legacy settings file, translator ----
    // The legacy settings file "<app dir>/Velmo_Config.ini" and its ".bak".
    static QString legacyConfigPath();
    static QString legacyBackupPath();
    // True only when both the legacy file and its backup exist.
    static bool legacyConfigExists();
    // Imports the legacy file into the members (the caller then saves the
    // row and removes the files).
    static void readLegacyConfig();
    // True when the file is well formed and left for readLegacyConfig to
    // read; false when it was handled here (restored, read key by key or
    // unreadable).
    static bool checkLegacyConfig();
    static bool restoreLegacyBackup();
    static void removeLegacyConfig();
    // Stores every member in the settings row.
    static void saveConfig();
    // Installs the translation of uiLanguage (1 English, 2 Korean).
    static void loadTranslator();

    // ---- the pendant's own network address ----
    // Read from / written to "/etc/network/interfaces". Writing validates
    // the value as an IPv4 address, keeps every other line as it was and
    // replaces the file atomically; false when nothing was replaced.
    static bool readPendantAddress();
    static bool writePendantAddress();
    static bool writePendantGateway();
    static QString TeachBoxIp;
    static QString TeachBoxGateway;
    static QTranslator *m_translator;

    // ---- process-wide state (never stored) ----
    static int userLevel;
    static int pendingOperation;
    static QString pendingOperationText;
    static bool cooperativeRobot;
    static bool isResetJob;
    static bool instructionEditorOpen;
    static bool processSettingPageOpen;
    static bool backgroundTaskEditing;
    static bool taskControlEditorOpen;
    static bool backgroundTaskLocal;
    static double decareMaxVel;
    static std::atomic<bool> manualDisconnect;    // read by the link thread
    static std::atomic<bool> palletPlanPending;   // read by the link thread
    static bool controllerDisconnected;
    static bool configFileMismatch;
    static bool encoderUndervoltage;
    static bool ioInitDone;
    static int ioBoardKind;
    static int ioBoardCount;
    static int laserSensorVendor;
    static bool speedKeysReady;
    static int keepStepRunFlag;
    static int safePointSelect;
    static int punchOnlineStationType;
    static int punchOnlinePuncherSum;
    static int punchPressPuncherSum;
    static bool punchProjectSyncing;
    static int modbusSelectRobot;
    static bool modbusProgramSelecting;
    static int modbusProgramPage;
    static int programSelectMode;
    static QDateTime pendantPlugTime;
    static bool deleteConfirmed1;
    static bool deleteConfirmed2;
    // The program editor deletes one line / the selected lines without asking
    // again once the operator ticked "下次不再显示" (never saved).
    static bool skipDeleteLinePrompt;
    static bool skipDeleteLinesPrompt;
    static bool buttonReleaseFlag;       // re-entry guard of the image-button dispatch
    static QStringList servoNameLists[4];
    static QList<int> servoCodeLists[4];

    // Style sheets shared by the editor pages, by index.
    static const QStringList lineEditStyleSheets;
};

// The settings screen downloads job files only while this is set.
extern bool jobSyncAllowed;
