#include "localvariablepage.h"

#include "commandinsert.h"
#include "runcontrol.h"
#include "ui_commandinsert.h"

#include "app/robotview.h"
#include "components/ConfigFile/app.h"
#include "forms/pointcodec.h"
#include "foundation/currentrobot.h"
#include "foundation/helpers.h"
#include "foundation/lineeditwidget.h"
#include "foundation/permissions.h"
#include "foundation/snackbarmessage.h"
#include "link/jsonpayload.h"
#include "program/jobdocument.h"
#include "program/jobprogram.h"
#include "robot/robot.h"
#include "jsonread.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QRegExp>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <climits>
#include <cmath>

using namespace PointCodec;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CommandInsert", text);
}

void send(quint16 code, const Json::Value &v)
{
    Robot::getInstance()->sendCommand(code, JsonPayload::toBytes(v));
}

AngleUnit unit()
{
    return App::isDeg ? AngleUnit::Degrees : AngleUnit::Radians;
}

const char kEditLook[] = "DigitalLineEdit:enabled{background-color: rgb(255, 255, 255);border-width:0px;border-style:solid; }"
                         "DigitalLineEdit:disabled{background-color: #dbf1f8;border-width:0px;border-style:solid; }";
const char kPrefixes[3] = {'B', 'I', 'D'};

bool matches(const QString &text, const char *pattern)
{
    QRegExp re{QString::fromLatin1(pattern)};
    return re.exactMatch(text);
}

QVector<double> storedBlock(const JobPosition *point)
{
    QVector<double> block(kBlockSize, 0.0);
    if (point) {
        for (int i = 0; i < kBlockSize; ++i)
            block[i] = point->data[i];
    }
    return block;
}

} // namespace

LocalVariablePage::LocalVariablePage(CommandInsert *page) : QObject(page), m_page(page)
{
    m_timer = new QTimer(this);
    m_timer->setInterval(400);
    connect(m_timer, &QTimer::timeout, this, &LocalVariablePage::tick);
    setupTables();

    Ui::CommandInsert *ui = m_page->ui;
    connect(ui->m_pTabVariate, &QTabWidget::currentChanged, this, &LocalVariablePage::refreshTab);
    connect(ui->m_pLst_P, &QListWidget::currentTextChanged, this,
            [this](const QString &name) { queryPoint(false, name); });
    connect(ui->m_pLst_E, &QListWidget::currentTextChanged, this,
            [this](const QString &name) { queryPoint(true, name); });
    connect(ui->m_cBoxCoord_P, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { convertPoint(false, index); });
    connect(ui->m_cBoxCoord_E, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { convertPoint(true, index); });
    connect(ui->m_pBtnAddVariate, &QPushButton::clicked, this, &LocalVariablePage::addPoint);
    connect(ui->m_pBtnModifyVariate, &QPushButton::clicked, this, &LocalVariablePage::modifyOrSave);
    connect(ui->m_pBtnWriteCurPosToP, &QPushButton::clicked, this, [this] { writeCurrentPosition(false); });
    connect(ui->m_pBtnWriteCurPosToE, &QPushButton::clicked, this, [this] { writeCurrentPosition(true); });
    connect(ui->m_pBtnPageUp_2, &QPushButton::clicked, this, &LocalVariablePage::pageUp);
    connect(ui->m_pBtnPageDown_2, &QPushButton::clicked, this, &LocalVariablePage::pageDown);
    connect(ui->labelIndexOfsVariant, &DigitalLineEdit::finishType, this, &LocalVariablePage::jumpToPage);
    connect(ui->m_pBtnReturn, &QPushButton::clicked, this, &LocalVariablePage::leave);

    Robot *robot = Robot::getInstance();
    connect(robot, &Robot::robot_receiveLocalVariantPosP, this,
            [this](const QByteArray &json) { takePointReply(false, json); });
    connect(robot, &Robot::robot_receiveLocalVariantPosE, this,
            [this](const QByteArray &json) { takePointReply(true, json); });
    connect(robot, &Robot::robot_receiveTransCoordPos, this, &LocalVariablePage::takeConversion);
    connect(robot, &Robot::robot_receiveLocalVariantValue, this, &LocalVariablePage::takeVariableValue);
    connect(robot, &Robot::receive_moreRobot_CurPosition, this, &LocalVariablePage::takeCurrentPosition);
}

