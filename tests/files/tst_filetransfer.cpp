// The file-transfer connection against the controller simulator: framing
// under damaged streams, download pacing and sizes, upload chunking, every
// fault ending through the one end routine, job synchronisation and the
// confinement of every name the controller sends.
#include "transferfixture.h"

#include "controllerframe.h"
#include "filetransferpaths.h"
#include "jsonpayload.h"

#include <QRandomGenerator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace TransferFixture;

class TestFileTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete window; }
    void init();

    void reader_rechunkedStreamGivesSameFrames();
    void download_damagedStreams_data();
    void download_damagedStreams();
    void download_pacingAndEmptyFiles();
    void upload_chunking_data();
    void upload_chunking();
    void faults_endThroughOneRoutine_data();
    void faults_endThroughOneRoutine();
    void oneTransferAtATime();
    void sync_bringsJobsIntoStep();
    void sync_brokenDownloadKeepsLocalJob();
    void sync_countMismatchFails();
    void sync_otherControllerFolders();
    void confinement_hostileNames_data();
    void confinement_hostileNames();
    void confinement_paths();

private:
    TcpUpDownFile *transfer() { return TcpUpDownFile::getInstance(); }
    // Runs a configuration export of `names` (already on the simulator).
    bool exportConfig(const QStringList &names, QString *folder);
    int fileFramesAfter(qint64 ms) const;

    ControllerSimulator *sim = nullptr;
    TestSupport::StandInMainWindow *window = nullptr;
};

void TestFileTransfer::initTestCase()
{
    sim = new ControllerSimulator(this);
    QVERIFY(start(sim, &window));
}

void TestFileTransfer::init()
{
    reset(sim);
}

bool TestFileTransfer::exportConfig(const QStringList &names, QString *folder)
{
    *folder = DevicePaths::appDir() + QStringLiteral("/configFile-x");
    if (!transfer()->setDownloadFiles(*folder, names.size(), names, TcpUpDownFile::ConfigDownload))
        return false;
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    transfer()->startTransferOfKind(TcpUpDownFile::ConfigDownload);
    return waitUntil([&ended] { return ended.count() == 1; }, 20000) && ended.at(0).at(1).toBool();
}

int TestFileTransfer::fileFramesAfter(qint64 ms) const
{
    int n = 0;
    for (const auto &r : sim->requests())
        if (r.channel == ControllerSimulator::FileTransfer && r.atMs > ms)
            ++n;
    return n;
}

void TestFileTransfer::reader_rechunkedStreamGivesSameFrames()
{
    // A recorded stream of frames, cut at random, with garbage and damaged
    // copies in between: the reader yields exactly the good frames, in order.
    QVector<ControllerFrame::Frame> sent;
    QByteArray stream;
    QRandomGenerator rng(20);
    for (int i = 0; i < 60; ++i) {
        ControllerFrame::Frame f;
        f.command = quint16(0x5500 + rng.bounded(0x30));
        f.payload = pattern(rng.bounded(3000), i);
        const QByteArray bytes = ControllerFrame::write(f.command, f.payload);
        if (rng.bounded(3) == 0)
            stream += QByteArray("Kw\x00\x05zz", 6);
        if (rng.bounded(4) == 0) {
            QByteArray broken = bytes;
            broken[broken.size() - 2] = char(broken.at(broken.size() - 2) ^ 0x11);
            stream += broken;
        }
        stream += bytes;
        sent << f;
    }
    QVector<ControllerFrame::Frame> got;
    QByteArray buffer;
    int pos = 0;
    while (pos < stream.size()) {
        const int n = qMin(stream.size() - pos, 1 + int(rng.bounded(5000)));
        buffer += stream.mid(pos, n);
        pos += n;
        got += ControllerFrame::scan(buffer);
    }
    QCOMPARE(got.size(), sent.size());
    for (int i = 0; i < sent.size(); ++i) {
        QCOMPARE(got.at(i).command, sent.at(i).command);
        QCOMPARE(got.at(i).payload, sent.at(i).payload);
    }
}

