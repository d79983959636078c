#include "windowsmanager.h"

#include "app.h"
#include "controlboard.h"
#include "currentrobot.h"
#include "digitalkeyboard.h"
#include "helpers.h"
#include "jsonpayload.h"
#include "openjobregistry.h"
#include "permissions.h"
#include "screenplaceholder.h"
#include "promptwidget.h"
#include "screenlinks.h"
#include "robot.h"
#include "robotview.h"
#include "snackbarmessage.h"
#include "statewidget.h"
#include "storagelinks.h"
#include "teachboxwidgetfoundation.h"
#include "userstackedwidget.h"
#include "virtualkeyboard.h"
#include "waitingwnd.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaMethod>
#include <QSet>
#include <QStackedWidget>
#include <QWidget>
#include <vector>

namespace {

WindowsManager *s_manager = nullptr;

std::function<QObject *()> &accessorOf(WindowsManager::Screen screen)
{
    static std::function<QObject *()> accessors[WindowsManager::ScreenCount];
    return accessors[screen];
}

// ---- calling a screen by slot name ----

int methodIndex(QObject *o, const char *signature)
{
    if (!o)
        return -1;
    return o->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature).constData());
}

template <typename T> QGenericArgument arg(const T &value)
{
    return QGenericArgument(QMetaType::typeName(qMetaTypeId<T>()), &value);
}

// The screens of the layers above are reached by the names their pages
// declare. A stand-in page offers none of them; a real screen that lacks one
// is a wiring fault, reported loudly rather than skipped in silence.
bool hasMethod(QObject *o, const char *signature)
{
    if (!o)
        return false;
    if (methodIndex(o, signature) >= 0)
        return true;
    if (!ScreenLinks::isStandIn(qobject_cast<QWidget *>(o)))
        ScreenLinks::reportMissingMethod(o->metaObject()->className(), signature);
    return false;
}

// Calls signature on o when o has it; false otherwise.
bool call(QObject *o, const char *signature, QGenericArgument a = QGenericArgument(),
          QGenericArgument b = QGenericArgument(), QGenericArgument c = QGenericArgument(),
          QGenericArgument d = QGenericArgument())
{
    if (!hasMethod(o, signature))
        return false;
    const int index = methodIndex(o, signature);
    return o->metaObject()->method(index).invoke(o, Qt::DirectConnection, a, b, c, d);
}

template <typename R>
R callFor(QObject *o, const char *signature, R fallback, QGenericArgument a = QGenericArgument())
{
    if (!hasMethod(o, signature))
        return fallback;
    const int index = methodIndex(o, signature);
    R result = fallback;
    o->metaObject()->method(index).invoke(o, Qt::DirectConnection,
                                          QGenericReturnArgument(QMetaType::typeName(qMetaTypeId<R>()), &result), a);
    return result;
}

// ---- the page table ----

enum Mode { Teach = 1, Remote = 2, Run = 4, AnyMode = 7, NotTeach = 6 };
enum class Tail { Full, FirstHalf, None };

enum class S {
    HideAll,
    HideMotionEditor,
    ShowAtOrigin,          // show the screen and move it to the page origin
    Show,
    MoveToOrigin,
    Hide,
    Page,                  // a stacked screen's page a
    Call,                  // the screen's slot `method`
    EditorCall,            // a call of the program editor's link
    OpenXmlProject,        // the process menu opens App::xmlName
    Open,                  // the screen's accessor places and shows it
    OpenJobUnlessTaskOrPunch,
    OpenJobUnlessTask,
    Title,                 // WidgetTitle(a, b, c)
    TitleRows,             // WidgetTitle(a, b, rows of the editor's job table)
    TitleProjectCount,     // WidgetTitle(3, 0, number of jobs)
    SetWnd,                // currentWnd = a; currentWndPage = b unless b < 0
    Debug,
    AcceptRunModeSpeed,
    RemoteOnly,            // the steps after it apply in remote mode only
};

using W = WindowsManager;

struct PageStep {
    S op;
    W::Screen screen = W::ScreenCount;
    const char *method = nullptr;
    int a = 0, b = 0, c = 0;
    void (ProgramEditorLink::*editorCall)() = nullptr;
};

struct PageRow {
    bool special;                 // App::specialProcess is 1
    int modes;
    std::vector<int> types;       // empty: every window number without a row of its own
    std::vector<PageStep> steps;
    Tail tail;
};

PageStep hideAll() { return {S::HideAll}; }
PageStep motionHidden() { return {S::HideMotionEditor}; }
PageStep atOrigin(W::Screen s) { return {S::ShowAtOrigin, s}; }
PageStep page(W::Screen s, int n) { return {S::Page, s, nullptr, n}; }
PageStep callOn(W::Screen s, const char *method) { return {S::Call, s, method}; }
PageStep onEditor(void (ProgramEditorLink::*call)())
{
    PageStep step{S::EditorCall, W::ProgramEditor};
    step.editorCall = call;
    return step;
}
PageStep open(W::Screen s) { return {S::Open, s}; }
PageStep title(int a, int b, int c) { return {S::Title, W::ScreenCount, nullptr, a, b, c}; }
PageStep wnd(int w, int p = -1) { return {S::SetWnd, W::ScreenCount, nullptr, w, p}; }
PageStep hide(W::Screen s) { return {S::Hide, s}; }

