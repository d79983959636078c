// The windows and dialogs around the file transfer, run end to end against
// the simulator: upgrade confirmation with its package check, database
// replacement, configuration export and import with the report, log export,
// the progress window, the chooser's version check and the USB watcher.
#include "transferfixture.h"

#include "filetransferdialogs.h"
#include "filetransferpaths.h"
#include "filetransferusb.h"
#include "filesscreens.h"
#include "screenlinks.h"
#include "switchbutton.h"
#include "helpers.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

using namespace TransferFixture;

namespace {
void writePackage(const QString &path, const QByteArray &content, const QByteArray &sums)
{
    writeFile(path, content);
    writeFile(path + QStringLiteral(".sha256"), sums);
}

QByteArray sumsOf(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() + ' '
           + QByteArray::number(content.size()) + "  kvx.out\n";
}

void makeDatabase(const QString &path, const QString &table)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE %1 (x INTEGER)").arg(table)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
}
} // namespace

class TestTransferScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete window; }
    void init();

    void progress_messages();
    void package_checks_data();
    void package_checks();
    void upgrade_sendsChosenPackageOnVerdict();
    void upgrade_staleAnswerDoesNotCount();
    void upgrade_unverifiedPackageAskedOnce();
    void database_replacedOnlyByValidCopy();
    void configExport_endToEnd();
    void configImport_reportListsThisImportOnly();
    void configList_answers_data();
    void configList_answers();
    void configList_timeOut();
    void downloadQueue_runsAfterTheBatch();
    void logExport_endToEnd();
    void exports_neverOverwrite();
    void chooser_versionCheck_data();
    void chooser_versionCheck();
    void usb_watcher();
    void updateContents_openedByTheMainWindowsLink();

private:
    TcpUpDownFile *transfer() { return TcpUpDownFile::getInstance(); }
    ControllerSimulator *sim = nullptr;
    TestSupport::StandInMainWindow *window = nullptr;
};

void TestTransferScreens::initTestCase()
{
    sim = new ControllerSimulator(this);
    QVERIFY(start(sim, &window));
}

void TestTransferScreens::init()
{
    reset(sim);
    Robot::getInstance()->connected = true;
}

void TestTransferScreens::progress_messages()
{
    UpdateSoftWare *w = UpdateSoftWare::getInstance();
    w->clearMessages();
    w->appendMessage(QStringLiteral("one two three four five"));
    QCOMPARE(w->messages(), QStringLiteral("one two three\nfour five"));
    w->clearMessages();
    for (int i = 1; i <= 10; ++i)
        w->appendMessage(QStringLiteral("line%1").arg(i));
    QCOMPARE(w->messages().split(QLatin1Char('\n')).size(), 8);
    QVERIFY(w->messages().startsWith(QStringLiteral("line3\n")));
    w->setBytes(512, 2048);
    QVERIFY(w->bytesText().contains(QStringLiteral("25%")));
    // The bar reads what it is set to, and never less than the file's share
    // the line under it shows.
    auto *bar = w->findChild<QProgressBar *>(QStringLiteral("progressUpdateBar"));
    QVERIFY(bar);
    w->clearMessages();
    w->setProgress(10);
    QCOMPARE(bar->text(), QStringLiteral("10%"));
    w->setBytes(1024, 2048);
    QCOMPARE(bar->text(), QStringLiteral("50%"));
    w->setProgress(75);
    QCOMPARE(bar->text(), QStringLiteral("75%"));
    w->setBytes(2048, 2048);
    QCOMPARE(bar->text(), QStringLiteral("100%"));
    w->setProgress(15);   // a step set after the file went out whole
    QCOMPARE(bar->text(), QStringLiteral("100%"));
    w->clearMessages();
    w->setProgress(-1);
    QCOMPARE(bar->text(), QString());
}

