// Frame scanning (payloads handed on in place) with CRC checks over 1 MB of
// back-to-back frames, next to zlib's crc32 over the same bytes. Goal: the
// scan runs at least at 0.8 of zlib's crc32 speed; BM_ScanGoal measures both in the same
// run and prints the ratio ("scan/zlib", goal_met 1 or 0).
#include "controllerframe.h"
#include "jsonpayload.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <zlib.h>

namespace {

QByteArray makeStream(int targetBytes)
{
    QByteArray stream;
    int i = 0;
    while (stream.size() < targetBytes) {
        Json::Value v(Json::objectValue);
        v["robot"] = 1 + i % 4;
        for (int k = 0; k < 7; ++k)
            v["pos"].append(i * 0.137 + k * 12.5);
        v["coord"] = i % 4;
        v["name"] = (i % 3) ? "J1,J2,J3,J4,J5,J6,J7" : "作业程序";
        stream.append(ControllerFrame::write(quint16(0x2A03 + (i % 5)), JsonPayload::toBytes(v)));
        ++i;
    }
    return stream;
}

const QByteArray &stream()
{
    static const QByteArray s = makeStream(1 << 20);
    return s;
}

void BM_ScanFrames(benchmark::State &state)
{
    const QByteArray &s = stream();
    for (auto _ : state) {
        QByteArray buffer = s;
        int n = ControllerFrame::scanInPlace(buffer, [](quint16, ControllerFrame::PayloadView p) { benchmark::DoNotOptimize(p.size); });
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * s.size());
}
BENCHMARK(BM_ScanFrames);

void BM_ZlibCrcCeiling(benchmark::State &state)
{
    const QByteArray &s = stream();
    for (auto _ : state) {
        uLong crc = ::crc32(0L, reinterpret_cast<const Bytef *>(s.constData()), uInt(s.size()));
        benchmark::DoNotOptimize(crc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * s.size());
}
BENCHMARK(BM_ZlibCrcCeiling);

// The thread's own processor time in nanoseconds: a busy machine that takes
// the processor away in the middle of one of the two runs does not tilt the
// ratio.
double threadNs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// Scan and zlib's crc32 over the same bytes, interleaved, so that both see
// the same machine.
void BM_ScanGoal(benchmark::State &state)
{
    const QByteArray &s = stream();
    double scanNs = 0, zlibNs = 0;
    for (auto _ : state) {
        QByteArray buffer = s;
        const double t0 = threadNs();
        int n = ControllerFrame::scanInPlace(buffer, [](quint16, ControllerFrame::PayloadView p) { benchmark::DoNotOptimize(p.size); });
        const double t1 = threadNs();
        uLong crc = ::crc32(0L, reinterpret_cast<const Bytef *>(s.constData()), uInt(s.size()));
        const double t2 = threadNs();
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(crc);
        scanNs += t1 - t0;
        zlibNs += t2 - t1;
    }
    const double bytes = double(s.size()) * double(state.iterations());
    state.counters["scan_GB/s"] = bytes / scanNs;
    state.counters["zlib_GB/s"] = bytes / zlibNs;
    state.counters["scan/zlib"] = zlibNs / scanNs;
    state.counters["goal_met"] = zlibNs / scanNs >= 0.8 ? 1 : 0;
}
BENCHMARK(BM_ScanGoal)->MinTime(2.0);

void BM_PayloadWrite(benchmark::State &state)
{
    Json::Value v(Json::objectValue);
    v["robot"] = 1;
    for (int k = 0; k < 21; ++k)
        v["pos"].append(k * 1.0 / 3.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonPayload::toBytes(v));
}
BENCHMARK(BM_PayloadWrite);

} // namespace

BENCHMARK_MAIN();
