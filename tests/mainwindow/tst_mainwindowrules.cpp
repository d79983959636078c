// The status-bar and title-bar rules as tables: title keys, speed texts and
// stepping, coordinate labels, robot stepping and release numbers.
#include "mainwindowlogic.h"

#include <QtTest>

using namespace MainWindowLogic;

class TestMainWindowRules : public QObject
{
    Q_OBJECT
private slots:
    void titlePath_data();
    void titlePath();
    void titleToolCalibration();
    void countLabelGeometry_data();
    void countLabelGeometry();
    void speedTexts_data();
    void speedTexts();
    void speedStepping_data();
    void speedStepping();
    void coordLabel_data();
    void coordLabel();
    void robotStepping_data();
    void robotStepping();
    void robotLabel();
    void releaseNumbers_data();
    void releaseNumbers();
};

void TestMainWindowRules::titlePath_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("resetJob");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("countText");

    const int keep = int(CountLabel::Keep), clear = int(CountLabel::Clear);
    const int programs = int(CountLabel::ProgramCount), lines = int(CountLabel::LineCount);
    QTest::newRow("user") << 0 << 0 << 0 << false << true << "用户" << clear << "";
    QTest::newRow("user gap") << 0 << 1 << 0 << false << false << "" << keep << "";
    QTest::newRow("settings 0") << 1 << 0 << 0 << false << true << "设置" << clear << "";
    QTest::newRow("settings 111") << 1 << 111 << 0 << false << true << "工艺/焊接工艺/焊接日志" << clear << "";
    QTest::newRow("settings 33") << 1 << 33 << 0 << false << true << "设置/机器人参数/DH参数" << clear << "";
    for (int gap : {2, 3, 13, 51, 56, 81, 112, -1})
        QTest::newRow(qPrintable(QStringLiteral("settings gap %1").arg(gap))) << 1 << gap << 0 << false << false << "" << keep << "";
    QTest::newRow("status 13") << 2 << 13 << 0 << false << true << "机器人状态/电批状态" << clear << "";
    QTest::newRow("status gap 6") << 2 << 6 << 0 << false << false << "" << keep << "";
    QTest::newRow("preview 5 programs") << 3 << 0 << 5 << false << true << "工程预览" << programs << "总共5个程序";
    QTest::newRow("preview rename") << 3 << 2 << 0 << false << true << "工程预览/程序重命名" << clear << "";
    QTest::newRow("preview gap") << 3 << 3 << 0 << false << false << "" << keep << "";
    QTest::newRow("job 0 lines") << 4 << 0 << 0 << false << true << "工程预览/程序指令" << lines << "总共0行指令";
    QTest::newRow("job 1 line") << 4 << 0 << 1 << false << true << "工程预览/程序指令" << lines << "总共0行指令";
    QTest::newRow("job 12 rows") << 4 << 0 << 12 << false << true << "工程预览/程序指令" << lines << "总共10行指令";
    QTest::newRow("reset job") << 4 << 0 << 4 << true << true << "设置/复位点设置/复位点程序" << lines << "总共2行指令";
    QTest::newRow("job insert reset") << 4 << 1 << 0 << true << true << "设置/复位点设置/复位点程序/指令插入" << clear << "";
    QTest::newRow("remote") << 4 << 20 << 0 << true << true << "远程模式" << clear << "";
    QTest::newRow("local points") << 4 << 83 << 0 << false << true << "程序/局部位置" << clear << "";
    QTest::newRow("job 7") << 4 << 7 << 0 << false << true << "工程预览/程序指令/指令插入/参数设定" << clear << "";
    QTest::newRow("job -1") << 4 << -1 << 0 << false << true << "工程预览/程序指令/指令插入/参数设定" << clear << "";
    QTest::newRow("variables") << 5 << 0 << 0 << false << true << "变量" << clear << "";
    QTest::newRow("global points keep count") << 5 << 1 << 0 << false << true << "变量/全局位置变量" << keep << "";
    QTest::newRow("tasks 0") << 6 << 0 << 0 << false << true << "设置/后台任务/指令插入/参数设定" << clear << "";
    QTest::newRow("tasks 3") << 6 << 3 << 0 << false << true << "设置/后台任务/全局后台" << clear << "";
    QTest::newRow("kind 7") << 7 << 0 << 0 << false << false << "" << keep << "";
    QTest::newRow("process 81") << 8 << 81 << 0 << false << true << "工艺/冲压工艺/联机设置/投料机联机设置" << clear << "";
    QTest::newRow("process gap 30") << 8 << 30 << 0 << false << false << "" << keep << "";
    QTest::newRow("process gap 66") << 8 << 66 << 0 << false << false << "" << keep << "";
    QTest::newRow("variables 2nd") << 9 << 0 << 0 << false << true << "变量" << clear << "";
    QTest::newRow("variables 2nd gap") << 9 << 1 << 0 << false << false << "" << keep << "";
    QTest::newRow("slave list") << 10 << 0 << 0 << false << true << "设置/机器人参数/从站配置/从站列表" << keep << "";
    QTest::newRow("kind 11") << 11 << 0 << 0 << false << false << "" << keep << "";
}

