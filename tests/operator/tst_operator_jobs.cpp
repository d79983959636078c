// An operator's first session with the stock controller: log in as
// technician, make a job, rename it, copy it through the job list's "操作"
// pop-up, delete the copy and open the job in the program editor. Every step
// is a tap or typing on what is shown; what is checked is what a person sees
// and the files on both sides.
#include "operator.h"

#include "controllersimulator.h"
#include "jobnames.h"
#include "simfiles.h"
#include "simjobs.h"

#include <QFile>

using TestSupport::Operator;

class TestOperatorJobs : public QObject
{
    Q_OBJECT
    TestSupport::OperatorBench bench;

    QString jobPath(const QString &name) const
    {
        return robotJobFolder(1) + QStringLiteral("/%1.JBR").arg(name);
    }
    // The lines the program editor shows, in their descriptive text.
    QStringList editorLines() const { return TestSupport::Journeys::editorLines(bench.op); }

private slots:
    void initTestCase() { QVERIFY(bench.start()); }
    void cleanup() { QVERIFY2(bench.faults().isEmpty(), qPrintable(bench.faults().join(QLatin1Char('\n')))); }

    void logsInAsTechnician();
    void makesAJob();
    void renamesIt();
    void copiesItThroughTheOperationPopup();
    void deletesTheCopy();
    void opensTheJob();
};

void TestOperatorJobs::logsInAsTechnician()
{
    Operator &op = bench.op;
    OP(op.tap("btnUser"));
    OP(op.waitShown("operatorselect"));
    OP(op.choose("operatorselect", QStringLiteral("技术员")));
    OP(op.type("m_pPassWordEdit", QStringLiteral("123456")));
    OP(op.tap("m_pBtOperatorLogin"));
    // The technician's page, with the level chosen.
    OP(op.waitShown("technicianselect"));
    QCOMPARE(op.textOf("technicianselect"), QStringLiteral("技术员"));
}

void TestOperatorJobs::makesAJob()
{
    Operator &op = bench.op;
    OP(op.tap("btnProject"));
    OP(op.waitShown("NewProject_Button"));
    OP(op.tap("NewProject_Button"));
    OP(op.waitShown("ProgrameName_edit"));
    OP(op.type("ProgrameName_edit", QStringLiteral("WELD1")));
    OP(op.tap("DetermineNewProject_Button"));
    // The new job opens in the program editor: its first and last line.
    OP(op.waitFor([&] { return editorLines() == QStringList{QStringLiteral("开始"), QStringLiteral("结束")}; },
                  QStringLiteral("the new job's lines in the editor")));
    OP(op.waitFor([&] { return QFile::exists(jobPath(QStringLiteral("WELD1"))); }, QStringLiteral("WELD1.JBR on disk")));
    OP(op.waitFor([&] { return simJobStore(*bench.sim).program(1, QStringLiteral("WELD1.JBR")); },
                  QStringLiteral("the controller's copy of WELD1")));
}

void TestOperatorJobs::renamesIt()
{
    Operator &op = bench.op;
    OP(op.tap("btnProject"));
    OP(op.waitShown("ProjectTableWidget"));
    OP(op.tapRow("ProjectTableWidget", QStringLiteral("WELD1")));
    OP(op.tap("projectOperationButton"));
    OP(op.tap("RenameProjectButton"));
    OP(op.waitShown("cpn_ProgrameName_edit"));
    OP(op.type("cpn_ProgrameName_edit", QStringLiteral("WELD2")));
    OP(op.tap("cpn_DetermineChangeProjectName_Button"));
    OP(op.waitFor([&] { return op.column("ProjectTableWidget", 1).contains(QStringLiteral("WELD2")); },
                  QStringLiteral("WELD2 in the job list")));
    QVERIFY(!op.column("ProjectTableWidget", 1).contains(QStringLiteral("WELD1")));
    QVERIFY(QFile::exists(jobPath(QStringLiteral("WELD2"))));
    QVERIFY(!QFile::exists(jobPath(QStringLiteral("WELD1"))));
    OP(op.waitFor([&] { return bench.sim->count(0x3112) == 1; }, QStringLiteral("the rename at the controller")));
}

void TestOperatorJobs::copiesItThroughTheOperationPopup()
{
    Operator &op = bench.op;
    OP(op.tapRow("ProjectTableWidget", QStringLiteral("WELD2")));
    OP(op.tap("projectOperationButton"));
    // The pop-up shows its four buttons.
    for (const char *button : {"CopyProjectButton", "RenameProjectButton", "DelQueryProjectButton", "SetMainProjectButton"})
        QVERIFY2(op.isUsable(QLatin1String(button)), button);
    OP(op.tap("CopyProjectButton"));
    OP(op.waitShown("textInput"));
    OP(op.type("textInput", QStringLiteral("WELD3")));
    OP(op.tap("okButton"));
    OP(op.waitFor([&] { return op.column("ProjectTableWidget", 1).contains(QStringLiteral("WELD3")); },
                  QStringLiteral("WELD3 in the job list")));
    QVERIFY(QFile::exists(jobPath(QStringLiteral("WELD3"))));
    OP(op.waitFor([&] { return bench.sim->count(0x3115) == 1; }, QStringLiteral("the copy at the controller")));
}

void TestOperatorJobs::deletesTheCopy()
{
    Operator &op = bench.op;
    OP(op.tapRow("ProjectTableWidget", QStringLiteral("WELD3")));
    OP(op.tap("DeleteProject_Button"));
    OP(op.waitShown("okButton"));
    OP(op.tap("okButton"));
    OP(op.waitFor([&] { return !op.column("ProjectTableWidget", 1).contains(QStringLiteral("WELD3")); },
                  QStringLiteral("WELD3 gone from the job list")));
    QVERIFY(!QFile::exists(jobPath(QStringLiteral("WELD3"))));
    QVERIFY(QFile::exists(jobPath(QStringLiteral("WELD2"))));
}

void TestOperatorJobs::opensTheJob()
{
    Operator &op = bench.op;
    OP(op.tapRow("ProjectTableWidget", QStringLiteral("WELD2")));
    OP(op.tap("OpenProject_Button"));
    OP(op.waitFor([&] { return editorLines() == QStringList{QStringLiteral("开始"), QStringLiteral("结束")}; },
                  QStringLiteral("WELD2's lines in the editor")));
}

VELMO_OPERATOR_MAIN(TestOperatorJobs)
#include "tst_operator_jobs.moc"
