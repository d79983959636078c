#include "screenplaceholder.h"

#include "helpers.h"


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
    layout->setContentsMargins(20, 20, 20, 20);
    auto *label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("label_placeholderTitle"));
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setFont(makeFont(20, 75));
    // Plainly not a broken or empty screen: the operator is told that this
    // screen is not in the program yet.
    auto *note = new QLabel(tr("此界面尚未实现"), this);
    note->setObjectName(QStringLiteral("label_placeholderNote"));
    note->setAlignment(Qt::AlignCenter);
    note->setTextFormat(Qt::PlainText);
    note->setFont(makeFont(14, 50));
    auto *back = new QPushButton(tr("返回"), this);
    back->setObjectName(QStringLiteral("pushButton_return"));
    back->setFont(makeFont(14, 50));
    back->setFixedSize(120, 44);
    connect(back, &QPushButton::clicked, this, &ScreenPlaceholder::returnRequested);
    layout->addStretch(1);
    layout->addWidget(label);
    layout->addWidget(note);
    layout->addStretch(1);
    layout->addWidget(back, 0, Qt::AlignRight | Qt::AlignBottom);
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
