#include "instructioneditor.h"

#include "conditionpanel.h"
#include "editorcatalogue.h"
#include "editorvalidators.h"

#include "app.h"
#include "command.h"
#include "helpers.h"
#include "lineeditwidget.h"
#include "snackbarmessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString whiteStyle = QStringLiteral(
    "background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;selection-color: rgb(5, 5, 5);");
const QString greyStyle = QStringLiteral(
    "background-color:#eeeeee;border-color:#dbf1f8;border-width:1px;border-style:solid;selection-color: rgb(5, 5, 5);");
const QString returnButtonStyle = QStringLiteral(
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnNormal.png);color:rgb(255,255,255)}"
    "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnDown.png);}");

QString cellStyle(int index)
{
    return App::lineEditStyleSheets.value(index);
}

QString themeColour(int index)
{
    const QStringList colours = App::_pThemeColor.size() > index ? App::_pThemeColor : App::defaultThemeColors();
    return colours.value(index);
}

// Large-screen layout: the page and every descendant that is not a combo
// box's or tab widget's inner widget (matched by object name) grow by 1.28.
void scalePageForLargeScreen(QWidget *page)
{
    if (screenMode != 1)
        return;
    page->setFixedSize(page->width(), page->height());
    scaleWidget(page, 1.28, 1.28);
    QStringList inner;
    for (QWidget *w : findComboBoxChildren(page))
        inner << w->objectName();
    for (QWidget *w : findTabWidgetChildren(page))
        inner << w->objectName();
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!inner.contains(w->objectName()))
            scaleWidget(w, 1.28, 1.28);
    }
}

QString translated(const QString &context, const QString &text)
{
    return QCoreApplication::translate(context.toUtf8().constData(), text.toUtf8().constData());
}

std::string memberText(const Json::Value &json, const std::string &key)
{
    const Json::Value &v = json[key];
    if (v.isString())
        return v.asString();
    if (v.isNumeric())
        return v.asString();
    return std::string();
}

} // namespace

// ------------------------------------------------------------------ open

InstructionEditor *InstructionEditor::open(const EditorSpec &spec, int typeCode, const Command *existing,
                                           InstructionSink *sink, QWidget *parent)
{
    // One editor page at a time: a page of another declaration or kind is
    // replaced by registering the new one.
    QPointer<InstructionEditor> page(qobject_cast<InstructionEditor *>(findMainPage(spec.pageName).data()));
    if (page && (page->m_typeCode != typeCode || page->m_modifying != (existing != nullptr) || page->_isDeleted))
        page = nullptr;
    if (!page) {
        QWidget *host = parent ? parent : mainWindow().data();
        page = new InstructionEditor(spec, typeCode, sink, nullptr);
        if (host)
            page->setParent(host);
    }
    page->m_sink = sink;
    if (existing) {
        page->m_modifying = true;
        page->m_json = existing->toJson();
        page->m_disabled = existing->logout;
        page->loadRows(page->m_json);
    }
    if (page->parentWidget() && page->parentWidget() == mainWindow().data())
        page->move(pageOriginX, pageOriginY);
    else
        page->move(0, 0);
    page->raise();
    page->show();
    return page;
}