void LocalVariablePage::setupTables()
{
    Ui::CommandInsert *ui = m_page->ui;
    // The four point tables: the caption labels stand in for the headers;
    // nothing is typed into a cell (a point's values go through its edits,
    // the current position is only shown).
    auto pointTable = [](QTableWidget *t, int rows, QVector<DigitalLineEdit *> *edits) {
        t->setRowCount(rows);
        t->setColumnCount(2);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->horizontalHeader()->setDefaultSectionSize(80);
        t->horizontalHeader()->setStretchLastSection(true);
        t->verticalHeader()->setStretchLastSection(true);
        t->verticalHeader()->setDefaultSectionSize(rows == 7 ? 29 : 20);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < 2; ++c) {
                if (!t->item(r, c))
                    t->setItem(r, c, new QTableWidgetItem(c == 1 ? QStringLiteral("0") : QString()));
                t->item(r, c)->setTextAlignment(Qt::AlignCenter);
            }
            if (!edits)
                continue;
            auto *edit = new DigitalLineEdit;
            edit->setAlignment(Qt::AlignHCenter);
            edit->setFocusPolicy(Qt::StrongFocus);
            // Long enough for every shown value ("-999999.0000"), so a value
            // is never cut on the screen and then saved cut.
            edit->setMaxLength(13);
            edit->setEnabled(false);
            t->setCellWidget(r, 1, edit);
            *edits << edit;
        }
    };
    pointTable(ui->m_pTableVarPos_P, 7, &m_pEdits);
    pointTable(ui->m_pTableVarPos_E, 12, &m_eEdits);
    pointTable(ui->m_pTableCurPos_P, 7, nullptr);
    pointTable(ui->m_pTableCurPos_E, 12, nullptr);
    ui->m_pTableVarPos_E->horizontalHeader()->setMinimumSectionSize(57);
    for (QTableWidget *t : {ui->m_pTableVarPos_E, ui->m_pTableCurPos_E}) {
        for (int r = 7; r < 12; ++r)
            t->item(r, 0)->setText(QStringLiteral("O%1").arg(r - 6));
    }
    setAxisLabels(ui->m_pTableVarPos_P, 0);
    setAxisLabels(ui->m_pTableVarPos_E, 0);
    setAxisLabels(ui->m_pTableCurPos_P, 0);
    setAxisLabels(ui->m_pTableCurPos_E, 0);
    for (QComboBox *c : {ui->m_cBoxCoord_P, ui->m_cBoxCoord_E}) {
        c->blockSignals(true);
        c->clear();
        for (int k = 0; k < 4; ++k)
            c->addItem(coordinateName(k));
        c->setEnabled(false);
        c->blockSignals(false);
    }
    for (QComboBox *c : {ui->m_cBoxLeftOrRight, ui->m_cBoxELeftOrRight}) {
        c->clear();
        c->addItems({tr("无"), tr("左手"), tr("右手")});
    }
    for (QComboBox *c : {ui->m_cBoxConfig, ui->m_cBoxEConfig}) {
        c->clear();
        c->addItem(tr("当前"));
        for (int k = 0; k <= 8; ++k)
            c->addItem(tr("形态%1").arg(k));
    }
    ui->m_pTabVariate->setStyleSheet(QStringLiteral("QTabBar::tab{width:120px;}"));
    ui->m_pTabVariate->setCurrentIndex(0);

    const int first = 10 * ui->labelIndexOfsVariant->text().toInt() - 9;
    QTableWidget *tables[3] = {ui->m_pTableBool, ui->m_pTableInteger, ui->m_pTableFloat};
    // built in the order integer, real, Boolean
    for (int type : {2, 3, 1}) {
        QTableWidget *t = tables[type - 1];
        t->setRowCount(10);
        t->setColumnCount(2);
        // A name cell is never typed into: the value edits carry the values.
        QFont font = t->font();
        font.setPointSize(11);
        font.setBold(true);
        t->setFont(font);
        t->setFocusPolicy(Qt::NoFocus);
        t->setStyleSheet(QStringLiteral("gridline-color :#ffffff;\nborder-width:0px;\nborder-style:solid; "));
        t->setFrameShape(QFrame::StyledPanel);
        t->setFrameShadow(QFrame::Sunken);
        t->setLineWidth(1);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setAutoScroll(false);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setDragDropMode(QAbstractItemView::NoDragDrop);
        t->setShowGrid(true);
        t->setGridStyle(Qt::SolidLine);
        t->setSortingEnabled(false);
        t->setWordWrap(true);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->horizontalHeader()->setDefaultSectionSize(120);
        t->horizontalHeader()->setMinimumSectionSize(57);
        t->horizontalHeader()->setStretchLastSection(true);
        t->verticalHeader()->setDefaultSectionSize(33);
        t->verticalHeader()->setMinimumSectionSize(21);
        for (int r = 0; r < 10; ++r) {
            auto *item = new QTableWidgetItem(QStringLiteral("%1%2").arg(QLatin1Char(kPrefixes[type - 1]))
                                                  .arg(first + r, 3, 10, QLatin1Char('0')));
            item->setTextAlignment(Qt::AlignCenter);
            t->setItem(r, 0, item);
            auto *edit = new DigitalLineEdit;
            edit->setAlignment(Qt::AlignHCenter);
            edit->setText(QStringLiteral("0"));
            edit->setStyleSheet(QLatin1String(kEditLook));
            edit->setFocusPolicy(Qt::StrongFocus);
            edit->setEnabled(false);
            t->setCellWidget(r, 1, edit);
            m_varEdits[type - 1] << edit;
        }
        t->setColumnWidth(0, 121);
        t->setColumnWidth(1, 480);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setCurrentCell(0, 0);
    }
    updatePageButtons();
}

