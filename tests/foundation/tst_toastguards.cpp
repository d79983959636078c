// Toasts (wrapping, stacking, placement, dismissal) and the user-level and
// pending-operation guards with their exact refusal toasts.
#include "app.h"
#include "helpers.h"
#include "permissions.h"
#include "promptwidget.h"
#include "snackbarmessage.h"
#include "teachboxdatabase.h"
#include "teachboxwidgetfoundation.h"
#include "testsupport.h"

#include <QLabel>
#include <QtTest>

namespace {
using MainWindowStub = TestSupport::StandInMainWindow;

QStringList toastTexts()
{
    QStringList out;
    for (SnackbarMessage *t : qAsConst(SnackbarMessage::messageList))
        out << t->textLabel->text();
    return out;
}

using TestSupport::clearToasts;
} // namespace

class TestToastGuards : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::resetScratchRoot();
        main = new MainWindowStub;
        main->show();
    }
    void cleanupTestCase() { delete main; }
    void init()
    {
        clearToasts();
        screenMode = 0;
        App::userLevel = 0;
        App::pendingOperation = 0;
        App::ManagerPassword = App::defaultPassword();
        App::TechnicianPassword = App::defaultPassword();
        PromptWidget::getInstance()->hide();
    }

    void wrapping_data();
    void wrapping();
    void stackingKeepsFive();
    void repeatedMessageDoesNotPile();
    void placement_data();
    void placement();
    void gapClosesAtOnce();
    void pressOnlyInCloseColumn();
    void timedToastGoes();
    void toastLogsByKind();

    void levelChecks_data();
    void levelChecks();
    void logins();
    void passwordChange_data();
    void passwordChange();
    void pendingGuard_data();
    void pendingGuard();
    void deleteConfirmationBlocks();
    void clickLabelLeftOnly();
    void floatingWidgetsRaised();

private:
    QWidget *main = nullptr;
};

void TestToastGuards::wrapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("lineLengths");
    QTest::newRow("62 letters") << QString(62, QLatin1Char('a')) << QList<int>{60, 2};
    QTest::newRow("61 letters") << QString(61, QLatin1Char('a')) << QList<int>{61};
    QTest::newRow("41 Chinese") << QString(41, QChar(0x4E2D)) << QList<int>{39, 2};
    QTest::newRow("40 Chinese") << QString(40, QChar(0x4E2D)) << QList<int>{40};
    QTest::newRow("121 digits") << QString(121, QLatin1Char('7')) << QList<int>{60, 61};
    QTest::newRow("122 digits") << QString(122, QLatin1Char('7')) << QList<int>{60, 60, 2};
}

void TestToastGuards::wrapping()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, lineLengths);
    SnackbarMessage::showMessage(text, -1, 4, true);
    SnackbarMessage *toast = SnackbarMessage::messageList.last();
    const QStringList lines = toast->textLabel->text().split(QLatin1Char('\n'));
    QList<int> lengths;
    for (const QString &l : lines)
        lengths << l.size();
    QCOMPARE(lengths, lineLengths);
    QCOMPARE(toast->lineCount, lineLengths.size());
    QCOMPARE(toast->textLabel->textFormat(), Qt::PlainText);
    const int lineHeight = QFontMetrics(toast->textLabel->font()).height();
    QCOMPARE(toast->height(), lineLengths.size() == 1 ? 33 : lineHeight * lineLengths.size());
    QCOMPARE(toast->closeLabel->text().count(QLatin1Char('\n')), lineLengths.size() - 1);
}

void TestToastGuards::stackingKeepsFive()
{
    SnackbarMessage::showMessage(QStringLiteral("stays"), -1, 4, true);
    QPointer<SnackbarMessage> first = SnackbarMessage::messageList.first();
    for (int i = 1; i <= 4; ++i)
        SnackbarMessage::showMessage(QStringLiteral("m%1").arg(i), 60000, 4, true);
    QCOMPARE(SnackbarMessage::messageList.size(), 5);
    QVERIFY(!first.isNull());
    SnackbarMessage::showMessage(QStringLiteral("m5"), 60000, 4, true);
    QCOMPARE(SnackbarMessage::messageList.size(), 5);
    QVERIFY(first.isNull()); // gone at once, not later
    QCOMPARE(toastTexts(), (QStringList{"m1", "m2", "m3", "m4", "m5"}));
}

