#include "positions/positionvaluepanel.h"
#include "motion/pointpanelsupport.h"

#include "instructioneditor.h"
#include "instructionsink.h"
#include "pointcodec.h"
#include "pointkinds.h"
#include "editoraxes.h"

#include "app.h"
#include "currentrobot.h"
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
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

namespace {

const char *const kPanelProperty = "positionValuePanel";

void send(quint16 code, const Json::Value &v)
{
    Robot::getInstance()->sendCommand(code, JsonPayload::toBytes(v));
}

bool isPKind(int kind)
{
    switch (kind) {
    case PointKinds::LocalP: case PointKinds::GlobalP: case PointKinds::PInt: case PointKinds::PGInt:
    case PointKinds::GPInt: case PointKinds::GPGInt:
        return true;
    default:
        return false;
    }
}

bool isEKind(int kind)
{
    switch (kind) {
    case PointKinds::LocalE: case PointKinds::GlobalE: case PointKinds::EInt: case PointKinds::EGInt:
    case PointKinds::GEInt: case PointKinds::GEGInt:
        return true;
    default:
        return false;
    }
}

// The values of a reply array as doubles; empty when it is not an array of
// at least `count` numbers.
QVector<double> numbers(const Json::Value &a, int count)
{
    QVector<double> v;
    if (!a.isArray() || int(a.size()) < count)
        return v;
    for (Json::ArrayIndex i = 0; i < a.size(); ++i)
        v << (JsonRead::at(a, i).isNumeric() ? JsonRead::toDouble(JsonRead::at(a, i)) : 0.0);
    return v;
}

// The reply's degree form while angles are shown in degrees, else the
// plain one.
const Json::Value &form(const Json::Value &r, const char *plain, const char *degrees)
{
    return App::isDeg ? r[degrees] : r[plain];
}

// A reply naming a robot must name the current one.
bool otherRobot(const Json::Value &r)
{
    return JsonRead::has(r, "robot") && JsonRead::intOf(r, "robot") != currentRobotNumber();
}

QString tr(const char *text)
{
    return QCoreApplication::translate("PositionValuePanel", text);
}

} // namespace

const std::set<int> &PositionValuePanel::readposCurrentRemapTypes()
{
    static const std::set<int> types{R_SCARA, R_SCARA_1, R_FOURAXIS_PALLET, R_FOURAXIS_PALLET_1, R_FOURAXIS,
                                     R_FOUR_CARTESIAN_COORDINATE};
    return types;
}

const std::set<int> &PositionValuePanel::pointRemapTypes()
{
    static const std::set<int> types{R_SCARA, R_SCARA_1, R_FOURAXIS_PALLET, R_FOURAXIS_PALLET_1, R_FOURAXIS,
                                     R_FOUR_CARTESIAN_COORDINATE, R_SCARA_THREEAXIS, R_SCARA_TWOAXIS};
    return types;
}

PositionValuePanel::Rules PositionValuePanel::readposRules()
{
    Rules r;
    r.kindBox = QStringLiteral("m_PosVariantType");
    r.nameBox = QStringLiteral("m_PosVariantName");
    r.coordBox = QStringLiteral("m_ReadPosCoordType");
    r.header = QStringLiteral("m_labelReadPosCoordComment");
    r.table = QStringLiteral("READPOSTabWidget");
    r.positionFromExternalQuery = true;
    r.currentRemapTypes = readposCurrentRemapTypes();
    r.currentAndIndirectOwnLayout = true;
    r.fixedExternalRows = false;
    r.localPointSelectsFrame = false;
    return r;
}

