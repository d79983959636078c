// Input validators, job names, the job-file list on real folders, and the
// confinement of every name-built path to the job root.
#include "program/jobfilelist.h"
#include "program/jobnames.h"
#include "program/validators.h"

#include "components/ConfigFile/app.h"
#include "foundation/currentrobot.h"
#include "foundation/devicepaths.h"
#include "foundation/openjobregistry.h"
#include "app/waitingwnd.h"
#include "testsupport.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

namespace {

using Validator = bool (*)(const QString &);

struct NamedValidator {
    const char *name;
    Validator fn;
};

const NamedValidator kValidators[] = {
    {"isValidPointIndex", isValidPointIndex},
    {"isSpeedPercent", isSpeedPercent},
    {"isValidShapeSize", isValidShapeSize},
    {"isSmoothingLevel", isSmoothingLevel},
    {"isConveyorPercent", isConveyorPercent},
    {"isDecelerationPercent", isDecelerationPercent},
    {"isAccelerationPercent", isAccelerationPercent},
    {"isValidSeconds", isValidSeconds},
    {"isGlobalSpeedPercent", isGlobalSpeedPercent},
    {"isDecimalNumber", isDecimalNumber},
    {"isIntegerNumber", isIntegerNumber},
    {"isNonZeroInteger", isNonZeroInteger},
    {"isLocalVariableName", isLocalVariableName},
    {"isIdOneToNinetyNine", isIdOneToNinetyNine},
    {"isDigitOneToNine", isDigitOneToNine},
    {"isWaitTime", isWaitTime},
    {"isValidLabelName", isValidLabelName},
    {"isLinearSpeedInRange", isLinearSpeedInRange},
    {"isValidJobName", isValidJobName},
};

int validatorIndex(const char *name)
{
    for (int i = 0; i < int(sizeof(kValidators) / sizeof(kValidators[0])); ++i) {
        if (qstrcmp(kValidators[i].name, name) == 0)
            return i;
    }
    qFatal("unknown validator %s", name);
    return -1;
}

// One table per validator: the validator's name, then text/expected pairs.
struct Case {
    QString text;
    bool accepted;
};

void addRows(const char *validator, std::initializer_list<Case> cases)
{
    const int index = validatorIndex(validator);
    for (const Case &c : cases) {
        QString shown = c.text;
        shown.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QChar(0), QLatin1String("\\0"));
        const QByteArray tag = QByteArray(validator) + " '" + shown.toUtf8() + "'";
        QTest::newRow(tag.constData()) << index << c.text << c.accepted;
    }
}

// Every regular file and folder under the root with its size and time, to
// show that a refused operation changed nothing.
QStringList snapshot(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        out << QStringLiteral("%1 %2 %3").arg(info.filePath()).arg(info.size())
                   .arg(info.lastModified().toMSecsSinceEpoch());
    }
    out.sort();
    return out;
}

void writeFile(const QString &path, const QDateTime &modified)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write("NOP\nEND\n");
    f.close();
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

class TestJobFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void validators_data();
    void validators();
    void linearSpeedFollowsControllerMaximum();

    void folders_data();
    void folders();
    void paging_data();
    void paging();
    void pageMoves();
    void newestFirstFilesOnly();
    void suffixListsOnlyItsOwnKind();
    void repositionPutsCopyBehindSource();
    void existenceIgnoresCaseAcrossSuffixes_data();
    void existenceIgnoresCaseAcrossSuffixes();
    void renameFollowsOpenJobOfCurrentRobot();
    void renameAndDeleteFailures();
    void backgroundTaskRenameBySuffix();
    void copyReplacesInOneStep();
    void storedNamesOutsideTheRuleStayUsable();

    void hostileNamesTouchNothing_data();
    void hostileNamesTouchNothing();
    void hostileControllerNumbers_data();
    void hostileControllerNumbers();

private:
    QString folder(int robot) const { return robotJobFolder(robot); }
    void makeFiles(int robot, const QStringList &names);
    QStringList listed(const JobFileList &list) const;
    QDateTime m_base = QDateTime(QDate(2026, 3, 1), QTime(8, 0, 0));
};