void TestFileTransfer::download_damagedStreams_data()
{
    QTest::addColumn<bool>("garbage");
    QTest::addColumn<bool>("badCrc");
    QTest::addColumn<bool>("split");
    QTest::newRow("clean") << false << false << false;
    QTest::newRow("garbage") << true << false << false;
    QTest::newRow("bad CRC") << false << true << false;
    QTest::newRow("split frames") << false << false << true;
    QTest::newRow("all at once") << true << true << true;
}

void TestFileTransfer::download_damagedStreams()
{
    QFETCH(bool, garbage);
    QFETCH(bool, badCrc);
    QFETCH(bool, split);
    SimFileStore &store = simFileStore(*sim);
    store.downloadChunk = 1500;
    store.faults.garbage = garbage;
    store.faults.badCrc = badCrc;
    store.faults.splitFrames = split;
    const QByteArray content = pattern(20000, 3);
    store.configNames = QStringList{QStringLiteral("big.cfg")};
    store.putConfig(QStringLiteral("big.cfg"), content);
    QString folder;
    QVERIFY(exportConfig({QStringLiteral("big.cfg")}, &folder));
    QCOMPARE(readFile(folder + QStringLiteral("/big.cfg")), content);
}

void TestFileTransfer::download_pacingAndEmptyFiles()
{
    SimFileStore &store = simFileStore(*sim);
    store.downloadChunk = 1000;
    store.configNames = QStringList{QStringLiteral("a.cfg"), QStringLiteral("empty.cfg"), QStringLiteral("c.cfg")};
    store.putConfig(QStringLiteral("a.cfg"), pattern(3500, 1));   // 4 chunks
    store.putConfig(QStringLiteral("empty.cfg"), QByteArray());   // no chunk
    store.putConfig(QStringLiteral("c.cfg"), pattern(1000, 2));   // exactly 1 chunk
    QString folder;
    QVERIFY(exportConfig(store.configNames, &folder));
    // One 0x5524 after each accepting answer and one per accepted chunk.
    QCOMPARE(sim->count(0x5524), (4 + 1) + (0 + 1) + (1 + 1));
    QCOMPARE(readFile(folder + QStringLiteral("/a.cfg")), pattern(3500, 1));
    QCOMPARE(readFile(folder + QStringLiteral("/c.cfg")), pattern(1000, 2));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/empty.cfg")));   // nothing made for an empty file
    QCOMPARE(store.downloadVerdicts, (QList<bool>{true, true, true}));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);   // no temporary files left

    // An empty job on the controller is not fetched; the operator is asked to delete it.
    reset(sim);
    simFileStore(*sim).putJob(1, QStringLiteral("EMPTY.JBR"), QByteArray());
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    transfer()->startDownLoadJobFileFromController();
    QVERIFY(waitUntil([&ended] { return ended.count() == 1; }));
    QCOMPARE(sim->count(0x5524), 0);
    QVERIFY(!QFileInfo::exists(jobFolder(1) + QStringLiteral("/EMPTY.JBR")));
    QVERIFY(toastTexts().join(QLatin1Char('|')).contains(QStringLiteral("务必删除控制器空程序：")));
}

