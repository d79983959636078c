#include "pointcomboxwidget.h"

#include "robot.h"
#include "teachboxwidgetfoundation.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>

namespace {

// The frames chosen last in any selector: a selector made after the one a
// closed page took with it starts from them. The first selector of the
// process starts from the robot's current tool and user frames.
int lastToolCoord = 0;
int lastUserCoord = 0;
bool firstConstruction = true;

QPointer<PointComboxWidget> &instance()
{
    static QPointer<PointComboxWidget> selector;
    return selector;
}

void select(QComboBox *box, int index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

} // namespace

QPointer<PointComboxWidget> PointComboxWidget::getInstance()
{
    if (!instance())
        instance() = new PointComboxWidget(TeachBoxWidgetFoundation::mainWindow().data());
    return instance();
}

PointComboxWidget::PointComboxWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PointComboxWidget"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_hand = new QComboBox(this);
    m_hand->setObjectName(QStringLiteral("leftOrRight"));
    m_hand->addItems({tr("无"), tr("左手"), tr("右手")});
    m_configuration = new QComboBox(this);
    m_configuration->setObjectName(QStringLiteral("configuration"));
    m_configuration->addItem(tr("当前"));
    for (int i = 0; i <= 8; ++i)
        m_configuration->addItem(tr("形态%1").arg(i));
    m_tool = new QComboBox(this);
    m_tool->setObjectName(QStringLiteral("toolCoord"));
    m_user = new QComboBox(this);
    m_user->setObjectName(QStringLiteral("userCoord"));
    m_tool->addItem(tr("无"));
    m_user->addItem(tr("无"));
    for (int i = 1; i <= 999; ++i) {
        m_tool->addItem(tr("工具手%1").arg(i));
        m_user->addItem(tr("用户%1").arg(i));
    }
    for (QComboBox *box : {m_hand, m_configuration, m_tool, m_user})
        layout->addWidget(box);
    qDebug().noquote() << QStringLiteral("创建PointComboxWidget界面 ");
    connect(m_tool, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [](int index) {
        if (index >= 0)
            lastToolCoord = index;
    });
    connect(m_user, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [](int index) {
        if (index >= 0)
            lastUserCoord = index;
    });
    if (firstConstruction) {
        firstConstruction = false;
        select(m_tool, Robot::getInstance()->toolNumber());
        select(m_user, Robot::getInstance()->userCoordNumber());
    } else {
        select(m_tool, lastToolCoord);
        select(m_user, lastUserCoord);
    }
    setPostureMode(0);
    hide();
}

PointComboxWidget::~PointComboxWidget()
{
    qDebug().noquote() << QStringLiteral("删除PointComboxWidget界面 ");
}

void PointComboxWidget::setCombosEnabled(bool enabled)
{
    for (QComboBox *box : {m_tool, m_user, m_configuration, m_hand})
        box->setEnabled(enabled);
}

void PointComboxWidget::setPostureMode(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    m_postureMode = mode;
    m_configuration->setVisible(mode == 1);
    m_hand->setVisible(mode == 2);
}

int PointComboxWidget::attributeValue(const QString &key) const
{
    if (key == QLatin1String("leftOrRight"))
        return m_hand->currentIndex();
    if (key == QLatin1String("configuration"))
        return m_configuration->currentIndex();
    // The frames are the ones chosen last in any selector.
    if (key == QLatin1String("toolcoord"))
        return lastToolCoord;
    if (key == QLatin1String("usercoord"))
        return lastUserCoord;
    return -1;
}

void PointComboxWidget::setLeftOrRight(int index) { select(m_hand, index); }
void PointComboxWidget::setConfiguration(int index) { select(m_configuration, index); }
void PointComboxWidget::setToolCoord(int index) { select(m_tool, index); }
void PointComboxWidget::setUserCoord(int index) { select(m_user, index); }
