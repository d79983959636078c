#include "weldmanuloperate.h"
#include "ui_weldmanuloperate.h"

#include "weldmonitor.h"

#include "app.h"
#include "helpers.h"
#include "jsonpayload.h"
#include "robot.h"
#include "screenevents.h"
#include "snackbarmessage.h"
#include "switchbutton.h"

#include <QDebug>
#include <QHeaderView>
#include <QHideEvent>
#include <QShowEvent>
#include <QLabel>
#include <QSet>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTimer>

namespace {

const char *const kPageName = "WeldManulOperate";

// The welder's hold-to-run functions as the link has carried them. Lives
// with the robot object, so an owed release outlives the pop-up: every
// function switched on over a link that then went down gets its value 0 as
// soon as the link is back, before anything else can be asked of the welder.
class HoldLedger : public QObject
{
public:
    static HoldLedger *instance()
    {
        static QPointer<HoldLedger> ledger;
        if (!ledger)
            ledger = new HoldLedger(Robot::getInstance());
        return ledger;
    }

    void press(int function)
    {
        m_onOverThisLink.insert(function);
        send(function, 1);
    }

    void release(int function)
    {
        if (!send(function, 0))
            m_owed.insert(function);
    }

private:
    explicit HoldLedger(Robot *robot) : QObject(robot)
    {
        connect(robot, &Robot::robot_connect_succeed, this, [this](int up) {
            if (up == 0) {
                m_owed.unite(m_onOverThisLink);
                return;
            }
            const QSet<int> owed = m_owed;
            for (int function : owed)
                if (send(function, 0))
                    m_owed.remove(function);
            m_onOverThisLink = m_owed;
        });
    }

    static bool send(int function, int value)
    {
        Json::Value body(Json::objectValue);
        body["type"] = function;
        body["value"] = value;
        return Robot::getInstance()->sendCommand(0x401A, JsonPayload::toBytes(body));
    }

    QSet<int> m_onOverThisLink;
    QSet<int> m_owed;
};

bool isTeachMode()
{
    return Robot::getInstance()->operationMode() == TEACH_MODE;
}

struct AdjustRow {
    const char *function;
    const char *unit;
    const char *name;
};

const AdjustRow kWeldRows[] = {{"功能", "单位", " "},
                               {"焊接电流", "A", "weld_current"},
                               {"焊接电压", "V", "weld_voltage"}};
const AdjustRow kWeaveRows[] = {{"功能", "单位", " "},
                                {"摆动频率", "Hz", "swing_frequency"},
                                {"摆动幅度", "mm", "swing_amplitude"},
                                {"右停留时间", "ms", "right_stay_time"},
                                {"左停留时间", "ms", "left_stay_time"}};

} // namespace

QPointer<WeldManulOperate> WeldManulOperate::s_instance;

QPointer<WeldManulOperate> WeldManulOperate::getInstance()
{
    if (s_instance.isNull()) {
        s_instance = new WeldManulOperate;
        s_instance->setParent(TeachBoxWidgetFoundation::mainWindow().data());
    }
    s_instance->raise();
    s_instance->show();
    return s_instance;
}

QPointer<WeldManulOperate> WeldManulOperate::existing()
{
    return s_instance;
}

