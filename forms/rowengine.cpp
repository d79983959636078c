#include "rowengine.h"

#include "editorvalidators.h"
#include "jsonread.h"
#include "snackbarmessage.h"
#include "switchbutton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace {

const QString whiteStyle = QStringLiteral(
    "background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;selection-color: rgb(5, 5, 5);");
const QString greyStyle = QStringLiteral(
    "background-color:#eeeeee;border-color:#dbf1f8;border-width:1px;border-style:solid;selection-color: rgb(5, 5, 5);");

// One step of a path: a member name, or an array element.
struct Step
{
    std::string key;
    int index = -1;
};

std::vector<Step> parsePath(const std::string &path)
{
    std::vector<Step> steps;
    std::string key;
    size_t i = 0;
    const auto flushKey = [&] {
        if (!key.empty())
            steps.push_back({key, -1});
        key.clear();
    };
    while (i < path.size()) {
        const char c = path[i];
        if (c == '.') {
            flushKey();
            ++i;
        } else if (c == '[') {
            flushKey();
            const size_t close = path.find(']', i);
            if (close == std::string::npos)
                return {}; // a broken path addresses nothing
            steps.push_back({std::string(), std::atoi(path.substr(i + 1, close - i - 1).c_str())});
            i = close + 1;
        } else {
            key += c;
            ++i;
        }
    }
    flushKey();
    return steps;
}

// A member's text as the instruction editors show it: a string as it is, a
// number in jsoncpp's own text.
QString memberText(const Json::Value &v)
{
    return QString::fromStdString(JsonRead::toStdStringOrNumber(v));
}

std::vector<const Refusal *> refusalsOf(const RowBinding &b)
{
    std::vector<const Refusal *> refusals{&b.refusal};
    for (const RowCheck &c : b.checks)
        refusals.push_back(&c.refusal);
    if (b.range.isSet && b.range.ownRefusal)
        refusals.push_back(&b.range.refusal);
    return refusals;
}

// A row's marks go back to their clear look.
void clearRowMarks(const RowEngine::Row &r, const Refusal &f)
{
    if (f.clearStyle.isNull())
        return;
    if (f.markLabel && r.label)
        r.label->setStyleSheet(f.clearStyle);
    if (f.keptUntilChecked && f.markWidget && r.widget)
        r.widget->setStyleSheet(f.clearStyle);
}

bool isSwitch(const QWidget *w)
{
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    return button && button->isCheckable();
}

} // namespace

// ------------------------------------------------------------------ paths

namespace RowPath {

const Json::Value *find(const Json::Value &root, const std::string &path)
{
    const std::vector<Step> steps = parsePath(path);
    if (steps.empty())
        return nullptr;
    const Json::Value *v = &root;
    for (const Step &s : steps) {
        if (s.index >= 0) {
            if (!v->isArray() || Json::ArrayIndex(s.index) >= v->size())
                return nullptr;
            v = &(*v)[Json::ArrayIndex(s.index)];
        } else {
            if (!v->isObject() || !v->isMember(s.key))
                return nullptr;
            v = &(*v)[s.key];
        }
    }
    return v;
}

Json::Value &make(Json::Value &root, const std::string &path)
{
    const std::vector<Step> steps = parsePath(path);
    Json::Value *v = &root;
    for (const Step &s : steps) {
        if (s.index >= 0) {
            if (!v->isArray())
                *v = Json::Value(Json::arrayValue);
            v = &(*v)[Json::ArrayIndex(s.index)];
        } else {
            if (!v->isObject())
                *v = Json::Value(Json::objectValue);
            v = &(*v)[s.key];
        }
    }
    return *v;
}

void remove(Json::Value &root, const std::string &path)
{
    std::vector<Step> steps = parsePath(path);
    if (steps.empty())
        return;
    const Step last = steps.back();
    steps.pop_back();
    Json::Value *v = &root;
    for (const Step &s : steps) {
        if (s.index >= 0) {
            if (!v->isArray() || Json::ArrayIndex(s.index) >= v->size())
                return;
            v = &(*v)[Json::ArrayIndex(s.index)];
        } else {
            if (!v->isObject() || !v->isMember(s.key))
                return;
            v = &(*v)[s.key];
        }
    }
    if (last.index >= 0) {
        if (v->isArray() && Json::ArrayIndex(last.index) < v->size())
            (*v)[Json::ArrayIndex(last.index)] = Json::Value();
    } else if (v->isObject()) {
        v->removeMember(last.key);
    }
}

} // namespace RowPath

