// Position-variable and frame instructions: TOFFSETON and TOFFSETOFF,
// COPYPOS, the whole-point arithmetic POSADDALL/POSSUBALL/POSSETALL,
// READPOS, POSADD/POSSUB/POSSET and USERFRAME_SET/TOOLFRAME_SET. Point kinds
// and per-axis operand rows are the mechanism's (pointkinds.h,
// axisoperands.h); the frame table is the pages' own small widget.
#include "instructioneditors.h"

#include "instructioneditor.h"

#include "app.h"
#include "editoraxes.h"
#include "axisoperands.h"
#include "command.h"
#include "editorvalidators.h"
#include "helpers.h"
#include "pointkinds.h"
#include "positions/positionvaluepanel.h"
#include "positions/wholepointvalues.h"
#include "robot.h"
#include "snackbarmessage.h"

#include "ui_posaddcommand.h"
#include "ui_posvarcopyposcommand.h"
#include "ui_posvarposaddallcommand.h"
#include "ui_readcurposinsert.h"
#include "ui_toffsetoffcommand.h"
#include "ui_toffsetoncommand.h"
#include "ui_userframesetcommand.h"
#include "jsonread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>

#include <algorithm>

namespace {

template <class T> T *w(const InstructionEditor &e, const QString &name)
{
    return qobject_cast<T *>(e.formWidget(name));
}

PointCodec::AngleUnit unit()
{
    return App::isDeg ? PointCodec::AngleUnit::Degrees : PointCodec::AngleUnit::Radians;
}

void toast(const char *context, const char *text, int msecs = 5000, int logType = 1)
{
    SnackbarMessage::showMessage(QCoreApplication::translate(context, text), msecs, logType, true);
}

// ------------------------------------------------------------ frame table

// One row of four cells, "关节坐标" .. "用户坐标"; the current column is
// the frame.
void setupFrameTable(QTableWidget *table, const char *context)
{
    if (!table)
        return;
    table->setRowCount(1);
    table->setColumnCount(4);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    static const char *const names[] = {"关节坐标", "直角坐标", "工具坐标", "用户坐标"};
    for (int c = 0; c < 4; ++c) {
        auto *item = new QTableWidgetItem(QCoreApplication::translate(context, names[c]));
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(0, c, item);
        table->setColumnWidth(c, table->width() / 4);
    }
    table->setCurrentCell(0, 0);
}

int tableFrame(const InstructionEditor &e, const QString &name)
{
    auto *table = w<QTableWidget>(e, name);
    return table ? std::max(0, table->currentColumn()) : 0;
}

void selectTableFrame(const InstructionEditor &e, const QString &name, int frame)
{
    if (auto *table = w<QTableWidget>(e, name))
        if (frame >= 0 && frame < 4)
            table->setCurrentCell(0, frame);
}

AxisOperandRows *axisRows(const InstructionEditor &e)
{
    return e.findChild<AxisOperandRows *>();
}

// ------------------------------------------------------------ point kinds

// A kind combo shows `kinds` in order: the index of a kind, and the kind
// of the current index.
int kindIndex(const std::vector<int> &kinds, int kind)
{
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == kind)
            return int(i);
    return -1;
}

int shownKind(const InstructionEditor &e, const QString &box)
{
    return e.choiceCode(box);
}

// How a stored local P name that the list lacks is looked for again (the
// point copy's source and target): as stored with one blank added, and then
// also without its last character.
enum class LocalNameFallback { None, Blank, BlankThenShorter };

void selectPoint(InstructionEditor &e, const QString &kindBox, const QString &nameBox, const std::vector<int> &kinds,
                 const PointKinds::Loaded &loaded, LocalNameFallback fallback = LocalNameFallback::None)
{
    auto *kind = w<QComboBox>(e, kindBox);
    auto *names = w<QComboBox>(e, nameBox);
    const int index = kindIndex(kinds, loaded.kind);
    if (!kind || !names || index < 0)
        return;
    kind->setCurrentIndex(index);
    e.refreshDependents(kindBox);
    if (loaded.name.isEmpty())
        return;
    const auto find = [names](const QString &text) {
        return names->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    };
    int found = find(loaded.name);
    if (found < 0 && loaded.kind == PointKinds::LocalP && fallback != LocalNameFallback::None) {
        const QString blank = loaded.name + QLatin1Char(' ');
        found = find(blank);
        if (found < 0 && fallback == LocalNameFallback::BlankThenShorter)
            found = find(blank.left(blank.size() - 2));
    }
    names->setCurrentIndex(found);
}

// A background-task program has no local points: its kind lists offer only
// the kinds it accepts (the others stay in the list, unreachable, so the
// codes keep their places), starting at the first offered one.
void offerTaskKinds(InstructionEditor &e, const QString &kindBox, const std::vector<int> &kinds)
{
    auto *box = w<QComboBox>(e, kindBox);
    auto *model = box ? qobject_cast<QStandardItemModel *>(box->model()) : nullptr;
    auto *view = box ? qobject_cast<QListView *>(box->view()) : nullptr;
    if (!model || !view || !e.sink() || !e.sink()->isBackgroundTask())
        return;
    int first = -1;
    for (int i = 0; i < int(kinds.size()) && i < box->count(); ++i) {
        const bool offered = !PointKinds::isJobLocal(kinds[size_t(i)]);
        if (QStandardItem *item = model->item(i))
            item->setEnabled(offered);
        view->setRowHidden(i, !offered);
        if (offered && first < 0)
            first = i;
    }
    if (first >= 0 && PointKinds::isJobLocal(kinds[size_t(std::max(0, box->currentIndex()))]))
        box->setCurrentIndex(first);
    e.refreshDependents(kindBox);
}

