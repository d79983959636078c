#pragma once
// Every absolute path of the pendant ("/robotJob/R1", "/change", "/mnt/udisk",
// "/etc/network/interfaces", the databases, ...) is resolved here under one
// device root. On the pendant the root is "/"; the run script and the tests
// point VELMO_ROOT at a scratch folder so nothing else is touched.
#include <QString>

namespace DevicePaths {

// The device root: $VELMO_ROOT, or "/" when unset or empty. Never ends in '/'
// except for the file-system root itself.
QString root();

// Overrides the root for this process (tests); an empty text restores the
// environment's value.
void setRoot(const QString &root);

// Resolves an absolute device path ("/change/LTQH.ttf") to the real path under
// the root. Relative paths are taken as relative to "/". ".." components are
// folded and can never climb above the root.
QString resolve(const QString &devicePath);

// The application folder (where the pendant keeps its databases, job folders
// and legacy configuration) as a real path. On the pendant this is the
// executable's folder; under a scratch root it is "<root>/app", unless
// VELMO_APP_DIR names another device path.
QString appDir();

// A path inside the application folder: appPath("config.db").
QString appPath(const QString &relative);

// Creates the folder (and its parents) for a real path; true when it exists.
bool ensureDir(const QString &realPath);

} // namespace DevicePaths
