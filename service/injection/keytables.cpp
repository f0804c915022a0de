/*
 * Maps key names to codes for the two keyboard paths and answers which path a language or a key
 * takes. One list of named keys plus computed rows feeds two maps, one of HID usages and one of
 * virtual keys, each built on its first use and constant afterwards. Lookups go through
 * keyCodeForName, which corrects a known misspelling first; the maps and the direct name
 * comparisons share one case-blind ordering, so they agree on which names are equal. The scan
 * codes come from a separate array indexed by usage.
 */
#include "service/injection/keytables.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int none = -1;

// Several names may share a code, and a pair equal on one path can differ on the other: RETURN and
// ENTER are both virtual key 0x0D, but usages 0x28 and 0x58 (the keypad's Enter).
struct NamedKey
{
    const char *name;
    int hidUsage;       // -1: not on the virtual keyboard
    int virtualKey;     // -1: not on SendInput
    bool sendInputOnly; // sent through SendInput whatever the layout
};

// clang-format off
const NamedKey namedKeys[] = {
    {"ESC", 0x29, 0x1B, false},
    {"TAB", 0x2B, 0x09, false},
    {"BACKTAB", 0x2B, 0x09, false},
    {"BACKSPACE", 0x2A, 0x08, false},
    {"RETURN", 0x28, 0x0D, false},
    {"ENTER", 0x58, 0x0D, false},
    {"INST", 0x49, 0x2D, false},
    {"INSERT", 0x49, 0x2D, false},
    {"DEL", 0x4C, 0x2E, false},
    {"PAUSE", 0x48, 0x13, false},
    {"PRINT", 0x46, 0x2C, false},     // Print Screen on both paths
    {"CLEAR", none, 0x0C, true},      // the keypad's usage 0x53 would be Num Lock
    {"HOME", 0x4A, 0x24, false},
    {"END", 0x4D, 0x23, false},
    {"LEFT", 0x50, 0x25, false},
    {"UP", 0x52, 0x26, false},
    {"RIGHT", 0x4F, 0x27, false},
    {"DOWN", 0x51, 0x28, false},
    {"PGUP", 0x4B, 0x21, false},
    {"PGDN", 0x4E, 0x22, false},
    {"SHIFT", none, 0x10, false},
    {"CTRL", none, 0xA2, false},
    {"META", none, 0x5B, false},
    {"WIN", none, 0x5B, false},
    {"ALT", none, 0xA4, false},
    {"CAPS", 0x39, 0x14, false},
    {"NUM", 0x53, 0x90, false},
    {"SCROLL", 0x47, 0x91, false},
    {"MENU", 0x65, 0x5D, false},      // the application (context-menu) key
    {"SPACE", 0x2C, 0x20, false},
    {"NUM_ADD", 0x57, 0x6B, false},
    {"NUM(PLUS)", 0x57, 0x6B, false},
    {"NUM_SUBTRACT", 0x56, 0x6D, false},
    {"NUM(-)", 0x56, 0x6D, false},
    {"NUM_MULTIPLY", 0x55, 0x6A, false},
    {"NUM(*)", 0x55, 0x6A, false},
    {"NUM_DIVIDE", 0x54, 0x6F, false},
    {"NUM(/)", 0x54, 0x6F, false},
    {"NUM_DECIMAL", 0x63, 0x6E, false},
    {"NUM(.)", 0x63, 0x6E, false},
    {"_", 0x2D, 0xBD, false},
    {"-", 0x2D, 0xBD, false},
    {"=", 0x2E, 0xBB, false},
    {"+", 0x2E, 0xBB, false},
    {"SEMICOLON", 0x33, 0xBA, false},
    {";", 0x33, 0xBA, false},
    {"`", 0x35, 0xC0, false},
    {"[", 0x2F, 0xDB, false},
    {"]", 0x30, 0xDD, false},
    {"'", 0x34, 0xDE, false},
    {"\\", 0x31, 0xDC, false},
    {",", 0x36, 0xBC, false},
    {".", 0x37, 0xBE, false},
    {"/", 0x38, none, false},         // its virtual key differs between layouts
    {"BrowserBack", none, 0xA6, true},
    {"BrowserForward", none, 0xA7, true},
    {"BrowserRefresh", none, 0xA8, true},
    {"BrowserHome", none, 0xAC, true},
    {"PrevTrack", none, 0xB1, true},
    {"NextTrack", none, 0xB0, true},
    {"PlayPause", none, 0xB3, true},
    {"VolumeMute", none, 0xAD, true},
    {"VolumeDown", none, 0xAE, true},
    {"VolumeUp", none, 0xAF, true},
};
// clang-format on

// The generated rows: digits, keypad digits, letters and function keys.
void addGeneratedRows(KeyTable &table, bool hid)
{
    // For 7 the usages are 0x1E + 6 = 0x24 and, on the keypad, 0x59 + 6 = 0x5F; the virtual keys
    // are 0x37 and 0x67.
    for (int digit = 1; digit <= 9; ++digit) {
        const std::string name(1, char('0' + digit));
        table[name] = hid ? 0x1E + digit - 1 : 0x30 + digit;
        table["NUM(" + name + ")"] = hid ? 0x59 + digit - 1 : 0x60 + digit;
    }
    // Zero stands outside the loop because HID places it after 9 (0x26, then 0x27), while virtual
    // keys place it before 1.
    table["0"] = hid ? 0x27 : 0x30;
    table["NUM(0)"] = hid ? 0x62 : 0x60;
    for (int letter = 0; letter < 26; ++letter)
        table[std::string(1, char('A' + letter))] = hid ? 0x04 + letter : 0x41 + letter;
    // F12 becomes usage 0x3A + 11 = 0x45 or virtual key 0x70 + 11 = 0x7B.
    for (int function = 1; function <= 12; ++function)
        table["F" + std::to_string(function)] = hid ? 0x3A + function - 1 : 0x70 + function - 1;
}

