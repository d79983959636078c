// The user screen and the log viewer, driven through their widgets.
#include "app.h"
#include "fixturedb.h"
#include "helpers.h"
#include "logsread.h"
#include "logwidget.h"
#include "promptwidget.h"
#include "snackbarmessage.h"
#include "storagelinks.h"
#include "teachboxdatabase.h"
#include "testsupport.h"
#include "teachboxwidgetfoundation.h"
#include "userstackedwidget.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

template<typename T>
T *child(QWidget *screen, const char *name)
{
    T *found = screen->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

QString text(QWidget *screen, const char *name)
{
    if (auto *label = screen->findChild<QLabel *>(QString::fromLatin1(name)))
        return label->text();
    return child<QLineEdit>(screen, name)->text();
}

void setText(QWidget *screen, const char *name, const QString &value)
{
    child<QLineEdit>(screen, name)->setText(value);
}

void click(QWidget *screen, const char *name)
{
    child<QPushButton>(screen, name)->click();
}

bool shown(QWidget *screen, const char *name)
{
    return !child<QWidget>(screen, name)->isHidden();
}

QString logPath()
{
    return TeachboxDatabase::logDbPath();
}

QStringList logTexts()
{
    QStringList texts;
    for (const QVariantList &row : Fixture::rows(logPath(), QStringLiteral("select logText from teachboxLog order by logID")))
        texts << row.value(0).toString();
    return texts;
}

// n log rows, newest first by number: "entry 1" is the newest.
void fillLog(int n, int type = 3)
{
    QList<QPair<QString, QVariantList>> statements;
    statements.append({QStringLiteral("delete from teachboxLog"), {}});
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 1; i <= n; ++i) {
        statements.append({QStringLiteral("insert into teachboxLog (logText, logType, logTime) values (?, ?, ?)"),
                           {QStringLiteral("entry %1").arg(i), type,
                            now.addSecs(-i).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))}});
    }
    QVERIFY(Fixture::run(logPath(), statements));
}

const QString kManager = QStringLiteral("246810");
const QString kTechnician = QStringLiteral("135791");

// Stands in for the main window: its signal and slots.
// Installs the main window's hooks of the store layer while it lives, as
// the main window does.
class FakeMainWindow : public QWidget
{
    Q_OBJECT
public:
    FakeMainWindow()
    {
        StorageLinks::MainWindowHooks &hooks = StorageLinks::mainWindow();
        hooks.userChanged = [this] { slot_setChangeCurrentUser(); };
        hooks.showTitle = [this](int wnd, int index, int number) { widgetTittleShow(wnd, index, number); };
        hooks.connectShowLogs = [this](QObject *receiver, std::function<void(int)> show) {
            connect(this, &FakeMainWindow::sig_logsWindows, receiver, std::move(show));
        };
    }
    ~FakeMainWindow() override { StorageLinks::mainWindow() = StorageLinks::MainWindowHooks(); }
    int userChanges = 0;
    QList<int> titles;
signals:
    void sig_logsWindows(int logtype);
public slots:
    void slot_setChangeCurrentUser() { ++userChanges; }
    void widgetTittleShow(int wnd, int index, int number) { titles << wnd << index << number; }
};

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void userScreenOpensOnCurrentLevel_data();
    void userScreenOpensOnCurrentLevel();
    void levelChanges_data();
    void levelChanges();
    void passwordChange_data();
    void passwordChange();
    void passwordChangeThatCannotBeSavedFails();
    void passwordPageBackKeepsEntries();

    void logPaging_data();
    void logPaging();
    void passwordFieldsTakeDigitsOnly();
    void logPageField_data();
    void logPageField();
    void logFilters();
    void detailStepsAcrossPages();
    void detailWithTwoEntries();
    void servoErrorDetail_data();
    void servoErrorDetail();
    void clearAndExportNeedTechnician();
    void enlargedLayout();
    void wiringToMainWindow();

private:
    int m_exports = 0;
    int m_reboots = 0;
};

void TestScreens::initTestCase()
{
    TestSupport::resetScratchRoot();
    TeachboxDatabase::getInstance();
    StorageLinks::exportControllerLog = [this] { ++m_exports; };
    deviceHooks().reboot = [this] { ++m_reboots; };
}

