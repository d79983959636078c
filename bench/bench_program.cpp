// Reading and writing a large job: 100 000 instruction lines and 4 000
// points. Goals (BM_ParseGoal prints each as a figure and a ratio):
// - cold: a job read in a fresh process (this program started again for
//   each size, as when the operator opens a large job for the first time)
//   at least 1 million lines a second at 100 000 lines, the cost per line at
//   640 000 lines within 1.5 times the cost at 10 000, and the resident
//   memory the job model adds at most 4 times the job text;
// - warm: a job read again in this process at least 2 million lines a
//   second, the same cost-per-line ratio; writing at least a million.
// Run: build/bench/bench_program [--benchmark_filter=BM_ParseGoal]
//
// For the warm figures freed memory is kept by the allocator (no trimming
// back to the system), as a program that opens job after job would want.
// The cold runs use the allocator as the pendant does (no settings).
#include "commands.h"
#include "jobprogram.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <ctime>
#include <malloc.h>
#include <string>
#include <algorithm>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

std::string makeJob(int lines, int points)
{
    std::string text = "//DIR\n//JOB\n//NAME BIG\n//POS\n///NPOS 0,0,0,0,0,0\n///POSTYPE PULSE\n///PULSE\n";
    char buf[256];
    for (int k = 1; k <= points; ++k) {
        std::snprintf(buf, sizeof buf, "P%03d = 0,1,0,0,0,0,0,%d.125,-20.5,30.25,0,90,12.75,0\n", k % 1000,
                      k);
        if (k <= 999)
            text += buf;
        else {
            // Names have three digits: the rest are E, S and R points.
            const char kinds[3] = { 'E', 'S', 'R' };
            std::snprintf(buf, sizeof buf, "%c%03d = 0,1,0,0,0,0,0,%d.5,2,3,4,5,6,0%s\n", kinds[(k / 1000) - 1],
                          k % 1000, k, kinds[(k / 1000) - 1] == 'E' ? ",1,2,3,4,5,6,7" : "");
            text += buf;
        }
    }
    text += "INTV I001 = 5 \nFLOATV D001 = 1.5000 \n//INSTRUCTION\n///DATE 2021.10.11 09:05:07\n"
            "ROBOTTYPE = [R_GENERAL_6S]\nDOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\nNOP\n";
    for (int k = 0; k < lines; ++k) {
        const int p = 1 + k % 999;
        switch (k % 8) {
        case 0: std::snprintf(buf, sizeof buf, "MOVJ P%03d VJ = 20 %% PL = 0 ACC = 10 DEC = 10 0\n", p); break;
        case 1: std::snprintf(buf, sizeof buf, "MOVL P%03d V = 100.5 mm/s PL = 1 ACC = 10 DEC = 10 0\n", p); break;
        case 2: std::snprintf(buf, sizeof buf, "DOUT OT#(%d) 1 T = 0\n", k % 32); break;
        case 3: std::snprintf(buf, sizeof buf, "IF (I001 > %d)\n", k % 100); break;
        case 4: std::snprintf(buf, sizeof buf, "ADD I001 %d\n", k % 7); break;
        case 5: std::snprintf(buf, sizeof buf, "ENDIF\n"); break;
        case 6: std::snprintf(buf, sizeof buf, "WAIT (DIN%d == 1)  T = 2\n", k % 16); break;
        default: std::snprintf(buf, sizeof buf, "MOVC P%03d V = 50 mm/s PL = 2 ACC = 10 DEC = 10 0\n", p); break;
        }
        text += buf;
    }
    text += "END\n";
    return text;
}

const std::string &bigJob()
{
    static const std::string text = makeJob(100000, 4000);
    return text;
}

// Resident bytes of this process now.
long long residentBytes()
{
    long long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
}

