// The global variable screens against the simulator: numeric variables and
// global points are read, edited under the mode and level checks, written,
// and reported saved only once the controller's copy reads back the same.
#include "../robot/robotfixture.h"

#include "helpers.h"
#include "lineeditwidget.h"
#include "numerlcalvarwidget.h"
#include "permissions.h"
#include "screenevents.h"
#include "variableselectwidget.h"
#include "varwidget.h"

#include <QToolButton>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

using namespace RobotFixture;

namespace {
// The rows of a table that lie whole inside its viewport (what a person can
// read), with no scroll bar showing.
int rowsWhollyShown(QTableWidget *t)
{
    int shown = 0;
    for (int r = 0; r < t->rowCount(); ++r) {
        if (t->isRowHidden(r))
            continue;
        const QRect cell = t->visualRect(t->model()->index(r, 0));
        if (cell.isValid() && t->viewport()->rect().contains(cell.adjusted(0, 0, 0, -2)))
            ++shown;
    }
    return t->horizontalScrollBar()->isVisible() || t->verticalScrollBar()->isVisible() ? -1 : shown;
}
} // namespace

class TestGlobalVariables : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete main; }
    void init();
    void cleanup();

    void numberTexts_data();
    void numberTexts();
    void numericPageReadsTenVariables();
    void numericWriteReadsBack();
    void numericRepliesLandOnlyUnderTheirName();
    void numericEditRefusedOutsideTeachMode();
    void operatorCannotOpenTheScreens();
    void globalPointEditAndTeach();
    void globalPointLateReplyIgnored();
    void externalPointIsFetchedByItsName();
    void externalPointIsSavedWithItsOwnConfiguration();
    void robotTypeChangeRelaysTheExternalTables();
    void coordinateSwitchConvertsTheStoredPoint();
    void cooperativePairShowsBothRobots();
    void enlargedLayout();
    void everyRowIsOnScreen();

private:
    ControllerSimulator *sim = nullptr;
    Robot *robot = nullptr;
    TestSupport::StandInMainWindow *main = nullptr;
};

void TestGlobalVariables::initTestCase()
{
    sim = new ControllerSimulator(this);
    robot = startSharedRobot(sim);
    QVERIFY(robot);
    sim->setAliveInterval(0);
    main = new TestSupport::StandInMainWindow;
    main->show();
}

void TestGlobalVariables::init()
{
    resetState(robot, sim);
    currentWnd = 3;
    App::isDeg = true;
}

void TestGlobalVariables::cleanup()
{
    App::cooperativeRobot = false;
    robot->m_robotSum = 1;
    screenMode = 0;
    TeachBoxWidgetFoundation::closeAllMainPages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TestSupport::clearToasts();
}

void TestGlobalVariables::numberTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("integer");
    QTest::addColumn<bool>("real");
    QTest::newRow("0") << "0" << true << true;
    QTest::newRow("-0") << "-0" << true << true;
    QTest::newRow("007") << "007" << false << false;
    QTest::newRow("1.5") << "1.5" << false << true;
    QTest::newRow(".5") << ".5" << false << false;
    QTest::newRow("1.") << "1." << false << false;
    QTest::newRow("1e5") << "1e5" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestGlobalVariables::numberTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, integer);
    QFETCH(bool, real);
    QCOMPARE(NumerlcalVarWidget::isIntegerText(text), integer);
    QCOMPARE(NumerlcalVarWidget::isRealText(text), real);
    QCOMPARE(VarWidget::isRealText(text), real);
}

void TestGlobalVariables::numericPageReadsTenVariables()
{
    // Opening the page tells a running-state review of the same variables.
    QSignalSpy opened(ScreenEvents::instance(), &ScreenEvents::globalVariablesOpened);
    QPointer<NumerlcalVarWidget> page = NumerlcalVarWidget::getInstance();
    QCOMPARE(opened.count(), 1);
    page->enterPage();
    QVERIFY(sim->waitFor(0x560b, 10, 3000));
    const QStringList sent = payloads(sim, 0x560b).mid(0, 10);
    QCOMPARE(sent.first(), QStringLiteral(R"({"varName":"GI001","varType":2})"));
    QCOMPARE(sent.last(), QStringLiteral(R"({"varName":"GI010","varType":2})"));
    QCOMPARE(page->rowName(9), QStringLiteral("GI010"));
    // Refreshed while shown.
    QVERIFY(sim->waitFor(0x560b, 20, 3000));
    page->selectTypeColumn(1);
    QTRY_COMPARE(page->rowName(0), QStringLiteral("GD001"));
}

