// What a new operator sees, rendered offscreen in the normal 1181 x 600
// layout or, built with VELMO_LARGE_FRAME, in the frameless 1280 x 800 one:
// the main window in its states, each status-bar pop-up and the control
// board. In every state each visible text must fit its widget in the
// interface font (all its characters in that font, nothing cut off, no text
// over another), and a screenshot of the state is written to the build tree
// (tests/mainwindow/artifacts/view-<width>x<height>-<state>.png).
#include "app.h"
#include "buttonwidget.h"
#include "controlboard.h"
#include "helpers.h"
#include "mainwindow.h"
#include "statuspopups.h"
#include "testsupport.h"
#include "windowsmanager.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>

using ViewSetup = std::function<QWidget *(CMainInterface *)>;
Q_DECLARE_METATYPE(ViewSetup)

namespace {

// Where the glyphs of `text` land when drawn into `room` with `flags`: the
// ink, not the font's line box, so a tall line box with short glyphs does
// not count as cut off while a glyph that crosses the edge does.
QRect inkRect(const QFontMetrics &fm, const QRect &room, int flags, const QString &text)
{
    const QRect box = fm.boundingRect(room, flags, text);
    if (flags & Qt::TextWordWrap)
        return box;
    QRect ink;
    int y = box.top();
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const int w = fm.horizontalAdvance(line);
        const int x = (flags & Qt::AlignRight)     ? box.right() + 1 - w
                      : (flags & Qt::AlignHCenter) ? box.left() + (box.width() - w) / 2
                                                   : box.left();
        if (!line.trimmed().isEmpty())
            ink |= fm.tightBoundingRect(line).translated(x, y + fm.ascent());
        y += fm.lineSpacing();
    }
    return ink;
}

// Everything wrong with the texts under `root`, one line each.
QStringList misfits(QWidget *root)
{
    QStringList out;
    const QString family = interfaceFontFamily();
    auto glyphsMissing = [](const QFontMetrics &fm, const QString &text) {
        QString missing;
        for (const QChar c : text)
            if (!c.isSpace() && !fm.inFontUcs4(c.unicode()))
                missing += c;
        return missing;
    };
    auto check = [&](QWidget *w, const QFont &font, const QRect &room, int flags, const QString &text,
                     QHash<QWidget *, QList<QPair<QRect, QWidget *>>> *drawn) {
        const QFontMetrics fm(font);
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName();
        if (QFontInfo(font).family() != family)
            out << QStringLiteral("%1: drawn in %2, not %3").arg(name, QFontInfo(font).family(), family);
        const QString missing = glyphsMissing(fm, text);
        if (!missing.isEmpty())
            out << QStringLiteral("%1: \"%2\" not in the interface font").arg(name, missing);
        const QRect need = inkRect(fm, room, flags, text);
        if (!room.contains(need))
            out << QStringLiteral("%1: \"%2\" needs %3x%4 at %5,%6, has %7x%8 at %9,%10")
                       .arg(name, text)
                       .arg(need.width()).arg(need.height()).arg(need.x()).arg(need.y())
                       .arg(room.width()).arg(room.height()).arg(room.x()).arg(room.y());
        if (drawn && w->parentWidget()) {
            const QRect inParent = need.translated(w->pos());
            for (const auto &other : (*drawn)[w->parentWidget()])
                if (other.first.intersects(inParent))
                    out << QStringLiteral("%1: \"%2\" overlaps the text of %3")
                               .arg(name, text, other.second->objectName());
            (*drawn)[w->parentWidget()].append({inParent, w});
        }
    };
    QHash<QWidget *, QList<QPair<QRect, QWidget *>>> drawn;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty() || (label->pixmap() && !label->pixmap()->isNull()))
            continue;
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        check(label, label->font(), label->contentsRect(), flags, label->text(), &drawn);
    }
    for (ButtonWidget *button : root->findChildren<ButtonWidget *>()) {
        if (!button->isVisibleTo(root) || button->text.isEmpty())
            continue;
        const QRect room(button->textOffsetX, button->textOffsetY, button->width(), button->height());
        check(button, makeFont(button->fontSize, 50), room.intersected(button->rect()), Qt::AlignCenter,
              button->text, nullptr);
    }
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        check(button, button->font(), button->rect().adjusted(4, 2, -4, -2), Qt::AlignCenter, button->text(),
              nullptr);
    }
    return out;
}

} // namespace

class TestOperatorView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void interfaceFontIsCompiledIn();
    void textsFit_data();
    void textsFit();

private:
    void saveShot(const QString &state);

    CMainInterface *window = nullptr;
    QString artifacts;
};

void TestOperatorView::initTestCase()
{
    TestSupport::resetScratchRoot();
#ifdef VELMO_LARGE_FRAME
    App::isQZWidnows = true;
#endif
    QApplication::setFont(makeFont(14, 50));
    window = new CMainInterface;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // As at start-up: the window manager's pages live in the main window.
    WindowsManager::getInstance()->attachScreens(window);
    artifacts = QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts");
    QDir().mkpath(artifacts);
}

