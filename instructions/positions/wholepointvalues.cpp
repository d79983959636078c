#include "positions/wholepointvalues.h"
#include "motion/pointpanelsupport.h"

#include "axisoperands.h"
#include "instructioneditor.h"
#include "instructionsink.h"
#include "pointcodec.h"
#include "pointkinds.h"
#include "positions/positionvaluepanel.h"

#include "app.h"
#include "currentrobot.h"
#include "editoraxes.h"
#include "helpers.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "jsonpayload.h"
#include "replies.h"
#include "robot.h"
#include "jsonread.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

const char *const kProperty = "wholePointValues";
// The external-axis rows take the places of the robot-axis rows.
constexpr int kExternalRowsLift = 175;

QString tr(const char *text)
{
    return QCoreApplication::translate("PosvarPosaddallCommand", text);
}

QVector<double> numbers(const Json::Value &a, int count)
{
    QVector<double> v;
    if (!a.isArray() || int(a.size()) < count)
        return v;
    for (Json::ArrayIndex i = 0; i < a.size(); ++i)
        v << (JsonRead::at(a, i).isNumeric() ? JsonRead::toDouble(JsonRead::at(a, i)) : 0.0);
    return v;
}

QString fixed4(double v)
{
    return QString::number(v, 'f', 4);
}

QString valueLabelName(int row)
{
    return row < 7 ? QStringLiteral("PosCal_curPosValue%1").arg(row + 1)
                   : QStringLiteral("PosCal_curPosValue%1_2").arg(row - 6);
}

QString captionName(int row)
{
    return row < 7 ? QStringLiteral("PosCal_labelAxis%1").arg(row + 1) : QStringLiteral("outlabelAxis%1").arg(row - 6);
}

bool pKind(int kind)
{
    return kind == PointKinds::LocalP || kind == PointKinds::GlobalP || kind == PointKinds::PInt
           || kind == PointKinds::PGInt || kind == PointKinds::GPInt || kind == PointKinds::GPGInt;
}

} // namespace

WholePointValues::WholePointValues(InstructionEditor *page) : QObject(page), m_page(page)
{
    setObjectName(QStringLiteral("wholePointValues"));
    page->setProperty(kProperty, QVariant::fromValue<QObject *>(this));
    m_kindBox = page->findChild<QComboBox *>(QStringLiteral("m_PosCalAllPosVariantType"));
    m_nameBox = page->findChild<QComboBox *>(QStringLiteral("m_PosCalAllPosVariantName"));
    m_table = page->findChild<QTableWidget *>(QStringLiteral("m_PosCalAllCoordType"));
    m_pointLabel = page->findChild<QLabel *>(QStringLiteral("m_labelPosCalPoint"));
    m_pageButton = page->findChild<QPushButton *>(QStringLiteral("m_pBtnNextPages"));
    m_externalAxes = std::min(6, currentExternalAxisCount());

    // The external-axis rows share the places of the robot-axis rows: one
    // page of rows is shown at a time.
    if (AxisOperandRows *rows = page->findChild<AxisOperandRows *>()) {
        for (int r = 7; r < rows->count(); ++r) {
            QList<QWidget *> widgets{rows->kindBox(r), rows->edit(r), rows->names(r),
                                     page->findChild<QLabel *>(captionName(r)),
                                     page->findChild<QLabel *>(valueLabelName(r))};
            for (QWidget *x : widgets)
                if (x)
                    x->move(x->x(), x->y() - kExternalRowsLift);
        }
        // A row's kind shows its own widgets: the page decides again.
        for (int r = 0; r < rows->count(); ++r)
            connect(rows->kindBox(r), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    [this](int) { applyPage(); });
    }

    // The frame table: the two-axis SCARA and the single-axis robot keep
    // the joint cell alone.
    if (m_table) {
        const int type = int(Robot::getInstance()->robotType);
        const bool jointOnly = type == R_SCARA_TWOAXIS || type == R_GENERAL_1S;
        for (int c = 1; c < 4; ++c)
            m_table->setColumnWidth(c, jointOnly ? 0 : 150);
        m_table->setColumnWidth(0, 150);
        m_table->setGeometry(10, 78, jointOnly ? 150 : 600, 36);
        connect(m_table, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) { frameChanged(); });
    }
    if (m_pageButton) {
        m_pageButton->setText(tr("外部轴"));
        m_pageButton->setEnabled(true);
        connect(m_pageButton, &QPushButton::clicked, this, &WholePointValues::pageButtonClicked);
    }
    if (m_kindBox)
        connect(m_kindBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) {
            if (!m_live)
                return;
            showExternalPage(false);
            applyPointKind();
        });
    if (m_nameBox)
        connect(m_nameBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) {
            if (m_live)
                showPoint(m_nameBox->currentText());
        });
    Replies::on(0x5606, this, [this](const Json::Value &r) { onGlobalPoint(r); });
    Replies::on(0x561C, this, [this](const Json::Value &r) { onGlobalExternalPoint(r); });
    Replies::on(0x2A13, this, [this](const Json::Value &r) { onConverted(r); });
    PointPanel::followVisibility(this, page, [this] { start(); }, [this] { m_live = false; });
    showExternalPage(false);
    applyPointKind();
    if (page->isVisible())
        start();
}