// The visible rows share the table's height; the last one is 3 pixels
// shorter.
void LocalVariablePage::fitTableRows(QTableWidget *table)
{
    if (!table)
        return;
    QList<int> shown;
    for (int r = 0; r < table->rowCount(); ++r)
        if (!table->isRowHidden(r))
            shown << r;
    if (shown.isEmpty())
        return;
    const int height = table->viewport()->height() / shown.size();
    for (int r : qAsConst(shown))
        table->setRowHeight(r, r == shown.last() ? height - 3 : height);
}

LocalVariablePage::PointTab LocalVariablePage::tab(bool external) const
{
    Ui::CommandInsert *ui = m_page->ui;
    auto *self = const_cast<LocalVariablePage *>(this);
    if (external)
        return {ui->m_pLst_E, ui->m_pTableVarPos_E, ui->m_pTableCurPos_E, ui->m_cBoxCoord_E, ui->m_cBoxELeftOrRight,
                ui->m_cBoxEToolCoord, ui->m_cBoxEUserCoord, ui->m_cBoxEConfig, &self->m_eEdits, 12, 0x5615};
    return {ui->m_pLst_P, ui->m_pTableVarPos_P, ui->m_pTableCurPos_P, ui->m_cBoxCoord_P, ui->m_cBoxLeftOrRight,
            ui->m_cBoxToolCoord, ui->m_cBoxUserCoord, ui->m_cBoxConfig, &self->m_pEdits, 7, 0x5612};
}

void LocalVariablePage::setAxisLabels(QTableWidget *table, int coord)
{
    const QStringList labels = axisLabels(coord);
    for (int r = 0; r < labels.size() && r < table->rowCount(); ++r) {
        if (!table->item(r, 0))
            table->setItem(r, 0, new QTableWidgetItem);
        table->item(r, 0)->setText(labels.at(r));
    }
}

DigitalLineEdit *LocalVariablePage::variableEdit(int type, int row) const
{
    if (type < 1 || type > 3 || row < 0 || row >= m_varEdits[type - 1].size())
        return nullptr;
    return m_varEdits[type - 1].at(row);
}

QTableWidget *LocalVariablePage::variableTable(int type) const
{
    Ui::CommandInsert *ui = m_page->ui;
    switch (type) {
    case 1: return ui->m_pTableBool;
    case 2: return ui->m_pTableInteger;
    case 3: return ui->m_pTableFloat;
    default: return nullptr;
    }
}

bool LocalVariablePage::editing() const
{
    return m_page->ui->m_pBtnModifyVariate->text() == tr("保存");
}

// ---------------------------------------------------------------- the page

void LocalVariablePage::show(int mode, int paneRobot)
{
    Ui::CommandInsert *ui = m_page->ui;
    m_mode = mode;
    m_paneRobot = paneRobot;
    emit m_page->ci_WidgetTitle(4, 83, m_page->jobTableRowCount());
    m_page->setCurrentIndex(CommandInsert::LocalVariablePage);
    ui->m_pTabVariate->setTabEnabled(0, true);
    ui->m_pTabVariate->setTabEnabled(1, true);
    const int axes = qBound(0, RobotView::syncAxisCount(), 5);
    for (int r = 7; r < 12; ++r) {
        ui->m_pTableCurPos_E->setRowHidden(r, r - 7 >= axes);
        ui->m_pTableVarPos_E->setRowHidden(r, r - 7 >= axes);
    }
    for (QPushButton *b : {ui->m_pBtnAddVariate, ui->m_pBtnModifyVariate})
        b->setVisible(mode == 0);
    ui->m_pBtnMoveToP->setVisible(mode == 0);
    ui->m_pBtnMoveToE->setVisible(mode == 0);
    ui->labelIndexOfsVariant->setText(QStringLiteral("1"));
    ui->m_pBtnModifyVariate->setText(tr("修改"));
    // The job whose data is shown is named at once, not only once the
    // controller's first answer arrives.
    ui->m_pLblJobName->setText(multiRobotMode() ? m_page->runControl()->paneJobName(m_paneRobot)
                                                : m_page->shownJobName());
    fillPointLists();
    for (QTableWidget *t : {ui->m_pTableVarPos_P, ui->m_pTableCurPos_P, ui->m_pTableVarPos_E, ui->m_pTableCurPos_E})
        fitTableRows(t);
    if (ui->m_pTabVariate->currentIndex() != 0)
        ui->m_pTabVariate->setCurrentIndex(0);
    else
        refreshTab(0);
    m_page->moveRefreshTimer()->start(400);
    m_page->exPositionRefreshTimer()->start(400);
    m_timer->start();
    App::backgroundTaskEditing = false;
}

