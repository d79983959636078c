// The IO model shared by the IO pages: board offsets and global ports, the
// rows of a 16-row page, and the exact set requests the pages send for a
// click or an entered value, with the user level, the operating mode and a
// failed send taken into account.
#include "../robot/robotfixture.h"

#include "inputoutputstatus.h"
#include "iomodel.h"
#include "iostatusstackwidget.h"
#include "screenevents.h"
#include "lineeditwidget.h"
#include "switchbutton.h"

#include <QLabel>
#include <QTableWidget>
#include <QtTest>

using namespace RobotFixture;

namespace {
IoBoardConfig board(int din, int dout, int ain, int aout)
{
    IoBoardConfig b;
    b.digitalPortCounts = {din, dout};
    b.analogPortCounts = {ain, aout};
    return b;
}
} // namespace

class TestIoPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete main; }
    void init();
    void cleanup();

    void modelNumbersPortsOverBoards();
    void modelValueLists();
    void analogTextIsCheckedBeforeSending_data();
    void analogTextIsCheckedBeforeSending();
    void statusPageRowsAndPaging();
    void switchingAnOutputSendsItsGlobalPort();
    void outputsNeedTheLevelAndASuccessfulSend();
    void analogOutputSendsItsValue();
    void functionPageFillsBoardRows();
    void statusPageClosesWhenAModeIsEntered();

private:
    void configure(const QVector<IoBoardConfig> &boards);
    InputOutputStatus *openStatus();
    ControllerSimulator *sim = nullptr;
    Robot *robot = nullptr;
    TestSupport::StandInMainWindow *main = nullptr;
    QPointer<QWidget> page;
};

void TestIoPages::initTestCase()
{
    sim = new ControllerSimulator(this);
    robot = startSharedRobot(sim);
    QVERIFY(robot);
    sim->setAliveInterval(0);
    main = new TestSupport::StandInMainWindow;
}

void TestIoPages::init()
{
    resetState(robot, sim);
    configure({board(24, 16, 4, 2), board(8, 8, 2, 3)});
}

void TestIoPages::cleanup()
{
    delete page;
    TestSupport::clearToasts();
}

void TestIoPages::configure(const QVector<IoBoardConfig> &boards)
{
    robot->ioBoards = boards;
    App::ioBoardCount = boards.size();
    App::ioInitDone = true;
}

InputOutputStatus *TestIoPages::openStatus()
{
    auto *p = new InputOutputStatus;
    page = p;
    p->show();
    return p;
}

void TestIoPages::modelNumbersPortsOverBoards()
{
    const IoModel m(robot->ioBoards, 2);
    QCOMPARE(m.offset(IoModel::Din, 1), 24);
    QCOMPARE(m.globalPort(IoModel::Din, 1, 1), 25);
    QCOMPARE(m.globalPort(IoModel::Dout, 1, 3), 19);
    QCOMPARE(m.globalPort(IoModel::Dout, 1, 9), 0);      // board 2 has 8 outputs
    QCOMPARE(m.globalPort(IoModel::Aout, 2, 1), 0);      // no third board
    QCOMPARE(m.total(IoModel::Din), 32);
    QCOMPARE(IoModel::pageCount(24), 2);
    QCOMPARE(IoModel::pageCount(32), 2);
    QCOMPARE(IoModel::pageCount(16), 1);
    QCOMPARE(m.rowsOnPage(IoModel::Din, 0, 0), 16);
    QCOMPARE(m.rowsOnPage(IoModel::Din, 0, 1), 8);
    QCOMPARE(m.rowsOnPage(IoModel::Din, 1, 0), 8);
    const IoModel none(robot->ioBoards, 0);
    QCOMPARE(none.total(IoModel::Din), 0);
}