WholePointValues *WholePointValues::of(const InstructionEditor *page)
{
    return page ? qobject_cast<WholePointValues *>(page->property(kProperty).value<QObject *>()) : nullptr;
}

// The page is filled before it is shown; a modified instruction's frame
// is selected again once its point has been shown in the point's own frame.
void WholePointValues::start()
{
    if (m_live)
        return;
    m_live = true;
    m_pendingFrame = m_page->isModifying() ? frame() : -1;
    showExternalPage(false);
    applyPointKind();
    showPoint(m_nameBox ? m_nameBox->currentText() : QString());
    // A global point's values come later; any other point has been shown.
    const QString name = m_nameBox ? m_nameBox->currentText() : QString();
    if (!(name.startsWith(QLatin1String("GP")) || name.startsWith(QLatin1String("GE"))))
        applyPendingFrame();
}

int WholePointValues::frame() const
{
    return m_table ? std::max(0, m_table->currentColumn()) : 0;
}

bool WholePointValues::externalPageShown() const
{
    return m_pageButton && m_pageButton->text() == tr("返回");
}

void WholePointValues::showExternalPage(bool on)
{
    if (m_pageButton)
        m_pageButton->setText(on ? tr("返回") : tr("外部轴"));
    applyPage();
}

void WholePointValues::applyPage()
{
    const bool external = externalPageShown();
    AxisOperandRows *rows = m_page->findChild<AxisOperandRows *>();
    const int count = rows ? rows->count() : 13;
    for (int r = 0; r < count; ++r) {
        const bool on = r < 7 ? !external : (external && r - 7 < m_externalAxes);
        for (const QString &name : {captionName(r), valueLabelName(r)})
            if (QWidget *x = m_page->findChild<QWidget *>(name))
                x->setVisible(on);
        if (!rows)
            continue;
        const int k = rows->kind(r);
        rows->kindBox(r)->setVisible(on);
        rows->edit(r)->setVisible(on && k == AxisOperandRows::Constant);
        rows->names(r)->setVisible(on && k >= AxisOperandRows::Int && k <= AxisOperandRows::GlobalDouble);
    }
}

void WholePointValues::pageButtonClicked()
{
    if (externalPageShown()) {
        showExternalPage(false);
        return;
    }
    // An indirect E point's values are not known before the run.
    const QString kind = m_kindBox ? m_kindBox->currentText() : QString();
    if (kind.startsWith(QLatin1String("E$")) || kind.startsWith(QLatin1String("GE$")))
        for (int r = 7; r < 13; ++r)
            setValue(r, QString());
    showExternalPage(true);
}