void TestFileTransfer::upload_chunking_data()
{
    QTest::addColumn<int>("size");
    for (int size : {0, 1, 2047, 2048, 2049, 4097})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestFileTransfer::upload_chunking()
{
    QFETCH(int, size);
    const QByteArray content = pattern(size, size);
    writeFile(DevicePaths::appPath(QStringLiteral("updateTmp/part.bin")), content);
    QVERIFY(transfer()->setUploadFiles(1, {QStringLiteral("part.bin")}, DevicePaths::appPath(QStringLiteral("updateTmp")),
                                       TcpUpDownFile::UpdateFolderUpload));
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    QVERIFY(transfer()->startTransferOfKind(TcpUpDownFile::UpdateFolderUpload));
    QVERIFY(waitUntil([&ended] { return ended.count() == 1; }));
    QVERIFY(ended.at(0).at(1).toBool());
    const auto chunks = sim->requests(0x5511);
    QCOMPARE(chunks.size(), (size + 2047) / 2048);
    for (int i = 0; i < chunks.size(); ++i)
        QCOMPARE(chunks.at(i).payload.size(), qMin(2048, size - i * 2048));
    QCOMPARE(sim->count(0x5512), 1);
    QVERIFY(sim->requests(0x5512).first().atMs >= (chunks.isEmpty() ? 0 : chunks.last().atMs));
    QCOMPARE(simFileStore(*sim).files.value(SimFileStore::uploadDir() + QStringLiteral("part.bin")), content);
}

void TestFileTransfer::faults_endThroughOneRoutine_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("message");
    QTest::newRow("download refused") << "refuse" << false << "控制器拒绝下载配置文件";
    QTest::newRow("wrong name") << "wrongName" << false << "文件名有误：";
    QTest::newRow("wrong size") << "sizeDelta" << false << "下载文件出现问题，请重新下载";
    QTest::newRow("wrong sequence") << "wrongSequence" << false << "等待超时......";
    QTest::newRow("silent download") << "silent" << false << "等待超时......";
    QTest::newRow("drop mid-download") << "drop" << false << "";
    QTest::newRow("upload refused") << "refuse" << true << "控制器拒绝上传文件：";
    QTest::newRow("verdict false") << "verdictFalse" << true << "上传失败！";
    QTest::newRow("silent upload") << "silent" << true << "等待超时......";
    QTest::newRow("drop mid-upload") << "drop" << true << "";
}

void TestFileTransfer::faults_endThroughOneRoutine()
{
    QFETCH(QString, fault);
    QFETCH(bool, upload);
    QFETCH(QString, message);
    SimFileStore &store = simFileStore(*sim);
    SimFileFaults &f = store.faults;
    f.refuse = fault == QLatin1String("refuse");
    f.wrongName = fault == QLatin1String("wrongName");
    f.sizeDelta = fault == QLatin1String("sizeDelta") ? 5 : 0;
    f.wrongSequence = fault == QLatin1String("wrongSequence");
    f.silent = fault == QLatin1String("silent");
    f.verdictFalse = fault == QLatin1String("verdictFalse");
    f.dropAfterChunks = fault == QLatin1String("drop") ? 2 : -1;
    store.downloadChunk = 1000;
    store.configNames = QStringList{QStringLiteral("one.cfg")};
    store.putConfig(QStringLiteral("one.cfg"), pattern(6000));
    const QString folder = DevicePaths::appDir() + QStringLiteral("/configFile-fault");

    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    UpdateSoftWare::getInstance()->show();
    if (upload) {
        writeFile(DevicePaths::appPath(QStringLiteral("updateTmp/up.bin")), pattern(9000));
        QVERIFY(transfer()->setUploadFiles(1, {QStringLiteral("up.bin")}, DevicePaths::appPath(QStringLiteral("updateTmp")),
                                           TcpUpDownFile::UpdateFolderUpload));
        transfer()->startTransferOfKind(TcpUpDownFile::UpdateFolderUpload);
    } else {
        QVERIFY(transfer()->setDownloadFiles(folder, 1, {QStringLiteral("one.cfg")}, TcpUpDownFile::ConfigDownload));
        transfer()->startTransferOfKind(TcpUpDownFile::ConfigDownload);
    }
    QVERIFY(waitUntil([&ended] { return ended.count() == 1; }, 10000));
    const qint64 endedAt = sim->elapsedMs();
    QCOMPARE(ended.at(0).at(1).toBool(), false);
    QVERIFY2(ended.at(0).at(2).toString().contains(message), qPrintable(ended.at(0).at(2).toString()));
    QVERIFY(!UpdateSoftWare::getInstance()->isVisible());
    QCOMPARE(transfer()->state(), TcpUpDownFile::Idle);
    QVERIFY(!UpdateSoftWare::getInstance()->isCancelable());
    // No half-written file anywhere.
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/one.cfg")));
    if (QDir(folder).exists())
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 0);
    QTest::qWait(150);   // proves that nothing follows the end: a bounded wait on the file channel
    QCOMPARE(fileFramesAfter(endedAt), 0);
    QCOMPARE(ended.count(), 1);
}

