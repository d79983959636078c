#include "jbpoperationforbuttonpopwidget.h"

#include "pthreadwidget.h"

#include "components/ConfigFile/app.h"
#include "foundation/buttonwidget.h"
#include "foundation/maskwidget.h"
#include "foundation/permissions.h"

JbpOperationForButtonPopWidget::JbpOperationForButtonPopWidget(const QPoint &pos, const QSize &size)
    : PopWidget(QStringLiteral("JbpOperationForButtonPopWidget"), pos, size)
{
    setWindowTitle(QStringLiteral("Form"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("JbpOperationForButtonPopWidget"));
    setFixedSize(85, 280);
    struct Row { const char *name; int y; const char *text; };
    const Row rows[] = {
        {"CopyJbpButton", 0, QT_TR_NOOP("批量复制")},
        {"DeleteSomeJbpButton", 57, QT_TR_NOOP("批量删除")},
        {"MoveJbpButton", 114, QT_TR_NOOP("移动指令")},
        {"CutJbpButton", 170, QT_TR_NOOP("剪切指令")},
        {"LogoutJbpButton", 226, QT_TR_NOOP("注销指令")},
    };
    for (const Row &r : rows) {
        auto *b = new ButtonWidget(this);
        b->setObjectName(QLatin1String(r.name));
        b->setGeometry(0, r.y, 85, 56);
        b->fontSize = 15;
        b->textColor = Qt::white;
        b->pressedTextColor = Qt::white;
        b->setNormalImage(cachedImage(QStringLiteral("ButtonReturnNormal.png")));
        b->setPressedImage(cachedImage(QStringLiteral("ButtonReturnDown.png")));
        b->setText(tr(r.text));
    }
    resizeFrame();
    raise();
    move(pos.x(), pos.y() + 56);
}

JbpOperationForButtonPopWidget::~JbpOperationForButtonPopWidget() = default;

ButtonWidget *JbpOperationForButtonPopWidget::button(const QString &objectName) const
{
    return findChild<ButtonWidget *>(objectName);
}

void JbpOperationForButtonPopWidget::onLogoutClicked()
{
    if (checkTechnicianLevel(App::userLevel, tr("注销指令"))) {
        if (PthreadWidget *screen = PthreadWidget::existing())
            screen->slot_jbpOperateyByWidget(5);
    }
    if (QPointer<MaskWidget> mask = maskWidget())
        mask->hideMask();
    hide();
}