// ------------------------------------------------------------------ engine

RowEngine::RowEngine(QWidget *form, const RowContext &context, const QString &owner, const char *what)
    : m_form(form), m_context(context), m_owner(owner), m_what(what)
{
}

QString RowEngine::translated(const QString &text) const
{
    const QString &context = m_trContext.isEmpty() ? m_owner : m_trContext;
    return QCoreApplication::translate(context.toUtf8().constData(), text.toUtf8().constData());
}

void RowEngine::resolve(const std::vector<RowBinding> &rows, int kind)
{
    m_rows.clear();
    if (!m_form)
        return;
    for (const RowBinding &b : rows) {
        if (kind >= 0 && !b.onlyFor.empty() && b.onlyFor.count(kind) == 0)
            continue;
        Row r;
        r.binding = &b;
        r.widget = m_form->findChild<QWidget *>(b.widget);
        if (!r.widget) {
            qCritical() << m_what << m_owner << ": no widget" << b.widget;
            continue;
        }
        r.combo = qobject_cast<QComboBox *>(r.widget);
        r.edit = qobject_cast<QLineEdit *>(r.widget);
        r.check = isSwitch(r.widget) ? qobject_cast<QAbstractButton *>(r.widget) : nullptr;
        if (!b.label.isEmpty())
            r.label = m_form->findChild<QLabel *>(b.label);
        const bool fits = ((b.kind == RowBinding::Choice || b.kind == RowBinding::Name) && r.combo)
                          || ((b.kind == RowBinding::Text || b.kind == RowBinding::Picked) && r.edit)
                          || (b.kind == RowBinding::Flag && r.check);
        if (!fits) {
            qCritical() << m_what << m_owner << ": widget" << b.widget << "is not of the row's kind";
            continue;
        }
        if (b.kind == RowBinding::Flag) {
            // A switch bound to a flag turns itself on and off when tapped.
            if (auto *sw = qobject_cast<SwitchButton *>(r.widget))
                sw->setFlipsOnClick(true);
        }
        if (b.kind == RowBinding::Text && !b.validator.isEmpty()) {
            if (!editorValidator(b.validator))
                qCritical() << m_what << m_owner << ": unknown validator" << b.validator;
            else if (QValidator *v = makeTypingValidator(b.validator, r.edit))
                r.edit->setValidator(v);
        }
        if (b.kind == RowBinding::Picked) {
            r.edit->setAlignment(Qt::AlignCenter);
            if (m_pickFilter)
                r.edit->installEventFilter(m_pickFilter);
        }
        if (b.list.isSet() && r.combo) {
            r.list = b.list;
            fillCombo(r.combo, r.list, m_sink);
            r.combo->setCurrentIndex(r.combo->count() > 0 ? 0 : -1);
        }
        m_rows.push_back(r);
    }
}

void RowEngine::wire(QObject *receiver)
{
    // Every choice row, check box or switch that others depend on
    // refreshes them when it changes.
    QStringList sources;
    for (const Row &r : m_rows) {
        const RowBinding &b = *r.binding;
        QStringList names{b.listSource, b.clearOnChangeOf, b.pickSource};
        for (const ActiveRule &rule : b.active)
            names << rule.source << rule.watches;
        for (const QString &s : names)
            if (!s.isEmpty() && !sources.contains(s))
                sources << s;
    }
    for (const QString &source : sources) {
        if (auto *box = m_form ? m_form->findChild<QComboBox *>(source) : nullptr) {
            QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), receiver,
                             [this, source](int) { refreshDependents(source); });
        } else if (auto *tick = m_form ? m_form->findChild<QAbstractButton *>(source) : nullptr) {
            QObject::connect(tick, &QAbstractButton::toggled, receiver,
                             [this, source](bool) { refreshDependents(source); });
        } else {
            qCritical() << m_what << m_owner << ": no source" << source;
        }
    }
    refreshDependents();
}

