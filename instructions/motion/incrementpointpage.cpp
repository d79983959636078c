#include "motion/incrementpointpage.h"
#include "motion/incrementpoint.h"

#include "instructioneditor.h"

#include "app.h"
#include "command.h"
#include "helpers.h"
#include "jobdocument.h"
#include "jobprogram.h"
#include "lineeditwidget.h"
#include "robot.h"
#include "robottypes.h"
#include "validators.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegExpValidator>
#include <QStackedWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

const char *const kPageProperty = "incrementPointPage";
const double kNoValue = 99999.0;

const QString kValidStyle = QStringLiteral("background-color: rgb(255, 255, 255); border-color: #dbf1f8; "
                                           "border-width: 1px; border-style: solid; color: rgb(0, 0, 0);");
const QString kInvalidStyle = QStringLiteral("background-color: rgb(255, 255, 255); border-color: #dbf1f8; "
                                             "border-width: 1px; border-style: solid; color: rgb(255, 0, 0);");

// The frames chosen last in this run; the first page starts from the robot's.
bool firstCreation = true;
int lastToolIndex = 0;
int lastUserIndex = 0;

QString tr(const char *text)
{
    return QCoreApplication::translate("IncrementCommand", text);
}

QString newEntry()
{
    return tr("新建");
}

bool fourAxisLabels(int type)
{
    return (type >= R_SCARA && type <= R_FOUR_POLAR_COORDINATE_1) || type == R_SCARA_TWOAXIS;
}

QString themeColour(int index)
{
    const QStringList colours = App::_pThemeColor.size() > index ? App::_pThemeColor : App::defaultThemeColors();
    return colours.value(index);
}

// Rows shown and the frame selector by robot type: rows, whether TF is
// offered, how many cells are visible (selector width 150 each).
struct PointLayout
{
    int rows = 7;
    bool tool = true;
    bool oneCell = false;
    int width = -1; // -1: unchanged
};

// By the type's axes: a row per axis; no TF for four and two axes; one
// cell for one axis; 600 wide from five axes on, else 450 (150 for one).
PointLayout layoutOf(int type)
{
    PointLayout l;
    const int axes = RobotTypes::axisCount(type);
    if (axes == 0)
        return l; // R_NULL or no type: seven rows, the selector unchanged
    l.rows = axes;
    l.tool = axes != 4 && axes != 2;
    l.oneCell = axes == 1;
    l.width = axes >= 5 ? 600 : (axes == 1 ? 150 : 450);
    return l;
}

double scaled(int x)
{
    return screenMode == 1 ? x * 1.28 : x;
}

} // namespace

