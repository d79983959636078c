// Job files on disk: the written layout, opening with its checks and
// upgrades, refused saves, and atomic replacement under a killed writer.
#include "commands.h"
#include "jobprogram.h"
#include "testsupport.h"
#include "testjobs.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace TestJobs;

namespace {

const std::string kHeader = "//DIR\n//JOB\n//NAME J\n//POS\n///NPOS 0,0,0,0,0,0\n///POSTYPE PULSE\n///PULSE\n";

std::string job(const std::string &points, const std::string &info, const std::string &commands = "NOP\nEND\n")
{
    return kHeader + points + "//INSTRUCTION\n///DATE 2021.10.11 09:05:07\n" + info + commands;
}

const std::string kCurrentInfo = "ROBOTTYPE = [R_GENERAL_1S]\nDOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\n";

} // namespace

class TstJobFile : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_root = TestSupport::resetScratchRoot(); }
    void newJobFile();
    void openJobFile_data();
    void openJobFile();
    void refusedSaveKeepsFile();
    void unopenable();
    void killedWriter();

private:
    QString m_root;
};

void TstJobFile::newJobFile()
{
    std::unique_ptr<JobProgram> p(newJobProgram("A1", "R_GENERAL_1S", "NoCooperative"));
    p->setJobNameSuffix(".JBR");
    const QString path = m_root + "/A1.JBR";
    std::string error;
    QVERIFY2(p->writeJobFile(path.toLocal8Bit().constData(), "2021.10.11 09:05:07", &error), error.c_str());
    QCOMPARE(QString::fromStdString(readFile(path)),
             QString("//DIR\n//JOB\n//NAME A1\n//POS\n///NPOS 0,0,0,0,0,0\n///POSTYPE PULSE\n///PULSE\n"
                     "//INSTRUCTION\n///DATE 2021.10.11 09:05:07\nROBOTTYPE = [R_GENERAL_1S]\n"
                     "DOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\nNOP\nEND\n"));
    for (int k = 0; k < 3; ++k)
        p->insertCommandAt(1, new PROGRAMRUNCommand(STOPRUN));
    QVERIFY(p->writeJobFile(path.toLocal8Bit().constData(), "2021.10.11 09:05:07", &error));
    QVERIFY(readFile(path).find("///NPOS 3,0,0,0,0,0\n") != std::string::npos);
    // No temporary file is left behind.
    QCOMPARE(QDir(m_root).entryList(QDir::Files).size(), 1);
    // A file opened again reads the same program.
    int code = -1;
    std::unique_ptr<JobProgram> again(::openJobFile(path.toLocal8Bit().constData(), "R_GENERAL_1S", &code, "NoCooperative"));
    QVERIFY(again);
    QCOMPARE(code, -1);
    QCOMPARE(std::string(again->name()), std::string("A1"));
    QCOMPARE(std::string(again->jobNameSuffix()), std::string(".JBR"));
    QCOMPARE(again->commandCount(), 5);

    // Without robot type and flag the lines are left out rather than written
    // empty (which would not read back); opening fills them in.
    std::unique_ptr<JobProgram> bare(newJobProgram("B1", "", ""));
    const QString barePath = m_root + "/B1.JBR";
    QVERIFY2(bare->writeJobFile(barePath.toLocal8Bit().constData(), kDate, &error), error.c_str());
    QVERIFY(readFile(barePath).find("ROBOTTYPE") == std::string::npos);
    std::unique_ptr<JobProgram> filled(::openJobFile(barePath.toLocal8Bit().constData(), "R_GENERAL_1S", &code, "NoCooperative"));
    QVERIFY(filled);
    QVERIFY(readFile(barePath).find("ROBOTTYPE = [R_GENERAL_1S]\nDOUBLEROBOT = [NoCooperative]\n") != std::string::npos);
}

