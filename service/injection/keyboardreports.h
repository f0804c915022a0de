#pragma once
// What a KeyboardEvent becomes on each path: the virtual keyboard's report, or the inputs handed to
// SendInput one after the other. Pure functions, and the keys the bindings hold down on a path.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "driver/injectionreport.h"
#include "service/injection/keyboardevent.h"

// The report's modifier bits of KeyModifier bits, the left-hand keys: Shift 0x02, Ctrl 0x01,
// Win (left GUI) 0x08, Alt 0x04.
uint8_t hidModifierBits(int keyModifiers);

// The modifiers and keys held down on one keyboard path, by as many holders as pressed them: a
// press adds a holder to each of its modifiers and keys, a release takes one away. A modifier or a
// key goes down with its first holder and up with its last, so one binding never lets go of what
// another still holds. At most six keys are held (the virtual keyboard's report has six slots); a
// further key is not taken.
class HeldKeys
{
public:
    static constexpr size_t maximumKeys = 6;

    // Takes the event in and returns the part of it that changes what the keyboard shows: the
    // modifiers and keys of a press that went down with it, or of a release that went up with it
    // (-1 for a key that did not change). Character events hold nothing and come back unchanged.
    KeyboardEvent apply(const KeyboardEvent &event);
    // KeyModifier bits with at least one holder.
    int modifiers() const;
    // The codes of the held keys, in the order they went down.
    std::vector<int> keys() const;
    bool empty() const;
    // Forgets every holder.
    void clear();

private:
    struct Key
    {
        int code = -1;
        int holders = 0;
    };
    std::array<int, 4> m_modifierHolders{}; // Shift, Ctrl, Win, Alt
    std::vector<Key> m_keys;
};

// Report 4 of what is held: the held modifiers and the held keys in the order they went down,
// unused slots 0 (no key).
VirtualKeyboardReport buildKeyboardReport(const HeldKeys &held);

// One keyboard input of SendInput. The flags have the values of KEYEVENTF_EXTENDEDKEY,
// KEYEVENTF_KEYUP and KEYEVENTF_UNICODE.
struct KeyInput
{
    enum Flag : uint32_t { Extended = 0x0001, KeyUp = 0x0002, Unicode = 0x0004 };

    uint16_t virtualKey = 0;
    uint16_t scanCode = 0; // without its prefix (the prefix 0xE0 is the Extended flag); a UTF-16 unit with Unicode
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

// The scan code of a virtual key on a keyboard layout, with its prefix in the high byte
// (MAPVK_VK_TO_VSC_EX).
using ScanCodeLookup = uint16_t (*)(uint16_t virtualKey, uintptr_t layout);

// The extended scan code (0xE0 prefix) of the keys of the navigation block and Print Screen, 0 for any
// other key. These keys share their scan codes with the keypad (Print Screen with Alt+SysRq), and the
// system's virtual-key mapping answers with the shared code, without the prefix.
uint16_t navigationKeyScanCode(uint16_t virtualKey);

// The inputs of an event on the SendInput path, in sending order. A press: the modifiers (Shift,
// Ctrl, Win, Alt), then key 1 and key 2; a release: key 2 and key 1, then the modifiers. Keys whose
// code is not above 0 are left out. The scan code is the navigation block's, else the mapping's on
// the event's layout; a scan code with the 0xE0 prefix makes the input extended. A character event
// is one Unicode input of its UTF-16 unit.
std::vector<KeyInput> buildKeyInputs(const KeyboardEvent &event, ScanCodeLookup scanCodeOf);
