#include "instructioneditor.h"

#include "editorstack.h"

#include "conditionpanel.h"
#include "editorcatalogue.h"
#include "editorvalidators.h"

#include "app.h"
#include "command.h"
#include "jobprogram.h"
#include "validators.h"
#include "helpers.h"
#include "lineeditwidget.h"
#include "snackbarmessage.h"
#include "jsonread.h"

#include <QCheckBox>
#include <QMap>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>

namespace {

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

} // namespace

// ------------------------------------------------------------------ open

InstructionEditor *InstructionEditor::open(const EditorSpec &spec, int typeCode, const Command *existing,
                                           InstructionSink *sink, QWidget *parent, int afterRow)
{
    QPointer<InstructionEditor> page;
    if (spec.persistent) {
        // Made once, kept hidden between uses; every use starts from a
        // freshly built form.
        page = persistentPage(spec.pageName);
        if (page)
            page->restart(typeCode, sink, existing ? -1 : afterRow);
    } else {
        // One editor page at a time: a page of another declaration or kind
        // is replaced by registering the new one.
        page = qobject_cast<InstructionEditor *>(findMainPage(spec.pageName).data());
        if (page && (page->m_typeCode != typeCode || page->m_modifying != (existing != nullptr) || page->_isDeleted))
            page = nullptr;
    }
    // A page of a stacked editor opens inside the stack's frame.
    QWidget *host = parent ? parent : mainWindow().data();
    const QString stackName = EditorStacks::stackOf(spec.pageName);
    QStackedWidget *stack = stackName.isEmpty() ? nullptr : EditorStacks::frame(stackName, host);
    if (!page) {
        page = new InstructionEditor(spec, typeCode, sink, nullptr, existing ? -1 : afterRow);
        // A stacked page goes into its frame when it is shown.
        if (!stack && host)
            page->setParent(host);
    }
    page->m_sink = sink;
    page->m_engine.setSink(sink);
    if (existing) {
        page->m_modifying = true;
        page->m_json = existing->toJson();
        page->m_disabled = existing->logout;
        page->loadRows(page->m_json);
    }
    if (stack) {
        if (stack->parentWidget() && stack->parentWidget() == mainWindow().data())
            stack->move(pageOriginX, pageOriginY);
        else
            stack->move(0, 0);
        EditorStacks::show(stack, page);
        return page;
    }
    if (page->parentWidget() && page->parentWidget() == mainWindow().data())
        page->move(pageOriginX, pageOriginY);
    else
        page->move(0, 0);
    page->raise();
    page->show();
    return page;
}

namespace {
QMap<QString, QPointer<InstructionEditor>> &persistentPages()
{
    static QMap<QString, QPointer<InstructionEditor>> pages;
    return pages;
}
} // namespace

InstructionEditor *InstructionEditor::persistentPage(const QString &pageName)
{
    return persistentPages().value(pageName).data();
}

InstructionEditor *InstructionEditor::preload(const EditorSpec &spec, QWidget *parent)
{
    if (InstructionEditor *page = persistentPage(spec.pageName))
        return page;
    const int type = spec.typeCodes.empty() ? 0 : spec.typeCodes.front();
    auto *page = new InstructionEditor(spec, type, nullptr, nullptr);
    if (QWidget *host = parent ? parent : mainWindow().data())
        page->setParent(host);
    page->hide();
    return page;
}

void InstructionEditor::restart(int typeCode, InstructionSink *sink, int afterRow)
{
    m_afterRow = afterRow;
    // The page object stays; its form and everything made for the last
    // request go.
    const QObjectList kids = children();
    qDeleteAll(kids);
    m_operands.clear();
    m_pointSource = m_localPoints = m_globalPoints = m_pointVariables = nullptr;
    m_condition = nullptr;
    m_typeCode = typeCode;
    m_sink = sink;
    m_modifying = false;
    m_disabled = false;
    build();
}

InstructionEditor::InstructionEditor(const EditorSpec &spec, int typeCode, InstructionSink *sink, QWidget *parent,
                                     int afterRow)
    : QWidget(parent),
      TeachBoxWidgetFoundation(spec.pageName, QPointer<QWidget>(this), spec.persistent ? PersistentPage : DeletableMainPage),
      m_spec(spec), m_engine(this, *this, spec.pageName, "instruction editor"), m_typeCode(typeCode),
      m_afterRow(afterRow), m_sink(sink)
{
    setObjectName(spec.pageName);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    if (m_spec.persistent) {
        persistentPages().insert(spec.pageName, QPointer<InstructionEditor>(this));
    } else {
        setAttribute(Qt::WA_DeleteOnClose);
        App::instructionEditorOpen = true;
    }
    build();
    if (!m_spec.createdLine.isEmpty())
        qDebug().noquote() << m_spec.createdLine;
}

