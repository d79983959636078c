#include "buttondispatch.h"

#include "app.h"
#include "buttonwidget.h"
#include "digitalkeyboard.h"
#include "layerhooks.h"
#include "maskwidget.h"
#include "permissions.h"
#include "popwidget.h"
#include "robot.h"
#include "robottypes.h"
#include "snackbarmessage.h"
#include "teachboxwidgetfoundation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QStackedWidget>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ButtonWidget", text);
}

// A registered, live widget of that class, or null.
QWidget *registered(const char *name, const char *className)
{
    QPointer<QWidget> w = TeachBoxWidgetFoundation::findGlobalWidget(QString::fromLatin1(name));
    return (!w.isNull() && w->inherits(className)) ? w.data() : nullptr;
}

// A button's target lacks the slot its name dispatches to: a wiring fault.
void reportMissingSlot(QObject *target, const char *method)
{
    const QString what = QStringLiteral("image button: no %1 on %2")
                             .arg(QLatin1String(method), QLatin1String(target->metaObject()->className()));
    qWarning().noquote() << what;
    if (foundationHooks().wiringFault)
        foundationHooks().wiringFault(what);
}

// Calls a slot (or emits a signal) of a screen by its name: the buttons'
// actions are defined by their object names.
void invoke(QObject *target, const char *method)
{
    if (target && !QMetaObject::invokeMethod(target, method))
        reportMissingSlot(target, method);
}

void invoke(QObject *target, const char *method, int value)
{
    if (target && !QMetaObject::invokeMethod(target, method, Q_ARG(int, value)))
        reportMissingSlot(target, method);
}

// The one live instance of a singleton screen that is not in the registry.
QWidget *instanceOf(const char *className)
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *w : widgets) {
        if (w->inherits(className))
            return w;
    }
    return nullptr;
}

void hideMask()
{
    if (QPointer<MaskWidget> mask = TeachBoxWidgetFoundation::maskWidget())
        mask->hide();
}

// Closing a pop-up: the mask first, then the pop-up.
void closePopup(QWidget *popup)
{
    hideMask();
    if (popup)
        popup->hide();
}

bool permitted(const char *popupClass, const char *operation)
{
    return checkTechnicianLevel(App::userLevel, QCoreApplication::translate(popupClass, operation));
}

template <size_t N>
int indexOf(const QString &name, const char *const (&names)[N])
{
    for (size_t i = 0; i < N; ++i) {
        if (name == tr(names[i]))
            return int(i);
    }
    return -1;
}

bool keypadRows(const QString &name)
{
    QPointer<DigitalKeyboard> pad = TeachBoxWidgetFoundation::digitalKeyboard();
    if (pad.isNull())
        return false;
    static const char *const keys[] = {"buttonWidget0", "buttonWidget1", "buttonWidget2", "buttonWidget3",
                                       "buttonWidget4", "buttonWidget5", "buttonWidget6", "buttonWidget7",
                                       "buttonWidget8", "buttonWidget9", "buttonWidgetDot", "buttonWidgetMinus"};
    static const char *const texts[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "-"};
    const int key = indexOf(name, keys);
    if (key >= 0) {
        pad->insertText(QString::fromLatin1(texts[key]));
        return true;
    }
    if (name == tr("buttonWidgetDelete")) {
        pad->backspace();
        return true;
    }
    if (name == tr("buttonWidgetConfirm")) {
        pad->finishInput();
        return true;
    }
    return false;
}

void programListRows(const QString &name)
{
    QWidget *list = registered("creatprojectWidget", "CreatProjectWidget");
    if (name == tr("projectOperationButton"))
        invoke(list, "onOperationButtonReleased");
    QWidget *popup = registered("OperationForButtonPopWidget", "OperationForButtonPopWidget");
    if (!popup)
        return;
    if (name == tr("CopyProjectButton")) {
        invoke(list, "copyTheProject");
        closePopup(popup);
    } else if (name == tr("RenameProjectButton")) {
        invoke(list, "renameTheProject");
        closePopup(popup);
    } else if (name == tr("DelQueryProjectButton")) {
        invoke(list, App::userLevel != 0 ? "changeToMutilSelection" : "changeToSignalSelection");
        invoke(list, "delQueryTheProject");
        closePopup(popup);
    } else if (name == tr("SetMainProjectButton")) {
        invoke(popup, "onMainProgramClicked");
    }
}