// A P point has robot axes only: no external page. An E point offers it
// when the robot has external axes.
void WholePointValues::applyPointKind()
{
    if (!m_pageButton)
        return;
    const int kind = m_page->choiceCode(QStringLiteral("m_PosCalAllPosVariantType"));
    if (pKind(kind))
        m_pageButton->hide();
    else if (m_externalAxes != 0)
        m_pageButton->show();
    else
        m_pageButton->hide();
    showExternalPage(false);
}

void WholePointValues::setValue(int row, const QString &text)
{
    if (auto *l = m_page->findChild<QLabel *>(valueLabelName(row)))
        l->setText(text);
}

void WholePointValues::clearRobotValues()
{
    for (int r = 0; r < 7; ++r)
        setValue(r, QString());
}

void WholePointValues::selectOwnFrame(int f)
{
    if (!m_table || f < 0 || f > 3)
        return;
    m_quiet = true;
    m_table->setCurrentCell(0, f);
    m_quiet = false;
}

void WholePointValues::applyPendingFrame()
{
    if (m_pendingFrame < 0 || !m_table)
        return;
    const int f = m_pendingFrame;
    m_pendingFrame = -1;
    if (frame() != f)
        m_table->setCurrentCell(0, f); // the change asks for the conversion
}

QVector<double> WholePointValues::storedValues(const QString &name) const
{
    if (name.startsWith(QLatin1Char('G')))
        return name == m_globalName ? m_globalStored : QVector<double>();
    QVector<double> v;
    InstructionSink *sink = m_page->sink();
    if (!sink)
        return v;
    JobPosition *p = sink->isBackgroundTask()
                         ? (sink->taskProgram() ? sink->taskProgram()->findPosition(name.toStdString()) : nullptr)
                         : (sink->jobDocument() ? sink->jobDocument()->findPosition(name.toStdString()) : nullptr);
    if (!p)
        return v;
    const int count = name.startsWith(QLatin1Char('E')) ? 21 : 14;
    for (int i = 0; i < count; ++i)
        v << p->data[i];
    return v;
}

void WholePointValues::showPoint(const QString &name)
{
    applyPointKind();
    if (name.startsWith(QLatin1Char('I')) || name.startsWith(QLatin1String("GI")) || name.isEmpty()) {
        QString reference;
        const QString kind = m_kindBox ? m_kindBox->currentText() : QString();
        if (!name.isEmpty())
            for (const char *prefix : {"P$", "E$", "GP$", "GE$"})
                if (kind.startsWith(QLatin1String(prefix))) {
                    reference = QLatin1String(prefix) + name;
                    break;
                }
        if (m_pointLabel)
            m_pointLabel->setText(reference);
        clearRobotValues();
        selectOwnFrame(0);
        return;
    }
    const bool known = name.startsWith(QLatin1String("GP")) || name.startsWith(QLatin1String("GE"))
                       || name.startsWith(QLatin1Char('P')) || name.startsWith(QLatin1Char('E'));
    if (!known)
        return;
    if (m_pointLabel)
        m_pointLabel->setText(name);
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    if (name.startsWith(QLatin1String("GP"))) {
        v["posName"] = name.toStdString();
        Robot::getInstance()->sendCommand(PositionValuePanel::kReadGlobal, JsonPayload::toBytes(v));
        return;
    }
    if (name.startsWith(QLatin1String("GE"))) {
        v["varname"] = name.toStdString();
        Robot::getInstance()->sendCommand(PositionValuePanel::kReadGlobalExternal, JsonPayload::toBytes(v));
        return;
    }
    const bool e = name.startsWith(QLatin1Char('E'));
    const QVector<double> stored = storedValues(name);
    if (stored.size() != (e ? 21 : 14))
        return;
    const int own = int(stored[0]);
    selectOwnFrame(own);
    const int rows = e ? 13 : 7;
    for (int r = 0; r < rows; ++r) {
        double value = stored[7 + r];
        // Off the joint frame the rotations are shown in the chosen unit.
        if (App::isDeg && own != 0 && r >= 3 && r <= 5)
            value = radToDeg(value);
        setValue(r, fixed4(value));
    }
    applyPendingFrame();
}