void TestScreens::init()
{
    App::userLevel = 0;
    App::pendingOperation = 0;
    App::ManagerPassword = kManager;
    App::TechnicianPassword = kTechnician;
    QVERIFY(TeachboxDatabase::getInstance()->saveAppConfig());
    QVERIFY(Fixture::exec(logPath(), QStringLiteral("delete from teachboxLog")));
    PromptWidget::getInstance()->hide();
    m_exports = 0;
}

// ------------------------------------------------------------ user screen ----

void TestScreens::userScreenOpensOnCurrentLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("operator") << 0;
    QTest::newRow("technician") << 1;
    QTest::newRow("manager") << 2;
}

void TestScreens::userScreenOpensOnCurrentLevel()
{
    QFETCH(int, level);
    App::userLevel = level;
    UserStackedWidget screen;
    QCOMPARE(screen.currentIndex(), level);
    switch (level) {
    case 0:
        QCOMPARE(child<QComboBox>(&screen, "operatorselect")->currentIndex(), 0);
        QVERIFY(!shown(&screen, "m_pInputTips_4"));
        QVERIFY(!shown(&screen, "m_pPassWordEdit"));
        QVERIFY(!shown(&screen, "m_operatorError"));
        QVERIFY(!shown(&screen, "m_pBtOperatorLogin"));
        QCOMPARE(text(&screen, "lblExplain"), UserStackedWidget::rightsText(0));
        break;
    case 1:
        QCOMPARE(child<QComboBox>(&screen, "technicianselect")->currentIndex(), 1);
        QVERIFY(!shown(&screen, "pBtTechnicianLogin"));
        QVERIFY(shown(&screen, "m_pBTechnicianModifyPassword"));
        break;
    case 2:
        QCOMPARE(child<QComboBox>(&screen, "ManagerSelect")->currentIndex(), 2);
        QVERIFY(!shown(&screen, "m_MPassWordEdit"));
        QVERIFY(!shown(&screen, "m_ManagetLogin"));
        QVERIFY(shown(&screen, "m_ModifyMPassword"));
        break;
    }
    for (const char *tip : {"m_operatorError", "m_oldpasswordInputTips", "m_TConfirmnewpasswordTips"})
        QVERIFY(text(&screen, tip).isEmpty());
}

void TestScreens::levelChanges_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("errorLabel");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("logLine");

    const QString op0 = "operatorselect", ed0 = "m_pPassWordEdit", bt0 = "m_pBtOperatorLogin", er0 = "m_operatorError";
    const QString op1 = "technicianselect", ed1 = "m_TPassWordEdit", bt1 = "pBtTechnicianLogin", er1 = "m_TechnicianError";
    const QString op2 = "ManagerSelect", ed2 = "m_MPassWordEdit", bt2 = "m_ManagetLogin", er2 = "m_ManageError";
    QTest::newRow("operator to technician") << 0 << op0 << 1 << ed0 << kTechnician << bt0 << 1 << er0 << "" << "切换用户为技术员";
    QTest::newRow("operator to manager") << 0 << op0 << 2 << ed0 << kManager << bt0 << 2 << er0 << "" << "切换用户为管理员";
    QTest::newRow("wrong password") << 0 << op0 << 2 << ed0 << kTechnician << bt0 << 0 << er0 << "密码错误！" << "";
    QTest::newRow("prefix of the password") << 0 << op0 << 1 << ed0 << kTechnician.left(5) << bt0 << 0 << er0 << "密码错误！" << "";
    QTest::newRow("empty password") << 0 << op0 << 1 << ed0 << "" << bt0 << 0 << er0 << "密码不能为空！" << "";
    QTest::newRow("technician to manager") << 1 << op1 << 2 << ed1 << kManager << bt1 << 2 << er1 << "" << "切换用户为管理员";
    QTest::newRow("technician to manager, empty") << 1 << op1 << 2 << ed1 << "" << bt1 << 1 << er1 << "密码不能为空！" << "";
    QTest::newRow("technician to operator") << 1 << op1 << 0 << ed1 << "" << bt1 << 0 << er1 << "" << "切换用户为操作员";
    QTest::newRow("manager to technician") << 2 << op2 << 1 << ed2 << "" << bt2 << 1 << er2 << "" << "切换用户为技术员";
    QTest::newRow("manager to operator") << 2 << op2 << 0 << ed2 << "" << bt2 << 0 << er2 << "" << "切换用户为操作员";
}

