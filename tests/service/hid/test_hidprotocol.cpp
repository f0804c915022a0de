// Pure parts of the HID device layer: strings, paths, the tablet's description and working mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "service/hid/hidenumeration.h"
#include "service/hid/hidstrings.h"
#include "service/hid/tabletprotocol.h"

namespace {

// Puts each character in the low byte of a two-byte little-endian unit and leaves the high byte 0.
// The size counts bytes, so it decides both where the text is cut and how many zero units follow
// it.
std::vector<uint8_t> utf16(const std::string &text, size_t size)
{
    std::vector<uint8_t> bytes(size, 0);
    // A character is written only when its whole unit fits. With size 9 the fourth one lands at
    // byte 6, and the fifth is dropped because 9 < 9 is false, which leaves byte 8 as a lone zero.
    for (size_t i = 0; i < text.size() && 2 * i + 1 < size; ++i)
        bytes[2 * i] = uint8_t(text[i]);
    return bytes;
}

} // namespace

TEST(HidStrings, NarrowHidString)
{
    const std::string seventy(70, 'x');
    struct Case
    {
        const char *name;
        std::vector<uint8_t> raw;
        std::string expected;
    };
    std::vector<uint8_t> wide = utf16("AB", 8);
    wide[1] = 0x30; // a unit above 0xFF keeps its low byte
    // Seventy characters fill all 140 bytes with no zero unit behind them, so only the
    // 64-character cap can end this result.
    std::vector<uint8_t> unterminated = utf16(seventy, 140);
    const Case cases[] = {
        {"stops at the first zero unit", utf16("TM09", 64), "TM09"},
        {"a zero high byte alone does not end it", wide, "AB"},
        {"cut to 64 characters in a 140-byte buffer", unterminated, std::string(64, 'x')},
        {"exactly 64 characters in 128 bytes", utf16(std::string(64, 'y'), 128), std::string(64, 'y')},
        {"never past a 64-byte buffer", utf16(seventy, 64), std::string(32, 'x')},
        {"never past an odd-sized buffer", utf16(seventy, 9), std::string(4, 'x')},
        {"empty buffer", {}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(narrowHidString(c.raw), c.expected) << c.name;
    // A null pointer gives an empty string even when the length says 64 bytes.
    EXPECT_EQ(narrowHidString(nullptr, 64), "");
}

TEST(HidStrings, CaseMappingAndConversion)
{
    // Only ASCII letters change case; the byte 0xC4 must come through untouched, as must the
    // digits and separators.
    EXPECT_EQ(toLowerAscii("\\\\?\\HID#VID_7A3C&PID_0008&MI_02#\xC4"), "\\\\?\\hid#vid_7a3c&pid_0008&mi_02#\xC4");
    EXPECT_EQ(toUpperAscii("vid_7a3c&mi_02"), "VID_7A3C&MI_02");
    EXPECT_EQ(wideToLocal8Bit(u"\\\\?\\hid#vid_7a3c&pid_0008&mi_02"), "\\\\?\\hid#vid_7a3c&pid_0008&mi_02");
    EXPECT_EQ(wideToLocal8Bit(u""), "");
}

TEST(HidEnumeration, TabletInterfacePaths)
{
    struct Case
    {
        const char *path;
        bool tablet;
    };
    // A match needs both the vendor id 7a3c and interface mi_02, in upper, lower or mixed case.
    // The same device's mi_00 and mi_01 fail, and so does mi_02 under another vendor.
    const Case cases[] = {
        {"\\\\?\\hid#vid_7a3c&pid_0008&mi_02#8&1a2b&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}", true},
        {"\\\\?\\HID#VID_7A3C&PID_0008&MI_02#8&1A2B&0&0000#{4D1E55B2-F16F-11CF-88CB-001111000030}", true},
        {"\\\\?\\hid#Vid_7a3C&pid_0008&Mi_02#8&1a2b&0&0000", true},
        {"\\\\?\\hid#vid_7a3c&pid_0008&mi_00#8&1a2b&0&0000", false},
        {"\\\\?\\hid#vid_7a3c&pid_0008&mi_01#8&1a2b&0&0000", false},
        {"\\\\?\\hid#vid_046d&pid_c52b&mi_02#7&2d3c&0&0000", false},
        {"\\\\?\\hid#orlix_oxtablet&col05#1&2d5a&0&0004", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isTabletInterfacePath(c.path), c.tablet) << c.path;
    // The second argument replaces the default vendor id, so a path refused above for its 046d now
    // matches.
    EXPECT_TRUE(isTabletInterfacePath("hid#vid_046d&mi_02", "046d"));
}

TEST(TabletProtocol, ModelNameAndCoordinateWidth)
{
    // The rename needs both values: TM09 with 12 and TM31 with 11 keep their names.
    EXPECT_EQ(tabletModelName("TM09", 11), "TM10");
    EXPECT_EQ(tabletModelName("TM09", 12), "TM09");
    EXPECT_EQ(tabletModelName("TM31", 11), "TM31");
    // The third byte decides: 1 means three bytes per coordinate, while 0 or a missing byte means
    // two.
    EXPECT_EQ(tabletCoordinateWidth({0x08, 0x03, 0x01}), 3);
    EXPECT_EQ(tabletCoordinateWidth({0x08, 0x03, 0x00}), 2);
    EXPECT_EQ(tabletCoordinateWidth({0x08, 0x03}), 2);
}

TEST(TabletProtocol, Dimensions)
{
    struct Case
    {
        const char *name;
        uint16_t width;
        std::vector<uint8_t> raw;
        TabletDeviceInfo expected;
    };
    // The parameters follow the order of the fields in the raw bytes, so a row can be read side by
    // side with its expected values.
    auto info = [](int32_t x, int32_t y, uint16_t pressure, uint16_t word, uint16_t byte, uint16_t keys, uint16_t touch,
                   uint16_t dials, uint16_t virtualKeys) {
        TabletDeviceInfo result;
        result.maximumX = x;
        result.maximumY = y;
        result.maximumPressure = pressure;
        result.descriptorWord = word;
        result.descriptorByte = byte;
        result.keyCount = keys;
        result.touchCount = touch;
        result.dialCount = dials;
        result.virtualKeyCount = virtualKeys;
        return result;
    };
    // Values are little-endian, and only the two coordinates change size with the width. In the
    // first row 0x70, 0xC6 is 0xC670 = 50800; in the second 0x58, 0xD0, 0x01 is 0x01D058 = 118872.
    // The full strings therefore take 13 and 15 bytes. In the short row the y value has only its
    // low byte, 0x20, and still reads as 32.
    const Case cases[] = {
        {"2-byte coordinates",
         2,
         {0x70, 0xC6, 0x06, 0x7C, 0xFF, 0x1F, 0xD8, 0x13, 0x02, 0x08, 0x05, 0x01, 0x04},
         info(50800, 31750, 8191, 5080, 2, 8, 5, 1, 4)},
        {"3-byte coordinates",
         3,
         {0x58, 0xD0, 0x01, 0x31, 0x05, 0x01, 0xFF, 0x3F, 0xD8, 0x13, 0x02, 0x0A, 0x00, 0x02, 0x00},
         info(118872, 66865, 16383, 5080, 2, 10, 0, 2, 0)},
        {"a short string reads the rest as 0", 2, {0x10, 0x00, 0x20}, info(16, 32, 0, 0, 0, 0, 0, 0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TabletDeviceInfo read;
        readTabletDimensions(c.raw, c.width, read);
        EXPECT_EQ(read.maximumX, c.expected.maximumX);
        EXPECT_EQ(read.maximumY, c.expected.maximumY);
        EXPECT_EQ(read.maximumPressure, c.expected.maximumPressure);
        EXPECT_EQ(read.descriptorWord, c.expected.descriptorWord);
        EXPECT_EQ(read.descriptorByte, c.expected.descriptorByte);
        EXPECT_EQ(read.keyCount, c.expected.keyCount);
        EXPECT_EQ(read.touchCount, c.expected.touchCount);
        EXPECT_EQ(read.dialCount, c.expected.dialCount);
        EXPECT_EQ(read.virtualKeyCount, c.expected.virtualKeyCount);
    }
}

// The mode report comes first, then one for keys if either key count is nonzero, then one for
// touch if its count is nonzero. Both key counts together still give a single key report.
TEST(TabletProtocol, WorkModeReports)
{
    auto device = [](uint16_t keys, uint16_t virtualKeys, uint16_t touch) {
        TabletDeviceInfo info;
        info.keyCount = keys;
        info.virtualKeyCount = virtualKeys;
        info.touchCount = touch;
        return info;
    };
    using Reports = std::vector<std::vector<uint8_t>>;
    const std::vector<uint8_t> mode9 = {9, 1, 4, 0, 0, 0, 0, 0};
    const std::vector<uint8_t> keys = {9, 2, 2, 0, 0, 0, 0, 0};
    const std::vector<uint8_t> touch = {9, 3, 2, 0, 0, 0, 0, 0};
    EXPECT_EQ(workModeReports(9, 8, device(0, 0, 0)), (Reports{mode9}));
    EXPECT_EQ(workModeReports(9, 8, device(8, 0, 0)), (Reports{mode9, keys}));
    EXPECT_EQ(workModeReports(9, 8, device(0, 5, 0)), (Reports{mode9, keys}));
    EXPECT_EQ(workModeReports(9, 8, device(8, 4, 5)), (Reports{mode9, keys, touch}));
    EXPECT_EQ(workModeReports(9, 8, device(0, 0, 4)), (Reports{mode9, touch}));
    // The first byte stays 9 for mode 3 too; the mode shows in the third byte, 2 here against 4
    // for mode 9. The second argument is the report length, filled up with zeros.
    EXPECT_EQ(workModeReports(3, 4, device(0, 0, 0)), (Reports{{9, 1, 2, 0}}));
    // A length of 2 cuts the mode value off instead of growing the report.
    EXPECT_EQ(workModeReports(9, 2, device(0, 0, 0)), (Reports{{9, 1}}));
}
