#pragma once
// The file-transfer connection: the pendant's second TCP connection to the
// controller (port 5000, the controller frame) that carries whole files both
// ways. One object runs one transfer at a time; its kind is given to the
// start call and cannot change while the transfer runs. Every way a transfer
// ends -- completion, refusal, time-out, broken data, lost connection -- goes
// through one end routine that stops the timer, drops unfinished files,
// hides the progress window, clears the pop-up mask and emits
// transferEnded().
//
// Downloads are written to a temporary file beside their target and renamed
// into place only after size (and, for jobs, MD5) matched. Every name that
// comes from the controller becomes a path only as a plain file name whose
// path stays inside its target folder.
#include "app/screenlinks.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class QFile;
class DownloadPart;
class QTcpSocket;
class Robot;
class SendUpdateFileDialog;
class UpdateSoftWare;

// Waits like delayMsec, scaled by TcpUpDownFile::setPauseFactor.
void transferPause(int ms);

class TcpUpDownFile : public QObject, public FileTransferLink
{
    Q_OBJECT
public:
    enum Kind {
        ControllerSoftware = 0,
        ConfigDownload = 1,
        ConfigUpload = 2,
        SyncDownload = 3,
        SyncUpload = 4,
        ControllerLogs = 5,
        ConfigDbUpdate = 6,
        LogDbUpdate = 7,
        UpdateFolderUpload = 8,
    };
    enum State {
        Idle,
        Connecting,
        ListsRequested,     // job lists or the log list asked on the link
        Comparing,          // job lists in: local copies compared on a worker thread
        DownloadRequested,  // 0x5504 sent
        Receiving,          // data chunks of a download
        UploadRequested,    // 0x5501 sent
        Sending,            // chunks of an upload being written
        AwaitingVerdict,    // 0x5512 sent, waiting for 0x5513
        Completing,         // the last file is in; the closing steps run
        Ending,             // inside the end routine
    };
    Q_ENUM(State)

    static TcpUpDownFile *getInstance();
    ~TcpUpDownFile() override;

    // Connects when needed and starts a transfer of `kind`. Refused (toast,
    // false) while another transfer runs.
    bool connectAndStart(const QHostAddress &host, quint16 port, int kind);
    // The same against the configured controller address and file port.
    bool startTransferOfKind(int kind);

    int transferKind() const { return m_kind; }
    State state() const { return m_state; }
    bool isBusy() const { return m_state != Idle; }

    void showProgressWindow(const QString &text);
    void setMainWindow(QObject *window) { m_mainWindow = window; }
    QObject *mainWindow() const { return m_mainWindow; }

    // ---- logs and configuration ----
    // Prepare a batch while no transfer runs (false otherwise, or when the
    // count does not match the names: the batch then ends as a failure).
    bool setDownloadFiles(const QString &targetDir, int count, const QStringList &names, int kind = ConfigDownload);
    bool setUploadFiles(int count, const QStringList &names, const QString &sourceDir, int kind = ConfigUpload);
    void addDownloadTask(int kind, const QString &targetDir, int count, const QStringList &names);
    int queuedTaskCount() const { return m_taskKinds.size(); }
    void startExportLogs(int num, const QString &targetDir);

    // ---- updates ----
    // Opens the controller program for sending. With "<path>.sha256" beside
    // it the package must match it; without, it is opened only when
    // `unverifiedAccepted` (the technician was asked).
    bool openControllerSoftware(const QString &path, bool unverifiedAccepted = false);
    qint64 uploadFileSize() const;
    void updateDatabaseFiles(int database);

    // ---- synchronisation helpers ----
    static bool removeDirectoryTree(const QString &path);
    static bool fileMd5(const QString &path, QString &md5);
    bool collectJobUploads();
    QStringList pendingUploadNames() const { return m_uploadNames; }

    // The controller's configuration import: names it accepted in this import,
    // and whether the last failure was a refusal (read by the report).
    QStringList acceptedUploads;
    bool lastUploadRefused = false;

    // Port of the file-transfer connection: 5000, or $VELMO_FILE_PORT.
    static quint16 filePort();
    // Scales every pause of the transfer steps (tests use small factors).
    static void setPauseFactor(double factor);
    // Time-outs in ms: an answer to a request, and the next data frame or
    // verdict once data flows.
    static void setTimeouts(int answerMs, int dataMs);

public slots:
    void onTcpSocketReadyRead();
    void stopDownloadFile();
    void startDownLoadJobFileFromController();
    void recvJobFileSumList(QByteArray data);
    void setUpLoadJobFileName(QStringList names);
    void recvJobFileList(QByteArray data);
    void recvJobFileInfoFinish();
    void recvControlLogList(QByteArray data);
    // The controller link went down: whatever runs ends, the lists it waits
    // for included.
    void disconnectFromController() override;

public:
    void startJobSynchronisation() override { startDownLoadJobFileFromController(); }

signals:
    void reflushprolist();
    void reflushprolistP();
    void reflushprolistPunch();
    // Emitted once at the end of every transfer, last of its steps.
    void transferEnded(int kind, bool success, const QString &message);
    // Bytes moved of the current file and its size.
    void transferProgress(qint64 done, qint64 total);

private:
    explicit TcpUpDownFile(QObject *parent = nullptr);

