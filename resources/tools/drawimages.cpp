// Draws the pendant's menu, status-bar and pop-up images. Run by hand after a
// change of look (see resources/tools/drawimages.sh); the PNGs it writes are
// committed, so the build never depends on the fonts of the build machine.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <cmath>
#include <QFileInfo>
#include <QPen>

namespace {

QString g_root;

const QColor kTeal(0x46, 0x74, 0x83);
const QColor kTealDark(0x2c, 0x4f, 0x5b);
const QColor kAccent(0x42, 0xb4, 0xd9);
const QColor kLight(0xdb, 0xf1, 0xf8);
const QColor kInk(0x2b, 0x3a, 0x40);

void save(const QImage &img, const QString &relPath)
{
    const QString path = g_root + QLatin1Char('/') + relPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
}

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QFont uiFont(int lang, int pixelSize, bool bold = true)
{
    QFont f(lang == 2 ? QStringLiteral("Noto Sans CJK KR") : QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Shrinks the font until the text fits the width.
void drawFittedText(QPainter &p, const QRectF &r, const QString &text, int lang, int pixelSize,
                    const QColor &color, bool bold = true)
{
    QFont f = uiFont(lang, pixelSize, bold);
    while (pixelSize > 7) {
        f.setPixelSize(pixelSize);
        if (QFontMetricsF(f).horizontalAdvance(text) <= r.width())
            break;
        --pixelSize;
    }
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
}

// ---- menu icons, drawn into a square of side s centred at c ----
enum Icon { Gear, Gauge, Folder, Document, Book, Bolt, Braces, Monitor, Person,
            Plug, Toggles, Chip, Laser, Screwdriver, Keyboard, Play, Axes, Motor, Clock, Lamps };

void drawIcon(QPainter &p, Icon icon, QPointF c, qreal s, const QColor &col, int badge = 0)
{
    p.save();
    p.translate(c);
    QPen pen(col, s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal h = s / 2;
    switch (icon) {
    case Gear: {
        QPainterPath path;
        const int teeth = 8;
        for (int i = 0; i < teeth * 2; ++i) {
            const qreal a0 = (i * M_PI) / teeth;
            const qreal r = (i % 2 == 0) ? h * 0.92 : h * 0.70;
            const qreal a1 = ((i + 1) * M_PI) / teeth;
            QPointF p0(r * std::cos(a0), r * std::sin(a0));
            QPointF p1(r * std::cos(a1), r * std::sin(a1));
            if (i == 0) path.moveTo(p0); else path.lineTo(p0);
            path.lineTo(p1);
        }
        path.closeSubpath();
        p.setBrush(col);
        p.setPen(Qt::NoPen);
        QPainterPath hole;
        hole.addEllipse(QPointF(0, 0), h * 0.30, h * 0.30);
        p.drawPath(path.subtracted(hole));
        break;
    }
    case Gauge: {
        QRectF arc(-h * 0.9, -h * 0.8, h * 1.8, h * 1.8);
        p.drawArc(arc, 0, 180 * 16);
        p.drawLine(QPointF(-h * 0.9, h * 0.1), QPointF(h * 0.9, h * 0.1));
        p.drawLine(QPointF(0, h * 0.1), QPointF(h * 0.45, -h * 0.45));
        p.setBrush(col);
        p.drawEllipse(QPointF(0, h * 0.1), h * 0.12, h * 0.12);
        break;
    }
    case Folder: {
        QPainterPath path;
        path.moveTo(-h * 0.9, -h * 0.55);
        path.lineTo(-h * 0.25, -h * 0.55);
        path.lineTo(-h * 0.1, -h * 0.35);
        path.lineTo(h * 0.9, -h * 0.35);
        path.lineTo(h * 0.9, h * 0.7);
        path.lineTo(-h * 0.9, h * 0.7);
        path.closeSubpath();
        p.drawPath(path);
        p.drawLine(QPointF(-h * 0.9, -h * 0.1), QPointF(h * 0.9, -h * 0.1));
        break;
    }
    case Document: {
        QPainterPath path;
        path.moveTo(-h * 0.6, -h * 0.85);
        path.lineTo(h * 0.3, -h * 0.85);
        path.lineTo(h * 0.65, -h * 0.5);
        path.lineTo(h * 0.65, h * 0.85);
        path.lineTo(-h * 0.6, h * 0.85);
        path.closeSubpath();
        p.drawPath(path);
        for (int i = 0; i < 3; ++i) {
            const qreal y = -h * 0.25 + i * h * 0.35;
            p.drawLine(QPointF(-h * 0.3, y), QPointF(h * 0.35, y));
        }
        break;
    }
    case Book: {
        p.drawRoundedRect(QRectF(-h * 0.65, -h * 0.85, h * 1.3, h * 1.7), h * 0.12, h * 0.12);
        p.drawLine(QPointF(-h * 0.35, -h * 0.85), QPointF(-h * 0.35, h * 0.85));
        p.drawLine(QPointF(-h * 0.1, -h * 0.35), QPointF(h * 0.4, -h * 0.35));
        p.drawLine(QPointF(-h * 0.1, 0), QPointF(h * 0.4, 0));
        break;
    }
    case Bolt: {
        QPainterPath path;
        path.moveTo(h * 0.15, -h * 0.95);
        path.lineTo(-h * 0.55, h * 0.1);
        path.lineTo(-h * 0.02, h * 0.1);
        path.lineTo(-h * 0.2, h * 0.95);
        path.lineTo(h * 0.55, -h * 0.15);
        path.lineTo(h * 0.02, -h * 0.15);
        path.closeSubpath();
        p.setBrush(col);
        p.setPen(Qt::NoPen);
        p.drawPath(path);
        break;
    }
    case Braces: {
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setPixelSize(int(s * 0.75));
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(-h, -h, s, s), Qt::AlignCenter, QStringLiteral("{x}"));
        break;
    }
    case Monitor: {
        p.drawRoundedRect(QRectF(-h * 0.9, -h * 0.75, h * 1.8, h * 1.2), h * 0.1, h * 0.1);
        p.drawLine(QPointF(-h * 0.35, h * 0.85), QPointF(h * 0.35, h * 0.85));
        QPolygonF pulse;
        pulse << QPointF(-h * 0.65, -h * 0.1) << QPointF(-h * 0.3, -h * 0.1) << QPointF(-h * 0.15, -h * 0.5)
              << QPointF(h * 0.1, h * 0.25) << QPointF(h * 0.25, -h * 0.1) << QPointF(h * 0.65, -h * 0.1);
        p.drawPolyline(pulse);
        break;
    }
    case Person: {
        p.setBrush(col);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(0, -h * 0.42), h * 0.36, h * 0.36);
        QPainterPath body;
        body.moveTo(-h * 0.8, h * 0.9);
        body.cubicTo(-h * 0.8, h * 0.05, h * 0.8, h * 0.05, h * 0.8, h * 0.9);
        body.closeSubpath();
        p.drawPath(body);
        // Badge: one star per level above operator.
        for (int i = 0; i < badge; ++i) {
            QPainterPath star;
            const QPointF sc(h * 0.95, -h * 0.75 + i * h * 0.62);
            for (int k = 0; k < 10; ++k) {
                const qreal r = (k % 2 == 0) ? h * 0.3 : h * 0.13;
                const qreal a = -M_PI / 2 + k * M_PI / 5;
                QPointF pt = sc + QPointF(r * std::cos(a), r * std::sin(a));
                if (k == 0) star.moveTo(pt); else star.lineTo(pt);
            }
            star.closeSubpath();
            p.setBrush(QColor(0xf5, 0xb7, 0x31));
            p.drawPath(star);
        }
        break;
    }
    case Plug: {
        // A terminal block: body with a row of pins and wires leaving it.
        p.drawRoundedRect(QRectF(-h * 0.8, -h * 0.35, h * 1.6, h * 0.8), h * 0.1, h * 0.1);
        p.setBrush(col);
        for (int i = 0; i < 4; ++i) {
            const qreal x = -h * 0.54 + i * h * 0.36;
            p.drawEllipse(QPointF(x, h * 0.05), h * 0.05, h * 0.05);
            p.drawLine(QPointF(x, -h * 0.35), QPointF(x, -h * 0.85));
        }
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(-h * 0.5, h * 0.45), QPointF(-h * 0.5, h * 0.8));
        p.drawLine(QPointF(h * 0.5, h * 0.45), QPointF(h * 0.5, h * 0.8));
        break;
    }
    case Toggles: {
        // Two switches, one on and one off.
        for (int i = 0; i < 2; ++i) {
            const qreal y = i == 0 ? -h * 0.42 : h * 0.42;
            p.drawRoundedRect(QRectF(-h * 0.8, y - h * 0.26, h * 1.6, h * 0.52), h * 0.26, h * 0.26);
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(col);
            p.drawEllipse(QPointF(i == 0 ? h * 0.5 : -h * 0.5, y), h * 0.17, h * 0.17);
            p.restore();
        }
        break;
    }
    case Chip: {
        p.drawRoundedRect(QRectF(-h * 0.5, -h * 0.5, h, h), h * 0.1, h * 0.1);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        p.drawRect(QRectF(-h * 0.2, -h * 0.2, h * 0.4, h * 0.4));
        p.restore();
        for (int i = -1; i <= 1; ++i) {
            const qreal o = i * h * 0.3;
            p.drawLine(QPointF(o, -h * 0.5), QPointF(o, -h * 0.85));
            p.drawLine(QPointF(o, h * 0.5), QPointF(o, h * 0.85));
            p.drawLine(QPointF(-h * 0.5, o), QPointF(-h * 0.85, o));
            p.drawLine(QPointF(h * 0.5, o), QPointF(h * 0.85, o));
        }
        break;
    }
    case Laser: {
        // A laser head with a beam and a spark where it hits.
        p.drawRoundedRect(QRectF(-h * 0.35, -h * 0.9, h * 0.7, h * 0.7), h * 0.1, h * 0.1);
        p.drawLine(QPointF(-h * 0.2, -h * 0.2), QPointF(-h * 0.1, -h * 0.05));
        p.drawLine(QPointF(h * 0.2, -h * 0.2), QPointF(h * 0.1, -h * 0.05));
        p.save();
        p.setPen(QPen(QColor(0xe0, 0x4f, 0x45), s * 0.07, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -h * 0.05), QPointF(0, h * 0.6));
        for (int k = 0; k < 6; ++k) {
            const qreal a = M_PI + k * M_PI / 5;
            p.drawLine(QPointF(h * 0.18 * std::cos(a), h * 0.6 + h * 0.18 * std::sin(a)),
                       QPointF(h * 0.36 * std::cos(a), h * 0.6 + h * 0.36 * std::sin(a)));
        }
        p.restore();
        p.drawLine(QPointF(-h * 0.85, h * 0.75), QPointF(h * 0.85, h * 0.75));
        break;
    }
    case Screwdriver: {
        p.save();
        p.rotate(45);
        p.setBrush(col);
        p.drawRoundedRect(QRectF(-h * 0.2, -h * 0.95, h * 0.4, h * 0.85), h * 0.15, h * 0.15);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(0, -h * 0.1), QPointF(0, h * 0.7));
        p.drawLine(QPointF(-h * 0.1, h * 0.7), QPointF(h * 0.1, h * 0.7));
        p.restore();
        break;
    }
    case Keyboard: {
        p.drawRoundedRect(QRectF(-h * 0.9, -h * 0.55, h * 1.8, h * 1.1), h * 0.12, h * 0.12);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 5; ++c)
                p.drawRoundedRect(QRectF(-h * 0.7 + c * h * 0.29, -h * 0.35 + r * h * 0.28, h * 0.2, h * 0.18),
                                  h * 0.04, h * 0.04);
        p.drawRoundedRect(QRectF(-h * 0.45, h * 0.22, h * 0.9, h * 0.16), h * 0.04, h * 0.04);
        p.restore();
        break;
    }
    case Play: {
        p.drawEllipse(QPointF(0, 0), h * 0.85, h * 0.85);
        QPolygonF tri;
        tri << QPointF(-h * 0.25, -h * 0.42) << QPointF(-h * 0.25, h * 0.42) << QPointF(h * 0.45, 0);
        p.setBrush(col);
        p.drawPolygon(tri);
        break;
    }
    case Axes: {
        const QPointF o(-h * 0.35, h * 0.35);
        auto arrow = [&](QPointF tip) {
            p.drawLine(o, tip);
            const QPointF d = (tip - o) / std::hypot(tip.x() - o.x(), tip.y() - o.y());
            const QPointF n(-d.y(), d.x());
            p.drawLine(tip, tip - d * h * 0.22 + n * h * 0.14);
            p.drawLine(tip, tip - d * h * 0.22 - n * h * 0.14);
        };
        arrow(QPointF(-h * 0.35, -h * 0.9));
        arrow(QPointF(h * 0.9, h * 0.35));
        arrow(QPointF(-h * 0.9, h * 0.85));
        p.setBrush(col);
        p.drawEllipse(o, h * 0.1, h * 0.1);
        break;
    }
    case Motor: {
        // A motor body with fins, its shaft and a torque arrow.
        p.drawRoundedRect(QRectF(-h * 0.85, -h * 0.45, h * 1.2, h * 0.9), h * 0.1, h * 0.1);
        for (int i = 0; i < 3; ++i) {
            const qreal x = -h * 0.55 + i * h * 0.3;
            p.drawLine(QPointF(x, -h * 0.25), QPointF(x, h * 0.25));
        }
        p.drawLine(QPointF(h * 0.35, 0), QPointF(h * 0.8, 0));
        QRectF arc(h * 0.45, -h * 0.3, h * 0.5, h * 0.6);
        p.drawArc(arc, 60 * 16, 240 * 16);
        const QPointF tip(h * 0.7 + h * 0.25 * std::cos(M_PI / 3), -h * 0.3 * std::sin(M_PI / 3) - h * 0.0);
        p.drawLine(tip, tip + QPointF(-h * 0.2, -h * 0.05));
        p.drawLine(QPointF(-h * 0.6, h * 0.45), QPointF(-h * 0.6, h * 0.7));
        p.drawLine(QPointF(0, h * 0.45), QPointF(0, h * 0.7));
        p.drawLine(QPointF(-h * 0.8, h * 0.7), QPointF(h * 0.2, h * 0.7));
        break;
    }
    case Clock: {
        // A clock with a turning-back arrow: what was run before.
        p.drawArc(QRectF(-h * 0.8, -h * 0.8, h * 1.6, h * 1.6), 200 * 16, -310 * 16);
        const QPointF start(h * 0.8 * std::cos(200 * M_PI / 180), -h * 0.8 * std::sin(200 * M_PI / 180));
        p.drawLine(start, start + QPointF(-h * 0.22, -h * 0.05));
        p.drawLine(start, start + QPointF(h * 0.02, -h * 0.24));
        p.drawLine(QPointF(0, 0), QPointF(0, -h * 0.5));
        p.drawLine(QPointF(0, 0), QPointF(h * 0.35, h * 0.2));
        break;
    }
    case Lamps: {
        // A panel of lamps, some lit.
        p.drawRoundedRect(QRectF(-h * 0.9, -h * 0.7, h * 1.8, h * 1.4), h * 0.12, h * 0.12);
        p.setPen(Qt::NoPen);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                const bool lit = (r + c) % 2 == 0;
                p.setBrush(lit ? QColor(0x3f, 0xb0, 0x6c) : col);
                p.drawEllipse(QPointF(-h * 0.5 + c * h * 0.5, -h * 0.27 + r * h * 0.54), h * 0.16, h * 0.16);
            }
        break;
    }
    }
    p.restore();
}

