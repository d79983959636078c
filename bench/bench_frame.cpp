// Frame scanning with CRC checks over 1 MB of back-to-back frames, next to
// zlib's crc32 over the same bytes (the ceiling).
#include "controllerframe.h"
#include "jsonpayload.h"

#include <benchmark/benchmark.h>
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
        int n = ControllerFrame::scan(buffer, [](quint16, const QByteArray &p) { benchmark::DoNotOptimize(p.size()); });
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
