#include "placeholderpage.h"

#include "mainwindowlogic.h"
#include "teachboxwidgetfoundation.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

class StandInScreen : public QWidget, public TeachBoxWidgetFoundation
{
public:
    StandInScreen(QWidget *parent, int windType)
        : QWidget(parent),
          TeachBoxWidgetFoundation(QStringLiteral("PlaceholderPage%1").arg(windType), QPointer<QWidget>(this), 0)
    {
        setObjectName(QStringLiteral("PlaceholderPage%1").arg(windType));
        setAttribute(Qt::WA_StyledBackground, true);
        setStyleSheet(QStringLiteral("QWidget#%1 { background: transparent; }").arg(objectName()));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 24, 24, 24);
        auto *title = new QLabel(PlaceholderPage::titleOf(windType), this);
        title->setObjectName(QStringLiteral("placeholderTitle"));
        title->setAlignment(Qt::AlignCenter);
        title->setStyleSheet(QStringLiteral("color: #467483; font-size: 26px; font-weight: bold;"
                                            "border: 2px dashed #9BD0E2; border-radius: 12px; padding: 24px;"));
        layout->addStretch(1);
        layout->addWidget(title, 0, Qt::AlignCenter);
        layout->addStretch(2);
    }
};

} // namespace

PlaceholderPage::PlaceholderPage(QWidget *pageArea) : QWidget(pageArea)
{
    setObjectName(QStringLiteral("placeholderPages"));
    setGeometry(pageArea->rect());
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    show();
}

QString PlaceholderPage::titleOf(int windType)
{
    int kind = windType, index = 0;
    switch (windType) {
    case 10: kind = 1; index = 12; break;
    case 11: kind = 8; index = 77; break;
    default: break;
    }
    return MainWindowLogic::titleFor(kind, index, 0, false, QString()).path;
}

void PlaceholderPage::showWindow(int windType)
{
    QPointer<QWidget> &page = m_pages[windType];
    if (!page) {
        page = new StandInScreen(this, windType);
        page->setGeometry(rect());
    }
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        if (it.value() && it.key() != windType)
            it.value()->hide();
    }
    page->show();
    page->raise();
    raise();
    show();
    m_shown = windType;
}