IncrementPointPage::IncrementPointPage(InstructionEditor *page) : QObject(page), m_page(page)
{
    setObjectName(QStringLiteral("incrementPointPage"));
    page->setProperty(kPageProperty, QVariant::fromValue<QObject *>(this));
    m_stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    m_list = page->findChild<QComboBox *>(QStringLiteral("m_SnameList"));
    m_tool = page->findChild<QComboBox *>(QStringLiteral("m_toolCoord"));
    m_user = page->findChild<QComboBox *>(QStringLiteral("m_userCoord"));
    m_frames = page->findChild<QTableWidget *>(QStringLiteral("cp_type_tableWidget"));
    m_table = page->findChild<QTableWidget *>(QStringLiteral("m_ptableWidgetParametercontent"));
    for (int i = 1; i <= 7; ++i)
        if (auto *e = page->findChild<QLineEdit *>(QStringLiteral("m_plineEditParameter%1").arg(i)))
            m_edits << e;
    if (!m_stack || !m_list || !m_tool || !m_user || !m_frames || !m_table || m_edits.size() != 7) {
        qCritical() << "increment editor: the point page's widgets are missing";
        return;
    }
    m_stack->setCurrentIndex(0);

    for (const auto &bg : {std::make_pair("widget", 4), std::make_pair("cp_background_widget", 5),
                           std::make_pair("widget_11", 2)})
        if (QWidget *w = page->findChild<QWidget *>(QString::fromLatin1(bg.first)))
            w->setStyleSheet(QStringLiteral("background-color:") + themeColour(bg.second) + QLatin1Char(';'));
    const QString buttonStyle = tr("QPushButton{border-image: url(:/new/btnBackground/Resources/res/"
                                   "ButtonReturnNormal.png);color:rgb(255,255,255)}")
                                + tr("QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/"
                                     "ButtonReturnDown.png);}");
    if (auto *ok = page->findChild<QPushButton *>(QStringLiteral("m_pBtnParameterEnsure"))) {
        ok->setText(tr("确认"));
        ok->setStyleSheet(buttonStyle);
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    }
    if (auto *back = page->findChild<QPushButton *>(QStringLiteral("m_pBtnParameterCancel"))) {
        back->setText(tr("取消"));
        back->setStyleSheet(buttonStyle);
        connect(back, &QPushButton::clicked, this, &IncrementPointPage::cancel);
    }
    if (auto *caption = page->findChild<QLabel *>(QStringLiteral("label")))
        caption->setText(tr("变量名称："));

    // Signed numbers of up to six digits and six decimals.
    auto *validator = new QRegExpValidator(QRegExp(QStringLiteral("^(-)?[0-9]{1,6}([\\.][0-9]{1,6})?$")), this);
    for (QLineEdit *e : m_edits) {
        e->setValidator(validator);
        e->setStyleSheet(kValidStyle);
        e->setAlignment(Qt::AlignCenter);
    }
    setUpTables();

    // Index = frame number, 0 none.
    m_tool->clear();
    m_user->clear();
    m_tool->addItem(tr("无"));
    m_user->addItem(tr("无"));
    QStringList tools, users;
    for (int i = 1; i <= 999; ++i) {
        tools << tr("工具手") + QString::number(i);
        users << tr("用户") + QString::number(i);
    }
    m_tool->addItems(tools);
    m_user->addItems(users);
    connect(m_tool, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [](int i) { lastToolIndex = i; });
    connect(m_user, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [](int i) { lastUserIndex = i; });
    if (firstCreation) {
        m_tool->setCurrentIndex(Robot::getInstance()->toolNumber());
        m_user->setCurrentIndex(Robot::getInstance()->userCoordNumber());
        firstCreation = false;
    } else {
        m_tool->setCurrentIndex(lastToolIndex);
        m_user->setCurrentIndex(lastUserIndex);
    }

    connect(m_frames, &QTableWidget::currentItemChanged, this, [this] { frameChanged(); });
    connect(m_list, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { showListedPoint(m_list->itemText(index)); });
    if (QWidget *field = page->findChild<QWidget *>(QStringLiteral("m_pLineEditIMOVValueOne")))
        field->installEventFilter(this);
}

IncrementPointPage *IncrementPointPage::of(const InstructionEditor *page)
{
    return page ? qobject_cast<IncrementPointPage *>(page->property(kPageProperty).value<QObject *>()) : nullptr;
}

void IncrementPointPage::resetRememberedFrames()
{
    firstCreation = true;
    lastToolIndex = lastUserIndex = 0;
}

