#pragma once
// Start-up entry of the status-page layer: hands the state menu the
// accessors of its pages. Called once by the program at start-up.
#include <QString>

void registerStatusPages();

// The look shared by the bottom-bar buttons of the status pages.
QString statusButtonStyle();
QString statusButtonForbiddenStyle();
// Applies theme colours 1 (content) and 2 (bottom bar).
class QWidget;
void applyStatusTheme(QWidget *content, QWidget *bottomBar);
// Parents, places and shows a status page the way every status page opens.
void placeStatusPage(QWidget *page);