WeldManulOperate::WeldManulOperate(QWidget *parent)
    : QStackedWidget(parent)
    , TeachBoxWidgetFoundation(QLatin1String(kPageName), this, ProcessManualPopup)
    , ui(new Ui::WeldManulOperate)
{
    ui->setupUi(this);
    qDebug().noquote() << QStringLiteral("new WeldManulOperate");
    setProperty("CanMove", true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    move(100, 150);
    initFonts();
    m_adjustMode = 1;
    initAdjustTable();
    ui->weldmanuloperatewidget->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(11)
                                              + QStringLiteral(";"));
    ui->pushButton_close->setStyleSheet(
        tr("QPushButton{background-image: url(:/new/btnBackground/Resources/res/ButtonReturnRealtime.png);color:rgb(255,255,255)}")
        + tr("QPushButton:pressed{background-image: url(:/new/btnBackground/Resources/res/ButtonReturnRealtimedown.png);}"));

    connect(ui->m_pBtnReset, &QPushButton::clicked, this, &WeldManulOperate::slot_weldControl7);
    connect(ui->m_pCheckBoxArcEnable, &QPushButton::clicked, this, &WeldManulOperate::slot_weldControl1);
    connect(ui->m_pCheckBoxEnable, &QPushButton::clicked, this, &WeldManulOperate::slot_weldCollidionControl);
    connect(ui->pushButton_close, &QPushButton::clicked, this, &WeldManulOperate::slot_closeWeldStateWindows);
    Robot *robot = Robot::getInstance();
    connect(robot, &Robot::robot_receiveWeldMonitor, this, &WeldManulOperate::slot_receiveWeldMonitorValue);
    connect(robot, &Robot::robot_receiveWeldAdjustment, this, &WeldManulOperate::slot_receiveWeldAdjustment);
    // The main window puts its process field back to general.
    connect(this, &WeldManulOperate::signal_weldManulOperateStop, this, [] {
        if (auto *main = dynamic_cast<MainWindowLink *>(TeachBoxWidgetFoundation::mainWindow().data()))
            main->manualOperationStopped();
    });
    connect(ui->button_3_1, &QPushButton::clicked, this, &WeldManulOperate::slot_changeToWeld);
    connect(ui->button_3_2, &QPushButton::clicked, this, &WeldManulOperate::slot_changeToSwing);
    connect(ui->button_3_3, &QPushButton::clicked, this, &WeldManulOperate::slot_valueSave);
    connect(ui->button_3_4, &QPushButton::clicked, this, &WeldManulOperate::slot_valueAdd);
    connect(ui->button_3_5, &QPushButton::clicked, this, &WeldManulOperate::slot_valueReduce);
    m_statusPoll = new QTimer(this);
    connect(m_statusPoll, &QTimer::timeout, this, &WeldManulOperate::slot_openWeldState);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &WeldManulOperate::slot_changeTab);
    m_refresh = new QTimer(this);
    connect(m_refresh, &QTimer::timeout, this, &WeldManulOperate::slot_refreshBtnState);
    m_refresh->start(400);
    m_adjustPoll = new QTimer(this);
    connect(m_adjustPoll, &QTimer::timeout, this, &WeldManulOperate::slot_getWeldAdjustment);

    // What ends a hold besides the operator's finger, and the mode rules.
    connect(robot, &Robot::robot_connect_succeed, this, [this](int up) {
        if (up == 0)
            releaseHeld();
    });
    connect(ScreenEvents::instance(), &ScreenEvents::operationModeReported, this, [this](int mode) {
        if (mode == 1)
            slot_closeWeldStateWindows();
        else
            applyMode(mode);
    });

    m_styleOk = tr("border-style: none;background-image: url(:/new/btnBackground/Resources/res/WeldSateOK.png);");
    m_styleError = tr("border-style: none;background-image: url(:/new/btnBackground/Resources/res/WeldSateError.png);");
    m_styleUnable = tr("border-style: none;background-image: url(:/new/btnBackground/Resources/res/WeldSateUnable.png);");

    ui->tabWidget->setCurrentIndex(0);
    m_statusPoll->start(500);
    slot_refreshBtnState();
}

WeldManulOperate::~WeldManulOperate()
{
    releaseHeld();
    if (s_instance == this)
        s_instance = nullptr;
    // The registry forgets this pop-up, so the next one registers under the
    // same name and is raised over the pages.
    auto it = globalWidgets.find(QLatin1String(kPageName));
    if (it != globalWidgets.end() && (it->isNull() || it->data() == this))
        globalWidgets.erase(it);
    qDebug().noquote() << QStringLiteral("删除 焊接弹窗");
    delete ui;
}

bool WeldManulOperate::isStatusPollRunning() const
{
    return m_statusPoll->isActive();
}

bool WeldManulOperate::isAdjustmentPollRunning() const
{
    return m_adjustPoll->isActive();
}

void WeldManulOperate::initFonts()
{
    const bool english = App::uiLanguage == 1;
    for (QPushButton *b : {ui->button_3_1, ui->button_3_2, ui->button_3_3, ui->button_3_4, ui->button_3_5})
        b->setFont(makeFont(8, 50));
    ui->m_pBtnReset->setFont(makeFont(12, 50));
    ui->label_7->setFont(makeFont(14, 50));
    for (QLabel *l : {ui->label, ui->label_2, ui->label_3, ui->label_4, ui->label_5, ui->label_6})
        l->setFont(makeFont(english ? 8 : 12, 50));
    if (english)
        for (QLabel *l : {ui->ws_strikSuccessStatus_label, ui->ws_weldSwitchStatus_label, ui->ws_handFeedStatus_label,
                          ui->ws_weldVoltage_label, ui->ws_weldElectric_label, ui->ws_weldTime_label,
                          ui->ws_weldPWM_label})
            l->setFont(makeFont(8, 50));
}

