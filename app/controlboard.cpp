#include "controlboard.h"
#include "ui_controlboard.h"

#include "app.h"
#include "buttonwidget.h"
#include "helpers.h"
#include "permissions.h"
#include "robot.h"
#include "robottypes.h"
#include "snackbarmessage.h"
#include "velmoresources.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("ControlBoard", text);
}

enum Coord { Joint = 0, Cartesian = 1, Tool = 2, User = 3 };
} // namespace

QPointer<ControlBoard> ControlBoard::existing()
{
    return findGlobal<ControlBoard>(QStringLiteral("controlBoard"));
}

ControlBoard::ControlBoard(QWidget *parent)
    : QWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("controlBoard"), QPointer<QWidget>(this), PersistentPage)
    , ui(std::make_shared<Ui::ControlBoard>())
{
    initVelmoResources();
    ui->setupUi(this);
    robot = Robot::getInstance();

    switch (App::uiLanguage) {
    case 0: ui->widgetForBackground->setStyleSheet(QStringLiteral("background: url(:/ControlBoardImages/Background.png);")); break;
    case 1: ui->widgetForBackground->setStyleSheet(QStringLiteral("background: url(:/ControlBoardImages/enBackground.png);")); break;
    case 2: ui->widgetForBackground->setStyleSheet(QStringLiteral("background: url(:/ControlBoardImages/krBackground.png);")); break;
    default: break;
    }

    auto withImages = [](ButtonWidget *b, const QString &caption, int width) {
        b->setText(caption);
        b->fontSize = 12;
        b->textColor = Qt::black;
        b->pressedTextColor = Qt::black;
        b->setNormalImage(TeachBoxWidgetFoundation::cachedImage(QStringLiteral(":/Button_%1_30.png").arg(width)));
        b->setPressedImage(TeachBoxWidgetFoundation::cachedImage(QStringLiteral(":/ButtonOnPressed_%1_30.png").arg(width)));
    };
    auto withFill = [](ButtonWidget *b, const QString &caption, const QColor &colour, const QColor &pressedColour) {
        b->setText(caption);
        b->fontSize = 12;
        b->textColor = Qt::white;
        b->pressedTextColor = Qt::white;
        b->backgroundColor = colour;
        b->pressedBackgroundColor = pressedColour;
    };
    if (TeachBoxWidgetFoundation::imageCache.isEmpty())
        TeachBoxWidgetFoundation::preloadImages();
    withImages(ui->buttonWidgetForFBMode, QStringLiteral("F/B"), 70);
    withImages(ui->buttonWidgetForSpeedMinus, tr("速度加"), 70);
    withImages(ui->buttonWidgetForMot, QStringLiteral("Mot"), 70);
    withImages(ui->buttonWidgetForSpeedPlus, tr("速度减"), 70);
    withImages(ui->buttonWidgetForStep, QStringLiteral("Step"), 70);
    withImages(ui->buttonWidgetForEnable, tr("上电"), 70);
    withImages(ui->buttonWidgetForCleanError, tr("清除错误"), 70);
    withImages(ui->buttonWidgetForJog, QStringLiteral("Jog"), 70);
    withFill(ui->buttonWidgetForRobotStart, QStringLiteral("Start"), QColor(QStringLiteral("#32CD32")), QColor(QStringLiteral("#228B22")));
    withFill(ui->buttonWidgetForStop, QStringLiteral("Stop"), QColor(QStringLiteral("#FF0000")), QColor(QStringLiteral("#8B0000")));
    withFill(ui->buttonWidgetForRobotSTOP, tr("紧急\n停止"), QColor(QStringLiteral("#FF0000")), QColor(QStringLiteral("#8B0000")));
    for (int n = 1; n <= 7; ++n) {
        withImages(jogButton(n, true), QStringLiteral("+"), 50);
        withImages(jogButton(n, false), QStringLiteral("-"), 50);
    }
    withFill(ui->buttonWidgetForMimimumWindow, QString(), Qt::transparent, Qt::lightGray);
    withFill(ui->buttonWidgetForMaximumWindow, QString(), Qt::transparent, Qt::lightGray);

    // The axis labels in the interface font (the form names a face that
    // a pendant may not have).
    for (int row = 1; row <= 7; ++row)
        axisLabel(row)->setFont(makeFont(14, 75));

    move(798 - width(), 62);

    connect(this, &ControlBoard::sig_step_pressed, robot, &Robot::robot_key_sig_stepPressed);
    connect(this, &ControlBoard::sig_jog_pressed, robot, &Robot::robot_key_sig_jogPressed);
    connect(this, &ControlBoard::sig_start_pressed, robot, &Robot::robot_key_sig_startRequest);
    connect(this, &ControlBoard::sig_stop_pressed, robot, &Robot::robot_key_sig_stopRequest);
    // The enabling caption follows the controller: its answer to an enabling
    // request, the servo of the current robot (powered only while running)
    // and the link (nothing is powered through a lost link).
    connect(robot, &Robot::deadmanStateChange, this, [this](int state) { showEnabled(state != 0); });
    connect(robot, &Robot::robot_servo_changed, this, [this] { showEnabled(robot->servoStatus() == 3); });
    connect(robot, &Robot::robot_connect_succeed, this, [this](int up) {
        if (!up)
            showEnabled(false);
    });

    for (QWidget *b : {static_cast<QWidget *>(ui->buttonWidgetForMot), static_cast<QWidget *>(ui->buttonWidgetForStep),
                       static_cast<QWidget *>(ui->buttonWidgetForFBMode), static_cast<QWidget *>(ui->buttonWidgetForJog),
                       static_cast<QWidget *>(ui->buttonWidgetForRobotStart), static_cast<QWidget *>(ui->buttonWidgetForSpeedPlus),
                       static_cast<QWidget *>(ui->buttonWidgetForSpeedMinus), static_cast<QWidget *>(ui->buttonWidgetForEnable),
                       static_cast<QWidget *>(ui->buttonWidgetForCleanError), static_cast<QWidget *>(ui->buttonWidgetForStop),
                       static_cast<QWidget *>(ui->buttonWidgetForRobotSTOP), static_cast<QWidget *>(ui->buttonWidgetForMimimumWindow),
                       static_cast<QWidget *>(ui->buttonWidgetForMaximumWindow)})
        b->installEventFilter(this);

    if (screenMode == 1)
        scaleWidget(this, 1.28, 1.28);
}