long maxRssKb()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void BM_ParseJob(benchmark::State &state)
{
    const std::string &text = bigJob();
    for (auto _ : state) {
        JobProgram *p = parseJobText(text.data(), text.size());
        if (!p || p->commandCount() != 100002)
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(p);
        state.PauseTiming();
        delete p;
        state.ResumeTiming();
    }
    state.counters["lines/s"] = benchmark::Counter(100002.0 * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["maxRSS_kB"] = double(maxRssKb());
}

// Saving an open job: every line was read back at an earlier save, so only
// the points and changed lines are checked again (one line changes per save).
void BM_WriteJob(benchmark::State &state)
{
    JobProgram *p = parseJobText(bigJob().data(), bigJob().size());
    p->setName("BIG");
    std::string out, first;
    p->toFileText(first, "2021.10.11 09:05:07");
    int k = 0;
    for (auto _ : state) {
        static_cast<OPCommand *>(p->commandAt(5 + 8 * (k++ % 1000)))->desValue = std::to_string(k % 9);
        if (!p->toFileText(out, "2021.10.11 09:05:07"))
            state.SkipWithError("write refused");
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["lines/s"] = benchmark::Counter(100002.0 * double(state.iterations()), benchmark::Counter::kIsRate);
    delete p;
}

// The first save of a freshly read job: every line is read back once.
void BM_WriteJobFirstSave(benchmark::State &state)
{
    std::string out;
    for (auto _ : state) {
        state.PauseTiming();
        JobProgram *p = parseJobText(bigJob().data(), bigJob().size());
        state.ResumeTiming();
        if (!p->toFileText(out, "2021.10.11 09:05:07"))
            state.SkipWithError("write refused");
        benchmark::DoNotOptimize(out.data());
        state.PauseTiming();
        delete p;
        state.ResumeTiming();
    }
    state.counters["lines/s"] = benchmark::Counter(100002.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}

// The lines alone, without the read-back check.
void BM_InstructionText(benchmark::State &state)
{
    JobProgram *p = parseJobText(bigJob().data(), bigJob().size());
    for (auto _ : state) {
        std::string out;
        p->commandsText(out, nullptr);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["lines/s"] = benchmark::Counter(100002.0 * double(state.iterations()), benchmark::Counter::kIsRate);
    delete p;
}

// Memory against job size: resident growth per line stays flat.
void BM_ParseScaling(benchmark::State &state)
{
    const std::string text = makeJob(int(state.range(0)), 1000);
    for (auto _ : state) {
        JobProgram *p = parseJobText(text.data(), text.size());
        benchmark::DoNotOptimize(p);
        delete p;
    }
    state.SetComplexityN(state.range(0));
}

// The thread's own processor time: a busy machine that takes the processor
// away during one read does not count against it.
double threadSeconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double parseSeconds(const std::string &text, int expectedCommands)
{
    const double t0 = threadSeconds();
    JobProgram *p = parseJobText(text.data(), text.size());
    const double t1 = threadSeconds();
    const bool ok = p && p->commandCount() == expectedCommands;
    delete p;
    return ok ? t1 - t0 : -1.0;
}

// Best of `runs` reads (the first one, on fresh memory, reported apart).
double bestParseSeconds(const std::string &text, int expectedCommands, int runs, double *cold)
{
    double best = 1e30;
    for (int r = 0; r < runs; ++r) {
        const double s = parseSeconds(text, expectedCommands);
        if (s < 0)
            return -1.0;
        if (r == 0 && cold)
            *cold = s;
        if (s < best)
            best = s;
    }
    return best;
}

// One cold read, in this program started again ("--cold-parse <lines>
// <points>"): it makes the job text, reads it once and prints the read's
// processor time, the resident memory the read added and the text's size.
struct ColdRead
{
    double seconds = -1.0;
    double residentBytes = 0;
    double textBytes = 0;
    double compactLines = 0;
    double residentAfterClose = 0;   // what the closed job left, over the text
};

int coldParseChild(int lines, int points)
{
    const std::string text = makeJob(lines, points);
    const long long before = residentBytes();
    rusage u0;
    getrusage(RUSAGE_SELF, &u0);
    const double t0 = threadSeconds();
    JobProgram *p = parseJobText(text.data(), text.size());
    const double t1 = threadSeconds();
    const long long after = residentBytes();
    if (!p || p->commandCount() != lines + 2)
        return 1;
    if (std::getenv("VELMO_BENCH_DETAIL")) {
        rusage u;
        getrusage(RUSAGE_SELF, &u);
        const double t2 = threadSeconds();
        for (int k = std::atoi(std::getenv("VELMO_BENCH_DETAIL")); k > 0; --k)
            delete parseJobText(text.data(), text.size());
        std::fprintf(stderr, "arena %zu, faults in the read %ld, warm again %.3f s\n", p->commands()->compactBytes(), u.ru_minflt - u0.ru_minflt,
                     threadSeconds() - t2);
    }
    const size_t compact = p->commands()->compactLines();
    delete p;
    releaseFreedJobMemory();
    const long long closed = residentBytes();
    std::printf("%.9f %lld %zu %zu %lld\n", t1 - t0, after - before, text.size(), compact, closed - before);
    std::fflush(stdout);
    return 0;
}

ColdRead coldRead(int lines, int points)
{
    ColdRead r;
    int fds[2];
    if (::pipe(fds) != 0)
        return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string l = std::to_string(lines), p = std::to_string(points);
    char exe[] = "/proc/self/exe";
    char mode[] = "--cold-parse";
    char *argv[] = { exe, mode, const_cast<char *>(l.c_str()), const_cast<char *>(p.c_str()), nullptr };
    pid_t child = -1;
    const int spawned = posix_spawn(&child, exe, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    char buf[256] = {};
    size_t got = 0;
    ssize_t n;
    while (spawned == 0 && got < sizeof buf - 1 && (n = ::read(fds[0], buf + got, sizeof buf - 1 - got)) > 0)
        got += size_t(n);
    ::close(fds[0]);
    int status = 1;
    if (spawned == 0)
        ::waitpid(child, &status, 0);
    double s = 0, rss = 0, size = 0, compact = 0, closed = 0;
    if (status == 0 && std::sscanf(buf, "%lf %lf %lf %lf %lf", &s, &rss, &size, &compact, &closed) == 5) {
        r.residentAfterClose = closed;
        r.seconds = s;
        r.residentBytes = rss;
        r.textBytes = size;
        r.compactLines = compact;
    }
    return r;
}

// Best of `runs` cold reads (time and memory each at their best run).
ColdRead bestColdRead(int lines, int points, int runs)
{
    ColdRead best;
    for (int k = 0; k < runs; ++k) {
        const ColdRead r = coldRead(lines, points);
        if (r.seconds < 0)
            return r;
        if (best.seconds < 0 || r.seconds < best.seconds)
            best.seconds = r.seconds;
        if (k == 0 || r.residentBytes < best.residentBytes)
            best.residentBytes = r.residentBytes;
        best.textBytes = r.textBytes;
        best.compactLines = r.compactLines;
        best.residentAfterClose = r.residentAfterClose;
    }
    return best;
}

// The reading goals in one run. Cold: lines a second for the 100 000-line
// job with its 4 000 points (goal >= 1 M), the cost per line at 640 000
// lines over the cost at 10 000 (goal <= 1.5) and the resident memory the
// 640 000-line job adds over its text (goal <= 4). Warm: >= 2 M, <= 1.5.
void BM_ParseGoal(benchmark::State &state)
{
    const std::string small = makeJob(10000, 1000);
    const std::string large = makeJob(640000, 1000);
    for (auto _ : state) {
        const ColdRead coldBig = bestColdRead(100000, 4000, 3);
        const ColdRead coldSmall = bestColdRead(10000, 1000, 5);
        const ColdRead coldLarge = bestColdRead(640000, 1000, 2);
        const double big = bestParseSeconds(bigJob(), 100002, 5, nullptr);
        const double perSmall = bestParseSeconds(small, 10002, 20, nullptr) / 10002.0;
        const double perLarge = bestParseSeconds(large, 640002, 3, nullptr) / 640002.0;
        if (big < 0 || perSmall < 0 || perLarge < 0 || coldBig.seconds < 0 || coldSmall.seconds < 0
            || coldLarge.seconds < 0) {
            state.SkipWithError("parse failed");
            break;
        }
        const double coldRate = 100002.0 / coldBig.seconds;
        const double coldPerSmall = coldSmall.seconds / 10002.0;
        const double coldPerLarge = coldLarge.seconds / 640002.0;
        const double memoryRatio = coldLarge.residentBytes / coldLarge.textBytes;
        state.counters["Mlines/s_100k"] = 100002.0 / big / 1e6;
        state.counters["Mlines/s_100k_cold"] = coldRate / 1e6;
        state.counters["ns/line_10k"] = perSmall * 1e9;
        state.counters["ns/line_640k"] = perLarge * 1e9;
        state.counters["640k/10k"] = perLarge / perSmall;
        state.counters["ns/line_10k_cold"] = coldPerSmall * 1e9;
        state.counters["ns/line_640k_cold"] = coldPerLarge * 1e9;
        state.counters["640k/10k_cold"] = coldPerLarge / coldPerSmall;
        state.counters["text_MB_640k"] = coldLarge.textBytes / 1e6;
        state.counters["model_MB_640k"] = coldLarge.residentBytes / 1e6;
        state.counters["model/text_640k"] = memoryRatio;
        state.counters["bytes/line_640k"] = coldLarge.residentBytes / 640002.0;
        state.counters["compact_lines_640k"] = coldLarge.compactLines;
        state.counters["left_after_close_MB_640k"] = coldLarge.residentAfterClose / 1e6;
        state.counters["goal_met_warm"] = (100002.0 / big >= 2e6 && perLarge / perSmall <= 1.5) ? 1 : 0;
        state.counters["goal_met_cold"]
            = (coldRate >= 1e6 && coldPerLarge / coldPerSmall <= 1.5 && memoryRatio <= 4.0) ? 1 : 0;
    }
}

} // namespace

BENCHMARK(BM_ParseGoal)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseJob)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteJob)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteJobFirstSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstructionText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseScaling)->RangeMultiplier(4)->Range(10000, 640000)->Complexity()->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--cold-parse") == 0)
        return coldParseChild(std::atoi(argv[2]), std::atoi(argv[3]));
    // Keep freed memory for the next job (see the head of this file).
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
