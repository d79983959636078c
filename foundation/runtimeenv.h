#pragma once
// Start-time overrides read from the environment. They let the run script and
// the tests aim the pendant at the controller simulator on loopback without
// touching the stored settings.
#include <QString>

namespace RuntimeEnv {

// $VELMO_CONTROLLER_IP: replaces the stored controller address when set.
QString controllerIpOverride();

// $VELMO_LINK_PORT (default 6000) and $VELMO_FILE_PORT (default 5000).
quint16 linkPort();
quint16 filePort();

// $VELMO_SCREEN: "large" on a pendant with the 1280 x 800 screen, whose
// start-up sets it; the enlarged layout is chosen from it once at start
// (startupHook). Unset or anything else: the 1181 x 600 layout.
bool largeScreen();

} // namespace RuntimeEnv