// A refused button tapped again and again: one toast, brought to the top and
// living on from the last tap; each repetition is still logged. A message
// that stays until dismissed keeps staying when it comes again timed.
void TestToastGuards::repeatedMessageDoesNotPile()
{
    const int logBefore = TestSupport::logRows().size();
    SnackbarMessage::showMessage(QStringLiteral("other"), 60000, 4, true);
    SnackbarMessage::showMessage(QStringLiteral("refused"), 200, 1, true);
    QPointer<SnackbarMessage> refused = SnackbarMessage::messageList.last();
    for (int i = 0; i < 4; ++i) {
        SnackbarMessage::showMessage(QStringLiteral("other"), 60000, 4, true);
        SnackbarMessage::showMessage(QStringLiteral("refused"), 200, 1, true);
    }
    QCOMPARE(toastTexts(), (QStringList{"other", "refused"}));
    QCOMPARE(SnackbarMessage::messageList.last(), refused.data());
    QCOMPARE(TestSupport::logRows().size() - logBefore, 5);
    // Its time begins again with the repetition.
    SnackbarMessage::showMessage(QStringLiteral("later"), 3000, 4, true);
    QPointer<SnackbarMessage> later = SnackbarMessage::messageList.last();
    QTest::qWait(800);
    QVERIFY2(later->timer->remainingTime() <= 2400, qPrintable(QString::number(later->timer->remainingTime())));
    SnackbarMessage::showMessage(QStringLiteral("later"), 3000, 4, true);
    QVERIFY2(later->timer->remainingTime() > 2700, qPrintable(QString::number(later->timer->remainingTime())));
    QTRY_VERIFY(refused.isNull());

    SnackbarMessage::showMessage(QStringLiteral("read me"), -1, 4, true);
    QPointer<SnackbarMessage> stays = SnackbarMessage::messageList.last();
    SnackbarMessage::showMessage(QStringLiteral("read me"), 50, 4, true);
    QVERIFY(!stays->timer);
    QCOMPARE(SnackbarMessage::messageList.count(stays.data()), 1);
}

void TestToastGuards::placement_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("plain layout") << 0;
    QTest::newRow("enlarged layout") << 1;
}

void TestToastGuards::placement()
{
    QFETCH(int, mode);
    screenMode = mode;
    for (int i = 0; i < 3; ++i)
        SnackbarMessage::showMessage(QStringLiteral("message %1").arg(i), -1, 4, true);
    const int M = main->height();
    const auto &list = SnackbarMessage::messageList;
    if (mode == 0) {
        QCOMPARE(list.at(0)->geometry().bottom() + 1, M - 94);
        for (int i = 0; i < list.size(); ++i)
            QCOMPARE(list.at(i)->geometry().right() + 1, 772);
        for (int i = 1; i < list.size(); ++i)
            QCOMPARE(list.at(i - 1)->y() - (list.at(i)->y() + list.at(i)->height()), 6);
    } else {
        int cursor = int(M - 108.8);
        for (SnackbarMessage *t : list) {
            cursor = int(cursor - t->height() - 7.68);
            QCOMPARE(t->pos(), QPoint(int(998.4 - t->width() - 10.24), int(cursor - 3.84)));
        }
    }
    QVERIFY(list.last()->isVisible());
}

void TestToastGuards::gapClosesAtOnce()
{
    for (int i = 0; i < 3; ++i)
        SnackbarMessage::showMessage(QStringLiteral("toast %1").arg(i), -1, 4, true);
    const int bottomY = SnackbarMessage::messageList.at(0)->y();
    const int middleY = SnackbarMessage::messageList.at(1)->y();
    delete SnackbarMessage::messageList.at(0);
    QCOMPARE(SnackbarMessage::messageList.size(), 2);
    QCOMPARE(SnackbarMessage::messageList.at(0)->y(), bottomY);
    QVERIFY(SnackbarMessage::messageList.at(1)->y() > middleY - 1);
}

