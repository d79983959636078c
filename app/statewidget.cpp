#include "statewidget.h"
#include "ui_statewidget.h"

#include "app.h"
#include "helpers.h"
#include "permissions.h"
#include "screenplaceholder.h"
#include "robotview.h"
#include "teachboxwidgetfoundation.h"
#include "windowsmanager.h"

#include <QHash>
#include <QToolButton>

namespace {

StateWidget *s_stateWidget = nullptr;

QHash<QString, std::function<QWidget *()>> &statePages()
{
    static QHash<QString, std::function<QWidget *()>> table;
    return table;
}

struct ButtonRow {
    const char *button;
    const char *icon;
    int titleIndex;
    bool pageBeforeTitle;
    const char *pageTitle;
};
// Title of the page in the main window's title path; the system state page
// emits its title after opening.
const ButtonRow buttonRows[] = {
    {"btnInputOutputSetting", "IOState.png", 1, false, "输入输出"},
    {"btnIOStateSetting", "btnAllIOState.png", 5, false, "I/O功能状态"},
    {"btnSystemState", "systemState.png", 8, true, "系统状态"},
    {"btnLaserState", "laser_state.png", 9, false, "激光状态"},
    {"btnScrewdriver", "BtnScrewState.png", 13, false, "电批状态"},
};

const ButtonRow *rowOf(const QString &name)
{
    for (const ButtonRow &r : buttonRows)
        if (name == QLatin1String(r.button))
            return &r;
    return nullptr;
}

} // namespace

StateWidget *StateWidget::getInstance()
{
    if (!s_stateWidget) {
        s_stateWidget = new StateWidget;
        WindowsManager::adopt(WindowsManager::StateMenu, s_stateWidget);
    }
    return s_stateWidget;
}

void StateWidget::registerPage(const QString &buttonName, std::function<QWidget *()> open)
{
    statePages().insert(buttonName, std::move(open));
}

StateWidget::StateWidget(QWidget *parent)
    : QStackedWidget(parent)
    , ui(new Ui::StateStackedWidget)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->btnScrewdriver->hide();
    for (const ButtonRow &r : buttonRows) {
        auto *button = findChild<QToolButton *>(QLatin1String(r.button));
        button->setIcon(QIcon(RobotView::menuIconPath(QLatin1String(r.icon))));
        button->setIconSize(QSize(60, 60));
        button->setFont(makeFont(10, 50));
    }
    ui->vt_background_widget->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(1)
                                            + QStringLiteral(";"));
    ui->dragPage->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(2) + QStringLiteral(";"));
    for (QToolButton *button : ui->vt_background_widget->findChildren<QToolButton *>())
        connect(button, &QToolButton::clicked, this, &StateWidget::slot_buttonClick);
}

StateWidget::~StateWidget()
{
    delete ui;
    if (s_stateWidget == this)
        s_stateWidget = nullptr;
}

void StateWidget::openPage(const QString &buttonName)
{
    const ButtonRow *r = rowOf(buttonName);
    if (!r)
        return;
    QWidget *page = nullptr;
    if (auto open = statePages().value(buttonName))
        page = open();
    else
        page = ScreenPlaceholder::open(QString::fromLatin1(r->button), tr(r->pageTitle), this);
    if (auto *placeholder = qobject_cast<ScreenPlaceholder *>(page))
        connect(placeholder, &ScreenPlaceholder::returnRequested, this, &StateWidget::returnMainPage,
                Qt::UniqueConnection);
}

void StateWidget::slot_buttonClick()
{
    const QString name = sender() ? sender()->objectName() : QString();
    const ButtonRow *r = rowOf(name);
    if (!r || name == QLatin1String("btnLaserState"))
        return;   // the laser button has its own slot
    if (r->pageBeforeTitle) {
        openPage(name);
        emit vw_WidgetTitle(2, r->titleIndex, 0);
    } else {
        emit vw_WidgetTitle(2, r->titleIndex, 0);
        openPage(name);
    }
}

void StateWidget::on_btnLaserState_clicked()
{
    emit vw_WidgetTitle(2, 9, 0);
    openPage(QStringLiteral("btnLaserState"));
}

void StateWidget::returnMainPage()
{
    TeachBoxWidgetFoundation::closeAllMainPages();
    emit vw_WidgetTitle(2, 0, 0);
    currentWndPage = 13;
}

void StateWidget::adjustLayout()
{
    if (screenMode != 1)
        return;
    for (int i = 0; i < count(); ++i)
        widget(i)->setFixedSize(size());
    scaleWidget(this, 1.28, 1.28);
    QList<QWidget *> skip = findComboBoxChildren(this);
    skip += findTabWidgetChildren(this);
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->objectName() == tr("xxxx") || skip.contains(w))
            continue;
        scaleWidget(w, 1.28, 1.28);
    }
}
