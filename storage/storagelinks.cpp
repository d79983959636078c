#include "storagelinks.h"

#include "teachboxwidgetfoundation.h"

#include <QMetaObject>

namespace {

// Calls a slot or invokable of a registered widget when it declares one.
bool invokeOn(QObject *target, const char *signature, const char *method, QGenericArgument a = QGenericArgument(),
              QGenericArgument b = QGenericArgument(), QGenericArgument c = QGenericArgument())
{
    if (!target || target->metaObject()->indexOfMethod(signature) < 0)
        return false;
    return QMetaObject::invokeMethod(target, method, Qt::DirectConnection, a, b, c);
}

} // namespace

namespace StorageLinks {

std::function<void(int)> showWindow;

std::function<void(int, int, int)> showTitle = [](int a, int b, int c) {
    invokeOn(TeachBoxWidgetFoundation::mainWindow().data(), "widgetTittleShow(int,int,int)", "widgetTittleShow",
             Q_ARG(int, a), Q_ARG(int, b), Q_ARG(int, c));
};

std::function<void(int, int, int)> settingsTitle = [](int a, int b, int c) {
    invokeOn(TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("setingwidget")).data(),
             "emitWidgetTitle(int,int,int)", "emitWidgetTitle", Q_ARG(int, a), Q_ARG(int, b), Q_ARG(int, c));
};

std::function<void()> exportControllerLog = [] {
    invokeOn(TeachBoxWidgetFoundation::findGlobalWidget(QStringLiteral("setingwidget")).data(),
             "slot_exportControlLog()", "slot_exportControlLog");
};

MainWindowHooks &mainWindow()
{
    static MainWindowHooks hooks;
    return hooks;
}

PromptHooks &prompt()
{
    static PromptHooks hooks;
    return hooks;
}

} // namespace StorageLinks
