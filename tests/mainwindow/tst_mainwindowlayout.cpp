// Renders the main window offscreen in the normal 1181 x 600 layout or, built
// with VELMO_LARGE_FRAME, in the frameless 1280 x 800 layout, and checks the
// rendering against the layout rectangles of the form: every field, menu
// button and frame sits where the form puts it and shows its image. The
// renderings are written to the build tree (tests/mainwindow/artifacts).
#include "app.h"
#include "mainwindow.h"
#include "showrunningstatewidget.h"
#include "testsupport.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestMainWindowLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void rendersTheLayout_data();
    void rendersTheLayout();
    void extraFrameOfTheLargeLayout();
    void hostsTheRunningStateMenu();

private:
    // Distinct colours in a rectangle of the rendering: 1 means blank.
    int colourCount(const QRect &r) const;

    CMainInterface *window = nullptr;
    QImage shot;
};

int TestMainWindowLayout::colourCount(const QRect &r) const
{
    QSet<QRgb> colours;
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2)
            colours.insert(shot.pixel(x, y));
    return colours.size();
}

void TestMainWindowLayout::initTestCase()
{
    TestSupport::resetScratchRoot();
#ifdef VELMO_LARGE_FRAME
    App::isQZWidnows = true;
#endif
    window = new CMainInterface;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->widgetTittleShow(3, 0, 12);
    window->slot_setSpeedState(50);
    shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts");
    QDir().mkpath(dir);
    QVERIFY(shot.save(dir + QStringLiteral("/mainwindow-%1x%2.png").arg(shot.width()).arg(shot.height())));
}

void TestMainWindowLayout::cleanupTestCase()
{
    delete window;
}

void TestMainWindowLayout::rendersTheLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");     // in window coordinates
    QTest::addColumn<bool>("drawn");     // carries an image or text
    QTest::newRow("status bar") << "m_pWidgetStatus" << QRect(0, 0, 800, 65) << true;
    QTest::newRow("logo") << "mainicon" << QRect(3, 2, 145, 61) << true;
    QTest::newRow("mode") << "m_pWidgetModeState" << QRect(150, 2, 80, 61) << true;
    QTest::newRow("servo") << "m_pWidgetServerState" << QRect(231, 2, 80, 61) << true;
    QTest::newRow("program") << "m_pWidgetProgramState" << QRect(312, 2, 80, 61) << true;
    QTest::newRow("speed") << "m_pWidgetSpeedState" << QRect(393, 2, 80, 61) << true;
    QTest::newRow("robot") << "m_pWidgetRobotState" << QRect(474, 2, 80, 61) << true;
    QTest::newRow("tool") << "m_pWidgetToolstate" << QRect(555, 2, 80, 61) << true;
    QTest::newRow("process") << "m_pWidgetTechnologyState" << QRect(636, 2, 80, 61) << true;
    QTest::newRow("coordinate") << "m_pWidgetCoordState" << QRect(717, 2, 80, 61) << true;
    QTest::newRow("menu") << "m_leftMenu" << QRect(0, 64, 83, 536) << true;
    QTest::newRow("user button") << "btnUser" << QRect(3, 64, 80, 50) << true;
    QTest::newRow("settings button") << "btnSetting" << QRect(3, 114, 80, 50) << true;
    QTest::newRow("real button") << "btnReal" << QRect(3, 464, 80, 50) << true;
    QTest::newRow("clock") << "m_pLabelTime" << QRect(4, 514, 71, 31) << true;
    QTest::newRow("title bar") << "m_pWidgetTittle" << QRect(86, 65, 713, 33) << true;
    QTest::newRow("title") << "m_pWidgetTittlelabel" << QRect(96, 73, 571, 22) << true;
    QTest::newRow("count") << "m_programcmdNo" << QRect(651, 73, 135, 21) << true;
    QTest::newRow("page area") << "m_pWidgetMainBackroundWindow" << QRect(85, 96, 714, 504) << true;
    QTest::newRow("page") << "m_pWidgetMainWindow" << QRect(85, 96, 714, 449) << true;
}

void TestMainWindowLayout::rendersTheLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(bool, drawn);
    auto *w = window->findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(QRect(w->mapTo(window, QPoint(0, 0)), w->size()), rect);
    if (drawn)
        QVERIFY2(colourCount(rect) > 1, qPrintable(name + QStringLiteral(" is blank")));
}

void TestMainWindowLayout::extraFrameOfTheLargeLayout()
{
    auto *exitButton = window->findChild<QPushButton *>(QStringLiteral("m_pBtnExit"));
    QVERIFY(exitButton);
#ifdef VELMO_LARGE_FRAME
    QCOMPARE(window->size(), QSize(1280, 800));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(exitButton->isVisible());
    QCOMPARE(exitButton->geometry(), QRect(1182, 0, 98, 50));
    const QLabel *left = window->findChild<QLabel *>(QStringLiteral("leftBackground"));
    const QLabel *bottom = window->findChild<QLabel *>(QStringLiteral("bottomBackground"));
    QVERIFY(left && bottom);
    QCOMPARE(left->geometry(), QRect(1182, 51, 100, 600));
    QCOMPARE(bottom->geometry(), QRect(0, 602, 1280, 200));
    QVERIFY(colourCount(QRect(1190, 60, 80, 500)) > 1);
    QVERIFY(colourCount(QRect(10, 610, 1200, 180)) > 1);
#else
    QCOMPARE(window->size(), QSize(1181, 600));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(exitButton->isHidden());
#endif
}

void TestMainWindowLayout::hostsTheRunningStateMenu()
{
    // The window takes the running-state menu as its child and shows it below
    // the control board.
    ShowRunningStateWidget *menu = ShowRunningStateWidget::getInstance();
    QCOMPARE(menu->parentWidget(), static_cast<QWidget *>(window));
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), QPoint(801, 291));
}

QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindowlayout.moc"
