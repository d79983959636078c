#include "iostatusstackwidget.h"
#include "ui_iostatusstackwidget.h"

#include "app.h"
#include "helpers.h"
#include "jsonpayload.h"
#include "permissions.h"
#include "robot.h"
#include "statewidget.h"
#include "statuspages.h"
#include "jsonread.h"

#include <QDebug>
#include <QHeaderView>
#include <QTime>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace {
const char *const kindNames[4] = {"DIN", "DOUT", "AIN", "AOUT"};
const char *const pressedLook = "border:1px solid;color:white;background-color:rgb(2, 110, 140);";
const char *const plainLook = "border:1px solid;color:black;background-color:white;";
} // namespace

QPointer<IoStatusStackWidget> IoStatusStackWidget::getInstance()
{
    return statusPageInstance<IoStatusStackWidget>(QStringLiteral("IoStatusStackWidget"));
}

IoStatusStackWidget::IoStatusStackWidget(QWidget *parent)
    : QStackedWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("IoStatusStackWidget"), this, 1)
    , ui(new Ui::IoStatusStackWidget)
    , m_io(IoModel::current())
{
    qDebug() << QTime::currentTime();
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    applyStatusTheme(ui->widget_IOState, ui->dragPage_2);
    applyStatusTheme(ui->widget_IOState_2, ui->dragPage_3);
    applyStatusTheme(ui->widget_IOState_3, ui->dragPage);
    for (QWidget *b : {static_cast<QWidget *>(ui->gReturnButton_IOState), static_cast<QWidget *>(ui->gDetailButton_IOState),
                       static_cast<QWidget *>(ui->gReturnButton_IOState_child)})
        b->setStyleSheet(statusButtonStyle());
    portCount = m_io.count(IoModel::Din, 0);
    for (QStringList &l : names)
        for (int i = 0; i < 16; ++i)
            l << tr("无");
    for (int r = 1; r <= 16; ++r) {
        funcLabels << findChild<ClickLabel *>(QStringLiteral("IOStateLabel%1").arg(r));
        numLabels << findChild<QLabel *>(QStringLiteral("label_%1").arg(r));
    }
    const bool detected = m_io.boardCount() > 0;
    if (detected) {
        QTableWidget *t = ui->IOPortTabWidget;
        t->show();
        t->clear();
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->setFocusPolicy(Qt::NoFocus);
        t->setStyleSheet(QStringLiteral("QTableWidget{ border-style: none;gridline-color : #ffffff;selection-background-color:#42b4d9}"));
        t->setFont(makeFont(15, 50));
        t->setRowCount(1);
        t->setColumnCount(m_io.boardCount());
        for (int c = 0; c < m_io.boardCount(); ++c) {
            t->setColumnWidth(c, 110);
            auto *item = new QTableWidgetItem(tr("IO板%1").arg(c + 1));
            item->setTextAlignment(Qt::AlignCenter);
            t->setItem(0, c, item);
        }
    }
    setCurrentIndex(0);
    ui->AllIOStateComboBox->addItems({tr("数字输入"), tr("数字输出"), tr("模拟输入"), tr("模拟输出")});
    ui->AllIOStateComboBox->setCurrentIndex(0);
    slot_reSetIoFuncWidgetNums();
    Json::Value req;
    req["type"] = 1;
    Robot::getInstance()->sendCommand(0x2F12, JsonPayload::toBytes(req));
    setPageButton(ui->PageUp, false);
    setPageButton(ui->PageDown, true);
    ui->gReturnButton_IOState_2->setStyleSheet(statusButtonStyle());
    connect(Robot::getInstance(), &Robot::receive_IOFUNC_state, this, &IoStatusStackWidget::slot_updateIOFuncState);
    connect(ui->gReturnButton_IOState_child, &QPushButton::clicked, this, &IoStatusStackWidget::slot_returnIOStatePage);
    connect(ui->gDetailButton_IOState, &QPushButton::clicked, this, &IoStatusStackWidget::slot_showIOStateDetailPage);
    connect(ui->AllIOStateComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &IoStatusStackWidget::slot_changeIOFUNCState);
    connect(ui->PageDown, &QPushButton::clicked, this, &IoStatusStackWidget::slot_PageDownClicked);
    connect(ui->PageUp, &QPushButton::clicked, this, &IoStatusStackWidget::slot_PageUpClicked);
    connect(ui->IOPortTabWidget, &QTableWidget::currentItemChanged, this, [this] { slot_changeIOPortNum(); });
    if (StateWidget *menu = StateWidget::getInstance()) {
        connect(ui->gReturnButton_IOState, &QPushButton::clicked, menu, &StateWidget::returnMainPage);
        connect(ui->gReturnButton_IOState_2, &QPushButton::clicked, menu, &StateWidget::returnMainPage);
    }
    updateRows();
    qDebug().noquote() << QStringLiteral("创建IO状态页面");
    scaleStackToLargeScreen(this);
}

