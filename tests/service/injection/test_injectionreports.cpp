// The injection layer's pure parts: the pointer and keyboard reports, the SendInput inputs, the key
// tables against the HID Usage Tables, the keyboard layouts and the session rule.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "service/injection/injectionsystem.h"
#include "service/injection/keyboardreports.h"
#include "service/injection/keytables.h"
#include "service/injection/pointerreports.h"
#include "service/injection/virtualdevice.h"
#include "tests/service/injection/pointercases.h"

namespace {

// Copies the object's raw memory, sizeof(Report) bytes of it, so a comparison with literal bytes
// also checks the struct's size and packing: a padding byte would lengthen the vector and fail the
// test.
template <class Report> std::vector<uint8_t> bytesOf(const Report &report)
{
    const auto *begin = reinterpret_cast<const uint8_t *>(&report);
    return std::vector<uint8_t>(begin, begin + sizeof(Report));
}

// Builds the report straight from the case's event, without driver or bus. The event's kind picks
// the builder, and the static_casts trust that kind: nothing checks that the object really is of
// the matching type.
std::vector<uint8_t> builtReport(const PointerCase &c)
{
    // The button held by the case's button mode is passed to whichever builder runs, so one case
    // can combine it with the buttons of the event itself.
    const uint8_t held = heldButtonBit(c.buttonMode);
    switch (c.event->kind) {
    case PointerEventKind::MouseAbsolute:
        return bytesOf(buildMouseReport(static_cast<const MousePointerEvent &>(*c.event), held, c.buttonsSwapped));
    case PointerEventKind::MouseRelative:
        return bytesOf(
            buildRelativeMouseReport(static_cast<const MousePointerEvent &>(*c.event), held, c.buttonsSwapped));
    // Every kind other than the two mouse kinds lands here and is read as a digitizer event. A
    // case of a new kind with another event type needs its own label, or the cast is undefined
    // behaviour.
    default:
        return bytesOf(buildPenReport(static_cast<const DigitizerPointerEvent &>(*c.event), held));
    }
}

} // namespace

// The same cases go through the driver and the simulated bus in the Injection tests. A case
// failing here points at the builders; one failing only there points at the way to the HID class.
TEST(PointerReports, EveryCaseGivesItsBytes)
{
    for (const PointerCase &c : pointerCases())
        EXPECT_EQ(builtReport(c), c.report) << c.name;
}

// The wrapper has a fixed size of 65 bytes: a leading 9, the length of the wrapped report, then
// the report itself, filled up with zeros.
TEST(PointerReports, InjectionReportWrapsOneInputReport)
{
    // Ten bytes, starting with the report's own id 2. They land at offsets 2 to 11 of the wrapper,
    // which leaves 65 - 12 = 53 bytes of zeros.
    const std::vector<uint8_t> report = {2, 0x21, 1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<uint8_t> bytes = injectionReportBytes(report.data(), report.size());
    ASSERT_EQ(bytes.size(), 65u);
    EXPECT_EQ(bytes[0], 9);
    EXPECT_EQ(bytes[1], 10);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 2, bytes.begin() + 12), report);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 12, bytes.end()), std::vector<uint8_t>(53, 0));
    // The limits: two leading bytes plus 63 of payload make exactly 65. A report of 64 bytes or of
    // none gives an empty vector instead of a truncated wrapper, so callers can recognise the
    // refusal by the size.
    EXPECT_EQ(injectionReportBytes(std::vector<uint8_t>(63, 1).data(), 63).size(), 65u);
    EXPECT_TRUE(injectionReportBytes(std::vector<uint8_t>(64, 1).data(), 64).empty());
    EXPECT_TRUE(injectionReportBytes(report.data(), 0).empty());
}

