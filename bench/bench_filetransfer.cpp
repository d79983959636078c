// File-transfer throughput and memory, and job synchronisation time with the
// longest stall of the GUI thread. The controller simulator runs in a child
// process, so the pendant's figures (time, peak resident memory) are its own.
//
// Goals: uploads and downloads at least 50 MB/s over loopback with memory
// flat in the file size; no GUI stall over 50 ms while synchronising
// 4 x 100 and 4 x 1000 jobs. Pauses of the transfer steps (the lingering
// progress window) are switched off so the figures are the transfer's.
#include "app.h"
#include "controllersimulator.h"
#include "devicepaths.h"
#include "filetransfer.h"
#include "robot.h"
#include "simfiles.h"
#include "teachboxdatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

namespace {

int g_commandFd = -1;   // parent -> simulator: "jobs <n>\n"
int g_replyFd = -1;     // simulator -> parent: "ok\n"

long peakRssKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

[[noreturn]] void runSimulator(int commandFd, int replyFd)
{
    int argc = 1;
    char name[] = "bench-sim";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    ControllerSimulator sim;
    sim.setRecording(false);
    if (!sim.listen(0, 0))
        _exit(1);
    SimFileStore &store = simFileStore(sim);
    store.syntheticFiles = true;
    const QByteArray ports = QByteArray::number(sim.linkPort()) + ' ' + QByteArray::number(sim.filePort()) + '\n';
    if (write(replyFd, ports.constData(), size_t(ports.size())) < 0)
        _exit(1);
    QSocketNotifier commands(commandFd, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&](int) {
        char line[64] = {};
        const ssize_t n = read(commandFd, line, sizeof line - 1);
        if (n <= 0)
            app.quit();
        const int jobs = QByteArray(line, int(n)).mid(5).trimmed().toInt();
        store.files.clear();
        const QByteArray body = QByteArray("NOP\nMOVJ VJ=20% PL=0 P1\nEND\n").repeated(6);
        for (int r = 1; r <= 4; ++r)
            for (int i = 0; i < jobs; ++i)
                store.putJob(r, QStringLiteral("JOB%1.JBR").arg(i, 4, 10, QLatin1Char('0')), body);
        if (write(replyFd, "ok\n", 3) < 0)
            app.quit();
    });
    app.exec();
    _exit(0);
}

void askSimulator(const QByteArray &command)
{
    if (write(g_commandFd, command.constData(), size_t(command.size())) < 0)
        return;
    char reply[8] = {};
    if (read(g_replyFd, reply, sizeof reply) <= 0)
        std::fprintf(stderr, "simulator gone\n");
}

bool waitEnded(TcpUpDownFile *t, bool *success, double *maxStallMs)
{
    bool done = false;
    QMetaObject::Connection c = QObject::connect(t, &TcpUpDownFile::transferEnded, [&](int, bool ok, const QString &) {
        done = true;
        *success = ok;
    });
    QElapsedTimer gap;
    gap.start();
    double longest = 0;
    QTimer tick;
    tick.setInterval(2);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = qMax(longest, double(gap.nsecsElapsed()) / 1e6);
        gap.restart();
    });
    tick.start();
    // The pendant's own event loop, sleeping between events as the running
    // program does. (processEvents with a time limit never sleeps: it spun a
    // core against the simulator on a loaded machine.)
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QMetaObject::Connection quit = QObject::connect(t, &TcpUpDownFile::transferEnded, &loop, &QEventLoop::quit,
                                                    Qt::QueuedConnection);
    limit.start(300000);
    if (!done)
        loop.exec();
    QObject::disconnect(quit);
    QObject::disconnect(c);
    if (maxStallMs)
        *maxStallMs = longest;
    return done;
}

QString scratch()
{
    static QTemporaryDir dir;
    return dir.path();
}

void BM_Upload(benchmark::State &state)
{
    const qint64 size = state.range(0);
    const QString folder = DevicePaths::appPath(QStringLiteral("updateTmp"));
    QDir().mkpath(folder);
    const QString name = QStringLiteral("bench-%1.bin").arg(size);
    {
        QFile f(folder + QLatin1Char('/') + name);
        f.open(QIODevice::WriteOnly);
        const QByteArray block = simSyntheticFile(qMin<qint64>(size, 1 << 20));
        for (qint64 left = size; left > 0; left -= block.size())
            f.write(block.constData(), qMin<qint64>(left, block.size()));
    }
    TcpUpDownFile *t = TcpUpDownFile::getInstance();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        t->setUploadFiles(1, {name}, folder, TcpUpDownFile::UpdateFolderUpload);
        t->startTransferOfKind(TcpUpDownFile::UpdateFolderUpload);
        bool ok = false;
        if (!waitEnded(t, &ok, nullptr) || !ok)
            state.SkipWithError("upload failed");
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    QFile::remove(folder + QLatin1Char('/') + name);
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["peak_rss_kb"] = double(peakRssKb());
}