IoStatusStackWidget::~IoStatusStackWidget()
{
    qDebug().noquote() << QStringLiteral("删除IO状态页面");
    delete ui;
}

int IoStatusStackWidget::shownKind() const { return qBound(0, ui->AllIOStateComboBox->currentIndex(), 3); }
int IoStatusStackWidget::selectedBoard() const { return ui->IOPortTabWidget->currentColumn(); }
void IoStatusStackWidget::selectKind(int kind) { ui->AllIOStateComboBox->setCurrentIndex(kind); }
void IoStatusStackWidget::selectBoard(int board) { ui->IOPortTabWidget->setCurrentCell(0, board); }

int &IoStatusStackWidget::pageOf(int kind, int board)
{
    noPage = 0;
    if (board < 0 || board > 3)
        return noPage;
    return kind == IoModel::Din ? dinPage[board] : kind == IoModel::Dout ? doutPage[board] : noPage;
}

void IoStatusStackWidget::setPageButton(QWidget *button, bool usable)
{
    button->setStyleSheet(usable ? statusButtonStyle() : statusButtonForbiddenStyle());
    button->setEnabled(usable);
}

void IoStatusStackWidget::slot_reSetIoFuncWidgetNums()
{
    if (m_io.boardCount() == 0) {
        setCurrentIndex(2);
        return;
    }
    for (ClickLabel *l : qAsConst(funcLabels))
        connect(l, &ClickLabel::clicked, this, &IoStatusStackWidget::slot_showIOStateDetail, Qt::UniqueConnection);
    ui->label_detail->setText(funcLabels.value(0) ? funcLabels[0]->text() : QString());
}

void IoStatusStackWidget::slot_updateIOFuncStateLabel(QString labelname)
{
    ui->label_IOstate_head1->setText(labelname);
    ui->label_IOstate_head2->setText(labelname);
}

void IoStatusStackWidget::slot_updateIOFuncState(QByteArray data)
{
    Json::Value reply;
    if (JsonPayload::parse(data, reply) && reply.isObject()) {
        const int type = JsonRead::member(reply, "type").isInt() ? JsonRead::intOf(reply, "type") : 0;
        if (type >= 1 && type <= 4) {
            slot_updateIOFuncStateLabel(tr(kindNames[type - 1]));
            ioFuncType = type;
        } else {
            qDebug() << "components/StatusWidget/StatusCode/iostatusstackwidget" << __LINE__ << "allIOState windows error.";
        }
        if (m_io.boardCount() > 0) {
            const int k = ioFuncType - 1;
            QStringList &list = names[k];
            list.clear();
            const Json::Value funcs = reply["IOFunction"];
            const int n = m_io.total(k);
            for (int j = 0; j < n; ++j) {
                QString text;
                if (funcs.isArray() && Json::ArrayIndex(j) < funcs.size() && JsonRead::at(funcs, j).isString())
                    text = JsonRead::toText(JsonRead::at(funcs, j));
                list << (text.isEmpty() ? tr("无") : text);
            }
            for (int i = 0; i < 16; ++i)
                list << tr("无");
        }
    }
    if (firstReplyPending) {
        firstReplyPending = false;
        if (m_io.boardCount() > 0 && ui->IOPortTabWidget->currentColumn() != 0)
            ui->IOPortTabWidget->setCurrentCell(0, 0);
        else
            slot_changeIOPortNum();
    } else {
        slot_changeIOPortNum();
    }
}