struct MenuEntry {
    const char *base;
    Icon icon;
    int badge;
    const char *zh;
    const char *en;
    const char *kr;
};

const MenuEntry kMenu[] = {
    {"SettingPageIcon", Gear, 0, "设置", "Settings", "설정"},
    {"StatePageIcon", Gauge, 0, "状态", "Status", "상태"},
    {"ProListPageIcon", Folder, 0, "工程", "Projects", "프로젝트"},
    {"ProgramPageIcon", Document, 0, "程序", "Program", "프로그램"},
    {"RecordPageIcon", Book, 0, "日志", "Log", "로그"},
    {"TechnologyPageIcon", Bolt, 0, "工艺", "Process", "공정"},
    {"VariablePageIcon", Braces, 0, "变量", "Variables", "변수"},
    {"RealPageIcon", Monitor, 0, "实时", "Live", "실시간"},
    {"ManagerPageIcon", Person, 2, "管理员", "Manager", "관리자"},
    {"TechnicianPageIcon", Person, 1, "技术员", "Technician", "기술자"},
    {"OperatorPageIcon", Person, 0, "操作员", "Operator", "작업자"},
};

const char *kPrefix[] = {"", "en", "kr"};

// Menu buttons are drawn at twice their 80 x 50 size; the style sheet's
// border-image scales them down (and up for the large layout).
void drawMenuButton(const MenuEntry &e, int lang, bool pressed)
{
    const int w = 160, h = 100;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF tile(6, 5, w - 12, h - 10);
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    if (pressed) {
        g.setColorAt(0, kAccent.lighter(108));
        g.setColorAt(1, kTeal);
    } else {
        g.setColorAt(0, QColor(0xfb, 0xfd, 0xfe));
        g.setColorAt(1, QColor(0xdc, 0xe6, 0xea));
    }
    p.setPen(QPen(pressed ? kTealDark : QColor(0xb8, 0xc8, 0xce), 2));
    p.setBrush(g);
    p.drawRoundedRect(tile, 12, 12);
    if (pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawRoundedRect(QRectF(8, 22, 6, 56), 3, 3);
    }
    const QColor fg = pressed ? Qt::white : kTeal;
    drawIcon(p, e.icon, QPointF(w / 2.0, 38), 40, fg, e.badge);
    const char *label = lang == 0 ? e.zh : lang == 1 ? e.en : e.kr;
    drawFittedText(p, QRectF(10, 62, w - 20, 30), QString::fromUtf8(label), lang, 22, fg);
    p.end();
    save(img, QStringLiteral("Resources/btnMenu/%1%2%3.png")
                  .arg(QLatin1String(kPrefix[lang]), QLatin1String(e.base),
                       pressed ? QStringLiteral("OnPressed") : QString()));
}

