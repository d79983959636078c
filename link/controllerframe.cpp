#include "controllerframe.h"

#include <QDebug>
#include <QtEndian>
#include <array>
#include <cstring>

namespace {

// IEEE 802.3 CRC-32, table driven. Frames are short (tens to hundreds of
// bytes), where sixteen bytes per step with sixteen tables beats the general
// purpose routines that are tuned for long buffers.
using CrcTables = std::array<std::array<quint32, 256>, 16>;

CrcTables makeTables()
{
    CrcTables t{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        t[0][i] = c;
    }
    for (int i = 0; i < 256; ++i)
        for (int s = 1; s < 16; ++s)
            t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
    return t;
}

const CrcTables kCrc = makeTables();

inline quint32 load32le(const unsigned char *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

} // namespace

quint32 calcCrc32(const char *data, int length)
{
    if (!data || length <= 0)
        return 0;
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    size_t n = size_t(length);
    quint32 c = 0xFFFFFFFFu;
    const auto &t = kCrc;
    while (n >= 16) {
        const quint32 a = load32le(p) ^ c;
        const quint32 b = load32le(p + 4);
        const quint32 d = load32le(p + 8);
        const quint32 e = load32le(p + 12);
        c = t[15][a & 0xFF] ^ t[14][(a >> 8) & 0xFF] ^ t[13][(a >> 16) & 0xFF] ^ t[12][a >> 24]
            ^ t[11][b & 0xFF] ^ t[10][(b >> 8) & 0xFF] ^ t[9][(b >> 16) & 0xFF] ^ t[8][b >> 24]
            ^ t[7][d & 0xFF] ^ t[6][(d >> 8) & 0xFF] ^ t[5][(d >> 16) & 0xFF] ^ t[4][d >> 24]
            ^ t[3][e & 0xFF] ^ t[2][(e >> 8) & 0xFF] ^ t[1][(e >> 16) & 0xFF] ^ t[0][e >> 24];
        p += 16;
        n -= 16;
    }
    while (n--)
        c = t[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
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