void TestScreens::levelChanges()
{
    QFETCH(int, from);
    QFETCH(QString, selector);
    QFETCH(int, choice);
    QFETCH(QString, edit);
    QFETCH(QString, password);
    QFETCH(QString, button);
    QFETCH(int, to);
    QFETCH(QString, errorLabel);
    QFETCH(QString, error);
    QFETCH(QString, logLine);

    App::userLevel = from;
    UserStackedWidget screen;
    QSignalSpy changed(&screen, &UserStackedWidget::changeUser);
    child<QComboBox>(&screen, selector.toLatin1())->setCurrentIndex(choice);
    setText(&screen, edit.toLatin1(), password);
    click(&screen, button.toLatin1());

    QCOMPARE(App::userLevel, to);
    QCOMPARE(changed.count(), to == from ? 0 : 1);
    QCOMPARE(text(&screen, errorLabel.toLatin1()), error);
    QCOMPARE(logTexts(), logLine.isEmpty() ? QStringList() : QStringList{logLine});
    if (to != from) {
        QCOMPARE(screen.currentIndex(), to);
        static const char *const selectors[] = {"operatorselect", "technicianselect", "ManagerSelect"};
        QCOMPARE(child<QComboBox>(&screen, selectors[to])->currentIndex(), to);
        for (const char *edit : {"m_pPassWordEdit", "m_TPassWordEdit", "m_MPassWordEdit"})
            QVERIFY(text(&screen, edit).isEmpty());
    } else {
        QCOMPARE(text(&screen, edit.toLatin1()), password); // the entry stays
    }
}

void TestScreens::passwordChange_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("manager");
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<int>("tip"); // 0 old, 1 new, 2 confirmation, -1 none
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("changed");

    QTest::newRow("manager: level 1 may not") << 1 << true << kManager << "111111" << "111111" << -1 << "" << false;
    QTest::newRow("technician: level 0 may not") << 0 << false << kTechnician << "111111" << "111111" << -1 << "" << false;
    QTest::newRow("wrong old first") << 2 << true << "000000" << "12a" << "x" << 0 << "原始密码有误！" << false;
    QTest::newRow("letters") << 2 << true << kManager << "abcdef" << "abcdef" << 1 << "新密码不符合规范！" << false;
    QTest::newRow("five digits") << 1 << false << kTechnician << "12345" << "12345" << 1 << "新密码不符合规范！" << false;
    QTest::newRow("same as old") << 2 << true << kManager << kManager << "999999" << 1 << "新密码不能与当前密码相同！" << false;
    QTest::newRow("confirmation differs") << 1 << false << kTechnician << "112233" << "112234" << 2 << "两次输入的密码不一致！" << false;
    QTest::newRow("manager changed") << 2 << true << kManager << "112233" << "112233" << -1 << "" << true;
    QTest::newRow("technician changed by manager") << 2 << false << kTechnician << "445566" << "445566" << -1 << "" << true;
}

void TestScreens::passwordChange()
{
    QFETCH(int, level);
    QFETCH(bool, manager);
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(int, tip);
    QFETCH(QString, message);
    QFETCH(bool, changed);

    App::userLevel = level;
    UserStackedWidget screen;
    screen.setCurrentIndex(manager ? 3 : 4);
    const char *edits[3] = {"m_MoldPassWordEdit", "m_MnewPassWordEdit", "m_MConfirmnewPassWordEdit"};
    const char *tips[3] = {"m_oldpasswordInputTips", "m_newpasswordInputTips", "m_ConfirmnewpasswordInputTips"};
    if (!manager) {
        edits[0] = "m_ToldPassWordEdit"; edits[1] = "m_TnewPassWordEdit"; edits[2] = "m_TConfirmnewPassWordEdit";
        tips[0] = "m_ToldpasswordTips"; tips[1] = "m_TnewpasswordTips"; tips[2] = "m_TConfirmnewpasswordTips";
    }
    // The edits with a digit validator would refuse letters typed; the
    // service checks them anyway.
    for (int i = 0; i < 3; ++i) {
        child<QLineEdit>(&screen, edits[i])->setValidator(nullptr);
        setText(&screen, edits[i], i == 0 ? oldPassword : i == 1 ? newPassword : confirmation);
    }
    click(&screen, manager ? "m_MPasswordSure" : "m_TModifyPasswordSure");

    for (int i = 0; i < 3; ++i)
        QCOMPARE(text(&screen, tips[i]), i == tip ? message : QString());
    const QString stored = manager ? App::ManagerPassword : App::TechnicianPassword;
    QCOMPARE(stored, changed ? newPassword : (manager ? kManager : kTechnician));
    QCOMPARE(App::userLevel, level);
    if (changed) {
        QCOMPARE(screen.currentIndex(), manager ? 2 : 1);
    } else if (tip >= 0) {
        QCOMPARE(text(&screen, edits[1]), newPassword); // entries stay
    }

    // The row holds the password after a reload.
    App::ManagerPassword = App::TechnicianPassword = QStringLiteral("?");
    QVERIFY(TeachboxDatabase::getInstance()->loadAppConfig());
    QCOMPARE(manager ? App::ManagerPassword : App::TechnicianPassword,
             changed ? newPassword : (manager ? kManager : kTechnician));
}

