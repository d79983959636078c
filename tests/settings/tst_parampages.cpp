// The parameter pages of the settings hub, against the controller simulator
// over the real link.
//
// The mechanism: every registered page's rows resolve to widgets of their
// kind, a scripted reply of its source fills every row, a save sends exactly
// the expected bytes, a value just outside each row's range (derived from
// the row) is refused with its text and sends nothing, and a set that could
// not go out shows no success and keeps the page editing. Then what the
// mechanism offers beyond the IO page (confirmation, robot filter, layouts
// by robot type), and the IO board configuration page itself: opening,
// saving, the reply shapes a controller may send, the port lists, the guide
// step and the IO start-up delay.
#include "../robot/robotfixture.h"

#include "askhelper.h"
#include "editorvalidators.h"
#include "ioboards.h"
#include "paramform.h"
#include "parampages.h"
#include "promptwidget.h"
#include "setingwidget.h"
#include "switchbutton.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace RobotFixture;

namespace {

// One registered page: a reply of its source (code and JSON), what every
// row (and shown value) reads after it, and the body a save without edits
// sends.
struct PageCase
{
    const char *name;
    quint16 replyCode;
    const char *reply;
    QMap<QString, QString> shown; // object name -> text (combo: current text)
    quint16 set;
    const char *saved;
};

const std::vector<PageCase> &pageCases()
{
    static const std::vector<PageCase> cases = {
        {"IOConfigPage", 0x2F23,
         R"({"num":2,"portNum":[[16,16,2,2],[8,8,0,0]],"type":["R1","EC"],"simuNum":3,)"
         R"("serialAnalog":{"type":"SUPER_ANAIO","port":2,"baudRate":9600}})",
         {{"combo_simuIONum", "3"}, {"ANAIOType", "格控模拟IO板"}, {"ANAIOPort", "2"}, {"ANAIObaudRate", "9600"},
          {"label_IoNum", "2"}},
         0x2F21, R"({"serialAnalog":{"baudRate":9600,"port":2,"type":"SUPER_ANAIO"},"simuNum":3})"},
    };
    return cases;
}

QString shownText(QWidget *w)
{
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    return QString();
}

// The value one step outside a bound, written with the step's decimals.
QString outside(double value, double step)
{
    int decimals = 0;
    while (decimals < 6 && std::fabs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-9)
        ++decimals;
    return QString::number(value, 'f', decimals);
}

Json::Value parsed(const char *text)
{
    Json::Value v;
    JsonPayload::parse(QByteArray(text), v);
    return v;
}

} // namespace

class TestParamPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The mechanism over every registered page.
    void everyPageHasACase();
    void rowsResolveToWidgetsOfTheirKind();
    void replyFillsEveryRow();
    void saveSendsTheExpectedBytes();
    void valuesJustOutsideEachRangeAreRefused();
    void aSetThatDidNotGoOutStaysEditing();

    // The mechanism beyond the IO page.
    void confirmationReachesOnlyItsPage();
    void repliesOfAnotherRobotAreDropped();
    void layoutsByRobotType();
    void buildHookMayRefuse();

    // The IO board configuration page.
    void openingNeedsManagerLevel();
    void openingAsksAndShowsViewMode();
    void saveChecksThenSends_data();
    void saveChecksThenSends();
    void successToastOnlyOutsideTheGuide();
    void replyShapes_data();
    void replyShapes();
    void secondReplyWithoutTypesKeepsTheKind();
    void everyReplyTellsTheIoScreens();
    void portListsFollowTheBoards();
    void guideStepStopsWhenTheLevelRefuses();
    void guideStepOpensEditing();
    void ioStartupDelay();
    void reopeningReplacesUnsavedEdits();

private:
    ParamForm *io() { return hub->ioConfigForm(); }
    QWidget *ioWidget(const char *name) { return io()->formWidget(QLatin1String(name)); }
    QComboBox *ioCombo(const char *name) { return qobject_cast<QComboBox *>(ioWidget(name)); }
    QLineEdit *ioEdit(const char *name) { return qobject_cast<QLineEdit *>(ioWidget(name)); }
    bool nothingSent(quint16 code)
    {
        return settle(robot, sim) && sim->count(code) == 0;
    }
    // A page of its own with the parts the IO page does not use.
    ParamSpec testSpec() const;

    ControllerSimulator *sim = nullptr;
    Robot *robot = nullptr;
    TestSupport::StandInMainWindow *window = nullptr;
    SetingWidget *hub = nullptr;
};

