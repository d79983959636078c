// Press-tending signal and handshake editors: the workstation handshakes
// (PH_DEALBEFOREPICK/DROP, PH_STARTPUNCH, PH_WAITPUNCHDONE), the after-deal
// notices, fixture open and close, waiting for a press-line input, setting a
// press-line output and multiple punching. Each kind carries its keyword,
// example and presets in its declaration; loading an instruction runs after
// the presets and wins. Every OK builds the instruction afresh from the
// class defaults and the page's operands.
#include "instructioneditors.h"
#include "press/presscommon.h"

#include "instructioneditor.h"

#include "command.h"

#include "ui_punchdealcommand.h"
#include "ui_punchdoutcommand.h"
#include "ui_punchfixturecommand.h"
#include "ui_punchmultiplecommand.h"
#include "ui_punchwaitdincommand.h"
#include "ui_punchworkstationcommand.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <map>

namespace {

// The press-tending forms share their centre, button bar, title and header
// names; a page names its upper widget and its buttons.
FrameRoles pressRoles(const QString &upper, const QString &ok, const QString &cancel)
{
    return {upper,
            QStringLiteral("m_pWidgetCenter"),
            QStringLiteral("widget"),
            QStringLiteral("m_pPhCmdLabel"),
            ok,
            cancel,
            {QStringLiteral("m_pLabelArgu"), QStringLiteral("m_pLabelPort"), QStringLiteral("m_pLabelComment")}};
}

EditorVariant keyword(const QString &exampleLabel, const QString &word, const QString &example)
{
    EditorVariant v;
    v.texts = {{QStringLiteral("m_pPhCmdLabel"), word}, {exampleLabel, example}};
    return v;
}

void declareWorkstation()
{
    EditorSpec s = EditorSpec::frame(QStringLiteral("PunchWorkstationCommand"),
                                     {PH_DEALBEFOREPICK, PH_DEALBEFOREDROP, PH_STARTPUNCH, PH_WAITPUNCHDONE},
                                     pressRoles(QStringLiteral("m_pPhWorkStationWidget"),
                                                QStringLiteral("m_pBtnPhWorkStationEnsure"),
                                                QStringLiteral("m_pBtnPhWorkStationCancel")))
                       .withForm<Ui_PunchWorkstationCommand>()
                       .keepingFormLooks()
                       .withoutBackgroundTask();
    const QString eg = QStringLiteral("m_pPhWorkstationEg");
    s.variants[PH_DEALBEFOREPICK] = keyword(eg, "PH_DEALBEFOREPICK", "示例：PH_DEALBEFOREPICK LOCAL/PREV");
    s.variants[PH_DEALBEFOREDROP] = keyword(eg, "PH_DEALBEFOREDROP", "示例：PH_DEALBEFOREDROP LOCAL/PREV");
    s.variants[PH_STARTPUNCH] = keyword(eg, "PH_STARTPUNCH", "示例：PH_STARTPUNCH LOCAL/PREV");
    s.variants[PH_WAITPUNCHDONE] = keyword(eg, "PH_WAITPUNCHDONE", "示例：PH_WAITPUNCHDONE LOCAL/PREV");
    s.rows = {RowBinding::choice(QStringLiteral("m_pPhWorkStation"), "workstation")};
    // Before pick the part comes from the previous station.
    s.onSetup = [](InstructionEditor &e) {
        setPresetIndex(e, "m_pPhWorkStation", e.typeCode() == PH_DEALBEFOREPICK ? 1 : 0);
    };
    s.onBuild = freshPunch({"workstation"});
    EditorDeclarations::instance().declare(s);
}

void declareDeal()
{
    EditorSpec s = EditorSpec::frame(QStringLiteral("PunchDealCommand"), {PH_DEALAFTERPICK, PH_DEALAFTERDROP},
                                     pressRoles(QStringLiteral("m_pPhDealWidget"),
                                                QStringLiteral("m_pBtnPhDealEnsure"),
                                                QStringLiteral("m_pBtnPhDealCancel")))
                       .withForm<Ui_PunchDealCommand>()
                       .keepingFormLooks()
                       .withoutBackgroundTask();
    const QString eg = QStringLiteral("m_pPhDealEg");
    s.variants[PH_DEALAFTERPICK] =
        keyword(eg, "PH_DEALAFTERPICK", "示例：PH_DEALAFTERPICK  LOCAL/PREV  NOTICE/UNNOTICE");
    s.variants[PH_DEALAFTERDROP] =
        keyword(eg, "PH_DEALAFTERDROP", "示例：PH_DEALAFTERDROP  LOCAL/PREV  NOTICE/UNNOTICE");
    s.rows = {RowBinding::choice(QStringLiteral("m_pPhWorkStation"), "workstation"),
              RowBinding::choice(QStringLiteral("m_pPhNotice"), "notice")};
    s.onSetup = [](InstructionEditor &e) {
        setPresetIndex(e, "m_pPhWorkStation", e.typeCode() == PH_DEALAFTERPICK ? 1 : 0);
        setPresetIndex(e, "m_pPhNotice", 0);
    };
    s.onBuild = freshPunch({"workstation", "notice"});
    EditorDeclarations::instance().declare(s);
}

bool waitTimeFits(const QString &text, const InstructionEditor &)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok && v >= 0 && v <= 9999;
}

