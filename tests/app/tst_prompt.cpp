// The shared prompt: what each kind shows and what its answers emit, clear,
// unmask and close; the table's signal names against the widget's signals.
#include "app.h"
#include "askhelper.h"
#include "helpers.h"
#include "promptkinds.h"
#include "promptwidget.h"
#include "snackbarmessage.h"
#include "teachboxwidgetfoundation.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QtTest>

namespace {

using MainWindowStub = TestSupport::StandInMainWindow;

QStringList toastTexts()
{
    QStringList out;
    for (SnackbarMessage *t : qAsConst(SnackbarMessage::messageList))
        out << t->text;
    return out;
}

using TestSupport::clearToasts;

// The signal of the meta-object whose name is `name` (any arguments).
QByteArray signalSignature(QObject *o, const QByteArray &name)
{
    const QMetaObject *mo = o->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == name)
            return m.methodSignature();
    }
    return QByteArray();
}

} // namespace

class TestPrompt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::resetScratchRoot();
        main = new MainWindowStub;
        main->show();
        prompt = PromptWidget::getInstance();
        prompt->setParent(main);
        deviceHooks().reboot = [this] { ++reboots; };
    }
    void cleanupTestCase() { delete main; }
    void init()
    {
        clearToasts();
        App::uiLanguage = 0;
        App::pendingOperation = 7;
        screenMode = 0;
        prompt->hide();
        App::skipDeleteLinePrompt = false;
        App::skipDeleteLinesPrompt = false;
    }

    void tableNamesRealSignals()
    {
        QVERIFY(PromptKinds::rows().size() > 80);
        for (const PromptKinds::Row &row : PromptKinds::rows()) {
            for (const auto *steps : {&row.ok, &row.cancel, &row.third})
                for (const PromptKinds::Step &s : *steps) {
                    if (!s.signal)
                        continue;
                    const QByteArray found = signalSignature(prompt, s.signal);
                    QVERIFY2(!found.isEmpty(),
                             qPrintable(QStringLiteral("kind %1: %2").arg(row.kind).arg(QLatin1String(s.signal))));
                    // The arguments the step passes are the ones the signal takes.
                    QByteArray args = "()";
                    if (s.op == PromptKinds::Op::EmitArg || s.op == PromptKinds::Op::EmitCombo || s.op == PromptKinds::Op::EmitLine)
                        args = "(int)";
                    else if (s.op == PromptKinds::Op::EmitCombos)
                        args = "(int,int)";
                    else if (found.endsWith("(bool&)"))
                        args = "(bool&)";   // answered through its own typed emission
                    QCOMPARE(found, QByteArray(s.signal) + args);
                }
        }
        for (int sub : {0, 1, 2, 3, 4, 5, 9, 10}) {
            QVERIFY(!signalSignature(prompt, PromptKinds::subKindOkSignal(sub)).isEmpty());
            QVERIFY(!signalSignature(prompt, PromptKinds::subKindCancelSignal(sub)).isEmpty());
        }
        int ownSignals = 0;
        const QMetaObject *mo = prompt->metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            ownSignals += mo->method(i).methodType() == QMetaMethod::Signal;
        QCOMPARE(ownSignals, 154);
    }

    void answers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");        // title|message|name|prefix|suffix|note (empty parts unchecked)
        QTest::addColumn<QString>("buttons");      // visible buttons: o, c, t
        QTest::addColumn<bool>("ok");              // which answer is pressed
        QTest::addColumn<QByteArray>("signal");    // emitted signal name, empty: none
        QTest::addColumn<bool>("clears");
        QTest::addColumn<bool>("closes");

        QTest::newRow("10 ok") << 10 << QStringLiteral("第3行指令")
                               << QStringLiteral("提示| 谨慎操作，一旦删除，无法恢复！|第3行指令|确认要删除|吗？|") << "oc"
                               << true << QByteArray("determineDelete") << false << false;
        QTest::newRow("10 cancel") << 10 << QStringLiteral("x") << QString() << "oc" << false << QByteArray("cancelDelet")
                                   << false << false;
        QTest::newRow("11 ok") << 11 << QStringLiteral("JOB1") << QStringLiteral("|||确认要删除|吗？|") << "oc" << true
                               << QByteArray("determineDeletePro") << true << false;
        QTest::newRow("4 ok only") << 4 << QString() << QStringLiteral("|没有标定成功，请标定完整!||||") << "o" << true
                                   << QByteArray() << false << true;
        QTest::newRow("13 cancel") << 13 << QString() << QStringLiteral("|确认要重启吗？||||") << "oc" << false
                                   << QByteArray() << false << true;
        QTest::newRow("23 line") << 23 << QStringLiteral("12") << QStringLiteral("|是否确认跳到第12行\n继续单步运行？||||")
                                 << "oc" << true << QByteArray("signal_continueStep") << false << false;
        QTest::newRow("25 boot 2") << 25 << QString() << QString() << "oc" << true << QByteArray() << true << true;
        QTest::newRow("34 no buttons") << 34 << QString() << QStringLiteral("|测试中...||||") << "" << false
                                       << QByteArray() << true << false;
        QTest::newRow("37 showRunning") << 37 << QStringLiteral("showRunning") << QStringLiteral("回放|||||") << "oc"
                                        << false << QByteArray("signal_showRunningsurePlayBack") << false << true;
        QTest::newRow("37 other text") << 37 << QString() << QString() << "oc" << false << QByteArray("surePlayBack")
                                       << false << true;
        QTest::newRow("41 copy") << 41 << QStringLiteral("ABC") << QStringLiteral("复制程序 [ABC]||| 文件名称||") << "oc"
                                 << false << QByteArray("CancelCopyProject") << true << false;
        QTest::newRow("45 speed") << 45 << QString() << QStringLiteral("|是否继续修改速度？||||") << "oc" << true
                                  << QByteArray("sureAddSpeed") << true << true;
        QTest::newRow("47 cancel") << 47 << QString() << QString() << "oc" << false << QByteArray("CancelChangeSpeed")
                                   << true << true;
        QTest::newRow("60 cancel clears only") << 60 << QString() << QString() << "o" << false << QByteArray() << true
                                               << false;
        QTest::newRow("73 no buttons") << 73 << QStringLiteral("3")
                                       << QStringLiteral("|请重新标定零点，重新编写程序||机器人3轴编码器电池欠压，请更换,||") << ""
                                       << true << QByteArray("zeroCalibration") << false << true;
        QTest::newRow("76 paste") << 76 << QStringLiteral("5") << QStringLiteral("|确认要将选中的指令复制到第||行下面？|5|")
                                  << "oc" << true << QByteArray("sureCpJbpCmd") << true << true;
        QTest::newRow("76 bad line") << 76 << QStringLiteral("x5") << QString() << "oc" << true
                                     << QByteArray("sureCpJbpCmdError") << true << true;
        QTest::newRow("81 cancel") << 81 << QString() << QStringLiteral("|确认拔出示教器？||||点击确定则将断开示教器与控制器的连接\n请点击后拔出示教器")
                                   << "oc" << false << QByteArray() << false << true;
        QTest::newRow("91 three") << 91 << QString() << QStringLiteral("|取料失败||取料失败，请检查料盘！||") << "oct" << true
                                  << QByteArray("determinePunchPopup") << true << true;
        QTest::newRow("95 text") << 95 << QStringLiteral("关闭双机同步后将重启控制器")
                                 << QStringLiteral("|关闭双机同步后将重启控制器||||") << "oc" << true
                                 << QByteArray("doubleModeSure") << true << true;
        QTest::newRow("unknown ok") << 48 << QString() << QStringLiteral("提示|||||") << "oc" << true << QByteArray()
                                    << false << false;
        QTest::newRow("unknown cancel") << 48 << QString() << QString() << "oc" << false << QByteArray() << true << false;
    }

    void answers()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, buttons);
        QFETCH(bool, ok);
        QFETCH(QByteArray, signal);
        QFETCH(bool, clears);
        QFETCH(bool, closes);

        App::ControllerModifyBoot = 2;
        prompt->showPrompt(kind, text);
        QVERIFY(prompt->isVisible());
        QCOMPARE(PromptWidget::get_widget_state(), kind);
        const QStringList parts = shown.split(QLatin1Char('|'));
        QLabel *labels[] = {prompt->titleLabel, prompt->messageLabel, prompt->nameLabel,
                            prompt->prefixLabel, prompt->suffixLabel, prompt->noteLabel};
        for (int i = 0; i < parts.size() && i < 6; ++i)
            if (!parts.at(i).isEmpty())
                QCOMPARE(labels[i]->text(), parts.at(i));
        QCOMPARE(prompt->okButton->isVisible(), buttons.contains(QLatin1Char('o')));
        QCOMPARE(prompt->cancelButton->isVisible(), buttons.contains(QLatin1Char('c')));
        QCOMPARE(prompt->thirdButton->isVisible(), buttons.contains(QLatin1Char('t')));

        std::unique_ptr<QSignalSpy> spy;
        if (!signal.isEmpty()) {
            const QByteArray signature = signalSignature(prompt, signal);
            QVERIFY(!signature.isEmpty());
            spy.reset(new QSignalSpy(prompt, QByteArray("2" + signature).constData()));
        }
        if (ok)
            prompt->pw_ok_project();
        else
            prompt->pw_cancel();
        if (spy)
            QCOMPARE(spy->count(), 1);
        QCOMPARE(App::pendingOperation, clears ? 0 : 7);
        QCOMPARE(prompt->isVisible(), !closes);
    }

    void argumentsOfNumberKinds()
    {
        prompt->showPrompt(57, QString());
        QCOMPARE(prompt->firstCombo->count(), 99);
        prompt->firstCombo->setCurrentIndex(4);
        QSignalSpy copy(prompt, &PromptWidget::copyPalletParameter);
        prompt->pw_ok_project();
        QCOMPARE(copy.count(), 1);
        QCOMPARE(copy.at(0).at(0).toInt(), 5);

        prompt->showPrompt(59, QStringLiteral("3"));
        QCOMPARE(prompt->firstCombo->currentText(), QStringLiteral("3"));
        QCOMPARE(prompt->secondCombo->count(), 9);
        QCOMPARE(prompt->secondCombo->currentIndex(), 0);
        QSignalSpy picture(prompt, &PromptWidget::copyPalletPicture);
        prompt->pw_ok_project();
        QCOMPARE(picture.at(0).at(0).toInt(), 3);
        QCOMPARE(picture.at(0).at(1).toInt(), 1);

        prompt->showPrompt(92, QString());
        QSignalSpy punch(prompt, &PromptWidget::cancelPunchPopup);
        prompt->pw_cancel();
        QCOMPARE(punch.at(0).at(0).toInt(), 1);
        QVERIFY(!prompt->thirdButton->isVisible());
    }

    void deleteBoxSetsSkipOnlyWhenTicked()
    {
        prompt->showPrompt(10, QStringLiteral("第1行指令"));
        QVERIFY(prompt->dontShowAgainBox->isVisible());
        prompt->pw_ok_project();
        QVERIFY(!App::skipDeleteLinePrompt);
        prompt->showPrompt(10, QStringLiteral("第1行指令"));
        prompt->dontShowAgainBox->setChecked(true);
        prompt->pw_ok_project();
        QVERIFY(App::skipDeleteLinePrompt);
        prompt->showPrompt(10, QStringLiteral("第1行指令"));
        QVERIFY(!prompt->dontShowAgainBox->isChecked());

        prompt->showPrompt(54, QString());
        prompt->dontShowAgainBox->setChecked(true);
        prompt->pw_ok_project();
        QVERIFY(App::skipDeleteLinesPrompt);
        QVERIFY(!prompt->isVisible());
    }

    void vitalQuestionBySubKind()
    {
        prompt->showPrompt(20, QString());
        QCOMPARE(App::pendingOperation, 31);
        PromptWidget::setPromptSubKind(1);
        QSignalSpy joint(prompt, &PromptWidget::vitalEnsureModifyJointYes);
        prompt->pw_ok_project();
        QCOMPARE(joint.count(), 1);
        QCOMPARE(App::pendingOperation, 0);
        QVERIFY(prompt->isVisible());

        PromptWidget::setPromptSubKind(7);
        prompt->showPrompt(20, QString());
        QSignalSpy any(prompt, &PromptWidget::vitalModifyEncoderNo);
        prompt->pw_cancel();
        QCOMPARE(any.count(), 0);
        QCOMPARE(App::pendingOperation, 0);
    }

    void cutLineChecked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << QString() << QStringLiteral("剪切指令后粘贴位置设置错误！") << false;
        QTest::newRow("letters") << QStringLiteral("ab") << QStringLiteral("复制指令后粘贴位置设置错误！") << false;
        QTest::newRow("negative") << QStringLiteral("-1") << QStringLiteral("复制指令后粘贴位置设置错误！") << false;
        QTest::newRow("last row index") << QStringLiteral("9") << QStringLiteral("复制指令后粘贴位置设置错误！") << false;
        QTest::newRow("inside") << QStringLiteral("8") << QString() << true;
    }

    void cutLineChecked()
    {
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        QFETCH(bool, accepted);
        PromptWidget::setCutTargetRowCount([] { return 10; });
        prompt->showPrompt(78, QString());
        // The inputs open the on-screen keypad and keyboard when touched.
        QVERIFY(prompt->lineInput->inherits("DigitalLineEdit"));
        QVERIFY(prompt->textInput->inherits("LineEditWidget"));
        prompt->lineInput->setText(typed);
        QSignalSpy cut(prompt, &PromptWidget::sureCutSomeJbpCmd);
        prompt->pw_ok_project();
        QCOMPARE(cut.count(), accepted ? 1 : 0);
        QCOMPARE(prompt->isVisible(), !accepted);
        QCOMPARE(toastTexts(), toast.isEmpty() ? QStringList() : QStringList{toast});
        if (accepted)
            QCOMPARE(cut.at(0).at(0).toInt(), 8);
    }

    void chainsAndRestarts()
    {
        QSignalSpy yes(prompt, &PromptWidget::SendTrackDataYes);
        prompt->showPrompt(33, QString());
        prompt->pw_ok_project();
        QCOMPARE(yes.count(), 1);
        QCOMPARE(PromptWidget::get_widget_state(), 34);
        QVERIFY(prompt->isVisible());

        reboots = 0;
        prompt->showPrompt(13, QString());
        prompt->pw_ok_project();
        QCOMPARE(reboots, 1);
        QVERIFY(prompt->isVisible());

        // A restart answer: the signal at once, the restart five seconds
        // later on a timer, with this answer's handler already returned.
        reboots = 0;
        QSignalSpy ensure(prompt, &PromptWidget::RestartControllerEnsure);
        prompt->showPrompt(24, QString());
        QElapsedTimer clock;
        clock.start();
        prompt->pw_ok_project();
        QCOMPARE(ensure.count(), 1);
        QCOMPARE(reboots, 0);
        QTRY_COMPARE_WITH_TIMEOUT(reboots, 1, 10000);
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(clock.elapsed() >= 4750, qPrintable(QString::number(clock.elapsed())));
    }

    void escapeAndLayouts()
    {
        prompt->showPrompt(45, QString());
        QTest::keyClick(prompt, Qt::Key_Escape);
        QVERIFY(prompt->isVisible());
        QCOMPARE(prompt->pos(), QPoint((1181 - 321) / 2, (600 - 200) / 2));
        QCOMPARE(prompt->okButton->font().pointSize(), 14);
        QCOMPARE(prompt->okButton->pos(), QPoint(2, 148));
        prompt->showPrompt(4, QString());
        QCOMPARE(prompt->okButton->pos(), QPoint(81, 148));
        prompt->showPrompt(91, QString());
        QCOMPARE(prompt->thirdButton->geometry(), QRect(214, 148, 105, 50));
        QCOMPARE(prompt->thirdButton->text(), QStringLiteral("人工处理"));
    }

    // The ask helper: one open question, answered only to its asker; every
    // question ends once, as a yes only for the yes to itself.
    void askHelperAnswersOnlyItsQuestion()
    {
        QWidget first(main), second(main);
        first.show();
        second.show();
        QStringList log;
        AskHelper::Question q;
        q.kind = 50;
        q.asker = &first;
        q.pendingOperation = 29;
        QVERIFY(AskHelper::ask(q, &PromptWidget::sureModifyPos, [&] { log << "first yes"; }, [&] { log << "first no"; }));
        QCOMPARE(App::pendingOperation, 29);
        QVERIFY(prompt->isVisible());
        QCOMPARE(AskHelper::asker(), &first);
        // A second question replaces the first, which ends as a no at once.
        q.asker = &second;
        QVERIFY(AskHelper::ask(q, &PromptWidget::sureModifyPos, [&] { log << "second yes"; }, [&] { log << "second no"; }));
        QCOMPARE(log, QStringList{"first no"});
        prompt->pw_ok_project();
        QCOMPARE(log, (QStringList{"first no", "second yes"}));
        QVERIFY(!AskHelper::isOpen());
        // A yes nobody asked for reaches nobody.
        emit prompt->sureModifyPos();
        QCOMPARE(log.size(), 2);
    }

    void askHelperEndsAsNoWhenClosedOrHidden()
    {
        QWidget page(main);
        page.show();
        int yes = 0, no = 0;
        AskHelper::Question q;
        q.kind = 50;
        q.asker = &page;
        // Cancelled: the prompt closes without the yes.
        AskHelper::ask(q, &PromptWidget::sureModifyPos, [&] { ++yes; }, [&] { ++no; });
        prompt->pw_cancel();
        QCOMPARE(yes, 0);
        QCOMPARE(no, 1);
        emit prompt->sureModifyPos();
        QCOMPARE(yes, 0);
        // Closed some other way.
        AskHelper::ask(q, &PromptWidget::sureModifyPos, [&] { ++yes; }, [&] { ++no; });
        prompt->close();
        QCOMPARE(no, 2);
        // The asker was hidden meanwhile: the yes does not run.
        AskHelper::ask(q, &PromptWidget::sureModifyPos, [&] { ++yes; }, [&] { ++no; });
        page.hide();
        prompt->pw_ok_project();
        QCOMPARE(yes, 0);
        QCOMPARE(no, 3);
        // The asker is gone: nobody is told.
        auto *gone = new QWidget(main);
        gone->show();
        q.asker = gone;
        AskHelper::ask(q, &PromptWidget::sureModifyPos, [&] { ++yes; }, [&] { ++no; });
        delete gone;
        prompt->pw_ok_project();
        QCOMPARE(yes, 0);
        QCOMPARE(no, 3);
        QVERIFY(!AskHelper::isOpen());
    }

    void askHelperSubKindAndNoSignal()
    {
        QWidget page(main);
        page.show();
        QStringList log;
        AskHelper::Question q;
        q.kind = 20;
        q.subKind = 1;
        q.asker = &page;
        // The joint page's pair: a yes carrying its flag, a no of its own.
        QVERIFY(AskHelper::ask(q, &PromptWidget::vitalEnsureModifyJointYes, &PromptWidget::vitalModifyJointNo,
                               [&] { log << "yes"; }, [&] { log << "no"; }));
        QCOMPARE(PromptWidget::promptSubKind(), 1);
        prompt->pw_cancel();
        QCOMPARE(log, QStringList{"no"});
        QVERIFY(AskHelper::ask(q, &PromptWidget::vitalEnsureModifyJointYes, &PromptWidget::vitalModifyJointNo,
                               [&] { log << "yes"; }, [&] { log << "no"; }));
        prompt->pw_ok_project();
        QCOMPARE(log, (QStringList{"no", "yes"}));
        // Without an asker nothing is asked.
        q.asker = nullptr;
        prompt->hide();
        QVERIFY(!AskHelper::ask(q, &PromptWidget::sureModifyPos, [&] { log << "never"; }));
        QVERIFY(!prompt->isVisible());
    }

private:
    MainWindowStub *main = nullptr;
    PromptWidget *prompt = nullptr;
    int reboots = 0;
};

QTEST_MAIN(TestPrompt)
#include "tst_prompt.moc"