void drawFieldBase(QPainter &p, int w, int h, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawRoundedRect(QRectF(2, 2, w - 4, h * 0.42), 5, 5);
}

struct FieldEntry {
    const char *name;
    const char *zh;
    const char *en;
    const char *kr;
};

const FieldEntry kFields[] = {
    {"ProgramState", "程序", "Program", "프로그램"},
    {"SpeedState", "速度", "Speed", "속도"},
    {"RobotState", "机器人", "Robot", "로봇"},
    {"ToolState", "工具", "Tool", "공구"},
    {"TechnologyState", "工艺", "Process", "공정"},
    {"CoordState", "坐标系", "Coord", "좌표계"},
};

// Status-bar fields: the caption on top, a light value panel below (the
// value label lies at y 30).
void drawStateField(const FieldEntry &e, int lang)
{
    const int w = 80, h = 61;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawFieldBase(p, w, h, QColor(0x5a, 0x8c, 0x9c), kTealDark);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xfb, 0xfd));
    p.drawRoundedRect(QRectF(4, 29, w - 8, h - 33), 4, 4);
    const char *label = lang == 0 ? e.zh : lang == 1 ? e.en : e.kr;
    drawFittedText(p, QRectF(3, 3, w - 6, 24), QString::fromUtf8(label), lang, 14, Qt::white);
    p.end();
    save(img, QStringLiteral("Resources/res/%1%2.png").arg(QLatin1String(kPrefix[lang]), QLatin1String(e.name)));
}