InstructionEditor::InstructionEditor(const EditorSpec &spec, int typeCode, InstructionSink *sink, QWidget *parent)
    : QWidget(parent), TeachBoxWidgetFoundation(spec.pageName, QPointer<QWidget>(this), DeletableMainPage),
      m_spec(spec), m_typeCode(typeCode), m_sink(sink)
{
    setObjectName(spec.pageName);
    if (m_spec.setupForm)
        m_spec.setupForm(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    App::instructionEditorOpen = true;
    scalePageForLargeScreen(this);
    applyFrame();

    // A new instruction of the kind starts from its class's defaults.
    if (Command *fresh = createCommandOfType(typeCode)) {
        m_json = fresh->toJson();
        delete fresh;
    } else {
        qCritical() << "instruction editor" << spec.pageName << ": no instruction class for kind" << typeCode;
        m_json = Json::Value(Json::objectValue);
        m_json["type"] = typeCode;
    }

    resolveRows();
    if (m_spec.hasCondition) {
        m_condition = new ConditionPanel(this, m_spec.condition);
        m_condition->reset();
        m_condition->wire();
        if (!m_spec.condition.toggle.isEmpty()) {
            m_conditionToggle = findChild<QCheckBox *>(m_spec.condition.toggle);
            if (m_conditionToggle) {
                connect(m_conditionToggle, &QCheckBox::toggled, this, [this](bool on) {
                    // The toggle switches the group that holds the panel.
                    if (QWidget *group = m_condition->typeBox() ? m_condition->typeBox()->parentWidget() : nullptr)
                        group->setEnabled(on);
                    if (!on && m_condition)
                        for (const QString &l : {m_spec.condition.nameLabel, m_spec.condition.valueLabel})
                            if (QWidget *label = findChild<QWidget *>(l))
                                label->setStyleSheet(QString());
                });
            }
        }
    }
    if (m_spec.onSetup)
        m_spec.onSetup(*this);
    wireRows();

    if (auto *ok = findChild<QPushButton *>(m_spec.okButton))
        connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
    else
        qCritical() << "instruction editor" << spec.pageName << ": no OK button" << m_spec.okButton;
    if (auto *cancelButton = findChild<QPushButton *>(m_spec.cancelButton))
        connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    else
        qCritical() << "instruction editor" << spec.pageName << ": no cancel button" << m_spec.cancelButton;

    if (m_spec.picking)
        App::backgroundProgramPicking = true;
    if (!m_spec.createdLine.isEmpty())
        qDebug().noquote() << m_spec.createdLine;
}

InstructionEditor::~InstructionEditor()
{
    _isDeleted = true;
    if (!m_spec.deletedLine.isEmpty())
        qDebug().noquote() << m_spec.deletedLine;
    App::instructionEditorOpen = false;
}

void InstructionEditor::applyFrame()
{
    const auto setBackground = [this](const QString &name, int entry) {
        if (QWidget *w = findChild<QWidget *>(name))
            w->setStyleSheet(QStringLiteral("background-color:") + themeColour(entry) + QLatin1Char(';'));
    };
    setBackground(m_spec.background, 4);
    setBackground(m_spec.centre, 5);
    setBackground(m_spec.buttonBar, 2);
    const QString buttonStyle = translated(m_spec.pageName, returnButtonStyle);
    for (const QString &name : {m_spec.okButton, m_spec.cancelButton})
        if (auto *b = findChild<QPushButton *>(name))
            b->setStyleSheet(buttonStyle);

    if (m_spec.restyleLabels) {
        for (QLabel *label : findChildren<QLabel *>()) {
            if (label->objectName() == m_spec.title)
                continue;
            label->setStyleSheet(cellStyle(m_spec.headers.contains(label->objectName()) ? 1 : 0));
        }
    }
    if (m_spec.restyleCombos) {
        for (QComboBox *box : findChildren<QComboBox *>())
            if (!m_spec.comboExempt.contains(box->objectName()))
                box->setStyleSheet(cellStyle(2));
    }
    if (m_spec.restyleDigitalEdits)
        for (DigitalLineEdit *e : findChildren<DigitalLineEdit *>())
            e->setStyleSheet(cellStyle(3));
    if (m_spec.restyleLineEdits)
        for (QLineEdit *e : findChildren<QLineEdit *>())
            if (!qobject_cast<QComboBox *>(e->parentWidget()))
                e->setStyleSheet(cellStyle(3));

    auto variant = m_spec.variants.find(m_typeCode);
    if (variant != m_spec.variants.end()) {
        for (auto it = variant->second.texts.cbegin(); it != variant->second.texts.cend(); ++it) {
            QWidget *w = findChild<QWidget *>(it.key());
            if (auto *label = qobject_cast<QLabel *>(w))
                label->setText(translated(m_spec.pageName, it.value()));
            else if (!w)
                qCritical() << "instruction editor" << m_spec.pageName << ": no widget" << it.key();
        }
    }
}

// ------------------------------------------------------------------ rows

void InstructionEditor::resolveRows()
{
    for (const RowBinding &b : m_spec.rows) {
        if (!b.onlyFor.empty() && b.onlyFor.count(m_typeCode) == 0)
            continue;
        Row r;
        r.binding = &b;
        r.widget = findChild<QWidget *>(b.widget);
        if (!r.widget) {
            qCritical() << "instruction editor" << m_spec.pageName << ": no widget" << b.widget;
            continue;
        }
        r.combo = qobject_cast<QComboBox *>(r.widget);
        r.edit = qobject_cast<QLineEdit *>(r.widget);
        r.check = qobject_cast<QCheckBox *>(r.widget);
        if (!b.label.isEmpty())
            r.label = findChild<QLabel *>(b.label);
        const bool fits = ((b.kind == RowBinding::Choice || b.kind == RowBinding::Name) && r.combo)
                          || ((b.kind == RowBinding::Text || b.kind == RowBinding::Picked) && r.edit)
                          || (b.kind == RowBinding::Flag && r.check);
        if (!fits) {
            qCritical() << "instruction editor" << m_spec.pageName << ": widget" << b.widget
                        << "is not of the row's kind";
            continue;
        }
        if (b.kind == RowBinding::Text && !b.validator.isEmpty()) {
            if (!editorValidator(b.validator))
                qCritical() << "instruction editor" << m_spec.pageName << ": unknown validator" << b.validator;
            else if (QValidator *v = makeTypingValidator(b.validator, r.edit))
                r.edit->setValidator(v);
        }
        if (b.kind == RowBinding::Picked) {
            r.edit->setAlignment(Qt::AlignCenter);
            r.edit->installEventFilter(this);
        }
        if (b.list.isSet() && r.combo) {
            r.list = b.list;
            fillCombo(r.combo, r.list, m_sink);
            r.combo->setCurrentIndex(r.combo->count() > 0 ? 0 : -1);
        }
        m_rows.push_back(r);
    }
}

void InstructionEditor::wireRows()
{
    // Every choice row or check box that others depend on refreshes them
    // when it changes.
    QStringList sources;
    for (const Row &r : m_rows) {
        const RowBinding &b = *r.binding;
        QStringList names{b.listSource, b.clearOnChangeOf, b.pickSource};
        for (const ActiveRule &rule : b.active)
            names << rule.source;
        for (const QString &s : names)
            if (!s.isEmpty() && !sources.contains(s))
                sources << s;
    }
    for (const QString &source : sources) {
        if (auto *box = findChild<QComboBox *>(source)) {
            connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    [this, source](int) { refreshDependents(source); });
        } else if (auto *tick = findChild<QCheckBox *>(source)) {
            connect(tick, &QCheckBox::toggled, this, [this, source](bool) { refreshDependents(source); });
        } else {
            qCritical() << "instruction editor" << m_spec.pageName << ": no source" << source;
        }
    }
    refreshDependents();
}