void TestMainWindowRules::titlePath()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(int, number);
    QFETCH(bool, resetJob);
    QFETCH(bool, found);
    QFETCH(QString, path);
    QFETCH(int, count);
    QFETCH(QString, countText);
    const Title t = titleFor(kind, index, number, resetJob, QString());
    QCOMPARE(t.found, found);
    QCOMPARE(t.path, path);
    QCOMPARE(int(t.count), count);
    QCOMPARE(t.countText, countText);
}

void TestMainWindowRules::titleToolCalibration()
{
    QVERIFY(!titleFor(1, 50, 0, false, QString()).found);
    QVERIFY(!titleFor(1, 50, 0, false, QStringLiteral("7点标定")).found);
    QCOMPARE(titleFor(1, 50, 0, false, QStringLiteral("2点标定")).path, QStringLiteral("设置/工具手标定/2点标定"));
    QCOMPARE(titleFor(1, 50, 0, false, QStringLiteral("20点标定")).path, QStringLiteral("设置/工具手标定/20点标定"));
}

void TestMainWindowRules::countLabelGeometry_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("enlargedX");
    QTest::newRow("five programs") << 6 << 120 << 580 << 742;
    QTest::newRow("twelve programs") << 7 << 135 << 565 << 727;
    QTest::newRow("hundred lines") << 8 << 150 << 550 << 712;
}

void TestMainWindowRules::countLabelGeometry()
{
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(int, x);
    QFETCH(int, enlargedX);
    QCOMPARE(countLabelWidth(length), width);
    QCOMPARE(countLabelX(length), x);
    QCOMPARE(countLabelX(length) + countLabelWidth(length), 700);
    QCOMPARE(enlargedProjectCountX(length), enlargedX);
}

void TestMainWindowRules::speedTexts_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("coord");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("101 joint") << 101 << 0 << "0.1°" << "0.1";
    QTest::newRow("101 cartesian") << 101 << 1 << "1mm" << "1";
    QTest::newRow("102 user") << 102 << 3 << "0.1mm" << "0.1";
    QTest::newRow("103 joint") << 103 << 0 << "0.001°" << "0.001";
    QTest::newRow("103 tool") << 103 << 2 << "0.01mm" << "0.01";
    QTest::newRow("50") << 50 << 0 << "50%" << "50";
    QTest::newRow("0") << 0 << 1 << "0%" << "0";
}

void TestMainWindowRules::speedTexts()
{
    QFETCH(int, speed);
    QFETCH(int, coord);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QCOMPARE(speedText(speed, coord), text);
    QCOMPARE(shortcutSpeedText(speed, coord), shortcut);
    // Converting the text to the other unit and back gives the same step.
    const int other = coord == 0 ? 1 : 0;
    QCOMPARE(convertSpeedText(convertSpeedText(text, other), coord), text);
    QCOMPARE(convertSpeedText(text, other), speedText(speed, other));
}

void TestMainWindowRules::speedStepping_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("coord");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("up");
    QTest::addColumn<QString>("upText");
    QTest::addColumn<int>("down");
    QTest::addColumn<QString>("downText");
    QTest::newRow("100%") << "100%" << 0 << 0 << 100 << "100%" << 90 << "90%";
    QTest::newRow("95%") << "95%" << 0 << 2 << 100 << "100%" << 90 << "90%";
    QTest::newRow("75%") << "75%" << 0 << 0 << 90 << "90%" << 50 << "50%";
    QTest::newRow("20%") << "20%" << 0 << 0 << 25 << "25%" << 15 << "15%";
    QTest::newRow("5%") << "5%" << 0 << 0 << 15 << "15%" << 1 << "1%";
    QTest::newRow("1% teach joint") << "1%" << 0 << 0 << 5 << "5%" << 101 << "0.1°";
    QTest::newRow("1% teach cartesian") << "1%" << 1 << 0 << 5 << "5%" << 101 << "1mm";
    QTest::newRow("1% run") << "1%" << 0 << 2 << 5 << "5%" << 1 << "1%";
    QTest::newRow("1% remote") << "1%" << 1 << 1 << 5 << "5%" << 1 << "1%";
    QTest::newRow("0.1° joint") << "0.1°" << 0 << 0 << 1 << "1%" << 102 << "0.01°";
    QTest::newRow("0.01mm cartesian") << "0.01mm" << 1 << 0 << 102 << "0.1mm" << 103 << "0.01mm";
    QTest::newRow("0.001° joint") << "0.001°" << 0 << 0 << 102 << "0.01°" << 103 << "0.001°";
    QTest::newRow("not a number") << "abc" << 0 << 0 << 5 << "5%" << 101 << "0.1°";
}