void TestFileTransfer::oneTransferAtATime()
{
    SimFileStore &store = simFileStore(*sim);
    store.faults.silent = true;
    store.configNames = QStringList{QStringLiteral("one.cfg")};
    store.putConfig(QStringLiteral("one.cfg"), pattern(100));
    QVERIFY(transfer()->setDownloadFiles(DevicePaths::appPath(QStringLiteral("x")), 1, {QStringLiteral("one.cfg")},
                                         TcpUpDownFile::ConfigDownload));
    QVERIFY(transfer()->startTransferOfKind(TcpUpDownFile::ConfigDownload));
    QVERIFY(transfer()->isBusy());
    // Another starter while it runs changes nothing of the running transfer.
    QVERIFY(!transfer()->setUploadFiles(1, {QStringLiteral("a")}, QStringLiteral("/tmp"), TcpUpDownFile::ConfigUpload));
    QVERIFY(!transfer()->startTransferOfKind(TcpUpDownFile::UpdateFolderUpload));
    transfer()->updateDatabaseFiles(0);
    QCOMPARE(transfer()->transferKind(), int(TcpUpDownFile::ConfigDownload));
    QCOMPARE(transfer()->state(), TcpUpDownFile::DownloadRequested);
    QVERIFY(waitUntil([this] { return !transfer()->isBusy(); }, 8000));
}

void TestFileTransfer::sync_bringsJobsIntoStep()
{
    SimFileStore &store = simFileStore(*sim);
    store.listSplit = 1;   // every list entry in a message of its own
    store.downloadChunk = 700;
    store.putJob(1, QStringLiteral("ALPHA.JBR"), pattern(2500, 1));
    store.putJob(1, QStringLiteral("BETA.JBR"), pattern(900, 2));
    store.putJob(2, QStringLiteral("GAMMA.JBR"), pattern(10, 3));
    writeFile(jobFolder(1) + QStringLiteral("/BETA.JBR"), "old local copy");
    writeFile(jobFolder(1) + QStringLiteral("/LOCAL.JBR"), pattern(4100, 4));
    writeFile(jobFolder(1) + QStringLiteral("/EMPTY.JBR"), QByteArray());
    writeFile(jobFolder(2) + QStringLiteral("/G.GP"), "never sent");

    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    QSignalSpy reload(transfer(), &TcpUpDownFile::reflushprolistP);
    transfer()->startDownLoadJobFileFromController();
    QVERIFY(waitUntil([&ended] { return ended.count() == 1; }, 20000));
    QVERIFY(ended.at(0).at(1).toBool());
    QVERIFY(reload.count() >= 1);
    QCOMPARE(readFile(jobFolder(1) + QStringLiteral("/ALPHA.JBR")), pattern(2500, 1));
    QCOMPARE(readFile(jobFolder(1) + QStringLiteral("/BETA.JBR")), pattern(900, 2));
    QCOMPARE(readFile(jobFolder(2) + QStringLiteral("/GAMMA.JBR")), pattern(10, 3));
    QCOMPARE(store.job(1, QStringLiteral("LOCAL.JBR")), pattern(4100, 4));
    QVERIFY(!QFileInfo::exists(jobFolder(1) + QStringLiteral("/EMPTY.JBR")));
    QVERIFY(!store.files.contains(SimFileStore::jobDir(2) + QStringLiteral("G.GP")));
    QCOMPARE(sim->count(0x5504), 3);

    // In step now: a second synchronisation moves nothing.
    sim->clearRequests();
    transfer()->startDownLoadJobFileFromController();
    QVERIFY(waitUntil([&ended] { return ended.count() == 2; }, 10000));
    QCOMPARE(sim->count(0x5504), 0);
    QCOMPARE(sim->count(0x5501), 0);
    QVERIFY(sim->waitFor(0x3503));
}

