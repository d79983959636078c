#include "logwidget.h"
#include <QRegularExpressionValidator>
#include "ui_logwidget.h"

#include "app.h"
#include "helpers.h"
#include "lineeditwidget.h"
#include "logsread.h"
#include "permissions.h"
#include "snackbarmessage.h"
#include "storagelinks.h"
#include "teachboxdatabase.h"

#include <QDebug>
#include <QHeaderView>
#include <QSqlQuery>
#include <QTimer>

namespace {

const char kEnabledStyle[] =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnNormal.png);color:rgb(255,255,255)}"
    "QPushButton:pressed{border-image: url(:/new/btnBackground/Resources/res/ButtonReturnDown.png);}";
const char kDisabledStyle[] =
    "QPushButton{border-image: url(:/new/btnBackground/Resources/res/ButtonMenuForbidden.png);color:rgb(255,255,255)}";

constexpr int kRowsPerPage = 10;

QString themeStyle(int index)
{
    return QStringLiteral("background-color:") + App::_pThemeColor.value(index) + QStringLiteral(";");
}

// Type names: the list filled by a query names type 0 "消息", pages reached
// by paging name it "调试".
QString typeName(int type, bool queried)
{
    switch (type) {
    case 0: return queried ? LogWidget::tr("消息") : LogWidget::tr("调试");
    case 1: return LogWidget::tr("操作");
    case 2: return LogWidget::tr("警告");
    case 3: return LogWidget::tr("错误");
    }
    return QString::number(type);
}

} // namespace