    struct End {
        QString message;           // progress window and log
        QString toast;             // empty: the message
        bool success = false;
        bool abortDownload = false;
        bool disconnect = false;
        int lingerMs = 2000;
        int toastMs = 3000;
        bool logMessage = true;
        bool toastShown = true;
    };

    void sendFrame(const quint16 &command, const QByteArray &payload = QByteArray());
    void startTransfer();
    void requestNextDownload();
    void requestUpload();
    void beginUploadData(QFile *file);
    void pumpUpload();
    void failTransfer(const QString &message);
    void finishTransfer(const QString &message);
    void endTransfer(const End &end);
    void closeAndHide();
    QString localPathFor(const QString &controllerName) const;
    void pause(int ms);
    void armAnswerTimer();
    void armDataTimer();
    void setState(State s);
    // Rows that come by the hundred (job lists) are written one per turn of
    // the event loop, so a long list never holds the screen up.
    void logLater(const QString &text, int logType);
    // Every log row of a transfer goes through the same queue, so the rows
    // keep their order and the disk is never waited for on this thread
    // (shadows the foundation's writeLog inside this class).
    void writeLog(const QString &text, int logType) { logLater(text, logType); }
    // Commits the files written by this transfer (m_writtenFiles) to storage
    // on a worker thread; events are processed meanwhile, as in the pauses
    // between the steps.
    void flushResponsively();
    QStringList m_writtenFiles;
    void setProgress(int percent);
    void appendMessage(const QString &text);
    void discardDownloadFile();

    void onUploadAnswer(const QByteArray &payload);
    void onDownloadAnswer(const QByteArray &payload);
    void onUploadResult(const QByteArray &payload);
    void onFileData(const QByteArray &payload);
    void onFileEnd();
    void onSocketDisconnected();
    void onBytesWritten();

    // kind specifics
    void startDownloadBatch();
    void startUploadBatch();
    void startSyncDownloads();
    void startSyncUploads();
    void startSoftwareUpload();
    bool openNextUpload(QString *error);
    void nextDownloadOrComplete(int lastStep);
    void completeDownloadBatch();
    void completeSyncDownloads(int lastStep);
    bool takeQueuedTask();
    void sendSyncDoneToController();
    void showImportReport();
    // Leaves the current step and starts `kind` as the next part of the same transfer.
    void continueWith(int kind);
    bool openDownloadTarget(QString *error);

    Robot *m_robot = nullptr;
    QPointer<UpdateSoftWare> m_progress;
    QTcpSocket *m_socket = nullptr;
    QTimer m_timer;
    QTimer m_logTimer;
    QList<QPair<int, QString>> m_logQueue;
    QByteArray m_rx;
    QObject *m_mainWindow = nullptr;
    QPointer<SendUpdateFileDialog> m_reportDialog;

    int m_kind = -1;
    State m_state = Idle;
    QHostAddress m_host;
    quint16 m_port = 0;

    // download (kinds 1, 3, 5)
    QStringList m_downloadNames;      // kinds 1, 5: controller names
    int m_downloadCount = 0;
    int m_downloadIndex = 0;
    QString m_downloadDir;
    QString m_controllerLogDir;
    QString m_currentName;            // controller name being moved
    qint64 m_currentSize = 0;
    qint64 m_received = 0;
    int m_expectedSequence = 0;
    std::unique_ptr<DownloadPart> m_downloadFile;
    QString m_downloadTarget;
    QCryptographicHash m_md5{QCryptographicHash::Md5};

    // upload (kinds 0, 2, 4, 8)
    QStringList m_uploadNames;
    int m_uploadCount = 0;
    int m_uploadIndex = 0;
    QString m_uploadDir;
    std::unique_ptr<QFile> m_uploadFile;
    QString m_uploadLocalPath;
    qint64 m_remaining = 0;
    qint64 m_total = 0;
    qint64 m_chunkSize = 2048;
    QByteArray m_chunk;
    bool m_bulkWriting = false;   // upload data: frames handed over in batches
    bool m_inPump = false;
    bool m_dataEndSent = false;
    std::unique_ptr<QFile> m_softwareFile;
    QString m_softwarePath;

    // synchronisation (kinds 3, 4)
    QString m_controllerJobDir[4];
    int m_pendingJobCount[4] = {0, 0, 0, 0};
    QStringList m_controllerJobNames[4];
    // Listed jobs still to be compared with the local copies: robot, name,
    // the controller's MD5.
    struct ListedJob { int robot; QString name; QString md5; };
    QList<ListedJob> m_listedJobs;
    int m_compareIndex = 0;
    quint64 m_compareRound = 0;       // a comparison whose round changed meanwhile is dropped
    QTimer m_compareTimer;
    void compareListedJobs();
    void finishJobLists();
    QStringList m_jobDownloads;       // controller paths
    QHash<QString, QString> m_jobMd5; // controller path -> MD5 the controller listed
    int m_jobIndex = 0;
    bool m_uploadAfterDownload = false;
    bool m_uploading = false;

    // download task queue
    QList<int> m_taskKinds;
    QStringList m_taskDirs;
    QList<int> m_taskCounts;
    QList<QStringList> m_taskNames;
};