void TestFileTransfer::sync_brokenDownloadKeepsLocalJob()
{
    SimFileStore &store = simFileStore(*sim);
    store.putJob(1, QStringLiteral("BETA.JBR"), pattern(3000, 2));
    writeFile(jobFolder(1) + QStringLiteral("/BETA.JBR"), "the only local copy");
    store.faults.dropAfterChunks = 0;   // the connection breaks at the first data frame
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    transfer()->startDownLoadJobFileFromController();
    QVERIFY(waitUntil([&ended] { return ended.count() == 1; }, 10000));
    QVERIFY(!ended.at(0).at(1).toBool());
    QCOMPARE(readFile(jobFolder(1) + QStringLiteral("/BETA.JBR")), QByteArray("the only local copy"));
    QCOMPARE(QDir(jobFolder(1)).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("BETA.JBR")});

    // Announced size wrong: the verdict is false and the local copy stays.
    reset(sim);
    simFileStore(*sim).putJob(1, QStringLiteral("BETA.JBR"), pattern(3000, 2));
    writeFile(jobFolder(1) + QStringLiteral("/BETA.JBR"), "the only local copy");
    simFileStore(*sim).faults.sizeDelta = -1;
    transfer()->startDownLoadJobFileFromController();
    QVERIFY(waitUntil([&ended] { return ended.count() == 2; }, 10000));
    QVERIFY(!ended.at(1).at(1).toBool());
    QCOMPARE(simFileStore(*sim).downloadVerdicts, QList<bool>{false});
    QCOMPARE(readFile(jobFolder(1) + QStringLiteral("/BETA.JBR")), QByteArray("the only local copy"));
}

void TestFileTransfer::sync_countMismatchFails()
{
    SimFileStore &store = simFileStore(*sim);
    store.putJob(1, QStringLiteral("ALPHA.JBR"), pattern(100));
    store.faults.countMismatch = 1;
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    transfer()->startDownLoadJobFileFromController();
    QVERIFY(waitUntil([&ended] { return ended.count() == 1; }, 10000));
    QCOMPARE(ended.at(0).at(2).toString(), QStringLiteral("程序发送数目不正确"));
    QCOMPARE(sim->count(0x5504), 0);
    QVERIFY(!QFileInfo::exists(jobFolder(1) + QStringLiteral("/ALPHA.JBR")));
}

void TestFileTransfer::sync_otherControllerFolders()
{
    const QString app = DevicePaths::appDir();
    writeFile(app + QStringLiteral("/0123456789ABCDEF/robotJob/R1/OLD.JBR"), "x");
    writeFile(app + QStringLiteral("/configFile-21.05.0-4.1/keep.cfg"), "x");   // 22 characters: kept
    writeFile(app + QStringLiteral("/importxml_folder1/keep.xml"), "x");        // 16 characters, not an ID
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);

    // While the controller is unknown nothing is deleted.
    App::ControllerNumber = QStringLiteral("unknow");
    transfer()->startDownLoadJobFileFromController();
    QVERIFY(waitUntil([&ended] { return ended.count() == 1; }, 10000));
    QVERIFY(QFileInfo::exists(app + QStringLiteral("/0123456789ABCDEF/robotJob/R1/OLD.JBR")));

    App::ControllerNumber = QString::fromLatin1(kControllerId);
    transfer()->startDownLoadJobFileFromController();
    QVERIFY(waitUntil([&ended] { return ended.count() == 2; }, 10000));
    QVERIFY(!QFileInfo::exists(app + QStringLiteral("/0123456789ABCDEF")));
    QVERIFY(QFileInfo::exists(app + QStringLiteral("/configFile-21.05.0-4.1/keep.cfg")));
    QVERIFY(QFileInfo::exists(app + QStringLiteral("/importxml_folder1/keep.xml")));
    QVERIFY(QFileInfo::exists(jobFolder(4)));
}

void TestFileTransfer::confinement_hostileNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    const QStringList hostile = {QStringLiteral("../escape.JBR"), QStringLiteral("../../../../tmp/x.JBR"),
                                 QStringLiteral("sub/inner.JBR"), QStringLiteral("..\\win.JBR"),
                                 QStringLiteral(".."), QStringLiteral("")};
    for (const QString &name : hostile) {
        QTest::newRow(qPrintable(QStringLiteral("job ") + name)) << int(TcpUpDownFile::SyncDownload) << name;
        QTest::newRow(qPrintable(QStringLiteral("config ") + name)) << int(TcpUpDownFile::ConfigDownload) << name;
        QTest::newRow(qPrintable(QStringLiteral("log ") + name)) << int(TcpUpDownFile::ControllerLogs) << name;
        QTest::newRow(qPrintable(QStringLiteral("import ") + name)) << int(TcpUpDownFile::ConfigUpload) << name;
    }
    QTest::newRow("job without a job suffix") << int(TcpUpDownFile::SyncDownload) << "notes.txt";
}

