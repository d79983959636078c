// The image-button release dispatch by object name, against stand-in
// screens registered under their names and offering the named slots.
#include "app.h"
#include "buttondispatch.h"
#include "buttonwidget.h"
#include "maskwidget.h"
#include "popwidget.h"
#include "robot.h"
#include "robottypes.h"
#include "snackbarmessage.h"
#include "teachboxwidgetfoundation.h"
#include "testsupport.h"

#include <QStackedWidget>
#include <QtTest>

namespace {
QStringList g_calls;
}

class CMainInterface : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    CMainInterface()
        : TeachBoxWidgetFoundation(QStringLiteral("mainWindow"), QPointer<QWidget>(this), 0)
    {
        setFixedSize(1181, 600);
        (new MaskWidget(this))->hide();
    }
public slots:
    void showTeachModePopWidget() { g_calls << "showTeachModePopWidget"; }
    void showCoordPopWidget() { g_calls << "showCoordPopWidget"; }
};

class StateBarForTeachModePopWidget : public PopWidget
{
    Q_OBJECT
public:
    StateBarForTeachModePopWidget()
        : PopWidget(QStringLiteral("stateBarForTeachModePopWidget"), QPoint(100, 60), QSize(100, 120))
    {
    }
    Q_INVOKABLE void selectTeachMode() { g_calls << "selectTeachMode"; }
    Q_INVOKABLE void selectRunMode() { g_calls << "selectRunMode"; }
    Q_INVOKABLE void selectRemoteMode() { g_calls << "selectRemoteMode"; }
};

class StateBarForSpeedPopWidget : public PopWidget
{
    Q_OBJECT
public:
    StateBarForSpeedPopWidget()
        : PopWidget(QStringLiteral("stateBarForSpeedPopWidget"), QPoint(300, 60), QSize(170, 60))
    {
        for (const char *name : {"buttonWidgetFor3_", "buttonWidgetFor2_", "buttonWidgetFor1_", "buttonWidgetFor1",
                                 "buttonWidgetFor5", "buttonWidgetFor15", "buttonWidgetFor25", "buttonWidgetFor50",
                                 "buttonWidgetFor75", "buttonWidgetFor90", "buttonWidgetFor100"}) {
            auto *b = new QWidget(this);
            b->setObjectName(QLatin1String(name));
        }
    }
    void expand()
    {
        resize(170, 390);
        for (QWidget *b : findChildren<QWidget *>(QRegularExpression(QStringLiteral("^buttonWidgetFor\\d"))))
            b->show();
    }
public slots:
    void onCurrentClicked() { g_calls << "onCurrentClicked"; }
    void onMinusButtonClicked() { g_calls << "onMinusButtonClicked"; }
    void onAddButtonClicked() { g_calls << "onAddButtonClicked"; }
    void onValueButtonClicked(const int &value) { g_calls << QStringLiteral("onValueButtonClicked %1").arg(value); }
};

class PthreadWidget : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    PthreadWidget()
        : TeachBoxWidgetFoundation(QStringLiteral("PthreadWidget"), QPointer<QWidget>(this), 3)
    {
    }
public slots:
    void slot_jbpOperateyByWidget(int operation) { g_calls << QStringLiteral("slot_jbpOperateyByWidget %1").arg(operation); }
};

class JbpOperationForButtonPopWidget : public PopWidget
{
    Q_OBJECT
public:
    JbpOperationForButtonPopWidget()
        : PopWidget(QStringLiteral("JbpOperationForButtonPopWidget"), QPoint(500, 300), QSize(80, 112))
    {
    }
};

class CommandInsert : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    CommandInsert()
        : TeachBoxWidgetFoundation(QStringLiteral("commandinsert"), QPointer<QWidget>(this), 0)
    {
    }
public slots:
    void setSelectionMode(int mode) { g_calls << QStringLiteral("setSelectionMode %1").arg(mode); }
    void applyMultiSelection(int mode) { g_calls << QStringLiteral("applyMultiSelection %1").arg(mode); }
    void doCmdOperation(int op) { g_calls << QStringLiteral("doCmdOperation %1").arg(op); }
    void showLocalVariablePage(int mode) { g_calls << QStringLiteral("showLocalVariablePage %1").arg(mode); }
};

class CmdOperationForButtonPopWidget : public PopWidget
{
    Q_OBJECT
public:
    CmdOperationForButtonPopWidget()
        : PopWidget(QStringLiteral("CmdOperationForButtonPopWidget"), QPoint(600, 100), QSize(120, 300))
        , stack(new QStackedWidget(this))
    {
        stack->addWidget(new QWidget);
        stack->addWidget(new QWidget);
    }
    QStackedWidget *stack;
};