void declareFixture()
{
    EditorSpec s = EditorSpec::frame(QStringLiteral("PunchFixtureCommand"), {PH_FIXTUREOPEN, PH_FIXTURECLOSE},
                                     pressRoles(QStringLiteral("m_pPhFixtureWidget"),
                                                QStringLiteral("m_pBtnPhFixtureEnsure"),
                                                QStringLiteral("m_pBtnPhFixtureCancel")))
                       .withForm<Ui_PunchFixtureCommand>()
                       .keepingFormLooks()
                       .withoutBackgroundTask();
    const QString eg = QStringLiteral("m_pPhFixtureEg");
    s.variants[PH_FIXTUREOPEN] = keyword(eg, "PH_FIXTUREOPEN", "示例：PH_FIXTUREOPEN  FIXTURE_ID = 1  0");
    s.variants[PH_FIXTURECLOSE] = keyword(eg, "PH_FIXTURECLOSE", "示例：PH_FIXTURECLOSE  FIXTURE_ID = 1  0");
    // A stored fixture other than 1 or 2 shows no selection, and OK then
    // refuses rather than writing fixture 0.
    s.rows = {RowBinding::choice(QStringLiteral("m_pPhFixtureNum"), "fixture").offset(1),
              RowBinding::text(QStringLiteral("m_pPhWaitTime"), "time", RowBinding::Int, QStringLiteral("any"))
                  .check(waitTimeFits, Refusal::message(QStringLiteral("等待时间参数错误！"), 3000, 1))};
    s.onSetup = [](InstructionEditor &e) {
        setPresetIndex(e, "m_pPhFixtureNum", 0);
        if (auto *t = qobject_cast<QLineEdit *>(e.formWidget(QStringLiteral("m_pPhWaitTime"))))
            t->setText(QStringLiteral("0"));
    };
    s.onBuild = freshPunch({"fixture", "time"});
    EditorDeclarations::instance().declare(s);
}

// The press row exists only for the two top-dead-centre inputs; the state
// row and the example move up when it goes.
void layoutWaitDin(InstructionEditor &e)
{
    auto *value = qobject_cast<QComboBox *>(e.formWidget(QStringLiteral("m_pPhWaitInValue")));
    const int index = value ? value->currentIndex() : -1;
    const bool press = index == 0 || index == 1;
    for (const char *name : {"m_pLabelArgu_4", "m_pLabelComment_4", "m_pPhWaitInNum"})
        if (QWidget *w = e.formWidget(QString::fromLatin1(name)))
            w->setVisible(press);
    const int y = press ? 111 : 74;
    const std::pair<const char *, QPoint> places[] = {{"m_pLabelArgu_3", QPoint(0, y)},
                                                      {"m_pLabelComment_3", QPoint(460, y)},
                                                      {"m_pPhWaitInState", QPoint(230, y + 1)},
                                                      {"m_pPhWaitDinEg", QPoint(0, y + 37)}};
    for (const auto &p : places)
        if (QWidget *w = e.formWidget(QString::fromLatin1(p.first)))
            w->move(scaledPoint(p.second));
}

