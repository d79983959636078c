#pragma once
// PLACEHOLDER of the image button, only so the main window and its pop-ups
// build and work before the foundation's image button lands; the
// foundation's own buttonwidget.h replaces this file whole. It draws the
// normal or pressed image with a centred caption and, on a release over the
// button, asks the nearest ancestor that offers handleButton(QString) to act
// on the button's object name.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class ButtonWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ButtonWidget(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setNormalImage(const QImage &image);
    void setPressedImage(const QImage &image);

    bool pressed = false;
    bool forbidden = false;
    QString text;
    int fontSize = 16;
    QColor textColor = Qt::black;
    QColor pressedTextColor = Qt::white;
    QImage normalImage;
    QImage pressedImage;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
