// The screens around the program as an operator reaches them: a global
// number and a global point edited through the variable menu, every status
// and running-state monitor page opened from its menu and left again, and
// the reachability of every screen the program has built: each is opened
// once from the main window through taps, or named with the later work that
// brings its way in.
#include "operator.h"

#include "controllersimulator.h"
#include "screenlinks.h"
#include "shortcutkeyswidget.h"

#include <algorithm>
#include <type_traits>

using TestSupport::Operator;
namespace Journeys = TestSupport::Journeys;

namespace {

// A screen and the taps that reach it from the main window: each step is
// an object name to tap (or "view/text": the row of a table reading text); `shown` is what a person then sees of the screen,
// `leave` the tap that leaves it (empty: the next menu button leaves it).
struct Way {
    const char *screen;
    QStringList taps;
    const char *shown;
    const char *leave;
};

// Built screens whose way in comes with later work: the reason a person
// cannot open them yet.
struct NoWayIn {
    const char *screen;
    const char *why;
};

const NoWayIn kNoWayIn[] = {
    {"IO board configuration page (IoConfigPage)",
     "the settings hub's IO settings menu: issue 48, \"IO configuration screens, remote control and Modbus programs\""},
    {"screwdriver status page (ScrewStatus)",
     "the state menu keeps its button hidden for the whole run; no screen opens it"},
};

} // namespace

class TestOperatorScreens : public QObject
{
    Q_OBJECT
    TestSupport::OperatorBench bench;

