#pragma once
// The job list's operation pop-up: copy, rename, batch delete and set or
// cancel the main program of the selected job. It does no file work of its
// own: its buttons reach the job-file manager through the image-button
// dispatch (by object name), and close the pop-up.
#include "foundation/popwidget.h"

class ButtonWidget;
class CreatProjectWidget;

class OperationForButtonPopWidget : public PopWidget
{
    Q_OBJECT
public:
    OperationForButtonPopWidget(const QPoint &pos, const QSize &size);
    ~OperationForButtonPopWidget() override;

    // True offers "设为主程序", false "取消主程序".
    void setMainProgramButton(bool offerSet);
    ButtonWidget *button(const QString &objectName) const;

public slots:
    void onMainProgramClicked();

private:
    ButtonWidget *m_copy = nullptr;
    ButtonWidget *m_rename = nullptr;
    ButtonWidget *m_batchDelete = nullptr;
    ButtonWidget *m_main = nullptr;
    CreatProjectWidget *m_list = nullptr;
};