void RowEngine::refreshDependents(const QString &source)
{
    const bool all = source.isEmpty();
    const auto dependsOn = [&source](const RowBinding &b) {
        for (const ActiveRule &rule : b.active)
            if ((!rule.source.isEmpty() && rule.source == source) || rule.watches.contains(source))
                return true;
        return false;
    };
    for (Row &r : m_rows) {
        const RowBinding &b = *r.binding;
        if (!b.listSource.isEmpty() && (all || b.listSource == source) && r.combo) {
            r.list = listFor(r);
            if (r.list.isSet()) {
                fillCombo(r.combo, r.list, m_sink);
                r.combo->setCurrentIndex(r.combo->count() > 0 ? 0 : -1);
            } else {
                r.combo->clear();
            }
        }
        if (!all && r.edit && dependsOn(b) && !b.resetTextOnSourceChange.isNull())
            r.edit->setText(b.resetTextOnSourceChange);
        if (!all && r.edit && b.clearOnChangeOf == source)
            r.edit->clear();
    }
    // A widget is enabled (and shown, and white) while any row on it is active.
    for (Row &r : m_rows) {
        const RowBinding &b = *r.binding;
        if (b.active.empty() || !(all || dependsOn(b)))
            continue;
        bool on = false;
        for (const Row &other : m_rows)
            if (other.widget == r.widget && active(other))
                on = true;
        r.widget->setEnabled(on && m_editable);
        if (b.hideWhenInactive)
            r.widget->setVisible(on);
        if (b.kind != RowBinding::Choice)
            r.widget->setStyleSheet(on ? whiteStyle : greyStyle);
        if (!on && b.clearWhenInactive && r.edit)
            r.edit->clear();
    }
}

EditorList RowEngine::listFor(const Row &r) const
{
    const RowBinding &b = *r.binding;
    if (b.listSource.isEmpty())
        return b.list;
    auto it = b.listsByCode.find(choiceCode(b.listSource));
    return it == b.listsByCode.end() ? EditorList() : it->second;
}

const RowEngine::Row *RowEngine::row(const QString &widget) const
{
    for (const Row &r : m_rows)
        if (r.binding->widget == widget)
            return &r;
    return nullptr;
}

int RowEngine::choiceCode(const QString &widget) const
{
    if (!m_form)
        return -1;
    if (auto *tick = m_form->findChild<QAbstractButton *>(widget)) {
        if (tick->isCheckable())
            return tick->isChecked() ? 1 : 0;
    }
    auto *box = m_form->findChild<QComboBox *>(widget);
    if (!box || box->currentIndex() < 0)
        return -1;
    const int index = box->currentIndex();
    // The codes of the row that stores the box, when there is one.
    for (const Row &r : m_rows) {
        if (r.combo != box || r.binding->kind != RowBinding::Choice)
            continue;
        const RowBinding &b = *r.binding;
        if (!b.codes.empty())
            return index < int(b.codes.size()) ? b.codes[index] : -1;
        return index + b.codeOffset;
    }
    return index;
}

bool RowEngine::holds(const std::vector<ActiveRule> &rules) const
{
    for (const ActiveRule &rule : rules) {
        const bool in = rule.test ? rule.test(m_context) : rule.codes.count(choiceCode(rule.source)) != 0;
        if (rule.invert ? in : !in)
            return false;
    }
    return true;
}

bool RowEngine::active(const Row &r) const
{
    if (!m_leftOut.isEmpty() && m_leftOut.contains(r.binding->widget))
        return false;
    return holds(r.binding->active);
}

bool RowEngine::rowActive(const QString &widget) const
{
    const Row *r = row(widget);
    return r && active(*r);
}

QString RowEngine::rowText(const QString &widget) const
{
    const Row *r = row(widget);
    if (!r)
        return QString();
    if (r->combo)
        return r->combo->currentText();
    if (r->edit)
        return r->edit->text();
    return QString();
}

void RowEngine::setEditable(bool on)
{
    m_editable = on;
    // A widget is enabled while any row on it is active.
    for (const Row &r : m_rows) {
        if (r.binding->kind == RowBinding::Picked)
            continue;
        bool any = false;
        for (const Row &other : m_rows)
            if (other.widget == r.widget && active(other))
                any = true;
        r.widget->setEnabled(on && any);
    }
}

