// IO editors: DIN, AIN, DOUT, PULSEOUT, AOUT and READ_DOUT. Digital port
// numbers are chosen per IO board and stored counted across all boards
// through the one port codec (forms/ioboards.h).
#include "instructioneditors.h"

#include "iofamily.h"

#include "app.h"
#include "editorlists.h"
#include "helpers.h"
#include "ioboards.h"
#include "snackbarmessage.h"

#include "command.h"

#include "ui_analoginputcommand.h"
#include "ui_analogoutputcommand.h"
#include "ui_ioinputcommand.h"
#include "ui_iooutputcommand.h"
#include "ui_pulseoutcommand.h"
#include "ui_readdoutcommand.h"
#include "jsonread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

const char *const kDinBlack = "color: rgb(0, 0, 0);border-width: 1px;border-style: solid; border-color: rgb(255,255,255)";
const char *const kDinRed = "color: rgb(255, 0, 0);border-width: 1px;border-style: solid; border-color: rgb(255,255,255)";

QString tr(const char *text)
{
    return QCoreApplication::translate("IoEditors", text);
}

// The fonts a page gives its title (size 15) and its three header labels
// (bold, size 12).
void titleAndHeaderFonts(InstructionEditor &e, const char *title, std::initializer_list<const char *> headers)
{
    if (QWidget *t = e.formWidget(title))
        t->setFont(makeFont(15, 50));
    for (const char *name : headers)
        if (QWidget *h = e.formWidget(name))
            h->setFont(makeFont(12, 75));
}

IoPortChooser *chooserOf(const InstructionEditor &e)
{
    return e.findChild<IoPortChooser *>(QStringLiteral("portChooser"));
}

IoPortChooser *makeChooser(InstructionEditor &e, bool outputs, const QString &board, const QString &width,
                           const QString &number, const QString &hint, const QStringList &widths)
{
    auto *widthBox = qobject_cast<QComboBox *>(e.formWidget(width));
    if (widthBox && widthBox->count() == 0)
        widthBox->addItems(widths);
    if (widthBox)
        widthBox->setCurrentIndex(0);
    auto *chooser = new IoPortChooser(outputs, qobject_cast<QComboBox *>(e.formWidget(board)), widthBox,
                                      qobject_cast<QLineEdit *>(e.formWidget(number)),
                                      qobject_cast<QLabel *>(e.formWidget(hint)), &e);
    chooser->setObjectName(QStringLiteral("portChooser"));
    chooser->fillBoards();
    return chooser;
}

void toast(const QString &text)
{
    SnackbarMessage::showMessage(text, 5000, 1, true);
}

// Reads the chooser's port at the width into `portId`; the board messages
// are the page's own.
bool readPort(InstructionEditor &e, int width, const QString &none, const QString &empty, int *port)
{
    switch (chooserOf(e)->read(width, port)) {
    case IoPortChooser::Ok: return true;
    case IoPortChooser::NoBoardConfigured: toast(none); return false;
    case IoPortChooser::NoBoardChosen: toast(empty); return false;
    case IoPortChooser::BadNumber: return false; // the hint is marked
    }
    return false;
}

// The board part alone, with the page's own messages: the pages that check
// the board before anything else.
bool boardChosen(const InstructionEditor &e, const QString &none, const QString &empty)
{
    switch (chooserOf(e)->boardState()) {
    case IoPortChooser::NoBoardConfigured: toast(none); return false;
    case IoPortChooser::NoBoardChosen: toast(empty); return false;
    default: return true;
    }
}

// ------------------------------------------------------------------ DIN

