#include <QDebug>
#include "ioreviewwiget.h"
#include "ui_ioreviewwiget.h"

#include "app.h"
#include "helpers.h"
#include "lineeditwidget.h"
#include "permissions.h"
#include "robot.h"
#include "runningstatepages.h"
#include "snackbarmessage.h"
#include "switchbutton.h"

#include <QHeaderView>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {
QPointer<IOReviewWiget> s_ioReviewPage;
const char *const ioPrefixes[4] = {"DIN[", "DOUT[", "AIN[", "AOUT["};
QString buttonStyle(const char *colour)
{
    return QStringLiteral("border: 1px solid rgb(124, 124, 124);background-color: qconicalgradient(cx:0.5, cy:0.522909, angle:179.9, "
                          "stop:0.494318 rgba(235, 235, 235,255), stop:0.5 rgba(244, 244, 244, 255));border-radius:5px;color:")
        + QLatin1String(colour) + QLatin1Char(';');
}
} // namespace

QPointer<IOReviewWiget> IOReviewWiget::getInstance() { return openRunningStatePage(s_ioReviewPage); }

IOReviewWiget::IOReviewWiget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::IOReviewWiget)
    , m_io(IoModel::current())
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    qDebug().noquote() << QStringLiteral("创建 IOReviewWiget");
    selectedButtonStyle = buttonStyle("#3eceef");
    normalButtonStyle = buttonStyle("#111111");
    for (QPushButton *b : {ui->pushButton, ui->pushButton_2, ui->pushButton_3, ui->pushButton_4, ui->ioNUM, ui->ioNUM_2, ui->ioNUM_3, ui->ioNUM_4})
        b->setStyleSheet(normalButtonStyle);
    ui->pushButton->setStyleSheet(selectedButtonStyle);
    ui->ioNUM->setStyleSheet(selectedButtonStyle);
    refreshTimer = new QTimer(this);
    showBoardButtons();
    initTable();
    connect(refreshTimer, &QTimer::timeout, this, &IOReviewWiget::slot_refreshIO);
    connect(ui->cmd_back, &QToolButton::clicked, this, &IOReviewWiget::slot_returnShowRunningStateWidget);
    connectReplies(true);
    refreshTimer->start(400);
}

IOReviewWiget::~IOReviewWiget() { delete ui; }

void IOReviewWiget::connectReplies(bool on)
{
    Robot *robot = Robot::getInstance();
    if (on && !repliesConnected) {
        connect(robot, &Robot::robot_dout_display, this, &IOReviewWiget::slot_updateDoutTable);
        connect(robot, &Robot::robot_din_display, this, &IOReviewWiget::slot_updateDinTable);
        connect(robot, &Robot::robot_aout_display, this, &IOReviewWiget::slot_updateAoutTable);
        connect(robot, &Robot::robot_ain_display, this, &IOReviewWiget::slot_updateAinTable);
    } else if (!on && repliesConnected) {
        disconnect(robot, &Robot::robot_dout_display, this, nullptr);
        disconnect(robot, &Robot::robot_din_display, this, nullptr);
        disconnect(robot, &Robot::robot_aout_display, this, nullptr);
        disconnect(robot, &Robot::robot_ain_display, this, nullptr);
    }
    repliesConnected = on;
}

void IOReviewWiget::showBoardButtons()
{
    QPushButton *boards[] = {ui->ioNUM, ui->ioNUM_2, ui->ioNUM_3, ui->ioNUM_4};
    const int n = App::ioBoardCount;
    if (n < 1 || n > 4)
        return;
    for (int i = 0; i < 4; ++i)
        boards[i]->setVisible(i < n);
}

int IOReviewWiget::tableRows() const
{
    return (m_io.count(ioType, boardIndex) + 1) / 2;
}

int IOReviewWiget::cellPort(int row, int side) const
{
    const int rows = tableRows();
    const int local = side == 0 ? row + 1 : rows + row + 1;
    // With an odd count the last right-hand cell has no port of its own.
    return local <= m_io.count(ioType, boardIndex) ? local : 0;
}

