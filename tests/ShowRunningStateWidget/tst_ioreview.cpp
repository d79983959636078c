// The running-state IO panel against the simulator: the ports of the chosen
// board and kind two to a row, the set requests with their global port, the
// user level, the mode and a failed send, and the odd last cell.
#include "../robot/robotfixture.h"

#include "iomodel.h"
#include "ioreviewwiget.h"
#include "lineeditwidget.h"
#include "switchbutton.h"

#include <QtTest>

using namespace RobotFixture;

class TestIoReview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete main; }
    void init();
    void cleanup();
    void outputsOfTheChosenBoard();
    void analogOutputsAndTheOddLastCell();

private:
    ControllerSimulator *sim = nullptr;
    Robot *robot = nullptr;
    TestSupport::StandInMainWindow *main = nullptr;
    QPointer<IOReviewWiget> page;
};

void TestIoReview::initTestCase()
{
    sim = new ControllerSimulator(this);
    robot = startSharedRobot(sim);
    QVERIFY(robot);
    sim->setAliveInterval(0);
    main = new TestSupport::StandInMainWindow;
}

void TestIoReview::init()
{
    resetState(robot, sim);
    IoBoardConfig first, second;
    first.digitalPortCounts = {24, 16};
    first.analogPortCounts = {4, 2};
    second.digitalPortCounts = {8, 8};
    second.analogPortCounts = {2, 3};
    robot->ioBoards = {first, second};
    App::ioBoardCount = 2;
    App::ioInitDone = true;
    page = new IOReviewWiget;
    page->show();
}

void TestIoReview::cleanup()
{
    delete page;
    App::Simulation = false;
    TestSupport::clearToasts();
}

void TestIoReview::outputsOfTheChosenBoard()
{
    page->on_pushButton_2_clicked();   // DOUT
    page->on_ioNUM_2_clicked();        // board 2
    QCOMPARE(page->tableRows(), 4);
    QVERIFY(sim->waitFor(0x3602, 1, 3000));
    QTRY_COMPARE(page->nameText(0, 1), QStringLiteral("DOUT[5]"));
    auto *sw = page->findChild<SwitchButton *>(QStringLiteral("1_0"));
    QVERIFY(sw);

    // Refused: an operator, run mode, a request that cannot go out.
    App::userLevel = 0;
    sw->click();
    QVERIFY(toastTexts().join(QString()).contains(QStringLiteral("操作员无权进行")));
    App::userLevel = 1;
    robot->m_operationMode = RUN_MODE;
    sw->click();
    robot->m_operationMode = TEACH_MODE;
    App::Simulation = true;
    sw->click();
    QVERIFY(!sw->isOn);
    App::Simulation = false;

    // Board 2's first output is global port 17 (board 1 has 16).
    sw->click();
    QVERIFY(sw->isOn);
    QVERIFY(sim->waitFor(0x3601, 1, 3000));
    QCOMPARE(payloads(sim, 0x3601), QStringList{R"({"port":17,"status":1})"});
}

void TestIoReview::analogOutputsAndTheOddLastCell()
{
    page->on_pushButton_4_clicked();   // AOUT
    page->on_ioNUM_2_clicked();        // board 2: three outputs
    QCOMPARE(page->tableRows(), 2);
    QCOMPARE(page->cellPort(0, 1), 3);
    QCOMPARE(page->cellPort(1, 1), 0);
    QVERIFY(!page->valueCell(1, 1)->isEnabled());

    auto *edit = page->findChild<DigitalLineEdit *>(QStringLiteral("20"));   // right column, row 0: output 3
    QVERIFY(edit);
    edit->setText(QStringLiteral("abc"));
    emit edit->finishType();
    QVERIFY(toastTexts().contains(QStringLiteral("参数不规范！")));
    edit->setText(QStringLiteral("5"));
    emit edit->finishType();
    QVERIFY(sim->waitFor(0x3607, 1, 3000));
    QCOMPARE(sim->count(0x3607), 1);
    const Json::Value sent = sim->requests(0x3607).first().json;
    QCOMPARE(sent["port"].asInt(), 5);   // board 1 has two analog outputs
    QCOMPARE(sent["value"].asDouble(), 5.0);
}

QTEST_MAIN(TestIoReview)
#include "tst_ioreview.moc"
