// Reply dispatch through the link facade into the robot object: one lookup
// and one emission per frame for a relayed reply, the position parse, and a
// reply the robot object turns into a byte array.
#include "app.h"
#include "robot.h"
#include "tcpconnectmodule.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

Robot *robot()
{
    static Robot *r = [] {
        qputenv("VELMO_CONTROLLER_IP", "127.0.0.1");
        return new Robot;
    }();
    return r;
}

void BM_RelayedReply(benchmark::State &state)
{
    const QByteArray payload("{\"param\":[1,2,3,4,5],\"robot\":1}\n");
    int received = 0;
    QObject sink;
    QObject::connect(robot(), &Robot::robot_pallet_ToolParameter, &sink, [&](QByteArray) { ++received; });
    for (auto _ : state)
        robot()->link()->onReceivedData(0x4203, payload);
    benchmark::DoNotOptimize(received);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RelayedReply);

void BM_PositionReply(benchmark::State &state)
{
    const QByteArray payload(
        "{\"configuration\":0,\"coord\":1,\"pos\":[1.50,2.250,3.0,4.0,5.0,6.0,7.0],\"robot\":1}\n");
    for (auto _ : state)
        robot()->link()->onReceivedData(0x2A03, payload);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PositionReply);

void BM_OutputStates(benchmark::State &state)
{
    QByteArray payload("{\"status\":[");
    for (int i = 0; i < 128; ++i)
        payload += (i ? "," : "") + QByteArray::number(i % 2);
    payload += "]}\n";
    for (auto _ : state)
        robot()->link()->onReceivedData(0x3603, payload);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OutputStates);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
