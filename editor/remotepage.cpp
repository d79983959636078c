// The program page in remote mode: the reservation page (the running
// program, the queue, the Modbus and IO-module link states and the robot
// chooser), polled every 500 ms while it is in front, the way back from
// viewing the running program, and the opening of the remote robot's job.
#include "commandinsert.h"
#include "ui_commandinsert.h"

#include "app/robotview.h"
#include "app/screenlinks.h"
#include "components/ConfigFile/app.h"
#include "foundation/currentrobot.h"
#include "foundation/helpers.h"
#include "foundation/snackbarmessage.h"
#include "link/jsonpayload.h"
#include "program/jobdocument.h"
#include "robot/robot.h"
#include "jsonread.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CommandInsert", text);
}

using JsonPayload::robotBody;

QString reservationStateText(int status)
{
    switch (status) {
    case 0: return tr("无预约");
    case 1: return tr("预约中");
    case 2: return tr("运行中");
    case 3: return tr("已预约");
    case 4: return tr("程序暂停");
    case 5: return tr("程序出错");
    default: return QString();
    }
}

int intOf(const Json::Value &object, const char *key)
{
    const Json::Value &v = object.isObject() ? object[key] : Json::Value();
    return v.isNumeric() ? JsonRead::toInt(v) : 0;
}

QString nameOf(const Json::Value &object)
{
    const Json::Value &v = object.isObject() ? object["name"] : Json::Value();
    return v.isString() ? JsonRead::toText(v) : QString();
}

} // namespace

void CommandInsert::setupRemotePage()
{
    ui->lremotename->setFont(QFont(QStringLiteral("微软雅黑"), 20, 75, false));
    m_remoteTimer = new QTimer(this);
    Robot *robot = Robot::getInstance();
    connect(robot, &Robot::robot_receiveReservation, this, &CommandInsert::getReservation);
    connect(robot, &Robot::robot_Modbus_Io_State, this, &CommandInsert::get_modbus_io_state);
    connect(ui->comboBox_IORobot, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CommandInsert::updateRemoteIOParam);
    connect(m_remoteTimer, &QTimer::timeout, this, &CommandInsert::updateRemoteState);
    ui->m_pShowProm->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnNormal.png);color:rgb(255,255,255)}"
        "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnDown.png);}"));
}

void CommandInsert::showReservation()
{
    QStackedWidget::setCurrentIndex(ReservationPage);
    emitTitle(4, 20, 0);
    if (m_remoteTimer)
        m_remoteTimer->start(500);
}

void CommandInsert::updateRemoteState()
{
    // Leaving the page costs this one more pair of requests; then the poll
    // stops until the page is shown again.
    if (currentIndex() != ReservationPage || isHidden())
        m_remoteTimer->stop();
    Robot *robot = Robot::getInstance();
    robot->sendCommand(0x5032, QByteArray());
    robot->sendCommand(0x2f1b, JsonPayload::toBytes(robotBody(currentIoRobotNumber())));
}

void CommandInsert::get_modbus_io_state(const QByteArray state)
{
    if (state.size() != 2)
        return;
    QLabel *labels[2] = {ui->modbustate, ui->ioState};
    for (int i = 0; i < 2; ++i) {
        const bool connected = state.at(i) != 0;
        labels[i]->setText(connected ? tr("已连接") : tr("未连接"));
        labels[i]->setStyleSheet(connected ? QStringLiteral("color:black;") : QStringLiteral("color:red;"));
    }
}

void CommandInsert::updateRemoteIOParam(int index)
{
    if (index < 0 || index > 3)
        return;
    const int robot = index + 1;
    Robot::getInstance()->sendCommand(0x2f02, JsonPayload::toBytes(robotBody(robot)));
    if (auto *main = dynamic_cast<MainWindowLink *>(TeachBoxWidgetFoundation::mainWindow().data()))
        main->showRemoteRobot(robot);
    // The running job file and line of that robot follow a moment later, so
    // that the main window's queries go first; no nested wait.
    QPointer<CommandInsert> self(this);
    QTimer::singleShot(50, this, [self, robot] {
        if (self)
            Robot::getInstance()->sendCommand(0x3503, JsonPayload::toBytes(robotBody(robot)));
    });
}