void TestToastGuards::pressOnlyInCloseColumn()
{
    SnackbarMessage::showMessage(QStringLiteral("tap me"), -1, 4, true);
    QPointer<SnackbarMessage> toast = SnackbarMessage::messageList.last();
    QTest::mouseClick(toast, Qt::LeftButton, {}, QPoint(toast->width() - 27, 10));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!toast.isNull());
    QTest::mouseClick(toast, Qt::LeftButton, {}, QPoint(toast->width() - 26, 10));
    QTRY_VERIFY(toast.isNull());
    QVERIFY(SnackbarMessage::messageList.isEmpty());
}

void TestToastGuards::timedToastGoes()
{
    SnackbarMessage::showMessage(QStringLiteral("short"), 50, 4, true);
    QPointer<SnackbarMessage> toast = SnackbarMessage::messageList.last();
    QTRY_VERIFY(toast.isNull());
    QVERIFY(SnackbarMessage::messageList.isEmpty());
}

void TestToastGuards::toastLogsByKind()
{
    const int before = TestSupport::logRows().size();
    SnackbarMessage::showMessage(QStringLiteral("message row"), 100, 0, true);
    SnackbarMessage::showMessage(QStringLiteral("warning row"), 100, 2, true);
    SnackbarMessage::showMessage(QStringLiteral("error row"), 100, 3, true);
    SnackbarMessage::showMessage(QStringLiteral("not logged, kind 4"), 100, 4, true);
    SnackbarMessage::showMessage(QStringLiteral("not logged, log false"), 100, 3, false);
    SnackbarMessage::showNotSupported();
    const QStringList rows = TestSupport::logRows().mid(before);
    QCOMPARE(rows, (QStringList{"0 message row", "2 warning row", "3 error row", "1 该功能暂未支持"}));
    QCOMPARE(SnackbarMessage::messageList.size(), 5);
    QCOMPARE(SnackbarMessage::messageList.last()->timer->interval(), 5000);
}

void TestToastGuards::levelChecks_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("passed");
    QTest::addColumn<bool>("manager");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("mismatch");
    const QString op = QStringLiteral(" 修改速度");
    QTest::newRow("technician check, operator") << 0 << 0 << false << false << "操作员无权进行 修改速度操作！" << false;
    QTest::newRow("technician check, technician") << 1 << 1 << false << true << "" << false;
    QTest::newRow("technician check, manager") << 2 << 2 << false << true << "" << false;
    QTest::newRow("manager check, operator") << 0 << 0 << true << false << "操作员无权进行 修改速度操作！" << false;
    QTest::newRow("manager check, technician") << 1 << 1 << true << false << "技术员无权进行 修改速度操作！" << false;
    QTest::newRow("manager check, manager") << 2 << 2 << true << true << "" << false;
    // The stored level decides, not what the caller passes.
    QTest::newRow("operator passing 2") << 0 << 2 << true << false << "操作员无权进行 修改速度操作！" << false;
    QTest::newRow("operator passing -1") << 0 << -1 << false << false << "操作员无权进行 修改速度操作！" << false;
    QTest::newRow("stored level out of range") << -1 << 2 << true << false << "操作员无权进行 修改速度操作！" << false;
    QTest::newRow("stored level 3") << 3 << 3 << false << false << "操作员无权进行 修改速度操作！" << false;
    // A configuration mismatch reported by the controller waives nothing.
    QTest::newRow("mismatch, operator, technician check") << 0 << 0 << false << false << "操作员无权进行 修改速度操作！" << true;
    QTest::newRow("mismatch, technician, manager check") << 1 << 1 << true << false << "技术员无权进行 修改速度操作！" << true;
    QTest::newRow("mismatch, manager") << 2 << 2 << true << true << "" << true;
}