void TestGlobalVariables::numericWriteReadsBack()
{
    QPointer<NumerlcalVarWidget> page = NumerlcalVarWidget::getInstance();
    page->enterPage();
    QVERIFY(sim->waitFor(0x560b, 10, 3000));
    page->selectRow(2);
    auto *modify = page->findChild<QPushButton *>(QStringLiteral("m_pBtnGlobalVarModify"));
    modify->click();
    QVERIFY(page->editing());
    page->valueEdit(2)->setText(QStringLiteral("1000000000"));
    modify->click();
    QVERIFY(toastTexts().contains(QStringLiteral(" 1000000000 整数型数值超限！")));
    QVERIFY(page->editing());
    page->valueEdit(2)->setText(QStringLiteral("12"));
    page->noteEdit(2)->setText(QStringLiteral("count"));
    modify->click();
    QVERIFY(sim->waitFor(0x5607, 1, 3000));
    QCOMPARE(payloads(sim, 0x5607), QStringList{R"({"varName":"GI003","varNote":"count","varType":2,"varValue":12.0})"});
    QVERIFY(!page->editing());
    QTRY_VERIFY(toastTexts().contains(QStringLiteral("GI003 已保存")));
    QTRY_COMPARE(page->rowValue(2), QStringLiteral("12"));
    QCOMPARE(page->rowNote(2), QStringLiteral("count"));
}

void TestGlobalVariables::numericRepliesLandOnlyUnderTheirName()
{
    QPointer<NumerlcalVarWidget> page = NumerlcalVarWidget::getInstance();
    page->enterPage();
    QVERIFY(sim->waitFor(0x560b, 10, 3000));
    QTRY_COMPARE(page->rowValue(0), QStringLiteral("0"));
    QSignalSpy replies(robot, &Robot::robot_get_oneglobalVariant);
    Json::Value late;
    late["varType"] = 2;
    late["varName"] = "GI011";   // page 2's first row, arriving on page 1
    late["varValue"] = 77;
    late["varNote"] = "late";
    sim->send(0x560c, late);
    Json::Value otherType = late;
    otherType["varName"] = "GD001";
    otherType["varType"] = 3;
    sim->send(0x560c, otherType);
    QTRY_VERIFY(replies.count() >= 2);
    QVERIFY(page->rowValue(0) != QStringLiteral("77"));
    QVERIFY(page->rowNote(0) != QStringLiteral("late"));
}

void TestGlobalVariables::numericEditRefusedOutsideTeachMode()
{
    QPointer<NumerlcalVarWidget> page = NumerlcalVarWidget::getInstance();
    page->enterPage();
    robot->m_operationMode = REMOTE_MODE;
    page->findChild<QPushButton *>(QStringLiteral("m_pBtnGlobalVarModify"))->click();
    QVERIFY(toastTexts().contains(QStringLiteral("远程模式不支持修改变量值")));
    QVERIFY(!page->editing());
    robot->m_operationMode = RUN_MODE;
    page->findChild<QPushButton *>(QStringLiteral("m_pBtnGlobalVarModify"))->click();
    QVERIFY(toastTexts().contains(QStringLiteral("运行模式不支持修改变量值")));
}

void TestGlobalVariables::operatorCannotOpenTheScreens()
{
    App::userLevel = 0;
    QPointer<variableSelectWidget> menu = variableSelectWidget::getInstance();
    menu->findChild<QToolButton *>(QStringLiteral("btnGlobalPosition"))->click();
    QVERIFY(toastTexts().contains(QStringLiteral("操作员无权进行全局位置操作！")));
    QVERIFY(TeachBoxWidgetFoundation::findMainPage(QStringLiteral("VarWidget")).isNull());
    menu->findChild<QToolButton *>(QStringLiteral("btnGlobalVariant"))->click();
    QVERIFY(TeachBoxWidgetFoundation::findMainPage(QStringLiteral("NumerlcalVarWidget")).isNull());
    QCOMPARE(sim->count(0x560b), 0);
}

