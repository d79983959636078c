#include <QDebug>
#include "variablereview.h"
#include "ui_variablereview.h"

#include "app.h"
#include "currentrobot.h"
#include "helpers.h"
#include "jsonpayload.h"
#include "lineeditwidget.h"
#include "monitorpage.h"
#include "robot.h"
#include "runningstatepages.h"
#include "screenevents.h"
#include "showrunningstatewidget.h"
#include "jsonread.h"

#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

std::function<ReviewedProgram()> VariableReview::programSource = openProgramVariables;

namespace {
QPointer<VariableReview> s_variableReviewPage;
const char *const prefixes[6] = {"GI", "GD", "GB", "I", "D", "B"};
const int typeCodes[6] = {2, 3, 1, 2, 3, 1};

QString variableName(int category, int number)
{
    const QString prefix = QLatin1String(prefixes[qBound(1, category, 6) - 1]);
    return prefix + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}
} // namespace

QPointer<VariableReview> VariableReview::getInstance() { return openRunningStatePage(s_variableReviewPage); }
QPointer<VariableReview> VariableReview::existing() { return s_variableReviewPage; }

VariableReview::VariableReview(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VariableReview)
{
    ui->setupUi(this);
    qDebug().noquote() << QStringLiteral("创建 VariableReview");
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    const QString base = QStringLiteral("border: 1px solid rgb(124, 124, 124);background-color: qconicalgradient(cx:0.5, cy:0.522909, angle:179.9, "
                                        "stop:0.494318 rgba(235, 235, 235,255), stop:0.5 rgba(244, 244, 244, 255));border-radius:5px;");
    selectedStyle = base + QStringLiteral("color:#3eceef;");
    normalStyle = base + QStringLiteral("color:#111111;");
    initWidgetLists();
    ui->m_pLblJobName->setFont(makeFont(10, 50));
    ShowRunningStateWidget *container = ShowRunningStateWidget::getInstance();
    pageIndices = container->reviewVariables();
    while (pageIndices.size() < 6)
        pageIndices << QStringLiteral("0");
    pollTimer = new QTimer(this);
    ui->jumpEdit->setText(QStringLiteral("1"));
    ui->jumpEdit->setFont(makeFont(12, 50));
    applySavedCategory();
    connect(pollTimer, &QTimer::timeout, this, &VariableReview::slot_getVariableValue);
    connect(ui->cmd_back, &QToolButton::clicked, this, &VariableReview::slot_returnShowRunningStateWidget);
    // The global-variable page shows the same variables: this review closes.
    connect(ScreenEvents::instance(), &ScreenEvents::globalVariablesOpened, this,
            &VariableReview::slot_returnShowRunningStateWidget);
    connect(ui->pageup, &QPushButton::clicked, this, &VariableReview::slot_pageUp);
    connect(ui->pagedown, &QPushButton::clicked, this, &VariableReview::slot_pagedown);
    connect(ui->jumpEdit, &DigitalLineEdit::finishType, this, &VariableReview::slot_pagejump);
    connect(Robot::getInstance(), &Robot::robot_get_oneglobalVariant, this, &VariableReview::slot_receiveGloableVariantValue);
    connect(Robot::getInstance(), &Robot::robot_receiveLocalVariantValue, this, &VariableReview::slot_receiveVariantValue);
    pollTimer->start(400);
    if (App::uiLanguage == 1)
        for (QWidget *w : {static_cast<QWidget *>(ui->label_2), static_cast<QWidget *>(ui->label), static_cast<QWidget *>(ui->label_4),
                           static_cast<QWidget *>(ui->pageup), static_cast<QWidget *>(ui->pagedown)})
            w->setFont(makeFont(10, 50));
}

VariableReview::~VariableReview() { delete ui; }

void VariableReview::initWidgetLists()
{
    for (int i = 1; i <= 10; ++i) {
        names << findChild<QLabel *>(QStringLiteral("name_%1").arg(i));
        values << findChild<QLabel *>(QStringLiteral("value_%1").arg(i));
        names.last()->setFont(makeFont(12, 50));
        values.last()->setFont(makeFont(12, 50));
    }
    buttons = {ui->GI, ui->GD, ui->GB, ui->INT, ui->DOUB, ui->BOOL};
}

void VariableReview::applySavedCategory()
{
    const int c = ShowRunningStateWidget::getInstance()->reviewCategory();
    if (c >= 1 && c <= 6)
        choose(c);
    initNameList();
}

void VariableReview::saveReviewState()
{
    ShowRunningStateWidget *container = ShowRunningStateWidget::getInstance();
    container->setReviewVariables(pageIndices);
    container->setReviewCategory(m_category);
}

int VariableReview::index() const { return pageIndices.value(m_category - 1).toInt(); }
void VariableReview::setIndex(int value) { pageIndices[m_category - 1] = QString::number(value); }

void VariableReview::resetButton(int num)
{
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setStyleSheet(i == num ? selectedStyle : normalStyle);
}

void VariableReview::choose(int category)
{
    resetButton(category - 1);
    m_category = category;
    ui->page->setText(isGlobal() ? QStringLiteral("/99") : QStringLiteral("/10"));
    ui->jumpEdit->setText(QString::number(index() + 1));
    for (QLabel *v : qAsConst(values))
        v->setText(QStringLiteral("0"));
    initNameList();
}