void TestParamPages::initTestCase()
{
    sim = new ControllerSimulator(this);
    installDefaultHandlers(*sim);
    robot = startSharedRobot(sim);
    QVERIFY(robot);
    sim->setAliveInterval(0);
    window = new TestSupport::StandInMainWindow;
    window->show();
    registerSettingsScreens();
    hub = SetingWidget::getInstance();
    hub->setParent(window);
    hub->show();
}

void TestParamPages::init()
{
    resetState(robot, sim);
    App::userLevel = 2;
    sim->state().io = SimIoBoards();
    PromptWidget::getInstance()->hide();
}

void TestParamPages::cleanup()
{
    App::Simulation = false;
    TestSupport::clearToasts();
}

// ------------------------------------------------------------------ mechanism

void TestParamPages::everyPageHasACase()
{
    QStringList declared, covered;
    for (const ParamSpec *spec : ParamForms::instance().all())
        declared << spec->name;
    for (const PageCase &c : pageCases())
        covered << QString::fromLatin1(c.name);
    QVERIFY(!declared.isEmpty());
    declared.sort();
    covered.sort();
    QCOMPARE(covered, declared);
}

void TestParamPages::rowsResolveToWidgetsOfTheirKind()
{
    for (const ParamSpec *spec : ParamForms::instance().all()) {
        TestSupport::MessageCapture capture;
        ParamForm *form = ParamForm::create(spec->name);
        QVERIFY2(form, qPrintable(spec->name));
        for (const QString &line : capture.lines())
            QVERIFY2(!line.contains("parameter page"), qPrintable(line));
        for (const RowBinding &row : spec->rows) {
            QWidget *w = form->formWidget(row.widget);
            QVERIFY2(w, qPrintable(spec->name + " " + row.widget));
            const auto *button = qobject_cast<QAbstractButton *>(w);
            const bool fits = ((row.kind == RowBinding::Choice || row.kind == RowBinding::Name) && qobject_cast<QComboBox *>(w))
                              || (row.kind == RowBinding::Text && qobject_cast<QLineEdit *>(w))
                              || (row.kind == RowBinding::Flag && button && button->isCheckable());
            QVERIFY2(fits, qPrintable(spec->name + " " + row.widget));
            if (row.kind == RowBinding::Text && !row.validator.isEmpty())
                QVERIFY2(editorValidator(row.validator), qPrintable(row.validator));
        }
        QVERIFY(qobject_cast<QAbstractButton *>(form->formWidget(spec->modifyButton)));
        QCOMPARE(form->state(), ParamForm::View);
        delete form->page();
    }
}

void TestParamPages::replyFillsEveryRow()
{
    for (const PageCase &c : pageCases()) {
        ParamForm *form = ParamForm::create(QString::fromLatin1(c.name));
        QVERIFY(form);
        for (const RowBinding &row : form->spec().rows)
            QVERIFY2(c.shown.contains(row.widget), qPrintable(QString::fromLatin1(c.name) + " lacks " + row.widget));
        sim->send(c.replyCode, parsed(c.reply));
        for (auto it = c.shown.cbegin(); it != c.shown.cend(); ++it) {
            QWidget *w = form->formWidget(it.key());
            QVERIFY2(w, qPrintable(it.key()));
            QVERIFY2(waitUntil([&] { return shownText(w) == it.value(); }, 5000),
                     qPrintable(it.key() + " shows " + shownText(w)));
        }
        delete form->page();
    }
}

void TestParamPages::saveSendsTheExpectedBytes()
{
    for (const PageCase &c : pageCases()) {
        ParamForm *form = ParamForm::create(QString::fromLatin1(c.name));
        sim->send(c.replyCode, parsed(c.reply));
        QVERIFY(settle(robot, sim));
        sim->clearRequests();
        form->press();
        QCOMPARE(form->state(), ParamForm::Editing);
        form->press();
        QCOMPARE(form->state(), ParamForm::View);
        QVERIFY(sim->waitFor(c.set, 1, 5000));
        QCOMPARE(sim->requests(c.set).first().payload, QByteArray(c.saved) + '\n');
        delete form->page();
    }
}

