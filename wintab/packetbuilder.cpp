/*
 * Serialises one ring entry into the packet bytes that a context's lcPktData selects. buildPacket
 * appends the selected fields one after another, taking the coordinates from scaleX and scaleY and
 * the button value from packetButtons, then fills up to packetStride with zeros. The sizes come
 * from a table while the writing is a separate chain of tests, so the two have to agree. No state
 * is kept between calls; the previous entry is passed in because a relative button event is a
 * comparison of two entries.
 */
#include "wintab/packetbuilder.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "wintab/wintabdefs.h"

namespace {

struct PacketField
{
    uint32_t bit;
    size_t bytes;
};

// A width changed here must change in buildPacket too: its padding is the stride minus the bytes
// written, and writing more than this table counts would wrap that unsigned difference to a huge
// size. A bit without a row adds no bytes.
constexpr PacketField packetFields[] = {
    {PK_CONTEXT, kPacketContextBytes},
    {PK_STATUS, 4},
    {PK_TIME, 4},
    {PK_CHANGED, 4},
    {PK_SERIAL_NUMBER, 4},
    {PK_CURSOR, 4},
    {PK_BUTTONS, 4},
    {PK_X, 4},
    {PK_Y, 4},
    {PK_Z, 4},
    {PK_NORMAL_PRESSURE, 4},
    {PK_TANGENT_PRESSURE, 4},
    {PK_ORIENTATION, sizeof(WintabOrientation)},
    {PK_ROTATION, 12},
};

constexpr uint32_t kTipStatus = kPenTipDown;
constexpr uint32_t kStatusInProximity = 4; // pkStatus while the pen presses
constexpr uint32_t kPacketTimeOffset = 5;
constexpr uint32_t kChangedValue = 0x580;
constexpr uint32_t kCursorPen = 1;
constexpr uint32_t kCursorEraser = 2;
constexpr uint32_t kUpperButtonBit = 1u << 18;
constexpr uint32_t kLowerButtonBit = 1u << 17;

// round(value / inExtent * outExtent) + origin in double precision, cut toward zero and kept inside
// the 32-bit range; an input extent of 0 gives the origin.
int32_t scaleAxis(double value, int32_t inExtent, double outExtent, int32_t origin)
{
    // Example: value 16384 of extent 32767 into 1920 gives 960.03, plus 0.5 and cut is 960.
    double scaled = 0.0;
    if (inExtent != 0)
        scaled = std::trunc(value / inExtent * outExtent + 0.5);
    // A NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (!std::isfinite(scaled))
        scaled = 0.0;
    // Added as doubles, so a large origin cannot overflow before the range is checked.
    const double result = scaled + origin;
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    if (result <= low)
        return std::numeric_limits<int32_t>::min();
    if (result >= high)
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(result);
}

template <typename T> void append(std::vector<uint8_t> &out, const T &value)
{
    // Kept as an offset because resize may move the buffer. T alone decides the width, which is
    // why callers name the type where the value's own type might differ.
    const size_t at = out.size();
    out.resize(at + sizeof(T));
    std::memcpy(out.data() + at, &value, sizeof(T));
}

void appendZeros(std::vector<uint8_t> &out, size_t bytes)
{
    out.resize(out.size() + bytes, 0);
}

} // namespace

size_t packetFieldsSize(uint32_t pktData)
{
    size_t size = 0;
    for (const PacketField &field : packetFields) {
        if (pktData & field.bit)
            size += field.bytes;
    }
    return size;
}

size_t packetStride(uint32_t pktData)
{
    const size_t size = packetFieldsSize(pktData);
    if (!(pktData & PK_CONTEXT))
        return size;
    // With 8-byte pointers, context, buttons, x and y take 8 + 12 = 20 bytes and round up to 24;
    // with 4-byte pointers they stay at 16.
    return (size + kPacketContextBytes - 1) / kPacketContextBytes * kPacketContextBytes;
}

int32_t scaleX(int32_t x, const WintabLogContextA &context)
{
    return scaleAxis(x, context.lcInExtX, context.lcOutExtX, context.lcOutOrgX);
}

