// The whole program, built in this process as main() builds it (every
// layer's registration, the real main window) against the simulator, walked
// through its main menu, the running-state menu and the status-bar pop-ups
// with one speed change: no link between our own parts may miss its target.
// A miss is a critical line under "velmo.links" or a report to the wiring
// fault hook; either fails the step that caused it.
#include "app.h"
#include "controllersimulator.h"
#include "layerhooks.h"
#include "linksettle.h"
#include "maskwidget.h"
#include "pendantprogram.h"
#include "robot.h"
#include "shortcutkeyswidget.h"
#include "showrunningstatewidget.h"
#include "statuspopups.h"
#include "teachboxwidgetfoundation.h"
#include "testsupport.h"
#include "waitingwnd.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

QStringList g_faults;
QtMessageHandler g_previousHandler = nullptr;

void recordLinkFaults(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg && context.category && QLatin1String(context.category) == QLatin1String("velmo.links"))
        g_faults << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

class TestWiring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsWithoutAFault();
    void mainMenu_data();
    void mainMenu();
    void runningStateMenu_data();
    void runningStateMenu();
    void statusBarPopups_data();
    void statusBarPopups();
    void speedChangeReachesTheShortcutPage();

private:
    QWidget *child(const char *name) const { return main->findChild<QWidget *>(QLatin1String(name)); }
    void closePopups();

    ControllerSimulator sim;
    QWidget *main = nullptr;
};

void TestWiring::initTestCase()
{
    TestSupport::resetScratchRoot();
    g_previousHandler = qInstallMessageHandler(recordLinkFaults);
    // A fault is recorded and fails the step, instead of ending the suite.
    foundationHooks().wiringFault = [](const QString &what) { g_faults << what; };
    QVERIFY(sim.listen(0, 0));
    TestSupport::aimAtSimulator(&sim);
    main = startPendant(*qApp);
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // The whole start-up exchange, to its last request.
    QVERIFY(TestSupport::waitUntil([this] { return sim.count(0x2F05) >= 1; }, 90000));
    QVERIFY(WaitingWnd::getInstance()->connected);
}

void TestWiring::init()
{
    App::userLevel = 2;
    App::pendingOperation = 0;
}

void TestWiring::cleanup()
{
    closePopups();
    QVERIFY(TestSupport::settle(Robot::getInstance(), &sim));
    const QStringList faults = g_faults;
    g_faults.clear();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestWiring::closePopups()
{
    for (QWidget *w : QApplication::topLevelWidgets() + main->findChildren<QWidget *>()) {
        if (w->inherits("PopWidget") && w->isVisible())
            StatusPopups::closePopup(w);
    }
    if (QPointer<MaskWidget> mask = TeachBoxWidgetFoundation::maskWidget())
        mask->hide();
    TestSupport::clearToasts();
}

void TestWiring::startsWithoutAFault()
{
    // Everything the start-up did is judged by cleanup().
    QCOMPARE(App::Simulation, false);
}

void TestWiring::mainMenu_data()
{
    QTest::addColumn<QString>("button");
    for (const char *name : {"btnUser", "btnSetting", "btnState", "btnProject", "btnJobFile", "btnReal", "btnTechnology",
                             "btnVar", "btnLog", "btnJobFile"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestWiring::mainMenu()
{
    QFETCH(QString, button);
    auto *b = main->findChild<QPushButton *>(button);
    QVERIFY2(b, qPrintable(button));
    QTest::mouseClick(b, Qt::LeftButton);
}

void TestWiring::runningStateMenu_data()
{
    QTest::addColumn<QString>("button");
    for (const char *name : {"ShortcutKeys", "MachineCoord", "variableButton", "ProgramOperation", "MotorTorque",
                             "historyCMD", "followError", "ioStatusButton"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestWiring::runningStateMenu()
{
    QFETCH(QString, button);
    ShowRunningStateWidget *menu = ShowRunningStateWidget::existing();
    QVERIFY(menu);
    menu->show();
    auto *b = menu->findChild<QAbstractButton *>(button);
    QVERIFY2(b, qPrintable(button));
    QTest::mouseClick(b, Qt::LeftButton);
}

void TestWiring::statusBarPopups_data()
{
    QTest::addColumn<QString>("field");
    for (const char *name : {"m_pWidgetModeState", "m_pWidgetServerState", "m_pWidgetProgramState", "m_pWidgetSpeedState",
                             "m_pWidgetRobotState", "m_pWidgetToolstate", "m_pWidgetTechnologyState",
                             "m_pWidgetCoordState"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestWiring::statusBarPopups()
{
    QFETCH(QString, field);
    QWidget *w = child(qPrintable(field));
    QVERIFY2(w, qPrintable(field));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
}

// The speed chosen on the status bar's pop-up goes to the controller; its
// report reaches the status bar and the shortcut page, which shows it. The
// page is deleted when it closes and made anew: the new page is reached too.
void TestWiring::speedChangeReachesTheShortcutPage()
{
    ShowRunningStateWidget *menu = ShowRunningStateWidget::existing();
    QVERIFY(menu);
    menu->show();
    QTest::mouseClick(menu->findChild<QAbstractButton *>(QStringLiteral("ShortcutKeys")), Qt::LeftButton);
    QPointer<ShortCutKeysWidget> first = ShortCutKeysWidget::existing();
    QVERIFY(first);
    first->close();
    QTRY_VERIFY(first.isNull());
    QTest::mouseClick(menu->findChild<QAbstractButton *>(QStringLiteral("ShortcutKeys")), Qt::LeftButton);
    QPointer<ShortCutKeysWidget> shortcuts = ShortCutKeysWidget::existing();
    QVERIFY(shortcuts);
    auto *shownSpeed = shortcuts->findChild<QLineEdit *>(QStringLiteral("speedlineEdit"));
    QVERIFY(shownSpeed);

    const int speed = sim.state().speed == 30 ? 50 : 30;
    QTest::mouseClick(child("m_pWidgetSpeedState"), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    auto *popup = qobject_cast<StateBarForSpeedPopWidget *>(
        TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("stateBarForSpeedPopWidget")).data());
    QVERIFY(popup && popup->isVisible());
    sim.clearRequests();
    popup->onValueButtonClicked(speed);
    QVERIFY(sim.waitFor(0x2601, 1, 5000));
    QTRY_COMPARE(shownSpeed->text(), QString::number(speed));
    QCOMPARE(sim.state().speed, speed);
}

QTEST_MAIN(TestWiring)
#include "tst_wiring.moc"