void TestTransferScreens::package_checks_data()
{
    QTest::addColumn<QByteArray>("sums");
    QTest::addColumn<bool>("accepted");
    const QByteArray content = pattern(5000);
    const QByteArray hash = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
    QTest::newRow("hash and size") << hash + " 5000" << true;
    QTest::newRow("upper-case hash") << hash.toUpper() + " 5000 kvx.out" << true;
    QTest::newRow("size missing") << hash << false;
    QTest::newRow("wrong size") << hash + " 4999" << false;
    QTest::newRow("wrong hash") << QByteArray(64, 'a') + " 5000" << false;
    QTest::newRow("no sums file") << QByteArray() << false;
}

void TestTransferScreens::package_checks()
{
    QFETCH(QByteArray, sums);
    QFETCH(bool, accepted);
    const QString path = DevicePaths::appPath(QStringLiteral("updateTmp/kvx.out"));
    writeFile(path, pattern(5000));
    if (!sums.isEmpty())
        writeFile(path + QStringLiteral(".sha256"), sums);
    QString error;
    QCOMPARE(TransferPaths::verifyPackage(path, &error), accepted);
    QCOMPARE(error.isEmpty(), accepted);
}

void TestTransferScreens::upgrade_sendsChosenPackageOnVerdict()
{
    // Two packages on the stick: the chosen one is the one that travels.
    const QString stick = DevicePaths::resolve(QStringLiteral("/mnt/udisk"));
    const QByteArray wanted = pattern(4100, 9);
    writePackage(stick + QStringLiteral("/new.zip"), wanted, sumsOf(wanted));
    writePackage(stick + QStringLiteral("/old.zip"), pattern(300, 1), sumsOf(pattern(300, 1)));
    writePackage(DevicePaths::appPath(QStringLiteral("updateTmp/kvx.out")), pattern(10), sumsOf(pattern(10)));
    VersionUpdateDialog chooser(0);
    QCOMPARE(chooser.fileList()->count(), 2);
    chooser.fileList()->item(0)->setSelected(true);   // "new.zip"
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *c = qobject_cast<updateSureDialog *>(w))
                if (c->isVisible())
                    QMetaObject::invokeMethod(c, "on_pBsure_clicked", Qt::QueuedConnection);
    });
    chooser.on_pBsure_clicked();
    QVERIFY(waitUntil([&ended] { return ended.count() == 1; }, 15000));
    QVERIFY(ended.at(0).at(1).toBool());
    const auto link = sim->requests(0x5501);
    QVERIFY(!link.isEmpty());
    QCOMPARE(link.first().channel, ControllerSimulator::Link);
    QCOMPARE(link.first().json["size"].asInt(), 4100);
    QByteArray sent;
    for (const auto &r : sim->requests(0x5511))
        sent += r.payload;
    QCOMPARE(sent, wanted);
    // All bytes out: the bar says what the line under it says.
    UpdateSoftWare *progress = UpdateSoftWare::getInstance();
    QVERIFY2(progress->bytesText().contains(QStringLiteral("100%")), qPrintable(progress->bytesText()));
    QCOMPARE(progress->findChild<QProgressBar *>(QStringLiteral("progressUpdateBar"))->text(), QStringLiteral("100%"));
    QVERIFY(waitUntil([] { return toastTexts().join(QLatin1Char('|')).contains(QStringLiteral("上传完成!")); }));
}

void TestTransferScreens::upgrade_staleAnswerDoesNotCount()
{
    const QByteArray content = pattern(100);
    writePackage(DevicePaths::appPath(QStringLiteral("updateTmp/kvx.out")), content, sumsOf(content));
    Robot::getInstance()->setUploadAnswer(QStringLiteral("yes"));   // left from an earlier request
    simFileStore(*sim).faults.silentSoftware = true;
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    updateSureDialog confirm(0);
    confirm.setFileList({QStringLiteral("kvx.out")});
    confirm.on_pBsure_clicked();
    QCOMPARE(sim->count(0x5511), 0);
    QCOMPARE(ended.count(), 0);
    QVERIFY(!UpdateSoftWare::getInstance()->isVisible());
    QVERIFY(TestSupport::logRows(2).contains(QStringLiteral("请求应答超时")));

    // A package whose sums do not match is not sent at all.
    writeFile(DevicePaths::appPath(QStringLiteral("updateTmp/kvx.out.sha256")), QByteArray(64, 'b') + " 100");
    simFileStore(*sim).faults.silentSoftware = false;
    sim->clearRequests();
    updateSureDialog again(0);
    again.on_pBsure_clicked();
    QCOMPARE(sim->count(0x5501), 0);
    QVERIFY(toastTexts().join(QLatin1Char('|')).contains(QStringLiteral("上传失败!")));
}