const std::vector<PageRow> &pageTable()
{
    static const std::vector<PageRow> table = {
        // Normal process, teach mode.
        {false, Teach, {0}, {hideAll(), open(W::UserPage), title(0, 0, 0), wnd(0, 22)}, Tail::Full},
        {false, Teach, {1, 10}, {hideAll(), motionHidden(), atOrigin(W::SettingsHub), title(1, 0, 0), wnd(1, 22)}, Tail::Full},
        {false, Teach, {2}, {hideAll(), motionHidden(), atOrigin(W::StateMenu), page(W::StateMenu, 0), title(2, 0, 0), wnd(4, 13)}, Tail::Full},
        {false, Teach, {3}, {hideAll(), motionHidden(), atOrigin(W::JobList), callOn(W::JobList, "showProjectWidget()"), {S::TitleProjectCount}, wnd(5, 26)}, Tail::Full},
        {false, Teach, {4}, {hideAll(), atOrigin(W::ProgramEditor), {S::OpenJobUnlessTaskOrPunch}, onEditor(&ProgramEditorLink::resetEditButtons), onEditor(&ProgramEditorLink::refreshPageTitle), wnd(6, 16)}, Tail::Full},
        {false, Teach, {6}, {hideAll(), {S::Show, W::StartWindow}}, Tail::FirstHalf},
        {false, Teach, {8}, {hideAll(), motionHidden(), atOrigin(W::ProcessMenu), page(W::ProcessMenu, 0), callOn(W::ProcessMenu, "arrangeMenuButtons()"), title(8, 0, 0), wnd(2, 28)}, Tail::Full},
        {false, Teach, {9}, {hideAll(), open(W::VariablesPage), title(9, 0, 0), wnd(3, 19)}, Tail::Full},
        {false, Teach, {11}, {hideAll(), atOrigin(W::PunchScreens), callOn(W::PunchScreens, "showCurrentProgram()"), {S::TitleRows, W::ScreenCount, nullptr, 4, 0}, wnd(6)}, Tail::Full},
        {false, Teach, {}, {hideAll()}, Tail::Full},

        // Normal process, remote or run mode: settings, job list, process menu
        // and start window cannot be opened.
        {false, NotTeach, {0}, {hideAll(), open(W::UserPage), title(0, 0, 0), wnd(0)}, Tail::Full},
        {false, NotTeach, {2}, {hideAll(), atOrigin(W::StateMenu), page(W::StateMenu, 0), title(2, 0, 0), wnd(4)}, Tail::Full},
        {false, Run, {4}, {hideAll(), atOrigin(W::ProgramEditor), {S::OpenJobUnlessTask}, {S::TitleRows, W::ScreenCount, nullptr, 4, 0}, wnd(6, 16)}, Tail::Full},
        {false, Remote, {4}, {hideAll(), atOrigin(W::ProgramEditor), title(4, 20, 0), onEditor(&ProgramEditorLink::showReservation), wnd(6, 16)}, Tail::Full},
        {false, NotTeach, {9}, {hideAll(), {S::Debug, W::ScreenCount, "创建变量界面"}, open(W::VariablesPage), title(9, 0, 0), wnd(3)}, Tail::Full},
        {false, NotTeach, {10}, {hideAll(), atOrigin(W::SettingsHub), wnd(1)}, Tail::Full},
        {false, NotTeach, {11}, {hideAll(), hideAll(), atOrigin(W::PunchScreens), callOn(W::PunchScreens, "showRunPage()"), {S::TitleRows, W::ScreenCount, nullptr, 4, 0}, wnd(6)}, Tail::Full},
        {false, NotTeach, {}, {hideAll()}, Tail::Full},

        // Special process (XML projects), teach mode; currentWndPage stays.
        {true, Teach, {0}, {hideAll(), open(W::UserPage), title(0, 0, 0), wnd(0)}, Tail::Full},
        {true, Teach, {1, 10}, {hideAll(), atOrigin(W::SettingsHub), title(1, 0, 0), wnd(1)}, Tail::Full},
        {true, Teach, {2}, {hideAll(), atOrigin(W::StateMenu), page(W::StateMenu, 0), title(2, 0, 0), wnd(4)}, Tail::Full},
        {true, Teach, {3}, {hideAll(), {S::Show, W::ProcessMenu}, callOn(W::ProcessMenu, "showXmlProjectListPage()"), {S::MoveToOrigin, W::ProcessMenu}, title(8, 64, 0), wnd(2)}, Tail::Full},
        {true, Teach, {4}, {hideAll(), {S::Show, W::ProcessMenu}, page(W::ProcessMenu, 9), callOn(W::ProcessMenu, "setXmlEditMode()"), {S::OpenXmlProject}, {S::MoveToOrigin, W::ProcessMenu}, title(8, 65, 0), wnd(2)}, Tail::Full},
        {true, Teach, {6}, {hideAll(), {S::Show, W::StartWindow}}, Tail::FirstHalf},
        {true, Teach, {8}, {hideAll(), atOrigin(W::ProcessMenu), page(W::ProcessMenu, 0), title(8, 0, 0), wnd(2)}, Tail::Full},
        {true, Teach, {9}, {hideAll(), open(W::VariablesPage), title(9, 0, 0), wnd(3)}, Tail::Full},
        {true, Teach, {}, {hideAll()}, Tail::Full},

        // Special process, remote or run mode: nothing is hidden wholesale.
        {true, NotTeach, {2}, {{S::AcceptRunModeSpeed}, hide(W::JobList), hide(W::ProcessMenu), hide(W::ProgramEditor), hide(W::SettingsHub), motionHidden(), atOrigin(W::StateMenu), page(W::StateMenu, 0), title(2, 0, 0), wnd(4)}, Tail::None},
        {true, NotTeach, {4}, {{S::AcceptRunModeSpeed}, hide(W::SettingsHub), hide(W::JobList), hide(W::ProgramEditor), hide(W::StateMenu), {S::Show, W::ProcessMenu}, page(W::ProcessMenu, 9), callOn(W::ProcessMenu, "showXmlRunPage()"), title(8, 65, 0), {S::OpenXmlProject}, {S::MoveToOrigin, W::ProcessMenu}, wnd(2),
                               {S::RemoteOnly}, hide(W::ProcessMenu), atOrigin(W::ProgramEditor), title(4, 20, 0), onEditor(&ProgramEditorLink::showReservation), wnd(6)}, Tail::None},
        {true, NotTeach, {9}, {{S::AcceptRunModeSpeed}, hide(W::SettingsHub), hide(W::JobList), hide(W::ProcessMenu), hide(W::StateMenu), hide(W::ProgramEditor), title(9, 0, 0), open(W::VariablesPage), wnd(3)}, Tail::None},
        {true, NotTeach, {10}, {{S::AcceptRunModeSpeed}, hide(W::JobList), hide(W::ProcessMenu), hide(W::StateMenu), hide(W::ProgramEditor), atOrigin(W::SettingsHub), wnd(1)}, Tail::None},
        {true, NotTeach, {}, {{S::AcceptRunModeSpeed}}, Tail::Full},
    };
    return table;
}

