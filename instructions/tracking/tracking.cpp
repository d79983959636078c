// Seam-search and arc-tracking editors: SEARCH_OFF, SEARCH_START,
// SEARCH_STATIC, SEARCH_DYNAMIC (with its search-point panel), SEARCH_CALC
// (with its point selection), SEARCH_END, SEARCH_OFFSET, SEARCH_OFFSETEND
// and ARCTRACKON/ARCTRACKOFF. Every ID and table number is a list of 1 to
// 99; a loaded number outside it leaves no selection and OK refuses.
#include "tracking/searchpointpanel.h"
#include "tracking/trackingrules.h"
#include "instructioneditors.h"

#include "editorstack.h"
#include "instructioneditor.h"

#include "app.h"
#include "command.h"
#include "snackbarmessage.h"
#include "validators.h"

#include "ui_arctrackcommand.h"
#include "ui_searchcalccommand.h"
#include "ui_searchdynamiccommand.h"
#include "ui_searchendcommand.h"
#include "ui_searchoffcommand.h"
#include "ui_searchoffsetcommand.h"
#include "ui_searchoffsetendcommand.h"
#include "ui_searchstartcommand.h"
#include "ui_searchstaticcommand.h"

#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("WeldingCMD", text);
}

// A number list 1..99 whose entry i stores i + 1.
RowBinding idRow(const QString &widget, const std::string &field, int last = 99)
{
    RowBinding r = RowBinding::choice(widget, field).offset(1);
    r.list = EditorList::numbers(1, last);
    return r;
}

// A point-kind combo ("P", "GP", "E", "GE") and its name list, loaded from
// the stored name's prefix; a name the list lacks leaves no selection.
const std::vector<std::pair<QString, int>> &kindPrefixes()
{
    static const std::vector<std::pair<QString, int>> p = {
        {QStringLiteral("GP"), 1}, {QStringLiteral("GE"), 3}, {QStringLiteral("P"), 0}, {QStringLiteral("E"), 2}};
    return p;
}

std::map<int, EditorList> kindLists()
{
    return {{0, EditorList::jobPoints(1)},
            {1, EditorList::globalPoints(QStringLiteral("GP"))},
            {2, EditorList::jobPoints(2)},
            {3, EditorList::globalPoints(QStringLiteral("GE"))}};
}

// A point numbered 000 names no point: OK ends without a word.
bool isNumberedPoint(const QString &name, const InstructionEditor &)
{
    return isValidPointIndex(name.right(3));
}

std::vector<RowBinding> pointRows(const QString &kind, const QString &names, const std::string &field,
                                  const Refusal &empty)
{
    return {RowBinding::choice(kind, std::string()).loadFromPrefix(field, kindPrefixes()),
            RowBinding::namesBy(names, field, kind, kindLists()).refusedWith(empty).check(isNumberedPoint,
                                                                                         Refusal::silent())};
}

Refusal noVariable()
{
    return Refusal::message(QStringLiteral("当前没有可选变量，请返回添加"));
}

// The delay of a parameter table: 0 to 10 s; no number counts as 0.
RowBinding delayRow(const QString &widget, const Refusal &refusal)
{
    return RowBinding::text(widget, "delay", RowBinding::Double, QString())
        .check([](const QString &t, const InstructionEditor &) { return isTableDelay(t); }, refusal)
        .keptExact();
}