// A package without its checksum file: the confirmation says it is
// unverified and asks once; nothing goes out until the second "确认".
void TestTransferScreens::upgrade_unverifiedPackageAskedOnce()
{
    const QByteArray content = pattern(3000, 4);
    const QString path = DevicePaths::appPath(QStringLiteral("updateTmp/kvx.out"));
    writeFile(path, content);
    QFile::remove(path + QStringLiteral(".sha256"));
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    updateSureDialog confirm(0);
    confirm.setFileList({QStringLiteral("kvx.out")});
    confirm.on_pBsure_clicked();
    QVERIFY(confirm.asksForUnverifiedPackage());
    QCOMPARE(confirm.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("升级包未经校验"));
    QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
    QCOMPARE(sim->count(0x5501), 0);
    QCOMPARE(ended.count(), 0);
    confirm.on_pBsure_clicked();
    QVERIFY(waitUntil([&ended] { return ended.count() == 1; }, 15000));
    QVERIFY(ended.at(0).at(1).toBool());
    QByteArray sent;
    for (const auto &r : sim->requests(0x5511))
        sent += r.payload;
    QCOMPARE(sent, content);
    QVERIFY(TestSupport::logRows(2).join(QLatin1Char('|')).contains(QStringLiteral("未校验的升级包")));
}

void TestTransferScreens::database_replacedOnlyByValidCopy()
{
    int reboots = 0;
    deviceHooks().reboot = [&reboots] { ++reboots; };
    const QString target = TeachboxDatabase::pinyinDbPath();
    QFile::remove(target);
    makeDatabase(target, QStringLiteral("pinyin"));
    const QByteArray before = readFile(target);
    const QString source = DevicePaths::appPath(QStringLiteral("updateTmp/Pinyin.db"));

    // Not a database: refused, the pendant's copy untouched, the source kept.
    writeFile(source, "this is not sqlite");
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    transfer()->updateDatabaseFiles(2);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!ended.at(0).at(1).toBool());
    QCOMPARE(readFile(target), before);
    QVERIFY(QFileInfo::exists(source));
    QCOMPARE(reboots, 0);

    // A database without the expected table: refused as well.
    QFile::remove(source);
    makeDatabase(source, QStringLiteral("other"));
    transfer()->updateDatabaseFiles(2);
    QCOMPARE(readFile(target), before);
    QCOMPARE(reboots, 0);

    // A good copy replaces it in one step, the source goes, the pendant restarts.
    QFile::remove(source);
    makeDatabase(source, QStringLiteral("pinyin"));
    const QByteArray fresh = readFile(source);
    transfer()->updateDatabaseFiles(2);
    QCOMPARE(ended.count(), 3);
    QVERIFY(ended.at(2).at(1).toBool());
    QCOMPARE(readFile(target), fresh);
    QVERIFY(!QFileInfo::exists(source));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral(".new")));
    QCOMPARE(reboots, 1);

    // The source is gone now: a second run reports it.
    transfer()->updateDatabaseFiles(2);
    QCOMPARE(ended.at(3).at(2).toString(), QStringLiteral("未检测到数据库文件"));
    restoreDefaultDeviceHooks();
}