void LocalVariablePage::fillPointLists()
{
    Ui::CommandInsert *ui = m_page->ui;
    JobProgram *program = nullptr;
    if (multiRobotMode())
        program = m_page->runControl()->paneProgram(m_paneRobot);
    else if (m_page->jobDocument())
        program = m_page->jobDocument()->program();
    for (QListWidget *list : {ui->m_pLst_P, ui->m_pLst_E}) {
        const QSignalBlocker block(list);
        list->clear();
    }
    // The current position reads "nan" until the position refresh fills it
    // (and "写入当前位置" refuses it until then).
    for (QTableWidget *t : {ui->m_pTableCurPos_P, ui->m_pTableCurPos_E}) {
        for (int r = 0; r < t->rowCount(); ++r) {
            if (!t->item(r, 1)) {
                t->setItem(r, 1, new QTableWidgetItem);
                t->item(r, 1)->setTextAlignment(Qt::AlignCenter);
            }
            t->item(r, 1)->setText(QStringLiteral("nan"));
        }
    }
    if (!program)
        return;
    for (const auto &entry : program->positionTable()->points) {
        const JobPosition *point = entry.second;
        if (!point)
            continue;
        const QString name = QString::fromStdString(entry.first);
        if (point->ctype == 1 && name.startsWith(QLatin1Char('P')))
            ui->m_pLst_P->addItem(name);
        else if (point->ctype == 2 && name.startsWith(QLatin1Char('E')))
            ui->m_pLst_E->addItem(name);
    }
}

void LocalVariablePage::refreshTab(int tabIndex)
{
    Ui::CommandInsert *ui = m_page->ui;
    const bool points = tabIndex == 0 || tabIndex == 1;
    for (QWidget *w : {static_cast<QWidget *>(ui->m_pBtnPageUp_2), static_cast<QWidget *>(ui->m_pBtnPageDown_2),
                       static_cast<QWidget *>(ui->labelIndexOfsVariant),
                       static_cast<QWidget *>(ui->labelIndexOfGVariant2)})
        w->setVisible(!points);
    ui->m_pBtnAddVariate->setVisible(points && m_mode == 0);
    ui->m_pBtnModifyVariate->setText(tr("修改"));
    setPointEditing(false, false);
    setPointEditing(true, false);
    for (auto &edits : m_varEdits) {
        for (DigitalLineEdit *e : edits)
            e->setEnabled(false);
    }
    if (points) {
        fillPointLists();
        QListWidget *list = points && tabIndex == 1 ? ui->m_pLst_E : ui->m_pLst_P;
        if (list->count() > 0 && list->currentRow() < 0)
            list->setCurrentRow(0);
        const PointTab pt = tab(tabIndex == 1);
        fitTableRows(pt.values);
        fitTableRows(pt.current);
    } else {
        refreshVariables(variableTypeOfTab(tabIndex));
    }
}

void LocalVariablePage::tick()
{
    Ui::CommandInsert *ui = m_page->ui;
    if (m_page->currentIndex() != CommandInsert::LocalVariablePage) {
        m_timer->stop();
        return;
    }
    if (editing())
        return;
    const int t = ui->m_pTabVariate->currentIndex();
    if (t == 0 || t == 1) {
        const PointTab pt = tab(t == 1);
        if (pt.list->currentItem())
            queryPoint(t == 1, pt.list->currentItem()->text());
    } else {
        refreshVariables(variableTypeOfTab(t));
    }
}

void LocalVariablePage::leave()
{
    m_timer->stop();
    m_page->moveRefreshTimer()->stop();
    m_page->exPositionRefreshTimer()->stop();
    emit m_page->ci_WidgetTitle(4, 0, m_page->jobTableRowCount());
    if (RobotView::operationMode() == 1 || currentRobot != 0) {
        m_page->setCurrentIndex(CommandInsert::JobPage);
    } else {
        m_page->setCurrentIndex(CommandInsert::MultiRobotPage);
        raiseFloatingWidgets();
    }
}

