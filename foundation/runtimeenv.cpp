#include "runtimeenv.h"

namespace {
quint16 portFromEnv(const char *name, quint16 fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return (ok && v > 0 && v < 65536) ? quint16(v) : fallback;
}
} // namespace

namespace RuntimeEnv {

QString controllerIpOverride()
{
    return qEnvironmentVariable("VELMO_CONTROLLER_IP");
}

quint16 linkPort()
{
    return portFromEnv("VELMO_LINK_PORT", 6000);
}

quint16 filePort()
{
    return portFromEnv("VELMO_FILE_PORT", 5000);
}

bool largeScreen()
{
    return qEnvironmentVariable("VELMO_SCREEN") == QLatin1String("large");
}

} // namespace RuntimeEnv