void TestParamPages::valuesJustOutsideEachRangeAreRefused()
{
    for (const PageCase &c : pageCases()) {
        ParamForm *form = ParamForm::create(QString::fromLatin1(c.name));
        sim->send(c.replyCode, parsed(c.reply));
        QVERIFY(settle(robot, sim));
        for (const RowBinding &row : form->spec().rows) {
            if (!row.range.isSet)
                continue;
            const QString refusal = row.range.ownRefusal ? row.range.refusal.toast : row.refusal.toast;
            auto *edit = qobject_cast<QLineEdit *>(form->formWidget(row.widget));
            QVERIFY(edit);
            const QString was = edit->text();
            for (const QString &value : {outside(row.range.low - row.range.step, row.range.step),
                                         outside(row.range.high + row.range.step, row.range.step)}) {
                sim->clearRequests();
                TestSupport::clearToasts();
                form->edit();
                edit->setText(value);
                QVERIFY2(!form->save(), qPrintable(row.widget + " " + value));
                QCOMPARE(form->state(), ParamForm::Editing);
                QCOMPARE(toastTexts(), QStringList{refusal});
                QVERIFY(nothingSent(c.set));
            }
            edit->setText(was);
        }
        delete form->page();
    }
}

void TestParamPages::aSetThatDidNotGoOutStaysEditing()
{
    for (const PageCase &c : pageCases()) {
        ParamForm *form = ParamForm::create(QString::fromLatin1(c.name));
        sim->send(c.replyCode, parsed(c.reply));
        QVERIFY(settle(robot, sim));
        sim->clearRequests();
        form->edit();
        App::Simulation = true; // the robot object sends nothing
        QSignalSpy sent(form, &ParamForm::sent);
        QVERIFY(!form->save());
        QCOMPARE(form->state(), ParamForm::Editing);
        QVERIFY(!form->saved());
        QCOMPARE(sent.count(), 0);
        QCOMPARE(toastTexts(), QStringList{QStringLiteral("请连接控制器！")});
        App::Simulation = false;
        QVERIFY(nothingSent(c.set));
        // Once the link is back the same values go out.
        TestSupport::clearToasts();
        QVERIFY(form->save());
        QCOMPARE(sent.count(), 1);
        QVERIFY(sim->waitFor(c.set, 1, 5000));
        QCOMPARE(sim->requests(c.set).first().payload, QByteArray(c.saved) + '\n');
        delete form->page();
    }
}

// ------------------------------------------------------------------ beyond the IO page

ParamSpec TestParamPages::testSpec() const
{
    ParamSpec s;
    s.name = QStringLiteral("TestParamPage");
    s.setupForm = [](QWidget *page) {
        page->setObjectName(QStringLiteral("TestParamPage"));
        for (const char *name : {"speed", "extra"}) {
            auto *e = new QLineEdit(page);
            e->setObjectName(QLatin1String(name));
        }
        auto *sw = new SwitchButton(page);
        sw->setObjectName(QStringLiteral("enable"));
        auto *unit = new QLabel(page);
        unit->setObjectName(QStringLiteral("unit"));
        auto *button = new QPushButton(page);
        button->setObjectName(QStringLiteral("modify"));
    };
    s.modifyButton = QStringLiteral("modify");
    s.queries = {0x7F00};
    s.queryPayload = [] {
        Json::Value v(Json::objectValue);
        v["robot"] = currentRobotNumber();
        return v;
    };
    s.reply = ReplySource::reply(0x7F02);
    s.perRobot = true;
    s.set = 0x7F01;
    s.rows = {RowBinding::text(QStringLiteral("speed"), "Joint[1].speed", RowBinding::Double, QString())
                  .shown('f', 2)
                  .within(1, 100, 0.01, Refusal::message(QStringLiteral("参数 速度 不合理，请重新设置"))),
              RowBinding::text(QStringLiteral("extra"), "extra", RowBinding::Int, QStringLiteral("integer")),
              RowBinding::flag(QStringLiteral("enable"), "enable")};
    ParamLayout scara;
    scara.hidden = QStringList{QStringLiteral("extra")};
    scara.texts = {{QStringLiteral("unit"), QStringLiteral("毫米")}};
    s.layouts[R_SCARA] = scara;
    ParamLayout general;
    general.texts = {{QStringLiteral("unit"), QStringLiteral("度")}};
    s.layouts[R_GENERAL_6S] = general;
    s.confirmWith(20, 1, &PromptWidget::vitalEnsureModifyJointYes, &PromptWidget::vitalModifyJointNo);
    return s;
}

