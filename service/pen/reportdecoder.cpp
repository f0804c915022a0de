/*
 * Turns one raw input report into a pen, key, dial or touch packet, or null when it is too short
 * or of an unknown kind. decodeReport checks the report id and picks the decoder by the second
 * byte; each decoder checks the length it needs again, so it can also be called directly. Key
 * reports need the device's key and dial counts, because a dial's centre key arrives as an express
 * key bit and has to be told apart.
 */
#include "service/pen/reportdecoder.h"

namespace {

constexpr uint8_t kReportId = 0x09;
constexpr uint8_t kPenReport = 0x41;   // 'A'
constexpr uint8_t kKeyReport = 0x42;   // 'B'
constexpr uint8_t kTouchReport = 0x43; // 'C'

constexpr uint8_t kSubExpressKeys = 1;
constexpr uint8_t kSubVirtualKeys = 2;
constexpr uint8_t kSubDial = 3;

constexpr size_t kTiltReportSize = 13;

// 1 + the index of the lowest set bit, 0 when no bit is set.
unsigned lowestBitNumber(uint32_t bits)
{
    // The zero test comes first because __builtin_ctz is undefined for 0. Bits 0x0C give 3.
    return bits == 0 ? 0u : unsigned(__builtin_ctz(bits)) + 1u;
}

// The caller makes sure that offset + width lies inside the report. Bytes 34 12 read as 0x1234.
uint32_t readLittleEndian(ReportBytes report, size_t offset, unsigned width)
{
    uint32_t value = 0;
    for (unsigned i = 0; i < width; ++i)
        value |= uint32_t(report[offset + i]) << (8 * i);
    return value;
}

// Whether express key k (1-based) of a pressed report is a dial's centre key, and which dial's (0:
// a centre key of no dial). Unsigned arithmetic on purpose: with fewer keys than dials n - d wraps
// around and the "k > n - d" rules do not fire.
bool centreKey(uint32_t k, const TabletDeviceInfo &info, uint16_t &dial)
{
    const uint32_t n = info.keyCount;
    const uint32_t d = info.dialCount;
    if (d == 0 || k == 0)
        return false;
    // The last d keys are the centre keys: with 8 keys and 2 dials, key 7 gives dial 1 and key 8
    // gives dial 2.
    if (k > n - d && n <= 8) {
        dial = uint16_t((d + k - n) & 3u);
        return true;
    }
    // Here the low two bits of the key number name the dial: with 10 keys, key 13 gives dial 1,
    // while key 12 gives 0 and its press is dropped.
    if (k > n || (k > n - d && n > 8 && info.model == "TM28")) {
        dial = uint16_t(k & 3u);
        return true;
    }
    return false;
}

} // namespace

std::shared_ptr<TabletPacket> decodeReport(ReportBytes report, const TabletDeviceInfo &info)
{
    const unsigned width = info.coordinateWidth;
    if (report.data == nullptr || report.size <= 8 || width < 1 || width > 3 || report[0] != kReportId)
        return nullptr;

    switch (report[1]) {
    case kPenReport:
        return decodePenReport(report, width);
    case kKeyReport:
        return decodeKeyReport(report, info);
    case kTouchReport:
        return decodeTouchReport(report);
    default:
        return nullptr;
    }
}

