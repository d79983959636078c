#include "numerlcalvarwidget.h"
#include "ui_numerlcalvarwidget.h"

#include "app.h"
#include "jsonpayload.h"
#include "lineeditwidget.h"
#include "permissions.h"
#include "robot.h"
#include "screenevents.h"
#include "snackbarmessage.h"
#include "variableselectwidget.h"
#include "windowsmanager.h"
#include "jsonread.h"

#include <QDebug>
#include <QHeaderView>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <cmath>
#include <QAbstractItemView>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace {
const char *const prefixes[4] = {"", "GB", "GI", "GD"};
int typeOfColumn(int column) { return (column + 1) % 3 + 1; }

void numericToast(const QString &text) { SnackbarMessage::showMessage(text, 5000, 1, true); }

// Remote and run mode refuse with their own texts; other modes but teach
// refuse silently.
bool teachModeOrRefuse(const QString &remoteText, const QString &runText)
{
    const int mode = Robot::getInstance()->operationMode();
    if (mode == 1)
        numericToast(remoteText);
    else if (mode == 2)
        numericToast(runText);
    return mode == 0;
}
} // namespace

QPointer<NumerlcalVarWidget> NumerlcalVarWidget::getInstance()
{
    QPointer<NumerlcalVarWidget> page = qobject_cast<NumerlcalVarWidget *>(findMainPage(QStringLiteral("NumerlcalVarWidget")).data());
    if (!page)
        page = new NumerlcalVarWidget(nullptr);
    placeVariablePage(page);
    return page;
}

NumerlcalVarWidget::NumerlcalVarWidget(QWidget *parent)
    : QWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("NumerlcalVarWidget"), this, 1)
    , ui(new Ui::NumerlcalVarWidget)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::FramelessWindowHint);
    ui->widget_InterpolationMode_2->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(1) + QStringLiteral(";"));
    ui->widget_29->setStyleSheet(QStringLiteral("background-color:") + App::_pThemeColor.value(2) + QStringLiteral(";"));

    QTableWidget *head = ui->tableWidgetGlobalVariantHead;
    head->setRowCount(1);
    head->setColumnCount(3);
    const QStringList tabs{tr("整数型"), tr("实数型"), tr("布尔型")};
    for (int c = 0; c < 3; ++c) {
        auto *item = new QTableWidgetItem(tabs[c]);
        item->setTextAlignment(Qt::AlignCenter);
        head->setItem(0, c, item);
        head->setColumnWidth(c, 100);
    }
    head->horizontalHeader()->hide();
    head->verticalHeader()->hide();
    head->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    head->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    head->verticalHeader()->setMinimumSectionSize(1);
    head->setRowHeight(0, head->height() - 2 * head->frameWidth());
    head->setEditTriggers(QAbstractItemView::NoEditTriggers);
    head->setSelectionMode(QAbstractItemView::SingleSelection);
    head->setFocusPolicy(Qt::NoFocus);

    QTableWidget *t = ui->tableWidgetGlobalVariant;
    t->setRowCount(10);
    t->setColumnCount(3);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    // Ten rows of 35 and no scroll bars: the whole page shows (the font's
    // own minimum row height would push the tenth row out).
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setAutoScroll(false);
    t->verticalHeader()->setMinimumSectionSize(1);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setFocusPolicy(Qt::NoFocus);
    const QString editStyle = QStringLiteral("QLineEdit{border:none;background-color:white;}QLineEdit:disabled{background-color:")
        + App::_pThemeColor.value(1) + QStringLiteral(";}");
    for (int r = 0; r < 10; ++r) {
        t->setItem(r, 0, new QTableWidgetItem);
        auto *value = new DigitalLineEdit;
        value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        value->setStyleSheet(editStyle);
        value->setEnabled(false);
        t->setCellWidget(r, 1, value);
        m_valueEdits << value;
        auto *note = new LineEditWidget;
        note->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        note->setStyleSheet(editStyle);
        note->setEnabled(false);
        t->setCellWidget(r, 2, note);
        m_noteEdits << note;
        t->setRowHeight(r, 35);
    }
    t->setColumnWidth(0, 153);
    t->setColumnWidth(1, 180);
    t->setColumnWidth(2, 350);
    ui->labelIndexOfGVariant->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]?")), this));

    // A running-state review of the same variables closes first.
    emit ScreenEvents::instance()->globalVariablesOpened();

    m_refreshTimer = new QTimer(this);
    connect(ui->m_pBtnGlobalVarModify, &QPushButton::clicked, this, &NumerlcalVarWidget::slot_modifyGVarValue);
    connect(ui->m_pBtnGlobalVarClear, &QPushButton::clicked, this, &NumerlcalVarWidget::slot_clearGVarValue);
    connect(ui->labelIndexOfGVariant, &DigitalLineEdit::finishType, this, &NumerlcalVarWidget::slot_variantJumptoPage);
    connect(ui->m_pBtnGlobalVarUpPage, &QPushButton::clicked, this, &NumerlcalVarWidget::slot_showUpPageGVariant);
    connect(ui->m_pBtnGlobalVarDownPage, &QPushButton::clicked, this, &NumerlcalVarWidget::slot_showDownPageVariant);
    connect(head, &QTableWidget::currentCellChanged, this, &NumerlcalVarWidget::slot_changeGVarType);
    connect(t, &QTableWidget::currentCellChanged, this, &NumerlcalVarWidget::slot_changeGVarCell);
    connect(Robot::getInstance(), &Robot::robot_get_oneglobalVariant, this, &NumerlcalVarWidget::slot_receiveOneGlobalVariant);
    connect(m_refreshTimer, &QTimer::timeout, this, &NumerlcalVarWidget::slot_refreshCurrentGlobalVariant);
    connect(ui->m_pBtnGlobalVarReturn, &QPushButton::clicked, this, &NumerlcalVarWidget::slot_returnToVarMainPage);
    connect(this, &NumerlcalVarWidget::sw_WidgetTitle, WindowsManager::getInstance(), &WindowsManager::wm_shownumvw);
    qDebug().noquote() << QStringLiteral("创建数值变量窗体");
}

