// SETPOSMSG: sets the coordinate system, angle unit, form, tool and user
// frame of one point, named directly or through an integer variable. Each of
// the five values is a constant, a local or global integer, or "unchanged".
// It may be edited in a background-task program too.
#include "press/presscommon.h"

#include "instructioneditor.h"

#include "command.h"
#include "jobprogram.h"

#include "ui_setposmsgcommand.h"
#include "jsonread.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegExpValidator>

namespace {

struct Element
{
    const char *source, *names, *value;
    const char *typing; // typing pattern, or null
};

const Element kElements[5] = {
    {"m_pCoordType", "m_pCoord", "m_pCoordEdit", "^[0-3]$"},
    {"m_pDegRadType", "m_pDegRad", "m_pDegRadEdit", nullptr},
    {"m_pFormType", "m_pForm", "m_pFormEdit", "^[0-8]$"},
    {"m_pToolType", "m_pTool", "m_pToolEdit", "^[0-9]|^[1-9][0-9]{1,2}$"},
    {"m_pUserNumType", "m_pUserNum", "m_pUserNumEdit", "^[0-9]|^[1-9][0-9]{1,2}$"},
};

const QString kKind = QStringLiteral("m_pPositionVariableType");
const QString kPoint = QStringLiteral("m_pPositionVariable");

// Point kinds 4 to 11 name the point through a variable: family prefix.
const char *const kFamilies[12] = {"", "", "", "", "P$", "P$", "GP$", "GP$", "E$", "E$", "GE$", "GE$"};

bool digitsOnly(const QString &text, const InstructionEditor &)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool upTo999(const QString &text, const InstructionEditor &)
{
    bool ok = false;
    const qulonglong v = text.toULongLong(&ok, 10);
    return ok && v <= 999;
}

QComboBox *posMsgCombo(const InstructionEditor &e, const char *name)
{
    return qobject_cast<QComboBox *>(e.formWidget(QString::fromLatin1(name)));
}

QLineEdit *edit(const InstructionEditor &e, const char *name)
{
    return qobject_cast<QLineEdit *>(e.formWidget(QString::fromLatin1(name)));
}

// The value field or the variable list of an element, by its source.
void showSource(InstructionEditor &e, const Element &el)
{
    QComboBox *source = posMsgCombo(e, el.source);
    QComboBox *names = posMsgCombo(e, el.names);
    QLineEdit *value = edit(e, el.value);
    if (!source || !names || !value)
        return;
    switch (source->currentIndex()) {
    case 0:
        value->setText(QStringLiteral("0"));
        value->show();
        names->hide();
        break;
    case 1:
    case 2:
        value->hide();
        names->show();
        break;
    case 3:
        value->clear();
        value->show();
        names->hide();
        break;
    default: break;
    }
}

void setupPage(InstructionEditor &e)
{
    for (const Element &el : kElements) {
        if (QLineEdit *value = edit(e, el.value)) {
            if (el.typing)
                value->setValidator(new QRegExpValidator(QRegExp(QString::fromLatin1(el.typing)), value));
        }
        if (QComboBox *source = posMsgCombo(e, el.source)) {
            QObject::connect(source, QOverload<int>::of(&QComboBox::currentIndexChanged), &e,
                             [&e, &el](int) { showSource(e, el); });
            showSource(e, el);
        }
    }
}

void loadPage(InstructionEditor &e, const Json::Value &json)
{
    // Variable elements: the list follows the name's family.
    for (int i = 0; i < 5; ++i) {
        const Element &el = kElements[i];
        QComboBox *source = posMsgCombo(e, el.source);
        if (!source)
            continue;
        const int type = JsonRead::toInt(JsonRead::at(JsonRead::member(json, "posDataType"), i));
        const QString data = JsonRead::toText(JsonRead::at(JsonRead::member(json, "posData"), i));
        if (type == 0) {
            source->setCurrentIndex(0);
            bool ok = false;
            const int v = data.toInt(&ok);
            if (QLineEdit *value = edit(e, el.value))
                value->setText(QString::number(ok ? v : 0));
        } else if (type == 2) {
            source->setCurrentIndex(3);
        } else {
            if (data.startsWith(QLatin1Char('I')))
                source->setCurrentIndex(1);
            else if (data.startsWith(QLatin1String("GI")))
                source->setCurrentIndex(2);
            if (QComboBox *names = posMsgCombo(e, el.names))
                names->setCurrentIndex(names->findText(data, Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
    }
    QComboBox *kind = posMsgCombo(e, "m_pPositionVariableType");
    QComboBox *point = posMsgCombo(e, "m_pPositionVariable");
    if (!kind || !point)
        return;
    const int idType = JsonRead::intOf(json, "posidtype");
    QString name;
    if (idType == 1) {
        const QString text = JsonRead::textOf(json, "posidname");
        struct Prefix { const char *text; int kind; int tail; };
        static const Prefix first[] = {{"P$I", 4, 4}, {"P$GI", 5, 5}, {"GP$I", 6, 4}, {"GP$GI", 7, 5}};
        static const Prefix second[] = {{"E$I", 8, 4}, {"E$GI", 9, 5}, {"GE$I", 10, 4}, {"GE$GI", 11, 5}};
        for (const auto *group : {first, second}) {
            for (int i = 0; i < 4; ++i) {
                if (text.startsWith(QLatin1String(group[i].text))) {
                    kind->setCurrentIndex(group[i].kind);
                    name = text.right(group[i].tail);
                    break;
                }
            }
        }
    } else if (idType == 0) {
        name = JsonRead::textOf(json, "positionId");
        switch (positionKindOfName(name.toStdString())) {
        case 1: kind->setCurrentIndex(0); break;
        case 5: kind->setCurrentIndex(1); break;
        case 2: kind->setCurrentIndex(2); break;
        case 6: kind->setCurrentIndex(3); break;
        default: break;
        }
    } else {
        return;
    }
    point->setCurrentIndex(point->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

bool buildInstruction(InstructionEditor &e, Json::Value &json)
{
    std::unique_ptr<Command> fresh(createCommandOfType(SETPOSMSG));
    Json::Value built = fresh->toJson();
    const int kind = e.choiceCode(kKind);
    const QString point = e.rowText(kPoint);
    if (kind >= 0 && kind <= 3) {
        built["posidtype"] = 0;
        bool ok = false;
        const int number = point.right(3).toInt(&ok);
        if (ok && number >= 1 && number <= 999)
            built["positionId"] = point.toStdString();
    } else if (kind >= 4 && kind <= 11) {
        built["posidtype"] = 1;
        built["posidname"] = (QString::fromLatin1(kFamilies[kind]) + point).toStdString();
    }
    for (int i = 0; i < 5; ++i) {
        const Element &el = kElements[i];
        switch (e.choiceCode(QString::fromLatin1(el.source))) {
        case 0:
            built["posDataType"][i] = 0;
            built["posData"][i] =
                QString::number(edit(e, el.value)->text().toULongLong(), 'g', 6).toStdString();
            break;
        case 1:
        case 2:
            built["posDataType"][i] = 1;
            built["posData"][i] = e.rowText(QString::fromLatin1(el.names)).toStdString();
            break;
        default:
            built["posDataType"][i] = 2;
            built["posData"][i] = "[-]";
            break;
        }
    }
    built["logout"] = json["logout"];
    json = built;
    return true;
}

} // namespace

void declareSetPosMsgEditor()
{
    EditorSpec s =
        EditorSpec::frame(QStringLiteral("SetPosMsgCommand"), {SETPOSMSG},
                          {"widgetMain", "widgetCenter", "widget", "m_SetPosMsgTitle", "m_pBtnSetPosMsgEnsure",
                           "m_pBtnSetPosMsgCancel", {"m_pSetPosMsgArgu", "m_pSetPosMsgArguFrom", "m_pSetPosMsgValue",
                           "m_pSetPosMsgComment"}})
            .withForm<Ui_SetPosMsgCommand>()
            .withDebugLines(QStringLiteral("创建SetPosMsgCommand界面 "), QStringLiteral("删除SetPosMsgCommand页面"));
    s.restyleCombos = false;

    s.rows.push_back(RowBinding::choice(kKind, std::string()));
    s.rows.push_back(RowBinding::namesBy(kPoint, std::string(), kKind,
                                         {{0, EditorList::jobPoints(1)},
                                          {1, EditorList::globalPoints(QStringLiteral("GP"))},
                                          {2, EditorList::jobPoints(2)},
                                          {3, EditorList::globalPoints(QStringLiteral("GE"))},
                                          {4, EditorList::local(2)},
                                          {5, EditorList::global(2)},
                                          {6, EditorList::local(2)},
                                          {7, EditorList::global(2)},
                                          {8, EditorList::local(2)},
                                          {9, EditorList::global(2)},
                                          {10, EditorList::local(2)},
                                          {11, EditorList::global(2)}})
                         .refusedWith(Refusal::message(QStringLiteral("当前没有可选变量，请返回添加"), 5000, 1)));
    for (const Element &el : kElements) {
        const QString source = QString::fromLatin1(el.source);
        s.rows.push_back(RowBinding::choice(source, std::string()));
        s.rows.push_back(RowBinding::text(QString::fromLatin1(el.value), std::string(), RowBinding::String,
                                          QStringLiteral("any"))
                             .activeWhen(source, {0})
                             .check(digitsOnly, Refusal::message(QStringLiteral("自定义值不符合规范，请修改！"), 2000, 4))
                             .check(upTo999, Refusal::message(QStringLiteral("自定义值范围有误，请修改！"), 2000, 4)));
        s.rows.push_back(RowBinding::namesBy(QString::fromLatin1(el.names), std::string(), source,
                                             {{1, EditorList::local(2)}, {2, EditorList::global(2)}})
                             .activeWhen(source, {1, 2})
                             .refusedWith(Refusal::message(QStringLiteral("当前没有可选变量，请修改！"), 5000, 1)));
    }
    s.onSetup = setupPage;
    s.onLoad = loadPage;
    s.onBuild = buildInstruction;
    EditorDeclarations::instance().declare(s);
}
