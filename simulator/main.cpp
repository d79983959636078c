// velmo-sim: the controller simulator as a program of its own, for running
// the pendant on a desktop.
#include "controllersimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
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
    parser.addOptions({linkPort, filePort, verbose, positionMs, questionMs, ioReply});
    parser.process(app);

    ControllerSimulator sim;
    if (!sim.listen(quint16(parser.value(linkPort).toUInt()), quint16(parser.value(filePort).toUInt()))) {
        std::fprintf(stderr, "velmo-sim: cannot listen on ports %s/%s\n",
                     qPrintable(parser.value(linkPort)), qPrintable(parser.value(filePort)));
        return 1;
    }
    sim.setPositionReportInterval(parser.value(positionMs).toInt());
    const QString ioShape = parser.value(ioReply);
    if (ioShape == QLatin1String("many-boards"))
        sim.state().io.odd = SimIoBoards::ManyBoards;
    else if (ioShape == QLatin1String("no-port-counts"))
        sim.state().io.odd = SimIoBoards::NoPortCounts;
    else if (ioShape == QLatin1String("huatai"))
        sim.state().io.odd = SimIoBoards::HuataiBoard;
    std::printf("velmo-sim: listening on %s:%u (link) and :%u (files)\n",
                qPrintable(ControllerSimulator::defaultAddress().toString()), unsigned(sim.linkPort()),
                unsigned(sim.filePort()));
    std::fflush(stdout);
    const int questionDelay = parser.value(questionMs).toInt();
    if (questionDelay > 0) {
        QObject::connect(&sim, &ControllerSimulator::clientConnected, [&sim, questionDelay](int channel) {
            if (channel != ControllerSimulator::Link)
                return;
            QTimer::singleShot(questionDelay, &sim, [&sim] {
                sim.pushPopup(QStringLiteral("工件已到位，是否开始加工？"),
                              {QStringLiteral("开始"), QStringLiteral("跳过"), QStringLiteral("停止")}, 1,
                              QStringLiteral("sim-question-1"));
            });
        });
    }
    if (parser.isSet(verbose)) {
        QObject::connect(&sim, &ControllerSimulator::requestReceived, [](quint16 code, const QByteArray &payload) {
            std::printf("0x%04X %s", unsigned(code), payload.constData());
            if (!payload.endsWith('\n'))
                std::printf("\n");
            std::fflush(stdout);
        });
        QObject::connect(&sim, &ControllerSimulator::fileTransferUnhandled, [](quint16 code) {
            std::printf("file transfer 0x%04X not supported by the simulator, no reply\n", unsigned(code));
            std::fflush(stdout);
        });
    }
    return app.exec();
}
