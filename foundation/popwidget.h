#pragma once
// PLACEHOLDER of the pop-up frame and the pop-up mask, only so the status-bar
// pop-ups build and work before the foundation's own popwidget.h lands; that
// file replaces this one whole.
#include "teachboxwidgetfoundation.h"

#include <QWidget>

class PopWidget : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    PopWidget(const QString &pageName, const QPoint &pos, const QSize &size);
    void resizeFrame();

    QWidget *frame = nullptr;
};

class PopMaskWidget : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    explicit PopMaskWidget(QWidget *parent);
};