void TestScreens::passwordChangeThatCannotBeSavedFails()
{
    App::userLevel = 2;
    UserStackedWidget screen;
    click(&screen, "m_ModifyMPassword");
    QCOMPARE(screen.currentIndex(), 3);
    setText(&screen, "m_MoldPassWordEdit", kManager);
    setText(&screen, "m_MnewPassWordEdit", QStringLiteral("777777"));
    setText(&screen, "m_MConfirmnewPassWordEdit", QStringLiteral("777777"));
    TeachboxDatabase::getInstance()->dropAppConfig();
    click(&screen, "m_MPasswordSure");
    QCOMPARE(App::ManagerPassword, kManager);
    QCOMPARE(screen.currentIndex(), 3);
    QCOMPARE(text(&screen, "m_ConfirmnewpasswordInputTips"), QStringLiteral("密码保存失败！"));
    TeachboxDatabase::getInstance()->setUp();
}

void TestScreens::passwordPageBackKeepsEntries()
{
    App::userLevel = 1;
    UserStackedWidget screen;
    click(&screen, "m_pBTechnicianModifyPassword");
    QCOMPARE(screen.currentIndex(), 4);
    setText(&screen, "m_ToldPassWordEdit", QStringLiteral("123"));
    click(&screen, "m_TModifyPasswordBack");
    QCOMPARE(screen.currentIndex(), 1);
    QCOMPARE(text(&screen, "m_ToldPassWordEdit"), QStringLiteral("123"));
    click(&screen, "m_pBTechnicianModifyPassword");
    QCOMPARE(text(&screen, "m_ToldPassWordEdit"), QString());
    QCOMPARE(child<QLineEdit>(&screen, "m_ToldPassWordEdit")->echoMode(), QLineEdit::Password);
}

// ------------------------------------------------------------- log viewer ----

void TestScreens::logPaging_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("rowsOnLastPage");
    QTest::newRow("empty") << 0 << 1 << 0;
    QTest::newRow("10") << 10 << 1 << 10;
    QTest::newRow("11") << 11 << 2 << 1;
    QTest::newRow("1000") << 1000 << 100 << 10;
}