void declareSimplePages()
{
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("SearchOffCommand"), {SEARCH_OFF},
                              {"m_pOFFWidgetMBG", "m_pOFFWidgetCenter", "widget_25", "m_pOFFCommand",
                               "m_pBtnOFFEnsure", "m_pBtnOFFCancel",
                               {"m_pLabelOFFArgu", "m_pLabelOFFPort", "m_pLabelOFFComment"}})
                .withForm<Ui_SearchOffCommand>()
                .restylingDigitalEdits()
                .withDebugLines(QString(), QString());
        s.rows = {idRow("m_pOFFNetID", "m_searchNetID")};
        EditorDeclarations::instance().declare(s);
    }
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("SearchStartCommand"), {SEARCH_START},
                              {"m_pSEARCHSTARTWidgetMBG", "m_pSEARCHSTARTWidgetCenter", "widget_SEARCHSTART",
                               "m_pSEARCHSTARTCommand", "m_pBtnSEARCHSTARTEnsure", "m_pBtnSEARCHSTARTCancel",
                               {"m_pLabelSEARCHSTARTArgu", "m_pLabelSEARCHSTARTPort", "m_pLabelSEARCHSTARTComment"}})
                .withForm<Ui_SearchStartCommand>()
                .restylingDigitalEdits()
                .withDebugLines(QString(), QString());
        s.rows = {idRow("m_searchID", "ID"), RowBinding::choice("m_searchSenseType", "senseType")};
        EditorDeclarations::instance().declare(s);
    }
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("SearchEndCommand"), {SEARCH_END},
                              {"m_pSearchEndWidgetMBG", "m_pSearchEndWidgetCenter", "widget_28",
                               "m_pSearchEndCommand", "m_pBtnEndEnsure", "m_pBtnEndCancel",
                               {"m_pLabelSearchEndArgu", "m_pLabelSearchEndPort", "m_pLabelSearchEndComment"}})
                .withForm<Ui_SearchEndCommand>()
                .restylingDigitalEdits()
                .withDebugLines(QString(), QString());
        s.rows = {idRow("m_pSearchEndID", "ID")};
        EditorDeclarations::instance().declare(s);
    }
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("SearchOffsetendCommand"), {SEARCH_OFFSETEND},
                              {"m_pOffSetEndWidgetMBG", "m_pOffSetEndWidgetCenter", "widget_30", "m_pOffSetEndCmd",
                               "m_pBtnOffSetEndEnsure", "m_pBtnOffSetEndCancel", {"m_pLabelOffSetEndArgu"}})
                .withForm<Ui_SearchOffsetendCommand>()
                .restylingDigitalEdits()
                .withDebugLines(QString(), QString());
        EditorDeclarations::instance().declare(s);
    }
    {
        EditorSpec s =
            EditorSpec::frame(QStringLiteral("ArcTrackCommand"), {ARCTRACKON, ARCTRACKOFF},
                              {"m_pARCTRACKcmdWidgetMBG", "m_pARCTRACKWidgetCenter", "widget_ARCTRACK",
                               "m_pARCTRACKCmd", "m_pBtnARCTRACKEnsure", "m_pBtnARCTRACKCancel",
                               {"m_pLabelARCTRACKArgu", "m_pLabelARCTRACKPort", "m_pLabelARCTRACKComment"}})
                .withForm<Ui_ArcTrackCommand>()
                .restylingDigitalEdits()
                .withDebugLines(QString(), QString());
        s.variants[ARCTRACKON].texts = {{"m_pARCTRACKCmd", "ARCTRACKON"},
                                        {"m_pLabelARCTRACKExample", "示例：ARCTRACKON ID = 1"}};
        s.variants[ARCTRACKOFF].texts = {{"m_pARCTRACKCmd", "ARCTRACKOFF"},
                                         {"m_pLabelARCTRACKExample", "示例：ARCTRACKOFF ID = 1"}};
        s.rows = {idRow("m_pARCTRACKID", "ID")};
        EditorDeclarations::instance().declare(s);
    }
}

