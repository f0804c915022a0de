#pragma once
// Decoding of the tablet's input report 9 into packets. Pure functions: no state, no I/O.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "service/hid/tabletdeviceinfo.h"
#include "service/pen/tabletpacket.h"

// A view of one raw input report.
struct ReportBytes
{
    const uint8_t *data = nullptr;
    size_t size = 0;

    uint8_t operator[](size_t i) const { return data[i]; }
};

// One report of the given device; null when the report is not decoded.
std::shared_ptr<TabletPacket> decodeReport(ReportBytes report, const TabletDeviceInfo &info);

// Sub-report 'A'; coordinateWidth is the number of bytes of one coordinate (1..3).
std::shared_ptr<TabletPacket> decodePenReport(ReportBytes report, unsigned coordinateWidth);
// Sub-report 'B': express keys, virtual keys and dials.
std::shared_ptr<TabletPacket> decodeKeyReport(ReportBytes report, const TabletDeviceInfo &info);
// Sub-report 'C': the touch strip.
std::shared_ptr<TabletPacket> decodeTouchReport(ReportBytes report);
