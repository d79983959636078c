#include "axisoperands.h"

#include "editoraxes.h"
#include "editorlists.h"
#include "editorvalidators.h"

#include "helpers.h"
#include "snackbarmessage.h"
#include "jsonread.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {
QString unchangedText()
{
    return QCoreApplication::translate("AxisOperandRows", "不变");
}
} // namespace

AxisOperandRows::AxisOperandRows(QWidget *page, const std::vector<AxisOperandRowNames> &rows,
                                 const InstructionSink *sink)
    : QObject(page), m_sink(sink)
{
    m_complete = true;
    for (const AxisOperandRowNames &n : rows) {
        Row r;
        r.caption = page->findChild<QLabel *>(n.caption);
        r.kind = page->findChild<QComboBox *>(n.kind);
        r.edit = page->findChild<QLineEdit *>(n.edit);
        r.names = page->findChild<QComboBox *>(n.names);
        if (!r.kind || !r.edit || !r.names) {
            qCritical() << "instruction editor: axis operand row lacks its widgets" << n.kind << n.edit << n.names;
            m_complete = false;
            continue;
        }
        m_rows.push_back(r);
    }
    m_memory.assign(4, std::vector<Memory>(m_rows.size()));
    for (int i = 0; i < count(); ++i) {
        const Row &r = m_rows[size_t(i)];
        r.edit->setText(QStringLiteral("0"));
        r.kind->setCurrentIndex(0);
        showKind(i);
        connect(r.kind, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, i](int) { showKind(i); });
    }
    setFrame(0);
}

void AxisOperandRows::setUnchangedOffered(bool on)
{
    m_unchanged = on;
    for (const Row &r : m_rows) {
        const bool has = r.kind->count() > Unchanged;
        if (on && !has)
            r.kind->addItem(unchangedText());
        else if (!on && has)
            r.kind->removeItem(Unchanged);
    }
}

void AxisOperandRows::setConstantRule(const QString &validator, double lowest, double highest)
{
    m_validator = validator;
    m_lowest = lowest;
    m_highest = highest;
}

QComboBox *AxisOperandRows::kindBox(int row) const
{
    return row >= 0 && row < count() ? m_rows[size_t(row)].kind : nullptr;
}

QLineEdit *AxisOperandRows::edit(int row) const
{
    return row >= 0 && row < count() ? m_rows[size_t(row)].edit : nullptr;
}

QComboBox *AxisOperandRows::names(int row) const
{
    return row >= 0 && row < count() ? m_rows[size_t(row)].names : nullptr;
}

int AxisOperandRows::kind(int row) const
{
    return row >= 0 && row < count() ? m_rows[size_t(row)].kind->currentIndex() : -1;
}

void AxisOperandRows::setKind(int row, int kind)
{
    QComboBox *box = kindBox(row);
    if (!box || kind < 0 || kind >= box->count())
        return;
    if (box->currentIndex() == kind)
        showKind(row);
    else
        box->setCurrentIndex(kind);
}

void AxisOperandRows::showKind(int row)
{
    const Row &r = m_rows[size_t(row)];
    const int k = r.kind->currentIndex();
    const bool variable = k >= Int && k <= GlobalDouble;
    r.names->setVisible(variable);
    r.edit->setVisible(k == Constant);
    if (k == Constant) {
        // A row turned into a constant starts from "0".
        r.edit->setText(QStringLiteral("0"));
        r.edit->raise();
        return;
    }
    if (!variable)
        return;
    static const EditorList lists[] = {EditorList::local(2), EditorList::local(3), EditorList::global(2),
                                       EditorList::global(3)};
    fillCombo(r.names, lists[k - Int], m_sink);
    r.names->setCurrentIndex(r.names->count() > 0 ? 0 : -1);
    r.names->raise();
}

void AxisOperandRows::setFrame(int frame)
{
    if (frame < 0 || frame > 3)
        return;
    if (!m_frameMemory) {
        m_frame = frame;
        const QStringList captions = frameAxisNames(frame);
        for (int i = 0; i < count() && i < captions.size(); ++i)
            if (m_rows[size_t(i)].caption)
                m_rows[size_t(i)].caption->setText(captions.at(i));
        return;
    }
    // Save the rows of the frame left.
    for (int i = 0; i < count(); ++i) {
        Memory &m = m_memory[size_t(m_frame)][size_t(i)];
        m.kind = std::max(0, kind(i));
        m.name = m_rows[size_t(i)].names->currentText();
        m.text = m_rows[size_t(i)].edit->text();
    }
    m_frame = frame;
    const QStringList captions = frameAxisNames(frame);
    for (int i = 0; i < count(); ++i) {
        const Row &r = m_rows[size_t(i)];
        if (r.caption && i < captions.size())
            r.caption->setText(captions.at(i));
        const Memory &m = m_memory[size_t(frame)][size_t(i)];
        setKind(i, m.kind);
        if (m.kind == Constant)
            r.edit->setText(m.text);
        else
            r.names->setCurrentIndex(r.names->findText(m.name));
    }
}