// Mode and servo field backgrounds: colour carries the state, the text label
// lies over the middle.
void drawServoImage(const char *name, const QColor &top, const QColor &bottom, const QColor &lamp)
{
    const int w = 80, h = 61;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawFieldBase(p, w, h, top, bottom);
    QRadialGradient rg(QPointF(w / 2.0, 9), 6);
    rg.setColorAt(0, lamp.lighter(160));
    rg.setColorAt(1, lamp);
    p.setBrush(rg);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    p.drawEllipse(QPointF(w / 2.0, 9), 5, 5);
    p.end();
    save(img, QStringLiteral("Resources/res/%1.png").arg(QLatin1String(name)));
}

void drawLogo(const QString &file, int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawFieldBase(p, w, h, QColor(0x35, 0x5e, 0x6c), QColor(0x1d, 0x38, 0x42));
    // A stylised three-link arm.
    p.save();
    p.translate(h * 0.55, h * 0.5);
    const qreal s = h / 61.0;
    QPen arm(kAccent, 6 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(arm);
    QPolygonF links;
    links << QPointF(-10 * s, 20 * s) << QPointF(-6 * s, -4 * s) << QPointF(14 * s, -16 * s) << QPointF(22 * s, -4 * s);
    p.drawPolyline(links);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QPointF &pt : links)
        p.drawEllipse(pt, 3.2 * s, 3.2 * s);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(-20 * s, 19 * s, 22 * s, 6 * s), 2, 2);
    p.restore();
    if (w > h * 1.5) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(int(h * 0.30));
        f.setBold(true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(h * 1.05, 0, w - h * 1.1, h * 0.72), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("VELMO"));
        QFont small = uiFont(0, int(h * 0.14), false);
        p.setFont(small);
        p.setPen(kLight);
        p.drawText(QRectF(h * 1.07, h * 0.62, w - h * 1.1, h * 0.3), Qt::AlignTop | Qt::AlignLeft,
                   QString::fromUtf8("机器人示教系统"));
    }
    p.end();
    save(img, file);
}

