#include "screwstatus.h"
#include "ui_screwstatus.h"

#include "jsonpayload.h"
#include "monitorpage.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "statewidget.h"
#include "statuspages.h"
#include "jsonread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QHeaderView>
#include <QSaveFile>
#include <QTimer>
#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {
bool s_exporting = false;
const int columnWidths[6] = {100, 110, 120, 110, 100, 130};
const char *const cellStyle = "background-color: rgb(255,255,255);border-color:rgb(204, 210, 211);border-width:1px;border-style:solid;";
const char *const inputs[10] = {"SEL0", "SEL1", "SEL2", "SEL3", "FSN", "LSN", "RTN", "VON", "VBK", "NC"};
const char *const outputs[10] = {"END", "BUSY", "FIT", "ERR", "ERR0", "ERR1", "ERR2", "ERR3", "VAC1", "VAC2"};

QString integerText(const Json::Value &a, int i)
{
    return QString::number(JsonRead::toInt(a.isArray() && Json::ArrayIndex(i) < a.size() ? a[Json::ArrayIndex(i)] : Json::Value()));
}

QString numberText(const Json::Value &a, int i)
{
    return MonitorBinding::formatGeneral(JsonRead::toDouble(a.isArray() && Json::ArrayIndex(i) < a.size() ? a[Json::ArrayIndex(i)] : Json::Value()));
}
} // namespace

QPointer<ScrewStatus> ScrewStatus::getInstance()
{
    return statusPageInstance<ScrewStatus>(QStringLiteral("ScrewStatus"));
}

ScrewStatus::ScrewStatus(QWidget *parent)
    : QWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("ScrewStatus"), this, 1)
    , ui(new Ui::ScrewStatus)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    applyStatusTheme(ui->screwdriverWidget, ui->dragPage);
    for (QPushButton *b : {ui->screwdriverExpResultBtn, ui->screwdriverPgUpBtn, ui->screwdriverPgDnBtn, ui->screwdriverReturnBtn})
        b->setStyleSheet(statusButtonStyle());
    refreshTimer = new QTimer(this);
    QTableWidget *t = ui->screwTable;
    t->setColumnCount(6);
    for (int c = 0; c < 6; ++c)
        t->setColumnWidth(c, columnWidths[c]);
    for (int r = 0; r < 10; ++r) {
        t->insertRow(r);
        for (int c = 0; c < 6; ++c) {
            auto *cell = new QLabel;
            cell->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            cell->setStyleSheet(QLatin1String(cellStyle));
            t->setCellWidget(r, c, cell);
            resultCells[c] << cell;
        }
    }
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setShowGrid(true);
    t->setStyleSheet(QStringLiteral("border-width:0px;border-style:outset;"));
    ui->screwdriverPage->setText(tr("%1 / %2").arg(1).arg(1));
    ui->screwdriverPage->hide();
    ui->screwdriverExpResultBtn->hide();
    ui->screwdriverPgUpBtn->hide();
    ui->screwdriverPgDnBtn->hide();
    ui->tabWidget_screwdriver->setCurrentIndex(0);
    for (int i = 0; i < 10; ++i)
        ioStateLabels << findChild<QLabel *>(QStringLiteral("state_") + QLatin1String(inputs[i]));
    for (int i = 0; i < 10; ++i)
        ioStateLabels << findChild<QLabel *>(QStringLiteral("state_") + QLatin1String(outputs[i]));

    // The IO tab is a plain monitor page: "input"[i] and "output"[i] to the
    // state labels; a reply without one of the arrays leaves its labels.
    MonitorExchange io;
    io.reply = &Robot::robotReceivedScrewIO;
    for (int i = 0; i < 10; ++i) {
        MonitorRow in{QStringLiteral("input"), i, QStringLiteral("state_") + QLatin1String(inputs[i]), MonitorFormat::Integer};
        in.requireKey = true;
        MonitorRow out{QStringLiteral("output"), i, QStringLiteral("state_") + QLatin1String(outputs[i]), MonitorFormat::Integer};
        out.requireKey = true;
        io.rows << in << out;
    }
    m_binding = new MonitorBinding(this, Robot::getInstance(), {io});
    connect(Robot::getInstance(), &Robot::robotReceivedScrewState, this, &ScrewStatus::slot_updateScrewState);
    connect(ui->tabWidget_screwdriver, &QTabWidget::currentChanged, this, &ScrewStatus::slot_showScrewdriver);
    connect(ui->screwdriverPgUpBtn, &QPushButton::clicked, this, &ScrewStatus::slot_screwStatePageUp);
    connect(ui->screwdriverPgDnBtn, &QPushButton::clicked, this, &ScrewStatus::slot_screwStatePageDn);
    connect(ui->screwdriverExpResultBtn, &QPushButton::clicked, this, &ScrewStatus::slot_exportResults);
    if (StateWidget *menu = StateWidget::getInstance())
        connect(ui->screwdriverReturnBtn, &QPushButton::clicked, menu, &StateWidget::returnMainPage);
    connect(refreshTimer, &QTimer::timeout, this, &ScrewStatus::slot_refreshScrewIO);
    refreshTimer->start(500);
    qDebug().noquote() << QStringLiteral("创建 电批状态页面");
}

