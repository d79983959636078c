#include "controllerframe.h"

#include <QDebug>
#include <QtEndian>
#include <zlib.h>

quint32 calcCrc32(const char *data, int length)
{
    if (!data || length <= 0)
        return 0;
    return quint32(::crc32(0L, reinterpret_cast<const Bytef *>(data), uInt(length)));
}

quint32 calcCrc32(const QByteArray &data)
{
    return calcCrc32(data.constData(), data.size());
}

namespace ControllerFrame {

QByteArray write(quint16 command, const QByteArray &payload)
{
    if (payload.size() > kMaxPayload)
        return QByteArray();
    QByteArray frame;
    frame.resize(payload.size() + kOverhead);
    char *p = frame.data();
    p[0] = 'K';
    p[1] = 'w';
    qToBigEndian<quint16>(quint16(payload.size()), p + 2);
    qToBigEndian<quint16>(command, p + 4);
    if (!payload.isEmpty())
        memcpy(p + kHeaderSize, payload.constData(), size_t(payload.size()));
    const quint32 crc = calcCrc32(p + 2, payload.size() + 4);
    qToBigEndian<quint32>(crc, p + kHeaderSize + payload.size());
    return frame;
}

int scan(QByteArray &buffer, const std::function<void(quint16, const QByteArray &)> &sink)
{
    // Work with an offset and trim the buffer once at the end, so a long run
    // of garbage costs linear time.
    const char *base = buffer.constData();
    const int size = buffer.size();
    int pos = 0;
    int frames = 0;
    while (size - pos >= kOverhead) {
        const char *p = base + pos;
        if (p[0] != 'K' || p[1] != 'w') {
            ++pos;
            qDebug().noquote() << "onTcpSocketReadyRead: head error";
            continue;
        }
        const int length = qFromBigEndian<quint16>(p + 2);
        const quint16 command = qFromBigEndian<quint16>(p + 4);
        if (size - pos < length + kOverhead)
            break;
        const quint32 expected = calcCrc32(p + 2, length + 4);
        const quint32 received = qFromBigEndian<quint32>(p + kHeaderSize + length);
        if (expected != received) {
            ++pos;
            qDebug().noquote() << QString::number(received, 16);
            qDebug().noquote() << "onTcpSocketReadyRead: crc32 error";
            continue;
        }
        const QByteArray payload(p + kHeaderSize, length);
        pos += length + kOverhead;
        ++frames;
        if (sink) {
            // The sink may append to nothing but its own state; keep our view
            // of the buffer valid by not touching it until the loop ends.
            sink(command, payload);
        }
    }
    if (pos > 0)
        buffer.remove(0, pos);
    return frames;
}

QVector<Frame> scan(QByteArray &buffer)
{
    QVector<Frame> out;
    scan(buffer, [&out](quint16 command, const QByteArray &payload) {
        out.append(Frame{command, payload});
    });
    return out;
}

} // namespace ControllerFrame
