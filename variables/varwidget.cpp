#include "varwidget.h"
#include "ui_varwidget.h"

#include "app.h"
#include "commandinsert.h"
#include "currentrobot.h"
#include "helpers.h"
#include "jsonpayload.h"
#include "lineeditwidget.h"
#include "permissions.h"
#include "robot.h"
#include "robottypes.h"
#include "snackbarmessage.h"
#include "variableselectwidget.h"
#include "windowsmanager.h"
#include "jsonread.h"

#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>
#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace {
const int kAxisRows = 7;

void toast(const QString &text) { SnackbarMessage::showMessage(text, 5000, 1, true); }

bool scaraLike(int t) { return RobotTypes::posture(t) == RobotPosture::Hand; }
bool sixWithConfiguration(int t) { return t == R_GENERAL_6S || t == R_GENERAL_6S_2; }

// Axis names of rows 0..6 for a robot type and coordinate type; empty when
// the type keeps what it shows.
QStringList axisNames(int type, int coord)
{
    const int n = RobotTypes::axisCount(type);
    if (n == 0)
        return {};
    if (coord == 0) {
        QStringList out;
        for (int i = 0; i < kAxisRows; ++i)
            out << (i < n ? QStringLiteral("J%1").arg(i + 1) : QStringLiteral("X"));
        return out;
    }
    if (n == 1)
        return {};
    const QString prefix = coord == 2 ? QStringLiteral("T") : coord == 3 ? QStringLiteral("U") : QString();
    if (n == 4 || n == 2) {
        const QStringList four{prefix + QStringLiteral("X"), prefix + QStringLiteral("Y"), prefix + QStringLiteral("Z"), QStringLiteral("X"),
                               QStringLiteral("X"), prefix + QStringLiteral("U"), QStringLiteral("X")};
        return four;
    }
    static const char *const cart[] = {"X", "Y", "Z", "A", "B", "C", "D"};
    QStringList out;
    for (int i = 0; i < kAxisRows; ++i)
        out << (i < n ? prefix + QLatin1String(cart[i]) : QStringLiteral("X"));
    return out;
}

double numberAt(const Json::Value &a, int i)
{
    if (!a.isArray() || Json::ArrayIndex(i) >= a.size() || !JsonRead::at(a, i).isNumeric())
        return 0;
    return JsonRead::toDouble(JsonRead::at(a, i));
}

bool allNumbers(const Json::Value &a, int count)
{
    if (!a.isArray() || int(a.size()) != count)
        return false;
    for (const Json::Value &v : a)
        if (!v.isNumeric())
            return false;
    return true;
}

QTableWidget *setupTable(QTableWidget *t, int rows, int columns)
{
    t->clear();
    t->setRowCount(rows);
    t->setColumnCount(columns);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows of 30 as the tables are sized for (the font's own minimum row
    // height would push the last axis out).
    t->verticalHeader()->setMinimumSectionSize(1);
    for (int r = 0; r < rows; ++r)
        t->setRowHeight(r, 30);
    return t;
}
} // namespace

QPointer<VarWidget> VarWidget::getInstance()
{
    QPointer<VarWidget> page = qobject_cast<VarWidget *>(findMainPage(QStringLiteral("VarWidget")).data());
    if (!page)
        page = new VarWidget(nullptr);
    placeVariablePage(page);
    return page;
}

VarWidget::VarWidget(QWidget *parent)
    : QStackedWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("VarWidget"), this, 1)
    , ui(new Ui::VarWidget)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // The form is enlarged first; the tables built below take the enlarged
    // sizes themselves.
    adaptToLargeWindow();
    positionTimer = new QTimer(this);
    multiRobotTimer = new QTimer(this);
    // The program editor keeps the global points the controller sends; the
    // coordinate conversion reads the shown point there.
    CommandInsert::getInstance();
    Robot *robot = Robot::getInstance();
    ui->widget_InterpolationMode->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(1) + QStringLiteral(";"));
    ui->frame_9->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(2) + QStringLiteral(";"));
    robotAxisCount = RobotTypes::axisCount(robot->robotType);
    syncAxisCount = robot->syncAxisCount();
    buildTables();
    ui->pointLeftOrRight->addItems({tr("无"), tr("左手"), tr("右手")});
    QStringList configurations{tr("当前")};
    for (int i = 0; i <= 8; ++i)
        configurations << tr("形态%1").arg(i);
    ui->pointConfiguration->addItems(configurations);
    ui->coordnateSwitch->addItems({tr("关节"), tr("直角"), tr("工具"), tr("用户")});
    for (QWidget *w : {static_cast<QWidget *>(ui->pointConfiguration), static_cast<QWidget *>(ui->coordnateSwitch), static_cast<QWidget *>(ui->pointLeftOrRight)})
        w->setFont(makeFont(10, 50));

    connect(robot, &Robot::robot_connect_succeed, this, &VarWidget::slot_ConnectState);
    connect(this, &VarWidget::sw_WidgetTitle, WindowsManager::getInstance(), &WindowsManager::wm_shownumvw);
    connect(WindowsManager::getInstance(), &WindowsManager::signal_reflashVarWindow, this, &VarWidget::slot_reflashVarWindow);
    connect(ui->tableWidgetGlobalPosition, &QTableWidget::currentCellChanged, this, &VarWidget::slot_changeGPosType);
    connect(ui->tableWidgetCoord, &QTableWidget::currentCellChanged, this, &VarWidget::slot_changeJointType);
    connect(ui->listWidgetPosname, &QListWidget::currentTextChanged, this, &VarWidget::slot_getCurrentGPosValue);
    connect(ui->pbtnMoveToPos, &QPushButton::clicked, this, &VarWidget::slot_moveToGPos);
    connect(ui->pbtnWriteCurrentPos, &QPushButton::clicked, this, &VarWidget::slot_saveToGPosValue);
    connect(ui->m_pBtnGlobalPosReturn, &QPushButton::clicked, this, &VarWidget::slot_returnToVarMainPage);
    connect(ui->m_pBtnGlobalPosModify, &QPushButton::clicked, this, &VarWidget::slot_modifyGPosValue);
    connect(ui->m_pBtnGlobalPosClear, &QPushButton::clicked, this, &VarWidget::slot_clearGPosValue);
    connect(positionTimer, &QTimer::timeout, this, &VarWidget::slot_refreshCurrentPosition);
    connect(robot, &Robot::robot_position_update, this, &VarWidget::slot_updateCurrentPos);
    connect(robot, &Robot::robot_rec_globalPosition, this, &VarWidget::slot_receiveCurrentGPosValue);
    connect(robot, &Robot::robot_rec_globalExternPosition, this, &VarWidget::slot_receiveCurrentGExternPosValue);
    connect(ui->coordnateSwitch, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VarWidget::slot_coordnateSwitchComboxChange);
    connect(robot, &Robot::robot_curExPosition, this, &VarWidget::slot_updateOuterAxisPosition);
    connect(robot, &Robot::robot_receiveTransCoordPos, this, &VarWidget::slot_receiveTransCoordPos);
    connect(multiRobotTimer, &QTimer::timeout, this, &VarWidget::slot_MoveJLCRefreshMoreRobotCurrentPosition);
    connect(robot, &Robot::receive_moreRobot_CurPosition, this, &VarWidget::slot_receiveMoreRobotCurPosition);
    qDebug().noquote() << QStringLiteral("创建位置变量窗体");
}