// ------------------------------------------------------------------ load

void RowEngine::load(const Json::Value &json)
{
    for (Row &r : m_rows) {
        const RowBinding &b = *r.binding;
        if (!active(r) || b.writeOnly)
            continue;
        if (b.kind == RowBinding::Choice) {
            int index = -1;
            bool known = false;
            bool byText = false;
            std::string text;
            int code = -1;
            if (!b.prefixOf.empty()) {
                const Json::Value *member = RowPath::find(json, b.prefixOf);
                const QString shown = member ? memberText(*member) : QString();
                for (const auto &p : b.prefixCodes) {
                    if (shown.startsWith(p.first)) {
                        code = p.second;
                        known = true;
                        break;
                    }
                }
            } else if (!b.field.empty()) {
                const Json::Value *member = RowPath::find(json, b.field);
                const Json::Value value = member ? *member : b.missingValue;
                if (!value.isNull()) {
                    known = true;
                    byText = !b.textCodes.empty();
                    if (byText)
                        text = JsonRead::toText(value).toStdString();
                    else
                        code = JsonRead::toInt(value);
                }
            }
            if (!known)
                continue;
            if (byText) {
                for (size_t i = 0; i < b.textCodes.size() && index < 0; ++i)
                    if (b.textCodes[i] == text)
                        index = int(i);
            } else if (!b.codes.empty()) {
                for (size_t i = 0; i < b.codes.size() && index < 0; ++i)
                    if (b.codes[i] == code)
                        index = int(i);
            } else {
                index = code - b.codeOffset;
            }
            const bool listed = index >= 0 && index < r.combo->count();
            if (!listed && b.keepOnUnknownCode)
                continue;
            if (!listed)
                index = b.unknownIndex >= 0 && b.unknownIndex < r.combo->count() ? b.unknownIndex : -1;
            r.combo->setCurrentIndex(index);
            continue;
        }
        if (b.field.empty())
            continue;
        const Json::Value *member = RowPath::find(json, b.field);
        if (!member && b.missingValue.isNull())
            continue;
        const Json::Value value = member ? *member : b.missingValue;
        QString stored;
        if (m_valueText) {
            stored = m_valueText(b, value);
        } else {
            stored = memberText(value);
            if (b.type == RowBinding::Double && value.isNumeric())
                stored = QString::number(JsonRead::toDouble(value), b.format, b.precision);
        }
        const QString shown = b.toShown ? b.toShown(stored) : stored;
        switch (b.kind) {
        case RowBinding::Name:
            if (r.list.isPort()) {
                const int index = portIndex(r.list, shown);
                r.combo->setCurrentIndex(index >= 0 && index < r.combo->count() ? index : -1);
            } else {
                r.combo->setCurrentIndex(r.combo->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
            }
            break;
        case RowBinding::Text:
        case RowBinding::Picked:
            // The form's length limit is for typing: a longer stored text is
            // shown whole, so OK never writes back a silently cut one.
            if (r.formMaxLength < 0)
                r.formMaxLength = r.edit->maxLength();
            r.edit->setMaxLength(std::max(r.formMaxLength, int(shown.size())));
            r.edit->setText(shown);
            r.loaded = true;
            r.loadedText = r.edit->text();
            r.loadedValue = value;
            break;
        case RowBinding::Flag:
            r.check->setChecked(JsonRead::toBool(value));
            break;
        case RowBinding::Choice: break;
        }
    }
}

void RowEngine::loadPositions(const QStringList &values)
{
    for (Row &r : m_rows) {
        const RowBinding &b = *r.binding;
        if (b.position < 0 || b.position >= values.size())
            continue;
        const QString text = values.at(b.position);
        switch (b.kind) {
        case RowBinding::Choice: {
            const int index = text.toInt() - b.codeOffset;
            r.combo->setCurrentIndex(index >= 0 && index < r.combo->count() ? index : -1);
            break;
        }
        case RowBinding::Name:
            r.combo->setCurrentIndex(r.combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
            break;
        case RowBinding::Text:
        case RowBinding::Picked:
            r.edit->setText(b.toShown ? b.toShown(text) : text);
            r.loaded = false;
            break;
        case RowBinding::Flag:
            r.check->setChecked(text.toInt() != 0);
            break;
        }
    }
}

// ------------------------------------------------------------------ check

void RowEngine::refuse(const QString &widget, const Refusal &refusal) const
{
    const Row *r = row(widget);
    if (refusal.markLabel && r && r->label)
        r->label->setStyleSheet(refusal.markStyle);
    if (refusal.markWidget) {
        if (QWidget *w = r ? r->widget : m_context.formWidget(widget))
            w->setStyleSheet(refusal.markStyle);
    }
    if (!refusal.toast.isEmpty())
        SnackbarMessage::showMessage(translated(refusal.toast), refusal.msecs, refusal.logType, true);
}

// A Text row left empty that stands for a text: its tests are not made and
// its label keeps its mark.
void RowEngine::unmark(QLabel *label, QWidget *widget, const Refusal &f)
{
    if (f.clearStyle.isNull())
        return;
    if (f.markLabel && label && label->styleSheet() == f.markStyle)
        label->setStyleSheet(f.clearStyle);
    if (f.markWidget && widget && widget->styleSheet() == f.markStyle)
        widget->setStyleSheet(f.clearStyle);
}

void RowEngine::releaseMarksWhenEdited(QObject *receiver)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row &r = m_rows[i];
        if (r.binding->kind != RowBinding::Text || !r.edit)
            continue;
        QObject::connect(r.edit, &QLineEdit::textEdited, receiver, [this, i](const QString &text) {
            if (text.isEmpty() || i >= m_rows.size())
                return;
            const Row &row = m_rows[i];
            for (const Refusal *f : refusalsOf(*row.binding))
                unmark(row.label, row.widget, *f);
        });
    }
}