ControlBoard::~ControlBoard() = default;

void ControlBoard::restoreFullSize()
{
    resize(381, 290);
}

void ControlBoard::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ControlBoard::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

bool ControlBoard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    auto *button = qobject_cast<ButtonWidget *>(watched);
    if (!button)
        return QObject::eventFilter(watched, event);

    if (button == ui->buttonWidgetForRobotSTOP) {
        // The emergency stop goes out first, whatever else is going on.
        robot->emergencyStop();
    }
    if (button != ui->buttonWidgetForEnable && !checkNoPendingOperation())
        return false;
    // Like every image button, an action runs only when the finger is
    // lifted over the button (the emergency stop above always runs).
    if (!button->pressed || button->forbidden)
        return QObject::eventFilter(watched, event);

    const int mode = robot->operationMode();
    const bool teach = mode == 0, remote = mode == 1, run = mode == 2;
    // A button the mode does not allow tells the operator which mode it
    // needs instead of doing nothing.
    auto needMode = [](const char *text) { SnackbarMessage::showMessage(tr(text), 3000, 4, false); };
    const char *const needTeach = QT_TRANSLATE_NOOP("ControlBoard", "必须切至示教模式才可继续操作！");
    const char *const needRun = QT_TRANSLATE_NOOP("ControlBoard", "必须切至运行模式才可继续操作！");
    if (button == ui->buttonWidgetForMot) {
        robot->robot_key_slot_servoSwitchProcess();
    } else if (button == ui->buttonWidgetForStep) {
        if (teach)
            emit sig_step_pressed();
        else
            needMode(needTeach);
    } else if (button == ui->buttonWidgetForFBMode) {
        if (teach) {
            robot->toggleFb();
            robot->emitFbState();
        } else {
            needMode(needTeach);
        }
    } else if (button == ui->buttonWidgetForJog) {
        if (teach)
            emit sig_jog_pressed();
        else
            needMode(needTeach);
    } else if (button == ui->buttonWidgetForRobotStart) {
        if (run)
            emit sig_start_pressed();
        else
            needMode(needRun);
    } else if (button == ui->buttonWidgetForStop) {
        if (teach || run)
            emit sig_stop_pressed();
        else
            SnackbarMessage::showMessage(tr("远程模式下请用外部信号停止程序"), 3000, 4, false);
    } else if (button == ui->buttonWidgetForSpeedMinus) {
        speedPressed(true); // caption "速度加"
    } else if (button == ui->buttonWidgetForSpeedPlus) {
        speedPressed(false); // caption "速度减"
    } else if (button == ui->buttonWidgetForCleanError) {
        if (teach)
            robot->robot_key_slot_errClearProcess();
        else
            needMode(needTeach);
    } else if (button == ui->buttonWidgetForEnable) {
        enablePressed();
    } else if (button == ui->buttonWidgetForMaximumWindow) {
        restoreFullSize();
    }
    Q_UNUSED(remote)
    return QObject::eventFilter(watched, event);
}

void ControlBoard::speedPressed(bool up)
{
    switch (robot->operationMode()) {
    case 0:
        up ? robot->robot_key_slot_velocityAddProcess() : robot->robot_key_slot_velocityDecProcess();
        break;
    case 1:
        SnackbarMessage::showMessage(tr("远程模式无法修改速度！"), 3000, 4, true);
        break;
    case 2:
        if (App::speedKeysReady && robot->servoStatus() == 3 && robot->programRunStatus() != 0)
            up ? robot->emitAccSpeed() : robot->emitDecSpeed();
        else
            up ? robot->robot_key_slot_velocityAddProcess() : robot->robot_key_slot_velocityDecProcess();
        break;
    default:
        break;
    }
}