void TestGlobalVariables::globalPointEditAndTeach()
{
    QPointer<VarWidget> page = VarWidget::getInstance();
    page->enterPage();
    QVERIFY(sim->waitFor(0x5605, 1, 3000));
    QCOMPARE(payloads(sim, 0x5605).first(), QStringLiteral(R"({"posName":"GP001","robot":1})"));
    QTRY_COMPARE(page->pointValueText(0), QStringLiteral("0.0000"));
    QCOMPARE(page->pointAxisName(0), QStringLiteral("J1"));
    QVERIFY(!page->pointRowShown(6));   // six axes
    auto *modify = page->findChild<QPushButton *>(QStringLiteral("m_pBtnGlobalPosModify"));

    // Refused outside teach mode.
    robot->m_operationMode = REMOTE_MODE;
    modify->click();
    QVERIFY(toastTexts().contains(QStringLiteral("远程模式不支持修改变量值")));
    QVERIFY(!page->editing());
    robot->m_operationMode = TEACH_MODE;

    // Teach from the current position, then change one axis and save.
    robot->robotType = R_GENERAL_6S;
    sim->state().robot(1).joints[0] = 12.5;
    sim->state().robot(1).joints[1] = -30;
    QTRY_COMPARE(page->currentPosText(0), QStringLiteral("12.5000"));
    modify->click();
    QVERIFY(page->editing());
    page->findChild<QPushButton *>(QStringLiteral("pbtnWriteCurrentPos"))->click();
    QCOMPARE(page->pointValueText(0), QStringLiteral("12.5000"));
    QCOMPARE(page->pointValueText(1), QStringLiteral("-30.0000"));
    page->setPointValueText(2, QStringLiteral("abc"));
    modify->click();
    QVERIFY(toastTexts().contains(QStringLiteral("abc 不是合理的数值！")));
    QVERIFY(page->editing());
    page->setPointValueText(2, QStringLiteral("10000.5"));
    modify->click();
    QVERIFY(toastTexts().contains(QStringLiteral("数值的范围应在[-10000-10000]")));
    page->setPointValueText(2, QStringLiteral("45.25"));
    page->setNote(QStringLiteral("pick"));
    modify->click();
    QVERIFY(sim->waitFor(0x5604, 1, 3000));
    const QString saved = payloads(sim, 0x5604).first();
    QVERIFY2(saved.startsWith(QStringLiteral(R"({"coord":0,"note":"pick","pos":[0,0,0,0,0,0,0,12.50,-30.0,45.250,)")), qPrintable(saved));
    QVERIFY(saved.endsWith(QStringLiteral(R"("posName":"GP001","robot":1})")));
    QVERIFY(!page->editing());
    // Reported saved once the read-back matches.
    QTRY_VERIFY(toastTexts().contains(QStringLiteral("GP001点已保存")));
    // Away and back: the controller's copy is what was written.
    page->selectName(QStringLiteral("GP002"));
    QTRY_COMPARE(page->pointValueText(0), QStringLiteral("0.0000"));
    page->selectName(QStringLiteral("GP001"));
    QTRY_COMPARE(page->pointValueText(0), QStringLiteral("12.5000"));
    QCOMPARE(page->pointValueText(1), QStringLiteral("-30.0000"));
    QCOMPARE(page->pointValueText(2), QStringLiteral("45.2500"));
    QCOMPARE(page->note(), QStringLiteral("pick"));
}

void TestGlobalVariables::globalPointLateReplyIgnored()
{
    QPointer<VarWidget> page = VarWidget::getInstance();
    page->enterPage();
    QTRY_VERIFY(page->pointValueText(0) != QStringLiteral("NAN"));
    const QString shown = page->pointValueText(0);
    QSignalSpy replies(robot, &Robot::robot_rec_globalPosition);
    Json::Value late;
    late["robot"] = 1;
    late["posName"] = "GP002";   // asked for before, answered after GP001 was chosen
    late["posValue"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < 14; ++i)
        late["posValue"].append(i == 7 ? 99.0 : 0.0);
    late["posValueDeg"] = late["posValue"];
    late["note"] = "late";
    sim->send(0x5606, late);
    Json::Value otherRobot = late;
    otherRobot["posName"] = "GP001";
    otherRobot["robot"] = 2;
    sim->send(0x5606, otherRobot);
    QTRY_VERIFY(replies.count() >= 2);
    QCOMPARE(page->pointValueText(0), shown);
    QVERIFY(page->note() != QStringLiteral("late"));
}

