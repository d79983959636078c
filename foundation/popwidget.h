#pragma once
// PopWidget: the base of the small pop-up panels that open beside a button.
// It sits on the main window, draws the common background and puts itself
// under the modal mask, so a tap beside it closes it.
// PopMaskWidget: the layer the prompts put under themselves; it takes every
// tap that misses the prompt.
#include "teachboxwidgetfoundation.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

class PopWidget : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    PopWidget(const QString &pageName, const QPoint &pos, const QSize &size);
    ~PopWidget() override;

    // Fits the frame to the pop-up; call again after resizing the pop-up.
    void resizeFrame();

    // Showing the pop-up shows its contents too. The constructor shows the
    // pop-up before the subclass has made its buttons, and a child made
    // under a shown widget stays hidden until it is shown itself: so every
    // show (the opener's, right after construction) also shows each child
    // that nobody hid on purpose.
    void setVisible(bool visible) override;

    QWidget *frame = nullptr;
};

class PopMaskWidget : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    explicit PopMaskWidget(QWidget *parent);
    ~PopMaskWidget() override;

    void showAndRaise();
    void hideMask();

protected:
    bool event(QEvent *e) override;
};
