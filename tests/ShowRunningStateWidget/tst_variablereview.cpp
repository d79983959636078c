// The variable review page against the simulator: global variables polled
// ten at a time and filled from the replies, paging and page jumps, and the
// local categories read from the job the program editor holds open while the
// servo is off, from the controller while it runs.
#include "../robot/robotfixture.h"

#include "app/robotview.h"
#include "commandinsert.h"
#include "jobdocument.h"
#include "lineeditwidget.h"
#include "screenevents.h"
#include "showrunningstatewidget.h"
#include "variablereview.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

using namespace RobotFixture;

class TestVariableReview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void globalVariablesFollowTheController();
    void pagingAndJumps_data();
    void pagingAndJumps();
    void reopeningKeepsEachCategorysPage();
    void localVariablesComeFromTheOpenJob();
    void runningServoAsksTheController();
    void closesWhenTheGlobalVariablePageOpens();

private:
    QStringList names() const;
    void click(const char *button) { page->findChild<QPushButton *>(QLatin1String(button))->click(); }
    QString text(const char *label) const;
    void openJob(const QString &name, const QString &declarations);

    ControllerSimulator *sim = nullptr;
    Robot *robot = nullptr;
    TestSupport::StandInMainWindow *main = nullptr;
    CommandInsert *editor = nullptr;
    QPointer<VariableReview> page;
};

void TestVariableReview::initTestCase()
{
    sim = new ControllerSimulator(this);
    robot = startSharedRobot(sim);
    QVERIFY(robot);
    sim->setAliveInterval(0);
    main = new TestSupport::StandInMainWindow;
    App::ControllerNumber = QStringLiteral("SIM-0001");
    editor = CommandInsert::getInstance();
}

void TestVariableReview::cleanupTestCase()
{
    delete editor;
    delete main;
}

void TestVariableReview::init()
{
    resetState(robot, sim);
    App::backgroundTaskEditing = false;
    editor->setCurrentIndex(CommandInsert::JobPage);
    ShowRunningStateWidget::getInstance()->setReviewVariables(QVector<QString>(6, QStringLiteral("0")).toList());
    ShowRunningStateWidget::getInstance()->setReviewCategory(1);
    page = new VariableReview;
    page->show();
}

void TestVariableReview::cleanup()
{
    if (page)
        page->slot_returnShowRunningStateWidget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(page.isNull());
}

QStringList TestVariableReview::names() const
{
    QStringList out;
    for (int i = 0; i < 10; ++i)
        out << page->nameText(i);
    return out;
}

QString TestVariableReview::text(const char *name) const
{
    if (auto *label = page->findChild<QLabel *>(QLatin1String(name)))
        return label->text();
    return page->findChild<QLineEdit *>(QLatin1String(name))->text();
}

// A real job file with the given declaration lines, opened by the editor.
void TestVariableReview::openJob(const QString &name, const QString &declarations)
{
    const QString folder = currentJobFolder();
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".JBR"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write((declarations + QStringLiteral("//INSTRUCTION\n///DATE 2021.10.11 09:05:07\nROBOTTYPE = [")
                + RobotView::robotTypeCode() + QStringLiteral("]\nDOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\nNOP\nEND\n"))
                   .toUtf8());
    file.close();
    QVERIFY(editor->openJob(name));
}

void TestVariableReview::globalVariablesFollowTheController()
{
    QCOMPARE(page->category(), 1);
    QCOMPARE(text("jumpEdit"), QStringLiteral("1"));
    QCOMPARE(text("page"), QStringLiteral("/99"));
    QCOMPARE(names().first(), QStringLiteral("GI001"));
    QCOMPARE(names().last(), QStringLiteral("GI010"));
    QCOMPARE(page->valueText(2), QStringLiteral("0"));
    robot->sendCommand(0x5607, json(R"({"varName":"GI003","varNote":"","varType":2,"varValue":7.0})"));
    // Ten requests a tick, in cell order.
    QVERIFY(sim->waitFor(0x560B, 10, 3000));
    const QStringList polled = payloads(sim, 0x560B).mid(0, 10);
    QCOMPARE(polled.first(), QStringLiteral(R"({"varName":"GI001","varType":2})"));
    QCOMPARE(polled.last(), QStringLiteral(R"({"varName":"GI010","varType":2})"));
    QTRY_COMPARE(page->valueText(2), QStringLiteral("7"));

    // A reply for a variable of another category lands nowhere.
    robot->sendCommand(0x5607, json(R"({"varName":"GD003","varNote":"","varType":3,"varValue":2.50})"));
    QSignalSpy replies(robot, &Robot::robot_get_oneglobalVariant);
    Json::Value other(Json::objectValue);
    other["varName"] = "GD003";
    other["varType"] = 3;
    other["varValue"] = 2.5;
    sim->send(0x560c, other);
    QTRY_VERIFY(std::any_of(replies.cbegin(), replies.cend(),
                            [](const QList<QVariant> &args) { return args.value(0).toByteArray().contains("GD003"); }));
    QCOMPARE(page->valueText(2), QStringLiteral("7"));

    click("GD");
    QCOMPARE(page->valueText(2), QStringLiteral("0"));
    QCOMPARE(names().at(2), QStringLiteral("GD003"));
    QTRY_COMPARE(page->valueText(2), QStringLiteral("2.5000"));
}

