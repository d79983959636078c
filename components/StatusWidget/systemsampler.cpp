#include "systemsampler.h"


#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace {
std::unique_ptr<SystemSampler> &slot()
{
    static std::unique_ptr<SystemSampler> s(new ProcSystemSampler);
    return s;
}
} // namespace

SystemSampler *SystemSampler::instance() { return slot().get(); }

void SystemSampler::setInstance(std::unique_ptr<SystemSampler> sampler)
{
    slot() = sampler ? std::move(sampler) : std::unique_ptr<SystemSampler>(new ProcSystemSampler);
}

bool ProcSystemSampler::cpuTimes(CpuTimes *out)
{
    QFile f(QStringLiteral("/proc/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString line = QString::fromLatin1(f.readLine());
    const QStringList parts = line.simplified().split(QLatin1Char(' '));
    if (parts.size() < 5 || parts.first() != QLatin1String("cpu"))
        return false;
    // user nice system idle iowait irq softirq steal
    quint64 v[8] = {0};
    for (int i = 0; i < 8 && i + 1 < parts.size(); ++i)
        v[i] = parts.at(i + 1).toULongLong();
    const quint64 idle = v[3] + v[4];
    out->idle = idle;
    out->user = v[0] + v[1];
    out->kernel = v[2] + v[5] + v[6] + v[7] + idle;
    return true;
}

bool ProcSystemSampler::memoryStatus(MemoryStatus *out)
{
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    quint64 total = 0, available = 0;
    bool haveAvailable = false;
    // /proc files report no size: read to the end, then by line.
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QStringList parts = QString::fromLatin1(line).simplified().split(QLatin1Char(' '));
        if (parts.size() < 2)
            continue;
        if (parts[0] == QLatin1String("MemTotal:"))
            total = parts[1].toULongLong() * 1024;
        else if (parts[0] == QLatin1String("MemAvailable:")) {
            available = parts[1].toULongLong() * 1024;
            haveAvailable = true;
        }
    }
    if (total == 0 || !haveAvailable)
        return false;
    out->totalBytes = total;
    out->availableBytes = qMin(available, total);
    out->load = int((total - out->availableBytes) * 100 / total);
    return true;
}