void declareStatic()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("SearchStaticCommand"), {SEARCH_STATIC},
                          {"m_pSEARCHWidgetMBG", "m_pSEARCHWidgetCenter", "widget_SEARCH", "m_pSEARCHCommand",
                           "m_pBtnSEARCHEnsure", "m_pBtnSEARCHCancel",
                           {"m_pLabelSEARCHArgu", "m_pLabelSEARCHPort", "m_pLabelSEARCHComment"}})
            .withForm<Ui_SearchStaticCommand>()
            .restylingDigitalEdits()
            .withDebugLines(QString(), QString());
    s.rows = {idRow("m_searchID_2", "ID"), idRow("m_searchTableID", "tableID")};
    for (const RowBinding &r : pointRows("m_searchPos", "m_searchPosName", "positionOutId", noVariable()))
        s.rows.push_back(r);
    s.rows.push_back(delayRow("m_searchTableDelay", Refusal::message(QStringLiteral("参数表延时参数错误"))));
    s.onSetup = [](InstructionEditor &e) {
        if (!e.isModifying())
            if (auto *d = qobject_cast<QLineEdit *>(e.formWidget("m_searchTableDelay")))
                d->setText(QStringLiteral("0.1"));
    };
    EditorDeclarations::instance().declare(s);
}

void declareOffset()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("SearchOffsetCommand"), {SEARCH_OFFSET},
                          {"m_pOffSetWidgetMBG", "m_pOffSetWidgetCenter", "widget_29", "m_pOffSetCommand",
                           "m_pBtnOffSetEnsure", "m_pBtnOffSetCancel",
                           {"m_pLabelOffSetArgu", "m_pLabelOffSetPort", "m_pLabelOffSetComment"}})
            .withForm<Ui_SearchOffsetCommand>()
            .restylingDigitalEdits()
            .withDebugLines(QString(), QString());
    // Only P and GP points: an E or GE name keeps no selection and is refused.
    s.rows = {RowBinding::choice("m_offsetPointType", std::string())
                  .loadFromPrefix("position1Id", {{QStringLiteral("GP"), 1}, {QStringLiteral("P"), 0}}),
              RowBinding::namesBy("m_offsetPosName", "position1Id", "m_offsetPointType",
                                  {{0, EditorList::jobPoints(1)}, {1, EditorList::globalPoints(QStringLiteral("GP"))}})
                  .refusedWith(noVariable())
                  .check(isNumberedPoint, Refusal::silent())};
    EditorDeclarations::instance().declare(s);
}

