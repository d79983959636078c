// Shared helpers: scaling, angles, file-system helpers, device hooks, the
// monotonic wait and the open-job registry.
#include "app.h"
#include "devicepaths.h"
#include "helpers.h"
#include "openjobregistry.h"
#include "testsupport.h"
#include "waitingwnd.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QRawFont>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <atomic>

class TestHelpers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::resetScratchRoot(); }
    void cleanup() { restoreDefaultDeviceHooks(); }
    void scaleWidgetTruncates();
    void enlargedLayoutSkipsComboAndTabInsides();
    void angles();
    void copyFile_data();
    void copyFile();
    void copyDirectoryTree();
    void deletePathTree();
    void deletePathLinksAndMissing_data();
    void deletePathLinksAndMissing();
    void deleteFilesInFolderKeepsFoldersAndLinks();
    void usbStorageFromMountTable_data();
    void usbStorageFromMountTable();
    void hooksAreReplaceable();
    void delayKeepsEventsFlowing();
    void offThreadWorkKeepsEventsFlowingAndEndsWhenQuitting();
    void timestampAndCodePage();
    void comboBoxChildren();
    void openJobs();
    void interfaceFontCarriesKorean();
    void fontFamilyFromOverrideIsCached();

private:
    QString scratch(const QString &name)
    {
        const QString path = DevicePaths::resolve(QStringLiteral("/work/") + name);
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }
    static void touch(const QString &path, const QByteArray &content = "x")
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
};

void TestHelpers::scaleWidgetTruncates()
{
    scaleWidget(nullptr, 1.28, 1.28);
    QWidget w;
    w.setGeometry(10, 10, 101, 50);
    scaleWidget(&w, 1.28, 1.28);
    QCOMPARE(w.pos(), QPoint(12, 12));
    QCOMPARE(w.size(), QSize(129, 64));
    QCOMPARE(w.minimumSize(), w.maximumSize());
}

void TestHelpers::enlargedLayoutSkipsComboAndTabInsides()
{
    QWidget page;
    page.setGeometry(0, 0, 300, 200);
    auto *label = new QLabel(&page);
    label->setGeometry(10, 20, 100, 30);
    auto *unnamed = new QWidget(&page);           // no name: never taken for an inner one
    unnamed->setGeometry(0, 0, 50, 50);
    auto *combo = new QComboBox(&page);
    combo->setGeometry(100, 100, 100, 25);
    auto *tabs = new QTabWidget(&page);
    tabs->setGeometry(0, 100, 100, 50);
    auto *inner = new QWidget;
    inner->setObjectName(QStringLiteral("tabPage"));
    tabs->addTab(inner, QStringLiteral("t"));
    inner->setGeometry(1, 1, 40, 20);
    auto *namesake = new QWidget(&page);          // shares the inner page's name
    namesake->setObjectName(QStringLiteral("tabPage"));
    namesake->setGeometry(200, 0, 50, 50);

    const int old = screenMode;
    screenMode = 0;
    scaleToLargeScreen(&page);
    QCOMPARE(label->size(), QSize(100, 30));
    screenMode = 1;
    scaleToLargeScreen(&page);
    screenMode = old;
    QCOMPARE(page.size(), QSize(384, 256));
    QCOMPARE(label->geometry(), QRect(12, 25, 128, 38));
    QCOMPARE(unnamed->size(), QSize(64, 64));
    QCOMPARE(combo->geometry(), QRect(128, 128, 128, 32));
    QCOMPARE(tabs->size(), QSize(128, 64));
    QCOMPARE(namesake->size(), QSize(50, 50));

    // A stack: its pages take the stack's size first.
    QStackedWidget stack;
    stack.setGeometry(0, 0, 100, 100);
    auto *first = new QWidget;
    stack.addWidget(first);
    first->resize(10, 10);
    screenMode = 1;
    scaleStackToLargeScreen(&stack);
    screenMode = old;
    QCOMPARE(stack.size(), QSize(128, 128));
    QCOMPARE(first->size(), QSize(128, 128));
}

void TestHelpers::angles()
{
    QCOMPARE(degToRad(180), 3.1415926);
    QVERIFY(degToRad(180) != M_PI);
    QCOMPARE(radToDeg(3.1415926), 180.0);
}

