// velmo-sim: the controller simulator as a program of its own, for running
// the pendant on a desktop.
#include "controllersimulator.h"
#include "stocksimulator.h"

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
    QCommandLineOption questionMs(QStringLiteral("question-ms"),
                                  QStringLiteral("Put a question (0x2B06) to the operator this many ms after the "
                                                 "pendant connects (0: none)."),
                                  QStringLiteral("ms"), QStringLiteral("0"));
    QCommandLineOption ioReply(QStringLiteral("io-config"),
                               QStringLiteral("Shape of the IO configuration report: plain, many-boards, "
                                              "no-port-counts or huatai."),
                               QStringLiteral("shape"), QStringLiteral("plain"));
    QCommandLineOption asDelivered(QStringLiteral("as-delivered"),
                                   QStringLiteral("A controller as delivered: no robot type, no IO configuration, "
                                                  "a run request only stored."));
    parser.addOptions({linkPort, filePort, verbose, positionMs, questionMs, ioReply, asDelivered});
    parser.process(app);

    ControllerSimulator sim;
    if (!sim.listen(quint16(parser.value(linkPort).toUInt()), quint16(parser.value(filePort).toUInt()))) {
        std::fprintf(stderr, "velmo-sim: cannot listen on ports %s/%s\n",
                     qPrintable(parser.value(linkPort)), qPrintable(parser.value(filePort)));
        return 1;
    }
    StockSimulatorOptions options;
    options.positionMs = parser.value(positionMs).toInt();
    options.questionMs = parser.value(questionMs).toInt();
    const QString ioShape = parser.value(ioReply);
    if (ioShape == QLatin1String("many-boards"))
        options.ioShape = SimIoBoards::ManyBoards;
    else if (ioShape == QLatin1String("no-port-counts"))
        options.ioShape = SimIoBoards::NoPortCounts;
    else if (ioShape == QLatin1String("huatai"))
        options.ioShape = SimIoBoards::HuataiBoard;
    options.asDelivered = parser.isSet(asDelivered);
    options.verbose = parser.isSet(verbose);
    applyStockOptions(sim, options);
    std::printf("velmo-sim: listening on %s:%u (link) and :%u (files)\n",
                qPrintable(ControllerSimulator::defaultAddress().toString()), unsigned(sim.linkPort()),
                unsigned(sim.filePort()));
    std::fflush(stdout);
    return app.exec();
}
