// The small shared pop-ups: controller messages, the message window, the
// switch button, dragging, the cycle-count dialog, the jog hint box, the state
// menu and the running-state container.
#include "app.h"
#include "appinit.h"
#include "configmessagedlg.h"
#include "helpers.h"
#include "messagepopup.h"
#include "neighbours.h"
#include "permissions.h"
#include "screenplaceholder.h"
#include "setcycleindexdialog.h"
#include "showrunningstatewidget.h"
#include "snackbarmessage.h"
#include "statewidget.h"
#include "switchbutton.h"
#include "teachboxwidgetfoundation.h"
#include "testsupport.h"
#include "waitingwnd.h"
#include "widgetaxis.h"
#include "devicepaths.h"

#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

using MainWindowStub = TestSupport::StandInMainWindow;

class PopMaskStub : public QWidget, public TeachBoxWidgetFoundation
{
public:
    explicit PopMaskStub(QWidget *parent)
        : QWidget(parent)
        , TeachBoxWidgetFoundation(QStringLiteral("popmaskWidget"), QPointer<QWidget>(this), 0)
    {
    }
};

QStringList toastTexts()
{
    QStringList out;
    for (SnackbarMessage *t : qAsConst(SnackbarMessage::messageList))
        out << t->text;
    return out;
}

using TestSupport::clearToasts;

QStringList visibleAxisLabels(WidgetAxis *box)
{
    static const char *const names[] = {"m_pLabelAxisFirst", "m_pLabelAxisSecond", "m_pLabelAxisThird",
                                        "m_pLabelAxisFourth", "m_pLabelAxisFivth", "m_pLabelAxisSixth",
                                        "m_pLabelAxisSeventh"};
    QStringList out;
    for (const char *n : names) {
        auto *l = box->findChild<QLabel *>(QLatin1String(n));
        if (!l->isHidden())
            out << l->text();
    }
    return out;
}

QString markerPattern(WidgetAxis *box)
{
    QString out;
    for (int i = 1; i <= 7; ++i)
        out += box->findChild<QLabel *>(QStringLiteral("label_Axis%1Xu").arg(i))->isHidden() ? QLatin1Char('-')
                                                                                              : QLatin1Char('x');
    return out;
}

} // namespace

