// PLACEHOLDER: see buttonwidget.h.
#include "buttonwidget.h"

#include "helpers.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>

ButtonWidget::ButtonWidget(QWidget *parent) : QWidget(parent) {}

void ButtonWidget::setText(const QString &t)
{
    text = t;
    if (isVisible())
        repaint();
}

void ButtonWidget::setNormalImage(const QImage &image)
{
    normalImage = image;
    if (isVisible())
        repaint();
}

void ButtonWidget::setPressedImage(const QImage &image)
{
    pressedImage = image;
    if (isVisible())
        repaint();
}

void ButtonWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QImage &image = pressed ? pressedImage : normalImage;
    if (!image.isNull())
        p.drawImage(rect(), image);
    p.setFont(makeFont(fontSize, 50));
    p.setPen(pressed || forbidden ? pressedTextColor : textColor);
    p.drawText(rect(), Qt::AlignCenter, text);
}

void ButtonWidget::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    repaint();
    event->accept();
}

void ButtonWidget::mouseMoveEvent(QMouseEvent *event)
{
    const bool over = rect().adjusted(0, 0, 1, 1).contains(event->pos());
    if (over != pressed) {
        pressed = over;
        repaint();
    }
}

void ButtonWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const bool act = !forbidden && pressed;
    pressed = false;
    repaint();
    event->accept();
    if (!act)
        return;
    for (QObject *o = parent(); o; o = o->parent()) {
        if (o->metaObject()->indexOfMethod("handleButton(QString)") >= 0) {
            QMetaObject::invokeMethod(o, "handleButton", Q_ARG(QString, objectName()));
            return;
        }
    }
}