void TestParamPages::confirmationReachesOnlyItsPage()
{
    auto *page = new QWidget(window);
    const ParamSpec spec = testSpec();
    spec.setupForm(page);
    page->show();
    auto *form = new ParamForm(spec, page, robot);
    form->open();
    QVERIFY(sim->waitFor(0x7F00, 1, 5000));
    QCOMPARE(payloads(sim, 0x7F00), QStringList{R"({"robot":1})"});
    form->applyReply(parsed(R"({"robot":1,"Joint":[{},{"speed":12.5}],"extra":3,"enable":1})"));
    form->press();
    QVERIFY(form->save());
    QCOMPARE(form->state(), ParamForm::Confirming);
    PromptWidget *prompt = PromptWidget::getInstance();
    QVERIFY(prompt->isVisible());
    QCOMPARE(PromptWidget::promptKind(), 20);
    QVERIFY(nothingSent(0x7F01));
    prompt->pw_cancel();
    QCOMPARE(form->state(), ParamForm::Editing);
    QVERIFY(nothingSent(0x7F01));
    QVERIFY(form->save());
    prompt->pw_ok_project();
    QCOMPARE(form->state(), ParamForm::View);
    QVERIFY(sim->waitFor(0x7F01, 1, 5000));
    QCOMPARE(payloads(sim, 0x7F01), QStringList{R"({"Joint":[null,{"speed":12.50}],"enable":true,"extra":3,"robot":1})"});
    // A yes that arrives later answers nothing.
    bool accepted = true;
    emit prompt->vitalEnsureModifyJointYes(accepted);
    QVERIFY(settle(robot, sim));
    QCOMPARE(sim->count(0x7F01), 1);
    delete page;
}

void TestParamPages::repliesOfAnotherRobotAreDropped()
{
    auto *page = new QWidget(window);
    const ParamSpec spec = testSpec();
    spec.setupForm(page);
    auto *form = new ParamForm(spec, page, robot);
    auto *speed = qobject_cast<QLineEdit *>(form->formWidget(QStringLiteral("speed")));
    sim->send(0x7F02, parsed(R"({"robot":1,"Joint":[{},{"speed":7.126}]})"));
    QVERIFY(waitUntil([&] { return speed->text() == QStringLiteral("7.13"); }, 5000));
    sim->send(0x7F02, parsed(R"({"robot":2,"Joint":[{},{"speed":50}]})"));
    QVERIFY(settle(robot, sim));
    QCOMPARE(speed->text(), QStringLiteral("7.13"));
    // A text where the number belongs reads 0.
    sim->send(0x7F02, parsed(R"({"robot":1,"Joint":[{},{"speed":"fast"}]})"));
    QVERIFY(waitUntil([&] { return speed->text() == QStringLiteral("0.00"); }, 5000));
    // Not an object at all: nothing changes.
    speed->setText(QStringLiteral("3.00"));
    sim->sendRaw(0x7F02, QByteArray("[1,2]\n"));
    sim->sendRaw(0x7F02, QByteArray("{broken"));
    QVERIFY(settle(robot, sim));
    QCOMPARE(speed->text(), QStringLiteral("3.00"));
    delete page;
}

void TestParamPages::layoutsByRobotType()
{
    auto *page = new QWidget(window);
    const ParamSpec spec = testSpec();
    spec.setupForm(page);
    page->show();
    robot->robotType = R_SCARA;
    auto *form = new ParamForm(spec, page, robot);
    auto *unit = qobject_cast<QLabel *>(form->formWidget(QStringLiteral("unit")));
    QCOMPARE(unit->text(), QStringLiteral("毫米"));
    QVERIFY(!form->formWidget(QStringLiteral("extra"))->isVisible());
    form->applyReply(parsed(R"({"Joint":[{},{"speed":5}],"extra":9})"));
    form->edit();
    qobject_cast<QLineEdit *>(form->formWidget(QStringLiteral("extra")))->setText(QStringLiteral("x"));
    // The hidden row is neither checked nor written.
    Json::Value body(Json::objectValue);
    form->rows().write(body);
    QVERIFY(!body.isMember("extra"));
    QVERIFY(form->rows().check());
    emit robot->robot_change_CurRobotType(R_GENERAL_6S);
    QCOMPARE(unit->text(), QStringLiteral("度"));
    QVERIFY(form->formWidget(QStringLiteral("extra"))->isVisible());
    QVERIFY(form->formWidget(QStringLiteral("extra"))->isEnabled());
    QVERIFY(!form->rows().check());
    delete page;
}

