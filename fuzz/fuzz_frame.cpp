// Feeds arbitrary bytes, in arbitrary read sizes, to the frame scanner and
// compares it with a plain byte-by-byte reading of the same rules: it must
// never crash, never hand on a frame whose CRC is wrong, find exactly the
// frames the simple reading finds, and never keep more than one maximal
// frame's worth of bytes.
#include "controllerframe.h"

#include <QtEndian>
#include <cstdlib>
#include <vector>

namespace {

quint32 bitwiseCrc(const unsigned char *p, size_t n)
{
    quint32 crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

// The bytes not yet consumed are buf[off..]; skipping a byte moves `off`
// (dropping bytes from the front one at a time would make a run over a
// damaged maximal frame quadratic), and the front is cut once it is large.
struct Ref {
    std::vector<unsigned char> buf;
    size_t off = 0;
    std::vector<std::pair<quint16, QByteArray>> frames;

    size_t size() const { return buf.size() - off; }

    void feed(const unsigned char *p, size_t n)
    {
        buf.insert(buf.end(), p, p + n);
        for (;;) {
            const unsigned char *b = buf.data() + off;
            if (size() < 10)
                break;
            if (b[0] != 'K' || b[1] != 'w') {
                ++off;
                continue;
            }
            const size_t len = (size_t(b[2]) << 8) | b[3];
            if (size() < len + 10)
                break;
            const quint32 want = (quint32(b[len + 6]) << 24) | (quint32(b[len + 7]) << 16)
                | (quint32(b[len + 8]) << 8) | quint32(b[len + 9]);
            if (bitwiseCrc(b + 2, len + 4) != want) {
                ++off;
                continue;
            }
            frames.emplace_back(quint16((b[4] << 8) | b[5]),
                                QByteArray(reinterpret_cast<const char *>(b + 6), int(len)));
            off += len + 10;
        }
        if (off > (1u << 16)) {
            buf.erase(buf.begin(), buf.begin() + long(off));
            off = 0;
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QByteArray buffer;
    Ref ref;
    std::vector<std::pair<quint16, QByteArray>> got;
    size_t pos = 0;
    while (pos < size) {
        const size_t chunk = 1 + (data[pos] % 64);
        const size_t n = std::min(chunk, size - pos);
        buffer.append(reinterpret_cast<const char *>(data + pos), int(n));
        ref.feed(data + pos, n);
        pos += n;
        ControllerFrame::scan(buffer, [&got](quint16 command, const QByteArray &payload) {
            got.emplace_back(command, payload);
        });
        if (buffer.size() >= ControllerFrame::kMaxPayload + ControllerFrame::kOverhead)
            std::abort();
        if (size_t(buffer.size()) != ref.size())
            std::abort();
    }
    if (got != ref.frames)
        std::abort();
    return 0;
}