namespace {

// One step of a sequence: an event and the whole keyboard report expected once it has been applied
// on top of the steps before it.
struct KeyStep
{
    // Written in the tables as modifiers, first key, second key, pressed; -1 stands for no key,
    // and 1 or 0 for press or release.
    KeyboardEvent event;
    std::vector<uint8_t> report;
};

// The HID usage of Z, not its virtual key 0x5A. Events meant for the virtual keyboard carry
// usages, so the same number appears in the event and in the expected report.
constexpr int Z = 0x1D;

// Takes the modifier byte first and then up to six keys; {0x01, Z} becomes 4, 0x01, 0, 0x1D and
// five zeros. An eighth value would be written to index 9, past the end of the vector.
std::vector<uint8_t> keyboardReport(std::initializer_list<uint8_t> modifiersAndKeys)
{
    std::vector<uint8_t> report(9, 0);
    report[0] = 4;
    size_t i = 0;
    for (uint8_t value : modifiersAndKeys) {
        // The modifiers go to index 1 and the keys from index 3 on (the second value has i = 1, so
        // 1 + 2 = 3). Index 2 is skipped and stays 0 in every report.
        report[i == 0 ? 1 : i + 2] = value;
        ++i;
    }
    return report;
}

// Runs the steps in order through one held state, as the driver does.
void runKeySteps(const char *name, const std::vector<KeyStep> &steps)
{
    // Declared outside the loop because the report depends on everything still held, not just on
    // the latest event. A fresh state for each step would lose the overlaps that the sequences are
    // about.
    HeldKeys held;
    for (size_t i = 0; i < steps.size(); ++i) {
        held.apply(steps[i].event);
        EXPECT_EQ(bytesOf(buildKeyboardReport(held)), steps[i].report) << name << " step " << i;
    }
    // Each sequence has to release whatever it pressed. A holder left over in the state fails here
    // even when all the reports matched.
    EXPECT_TRUE(held.empty()) << name << ": everything held was let go";
}

} // namespace

TEST(KeyboardReports, Sequences)
{
    using M = KeyModifier;
    constexpr int space = 0x2C;
    // The expected bytes are spelled out here instead of going through keyboardReport(), so this
    // sequence checks the report's layout independently of that helper.
    runKeySteps("Ctrl+Z", {
                              {{M::Ctrl, Z, -1, 1}, {4, 0x01, 0, Z, 0, 0, 0, 0, 0}},
                              {{M::Ctrl, Z, -1, 0}, {4, 0, 0, 0, 0, 0, 0, 0, 0}},
                          });
    // The release of Z carries no modifiers, so the report falls back to 0x01 and not to 0: Ctrl
    // belongs to the other binding until that one releases it.
    runKeySteps("Ctrl held by one binding, Z by another", {
                                                              {{M::Ctrl, -1, -1, 1}, keyboardReport({0x01})},
                                                              {{0, Z, -1, 1}, keyboardReport({0x01, Z})},
                                                              {{0, Z, -1, 0}, keyboardReport({0x01})},
                                                              {{M::Ctrl, -1, -1, 0}, keyboardReport({})},
                                                          });
    // Modifiers of different holders are combined, 0x02 | 0x01 = 0x03. The combination's release
    // takes back only its own Ctrl and leaves Shift down.
    runKeySteps("a combination while Shift is held", {
                                                         {{M::Shift, -1, -1, 1}, keyboardReport({0x02})},
                                                         {{M::Ctrl, Z, -1, 1}, keyboardReport({0x03, Z})},
                                                         {{M::Ctrl, Z, -1, 0}, keyboardReport({0x02})},
                                                         {{M::Shift, -1, -1, 0}, keyboardReport({})},
                                                     });
    // One holder letting go of Ctrl leaves it down for the other; a held key stays in its slot.
    runKeySteps("two holders of Ctrl and a held Space", {
                                                            {{0, space, -1, 1}, keyboardReport({0, space})},
                                                            {{M::Ctrl, -1, -1, 1}, keyboardReport({0x01, space})},
                                                            {{M::Ctrl, Z, -1, 1}, keyboardReport({0x01, space, Z})},
                                                            {{M::Ctrl, Z, -1, 0}, keyboardReport({0x01, space})},
                                                            {{0, space, -1, 0}, keyboardReport({0x01})},
                                                            {{M::Ctrl, -1, -1, 0}, keyboardReport({})},
                                                        });
    // All four modifiers in one event: 0x02 | 0x01 | 0x08 | 0x04 = 0x0F. Both keys come and go
    // with the same event, in a single report each time.
    runKeySteps("two keys and every modifier",
                {
                    {{M::Shift | M::Ctrl | M::Win | M::Alt, 0x04, 0x05, 1}, keyboardReport({0x0F, 0x04, 0x05})},
                    {{M::Shift | M::Ctrl | M::Win | M::Alt, 0x04, 0x05, 0}, keyboardReport({})},
                });
    // The report has six key slots. 0x0A finds them full, so neither its press nor its release
    // changes the report, and the six earlier keys stay. When 0x04 and 0x05 are released, the
    // remaining keys move up, with 0x06 in the first slot.
    runKeySteps("seven keys: the seventh does not fit",
                {
                    {{0, 0x04, 0x05, 1}, keyboardReport({0, 0x04, 0x05})},
                    {{0, 0x06, 0x07, 1}, keyboardReport({0, 0x04, 0x05, 0x06, 0x07})},
                    {{0, 0x08, 0x09, 1}, keyboardReport({0, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09})},
                    {{0, 0x0A, -1, 1}, keyboardReport({0, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09})},
                    {{0, 0x0A, -1, 0}, keyboardReport({0, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09})},
                    {{0, 0x04, 0x05, 0}, keyboardReport({0, 0x06, 0x07, 0x08, 0x09})},
                    {{0, 0x06, 0x07, 0}, keyboardReport({0, 0x08, 0x09})},
                    {{0, 0x08, 0x09, 0}, keyboardReport({})},
                });
}