void IoStatusStackWidget::slot_changeIOPortNum()
{
    qDebug() << "slot_changeIOPortNum";
    const int k = shownKind();
    const int b = selectedBoard();
    slot_updateIOFuncStateLabel(tr(kindNames[k]));
    if (b < 0 || b >= m_io.boardCount())
        return;
    const QStringList &list = names[k];
    const int o = m_io.offset(k, b);
    if (k <= IoModel::Dout) {
        portCount = m_io.count(k, b);
        const int p = pageOf(k, b);
        for (int r = 1; r <= 16; ++r) {
            funcLabels[r - 1]->setText(list.value(o + 16 * p + r - 1, tr("无")));
            numLabels[r - 1]->setText(QString::number(16 * p + r));
        }
    } else {
        const int n = qMin(16, m_io.count(k, b));
        for (int r = 1; r <= n; ++r) {
            funcLabels[r - 1]->setText(list.value(o + r - 1, tr("无")));
            numLabels[r - 1]->setText(QString::number(r));
        }
    }
    updateRows();
}

void IoStatusStackWidget::updateRows()
{
    const int b = selectedBoard();
    if (m_io.boardCount() == 0 || b < 0 || b >= m_io.boardCount())
        return;
    const int k = shownKind();
    for (int r = 0; r < 16; ++r) {
        funcLabels[r]->show();
        numLabels[r]->show();
    }
    ui->label_IOstate_head2->show();
    ui->label_IOfNC_head2->show();
    ui->PageUp->show();
    ui->PageDown->show();
    const int n = m_io.count(k, b);
    int shown;
    if (k <= IoModel::Dout) {
        const int p = pageOf(k, b);
        if (n <= 16) {
            ui->PageUp->hide();
            ui->PageDown->hide();
        }
        shown = m_io.rowsOnPage(k, b, p);
        const int last = IoModel::pageCount(n) - 1;
        if (p == last) {
            setPageButton(ui->PageDown, false);
            setPageButton(ui->PageUp, true);
        }
        if (p == 0) {
            setPageButton(ui->PageUp, false);
            setPageButton(ui->PageDown, true);
        }
    } else {
        ui->PageUp->hide();
        ui->PageDown->hide();
        shown = qMin(16, n);
    }
    for (int r = shown; r < 16; ++r) {
        funcLabels[r]->hide();
        numLabels[r]->hide();
    }
    if (shown <= 8) {
        ui->label_IOstate_head2->hide();
        ui->label_IOfNC_head2->hide();
    }
}

void IoStatusStackWidget::slot_PageUpClicked()
{
    if (m_io.boardCount() == 0)
        return;
    setPageButton(ui->PageDown, true);
    const int k = shownKind();
    if (k <= IoModel::Dout) {
        int &p = pageOf(k, selectedBoard());
        p = qMax(0, p - 1);
        if (p == 0)
            setPageButton(ui->PageUp, false);
    }
    slot_changeIOPortNum();
}

void IoStatusStackWidget::slot_PageDownClicked()
{
    qDebug() << "slot_PageDownClicked";
    if (m_io.boardCount() == 0)
        return;
    setPageButton(ui->PageUp, true);
    const int k = shownKind();
    if (k <= IoModel::Dout) {
        const int last = IoModel::pageCount(portCount) - 1;
        int &p = pageOf(k, selectedBoard());
        p = qMin(p + 1, last);
        if (p == last)
            setPageButton(ui->PageDown, false);
    }
    slot_changeIOPortNum();
}

void IoStatusStackWidget::slot_showIOStateDetail()
{
    auto *cell = qobject_cast<ClickLabel *>(sender());
    const int r = funcLabels.indexOf(cell) + 1;
    if (r <= 0)
        return;
    const int k = shownKind();
    const int p = k <= IoModel::Dout ? pageOf(k, selectedBoard()) : 0;
    const QString head = ui->label_IOstate_head1->text() + QLatin1Char(' ') + QString::number(16 * p + r);
    ui->label_detail_head->setText(head);
    ui->label_detail_head_2->setText(head);
    for (ClickLabel *l : qAsConst(funcLabels))
        l->setStyleSheet(QLatin1String(l == cell ? pressedLook : plainLook));
    ui->label_detail->setText(cell->text().replace(QLatin1Char(' '), QLatin1Char('\n')));
}

void IoStatusStackWidget::slot_returnIOStatePage() { setCurrentIndex(0); }
void IoStatusStackWidget::slot_showIOStateDetailPage() { setCurrentIndex(1); }

void IoStatusStackWidget::slot_changeIOFUNCState()
{
    Json::Value req;
    req["type"] = ui->AllIOStateComboBox->currentIndex() + 1;
    Robot::getInstance()->sendCommand(0x2F12, JsonPayload::toBytes(req));
}
