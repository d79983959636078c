#include "controllerframe.h"

#include <QDebug>
#include <QtEndian>
#include <cstring>
#include <zlib.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VELMO_CRC_CLMUL 1
#endif

namespace {

#ifdef VELMO_CRC_CLMUL
// The same CRC by carry-less multiplication: the bytes are folded 64 and then
// 16 at a time and the remainder is reduced (Barrett) to 32 bits. Frames are
// a few hundred bytes, where zlib's table code spends most of its time in
// setting up and finishing; this runs at several bytes per cycle from 64
// bytes on. The input (at least 64 bytes) is read in place as if `pad` zero
// bytes stood in front of it, which makes its length a multiple of 16 and
// leaves the CRC unchanged once the register starts at the value those zero
// bytes turn into 0xFFFFFFFF (`lead`); the result is the register after it.
__attribute__((target("pclmul,ssse3,sse4.1"))) quint32 foldCrc(const unsigned char *data, size_t length, size_t pad,
                                                          quint32 lead)
{
    alignas(16) static const quint64 k1k2[2] = {0x0154442bd4ull, 0x01c6e41596ull};
    alignas(16) static const quint64 k3k4[2] = {0x01751997d0ull, 0x00ccaa009eull};
    alignas(16) static const quint64 k5k0[2] = {0x0163cd6124ull, 0x0000000000ull};
    alignas(16) static const quint64 poly[2] = {0x01db710641ull, 0x01f7011641ull};

    // The first block holds the zero bytes and the first 16 - pad bytes: the
    // first 16 bytes moved up by `pad` places. The rest is read in place, no
    // copy (a copy into a stack buffer stalls the loads that follow it).
    const __m128i shift = _mm_sub_epi8(_mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                                       _mm_set1_epi8(char(pad)));
    // Lanes below `pad` turn negative (top bit set): pshufb makes them zero.
    __m128i x1 = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data)), shift);
    const unsigned char *buf = data - pad;
    __m128i x2 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(buf + 0x10));
    __m128i x3 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(buf + 0x20));
    __m128i x4 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(buf + 0x30));
    buf += 64;
    length -= 64 - pad;
    x1 = _mm_xor_si128(x1, _mm_cvtsi32_si128(int(lead)));
    __m128i x0 = _mm_load_si128(reinterpret_cast<const __m128i *>(k1k2));
    while (length >= 64) {
        const __m128i x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
        const __m128i x6 = _mm_clmulepi64_si128(x2, x0, 0x00);
        const __m128i x7 = _mm_clmulepi64_si128(x3, x0, 0x00);
        const __m128i x8 = _mm_clmulepi64_si128(x4, x0, 0x00);
        x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
        x2 = _mm_clmulepi64_si128(x2, x0, 0x11);
        x3 = _mm_clmulepi64_si128(x3, x0, 0x11);
        x4 = _mm_clmulepi64_si128(x4, x0, 0x11);
        x1 = _mm_xor_si128(_mm_xor_si128(x1, x5), _mm_loadu_si128(reinterpret_cast<const __m128i *>(buf + 0x00)));
        x2 = _mm_xor_si128(_mm_xor_si128(x2, x6), _mm_loadu_si128(reinterpret_cast<const __m128i *>(buf + 0x10)));
        x3 = _mm_xor_si128(_mm_xor_si128(x3, x7), _mm_loadu_si128(reinterpret_cast<const __m128i *>(buf + 0x20)));
        x4 = _mm_xor_si128(_mm_xor_si128(x4, x8), _mm_loadu_si128(reinterpret_cast<const __m128i *>(buf + 0x30)));
        buf += 64;
        length -= 64;
    }
    // Four lanes into one.
    x0 = _mm_load_si128(reinterpret_cast<const __m128i *>(k3k4));
    __m128i x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
    x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
    x1 = _mm_xor_si128(_mm_xor_si128(x1, x2), x5);
    x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
    x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
    x1 = _mm_xor_si128(_mm_xor_si128(x1, x3), x5);
    x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
    x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
    x1 = _mm_xor_si128(_mm_xor_si128(x1, x4), x5);
    // Sixteen bytes at a time.
    while (length >= 16) {
        x2 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(buf));
        x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
        x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
        x1 = _mm_xor_si128(_mm_xor_si128(x1, x2), x5);
        buf += 16;
        length -= 16;
    }
    // 128 bits to 64.
    x2 = _mm_clmulepi64_si128(x1, x0, 0x10);
    const __m128i x3mask = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
    x0 = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(k5k0));
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_and_si128(x1, x3mask);
    x1 = _mm_clmulepi64_si128(x1, x0, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    // Barrett reduction to 32 bits.
    x0 = _mm_load_si128(reinterpret_cast<const __m128i *>(poly));
    x2 = _mm_and_si128(x1, x3mask);
    x2 = _mm_clmulepi64_si128(x2, x0, 0x10);
    x2 = _mm_and_si128(x2, x3mask);
    x2 = _mm_clmulepi64_si128(x2, x0, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    return quint32(_mm_extract_epi32(x1, 1));
}

bool haveClmul()
{
    static const bool have = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("ssse3") &&
                             __builtin_cpu_supports("sse4.1");
    return have;
}

// Byte at a time, for short inputs: a call into zlib costs more than these
// steps. `lead[k]` is the register that k zero bytes turn into the starting
// register 0xFFFFFFFF: an input whose length is no multiple of 16 is folded
// with that many zero bytes in front, which leaves its CRC unchanged.
struct ByteTable {
    quint32 t[256];
    quint32 lead[16];
    ByteTable()
    {
        unsigned char indexOfTop[256] = {};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
            t[i] = c;
            indexOfTop[c >> 24] = static_cast<unsigned char>(i);   // the top bytes are all different
        }
        lead[0] = 0xFFFFFFFFu;
        for (int k = 1; k < 16; ++k) {
            // One zero byte backwards: next = t[prev & 0xFF] ^ (prev >> 8).
            const quint32 next = lead[k - 1];
            const quint32 i = indexOfTop[next >> 24];
            lead[k] = ((next ^ t[i]) << 8) | i;
        }
    }
};
const ByteTable kByteTable;

