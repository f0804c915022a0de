// libFuzzer target: random device descriptions and random reports through decodeReport.
#include <cstddef>
#include <cstdint>

#include "service/pen/reportdecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    TabletDeviceInfo info;
    info.coordinateWidth = data[0] % 5;
    info.keyCount = data[1] % 40;
    info.dialCount = data[2] % 6;
    info.model = (data[3] & 1) ? "TM28" : "TM10";
    info.maximumPressure = (data[3] & 2) ? 16383 : 8191;
    data += 4;
    size -= 4;

    // Copy into an exactly sized buffer so that any read past the end is caught.
    auto *report = new uint8_t[size == 0 ? 1 : size];
    for (size_t i = 0; i < size; ++i)
        report[i] = data[i];
    auto packet = decodeReport(ReportBytes{size == 0 ? nullptr : report, size}, info);
    if (packet && packet->kind != TabletPacket::Pen && packet->kind != TabletPacket::Key &&
        packet->kind != TabletPacket::Dial && packet->kind != TabletPacket::Touch)
        __builtin_trap();
    delete[] report;
    return 0;
}
