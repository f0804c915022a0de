#pragma once
// What a KeyboardEvent becomes on each path: the virtual keyboard's report, or the inputs handed to
// SendInput one after the other. Pure functions.

#include <cstdint>
#include <vector>

#include "driver/injectionreport.h"
#include "service/keyboardevent.h"

// The report's modifier bits of KeyModifier bits, the left-hand keys: Shift 0x02, Ctrl 0x01,
// Win (left GUI) 0x08, Alt 0x04.
uint8_t hidModifierBits(int keyModifiers);

// The modifiers that modifier-only events hold (HID bits) after this event: a modifier-only event
// (no key) sets its bits when pressed and clears them when released; other events change nothing.
int updateStickyModifiers(const KeyboardEvent &event, int stickyModifiers);

// Report 4 of an event, given the modifiers held after it (updateStickyModifiers runs first). A
// press carries its own modifiers and the held ones, and its two keys (an absent key, -1, gives 0xFF,
// which the report's logical range 0..101 leaves unused); a release carries only the held modifiers,
// so every key and every modifier nothing holds is released.
VirtualKeyboardReport buildKeyboardReport(const KeyboardEvent &event, int stickyModifiers);

// One keyboard input of SendInput. The flags have the values of KEYEVENTF_EXTENDEDKEY and
// KEYEVENTF_KEYUP.
struct KeyInput
{
    enum Flag : uint32_t { Extended = 0x0001, KeyUp = 0x0002 };

    uint16_t virtualKey = 0;
    uint16_t scanCode = 0; // without its prefix; the prefix 0xE0 is the Extended flag
    uint32_t flags = 0;
};

inline bool operator==(const KeyInput &a, const KeyInput &b)
{
    return a.virtualKey == b.virtualKey && a.scanCode == b.scanCode && a.flags == b.flags;
}

// The virtual keys SendInput uses for the modifiers.
enum ModifierVirtualKey : uint16_t {
    ShiftVirtualKey = 0x10,
    CtrlVirtualKey = 0x11,
    AltVirtualKey = 0x12,
    WinVirtualKey = 0x5B, // the left Windows key
};

// The scan code of a virtual key with its prefix in the high byte (MAPVK_VK_TO_VSC_EX).
using ScanCodeLookup = uint16_t (*)(uint16_t virtualKey);

// The extended scan code (0xE0 prefix) of the keys of the navigation block and Print Screen, 0 for any
// other key. These keys share their scan codes with the keypad (Print Screen with Alt+SysRq), and the
// system's virtual-key mapping answers with the shared code, without the prefix.
uint16_t navigationKeyScanCode(uint16_t virtualKey);

// The inputs of an event on the SendInput path, in sending order. A press: the modifiers (Shift,
// Ctrl, Win, Alt), then key 1 and key 2; a release: key 2 and key 1, then the modifiers. Keys whose
// code is not above 0 are left out. The scan code is the navigation block's, else the mapping's; a
// scan code with the 0xE0 prefix makes the input extended.
std::vector<KeyInput> buildKeyInputs(const KeyboardEvent &event, ScanCodeLookup scanCodeOf);