void TstJobFile::openJobFile_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("robotType");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<int>("code");            // -1: opened
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<QString>("contains");    // a line of the resulting file

    const std::string p14 = "P001 = 0,1,2,3,4,5,6,7,8,9,10,11,12,13\n";
    QTest::newRow("current file, no rewrite")
        << QString::fromStdString(job(p14, kCurrentInfo)) << "R_GENERAL_1S" << "NoCooperative" << -1 << false
        << "P001 = 0,1,2,3,4,5,6,7,8,9,10,11,12,13";
    QTest::newRow("no version: three layout steps in memory, one write")
        << QString::fromStdString(job(p14, "ROBOTTYPE = [R_GENERAL_1S]\nDOUBLEROBOT = [NoCooperative]\n"))
        << "R_GENERAL_1S" << "NoCooperative" << -1 << true << "P001 = 0,1,0,0,0,0,0,2,3,4,5,6,7,0";
    QTest::newRow("1.0.0 layout")
        << QString::fromStdString(job("P001 = 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16\n",
                                      "ROBOTTYPE = [R_GENERAL_1S]\nDOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.0]\n"))
        << "R_GENERAL_1S" << "NoCooperative" << -1 << true << "P001 = 0,1,2,3,4,0,0,5,6,7,8,9,10,0";
    QTest::newRow("1.0.1 without flag gets the expected one")
        << QString::fromStdString(job("", "ROBOTTYPE = [R_GENERAL_1S]\nPROVERSION = [1.0.1]\n"))
        << "R_GENERAL_1S" << "Cooperative" << -1 << true << "DOUBLEROBOT = [Cooperative]";
    QTest::newRow("empty robot type filled")
        << QString::fromStdString(job("", "DOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\n"))
        << "R_GENERAL_6S" << "NoCooperative" << -1 << true << "ROBOTTYPE = [R_GENERAL_6S]";
    QTest::newRow("1.0.2 without flag")
        << QString::fromStdString(job("", "ROBOTTYPE = [R_GENERAL_1S]\nPROVERSION = [1.0.2]\n"))
        << "R_GENERAL_1S" << "NoCooperative" << -1 << true << "DOUBLEROBOT = [NoCooperative]";
    QTest::newRow("robot type mismatch")
        << QString::fromStdString(job("", kCurrentInfo)) << "R_GENERAL_6S" << "NoCooperative" << 1 << false << "";
    QTest::newRow("old file of another robot is left alone")
        << QString::fromStdString(job(p14, "ROBOTTYPE = [R_GENERAL_1S]\n")) << "R_GENERAL_6S" << "NoCooperative"
        << 1 << false << "";
    QTest::newRow("flag mismatch")
        << QString::fromStdString(job("", kCurrentInfo)) << "R_GENERAL_1S" << "Cooperative" << 1 << false << "";
    QTest::newRow("empty file") << "" << "R_GENERAL_1S" << "NoCooperative" << 0 << false << "";
    QTest::newRow("NOP only") << QString::fromStdString(job("", kCurrentInfo, "NOP\n")) << "R_GENERAL_1S"
                              << "NoCooperative" << 0 << false << "";
    QTest::newRow("no END") << QString::fromStdString(job("", kCurrentInfo, "NOP\nSTOPRUN\n")) << "R_GENERAL_1S"
                            << "NoCooperative" << 4 << false << "";
    QTest::newRow("no NOP") << QString::fromStdString(job("", kCurrentInfo, "STOPRUN\nEND\n")) << "R_GENERAL_1S"
                            << "NoCooperative" << 3 << false << "";
    QTest::newRow("neither") << QString::fromStdString(job("", kCurrentInfo, "STOPRUN\nSTOPRUN\n")) << "R_GENERAL_1S"
                             << "NoCooperative" << 5 << false << "";
    QTest::newRow("syntax error") << QString::fromStdString(job("", kCurrentInfo, "NOP\nMOVJ P001 PL\nEND\n"))
                                  << "R_GENERAL_1S" << "NoCooperative" << 2 << false << "";
    QTest::newRow("carriage returns") << QString::fromStdString(job("", kCurrentInfo, "NOP\r\nSTOPRUN\r\nEND\r\n"))
                                      << "R_GENERAL_1S" << "NoCooperative" << -1 << false << "";
}