void TestTransferScreens::configExport_endToEnd()
{
    SimFileStore &store = simFileStore(*sim);
    store.configNames = QStringList{QStringLiteral("a.cfg"), QStringLiteral("b.cfg")};
    store.putConfig(QStringLiteral("a.cfg"), pattern(3000, 1));
    store.putConfig(QStringLiteral("b.cfg"), pattern(70000, 2));
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    ControlConfigFileExportDialog dialog(1, DevicePaths::appDir());
    dialog.on_pbsure_clicked();
    QVERIFY(waitUntil([&ended] { return ended.count() == 1; }, 15000));
    QVERIFY(ended.at(0).at(1).toBool());
    const QStringList folders = QDir(DevicePaths::appDir()).entryList({QStringLiteral("configFile-21.05.0-4.1.7-*")}, QDir::Dirs);
    QCOMPARE(folders.size(), 1);
    const QString folder = DevicePaths::appDir() + QLatin1Char('/') + folders.first();
    QCOMPARE(readFile(folder + QStringLiteral("/a.cfg")), pattern(3000, 1));
    QCOMPARE(readFile(folder + QStringLiteral("/b.cfg")), pattern(70000, 2));
}

void TestTransferScreens::configImport_reportListsThisImportOnly()
{
    SimFileStore &store = simFileStore(*sim);
    const QString folder = DevicePaths::appPath(QStringLiteral("configFile-21.05.0-4.1.7-202601010000"));
    for (const QString &name : store.configNames)
        writeFile(folder + QLatin1Char('/') + name, name.toUtf8());
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);

    // A whole import: every file lands, then the controller restart.
    {
        ControlConfigFileExportDialog dialog(2, folder);
        dialog.on_pbsure_clicked();
        QVERIFY(waitUntil([&ended] { return ended.count() == 1; }, 15000));
    }
    QVERIFY(ended.at(0).at(1).toBool());
    // The restart goes out on the link, whose thread may deliver it after
    // the transfer's end.
    QVERIFY(waitUntil([this] { return sim->count(0x5061) == 1; }));
    QCOMPARE(store.files.value(SimFileStore::configDir() + QStringLiteral("io.cfg")), QByteArray("io.cfg"));

    // The next import is refused at its first file: its report names no
    // file of the earlier import, and no restart follows.
    sim->clearRequests();
    store.faults.refuse = true;
    {
        ControlConfigFileExportDialog dialog(2, folder);
        dialog.on_pbsure_clicked();
        QVERIFY(waitUntil([&ended] { return ended.count() == 2; }, 15000));
    }
    SendUpdateFileDialog *report = nullptr;
    QVERIFY(waitUntil([&report] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if ((report = qobject_cast<SendUpdateFileDialog *>(w)) && w->isVisible())
                return true;
        return false;
    }));
    QCOMPARE(report->rows(), QStringList{QStringLiteral("其余文件导入未成功")});
    report->on_sendUpdatepushButton_clicked();
    QVERIFY(toastTexts().contains(QStringLiteral("配置文件导入失败!")));
    QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
    QCOMPARE(sim->count(0x5061), 0);
}

// The controller's list for an export or an import, in the shapes it may
// come in: an empty, unreadable or incomplete one ends the dialog without a
// transfer; a count that does not match the names is passed on (an export
// takes the first "filenum" names, an import fails in the transfer).
void TestTransferScreens::configList_answers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<QString>("transferMessage");
    QTest::newRow("export, empty list") << 1 << QByteArray(R"({"filenum":0,"filelist":[]})") << false << QString();
    QTest::newRow("export, no count") << 1 << QByteArray(R"({"filelist":["a.cfg"]})") << false << QString();
    QTest::newRow("import, not JSON") << 2 << QByteArray("filenum") << false << QString();
    QTest::newRow("import, list not an array") << 2 << QByteArray(R"({"filenum":1,"filelist":"a.cfg"})") << false
                                               << QString();
    QTest::newRow("export, count below the list") << 1 << QByteArray(R"({"filenum":1,"filelist":["a.cfg","b.cfg"]})")
                                                  << true << QString();
    QTest::newRow("import, count mismatch")
        << 2 << QByteArray(R"({"filenum":3,"filelist":["a.cfg","b.cfg","c.cfg","d.cfg","e.cfg"]})") << true
        << QStringLiteral("控制器发送文件名个数不符");
}

