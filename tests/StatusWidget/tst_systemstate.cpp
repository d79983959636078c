// The system state line from a sampler the test feeds: processor load from
// counter differences (no division by zero when no time passed), memory in
// MB, and the log line while memory is almost full.
#include "systemsampler.h"
#include "systemstatewidget.h"
#include "teachboxdatabase.h"
#include "testsupport.h"

#include <QLabel>
#include <QtTest>

namespace {
struct FakeSampler : SystemSampler {
    CpuTimes cpu;
    MemoryStatus mem;
    bool cpuTimes(CpuTimes *out) override { *out = cpu; return true; }
    bool memoryStatus(MemoryStatus *out) override { *out = mem; return true; }
};
} // namespace

class TestSystemState : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void loadLine_data();
    void loadLine();
    void nearlyFullMemoryIsLogged();
    void readsTheRealSystem();

private:
    FakeSampler *fake = nullptr;
};

void TestSystemState::initTestCase()
{
    TestSupport::resetScratchRoot();
    TeachboxDatabase::getInstance();
}

void TestSystemState::init()
{
    fake = new FakeSampler;
    SystemSampler::setInstance(std::unique_ptr<SystemSampler>(fake));
    ShowCPUMemory::resetPreviousSample();
}

void TestSystemState::loadLine_data()
{
    QTest::addColumn<quint64>("idle");
    QTest::addColumn<quint64>("kernel");
    QTest::addColumn<quint64>("user");
    QTest::addColumn<QString>("line");
    // Second sample after a first one at idle 100, kernel 300, user 100
    // (75 percent since the counters started).
    QTest::newRow("half busy") << quint64(300) << quint64(500) << quint64(300)
                               << "CPU : 50%  内存 : 44% ( 已用 3584 MB / 共 8192 MB )";
    QTest::newRow("idle throughout") << quint64(400) << quint64(600) << quint64(100)
                                     << "CPU : 0%  内存 : 44% ( 已用 3584 MB / 共 8192 MB )";
    QTest::newRow("never idle") << quint64(100) << quint64(500) << quint64(300)
                                << "CPU : 100%  内存 : 44% ( 已用 3584 MB / 共 8192 MB )";
    QTest::newRow("no time passed keeps the figure") << quint64(100) << quint64(300) << quint64(100)
                                                     << "CPU : 75%  内存 : 44% ( 已用 3584 MB / 共 8192 MB )";
}

void TestSystemState::loadLine()
{
    QFETCH(quint64, idle);
    QFETCH(quint64, kernel);
    QFETCH(quint64, user);
    QFETCH(QString, line);
    fake->mem = {44, quint64(8) << 30, quint64(4608) << 20};
    fake->cpu = {100, 300, 100};   // first sample: 75% since start
    ShowCPUMemory sampler;
    QLabel label;
    sampler.setLabel(&label);
    QCOMPARE(sampler.cpuLoad, 75);
    fake->cpu = {idle, kernel, user};
    sampler.GetCpuMemory();
    QCOMPARE(label.text(), line);
}

void TestSystemState::nearlyFullMemoryIsLogged()
{
    fake->cpu = {100, 300, 100};
    fake->mem = {98, quint64(1) << 30, quint64(20) << 20};
    const int before = TestSupport::logRows(1).size();
    ShowCPUMemory sampler;
    QLabel label;
    sampler.setLabel(&label);   // 98 percent: not logged
    QCOMPARE(TestSupport::logRows(1).size(), before);
    fake->mem.load = 99;
    sampler.GetCpuMemory();
    sampler.GetCpuMemory();
    const QStringList rows = TestSupport::logRows(1);
    QCOMPARE(rows.size(), before + 2);
    QVERIFY(rows.last().contains(QStringLiteral("内存 : 99%")));
}

void TestSystemState::readsTheRealSystem()
{
    SystemSampler::setInstance(nullptr);
    CpuTimes cpu;
    MemoryStatus mem;
    QVERIFY(SystemSampler::instance()->cpuTimes(&cpu));
    QVERIFY(SystemSampler::instance()->memoryStatus(&mem));
    QVERIFY(cpu.kernel >= cpu.idle);
    QVERIFY(mem.totalBytes > 0 && mem.availableBytes <= mem.totalBytes);
    TestSupport::StandInMainWindow main;
    auto *page = new SystemStateWidget;
    QVERIFY(page->loadLabel()->text().startsWith(QStringLiteral("CPU : ")));
    QVERIFY(!page->loadLabel()->text().contains(QStringLiteral("共 0 MB")));
    delete page;
}

QTEST_MAIN(TestSystemState)
#include "tst_systemstate.moc"