// Stores the shown point; false (after telling the operator) when it
// cannot be stored.
bool storePoint(InstructionEditor &e, const QString &kindBox, const QString &nameBox, Json::Value &json,
                const PointKinds::Keys &keys, const char *context)
{
    const int kind = shownKind(e, kindBox);
    if (e.sink() && e.sink()->isBackgroundTask() && PointKinds::isJobLocal(kind)) {
        // A background-task program has no local points: never let such a
        // point turn into something else (an empty name reads the current
        // position).
        toast(context, "后台任务程序不能使用局部位置变量，请修改！");
        return false;
    }
    auto *names = w<QComboBox>(e, nameBox);
    switch (PointKinds::store(kind, names ? names->currentText() : QString(), json, keys)) {
    case PointKinds::Stored::Ok: return true;
    case PointKinds::Stored::NoName: toast(context, "当前没有可选变量，请返回添加"); return false;
    case PointKinds::Stored::BadNumber: toast(context, "位置变量编号须为1-999，请修改！"); return false;
    }
    return false;
}

RowBinding kindRow(const QString &box, const std::vector<int> &kinds)
{
    RowBinding r = RowBinding::choice(box, std::string(), kinds);
    r.list = PointKinds::choiceList(kinds);
    return r;
}

// The name row is checked by storePoint (with the page's own messages),
// never by the row table.
RowBinding pointNameRow(const QString &box, const QString &kindBox)
{
    return RowBinding::namesBy(box, std::string(), kindBox, PointKinds::nameLists()).checkedOnlyWhen(kindBox, {-1});
}

const std::vector<std::pair<QString, int>> kFrameCodes = {
    {QStringLiteral("RF"), 0}, {QStringLiteral("BF"), 1}, {QStringLiteral("TF"), 2}, {QStringLiteral("UF"), 3}};

// ------------------------------------------------------------ TOFFSETON / TOFFSETOFF