bool AxisOperandRows::isAngle(int row) const
{
    return m_frame != 0 && m_angleRows.count(row) > 0;
}

void AxisOperandRows::load(const Json::Value &datatype, const Json::Value &calData, PointCodec::AngleUnit unit)
{
    for (int i = 0; i < count(); ++i) {
        const int type = datatype.isArray() && i < int(datatype.size()) ? JsonRead::toInt(JsonRead::at(datatype, i)) : 0;
        const QString data = calData.isArray() && i < int(calData.size())
                                 ? JsonRead::toText(JsonRead::at(calData, i))
                                 : QStringLiteral("0");
        if (type == 2 && m_unchanged) {
            setKind(i, Unchanged);
            continue;
        }
        if (type != 0) {
            int k = -1;
            if (data.startsWith(QLatin1String("GI")))
                k = GlobalInt;
            else if (data.startsWith(QLatin1String("GD")))
                k = GlobalDouble;
            else if (data.startsWith(QLatin1Char('I')))
                k = Int;
            else if (data.startsWith(QLatin1Char('D')))
                k = Double;
            if (k < 0)
                continue;
            setKind(i, k);
            QComboBox *box = m_rows[size_t(i)].names;
            box->setCurrentIndex(box->findText(data, Qt::MatchFixedString | Qt::MatchCaseSensitive));
            continue;
        }
        setKind(i, Constant);
        QString shown = data;
        if (unit == PointCodec::AngleUnit::Degrees && isAngle(i)) {
            bool ok = false;
            const double v = data.toDouble(&ok);
            // Ten significant digits give back what was typed (90 for
            // 1.5707963267949) while dropping the conversion's noise.
            if (ok)
                shown = QString::number(radToDeg(v), 'g', 10);
        }
        m_rows[size_t(i)].edit->setText(shown);
    }
}

bool AxisOperandRows::check(const QString &context) const
{
    const auto tr = [&context](const char *text) { return QCoreApplication::translate(qPrintable(context), text); };
    for (int i = 0; i < count(); ++i) {
        const Row &r = m_rows[size_t(i)];
        const int k = kind(i);
        if (k == Unchanged)
            continue;
        if (k != Constant) {
            if (r.names->currentText().isEmpty()) {
                SnackbarMessage::showMessage(tr("第 %1 轴 当前没有可选变量，请修改！").arg(i + 1), 5000, 1, true);
                return false;
            }
            continue;
        }
        const QString text = r.edit->text();
        if (!editorAccepts(m_validator, text)) {
            SnackbarMessage::showMessage(tr("第 %1 轴 手填值不符合规范，请修改！").arg(i + 1), 2000, 4, true);
            return false;
        }
        const double v = text.toDouble();
        if (v < m_lowest || v > m_highest) {
            SnackbarMessage::showMessage(tr("第 %1 轴 手填值范围有误，请修改！").arg(i + 1), 2000, 4, true);
            return false;
        }
    }
    return true;
}

void AxisOperandRows::write(Json::Value &json, PointCodec::AngleUnit unit) const
{
    Json::Value types = JsonRead::member(json, "datatype").isArray() ? json["datatype"] : Json::Value(Json::arrayValue);
    Json::Value data = JsonRead::member(json, "calData").isArray() ? json["calData"] : Json::Value(Json::arrayValue);
    for (int i = 0; i < count(); ++i) {
        const Row &r = m_rows[size_t(i)];
        const int k = kind(i);
        if (k == Unchanged) {
            types[i] = 2;
            data[i] = "[-]";
        } else if (k != Constant) {
            types[i] = 1;
            data[i] = r.names->currentText().toStdString();
        } else {
            types[i] = 0;
            QString text = r.edit->text();
            if (unit == PointCodec::AngleUnit::Degrees && isAngle(i))
                text = QString::number(degToRad(text.toDouble()), 'g', 15);
            data[i] = text.toStdString();
        }
    }
    json["datatype"] = types;
    json["calData"] = data;
}