void TestParamPages::buildHookMayRefuse()
{
    auto *page = new QWidget(window);
    ParamSpec spec = testSpec();
    spec.confirm = nullptr;
    int built = 0;
    spec.onBuild = [&built](ParamForm &, Json::Value &body) {
        ++built;
        return body["extra"].asInt() != 13;
    };
    spec.setupForm(page);
    auto *form = new ParamForm(spec, page, robot);
    form->applyReply(parsed(R"({"Joint":[{},{"speed":5}],"extra":13})"));
    form->edit();
    QVERIFY(!form->save());
    QCOMPARE(built, 1);
    QCOMPARE(form->state(), ParamForm::Editing);
    QVERIFY(nothingSent(0x7F01));
    delete page;
}

// ------------------------------------------------------------------ the IO page

void TestParamPages::openingNeedsManagerLevel()
{
    App::userLevel = 1;
    hub->setCurrentIndex(0);
    QVERIFY(!hub->showIoConfigPage());
    QCOMPARE(toastTexts(), QStringList{QStringLiteral("技术员无权进行IO配置操作！")});
    QCOMPARE(hub->currentIndex(), 0);
    QVERIFY(nothingSent(0x2F22));
}

void TestParamPages::openingAsksAndShowsViewMode()
{
    QSignalSpy title(hub, &SetingWidget::sw_WidgetTitle);
    io()->edit();
    QVERIFY(hub->showIoConfigPage());
    QVERIFY(sim->waitFor(0x2F51, 1, 5000));
    QList<quint16> order;
    for (const auto &r : sim->requests())
        if (r.command >= 0x2F00 && r.command <= 0x2FFF)
            order << r.command;
    QCOMPARE(order, (QList<quint16>{0x2F22, 0x2F48, 0x2F4B, 0x2F4E, 0x2F51}));
    for (quint16 code : order)
        QVERIFY(sim->requests(code).first().payload.isEmpty());
    QCOMPARE(title.count(), 1);
    QCOMPARE(title.first(), (QList<QVariant>{1, 39, 0}));
    QCOMPARE(hub->currentIndex(), 6);
    QCOMPARE(hub->currentWidget(), hub->getIoConfigPage());
    QCOMPARE(hub->getIoConfigPage()->objectName(), QStringLiteral("IOConfigPage"));
    QCOMPARE(io()->state(), ParamForm::View);
    QCOMPARE(qobject_cast<QPushButton *>(ioWidget("m_pBtnIOConfigModify"))->text(), QStringLiteral("修改"));
    for (const char *name : {"ANAIOType", "ANAIOPort", "ANAIObaudRate", "combo_simuIONum"})
        QVERIFY2(!ioWidget(name)->isEnabled(), name);
    // The controller's answer fills the page.
    QVERIFY(settle(robot, sim));
    QCOMPARE(ioEdit("ANAIObaudRate")->text(), QStringLiteral("115200"));
    QCOMPARE(qobject_cast<QLabel *>(ioWidget("label_IoNum"))->text(), QStringLiteral("2"));
    // The button: editing with "保存", the four fields enabled.
    QTest::mouseClick(qobject_cast<QPushButton *>(ioWidget("m_pBtnIOConfigModify")), Qt::LeftButton);
    QCOMPARE(io()->state(), ParamForm::Editing);
    QCOMPARE(qobject_cast<QPushButton *>(ioWidget("m_pBtnIOConfigModify"))->text(), QStringLiteral("保存"));
    for (const char *name : {"ANAIOType", "ANAIOPort", "ANAIObaudRate", "combo_simuIONum"})
        QVERIFY2(ioWidget(name)->isEnabled(), name);
}

void TestParamPages::saveChecksThenSends_data()
{
    QTest::addColumn<int>("virtualIo");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("baud");
    QTest::addColumn<QString>("sent");   // the 0x2F21 body, or empty when refused
    QTest::addColumn<QString>("toast");
    const QString portToast = QStringLiteral("端口参数非法，请重新输入！");
    const QString baudToast = QStringLiteral("波特率参数非法，请重新输入！");
    QTest::newRow("super board") << 2 << 1 << "3" << "9600"
                                 << R"({"serialAnalog":{"baudRate":9600,"port":3,"type":"SUPER_ANAIO"},"simuNum":2})"
                                 << QStringLiteral("IO配置修改成功，重启控制器生效。");
    QTest::newRow("dac board, no virtual IO") << 0 << 0 << "2" << "9600"
                                              << R"({"serialAnalog":{"baudRate":9600,"port":2,"type":"DAC_ANAIO"},"simuNum":0})"
                                              << QStringLiteral("IO配置修改成功，重启控制器生效。");
    QTest::newRow("baud rate of two zeros") << 4 << 0 << "65535" << "00"
                                            << R"({"serialAnalog":{"baudRate":0,"port":65535,"type":"DAC_ANAIO"},"simuNum":4})"
                                            << QStringLiteral("IO配置修改成功，重启控制器生效。");
    QTest::newRow("port 0") << 1 << 0 << "0" << "9600" << QString() << portToast;
    QTest::newRow("port 65536") << 1 << 0 << "65536" << "9600" << QString() << portToast;
    QTest::newRow("port empty") << 1 << 0 << "" << "9600" << QString() << portToast;
    QTest::newRow("baud empty") << 1 << 0 << "1" << "" << QString() << baudToast;
    QTest::newRow("baud ten digits") << 1 << 0 << "1" << "1234567890" << QString() << baudToast;
    QTest::newRow("both wrong: the baud rate first") << 1 << 0 << "0" << "" << QString() << baudToast;
}