void LocalVariablePage::modifyOrSave()
{
    Ui::CommandInsert *ui = m_page->ui;
    const int t = ui->m_pTabVariate->currentIndex();
    if (!editing()) {
        if (!checkTechnicianLevel(App::userLevel, tr("局部变量修改")))
            return;
        if (t == 0 || t == 1) {
            if (!tab(t == 1).list->currentItem())
                return;
            setPointEditing(t == 1, true);
        } else {
            QTableWidget *table = variableTable(variableTypeOfTab(t));
            DigitalLineEdit *edit = variableEdit(variableTypeOfTab(t), table ? table->currentRow() : -1);
            if (!edit)
                return;
            edit->setEnabled(true);
        }
        ui->m_pBtnModifyVariate->setText(tr("保存"));
        return;
    }
    if (t == 0 || t == 1)
        storePoint(t == 1);
    else
        saveVariable();
    setPointEditing(false, false);
    setPointEditing(true, false);
    ui->m_pBtnModifyVariate->setText(tr("修改"));
}

// ---------------------------------------------------------------- points

void LocalVariablePage::setPointEditing(bool external, bool on)
{
    Ui::CommandInsert *ui = m_page->ui;
    const PointTab pt = tab(external);
    (external ? ui->m_pBtnWriteCurPosToE : ui->m_pBtnWriteCurPosToP)->setEnabled(on);
    (external ? ui->m_pBtnMoveToE : ui->m_pBtnMoveToP)->setEnabled(!on);
    for (QComboBox *c : {pt.coord, pt.hand, pt.tool, pt.user, pt.config})
        c->setEnabled(on);
    for (DigitalLineEdit *e : *pt.edits)
        e->setEnabled(on);
}

void LocalVariablePage::queryPoint(bool external, const QString &name)
{
    if (name.isEmpty())
        return;
    setPointEditing(external, false);
    m_page->ui->m_pBtnModifyVariate->setText(tr("修改"));
    QString varname = name;
    if (varname.endsWith(QLatin1Char(' ')))
        varname.chop(1);
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["varname"] = varname.toStdString();
    send(tab(external).query, v);
}

void LocalVariablePage::takePointReply(bool external, const QByteArray &json)
{
    if (m_page->currentIndex() != CommandInsert::LocalVariablePage)
        return;
    Json::Value v;
    if (!JsonPayload::parse(json, v) || !v.isObject())
        return;
    for (const char *key : {"varname", "pos", "jobname", "robot"}) {
        if (!JsonRead::has(v, key))
            return;
    }
    m_page->ui->m_pLblJobName->setText(JsonRead::textOf(v, "jobname"));
    const PointTab pt = tab(external);
    const int count = external ? 21 : 14;
    if (!JsonRead::member(v, "pos").isArray() || int(JsonRead::member(v, "pos").size()) != count)
        return;
    if (!pt.list->currentItem() || JsonRead::textOf(v, "varname") != pt.list->currentItem()->text().trimmed()
        || !JsonRead::member(v, "robot").isNumeric() || JsonRead::intOf(v, "robot") != currentRobotNumber())
        return;
    // Shown values come from the stored (radian) values by the one unit rule.
    const QVector<double> block = blockFromJson(v["pos"], count);
    if (block.isEmpty())
        return;
    const int coord = int(block.at(kCoordIndex));
    {
        const QSignalBlocker blocker(pt.coord);
        if (coord >= 0 && coord < pt.coord->count())
            pt.coord->setCurrentIndex(coord);
    }
    setAxisLabels(pt.values, coord);
    const QStringList texts = showRows(block, external ? externalRows() : robotRows(), unit());
    for (int r = 0; r < texts.size() && r < pt.edits->size(); ++r)
        pt.edits->at(r)->setText(texts.at(r));
    const int posture = int(block.at(kPostureIndex));
    if (posture >= 0 && posture < pt.hand->count())
        pt.hand->setCurrentIndex(posture);
    if (posture + 1 >= 0 && posture + 1 < pt.config->count())
        pt.config->setCurrentIndex(posture + 1);
    pt.tool->setCurrentIndex(qBound(0, int(block.at(kToolIndex)), pt.tool->count() - 1));
    pt.user->setCurrentIndex(qBound(0, int(block.at(kUserIndex)), pt.user->count() - 1));
}

void LocalVariablePage::convertPoint(bool external, int coord)
{
    const PointTab pt = tab(external);
    if (!pt.coord->isEnabled() || !pt.list->currentItem())
        return;
    JobDocument *doc = m_page->jobDocument();
    const QString name = pt.list->currentItem()->text().trimmed();
    const JobPosition *point = doc ? doc->findPosition(name.toStdString()) : nullptr;
    if (!point)
        return;
    // The stored point goes out as stored: its angles are radians already.
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["name"] = name.toStdString();
    v["pos"] = conversionPositions(storedBlock(point), external ? 21 : 14, !external);
    v["targetCoord"] = coord;
    send(0x2A12, v);
}