void statusBarRows(const QString &name)
{
    QPointer<QWidget> main = TeachBoxWidgetFoundation::mainWindow();
    if (main.isNull())
        return;
    static const char *const indicators[] = {"m_pWidgetModeState", "m_pWidgetServerState", "m_pWidgetProgramState",
                                             "m_pWidgetSpeedState", "m_pWidgetRobotState", "m_pWidgetToolstate",
                                             "m_pWidgetTechnologyState", "m_pWidgetCoordState"};
    static const char *const openers[] = {"showTeachModePopWidget", "showServoStatePopWidget", "showProgramPopWidget",
                                          "showSpeedPopWidget", "showRobotPopWidget", "showToolPopWidget",
                                          "showTechnologyPopWidget", "showCoordPopWidget"};
    const int i = indexOf(name, indicators);
    if (i >= 0)
        invoke(main.data(), openers[i]);
}

void editorAndTaskRows(const QString &name)
{
    QWidget *editor = registered("commandinsert", "CommandInsert");
    if (editor && name == tr("m_pBtnSetPositonCursor"))
        invoke(editor, "clickCmdOperationButton");
    if (editor && name == tr("m_pBtnVariate"))
        invoke(editor, "clickVariateButton");
    if (name == tr("xmlOperationBtn"))
        invoke(instanceOf("TechnologyWidget"), "showXmlButtonPopup");
    QWidget *tasks = registered("PthreadWidget", "PthreadWidget");
    if (tasks && name == tr("m_pBtnJbpMore"))
        invoke(tasks, "slot_clickjbpMoreButton");
    if (tasks && name == tr("OperationPthread_Button"))
        invoke(tasks, "slot_clickOperationPthreadButton");
}

void statusPopupRows(const QString &name)
{
    if (QWidget *mode = registered("stateBarForTeachModePopWidget", "StateBarForTeachModePopWidget")) {
        static const char *const keys[] = {"buttonWidgetForMode1", "buttonWidgetForMode2", "buttonWidgetForMode3"};
        static const char *const slotNames[] = {"selectTeachMode", "selectRunMode", "selectRemoteMode"};
        const int i = indexOf(name, keys);
        if (i >= 0)
            invoke(mode, slotNames[i]);
    }
    if (QWidget *servo = registered("stateBarForServoStatePopWidget", "StateBarForServoStatePopWidget")) {
        if (name == tr("buttonWidgetForServoState1"))
            invoke(servo, "servoOff");
        else if (name == tr("buttonWidgetForServoState2"))
            invoke(servo, "servoOn");
    }
    if (QWidget *program = registered("stateBarForProgramPopWidget", "StateBarForProgramPopWidget")) {
        static const char *const keys[] = {"buttonWidgetForStart", "buttonWidgetForPause", "buttonWidgetForSetp"};
        static const char *const signalNames[] = {"statebar_soft_sig_startRequest", "statebar_soft_sig_stopRequest",
                                                  "statebar_soft_sig_stepRequest"};
        const int i = indexOf(name, keys);
        if (i >= 0) {
            invoke(program, signalNames[i]);
            closePopup(program);
        }
    }
    if (QWidget *speed = registered("stateBarForSpeedPopWidget", "StateBarForSpeedPopWidget")) {
        static const char *const values[] = {"buttonWidgetFor3_", "buttonWidgetFor2_", "buttonWidgetFor1_",
                                             "buttonWidgetFor1", "buttonWidgetFor5", "buttonWidgetFor15",
                                             "buttonWidgetFor25", "buttonWidgetFor50", "buttonWidgetFor75",
                                             "buttonWidgetFor90", "buttonWidgetFor100"};
        static const int speeds[] = {103, 102, 101, 1, 5, 15, 25, 50, 75, 90, 100};
        if (speed->height() == 60) {
            if (name == tr("buttonWidgetForCurrent"))
                invoke(speed, "onCurrentClicked");
            else if (name == tr("buttonWidgetForMinus"))
                invoke(speed, "onMinusButtonClicked");
            else if (name == tr("buttonWidgetForPlus"))
                invoke(speed, "onAddButtonClicked");
        } else {
            const int i = indexOf(name, values);
            if (i >= 0)
                invoke(speed, "onValueButtonClicked", speeds[i]);
            if (i < 0 && name == tr("buttonWidgetForCurrent")) {
                invoke(speed, "onCurrentClicked");
            } else if (Robot::getInstance()->connected) {
                // Fold the expanded speed pop-up back to its current value.
                speed->resize(speed->width(), 60);
                for (const char *value : values) {
                    if (QWidget *b = speed->findChild<QWidget *>(QString::fromLatin1(value)))
                        b->hide();
                }
                if (auto *pop = qobject_cast<PopWidget *>(speed))
                    pop->resizeFrame();
            } else {
                SnackbarMessage::showMessage(tr("请连接控制器！"), 3000, 4, true);
            }
        }
    }
    if (QWidget *robots = registered("stateBarForRobotPopWidget", "StateBarForRobotPopWidget")) {
        static const char *const keys[] = {"buttonWidgetForRobot1", "buttonWidgetForRobot2", "buttonWidgetForRobot3",
                                           "buttonWidgetForRobot4", "buttonWidgetForRobotAll"};
        static const char *const slotNames[] = {"selectRobot1", "selectRobot2", "selectRobot3", "selectRobot4",
                                            "selectAllRobots"};
        const int i = indexOf(name, keys);
        if (i >= 0)
            invoke(robots, slotNames[i]);
    }
    if (QWidget *tools = registered("stateBarForToolPopWidget", "StateBarForToolPopWidget")) {
        static const char *const keys[] = {"buttonWidgetForNotool", "buttonWidgetForTool1", "buttonWidgetForTool2",
                                           "buttonWidgetForTool3", "buttonWidgetForTool4", "buttonWidgetForTool5",
                                           "buttonWidgetForTool6", "buttonWidgetForTool7", "buttonWidgetForTool8",
                                           "buttonWidgetForTool9"};
        static const char *const slotNames[] = {"selectNoTool", "selectTool1", "selectTool2", "selectTool3", "selectTool4",
                                            "selectTool5", "selectTool6", "selectTool7", "selectTool8", "selectTool9"};
        const int i = indexOf(name, keys);
        if (i >= 0)
            invoke(tools, slotNames[i]);
    }
    if (QWidget *process = registered("stateBarForTechnologyPopWidget", "StateBarForTechnologyPopWidget")) {
        static const char *const keys[] = {"buttonWidgetForNormal", "buttonWidgetForWeld", "buttonWidgetForLaser",
                                           "buttonWidgetForPallet"};
        const int i = indexOf(name, keys);
        if (i >= 0) {
            Robot::getInstance()->setWeldManulOperateVisible(i);
            closePopup(process);
        }
    }
    if (QWidget *coord = registered("stateBarForCoordPopWidget", "StateBarForCoordPopWidget")) {
        static const char *const keys[] = {"buttonWidgetForCoord1", "buttonWidgetForCoord2", "buttonWidgetForCoord3",
                                           "buttonWidgetForCoord4"};
        static const char *const slotNames[] = {"selectJointCoord", "selectCartesianCoord", "selectToolCoord",
                                            "selectUserCoord"};
        const int i = indexOf(name, keys);
        if (i >= 0)
            invoke(coord, slotNames[i]);
    }
}