ScrewStatus::~ScrewStatus()
{
    qDebug().noquote() << QStringLiteral("删除 电批状态页面");
    ui->screwTable->clearContents();
    delete ui;
}

QString ScrewStatus::cellText(int row, int column) const
{
    QLabel *l = resultCells[qBound(0, column, 5)].value(row);
    return l ? l->text() : QString();
}

bool ScrewStatus::rowVisible(int row) const
{
    QLabel *l = resultCells[0].value(row);
    return l && !l->isHidden();
}

void ScrewStatus::slot_refreshScrewIO()
{
    if (isVisible())
        Robot::getInstance()->sendCommand(0x5735, QByteArray());
}

void ScrewStatus::slot_updateScrewIO(const QByteArray &data)
{
    m_binding->applyReply(0, data);
}

void ScrewStatus::slot_showScrewdriver(int index)
{
    const bool results = index == 1;
    if (index != 0 && index != 1)
        return;
    if (results)
        refreshTimer->stop();
    else
        refreshTimer->start(500);
    ui->screwdriverPage->setVisible(results);
    ui->screwdriverExpResultBtn->setVisible(results);
    ui->screwdriverPgUpBtn->setVisible(results);
    ui->screwdriverPgDnBtn->setVisible(results);
    if (results)
        Robot::getInstance()->sendCommand(0x5738, QByteArray());
}

void ScrewStatus::slot_updateScrewState(const QByteArray &data)
{
    Json::Value reply;
    if (!JsonPayload::parse(data, reply) || !reply.isObject())
        return;
    const Json::Value set = reply["screwDriver"];
    const int count = JsonRead::intOf(set, "count");
    const bool first = JsonRead::intOf(set, "start") == 1;
    if (first) {
        const int sum = JsonRead::intOf(set, "sum");
        currentPage = 1;
        pageCount = (sum - 1) / 10 + 1;
        if (pageCount < 1)
            pageCount = 1;
        proNumList.clear();
        roundsList.clear();
        torqueList.clear();
        tightenTimeList.clear();
        resultList.clear();
        errorList.clear();
    }
    // Every result the controller sends is kept (and exported), also beyond
    // the announced sum and in a continuation without a first message. A
    // count no message could carry is not followed into a stalled page.
    const int n = qMin(count, 1 << 16);
    for (int i = 0; i < n; ++i) {
        proNumList << integerText(set["proNum"], i);
        roundsList << numberText(set["rounds"], i);
        torqueList << numberText(set["torque"], i);
        tightenTimeList << numberText(set["tightenTime"], i);
        resultList << integerText(set["result"], i);
        errorList << integerText(set["error"], i);
    }
    if (first)
        showPage();
}

void ScrewStatus::showPage()
{
    const int first = (currentPage - 1) * 10;
    const QStringList *lists[6] = {&proNumList, &roundsList, &torqueList, &tightenTimeList, &resultList, &errorList};
    for (int r = 0; r < 10; ++r) {
        const int i = first + r;
        const bool exists = i < proNumList.size();
        for (int c = 0; c < 6; ++c) {
            resultCells[c][r]->setText(exists ? lists[c]->at(i) : QString());
            resultCells[c][r]->setVisible(exists);
        }
    }
    ui->screwdriverPage->setText(tr("%1 / %2").arg(currentPage).arg(pageCount));
}

void ScrewStatus::slot_screwStatePageUp()
{
    if (currentPage <= 1)
        return;
    --currentPage;
    showPage();
}

void ScrewStatus::slot_screwStatePageDn()
{
    if (currentPage == pageCount)
        return;
    ++currentPage;
    showPage();
}

void ScrewStatus::slot_exportResults()
{
    if (proNumList.isEmpty())
        return;
    if (s_exporting) {
        SnackbarMessage::showMessage(tr("请勿重复操作!"), 1000, 1, true);
        return;
    }
    s_exporting = true;
    const QString name = QCoreApplication::applicationDirPath() + QStringLiteral("/") + tr("拧紧结果")
        + QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-hh-mm")) + QStringLiteral(".csv");
    if (QFileInfo::exists(name)) {
        // An earlier export of this minute is kept, and the operator is told.
        SnackbarMessage::showMessage(tr("文件已存在，未导出：") + name, 3000, 2, true);
        s_exporting = false;
        return;
    }
    qDebug().noquote() << QStringLiteral("文件不存在,正在新建文件.");
    QByteArray text;
    for (int i = 0; i < proNumList.size(); ++i) {
        const QStringList fields{proNumList[i], roundsList[i], torqueList[i], tightenTimeList[i], resultList[i], errorList[i]};
        for (const QString &f : fields)
            text += f.toUtf8() + ',';
        text += "\r\n";
    }
    QSaveFile file(name);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
    if (ok) {
        m_lastExport = name;
        SnackbarMessage::showMessage(tr("导出成功，文件名：") + name, 3000, 4, false);
    } else {
        SnackbarMessage::showMessage(tr("导出失败：") + name, 3000, 3, true);
    }
    s_exporting = false;
}