PositionValuePanel::Rules PositionValuePanel::posaddRules()
{
    Rules r;
    r.kindBox = QStringLiteral("m_PosCalPosVariantType");
    r.nameBox = QStringLiteral("m_PosCalPosVariantName");
    r.coordBox = QStringLiteral("m_PosCalCoordType");
    r.header = QStringLiteral("m_labelPosCalCoordComment");
    r.table = QStringLiteral("posAddTabWidget");
    r.positionFromExternalQuery = false;
    r.currentRemapTypes = pointRemapTypes();
    r.currentAndIndirectOwnLayout = false;
    r.fixedExternalRows = true;
    r.localPointSelectsFrame = true;
    r.currentCaptionX = 506;
    r.pointCaptionX = 598;
    r.captionWidth = 92;
    r.captionY = 38;
    r.twoColumnCaptionX = 526;
    r.threeColumnWidth = 241;
    r.twoColumnWidth = 241;
    r.valueColumnWidth = 92;
    return r;
}

PositionValuePanel::PositionValuePanel(InstructionEditor *page, const Rules &rules)
    : QObject(page), m_page(page), m_rules(rules), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("positionValuePanel"));
    page->setProperty(kPanelProperty, QVariant::fromValue<QObject *>(this));
    m_kindBox = page->findChild<QComboBox *>(rules.kindBox);
    m_nameBox = page->findChild<QComboBox *>(rules.nameBox);
    m_coordBox = page->findChild<QComboBox *>(rules.coordBox);
    m_header = page->findChild<QLabel *>(rules.header);
    m_table = page->findChild<QTableWidget *>(rules.table);
    Q_ASSERT_X(m_kindBox && m_nameBox && m_coordBox && m_header && m_table, "PositionValuePanel",
               "the form lacks a panel widget");

    m_robotAxes = currentRobotAxisCount();
    m_syncAxes = currentExternalAxisCount();
    m_totalAxes = std::min(12, m_robotAxes + m_syncAxes);

    if (m_table) {
        m_table->setFocusPolicy(Qt::NoFocus);
        m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_table->setSelectionMode(QAbstractItemView::NoSelection);
        m_table->horizontalHeader()->hide();
        m_table->verticalHeader()->hide();
        m_table->horizontalHeader()->setDefaultSectionSize(77);
        m_table->verticalHeader()->setDefaultSectionSize(30);
        m_table->verticalHeader()->setMinimumSectionSize(25);
        m_table->setStyleSheet(QStringLiteral("border-width: 0px;\nborder-style:solid; \nbackground-color: rgb(255, 255, 255);"));
    }
    // The captions keep their own look whatever the page's label style.
    for (const char *name : {"PosCallabelaxis", "PosCalPosname", "PosCalPosname_2"})
        if (auto *l = page->findChild<QLabel *>(QString::fromLatin1(name))) {
            l->setAlignment(Qt::AlignCenter);
            l->setStyleSheet(QStringLiteral("border:1px solid #d0dee1;\nbackground-color: rgb(255, 255, 255);"));
        }

    m_timer->setInterval(400);
    connect(m_timer, &QTimer::timeout, this, &PositionValuePanel::poll);
    if (m_kindBox)
        connect(m_kindBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { kindChanged(); });
    if (m_nameBox)
        connect(m_nameBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { nameChanged(); });
    if (m_coordBox)
        connect(m_coordBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this](int) { coordinateChanged(); });

    Replies::on(0x7013, this, [this](const Json::Value &r) { onExternalPosition(r); });
    Replies::on(0x2A03, this, [this](const Json::Value &r) { onPosition(r); });
    Replies::on(0x5606, this, [this](const Json::Value &r) { onGlobalPoint(r); });
    Replies::on(0x561C, this, [this](const Json::Value &r) { onGlobalExternalPoint(r); });
    Replies::on(0x2A13, this, [this](const Json::Value &r) { onConverted(r); });

    PointPanel::followVisibility(this, page, [this] { start(); }, [this] { stop(); });
    rebuild();
    if (page->isVisible())
        start();
}

PositionValuePanel *PositionValuePanel::of(const InstructionEditor *page)
{
    return page ? qobject_cast<PositionValuePanel *>(page->property(kPanelProperty).value<QObject *>()) : nullptr;
}