void WholePointValues::frameChanged()
{
    if (!m_live || m_quiet)
        return;
    requestConversion();
}

void WholePointValues::requestConversion()
{
    const QString name = m_pointLabel ? m_pointLabel->text() : QString();
    if (name.contains(QLatin1Char('$')))
        return;
    const bool e = name.startsWith(QLatin1Char('E')) || name.startsWith(QLatin1String("GE"));
    const bool p = name.startsWith(QLatin1Char('P')) || name.startsWith(QLatin1String("GP"));
    if (!e && !p)
        return;
    const QVector<double> stored = storedValues(name);
    if (stored.size() != (e ? 21 : 14))
        return;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["targetCoord"] = frame();
    v["name"] = name.toStdString();
    v["pos"] = PointCodec::conversionPositions(stored, 14, true);
    Robot::getInstance()->sendCommand(kConvert, JsonPayload::toBytes(v));
}

void WholePointValues::onConverted(const Json::Value &r)
{
    if (!m_live)
        return;
    const QVector<double> a = numbers(App::isDeg ? r["posDeg"] : r["pos"], 14);
    const QString name = JsonRead::textOf(r, "name");
    if (a.size() < 14 || JsonRead::intOf(r, "robot") != currentRobotNumber() || !m_pointLabel || name != m_pointLabel->text())
        return;
    // A conversion into a frame the page no longer shows is stale.
    if (int(a[0]) != frame())
        return;
    for (int i = 0; i < 7; ++i)
        setValue(i, fixed4(a[7 + i]));
}

void WholePointValues::onGlobalPoint(const Json::Value &r)
{
    if (!m_live || !JsonRead::has(r, "robot") || !JsonRead::has(r, "posName") || !JsonRead::has(r, "posValue") || !m_nameBox)
        return;
    const QString name = JsonRead::textOf(r, "posName");
    if (name != m_nameBox->currentText() || JsonRead::intOf(r, "robot") != currentRobotNumber() || !JsonRead::member(r, "posValue").isArray()
        || JsonRead::member(r, "posValue").size() != 14)
        return;
    const QVector<double> shown = numbers(App::isDeg ? r["posValueDeg"] : r["posValue"], 14);
    if (shown.size() < 14)
        return;
    m_globalName = name;
    m_globalStored = numbers(r["posValue"], 14);
    // The values are in the point's own frame: no conversion for it.
    selectOwnFrame(int(shown[0]));
    for (int i = 0; i < 7; ++i)
        setValue(i, fixed4(shown[7 + i]));
    applyPendingFrame();
}

void WholePointValues::onGlobalExternalPoint(const Json::Value &r)
{
    if (!m_live || !m_nameBox)
        return;
    // Only the point the page shows, of the current robot: a late reply for
    // an earlier choice must not fill the column.
    const QString name = JsonRead::textOf(r, "varname");
    if (name.isEmpty() || name != m_nameBox->currentText()
        || (JsonRead::has(r, "robot") && JsonRead::intOf(r, "robot") != currentRobotNumber()))
        return;
    const QVector<double> shown = numbers(App::isDeg ? r["posValueDeg"] : r["posValue"], 21);
    if (shown.size() < 21)
        return;
    m_globalName = name;
    m_globalStored = numbers(r["posValue"], 21);
    selectOwnFrame(int(shown[0]));
    // The SCARA and four-axis types show the rotation about Z in row 4 off
    // the joint frame.
    const bool remap = PositionValuePanel::pointRemapTypes().count(int(Robot::getInstance()->robotType)) > 0
                       && frame() != 0;
    static const int plain[] = {7, 8, 9, 10, 11, 12, 13};
    static const int fourAxis[] = {7, 8, 9, 12, 10, 11, 13};
    for (int i = 0; i < 7; ++i)
        setValue(i, fixed4(shown[remap ? fourAxis[i] : plain[i]]));
    for (int i = 0; i < 6; ++i)
        setValue(7 + i, fixed4(shown[14 + i]));
    applyPendingFrame();
}
