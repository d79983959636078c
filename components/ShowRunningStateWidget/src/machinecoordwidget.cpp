#include <QDebug>
#include "machinecoordwidget.h"
#include "ui_machinecoordwidget.h"

#include "app.h"
#include "helpers.h"
#include "axisrows.h"
#include "currentrobot.h"
#include "jsonpayload.h"
#include "monitorpage.h"
#include "robot.h"
#include "robottypes.h"
#include "runningstatepages.h"
#include "jsonread.h"

#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

int MachineCoordWidget::lastCoordIndex = 0;

namespace {
QPointer<MachineCoordWidget> s_coordinatesPage;

QStringList names(const QString &pattern, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << pattern.arg(i);
    return out;
}

// Row names of the right-hand table by axis count and system (0 joint .. 3 user).
QStringList rowNames(int axes, int coord)
{
    static const char *const cart[] = {"X:", "Y:", "Z:", "A:", "B:", "C:", "D:"};
    const char *const prefix[4] = {"J", "", "T", "U"};
    QStringList out;
    if (coord == 0) {
        for (int i = 1; i <= axes; ++i)
            out << QStringLiteral("J%1:").arg(i);
        return out;
    }
    if (axes == 1)
        return out;
    for (int i = 0; i < axes; ++i) {
        QString n = QLatin1String(cart[i]);
        if (axes == 4 && i == 3)
            n = QStringLiteral("U:");
        out << QLatin1String(prefix[coord]) + n;
    }
    return out;
}
} // namespace

QPointer<MachineCoordWidget> MachineCoordWidget::getInstance() { return openRunningStatePage(s_coordinatesPage); }

MachineCoordWidget::MachineCoordWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MachineCoordWidget)
{
    ui->setupUi(this);
    qDebug().noquote() << QStringLiteral("创建 MachineCoordWidget 界面");
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    updateTimer = new QTimer(this);
    distanceTimer = new QTimer(this);
    applyRunningStateTheme(ui->widget);
    Robot *robot = Robot::getInstance();
    connect(distanceTimer, &QTimer::timeout, this, &MachineCoordWidget::slot_reFreshShowDis);
    connect(updateTimer, &QTimer::timeout, this, &MachineCoordWidget::slot_sendUpdateData);
    connect(ui->coord_back, &QToolButton::clicked, this, &MachineCoordWidget::slot_returnShowRunningStateWidget);
    connect(robot, &Robot::robot_curExPosition, this, &MachineCoordWidget::slot_updateOuterAxisPosition);
    connect(ui->coordcomboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MachineCoordWidget::slot_updateExCurrenPositionInterface);
    connect(ui->checkDisBtn, &QPushButton::clicked, this, &MachineCoordWidget::slot_showCheckDis);
    connect(robot, &Robot::robot_position_update, this, &MachineCoordWidget::slot_updateCurrentPosTable);
    connect(robot, &Robot::robot_position_update, this, &MachineCoordWidget::slot_updateCurrentJposTable);
    collectLabels();
    for (int i = 0; i < 12; ++i)
        for (QVector<QLabel *> *t : {&jointNameLabels, &jointValueLabels, &coordNameLabels, &coordValueLabels, &distanceLabels})
            (*t)[i]->hide();
    fillCoordinateSystems();
    updateTimer->start(400);
    ui->coordcomboBox->setCurrentIndex(lastCoordIndex);
    scaleToLargeScreen(this);
}

MachineCoordWidget::~MachineCoordWidget()
{
    qDebug().noquote() << QStringLiteral("删除 MachineCoordWidget 界面");
    delete ui;
}

void MachineCoordWidget::collectLabels()
{
    jointNameLabels = labelsByName(this, names(QStringLiteral("labelJ%1"), 1, 7) + names(QStringLiteral("labelO%1"), 1, 5));
    jointValueLabels = labelsByName(this, names(QStringLiteral("jointJ%1"), 1, 7) + names(QStringLiteral("jointO%1"), 1, 5));
    coordNameLabels = labelsByName(this, names(QStringLiteral("label%1"), 1, 12));
    coordValueLabels = labelsByName(this, names(QStringLiteral("label_value%1"), 1, 12));
    distanceLabels = labelsByName(this, names(QStringLiteral("label_dis%1"), 1, 12));
}

void MachineCoordWidget::fillCoordinateSystems()
{
    ui->coordcomboBox->clear();
    if (Robot::getInstance()->robotType == R_GENERAL_1S)
        ui->coordcomboBox->addItems({tr("关节"), tr("直角"), tr("用户")});
    else
        ui->coordcomboBox->addItems({tr("关节"), tr("直角"), tr("工具"), tr("用户")});
    ui->coordcomboBox->setCurrentIndex(0);
}

int MachineCoordWidget::shownCoordinate() const
{
    const int index = ui->coordcomboBox->currentIndex();
    // The one-axis robot's list has no tool entry.
    if (Robot::getInstance()->robotType == R_GENERAL_1S && index == 2)
        return 3;
    return index;
}

bool MachineCoordWidget::jointShown() const { return shownCoordinate() == 0; }

void MachineCoordWidget::selectCoordinate(int index) { ui->coordcomboBox->setCurrentIndex(index); }

void MachineCoordWidget::slot_returnShowRunningStateWidget() { close(); }

void MachineCoordWidget::updateRowVisibility()
{
    Robot *robot = Robot::getInstance();
    ui->robotNumLabel_2->setText(QString::number(currentRobotNumber()));
    const QVector<bool> rows = AxisRows::visibleRows(robot->robotType, robot->syncAxisCount());
    for (int i = 0; i < 12; ++i) {
        const bool external = i >= 7;
        jointNameLabels[i]->setVisible(rows[i]);
        jointValueLabels[i]->setVisible(rows[i]);
        const bool right = rows[i] && (!external || jointShown());
        coordNameLabels[i]->setVisible(right);
        coordValueLabels[i]->setVisible(right);
        distanceLabels[i]->setVisible(right);
    }
}