// These are the bits of the left-hand modifier keys in a HID keyboard report, which is why they
// are checked as numbers and not against the KeyModifier constants.
TEST(KeyboardReports, ModifierBits)
{
    EXPECT_EQ(hidModifierBits(KeyModifier::Shift), 0x02);
    EXPECT_EQ(hidModifierBits(KeyModifier::Ctrl), 0x01);
    EXPECT_EQ(hidModifierBits(KeyModifier::Win), 0x08);
    EXPECT_EQ(hidModifierBits(KeyModifier::Alt), 0x04);
    // A flag that is none of the four modifiers adds no bit, so it cannot press some other
    // modifier by accident.
    EXPECT_EQ(hidModifierBits(0x10), 0x00);
}

namespace {

// A Windows keyboard layout handle; its low word is the language id, 0x040C for French. The fake
// scan code function compares the whole value.
constexpr uintptr_t azertyLayout = 0x040C040C;

// Scan codes of a few keys as the system maps them: the Windows key with the 0xE0 prefix, Left with
// the keypad's code and no prefix; A where a French layout has it.
uint16_t fakeScanCode(uint16_t virtualKey, uintptr_t layout)
{
    // Tested before the switch, which would otherwise answer 0x1E for A on every layout. The
    // differing code shows whether the event's layout really reached the lookup.
    if (layout == azertyLayout && virtualKey == 'A')
        return 0x10;
    switch (virtualKey) {
    case 0x10:
        return 0x2A;
    case 0x11:
        return 0x1D;
    case 0x12:
        return 0x38;
    // The prefix is in the high byte. The builder has to split it: 0x5B becomes the scan code and
    // 0xE0 becomes the Extended flag.
    case 0x5B:
        return 0xE05B;
    case 0x25:
        // With no prefix to go by, the Extended flag of this key can come only from the builder's
        // own knowledge of the virtual key.
        return 0x4B;
    case 0x13:
        return 0xE11D;
    case 'A':
        return 0x1E;
    // 0 means that the key has no scan code. The keys used in the test below all have one.
    default:
        return 0;
    }
}

KeyInput input(uint16_t virtualKey, uint16_t scanCode, uint32_t flags)
{
    KeyInput result;
    result.virtualKey = virtualKey;
    result.scanCode = scanCode;
    result.flags = flags;
    return result;
}

} // namespace