void IncrementPointPage::setUpTables()
{
    // The frame selector: one row of four cells.
    m_frames->horizontalHeader()->setVisible(false);
    m_frames->verticalHeader()->setVisible(false);
    m_frames->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frames->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frames->setSelectionMode(QAbstractItemView::SingleSelection);
    m_frames->setFocusPolicy(Qt::NoFocus);
    m_frames->setTextElideMode(Qt::ElideNone);
    m_frames->setShowGrid(true);
    m_frames->setFrameShape(QFrame::NoFrame);
    m_frames->setRowCount(1);
    m_frames->setColumnCount(4);
    m_frames->setRowHeight(0, int(scaled(40)));
    static const char *const cells[] = {"关节坐标RF", "直角坐标BF", "工具坐标TF", "用户坐标UF"};
    for (int c = 0; c < 4; ++c) {
        m_frames->setColumnWidth(c, int(scaled(150)));
        auto *item = new QTableWidgetItem(tr(cells[c]));
        item->setBackground(QColor(QStringLiteral("#cccccc")));
        item->setTextAlignment(Qt::AlignCenter);
        m_frames->setItem(0, c, item);
    }
    m_frames->setCurrentCell(0, 0);

    // The position table: a header row and seven axis rows; the position
    // edits lie over its second column.
    m_table->horizontalHeader()->setVisible(false);
    m_table->verticalHeader()->setVisible(false);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setRowCount(8);
    m_table->setColumnCount(2);
    for (int r = 0; r < 8; ++r)
        m_table->setRowHeight(r, screenMode == 1 ? 49 : 38);
    for (int c = 0; c < 2; ++c)
        m_table->setColumnWidth(c, screenMode == 1 ? 441 : 345);
    static const char *const headers[] = {"位置参数", "当前值"};
    for (int c = 0; c < 2; ++c) {
        auto *item = new QTableWidgetItem(tr(headers[c]));
        item->setFlags(Qt::NoItemFlags);
        item->setBackground(QColor(QStringLiteral("#dddddd")));
        item->setForeground(QColor(QStringLiteral("#000000")));
        item->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(0, c, item);
    }
}

bool IncrementPointPage::isR() const
{
    return m_page->typeCode() == SAMOV;
}

int IncrementPointPage::frameColumn() const
{
    return m_frames ? m_frames->currentColumn() : -1;
}

int IncrementPointPage::toolIndex() const
{
    return m_tool ? std::max(0, m_tool->currentIndex()) : 0;
}

int IncrementPointPage::userIndex() const
{
    return m_user ? std::max(0, m_user->currentIndex()) : 0;
}

bool IncrementPointPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && watched->objectName() == QLatin1String("m_pLineEditIMOVValueOne")) {
        open();
        return true; // the press opens the point page, not the keyboard
    }
    return QObject::eventFilter(watched, event);
}

void IncrementPointPage::open()
{
    if (!m_stack)
        return;
    layoutForRobot();
    m_stack->setCurrentIndex(1);
    fillList();
    updateAxisLabels();
}

void IncrementPointPage::layoutForRobot()
{
    for (int r = 1; r <= 7; ++r) {
        m_table->showRow(r);
        m_edits[r - 1]->show();
    }
    for (int c = 0; c < 4; ++c)
        m_frames->setColumnWidth(c, int(scaled(150)));
    const PointLayout l = layoutOf(Robot::getInstance()->robotType);
    for (int r = l.rows + 1; r <= 7; ++r) {
        m_table->hideRow(r);
        m_edits[r - 1]->hide();
    }
    if (!l.tool)
        m_frames->setColumnWidth(2, 0);
    if (l.oneCell)
        for (int c = 1; c < 4; ++c)
            m_frames->setColumnWidth(c, 0);
    if (l.width > 0)
        m_frames->setFixedWidth(int(scaled(l.width)));
}

JobPosition *IncrementPointPage::point(const QString &name) const
{
    InstructionSink *sink = m_page->sink();
    if (!sink)
        return nullptr;
    // S points of a background-task program come from that program; R points
    // (no background-task path) and a job's S points from the open job.
    if (!isR() && sink->isBackgroundTask())
        return sink->taskProgram() ? sink->taskProgram()->findPosition(name.toStdString()) : nullptr;
    return sink->jobDocument() ? sink->jobDocument()->findPosition(name.toStdString()) : nullptr;
}