// Forward / backward step icons of the program field (20 x 14).
void drawStepIcon(const char *name, bool backward)
{
    const int w = 40, h = 28;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(backward ? QColor(0xe0, 0x7b, 0x22) : QColor(0x2e, 0x9e, 0x5b));
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 6, 6);
    p.setBrush(Qt::white);
    QPolygonF tri;
    if (backward)
        tri << QPointF(30, 6) << QPointF(30, 22) << QPointF(16, 14);
    else
        tri << QPointF(10, 6) << QPointF(10, 22) << QPointF(24, 14);
    p.drawPolygon(tri);
    p.drawRect(backward ? QRectF(10, 6, 4, 16) : QRectF(26, 6, 4, 16));
    p.end();
    save(img.scaled(20, 14, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
         QStringLiteral("Resources/res/%1.png").arg(QLatin1String(name)));
}

void drawPopButton(const QString &file, bool pressed, int h = 30, int w = 100)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    if (pressed) {
        g.setColorAt(0, kAccent);
        g.setColorAt(1, kTeal);
    } else {
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(0xd9, 0xe8, 0xed));
    }
    p.setPen(QPen(pressed ? kTealDark : QColor(0x9f, 0xb9, 0xc2), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 5, 5);
    p.end();
    save(img, file);
}