NumerlcalVarWidget::~NumerlcalVarWidget()
{
    ui->tableWidgetGlobalVariant->clear();
    qDebug().noquote() << QStringLiteral("删除数值变量窗体");
    delete ui;
}

bool NumerlcalVarWidget::matchesRegExp(const QString &text, const QString &pattern)
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    return re.match(text).hasMatch();
}

bool NumerlcalVarWidget::isIntegerText(const QString &text)
{
    return matchesRegExp(text, QStringLiteral("[+-]?[1-9]\\d*|[+-]?0"));
}

bool NumerlcalVarWidget::isRealText(const QString &text)
{
    return matchesRegExp(text, QStringLiteral("[+-]?[1-9]\\d*(\\.\\d+)?|[+-]?0(\\.\\d+)?"));
}

QString NumerlcalVarWidget::valueText(int column, double value)
{
    if (column == 1) {
        QString text = QString::fromStdString(JsonPayload::formatDouble(value)).left(16);
        if (text.size() == 16 && text.endsWith(QLatin1Char('.')))
            text.chop(1);
        return text;
    }
    return QString::number(static_cast<long long>(value));
}

int NumerlcalVarWidget::selectedType() const { return typeOfColumn(qMax(0, ui->tableWidgetGlobalVariantHead->currentColumn())); }
bool NumerlcalVarWidget::editing() const { return m_editing; }

void NumerlcalVarWidget::setEditing(bool on)
{
    m_editing = on;
    ui->m_pBtnGlobalVarModify->setText(on ? tr("保存") : tr("修改"));
}
QString NumerlcalVarWidget::rowName(int row) const { auto *i = ui->tableWidgetGlobalVariant->item(row, 0); return i ? i->text() : QString(); }
QString NumerlcalVarWidget::rowValue(int row) const { return m_valueEdits.value(row) ? m_valueEdits[row]->text() : QString(); }
QString NumerlcalVarWidget::rowNote(int row) const { return m_noteEdits.value(row) ? m_noteEdits[row]->text() : QString(); }
void NumerlcalVarWidget::selectTypeColumn(int column) { ui->tableWidgetGlobalVariantHead->setCurrentCell(0, column); }
void NumerlcalVarWidget::selectRow(int row) { ui->tableWidgetGlobalVariant->setCurrentCell(row, 0); }

void NumerlcalVarWidget::requestOne(int varType, const QString &name)
{
    Json::Value v;
    v["varType"] = varType;
    v["varName"] = name.toStdString();
    if (Robot::getInstance()->sendCommand(0x560b, JsonPayload::toBytes(v)))
        ++m_unanswered[name];
}

void NumerlcalVarWidget::requestGVarPage(int varType)
{
    const QString text = ui->labelIndexOfGVariant->text();
    if (text.isEmpty())
        return;
    const int page = text.toInt();
    if (varType < 1 || varType > 3) {
        numericToast(tr("全局数值变量参数错误！"));
        return;
    }
    for (int r = 0; r < 10; ++r) {
        const QString name = QLatin1String(prefixes[varType]) + QStringLiteral("%1").arg(10 * page - 9 + r, 3, 10, QLatin1Char('0'));
        QTableWidgetItem *item = ui->tableWidgetGlobalVariant->item(r, 0);
        item->setText(name);
        item->setTextAlignment(Qt::AlignCenter);
        requestOne(varType, name);
    }
}

