// PLACEHOLDER: see maskwidget.h.
#include "maskwidget.h"

#include <QMouseEvent>

MaskWidget::MaskWidget(QWidget *parent)
    : QWidget(parent), TeachBoxWidgetFoundation(QStringLiteral("maskWidget"), QPointer<QWidget>(this), 0)
{
    if (QPointer<QWidget> main = TeachBoxWidgetFoundation::mainWindow())
        resize(main->size());
}

void MaskWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void MaskWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    for (const QPointer<QWidget> &popup : popupList) {
        if (popup)
            popup->hide();
    }
    popupName = QStringLiteral("NONE");
    hide();
}
