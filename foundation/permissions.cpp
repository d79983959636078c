#include "permissions.h"

#include "app.h"
#include "layerhooks.h"
#include "snackbarmessage.h"
#include "teachboxwidgetfoundation.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QRegularExpression>

int currentWnd = 5;
int currentWndPage = 26;

namespace {
constexpr int kOperator = 0;
constexpr int kTechnician = 1;
constexpr int kManager = 2;

QString tr(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

void refuse(const char *who, const QString &operation)
{
    SnackbarMessage::showMessage(tr(who) + operation + tr("操作！"), 2000, 4, true);
}

// Compares without stopping at the first differing character.
bool samePassword(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    ushort diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= a.at(i).unicode() ^ b.at(i).unicode();
    return diff == 0;
}

int changePassword(QString &stored, bool levelAllowed, const QString &oldPassword,
                   const QString &newPassword, const QString &confirmation)
{
    if (!levelAllowed)
        return PasswordLevelRefused;
    if (!samePassword(oldPassword, stored))
        return PasswordOldWrong;
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    if (newPassword.size() != 6 || !sixDigits.match(newPassword).hasMatch())
        return PasswordFormatInvalid;
    if (oldPassword == newPassword)
        return PasswordUnchanged;
    if (newPassword != confirmation)
        return PasswordConfirmationDiffers;
    stored = newPassword;
    if (foundationHooks().saveAppConfig)
        foundationHooks().saveAppConfig();
    return PasswordChanged;
}
} // namespace

bool checkTechnicianLevel(int userLevel, const QString &operation)
{
    Q_UNUSED(userLevel) // the stored level decides
    if (App::userLevel == kTechnician || App::userLevel == kManager)
        return true;
    refuse("操作员无权进行", operation);
    return false;
}

bool checkManagerLevel(int userLevel, const QString &operation)
{
    Q_UNUSED(userLevel) // the stored level decides
    if (App::userLevel == kManager)
        return true;
    refuse(App::userLevel == kTechnician ? "技术员无权进行" : "操作员无权进行", operation);
    return false;
}

bool loginManager(const QString &password, int userLevel)
{
    Q_UNUSED(userLevel)
    if (App::userLevel == kManager)
        return true;
    if (!samePassword(password, App::ManagerPassword))
        return false;
    App::userLevel = kManager;
    return true;
}

bool loginTechnician(const QString &password, int userLevel)
{
    Q_UNUSED(userLevel)
    if (App::userLevel == kManager) {
        App::userLevel = kTechnician;
        return true;
    }
    if (App::userLevel == kTechnician)
        return true;
    if (!samePassword(password, App::TechnicianPassword))
        return false;
    App::userLevel = kTechnician;
    return true;
}

bool logoutToOperator()
{
    App::userLevel = kOperator;
    return true;
}

int changeManagerPassword(const QString &oldPassword, const QString &newPassword,
                          const QString &confirmation, int userLevel)
{
    Q_UNUSED(userLevel)
    return changePassword(App::ManagerPassword, App::userLevel == kManager, oldPassword, newPassword,
                          confirmation);
}

int changeTechnicianPassword(const QString &oldPassword, const QString &newPassword,
                             const QString &confirmation, int userLevel)
{
    Q_UNUSED(userLevel)
    return changePassword(App::TechnicianPassword,
                          App::userLevel == kTechnician || App::userLevel == kManager, oldPassword,
                          newPassword, confirmation);
}

bool checkNoPendingOperation()
{
    if (foundationHooks().deletionPromptShown && foundationHooks().deletionPromptShown()) {
        SnackbarMessage::showMessage(tr("正在执行删除操作，不允许操作！"), 3000, 4, true);
        return false;
    }
    QString message;
    switch (App::pendingOperation) {
    case 0:
        return true;
    case 3:
        if (foundationHooks().showPrompt)
            foundationHooks().showPrompt();
        return true;
    case 1:
    case 7:
        message = tr("正在进行删除操作，不允许操作！");
        break;
    case 2:
    case 4:
        message = tr("正在进行复制操作，不允许操作！");
        break;
    case 5:
        message = tr(App::pendingOperationText.toUtf8().constData());
        break;
    case 18:
        message = tr("正在进行剪切操作，不允许操作！");
        break;
    case 31:
        message = tr("正在修改参数，不允许操作！");
        break;
    default:
        message = tr("请完成当前操作！");
        break;
    }
    SnackbarMessage::showMessage(message, 3000, 4, true);
    return false;
}

QString pendingOperationText()
{
    return App::pendingOperationText;
}

void setPendingOperationText(const QString &text)
{
    App::pendingOperationText = text;
}

bool isCurrentWndPage(int wnd, int page)
{
    return wnd == currentWnd && page == currentWndPage;
}

QString cooperativeModeName()
{
    return App::cooperativeRobot ? QStringLiteral("Cooperative") : QStringLiteral("NoCooperative");
}

void raiseFloatingWidgets()
{
    QPointer<QWidget> main = TeachBoxWidgetFoundation::mainWindow();
    if (!main.isNull()) {
        // The status bar's process label names the process whose manual
        // operation pop-up floats over the pages.
        const auto *label = main->findChild<QLabel *>(QStringLiteral("m_pLabelStatusTechnologyText"));
        if (label) {
            static const struct {
                const char *process;
                const char *popup;
            } floating[] = {
                {"焊接", "WeldManulOperate"},
                {"切割", "lasermanualoperate"},
                {"码垛", "PalletManulOperate"},
                {"冲压", "PunchRunPopup"},
            };
            for (const auto &row : floating) {
                if (label->text() != tr(row.process))
                    continue;
                QPointer<QWidget> popup = TeachBoxWidgetFoundation::findGlobalWidget(QString::fromLatin1(row.popup));
                if (!popup.isNull()) {
                    popup->show();
                    popup->raise();
                }
            }
        }
    }

    QPointer<QWidget> running = TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("ShowRunningStateWidget"));
    if (!running.isNull() && !running->isHidden())
        running->raise();

    if (foundationHooks().raisePrompt)
        foundationHooks().raisePrompt();

    if (!main.isNull()) {
        const QList<QWidget *> children = main->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            if (child->inherits("WidgetAxis"))
                child->raise();
        }
    }

    for (SnackbarMessage *toast : qAsConst(SnackbarMessage::messageList))
        toast->raise();
}

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
}

ClickLabel::~ClickLabel() = default;

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
