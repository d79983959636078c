#include "popwidget.h"

#include "helpers.h"
#include "maskwidget.h"

#include <QCoreApplication>

PopWidget::PopWidget(const QString &pageName, const QPoint &pos, const QSize &size)
    : QWidget(TeachBoxWidgetFoundation::mainWindow().data())
    , TeachBoxWidgetFoundation(pageName, QPointer<QWidget>(this), PersistentPage)
{
    move(pos);
    resize(size);
    frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("frame"));
    resizeFrame();
    if (QPointer<MaskWidget> mask = TeachBoxWidgetFoundation::maskWidget()) {
        mask->popupList.clear();
        mask->popupList.append(QPointer<QWidget>(this));
        mask->show();
    }
    show();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
}

PopWidget::~PopWidget() = default;

void PopWidget::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible)
        return;
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isHidden() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    }
}

void PopWidget::resizeFrame()
{
    const int w = width();
    frame->resize(w, height());
    if (w == 100)
        return;
    frame->setStyleSheet(QStringLiteral("QWidget{    border-image: url(:/PopWidget/PopWidgetBackground.png);    border-top: 12px transparent;    border-bottom: 2px transparent;    border-right: %1px transparent;    border-left: %1px transparent;}")
                             .arg((w - 18) / 4));
}

PopMaskWidget::PopMaskWidget(QWidget *parent)
    : QWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("popmaskWidget"), QPointer<QWidget>(this), PersistentPage)
{
    setObjectName(QStringLiteral("popmaskWidget"));
    if (QPointer<QWidget> main = TeachBoxWidgetFoundation::mainWindow())
        resize(main->size());
    move(0, 0);
    setFixedSize(800, 600);
    if (screenMode == 1)
        scaleWidget(this, 1.28, 1.28);
}

PopMaskWidget::~PopMaskWidget() = default;

void PopMaskWidget::showAndRaise()
{
    show();
    raise();
}

void PopMaskWidget::hideMask()
{
    hide();
}

bool PopMaskWidget::event(QEvent *e)
{
    if (!e)
        return true;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Paint:
        // Handles nothing itself: input travels on to the main window.
        e->ignore();
        return false;
    default:
        return QWidget::event(e);
    }
}
