// Packets in the application's layout: field selection and order, the padded stride, scaling into the
// output area, buttons in absolute and relative mode.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "wintab/packetbuilder.h"
#include "wintab/wintabdefs.h"

namespace {

// Copies the bytes instead of casting the pointer, since a packet may start at an odd offset, such
// as 3 in EveryFieldInBitOrder. The caller keeps offset plus size within the packet.
template <typename T> T fieldAt(const std::vector<uint8_t> &packet, size_t offset)
{
    T value;
    std::memcpy(&value, packet.data() + offset, sizeof(T));
    return value;
}

// A context with the full input range of 0x7FFF mapped to 1920 by 1080. The positive y extent
// means that y is turned upward.
WintabContextSlot slotWith(uint32_t pktData, uint32_t pktMode = 0)
{
    WintabContextSlot slot{};
    slot.handle = 5;
    slot.context.lcPktData = pktData;
    slot.context.lcPktMode = pktMode;
    slot.context.lcInExtX = 0x7FFF;
    slot.context.lcInExtY = 0x7FFF;
    slot.context.lcOutExtX = 1920;
    slot.context.lcOutExtY = 1080;
    return slot;
}

// A pen near the middle in x and at a quarter in y. The other values differ from each other, so a
// field read from the wrong place shows up.
WintabPacketEntry entryOf(uint32_t buttons, uint32_t pressure = 1000)
{
    WintabPacketEntry entry{};
    entry.serial = 77;
    entry.buttons = buttons;
    entry.x = 16384;
    entry.y = 8192;
    entry.pressure = pressure;
    entry.azimuth = 449;
    entry.altitude = 507;
    return entry;
}

// The size of the fields is their plain sum. The stride is that sum rounded up to the alignment of
// the widest field, as in a C struct.
TEST(PacketBuilder, SizeAndStrideOfPacketMasks)
{
    // The context handle is as wide as a pointer, so the sizes that include it differ between
    // 32-bit and 64-bit builds.
    const size_t handle = kPacketContextBytes;
    struct Case
    {
        uint32_t pktData;
        size_t fields;
        size_t stride;
    };
    // With 8-byte handles PK_CONTEXT and PK_STATUS take 12 bytes, padded to 16; with 4-byte
    // handles they take 8 and need no padding. The full mask 0x3FFF is the handle, eleven 4-byte
    // fields and two 12-byte ones: 8 + 44 + 24 = 76, padded to 80, or 72 in a 32-bit build.
    const Case cases[] = {
        {0, 0, 0},
        {0x15C0, 28, 28}, // the default layout: buttons, x, y, normal pressure, orientation
        {PK_X | PK_Y, 8, 8},
        {PK_ORIENTATION | PK_ROTATION, 24, 24},
        {0xC000, 0, 0}, // bits above PK_ROTATION add nothing
        {PK_CONTEXT, handle, handle},
        {PK_CONTEXT | PK_STATUS, handle + 4, sizeof(void *) == 8 ? 16u : 8u},
        {PK_CONTEXT | PK_X | PK_Y | PK_NORMAL_PRESSURE | PK_ORIENTATION, handle + 24, sizeof(void *) == 8 ? 32u : 28u},
        {0x3FFF, handle + 11 * 4 + 24, sizeof(void *) == 8 ? 80u : 72u},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(packetFieldsSize(c.pktData), c.fields) << std::hex << c.pktData;
        EXPECT_EQ(packetStride(c.pktData), c.stride) << std::hex << c.pktData;
        std::vector<uint8_t> packet;
        // A mask that selects no field makes buildPacket return false and append nothing.
        EXPECT_EQ(buildPacket(slotWith(c.pktData), entryOf(kPenTipDown), entryOf(kPenTipDown), 0, packet),
                  c.stride > 0);
        EXPECT_EQ(packet.size(), c.stride) << std::hex << c.pktData;
    }
}

TEST(PacketBuilder, EveryFieldInBitOrder)
{
    WintabContextSlot slot = slotWith(0x3FFF);
    // An origin other than 0 shows that it is added after scaling.
    slot.context.lcOutOrgX = 10;
    std::vector<uint8_t> packet(3, 0xEE); // packets are appended
    // The first entry is the previous state of the pen and the second the current one, which fills
    // the packet. 1000 is the tick count.
    ASSERT_TRUE(buildPacket(slot, entryOf(kPenHover), entryOf(kPenTipDown | 1u << 17), 1000, packet));
    ASSERT_EQ(packet.size(), 3 + packetStride(0x3FFF));
    size_t at = 3;
    const uint64_t handle = kPacketContextBytes == 8 ? fieldAt<uint64_t>(packet, at) : fieldAt<uint32_t>(packet, at);
    EXPECT_EQ(handle, 5u);
    at += kPacketContextBytes;
    // In order: status, time (1000 + 5), changed fields, serial number, cursor and buttons. 0x580
    // stands for x, y and normal pressure. The button value is 2 although the tip is down too,
    // because a pen button takes the place of the tip.
    const std::vector<uint32_t> words = {4, 1005, 0x580, 77, 1 /* pen */, 2 /* lower button */};
    for (uint32_t expected : words) {
        EXPECT_EQ(fieldAt<uint32_t>(packet, at), expected) << "offset " << at;
        at += 4;
    }
    // Rounding matters in y: 24575 * 1080 / 32767 is about 809.99, which would be cut to 809
    // without the added half.
    EXPECT_EQ(fieldAt<int32_t>(packet, at), 970);         // x: 16384 / 32767 * 1920 + 0.5, plus the origin 10
    EXPECT_EQ(fieldAt<int32_t>(packet, at + 4), 810);     // y turned upward: (32767 - 8192) / 32767 * 1080
    EXPECT_EQ(fieldAt<int32_t>(packet, at + 8), 0);       // z
    EXPECT_EQ(fieldAt<uint32_t>(packet, at + 12), 1000u); // normal pressure
    EXPECT_EQ(fieldAt<uint32_t>(packet, at + 16), 0u);    // tangent pressure
    const auto orientation = fieldAt<WintabOrientation>(packet, at + 20);
    EXPECT_EQ(orientation.orAzimuth, 449);
    EXPECT_EQ(orientation.orAltitude, 507);
    EXPECT_EQ(orientation.orTwist, 0);
    // Rotation takes 12 bytes. With 8-byte handles 4 bytes of padding follow, and these have to be
    // zero as well.
    for (size_t i = at + 32; i < packet.size(); ++i) // rotation and the padding
        EXPECT_EQ(packet[i], 0) << i;
}

TEST(PacketBuilder, StatusTimeAndCursorFollowTheEntryAndMode)
{
    std::vector<uint8_t> packet;
    // Three 4-byte fields and no handle, so status, time and cursor lie at offsets 0, 4 and 8.
    const uint32_t fields = PK_STATUS | PK_TIME | PK_CURSOR;
    buildPacket(slotWith(fields), entryOf(0), entryOf(kPenHover | kEntryEraserBit, 0), 500, packet);
    EXPECT_EQ(fieldAt<uint32_t>(packet, 0), 0u);   // no pressure
    EXPECT_EQ(fieldAt<uint32_t>(packet, 4), 505u); // tick count + 5
    EXPECT_EQ(fieldAt<uint32_t>(packet, 8), 2u);   // eraser
    // buildPacket appends, so without this the offsets below would still read the first packet.
    packet.clear();
    // PK_TIME in the mode mask makes the time relative: the tick count of 500 drops out and the 5
    // remains.
    buildPacket(slotWith(fields, PK_TIME), entryOf(0), entryOf(kPenHover), 500, packet);
    EXPECT_EQ(fieldAt<uint32_t>(packet, 4), 5u); // relative time
    EXPECT_EQ(fieldAt<uint32_t>(packet, 8), 1u);
}

TEST(PacketBuilder, ScalesIntoTheOutputArea)
{
    struct Case
    {
        int32_t inExtent, outOrigin, outExtent, value;
        bool yAxis;
        int32_t expected;
    };
    constexpr int32_t maxInt = std::numeric_limits<int32_t>::max();
    constexpr int32_t minInt = std::numeric_limits<int32_t>::min();
    // The third row scales 16384 to 960 and adds the origin of -1920, giving -960. In the last row
    // the full input lands exactly on the largest 32-bit value, so the rounding must not push it
    // over the edge.
    const Case cases[] = {
        {0x7FFF, 0, 1920, 32767, false, 1920},
        {0x7FFF, 0, 1920, 0, false, 0},
        {0x7FFF, -1920, 1920, 16384, false, -960},
        {0x7FFF, 0, 1080, 0, true, 1080}, // positive extent: y grows upward
        {0x7FFF, 0, 1080, 32767, true, 0},
        {0x7FFF, 100, -1080, 0, true, 100}, // negative extent: y grows downward from the origin
        {0x7FFF, 100, -1080, 32767, true, 1180},
        {0, 50, 1920, 1000, false, 50}, // no input extent: the origin, never a division by zero
        {0, 50, 1080, 1000, true, 50},
        {1, maxInt, maxInt, 32767, false, maxInt}, // beyond the 32-bit range: kept at its edge
        {-1, minInt, maxInt, 32767, false, minInt},
        {0x7FFF, 0, maxInt, 32767, false, maxInt},
    };
    for (const Case &c : cases) {
        // Both axes get the same numbers, so a row can test either function.
        WintabLogContextA context{};
        context.lcInExtX = context.lcInExtY = c.inExtent;
        context.lcOutOrgX = context.lcOutOrgY = c.outOrigin;
        context.lcOutExtX = context.lcOutExtY = c.outExtent;
        EXPECT_EQ(c.yAxis ? scaleY(c.value, context) : scaleX(c.value, context), c.expected)
            << c.inExtent << " " << c.outOrigin << " " << c.outExtent << " " << c.value << " " << c.yAxis;
    }
}

TEST(PacketBuilder, ButtonsAbsoluteAndRelative)
{
    WintabLogContextA absolute{};
    struct Absolute
    {
        uint32_t buttons, expected;
    };
    // The result is one value for the whole pen and not a sum of pressed buttons. A pen button
    // replaces the tip's 1, and with both pen buttons down bit 18 wins over bit 17: 3u << 17 gives
    // 4 and not 6.
    const Absolute absolutes[] = {
        {kPenHover, 0},
        {kPenTipDown, 1},
        {kPenHover | 1u << 17, 2},
        {kPenTipDown | 1u << 18, 4},
        {kPenTipDown | 3u << 17, 4},
        {kPenOutOfRange, 0},
    };
    for (const Absolute &a : absolutes)
        EXPECT_EQ(packetButtons(absolute, 0, a.buttons), a.expected) << std::hex << a.buttons;

    WintabLogContextA relative{};
    // PK_BUTTONS in the mode mask asks for changes instead of states.
    relative.lcPktMode = PK_BUTTONS;
    struct Relative
    {
        uint32_t before, now, expected;
    };
    // The upper half tells what happened, 2 for down and 1 for up, and the lower half names the
    // button, here 1 for the tip. An unchanged state gives 0, even while the tip stays down.
    const Relative relatives[] = {
        {kPenHover, kPenTipDown, 0x20001},                                         // the tip goes down
        {kPenTipDown, kPenTipDown, 0},          {kPenTipDown, kPenHover, 0x10001}, // and up again
        {kPenTipDown, kPenOutOfRange, 0x10001}, // the pen leaves while it touches: released as well
        {kPenOutOfRange, kPenHover, 0},         {kPenHover, kPenHover, 0},
    };
    for (const Relative &r : relatives)
        EXPECT_EQ(packetButtons(relative, r.before, r.now), r.expected) << std::hex << r.before << " " << r.now;
}

} // namespace