void NumerlcalVarWidget::slot_receiveOneGlobalVariant(const QByteArray data)
{
    if (currentWndPage != 21) {
        m_refreshTimer->stop();
        return;
    }
    Json::Value v;
    if (!JsonPayload::parse(data, v) || !v.isObject())
        return;
    for (const char *key : {"varType", "varName", "varValue", "varNote"})
        if (!JsonRead::has(v, key))
            return;
    if (!JsonRead::member(v, "varType").isNumeric() || !JsonRead::member(v, "varName").isString() || !JsonRead::member(v, "varValue").isNumeric())
        return;
    if (JsonRead::intOf(v, "varType") != selectedType())
        return;
    const QString name = JsonRead::textOf(v, "varName");
    if (m_unanswered.value(name) > 0)
        --m_unanswered[name];
    bool ok = false;
    const int n = name.right(3).toInt(&ok);
    if (!ok || name.size() < 3)
        return;
    int row = n % 10 - 1;
    if (n % 10 == 0)
        row = 9;
    // A late reply for a variable of another page is not placed on this one.
    if (rowName(row) != name)
        return;
    const int column = ui->tableWidgetGlobalVariantHead->currentColumn();
    const double value = JsonRead::doubleOf(v, "varValue");
    m_valueEdits[row]->setText(valueText(column, value));
    m_noteEdits[row]->setText(JsonRead::member(v, "varNote").isString() ? JsonRead::textOf(v, "varNote") : QString());
    if (!m_savedName.isEmpty() && name == m_savedName) {
        // The write counts as done once the controller gives the value back;
        // it failed when the answer to the last read after it differs.
        const bool same = std::fabs(value - m_savedValue) < 1e-9 * qMax(1.0, std::fabs(m_savedValue));
        if (same)
            SnackbarMessage::showMessage(tr("%1 已保存").arg(name), 3000, 1, true);
        else if (m_unanswered.value(name) == 0)
            SnackbarMessage::showMessage(tr("%1 保存失败").arg(name), 5000, 3, true);
        if (same || m_unanswered.value(name) == 0)
            m_savedName.clear();
    }
}

void NumerlcalVarWidget::slot_refreshCurrentGlobalVariant()
{
    if (currentWndPage != 21) {
        m_refreshTimer->stop();
        return;
    }
    if (!editing())
        requestGVarPage(selectedType());
}

void NumerlcalVarWidget::slot_modifyGVarValue()
{
    if (!teachModeOrRefuse(tr("远程模式不支持修改变量值"), tr("运行模式不支持修改变量值")))
        return;
    if (!checkTechnicianLevel(App::userLevel, tr("全局数值")))
        return;
    QTableWidget *t = ui->tableWidgetGlobalVariant;
    if (!editing()) {
        const int row = t->currentRow();
        if (row < 0)
            return;
        m_valueEdits[row]->setEnabled(true);
        m_noteEdits[row]->setEnabled(true);
        setEditing(true);
        return;
    }
    int row = 0;
    for (int r = 0; r < 10; ++r)
        if (m_valueEdits[r]->isEnabled()) {
            row = r;
            break;
        }
    const QString text = m_valueEdits[row]->text();
    const int column = ui->tableWidgetGlobalVariantHead->currentColumn();
    if (column == 0) {
        if (!isIntegerText(text))
            return numericToast(tr(" %1 不是合理的整数型数值！").arg(text));
        if (text.size() > 9)
            return numericToast(tr(" %1 整数型数值超限！").arg(text));
    } else if (column == 1) {
        if (!isRealText(text))
            return numericToast(tr(" %1 不是合理的实数型数值！").arg(text));
        if (text.size() > 16)
            return numericToast(tr(" %1 实数型数值超限！").arg(text));
    } else if (text != QLatin1String("0") && text != QLatin1String("1")) {
        return numericToast(tr(" %1 不是合理的布尔型数值！").arg(text));
    }
    Json::Value v;
    v["varType"] = selectedType();
    v["varName"] = rowName(row).toStdString();
    v["varValue"] = text.toDouble();
    v["varNote"] = m_noteEdits[row]->text().toStdString();
    if (Robot::getInstance()->sendCommand(0x5607, JsonPayload::toBytes(v))) {
        m_savedName = rowName(row);
        m_savedValue = text.toDouble();
        requestOne(selectedType(), m_savedName);
    } else {
        SnackbarMessage::showMessage(tr("%1 保存失败").arg(rowName(row)), 5000, 3, true);
    }
    m_valueEdits[row]->setEnabled(false);
    m_noteEdits[row]->setEnabled(false);
    m_valueEdits[row]->clearFocus();
    m_noteEdits[row]->clearFocus();
    setEditing(false);
}