void TestMainWindowRules::speedStepping()
{
    QFETCH(QString, shown);
    QFETCH(int, coord);
    QFETCH(int, mode);
    QFETCH(int, up);
    QFETCH(QString, upText);
    QFETCH(int, down);
    QFETCH(QString, downText);
    const SpeedStep u = speedUp(shown, coord);
    QCOMPARE(u.value, up);
    QCOMPARE(u.text, upText);
    const SpeedStep d = speedDown(shown, coord, mode);
    QCOMPARE(d.value, down);
    QCOMPARE(d.text, downText);
}

void TestMainWindowRules::coordLabel_data()
{
    QTest::addColumn<int>("coord");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("joint 6-axis") << 0 << 1 << "关节";
    QTest::newRow("cartesian 7-axis") << 1 << 17 << "直角";
    QTest::newRow("tool") << 2 << 5 << "工具";
    QTest::newRow("user frame 0") << 3 << 1 << "用户0";
    QTest::newRow("1S joint") << 0 << 18 << "关节";
    QTest::newRow("1S cartesian") << 1 << 18 << QString();
    QTest::newRow("null type") << 0 << 0 << QString();
    QTest::newRow("coord 4") << 4 << 1 << QString();
}

void TestMainWindowRules::coordLabel()
{
    QFETCH(int, coord);
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(coordLabelText(coord, type, 0), text);
}

void TestMainWindowRules::robotStepping_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("next");
    QTest::newRow("teach 4 of 4") << 0 << 4 << 4 << 1;
    QTest::newRow("teach 1 of 4") << 0 << 1 << 4 << 2;
    QTest::newRow("teach one robot") << 0 << 1 << 1 << 1;
    QTest::newRow("teach from all") << 0 << 0 << 3 << 1;
    QTest::newRow("run 3 of 3 to all") << 2 << 3 << 3 << 0;
    QTest::newRow("run all to 1") << 2 << 0 << 3 << 1;
    QTest::newRow("run one robot") << 2 << 1 << 1 << 1;
    QTest::newRow("remote") << 1 << 2 << 4 << 2;
}

void TestMainWindowRules::robotStepping()
{
    QFETCH(int, mode);
    QFETCH(int, current);
    QFETCH(int, sum);
    QFETCH(int, next);
    QCOMPARE(nextRobotNumber(mode, current, sum), next);
}

void TestMainWindowRules::robotLabel()
{
    QCOMPARE(robotNumberFromLabel(QStringLiteral("Robot3")), 3);
    QCOMPARE(robotNumberFromLabel(QStringLiteral("robot1")), 0);
    QCOMPARE(robotNumberFromLabel(QStringLiteral("多机-R1")), 0);
    QCOMPARE(robotNumberFromLabel(QStringLiteral("R1(外)")), 0);
    QCOMPARE(previousRobotNumber(1, 3), 3);
    QCOMPARE(previousRobotNumber(3, 3), 2);
}

void TestMainWindowRules::releaseNumbers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("order");
    QTest::newRow("older") << "20.10.0" << true << 1;
    QTest::newRow("same") << "21.05.0" << true << 0;
    QTest::newRow("newer") << "21.6.0" << true << -1;
    QTest::newRow("two parts") << "21.05" << false << 0;
    QTest::newRow("not a number") << "x.05.0" << true << 1;
}

void TestMainWindowRules::releaseNumbers()
{
    QFETCH(QString, stored);
    QFETCH(bool, ok);
    QFETCH(int, order);
    bool valid = false;
    QCOMPARE(compareRelease(programRelease(), stored, &valid), order);
    QCOMPARE(valid, ok);
}

QTEST_GUILESS_MAIN(TestMainWindowRules)
#include "tst_mainwindowrules.moc"
