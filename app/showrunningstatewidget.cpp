#include "showrunningstatewidget.h"
#include "ui_showrunningstatewidget.h"

#include "app.h"
#include "helpers.h"
#include "permissions.h"
#include "screenplaceholder.h"
#include "robotview.h"
#include "snackbarmessage.h"
#include "waitingwnd.h"

#include <QDateTime>
#include <QHash>
#include <QToolButton>

namespace {

ShowRunningStateWidget *s_container = nullptr;

QHash<QString, std::function<QWidget *()>> &pages()
{
    static QHash<QString, std::function<QWidget *()>> table;
    return table;
}

struct MenuRow { const char *button; const char *title; };
const MenuRow menuRows[] = {
    {"ShortcutKeys", "快捷键"}, {"ProgramOperation", "程序运行"}, {"MachineCoord", "机器坐标"},
    {"MotorTorque", "电机状态"}, {"historyCMD", "历史指令"}, {"followError", "位置超差"},
    {"ioStatusButton", "IO状态"}, {"variableButton", "数值变量"},
};

void toast(const QString &text)
{
    SnackbarMessage::showMessage(text, 3000, 4, false);
}

} // namespace

ShowRunningStateWidget *ShowRunningStateWidget::getInstance()
{
    if (!s_container)
        s_container = new ShowRunningStateWidget;
    return s_container;
}

ShowRunningStateWidget *ShowRunningStateWidget::existing()
{
    return s_container;
}

void ShowRunningStateWidget::registerPage(const QString &buttonName, std::function<QWidget *()> open)
{
    pages().insert(buttonName, std::move(open));
}

ShowRunningStateWidget::ShowRunningStateWidget(QWidget *parent)
    : QStackedWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("ShowRunningStateWidget"), this, 0)
    , form(new Ui::ShowRunningStateWidget)
    , watchedNames({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")})
{
    const QString started = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    form->setupUi(this);
    form->switchButton_stateTimer->hide();
    form->pushButton_close->hide();
    form->switchButton_stateTimer->setSwitchState(false);
    robot = RobotView::robotObject();
    move(50, 150);
    form->runningStatewidget->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(11)
                                            + QStringLiteral(";"));
    connect(form->pushButton_close, &QToolButton::clicked, this, &ShowRunningStateWidget::slot_closeStateWindows);
    connect(form->switchButton_stateTimer, &QPushButton::pressed, this, &ShowRunningStateWidget::slot_switchStateTimer);
    connectMenuButtons();
    const QString finished = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    writeLog(tr("监控界面初始化时间") + started + QStringLiteral(" to ") + finished, 1);
    adjustLayout();
}

ShowRunningStateWidget::~ShowRunningStateWidget()
{
    delete form;
    if (s_container == this)
        s_container = nullptr;
}

void ShowRunningStateWidget::connectMenuButtons()
{
    for (QToolButton *button : form->runningStatewidget->findChildren<QToolButton *>())
        connect(button, &QToolButton::clicked, this, &ShowRunningStateWidget::slot_butclick);
}

void ShowRunningStateWidget::adjustLayout()
{
    if (screenMode != 1)
        return;
    for (int i = 0; i < count(); ++i)
        widget(i)->setFixedSize(size());
    scaleWidget(this, 1.28, 1.28);
    QStringList skipNames;
    for (QWidget *w : findComboBoxChildren(this))
        skipNames << w->objectName();
    for (QWidget *w : findChildren<QWidget *>())
        if (!skipNames.contains(w->objectName()))
            scaleWidget(w, 1.28, 1.28);
}

void ShowRunningStateWidget::setParentWidget(QWidget *newHost)
{
    host = newHost;
    setParent(newHost);
}

void ShowRunningStateWidget::setReviewVariables(const QStringList &names)
{
    // Overwrites by position; the list keeps its six entries.
    for (int i = 0; i < names.size() && i < watchedNames.size(); ++i)
        watchedNames[i] = names.at(i);
}

QStringList ShowRunningStateWidget::reviewVariables() const { return watchedNames; }
void ShowRunningStateWidget::setReviewCategory(int value) { category = value; }
int ShowRunningStateWidget::reviewCategory() const { return category; }

void ShowRunningStateWidget::openPage(const QString &buttonName)
{
    if (auto open = pages().value(buttonName)) {
        open();
        return;
    }
    for (const MenuRow &r : menuRows) {
        if (buttonName != QLatin1String(r.button))
            continue;
        auto *page = findChild<ScreenPlaceholder *>(buttonName);
        if (!page) {
            page = new ScreenPlaceholder(buttonName, tr(r.title), this, 4);
            page->setAttribute(Qt::WA_DeleteOnClose);
            page->setGeometry(rect());
            connect(page, &ScreenPlaceholder::returnRequested, page, &QWidget::close);
        }
        page->raise();
        page->show();
    }
}

void ShowRunningStateWidget::slot_butclick()
{
    const QString name = sender() ? sender()->objectName() : QString();
    if (name == QLatin1String("ShortcutKeys")) {
        if (App::pendingOperation == 3) {
            toast(tr("正在执行%1操作，不允许操作！").arg(tr("修改速度")));
            return;
        }
        openPage(name);
    } else if (name == QLatin1String("ProgramOperation") || name == QLatin1String("MachineCoord")
               || name == QLatin1String("MotorTorque") || name == QLatin1String("historyCMD")
               || name == QLatin1String("followError")) {
        openPage(name);
    } else if (name == QLatin1String("ioStatusButton")) {
        if (!checkTechnicianLevel(App::userLevel, tr("IO状态设置")))
            return;
        // The link state is the start window's flag, not the status bar text.
        if (!WaitingWnd::getInstance()->connected || !App::ioInitDone)
            toast(tr("IO初始化失败，请稍后重试"));
        else if (App::ioBoardCount != 0)
            openPage(name);
        else
            toast(tr("当前无IO,请检查后重试"));
    } else if (name == QLatin1String("variableButton")) {
        if (!checkTechnicianLevel(App::userLevel, tr("数值变量设置")))
            return;
        QWidget *main = TeachBoxWidgetFoundation::mainWindow();
        const bool globalScreenOpen = !TeachBoxWidgetFoundation::findMainPage(QStringLiteral("NumerlcalVarWidget")).isNull()
            || (main && main->findChild<QWidget *>(QStringLiteral("NumerlcalVarWidget")));
        if (globalScreenOpen)
            toast(tr("当前界面禁止进入"));
        else
            openPage(name);
    }
}

void ShowRunningStateWidget::slot_switchStateTimer()
{
    auto *button = qobject_cast<SwitchButton *>(sender());
    if (button)
        button->setSwitchState(!button->isOn);
}

void ShowRunningStateWidget::slot_closeStateWindows()
{
    hide();
}
