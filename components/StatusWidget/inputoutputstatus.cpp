#include "inputoutputstatus.h"
#include "ui_inputoutputstatus.h"

#include "app.h"
#include "helpers.h"
#include "lineeditwidget.h"
#include "permissions.h"
#include "robot.h"
#include "screenevents.h"
#include "snackbarmessage.h"
#include "statewidget.h"
#include "statuspages.h"
#include "switchbutton.h"

#include <QDebug>
#include <QHeaderView>
#include <QTimer>
#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace {
const char *const kindPrefix[4] = {"DIN[", "DOUT[", "AIN[", "AOUT["};

void setupOneRowTable(QTableWidget *t, const QStringList &texts)
{
    t->clear();
    t->setStyleSheet(QStringLiteral("QTableWidget{ border-style: none;gridline-color : #ffffff;selection-background-color:#42b4d9}"));
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setFocusPolicy(Qt::NoFocus);
    t->setRowCount(1);
    t->setColumnCount(texts.size());
    for (int c = 0; c < texts.size(); ++c) {
        t->setColumnWidth(c, 110);
        auto *item = new QTableWidgetItem(texts[c]);
        item->setTextAlignment(Qt::AlignCenter);
        t->setItem(0, c, item);
    }
    t->setRowHeight(0, 40);
}
} // namespace

QPointer<InputOutputStatus> InputOutputStatus::getInstance()
{
    return statusPageInstance<InputOutputStatus>(QStringLiteral("InputOutputStatus"));
}

InputOutputStatus::InputOutputStatus(QWidget *parent)
    : QWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("InputOutputStatus"), this, 1)
    , ui(new Ui::InputOutputStatus)
    , m_io(IoModel::current())
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    applyStatusTheme(ui->io_InputOutput_StackedWidget, ui->dragPage);
    refreshTimer = new QTimer(this);
    currentPortCount = m_io.count(IoModel::Din, 0);
    initPortRows();
    initBoardTable();
    ui->io_returnButton->setStyleSheet(statusButtonStyle());
    ui->io_background_widget->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(1) + QStringLiteral(";"));
    for (int i = 0; i < 16; ++i) {
        connect(portValueEdits[i], &DigitalLineEdit::finishType, this, &InputOutputStatus::slot_sendOutData);
        connect(doutSwitches[i], &QPushButton::clicked, this, &InputOutputStatus::slot_sendOutBtnData);
        doutSwitches[i]->hide();
        doutSwitches[i]->setSwitchState(false);
    }
    ui->inoutputTableWidget->setCurrentCell(0, 0);
    connect(ui->io_type_tableWidget, &QTableWidget::currentItemChanged, this, [this] { slot_refreshIO(); });
    connect(ui->inoutputTableWidget, &QTableWidget::currentItemChanged, this, [this] { slot_openIO(); });
    connect(refreshTimer, &QTimer::timeout, this, &InputOutputStatus::slot_refreshIO);
    if (StateWidget *menu = StateWidget::getInstance())
        connect(ui->io_returnButton, &QPushButton::clicked, menu, &StateWidget::returnMainPage);
    // The page closes when an operating mode is entered.
    connect(ScreenEvents::instance(), &ScreenEvents::operationModeEntered, this,
            &InputOutputStatus::slot_operationModeChange);
    Robot *robot = Robot::getInstance();
    connect(robot, &Robot::robot_dout_display, this, &InputOutputStatus::slot_updateDoutTable);
    connect(robot, &Robot::robot_din_display, this, &InputOutputStatus::slot_updateDinTable);
    connect(robot, &Robot::robot_aout_display, this, &InputOutputStatus::slot_updateAoutTable);
    connect(robot, &Robot::robot_ain_display, this, &InputOutputStatus::slot_updateAinTable);
    slot_openIO();
    if (m_io.boardCount() > 0)
        ui->io_type_tableWidget->setCurrentCell(0, 0);
    updatePageControls();
    refreshTimer->start(400);
    qDebug().noquote() << QStringLiteral("创建 输入输出状态页面");
    // Each IO page keeps its own size in the enlarged layout.
    if (screenMode == 1)
        for (int i = 0; i < ui->io_InputOutput_StackedWidget->count(); ++i) {
            QWidget *ioPage = ui->io_InputOutput_StackedWidget->widget(i);
            ioPage->setFixedSize(ioPage->size());
        }
    scaleToLargeScreen(this);
}

InputOutputStatus::~InputOutputStatus()
{
    qDebug().noquote() << QStringLiteral("删除 输入输出状态页面");
    delete ui;
}

