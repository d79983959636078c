#include "runningstatepages.h"

#include "app.h"
#include "currentrobot.h"
#include "followerrorwidget.h"
#include "historycmdwidget.h"
#include "ioreviewwiget.h"
#include "jsonpayload.h"
#include "machinecoordwidget.h"
#include "motortorquewidget.h"
#include "permissions.h"
#include "programoperationwidget.h"
#include "screenlinks.h"
#include "shortcutkeyswidget.h"
#include "showrunningstatewidget.h"
#include "variablereview.h"

#include <QLabel>

QByteArray currentRobotPayload()
{
    return JsonPayload::toBytes(JsonPayload::robotBody(currentRobotNumber()));
}

void applyRunningStateTheme(QWidget *panel)
{
    if (panel)
        panel->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(11) + QStringLiteral(";"));
}

QVector<QLabel *> labelsByName(QWidget *page, const QStringList &names)
{
    QVector<QLabel *> out;
    for (const QString &n : names) {
        auto *l = page->findChild<QLabel *>(n);
        if (!l)
            qWarning("%s: no label named %s", page->metaObject()->className(), qPrintable(n));
        out << l;
    }
    return out;
}

void registerRunningStatePages()
{
    // The main window hands the shortcut page the speed it shows, while the
    // page exists.
    ScreenLinks::setShortcutKeys([]() -> ShortcutKeysLink * { return ShortCutKeysWidget::existing().data(); });
    ShowRunningStateWidget::registerPage(QStringLiteral("ShortcutKeys"), [] { return static_cast<QWidget *>(ShortCutKeysWidget::getInstance().data()); });
    ShowRunningStateWidget::registerPage(QStringLiteral("MachineCoord"), [] { return static_cast<QWidget *>(MachineCoordWidget::getInstance().data()); });
    ShowRunningStateWidget::registerPage(QStringLiteral("variableButton"), [] { return static_cast<QWidget *>(VariableReview::getInstance().data()); });
    ShowRunningStateWidget::registerPage(QStringLiteral("ProgramOperation"), [] { return static_cast<QWidget *>(ProgramOperationWidget::getInstance().data()); });
    ShowRunningStateWidget::registerPage(QStringLiteral("MotorTorque"), [] { return static_cast<QWidget *>(MotorTorqueWidget::getInstance().data()); });
    ShowRunningStateWidget::registerPage(QStringLiteral("historyCMD"), [] { return static_cast<QWidget *>(HistoryCmdWidget::getInstance().data()); });
    ShowRunningStateWidget::registerPage(QStringLiteral("followError"), [] { return static_cast<QWidget *>(FollowErrorWidget::getInstance().data()); });
    ShowRunningStateWidget::registerPage(QStringLiteral("ioStatusButton"), [] { return static_cast<QWidget *>(IOReviewWiget::getInstance().data()); });
}
