#pragma once
// Where the pendant's processor and memory figures come from. The system
// state page reads them through this interface; the default reads
// /proc/stat and /proc/meminfo; tests install their own. The figures are the operating system's own, so
// they are read from the real /proc, not from under the device root.
#include <QtGlobal>
#include <memory>

struct CpuTimes {
    quint64 idle = 0;     // idle time
    quint64 kernel = 0;   // kernel time, the idle time included
    quint64 user = 0;
};

struct MemoryStatus {
    int load = 0;              // percent of physical memory in use
    quint64 totalBytes = 0;
    quint64 availableBytes = 0;
};

class SystemSampler
{
public:
    virtual ~SystemSampler() = default;
    virtual bool cpuTimes(CpuTimes *out) = 0;
    virtual bool memoryStatus(MemoryStatus *out) = 0;

    // The sampler in use; replaced by tests.
    static SystemSampler *instance();
    static void setInstance(std::unique_ptr<SystemSampler> sampler);
};

// Reads /proc/stat and /proc/meminfo.
class ProcSystemSampler : public SystemSampler
{
public:
    bool cpuTimes(CpuTimes *out) override;
    bool memoryStatus(MemoryStatus *out) override;
};