void InputOutputStatus::initPortRows()
{
    setPageButton(ui->PageUp, true);
    setPageButton(ui->PageDown, true);
    for (int i = 1; i <= 16; ++i) {
        portValueEdits << findChild<DigitalLineEdit *>(QStringLiteral("io_currentNumber%1_edit").arg(i));
        doutSwitches << findChild<SwitchButton *>(QStringLiteral("IO1DoutEnable%1").arg(i));
        portNameLabels << findChild<QLabel *>(QStringLiteral("io_port%1_label").arg(i));
        portTypeLabels << findChild<QLabel *>(QStringLiteral("io_type%1_label").arg(i));
    }
    for (int i = 0; i < 16; ++i) {
        portTypeLabels[i]->setText(QStringLiteral("Bit"));
        portNameLabels[i]->setFont(makeFont(16, 50));
        portTypeLabels[i]->setFont(makeFont(16, 50));
        portValueEdits[i]->setFont(makeFont(16, 50));
        portValueEdits[i]->setEnabled(false);
    }
    setupOneRowTable(ui->inoutputTableWidget, {tr("数字输入"), tr("数字输出"), tr("模拟输入"), tr("模拟输出")});
}

void InputOutputStatus::initBoardTable()
{
    if (m_io.boardCount() == 0) {
        ui->io_InputOutput_StackedWidget->setCurrentIndex(1);
        return;
    }
    ui->io_InputOutput_StackedWidget->setCurrentIndex(0);
    QStringList names;
    for (int b = 0; b < m_io.boardCount(); ++b)
        names << tr("IO板%1").arg(b + 1);
    setupOneRowTable(ui->io_type_tableWidget, names);
    ui->io_type_tableWidget->setFont(makeFont(15, 50));
}

int InputOutputStatus::kind() const { return qMax(0, ui->inoutputTableWidget->currentColumn()); }
int InputOutputStatus::board() const { return qMax(0, ui->io_type_tableWidget->currentColumn()); }
void InputOutputStatus::selectKind(int k) { ui->inoutputTableWidget->setCurrentCell(0, k); }
void InputOutputStatus::selectBoard(int b) { ui->io_type_tableWidget->setCurrentCell(0, b); }

int InputOutputStatus::pageIndex(int k, int b) const
{
    if (b < 0 || b > 3)
        return 0;
    return k == IoModel::Din ? dinPageIndex[b] : k == IoModel::Dout ? doutPageIndex[b] : 0;
}

QStringList InputOutputStatus::values(int k) const
{
    switch (k) {
    case IoModel::Din: return dinValues;
    case IoModel::Dout: return doutValues;
    case IoModel::Ain: return ainValues;
    default: return aoutValues;
    }
}

void InputOutputStatus::setPageButton(QWidget *button, bool usable)
{
    button->setStyleSheet(usable ? statusButtonStyle() : statusButtonForbiddenStyle());
    button->setEnabled(usable);
}

void InputOutputStatus::setTypeLabelTexts(const QString &text)
{
    for (QLabel *l : qAsConst(portTypeLabels))
        l->setText(text);
}

void InputOutputStatus::slot_refreshIO()
{
    // A page that is not on screen asks nothing.
    if (!isVisible())
        return;
    Robot::getInstance()->sendCommand(IoModel::queryCode(kind()), QByteArray());
}

void InputOutputStatus::slot_openIO()
{
    const bool output = (kind() == IoModel::Dout || kind() == IoModel::Aout)
        && Robot::getInstance()->operationMode() == TEACH_MODE;
    for (int i = 0; i < 16; ++i) {
        portValueEdits[i]->setEnabled(output);
        doutSwitches[i]->setEnabled(output);
        portValueEdits[i]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    }
}

void InputOutputStatus::slot_updateDinTable(const QByteArray data)
{
    dinValues = m_io.digitalValues(IoModel::Din, data);
    if (kind() == IoModel::Din)
        slot_showIOportContxt();
}

void InputOutputStatus::slot_updateDoutTable(const QByteArray data)
{
    doutValues = m_io.digitalValues(IoModel::Dout, data);
    if (kind() == IoModel::Dout)
        slot_showIOportContxt();
}

void InputOutputStatus::slot_updateAinTable(const QByteArray data)
{
    ainValues = m_io.analogValues(IoModel::Ain, data, -1);
    if (kind() == IoModel::Ain)
        slot_showIOportContxt();
}

void InputOutputStatus::slot_updateAoutTable(const QByteArray data)
{
    // A value being typed is not overwritten.
    if (QWidget *keyboard = digitalKeyboard<QWidget>())
        if (keyboard->isVisible())
            return;
    aoutValues = m_io.analogValues(IoModel::Aout, data, -1);
    if (kind() == IoModel::Aout)
        slot_showIOportContxt();
}

void InputOutputStatus::slot_showIOportContxt()
{
    if (m_io.boardCount() == 0)
        return;
    const int k = kind();
    const int b = board();
    const int o = m_io.offset(k, b);
    const QStringList list = values(k);
    currentPortCount = m_io.count(k, b);
    setTypeLabelTexts(k <= IoModel::Dout ? QStringLiteral("Bit") : QStringLiteral("V"));
    const int p = pageIndex(k, b);
    const int rows = k <= IoModel::Dout ? 16 : qMin(16, currentPortCount);
    for (int i = 0; i < rows; ++i) {
        const int local = (k <= IoModel::Dout ? 16 * p : 0) + i;
        portNameLabels[i]->setText(QLatin1String(kindPrefix[k]) + QString::number(local + 1) + QLatin1Char(']'));
        if (o + local >= list.size())
            continue;
        if (k == IoModel::Dout)
            doutSwitches[i]->setSwitchState(list[o + local] == QLatin1String("1"));
        else
            portValueEdits[i]->setText(list[o + local]);
    }
    updatePageControls();
}