void TestHelpers::copyFile_data()
{
    QTest::addColumn<bool>("sameFile");
    QTest::addColumn<bool>("srcExists");
    QTest::addColumn<bool>("dstExists");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("dstContent");
    QTest::newRow("same path") << true << true << false << false << true << QByteArray("new");
    QTest::newRow("missing source") << false << false << false << true << false << QByteArray();
    QTest::newRow("fresh destination") << false << true << false << false << true << QByteArray("new");
    QTest::newRow("existing, no overwrite") << false << true << true << false << false << QByteArray("old");
    QTest::newRow("existing, overwrite") << false << true << true << true << true << QByteArray("new");
}

void TestHelpers::copyFile()
{
    QFETCH(bool, sameFile);
    QFETCH(bool, srcExists);
    QFETCH(bool, dstExists);
    QFETCH(bool, overwrite);
    QFETCH(bool, result);
    QFETCH(QByteArray, dstContent);
    const QString dir = scratch(QStringLiteral("copy"));
    const QString src = dir + QStringLiteral("/src.txt");
    const QString dst = sameFile ? src : dir + QStringLiteral("/dst.txt");
    if (srcExists)
        touch(src, "new");
    if (dstExists)
        touch(dst, "old");
    QCOMPARE(::copyFile(src, dst, overwrite), result);
    QFile f(dst);
    if (dstContent.isEmpty()) {
        QVERIFY(!f.exists());
    } else {
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), dstContent);
    }
    // copyFileReplacing always replaces an existing destination.
    if (srcExists && !sameFile) {
        QVERIFY(copyFileReplacing(src, dst));
        QFile g(dst);
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), QByteArray("new"));
    }
}

void TestHelpers::copyDirectoryTree()
{
    const QString dir = scratch(QStringLiteral("copydir"));
    touch(dir + QStringLiteral("/src/a.txt"));
    touch(dir + QStringLiteral("/src/sub/b.txt"));
    QVERIFY(copyDirectory(dir + QStringLiteral("/src"), dir + QStringLiteral("/dst"), false));
    QVERIFY(QFile::exists(dir + QStringLiteral("/dst/a.txt")));
    QVERIFY(QFile::exists(dir + QStringLiteral("/dst/sub/b.txt")));
    // A second copy without overwrite fails on the first existing file.
    QVERIFY(!copyDirectory(dir + QStringLiteral("/src"), dir + QStringLiteral("/dst"), false));
    QVERIFY(copyDirectory(dir + QStringLiteral("/src"), dir + QStringLiteral("/dst"), true));
}

void TestHelpers::deletePathTree()
{
    const QString dir = scratch(QStringLiteral("tree"));
    touch(dir + QStringLiteral("/t/a.txt"));
    touch(dir + QStringLiteral("/t/.hidden"));
    touch(dir + QStringLiteral("/t/sub/.config/x"));
    touch(dir + QStringLiteral("/t/sub/b.txt"));
    QVERIFY(deletePath(dir + QStringLiteral("/t")));
    QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/t")));
}

void TestHelpers::deletePathLinksAndMissing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("result");
    QTest::newRow("empty path") << "empty" << false;
    QTest::newRow("missing path") << "missing" << false;
    QTest::newRow("link to a folder") << "dirlink" << true;
    QTest::newRow("dangling link") << "dangling" << true;
    QTest::newRow("folder holding a link") << "holder" << true;
}

void TestHelpers::deletePathLinksAndMissing()
{
    QFETCH(QString, kind);
    QFETCH(bool, result);
    const QString dir = scratch(QStringLiteral("links"));
    const QString keep = dir + QStringLiteral("/keep");
    touch(keep + QStringLiteral("/precious.txt"));
    QString target;
    if (kind == QLatin1String("empty")) {
        target = QString();
    } else if (kind == QLatin1String("missing")) {
        target = dir + QStringLiteral("/nothing");
    } else if (kind == QLatin1String("dirlink")) {
        target = dir + QStringLiteral("/link");
        QVERIFY(QFile::link(keep, target));
    } else if (kind == QLatin1String("dangling")) {
        target = dir + QStringLiteral("/dangling");
        QVERIFY(QFile::link(dir + QStringLiteral("/gone"), target));
    } else {
        target = dir + QStringLiteral("/holder");
        QDir().mkpath(target);
        QVERIFY(QFile::link(keep, target + QStringLiteral("/inner")));
    }
    QCOMPARE(deletePath(target), result);
    if (!target.isEmpty()) {
        QVERIFY(!QFileInfo(target).exists());
        QVERIFY(!QFileInfo(target).isSymLink());
    }
    // Whatever a link pointed at survives.
    QVERIFY(QFile::exists(keep + QStringLiteral("/precious.txt")));
}