// The page is filled (a new instruction, or the one being modified) before
// it is shown: the panel starts from what the page then shows, and a
// modified instruction keeps its own coordinate system.
void PositionValuePanel::start()
{
    if (m_live)
        return;
    m_live = true;
    m_keepCoordinate = m_page->isModifying();
    m_builtKind = -1;
    rebuild();
    setHeader(coordIndex());
    showPoint(currentName());
    m_keepCoordinate = false;
    m_timer->start();
}

void PositionValuePanel::stop()
{
    m_live = false;
    m_timer->stop();
}

int PositionValuePanel::kind() const
{
    return m_page->choiceCode(m_rules.kindBox);
}

int PositionValuePanel::coordIndex() const
{
    return m_coordBox ? m_coordBox->currentIndex() : -1;
}

QString PositionValuePanel::currentName() const
{
    return m_nameBox ? m_nameBox->currentText() : QString();
}

bool PositionValuePanel::remapsCurrent() const
{
    return m_rules.currentRemapTypes.count(int(Robot::getInstance()->robotType)) > 0;
}

bool PositionValuePanel::remapsPoints() const
{
    return pointRemapTypes().count(int(Robot::getInstance()->robotType)) > 0;
}

int PositionValuePanel::rowCount() const
{
    return m_table ? m_table->rowCount() : 0;
}

QString PositionValuePanel::cell(int row, int column) const
{
    if (!m_table || row < 0 || row >= m_table->rowCount())
        return QString();
    auto *l = qobject_cast<QLabel *>(m_table->cellWidget(row, column));
    return l ? l->text() : QString();
}

void PositionValuePanel::setCell(int row, int column, double value, int decimals)
{
    // A value is written only into a row that exists.
    if (!m_table || row < 0 || row >= m_table->rowCount())
        return;
    if (auto *l = qobject_cast<QLabel *>(m_table->cellWidget(row, column)))
        l->setText(QString::number(value, 'f', decimals));
}

// Robot rows of a column from `v` starting at `first` (axis 1); with
// `remap`, rows 0-3 take X, Y, Z and the rotation about Z.
void PositionValuePanel::showRobotRows(int column, const QVector<double> &v, int first, bool remap, int decimals)
{
    if (remap) {
        static const int offsets[] = {0, 1, 2, 5};
        for (int i = 0; i < 4; ++i)
            if (first + offsets[i] < v.size())
                setCell(i, column, v[first + offsets[i]], decimals);
        return;
    }
    for (int i = 0; i < m_robotAxes && first + i < v.size(); ++i)
        setCell(i, column, v[first + i], decimals);
}

// ------------------------------------------------------------ the table