void TestTransferScreens::configList_answers()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, answer);
    QFETCH(bool, handedOver);
    QFETCH(QString, transferMessage);
    SimFileStore &store = simFileStore(*sim);
    store.configNames = QStringList{QStringLiteral("a.cfg"), QStringLiteral("b.cfg")};
    store.putConfig(QStringLiteral("a.cfg"), pattern(300, 1));
    store.putConfig(QStringLiteral("b.cfg"), pattern(300, 2));
    const QString importFolder = DevicePaths::appPath(QStringLiteral("configFile-21.05.0-4.1.7-202601010101"));
    for (const char *name : {"a.cfg", "b.cfg", "c.cfg", "d.cfg", "e.cfg"})
        writeFile(importFolder + QLatin1Char('/') + QLatin1String(name), name);
    const QString exportUnder = DevicePaths::appPath(QStringLiteral("answers"));
    QDir().mkpath(exportUnder);
    sim->removeHandler(0x5507);
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    ControlConfigFileExportDialog dialog(mode, mode == 1 ? exportUnder : importFolder);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.on_pbsure_clicked();
    QVERIFY(sim->waitFor(0x5507, 1, 5000));
    QCOMPARE(sim->requests(0x5507).first().json["isExport"].asBool(), mode == 1);
    sim->sendRaw(0x5508, answer);
    QVERIFY(waitUntil([&finished] { return finished.count() == 1; }, 15000));
    QCOMPARE(finished.first().first().toInt(), int(handedOver ? QDialog::Accepted : QDialog::Rejected));
    if (!handedOver) {
        QVERIFY(!UpdateSoftWare::getInstance()->isVisible());
        QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
        QCOMPARE(ended.count(), 0);
        QVERIFY(!transfer()->isBusy());
    } else {
        QVERIFY(waitUntil([&ended] { return ended.count() == 1; }, 15000));
        QCOMPARE(ended.at(0).at(1).toBool(), transferMessage.isEmpty());
        if (!transferMessage.isEmpty()) {
            QCOMPARE(ended.at(0).at(2).toString(), transferMessage);
        } else {
            const QStringList folders = QDir(exportUnder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            QCOMPARE(folders.size(), 1);
            QCOMPARE(QDir(exportUnder + QLatin1Char('/') + folders.first()).entryList(QDir::Files),
                     QStringList{QStringLiteral("a.cfg")});
        }
    }
    installDefaultHandlers(*sim);
}

// No list within the time limit: the time-out is told and logged, the
// dialog ends without a transfer, and a late list changes nothing.
void TestTransferScreens::configList_timeOut()
{
    sim->removeHandler(0x5507);
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    ControlConfigFileExportDialog dialog(1, DevicePaths::appDir());
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.on_pbsure_clicked();
    QVERIFY(sim->waitFor(0x5507, 1, 5000));
    dialog.stopDownloadFile();   // what the 10 s response timer runs
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!UpdateSoftWare::getInstance()->isVisible());
    QVERIFY(toastTexts().contains(QStringLiteral("等待超时，请重新下载!")));
    QVERIFY(TestSupport::logRows(3).contains(QStringLiteral("等待超时，请重新下载")));
    sim->sendRaw(0x5508, QByteArray(R"({"filenum":1,"filelist":["a.cfg"]})"));
    QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
    QCOMPARE(ended.count(), 0);
    QVERIFY(!transfer()->isBusy());
    installDefaultHandlers(*sim);
}

