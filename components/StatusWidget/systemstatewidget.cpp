#include "systemstatewidget.h"

#include "helpers.h"
#include "statewidget.h"
#include "statuspages.h"
#include "systemsampler.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
CpuTimes s_previous;   // one previous sample for the whole program
} // namespace

ShowCPUMemory::ShowCPUMemory(QObject *parent)
    : QObject(parent)
{
    sampleTimer = new QTimer(this);
    connect(sampleTimer, &QTimer::timeout, this, &ShowCPUMemory::GetCpuMemory);
}

ShowCPUMemory::~ShowCPUMemory()
{
    qDebug().noquote() << QStringLiteral("删除获取内存对象");
}

void ShowCPUMemory::resetPreviousSample() { s_previous = CpuTimes(); }

void ShowCPUMemory::setLabel(QLabel *label)
{
    targetLabel = label;
    GetCpuMemory();
}

void ShowCPUMemory::start(int intervalMs)
{
    sampleTimer->start(intervalMs);
}

void ShowCPUMemory::GetCpuMemory()
{
    SystemSampler *sampler = SystemSampler::instance();
    CpuTimes now;
    if (sampler && sampler->cpuTimes(&now)) {
        if (now.idle < s_previous.idle || now.kernel < s_previous.kernel || now.user < s_previous.user)
            s_previous = CpuTimes();   // the counters started again
        const quint64 dIdle = now.idle - s_previous.idle;
        const quint64 dKernel = now.kernel - s_previous.kernel;
        const quint64 dUser = now.user - s_previous.user;
        s_previous = now;
        const quint64 busyAndIdle = dKernel + dUser;
        // No processor time between two samples: the last figure stays.
        if (busyAndIdle > 0 && busyAndIdle >= dIdle)
            cpuLoad = int((busyAndIdle - dIdle) * 100 / busyAndIdle);
    }
    MemoryStatus mem;
    if (sampler && sampler->memoryStatus(&mem)) {
        memoryLoad = mem.load;
        totalMemoryMB = int(mem.totalBytes >> 20);
        availableMemoryMB = int(mem.availableBytes >> 20);
        usedMemoryMB = totalMemoryMB - availableMemoryMB;
    }
    const QString line = tr("CPU : %1%  内存 : %2% ( 已用 %3 MB / 共 %4 MB )")
                             .arg(cpuLoad).arg(memoryLoad).arg(usedMemoryMB).arg(totalMemoryMB);
    if (memoryLoad > 98)
        writeLog(line, 1);
    if (targetLabel)
        targetLabel->setText(line);
}

QPointer<SystemStateWidget> SystemStateWidget::getInstance()
{
    return statusPageInstance<SystemStateWidget>(QStringLiteral("SystemStateWidget"));
}

SystemStateWidget::SystemStateWidget(QWidget *parent)
    : QWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("SystemStateWidget"), this, 1)
{
    resize(714, 504);
    setWindowTitle(QStringLiteral("Form"));
    setStyleSheet(QStringLiteral("background-color:#447181;"));
    widgets = new QWidget *[4];
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("widget"));
    content->setGeometry(0, 0, 714, 449);
    content->setStyleSheet(QStringLiteral("border: 0px solid  rgb(255, 255, 255);background-color: #dbf1f8;"));
    auto *label = new QLabel(content);
    label->setObjectName(QStringLiteral("labCPUMemory"));
    label->setGeometry(40, 40, 640, 60);
    QFont f = label->font();
    f.setPointSize(15);
    label->setFont(f);
    label->setText(QStringLiteral("CPU : 0%  内存 : 0% ( 已用 0 MB / 共 0 MB )"));
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("widget_botton_aito_3"));
    bar->setGeometry(0, 449, 714, 55);
    auto *ret = new QPushButton(tr("返回"), bar);
    ret->setObjectName(QStringLiteral("retButton_systemstate"));
    ret->setGeometry(0, 0, 100, 55);
    ret->setFocusPolicy(Qt::NoFocus);
    widgets[0] = content;
    widgets[1] = label;
    widgets[2] = bar;
    widgets[3] = ret;
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    applyStatusTheme(content, bar);
    ret->setStyleSheet(statusButtonStyle());
    if (StateWidget *menu = StateWidget::getInstance())
        connect(ret, &QPushButton::clicked, menu, &StateWidget::returnMainPage);
    sampler = new ShowCPUMemory(this);
    sampler->setLabel(label);
    sampler->start(5000);
    qDebug().noquote() << QStringLiteral("创建 系统状态页面");
    scaleToLargeScreen(this);
}

SystemStateWidget::~SystemStateWidget()
{
    qDebug().noquote() << QStringLiteral("删除 系统状态页面");
    delete[] widgets;
}

QLabel *SystemStateWidget::loadLabel() const { return static_cast<QLabel *>(widgets[1]); }
