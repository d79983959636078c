#include "setingwidget.h"

#include "editorlists.h"

#include "app.h"
#include "currentrobot.h"
#include "jsonpayload.h"
#include "robot.h"
#include "snackbarmessage.h"

#include <QComboBox>
#include <QPointer>

namespace {

void fillPorts(const QVector<QComboBox *> &boxes, const QString &first, IoPortKind kind)
{
    const QStringList ports = ioPortLabels(kind);
    for (QComboBox *box : boxes) {
        if (!box)
            continue;
        box->clear();
        if (ports.isEmpty()) {
            box->addItem(first);
            continue;
        }
        if (!first.isEmpty())
            box->addItem(first);
        box->addItems(ports);
    }
}

} // namespace

SetingWidget::SetingWidget(QWidget *parent) : QWidget(parent) {}

SetingWidget *SetingWidget::getInstance()
{
    static QPointer<SetingWidget> instance;
    if (!instance)
        instance = new SetingWidget;
    return instance;
}

int SetingWidget::axisCountOfType(int robotType)
{
    if (robotType >= 1 && robotType <= 4)
        return 6;
    if (robotType == 5)
        return 5;
    if (robotType >= 6 && robotType <= 12)
        return 4;
    if (robotType >= 13 && robotType <= 15)
        return 3;
    if (robotType == 16)
        return 2;
    if (robotType == 17)
        return 7;
    if (robotType == 18)
        return 1;
    return 0;
}

int SetingWidget::currentAxisCount() const
{
    return axisCountOfType(int(Robot::getInstance()->robotType));
}

void SetingWidget::fillDinPortCombos(const QVector<QComboBox *> &boxes, const QString &first)
{
    fillPorts(boxes, first, IoPortKind::Din);
}

void SetingWidget::fillAinPortCombos(const QVector<QComboBox *> &boxes, const QString &first)
{
    fillPorts(boxes, first, IoPortKind::Ain);
}

void SetingWidget::fillDoutPortCombos(const QVector<QComboBox *> &boxes, const QString &first)
{
    fillPorts(boxes, first, IoPortKind::Dout);
}

void SetingWidget::slot_getResetPoint()
{
    if (App::isResetJob) {
        SnackbarMessage::showMessage(tr("正在编辑复位程序，不允许操作！"), 3000, 4, false);
        return;
    }
    if (App::pendingOperation == 3) {
        SnackbarMessage::showMessage(tr("正在执行%1操作，不允许操作！").arg(tr("修改速度")), 3000, 4, false);
        return;
    }
    Robot *robot = Robot::getInstance();
    if (robot->operationMode() == RUN_MODE)
        return;
    Json::Value v(Json::objectValue);
    v["robot"] = currentRobotNumber();
    robot->sendCommand(0x2F17, JsonPayload::toBytes(v));
}
