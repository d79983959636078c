// Cost of one log row (open, bound insert, close) and of the viewer's query
// over a full result of 1000 rows. Runs in a temporary device root.
#include "devicepaths.h"
#include "logsread.h"
#include "teachboxdatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <QSqlQuery>

static void BM_InsertLog(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TeachboxDatabase::logMessage(QStringLiteral("bench row 示教盒")));
}
BENCHMARK(BM_InsertLog);

static void BM_ReadLogs1000(benchmark::State &state)
{
    for (int i = 0; i < 1200; ++i)
        TeachboxDatabase::logWarning(QStringLiteral("warning %1").arg(i));
    for (auto _ : state) {
        QSqlQuery query = LogsRead::getInstance()->readLogs(1, 10);
        benchmark::DoNotOptimize(query.at());
    }
}
BENCHMARK(BM_ReadLogs1000);

static void BM_SaveAppConfig(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TeachboxDatabase::getInstance()->saveAppConfig());
}
BENCHMARK(BM_SaveAppConfig);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    DevicePaths::setRoot(root.path());
    TeachboxDatabase::getInstance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