void WeldManulOperate::initAdjustTable()
{
    const double s = screenMode == 1 ? 1.28 : 1.0;
    const bool weld = m_adjustMode == 1;
    QTableWidget *t = ui->WeldManulOperatetableWidget;
    t->clear();
    t->setColumnCount(4);
    t->setRowCount(weld ? 3 : 5);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    const int rowHeight = int((weld ? 35 : 30) * s);
    for (int r = 0; r < t->rowCount(); ++r)
        t->setRowHeight(r, rowHeight);
    t->setFixedSize(int(321 * s), int((weld ? 110 : 156) * s));
    for (int c = 0; c < 4; ++c)
        t->setColumnWidth(c, int(80 * s));

    m_functionCells.clear();
    for (int r = 0; r < t->rowCount(); ++r) {
        auto *item = new QTableWidgetItem(QString::number(r));
        t->setItem(r, 0, item);
        item->setTextAlignment(132);
        if (weld)
            item->setBackground(QColor(255, 255, 255, 255));
        else
            item->setFont(makeFont(12, 50));
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_functionCells.append(item);
        for (int c = 1; c <= 3; ++c)
            t->setCellWidget(r, c, new QLabel);
    }
    m_commandCells.clear();
    m_currentCells.clear();
    m_unitCells.clear();
    const QFont font = makeFont(weld ? 12 : 10, 50);
    for (int r = 0; r < t->rowCount(); ++r) {
        QVector<QLabel *> *lists[] = {&m_commandCells, &m_currentCells, &m_unitCells};
        for (int c = 1; c <= 3; ++c) {
            auto *label = qobject_cast<QLabel *>(t->cellWidget(r, c));
            label->setFont(font);
            lists[c - 1]->append(label);
        }
    }
    setAdjustTableTexts();
}

void WeldManulOperate::setAdjustTableTexts()
{
    const bool weld = m_adjustMode == 1;
    if ((weld && m_functionCells.size() <= 2) || (!weld && m_functionCells.size() <= 4))
        return;
    const AdjustRow *rows = weld ? kWeldRows : kWeaveRows;
    const int count = weld ? 3 : 5;
    for (int r = 0; r < count; ++r) {
        m_functionCells[r]->setData(Qt::DisplayRole, QString::fromUtf8(rows[r].function));
        m_commandCells[r]->setText(r == 0 ? QStringLiteral("指令值") : QString());
        m_currentCells[r]->setText(r == 0 ? QStringLiteral("当前值") : QString());
        m_unitCells[r]->setText(QString::fromUtf8(rows[r].unit));
    }
}

QString WeldManulOperate::parameterName(int row) const
{
    const bool weld = m_adjustMode == 1;
    const int count = weld ? 3 : 5;
    if (row < 0 || row >= count)
        return QString();
    return QString::fromLatin1((weld ? kWeldRows : kWeaveRows)[row].name);
}

// ---- closing and holds ----

void WeldManulOperate::slot_closeWeldStateWindows()
{
    releaseHeld();
    emit signal_weldManulOperateStop();
    // Gone for every caller at once; the widget itself goes when the event
    // loop is back, as the close button that asked is still on the stack.
    if (s_instance == this)
        s_instance = nullptr;
    auto it = globalWidgets.find(QLatin1String(kPageName));
    if (it != globalWidgets.end() && it->data() == this)
        globalWidgets.erase(it);
    close();
}

void WeldManulOperate::hideEvent(QHideEvent *event)
{
    releaseHeld();
    QStackedWidget::hideEvent(event);
}

void WeldManulOperate::showEvent(QShowEvent *event)
{
    // Shown again after a hide (which stopped the status poll at its next
    // tick): the switches only follow the welder's monitor answers, so the
    // poll of the tab shown goes on.
    if (ui->tabWidget->currentIndex() != 2 && !m_statusPoll->isActive())
        m_statusPoll->start(500);
    QStackedWidget::showEvent(event);
}

void WeldManulOperate::releaseHeld()
{
    const QMap<int, SwitchButton *> held = m_held;
    m_held.clear();
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        it.value()->setDown(false);
        it.value()->setSwitchState(false);
        HoldLedger::instance()->release(it.key());
    }
}

void WeldManulOperate::holdPressed(SwitchButton *button, Function function)
{
    if (refuseOutsideTeachMode())
        return;
    button->setSwitchState(true);
    if (m_held.contains(function))
        return;
    m_held.insert(function, button);
    HoldLedger::instance()->press(function);
    static const QMap<int, const char *> names = {{SpotWeld, QT_TR_NOOP("焊接手动操作：点焊")},
                                                 {WireFeed, QT_TR_NOOP("焊接手动操作：送丝")},
                                                 {WireRetract, QT_TR_NOOP("焊接手动操作：退丝")},
                                                 {Gas, QT_TR_NOOP("焊接手动操作：送气")}};
    writeLog(tr(names.value(function)), 1);
}

