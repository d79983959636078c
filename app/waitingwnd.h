#pragma once
// Minimal start-up waiting window: only its connected flag. The full window
// replaces this.
#include <QWidget>

class WaitingWnd : public QWidget
{
    Q_OBJECT
public:
    static WaitingWnd *getInstance();
    // Link up; starts as App::Simulation.
    bool connected = false;

public slots:
    void ConnectState(int flag);

private:
    explicit WaitingWnd(QWidget *parent = nullptr);
};