void taskPopupRows(const QString &name)
{
    QWidget *tasks = registered("PthreadWidget", "PthreadWidget");
    if (QWidget *jbp = registered("JbpOperationForButtonPopWidget", "JbpOperationForButtonPopWidget")) {
        static const char *const keys[] = {"CopyJbpButton", "DeleteSomeJbpButton", "MoveJbpButton", "CutJbpButton"};
        static const char *const operations[] = {"批量复制指令", "批量删除指令", "移动指令", "剪切指令"};
        const int i = indexOf(name, keys);
        if (i >= 0) {
            if (permitted("JbpOperationForButtonPopWidget", operations[i]))
                invoke(tasks, "slot_jbpOperateyByWidget", i + 1);
            closePopup(jbp);
        } else if (name == tr("LogoutJbpButton")) {
            invoke(jbp, "onLogoutClicked");
        }
    }
    if (QWidget *files = registered("PthreadOperationForButtonPopWidget", "PthreadOperationForButtonPopWidget")) {
        static const char *const keys[] = {"CopyPthreadButton", "DeletePthreadButton", "RenamePthreadButton"};
        static const char *const operations[] = {"复制程序", "删除程序", "重命名"};
        static const char *const slotNames[] = {"slot_copyPthreadFile", "slot_deletePthreadFile", "slot_renamePthreadFile"};
        const int i = indexOf(name, keys);
        if (i >= 0) {
            if (permitted("PthreadOperationForButtonPopWidget", operations[i]))
                invoke(tasks, slotNames[i]);
            closePopup(files);
        } else if (name == tr("SetAutoRunPthreadButton")) {
            invoke(files, "onAutoRunClicked");
        }
    }
}