void WeldManulOperate::holdReleased(SwitchButton *button, Function function)
{
    button->setSwitchState(false);
    if (!m_held.contains(function))
        return;
    m_held.remove(function);
    HoldLedger::instance()->release(function);
}

void WeldManulOperate::on_m_pCheckBoxHandSpotWeld_pressed() { holdPressed(ui->m_pCheckBoxHandSpotWeld, SpotWeld); }
void WeldManulOperate::on_m_pCheckBoxHandSpotWeld_released() { holdReleased(ui->m_pCheckBoxHandSpotWeld, SpotWeld); }
void WeldManulOperate::on_m_pCheckBoxWireInEnable_pressed() { holdPressed(ui->m_pCheckBoxWireInEnable, WireFeed); }
void WeldManulOperate::on_m_pCheckBoxWireInEnable_released() { holdReleased(ui->m_pCheckBoxWireInEnable, WireFeed); }
void WeldManulOperate::on_m_pCheckBoxWireOutEnable_pressed() { holdPressed(ui->m_pCheckBoxWireOutEnable, WireRetract); }
void WeldManulOperate::on_m_pCheckBoxWireOutEnable_released() { holdReleased(ui->m_pCheckBoxWireOutEnable, WireRetract); }
void WeldManulOperate::on_m_pCheckBoxGasEnable_pressed() { holdPressed(ui->m_pCheckBoxGasEnable, Gas); }
void WeldManulOperate::on_m_pCheckBoxGasEnable_released() { holdReleased(ui->m_pCheckBoxGasEnable, Gas); }

// ---- mode ----

bool WeldManulOperate::refuseOutsideTeachMode()
{
    if (isTeachMode())
        return false;
    SnackbarMessage::showMessage(tr("必须切至示教模式才可继续操作！"), 3000, 4, false);
    return true;
}

void WeldManulOperate::slot_refreshBtnState()
{
    applyMode(Robot::getInstance()->operationMode());
}

// The fault reset and the hold-to-run switches work in teach mode only (a
// hold still running ends); the enable and shield switches and the fine
// adjustment stay usable, so a running weld can be fine-tuned.
void WeldManulOperate::applyMode(int mode)
{
    const bool teach = mode == TEACH_MODE;
    if (!teach)
        releaseHeld();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->m_pBtnReset, ui->m_pCheckBoxHandSpotWeld,
                                                       ui->m_pCheckBoxWireInEnable, ui->m_pCheckBoxWireOutEnable,
                                                       ui->m_pCheckBoxGasEnable})
        w->setEnabled(teach);
}

// ---- manual functions ----

void WeldManulOperate::slot_weldControl(int value, QByteArray function)
{
    if (function.isEmpty())
        return;
    Json::Value body(Json::objectValue);
    body["type"] = int(quint8(function.at(0)));
    body["value"] = value;
    Robot::getInstance()->sendCommand(0x401A, JsonPayload::toBytes(body));
}

void WeldManulOperate::slot_weldControl7()
{
    if (refuseOutsideTeachMode())
        return;
    writeLog(tr("焊接手动操作：故障复位"), 1);
    slot_weldControl(1, QByteArray(1, char(FaultReset)));
}

void WeldManulOperate::slot_weldControl1()
{
    // The switch keeps what the welder reported until its next monitor
    // answer confirms the change.
    const bool enable = !ui->m_pCheckBoxArcEnable->isOn;
    writeLog(enable ? tr("焊接手动操作：打开焊机使能") : tr("焊接手动操作：关闭焊机使能"), 1);
    slot_weldControl(enable ? 1 : 0, QByteArray(1, char(Enable)));
}

void WeldManulOperate::slot_weldCollidionControl()
{
    sendShield(!ui->m_pCheckBoxEnable->isOn);
}

void WeldManulOperate::sendShield(bool shield)
{
    writeLog(shield ? tr("焊接手动操作：屏蔽防碰撞") : tr("焊接手动操作：取消屏蔽防碰撞"), 1);
    Json::Value body(Json::objectValue);
    body["antiCollision"]["shieldFlag"] = shield ? 1 : 0;
    Robot *robot = Robot::getInstance();
    robot->sendCommand(0x4001, JsonPayload::toBytes(body));
    robot->sendCommand(0x4002, QByteArray());
}

// ---- polls and answers ----

void WeldManulOperate::slot_changeTab()
{
    if (ui->tabWidget->currentIndex() == 2) {
        m_adjustPoll->start(500);
        m_statusPoll->stop();
    } else {
        m_statusPoll->start(500);
        m_adjustPoll->stop();
    }
}