inline quint32 byteCrc(quint32 reg, const unsigned char *p, size_t n)
{
    while (n--)
        reg = kByteTable.t[(reg ^ *p++) & 0xFF] ^ (reg >> 8);
    return reg;
}
#endif

} // namespace

quint32 calcCrc32(const char *data, int length)
{
    if (!data || length <= 0)
        return 0;
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    size_t n = size_t(length);
    // The standard IEEE 802.3 CRC (reflected 0xEDB88320, init and final xor
    // 0xFFFFFFFF), which zlib's crc32 computes too. The bulk of a frame goes
    // through the carry-less multiplication where the processor has it, the
    // rest (and everything on other processors) through zlib.
#ifdef VELMO_CRC_CLMUL
    if (haveClmul()) {
        if (n < 64)
            return byteCrc(0xFFFFFFFFu, p, n) ^ 0xFFFFFFFFu;
        const size_t pad = (16 - n % 16) % 16;
        return foldCrc(p, n, pad, kByteTable.lead[pad]) ^ 0xFFFFFFFFu;
    }
#endif
    return quint32(::crc32(0L, p, uInt(n)));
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

int scanInPlace(QByteArray &buffer, const std::function<void(quint16, PayloadView)> &sink)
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
        pos += length + kOverhead;
        ++frames;
        if (sink)
            sink(command, PayloadView{p + kHeaderSize, length});
    }
    // Keep only what follows the last frame taken, without copying the
    // consumed part (the buffer may still be shared with its source).
    if (pos == size)
        buffer.clear();
    else if (pos > 0)
        buffer = buffer.mid(pos);
    return frames;
}

int scan(QByteArray &buffer, const std::function<void(quint16, const QByteArray &)> &sink)
{
    return scanInPlace(buffer, [&sink](quint16 command, PayloadView payload) {
        if (sink)
            sink(command, payload.copy());
    });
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