void MachineCoordWidget::slot_sendUpdateData()
{
    if (!isVisible())
        return;
    updateRowVisibility();
    Robot *robot = Robot::getInstance();
    const int type = robot->robotType;
    auto send = [robot](quint16 code, bool withCoord, int coord) {
        Json::Value v = JsonPayload::robotBody(currentRobotNumber());
        if (withCoord)
            v["coord"] = coord;
        robot->sendCommand(code, JsonPayload::toBytes(v));
    };
    if (type == R_GENERAL_1S) {
        send(0x2a02, true, 0);
        if (robot->syncAxisCount() > 0)
            send(0x7012, true, 0);
        return;
    }
    if (RobotTypes::axisCount(type) == 0)
        return;
    const int coord = qMax(0, shownCoordinate());
    lastCoordIndex = coord;
    send(0x2a02, coord != 0, coord);
    send(0x2a02, true, 0);
    if (robot->syncAxisCount() > 0)
        send(0x7012, true, 0);
}

void MachineCoordWidget::slot_updateCurrentPosTable(const QVector<double> pos, const int coord, const int, const int)
{
    const int type = Robot::getInstance()->robotType;
    const int axes = RobotTypes::axisCount(type);
    const int index = ui->coordcomboBox->currentIndex();
    if (type == R_GENERAL_1S) {
        if (coord > 0 || !jointShown())
            return;
    } else if (coord != index) {
        return;
    }
    const QStringList rowsNames = rowNames(axes, coord);
    for (int i = 0; i < rowsNames.size(); ++i)
        coordNameLabels[i]->setText(rowsNames[i]);
    if (pos.size() != 7)
        return;
    for (int i = 0; i < axes; ++i) {
        const int from = (axes == 4 && coord != 0 && i == 3) ? 5 : i;
        coordValueLabels[i]->setText(QString::number(pos[from], 'f', 3));
    }
}

void MachineCoordWidget::slot_updateCurrentJposTable(const QVector<double> pos, const int coord, const int, const int)
{
    if (coord != 0 || pos.size() != 7)
        return;
    const int axes = RobotTypes::axisCount(Robot::getInstance()->robotType);
    for (int i = 0; i < axes; ++i)
        jointValueLabels[i]->setText(QString::number(pos[i], 'f', 3));
}

void MachineCoordWidget::slot_updateOuterAxisPosition(const QByteArray &json)
{
    Json::Value v;
    if (!JsonPayload::parse(json, v) || !v.isObject() || !JsonRead::member(v, "coord").isInt() || JsonRead::intOf(v, "coord") != 0)
        return;
    const int m = Robot::getInstance()->syncAxisCount();
    if (m > 5)
        return;
    const Json::Value sync = v["posSync"];
    for (int i = 0; i < m; ++i) {
        const double d = sync.isArray() && Json::ArrayIndex(i) < sync.size() ? JsonRead::toDouble(sync[Json::ArrayIndex(i)]) : 0.0;
        const QString text = QString::number(d, 'f', 3);
        jointValueLabels[7 + i]->setText(text);
        if (jointShown())
            coordValueLabels[7 + i]->setText(text);
    }
}

void MachineCoordWidget::slot_showCheckDis()
{
    if (!m_measuring) {
        for (int k = 0; k < 12; ++k)
            referenceValues[k] = coordValueLabels[k]->text().toDouble();
        distanceTimer->start(400);
        ui->checkDisBtn->setText(tr("停止检测"));
        m_measuring = true;
    } else {
        distanceTimer->stop();
        m_measuring = false;
        ui->checkDisBtn->setText(tr("检测量距"));
    }
}

void MachineCoordWidget::slot_reFreshShowDis()
{
    const bool joint = ui->coordcomboBox->currentIndex() == 0;
    for (int k = 0; k < 12; ++k) {
        double d = coordValueLabels[k]->text().toDouble() - referenceValues[k];
        if (k >= 3 && k <= 5) {
            if (App::isDeg) {
                if (d > 180)
                    d -= 360;
                else if (d < -180)
                    d += 360;
            } else if (!joint) {
                if (d > 3.1415926)
                    d -= 6.2831852;
                else if (d < -3.1415926)
                    d += 6.2831852;
            }
        }
        distanceLabels[k]->setText(QString::fromStdString(JsonPayload::formatDouble(d)));
    }
}

void MachineCoordWidget::slot_updateExCurrenPositionInterface()
{
    distanceTimer->stop();
    m_measuring = false;
    ui->checkDisBtn->setText(tr("检测量距"));
    for (QLabel *l : qAsConst(distanceLabels))
        l->setText(QStringLiteral("0"));
}

QString MachineCoordWidget::valueText(int row) const { return coordValueLabels.value(row - 1) ? coordValueLabels[row - 1]->text() : QString(); }
QString MachineCoordWidget::jointText(int row) const { return jointValueLabels.value(row - 1) ? jointValueLabels[row - 1]->text() : QString(); }
QString MachineCoordWidget::nameText(int row) const { return coordNameLabels.value(row - 1) ? coordNameLabels[row - 1]->text() : QString(); }
QString MachineCoordWidget::distanceText(int row) const { return distanceLabels.value(row - 1) ? distanceLabels[row - 1]->text() : QString(); }
bool MachineCoordWidget::rowShown(int row) const { return coordNameLabels.value(row - 1) && !coordNameLabels[row - 1]->isHidden(); }