// buildKeyInputs() takes the scan code lookup as an argument, so order and flags are checked
// without a system. The key codes in these events are virtual keys, not HID usages as in the
// sequences above.
TEST(KeyboardReports, SendInputOrderAndFlags)
{
    using M = KeyModifier;
    constexpr uint32_t up = KeyInput::KeyUp;
    constexpr uint32_t ext = KeyInput::Extended;
    const KeyboardEvent press(M::Ctrl | M::Shift, 'A', -1, 1);
    // The modifiers go down before the key, in a fixed order: Shift comes first although the event
    // names Ctrl first.
    EXPECT_EQ(buildKeyInputs(press, fakeScanCode),
              (std::vector<KeyInput>{input(0x10, 0x2A, 0), input(0x11, 0x1D, 0), input('A', 0x1E, 0)}));
    const KeyboardEvent release(M::Ctrl | M::Shift, 'A', -1, 0);
    // On release the key comes up before the modifiers, so it is never up to the application to
    // see a bare key without them. The modifiers keep the order of the press; they are not
    // reversed.
    EXPECT_EQ(buildKeyInputs(release, fakeScanCode),
              (std::vector<KeyInput>{input('A', 0x1E, up), input(0x10, 0x2A, up), input(0x11, 0x1D, up)}));

    // Extended keys: the Windows key (by its prefix) and Left (of the navigation block); Alt is not,
    // nor is Pause with its 0xE1 prefix.
    const KeyboardEvent winAltLeft(M::Win | M::Alt, 0x25, 0x13, 1);
    // Only the low byte travels as the scan code: 0xE05B gives 0x5B with Extended, 0xE11D gives
    // 0x1D without it. The order goes on from Shift and Ctrl with Win, then Alt, then the first
    // and the second key.
    EXPECT_EQ(buildKeyInputs(winAltLeft, fakeScanCode),
              (std::vector<KeyInput>{input(0x5B, 0x5B, ext), input(0x12, 0x38, 0), input(0x25, 0x4B, ext),
                                     input(0x13, 0x1D, 0)}));
    const KeyboardEvent winAltLeftUp(M::Win | M::Alt, 0x25, 0x13, 0);
    // The two keys are released in reverse order, the second one first. The Extended flag is
    // repeated on the key-up, so that press and release name the same physical key.
    EXPECT_EQ(buildKeyInputs(winAltLeftUp, fakeScanCode),
              (std::vector<KeyInput>{input(0x13, 0x1D, up), input(0x25, 0x4B, ext | up), input(0x5B, 0x5B, ext | up),
                                     input(0x12, 0x38, up)}));

    // Absent keys (-1) and code 0 are left out; a modifier-only event sends the modifiers alone.
    EXPECT_EQ(buildKeyInputs(KeyboardEvent(M::Ctrl, -1, -1, 1), fakeScanCode),
              (std::vector<KeyInput>{input(0x11, 0x1D, 0)}));
    EXPECT_TRUE(buildKeyInputs(KeyboardEvent(0, 0, -1, 1), fakeScanCode).empty());

    // The scan code is the event's layout's; a character is one Unicode input of its UTF-16 unit.
    KeyboardEvent french(0, 'A', -1, 1);
    // With this layout A is looked up as 0x10; the events above, which leave the layout at its
    // default, get 0x1E.
    french.layout = azertyLayout;
    EXPECT_EQ(buildKeyInputs(french, fakeScanCode), std::vector<KeyInput>{input('A', 0x10, 0)});
    KeyboardEvent at(0, -1, -1, 0);
    // For a character the virtual key is 0 and the scan code field carries the UTF-16 unit, as
    // SendInput expects with the Unicode flag. The event has pressed = 0, hence the key-up flag as
    // well.
    at.character = u'@';
    EXPECT_EQ(buildKeyInputs(at, fakeScanCode), std::vector<KeyInput>{input(0, u'@', KeyInput::Unicode | up)});
}