void declareCalc()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("SearchCalcCommand"), {SEARCH_CALC},
                          {"m_pSearchCalcWidgetMBG", "m_pSearchCalcWidgetCenter", "widget_3", "m_pSearchCalcCmd",
                           "m_pBtnCALCEnsure", "m_pBtnCALCCancel",
                           {"m_pLSearchCalcArgu", "m_pLSearchCalcPort", "m_pLSearchCalcComment"}})
            .withForm<Ui_SearchCalcCommand>()
            .restylingDigitalEdits()
            .withDebugLines(QString(), QString());
    const QStringList watches{QStringLiteral("m_searchPortType"), QStringLiteral("m_searchCalculType")};
    const auto shape = [](const InstructionEditor &e) {
        return calcShape(e.choiceCode(QStringLiteral("m_searchPortType")),
                         e.choiceCode(QStringLiteral("m_searchCalculType")));
    };
    s.rows = {RowBinding::choice("m_searchPortType", "artifactType"),
              RowBinding::choice("m_searchCalculType", "calculType")
                  .activeWhen("m_searchPortType", {0})
                  .hiddenWhenInactive(),
              RowBinding::choice("m_searchCalculType_2", "calculType")
                  .activeWhen("m_searchPortType", {1})
                  .hiddenWhenInactive()};
    for (int k = 1; k <= 6; ++k) {
        const std::string field = "position" + std::to_string(k) + "Id";
        const QString message = QStringLiteral("点%1当前没有可选变量，请返回添加").arg(k);
        std::vector<RowBinding> rows = pointRows(QStringLiteral("m_point%1Type").arg(k),
                                                 QStringLiteral("m_calcPos%1Name").arg(k), field,
                                                 Refusal::message(message));
        rows[1].activeIf(watches, [shape, k](const InstructionEditor &e) { return shape(e).points >= k; })
            .whenInactive("");
        for (const RowBinding &r : rows)
            s.rows.push_back(r);
    }
    // The output point comes before the length: an empty output list is
    // reported and a bad length after it as well.
    std::vector<RowBinding> out = pointRows("m_pointOutType", "m_calcPosOutName", "positionOutId",
                                            Refusal::message(QStringLiteral("输出偏移结果当前没有可选变量，请返回添加")));
    out[1].activeIf(watches, [shape](const InstructionEditor &e) { return shape(e).toPoint; }).whenInactive("");
    out[1].refusal = out[1].refusal.andGoOn();
    for (const RowBinding &r : out)
        s.rows.push_back(r);
    RowBinding length = RowBinding::text("m_length", "length", RowBinding::Double, QString())
                            .activeIf(watches, [shape](const InstructionEditor &e) { return shape(e).length; })
                            .whenInactive(0.0)
                            .check([](const QString &t, const InstructionEditor &) { return isCalcLength(t); },
                                   Refusal::message(QStringLiteral("长度参数错误")))
                            .shown('f', 2)
                            .keptExact();
    length.toStored = [](const QString &t) { return QString::number(roundedLength(t), 'f', 2); };
    s.rows.push_back(length);
    RowBinding coord = idRow("m_searchCoord", "coordNum", 999);
    coord.activeIf(watches, [shape](const InstructionEditor &e) { return !shape(e).toPoint; }).whenInactive(1);
    s.rows.push_back(coord);
    // The input points sit on a page of their own over the form.
    s.onSetup = [](InstructionEditor &e) {
        QWidget *points = e.formWidget(QStringLiteral("widget_13"));
        auto *open = qobject_cast<QPushButton *>(e.formWidget(QStringLiteral("m_pBtnPoint")));
        auto *back = qobject_cast<QPushButton *>(e.formWidget(QStringLiteral("m_pBtnPointEnsure")));
        if (!points || !open || !back)
            return;
        points->hide();
        QObject::connect(open, &QPushButton::clicked, points, [points] {
            points->show();
            points->raise();
        });
        QObject::connect(back, &QPushButton::clicked, points, &QWidget::hide);
    };
    EditorDeclarations::instance().declare(s);
}

// The speed hint: from 2 up to the controller's maximum as known now.
void showSpeedRange(const InstructionEditor &e)
{
    if (auto *hint = e.findChild<QLabel *>(QStringLiteral("m_pLSearchDynamicComment_6")))
        hint->setText(tr("2-") + QString::number(App::decareMaxVel, 'g', 6));
}

