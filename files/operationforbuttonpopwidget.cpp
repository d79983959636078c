#include "operationforbuttonpopwidget.h"

#include "creatprojectwidget.h"

#include "components/ConfigFile/app.h"
#include "foundation/buttonwidget.h"
#include "foundation/maskwidget.h"
#include "foundation/permissions.h"
#include "screenevents.h"

OperationForButtonPopWidget::OperationForButtonPopWidget(const QPoint &pos, const QSize &size)
    : PopWidget(QStringLiteral("OperationForButtonPopWidget"), pos, size)
{
    setWindowTitle(QStringLiteral("Form"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OperationForButtonPopWidget"));
    setFixedSize(100, 227);
    // A reported operation mode closes the pop-up, whatever mode it is.
    connect(ScreenEvents::instance(), &ScreenEvents::operationModeReported, this, &QWidget::hide);
    struct Row { ButtonWidget **button; const char *name; int y; const char *text; };
    const Row rows[] = {
        {&m_copy, "CopyProjectButton", 0, QT_TR_NOOP("复制")},
        {&m_rename, "RenameProjectButton", 57, QT_TR_NOOP("重命名")},
        {&m_batchDelete, "DelQueryProjectButton", 114, QT_TR_NOOP("批量删除")},
        {&m_main, "SetMainProjectButton", 171, QT_TR_NOOP("设为主程序")},
    };
    for (const Row &r : rows) {
        auto *b = new ButtonWidget(this);
        b->setObjectName(QLatin1String(r.name));
        b->setGeometry(0, r.y, 100, 56);
        b->fontSize = r.button == &m_rename && App::uiLanguage == 1 ? 13 : 15;
        b->textColor = Qt::white;
        b->pressedTextColor = Qt::white;
        b->setNormalImage(cachedImage(QStringLiteral("ButtonReturnNormal.png")));
        b->setPressedImage(cachedImage(QStringLiteral("ButtonReturnDown.png")));
        b->setText(tr(r.text));
        *r.button = b;
    }
    raise();
    m_list = CreatProjectWidget::getInstance();
}

OperationForButtonPopWidget::~OperationForButtonPopWidget() = default;

ButtonWidget *OperationForButtonPopWidget::button(const QString &objectName) const
{
    return findChild<ButtonWidget *>(objectName);
}

void OperationForButtonPopWidget::setMainProgramButton(bool offerSet)
{
    m_main->setText(offerSet ? tr("设为主程序") : tr("取消主程序"));
    if (m_main->isVisible())
        m_main->update();
}

void OperationForButtonPopWidget::onMainProgramClicked()
{
    const bool set = m_main->text == tr("设为主程序");
    // An operator is refused and the pop-up stays open.
    if (!checkTechnicianLevel(App::userLevel, set ? tr(" 设为主程序") : tr(" 取消主程序")))
        return;
    if (m_list)
        m_list->setMainJob(set);
    if (QPointer<MaskWidget> mask = maskWidget())
        mask->hideMask();
    hide();
}