namespace {

// The keyboard page (0x07) of the HID Usage Tables, for every name the virtual keyboard sends.
struct HidReference
{
    // Several names may share one usage: "-" and "_" are the same physical key, 0x2D, and "TAB"
    // and "BACKTAB" are both 0x2B.
    const char *name;
    int usage;
    // Used only in the failure message, to show which key the usage stands for.
    const char *usageName;
};

// clang-format off
const HidReference hidReference[] = {
    {"A", 0x04, "Keyboard a and A"}, {"B", 0x05, "Keyboard b and B"}, {"C", 0x06, "Keyboard c and C"},
    {"D", 0x07, "Keyboard d and D"}, {"E", 0x08, "Keyboard e and E"}, {"F", 0x09, "Keyboard f and F"},
    {"G", 0x0A, "Keyboard g and G"}, {"H", 0x0B, "Keyboard h and H"}, {"I", 0x0C, "Keyboard i and I"},
    {"J", 0x0D, "Keyboard j and J"}, {"K", 0x0E, "Keyboard k and K"}, {"L", 0x0F, "Keyboard l and L"},
    {"M", 0x10, "Keyboard m and M"}, {"N", 0x11, "Keyboard n and N"}, {"O", 0x12, "Keyboard o and O"},
    {"P", 0x13, "Keyboard p and P"}, {"Q", 0x14, "Keyboard q and Q"}, {"R", 0x15, "Keyboard r and R"},
    {"S", 0x16, "Keyboard s and S"}, {"T", 0x17, "Keyboard t and T"}, {"U", 0x18, "Keyboard u and U"},
    {"V", 0x19, "Keyboard v and V"}, {"W", 0x1A, "Keyboard w and W"}, {"X", 0x1B, "Keyboard x and X"},
    {"Y", 0x1C, "Keyboard y and Y"}, {"Z", 0x1D, "Keyboard z and Z"},
    {"1", 0x1E, "Keyboard 1 and !"}, {"2", 0x1F, "Keyboard 2 and @"}, {"3", 0x20, "Keyboard 3 and #"},
    {"4", 0x21, "Keyboard 4 and $"}, {"5", 0x22, "Keyboard 5 and %"}, {"6", 0x23, "Keyboard 6 and ^"},
    {"7", 0x24, "Keyboard 7 and &"}, {"8", 0x25, "Keyboard 8 and *"}, {"9", 0x26, "Keyboard 9 and ("},
    {"0", 0x27, "Keyboard 0 and )"},
    {"RETURN", 0x28, "Keyboard Return (ENTER)"}, {"ESC", 0x29, "Keyboard ESCAPE"},
    {"BACKSPACE", 0x2A, "Keyboard DELETE (Backspace)"}, {"TAB", 0x2B, "Keyboard Tab"},
    {"BACKTAB", 0x2B, "Keyboard Tab"}, {"SPACE", 0x2C, "Keyboard Spacebar"},
    {"-", 0x2D, "Keyboard - and (underscore)"}, {"_", 0x2D, "Keyboard - and (underscore)"},
    {"=", 0x2E, "Keyboard = and +"}, {"+", 0x2E, "Keyboard = and +"},
    {"[", 0x2F, "Keyboard [ and {"}, {"]", 0x30, "Keyboard ] and }"}, {"\\", 0x31, "Keyboard \\ and |"},
    {";", 0x33, "Keyboard ; and :"}, {"SEMICOLON", 0x33, "Keyboard ; and :"},
    {"'", 0x34, "Keyboard ' and \""}, {"`", 0x35, "Keyboard Grave Accent and Tilde"},
    {",", 0x36, "Keyboard , and <"}, {".", 0x37, "Keyboard . and >"}, {"/", 0x38, "Keyboard / and ?"},
    {"CAPS", 0x39, "Keyboard Caps Lock"},
    {"F1", 0x3A, "Keyboard F1"}, {"F2", 0x3B, "Keyboard F2"}, {"F3", 0x3C, "Keyboard F3"},
    {"F4", 0x3D, "Keyboard F4"}, {"F5", 0x3E, "Keyboard F5"}, {"F6", 0x3F, "Keyboard F6"},
    {"F7", 0x40, "Keyboard F7"}, {"F8", 0x41, "Keyboard F8"}, {"F9", 0x42, "Keyboard F9"},
    {"F10", 0x43, "Keyboard F10"}, {"F11", 0x44, "Keyboard F11"}, {"F12", 0x45, "Keyboard F12"},
    {"PRINT", 0x46, "Keyboard PrintScreen"}, {"SCROLL", 0x47, "Keyboard Scroll Lock"},
    {"PAUSE", 0x48, "Keyboard Pause"}, {"INSERT", 0x49, "Keyboard Insert"}, {"INST", 0x49, "Keyboard Insert"},
    {"HOME", 0x4A, "Keyboard Home"}, {"PGUP", 0x4B, "Keyboard PageUp"}, {"DEL", 0x4C, "Keyboard Delete Forward"},
    {"END", 0x4D, "Keyboard End"}, {"PGDN", 0x4E, "Keyboard PageDown"}, {"RIGHT", 0x4F, "Keyboard RightArrow"},
    {"LEFT", 0x50, "Keyboard LeftArrow"}, {"DOWN", 0x51, "Keyboard DownArrow"}, {"UP", 0x52, "Keyboard UpArrow"},
    {"NUM", 0x53, "Keypad Num Lock and Clear"},
    {"NUM(/)", 0x54, "Keypad /"}, {"NUM_DIVIDE", 0x54, "Keypad /"},
    {"NUM(*)", 0x55, "Keypad *"}, {"NUM_MULTIPLY", 0x55, "Keypad *"},
    {"NUM(-)", 0x56, "Keypad -"}, {"NUM_SUBTRACT", 0x56, "Keypad -"},
    {"NUM(PLUS)", 0x57, "Keypad +"}, {"NUM_ADD", 0x57, "Keypad +"},
    {"ENTER", 0x58, "Keypad ENTER"},
    {"NUM(1)", 0x59, "Keypad 1 and End"}, {"NUM(2)", 0x5A, "Keypad 2 and Down Arrow"},
    {"NUM(3)", 0x5B, "Keypad 3 and PageDn"}, {"NUM(4)", 0x5C, "Keypad 4 and Left Arrow"},
    {"NUM(5)", 0x5D, "Keypad 5"}, {"NUM(6)", 0x5E, "Keypad 6 and Right Arrow"},
    {"NUM(7)", 0x5F, "Keypad 7 and Home"}, {"NUM(8)", 0x60, "Keypad 8 and Up Arrow"},
    {"NUM(9)", 0x61, "Keypad 9 and PageUp"}, {"NUM(0)", 0x62, "Keypad 0 and Insert"},
    {"NUM(.)", 0x63, "Keypad . and Delete"}, {"NUM_DECIMAL", 0x63, "Keypad . and Delete"},
    {"MENU", 0x65, "Keyboard Application"},
};
// clang-format on

} // namespace

