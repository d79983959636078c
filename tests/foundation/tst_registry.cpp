// The widget registry: page types, the one-deletable-main-page rule, name
// look-ups and the position helper.
#include "layerhooks.h"
#include "teachboxwidgetfoundation.h"
#include "testsupport.h"

#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

namespace {
class Page : public QWidget, public TeachBoxWidgetFoundation
{
public:
    Page(const QString &name, int type, QWidget *parent = nullptr)
        : QWidget(parent)
        , TeachBoxWidgetFoundation(name, QPointer<QWidget>(this), type)
    {
        if (type == DeletableMainPage)
            setAttribute(Qt::WA_DeleteOnClose);
    }
};
} // namespace

class TestRegistry : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TeachBoxWidgetFoundation::globalWidgets.clear();
        TeachBoxWidgetFoundation::mainPages.clear();
    }
    void pageTypes_data();
    void pageTypes();
    void oneDeletableMainPage();
    void duplicateNameKeepsFirst();
    void findMainPageOnlyCurrent();
    void typedAccessorChecksClass();
    void relativePositionSumsAncestors();
    void closeAllMainPages();
    void imageCache();
};

void TestRegistry::pageTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("byName");
    QTest::addColumn<bool>("inMainPages");
    QTest::newRow("persistent") << 0 << true << false;
    QTest::newRow("deletable main page") << 1 << false << true;
    QTest::newRow("process pop-up") << 2 << true << false;
    QTest::newRow("background task") << 3 << true << false;
    QTest::newRow("unregistered child") << 4 << false << false;
}

void TestRegistry::pageTypes()
{
    QFETCH(int, type);
    QFETCH(bool, byName);
    QFETCH(bool, inMainPages);
    Page page(QStringLiteral("SomePage"), type);
    QCOMPARE(page.property("PageType").toInt(), type);
    QCOMPARE(page.property("PageName").toString(), QStringLiteral("SomePage"));
    QCOMPARE(TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("SomePage")).data() == &page, byName);
    QCOMPARE(TeachBoxWidgetFoundation::findMainPage(QStringLiteral("SomePage")).data() == &page, inMainPages);
}

void TestRegistry::oneDeletableMainPage()
{
    QPointer<QWidget> first = new Page(QStringLiteral("FirstPage"), 1);
    QPointer<QWidget> second = new Page(QStringLiteral("SecondPage"), 1);
    QCOMPARE(TeachBoxWidgetFoundation::mainPages.size(), 1);
    QTRY_VERIFY(first.isNull()); // closed, then deleted on close
    QPointer<QWidget> third = new Page(QStringLiteral("ThirdPage"), 1);
    QCOMPARE(TeachBoxWidgetFoundation::mainPages.size(), 1);
    QTRY_VERIFY(second.isNull());
    QCOMPARE(TeachBoxWidgetFoundation::mainPages.first().data(), third.data());
    delete third;
    // A destroyed page in the list is removed by the next registration.
    QPointer<QWidget> fourth = new Page(QStringLiteral("FourthPage"), 1);
    QCOMPARE(TeachBoxWidgetFoundation::mainPages.size(), 1);
    delete fourth;
}

void TestRegistry::duplicateNameKeepsFirst()
{
    TestSupport::MessageCapture capture;
    auto *first = new Page(QStringLiteral("controlBoard"), 0);
    delete first;
    Page second(QStringLiteral("controlBoard"), 0);
    QVERIFY(TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("controlBoard")).isNull());
    QCOMPARE(capture.count(QStringLiteral("TeachBoxWidgetFoundation::registerGlobalWidget: Object double created: controlBoard")), 1);
}