int32_t scaleY(int32_t y, const WintabLogContextA &context)
{
    // With input extent 32767 and output extent 1080, y = 0 gives origin + 1080 and y = 32767
    // gives the origin. With -1080 the direction is kept: y = 0 gives the origin and y = 32767
    // gives origin + 1080.
    if (context.lcOutExtY > 0)
        return scaleAxis(static_cast<double>(context.lcInExtY) - y, context.lcInExtY, context.lcOutExtY,
                         context.lcOutOrgY);
    return scaleAxis(y, context.lcInExtY, std::fabs(static_cast<double>(context.lcOutExtY)), context.lcOutOrgY);
}

uint32_t packetButtons(const WintabLogContextA &context, uint32_t previousButtons, uint32_t buttons)
{
    // Relative mode compares only the low status bytes of the two entries. The event is in the
    // high word and button number 1 in the low word; a transition not tested here, or no change,
    // gives 0.
    if (context.lcPktMode & PK_BUTTONS) {
        const uint32_t before = previousButtons & 0xFF;
        const uint32_t now = buttons & 0xFF;
        if (before == static_cast<uint32_t>(kPenHover) && now == kTipStatus)
            return TBN_DOWN << 16 | 1;
        // The tip lifts, or the pen leaves the range while it still touched.
        if (before == kTipStatus &&
            (now == static_cast<uint32_t>(kPenHover) || now == static_cast<uint32_t>(kPenOutOfRange)))
            return TBN_UP << 16 | 1;
        return 0;
    }
    // One value is reported, so the order is a priority: the upper button hides the lower one, and
    // both hide the tip. Bits 18 and 0 together give 4.
    if (buttons & kUpperButtonBit)
        return 4;
    if (buttons & kLowerButtonBit)
        return 2;
    if (buttons & 1)
        return 1;
    return 0;
}

bool buildPacket(const WintabContextSlot &slot, const WintabPacketEntry &previous, const WintabPacketEntry &entry,
                 uint32_t tickCount, std::vector<uint8_t> &out)
{
    const WintabLogContextA &context = slot.context;
    const uint32_t data = context.lcPktData;
    // out may already hold earlier packets, so the padding and the result are measured from here.
    const size_t start = out.size();
    if (data & PK_CONTEXT) {
        // Widened to pointer size so that the bytes appended match kPacketContextBytes.
        const uintptr_t handle = slot.handle;
        append(out, handle);
    }
    if (data & PK_STATUS)
        append<uint32_t>(out, entry.pressure > 0 ? kStatusInProximity : 0);
    if (data & PK_TIME)
        append<uint32_t>(out, (context.lcPktMode & PK_TIME) ? kPacketTimeOffset : tickCount + kPacketTimeOffset);
    if (data & PK_CHANGED)
        append<uint32_t>(out, kChangedValue);
    if (data & PK_SERIAL_NUMBER)
        append<uint32_t>(out, entry.serial);
    if (data & PK_CURSOR)
        append<uint32_t>(out, (entry.buttons & kEntryEraserBit) ? kCursorEraser : kCursorPen);
    if (data & PK_BUTTONS)
        append<uint32_t>(out, packetButtons(context, previous.buttons, entry.buttons));
    if (data & PK_X)
        append<int32_t>(out, scaleX(entry.x, context));
    if (data & PK_Y)
        append<int32_t>(out, scaleY(entry.y, context));
    if (data & PK_Z)
        append<int32_t>(out, 0);
    if (data & PK_NORMAL_PRESSURE)
        append<uint32_t>(out, entry.pressure);
    if (data & PK_TANGENT_PRESSURE)
        append<uint32_t>(out, 0);
    if (data & PK_ORIENTATION)
        append(out, WintabOrientation{entry.azimuth, entry.altitude, entry.twist});
    if (data & PK_ROTATION)
        appendZeros(out, 12);
    appendZeros(out, packetStride(data) - (out.size() - start));
    return out.size() > start;
}
