#include "waitingwnd.h"

#include "app.h"

WaitingWnd::WaitingWnd(QWidget *parent)
    : QWidget(parent)
{
    connected = App::Simulation;
}

WaitingWnd *WaitingWnd::getInstance()
{
    static WaitingWnd *instance = new WaitingWnd;
    return instance;
}

void WaitingWnd::ConnectState(int flag)
{
    connected = flag != 0;
}