void TestIoPages::modelValueLists()
{
    const IoModel m(robot->ioBoards, 2);
    QByteArray states(128, 0);
    states[0] = 1;
    states[1] = 2;
    states[2] = char(-1);
    const QStringList din = m.digitalValues(IoModel::Din, states);
    QCOMPARE(din.size(), 32 + 16);
    QCOMPARE(din.mid(0, 4), (QStringList{"1", IoModel::noneText(), IoModel::noneText(), "0"}));
    const QStringList ain = m.analogValues(IoModel::Ain, JsonPayload::toBytes([] {
        Json::Value v; v["value"] = Json::Value(Json::arrayValue); v["value"].append(-1); v["value"].append(2.5); v["value"].append(0.9876543); return v; }()), -1);
    QCOMPARE(ain.size(), 6 + 16);
    QCOMPARE(ain.mid(0, 4), (QStringList{IoModel::noneText(), "2.5", "0.987654", "0"}));
    QVERIFY(m.analogValues(IoModel::Ain, "not json", 4).isEmpty());
    QCOMPARE(IoModel::doutPayload(17, 1), QByteArray("{\"port\":17,\"status\":1}\n"));
    QCOMPARE(IoModel::aoutPayload(2, 7.25), QByteArray("{\"port\":2,\"value\":7.250}\n"));
}

void TestIoPages::analogTextIsCheckedBeforeSending_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0") << "0" << true;
    QTest::newRow("10") << "10" << true;
    QTest::newRow("5.5") << "5.5" << true;
    QTest::newRow("-0.1") << "-0.1" << false;
    QTest::newRow("10.01") << "10.01" << false;
    QTest::newRow("empty, never 0 V") << "" << false;
    QTest::newRow("letters, never 0 V") << "abc" << false;
}

void TestIoPages::analogTextIsCheckedBeforeSending()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    double v = -1;
    QCOMPARE(IoModel::parseAnalogOutput(text, &v), accepted);
}

void TestIoPages::statusPageRowsAndPaging()
{
    InputOutputStatus *p = openStatus();
    QVERIFY(sim->waitFor(0x3605, 1, 3000));
    QCOMPARE(payloads(sim, 0x3605).first(), QString());
    auto rowShown = [p](int r) { return !p->findChild<QLabel *>(QStringLiteral("io_port%1_label").arg(r))->isHidden(); };
    auto rowName = [p](int r) { return p->findChild<QLabel *>(QStringLiteral("io_port%1_label").arg(r))->text(); };
    QTRY_COMPARE(rowName(16), QStringLiteral("DIN[16]"));
    QVERIFY(rowShown(16));
    auto *down = p->findChild<QPushButton *>(QStringLiteral("PageDown"));
    auto *up = p->findChild<QPushButton *>(QStringLiteral("PageUp"));
    QVERIFY(!up->isEnabled());
    down->click();
    QCOMPARE(rowName(1), QStringLiteral("DIN[17]"));
    QCOMPARE(rowName(8), QStringLiteral("DIN[24]"));
    QVERIFY(rowShown(8));
    QVERIFY(!rowShown(9));
    QVERIFY(p->findChild<QLabel *>(QStringLiteral("io_Port_label"))->isHidden());
    QVERIFY(!down->isEnabled());
    // Board 2: 8 inputs, global 25 to 32, no paging; board 1 keeps its page.
    p->selectBoard(1);
    QTRY_COMPARE(rowName(1), QStringLiteral("DIN[1]"));
    QVERIFY(!rowShown(9));
    QVERIFY(down->isHidden());
    QCOMPARE(p->pageIndex(IoModel::Din, 0), 1);
    // DOUT of board 1 (16): one full page of switches.
    p->selectBoard(0);
    p->selectKind(IoModel::Dout);
    QVERIFY(sim->waitFor(0x3602, 1, 3000));
    QTRY_VERIFY(!p->findChild<SwitchButton *>(QStringLiteral("IO1DoutEnable16"))->isHidden());
    QVERIFY(down->isHidden());
}

// A mode the main window enters closes the page (it hears it itself).
void TestIoPages::statusPageClosesWhenAModeIsEntered()
{
    QPointer<InputOutputStatus> p = openStatus();
    emit ScreenEvents::instance()->operationModeEntered(2);
    QTRY_VERIFY(p.isNull());
}