void TestScreens::logPaging()
{
    QFETCH(int, entries);
    QFETCH(int, pages);
    QFETCH(int, rowsOnLastPage);
    fillLog(entries, 0);
    LogWidget screen;
    screen.slot_showLogsWidget(0);
    auto *table = child<QTableWidget>(&screen, "l_LogTableWidget");
    auto *up = child<QPushButton>(&screen, "l_pageupButton");
    auto *down = child<QPushButton>(&screen, "l_pagedownButton");
    auto *detail = child<QPushButton>(&screen, "l_detailButton");

    QCOMPARE(text(&screen, "l_sumPagelabel"), QString::number(pages));
    QCOMPARE(text(&screen, "l_currentPageLineedit"), QStringLiteral("1"));
    QVERIFY(!up->isEnabled());
    QCOMPARE(down->isEnabled(), pages > 1);
    QCOMPARE(detail->isEnabled(), entries > 0);
    QCOMPARE(table->rowCount(), 10);
    QCOMPARE(table->item(0, 1)->text(), entries ? QStringLiteral("entry 1") : QString());
    QCOMPARE(table->item(0, 0)->text(), entries ? QStringLiteral("消息") : QString());

    if (pages > 1)
        down->click();
    for (int page = 2; page < pages; ++page)
        down->click();
    QCOMPARE(text(&screen, "l_currentPageLineedit"), QString::number(pages));
    QVERIFY(!down->isEnabled());
    QCOMPARE(up->isEnabled(), pages > 1);
    for (int row = 0; row < 10; ++row) {
        const bool filled = row < rowsOnLastPage;
        QCOMPARE(table->item(row, 1)->text(),
                 filled ? QStringLiteral("entry %1").arg((pages - 1) * 10 + row + 1) : QString());
        // Type 0 is named "调试" on pages reached by paging.
        const QString name = pages > 1 ? QStringLiteral("调试") : QStringLiteral("消息");
        QCOMPARE(table->item(row, 0)->text(), filled ? name : QString());
    }
}

void TestScreens::passwordFieldsTakeDigitsOnly()
{
    // Six-digit passwords: a hardware keyboard types only the digits, at
    // most six, into every password field.
    App::userLevel = 2;
    UserStackedWidget screen;
    for (const char *name : {"m_pPassWordEdit", "m_TPassWordEdit", "m_MPassWordEdit", "m_MoldPassWordEdit",
                             "m_MnewPassWordEdit", "m_MConfirmnewPassWordEdit", "m_ToldPassWordEdit",
                             "m_TnewPassWordEdit", "m_TConfirmnewPassWordEdit"}) {
        auto *edit = child<QLineEdit>(&screen, name);
        edit->clear();
        TestSupport::clearToasts();
        QTest::keyClicks(edit, QStringLiteral("a1b2-3.4 5x67"));
        QVERIFY2(edit->text() == QStringLiteral("123456"), name);
        // Each refused key says why.
        QVERIFY(!SnackbarMessage::messageList.isEmpty());
        QCOMPARE(SnackbarMessage::messageList.last()->text, QStringLiteral("密码为六位数字"));
    }
    TestSupport::clearToasts();
    App::userLevel = 0;
}

void TestScreens::logPageField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");   // the toast that says why, if refused
    QTest::addColumn<bool>("logged");
    // A refused page number leaves the page shown (3) and says why.
    const QString range = QStringLiteral("页码超出范围，请输入1到7之间的页码");
    QTest::newRow("0") << "0" << "3" << range << false;
    QTest::newRow("-3") << "-3" << "3" << range << false;
    QTest::newRow("250 of 7") << "250" << "3" << range << false;
    QTest::newRow("7") << "7" << "7" << "" << false;
    QTest::newRow("4") << "4" << "4" << "" << false;
    QTest::newRow("letters") << "ab" << "3" << "请输入数字！" << true;
}

void TestScreens::logPageField()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    QFETCH(bool, logged);
    fillLog(65);
    LogWidget screen;
    screen.slot_showLogsWidget(0);
    screen.showLogPage(3);
    setText(&screen, "l_currentPageLineedit", typed);
    TestSupport::clearToasts();   // only what the jump itself says
    screen.slot_logJumpToPage();
    QCOMPARE(text(&screen, "l_currentPageLineedit"), shown);
    QStringList toasts;
    for (SnackbarMessage *t : qAsConst(SnackbarMessage::messageList))
        toasts << t->text;
    QCOMPARE(toasts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(logTexts().contains(QStringLiteral("请输入数字！")), logged);
    const int page = shown.toInt();
    QCOMPARE(child<QTableWidget>(&screen, "l_LogTableWidget")->item(0, 1)->text(),
             QStringLiteral("entry %1").arg((page - 1) * 10 + 1));
    // The field takes digits only: a hardware keyboard cannot type a sign,
    // a point or letters into it.
    auto *field = child<QLineEdit>(&screen, "l_currentPageLineedit");
    field->selectAll();
    TestSupport::clearToasts();
    QTest::keyClicks(field, QStringLiteral("-.x5"));
    QCOMPARE(field->text(), QStringLiteral("5"));
    // Three refused keys, one message: one toast.
    QCOMPARE(SnackbarMessage::messageList.size(), 1);
    QCOMPARE(SnackbarMessage::messageList.first()->text, QStringLiteral("页码只能是数字"));
    TestSupport::clearToasts();
}