void InstructionEditor::build()
{
    const EditorSpec &spec = m_spec;
    const int typeCode = m_typeCode;
    if (m_spec.setupForm)
        m_spec.setupForm(this);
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

    m_engine.setSink(m_sink);
    m_engine.setPickFilter(this);
    m_engine.resolve(m_spec.rows, m_typeCode);
    resolveOperands();
    resolvePoint();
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
    m_engine.wire(this);
    releaseMarksWhenChanged();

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
}

InstructionEditor::~InstructionEditor()
{
    _isDeleted = true;
    if (!m_spec.deletedLine.isEmpty())
        qDebug().noquote() << m_spec.deletedLine;
    if (!m_spec.persistent)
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

void InstructionEditor::refreshDependents(const QString &source)
{
    m_engine.refreshDependents(source);
}

QWidget *InstructionEditor::formWidget(const QString &objectName) const
{
    return findChild<QWidget *>(objectName);
}

int InstructionEditor::choiceCode(const QString &widget) const
{
    return m_engine.choiceCode(widget);
}

bool InstructionEditor::rowActive(const QString &widget) const
{
    return m_engine.rowActive(widget);
}

QString InstructionEditor::rowText(const QString &widget) const
{
    return m_engine.rowText(widget);
}

void InstructionEditor::refuse(const QString &widget, const Refusal &refusal)
{
    m_engine.refuse(widget, refusal);
}

bool InstructionEditor::holds(const std::vector<ActiveRule> &rules) const
{
    return m_engine.holds(rules);
}

void InstructionEditor::loadRows(const Json::Value &json)
{
    m_engine.load(json);
    if (m_condition && !m_spec.conditionField.empty()) {
        if (m_conditionToggle && !m_spec.condition.flagField.empty()) {
            const bool on = JsonRead::boolOf(json, m_spec.condition.flagField);
            m_conditionToggle->setChecked(on);
        }
        if (json[m_spec.conditionField].isObject())
            m_condition->show(json[m_spec.conditionField]);
    }
    loadPoint(json);
    loadOperands(json);
    if (m_spec.onLoad)
        m_spec.onLoad(*this, json);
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
    if (m_spec.onConfirm && !m_spec.onConfirm(*this))
        return false;
    Json::Value json = m_json;
    if (!m_spec.pointAfterOperands && !checkPoint(json))
        return false;
    if (m_condition) {
        // Every mark of the last OK goes, also when the condition is refused.
        m_engine.clearMarks();
        const bool conditional = !m_conditionToggle || m_conditionToggle->isChecked();
        if (conditional && !m_condition->check())
            return false;
        if (!m_engine.check())
            return false;
        if (!m_spec.condition.flagField.empty())
            json[m_spec.condition.flagField] = conditional;
        if (conditional)
            json[m_spec.conditionField] = m_condition->build();
        else
            json.removeMember(m_spec.conditionField);
    } else if (!m_engine.check()) {
        return false;
    }
    if (!checkOperands())
        return false;
    if (m_spec.pointAfterOperands && !checkPoint(json))
        return false;
    if (!m_engine.check(true))
        return false;
    m_engine.write(json);
    writeOperands(json);
    auto variant = m_spec.variants.find(m_typeCode);
    if (variant != m_spec.variants.end() && variant->second.fixed.isObject())
        for (const std::string &key : variant->second.fixed.getMemberNames())
            json[key] = variant->second.fixed[key];
    json["type"] = m_typeCode;
    json["logout"] = m_disabled;
    if (m_spec.onBuild && !m_spec.onBuild(*this, json))
        return false;
    if (m_sink && m_sink->isBackgroundTask() && m_spec.foregroundOnly.count(JsonRead::intOf(json, "type"))) {
        SnackbarMessage::showMessage(tr("该指令不能用于后台任务程序"), 5000, 1, true);
        return false;
    }

    std::unique_ptr<Command> command(createCommandFromJson(json, nullptr));
    if (!command) {
        qCritical() << "instruction editor" << m_spec.pageName << ": kind" << m_typeCode << "cannot be built";
        return false;
    }
    if (!m_sink) {
        qCritical() << "instruction editor" << m_spec.pageName << ": no sink to hand the instruction to";
        return false;
    }
    if (m_pointSource || m_spec.bindsPoint) {
        const int hand = m_spec.pointHand ? m_spec.pointHand(*this) : 0;
        if (!m_sink->bindInstructionPoint(command.get(), hand)) {
            SnackbarMessage::showMessage(tr("获取当前位置坐标失败，请重试！"), 5000, 3, true);
            return false;
        }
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
    leave();
    return true;
}

void InstructionEditor::cancel()
{
    if (m_spec.picking)
        App::backgroundProgramPicking = false;
    hide();
    if (m_sink)
        m_sink->editorCancelled();
    leave();
}

void InstructionEditor::leave()
{
    hide();
    if (!m_spec.persistent)
        close();
}

// ------------------------------------------------------------------ picking

bool InstructionEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (RowEngine::Row &r : m_engine.rows()) {
            if (r.binding->kind == RowBinding::Picked && r.edit == watched && m_engine.active(r)) {
                startPicking(r);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InstructionEditor::startPicking(RowEngine::Row &r)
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
            InstructionEditor *page = InstructionEditor::open(*s, request.typeCode, request.existing, request.sink,
                                                              request.parent, request.afterRow);
            if (page && !request.existing)
                page->setKeywordVariant(request.keywordVariant);
            return page;
        });
        EditorCatalogue::instance().setBackgroundTaskCapable(type,
                                                             spec.backgroundTask && !spec.foregroundOnly.count(type));
    }
}