void PositionValuePanel::rebuild()
{
    if (!m_table)
        return;
    const int k = kind();
    const double m = screenMode == 1 ? 1.28 : 1.0;
    const auto px = [m](int x) { return int(x * m); };
    int rows = 0, heightRows = 0;
    bool twoColumns = false;
    if (m_rules.currentAndIndirectOwnLayout) {
        if (isPKind(k) && !PointKinds::isIndirect(k)) {
            m_mode = 1;
            heightRows = m_robotAxes;
        } else if (isEKind(k) && !PointKinds::isIndirect(k)) {
            m_mode = 2;
            heightRows = m_totalAxes;
        } else if (k == PointKinds::Current || PointKinds::isIndirect(k)) {
            m_mode = 3;
            heightRows = m_totalAxes;
            twoColumns = true;
        } else {
            writeAxisNames();
            return;
        }
        rows = m_totalAxes;
    } else {
        if (isPKind(k)) {
            m_mode = 1;
            rows = m_totalAxes;
            heightRows = m_robotAxes;
        } else if (isEKind(k)) {
            m_mode = 2;
            rows = m_rules.fixedExternalRows ? 12 : m_totalAxes;
            heightRows = rows;
        } else {
            writeAxisNames();
            return;
        }
        twoColumns = PointKinds::isIndirect(k);
    }
    m_builtKind = k;

    m_table->clear();
    m_table->setColumnCount(3);
    m_table->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 3; ++c) {
            auto *l = new QLabel;
            l->setAlignment(Qt::AlignCenter);
            l->setFocusPolicy(Qt::StrongFocus);
            m_table->setCellWidget(r, c, l);
        }
    auto *axis = m_page->findChild<QLabel *>(QStringLiteral("PosCallabelaxis"));
    auto *current = m_page->findChild<QLabel *>(QStringLiteral("PosCalPosname"));
    auto *point = m_page->findChild<QLabel *>(QStringLiteral("PosCalPosname_2"));
    const int y = px(m_rules.captionY);
    int width;
    if (twoColumns) {
        if (axis)
            axis->setFixedSize(px(77), px(30));
        if (current) {
            current->show();
            current->move(px(m_rules.twoColumnCaptionX), y);
            current->setFixedSize(px(164), px(30));
        }
        if (point)
            point->hide();
        m_table->setColumnWidth(0, px(77));
        m_table->setColumnWidth(1, px(164));
        m_table->setColumnWidth(2, 0);
        width = m_rules.twoColumnWidth;
    } else {
        if (axis)
            axis->setFixedSize(px(57), px(30));
        if (current) {
            current->show();
            current->move(px(m_rules.currentCaptionX), y);
            current->setFixedSize(px(m_rules.captionWidth), px(30));
        }
        if (point) {
            point->show();
            point->move(px(m_rules.pointCaptionX), y);
            point->setFixedSize(px(m_rules.captionWidth), px(30));
        }
        m_table->setColumnWidth(0, px(57));
        m_table->setColumnWidth(1, px(m_rules.valueColumnWidth));
        m_table->setColumnWidth(2, px(m_rules.valueColumnWidth));
        width = m_rules.threeColumnWidth;
    }
    // Heights: up to eleven counted rows are 30 high and the table shows
    // exactly them; more share 336 pixels. The POSADD E table always shares
    // them (28 each).
    const int n = std::max(0, heightRows);
    if (m_mode == 2 && m_rules.fixedExternalRows) {
        for (int r = 0; r < rows; ++r)
            m_table->setRowHeight(r, px(28));
        m_table->setFixedSize(px(width), px(336));
    } else if (n > 11) {
        for (int r = 0; r < n && r < rows; ++r)
            m_table->setRowHeight(r, px(336 / n));
        m_table->setFixedSize(px(width), px(336));
    } else {
        for (int r = 0; r < rows; ++r)
            m_table->setRowHeight(r, px(30));
        m_table->setFixedSize(px(width), px(30 * n));
    }
    writeAxisNames();
}

void PositionValuePanel::writeAxisNames()
{
    if (!m_table)
        return;
    const int rows = m_table->rowCount();
    const auto name = [this](int row, const QString &text) {
        if (auto *l = qobject_cast<QLabel *>(m_table->cellWidget(row, 0)))
            l->setText(text);
    };
    if (m_mode == 2 && m_rules.fixedExternalRows) {
        for (int r = 0; r < rows; ++r)
            name(r, r < 7 ? tr("%1轴").arg(r + 1) : tr("O%1").arg(r - 6));
        return;
    }
    if (m_robotAxes == 0)
        return;
    for (int r = 0; r < rows; ++r)
        name(r, r < m_robotAxes ? tr("%1轴").arg(r + 1) : tr("O%1").arg(r - m_robotAxes + 1));
}

void PositionValuePanel::setHeader(int coord)
{
    static const char *const names[] = {"关节", "直角", "工具", "用户"};
    if (m_header && coord >= 0 && coord < 4)
        m_header->setText(tr(names[coord]));
}

// ------------------------------------------------------------ operator changes

void PositionValuePanel::kindChanged()
{
    if (!m_live)
        return;
    // The name list follows the kind first; the table is rebuilt once for
    // the new kind, whichever signal comes first.
    if (kind() != m_builtKind) {
        rebuild();
        showPoint(currentName());
    }
}

void PositionValuePanel::nameChanged()
{
    if (!m_live)
        return;
    if (kind() != m_builtKind)
        rebuild();
    showPoint(currentName());
}