// The download queue: a batch queued before a configuration export (the
// system backup's controller program) runs right after the export's last
// file, into its own folder; only the last batch completes. Kinds other
// than downloads are not queued.
void TestTransferScreens::downloadQueue_runsAfterTheBatch()
{
    SimFileStore &store = simFileStore(*sim);
    store.configNames = QStringList{QStringLiteral("a.cfg"), QStringLiteral("b.cfg")};
    store.putConfig(QStringLiteral("a.cfg"), pattern(2000, 1));
    store.putConfig(QStringLiteral("b.cfg"), pattern(3000, 2));
    store.files.insert(QStringLiteral("/rbctrl/kvx.out"), pattern(5000, 3));
    const QString backup = DevicePaths::appPath(QStringLiteral("SystemBackup01-01-00-00"));
    transfer()->addDownloadTask(TcpUpDownFile::ConfigUpload, backup, 1, {QStringLiteral("x.cfg")});
    QCOMPARE(transfer()->queuedTaskCount(), 0);
    transfer()->addDownloadTask(TcpUpDownFile::ConfigDownload, backup, 1, {QStringLiteral("kvx.out")});
    QCOMPARE(transfer()->queuedTaskCount(), 1);
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    ControlConfigFileExportDialog dialog(1, backup);
    dialog.on_pbsure_clicked();
    QVERIFY(waitUntil([&ended] { return ended.count() == 1; }, 20000));
    QVERIFY(ended.at(0).at(1).toBool());
    QCOMPARE(transfer()->queuedTaskCount(), 0);
    QCOMPARE(readFile(backup + QStringLiteral("/kvx.out")), pattern(5000, 3));
    const QStringList exports = QDir(backup).entryList({QStringLiteral("configFile-*")}, QDir::Dirs);
    QCOMPARE(exports.size(), 1);
    QCOMPARE(readFile(backup + QLatin1Char('/') + exports.first() + QStringLiteral("/b.cfg")), pattern(3000, 2));
    QVERIFY(TestSupport::settle(Robot::getInstance(), sim));
    QCOMPARE(ended.count(), 1);
}

void TestTransferScreens::logExport_endToEnd()
{
    SimFileStore &store = simFileStore(*sim);
    store.putLog(QStringLiteral("a.log"), pattern(5000, 1));
    store.putLog(QStringLiteral("b.log"), QByteArray());
    const QString folder = ExportControlLogDialog::newLogFolder();
    ExportControlLogDialog dialog(folder);
    dialog.thirtylog->click();
    QVERIFY(dialog.thirtylog->isOn);
    QVERIFY(!dialog.fivelog->isOn);
    QSignalSpy ended(transfer(), &TcpUpDownFile::transferEnded);
    dialog.on_pushButtonSure_clicked();
    QVERIFY(waitUntil([&ended] { return ended.count() == 1; }, 15000));
    QVERIFY(ended.at(0).at(1).toBool());
    QCOMPARE(sim->requests(0x5542).first().json["num"].asInt(), 30);
    QCOMPARE(readFile(folder + QStringLiteral("/a.log")), pattern(5000, 1));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/b.log")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/teachbox.db")));
    QCOMPARE(sim->count(0x5544), 1);
}

void TestTransferScreens::exports_neverOverwrite()
{
    const QString first = ControlConfigFileExportDialog::newExportFolder(DevicePaths::appDir());
    QVERIFY(QDir().mkpath(first));
    const QString second = ControlConfigFileExportDialog::newExportFolder(DevicePaths::appDir());
    QVERIFY(second != first);
    // The folder name keeps its four parts for the import check.
    QCOMPARE(QFileInfo(second).fileName().split(QLatin1Char('-')).size(), 4);
    const QString logs = ExportControlLogDialog::newLogFolder();
    QVERIFY(QDir().mkpath(logs));
    QVERIFY(ExportControlLogDialog::newLogFolder() != logs);
}

void TestTransferScreens::chooser_versionCheck_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same") << "configFile-21.05.0-4.1.7-202101010000" << true;
    QTest::newRow("newer release") << "configFile-21.06.0-4.1.7-202101010000" << false;
    QTest::newRow("newer sequence") << "configFile-21.05.0-4.2.0-202101010000" << false;
    QTest::newRow("older major") << "configFile-20.12.9-4.1.7-202101010000" << true;
    QTest::newRow("release patch") << "configFile-21.05.1-4.1.7-202101010000" << false;
    QTest::newRow("sequence patch") << "configFile-21.05.0-4.1.8-202101010000" << false;
    QTest::newRow("older sequence") << "configFile-21.05.0-3.9.9-202101010000" << true;
    QTest::newRow("not four parts") << "configFileOld" << true;
    QTest::newRow("second release field") << "configFile-21.x.0-4.1.8-202101010000" << false;
    QTest::newRow("first release field") << "configFile-x.05.0-4.1.7-202101010000" << false;
    QTest::newRow("unique suffix") << "configFile-21.05.0-4.1.7-202101010000_2" << true;
}