void VariableReview::on_GI_clicked() { choose(1); }
void VariableReview::on_GD_clicked() { choose(2); }
void VariableReview::on_GB_clicked() { choose(3); }
void VariableReview::on_INT_clicked() { choose(4); }
void VariableReview::on_DOUB_clicked() { choose(5); }
void VariableReview::on_BOOL_clicked() { choose(6); }

void VariableReview::initNameList()
{
    const int p = index();
    for (int i = 0; i < 10; ++i) {
        names[i]->setText(variableName(m_category, p * 10 + 1 + i));
        names[i]->setFont(makeFont(isGlobal() ? 10 : 12, 50));
    }
    if (isGlobal())
        ui->m_pLblJobName->clear();
    else
        ui->m_pLblJobName->show();
}

void VariableReview::slot_pageUp()
{
    int p = index() - 1;
    if (p < 0)
        p = lastIndex();
    setIndex(p);
    initNameList();
    ui->jumpEdit->setText(QString::number(p + 1));
}

void VariableReview::slot_pagedown()
{
    int p = index() + 1;
    if (p > lastIndex())
        p = 0;
    setIndex(p);
    initNameList();
    ui->jumpEdit->setText(QString::number(p + 1));
}

void VariableReview::slot_pagejump()
{
    const int n = ui->jumpEdit->text().toInt() - 1;
    if (n < 0 || n > lastIndex()) {
        ui->jumpEdit->setText(QString::number(index() + 1));
        return;
    }
    setIndex(n);
    initNameList();
}

void VariableReview::slot_getVariableValue()
{
    if (!isVisible())
        return;
    Robot *robot = Robot::getInstance();
    ReviewedProgram program;
    if (!isGlobal()) {
        if (programSource)
            program = programSource();
        if (!program.open)
            return;
        if (program.name.isEmpty())
            ui->m_pLblJobName->clear();
        else
            ui->m_pLblJobName->setText(tr("当前程序: ") + program.name);
        ui->m_pLblJobName->show();
    }
    for (QLabel *v : qAsConst(values))
        v->setAlignment(Qt::AlignCenter);
    const int type = typeCodes[m_category - 1];
    if (isGlobal()) {
        for (QLabel *n : qAsConst(names)) {
            Json::Value v;
            v["varType"] = type;
            v["varName"] = n->text().toStdString();
            robot->sendCommand(0x560B, JsonPayload::toBytes(v));
        }
        return;
    }
    if (robot->servoStatus() != 3) {
        // The program's own declarations while the servo does not run.
        bool wide = false;
        if (m_category == 5)
            for (double d : qAsConst(program.doubles))
                wide = wide || QString::number(d, 'f', 4).size() > 8;
        for (int i = 0; i < 10; ++i) {
            const QString name = names[i]->text();
            QString text = QStringLiteral("0");
            if (m_category == 4 && program.ints.contains(name))
                text = QString::number(program.ints.value(name));
            else if (m_category == 5 && program.doubles.contains(name))
                text = QString::number(program.doubles.value(name), 'f', 4);
            else if (m_category == 6 && program.bools.contains(name))
                text = program.bools.value(name) ? QStringLiteral("1") : QStringLiteral("0");
            values[i]->setText(text);
            if (wide)
                values[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        return;
    }
    for (QLabel *n : qAsConst(names)) {
        Json::Value v = JsonPayload::robotBody(currentRobotNumber());
        v["varname"] = n->text().toStdString();
        v["vartype"] = type;
        robot->sendCommand(0x5618, JsonPayload::toBytes(v));
    }
}

void VariableReview::slot_receiveGloableVariantValue(const QByteArray data)
{
    Json::Value v;
    if (!JsonPayload::parse(data, v) || !v.isObject() || !isGlobal() || !JsonRead::member(v, "varName").isString())
        return;
    const QString name = JsonRead::textOf(v, "varName");
    const Json::Value value = v["varValue"];
    const QString text = m_category == 2 ? QString::number(JsonRead::toDouble(value), 'f', 4)
                                         : QString::number(JsonRead::toInt(value));
    for (int i = 0; i < 10; ++i)
        if (names[i]->text() == name)
            values[i]->setText(text);
}

void VariableReview::slot_receiveVariantValue(QByteArray data)
{
    Json::Value v;
    if (!JsonPayload::parse(data, v) || !v.isObject())
        return;
    if (!JsonRead::has(v, "varname") || !JsonRead::has(v, "jobname") || !JsonRead::has(v, "vartype") || !JsonRead::has(v, "value"))
        return;
    if (Robot::getInstance()->servoStatus() != 3 || !JsonRead::member(v, "varname").isString())
        return;
    const int type = JsonRead::toInt(v["vartype"]);
    QString text;
    if (type == 1 || type == 2)
        text = QString::number(JsonRead::toInt(v["value"]));
    else if (type == 3)
        text = QString::number(JsonRead::toDouble(v["value"]), 'f', 4);
    else
        return;
    const QString name = JsonRead::textOf(v, "varname");
    for (int i = 0; i < 10; ++i)
        if (names[i]->text() == name)
            values[i]->setText(text);
}

void VariableReview::slot_returnShowRunningStateWidget()
{
    saveReviewState();
    close();
}

QString VariableReview::nameText(int cell) const { return names.value(cell) ? names[cell]->text() : QString(); }
QString VariableReview::valueText(int cell) const { return values.value(cell) ? values[cell]->text() : QString(); }
