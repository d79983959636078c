#include "screenlinks.h"

#include "layerhooks.h"
#include "screenplaceholder.h"
#include "teachboxwidgetfoundation.h"

#include "app.h"

#include <QHash>

Q_LOGGING_CATEGORY(lcScreenLinks, "velmo.links")

namespace ScreenLinks {

QWidget *screen(const char *pageName)
{
    const QString name = QString::fromLatin1(pageName);
    if (QPointer<QWidget> w = TeachBoxWidgetFoundation::findGlobalWidget(name))
        return w.data();
    if (QPointer<QWidget> w = TeachBoxWidgetFoundation::findMainPage(name))
        return w.data();
    return nullptr;
}

bool exists(const char *pageName)
{
    return screen(pageName) != nullptr;
}

bool isShown(const char *pageName)
{
    QWidget *w = screen(pageName);
    return w && w->isVisible();
}

bool isStandIn(const QWidget *page)
{
    return qobject_cast<const ScreenPlaceholder *>(page) != nullptr;
}

void reportMissingInterface(const char *pageName, const char *interfaceName)
{
    const QString what = QStringLiteral("screen %1 is registered but does not offer %2")
                             .arg(QLatin1String(pageName), QLatin1String(interfaceName));
    qCCritical(lcScreenLinks).noquote() << what;
    if (foundationHooks().wiringFault)
        foundationHooks().wiringFault(what);
}

namespace {
QHash<QByteArray, ManualOperationPopup> &manualOperationPopups()
{
    static QHash<QByteArray, ManualOperationPopup> popups;
    return popups;
}
} // namespace

void setManualOperationPopup(const char *pageName, ManualOperationPopup popup)
{
    manualOperationPopups().insert(QByteArray(pageName), std::move(popup));
}

ManualOperationLink *openManualOperation(const char *pageName)
{
    const ManualOperationPopup popup = manualOperationPopups().value(QByteArray(pageName));
    return popup.open ? popup.open() : nullptr;
}

ManualOperationLink *manualOperation(const char *pageName)
{
    const ManualOperationPopup popup = manualOperationPopups().value(QByteArray(pageName));
    if (popup.existing)
        return popup.existing();
    return find<ManualOperationLink>(pageName);
}

namespace {
std::function<FileTransferLink *()> &fileTransferAccessor()
{
    static std::function<FileTransferLink *()> accessor;
    return accessor;
}
} // namespace

void setFileTransfer(std::function<FileTransferLink *()> accessor)
{
    fileTransferAccessor() = std::move(accessor);
}

FileTransferLink *fileTransfer()
{
    const auto &accessor = fileTransferAccessor();
    return accessor ? accessor() : nullptr;
}

namespace {
std::function<void()> &updateContentsOpener()
{
    static std::function<void()> open;
    return open;
}
} // namespace

void setUpdateContentsOpener(std::function<void()> open)
{
    updateContentsOpener() = std::move(open);
}

bool openUpdateContents()
{
    const auto &open = updateContentsOpener();
    if (!open)
        return false;
    open();
    return true;
}

namespace {
std::function<MotionEditorLink *()> &motionEditorAccessor()
{
    static std::function<MotionEditorLink *()> accessor;
    return accessor;
}
std::function<ShortcutKeysLink *()> &shortcutKeysAccessor()
{
    static std::function<ShortcutKeysLink *()> accessor;
    return accessor;
}
std::function<QString()> &coordinateTextSource()
{
    static std::function<QString()> source;
    return source;
}
} // namespace

ShortcutKeysLink *shortcutKeys()
{
    if (const auto &accessor = shortcutKeysAccessor())
        return accessor();
    return find<ShortcutKeysLink>("ShortCutKeysWidget");
}

void setShortcutKeys(std::function<ShortcutKeysLink *()> accessor)
{
    shortcutKeysAccessor() = std::move(accessor);
}

MotionEditorLink *motionEditor()
{
    if (const auto &accessor = motionEditorAccessor())
        return accessor();
    return find<MotionEditorLink>("PointToPointCommand");
}

void setMotionEditor(std::function<MotionEditorLink *()> accessor)
{
    motionEditorAccessor() = std::move(accessor);
}

void setCoordinateStatusText(std::function<QString()> source)
{
    coordinateTextSource() = std::move(source);
}

QString coordinateStatusText()
{
    const auto &source = coordinateTextSource();
    return source ? source() : QString();
}

void downloadJobFilesIfAllowed()
{
    if (!jobSyncAllowed)
        return;
    if (FileTransferLink *transfer = fileTransfer())
        transfer->startJobSynchronisation();
}

void reportMissingMethod(const char *className, const char *signature)
{
    const QString what = QStringLiteral("screen %1 has no %2").arg(QLatin1String(className), QLatin1String(signature));
    qCCritical(lcScreenLinks).noquote() << what;
}

} // namespace ScreenLinks
