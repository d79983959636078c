#include <QDebug>
#include "trackplayback.h"
#include "ui_trackplayback.h"

#include "jsonpayload.h"
#include "monitorpage.h"
#include "permissions.h"
#include "promptwidget.h"
#include "robot.h"
#include "runningstatepages.h"
#include "shortcutkeyswidget.h"
#include "snackbarmessage.h"
#include "jsonread.h"

#include <QRegularExpression>
#include <QPushButton>
#include <QToolButton>

namespace {
QPointer<TrackPlayback> s_playbackPage;
void refuse(const QString &text) { SnackbarMessage::showMessage(text, 3000, 2, true); }
} // namespace

QPointer<TrackPlayback> TrackPlayback::getInstance() { return openRunningStatePage(s_playbackPage, false); }

TrackPlayback::TrackPlayback(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TrackPlayback)
{
    qDebug().noquote() << QStringLiteral("创建 TrackPlayback 界面");
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    applyRunningStateTheme(ui->widget);
    Robot *robot = Robot::getInstance();
    connect(ui->trackBack, &QToolButton::clicked, this, &TrackPlayback::slot_returnShortCutKeysWidget);
    connect(ui->trackPlayback, &QPushButton::clicked, this, &TrackPlayback::slot_trackPlayback);
    connect(ui->trackStart, &QPushButton::clicked, this, &TrackPlayback::slot_trackStart);
    connect(ui->trackCancel, &QPushButton::clicked, this, &TrackPlayback::slot_trackCancel);
    connect(ui->trackSave, &QPushButton::clicked, this, &TrackPlayback::slot_trackSave);
    connect(robot, &Robot::robot_DragTrajParaOnOff, this, &TrackPlayback::slot_DragTrajParaOnOff);
    connect(robot, &Robot::robot_DragTrajState, this, &TrackPlayback::slot_DragTrajState);
    robot->sendCommand(0x7508, QByteArray());
    robot->sendCommand(0x750a, QByteArray());
    PromptWidget *prompt = PromptWidget::getInstance();
    connect(prompt, &PromptWidget::signal_showRunningsurePlayBack, this, &TrackPlayback::slot_surePlayBack);
    connect(prompt, &PromptWidget::cleanTrackParameter, this, &TrackPlayback::slot_sureClear);
    connect(prompt, &PromptWidget::cancelCleanTrackParameter, this, [this] { m_clearAsked = false; });
}

TrackPlayback::~TrackPlayback()
{
    qDebug().noquote() << QStringLiteral(" 删除  TrackPlayback 界面");
    delete ui;
}

bool TrackPlayback::isValidName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[\\x{4e00}-\\x{9fa5}a-zA-Z][0-9a-zA-Z_\\x{4e00}-\\x{9fa5}]{1,15}$"));
    return re.match(name).hasMatch();
}

void TrackPlayback::slot_DragTrajParaOnOff(QByteArray data)
{
    Json::Value v;
    if (!JsonPayload::parse(data, v) || !v.isObject())
        return;
    m_recording = JsonRead::toBool(v["Start"]);
    ui->trackStart->setText(m_recording ? tr("停止") : tr("开始"));
    ui->trackInterval->setText(QString::number(JsonRead::toDouble(v["SamplingInterval"]), 'f', 3));
    ui->trackMaxPoint->setText(QString::number(JsonRead::toDouble(v["MaxSamplingNum"]), 'f', 2));
}

void TrackPlayback::slot_DragTrajState(QByteArray data)
{
    Json::Value v;
    if (!JsonPayload::parse(data, v) || !v.isObject())
        return;
    ui->label_7->setText(JsonRead::toBool(v["record"]) ? tr("轨迹已记录") : QString());
}

bool TrackPlayback::robotReady()
{
    Robot *robot = Robot::getInstance();
    return robot->operationMode() == TEACH_MODE && robot->servoStatus() == 3 && robot->deadmanState() == 1;
}

void TrackPlayback::slot_trackStart()
{
    Robot *robot = Robot::getInstance();
    if (m_recording) {
        Json::Value v;
        v["Start"] = false;
        robot->sendCommand(0x7507, JsonPayload::toBytes(v));
        m_recording = false;
        ui->trackStart->setText(tr("开始"));
        return;
    }
    bool ok = false;
    const double interval = ui->trackInterval->text().toDouble(&ok);
    if (!ok)
        return refuse(tr("采样间隔 参数错误！"));
    if (interval < 0.03 || interval > 0.06)
        return refuse(tr("采样间隔 超出正常范围！"));
    const double maximum = ui->trackMaxPoint->text().toDouble(&ok);
    if (!ok)
        return refuse(tr("最大采样点数 参数错误！"));
    if (maximum > 12000 || maximum < 200)
        return refuse(tr("最大采样点数 超出正常范围！"));
    if (!robotReady())
        return refuse(tr("请上电！"));
    Json::Value v;
    v["SamplingInterval"] = interval;
    v["MaxSamplingNum"] = maximum;
    v["Start"] = true;
    robot->sendCommand(0x7507, JsonPayload::toBytes(v));
    m_recording = true;
    ui->trackStart->setText(tr("停止"));
}

void TrackPlayback::slot_trackPlayback()
{
    if (!checkNoPendingOperation())
        return;
    m_playbackAsked = true;
    PromptWidget::getInstance()->showPrompt(37, tr("showRunning"));
}

// Playback moves the robot as recording does: teach mode, servo on and the
// enabling switch held.
void TrackPlayback::slot_surePlayBack()
{
    if (!m_playbackAsked)
        return;
    m_playbackAsked = false;
    if (!robotReady())
        return refuse(tr("请上电！"));
    Json::Value v;
    v["mode"] = 1;
    v["vel"] = 100;
    v["trajName"] = "";
    Robot::getInstance()->sendCommand(0x750c, JsonPayload::toBytes(v));
}

void TrackPlayback::slot_trackSave()
{
    const QString name = ui->trackName->text();
    if (name.isEmpty())
        return refuse(tr("轨迹名不能为空！"));
    if (!isValidName(name))
        return refuse(tr("轨迹名不符合规范！"));
    Json::Value v;
    v["TrajName"] = name.toStdString();
    Robot::getInstance()->sendCommand(0x750d, JsonPayload::toBytes(v));
}

// Discarding the recorded trajectory cannot be undone: the operator confirms.
void TrackPlayback::slot_trackCancel()
{
    m_clearAsked = true;
    // The clearing question: "确认要清空" + the name + "吗？".
    PromptWidget::getInstance()->showPrompt(65, tr("轨迹"));
}

void TrackPlayback::slot_sureClear()
{
    if (!m_clearAsked)
        return;
    m_clearAsked = false;
    Json::Value v;
    v["TrajName"] = "";
    Robot::getInstance()->sendCommand(0x750d, JsonPayload::toBytes(v));
}

void TrackPlayback::slot_returnShortCutKeysWidget()
{
    close();
    ShortCutKeysWidget::getInstance();
}
