// velmo-sim: the controller simulator as a program of its own, for running
// the pendant on a desktop.
#include "controllersimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmo-sim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Robot controller simulator for the Velmo pendant"));
    parser.addHelpOption();
    QCommandLineOption linkPort(QStringLiteral("link-port"), QStringLiteral("Controller link port."),
                                QStringLiteral("port"), QStringLiteral("6000"));
    QCommandLineOption filePort(QStringLiteral("file-port"), QStringLiteral("File-transfer port."),
                                QStringLiteral("port"), QStringLiteral("5000"));
    QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Print every request."));
    QCommandLineOption positionMs(QStringLiteral("position-ms"),
                                  QStringLiteral("Period of the position report in ms (0: none)."),
                                  QStringLiteral("ms"), QStringLiteral("500"));
    parser.addOptions({linkPort, filePort, verbose, positionMs});
    parser.process(app);

    ControllerSimulator sim;
    if (!sim.listen(quint16(parser.value(linkPort).toUInt()), quint16(parser.value(filePort).toUInt()))) {
        std::fprintf(stderr, "velmo-sim: cannot listen on ports %s/%s\n",
                     qPrintable(parser.value(linkPort)), qPrintable(parser.value(filePort)));
        return 1;
    }
    sim.setPositionReportInterval(parser.value(positionMs).toInt());
    std::printf("velmo-sim: listening on 127.0.0.1:%u (link) and :%u (files)\n",
                unsigned(sim.linkPort()), unsigned(sim.filePort()));
    std::fflush(stdout);
    if (parser.isSet(verbose)) {
        QObject::connect(&sim, &ControllerSimulator::requestReceived, [](quint16 code, const QByteArray &payload) {
            std::printf("0x%04X %s", unsigned(code), payload.constData());
            if (!payload.endsWith('\n'))
                std::printf("\n");
            std::fflush(stdout);
        });
    }
    return app.exec();
}
