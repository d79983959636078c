#include "pthreadoperationforbuttonpopwidget.h"

#include "pthreadwidget.h"

#include "components/ConfigFile/app.h"
#include "foundation/buttonwidget.h"
#include "foundation/maskwidget.h"
#include "foundation/permissions.h"

namespace {

void styleButton(ButtonWidget *b, int fontSize)
{
    b->fontSize = fontSize;
    b->textColor = Qt::white;
    b->pressedTextColor = Qt::white;
    b->setNormalImage(TeachBoxWidgetFoundation::cachedImage(QStringLiteral("ButtonReturnNormal.png")));
    b->setPressedImage(TeachBoxWidgetFoundation::cachedImage(QStringLiteral("ButtonReturnDown.png")));
}

} // namespace

PthreadOperationForButtonPopWidget::PthreadOperationForButtonPopWidget(const QPoint &pos, const QSize &size)
    : PopWidget(QStringLiteral("PthreadOperationForButtonPopWidget"), pos, size)
{
    setWindowTitle(QStringLiteral("Form"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PthreadOperationForButtonPopWidget"));
    setFixedSize(80, 228);
    struct Row { const char *name; int y; const char *text; };
    const Row rows[] = {
        {"CopyPthreadButton", 0, QT_TR_NOOP("复制")},
        {"DeletePthreadButton", 57, QT_TR_NOOP("删除")},
        {"RenamePthreadButton", 114, QT_TR_NOOP("重命名")},
        {"SetAutoRunPthreadButton", 171, nullptr},
    };
    for (const Row &r : rows) {
        auto *b = new ButtonWidget(this);
        b->setObjectName(QLatin1String(r.name));
        b->setGeometry(0, r.y, 80, 56);
        if (!r.text) {
            m_autoRun = b;
            continue;
        }
        const bool rename = QLatin1String(r.name) == QLatin1String("RenamePthreadButton");
        styleButton(b, rename && App::uiLanguage == 1 ? 13 : 15);
        b->setText(tr(r.text));
    }
    resizeFrame();
    raise();
}

PthreadOperationForButtonPopWidget::~PthreadOperationForButtonPopWidget() = default;

ButtonWidget *PthreadOperationForButtonPopWidget::button(const QString &objectName) const
{
    return findChild<ButtonWidget *>(objectName);
}

void PthreadOperationForButtonPopWidget::setAutoRunButton(bool isAutoStart)
{
    if (App::backgroundTaskLocal) {
        m_autoRun->hide();
        move(322, 374);
        setFixedSize(80, 171);
        resizeFrame();
        return;
    }
    m_autoRun->setText(isAutoStart ? tr("取消自启") : tr("设为自启"));
    styleButton(m_autoRun, 15);
    m_autoRun->show();
    move(322, 317);
    setFixedSize(80, 228);
    resizeFrame();
}

void PthreadOperationForButtonPopWidget::onAutoRunClicked()
{
    const QString text = m_autoRun->text;
    if (checkTechnicianLevel(App::userLevel, text)) {
        if (PthreadWidget *screen = PthreadWidget::existing()) {
            if (text == tr("设为自启"))
                screen->slot_setAutoRun(true);
            else if (text == tr("取消自启"))
                screen->slot_setAutoRun(false);
        }
    }
    if (QPointer<MaskWidget> mask = maskWidget())
        mask->hideMask();
    hide();
}
