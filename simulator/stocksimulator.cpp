#include "stocksimulator.h"

#include "controllersimulator.h"

#include <QTimer>
#include <cstdio>

void applyStockOptions(ControllerSimulator &sim, const StockSimulatorOptions &options)
{
    sim.setPositionReportInterval(options.positionMs);
    if (options.asDelivered)
        sim.state().asDelivered();
    sim.state().io.odd = options.ioShape;
    const int questionDelay = options.questionMs;
    if (questionDelay > 0) {
        QObject::connect(&sim, &ControllerSimulator::clientConnected, &sim, [&sim, questionDelay](int channel) {
            if (channel != ControllerSimulator::Link)
                return;
            QTimer::singleShot(questionDelay, &sim, [&sim] {
                sim.pushPopup(QStringLiteral("工件已到位，是否开始加工？"),
                              {QStringLiteral("开始"), QStringLiteral("跳过"), QStringLiteral("停止")}, 1,
                              QStringLiteral("sim-question-1"));
            });
        });
    }
    if (options.verbose) {
        QObject::connect(&sim, &ControllerSimulator::requestReceived, &sim, [](quint16 code, const QByteArray &payload) {
            std::printf("0x%04X %s", unsigned(code), payload.constData());
            if (!payload.endsWith('\n'))
                std::printf("\n");
            std::fflush(stdout);
        });
        QObject::connect(&sim, &ControllerSimulator::fileTransferUnhandled, &sim, [](quint16 code) {
            std::printf("file transfer 0x%04X not supported by the simulator, no reply\n", unsigned(code));
            std::fflush(stdout);
        });
    }
}