void declareToffsetOn()
{
    static const char *const ctx = "ToffsetonCommand";
    EditorSpec s =
        EditorSpec::frame(QString::fromLatin1(ctx), {TOFFSETON},
                          {"m_pTOFFSETONWidgetback", "m_pTOFFSETONCenterback", "TOFFSETONback", "m_pTOFFSETONTitle",
                           "m_pBtnTOFFSETONCmdEnsure", "m_pBtnTOFFSETONCancel", {"m_pTOFFSETONAxlelabel",
                           "m_pTOFFSETONVarTypelabel", "m_pTOFFSETONVarVaule"}})
            .withForm<Ui_ToffsetonCommand>()
            .describedAs(QStringLiteral("轨迹偏移开始指令页面"));
    s.restyleDigitalEdits = true;
    s.backgroundTask = false;
    s.onSetup = [](InstructionEditor &e) {
        std::vector<AxisOperandRowNames> names;
        for (int n = 1; n <= 7; ++n)
            names.push_back({QStringLiteral("TOFFSETON_labelAxis%1").arg(n), QStringLiteral("m_TOFFSETONVType%1").arg(n),
                             QStringLiteral("m_TOFFSETONEdit%1").arg(n), QStringLiteral("m_TOFFSETONVName%1").arg(n)});
        auto *rows = new AxisOperandRows(&e, names, e.sink());
        rows->setAngleRows({3, 4, 5, 6});
        rows->setConstantRule(QStringLiteral("signed3Decimals"), -50000, 50000);
        auto *table = w<QTableWidget>(e, QStringLiteral("m_TOFFSETONCoordType"));
        setupFrameTable(table, ctx);
        // The two-axis SCARA and the single-axis robot keep the joint cell
        // alone.
        const int type = int(Robot::getInstance()->robotType);
        if (table && (type == R_SCARA_TWOAXIS || type == R_GENERAL_1S)) {
            for (int c = 1; c < 4; ++c)
                table->setColumnWidth(c, 0);
            table->setColumnWidth(0, 150);
            table->setGeometry(10, 42, 150, 36);
        }
        if (table)
            QObject::connect(table, &QTableWidget::currentCellChanged, rows,
                             [rows](int, int column) { rows->setFrame(column); });
    };
    s.onLoad = [](InstructionEditor &e, const Json::Value &json) {
        const int frame = frameOfCode(JsonRead::textOf(json, "coord"));
        selectTableFrame(e, QStringLiteral("m_TOFFSETONCoordType"), frame);
        if (AxisOperandRows *rows = axisRows(e))
            rows->load(json["datatype"], json["calData"], unit());
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        AxisOperandRows *rows = axisRows(e);
        if (!rows || !rows->check(QString::fromLatin1(ctx)))
            return false;
        json["coord"] = frameCode(tableFrame(e, QStringLiteral("m_TOFFSETONCoordType"))).toStdString();
        rows->write(json, unit());
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

void declareToffsetOff()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("TOFFSetOFFCommand"), {TOFFSETOFF},
                          {"m_pTOFFSETOFFWidgetMainBackground", "m_pWidgetTOFFSETOFFCenter", "TOFFSETOFFback",
                           "m_pTOFFSETOFFTitleLabel", "m_pBtnTOFFSETOFFCmdEnsure", "m_pBtnTOFFSETOFFCancel",
                           {"m_pLabelTOFFSETOFFArgu"}})
            .withForm<Ui_TOFFSetOFFCommand>()
            .describedAs(QStringLiteral("轨迹偏移结束指令页面"));
    s.backgroundTask = false;
    // The instruction has no operands: it is rebuilt from the defaults, only
    // the commented-out state carries over.
    s.onBuild = [](InstructionEditor &, Json::Value &json) {
        json["coord"] = "RF";
        Json::Value data(Json::arrayValue), types(Json::arrayValue);
        for (int i = 0; i < 7; ++i) {
            data.append("0");
            types.append(0);
        }
        json["calData"] = data;
        json["datatype"] = types;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

// ------------------------------------------------------------ COPYPOS

const PointKinds::Keys kCopySource{"cpposId", "cppostype", "cpposname"};
const PointKinds::Keys kCopyTarget{"cpdposId", "cpdpostype", "cpdposname"};

QCheckBox *axisBox(const InstructionEditor &e, int axis)
{
    return w<QCheckBox>(e, QStringLiteral("checkBox%1").arg(axis));
}

// A side counts as an E point when its kind or its name begins with "E" or
// "GE"; the current position never does.
bool sideIsE(const InstructionEditor &e, const char *kindBox, const char *nameBox)
{
    if (e.choiceCode(QString::fromLatin1(kindBox)) == PointKinds::Current)
        return false;
    for (const char *box : {kindBox, nameBox}) {
        auto *c = w<QComboBox>(e, QString::fromLatin1(box));
        const QString t = c ? c->currentText() : QString();
        if (t.startsWith(QLatin1Char('E')) || t.startsWith(QLatin1String("GE")))
            return true;
    }
    return false;
}

bool externalAxesShown(const InstructionEditor &e)
{
    return sideIsE(e, "m_PosCopyposType", "m_PosCopyposVarName")
           && sideIsE(e, "m_PosCopiedposType", "m_PosCopiedposVarName");
}

void showExternalAxisBoxes(const InstructionEditor &e)
{
    const bool on = externalAxesShown(e);
    if (on)
        qDebug().noquote() << QStringLiteral("显示外部轴选项");
    for (int a = 8; a <= 14; ++a)
        if (QCheckBox *b = axisBox(e, a))
            b->setVisible(on);
}

void declareCopypos()
{
    static const char *const ctx = "PosvarCopyposCommand";
    EditorSpec s =
        EditorSpec::frame(QString::fromLatin1(ctx), {COPYPOS},
                          {"m_pCOPYPOSWidgetMainBackground", "m_pWidgetCOPYPOSCenter", "COPYPOSback",
                           "m_pCOPYPOSTitle", "m_pBtnCOPYPOSCmdEnsure", "m_pBtnCOPYPOSCancel", {"m_pLabelCOPYPOSArgu",
                           "m_pLabelCOPYPOSValue", "m_pLabelCOPYPOSValue_2"}})
            .withForm<Ui_PosvarCopyposCommand>()
            .describedAs(QStringLiteral("复制点位指令页面"));
    const std::vector<int> sources = PointKinds::all(true), targets = PointKinds::all(false);
    s.rows = {
        kindRow(QStringLiteral("m_PosCopyposType"), sources),
        pointNameRow(QStringLiteral("m_PosCopyposVarName"), QStringLiteral("m_PosCopyposType")),
        kindRow(QStringLiteral("m_PosCopiedposType"), targets),
        pointNameRow(QStringLiteral("m_PosCopiedposVarName"), QStringLiteral("m_PosCopiedposType")),
    };
    s.onSetup = [sources, targets](InstructionEditor &e) {
        offerTaskKinds(e, QStringLiteral("m_PosCopyposType"), sources);
        offerTaskKinds(e, QStringLiteral("m_PosCopiedposType"), targets);
        for (int a = 1; a <= 14; ++a)
            if (QCheckBox *b = axisBox(e, a))
                b->setChecked(true);
        for (const char *box : {"m_PosCopyposType", "m_PosCopyposVarName", "m_PosCopiedposType",
                                "m_PosCopiedposVarName"})
            if (auto *c = w<QComboBox>(e, QString::fromLatin1(box)))
                QObject::connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                                 [&e](int) { showExternalAxisBoxes(e); });
        showExternalAxisBoxes(e);
    };
    s.onLoad = [sources, targets](InstructionEditor &e, const Json::Value &json) {
        selectPoint(e, QStringLiteral("m_PosCopyposType"), QStringLiteral("m_PosCopyposVarName"), sources,
                    PointKinds::load(json, kCopySource), LocalNameFallback::BlankThenShorter);
        selectPoint(e, QStringLiteral("m_PosCopiedposType"), QStringLiteral("m_PosCopiedposVarName"), targets,
                    PointKinds::load(json, kCopyTarget), LocalNameFallback::Blank);
        if (JsonRead::intOf(json, "cpaxletype") != 0) {
            for (int a = 1; a <= 14; ++a)
                if (QCheckBox *b = axisBox(e, a))
                    b->setChecked(false);
            for (const Json::Value &v : json["cpaxles"])
                if (QCheckBox *b = axisBox(e, JsonRead::toInt(v)))
                    b->setChecked(true);
        }
        showExternalAxisBoxes(e);
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        if (!storePoint(e, QStringLiteral("m_PosCopyposType"), QStringLiteral("m_PosCopyposVarName"), json,
                        kCopySource, ctx)
            || !storePoint(e, QStringLiteral("m_PosCopiedposType"), QStringLiteral("m_PosCopiedposVarName"), json,
                           kCopyTarget, ctx))
            return false;
        const int last = externalAxesShown(e) ? 14 : 7;
        Json::Value axes(Json::arrayValue);
        for (int a = 1; a <= last; ++a)
            if (QCheckBox *b = axisBox(e, a); b && b->isChecked())
                axes.append(a);
        if (axes.empty()) {
            toast(ctx, "必须选择一个轴，请重新选择");
            return false;
        }
        if (int(axes.size()) == last) {
            json["cpaxletype"] = 0;
            json.removeMember("cpaxles");
        } else {
            json["cpaxletype"] = 1;
            json["cpaxles"] = axes;
        }
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

// ------------------------------------------------------------ POSADDALL / POSSUBALL / POSSETALL

const char *const kWholeWords[] = {"POSADDALL", "POSSUBALL", "POSSETALL"};

int caltypeOfTitle(const InstructionEditor &e, const QString &title)
{
    auto *l = w<QLabel>(e, title);
    for (int i = 0; i < 3; ++i)
        if (l && l->text() == QLatin1String(kWholeWords[i]))
            return i;
    return -1;
}

void showWholeKeyword(InstructionEditor &e, int caltype)
{
    if (caltype < 0 || caltype > 2)
        return;
    if (auto *l = w<QLabel>(e, QStringLiteral("m_pPosCallALLTitle")))
        l->setText(QString::fromLatin1(kWholeWords[caltype]));
    if (auto *l = w<QLabel>(e, QStringLiteral("m_pLabelPosCalAllExample")))
        l->setText(QCoreApplication::translate("PosvarPosaddallCommand", "示例:%1 G001 RF ")
                       .arg(QString::fromLatin1(kWholeWords[caltype])));
    if (AxisOperandRows *rows = axisRows(e))
        rows->setUnchangedOffered(caltype == 2);
}

void showWholePage(InstructionEditor &e)
{
    if (WholePointValues *values = WholePointValues::of(&e))
        values->applyPage();
}

void declareWholePoint()
{
    static const char *const ctx = "PosvarPosaddallCommand";
    EditorSpec s =
        EditorSpec::frame(QString::fromLatin1(ctx), {POSCALALL},
                          {"m_pPosCalWidgetback", "m_pWidgetPosCalCenterback", "PosCalback_2", "m_pPosCallALLTitle",
                           "m_pBtnPosCalAllCmdEnsure", "m_pBtnPosCalAllCancel", {"m_poscalAxlelabel",
                           "m_pLabelVarTypelabel", "m_labelPosCalVarVaule", "m_labelPosCalPoint"}})
            .withForm<Ui_PosvarPosaddallCommand>()
            .describedAs(QStringLiteral("点位全加/点位全减/点位全改指令页面"));
    s.restyleDigitalEdits = true;
    const std::vector<int> kinds = PointKinds::all(false);
    s.rows = {kindRow(QStringLiteral("m_PosCalAllPosVariantType"), kinds),
              pointNameRow(QStringLiteral("m_PosCalAllPosVariantName"), QStringLiteral("m_PosCalAllPosVariantType"))};
    s.onSetup = [](InstructionEditor &e) {
        std::vector<AxisOperandRowNames> names;
        for (int n = 1; n <= 7; ++n)
            names.push_back({QStringLiteral("PosCal_labelAxis%1").arg(n), QStringLiteral("m_PosCalVarIntType%1").arg(n),
                             QStringLiteral("m_PosCalHandValueEdit%1").arg(n),
                             QStringLiteral("m_PosCalVariantname%1").arg(n)});
        for (int n = 1; n <= 6; ++n)
            names.push_back({QString(), QStringLiteral("outVarIntType%1").arg(n), QStringLiteral("outHandValueEdit%1").arg(n),
                             n == 1 ? QStringLiteral("outVariantname1") : QStringLiteral("outVariantname1_%1").arg(n)});
        auto *rows = new AxisOperandRows(&e, names, e.sink());
        rows->setAngleRows({3, 4, 5, 6});
        rows->setConstantRule(QStringLiteral("signed4Decimals"), -50000, 50000);
        auto *table = w<QTableWidget>(e, QStringLiteral("m_PosCalAllCoordType"));
        setupFrameTable(table, ctx);
        // The operand rows keep what was entered across frames.
        rows->setFrameMemory(false);
        if (table)
            QObject::connect(table, &QTableWidget::currentCellChanged, rows,
                             [rows](int, int column) { rows->setFrame(column); });
        showWholeKeyword(e, 0);
        new WholePointValues(&e);
    };
    s.onKeywordVariant = [](InstructionEditor &e, int variant) {
        showWholeKeyword(e, variant);
        showWholePage(e);
    };
    s.onLoad = [kinds](InstructionEditor &e, const Json::Value &json) {
        showWholeKeyword(e, JsonRead::intOf(json, "caltype"));
        selectPoint(e, QStringLiteral("m_PosCalAllPosVariantType"), QStringLiteral("m_PosCalAllPosVariantName"), kinds,
                    PointKinds::load(json));
        selectTableFrame(e, QStringLiteral("m_PosCalAllCoordType"),
                         frameOfCode(JsonRead::textOf(json, "coord")));
        if (AxisOperandRows *rows = axisRows(e)) {
            // Angles are read in the instruction's frame.
            rows->setFrame(std::max(0, frameOfCode(JsonRead::textOf(json, "coord"))));
            rows->load(json["datatype"], json["calData"], unit());
        }
        showWholePage(e);
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        const int caltype = caltypeOfTitle(e, QStringLiteral("m_pPosCallALLTitle"));
        if (caltype < 0)
            return false;
        if (!storePoint(e, QStringLiteral("m_PosCalAllPosVariantType"), QStringLiteral("m_PosCalAllPosVariantName"),
                        json, PointKinds::Keys(), ctx))
            return false;
        AxisOperandRows *rows = axisRows(e);
        if (!rows)
            return false;
        rows->setFrame(tableFrame(e, QStringLiteral("m_PosCalAllCoordType")));
        if (!rows->check(QString::fromLatin1(ctx)))
            return false;
        json["caltype"] = caltype;
        json["coord"] = frameCode(tableFrame(e, QStringLiteral("m_PosCalAllCoordType"))).toStdString();
        rows->write(json, unit());
        // The fourteenth operand has no row: a modified instruction keeps
        // its own, a new POSSETALL leaves it unchanged.
        if (!e.isModifying() && caltype == 2) {
            json["datatype"][13] = 2;
            json["calData"][13] = "[-]";
        }
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

// ------------------------------------------------------------ axis lists

// "1轴" .. "n轴" for the robot's axes (none while the robot type is not
// known), then "O1" .. "Om".
void fillAxisList(QComboBox *box, int robotAxes, int externalAxes)
{
    if (!box)
        return;
    const QSignalBlocker block(box);
    box->clear();
    for (int i = 1; i <= robotAxes; ++i)
        box->addItem(QCoreApplication::translate("PointKinds", "%1轴").arg(i));
    for (int i = 1; i <= externalAxes; ++i)
        box->addItem(QStringLiteral("O%1").arg(i));
    box->setCurrentIndex(0);
}

void selectAxis(QComboBox *box, int axis)
{
    if (!box)
        return;
    const QString text = axis > 7 ? QStringLiteral("O%1").arg(axis - 7)
                                  : QCoreApplication::translate("PointKinds", "%1轴").arg(axis);
    box->setCurrentIndex(box->findText(text));
}

int axisOfText(const QComboBox *box)
{
    if (!box || box->currentIndex() < 0)
        return -1;
    const QString t = box->currentText();
    if (t.startsWith(QLatin1Char('O')))
        return 7 + t.mid(1).toInt();
    return box->currentIndex() + 1;
}

// The coordinate systems a robot type offers: all four for the types 1-15
// and 17, the joint system alone for the two-axis SCARA and the single-axis
// robot, none while the type is not known (the instruction then keeps its
// own, "RF" for a new one).
QStringList coordinateItems(int robotType, const char *context)
{
    static const char *const names[] = {"关节坐标", "直角坐标", "工具坐标", "用户坐标"};
    int count = 0;
    if ((robotType >= 1 && robotType <= 15) || robotType == R_GENERAL_7S)
        count = 4;
    else if (robotType == R_SCARA_TWOAXIS || robotType == R_GENERAL_1S)
        count = 1;
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QCoreApplication::translate(context, names[i]);
    return items;
}

void fillCoordinateList(QComboBox *box, const char *context)
{
    if (!box)
        return;
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(coordinateItems(int(Robot::getInstance()->robotType), context));
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

// ------------------------------------------------------------ READPOS

void refillReadposAxes(InstructionEditor &e)
{
    const int kind = e.choiceCode(QStringLiteral("m_PosVariantType"));
    fillAxisList(w<QComboBox>(e, QStringLiteral("m_ReadPosPosAxis")), currentRobotAxisCount(),
                 PointKinds::carriesExternalAxes(kind) ? std::min(6, currentExternalAxisCount()) : 0);
}

void declareReadpos()
{
    static const char *const ctx = "ReadCurPosInsert";
    EditorSpec s =
        EditorSpec::frame(QString::fromLatin1(ctx), {READPOS},
                          {"m_pReadPosWidgetMainBackground", "m_pWidgetReadPosCenter", "readposback",
                           "m_pReadPosTitleLabel", "m_pBtnREADPOSCmdEnsure", "m_pBtnREADPOSCancel",
                           {"m_pLabelReadPosArgu", "m_pLabelReadPosValue", "m_labelReadPosComment",
                           "m_labelReadPosCoordComment"}})
            .withForm<Ui_ReadCurPosInsert>()
            .describedAs(QStringLiteral("ReadCurPosInsert界面"));
    const std::vector<int> kinds = PointKinds::all(true);
    const QString varType = QStringLiteral("m_ReadPosVarIntType");
    s.rows = {
        RowBinding::choice(varType, std::string())
            .loadFromPrefix("varname", {{QStringLiteral("GD"), 1}, {QStringLiteral("D"), 0}}),
        RowBinding::namesBy(QStringLiteral("m_ReadPosVariantname"), "varname", varType,
                            {{0, EditorList::local(3)}, {1, EditorList::global(3)}})
            .refusedWith(Refusal::message(QStringLiteral("当前没有可选变量，请返回添加"))),
        kindRow(QStringLiteral("m_PosVariantType"), kinds),
        pointNameRow(QStringLiteral("m_PosVariantName"), QStringLiteral("m_PosVariantType")),
        RowBinding::choice(QStringLiteral("m_ReadPosCoordType"), std::string())
            .loadFromPrefix("coord", kFrameCodes)
            // A robot of no known type offers no system: the instruction
            // keeps its own ("RF" for a new one).
            .checkedOnlyWhen(QStringLiteral("m_ReadPosCoordType"), {-1}, true),
    };
    s.onSetup = [](InstructionEditor &e) {
        fillCoordinateList(w<QComboBox>(e, QStringLiteral("m_ReadPosCoordType")), ctx);
        if (auto *kind = w<QComboBox>(e, QStringLiteral("m_PosVariantType")))
            QObject::connect(kind, QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                             [&e](int) { refillReadposAxes(e); });
        refillReadposAxes(e);
        new PositionValuePanel(&e, PositionValuePanel::readposRules());
    };
    s.onLoad = [kinds](InstructionEditor &e, const Json::Value &json) {
        selectPoint(e, QStringLiteral("m_PosVariantType"), QStringLiteral("m_PosVariantName"), kinds,
                    PointKinds::load(json));
        refillReadposAxes(e);
        selectAxis(w<QComboBox>(e, QStringLiteral("m_ReadPosPosAxis")), JsonRead::intOf(json, "axis"));
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        if (!storePoint(e, QStringLiteral("m_PosVariantType"), QStringLiteral("m_PosVariantName"), json,
                        PointKinds::Keys(), ctx))
            return false;
        const int frame = e.choiceCode(QStringLiteral("m_ReadPosCoordType"));
        if (frame >= 0)
            json["coord"] = frameCode(frame).toStdString();
        const int axis = axisOfText(w<QComboBox>(e, QStringLiteral("m_ReadPosPosAxis")));
        if (axis > 0)
            json["axis"] = axis;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

// ------------------------------------------------------------ POSADD / POSSUB / POSSET

const char *const kAxisWords[] = {"POSADD", "POSSUB", "POSSET"};

void showAxisKeyword(InstructionEditor &e, int caltype)
{
    if (caltype < 0 || caltype > 2)
        return;
    if (auto *l = w<QLabel>(e, QStringLiteral("m_PosCalTitleLabel")))
        l->setText(QString::fromLatin1(kAxisWords[caltype]));
    if (auto *l = w<QLabel>(e, QStringLiteral("m_pLabelPosCalExample")))
        l->setText(QCoreApplication::translate("PosAddCommand", "示例:%1 P001 RF 1 1")
                       .arg(QString::fromLatin1(kAxisWords[caltype])));
}

void refillPosaddAxes(InstructionEditor &e)
{
    const int kind = e.choiceCode(QStringLiteral("m_PosCalPosVariantType"));
    const bool external = PointKinds::carriesExternalAxes(kind);
    fillAxisList(w<QComboBox>(e, QStringLiteral("m_PosCalPosAxis")), external ? 7 : currentRobotAxisCount(),
                 external ? 5 : 0);
}

// The typed value is an angle in the shown unit: a rotation (axis 4 on)
// of a frame other than joint.
bool posaddValueIsAngle(const InstructionEditor &e)
{
    return App::isDeg && e.choiceCode(QStringLiteral("m_PosCalCoordType")) > 0
           && w<QComboBox>(e, QStringLiteral("m_PosCalPosAxis"))
           && w<QComboBox>(e, QStringLiteral("m_PosCalPosAxis"))->currentIndex() > 2;
}

void declarePosadd()
{
    static const char *const ctx = "PosAddCommand";
    EditorSpec s =
        EditorSpec::frame(QString::fromLatin1(ctx), {POSCAL},
                          {"m_pPosCalWidgetMainBackground", "m_pWidgetPosCalCenter", "PosCalback",
                           "m_PosCalTitleLabel", "m_pBtnPosCalCmdEnsure", "m_pBtnPosCalCancel", {"m_pLabelPosCalArgu",
                           "m_pLabelPosCalValue", "m_labelPosCalComment", "m_labelPosCalCoordComment"}})
            .withForm<Ui_PosAddCommand>()
            .describedAs(QStringLiteral("PosAddCommand界面"));
    const std::vector<int> kinds = PointKinds::all(false);
    const QString source = QStringLiteral("m_PosCalVarIntType");
    const Refusal noVariable = Refusal::message(QStringLiteral("当前没有可选变量，请返回添加"));
    s.rows = {
        kindRow(QStringLiteral("m_PosCalPosVariantType"), kinds),
        pointNameRow(QStringLiteral("m_PosCalPosVariantName"), QStringLiteral("m_PosCalPosVariantType")),
        RowBinding::choice(QStringLiteral("m_PosCalCoordType"), std::string())
            .loadFromPrefix("coord", kFrameCodes)
            // A robot of no known type offers no system: the instruction
            // keeps its own ("RF" for a new one).
            .checkedOnlyWhen(QStringLiteral("m_PosCalCoordType"), {-1}, true),
        RowBinding::choice(source, std::string())
            .loadFromPrefix("desData", {{QStringLiteral("GI"), 3},
                                        {QStringLiteral("GD"), 4},
                                        {QStringLiteral("I"), 1},
                                        {QStringLiteral("D"), 2}}),
        RowBinding::namesBy(QStringLiteral("m_PosCalVariantname"), "desData", source,
                            {{1, EditorList::local(2)},
                             {2, EditorList::local(3)},
                             {3, EditorList::global(2)},
                             {4, EditorList::global(3)}})
            .activeWhen(source, {1, 2, 3, 4})
            .refusedWith(noVariable),
        RowBinding::text(QStringLiteral("m_PosCalHandValueEdit"), "desData", RowBinding::String,
                         QStringLiteral("signed3Decimals"))
            .activeWhen(source, {0})
            .refusedWith(Refusal::message(QStringLiteral("手填值不符合规范，请修改！"), 2000, 4))
            .check([](const QString &t, const InstructionEditor &) {
                const double v = t.toDouble();
                return v >= -50000 && v <= 50000;
            }, Refusal::message(QStringLiteral("手填值范围有误，请修改！"), 2000, 4)),
    };
    s.onSetup = [](InstructionEditor &e) {
        fillCoordinateList(w<QComboBox>(e, QStringLiteral("m_PosCalCoordType")), ctx);
        if (auto *kind = w<QComboBox>(e, QStringLiteral("m_PosCalPosVariantType")))
            QObject::connect(kind, QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                             [&e](int) { refillPosaddAxes(e); });
        refillPosaddAxes(e);
        if (auto *edit = w<QLineEdit>(e, QStringLiteral("m_PosCalHandValueEdit")))
            edit->clear();
        showAxisKeyword(e, 0);
        new PositionValuePanel(&e, PositionValuePanel::posaddRules());
    };
    s.onKeywordVariant = [](InstructionEditor &e, int variant) { showAxisKeyword(e, variant - 1); };
    s.onLoad = [kinds](InstructionEditor &e, const Json::Value &json) {
        showAxisKeyword(e, JsonRead::intOf(json, "caltype"));
        selectPoint(e, QStringLiteral("m_PosCalPosVariantType"), QStringLiteral("m_PosCalPosVariantName"), kinds,
                    PointKinds::load(json));
        refillPosaddAxes(e);
        selectAxis(w<QComboBox>(e, QStringLiteral("m_PosCalPosAxis")), JsonRead::intOf(json, "axis"));
        if (JsonRead::intOf(json, "datatype") == 0 && posaddValueIsAngle(e))
            if (auto *edit = w<QLineEdit>(e, QStringLiteral("m_PosCalHandValueEdit")))
                edit->setText(QString::number(radToDeg(edit->text().toDouble()), 'g', 10));
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        auto *title = w<QLabel>(e, QStringLiteral("m_PosCalTitleLabel"));
        int caltype = -1;
        for (int i = 0; i < 3; ++i)
            if (title && title->text() == QLatin1String(kAxisWords[i]))
                caltype = i;
        if (caltype < 0)
            return false;
        if (!storePoint(e, QStringLiteral("m_PosCalPosVariantType"), QStringLiteral("m_PosCalPosVariantName"), json,
                        PointKinds::Keys(), ctx))
            return false;
        json["caltype"] = caltype;
        const int frame = e.choiceCode(QStringLiteral("m_PosCalCoordType"));
        if (frame >= 0)
            json["coord"] = frameCode(frame).toStdString();
        if (auto *axis = w<QComboBox>(e, QStringLiteral("m_PosCalPosAxis")); axis && axis->currentIndex() >= 0)
            json["axis"] = axis->currentIndex() + 1;
        const bool constant = e.choiceCode(QStringLiteral("m_PosCalVarIntType")) == 0;
        json["datatype"] = constant ? 0 : 1;
        // An angle typed in degrees is stored in radians, at full precision.
        if (constant && posaddValueIsAngle(e))
            json["desData"] = QString::number(degToRad(JsonRead::textOf(json, "desData").toDouble()),
                                              'g', 15)
                                  .toStdString();
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

// ------------------------------------------------------------ USERFRAME_SET / TOOLFRAME_SET

QString framePrefix(const InstructionEditor &e)
{
    return e.typeCode() == TOOLFRAME_SET ? QStringLiteral("T") : QStringLiteral("U");
}

// Components of the robot type: X, Y, Z and its rotations (U on the
// four-axis types, D on the seven-axis one).
QStringList frameComponents(const QString &prefix)
{
    const int type = int(Robot::getInstance()->robotType);
    QString letters;
    if (type >= 1 && type <= 4)
        letters = QStringLiteral("XYZABC");
    else if (type == 5)
        letters = QStringLiteral("XYZAB");
    else if (type >= 6 && type <= 12)
        letters = QStringLiteral("XYZU");
    else if (type >= 13 && type <= 15)
        letters = QStringLiteral("XYZ");
    else if (type == 16)
        letters = QStringLiteral("XY");
    else if (type == 18)
        letters = QStringLiteral("X");
    else
        letters = QStringLiteral("XYZABCD"); // the seven-axis type, and any type not known yet
    QStringList out;
    for (QChar c : letters)
        out << prefix + c;
    return out;
}

bool frameValueIsAngle(const InstructionEditor &e)
{
    auto *box = w<QComboBox>(e, QStringLiteral("frameParaComBox"));
    return box && box->currentIndex() > 2;
}

void declareFrameSet()
{
    static const char *const ctx = "UserframeSetCommand";
    EditorSpec s =
        EditorSpec::frame(QString::fromLatin1(ctx), {USERFRAME_SET, TOOLFRAME_SET},
                          {"FRAMESETCmdwidget", "m_pWidgetFrameSet", "craftlinebtnbackground_2", "cmdname_FRAMESET",
                           "m_pBtnframesetensure", "m_pBtnframesetcancel", {"m_pLabelframeArgu",
                           "m_pLabelframeValue_2", "m_Comment"}})
            .withForm<Ui_UserframeSetCommand>()
            .describedAs(QStringLiteral("UserframeSetCommand界面"));
    s.variants[USERFRAME_SET].texts = {{"cmdname_FRAMESET", "USERFRAME_SET"},
                                       {"m_pframeNumLabel", "用户坐标编号"},
                                       {"m_pframeParaLabel", "用户坐标参数"},
                                       {"m_pLabelframeExample", "示例: USERFRAME_SET ID=1 UX I001"}};
    s.variants[TOOLFRAME_SET].texts = {{"cmdname_FRAMESET", "TOOLFRAME_SET"},
                                       {"m_pframeNumLabel", "工具坐标编号"},
                                       {"m_pframeParaLabel", "工具坐标参数"},
                                       {"m_pLabelframeExample", "示例: TOOLFRAME_SET ID = 1 TX I001"}};
    const QString source = QStringLiteral("m_pframeTypeCombobox");
    RowBinding id = RowBinding::choice(QStringLiteral("frameID"), "ID").offset(1);
    id.list = EditorList::numbers(1, 999);
    // Both frames refuse a missing variable ("无" or none), each with its
    // own text.
    const auto variableName = [&source](int kind, const QString &text) {
        const Refusal badName = Refusal::message(text);
        return RowBinding::namesBy(QStringLiteral("m_pframeNameCombobox"), "m_varName", source,
                                   {{1, EditorList::local(2)},
                                    {2, EditorList::local(3)},
                                    {3, EditorList::global(2, QStringLiteral("无"))},
                                    {4, EditorList::global(3, QStringLiteral("无"))}})
            .only({kind})
            .activeWhen(source, {1, 2, 3, 4})
            .refusedWith(badName)
            .check([](const QString &t, const InstructionEditor &) {
                return !t.trimmed().isEmpty() && t != QCoreApplication::translate("UserframeSetCommand", "无");
            }, badName);
    };
    s.rows = {
        id,
        RowBinding::choice(source, "varType", {1, 2, 3, 4, 0}),
        variableName(USERFRAME_SET, QStringLiteral("当前变量名错误，请重新输入！")),
        variableName(TOOLFRAME_SET, QStringLiteral("当前变量名错误，请重现输入 ！ ")),
        RowBinding::text(QStringLiteral("m_pframeNewValue"), "m_newValue", RowBinding::String, QString())
            .activeWhen(source, {0}),
    };
    s.onSetup = [](InstructionEditor &e) {
        if (auto *box = w<QComboBox>(e, QStringLiteral("frameParaComBox"))) {
            box->clear();
            box->addItems(frameComponents(framePrefix(e)));
            box->setCurrentIndex(0);
        }
    };
    s.onLoad = [](InstructionEditor &e, const Json::Value &json) {
        auto *box = w<QComboBox>(e, QStringLiteral("frameParaComBox"));
        const QString coord = JsonRead::textOf(json, "coord");
        const int type = int(Robot::getInstance()->robotType);
        if (box) {
            if (type >= 6 && type <= 12 && coord == framePrefix(e) + QLatin1Char('A'))
                box->setCurrentIndex(3);
            else
                box->setCurrentIndex(box->findText(coord, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        }
        if (JsonRead::intOf(json, "varType") == 0 && App::isDeg && frameValueIsAngle(e))
            if (auto *edit = w<QLineEdit>(e, QStringLiteral("m_pframeNewValue")))
                edit->setText(QString::number(radToDeg(edit->text().toDouble()), 'g', 10));
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &json) {
        const bool typed = e.choiceCode(QStringLiteral("m_pframeTypeCombobox")) == 0;
        const bool angle = frameValueIsAngle(e);
        auto *edit = w<QLineEdit>(e, QStringLiteral("m_pframeNewValue"));
        const QString text = edit ? edit->text() : QString();
        if (typed) {
            const bool radians = angle && !App::isDeg;
            const bool formatOk = radians ? isSigned5Decimals(text) : isSigned3Decimals(text);
            if (!formatOk) {
                toast(ctx, "手填值不符合规范，请修改！", 3000, 4);
                return false;
            }
            const double v = text.toDouble();
            if (!angle && (v < -2000 || v > 2000)) {
                toast(ctx, "手填值有误，范围[-2000,2000]！", 3000, 4);
                return false;
            }
            if (angle && App::isDeg && (v < -180 || v > 180)) {
                toast(ctx, "手填值有误，范围[-180,180]！", 3000, 4);
                return false;
            }
            if (radians && (v < -3.14159 || v > 3.14159)) {
                toast(ctx, "手填值有误，范围[-3.14159,3.14159]！", 3000, 4);
                return false;
            }
            if (angle && App::isDeg)
                json["m_newValue"] = QString::number(degToRad(v), 'g', 15).toStdString();
        }
        // Every component is stored, the seventh (D) included.
        auto *box = w<QComboBox>(e, QStringLiteral("frameParaComBox"));
        if (box && box->currentIndex() >= 0)
            json["coord"] = box->currentText().toStdString();
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declarePositionEditors()
{
    declareExternalAxisEditors();
    declareToffsetOn();
    declareToffsetOff();
    declareCopypos();
    declareWholePoint();
    declareReadpos();
    declarePosadd();
    declareFrameSet();
}
