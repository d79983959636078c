#pragma once
// PLACEHOLDER of the modal mask, only so the main window and its pop-ups
// build and work before the foundation's mask lands; the foundation's own
// maskwidget.h replaces this file whole. It lies over the main window while
// a pop-up is open and hides the pop-up and itself on a tap beside it.
#include "teachboxwidgetfoundation.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class MaskWidget : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    explicit MaskWidget(QWidget *parent);
    void setPopupName(const QString &name) { popupName = name; }

    QList<QPointer<QWidget>> popupList;
    QString popupName;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