void declareDynamic()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("SearchDynamicCommand"), {SEARCH_DYNAMIC},
                          {"m_pSearchDynamicWidgetMBG", "m_pSearchDynamicWidgetCenter", "widget_4",
                           "m_pSearchDynamicCmd", "m_pBtnDYNAMICEnsure", "m_pBtnDYNAMICCancel",
                           {"m_pSearchDynamicArgu", "m_pSearchDynamicArgu_10", "m_pLSearchDynamicPort",
                           "m_pLSearchDynamicComment"}})
            .withForm<Ui_SearchDynamicCommand>()
            .restylingDigitalEdits()
            .withDebugLines(QString(), QString());
    s.comboExempt = QStringList{QStringLiteral("comboxValuePos")};
    s.point.source = QStringLiteral("m_pointType");
    s.point.local = QStringLiteral("m_PosName");
    s.point.global = QStringLiteral("m_GPosName");
    s.point.variable = QStringLiteral("comboxValuePos");
    s.point.label = QStringLiteral("m_pLSearchDynamicComment_2");
    s.point.field = "position1Id";
    const QString effect = QStringLiteral("m_pointEffet");
    RowBinding table = idRow("m_dynamicTableID", "tableID");
    table.activeWhen(effect, {1}).whenInactive(1);
    // OK checks the delay or the speed, smoothing and acceleration first,
    // then the search point, then the output position.
    s.pointAfterOperands = true;
    RowBinding outKind = pointRows("comboxPosChange", "m_PosOutName", "positionOutId", noVariable())[0];
    outKind.checkedAfterOperands();
    RowBinding out = pointRows("comboxPosChange", "m_PosOutName", "positionOutId", noVariable())[1];
    out.activeWhen(effect, {1}).whenInactive("").checkedAfterOperands();
    s.rows = {idRow("m_dynamicID", "ID"),
              RowBinding::choice(effect, "pointEffet"),
              table,
              delayRow("m_pDynamicDelay", Refusal::message(QStringLiteral("参数表延时参数错误")))
                  .activeWhen(effect, {1})
                  .whenInactive(0.0),
              outKind,
              out};
    // The preparation point's speed, smoothing and acceleration.
    OperandRow v = OperandRow::make("ParaV", "comboxSourceVel", "m_pDynamicV", "comboxValueVel",
                                    "m_pLSearchDynamicComment_6", QString(), QString());
    v.refusal = Refusal::message(QStringLiteral("速度参数错误"));
    v.check(
        [](const QString &t, const InstructionEditor &e) {
            showSpeedRange(e);
            if (isSpeedInRange(t, App::decareMaxVel))
                return true;
            SnackbarMessage::showMessage(App::decareMaxVel > 0 ? tr("速度参数错误")
                                                               : tr("速度参数错误：控制器最大速度未知"),
                                         5000, 1, true);
            return false;
        },
        Refusal::silent());
    OperandRow pl = OperandRow::make("ParaPL", "comboxSourcePl", "m_pDynamicPL", "comboxValuePl",
                                     "m_pLSearchDynamicComment_7", QString(), QStringLiteral("0"),
                                     OperandSources::IntegerOnly);
    pl.refusal = Refusal::message(QStringLiteral("平滑参数错误"));
    pl.check([](const QString &t, const InstructionEditor &) { return isSmoothingText(t); }, pl.refusal);
    OperandRow acc = OperandRow::make("ParaACC", "comboxSourceAcc", "m_pDynamicACC", "comboxValueAcc",
                                      "m_pLSearchDynamicComment_8", QString(), QString());
    acc.refusal = Refusal::message(QStringLiteral("加速度参数错误"));
    acc.check([](const QString &t, const InstructionEditor &) { return isPercentNumber(t); }, acc.refusal);
    for (OperandRow *o : {&v, &pl, &acc})
        s.operands.push_back(o->activeWhen(effect, {0}).keptExact());
    s.onSetup = [](InstructionEditor &e) {
        showSpeedRange(e);
        SearchPointPanel::attach(e);
    };
    // A global point only once the controller answered for it.
    s.globalPointKnown = [](const InstructionEditor &e, const QString &name) {
        const SearchPointPanel *panel = SearchPointPanel::of(&e);
        return panel && panel->globalPointKnown(name);
    };
    // The speed is in mm/s.
    s.onBuild = [](InstructionEditor &, Json::Value &json) {
        if (json["ParaV"].isObject())
            json["ParaV"]["m_vUnit"] = 1;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declareTrackingEditors()
{
    // The seam-search and arc-tracking pages open in one stacked frame.
    EditorStacks::assign(QStringLiteral("WeldingCMD"),
                         {QStringLiteral("SearchOffCommand"), QStringLiteral("SearchStartCommand"),
                          QStringLiteral("SearchStaticCommand"), QStringLiteral("SearchDynamicCommand"),
                          QStringLiteral("SearchCalcCommand"), QStringLiteral("SearchEndCommand"),
                          QStringLiteral("SearchOffsetCommand"), QStringLiteral("SearchOffsetendCommand"),
                          QStringLiteral("ArcTrackCommand")});
    declareSimplePages();
    declareStatic();
    declareOffset();
    declareCalc();
    declareDynamic();
}
