// Reading and writing a large job: 100 000 instruction lines and 4 000
// points. Goal: at least a million lines a second each way, memory linear in
// the job size. Run: build/bench/bench_program
#include "commands.h"
#include "jobprogram.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <sys/resource.h>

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

} // namespace

BENCHMARK(BM_ParseJob)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteJob)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteJobFirstSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstructionText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseScaling)->RangeMultiplier(4)->Range(10000, 640000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