TEST(KeyTables, HidUsagesFollowTheUsageTables)
{
    const KeyTable &table = hidUsageKeyTable();
    // Together with the lookups below, equal sizes mean that both tables hold the same names. A
    // name added to the key table therefore needs a line in the reference too.
    EXPECT_EQ(table.size(), std::size(hidReference));
    for (const HidReference &key : hidReference) {
        const auto found = table.find(key.name);
        // An ASSERT and not an EXPECT, because the next lines dereference the iterator.
        ASSERT_NE(found, table.end()) << key.name;
        EXPECT_EQ(found->second, key.usage) << key.name << " is " << key.usageName;
        // Within the logical range of the virtual keyboard's key array.
        EXPECT_LE(found->second, 101) << key.name;
    }
}

TEST(KeyTables, PathsAndNames)
{
    // Pins the number of names on the SendInput side; adding or removing one means changing this
    // count.
    EXPECT_EQ(virtualKeyTable().size(), 121u);
    // The modifiers travel as bits on the virtual keyboard; "/" depends on the layout on SendInput;
    // Clear is SendInput's alone, so it cannot become the keypad's Num Lock.
    for (const char *name : {"SHIFT", "CTRL", "ALT", "WIN", "META", "CLEAR", "VolumeUp", "BrowserBack"})
        EXPECT_EQ(keyCodeForName(name, true), -1) << name;
    EXPECT_EQ(keyCodeForName("/", false), -1);
    EXPECT_EQ(keyCodeForName("CLEAR", false), 0x0C);
    EXPECT_EQ(keyCodeForName("PRINT", false), 0x2C) << "Print Screen, not the old Print key";
    EXPECT_EQ(keyCodeForName("MENU", false), 0x5D) << "the application key";
    // Media keys and Clear have no usage in the virtual keyboard's table. "MENU" has one, 0x65, so
    // it is not bound to SendInput. The lower-case "playpause" shows that this check ignores case
    // as well.
    EXPECT_TRUE(isSendInputOnlyKey("CLEAR"));
    EXPECT_TRUE(isSendInputOnlyKey("playpause"));
    EXPECT_FALSE(isSendInputOnlyKey("MENU"));
    EXPECT_FALSE(isSendInputOnlyKey(""));

    // Names compare without regard to case; "Reture" is Return.
    const std::map<std::string, std::pair<int, int>> spellings = {
        {"Esc", {0x29, 0x1B}},       {"PgUp", {0x4B, 0x21}},   {"Num(7)", {0x5F, 0x67}},
        {"num(plus)", {0x57, 0x6B}}, {"Reture", {0x28, 0x0D}}, {"RETURE", {0x28, 0x0D}},
        {"z", {0x1D, 0x5A}},         {"f12", {0x45, 0x7B}},    {"volumeup", {-1, 0xAF}},
    };
    // The first code is the HID usage, the second the virtual key: "Num(7)" is 0x5F on one path
    // and 0x67 on the other. "volumeup" has -1 as its usage because only SendInput can send it.
    for (const auto &[name, codes] : spellings) {
        EXPECT_EQ(keyCodeForName(name, true), codes.first) << name;
        EXPECT_EQ(keyCodeForName(name, false), codes.second) << name;
    }
    // Lookup accepts no near misses: "CONTROL" is not an alias of "CTRL", the function keys stop
    // at F12, and the trailing space of "Return " is not trimmed.
    for (const char *unknown : {"", "CONTROL", "F13", "NUM(10)", "Return "})
        EXPECT_EQ(keyCodeForName(unknown, false), -1) << unknown;
}