void InputOutputStatus::updatePageControls()
{
    if (m_io.boardCount() == 0)
        return;
    const int k = kind();
    const int b = board();
    const int n = m_io.count(k, b);
    ui->PageUp->show();
    ui->PageDown->show();
    QWidget *rightHeads[] = {ui->io_Port_label, ui->io_Type_label, ui->io_CurrentNumber_label};
    for (QWidget *w : rightHeads)
        w->show();
    for (int i = 0; i < 16; ++i) {
        portNameLabels[i]->show();
        portTypeLabels[i]->show();
        portValueEdits[i]->setVisible(k != IoModel::Dout);
        doutSwitches[i]->setVisible(k == IoModel::Dout);
    }
    const int shown = k <= IoModel::Dout ? m_io.rowsOnPage(k, b, pageIndex(k, b)) : qMin(16, n);
    for (int i = shown; i < 16; ++i) {
        portNameLabels[i]->hide();
        portTypeLabels[i]->hide();
        portValueEdits[i]->hide();
        doutSwitches[i]->hide();
    }
    if (shown <= 8)
        for (QWidget *w : rightHeads)
            w->hide();
    if (k > IoModel::Dout || n <= 16) {
        ui->PageUp->hide();
        ui->PageDown->hide();
    }
    if (k <= IoModel::Dout) {
        const int p = pageIndex(k, b);
        const int last = IoModel::pageCount(n) - 1;
        if (p == last) {
            setPageButton(ui->PageDown, false);
            setPageButton(ui->PageUp, true);
        }
        if (p == 0) {
            setPageButton(ui->PageUp, false);
            setPageButton(ui->PageDown, true);
        }
    }
}

void InputOutputStatus::on_PageUp_clicked()
{
    if (m_io.boardCount() == 0)
        return;
    setPageButton(ui->PageDown, true);
    const int k = kind(), b = board();
    if (k <= IoModel::Dout) {
        int &p = k == IoModel::Din ? dinPageIndex[b] : doutPageIndex[b];
        p = qMax(0, p - 1);
        if (p == 0)
            setPageButton(ui->PageUp, false);
    }
    slot_showIOportContxt();
}

void InputOutputStatus::on_PageDown_clicked()
{
    if (m_io.boardCount() == 0)
        return;
    setPageButton(ui->PageUp, true);
    const int k = kind(), b = board();
    if (k <= IoModel::Dout) {
        int &p = k == IoModel::Din ? dinPageIndex[b] : doutPageIndex[b];
        const int last = IoModel::pageCount(m_io.count(k, b)) - 1;
        p = qMin(p + 1, last);
        if (p == last)
            setPageButton(ui->PageDown, false);
    }
    slot_showIOportContxt();
}

bool InputOutputStatus::sendDoutStatus(int port, int status)
{
    return Robot::getInstance()->sendCommand(0x3601, IoModel::doutPayload(port, status));
}

bool InputOutputStatus::sendAoutValue(int port, double value)
{
    return Robot::getInstance()->sendCommand(0x3607, IoModel::aoutPayload(port, value));
}

void InputOutputStatus::slot_sendOutBtnData()
{
    auto *button = qobject_cast<SwitchButton *>(sender());
    const int row = doutSwitches.indexOf(button);
    if (!button || row < 0 || kind() != IoModel::Dout)
        return;
    if (Robot::getInstance()->operationMode() != TEACH_MODE || !checkTechnicianLevel(App::userLevel, tr("IO状态设置")))
        return;
    refreshTimer->stop();
    const int b = board();
    const int port = m_io.globalPort(IoModel::Dout, b, 16 * doutPageIndex[b] + row + 1);
    const bool on = !button->isOn;
    // The switch shows the new state only once the request went out.
    if (port > 0 && sendDoutStatus(port, on ? 1 : 0))
        button->setSwitchState(on);
    refreshTimer->start(400);
}

void InputOutputStatus::slot_sendOutData()
{
    auto *edit = qobject_cast<DigitalLineEdit *>(sender());
    const int row = portValueEdits.indexOf(edit);
    if (!edit || row < 0)
        return;
    refreshTimer->stop();
    double value = 0;
    if (!IoModel::parseAnalogOutput(edit->text(), &value)) {
        SnackbarMessage::showMessage(tr("参数不规范！"), 5000, 1, true);
    } else if (kind() == IoModel::Aout && Robot::getInstance()->operationMode() == TEACH_MODE
               && checkTechnicianLevel(App::userLevel, tr("IO状态设置"))) {
        const int port = m_io.globalPort(IoModel::Aout, board(), row + 1);
        if (port > 0)
            sendAoutValue(port, value);
    }
    refreshTimer->start(400);
}

void InputOutputStatus::slot_operationModeChange(int)
{
    close();
}