void TestToastGuards::levelChecks()
{
    QFETCH(int, stored);
    QFETCH(int, passed);
    QFETCH(bool, manager);
    QFETCH(bool, allowed);
    QFETCH(QString, toast);
    QFETCH(bool, mismatch);
    App::userLevel = stored;
    App::configFileMismatch = mismatch;
    App::pendingOperation = mismatch ? 5 : 0;
    App::pendingOperationText = mismatch ? QStringLiteral("配置文件不匹配，请重新导入控制器配置文件!") : QString();
    const QString op = QStringLiteral(" 修改速度");
    const bool got = manager ? checkManagerLevel(passed, op) : checkTechnicianLevel(passed, op);
    App::configFileMismatch = false;
    App::pendingOperation = 0;
    App::pendingOperationText.clear();
    QCOMPARE(got, allowed);
    QCOMPARE(toastTexts(), toast.isEmpty() ? QStringList() : QStringList{toast});
    if (!toast.isEmpty()) {
        QVERIFY(SnackbarMessage::messageList.last()->timer);
        QCOMPARE(SnackbarMessage::messageList.last()->timer->interval(), 2000);
    }
    // Refusals are not written to the log.
    QVERIFY(!TestSupport::logRows().join(QLatin1Char('\n')).contains(QStringLiteral("无权进行")));
}

void TestToastGuards::logins()
{
    const QString pw = App::defaultPassword();
    QVERIFY(!loginManager(QStringLiteral("000000"), 0));
    QCOMPARE(App::userLevel, 0);
    QVERIFY(!loginManager(QStringLiteral("999999"), 2)); // a passed level grants nothing
    App::userLevel = 0;
    QVERIFY(!loginTechnician(QString(), 2));
    QCOMPARE(App::userLevel, 0);
    QVERIFY(loginTechnician(pw, 0));
    QCOMPARE(App::userLevel, 1);
    QVERIFY(loginTechnician(QString(), 1));
    QVERIFY(loginManager(pw, 1));
    QCOMPARE(App::userLevel, 2);
    QVERIFY(loginManager(QStringLiteral("anything"), 2));
    QVERIFY(loginTechnician(QString(), 2)); // manager steps down without password
    QCOMPARE(App::userLevel, 1);
    QVERIFY(logoutToOperator());
    QCOMPARE(App::userLevel, 0);
}

void TestToastGuards::passwordChange_data()
{
    QTest::addColumn<bool>("manager");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("oldPw");
    QTest::addColumn<QString>("newPw");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<int>("result");
    const QString def = App::defaultPassword();
    // Checks run in this order: level, old password, format, unchanged, confirmation.
    QTest::newRow("manager pw at technician level") << true << 1 << "wrong" << "abc" << "" << 4;
    QTest::newRow("technician pw at operator level") << false << 0 << def << "654321" << "654321" << 4;
    QTest::newRow("wrong old") << true << 2 << "999999" << "abcdef" << "" << 0;
    QTest::newRow("six letters") << true << 2 << def << "abcdef" << "abcdef" << 1;
    QTest::newRow("seven digits") << true << 2 << def << "6543210" << "6543210" << 1;
    QTest::newRow("five digits") << false << 1 << def << "65432" << "65432" << 1;
    QTest::newRow("full-width digits") << false << 1 << def << QString::fromUtf8("６５４３２１") << "" << 1;
    QTest::newRow("same as old") << true << 2 << def << def << def << 3;
    QTest::newRow("confirmation differs") << true << 2 << def << "654321" << "654322" << 5;
    QTest::newRow("manager changes") << true << 2 << def << "654321" << "654321" << 2;
    QTest::newRow("technician changes own") << false << 1 << def << "112233" << "112233" << 2;
    QTest::newRow("manager changes technician's") << false << 2 << def << "112233" << "112233" << 2;
}

void TestToastGuards::passwordChange()
{
    QFETCH(bool, manager);
    QFETCH(int, level);
    QFETCH(QString, oldPw);
    QFETCH(QString, newPw);
    QFETCH(QString, confirm);
    QFETCH(int, result);
    App::userLevel = level;
    const int logsBefore = TestSupport::logRows().size();
    TestSupport::MessageCapture capture;
    const int got = manager ? changeManagerPassword(oldPw, newPw, confirm, level)
                            : changeTechnicianPassword(oldPw, newPw, confirm, level);
    QCOMPARE(got, result);
    // Neither password ever reaches a debug line, the log or a toast.
    const QString written = capture.lines().join(QLatin1Char('\n')) + QLatin1Char('\n')
        + TestSupport::logRows().mid(logsBefore).join(QLatin1Char('\n')) + QLatin1Char('\n') + toastTexts().join(QLatin1Char('\n'));
    for (const QString &secret : {App::defaultPassword(), newPw}) {
        if (secret.size() >= 3)
            QVERIFY2(!written.contains(secret), qPrintable(QStringLiteral("password written out")));
    }
    const QString stored = manager ? App::ManagerPassword : App::TechnicianPassword;
    QCOMPARE(stored, result == 2 ? newPw : App::defaultPassword());
    if (result == 2) {
        // The new password reached the settings row.
        App::ManagerPassword = App::TechnicianPassword = QString();
        TeachboxDatabase::getInstance()->loadAppConfig();
        QCOMPARE(manager ? App::ManagerPassword : App::TechnicianPassword, newPw);
        App::ManagerPassword = App::defaultPassword();
        App::TechnicianPassword = App::defaultPassword();
        TeachboxDatabase::getInstance()->saveAppConfig();
    }
}