void LocalVariablePage::takeConversion(const QByteArray &json)
{
    if (m_page->currentIndex() != CommandInsert::LocalVariablePage)
        return;
    Json::Value v;
    if (!JsonPayload::parse(json, v) || !v.isObject() || !JsonRead::has(v, "name"))
        return;
    const QString name = JsonRead::textOf(v, "name");
    const bool external = !name.contains(QLatin1Char('P'));
    if (external && !name.contains(QLatin1Char('E')))
        return;
    const PointTab pt = tab(external);
    if (!pt.list->currentItem() || pt.list->currentItem()->text().trimmed() != name)
        return;
    const QVector<double> block = blockFromJson(v["pos"], external ? 19 : 14);
    if (block.isEmpty())
        return;
    setAxisLabels(pt.values, int(block.at(kCoordIndex)));
    const QStringList texts = showRows(block, external ? externalRows() : robotRows(), unit());
    for (int r = 0; r < texts.size() && r < pt.edits->size(); ++r)
        pt.edits->at(r)->setText(texts.at(r));
}

bool LocalVariablePage::storePoint(bool external)
{
    const PointTab pt = tab(external);
    if (!pt.list->currentItem())
        return false;
    const QString name = pt.list->currentItem()->text().trimmed();
    JobDocument *doc = m_page->jobDocument();
    const JobPosition *point = doc ? doc->findPosition(name.left(4).toStdString()) : nullptr;
    const QVector<double> original = storedBlock(point);
    QStringList texts;
    for (DigitalLineEdit *e : *pt.edits)
        texts << e->text();
    const int coord = coordinateFromLabel(pt.values->item(0, 0) ? pt.values->item(0, 0)->text() : QString());
    const StoreResult r = storeRows(original, coord, external ? externalRows() : robotRows(), texts, unit(), 4,
                                    999999.4);
    if (!r.ok) {
        SnackbarMessage::showMessage(
            (external ? tr("E点第%1个值不符合规范，请重新修改！") : tr("P点第%1个值不符合规范，请重新修改！")).arg(r.badField),
            3000, 3, true);
        return false;
    }
    QVector<double> block = r.block;
    block[kPostureIndex] = postureValue(RobotView::robotType(), pt.hand->currentIndex(), pt.config->currentIndex(), -1);
    block[kToolIndex] = pt.tool->currentIndex();
    block[kUserIndex] = pt.user->currentIndex();
    const bool stored = point && doc->setPointValuesByKey(name.left(4).toStdString(), block.constData());
    if (!stored) {
        SnackbarMessage::showMessage(name + tr(" 修改失败!"), 2000, 4, false);
        return false;
    }
    doc->saveJob();
    SnackbarMessage::showMessage(name + tr(" 修改成功!"), 2000, 4, false);
    return true;
}

void LocalVariablePage::addPoint()
{
    if (!checkTechnicianLevel(App::userLevel, tr("局部变量增加")))
        return;
    Ui::CommandInsert *ui = m_page->ui;
    const int t = ui->m_pTabVariate->currentIndex();
    if (t != 0 && t != 1)
        return;
    const bool external = t == 1;
    if (external && RobotView::syncAxisCount() == 0) {
        SnackbarMessage::showMessage(tr("当前没有外部轴，不能插入E点！"), 2000, 4, false);
        return;
    }
    QListWidget *list = tab(external).list;
    const QString letter = external ? QStringLiteral("E") : QStringLiteral("P");
    const QString last = list->count() > 0 ? list->item(list->count() - 1)->text().trimmed() : letter + QStringLiteral("000");
    const int n = last.right(3).toInt() + 1;
    const QString name = letter + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    if (!CommandInsert::isValidPointNumber(name.right(3)) || n > 999)
        return;
    JobDocument *doc = m_page->jobDocument();
    if (!doc || !doc->hasJob() || doc->findPosition(name.toStdString()))
        return;
    auto *point = new JobPosition;
    point->setName(name.toStdString());
    if (!doc->addPosition(name.toStdString(), point)) {
        delete point;
        return;
    }
    doc->saveJob();
    list->addItem(name);
    list->setCurrentRow(list->count() - 1);
}

void LocalVariablePage::writeCurrentPosition(bool external)
{
    const PointTab pt = tab(external);
    const int rows = pt.rows;
    for (int r = 0; r < rows && r < pt.edits->size(); ++r) {
        const QString v = pt.current->item(r, 1) ? pt.current->item(r, 1)->text() : QString();
        if (v == QLatin1String("nan") || v.isEmpty()) {
            if (external && pt.current->isRowHidden(r)) {
                pt.edits->at(r)->setText(QStringLiteral("0.0000"));
                continue;
            }
            SnackbarMessage::showMessage(tr("写入当前位置失败！"), 2000, 4, false);
            return;
        }
        pt.edits->at(r)->setText(v);
        if (r < 7 && pt.current->item(r, 0))
            pt.values->item(r, 0)->setText(pt.current->item(r, 0)->text());
    }
    {
        const QSignalBlocker blocker(pt.coord);
        pt.coord->setCurrentIndex(coordinateFromLabel(pt.current->item(0, 0) ? pt.current->item(0, 0)->text() : QString()));
    }
    if (pt.config->currentIndex() == 0 && m_currentConfiguration + 1 < pt.config->count())
        pt.config->setCurrentIndex(m_currentConfiguration + 1);
    pt.tool->setCurrentIndex(qBound(0, Robot::getInstance()->toolNumber(), pt.tool->count() - 1));
    pt.user->setCurrentIndex(Robot::getInstance()->coordinationMode() == 3
                                 ? qBound(0, Robot::getInstance()->userCoordNumber(), pt.user->count() - 1)
                                 : 0);
}

