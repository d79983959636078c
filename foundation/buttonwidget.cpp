#include "buttonwidget.h"

#include "helpers.h"
#include "velmoresources.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

ButtonWidget::ButtonWidget(QWidget *parent)
    : QWidget(parent)
{
    initVelmoResources();
    forbiddenImage = QImage(QStringLiteral(":/new/picture/Resources/res") + QStringLiteral("/ButtonMenuForbidden.png"));
    repaintIfVisible();
    if (dispatch().created)
        dispatch().created(this);
}

ButtonWidget::Dispatch &ButtonWidget::dispatch()
{
    static Dispatch installed;
    return installed;
}

ButtonWidget::~ButtonWidget() = default;

void ButtonWidget::repaintIfVisible()
{
    if (isVisible())
        repaint();
}

void ButtonWidget::setNormalImage(const QImage &image)
{
    normalImage = image;
    repaintIfVisible();
}

void ButtonWidget::setPressedImage(const QImage &image)
{
    pressedImage = image;
    repaintIfVisible();
}

void ButtonWidget::setText(const QString &caption)
{
    text = caption;
    repaintIfVisible();
}

void ButtonWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect whole(0, 0, width(), height());
    auto drawLook = [&](const QImage &image, const QColor &fill) {
        if (!image.isNull()) {
            painter.drawImage(whole, image, image.rect());
        } else if (fill != QColor(Qt::transparent)) {
            painter.setPen(fill);
            painter.setBrush(QBrush(fill));
            painter.drawRect(0, 0, width() - 1, height() - 1);
        }
    };
    QColor captionColor;
    if (forbidden) {
        painter.drawImage(whole, forbiddenImage.isNull() ? pressedImage : forbiddenImage,
                          forbiddenImage.isNull() ? pressedImage.rect() : forbiddenImage.rect());
        captionColor = pressedTextColor;
    } else if (pressed) {
        drawLook(pressedImage, pressedBackgroundColor);
        captionColor = pressedTextColor;
    } else {
        drawLook(normalImage, backgroundColor);
        captionColor = textColor;
    }
    painter.setPen(captionColor);
    painter.setFont(makeFont(fontSize, 50));
    painter.drawText(QRect(textOffsetX, textOffsetY, width(), height()), Qt::AlignCenter, text);
}

void ButtonWidget::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    repaint();
    event->accept();
    if (dispatch().press)
        dispatch().press(this);
}

void ButtonWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int x = qRound(event->localPos().x());
    const int y = qRound(event->localPos().y());
    const bool over = x >= 0 && x <= width() && y >= 0 && y <= height();
    if (over != pressed) {
        pressed = over;
        repaint();
    }
}

void ButtonWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    QPointer<ButtonWidget> self(this);
    if (!forbidden && pressed)
        if (dispatch().release)
            dispatch().release(this);
    if (self.isNull())
        return;
    pressed = false;
    repaint();
    if (dispatch().jogStop)
        dispatch().jogStop(this);
}