int CommandInsert::currentIoRobotNumber() const
{
    return ui->comboBox_IORobot->currentIndex() + 1;
}

void CommandInsert::on_m_pBtnRemtoeReturn_clicked()
{
    QStackedWidget::setCurrentIndex(ReservationPage);
    if (m_remoteTimer)
        m_remoteTimer->start(500);
    ui->m_pBtnRemtoeReturn->hide();
    setJobTablesClickable(true);
}

void CommandInsert::fillIoRobotCombo()
{
    QComboBox *combo = ui->comboBox_IORobot;
    combo->clear();
    const int sum = RobotView::robotSum();
    if (sum >= 1 && sum <= 4) {
        for (int k = 1; k <= sum; ++k)
            combo->addItem(tr("机器人%1").arg(k));
        combo->setCurrentIndex(sum == 1 ? 0 : currentRobot - 1);
    } else {
        SnackbarMessage::showMessage(tr("获取机器人数量出错！"), 5000, 1, true);
    }
    if (currentRobot == 0)
        combo->setCurrentIndex(0);
}

void CommandInsert::getReservation(QByteArray json)
{
    Json::Value v;
    if (!JsonPayload::parse(json, v) || !v.isObject())
        return;
    const Json::Value &current = v["current"];
    const QString currentName = nameOf(current);
    if (currentName.isEmpty()) {
        for (QLabel *l : {ui->proStationCur, ui->proNameCur, ui->proCountCur, ui->proStateCur})
            l->clear();
        ui->proCur->setText(tr("无"));
    } else {
        ui->proStationCur->setText(QString::number(intOf(current, "station")));
        ui->proNameCur->setText(QString::number(intOf(current, "times")));
        ui->proCountCur->setText(QString::number(intOf(current, "count")));
        ui->proCur->setText(currentName);
        ui->proStateCur->setText(reservationStateText(intOf(current, "status")));
    }
    const Json::Value &queue = v["queue"];
    for (int i = 0; i < 10; ++i) {
        const Json::Value entry =
            queue.isArray() && Json::ArrayIndex(i) < queue.size() ? queue[Json::ArrayIndex(i)] : Json::Value();
        const QString n = QString::number(i + 1);
        QLabel *row = findChild<QLabel *>(QStringLiteral("lremotename") + n);
        QLabel *station = findChild<QLabel *>(QStringLiteral("proStation") + n);
        QLabel *program = findChild<QLabel *>(QStringLiteral("pro") + n);
        QLabel *times = findChild<QLabel *>(QStringLiteral("proName") + n);
        QLabel *count = findChild<QLabel *>(QStringLiteral("proCount") + n);
        QLabel *state = findChild<QLabel *>(QStringLiteral("proState") + n);
        Q_ASSERT(row && station && program && times && count && state);
        if (!row || !station || !program || !times || !count || !state)
            continue;
        const QString name = nameOf(entry);
        if (name.isEmpty()) {
            for (QLabel *l : {station, times, count, state})
                l->clear();
            program->setText(tr("无"));
            continue;
        }
        for (QLabel *l : {row, station, program, times, count, state})
            l->show();
        station->setText(QString::number(intOf(entry, "station")));
        times->setText(QString::number(intOf(entry, "times")));
        count->setText(QString::number(intOf(entry, "count")));
        program->setText(name);
        state->setText(JsonRead::has(entry, "status") ? reservationStateText(intOf(entry, "status")) : QString());
    }
}

bool CommandInsert::openRemoteJob(const QString &name)
{
    const int robot = currentIoRobotNumber();
    const QString type = RobotView::robotTypeCode();
    if (!m_pJobDocument->openJobOfRobot(robot, name.toUtf8().constData(), type.toUtf8().constData())) {
        ui->m_pLabelCycleIndex->setText(QStringLiteral("0/1"));
        return false;
    }
    ui->m_pLabelFileNameContent->setText(name);
    if (name != m_lastJobName) {
        m_lastJobName = name;
        clearLastMoveParameters();
        Robot::getInstance()->sendCommand(0x5012, JsonPayload::toBytes(robotBody(robot)));
    }
    m_currentPage = 0;
    refreshJobTable();
    updatePageIndicator();
    setModifyState(0);
    return true;
}
