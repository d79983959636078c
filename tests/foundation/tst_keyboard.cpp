// The letter keyboard against a real pinyin database in the scratch
// application folder: languages, cases, symbol layout, pinyin candidates
// and their paging, physical keys, and its line edit.
#include "devicepaths.h"
#include "lineeditwidget.h"
#include "maskwidget.h"
#include "teachboxdatabase.h"
#include "teachboxwidgetfoundation.h"
#include "testsupport.h"
#include "virtualkeyboard.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {
class MainWindowStub : public QWidget, public TeachBoxWidgetFoundation
{
public:
    MainWindowStub()
        : TeachBoxWidgetFoundation(QStringLiteral("mainWindow"), QPointer<QWidget>(this), 0)
    {
        setFixedSize(1181, 600);
        mask = new MaskWidget(this);
        mask->hide();
        keyboard = new VirtualKeyboard(this);
        keyboard->hide();
        edit = new LineEditWidget(this);
        edit->setGeometry(100, 100, 200, 30);
        other = new LineEditWidget(this);
        other->setGeometry(600, 100, 200, 30);
    }
    MaskWidget *mask;
    VirtualKeyboard *keyboard;
    LineEditWidget *edit;
    LineEditWidget *other;
};

QStringList emptyLabels()
{
    QStringList out;
    for (int i = 0; i < 10; ++i)
        out << QString();
    return out;
}

QString numbered(int count, const QString &prefix)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << prefix + QString::number(i);
    return words.join(QLatin1Char(' '));
}
} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete main; }
    void init();

    void shippedDatabaseInstalled();
    void startsInEnglishUpperCase();
    void typeKeySwitchesToChinese();
    void candidatesChosenByDigit();
    void paging_data();
    void paging();
    void chineseWithoutPinyin();
    void deleteDropsPinyinLetter();
    void symbolLayout();
    void symbolKeyRestoresUpperCase();
    void physicalKeys();
    void physicalReturnHidesWindowOnly();
    void lineEditOpensAndCloses();
    void anotherFieldStartsAfresh();

private:
    QPushButton *key(const char *name) { return main->keyboard->findChild<QPushButton *>(QLatin1String(name)); }
    QStringList labels()
    {
        QStringList out;
        for (QLabel *l : qAsConst(main->keyboard->candidateLabels))
            out << l->text();
        return out;
    }
    void click(const char *name) { QTest::mouseClick(key(name), Qt::LeftButton); }
    void toChinese()
    {
        if (main->keyboard->inputLanguage != QLatin1String("chinese"))
            click("btnType");
    }
    MainWindowStub *main = nullptr;
};

void TestKeyboard::initTestCase()
{
    TestSupport::resetScratchRoot();
    main = new MainWindowStub;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
}

void TestKeyboard::shippedDatabaseInstalled()
{
    // The keyboard put the database shipped with the program in place.
    QFileInfo db(TeachboxDatabase::pinyinDbPath());
    QVERIFY(db.exists());
    QVERIFY(db.size() > 0);
    QVERIFY(TeachboxDatabase::pinyinCandidates(QStringLiteral("shi")).split(QLatin1Char(' ')).size() > 20);
    QVERIFY(TeachboxDatabase::pinyinCandidates(QStringLiteral("zhong")).startsWith(QStringLiteral("中")));

    // Tests below use a table of their own.
    {
        QSqlDatabase db2 = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("testpinyin"));
        db2.setDatabaseName(TeachboxDatabase::pinyinDbPath());
        QVERIFY(db2.open());
        QSqlQuery q(db2);
        QVERIFY(q.exec(QStringLiteral("delete from pinyin")));
        q.prepare(QStringLiteral("insert into pinyin (pinyin, word) values (?, ?)"));
        const QList<QPair<QString, QString>> rows = {
            {QStringLiteral("z"), numbered(25, QStringLiteral("z"))},
            {QStringLiteral("y"), numbered(11, QStringLiteral("y"))},
            {QStringLiteral("x"), numbered(20, QStringLiteral("x"))},
            {QStringLiteral("ni"), QStringLiteral("你 尼  泥")},
        };
        for (const auto &row : rows) {
            q.addBindValue(row.first);
            q.addBindValue(row.second);
            QVERIFY(q.exec());
        }
        db2.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("testpinyin"));
}