void TestRegistry::findMainPageOnlyCurrent()
{
    TestSupport::MessageCapture capture;
    QVERIFY(TeachBoxWidgetFoundation::findMainPage(QStringLiteral("X")).isNull());
    QVERIFY(capture.lines().isEmpty());
    new Page(QStringLiteral("OlderPage"), 1);
    auto *current = new Page(QStringLiteral("CurrentPage"), 1);
    QVERIFY(TeachBoxWidgetFoundation::findMainPage(QStringLiteral("OlderPage")).isNull());
    QCOMPARE(TeachBoxWidgetFoundation::findMainPage(QStringLiteral("CurrentPage")).data(), current);
    QVERIFY(TeachBoxWidgetFoundation::findMainPage(QStringLiteral("currentpage")).isNull());
    QVERIFY(capture.lines().contains(QStringLiteral("当前使用的拆分页面名称 CurrentPage")));
    delete current;
}

void TestRegistry::typedAccessorChecksClass()
{
    Page main(QStringLiteral("mainWindow"), 0);
    QCOMPARE(TeachBoxWidgetFoundation::mainWindow().data(), &main);
    QVERIFY(TeachBoxWidgetFoundation::mainWindow<QLabel>().isNull());
    QLabel label;
    TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("virtualKeyboard"), &label);
    QCOMPARE(TeachBoxWidgetFoundation::findGlobal<QLabel>(QStringLiteral("virtualKeyboard")).data(), &label);
    QVERIFY(TeachBoxWidgetFoundation::findGlobal<QStackedWidget>(QStringLiteral("virtualKeyboard")).isNull());
}

void TestRegistry::relativePositionSumsAncestors()
{
    QWidget window;
    window.move(40, 30);
    QWidget inner(&window);
    inner.move(85, 96);
    QWidget edit(&inner);
    edit.move(10, 20);
    QCOMPARE(TeachBoxWidgetFoundation::relativePosition(&window, &edit), QPoint(95, 116));
    QCOMPARE(TeachBoxWidgetFoundation::relativePosition(&edit, &window), QPoint(-95, -116));
}

void TestRegistry::closeAllMainPages()
{
    QPointer<QWidget> page = new Page(QStringLiteral("SomeMainPage"), 1);
    page->show();

    // Without a program editor only the pages close.
    TeachBoxWidgetFoundation::closeAllMainPages();
    QVERIFY(TeachBoxWidgetFoundation::mainPages.isEmpty());
    QTRY_VERIFY(page.isNull());

    // The program editor, which lives above, closes its operation pop-up
    // through its hook every time.
    int editorCalls = 0;
    foundationHooks().closeEditorOperationPopup = [&editorCalls] { ++editorCalls; };
    page = new Page(QStringLiteral("OtherMainPage"), 1);
    TeachBoxWidgetFoundation::closeAllMainPages();
    QTRY_VERIFY(page.isNull());
    QCOMPARE(editorCalls, 1);
    TeachBoxWidgetFoundation::closeAllMainPages();
    QCOMPARE(editorCalls, 2);
    foundationHooks().closeEditorOperationPopup = nullptr;
}

void TestRegistry::imageCache()
{
    QVERIFY(TeachBoxWidgetFoundation::cachedImage(QStringLiteral("ButtonReturnNormal.png")).isNull());
    TeachBoxWidgetFoundation::preloadImages();
    QCOMPARE(TeachBoxWidgetFoundation::imageCache.size(), 13);
    for (auto it = TeachBoxWidgetFoundation::imageCache.cbegin(); it != TeachBoxWidgetFoundation::imageCache.cend(); ++it)
        QVERIFY2(!it.value().isNull(), qPrintable(it.key()));
    QCOMPARE(TeachBoxWidgetFoundation::cachedImage(QStringLiteral(":/Button_70_30.png")).size(), QSize(70, 30));
    QCOMPARE(TeachBoxWidgetFoundation::cachedImage(QStringLiteral("ButtonReturnNormal.png")),
             QImage(QStringLiteral(":/new/btnBackground/Resources/res/ButtonReturnNormal.png")));
    QVERIFY(TeachBoxWidgetFoundation::cachedImage(QStringLiteral("unknown.png")).isNull());
}

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