bool RowEngine::leftEmpty(const Row &r) const
{
    return r.binding->kind == RowBinding::Text && !r.binding->emptyText.isNull() && r.edit && r.edit->text().isEmpty();
}

void RowEngine::clearMarks()
{
    for (const Row &r : m_rows) {
        if (leftEmpty(r))
            continue;
        for (const Refusal *f : refusalsOf(*r.binding))
            if (!f->keptUntilChecked)
                clearRowMarks(r, *f);
    }
}

bool RowEngine::inRange(const RowBinding &b, const QString &text)
{
    if (!b.range.isSet)
        return true;
    bool number = false;
    const double v = text.toDouble(&number);
    return number && b.range.holds(v);
}

bool RowEngine::check(bool last)
{
    // The marks of the last press go when the first round starts.
    if (!last)
        clearMarks();
    bool refused = false;
    for (const Row &r : m_rows) {
        if (r.binding->checkedLast != last)
            continue;
        if (!active(r) || !holds(r.binding->checkedWhile) || leftEmpty(r))
            continue;
        const RowBinding &b = *r.binding;
        bool ok = true;
        QString text;
        switch (b.kind) {
        case RowBinding::Choice:
            ok = r.combo->currentIndex() >= 0 && r.combo->count() > 0;
            text = r.combo->currentText();
            break;
        case RowBinding::Name:
            text = r.combo->currentText();
            ok = r.combo->currentIndex() >= 0 && !text.isEmpty();
            break;
        case RowBinding::Text:
            text = r.edit->text();
            ok = b.validator.isEmpty() || editorAccepts(b.validator, text);
            break;
        case RowBinding::Picked:
            text = r.edit->text();
            ok = !text.isEmpty();
            break;
        case RowBinding::Flag: break;
        }
        const Refusal *failed = nullptr;
        if (!ok) {
            Refusal refusal = b.refusal;
            if (refusal.toast.isEmpty() && !refusal.markLabel && !refusal.markWidget && b.kind != RowBinding::Text)
                refusal = Refusal::message(QStringLiteral("参数未选择，请重新选择"));
            refuse(b.widget, refusal);
            failed = &b.refusal;
        } else if (b.kind == RowBinding::Text && !inRange(b, text)) {
            failed = b.range.ownRefusal ? &b.range.refusal : &b.refusal;
            refuse(b.widget, *failed);
        } else {
            for (const RowCheck &c : b.checks) {
                if (c.accept && !c.accept(text, m_context)) {
                    refuse(b.widget, c.refusal);
                    failed = &c.refusal;
                    break;
                }
            }
        }
        if (!failed) {
            for (const Refusal *f : refusalsOf(b))
                if (f->keptUntilChecked)
                    clearRowMarks(r, *f);
            continue;
        }
        if (!failed->goesOn)
            return false;
        refused = true;
    }
    return !refused;
}

