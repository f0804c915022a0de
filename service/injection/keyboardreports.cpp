/*
 * Turns key events into what the two keyboard paths send and counts the holders of each key.
 * HeldKeys::apply takes an event into the counts and returns only the part that changes what is
 * down. From there buildKeyInputs makes an event into ordered inputs, while buildKeyboardReport
 * draws the complete held state, so an event has to be applied before a report can show it.
 * HeldKeys takes no lock of its own, so its callers must serialise access.
 */
#include "service/injection/keyboardreports.h"

#include <algorithm>
#include <iterator>

namespace {

// A row's index in the table below is also its index in HeldKeys::m_modifierHolders, which has
// four slots: a new row needs a larger array there.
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

KeyInput keyInput(uint16_t virtualKey, bool released, uintptr_t layout, ScanCodeLookup scanCodeOf)
{
    uint16_t scanCode = navigationKeyScanCode(virtualKey);
    // The system's mapping is asked only when the navigation table has no answer; without a lookup
    // function the scan code stays 0.
    if (!scanCode && scanCodeOf)
        scanCode = scanCodeOf(virtualKey, layout);
    KeyInput input;
    input.virtualKey = virtualKey;
    input.scanCode = scanCode & 0xFF;
    // The prefix travels as a flag: Page Up's 0xE049 becomes scan code 0x49 with Extended set.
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
    // Shift and Alt together, 1 | 8 = 9, give 0x02 | 0x04 = 0x06.
    for (const ModifierKey &key : modifierKeys) {
        if (keyModifiers & key.modifier)
            bits |= key.hidBit;
    }
    return bits;
}

KeyboardEvent HeldKeys::apply(const KeyboardEvent &event)
{
    // Returned before any count is touched, because the modifiers and keys of a character event
    // are unused.
    if (event.character)
        return event;
    KeyboardEvent change = event;
    change.modifiers = 0;
    for (size_t i = 0; i < std::size(modifierKeys); ++i) {
        if (!(event.modifiers & modifierKeys[i].modifier))
            continue;
        int &holders = m_modifierHolders[i];
        if (event.pressed) {
            // Tests the count before the increment: the first press (0 to 1) is reported, a second
            // binding's press (1 to 2) is only counted.
            if (holders++ == 0)
                change.modifiers |= modifierKeys[i].modifier;
        } else if (holders > 0 && --holders == 0) {
            // Reached when the last holder lets go; a release without a holder leaves the count at
            // 0 and reports nothing.
            change.modifiers |= modifierKeys[i].modifier;
        }
    }
    const auto changeKey = [&](int code) {
        if (code < 0)
            return -1;
        auto held = std::find_if(m_keys.begin(), m_keys.end(), [code](const Key &key) { return key.code == code; });
        if (event.pressed) {
            if (held != m_keys.end()) {
                ++held->holders;
                return -1;
            }
            // A key refused here gets no holder, so its later release finds no entry and also
            // yields -1.
            if (m_keys.size() == maximumKeys)
                return -1;
            m_keys.push_back(Key{code, 1});
            return code;
        }
        if (held == m_keys.end() || --held->holders > 0)
            return -1;
        // Erasing keeps the order of the remaining keys, so in the next report they move up a
        // slot.
        m_keys.erase(held);
        return code;
    };
    change.key1 = changeKey(event.key1);
    change.key2 = changeKey(event.key2);
    return change;
}

int HeldKeys::modifiers() const
{
    int bits = 0;
    for (size_t i = 0; i < std::size(modifierKeys); ++i) {
        if (m_modifierHolders[i] > 0)
            bits |= modifierKeys[i].modifier;
    }
    return bits;
}

std::vector<int> HeldKeys::keys() const
{
    std::vector<int> codes;
    for (const Key &key : m_keys)
        codes.push_back(key.code);
    return codes;
}

bool HeldKeys::empty() const
{
    return m_keys.empty() && modifiers() == 0;
}

void HeldKeys::clear()
{
    m_modifierHolders.fill(0);
    m_keys.clear();
}

VirtualKeyboardReport buildKeyboardReport(const HeldKeys &held)
{
    VirtualKeyboardReport report = {};
    report.reportId = VirtualKeyboardReportId;
    report.modifiers = hidModifierBits(held.modifiers());
    const std::vector<int> keys = held.keys();
    for (size_t i = 0; i < keys.size() && i < std::size(report.keys); ++i)
        report.keys[i] = uint8_t(keys[i]);
    return report;
}

std::vector<KeyInput> buildKeyInputs(const KeyboardEvent &event, ScanCodeLookup scanCodeOf)
{
    const bool released = !event.pressed;
    std::vector<KeyInput> inputs;
    if (event.character) {
        KeyInput input;
        input.scanCode = event.character;
        input.flags = released ? KeyInput::Unicode | KeyInput::KeyUp : KeyInput::Unicode;
        inputs.push_back(input);
        return inputs;
    }
    const auto addKey = [&](int code) {
        // Leaves out -1, which apply returns for a key that did not change.
        if (code > 0)
            inputs.push_back(keyInput(uint16_t(code), released, event.layout, scanCodeOf));
    };
    // Keys go up before the modifiers, so Ctrl+C ends as C up, Ctrl up, and C is never released
    // without its Ctrl.
    if (released) {
        addKey(event.key2);
        addKey(event.key1);
    }
    for (const ModifierKey &key : modifierKeys) {
        if (event.modifiers & key.modifier)
            inputs.push_back(keyInput(key.virtualKey, released, event.layout, scanCodeOf));
    }
    if (!released) {
        addKey(event.key1);
        addKey(event.key2);
    }
    return inputs;
}