void TestIoPages::switchingAnOutputSendsItsGlobalPort()
{
    InputOutputStatus *p = openStatus();
    p->selectKind(IoModel::Dout);
    p->selectBoard(1);
    QVERIFY(sim->waitFor(0x3602, 1, 3000));
    auto *sw = p->findChild<SwitchButton *>(QStringLiteral("IO1DoutEnable3"));
    QVERIFY(sw->isEnabled());
    sw->click();
    QVERIFY(sim->waitFor(0x3601, 1, 3000));
    QCOMPARE(payloads(sim, 0x3601), QStringList{R"({"port":19,"status":1})"});
    // The controller now reports it on (an answer to an earlier query may
    // show the old state first).
    QTRY_VERIFY(sw->isOn);
    QTRY_COMPARE(p->values(IoModel::Dout).value(18), QStringLiteral("1"));
}

void TestIoPages::outputsNeedTheLevelAndASuccessfulSend()
{
    InputOutputStatus *p = openStatus();
    p->selectKind(IoModel::Dout);
    QVERIFY(sim->waitFor(0x3602, 1, 3000));
    auto *sw = p->findChild<SwitchButton *>(QStringLiteral("IO1DoutEnable1"));
    App::userLevel = 0;
    sw->click();
    QVERIFY(toastTexts().join(QString()).contains(QStringLiteral("操作员无权进行")));
    QVERIFY(!sw->isOn);
    App::userLevel = 1;
    App::Simulation = true;   // the request cannot go out
    sw->click();
    QVERIFY(!sw->isOn);
    App::Simulation = false;
    QVERIFY(sim->waitFor(0x3602, sim->count(0x3602) + 1, 3000));
    QCOMPARE(sim->count(0x3601), 0);
}

void TestIoPages::analogOutputSendsItsValue()
{
    InputOutputStatus *p = openStatus();
    p->selectKind(IoModel::Aout);
    p->selectBoard(1);
    auto *edit = p->findChild<DigitalLineEdit *>(QStringLiteral("io_currentNumber2_edit"));
    QVERIFY(edit->isEnabled());
    for (const QString &bad : {QStringLiteral("abc"), QStringLiteral("10.5"), QStringLiteral("-1")}) {
        edit->setText(bad);
        emit edit->finishType();
    }
    QVERIFY(toastTexts().contains(QStringLiteral("参数不规范！")));
    QCOMPARE(sim->count(0x3607), 0);
    edit->setText(QStringLiteral("10"));
    emit edit->finishType();
    QVERIFY(sim->waitFor(0x3607, 1, 3000));
    QCOMPARE(payloads(sim, 0x3607), QStringList{R"({"port":4,"value":10.0})"});
    // A row past the board's last output sends nothing.
    auto *beyond = p->findChild<DigitalLineEdit *>(QStringLiteral("io_currentNumber4_edit"));
    beyond->setText(QStringLiteral("1"));
    emit beyond->finishType();
    QVERIFY(sim->waitFor(0x3608, sim->count(0x3608) + 1, 3000));
    QCOMPARE(sim->count(0x3607), 1);
}

void TestIoPages::functionPageFillsBoardRows()
{
    auto *p = new IoStatusStackWidget;
    page = p;
    p->show();
    QVERIFY(sim->waitFor(0x2F12, 1, 3000));
    QCOMPARE(payloads(sim, 0x2F12).first(), QStringLiteral(R"({"type":1})"));
    auto cell = [p](int r) { return p->findChild<QLabel *>(QStringLiteral("IOStateLabel%1").arg(r)); };
    QTRY_COMPARE(cell(1)->text(), QStringLiteral("DIN 1 功能"));
    QCOMPARE(cell(4)->text(), QStringLiteral("无"));   // an empty function
    p->selectBoard(1);
    QTRY_COMPARE(cell(1)->text(), QStringLiteral("DIN 25 功能"));
    QVERIFY(cell(9)->isHidden());
    p->selectKind(IoModel::Dout);
    QVERIFY(sim->waitFor(0x2F12, 2, 3000));
    QCOMPARE(payloads(sim, 0x2F12).at(1), QStringLiteral(R"({"type":2})"));
    QTRY_COMPARE(cell(1)->text(), QStringLiteral("DOUT 17 功能"));
}

QTEST_MAIN(TestIoPages)
#include "tst_iopages.moc"
