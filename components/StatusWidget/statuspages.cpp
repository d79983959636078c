#include "statuspages.h"

#include "app.h"
#include "inputoutputstatus.h"
#include "iostatusstackwidget.h"
#include "laserstatus.h"
#include "permissions.h"
#include "screwstatus.h"
#include "statewidget.h"
#include "systemstatewidget.h"
#include "teachboxwidgetfoundation.h"

#include <QWidget>

QString statusButtonStyle()
{
    return QStringLiteral("QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnNormal.png);color:rgb(255,255,255)}"
                          "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnDown.png);}");
}

QString statusButtonForbiddenStyle()
{
    return QStringLiteral("QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonMenuForbidden.png);color:rgb(255,255,255)}");
}

void applyStatusTheme(QWidget *content, QWidget *bottomBar)
{
    if (content)
        content->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(1) + QStringLiteral(";"));
    if (bottomBar)
        bottomBar->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(2) + QStringLiteral(";"));
}

void placeStatusPage(QWidget *page)
{
    if (!page)
        return;
    if (!page->parentWidget()) {
        if (QWidget *main = TeachBoxWidgetFoundation::mainWindow())
            page->setParent(main, page->windowFlags() & ~Qt::Window);
    }
    page->move(TeachBoxWidgetFoundation::pageOriginX, TeachBoxWidgetFoundation::pageOriginY);
    page->raise();
    page->show();
    raiseFloatingWidgets();
}

void registerStatusPages()
{
    StateWidget::registerPage(QStringLiteral("btnInputOutputSetting"), [] { return static_cast<QWidget *>(InputOutputStatus::getInstance().data()); });
    StateWidget::registerPage(QStringLiteral("btnIOStateSetting"), [] { return static_cast<QWidget *>(IoStatusStackWidget::getInstance().data()); });
    StateWidget::registerPage(QStringLiteral("btnSystemState"), [] { return static_cast<QWidget *>(SystemStateWidget::getInstance().data()); });
    StateWidget::registerPage(QStringLiteral("btnLaserState"), [] { return static_cast<QWidget *>(LaserStatus::getInstance().data()); });
    StateWidget::registerPage(QStringLiteral("btnScrewdriver"), [] { return static_cast<QWidget *>(ScrewStatus::getInstance().data()); });
}
