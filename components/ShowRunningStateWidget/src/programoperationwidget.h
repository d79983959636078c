#pragma once
// How the current robot's program runs: robot, mode, run state, cycles and
// run time; a second tab lists the running global background tasks. Only the
// shown tab is polled, and only while the page is shown.
#include <QPointer>
#include <QStringList>
#include <QWidget>

class MonitorBinding;
namespace Ui { class ProgramOperationWidget; }

class ProgramOperationWidget : public QWidget
{
    Q_OBJECT
public:
    static QPointer<ProgramOperationWidget> getInstance();
    explicit ProgramOperationWidget(QWidget *parent = nullptr);
    ~ProgramOperationWidget() override;
    MonitorBinding *binding() const { return m_binding; }
    static QString runTimeText(int seconds);
    QStringList taskNames() const { return tasks; }

public slots:
    void slot_returnShowRunningStateWidget();
    void slot_updateRobotCycletimes(int robotnum, int runcycle);
    void slot_changeTabWidget(int index);
    void slot_globalAutoRunState(const QByteArray data);

private:
    void refreshStateLabels();
    void fillAutoRunTable();

    Ui::ProgramOperationWidget *ui;
    MonitorBinding *m_binding = nullptr;
    QStringList tasks;
};