TEST(KeyTables, VirtualKeyboardLayouts)
{
    int listed = 0;
    // The counter is wider than 16 bits on purpose: a uint16_t would wrap from 0xFFFF to 0 and the
    // loop would never end.
    for (unsigned language = 0; language <= 0xFFFF; ++language)
        listed += isHidKeyboardLayout(uint16_t(language)) ? 1 : 0;
    // The total over all 65536 language ids. The lists below are samples, so a layout added or
    // dropped elsewhere shows up only in this count.
    EXPECT_EQ(listed, 21);
    for (uint16_t language : {0x0404, 0x0804, 0x0409, 0x0809, 0x3409, 0x0411, 0x0412, 0x0812})
        EXPECT_TRUE(isHidKeyboardLayout(language)) << std::hex << language;
    // 0x3809 is refused although 0x3409 above is accepted. Both have the primary language 0x09,
    // English, in their low ten bits, so the rule has to compare whole ids and not just the
    // primary language.
    for (uint16_t language : {0x0407, 0x040C, 0x0419, 0x0410, 0x0000, 0x3809})
        EXPECT_FALSE(isHidKeyboardLayout(language)) << std::hex << language;
}

// Injection is refused only when the list and the own id are both known and some other session is
// active. Whatever cannot be determined counts as allowed.
TEST(SessionRule, AnotherActiveSessionRefusesInjection)
{
    using Sessions = std::vector<SessionEntry>;
    struct Case
    {
        const char *name;
        // Pairs of session id and whether it is active; no value means that the list could not be
        // obtained, which is different from an empty list.
        std::optional<Sessions> sessions;
        std::optional<uint32_t> ownId;
        bool allowed;
    };
    // With the own id unknown, the active session 2 might be the own one, so it does not lead to a
    // refusal. With no active session at all there is nobody else to disturb.
    const Case cases[] = {
        {"sessions unknown", std::nullopt, 1, true},
        {"one session", Sessions{{1, true}}, 1, true},
        {"own session active", Sessions{{0, false}, {1, true}, {2, false}}, 1, true},
        {"another session active", Sessions{{0, false}, {1, false}, {2, true}}, 1, false},
        {"nobody at the console", Sessions{{0, false}, {1, false}}, 1, true},
        {"own id unknown", Sessions{{0, false}, {2, true}}, std::nullopt, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sessionAllowsInjection(c.sessions, c.ownId), c.allowed) << c.name;
}

// The rule's answer is kept: the session list is asked for again only when the console's session
// changes or the system announces a change, whatever the number of events in between.
TEST(SessionRule, AsksAgainOnlyWhenTheSessionsChange)
{
    // The state behind the callbacks. The test changes it between calls, and listed counts how
    // often the session list was asked for.
    struct FakeSystem
    {
        std::vector<SessionEntry> sessions{{1, true}, {2, false}};
        std::optional<uint32_t> console = 1;
        int listed = 0;
    } system;
    // The callbacks list the sessions, give the own id (1 throughout) and give the console's
    // session. They capture the fake system by reference, so the rule sees each change; the system
    // is declared first and so outlives the rule.
    SessionRule rule(SessionRule::System{[&] {
                                             ++system.listed;
                                             return std::optional<std::vector<SessionEntry>>(system.sessions);
                                         },
                                         [] { return std::optional<uint32_t>(1); }, [&] { return system.console; }});

    for (int event = 0; event < 1000; ++event)
        ASSERT_TRUE(rule.mayInject());
    // The first call fetched the list and the other 999 used the kept answer.
    EXPECT_EQ(system.listed, 1);

    // Another user switches to the console: the console's session tells, without a notice.
    system.sessions = {{1, false}, {2, true}};
    system.console = 2;
    EXPECT_FALSE(rule.mayInject());
    // A refusal is kept just like a permission, so two calls after the switch add only one query.
    EXPECT_FALSE(rule.mayInject());
    EXPECT_EQ(system.listed, 2);

    // A remote session becomes active while the console stays: only the system's notice tells.
    system.sessions = {{1, true}, {2, false}};
    system.console = 1;
    // The console went from 2 back to 1, which causes the third query.
    EXPECT_TRUE(rule.mayInject());
    system.sessions = {{1, true}, {3, true}};
    EXPECT_TRUE(rule.mayInject()) << "kept until the notice";
    rule.invalidate();
    // The fourth query. The own session 1 is active, but so is session 3, and one other active
    // session is enough to refuse.
    EXPECT_FALSE(rule.mayInject());
    EXPECT_EQ(system.listed, 4);
    EXPECT_EQ(rule.sessionQueries(), 4u);

    // A switch under way (no session at the console) is a change too.
    system.console = std::nullopt;
    // The answer is ignored here; what counts is that going from session 1 to no session triggers
    // another query, the fifth.
    rule.mayInject();
    EXPECT_EQ(system.listed, 5);
}