const PageRow *findRow(bool special, int mode, int type)
{
    const PageRow *fallback = nullptr;
    for (const PageRow &row : pageTable()) {
        if (row.special != special || !(row.modes & mode))
            continue;
        if (row.types.empty()) {
            if (!fallback)
                fallback = &row;
            continue;
        }
        for (int t : row.types)
            if (t == type)
                return &row;
    }
    return fallback;
}

// ---- connections between the screens ----

struct Link {
    W::Screen sender;          // ScreenCount: the window manager
    const char *signal;
    W::Screen receiver;
    const char *slot;
};
const W::Screen Self = W::ScreenCount;

const Link links[] = {
    {W::SettingsHub, "signal_reflashOtherIOPortList()", W::ProcessMenu, "slot_reflashTechnologyIOPortList()"},
    {W::ProgramEditor, "robot_job_status(int,int,int)", Self, "wm_startJobSend(int,int,int)"},
    {W::JobList, "signal_openCommandInsertWndForExistJob(QString)", Self, "wm_openJobfile(QString)"},
    {W::JobList, "signal_openCommandInsertWndForNewJob(QString)", Self, "wm_openCmdInsertWndForNewJob(QString)"},
    {W::JobList, "signal_showJobFile(int)", Self, "show(int)"},
    {W::ProcessMenu, "signal_showJobFile(int)", Self, "show(int)"},
    {W::ProgramEditor, "signal_callopenProjectWnd()", Self, "wm_callopenproject()"},
    {W::ProgramEditor, "OpenControllerNewJobFileDisplay(QString,int)", Self, "wm_openControllerJobfile(QString,int)"},
    {W::ProgramEditor, "ci_WidgetTitle(int,int,int)", Self, "wm_shownumci(int,int,int)"},
    {W::ProcessMenu, "tnw_WidgetTitle(int,int,int)", Self, "wm_shownumci(int,int,int)"},
    {Self, "wm_step_sig()", W::ProgramEditor, "stepProcessRespond()"},
    {W::JobList, "signal_widgetTitle(int,int,int)", Self, "wm_shownumcpw(int,int,int)"},
    {W::StateMenu, "vw_WidgetTitle(int,int,int)", Self, "wm_shownumvw(int,int,int)"},
    {W::SettingsHub, "sw_WidgetTitle(int,int,int)", Self, "wm_shownumvw(int,int,int)"},
    {W::SettingsHub, "signal_callopenProjectWnd(int)", Self, "wm_callopenproject(int)"},
    {W::SettingsHub, "signal_projectListAsModbus()", Self, "wm_callopenprojectAsModbus()"},
    {W::SettingsHub, "signal_projectListAsRemote()", Self, "wm_callopenprojectAsRemote()"},
    {Self, "wm_start_sig_R1()", W::ProgramEditor, "startMoreRobotR1()"},
    {Self, "wm_start_sig_R2()", W::ProgramEditor, "startMoreRobotR2()"},
    {Self, "wm_start_sig_R3()", W::ProgramEditor, "startMoreRobotR3()"},
    {Self, "wm_start_sig_R4()", W::ProgramEditor, "startMoreRobotR4()"},
    {W::FileTransfer, "reflushprolist()", W::JobList, "reloadProjectlist()"},
    {W::FileTransfer, "reflushprolistP()", Self, "signal_reflushprolistP()"},
    {W::FileTransfer, "reflushprolistPunch()", Self, "signal_reflushprolistPunch()"},
    {Self, "modifyRemoteJobSet(int)", W::JobList, "remoteJobSet(int)"},
};

struct ScreenInfo { const char *title; bool hasPage; const char *pageName; };
const ScreenInfo screenInfo[W::ScreenCount] = {
    {"用户", true, "UserStackedWidget"},
    {"设置", true, "SetingWidget"},
    {"状态", true, "StateWidget"},
    // Named as the title bar names them (the 工程 and 程序 menu buttons).
    {"工程预览", true, "CreatProjectWidget"},
    {"程序指令", true, "CommandInsert"},
    {"启动", true, "WaitingWnd"},
    {"工艺", true, "TechnologyWidget"},
    {"变量", true, "variableSelectWidget"},
    {"冲压", true, "PunchTechnologyWidget"},
    {"", false, "PointToPointCommand"},
    {"", false, "WeldingCMD"},
    {"", false, "TcpUpDownFile"},
    {"", false, "PthreadWidget"},
};

// Screens that the window manager opens through their accessor (which places
// and shows them) rather than keeping one object.
bool opensThroughAccessor(W::Screen s) { return s == W::UserPage || s == W::VariablesPage; }

// Screens laid out for the enlarged layout once, when they join the main
// window.
bool isScaled(W::Screen s)
{
    return s == W::JobList || s == W::ProgramEditor || s == W::SettingsHub || s == W::ProcessMenu || s == W::StateMenu;
}

// Screens their accessors made before the window manager existed; it takes
// them when it is made.
QPointer<QObject> &pendingScreen(W::Screen s)
{
    static QPointer<QObject> pending[W::ScreenCount];
    return pending[s];
}

} // namespace

// ---- the steps ----

struct PageStepRunner {
    WindowsManager *wm;
    int mode;

    QObject *obj(W::Screen s) { return wm->screen(s); }
    QWidget *widget(W::Screen s) { return wm->screenWidget(s); }

