#include "app.h"

QStringList App::defaultThemeColors()
{
    return {QStringLiteral("#467483"), QStringLiteral("#DBF1F8"), QStringLiteral("#467483"),
            QStringLiteral("#42B4D9"), QStringLiteral("#9BD0E2"), QStringLiteral("#DBF1F8"),
            QStringLiteral("#F0F0F0"), QStringLiteral("#9BD0E2"), QStringLiteral("#DBF1F8"),
            QStringLiteral("#BACDD3"), QStringLiteral("#B0DDF9"), QStringLiteral("#92D0E4"),
            QStringLiteral("#467483"), QStringLiteral("#9BD0E2"), QStringLiteral("#676767"),
            QStringLiteral("#FFFFFF"), QStringLiteral("#42B4D9"), QStringLiteral("#D6D6D6"),
            QStringLiteral("#D6D6D6"), QStringLiteral("#F0F0F0"), QStringLiteral("#DBF1F8")};
}

QString App::defaultPassword()
{
    // Overridable per installation; the value itself is never logged or shown.
    const QString configured = qEnvironmentVariable("VELMO_DEFAULT_PASSWORD");
    return configured.isEmpty() ? QStringLiteral("123456") : configured;
}

QString App::defaultConnectIp()
{
    return QStringLiteral("192.168.1.13");
}

QString App::ConnectIp = App::defaultConnectIp();
QString App::ControllerNumber = QStringLiteral("unknow");
QString App::CurDate = QStringLiteral("1970-01-01");
int App::ControllerModifyBoot = 2;
QString App::ManagerPassword = App::defaultPassword();
QString App::TechnicianPassword = App::defaultPassword();
std::atomic<bool> App::Simulation{false};
bool App::isLanguageEnglish = true;
bool App::isQZWidnows = false;
int App::uiLanguage = 0;
bool App::boxEnable = false;
int App::specialProcess = 0;
QString App::xmlName = QStringLiteral("unknow");
bool App::wheelDisabled = false;
bool App::isDeg = false;
bool App::touchChangeMode = true;
int App::timeChangeOperator = 0;
bool App::jointOroentation = false;
QString App::rtlVersion = QStringLiteral("20.10.0");
QStringList App::_pThemeColor = App::defaultThemeColors();

// tr("未知") is applied when the address is read; the source text is kept here.
QString App::TeachBoxIp = QStringLiteral("未知");
QString App::TeachBoxGateway = QStringLiteral("未知");
QTranslator *App::m_translator = nullptr;

int App::userLevel = 0;
int App::pendingOperation = 0;
QString App::pendingOperationText;
bool App::cooperativeRobot = false;
bool App::isResetJob = false;
bool App::instructionEditorOpen = false;
bool App::processSettingPageOpen = false;
bool App::backgroundTaskEditing = false;
bool App::taskControlEditorOpen = false;
bool App::backgroundTaskLocal = true;
double App::decareMaxVel = 0;
std::atomic<bool> App::manualDisconnect{false};
std::atomic<bool> App::palletPlanPending{false};
bool App::controllerDisconnected = false;
bool App::configFileMismatch = false;
bool App::encoderUndervoltage = false;
bool App::ioInitDone = false;
int App::ioBoardKind = 0;
int App::ioBoardCount = 0;
int App::laserSensorVendor = 7;
bool App::speedKeysReady = true;
int App::keepStepRunFlag = 0;
int App::safePointSelect = 0;
int App::punchOnlineStationType = 0;
int App::punchOnlinePuncherSum = 1;
int App::punchPressPuncherSum = 1;
bool App::punchProjectSyncing = false;
int App::modbusSelectRobot = 0;
bool App::modbusProgramSelecting = false;
int App::modbusProgramPage = 1;
int App::programSelectMode = 0;
QDateTime App::pendantPlugTime = QDateTime::currentDateTime();
bool App::deleteConfirmed1 = false;
bool App::deleteConfirmed2 = false;
bool App::skipDeleteLinePrompt = false;
bool App::skipDeleteLinesPrompt = false;
QStringList App::servoNameLists[4];
QList<int> App::servoCodeLists[4];

const QStringList App::lineEditStyleSheets = {
    QStringLiteral("border:1px solid white;"),
    QStringLiteral("background-color: #d0dee1;border:1px solid white;"),
    QStringLiteral("border:1px solid white;background-color: rgb(255, 255, 255);selection-color: rgb(5, 5, 5);"),
    QStringLiteral("background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;"),
};

bool jobSyncAllowed = false;
bool App::buttonReleaseFlag = false;