void LocalVariablePage::takeCurrentPosition(const QByteArray &pos, const QByteArray &posDeg)
{
    Q_UNUSED(posDeg)
    // One unit rule: the plain values, shown through the codec.
    const QList<QByteArray> fields = pos.split(' ');
    if (fields.size() != 10 || m_page->currentIndex() != CommandInsert::LocalVariablePage)
        return;
    const int coord = fields.at(1).toInt();
    if (coord != Robot::getInstance()->coordinationMode())
        return;
    QVector<double> block(kBlockSize, 0.0);
    setCoordinate(block, coord);
    for (int i = 0; i < 7; ++i)
        block[kFirstAxis + i] = fields.at(2 + i).toDouble();
    QTableWidget *t = m_page->ui->m_pTableCurPos_P;
    setAxisLabels(t, coord);
    const QStringList texts = showRows(block, robotRows(), unit());
    for (int r = 0; r < 7; ++r) {
        if (!t->item(r, 1))
            t->setItem(r, 1, new QTableWidgetItem);
        t->item(r, 1)->setText(texts.at(r));
    }
    m_currentConfiguration = fields.at(9).toInt();
}

// ---------------------------------------------------------------- variables

void LocalVariablePage::refreshVariables(int type)
{
    QTableWidget *table = variableTable(type);
    if (!table || m_page->currentIndex() != CommandInsert::LocalVariablePage) {
        if (!table)
            SnackbarMessage::showMessage(tr("局部变量参数错误！"), 5000, 1, true);
        return;
    }
    const int page = qBound(1, m_page->ui->labelIndexOfsVariant->text().toInt(), 10);
    const int first = 10 * page - 9;
    for (int r = 0; r < 10; ++r) {
        if (!table->item(r, 0))
            table->setItem(r, 0, new QTableWidgetItem);
        table->item(r, 0)->setText(QStringLiteral("%1%2").arg(QLatin1Char(kPrefixes[type - 1]))
                                       .arg(first + r, 3, 10, QLatin1Char('0')));
        table->item(r, 0)->setTextAlignment(Qt::AlignCenter);
    }
    if (RobotView::servoStatus() == 3) {
        queryVariables(type);
        return;
    }
    JobDocument *doc = m_page->jobDocument();
    QMap<QString, int> ints;
    QMap<QString, double> doubles;
    QMap<QString, bool> bools;
    if (App::backgroundTaskEditing) {
        // The background-task program being edited shows its own variables.
        if (const JobProgram *task = m_page->taskProgram()) {
            for (const auto &v : task->intVariables())
                ints.insert(QString::fromStdString(v.first), v.second);
            for (const auto &v : task->floatVariables())
                doubles.insert(QString::fromStdString(v.first), v.second);
            for (const auto &v : task->boolVariables())
                bools.insert(QString::fromStdString(v.first), v.second);
        }
    } else if (doc) {
        ints = doc->intVariableValues();
        doubles = doc->floatVariableValues();
        bools = doc->boolVariableValues();
    }
    for (int r = 0; r < 10; ++r) {
        DigitalLineEdit *edit = variableEdit(type, r);
        if (edit->isEnabled())
            continue; // the row being edited keeps what the operator typed
        const QString name = table->item(r, 0)->text();
        QString text = QStringLiteral("0");
        if (type == 2 && ints.contains(name))
            text = QString::number(ints.value(name));
        else if (type == 3 && doubles.contains(name))
            text = QString::number(doubles.value(name), 'f', 4);
        else if (type == 1 && bools.contains(name))
            text = QString::number(int(bools.value(name)));
        edit->setText(text);
    }
}

void LocalVariablePage::queryVariables(int type)
{
    QTableWidget *table = variableTable(type);
    if (!table)
        return;
    for (int r = 0; r < 10; ++r) {
        Json::Value v = JsonPayload::robotBody(currentRobotNumber());
        v["varname"] = (table->item(r, 0) ? table->item(r, 0)->text() : QString()).toStdString();
        v["vartype"] = type;
        send(0x5618, v);
    }
}

