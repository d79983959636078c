#pragma once
// The background-task program list's operation pop-up: copy, delete, rename
// and (for global programs) set or cancel the automatic start of the
// selected program. It does no file work of its own: its buttons reach the
// background-task screen through the image-button dispatch (by object name)
// and close the pop-up.
#include "foundation/popwidget.h"

class ButtonWidget;

class PthreadOperationForButtonPopWidget : public PopWidget
{
    Q_OBJECT
public:
    PthreadOperationForButtonPopWidget(const QPoint &pos, const QSize &size);
    ~PthreadOperationForButtonPopWidget() override;

    // Local programs: three buttons, no automatic start. Global programs:
    // "取消自启" for the automatic-start program, else "设为自启".
    void setAutoRunButton(bool isAutoStart);
    ButtonWidget *button(const QString &objectName) const;

public slots:
    void onAutoRunClicked();

private:
    ButtonWidget *m_autoRun = nullptr;
};
