#include "variableselectwidget.h"
#include "ui_variableselectwidget.h"

#include "app.h"
#include "helpers.h"
#include "numerlcalvarwidget.h"
#include "permissions.h"
#include "robot.h"
#include "varwidget.h"

#include <QToolButton>

void placeVariablePage(QWidget *page)
{
    if (!page)
        return;
    if (!page->parentWidget())
        if (QWidget *main = TeachBoxWidgetFoundation::mainWindow())
            page->setParent(main, page->windowFlags() & ~Qt::Window);
    page->move(TeachBoxWidgetFoundation::pageOriginX, TeachBoxWidgetFoundation::pageOriginY);
    page->raise();
    page->show();
    raiseFloatingWidgets();
}

QPointer<variableSelectWidget> variableSelectWidget::getInstance()
{
    QPointer<variableSelectWidget> page = qobject_cast<variableSelectWidget *>(findMainPage(QStringLiteral("variableSelectWidget")).data());
    if (!page)
        page = new variableSelectWidget(nullptr);
    placeVariablePage(page);
    return page;
}

variableSelectWidget::variableSelectWidget(QWidget *parent)
    : QWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("variableSelectWidget"), this, 1)
    , ui(new Ui::variableSelectWidget)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->Btvarbackwidget->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(1) + QStringLiteral(";"));
    ui->frame_10->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(2) + QStringLiteral(";"));
    for (QToolButton *b : ui->Btvarbackwidget->findChildren<QToolButton *>())
        connect(b, &QToolButton::clicked, this, &variableSelectWidget::slot_varBtnClicked);
    ui->btnGlobalPosition->setIcon(QIcon(Robot::menuIconPath(QStringLiteral("GlobalPosition.png"))));
    ui->btnGlobalVariant->setIcon(QIcon(Robot::menuIconPath(QStringLiteral("SysLog.png"))));
    for (QToolButton *b : {ui->btnGlobalPosition, ui->btnGlobalVariant}) {
        b->setIconSize(QSize(60, 60));
        b->setFont(makeFont(10, 50));
    }
}

variableSelectWidget::~variableSelectWidget() { delete ui; }

void variableSelectWidget::slot_varBtnClicked()
{
    const QString name = sender() ? sender()->objectName() : QString();
    if (name == QLatin1String("btnGlobalPosition")) {
        if (!checkTechnicianLevel(App::userLevel, tr("全局位置")))
            return;
        closeAllMainPages();
        if (QPointer<VarWidget> page = VarWidget::getInstance())
            page->enterPage();
    } else if (name == QLatin1String("btnGlobalVariant")) {
        if (!checkTechnicianLevel(App::userLevel, tr("全局数值")))
            return;
        if (QPointer<NumerlcalVarWidget> page = NumerlcalVarWidget::getInstance())
            page->enterPage();
    }
}