std::shared_ptr<TabletPacket> decodePenReport(ReportBytes report, unsigned coordinateWidth)
{
    const size_t width = coordinateWidth;
    // Status, two coordinates and the 16-bit pressure must all be inside the report.
    if (report.data == nullptr || width < 1 || width > 3 || report.size < 3 + 2 * width + 2)
        return nullptr;

    const uint8_t statusByte = report[2];
    int status = PenOutOfRange;
    // The tip is tested first and needs all its bits, so a byte that matches both tests counts as
    // tip down.
    if ((statusByte & PenTipDown) == PenTipDown)
        status = PenTipDown;
    else if ((statusByte & PenHover) == PenHover)
        status = PenHover;

    const uint8_t lower = (statusByte == 0xA2 || statusByte == 0xA3) ? 1 : 0;
    const uint8_t upper = (statusByte == 0xA4 || statusByte == 0xA5) ? 1 : 0;
    const uint8_t third = (statusByte == 0xA8 || statusByte == 0xA9) ? 1 : 0;

    const int x = int(readLittleEndian(report, 3, coordinateWidth));
    const int y = int(readLittleEndian(report, 3 + width, coordinateWidth));
    const auto pressure = uint16_t(readLittleEndian(report, 3 + 2 * width, 2));

    int8_t tiltX = 0;
    int8_t tiltY = 0;
    // Tilt sits at fixed bytes whatever the coordinate width; a shorter report leaves it at 0. The
    // casts make the bytes signed, so 0xFF is -1.
    if (report.size >= kTiltReportSize) {
        tiltX = int8_t(report[11]);
        tiltY = int8_t(report[12]);
    }
    // The button flags are passed as upper, lower, third, not in the order they are computed
    // above.
    return std::make_shared<TabletPenPacket>(status, x, y, pressure, tiltX, tiltY, upper, lower, third);
}

std::shared_ptr<TabletPacket> decodeKeyReport(ReportBytes report, const TabletDeviceInfo &info)
{
    if (report.data == nullptr || report.size < 8)
        return nullptr;

    const uint8_t subId = report[2];
    const uint8_t pressed = report[3] != 0 ? 1 : 0;
    const uint32_t mask = readLittleEndian(report, 4, 4);

    switch (subId) {
    case kSubVirtualKeys: {
        // A release holds no keys but still names the lowest bit of its mask as the key.
        const uint32_t keys = pressed ? mask & 0xFFFFu : 0u;
        return std::make_shared<TabletKeyPacket>(uint16_t(lowestBitNumber(mask & 0xFFFFu)), pressed,
                                                 TabletKeyPacket::VirtualKeys, keys);
    }
    case kSubDial: {
        if (!pressed)
            return nullptr;
        const unsigned step = report[4];
        // Each dial has two step values, odd for direction 1 and even for 2: 3 is dial 2 in
        // direction 1, 4 is dial 2 in direction 2.
        return std::make_shared<TabletDialPacket>(uint16_t((step + 1) >> 1), (step & 1u) ? 1 : 2);
    }
    case kSubExpressKeys: {
        const uint32_t k = lowestBitNumber(mask);
        if (pressed) {
            uint16_t dial = 0;
            // Direction 0 marks a press of the centre key, as turns use 1 and 2.
            if (centreKey(k, info, dial))
                return dial == 0 ? nullptr : std::make_shared<TabletDialPacket>(dial, 0);
        }
        // The keys held: every bit of the mask that is not a dial's centre key (those are one-shot).
        uint32_t keys = 0;
        // Each round clears the lowest set bit. With 8 keys and 2 dials, mask 0x41 holds keys 1
        // and 7; key 7 is a centre key, so keys becomes 0x01.
        for (uint32_t bits = pressed ? mask : 0u; bits != 0; bits &= bits - 1) {
            uint16_t dial = 0;
            if (!centreKey(lowestBitNumber(bits), info, dial))
                keys |= bits & (~bits + 1);
        }
        return std::make_shared<TabletKeyPacket>(uint16_t(k), pressed, TabletKeyPacket::ExpressKeys, keys);
    }
    default:
        return nullptr;
    }
}

std::shared_ptr<TabletPacket> decodeTouchReport(ReportBytes report)
{
    if (report.data == nullptr || report.size < 4)
        return nullptr;
    // A zero in either byte yields no packet. Otherwise the lowest set bit gives the position, so
    // 0x04 becomes 3.
    if (report[2] == 0 || report[3] == 0)
        return nullptr;
    return std::make_shared<TabletTouchPacket>(uint16_t(1), int(lowestBitNumber(report[3])));
}