void TestGlobalVariables::externalPointIsFetchedByItsName()
{
    QPointer<VarWidget> page = VarWidget::getInstance();
    page->enterPage();
    page->selectKind(1);
    QVERIFY(sim->waitFor(0x561b, 1, 3000));
    QCOMPARE(payloads(sim, 0x561b).first(), QStringLiteral(R"({"robot":1,"varname":"GE001"})"));
    QTRY_COMPARE(page->extValueText(0), QStringLiteral("0.0000"));
    QCOMPARE(page->currentName(), QStringLiteral("GE001"));
    // A late answer for another external point stays off this one.
    QSignalSpy replies(robot, &Robot::robot_rec_globalExternPosition);
    Json::Value late;
    late["varname"] = "GE002";
    late["posValue"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < 21; ++i)
        late["posValue"].append(i == 7 ? 55.0 : 0.0);
    late["posValueDeg"] = late["posValue"];
    late["note"] = "late";
    sim->send(0x561c, late);
    QTRY_VERIFY(replies.count() >= 1);
    QCOMPARE(page->extValueText(0), QStringLiteral("0.0000"));
    QVERIFY(page->note() != QStringLiteral("late"));
}

// A GE point shows its own configuration; a save writes that one, never the
// configuration of the GP point shown before it.
void TestGlobalVariables::externalPointIsSavedWithItsOwnConfiguration()
{
    auto record = [](int config, int size) {
        Json::Value pos(Json::arrayValue);
        for (int i = 0; i < size; ++i)
            pos.append(i == 2 ? config : 0);
        return pos;
    };
    Json::Value gp;
    gp["robot"] = 1;
    gp["posName"] = "GP001";
    gp["pos"] = record(3, 14);
    gp["note"] = "";
    robot->sendCommand(0x5604, JsonPayload::toBytes(gp));
    Json::Value ge;
    ge["robot"] = 1;
    ge["varname"] = "GE001";
    ge["pos"] = record(5, 21);
    ge["note"] = "";
    robot->sendCommand(0x561a, JsonPayload::toBytes(ge));
    QVERIFY(sim->waitFor(0x561a, 1, 3000));
    sim->clearRequests();

    QPointer<VarWidget> page = VarWidget::getInstance();
    page->enterPage();
    QTRY_COMPARE(page->storedConfiguration, 3);
    page->selectKind(1);
    auto *configuration = page->findChild<QComboBox *>(QStringLiteral("pointConfiguration"));
    QTRY_COMPARE(configuration->currentIndex(), 6);   // 形态5
    QCOMPARE(page->storedConfiguration, 5);
    auto *modify = page->findChild<QPushButton *>(QStringLiteral("m_pBtnGlobalPosModify"));
    modify->click();
    QVERIFY(page->editing());
    modify->click();
    QVERIFY(sim->waitFor(0x561a, 1, 3000));
    QCOMPARE(sim->requests(0x561a).first().json["pos"][2].asInt(), 5);
}

// A robot type change rebuilds the external-axis tables for the new axis
// counts: sizes and the "O" rows.
void TestGlobalVariables::robotTypeChangeRelaysTheExternalTables()
{
    QPointer<VarWidget> page = VarWidget::getInstance();
    page->enterPage();
    page->selectKind(1);
    QVERIFY(!page->outerTablesShown());
    QCOMPARE(page->extOuterName(0), QStringLiteral(" "));
    RobotSlaveConfig config;
    config.syncSum = 2;
    robot->m_slaveConfigs = {config};
    page->slot_reflashVarWindow();
    QCOMPARE(page->extOuterName(0), QStringLiteral("O1"));
    QCOMPARE(page->extOuterName(1), QStringLiteral("O2"));
    QCOMPARE(page->extOuterName(2), QStringLiteral(" "));
    auto *outer = page->findChild<QTableWidget *>(QStringLiteral("tableOutterAxisPosition_outer"));
    QCOMPARE(outer->size(), QSize(125, 60));
    QCOMPARE(page->findChild<QTableWidget *>(QStringLiteral("tableOutterAxisPosition"))->width(), 125);
    robot->m_slaveConfigs.clear();
    page->slot_reflashVarWindow();
    QCOMPARE(page->extOuterName(0), QStringLiteral(" "));
    QCOMPARE(page->findChild<QTableWidget *>(QStringLiteral("tableOutterAxisPosition"))->width(), 231);
}

