#pragma once
// What the main window, the window manager and the robot object call on the
// persistent motion page: hide it (menu and page changes, a mode switch, a
// change of the current robot) and follow the status bar's coordinate. None
// of them creates the page; each acts only on the page that exists.
#include "screenlinks.h"

#include <QObject>

class MotionEditorHandle : public QObject, public MotionEditorLink
{
    Q_OBJECT
public:
    static MotionEditorHandle *instance();

    // Lays the shown page's point panel out (a hidden page is left alone).
    void setCoordinateDisplay(const QString &coordinate, int robotType) override;

public slots:
    // Hides the page, which stops its position poll.
    void hideEditor() override;

private:
    MotionEditorHandle() = default;
};

// Registers the handle with the main window's links, the window manager
// and the robot object's neighbour hooks.
void installMotionEditorLinks();