void drawForbidden(const QString &file)
{
    const int w = 100, h = 30;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1));
    p.setBrush(QColor(0xc8, 0xcc, 0xce));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 5, 5);
    p.end();
    save(img, file);
}

// A button of a floating pop-up's title row (white text): teal, darker
// while pressed.
void drawTitleButton(const QString &file, bool pressed, int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, pressed ? kTealDark : kAccent);
    g.setColorAt(1, pressed ? kInk : kTeal);
    p.setPen(QPen(kTealDark, 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);
    p.end();
    save(img, file);
}

// A status indicator: a square of one colour.
void drawIndicator(const QString &file, const QColor &colour)
{
    QImage img(39, 38, QImage::Format_ARGB32);
    img.fill(colour);
    save(img, file);
}

// The pop-up frame: a dark panel with a notch at the top pointing to the
// field that opened it. Sliced by the frame's border-image (top 12 px).
void drawPopBackground(const QString &file)
{
    const int w = 130, h = 170;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(1, 10, w - 2, h - 11), 8, 8);
    QPainterPath notch;
    notch.moveTo(w / 2.0 - 10, 11);
    notch.lineTo(w / 2.0, 1);
    notch.lineTo(w / 2.0 + 10, 11);
    notch.closeSubpath();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0x3d, 0x68, 0x77));
    g.setColorAt(1, QColor(0x24, 0x44, 0x4f));
    p.setPen(QPen(QColor(0x8c, 0xc9, 0xdc), 1.2));
    p.setBrush(g);
    p.drawPath(panel.united(notch));
    p.end();
    save(img, file);
}

void drawBackdrop(const QString &file, int w, int h, bool vertical)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, vertical ? 0 : w, vertical ? h : 0);
    g.setColorAt(0, QColor(0x2c, 0x4f, 0x5b));
    g.setColorAt(1, QColor(0x1b, 0x33, 0x3c));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    for (int x = -h; x < w; x += 14)
        p.drawLine(x, h, x + h, 0);
    p.end();
    save(img, file);
}