VarWidget::~VarWidget() { delete ui; }

void VarWidget::buildTables()
{
    QTableWidget *kinds = setupTable(ui->tableWidgetGlobalPosition, 1, 2);
    kinds->setItem(0, 0, new QTableWidgetItem(tr("机器人")));
    kinds->setItem(0, 1, new QTableWidgetItem(tr("外部轴")));
    kinds->setColumnWidth(0, 134);
    kinds->setColumnWidth(1, 134);
    QTableWidget *coords = setupTable(ui->tableWidgetCoord, 1, 4);
    const QStringList names{tr("关节"), tr("直角"), tr("工具"), tr("用户")};
    for (int c = 0; c < 4; ++c) {
        coords->setItem(0, c, new QTableWidgetItem(names[c]));
        coords->setColumnWidth(c, 60);
    }
    const double sc = layoutScale();
    if (sc > 1)
        for (int c = 0; c < 4; ++c)
            coords->setColumnWidth(c, 76);
    for (QTableWidget *t : {ui->tableWidgetPointPos, ui->tableWidgetCurrentPos}) {
        setupTable(t, kAxisRows, 3);
        const bool current = t == ui->tableWidgetCurrentPos;
        t->setColumnWidth(0, sc > 1 ? 64 : 50);
        t->setColumnWidth(1, sc > 1 ? (current ? 166 : 167) : (current ? 130 : 131));
        t->setColumnWidth(2, sc > 1 ? 64 : 50);
        for (int r = 0; r < kAxisRows; ++r)
            t->setRowHeight(r, sc > 1 ? 38 : 30);
        for (int r = 0; r < kAxisRows; ++r) {
            t->setItem(r, 0, new QTableWidgetItem);
            t->setItem(r, 2, new QTableWidgetItem(tr("度")));
            if (t == ui->tableWidgetCurrentPos)
                t->setItem(r, 1, new QTableWidgetItem);
        }
    }
    for (int r = 0; r < kAxisRows; ++r) {
        auto *edit = new DigitalLineEdit;
        edit->setMaxLength(8);
        edit->setAlignment(Qt::AlignCenter);
        ui->tableWidgetPointPos->setCellWidget(r, 1, edit);
        pointValueEdits << edit;
    }
    struct Pair { QTableWidget *table; QVector<QLabel *> *names; QVector<DigitalLineEdit *> *edits; QVector<QLabel *> *values; };
    const Pair pairs[] = {
        {ui->tableOutterAxisPosition, &extAxisNameLabels, &extAxisValueEdits, nullptr},
        {ui->tableOutterAxisPosition_outer, &extOuterNameLabels, &extOuterValueEdits, nullptr},
        {ui->tablecurOutterAxisPosition, &curExtAxisNameLabels, nullptr, &curExtAxisValueLabels},
        {ui->tablecurOutterAxisPosition_outer, &curExtOuterNameLabels, nullptr, &curExtOuterValueLabels},
    };
    for (const Pair &p : pairs) {
        setupTable(p.table, kAxisRows, 2);
        p.table->setColumnWidth(0, 40);
        p.table->setColumnWidth(1, 85);
        for (int r = 0; r < kAxisRows; ++r) {
            auto *name = new QLabel;
            name->setAlignment(Qt::AlignCenter);
            p.table->setCellWidget(r, 0, name);
            *p.names << name;
            if (p.edits) {
                auto *edit = new DigitalLineEdit;
                edit->setAlignment(Qt::AlignCenter);
                p.table->setCellWidget(r, 1, edit);
                *p.edits << edit;
            } else {
                auto *value = new QLabel;
                value->setAlignment(Qt::AlignCenter);
                p.table->setCellWidget(r, 1, value);
                *p.values << value;
            }
        }
        p.table->hide();
    }
    layoutExternalTables();
}