void PositionValuePanel::coordinateChanged()
{
    if (!m_live)
        return;
    if (!m_rules.currentAndIndirectOwnLayout)
        writeAxisNames();
    setHeader(coordIndex());
    requestConversion();
}

// Selects a coordinate system on the page: the change runs once, whether
// or not the list moves.
void PositionValuePanel::setCoordinateIndex(int coord)
{
    if (!m_coordBox || coord < 0 || coord > 3 || coord >= m_coordBox->count())
        return;
    if (m_coordBox->currentIndex() != coord)
        m_coordBox->setCurrentIndex(coord);
    else
        coordinateChanged();
}

PositionValuePanel::Values PositionValuePanel::localValues(const QString &name) const
{
    Values v;
    InstructionSink *sink = m_page->sink();
    if (!sink || name.isEmpty())
        return v;
    JobPosition *p = nullptr;
    if (sink->isBackgroundTask())
        p = sink->taskProgram() ? sink->taskProgram()->findPosition(name.toStdString()) : nullptr;
    else
        p = sink->jobDocument() ? sink->jobDocument()->findPosition(name.toStdString()) : nullptr;
    if (!p)
        return v;
    const int count = name.startsWith(QLatin1Char('E')) ? 21 : 14;
    v.name = name;
    for (int i = 0; i < count; ++i)
        v.stored << p->data[i];
    v.shown = v.stored;
    // Off the joint system the rotations are shown in the chosen unit.
    if (App::isDeg && int(v.stored[0]) != 0)
        for (int i = 10; i < 13; ++i)
            v.shown[i] = radToDeg(v.stored[i]);
    return v;
}

void PositionValuePanel::showPoint(const QString &name)
{
    auto *caption = m_page->findChild<QLabel *>(QStringLiteral("PosCalPosname_2"));
    m_shownName = name;
    if (name.isEmpty() || name.startsWith(QLatin1Char('I')) || name.startsWith(QLatin1String("GI"))) {
        if (caption)
            caption->clear();
        return;
    }
    if (caption)
        caption->setText(name);
    if (name.startsWith(QLatin1String("GE"))) {
        Json::Value v = JsonPayload::robotBody(currentRobotNumber());
        v["varname"] = name.toStdString();
        send(kReadGlobalExternal, v);
        return;
    }
    if (name.startsWith(QLatin1Char('G'))) {
        Json::Value v = JsonPayload::robotBody(currentRobotNumber());
        v["posName"] = name.toStdString();
        send(kReadGlobal, v);
        return;
    }
    const bool isP = name.startsWith(QLatin1Char('P'));
    const bool isE = name.startsWith(QLatin1Char('E'));
    if (!isP && !isE)
        return;
    const Values values = localValues(name);
    if (values.shown.size() != (isP ? 14 : 21))
        return; // a point the program does not hold: nothing is shown or sent
    const QVector<double> &v = values.shown;
    const int c = int(v[0]);
    const int index = coordIndex();

    if (m_rules.localPointSelectsFrame) {
        // A modified instruction keeps its system: the point's own values
        // are shown until the converted ones arrive.
        const bool keep = m_keepCoordinate && c != index;
        if (keep)
            requestConversion();
        else
            setCoordinateIndex(c);
        if (isP && m_mode == 1)
            showRobotRows(2, v, 7, !keep && remapsPoints() && c != 0, 2);
        if (isE && m_mode == 2) {
            for (int i = 0; i < 7; ++i)
                setCell(i, 2, v[7 + i], 2);
            for (int i = 0; i < 5; ++i)
                setCell(7 + i, 2, v[14 + i], 2);
        }
        return;
    }

    const auto syncRows = [&] {
        for (int k = 0; k < m_syncAxes; ++k)
            if (14 + k < v.size())
                setCell(m_robotAxes + k, 2, v[14 + k], 2);
    };
    if (isP) {
        if (c == index) {
            setHeader(c);
            if (c != 0)
                requestConversion();
            else if (m_mode == 1)
                showRobotRows(2, v, 7, false, 2);
        } else {
            requestConversion();
        }
        return;
    }
    if (c == index) {
        setHeader(c);
        if (c != 0) {
            requestConversion();
            syncRows();
        } else if (m_mode == 2) {
            showRobotRows(2, v, 7, false, 2);
            syncRows();
        }
    } else {
        showRobotRows(2, v, 7, false, 2);
        syncRows();
        requestConversion();
    }
}