void InstructionEditor::setKeywordVariant(int variant)
{
    m_keywordVariant = variant;
    if (m_spec.onKeywordVariant)
        m_spec.onKeywordVariant(*this, variant);
}

// ------------------------------------------------------------------ operands

void InstructionEditor::resolveOperands()
{
    for (const OperandRow &o : m_spec.operands) {
        if (!o.onlyFor.empty() && o.onlyFor.count(m_typeCode) == 0)
            continue;
        Operand op;
        op.row = &o;
        op.source = findChild<QComboBox *>(o.source);
        op.names = findChild<QComboBox *>(o.names);
        QWidget *constant = findChild<QWidget *>(o.constant);
        op.edit = qobject_cast<QLineEdit *>(constant);
        op.choice = qobject_cast<QComboBox *>(constant);
        if (!o.label.isEmpty())
            op.label = findChild<QLabel *>(o.label);
        if (!op.source || !op.names || (!op.edit && !op.choice)) {
            qCritical() << "instruction editor" << m_spec.pageName << ": operand" << o.member.c_str()
                        << "lacks its widgets" << o.source << o.constant << o.names;
            continue;
        }
        if (op.edit && !o.validator.isEmpty() && !editorValidator(o.validator))
            qCritical() << "instruction editor" << m_spec.pageName << ": unknown validator" << o.validator;
        m_operands.push_back(op);
        const Operand *stored = &m_operands.back();
        Q_UNUSED(stored);
    }
    for (const Operand &op : m_operands) {
        const std::string member = op.row->member;
        connect(op.source, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, member](int) {
            if (const Operand *o = operand(member))
                showOperandSource(*o);
        });
        showOperandSource(op);
    }
}

const InstructionEditor::Operand *InstructionEditor::operand(const std::string &member) const
{
    for (const Operand &op : m_operands)
        if (op.row->member == member)
            return &op;
    return nullptr;
}

void InstructionEditor::showOperandSource(const Operand &op)
{
    const int index = op.source->currentIndex();
    const EditorList names = operandNames(index, op.row->sources);
    QWidget *constant = op.edit ? static_cast<QWidget *>(op.edit) : op.choice;
    if (!names.isSet()) {
        constant->setVisible(true);
        op.names->setVisible(false);
        return;
    }
    constant->setVisible(false);
    op.names->setVisible(true);
    // Changing the source always lands on the first variable.
    fillCombo(op.names, names, m_sink);
    op.names->setCurrentIndex(op.names->count() > 0 ? 0 : -1);
}

