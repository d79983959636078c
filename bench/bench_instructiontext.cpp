// Display text of a large job: the descriptive and the keyword text of every
// line of a 100 000-line job made of every instruction kind. Goal: a whole
// job well under a second, so the program view never waits on its text; the
// "goal_ratio" counter is the time of one job over that second.
// Run: build/bench/bench_instructiontext
#include "commands.h"
#include "instructiontext.h"
#include "jobprogram.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int kLines = 100000;

// The instruction lines of the corpus job (every kind), repeated until the
// job holds kLines instructions between NOP and END, with the corpus's
// points in front.
std::string makeJob()
{
    std::ifstream in(VELMO_PROGRAM_CORPUS "/all_kinds.JBR", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string corpus = ss.str();
    const size_t nop = corpus.find("\nNOP\n");
    const size_t end = corpus.rfind("\nEND");
    if (nop == std::string::npos || end == std::string::npos)
        return std::string();
    const std::string head = corpus.substr(0, nop + 5);
    const std::string body = corpus.substr(nop + 5, end + 1 - (nop + 5));
    int perBody = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\n' && !(i + 1 < body.size() && body.compare(i + 1, 9, "line note") == 0))
            ++perBody;
    }
    std::string text = head;
    int n = 0;
    for (; n + perBody <= kLines; n += perBody)
        text += body;
    for (; n < kLines; ++n)
        text += "ADD I001 1\n";
    text += "END\n";
    return text;
}

JobProgram *bigProgram()
{
    static std::unique_ptr<JobProgram> program = [] {
        const std::string text = makeJob();
        return std::unique_ptr<JobProgram>(parseJobText(text.data(), text.size()));
    }();
    return program.get();
}

InstructionTextOptions options()
{
    IoBoardConfig board;
    board.digitalPortCounts = { 16, 16 };
    board.analogPortCounts = { 4, 4 };
    for (int i = 0; i < 16; ++i) {
        board.dinNames << QStringLiteral("in %1").arg(i + 1);
        board.doutNames << QStringLiteral("out %1").arg(i + 1);
    }
    InstructionTextOptions o;
    o.degrees = true;
    o.ioBoards = { board, board };
    o.weldNote = [](int id) { return QStringLiteral("weld %1").arg(id); };
    o.weaveNote = [](int id) { return QStringLiteral("weave %1").arg(id); };
    return o;
}

template <QString (*Text)(const Command &, const InstructionTextOptions &)>
void runJob(benchmark::State &state)
{
    JobProgram *p = bigProgram();
    if (!p || p->commandList()->size() < size_t(kLines) / 2) {
        state.SkipWithError("the corpus job could not be read or parsed");
        return;
    }
    const InstructionTextOptions o = options();
    const std::vector<Command *> &commands = *p->commandList();
    for (auto _ : state) {
        long long size = 0;
        for (Command *c : commands)
            size += Text(*c, o).size();
        benchmark::DoNotOptimize(size);
    }
    const double lines = double(commands.size());
    state.counters["lines"] = lines;
    state.counters["lines/s"] = benchmark::Counter(lines * double(state.iterations()), benchmark::Counter::kIsRate);
    // Seconds per job over the one-second goal (inverted rate of jobs).
    state.counters["goal_ratio"] = benchmark::Counter(double(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DescriptionText(benchmark::State &state) { runJob<instructionDescriptionText>(state); }
void BM_KeywordText(benchmark::State &state) { runJob<instructionKeywordText>(state); }

} // namespace

BENCHMARK(BM_DescriptionText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeywordText)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
