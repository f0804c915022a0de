/*
 * Checks the driver's constant HID data from two sides. The raw side compares descriptors,
 * attributes, strings and hardware ids with values written out here, using hexBytes to turn text
 * into bytes. The parsed side runs the same report descriptor through the parser and compares item
 * sizes, report lengths and bit positions with the report structs. The tests share no state that
 * changes. A changed descriptor field has to be carried into the golden bytes, the field table and
 * the matching struct together.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "driver/hiddescriptorparser.h"
#include "driver/orlixhidcore.h"

namespace {

// Words are split at white space, so extra spaces do no harm. std::stoul throws on a word that
// does not start with a number, and the cast keeps only the low eight bits of a larger one.
std::vector<uint8_t> hexBytes(const char *text)
{
    std::vector<uint8_t> bytes;
    std::istringstream stream(text);
    std::string word;
    while (stream >> word)
        bytes.push_back(uint8_t(std::stoul(word, nullptr, 16)));
    return bytes;
}

// Uses EXPECT_TRUE because the fatal ASSERT macros fit only void functions. After a failed parse
// the caller therefore still runs, with whatever the parser left in the result.
std::vector<HidTopCollection> collections()
{
    std::vector<HidTopCollection> result;
    EXPECT_TRUE(parseReportDescriptor(OrlixHidReportDescriptor, sizeof(OrlixHidReportDescriptor), result));
    return result;
}

// Takes an explicit count so that zero characters, embedded or terminating, become part of the
// string and are compared too.
std::u16string text(const WCHAR *characters, size_t units)
{
    return std::u16string(characters, characters + units);
}

} // namespace

TEST(OrlixHidDescriptors, ReportDescriptorBytes)
{
    // Each later piece starts with a space because adjacent literals are joined: C0 followed
    // directly by 05 would become the single word C005 and yield one byte instead of two.
    const std::vector<uint8_t> golden = hexBytes(
        // absolute mouse, report id 1
        "05 01 09 02 A1 01 85 01 09 01 A1 00 05 09 19 01 29 05 15 00 25 01 75 01 95 05 81 02 95 03 81 03"
        " 05 01 26 FF 7F 75 10 95 01 55 0F 65 11 35 00 45 00 09 30 81 02 09 31 81 02 05 01 09 38 15 81 25 7F"
        " 75 08 95 01 81 06 C0 C0"
        // relative mouse, report id 3
        " 05 01 09 02 A1 01 85 03 09 01 A1 00 05 09 19 01 29 05 15 00 25 01 75 01 95 05 81 02 95 03 81 03"
        " 05 01 09 30 09 31 15 81 25 7F 75 08 95 02 81 06 05 01 09 38 15 81 25 7F 75 08 95 01 81 06 C0 C0"
        // pen digitizer, report id 2
        " 05 0D 09 01 A1 01 85 02 09 20 A1 00 09 42 09 44 09 3C 09 45 15 00 25 01 75 01 95 04 81 02 95 01"
        " 81 03 09 32 95 01 81 02 95 02 81 03 75 10 95 01 35 00 A4 05 01 09 30 46 CB 02 26 FF 7F 81 02 09 31"
        " 46 CB 02 26 FF 7F 81 02 B4 09 30 45 00 26 FF 1F 81 02 09 3D 15 81 25 7F 75 08 95 01 81 02 09 3E"
        " 15 81 25 7F 81 02 C0 C0"
        // keyboard, report id 4
        " 05 01 09 06 A1 01 85 04 05 07 19 E0 29 E7 15 00 25 01 75 01 95 08 81 02 95 01 75 08 81 03 95 05"
        " 75 01 05 08 19 01 29 05 91 02 95 01 75 03 91 03 95 06 75 08 15 00 25 65 05 07 19 00 29 65 81 00 C0"
        // vendor channel, report id 9
        " 06 00 FF 09 01 A1 01 85 09 15 00 26 FF 00 75 08 95 40 09 02 81 02 95 40 09 02 91 02 C0");
    // 336 is 0x150, the report descriptor length that the last two bytes of the HID descriptor, 50
    // 01, give in little-endian order.
    ASSERT_EQ(golden.size(), 336u);
    EXPECT_EQ(std::vector<uint8_t>(OrlixHidReportDescriptor, OrlixHidReportDescriptor + 336), golden);
}

TEST(OrlixHidDescriptors, HidDescriptorAttributesStringsAndIds)
{
    ASSERT_EQ(sizeof(OrlixHidDescriptor), 9u);
    std::vector<uint8_t> hid(9);
    std::memcpy(hid.data(), &OrlixHidDescriptor, 9);
    EXPECT_EQ(hid, hexBytes("09 21 00 01 00 01 22 50 01"));

    HID_DEVICE_ATTRIBUTES attributes;
    // The 0xAB fill exposes any field that OrlixHidFillAttributes leaves unwritten: a skipped
    // reserved word would read 0xABAB instead of 0.
    std::memset(&attributes, 0xAB, sizeof(attributes));
    OrlixHidFillAttributes(&attributes);
    EXPECT_EQ(sizeof(attributes), 32u);
    EXPECT_EQ(attributes.Size, 32u);
    EXPECT_EQ(attributes.VendorID, 0x7A3C);
    EXPECT_EQ(attributes.ProductID, 0xFFFE);
    EXPECT_EQ(attributes.VersionNumber, 1);
    for (USHORT reserved : attributes.Reserved)
        EXPECT_EQ(reserved, 0);

    struct StringCase
    {
        ULONG id;
        std::u16string expected; // with its terminating zero
    };
    // The count is one more than the visible characters, which takes in the literal's own
    // terminating zero. ORLIX Inc. has 10 characters, so 11 units, and its reported size must be
    // 22 bytes.
    const StringCase strings[] = {
        {14, std::u16string(u"ORLIX Inc.", 11)},
        {15, std::u16string(u"ORLIX Tablet", 13)},
        {16, std::u16string(u"1000000", 8)},
    };
    for (const StringCase &c : strings) {
        ULONG size = 0;
        const WCHAR *string = OrlixHidString(c.id, &size);
        ASSERT_NE(string, nullptr) << c.id;
        EXPECT_EQ(size, c.expected.size() * 2) << c.id;
        EXPECT_EQ(text(string, size / 2), c.expected) << c.id;
    }
    // The low half of 0x0409000F is 15, a valid id, so this case requires the lookup to compare
    // the whole value and not just its low 16 bits.
    for (ULONG id : {0u, 13u, 17u, 0x0409000Fu}) {
        ULONG size = 1;
        EXPECT_EQ(OrlixHidString(id, &size), nullptr) << id;
    }

    EXPECT_EQ(sizeof(OrlixHidHardwareIds), 34u);
    // The name is 14 characters and three zeros follow, making 17 units or 34 bytes. Without the
    // count the expected string would end at the first zero.
    EXPECT_EQ(text(OrlixHidHardwareIds, 17), std::u16string(u"ORLIX\\OXTablet\0\0\0", 17));
    EXPECT_EQ(ORLIXHID_POOL_TAG, 0x6F726C78u); // 'orlx'
}

// Every item is a short item of the fewest data bytes that hold its value (at least one), logical and
// physical values counting as signed; End Collection, Push and Pop carry none.
TEST(OrlixHidDescriptors, ItemsUseTheShortestEncoding)
{
    std::vector<HidDescriptorItem> items;
    ASSERT_TRUE(walkReportDescriptor(OrlixHidReportDescriptor, sizeof(OrlixHidReportDescriptor), items));
    for (const HidDescriptorItem &item : items) {
        SCOPED_TRACE(testing::Message() << "item at byte " << item.offset);
        // Tag numbers repeat across item types, so the type has to be tested too: 0xC is End
        // Collection only among Main items, 0xA and 0xB are Push and Pop only among Global ones.
        const bool noData = (item.type == HidDescriptorItem::Main && item.tag == 0xC) ||
                            (item.type == HidDescriptorItem::Global && (item.tag == 0xA || item.tag == 0xB));
        if (noData) {
            EXPECT_EQ(item.size, 0);
            continue;
        }
        const bool isSigned = item.type == HidDescriptorItem::Global && item.tag >= 0x1 && item.tag <= 0x4;
        const int64_t value = isSigned ? int64_t(item.signedData()) : int64_t(item.data);
        // Signedness decides the size: a logical maximum of 255 needs two bytes, 26 FF 00, since
        // the single byte FF would read as -1, while the usage maximum E7 is unsigned and fits
        // one.
        const int expected = isSigned ? (value >= -128 && value <= 127       ? 1
                                         : value >= -32768 && value <= 32767 ? 2
                                                                             : 4)
                                      : (value <= 0xFF     ? 1
                                         : value <= 0xFFFF ? 2
                                                           : 4);
        EXPECT_EQ(item.size, expected);
    }
}

TEST(OrlixHidDescriptors, CollectionsAndReportLengths)
{
    struct Expected
    {
        uint16_t usagePage;
        uint16_t usage;
        uint8_t reportId;
        size_t inputLength;
        size_t outputLength;
    };
    // Listed in descriptor order, since entries are matched to collections by index. Lengths
    // include the report id byte: 64 vendor data bytes give 65, and the keyboard's five LED bits
    // plus three padding bits give 2.
    const Expected expected[] = {
        {0x01, 0x02, VirtualMouseReportId, sizeof(VirtualMouseReport), 0},
        {0x01, 0x02, VirtualRelativeMouseReportId, sizeof(VirtualRelativeMouseReport), 0},
        {0x0D, 0x01, VirtualPenReportId, sizeof(VirtualPenReport), 0},
        {0x01, 0x06, VirtualKeyboardReportId, sizeof(VirtualKeyboardReport), 2}, // five LED bits
        {0xFF00, 0x01, InjectionReportId, 65, sizeof(InjectionReport)},
    };
    const std::vector<HidTopCollection> parsed = collections();
    // A different count ends the test here, because the loop below indexes expected by the
    // position in parsed.
    ASSERT_EQ(parsed.size(), 5u);
    for (size_t i = 0; i < parsed.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "collection " << i);
        const HidTopCollection &collection = parsed[i];
        EXPECT_EQ(collection.usagePage, expected[i].usagePage);
        EXPECT_EQ(collection.usage, expected[i].usage);
        EXPECT_EQ(collection.reportIds(), std::vector<uint8_t>{expected[i].reportId});
        EXPECT_EQ(collection.reportLength(expected[i].reportId, HidDescriptorField::Input), expected[i].inputLength);
        EXPECT_EQ(collection.reportLength(expected[i].reportId, HidDescriptorField::Output), expected[i].outputLength);
        EXPECT_EQ(collection.reportLength(expected[i].reportId, HidDescriptorField::Feature), 0u);
    }
    // Every input report fits an InjectionReport, and the written report is the vendor output report.
    EXPECT_EQ(sizeof(InjectionReport), 65u);
    for (size_t length : {sizeof(VirtualMouseReport), sizeof(VirtualPenReport), sizeof(VirtualRelativeMouseReport),
                          sizeof(VirtualKeyboardReport)})
        EXPECT_LE(length, size_t(InjectionReportPayloadSize));
}

// Each field of the report records sits where the descriptor puts it, with the declared range.
TEST(OrlixHidDescriptors, FieldsMatchTheReportRecords)
{
    constexpr uint32_t desktop = 0x10000, button = 0x90000, digitizer = 0xD0000, keyboard = 0x70000;
    struct FieldCase
    {
        const char *name;
        uint8_t reportId;
        uint32_t usage;    // page << 16 | id
        size_t byteOffset; // in the record, report id at byte 0
        uint32_t bitInByte;
        uint32_t bits;
        int32_t logicalMinimum, logicalMaximum;
        bool relative;
    };
    // Positions follow from the bits declared earlier in the report: pen in range comes after four
    // flag bits and one padding bit, so it is bit 5. Logical limits are signed and little-endian:
    // 81 is -127, FF 1F is 8191.
    const FieldCase cases[] = {
        {"mouse button 1", 1, button | 1, offsetof(VirtualMouseReport, buttons), 0, 1, 0, 1, false},
        {"mouse button 5", 1, button | 5, offsetof(VirtualMouseReport, buttons), 4, 1, 0, 1, false},
        {"mouse x", 1, desktop | 0x30, offsetof(VirtualMouseReport, x), 0, 16, 0, 32767, false},
        {"mouse y", 1, desktop | 0x31, offsetof(VirtualMouseReport, y), 0, 16, 0, 32767, false},
        {"mouse wheel", 1, desktop | 0x38, offsetof(VirtualMouseReport, wheel), 0, 8, -127, 127, true},
        {"relative button 3", 3, button | 3, offsetof(VirtualRelativeMouseReport, buttons), 2, 1, 0, 1, false},
        {"relative x", 3, desktop | 0x30, offsetof(VirtualRelativeMouseReport, x), 0, 8, -127, 127, true},
        {"relative y", 3, desktop | 0x31, offsetof(VirtualRelativeMouseReport, y), 0, 8, -127, 127, true},
        {"relative wheel", 3, desktop | 0x38, offsetof(VirtualRelativeMouseReport, wheel), 0, 8, -127, 127, true},
        {"pen tip", 2, digitizer | 0x42, offsetof(VirtualPenReport, flags), 0, 1, 0, 1, false},
        {"pen barrel", 2, digitizer | 0x44, offsetof(VirtualPenReport, flags), 1, 1, 0, 1, false},
        {"pen invert", 2, digitizer | 0x3C, offsetof(VirtualPenReport, flags), 2, 1, 0, 1, false},
        {"pen eraser", 2, digitizer | 0x45, offsetof(VirtualPenReport, flags), 3, 1, 0, 1, false},
        {"pen in range", 2, digitizer | 0x32, offsetof(VirtualPenReport, flags), 5, 1, 0, 1, false},
        {"pen x", 2, desktop | 0x30, offsetof(VirtualPenReport, x), 0, 16, 0, 32767, false},
        {"pen y", 2, desktop | 0x31, offsetof(VirtualPenReport, y), 0, 16, 0, 32767, false},
        {"pen pressure", 2, digitizer | 0x30, offsetof(VirtualPenReport, pressure), 0, 16, 0, 8191, false},
        {"pen x tilt", 2, digitizer | 0x3D, offsetof(VirtualPenReport, tiltX), 0, 8, -127, 127, false},
        {"pen y tilt", 2, digitizer | 0x3E, offsetof(VirtualPenReport, tiltY), 0, 8, -127, 127, false},
        {"left control", 4, keyboard | 0xE0, offsetof(VirtualKeyboardReport, modifiers), 0, 1, 0, 1, false},
        {"right GUI", 4, keyboard | 0xE7, offsetof(VirtualKeyboardReport, modifiers), 7, 1, 0, 1, false},
        {"first key slot", 4, keyboard | 0x00, offsetof(VirtualKeyboardReport, keys), 0, 8, 0, 101, false},
    };
    const std::vector<HidTopCollection> parsed = collections();
    for (const FieldCase &c : cases) {
        SCOPED_TRACE(c.name);
        const HidDescriptorField *found = nullptr;
        uint32_t bitOffset = 0;
        for (const HidTopCollection &collection : parsed)
            for (const HidDescriptorField &field : collection.fields) {
                // The report id has to match as well, because X and Y have the same usages in the
                // mouse, relative mouse and pen reports.
                if (field.reportId != c.reportId || field.kind != HidDescriptorField::Input)
                    continue;
                // The first match wins, as no later field is searched once found is set. In a
                // variable field (flag 2) usage u describes element u, so mouse button 5, at index
                // 4 of one-bit elements, lies 4 bits past the field's start.
                for (size_t u = 0; u < field.usages.size() && !found; ++u)
                    if (field.usages[u] == c.usage) {
                        found = &field;
                        // An array field's usages name values, not positions: its first slot is meant.
                        bitOffset = field.bitOffset + ((field.flags & 2) ? uint32_t(u) * field.reportSize : 0);
                    }
            }
        ASSERT_NE(found, nullptr);
        // The parser's offsets start after the report id byte, while offsetof counts it, hence the
        // minus one: a field at byte 2, bit 0 has to be at bit 8.
        EXPECT_EQ(bitOffset, (c.byteOffset - 1) * 8 + c.bitInByte);
        EXPECT_EQ(found->reportSize, c.bits);
        EXPECT_EQ(found->logicalMinimum, c.logicalMinimum);
        EXPECT_EQ(found->logicalMaximum, c.logicalMaximum);
        EXPECT_EQ((found->flags & 4) != 0, c.relative);
    }

    // The unit set in the first collection stays in force for the pen's X and Y.
    const HidTopCollection &pen = parsed[2];
    // Unit and exponent are Global items, which last across collections until set again, so the
    // pen section does not repeat them. The physical maximum 715 is its own: 46 CB 02 is 0x02CB,
    // set between Push and Pop.
    for (const HidDescriptorField &field : pen.fields) {
        if (!field.usages.empty() && field.usages[0] == (desktop | 0x30)) {
            EXPECT_EQ(field.physicalMaximum, 715);
            EXPECT_EQ(field.unit, 0x11u);
            EXPECT_EQ(field.unitExponent, 0x0F);
        }
    }
}

TEST(OrlixHidDescriptors, ParserRefusesMalformedDescriptors)
{
    std::vector<HidTopCollection> parsed;
    // The Pop sample still closes its collection, so an open collection cannot be what gets it
    // refused. The reversed range, 5 to 1, must be refused although no field uses it. In the
    // cut-off item, 26 announces two data bytes but only FF follows.
    const std::vector<std::vector<uint8_t>> malformed = {
        hexBytes("05 01 09 02 A1 01 85 01 75 08 95 01 81 02"), // collection never ends
        hexBytes("C0"),                                        // end without a collection
        hexBytes("75 08 95 01 81 02"),                         // field outside every collection
        hexBytes("A1 01 B4 C0"),                               // Pop without Push
        hexBytes("05 01 26 FF"),                               // item cut off
        hexBytes("FE 02 00 00 00"),                            // long item
        hexBytes("A1 01 19 05 29 01 C0"),                      // usage range backwards
    };
    for (const std::vector<uint8_t> &bytes : malformed)
        EXPECT_FALSE(parseReportDescriptor(bytes.data(), bytes.size(), parsed)) << testing::PrintToString(bytes);
}