void PositionValuePanel::requestConversion()
{
    const QString name = currentName();
    const int target = coordIndex();
    if (target < 0 || name.isEmpty())
        return;
    const bool allowed = m_rules.currentAndIndirectOwnLayout
                             ? (name.startsWith(QLatin1Char('P')) || name.startsWith(QLatin1Char('E'))
                                || name.startsWith(QLatin1Char('G')))
                             : (name.startsWith(QLatin1Char('P')) || name.startsWith(QLatin1Char('E'))
                                || name.startsWith(QLatin1String("GP")) || name.startsWith(QLatin1String("GE")));
    if (!allowed)
        return;
    QVector<double> stored;
    if (name.startsWith(QLatin1Char('G'))) {
        const Values &g = name.startsWith(QLatin1String("GE")) ? m_globalExternal : m_global;
        if (g.name == name)
            stored = g.stored;
    } else {
        stored = localValues(name).stored;
    }
    if (stored.size() < 14)
        return;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["targetCoord"] = target;
    v["name"] = name.toStdString();
    v["pos"] = PointCodec::conversionPositions(stored, 14, true);
    send(kConvert, v);
}

// ------------------------------------------------------------ polling

void PositionValuePanel::poll()
{
    if (!m_live || !m_page->isVisible())
        return;
    const int coord = coordIndex();
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    if (m_rules.positionFromExternalQuery) {
        if (coord >= 0 && coord <= 3)
            v["coord"] = coord;
        send(kExternalPosition, v);
        return;
    }
    v["coord"] = coord;
    send(kPosition, v);
    if (Robot::getInstance()->syncAxisCount() > 0) {
        Json::Value e = JsonPayload::robotBody(currentRobotNumber());
        e["coord"] = 0;
        send(kExternalPosition, e);
    }
}

void PositionValuePanel::onExternalPosition(const Json::Value &r)
{
    if (!m_live || otherRobot(r))
        return;
    if (!m_rules.positionFromExternalQuery) {
        // External axes only, asked in joint, shown in the E table.
        const QVector<double> sync = numbers(r["posSync"], 5);
        const int n = Robot::getInstance()->syncAxisCount();
        if (JsonRead::intOf(r, "coord") != 0 || n <= 0 || n >= 6 || m_mode != 2 || sync.isEmpty())
            return;
        for (int k = 0; k < 5; ++k)
            setCell(7 + k, 1, sync[k], 3);
        return;
    }
    const QVector<double> pos = numbers(r["pos"], 7);
    const QVector<double> deg = numbers(r["posDeg"], 7);
    if (!JsonRead::has(r, "robot") || JsonRead::intOf(r, "coord") != coordIndex() || !JsonRead::has(r, "coord") || pos.size() != 7
        || deg.size() != 7)
        return;
    const QVector<double> sync = numbers(r["posSync"], 0);
    for (int k = 0; k < m_syncAxes && k < sync.size(); ++k)
        setCell(m_robotAxes + k, 1, sync[k], 3);
    showRobotRows(1, App::isDeg ? deg : pos, 0, remapsCurrent() && coordIndex() != 0, 3);
}

void PositionValuePanel::onPosition(const Json::Value &r)
{
    if (!m_live || m_rules.positionFromExternalQuery || otherRobot(r))
        return;
    const int coord = JsonRead::intOf(r, "coord");
    const bool singleAxis = Robot::getInstance()->robotType == R_GENERAL_1S;
    if (!(coord == coordIndex() || (singleAxis && coord <= 0)))
        return;
    const QVector<double> v = numbers(form(r, "pos", "posDeg"), 7);
    if (v.isEmpty())
        return;
    if (m_mode == 1)
        showRobotRows(1, v, 0, remapsCurrent() && coordIndex() != 0, 3);
    else if (m_mode == 2)
        for (int i = 0; i < 7; ++i)
            setCell(i, 1, v[i], 3);
}