double VarWidget::layoutScale() const { return screenMode == 1 ? 1.28 : 1.0; }

// The four external-point tables: side by side with the external axes when
// the robot has any (six on a cooperative set-up), else the robot's axes
// alone across the full width; then the row names.
void VarWidget::layoutExternalTables()
{
    const double sc = layoutScale();
    auto px = [sc](double v) { return int(v * sc); };
    const int n = App::cooperativeRobot ? cooperativeAxisCount : syncAxisCount;
    QTableWidget *robotTables[] = {ui->tableOutterAxisPosition, ui->tablecurOutterAxisPosition};
    QTableWidget *outerTables[] = {ui->tablecurOutterAxisPosition_outer, ui->tableOutterAxisPosition_outer};
    QList<QWidget *> cells;
    for (QTableWidget *t : {ui->tableOutterAxisPosition, ui->tablecurOutterAxisPosition, ui->tablecurOutterAxisPosition_outer, ui->tableOutterAxisPosition_outer})
        for (int r = 0; r < kAxisRows; ++r)
            for (int c = 0; c < 2; ++c)
                if (QWidget *w = t->cellWidget(r, c))
                    cells << w;
    if (n > 0) {
        ui->tableOutterAxisPosition->move(1, px(72));
        ui->tablecurOutterAxisPosition->move(1, px(42));
        ui->tablecurOutterAxisPosition_outer->move(px(126), px(42));
        ui->tableOutterAxisPosition_outer->move(px(126), px(72));
        for (QTableWidget *t : robotTables)
            t->setFixedSize(px(125), int(robotAxisCount * 30 * sc));
        for (QTableWidget *t : outerTables)
            t->setFixedSize(px(125), int(n * 30 * sc));
        for (QTableWidget *t : {robotTables[0], robotTables[1], outerTables[0], outerTables[1]}) {
            t->setColumnWidth(0, px(40));
            t->setColumnWidth(1, px(85));
        }
        for (QWidget *w : qAsConst(cells))
            w->setFont(makeFont(8, 50));
    } else {
        for (QTableWidget *t : outerTables)
            t->hide();
        for (QTableWidget *t : robotTables) {
            t->setFixedSize(px(231), int(robotAxisCount * 30 * sc));
            t->setColumnWidth(0, px(80));
            t->setColumnWidth(1, px(150));
        }
        for (QWidget *w : qAsConst(cells))
            w->setFont(makeFont(13, 50));
    }
    for (QTableWidget *t : {robotTables[0], robotTables[1], outerTables[0], outerTables[1]})
        for (int r = 0; r < kAxisRows; ++r)
            t->setRowHeight(r, px(30));
    for (int r = 0; r < kAxisRows; ++r) {
        const QString j = r < robotAxisCount ? QStringLiteral("J%1").arg(r + 1) : QStringLiteral(" ");
        extAxisNameLabels[r]->setText(j);
        curExtAxisNameLabels[r]->setText(j);
        const QString o = r < n ? QStringLiteral("O%1").arg(r + 1) : QStringLiteral(" ");
        extOuterNameLabels[r]->setText(o);
        curExtOuterNameLabels[r]->setText(o);
    }
}

// The enlarged layout: the stack's pages keep their size, everything is
// scaled by 1.28 and the current-position coordinate tabs move right.
void VarWidget::adaptToLargeWindow()
{
    if (screenMode != 1)
        return;
    for (int i = 0; i < count(); ++i)
        widget(i)->setFixedSize(widget(i)->size());
    scaleToLargeScreen(this);
    ui->tableWidgetCoord->horizontalHeader()->setDefaultSectionSize(308);
    ui->tableWidgetCoord->move(524, 51);
}

