// libFuzzer target: what a connecting instance sends the primary, read the way the primary reads it:
// a length frame and the init message, then length frames and messages until the bytes run out or a
// frame is refused.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "app/singleinstanceprotocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString serverName = QStringLiteral("bXlzZXJ2ZXI_bmFtZQ==");
    const QByteArray stream = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    int position = 0;
    bool initialised = false;
    while (stream.size() - position >= kLengthFrameSize) {
        qint64 length = -1;
        if (!readLengthFrame(stream.mid(position, kLengthFrameSize), length))
            return 0;
        if (length < 0 || length > kMaximumFrameLength || lengthFrame(length) != stream.mid(position, kLengthFrameSize))
            __builtin_trap();
        position += kLengthFrameSize;
        if (stream.size() - position < length)
            return 0;
        // A copy of exactly the frame's bytes, so that a read past its end is caught.
        const QByteArray body(stream.constData() + position, int(length));
        position += int(length);
        if (initialised)
            continue; // a message is handed on as it came
        ConnectionKind kind = ConnectionKind::NewInstance;
        quint32 instanceId = 0;
        if (!parseInitMessage(body, serverName, kind, instanceId))
            return 0;
        if (kind < ConnectionKind::NewInstance || kind > ConnectionKind::Reconnect)
            __builtin_trap();
        initialised = true;
    }
    return 0;
}