    // False stops the row.
    bool run(const PageStep &step)
    {
        switch (step.op) {
        case S::HideAll: wm->hideAllWindows(); break;
        case S::HideMotionEditor: call(obj(W::MotionEditor), "hideEditor()"); break;
        case S::ShowAtOrigin: wm->showAtOrigin(step.screen); break;
        case S::Show:
            if (QWidget *w = widget(step.screen)) {
                w->show();
                w->raise();
            }
            break;
        case S::MoveToOrigin:
            if (QWidget *w = widget(step.screen))
                w->move(TeachBoxWidgetFoundation::pageOriginX, TeachBoxWidgetFoundation::pageOriginY);
            break;
        case S::Hide:
            // A screen not made yet is not shown either.
            if (QWidget *w = wm->existingScreenWidget(step.screen))
                w->hide();
            break;
        case S::Page:
            if (auto *stack = qobject_cast<QStackedWidget *>(widget(step.screen)))
                if (step.a < stack->count())
                    stack->setCurrentIndex(step.a);
            break;
        case S::Call: call(obj(step.screen), step.method); break;
        case S::EditorCall:
            if (ProgramEditorLink *editor = wm->programEditor())
                (editor->*step.editorCall)();
            break;
        case S::OpenXmlProject: call(obj(W::ProcessMenu), "openXmlProject(QString)", arg(App::xmlName)); break;
        case S::Open:
            if (accessorOf(step.screen)) {
                accessorOf(step.screen)();
            } else {
                ScreenPlaceholder *p = ScreenPlaceholder::open(QLatin1String(screenInfo[step.screen].pageName),
                                                           WindowsManager::screenTitle(step.screen), wm->m_mainWindow);
                QObject::connect(p, &ScreenPlaceholder::returnRequested, p, &QWidget::close, Qt::UniqueConnection);
            }
            break;
        case S::OpenJobUnlessTaskOrPunch:
            if (!App::backgroundTaskEditing && App::specialProcess != 2)
                wm->wm_openJobfile(openJobName(currentRobot));
            break;
        case S::OpenJobUnlessTask:
            if (!App::backgroundTaskEditing)
                wm->wm_openJobfile(openJobName(currentRobot));
            break;
        case S::Title: emit wm->WidgetTitle(step.a, step.b, step.c); break;
        case S::TitleRows: emit wm->WidgetTitle(step.a, step.b, wm->editorRows()); break;
        case S::TitleProjectCount: emit wm->WidgetTitle(3, 0, callFor<int>(obj(W::JobList), "projectCount()", 0)); break;
        case S::SetWnd:
            currentWnd = step.a;
            if (step.b >= 0)
                currentWndPage = step.b;
            break;
        case S::Debug: qDebug().noquote() << QString::fromUtf8(step.method); break;
        case S::AcceptRunModeSpeed: RobotView::acceptRunModeSpeed(); break;
        case S::RemoteOnly: return mode == Remote;
        }
        return true;
    }
};

// ---- the window manager ----

WindowsManager *WindowsManager::existingInstance()
{
    return s_manager;
}

WindowsManager *WindowsManager::getInstance()
{
    if (!s_manager) {
        // No screen is made here: each is made when it is first asked for.
        s_manager = new WindowsManager;
        for (int s = 0; s < ScreenCount; ++s) {
            if (QObject *made = pendingScreen(Screen(s))) {
                pendingScreen(Screen(s)) = nullptr;
                s_manager->take(Screen(s), made);
            }
        }
        s_manager->connectScreens();
    }
    return s_manager;
}

WindowsManager::WindowsManager()
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("WindowsManager"));
    // Never on screen, even if something calls the inherited show().
    setAttribute(Qt::WA_DontShowOnScreen);
    TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("WindowsManager"), this);
    if (!accessorOf(StateMenu))
        accessorOf(StateMenu) = [] { return static_cast<QObject *>(StateWidget::getInstance()); };
    if (!accessorOf(StartWindow))
        accessorOf(StartWindow) = [] { return static_cast<QObject *>(WaitingWnd::getInstance()); };
    if (!accessorOf(UserPage))
        accessorOf(UserPage) = [] { return static_cast<QObject *>(UserStackedWidget::getInstance().data()); };
    // The log viewer asks for the settings page through the storage layer.
    if (!StorageLinks::showWindow)
        StorageLinks::showWindow = [](int type) { WindowsManager::getInstance()->show(type); };
}

void WindowsManager::registerScreen(Screen screen, std::function<QObject *()> accessor)
{
    if (screen < 0 || screen >= ScreenCount)
        return;
    accessorOf(screen) = std::move(accessor);
    if (!s_manager)
        return;
    // A screen already asked for (its stand-in or an object of an earlier
    // accessor) is replaced at once; otherwise it is made on first use.
    const bool asked = s_manager->m_placeholders[screen] || s_manager->m_screens[screen];
    if (QWidget *placeholder = s_manager->m_placeholders[screen]) {
        s_manager->m_placeholders[screen] = nullptr;
        placeholder->deleteLater();
    }
    s_manager->m_screens[screen] = nullptr;
    if (asked)
        s_manager->instantiate(screen);
    s_manager->connectScreens();
}

void WindowsManager::adopt(Screen screen, QObject *object)
{
    if (screen < 0 || screen >= ScreenCount || !object)
        return;
    if (!s_manager) {
        pendingScreen(screen) = object;
        return;
    }
    s_manager->take(screen, object);
}

void WindowsManager::take(Screen s, QObject *object)
{
    if (!object || m_screens[s] == object)
        return;
    if (QWidget *placeholder = m_placeholders[s]) {
        m_placeholders[s] = nullptr;
        placeholder->deleteLater();
    }
    m_screens[s] = object;
    if (m_mainWindow)
        placeOnMainWindow(s);
    connectScreens();
}

// A screen joins the main window as a hidden child and, in the enlarged
// layout, is scaled (once: when it joins).
void WindowsManager::placeOnMainWindow(Screen s)
{
    QWidget *w = qobject_cast<QWidget *>(m_screens[s].data());
    if (!w || opensThroughAccessor(s))
        return;
    if (w->parentWidget() != m_mainWindow)
        w->setParent(m_mainWindow);
    if (isScaled(s))
        call(w, "adjustLayout()");
}

QString WindowsManager::screenTitle(Screen screen)
{
    if (screen < 0 || screen >= ScreenCount)
        return QString();
    return tr(screenInfo[screen].title);
}