void TestToastGuards::pendingGuard_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("toast");
    QTest::newRow("none") << 0 << true << "";
    QTest::newRow("delete") << 1 << false << "正在进行删除操作，不允许操作！";
    QTest::newRow("copy") << 2 << false << "正在进行复制操作，不允许操作！";
    QTest::newRow("speed prompt") << 3 << true << "";
    QTest::newRow("task variables") << 4 << false << "正在进行复制操作，不允许操作！";
    QTest::newRow("version mismatch") << 5 << false << "配置文件不匹配，请重新导入控制器配置文件!";
    QTest::newRow("delete instructions") << 7 << false << "正在进行删除操作，不允许操作！";
    QTest::newRow("cut") << 18 << false << "正在进行剪切操作，不允许操作！";
    QTest::newRow("parameter change") << 31 << false << "正在修改参数，不允许操作！";
    QTest::newRow("other") << 99 << false << "请完成当前操作！";
    QTest::newRow("negative") << -1 << false << "请完成当前操作！";
}

void TestToastGuards::pendingGuard()
{
    QFETCH(int, kind);
    QFETCH(bool, allowed);
    QFETCH(QString, toast);
    setPendingOperationText(QStringLiteral("配置文件不匹配，请重新导入控制器配置文件!"));
    QCOMPARE(pendingOperationText(), App::pendingOperationText);
    App::pendingOperation = kind;
    QCOMPARE(checkNoPendingOperation(), allowed);
    QCOMPARE(toastTexts(), toast.isEmpty() ? QStringList() : QStringList{toast});
    if (!toast.isEmpty())
        QCOMPARE(SnackbarMessage::messageList.last()->timer->interval(), 3000);
    QCOMPARE(PromptWidget::getInstance()->isVisible(), kind == 3);
}

void TestToastGuards::deleteConfirmationBlocks()
{
    PromptWidget::getInstance()->showPrompt(10, QStringLiteral("JOB1"));
    QVERIFY(!checkNoPendingOperation());
    QCOMPARE(toastTexts(), QStringList{QStringLiteral("正在执行删除操作，不允许操作！")});
    PromptWidget::getInstance()->hide();
    QVERIFY(checkNoPendingOperation());
}

void TestToastGuards::clickLabelLeftOnly()
{
    ClickLabel label;
    QSignalSpy clicked(&label, &ClickLabel::clicked);
    QTest::mouseClick(&label, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void TestToastGuards::floatingWidgetsRaised()
{
    auto *label = new QLabel(main);
    label->setObjectName(QStringLiteral("m_pLabelStatusTechnologyText"));
    auto *weld = new QWidget(main);
    weld->hide();
    TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("WeldManulOperate"), weld);
    auto *page = new QWidget(main);
    page->show();

    label->setText(QStringLiteral("通用"));
    raiseFloatingWidgets();
    QVERIFY(weld->isHidden());

    label->setText(QStringLiteral("焊接"));
    SnackbarMessage::showMessage(QStringLiteral("on top"), -1, 4, true);
    page->raise();
    raiseFloatingWidgets();
    QVERIFY(weld->isVisible());
    const QObjectList order = main->children();
    QVERIFY(order.indexOf(weld) > order.indexOf(page));
    QCOMPARE(order.last(), SnackbarMessage::messageList.last());
    delete page;
    delete label;
}

QTEST_MAIN(TestToastGuards)
#include "tst_toastguards.moc"
