// The foundation widgets as the main window builds them: the control board
// beside the screen area, both keyboards and the modal mask, hidden at start, and the pop-up mask.
#include "app.h"
#include "controlboard.h"
#include "digitalkeyboard.h"
#include "mainwindow.h"
#include "maskwidget.h"
#include "popwidget.h"
#include "robot.h"
#include "teachboxdatabase.h"
#include "teachboxwidgetfoundation.h"
#include "testsupport.h"
#include "virtualkeyboard.h"

#include <QtTest>

class TestInMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::resetScratchRoot();
        TeachboxDatabase::getInstance();
        TeachBoxWidgetFoundation::preloadImages();
    }
    void builtByTheMainWindow();
};

void TestInMainWindow::builtByTheMainWindow()
{
    auto *main = new CMainInterface;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QCOMPARE(TeachBoxWidgetFoundation::mainWindow<CMainInterface>().data(), main);

    QPointer<ControlBoard> board = ControlBoard::existing();
    QVERIFY(board);
    QCOMPARE(board->parentWidget(), main);
    QCOMPARE(board->geometry(), QRect(801, 1, 381, 290));
    QVERIFY(board->isVisible());
    for (const char *name : {"buttonWidgetForJ1Plus", "buttonWidgetForRobotSTOP", "buttonWidgetForMot"}) {
        QWidget *button = board->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(button && button->isVisible(), name);
    }

    QPointer<MaskWidget> mask = TeachBoxWidgetFoundation::maskWidget();
    QPointer<PopMaskWidget> popMask = TeachBoxWidgetFoundation::popMaskWidget();
    QPointer<VirtualKeyboard> letters = TeachBoxWidgetFoundation::virtualKeyboard();
    QPointer<DigitalKeyboard> digits = TeachBoxWidgetFoundation::digitalKeyboard();
    QVERIFY(popMask);
    QCOMPARE(popMask->parentWidget(), main);
    for (QWidget *w : {static_cast<QWidget *>(mask.data()), static_cast<QWidget *>(letters.data()),
                       static_cast<QWidget *>(digits.data())}) {
        QVERIFY(w);
        QCOMPARE(w->parentWidget(), main);
        QVERIFY2(w->isHidden(), w->metaObject()->className());
    }

    // The board's Jog button reaches the robot's Jog key signal.
    QSignalSpy jog(Robot::getInstance(), &Robot::robot_key_sig_jogPressed);
    App::userLevel = 1;
    QTest::mouseClick(board->findChild<QWidget *>(QStringLiteral("buttonWidgetForJog")), Qt::LeftButton);
    QCOMPARE(jog.count(), 1);
    delete main;
}

QTEST_MAIN(TestInMainWindow)
#include "tst_inmainwindow.moc"
