#pragma once
// The key names of the bound actions and their codes on the two keyboard paths: HID keyboard usages
// on the virtual keyboard, Windows virtual keys on SendInput. Names compare without regard to case
// ("Esc", "PgUp" and "Num(7)" are found), and "Reture" is taken for "Return".

#include <cstdint>
#include <map>
#include <string>

// Orders names by their upper-case ASCII form.
struct KeyNameLess
{
    bool operator()(const std::string &a, const std::string &b) const;
};

using KeyTable = std::map<std::string, int, KeyNameLess>;

// The names the virtual keyboard can send, with their HID usages (keyboard page). The modifiers are
// not keys here: they travel as the report's modifier bits.
const KeyTable &hidUsageKeyTable();
// The names SendInput can send, with their virtual keys.
const KeyTable &virtualKeyTable();

// Whether keys of this input language go through the virtual keyboard (the Chinese, English,
// Japanese and Korean languages); every other layout applies its own mapping through SendInput.
bool isHidKeyboardLayout(uint16_t languageId);
constexpr int hidKeyboardLayoutCount = 21;
extern const uint16_t hidKeyboardLayouts[hidKeyboardLayoutCount];

// The code of a name on the given path, or -1 when the path has no such key.
int keyCodeForName(const std::string &name, bool virtualKeyboard);

// The scan code (set 1) that the system makes of a key of the virtual keyboard's main block (letters,
// digits, punctuation, Return, Esc, Backspace, Tab, Space), by its HID usage; 0 for any other key.
// A usage names a key's place, not its character, so this holds on every keyboard layout.
uint16_t hidUsageScanCode(int usage);

// Keys the virtual keyboard cannot carry (Clear and the browser and media keys): they go through
// SendInput whatever the keyboard layout.
bool isSendInputOnlyKey(const std::string &name);
