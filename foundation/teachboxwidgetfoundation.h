#pragma once
// The page foundation every screen derives from (second base, after its Qt
// widget class). It names the page, records its page type as dynamic
// properties on the widget and registers it:
//   0 persistent widget  -> name registry (globalWidgets)
//   1 deletable main page -> mainPages; at most one lives, a new one closes
//                            the older one
//   2 process manual-operation pop-up -> name registry
//   3 shared background-task page     -> name registry
//   4 unregistered child
// It also caches the standard button images and offers the position helper
// the keyboards and the mask use. GUI thread only.
#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class MaskWidget;
class PopMaskWidget;
class VirtualKeyboard;
class DigitalKeyboard;

class TeachBoxWidgetFoundation
{
public:
    enum PageType {
        PersistentPage = 0,
        DeletableMainPage = 1,
        ProcessManualPopup = 2,
        BackgroundTaskPage = 3,
        UnregisteredChild = 4,
    };

    // The fixed origin of main pages and instruction editors.
    static constexpr int pageOriginX = 85;
    static constexpr int pageOriginY = 96;

    TeachBoxWidgetFoundation(const QString &pageName, QPointer<QWidget> page, int pageType);
    virtual ~TeachBoxWidgetFoundation();

    // A page may set this at the start of its destructor; accessors that find
    // it set treat the page as gone.
    bool _isDeleted = false;

    static void registerWidget(QPointer<QWidget> page);
    static void registerGlobalWidget(const QString &name, QPointer<QWidget> page);
    static QPointer<QWidget> findGlobalWidget(const QString &name);
    static QPointer<QWidget> findMainPage(const QString &name);
    static void closePage(QPointer<QWidget> page);
    static void closeAllMainPages();

    // Typed look-ups by registered name; null when nothing live of that class
    // is registered. The class must be complete where the accessor is used.
    // The foundation offers them only for its own pages; a screen of a higher
    // layer offers its own accessor (or a link of app/screenlinks.h).
    template <class T>
    static QPointer<T> findGlobal(const QString &name)
    {
        return QPointer<T>(qobject_cast<T *>(findGlobalWidget(name).data()));
    }

    // The main window; as a plain QWidget unless a class is asked for.
    template <class T = QWidget> static QPointer<T> mainWindow() { return findGlobal<T>(QStringLiteral("mainWindow")); }
    template <class T = MaskWidget> static QPointer<T> maskWidget() { return findGlobal<T>(QStringLiteral("maskWidget")); }
    template <class T = PopMaskWidget> static QPointer<T> popMaskWidget() { return findGlobal<T>(QStringLiteral("popmaskWidget")); }
    template <class T = VirtualKeyboard> static QPointer<T> virtualKeyboard() { return findGlobal<T>(QStringLiteral("virtualKeyboard")); }
    template <class T = DigitalKeyboard> static QPointer<T> digitalKeyboard() { return findGlobal<T>(QStringLiteral("digitalKeyboard")); }

    // Button background images, decoded once at start.
    static void preloadImages();
    static QImage cachedImage(const QString &key);

    // Offset of `to` relative to `from`, summing x/y over each widget and its
    // widget ancestors (the window's own position included).
    static QPoint relativePosition(QPointer<QWidget> from, QPointer<QWidget> to);

    static QMap<QString, QPointer<QWidget>> globalWidgets;
    static QList<QPointer<QWidget>> mainPages;
    static QMap<QString, QImage> imageCache;
};
