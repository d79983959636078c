// Draws the built-in start picture (1181 x 600). Run by hand when the picture
// changes:  g++ -fPIC drawstartimage.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/draw && QT_QPA_PLATFORM=offscreen /tmp/draw
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QImage image(1181, 600, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor("#467483"));
    sky.setColorAt(1, QColor("#1f3a44"));
    p.fillRect(image.rect(), sky);

    // A stylised arm: base, two links and a gripper.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#9BD0E2"));
    p.drawRoundedRect(QRectF(180, 430, 180, 40), 8, 8);
    p.setPen(QPen(QColor("#DBF1F8"), 34, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(270, 430), QPointF(330, 270));
    p.drawLine(QPointF(330, 270), QPointF(470, 220));
    p.setPen(QPen(QColor("#42B4D9"), 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(470, 220), QPointF(505, 250));
    p.drawLine(QPointF(470, 220), QPointF(500, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#42B4D9"));
    for (QPointF joint : {QPointF(270, 430), QPointF(330, 270), QPointF(470, 220)})
        p.drawEllipse(joint, 20, 20);

    p.setPen(QColor("#FFFFFF"));
    QFont title(QStringLiteral("Sans"), 64, QFont::Bold);
    p.setFont(title);
    p.drawText(QRectF(560, 190, 560, 110), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velmo"));
    QFont sub(QStringLiteral("Sans"), 20);
    p.setFont(sub);
    p.setPen(QColor("#DBF1F8"));
    p.drawText(QRectF(566, 300, 560, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Teach pendant"));
    p.setPen(QPen(QColor("#9BD0E2"), 3));
    p.drawLine(QPointF(566, 360), QPointF(1000, 360));
    p.end();
    return image.save(QStringLiteral("windosStartImage.png")) ? 0 : 1;
}
