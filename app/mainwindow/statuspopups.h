#pragma once
// The eight small pop-ups of the status bar. Each is created by the main
// window on the first tap of its field that is allowed, registered under its
// page name and kept until the program ends. Their buttons are image buttons
// whose release runs the handler named after the button (the image button's
// release dispatch), so the handlers are invokable by name.
#include "popwidget.h"

#include <QSharedPointer>

class Robot;
class ButtonWidget;

namespace Ui {
class StateBarForSpeedPopWidget;
class StateBarForTeachModePopWidget;
class StateBarForServoStatePopWidget;
class StateBarForProgramPopWidget;
class StateBarForTechnologyPopWidget;
class StateBarForToolPopWidget;
class StateBarForCoordPopWidget;
class StateBarForRobotPopWidget;
}

namespace StatusPopups {
// Shows the button with the pop-ups' look: font 12, text, both images.
void configureButton(ButtonWidget *button, const QString &text);
// Hides the mask (when registered), then the pop-up.
void closePopup(QWidget *popup);
}

class StateBarForSpeedPopWidget : public PopWidget
{
    Q_OBJECT
public:
    explicit StateBarForSpeedPopWidget(const QPoint &pos);
    ~StateBarForSpeedPopWidget() override;

    QString currentText() const;

public slots:
    void onMinusButtonClicked();
    void onAddButtonClicked();
    void onCurrentClicked();
    void onMenuClicked();
    void onValueButtonClicked(int targetValue);
    void setSpeedState(const qint8 speed);
    void slot_setCoordState(const quint8 coord);

private:
    bool linkUp() const;
    void sendSpeed(int value, const QString &previousText);
    void showFineStepTexts(int coord);
    QList<ButtonWidget *> presetButtons() const;
    QList<ButtonWidget *> fineButtons() const;

    QSharedPointer<Ui::StateBarForSpeedPopWidget> ui;
    Robot *m_robot = nullptr;
};

class StateBarForTeachModePopWidget : public PopWidget
{
    Q_OBJECT
public:
    explicit StateBarForTeachModePopWidget(const QPoint &pos);
    ~StateBarForTeachModePopWidget() override;

    Q_INVOKABLE void selectTeachMode();
    Q_INVOKABLE void selectRunMode();
    Q_INVOKABLE void selectRemoteMode();

private:
    void selectMode(int mode);

    QSharedPointer<Ui::StateBarForTeachModePopWidget> ui;
    Robot *m_robot = nullptr;
};

class StateBarForServoStatePopWidget : public PopWidget
{
    Q_OBJECT
public:
    explicit StateBarForServoStatePopWidget(const QPoint &pos);
    ~StateBarForServoStatePopWidget() override;

    Q_INVOKABLE void servoOff();
    Q_INVOKABLE void servoOn();

private:
    QSharedPointer<Ui::StateBarForServoStatePopWidget> ui;
    Robot *m_robot = nullptr;
};

class StateBarForProgramPopWidget : public PopWidget
{
    Q_OBJECT
public:
    explicit StateBarForProgramPopWidget(const QPoint &pos);
    ~StateBarForProgramPopWidget() override;

signals:
    void statebar_soft_sig_startRequest();
    void statebar_soft_sig_stopRequest();
    void statebar_soft_sig_stepRequest();

private:
    QSharedPointer<Ui::StateBarForProgramPopWidget> ui;
};

class StateBarForTechnologyPopWidget : public PopWidget
{
    Q_OBJECT
public:
    explicit StateBarForTechnologyPopWidget(const QPoint &pos);
    ~StateBarForTechnologyPopWidget() override;

    Q_INVOKABLE void reSetTechnologyButtons();
    // The process chosen by a button: 0 general, 1 welding (or press
    // tending), 2 laser cutting, 3 palletising.
    Q_INVOKABLE void chooseProcess(int process);

private:
    QSharedPointer<Ui::StateBarForTechnologyPopWidget> ui;
    Robot *m_robot = nullptr;
};

class StateBarForToolPopWidget : public PopWidget
{
    Q_OBJECT
public:
    explicit StateBarForToolPopWidget(const QPoint &pos);
    ~StateBarForToolPopWidget() override;

    Q_INVOKABLE void selectNoTool() { selectTool(0); }
    Q_INVOKABLE void selectTool1() { selectTool(1); }
    Q_INVOKABLE void selectTool2() { selectTool(2); }
    Q_INVOKABLE void selectTool3() { selectTool(3); }
    Q_INVOKABLE void selectTool4() { selectTool(4); }
    Q_INVOKABLE void selectTool5() { selectTool(5); }
    Q_INVOKABLE void selectTool6() { selectTool(6); }
    Q_INVOKABLE void selectTool7() { selectTool(7); }
    Q_INVOKABLE void selectTool8() { selectTool(8); }
    Q_INVOKABLE void selectTool9() { selectTool(9); }

private:
    void selectTool(int tool);

    QSharedPointer<Ui::StateBarForToolPopWidget> ui;
    Robot *m_robot = nullptr;
};

class StateBarForCoordPopWidget : public PopWidget
{
    Q_OBJECT
public:
    explicit StateBarForCoordPopWidget(const QPoint &pos);
    ~StateBarForCoordPopWidget() override;

    Q_INVOKABLE void reSetCoordButtons();
    Q_INVOKABLE void selectJointCoord() { selectCoord(0); }
    Q_INVOKABLE void selectCartesianCoord() { selectCoord(1); }
    Q_INVOKABLE void selectToolCoord() { selectCoord(2); }
    Q_INVOKABLE void selectUserCoord() { selectCoord(3); }

private:
    void selectCoord(int coord);

    QSharedPointer<Ui::StateBarForCoordPopWidget> ui;
    Robot *m_robot = nullptr;
};

class StateBarForRobotPopWidget : public PopWidget
{
    Q_OBJECT
public:
    explicit StateBarForRobotPopWidget(const QPoint &pos);
    ~StateBarForRobotPopWidget() override;

    Q_INVOKABLE void reSetRobotButtons(int robotSum);
    Q_INVOKABLE void selectRobot1();
    Q_INVOKABLE void selectRobot2();
    Q_INVOKABLE void selectRobot3();
    Q_INVOKABLE void selectRobot4();
    Q_INVOKABLE void selectAllRobots();

private:
    void switchTo(int mode, int robot, int robotsAsked);

    QSharedPointer<Ui::StateBarForRobotPopWidget> ui;
    Robot *m_robot = nullptr;
};