bool VarWidget::matchesRegExp(const QString &text, const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

bool VarWidget::isRealText(const QString &text)
{
    return matchesRegExp(text, QStringLiteral("[+-]?[1-9]\\d*(\\.\\d+)?|[+-]?0(\\.\\d+)?"));
}

bool VarWidget::editing() const { return m_editing; }
QString VarWidget::currentName() const { return ui->listWidgetPosname->currentItem() ? ui->listWidgetPosname->currentItem()->text() : QString(); }
QString VarWidget::pointValueText(int row) const { return pointValueEdits.value(row) ? pointValueEdits[row]->text() : QString(); }
QString VarWidget::extValueText(int row) const { return extAxisValueEdits.value(row) ? extAxisValueEdits[row]->text() : QString(); }
QString VarWidget::extOuterText(int row) const { return extOuterValueEdits.value(row) ? extOuterValueEdits[row]->text() : QString(); }
QString VarWidget::currentPosText(int row) const { auto *i = ui->tableWidgetCurrentPos->item(row, 1); return i ? i->text() : QString(); }
QString VarWidget::currentExtAxisText(int row) const { return curExtAxisValueLabels.value(row) ? curExtAxisValueLabels[row]->text() : QString(); }
QString VarWidget::currentExtOuterText(int row) const { return curExtOuterValueLabels.value(row) ? curExtOuterValueLabels[row]->text() : QString(); }
QString VarWidget::extAxisName(int row) const { return extAxisNameLabels.value(row) ? extAxisNameLabels[row]->text() : QString(); }
QString VarWidget::extOuterName(int row) const { return extOuterNameLabels.value(row) ? extOuterNameLabels[row]->text() : QString(); }
bool VarWidget::outerTablesShown() const { return !ui->tableOutterAxisPosition_outer->isHidden(); }
QString VarWidget::pointAxisName(int row) const { auto *i = ui->tableWidgetPointPos->item(row, 0); return i ? i->text() : QString(); }
bool VarWidget::pointRowShown(int row) const { return !ui->tableWidgetPointPos->isRowHidden(row); }
QString VarWidget::note() const { return ui->m_gnote->text(); }
void VarWidget::setPointValueText(int row, const QString &text) { if (pointValueEdits.value(row)) pointValueEdits[row]->setText(text); }
void VarWidget::setNote(const QString &text) { ui->m_gnote->setText(text); }
int VarWidget::coordinateIndex() const { return ui->coordnateSwitch->currentIndex(); }
void VarWidget::selectCurrentCoordinate(int coord) { ui->tableWidgetCoord->setCurrentCell(0, coord); }
void VarWidget::selectKind(int kind) { ui->tableWidgetGlobalPosition->setCurrentCell(0, kind); }

void VarWidget::selectName(const QString &name)
{
    const QList<QListWidgetItem *> items = ui->listWidgetPosname->findItems(name, Qt::MatchExactly);
    if (!items.isEmpty())
        ui->listWidgetPosname->setCurrentItem(items.first());
}

void VarWidget::enterPage()
{
    refreshPage();
    positionTimer->start(400);
    emit sw_WidgetTitle(5, 1, 0);
    currentWndPage = 20;
}

void VarWidget::refreshPage()
{
    ui->toolCoord->clear();
    ui->userCoord->clear();
    QStringList tools{tr("无")}, users{tr("无")};
    for (int n = 1; n <= 999; ++n) {
        tools << tr("工具手") + QString::number(n);
        users << tr("用户") + QString::number(n);
    }
    ui->toolCoord->addItems(tools);
    ui->userCoord->addItems(users);
    if (ui->tableWidgetGlobalPosition->currentColumn() != 0)
        ui->tableWidgetGlobalPosition->setCurrentCell(0, 0);
    else
        fillRobotPointNames();
    if (ui->tableWidgetCoord->currentColumn() != 0)
        ui->tableWidgetCoord->setCurrentCell(0, 0);
    else
        slot_changeJointType(0, 0, 0, 0);
    setEditMode(false);
    fitPointValueRows();
    fitCurrentPositionRows();
    requestPoint();
}

void VarWidget::fillRobotPointNames()
{
    QListWidget *list = ui->listWidgetPosname;
    QSignalBlocker block(list);
    list->clear();
    for (int n = 1; n <= 999; ++n)
        list->addItem(QStringLiteral("GP%1").arg(n, 3, 10, QLatin1Char('0')));
    list->setCurrentRow(0);
    block.unblock();
    for (QTableWidget *t : {ui->tableOutterAxisPosition, ui->tableOutterAxisPosition_outer, ui->tablecurOutterAxisPosition, ui->tablecurOutterAxisPosition_outer})
        t->hide();
    ui->tableWidgetPointPos->show();
    ui->tableWidgetCurrentPos->show();
    slot_getCurrentGPosValue(list->currentItem()->text());
}

void VarWidget::fillExternalPointNames()
{
    QListWidget *list = ui->listWidgetPosname;
    QSignalBlocker block(list);
    list->clear();
    for (int n = 1; n <= 999; ++n)
        list->addItem(QStringLiteral("GE%1").arg(n, 3, 10, QLatin1Char('0')));
    list->setCurrentRow(0);
    block.unblock();
    slot_getCurrentGPosValue(list->currentItem()->text());
    const bool outer = App::cooperativeRobot || syncAxisCount != 0;
    ui->tablecurOutterAxisPosition_outer->setVisible(outer);
    ui->tableOutterAxisPosition_outer->setVisible(outer);
    ui->tablecurOutterAxisPosition->show();
    ui->tableOutterAxisPosition->show();
    ui->tableWidgetPointPos->hide();
    ui->tableWidgetCurrentPos->hide();
}

void VarWidget::slot_changeGPosType(int, int column, int, int)
{
    if (column == 0) {
        pointListType = 0;
        fillRobotPointNames();
        if (App::cooperativeRobot) {
            multiRobotTimer->stop();
            positionTimer->start(400);
        }
    } else if (column == 1) {
        pointListType = 1;
        fillExternalPointNames();
        // Both robots' positions stand beside a point of a cooperative pair.
        if (App::cooperativeRobot) {
            multiRobotTimer->start(400);
            positionTimer->stop();
        }
    }
}

void VarWidget::setEditMode(bool on)
{
    QList<QWidget *> editors;
    for (DigitalLineEdit *e : qAsConst(pointValueEdits)) editors << e;
    for (DigitalLineEdit *e : qAsConst(extAxisValueEdits)) editors << e;
    for (DigitalLineEdit *e : qAsConst(extOuterValueEdits)) editors << e;
    editors << ui->pointLeftOrRight << ui->pbtnWriteCurrentPos << ui->pointConfiguration << ui->coordnateSwitch
            << ui->toolCoord << ui->userCoord << ui->m_gnote;
    for (QWidget *w : qAsConst(editors))
        w->setEnabled(on);
    if (on)
        for (int r = syncAxisCount; r < 6 && r < extOuterValueEdits.size(); ++r)
            extOuterValueEdits[r]->setEnabled(false);
    m_editing = on;
    ui->m_pBtnGlobalPosModify->setText(on ? tr("保存") : tr("修改"));
}

void VarWidget::requestPoint()
{
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    if (pointListType == 1) {
        v["varname"] = currentPointName.toStdString();
        if (Robot::getInstance()->sendCommand(0x561b, JsonPayload::toBytes(v)))
            ++m_unanswered[currentPointName];
    } else {
        v["posName"] = currentPointName.toStdString();
        if (Robot::getInstance()->sendCommand(0x5605, JsonPayload::toBytes(v)))
            ++m_unanswered[currentPointName];
    }
}

void VarWidget::slot_getCurrentGPosValue(const QString &name)
{
    currentPointName = name;
    if (editing())
        setEditMode(false);
    for (DigitalLineEdit *e : qAsConst(pointValueEdits))
        e->setText(QStringLiteral("NAN"));
    slot_changeJointType(0, qMax(0, ui->tableWidgetCoord->currentColumn()), 0, 0);
    requestPoint();
}

void VarWidget::fitRows(QTableWidget *table, int coord)
{
    const int type = Robot::getInstance()->robotType;
    const int n = RobotTypes::axisCount(type);
    if (n == 0) {
        for (int r = 0; r < kAxisRows; ++r)
            table->setRowHidden(r, false);
        return;
    }
    for (int r = 0; r < kAxisRows; ++r) {
        bool shown = r < n;
        if (n == 4)
            shown = r < 3 || (coord == 0 ? r == 3 : r == 5);
        table->setRowHidden(r, !shown);
    }
}

void VarWidget::fitPointValueRows()
{
    fitRows(ui->tableWidgetPointPos, ui->coordnateSwitch->currentIndex());
    placeValueTable(ui->tableWidgetPointPos, QPoint(1, 72), layoutScale());
    if (Robot::getInstance()->robotType == R_GENERAL_1S)
        for (int c = 1; c < 4; ++c)
            ui->tableWidgetCoord->setColumnWidth(c, 0);
}

void VarWidget::fitCurrentPositionRows()
{
    fitRows(ui->tableWidgetCurrentPos, qMax(0, ui->tableWidgetCoord->currentColumn()));
    placeValueTable(ui->tableWidgetCurrentPos, QPoint(5, 42), layoutScale());
    // A one-axis robot has joint coordinates only.
    if (Robot::getInstance()->robotType == R_GENERAL_1S)
        for (int c = 1; c < 4; ++c)
            ui->tableWidgetCoord->setColumnWidth(c, 0);
}

void VarWidget::fitExternalPointRows() { fitRows(ui->tableOutterAxisPosition, ui->coordnateSwitch->currentIndex()); }
void VarWidget::fitCurrentExternalRows() { fitRows(ui->tablecurOutterAxisPosition, qMax(0, ui->tableWidgetCoord->currentColumn())); }

// A value table sits at its place, 231 wide and 30 high per shown row.
void VarWidget::placeValueTable(QTableWidget *table, const QPoint &at, double sc)
{
    int shown = 0;
    for (int r = 0; r < kAxisRows; ++r)
        shown += table->isRowHidden(r) ? 0 : 1;
    table->move(int(at.x() * sc), int(at.y() * sc));
    table->setFixedSize(int(231 * sc), int(shown * 30 * sc));
}

static void writeUnitsAndNames(QTableWidget *t, int type, int c)
{
    if (c < 0 || c > 3)
        return;
    for (int r = 0; r < kAxisRows; ++r) {
        QString unit;
        if (c == 0)
            unit = QObject::tr("度");
        else
            unit = r < 3 ? QObject::tr("毫米") : (App::isDeg ? QObject::tr("度") : QObject::tr("弧度"));
        if (c == 0 && ((r == 2 && (type == R_SCARA || type == R_FOUR_POLAR_COORDINATE_1 || type == R_SCARA_THREEAXIS)) || (r == 0 && type == R_SCARA_1)))
            unit = QObject::tr("毫米");
        t->item(r, 2)->setText(unit);
    }
    const QStringList names = axisNames(type, c);
    for (int r = 0; r < names.size() && r < kAxisRows; ++r)
        t->item(r, 0)->setText(names[r]);
}

static void writeNames(const QVector<QLabel *> &labels, int type, int c)
{
    const QStringList names = axisNames(type, c);
    for (int r = 0; r < names.size() && r < labels.size(); ++r)
        labels[r]->setText(names[r]);
}

void VarWidget::slot_changeJointType(int, int c, int, int)
{
    fitCurrentPositionRows();
    fitCurrentExternalRows();
    writeUnitsAndNames(ui->tableWidgetCurrentPos, Robot::getInstance()->robotType, c);
    if (c >= 0 && c <= 3)
        writeNames(curExtAxisNameLabels, Robot::getInstance()->robotType, c);
}

void VarWidget::slot_changeGPosCoordType(int c)
{
    if (c < 0 || c > 3)
        return;
    writeUnitsAndNames(ui->tableWidgetPointPos, Robot::getInstance()->robotType, c);
    m_pointCoord = c;
    {
        QSignalBlocker block(ui->coordnateSwitch);
        ui->coordnateSwitch->setCurrentIndex(c);
    }
    writeNames(extAxisNameLabels, Robot::getInstance()->robotType, c);
    fitPointValueRows();
}

void VarWidget::slot_receiveCurrentGPosValue(QByteArray json)
{
    if (!isCurrentWndPage(3, 20))
        return;
    const int type = Robot::getInstance()->robotType;
    ui->pointLeftOrRight->setVisible(scaraLike(type));
    ui->pointConfiguration->setVisible(sixWithConfiguration(type));
    Json::Value v;
    if (!JsonPayload::parse(json, v) || !v.isObject() || !JsonRead::has(v, "robot") || !JsonRead::member(v, "posName").isString() || !JsonRead::has(v, "posValue"))
        return;
    const QString name = JsonRead::textOf(v, "posName");
    if (m_unanswered.value(name) > 0)
        --m_unanswered[name];
    if (name != currentName() || !JsonRead::member(v, "robot").isNumeric() || JsonRead::intOf(v, "robot") != currentRobotNumber())
        return;
    const Json::Value a = App::isDeg ? v["posValueDeg"] : v["posValue"];
    if (allNumbers(a, 14)) {
        const int c = int(numberAt(a, 0));
        if (ui->tableWidgetCoord->currentColumn() != c)
            ui->tableWidgetCoord->setCurrentCell(0, c);
        else
            slot_changeJointType(0, c, 0, 0);
        slot_changeGPosCoordType(c);
        ui->toolCoord->setCurrentIndex(int(numberAt(a, 3)));
        ui->userCoord->setCurrentIndex(int(numberAt(a, 4)));
        showConfiguration(int(numberAt(a, 2)));
        for (int i = 0; i < kAxisRows; ++i)
            pointValueEdits[i]->setText(QString::number(numberAt(a, 7 + i), 'f', 4));
    }
    ui->m_gnote->setText(JsonRead::member(v, "note").isString() ? JsonRead::textOf(v, "note") : QString());
    fitPointValueRows();
    checkReadBack(v);
}

// Index 2 of a point record: the hand of the SCARA-like types, else the
// configuration (shown as "形态n" by the six-axis types with one).
void VarWidget::showConfiguration(int config)
{
    const int type = Robot::getInstance()->robotType;
    if (scaraLike(type)) {
        ui->pointLeftOrRight->setCurrentIndex(config);
    } else {
        storedConfiguration = config;
        if (sixWithConfiguration(type))
            ui->pointConfiguration->setCurrentIndex(config + 1);
    }
}

void VarWidget::slot_receiveCurrentGExternPosValue(QByteArray json)
{
    Json::Value v;
    if (!JsonPayload::parse(json, v) || !v.isObject())
        return;
    if (JsonRead::member(v, "varname").isString() && m_unanswered.value(JsonRead::textOf(v, "varname")) > 0)
        --m_unanswered[JsonRead::textOf(v, "varname")];
    // A reply for another point (a late one) is not shown under this one.
    if (!JsonRead::member(v, "varname").isString() || JsonRead::textOf(v, "varname") != currentName() || pointListType != 1)
        return;
    const Json::Value deg = v["posValueDeg"];
    const int c = int(numberAt(deg, 0));
    {
        QSignalBlocker block(ui->coordnateSwitch);
        ui->coordnateSwitch->setCurrentIndex(c);
    }
    ui->toolCoord->setCurrentIndex(int(numberAt(deg, 3)));
    ui->userCoord->setCurrentIndex(int(numberAt(deg, 4)));
    // The point's own configuration (hand or form), as for a GP point: a
    // save writes this one, never one left from another point.
    showConfiguration(int(numberAt(deg, 2)));
    const Json::Value a = App::isDeg ? deg : v["posValue"];
    slot_changeGPosCoordType(c);
    for (int i = 0; i < kAxisRows; ++i) {
        extAxisValueEdits[i]->setText(QString::number(QString::number(numberAt(a, 7 + i), 'g', 6).toDouble(), 'f', 4));
        extOuterValueEdits[i]->setText(QString::number(QString::number(numberAt(a, 14 + i), 'g', 6).toDouble(), 'f', 4));
    }
    ui->m_gnote->setText(JsonRead::member(v, "note").isString() ? JsonRead::textOf(v, "note") : QString());
    fitExternalPointRows();
    checkReadBack(v);
}

// A save is reported only once the controller's copy of the point equals
// what was written.
void VarWidget::checkReadBack(const Json::Value &v)
{
    const QString name = JsonRead::textOf(v, pointListType == 1 ? "varname" : "posName");
    if (m_savedName.isEmpty() || m_savedName != name)
        return;
    auto same = [this](const Json::Value &a) {
        if (!a.isArray() || int(a.size()) != m_savedRecord.size())
            return false;
        for (int i = 0; i < m_savedRecord.size(); ++i)
            if (std::fabs(numberAt(a, i) - m_savedRecord[i]) > 1e-4)
                return false;
        return true;
    };
    const bool ok = same(v["posValue"]) || same(v["posValueDeg"]);
    if (!ok && m_unanswered.value(name) > 0)
        return;   // an answer to a read from before the save
    if (ok)
        SnackbarMessage::showMessage(tr("%1点已保存").arg(m_savedName), 5000, 1, true);
    else
        SnackbarMessage::showMessage(tr("%1点保存失败").arg(m_savedName), 5000, 3, true);
    m_savedName.clear();
    m_savedRecord.clear();
}

bool VarWidget::modeAllows(const QString &remoteText, const QString &runText)
{
    const int mode = Robot::getInstance()->operationMode();
    if (mode == 1)
        toast(remoteText);
    else if (mode == 2)
        toast(runText);
    return mode == 0;
}

void VarWidget::slot_modifyGPosValue()
{
    if (!modeAllows(tr("远程模式不支持修改变量值"), tr("运行模式不支持修改变量值")))
        return;
    if (!checkTechnicianLevel(App::userLevel, tr("全局位置")))
        return;
    if (!editing()) {
        setEditMode(true);
        ui->tableWidgetCoord->setEnabled(true);
        return;
    }
    const int type = Robot::getInstance()->robotType;
    const bool ge = pointListType == 1;
    const int c = ge ? qMax(0, ui->coordnateSwitch->currentIndex()) : m_pointCoord;
    QVector<double> record(ge ? 21 : 14, 0.0);
    record[0] = c;
    record[1] = c == 0 ? 0 : 1;
    if (scaraLike(type))
        record[2] = ui->pointLeftOrRight->currentIndex();
    else if (sixWithConfiguration(type))
        record[2] = ui->pointConfiguration->currentIndex() > 0 ? ui->pointConfiguration->currentIndex() - 1 : storedConfiguration;
    record[3] = ui->toolCoord->currentIndex();
    record[4] = ui->userCoord->currentIndex();
    const QVector<DigitalLineEdit *> &axes = ge ? extAxisValueEdits : pointValueEdits;
    const bool jointShown = c == 0;
    for (int row = 0; row < kAxisRows; ++row) {
        const QString text = axes[row]->text();
        if (ge && row == 6 && App::isDeg && !jointShown) {
            record[7 + row] = text.toDouble();
            continue;
        }
        const double value = text.toDouble();
        if (value > 10000 || value < -10000)
            return toast(tr("数值的范围应在[-10000-10000]"));
        if (!isRealText(text))
            return toast(tr("%1 不是合理的数值！").arg(text));
        record[7 + row] = value;
        axes[row]->clearFocus();
        if (App::isDeg && !jointShown && row >= 3 && row <= (ge ? 5 : 6))
            record[7 + row] = degToRad(value);
    }
    if (ge)
        for (int row = 0; row < kAxisRows; ++row)
            record[14 + row] = extOuterValueEdits[row]->text().toDouble();
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    Json::Value pos(Json::arrayValue);
    for (int i = 0; i < record.size(); ++i)
        pos.append(i < 7 ? Json::Value(int(record[i])) : Json::Value(record[i]));
    v["pos"] = pos;
    v["note"] = ui->m_gnote->text().toStdString();
    v["coord"] = qMax(0, ui->tableWidgetCoord->currentColumn());
    v[ge ? "varname" : "posName"] = currentName().toStdString();
    const QByteArray body = JsonPayload::toBytes(v);
    if (!ge)
        writeLog(QString::fromUtf8(body).trimmed(), 1);
    const bool sent = Robot::getInstance()->sendCommand(ge ? 0x561a : 0x5604, body);
    setEditMode(false);
    if (!sent) {
        SnackbarMessage::showMessage(tr("%1点保存失败").arg(currentName()), 5000, 3, true);
        return;
    }
    m_savedName = currentName();
    m_savedRecord = record;
    requestPoint();
}

void VarWidget::slot_saveToGPosValue()
{
    if (!modeAllows(tr("远程模式不支持修改变量值"), tr("运行模式不支持修改变量值")))
        return;
    if (pointListType == 0) {
        for (int r = 0; r < kAxisRows; ++r) {
            pointValueEdits[r]->setText(currentPosText(r));
            ui->tableWidgetPointPos->item(r, 2)->setText(ui->tableWidgetCurrentPos->item(r, 2)->text());
        }
    } else {
        for (int r = 0; r < kAxisRows; ++r) {
            extAxisValueEdits[r]->setText(curExtAxisValueLabels[r]->text());
            extOuterValueEdits[r]->setText(curExtOuterValueLabels[r]->text());
        }
    }
    // The point takes the current position's coordinate system; the values
    // are already in it, so nothing is converted.
    const int c = qMax(0, ui->tableWidgetCoord->currentColumn());
    slot_changeGPosCoordType(c);
    fitExternalPointRows();
    storedConfiguration = currentConfiguration;
}

void VarWidget::slot_clearGPosValue()
{
    if (!modeAllows(tr("远程模式不支持清除变量值"), tr("运行模式不支持清除变量值")))
        return;
    if (!editing())
        return;
    if (pointListType == 0) {
        for (DigitalLineEdit *e : qAsConst(pointValueEdits))
            e->setText(QStringLiteral("0"));
    } else {
        for (DigitalLineEdit *e : qAsConst(extAxisValueEdits))
            e->setText(QStringLiteral("0"));
        for (DigitalLineEdit *e : qAsConst(extOuterValueEdits))
            e->setText(QStringLiteral("0"));
    }
    ui->pointConfiguration->setCurrentIndex(1);
    ui->toolCoord->setCurrentIndex(0);
    ui->userCoord->setCurrentIndex(0);
    ui->pointLeftOrRight->setCurrentIndex(0);
}

void VarWidget::slot_moveToGPos()
{
    if (!modeAllows(tr("远程模式不支持该操作"), tr("运行模式不支持该操作")))
        return;
    Robot *robot = Robot::getInstance();
    if (robot->servoStatus() != 3 || robot->deadmanState() != 1) {
        toast(tr("请上电！"));
        return;
    }
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["posName"] = currentName().toStdString();
    v["jobName"] = "";
    v["suffixname"] = "";
    robot->sendCommand(0x3005, JsonPayload::toBytes(v));
}

void VarWidget::slot_coordnateSwitchComboxChange(int index)
{
    slot_changeGPosCoordType(index);
    fitPointValueRows();
    fitExternalPointRows();
    if (!ui->coordnateSwitch->isEnabled() || index < 0)
        return;
    // The controller converts the point as it holds it; the editor keeps the
    // last global point it sent, so only this point's own values go out.
    const QVector<QString> texts = CommandInsert::getInstance()->getPointValues(currentPointName);
    if (texts.size() <= 14 || texts.first() != currentPointName)
        return;
    const int from = texts[1].left(1).toInt();
    Json::Value pos(Json::arrayValue);
    pos.append(from);
    for (int i = 2; i <= 7; ++i)
        pos.append(int(texts[i].toDouble()));
    for (int i = 8; i <= 10; ++i)
        pos.append(texts[i].toDouble());
    for (int i = 11; i <= 13; ++i) {
        const double x = texts[i].toDouble();
        pos.append(App::isDeg && from != 0 ? degToRad(x) : x);
    }
    pos.append(texts[14].toDouble());
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["name"] = currentPointName.toStdString();
    v["pos"] = pos;
    v["targetCoord"] = index;
    Robot::getInstance()->sendCommand(0x2a12, JsonPayload::toBytes(v));
}

void VarWidget::slot_receiveTransCoordPos(QByteArray json)
{
    Json::Value v;
    if (!JsonPayload::parse(json, v) || !v.isObject() || !JsonRead::member(v, "name").isString())
        return;
    const Json::Value a = v[App::isDeg ? "posDeg" : "pos"];
    const QString name = JsonRead::textOf(v, "name");
    // A shorter record than a robot point is not a converted point.
    if (!a.isArray() || a.size() < 14 || name != currentPointName)
        return;
    if (pointListType == 0 && !name.contains(QLatin1Char('G')))
        return;
    const QVector<DigitalLineEdit *> &edits = pointListType == 0 ? pointValueEdits : extAxisValueEdits;
    for (int i = 0; i < kAxisRows; ++i)
        edits[i]->setText(QString::number(numberAt(a, 7 + i), 'f', 4));
}

void VarWidget::slot_MoveJLCRefreshMoreRobotCurrentPosition()
{
    if (Robot::getInstance()->robotSum() != 2)
        return;
    Json::Value first = JsonPayload::robotBody(1);
    first["coord"] = qMax(0, ui->tableWidgetCoord->currentColumn());
    Robot::getInstance()->sendCommand(0x2f07, JsonPayload::toBytes(first));
    Json::Value second = JsonPayload::robotBody(2);
    second["coord"] = 0;
    Robot::getInstance()->sendCommand(0x2f07, JsonPayload::toBytes(second));
}

// "robot coord v1 ... v7 configuration": robot 1 beside the robot axes,
// the partner beside the external ones.
void VarWidget::slot_receiveMoreRobotCurPosition(const QByteArray text, const QByteArray degreeText)
{
    const QStringList parts = QString::fromUtf8(App::isDeg ? degreeText : text).split(QLatin1Char(' '));
    if (parts.size() != 10)
        return;
    CommandInsert::getInstance()->setPointValuesValid(true);
    const QVector<QLabel *> &labels = parts[0].toInt() == 1 ? curExtAxisValueLabels : curExtOuterValueLabels;
    for (int i = 0; i < kAxisRows; ++i)
        labels[i]->setText(QString::number(parts[2 + i].toDouble(), 'f', 4));
}

void VarWidget::slot_refreshCurrentPosition()
{
    if (!isCurrentWndPage(3, 20)) {
        positionTimer->stop();
        return;
    }
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["coord"] = qMax(0, ui->tableWidgetCoord->currentColumn());
    Robot::getInstance()->sendCommand(0x2a02, JsonPayload::toBytes(v));
    if (Robot::getInstance()->syncAxisCount() > 0)
        Robot::getInstance()->sendCommand(0x7012, JsonPayload::toBytes(v));
}

void VarWidget::slot_updateCurrentPos(const QVector<double> values, const int coord, const int, const int configuration)
{
    if (!isCurrentWndPage(3, 20) || coord != ui->tableWidgetCoord->currentColumn() || values.size() != 7)
        return;
    currentConfiguration = configuration;
    for (int r = 0; r < kAxisRows; ++r) {
        const QString text = QString::number(values[r], 'f', 4);
        if (pointListType == 0)
            ui->tableWidgetCurrentPos->item(r, 1)->setText(text);
        else if (Robot::getInstance()->robotType != R_NULL)
            curExtAxisValueLabels[r]->setText(text);
    }
}

void VarWidget::slot_updateOuterAxisPosition(const QByteArray &json)
{
    if (pointListType != 1)
        return;
    Json::Value v;
    if (!JsonPayload::parse(json, v) || !v.isObject() || Robot::getInstance()->syncAxisCount() > 5)
        return;
    for (int r = 0; r < kAxisRows; ++r)
        curExtOuterValueLabels[r]->setText(QString::number(numberAt(v["posSync"], r), 'f', 4));
}

void VarWidget::slot_ConnectState(int) {}

void VarWidget::slot_reflashVarWindow()
{
    syncAxisCount = Robot::getInstance()->syncAxisCount();
    robotAxisCount = RobotTypes::axisCount(Robot::getInstance()->robotType);
    // The external-axis tables take the new counts (sizes and "O%1" rows).
    layoutExternalTables();
    refreshPage();
}

void VarWidget::slot_returnToVarMainPage()
{
    emit sw_WidgetTitle(5, 0, 0);
    variableSelectWidget::getInstance();
    currentWndPage = 19;
}