bool IOReviewWiget::initTable()
{
    QPushButton *types[] = {ui->pushButton, ui->pushButton_2, ui->pushButton_3, ui->pushButton_4};
    for (QPushButton *b : types)
        b->setEnabled(false);
    connectReplies(false);
    const bool linkDown = !Robot::getInstance()->connected;
    if (linkDown || !App::ioInitDone || App::ioBoardCount == 0) {
        SnackbarMessage::showMessage(tr("未检测到IO，请稍后重试"), 3000, 4, false);
        return false;
    }
    QTableWidget *t = ui->tableWidget;
    t->clear();
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setColumnCount(4);
    const int widths[4] = {ioType == 1 ? 96 : 86, ioType == 1 ? 76 : 86, ioType == 1 ? 96 : 86, ioType == 1 ? 76 : 86};
    for (int c = 0; c < 4; ++c)
        t->setColumnWidth(c, widths[c]);
    const int rows = tableRows();
    t->setRowCount(rows);
    portNameLabels.clear();
    portValueLabels.clear();
    doutSwitches.clear();
    aoutEdits.clear();
    QVector<QLabel *> names[2];
    QVector<QWidget *> cells[2];
    for (int side = 0; side < 2; ++side) {
        for (int r = 0; r < rows; ++r) {
            auto *name = new QLabel;
            name->setFont(makeFont(12, 50));
            name->setAlignment(Qt::AlignCenter);
            t->setCellWidget(r, side * 2, name);
            names[side] << name;
            QWidget *cell = nullptr;
            if (ioType == IoModel::Dout) {
                auto *sw = new SwitchButton;
                sw->setObjectName(QStringLiteral("%1_%2").arg(side + 1).arg(r));
                connect(sw, &QPushButton::clicked, this, &IOReviewWiget::slot_EnableClick);
                cell = sw;
            } else if (ioType == IoModel::Aout) {
                auto *edit = new DigitalLineEdit;
                edit->setObjectName(QStringLiteral("%1%2").arg(side + 1).arg(r));
                edit->setAlignment(Qt::AlignCenter);
                connect(edit, &DigitalLineEdit::finishType, this, &IOReviewWiget::slot_sendOutData);
                cell = edit;
            } else {
                auto *value = new QLabel;
                value->setAlignment(Qt::AlignCenter);
                cell = value;
            }
            cell->setFont(makeFont(12, 50));
            t->setCellWidget(r, side * 2 + 1, cell);
            cells[side] << cell;
            // The odd last cell has no port: it is left empty and unusable.
            if (cellPort(r, side) == 0) {
                name->hide();
                cell->hide();
                cell->setEnabled(false);
            }
        }
    }
    for (int side = 0; side < 2; ++side) {
        portNameLabels += names[side];
        for (QWidget *c : cells[side]) {
            if (auto *sw = qobject_cast<SwitchButton *>(c))
                doutSwitches << sw;
            else if (auto *edit = qobject_cast<DigitalLineEdit *>(c))
                aoutEdits << edit;
            else
                portValueLabels << static_cast<QLabel *>(c);
        }
    }
    connectReplies(true);
    for (QPushButton *b : types)
        b->setEnabled(true);
    return true;
}

QWidget *IOReviewWiget::valueCell(int row, int side) const
{
    return ui->tableWidget->cellWidget(row, side * 2 + 1);
}

QString IOReviewWiget::nameText(int row, int side) const
{
    auto *l = qobject_cast<QLabel *>(ui->tableWidget->cellWidget(row, side * 2));
    return l ? l->text() : QString();
}

void IOReviewWiget::chooseType(int type)
{
    ui->tableWidget->setEnabled(false);
    ioType = type;
    QPushButton *types[] = {ui->pushButton, ui->pushButton_2, ui->pushButton_3, ui->pushButton_4};
    for (int i = 0; i < 4; ++i)
        types[i]->setStyleSheet(i == type ? selectedButtonStyle : normalButtonStyle);
    initTable();
    ui->tableWidget->setEnabled(true);
}

void IOReviewWiget::chooseBoard(int board)
{
    ui->tableWidget->setEnabled(false);
    boardIndex = board;
    QPushButton *boards[] = {ui->ioNUM, ui->ioNUM_2, ui->ioNUM_3, ui->ioNUM_4};
    for (int i = 0; i < 4; ++i)
        boards[i]->setStyleSheet(i == board ? selectedButtonStyle : normalButtonStyle);
    initTable();
    ui->tableWidget->setEnabled(true);
}

void IOReviewWiget::on_pushButton_clicked() { chooseType(0); }
void IOReviewWiget::on_pushButton_2_clicked() { chooseType(1); }
void IOReviewWiget::on_pushButton_3_clicked() { chooseType(2); }
void IOReviewWiget::on_pushButton_4_clicked() { chooseType(3); }
void IOReviewWiget::on_ioNUM_clicked() { chooseBoard(0); }
void IOReviewWiget::on_ioNUM_2_clicked() { chooseBoard(1); }
void IOReviewWiget::on_ioNUM_3_clicked() { chooseBoard(2); }
void IOReviewWiget::on_ioNUM_4_clicked() { chooseBoard(3); }

void IOReviewWiget::slot_returnShowRunningStateWidget() { close(); }

