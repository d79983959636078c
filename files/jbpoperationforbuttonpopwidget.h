#pragma once
// The operation pop-up of an open background-task program's instruction
// list: batch copy, batch delete, move, cut and comment out. Its buttons
// reach the background-task screen through the image-button dispatch (by
// object name) and close the pop-up.
#include "foundation/popwidget.h"

class ButtonWidget;

class JbpOperationForButtonPopWidget : public PopWidget
{
    Q_OBJECT
public:
    JbpOperationForButtonPopWidget(const QPoint &pos, const QSize &size);
    ~JbpOperationForButtonPopWidget() override;

    ButtonWidget *button(const QString &objectName) const;

public slots:
    void onLogoutClicked();
};