void InstructionEditor::refreshDependents(const QString &source)
{
    const bool all = source.isEmpty();
    const auto dependsOn = [&source](const RowBinding &b) {
        for (const ActiveRule &rule : b.active)
            if (rule.source == source)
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
        r.widget->setEnabled(on);
        if (b.hideWhenInactive)
            r.widget->setVisible(on);
        if (b.kind != RowBinding::Choice)
            r.widget->setStyleSheet(on ? whiteStyle : greyStyle);
        if (!on && b.clearWhenInactive && r.edit)
            r.edit->clear();
    }
}

EditorList InstructionEditor::listFor(const Row &r) const
{
    const RowBinding &b = *r.binding;
    if (b.listSource.isEmpty())
        return b.list;
    auto it = b.listsByCode.find(choiceCode(b.listSource));
    return it == b.listsByCode.end() ? EditorList() : it->second;
}

const InstructionEditor::Row *InstructionEditor::row(const QString &widget) const
{
    for (const Row &r : m_rows)
        if (r.binding->widget == widget)
            return &r;
    return nullptr;
}

QWidget *InstructionEditor::formWidget(const QString &objectName) const
{
    return findChild<QWidget *>(objectName);
}

int InstructionEditor::choiceCode(const QString &widget) const
{
    if (auto *tick = findChild<QCheckBox *>(widget))
        return tick->isChecked() ? 1 : 0;
    auto *box = findChild<QComboBox *>(widget);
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

bool InstructionEditor::holds(const std::vector<ActiveRule> &rules) const
{
    for (const ActiveRule &rule : rules) {
        const bool in = rule.codes.count(choiceCode(rule.source)) != 0;
        if (rule.invert ? in : !in)
            return false;
    }
    return true;
}

bool InstructionEditor::active(const Row &r) const
{
    return holds(r.binding->active);
}

bool InstructionEditor::rowActive(const QString &widget) const
{
    const Row *r = row(widget);
    return r && active(*r);
}

QString InstructionEditor::rowText(const QString &widget) const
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

void InstructionEditor::loadRows(const Json::Value &json)
{
    for (Row &r : m_rows) {
        const RowBinding &b = *r.binding;
        if (!active(r) || b.writeOnly)
            continue;
        if (b.kind == RowBinding::Choice) {
            int code = -1;
            bool known = false;
            if (!b.prefixOf.empty()) {
                const QString text = QString::fromStdString(memberText(json, b.prefixOf));
                for (const auto &p : b.prefixCodes) {
                    if (text.startsWith(p.first)) {
                        code = p.second;
                        known = true;
                        break;
                    }
                }
            } else if (!b.field.empty() && json.isMember(b.field)) {
                code = json[b.field].asInt();
                known = true;
            }
            if (!known)
                continue;
            int index = -1;
            if (!b.codes.empty()) {
                for (size_t i = 0; i < b.codes.size() && index < 0; ++i)
                    if (b.codes[i] == code)
                        index = int(i);
            } else {
                index = code - b.codeOffset;
            }
            r.combo->setCurrentIndex(index >= 0 && index < r.combo->count() ? index : -1);
            continue;
        }
        if (b.field.empty() || !json.isMember(b.field))
            continue;
        QString stored = QString::fromStdString(memberText(json, b.field));
        if (b.type == RowBinding::Double && json[b.field].isNumeric())
            stored = QString::number(json[b.field].asDouble(), b.format, b.precision);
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
            r.edit->setText(shown);
            break;
        case RowBinding::Flag:
            r.check->setChecked(json[b.field].asBool());
            break;
        case RowBinding::Choice: break;
        }
    }
    if (m_condition && !m_spec.conditionField.empty()) {
        if (m_conditionToggle && !m_spec.condition.flagField.empty()) {
            const bool on = json[m_spec.condition.flagField].asBool();
            m_conditionToggle->setChecked(on);
        }
        if (json[m_spec.conditionField].isObject())
            m_condition->show(json[m_spec.conditionField]);
    }
    if (m_spec.onLoad)
        m_spec.onLoad(*this, json);
}

