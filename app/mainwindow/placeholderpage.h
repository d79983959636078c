#pragma once
// Stand-in pages of the page area for the top-level windows whose screens
// are not part of the program yet: each names its screen with the screen's
// title and is registered like a screen, so the menu always shows where it
// went.
#include <QMap>
#include <QPointer>
#include <QWidget>

class PlaceholderPage : public QWidget
{
    Q_OBJECT
public:
    explicit PlaceholderPage(QWidget *pageArea);

    // Shows the stand-in of a window number (the window manager's numbers:
    // 0 user, 1 settings, 2 state, 3 projects, 4 program, 8 process menu,
    // 9 variables, 10 log, 11 press tending) and hides the others.
    void showWindow(int windType);
    int shownWindow() const { return m_shown; }
    // The title a window's stand-in shows.
    static QString titleOf(int windType);

private:
    QMap<int, QPointer<QWidget>> m_pages;
    int m_shown = -1;
};
