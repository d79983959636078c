#include "operationpopups.h"
#include "ui_cmdoperationforbuttonpopwidget.h"
#include "ui_variateforbuttonpopwidget.h"

#include "foundation/buttonwidget.h"
#include "foundation/helpers.h"
#include "screenevents.h"

#include <QCoreApplication>
#include <cmath>

namespace {

void dress(ButtonWidget *b, int fontSize, const QString &text)
{
    b->show();
    b->fontSize = fontSize;
    b->textColor = Qt::white;
    b->pressedTextColor = Qt::white;
    b->setNormalImage(TeachBoxWidgetFoundation::cachedImage(QStringLiteral("ButtonReturnNormal.png")));
    b->setPressedImage(TeachBoxWidgetFoundation::cachedImage(QStringLiteral("ButtonReturnDown.png")));
    b->setText(text);
}

int scaled(int v)
{
    return int(std::lround(v * 1.28));
}

} // namespace

CmdOperationForButtonPopWidget::CmdOperationForButtonPopWidget(const QPoint &pos, const QSize &size)
    : PopWidget(QStringLiteral("CmdOperationForButtonPopWidget"), pos, size)
    , ui(std::make_shared<Ui::CmdOperationForButtonPopWidget>())
{
    ui->setupUi(this);
    resizeFrame();
    raise();
    ui->stackedWidget->setCurrentIndex(0);
    static const struct {
        const char *name;
        const char *text;
    } texts[] = {
        {"modeChangebutton_1", "批量模式"}, {"copybutton_1", "复制"},   {"pastebutton_1", "粘贴"},
        {"cutButton_1", "剪切"},           {"upButton_1", "上移"},     {"downButton_1", "下移"},
        {"logoutButton_1", "注销"},        {"RunCurCmdButton", "从此运行"}, {"selectall", "全选"},
        {"selectall_2", "反选"},           {"clearselect", "清空选择"}, {"CopyCmdButton", "复制"},
        {"pasteCmdButton", "粘贴"},        {"CutCmdButton", "剪切"},   {"upButton_2", "上移"},
        {"downButton_2", "下移"},          {"LogoutCmdButton", "注销"},
    };
    for (const auto &t : texts) {
        if (auto *b = findChild<ButtonWidget *>(QLatin1String(t.name)))
            dress(b, 13, QCoreApplication::translate("CmdOperationForButtonPopWidget", t.text));
    }
    if (screenMode == 1) {
        move(scaled(x()), scaled(y()));
        setFixedSize(scaled(width()), scaled(height()));
        for (ButtonWidget *b : findChildren<ButtonWidget *>())
            b->setFixedSize(scaled(b->width()), scaled(b->height()));
        resizeFrame();
    }
}

CmdOperationForButtonPopWidget::~CmdOperationForButtonPopWidget() = default;

int CmdOperationForButtonPopWidget::page() const
{
    return ui->stackedWidget->currentIndex();
}

void CmdOperationForButtonPopWidget::setPage(int page)
{
    ui->stackedWidget->setCurrentIndex(page);
}

VariateForButtonPopWidget::VariateForButtonPopWidget(const QPoint &pos, const QSize &size)
    : PopWidget(QStringLiteral("VariateForButtonPopWidget"), pos, size)
    , ui(std::make_shared<Ui::VariateForButtonPopWidget>())
{
    ui->setupUi(this);
    raise();
    // A reported operation mode closes the pop-up, whatever mode it is.
    connect(ScreenEvents::instance(), &ScreenEvents::operationModeReported, this, &QWidget::hide);
    dress(ui->PartVariateButton, 15, QCoreApplication::translate("VariateForButtonPopWidget", "局部变量"));
    if (screenMode == 1) {
        move(543, 639);
        setFixedSize(108, 56);
        ui->PartVariateButton->setFixedSize(108, 56);
    }
    resizeFrame();
}

VariateForButtonPopWidget::~VariateForButtonPopWidget() = default;
