#include "setcycleindexdialog.h"

#include "currentrobot.h"
#include "helpers.h"
#include "jsonpayload.h"
#include "lineeditwidget.h"
#include "robotview.h"
#include "snackbarmessage.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void scaleWidgetTree(QWidget *widget)
{
    if (!widget || screenMode != 1)
        return;
    scaleWidget(widget, 1.28, 1.28);
    for (QWidget *child : widget->findChildren<QWidget *>())
        scaleWidget(child, 1.28, 1.28);
}

SetCycleIndexDialog::SetCycleIndexDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Form)
    , robot(RobotView::robotObject())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SetCycleIndexDialog"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(300, 160);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    ui->frame = new QFrame(this);
    ui->frame->setObjectName(QStringLiteral("frame"));
    ui->frame->setGeometry(0, 0, 300, 160);
    ui->frame->setFrameShape(QFrame::StyledPanel);
    ui->frame->setFrameShadow(QFrame::Raised);
    ui->frame->setStyleSheet(QStringLiteral("#frame {background-color: rgb(0, 170, 127);}"));
    ui->labelname = new QLabel(tr("请输入运行次数"), ui->frame);
    ui->labelname->setObjectName(QStringLiteral("labelname"));
    ui->labelname->setGeometry(80, 10, 151, 41);
    ui->lineEdit = new DigitalLineEdit(ui->frame);
    ui->lineEdit->setObjectName(QStringLiteral("lineEdit"));
    ui->lineEdit->setGeometry(60, 50, 161, 41);
    ui->lineEdit->setText(QStringLiteral("1"));
    ui->pushButtonSure = new QPushButton(tr("确定"), ui->frame);
    ui->pushButtonSure->setObjectName(QStringLiteral("pushButtonSure"));
    ui->pushButtonSure->setGeometry(40, 110, 100, 41);
    ui->pushButtonSure->setFocusPolicy(Qt::NoFocus);
    ui->pushButtonCancel = new QPushButton(tr("取消"), ui->frame);
    ui->pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    ui->pushButtonCancel->setGeometry(160, 110, 100, 41);
    ui->pushButtonCancel->setFocusPolicy(Qt::NoFocus);
    QMetaObject::connectSlotsByName(this);
}

SetCycleIndexDialog::~SetCycleIndexDialog()
{
    delete ui;
}

void SetCycleIndexDialog::cycleIndex(int *out) const
{
    if (out)
        *out = ui->lineEdit->text().toInt(nullptr, 10);
}

void SetCycleIndexDialog::on_pushButtonSure_clicked()
{
    bool ok = false;
    const int index = ui->lineEdit->text().toInt(&ok, 10);
    if (!ok || index < 1) {
        SnackbarMessage::showMessage(tr("输入的运行次数有误，请修改！"), 2000, 4, false);
        return;
    }
    const int robotNumber = currentRobotNumber();
    Json::Value request = JsonPayload::robotBody(robotNumber);
    request["index"] = index;
    RobotView::send(0x5011, request);
    writeLog(tr("发送设置机器人循环次数 robot=%1 index=%2").arg(robotNumber).arg(index), 1);
    accept();
}

void SetCycleIndexDialog::on_pushButtonCancel_clicked()
{
    reject();
}