void NumerlcalVarWidget::slot_clearGVarValue()
{
    if (!editing())
        return;
    if (!teachModeOrRefuse(tr("远程模式不支持清除变量值"), tr("运行模式不支持清除变量值")))
        return;
    const int row = ui->tableWidgetGlobalVariant->currentRow();
    if (row < 0)
        return;
    m_valueEdits[row]->setText(QStringLiteral("0"));
    m_noteEdits[row]->setText(QString());
}

void NumerlcalVarWidget::slot_changeGVarType(int, int currentColumn, int, int)
{
    requestGVarPage(typeOfColumn(currentColumn));
    for (int r = 0; r < 10; ++r) {
        m_valueEdits[r]->setEnabled(false);
        m_noteEdits[r]->setEnabled(false);
    }
    setEditing(false);
}

void NumerlcalVarWidget::slot_changeGVarCell(int, int, int previousRow, int previousColumn)
{
    if (!editing())
        return;
    QTableWidget *t = ui->tableWidgetGlobalVariant;
    disconnect(t, &QTableWidget::currentCellChanged, this, &NumerlcalVarWidget::slot_changeGVarCell);
    t->setCurrentCell(previousRow, previousColumn);
    connect(t, &QTableWidget::currentCellChanged, this, &NumerlcalVarWidget::slot_changeGVarCell);
}

void NumerlcalVarWidget::resetEditState()
{
    for (int r = 0; r < 10; ++r) {
        m_valueEdits[r]->setEnabled(false);
        m_valueEdits[r]->clearFocus();
        m_noteEdits[r]->setEnabled(false);
        m_noteEdits[r]->clearFocus();
    }
    ui->tableWidgetGlobalVariant->setCurrentCell(0, 0);
    setEditing(false);
    updatePageButtons();
}

void NumerlcalVarWidget::updatePageButtons()
{
    const QString text = ui->labelIndexOfGVariant->text();
    ui->m_pBtnGlobalVarUpPage->setEnabled(text != QLatin1String("1"));
    ui->m_pBtnGlobalVarDownPage->setEnabled(text != QLatin1String("99"));
}

void NumerlcalVarWidget::slot_showUpPageGVariant()
{
    resetEditState();
    const int a = ui->labelIndexOfGVariant->text().toInt();
    const int page = a <= 1 ? 1 : a > 100 ? 99 : a - 1;
    ui->labelIndexOfGVariant->setText(QString::number(page));
    requestGVarPage(selectedType());
    updatePageButtons();
}

void NumerlcalVarWidget::slot_showDownPageVariant()
{
    resetEditState();
    const int a = ui->labelIndexOfGVariant->text().toInt();
    const int page = a < 0 ? 1 : a > 98 ? 99 : a + 1;
    ui->labelIndexOfGVariant->setText(QString::number(page));
    requestGVarPage(selectedType());
    updatePageButtons();
}

void NumerlcalVarWidget::slot_variantJumptoPage()
{
    const QString text = ui->labelIndexOfGVariant->text();
    if (text.isEmpty())
        return;
    ui->labelIndexOfGVariant->setFocusPolicy(Qt::NoFocus);
    resetEditState();
    bool ok = false;
    int page = text.toInt(&ok);
    if (!ok) {
        SnackbarMessage::showMessage(tr("请输入数字！"), 3000, 2, true);
        ui->labelIndexOfGVariant->setText(QString::number(m_jumpPage));
        return;
    }
    page = page <= 0 ? 1 : page > 99 ? 99 : page;
    m_jumpPage = page;
    ui->labelIndexOfGVariant->setText(QString::number(page));
    requestGVarPage(selectedType());
    updatePageButtons();
}

void NumerlcalVarWidget::enterPage()
{
    if (!checkTechnicianLevel(App::userLevel, tr("全局数值")))
        return;
    currentWndPage = 21;
    emit sw_WidgetTitle(5, 2, 0);
    resetEditState();
    QTableWidget *head = ui->tableWidgetGlobalVariantHead;
    if (head->currentColumn() != 0)
        head->setCurrentCell(0, 0);
    else
        slot_changeGVarType(0, 0, 0, 0);
    m_refreshTimer->start(400);
}

void NumerlcalVarWidget::slot_returnToVarMainPage()
{
    currentWndPage = 19;
    m_refreshTimer->stop();
    emit sw_WidgetTitle(5, 0, 0);
    variableSelectWidget::getInstance();
}
