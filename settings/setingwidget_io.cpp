// The settings hub's IO board configuration page (page 6) and the IO
// start-up delay. The page is a parameter page (settings/io/ioconfig.cpp);
// the members below keep the hub's names and forward to its form.
#include "setingwidget.h"

#include "io/iopages.h"
#include "parampages.h"

#include "app.h"
#include "editorvalidators.h"
#include "ioboards.h"
#include "paramform.h"
#include "permissions.h"
#include "promptwidget.h"
#include "robot.h"
#include "teachboxdatabase.h"

#include <QComboBox>
#include <QDebug>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int kIoPageIndex = 6;
constexpr int kIoInitDelayMs = 3000;
} // namespace

void SetingWidget::connectIoConfigPage()
{
    // Every IO configuration reply: the boards program-wide first (the reply
    // router runs before the robot object's signal), then the IO screens are
    // told, whether the page was ever shown or not.
    followIoConfigurationFromStart();
    connect(Robot::getInstance(), &Robot::robot_IO_config, this, &SetingWidget::slot_initIoSumPort);
    m_ioInitTimer = new QTimer(this);
    connect(m_ioInitTimer, &QTimer::timeout, this, &SetingWidget::slot_IOinitDelay);
}

void SetingWidget::followIoConfigurationFromStart()
{
    // Once, for the whole run: the hub is made on first use, the boards are
    // needed before.
    static bool following = false;
    if (following)
        return;
    following = true;
    followIoConfiguration(Robot::getInstance());
}

ParamForm *SetingWidget::ioConfigForm()
{
    if (m_ioForm)
        return m_ioForm;
    registerSettingsParamPages();
    // The enlarged layout: a page built after the hub's own layout was
    // adjusted is scaled on its own; one built before, with the stack.
    m_ioForm = ParamForm::create(QString::fromLatin1(kIoConfigPage), nullptr, m_layoutAdjusted);
    if (!m_ioForm)
        return nullptr;
    QWidget *page = m_ioForm->page();
    const QString style = tr("QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnDown.png);}")
                          + tr("QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnNormal.png);color:rgb(255,255,255)}");
    for (const char *name : {"m_pBtnIOConfigModify", "m_pBtnIOConfigReturn"})
        if (auto *button = page->findChild<QPushButton *>(QLatin1String(name)))
            button->setStyleSheet(style);
    if (auto *back = page->findChild<QPushButton *>(QStringLiteral("m_pBtnIOConfigReturn")))
        connect(back, &QPushButton::clicked, this, &SetingWidget::slot_returnExternSettingPage);
    addHubPage(kIoPageIndex, page);
    return m_ioForm;
}

QWidget *SetingWidget::getIoConfigPage()
{
    ParamForm *form = ioConfigForm();
    return form ? form->page() : nullptr;
}

void SetingWidget::openIoConfigPage()
{
    ParamForm *form = ioConfigForm();
    if (!form)
        return;
    form->open();
    emit sw_WidgetTitle(1, 39, 0);
    setCurrentWidget(form->page());
}

bool SetingWidget::showIoConfigPage()
{
    if (!checkManagerLevel(App::userLevel, tr("IO配置")))
        return false;
    openIoConfigPage();
    return true;
}

void SetingWidget::openIoConfigForGuide()
{
    show();
    openIoConfigPage();
    if (ParamForm *form = ioConfigForm())
        form->edit();
}

void SetingWidget::slot_guideIOwinds()
{
    // Below manager level the step ends with the refusal: the guide does not
    // go on on a page that was never opened.
    if (!showIoConfigPage())
        return;
    if (ParamForm *form = ioConfigForm())
        form->edit();
    App::ControllerModifyBoot = 0;
    TeachboxDatabase::getInstance()->saveAppConfig();
}

void SetingWidget::slot_modifyIOConfigPage()
{
    if (ParamForm *form = ioConfigForm())
        form->press();
}

bool SetingWidget::sendIoBoardConfig(int virtualIoCount)
{
    ParamForm *form = ioConfigForm();
    if (!form)
        return false;
    form->edit();
    if (auto *count = qobject_cast<QComboBox *>(form->formWidget(QStringLiteral("combo_simuIONum"))))
        count->setCurrentIndex(virtualIoCount);
    return form->save();
}

void SetingWidget::slot_recNewIOConfig(const QByteArray &json)
{
    if (ParamForm *form = ioConfigForm())
        form->takeReply(json);
}

void SetingWidget::slot_initIoSumPort()
{
    emit signal_reflashOtherIOPortList();
    emit signal_reSetIoResetWidgetNums();
}

void SetingWidget::startIoInitDelay()
{
    if (!m_ioInitTimer)
        return;
    App::ioInitDone = false;
    m_ioInitTimer->start(kIoInitDelayMs);
}

void SetingWidget::slot_IOinitDelay()
{
    App::ioInitDone = true;
    m_ioInitTimer->stop();
}

void SetingWidget::slot_returnExternSettingPage()
{
    // The IO settings menu comes with its screens; until then the page
    // returns to the hub's main menu.
    PromptWidget::getInstance()->close();
    slot_returnMainPage();
}

bool SetingWidget::isValidPort(const QString &text) const
{
    return isValidPortText(text);
}

bool SetingWidget::isValidBaudRate(const QString &text) const
{
    return isValidBaudRateText(text);
}