void InstructionEditor::refuse(const QString &widget, const Refusal &refusal)
{
    const Row *r = row(widget);
    if (refusal.markLabel && r && r->label)
        r->label->setStyleSheet(refusal.markStyle);
    if (refusal.markWidget) {
        if (QWidget *w = r ? r->widget : formWidget(widget))
            w->setStyleSheet(refusal.markStyle);
    }
    if (!refusal.toast.isEmpty())
        SnackbarMessage::showMessage(translated(m_spec.pageName, refusal.toast), refusal.msecs, refusal.logType,
                                     true);
}

bool InstructionEditor::checkRows()
{
    // Marks of the last OK go first.
    for (const Row &r : m_rows) {
        const RowBinding &b = *r.binding;
        std::vector<const Refusal *> refusals{&b.refusal};
        for (const RowCheck &c : b.checks)
            refusals.push_back(&c.refusal);
        for (const Refusal *f : refusals)
            if (f->markLabel && r.label && !f->clearStyle.isNull())
                r.label->setStyleSheet(f->clearStyle);
    }
    for (const Row &r : m_rows) {
        if (!active(r) || !holds(r.binding->checkedWhile))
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
        if (!ok) {
            Refusal refusal = b.refusal;
            if (refusal.toast.isEmpty() && !refusal.markLabel && !refusal.markWidget && b.kind != RowBinding::Text)
                refusal = Refusal::message(QStringLiteral("参数未选择，请重新选择"));
            refuse(b.widget, refusal);
            return false;
        }
        for (const RowCheck &c : b.checks) {
            if (c.accept && !c.accept(text, *this)) {
                refuse(b.widget, c.refusal);
                return false;
            }
        }
    }
    return true;
}