void TestHelpers::deleteFilesInFolderKeepsFoldersAndLinks()
{
    const QString dir = scratch(QStringLiteral("jobs"));
    touch(dir + QStringLiteral("/R1/A.JBR"));
    touch(dir + QStringLiteral("/R1/B.JBR"));
    touch(dir + QStringLiteral("/R1/sub/C.JBR"));
    touch(dir + QStringLiteral("/elsewhere.txt"));
    QVERIFY(QFile::link(dir + QStringLiteral("/elsewhere.txt"), dir + QStringLiteral("/R1/link")));
    deleteFilesInFolder(QString());
    deleteFilesInFolder(dir + QStringLiteral("/R1"));
    QVERIFY(!QFile::exists(dir + QStringLiteral("/R1/A.JBR")));
    QVERIFY(!QFile::exists(dir + QStringLiteral("/R1/B.JBR")));
    QVERIFY(QFile::exists(dir + QStringLiteral("/R1/sub/C.JBR")));
    QVERIFY(QFileInfo(dir + QStringLiteral("/R1/link")).isSymLink());
    QVERIFY(QFile::exists(dir + QStringLiteral("/elsewhere.txt")));
}

void TestHelpers::usbStorageFromMountTable_data()
{
    QTest::addColumn<QByteArray>("mounts");
    QTest::addColumn<bool>("ready");
    QTest::newRow("no table") << QByteArray() << false;
    QTest::newRow("stick mounted") << QByteArray("proc /proc proc rw 0 0\n/dev/sda1 /mnt/udisk vfat rw 0 0\n") << true;
    QTest::newRow("stick partition below") << QByteArray("/dev/sdb1 /mnt/udisk/part1 vfat rw 0 0\n") << true;
    QTest::newRow("only the card") << QByteArray("/dev/mmcblk0p1 /mnt/sdcard ext4 rw 0 0\n") << false;
    QTest::newRow("similar name") << QByteArray("/dev/sda1 /mnt/udisk2 vfat rw 0 0\n") << false;
}

void TestHelpers::usbStorageFromMountTable()
{
    QFETCH(QByteArray, mounts);
    QFETCH(bool, ready);
    const QString table = DevicePaths::resolve(QStringLiteral("/proc/mounts"));
    QFile::remove(table);
    if (!mounts.isEmpty())
        touch(table, mounts);
    QCOMPARE(usbStorageReady(), ready);
}

void TestHelpers::hooksAreReplaceable()
{
    int reboots = 0, flushes = 0, asks = 0;
    deviceHooks().reboot = [&] { ++reboots; };
    deviceHooks().flush = [&] { ++flushes; };
    deviceHooks().usbReady = [&] { ++asks; return true; };
    rebootDevice();
    flushFileSystem();
    flushFileSystem();
    QVERIFY(usbStorageReady());
    QCOMPARE(reboots, 1);
    QCOMPARE(flushes, 2);
    QCOMPARE(asks, 1);
}

void TestHelpers::delayKeepsEventsFlowing()
{
    bool fired = false;
    QTimer::singleShot(20, this, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    delayMsec(150);
    QVERIFY(clock.elapsed() >= 150);
    QVERIFY(fired);
}

// The work runs beside the event loop; and when the application is already
// quitting (a stop request while a comparison hashes files), the wait still
// ends when the work does instead of spinning for ever.
void TestHelpers::offThreadWorkKeepsEventsFlowingAndEndsWhenQuitting()
{
    bool fired = false;
    QTimer::singleShot(10, this, [&] { fired = true; });
    std::atomic<bool> worked{false};
    runWhileProcessingEvents([&] {
        QThread::msleep(150);
        worked = true;
    });
    QVERIFY(worked);
    QVERIFY(fired);

    bool returned = false;
    QTimer::singleShot(0, this, [&] {
        QCoreApplication::exit(0);
        runWhileProcessingEvents([] { QThread::msleep(50); });
        returned = true;
    });
    QCoreApplication::exec();
    QVERIFY(returned);
}

void TestHelpers::timestampAndCodePage()
{
    const QString stamp = QString::fromStdString(currentTimestamp());
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}$")).match(stamp).hasMatch(),
             qPrintable(stamp));
    const std::string name = "/robotJob/R1/焊接程序.JBR";
    QCOMPARE(utf8ToAnsi(name.c_str()), name);
    QCOMPARE(ansiToUtf8(name.c_str()), name);
}