void WeldManulOperate::slot_openWeldState()
{
    if (!isVisible()) {
        m_statusPoll->stop();
        return;
    }
    Robot::getInstance()->sendCommand(0x4015, QByteArray());
}

void WeldManulOperate::slot_getWeldAdjustment()
{
    Robot::getInstance()->sendCommand(0x4029, QByteArray());
}

void WeldManulOperate::setIndicator(QLabel *indicator, int value)
{
    switch (indicatorLook(value)) {
    case IndicatorLook::Ok: indicator->setStyleSheet(m_styleOk); break;
    case IndicatorLook::Fault: indicator->setStyleSheet(m_styleError); break;
    case IndicatorLook::Unavailable: indicator->setStyleSheet(m_styleUnable); break;
    case IndicatorLook::Unchanged: break;
    }
}

void WeldManulOperate::slot_receiveWeldMonitorValue(QByteArray data)
{
    const WeldMonitorReading r = readWeldMonitor(data);
    const std::pair<const std::optional<bool> &, SwitchButton *> switches[] = {
        {r.shielded, ui->m_pCheckBoxEnable},
        {r.enabled, ui->m_pCheckBoxArcEnable},
        {r.wireFeed, ui->m_pCheckBoxWireInEnable},
        {r.gas, ui->m_pCheckBoxGasEnable},
        {r.wireRetract, ui->m_pCheckBoxWireOutEnable}};
    for (const auto &s : switches)
        if (s.first)
            s.second->setSwitchState(*s.first);
    setIndicator(ui->ws_weldSwitch_status, r.pistolSwitch);
    setIndicator(ui->ws_strikSuccess_status, r.arcingSuccess);
    setIndicator(ui->ws_handFeed_status, r.handWireFeed);
    ui->ws_weldVoltageNumber_label->setText(QStringLiteral("%1V").arg(weldNumberText(r.weldVoltage)));
    ui->ws_weldElectricNumber_label->setText(QStringLiteral("%1A").arg(weldNumberText(r.weldCurrent)));
    ui->ws_weldTime->setText(QStringLiteral("%1S").arg(weldNumberText(r.weldRunTime)));
    ui->ws_weldPWM->setText(QStringLiteral("%1%").arg(weldNumberText(r.weldRunDutyRatio)));
}

void WeldManulOperate::slot_receiveWeldAdjustment(QByteArray data)
{
    Json::Value root;
    if (!JsonPayload::parse(data, root) || !root.isObject() || !root.isMember("weld"))
        return;
    const bool weld = m_adjustMode == 1;
    if ((weld && m_commandCells.size() < 2) || (!weld && m_commandCells.size() <= 4))
        return;
    const char *group = weld ? "weld" : "weav";
    const int count = weld ? 3 : 5;
    for (int r = 1; r < count; ++r) {
        const char *name = (weld ? kWeldRows : kWeaveRows)[r].name;
        if (const auto v = weldAdjustmentValue(data, group, name)) {
            m_commandCells[r]->setText(weldNumberText(v->commanded));
            m_currentCells[r]->setText(weldNumberText(v->inUse));
        }
    }
}

// ---- fine adjustment ----

void WeldManulOperate::slot_changeToWeld()
{
    m_adjustMode = 1;
    initAdjustTable();
}

void WeldManulOperate::slot_changeToSwing()
{
    m_adjustMode = 2;
    initAdjustTable();
}

void WeldManulOperate::sendAdjustStep(int type)
{
    QTableWidget *t = ui->WeldManulOperatetableWidget;
    if (t->rowCount() == 0 || t->currentRow() < 0)
        return;
    const QString name = parameterName(t->currentRow());
    writeLog((type == 0 ? tr("焊接手动操作：参数+ %1") : tr("焊接手动操作：参数- %1")).arg(name.trimmed()), 1);
    Json::Value body(Json::objectValue);
    body["type"] = type;
    body["name"] = name.toStdString();
    Robot::getInstance()->sendCommand(0x402B, JsonPayload::toBytes(body));
}

void WeldManulOperate::slot_valueAdd()
{
    sendAdjustStep(0);
}

void WeldManulOperate::slot_valueReduce()
{
    sendAdjustStep(1);
}

void WeldManulOperate::slot_valueSave()
{
    writeLog(tr("焊接手动操作：保存参数"), 1);
    Json::Value body(Json::objectValue);
    body["type"] = 2;
    Robot::getInstance()->sendCommand(0x402B, JsonPayload::toBytes(body));
}
