/*
 * Translates a KeyboardEvent into a virtual keyboard report or a list of SendInput inputs, keeping
 * no state between calls. One modifier table serves both forms, with a HID bit for the report and
 * a virtual key for the inputs. A report states everything held at that moment, so the caller
 * passes in the sticky modifiers already updated for the event. The inputs are single key
 * transitions instead, so their order matters.
 */
#include "service/keyboardreports.h"

namespace {

struct ModifierKey
{
    int modifier;        // KeyModifier bit
    uint8_t hidBit;      // the report's modifier bit
    uint16_t virtualKey; // SendInput's key
};

// In SendInput's order.
const ModifierKey modifierKeys[] = {
    {KeyModifier::Shift, 0x02, ShiftVirtualKey},
    {KeyModifier::Ctrl, 0x01, CtrlVirtualKey},
    {KeyModifier::Win, 0x08, WinVirtualKey},
    {KeyModifier::Alt, 0x04, AltVirtualKey},
};

bool isModifierOnly(const KeyboardEvent &event)
{
    // One present key is enough to make this false; the event's modifiers then last only as long
    // as its own press.
    return event.key1 == -1 && event.key2 == -1;
}

KeyInput keyInput(uint16_t virtualKey, bool released, ScanCodeLookup scanCodeOf)
{
    uint16_t scanCode = navigationKeyScanCode(virtualKey);
    // The lookup is asked only for keys outside the navigation table; with a null lookup their
    // scan code stays 0.
    if (!scanCode && scanCodeOf)
        scanCode = scanCodeOf(virtualKey);
    KeyInput input;
    input.virtualKey = virtualKey;
    // The code is split into its low byte and a flag: Left (0x25) has 0xE04B, which gives scan
    // code 0x4B with Extended set.
    input.scanCode = scanCode & 0xFF;
    if ((scanCode >> 8) == 0xE0)
        input.flags |= KeyInput::Extended;
    if (released)
        input.flags |= KeyInput::KeyUp;
    return input;
}

} // namespace

uint16_t navigationKeyScanCode(uint16_t virtualKey)
{
    // clang-format off
    switch (virtualKey) {
    case 0x21: return 0xE049; // Page Up
    case 0x22: return 0xE051; // Page Down
    case 0x23: return 0xE04F; // End
    case 0x24: return 0xE047; // Home
    case 0x25: return 0xE04B; // Left
    case 0x26: return 0xE048; // Up
    case 0x27: return 0xE04D; // Right
    case 0x28: return 0xE050; // Down
    case 0x2C: return 0xE037; // Print Screen
    case 0x2D: return 0xE052; // Insert
    case 0x2E: return 0xE053; // Delete
    default: return 0;
    }
    // clang-format on
}

uint8_t hidModifierBits(int keyModifiers)
{
    uint8_t bits = 0;
    for (const ModifierKey &key : modifierKeys) {
        // Bits add up: Shift with Alt gives 0x02 | 0x04 = 0x06.
        if (keyModifiers & key.modifier)
            bits |= key.hidBit;
    }
    return bits;
}

int updateStickyModifiers(const KeyboardEvent &event, int stickyModifiers)
{
    if (!isModifierOnly(event))
        return stickyModifiers;
    const int bits = hidModifierBits(event.modifiers);
    // With Ctrl held (0x01), pressing Shift gives 0x03; releasing Ctrl then leaves 0x02.
    return event.pressed ? (stickyModifiers | bits) : (stickyModifiers & ~bits);
}

VirtualKeyboardReport buildKeyboardReport(const KeyboardEvent &event, int stickyModifiers)
{
    VirtualKeyboardReport report = {};
    report.reportId = VirtualKeyboardReportId;
    report.modifiers = uint8_t(stickyModifiers);
    if (event.pressed) {
        report.modifiers |= hidModifierBits(event.modifiers);
        report.keys[0] = uint8_t(event.key1);
        report.keys[1] = uint8_t(event.key2);
    }
    return report;
}

std::vector<KeyInput> buildKeyInputs(const KeyboardEvent &event, ScanCodeLookup scanCodeOf)
{
    const bool released = !event.pressed;
    std::vector<KeyInput> inputs;
    const auto addKey = [&](int code) {
        if (code > 0)
            inputs.push_back(keyInput(uint16_t(code), released, scanCodeOf));
    };
    if (released) {
        addKey(event.key2);
        addKey(event.key1);
    }
    // Only one of the key blocks around this loop runs. Ctrl+C is pressed as Ctrl, C and released
    // as C, Ctrl, so the modifier is down for as long as the key is.
    for (const ModifierKey &key : modifierKeys) {
        if (event.modifiers & key.modifier)
            inputs.push_back(keyInput(key.virtualKey, released, scanCodeOf));
    }
    if (!released) {
        addKey(event.key1);
        addKey(event.key2);
    }
    return inputs;
}
