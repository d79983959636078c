#include "teachboxwidgetfoundation.h"

#include "layerhooks.h"

#include "velmoresources.h"

#include <QDebug>
#include <QMetaObject>
#include <QVariant>

QMap<QString, QPointer<QWidget>> TeachBoxWidgetFoundation::globalWidgets;
QList<QPointer<QWidget>> TeachBoxWidgetFoundation::mainPages;
QMap<QString, QImage> TeachBoxWidgetFoundation::imageCache;

TeachBoxWidgetFoundation::TeachBoxWidgetFoundation(const QString &pageName, QPointer<QWidget> page, int pageType)
{
    _isDeleted = false;
    if (page.isNull())
        return;
    page->setProperty("PageType", pageType);
    page->setProperty("PageName", pageName);
    registerWidget(page);
}

TeachBoxWidgetFoundation::~TeachBoxWidgetFoundation() = default;

void TeachBoxWidgetFoundation::registerWidget(QPointer<QWidget> page)
{
    if (page.isNull())
        return;
    const int type = page->property("PageType").toInt();
    if (type == DeletableMainPage) {
        mainPages.append(page);
        qDebug().noquote() << QStringLiteral("当前使用的[可删除的主页面]: ") + page->property("PageName").toString();
        if (mainPages.size() > 1)
            closePage(mainPages.takeFirst());
        return;
    }
    if (type == UnregisteredChild)
        return;
    registerGlobalWidget(page->property("PageName").toString(), page);
}

void TeachBoxWidgetFoundation::registerGlobalWidget(const QString &name, QPointer<QWidget> page)
{
    if (globalWidgets.contains(name)) {
        qDebug().noquote() << QStringLiteral("TeachBoxWidgetFoundation::registerGlobalWidget: Object double created:") << name;
        return;
    }
    globalWidgets.insert(name, page);
}

QPointer<QWidget> TeachBoxWidgetFoundation::findGlobalWidget(const QString &name)
{
    return globalWidgets.value(name);
}

QPointer<QWidget> TeachBoxWidgetFoundation::findMainPage(const QString &name)
{
    for (const QPointer<QWidget> &page : qAsConst(mainPages)) {
        if (page.isNull())
            continue;
        if (page->property("PageName").toString() == name) {
            qDebug().noquote() << QStringLiteral("当前使用的拆分页面名称 ") + name;
            return page;
        }
    }
    return {};
}

void TeachBoxWidgetFoundation::closePage(QPointer<QWidget> page)
{
    if (!page.isNull())
        page->close();
}

void TeachBoxWidgetFoundation::closeAllMainPages()
{
    const QList<QPointer<QWidget>> pages = mainPages;
    for (const QPointer<QWidget> &page : pages)
        closePage(page);
    mainPages.clear();
    // The program editor lives in a layer above this one; it installs the
    // hook while it exists.
    if (foundationHooks().closeEditorOperationPopup)
        foundationHooks().closeEditorOperationPopup();
}

void TeachBoxWidgetFoundation::preloadImages()
{
    initVelmoResources();
    static const int widths[] = {30, 50, 70, 100, 160};
    for (int w : widths) {
        const QString normal = QStringLiteral(":/Button_%1_30.png").arg(w);
        const QString pressed = QStringLiteral(":/ButtonOnPressed_%1_30.png").arg(w);
        imageCache.insert(normal, QImage(normal));
        imageCache.insert(pressed, QImage(pressed));
    }
    static const char *const named[] = {"ButtonReturnNormal.png", "ButtonReturnDown.png", "ButtonMenuForbidden.png"};
    for (const char *name : named) {
        const QString key = QString::fromLatin1(name);
        imageCache.insert(key, QImage(QStringLiteral(":/new/btnBackground/Resources/res/") + key));
    }
}

QImage TeachBoxWidgetFoundation::cachedImage(const QString &key)
{
    return imageCache.value(key);
}

QPoint TeachBoxWidgetFoundation::relativePosition(QPointer<QWidget> from, QPointer<QWidget> to)
{
    auto sum = [](QWidget *w) {
        QPoint p;
        for (QWidget *cur = w; cur; cur = cur->parentWidget())
            p += QPoint(cur->x(), cur->y());
        return p;
    };
    if (from.isNull() || to.isNull())
        return {};
    return sum(to.data()) - sum(from.data());
}
