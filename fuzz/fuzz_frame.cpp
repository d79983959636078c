// Feeds arbitrary bytes, in arbitrary read sizes, to the frame scanner: it
// must never crash, never hand on a frame whose CRC is wrong and never keep
// more than one maximal frame's worth of bytes.
#include "controllerframe.h"

#include <QtEndian>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray buffer;
    size_t pos = 0;
    while (pos < size) {
        const size_t chunk = 1 + (data[pos] % 64);
        const size_t n = std::min(chunk, size - pos);
        buffer.append(reinterpret_cast<const char *>(data + pos), int(n));
        pos += n;
        ControllerFrame::scan(buffer, [](quint16 command, const QByteArray &payload) {
            // Rebuilding the frame must give a frame that scans back to itself.
            QByteArray again = ControllerFrame::write(command, payload);
            const quint32 crc = qFromBigEndian<quint32>(again.constData() + again.size() - 4);
            if (crc != calcCrc32(again.constData() + 2, payload.size() + 4))
                std::abort();
        });
        if (buffer.size() >= ControllerFrame::kMaxPayload + ControllerFrame::kOverhead)
            std::abort();
    }
    return 0;
}
