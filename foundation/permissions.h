#pragma once
// User levels (0 operator, 1 technician, 2 manager), the permission checks
// with their refusal toasts, logging in and out, password changes, the
// pending-operation guard, the shown window/page test and the clickable
// label of the forms.
//
// The level checks, logins and password changes decide by the stored level
// App::userLevel. Their userLevel argument is kept so existing call sites
// compile; it does not grant anything.
#include <QLabel>
#include <QString>

// Window and page numbers of what is shown (written by the window manager).
extern int currentWnd;
extern int currentWndPage;

// True at technician or manager level; else the refusal toast (2000 ms, not
// logged) "操作员无权进行" + operation + "操作！".
bool checkTechnicianLevel(int userLevel, const QString &operation);
// True at manager level; else the technician or operator refusal toast.
bool checkManagerLevel(int userLevel, const QString &operation);

bool loginManager(const QString &password, int userLevel);
bool loginTechnician(const QString &password, int userLevel);
bool logoutToOperator();

// Results: 0 wrong old password, 1 new password not six digits, 2 changed
// and saved, 3 new equals old, 4 level may not change it, 5 confirmation
// differs.
enum PasswordChangeResult {
    PasswordOldWrong = 0,
    PasswordFormatInvalid = 1,
    PasswordChanged = 2,
    PasswordUnchanged = 3,
    PasswordLevelRefused = 4,
    PasswordConfirmationDiffers = 5,
};
int changeManagerPassword(const QString &oldPassword, const QString &newPassword,
                          const QString &confirmation, int userLevel);
int changeTechnicianPassword(const QString &oldPassword, const QString &newPassword,
                             const QString &confirmation, int userLevel);

// True when nothing pending blocks a new action; otherwise a 3000 ms toast
// (not logged) names what is pending.
bool checkNoPendingOperation();
QString pendingOperationText();
void setPendingOperationText(const QString &text);

bool isCurrentWndPage(int wnd, int page);

// "Cooperative" or "NoCooperative" by App::cooperativeRobot.
QString cooperativeModeName();

// Keeps the floating pop-ups above a page that was just shown: the process
// manual-operation pop-up of the current process, the running-state panel,
// the shared prompt, the jog hint box and the toasts (topmost).
void raiseFloatingWidgets();

class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);
    ~ClickLabel() override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
