#pragma once
// The log viewer: the log rows of a chosen period and type, ten to a page,
// with a detail page that shows one row in full and explains servo errors.
#include "teachboxwidgetfoundation.h"

#include <QPointer>
#include <QStackedWidget>

namespace Ui {
class LogWidget;
}

class LogWidget : public QStackedWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    explicit LogWidget(QWidget *parent = nullptr);
    ~LogWidget() override;

    // Pauses of the clear-and-restart: after the message, after the flush.
    static constexpr int kClearFlushDelayMs = 500;
    static constexpr int kClearRebootDelayMs = 2000;

    static QPointer<LogWidget> getInstance();

    void showLogPage(int page);
    void selectTypeFilter(int typeIndex);
    // The servo-error text of the entry on the detail page.
    void expandServoErrorDetail();
    // One axis of it: appends the text of codes[axis] from tables[axis].
    void appendAxisServoError(QString &detail, int axis, const QStringList &tables, const QStringList &codes);

    // Whether a log text is a robot's servo error report.
    static bool isServoErrorText(const QString &text);

public slots:
    void slot_clearLog();
    void slot_sureClearLog();
    void slot_sureCancelClearLog();
    void slot_showLogPage2();
    void slot_showLogPage2nextone();
    void slot_showLogPage2lastone();
    void slot_returnLogPage1();
    void slot_logPageDown();
    void slot_logPageUp();
    void slot_logJumpToPage();
    void slot_showLogsWidget(int typeIndex);
    void slot_updateButtonSet(int, int, int, int);
    void slot_inquireLog();

private:
    void adjustLayout();
    void setButtonEnabled(QWidget *button, bool enabled);
    void fillRows(int firstRow, bool queried);
    void showDetailRow(int row);
    void setStepButtons(int row);
    bool lastPageShown() const;
    int pageFieldNumber() const;
    void updateDetailButton();
    void exportLog();

    int currentPage = 1;
    Ui::LogWidget *ui;
};
