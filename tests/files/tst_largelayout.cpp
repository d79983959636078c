// The enlarged (1280 x 800) layout of the job-file manager and of the
// background-task screen: every page takes the screen's size, and the screen
// and every widget of its form grow by 1.28 in place and size; the tables get
// their wider columns.
#include "app.h"
#include "creatprojectwidget.h"
#include "helpers.h"
#include "pthreadwidget.h"
#include "teachboxdatabase.h"
#include "testsupport.h"

#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// Geometry of every widget the form names (Qt's own inner widgets of tables
// and scroll areas are laid out by their owners), pages of the stack apart.
QMap<QString, QRect> namedGeometries(QStackedWidget *screen)
{
    QMap<QString, QRect> out;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || w->parentWidget() == screen)
            continue;
        out.insert(name, w->geometry());
    }
    return out;
}

QRect scaled(const QRect &r)
{
    return QRect(int(r.x() * 1.28), int(r.y() * 1.28), int(r.width() * 1.28), int(r.height() * 1.28));
}

void compareScaled(QStackedWidget *screen, const QSize &normalSize, const QMap<QString, QRect> &normal)
{
    const QSize large(int(normalSize.width() * 1.28), int(normalSize.height() * 1.28));
    QCOMPARE(screen->size(), large);
    for (int i = 0; i < screen->count(); ++i)
        QCOMPARE(screen->widget(i)->size(), large);
    const QMap<QString, QRect> now = namedGeometries(screen);
    QCOMPARE(now.keys(), normal.keys());
    for (auto it = normal.cbegin(); it != normal.cend(); ++it)
        QVERIFY2(now.value(it.key()) == scaled(it.value()), qPrintable(it.key()));
}

QList<int> columnWidths(const QTableWidget *table)
{
    return {table->columnWidth(0), table->columnWidth(1), table->columnWidth(2)};
}

} // namespace

class TestLargeLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void jobFileManager();
    void backgroundTaskScreen();
};

void TestLargeLayout::initTestCase()
{
    TestSupport::resetScratchRoot();
    TeachboxDatabase::getInstance();
    (new TestSupport::StandInMainWindow)->show();
}

void TestLargeLayout::cleanup()
{
    screenMode = 0;
}

void TestLargeLayout::jobFileManager()
{
    // Built in the normal layout; the window manager applies the enlarged
    // one once, when it takes the screens.
    screenMode = 0;
    CreatProjectWidget *list = CreatProjectWidget::getInstance();
    const QSize normalSize = list->size();
    const QMap<QString, QRect> normal = namedGeometries(list);
    QVERIFY(normal.contains(QStringLiteral("ProjectTableWidget")));
    list->adjustLayout();
    QCOMPARE(list->size(), normalSize);   // nothing in the normal layout

    screenMode = 1;
    list->adjustLayout();
    compareScaled(list, normalSize, normal);
    auto *table = list->findChild<QTableWidget *>(QStringLiteral("ProjectTableWidget"));
    QCOMPARE(columnWidths(table), (QList<int>{89, 538, 280}));
}

void TestLargeLayout::backgroundTaskScreen()
{
    // The screen lays itself out when it is built: once in each layout.
    screenMode = 0;
    QPointer<PthreadWidget> screen = PthreadWidget::getInstance();
    const QSize normalSize = screen->size();
    const QMap<QString, QRect> normal = namedGeometries(screen);
    QVERIFY(normal.contains(QStringLiteral("PthreadTableWidget")));
    QVERIFY(normal.contains(QStringLiteral("m_pJbpCmdTableWidget")));
    screen->close();
    QTRY_VERIFY(!screen);

    screenMode = 1;
    screen = PthreadWidget::getInstance();
    compareScaled(screen, normalSize, normal);
    QCOMPARE(columnWidths(screen->findChild<QTableWidget *>(QStringLiteral("PthreadTableWidget"))),
             (QList<int>{89, 538, 280}));
    QCOMPARE(columnWidths(screen->findChild<QTableWidget *>(QStringLiteral("m_pJbpCmdTableWidget"))),
             (QList<int>{2, 64, 816}));
    screen->close();
    QTRY_VERIFY(!screen);
}

QTEST_MAIN(TestLargeLayout)
#include "tst_largelayout.moc"