// A GP reply for robot 1 with the record in degrees and radians.
static Json::Value pointReply(const char *name, const QVector<double> &deg)
{
    Json::Value v;
    v["robot"] = 1;
    v["posName"] = name;
    v["posValue"] = Json::Value(Json::arrayValue);
    v["posValueDeg"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < deg.size(); ++i) {
        v["posValueDeg"].append(deg[i]);
        v["posValue"].append(i >= 10 && i <= 12 ? degToRad(deg[i]) : deg[i]);
    }
    v["note"] = "";
    return v;
}

void TestGlobalVariables::coordinateSwitchConvertsTheStoredPoint()
{
    QSignalSpy points(robot, &Robot::robot_rec_globalPosition);
    QPointer<VarWidget> page = VarWidget::getInstance();
    page->enterPage();
    // Every fetch of the entry answered before the scripted point.
    robot->sendCommand(0x2602, json(R"({"robot":1})"));
    QVERIFY(sim->waitFor(0x2602, 1, 3000));
    QTRY_VERIFY(points.count() >= sim->count(0x5605));
    auto *coord = page->findChild<QComboBox *>(QStringLiteral("coordnateSwitch"));
    // The controller holds GP001 in Cartesian coordinates, tool 2.
    sim->send(0x5606, pointReply("GP001", {1, 1, 0, 2, 0, 0, 0, 100, 200, 300, 90, 0, 45, 0}));
    QTRY_COMPARE(page->pointValueText(0), QStringLiteral("100.0000"));
    QCOMPARE(coord->currentIndex(), 1);
    QCOMPARE(page->pointAxisName(0), QStringLiteral("X"));

    // Browse mode: only the labels follow.
    coord->setCurrentIndex(0);
    QCOMPARE(page->pointAxisName(0), QStringLiteral("J1"));
    QCOMPARE(page->pointValueText(0), QStringLiteral("100.0000"));

    // Edit mode: the controller converts its copy of the point.
    page->findChild<QPushButton *>(QStringLiteral("m_pBtnGlobalPosModify"))->click();
    QVERIFY(page->editing());
    coord->setCurrentIndex(2);
    QCOMPARE(page->pointAxisName(0), QStringLiteral("TX"));
    QVERIFY(sim->waitFor(0x2a12, 1, 3000));
    const Json::Value asked = sim->requests(0x2a12).first().json;
    QCOMPARE(QString::fromStdString(asked["name"].asString()), QStringLiteral("GP001"));
    QCOMPARE(asked["targetCoord"].asInt(), 2);
    QCOMPARE(asked["robot"].asInt(), 1);
    QCOMPARE(int(asked["pos"].size()), 14);
    QCOMPARE(asked["pos"][0].asInt(), 1);
    QCOMPARE(asked["pos"][3].asInt(), 2);
    QCOMPARE(asked["pos"][7].asDouble(), 100.0);
    // Degrees of a Cartesian point go out in radians.
    QVERIFY(qAbs(asked["pos"][10].asDouble() - 1.5707963) < 1e-6);
    QVERIFY(qAbs(asked["pos"][12].asDouble() - 0.78539815) < 1e-6);
    // The controller's answer: every axis value moved by 10 per step between
    // the two systems.
    Json::Value answer(Json::objectValue);
    answer["robot"] = 1;
    answer["name"] = "GP001";
    Json::Value convertedPos(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < asked["pos"].size(); ++i) {
        const double x = asked["pos"][i].asDouble();
        convertedPos.append(i == 0 ? 2.0 : i == 1 ? 1.0 : i >= 7 ? x + 10.0 * (2 - asked["pos"][0].asInt()) : x);
    }
    answer["pos"] = convertedPos;
    answer["posDeg"] = convertedPos;
    sim->send(0x2a13, answer);
    QTRY_COMPARE(page->pointValueText(0), QStringLiteral("110.0000"));
    QCOMPARE(page->pointValueText(2), QStringLiteral("310.0000"));
    QVERIFY(page->editing());

    // A conversion answered for another point changes nothing.
    QSignalSpy converted(robot, &Robot::robot_receiveTransCoordPos);
    Json::Value late;
    late["name"] = "GP002";
    late["pos"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < 14; ++i)
        late["pos"].append(77.0);
    late["posDeg"] = late["pos"];
    sim->send(0x2a13, late);
    QTRY_COMPARE(converted.count(), 1);
    QCOMPARE(page->pointValueText(0), QStringLiteral("110.0000"));

    // The last point the controller sent is another one: nothing to convert.
    const int before = points.count();
    sim->send(0x5606, pointReply("GP002", {0, 0, 0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 5, 0}));
    QTRY_COMPARE(points.count(), before + 1);
    coord->setCurrentIndex(3);
    robot->sendCommand(0x2602, json(R"({"robot":1})"));
    QVERIFY(sim->waitFor(0x2602, 2, 3000));
    QCOMPARE(sim->count(0x2a12), 1);
}