void TestOperatorView::cleanupTestCase()
{
    delete window;
}

void TestOperatorView::saveShot(const QString &state)
{
    const QImage shot = window->grab().toImage();
    QVERIFY(shot.save(artifacts + QStringLiteral("/view-%1x%2-%3.png").arg(shot.width()).arg(shot.height()).arg(state)));
}

void TestOperatorView::interfaceFontIsCompiledIn()
{
    // The face comes from the program itself, not from the machine.
    QCOMPARE(interfaceFontFamily(), QStringLiteral("Noto Sans CJK SC"));
    bool registered = false;
    for (int id = 0; id < 64 && !registered; ++id)
        registered = QFontDatabase::applicationFontFamilies(id).contains(interfaceFontFamily());
    QVERIFY(registered);
    QCOMPARE(QFontInfo(makeFont(15, 50)).family(), interfaceFontFamily());
}

void TestOperatorView::textsFit_data()
{
    using Setup = ViewSetup;
    QTest::addColumn<Setup>("setup");
    auto record = [](char mode, char robot, char state) {
        QByteArray r;
        r.append(mode).append(robot).append(state);
        return r;
    };
    QTest::newRow("start-up") << Setup([](CMainInterface *) { return nullptr; });
    QTest::newRow("teach-jog") << Setup([record](CMainInterface *w) {
        w->slot_setModeState(TEACH_MODE);
        w->slot_updateTeachtype(QStringLiteral("点动"));
        w->slot_setServoState(record(0, 1, 1));
        w->slot_setSpeedState(5);
        w->slot_setToolState(0);
        w->slot_setCoordState(0);
        return nullptr;
    });
    QTest::newRow("run-busy") << Setup([record](CMainInterface *w) {
        w->slot_setServoState(record(2, 1, 3));
        w->slot_setProgramRun();
        w->slot_setSpeedState(103);
        w->slot_setToolState(3);
        w->slot_setCoordState(3);
        return nullptr;
    });
    QTest::newRow("alarm") << Setup([record](CMainInterface *w) {
        w->slot_setServoState(record(0, 1, 2));
        w->slot_setProgramPause();
        w->slot_setSpeedState(100);
        w->slot_setCoordState(2);
        return nullptr;
    });
    QTest::newRow("link-lost") << Setup([](CMainInterface *w) {
        w->slot_receivenotconnect();
        return nullptr;
    });
    // The pages the menu opens while the screens behind them are not built
    // (stand-ins), and the log and user pages.
    for (const char *button : {"btnProject", "btnJobFile", "btnState", "btnLog", "btnUser"}) {
        QTest::newRow(qPrintable(QStringLiteral("page-") + QLatin1String(button))) << Setup([button](CMainInterface *w) {
            w->findChild<QPushButton *>(QLatin1String(button))->click();
            return nullptr;
        });
    }
    // Each status-bar pop-up where the main window opens it.
    const bool large = screenMode == 1;
    auto at = [large](int x, int y, int lx, int ly) { return large ? QPoint(lx, ly) : QPoint(x, y); };
    QTest::newRow("popup-mode") << Setup([=](CMainInterface *) { return new StateBarForTeachModePopWidget(at(120, 65, 178, 83)); });
    QTest::newRow("popup-servo") << Setup([=](CMainInterface *) { return new StateBarForServoStatePopWidget(at(210, 65, 280, 83)); });
    QTest::newRow("popup-program") << Setup([=](CMainInterface *) { return new StateBarForProgramPopWidget(at(295, 65, 384, 83)); });
    QTest::newRow("popup-speed") << Setup([=](CMainInterface *) { return new StateBarForSpeedPopWidget(at(355, 65, 470, 83)); });
    QTest::newRow("popup-robot") << Setup([=](CMainInterface *) { return new StateBarForRobotPopWidget(at(450, 65, 600, 83)); });
    QTest::newRow("popup-tool") << Setup([=](CMainInterface *) { return new StateBarForToolPopWidget(at(540, 65, 700, 83)); });
    QTest::newRow("popup-process") << Setup([=](CMainInterface *) { return new StateBarForTechnologyPopWidget(at(620, 65, 800, 83)); });
    QTest::newRow("popup-coord") << Setup([=](CMainInterface *) { return new StateBarForCoordPopWidget(at(675, 65, 900, 83)); });
}

void TestOperatorView::textsFit()
{
    QFETCH(ViewSetup, setup);
    QWidget *popup = setup(window);
    if (popup) {
        popup->show();
        popup->raise();
    }
    QCoreApplication::processEvents();
    saveShot(QString::fromLatin1(QTest::currentDataTag()));
    const QStringList wrong = misfits(popup ? popup : window);
    delete popup;
    if (!wrong.isEmpty())
        QFAIL(qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestOperatorView)
#include "tst_operatorview.moc"