void InstructionEditor::setOperandSource(const std::string &member, int sourceIndex)
{
    const Operand *op = operand(member);
    if (!op)
        return;
    if (op->source->currentIndex() == sourceIndex)
        showOperandSource(*op);
    else
        op->source->setCurrentIndex(sourceIndex);
}

int InstructionEditor::operandSource(const std::string &member) const
{
    const Operand *op = operand(member);
    return op ? op->source->currentIndex() : -1;
}

void InstructionEditor::loadOperands(const Json::Value &json)
{
    for (Operand &op : m_operands) {
        const Json::Value &o = json[op.row->member];
        if (!o.isObject())
            continue; // the instruction lacks it: the page keeps its defaults
        const int kind = JsonRead::intOf(o, "value");
        if (kind == 0) {
            setOperandSource(op.row->member, 0);
            if (op.edit) {
                op.edit->setText(op.row->integerData ? QString::number(JsonRead::intOf(o, "data"))
                                                     : QString::number(JsonRead::doubleOf(o, "data"), 'g', 6));
                op.loadedConstant = true;
                op.loadedText = op.edit->text();
                op.loadedData = o["data"];
            } else {
                const int index = JsonRead::intOf(o, "data");
                op.choice->setCurrentIndex(index >= 0 && index < op.choice->count() ? index : -1);
            }
            continue;
        }
        const int source = sourceOfOperandKind(kind, op.row->sources);
        if (source < 0) {
            // A kind this operand does not offer: the names stay, none selected.
            op.names->setCurrentIndex(-1);
            continue;
        }
        setOperandSource(op.row->member, source);
        const QString name = JsonRead::textOf(o, "varname");
        op.names->setCurrentIndex(op.names->findText(name, Qt::MatchFixedString));
    }
}

bool InstructionEditor::checkOperands()
{
    bool allAccepted = true;
    for (const Operand &op : m_operands) {
        const OperandRow &o = *op.row;
        if (!holds(o.active))
            continue;
        const int kind = operandKindOfSource(op.source->currentIndex(), o.sources);
        if (kind != 0) {
            // A variable source needs its variable, as the point variable does.
            if (op.names->currentIndex() < 0 || op.names->currentText().isEmpty()) {
                SnackbarMessage::showMessage(translated(m_spec.pageName, QStringLiteral("当前没有可选变量")), 5000, 1,
                                             true);
                return false;
            }
            continue;
        }
        if (!op.edit)
            continue;
        const QString text = op.edit->text();
        const auto refuse = [this, &op](const Refusal &r) {
            if (r.markLabel && op.label)
                op.label->setStyleSheet(r.markStyle);
            if (r.markWidget && op.edit)
                op.edit->setStyleSheet(r.markStyle);
            if (!r.toast.isEmpty())
                SnackbarMessage::showMessage(translated(m_spec.pageName, r.toast), r.msecs, r.logType, true);
        };
        const Refusal *refused = nullptr;
        bool stop = false;
        if (text.isEmpty()) {
            if (!o.emptyValue.isNull())
                continue;
            refused = &o.refusal;
        } else if (!o.validator.isEmpty() && !editorAccepts(o.validator, text)) {
            refused = &o.refusal;
        } else {
            for (const RowCheck &c : o.checks) {
                if (c.accept && !c.accept(text, *this)) {
                    refused = &c.refusal;
                    stop = c.stopsAll;
                    break;
                }
            }
        }
        if (refused) {
            refuse(*refused);
            if (!m_spec.checkEveryOperand || stop)
                return false;
            allAccepted = false;
            continue;
        }
        if (o.refusal.markLabel && op.label && !o.refusal.clearStyle.isNull())
            op.label->setStyleSheet(o.refusal.clearStyle);
        if (o.refusal.markWidget && !o.refusal.clearStyle.isNull())
            op.edit->setStyleSheet(o.refusal.clearStyle);
    }
    return allAccepted;
}

// A field refused in red turns back as soon as the operator types over it
// (rows through the engine, operands here); the next OK checks it again.
void InstructionEditor::releaseMarksWhenChanged()
{
    m_engine.releaseMarksWhenEdited(this);
    for (std::size_t i = 0; i < m_operands.size(); ++i) {
        const Operand &op = m_operands[i];
        if (!op.edit)
            continue;
        connect(op.edit, &QLineEdit::textEdited, this, [this, i](const QString &text) {
            if (text.isEmpty() || i >= m_operands.size())
                return;
            const Operand &o = m_operands[i];
            RowEngine::unmark(o.label, o.edit, o.row->refusal);
            for (const RowCheck &c : o.row->checks)
                RowEngine::unmark(o.label, o.edit, c.refusal);
        });
    }
}