LogWidget::LogWidget(QWidget *parent)
    : QStackedWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("LogWidget"), this, 1)
    , ui(new Ui::LogWidget)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    currentPage = 1;

    for (QPushButton *button : {ui->l_clearButton, ui->l_detailButton, ui->l_logoutButton, ui->l_pageupButton,
                                ui->l_pagedownButton, ui->l_pagebackButton, ui->l_lastoneButton,
                                ui->l_nextoneButton})
        button->setStyleSheet(QString::fromLatin1(kEnabledStyle));
    ui->l_pageupButton->setFocusPolicy(Qt::ClickFocus);
    ui->l_pagedownButton->setFocusPolicy(Qt::ClickFocus);

    ui->widget_13->setStyleSheet(themeStyle(1));
    ui->widget_14->setStyleSheet(themeStyle(1));
    ui->dragPage->setStyleSheet(themeStyle(2));
    ui->dragPage_2->setStyleSheet(themeStyle(2));

    const QList<QPair<QString, int>> periods = {{tr("1日"), 1},  {tr("3日"), 3},  {tr("7日"), 7},  {tr("15日"), 15},
                                                {tr("1月"), 30}, {tr("3月"), 90}, {tr("6月"), 180}};
    ui->l_dayComboBox->clear();
    for (const auto &period : periods)
        ui->l_dayComboBox->addItem(period.first, period.second);
    const QList<QPair<QString, int>> types = {
        {tr("全部"), 10}, {tr("消息"), 0}, {tr("操作"), 1}, {tr("警告"), 2}, {tr("错误"), 3}};
    ui->l_typeComboBox->clear();
    for (const auto &type : types)
        ui->l_typeComboBox->addItem(type.first, type.second);
    ui->l_dayComboBox->setCurrentIndex(0);
    ui->l_typeComboBox->setCurrentIndex(0);

    QTableWidget *table = ui->l_LogTableWidget;
    table->setColumnCount(3);
    table->setRowCount(kRowsPerPage);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setEnabled(false);
    table->verticalHeader()->setVisible(false);
    table->setStyleSheet(QStringLiteral("border-width:0px;border-style:outset"));
    table->horizontalHeader()->setStyleSheet(QStringLiteral("border-width:0px;border-style:outset"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    const bool large = screenMode == 1;
    // The enlarged layout scales every geometry by 1.28 (adjustLayout), which
    // takes the table from 695 by 402 to 890 by 515; widths and heights of
    // columns and rows are not geometry and are set for the layout here.
    table->resize(695, 402);
    // The time column is as wide as a whole time stamp in the table's font
    // (the type column keeps its width, the text column takes the rest), so
    // the time of day is never cut off whatever the font's metrics.
    const int tableWidth = large ? 888 : 694;
    const int typeWidth = large ? 120 : 94;
    const int timeWidth = qMax(large ? 256 : 200,
                               table->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + 24);
    const int widths[] = {typeWidth, tableWidth - typeWidth - timeWidth, timeWidth};
    for (int column = 0; column < 3; ++column)
        table->setColumnWidth(column, widths[column]);
    for (int row = 0; row < kRowsPerPage; ++row) {
        table->setRowHeight(row, large ? 45 : 35);
        for (int column = 0; column < 3; ++column)
            table->setItem(row, column, new QTableWidgetItem);
    }
    table->setHorizontalHeaderLabels({tr("类型"), tr("日志内容"), tr("时间")});
    table->setCurrentCell(0, 0);

    connect(ui->l_clearButton, &QPushButton::clicked, this, &LogWidget::slot_clearLog);
    connect(ui->l_detailButton, &QPushButton::clicked, this, &LogWidget::slot_showLogPage2);
    connect(ui->l_nextoneButton, &QPushButton::clicked, this, &LogWidget::slot_showLogPage2nextone);
    connect(ui->l_lastoneButton, &QPushButton::clicked, this, &LogWidget::slot_showLogPage2lastone);
    connect(ui->l_pagebackButton, &QPushButton::clicked, this, &LogWidget::slot_returnLogPage1);
    connect(ui->l_pagedownButton, &QPushButton::clicked, this, &LogWidget::slot_logPageDown);
    connect(ui->l_pageupButton, &QPushButton::clicked, this, &LogWidget::slot_logPageUp);
    connect(ui->l_dayComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LogWidget::slot_inquireLog);
    connect(ui->l_typeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LogWidget::slot_inquireLog);
    connect(table, &QTableWidget::currentCellChanged, this, &LogWidget::slot_updateButtonSet);
    connect(ui->l_currentPageLineedit, &DigitalLineEdit::finishType, this, &LogWidget::slot_logJumpToPage);
    // A page number: digits only, so the keypad offers neither minus nor
    // point and a hardware keyboard cannot type them.
    ui->l_currentPageLineedit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,6}")), ui->l_currentPageLineedit));
    ui->l_currentPageLineedit->setProperty("inputRule", tr("页码只能是数字"));
    // The shared prompt's answers to the clear-log question.
    if (StorageLinks::prompt().connectClearLogAnswers)
        StorageLinks::prompt().connectClearLogAnswers(this, [this] { slot_sureClearLog(); },
                                                      [this] { slot_sureCancelClearLog(); });
    connect(ui->l_logoutButton, &QPushButton::clicked, this, &LogWidget::exportLog);
    if (StorageLinks::mainWindow().connectShowLogs)
        StorageLinks::mainWindow().connectShowLogs(this, [this](int logType) { slot_showLogsWidget(logType); });
    qDebug().noquote() << QStringLiteral("创建日志页面");
    adjustLayout();
}

LogWidget::~LogWidget()
{
    qDebug().noquote() << QStringLiteral("删除日志页面");
    ui->l_LogTableWidget->clearContents();
    delete ui;
}

QPointer<LogWidget> LogWidget::getInstance()
{
    static QPointer<LogWidget> instance;
    instance = qobject_cast<LogWidget *>(TeachBoxWidgetFoundation::findMainPage(QStringLiteral("LogWidget")).data());
    if (!instance) {
        instance = new LogWidget(nullptr);
        instance->setParent(TeachBoxWidgetFoundation::mainWindow());
    }
    instance->move(TeachBoxWidgetFoundation::pageOriginX, TeachBoxWidgetFoundation::pageOriginY);
    instance->raise();
    instance->show();
    raiseFloatingWidgets();
    return instance;
}

