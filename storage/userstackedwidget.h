#pragma once
// The user screen: the current level with the rights of each level, switching
// to another level (with the target level's password where one is needed),
// and changing the technician and manager passwords.
#include "teachboxwidgetfoundation.h"

#include <QPointer>
#include <QStackedWidget>

namespace Ui {
class UserStackedWidget;
}

class UserStackedWidget : public QStackedWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    explicit UserStackedWidget(QWidget *parent = nullptr);
    ~UserStackedWidget() override;

    static QPointer<UserStackedWidget> getInstance();

    // Level names by index: 0 operator, 1 technician, 2 manager.
    static QString levelName(int level);
    // The rights text of a level.
    static QString rightsText(int level);

signals:
    void changeUser();

public slots:
    void on_m_pBtOperatorLogin_clicked();
    void on_pBtTechnicianLogin_clicked();
    void on_m_ManagetLogin_clicked();
    void ShowOrHideOperatorPasswordEdit(const QString &text);
    void ShowOrHideTechnicianPasswordEdit(const QString &text);
    void ShowOrHideManagerPasswordEdit(const QString &text);
    void on_m_pBTechnicianModifyPassword_clicked();
    void on_m_ModifyMPassword_clicked();
    void on_m_MPasswordSure_clicked();
    void on_m_TModifyPasswordSure_clicked();
    void on_m_MPasswordBack_clicked();
    void on_m_TModifyPasswordBack_clicked();
    void showUserMode();

private:
    void initWidgets();
    void adjustLayout();
    void showManagerPageAfterLogin();
    void showTechnicianPageAfterLogin();
    void showOperatorPageAfterLogout();
    // Shows the result of a password change on page 3 (manager) or 4.
    void showPasswordResult(bool manager, int code);

    Ui::UserStackedWidget *ui;
};
