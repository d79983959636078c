// The pendant program.
#include "mainwindow.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    prepareApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo"));
    StartupOptions options;
    options.createMainWindow = [] { return static_cast<QWidget *>(new CMainInterface); };
    startApplication(app, options);
    return app.exec();
}
