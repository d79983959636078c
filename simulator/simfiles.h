#pragma once
// The controller's file system as the pendant's file transfer sees it: job
// files of R1..R4, log files, configuration files and whatever is uploaded,
// kept by controller path. The file-transfer port (5000) serves downloads and
// takes uploads from here, and the link answers the job-list, log-list and
// configuration-list requests from it. Fault switches let tests break every
// step of an exchange.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class ControllerSimulator;

struct SimFileFaults {
    bool refuse = false;          // 0x5501 / 0x5504 answered "no"
    bool wrongName = false;       // 0x5505 names another file
    int sizeDelta = 0;            // 0x5505 announces size + sizeDelta
    bool garbage = false;         // junk bytes before every data frame
    bool badCrc = false;          // every data frame first goes out with a broken CRC
    bool splitFrames = false;     // every frame written in three pieces, apart in time
    bool wrongSequence = false;   // data frames numbered from 2
    bool silent = false;          // nothing on port 5000 and no job or log list is answered
    bool verdictFalse = false;    // 0x5513 {"finish": false}
    int countMismatch = 0;        // "jobfilenum" of R1 announced off by this
    int dropAfterChunks = -1;     // connection dropped after this many data frames (either way)
    bool refuseSoftware = false;  // 0x5501 on the link answered "no"
    bool silentSoftware = false;  // 0x5501 on the link not answered
};

class SimFileStore
{
public:
    // Controller folders.
    static QString jobDir(int robot);          // "/rbctrl/robotJob/R1/"
    static QString logDir();                   // "/rbctrl/log/"
    static QString configDir();                // "/rbctrl/config/"
    static QString uploadDir();                // "/rbctrl/upload/"

    QMap<QString, QByteArray> files;           // controller path -> content
    QStringList configNames = {QStringLiteral("robot.cfg"), QStringLiteral("io.cfg"), QStringLiteral("servo.cfg")};
    SimFileFaults faults;
    int downloadChunk = 60000;                 // data bytes per 0x5521
    int listSplit = 50;                        // job-list entries per 0x5534
    // Benchmarks: content of a download made on request instead of stored
    // ("bench-<size>.bin"), and uploads checked by size only, not kept.
    bool syntheticFiles = false;

    void putJob(int robot, const QString &name, const QByteArray &content);
    QByteArray job(int robot, const QString &name) const;
    QStringList jobNames(int robot) const;
    void putLog(const QString &name, const QByteArray &content);
    void putConfig(const QString &name, const QByteArray &content);

    // The main program of robot 1 to 4 (0x3117, reported by 0x3119).
    QString mainJob[4];
    // File requests of the job-file manager the controller could not apply
    // (0x3111, 0x3112, 0x3115), in order.
    QStringList jobFileErrors;

    // Verdicts the pendant sent (0x5523) and the uploads the controller took.
    QList<bool> downloadVerdicts;
    QStringList storedUploads;

    // ---- used by the handlers ----
    struct Upload { QString name; QString path; qint64 size = 0; qint64 received = 0; QByteArray data; bool active = false; bool software = false; };
    struct Download { QByteArray data; qint64 offset = 0; int sequence = 1; bool active = false; };
    Upload upload;
    Download download;
    int dataFrames = 0;                        // data frames of the current connection
    QString pathForUpload(const QString &name) const;
    QString pathForDownload(const QString &name) const;
    bool exists(const QString &path) const;
    QByteArray content(const QString &path) const;
};

SimFileStore &simFileStore(ControllerSimulator &sim);

// Bytes of the synthetic benchmark file of that size (a repeating pattern).
QByteArray simSyntheticFile(qint64 size);