class VariateForButtonPopWidget : public PopWidget
{
    Q_OBJECT
public:
    VariateForButtonPopWidget()
        : PopWidget(QStringLiteral("VariateForButtonPopWidget"), QPoint(600, 400), QSize(80, 60))
    {
    }
};

class TestDispatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete main; }
    void init()
    {
        g_calls.clear();
        App::userLevel = 0;
        App::isResetJob = false;
        const auto toasts = SnackbarMessage::messageList;
        for (SnackbarMessage *t : toasts)
            delete t;
    }
    void jogNames_data();
    void jogNames();
    void robotTypeAxes_data();
    void robotTypeAxes();
    void releaseRows_data();
    void releaseRows();
    void permissionRowsCloseEitherWay_data();
    void permissionRowsCloseEitherWay();
    void instructionRowsLeavePopupOpen();
    void speedPopupFolds();

private:
    void release(const QString &name)
    {
        ButtonWidget button(main);
        button.setObjectName(name);
        button.resize(50, 30);
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
    }
    QStringList toasts()
    {
        QStringList out;
        for (SnackbarMessage *t : qAsConst(SnackbarMessage::messageList))
            out << t->text;
        return out;
    }
    CMainInterface *main = nullptr;
    StateBarForTeachModePopWidget *modePopup = nullptr;
    StateBarForSpeedPopWidget *speedPopup = nullptr;
    JbpOperationForButtonPopWidget *jbpPopup = nullptr;
    CmdOperationForButtonPopWidget *cmdPopup = nullptr;
    VariateForButtonPopWidget *variatePopup = nullptr;
    CommandInsert *editor = nullptr;
    PthreadWidget *tasks = nullptr;
};

void TestDispatch::initTestCase()
{
    TestSupport::resetScratchRoot();
    main = new CMainInterface;
    main->show();
    modePopup = new StateBarForTeachModePopWidget;
    speedPopup = new StateBarForSpeedPopWidget;
    jbpPopup = new JbpOperationForButtonPopWidget;
    cmdPopup = new CmdOperationForButtonPopWidget;
    variatePopup = new VariateForButtonPopWidget;
    editor = new CommandInsert;
    tasks = new PthreadWidget;
}

void TestDispatch::jogNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("axis");
    QTest::addColumn<bool>("positive");
    QTest::newRow("J1 minus") << "buttonWidgetForJ1Minus" << 1 << false;
    QTest::newRow("J7 plus") << "buttonWidgetForJ7Plus" << 7 << true;
    QTest::newRow("J8 is no jog key") << "buttonWidgetForJ8Plus" << 0 << false;
    QTest::newRow("lower case") << "buttonwidgetforj1plus" << 0 << false;
    QTest::newRow("keypad key") << "buttonWidget1" << 0 << false;
}

void TestDispatch::jogNames()
{
    QFETCH(QString, name);
    QFETCH(int, axis);
    QFETCH(bool, positive);
    bool dir = false;
    QCOMPARE(ButtonDispatch::jogAxis(name, &dir), axis);
    if (axis)
        QCOMPARE(dir, positive);
}

void TestDispatch::robotTypeAxes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("axes");
    const int table[][2] = {{0, 0}, {1, 6}, {4, 6}, {5, 5}, {6, 4}, {12, 4}, {13, 3}, {15, 3},
                            {16, 2}, {17, 7}, {18, 1}, {19, 0}, {-1, 0}};
    for (const auto &row : table)
        QTest::newRow(qPrintable(QStringLiteral("type %1").arg(row[0]))) << row[0] << row[1];
}

void TestDispatch::robotTypeAxes()
{
    QFETCH(int, type);
    QFETCH(int, axes);
    // The jog keys of the dispatch act up to these axes; 0 sets no limit.
    QCOMPARE(RobotTypes::axisCount(type), axes);
}