void TestFileTransfer::confinement_hostileNames()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    SimFileStore &store = simFileStore(*sim);
    const QByteArray payload("HOSTILE CONTENT");
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    const QString app = DevicePaths::appDir();
    if (kind == TcpUpDownFile::SyncDownload) {
        store.files.insert(SimFileStore::jobDir(1) + name, payload);
        transfer()->startDownLoadJobFileFromController();
    } else if (kind == TcpUpDownFile::ConfigDownload) {
        store.configNames = QStringList{name};
        store.files.insert(SimFileStore::configDir() + name, payload);
        if (transfer()->setDownloadFiles(app + QStringLiteral("/configFile-h"), 1, {name}))
            transfer()->startTransferOfKind(TcpUpDownFile::ConfigDownload);
    } else if (kind == TcpUpDownFile::ControllerLogs) {
        store.files.clear();
        store.files.insert(SimFileStore::logDir() + name, payload);
        transfer()->startExportLogs(5, app + QStringLiteral("/controlLogs-h"));
    } else {
        // The controller names the files of an import; a hostile name must
        // not make the pendant read outside the chosen folder.
        writeFile(DevicePaths::root() + QStringLiteral("/secret.JBR"), "SECRET");
        writeFile(app + QStringLiteral("/tmp/secret.JBR"), "SECRET");
        writeFile(app + QStringLiteral("/configFile-i/ok.cfg"), "ok");
        if (transfer()->setUploadFiles(1, {name}, app + QStringLiteral("/configFile-i")))
            transfer()->startTransferOfKind(TcpUpDownFile::ConfigUpload);
    }
    QVERIFY(waitUntil([&ended, this] { return ended.count() >= 1 && !transfer()->isBusy(); }, 10000));
    if (kind == TcpUpDownFile::ConfigUpload) {
        QCOMPARE(sim->count(0x5511), 0);
        QCOMPARE(sim->count(0x5501), 0);
        return;
    }
    // Nothing with the content landed anywhere under the device root.
    QDirIterator it(DevicePaths::root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QVERIFY2(readFile(f) != payload, qPrintable(f));
    }
}

void TestFileTransfer::confinement_paths()
{
    const QString root = DevicePaths::appPath(QStringLiteral("box"));
    QDir().mkpath(root);
    QDir().mkpath(DevicePaths::appPath(QStringLiteral("outside")));
    QVERIFY(QFile::link(DevicePaths::appPath(QStringLiteral("outside")), root + QStringLiteral("/link")));
    QVERIFY(QFile::link(DevicePaths::appPath(QStringLiteral("outside/t.JBR")), root + QStringLiteral("/dangling.JBR")));
    QCOMPARE(TransferPaths::confinedPath(root, QStringLiteral("A.JBR"), TransferPaths::jobSuffixes()),
             root + QStringLiteral("/A.JBR"));
    QVERIFY(TransferPaths::confinedPath(root, QStringLiteral("link")).isEmpty());
    QVERIFY(TransferPaths::confinedPath(root, QStringLiteral("dangling.JBR")).isEmpty());
    QVERIFY(TransferPaths::confinedPath(root, QStringLiteral(".JBR"), TransferPaths::jobSuffixes()).isEmpty());
    QVERIFY(TransferPaths::confinedPath(root, QStringLiteral("A.JBR\n")).isEmpty());
    QVERIFY(TransferPaths::confinedPath(root, QStringLiteral("A.TXT"), TransferPaths::jobSuffixes()).isEmpty());
    QVERIFY(TransferPaths::isControllerIdFolder(QStringLiteral("0123456789abcdeF")));
    QVERIFY(!TransferPaths::isControllerIdFolder(QStringLiteral("configFile-2105x")));
    QVERIFY(!TransferPaths::isControllerIdFolder(QStringLiteral("0123456789ABCDE")));
}

QTEST_MAIN(TestFileTransfer)
#include "tst_filetransfer.moc"