void TestParamPages::saveChecksThenSends()
{
    QFETCH(int, virtualIo);
    QFETCH(int, type);
    QFETCH(QString, port);
    QFETCH(QString, baud);
    QFETCH(QString, sent);
    QFETCH(QString, toast);
    // The controller's answer is in before the operator types.
    QVERIFY(hub->showIoConfigPage());
    QVERIFY(settle(robot, sim));
    sim->clearRequests();
    hub->slot_modifyIOConfigPage();
    ioCombo("combo_simuIONum")->setCurrentIndex(virtualIo);
    ioCombo("ANAIOType")->setCurrentIndex(type);
    ioEdit("ANAIOPort")->setText(port);
    ioEdit("ANAIObaudRate")->setText(baud);
    hub->slot_modifyIOConfigPage();
    QCOMPARE(toastTexts(), QStringList{toast});
    if (sent.isEmpty()) {
        QCOMPARE(io()->state(), ParamForm::Editing);
        QCOMPARE(ioEdit("ANAIOPort")->text(), port);
        QVERIFY(nothingSent(0x2F21));
        return;
    }
    QCOMPARE(io()->state(), ParamForm::View);
    QVERIFY(io()->saved());
    QVERIFY(!ioWidget("ANAIOPort")->isEnabled());
    QVERIFY(sim->waitFor(0x2F21, 1, 5000));
    QCOMPARE(payloads(sim, 0x2F21), QStringList{sent});
    // The controller keeps it and reports it back.
    QCOMPARE(sim->state().io.serialPort, port.toInt());
    QCOMPARE(sim->state().io.simuNum, virtualIo);
}

void TestParamPages::successToastOnlyOutsideTheGuide()
{
    for (int boot : {0, 2}) {
        App::ControllerModifyBoot = boot;
        TestSupport::clearToasts();
        hub->openIoConfigForGuide();
        QVERIFY(settle(robot, sim));
        QCOMPARE(io()->state(), ParamForm::Editing);
        hub->slot_modifyIOConfigPage();
        QVERIFY(io()->saved());
        QCOMPARE(toastTexts(), boot == 2 ? QStringList{QStringLiteral("IO配置修改成功，重启控制器生效。")} : QStringList());
        if (boot == 2)
            QCOMPARE(SnackbarMessage::messageList.first()->timer->interval(), 3000);
    }
}

void TestParamPages::replyShapes_data()
{
    QTest::addColumn<int>("odd");
    QTest::addColumn<QString>("count");        // label_IoNum
    QTest::addColumn<QStringList>("labels");   // visible board-model labels
    QTest::addColumn<int>("records");          // Robot::ioBoards
    QTest::addColumn<QList<int>>("types");     // their types
    QTest::addColumn<int>("kind");             // ioBoardKind
    QTest::newRow("two boards") << int(SimIoBoards::Plain) << "2"
                                << QStringList{"IO板1型号：R1", "IO板2型号：R1"} << 4 << QList<int>{1, 1, 0, 0} << 1;
    QTest::newRow("seven boards count four") << int(SimIoBoards::ManyBoards) << "4"
                                             << QStringList{"IO板1型号：R1", "IO板2型号：R1", "IO板3型号：R1", "IO板4型号：R1"}
                                             << 4 << QList<int>{1, 1, 1, 1} << 1;
    QTest::newRow("no port counts") << int(SimIoBoards::NoPortCounts) << "2"
                                    << QStringList{"IO板1型号：R1", "IO板2型号：R1"} << 0 << QList<int>{} << 1;
    QTest::newRow("a huatai board first") << int(SimIoBoards::HuataiBoard) << "2"
                                          << QStringList{"IO板1型号：华太", "IO板2型号：R1"} << 4 << QList<int>{2, 1, 0, 0} << 1;
}

