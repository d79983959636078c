#include "followerrorwidget.h"
#include "ui_followerrorwidget.h"

#include "app.h"
#include "axisrows.h"
#include "helpers.h"
#include "monitorpage.h"
#include "robot.h"
#include "runningstatepages.h"

#include <QDebug>
#include <QToolButton>

namespace {
QPointer<FollowErrorWidget> s_followErrorPage;

QStringList errorRowNames(const QString &prefix)
{
    QStringList out;
    for (int i = 1; i <= 7; ++i)
        out << prefix + QStringLiteral("J%1").arg(i);
    for (int i = 1; i <= 5; ++i)
        out << prefix + QStringLiteral("O%1").arg(i);
    return out;
}
} // namespace

QPointer<FollowErrorWidget> FollowErrorWidget::getInstance() { return openRunningStatePage(s_followErrorPage); }

FollowErrorWidget::FollowErrorWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FollowErrorWidget)
{
    ui->setupUi(this);
    qDebug().noquote() << QStringLiteral("创建 FollowErrorWidget 界面");
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    applyRunningStateTheme(ui->widget_2);
    valueLabels = labelsByName(this, errorRowNames(QStringLiteral("curError")));
    maxLabels = labelsByName(this, errorRowNames(QStringLiteral("maxError")));
    nameLabels = labelsByName(this, errorRowNames(QStringLiteral("label_")));

    MonitorExchange ex;
    ex.request = 0x2A08;
    ex.payload = currentRobotPayload;
    ex.reply = &Robot::robotReceivedPosOver;
    ex.beforeSend = [this] { updateRowVisibility(); };
    const struct { const char *cur, *max; int rows; int first; const char *prefix; } pairs[] = {
        {"trackingError", "MaxTrackingError", 7, 0, "J"},
        {"trackingErrorSync", "MaxTrackingErrorSync", 5, 0, "O"},
    };
    for (const auto &p : pairs) {
        for (int i = 0; i < p.rows; ++i) {
            const QString axis = QLatin1String(p.prefix) + QString::number(i + 1);
            MonitorRow cur{QLatin1String(p.cur), i, QStringLiteral("curError") + axis, MonitorFormat::Integer};
            cur.requireKey = true;
            cur.alsoRequire = QLatin1String(p.max);
            MonitorRow max{QLatin1String(p.max), i, QStringLiteral("maxError") + axis, MonitorFormat::Integer};
            max.requireKey = true;
            max.alsoRequire = QLatin1String(p.cur);
            ex.rows << cur << max;
        }
    }
    m_binding = new MonitorBinding(this, Robot::getInstance(), {ex});
    connect(ui->FollowError_back, &QToolButton::clicked, this, &FollowErrorWidget::slot_returnShowRunningStateWidget);
    if (App::uiLanguage == 1)
        ui->label_maxerror->setFont(makeFont(12, 50));
    for (int i = 0; i < 12; ++i) {
        valueLabels[i]->hide();
        maxLabels[i]->hide();
        nameLabels[i]->hide();
    }
    scaleToLargeScreen(this);
}

FollowErrorWidget::~FollowErrorWidget()
{
    qDebug().noquote() << QStringLiteral("删除 FollowErrorWidget 界面 ");
    delete ui;
}

void FollowErrorWidget::updateRowVisibility()
{
    Robot *robot = Robot::getInstance();
    const QVector<bool> rows = AxisRows::visibleRows(robot->robotType, robot->syncAxisCount());
    for (int i = 0; i < 12; ++i) {
        valueLabels[i]->setVisible(rows[i]);
        maxLabels[i]->setVisible(rows[i]);
        nameLabels[i]->setVisible(rows[i]);
    }
}

bool FollowErrorWidget::rowShown(int row) const
{
    return nameLabels.value(row) && !nameLabels[row]->isHidden();
}

void FollowErrorWidget::slot_returnShowRunningStateWidget() { close(); }