void InstructionEditor::writeOperands(Json::Value &json) const
{
    for (const Operand &op : m_operands) {
        const OperandRow &o = *op.row;
        if (!holds(o.active))
            continue; // not this choice's operand: it travels as loaded
        Json::Value value = json[o.member].isObject() ? json[o.member] : Json::Value(Json::objectValue);
        const int kind = operandKindOfSource(op.source->currentIndex(), o.sources);
        value["value"] = kind < 0 ? 0 : kind;
        if (kind > 0) {
            // The variable names the operand; its constant stays as stored.
            value["varname"] = op.names->currentText().toStdString();
            if (!JsonRead::has(value, "data"))
                value["data"] = o.integerData ? Json::Value(0) : Json::Value(0.0);
        } else {
            QString text = op.edit ? op.edit->text() : QString::number(std::max(0, op.choice->currentIndex()));
            if (text.isEmpty())
                text = o.emptyValue;
            if (o.exactWhenUntouched && op.loadedConstant && op.edit && op.edit->text() == op.loadedText)
                value["data"] = op.loadedData;
            else if (o.integerData)
                value["data"] = int(text.toDouble());
            else
                value["data"] = text.toDouble();
            value["varname"] = "";
        }
        json[o.member] = value;
    }
}

// ------------------------------------------------------------------ point chooser

QString InstructionEditor::newPointText()
{
    return tr("新建");
}

void InstructionEditor::resolvePoint()
{
    const EditorSpec::PointNames &n = m_spec.point;
    if (!n.isSet())
        return;
    m_pointSource = findChild<QComboBox *>(n.source);
    m_localPoints = findChild<QComboBox *>(n.local);
    m_globalPoints = findChild<QComboBox *>(n.global);
    // A chooser of P and GP alone has no index-variable list.
    m_pointVariables = n.variable.isEmpty() ? nullptr : findChild<QComboBox *>(n.variable);
    if (!m_pointSource || !m_localPoints || !m_globalPoints || (!n.variable.isEmpty() && !m_pointVariables)) {
        qCritical() << "instruction editor" << m_spec.pageName << ": the point chooser lacks its widgets";
        m_pointSource = nullptr;
        return;
    }
    // "新建" first, then the program's points in ascending order.
    m_localPoints->clear();
    m_localPoints->addItem(newPointText());
    const QString letter = m_spec.point.letter;
    EditorList points = EditorList::jobPoints(letter == QLatin1String("E") ? 2 : 1);
    QComboBox scratch;
    fillCombo(&scratch, points, m_sink);
    for (int i = 0; i < scratch.count(); ++i)
        m_localPoints->addItem(scratch.itemText(i));
    m_localPoints->setCurrentIndex(0);
    fillCombo(m_globalPoints, EditorList::globalPoints(QStringLiteral("G") + letter), m_sink);
    m_globalPoints->setCurrentIndex(0);
    m_pointSource->setCurrentIndex(0);
    connect(m_pointSource, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { showPointSource(); });
    showPointSource();
}

void InstructionEditor::showPointSource()
{
    const int source = pointSource();
    m_localPoints->setVisible(source == 0);
    m_globalPoints->setVisible(source == 1);
    if (!m_pointVariables)
        return;
    m_pointVariables->setVisible(source >= 2);
    if (source >= 2) {
        // P$INT and GP$INT name a local integer, the others a global one.
        fillCombo(m_pointVariables, source == 2 || source == 4 ? EditorList::local(2) : EditorList::global(2), m_sink);
        m_pointVariables->setCurrentIndex(m_pointVariables->count() > 0 ? 0 : -1);
    }
}

int InstructionEditor::pointSource() const
{
    return m_pointSource ? m_pointSource->currentIndex() : -1;
}

bool InstructionEditor::isNewPoint() const
{
    return pointSource() == 0 && m_localPoints->currentText() == newPointText();
}

QString InstructionEditor::shownPointName() const
{
    switch (pointSource()) {
    case 0: return m_localPoints->currentText();
    case 1: return m_globalPoints->currentText();
    default: return QString();
    }
}