class TestPopups : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::resetScratchRoot();
        // Should the start window start the link, it aims at a closed loopback port.
        qputenv("VELMO_CONTROLLER_IP", TestSupport::simAddress().toLatin1());
        qputenv("VELMO_LINK_PORT", QByteArray::number(TestSupport::freePort()));
        main = new MainWindowStub;
        mask = new PopMaskStub(main);
        mask->hide();
        main->show();
        QApplication::instance()->installEventFilter(AppInit::getInstance());
    }
    void cleanupTestCase() { delete main; }
    void init()
    {
        clearToasts();
        screenMode = 0;
        App::userLevel = 0;
        App::pendingOperation = 0;
    }

    void messagePopupLayoutByCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("geometry");   // x, width of each shown button
        QTest::newRow("one") << 1 << QList<int>{0, 258};
        QTest::newRow("two") << 2 << QList<int>{0, 129, 130, 129};
        QTest::newRow("three") << 3 << QList<int>{0, 86, 87, 86, 173, 86};
        QTest::newRow("zero held to one") << 0 << QList<int>{0, 258};
        QTest::newRow("nine held to three") << 9 << QList<int>{0, 86, 87, 86, 173, 86};
    }
    void messagePopupLayoutByCount()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, geometry);
        MessagePopup *popup = MessagePopup::getInstance();
        popup->setParent(main);
        popup->clearMessages();
        popup->addMessage(QStringLiteral("继续吗"), count, QStringLiteral("是"), QStringLiteral("否"),
                          QStringLiteral("稍后"), 2, QStringLiteral("n1"));
        QVERIFY(popup->isVisible());
        QVERIFY(mask->isVisible());
        QCOMPARE(popup->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("警告"));
        QList<int> shown;
        for (const char *name : {"pushButton1", "pushButton2", "pushButton3"}) {
            auto *b = popup->findChild<QPushButton *>(QLatin1String(name));
            if (!b->isHidden())
                shown << b->x() << b->width();
        }
        QCOMPARE(shown, geometry);
    }

    void messagePopupQueueAndClear()
    {
        MessagePopup *popup = MessagePopup::getInstance();
        popup->clearMessages();
        QVERIFY(!mask->isVisible());
        auto *title = popup->findChild<QLabel *>(QStringLiteral("label"));
        auto *text = popup->findChild<QLabel *>(QStringLiteral("label_2"));
        popup->addMessage(QStringLiteral("第一"), 1, QStringLiteral("好"), QString(), QString(), 3, QStringLiteral("a"));
        popup->addMessage(QStringLiteral("第二"), 2, QStringLiteral("是"), QStringLiteral("否"), QString(), 7,
                          QStringLiteral("b"));
        QCOMPARE(text->text(), QStringLiteral("第一"));
        QCOMPARE(title->text(), QStringLiteral("报错"));
        // The controller's text is never read as markup.
        QCOMPARE(text->textFormat(), Qt::PlainText);
        // No controller link here: the answer is refused and the question
        // stays, nothing is silently lost.
        App::Simulation = false;
        popup->slot_clickedPushBtn1();
        QCOMPARE(toastTexts(), QStringList{QStringLiteral("请连接控制器！")});
        QCOMPARE(popup->queuedCount(), 2);
        QVERIFY(popup->isVisible());
        QCOMPARE(text->text(), QStringLiteral("第一"));
        // In simulation there is no controller to answer: the answer only
        // takes the question away.
        App::Simulation = true;
        popup->slot_clickedPushBtn1();
        // The second message is of an unknown kind: it still replaces the
        // title, the text and the buttons together.
        QCOMPARE(popup->queuedCount(), 1);
        QCOMPARE(text->text(), QStringLiteral("第二"));
        QCOMPARE(title->text(), QStringLiteral("消息"));
        QVERIFY(!popup->findChild<QPushButton *>(QStringLiteral("pushButton2"))->isHidden());
        popup->slot_clickedPushBtn2();
        QVERIFY(!popup->isVisible());
        QVERIFY(!mask->isVisible());

        App::Simulation = false;
        popup->addMessage(QStringLiteral("x"), 1, QStringLiteral("好"), QString(), QString(), 1, QStringLiteral("c"));
        popup->addMessage(QStringLiteral("y"), 1, QStringLiteral("好"), QString(), QString(), 1, QStringLiteral("d"));
        popup->clearMessages();
        QCOMPARE(popup->queuedCount(), 0);
        QVERIFY(!popup->isVisible());
        QVERIFY(!mask->isVisible());
    }

    void messageWindowKeepsOnlyTheNewest()
    {
        QPointer<ConfigMessageDlg> first =
            ConfigMessageDlg::popup(main, QStringLiteral("保存中请稍等..."), QStringLiteral(":/x.png"), Qt::gray, 0.6);
        QCOMPARE(first->pos(), QPoint(85, 96));
        QCOMPARE(first->findChild<QLabel *>(QStringLiteral("lblMessage"))->text(), QStringLiteral("保存中请稍等..."));
        QPointer<ConfigMessageDlg> second =
            ConfigMessageDlg::popup(main, QStringLiteral("b"), QStringLiteral(":/x.png"), Qt::gray, 0.6);
        QTRY_VERIFY(first.isNull());
        QCOMPARE(ConfigMessageDlg::openWindows, QList<ConfigMessageDlg *>{second.data()});
        second->close();
        QTRY_VERIFY(second.isNull());
        QVERIFY(ConfigMessageDlg::openWindows.isEmpty());
    }

    void switchButtonShowsItsState()
    {
        SwitchButton button(main);
        QVERIFY(!button.isOn);
        QVERIFY(button.styleSheet().contains(QStringLiteral("btn_check_off.png")));
        button.click();
        QVERIFY(!button.isOn);
        button.setSwitchState(true);
        QVERIFY(button.isOn);
        QVERIFY(button.styleSheet().contains(QStringLiteral("btn_check_on.png")));
    }

    void dragStaysInsideItsLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("weld far left up") << "WeldManulOperate" << QPoint(-900, -900) << QPoint(0, 0);
        QTest::newRow("weld far right down") << "WeldManulOperate" << QPoint(900, 900) << QPoint(460, 330);
        QTest::newRow("punch far right") << "PunchRunPopup" << QPoint(900, 0) << QPoint(429, 100);
        QTest::newRow("other name free") << "SomePopup" << QPoint(700, 400) << QPoint(800, 500);
    }
    void dragStaysInsideItsLimits()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, move);
        QFETCH(QPoint, expected);
        QWidget popup(main);
        popup.setObjectName(name);
        popup.setProperty("CanMove", true);
        popup.setGeometry(100, 100, 50, 50);
        popup.show();
        QTest::mousePress(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QMouseEvent drag(QEvent::MouseMove, QPointF(QPoint(10, 10) + move), QPointF(popup.mapToGlobal(QPoint(10, 10) + move)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&popup, &drag);
        QTest::mouseRelease(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(popup.pos(), expected);

        // A hover does not move it; a right press does not start a drag.
        QMouseEvent hover(QEvent::MouseMove, QPointF(0, 0), QPointF(popup.mapToGlobal(QPoint(300, 300))), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&popup, &hover);
        QCOMPARE(popup.pos(), expected);
    }

    void keysIgnoredByCombosAndDialogs()
    {
        QComboBox combo(main);
        combo.addItems({QStringLiteral("1"), QStringLiteral("2")});
        combo.show();
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(combo.currentIndex(), 0);
        QDialog dialog(main);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
    }

    void cycleCountRefusesBadInput_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("zero") << QStringLiteral("0") << false;
        QTest::newRow("negative") << QStringLiteral("-3") << false;
        QTest::newRow("trailing letters") << QStringLiteral("12ab") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("one") << QStringLiteral("1") << true;
        QTest::newRow("large") << QStringLiteral("100000") << true;
    }
    void cycleCountRefusesBadInput()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        SetCycleIndexDialog dialog(main);
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        QCOMPARE(edit->text(), QStringLiteral("1"));
        QVERIFY(edit->inherits("DigitalLineEdit"));   // touching it opens the numeric keypad
        edit->setText(typed);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonSure")), Qt::LeftButton);
        QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(toastTexts(), accepted ? QStringList() : QStringList{QStringLiteral("输入的运行次数有误，请修改！")});
        int out = -1;
        dialog.cycleIndex(&out);
        QCOMPARE(out, typed.toInt());
    }

    void axisLabels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("coord");
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("markers");
        const QList<int> alternating{1, 0, 1, 0, 1, 0, 1};
        QTest::newRow("six joint") << 1 << 0 << alternating << QString("J1 J2 J3 J4 J5 J6").split(' ') << QSize(22, 470)
                                   << "-x-x-x-";
        QTest::newRow("six tool") << 1 << 2 << alternating << QString("TX TY TZ TA TB TC").split(' ') << QSize(22, 470)
                                  << "-------";
        QTest::newRow("five cartesian") << 5 << 1 << QList<int>{} << QString("X Y Z A B").split(' ') << QSize(22, 390)
                                        << "-------";
        QTest::newRow("four user") << 10 << 3 << QList<int>{} << QString("UX UY UZ UU").split(' ') << QSize(22, 310)
                                   << "-------";
        QTest::newRow("seven joint no flags") << 17 << 0 << QList<int>{} << QString("J1 J2 J3 J4 J5 J6 J7").split(' ')
                                              << QSize(22, 530) << "-------";
        QTest::newRow("two cartesian") << 16 << 1 << QList<int>{} << QString("X Y").split(' ') << QSize(20, 155)
                                       << "-------";
    }
    void axisLabels()
    {
        QFETCH(int, type);
        QFETCH(int, coord);
        QFETCH(QList<int>, flags);
        QFETCH(QStringList, labels);
        QFETCH(QSize, size);
        QFETCH(QString, markers);
        QPointer<WidgetAxis> box = WidgetAxis::getInstance();
        QCOMPARE(box->parentWidget(), main);
        QCOMPARE(box->pos(), QPoint(777, 72));
        box->fictitiousFlags = flags;
        box->slot_reSetCoord(uchar(coord), RobotType(type));
        QCOMPARE(visibleAxisLabels(box), labels);
        QCOMPARE(box->size(), size);
        QCOMPARE(markerPattern(box), markers);
    }

    void axisBoxAlternateLabels()
    {
        QPointer<WidgetAxis> box = WidgetAxis::getInstance();
        const RobotType before = Robot::getInstance()->robotType;
        Robot::getInstance()->robotType = R_GENERAL_5S;
        box->slot_setCoordState(2);
        QCOMPARE(visibleAxisLabels(box), QString("TX TY TZ TA TB").split(' '));
        QCOMPARE(box->size(), QSize(20, 327));
        box->slot_setCoordState(3);
        QCOMPARE(visibleAxisLabels(box), QString("UX UY UZ UA UB").split(' '));
        // Flags beyond the robot's axes never show a marker.
        box->slot_showIsFictitious(0, 1, 1, 1, 1, 0, 0);
        QCOMPARE(markerPattern(box), QStringLiteral("x------"));
        Robot::getInstance()->robotType = before;
    }

    void axisBoxExternalAxesAndClose()
    {
        QPointer<WidgetAxis> box = WidgetAxis::getInstance();
        box->slot_showOutIsFictitious(0, 1, 0, 1, 1);
        box->showExternalAxisLabels(3);
        QCOMPARE(visibleAxisLabels(box), QString("O1 O2 O3").split(' '));
        QCOMPARE(box->size(), QSize(22, 225));
        QCOMPARE(markerPattern(box), QStringLiteral("x-x----"));
        // Four-axis tool labels after the external ones are all visible again.
        box->slot_reSetCoord(2, RobotType(10));
        QCOMPARE(visibleAxisLabels(box), QString("TX TY TZ TU").split(' '));
        // R_NULL changes neither size nor texts.
        const QSize before = box->size();
        box->slot_reSetCoord(0, RobotType(0));
        QCOMPARE(box->size(), before);
        // Other screens reach the box by name: the main window's relabelling
        // call and the robot object's close on a servo change.
        QCOMPARE(TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("WidgetAxis")).data(),
                 static_cast<QWidget *>(box.data()));
        box->hide();
        QVERIFY(QMetaObject::invokeMethod(box, "updateAxisLabels", Q_ARG(uchar, 1), Q_ARG(int, int(R_GENERAL_6S))));
        QVERIFY(box->isVisible());
        QCOMPARE(visibleAxisLabels(box), QString("X Y Z A B C").split(' '));
        QVERIFY(Neighbours::closeAxisHintBox());
        QTRY_VERIFY(box.isNull());
        QVERIFY(!WidgetAxis::exists());
        QVERIFY(TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("WidgetAxis")).isNull());
        QVERIFY(!Neighbours::closeAxisHintBox());
        // A new box registers again.
        box = WidgetAxis::getInstance();
        QCOMPARE(TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("WidgetAxis")).data(),
                 static_cast<QWidget *>(box.data()));
        box->slot_showHideMyself(0);
        QTRY_VERIFY(box.isNull());
    }

    void stateMenuOpensPagesAndReturns()
    {
        StateWidget *menu = StateWidget::getInstance();
        menu->setParent(main);
        menu->show();
        QVERIFY(menu->findChild<QToolButton *>(QStringLiteral("btnScrewdriver"))->isHidden());
        QSignalSpy title(menu, &StateWidget::vw_WidgetTitle);
        QTest::mouseClick(menu->findChild<QToolButton *>(QStringLiteral("btnLaserState")), Qt::LeftButton);
        QCOMPARE(title.count(), 1);
        QCOMPARE(title.at(0), (QVariantList{2, 9, 0}));
        QPointer<QWidget> page = TeachBoxWidgetFoundation::findMainPage(QStringLiteral("btnLaserState"));
        QVERIFY(page);
        QVERIFY(page->isVisible());

        bool called = false;
        StateWidget::registerPage(QStringLiteral("btnSystemState"), [&called]() -> QWidget * {
            called = true;
            return nullptr;
        });
        QTest::mouseClick(menu->findChild<QToolButton *>(QStringLiteral("btnSystemState")), Qt::LeftButton);
        QVERIFY(called);
        QCOMPARE(title.last(), (QVariantList{2, 8, 0}));

        menu->returnMainPage();
        QTRY_VERIFY(page.isNull());
        QCOMPARE(title.last(), (QVariantList{2, 0, 0}));
        QCOMPARE(currentWndPage, 13);
    }

    void startWindowInSimulation()
    {
        // A customer picture in the customisation folder replaces the built-in one.
        QCOMPARE(WaitingWnd::startImagePath(), QStringLiteral(":/new/picture/Resources/res/windosStartImage.png"));
        QVERIFY(!QPixmap(WaitingWnd::startImagePath()).isNull());
        QDir().mkpath(DevicePaths::appPath(QStringLiteral("change")));
        QPixmap custom(10, 10);
        custom.fill(Qt::red);
        QVERIFY(custom.save(DevicePaths::appPath(QStringLiteral("change/windosStartImage.png"))));
        QCOMPARE(WaitingWnd::startImagePath(), DevicePaths::appPath(QStringLiteral("change/windosStartImage.png")));

        // A simulating pendant counts as connected: the window hides itself
        // after its first check and never shows the mask.
        App::Simulation = true;
        WaitingWnd *start = WaitingWnd::getInstance();
        App::Simulation = false;
        start->setParent(main);
        start->show();
        QVERIFY(start->connected);
        QVERIFY(!mask->isVisible());
        QTRY_VERIFY(!start->isVisible());

        QSignalSpy up(start, &WaitingWnd::sendconnect);
        QSignalSpy down(start, &WaitingWnd::sendnotconnect);
        start->ConnectState(0);
        QVERIFY(!start->connected);
        QCOMPARE(down.count(), 1);
        start->ConnectState(1);
        QVERIFY(start->connected);
        QCOMPARE(up.count(), 1);
        start->ConnectState(0);
    }

    void runningStateContainer()
    {
        ShowRunningStateWidget *container = ShowRunningStateWidget::getInstance();
        container->setParentWidget(main);
        QCOMPARE(container->reviewVariables(), (QStringList{"0", "0", "0", "0", "0", "0"}));
        QCOMPARE(container->reviewCategory(), 1);
        container->setReviewVariables({QStringLiteral("GI001"), QStringLiteral("GI002"), QStringLiteral("GI003")});
        QCOMPARE(container->reviewVariables(),
                 (QStringList{"GI001", "GI002", "GI003", "0", "0", "0"}));
        QCOMPARE(static_cast<QWidget *>(ShowRunningStateWidget::existing()), static_cast<QWidget *>(container));
        container->show();

        // Operator: the level guard refuses, no page opens.
        QTest::mouseClick(container->findChild<QToolButton *>(QStringLiteral("variableButton")), Qt::LeftButton);
        QVERIFY(!container->findChild<ScreenPlaceholder *>(QStringLiteral("variableButton")));
        QCOMPARE(toastTexts().size(), 1);
        clearToasts();

        // Technician with the link down: IO refused though boards exist.
        App::userLevel = 1;
        App::ioInitDone = true;
        App::ioBoardCount = 2;
        QTest::mouseClick(container->findChild<QToolButton *>(QStringLiteral("ioStatusButton")), Qt::LeftButton);
        QCOMPARE(toastTexts(), QStringList{QStringLiteral("IO初始化失败，请稍后重试")});
        clearToasts();

        App::pendingOperation = 3;
        QTest::mouseClick(container->findChild<QToolButton *>(QStringLiteral("ShortcutKeys")), Qt::LeftButton);
        QCOMPARE(toastTexts(), QStringList{QStringLiteral("正在执行修改速度操作，不允许操作！")});
        App::pendingOperation = 0;

        QTest::mouseClick(container->findChild<QToolButton *>(QStringLiteral("MachineCoord")), Qt::LeftButton);
        auto *page = container->findChild<ScreenPlaceholder *>(QStringLiteral("MachineCoord"));
        QVERIFY(page && page->isVisible());
        emit page->returnRequested();
        QTRY_VERIFY(!container->findChild<ScreenPlaceholder *>(QStringLiteral("MachineCoord")));
    }

private:
    MainWindowStub *main = nullptr;
    PopMaskStub *mask = nullptr;
};

QTEST_MAIN(TestPopups)
#include "tst_popups.moc"