// Icons of the state menu (60 x 60) and of the running-state monitor menu
// (55 x 55): a light tile with the teal symbol, drawn at twice the size and
// scaled down by the tool button. Their captions are the buttons' own text.
void drawIconTile(const QString &file, Icon icon, int side)
{
    const int s = side * 2;
    QImage img = canvas(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF tile(3, 3, s - 6, s - 6);
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    g.setColorAt(0, QColor(0xfb, 0xfd, 0xfe));
    g.setColorAt(1, QColor(0xdc, 0xe6, 0xea));
    p.setPen(QPen(QColor(0xb8, 0xc8, 0xce), 2));
    p.setBrush(g);
    p.drawRoundedRect(tile, s * 0.16, s * 0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(6, 6, s - 12, s * 0.38), s * 0.13, s * 0.13);
    drawIcon(p, icon, QPointF(s / 2.0, s / 2.0), s * 0.56, kTeal);
    p.end();
    save(img, file);
}

// Close cross of the monitor menu's title row (22 x 22).
void drawClose(const QString &file)
{
    const int s = 44;
    QImage img = canvas(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(QColor(0xe0, 0x4f, 0x45));
    p.drawEllipse(QPointF(s / 2.0, s / 2.0), s / 2.0 - 2, s / 2.0 - 2);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 14), QPointF(s - 14, s - 14));
    p.drawLine(QPointF(s - 14, 14), QPointF(14, s - 14));
    p.end();
    save(img.scaled(22, 22, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), file);
}

// Small badge beside the monitor menu's title (28 x 28).
void drawTitleBadge(const QString &file)
{
    const int s = 56;
    QImage img = canvas(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, kAccent);
    g.setColorAt(1, kTeal);
    p.setPen(QPen(kTealDark, 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, s - 4, s - 4), 10, 10);
    drawIcon(p, Monitor, QPointF(s / 2.0, s / 2.0 + 2), s * 0.62, Qt::white);
    p.end();
    save(img.scaled(28, 28, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), file);
}