void TestJobFiles::init()
{
    TestSupport::resetScratchRoot();
    App::ControllerNumber = QStringLiteral("unknow");
    App::backgroundTaskLocal = true;
    App::decareMaxVel = 1000;
    setCurrentRobot(0, 1);
    multiRobotNumber = 1;
    WaitingWnd::getInstance()->connected = true;     // the open-job record reads back only then
    for (int r = 1; r <= 4; ++r) {
        QVERIFY(DevicePaths::ensureDir(folder(r)));
        clearOpenJob(r, openJobName(r));
    }
}

// names are listed oldest first: each later one is a minute newer.
void TestJobFiles::makeFiles(int robot, const QStringList &names)
{
    for (int i = 0; i < names.size(); ++i)
        writeFile(folder(robot) + QLatin1Char('/') + names.at(i), m_base.addSecs(60 * i));
}

QStringList TestJobFiles::listed(const JobFileList &list) const
{
    QStringList out;
    for (int i = 0; i < list.fileCount(); ++i)
        out << list.fileAt(i).fileName();
    return out;
}

void TestJobFiles::validators_data()
{
    QTest::addColumn<int>("validator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    addRows("isValidPointIndex", {{"000", false}, {"00", true}, {"0", true}, {"1", true},
                                  {"001", true}, {"999", true}, {"1000", false}, {" 1", false},
                                  {"", false}, {"-1", false}});
    addRows("isSpeedPercent", {{"100.00", true}, {"100", true}, {"1", true}, {"99.99", true},
                               {"100.1", false}, {"0.5", false}, {"5.255", false}, {"05", false},
                               {"0", false}, {"", false}});
    addRows("isValidShapeSize", {{"0", false}, {"0.001", true}, {"99999.999", true},
                                 {"100000", false}, {"1.2345", false}, {"-1", false},
                                 {"1e3", false}, {"", false}});
    addRows("isSmoothingLevel", {{"0", true}, {"5", true}, {"6", false}, {"-1", false}, {"", false}});
    addRows("isConveyorPercent", {{"-0.5", true}, {"-0.55", true}, {"0.5", true}, {"1", true},
                                  {"9.99", true}, {"10.5", true}, {"99", true}, {"100", true},
                                  {"100.0", true}, {"100.00", true}, {"0", false}, {"-1", false},
                                  {"10050", false}, {"100.1", false}, {"-0.555", false}, {"01", false}});
    addRows("isDecelerationPercent", {{"100.0", true}, {"100", true}, {"1", true}, {"50.25", true},
                                      {"0.5", false}, {"101", false}, {"100.01", false}});
    addRows("isAccelerationPercent", {{"100.0", true}, {"0.5", false}, {"7.5", true}});
    addRows("isValidSeconds", {{"0.01", true}, {"9999.99", true}, {"0", false}, {"10000", false},
                               {"0.001", false}, {"01", false}});
    addRows("isGlobalSpeedPercent", {{"1", true}, {"99", true}, {"150", true}, {"200", true},
                                     {"201", false}, {"0", false}, {"300", false}});
    addRows("isDecimalNumber", {{"-0.5", true}, {"0", true}, {"12.75", true}, {"-3", true},
                                {"00.5", false}, {"-", false}, {"1.", false}, {".5", false}, {"", false}});
    addRows("isIntegerNumber", {{"0", true}, {"-12", true}, {"42", true}, {"-0", false},
                                {"007", false}, {"1.0", false}});
    addRows("isNonZeroInteger", {{"0", false}, {"-3", true}, {"17", true}, {"01", false}});
    addRows("isLocalVariableName", {{"I001", true}, {"D100", true}, {"B050", true}, {"A007", true},
                                    {"i001", false}, {"P001", false}, {"I01", false}, {"I0001", false}});
    addRows("isIdOneToNinetyNine", {{"1", true}, {"99", true}, {"0", false}, {"100", false}, {"09", false}});
    addRows("isDigitOneToNine", {{"1", true}, {"9", true}, {"0", false}, {"10", false}});
    addRows("isWaitTime", {{"0", true}, {"0.5", true}, {"9999.99", true}, {"10000", false},
                           {"12.345", false}, {"01", false}});
    addRows("isValidLabelName", {{QStringLiteral("标签_1"), true}, {"abcdefgh", true},
                                 {"abcdefghi", false}, {"a-b", false}, {"", false}});
    addRows("isLinearSpeedInRange", {{"2", true}, {"1.99", false}, {"1000", true}, {"1000.01", false},
                                     {"abc", false}, {"nan", false}, {"inf", false}});
    addRows("isValidJobName", {{"A1", true}, {QStringLiteral("程序一"), true},
                               {"abcdefghijklmnop", true}, {"abcdefghijklmnopq", false},
                               {"A", false}, {"1abc", false}, {"_abc", false}, {"ab-c", false},
                               {"ab c", false}, {"ab\n", false}, {"RobotResetProgram", false}});
}