void WindowsManager::instantiate(Screen s)
{
    if (m_screens[s] || opensThroughAccessor(s))
        return;
    if (accessorOf(s)) {
        // The accessor normally adopts what it makes; one that does not (a
        // stand-in of a test) is taken here.
        take(s, accessorOf(s)());
        return;
    }
    if (!screenInfo[s].hasPage)
        return;
    auto *placeholder = new ScreenPlaceholder(QLatin1String(screenInfo[s].pageName), screenTitle(s), m_mainWindow, 4);
    placeholder->hide();
    // Its return button leaves the stand-in page; the menu stays where it is.
    connect(placeholder, &ScreenPlaceholder::returnRequested, placeholder, &QWidget::hide);
    m_placeholders[s] = placeholder;
}

QObject *WindowsManager::screen(Screen s)
{
    // Made on the first call; a screen opened through its own accessor is
    // only looked up.
    if (s >= 0 && s < ScreenCount && !opensThroughAccessor(s) && !m_screens[s] && !m_placeholders[s])
        instantiate(s);
    return existingScreen(s);
}

QWidget *WindowsManager::screenWidget(Screen s)
{
    return qobject_cast<QWidget *>(screen(s));
}

ProgramEditorLink *WindowsManager::programEditor()
{
    QObject *page = screen(ProgramEditor);
    if (!page)
        return nullptr;
    auto *editor = dynamic_cast<ProgramEditorLink *>(page);
    if (!editor && !ScreenLinks::isStandIn(qobject_cast<QWidget *>(page)))
        ScreenLinks::reportMissingInterface(screenInfo[ProgramEditor].pageName, "ProgramEditorLink");
    return editor;
}

ProgramEditorLink *WindowsManager::existingProgramEditor() const
{
    return dynamic_cast<ProgramEditorLink *>(existingScreen(ProgramEditor));
}

QObject *WindowsManager::existingScreen(Screen s) const
{
    if (s < 0 || s >= ScreenCount)
        return nullptr;
    if (opensThroughAccessor(s)) {
        if (QPointer<QWidget> page = TeachBoxWidgetFoundation::findMainPage(QLatin1String(screenInfo[s].pageName)))
            return page.data();
        return nullptr;
    }
    if (m_screens[s])
        return m_screens[s];
    return m_placeholders[s];
}

QWidget *WindowsManager::existingScreenWidget(Screen s) const
{
    return qobject_cast<QWidget *>(existingScreen(s));
}

void WindowsManager::connectScreens()
{
    // The pendant keys of the robot object, once.
    if (!m_robotKeysConnected) {
        if (auto *robot = qobject_cast<Robot *>(RobotView::robotObject())) {
            m_robotKeysConnected = true;
            connect(robot, &Robot::robot_key_sig_keydown, this, &WindowsManager::wm_keyboardSetInvisable);
            connect(robot, &Robot::robot_key_sig_userWindows, this, &WindowsManager::wm_userWindowProcess);
            connect(robot, &Robot::robot_key_sig_settingWindows, this, &WindowsManager::wm_settingWindowProcess);
            connect(robot, &Robot::robot_key_sig_stateWindows, this, &WindowsManager::wm_variableWindowProcess);
            connect(robot, &Robot::robot_key_sig_projectWindows, this, &WindowsManager::wm_projectWindowProcess);
            connect(robot, &Robot::robot_key_sig_initProjectAllBtns, this, &WindowsManager::wm_initProjectAllBtns);
            connect(robot, &Robot::robot_key_sig_jobWindows, this, &WindowsManager::wm_jobWindowProcess);
            connect(robot, &Robot::robot_key_sig_stepPressed, this, &WindowsManager::wm_stepProcess);
            connect(robot, &Robot::robot_key_sig_startRequest, this, &WindowsManager::wm_startProcess);
            connect(robot, &Robot::robot_key_sig_stopRequest, this, &WindowsManager::wm_stopProcess);
            // The screens that follow the controller's reports from the
            // first one on are made when the link first comes up, before
            // any report can arrive; the others when they are first asked
            // for.
            connect(robot, &Robot::robot_connect_succeed, this, [this](int state) {
                if (state == 0)
                    return;
                for (Screen s : {ProgramEditor, JobList})
                    if (accessorOf(s))
                        instantiate(s);
            });
        }
    }
    // The screens of the layers above, by the signatures they declare.
    for (const Link &l : links) {
        QObject *from = l.sender == Self ? static_cast<QObject *>(this) : static_cast<QObject *>(m_screens[l.sender].data());
        QObject *to = l.receiver == Self ? static_cast<QObject *>(this) : m_screens[l.receiver].data();
        if (!from || !to)
            continue;
        const QByteArray signal = QMetaObject::normalizedSignature(l.signal);
        const QByteArray slot = QMetaObject::normalizedSignature(l.slot);
        // A link to or from a stand-in page waits for the real screen.
        if (ScreenLinks::isStandIn(qobject_cast<QWidget *>(from)) || ScreenLinks::isStandIn(qobject_cast<QWidget *>(to)))
            continue;
        const int signalIndex = from->metaObject()->indexOfSignal(signal.constData());
        const int slotIndex = to->metaObject()->indexOfMethod(slot.constData());
        // Rows of the same sender, receiver and signal name are alternative
        // signatures (a screen declares the signal with "int" or with the
        // window type): a row is missing only when no alternative connects.
        const auto alternativeConnects = [&] {
            const QByteArray name = signal.left(signal.indexOf('('));
            for (const Link &other : links) {
                if (&other == &l || other.sender != l.sender || other.receiver != l.receiver)
                    continue;
                const QByteArray otherSignal = QMetaObject::normalizedSignature(other.signal);
                if (otherSignal.left(otherSignal.indexOf('(')) != name)
                    continue;
                if (from->metaObject()->indexOfSignal(otherSignal.constData()) >= 0
                    && to->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(other.slot).constData()) >= 0)
                    return true;
            }
            return false;
        };
        if ((signalIndex < 0 || slotIndex < 0) && alternativeConnects())
            continue;
        if (signalIndex < 0 || slotIndex < 0) {
            // Reported once per screen object and name, not on every pass.
            static QSet<QString> reported;
            const auto report = [](QObject *o, const char *name) {
                const QString key = QStringLiteral("%1/%2").arg(quintptr(o)).arg(QLatin1String(name));
                if (!reported.contains(key)) {
                    reported.insert(key);
                    ScreenLinks::reportMissingMethod(o->metaObject()->className(), name);
                }
            };
            if (signalIndex < 0)
                report(from, l.signal);
            if (slotIndex < 0)
                report(to, l.slot);
            continue;
        }
        const QString key = QStringLiteral("%1/%2/%3/%4")
                                .arg(quintptr(from))
                                .arg(QString::fromLatin1(signal))
                                .arg(quintptr(to))
                                .arg(QString::fromLatin1(slot));
        if (m_connected.value(key))
            continue;
        QObject::connect(from, from->metaObject()->method(signalIndex), to, to->metaObject()->method(slotIndex));
        m_connected.insert(key, true);
    }
}

