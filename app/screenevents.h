#pragma once
// What the main window tells every screen while it handles the controller's
// reports, so that a screen of any layer reacts by subscribing itself instead
// of the main window calling it (and what a screen tells screens of layers it
// may not reach). The signals go out at the points of the main window's
// handling where the screens' reactions belong, in that order:
//
//   operationModeReported(mode)  every operating-mode report, once the shared
//                                pop-ups are closed and the program state is
//                                reset, before a version lock is looked at;
//   operationModeEntered(mode)   a report that is applied (no version lock),
//                                first in the handling of that mode, before
//                                the main window chooses the screen in front;
//   controllerLinkLost()         the controller link went down, once the open
//                                job names are forgotten;
//   controllerConnected()        the start-up exchange found the controller
//                                connected (the main window's
//                                sig_haveConnectToControl(true));
//   coordinateStateReported(c)   the coordinate system in use was reported
//                                (the status bar's sig_CoordState).
//
// From other screens:
//   globalVariablesOpened()      the global numeric-variable page opened: a
//                                running-state review of the same variables
//                                closes itself.
//
// Every signal is emitted on the GUI thread and connected directly.
#include <QObject>

class ScreenEvents : public QObject
{
    Q_OBJECT
public:
    static ScreenEvents *instance();

signals:
    void operationModeReported(int mode);
    void operationModeEntered(int mode);
    void controllerLinkLost();
    void controllerConnected();
    void coordinateStateReported(quint8 coord);
    void globalVariablesOpened();

private:
    ScreenEvents() = default;
};