void LogWidget::setButtonEnabled(QWidget *button, bool enabled)
{
    button->setEnabled(enabled);
    button->setStyleSheet(QString::fromLatin1(enabled ? kEnabledStyle : kDisabledStyle));
}

// ------------------------------------------------------------- list page ----

void LogWidget::slot_showLogsWidget(int typeIndex)
{
    if (StorageLinks::showWindow)
        StorageLinks::showWindow(10);
    // The window switch above brings up the page that hosts the log; until
    // that host exists it is only a stand-in, and the log stays on top.
    raise();
    show();
    setCurrentIndex(0);
    selectTypeFilter(typeIndex);
    slot_inquireLog();
}

void LogWidget::selectTypeFilter(int typeIndex)
{
    if (StorageLinks::mainWindow().showTitle)
        StorageLinks::mainWindow().showTitle(1, 12, 0);
    ui->l_typeComboBox->setCurrentIndex(typeIndex);
}

void LogWidget::slot_inquireLog()
{
    ui->l_currentPageLineedit->setFocusPolicy(Qt::NoFocus);
    ui->l_currentPageLineedit->setText(QStringLiteral("1"));
    currentPage = 1;
    setButtonEnabled(ui->l_pageupButton, false);
    setButtonEnabled(ui->l_pagedownButton, true);

    const int days = ui->l_dayComboBox->currentData().toInt();
    const int logType = ui->l_typeComboBox->currentData().toInt();
    QSqlQuery result = LogsRead::getInstance()->readLogs(days, logType);
    const int rows = result.last() ? result.at() + 1 : 0;
    const int total = qMax(1, (rows + kRowsPerPage - 1) / kRowsPerPage);
    ui->l_sumPagelabel->setText(QString::number(total));
    if (total == 1)
        setButtonEnabled(ui->l_pagedownButton, false);
    fillRows(0, true);
    slot_updateButtonSet(0, 0, 0, 0);
}

void LogWidget::fillRows(int firstRow, bool queried)
{
    QSqlQuery result = LogsRead::getInstance()->query();
    QTableWidget *table = ui->l_LogTableWidget;
    for (int row = 0; row < kRowsPerPage; ++row) {
        const bool present = result.seek(firstRow + row);
        table->item(row, 0)->setText(present ? typeName(result.value(2).toInt(), queried) : QString());
        table->item(row, 1)->setText(present ? result.value(1).toString() : QString());
        table->item(row, 2)->setText(present ? result.value(3).toString() : QString());
    }
}

void LogWidget::showLogPage(int page)
{
    slot_updateButtonSet(0, 0, 0, 0);
    const int total = ui->l_sumPagelabel->text().toInt();
    if (page < 1)
        page = 1;
    if (page > total)
        page = qMax(1, total);
    setButtonEnabled(ui->l_pageupButton, page != 1);
    setButtonEnabled(ui->l_pagedownButton, page != total);
    ui->l_currentPageLineedit->setText(QString::number(page));
    currentPage = page;
    fillRows((page - 1) * kRowsPerPage, false);
    updateDetailButton();
}

void LogWidget::updateDetailButton()
{
    const int row = ui->l_LogTableWidget->currentRow();
    QTableWidgetItem *text = row >= 0 ? ui->l_LogTableWidget->item(row, 1) : nullptr;
    setButtonEnabled(ui->l_detailButton, text && !text->text().isEmpty());
}

int LogWidget::pageFieldNumber() const
{
    return ui->l_currentPageLineedit->text().toInt();
}

bool LogWidget::lastPageShown() const
{
    return ui->l_currentPageLineedit->text() == ui->l_sumPagelabel->text();
}

void LogWidget::slot_logPageDown()
{
    showLogPage(pageFieldNumber() + 1);
}