void instructionPopupRows(const QString &name)
{
    QWidget *popup = registered("CmdOperationForButtonPopWidget", "CmdOperationForButtonPopWidget");
    if (!popup)
        return;
    QWidget *editor = registered("commandinsert", "CommandInsert");
    const char *context = "CmdOperationForButtonPopWidget";
    if (name == tr("modeChangebutton_1")) {
        if (permitted(context, "切换模式")) {
            if (auto *stack = popup->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
                stack->setCurrentIndex(1);
            invoke(editor, "setSelectionMode", 1);
        }
        return;
    }
    static const char *const selections[] = {"selectall", "selectall_2", "clearselect"};
    static const char *const selectionOps[] = {"全选", "反选", "清空选择"};
    int i = indexOf(name, selections);
    if (i >= 0) {
        if (permitted(context, selectionOps[i]))
            invoke(editor, "applyMultiSelection", i);
        return;
    }
    static const struct {
        const char *first;
        const char *second;
        const char *operation;
        int code;
    } operations[] = {
        {"CopyCmdButton", "copybutton_1", "复制", 1},     {"pasteCmdButton", "pastebutton_1", "粘贴", 2},
        {"CutCmdButton", "cutButton_1", "剪切", 3},       {"upButton_1", nullptr, "上移", 4},
        {"downButton_1", nullptr, "下移", 5},             {"logoutButton_1", "LogoutCmdButton", "注销指令", 6},
        {"upButton_2", nullptr, "上移", 8},               {"downButton_2", nullptr, "下移", 9},
    };
    for (const auto &row : operations) {
        if (name == tr(row.first) || (row.second && name == tr(row.second))) {
            if (permitted(context, row.operation))
                invoke(editor, "doCmdOperation", row.code);
            return;
        }
    }
    if (name == tr("RunCurCmdButton") && !App::isResetJob) {
        if (permitted(context, "从此运行"))
            invoke(editor, "doCmdOperation", 7);
    }
}

void variableAndXmlRows(const QString &name)
{
    if (!App::buttonReleaseFlag) {
        App::buttonReleaseFlag = true;
        QWidget *popup = registered("VariateForButtonPopWidget", "VariateForButtonPopWidget");
        if (popup && name == tr("PartVariateButton")) {
            invoke(registered("commandinsert", "CommandInsert"), "showLocalVariablePage", 0);
            closePopup(popup);
        }
        App::buttonReleaseFlag = false;
    }
    if (QWidget *popup = registered("XmlForButtonPopWidget", "XmlForButtonPopWidget")) {
        if (name == tr("CopyXmlButton")) {
            invoke(instanceOf("TechnologyWidget"), "requestCopyXmlProject");
            closePopup(popup);
        } else if (name == tr("RenameXmlButton")) {
            invoke(instanceOf("TechnologyWidget"), "requestRenameXmlProject");
            closePopup(popup);
        }
    }
}

} // namespace

namespace ButtonDispatch {

int jogAxis(const QString &objectName, bool *positive)
{
    for (int n = 1; n <= 7; ++n) {
        if (objectName == tr(QStringLiteral("buttonWidgetForJ%1Minus").arg(n).toLatin1().constData())) {
            if (positive)
                *positive = false;
            return n;
        }
        if (objectName == tr(QStringLiteral("buttonWidgetForJ%1Plus").arg(n).toLatin1().constData())) {
            if (positive)
                *positive = true;
            return n;
        }
    }
    return 0;
}

void connectStopRequest(ButtonWidget *button)
{
    QObject::connect(button, &ButtonWidget::sendStopMoveCommand, Robot::getInstance(), &Robot::send_Stop_Move_Command);
}

void press(ButtonWidget *button)
{
    Robot *robot = Robot::getInstance();
    if (robot->operationMode() != 0)
        return;
    bool positive = false;
    const int n = jogAxis(button->objectName(), &positive);
    if (n == 0)
        return;
    bool may = false;
    if (n == 1)
        may = true;
    else if (robot->m_externalAxisJog == 1)
        may = n <= 5 && robot->syncAxisCount() >= n;
    else {
        // R_NULL and a value that names no type have no axes: no limit.
        const int axes = RobotTypes::axisCount(int(robot->robotType));
        may = axes == 0 || axes >= n;
    }
    if (may)
        robot->startJog(n, positive);
}

void release(ButtonWidget *button)
{
    const QString name = button->objectName();
    keypadRows(name);
    programListRows(name);
    statusBarRows(name);
    editorAndTaskRows(name);
    statusPopupRows(name);
    taskPopupRows(name);
    instructionPopupRows(name);
    variableAndXmlRows(name);
}

void jogStop(ButtonWidget *button)
{
    const int n = jogAxis(button->objectName());
    if (n == 0)
        return;
    Robot *robot = Robot::getInstance();
    robot->stopJogTimer();
    if (robot->m_externalAxisJog == 0)
        emit button->sendStopMoveCommand(n);
    else if (robot->m_externalAxisJog == 1 && n <= 5)
        emit button->sendStopMoveCommand(n + 7);
}

} // namespace ButtonDispatch
