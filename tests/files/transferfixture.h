#pragma once
// The pendant's file transfer against the controller simulator over loopback:
// the robot object's link on one port, the transfer connection on the other.
#include "app.h"
#include "linksettle.h"
#include "controllersimulator.h"
#include "currentrobot.h"
#include "devicepaths.h"
#include "filetransfer.h"
#include "filetransferprogress.h"
#include "robot.h"
#include "simfiles.h"
#include "snackbarmessage.h"
#include "teachboxdatabase.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace TransferFixture {

using TestSupport::waitUntil;

constexpr const char *kControllerId = "ABCDEFGH12345678";

inline bool start(ControllerSimulator *sim, TestSupport::StandInMainWindow **window)
{
    TestSupport::resetScratchRoot();
    TeachboxDatabase::getInstance();
    *window = new TestSupport::StandInMainWindow;
    if (!sim->listen(0, 0))
        return false;
    App::ControllerNumber = QString::fromLatin1(kControllerId);
    setCurrentRobot(0, 1);
    if (!TestSupport::connectRobotToSimulator(sim))
        return false;
    Robot::getInstance()->connected = true;
    TcpUpDownFile::setPauseFactor(0.01);
    TcpUpDownFile::setTimeouts(1500, 1500);
    return true;
}

inline void clearToasts();

// Back to a quiet controller between cases.
inline void reset(ControllerSimulator *sim)
{
    TcpUpDownFile *t = TcpUpDownFile::getInstance();
    QVERIFY(waitUntil([t] { return !t->isBusy(); }, 10000));
    SimFileStore &store = simFileStore(*sim);
    store.faults = SimFileFaults();
    store.files.clear();
    store.downloadVerdicts.clear();
    store.storedUploads.clear();
    store.downloadChunk = 60000;
    store.listSplit = 50;
    store.configNames = SimFileStore().configNames;
    clearToasts();
    App::ControllerNumber = QString::fromLatin1(kControllerId);
    // Everything the transfers made, but the pendant's open databases.
    const QFileInfoList entries =
        QDir(DevicePaths::appDir()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &e : entries) {
        if (e.isDir() && !e.isSymLink())
            QDir(e.absoluteFilePath()).removeRecursively();
        else if (!e.fileName().endsWith(QLatin1String(".db")))
            QFile::remove(e.absoluteFilePath());
    }
    QDir(DevicePaths::resolve(QStringLiteral("/mnt"))).removeRecursively();
    sim->clearRequests();
}

inline QString jobFolder(int robot)
{
    return DevicePaths::appDir() + QStringLiteral("/") + QLatin1String(kControllerId)
           + QStringLiteral("/robotJob/R%1").arg(robot);
}

inline void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray pattern(int size, int seed = 1)
{
    QByteArray out(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 31 + seed * 7 + i / 97) & 0xff);
    return out;
}

// Every file under the scratch root that is not below `inside`.
inline QStringList filesOutside(const QString &inside)
{
    QStringList out;
    QDirIterator it(DevicePaths::root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (!f.startsWith(inside + QLatin1Char('/')) && !f.endsWith(QLatin1String(".db")))
            out << f;
    }
    return out;
}

inline void clearToasts()
{
    TestSupport::clearToasts();
}

inline QStringList toastTexts()
{
    QStringList out;
    for (const SnackbarMessage *t : SnackbarMessage::messageList)
        out << t->text;
    return out;
}

} // namespace TransferFixture
