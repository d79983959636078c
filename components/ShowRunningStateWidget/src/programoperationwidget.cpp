#include <QDebug>
#include "programoperationwidget.h"
#include "ui_programoperationwidget.h"

#include "currentrobot.h"
#include "helpers.h"
#include "jsonpayload.h"
#include "monitorpage.h"
#include "robot.h"
#include "runningstatepages.h"
#include "jsonread.h"

#include <QHeaderView>
#include <QAbstractItemView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QToolButton>

namespace {
QPointer<ProgramOperationWidget> s_operationPage;
}

QPointer<ProgramOperationWidget> ProgramOperationWidget::getInstance() { return openRunningStatePage(s_operationPage); }

QString ProgramOperationWidget::runTimeText(int t)
{
    return QString::number(t / 3600) + tr("时") + QString::number((t % 3600) / 60) + tr("分") + QString::number(t % 60);
}

ProgramOperationWidget::ProgramOperationWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ProgramOperationWidget)
{
    ui->setupUi(this);
    qDebug().noquote() << QStringLiteral("创建 ProgramOperationWidget 界面");
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    applyRunningStateTheme(ui->widget);

    auto ownRobot = [](const Json::Value &reply) { return JsonRead::intOf(reply, "robot", -1) == currentRobotNumber(); };
    MonitorExchange runTime;
    runTime.request = 0x5022;
    runTime.payload = currentRobotPayload;
    runTime.reply = &Robot::robot_runningtime_update;
    runTime.accept = ownRobot;
    MonitorRow timeRow{QStringLiteral("time"), -1, QStringLiteral("runtime"), MonitorFormat::Custom};
    timeRow.formatter = [](const Json::Value &v) { return runTimeText(JsonRead::toInt(v)); };
    timeRow.requireKey = true;
    runTime.rows << timeRow;
    MonitorExchange cycles;
    cycles.request = 0x5012;
    cycles.payload = currentRobotPayload;
    cycles.beforeSend = [this] { refreshStateLabels(); };
    MonitorExchange tasksEx;
    tasksEx.request = 0x50C5;
    tasksEx.periodMs = 1000;
    tasksEx.payload = [] {
        Json::Value v = JsonPayload::robotBody(currentRobotNumber());
        v["runName"] = 1;
        return JsonPayload::toBytes(v);
    };
    m_binding = new MonitorBinding(this, Robot::getInstance(), {runTime, cycles, tasksEx});
    m_binding->setExchangeEnabled(2, false);

    ui->tableWidget->setColumnCount(2);
    ui->tableWidget->setRowCount(10);
    ui->tableWidget->horizontalHeader()->hide();
    ui->tableWidget->verticalHeader()->hide();
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
    ui->tableWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->tableWidget->setTextElideMode(Qt::ElideLeft);
    connect(ui->pro_back, &QToolButton::clicked, this, &ProgramOperationWidget::slot_returnShowRunningStateWidget);
    connect(Robot::getInstance(), &Robot::robot_cycletimes_update, this, &ProgramOperationWidget::slot_updateRobotCycletimes);
    connect(Robot::getInstance(), &Robot::signal_gloablAutoRunState, this, &ProgramOperationWidget::slot_globalAutoRunState);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &ProgramOperationWidget::slot_changeTabWidget);
    ui->tabWidget->setCurrentIndex(0);
    ui->tabWidget->setStyleSheet(QStringLiteral("QTabBar::tab{font:13pt}"));
    scaleToLargeScreen(this);
}

ProgramOperationWidget::~ProgramOperationWidget()
{
    qDebug().noquote() << QStringLiteral("删除 ProgramOperationWidget 界面");
    delete ui;
}

void ProgramOperationWidget::slot_returnShowRunningStateWidget() { close(); }

void ProgramOperationWidget::refreshStateLabels()
{
    Robot *robot = Robot::getInstance();
    ui->robotNumLabel->setText(QString::number(currentRobotNumber()));
    switch (int(robot->operationMode())) {
    case 0: ui->runmode->setText(tr("示教模式")); break;
    case 1: ui->runmode->setText(tr("远程模式")); break;
    case 2: ui->runmode->setText(tr("运行模式")); break;
    default: ui->runmode->setText(tr("获取失败")); break;
    }
    switch (robot->programRunStatus()) {
    case 0: ui->runstate->setText(tr("停止")); break;
    case 1: ui->runstate->setText(tr("暂停")); break;
    case 2: ui->runstate->setText(tr("运行")); break;
    default: ui->runstate->setText(tr("获取失败")); break;
    }
}

void ProgramOperationWidget::slot_updateRobotCycletimes(int robotnum, int runcycle)
{
    if (robotnum == currentRobotNumber())
        ui->runtimes->setText(QString::number(runcycle));
}

void ProgramOperationWidget::slot_changeTabWidget(int index)
{
    if (index != 0 && index != 1)
        return;
    m_binding->setExchangeEnabled(0, index == 0);
    m_binding->setExchangeEnabled(1, index == 0);
    m_binding->setExchangeEnabled(2, index == 1);
}

void ProgramOperationWidget::slot_globalAutoRunState(const QByteArray data)
{
    tasks.clear();
    Json::Value reply;
    if (JsonPayload::parse(data, reply) && reply.isObject()
        && JsonRead::intOf(reply, "robot", -1) == currentRobotNumber() && JsonRead::member(reply, "runName").isArray()) {
        for (const Json::Value &v : reply["runName"])
            tasks << (v.isString() ? JsonRead::toText(v) : QString());
    }
    fillAutoRunTable();
}

void ProgramOperationWidget::fillAutoRunTable()
{
    QTableWidget *t = ui->tableWidget;
    t->clearContents();
    t->setColumnWidth(0, 80);
    t->setColumnWidth(1, 280);
    t->setRowCount(tasks.size());
    for (int i = 0; i < tasks.size(); ++i) {
        t->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        t->setItem(i, 1, new QTableWidgetItem(tasks[i]));
    }
}