void TestHelpers::comboBoxChildren()
{
    QVERIFY(findComboBoxChildren(nullptr).isEmpty());
    QWidget page;
    auto *combo = new QComboBox(&page);
    new QWidget(&page);
    const QList<QWidget *> under = findComboBoxChildren(&page);
    QCOMPARE(under, combo->findChildren<QWidget *>());
    QVERIFY(findTabWidgetChildren(&page).isEmpty());
}

void TestHelpers::openJobs()
{
    WaitingWnd::getInstance()->connected = false;
    setOpenJob(1, QStringLiteral("WELD1"));
    QCOMPARE(openJobName(1), QString()); // not connected yet
    WaitingWnd::getInstance()->connected = true;
    QCOMPARE(openJobName(1), QStringLiteral("WELD1"));
    clearOpenJob(1, QStringLiteral("weld1"));
    QCOMPARE(openJobName(1), QStringLiteral("WELD1"));
    renameOpenJob(1, QStringLiteral("WELD1"), QStringLiteral("WELD2"));
    QCOMPARE(openJobName(1), QStringLiteral("WELD2"));
    clearOpenJob(1, QStringLiteral("WELD2"));
    QCOMPARE(openJobName(1), QString());
    renameOpenJob(3, QStringLiteral(""), QStringLiteral("NEW"));
    QCOMPARE(openJobName(3), QString());
}

void TestHelpers::interfaceFontCarriesKorean()
{
    // The Korean translation draws with the compiled-in face as well: every
    // glyph of its texts must be in that face, not left to whatever fallback
    // the machine has (or has not).
    const QStringList texts = {
        QStringLiteral("시작"), QStringLiteral("일시 정지"), QStringLiteral("프로그램"), QStringLiteral("편집"),
        QStringLiteral("설정"), QStringLiteral("상태"), QStringLiteral("변수"), QStringLiteral("사용자 좌표"),
        QStringLiteral("서보 운행"), QStringLiteral("교시 모드"), QStringLiteral("재생 모드"),
        QStringLiteral("원격 모드"), QStringLiteral("관절"), QStringLiteral("직교"), QStringLiteral("공구 없음"),
        QStringLiteral("컨트롤러를 연결하십시오!"), QStringLiteral("삽입"), QStringLiteral("수정"),
        QStringLiteral("삭제"), QStringLiteral("확인"), QStringLiteral("취소"), QStringLiteral("오류 지우기"),
        QStringLiteral("비밀번호"), QStringLiteral("단일 행 모드"), QStringLiteral("ㄱㄴㄷㅏㅑ")};
    const int language = App::uiLanguage;
    App::uiLanguage = 2;
    const QFont font = makeFont(14, 50);
    const QRawFont raw = QRawFont::fromFont(font);
    QCOMPARE(raw.familyName(), interfaceFontFamily());
    const QFontMetrics metrics(font);
    for (const QString &text : texts) {
        for (const QChar c : text) {
            if (c.isSpace() || c.unicode() < 0x80)
                continue;
            QVERIFY2(raw.supportsCharacter(c) && metrics.inFont(c),
                     qPrintable(QStringLiteral("%1 in \"%2\"").arg(c).arg(text)));
        }
    }
    App::uiLanguage = language;
}

void TestHelpers::fontFamilyFromOverrideIsCached()
{
    // The customer folder's font replaces the built-in one; the family found
    // first stays, whatever the language becomes later.
    const QString font = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!QFileInfo::exists(font))
        QSKIP("no DejaVu Sans on this system");
    const QString custom = DevicePaths::appPath(QStringLiteral("change/LTQH.ttf"));
    QDir().mkpath(QFileInfo(custom).absolutePath());
    QFile::remove(custom);
    QVERIFY(QFile::copy(font, custom));
    const int language = App::uiLanguage;
    App::uiLanguage = 0;
    QCOMPARE(applicationFontFamily(), QStringLiteral("DejaVu Sans"));
    App::uiLanguage = 2;
    QCOMPARE(applicationFontFamily(), QStringLiteral("DejaVu Sans"));
    App::uiLanguage = language;
}

QTEST_MAIN(TestHelpers)
#include "tst_helpers.moc"