QString InstructionEditor::newPointName() const
{
    const QString letter = m_spec.point.letter;
    if (!m_localPoints || m_localPoints->count() == 0)
        return letter + QStringLiteral("001");
    const int highest = m_localPoints->itemText(m_localPoints->count() - 1).right(3).toInt();
    return letter + QStringLiteral("%1").arg(highest + 1, 3, 10, QLatin1Char('0'));
}

void InstructionEditor::loadPoint(const Json::Value &json)
{
    if (!m_pointSource)
        return;
    const int idType = JsonRead::intOf(json, "posidtype");
    if (idType == 0) {
        const QString name = JsonRead::textOf(json, m_spec.point.field);
        const bool external = m_spec.point.letter == QLatin1String("E");
        const int kind = positionKindOfName(name.toStdString());
        if (kind == (external ? 6 : 5)) {
            m_pointSource->setCurrentIndex(1);
            m_globalPoints->setCurrentIndex(m_globalPoints->findText(name, Qt::MatchFixedString));
        } else if (kind == (external ? 2 : 1)) {
            m_pointSource->setCurrentIndex(0);
            const int index = m_localPoints->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
            m_localPoints->setCurrentIndex(index >= 0 ? index : 0);
        }
        return;
    }
    if (idType != 1 || !m_pointVariables)
        return;
    const QString name = JsonRead::textOf(json, "posidname");
    const QString letter = m_spec.point.letter;
    struct Prefix { const char *text; int source; int tail; };
    static const Prefix prefixes[] = {{"$I", 2, 4}, {"$GI", 3, 5}, {"G$I", 4, 4}, {"G$GI", 5, 5}};
    for (const Prefix &p : prefixes) {
        // "$I" is letter + "$I"; "G$I" is "G" + letter + "$I".
        const QString text = p.text[0] == 'G' ? QStringLiteral("G") + letter + QLatin1String(p.text + 1)
                                              : letter + QLatin1String(p.text);
        if (!name.startsWith(text))
            continue;
        if (m_pointSource->currentIndex() == p.source)
            showPointSource();
        else
            m_pointSource->setCurrentIndex(p.source);
        m_pointVariables->setCurrentIndex(m_pointVariables->findText(name.right(p.tail)));
        return;
    }
}

bool InstructionEditor::checkPoint(Json::Value &json)
{
    if (!m_pointSource)
        return true;
    QLabel *label = m_spec.point.label.isEmpty() ? nullptr : findChild<QLabel *>(m_spec.point.label);
    const auto mark = [label](bool ok) {
        if (label)
            label->setStyleSheet(ok ? QStringLiteral("color: rgb(0, 0, 0);border:1px solid white;")
                                    : QStringLiteral("color: rgb(255, 0, 0);border:1px solid white;"));
    };
    const int source = pointSource();
    if (source >= 2 && m_pointVariables) {
        const QString variable = m_pointVariables->currentText();
        if (m_pointVariables->currentIndex() < 0 || variable.isEmpty()) {
            SnackbarMessage::showMessage(tr("当前没有可选变量"), 5000, 1, true);
            return false;
        }
        json["posidtype"] = 1;
        const QString letter = m_spec.point.letter;
        json["posidname"] = ((source <= 3 ? letter + QStringLiteral("$") : QStringLiteral("G") + letter + QStringLiteral("$"))
                             + variable)
                                .toStdString();
        json[m_spec.point.field] = "";
        json.removeMember("RobotPos");
        return true;
    }
    QString name;
    if (source == 1) {
        const QString shown = m_globalPoints->currentText();
        if (shown.isEmpty() || (m_spec.globalPointKnown && !m_spec.globalPointKnown(*this, shown))) {
            SnackbarMessage::showMessage(shown + tr("未定义！"), 3000, 3, true);
            return false;
        }
        name = QStringLiteral("G") + m_spec.point.letter + shown.right(3);
    } else if (source == 0) {
        name = isNewPoint() ? newPointName() : m_spec.point.letter + m_localPoints->currentText().right(3);
    } else {
        return true;
    }
    // A name past P999 (P1000) ends in "000" and is refused with it.
    if (!isValidPointIndex(name.right(3))) {
        mark(false);
        return false;
    }
    mark(true);
    json["posidtype"] = 0;
    json[m_spec.point.field] = name.toStdString();
    json["posidname"] = "";
    json.removeMember("RobotPos");
    return true;
}