void ControlBoard::enablePressed()
{
    if (App::pendingOperation != 19 && !checkTechnicianLevel(App::userLevel, tr("上电")))
        return;
    ButtonWidget *b = ui->buttonWidgetForEnable;
    const bool powerOn = b->text == tr("上电");
    if (!powerOn && b->text != tr("下电"))
        return;
    if (robot->robot_key_slot_saftySwitchProcess(powerOn ? 1 : 0)) {
        showEnabled(powerOn);
        return;
    }
    // Nothing went to the controller: the caption keeps telling what the
    // controller has, and the operator learns why nothing happened (an
    // operator was already told by the permission check).
    if (App::userLevel == 0)
        return;
    if (!robot->connected)
        SnackbarMessage::showMessage(tr("请连接控制器！"), 3000, 4, false);
    else if (robot->operationMode() != 0)
        SnackbarMessage::showMessage(tr("必须切至示教模式才可继续操作！"), 3000, 4, false);
    else
        SnackbarMessage::showMessage(powerOn ? tr("伺服未就绪，无法上电") : tr("伺服未就绪，无法下电"), 3000, 4, false);
}

void ControlBoard::showEnabled(bool enabled)
{
    ButtonWidget *b = ui->buttonWidgetForEnable;
    const QString text = enabled ? tr("下电") : tr("上电");
    if (b->text == text)
        return;
    b->setText(text);
    if (b->isVisible())
        b->update();
}

bool ControlBoard::isEnabledShown() const
{
    return ui->buttonWidgetForEnable->text == tr("下电");
}

QLabel *ControlBoard::axisLabel(int row) const
{
    static const char *const names[] = {"m_pLabelAxisFirst", "m_pLabelAxisSecond", "m_pLabelAxisThird",
                                        "m_pLabelAxisFourth", "m_pLabelAxisFifth", "m_pLabelAxisSixth",
                                        "m_pLabelAxisSeventh"};
    if (row < 1 || row > 7)
        return nullptr;
    return findChild<QLabel *>(QLatin1String(names[row - 1]));
}

ButtonWidget *ControlBoard::jogButton(int row, bool positive) const
{
    return findChild<ButtonWidget *>(QStringLiteral("buttonWidgetForJ%1%2").arg(row).arg(positive ? QStringLiteral("Plus") : QStringLiteral("Minus")));
}

void ControlBoard::setRowVisible(int row, bool visible)
{
    axisLabel(row)->setVisible(visible);
    jogButton(row, false)->setVisible(visible);
    jogButton(row, true)->setVisible(visible);
}

void ControlBoard::showAllAxisRows()
{
    for (int row = 1; row <= 7; ++row)
        setRowVisible(row, true);
}

void ControlBoard::setCoordState(const quint8 coord)
{
    if (robot->m_externalAxisJog == 1) {
        changeToOutterAxis(robot->syncAxisCount());
        return;
    }
    showAllAxisRows();
    applyRowTable(int(robot->robotType), coord);
}

void ControlBoard::setAxisLabels(const QString &coordName, int robotType)
{
    showAllAxisRows();
    int coord = -1;
    if (coordName == tr("关节"))
        coord = Joint;
    else if (coordName == tr("直角"))
        coord = Cartesian;
    else if (coordName == tr("工具"))
        coord = Tool;
    else if (coordName.left(2) == tr("用户"))
        coord = User;
    applyRowTable(robotType, coord);
}

void ControlBoard::applyRowTable(int robotType, int coord)
{
    // A row per axis of the type; seven for R_NULL, a value that names no
    // type and a one-axis robot off its joint system.
    const int axes = RobotTypes::axisCount(robotType);
    const int rows = axes == 0 || (robotType == R_GENERAL_1S && coord != Joint) ? 7 : axes;
    const bool known = axes > 0;
    const bool labelled = known && coord >= Joint && coord <= User && (robotType != 18 || coord == Joint);
    if (labelled) {
        static const char *const cartesian[] = {"X", "Y", "Z", "A", "B", "C", "D"};
        static const char *const prefixes[] = {"", "", "T", "U"};
        const bool fourAxis = rows == 4;
        for (int row = 1; row <= rows; ++row) {
            QString text;
            if (coord == Joint) {
                text = QStringLiteral("J%1").arg(row);
            } else {
                const char *axis = (fourAxis && row == 4) ? "U" : cartesian[row - 1];
                text = QLatin1String(prefixes[coord]) + QLatin1String(axis);
            }
            axisLabel(row)->setText(text);
        }
    }
    for (int row = rows + 1; row <= 7; ++row)
        setRowVisible(row, false);
}

void ControlBoard::changeToOutterAxis(int num)
{
    if (num < 1 || num > 5)
        return;
    for (int row = 2; row <= 7; ++row)
        setRowVisible(row, false);
    for (int row = 1; row <= num; ++row) {
        axisLabel(row)->setText(QStringLiteral("O%1").arg(row));
        setRowVisible(row, true);
    }
}