void TstJobFile::openJobFile()
{
    QFETCH(QString, content);
    QFETCH(QString, robotType);
    QFETCH(QString, flag);
    QFETCH(int, code);
    QFETCH(bool, rewritten);
    QFETCH(QString, contains);
    const QString path = m_root + "/J.JBR";
    writeFile(path, content.toStdString());
    int error = -1;
    std::unique_ptr<JobProgram> p(::openJobFile(path.toLocal8Bit().constData(), robotType.toLatin1().constData(),
                                                &error, flag.toLatin1().constData()));
    QCOMPARE(error, code);
    QCOMPARE(bool(p), code == -1);
    const std::string after = readFile(path);
    QCOMPARE(after != content.toStdString(), rewritten);
    if (!contains.isEmpty())
        QVERIFY2(after.find(contains.toStdString() + "\n") != std::string::npos, after.c_str());
    if (rewritten) {
        // The rewritten file is current and opens without a further rewrite.
        QVERIFY(after.find("PROVERSION = [1.0.2]\n") != std::string::npos);
        std::unique_ptr<JobProgram> again(::openJobFile(path.toLocal8Bit().constData(),
                                                        robotType.toLatin1().constData(), &error,
                                                        flag.toLatin1().constData()));
        QVERIFY(again);
        QCOMPARE(readFile(path), after);
    }
}

void TstJobFile::refusedSaveKeepsFile()
{
    const QString path = m_root + "/K.JBR";
    writeFile(path, "old content\n");
    std::unique_ptr<JobProgram> p(newJobProgram("K", "R_GENERAL_1S", "NoCooperative"));
    auto *call = new CallCommand(CALL);
    call->jobName = "a$b";                    // cannot be written readably
    p->insertCommandAt(1, call);
    std::string error;
    QVERIFY(!p->writeJobFile(path.toLocal8Bit().constData(), kDate, &error));
    QVERIFY(!error.empty());
    QCOMPARE(readFile(path), std::string("old content\n"));
    QCOMPARE(QDir(m_root).entryList(QDir::Files).size(), 1);
    // A line changed after the job was read is checked again.
    auto read = parse(jobText("CALL [$x$]"));
    QVERIFY(read);
    std::string text;
    QVERIFY(read->toFileText(text, kDate, &error));
    static_cast<CallCommand *>(read->commandAt(1))->jobName = "a$b";
    QVERIFY(!read->toFileText(text, kDate, &error));
    static_cast<CallCommand *>(read->commandAt(1))->jobName = "y";
    QVERIFY(read->toFileText(text, kDate, &error));

    // A folder that does not exist: false, nothing written.
    QVERIFY(!p->writeJobFile((m_root + "/missing/K.JBR").toLocal8Bit().constData(), kDate, &error));
}

void TstJobFile::unopenable()
{
    int error = 0;
    QVERIFY(!::openJobFile((m_root + "/none.JBR").toLocal8Bit().constData(), "R", &error, "NoCooperative"));
    QCOMPARE(error, int(JobFileCannotOpen));
    // A folder with a job's name is no job file (and must not stop the scanner).
    QVERIFY(QDir(m_root).mkdir("dir.JBR"));
    error = 0;
    QVERIFY(!::openJobFile((m_root + "/dir.JBR").toLocal8Bit().constData(), "R", &error, "NoCooperative"));
    QCOMPARE(error, int(JobFileCannotOpen));
}

void TstJobFile::killedWriter()
{
    const QString path = m_root + "/W.JBR";
    const std::string cpath = path.toLocal8Bit().constData();
    // Two versions of a large job; the file must always be one of them.
    std::unique_ptr<JobProgram> a(newJobProgram("W", "R_GENERAL_1S", "NoCooperative"));
    std::unique_ptr<JobProgram> b(newJobProgram("W", "R_GENERAL_1S", "NoCooperative"));
    for (int k = 0; k < 20000; ++k) {
        a->insertCommandAt(1, new PROGRAMRUNCommand(STOPRUN));
        b->insertCommandAt(1, new PROGRAMRUNCommand(RESTARTRUN));
    }
    std::string textA, textB;
    QVERIFY(a->toFileText(textA, kDate));
    QVERIFY(b->toFileText(textB, kDate));
    QVERIFY(a->writeJobFile(cpath.c_str(), kDate));
    for (int run = 0; run < 30; ++run) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            for (int k = 0;; ++k)
                (k % 2 ? a : b)->writeJobFile(cpath.c_str(), kDate);
        }
        // A random moment to kill the writer at (the scenario, not a wait).
        usleep(useconds_t(QRandomGenerator::global()->bounded(2000, 60000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = readFile(path);
        QVERIFY2(now == textA || now == textB, qPrintable(QString("run %1: partial file of %2 bytes").arg(run).arg(now.size())));
    }
}

QTEST_GUILESS_MAIN(TstJobFile)
#include "tst_jobfile.moc"
