#include "conditionpanel.h"

#include "editorvalidators.h"
#include "jsonread.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

const QString conditionWhiteStyle = QStringLiteral(
    "background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;selection-color: rgb(5, 5, 5);");
const QString conditionGreyStyle = QStringLiteral(
    "background-color:#eeeeee;border-color:#dbf1f8;border-width:1px;border-style:solid;selection-color: rgb(5, 5, 5);");
const QString redStyle = QStringLiteral("color:rgb(255, 0, 0);");

constexpr int DinKind = 7;
constexpr int AinKind = 8;
constexpr int DoutKind = 9;

template <class T> T *child(QWidget *page, const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    T *w = page->findChild<T *>(name);
    if (!w)
        qCritical().noquote() << "condition panel: no widget" << name << "in" << page->objectName();
    return w;
}

} // namespace

ConditionPanel::ConditionPanel(QWidget *page, const EditorSpec::ConditionNames &names)
    : QObject(page), m_names(names)
{
    m_type = child<QComboBox>(page, names.type);
    m_name = child<QComboBox>(page, names.name);
    m_compare = child<QComboBox>(page, names.compare);
    m_source = child<QComboBox>(page, names.source);
    m_sourceValue = child<QComboBox>(page, names.sourceValue);
    m_value = child<QLineEdit>(page, names.value);
    m_nameLabel = child<QLabel>(page, names.nameLabel);
    m_valueLabel = child<QLabel>(page, names.valueLabel);
    m_sourceValueLabel = child<QLabel>(page, names.sourceValueLabel);
    if (m_value)
        m_value->setValidator(makeTypingValidator(QStringLiteral("conditionValue"), m_value));
}

bool ConditionPanel::isComplete() const
{
    return m_type && m_name && m_compare && m_source && m_sourceValue && m_value && m_nameLabel && m_valueLabel
           && m_sourceValueLabel;
}

EditorList ConditionPanel::keyList(int typeIndex) const
{
    switch (typeIndex) {
    case 0: return EditorList::local(2);
    case 1: return EditorList::local(3);
    case 2: return EditorList::local(1);
    case 3: return EditorList::global(2);
    case 4: return EditorList::global(3);
    case 5: return EditorList::global(1);
    case 6: return EditorList::ports(IoPortKind::Din, tr("无"), QStringLiteral("DIN"));
    case 7: return EditorList::ports(IoPortKind::Ain, QString(), QStringLiteral("AIN"));
    case 8:
        if (m_names.readDout)
            return EditorList::ports(IoPortKind::Dout, tr("无"), QStringLiteral("READ_DOUT"));
        break;
    default: break;
    }
    return EditorList();
}

EditorList ConditionPanel::sourceList(int sourceIndex) const
{
    switch (sourceIndex) {
    case 1: return EditorList::local(2);
    case 2: return EditorList::local(3);
    case 3: return EditorList::local(1);
    case 4: return EditorList::global(2, tr("默认"));
    case 5: return EditorList::global(3, tr("默认"));
    case 6: return EditorList::global(1, tr("默认"));
    case 7: return EditorList::ports(IoPortKind::Din, tr("默认"), QStringLiteral("DIN"));
    case 8: return EditorList::ports(IoPortKind::Ain, tr("默认"), QStringLiteral("AIN"));
    case 9:
        if (m_names.readDout)
            return EditorList::ports(IoPortKind::Dout, tr("默认"), QStringLiteral("READ_DOUT"));
        break;
    default: break;
    }
    return EditorList();
}

void ConditionPanel::reset()
{
    if (!isComplete())
        return;
    m_name->clear();
    m_type->setCurrentIndex(0);
    m_name->setCurrentIndex(0);
    m_compare->setCurrentIndex(0);
    m_source->setCurrentIndex(0);
    m_name->clear();
    fillCombo(m_name, EditorList::local(2), nullptr);
}

void ConditionPanel::wire()
{
    if (!isComplete())
        return;
    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ConditionPanel::slotGetKeys);
    connect(m_source, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ConditionPanel::slotDesKeys);
    connect(m_sourceValue, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ConditionPanel::slotDesValues);
}

void ConditionPanel::slotGetKeys(int typeIndex)
{
    m_name->clear();
    fillCombo(m_name, keyList(typeIndex), nullptr);
}

void ConditionPanel::slotDesKeys(int sourceIndex)
{
    m_sourceValue->clear();
    if (sourceIndex == 0) {
        m_value->setText(QStringLiteral("0"));
        m_sourceValue->setEnabled(false);
        m_sourceValue->setStyleSheet(conditionGreyStyle);
        m_value->setEnabled(true);
        m_value->setStyleSheet(conditionWhiteStyle);
        return;
    }
    m_sourceValue->setEnabled(true);
    m_sourceValue->setStyleSheet(conditionWhiteStyle);
    m_value->setEnabled(false);
    m_value->setStyleSheet(conditionGreyStyle);
    fillCombo(m_sourceValue, sourceList(sourceIndex), nullptr);
}