void IncrementPointPage::fillList()
{
    m_list->setEnabled(true);
    const int kind = isR() ? 4 : 3;
    QStringList names;
    InstructionSink *sink = m_page->sink();
    if (sink && !isR() && sink->isBackgroundTask()) {
        if (JobProgram *program = sink->taskProgram())
            if (JobPositionTable *table = program->positionTable())
                for (const auto &entry : table->points)
                    if (entry.second && entry.second->ctype == kind)
                        names << QString::fromStdString(entry.first);
    } else if (sink && sink->jobDocument()) {
        names = sink->jobDocument()->positionTexts(kind).keys();
    }
    std::sort(names.begin(), names.end());
    m_list->clear();
    m_list->addItem(newEntry()); // shows the new-point state
    m_list->addItems(names);

    // The instruction's point, when the point text names one of the list.
    auto *field = m_page->findChild<QLineEdit *>(QStringLiteral("m_pLineEditIMOVValueOne"));
    const QStringList parts = field ? field->text().split(QLatin1Char('(')) : QStringList();
    if (parts.size() == 2) {
        const QString name = QString(isR() ? QLatin1Char('R') : QLatin1Char('S'))
                             + QStringLiteral("%1").arg(parts.at(0).toInt(), 3, 10, QLatin1Char('0'));
        const int index = m_list->findText(name, Qt::MatchExactly);
        m_list->setCurrentIndex(index >= 0 ? index : 0);
    }
    if (m_page->isModifying()) {
        // A modified line keeps its point; its values may be retyped.
        m_list->setEnabled(false);
        for (QLineEdit *e : m_edits)
            e->setEnabled(true);
    }
}

void IncrementPointPage::updateAxisLabels()
{
    static const char *const labels[4][7] = {
        {"J1", "J2", "J3", "J4", "J5", "J6", "J7"},
        {"X", "Y", "Z", "A", "B", "C", "D"},
        {"TX", "TY", "TZ", "TA", "TB", "TC", "TD"},
        {"UX", "UY", "UZ", "UA", "UB", "UC", "UD"},
    };
    const int column = frameColumn();
    if (column < 0 || column > 3)
        return;
    const bool four = fourAxisLabels(Robot::getInstance()->robotType);
    for (int r = 1; r <= 7; ++r) {
        QString text = QString::fromLatin1(labels[column][r - 1]);
        if (r == 4 && four && column == 1)
            text = QStringLiteral("U");
        else if (r == 4 && four && column == 3)
            text = QStringLiteral("UU");
        auto *item = new QTableWidgetItem(tr(text.toLatin1().constData()));
        item->setFlags(Qt::NoItemFlags);
        item->setFont(makeFont(16, 50));
        item->setForeground(QColor(QStringLiteral("#000000")));
        item->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(r, 0, item);
    }
    m_tool->setVisible(column >= 2);
    m_user->setVisible(column == 3);
}

void IncrementPointPage::frameChanged()
{
    if (!m_list || m_list->currentText() != newEntry())
        return;
    updateAxisLabels();
    for (QLineEdit *e : m_edits)
        e->setText(isR() ? QString() : QStringLiteral("0"));
}

void IncrementPointPage::showListedPoint(const QString &name)
{
    if (!m_frames)
        return;
    if (name == newEntry()) {
        m_frames->setEnabled(true);
        m_frames->setCurrentCell(0, 0);
        for (QLineEdit *e : m_edits)
            e->setEnabled(true);
        return;
    }
    JobPosition *p = point(name);
    if (!p)
        return;
    QVector<double> values;
    for (int i = 0; i < 14; ++i)
        values << p->data[i];
    showPoint(values);
    // An existing point is shown, not edited here.
    m_frames->setEnabled(false);
    for (QLineEdit *e : m_edits)
        e->setEnabled(false);
}