void TestVariableReview::pagingAndJumps_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("steps");     // "up", "down" or "jump:<text>"
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("pageField");
    QTest::newRow("up from the first GB page wraps") << "GB" << QStringList{"up"} << "GB981" << "99";
    QTest::newRow("down from the last INT page wraps") << "INT" << QStringList{"jump:10", "down"} << "I001" << "1";
    QTest::newRow("jump to the last global page") << "GI" << QStringList{"jump:99"} << "GI981" << "99";
    QTest::newRow("jump to 0 refused") << "GI" << QStringList{"down", "jump:0"} << "GI011" << "2";
    QTest::newRow("jump to 100 refused") << "GD" << QStringList{"jump:100"} << "GD001" << "1";
    QTest::newRow("empty jump refused") << "GI" << QStringList{"down", "jump:"} << "GI011" << "2";
    QTest::newRow("local page 11 refused") << "DOUB" << QStringList{"jump:11"} << "D001" << "1";
    QTest::newRow("local page 10") << "BOOL" << QStringList{"jump:10"} << "B091" << "10";
}

void TestVariableReview::pagingAndJumps()
{
    QFETCH(QString, category);
    QFETCH(QStringList, steps);
    QFETCH(QString, firstName);
    QFETCH(QString, pageField);
    click(category.toLatin1().constData());
    auto *jump = page->findChild<DigitalLineEdit *>(QStringLiteral("jumpEdit"));
    for (const QString &step : steps) {
        if (step == QLatin1String("up")) {
            click("pageup");
        } else if (step == QLatin1String("down")) {
            click("pagedown");
        } else {
            jump->setText(step.mid(5));
            page->slot_pagejump();
        }
    }
    QCOMPARE(names().first(), firstName);
    QCOMPARE(jump->text(), pageField);
}

void TestVariableReview::reopeningKeepsEachCategorysPage()
{
    click("GD");
    for (int i = 0; i < 4; ++i)
        click("pagedown");
    click("INT");
    click("pageup");
    click("GD");
    page->slot_returnShowRunningStateWidget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(page.isNull());
    page = new VariableReview;
    QCOMPARE(page->category(), 2);
    QCOMPARE(names().first(), QStringLiteral("GD041"));
    QCOMPARE(text("jumpEdit"), QStringLiteral("5"));
    click("INT");
    QCOMPARE(names().first(), QStringLiteral("I091"));
}

void TestVariableReview::localVariablesComeFromTheOpenJob()
{
    robot->m_servoStatus = 1;
    openJob(QStringLiteral("REVIEW1"),
            QStringLiteral("INTV I001 = 5 \nFLOATV D002 = 1.5 \nFLOATV D099 = 98765.5 \nBOOLV B003 = 1 \n"));
    click("INT");
    QCOMPARE(text("page"), QStringLiteral("/10"));
    QTRY_COMPARE(page->valueText(0), QStringLiteral("5"));
    QCOMPARE(page->valueText(1), QStringLiteral("0"));
    QTRY_COMPARE(text("m_pLblJobName"), QStringLiteral("当前程序: REVIEW1"));

    // One declared real wider than 8 characters, even on another page, puts
    // every real cell to the left.
    click("DOUB");
    QTRY_COMPARE(page->valueText(1), QStringLiteral("1.5000"));
    auto *cell = page->findChild<QLabel *>(QStringLiteral("value_2"));
    QVERIFY(cell->alignment() & Qt::AlignLeft);

    click("BOOL");
    QTRY_COMPARE(page->valueText(2), QStringLiteral("1"));
    QCOMPARE(page->valueText(0), QStringLiteral("0"));
    QCOMPARE(sim->count(0x5618), 0);

    // With no program on the editor's page a tick changes nothing.
    editor->showNoJobOpen();
    click("INT");
    page->slot_getVariableValue();
    QCOMPARE(page->valueText(0), QStringLiteral("0"));
}

void TestVariableReview::runningServoAsksTheController()
{
    openJob(QStringLiteral("REVIEW2"), QStringLiteral("INTV I001 = 5 \n"));
    robot->m_servoStatus = 3;
    click("INT");
    QVERIFY(sim->waitFor(0x5618, 10, 3000));
    const QStringList asked = payloads(sim, 0x5618).mid(0, 10);
    QCOMPARE(asked.first(), QStringLiteral(R"({"robot":1,"varname":"I001","vartype":2})"));
    QCOMPARE(asked.last(), QStringLiteral(R"({"robot":1,"varname":"I010","vartype":2})"));
    // The controller's values, not the declaration's 5: the simulator has no
    // such job open and answers 0.
    QTRY_COMPARE(page->valueText(0), QStringLiteral("0"));
    QCOMPARE(page->valueText(1), QStringLiteral("0"));
    QCOMPARE(sim->count(0x560B), 0);
}

// The global numeric-variable page shows the same variables: the review
// closes when it opens, keeping its category for the next opening.
void TestVariableReview::closesWhenTheGlobalVariablePageOpens()
{
    ShowRunningStateWidget::getInstance()->setReviewCategory(3);
    emit ScreenEvents::instance()->globalVariablesOpened();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(page.isNull());
    QCOMPARE(ShowRunningStateWidget::getInstance()->reviewCategory(), 1);
}

QTEST_MAIN(TestVariableReview)
#include "tst_variablereview.moc"