void LocalVariablePage::takeVariableValue(const QByteArray &json)
{
    QWidget *keyboard = TeachBoxWidgetFoundation::digitalKeyboard<QWidget>().data();
    if (keyboard && keyboard->isVisible())
        return;
    Json::Value v;
    if (!JsonPayload::parse(json, v) || !v.isObject())
        return;
    if (!JsonRead::member(v, "varname").isString() || !JsonRead::member(v, "jobname").isString() || !JsonRead::member(v, "vartype").isInt() || !JsonRead::has(v, "value"))
        return;
    m_page->ui->m_pLblJobName->setText(JsonRead::textOf(v, "jobname"));
    const int type = JsonRead::intOf(v, "vartype");
    QTableWidget *table = variableTable(type);
    if (!table || !JsonRead::member(v, "value").isNumeric())
        return;
    const QString text = type == 3 ? QString::number(JsonRead::doubleOf(v, "value"), 'f', 4)
                                   : QString::number(JsonRead::intOf(v, "value"));
    const QString name = JsonRead::textOf(v, "varname");
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 0) && table->item(r, 0)->text() == name && variableEdit(type, r))
            variableEdit(type, r)->setText(text);
    }
}

bool LocalVariablePage::saveVariable()
{
    Ui::CommandInsert *ui = m_page->ui;
    const int type = variableTypeOfTab(ui->m_pTabVariate->currentIndex());
    QTableWidget *table = variableTable(type);
    const int row = table ? table->currentRow() : -1;
    DigitalLineEdit *edit = variableEdit(type, row);
    if (!edit)
        return false;
    edit->setEnabled(false);
    const QString name = table->item(row, 0)->text();
    const QString text = edit->text().trimmed();
    Json::Value value;
    QString refusal;
    bool ok = false;
    if (type == 2) {
        if (!matches(text, "^[+-]?[1-9]\\d*|^[+-]?0"))
            refusal = tr(" %1 不是合理的整数型数值！");
        else if (const int n = text.toInt(&ok); !ok)
            refusal = tr(" %1 整数型数值超限！");
        else
            value = n;
    } else if (type == 3) {
        if (!matches(text, "^[+-]?[1-9]\\d*(\\.\\d+)?|^[+-]?0(\\.\\d+)?"))
            refusal = tr(" %1 不是合理的实数型数值！");
        else if (const double d = text.toDouble(&ok); !ok || !std::isfinite(d))
            refusal = tr(" %1 实数型数值超限！");
        else
            value = d;
    } else {
        if (text != QLatin1String("0") && text != QLatin1String("1"))
            refusal = tr(" %1 不是合理的布尔型数值！");
        else
            value = text.toInt();
    }
    if (!refusal.isEmpty()) {
        SnackbarMessage::showMessage(refusal.arg(text), 5000, 1, true);
        refreshVariables(type);
        return false;
    }
    JobDocument *doc = m_page->jobDocument();
    if (!doc || !doc->hasJob())
        return false;
    Json::Value v = JsonPayload::robotBody(currentRobotNumber());
    v["varType"] = type;
    v["varName"] = name.toStdString();
    v["varValue"] = value;
    v["time"] = currentTimestamp();
    send(0x3127, v);
    if (type == 2)
        doc->setIntVariable(name, JsonRead::toInt(value));
    else if (type == 3)
        doc->setFloatVariable(name, JsonRead::toDouble(value));
    else
        doc->setBoolVariable(name, JsonRead::toInt(value) != 0);
    doc->saveJob();
    return true;
}

void LocalVariablePage::updatePageButtons()
{
    Ui::CommandInsert *ui = m_page->ui;
    const QString page = ui->labelIndexOfsVariant->text();
    ui->m_pBtnPageUp_2->setEnabled(page != QLatin1String("1"));
    ui->m_pBtnPageDown_2->setEnabled(page != QLatin1String("10"));
}

void LocalVariablePage::pageUp()
{
    Ui::CommandInsert *ui = m_page->ui;
    const int page = qBound(1, ui->labelIndexOfsVariant->text().toInt() - 1, 10);
    ui->labelIndexOfsVariant->setText(QString::number(page));
    jumpToPage();
}

void LocalVariablePage::pageDown()
{
    Ui::CommandInsert *ui = m_page->ui;
    const int page = qBound(1, ui->labelIndexOfsVariant->text().toInt() + 1, 10);
    ui->labelIndexOfsVariant->setText(QString::number(page));
    jumpToPage();
}

void LocalVariablePage::jumpToPage()
{
    Ui::CommandInsert *ui = m_page->ui;
    bool ok = false;
    const int page = ui->labelIndexOfsVariant->text().toInt(&ok);
    ui->labelIndexOfsVariant->setText(QString::number(ok ? qBound(1, page, 10) : 1));
    const int t = ui->m_pTabVariate->currentIndex();
    if (t >= 2)
        refreshVariables(variableTypeOfTab(t));
    updatePageButtons();
}
