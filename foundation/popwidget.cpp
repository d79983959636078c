// PLACEHOLDER: see popwidget.h.
#include "popwidget.h"

#include "maskwidget.h"

#include <QCoreApplication>

PopWidget::PopWidget(const QString &pageName, const QPoint &pos, const QSize &size)
    : QWidget(TeachBoxWidgetFoundation::mainWindow().data()),
      TeachBoxWidgetFoundation(pageName, QPointer<QWidget>(this), 0)
{
    move(pos);
    resize(size);
    frame = new QWidget(this);
    resizeFrame();
    if (QPointer<MaskWidget> mask = TeachBoxWidgetFoundation::maskWidget()) {
        mask->popupList.clear();
        mask->popupList.append(QPointer<QWidget>(this));
        mask->show();
    }
    show();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
}

void PopWidget::resizeFrame()
{
    frame->resize(width(), height());
    if (width() == 100)
        return;
    frame->setStyleSheet(QStringLiteral("QWidget{    border-image: url(:/PopWidget/PopWidgetBackground.png);"
                                        "    border-top: 12px transparent;    border-bottom: 2px transparent;"
                                        "    border-right: %1px transparent;    border-left: %1px transparent;}")
                             .arg((width() - 18) / 4));
}

PopMaskWidget::PopMaskWidget(QWidget *parent)
    : QWidget(parent), TeachBoxWidgetFoundation(QStringLiteral("popmaskWidget"), QPointer<QWidget>(this), 0)
{
    move(0, 0);
    setFixedSize(800, 600);
}
