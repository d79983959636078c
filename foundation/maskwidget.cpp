#include "maskwidget.h"

#include "digitalkeyboard.h"
#include "virtualkeyboard.h"

#include <QCoreApplication>
#include <QMouseEvent>

MaskWidget::MaskWidget(QWidget *parent)
    : QWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("maskWidget"), QPointer<QWidget>(this), PersistentPage)
{
    setObjectName(QStringLiteral("maskWidget"));
    if (QPointer<QWidget> main = TeachBoxWidgetFoundation::mainWindow())
        resize(main->size());
}

MaskWidget::~MaskWidget() = default;

void MaskWidget::setPopupName(const QString &name)
{
    popupName = name;
}

void MaskWidget::showMask()
{
    show();
}

void MaskWidget::hideMask()
{
    hide();
}

bool MaskWidget::event(QEvent *e)
{
    const QEvent::Type type = e->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return QWidget::event(e);

    auto *me = static_cast<QMouseEvent *>(e);
    if (type == QEvent::MouseButtonPress)
        outsidePress = true;
    const int x = qRound(me->localPos().x());
    const int y = qRound(me->localPos().y());

    QPointer<QWidget> main = TeachBoxWidgetFoundation::mainWindow();
    QPointer<QWidget> target;
    QMouseEvent *forwarded = nullptr;
    for (const QPointer<QWidget> &guarded : qAsConst(popupList)) {
        if (guarded.isNull())
            continue;
        const QPoint corner = main.isNull() ? guarded->mapTo(window(), QPoint()) - mapTo(window(), QPoint())
                                            : TeachBoxWidgetFoundation::relativePosition(main, guarded);
        const int left = corner.x(), top = corner.y();
        if (x >= left && x <= left + guarded->width() && y >= top && y <= top + guarded->height()) {
            outsidePress = false;
            target = guarded;
            forwarded = new QMouseEvent(type, QPointF(x - left, y - top), me->button(), me->buttons(), me->modifiers());
            break;
        }
    }

    if (!outsidePress && forwarded) {
        QCoreApplication::postEvent(target.data(), forwarded);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
        e->accept();
        return true;
    }
    delete forwarded;
    if (outsidePress && type == QEvent::MouseButtonRelease)
        closeOpenPopup();
    return QWidget::event(e);
}

void MaskWidget::closeOpenPopup()
{
    const QString name = popupName;
    auto is = [&](const char *n) { return name == QCoreApplication::translate("MaskWidget", n); };

    if (is("DigitalKeyboard")) {
        if (QPointer<DigitalKeyboard> pad = TeachBoxWidgetFoundation::digitalKeyboard())
            pad->finishInput();
        popupName = QStringLiteral("NONE");
        return;
    }
    if (is("VirtualKeyboard")) {
        if (QPointer<VirtualKeyboard> keyboard = TeachBoxWidgetFoundation::virtualKeyboard())
            keyboard->closeKeyboard();
        popupName = QStringLiteral("NONE");
        return;
    }
    if (is("CmdOperationForButtonPopWidget")) {
        // The instruction pop-up stays open; the program table becomes usable.
        hide();
        popupName = QStringLiteral("NONE");
        return;
    }
    // Pop-ups closed by hiding them; registered under these names.
    static const struct {
        const char *className;
        const char *registeredName;
    } hidden[] = {
        {"StateBarForTeachModePopWidget", "stateBarForTeachModePopWidget"},
        {"StateBarForServoStatePopWidget", "stateBarForServoStatePopWidget"},
        {"StateBarForProgramPopWidget", "stateBarForProgramPopWidget"},
        {"StateBarForSpeedPopWidget", "stateBarForSpeedPopWidget"},
        {"StateBarForRobotPopWidget", "stateBarForRobotPopWidget"},
        {"StateBarForToolPopWidget", "stateBarForToolPopWidget"},
        {"StateBarForTechnologyPopWidget", "stateBarForTechnologyPopWidget"},
        {"StateBarForCoordPopWidget", "stateBarForCoordPopWidget"},
        {"JbpOperationForButtonPopWidget", "JbpOperationForButtonPopWidget"},
        {"PthreadOperationForButtonPopWidget", "PthreadOperationForButtonPopWidget"},
        {"OperationForButtonPopWidget", "OperationForButtonPopWidget"},
        {"VariateForButtonPopWidget", "VariateForButtonPopWidget"},
        {"XmlForButtonPopWidget", "XmlForButtonPopWidget"},
    };
    for (const auto &row : hidden) {
        if (!is(row.className))
            continue;
        QPointer<QWidget> popup = TeachBoxWidgetFoundation::findGlobalWidget(QString::fromLatin1(row.registeredName));
        if (!popup.isNull() && popup->inherits(row.className))
            popup->hide();
        hide();
        popupName = QStringLiteral("NONE");
        return;
    }
    // Any other name: nothing; the mask keeps blocking.
}