void declareDin()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("IOInputcommand"), {DIN},
                          {"m_pWidgetPageFourMainBackground", "m_pWidgetPageFourCenter", "widget_6",
                           "m_pLabelPageFourCommandType", "m_pBtnDINEnsure", "m_pBtnDINCancel",
                           {"m_pLabelPageFourArgu", "m_pLabelPageFourValue", "m_pLabelPageFourComment"}})
            .withForm<Ui_IOInputcommand>();
    s.restyleDigitalEdits = true;
    const QString source = QStringLiteral("comboBoxDINVariantsSource");
    s.rows = {
        RowBinding::choice(source, "varType", {1, 4, 3, 6}).keptOnUnknownCode(),
        RowBinding::namesBy("comboBoxDINVariantName", "varName", source,
                            {{1, EditorList::local(2)}, {4, EditorList::global(2)},
                             {3, EditorList::local(1)}, {6, EditorList::global(1)}})
            .withLabel("m_pLabelDINGroupId")
            .refusedWith(Refusal::redLabel(kDinRed, kDinBlack).keptUntilRowChecked()),
    };
    s.variants[DIN].fixed["valueIsVariant"] = true;
    // The board comes first: nothing else is looked at without one.
    s.onConfirm = [](InstructionEditor &e) {
        return boardChosen(e, tr("输入IO板不能为 无"), tr("输入IO板不能为 空"));
    };
    s.onSetup = [](InstructionEditor &e) {
        if (auto *l = qobject_cast<QLabel *>(e.formWidget("m_pLabelDINVarname")))
            l->setText(tr("输入合理变量名:1-999"));
        IoPortChooser *c = makeChooser(e, false, "comboBoxDINIONUM", "m_pcomboBoxDin", "m_pLineEditDINGroupValue",
                                       "m_pLabelDINGroupId", {tr("1路输入"), tr("4路输入"), tr("8路输入")});
        c->setHintStyles(kDinBlack, kDinRed);
        if (QWidget *number = e.formWidget("m_pLineEditDINGroupValue"))
            number->setFont(makeFont(12, 50));
    };
    s.onLoad = [](InstructionEditor &e, const Json::Value &j) {
        const int width = portWidthOfPrefix(JsonRead::textOf(j, "groupType"));
        if (width >= 0)
            chooserOf(e)->show(JsonRead::intOf(j, "portId"), width);
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &j) {
        const int width = chooserOf(e)->currentWidth();
        const int type = JsonRead::intOf(j, "varType");
        if (width != SinglePort && (type == 3 || type == 6)) {
            toast(width == GroupOf4 ? tr("4路输入时, 变量来源只能为INT,GINT") : tr("8路输入时, 变量来源只能为INT,GINT"));
            return false;
        }
        int port = 0;
        if (!readPort(e, width, tr("输入IO板不能为 无"), tr("输入IO板不能为 空"), &port))
            return false;
        j["groupType"] = portPrefix(width, false).toStdString();
        j["portId"] = port;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

// ------------------------------------------------------------------ AIN

void declareAin()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("AnalogInputCommand"), {AIN},
                          {"m_pulseWidgetMainBackground_5", "m_pWidgetARCSETCenter_15", "widget_287", "cmdname_3",
                           "m_pBtnAINSure", "m_pBtnAINCancel",
                           {"m_pLabelARCSETArgu_15", "m_pLabelARCSETFivePort_16", "m_pLabelARCSETComment_15"}})
            .withForm<Ui_AnalogInputCommand>();
    const QString source = QStringLiteral("m_pAINVariantSourceCombobox");
    // No port does not end the press: the variable is still checked.
    RowBinding port = RowBinding::names("comboBox_AIN", "portId", EditorList::ports(IoPortKind::Ain, QString(), QString()))
                          .refusedWith(Refusal::message(QStringLiteral("当前无IO板!")).andGoOn());
    port.type = RowBinding::Int;
    s.rows = {
        port,
        RowBinding::choice(source, "varType", {2, 5}).keptOnUnknownCode(),
        RowBinding::namesBy("m_pAINVariantNameCombobox", "varName", source,
                            {{2, EditorList::local(3)}, {5, EditorList::global(3)}})
            .refusedWith(Refusal::message(QStringLiteral("请预先设置参数!"))),
    };
    s.onSetup = [](InstructionEditor &e) {
        if (QWidget *title = e.formWidget("cmdname_3"))
            title->setFont(makeFont(15, 50));
    };
    // Another kind shows GDOUBLE with the stored name, if listed.
    s.onLoad = [source](InstructionEditor &e, const Json::Value &j) {
        const int kind = JsonRead::intOf(j, "varType");
        if (kind == 2 || kind == 5)
            return;
        qobject_cast<QComboBox *>(e.formWidget(source))->setCurrentIndex(1);
        auto *names = qobject_cast<QComboBox *>(e.formWidget("m_pAINVariantNameCombobox"));
        names->setCurrentIndex(names->findText(JsonRead::textOf(j, "varName")));
    };
    EditorDeclarations::instance().declare(s);
}