void BM_Download(benchmark::State &state)
{
    const qint64 size = state.range(0);
    const QString folder = DevicePaths::appPath(QStringLiteral("benchDownloads"));
    const QString name = QStringLiteral("bench-%1.bin").arg(size);
    TcpUpDownFile *t = TcpUpDownFile::getInstance();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        t->setDownloadFiles(folder, 1, {name}, TcpUpDownFile::ConfigDownload);
        t->startTransferOfKind(TcpUpDownFile::ConfigDownload);
        bool ok = false;
        if (!waitEnded(t, &ok, nullptr) || !ok || QFileInfo(folder + QLatin1Char('/') + name).size() != size)
            state.SkipWithError("download failed");
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        QDir(folder).removeRecursively();
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["peak_rss_kb"] = double(peakRssKb());
}

void BM_Synchronise(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    askSimulator("jobs " + QByteArray::number(jobs) + '\n');
    TcpUpDownFile *t = TcpUpDownFile::getInstance();
    double worstStall = 0;
    double seconds = 0;
    for (auto _ : state) {
        QDir(DevicePaths::appPath(App::ControllerNumber)).removeRecursively();
        QElapsedTimer clock;
        clock.start();
        t->startDownLoadJobFileFromController();
        bool ok = false;
        double stall = 0;
        if (!waitEnded(t, &ok, &stall) || !ok)
            state.SkipWithError("synchronisation failed");
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        seconds += double(clock.nsecsElapsed()) / 1e9;
        worstStall = qMax(worstStall, stall);
    }
    state.counters["jobs"] = 4.0 * jobs;
    state.counters["ms_per_job"] = 1000.0 * seconds / double(state.iterations()) / (4.0 * jobs);
    state.counters["max_stall_ms"] = worstStall;
    state.counters["stall_goal_ratio"] = worstStall / 50.0;   // below 1 meets the goal
}

} // namespace

int main(int argc, char **argv)
{
    int toSim[2];
    int fromSim[2];
    if (pipe(toSim) != 0 || pipe(fromSim) != 0)
        return 1;
    const pid_t child = fork();
    if (child == 0) {
        close(toSim[1]);
        close(fromSim[0]);
        runSimulator(toSim[0], fromSim[1]);
    }
    close(toSim[0]);
    close(fromSim[1]);
    g_commandFd = toSim[1];
    g_replyFd = fromSim[0];
    char ports[64] = {};
    if (read(g_replyFd, ports, sizeof ports - 1) <= 0)
        return 1;
    const QList<QByteArray> p = QByteArray(ports).trimmed().split(' ');

    qputenv("VELMO_ROOT", scratch().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VELMO_CONTROLLER_IP", "127.0.0.1");
    qputenv("VELMO_LINK_PORT", p.value(0));
    qputenv("VELMO_FILE_PORT", p.value(1));
    QApplication app(argc, argv);
    TeachboxDatabase::getInstance();
    App::ControllerNumber = QStringLiteral("BENCH00000000001");
    Robot *robot = Robot::getInstance();
    robot->startLink();
    QElapsedTimer wait;
    wait.start();
    while (!robot->sendCommand(0x9105, QByteArray("{\"robot\":1}\n")) && wait.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    robot->connected = true;
    TcpUpDownFile::setPauseFactor(0);
    TcpUpDownFile::setTimeouts(20000, 20000);

    const std::vector<qint64> sizes = {1024, 64 * 1024, 1024 * 1024, 10 * 1024 * 1024, 50 * 1024 * 1024};
    for (qint64 size : sizes)
        benchmark::RegisterBenchmark("Upload", BM_Upload)->Arg(size)->UseManualTime()->Iterations(size > (1 << 21) ? 1 : 5)->Unit(benchmark::kMillisecond);
    for (qint64 size : sizes)
        benchmark::RegisterBenchmark("Download", BM_Download)->Arg(size)->UseManualTime()->Iterations(size > (1 << 21) ? 1 : 5)->Unit(benchmark::kMillisecond);
    for (int jobs : {100, 1000})
        benchmark::RegisterBenchmark("Synchronise4xN", BM_Synchronise)->Arg(jobs)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("goal: >= 50 MB/s each way (bytes_per_second above), peak_rss_kb flat from 1 KB to 50 MB, "
                "max_stall_ms < 50 (stall_goal_ratio < 1)\n");
    close(g_commandFd);
    waitpid(child, nullptr, 0);
    return 0;
}