Json::Value InstructionEditor::rowValue(const Row &r) const
{
    const RowBinding &b = *r.binding;
    switch (b.kind) {
    case RowBinding::Choice: {
        const int index = r.combo->currentIndex();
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

void InstructionEditor::writeRows(Json::Value &json) const
{
    for (const Row &r : m_rows) {
        const RowBinding &b = *r.binding;
        if (b.field.empty())
            continue;
        if (active(r))
            json[b.field] = rowValue(r);
        else if (!b.inactiveValue.isNull())
            json[b.field] = b.inactiveValue;
    }
}

// ------------------------------------------------------------------ OK, cancel

bool InstructionEditor::confirm()
{
    if (m_sink && m_sink->isBackgroundTask() && !m_spec.backgroundTask) {
        // This kind has no place in a background-task program: nothing is
        // handed over, nothing else changes.
        SnackbarMessage::showMessage(tr("该指令不能用于后台任务程序"), 5000, 1, true);
        return false;
    }
    Json::Value json = m_json;
    if (m_condition) {
        const bool conditional = !m_conditionToggle || m_conditionToggle->isChecked();
        if (conditional && !m_condition->check())
            return false;
        if (!checkRows())
            return false;
        if (!m_spec.condition.flagField.empty())
            json[m_spec.condition.flagField] = conditional;
        if (conditional)
            json[m_spec.conditionField] = m_condition->build();
        else
            json.removeMember(m_spec.conditionField);
    } else if (!checkRows()) {
        return false;
    }
    writeRows(json);
    auto variant = m_spec.variants.find(m_typeCode);
    if (variant != m_spec.variants.end() && variant->second.fixed.isObject())
        for (const std::string &key : variant->second.fixed.getMemberNames())
            json[key] = variant->second.fixed[key];
    json["type"] = m_typeCode;
    json["logout"] = m_disabled;
    if (m_spec.onBuild && !m_spec.onBuild(*this, json))
        return false;

    std::unique_ptr<Command> command(createCommandFromJson(json, nullptr));
    if (!command) {
        qCritical() << "instruction editor" << m_spec.pageName << ": kind" << m_typeCode << "cannot be built";
        return false;
    }
    if (!m_sink) {
        qCritical() << "instruction editor" << m_spec.pageName << ": no sink to hand the instruction to";
        return false;
    }
    if (!m_sink->acceptInstruction(std::move(command)))
        return false;
    auto closer = m_spec.closers.find(m_typeCode);
    if (!m_modifying && closer != m_spec.closers.end()) {
        std::unique_ptr<Command> end(createCommandOfType(closer->second));
        if (end && m_sink->acceptInstruction(std::move(end)) && !m_sink->isBackgroundTask())
            m_sink->selectOpeningLine();
    }
    if (m_spec.onAccepted)
        m_spec.onAccepted(*this, json);
    if (m_spec.picking)
        App::backgroundProgramPicking = false;
    emit handedOver();
    hide();
    close();
    return true;
}

void InstructionEditor::cancel()
{
    if (m_spec.picking)
        App::backgroundProgramPicking = false;
    hide();
    if (m_sink)
        m_sink->editorCancelled();
    close();
}

// ------------------------------------------------------------------ picking

bool InstructionEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (Row &r : m_rows) {
            if (r.binding->kind == RowBinding::Picked && r.edit == watched && active(r)) {
                startPicking(r);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InstructionEditor::startPicking(Row &r)
{
    if (!m_sink)
        return;
    const RowBinding &b = *r.binding;
    int kind = b.pickKind;
    if (!b.pickSource.isEmpty())
        kind = choiceCode(b.pickSource) == 1 ? 1 : 0;
    const auto pick = static_cast<InstructionSink::PickKind>(kind);
    QPointer<InstructionEditor> self(this);
    QPointer<QLineEdit> edit(r.edit);
    hide();
    const bool offered = m_sink->pickProgram(pick, [self, edit](const QString &name) {
        if (!self)
            return;
        self->show();
        self->raise();
        if (edit && !name.isNull())
            edit->setText(name);
    });
    if (!offered)
        show();
}

// ------------------------------------------------------------------ declarations

EditorDeclarations &EditorDeclarations::instance()
{
    static EditorDeclarations declarations;
    return declarations;
}

void EditorDeclarations::declare(const EditorSpec &spec)
{
    m_specs[spec.pageName] = spec;
    for (int type : spec.typeCodes)
        m_byType[type] = spec.pageName;
    registerDeclaredEditor(m_specs[spec.pageName]);
}

const EditorSpec *EditorDeclarations::spec(const QString &pageName) const
{
    auto it = m_specs.find(pageName);
    return it == m_specs.end() ? nullptr : &it->second;
}

const EditorSpec *EditorDeclarations::specForType(int typeCode) const
{
    auto it = m_byType.find(typeCode);
    return it == m_byType.end() ? nullptr : spec(it->second);
}

std::vector<const EditorSpec *> EditorDeclarations::all() const
{
    std::vector<const EditorSpec *> specs;
    for (const auto &entry : m_specs)
        specs.push_back(&entry.second);
    return specs;
}

void registerDeclaredEditor(const EditorSpec &spec)
{
    const QString pageName = spec.pageName;
    for (int type : spec.typeCodes) {
        EditorCatalogue::instance().registerEditor(type, [pageName](const EditorRequest &request) -> QWidget * {
            const EditorSpec *s = EditorDeclarations::instance().spec(pageName);
            if (!s)
                return nullptr;
            return InstructionEditor::open(*s, request.typeCode, request.existing, request.sink, request.parent);
        });
        EditorCatalogue::instance().setBackgroundTaskCapable(type, spec.backgroundTask);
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