void TestJobFiles::validators()
{
    QFETCH(int, validator);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(kValidators[validator].fn(text), accepted);
}

void TestJobFiles::linearSpeedFollowsControllerMaximum()
{
    App::decareMaxVel = 250;
    QVERIFY(isLinearSpeedInRange(QStringLiteral("250")));
    QVERIFY(!isLinearSpeedInRange(QStringLiteral("251")));
}

void TestJobFiles::folders_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("multi");
    QTest::addColumn<QString>("expected");
    QTest::newRow("robot 2") << 2 << 1 << "/R2";
    QTest::newRow("multi-robot follows multiRobotNumber") << 0 << 3 << "/R3";
    QTest::newRow("robot 5 has none") << 5 << 1 << "";
    QTest::newRow("multi-robot number 0 has none") << 0 << 0 << "";
}

void TestJobFiles::folders()
{
    QFETCH(int, current);
    QFETCH(int, multi);
    QFETCH(QString, expected);
    currentRobot = current;
    multiRobotNumber = multi;
    const QString root = DevicePaths::appDir() + QStringLiteral("/unknow/robotJob");
    QCOMPARE(JobFileList().jobFolder(), expected.isEmpty() ? QString() : root + expected);
}

void TestJobFiles::paging_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("pages");
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("ten") << 10 << 1;
    QTest::newRow("eleven") << 11 << 2;
    QTest::newRow("twenty-five") << 25 << 3;
}

void TestJobFiles::paging()
{
    QFETCH(int, files);
    QFETCH(int, pages);
    QStringList names;
    for (int i = 0; i < files; ++i)
        names << QStringLiteral("J%1.JBR").arg(i, 2, 10, QLatin1Char('0'));
    makeFiles(1, names);
    JobFileList list;
    list.refresh(1, false, QString(), QString());
    QCOMPARE(list.fileCount(), files);
    QCOMPARE(list.pageCount(), pages);
    QCOMPARE(list.currentPage(), 1);
}

void TestJobFiles::pageMoves()
{
    QStringList names;
    for (int i = 0; i < 25; ++i)
        names << QStringLiteral("J%1.JBR").arg(i, 2, 10, QLatin1Char('0'));
    makeFiles(1, names);
    JobFileList list;
    list.refresh(1, false, QString(), QString());
    list.previousPage();
    QCOMPARE(list.currentPage(), 1);
    list.setPage(99);
    QCOMPARE(list.currentPage(), 3);
    list.nextPage();
    QCOMPARE(list.currentPage(), 3);
    list.setPage(0);
    QCOMPARE(list.currentPage(), 1);
    list.setPage(3);

    // The list shrinks to two pages: page 3 of 3 goes back to page 1.
    for (int i = 12; i < 25; ++i)
        QVERIFY(QFile::remove(folder(1) + QLatin1Char('/') + names.at(i)));
    list.refresh(1, false, QString(), QString());
    QCOMPARE(list.pageCount(), 2);
    QCOMPARE(list.currentPage(), 1);

    list.refresh(-1, false, QString(), QString());
    QCOMPARE(list.fileCount(), 0);
    QCOMPARE(list.pageCount(), 1);
}