void declareWaitDin()
{
    EditorSpec s = EditorSpec::frame(QStringLiteral("PunchWaitDinCommand"), {PH_WAITDIN},
                                     pressRoles(QStringLiteral("m_pPhWaitDinWidget"),
                                                QStringLiteral("m_pBtnPhWaitDinEnsure"),
                                                QStringLiteral("m_pBtnPhWaitDinCancel")))
                       .withForm<Ui_PunchWaitDinCommand>()
                       .keepingFormLooks()
                       .withoutBackgroundTask();
    const QString value = QStringLiteral("m_pPhWaitInValue");
    s.rows = {RowBinding::choice(value, "waitInValue"),
              RowBinding::choice(QStringLiteral("m_pPhWaitInNum"), "ID")
                  .offset(1)
                  .activeWhen(value, {0, 1})
                  .hiddenWhenInactive()
                  .whenInactive(1),
              RowBinding::choice(QStringLiteral("m_pPhWaitInState"), "waitInState")};
    s.onSetup = [value](InstructionEditor &e) {
        if (auto *box = qobject_cast<QComboBox *>(e.formWidget(value)))
            QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                             [&e](int) { layoutWaitDin(e); });
        layoutWaitDin(e);
    };
    s.onBuild = freshPunch({"waitInValue", "ID", "waitInState"});
    EditorDeclarations::instance().declare(s);
}

void declareDout()
{
    EditorSpec s = EditorSpec::frame(QStringLiteral("PunchDoutCommand"), {PH_DOUT},
                                     pressRoles(QStringLiteral("m_pPhDoutWidget"),
                                                QStringLiteral("m_pBtnPhDoutEnsure"),
                                                QStringLiteral("m_pBtnPhDoutCancel")))
                       .withForm<Ui_PunchDoutCommand>()
                       .keepingFormLooks()
                       .withoutBackgroundTask();
    s.rows = {RowBinding::choice(QStringLiteral("m_pPhDoutValue"), "outValue"),
              RowBinding::choice(QStringLiteral("m_pPhDoutState"), "outState")};
    s.onBuild = freshPunch({"outValue", "outState"});
    EditorDeclarations::instance().declare(s);
}

void declareMultiple()
{
    EditorSpec s = EditorSpec::frame(QStringLiteral("PunchMultipleCommand"), {PH_MULTIPLEPUNON, PH_MULTIPLEPUNOFF},
                                     pressRoles(QStringLiteral("m_pPhMultipleWidget"),
                                                QStringLiteral("m_pBtnPhMultipleEnsure"),
                                                QStringLiteral("m_pBtnPhMultipleCancel")))
                       .withForm<Ui_PunchMultipleCommand>()
                       .keepingFormLooks()
                       .withoutBackgroundTask();
    const QString eg = QStringLiteral("m_pPhMultipleEg");
    s.variants[PH_MULTIPLEPUNON] = keyword(eg, "PH_MULTIPLEPUNON", "示例：PH_MULTIPLEPUNON  ID = 1  LOCAL/PREV");
    s.variants[PH_MULTIPLEPUNOFF] = keyword(eg, "PH_MULTIPLEPUNOFF", "示例：PH_MULTIPLEPUNOFF  ID = 1  LOCAL/PREV");
    s.rows = {RowBinding::choice(QStringLiteral("m_pPhMultipleNum"), "ID").offset(1),
              RowBinding::choice(QStringLiteral("m_pPhMultipleNum_2"), "workstation")};
    s.onSetup = [](InstructionEditor &e) {
        setPresetIndex(e, "m_pPhMultipleNum", 0);
        setPresetIndex(e, "m_pPhMultipleNum_2", 0);
    };
    s.onBuild = freshPunch({"ID", "workstation"});
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declarePressEditors()
{
    declareWorkstation();
    declareDeal();
    declareFixture();
    declareWaitDin();
    declareDout();
    declareMultiple();
    declarePressPositionEditor();
    declareSetPosMsgEditor();
    declareWindowEditor();
}
