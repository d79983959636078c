#include "pointcomboxwidget.h"

#include "teachboxwidgetfoundation.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace {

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
    m_tool->setObjectName(QStringLiteral("toolcoord"));
    m_user = new QComboBox(this);
    m_user->setObjectName(QStringLiteral("usercoord"));
    m_tool->addItem(tr("无"));
    m_user->addItem(tr("无"));
    for (int i = 1; i <= 999; ++i) {
        m_tool->addItem(tr("工具手%1").arg(i));
        m_user->addItem(tr("用户%1").arg(i));
    }
    for (QComboBox *box : {m_hand, m_configuration, m_tool, m_user})
        layout->addWidget(box);
    setPostureMode(0);
    hide();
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
    if (key == QLatin1String("toolcoord"))
        return m_tool->currentIndex();
    if (key == QLatin1String("usercoord"))
        return m_user->currentIndex();
    return -1;
}

void PointComboxWidget::setLeftOrRight(int index) { select(m_hand, index); }
void PointComboxWidget::setConfiguration(int index) { select(m_configuration, index); }
void PointComboxWidget::setToolCoord(int index) { select(m_tool, index); }
void PointComboxWidget::setUserCoord(int index) { select(m_user, index); }