void TestJobFiles::newestFirstFilesOnly()
{
    makeFiles(2, {"OLD.JBR", "MID.JBR", "NEW.JBR", "TASK.JBP", "lower.jbr"});
    QVERIFY(QDir(folder(2)).mkdir(QStringLiteral("DIR.JBR")));
    QVERIFY(QFile::link(folder(2) + QStringLiteral("/MID.JBR"), folder(2) + QStringLiteral("/LINK.JBR")));
    makeFiles(1, {"OTHER.JBR"});
    currentRobot = 1;      // the refresh names its robot; the current one does not matter
    JobFileList list;
    list.refresh(2, false, QString(), QString());
    // The suffix filter ignores letter case.
    QCOMPARE(listed(list), QStringList({"lower.jbr", "NEW.JBR", "MID.JBR", "OLD.JBR"}));
    QVERIFY(list.fileAt(4).fileName().isEmpty());
}

void TestJobFiles::suffixListsOnlyItsOwnKind()
{
    makeFiles(1, {"LOCAL.JBP", "GLOBAL.JBPG", "JOB.JBR", "LOCAL2.JBP"});
    JobFileList list;
    list.refresh(1, false, QString(), QString(), QStringLiteral(".JBP"));
    QCOMPARE(listed(list), QStringList({"LOCAL2.JBP", "LOCAL.JBP"}));
    list.refresh(1, false, QString(), QString(), QStringLiteral(".JBPG"));
    QCOMPARE(listed(list), QStringList({"GLOBAL.JBPG"}));
    list.refresh(1, false, QString(), QString(), QStringLiteral("/../x"));
    QCOMPARE(list.fileCount(), 0);
}

void TestJobFiles::repositionPutsCopyBehindSource()
{
    makeFiles(1, {"A.JBR", "X.JBR", "B.JBR"});
    JobFileList list;
    list.refresh(1, false, QString(), QString());
    QCOMPARE(listed(list), QStringList({"B.JBR", "X.JBR", "A.JBR"}));
    list.refresh(1, true, QStringLiteral("A"), QStringLiteral("B"));
    QCOMPARE(listed(list), QStringList({"X.JBR", "A.JBR", "B.JBR"}));
    QCOMPARE(list.fileCount(), 3);
    // Without its anchor the moved entry stays where it was.
    list.refresh(1, true, QStringLiteral("NONE"), QStringLiteral("X"));
    QCOMPARE(listed(list), QStringList({"B.JBR", "X.JBR", "A.JBR"}));
}

void TestJobFiles::existenceIgnoresCaseAcrossSuffixes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("upper-case job") << "ABC.JBR" << "abc" << true;
    QTest::newRow("global task") << "abc.JBPG" << "ABC" << true;
    QTest::newRow("press program") << "Abc.JBRPHF" << "abc" << true;
    QTest::newRow("lower-case suffix") << "abc.jbp" << "abc" << true;
    QTest::newRow("other name") << "ABCD.JBR" << "abc" << false;
    QTest::newRow("not a job file") << "abc.txt" << "abc" << false;
}

void TestJobFiles::existenceIgnoresCaseAcrossSuffixes()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(bool, exists);
    makeFiles(1, {file});
    QCOMPARE(JobFileList().containsJob(name), exists);
}

void TestJobFiles::renameFollowsOpenJobOfCurrentRobot()
{
    // Multi-robot mode on robot 3: the file moves in R3 and R3's record follows.
    setCurrentRobot(1, 3);
    makeFiles(3, {"WELD1.JBR"});
    setOpenJob(3, QStringLiteral("WELD1"));
    JobFileList list;
    QVERIFY(list.renameJob(QStringLiteral("WELD1"), QStringLiteral("WELD2")));
    QVERIFY(QFile::exists(folder(3) + QStringLiteral("/WELD2.JBR")));
    QVERIFY(!QFile::exists(folder(3) + QStringLiteral("/WELD1.JBR")));
    QCOMPARE(openJobName(3), QStringLiteral("WELD2"));
}

