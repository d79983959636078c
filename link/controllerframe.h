#pragma once
// The frame every message to and from the controller travels in:
//   "Kw" | length (u16 BE) | command (u16 BE) | payload | CRC-32 (u32 BE)
// The CRC covers length, command and payload (not the magic). The same frame
// is used on the controller link and on the file-transfer connection.
#include <QByteArray>
#include <QVector>
#include <functional>

namespace ControllerFrame {

constexpr int kHeaderSize = 6;
constexpr int kOverhead = 10;          // magic + length + command + crc
constexpr int kMaxPayload = 65535;

struct Frame {
    quint16 command = 0;
    QByteArray payload;
};

// Builds the whole frame. A payload longer than kMaxPayload cannot be framed:
// the result is empty and the caller must not send it.
QByteArray write(quint16 command, const QByteArray &payload = QByteArray());

// A payload where it lies in the buffer being scanned. It is valid only
// during the sink's call: a sink that keeps the payload keeps a copy.
struct PayloadView {
    const char *data = nullptr;
    int size = 0;
    QByteArray copy() const { return QByteArray(data, size); }
};

// Cuts every complete, verified frame from the front of `buffer` and hands it
// to `sink` in order, without copying its payload. Garbage is dropped one
// byte at a time with the debug lines "onTcpSocketReadyRead: head error" (bad
// magic) or the received CRC in hex followed by "onTcpSocketReadyRead: crc32
// error" (bad CRC). An incomplete frame stays in the buffer. The sink must not
// touch `buffer`. Returns the number of frames handed on.
int scanInPlace(QByteArray &buffer, const std::function<void(quint16, PayloadView)> &sink);

// The same with each payload copied for the sink.
int scan(QByteArray &buffer, const std::function<void(quint16, const QByteArray &)> &sink);

// Convenience form that collects the frames.
QVector<Frame> scan(QByteArray &buffer);

} // namespace ControllerFrame

// Standard IEEE 802.3 CRC-32 (reflected 0xEDB88320, init and final xor
// 0xFFFFFFFF); 0 for empty input.
quint32 calcCrc32(const QByteArray &data);
quint32 calcCrc32(const char *data, int length);