void TestScreens::logFilters()
{
    const QDateTime now = QDateTime::currentDateTime();
    auto at = [&](int secondsAgo) { return now.addSecs(-secondsAgo).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")); };
    const QString insert = QStringLiteral("insert into teachboxLog (logText, logType, logTime) values (?, ?, ?)");
    QVERIFY(Fixture::run(logPath(), {{insert, {"warn today", 2, at(10)}},
                                     {insert, {"error today", 3, at(20)}},
                                     {insert, {"warn 2 days", 2, at(2 * 86400)}},
                                     {insert, {"error 10 days", 3, at(10 * 86400)}}}));
    LogWidget screen;
    auto *table = child<QTableWidget>(&screen, "l_LogTableWidget");
    auto *days = child<QComboBox>(&screen, "l_dayComboBox");
    auto *types = child<QComboBox>(&screen, "l_typeComboBox");
    auto rowsShown = [&] {
        QStringList texts;
        for (int row = 0; row < 10; ++row) {
            if (!table->item(row, 1)->text().isEmpty())
                texts << table->item(row, 1)->text();
        }
        return texts;
    };
    // Opened from the main window: errors of the last day.
    screen.slot_showLogsWidget(4);
    QCOMPARE(types->currentIndex(), 4);
    QCOMPARE(rowsShown(), QStringList{"error today"});
    days->setCurrentIndex(2); // 7 days
    QCOMPARE(rowsShown(), QStringList{"error today"});
    days->setCurrentIndex(3); // 15 days
    QCOMPARE(rowsShown(), (QStringList{"error today", "error 10 days"}));
    types->setCurrentIndex(3); // warnings
    QCOMPARE(rowsShown(), (QStringList{"warn today", "warn 2 days"}));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("警告"));
    types->setCurrentIndex(0); // all
    days->setCurrentIndex(1);  // 3 days
    QCOMPARE(rowsShown(), (QStringList{"warn today", "error today", "warn 2 days"}));
    QCOMPARE(text(&screen, "l_currentPageLineedit"), QStringLiteral("1"));
}

void TestScreens::detailStepsAcrossPages()
{
    fillLog(25);
    LogWidget screen;
    screen.slot_showLogsWidget(0);
    auto *table = child<QTableWidget>(&screen, "l_LogTableWidget");
    auto *next = child<QPushButton>(&screen, "l_nextoneButton");
    auto *previous = child<QPushButton>(&screen, "l_lastoneButton");

    table->setCurrentCell(0, 1);
    click(&screen, "l_detailButton");
    QCOMPARE(screen.currentIndex(), 1);
    QCOMPARE(text(&screen, "l_detailLabel"), QStringLiteral("entry 1"));
    QCOMPARE(text(&screen, "l_detailTypeLabel"), QStringLiteral("错误"));
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());

    table->setCurrentCell(9, 1);
    click(&screen, "l_detailButton");
    QCOMPARE(text(&screen, "l_detailLabel"), QStringLiteral("entry 10"));
    next->click();
    QCOMPARE(text(&screen, "l_detailLabel"), QStringLiteral("entry 11"));
    QCOMPARE(text(&screen, "l_currentPageLineedit"), QStringLiteral("2"));
    QCOMPARE(table->currentRow(), 0);
    QVERIFY(previous->isEnabled());
    previous->click();
    QCOMPARE(text(&screen, "l_detailLabel"), QStringLiteral("entry 10"));
    QCOMPARE(text(&screen, "l_currentPageLineedit"), QStringLiteral("1"));
    QCOMPARE(table->currentRow(), 9);

    // Forward to the last entry.
    for (int i = 0; i < 15; ++i)
        next->click();
    QCOMPARE(text(&screen, "l_detailLabel"), QStringLiteral("entry 25"));
    QCOMPARE(text(&screen, "l_currentPageLineedit"), QStringLiteral("3"));
    QVERIFY(!next->isEnabled());

    click(&screen, "l_pagebackButton");
    QCOMPARE(screen.currentIndex(), 0);
    QCOMPARE(table->currentRow(), 4);
    QCOMPARE(table->item(4, 1)->text(), QStringLiteral("entry 25"));
}

