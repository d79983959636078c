#include <QDebug>
#include "motortorquewidget.h"
#include "ui_motortorquewidget.h"

#include "app.h"
#include "helpers.h"
#include "robot.h"
#include "robottypes.h"
#include "runningstatepages.h"

#include <QTimer>
#include <QPushButton>
#include <QToolButton>

namespace {
QPointer<MotorTorqueWidget> s_torquePage;

QStringList numbered(const QString &pattern, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << pattern.arg(i);
    return out;
}

// The two parts of a torque, speed or load text, each split into 12 items;
// false when the text has another shape.
bool splitText(const QByteArray &data, QStringList *current, QStringList *second, bool needSecond)
{
    const int nul = data.indexOf('\0');
    const QString text = QString::fromUtf8(nul >= 0 ? data.left(nul) : data);
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 2)
        return false;
    *current = parts[0].split(QLatin1Char(' '));
    if (current->size() != 12)
        return false;
    if (needSecond) {
        *second = parts[1].split(QLatin1Char(' '));
        if (second->size() != 12)
            return false;
    }
    return true;
}
} // namespace

QPointer<MotorTorqueWidget> MotorTorqueWidget::getInstance() { return openRunningStatePage(s_torquePage); }

MotorTorqueWidget::MotorTorqueWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MotorTorqueWidget)
{
    ui->setupUi(this);
    qDebug().noquote() << QStringLiteral("创建 MotorTorqueWidget 界面");
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    bindRowLabels();
    updateTimer = new QTimer(this);
    applyRunningStateTheme(ui->widget);
    Robot *robot = Robot::getInstance();
    connect(updateTimer, &QTimer::timeout, this, &MotorTorqueWidget::slot_sendUpdateData);
    connect(robot, &Robot::robot_tool_receiveMotorTorque, this, &MotorTorqueWidget::slot_updateShowRuningMotorTorque);
    connect(robot, &Robot::robot_tool_receiveMotorSpeed, this, &MotorTorqueWidget::slot_updateShowRuningMotorSpeed);
    connect(robot, &Robot::signal_robotReceivedMotorLoad, this, &MotorTorqueWidget::slot_updateShowRuningMotorLoad);
    connect(ui->torque_back, &QToolButton::clicked, this, &MotorTorqueWidget::slot_returnShowRunningStateWidget);
    connect(ui->TorqueButton, &QPushButton::clicked, this, &MotorTorqueWidget::slot_showTorqueWidget);
    connect(ui->SpeedButton, &QPushButton::clicked, this, &MotorTorqueWidget::slot_showSpeedWidget);
    connect(ui->LordButton, &QPushButton::clicked, this, &MotorTorqueWidget::slot_showLordWidget);
    ui->stackedWidget->setCurrentIndex(0);
    updateTimer->start(400);
    scaleToLargeScreen(this);
}

MotorTorqueWidget::~MotorTorqueWidget()
{
    qDebug().noquote() << QStringLiteral("删除 MotorTorqueWidget 界面");
    delete ui;
}

void MotorTorqueWidget::bindRowLabels()
{
    torqueNameLabels = labelsByName(this, numbered(QStringLiteral("label_m%1"), 1, 12));
    torqueValueLabels = labelsByName(this, numbered(QStringLiteral("label_motortorque%1"), 1, 12));
    torqueMaxLabels = labelsByName(this, numbered(QStringLiteral("label_motorMaxtorque%1"), 1, 12));
    loadNameLabels = labelsByName(this, numbered(QStringLiteral("label_J%1_3"), 1, 7) + numbered(QStringLiteral("label_O%1_3"), 1, 5));
    loadValueLabels = labelsByName(this, numbered(QStringLiteral("label_load_j%1_2"), 1, 7) + numbered(QStringLiteral("label_load_o%1_2"), 1, 5));
    loadUnitLabels = labelsByName(this, QStringList{QStringLiteral("label_loadUnit")} + numbered(QStringLiteral("label_loadUnit_%1"), 2, 12));
}

void MotorTorqueWidget::slot_returnShowRunningStateWidget() { close(); }

void MotorTorqueWidget::slot_sendUpdateData()
{
    if (!isVisible())
        return;
    static const quint16 codes[3] = {0x2A06, 0x2A04, 0x2A0A};
    if (currentPage >= 0 && currentPage <= 2)
        Robot::getInstance()->sendCommand(codes[currentPage], currentRobotPayload());
}

void MotorTorqueWidget::hideTorqueRows()
{
    for (int i = 0; i < 12; ++i) {
        torqueNameLabels[i]->hide();
        torqueValueLabels[i]->hide();
        torqueMaxLabels[i]->hide();
    }
    if (App::uiLanguage == 1)
        ui->label_maxniuju->setFont(makeFont(12, 50));
}

