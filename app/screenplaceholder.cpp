#include "screenplaceholder.h"


#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ScreenPlaceholder::ScreenPlaceholder(const QString &pageName, const QString &title, QWidget *parent, int pageType)
    : QWidget(parent)
    , TeachBoxWidgetFoundation(pageName, this, pageType)
    , m_title(title)
{
    setObjectName(pageName);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color: #dbf1f8;"));
    resize(714, 504);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("label_placeholderTitle"));
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    auto *back = new QPushButton(tr("返回"), this);
    back->setObjectName(QStringLiteral("pushButton_return"));
    connect(back, &QPushButton::clicked, this, &ScreenPlaceholder::returnRequested);
    layout->addWidget(label, 1);
    layout->addWidget(back, 0, Qt::AlignRight);
    qDebug().noquote() << "创建" << pageName;
}

ScreenPlaceholder::~ScreenPlaceholder()
{
    qDebug().noquote() << "删除" << objectName();
}

ScreenPlaceholder *ScreenPlaceholder::open(const QString &pageName, const QString &title, QWidget *host)
{
    auto *page = qobject_cast<ScreenPlaceholder *>(TeachBoxWidgetFoundation::findMainPage(pageName).data());
    if (!page) {
        QWidget *parent = TeachBoxWidgetFoundation::mainWindow();
        if (!parent)
            parent = host;
        page = new ScreenPlaceholder(pageName, title, parent);
        page->setAttribute(Qt::WA_DeleteOnClose);
        if (parent == TeachBoxWidgetFoundation::mainWindow().data())
            page->move(pageOriginX, pageOriginY);
    }
    page->raise();
    page->show();
    return page;
}