void WindowsManager::attachScreens(QWidget *mainWindow)
{
    m_mainWindow = mainWindow;
    // The screens made so far join the main window now, the others when they
    // are made.
    for (int s = 0; s < ScreenCount; ++s)
        if (m_screens[s])
            placeOnMainWindow(Screen(s));
    for (QPointer<QWidget> &placeholder : m_placeholders)
        if (placeholder)
            placeholder->setParent(mainWindow);
    PromptWidget::getInstance()->setParent(mainWindow);
    PromptWidget::getInstance()->hide();
}

// Only the screens made so far: one not made yet is hidden, has no timers
// running and no picking mode set.
void WindowsManager::hideAllWindows()
{
    for (Screen s : {SettingsHub, JobList, StateMenu, ProgramEditor})
        if (QWidget *w = existingScreenWidget(s))
            w->hide();
    PromptWidget::getInstance()->close();
    call(existingScreen(SettingsHub), "resetPages()");
    if (ProgramEditorLink *editor = existingProgramEditor())
        editor->stopRefreshTimers();
    if (QWidget *w = existingScreenWidget(ProcessMenu))
        w->hide();
    call(existingScreen(SettingsHub), "setJobPickMode(bool)", arg(false));
    if (ProgramEditorLink *editor = existingProgramEditor())
        editor->setSelectingProgram(false);
    if (App::specialProcess == 2)
        if (QWidget *w = existingScreenWidget(PunchScreens))
            w->hide();
    App::modbusProgramSelecting = false;
}

void WindowsManager::showAtOrigin(Screen s)
{
    QWidget *w = screenWidget(s);
    if (!w)
        return;
    w->move(TeachBoxWidgetFoundation::pageOriginX, TeachBoxWidgetFoundation::pageOriginY);
    w->show();
    w->raise();
}

int WindowsManager::editorRows()
{
    ProgramEditorLink *editor = programEditor();
    return editor ? editor->jobTableRowCount() : 0;
}

int WindowsManager::editorPage()
{
    if (auto *stack = qobject_cast<QStackedWidget *>(screenWidget(ProgramEditor)))
        return stack->currentIndex();
    return -1;
}

void WindowsManager::runTail(int type, bool full)
{
    QWidget *welding = existingScreenWidget(WeldingEditor);
    if (welding && !welding->isHidden()) {
        welding->hide();
        if (ProgramEditorLink *editor = programEditor())
            editor->slotCmdInsertCancelClicked();
    }
    if (full && type != WT_START)
        if (QWidget *board = ControlBoard::existing())
            board->raise();
}

void WindowsManager::show(int type)
{
    const int reported = RobotView::operationMode();
    const int mode = reported == 1 ? Remote : reported == 2 ? Run : Teach;
    const PageRow *row = findRow(App::specialProcess == 1, mode, type);
    if (!row)
        return;
    PageStepRunner runner{this, mode};
    for (const PageStep &step : row->steps)
        if (!runner.run(step))
            break;
    if (row->tail != Tail::None)
        runTail(type, row->tail == Tail::Full);
}

void WindowsManager::refreshVarWindow() { emit signal_reflashVarWindow(); }

void WindowsManager::clearOpenJobNames()
{
    shownJobName.clear();
    failedJobName.clear();
}

void WindowsManager::wm_shownumci(int currendwnd, int index, int number) { emit WidgetTitle(currendwnd, index, number); }
void WindowsManager::wm_shownumcpw(int currendwnd, int index, int number) { emit WidgetTitle(currendwnd, index, number); }
void WindowsManager::wm_shownumvw(int currendwnd, int index, int number) { emit WidgetTitle(currendwnd, index, number); }

// ---- window keys ----

void WindowsManager::wm_keyboardSetInvisable()
{
    if (QPointer<VirtualKeyboard> keyboard = TeachBoxWidgetFoundation::virtualKeyboard())
        keyboard->closeIfOpen();
    if (QPointer<DigitalKeyboard> keyboard = TeachBoxWidgetFoundation::digitalKeyboard())
        keyboard->closeIfOpen();
}

void WindowsManager::wm_userWindowProcess()
{
    PageStepRunner{this, Teach}.run(open(UserPage));
}

void WindowsManager::wm_settingWindowProcess()
{
    show(WT_SETTINGS);
    if (auto *stack = qobject_cast<QStackedWidget *>(screenWidget(SettingsHub)))
        stack->setCurrentIndex(0);
}

void WindowsManager::wm_variableWindowProcess()
{
    show(WT_STATE);
}

void WindowsManager::wm_jobWindowProcess()
{
    if (editorPage() == 3) {
        if (auto *stack = qobject_cast<QStackedWidget *>(screenWidget(ProgramEditor))) {
            const int target = currentRobot == 0 ? 6 : 0;
            if (target < stack->count())
                stack->setCurrentIndex(target);
        }
    }
    App::backgroundTaskEditing = false;
    show(WT_EDITOR);
}

void WindowsManager::wm_projectWindowProcess()
{
    QObject *jobs = screen(JobList);
    if (ProgramEditorLink *editor = existingProgramEditor())
        editor->setSelectingProgram(false);
    call(existingScreen(SettingsHub), "setJobPickMode(bool)", arg(false));
    call(jobs, "resetToListMode()");
    const QString empty;
    if (WaitingWnd::getInstance()->connected) {
        call(jobs, "refreshProjectTable(int,int,QString,QString)", arg(currentRobotNumber()), arg(0), arg(empty), arg(empty));
    } else {
        call(jobs, "refreshProjectTable(int,int,QString,QString)", arg(-1), arg(0), arg(empty), arg(empty));
        call(jobs, "clearProjectTable()");
    }
    show(WT_JOBLIST);
    if (auto *stack = qobject_cast<QStackedWidget *>(screenWidget(JobList)))
        stack->setCurrentIndex(0);
    call(jobs, "refreshButtonState()");
}

