// The IO board configuration page: the controller's IO configuration (reply
// 0x2F23, the robot object's robot_IO_config) in view, the virtual IO count
// and the serial analog IO board edited and sent in one request (0x2F21, no
// "robot": the boards belong to the controller). The controller applies it
// at its next start; outside the configuration guide the page says so.
#include "iopages.h"

#include "ui_ioconfigpage.h"

#include "app.h"
#include "jsonread.h"
#include "monitorpage.h"
#include "paramform.h"
#include "robot.h"

#include <QLabel>
#include <QStackedWidget>

const char kIoConfigPage[] = "IOConfigPage";

namespace {

const Refusal kBaudRateRefused = Refusal::message(QStringLiteral("波特率参数非法，请重新输入！"), 5000, 1);
const Refusal kPortRefused = Refusal::message(QStringLiteral("端口参数非法，请重新输入！"), 5000, 1);

// The boards' models: a label per entry of "type" (the first four), the
// others hidden.
void showBoardModels(ParamForm &form, const Json::Value &reply)
{
    if (auto *stack = qobject_cast<QStackedWidget *>(form.formWidget(QStringLiteral("IOstackedWidget"))))
        stack->setCurrentIndex(0);
    const Json::Value &types = reply["type"];
    for (int i = 0; i < 4; ++i) {
        auto *label = qobject_cast<QLabel *>(form.formWidget(QStringLiteral("label_IO%1Name_").arg(i + 1)));
        if (!label)
            continue;
        if (!types.isArray() || Json::ArrayIndex(i) >= types.size()) {
            label->hide();
            continue;
        }
        label->setText(form.translated(QStringLiteral("IO板%1型号：").arg(i + 1).toUtf8().constData())
                       + JsonRead::toText(types[Json::ArrayIndex(i)]));
        label->show();
    }
}

} // namespace

void declareIoParamPages()
{
    ParamSpec s;
    s.name = QString::fromLatin1(kIoConfigPage);
    s.context = QStringLiteral("SetingWidget");
    s.setupForm = [](QWidget *page) {
        Ui::IOConfigPage ui;
        ui.setupUi(page);
    };
    s.modifyButton = QStringLiteral("m_pBtnIOConfigModify");
    // The configuration, then the port names of the four kinds.
    s.queries = {0x2F22, 0x2F48, 0x2F4B, 0x2F4E, 0x2F51};
    s.reply = &Robot::robot_IO_config;
    s.set = 0x2F21;
    s.rows = {
        // An index 0 ("无") to 4; a larger count leaves the combo as it was.
        RowBinding::choice(QStringLiteral("combo_simuIONum"), "simuNum").keptOnUnknownCode().whenMissing(0),
        // A type the list lacks (or none) shows the first.
        RowBinding::choiceOfTexts(QStringLiteral("ANAIOType"), "serialAnalog.type", {"DAC_ANAIO", "SUPER_ANAIO"})
            .unknownSelects(0)
            .whenMissing(""),
        // The baud rate is checked first: with both wrong only its refusal shows.
        RowBinding::text(QStringLiteral("ANAIObaudRate"), "serialAnalog.baudRate", RowBinding::Int,
                         QStringLiteral("baudRate"))
            .within(0, 999999999)
            .whenMissing(0)
            .refusedWith(kBaudRateRefused),
        RowBinding::text(QStringLiteral("ANAIOPort"), "serialAnalog.port", RowBinding::Int, QStringLiteral("port"))
            .within(1, 65535)
            .whenMissing(0)
            .refusedWith(kPortRefused),
    };
    MonitorRow count;
    count.key = QStringLiteral("num");
    count.target = QStringLiteral("label_IoNum");
    count.format = MonitorFormat::Custom;
    count.formatter = [](const Json::Value &v) { return QString::number(qBound(0, JsonRead::toInt(v), 4)); };
    s.shown = {count};
    s.onReply = showBoardModels;
    s.sentToast = Refusal::message(QStringLiteral("IO配置修改成功，重启控制器生效。"), 3000, 1);
    s.toastWhenSent = [] { return App::ControllerModifyBoot == 2; };
    ParamForms::instance().declare(s);
}