void LogWidget::slot_logPageUp()
{
    showLogPage(pageFieldNumber() - 1);
}

void LogWidget::slot_logJumpToPage()
{
    ui->l_currentPageLineedit->setFocusPolicy(Qt::NoFocus);
    bool ok = false;
    const int page = ui->l_currentPageLineedit->text().trimmed().toInt(&ok, 10);
    const int total = qMax(1, ui->l_sumPagelabel->text().toInt());
    if (ok && page >= 1 && page <= total) {
        showLogPage(page);
        return;
    }
    // A refused page number says why; the page shown stays.
    if (ok)
        SnackbarMessage::showMessage(tr("页码超出范围，请输入1到%1之间的页码").arg(total), 3000, 4, false);
    else
        SnackbarMessage::showMessage(tr("请输入数字！"), 3000, 2, true);
    ui->l_currentPageLineedit->setText(QString::number(currentPage));
}

void LogWidget::slot_updateButtonSet(int, int, int, int)
{
    QTableWidgetItem *item = ui->l_LogTableWidget->currentItem();
    if (!item)
        return;
    setButtonEnabled(ui->l_detailButton, !item->text().isEmpty());
}

// ---------------------------------------------------------- clearing ----

void LogWidget::slot_clearLog()
{
    if (!checkTechnicianLevel(App::userLevel, tr("清空日志")))
        return;
    if (App::pendingOperation == 5 || App::configFileMismatch) {
        SnackbarMessage::showMessage(pendingOperationText(), 3000, 4, false);
        return;
    }
    if (StorageLinks::prompt().show)
        StorageLinks::prompt().show(72, QString());
    App::pendingOperation = 9;
    ui->l_logoutButton->setEnabled(false);
    ui->l_pageupButton->setEnabled(false);
    ui->l_pagedownButton->setEnabled(false);
}

void LogWidget::slot_sureCancelClearLog()
{
    ui->l_logoutButton->setEnabled(true);
    ui->l_pageupButton->setEnabled(true);
    ui->l_pagedownButton->setEnabled(true);
}

void LogWidget::slot_sureClearLog()
{
    ui->l_logoutButton->setEnabled(true);
    ui->l_pageupButton->setEnabled(true);
    ui->l_pagedownButton->setEnabled(true);
    TeachboxDatabase::getInstance()->removeTeachboxDb();
    SnackbarMessage::showMessage(tr("正在重启,请勿操作"), 5000, 1, true);
    // The message shows first, then the files are committed, then the
    // restart: each step on a timer so the screen keeps drawing meanwhile.
    QTimer::singleShot(kClearFlushDelayMs, this, [this] {
        flushFileSystem();
        QTimer::singleShot(kClearRebootDelayMs, this, [] { rebootDevice(); });
    });
}

void LogWidget::exportLog()
{
    // The rights text gives the export to technicians and managers.
    if (!checkTechnicianLevel(App::userLevel, tr("导出日志")))
        return;
    if (StorageLinks::exportControllerLog)
        StorageLinks::exportControllerLog();
}

// ----------------------------------------------------------- detail page ----

void LogWidget::showDetailRow(int row)
{
    QTableWidget *table = ui->l_LogTableWidget;
    ui->l_detailLabel->setText(table->item(row, 1)->text());
    ui->l_detailTimeLabel->setText(table->item(row, 2)->text());
    ui->l_detailTypeLabel->setText(table->item(row, 0)->text());
    setStepButtons(row);
    expandServoErrorDetail();
}

void LogWidget::setStepButtons(int row)
{
    QTableWidget *table = ui->l_LogTableWidget;
    const bool nextEmpty = row + 1 >= kRowsPerPage || table->item(row + 1, 0)->text().isEmpty();
    setButtonEnabled(ui->l_nextoneButton, !(lastPageShown() && nextEmpty));
    setButtonEnabled(ui->l_lastoneButton, !(pageFieldNumber() == 1 && row == 0));
}