void TestKeyboard::init()
{
    VirtualKeyboard *k = main->keyboard;
    k->inputLanguage = QStringLiteral("english");
    k->upperCase = true;
    k->setInputMode(QStringLiteral("english"));
    k->applyLetterCase(true);
    main->edit->clear();
    k->showForEdit(QPointer<QLineEdit>(main->edit));
}

void TestKeyboard::startsInEnglishUpperCase()
{
    VirtualKeyboard fresh(nullptr);
    QCOMPARE(fresh.inputLanguage, QStringLiteral("english"));
    QVERIFY(fresh.upperCase);
    QCOMPARE(fresh.findChild<QPushButton *>(QStringLiteral("btnType"))->text(), QStringLiteral("中"));
    QCOMPARE(fresh.findChild<QPushButton *>(QStringLiteral("btnUpper"))->text(), QStringLiteral("小写"));
    QCOMPARE(fresh.findChild<QPushButton *>(QStringLiteral("btnq"))->text(), QStringLiteral("Q"));
    QCOMPARE(fresh.size(), QSize(505, 167));
}

void TestKeyboard::typeKeySwitchesToChinese()
{
    click("btnType");
    QCOMPARE(main->keyboard->inputLanguage, QStringLiteral("chinese"));
    QCOMPARE(key("btnType")->text(), QStringLiteral("En"));
    QCOMPARE(key("btnUpper")->text(), QStringLiteral("大写"));
    QCOMPARE(key("btna")->text(), QStringLiteral("a"));
    QCOMPARE(main->keyboard->size(), QSize(505, 227));
    QCOMPARE(main->keyboard->pinyin(), QString());
    QCOMPARE(labels(), emptyLabels());
    click("btnType");
    QCOMPARE(key("btna")->text(), QStringLiteral("A"));
    QCOMPARE(main->keyboard->size(), QSize(505, 167));
}

void TestKeyboard::candidatesChosenByDigit()
{
    toChinese();
    click("btnn");
    click("btni");
    QCOMPARE(main->keyboard->pinyin(), QStringLiteral("ni"));
    // Empty pieces between double blanks are skipped.
    QCOMPARE(labels().mid(0, 4), (QStringList{"0.你", "1.尼", "2.泥", ""}));
    click("btn1");
    QCOMPARE(main->edit->text(), QStringLiteral("尼"));
    QCOMPARE(main->keyboard->pinyin(), QString());
    QCOMPARE(labels(), emptyLabels());
    // Space chooses the first candidate while composing.
    click("btnn");
    click("btni");
    click("btnSpace");
    QCOMPARE(main->edit->text(), QStringLiteral("尼你"));
    // A tap on a candidate label chooses it.
    click("btnn");
    click("btni");
    QTest::mouseClick(main->keyboard->candidateLabels.at(2), Qt::LeftButton);
    QCOMPARE(main->edit->text(), QStringLiteral("尼你泥"));
    // A digit beyond the page's candidates does nothing.
    click("btnn");
    click("btni");
    click("btn7");
    QCOMPARE(main->edit->text(), QStringLiteral("尼你泥"));
    QCOMPARE(main->keyboard->pinyin(), QStringLiteral("ni"));
}

void TestKeyboard::paging_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<int>("shown");
    QTest::newRow("25: first page") << "z" << QStringList{} << "0.z0" << 10;
    QTest::newRow("25: second page") << "z" << QStringList{"btnNext"} << "0.z10" << 10;
    QTest::newRow("25: last page") << "z" << QStringList{"btnNext", "btnNext"} << "0.z20" << 5;
    QTest::newRow("25: next on the last page") << "z" << QStringList{"btnNext", "btnNext", "btnNext"} << "0.z20" << 5;
    QTest::newRow("25: back from the last") << "z" << QStringList{"btnNext", "btnNext", "btnPre"} << "0.z10" << 10;
    QTest::newRow("25: back twice") << "z" << QStringList{"btnNext", "btnNext", "btnPre", "btnPre"} << "0.z0" << 10;
    QTest::newRow("25: back on the first") << "z" << QStringList{"btnPre"} << "0.z0" << 10;
    QTest::newRow("11: eleventh alone") << "y" << QStringList{"btnNext"} << "0.y10" << 1;
    QTest::newRow("20: back from the full last page") << "x" << QStringList{"btnNext", "btnPre"} << "0.x0" << 10;
}