void TestScreens::detailWithTwoEntries()
{
    fillLog(2);
    LogWidget screen;
    screen.slot_showLogsWidget(0);
    auto *table = child<QTableWidget>(&screen, "l_LogTableWidget");
    auto *next = child<QPushButton>(&screen, "l_nextoneButton");
    auto *previous = child<QPushButton>(&screen, "l_lastoneButton");
    table->setCurrentCell(0, 0);
    click(&screen, "l_detailButton");
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());
    next->click();
    QVERIFY(previous->isEnabled());
    QVERIFY(!next->isEnabled());
    previous->click();
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());
    QCOMPARE(text(&screen, "l_detailLabel"), QStringLiteral("entry 1"));
}

void TestScreens::servoErrorDetail_data()
{
    QTest::addColumn<QString>("logText");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("missLog");

    const QString head = QStringLiteral("错误： 机器人1伺服错误");
    QTest::newRow("axis 2 of three") << head + "(0000 0004 0000)"
                                     << head + "(0000 0004 0000)\r\n\r\n\r\n轴2 出现错误：编码器通信异常" << "";
    QTest::newRow("two axes") << head + "(0001 0000 000A) 停机"
                              << head + "(0001 0000 000A) 停机\r\n\r\n\r\n轴1 出现错误：过电流：驱动器输出电流超过允许值"
                                                                  "\r\n轴3 出现错误：超速：电机转速超过上限"
                              << "";
    QTest::newRow("robot 5") << "错误： 机器人5伺服错误(0000 0004)"
                             << "错误： 机器人5伺服错误(0000 0004)\r\n\r\n" << "";
    QTest::newRow("another word") << "错误： 机器人1通信错误(0000 0004)" << "错误： 机器人1通信错误(0000 0004)" << "";
    QTest::newRow("no brackets") << head + " 无代码" << head + " 无代码\r\n\r\n" << "";
    QTest::newRow("unknown code") << head + "(9999 0004)"
                                  << head + "(9999 0004)\r\n\r\n\r\n轴2 出现错误：编码器通信异常"
                                  << "数据库ServoError 中表 StandardServo 未查询到 9999";
    QTest::newRow("more codes than axes") << head + "(0000 0000 0000 0000 0000 0000 0000 0001)"
                                          << head + "(0000 0000 0000 0000 0000 0000 0000 0001)\r\n\r\n" << "";
}

void TestScreens::servoErrorDetail()
{
    QFETCH(QString, logText);
    QFETCH(QString, detail);
    QFETCH(QString, missLog);
    App::servoNameLists[0] = QStringList{"StandardServo", "StandardServo", "StandardServo",
                                         "virtualServoEnglishName", "StandardServo", "StandardServo"};
    QVERIFY(Fixture::exec(logPath(),
                          QStringLiteral("insert into teachboxLog (logText, logType, logTime) values (?, 3, "
                                         "datetime('now','localtime'))"),
                          {logText}));
    LogWidget screen;
    screen.slot_showLogsWidget(0);
    child<QTableWidget>(&screen, "l_LogTableWidget")->setCurrentCell(0, 1);
    click(&screen, "l_detailButton");
    QCOMPARE(text(&screen, "l_detailLabel"), detail);
    QCOMPARE(logTexts().contains(missLog), !missLog.isEmpty());
}

