#pragma once
// The key events that the actions hand to the keyboard driver.

#include <cstdint>

struct KeyModifier
{
    enum Value : int32_t { Shift = 1, Ctrl = 2, Win = 4, Alt = 8 };
};

struct KeyboardEvent
{
    KeyboardEvent() = default;
    KeyboardEvent(int32_t modifiers, int32_t key1, int32_t key2, uint8_t pressed, uint8_t virtualKeyboard = 0)
        : modifiers(modifiers), key1(key1), key2(key2), pressed(pressed), virtualKeyboard(virtualKeyboard)
    {
    }

    int32_t modifiers = 0; // KeyModifier bits
    int32_t key1 = -1;     // code of the first key, -1 none
    int32_t key2 = -1;     // code of the second key, -1 none
    uint8_t pressed = 0;   // 1 pressed, 0 released
    // The path the event takes, decided once when it is built: 1 the virtual keyboard (the codes are
    // HID keyboard usages), 0 SendInput (the codes are virtual keys).
    uint8_t virtualKeyboard = 0;
    // Not 0: the event types this UTF-16 unit as a character (SendInput only), whatever key the
    // keyboard layout has for it; the modifiers and keys are then unused.
    uint16_t character = 0;
    // The foreground window's keyboard layout when the event was built (the system's handle as a
    // number); SendInput's scan codes are that layout's.
    uintptr_t layout = 0;
};