void TestKeyboard::paging()
{
    QFETCH(QString, letter);
    QFETCH(QStringList, presses);
    QFETCH(QString, firstLabel);
    QFETCH(int, shown);
    toChinese();
    click(("btn" + letter).toLatin1().constData());
    for (const QString &p : presses)
        click(p.toLatin1().constData());
    QCOMPARE(labels().first(), firstLabel);
    QCOMPARE(main->keyboard->pageCandidates.size(), shown);
    QCOMPARE(labels().count(QString()), 10 - shown);
}

void TestKeyboard::chineseWithoutPinyin()
{
    toChinese();
    main->edit->setText(QStringLiteral("ab"));
    main->edit->setCursorPosition(2);
    click("btn4");
    click("btnDot");
    click("btnSpace");
    QCOMPARE(main->edit->text(), QStringLiteral("ab4. "));
    click("btnDelete");
    QCOMPARE(main->edit->text(), QStringLiteral("ab4."));
    // While composing "." is ignored.
    click("btnz");
    click("btnDot");
    QCOMPARE(main->edit->text(), QStringLiteral("ab4."));
}

void TestKeyboard::deleteDropsPinyinLetter()
{
    toChinese();
    main->edit->setText(QStringLiteral("q"));
    click("btnn");
    click("btni");
    click("btnDelete");
    QCOMPARE(main->keyboard->pinyin(), QStringLiteral("n"));
    QCOMPARE(labels().first(), QString()); // no row for "n"
    click("btnDelete");
    QCOMPARE(main->keyboard->pinyin(), QString());
    QCOMPARE(main->edit->text(), QStringLiteral("q"));
}

void TestKeyboard::symbolLayout()
{
    click("btnSymbol");
    QCOMPARE(key("btnSymbol")->text(), QStringLiteral("ABC"));
    QCOMPARE(key("btn7")->text(), QStringLiteral("&&"));
    QVERIFY(key("btnx")->isHidden());
    QVERIFY(key("btnn")->isHidden());
    click("btn7");
    click("btnDot");
    click("btns");
    QCOMPARE(main->edit->text(), QStringLiteral("&.\\"));
    click("btnSymbol");
    QVERIFY(!key("btnx")->isHidden());
    QCOMPARE(key("btn7")->text(), QStringLiteral("7"));
    // Chinese symbols.
    toChinese();
    click("btnSymbol");
    QCOMPARE(key("btnSymbol")->text(), QStringLiteral("abc"));
    QCOMPARE(key("btnm")->text(), QStringLiteral("。"));
    click("btnm");
    QCOMPARE(main->edit->text(), QStringLiteral("&.\\。"));
    click("btnSymbol");
    QCOMPARE(key("btnm")->text(), QStringLiteral("m"));
}

void TestKeyboard::symbolKeyRestoresUpperCase()
{
    click("btnUpper"); // English lower case
    QVERIFY(!main->keyboard->upperCase);
    QCOMPARE(key("btna")->text(), QStringLiteral("a"));
    click("btnSymbol");
    click("btnSymbol");
    QCOMPARE(key("btna")->text(), QStringLiteral("A"));
    QVERIFY(!main->keyboard->upperCase);
    click("btnUpper");
    QVERIFY(main->keyboard->upperCase);
    QCOMPARE(key("btna")->text(), QStringLiteral("A"));
    click("btna");
    QCOMPARE(main->edit->text(), QStringLiteral("A"));
}