void TestJobFiles::renameAndDeleteFailures()
{
    makeFiles(1, {"SRC.JBR", "DST.JBR"});
    setOpenJob(1, QStringLiteral("SRC"));
    JobFileList list;
    QVERIFY(!list.renameJob(QStringLiteral("SRC"), QStringLiteral("DST")));      // target exists
    QVERIFY(!list.renameJob(QStringLiteral("GONE"), QStringLiteral("NEW1")));     // source missing
    QCOMPARE(openJobName(1), QStringLiteral("SRC"));
    QVERIFY(QFile::exists(folder(1) + QStringLiteral("/SRC.JBR")));

    list.setSelectedName(QStringLiteral("GONE"));
    QVERIFY(!list.deleteSelectedJob());
    list.setSelectedName(QStringLiteral("src"));      // names are used exactly as passed
    QVERIFY(!list.deleteSelectedJob());
    list.setSelectedName(QStringLiteral("SRC"));
    QVERIFY(list.deleteSelectedJob());
    QVERIFY(!QFile::exists(folder(1) + QStringLiteral("/SRC.JBR")));
}

void TestJobFiles::backgroundTaskRenameBySuffix()
{
    makeFiles(1, {"TASK.JBP", "TASK.JBPG"});
    JobFileList list;
    App::backgroundTaskLocal = false;
    QVERIFY(list.renameBackgroundTask(QStringLiteral("TASK"), QStringLiteral("GTASK")));
    QVERIFY(QFile::exists(folder(1) + QStringLiteral("/GTASK.JBPG")));
    QVERIFY(QFile::exists(folder(1) + QStringLiteral("/TASK.JBP")));
    App::backgroundTaskLocal = true;
    QVERIFY(list.renameBackgroundTask(QStringLiteral("TASK"), QStringLiteral("LTASK")));
    QVERIFY(QFile::exists(folder(1) + QStringLiteral("/LTASK.JBP")));
}

void TestJobFiles::copyReplacesInOneStep()
{
    makeFiles(1, {"SRC.JBR", "OLD.JBR"});
    JobFileList list;
    QVERIFY(list.copyJob(QStringLiteral("SRC"), QStringLiteral("NEW1")));
    QVERIFY(list.copyJob(QStringLiteral("SRC"), QStringLiteral("OLD")));
    QCOMPARE(QDir(folder(1)).entryList(QDir::Files, QDir::Name),
             QStringList({"NEW1.JBR", "OLD.JBR", "SRC.JBR"}));
    QFile f(folder(1) + QStringLiteral("/NEW1.JBR"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("NOP\nEND\n"));
    QVERIFY(!list.copyJob(QStringLiteral("GONE"), QStringLiteral("NEW2")));
    QVERIFY(!list.copyJob(QStringLiteral("SRC"), QStringLiteral("SRC")));
    QVERIFY(!QFile::exists(folder(1) + QStringLiteral("/NEW2.JBR")));
}

void TestJobFiles::storedNamesOutsideTheRuleStayUsable()
{
    // Files that exist under names the new-name rule refuses (too long, a
    // leading digit, a blank, a hyphen) are listed, renamed, copied and
    // deleted as they are; only the new names must pass the rule.
    const QStringList stored = {"1ST", "ABCDEFGHIJKLMNOPQ", "A B", "my-job"};
    QStringList files;
    for (const QString &n : stored)
        files << n + QStringLiteral(".JBR");
    makeFiles(1, files);
    for (const QString &n : stored)
        QVERIFY2(!isValidJobName(n), qPrintable(n));
    JobFileList list;
    list.refresh(1, false, QString(), QString());
    QCOMPARE(list.fileCount(), 4);
    QCOMPARE(list.fileAt(0).baseName(), QStringLiteral("my-job"));

    setOpenJob(1, QStringLiteral("1ST"));
    QVERIFY(list.renameJob(QStringLiteral("1ST"), QStringLiteral("FIRST")));
    QCOMPARE(openJobName(1), QStringLiteral("FIRST"));
    QVERIFY(!list.renameJob(QStringLiteral("A B"), QStringLiteral("2ND")));    // new name checked
    QVERIFY(list.copyJob(QStringLiteral("ABCDEFGHIJKLMNOPQ"), QStringLiteral("LONGCOPY")));
    QVERIFY(!list.copyJob(QStringLiteral("A B"), QStringLiteral("C D")));
    list.setSelectedName(QStringLiteral("my-job"));
    QVERIFY(list.deleteSelectedJob());
    QCOMPARE(QDir(folder(1)).entryList(QDir::Files, QDir::Name),
             QStringList({"A B.JBR", "ABCDEFGHIJKLMNOPQ.JBR", "FIRST.JBR", "LONGCOPY.JBR"}));
    QCOMPARE(jobFilePath(folder(1), QStringLiteral("A B"), QStringLiteral(".JBR")),
             folder(1) + QStringLiteral("/A B.JBR"));
    QCOMPARE(newJobFilePath(folder(1), QStringLiteral("A B"), QStringLiteral(".JBR")), QString());
}

void TestJobFiles::hostileNamesTouchNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "../x";
    QTest::newRow("deep parent") << "../../../../app/x";
    QTest::newRow("absolute") << "/abs";
    QTest::newRow("sub-folder") << "a/b";
    QTest::newRow("empty") << "";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("dot") << ".";
    QTest::newRow("NUL") << QStringLiteral("ab") + QChar(0) + QStringLiteral("c");
    QTest::newRow("line feed") << "ab\ncd";
    QTest::newRow("back slash") << "a\\b";
}