// ------------------------------------------------------------------ DOUT

const QStringList &doutBoxes()
{
    static const QStringList boxes = {"checkBox_1", "checkBox_2", "checkBox_3", "checkBox_4",
                                      "checkBox_5", "checkBox_6", "checkBox_7", "checkBox_8"};
    return boxes;
}

QCheckBox *doutBox(const InstructionEditor &e, int i)
{
    return qobject_cast<QCheckBox *>(e.formWidget(doutBoxes().at(i)));
}

int widthBits(int width)
{
    return width == GroupOf8 ? 8 : width == GroupOf4 ? 4 : 1;
}

// The boxes a width uses: one output keeps box 1 as it is; a group checks
// all of its boxes. Boxes beyond the width are off and unchecked.
void applyDoutWidth(InstructionEditor &e, int width)
{
    const int used = widthBits(width);
    for (int i = 0; i < 8; ++i) {
        QCheckBox *b = doutBox(e, i);
        if (!b)
            continue;
        b->setEnabled(i < used);
        if (i >= used)
            b->setChecked(false);
        else if (width != SinglePort)
            b->setChecked(true);
    }
}

void declareDout()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("IOOutputCommand"), {DOUT},
                          {"m_pWidgetDoutBackground", "m_pWidgetDoutCenter", "widget_7", "m_pLabelDoutCommandType",
                           "m_pBtnDoutEnsure", "m_pBtnDoutCancel", {"m_pLabelPageFourArgu_2",
                           "m_pLabelPageFourArgu_3", "m_pLabelPageFourValue_2", "m_pLabelPageFourComment_2"}})
            .withForm<Ui_IOOutputCommand>();
    s.restyleDigitalEdits = true;
    const QString source = QStringLiteral("m_pComboBoxDoutSource");
    RowBinding time = RowBinding::text("m_pLineEditDoutTime", "time", RowBinding::Double, "doutTime")
                          .refusedWith(Refusal::message(QStringLiteral("时间参数错误")));
    time.toStored = [](const QString &t) { return QString::number(t.toDouble(), 'f', 2); };
    s.rows = {
        RowBinding::choice(source, "varType", {0, 1, 4, 3, 6}).keptOnUnknownCode(),
        RowBinding::namesBy("comboBoxDOUTVariantName", "varName", source,
                            {{1, EditorList::local(2)}, {4, EditorList::global(2)},
                             {3, EditorList::local(1)}, {6, EditorList::global(1)}})
            .activeWhen(source, {0}, true)
            .whenInactive("")
            .refusedWith(Refusal::message(QStringLiteral("变量名不能为空"))),
        time,
    };
    // The board comes first, whether the port is typed or a variable.
    s.onConfirm = [](InstructionEditor &e) {
        return boardChosen(e, tr("输出IO板不能为 无"), tr("输出IO板不能为 空"));
    };
    s.onSetup = [source](InstructionEditor &e) {
        auto *widthBox = qobject_cast<QComboBox *>(e.formWidget("m_pComboBoxDoutGroupId"));
        IoPortChooser *c = makeChooser(e, true, "comboBoxDOUTIONUM", "m_pComboBoxDoutGroupId", "m_pLineEditDoutGroupId",
                                       "m_pLabelDINVarname_4", {tr("1路输出"), tr("4路输出"), tr("8路输出")});
        if (auto *t = qobject_cast<QLineEdit *>(e.formWidget("m_pLineEditDoutTime")))
            t->setText(QStringLiteral("0"));
        applyDoutWidth(e, 0);
        QObject::connect(widthBox, QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                         [&e](int w) {
                             applyDoutWidth(e, w);
                             // Without an IO board a width change leaves the hint at "0".
                             if (ioBoardCount() < 1)
                                 if (auto *hint = qobject_cast<QLabel *>(e.formWidget("m_pLabelDINVarname_4")))
                                     hint->setText(QStringLiteral("0"));
                         });
        QObject::connect(qobject_cast<QComboBox *>(e.formWidget("comboBoxDOUTIONUM")),
                         QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                         [&e, c](int) { applyDoutWidth(e, c->currentWidth()); });
        // The value: the boxes, or a variable.
        auto *valueSource = qobject_cast<QComboBox *>(e.formWidget(source));
        const auto showValueSource = [&e](int index) {
            if (QWidget *panel = e.formWidget("widget_DOUTCheckBox"))
                panel->setEnabled(index == 0);
        };
        QObject::connect(valueSource, QOverload<int>::of(&QComboBox::currentIndexChanged), &e, showValueSource);
        showValueSource(valueSource->currentIndex());
        // The port: a typed number per board, or an INT/GINT variable.
        auto *portSource = qobject_cast<QComboBox *>(e.formWidget("comboxSourceGroup"));
        const auto showPortSource = [&e, c](int index) {
            auto *names = qobject_cast<QComboBox *>(e.formWidget("comboxValueGroup"));
            if (QWidget *number = e.formWidget("m_pLineEditDoutGroupId"))
                number->setVisible(index == 0);
            names->setVisible(index != 0);
            if (index == 1 || index == 2) {
                fillCombo(names, index == 1 ? EditorList::local(2) : EditorList::global(2), e.sink());
                names->setCurrentIndex(0);
            }
            c->setVariablePort(index != 0);
        };
        QObject::connect(portSource, QOverload<int>::of(&QComboBox::currentIndexChanged), &e, showPortSource);
        portSource->setCurrentIndex(0);
        showPortSource(0);
    };
    s.onLoad = [](InstructionEditor &e, const Json::Value &j) {
        const int width = portWidthOfPrefix(JsonRead::textOf(j, "groupType"));
        if (width < 0)
            return;
        const Json::Value &op = j["ParaGroup"];
        const int kind = JsonRead::intOf(op, "value");
        auto *portSource = qobject_cast<QComboBox *>(e.formWidget("comboxSourceGroup"));
        if (auto *widthBox = qobject_cast<QComboBox *>(e.formWidget("m_pComboBoxDoutGroupId")))
            widthBox->setCurrentIndex(width);
        if (kind == 1 || kind == 4) {
            portSource->setCurrentIndex(kind == 1 ? 1 : 2);
            auto *names = qobject_cast<QComboBox *>(e.formWidget("comboxValueGroup"));
            names->setCurrentIndex(names->findText(JsonRead::textOf(op, "varname")));
        } else {
            portSource->setCurrentIndex(0);
            chooserOf(e)->show(JsonRead::intOf(op, "data"), width);
        }
        const int bits = JsonRead::intOf(j, "portValue");
        for (int i = 0; i < widthBits(width); ++i)
            if (QCheckBox *b = doutBox(e, i))
                b->setChecked(width == SinglePort ? bits != 0 : ((bits >> i) & 1) != 0);
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &j) {
        IoPortChooser *c = chooserOf(e);
        const int width = c->currentWidth();
        const int type = JsonRead::intOf(j, "varType");
        if (width != SinglePort && (type == 3 || type == 6)) {
            toast(width == GroupOf4 ? tr("4路输出时, 变量来源只能来源于INT，GINT")
                                    : tr("8路输出时, 变量来源只能来源于INT，GINT"));
            return false;
        }
        Json::Value op(Json::objectValue);
        const int portSource = qobject_cast<QComboBox *>(e.formWidget("comboxSourceGroup"))->currentIndex();
        if (portSource == 0) {
            int port = 0;
            const bool read = readPort(e, width, tr("输出IO板不能为 无"), tr("输出IO板不能为 空"), &port);
            // The number field shares the hint's mark.
            if (auto *number = qobject_cast<QLineEdit *>(e.formWidget("m_pLineEditDoutGroupId")))
                if (auto *hint = qobject_cast<QLabel *>(e.formWidget("m_pLabelDINVarname_4")))
                    number->setStyleSheet(hint->styleSheet());
            if (!read)
                return false;
            op["value"] = 0;
            op["data"] = double(port);
            op["varname"] = "";
        } else {
            const QString name = qobject_cast<QComboBox *>(e.formWidget("comboxValueGroup"))->currentText();
            if (name.isEmpty()) {
                toast(tr("变量名不能为空"));
                return false;
            }
            op["value"] = portSource == 1 ? 1 : 4;
            op["data"] = 0.0;
            op["varname"] = name.toStdString();
        }
        int bits = 0;
        for (int i = 0; i < widthBits(width); ++i)
            if (QCheckBox *b = doutBox(e, i))
                bits |= (b->isChecked() ? 1 : 0) << i;
        j["groupType"] = portPrefix(width, true).toStdString();
        j["ParaGroup"] = op;
        j["portValue"] = double(bits);
        j["valueIsVariant"] = type != 0;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

// ------------------------------------------------------------------ PULSEOUT

void declarePulseOut()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("PulseOutCommand"), {PULSEOUT},
                          {"m_pulseWidgetMainBackground", "m_pWidgetARCSETCenter_11", "widget_283", "cmdname",
                           "m_pBtnPulseSure", "m_pBtnPulseCancel",
                           {"m_pLabelARCSETArgu_11", "m_pLabelARCSETFivePort_12", "m_pLabelARCSETComment_11"}})
            .withForm<Ui_PulseOutCommand>();
    s.restyleCombos = false;
    s.restyleDigitalEdits = true;
    // Background-task programs do not offer PULSEOUT.
    s.foregroundOnly = {PULSEOUT};
    Refusal count = redHint();
    count.toast = QStringLiteral("请设置正确的脉冲个数！");
    Refusal rate = redHint();
    rate.toast = QStringLiteral("请设置正确的脉冲频率！");
    s.rows = {
        // Both are checked on every press, so one press can refuse both.
        RowBinding::text("pulseNum", "sum", RowBinding::Int, "pulseCount")
            .withLabel("m_pOperateNotelabel_3")
            .refusedWith(count.andGoOn()),
        RowBinding::text("pulseFrequency", "rate", RowBinding::Int, "pulseRate")
            .withLabel("m_pLabelARCSETArguOne_68")
            .refusedWith(rate.andGoOn()),
    };
    s.onSetup = [](InstructionEditor &e) {
        if (QWidget *title = e.formWidget("cmdname"))
            title->setFont(makeFont(15, 50));
    };
    EditorDeclarations::instance().declare(s);
}

