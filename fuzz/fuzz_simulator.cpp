// Feeds the controller simulator's request handlers framed requests, as a
// client of the simulator sends them: over loopback sockets to a fresh
// simulator for every input. No request may end or hang the simulator, and
// no handler may read past the lenient reader (a handler that throws is
// caught and logged by the simulator as "dropped by a handler"; here that
// line is a finding).
//
// The input is a sequence of records: one byte whose lowest bit chooses the
// channel (0 the link, 1 the file transfer), the command code (2 bytes, big
// endian), the payload length (2 bytes, big endian) and the payload. Each
// record is framed as the pendant frames it, so that the fuzzer works on the
// requests and not on the checksums.
#include "controllerframe.h"
#include "controllersimulator.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void messages(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (text.contains(QLatin1String(" dropped by a handler"))) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
}

bool connectTo(QTcpSocket &socket, quint16 port)
{
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(5000);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_simulator";
    static char *argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    qInstallMessageHandler(messages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ControllerSimulator sim;
    sim.setRecording(false);
    sim.setAliveInterval(0);
    if (!sim.listen(0, 0, QHostAddress::LocalHost))
        std::abort();
    QTcpSocket link;
    QTcpSocket files;
    if (!connectTo(link, sim.linkPort()) || !connectTo(files, sim.filePort())
        || !sim.waitForClient(5000, ControllerSimulator::Link)
        || !sim.waitForClient(5000, ControllerSimulator::FileTransfer))
        std::abort();
    int handled = 0;
    QObject::connect(&sim, &ControllerSimulator::requestReceived, [&handled] { ++handled; });

    int frames = 0;
    size_t i = 0;
    while (i + 5 <= size) {
        const bool toFiles = data[i] & 1;
        const quint16 command = quint16((data[i + 1] << 8) | data[i + 2]);
        size_t length = (size_t(data[i + 3]) << 8) | data[i + 4];
        i += 5;
        if (length > size - i)
            length = size - i;
        const QByteArray payload(reinterpret_cast<const char *>(data + i), int(length));
        i += length;
        (toFiles ? files : link).write(ControllerFrame::write(command, payload));
        ++frames;
    }
    QElapsedTimer t;
    t.start();
    while (handled < frames) {
        // A request may end the session (a restart): the rest is not read.
        if (link.state() != QAbstractSocket::ConnectedState || files.state() != QAbstractSocket::ConnectedState)
            break;
        if (t.elapsed() > 10000) {
            std::fprintf(stderr, "the simulator handled %d of %d requests in 10 s\n", handled, frames);
            std::abort();
        }
        link.flush();
        files.flush();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        link.readAll();
        files.readAll();
    }
    // Answers the handlers left for later go out while the client is there.
    QCoreApplication::processEvents();
    return 0;
}