void TestGlobalVariables::cooperativePairShowsBothRobots()
{
    App::cooperativeRobot = true;
    robot->m_robotSum = 2;
    sim->state().robot(1).joints[0] = 11.5;
    sim->state().robot(2).joints[0] = -7.25;
    QPointer<VarWidget> page = VarWidget::getInstance();
    page->enterPage();
    QVERIFY(page->positionTimer->isActive());
    page->selectKind(1);
    QVERIFY(page->multiRobotTimer->isActive());
    QVERIFY(!page->positionTimer->isActive());
    QVERIFY(page->outerTablesShown());
    QCOMPARE(page->extOuterName(5), QStringLiteral("O6"));
    QCOMPARE(page->extOuterName(6), QStringLiteral(" "));
    // Each tick asks for robot 1 in the shown system, then robot 2 in joints.
    QVERIFY(sim->waitFor(0x2f07, 2, 3000));
    QCOMPARE(payloads(sim, 0x2f07).mid(0, 2), (QStringList{R"({"coord":0,"robot":1})", R"({"coord":0,"robot":2})"}));
    QTRY_COMPARE(page->currentExtAxisText(0), QStringLiteral("11.5000"));
    QTRY_COMPARE(page->currentExtOuterText(0), QStringLiteral("-7.2500"));
    page->selectKind(0);
    QVERIFY(!page->multiRobotTimer->isActive());
    QVERIFY(page->positionTimer->isActive());
}

void TestGlobalVariables::enlargedLayout()
{
    QPointer<VarWidget> normal = new VarWidget;
    const QSize normalSize = normal->size();
    const QRect normalList = normal->findChild<QWidget *>(QStringLiteral("listWidgetPosname"))->geometry();
    delete normal;
    screenMode = 1;
    QPointer<VarWidget> large = new VarWidget;
    screenMode = 0;
    QCOMPARE(large->size(), QSize(int(normalSize.width() * 1.28), int(normalSize.height() * 1.28)));
    const QRect list = large->findChild<QWidget *>(QStringLiteral("listWidgetPosname"))->geometry();
    QCOMPARE(list, QRect(int(normalList.x() * 1.28), int(normalList.y() * 1.28), int(normalList.width() * 1.28), int(normalList.height() * 1.28)));
    QCOMPARE(large->findChild<QWidget *>(QStringLiteral("tableWidgetCoord"))->pos(), QPoint(524, 51));
    delete large;
}

// A page of ten numeric variables shows its ten rows, and a six-axis point
// its six axes, in the stored point and in the current position alike.
void TestGlobalVariables::everyRowIsOnScreen()
{
    QPointer<NumerlcalVarWidget> numbers = NumerlcalVarWidget::getInstance();
    numbers->enterPage();
    QVERIFY(QTest::qWaitForWindowExposed(numbers.data()));
    QCOMPARE(rowsWhollyShown(numbers->findChild<QTableWidget *>(QStringLiteral("tableWidgetGlobalVariant"))), 10);
    QCOMPARE(rowsWhollyShown(numbers->findChild<QTableWidget *>(QStringLiteral("tableWidgetGlobalVariantHead"))), 1);
    TeachBoxWidgetFoundation::closeAllMainPages();

    robot->robotType = R_GENERAL_6S;
    QPointer<VarWidget> points = VarWidget::getInstance();
    points->enterPage();
    QVERIFY(QTest::qWaitForWindowExposed(points.data()));
    for (const char *table : {"tableWidgetPointPos", "tableWidgetCurrentPos"})
        QVERIFY2(rowsWhollyShown(points->findChild<QTableWidget *>(QLatin1String(table))) == 6, table);
}

QTEST_MAIN(TestGlobalVariables)
#include "tst_globalvariables.moc"