void LogWidget::slot_showLogPage2()
{
    const int row = ui->l_LogTableWidget->currentRow();
    if (row < 0 || ui->l_LogTableWidget->item(row, 0)->text().isEmpty())
        return;
    setCurrentIndex(1);
    showDetailRow(row);
}

void LogWidget::slot_showLogPage2nextone()
{
    setCurrentIndex(1);
    QTableWidget *table = ui->l_LogTableWidget;
    const int row = qMax(0, table->currentRow());
    int target = row + 1;
    if (row == kRowsPerPage - 1) {
        slot_logPageDown();
        target = 0;
    }
    if (table->item(target, 0)->text().isEmpty())
        return;
    table->setCurrentCell(target, qMax(0, table->currentColumn()));
    showDetailRow(target);
}

void LogWidget::slot_showLogPage2lastone()
{
    setCurrentIndex(1);
    QTableWidget *table = ui->l_LogTableWidget;
    const int row = qMax(0, table->currentRow());
    int target = row - 1;
    if (row == 0) {
        slot_logPageUp();
        target = kRowsPerPage - 1;
    }
    if (table->item(target, 0)->text().isEmpty())
        return;
    table->setCurrentCell(target, qMax(0, table->currentColumn()));
    showDetailRow(target);
}

void LogWidget::slot_returnLogPage1()
{
    setCurrentIndex(0);
}

bool LogWidget::isServoErrorText(const QString &text)
{
    return text.left(7) == QStringLiteral("错误： 机器人") && text.mid(8, 4) == QStringLiteral("伺服错误");
}

void LogWidget::expandServoErrorDetail()
{
    const int row = ui->l_LogTableWidget->currentRow();
    if (row < 0)
        return;
    const QString text = ui->l_LogTableWidget->item(row, 1)->text();
    if (!isServoErrorText(text))
        return;
    QString detail = text + QStringLiteral("\r\n\r\n");
    const int open = text.indexOf(QLatin1Char('('));
    const int close = text.indexOf(QLatin1Char(')'));
    // Without a bracketed code list there is nothing to look up.
    if (open >= 0) {
        const QString beforeClose = close >= 0 ? text.left(close) : text;
        const QStringList codes = beforeClose.mid(beforeClose.indexOf(QLatin1Char('(')) + 1).split(QLatin1Char(' '));
        const QChar robot = text.at(7);
        for (int axis = 0; axis < codes.size(); ++axis) {
            if (robot < QLatin1Char('1') || robot > QLatin1Char('4'))
                continue;
            appendAxisServoError(detail, axis, App::servoNameLists[robot.digitValue() - 1], codes);
        }
    }
    ui->l_detailLabel->setText(detail);
}

void LogWidget::appendAxisServoError(QString &detail, int axis, const QStringList &tables, const QStringList &codes)
{
    if (axis >= tables.size() || axis >= codes.size() || codes.at(axis) == QLatin1String("0000"))
        return;
    QSqlQuery result = LogsRead::getInstance()->readServoError(tables.at(axis), codes.at(axis));
    if (result.seek(0)) {
        detail += QStringLiteral("\r\n轴%1 出现错误：").arg(axis + 1) + result.value(0).toString();
        return;
    }
    SnackbarMessage::showMessage(tr("数据库ServoError 中表 %1 未查询到 %2").arg(tables.at(axis), codes.at(axis)), -1, 1,
                                 true);
}

// ----------------------------------------------------------------- layout ----

void LogWidget::adjustLayout()
{
    if (screenMode != 1)
        return;
    for (int i = 0; i < count(); ++i)
        widget(i)->setFixedSize(size());
    const QList<QWidget *> skipped = findComboBoxChildren(this);
    scaleWidget(this, 1.28, 1.28);
    for (QWidget *child : findChildren<QWidget *>()) {
        if (!skipped.contains(child))
            scaleWidget(child, 1.28, 1.28);
    }
}