void TestScreens::clearAndExportNeedTechnician()
{
    fillLog(3);
    LogWidget screen;
    screen.slot_showLogsWidget(0);
    auto *exportButton = child<QPushButton>(&screen, "l_logoutButton");

    App::userLevel = 0;
    click(&screen, "l_clearButton");
    exportButton->click();
    QVERIFY(PromptWidget::getInstance()->isHidden());
    QCOMPARE(m_exports, 0);
    QCOMPARE(App::pendingOperation, 0);

    App::userLevel = 1;
    exportButton->click();
    QCOMPARE(m_exports, 1);
    click(&screen, "l_clearButton");
    QVERIFY(!PromptWidget::getInstance()->isHidden());
    QCOMPARE(PromptWidget::promptKind(), 72);
    QCOMPARE(App::pendingOperation, 9);
    QVERIFY(!exportButton->isEnabled());
    PromptWidget::getInstance()->hide();
    App::pendingOperation = 0;
    screen.slot_sureCancelClearLog();
    QVERIFY(exportButton->isEnabled());
    QVERIFY(child<QPushButton>(&screen, "l_pageupButton")->isEnabled());
    QCOMPARE(logTexts().size(), 3);

    App::pendingOperation = 5;
    App::pendingOperationText = QStringLiteral("正在执行");
    click(&screen, "l_clearButton");
    QVERIFY(PromptWidget::getInstance()->isHidden());
    App::pendingOperation = 0;

    click(&screen, "l_clearButton");
    QStringList steps;
    deviceHooks().flush = [&steps] { steps << QStringLiteral("flush"); };
    deviceHooks().reboot = [this, &steps] { ++m_reboots; steps << QStringLiteral("reboot"); };
    screen.slot_sureClearLog();
    // The answer returns at once; the flush and the restart follow in order.
    QVERIFY(steps.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_reboots, 1, 10000);
    QCOMPARE(steps, QStringList({"flush", "reboot"}));
    deviceHooks().flush = nullptr;
    deviceHooks().reboot = [this] { ++m_reboots; };
    QCOMPARE(logTexts(), QStringList()); // the table went with the file
    TeachboxDatabase::getInstance()->setUp(); // the restart
    QCOMPARE(logTexts(), QStringList());
}

void TestScreens::enlargedLayout()
{
    for (int mode : {0, 1}) {
        screenMode = mode;
        const double f = mode == 1 ? 1.28 : 1.0;
        UserStackedWidget user;
        QCOMPARE(user.size(), QSize(int(714 * f), int(504 * f)));
        for (int i = 0; mode == 1 && i < user.count(); ++i)
            QCOMPARE(user.widget(i)->size(), user.size());
        auto *login = child<QPushButton>(&user, "m_pBtOperatorLogin");
        QCOMPARE(login->width(), int(130 * f));
        LogWidget log;
        auto *table = child<QTableWidget>(&log, "l_LogTableWidget");
        QCOMPARE(table->size(), mode == 1 ? QSize(889, 514) : QSize(695, 402));
        // The columns fill the table and the time column holds a whole
        // time stamp (date and time of day) in the table's font.
        QCOMPARE(table->columnWidth(0), mode == 1 ? 120 : 94);
        QCOMPARE(table->columnWidth(0) + table->columnWidth(1) + table->columnWidth(2), mode == 1 ? 888 : 694);
        QVERIFY(table->columnWidth(2)
                >= table->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-17 10:47:12")) + 8);
        QCOMPARE(table->rowHeight(0), mode == 1 ? 45 : 35);
        // The combo boxes' own inner widgets keep their geometry.
        auto *days = child<QComboBox>(&log, "l_dayComboBox");
        QCOMPARE(days->width(), int(130 * f));
    }
    screenMode = 0;
}

void TestScreens::wiringToMainWindow()
{
    FakeMainWindow main;
    main.setObjectName(QStringLiteral("mainWindow"));
    TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("mainWindow"), &main);
    fillLog(3, 3);

    QPointer<LogWidget> log = LogWidget::getInstance();
    QCOMPARE(log->parentWidget(), &main);
    QCOMPARE(log->pos(), QPoint(TeachBoxWidgetFoundation::pageOriginX, TeachBoxWidgetFoundation::pageOriginY));
    QCOMPARE(LogWidget::getInstance(), log);
    emit main.sig_logsWindows(4);
    QCOMPARE(child<QComboBox>(log, "l_typeComboBox")->currentIndex(), 4);
    QCOMPARE(main.titles.mid(0, 3), (QList<int>{1, 12, 0}));
    QCOMPARE(child<QTableWidget>(log, "l_LogTableWidget")->item(2, 1)->text(), QStringLiteral("entry 3"));

    App::userLevel = 0;
    QPointer<UserStackedWidget> user = UserStackedWidget::getInstance();
    QCOMPARE(user->parentWidget(), &main);
    child<QComboBox>(user, "operatorselect")->setCurrentIndex(1);
    setText(user, "m_pPassWordEdit", kTechnician);
    click(user, "m_pBtOperatorLogin");
    QCOMPARE(main.userChanges, 1);
    delete user;
    delete log;
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