// ------------------------------------------------------------------ write

Json::Value RowEngine::value(const Row &r) const
{
    const RowBinding &b = *r.binding;
    switch (b.kind) {
    case RowBinding::Choice: {
        const int index = r.combo->currentIndex();
        if (!b.textCodes.empty())
            return index >= 0 && index < int(b.textCodes.size()) ? Json::Value(b.textCodes[size_t(index)])
                                                                   : Json::Value();
        if (index < 0)
            return -1;
        if (!b.codes.empty())
            return index < int(b.codes.size()) ? b.codes[index] : -1;
        return index + b.codeOffset;
    }
    case RowBinding::Flag:
        return r.check->isChecked();
    default: break;
    }
    QString text;
    if (r.combo) {
        text = r.list.isPort() ? portText(r.list, r.combo->currentIndex()) : r.combo->currentText();
    } else if (r.edit) {
        text = r.edit->text();
        if (b.kind == RowBinding::Text && text.isEmpty() && !b.emptyText.isNull())
            text = translated(b.emptyText);
    }
    if (b.toStored)
        text = b.toStored(text);
    switch (b.type) {
    case RowBinding::Int: return text.toInt();
    case RowBinding::Double: return text.toDouble();
    case RowBinding::Bool: return text.toInt() == 1;
    case RowBinding::String: break;
    }
    return text.toStdString();
}

void RowEngine::write(Json::Value &json) const
{
    for (const Row &r : m_rows) {
        const RowBinding &b = *r.binding;
        if (b.field.empty())
            continue;
        if (active(r) && b.exactWhenUntouched && r.loaded && r.edit && r.edit->text() == r.loadedText) {
            RowPath::make(json, b.field) = r.loadedValue;
        } else if (active(r)) {
            const Json::Value v = value(r);
            if (v.isNull())
                RowPath::remove(json, b.field); // a text choice outside its list stores nothing
            else
                RowPath::make(json, b.field) = v;
        } else if (!b.inactiveValue.isNull()) {
            RowPath::make(json, b.field) = b.inactiveValue;
        }
    }
}

// ------------------------------------------------------------------ row builders

RowBinding RowBinding::choice(const QString &widget, const std::string &field, std::vector<int> codes)
{
    RowBinding b;
    b.kind = Choice;
    b.widget = widget;
    b.field = field;
    b.codes = std::move(codes);
    return b;
}

RowBinding RowBinding::names(const QString &widget, const std::string &field, EditorList list)
{
    RowBinding b;
    b.kind = Name;
    b.widget = widget;
    b.field = field;
    b.type = String;
    b.list = std::move(list);
    return b;
}

RowBinding RowBinding::namesBy(const QString &widget, const std::string &field, const QString &source,
                               std::map<int, EditorList> lists)
{
    RowBinding b = names(widget, field);
    b.listSource = source;
    b.listsByCode = std::move(lists);
    return b;
}

RowBinding RowBinding::text(const QString &widget, const std::string &field, ValueType type,
                            const QString &validator)
{
    RowBinding b;
    b.kind = Text;
    b.widget = widget;
    b.field = field;
    b.type = type;
    b.validator = validator;
    return b;
}

RowBinding RowBinding::picked(const QString &widget, const std::string &field, int pickKind)
{
    RowBinding b;
    b.kind = Picked;
    b.widget = widget;
    b.field = field;
    b.type = String;
    b.pickKind = pickKind;
    return b;
}

RowBinding RowBinding::flag(const QString &widget, const std::string &field)
{
    RowBinding b;
    b.kind = Flag;
    b.widget = widget;
    b.field = field;
    b.type = Bool;
    return b;
}

RowBinding RowBinding::choiceOfTexts(const QString &widget, const std::string &field, std::vector<std::string> texts)
{
    RowBinding b = choice(widget, field);
    b.type = String;
    b.textCodes = std::move(texts);
    return b;
}