void IncrementPointPage::showPoint(const QVector<double> &values)
{
    if (values.size() < 14 || !m_frames)
        return;
    const int frame = int(values[0]);
    const int flag = int(values[1]);
    if (frame == 0 && flag == 0)
        m_frames->setCurrentCell(0, 0);
    else if (frame >= 1 && frame <= 3 && flag == 1)
        m_frames->setCurrentCell(0, frame);
    updateAxisLabels();
    m_tool->setCurrentIndex(int(values[3]));
    m_user->setCurrentIndex(int(values[4]));

    const int type = Robot::getInstance()->robotType;
    const bool remap = remappedFourAxis(type) && !(values[0] == 0 && values[1] == 0);
    const bool convert = App::isDeg && (remap ? true : values[0] != 0);
    for (int k = 1; k <= 7; ++k) {
        int index = k + 6;
        if (remap && k >= 4 && k <= 6)
            index = k == 4 ? 12 : (k == 5 ? 10 : 11);
        const double x = values[index];
        QString text;
        // An R point's axis without a value is left empty.
        if (isR() && (values[k + 6] == kNoValue || x == kNoValue))
            text = QString();
        else
            text = QString::number(convert && k >= 4 ? radToDeg(x) : x, 'g', 6);
        m_edits[k - 1]->setText(text);
    }
}

bool IncrementPointPage::accept()
{
    if (!m_stack)
        return false;
    int number = 0;
    if (m_list->currentText() != newEntry())
        number = m_list->currentText().right(3).toInt();
    else
        number = m_list->itemText(m_list->count() - 1).right(3).toInt() + 1;

    bool ok = true;
    QStringList entries;
    for (QLineEdit *e : m_edits) {
        const QString text = e->text();
        if (text.isEmpty()) {
            entries << (isR() ? QStringLiteral("N") : QStringLiteral("0"));
            continue;
        }
        if (isDecimalNumber(text)) {
            e->setStyleSheet(kValidStyle);
            entries << text;
        } else {
            e->setStyleSheet(kInvalidStyle);
            ok = false;
        }
        if (text.toDouble() > 999999) {
            e->setStyleSheet(kInvalidStyle);
            ok = false;
        }
    }
    if (!ok)
        return false;
    m_stack->setCurrentIndex(0);
    const int k = RobotTypes::axisCount(Robot::getInstance()->robotType);
    if (k > 0)
        if (auto *field = m_page->findChild<QLineEdit *>(QStringLiteral("m_pLineEditIMOVValueOne")))
            field->setText(incrementPointText(number, entries.mid(0, k)));
    applyFrameIndex(frameColumn());
    return true;
}

void IncrementPointPage::cancel()
{
    if (m_stack)
        m_stack->setCurrentIndex(0);
}

void IncrementPointPage::applyFrameIndex(int column)
{
    auto *frame = m_page->findChild<QComboBox *>(QStringLiteral("m_pComboIMOVCoord"));
    auto *name = m_page->findChild<QLabel *>(QStringLiteral("m_pLabelIMOVArguTwo"));
    auto *hint = m_page->findChild<QLabel *>(QStringLiteral("m_pLabelIMOVCommentTwo"));
    if (column < 0 || column > 3 || !frame || !name || !hint)
        return;
    frame->setCurrentIndex(column);
    name->setText(column == 0 ? QStringLiteral("VJ") : QStringLiteral("V"));
    hint->setText(column == 0 ? tr("速度范围1-100")
                              : tr("速度范围2-") + QString::number(App::decareMaxVel, 'g', 6) + QStringLiteral("mm/s"));
    if (m_page->isModifying())
        return;
    // A new instruction's ACC and DEC follow V.
    auto *v = m_page->findChild<QLineEdit *>(QStringLiteral("m_pLineEditIMOVValueTwo"));
    auto *acc = m_page->findChild<QLineEdit *>(QStringLiteral("m_pLineEditIMOVValueSix"));
    auto *dec = m_page->findChild<QLineEdit *>(QStringLiteral("m_pLineEditIMOVValueSeven"));
    if (!v || !acc || !dec)
        return;
    const double speed = v->text().toDouble();
    double follow = 0;
    if (column == 0)
        follow = std::min(speed, 100.0);
    else
        follow = speed / 10 < 1 ? 1 : std::min(speed / 10, 100.0);
    acc->setText(QString::number(follow, 'g', 6));
    dec->setText(QString::number(follow, 'g', 6));
}