void TestJobFiles::hostileNamesTouchNothing()
{
    QFETCH(QString, name);
    makeFiles(1, {"GOOD.JBR", "GOOD.JBP"});
    // A file outside the job folder that a climbing name would reach.
    writeFile(DevicePaths::appDir() + QStringLiteral("/x.JBR"), m_base);
    writeFile(DevicePaths::appDir() + QStringLiteral("/unknow/robotJob/x.JBR"), m_base);
    const QStringList before = snapshot(DevicePaths::root());

    JobFileList list;
    QVERIFY(!list.renameJob(QStringLiteral("GOOD"), name));
    QVERIFY(!list.renameJob(name, QStringLiteral("GOOD2")));
    QVERIFY(!list.renameBackgroundTask(QStringLiteral("GOOD"), name));
    QVERIFY(!list.renameBackgroundTask(name, QStringLiteral("GOOD2")));
    QVERIFY(!list.copyJob(QStringLiteral("GOOD"), name));
    QVERIFY(!list.copyJob(name, QStringLiteral("GOOD2")));
    list.setSelectedName(name);
    QVERIFY(!list.deleteSelectedJob());
    QCOMPARE(jobFilePath(list.jobFolder(), name, QStringLiteral(".JBR")), QString());
    QCOMPARE(snapshot(DevicePaths::root()), before);
}

void TestJobFiles::hostileControllerNumbers_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("parent") << "../x";
    QTest::newRow("absolute") << "/abs";
    QTest::newRow("sub-folder") << "a/b";
    QTest::newRow("empty") << "";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("dot") << ".";
    QTest::newRow("NUL") << QStringLiteral("c1") + QChar(0);
    QTest::newRow("line feed") << "c1\n";
    QTest::newRow("blank") << "c 1";
}

void TestJobFiles::hostileControllerNumbers()
{
    QFETCH(QString, id);
    App::ControllerNumber = id;
    QVERIFY(!isValidControllerNumber(id));
    QCOMPARE(controllerFolderName(), QStringLiteral("unknow"));
    QCOMPARE(robotJobFolder(2), DevicePaths::appDir() + QStringLiteral("/unknow/robotJob/R2"));

    App::ControllerNumber = QStringLiteral("NRC-01_A.7");
    QCOMPARE(robotJobFolder(2), DevicePaths::appDir() + QStringLiteral("/NRC-01_A.7/robotJob/R2"));
    QCOMPARE(robotJobFolder(0), QString());
    QCOMPARE(robotJobFolder(5), QString());
    QCOMPARE(robotJobFolder(-1), QString());
}

QTEST_MAIN(TestJobFiles)
#include "tst_jobfiles.moc"
