// Installs the app layer's side of the hooks of the layers below: the
// waiting window and the shared prompt for the foundation and the stores,
// the window manager, the message pop-up and the jog hint box for the robot
// object, and what image buttons do by their names.
#include "buttondispatch.h"
#include "buttonwidget.h"
#include "layerhooks.h"
#include "messagepopup.h"
#include "neighbours.h"
#include "promptwidget.h"
#include "storagelinks.h"
#include "waitingwnd.h"
#include "widgetaxis.h"
#include "windowsmanager.h"

namespace {
bool install()
{
    FoundationHooks &foundation = foundationHooks();
    foundation.linkConnected = [] { return WaitingWnd::getInstance()->connected; };
    foundation.deletionPromptShown = [] {
        PromptWidget *prompt = PromptWidget::getInstance();
        return !prompt->isHidden() && PromptWidget::promptKind() == 10;
    };
    foundation.showPrompt = [] {
        PromptWidget *prompt = PromptWidget::getInstance();
        prompt->show();
        prompt->raise();
    };
    foundation.raisePrompt = [] {
        PromptWidget *prompt = PromptWidget::getInstance();
        if (!prompt->isHidden())
            prompt->raise();
    };

    StorageLinks::PromptHooks &prompt = StorageLinks::prompt();
    prompt.show = [](int kind, const QString &text) { PromptWidget::getInstance()->showPrompt(kind, text); };
    prompt.connectClearLogAnswers = [](QObject *receiver, std::function<void()> sure,
                                              std::function<void()> cancel) {
        PromptWidget *prompt = PromptWidget::getInstance();
        QObject::connect(prompt, &PromptWidget::sureclearlog, receiver, std::move(sure));
        QObject::connect(prompt, &PromptWidget::cancelclearlog, receiver, std::move(cancel));
    };

    Neighbours::Hooks &robot = Neighbours::hooks();
    robot.clearOpenJobNames = [] { WindowsManager::getInstance()->clearOpenJobNames(); };
    robot.closeAxisHintBox = [] {
        if (!WidgetAxis::exists())
            return false;
        QPointer<WidgetAxis> box = WidgetAxis::getInstance();
        if (!box)
            return false;
        box->slot_showHideMyself(0);
        return true;
    };
    robot.addControllerQuestion = [](const QString &text1, int count, const QString &text2, const QString &text3,
                                     const QString &text4, int kind, const QString &node) {
        MessagePopup::getInstance()->addMessage(text1, count, text2, text3, text4, kind, node);
    };

    ButtonWidget::Dispatch &buttons = ButtonWidget::dispatch();
    buttons.created = &ButtonDispatch::connectStopRequest;
    buttons.press = &ButtonDispatch::press;
    buttons.release = &ButtonDispatch::release;
    buttons.jogStop = &ButtonDispatch::jogStop;
    return true;
}
const bool installed = install();
} // namespace

// Referenced by the link option of velmo_app, so that this file is part of
// every program that links the layer.
extern "C" const bool velmo_app_hooks = installed;
