#include <QDebug>
#include "historycmdwidget.h"
#include "ui_historycmdwidget.h"

#include "helpers.h"
#include "jsonpayload.h"
#include "monitorpage.h"
#include "robot.h"
#include "runningstatepages.h"
#include "jsonread.h"

#include <QHeaderView>
#include <QTimer>
#include <QAbstractItemView>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QToolButton>

namespace {
QPointer<HistoryCmdWidget> s_historyPage;
constexpr int PartSize = 50;

void takeEntries(const Json::Value &reply, int count, QStringList *names, QStringList *lines)
{
    const Json::Value jobs = reply["jobname"];
    const Json::Value nums = reply["num"];
    for (int i = 0; i < count; ++i) {
        const Json::ArrayIndex k = Json::ArrayIndex(i);
        *names << (jobs.isArray() && k < jobs.size() && JsonRead::at(jobs, k).isString() ? JsonRead::toText(JsonRead::at(jobs, k)) : QString());
        *lines << QString::number(JsonRead::toInt(nums.isArray() && k < nums.size() ? nums[k] : Json::Value()));
    }
}
} // namespace

bool HistoryAssembler::add(const QByteArray &data)
{
    Json::Value reply;
    if (!JsonPayload::parse(data, reply) || !reply.isObject())
        return false;
    const int sent = JsonRead::intOf(reply, "sendednum");
    const int total = JsonRead::intOf(reply, "totalnum");
    if (total < 1)
        return false;
    if (sent == total && total <= PartSize) {
        // A history of one part.
        jobNames.clear();
        lineNumbers.clear();
        takeEntries(reply, total, &jobNames, &lineNumbers);
        pendingTotal = 0;
        return true;
    }
    if (sent == PartSize && total > PartSize) {
        // First of two parts; a repeated first part replaces the one held.
        pendingNames.clear();
        pendingLines.clear();
        takeEntries(reply, PartSize, &pendingNames, &pendingLines);
        pendingTotal = total;
        return false;
    }
    if (sent == total && total > PartSize) {
        if (pendingTotal != total)
            return false;   // its first part was lost
        jobNames = pendingNames;
        lineNumbers = pendingLines;
        takeEntries(reply, total - PartSize, &jobNames, &lineNumbers);
        pendingTotal = 0;
        pendingNames.clear();
        pendingLines.clear();
        return true;
    }
    return false;
}

QPointer<HistoryCmdWidget> HistoryCmdWidget::getInstance() { return openRunningStatePage(s_historyPage, false); }

HistoryCmdWidget::HistoryCmdWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::HistoryCmdWidget)
{
    ui->setupUi(this);
    qDebug().noquote() << QStringLiteral("创建 HistoryCmdWidget 界面");
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    updateTimer = new QTimer(this);
    QTableWidget *t = ui->history_tableWidget;
    t->setColumnCount(3);
    t->setRowCount(99);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setFocusPolicy(Qt::NoFocus);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    applyRunningStateTheme(ui->widget);
    connect(ui->cmd_back, &QToolButton::clicked, this, &HistoryCmdWidget::slot_returnShowRunningStateWidget);
    connect(Robot::getInstance(), &Robot::receive_his_cmd, this, &HistoryCmdWidget::slot_reCeiveHisCmd);
    connect(updateTimer, &QTimer::timeout, this, &HistoryCmdWidget::slot_getHistoryCmd);
    updateTimer->start(400);
    scaleToLargeScreen(this);
}

HistoryCmdWidget::~HistoryCmdWidget() { delete ui; }

void HistoryCmdWidget::slot_returnShowRunningStateWidget() { close(); }

void HistoryCmdWidget::slot_getHistoryCmd()
{
    if (isVisible())
        Robot::getInstance()->sendCommand(0x5092, currentRobotPayload());
}

void HistoryCmdWidget::slot_reCeiveHisCmd(QByteArray data)
{
    if (assembler.add(data))
        fillHistoryTable();
}

void HistoryCmdWidget::fillHistoryTable()
{
    QTableWidget *t = ui->history_tableWidget;
    t->clear();
    t->setColumnWidth(0, 72);
    t->setColumnWidth(1, 200);
    t->setColumnWidth(2, 100);
    t->setRowCount(assembler.jobNames.size());
    for (int r = 0; r < assembler.jobNames.size(); ++r) {
        t->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        t->setItem(r, 1, new QTableWidgetItem(assembler.jobNames[r]));
        t->setItem(r, 2, new QTableWidgetItem(assembler.lineNumbers.value(r)));
    }
}

int HistoryCmdWidget::rowCount() const { return ui->history_tableWidget->rowCount(); }

QString HistoryCmdWidget::cell(int row, int column) const
{
    QTableWidgetItem *item = ui->history_tableWidget->item(row, column);
    return item ? item->text() : QString();
}