void MotorTorqueWidget::slot_stackedWidgetChangePage()
{
    if (currentPage == 0 || currentPage == 1) {
        hideTorqueRows();
        ui->stackedWidget->setCurrentIndex(0);
        ui->label_niuju->setText(currentPage == 0 ? tr("扭矩(‰)") : tr("转速(转/min)"));
        ui->label_maxniuju->setText(currentPage == 0 ? tr("最大扭矩(‰)") : tr("最大转速(转/min)"));
    } else if (currentPage == 2) {
        ui->stackedWidget->setCurrentIndex(1);
    }
}

void MotorTorqueWidget::slot_showSpeedWidget() { currentPage = 1; slot_stackedWidgetChangePage(); }
void MotorTorqueWidget::slot_showLordWidget() { currentPage = 2; slot_stackedWidgetChangePage(); }
void MotorTorqueWidget::slot_showTorqueWidget() { currentPage = 0; slot_stackedWidgetChangePage(); }

// Each quantity writes its rows only while it is the one shown: a torque
// reply that arrives after the switch to speed stays off the speed titles.
void MotorTorqueWidget::slot_updateShowRuningMotorTorque(QByteArray data)
{
    if (currentPage == 0)
        showTorqueText(data);
}

void MotorTorqueWidget::slot_updateShowRuningMotorSpeed(QByteArray data)
{
    if (currentPage == 1)
        showTorqueText(data);
}

void MotorTorqueWidget::showTorqueText(const QByteArray &data)
{
    QStringList cur, max;
    if (!splitText(data, &cur, &max, true))
        return;
    Robot *robot = Robot::getInstance();
    const int n = qMin(RobotTypes::axisCount(robot->robotType), 12);
    const int m = qMin(robot->syncAxisCount(), 12 - n);
    for (int i = 0; i < 12; ++i) {
        torqueNameLabels[i]->hide();
        torqueValueLabels[i]->hide();
        torqueMaxLabels[i]->hide();
    }
    for (int i = 1; i <= n; ++i) {
        torqueNameLabels[i - 1]->setText(tr("J%1").arg(i));
        torqueValueLabels[i - 1]->setText(tr("%1 ").arg(cur[i - 1]));
        torqueMaxLabels[i - 1]->setText(tr("%1 ").arg(max[i - 1]));
    }
    for (int k = 1; k <= m && 6 + k < 12; ++k) {
        torqueNameLabels[n + k - 1]->setText(tr("O%1").arg(k));
        torqueValueLabels[n + k - 1]->setText(tr("%1 ").arg(cur[6 + k]));
        torqueMaxLabels[n + k - 1]->setText(tr("%1 ").arg(max[6 + k]));
    }
    for (int i = 0; i < n + m; ++i) {
        torqueNameLabels[i]->show();
        torqueValueLabels[i]->show();
        torqueMaxLabels[i]->show();
    }
}

void MotorTorqueWidget::slot_updateShowRuningMotorLoad(QByteArray data)
{
    if (currentPage != 2)
        return;
    QStringList cur, unused;
    if (!splitText(data, &cur, &unused, false))
        return;
    Robot *robot = Robot::getInstance();
    const int n = qMin(RobotTypes::axisCount(robot->robotType), 12);
    const int m = qMin(robot->syncAxisCount(), 12 - n);
    for (int i = 0; i < 12; ++i) {
        const bool shown = i < n + m;
        loadNameLabels[i]->setVisible(shown);
        loadValueLabels[i]->setVisible(shown);
        loadUnitLabels[i]->setVisible(shown);
    }
    for (int i = 1; i <= n; ++i) {
        loadNameLabels[i - 1]->setText(tr("J%1").arg(i));
        loadValueLabels[i - 1]->setText(tr("%1 ").arg(cur[i - 1]));
    }
    for (int k = 1; k <= m && 6 + k < 12; ++k) {
        loadNameLabels[n + k - 1]->setText(tr("O%1").arg(k));
        loadValueLabels[n + k - 1]->setText(tr("%1 ").arg(cur[6 + k]));
    }
}

QString MotorTorqueWidget::torqueRow(int row) const
{
    if (row < 0 || row >= 12 || torqueNameLabels[row]->isHidden())
        return QString();
    return torqueNameLabels[row]->text() + QLatin1Char('|') + torqueValueLabels[row]->text() + QLatin1Char('|') + torqueMaxLabels[row]->text();
}

QString MotorTorqueWidget::loadRow(int row) const
{
    if (row < 0 || row >= 12 || loadNameLabels[row]->isHidden())
        return QString();
    return loadNameLabels[row]->text() + QLatin1Char('|') + loadValueLabels[row]->text();
}