// On/off switch face: a rounded track with the knob at the right (on, teal)
// or at the left (off, grey). Used as a border image, so it stretches with
// the button.
void drawCheckSwitch(const QString &file, bool on)
{
    const int w = 140, h = 72;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(4, 8, w - 8, h - 16);
    QLinearGradient g(track.topLeft(), track.bottomLeft());
    if (on) {
        g.setColorAt(0, kAccent);
        g.setColorAt(1, kTeal);
    } else {
        g.setColorAt(0, QColor(0xc9, 0xd2, 0xd6));
        g.setColorAt(1, QColor(0xa3, 0xb0, 0xb5));
    }
    p.setPen(QPen(on ? kTealDark : QColor(0x8a, 0x98, 0x9d), 2));
    p.setBrush(g);
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(on ? Qt::white : QColor(0x5d, 0x6b, 0x70));
    const qreal r = track.height() / 2 - 4;
    const QPointF knob(on ? track.right() - r - 4 : track.left() + r + 4, h / 2.0);
    p.drawText(on ? QRectF(track.left() + 10, track.top(), track.width() - 2 * r - 20, track.height())
                  : QRectF(track.left() + 2 * r + 10, track.top(), track.width() - 2 * r - 20, track.height()),
               Qt::AlignCenter, on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    QRadialGradient kg(knob - QPointF(r * 0.3, r * 0.3), r * 1.3);
    kg.setColorAt(0, Qt::white);
    kg.setColorAt(1, QColor(0xe4, 0xec, 0xef));
    p.setPen(QPen(QColor(0, 0, 0, 60), 1.5));
    p.setBrush(kg);
    p.drawEllipse(knob, r, r);
    p.end();
    save(img, file);
}

// The switch icon layer (70 x 40): the switch's face carries its state, so
// the icon above it stays clear and only adds a soft gloss.
void drawSwitchGloss(const QString &file)
{
    const int w = 70, h = 40;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 4, 0, h / 2.0);
    g.setColorAt(0, QColor(255, 255, 255, 60));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(8, 5, w - 16, h / 2.0 - 5), 8, 8);
    p.end();
    save(img, file);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    g_root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    for (int lang = 0; lang < 3; ++lang) {
        for (const MenuEntry &e : kMenu) {
            drawMenuButton(e, lang, false);
            drawMenuButton(e, lang, true);
        }
        for (const FieldEntry &f : kFields)
            drawStateField(f, lang);
    }
    drawServoImage("ServoOff", QColor(0x6b, 0x84, 0x8d), QColor(0x3e, 0x52, 0x59), QColor(0x9a, 0xa4, 0xa8));
    drawServoImage("ServoOn", QColor(0x3f, 0xb0, 0x6c), QColor(0x1d, 0x73, 0x42), QColor(0x7d, 0xf0, 0x9a));
    drawServoImage("ServoReady", QColor(0xe9, 0xb3, 0x3a), QColor(0xb0, 0x76, 0x12), QColor(0xff, 0xe0, 0x6a));
    drawServoImage("ServoAlarm", QColor(0xe0, 0x4f, 0x45), QColor(0x9c, 0x1f, 0x1a), QColor(0xff, 0x8a, 0x80));
    drawServoImage("ServoCheng", QColor(0x4b, 0x9c, 0xc4), QColor(0x25, 0x5d, 0x7c), QColor(0x9d, 0xe3, 0xff));
    drawLogo(QStringLiteral("Resources/res/Logo.png"), 290, 122);
    drawLogo(QStringLiteral("mission.png"), 64, 64);
    drawStepIcon("zxicon", false);
    drawStepIcon("dxicon", true);
    drawPopButton(QStringLiteral("Resources/res/Button_100_30.png"), false);
    drawPopButton(QStringLiteral("Resources/res/ButtonOnPressed_100_30.png"), true);
    drawForbidden(QStringLiteral("Resources/res/ButtonMenuForbidden.png"));
    drawPopButton(QStringLiteral("Resources/res/ButtonPrompt.png"), false, 39);
    drawPopButton(QStringLiteral("Resources/res/ButtonPromptDown.png"), true, 39);
    drawIconTile(QStringLiteral("Resources/btnMenu/IOState.png"), Plug, 60);
    drawIconTile(QStringLiteral("Resources/btnMenu/btnAllIOState.png"), Toggles, 60);
    drawIconTile(QStringLiteral("Resources/btnMenu/systemState.png"), Chip, 60);
    drawIconTile(QStringLiteral("Resources/btnMenu/laser_state.png"), Laser, 60);
    drawIconTile(QStringLiteral("Resources/btnMenu/BtnScrewState.png"), Screwdriver, 60);
    drawIconTile(QStringLiteral("Resources/btnMenu/moniter.png"), Monitor, 55);
    drawIconTile(QStringLiteral("Resources/res/ShortcutKey.png"), Keyboard, 55);
    drawIconTile(QStringLiteral("Resources/res/ProgramOperation.png"), Play, 55);
    drawIconTile(QStringLiteral("Resources/res/MachineCoord.png"), Axes, 55);
    drawIconTile(QStringLiteral("Resources/res/MotorTorque.png"), Motor, 55);
    drawIconTile(QStringLiteral("Resources/res/historyCMD.png"), Clock, 55);
    drawIconTile(QStringLiteral("Resources/res/iostatus.png"), Lamps, 55);
    drawIconTile(QStringLiteral("Resources/res/variableReview.png"), Braces, 55);
    drawClose(QStringLiteral("Resources/res/close.png"));
    drawTitleBadge(QStringLiteral("Resources/images/fram.png"));
    drawSwitchGloss(QStringLiteral("Resources/btnMenu/open.png"));
    drawCheckSwitch(QStringLiteral("Resources/res/btn_check_on.png"), true);
    drawCheckSwitch(QStringLiteral("Resources/res/btn_check_off.png"), false);
    drawPopBackground(QStringLiteral("PopWidgetBackground.png"));
    drawBackdrop(QStringLiteral("Resources/res/leftbackground.png"), 100, 600, true);
    drawBackdrop(QStringLiteral("Resources/res/bottombackground.png"), 1280, 200, false);
    drawTitleButton(QStringLiteral("Resources/res/ButtonReturnRealtime.png"), false, 30, 30);
    drawTitleButton(QStringLiteral("Resources/res/ButtonReturnRealtimedown.png"), true, 30, 30);
    drawPopButton(QStringLiteral("Resources/images/weldCommonButton.png"), false, 35, 98);
    drawPopButton(QStringLiteral("Resources/images/weldCommonButtonOnPressed.png"), true, 35, 98);
    drawIndicator(QStringLiteral("Resources/res/WeldSateOK.png"), QColor(34, 177, 76));
    drawIndicator(QStringLiteral("Resources/res/WeldSateError.png"), QColor(237, 28, 36));
    drawIndicator(QStringLiteral("Resources/res/WeldSateUnable.png"), QColor(169, 169, 169));
    return 0;
}