void TestDispatch::releaseRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("status field") << "m_pWidgetModeState" << QStringList{"showTeachModePopWidget"};
    QTest::newRow("coordinate field") << "m_pWidgetCoordState" << QStringList{"showCoordPopWidget"};
    QTest::newRow("mode pop-up, run") << "buttonWidgetForMode2" << QStringList{"selectRunMode"};
    QTest::newRow("mode pop-up, remote") << "buttonWidgetForMode3" << QStringList{"selectRemoteMode"};
    QTest::newRow("folded speed, current") << "buttonWidgetForCurrent" << QStringList{"onCurrentClicked"};
    QTest::newRow("folded speed, plus") << "buttonWidgetForPlus" << QStringList{"onAddButtonClicked"};
    QTest::newRow("folded speed ignores values") << "buttonWidgetFor50" << QStringList{};
    QTest::newRow("local variables") << "PartVariateButton" << QStringList{"showLocalVariablePage 0"};
    QTest::newRow("unknown name") << "somethingElse" << QStringList{};
}

void TestDispatch::releaseRows()
{
    QFETCH(QString, name);
    QFETCH(QStringList, calls);
    variatePopup->show();
    release(name);
    QCOMPARE(g_calls, calls);
    if (name == QLatin1String("PartVariateButton")) {
        QVERIFY(variatePopup->isHidden());
        QVERIFY(!App::buttonReleaseFlag);
    }
}

void TestDispatch::permissionRowsCloseEitherWay_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("toast");
    QTest::newRow("operator copies") << 0 << "CopyJbpButton" << QStringList{} << "操作员无权进行批量复制指令操作！";
    QTest::newRow("technician copies") << 1 << "CopyJbpButton" << QStringList{"slot_jbpOperateyByWidget 1"} << "";
    QTest::newRow("manager cuts") << 2 << "CutJbpButton" << QStringList{"slot_jbpOperateyByWidget 4"} << "";
    QTest::newRow("operator moves") << 0 << "MoveJbpButton" << QStringList{} << "操作员无权进行移动指令操作！";
}

void TestDispatch::permissionRowsCloseEitherWay()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    QFETCH(QStringList, calls);
    QFETCH(QString, toast);
    App::userLevel = level;
    jbpPopup->show();
    main->findChild<MaskWidget *>()->show();
    release(name);
    QCOMPARE(g_calls, calls);
    QCOMPARE(toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
    QVERIFY(jbpPopup->isHidden());
    QVERIFY(main->findChild<MaskWidget *>()->isHidden());
}

void TestDispatch::instructionRowsLeavePopupOpen()
{
    cmdPopup->show();
    cmdPopup->stack->setCurrentIndex(0);
    App::userLevel = 1;
    release(QStringLiteral("modeChangebutton_1"));
    QCOMPARE(cmdPopup->stack->currentIndex(), 1);
    release(QStringLiteral("selectall_2"));
    release(QStringLiteral("copybutton_1"));
    release(QStringLiteral("LogoutCmdButton"));
    release(QStringLiteral("downButton_2"));
    release(QStringLiteral("RunCurCmdButton"));
    App::isResetJob = true;
    release(QStringLiteral("RunCurCmdButton"));
    QCOMPARE(g_calls, (QStringList{"setSelectionMode 1", "applyMultiSelection 1", "doCmdOperation 1",
                                   "doCmdOperation 6", "doCmdOperation 9", "doCmdOperation 7"}));
    QVERIFY(cmdPopup->isVisible());
    App::userLevel = 0;
    release(QStringLiteral("pasteCmdButton"));
    QCOMPARE(toasts(), QStringList{QStringLiteral("操作员无权进行粘贴操作！")});
    QCOMPARE(g_calls.size(), 6);
}

void TestDispatch::speedPopupFolds()
{
    Robot::getInstance()->connected = false;
    speedPopup->expand();
    release(QStringLiteral("buttonWidgetFor25"));
    QCOMPARE(g_calls, QStringList{QStringLiteral("onValueButtonClicked 25")});
    QCOMPARE(toasts(), QStringList{QStringLiteral("请连接控制器！")});
    QCOMPARE(speedPopup->height(), 390);

    g_calls.clear();
    Robot::getInstance()->connected = true;
    release(QStringLiteral("buttonWidgetFor3_"));
    QCOMPARE(g_calls, QStringList{QStringLiteral("onValueButtonClicked 103")});
    QCOMPARE(speedPopup->height(), 60);
    QVERIFY(speedPopup->findChild<QWidget *>(QStringLiteral("buttonWidgetFor100"))->isHidden());
    QCOMPARE(speedPopup->frame->height(), 60);

    // Expanded: the current-value key folds through its own handler.
    g_calls.clear();
    speedPopup->expand();
    release(QStringLiteral("buttonWidgetForCurrent"));
    QCOMPARE(g_calls, QStringList{QStringLiteral("onCurrentClicked")});
    Robot::getInstance()->connected = false;
    speedPopup->resize(170, 60);
}

QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
