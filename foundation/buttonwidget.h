#pragma once
// The image push button of the forms: normal, pressed and forbidden images
// (or plain fills) with a centred caption. It has no clicked signal: a press
// and a release act by the button's object name (see buttondispatch.h). Its
// one signal ends an on-screen jog.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class ButtonWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ButtonWidget(QWidget *parent = nullptr);
    ~ButtonWidget() override;

    // What a button does is decided by its object name in a higher layer,
    // which installs these before main(): set up when created, on press, on
    // release over the button, and after any release (stops a jog).
    struct Dispatch
    {
        std::function<void(ButtonWidget *)> created;
        std::function<void(ButtonWidget *)> press;
        std::function<void(ButtonWidget *)> release;
        std::function<void(ButtonWidget *)> jogStop;
    };
    static Dispatch &dispatch();

    void setNormalImage(const QImage &image);
    void setPressedImage(const QImage &image);
    void setText(const QString &caption);

    bool pressed = false;
    bool forbidden = false;
    QString text;
    int textOffsetX = 0;
    int textOffsetY = 0;
    int fontSize = 16;
    QColor textColor = Qt::black;
    QColor pressedTextColor = Qt::white;
    QColor backgroundColor = Qt::transparent;
    QColor pressedBackgroundColor = Qt::transparent;
    QImage normalImage;
    QImage pressedImage;
    QImage forbiddenImage;

signals:
    void sendStopMoveCommand(int axisCode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void repaintIfVisible();
};