    QList<Way> ways() const
    {
        return {
            {"user page", {"btnUser"}, "UserStackedWidget", nullptr},
            {"job list", {"btnProject"}, "NewProject_Button", nullptr},
            {"program editor", {"btnJobFile"}, "CommandInsert", nullptr},
            {"instruction catalogue", {"btnJobFile", "m_pJobCmdTableWidget/开始", "m_pBtnInsert"}, "m_pListWidgetCommadType", "m_pBtnCommandListCancel"},
            {"log page", {"btnLog"}, "LogWidget", nullptr},
            {"variable menu", {"btnVar"}, "btnGlobalVariant", nullptr},
            {"global numbers", {"btnVar", "btnGlobalVariant"}, "tableWidgetGlobalVariant", "m_pBtnGlobalVarReturn"},
            {"global points", {"btnVar", "btnGlobalPosition"}, "listWidgetPosname", "m_pBtnGlobalPosReturn"},
            {"state menu", {"btnState"}, "btnSystemState", nullptr},
            {"input/output status", {"btnState", "btnInputOutputSetting"}, "InputOutputStatus", "io_returnButton"},
            {"IO function status", {"btnState", "btnIOStateSetting"}, "IoStatusStackWidget", "gReturnButton_IOState"},
            {"system state", {"btnState", "btnSystemState"}, "retButton_systemstate", "retButton_systemstate"},
            {"laser status", {"btnState", "btnLaserState"}, "LaserStatus", "tech_returnButton"},
            {"settings hub", {"btnSetting"}, "BtnBackgroundTaskSetting", nullptr},
            {"background tasks", {"btnSetting", "BtnBackgroundTaskSetting"}, "PthreadWidget", nullptr},
            {"shortcut keys", {"ShortcutKeys"}, "ShortCutKeysWidget", "sck_back"},
            {"machine coordinates", {"MachineCoord"}, "MachineCoordWidget", "coord_back"},
            {"variable review", {"variableButton"}, "VariableReview", "cmd_back"},
            {"program operation", {"ProgramOperation"}, "ProgramOperationWidget", "pro_back"},
            {"motor torque", {"MotorTorque"}, "MotorTorqueWidget", "torque_back"},
            {"instruction history", {"historyCMD"}, "HistoryCmdWidget", "cmd_back"},
            {"following error", {"followError"}, "FollowErrorWidget", "FollowError_back"},
            {"IO review", {"ioStatusButton"}, "IOReviewWiget", "cmd_back"},
            // The process choice of the status bar: welding opens its
            // manual-operation pop-up, "通用" closes it.
            {"welding manual operation", {"m_pWidgetTechnologyState", "buttonWidgetForWeld"}, "WeldManulOperate", nullptr},
            {"process choice", {"m_pWidgetTechnologyState"}, "buttonWidgetForNormal", "buttonWidgetForNormal"},
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(bench.start());
        OP(Journeys::logIn(bench.op, QStringLiteral("技术员")));
    }
    void cleanup() { QVERIFY2(bench.faults().isEmpty(), qPrintable(bench.faults().join(QLatin1Char('\n')))); }

    void editsAGlobalNumber();
    void editsAGlobalPoint();
    void opensAndLeavesEveryStatusAndMonitorPage_data();
    void opensAndLeavesEveryStatusAndMonitorPage();
    void reachesEveryBuiltScreen();
};

void TestOperatorScreens::editsAGlobalNumber()
{
    Operator &op = bench.op;
    OP(op.tap("btnVar"));
    OP(op.tap("btnGlobalVariant"));
    OP(op.waitShown("tableWidgetGlobalVariant"));
    QString name;
    OP(op.waitFor([&] { return !(name = op.column("tableWidgetGlobalVariant", 0).value(0)).isEmpty(); },
                  QStringLiteral("the first global number's name")));
    OP(op.tapRow("tableWidgetGlobalVariant", name));
    OP(op.tap("m_pBtnGlobalVarModify"));
    QCOMPARE(op.textOf("m_pBtnGlobalVarModify"), QStringLiteral("保存"));
    // The value field of the row takes the number keyboard, which opens
    // over the page: the page lies inside the main window.
    OP(op.typeInCell("tableWidgetGlobalVariant", name, 1, QStringLiteral("42")));
    OP(op.tap("m_pBtnGlobalVarModify"));
    OP(op.waitText("m_pBtnGlobalVarModify", QStringLiteral("修改")));
    OP(op.waitFor([&] { return bench.sim->count(0x5607) == 1; }, QStringLiteral("the value sent to the controller")));
    // Saved once the controller's copy, asked again, holds it.
    OP(op.waitToast(name + QStringLiteral(" 已保存")));
    OP(op.tap("m_pBtnGlobalVarReturn"));
    OP(op.waitShown("btnGlobalVariant"));
}

void TestOperatorScreens::editsAGlobalPoint()
{
    Operator &op = bench.op;
    OP(op.tap("btnVar"));
    OP(op.tap("btnGlobalPosition"));
    OP(op.waitShown("listWidgetPosname"));
    QString name;
    OP(op.waitFor([&] { return !(name = op.column("listWidgetPosname", 0).value(0)).isEmpty(); },
                  QStringLiteral("the first global point's name")));
    OP(op.tapRow("listWidgetPosname", name));
    // A person waits until the page shows where the robot stands.
    OP(op.waitFor([&] {
        const QStringList current = op.column("tableWidgetCurrentPos", 1);
        return !current.isEmpty() && std::none_of(current.begin(), current.end(), [](const QString &v) {
            bool number = false;
            v.toDouble(&number);
            return !number;
        });
    }, QStringLiteral("the current position on the global point page")));
    OP(op.tap("m_pBtnGlobalPosModify"));
    OP(op.waitText("m_pBtnGlobalPosModify", QStringLiteral("保存")));
    // The point takes where the robot stands, and is saved.
    OP(op.tap("pbtnWriteCurrentPos"));
    OP(op.tap("m_pBtnGlobalPosModify"));
    OP(op.waitText("m_pBtnGlobalPosModify", QStringLiteral("修改")));
    OP(op.waitFor([&] { return bench.sim->count(0x5604) == 1; }, QStringLiteral("the point sent to the controller")));
    OP(op.waitToast(name + QStringLiteral("点已保存")));
    OP(op.tap("m_pBtnGlobalPosReturn"));
    OP(op.waitShown("btnGlobalPosition"));
}

void TestOperatorScreens::opensAndLeavesEveryStatusAndMonitorPage_data()
{
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("menuButton");
    for (const Way &w : ways()) {
        if (!w.leave || w.taps.size() > 2)
            continue;
        const bool status = w.taps.first() == QLatin1String("btnState");
        const bool monitor = w.taps.size() == 1;
        if (!status && !monitor)
            continue;
        QTest::newRow(w.screen) << w.taps << QString::fromLatin1(w.shown) << QString::fromLatin1(w.leave)
                                << (status ? w.taps.at(1) : w.taps.first());
    }
}

void TestOperatorScreens::opensAndLeavesEveryStatusAndMonitorPage()
{
    QFETCH(QStringList, taps);
    QFETCH(QString, shown);
    QFETCH(QString, leave);
    QFETCH(QString, menuButton);
    // The main window looks the shortcut keys page up for the speed it
    // shows; the page offers that link on another branch of this work.
    if (shown == QLatin1String("ShortCutKeysWidget") && !std::is_base_of<ShortcutKeysLink, ShortCutKeysWidget>::value)
        QSKIP("the shortcut keys page does not offer the link the main window looks for yet");
    Operator &op = bench.op;
    for (const QString &t : taps)
        OP(op.tap(t));
    OP(op.waitShown(shown));
    // The page lies inside the main window, and a person reaches its
    // return button.
    OP(op.tap(leave));
    OP(op.waitHidden(shown));
    // Back on the menu: its button takes taps again.
    QVERIFY2(op.isUsable(menuButton), qPrintable(op.onScreen()));
}

void TestOperatorScreens::reachesEveryBuiltScreen()
{
    Operator &op = bench.op;
    // The program editor and its catalogue need an open job.
    OP(Journeys::makeJob(op, QStringLiteral("REACH1")));
    QStringList unreachable;
    for (const Way &w : ways()) {
        if (QLatin1String(w.shown) == QLatin1String("ShortCutKeysWidget")
            && !std::is_base_of<ShortcutKeysLink, ShortCutKeysWidget>::value)
            continue; // see opensAndLeavesEveryStatusAndMonitorPage
        bool reached = true;
        for (const QString &t : w.taps)
            reached = reached && (t.contains(QLatin1Char('/')) ? op.tapRow(t.section(QLatin1Char('/'), 0, 0), t.section(QLatin1Char('/'), 1))
                                                                : op.tap(t));
        reached = reached && op.waitShown(QString::fromLatin1(w.shown), 5000);
        if (!reached) {
            unreachable << QStringLiteral("%1: %2").arg(QLatin1String(w.screen), Operator::failure());
            continue;
        }
        if (w.leave)
            OP(op.tap(QString::fromLatin1(w.leave)));
    }
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(QLatin1Char('\n'))));
    for (const NoWayIn &n : kNoWayIn)
        qInfo("no way in yet: %s (%s)", n.screen, n.why);
}

VELMO_OPERATOR_MAIN(TestOperatorScreens)
#include "tst_operator_screens.moc"