// ------------------------------------------------------------------ AOUT

void declareAout()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("AnalogOutputCommand"), {AOUT},
                          {"m_pulseWidgetMainBackground_6", "m_pWidgetARCSETCenter_16", "widget_288", "cmdname_4",
                           "m_pBtnAOUTSure", "m_pBtnAOUTCancel",
                           {"m_pLabelARCSETArgu_16", "m_pLabelARCSETFivePort_17", "m_pLabelARCSETComment_16"}})
            .withForm<Ui_AnalogOutputCommand>();
    s.restyleDigitalEdits = true;
    const QString source = QStringLiteral("m_pAOUTVariantSourceCombobox");
    // No port and an out-of-range value do not end the press; a value that
    // is no number of the form digits[.ddd] does.
    RowBinding port = RowBinding::names("m_pComboBoxAOUT", "portId", EditorList::ports(IoPortKind::Aout, QString(), QString()))
                          .refusedWith(Refusal::message(QStringLiteral("当前无IO板!")).andGoOn());
    port.type = RowBinding::Int;
    const Refusal range = Refusal::message(QStringLiteral("AOUT参数范围错误!")).andGoOn();
    s.rows = {
        port,
        RowBinding::choice(source, "varType", {0, 2, 5}).keptOnUnknownCode(),
        RowBinding::text("m_pAOUTValueLineedit", "portValue", RowBinding::Double, "nonNegative3Decimals")
            .activeWhen(source, {0})
            .whenInactive(-1.0)
            .refusedWith(Refusal::message(QStringLiteral("参数应输入只保留小数点后三位有效数字!"), 2000))
            .check([](const QString &t, const InstructionEditor &) { return t.toDouble() <= 10.0; }, range),
        RowBinding::namesBy("m_pAOUTVariantNameCombobox", "varName", source,
                            {{2, EditorList::local(3)}, {5, EditorList::global(3)}})
            .activeWhen(source, {0}, true)
            .whenInactive("")
            .refusedWith(range),
    };
    s.onSetup = [](InstructionEditor &e) {
        titleAndHeaderFonts(e, "cmdname_4", {"m_pLabelARCSETArgu_16", "m_pLabelARCSETFivePort_17",
                                             "m_pLabelARCSETComment_16"});
        // The full-panel container takes the main panel's theme colour too.
        if (QWidget *panel = e.formWidget("widget"))
            panel->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(4) + QStringLiteral(";"));
    };
    // Another kind shows DOUBLE without a name: OK refuses until one is chosen.
    s.onLoad = [source](InstructionEditor &e, const Json::Value &j) {
        const int kind = JsonRead::intOf(j, "varType");
        if (kind == 0 || kind == 2 || kind == 5)
            return;
        qobject_cast<QComboBox *>(e.formWidget(source))->setCurrentIndex(1);
        qobject_cast<QComboBox *>(e.formWidget("m_pAOUTVariantNameCombobox"))->setCurrentIndex(-1);
    };
    s.onBuild = [](InstructionEditor &, Json::Value &j) {
        j["valueIsVariant"] = JsonRead::intOf(j, "varType") != 0;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

// ------------------------------------------------------------------ READ_DOUT

void declareReadDout()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("ReadDoutCommand"), {READ_DOUT},
                          {"readCmdwidget", "m_pWidgetReadDout", "readdoutbtnbackground", "cmdname_READDOUT",
                           "m_pBtnReadDoutensure", "m_pBtnReadDoutcancel",
                           {"m_pLabelReadDoutArgue", "m_pLabelReadDoutValue", "m_pLabelReadDoutComment"}})
            .withForm<Ui_ReadDoutCommand>();
    const QString type = QStringLiteral("m_pReadDoutTypeCombobox");
    s.rows = {
        RowBinding::choice(type, "varType", {1, 2, 4, 5}).keptOnUnknownCode(),
        RowBinding::namesBy("m_pReadDoutNameCombobox", "varName", type,
                            {{1, EditorList::local(2)}, {2, EditorList::local(3)},
                             {4, EditorList::global(2)}, {5, EditorList::global(3)}})
            .refusedWith(Refusal::message(QStringLiteral("当前变量名为空，请重新输入！"))),
    };
    s.onSetup = [](InstructionEditor &e) {
        if (auto *l = qobject_cast<QLabel *>(e.formWidget("m_pReadDoutComment")))
            l->setText(tr("输入合理变量名:1-999"));
        // Every label of the centre panel size 12, then the title and the
        // headers their own.
        if (QWidget *centre = e.formWidget("m_pWidgetReadDout"))
            for (QLabel *l : centre->findChildren<QLabel *>())
                l->setFont(makeFont(12, 50));
        titleAndHeaderFonts(e, "cmdname_READDOUT", {"m_pLabelReadDoutArgue", "m_pLabelReadDoutValue",
                                                    "m_pLabelReadDoutComment"});
        makeChooser(e, true, "comboBoxReadOutIONUM", "m_pcomboBoxReadDout", "m_pLineEditReadDoutroupValue",
                    "m_pReadDoutComment_2", {tr("1路输出"), tr("4路输出"), tr("8路输出")});
    };
    s.onLoad = [](InstructionEditor &e, const Json::Value &j) {
        // Another kind leaves the variable rows as the page showed them.
        const int kind = JsonRead::intOf(j, "varType");
        if (kind != 1 && kind != 2 && kind != 4 && kind != 5)
            if (auto *names = qobject_cast<QComboBox *>(e.formWidget("m_pReadDoutNameCombobox")))
                names->setCurrentIndex(names->count() > 0 ? 0 : -1);
        const int width = portWidthOfPrefix(JsonRead::textOf(j, "groupType"));
        if (width >= 0)
            chooserOf(e)->show(JsonRead::intOf(j, "portId"), width);
    };
    s.onBuild = [](InstructionEditor &e, Json::Value &j) {
        const int width = chooserOf(e)->currentWidth();
        int port = 0;
        if (!readPort(e, width, tr("IO板不能为 无"), tr("IO板不能为 空"), &port))
            return false;
        j["groupType"] = portPrefix(width, true).toStdString();
        j["portId"] = port;
        return true;
    };
    EditorDeclarations::instance().declare(s);
}

} // namespace

void declareIoPortEditors()
{
    declareDin();
    declareAin();
    declareDout();
    declarePulseOut();
    declareAout();
    declareReadDout();
}
