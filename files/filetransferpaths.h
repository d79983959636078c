#pragma once
// Rules that keep names from the controller, a USB stick or an update folder
// from steering a path, and the checks an update file passes before use.
#include <QString>
#include <QStringList>

namespace TransferPaths {

// The job-file suffixes a synchronised job may carry.
QStringList jobSuffixes();

// A plain file name: not empty, not "." or "..", no "/", "\" or "..", no
// control characters; when suffixes are given it ends in one of them.
bool isPlainName(const QString &name, const QStringList &suffixes = QStringList());

// root + "/" + name when the name is plain and the path, with every link
// resolved, stays inside root; else an empty text.
QString confinedPath(const QString &root, const QString &name, const QStringList &suffixes = QStringList());

// A folder of the application folder that holds another controller's jobs:
// exactly 16 letters or digits.
bool isControllerIdFolder(const QString &name);

// `path` when nothing stands there yet, else path + "_2", "_3", ... the
// first that is free.
QString uniqueFolder(const QString &path);

// An update package with "<package>.sha256" beside it is used only when
// that file lists its SHA-256 (hex) and its size in bytes ("<sha256> <size>",
// further fields ignored) and both match. On refusal `error` says why (also
// "升级包缺少校验文件" when there is no such file).
bool verifyPackage(const QString &packagePath, QString *error);
// "<package>.sha256" lies beside the package: it is checked before sending.
bool hasPackageChecksum(const QString &packagePath);

// The tables a replacement of each pendant database must hold (0 config.db,
// 1 teachbox.db, 2 Pinyin.db, 3 ServoError.db; an empty list: any table).
QStringList expectedTables(int database);

// Opens the SQLite file read-only on a connection of its own and checks that
// every expected table is there (at least one table when none is named).
bool verifyDatabaseFile(const QString &path, const QStringList &tables, QString *error);

} // namespace TransferPaths