KeyTable buildTable(bool hid)
{
    KeyTable table;
    addGeneratedRows(table, hid);
    for (const NamedKey &key : namedKeys) {
        const int code = hid ? key.hidUsage : key.virtualKey;
        // A key the path lacks gets no entry at all, so SHIFT is not found among the usages and
        // "/" is not found among the virtual keys.
        if (code != none)
            table[key.name] = code;
    }
    return table;
}

bool sameKeyName(const std::string &a, const std::string &b)
{
    // Two names are equal when neither sorts before the other, the same test the map applies to
    // its keys.
    const KeyNameLess less;
    return !less(a, b) && !less(b, a);
}

// The name as the tables spell it: "Reture" is a known misspelling of "Return".
const std::string &canonicalName(const std::string &name)
{
    // The result may refer to the caller's own string, so it must not outlive the name passed in.
    static const std::string misspelt = "RETURE";
    static const std::string returnKey = "RETURN";
    return sameKeyName(name, misspelt) ? returnKey : name;
}

} // namespace

// The map needs a strict ordering here. A name that is the start of another sorts first, as NUM
// does before NUM(1), and "PgUp" and "PGUP" come out equal.
bool KeyNameLess::operator()(const std::string &a, const std::string &b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Folds only a to z, independent of the locale; other bytes compare as they are.
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
        // Compared unsigned, so that bytes above 0x7F sort the same whether char is signed or not.
        return static_cast<unsigned char>(upper(x)) < static_cast<unsigned char>(upper(y));
    });
}

const KeyTable &hidUsageKeyTable()
{
    // The language makes the first call build the table exactly once, even when threads race for
    // it; the returned reference stays valid until the program's statics are destroyed.
    static const KeyTable table = buildTable(true);
    return table;
}

const KeyTable &virtualKeyTable()
{
    static const KeyTable table = buildTable(false);
    return table;
}

// The low byte is the primary language (0x09 English) and the rest its regional variant. Full
// identifiers are compared, so a variant has to be listed itself: 0x0809 matches, 0x4009 does not.
// Keep hidKeyboardLayoutCount equal to the entries, since a larger count would add zeros that
// match language 0.
const uint16_t hidKeyboardLayouts[hidKeyboardLayoutCount] = {
    0x0404, 0x0804, 0x0C04, 0x1004, 0x1404,                                                 // Chinese
    0x0409, 0x0809, 0x0C09, 0x1009, 0x1409, 0x1809, 0x1C09, 0x2009, 0x2409, 0x2809, 0x2C09, // English
    0x3009, 0x3409,                                                                         // English
    0x0411,                                                                                 // Japanese
    0x0412, 0x0812,                                                                         // Korean
};

bool isHidKeyboardLayout(uint16_t languageId)
{
    return std::find(std::begin(hidKeyboardLayouts), std::end(hidKeyboardLayouts), languageId) !=
           std::end(hidKeyboardLayouts);
}

// Looks on the asked path only and does not fall back to the other. "Reture" gives 0x28 on the
// virtual keyboard and 0x0D on SendInput.
int keyCodeForName(const std::string &name, bool virtualKeyboard)
{
    const KeyTable &table = virtualKeyboard ? hidUsageKeyTable() : virtualKeyTable();
    const auto found = table.find(canonicalName(name));
    return found == table.end() ? -1 : found->second;
}

uint16_t hidUsageScanCode(int usage)
{
    // Usages 0x04..0x38: the letters A..Z, the digits 1..0, Return, Esc, Backspace, Tab, Space, - = [ ]
    // \ (0x32, the key beside Return on other keyboards) ; ' ` , . /
    static const uint8_t scanCodes[] = {
        0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, // A..M
        0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, // N..Z
        0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,                   // 1..0
        0x1C, 0x01, 0x0E, 0x0F, 0x39, 0x0C, 0x0D, 0x1A, 0x1B, 0x2B, 0x2B, 0x27, 0x28, 0x29, 0x33, 0x34, 0x35,
    };
    // The array has 53 entries, so usages 0x04 to 0x38 pass; the cast keeps the comparison signed,
    // and -1 for a missing key yields 0.
    if (usage < 0x04 || usage >= 0x04 + int(std::size(scanCodes)))
        return 0;
    // Return, usage 0x28, reads index 36, just past the 26 letters and 10 digits: 0x1C.
    return scanCodes[usage - 0x04];
}

bool isSendInputOnlyKey(const std::string &name)
{
    for (const NamedKey &key : namedKeys) {
        // The flag decides, not a missing usage: SHIFT has no usage either, yet the answer for it
        // is false. Computed names such as F5 are not in this list and also give false.
        if (key.sendInputOnly && sameKeyName(key.name, name))
            return true;
    }
    return false;
}