void TestParamPages::replyShapes()
{
    QFETCH(int, odd);
    QFETCH(QString, count);
    QFETCH(QStringList, labels);
    QFETCH(int, records);
    QFETCH(QList<int>, types);
    QFETCH(int, kind);
    setIoBoardState(0, 0);
    robot->ioBoards.clear();
    sim->state().io.odd = SimIoBoards::Odd(odd);
    QVERIFY(hub->showIoConfigPage());
    QVERIFY(waitUntil([&] { return ioBoardCount() != 0; }, 5000));
    QVERIFY(settle(robot, sim));
    QCOMPARE(qobject_cast<QLabel *>(ioWidget("label_IoNum"))->text(), count);
    QStringList shown;
    for (int i = 1; i <= 4; ++i) {
        auto *label = qobject_cast<QLabel *>(io()->formWidget(QStringLiteral("label_IO%1Name_").arg(i)));
        if (label->isVisible())
            shown << label->text();
    }
    QCOMPARE(shown, labels);
    QCOMPARE(robot->ioBoards.size(), records);
    QList<int> got;
    for (const IoBoardConfig &b : robot->ioBoards)
        got << b.type;
    QCOMPARE(got, types);
    QCOMPARE(ioBoardType(), kind);
    QCOMPARE(ioBoardCount(), count.toInt());
    // The port lists never reach past the records there are.
    QComboBox box;
    hub->fillDinPortCombos({&box}, QStringLiteral("无"));
    int ports = 0;
    for (int b = 0; b < qMin(ioBoardCount(), robot->ioBoards.size()); ++b)
        ports += robot->ioBoards[b].digitalPortCounts.value(0);
    QCOMPARE(box.count(), 1 + ports);
}

void TestParamPages::secondReplyWithoutTypesKeepsTheKind()
{
    applyIoConfiguration(parsed(R"({"num":2,"portNum":[[8,8,0,0],[8,8,0,0]],"type":["R1","华太"]})"));
    QCOMPARE(ioBoardType(), 2);
    hub->slot_recNewIOConfig(R"({"num":2,"portNum":[[8,8,0,0],[8,8,0,0]],"type":["R1","华太"]})");
    QVERIFY(ioWidget("label_IO2Name_")->isVisibleTo(io()->page()));
    // Boards without types: the kind stays, the model labels go.
    const char *second = R"({"num":1,"portNum":[[8,8,0,0]]})";
    applyIoConfiguration(parsed(second));
    hub->slot_recNewIOConfig(second);
    QCOMPARE(ioBoardType(), 2);
    QCOMPARE(ioBoardCount(), 1);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(!io()->formWidget(QStringLiteral("label_IO%1Name_").arg(i))->isVisibleTo(io()->page()));
    // No boards: kind 0, four empty records; the missing values read 0.
    applyIoConfiguration(parsed(R"({})"));
    hub->slot_recNewIOConfig("{}");
    QCOMPARE(ioBoardType(), 0);
    QCOMPARE(robot->ioBoards.size(), 4);
    QCOMPARE(ioEdit("ANAIOPort")->text(), QStringLiteral("0"));
    QCOMPARE(ioCombo("ANAIOType")->currentIndex(), 0);
    QCOMPARE(ioCombo("combo_simuIONum")->currentIndex(), 0);
    // A count above 4, and a text where a number belongs: nothing breaks.
    ioCombo("combo_simuIONum")->setCurrentIndex(3);
    hub->slot_recNewIOConfig(R"({"num":"x","simuNum":9,"serialAnalog":{"port":"p","baudRate":1.9}})");
    QCOMPARE(ioCombo("combo_simuIONum")->currentIndex(), 3);
    QCOMPARE(ioEdit("ANAIOPort")->text(), QStringLiteral("0"));
    QCOMPARE(ioEdit("ANAIObaudRate")->text(), QStringLiteral("1"));
    hub->slot_recNewIOConfig("not json");
    QCOMPARE(ioEdit("ANAIObaudRate")->text(), QStringLiteral("1"));
}

void TestParamPages::everyReplyTellsTheIoScreens()
{
    QStringList order;
    connect(hub, &SetingWidget::signal_reflashOtherIOPortList, this, [&] { order << "ports"; });
    connect(hub, &SetingWidget::signal_reSetIoResetWidgetNums, this, [&] { order << "reset"; });
    int countSeen = -1;
    connect(hub, &SetingWidget::signal_reflashOtherIOPortList, this, [&] { countSeen = ioBoardCount(); });
    setIoBoardState(0, 0);
    robot->sendCommand(0x2F22, QByteArray());
    QVERIFY(waitUntil([&] { return order.size() == 2; }, 5000));
    QCOMPARE(order, (QStringList{"ports", "reset"}));
    // The boards were already in place when the screens were told.
    QCOMPARE(countSeen, 2);
    disconnect(hub, nullptr, this, nullptr);
}