// ------------------------------------------------------------ global points

void PositionValuePanel::onGlobalPoint(const Json::Value &r)
{
    if (!m_live || !JsonRead::has(r, "robot") || !JsonRead::has(r, "posName") || !JsonRead::has(r, "posValue"))
        return;
    const QString name = JsonRead::textOf(r, "posName");
    if (name != currentName() || JsonRead::intOf(r, "robot") != currentRobotNumber() || !JsonRead::member(r, "posValue").isArray()
        || JsonRead::member(r, "posValue").size() != 14)
        return;
    const QVector<double> shown = numbers(form(r, "posValue", "posValueDeg"), 14);
    if (shown.size() < 14)
        return;
    m_global.name = name;
    m_global.stored = numbers(r["posValue"], 14);
    m_global.shown = shown;
    const int c = int(shown[0]);
    const int index = coordIndex();
    if (m_rules.currentAndIndirectOwnLayout) {
        setHeader(c);
        if (c == index)
            showRobotRows(2, shown, 7, remapsPoints() && index != 0, 2);
        else
            requestConversion();
        return;
    }
    showRobotRows(2, shown, 7, false, 2);
    if (c != index)
        requestConversion();
}

void PositionValuePanel::onGlobalExternalPoint(const Json::Value &r)
{
    if (!m_live || otherRobot(r))
        return;
    // Only the point the page shows: a late reply for an earlier choice
    // must not fill the table.
    const QString name = JsonRead::textOf(r, "varname");
    if (name.isEmpty() || name != currentName())
        return;
    const QVector<double> shown = numbers(form(r, "posValue", "posValueDeg"), 21);
    if (shown.size() < 21)
        return;
    m_globalExternal.name = name;
    m_globalExternal.stored = numbers(r["posValue"], 21);
    m_globalExternal.shown = shown;
    const int c = int(shown[0]);
    const int index = coordIndex();
    if (m_rules.currentAndIndirectOwnLayout) {
        const auto syncRows = [&] {
            for (int k = 0; k < m_syncAxes; ++k)
                setCell(m_robotAxes + k, 2, shown[14 + k], 2);
        };
        if (c == index) {
            setHeader(c);
            showRobotRows(2, shown, 7, remapsPoints() && index != 0, 2);
            syncRows();
        } else {
            syncRows();
            requestConversion();
        }
        return;
    }
    if (remapsPoints() && index != 0) {
        static const int order[] = {7, 8, 9, 12, 10, 11, 13};
        for (int i = 0; i < 7; ++i)
            setCell(i, 2, shown[order[i]], 2);
    } else {
        for (int i = 0; i < 7; ++i)
            setCell(i, 2, shown[7 + i], 4);
    }
    for (int i = 0; i < 5; ++i)
        setCell(7 + i, 2, shown[14 + i], 4);
    if (c != index)
        requestConversion();
}

void PositionValuePanel::onConverted(const Json::Value &r)
{
    if (!m_live)
        return;
    const QVector<double> a = numbers(form(r, "pos", "posDeg"), 14);
    const QString name = JsonRead::textOf(r, "name");
    if (a.size() < 14 || JsonRead::intOf(r, "robot") != currentRobotNumber() || name != currentName())
        return;
    // A conversion into a system the page no longer shows is stale.
    if (int(a[0]) != coordIndex())
        return;
    if (!m_rules.currentAndIndirectOwnLayout
        && (name.startsWith(QLatin1Char('E')) || name.startsWith(QLatin1String("GE")))) {
        for (int i = 0; i < 7; ++i)
            setCell(i, 2, a[7 + i], 2);
        return;
    }
    showRobotRows(2, a, 7, remapsPoints() && int(a[0]) != 0, 2);
}
