#pragma once
// The pendant's own processor and memory load in one line, refreshed every
// five seconds.
#include "teachboxwidgetfoundation.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;

class ShowCPUMemory : public QObject
{
    Q_OBJECT
public:
    explicit ShowCPUMemory(QObject *parent = nullptr);
    ~ShowCPUMemory() override;
    void setLabel(QLabel *label);
    void start(int intervalMs);

    int cpuLoad = 0;
    int memoryLoad = 0;
    int totalMemoryMB = 0;
    int usedMemoryMB = 0;
    int availableMemoryMB = 0;

    // Forgets the counters of the previous sample (program start).
    static void resetPreviousSample();

public slots:
    void GetCpuMemory();

private:
    QTimer *sampleTimer = nullptr;
    QLabel *targetLabel = nullptr;
};

class SystemStateWidget : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    static QPointer<SystemStateWidget> getInstance();
    explicit SystemStateWidget(QWidget *parent = nullptr);
    ~SystemStateWidget() override;

    ShowCPUMemory *sampler = nullptr;
    QLabel *loadLabel() const;

private:
    QWidget **widgets = nullptr;   // widget, labCPUMemory, widget_botton_aito_3, retButton_systemstate
};