void TestParamPages::portListsFollowTheBoards()
{
    // Before any configuration: the first item alone, also when empty.
    setIoBoardState(0, 0);
    robot->ioBoards.clear();
    QComboBox a, b;
    hub->fillDoutPortCombos({&a, nullptr, &b}, QStringLiteral("无"));
    QCOMPARE(a.count(), 1);
    QCOMPARE(b.itemText(0), QStringLiteral("无"));
    hub->fillDoutPortCombos({&a}, QString());
    QCOMPARE(a.count(), 1);
    QCOMPARE(a.itemText(0), QString());
    // Two boards of two outputs each, named by the controller.
    sim->state().io.ports = {{2, 2, 0, 0}, {2, 2, 0, 0}};
    sim->state().io.names[1] = QStringList{QStringLiteral("lamp"), QString(), QString(), QStringLiteral("horn")};
    QVERIFY(hub->showIoConfigPage());
    QVERIFY(waitUntil([&] { return robot->ioBoards.size() == 4 && robot->ioBoards[1].doutLabels.size() == 2; }, 5000));
    hub->fillDoutPortCombos({&a, nullptr, &b}, QStringLiteral("无"));
    const QStringList expected{QStringLiteral("无"), QStringLiteral("1-1 lamp"), QStringLiteral("1-2"),
                               QStringLiteral("2-1"), QStringLiteral("2-2 horn")};
    for (QComboBox *box : {&a, &b}) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, expected);
    }
}

void TestParamPages::guideStepStopsWhenTheLevelRefuses()
{
    App::userLevel = 1;
    App::ControllerModifyBoot = 2;
    hub->setCurrentIndex(0);
    const ParamForm::State before = io()->state();
    hub->slot_guideIOwinds();
    QCOMPARE(toastTexts(), QStringList{QStringLiteral("技术员无权进行IO配置操作！")});
    QCOMPARE(App::ControllerModifyBoot, 2);
    QCOMPARE(hub->currentIndex(), 0);
    QCOMPARE(io()->state(), before);
    QVERIFY(nothingSent(0x2F22));
}

void TestParamPages::guideStepOpensEditing()
{
    App::ControllerModifyBoot = 2;
    hub->slot_guideIOwinds();
    QCOMPARE(hub->currentIndex(), 6);
    QCOMPARE(io()->state(), ParamForm::Editing);
    QCOMPARE(App::ControllerModifyBoot, 0);
    // The guide's next step asks the form, not the caption.
    hub->slot_modifyIOConfigPage();
    QVERIFY(io()->saved());
    QVERIFY(sim->waitFor(0x2F21, 1, 5000));
    App::ControllerModifyBoot = 2;
}

void TestParamPages::ioStartupDelay()
{
    App::ioInitDone = true;
    QElapsedTimer clock;
    clock.start();
    hub->startIoInitDelay();
    QVERIFY(!App::ioInitDone);
    // A second start within the delay starts it again.
    QVERIFY(!waitUntil([] { return App::ioInitDone; }, 1000));
    clock.restart();
    hub->startIoInitDelay();
    QVERIFY(waitUntil([] { return App::ioInitDone; }, 6000));
    // A coarse timer may fire up to 5 % early.
    QVERIFY2(clock.elapsed() >= 2850, qPrintable(QString::number(clock.elapsed())));
}

void TestParamPages::reopeningReplacesUnsavedEdits()
{
    sim->state().io.serialPort = 5;
    QVERIFY(hub->showIoConfigPage());
    QVERIFY(settle(robot, sim));
    QCOMPARE(ioEdit("ANAIOPort")->text(), QStringLiteral("5"));
    hub->slot_modifyIOConfigPage();
    ioEdit("ANAIOPort")->setText(QStringLiteral("77"));
    QVERIFY(hub->showIoConfigPage());
    QCOMPARE(io()->state(), ParamForm::View);
    QVERIFY(settle(robot, sim));
    QCOMPARE(ioEdit("ANAIOPort")->text(), QStringLiteral("5"));
    QCOMPARE(sim->count(0x2F21), 0);
}

QTEST_MAIN(TestParamPages)
#include "tst_parampages.moc"