void WindowsManager::wm_callopenproject(int showRobot)
{
    QObject *jobs = screen(JobList);
    if (QWidget *settings = existingScreenWidget(SettingsHub))
        settings->hide();
    showAtOrigin(JobList);
    const QString empty;
    call(jobs, "refreshProjectTable(int,int,QString,QString)", arg(showRobot), arg(0), arg(empty), arg(empty));
    call(jobs, "showSelectButtons()");
    if (auto *stack = qobject_cast<QStackedWidget *>(screenWidget(JobList)))
        stack->setCurrentIndex(0);
    emit modifyRemoteJobSet(showRobot);
}

void WindowsManager::wm_callopenproject() { wm_callopenproject(currentRobotNumber()); }
void WindowsManager::wm_callopenprojectAsModbus() { call(screen(JobList), "slot_hideDelAndOperateBtns()"); }
void WindowsManager::wm_callopenprojectAsRemote() { call(screen(JobList), "slot_hideDelAndOperateBtns()"); }

void WindowsManager::reflashCPWindow()
{
    const QString empty;
    call(screen(JobList), "refreshProjectTable(int,int,QString,QString)", arg(currentRobotNumber()), arg(0), arg(empty),
         arg(empty));
}

void WindowsManager::wm_initProjectAllBtns() { call(screen(JobList), "restoreListButtons()"); }

// ---- showing a job in the program editor ----

void WindowsManager::wm_jobFileDisplay(QString jobName) { wm_jobFileDisplay(jobName, 0); }
void WindowsManager::wm_openJobfile(QString jobName) { wm_jobFileDisplay(jobName, 1); }
void WindowsManager::wm_openControllerJobfile(QString jobName, int line) { wm_jobFileDisplay(jobName, line); }
void WindowsManager::wm_openFbJobfile(QString jobName) { wm_jobFileDisplay(jobName, -1); }

void WindowsManager::wm_jobFileDisplay(QString jobName, int line)
{
    if (currentRobot == 0)
        return;
    ProgramEditorLink *editor = programEditor();
    QWidget *editorWidget = screenWidget(ProgramEditor);
    auto noJob = [&] {
        if (!editor)
            return;
        editor->showNoJobOpen();
        editor->updateEditButtons(-1);
    };
    if (jobName.isEmpty()) {
        noJob();
        return;
    }
    if (jobName == shownJobName) {
        if (editorPage() == 5 || jobName == failedJobName) {
            noJob();
            return;
        }
        const QString openType = editor ? editor->openJobRobotType() : QString();
        const bool cooperative = editor && editor->isCooperativeJob();
        if (openType == RobotView::robotTypeCode() && cooperative == App::cooperativeRobot) {
            const int rows = editorRows();
            if (line == -1 && editor)
                editor->selectProgramLine(rows - 1);
            if (editorPage() == 0 && editorWidget && !editorWidget->isHidden()) {
                emit WidgetTitle(4, 0, rows);
                if (editor) {
                    editor->markJobDisplayed();
                    editor->setModifyState(0);
                }
            }
            return;
        }
    }
    const bool resetProgram = jobName == QLatin1String("RobotResetProgram");
    if (!resetProgram)
        setOpenJob(currentRobotNumber(), jobName);
    if (!editor || !editor->openJob(jobName)) {
        noJob();
        failedJobName = jobName;
        shownJobName = jobName;
        return;
    }
    auto *stack = qobject_cast<QStackedWidget *>(editorWidget);
    if (RobotView::operationMode() != 1 && stack) {
        if (App::isResetJob)
            stack->setCurrentIndex(0);
        else if (stack->currentIndex() == 3)
            editor->showLocalVariablePage(0);
        else
            stack->setCurrentIndex(0);
    }
    editor->refreshJobTable();
    editor->updateResetButtonVisibility();
    editor->updatePageCount();
    const int rows = editorRows();
    if (line == -1) {
        editor->selectProgramLine(rows - 1);
    } else {
        editor->endPendingOperation();
        editor->selectProgramLine(line);
    }
    if (editorPage() == 0 && editorWidget && !editorWidget->isHidden())
        emit WidgetTitle(4, 0, rows);
    editor->queryRunState();
    if (!resetProgram) {
        shownJobName = jobName;
        failedJobName.clear();
    }
}

void WindowsManager::wm_openCmdInsertWndForNewJob(QString jobName)
{
    if (App::specialProcess == 2) {
        if (QWidget *w = existingScreenWidget(PunchScreens))
            w->hide();
        if (QWidget *w = existingScreenWidget(SettingsHub))
            w->hide();
    }
    if (auto *stack = qobject_cast<QStackedWidget *>(screenWidget(ProgramEditor)))
        stack->setCurrentIndex(0);
    showAtOrigin(ProgramEditor);
    if (ProgramEditorLink *editor = programEditor()) {
        editor->openCreatedJob(jobName);
        editor->updateResetButtonVisibility();
        editor->updateEditButtons(-1);
    }
    shownJobName = jobName;
    failedJobName.clear();
    emit WidgetTitle(4, 0, editorRows());
    emit signal_showClickBtn(QStringLiteral("job"));
}

// ---- run keys ----

namespace {

void send(quint16 code, const Json::Value &request)
{
    RobotView::send(code, request);
}

// The operator asked to start a job while none is open (for `robot`, "R1"..,
// or the current one when empty).
void refuseStartWithoutJob(const QString &robot)
{
    SnackbarMessage::showMessage(
        robot + QCoreApplication::translate("WindowsManager", "未打开或找到程序，请在工程预览里打开或者新建一个程序"), 3000, 1,
        true);
}

} // namespace

bool WindowsManager::userPageExists()
{
    return !TeachBoxWidgetFoundation::findMainPage(QLatin1String(screenInfo[UserPage].pageName)).isNull();
}