void IOReviewWiget::slot_refreshIO()
{
    if (!checkTechnicianLevel(App::userLevel, tr("IO状态设置"))) {
        close();
        return;
    }
    if (isVisible())
        Robot::getInstance()->sendCommand(IoModel::queryCode(ioType), QByteArray());
}

QStringList &IOReviewWiget::valuesOf(int type)
{
    switch (type) {
    case IoModel::Din: return dinValues;
    case IoModel::Dout: return doutValues;
    case IoModel::Ain: return ainValues;
    default: return aoutValues;
    }
}

void IOReviewWiget::slot_updateDinTable(const QByteArray data)
{
    dinValues = m_io.digitalValues(IoModel::Din, data);
    if (ioType == IoModel::Din)
        slot_showIOportContxt();
}

void IOReviewWiget::slot_updateDoutTable(const QByteArray data)
{
    doutValues = m_io.digitalValues(IoModel::Dout, data);
    if (ioType == IoModel::Dout)
        slot_showIOportContxt();
}

void IOReviewWiget::slot_updateAinTable(const QByteArray data)
{
    ainValues = m_io.analogValues(IoModel::Ain, data, 4);
    if (ioType == IoModel::Ain)
        slot_showIOportContxt();
}

void IOReviewWiget::slot_updateAoutTable(const QByteArray data)
{
    if (QWidget *keyboard = TeachBoxWidgetFoundation::digitalKeyboard<QWidget>())
        if (keyboard->isVisible())
            return;
    aoutValues = m_io.analogValues(IoModel::Aout, data, 4);
    if (ioType == IoModel::Aout)
        slot_showIOportContxt();
}

void IOReviewWiget::slot_showIOportContxt()
{
    const int n = tableRows();
    const QStringList &list = valuesOf(ioType);
    if (list.size() < 2 * n)
        return;
    const bool teach = Robot::getInstance()->operationMode() == TEACH_MODE;
    const int o = m_io.offset(ioType, boardIndex);
    for (int side = 0; side < 2; ++side) {
        for (int r = 0; r < n; ++r) {
            const int local = cellPort(r, side);
            if (local == 0)
                continue;
            const int index = side * n + r;
            portNameLabels[index]->setText(QLatin1String(ioPrefixes[ioType]) + QString::number(local) + QLatin1Char(']'));
            const QString value = list.value(o + local - 1);
            if (ioType == IoModel::Dout) {
                doutSwitches[index]->setEnabled(teach);
                doutSwitches[index]->setSwitchState(value == QLatin1String("1"));
            } else if (ioType == IoModel::Aout) {
                aoutEdits[index]->setEnabled(teach);
                aoutEdits[index]->setText(value);
            } else {
                portValueLabels[index]->setText(value);
            }
        }
    }
}

bool IOReviewWiget::sendDoutStatus(int port, int status)
{
    return Robot::getInstance()->sendCommand(0x3601, IoModel::doutPayload(port, status));
}

bool IOReviewWiget::sendAoutValue(int port, double value)
{
    return Robot::getInstance()->sendCommand(0x3607, IoModel::aoutPayload(port, value));
}

void IOReviewWiget::slot_EnableClick()
{
    auto *sw = qobject_cast<SwitchButton *>(sender());
    if (!sw || Robot::getInstance()->operationMode() != TEACH_MODE || !checkTechnicianLevel(App::userLevel, tr("IO状态设置")))
        return;
    const QStringList parts = sw->objectName().split(QLatin1Char('_'));
    const int side = parts.value(0).toInt() - 1;
    const int row = parts.value(1).toInt();
    const int local = cellPort(row, side);
    const int port = m_io.globalPort(IoModel::Dout, boardIndex, local);
    if (port == 0)
        return;
    refreshTimer->stop();
    const bool on = !sw->isOn;
    if (sendDoutStatus(port, on ? 1 : 0))
        sw->setSwitchState(on);
    refreshTimer->start(400);
}

void IOReviewWiget::slot_sendOutData()
{
    auto *edit = qobject_cast<DigitalLineEdit *>(sender());
    if (!edit)
        return;
    const QString name = edit->objectName();
    const int side = name.left(1).toInt() - 1;
    const int row = name.mid(1).toInt();
    const int port = m_io.globalPort(IoModel::Aout, boardIndex, cellPort(row, side));
    if (port == 0 || Robot::getInstance()->operationMode() != TEACH_MODE)
        return;
    refreshTimer->stop();
    double value = 0;
    if (!IoModel::parseAnalogOutput(edit->text(), &value))
        SnackbarMessage::showMessage(tr("参数不规范！"), 5000, 1, true);
    else if (checkTechnicianLevel(App::userLevel, tr("IO状态设置")))
        sendAoutValue(port, value);
    refreshTimer->start(400);
}