void TestTransferScreens::chooser_versionCheck()
{
    QFETCH(QString, folder);
    QFETCH(bool, accepted);
    QDir().mkpath(DevicePaths::appPath(folder));
    VersionUpdateDialog chooser(2);
    QCOMPARE(chooser.fileList()->count(), 1);
    chooser.fileList()->setCurrentRow(0);
    // An accepted folder goes on to the import question: answer it with cancel.
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<ControlConfigFileExportDialog *>(w))
                if (d->isVisible())
                    d->reject();
    });
    chooser.on_pBsure_clicked();
    QString dir;
    chooser.selectedDir(dir);
    QCOMPARE(dir, folder);
    QCOMPARE(toastTexts().contains(QStringLiteral("配置版本高于当前程序版本不允许导入")), !accepted);
    QCOMPARE(chooser.result() == QDialog::Accepted, accepted);
    QCOMPARE(sim->count(0x5507), 0);
}

void TestTransferScreens::usb_watcher()
{
    const QString mounts = DevicePaths::resolve(QStringLiteral("/proc/mounts"));
    writeFile(mounts, "proc /proc proc rw 0 0\n");
    CheckUDevice watcher;
    QVERIFY(!watcher.stop());
    QCOMPARE(CheckUDevice::mountPointOf(QStringLiteral("a /mnt/udisk b c")), QString());
    watcher.onFileChanged();   // remember the table
    clearToasts();
    writeFile(mounts, "proc /proc proc rw 0 0\n/dev/sdb1 /mnt/udiskX vfat rw 0 0\n/dev/sdc1 /mnt/UDISK vfat rw 0 0\n");
    watcher.onFileChanged();
    QVERIFY(toastTexts().isEmpty());
    QDir().mkpath(DevicePaths::resolve(QStringLiteral("/mnt/udisk")));
    writeFile(mounts, "proc /proc proc rw 0 0\n/dev/sda1 /mnt/udisk vfat rw 0 0\n");
    watcher.onFileChanged();
    QCOMPARE(toastTexts(), QStringList{QStringLiteral("U盘已插入")});
    writeFile(mounts, "proc /proc proc rw 0 0\n");
    watcher.onFileChanged();
    QCOMPARE(toastTexts().last(), QStringLiteral("U盘已拔出"));
}

// The notes of a new version: the main window opens them through the link
// the job-file layer registers; "已了解" closes the window and ends the
// pending operation that kept every guarded operation refused.
void TestTransferScreens::updateContents_openedByTheMainWindowsLink()
{
    writeFile(DevicePaths::appPath(QStringLiteral("Readme.txt")), "first\nsecond\nthird\n");
    registerFilesScreens();
    App::pendingOperation = 30;
    QVERIFY(ScreenLinks::openUpdateContents());
    QPointer<QWidget> notes = TeachBoxWidgetFoundation::findMainPage(QStringLiteral("UpdateContentTips"));
    QVERIFY(notes);
    QVERIFY(notes->isVisible());
    QCOMPARE(notes->parentWidget(), TeachBoxWidgetFoundation::mainWindow().data());
    auto *rows = notes->findChild<QListWidget *>(QStringLiteral("UpdateTipsListWidget"));
    QCOMPARE(rows->count(), 3);
    QCOMPARE(rows->item(2)->text(), QStringLiteral("third"));
    notes->findChild<QPushButton *>(QStringLiteral("UpdateTipsPushButton"))->click();
    QTRY_VERIFY(!notes);
    QCOMPARE(App::pendingOperation, 0);
    QFile::remove(DevicePaths::appPath(QStringLiteral("Readme.txt")));
}

QTEST_MAIN(TestTransferScreens)
#include "tst_transferscreens.moc"
