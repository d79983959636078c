#include "laserstatus.h"
#include "ui_laserstatus.h"

#include "app.h"
#include "helpers.h"
#include "monitorpage.h"
#include "robot.h"
#include "statewidget.h"
#include "statuspages.h"

#include <QDebug>
#include <QPushButton>

QString LaserStatus::activeLamp() { return QStringLiteral("border-image:url(:/new/picture/Resources/res/circle_open.png);"); }
QString LaserStatus::inactiveLamp() { return QStringLiteral("border-image:url(:/new/picture/Resources/res/circle_close.png);"); }
QString LaserStatus::faultLamp() { return QStringLiteral("border-image:url(:/new/picture/Resources/res/circle_red.png);"); }

QPointer<LaserStatus> LaserStatus::getInstance()
{
    return statusPageInstance<LaserStatus>(QStringLiteral("LaserStatus"));
}

LaserStatus::LaserStatus(QWidget *parent)
    : QStackedWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("LaserStatus"), this, 1)
    , ui(new Ui::LaserStatus)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    applyStatusTheme(ui->widget, ui->widget_42);
    ui->tech_returnButton->setStyleSheet(statusButtonStyle());

    // One exchange: 0x440e every 400 ms, the reply 0x440f fills every row.
    MonitorExchange ex;
    ex.request = 0x440e;
    ex.periodMs = 400;
    ex.reply = &Robot::robot_change_CurrentState;
    const QMap<int, QString> arrival{{0, inactiveLamp()}, {1, activeLamp()}};
    const QMap<int, QString> fault{{0, inactiveLamp()}, {1, faultLamp()}};
    const struct { const char *key; const char *target; bool fault; } lamps[] = {
        {"liftUpArrival", "stateD_1", false}, {"backMiddleArrival", "stateD_2", false},
        {"followArrival", "stateD_3", false}, {"perforateArrival", "stateD_4", false},
        {"lightGateEnable", "stateD_5", false}, {"laserFault", "stateD_6", true},
        {"regulatorFault", "stateD_7", true}, {"watercoolerFault", "stateD_8", true},
        {"pressureFault", "stateD_9", true},
    };
    for (const auto &l : lamps) {
        MonitorRow row;
        row.key = QLatin1String(l.key);
        row.target = QLatin1String(l.target);
        row.format = MonitorFormat::Lamp;
        row.lamps = l.fault ? fault : arrival;
        ex.rows << row;
    }
    ex.rows << MonitorRow{QStringLiteral("currentPressure"), -1, QStringLiteral("state_10"), MonitorFormat::General};
    ex.rows << MonitorRow{QStringLiteral("currentPower"), -1, QStringLiteral("state_11"), MonitorFormat::Integer};
    ex.rows << MonitorRow{QStringLiteral("currentFreq"), -1, QStringLiteral("state_12"), MonitorFormat::Integer};
    ex.rows << MonitorRow{QStringLiteral("currentDutyRatio"), -1, QStringLiteral("state_13"), MonitorFormat::Integer};
    m_binding = new MonitorBinding(this, Robot::getInstance(), {ex});

    if (StateWidget *menu = StateWidget::getInstance())
        connect(ui->tech_returnButton, &QPushButton::clicked, menu, &StateWidget::returnMainPage);
    if (App::uiLanguage == 1)
        ui->label_29->setFont(makeFont(13, 50));
    qDebug().noquote() << QStringLiteral("创建 激光状态页面");
    scaleStackToLargeScreen(this);
}

LaserStatus::~LaserStatus()
{
    qDebug().noquote() << QStringLiteral("删除 激光状态页面");
    delete ui;
}
