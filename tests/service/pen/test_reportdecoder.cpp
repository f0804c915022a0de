/*
 * Feeds hand-built byte reports to the decoder and checks the pen, key, dial or touch packet that
 * comes out, or that none does. Small helpers build the device description and pad the bytes, and
 * most tests go through decodeReport, which picks the sub-decoder from the report's second byte.
 * The device matters as much as the bytes: its coordinate width moves the pen fields, and its key
 * count, dial count and model decide whether a key bit means a key or a dial. One test calls the
 * sub-decoders directly, because each has to check the length for itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "service/pen/reportdecoder.h"

namespace {

// Without further arguments the device has no keys and no dials, which is enough for pen and touch
// reports. The model matters only where a row names TM28, whose dial keys follow another rule.
TabletDeviceInfo device(uint16_t width, uint16_t keys = 0, uint16_t dials = 0, const char *model = "TM09")
{
    TabletDeviceInfo info;
    info.model = model;
    info.coordinateWidth = width;
    info.keyCount = keys;
    info.dialCount = dials;
    return info;
}

// Also cuts: a size below the number of bytes given shortens the report, which the test for short
// pen reports relies on.
std::vector<uint8_t> padded(std::vector<uint8_t> bytes, size_t size)
{
    bytes.resize(size, 0);
    return bytes;
}

std::shared_ptr<TabletPacket> decode(const std::vector<uint8_t> &bytes, const TabletDeviceInfo &info)
{
    // The view only borrows the vector's bytes, so the vector has to outlive the call.
    return decodeReport(ReportBytes{bytes.data(), bytes.size()}, info);
}

// Compact description of the expected packet: kind plus the fields of that kind.
struct Expected
{
    // The other fields default to 0, so a row that expects no packet can be written as {-1}.
    int kind;  // TabletPacket::Kind, or -1 for no packet
    int a = 0; // pen: status; key: key; dial: dial; touch: value
    int b = 0; // key: pressed; dial: value
    int c = 0; // key: group
};

// Turns a packet into the same words as the overload for Expected, so that one string comparison
// covers the different packet types and a failure prints both sides readably. A change of wording
// has to be made in both.
std::string describe(const std::shared_ptr<TabletPacket> &packet)
{
    if (!packet)
        return "none";
    switch (packet->kind) {
    case TabletPacket::Key: {
        // The kind tag decides the cast, which is not checked at run time, so the tag has to match
        // the packet's real type.
        auto key = std::static_pointer_cast<TabletKeyPacket>(packet);
        return "key " + std::to_string(key->key) + " pressed " + std::to_string(key->pressed) + " group " +
               std::to_string(key->group);
    }
    case TabletPacket::Dial: {
        auto dial = std::static_pointer_cast<TabletDialPacket>(packet);
        return "dial " + std::to_string(dial->dial) + " value " + std::to_string(dial->value);
    }
    case TabletPacket::Touch: {
        auto touch = std::static_pointer_cast<TabletTouchPacket>(packet);
        return "touch " + std::to_string(touch->strip) + " value " + std::to_string(touch->value);
    }
    case TabletPacket::Pen:
        return "pen status " + std::to_string(std::static_pointer_cast<TabletPenPacket>(packet)->status);
    default:
        return "kind " + std::to_string(packet->kind);
    }
}

std::string describe(const Expected &e)
{
    switch (e.kind) {
    case -1:
        return "none";
    case TabletPacket::Key:
        return "key " + std::to_string(e.a) + " pressed " + std::to_string(e.b) + " group " + std::to_string(e.c);
    case TabletPacket::Dial:
        return "dial " + std::to_string(e.a) + " value " + std::to_string(e.b);
    case TabletPacket::Touch:
        // Expected has no field for the strip, so touch rows stand for strip 1.
        return "touch 1 value " + std::to_string(e.a);
    default:
        return "pen status " + std::to_string(e.a);
    }
}

struct ComponentCase
{
    const char *name;
    TabletDeviceInfo info;
    std::vector<uint8_t> report;
    Expected expected;
};

std::vector<uint8_t> keyReport(uint8_t subId, uint8_t pressed, uint32_t mask)
{
    // The mask lies in bytes 4 to 7, lowest byte first: 1u << 8 sets byte 5 to 1. The zeros fill
    // the report up to 13 bytes, and the casts are needed because braces do not allow narrowing.
    return {0x09, 0x42, subId, pressed, uint8_t(mask), uint8_t(mask >> 8), uint8_t(mask >> 16), uint8_t(mask >> 24), 0,
            0,    0,    0,     0};
}

} // namespace

TEST(ReportDecoder, RefusesInvalidReports)
{
    // A valid report comes first, so that the refusals below can be put down to the one thing each
    // of them changes.
    const std::vector<uint8_t> pen = {0x09, 0x41, 0xA1, 1, 0, 2, 0, 3, 0, 0, 0, 0, 0};
    EXPECT_NE(decode(pen, device(2)), nullptr);

    EXPECT_EQ(decode(padded({0x09, 0x41, 0xA1}, 8), device(2)), nullptr) << "8 bytes are too short";
    EXPECT_EQ(decode(padded({0x08, 0x41, 0xA1}, 13), device(2)), nullptr) << "report id";
    EXPECT_EQ(decode(padded({0x09, 0x44, 0xA1}, 13), device(2)), nullptr) << "sub-report";
    EXPECT_EQ(decode(pen, device(0)), nullptr) << "a default device has no coordinate width";
    EXPECT_EQ(decode(pen, device(4)), nullptr) << "coordinate width above 3";
    // The length alone looks fine here, so the missing data has to be noticed by itself.
    EXPECT_EQ(decodeReport(ReportBytes{nullptr, 64}, device(2)), nullptr);
    EXPECT_EQ(decode(keyReport(4, 1, 1), device(2, 8, 0)), nullptr) << "unknown key sub-id";
}

TEST(ReportDecoder, PenFieldsAndWidths)
{
    struct Case
    {
        const char *name;
        uint16_t width;
        std::vector<uint8_t> report;
        int x, y, pressure, tiltX, tiltY;
    };
    // Coordinates start at byte 3, lowest byte first, and the pressure follows them at byte 3 + 2
    // * L. The tilt stays at bytes 11 and 12 whatever L is, as signed bytes: 0xF6 is -10. The
    // 12-byte report holds only half of the tilt, so its 0x11 is ignored and both tilts are 0.
    const Case cases[] = {
        {"L=2, 12 bytes: no tilt",
         2,
         {0x09, 0x41, 0xA0, 0x34, 0x12, 0x78, 0x56, 0xFF, 0x1F, 0, 0, 0x11},
         0x1234,
         0x5678,
         0x1FFF,
         0,
         0},
        {"L=2, 13 bytes: tilt from bytes 11 and 12",
         2,
         {0x09, 0x41, 0xA1, 0x10, 0x00, 0x20, 0x00, 0x00, 0x10, 0, 0, 0xF6, 0x14},
         0x10,
         0x20,
         0x1000,
         -10,
         20},
        {"L=3: x = 3*65536 + 2*256 + 1",
         3,
         {0x09, 0x41, 0xA1, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xFF, 0x3F, 0x05, 0xFB},
         0x030201,
         0x060504,
         0x3FFF,
         5,
         -5},
        {"L=1", 1, {0x09, 0x41, 0xA0, 0x7F, 0x80, 0x34, 0x12, 0, 0}, 0x7F, 0x80, 0x1234, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cast gives null for a missing packet and for one of another type, so the assertion
        // below covers both.
        auto packet = std::dynamic_pointer_cast<TabletPenPacket>(decode(c.report, device(c.width)));
        ASSERT_NE(packet, nullptr);
        EXPECT_EQ(packet->kind, TabletPacket::Pen);
        EXPECT_EQ(packet->x, c.x);
        EXPECT_EQ(packet->y, c.y);
        EXPECT_EQ(packet->pressure, c.pressure);
        EXPECT_EQ(packet->tiltX, c.tiltX);
        EXPECT_EQ(packet->tiltY, c.tiltY);
    }
}

TEST(ReportDecoder, PenTooShortForItsPressureYieldsNothing)
{
    // With 3-byte coordinates the pressure needs 11 bytes; 9 and 10 byte reports pass the length gate.
    for (size_t size : {9u, 10u}) {
        // 3 bytes of header, 6 of coordinates and 2 of pressure make 11, so these sizes cut into
        // the pressure. One byte read past the end would be enough to make a false value.
        auto report = padded({0x09, 0x41, 0xA1, 1, 2, 3, 4, 5, 6, 7, 8}, size);
        EXPECT_EQ(decode(report, device(3)), nullptr) << size;
    }
    // Exactly 11 bytes are enough: the pressure fits, and a missing tilt does not refuse the
    // report.
    EXPECT_NE(decode(padded({0x09, 0x41, 0xA1}, 11), device(3)), nullptr);
}

TEST(ReportDecoder, StatusAndSideButtons)
{
    struct Case
    {
        uint8_t byte;
        int status;
        int upper, lower, third;
    };
    // In these rows bit 0x20 means in range, so 0xE1 counts as tip down while 0xC0, 0x80 and 0x00
    // are out of range. Bit 0 is the tip. The bits 2, 4 and 8 stand for the lower, upper and third
    // button, but 0xA6, with both 2 and 4 set, reports neither.
    const Case cases[] = {
        {0xA0, PenHover, 0, 0, 0},      {0xA1, PenTipDown, 0, 0, 0},    {0xA2, PenHover, 0, 1, 0},
        {0xA3, PenTipDown, 0, 1, 0},    {0xA4, PenHover, 1, 0, 0},      {0xA5, PenTipDown, 1, 0, 0},
        {0xA6, PenHover, 0, 0, 0},      {0xA8, PenHover, 0, 0, 1},      {0xA9, PenTipDown, 0, 0, 1},
        {0xC0, PenOutOfRange, 0, 0, 0}, {0x80, PenOutOfRange, 0, 0, 0}, {0xE1, PenTipDown, 0, 0, 0},
        {0x00, PenOutOfRange, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.byte));
        auto packet = std::dynamic_pointer_cast<TabletPenPacket>(decode(padded({0x09, 0x41, c.byte}, 13), device(2)));
        ASSERT_NE(packet, nullptr);
        EXPECT_EQ(packet->status, c.status);
        EXPECT_EQ(packet->upperButton, c.upper);
        EXPECT_EQ(packet->lowerButton, c.lower);
        EXPECT_EQ(packet->thirdFlag, c.third);
    }
}

TEST(ReportDecoder, KeysDialsAndTouch)
{
    // Bit n stands for key n + 1. With 8 keys and 2 dials the last two keys are dial centres: key
    // 6 is still a key, and key 7 is 7 - 6 = dial 1. Only a press becomes a dial packet; the
    // release stays a key release. Virtual keys are group 1 and read 16 bits, so bit 16 alone
    // names no key and gives key 0.
    const ComponentCase cases[] = {
        {"lowest of bits 2 and 5 wins", device(2, 8, 0), keyReport(1, 1, (1u << 2) | (1u << 5)), {1, 3, 1, 0}},
        {"bit 31", device(2, 8, 0), keyReport(1, 1, 1u << 31), {1, 32, 1, 0}},
        {"release with mask 0 is key 0", device(2, 8, 2), keyReport(1, 0, 0), {1, 0, 0, 0}},
        {"8 keys, 2 dials: key 7 is dial 1's centre", device(2, 8, 2), keyReport(1, 1, 1u << 6), {2, 1, 0}},
        {"8 keys, 2 dials: key 8 is dial 2's centre", device(2, 8, 2), keyReport(1, 1, 1u << 7), {2, 2, 0}},
        {"8 keys, 2 dials: key 6 is a key", device(2, 8, 2), keyReport(1, 1, 1u << 5), {1, 6, 1, 0}},
        {"8 keys, 2 dials: releasing key 7 is a key release", device(2, 8, 2), keyReport(1, 0, 1u << 6), {1, 7, 0, 0}},
        {"8 keys, 4 dials: dial number 0 yields nothing", device(2, 8, 4), keyReport(1, 1, 1u << 7), {-1}},
        {"10 keys, 2 dials: key 9 is a key", device(2, 10, 2), keyReport(1, 1, 1u << 8), {1, 9, 1, 0}},
        {"10 keys, 2 dials: key 10 is a key", device(2, 10, 2), keyReport(1, 1, 1u << 9), {1, 10, 1, 0}},
        {"TM28: key 9 is dial 1", device(2, 10, 2, "TM28"), keyReport(1, 1, 1u << 8), {2, 1, 0}},
        {"TM28: key 10 is dial 2", device(2, 10, 2, "TM28"), keyReport(1, 1, 1u << 9), {2, 2, 0}},
        {"key above the key count is a dial", device(2, 10, 2), keyReport(1, 1, 1u << 10), {2, 3, 0}},
        // n - d wraps when there are fewer keys than dials: the first rule must not fire.
        {"1 key, 2 dials: key 1 stays a key", device(2, 1, 2), keyReport(1, 1, 1u << 0), {1, 1, 1, 0}},
        {"1 key, 2 dials: key 2 is past the keys", device(2, 1, 2), keyReport(1, 1, 1u << 1), {2, 2, 0}},
        {"0 keys, 1 dial: key 1 is dial 1", device(2, 0, 1), keyReport(1, 1, 1u << 0), {2, 1, 0}},
        {"virtual keys use bits 0..15", device(2, 8, 0), keyReport(2, 1, 1u << 3), {1, 4, 1, 1}},
        {"virtual keys ignore bit 16", device(2, 8, 0), keyReport(2, 1, 1u << 16), {1, 0, 1, 1}},
        {"dial byte 4 = 1: dial 1 value 1", device(2, 8, 2), keyReport(3, 1, 1), {2, 1, 1}},
        {"dial byte 4 = 4: dial 2 value 2", device(2, 8, 2), keyReport(3, 1, 4), {2, 2, 2}},
        {"dial byte 3 = 0 yields nothing", device(2, 8, 2), keyReport(3, 0, 4), {-1}},
        {"touch 0x80 is event 8", device(2), padded({0x09, 0x43, 0x01, 0x80}, 13), {3, 8}},
        {"touch lowest bit wins", device(2), padded({0x09, 0x43, 0x01, 0x06}, 13), {3, 2}},
        {"touch byte 3 = 0 yields nothing", device(2), padded({0x09, 0x43, 0x01, 0x00}, 13), {-1}},
        {"touch byte 2 = 0 yields nothing", device(2), padded({0x09, 0x43, 0x00, 0x01}, 13), {-1}},
    };
    for (const ComponentCase &c : cases)
        EXPECT_EQ(describe(decode(c.report, c.info)), describe(c.expected)) << c.name;
}

TEST(ReportDecoder, SubDecodersStayInsideShortReports)
{
    // The mask bytes are full and really exist behind the shortened size. A decoder that ignored
    // the size would find a key and return a packet instead of null.
    const uint8_t bytes[] = {0x09, 0x42, 0x01, 0x01, 0xFF, 0xFF, 0xFF, 0xFF};
    for (size_t size = 0; size < sizeof bytes; ++size) {
        ReportBytes report{bytes, size};
        EXPECT_EQ(decodeKeyReport(report, device(2, 8, 2)), nullptr) << size;
        EXPECT_EQ(decodePenReport(report, 2), nullptr) << size;
        // A touch report needs only its first 4 bytes, so from that size on null is no longer
        // required.
        if (size < 4) {
            EXPECT_EQ(decodeTouchReport(report), nullptr) << size;
        }
    }
}

// Beside the lowest key, a key packet carries every key of its group held now: dial centre keys
// are left out (they are one-shot presses), and a report whose key byte is 0 holds no key.
TEST(ReportDecoder, KeyMaskIsEveryHeldKey)
{
    struct MaskCase
    {
        const char *name;
        TabletDeviceInfo info;
        std::vector<uint8_t> report;
        int key;
        uint32_t mask;
    };
    // The key number comes from the lowest bit even when the key byte is 0, but the mask is then
    // empty. Traced: 0b1000010 with 8 keys and 2 dials holds keys 2 and 7; key 7 is a dial centre,
    // so 0b10 is left. With 10 keys, bit 10 is key 11 and drops out, while key 10 stays unless the
    // model is TM28. For virtual keys 0x18003 loses bit 16 and becomes 0x8003.
    const MaskCase cases[] = {
        {"two express keys", device(2, 8, 0), keyReport(1, 1, 0b100100), 3, 0b100100},
        {"a key and a centre key", device(2, 8, 2), keyReport(1, 1, 0b1000010), 2, 0b10},
        {"TM28 centres", device(2, 10, 2, "TM28"), keyReport(1, 1, 0b1100000001), 1, 0b1},
        {"past the key count", device(2, 10, 2), keyReport(1, 1, 0b11000000001), 1, 0b1000000001},
        {"key byte 0", device(2, 8, 0), keyReport(1, 0, 0b110), 2, 0},
        {"virtual keys", device(2, 8, 0), keyReport(2, 1, 0x18003), 1, 0x8003},
        {"virtual keys, key byte 0", device(2, 8, 0), keyReport(2, 0, 0b1), 1, 0},
    };
    for (const MaskCase &c : cases) {
        const auto packet = std::dynamic_pointer_cast<TabletKeyPacket>(decode(c.report, c.info));
        ASSERT_NE(packet, nullptr) << c.name;
        EXPECT_EQ(int(packet->key), c.key) << c.name;
        EXPECT_EQ(packet->mask, c.mask) << c.name;
    }
}