void WindowsManager::wm_startProcess()
{
    if (App::specialProcess == 2)
        return;
    // No program starts while the user page exists, shown or hidden.
    if (userPageExists())
        return;
    if (QWidget *pop = ScreenLinks::screen("stateBarForRobotPopWidget"))
        pop->hide();
    if (currentRobot != 0) {
        if (RobotView::programRunStatus() == 2) {
            SnackbarMessage::showMessage(tr("程序已在运行"), 3000, 4, false);
            return;
        }
        if (RobotView::servoStatus() == 0) {
            SnackbarMessage::showMessage(tr("伺服未就绪，无法运行程序"), 3000, 4, false);
            return;
        }
        ProgramEditorLink *editor = programEditor();
        if (App::specialProcess == 0 && editor && !editor->JudgeCmdIsRightLogic())
            return;
        qDebug() << "click start button!";
        const int number = currentRobotNumber();
        // A start without an open job would ask the controller to run a job
        // with an empty name: say what is missing and send nothing.
        if (App::specialProcess == 0 && openJobName(number).isEmpty()) {
            refuseStartWithoutJob(QString());
            return;
        }
        Json::Value request = JsonPayload::robotBody(number);
        request["jobfilename"] = openJobName(number).toStdString();
        request["suffix"] = App::specialProcess == 1 ? ".xml" : ".JBR";
        // The program page takes one reply for this query and no other.
        if (editor)
            editor->runStateQuerySent();
        send(0x9102, request);
        return;
    }
    if (ProgramEditorLink *editor = programEditor()) {
        editor->resetMultiRobotStartCount();
        editor->hideMultiRobotMarkers();
    }
    const int robots = RobotView::robotSum();
    if (robots < 1 || robots > 4)
        return;
    void (WindowsManager::*const starts[4])() = {&WindowsManager::wm_start_sig_R1, &WindowsManager::wm_start_sig_R2,
                                                 &WindowsManager::wm_start_sig_R3, &WindowsManager::wm_start_sig_R4};
    for (int i = 0; i < robots; ++i)
        emit(this->*starts[i])();
}

void WindowsManager::wm_stopProcess()
{
    if (App::specialProcess == 2)
        return;
    if (currentRobot == 0) {
        Json::Value request = JsonPayload::robotBody(0);
        request["type"] = 1;
        send(0x2401, request);
        writeLog(tr("发送设置程序执行模式robot=0 type=1 "), 1);
        return;
    }
    if (RobotView::programRunStatus() != 2) {
        SnackbarMessage::showMessage(tr("当前没有运行的程序"), 3000, 4, false);
        return;
    }
    Json::Value request = JsonPayload::robotBody(currentRobot);
    request["type"] = 1;
    send(0x2401, request);
    // The log names the robot that was stopped.
    writeLog(tr("发送设置程序执行模式robot=%1 type=1 ").arg(currentRobot), 1);
}

void WindowsManager::wm_stepProcess()
{
    if (!checkTechnicianLevel(App::userLevel, tr("单步")))
        return;
    const bool teach = RobotView::operationMode() == 0;
    const bool deadman = RobotView::deadmanState() == 1;
    const bool servoRunning = RobotView::servoStatus() == 3;
    const bool programRunning = RobotView::programRunStatus() == 2;
    // The program editor takes the step: in the special process always (it
    // is made for it), else only while it is shown.
    QWidget *editor = existingScreenWidget(ProgramEditor);
    const bool editorShown = editor && !editor->isHidden();
    if (App::specialProcess == 1) {
        if (teach && deadman && servoRunning) {
            editor = screenWidget(ProgramEditor);
            if (auto *stack = qobject_cast<QStackedWidget *>(editor))
                stack->setCurrentIndex(0);
            emit wm_step_sig();
        }
        return;
    }
    if (App::specialProcess == 2) {
        if (editorShown && teach && deadman && !programRunning && servoRunning)
            emit wm_step_sig();
        return;
    }
    if (editorShown && teach && deadman) {
        if (!programRunning && servoRunning)
            emit wm_step_sig();
        return;
    }
    // A background-task program is stepped from its own screen while it is
    // shown (the screen comes and goes: it is looked up each time).
    QWidget *tasks = ScreenLinks::screen("PthreadWidget");
    if (App::backgroundTaskEditing && tasks && !tasks->isHidden() && teach && deadman) {
        if (!hasMethod(tasks, "slot_jbpStepProcessRespond()"))
            return;
        const QMetaObject::Connection once =
            connect(this, SIGNAL(jbp_step_sig()), tasks, SLOT(slot_jbpStepProcessRespond()));
        emit jbp_step_sig();
        disconnect(once);
    }
}

void WindowsManager::wm_startJobSend(int rtype, int proRunStatus, int continueRun)
{
    ProgramEditorLink *editor = programEditor();
    Json::Value request = JsonPayload::robotBody(rtype);
    request["continueRun"] = continueRun;
    if (App::specialProcess == 1) {
        if (proRunStatus != 0 && proRunStatus != 1)
            return;
        request["jobname"] = callFor<QString>(screen(ProcessMenu), "xmlJobName()", QString()).toStdString();
        request["line"] = 1;
        send(0x2501, request);
        return;
    }
    if (currentRobot != 0) {
        const int line = editor ? editor->startLine() : 1;
        if (proRunStatus != 0 && proRunStatus != 1)
            return;
        qDebug() << "641 click start button ";
        const QString jobName = openJobName(currentRobotNumber());
        if (jobName.isEmpty()) {
            refuseStartWithoutJob(QString());
            return;
        }
        request["jobname"] = jobName.toStdString();
        request["line"] = line;
        send(0x2501, request);
        return;
    }
    if (rtype < 1 || rtype > 4)
        return;
    const QString jobName = editor ? editor->multiRobotJobName(rtype) : QString();
    if (jobName.isEmpty()) {
        refuseStartWithoutJob(QStringLiteral("R%1").arg(rtype));
        return;
    }
    request["jobname"] = jobName.toStdString();
    request["line"] = editor->startLineOfRobot(rtype);
    send(0x2501, request);
    writeLog(tr("多机模式发送机器人%1程序发送完毕").arg(rtype), 1);
}