void ConditionPanel::slotDesValues(int)
{
    // Variable entries carry no value: the constant field shows 0 for the
    // local INT, DOUBLE and BOOL sources; other sources leave it alone.
    const int source = m_source->currentIndex();
    if (source >= 1 && source <= 3)
        m_value->setText(QStringLiteral("0"));
}

void ConditionPanel::clearMarks()
{
    for (QLabel *l : {m_nameLabel.data(), m_sourceValueLabel.data(), m_valueLabel.data()})
        if (l)
            l->setStyleSheet(m_names.clearStyle);
}

bool ConditionPanel::constantChosen() const
{
    const int source = m_source->currentIndex();
    if (source == 0)
        return true;
    // The "默认" lead of the global and port sources stands for the constant.
    return source >= 4 && m_sourceValue->currentIndex() == 0 && !sourceList(source).lead.isEmpty();
}

bool ConditionPanel::check()
{
    if (!isComplete())
        return false;
    clearMarks();
    bool wrong = false;
    if (m_name->currentText().isEmpty()) {
        m_nameLabel->setStyleSheet(redStyle);
        wrong = true;
    }
    const bool sourceMissing = m_source->currentIndex() != 0 && m_sourceValue->currentText().isEmpty();
    if (sourceMissing) {
        m_sourceValueLabel->setStyleSheet(redStyle);
        wrong = true;
    }
    const int type = m_type->currentIndex() + 1;
    if ((type == DinKind || type == DoutKind) && m_name->currentIndex() == 0
        && !(m_names.sourceFirst && sourceMissing)) {
        m_nameLabel->setStyleSheet(redStyle);
        wrong = true;
    }
    if (constantChosen() && !editorAccepts(QStringLiteral("conditionValue"), m_value->text())) {
        m_valueLabel->setStyleSheet(redStyle);
        return false;
    }
    return !wrong;
}

Json::Value ConditionPanel::build() const
{
    Json::Value c(Json::objectValue);
    c["keyType"] = 1;
    c["key"] = "I000";
    c["inNumLeft"] = 0;
    c["inNumRight"] = 0;
    c["logicType"] = 1;
    c["desType"] = 0;
    c["desValue"] = "0";

    const int typeIndex = m_type->currentIndex();
    const int nameIndex = m_name->currentIndex();
    c["key"] = m_name->currentText().toStdString();
    if (typeIndex >= 0)
        c["keyType"] = typeIndex + 1;
    const EditorList keys = keyList(typeIndex);
    if (keys.isPort()) {
        c["key"] = portText(keys, nameIndex).toStdString();
        c["inNumLeft"] = nameIndex + keys.portOffset;
    }
    c["logicType"] = m_compare->currentIndex() + 1;

    const int source = m_source->currentIndex();
    if (constantChosen()) {
        c["desType"] = 0;
        c["desValue"] = m_value->text().toStdString();
    } else {
        const EditorList values = sourceList(source);
        c["desType"] = source;
        c["desValue"] = m_sourceValue->currentText().toStdString();
        if (values.isPort()) {
            const int index = m_sourceValue->currentIndex();
            c["inNumRight"] = index + values.portOffset;
            c["desValue"] = portText(values, index).toStdString();
        }
    }
    return c;
}

void ConditionPanel::show(const Json::Value &condition)
{
    if (!isComplete() || !condition.isObject())
        return;
    const int maxKind = m_names.readDout ? DoutKind : AinKind;
    const int keyType = JsonRead::intOf(condition, "keyType", 1);
    const std::string key = JsonRead::stdTextOf(condition, "key");
    const int inNumLeft = JsonRead::intOf(condition, "inNumLeft");
    const int inNumRight = JsonRead::intOf(condition, "inNumRight");
    const int logicType = JsonRead::intOf(condition, "logicType", 1);
    const int desType = JsonRead::intOf(condition, "desType");
    const std::string desValue = JsonRead::stdTextOf(condition, "desValue");

    if (keyType >= 1 && keyType <= maxKind)
        m_type->setCurrentIndex(keyType - 1);
    slotGetKeys(m_type->currentIndex());
    const EditorList keys = keyList(m_type->currentIndex());
    if (keys.isPort() && keyType >= DinKind) {
        const int index = inNumLeft - keys.portOffset;
        m_name->setCurrentIndex(index >= 0 && index < m_name->count() ? index : -1);
    } else {
        m_name->setCurrentIndex(m_name->findText(QString::fromStdString(key), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    m_compare->setCurrentIndex(logicType - 1 < m_compare->count() ? logicType - 1 : -1);

    if (desType >= 1 && desType <= maxKind)
        m_source->setCurrentIndex(desType);
    else if (desType == 0)
        m_source->setCurrentIndex(0);
    slotDesKeys(m_source->currentIndex());
    if (desType == 0) {
        m_value->setText(QString::fromStdString(desValue));
    } else if (desType >= DinKind && desType <= maxKind) {
        m_sourceValue->setCurrentIndex(inNumRight >= 0 && inNumRight < m_sourceValue->count() ? inNumRight : -1);
    } else {
        m_sourceValue->setCurrentIndex(
            m_sourceValue->findText(QString::fromStdString(desValue), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}