void TestKeyboard::physicalKeys()
{
    main->edit->setFocus();
    QTest::keyClick(main->edit, Qt::Key_A, Qt::NoModifier);
    QCOMPARE(main->edit->text(), QStringLiteral("A"));
    QTest::keyClicks(main->edit, QStringLiteral("&"));
    QCOMPARE(main->edit->text(), QStringLiteral("A&"));
    QTest::keyClick(main->edit, Qt::Key_Backspace);
    QCOMPARE(main->edit->text(), QStringLiteral("A"));
    // Shift switches the language; letters then compose pinyin.
    QTest::keyClick(main->edit, Qt::Key_Shift);
    QCOMPARE(main->keyboard->inputLanguage, QStringLiteral("chinese"));
    QTest::keyClicks(main->edit, QStringLiteral("z"));
    QCOMPARE(main->keyboard->pinyin(), QStringLiteral("z"));
    QTest::keyClicks(main->edit, QStringLiteral("+"));
    QCOMPARE(labels().first(), QStringLiteral("0.z10"));
    QTest::keyClicks(main->edit, QStringLiteral("-"));
    QCOMPARE(labels().first(), QStringLiteral("0.z0"));
    // Return inserts the typed letters themselves.
    QTest::keyClick(main->edit, Qt::Key_Return);
    QCOMPARE(main->edit->text(), QStringLiteral("Az"));
    QCOMPARE(main->keyboard->pinyin(), QString());
    QVERIFY(main->keyboard->isVisible());
}

void TestKeyboard::physicalReturnHidesWindowOnly()
{
    main->edit->setFocus();
    QVERIFY(main->mask->isVisible());
    QTest::keyClick(main->edit, Qt::Key_Return);
    QVERIFY(main->keyboard->isHidden());
    QVERIFY(main->mask->isVisible());
    QVERIFY(main->keyboard->keyboardOpen);
    // The next tap beside the edit closes the keyboard properly.
    QTest::mousePress(main->mask, Qt::LeftButton, {}, QPoint(700, 500));
    QTest::mouseRelease(main->mask, Qt::LeftButton, {}, QPoint(700, 500));
    QVERIFY(main->mask->isHidden());
    QVERIFY(!main->keyboard->keyboardOpen);
    QVERIFY(main->keyboard->boundEdit.isNull());
}

void TestKeyboard::lineEditOpensAndCloses()
{
    main->keyboard->closeKeyboard();
    main->edit->setText(QStringLiteral("old text"));
    main->edit->clearFocus();
    LineEditWidget::lastSelectedEdit = nullptr;
    QTest::mouseClick(main->edit, Qt::LeftButton, {}, QPoint(10, 15));
    QVERIFY(main->keyboard->isVisible());
    QCOMPARE(main->keyboard->boundEdit.data(), main->edit);
    QCOMPARE(main->edit->selectedText(), QStringLiteral("old text"));
    // Placement: centre 200 -> x 140, arrow 12, below the edit.
    QCOMPARE(main->keyboard->pos(), QPoint(140, 135));
    QCOMPARE(main->keyboard->arrowX, 12);
    // A second tap only moves the cursor.
    QTest::mouseClick(main->edit, Qt::LeftButton, {}, QPoint(10, 15));
    QCOMPARE(main->edit->selectedText(), QString());
    click("btnq");
    QVERIFY(main->edit->text().contains(QLatin1Char('Q')));
    click("btnEnter");
    QVERIFY(main->keyboard->isHidden());
    QVERIFY(main->mask->isHidden());
    QVERIFY(main->keyboard->boundEdit.isNull());
}

// A syllable begun in one field and the Chinese mode stay with that field:
// the next field the operator taps opens in English letters with nothing
// composed, and nothing of the first field's composition reaches it.
void TestKeyboard::anotherFieldStartsAfresh()
{
    main->keyboard->closeKeyboard();
    LineEditWidget::lastSelectedEdit = nullptr;
    QTest::mouseClick(main->edit, Qt::LeftButton, {}, QPoint(10, 15));
    toChinese();
    click("btnn");
    click("btni");
    QCOMPARE(main->keyboard->pinyin(), QStringLiteral("ni"));
    click("btnEnter");
    QVERIFY(main->keyboard->isHidden());

    QTest::mouseClick(main->other, Qt::LeftButton, {}, QPoint(10, 15));
    QVERIFY(main->keyboard->isVisible());
    QCOMPARE(main->keyboard->boundEdit.data(), main->other);
    QCOMPARE(main->keyboard->inputLanguage, QStringLiteral("english"));
    QCOMPARE(key("btnType")->text(), QStringLiteral("中"));
    QCOMPARE(main->keyboard->pinyin(), QString());
    QCOMPARE(labels(), emptyLabels());
    QCOMPARE(main->keyboard->size(), QSize(505, 167));
    click("btnn");
    click("btn1");
    QCOMPARE(main->other->text(), QStringLiteral("N1"));
    QCOMPARE(main->edit->text(), QString());
    click("btnEnter");
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
